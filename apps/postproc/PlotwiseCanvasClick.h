#ifndef PlotwiseCanvasClickH
#define PlotwiseCanvasClickH

#include <QObject>
#include <QPoint>

class QwtPlotMarker;

namespace CHL {
class Chart;
}

/*! The clicks on the canvas of a chart: a press and release of the left button without a
	modifier and without dragging (a drag zooms) is a click at the plot point where the button
	went down, on the bottom x and the left y axis.

	Watches the canvas as an event filter and lets every event through, so that zoom, tracker
	and panner work as before. A child of the chart.
*/
class PlotwiseCanvasClick : public QObject {
	Q_OBJECT
public:
	/*! The most pixels the mouse may move between press and release of a click. */
	static const int MAX_MOVE = 3;

	explicit PlotwiseCanvasClick(CHL::Chart * chart);

	/*! The cross that marks the cell chosen with a click, attached to 'chart' (which deletes
		it) above everything else, hidden.
	*/
	static QwtPlotMarker * attachMark(CHL::Chart * chart);

Q_SIGNALS:
	/*! A click at the plot point (x, y). */
	void clicked(double x, double y);

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	CHL::Chart *	m_chart;
	/*! Where the left button went down on the canvas; valid while m_pressed. */
	QPoint			m_pressedAt;
	bool			m_pressed = false;
};

#endif // PlotwiseCanvasClickH
