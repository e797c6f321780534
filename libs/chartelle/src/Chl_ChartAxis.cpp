#include "Chl_ChartAxis.h"

#include <algorithm>
#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <KOR_Exception.h>
#include <KOR_MultiSpline.h>

#include <QtVela_UnitText.h>

#include "Chl_AbstractLineSeriesModel.h"
#include "Chl_Chart.h"
#include "Chl_DateScaleDraw.h"
#include "Chl_DateScaleEngine.h"

namespace CHL {

namespace {

/*! Equal within the library's tolerance: each at most the other plus KOR::NEAR_ZERO. Used for
	the decimal logarithms of bounds.
*/
bool nearlyEqual(double a, double b) {
	return a <= b + KOR::NEAR_ZERO && b <= a + KOR::NEAR_ZERO;
}

/*! Two bounds of a linear axis equal to ten significant digits. Relative: axes show values as
	small as vapour permeabilities (1e-16 s ... 1e-10 s), which an absolute tolerance of
	KOR::NEAR_ZERO would all call equal to 0.
*/
bool sameBound(double a, double b) {
	return std::fabs(a - b) <= KOR::NEAR_ZERO * std::max(std::fabs(a), std::fabs(b));
}

/*! Decimal logarithm of a bound of a logarithmic axis (at least 1e-300). */
double logBound(double v) {
	return std::log10(std::max(v, 1e-300));
}

} // namespace


ChartAxis::ChartAxis(Chart * chart, int axisId) :
	m_chart(chart),
	m_axisId(axisId),
	m_verticalAxis(axisId == QwtPlot::yLeft || axisId == QwtPlot::yRight)
{
	Q_ASSERT(chart != nullptr);
	Q_ASSERT(axisId >= 0 && axisId < QwtPlot::axisCnt);
}


bool ChartAxis::isVisible() const {
	return m_chart->isAxisVisible(m_axisId);
}


void ChartAxis::setVisible(bool visible) {
	m_chart->setAxisVisible(m_axisId, visible);
}


QString ChartAxis::title() const {
	return m_chart->axisTitle(m_axisId).text();
}


void ChartAxis::setTitle(const QString & text) {
	QwtText title = m_chart->axisTitle(m_axisId);
	// a unit in the title stays whole where the title wraps
	title.setText(QtVela::withWholeUnits(text), QwtText::RichText);
	title.setPaintAttribute(QwtText::PaintUsingTextFont, true);
	m_chart->setAxisTitle(m_axisId, title);
}


QFont ChartAxis::titleFont() const {
	return m_chart->axisTitle(m_axisId).font();
}


void ChartAxis::setTitleFont(const QFont & font) {
	QwtText title = m_chart->axisTitle(m_axisId);
	title.setFont(font);
	title.setPaintAttribute(QwtText::PaintUsingTextFont, true);
	m_chart->setAxisTitle(m_axisId, title);
}


QFont ChartAxis::labelFont() const {
	return m_chart->axisFont(m_axisId);
}


void ChartAxis::setLabelFont(const QFont & font) {
	m_chart->setAxisFont(m_axisId, font);
}


bool ChartAxis::isLogarithmic() const {
	return dynamic_cast<const QwtLogScaleEngine *>(m_chart->axisScaleEngine(m_axisId)) != nullptr;
}


void ChartAxis::setLogarithmic() {
	if (isLogarithmic())
		return;
	setDateTime(false);
	// The scale widget lays itself out with its current division under the new engine at once:
	// ticks of a linear division at 0 or below have no logarithm. The widget gets a positive
	// division without ticks first; the new engine divides the range afterwards (a range
	// reaching 0 or below keeps its upper bound and starts three decades lower).
	const bool autoScale = m_chart->axisAutoScale(m_axisId);
	const QwtScaleDiv & div = m_chart->axisScaleDiv(m_axisId);
	const bool inverted = div.lowerBound() > div.upperBound();
	double lower = std::min(div.lowerBound(), div.upperBound());
	double upper = std::max(div.lowerBound(), div.upperBound());
	if (!(upper > 0))
		upper = 10;
	if (!(lower > 0))
		lower = upper * 1e-3;
	if (!(upper > lower))
		upper = lower * 10;
	m_chart->setAxisScaleDiv(m_axisId, QwtScaleDiv(lower, upper));
	m_chart->updateAxes();
	QwtLogScaleEngine * engine = new QwtLogScaleEngine(10);
	m_chart->setAxisScaleEngine(m_axisId, engine);
	if (autoScale)
		m_chart->setAxisAutoScale(m_axisId, true);
	else if (inverted)
		m_chart->setAxisScale(m_axisId, upper, lower);
	else
		m_chart->setAxisScale(m_axisId, lower, upper);
	m_chart->updateAxes();
	m_chart->autoRefresh();
}


void ChartAxis::setLinear() {
	setDateTime(false);
	QwtLinearScaleEngine * engine = new QwtLinearScaleEngine(10);
	m_chart->setAxisScaleEngine(m_axisId, engine);
	m_chart->autoRefresh();
}


double ChartAxis::minimum() const {
	return m_chart->axisScaleDiv(m_axisId).lowerBound();
}


double ChartAxis::maximum() const {
	return m_chart->axisScaleDiv(m_axisId).upperBound();
}


void ChartAxis::setMaximum(double maximum) {
	if (sameBound(maximum, this->maximum()))
		return;
	applyRange(minimum(), maximum);
}


void ChartAxis::setMinimum(double minimum) {
	if (sameBound(minimum, this->minimum()))
		return;
	applyRange(minimum, maximum());
}


void ChartAxis::setMinMax(double minimum, double maximum) {
	double a = minimum;
	double b = maximum;
	bool unchanged;
	if (isLogarithmic())
		unchanged = nearlyEqual(logBound(a), logBound(this->minimum()))
				&& nearlyEqual(logBound(b), logBound(this->maximum()));
	else
		unchanged = sameBound(a, this->minimum()) && sameBound(b, this->maximum());
	// a range set while the axis scales itself ends the automatic scaling, also when the
	// automatic range happens to be the same
	if (unchanged && !m_chart->axisAutoScale(m_axisId))
		return;

	// A missing bound, or an empty range, becomes a range 10 % of the given value wide. The
	// margin is taken of the magnitude, so that negative values give an ascending range too.
	if (std::isnan(a) && std::isnan(b)) {
		a = 0;
		b = 1;
	}
	else if (std::isnan(a)) {
		a = b - 0.1 * std::fabs(b);
	}
	else if (std::isnan(b)) {
		b = a + 0.1 * std::fabs(a);
	}
	if (a == b) {
		if (a == 0) {
			a = 0;
			b = 1;
		}
		else {
			const double v = a;
			a = v - 0.1 * std::fabs(v);
			b = v + 0.1 * std::fabs(v);
		}
	}
	applyRange(a, b);
}


void ChartAxis::applyRange(double minimum, double maximum) {
	m_chart->setAxisScale(m_axisId, minimum, maximum, 0);
	// The plot divides a new range only when it draws again. Dividing it now keeps minimum()
	// and maximum() in step with what was set, also while the chart suppresses its updates
	// (a range set twice before the next replot is compared with the first, not with the
	// range drawn last).
	m_chart->updateAxes();
	m_chart->autoRefresh();
}


int ChartAxis::titleSpacing() const {
	const QwtScaleWidget * widget = m_chart->axisWidget(m_axisId);
	Q_ASSERT(widget != nullptr);
	return widget->spacing();
}


void ChartAxis::setTitleSpacing(int spacing) {
	QwtScaleWidget * widget = m_chart->axisWidget(m_axisId);
	Q_ASSERT(widget != nullptr);
	widget->setSpacing(0);
	m_chart->updateLayout();
	const int thickness = m_axisId == QwtPlot::xBottom ? widget->height() : widget->width();
	widget->setSpacing(spacing - thickness);
	m_chart->updateLayout();
}


void ChartAxis::setTitleInverted(bool inverted) {
	QwtScaleWidget * widget = m_chart->axisWidget(m_axisId);
	Q_ASSERT(widget != nullptr);
	widget->setLayoutFlag(QwtScaleWidget::TitleInverted, inverted);
}


int ChartAxis::labelSpacing() const {
	const QwtScaleDraw * draw = m_chart->axisScaleDraw(m_axisId);
	Q_ASSERT(draw != nullptr);
	return static_cast<int>(draw->spacing());
}


void ChartAxis::setLabelSpacing(int spacing) {
	QwtScaleDraw * draw = m_chart->axisScaleDraw(m_axisId);
	Q_ASSERT(draw != nullptr);
	draw->setSpacing(spacing);
	updateAxisWidget();
}


int ChartAxis::axisMaxMajor() const {
	return m_maxMajor < 0 ? m_chart->axisMaxMajor(m_axisId) : m_maxMajor;
}


void ChartAxis::setAxisMaxMajor(int maxMajor) {
	m_maxMajor = maxMajor;
	m_chart->setAxisMaxMajor(m_axisId, maxMajor);
	m_chart->autoRefresh();
}


int ChartAxis::axisMaxMinor() const {
	return m_maxMinor < 0 ? m_chart->axisMaxMinor(m_axisId) : m_maxMinor;
}


void ChartAxis::setAxisMaxMinor(int maxMinor) {
	m_maxMinor = maxMinor;
	m_chart->setAxisMaxMinor(m_axisId, maxMinor);
	m_chart->autoRefresh();
}


bool ChartAxis::isAutoScaleEnabled() const {
	return m_chart->axisAutoScale(m_axisId);
}


void ChartAxis::setAutoScaleEnabled(bool on) {
	if (on) {
		m_chart->setAxisAutoScale(m_axisId, true);
		return;
	}
	// the bounds too, so that a later change of the tick counts divides the same range
	const QwtScaleDiv current = m_chart->axisScaleDiv(m_axisId);
	m_chart->setAxisScale(m_axisId, current.lowerBound(), current.upperBound(), 0);
	m_chart->setAxisScaleDiv(m_axisId, current);
}


bool ChartAxis::hasSeriesAttached() const {
	const AbstractChartModel * model = m_chart->model();
	if (model == nullptr)
		return false;
	const int count = model->seriesCount();
	if (m_axisId == QwtPlot::xBottom)
		return count > 0;
	if (!m_verticalAxis)
		return false;
	const bool left = m_axisId == QwtPlot::yLeft;
	for (int i = 0; i < count; ++i)
		if (model->seriesData(i, AbstractLineSeriesModel::SeriesLeftAxis).toBool() == left)
			return true;
	return false;
}


void ChartAxis::setAxisLabelAlignment(int horizontal, int vertical) {
	Qt::Alignment alignment;
	switch (horizontal) {
		case 0: alignment |= Qt::AlignLeft; break;
		case 1: alignment |= Qt::AlignRight; break;
		case 2: alignment |= Qt::AlignHCenter; break;
		default: break;
	}
	switch (vertical) {
		case 0: alignment |= Qt::AlignTop; break;
		case 1: alignment |= Qt::AlignBottom; break;
		case 2: alignment |= Qt::AlignVCenter; break;
		default: break;
	}
	QwtScaleWidget * widget = m_chart->axisWidget(m_axisId);
	Q_ASSERT(widget != nullptr);
	widget->setLabelAlignment(alignment);
}


void ChartAxis::setAxisLabelRotation(double degrees) {
	m_chart->setAxisLabelRotation(m_axisId, degrees);
}


void ChartAxis::setDateTime(bool on) {
	if (on == m_dateTime)
		return;
	if (on) {
		m_chart->setAxisScaleDraw(m_axisId, new DateScaleDraw);
		m_chart->setAxisScaleEngine(m_axisId, new DateScaleEngine);
	}
	else {
		m_chart->setAxisScaleDraw(m_axisId, new QwtScaleDraw);
		m_chart->setAxisScaleEngine(m_axisId, new QwtLinearScaleEngine(10));
	}
	m_dateTime = on;
}


void ChartAxis::setDateTimeSpec(Qt::TimeSpec spec) {
	if (!m_dateTime)
		return;
	DateScaleDraw * draw = dynamic_cast<DateScaleDraw *>(m_chart->axisScaleDraw(m_axisId));
	DateScaleEngine * engine = dynamic_cast<DateScaleEngine *>(m_chart->axisScaleEngine(m_axisId));
	Q_ASSERT(draw != nullptr && engine != nullptr);
	if (draw != nullptr)
		draw->setTimeSpec(spec);
	if (engine != nullptr)
		engine->setTimeSpec(spec);
	updateAxisWidget();
}


void ChartAxis::setDateTimeFormats(const QStringList & formats) {
	if (!m_dateTime)
		return;
	DateScaleDraw * draw = dynamic_cast<DateScaleDraw *>(m_chart->axisScaleDraw(m_axisId));
	Q_ASSERT(draw != nullptr);
	if (draw != nullptr)
		draw->setDateFormats(formats);
	updateAxisWidget();
}


QwtText ChartAxis::label(double value, int level) const {
	const QwtScaleDraw * draw = m_chart->axisScaleDraw(m_axisId);
	if (const DateScaleDraw * dateDraw = dynamic_cast<const DateScaleDraw *>(draw))
		return dateDraw->dateLabel(value, level);
	if (draw != nullptr)
		return draw->label(value);
	return QwtText(QString("%L1").arg(value));
}


void ChartAxis::updateAxisWidget() {
	QwtScaleWidget * widget = m_chart->axisWidget(m_axisId);
	if (widget == nullptr)
		return;
	// the labels may need another size
	widget->updateGeometry();
	widget->update();
}


int axisModelTypeToAxisid(AbstractChartModel::AxisPosition position) {
	switch (position) {
		case AbstractChartModel::AxisX: return QwtPlot::xBottom;
		case AbstractChartModel::AxisYLeft: return QwtPlot::yLeft;
		case AbstractChartModel::AxisYRight: return QwtPlot::yRight;
	}
	return -1;
}


AbstractChartModel::AxisPosition axisIdToAxisModelType(int axisId) {
	switch (axisId) {
		case QwtPlot::xBottom: return AbstractChartModel::AxisX;
		case QwtPlot::yLeft: return AbstractChartModel::AxisYLeft;
		case QwtPlot::yRight: return AbstractChartModel::AxisYRight;
		default: break;
	}
	throw KOR::Exception("Unknown axis type", "[AbstractChartModel::AxisPosition]");
}

} // namespace CHL
