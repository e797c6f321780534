#ifndef PlotwiseZoomButtonH
#define PlotwiseZoomButtonH

#include <QToolButton>

namespace CHL {
class Chart;
}

/*! The button beside a chart that shows the whole chart again. It is enabled while the chart
	is zoomed, and its tool tip says how to zoom (a rectangle dragged with the left button, the
	mouse wheel; a right click goes one step back). It switches the chart's wheel zoom on.
*/
class PlotwiseZoomButton : public QToolButton {
	Q_OBJECT
public:
	/*! The button of 'chart' (not owned; it outlives the button or is deleted with it). */
	PlotwiseZoomButton(CHL::Chart * chart, QWidget * parent);

private Q_SLOTS:
	void onZoomChanged();

private:
	CHL::Chart *	m_chart;
};

#endif // PlotwiseZoomButtonH
