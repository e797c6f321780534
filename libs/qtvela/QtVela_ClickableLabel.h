#ifndef QtVela_ClickableLabelH
#define QtVela_ClickableLabelH

#include <QLabel>

#include "QtVela_Export.h"

namespace QtVela {

/*! A text label with an integer id (for the receiver of clicked(), through sender()) that shows
	its text bold while the mouse is over it or while it is the active entry, and emits clicked()
	when pressed with the left button. GUI thread only.
*/
class QTVELA_EXPORT ClickableLabel : public QLabel {
	Q_OBJECT
public:
	/*! Id -1, inactive. */
	explicit ClickableLabel(QWidget * parent = nullptr);
	/*! Id -1, inactive, with the text. */
	ClickableLabel(const QString & text, QWidget * parent = nullptr);
	/*! Inactive, with id and text. */
	ClickableLabel(int id, const QString & text, QWidget * parent = nullptr);

	/*! The id given to the constructor, else -1. */
	int id() const { return m_id; }
	/*! Whether the label is the active entry. */
	bool isActive() const { return m_active; }
	/*! Stores the flag and restyles the label (updateStyle()). */
	void setActive(bool active);
	/*! The current font bold (weight 700) when active, normal (400) otherwise. */
	void updateStyle();

signals:
	void clicked();

protected:
	/*! Left button: clicked(); then the label's own handling. */
	void mousePressEvent(QMouseEvent * event) override;
	/*! Bold while the mouse is over an inactive label. */
	void enterEvent(QEnterEvent * event) override;
	/*! Back to the weight of the active flag. */
	void leaveEvent(QEvent * event) override;

private:
	int		m_id;
	bool	m_active = false;
};

} // namespace QtVela

#endif // QtVela_ClickableLabelH
