// The ground pages of the critical DIN 4108-3 ground and of the WTA 6.2 (2025) ground model,
// and the example wall with a WTA ground stored through the dialog's ground page, run by the
// built solver.
#include <cmath>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <KOR_Constants.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_PlotZoomer.h>

#include <qwt_plot_canvas.h>

#include "HyrInterfaceEditWidgetGround.h"
#include "HyrInterfaceEditWidgetGroundDIN4108Critical.h"
#include "HyrInterfaceEditWidgetGroundWTA2025.h"
#include "InterfaceDialogFixture.h"
#include "LocationClimateFixture.h"
#include "PreviewChartSupport.h"
#include "TestMessageCapture.h"
#include "TestProcess.h"

namespace {

using HYGRION::Interface;
using QtVela::ValidatingLineEdit;
using test::chartModel;
using test::child;
using test::seriesX;
using test::seriesY;

const double PI = 3.14159265358979323846;
/*! rho_w * R_v * T_ref of the ground moisture conversions: 1000 * 461.89 * 296.15 J/m3. */
const double RHO_R_T = 136788723.5;

/*! Replaces the text of a field as a user does (select all, type) and finishes the edit as
	Return or leaving the field does: a valid entry is announced by editingFinishedSuccessfully().
	(Return itself would be swallowed by a field that finished an edit less than 100 ms before.)
*/
void typeInto(ValidatingLineEdit * field, const QString & text) {
	QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
	QTest::keyClick(field, Qt::Key_Delete);
	if (!text.isEmpty())
		QTest::keyClicks(field, text);
	if (field->isValid())
		emit field->editingFinishedSuccessfully();
}

/*! A ground interface as the dialog hands it to a page for storing: everything cleared. */
Interface clearedGroundInterface() {
	return test::clearedInterface(Interface::IT_GROUND_CONTACT);
}


/*! The chart conventions of the previews: titles, fonts, scales inside, legend inside, no zoom. */
void expectPreviewChart(QWidget * page, const char * chartName, const QString & title) {
	CHL::Chart * chart = child<CHL::Chart>(page, chartName);
	ASSERT_NE(chart, nullptr);
	const CHL::AbstractChartModel * model = chart->model();
	ASSERT_NE(model, nullptr);
	EXPECT_EQ(model->data(CHL::AbstractChartModel::TitleText).toString(), title);
	EXPECT_TRUE(model->data(CHL::AbstractChartModel::AxisScalesInside).toBool());
	EXPECT_EQ(model->data(CHL::AbstractChartModel::LegendPosition).toInt(), 4);
	EXPECT_EQ(model->axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitleText).toString(),
			  "Time [d]");
	EXPECT_EQ(model->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisTitleText).toString(),
			  "Temperature [°C]");
	for (CHL::AbstractChartModel::AxisPosition axis : { CHL::AbstractChartModel::AxisX, CHL::AbstractChartModel::AxisYLeft }) {
		const QFont titleFont = model->axisData(axis, CHL::AbstractCartesianChartModel::AxisTitleFont).value<QFont>();
		EXPECT_EQ(titleFont.pointSize(), 9);
		EXPECT_EQ(titleFont.weight(), QFont::Bold);
		const QFont labelFont = model->axisData(axis, CHL::AbstractCartesianChartModel::AxisLabelFont).value<QFont>();
		EXPECT_EQ(labelFont.pointSize(), 9);
		EXPECT_EQ(labelFont.weight(), QFont::Normal);
	}
	ASSERT_NE(chart->zoomer(), nullptr);
	EXPECT_FALSE(chart->zoomer()->isEnabled());
	EXPECT_EQ(chart->canvas()->cursor().shape(), Qt::ArrowCursor);
}

/*! Ground temperature of the WTA 6.2 (2025) model at hour h (C) for a location whose temperatures
	have the annual mean 'mean' and the monthly means from 'coldest' to 'warmest':
	mean + (warmest - coldest) / 2 * exp(-x k) * cos(2 pi (h - t_max) / 8760 - x k),
	k = sqrt(pi / (8760 a)).
*/
double wtaGroundTemperature(double h, double mean, double coldest, double warmest, double depth, double diffusivity,
							double phase)
{
	const double k = std::sqrt(PI / (8760 * diffusivity));
	return mean + (warmest - coldest) / 2 * std::exp(-depth * k) * std::cos(2 * PI * (h - phase) / 8760 - depth * k);
}

class GroundPagesTest : public test::InterfaceDialogFixture {
protected:
	std::string climateFile(const char * name) const { return (m_dir.path() + "/" + name).toStdString(); }
};

/*! The WTA 2025 page with its widgets. */
struct WTAPage {
	WTAPage() :
		m_page(nullptr),
		m_depth(child<ValidatingLineEdit>(&m_page, "lineEditDepth")),
		m_diffusivity(child<ValidatingLineEdit>(&m_page, "lineEditDiffusivity")),
		m_phase(child<ValidatingLineEdit>(&m_page, "lineEditTMax")),
		m_relativeHumidity(child<ValidatingLineEdit>(&m_page, "lineEditGroundRH")),
		m_capillaryPressure(child<ValidatingLineEdit>(&m_page, "lineEditGroundCapillaryPressure")),
		m_liquid(child<QCheckBox>(&m_page, "checkBoxGroundLiquidTransport")),
		m_error(child<QLabel>(&m_page, "labelGroundCalculationError")),
		m_maximum(child<QLabel>(&m_page, "labelGroundMaximumInfo")),
		m_chart(child<CHL::Chart>(&m_page, "widgetChartGroundTemperature")),
		m_model(chartModel(&m_page, "widgetChartGroundTemperature"))
	{}

	/*! The failure text shown, empty while the preview is computed (then chart and maximum line
		are shown; while failed both are hidden).
	*/
	std::string failure() const {
		const bool failed = m_error->isVisibleTo(&m_page);
		EXPECT_NE(failed, m_chart->isVisibleTo(&m_page));
		if (failed) {
			EXPECT_FALSE(m_maximum->isVisibleTo(&m_page));
		}
		return failed ? m_error->text().toStdString() : std::string();
	}

	HyrInterfaceEditWidgetGroundWTA2025		m_page;
	ValidatingLineEdit *					m_depth;
	ValidatingLineEdit *					m_diffusivity;
	ValidatingLineEdit *					m_phase;
	ValidatingLineEdit *					m_relativeHumidity;
	ValidatingLineEdit *					m_capillaryPressure;
	QCheckBox *								m_liquid;
	QLabel *								m_error;
	QLabel *								m_maximum;
	CHL::Chart *							m_chart;
	CHL::LineSeriesContentModel *			m_model;
};

const char * const NO_LOCATION = "Ground climate preview requires a valid location weather file.";

} // namespace


// *** DIN 4108-3 critical ground ***

TEST_F(GroundPagesTest, CriticalGroundOfANewInterface) {
	HyrInterfaceEditWidgetGroundDIN4108Critical page(nullptr);
	page.populateUi(Interface());
	// the fixed wave, read-only
	const char * fixed[][2] = { { "lineEditTMin", "1" }, { "lineEditTMax", "17" }, { "lineEditTMean", "9" },
								{ "lineEditAmplitude", "8" }, { "lineEditDayMin", "32" }, { "lineEditPeriod", "365" } };
	for (const auto & f : fixed) {
		ValidatingLineEdit * field = child<ValidatingLineEdit>(&page, f[0]);
		EXPECT_EQ(field->text(), f[1]) << f[0];
		EXPECT_TRUE(field->isReadOnly()) << f[0];
	}
	EXPECT_EQ(child<ValidatingLineEdit>(&page, "lineEditGroundRH")->text(), "99.9700");
	// ln(0.9997) * 136 788 723.5 = -41 042.77 Pa
	ValidatingLineEdit * pressure = child<ValidatingLineEdit>(&page, "lineEditGroundCapillaryPressure");
	EXPECT_EQ(pressure->text(), "-41043");
	EXPECT_EQ(child<ValidatingLineEdit>(&page, "lineEditAlpha")->text(), "109");
	EXPECT_EQ(child<ValidatingLineEdit>(&page, "lineEditBeta")->text(), "0.01");
	EXPECT_FALSE(child<QCheckBox>(&page, "checkBoxGroundLiquidTransport")->isChecked());
	EXPECT_TRUE(pressure->isReadOnly());
	EXPECT_TRUE(pressure->isEnabled());
	EXPECT_FALSE(child<QLabel>(&page, "labelGroundCapillaryPressure")->isEnabled());
	EXPECT_TRUE(page.checkInput());

	// the stored relative humidity is dropped; the pressure keeps its exact value
	Interface stored = clearedGroundInterface();
	test::setPara(stored, Interface::P_GROUND_RELATIVE_HUMIDITY, 80, "%");
	page.storeInput(stored);
	EXPECT_EQ(test::setNames(stored), (std::vector<std::string>{ "OutdoorHeatTransferCoefficient", "OutdoorVaporTransferCoefficient",
			  "GroundCapillaryPressure", "UseGroundLiquidTransport" }));
	EXPECT_NEAR(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].get_value(KOR::Unit("Pa")), std::log(0.9997) * RHO_R_T, 1e-8);
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].IO_unit.name(), "Pa");
	EXPECT_EQ(stored.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT].get_value(KOR::Unit("W/m2K")), 109);
	EXPECT_EQ(stored.m_para[Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT].get_value(KOR::Unit("s/m")), 0.01);
	EXPECT_EQ(stored.m_para[Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT].IO_unit.name(), "s/m");
	EXPECT_FALSE(stored.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].m_state);

	// read back, the page shows and stores the same
	const std::string once = test::xmlOf(stored);
	page.populateUi(stored);
	Interface again = clearedGroundInterface();
	page.storeInput(again);
	EXPECT_EQ(test::xmlOf(again), once);
}


TEST_F(GroundPagesTest, CriticalGroundMoistureFieldsFollowEachOther) {
	HyrInterfaceEditWidgetGroundDIN4108Critical page(nullptr);
	page.show();
	ValidatingLineEdit * rh = child<ValidatingLineEdit>(&page, "lineEditGroundRH");
	ValidatingLineEdit * pressure = child<ValidatingLineEdit>(&page, "lineEditGroundCapillaryPressure");
	Interface iface;
	test::setPara(iface, Interface::P_GROUND_CAPILLARY_PRESSURE, -1, "Pa");
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	page.populateUi(iface);
	// exp(-1 / 136 788 723.5) = 0.999999993 rounds up
	EXPECT_EQ(rh->text(), "100.0000");
	EXPECT_FALSE(pressure->isReadOnly());
	EXPECT_TRUE(child<QLabel>(&page, "labelGroundCapillaryPressure")->isEnabled());

	struct Case {
		ValidatingLineEdit *	m_field;
		const char *			m_typed;
		const char *			m_shown;		// the field typed into, shown again
		const char *			m_other;		// the other field
		bool					m_valid;
	};
	const Case cases[] = {
		// at and above the humidity of -1 Pa the pressure is -1 Pa
		{ rh, "100", "100.0000", "-1", true },
		// ln(0.9) * 136 788 723.5 = -14 412 130.4 Pa
		{ rh, "90", "90.0000", "-14412130", true },
		// below 1e-10: MIN_PC_T * T_ref = -10 635 410.29 * 296.15 = -3 149 676 756 Pa, outside -1e9 .. -1
		{ rh, "0", "0.0000", "-3149676756", false },
		// exp(-1e6 / 136 788 723.5) = 0.992716
		{ pressure, "-1000000", "-1000000", "99.2716", true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_field->objectName().toStdString()) + " " + c.m_typed);
		typeInto(c.m_field, c.m_typed);
		ValidatingLineEdit * other = c.m_field == rh ? pressure : rh;
		EXPECT_EQ(c.m_field->text().toStdString(), c.m_shown);
		EXPECT_EQ(other->text().toStdString(), c.m_other);
		EXPECT_EQ(pressure->isValid(), c.m_valid);
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_EQ(page.checkInput(), c.m_valid);
		if (!c.m_valid) {
			ASSERT_EQ(script.count(), 1);
			EXPECT_EQ(script.m_seen[0].m_title, "Input error");
			EXPECT_EQ(script.m_seen[0].m_text, "A valid numeric value is required.");
			EXPECT_EQ(page.focusWidget(), pressure);
		}
	}
	// the last edit is stored, as typed
	Interface stored = clearedGroundInterface();
	page.storeInput(stored);
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].get_value(KOR::Unit("Pa")), -1e6);
	EXPECT_TRUE(stored.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].m_state);
}


TEST_F(GroundPagesTest, CriticalGroundTransferCoefficientsLeaveTheMoistureAlone) {
	HyrInterfaceEditWidgetGroundDIN4108Critical page(nullptr);
	page.show();
	Interface iface;
	test::setPara(iface, Interface::P_GROUND_CAPILLARY_PRESSURE, -1e9, "Pa");
	test::setPara(iface, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 80, "W/m2K");
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	page.populateUi(iface);
	ValidatingLineEdit * pressure = child<ValidatingLineEdit>(&page, "lineEditGroundCapillaryPressure");
	EXPECT_EQ(pressure->text(), "-1000000000");
	EXPECT_EQ(child<ValidatingLineEdit>(&page, "lineEditGroundRH")->text(), "0.0668");
	EXPECT_EQ(child<ValidatingLineEdit>(&page, "lineEditAlpha")->text(), "80");
	typeInto(child<ValidatingLineEdit>(&page, "lineEditAlpha"), "120");
	typeInto(child<ValidatingLineEdit>(&page, "lineEditBeta"), "0.02");
	// from the shown 0.0668 % the pressure would move by about 1e5 Pa and leave its range
	EXPECT_EQ(pressure->text(), "-1000000000");
	EXPECT_TRUE(page.checkInput());
	Interface stored = clearedGroundInterface();
	page.storeInput(stored);
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].get_value(KOR::Unit("Pa")), -1e9);
	EXPECT_EQ(stored.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT].get_value(KOR::Unit("W/m2K")), 120);
	EXPECT_EQ(stored.m_para[Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT].get_value(KOR::Unit("s/m")), 0.02);

	// a value whose unit does not convert ends the reading silently: what follows is standard
	Interface wrong;
	test::setPara(wrong, Interface::P_GROUND_CAPILLARY_PRESSURE, -5000, "W/m2K");
	test::setPara(wrong, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 80, "W/m2K");
	test::MessageCapture capture;
	page.populateUi(wrong);
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_EQ(pressure->text(), "-41043");
	EXPECT_EQ(child<ValidatingLineEdit>(&page, "lineEditAlpha")->text(), "109");
}


TEST_F(GroundPagesTest, CriticalGroundChartShowsTheFixedWave) {
	QLocale::setDefault(QLocale::c());
	HyrInterfaceEditWidgetGroundDIN4108Critical page(nullptr);
	expectPreviewChart(&page, "widgetChartTemperature", "Ground temperature (DIN 4108-3 critical)");
	const CHL::LineSeriesContentModel * model = chartModel(&page, "widgetChartTemperature");
	ASSERT_NE(model, nullptr);
	// drawn by the constructor already; populating redraws into the same series
	page.populateUi(Interface());
	page.populateUi(Interface());
	ASSERT_EQ(model->seriesCount(), 1);
	EXPECT_EQ(model->seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Ground temperature");
	EXPECT_EQ(model->seriesData(0, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#a00000"));
	const std::vector<double> x = seriesX(model, 0);
	const std::vector<double> y = seriesY(model, 0);
	ASSERT_EQ(x.size(), 366u);
	ASSERT_EQ(y.size(), 366u);
	// T(d) = 9 - 8 cos(2 pi (d - 32) / 365): 2.18 C on day 0, 1 C on day 32, 17 C half a year later
	EXPECT_NEAR(y[0], 2.1833798311895256, 1e-9);
	for (std::size_t d = 0; d < 366; ++d) {
		EXPECT_EQ(x[d], static_cast<double>(d));
		EXPECT_NEAR(y[d], 9 - 8 * std::cos(2 * PI * (static_cast<double>(d) - 32) / 365), 1e-9) << d;
	}
	EXPECT_NEAR(y[32], 1, 1e-12);
	// days 214 and 215 lie equally far from 214.5: the first counts
	EXPECT_EQ(child<QLabel>(&page, "labelGroundMaximumInfo")->text(), "Maximum ground temperature: 17.00 °C at day 214");

	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	page.populateUi(Interface());
	EXPECT_EQ(child<QLabel>(&page, "labelGroundMaximumInfo")->text(), "Maximum ground temperature: 17,00 °C at day 214");
}


// *** WTA 6.2 (2025) ground ***

TEST_F(GroundPagesTest, WTAGroundOfANewInterfaceWithoutLocationClimate) {
	WTAPage p;
	// nothing drawn before the first populateUi()
	EXPECT_FALSE(p.m_chart->isVisibleTo(&p.m_page));
	EXPECT_FALSE(p.m_maximum->isVisibleTo(&p.m_page));
	EXPECT_EQ(p.m_error->text(), "");
	p.m_page.populateUi(Interface());
	EXPECT_EQ(p.m_depth->text(), "1");
	EXPECT_EQ(p.m_diffusivity->text(), "0.0048");
	EXPECT_EQ(p.m_phase->text(), "4704");
	EXPECT_EQ(p.m_relativeHumidity->text(), "99.9700");
	EXPECT_EQ(p.m_capillaryPressure->text(), "-41043");
	EXPECT_FALSE(p.m_liquid->isChecked());
	EXPECT_TRUE(p.m_capillaryPressure->isReadOnly());
	EXPECT_FALSE(child<QLabel>(&p.m_page, "labelGroundCapillaryPressure")->isEnabled());
	EXPECT_EQ(p.failure(), NO_LOCATION);
	EXPECT_EQ(p.m_model->seriesCount(), 0);
	expectPreviewChart(&p.m_page, "widgetChartGroundTemperature", "Ambient and Ground Temperature");
	EXPECT_TRUE(p.m_page.checkInput());

	Interface stored = clearedGroundInterface();
	test::setPara(stored, Interface::P_GROUND_RELATIVE_HUMIDITY, 80, "%");
	p.m_page.storeInput(stored);
	EXPECT_EQ(test::setNames(stored), (std::vector<std::string>{ "GroundDepth", "GroundMaterialDiffusivity",
			  "GroundPhaseShiftSurface", "GroundCapillaryPressure", "UseGroundLiquidTransport" }));
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_DEPTH].IO_unit.name(), "m");
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_MATERIAL_DIFFUSIVITY].get_value(KOR::Unit("m2/h")), 0.0048);
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_MATERIAL_DIFFUSIVITY].IO_unit.name(), "m2/h");
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_PHASE_SHIFT_SURFACE].get_value(KOR::Unit("h")), 4704);
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_PHASE_SHIFT_SURFACE].IO_unit.name(), "h");
	EXPECT_NEAR(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].get_value(KOR::Unit("Pa")), std::log(0.9997) * RHO_R_T, 1e-8);

	// a missing file is as good as none
	test::setLocationClimate(climateFile("absent.c6b"));
	typeInto(p.m_depth, "2");
	EXPECT_EQ(p.failure(), NO_LOCATION);
}


TEST_F(GroundPagesTest, WTAGroundPreviewFollowsTheGroundModel) {
	test::setLocationClimate(test::writeLocationClimate(climateFile("year.c6b"), 8760, test::januaryJulyTemperature));
	const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
	WTAPage p;
	p.m_page.populateUi(Interface());
	ASSERT_EQ(p.failure(), "");
	ASSERT_EQ(p.m_model->seriesCount(), 2);
	EXPECT_EQ(p.m_model->seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Ambient air");
	EXPECT_EQ(p.m_model->seriesData(0, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#3f4c95"));
	EXPECT_EQ(p.m_model->seriesData(1, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Ground (WTA 6.2-2025)");
	EXPECT_EQ(p.m_model->seriesData(1, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#a00000"));

	// the ambient air over the hours of the year in days (no time points in the file)
	const std::vector<double> ambientX = seriesX(p.m_model, 0);
	const std::vector<double> ambientY = seriesY(p.m_model, 0);
	ASSERT_EQ(ambientX.size(), 8760u);
	EXPECT_EQ(ambientX[24], 1);
	EXPECT_EQ(ambientX[8759], 8759.0 / 24);
	EXPECT_EQ(ambientY[0], 0);
	EXPECT_EQ(ambientY[5000], 20);

	// monthly means 0, 20 and 10 C, annual mean 10 C: 10 + 10 * exp(-x k) cos(...) at 1 m
	const std::vector<double> groundX = seriesX(p.m_model, 1);
	const std::vector<double> groundY = seriesY(p.m_model, 1);
	ASSERT_EQ(groundY.size(), 8760u);
	for (std::size_t h = 0; h < 8760; h += 97)
		EXPECT_NEAR(groundY[h], wtaGroundTemperature(static_cast<double>(h), 10, 0, 20, 1, 0.0048, 4704), 1e-9) << h;
	// highest at 4704 h + x k * 8760 / (2 pi) = 5085.1 h: hour 5085, day 211.875, 17.608 C
	EXPECT_EQ(groundX[5085], 5085.0 / 24);
	EXPECT_TRUE(p.m_maximum->isVisibleTo(&p.m_page));
	EXPECT_EQ(p.m_maximum->text(), "Maximum ground temperature: 17.61 °C at day 211.88");

	// a second run replaces the values: at 2 m the wave is damped by exp(-2 k)
	QSignalSpy changed(p.m_model, &CHL::LineSeriesContentModel::seriesChanged);
	typeInto(p.m_depth, "2");
	EXPECT_EQ(p.failure(), "");
	EXPECT_GT(changed.count(), 0);
	ASSERT_EQ(p.m_model->seriesCount(), 2);
	const std::vector<double> deeper = seriesY(p.m_model, 1);
	for (std::size_t h = 0; h < 8760; h += 97)
		EXPECT_NEAR(deeper[h], wtaGroundTemperature(static_cast<double>(h), 10, 0, 20, 2, 0.0048, 4704), 1e-9) << h;

	// the preview writes no file
	EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}


TEST_F(GroundPagesTest, WTAGroundPreviewFailuresKeepTheSeriesHidden) {
	const std::string year = test::writeLocationClimate(climateFile("year.c6b"), 8760, test::januaryJulyTemperature);
	test::setLocationClimate(year);
	WTAPage p;
	p.m_page.show();
	p.m_page.populateUi(Interface());
	ASSERT_EQ(p.failure(), "");

	// an emptied depth runs nothing; the next edit of another field finds it invalid
	typeInto(p.m_depth, "");
	EXPECT_EQ(p.failure(), "");
	typeInto(p.m_diffusivity, "0.005");
	EXPECT_EQ(p.failure(), "Invalid/missing input data. Cannot compute ground temperature.");
	EXPECT_EQ(p.m_model->seriesCount(), 2);
	typeInto(p.m_depth, "1");
	EXPECT_EQ(p.failure(), "");

	// the capillary pressure is not needed for the temperature
	p.m_liquid->setChecked(true);
	p.m_capillaryPressure->setText("0");
	typeInto(p.m_phase, "4000");
	EXPECT_EQ(p.failure(), "");
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(p.m_page.checkInput());
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text, "A valid numeric value is required.");
		EXPECT_EQ(p.m_page.focusWidget(), p.m_capillaryPressure);
	}
	typeInto(p.m_capillaryPressure, "-20000");

	// data without temperatures, and a file that is no climate file
	test::setLocationClimate(test::writeLocationClimate(climateFile("empty.c6b"), 0, test::januaryJulyTemperature));
	{
		test::MessageCapture capture;
		typeInto(p.m_depth, "1.5");
		EXPECT_EQ(p.failure(), "Could not read location climate data for preview.");
		bool reported = false;
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			if (e.text.find("Location climate has no temperature data.") != std::string::npos) {
				reported = true;
				EXPECT_EQ(e.type, KOR::MSG_ERROR);
				EXPECT_EQ(e.functionId, "[HyrInterfaceEditWidgetGroundWTA2025::updateTemperaturePreview]");
			}
		EXPECT_TRUE(reported);
	}
	ASSERT_TRUE(test::writeText(QString::fromStdString(climateFile("broken.c6b")), "not a climate file"));
	test::setLocationClimate(climateFile("broken.c6b"));
	{
		test::MessageCapture capture;
		typeInto(p.m_depth, "1.25");
		EXPECT_EQ(p.failure(), "Could not read location climate data for preview.");
		EXPECT_GT(capture.count(KOR::MSG_ERROR), 0u);
	}
	EXPECT_EQ(p.m_model->seriesCount(), 2);

	// a year of 8759 hours with time points needs no particular count; the ambient series runs
	// over the time points
	test::setLocationClimate(test::writeLocationClimate(climateFile("short.c6b"), 8759, test::januaryJulyTemperature));
	typeInto(p.m_depth, "1");
	EXPECT_EQ(p.failure(), "");
	EXPECT_EQ(seriesX(p.m_model, 0).size(), 8759u);
	EXPECT_EQ(seriesX(p.m_model, 0)[48], 2);
	EXPECT_EQ(seriesY(p.m_model, 1).size(), 8759u);

	// switching liquid transport only changes the pressure controls: no run
	test::setLocationClimate(climateFile("absent.c6b"));
	QSignalSpy changed(p.m_model, &CHL::LineSeriesContentModel::seriesChanged);
	p.m_liquid->setChecked(false);
	p.m_liquid->setChecked(true);
	EXPECT_EQ(changed.count(), 0);
	EXPECT_EQ(p.failure(), "");
	EXPECT_FALSE(p.m_capillaryPressure->isReadOnly());
	// an edit of a moisture field runs it
	typeInto(p.m_relativeHumidity, "99");
	EXPECT_EQ(p.failure(), NO_LOCATION);
	// ln(0.99) * 136 788 723.5 = -1 374 772.6 Pa
	EXPECT_EQ(p.m_capillaryPressure->text(), "-1374773");
}


TEST_F(GroundPagesTest, WTAGroundStoresWhatItShows) {
	WTAPage p;
	p.m_page.show();
	Interface iface = clearedGroundInterface();
	test::setPara(iface, Interface::P_GROUND_DEPTH, 0.75, "m");
	test::setPara(iface, Interface::P_GROUND_MATERIAL_DIFFUSIVITY, 0.00123456789012345, "m2/h");
	test::setPara(iface, Interface::P_GROUND_PHASE_SHIFT_SURFACE, 4500.5, "h");
	test::setPara(iface, Interface::P_GROUND_CAPILLARY_PRESSURE, -123456.75, "Pa");
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	p.m_page.populateUi(iface);
	EXPECT_EQ(p.m_capillaryPressure->text(), "-123457");
	EXPECT_EQ(p.m_relativeHumidity->text(), QString::number(std::exp(-123456.75 / RHO_R_T) * 100, 'f', 4));
	Interface out = clearedGroundInterface();
	p.m_page.storeInput(out);
	EXPECT_EQ(test::xmlOf(out), test::xmlOf(iface));

	// the fields in order: the first invalid one is reported
	struct Case {
		ValidatingLineEdit *	m_field;
		const char *			m_text;
	};
	for (const Case & c : { Case{ p.m_depth, "101" }, Case{ p.m_diffusivity, "1e-6" }, Case{ p.m_phase, "8761" },
							Case{ p.m_relativeHumidity, "-1" }, Case{ p.m_capillaryPressure, "-0.5" } })
	{
		SCOPED_TRACE(c.m_field->objectName().toStdString());
		p.m_page.populateUi(iface);
		c.m_field->setText(c.m_text);
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(p.m_page.checkInput());
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Input error");
		EXPECT_EQ(p.m_page.focusWidget(), c.m_field);
	}

	// units that do not convert end the reading silently: the depth in K leaves all defaults
	Interface wrong;
	test::setPara(wrong, Interface::P_GROUND_DEPTH, 3, "K");
	test::setPara(wrong, Interface::P_GROUND_PHASE_SHIFT_SURFACE, 100, "h");
	test::MessageCapture capture;
	p.m_page.populateUi(wrong);
	EXPECT_EQ(p.m_depth->text(), "1");
	EXPECT_EQ(p.m_phase->text(), "4704");
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		EXPECT_EQ(e.functionId.find("populateUi"), std::string::npos) << e.text;
}


// *** End to end ***

TEST_F(GroundPagesTest, ExampleWallWithAWTAGroundPassesTheSolverInitialisation) {
	// the example wall in a folder of its own, its location climate the example's EPW file
	const QString dir = m_dir.path() + "/wall";
	const QString file = test::copyExampleWall(dir);
	ASSERT_FALSE(file.isEmpty());
	ASSERT_TRUE(m_handler->read(file));
	project().m_init.m_climateDataFilePath = KOR::Path("${Project Directory}/climate/Location.epw");

	// the outside interface becomes a WTA 2025 ground, stored through the ground page
	std::vector<Interface> & interfaces = project().m_conditions.m_interfaceList;
	ASSERT_EQ(interfaces[0].m_name, "Outside");
	Interface ground = interfaces[0];
	HyrInterfaceEditWidgetGround page(nullptr);
	page.populateUi(ground);
	test::choose(&page, "comboBoxGroundPresets", Interface::CTG_WTA_6_2_2025);
	HyrInterfaceEditWidgetGroundWTA2025 * wta = child<HyrInterfaceEditWidgetGroundWTA2025>(&page, "widgetGroundWTA2025");
	ASSERT_NE(wta, nullptr);
	// the preview ran on the example's location climate
	EXPECT_FALSE(child<QLabel>(wta, "labelGroundCalculationError")->isVisibleTo(wta));
	EXPECT_EQ(chartModel(wta, "widgetChartGroundTemperature")->seriesCount(), 2);
	typeInto(child<ValidatingLineEdit>(wta, "lineEditDepth"), "0.5");
	ASSERT_TRUE(page.checkInput());
	Interface stored = clearedGroundInterface();
	stored.m_name = "Outside";
	page.storeInput(stored);
	EXPECT_EQ(stored.m_climateTypeGround, Interface::CTG_WTA_6_2_2025);
	EXPECT_EQ(stored.m_otherSideType, Interface::OS_GROUND);
	interfaces[0] = stored;
	ASSERT_TRUE(m_handler->write(file));
	const std::string text = test::readFile(file.toStdString());
	EXPECT_NE(text.find("<ClimateTypeGround>GroundWTA_6_2_2025</ClimateTypeGround>"), std::string::npos) << text;
	EXPECT_NE(text.find("<KOR:Parameter name=\"GroundDepth\" unit=\"m\">0.5</KOR:Parameter>"), std::string::npos) << text;

	const test::ProcessResult r = test::runProcess(HYGRION_SOLVER_PROGRAM, { "--test-init", file.toStdString() },
												   dir.toStdString());
	EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
	EXPECT_NE(r.out.find("Interface 'Outside' [GroundContact] transformed to detailed model"), std::string::npos) << r.out;
}
