/*
 * Looks up an item's value at a position by linear interpolation in its samples and turns it into
 * the icon and text of a tracker row. trackerValueAt() is the base of the other operations: they
 * take NaN from it as no value and answer with an empty list or text. As it is virtual, an
 * override of the lookup also changes the rows and info texts.
 */
#include "Chl_TrackerItem.h"

#include <cmath>
#include <limits>

#include <qwt_graphic.h>
#include <qwt_plot_item.h>

namespace CHL {

TrackerItem::~TrackerItem() = default;


double TrackerItem::trackerValueAt(Qt::Orientation orientation, double value) const {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const QwtSeriesData<QPointF> * samples = trackerSamples();
	if (samples == nullptr || samples->size() < 2 || std::isnan(value))
		return nan;
	const bool horizontal = orientation == Qt::Horizontal;
	// a: the coordinate 'value' belongs to, b: the one asked for
	QPointF p = samples->sample(0);
	double a0 = horizontal ? p.x() : p.y();
	double b0 = horizontal ? p.y() : p.x();
	const size_t n = samples->size();
	for (size_t i = 1; i < n; ++i) {
		p = samples->sample(i);
		const double a1 = horizontal ? p.x() : p.y();
		const double b1 = horizontal ? p.y() : p.x();
		// NaN coordinates enclose nothing
		if (std::min(a0, a1) <= value && value <= std::max(a0, a1)) {
			// The exact hits come first, so a pair with equal a coordinates never reaches the
			// division: (2, 5) and (2, 9) give 5 for the value 2.
			if (value == a0)
				return b0;
			if (value == a1)
				return b1;
			// Between (1, 10) and (3, 20) the value 2 gives 10 + 1 / 2 * 10 = 15.
			return b0 + (value - a0) / (a1 - a0) * (b1 - b0);
		}
		a0 = a1;
		b0 = b1;
	}
	return nan;
}


QList<QVariant> TrackerItem::trackerData(const QPointF & pos) const {
	QList<QVariant> row;
	const double v = trackerValueAt(Qt::Horizontal, pos.x());
	if (std::isnan(v))
		return row;
	if (const QwtPlotItem * item = dynamic_cast<const QwtPlotItem *>(this)) {
		const QwtGraphic icon = item->legendIcon(0, item->legendIconSize());
		if (!icon.isNull())
			row.append(QVariant::fromValue(icon));
	}
	QwtText text = trackerValueText(0, v);
	text.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
	row.append(QVariant::fromValue(text));
	return row;
}


QwtText TrackerItem::trackerInfoAt(int /*index*/, const QPointF & pos) const {
	const double v = trackerValueAt(Qt::Horizontal, pos.x());
	if (std::isnan(v))
		return QwtText();
	return QwtText(QString("%L1").arg(v, 0, 'g', 6));
}


QwtText TrackerItem::trackerValueText(int /*index*/, double value) const {
	return QwtText(QString("%L1").arg(value));
}

} // namespace CHL
