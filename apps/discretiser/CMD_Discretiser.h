#ifndef CMD_DiscretiserH
#define CMD_DiscretiserH

#include <memory>
#include <string>
#include <vector>

#include <KOR_matrix_3d.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_Project.h>
#include <HYGRION_Range.h>

#include "CMD_ArgParser.h"
#include "CMD_DiscretisationOptions.h"

namespace CMD {

/*! One run of HygrionDiscretiser.

	Reads the project file named on the command line, removes the existing subdivision of
	the chosen element range and discretises it again (automatically, equidistantly in x or
	with stretched steps), reports element counts and sizes, and writes the project to the
	output file or back to the project file.

	The run works on copies of the grid and the assignments and puts them into the project
	only when the whole discretisation succeeded; the file is written once, all or nothing.
	Every failure leaves the project file (and an existing output file) untouched.

	\code
	int main(int argc, char * argv[]) {
		CMD::Discretiser d;
		return d.run(argc, argv);
	}
	\endcode
*/
class Discretiser {
public:
	/*! The first line of the banner. */
	static const char * const BANNER_TITLE;

	/*! Runs the program and returns its exit code (exitCode_t). Never throws: an escaping
		error writes its messages and "Critical error, discretisation aborted." and gives
		EXIT_FAILED.
	*/
	int run(int argc, const char * const * argv);

private:
	/*! Command line, checks, reading and option evaluation; then discretise(). */
	int runSteps(int argc, const char * const * argv);
	/*! Preparation, the mode's work, statistics and writing. */
	int discretise();
	/*! Copies grid and assignments and removes the range's existing subdivision. */
	int prepare();
	void discretiseAuto();
	void discretiseEquidistant();
	void discretiseVariable();
	/*! Prints the element counts and the smallest and largest element widths. */
	void reportStatistics();
	/*! Puts grid and assignments into the project and writes it. */
	int writeProject();

	/*! Rebuilds the assignment grid for the working grid. */
	void updateAssignmentGrid();
	/*! Throws when an axis of the working range with first index not above the last one
		reaches beyond the grid.
	*/
	void checkRangeInsideGrid() const;
	/*! False, with an error message naming direction and index, when an element width of the
		grid (within the range, when one is given) is not finite and greater than zero. 'what'
		names the grid or range in the message.
	*/
	static bool checkWidths(const HYGRION::Disc & grid, const HYGRION::Range * range, const char * what);
	/*! The working grid's steps of an axis. */
	std::vector<double> & steps(int axis);

	std::unique_ptr<ArgParser>						m_args;
	/*! The project file as given on the command line. */
	std::string										m_projectFile;
	/*! The output file; empty for the project file. */
	std::string										m_outputFile;
	HYGRION::Project								m_project;
	DiscretisationOptions							m_options;

	/*! Working grid, a copy of the project's. */
	HYGRION::Disc									m_grid;
	/*! Working assignments, a copy of the project's. */
	std::vector<HYGRION::Assignment>				m_assignments;
	/*! Working range; the grid operations move its last indices. */
	HYGRION::Range									m_range;
	/*! One cell per element of the working grid. */
	KOR::matrix_3d<HYGRION::Disc::AssignmentInfo>	m_assignmentGrid;
};

} // namespace CMD

#endif // CMD_DiscretiserH
