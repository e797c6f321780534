#ifndef V2D_GraphicsView2DH
#define V2D_GraphicsView2DH

#include <QGraphicsView>
#include <QPoint>

class QRubberBand;

namespace V2D {

/*! The view of the on-screen sketch: y axis upwards (rows grow upwards), zoom by wheel and by
	the tool bar, pan with the right mouse button, zoom into a rectangle dragged with the left
	button while rectangle zoom is on, and the whole scene fitted when shown and after a right
	click without dragging. Selection stays with the scene: every press, move and release goes to
	the base view first, except those of a rectangle zoom.
*/
class GraphicsView2D : public QGraphicsView {
	Q_OBJECT
public:
	/*! Transform scaled by (1, -1), mouse tracking, antialiasing and smooth pixmaps. */
	explicit GraphicsView2D(QWidget * parent = nullptr);

	/*! Whether rectangle zoom is switched on. */
	bool rectZoomEnabled() const { return m_rectZoomEnabled; }

public slots:
	/*! Scales by 1.2. */
	void zoomIn();
	/*! Scales by 1 / 1.2. */
	void zoomOut();
	/*! Scales x and y by the factor; no limits. */
	void scaleView(double scaleFactor);
	/*! Fits the scene rectangle into the viewport (aspect kept) when the scene is a sketch scene. */
	void fitToMaximalSize();
	/*! Switching off during a drag ends the drag and hides the band. */
	void setRectZoomEnabled(bool enabled);

protected:
	void mousePressEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	void wheelEvent(QWheelEvent * event) override;
	void showEvent(QShowEvent * event) override;

private:
	/*! Viewport point of the previous pan step. */
	QPoint			m_lastPanPos;
	/*! A right-button pan is in progress. */
	bool			m_panning = false;
	/*! The pointer moved more than 3 pixels (|dx| + |dy|) from the press point during this pan. */
	bool			m_panMoved = false;
	/*! Viewport point of the right-button press. */
	QPoint			m_pressPos;
	bool			m_rectZoomEnabled = false;
	/*! A rectangle-zoom drag is in progress. */
	bool			m_rectZoomActive = false;
	QPoint			m_rubberBandOrigin;
	/*! Owned by the viewport. */
	QRubberBand *	m_rubberBand = nullptr;
};

} // namespace V2D

#endif // V2D_GraphicsView2DH
