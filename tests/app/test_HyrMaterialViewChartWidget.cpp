#include <cmath>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QPen>

#include <gtest/gtest.h>

#include <qwt_scale_div.h>

#include <KOR_Path.h>

#include <MM_Material.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_Chart.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_LineSeriesContentModel.h>

#include "AppTestSupport.h"
#include "HyrMaterialViewChartWidget.h"

namespace {

typedef CHL::AbstractCartesianChartModel CM;

/*! RHO_W * R_VAPOR * 293.15 K (Pa): pl = ln(phi) * RRT. */
const double RRT = 1000 * 461.89 * 293.15;
/*! DV_AIR / (R_VAPOR * T_REF_23): the vapour conductivity of still air (s). */
const double KV_AIR = 2.662e-5 / (461.89 * 296.15);

/*! The brick of the test data: THETA_POR 0.3, THETA_EFF 0.28, MEW 10; Theta_l(pC)_de through
	(pC, Theta_l) = (0, 0.28), (2, 0.25), (4, 0.15), (6, 0.03), (8, 0.005), (10, 0.001), (12, 0);
	lgKl(Theta_l) through (0, -20), (0.1, -14), (0.2, -10), (0.28, -8). Not prepared.
*/
MM::Material brick() {
	MM::Material m;
	m.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6"));
	return m;
}

/*! The brick with the sorption isotherm (RH, Theta_l) = (0, 0), (0.5, 0.004), (0.8, 0.005),
	(1, 0.28) as its only storage function.
*/
MM::Material sorptionBrick() {
	MM::Material m = brick();
	m.m_moistureStorage = MM::MoistureStorage();
	m.m_moistureStorage.read(std::string("FUNCTION = Theta_l(RH)\n0 0.5 0.8 1\n0 0.004 0.005 0.28\n"));
	return m;
}

/*! What one chart model holds. */
struct Drawn {
	explicit Drawn(const CHL::LineSeriesContentModel * m) {
		m_series = m->seriesCount();
		if (m_series > 0) {
			const int n = m->seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
			m_x.assign(m->xValues(0), m->xValues(0) + n);
			m_y.assign(m->yValues(0), m->yValues(0) + n);
			m_pen = m->seriesData(0, CHL::AbstractLineSeriesModel::SeriesPen).value<QPen>();
		}
		m_xMin = m->axisData(CM::AxisX, CM::AxisMinimum).toDouble();
		m_xMax = m->axisData(CM::AxisX, CM::AxisMaximum).toDouble();
		m_yMin = m->axisData(CM::AxisYLeft, CM::AxisMinimum).toDouble();
		m_yMax = m->axisData(CM::AxisYLeft, CM::AxisMaximum).toDouble();
		m_yLog = m->axisData(CM::AxisYLeft, CM::AxisLogarithmic).toBool();
		m_autoScale = m->axisData(CM::AxisX, CM::AxisAutoScale).toBool() || m->axisData(CM::AxisYLeft, CM::AxisAutoScale).toBool();
		m_minorTicks = m->axisData(CM::AxisYLeft, CM::AxisMaxMinorScale).toInt();
		m_xTitle = m->axisData(CM::AxisX, CM::AxisTitleText).toString();
		m_yTitle = m->axisData(CM::AxisYLeft, CM::AxisTitleText).toString();
		m_legend = m->data(CHL::AbstractChartModel::LegendVisible).toBool();
	}
	int					m_series = 0;
	std::vector<double>	m_x;
	std::vector<double>	m_y;
	QPen				m_pen;
	double				m_xMin, m_xMax, m_yMin, m_yMax;
	bool				m_yLog, m_autoScale, m_legend;
	int					m_minorTicks;
	QString				m_xTitle, m_yTitle;
};

/*! The chart widget with its four combo boxes. */
class HyrMaterialViewChartWidgetTest : public ::testing::Test {
protected:
	void select(int chart, int function) {
		QComboBox * box = m_widget.findChild<QComboBox *>(QString("comboBoxChartSelection%1").arg(chart + 1));
		ASSERT_NE(box, nullptr);
		box->setCurrentIndex(function);
	}
	Drawn drawn(int chart) const { return Drawn(m_widget.chartModel(chart)); }

	test::SettingsScope				m_scope{false};
	HyrMaterialViewChartWidget		m_widget;
};

} // namespace


TEST_F(HyrMaterialViewChartWidgetTest, ChartsOfTheBrickWithTheDefaultChoices) {
	EXPECT_EQ(drawn(0).m_series, 0) << "empty until a material is given";
	m_widget.setMaterial(brick());

	// chart 4, Kl(ThetaL): the points of the lgKl table as 10^y
	const Drawn kl = drawn(3);
	ASSERT_EQ(kl.m_series, 1);
	EXPECT_EQ(kl.m_x, (std::vector<double>{ 0, 0.1, 0.2, 0.28 }));
	ASSERT_EQ(kl.m_y.size(), 4u);
	const double expectedKl[] = { 1e-20, 1e-14, 1e-10, 1e-8 };
	for (std::size_t i = 0; i < 4; ++i)
		EXPECT_NEAR(kl.m_y[i] / expectedKl[i], 1, 1e-12) << i;
	EXPECT_EQ(kl.m_xMin, 0);
	EXPECT_EQ(kl.m_xMax, 0.28);
	// the whole curve, which spans twelve decades: max(1e-12 * 1e-8, 0.95 * 1e-20)
	EXPECT_NEAR(kl.m_yMin, 1e-20, 1e-32);
	EXPECT_NEAR(kl.m_yMax, 1.05e-8, 1e-20);
	EXPECT_TRUE(kl.m_yLog);
	EXPECT_EQ(kl.m_minorTicks, 9);
	EXPECT_FALSE(kl.m_autoScale);
	EXPECT_FALSE(kl.m_legend);
	EXPECT_EQ(kl.m_xTitle, "Moisture Content [m3/m3]");
	EXPECT_EQ(kl.m_yTitle, "Liquid conductivity [s]");
	EXPECT_EQ(kl.m_pen.color(), QColor("#2020b0"));
	EXPECT_EQ(kl.m_pen.widthF(), 2.0);

	// chart 1, ThetaL(rh) of a retention-curve material: 201 computed humidities in percent
	const Drawn rh = drawn(0);
	ASSERT_EQ(rh.m_series, 1);
	ASSERT_EQ(rh.m_x.size(), 201u);
	EXPECT_DOUBLE_EQ(rh.m_x[99], 79.2);
	EXPECT_DOUBLE_EQ(rh.m_x[100], 80);
	EXPECT_DOUBLE_EQ(rh.m_x[200], 100);
	// 80 %: pl = ln(0.8) RRT = -3.02139e7 Pa, pC 7.48021: 0.03 - 0.0125 * 1.48021 between pC 6 and 8
	EXPECT_NEAR(rh.m_y[100], 0.03 - 0.0125 * (std::log10(-std::log(0.8) * RRT) - 6), 1e-9);
	// 100 % gives -1 Pa, pC 0: THETA_EFF; the axis ends at that last value
	EXPECT_DOUBLE_EQ(rh.m_y[200], 0.28);
	EXPECT_EQ(rh.m_yMax, 0.28);
	EXPECT_EQ(rh.m_yMin, 0);
	EXPECT_EQ(rh.m_xMax, 100);
	EXPECT_FALSE(rh.m_yLog);
	EXPECT_EQ(rh.m_pen.color(), QColor("#5050ff"));

	// chart 2, ThetaL(pC): the table's own points; the y axis ends at the first value
	const Drawn pc = drawn(1);
	EXPECT_EQ(pc.m_x, (std::vector<double>{ 0, 2, 4, 6, 8, 10, 12 }));
	EXPECT_EQ(pc.m_y, (std::vector<double>{ 0.28, 0.25, 0.15, 0.03, 0.005, 0.001, 0 }));
	EXPECT_EQ(pc.m_xMax, 12);
	EXPECT_EQ(pc.m_yMax, 0.28);
	EXPECT_EQ(pc.m_xTitle, "Logarithm of Suction Pressure [log10(Pa)]");

	// chart 3, Kv(ThetaL) from the dry MEW 10: 401 samples of KV_AIR / 10 * (0.3 - ThetaL) / 0.3
	const Drawn kv = drawn(2);
	ASSERT_EQ(kv.m_x.size(), 401u);
	EXPECT_DOUBLE_EQ(kv.m_x[200], 0.14);
	EXPECT_DOUBLE_EQ(kv.m_x[400], 0.28);
	EXPECT_NEAR(kv.m_y[0], KV_AIR / 10, 1e-22);
	const double kvWet = KV_AIR / 10 * 0.02 / 0.3;
	EXPECT_NEAR(kv.m_y[400], kvWet, 1e-22);
	EXPECT_NEAR(kv.m_yMin, 0.95 * kvWet, 1e-22);
	EXPECT_NEAR(kv.m_yMax, 1.05 * KV_AIR / 10, 1e-22);
	EXPECT_EQ(kv.m_xMax, 0.28);
	EXPECT_EQ(kv.m_pen.color(), QColor("#8080c0"));
}


TEST_F(HyrMaterialViewChartWidgetTest, FunctionsOverTheRelativeHumidity) {
	m_widget.setMaterial(brick());
	select(2, HyrMaterialViewChartWidget::F_KV_RH);
	select(3, HyrMaterialViewChartWidget::F_KL_RH);

	// Kl over rh: each water content of the lgKl table at its humidity; ThetaL 0.1 lies between
	// (0.03, pC 6) and (0.15, pC 4) of the reverse table: pC 4.8333, pl = -68129 Pa
	const Drawn kl = drawn(3);
	ASSERT_EQ(kl.m_x.size(), 4u);
	EXPECT_NEAR(kl.m_x[1], 100 * std::exp(-std::pow(10, 6 - 2 * 0.07 / 0.12) / RRT), 1e-9);
	EXPECT_NEAR(kl.m_y[1], 1e-14, 1e-26);
	EXPECT_EQ(kl.m_xMax, 100);
	EXPECT_EQ(kl.m_xTitle, "Relative Humidity [%]");

	// Kv over rh: 401 samples, the last one at THETA_EFF: saturation, 100 %
	const Drawn kv = drawn(2);
	ASSERT_EQ(kv.m_x.size(), 401u);
	EXPECT_DOUBLE_EQ(kv.m_x[400], 100);
	EXPECT_EQ(kv.m_yTitle, "Vapor Permeability [s]");
}


TEST_F(HyrMaterialViewChartWidgetTest, SorptionIsothermMaterial) {
	m_widget.setMaterial(sorptionBrick());
	// function 0: the isotherm's own points, the humidities in percent
	const Drawn rh = drawn(0);
	EXPECT_EQ(rh.m_x, (std::vector<double>{ 0, 50, 80, 100 }));
	EXPECT_EQ(rh.m_y, (std::vector<double>{ 0, 0.004, 0.005, 0.28 }));
	EXPECT_EQ(rh.m_yMax, 0.28);
	// function 1 computed: 401 suctions pC = 12 i / 400; pC 0 is -1 Pa, 100 % by Kelvin
	const Drawn pc = drawn(1);
	ASSERT_EQ(pc.m_x.size(), 401u);
	EXPECT_DOUBLE_EQ(pc.m_x[200], 6);
	EXPECT_EQ(pc.m_yMax, pc.m_y[0]);
	// pC 6: phi = exp(-1e6 / RRT) = 0.99264, on the isotherm between (0.8, 0.005) and (1, 0.28)
	const double phi = std::exp(-1e6 / RRT);
	EXPECT_NEAR(pc.m_y[200], 0.005 + (phi - 0.8) / 0.2 * 0.275, 1e-9);
}


TEST_F(HyrMaterialViewChartWidgetTest, CapabilitiesDecideWhichChartsAreDrawn) {
	struct Case {
		const char *	name;
		unsigned int	flags;
		bool			drawn[HyrMaterialViewChartWidget::NUM_F];
	};
	const Case cases[] = {
		{ "hygrothermal", 0, { true, true, true, true, true, true } },
		{ "neither vapour nor liquid", MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT,
		  { false, false, false, false, false, false } },
		{ "liquid without vapour", MM::MaterialIdentification::VAPOR_TIGHT, { true, true, false, false, true, true } },
		{ "vapour without liquid", MM::MaterialIdentification::WATER_TIGHT, { true, true, true, true, false, false } },
	};
	for (const Case & c : cases) {
		MM::Material m = brick();
		m.m_identification.m_flags = c.flags;
		m_widget.setMaterial(m);
		for (int f = 0; f < HyrMaterialViewChartWidget::NUM_F; ++f) {
			select(0, f);
			const Drawn d = drawn(0);
			EXPECT_EQ(d.m_series, c.drawn[f] ? 1 : 0) << c.name << ", function " << f;
			if (!c.drawn[f]) {
				EXPECT_TRUE(d.m_xTitle.isEmpty()) << c.name << ", function " << f << ": axes as cleared";
			}
		}
	}
}


TEST_F(HyrMaterialViewChartWidgetTest, ZeroEffectiveSaturationCollapsesTransportCurves) {
	// air with a dry resistance factor: no moisture storage, vapour transport from MEW and
	// THETA_POR, no THETA_EFF
	MM::Material m = brick();
	m.m_identification.m_flags = MM::MaterialIdentification::AIR;
	m.m_paraStorage[MM::Material::THETA_EFF].clear();
	m_widget.setMaterial(m);
	const Drawn kv = drawn(2);
	ASSERT_EQ(kv.m_series, 1);
	ASSERT_EQ(kv.m_x.size(), 401u);
	for (double x : kv.m_x)
		EXPECT_EQ(x, 0);
	EXPECT_EQ(kv.m_xMax, 0);
}


TEST_F(HyrMaterialViewChartWidgetTest, OnePointCurveGetsAFivePercentYRange) {
	MM::Material m = brick();
	m.m_moistureTransport[MM::MD_U].read(std::string("FUNCTION = lgKv(Theta_l)\n0.1\n-11\n"));
	m_widget.setMaterial(m);
	const Drawn kv = drawn(2);
	ASSERT_EQ(kv.m_series, 1);
	ASSERT_EQ(kv.m_y.size(), 1u);
	EXPECT_NEAR(kv.m_yMin, 0.95e-11, 1e-24);
	EXPECT_NEAR(kv.m_yMax, 1.05e-11, 1e-24);
}


TEST_F(HyrMaterialViewChartWidgetTest, ChoicesAreSharedKeptAndRecomputeOnlyTheirChart) {
	int resets[4] = { 0, 0, 0, 0 };
	for (int i = 0; i < 4; ++i)
		QObject::connect(m_widget.chartModel(i), &CHL::AbstractChartModel::modelReset, &m_widget, [&resets, i]() { ++resets[i]; });
	m_widget.setMaterial(brick());
	EXPECT_EQ(std::vector<int>(resets, resets + 4), (std::vector<int>{ 1, 1, 1, 1 }));

	// the same function twice; only chart 2 is rebuilt
	select(1, HyrMaterialViewChartWidget::F_KL_THETAL);
	EXPECT_EQ(std::vector<int>(resets, resets + 4), (std::vector<int>{ 1, 2, 1, 1 }));
	EXPECT_EQ(drawn(1).m_x, drawn(3).m_x);

	// a new material keeps the choice
	MM::Material other = brick();
	other.m_moistureTransport[MM::MD_U] = MM::MoistureTransport();
	other.m_moistureTransport[MM::MD_U].read(std::string("FUNCTION = lgKl(Theta_l)\n0 0.28\n-18 -9\n"));
	m_widget.setMaterial(other);
	EXPECT_EQ(HyrMaterialViewChartWidget::selectedFunction(1), HyrMaterialViewChartWidget::F_KL_THETAL);
	EXPECT_EQ(drawn(1).m_x, (std::vector<double>{ 0, 0.28 }));

	// the table is shared by all instances, and a new instance starts with the defaults
	HyrMaterialViewChartWidget second;
	EXPECT_EQ(HyrMaterialViewChartWidget::selectedFunction(1), HyrMaterialViewChartWidget::F_THETAL_PC);
	QComboBox * box = second.findChild<QComboBox *>("comboBoxChartSelection2");
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->count(), 6);
	EXPECT_EQ(box->currentIndex(), 1);
	EXPECT_EQ(box->itemText(5), "Liquid conductivity: Kl(rh)");
}


// A conductivity that falls by many decades towards saturation (a vapour permeability of 1e-140
// at the wettest point): the drawn logarithmic axis shows the decades the curve spans, at most
// twelve below its largest value, not the whole fall.
TEST_F(HyrMaterialViewChartWidgetTest, LogarithmicAxesShowAtMostTwelveDecades) {
	MM::Material m = brick();
	m.m_moistureTransport[MM::MD_U].read(std::string("FUNCTION = lgKv(Theta_l)\n0 0.1 0.2 0.28\n-10 -10.5 -12 -140\n"));
	m_widget.setMaterial(m);
	m_widget.show();
	QApplication::processEvents();
	struct Case { int m_chart; double m_lowest; double m_highest; };
	const Case cases[] = {
		// Kv from 1e-10 down to 1e-140: twelve decades below 1e-10
		{ 2, 1e-22, 1.05e-10 },
		// Kl of the brick from 1e-20 to 1e-8: the whole curve (twelve decades)
		{ 3, 1e-20, 1.05e-8 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_chart);
		const Drawn d = drawn(c.m_chart);
		EXPECT_NEAR(std::log10(d.m_yMin), std::log10(c.m_lowest), 1e-9);
		EXPECT_NEAR(std::log10(d.m_yMax), std::log10(c.m_highest), 1e-9);
		// the chart draws that range
		const CHL::Chart * chart = m_widget.findChild<CHL::Chart *>(QString("widgetChart%1").arg(c.m_chart + 1));
		ASSERT_NE(chart, nullptr);
		const QwtScaleDiv & div = chart->axisScaleDiv(QwtAxis::YLeft);
		EXPECT_NEAR(std::log10(div.lowerBound()), std::log10(c.m_lowest), 1e-6);
		EXPECT_NEAR(std::log10(div.upperBound()), std::log10(c.m_highest), 1e-6);
	}
}
