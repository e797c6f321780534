#ifndef HYGRION_IntervalH
#define HYGRION_IntervalH

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

class TiXmlElement;

namespace HYGRION {

/*! A time span: a start point with either an end point or a duration, and an optional step
	size (the spacing of output times, used by output grids only).

	The four parameters are named by the keywords of the category "Interval::para_t"; a
	parameter counts as set when its name is not empty. Values are held in seconds together
	with the unit in which they were given.

	XML form: an element "Interval" with one "KOR:Parameter" child per set parameter; a
	start of exactly 0 is left out (and read back as 0 d).
*/
class Interval {
public:
	/*! Parameters. */
	enum para_t {
		P_START,		///< Keyword: Start			[d]		Start time point.
		P_END,			///< Keyword: End			[d]		End time point.
		P_DURATION,		///< Keyword: Duration		[d]		Duration (alternative to End).
		P_STEPSIZE,		///< Keyword: StepSize		[h]		StepSize.
		NUM_P
	};

	/*! Start 0 d; End, Duration and StepSize unset. */
	Interval();

	/*! Sets Start and End, both given in 'unit' (which becomes their input/output unit).
		Duration and StepSize stay as they are.
	*/
	void setStartEnd(double start, double end, KOR::Unit unit);
	/*! Sets Start and Duration, both given in 'unit'. End and StepSize stay as they are. */
	void setStartDuration(double start, double duration, KOR::Unit unit);

	/*! End in seconds: Start plus Duration when Duration is set, else the value of End
		(0 when End is unset too).
	*/
	double endTime() const;
	/*! The length in seconds: Duration when it is set (exactly that value), else End minus
		Start. The simulation of a project read from a file (which holds one of the two) runs
		this long.
	*/
	double duration() const;

	/*! True when any of the four parameters differs (unit, value with a relative tolerance
		of 1e-8, name).
	*/
	bool operator!=(const Interval & other) const;
	bool operator==(const Interval & other) const { return !operator!=(other); }

	/*! Reads the "KOR:Parameter" children of the element "Interval". Parameters that do not
		appear keep their values. Throws KOR::Exception ("[Interval::readXML]").
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends the element "Interval" to 'parent'. */
	void writeXML(TiXmlElement * parent) const;

	/*! Throws KOR::Exception ("[Interval::checkParameters]") unless Start is set and not
		negative and exactly one of End and Duration is set, a Duration not negative and an
		End not negative and not before Start. A value that is not a number counts as
		negative. StepSize is not examined.
	*/
	void checkParameters() const;

	/*! The parameters, indexed by para_t. */
	KOR::Parameter		m_para[NUM_P];
};

} // namespace HYGRION

#endif // HYGRION_IntervalH
