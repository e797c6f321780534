#ifndef STEPRA_OutputSchedulerH
#define STEPRA_OutputSchedulerH

namespace STEPRA {

/*! The source of output times; the default gives full hours. A model may derive from it and
	return itself from ModelInterface::outputScheduler().
*/
class OutputScheduler {
public:
	virtual ~OutputScheduler();

	/*! The first output time after t. The default: with a = the full hour of t truncated
		toward zero, a + 3600 when t + 3.6e-5 s (1e-8 h) lies after a, otherwise a:
		0 gives 3600, 3599.99999 gives 3600, 3600 gives 7200, -1800 gives 0.
	*/
	virtual double nextOutputTime(double t);
};

} // namespace STEPRA

#endif // STEPRA_OutputSchedulerH
