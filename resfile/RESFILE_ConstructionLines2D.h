#ifndef RESFILE_ConstructionLines2DH
#define RESFILE_ConstructionLines2DH

#include <vector>

#include <KOR_Unit.h>

#include "RESFILE_ConstructionLine2D.h"

namespace RESFILE {

class GeoFile;

/*! The outlines of a two-dimensional construction: lines where two materials meet and
	lines along the outer boundary (faces of an element without neighbour element), each
	split into vertical lines (fixed x) and horizontal lines (fixed y).

	Charts draw them over colour grids and profiles. Every GeoFile owns one, in m, and
	regenerates it after reading.
	\code
	RESFILE::ConstructionLines2D lines(KOR::Unit("m"));
	lines.generate(geo);
	lines.convertUnit(KOR::Unit("mm"), KOR::Unit("mm"));
	\endcode
*/
class ConstructionLines2D {
public:
	/*! No lines; x and y unit both 'unit'. */
	explicit ConstructionLines2D(const KOR::Unit & unit);

	/*! Removes the vertical lines of both kinds. */
	void clearVertical();
	/*! Removes the horizontal lines of both kinds. */
	void clearHorizontal();
	/*! Removes all lines. */
	void clear();

	/*! True when there are no vertical lines of either kind. */
	bool emptyVertical() const;
	/*! True when there are no horizontal lines of either kind. */
	bool emptyHorizontal() const;
	/*! True when there are no lines at all. */
	bool empty() const;

	/*! Appends the vertical line at x from yStart to yEnd, to the boundary lines when
		'boundary' is set, else to the material lines.
	*/
	void addVerticalLine(double x, double yStart, double yEnd, bool boundary);
	/*! Appends the horizontal line at y from xStart to xEnd (boundary or material line). */
	void addHorizontalLine(double y, double xStart, double xEnd, bool boundary);

	/*! Sets start and end of every horizontal line of both kinds. */
	void adjustHorizontalLineEnds(double start, double end);

	/*! Vertical lines become horizontal ones and vice versa (values and units unchanged). */
	void swapLineDirection();

	/*! True when any list differs in length from its counterpart or any line in any value
		(exact comparison, NaN differs from everything). Units are not compared.
	*/
	bool notEqual(const ConstructionLines2D & other) const;

	/*! Converts all values to new units. A unit that is undefined (id 0) or equal to the
		current one leaves that direction alone. Only the factor of the unit relation is
		applied. Throws (from KOR::Unit::relate_to) for unrelated units; a failed y conversion
		leaves the x conversion done.
	*/
	void convertUnit(const KOR::Unit & xUnit, const KOR::Unit & yUnit);

	/*! Replaces all lines by the outlines of the geometry's x-y grid (z and k play no part);
		the units are kept, coordinates are taken as they are.
		Throws "Element #%1 lies outside the grid." for an element (position %1) with a valid
		number whose i or j lies beyond the grid, "Grid coordinates do not match the grid
		widths." when the coordinate vectors are not one longer than the centre vectors, and
		"Grid region of %1 x %2 cells is too large for construction lines." when the region
		from the first to the last column and row holding elements has more than 100 million
		cells (a grid of 10000 x 10000, the largest of binary geometry files) (function id "[ConstructionLines2D::generate]"); the lines are unchanged then.
	*/
	void generate(const GeoFile & geo);

	/*! Vertical lines between two different materials. */
	std::vector<ConstructionLine2D>	m_verticalLines;
	/*! Horizontal lines between two different materials. */
	std::vector<ConstructionLine2D>	m_horizontalLines;
	/*! Vertical lines on the boundary of the construction. */
	std::vector<ConstructionLine2D>	m_verticalBoundaryLines;
	/*! Horizontal lines on the boundary of the construction. */
	std::vector<ConstructionLine2D>	m_horizontalBoundaryLines;
	/*! Unit of all x values: position of vertical lines, ends of horizontal lines. */
	KOR::Unit						m_xUnit;
	/*! Unit of all y values: ends of vertical lines, position of horizontal lines. */
	KOR::Unit						m_yUnit;
};

} // namespace RESFILE

#endif // RESFILE_ConstructionLines2DH
