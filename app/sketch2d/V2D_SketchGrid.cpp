/*
 * Converts column and row widths from metres to millimetres once, on construction, and answers
 * every later rectangle query from sums over the stored lists. The smallest width and the total
 * height are cached then too, and mirroring relies on that total.
 */
#include "V2D_SketchGrid.h"

#include <algorithm>
#include <numeric>

namespace V2D {

namespace {

/*! Sum of the first 'count' widths; a count below 0 sums none, one beyond the list sums all. */
double sumOfFirst(const std::vector<double> & widths, long long count) {
	const long long n = std::clamp(count, 0LL, static_cast<long long>(widths.size()));
	return std::accumulate(widths.begin(), widths.begin() + n, 0.0);
}

} // namespace


SketchGrid::SketchGrid(const std::vector<double> & columnWidths, const std::vector<double> & rowWidths, bool mirrored) :
	m_columnWidths(columnWidths),
	m_rowWidths(rowWidths),
	m_mirrored(mirrored)
{
	// min_element on an empty list returns end(), which must not be dereferenced.
	if (isEmpty())
		return;
	for (double & w : m_columnWidths)
		w *= 1000;
	for (double & w : m_rowWidths)
		w *= 1000;
	m_minCellSize = std::min(*std::min_element(m_columnWidths.begin(), m_columnWidths.end()),
							 *std::min_element(m_rowWidths.begin(), m_rowWidths.end()));
	m_totalHeight = std::accumulate(m_rowWidths.begin(), m_rowWidths.end(), 0.0);
}


QRectF SketchGrid::cellRect(int xStart, int yStart, int xEnd, int yEnd) const {
	if (isEmpty())
		return QRectF(0, 0, 0, 0);
	const double left = sumOfFirst(m_columnWidths, xStart);
	// Widened before adding 1, so that an xEnd of INT_MAX cannot overflow.
	const double right = sumOfFirst(m_columnWidths, static_cast<long long>(xEnd) + 1);
	double bottom = sumOfFirst(m_rowWidths, yStart);
	double top = sumOfFirst(m_rowWidths, static_cast<long long>(yEnd) + 1);
	// Flips both edges about the total height: with rows of 100, 200 and 300, row 0 moves from
	// 0..100 to 500..600.
	if (m_mirrored) {
		const double mirroredBottom = m_totalHeight - top;
		top = m_totalHeight - bottom;
		bottom = mirroredBottom;
	}
	return QRectF(left, bottom, right - left, top - bottom);
}


QRectF SketchGrid::totalRect() const {
	if (isEmpty())
		return QRectF(0, 0, 0, 0);
	return QRectF(0, 0, std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0), m_totalHeight);
}

} // namespace V2D
