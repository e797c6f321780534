#ifndef QtVela_TooltipPopupControllerH
#define QtVela_TooltipPopupControllerH

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "QtVela_Export.h"

class QTimer;

namespace QtVela {

class TooltipPopup;

/*! Owns one tool-tip bubble (TooltipPopup) and decides when and where it shows: a widget calls
	scheduleShow() when the mouse enters it and hide() when it leaves; the bubble opens after the
	delay, 20 pixels below the given position, kept inside the screen (above the widget when there
	is no room below). Nothing is made and nothing shows while the content is empty.

	States of the bubble: hidden, pending (timer running), visible. GUI thread only.
*/
class QTVELA_EXPORT TooltipPopupController : public QObject {
	Q_OBJECT
public:
	explicit TooltipPopupController(QObject * parent = nullptr);
	/*! Deletes the bubble. */
	~TooltipPopupController() override;

	/*! The text (rich text allowed). A visible bubble shows the new text at once. */
	void setContent(const QString & text);
	const QString & content() const { return m_content; }

	/*! Opens the bubble for 'target' at the global 'position' after 'delay' milliseconds; a
		visible bubble only takes the current content. Does nothing while the content is empty.
	*/
	void scheduleShow(QWidget * target, const QPoint & position, int delay);
	/*! Shows the bubble at once (the timer calls it); nothing without bubble or content. */
	void showNow();
	/*! Stops the timer and hides the bubble. */
	void hide();

	/*! The bubble; null until the first scheduleShow() with content. */
	TooltipPopup * popup() const { return m_popup; }
	/*! Whether a show is scheduled (timer running). */
	bool isPending() const;

private:
	QString					m_content;
	/*! Global position of the last scheduleShow(). */
	QPoint					m_position;
	/*! Widget of the last scheduleShow(); null once it is destroyed. */
	QPointer<QWidget>		m_target;
	/*! Owned; made with the timer on the first scheduleShow() with content. */
	TooltipPopup *			m_popup = nullptr;
	/*! Single shot, child of the controller. */
	QTimer *				m_timer = nullptr;
};

} // namespace QtVela

#endif // QtVela_TooltipPopupControllerH
