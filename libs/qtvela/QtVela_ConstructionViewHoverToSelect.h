#ifndef QtVela_ConstructionViewHoverToSelectH
#define QtVela_ConstructionViewHoverToSelectH

#include <QColor>
#include <QPixmap>

#include "QtVela_ConstructionView.h"
#include "QtVela_Export.h"

class QGraphicsPixmapItem;
class QGraphicsRectItem;

namespace QtVela {

/*! A construction view for use as a clickable preview: while the mouse is over it, a gradient in
	the hover colour and an edit symbol cover the drawing; a click is announced with
	sceneClicked(). An empty view shows the edit symbol alone (updateEditIcon()). GUI thread only.
*/
class QTVELA_EXPORT ConstructionViewHoverToSelect : public ConstructionView {
	Q_OBJECT
public:
	explicit ConstructionViewHoverToSelect(QWidget * parent = nullptr);

	/*! Replaces the edit symbol and the hover colour. */
	void setHoverProperties(const QPixmap & pixmap, QColor color);
	/*! Without layers: shows the edit symbol in the middle of the widget. */
	void updateEditIcon();

	/*! The overlay currently shown (null when none; only valid until the scene is drawn again). */
	QGraphicsRectItem * overlayItem() const { return m_overlayItem; }
	QGraphicsPixmapItem * pixmapItem() const { return m_pixmapItem; }

signals:
	void sceneClicked();

protected:
	void mouseReleaseEvent(QMouseEvent * event) override;
	void enterEvent(QEnterEvent * event) override;
	void leaveEvent(QEvent * event) override;

private:
	/*! Removes the overlay and the edit symbol from the scene. */
	void removeHoverItems();
	/*! Adds the edit symbol centred on 'rect'. */
	void addEditPixmap(const QRectF & rect);

	QPixmap					m_editPixmap;
	QColor					m_hoverColor;
	QGraphicsPixmapItem *	m_pixmapItem;
	QGraphicsRectItem *		m_overlayItem;
};

} // namespace QtVela

#endif // QtVela_ConstructionViewHoverToSelectH
