#include <string>
#include <vector>

#include <QDateTime>
#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include "ClimateDatabaseFixture.h"
#include "HyrClimateFileInfo.h"
#include "HyrClimateViewWidget.h"

namespace {

using MTEO::ClimateDataLoader;
using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::AbstractLineSeriesModel;

/*! A description of the data as if read from the file 'path' (which need not exist). */
HyrClimateFileInfo describe(const ClimateDataLoader & data, const QString & path) {
	HyrClimateFileInfo info;
	info.m_fileInfo = QFileInfo(path);
	info.m_fileName = info.m_fileInfo.fileName();
	info.m_climateData = data;
	info.m_climateData.updateCheckBits();
	info.m_dataStatus = info.m_climateData.m_checkBits;
	return info;
}

/*! The chart names in the order of the models: temperature, humidity, short-wave, long-wave, rain. */
const char * const CHARTS[] = { "widgetChartTemperature", "widgetChartRelativeHumidity", "widgetChartShortwaveRadiation",
								"widgetChartLongwaveRadiation", "widgetChartRain" };

class ClimateViewWidget : public test::ClimateDatabaseFixture {
protected:
	/*! The model a chart draws; null while detached. */
	const CHL::LineSeriesContentModel * model(const char * chart) const {
		return dynamic_cast<const CHL::LineSeriesContentModel *>(m_view.findChild<CHL::Chart *>(chart)->model());
	}
	QString meanTemperature() const { return m_view.findChild<QLabel *>("labelMeanTemperature")->text(); }
	QString rainLoad() const { return m_view.findChild<QLabel *>("labelRainLoad")->text(); }
	/*! The titles of the series of a chart. */
	QStringList titles(const char * chart) const {
		QStringList list;
		for (int i = 0; i < model(chart)->seriesCount(); ++i)
			list << model(chart)->seriesData(i, AbstractLineSeriesModel::SeriesTitle).toString();
		return list;
	}
	QVariant xAxis(const char * chart, int role) const { return model(chart)->axisData(AbstractChartModel::AxisX, role); }

	HyrClimateViewWidget m_view;
};

} // namespace


TEST_F(ClimateViewWidget, OneConstantYear) {
	EXPECT_TRUE(meanTemperature().isEmpty());
	EXPECT_TRUE(rainLoad().isEmpty());
	for (const char * chart : CHARTS)
		EXPECT_EQ(model(chart), nullptr) << chart;

	m_view.setClimateFileInfo(describe(test::constantYear(), m_dir.path() + "/year.c6b"));
	// 8760 values of 10 C: mean 10; 8759 hourly trapezoids of 1 l/m2 each between 1/24 d and 365 d
	EXPECT_EQ(meanTemperature(), "10.00 C");
	EXPECT_EQ(rainLoad(), "8759 l/m2a");

	const struct {
		const char *	m_chart;
		QStringList		m_titles;
		const char *	m_chartTitle;
	} charts[] = {
		{ CHARTS[0], { "Temperature" }, "Temperature in [C]" },
		{ CHARTS[1], { "Relative humidity" }, "Relative humidity in [%]" },
		{ CHARTS[2], { "Direct radiation (normal direction)", "Diffuse radiation on horizontal surface" },
		  "Shortwave solar radiation in [W/m2]" },
		{ CHARTS[3], { "Longwave counter radiation" }, "Sky radiation in [W/m2]" },
		{ CHARTS[4], { "Rain on horizontal surface" }, "Rain in [l/m2h]" },
	};
	// 1 January 2010, 00:00 UTC, in ms since 1970
	const double zero = QDateTime(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
	for (const auto & c : charts) {
		SCOPED_TRACE(c.m_chart);
		const CHL::LineSeriesContentModel * m = model(c.m_chart);
		ASSERT_NE(m, nullptr);
		EXPECT_EQ(titles(c.m_chart), c.m_titles);
		EXPECT_EQ(m->data(AbstractChartModel::TitleText).toString(), c.m_chartTitle);
		EXPECT_FALSE(m->data(AbstractChartModel::LegendVisible).toBool());
		EXPECT_TRUE(xAxis(c.m_chart, AbstractCartesianChartModel::AxisDateTimeEnabled).toBool());
		EXPECT_EQ(xAxis(c.m_chart, AbstractCartesianChartModel::AxisDateTimeZero).toDateTime(),
				  QDateTime(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC));
		EXPECT_TRUE(xAxis(c.m_chart, AbstractCartesianChartModel::AxisAutoScale).toBool());
		// the date axis needs no title, also on the rain chart
		EXPECT_TRUE(xAxis(c.m_chart, AbstractCartesianChartModel::AxisTitleText).toString().isEmpty());
		const QStringList formats = xAxis(c.m_chart, AbstractCartesianChartModel::AxisDateTimeFormats).toStringList();
		ASSERT_EQ(formats.size(), 8);
		EXPECT_EQ(formats[6], "MMM");
		EXPECT_EQ(formats[7], "---");
		EXPECT_EQ(formats[4], "ddd dd MMM");
		for (int s = 0; s < m->seriesCount(); ++s) {
			ASSERT_EQ(m->seriesData(s, AbstractLineSeriesModel::SeriesValueCount).toInt(), 8760);
			// one point at the end of every hour: 1/24 d to 365 d after the date zero
			EXPECT_DOUBLE_EQ(m->xValues(s)[0], zero + 3600e3);
			EXPECT_DOUBLE_EQ(m->xValues(s)[8759], zero + 365 * 86400e3);
			EXPECT_EQ(m->seriesData(s, AbstractLineSeriesModel::SeriesLineWidth).toInt(), 1);
		}
	}
	EXPECT_EQ(model(CHARTS[0])->seriesData(0, AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#ee0000"));
	EXPECT_EQ(model(CHARTS[2])->seriesData(0, AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor(255, 204, 0));
	EXPECT_EQ(model(CHARTS[2])->seriesData(1, AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor(255, 230, 0));
	EXPECT_DOUBLE_EQ(model(CHARTS[3])->yValues(0)[42], 300);
}


TEST_F(ClimateViewWidget, AxisFollowsTheDataPeriod) {
	// three years of daily values from 0: a date axis with years in the labels
	m_view.setClimateFileInfo(describe(test::constantSeries(3 * 365 + 1, 86400), m_dir.path() + "/three.c6b"));
	EXPECT_TRUE(xAxis(CHARTS[0], AbstractCartesianChartModel::AxisDateTimeEnabled).toBool());
	const QStringList formats = xAxis(CHARTS[0], AbstractCartesianChartModel::AxisDateTimeFormats).toStringList();
	EXPECT_EQ(formats, (QStringList{ "hh:mm:ss:zzz\nddd dd MMM yyyy", "hh:mm:ss\nddd dd MMM yyyy", "hh:mm\nddd dd MMM yyyy",
									 "hh:mm\nddd dd MMM yyyy", "ddd dd MMM yyyy", "Www yyyy", "MMM yyyy", "yyyy" }));
	EXPECT_EQ(model(CHARTS[0])->seriesData(0, AbstractLineSeriesModel::SeriesValueCount).toInt(), 3 * 365 + 1);
	// 1095 days of 10 C and of 1 l/m2h: 10 C, 1095 * 24 l/m2
	EXPECT_EQ(meanTemperature(), "10.00 C");
	EXPECT_EQ(rainLoad(), "26280 l/m2a");

	// 100 days: a plain axis in days, the rain chart titled on its x axis
	m_view.setClimateFileInfo(describe(test::constantSeries(101, 86400), m_dir.path() + "/short.c6b"));
	for (const char * chart : CHARTS)
		EXPECT_FALSE(xAxis(chart, AbstractCartesianChartModel::AxisDateTimeEnabled).toBool()) << chart;
	EXPECT_EQ(xAxis(CHARTS[4], AbstractCartesianChartModel::AxisTitleText).toString(), "Time in [d]");
	EXPECT_TRUE(xAxis(CHARTS[0], AbstractCartesianChartModel::AxisTitleText).toString().isEmpty());
	EXPECT_DOUBLE_EQ(model(CHARTS[4])->xValues(0)[100], 100);
	EXPECT_EQ(rainLoad(), "2400 l/m2a");
}


TEST_F(ClimateViewWidget, AnnualValuesOverUnevenTimeSteps) {
	// time points 0, 1 and 3 d; temperature 0, 10, 10 C: (0 + 10) / 2 * 1 d + 10 * 2 d = 25 C d over
	// 3 d, mean 8.33 C; rain 2, 2, 0 l/m2h: (2 * 1 d + (2 + 0) / 2 * 2 d) * 24 h/d = 96 l/m2
	ClimateDataLoader data = test::constantSeries(3, 86400);
	data.m_timePoints = { 0, 86400, 3 * 86400 };
	data.m_data[ClimateDataLoader::Temperature] = { 0, 10, 10 };
	data.m_data[ClimateDataLoader::RainFluxHorizontal] = { 2, 2, 0 };
	m_view.setClimateFileInfo(describe(data, m_dir.path() + "/uneven.c6b"));
	EXPECT_EQ(meanTemperature(), "8.33 C");
	EXPECT_EQ(rainLoad(), "96 l/m2a");

	// a component whose count differs from the time points: its series is emptied, its sum 0
	data.m_data[ClimateDataLoader::RainFluxHorizontal] = { 2, 2 };
	data.m_data[ClimateDataLoader::Temperature] = { 5, 5, 5 };
	HyrClimateFileInfo shortRain = describe(data, m_dir.path() + "/shortrain.c6b");
	m_view.setClimateFileInfo(shortRain);
	EXPECT_EQ(meanTemperature(), "5.00 C");
	EXPECT_EQ(rainLoad(), "0 l/m2a");
	ASSERT_EQ(model(CHARTS[4])->seriesCount(), 1);
	EXPECT_EQ(model(CHARTS[4])->seriesData(0, AbstractLineSeriesModel::SeriesValueCount).toInt(), 0);
}


TEST_F(ClimateViewWidget, ComponentsWithoutCompleteData) {
	// some temperatures missing: status 2, no temperature series, mean 0
	ClimateDataLoader gaps = test::constantYear();
	gaps.m_data[ClimateDataLoader::Temperature][17] = -9999;
	const HyrClimateFileInfo info = describe(gaps, m_dir.path() + "/gaps.c6b");
	ASSERT_EQ(info.m_dataStatus[ClimateDataLoader::Temperature], 2);
	m_view.setClimateFileInfo(info);
	EXPECT_EQ(model(CHARTS[0])->seriesCount(), 0);
	EXPECT_EQ(meanTemperature(), "0.00 C");
	EXPECT_EQ(rainLoad(), "8759 l/m2a");
	EXPECT_EQ(model(CHARTS[1])->seriesCount(), 1);

	// direct only: the diffuse series goes, the direct one stays; back again: diffuse after direct
	m_view.setClimateFileInfo(describe(test::constantYear(), m_dir.path() + "/full.c6b"));
	ASSERT_EQ(titles(CHARTS[2]).size(), 2);
	ClimateDataLoader directOnly = test::constantYear();
	directOnly.m_data[ClimateDataLoader::SWRadiationDiffuse].assign(8760, 0);
	m_view.setClimateFileInfo(describe(directOnly, m_dir.path() + "/direct.c6b"));
	EXPECT_EQ(titles(CHARTS[2]), QStringList({ "Direct radiation (normal direction)" }));
	ClimateDataLoader diffuseOnly = test::constantYear();
	diffuseOnly.m_data[ClimateDataLoader::SWRadiationDirect].assign(8760, 0);
	m_view.setClimateFileInfo(describe(diffuseOnly, m_dir.path() + "/diffuse.c6b"));
	EXPECT_EQ(titles(CHARTS[2]), QStringList({ "Diffuse radiation on horizontal surface" }));
	m_view.setClimateFileInfo(describe(test::constantYear(), m_dir.path() + "/full2.c6b"));
	EXPECT_EQ(titles(CHARTS[2]), QStringList({ "Direct radiation (normal direction)", "Diffuse radiation on horizontal surface" }));
}


TEST_F(ClimateViewWidget, SameFileOnceAndNothingToDraw) {
	const QString path = m_dir.path() + "/year.c6b";
	m_view.setClimateFileInfo(describe(test::constantYear(), path));
	ASSERT_EQ(meanTemperature(), "10.00 C");
	// the same file again is not drawn again, even with other data
	ClimateDataLoader warmer = test::constantYear();
	warmer.m_data[ClimateDataLoader::Temperature].assign(8760, 20);
	m_view.setClimateFileInfo(describe(warmer, path));
	EXPECT_EQ(meanTemperature(), "10.00 C");
	EXPECT_DOUBLE_EQ(model(CHARTS[0])->yValues(0)[0], 10);

	// only a header read (every status 1): the charts are empty, the labels too
	HyrClimateFileInfo header = describe(warmer, m_dir.path() + "/other.c6b");
	header.m_dataStatus.fill(1);
	m_view.setClimateFileInfo(header);
	for (const char * chart : CHARTS)
		EXPECT_EQ(model(chart), nullptr) << chart;
	EXPECT_TRUE(meanTemperature().isEmpty());
	EXPECT_TRUE(rainLoad().isEmpty());
	// a file with rain but without wind cannot show driving rain; with nothing else nothing is drawn
	ClimateDataLoader rainOnly;
	rainOnly.m_data[ClimateDataLoader::RainFluxHorizontal].assign(8760, 1);
	m_view.setClimateFileInfo(describe(rainOnly, m_dir.path() + "/rain.c6b"));
	EXPECT_EQ(model(CHARTS[4]), nullptr);

	// the file drawn first is drawn again after another one
	m_view.setClimateFileInfo(describe(warmer, path));
	EXPECT_EQ(meanTemperature(), "20.00 C");
	EXPECT_DOUBLE_EQ(model(CHARTS[0])->yValues(0)[0], 20);
}
