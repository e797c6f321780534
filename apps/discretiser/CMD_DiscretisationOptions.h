#ifndef CMD_DiscretisationOptionsH
#define CMD_DiscretisationOptionsH

#include <string>

#include <HYGRION_Range.h>

namespace CMD {

class ArgParser;

/*! Exit codes of HygrionDiscretiser. */
enum exitCode_t {
	EXIT_OK							= 0,	///< success, also after the help or man page
	EXIT_FAILED						= 1,	///< every failure without a code of its own
	EXIT_SELECTION_FIRST_COORDINATE	= 2,	///< selection: first coordinate without three parts
	EXIT_SELECTION_SECOND_COORDINATE	= 3,	///< selection: second coordinate without three parts
	EXIT_SELECTION_INDEX			= 4,	///< selection: a part is no index
	EXIT_STRETCH_X					= 5,	///< stretchX is no number
	EXIT_STRETCH_Y					= 6,	///< stretchY is no number
	EXIT_STRETCH_Z					= 7,	///< stretchZ is no number
	EXIT_EMPTY_GRID					= 8,	///< the grid has an empty step vector
	EXIT_LEVEL_OF_DETAIL			= 10	///< level-of-detail is no number
};

/*! The values the discretisation run works with, evaluated from the command line.

	Each evaluate...() function reads its options, reports what it uses as progress
	messages and returns EXIT_OK, or writes an error message and returns the exit code of
	the failure. Errors without an exit code of their own (equidistant element counts and
	widths, directions, a width, count or factor that is no finite number, a stretch factor
	the mode cannot use) are thrown as KOR::Exception with the function id "[main]".
	evaluate() runs all steps in their order.

	Directions are bit sets: X = 1, Y = 2, Z = 4.
*/
class DiscretisationOptions {
public:
	/*! How the elements of the range are discretised. */
	enum mode_t {
		MODE_AUTO,	///< towards material borders ("auto")
		MODE_EQUI,	///< equidistantly in x ("equi")
		MODE_VARI	///< stretched steps from the chosen sides ("vari")
	};

	/*! How the equidistant mode sizes the new elements. */
	enum equiKind_t {
		EQUI_NONE,			///< not in equidistant mode
		EQUI_TOTAL_COUNT,	///< nXYZ: a count for the whole range
		EQUI_COUNT_EACH,	///< nXYZEach: a count per element
		EQUI_WIDTH			///< dXYZ: a target width
	};

	/*! Index of a direction in the per-direction arrays. */
	enum axis_t { AXIS_X, AXIS_Y, AXIS_Z, NUM_AXES };

	/*! Defaults: auto mode, stretch 1.25, all directions, minimum 0.001 m, no maximum. */
	DiscretisationOptions();

	/*! Evaluates the mode, the range, the stretch factors, checks the grid's step counts
		(none may be 0), then evaluates the directions and element widths.
		nx, ny, nz are the numbers of steps of the project's grid.
	*/
	int evaluate(const ArgParser & args, unsigned int nx, unsigned int ny, unsigned int nz);

	/*! Mode, common stretch factor and, in equidistant mode, the element count or width. */
	int evaluateMode(const ArgParser & args);
	/*! The range from "selection", else the whole grid of nx x ny x nz elements. */
	int evaluateRange(const ArgParser & args, unsigned int nx, unsigned int ny, unsigned int nz);
	/*! The stretch factors per direction. */
	int evaluateStretchFactors(const ArgParser & args);
	/*! The direction set. */
	void evaluateDirections(const ArgParser & args);
	/*! The minimum and maximum element widths of the chosen directions. */
	int evaluateElementWidths(const ArgParser & args);
	/*! Warns about every option and flag given that the chosen mode does not read, naming it, the
		mode and the modes that read it: "The option 'dXYZ' has no effect in the mode 'auto': only
		the mode 'equi' reads it.". level-of-detail is read by the automatic mode only, the stretch
		factors and the element widths by the automatic and the variable modes, nXYZ, nXYZEach and
		dXYZ by the equidistant mode, the side flags (left, right, top, bottom, front, back) by the
		variable mode.
	*/
	void warnUnusedOptions(const ArgParser & args) const;
	/*! Throws KOR::Exception ("[main]") naming the option when the stretch factor of a chosen
		direction cannot be used by the mode: below 1 in the automatic mode (the steps grow by
		it), 0 or less in the variable mode. The equidistant mode uses none.
	*/
	void checkStretchFactors(const ArgParser & args) const;

	mode_t			m_mode;
	/*! Stretch factor of the directions without one of their own. */
	double			m_commonStretch;
	/*! Stretch factor per direction. */
	double			m_stretch[NUM_AXES];
	/*! Chosen directions, X = 1, Y = 2, Z = 4. */
	int				m_directions;
	/*! Minimum element width per direction in m. */
	double			m_minWidth[NUM_AXES];
	/*! Maximum element width per direction in m; the largest finite double means no limit. */
	double			m_maxWidth[NUM_AXES];
	/*! The elements to discretise, inclusive. */
	HYGRION::Range	m_range;
	equiKind_t		m_equiKind;
	/*! Element count in x for EQUI_TOTAL_COUNT and EQUI_COUNT_EACH, at least 1. */
	unsigned int	m_xCount;
	/*! Target element width in x in m for EQUI_WIDTH, greater than 0. */
	double			m_xWidth;

private:
	/*! Reads "nXYZ" or "nXYZEach": the x count, with y and z checked only. */
	void evaluateCounts(const std::string & value, const std::string & keyword);
	/*! Reads "dXYZ": the x width, with y and z checked only. */
	void evaluateWidths(const std::string & value);
};

} // namespace CMD

#endif // CMD_DiscretisationOptionsH
