/*
 * Paints a cell in one of two ways, chosen by the parameter that the model reports for it. A
 * capability cell is drawn here completely, while other cells get an optional row colour first and
 * then the standard painting on top. paint() passes the text colour to drawDisplay(), which the
 * base class calls back, through m_textColor.
 */
#include "QtVela_MaterialDBItemDelegate.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "QtVela_MaterialBase.h"
#include "QtVela_MaterialTableModel.h"
#include "QtVela_Style.h"

namespace QtVela {

MaterialDBItemDelegate::MaterialDBItemDelegate(QObject * parent) :
	QItemDelegate(parent)
{
	setDefaultColors();
}


MaterialDBItemDelegate::~MaterialDBItemDelegate() = default;


void MaterialDBItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option,
								   const QModelIndex & index) const
{
	QStyleOptionViewItem opt(option);
	const int kind = index.data(MaterialTableModel::ParameterRole).toInt();
	m_textColor = QColor();
	if (kind == MaterialBase::MP_CAPABILITIES) {
		// The standard painting would draw the picture a second time, as decoration beside
		// the margin: here it gets the background (selection) and the focus frame only.
		opt = setOptions(index, option);
		drawBackground(painter, opt, index);
		const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
		if (!pixmap.isNull()) {
			// The whole picture is squeezed into the target: one 36 wide keeps its width in a cell
			// of 50 but shrinks to 30 in a cell of 30, and its height becomes the cell height.
			const QRect target(opt.rect.topLeft(), QSize(std::min(opt.rect.width(), pixmap.width()), opt.rect.height()));
			painter->drawPixmap(target, pixmap, pixmap.rect());
		}
		drawFocus(painter, opt, opt.rect);
		return;
	}
	if (m_alternatingColors) {
		if (index.data(MaterialTableModel::AlternatingRole).toBool()) {
			const bool alternate = opt.features.testFlag(QStyleOptionViewItem::Alternate);
			painter->fillRect(opt.rect, alternate ? m_darkColor : m_brightColor);
			m_textColor = QColor(Style::AlternativeBackgroundText);
			opt.palette.setColor(QPalette::All, QPalette::Text, m_textColor);
		}
		else {
			painter->fillRect(opt.rect, m_userColor);
		}
	}
	QItemDelegate::paint(painter, opt, index);
	// Ends the hand-over, so that the colour of this cell can't reach the text of a later one.
	m_textColor = QColor();
}


void MaterialDBItemDelegate::drawDisplay(QPainter * painter, const QStyleOptionViewItem & option, const QRect & rect,
										 const QString & text) const
{
	// An invalid colour means that paint() chose none, as for user materials or with alternating
	// colours off; the option's palette then stays as it is.
	if (!m_textColor.isValid()) {
		QItemDelegate::drawDisplay(painter, option, rect, text);
		return;
	}
	QStyleOptionViewItem opt(option);
	// Set again here because the base class puts the model's foreground colour into its own copy
	// of the option after paint() has handed it over. A selected cell uses the highlighted text
	// colour and is not affected.
	opt.palette.setColor(QPalette::All, QPalette::Text, m_textColor);
	QItemDelegate::drawDisplay(painter, opt, rect, text);
}


void MaterialDBItemDelegate::setDefaultColors() {
	m_brightColor = QColor(Style::AlternativeBackgroundBright);
	m_darkColor = QColor(Style::AlternativeBackgroundDark);
}


void MaterialDBItemDelegate::setUserDefinedColors(const QColor & bright, const QColor & dark) {
	m_brightColor = bright;
	m_darkColor = dark;
}


void MaterialDBItemDelegate::setAlternatingColors(bool on) {
	m_alternatingColors = on;
}


void MaterialDBItemDelegate::setUserColor(const QColor & color) {
	m_userColor = color;
}

} // namespace QtVela
