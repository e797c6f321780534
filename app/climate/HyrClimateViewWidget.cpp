/*
 * Draws the data of one climate file in five charts and shows its mean temperature and rain load.
 * Each chart has a model at the same index in m_models, which lives as long as the widget and is
 * reused for each file. setClimateFileInfo() takes the models off the charts, brings their series
 * and axes up to date through updateSeries(), puts them back and then fills the two labels. The
 * path in m_currentFilePath lets it skip a file that is already on show.
 */
#include "HyrClimateViewWidget.h"
#include "ui_HyrClimateViewWidget.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QStringList>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <MTEO_ClimateDataLoader.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include "HyrClimateFileInfo.h"

namespace {

/*! The charts, in the order of HyrClimateViewWidget::m_models. */
enum ChartIndex {
	CI_TEMPERATURE,
	CI_RELATIVE_HUMIDITY,
	CI_SHORTWAVE_RADIATION,
	CI_LONGWAVE_RADIATION,
	CI_RAIN,
	// Sizes the title array in the constructor and the chart array in chart(). Both are in the
	// order of this enum, so a new chart needs an entry at the same position in each.
	NUM_CI
};

/*! Seconds per day. */
const double SECONDS_PER_DAY = 86400.0;

/*! The integral of the values over the time values by the trapezoidal rule and the length of
	the time span covered; false (both 0) unless there are at least two values and one value
	per time value.
*/
bool trapezoidalIntegral(const std::vector<double> & t, const std::vector<double> & v, double & integral, double & span) {
	integral = 0;
	span = 0;
	if (v.size() != t.size() || t.size() < 2)
		return false;
	// Steps may differ in length. For times 0, 1, 3 and values 2, 4, 4 the areas are 3 and 8, so
	// the integral is 11 and the span 3.
	for (std::size_t i = 1; i < t.size(); ++i) {
		const double dt = t[i] - t[i - 1];
		integral += 0.5 * (v[i - 1] + v[i]) * dt;
		span += dt;
	}
	return true;
}

/*! The index of the series with the title; -1 when the model has none. */
int seriesIndex(const CHL::LineSeriesContentModel & model, const QString & title) {
	for (int i = 0; i < model.seriesCount(); ++i) {
		if (model.seriesData(i, CHL::AbstractLineSeriesModel::SeriesTitle).toString() == title)
			return i;
	}
	return -1;
}

/*! One series of a model: the component's values over the time values. */
struct SeriesSpec {
	/*! Component (MTEO::ClimateDataLoader::ClimateQuantity). */
	unsigned int	m_component;
	// Also the key by which seriesIndex() finds the series again for the next file, so the titles
	// within one model must differ.
	QString			m_title;
	QColor			m_color;
};

/*! Brings the series of one component up to date: removed when the component's data status is
	not 0; its values replaced, or the series added, when the component has one value per time
	value; emptied when it has not.
*/
void updateSeries(CHL::LineSeriesContentModel & model, const SeriesSpec & spec, const HyrClimateFileInfo & info,
				  const KOR::UnitVector & time)
{
	const int index = seriesIndex(model, spec.m_title);
	// Status 0 marks a component that can be drawn. For any other status the series goes
	// completely, not just its values.
	if (info.m_dataStatus[spec.m_component] != 0) {
		if (index >= 0)
			model.removeDataSet(static_cast<unsigned int>(index));
		return;
	}
	const std::vector<double> & values = info.m_climateData.m_data[spec.m_component];
	KOR::UnitVector y;
	y.m_unit = KOR::Unit(MTEO::ClimateDataLoader::DEFAULT_UNITS[spec.m_component]);
	if (values.size() == time.m_data.size()) {
		y.m_data = values;
		if (index >= 0) {
			model.setValues(static_cast<unsigned int>(index), time, y);
		}
		else {
			model.addDataSet(time, y, spec.m_title);
			// The new series is taken to be the last one of the model; line width and colour are
			// set only here, as a reused series keeps them.
			const int added = model.seriesCount() - 1;
			model.setSeriesData(1, added, CHL::AbstractLineSeriesModel::SeriesLineWidth);
			model.setSeriesData(spec.m_color, added, CHL::AbstractLineSeriesModel::SeriesColor);
		}
	}
	else if (index >= 0) {
		// The number of values does not fit the time values. Time and values are both passed
		// empty, so their lengths still match and no curve of an earlier file remains.
		KOR::UnitVector noTime;
		noTime.m_unit = time.m_unit;
		model.setValues(static_cast<unsigned int>(index), noTime, y);
	}
}

} // namespace


HyrClimateViewWidget::HyrClimateViewWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrClimateViewWidget)
{
	m_ui->setupUi(this);
	m_ui->labelMeanTemperature->clear();
	m_ui->labelRainLoad->clear();

	const QString titles[NUM_CI] = {
		tr("Temperature in [C]"), tr("Relative humidity in [%]"), tr("Shortwave solar radiation in [W/m2]"),
		tr("Sky radiation in [W/m2]"), tr("Rain in [l/m2h]")
	};
	for (int i = 0; i < NUM_CI; ++i) {
		// Created without a parent, so the widget owns the models through m_models and deletes
		// them in its destructor.
		CHL::LineSeriesContentModel * model = new CHL::LineSeriesContentModel(nullptr);
		m_models.push_back(model);
		model->setAxisData(i == CI_RAIN ? tr("Time in [d]") : QString(), CHL::AbstractChartModel::AxisX,
						   CHL::AbstractCartesianChartModel::AxisTitleText);
		model->setData(false, CHL::AbstractChartModel::LegendVisible);
		// Starts from the model's own label font, so only the size changes. The same object, set
		// to 8 points and bold, then serves as title font after both axes have received the
		// 7-point one.
		QFont font = model->axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisLabelFont).value<QFont>();
		font.setPointSize(7);
		model->setAxisData(font, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisLabelFont);
		model->setAxisData(font, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisLabelFont);
		model->setAxisData(0, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisLabelSpacing);
		font.setPointSize(8);
		font.setBold(true);
		model->setData(font, CHL::AbstractChartModel::TitleFont);
		model->setData(true, CHL::AbstractChartModel::AxisScalesInside);
		model->setAxisData(false, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisMinorGridVisible);
		model->setAxisData(false, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMinorGridVisible);
		model->setData(titles[i], CHL::AbstractChartModel::TitleText);
	}
}


HyrClimateViewWidget::~HyrClimateViewWidget() {
	// the charts outlive this destructor (children of the widget): they let go of the models first
	for (unsigned int i = 0; i < m_models.size(); ++i)
		chart(i)->setModel(nullptr);
	for (CHL::LineSeriesContentModel * model : m_models)
		delete model;
	// Frees only the form object. The child widgets, charts included, are deleted later by the
	// QWidget destructor, when the models are already gone.
	delete m_ui;
}


void HyrClimateViewWidget::setClimateFileInfo(const HyrClimateFileInfo & info) {
	const QString filePath = info.m_fileInfo.absoluteFilePath();
	// The path alone decides: a call with the path on show changes nothing, even if the
	// description holds other data.
	if (filePath == m_currentFilePath)
		return;

	// The models are changed while no chart is attached, so the charts do not follow each
	// intermediate state. If the file has nothing to draw, the charts stay without a model until a
	// later file has data.
	for (unsigned int i = 0; i < m_models.size(); ++i)
		chart(i)->setModel(nullptr);

	if (!info.hasTemperature() && !info.hasRelativeHumidity() && !info.hasShortWaveRadiation()
		&& !info.hasLongWaveRadiation() && !info.hasDrivingRain())
	{
		m_currentFilePath.clear();
		// no values of an earlier file stay on show
		m_ui->labelMeanTemperature->clear();
		m_ui->labelRainLoad->clear();
		return;
	}

	const MTEO::ClimateDataLoader & data = info.m_climateData;
	KOR::UnitVector time;
	time.m_unit = KOR::Unit("d");
	if (!data.m_timePoints.empty()) {
		time.m_data.resize(data.m_timePoints.size());
		for (std::size_t i = 0; i < data.m_timePoints.size(); ++i)
			time.m_data[i] = data.m_timePoints[i] / SECONDS_PER_DAY;
	}
	else {
		// Without time points the values count as hourly values of one year, each placed at the
		// end of its hour: the first at 1/24 d, the 8760th at 8760 / 24 = 365 d.
		time.m_data.resize(MTEO::ClimateDataLoader::HOURS_PER_YEAR);
		for (std::size_t j = 0; j < time.m_data.size(); ++j)
			time.m_data[j] = (j + 1) / 24.0;
	}

	// The limit is 364 and not 365 because the span runs from the first to the last point: hourly
	// values from 1/24 d to 365 d cover only 364.96 days. time.m_data has values in both branches
	// above, so front() and back() are valid.
	const bool dateAxis = time.m_data.back() - time.m_data.front() >= 364;
	// UTC has no change to summer time, so equal steps in the data stay equal steps on the axis.
	const QDateTime dateZero(QDate(data.m_startYear, 1, 1), QTime(0, 0), Qt::UTC);
	for (CHL::LineSeriesContentModel * model : m_models) {
		model->setAxisData(dateAxis, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisDateTimeEnabled);
		if (dateAxis)
			model->setAxisData(dateZero, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisDateTimeZero);
		else // in days, also after data drawn on a date axis (kept in milliseconds there)
			model->setAxisData(time.m_unit.id(), CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisUnitId);
	}
	m_models[CI_RAIN]->setAxisData(dateAxis ? QString() : tr("Time in [d]"), CHL::AbstractChartModel::AxisX,
								   CHL::AbstractCartesianChartModel::AxisTitleText);

	using MTEO::ClimateDataLoader;
	const SeriesSpec direct = { ClimateDataLoader::SWRadiationDirect, tr("Direct radiation (normal direction)"), QColor(255, 204, 0) };
	const SeriesSpec diffuse = { ClimateDataLoader::SWRadiationDiffuse, tr("Diffuse radiation on horizontal surface"),
								 QColor(255, 230, 0) };
	updateSeries(*m_models[CI_TEMPERATURE], { ClimateDataLoader::Temperature, tr("Temperature"), QColor("#ee0000") }, info, time);
	updateSeries(*m_models[CI_RELATIVE_HUMIDITY], { ClimateDataLoader::RelativeHumidity, tr("Relative humidity"),
				 QColor("#81b0f7") }, info, time);
	// the direct series comes before the diffuse one: a diffuse series held while the direct one
	// is added goes and is added again after it
	CHL::LineSeriesContentModel & shortWave = *m_models[CI_SHORTWAVE_RADIATION];
	const int diffuseIndex = seriesIndex(shortWave, diffuse.m_title);
	// Repeats the conditions under which updateSeries() adds a series, so the diffuse series is
	// taken out only when the direct one will really be added.
	if (diffuseIndex >= 0 && seriesIndex(shortWave, direct.m_title) < 0 && info.m_dataStatus[direct.m_component] == 0
		&& data.m_data[direct.m_component].size() == time.m_data.size())
	{
		shortWave.removeDataSet(static_cast<unsigned int>(diffuseIndex));
	}
	updateSeries(shortWave, direct, info, time);
	updateSeries(shortWave, diffuse, info, time);
	updateSeries(*m_models[CI_LONGWAVE_RADIATION], { ClimateDataLoader::LWRadiationSkyEmission, tr("Longwave counter radiation"),
				 QColor("#8d1fd2") }, info, time);
	updateSeries(*m_models[CI_RAIN], { ClimateDataLoader::RainFluxHorizontal, tr("Rain on horizontal surface"),
				 QColor("#1010b6") }, info, time);
	for (unsigned int i = 0; i < m_models.size(); ++i)
		chart(i)->setModel(m_models[i]);

	double integral;
	double span;
	double meanTemperature = 0;
	// The span check prevents a division by zero when all time points are equal. Without usable
	// data the value stays 0 and the label shows "0.00 C".
	if (info.m_dataStatus[ClimateDataLoader::Temperature] == 0
		&& trapezoidalIntegral(time.m_data, data.m_data[ClimateDataLoader::Temperature], integral, span) && span > 0)
	{
		meanTemperature = integral / span;
	}
	// The time is in days but the rain rate is per hour, hence the factor 24: one day at 0.5 l/m2h
	// gives 0.5 * 1 * 24 = 12 l/m2.
	double rainLoad = 0;
	if (info.m_dataStatus[ClimateDataLoader::RainFluxHorizontal] == 0
		&& trapezoidalIntegral(time.m_data, data.m_data[ClimateDataLoader::RainFluxHorizontal], integral, span))
	{
		// l/m2h over days
		rainLoad = integral * 24;
	}
	m_ui->labelMeanTemperature->setText(QString("%1 %2").arg(meanTemperature, 0, 'f', 2).arg("C"));
	m_ui->labelRainLoad->setText(QString("%1 l/m2a").arg(rainLoad, 0, 'f', 0));

	// True for one value per hour with the last at the end of day 365. The date formats then leave
	// out the year; other data, such as several years, show it.
	const bool cyclicYear = time.m_data.size() == MTEO::ClimateDataLoader::HOURS_PER_YEAR && time.m_data.back() == 365;
	const QStringList formats = cyclicYear
		? QStringList{ "hh:mm:ss:zzz\nddd dd MMM", "hh:mm:ss\nddd dd MMM", "hh:mm\nddd dd MMM", "hh:mm\nddd dd MMM",
					   "ddd dd MMM", "MMM", "MMM", "---" }
		: QStringList{ "hh:mm:ss:zzz\nddd dd MMM yyyy", "hh:mm:ss\nddd dd MMM yyyy", "hh:mm\nddd dd MMM yyyy",
					   "hh:mm\nddd dd MMM yyyy", "ddd dd MMM yyyy", "Www yyyy", "MMM yyyy", "yyyy" };
	for (CHL::LineSeriesContentModel * model : m_models) {
		model->setAxisData(formats, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisDateTimeFormats);
		// Automatic scaling is switched on again for each file, so a range fixed for an earlier
		// one does not carry over.
		model->setAxisData(true, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisAutoScale);
		model->setAxisData(true, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisAutoScale);
	}
	// Stored last, so the path is marked as shown only after charts and labels are complete.
	m_currentFilePath = filePath;
}


// The index is not checked and must be below NUM_CI; the callers take it from the positions in
// m_models.
CHL::Chart * HyrClimateViewWidget::chart(unsigned int modelIndex) const {
	CHL::Chart * const charts[NUM_CI] = {
		m_ui->widgetChartTemperature, m_ui->widgetChartRelativeHumidity, m_ui->widgetChartShortwaveRadiation,
		m_ui->widgetChartLongwaveRadiation, m_ui->widgetChartRain
	};
	return charts[modelIndex];
}
