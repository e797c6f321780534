/*
 * Offers the pen styles as sample lines, with the entry index doubling as the style value. The
 * closed box and the pop-up's delegate share paintSampleLine(), and the base class's index signal
 * is passed on as a style signal.
 */
#include "Chl_PenStyleComboBox.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionComboBox>

#include "Chl_ComboBoxFrame.h"

namespace CHL {

PenStyleComboBox::PenStyleComboBox(QWidget * parent) :
	QComboBox(parent)
{
	clear();
	setEditable(false);
	// The values run from 0 to 6 without a gap, which makes index and style interchangeable; an
	// entry inserted or sorted elsewhere would break that.
	for (int style = Qt::NoPen; style <= Qt::CustomDashLine; ++style)
		addItem(QString(), style);
	setItemDelegate(new PenStyleDelegate(this));
	connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &PenStyleComboBox::translateCurrentIndex);
}


void PenStyleComboBox::paintSampleLine(QPainter * painter, const QRect & rect, Qt::PenStyle style) {
	painter->setPen(QPen(QBrush(Qt::black), 2, style));
	// A rectangle from top 0 to bottom 19 is 20 pixels high and gives 10.
	const int mid = rect.top() + (rect.bottom() - rect.top() + 1) / 2;
	painter->drawLine(rect.left() + 2, mid, rect.right() - 2, mid);
}


void PenStyleComboBox::translateCurrentIndex(int index) {
	Q_EMIT currentIndexChanged(static_cast<Qt::PenStyle>(index));
}


void PenStyleComboBox::paintEvent(QPaintEvent *) {
	QPainter painter(this);
	QStyleOptionComboBox option;
	initStyleOption(&option);
	const QRect field = paintComboBoxFrame(painter, this, option);
	if (currentIndex() >= 0)
		paintSampleLine(&painter, field, currentStyle());
}


// *** PenStyleDelegate ***

PenStyleDelegate::PenStyleDelegate(QObject * parent) :
	QItemDelegate(parent)
{
}


void PenStyleDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	// The base class paints background and selection first; the sample line goes on top.
	QItemDelegate::paint(painter, option, index);
	painter->save();
	PenStyleComboBox::paintSampleLine(painter, option.rect, static_cast<Qt::PenStyle>(index.row()));
	painter->restore();
}

} // namespace CHL
