#ifndef QtVela_IconButtonH
#define QtVela_IconButtonH

#include <QKeySequence>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "QtVela_Export.h"

class QShortcut;

namespace QtVela {

/*! A 16 x 16 button drawn entirely from pixmaps: normal, hover and disabled look, each for the
	unchecked and the checked state; optionally checkable and with a keyboard shortcut that works
	while the focus is in the button's parent.

	A click is a left-button press and a release over the button; a button that is not checkable
	then emits clicked(), a checkable one toggles and emits clicked(bool) with the new state.
	While the left button is held over it the button shows the hover look of the state a release
	would give. GUI thread only.
*/
class QTVELA_EXPORT IconButton : public QWidget {
	Q_OBJECT
public:
	/*! A visible 16 x 16 button with strong focus. The shortcut belongs to the parent (to the
		button itself when there is no parent).
	*/
	explicit IconButton(QWidget * parent = nullptr);
	/*! Removes the shortcut from the parent, so that a button made anew takes the key sequence
		over without an ambiguous shortcut.
	*/
	~IconButton() override;

	/*! The unchecked pictures: normal, hover and disabled look; the button takes the size of
		the normal one.
	*/
	void setNormalIcons(const QPixmap & normal, const QPixmap & hover, const QPixmap & disabled);
	/*! The checked pictures: normal, hover and disabled look. */
	void setCheckedIcons(const QPixmap & checked, const QPixmap & checkedHover, const QPixmap & checkedDisabled);

	/*! Enables or disables the button and its shortcut. Hides QWidget::setEnabled(): call it
		through an IconButton pointer.
	*/
	void setEnabled(bool enabled);
	/*! Stores the state and repaints; emits nothing. */
	void setChecked(bool checked);
	bool isChecked() const { return m_checked; }
	/*! A button that stops being checkable is unchecked. */
	void setCheckable(bool checkable);
	bool isCheckable() const { return m_checkable; }
	/*! The key sequence of the shortcut. */
	void setShortCut(QKeySequence keySequence);

	/*! The pixmap that the button paints in its present state. */
	const QPixmap & currentPixmap() const;

signals:
	/*! A button that is not checkable was clicked. */
	void clicked();
	/*! A checkable button was clicked; the new state. */
	void clicked(bool checked);

public slots:
	/*! Clicks the button as the mouse does. */
	void shortcutClicked();

protected:
	void mousePressEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void enterEvent(QEnterEvent * event) override;
	void leaveEvent(QEvent * event) override;
	void paintEvent(QPaintEvent * event) override;

private:
	QPointer<QShortcut>	m_shortcut;
	bool		m_checked = false;
	bool		m_checkable = false;
	bool		m_hover = false;
	bool		m_pressed = false;

	QPixmap		m_normal;
	QPixmap		m_normalHover;
	QPixmap		m_normalDisabled;
	QPixmap		m_checkedPixmap;
	QPixmap		m_checkedHover;
	QPixmap		m_checkedDisabled;
};

} // namespace QtVela

#endif // QtVela_IconButtonH
