/*
 * Turns the climate conditions that an interface generates, and the project's location climate,
 * into the curves of preview charts. readLocationClimate() fills a loader,
 * generateClimateConditions() uses it to complete the conditions, findClimateCondition() picks
 * one, and conditionSeries() or showVapourPressureComparison() brings it to plot units for
 * showSeries(). setupChart() prepares a chart and its model. The functions keep no state between
 * calls: the loader, the condition list and the chart model belong to the caller and carry the
 * data from step to step.
 */
#include "HyrStandardClimatePreview.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QObject>

#include <qwt_picker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_PhysicsFunctions.h>
#include <KOR_Unit.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCondCompletionOptions.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_PlotZoomer.h>

#include "HyrProjectHandler.h"

namespace HyrStandardClimatePreview {

namespace {

/*! Zero of the Celsius scale in K. */
const double CELSIUS_ZERO = 273.15;

/*! The base unit of the values of a generated climate condition. */
const char * baseUnit(HYGRION::ClimateCond::condition_t quantity) {
	// A quantity without a case of its own counts as dimensionless, so one with a physical unit
	// needs a case before conditionSeries() can convert it.
	switch (quantity) {
		case HYGRION::ClimateCond::CC_TEMPERATURE :			return "K";
		case HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY :	return "---";
		default :											return "-";
	}
}

/*! Keeps the labels of a small preview chart's time or temperature axis apart: at every size of
	the chart, no more major ticks than their widest label fits, with a gap of one line height
	between labels (never more than the axis had when it was set up).
*/
class AxisLabelFitter : public QObject {
public:
	// The chart is the QObject parent and deletes the fitter. The tick limit is read once and
	// stays the ceiling, so build the fitter after the axis has been set up.
	explicit AxisLabelFitter(CHL::Chart * chart) :
		QObject(chart), m_chart(chart), m_maxMajor(chart->axisMaxMajor(QwtPlot::xBottom))
	{
		chart->installEventFilter(this);
	}

	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched == m_chart && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
			fit();
		// Returning false passes the event on, so the chart still does its own handling.
		return false;
	}

	/*! Lowers or raises the number of major ticks to what the axis's length takes. */
	void fit() {
		const QwtScaleDraw * draw = m_chart->axisScaleDraw(QwtPlot::xBottom);
		const QFont font = m_chart->axisFont(QwtPlot::xBottom);
		const QFontMetrics metrics(font);
		const QwtScaleDiv & div = m_chart->axisScaleDiv(QwtPlot::xBottom);
		int widest = 0;
		for (double v : div.ticks(QwtScaleDiv::MajorTick))
			widest = std::max(widest, draw->label(v).textSize(font).toSize().width());
		if (widest == 0)
			return;
		const int length = m_chart->canvas()->width();
		// A canvas of 300 px, labels up to 40 px and a line height of 14 px give 300 / 54 = 5
		// ticks; 900 px would give 16, which m_maxMajor may then cut.
		const int fitting = std::max(2, length / (widest + metrics.height()));
		const int maxMajor = std::min(m_maxMajor, fitting);
		if (maxMajor == m_chart->axisMaxMajor(QwtPlot::xBottom))
			return;
		m_chart->setAxisMaxMajor(QwtPlot::xBottom, maxMajor);
		m_chart->replot();
	}

private:
	CHL::Chart *	m_chart;
	int				m_maxMajor;
};

} // namespace


KOR::Path locationClimateFile() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	const KOR::Path stored = handler.project().m_init.m_climateDataFilePath;
	if (!stored.isValid())
		return KOR::Path();
	// The stored path may hold placeholders, so whether the file exists can only be tested after
	// they are replaced.
	const KOR::Path path = handler.replacePathPlaceholders(stored);
	if (!path.isValid() || !path.exists())
		return KOR::Path();
	return path;
}


LocationClimate readLocationClimate(MTEO::ClimateDataLoader & loader,
									const std::function<void(const MTEO::ClimateDataLoader &)> & check)
{
	const KOR::Path path = locationClimateFile();
	if (!path.isValid())
		return LocationClimateMissing;
	// The check runs inside the try block, so a KOR::Exception it throws also ends as
	// LocationClimateUnreadable; other exception types pass through. The loader may then already
	// hold data, so use it only after LocationClimateRead.
	try {
		loader.readClimateData(path, false);
		if (check)
			check(loader);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return LocationClimateUnreadable;
	}
	return LocationClimateRead;
}


void requireHourlyAnnualData(const MTEO::ClimateDataLoader & loader, const char * functionId) {
	// Data with time points of their own pass at any length. Without them the position in the list
	// is the hour, so the temperatures must fill a whole year; the other quantities are not
	// counted here.
	if (loader.m_data[MTEO::ClimateDataLoader::Temperature].size() != MTEO::ClimateDataLoader::HOURS_PER_YEAR
		&& loader.m_timePoints.empty())
	{
		throw KOR::Exception("Expected hourly annual data in climate data file.", functionId);
	}
}


bool generateClimateConditions(const HYGRION::Interface & iface, const MTEO::ClimateDataLoader & loader,
							   std::vector<HYGRION::ClimateCond> & ccList)
{
	// The detailed interface is a temporary that supplies the model. The list is handed to the
	// conversion before the model is tested, so a result of false does not mean that ccList is
	// empty.
	HYGRION::Interface detailed;
	std::vector<HYGRION::BoundaryCond> bcList;
	iface.convertToDetailed(detailed, bcList, ccList);
	const HYGRION::InterfaceModelBase * model = detailed.interfaceModel();
	if (model == nullptr)
		return false;
	// no directory: the generated data stay in the list, no file is written
	const HYGRION::ClimateCondCompletionOptions options;
	return model->completeClimateCond(ccList, &loader, false, options);
}


const HYGRION::ClimateCond * findClimateCondition(const std::vector<HYGRION::ClimateCond> & ccList,
												  HYGRION::ClimateCond::condition_t quantity, bool last)
{
	// The pointer leads into ccList and must not be used once that list is changed or destroyed;
	// null means no match. In a list of temperature, humidity, temperature, 'last' picks the third
	// entry instead of the first.
	const HYGRION::ClimateCond * found = nullptr;
	for (const HYGRION::ClimateCond & cc : ccList) {
		if (cc.m_type != quantity)
			continue;
		found = &cc;
		if (!last)
			break;
	}
	return found;
}


void conditionSeries(const HYGRION::ClimateCond & cc, const char * shownUnit, KOR::UnitVector & x,
					 KOR::UnitVector & y)
{
	// The unit has to name what the numbers are before convert() is called: 43200 s becomes 0.5 d.
	x.m_unit = KOR::Unit("s");
	x.m_data = cc.m_data.m_x;
	x.convert(KOR::Unit("d"));
	y.m_unit = KOR::Unit(baseUnit(cc.m_type));
	y.m_data = cc.m_data.m_y;
	y.convert(KOR::Unit(shownUnit));
}


KOR::UnitVector locationTimeAxis(const MTEO::ClimateDataLoader & loader) {
	KOR::UnitVector x;
	if (!loader.m_timePoints.empty()) {
		x.m_unit = KOR::Unit("s");
		x.m_data = loader.m_timePoints;
	}
	else {
		x.m_unit = KOR::Unit("h");
		const std::size_t n = loader.m_data[MTEO::ClimateDataLoader::Temperature].size();
		x.m_data.resize(n);
		// The index is the hour, counted from 0, so value 36 lies at 1.5 d.
		for (std::size_t i = 0; i < n; ++i)
			x.m_data[i] = static_cast<double>(i);
	}
	x.convert(KOR::Unit("d"));
	return x;
}


void showSeries(CHL::LineSeriesContentModel & model, unsigned int index, const KOR::UnitVector & x,
				const KOR::UnitVector & y, const QString & title, const QColor & colour, int penWidth)
{
	// An existing series only gets new values; title, colour and width are not applied again. A
	// new one goes to the end whatever 'index' says, so series have to be added in the order 0, 1,
	// 2.
	if (model.seriesCount() > static_cast<int>(index)) {
		model.setValues(index, x, y);
		return;
	}
	model.addDataSet(x, y, title);
	const int added = model.seriesCount() - 1;
	if (penWidth > 0)
		model.setSeriesData(penWidth, added, CHL::AbstractLineSeriesModel::SeriesLineWidth);
	model.setSeriesData(colour, added, CHL::AbstractLineSeriesModel::SeriesColor);
}


void vapourPressures(const std::vector<double> & days, const std::vector<double> & indoorTemperature,
					 const std::vector<double> & indoorRelativeHumidity,
					 const std::vector<double> & outdoorTemperature,
					 const std::vector<double> & outdoorRelativeHumidity,
					 KOR::UnitVector & x, KOR::UnitVector & indoor, KOR::UnitVector & outdoor)
{
	// The shortest input sets the length, so no index leaves its vector. Values are paired by
	// position without interpolation, which needs the same start and time step in all series.
	const std::size_t n = std::min({ days.size(), indoorTemperature.size(), indoorRelativeHumidity.size(),
									 outdoorTemperature.size(), outdoorRelativeHumidity.size() });
	x.m_unit = KOR::Unit("d");
	x.m_data.assign(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(n));
	indoor.m_unit = KOR::Unit("Pa");
	indoor.m_data.resize(n);
	outdoor.m_unit = KOR::Unit("Pa");
	outdoor.m_data.resize(n);
	for (std::size_t i = 0; i < n; ++i) {
		// Indoor values are fractions and K, outdoor values percent and degrees Celsius: 0.5 at
		// 293.15 and 50 at 20 describe the same air and give the same pressure.
		indoor.m_data[i] = indoorRelativeHumidity[i] * KOR::f_psat(indoorTemperature[i]);
		outdoor.m_data[i] = outdoorRelativeHumidity[i] / 100 * KOR::f_psat(outdoorTemperature[i] + CELSIUS_ZERO);
	}
}


void showVapourPressureComparison(CHL::LineSeriesContentModel & model, const HYGRION::ClimateCond & indoorTemperature,
								  const HYGRION::ClimateCond & indoorRelativeHumidity,
								  const MTEO::ClimateDataLoader & loader, const QString & indoorTitle,
								  const QString & outdoorTitle)
{
	KOR::UnitVector days;
	days.m_unit = KOR::Unit("s");
	days.m_data = indoorTemperature.m_data.m_x;
	days.convert(KOR::Unit("d"));
	KOR::UnitVector x, indoor, outdoor;
	vapourPressures(days.m_data, indoorTemperature.m_data.m_y, indoorRelativeHumidity.m_data.m_y,
					loader.m_data[MTEO::ClimateDataLoader::Temperature],
					loader.m_data[MTEO::ClimateDataLoader::RelativeHumidity], x, indoor, outdoor);
	showSeries(model, 0, x, indoor, indoorTitle, QColor("#00b5ec"), 2);
	showSeries(model, 1, x, outdoor, outdoorTitle, QColor("#3f4c95"));
}


// Call it once per chart, since each call installs another AxisLabelFitter.
void setupChart(CHL::Chart * chart, CHL::LineSeriesContentModel * model, const QString & title,
				const QString & xTitle, const QString & yTitle, bool zoomable)
{
	QFont titleFont;
	titleFont.setPointSize(9);
	titleFont.setWeight(QFont::Bold);
	QFont labelFont;
	labelFont.setPointSize(9);
	model->setData(title, CHL::AbstractChartModel::TitleText);
	model->setData(true, CHL::AbstractChartModel::AxisScalesInside);
	for (CHL::AbstractChartModel::AxisPosition axis : { CHL::AbstractChartModel::AxisX, CHL::AbstractChartModel::AxisYLeft }) {
		model->setAxisData(axis == CHL::AbstractChartModel::AxisX ? xTitle : yTitle, axis,
						   CHL::AbstractCartesianChartModel::AxisTitleText);
		model->setAxisData(titleFont, axis, CHL::AbstractCartesianChartModel::AxisTitleFont);
		model->setAxisData(labelFont, axis, CHL::AbstractCartesianChartModel::AxisLabelFont);
	}
	chart->setModel(model);
	// a narrow chart keeps its tick labels apart
	new AxisLabelFitter(chart);
	if (zoomable)
		return;
	// a preview is looked at, not explored
	if (QwtPicker * zoomer = chart->canvas()->findChild<CHL::PlotZoomer *>())
		zoomer->setEnabled(false);
	// Reached only without zooming: a picking cursor would promise a drag that the disabled zoomer
	// ignores.
	chart->canvas()->setCursor(Qt::ArrowCursor);
}

} // namespace HyrStandardClimatePreview
