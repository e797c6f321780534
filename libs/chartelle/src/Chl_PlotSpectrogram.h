#ifndef Chl_PlotSpectrogramH
#define Chl_PlotSpectrogramH

#include <cstddef>

#include <QBrush>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPen>
#include <QPoint>
#include <QPointF>

#include <qwt_plot_spectrogram.h>

#include <KOR_matrix.h>

#include <RESFILE_ConstructionLines2D.h>
#include <RESFILE_GeoFile.h>

namespace CHL {

class ColorGrid3DData;

/*! The plot item of a colour grid: values on a rectilinear, not necessarily uniform grid
	(typically one value per element of a 2D construction), coloured through the colour map,
	with contour lines and their value labels, and the construction's material and boundary
	lines drawn on top.

	Unlike the stock spectrogram it never samples a regular raster: the image is painted cell by
	cell on the grid's own coordinates, and the contour lines are computed on the grid nodes.

	Grid shapes (a value columns, b value rows, stored row by row):
	- x as cell borders: a + 1 x coordinates; x as nodes: a x coordinates;
	- y always as cell borders: b + 1 y coordinates.

	Node values: from the cell values two tables are built when the data are set. The x node
	table holds, per value row, the values at the x coordinates (x as nodes: the values as they
	are; x as cell borders: interpolated between neighbouring cell centres, a border cell's outer
	node taking the cell's value). The node table holds the values at all grid nodes, interpolated
	the same way between value rows. Contours and the interpolated image are drawn from it.

	The data object is handed over with setData() of this class; the base's setData() must not
	be used, since the node tables would not follow it.
	\code
	CHL::PlotSpectrogram * s = new CHL::PlotSpectrogram("Moisture");
	CHL::ColorGrid3DData * d = new CHL::ColorGrid3DData(nx, x, ny, y, a, b, values);
	d->setInterval(Qt::ZAxis, QwtInterval(0, 100));
	s->setData(d, false);				// s owns d
	s->setContourLevels({20, 40, 60, 80});
	s->setDisplayMode(QwtPlotSpectrogram::ContourMode, true);
	\endcode
*/
class PlotSpectrogram : public QwtPlotSpectrogram {
public:
	/*! Where contour labels go (bits of labelPlacement()). */
	enum LabelPlacement {
		/*! labelsPerContourLevel() labels at evenly spaced segments of the level's line. */
		LabelsSpread		= 0x01,
		/*! One label at the segment whose first point has the smallest x. */
		LabelAtMinX			= 0x02,
		/*! ... the largest x. */
		LabelAtMaxX			= 0x04,
		/*! ... the smallest y. */
		LabelAtMinY			= 0x08,
		/*! ... the largest y. */
		LabelAtMaxY			= 0x10
	};

	/*! A point of the contour algorithm: position and value. */
	struct Contour3DPoint {
		Contour3DPoint() = default;
		Contour3DPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
		QPointF toPoint() const { return QPointF(x, y); }

		double x = 0;
		double y = 0;
		double z = 0;
	};

	/*! The plane of one contour level and its cut with a triangle of the contour algorithm. */
	class ContourPlane {
	public:
		explicit ContourPlane(double z) : m_z(z) {}

		/*! The segment where the plane cuts the triangle (vertex 0, vertex 1, vertex 2), with
			the case table of the CONREC algorithm. Returns false when there is none: the
			triangle lies on one side, touches the plane in one vertex only, or (with
			ignoreOnPlane) lies in the plane.
		*/
		bool intersect(const Contour3DPoint vertex[3], QPointF line[2], bool ignoreOnPlane) const;

		double z() const { return m_z; }

	private:
		/*! 0 below, 1 on, 2 above the plane. */
		int classify(double z) const;
		/*! The point between p1 and p2 where the linear value equals the plane's. */
		QPointF intersection(const Contour3DPoint & p1, const Contour3DPoint & p2) const;

		double m_z;
	};

	explicit PlotSpectrogram(const QString & title = QString());
	~PlotSpectrogram() override;

	/*! Hands the data object to the base (which owns it and deletes the previous one), copies
		grid sizes and array pointers, sets interpolation and rebuilds both node tables.
		A data object without values (no value columns or rows), a null object, or one whose
		grid sizes fit neither shape (reported as an error) leaves the tables empty: nothing is
		drawn and value() gives NaN.
	*/
	void setData(ColorGrid3DData * data, bool interpolate);

	/*! Bilinear interpolation between the grid nodes instead of the cell's own value. */
	void setInterpolation(bool interpolate);
	bool isInterpolated() const { return m_interpolate; }

	/*! The value at the position (x, y): the cell is found by the first grid coordinate not
		below the position (for descending grids: not above it), in each direction; positions
		outside the grid give the value of the nearest border cell. NaN without values.
	*/
	double value(double x, double y) const;
	/*! The value of a cell (index row * value columns + column) at the position (x, y), which
		should lie in the cell. NaN for an index outside the cells. Without interpolation the
		cell's own value, or, with x as nodes, the value of the nearer of the cell's two x
		nodes (the left one at the middle); with interpolation the bilinear interpolation of
		the cell's four nodes.
	*/
	double value(int cellIndex, double x, double y) const;

	/*! The rectangle between the first and last grid coordinates of each direction (for
		descending grids too); without values the base's invalid rectangle.
	*/
	QRectF boundingRect() const override;

	/*! The contour pen in the colour map's colour of 'level' within the data's z interval. */
	QPen contourPen(double level) const override;

	/*! The contour segments of the levels on the node grid (CONREC, four triangles per grid
		cell around its centre): per level a list of points, taken pairwise as segments. The
		base's conrec flags apply. Empty without levels or values, for a rectangle without area
		or a negative raster size; neither limits the cells (the grid is contoured whole).
	*/
	QwtRasterData::ContourLines contourLines(const QRectF & rect, const QSize & raster,
											 const QList<double> & levels) const;

	/*! Copies the lines; they are drawn at the next replot. */
	void setConstructionLines(const RESFILE::ConstructionLines2D & lines);
	const RESFILE::ConstructionLines2D & constructionLines() const { return m_constructionLines; }
	/*! Pen of the material lines; boundary lines are drawn at twice its width. Qt::NoPen hides
		all construction lines.
	*/
	void setConstructionLinePen(const QPen & pen);
	const QPen & constructionLinePen() const { return m_constructionLinePen; }

	/*! The template of the per-level pens of contourPen(). */
	void setContourPen(const QPen & pen) { m_contourPen = pen; }
	const QPen & contourPenTemplate() const { return m_contourPen; }

	void setLabelFont(const QFont & font) { m_labelFont = font; }
	const QFont & labelFont() const { return m_labelFont; }
	/*! The box drawn behind each contour label. */
	void setLabelBackground(const QBrush & brush) { m_labelBackground = brush; }
	const QBrush & labelBackground() const { return m_labelBackground; }
	/*! Number of labels per level of the spread placement. */
	void setLabelsPerContourLevel(int n) { m_labelsPerContourLevel = n; }
	int labelsPerContourLevel() const { return m_labelsPerContourLevel; }
	/*! Pixels along the window's edges kept free of the extreme labels. */
	void setLabelMargin(int margin) { m_labelMargin = margin; }
	int labelMargin() const { return m_labelMargin; }
	/*! Every step-th contour level gets labels, starting with the first; below 1 acts as 1. */
	void setLabelStep(int step) { m_labelStep = step; }
	int labelStep() const { return m_labelStep; }
	/*! Bits of LabelPlacement; 0 draws no labels. */
	void setLabelPlacement(unsigned int placement) { m_labelPlacement = placement; }
	unsigned int labelPlacement() const { return m_labelPlacement; }

	/*! Draws the construction lines into the pixel rectangle 'pixelRect' of the painter:
		material lines with the construction line pen, boundary lines at twice its width, at
		whole pixels and without antialiasing. A line whose fixed coordinate lies outside the
		rectangle is left out, a longer one is clipped to it; a line on the rectangle's right or
		bottom edge is drawn on the last pixel inside. Nothing with a Qt::NoPen pen.
	*/
	void drawBoundaryLines(QPainter * painter, const QRectF & pixelRect,
						   const QwtScaleMap & xMap, const QwtScaleMap & yMap) const;

	/*! The value at (x, y) of the plane through the centres of the elements a, b, c carrying
		the values va, vb, vc. NaN when the three centres lie on a line.
	*/
	static double triangleInterpolate(const RESFILE::GeoFile::Element & a, const RESFILE::GeoFile::Element & b,
									  const RESFILE::GeoFile::Element & c, double va, double vb, double vc,
									  double x, double y);

	/*! The x node table: value rows by x coordinates (empty without values). */
	const KOR::matrix<double> & xNodeValues() const { return m_xNodeValues; }
	/*! The node table: y coordinates by x coordinates (empty without values). */
	const KOR::matrix<double> & nodeValues() const { return m_nodeValues; }

protected:
	/*! The image of 'area' at 'imageSize' pixels, in the pixel coordinates of the maps (those
		the raster item composes images with: pixel i shows position i). Every cell with a value
		covers the pixels from its smaller to its larger border, each cut to a whole pixel, the
		larger one excluded; they take the colour map's colour of the cell's value at the
		pixel's position (a NaN there is opaque white); cells without value stay transparent.
		The construction lines are drawn into it. An empty image without values or for an
		empty area; a transparent one with an error message for an invalid z interval; no cells
		with an indexed colour map.
	*/
	QImage renderImage(const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & area,
					   const QSize & imageSize) const override;

	/*! contourLines() of the spectrogram's contour levels. */
	QwtRasterData::ContourLines renderContourLines(const QRectF & rect, const QSize & raster) const override;

	/*! The base's lines, the construction lines over the painter's window when the image is
		off (otherwise they are part of the image), then the labels.
	*/
	void drawContourLines(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						  const QwtRasterData::ContourLines & lines) const override;

private:
	/*! Empties the node tables and the grid description. */
	void clearGrid();
	/*! Fills both node tables from the cell values. */
	void buildNodeValues();
	/*! Value of cell (row, column) at (x, y); both indexes inside the cells. */
	double cellValue(std::size_t row, std::size_t col, double x, double y) const;
	/*! Paints the cells into an ARGB32 image through the image maps. */
	void paintCells(QImage & image, const QwtScaleMap & xMap, const QwtScaleMap & yMap) const;
	/*! The labels of all labelled levels. */
	void drawContourLabels(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						   const QwtRasterData::ContourLines & lines) const;
	/*! One label at the segment p1 - p2 (data coordinates). */
	void drawLabel(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
				   const QPointF & p1, const QPointF & p2, const QPen & pen,
				   const QString & text, const QRect & textRect) const;

	/*! Grid: x coordinates, y coordinates, value columns (a) and rows (b), a * b. */
	unsigned int	m_xGridSize = 0;
	unsigned int	m_yGridSize = 0;
	unsigned int	m_valueCountX = 0;
	unsigned int	m_valueCountY = 0;
	std::size_t		m_cellCount = 0;
	const double *	m_xGrid = nullptr;
	const double *	m_yGrid = nullptr;
	const double *	m_values = nullptr;

	/*! Per value row the values at the x coordinates. */
	KOR::matrix<double>		m_xNodeValues;
	/*! The values at the grid nodes (y coordinates by x coordinates). */
	KOR::matrix<double>		m_nodeValues;

	bool							m_interpolate = false;
	RESFILE::ConstructionLines2D	m_constructionLines;
	QPen							m_constructionLinePen;
	QPen							m_contourPen;
	QFont							m_labelFont;
	QBrush							m_labelBackground;
	int								m_labelsPerContourLevel = 2;
	int								m_labelMargin = 15;
	int								m_labelStep = 1;
	unsigned int					m_labelPlacement = LabelAtMaxY;
};

/*! True when both coordinates of p1 are at most those of p2 (a partial order: neither of two
	points may come first).
*/
bool operator<=(const QPoint & p1, const QPoint & p2);

} // namespace CHL

#endif // Chl_PlotSpectrogramH
