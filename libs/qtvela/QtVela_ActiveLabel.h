#ifndef QtVela_ActiveLabelH
#define QtVela_ActiveLabelH

#include <QColor>
#include <QLabel>

#include "QtVela_Export.h"

namespace QtVela {

/*! A text label that lights up (hover colour) while the mouse is over it and emits clicked(true)
	when clicked with the left button. The colours are the text colour (window text brush of all
	colour groups). GUI thread only.
*/
class QTVELA_EXPORT ActiveLabel : public QLabel {
	Q_OBJECT
public:
	/*! A label with the text, without parent; white on hover, light grey otherwise. */
	explicit ActiveLabel(const QString & text);
	/*! An empty label; white on hover, light grey otherwise. */
	explicit ActiveLabel(QWidget * parent = nullptr);

	/*! Stores the hover colour; it is used from the next time the mouse enters. */
	void setHoverColor(const QColor & color) { m_hoverColor = color; }
	QColor hoverColor() const { return m_hoverColor; }
	/*! Stores the normal colour and shows it at once. */
	void setNormalColor(const QColor & color);
	QColor normalColor() const { return m_normalColor; }
	/*! Shows the normal colour. */
	void reset();
	/*! White hover colour, light grey normal colour, shown at once. */
	void initColors();

signals:
	void clicked(bool);

public slots:
	/*! Emits clicked(true). */
	void click();

protected:
	/*! Left button: click(); other buttons are ignored. */
	void mousePressEvent(QMouseEvent * event) override;
	void enterEvent(QEnterEvent * event) override;
	void leaveEvent(QEvent * event) override;

private:
	/*! Sets the colour as text colour. */
	void applyColor(const QColor & color);

	QColor	m_hoverColor;
	QColor	m_normalColor;
};

} // namespace QtVela

#endif // QtVela_ActiveLabelH
