#ifndef QtVela_ChartSceneH
#define QtVela_ChartSceneH

#include <QGraphicsScene>
#include <QRect>
#include <QRectF>

#include "QtVela_Export.h"

class QPaintDevice;

namespace QtVela {

/*! A graphics scene that draws into a frame for the screen or a printer: the resolution factor
	widens pens on high-resolution devices, the paint device is the one on which texts are
	measured. A base for scenes of simple charts. GUI thread only.
*/
class QTVELA_EXPORT ChartScene : public QGraphicsScene {
	Q_OBJECT
public:
	/*! Resolution factor 1, empty frame; 'device' is where texts are measured. */
	ChartScene(bool onScreen, QPaintDevice * device, QObject * parent = nullptr);

	/*! 'width' at a resolution factor of at most 1, else the larger of 'width' and factor x
		'minimum': a line of 'minimum' screen pixels stays visible on a printer.
	*/
	double penWidth(double width, double minimum) const;

	/*! Stores the resolution factor and the device (which must not be null) and, when it differs,
		the frame (x, y, width, height).
	*/
	void setup(QRect frame, QPaintDevice * device, double resolution);

	QRectF frame() const { return m_frame; }
	double resolution() const { return m_resolution; }
	QPaintDevice * device() const { return m_device; }
	bool isOnScreen() const { return m_onScreen; }

protected:
	/*! Margins of the drawing area as fractions of the frame: left, top, right, bottom. */
	double			m_leftMargin;
	double			m_topMargin;
	double			m_rightMargin;
	double			m_bottomMargin;
	/*! Scale of fonts and ticks relative to the screen. */
	double			m_scale;
	/*! The area of the scene. */
	QRectF			m_frame;
	/*! The area inside the margins; empty until a chart computes it. */
	QRectF			m_plotArea;
	bool			m_onScreen;
	double			m_resolution;
	QPaintDevice *	m_device;
};

} // namespace QtVela

#endif // QtVela_ChartSceneH
