#ifndef V2D_SketchGridH
#define V2D_SketchGridH

#include <vector>

#include <QRectF>

namespace V2D {

/*! The grid of a two-dimensional construction in millimetres: the widths of its columns
	(left to right) and rows (from the row at y = 0 upwards), and the rectangle of an inclusive
	range of cells.

	Built from widths in metres. The widths are converted to millimetres only when there are
	both columns and rows; otherwise they stay as given and the smallest cell size and the total
	height are 0.

	A mirrored grid measures its rows downwards from the top edge, so that a drawing whose y axis
	points down (a printed sketch) shows the first row at the bottom.
*/
class SketchGrid {
public:
	/*! No columns, no rows. */
	SketchGrid() = default;
	/*! A grid of the given column and row widths in metres. */
	SketchGrid(const std::vector<double> & columnWidths, const std::vector<double> & rowWidths, bool mirrored);

	/*! Column widths, left to right (millimetres unless the grid is empty). */
	const std::vector<double> & columnWidths() const { return m_columnWidths; }
	/*! Row heights, from y = 0 upwards (millimetres unless the grid is empty). */
	const std::vector<double> & rowWidths() const { return m_rowWidths; }
	/*! The smallest column or row width in millimetres; 0 for an empty grid. */
	double minCellSize() const { return m_minCellSize; }
	/*! Whether rows are measured downwards from the top edge. */
	bool isMirrored() const { return m_mirrored; }
	/*! Sum of the row heights in millimetres; 0 for an empty grid. */
	double totalHeight() const { return m_totalHeight; }
	/*! True when there are no columns or no rows. */
	bool isEmpty() const { return m_columnWidths.empty() || m_rowWidths.empty(); }

	/*! The rectangle of the columns xStart..xEnd and rows yStart..yEnd (both ends inclusive):
		left edge at the sum of the first xStart column widths, right edge at the sum of the first
		xEnd + 1, likewise for the rows (mirrored: measured from the top edge).
		Indices outside the grid are clamped, so that nothing outside the lists is read: a
		negative index counts as 0, an index beyond the last column or row sums all widths.
		QRectF(0, 0, 0, 0) for an empty grid.
	*/
	QRectF cellRect(int xStart, int yStart, int xEnd, int yEnd) const;

	/*! QRectF(0, 0, sum of the column widths, sum of the row widths), all zero for an empty grid;
		not affected by mirroring.
	*/
	QRectF totalRect() const;

private:
	/*! Width of each column, left to right. */
	std::vector<double>	m_columnWidths;
	/*! Height of each row, from y = 0 upwards. */
	std::vector<double>	m_rowWidths;
	/*! Smallest of all column and row widths. */
	double				m_minCellSize = 0;
	/*! Rows measured downwards from the top edge. */
	bool				m_mirrored = false;
	/*! Sum of the row widths. */
	double				m_totalHeight = 0;
};

} // namespace V2D

#endif // V2D_SketchGridH
