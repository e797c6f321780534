#ifndef HYGRION_DiscH
#define HYGRION_DiscH

#include <vector>

#include <KOR_Parameter.h>
#include <KOR_UnitVector.h>
#include <KOR_matrix_3d.h>

#include "HYGRION_Range.h"
#include "HYGRION_SortedIndexList.h"

class TiXmlElement;

namespace HYGRION {

class Assignment;
class MaterialReference;

/*! The construction grid: the element widths along x (columns, left to right), y (rows,
	bottom to top) and z (slices, back to front), and the rotation of the construction
	about the z axis. Element (i, j, k) is the box spanned by column i, row j and slice k.

	Widths are held in m. A default grid has no columns and one row and one slice of 1 m.
	A single z width of 0 makes the grid rotation-symmetric with x as the radius.

	XML form: the section "Discretization" with the children "XSteps", "YSteps", "ZSteps"
	(attribute "unit", the widths as text) and a "KOR:Parameter" named "ThetaZ".
*/
class Disc {
public:
	/*! Geometry type, derived from the z widths. */
	enum geometry_t {
		GEOMETRY_2D,		///< Keyword: 2D		one z width, not 0 (1D and 2D constructions)
		GEOMETRY_RSYM,		///< Keyword: RSym		one z width of exactly 0: rotation symmetry
		GEOMETRY_3D,		///< Keyword: 3D		any other number of z widths
		NUM_GEOMETRY
	};

	/*! Direction bits of the grid algorithms; combined by bitwise OR. */
	enum direction_t {
		DIR_X = 1,
		DIR_Y = 2,
		DIR_Z = 4
	};

	/*! Refinement mode of the steps of one element: bit 1 the lower side, bit 2 the upper side. */
	enum mode_t {
		MODE_NONE,			///< the element stays one step
		MODE_LOWER_SIDE,	///< fine steps at the lower-index end (left, bottom, back)
		MODE_UPPER_SIDE,	///< fine steps at the upper-index end (right, top, front)
		MODE_BOTH_SIDES		///< fine steps at both ends, coarsest in the middle
	};

	/*! No x widths, one y and one z width of 1 m (unit "m"), rotation 0 Deg. */
	Disc();

	/*! Equal step vectors (unit, count, values exactly) and equal rotation parameters
		(unit, name, value within a relative 1e-8).
	*/
	bool operator==(const Disc & other) const;
	bool operator!=(const Disc & other) const { return !operator==(other); }

	/*! The geometry type from the z widths alone. */
	geometry_t geometry() const;

	/*! Throws KOR::Exception ("[Disc::checkParameters]") unless all step vectors are
		non-empty, every x and y width is greater than 0 and the z widths are greater than
		0 (a single z width may be 0).
	*/
	void checkParameters() const;

	/*! The box of all elements, (0, 0, 0) to (nx - 1, ny - 1, nz - 1). Throws KOR::Exception
		("[Disc::fullRange]") when a step vector is empty.
	*/
	Range fullRange() const;

	/*! Reads the "Discretization" section. What the section does not contain keeps its
		value. Unknown elements and parameters are warnings. Throws KOR::Exception
		("[Disc::readXML]") for unreadable children and when there are no x widths afterwards.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment, the "Discretization" element and a separator comment to
		'parent'; nothing for a default grid.
	*/
	void writeXML(TiXmlElement * parent) const;

	// --- Grid algorithms: step lists for one element (HYGRION_DiscStepLists.cpp) ---
	// Widths in m. Each operation replaces the content of 'steps' and leaves it untouched
	// when it throws; every list ends with a step that makes the list add up to the width
	// exactly (summed in index order). Non-finite widths, non-positive step widths and
	// stretch parameters, growth factors below 1 and lists of more than 10^9 steps are
	// rejected with KOR::Exception.

	/*! Equidistant steps of about 'stepWidth': round(width/stepWidth) steps, or [width]
		when the width is not wider than 'stepWidth'.
	*/
	static void calcEquidistantSteps(double width, double stepWidth, std::vector<double> & steps);
	/*! Variable steps for 'mode', finest ('minWidth') at the refined side(s), split
		afterwards where wider than 'maxWidth'. 'stretch' is the growth factor of the
		incremental lists or the parameter delta of the analytical ones. A 'maxWidth' not
		greater than 'minWidth' gives equal steps instead: the fewest that are not wider
		than 'maxWidth'.
	*/
	static void calcVariableSteps(double width, mode_t mode, double minWidth, double maxWidth,
								  double stretch, bool incremental, std::vector<double> & steps);
	/*! Steps growing by 'growth' from 'firstWidth' at the start; the remainder is shared
		evenly with the last steps. Needs width >= 3*firstWidth.
	*/
	static void singleSidedDisc(double width, double firstWidth, double growth, std::vector<double> & steps);
	/*! Steps growing by 'growth' from 'firstWidth' at both ends towards the middle.
		Needs width >= 3*firstWidth.
	*/
	static void doubleSidedDisc(double width, double firstWidth, double growth, std::vector<double> & steps);
	/*! Steps from the single-sided tanh stretching function with parameter 'delta'
		(at least 3 steps).
	*/
	static void singleSidedDiscAnalytical(double width, double firstWidth, double delta, std::vector<double> & steps);
	/*! Steps from the double-sided tanh stretching function with parameter 'delta'. */
	static void doubleSidedDiscAnalytical(double width, double firstWidth, double delta, std::vector<double> & steps);

	// --- Grid algorithms: editing steps with the assignments kept in place (HYGRION_DiscEdit.cpp) ---
	// The step vectors are the grid's x, y and z widths; the assignment list is the project's
	// (Assignments::m_assignmentList). Direction sets combine DIR_X, DIR_Y and DIR_Z.

	/*! Per element: its material and the non-material assignments on the element and its
		sides. A side shared by two elements is recorded on the element above it in index
		order; only sides on the grid's upper boundary go to the right, top and front lists.
		The index lists are sorted arrays, empty ones without memory (72 bytes per element
		plus the filled lists).
	*/
	struct AssignmentInfo {
		/*! Material of the element (points into the caller's list); null for none or "VOID". */
		const MaterialReference *	m_materialRef = nullptr;
		/*! Indices of the non-material assignments with location Element that cover the element. */
		SortedIndexList				m_elementAssignments;
		/*! Bit 1: an assignment lies on the left side, 2: on the bottom side, 4: on the back side. */
		unsigned int				m_lowerSideFlags = 0;
		SortedIndexList				m_leftSideAssignments;
		SortedIndexList				m_bottomSideAssignments;
		SortedIndexList				m_backSideAssignments;
		/*! Filled only in the last column. */
		SortedIndexList				m_rightSideAssignments;
		/*! Filled only in the last row. */
		SortedIndexList				m_topSideAssignments;
		/*! Filled only in the last slice. */
		SortedIndexList				m_frontSideAssignments;
	};

	/*! Replaces the steps 'first' to 'last' of direction 'dir' (exactly one of DIR_X, DIR_Y,
		DIR_Z) by 'newSteps' and moves every assignment range and coordinate point with them;
		an empty list deletes the steps and the assignments lying entirely inside them (points
		stay; their unused range is left as it is).
		nx, ny, nz are the numbers of steps of the grid. Throws KOR::Exception
		("[Disc::modifySteps]") for another direction or indices outside the step vector,
		before anything is changed.
	*/
	static void modifySteps(direction_t dir, const std::vector<double> & newSteps, unsigned int first, unsigned int last,
							unsigned int nx, unsigned int ny, unsigned int nz,
							std::vector<double> & steps, std::vector<Assignment> & assignments);
	/*! Moves one axis lo..hi of a range when the indices a..b are replaced by c..d. */
	static void adjustRange(unsigned int & lo, unsigned int & hi, unsigned int a, unsigned int b,
							unsigned int c, unsigned int d);
	/*! adjustRange() on every axis in 'directions', then side assignments collapsed onto their side. */
	static void adjustRanges(const Range & replaced, const Range & replacing, int directions, Assignment & assignment);
	/*! Merges neighbouring columns, rows and slices inside 'range' that 'info' (describing the
		grid as it is on entry) does not tell apart; a direction is handled only when chosen
		and the range's first index in it is below its last. The range's last indices shrink
		accordingly. Throws KOR::Exception ("[Disc::removeDisc]") before changing anything
		when a handled range reaches beyond the grid or 'info' does not match the grid.
	*/
	static void removeDisc(const KOR::matrix_3d<AssignmentInfo> & info, std::vector<double> & xSteps,
						   std::vector<double> & ySteps, std::vector<double> & zSteps,
						   std::vector<Assignment> & assignments, int directions, Range & range);
	/*! Rebuilds the assignment info grid of nx x ny x nz elements. Throws KOR::Exception
		("[Discretization::updateDiscAssignmentGrid]") for an invalid or out-of-grid range
		(the grid keeps the entries of the assignments before it) and for grids of more than
		10^9 elements or without memory (the grid is left as it was).
	*/
	static void updateDiscAssignmentGrid(unsigned int nx, unsigned int ny, unsigned int nz,
										 const std::vector<Assignment> & assignments,
										 const std::vector<MaterialReference> & materials,
										 KOR::matrix_3d<AssignmentInfo> & grid);
	/*! Rebuilds the boundary ID grid: bit (location - 1) of an element is set when an
		interface with that location covers it (1 left, 2 right, 4 bottom, 8 top, 16 back,
		32 front). Range indices beyond the grid are skipped. Throws KOR::Exception
		("[Discretization::updateBoundaryIDGrid]") for grids of more than 10^9 elements or
		without memory.
	*/
	static void updateBoundaryIDGrid(unsigned int nx, unsigned int ny, unsigned int nz,
									 const std::vector<Assignment> & assignments,
									 KOR::matrix_3d<unsigned int> & grid);

	// --- Grid algorithms: automatic and manual discretisation (HYGRION_DiscAuto.cpp) ---

	/*! Splits every column, row and slice of 'range' in the chosen directions into variable
		steps, refined at the ends that border another material or carry an interface.
		'info' must describe the grid. The stretch factor is the growth factor of incremental
		lists, otherwise delta = 0.5*stretch + 1.6 of the analytical ones. On return the
		range covers the new steps. Throws KOR::Exception before changing anything for a
		range that is not ordered or reaches beyond the grid and a mismatching 'info'
		("[Disc::autoDisc]"), and for invalid widths or stretch factors (from the step lists).
	*/
	static void autoDisc(const KOR::matrix_3d<AssignmentInfo> & info, std::vector<double> & xSteps,
						 std::vector<double> & ySteps, std::vector<double> & zSteps,
						 std::vector<Assignment> & assignments, int directions, Range & range,
						 double minWidth, double maxWidth, double stretch, bool incremental);
	/*! Splits the first column, row and slice of 'range' in the chosen directions (x, y, z in
		this order, stopping at the first one not wider than 'a'): equidistantly with step
		width 'a', or into variable steps for 'mode' with minimum width 'a' and maximum width
		'b'. The range's last indices are ignored on entry and cover the new steps on return.
		Throws KOR::Exception before changing anything for a first index outside the grid
		("[Disc::manualDisc]") and for invalid widths or stretch factors (from the step lists).
	*/
	static void manualDisc(std::vector<double> & xSteps, std::vector<double> & ySteps, std::vector<double> & zSteps,
						   std::vector<Assignment> & assignments, int directions, Range & range,
						   bool equidistant, mode_t mode, double a, double b, double stretch, bool incremental);

	/*! Column widths in m. */
	KOR::UnitVector		m_xSteps;
	/*! Row widths in m. */
	KOR::UnitVector		m_ySteps;
	/*! Slice widths in m. */
	KOR::UnitVector		m_zSteps;
	/*! Rotation of the construction about the z axis ("ThetaZ"). */
	KOR::Parameter		m_thetaZ;
};


// --- Grid algorithms: stretching functions and step repair (HYGRION_DiscStepLists.cpp) ---

/*! Single-sided stretching function: 1 + tanh(delta*(xi - 1))/tanh(delta), rising from 0
	at xi = 0 to 1 at xi = 1, slowly at the start.
*/
double s_singleSided(double xi, double delta);
/*! Number of steps n (rounded) for which s_singleSided(1/n, delta) equals 'rho' (first
	width / element width). Results beyond the unsigned range give 4294967295, results
	below 0 or not a number give 0.
*/
unsigned int n_singleSided(double delta, double rho);
/*! Double-sided stretching function u/((1 - A^2)*u + A^2) with
	u = (1 + tanh(2*delta*(xi - 1/2))/tanh(delta))/2; slow at both ends.
*/
double s_doubleSided(double xi, double delta, double A);
/*! Number of steps n (rounded) for which u(1/n) equals 'rho'; range handling as in
	n_singleSided().
*/
unsigned int n_doubleSided(double delta, double rho);
/*! Inverse hyperbolic tangent, ln((1 + x)/(1 - x))/2, for -1 < x < 1. */
double atanh(double x);
/*! Replaces the run from the first to the last step wider than 'maxWidth' (widened by
	at most one neighbour on each side) by equal steps not wider than 'maxWidth'. The run
	keeps its sum up to rounding in its last step. Throws KOR::Exception for a maximum
	width that is not greater than 0 and for more than 10^9 new steps.
*/
void maxGridFix(std::vector<double> & steps, double maxWidth);

} // namespace HYGRION

#endif // HYGRION_DiscH
