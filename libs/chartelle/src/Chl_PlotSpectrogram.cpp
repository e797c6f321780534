#include "Chl_PlotSpectrogram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QMap>
#include <QPainter>
#include <QPolygonF>

#include <qwt_color_map.h>
#include <qwt_interval.h>
#include <qwt_scale_map.h>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "Chl_ColorGrid3DData.h"

namespace CHL {

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! The opaque white of image pixels whose value is missing. */
const QRgb MISSING_VALUE_RGB = 0xffffffffu;

/*! (v - a) / (b - a), 0 for a zero-width interval. */
inline double fraction(double v, double a, double b) {
	const double d = b - a;
	return d != 0 ? (v - a) / d : 0;
}

/*! Weight of the lower neighbour when interpolating at the border between two intervals of
	widths 'lower' and 'upper' from their centres.
*/
inline double lowerWeight(double lower, double upper) {
	const double sum = lower + upper;
	return sum != 0 ? upper / sum : 0.5;
}

/*! The cell column of position v in a grid of n coordinates: the first coordinate not below v
	(descending grids: not above v), else the last one, minus one, but not below 0.
*/
std::size_t gridCell(double v, const double * grid, unsigned int n) {
	const double * end = grid + n;
	const double * it;
	if (grid[0] <= grid[n - 1])
		it = std::lower_bound(grid, end, v);
	else
		it = std::lower_bound(grid, end, v, [](double g, double x) { return g > x; });
	std::size_t i = it == end ? n - 1 : static_cast<std::size_t>(it - grid);
	return i == 0 ? 0 : i - 1;
}

/*! The whole pixel of position u: cut towards lower positions, where a position that misses the
	next pixel border by rounding only (a map's 99.99999999999999 for 100) counts as on it.
*/
inline double wholePixel(double u) {
	const double f = std::floor(u);
	return u - f > 1 - 1e-9 ? f + 1 : f;
}

/*! The whole pixel of position u kept within 0 .. size, so that far-away coordinates are never
	converted out of range; -1 for NaN.
*/
inline int pixelBound(double u, int size) {
	if (std::isnan(u))
		return -1;
	if (u <= 0)
		return 0;
	if (u >= size)
		return size;
	return static_cast<int>(wholePixel(u));
}

/*! The pixels from floor(lo) to the last one before hi: the whole pixels of a range. */
struct PixelRange {
	PixelRange(double lo, double hi) :
		m_lo(lo), m_hi(hi),
		m_first(static_cast<int>(std::floor(lo))),
		m_last(std::max(m_first, static_cast<int>(std::ceil(hi)) - 1))
	{
	}

	/*! Whether p lies in the range; if so, its whole pixel (the far edge belongs to the last). */
	bool pixel(double p, int & pixel) const {
		if (!(p >= m_lo && p <= m_hi))
			return false;
		pixel = std::clamp(static_cast<int>(wholePixel(p)), m_first, m_last);
		return true;
	}

	double	m_lo;
	double	m_hi;
	int		m_first;
	int		m_last;
};

/*! Draws the lines of one list: horizontal lines lie at a fixed y and run along x, vertical
	lines the other way round.
*/
void drawLineList(QPainter * painter, const std::vector<RESFILE::ConstructionLine2D> & lines, bool horizontal,
				  const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap)
{
	const QwtScaleMap & alongMap = horizontal ? xMap : yMap;
	const QwtScaleMap & acrossMap = horizontal ? yMap : xMap;
	const PixelRange xRange(rect.left(), rect.right());
	const PixelRange yRange(rect.top(), rect.bottom());
	const PixelRange & along = horizontal ? xRange : yRange;
	const PixelRange & across = horizontal ? yRange : xRange;
	for (const RESFILE::ConstructionLine2D & line : lines) {
		int at;
		if (!across.pixel(acrossMap.transform(line.position), at))
			continue;
		double a = alongMap.transform(line.start);
		double b = alongMap.transform(line.end);
		if (std::isnan(a) || std::isnan(b))
			continue;
		if (a > b)
			std::swap(a, b);
		if (b < along.m_lo || a > along.m_hi)
			continue;
		int from = 0;
		int to = 0;
		along.pixel(std::max(a, along.m_lo), from);
		along.pixel(std::min(b, along.m_hi), to);
		if (horizontal)
			painter->drawLine(QLine(from, at, to, at));
		else
			painter->drawLine(QLine(at, from, at, to));
	}
}

} // namespace


// *** ContourPlane ***

namespace {

/*! One end of a contour segment in a triangle: a vertex or the crossing of an edge. */
enum SegmentEnd : unsigned char { V0, V1, V2, E01, E12, E20, NONE };

struct SegmentCase {
	SegmentEnd	first;
	SegmentEnd	second;
};

/*! The CONREC cases, indexed by the classes (0 below, 1 on, 2 above the plane) of vertex 0,
	vertex 1 and vertex 2. A vertex on the plane is an end when the two others lie on opposite
	sides (then the opposite edge's crossing is the other end) or when a second vertex lies on
	the plane; with no vertex on the plane the segment joins the crossings of the two edges at
	the vertex that lies apart, in the order of the triangle. All three on the plane gives the
	edge from vertex 2 to vertex 0.
*/
const SegmentCase CONREC_CASES[3][3][3] = {
	{	// vertex 0 below
		{ {NONE, NONE},	{NONE, NONE},	{E12, E20} },
		{ {NONE, NONE},	{V1, V2},		{V1, E20} },
		{ {E01, E12},	{V2, E01},		{E20, E01} }
	},
	{	// vertex 0 on the plane
		{ {NONE, NONE},	{V2, V0},		{V0, E12} },
		{ {V0, V1},		{V2, V0},		{V0, V1} },
		{ {V0, E12},	{V2, V0},		{NONE, NONE} }
	},
	{	// vertex 0 above
		{ {E20, E01},	{V2, E01},		{E01, E12} },
		{ {V1, E20},	{V1, V2},		{NONE, NONE} },
		{ {E12, E20},	{NONE, NONE},	{NONE, NONE} }
	}
};

} // namespace


int PlotSpectrogram::ContourPlane::classify(double z) const {
	if (z > m_z)
		return 2;
	if (z < m_z)
		return 0;
	return 1;
}


QPointF PlotSpectrogram::ContourPlane::intersection(const Contour3DPoint & p1, const Contour3DPoint & p2) const {
	const double t = (m_z - p1.z) / (p2.z - p1.z);
	return QPointF(p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y));
}


bool PlotSpectrogram::ContourPlane::intersect(const Contour3DPoint vertex[3], QPointF line[2], bool ignoreOnPlane) const {
	const int c0 = classify(vertex[0].z);
	const int c1 = classify(vertex[1].z);
	const int c2 = classify(vertex[2].z);
	const SegmentCase & s = CONREC_CASES[c0][c1][c2];
	if (s.first == NONE)
		return false;
	if (ignoreOnPlane && c0 == 1 && c1 == 1 && c2 == 1)
		return false;
	const SegmentEnd ends[2] = { s.first, s.second };
	for (int i = 0; i < 2; ++i) {
		switch (ends[i]) {
			case V0 :	line[i] = vertex[0].toPoint(); break;
			case V1 :	line[i] = vertex[1].toPoint(); break;
			case V2 :	line[i] = vertex[2].toPoint(); break;
			case E01 :	line[i] = intersection(vertex[0], vertex[1]); break;
			case E12 :	line[i] = intersection(vertex[1], vertex[2]); break;
			case E20 :	line[i] = intersection(vertex[2], vertex[0]); break;
			case NONE :	break;
		}
	}
	return true;
}


// *** PlotSpectrogram ***

PlotSpectrogram::PlotSpectrogram(const QString & title) :
	QwtPlotSpectrogram(title),
	m_constructionLines(KOR::Unit(1u)),
	m_constructionLinePen(Qt::black),
	m_labelFont(QStringLiteral("Helvetica"), 8, QFont::Bold),
	m_labelBackground(QColor(0, 0, 0, 0), Qt::SolidPattern)
{
}


PlotSpectrogram::~PlotSpectrogram() = default;


void PlotSpectrogram::clearGrid() {
	m_xGridSize = 0;
	m_yGridSize = 0;
	m_valueCountX = 0;
	m_valueCountY = 0;
	m_cellCount = 0;
	m_xGrid = nullptr;
	m_yGrid = nullptr;
	m_values = nullptr;
	m_xNodeValues.clear();
	m_nodeValues.clear();
}


void PlotSpectrogram::setData(ColorGrid3DData * data, bool interpolate) {
	QwtPlotSpectrogram::setData(data);
	invalidateCache();
	m_interpolate = interpolate;
	clearGrid();
	if (data == nullptr)
		return;
	const unsigned int nx = data->xGridSize();
	const unsigned int ny = data->yGridSize();
	const unsigned int a = data->valueCountX();
	const unsigned int b = data->valueCountY();
	// without values nothing is read, not even the grid
	if (a == 0 || b == 0)
		return;
	const bool xFits = nx == a || static_cast<unsigned long long>(nx) == a + 1ull;
	if (!xFits || static_cast<unsigned long long>(ny) != b + 1ull || data->xValues() == nullptr
		|| data->yValues() == nullptr || data->values() == nullptr)
	{
		KOR::KOR_Message(KOR::FormatString("Grid of %1 x and %2 y coordinates does not fit %3 x %4 values.")
							 .arg(nx).arg(ny).arg(a).arg(b),
						 KOR::MSG_ERROR, "[PlotSpectrogram::setData]", -1);
		return;
	}
	m_xGridSize = nx;
	m_yGridSize = ny;
	m_valueCountX = a;
	m_valueCountY = b;
	m_cellCount = static_cast<std::size_t>(a) * b;
	m_xGrid = data->xValues();
	m_yGrid = data->yValues();
	m_values = data->values();
	buildNodeValues();
}


void PlotSpectrogram::buildNodeValues() {
	const unsigned int nx = m_xGridSize;
	const unsigned int a = m_valueCountX;
	const unsigned int b = m_valueCountY;
	m_xNodeValues = KOR::matrix<double>(nx, b, NaN);
	m_nodeValues = KOR::matrix<double>(nx, m_yGridSize, NaN);

	// x direction, row by row
	for (unsigned int r = 0; r < b; ++r) {
		const double * row = m_values + static_cast<std::size_t>(r) * a;
		double * nodes = m_xNodeValues[r].data();
		if (nx == a) {
			std::copy(row, row + a, nodes);
			continue;
		}
		for (unsigned int c = 0; c < a; ++c) {
			const double v = row[c];
			if (std::isnan(v))
				continue;
			if (c == 0 || std::isnan(row[c - 1]))
				nodes[c] = v;
			else {
				// between the centres of the left neighbour and this cell
				const double t = 1 - lowerWeight(m_xGrid[c] - m_xGrid[c - 1], m_xGrid[c + 1] - m_xGrid[c]);
				nodes[c] = row[c - 1] * (1 - t) + v * t;
			}
			// the right node, unless the right neighbour sets it
			if (c == a - 1 || std::isnan(row[c + 1]))
				nodes[c + 1] = v;
		}
	}

	// y direction: border rows are copies, inner rows lie between a value row below and above
	m_nodeValues[0] = m_xNodeValues[0];
	m_nodeValues[b] = m_xNodeValues[b - 1];
	for (unsigned int i = 1; i < b; ++i) {
		const double * below = m_xNodeValues[i - 1].data();
		const double * above = m_xNodeValues[i].data();
		double * nodes = m_nodeValues[i].data();
		const double t = lowerWeight(m_yGrid[i] - m_yGrid[i - 1], m_yGrid[i + 1] - m_yGrid[i]);
		for (unsigned int c = 0; c < nx; ++c) {
			const bool hasBelow = !std::isnan(below[c]);
			const bool hasAbove = !std::isnan(above[c]);
			if (hasBelow && hasAbove)
				nodes[c] = above[c] * (1 - t) + below[c] * t;
			else if (hasBelow)
				nodes[c] = below[c];
			else if (hasAbove)
				nodes[c] = above[c];
		}
	}
}


void PlotSpectrogram::setInterpolation(bool interpolate) {
	m_interpolate = interpolate;
	invalidateCache();
}


double PlotSpectrogram::value(double x, double y) const {
	if (m_cellCount == 0)
		return NaN;
	const std::size_t col = gridCell(x, m_xGrid, m_xGridSize);
	const std::size_t row = gridCell(y, m_yGrid, m_yGridSize);
	return cellValue(row, std::min<std::size_t>(col, m_valueCountX - 1), x, y);
}


double PlotSpectrogram::value(int cellIndex, double x, double y) const {
	if (cellIndex < 0 || static_cast<std::size_t>(cellIndex) >= m_cellCount)
		return NaN;
	const std::size_t i = static_cast<std::size_t>(cellIndex);
	return cellValue(i / m_valueCountX, i % m_valueCountX, x, y);
}


double PlotSpectrogram::cellValue(std::size_t row, std::size_t col, double x, double y) const {
	const unsigned int nx = m_xGridSize;
	const bool xNodes = nx == m_valueCountX;
	// with x as nodes, the last column has no right node
	const std::size_t right = nx == 1 ? col : col + 1;
	if (right >= nx)
		return NaN;
	if (!m_interpolate) {
		if (!xNodes || nx == 1)
			return m_values[row * m_valueCountX + col];
		const double fx = fraction(x, m_xGrid[col], m_xGrid[right]);
		return m_xNodeValues[static_cast<unsigned int>(row)][fx <= 0.5 ? col : right];
	}
	const double fx = nx == 1 ? 0 : fraction(x, m_xGrid[col], m_xGrid[right]);
	const double fy = fraction(y, m_yGrid[row], m_yGrid[row + 1]);
	const std::vector<double> & lower = m_nodeValues[static_cast<unsigned int>(row)];
	const std::vector<double> & upper = m_nodeValues[static_cast<unsigned int>(row + 1)];
	return (lower[col] * (1 - fx) + lower[right] * fx) * (1 - fy) + (upper[col] * (1 - fx) + upper[right] * fx) * fy;
}


QRectF PlotSpectrogram::boundingRect() const {
	if (m_cellCount == 0)
		return QwtPlotSpectrogram::boundingRect();
	const double x0 = m_xGrid[0];
	const double x1 = m_xGrid[m_xGridSize - 1];
	const double y0 = m_yGrid[0];
	const double y1 = m_yGrid[m_yGridSize - 1];
	return QRectF(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}


QPen PlotSpectrogram::contourPen(double level) const {
	QPen pen = m_contourPen;
	const QwtRasterData * d = data();
	const QwtColorMap * map = colorMap();
	if (d != nullptr && map != nullptr)
		pen.setColor(QColor::fromRgba(map->rgb(d->interval(Qt::ZAxis), level)));
	return pen;
}


void PlotSpectrogram::setConstructionLines(const RESFILE::ConstructionLines2D & lines) {
	m_constructionLines = lines;
	invalidateCache();
}


void PlotSpectrogram::setConstructionLinePen(const QPen & pen) {
	m_constructionLinePen = pen;
	invalidateCache();
}


QImage PlotSpectrogram::renderImage(const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & area,
									const QSize & imageSize) const
{
	const QwtColorMap * map = colorMap();
	if (m_nodeValues.empty() || map == nullptr || !(area.width() > 0) || !(area.height() > 0) || imageSize.isEmpty())
		return QImage();
	const QRectF pixelRect = QwtScaleMap::transform(xMap, yMap, area).normalized();
	if (!(pixelRect.width() > 0) || !(pixelRect.height() > 0))
		return QImage();

	const bool rgb = map->format() == QwtColorMap::RGB;
	QImage image(imageSize, rgb ? QImage::Format_ARGB32 : QImage::Format_Indexed8);
	if (image.isNull())
		return QImage();	// too large to allocate
	if (rgb)
		image.fill(Qt::transparent);
	else {
		image.setColorTable(QList<QRgb>() << qRgba(0, 0, 0, 0));
		image.fill(0);
	}

	const QwtRasterData * d = data();
	if (d == nullptr || !d->interval(Qt::ZAxis).isValid()) {
		KOR::KOR_Message("Invalid data/z-value range.", KOR::MSG_ERROR, "[ChlSpectrogramChart::renderImage]", -1);
		return image;
	}
	if (!rgb)
		return image;	// an indexed colour map paints no cells

	paintCells(image, xMap, yMap);

	if (!m_constructionLines.empty() && m_constructionLinePen.style() != Qt::NoPen) {
		QPainter painter(&image);
		drawBoundaryLines(&painter, QRectF(0, 0, image.width(), image.height()), xMap, yMap);
	}
	return image;
}


void PlotSpectrogram::paintCells(QImage & image, const QwtScaleMap & xMap, const QwtScaleMap & yMap) const {
	const int width = image.width();
	const int height = image.height();
	const unsigned int nx = m_xGridSize;
	const unsigned int ny = m_yGridSize;
	const unsigned int a = m_valueCountX;
	const bool xNodes = nx == a;
	// with x as nodes the last node closes the last cell
	const unsigned int cellsX = xNodes ? a - 1 : a;
	if (cellsX == 0)
		return;

	const QwtInterval range = data()->interval(Qt::ZAxis);
	const QwtColorMap * map = colorMap();

	// pixel bounds of the grid coordinates, and the positions of the pixels in data coordinates
	std::vector<int> xBorder(nx);
	for (unsigned int i = 0; i < nx; ++i)
		xBorder[i] = pixelBound(xMap.transform(m_xGrid[i]), width);
	std::vector<int> yBorder(ny);
	for (unsigned int j = 0; j < ny; ++j)
		yBorder[j] = pixelBound(yMap.transform(m_yGrid[j]), height);
	const bool perPixel = m_interpolate || xNodes;
	std::vector<double> xPos(perPixel ? width : 0);
	for (std::size_t i = 0; i < xPos.size(); ++i)
		xPos[i] = xMap.invTransform(static_cast<double>(i));
	std::vector<double> yPos(m_interpolate ? height : 0);
	for (std::size_t j = 0; j < yPos.size(); ++j)
		yPos[j] = yMap.invTransform(static_cast<double>(j));

	uchar * bits = image.bits();
	const qsizetype bytesPerLine = image.bytesPerLine();
	for (unsigned int r = 0; r < m_valueCountY; ++r) {
		if (yBorder[r] < 0 || yBorder[r + 1] < 0)
			continue;
		const int j0 = std::min(yBorder[r], yBorder[r + 1]);
		const int j1 = std::max(yBorder[r], yBorder[r + 1]);
		if (j0 >= j1)
			continue;
		const double * row = m_values + static_cast<std::size_t>(r) * a;
		const double * xNodeRow = m_xNodeValues[r].data();
		const double * lower = m_nodeValues[r].data();
		const double * upper = m_nodeValues[r + 1].data();
		for (unsigned int c = 0; c < cellsX; ++c) {
			const double v = row[c];
			if (std::isnan(v) || xBorder[c] < 0 || xBorder[c + 1] < 0)
				continue;
			const int i0 = std::min(xBorder[c], xBorder[c + 1]);
			const int i1 = std::max(xBorder[c], xBorder[c + 1]);
			if (i0 >= i1)
				continue;
			const double xl = m_xGrid[c];
			const double xr = m_xGrid[c + 1];

			if (!m_interpolate && !xNodes) {
				const QRgb colour = map->rgb(range, v);
				for (int j = j0; j < j1; ++j) {
					QRgb * line = reinterpret_cast<QRgb *>(bits + j * bytesPerLine);
					std::fill(line + i0, line + i1, colour);
				}
			}
			else if (!m_interpolate) {
				// the nearer of the two x nodes, the left one at the middle
				const double left = xNodeRow[c];
				const double right = xNodeRow[c + 1];
				const QRgb leftColour = std::isnan(left) ? MISSING_VALUE_RGB : map->rgb(range, left);
				const QRgb rightColour = std::isnan(right) ? MISSING_VALUE_RGB : map->rgb(range, right);
				for (int j = j0; j < j1; ++j) {
					QRgb * line = reinterpret_cast<QRgb *>(bits + j * bytesPerLine);
					for (int i = i0; i < i1; ++i)
						line[i] = fraction(xPos[i], xl, xr) <= 0.5 ? leftColour : rightColour;
				}
			}
			else {
				const double yl = m_yGrid[r];
				const double yu = m_yGrid[r + 1];
				for (int j = j0; j < j1; ++j) {
					QRgb * line = reinterpret_cast<QRgb *>(bits + j * bytesPerLine);
					const double fy = fraction(yPos[j], yl, yu);
					for (int i = i0; i < i1; ++i) {
						const double fx = fraction(xPos[i], xl, xr);
						const double value = (lower[c] * (1 - fx) + lower[c + 1] * fx) * (1 - fy)
											 + (upper[c] * (1 - fx) + upper[c + 1] * fx) * fy;
						line[i] = std::isnan(value) ? MISSING_VALUE_RGB : map->rgb(range, value);
					}
				}
			}
		}
	}
}


void PlotSpectrogram::drawBoundaryLines(QPainter * painter, const QRectF & pixelRect, const QwtScaleMap & xMap,
										const QwtScaleMap & yMap) const
{
	if (m_constructionLinePen.style() == Qt::NoPen || m_constructionLines.empty())
		return;
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, false);
	painter->setBrush(Qt::NoBrush);
	painter->setPen(m_constructionLinePen);
	drawLineList(painter, m_constructionLines.m_horizontalLines, true, pixelRect, xMap, yMap);
	drawLineList(painter, m_constructionLines.m_verticalLines, false, pixelRect, xMap, yMap);
	// boundary lines twice as wide (a cosmetic pen of width 0 draws one pixel)
	QPen boundaryPen(m_constructionLinePen);
	boundaryPen.setWidthF(m_constructionLinePen.widthF() > 0 ? 2 * m_constructionLinePen.widthF() : 2);
	painter->setPen(boundaryPen);
	drawLineList(painter, m_constructionLines.m_horizontalBoundaryLines, true, pixelRect, xMap, yMap);
	drawLineList(painter, m_constructionLines.m_verticalBoundaryLines, false, pixelRect, xMap, yMap);
	painter->restore();
}


QwtRasterData::ContourLines PlotSpectrogram::renderContourLines(const QRectF & rect, const QSize & raster) const {
	return contourLines(rect, raster, contourLevels());
}


QwtRasterData::ContourLines PlotSpectrogram::contourLines(const QRectF & rect, const QSize & raster,
														  const QList<double> & levels) const
{
	QwtRasterData::ContourLines result;
	const unsigned int nx = m_nodeValues.cols();
	const unsigned int ny = m_nodeValues.rows();
	if (levels.isEmpty() || !(rect.width() > 0 && rect.height() > 0) || !raster.isValid() || nx < 2 || ny < 2)
		return result;

	std::vector<double> sorted;
	sorted.reserve(levels.size());
	for (double level : levels)
		if (!std::isnan(level))
			sorted.push_back(level);
	if (sorted.empty())
		return result;
	std::sort(sorted.begin(), sorted.end());

	const bool ignoreOnPlane = testConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel);
	const QwtInterval range = data()->interval(Qt::ZAxis);
	const bool ignoreOutOfRange = range.isValid() && testConrecFlag(QwtRasterData::IgnoreOutOfRange);

	// per level its points, and whether a cell's values reached it (such a level is listed,
	// with or without segments, as the raster contouring of the plot library does)
	std::vector<QPolygonF> points(sorted.size());
	std::vector<char> reached(sorted.size(), 0);

	Contour3DPoint corner[4];
	Contour3DPoint triangle[3];
	QPointF line[2];
	for (unsigned int c = 1; c < nx; ++c) {
		for (unsigned int r = 1; r < ny; ++r) {
			const std::vector<double> & lower = m_nodeValues[r - 1];
			const std::vector<double> & upper = m_nodeValues[r];
			corner[0] = Contour3DPoint(m_xGrid[c - 1], m_yGrid[r - 1], lower[c - 1]);
			corner[1] = Contour3DPoint(m_xGrid[c], m_yGrid[r - 1], lower[c]);
			corner[2] = Contour3DPoint(m_xGrid[c], m_yGrid[r], upper[c]);
			corner[3] = Contour3DPoint(m_xGrid[c - 1], m_yGrid[r], upper[c - 1]);
			double zMin = corner[0].z;
			double zMax = zMin;
			double zSum = zMin;
			for (int k = 1; k < 4; ++k) {
				zSum += corner[k].z;
				zMin = std::min(zMin, corner[k].z);
				zMax = std::max(zMax, corner[k].z);
			}
			if (std::isnan(zSum))
				continue;
			if (ignoreOutOfRange && (!range.contains(zMin) || !range.contains(zMax)))
				continue;
			if (zMax < sorted.front() || zMin > sorted.back())
				continue;
			triangle[1] = Contour3DPoint(0.5 * (corner[0].x + corner[1].x), 0.5 * (corner[0].y + corner[3].y), 0.25 * zSum);
			const std::size_t first = static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), zMin) - sorted.begin());
			const std::size_t last = static_cast<std::size_t>(std::upper_bound(sorted.begin(), sorted.end(), zMax) - sorted.begin());
			for (std::size_t l = first; l < last; ++l) {
				reached[l] = 1;
				const ContourPlane plane(sorted[l]);
				for (int k = 0; k < 4; ++k) {
					triangle[0] = corner[k];
					triangle[2] = corner[(k + 1) % 4];
					if (plane.intersect(triangle, line, ignoreOnPlane)) {
						points[l] << line[0];
						points[l] << line[1];
					}
				}
			}
		}
	}
	for (std::size_t l = 0; l < sorted.size(); ++l)
		if (reached[l])
			result.insert(sorted[l], points[l]);
	return result;
}


void PlotSpectrogram::drawContourLines(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
									   const QwtRasterData::ContourLines & lines) const
{
	QwtPlotSpectrogram::drawContourLines(painter, xMap, yMap, lines);
	// with the image shown they are part of it
	if (!testDisplayMode(QwtPlotSpectrogram::ImageMode))
		drawBoundaryLines(painter, QRectF(painter->window()), xMap, yMap);
	if (m_labelPlacement != 0)
		drawContourLabels(painter, xMap, yMap, lines);
}


void PlotSpectrogram::drawContourLabels(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
										const QwtRasterData::ContourLines & lines) const
{
	const QRectF labelRect = QRectF(painter->window()).adjusted(m_labelMargin, m_labelMargin, -m_labelMargin, -m_labelMargin);

	const QList<double> levels = contourLevels();
	const qsizetype step = std::max(1, m_labelStep);
	painter->save();
	painter->setFont(m_labelFont);
	painter->setBrush(m_labelBackground);
	const QFontMetrics metrics = painter->fontMetrics();
	for (qsizetype l = 0; l < levels.size(); l += step) {
		const double level = levels[l];
		QPen pen = defaultContourPen();
		if (pen.style() == Qt::NoPen)
			pen = contourPen(level);
		if (pen.style() == Qt::NoPen)
			continue;
		const QwtRasterData::ContourLines::const_iterator it = lines.constFind(level);
		if (it == lines.constEnd())
			continue;
		const QPolygonF & points = it.value();
		const qsizetype n = points.size();
		if (n < 2)
			continue;
		const QString text = QString::number(level, 'g', 6);
		const QRect textRect = metrics.boundingRect(text);

		// spread along the line: every other step of an even number of points
		if ((m_labelPlacement & LabelsSpread) && m_labelsPerContourLevel > 0) {
			qsizetype s = (n / 2) / m_labelsPerContourLevel;
			s -= s % 2;
			if (s >= 2 && s < n - 1) {
				for (qsizetype i = s; i < n - 1; i += 2 * s)
					drawLabel(painter, xMap, yMap, points[i], points[i + 1], pen, text, textRect);
			}
		}

		// the extreme segments among those starting inside the label rectangle
		const unsigned int extremes = m_labelPlacement & (LabelAtMinX | LabelAtMaxX | LabelAtMinY | LabelAtMaxY);
		if (extremes == 0)
			continue;
		qsizetype minX = -1, maxX = -1, minY = -1, maxY = -1;
		for (qsizetype i = 0; i + 1 < n; i += 2) {
			const QPointF & p = points[i];
			if (!labelRect.contains(QPointF(xMap.transform(p.x()), yMap.transform(p.y()))))
				continue;
			if (minX < 0 || p.x() < points[minX].x())
				minX = i;
			if (maxX < 0 || p.x() > points[maxX].x())
				maxX = i;
			if (minY < 0 || p.y() < points[minY].y())
				minY = i;
			if (maxY < 0 || p.y() > points[maxY].y())
				maxY = i;
		}
		const struct { unsigned int bit; qsizetype index; } chosen[4] = {
			{ LabelAtMinX, minX }, { LabelAtMaxX, maxX }, { LabelAtMinY, minY }, { LabelAtMaxY, maxY }
		};
		for (const auto & c : chosen)
			if ((extremes & c.bit) && c.index >= 0)
				drawLabel(painter, xMap, yMap, points[c.index], points[c.index + 1], pen, text, textRect);
	}
	painter->restore();
}


void PlotSpectrogram::drawLabel(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								const QPointF & p1, const QPointF & p2, const QPen & pen,
								const QString & text, const QRect & textRect) const
{
	const double x1 = xMap.transform(p1.x());
	const double y1 = yMap.transform(p1.y());
	if (!std::isfinite(x1) || !std::isfinite(y1))
		return;
	// along the segment as drawn (pixel y runs downwards, axes may be inverted)
	const double dx = xMap.transform(p2.x()) - x1;
	const double dy = yMap.transform(p2.y()) - y1;
	double angle = std::atan2(dy, dx) * 180 / M_PI;
	// text running right to left would stand on its head
	if (dx < 0)
		angle -= 180;
	const double px = wholePixel(x1);
	const double py = wholePixel(y1);
	painter->save();
	painter->translate(px, py);
	painter->rotate(angle);
	painter->translate(-(textRect.width() / 2), 0.1 * textRect.top());
	const bool invisible = m_labelBackground.style() == Qt::NoBrush
						   || (m_labelBackground.style() == Qt::SolidPattern && m_labelBackground.color().alpha() == 0);
	if (!invisible)
		painter->fillRect(textRect, m_labelBackground);
	painter->setPen(pen);
	painter->drawText(0, 0, text);
	painter->restore();
}


double PlotSpectrogram::triangleInterpolate(const RESFILE::GeoFile::Element & a, const RESFILE::GeoFile::Element & b,
											const RESFILE::GeoFile::Element & c, double va, double vb, double vc,
											double x, double y)
{
	// twice the signed area of the triangle
	const double d = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
	if (d == 0)
		return NaN;
	// barycentric weights of b and c
	const double wb = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / d;
	const double wc = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / d;
	return va + wb * (vb - va) + wc * (vc - va);
}


bool operator<=(const QPoint & p1, const QPoint & p2) {
	return p1.x() <= p2.x() && p1.y() <= p2.y();
}

} // namespace CHL
