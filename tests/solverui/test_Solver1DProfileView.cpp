// The live profile view of HygrionSolverUI on a hand-made visualisation information and the
// progress cache of a monitoring framework without thread.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QPen>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include <Solver1DProfileView.h>
#include <SolverThread.h>

namespace {

typedef HYGRION_MODEL::VisualizationInformation VI;
typedef CHL::AbstractChartModel ACM;
typedef CHL::AbstractCartesianChartModel CCM;
typedef CHL::AbstractLineSeriesModel LSM;

QString title(CHL::LineSeriesContentModel * model, int series) {
	return model->seriesData(series, LSM::SeriesTitle).toString();
}

QString axisTitle(CHL::LineSeriesContentModel * model, ACM::AxisPosition axis) {
	return model->axisData(axis, CCM::AxisTitleText).toString();
}

/*! Two constructions: elements 0, 1 (20 C, 50 %, 10 kg/m3; 10 C, 80 %, 20 kg/m3) and element 3
	(5 C, 60 %, 40 kg/m3); volumes 0.1, 0.2 and 0.5.
*/
class ProfileViewTest : public ::testing::Test {
protected:
	ProfileViewTest() : m_framework(nullptr) {
		m_values = { {293.15, 0.5, 10}, {283.15, 0.8, 20}, {0, 0, 0}, {278.15, 0.6, 40} };
		m_info.m_profileDirection = 0;
		m_info.m_tEnd = 10000;
		m_info.m_elementValues = &m_values;
		m_info.m_idxTemperature = 0;
		m_info.m_idxRelativeHumidity = 1;
		m_info.m_idxMoistureMassDensity = 2;
		VI::Construction first;
		first.m_positions = {0.05, 0.15};
		first.m_volumes = {0.1, 0.2};
		first.m_elementNumbers = {0, 1};
		VI::Construction second;
		second.m_positions = {0.4};
		second.m_volumes = {0.5};
		second.m_elementNumbers = {3};
		m_info.m_constructions = {first, second};
		m_framework.m_visualizationInformation = &m_info;
		m_view.m_framework = &m_framework;
	}

	/*! A refresh of the cache at t, then the view's update (as the window does). */
	void refreshAndUpdate(double t) {
		m_framework.m_lastRefreshTime = MonitoringSolverFramework::FORCED_REFRESH;
		m_framework.writeProgress(t, false);
		m_view.update(t);
	}

	int progress() { return m_view.findChild<QProgressBar *>("progressBar")->value(); }

	std::vector<std::vector<double> >	m_values;
	VI									m_info;
	MonitoringSolverFramework			m_framework;
	Solver1DProfileView					m_view;
};

} // namespace


// The first update creates each construction's series in order with their pens and axes; later
// updates refresh them in place, the integral with its time axis.
TEST_F(ProfileViewTest, SeriesOfSeveralConstructions) {
	EXPECT_EQ(axisTitle(m_view.m_profileModel, ACM::AxisX), "Coordinate [m]");
	EXPECT_EQ(axisTitle(m_view.m_profileModel, ACM::AxisYRight), "Relative humidity [%]");
	EXPECT_FALSE(m_view.m_integralModel->axisData(ACM::AxisYRight, CCM::AxisEnabled).toBool());

	refreshAndUpdate(100);
	CHL::LineSeriesContentModel * profile = m_view.m_profileModel;
	ASSERT_EQ(profile->seriesCount(), 12);
	ASSERT_EQ(m_view.m_moistureModel->seriesCount(), 6);
	ASSERT_EQ(m_view.m_integralModel->seriesCount(), 2);
	const QString names[] = { "Temperatures [C]", "Min. Temperatures [C]", "Max. Temperatures [C]",
							  "Relative Humidity [%]", "Min. Relative Humidity [%]", "Max. Relative Humidity [%]" };
	for (int k = 0; k < 2; ++k) {
		for (int i = 0; i < 6; ++i) {
			SCOPED_TRACE(6 * k + i);
			EXPECT_EQ(title(profile, 6 * k + i), names[i]);
			// humidity on the right axis
			EXPECT_EQ(profile->seriesData(6 * k + i, LSM::SeriesLeftAxis).toBool(), i < 3);
		}
		EXPECT_EQ(title(m_view.m_moistureModel, 3 * k), "Moisture content [kg/m3]");
		EXPECT_EQ(title(m_view.m_integralModel, k), "Moisture content integral [kg]");
	}
	const QPen tPen = profile->seriesData(0, LSM::SeriesPen).value<QPen>();
	EXPECT_EQ(tPen.color(), QColor("#b02020"));
	EXPECT_EQ(tPen.width(), 2);
	const QPen rhLimit = profile->seriesData(10, LSM::SeriesPen).value<QPen>();
	EXPECT_EQ(rhLimit.color(), QColor("#1E90FF"));
	EXPECT_EQ(rhLimit.style(), Qt::DashLine);
	// the second construction's own x values and length
	EXPECT_EQ(profile->seriesData(6, LSM::SeriesValueCount).toInt(), 1);
	EXPECT_DOUBLE_EQ(profile->xValues(6)[0], 0.4);
	EXPECT_NEAR(profile->yValues(6)[0], 5, 1e-12);
	EXPECT_NEAR(profile->yValues(9)[0], 60, 1e-12);

	// refreshed: the second construction cools down, its integral gets a point
	m_values[3] = {273.15, 0.9, 30};
	refreshAndUpdate(200);
	ASSERT_EQ(profile->seriesCount(), 12);
	EXPECT_NEAR(profile->yValues(6)[0], 0, 1e-12);		// current
	EXPECT_NEAR(profile->yValues(7)[0], 0, 1e-12);		// minimum
	EXPECT_NEAR(profile->yValues(8)[0], 5, 1e-12);		// maximum
	EXPECT_NEAR(m_view.m_moistureModel->yValues(3)[0], 30, 1e-12);
	ASSERT_EQ(m_view.m_integralModel->seriesData(1, LSM::SeriesValueCount).toInt(), 2);
	EXPECT_DOUBLE_EQ(m_view.m_integralModel->yValues(1)[0], 20);
	EXPECT_DOUBLE_EQ(m_view.m_integralModel->yValues(1)[1], 15);
	// 10*0.1 + 20*0.2 at both times
	EXPECT_NEAR(m_view.m_integralModel->yValues(0)[1], 5, 1e-12);
	// 200 s: the time axis in minutes
	EXPECT_EQ(axisTitle(m_view.m_integralModel, ACM::AxisX), "Time [min]");
	EXPECT_DOUBLE_EQ(m_view.m_integralModel->xValues(0)[0], 100.0 / 60);
	EXPECT_DOUBLE_EQ(m_view.m_integralModel->xValues(0)[1], 200.0 / 60);
}


// The title and the values of the integral's time axis follow the last time point.
TEST_F(ProfileViewTest, IntegralTimeUnitFollowsTheLastTimePoint) {
	struct Case { double t; const char * unit; double factor; };
	const Case cases[] = {
		{ 0.5, "ms", 1000 }, { 1, "ms", 1000 }, { 100, "s", 1 }, { 180, "s", 1 }, { 1000, "min", 1.0 / 60 },
		{ 1800, "min", 1.0 / 60 }, { 7200, "h", 1.0 / 3600 }, { 43200, "h", 1.0 / 3600 },
		{ 86400, "d", 1.0 / 86400 }, { 180 * 86400.0, "d", 1.0 / 86400 }, { 200 * 86400.0, "a", 1.0 / (365 * 86400.0) },
	};
	m_info.m_tEnd = 1e9;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		refreshAndUpdate(c.t);
		EXPECT_EQ(axisTitle(m_view.m_integralModel, ACM::AxisX), QString("Time [%1]").arg(c.unit));
		const int n = m_view.m_integralModel->seriesData(0, LSM::SeriesValueCount).toInt();
		EXPECT_NEAR(m_view.m_integralModel->xValues(0)[n - 1], c.t * c.factor, 1e-9 * c.t * c.factor);
	}
}


// The progress bar: per mille of the duration, 1000 past the end and for a zero duration.
TEST_F(ProfileViewTest, ProgressBar) {
	struct Case { double tEnd; double t; int value; };
	const Case cases[] = { {10000, 2500, 250}, {10000, 9999.9, 999}, {10000, 10000, 1000}, {10000, 20000, 1000},
						   {0, 0, 1000}, {0, 5, 1000} };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		m_info.m_tEnd = c.tEnd;
		m_view.update(c.t);
		EXPECT_EQ(progress(), c.value);
	}
}


// 2D and 3D grids: only the progress bar moves.
TEST_F(ProfileViewTest, NoSeriesWithoutProfile) {
	for (int direction : {2, -1}) {
		m_info.m_profileDirection = direction;
		refreshAndUpdate(5000);
		EXPECT_EQ(progress(), 500);
		EXPECT_EQ(m_view.m_profileModel->seriesCount(), 0);
		EXPECT_EQ(m_view.m_moistureModel->seriesCount(), 0);
		EXPECT_EQ(m_view.m_integralModel->seriesCount(), 0);
	}
}


// Without temperature the humidity series come first and stay on the right axis; the left axis
// keeps its title.
TEST_F(ProfileViewTest, WithoutTemperature) {
	m_info.m_idxTemperature = VI::InvalidIndex;
	refreshAndUpdate(100);
	refreshAndUpdate(200);
	CHL::LineSeriesContentModel * profile = m_view.m_profileModel;
	ASSERT_EQ(profile->seriesCount(), 6);
	EXPECT_EQ(title(profile, 0), "Relative Humidity [%]");
	EXPECT_EQ(title(profile, 5), "Max. Relative Humidity [%]");
	for (int i = 0; i < 6; ++i)
		EXPECT_FALSE(profile->seriesData(i, LSM::SeriesLeftAxis).toBool());
	EXPECT_EQ(axisTitle(profile, ACM::AxisYLeft), "Temperature [C]");
	EXPECT_NEAR(profile->yValues(3)[0], 60, 1e-12);
}


// Without moisture mass density the moisture and integral charts go for good.
TEST_F(ProfileViewTest, WithoutMoistureTheMoistureChartsHide) {
	m_info.m_idxMoistureMassDensity = VI::InvalidIndex;
	m_view.show();
	refreshAndUpdate(100);
	refreshAndUpdate(200);
	EXPECT_TRUE(m_view.findChild<CHL::Chart *>("widgetProfile1")->isVisible());
	EXPECT_TRUE(m_view.findChild<CHL::Chart *>("widgetProfile2")->isHidden());
	EXPECT_TRUE(m_view.findChild<CHL::Chart *>("widgetIntegralMoisture")->isHidden());
	EXPECT_EQ(m_view.m_profileModel->seriesCount(), 12);
	EXPECT_EQ(m_view.m_moistureModel->seriesCount(), 0);
	EXPECT_EQ(m_view.m_integralModel->seriesCount(), 0);
	m_view.hide();
}
