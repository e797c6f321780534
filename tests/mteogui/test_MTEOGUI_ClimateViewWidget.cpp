#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <MTEOGUI_ClimateViewWidget.h>
#include <MTEOGUI_StationInformation.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEOGUI::ClimateViewWidget;
using MTEOGUI::StationInformation;
typedef MTEO::ClimateDataLoader CDL;

const char * const PLOTS[] = {"widgetChartTemperature", "widgetChartRelativeHumidity", "widgetChartShortwaveRadiation",
							  "widgetChartLongwaveRadiation", "widgetChartRain"};

/*! Stations are climate files written by the test and read back with their data. */
class MTEOGUI_ClimateViewWidget : public ::testing::Test {
protected:
	StationInformation station(const std::string & name, const CDL & record, bool readData = true) {
		const std::string file = test::writeClimateFile(m_tmp.file(name + ".c6b"), record);
		StationInformation s("en");
		s.readInfo(QFileInfo(test::qs(file)), MTEOGUI::CS_Database, readData, false);
		return s;
	}

	QwtPlot * plot(const char * name) const {
		QwtPlot * p = m_view.findChild<QwtPlot *>(name);
		EXPECT_NE(p, nullptr) << name;
		return p;
	}
	/*! The curves of the plot, in attachment order. */
	std::vector<QwtPlotCurve *> curves(const char * name) const {
		std::vector<QwtPlotCurve *> result;
		for (QwtPlotItem * item : plot(name)->itemList(QwtPlotItem::Rtti_PlotCurve))
			result.push_back(static_cast<QwtPlotCurve *>(item));
		return result;
	}
	/*! Number of samples of every curve, plot by plot ("T 3, RH 3, ..."). */
	std::vector<size_t> sampleCounts() const {
		std::vector<size_t> counts;
		for (const char * name : PLOTS)
			for (QwtPlotCurve * c : curves(name))
				counts.push_back(c->dataSize());
		return counts;
	}
	QString meanText() const { return m_view.findChild<QLabel *>("labelMeanTemperature")->text(); }
	QString rainText() const { return m_view.findChild<QLabel *>("labelRainLoad")->text(); }

	test::MessageCapture	m_messages;
	test::TempDir			m_tmp;
	ClimateViewWidget		m_view;
};

} // namespace


TEST_F(MTEOGUI_ClimateViewWidget, ChartsAndCurves) {
	// before the first station: all charts hidden, labels empty
	for (const char * name : PLOTS)
		EXPECT_TRUE(plot(name)->isHidden()) << name;
	EXPECT_EQ(meanText(), "");
	EXPECT_EQ(rainText(), "");

	const struct {
		const char *				plot;
		std::vector<QString>		curveTitles;
		QString						title;
	} charts[] = {
		{"widgetChartTemperature", {"Temperature"}, "Temperature [C]"},
		{"widgetChartRelativeHumidity", {"relative Humidity"}, "Relative Humidity [%]"},
		{"widgetChartShortwaveRadiation", {"direct Radiation", "diffuse Radiation"}, "Shortwave Radiation [W/m2]"},
		{"widgetChartLongwaveRadiation", {"Longwave counter radiation"}, "Longwave Counter Radiation [W/m2]"},
		{"widgetChartRain", {"Rain"}, "Rain flow density [L/m2h]"},
	};
	for (const auto & c : charts) {
		// the units stay whole where a title wraps: a word joiner follows their slashes
		QString shown = plot(c.plot)->title().text();
		EXPECT_EQ(shown.count(QChar(0x2060)), c.title.count('/')) << c.plot;
		EXPECT_EQ(shown.remove(QChar(0x2060)), c.title);
		EXPECT_EQ(plot(c.plot)->axisTitle(QwtPlot::xBottom).text(), "Time [d]");
		std::vector<QString> titles;
		for (QwtPlotCurve * curve : curves(c.plot))
			titles.push_back(curve->title().text());
		EXPECT_EQ(titles, c.curveTitles) << c.plot;
	}
}


// In a low window (the preview of a 900 pixel high dialog leaves about 600 for the five charts)
// every chart keeps a canvas on which eight value labels stand apart; the charts scroll instead.
TEST_F(MTEOGUI_ClimateViewWidget, ChartsKeepTheirHeightAndScroll) {
	m_view.setClimate(station("low", test::potsdamRecord(48)));
	m_view.resize(480, 600);
	m_view.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
	QApplication::processEvents();
	int total = 0;
	for (const char * name : PLOTS) {
		QwtPlot * p = plot(name);
		ASSERT_TRUE(p->isVisible()) << name;
		const int lineHeight = QFontMetrics(p->axisFont(QwtPlot::yLeft)).height();
		EXPECT_GE(p->canvas()->height(), 8 * lineHeight * 5 / 4) << name;
		total += p->height();
	}
	QScrollArea * area = m_view.findChild<QScrollArea *>("scrollArea");
	ASSERT_NE(area, nullptr);
	EXPECT_GT(total, area->viewport()->height());
	EXPECT_TRUE(area->verticalScrollBar()->isVisible());
	EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}


// At the least width a layout gives the preview, the annual values and their captions are whole:
// the given width where they fit, more where they need it (here with a large font); the charts
// take the width they get.
TEST_F(MTEOGUI_ClimateViewWidget, LeastWidthKeepsTheAnnualValuesWhole) {
	m_view.setLeastWidth(240);
	EXPECT_EQ(m_view.minimumWidth(), 240);
	for (const int pointSize : { 0, 22 }) {
		SCOPED_TRACE(pointSize);
		if (pointSize > 0) {
			QFont large = m_view.font();
			large.setPointSize(pointSize);
			m_view.setFont(large);
		}
		m_view.setClimate(station(pointSize > 0 ? "large" : "small", test::potsdamRecord(48)));
		EXPECT_GE(m_view.minimumWidth(), 240);
		m_view.resize(m_view.minimumWidth(), 600);
		m_view.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
		QApplication::processEvents();
		for (const char * name : { "label", "labelMeanTemperature", "label_2", "labelRainLoad" }) {
			const QLabel * label = m_view.findChild<QLabel *>(name);
			ASSERT_NE(label, nullptr) << name;
			EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
		}
	}
	EXPECT_GT(m_view.minimumWidth(), 240);
}


TEST_F(MTEOGUI_ClimateViewWidget, CyclicYear) {
	// annual hourly data without time points; rain 1 l/m2h: 8760 values span 8759 hours
	CDL record = test::potsdamRecord(CDL::HOURS_PER_YEAR);
	record.m_data[CDL::RainFluxHorizontal].assign(CDL::HOURS_PER_YEAR, 1.0);
	m_view.setClimate(station("cyclic", record));

	EXPECT_EQ(sampleCounts(), std::vector<size_t>(6, CDL::HOURS_PER_YEAR));
	for (const char * name : PLOTS) {
		EXPECT_FALSE(plot(name)->isHidden()) << name;
		const QwtScaleDiv & axis = plot(name)->axisScaleDiv(QwtPlot::xBottom);
		EXPECT_EQ(axis.lowerBound(), 0) << name;
		EXPECT_EQ(axis.upperBound(), 365) << name;
	}
	QwtPlotCurve * temperature = curves("widgetChartTemperature").front();
	EXPECT_DOUBLE_EQ(temperature->sample(0).x(), 1.0 / 24);
	EXPECT_DOUBLE_EQ(temperature->sample(CDL::HOURS_PER_YEAR - 1).x(), 365);
	EXPECT_EQ(temperature->sample(5).y(), 10);
	EXPECT_EQ(curves("widgetChartShortwaveRadiation")[1]->sample(7).y(), 100);	// diffuse
	EXPECT_EQ(meanText(), "10.00 C");
	EXPECT_EQ(rainText(), "8759 l/m2a");
}


TEST_F(MTEOGUI_ClimateViewWidget, TimeWeightedMeanAndRainLoad) {
	// time points 0, 1 h, 3 h, 4 h with T = 0, 10, 10, 20 and rain 0, 2, 2, 0 l/m2h:
	// mean T = (0.5*(0+10)*1 + 10*2 + 0.5*(10+20)*1) / 4 = (5 + 20 + 15) / 4 = 10.00
	// rain = 0.5*(0+2)*1 + 2*2 + 0.5*(2+0)*1 = 6 l/m2
	CDL record = test::potsdamRecord(4);
	record.m_timePoints = {0, 3600, 3 * 3600, 4 * 3600};
	record.m_data[CDL::Temperature] = {0, 10, 10, 20};
	record.m_data[CDL::RainFluxHorizontal] = {0, 2, 2, 0};
	m_view.setClimate(station("weighted", record));
	EXPECT_EQ(meanText(), "10.00 C");
	EXPECT_EQ(rainText(), "6 l/m2a");
	// x in days
	QwtPlotCurve * rain = curves("widgetChartRain").front();
	ASSERT_EQ(rain->dataSize(), 4u);
	EXPECT_DOUBLE_EQ(rain->sample(2).x(), 3.0 / 24);

	// unequal steps weigh the values: T = 0, 30 over 1 h, then 30 over 9 h
	// mean = (0.5*(0+30)*1 + 30*9) / 10 = 285 / 10 = 28.50 (the plain mean of the values is 20)
	CDL uneven = test::potsdamRecord(3);
	uneven.m_timePoints = {0, 3600, 10 * 3600};
	uneven.m_data[CDL::Temperature] = {0, 30, 30};
	m_view.setClimate(station("uneven", uneven));
	EXPECT_EQ(meanText(), "28.50 C");
	// 0.5 l/m2h over 10 h
	EXPECT_EQ(rainText(), "5 l/m2a");

	// in the program's number format (German: decimal comma), as the coordinates beside it
	const QLocale previous;
	QLocale::setDefault(QLocale(QLocale::German));
	m_view.setClimate(station("german", uneven));
	QLocale::setDefault(previous);
	EXPECT_EQ(meanText(), "28,50 C");
	EXPECT_EQ(rainText(), "5 l/m2a");
}


TEST_F(MTEOGUI_ClimateViewWidget, IncompleteAndMissingData) {
	// one missing humidity value empties the humidity chart only
	CDL record = test::potsdamRecord(4);
	record.m_data[CDL::RelativeHumidity][2] = -9999;
	m_view.setClimate(station("humidity", record));
	EXPECT_EQ(sampleCounts(), (std::vector<size_t>{4, 0, 4, 4, 4, 4}));
	EXPECT_EQ(meanText(), "10.00 C");

	// missing temperature and rain: empty charts, zero figures
	CDL noRain = test::potsdamRecord(4);
	noRain.m_data[CDL::Temperature][0] = -9999;
	noRain.m_data[CDL::RainFluxHorizontal][3] = -9999;
	m_view.setClimate(station("norain", noRain));
	EXPECT_EQ(sampleCounts(), (std::vector<size_t>{0, 4, 4, 4, 4, 0}));
	EXPECT_EQ(meanText(), "0.00 C");
	EXPECT_EQ(rainText(), "0 l/m2a");

	// a station read without data: five visible, empty charts
	m_view.setClimate(station("header", test::potsdamRecord(4), false));
	EXPECT_EQ(sampleCounts(), std::vector<size_t>(6, 0));
	for (const char * name : PLOTS)
		EXPECT_FALSE(plot(name)->isHidden()) << name;
	EXPECT_EQ(meanText(), "0.00 C");
	EXPECT_EQ(rainText(), "0 l/m2a");

	// a station without file after one with data empties the charts as well
	m_view.setClimate(station("full", test::potsdamRecord(4)));
	EXPECT_EQ(sampleCounts(), std::vector<size_t>(6, 4));
	m_view.setClimate(StationInformation("en"));
	EXPECT_EQ(sampleCounts(), std::vector<size_t>(6, 0));
	EXPECT_EQ(meanText(), "0.00 C");
	EXPECT_EQ(rainText(), "0 l/m2a");
}


TEST_F(MTEOGUI_ClimateViewWidget, SameFileIsNotShownAgain) {
	CDL record = test::potsdamRecord(4);
	m_view.setClimate(station("same", record));
	EXPECT_EQ(meanText(), "10.00 C");
	// the file changed in between: the second call still changes nothing
	record.m_data[CDL::Temperature].assign(4, 20.0);
	record.m_data[CDL::RelativeHumidity][0] = -9999;
	m_view.setClimate(station("same", record));
	EXPECT_EQ(meanText(), "10.00 C");
	EXPECT_EQ(sampleCounts(), std::vector<size_t>(6, 4));
	EXPECT_EQ(curves("widgetChartTemperature").front()->sample(0).y(), 10);
}


TEST_F(MTEOGUI_ClimateViewWidget, SingleTimePoint) {
	// no interval to average over: no mean, no rain
	CDL record = test::potsdamRecord(1);
	m_view.setClimate(station("single", record));
	EXPECT_EQ(meanText(), "--- C");
	EXPECT_EQ(rainText(), "0 l/m2a");
	EXPECT_EQ(sampleCounts(), std::vector<size_t>(6, 1));
}
