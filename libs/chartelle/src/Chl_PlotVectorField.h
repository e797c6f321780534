#ifndef Chl_PlotVectorFieldH
#define Chl_PlotVectorFieldH

#include <QColor>
#include <QPen>
#include <QString>

#include <qwt_plot_vectorfield.h>

#include <RESFILE_ConstructionLines2D.h>

namespace CHL {

/*! The arrows of a vector-field chart over the outlines of the construction.

	Arrow lengths are kept between a minimum (for arrows that are not 0) and a maximum in
	pixels; the base's own limits stay at their defaults. The construction lines are drawn
	under the arrows, at whole pixels and without antialiasing, even when the item is
	antialiased (which it is from the start).
*/
class PlotVectorField : public QwtPlotVectorField {
public:
	explicit PlotVectorField(const QString & title = QString());
	~PlotVectorField() override;

	/*! Thin arrows (QwtVectorFieldThinArrow, head width 6) or filled ones
		(QwtVectorFieldArrow, head width 6, tail width 1); the length limits in pixels and the
		base's magnitude scale factor.
	*/
	void setArrowAttributes(bool thinArrow, double maxLength, double minLength, double magnitudeScaleFactor);
	double maxArrowLength() const { return m_maxArrowLength; }
	double minArrowLength() const { return m_minArrowLength; }

	/*! Outline and fill of the arrows. */
	void setArrowColor(const QColor & color);
	/*! The fill colour of the arrows. */
	QColor arrowColor() const;

	/*! Shows one averaged arrow per raster cell (QwtPlotVectorField::FilterVectors). */
	void setRasterEnabled(bool enabled);
	bool rasterEnabled() const;

	/*! Copies the lines; they are drawn at the next replot. */
	void setConstructionLines(const RESFILE::ConstructionLines2D & lines);
	const RESFILE::ConstructionLines2D & constructionLines() const { return m_constructionLines; }
	/*! Pen of the material lines; boundary lines are drawn at twice its width. Qt::NoPen hides
		all construction lines.
	*/
	void setConstructionLinePen(const QPen & pen) { m_constructionLinePen = pen; }
	const QPen & constructionLinePen() const { return m_constructionLinePen; }

	/*! Draws the construction lines into 'canvasRect': material lines, then boundary lines,
		each horizontal ones first. A horizontal line whose pixel y lies above top + 1 or below
		bottom + 1 is left out; a vertical one whose pixel x lies more than the pen width left
		of the left or right of the right edge. The others are clipped to the rectangle.
	*/
	void drawBoundaryLines(QPainter * painter, const QRectF & canvasRect,
						   const QwtScaleMap & xMap, const QwtScaleMap & yMap) const;

	/*! The base's length kept within the limits; 0 stays 0. */
	double arrowLength(double magnitude) const override;

protected:
	/*! The construction lines without antialiasing, then the arrows on top. */
	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					const QRectF & canvasRect, int from, int to) const override;

private:
	RESFILE::ConstructionLines2D	m_constructionLines;
	QPen							m_constructionLinePen;
	double							m_maxArrowLength = 50.0;
	double							m_minArrowLength = 0.0;
};

} // namespace CHL

#endif // Chl_PlotVectorFieldH
