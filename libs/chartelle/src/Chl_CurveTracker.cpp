/*
 * Fills the box beside the mouse line of a chart with one row per chosen curve.
 * updateLayoutItems() converts the mouse position to axis values, collects the curves that have a
 * value there, limits their number and asks trackerDataAt() for the content of each row. Both
 * methods take the value from curveValue(), so the choice of a curve and the text of its row rest
 * on the same source, be it the client's function or the curve's samples. The setters end with
 * invalidateRows(), since visibility, format and precision change what the box shows.
 */
#include "Chl_CurveTracker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QColor>

#include <qwt_dyngrid_layout.h>
#include <qwt_graphic.h>
#include <qwt_interval.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include "Chl_Chart.h"
#include "Chl_PlotCurve.h"

namespace CHL {

// Leaves the curve pointer out of the comparison, so that std::stable_sort keeps curves of equal
// value in the order of the plot's item list.
bool lessThanByDistance(const CurveCandidate & a, const CurveCandidate & b) {
	return a.first < b.first;
}


CurveTracker::CurveTracker(QWidget * canvas, const ChartAxis * xAxis) :
	PlotTracker(canvas),
	m_pickerText(xAxis)
{
	const QColor navy = QColor::fromString("Navy");
	setRubberBand(QwtPicker::VLineRubberBand);
	setRubberBandPen(QPen(navy));
	setBorderPen(QPen(navy));
	setBorderRadius(10);
	// Alpha 180 of 255 lets the curves show through the box.
	setBackgroundBrush(QBrush(QColor(255, 255, 255, 180), Qt::SolidPattern));
	setMaxColumns(1);
	QFont titleFont("Monospace", 10);
	titleFont.setWeight(QFont::Bold);
	setTitleFont(titleFont);
	setTrackerFont(QFont("Monospace", 9));
}


CurveTracker::~CurveTracker() = default;


void CurveTracker::setVisible(bool visible) {
	m_visible = visible;
	setRubberBand(visible ? QwtPicker::VLineRubberBand : QwtPicker::NoRubberBand);
	invalidateRows();
}


void CurveTracker::setNumberFormat(char format) {
	m_numberFormat = format;
	invalidateRows();
}


void CurveTracker::setNumberPrecision(int precision) {
	m_numberPrecision = precision;
	invalidateRows();
}


bool CurveTracker::isBoxVisible() const {
	return m_visible;
}


QwtText CurveTracker::title() const {
	const QwtPlot * p = plot();
	if (p == nullptr)
		return QwtText();
	if (m_titleText) {
		// PlainText keeps characters such as '<' in the client's title from being read as rich
		// text.
		QwtText own(m_titleText(p->canvasMap(QwtAxis::XBottom).invTransform(trackerPosition().x())), QwtText::PlainText);
		if (!own.isEmpty()) {
			own.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
			return own;
		}
	}
	// The cross is passed in place of the tracker's current rubber band, so the title does not
	// depend on what setVisible() last chose.
	QwtText text = m_pickerText.composeTrackerText(p, QwtPicker::CrossRubberBand, trackerPosition());
	text.setRenderFlags(Qt::AlignRight | Qt::AlignVCenter);
	return text;
}


// The label is the last entry of a non-empty row, with or without an icon before it;
// updateLayoutItems() relies on this when it sets the nearest curve in bold.
QList<QVariant> CurveTracker::trackerDataAt(const QwtPlotItem * item, const QPointF & pos) const {
	QList<QVariant> row;
	const QwtPlotCurve * curve = dynamic_cast<const QwtPlotCurve *>(item);
	const PlotCurve * plotCurve = dynamic_cast<const PlotCurve *>(item);
	if (curve == nullptr || plotCurve == nullptr)
		return row;
	QString text;
	const double v = curveValue(plotCurve, pos.x(), text);
	if (std::isnan(v))
		return row;
	// fewer than two distinct x values: no value between samples
	if (!m_curveValue && !(curve->boundingRect().width() > 0))
		return row;

	// The field is four characters wider than the precision, which lines up short values in the
	// monospace font: 3.14159 with format 'f' and precision 2 fills a width of 6 and gives "
	// 3.14: title", with the decimal sign of the locale.
	if (text.isEmpty())
		text = QString("%L1: %2").arg(v, m_numberPrecision + 4, m_numberFormat, m_numberPrecision).arg(curve->title().text());
	QwtText label(text);
	label.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);

	const QwtGraphic icon = curve->legendIcon(0, curve->legendIconSize());
	if (!icon.isNull())
		row.append(QVariant::fromValue(icon));
	row.append(QVariant::fromValue(label));
	return row;
}


// Clears 'text' first, so a caller never sees the text of an earlier curve. The client's function
// needs a series index; if the plot is no Chart or does not know the curve, the value between
// samples is used instead.
double CurveTracker::curveValue(const PlotCurve * curve, double x, QString & text) const {
	text.clear();
	if (m_curveValue) {
		const Chart * chart = dynamic_cast<const Chart *>(plot());
		const int series = chart == nullptr ? -1 : chart->seriesIndexOf(curve);
		if (series >= 0)
			return m_curveValue(series, x, text);
	}
	return curve->trackerValueAt(Qt::Horizontal, x);
}


void CurveTracker::updateLayoutItems(const QPoint & pos, QwtDynGridLayout * layout) const {
	const QwtPlot * p = plot();
	if (p == nullptr) {
		keepRows(layout, 0);
		return;
	}

	// the mouse position on every axis
	double mouse[QwtAxis::AxisPositions];
	// Each curve is later looked up by its own x and y axis, so the one pixel position is needed
	// in the units of all four.
	mouse[QwtAxis::YLeft] = p->canvasMap(QwtAxis::YLeft).invTransform(pos.y());
	mouse[QwtAxis::YRight] = p->canvasMap(QwtAxis::YRight).invTransform(pos.y());
	mouse[QwtAxis::XBottom] = p->canvasMap(QwtAxis::XBottom).invTransform(pos.x());
	mouse[QwtAxis::XTop] = p->canvasMap(QwtAxis::XTop).invTransform(pos.x());
	// An inverted axis runs for instance from 10 to 0; normalized() makes that 0 to 10, without
	// which the range test below would reject every value.
	const QwtInterval visible[2] = {
		p->axisScaleDiv(QwtAxis::YLeft).interval().normalized(),
		p->axisScaleDiv(QwtAxis::YRight).interval().normalized()
	};

	// the curves with a visible value at the mouse's x position
	std::vector<CurveCandidate> candidates;
	for (const QwtPlotItem * item : p->itemList()) {
		const PlotCurve * curve = dynamic_cast<const PlotCurve *>(item);
		if (curve == nullptr || !curve->isVisible())
			continue;
		QString text;
		const double v = curveValue(curve, mouse[curve->xAxis()], text);
		if (std::isnan(v))
			continue;
		// the client's value of what lies under the mouse counts also beyond the visible range
		const int yAxis = curve->yAxis() == QwtAxis::YRight ? 1 : 0;
		if (!m_curveValue && (v < visible[yAxis].minValue() || v > visible[yAxis].maxValue()))
			continue;
		candidates.emplace_back(v, curve);
	}
	// Ascending by value, an order the rows inherit and the output loop reverses.
	std::stable_sort(candidates.begin(), candidates.end(), lessThanByDistance);

	// the nearest curve, and at most MAX_ROWS rows, those nearest to the mouse preferred
	const PlotCurve * nearest = nullptr;
	double nearestDistance = 0;
	std::vector<CurveCandidate> rows;
	for (const CurveCandidate & c : candidates) {
		const double d = std::fabs(mouse[c.second->yAxis()] - c.first);
		// Tracked apart from the row list and in units of the curve's own y axis. The strict
		// comparison lets the first candidate win a tie: with the mouse at 5 and values 4 and 6,
		// both at distance 1, the curve at 4 is the nearest.
		if (nearest == nullptr || d < nearestDistance) {
			nearest = c.second;
			nearestDistance = d;
		}
		if (static_cast<int>(rows.size()) < std::min(MAX_ROWS, rowLimit())) {
			rows.emplace_back(d, c.second);
			continue;
		}
		const auto farther = std::find_if(rows.begin(), rows.end(),
										  [d](const CurveCandidate & r) { return r.first > d; });
		if (farther == rows.end())
			continue;
		const bool wasLast = farther + 1 == rows.end();
		rows.erase(farther);
		if (!wasLast)
			rows.emplace_back(d, c.second);
	}

	// the box lists the highest value first
	int k = 0;
	for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
		const PlotCurve * curve = it->second;
		const QPointF plotPos(mouse[curve->xAxis()], mouse[curve->yAxis()]);
		// May be empty although the curve was a candidate, namely when its samples span no x
		// range. 'k' advances only for a filled row, so such a curve leaves no gap in the layout.
		QList<QVariant> data = trackerDataAt(curve, plotPos);
		if (data.isEmpty())
			continue;
		LayoutItem * row = rowAt(layout, k++);
		if (curve == nearest) {
			QwtText text = data.last().value<QwtText>();
			// usedFont() yields the label's own font if it has one and the tracker font otherwise,
			// so only the weight changes.
			QFont font = text.usedFont(trackerFont());
			font.setWeight(QFont::Bold);
			text.setFont(font);
			data.last() = QVariant::fromValue(text);
		}
		row->setPlotItem(curve);
		row->setData(data);
	}
	keepRows(layout, k);
}

} // namespace CHL
