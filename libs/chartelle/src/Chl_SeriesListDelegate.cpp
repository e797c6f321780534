/*
 * Draws each list row in two passes: the base delegate paints the item, then a static routine
 * reads pen, title and marker attributes of one series from the chart model and paints them on
 * top. The row number is passed on as the series index, so list rows and series must stay in the
 * same order. The static routine takes the model as an argument and uses no delegate state, so it
 * can also paint an entry outside a view.
 */
#include "Chl_SeriesListDelegate.h"

#include <algorithm>

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <qwt_symbol.h>

#include "Chl_AbstractLineSeriesModel.h"
#include "Chl_SeriesListModel.h"

namespace CHL {

SeriesListDelegate::SeriesListDelegate(SeriesListModel * model, QObject * parent) :
	QItemDelegate(parent),
	m_model(model)
{
	Q_ASSERT(model != nullptr);
}


void SeriesListDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	QItemDelegate::paint(painter, option, index);
	if (m_model->chartModel() != nullptr)
		paintLineSymbolText(painter, option.rect, m_model->chartModel(), index.row());
}


void SeriesListDelegate::paintLineSymbolText(QPainter * painter, const QRect & rect, const AbstractChartModel * model,
											 int seriesIndex)
{
	using LSM = AbstractLineSeriesModel;
	if (model == nullptr || seriesIndex < 0 || seriesIndex >= model->seriesCount())
		return;

	const QPen pen = model->seriesData(seriesIndex, LSM::SeriesPen).value<QPen>();
	painter->setPen(pen);
	// QRect's bottom() and right() are the last pixels inside, hence the + 1.
	const int height = rect.bottom() - rect.top() + 1;
	const int width = rect.right() - rect.left() + 1;
	const int mid = rect.top() + height / 2;
	const int lineEnd = rect.left() + std::max(width / 5, 5);
	// With x from 0 to 99 the width is 100 and lineEnd 20, which leaves room for a title. With x
	// from 0 to 4 the minimum of 5 puts lineEnd at 5, past the right edge, and the line alone runs
	// from 2 to 3.
	if (lineEnd >= rect.right()) {
		painter->drawLine(rect.left() + 2, mid, rect.right() - 1, mid);
		return;
	}

	QString title = model->seriesData(seriesIndex, LSM::SeriesTitleText).toString();
	const QRect textRect(QPoint(lineEnd + 4, rect.top()), QPoint(rect.right() - 1, rect.bottom()));
	const int flags = Qt::AlignLeft | Qt::AlignVCenter;
	const QFontMetrics metrics = painter->fontMetrics();
	if (metrics.boundingRect(textRect, flags, title).width() > textRect.width())
		title = metrics.elidedText(title, Qt::ElideRight, textRect.width());

	painter->drawLine(rect.left() + 2, mid, lineEnd, mid);
	// The title is drawn in the application's text colour, so the line has to be drawn before the
	// series pen is replaced.
	painter->setPen(QPalette().color(QPalette::Text));
	painter->drawText(textRect, flags, title);

	const int style = model->seriesData(seriesIndex, LSM::SeriesMarkerStyle).toInt();
	// the built-in shapes only: the other styles need a path, pixmap or graphic the model has not
	if (style < QwtSymbol::Ellipse || style > QwtSymbol::Hexagon)
		return;
	const QColor markerColor = model->seriesData(seriesIndex, LSM::SeriesMarkerColor).value<QColor>();
	const bool filled = model->seriesData(seriesIndex, LSM::SeriesMarkerFilled).toBool();
	// at least 4 pixels, and no higher than the row allows (in this order: a row of 5 pixels
	// or less still gets a marker of 4)
	int size = model->seriesData(seriesIndex, LSM::SeriesMarkerSize).toInt();
	size = std::max(std::min(size, height - 2), 4);

	QwtSymbol symbol(static_cast<QwtSymbol::Style>(style));
	symbol.setSize(size);
	symbol.setPen(QPen(markerColor, 0, Qt::SolidLine));
	symbol.setBrush(filled ? QBrush(markerColor) : QBrush(Qt::NoBrush));
	const int side = symbol.boundingRect().width();
	// Centres the marker on the line, which runs from left + 2 to lineEnd. The further 2 pixels
	// leave a margin, as the symbol's bounding rectangle is larger than its size. With left 0,
	// lineEnd 20 and size 8 the square starts at 11 - 4 - 2 = 5.
	const QRect square((rect.left() + lineEnd + 2) / 2 - size / 2 - 2, mid - size / 2 - 2, side, side);
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	symbol.drawSymbol(painter, QRectF(square));
	painter->restore();
}

} // namespace CHL
