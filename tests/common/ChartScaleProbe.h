#ifndef ChartScaleProbeH
#define ChartScaleProbeH

#include <cmath>

#include <QRectF>

#include <qwt_plot_item.h>
#include <qwt_scale_map.h>

namespace test {

/*! A plot item that draws nothing and records the scale maps and the canvas rectangle of its
	last drawing: what a chart, or a picture of it, shows of the data.
*/
class ChartScaleProbe : public QwtPlotItem {
public:
	void draw(QPainter *, const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & canvasRect) const override {
		m_x = xMap;
		m_y = yMap;
		m_canvas = canvasRect;
		++m_draws;
	}

	/*! The x and y ranges drawn (left to right, bottom to top). */
	QRectF shown() const {
		return QRectF(QPointF(std::min(m_x.s1(), m_x.s2()), std::min(m_y.s1(), m_y.s2())),
					  QPointF(std::max(m_x.s1(), m_x.s2()), std::max(m_y.s1(), m_y.s2())));
	}
	/*! Lengths per pixel along x divided by those along y (1 in true proportions). */
	double proportion() const {
		return (std::fabs(m_x.sDist()) / std::fabs(m_x.pDist())) / (std::fabs(m_y.sDist()) / std::fabs(m_y.pDist()));
	}
	/*! True when the ranges drawn hold 'range' (up to a millionth of its size). */
	bool shows(const QRectF & range) const {
		const QRectF s = shown();
		const double dx = 1e-6 * range.width();
		const double dy = 1e-6 * range.height();
		return s.left() <= range.left() + dx && s.right() >= range.right() - dx && s.top() <= range.top() + dy
			&& s.bottom() >= range.bottom() - dy;
	}

	mutable QwtScaleMap	m_x;
	mutable QwtScaleMap	m_y;
	mutable QRectF		m_canvas;
	mutable int			m_draws = 0;
};

} // namespace test

#endif // ChartScaleProbeH
