#ifndef Chl_ChartFrameH
#define Chl_ChartFrameH

#include <QObject>
#include <QPointF>

class QPaintDevice;
class QPainter;

namespace CHL {

class AbstractChartModel;
class Chart;

/*! Owns a chart that is never shown and draws it onto any painter, at a given position and
	width, with the height that keeps the proportions of the chart widget's current size.
	A building block for placing charts into printed or exported documents.
*/
class ChartFrame : public QObject {
	Q_OBJECT
public:
	explicit ChartFrame(QObject * parent = nullptr);
	~ChartFrame() override;

	/*! Binds the model (not owned) to the owned chart. */
	void setChartModel(AbstractChartModel * model);
	/*! The owned chart; resize it to change the proportions of the drawn frame. */
	Chart * chart() const { return m_chart; }

	/*! The height in device units that the chart needs at 'width' (0 or less: the device's
		whole width). 0 without a device and for a chart widget without width.
	*/
	double frameHeight(QPaintDevice * device, double width) const;
	/*! Draws the chart with its top left corner at 'topLeft', 'width' wide (0 or less: the
		device's whole width) and as high as frameHeight() says. Nothing without a device.
	*/
	void drawFrame(QPainter * painter, const QPointF & topLeft, double width);

private:
	Chart *	m_chart;
};

} // namespace CHL

#endif // Chl_ChartFrameH
