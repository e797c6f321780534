#ifndef PlotwiseZoomButtonH
#define PlotwiseZoomButtonH

#include <map>

#include <QRectF>
#include <QString>
#include <QToolButton>

namespace CHL {
class Chart;
}

/*! The button beside a chart that shows the whole chart again, and the zoom of each thing the
	chart has shown.

	The button is enabled while the chart is zoomed, and its tool tip says how to zoom (a
	rectangle dragged with the left button, the mouse wheel; a right click goes one step back).
	It switches the chart's wheel zoom on.

	A view shows one thing after another in its chart (a file, a slice of a field, the curves
	of some files), each under a key of its own: before the chart's model changes, keepZoom()
	notes how the thing shown was zoomed; once the new one is drawn, restoreZoom() shows it as the user
	left it: zoomed as before, or whole when the user did not zoom it (or never saw it).
*/
class PlotwiseZoomButton : public QToolButton {
	Q_OBJECT
public:
	/*! The button of 'chart' (not owned; it outlives the button or is deleted with it). */
	PlotwiseZoomButton(CHL::Chart * chart, QWidget * parent);

	/*! Notes the zoom of the thing shown (none when it is shown whole). */
	void keepZoom();
	/*! The chart shows the thing of 'key' now (an empty key for nothing): its zoom as noted,
		else the whole chart.
	*/
	void restoreZoom(const QString & key);

private Q_SLOTS:
	void onZoomChanged();

private:
	CHL::Chart *				m_chart;
	/*! The key of the thing shown. */
	QString						m_key;
	/*! The range each thing was zoomed to, by key. */
	std::map<QString, QRectF>	m_zooms;
};

#endif // PlotwiseZoomButtonH
