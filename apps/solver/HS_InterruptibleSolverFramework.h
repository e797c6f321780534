#ifndef HS_InterruptibleSolverFrameworkH
#define HS_InterruptibleSolverFrameworkH

#include <STEPRA_SolverControlFramework.h>

namespace HS {

/*! The solver framework of the command-line solver: ends the run cleanly when an interruption
	signal has arrived (see HS_Interruption.h).

	The check runs after every completed step, once that step's outputs are handed to the model
	(writeProgress() with afterOutput false). On an interruption it flushes the model's outputs,
	writes a restart block for the step's time in every restart-file mode (as for the final
	block) and throws "Simulation aborted on user request.", so that a continued run ("restart"
	with -1) goes on from there and writes every output time once.
*/
class InterruptibleSolverFramework : public STEPRA::SolverControlFramework {
public:
	explicit InterruptibleSolverFramework(STEPRA::ModelInterface * model = nullptr);

	/*! After a completed step: on an interruption, flushes the outputs, writes the restart
		block for t and throws KOR::Exception "Simulation aborted on user request."
		("[InterruptibleSolverFramework::writeProgress]").
	*/
	void writeProgress(double t, bool afterOutput) override;
};

} // namespace HS

#endif // HS_InterruptibleSolverFrameworkH
