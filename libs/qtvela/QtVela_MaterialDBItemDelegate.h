#ifndef QtVela_MaterialDBItemDelegateH
#define QtVela_MaterialDBItemDelegateH

#include <QColor>
#include <QItemDelegate>

#include "QtVela_Export.h"

namespace QtVela {

/*! Paints the rows of a material table (QtVela::MaterialTableModel behind its proxy): the
	capability picture scaled to the cell height in its column; with alternating colours on,
	ordinary materials on the bright and dark row colours with the row text colour of
	QtVela::Style, user materials on the user colour; then the standard item painting.
	GUI thread only.
*/
class QTVELA_EXPORT MaterialDBItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! Alternating colours on, user colour white, row colours of QtVela::Style. */
	explicit MaterialDBItemDelegate(QObject * parent = nullptr);
	~MaterialDBItemDelegate() override;

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! Reads the bright and dark row colours from QtVela::Style again. */
	void setDefaultColors();
	/*! Background of the rows without (bright) and with (dark) the view's alternate flag. */
	void setUserDefinedColors(const QColor & bright, const QColor & dark);
	/*! Switches the own background painting on or off. */
	void setAlternatingColors(bool on);
	/*! Background of the rows of user materials. */
	void setUserColor(const QColor & color);

	bool alternatingColors() const { return m_alternatingColors; }
	const QColor & userColor() const { return m_userColor; }
	const QColor & brightColor() const { return m_brightColor; }
	const QColor & darkColor() const { return m_darkColor; }

protected:
	/*! The text in the row text colour while paint() asks for it (the model's foreground colour
		would hide it otherwise).
	*/
	void drawDisplay(QPainter * painter, const QStyleOptionViewItem & option, const QRect & rect,
					 const QString & text) const override;

private:
	bool	m_alternatingColors = true;
	QColor	m_userColor = Qt::white;
	QColor	m_brightColor;
	QColor	m_darkColor;
	/*! Set by paint() for the text of the cell it paints; invalid otherwise. */
	mutable QColor	m_textColor;
};

} // namespace QtVela

#endif // QtVela_MaterialDBItemDelegateH
