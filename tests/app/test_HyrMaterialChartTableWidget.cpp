// The function section editor: what every section shows and where its values come from, the
// read-only state, writing back into the material, the untouched working copy, and the reference
// curves and models computed from a prepared copy.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include <QAbstractItemDelegate>
#include <QTest>

#include <KOR_Constants.h>

#include "MaterialFunctionsFixture.h"

using namespace test;

namespace {

typedef std::vector<std::pair<double, double> > Points;

/*! Theta, superscript three: the water content header "Θl\n[m³/m³]". */
const QString THETA_HEADER = QString("%1l\n[m%2/m%2]").arg(QChar(0x0398)).arg(QChar(0x00B3));

/*! The names of the enabled section buttons, "Convert" for a shown and enabled "Create Kl from Dl". */
std::string enabledButtons(HyrMaterialChartTableWidget & w) {
	std::string s;
	const char * names[][2] = { { "pushButtonCreateModel", "Create" }, { "pushButtonRemoveModel", "Remove" },
								{ "pushButtonClean", "Clean" }, { "pushButtonComplete", "Complete" },
								{ "pushButtonConvertDlToKl", "Convert" } };
	for (const auto & n : names) {
		QAbstractButton * b = part<QAbstractButton>(w, n[0]);
		if (b != nullptr && b->isEnabled() && !b->isHidden())
			s += (s.empty() ? "" : " ") + std::string(n[1]);
	}
	return s;
}

/*! The brick without the transport parameter KG. */
MM::Material noKG() {
	MM::Material m = brick();
	m.m_paraTransport[MM::Material::KG].clear();
	return m;
}

/*! One row of the section table. */
struct SectionCase {
	const char *					name;
	MM::Material					(*material)();
	MCTW::MaterialFunctionType		type;
	const char *					description;
	/*! The material table that fills table 1 (null: computed or nothing). */
	const KOR::LinearSpline *		(*source)(const MM::Material &);
	/*! Computed values of table 1 where there is no source. */
	Points							computed;
	/*! Number of rows of table 1 and of table 2. */
	int								rows1;
	int								rows2;
	/*! Points of the reference curve of chart 1 (0 for none). */
	int								reference1;
	bool							locked;
	const char *					buttons;
	int								inputs;
	/*! Titles and units of chart 1, checked where the chart shows something. */
	const char *					xTitle;
	const char *					yTitle;
	const char *					xUnit;
	const char *					yUnit;
	/*! Headers of table 1, checked where it has rows. */
	QString							xHeader;
	QString							yHeader;
};

const KOR::LinearSpline * kgTable(const MM::Material & m) { return &m.m_airTransport[MM::MD_U].m_functions[MM::AirTransport::F_KG_THETAL]; }
const KOR::LinearSpline * lambdaTheta(const MM::Material & m) { return &m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]; }
const KOR::LinearSpline * sdPlus(const MM::Material & m) { return &m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_SD_POS_RH]; }
const KOR::LinearSpline * sdMinus(const MM::Material & m) { return &m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_SD_NEG_RH]; }
const KOR::LinearSpline * retention(const MM::Material & m) { return &m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE]; }
const KOR::LinearSpline * isotherm(const MM::Material & m) { return &m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_RH]; }
const KOR::LinearSpline * lgKl(const MM::Material & m) { return &m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL]; }
const KOR::LinearSpline * lgDl(const MM::Material & m) { return &m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGDL_THETAL]; }
const KOR::LinearSpline * uT(const MM::Material & m) { return &m.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T]; }

/*! DV_AIR / (MEW R_VAPOR T_REF_23) of the brick (MEW 10): 2.662e-5 / (10 * 461.89 * 296.15). */
const double KV0_BRICK = 2.662e-5 / (10 * 461.89 * 296.15);

const QString MOISTURE = "Moisture content in [m3/m3]";

std::vector<SectionCase> sectionCases() {
	const QString lambdaHeader = QString("%1\n[W/mK]").arg(QChar(0x03BB));
	return {
		{ "Kg table", brick, MCTW::MFT_AirPermeability, "Air permeability as function of moisture content",
		  kgTable, {}, 2, 0, 0, false, "Remove Clean", 2, "Moisture content in [m3/m3]", "Air permeability in [s]", "m3/m3", "s",
		  THETA_HEADER, "Kg\n[s]" },
		// (0, KG), (THETA_POR, 0) of the small material
		{ "Kg linear", plain, MCTW::MFT_AirPermeabilityLinear, "Air permeability as function of moisture content (linear model)",
		  nullptr, { { 0, 2e-12 }, { 0.4, 0 } }, 2, 0, 0, true, "Clean", 2, "Moisture content in [m3/m3]", "Air permeability in [s]", "m3/m3", "s",
		  THETA_HEADER, "Kg\n[s]" },
		{ "Kg linear without KG", noKG, MCTW::MFT_AirPermeabilityLinear, "Air permeability as function of moisture content (linear model)",
		  nullptr, {}, 0, 0, 0, true, "", 2, "", "", "", "", "", "" },
		// LAMBDA 0.5 + 0.56 * THETA_EFF 0.35 = 0.696 without a lambda(Theta_l) table; no storage
		// function, so no relative humidity input
		{ "lambda linear", plain, MCTW::MFT_ThermalConductivityLinear, "Thermal conductivity as function of moisture content (linear model)",
		  nullptr, { { 0, 0.5 }, { 0.35, 0.696 } }, 2, 0, 0, true, "Clean", 2, "Moisture content in [m3/m3]", "Thermal conductivity in [W/mK]", "m3/m3", "W/mK",
		  THETA_HEADER, lambdaHeader },
		{ "lambda(Theta_l)", brick, MCTW::MFT_ThermalConductivityMoisture, "Thermal conductivity as function of moisture content",
		  lambdaTheta, {}, 2, 0, 0, false, "Remove Clean", 3, "Moisture content in [m3/m3]", "Thermal conductivity in [W/mK]", "m3/m3", "W/mK",
		  THETA_HEADER, lambdaHeader },
		// the brick's lambda(T) is given for direction v only
		{ "lambda(T) empty", brick, MCTW::MFT_ThermalConductivityTemperature, "Thermal conductivity as function of temperature",
		  nullptr, {}, 0, 0, 0, false, "Create", 2, "", "", "", "", "", "" },
		{ "sd+", brick, MCTW::MFT_VaporResistancePlus, "Vapor resistance (sd-value) as function of relative humidity (normal and/or plus direction)",
		  sdPlus, {}, 3, 0, 0, false, "Remove Clean", 0, "Relative humidity in [-]", "sd-value in [m]", "---", "m", "RH\n[-]", "sd\n[m]" },
		{ "sd-", brick, MCTW::MFT_VaporResistanceMinus, "Vapor resistance (sd-value) as function of relative humidity (minus direction)",
		  sdMinus, {}, 2, 0, 0, false, "Remove Clean", 0, "Relative humidity in [-]", "sd-value in [m]", "---", "m", "RH\n[-]", "sd\n[m]" },
		{ "retention both", brick, MCTW::MFT_MoistureRetention, "Moisture content as function of capillary pressure (desorption)",
		  retention, {}, 6, 6, 0, false, "Remove Clean", 3, "Capillary pressure in [log(Pa)]", "Moisture content in [m3/m3]", "logPa", "m3/m3",
		  "pC\n[logPa]", THETA_HEADER },
		{ "retention table 1 only", lgDlOnly, MCTW::MFT_MoistureRetention, "Moisture content as function of capillary pressure (desorption)",
		  retention, {}, 3, 0, 0, false, "Remove Clean Complete", 3, "Capillary pressure in [log(Pa)]", "Moisture content in [m3/m3]", "logPa", "m3/m3",
		  "pC\n[logPa]", THETA_HEADER },
		// derived from the sorption isotherm: reference curves in both charts
		{ "retention from isotherm", sorptionOnly, MCTW::MFT_MoistureRetention, "Moisture content as function of capillary pressure (desorption)",
		  nullptr, {}, 0, 0, 121, false, "Create", 3, "Capillary pressure in [log(Pa)]", "Moisture content in [m3/m3]", "logPa", "m3/m3", "", "" },
		{ "Gauss", brick, MCTW::MFT_MoistureStorageGauss, "Moisture storage model 'Gauss Function'",
		  nullptr, {}, 0, 0, 0, false, "Create", 0, "", "", "", "", "", "" },
		{ "van Genuchten", brick, MCTW::MFT_MoistureStorageVanGenuchten, "Moisture storage model 'vanGenuchten Function'",
		  nullptr, {}, 0, 0, 0, false, "Create", 0, "", "", "", "", "", "" },
		{ "isotherm", sorptionOnly, MCTW::MFT_SorptionIsotherm, "Moisture content as function of relative humidity",
		  isotherm, {}, 5, 0, 0, false, "Remove Clean", 2, "Relative humidity in [-]", "Moisture content in [m3/m3]", "---", "m3/m3",
		  "RH\n[-]", THETA_HEADER },
		{ "isotherm from retention", brick, MCTW::MFT_SorptionIsotherm, "Moisture content as function of relative humidity",
		  nullptr, {}, 0, 0, 121, false, "Create", 2, "Relative humidity in [-]", "Moisture content in [m3/m3]", "---", "m3/m3", "", "" },
		{ "mwu model", brick, MCTW::MFT_UnfrozenWaterModel, "Mass of unfrozen water as function of temperature (internal model)",
		  nullptr, {}, 602, 0, 0, true, "Clean", 0, "Temperature in [K]", "Water mass in [kg/m3]", "K", "kg/m3",
		  "T\n[K]", QString("mwu\n[kg/m%1]").arg(QChar(0x00B3)) },
		{ "mwu(T) empty", brick, MCTW::MFT_UnfrozenWaterSpline, "Mass of unfrozen water as function of temperature (spline)",
		  nullptr, {}, 0, 0, 602, false, "Create", 0, "Temperature in [K]", "Water mass in [kg/m3]", "K", "kg/m3", "", "" },
		{ "lgKl", brick, MCTW::MFT_LiquidConductivity, "Liquid conductivity as function of moisture content",
		  lgKl, {}, 4, 0, 0, false, "Remove Clean", 2, "Moisture content in [m3/m3]", "Logarithmic liquid conductivity in [log(s)]", "m3/m3", "s",
		  THETA_HEADER, "Kl\n[log(s)]" },
		// lgDl without pC(Theta_l)_de: no reference, but the conversion button
		{ "lgKl from lgDl", lgDlOnly, MCTW::MFT_LiquidConductivity, "Liquid conductivity as function of moisture content",
		  nullptr, {}, 0, 0, 0, false, "Create Convert", 2, "", "", "", "", "", "" },
		{ "lgDl", lgDlOnly, MCTW::MFT_LiquidDiffusivity, "Liquid diffusivity as function of moisture content",
		  lgDl, {}, 2, 0, 0, false, "Remove Clean", 2, "Moisture content in [m3/m3]", "Logarithmic liquid diffusivity in [log(m2/s)]", "m3/m3", "m2/s",
		  THETA_HEADER, QString("Dl\n[log(m%1/s)]").arg(QChar(0x00B2)) },
		{ "lgDl from lgKl", brick, MCTW::MFT_LiquidDiffusivity, "Liquid diffusivity as function of moisture content",
		  nullptr, {}, 0, 0, 4, false, "Create", 2, "Moisture content in [m3/m3]", "Logarithmic liquid diffusivity in [log(m2/s)]", "m3/m3", "m2/s", "", "" },
		{ "Kirchhoff from Kl", brick, MCTW::MFT_KirchhoffPotential, "Generated Kirchhoff potential as function of moisture content",
		  nullptr, {}, -1, 0, 0, true, "", 0, "Moisture content in [m3/m3]", "Kirchhoff potential", "m3/m3", "Pas",
		  THETA_HEADER, "Psi_l\n[Pa s]" },
		{ "Kirchhoff from Dl", lgDlOnly, MCTW::MFT_KirchhoffPotential, "Generated Kirchhoff potential as function of moisture content",
		  nullptr, {}, -1, 0, 0, true, "", 0, "Moisture content in [m3/m3]", "Kirchhoff potential", "m3/m3", "m2/s",
		  THETA_HEADER, QString("Psi_l\n[m%1/s]").arg(QChar(0x00B2)) },
		{ "Kirchhoff of air", air, MCTW::MFT_KirchhoffPotential, "No Kirchhoff potential for air or water-tight material.",
		  nullptr, {}, 0, 0, 0, true, "", 0, "", "", "", "", "", "" },
		{ "lgKv empty", brick, MCTW::MFT_VaporPermeability, "Vapor permeability as function of moisture content",
		  nullptr, {}, 0, 0, 100, false, "Create", 2, "Moisture content in [m3/m3]", "Logarithmic vapor permeability in [log(s)]", "m3/m3", "s", "", "" },
		// relative humidities carry the unit m3/m3 in this section
		{ "mew(RH) empty", brick, MCTW::MFT_VaporDiffusionResistanceFactor,
		  "Vapor diffusion resistance factor (µ-value) as function of moisture content for a layer with 1mm thickness",
		  nullptr, {}, 0, 0, 109, false, "Create", 2, "Relative humidity in [-]", "µ-value in [-]", "m3/m3", "---", "", "" },
		{ "Kv standard", brick, MCTW::MFT_VaporPermeabilityStandard, "Vapor permeability as function of moisture content - standard model",
		  nullptr, { { 0, KV0_BRICK }, { 0.35, 0 } }, 2, 0, 0, true, "Clean", 2, "Moisture content in [m3/m3]", "Vapor permeability in [s]", "m3/m3", "s",
		  THETA_HEADER, "Kv\n[s]" },
		{ "u(T)", brick, MCTW::MFT_InnerEnergy, "Inner energy as function of temperature",
		  uT, {}, 3, 0, 0, false, "Remove Clean", 0, "Temperature in [K]", "Inner energy in [J/m3]", "K", "J/m3",
		  "T\n[K]", QString("U\n[J/m%1]").arg(QChar(0x00B3)) },
	};
}

} // namespace


TEST(HyrMaterialChartTableWidgetSections, EverySectionShowsItsFunction) {
	for (const SectionCase & c : sectionCases()) {
		SCOPED_TRACE(c.name);
		MessageCapture messages;
		MM::Material m = c.material();
		const std::string before = m.toString(0, false);
		HyrMaterialChartTableWidget w;
		ASSERT_TRUE(w.setMaterialFunction(&m, c.type));
		EXPECT_EQ(part<QLabel>(w, "labelFunctionType")->text(), QString(c.description));
		EXPECT_EQ(w.materialFunctionType(), c.type);

		// table 1 from its function, or the computed values
		const ChartContent chart1(w, 1);
		const std::vector<std::string> rows1 = tableRows(w, 1);
		if (c.source != nullptr) {
			EXPECT_EQ(points(chart1), points(*c.source(m)));
			EXPECT_EQ(static_cast<int>(rows1.size()), c.rows1);
		}
		else if (!c.computed.empty()) {
			ASSERT_EQ(chart1.m_x.size(), c.computed.size());
			for (std::size_t i = 0; i < c.computed.size(); ++i) {
				EXPECT_NEAR(chart1.m_x[i], c.computed[i].first, 1e-12) << i;
				EXPECT_NEAR(chart1.m_y[i], c.computed[i].second, 1e-12 * std::fabs(c.computed[i].second) + 1e-30) << i;
			}
		}
		else if (c.rows1 >= 0) {
			EXPECT_EQ(static_cast<int>(rows1.size()), c.rows1);
		}
		else {
			EXPECT_GT(rows1.size(), 2u) << "a generated table";
		}
		EXPECT_EQ(static_cast<int>(tableRows(w, 2).size()), c.rows2);
		EXPECT_EQ(!part<QWidget>(w, "widgetTable2")->isHidden(), c.rows2 > 0);

		// the chart shows the values, or a greyed reference curve, or nothing
		if (c.reference1 > 0) {
			EXPECT_TRUE(rows1.empty());
			EXPECT_EQ(static_cast<int>(chart1.m_x.size()), c.reference1);
			EXPECT_FALSE(chart1.m_enabled) << "a reference curve is greyed";
			EXPECT_EQ(chart1.m_color, QColor("#a0a0a0"));
		}
		else if (rows1.empty()) {
			EXPECT_FALSE(chart1.m_hasModel);
		}
		else {
			EXPECT_TRUE(chart1.m_enabled);
			EXPECT_EQ(chart1.m_color, QColor("#ee0000"));
			EXPECT_EQ(chart1.m_width, 3);
		}
		if (chart1.m_hasModel) {
			EXPECT_EQ(chart1.m_xTitle, QString(c.xTitle));
			EXPECT_EQ(chart1.m_yTitle, QString(c.yTitle));
			EXPECT_EQ(chart1.m_xUnit, c.xUnit);
			EXPECT_EQ(chart1.m_yUnit, c.yUnit);
		}
		if (!rows1.empty()) {
			QTableWidget * t = part<QTableWidget>(w, "tableWidgetValues1");
			EXPECT_EQ(t->horizontalHeaderItem(0)->text(), c.xHeader);
			EXPECT_EQ(t->horizontalHeaderItem(1)->text(), c.yHeader);
			EXPECT_TRUE(t->horizontalHeaderItem(0)->font().bold());
			EXPECT_EQ(t->isEnabled(), !c.locked);
			EXPECT_EQ(part<QSpinBox>(w, "spinBoxRowCount1")->value(), t->rowCount());
			EXPECT_EQ(part<QSpinBox>(w, "spinBoxRowCount1")->isEnabled(), !c.locked);
			EXPECT_TRUE(part<QToolButton>(w, "toolButtonCopyToClipboard1")->isEnabled());
		}
		EXPECT_EQ(enabledButtons(w), c.buttons);
		EXPECT_EQ(shownInputs(w), c.inputs);
		EXPECT_EQ(m.toString(0, false), before) << "showing a section changes nothing";
	}
}


TEST(HyrMaterialChartTableWidgetSections, RetentionChartsAreSwappedAndBothTablesShown) {
	MM::Material m = brick();
	HyrMaterialChartTableWidget w;
	w.setMaterialFunction(&m, MCTW::MFT_MoistureRetention);
	const ChartContent chart2(w, 2);
	EXPECT_TRUE(chart2.m_visible);
	EXPECT_TRUE(chart2.m_enabled);
	EXPECT_EQ(points(chart2), points(m.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE]));
	EXPECT_EQ(chart2.m_xTitle, MOISTURE);
	EXPECT_EQ(chart2.m_yTitle, "Capillary pressure in [log(Pa)]");
	QTableWidget * t2 = part<QTableWidget>(w, "tableWidgetValues2");
	EXPECT_EQ(t2->horizontalHeaderItem(0)->text(), THETA_HEADER);
	EXPECT_EQ(t2->horizontalHeaderItem(1)->text(), "pC\n[logPa]");
	EXPECT_EQ(tableRows(w, 2).front(), "0|12");

	// another section hides table 2 and chart 2 again
	w.setMaterialFunction(&m, MCTW::MFT_SorptionIsotherm);
	EXPECT_TRUE(part<QWidget>(w, "widgetTable2")->isHidden());
	EXPECT_TRUE(part<QWidget>(w, "widgetChart2")->isHidden());
}


TEST(HyrMaterialChartTableWidgetSections, NoModelHidesAndAnInvalidTypeIsRefused) {
	MM::Material m = brick();
	HyrMaterialChartTableWidget w;
	w.setMaterialFunction(&m, MCTW::MFT_LiquidConductivity);
	ASSERT_EQ(tableRows(w, 1).size(), 4u);

	EXPECT_TRUE(w.setMaterialFunction(&m, MCTW::MFT_NoModel));
	EXPECT_TRUE(w.isHidden());
	EXPECT_TRUE(tableRows(w, 1).empty());
	EXPECT_EQ(enabledButtons(w), "");

	w.setMaterialFunction(&m, MCTW::MFT_LiquidConductivity);
	EXPECT_FALSE(w.isHidden());
	EXPECT_FALSE(w.setMaterialFunction(&m, MCTW::NUM_MFT));
	EXPECT_EQ(part<QLabel>(w, "labelFunctionType")->text(), "Type not valid");
	EXPECT_FALSE(w.setMaterialFunction(&m, static_cast<MCTW::MaterialFunctionType>(77)));
	EXPECT_EQ(part<QLabel>(w, "labelFunctionType")->text(), "Type not valid");
	// nothing is written for it
	EXPECT_FALSE(w.applyToMaterial(&m, false));
	EXPECT_FALSE(w.applyToMaterial(nullptr, false));
	EXPECT_EQ(m.toString(0, false), brick().toString(0, false));
}


TEST(HyrMaterialChartTableWidgetSections, ReadOnlyLocksEverySection) {
	MM::Material m = brick();
	HyrMaterialChartTableWidget w;
	w.setReadOnly(true);
	for (int type = 0; type < MCTW::MFT_NoModel; ++type) {
		SCOPED_TRACE(type);
		ASSERT_TRUE(w.setMaterialFunction(&m, static_cast<MCTW::MaterialFunctionType>(type)));
		EXPECT_FALSE(part<QWidget>(w, "tableWidgetValues1")->isEnabled());
		EXPECT_FALSE(part<QWidget>(w, "tableWidgetValues2")->isEnabled());
		EXPECT_FALSE(part<QWidget>(w, "spinBoxRowCount1")->isEnabled());
		EXPECT_FALSE(part<QWidget>(w, "toolButtonCopyFromClipboard1")->isEnabled());
		EXPECT_EQ(enabledButtons(w), "");
	}
	// the values are still shown
	w.setMaterialFunction(&m, MCTW::MFT_MoistureRetention);
	EXPECT_EQ(tableRows(w, 1).size(), 6u);
	EXPECT_EQ(tableRows(w, 2).size(), 6u);
	EXPECT_EQ(part<QLabel>(w, "labelRowsCaption1")->text(), "<font color=\"Gray\">Rows:</font>");

	// the material has lgDl: the conversion button is shown but disabled
	m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGDL_THETAL].read("0 0.3", "-10 -7");
	w.setMaterialFunction(&m, MCTW::MFT_LiquidConductivity);
	EXPECT_FALSE(part<QWidget>(w, "pushButtonConvertDlToKl")->isHidden());
	EXPECT_FALSE(part<QWidget>(w, "pushButtonConvertDlToKl")->isEnabled());

	w.setReadOnly(false);
	EXPECT_EQ(enabledButtons(w), "Remove Clean Convert");
	EXPECT_TRUE(part<QWidget>(w, "tableWidgetValues1")->isEnabled());
	EXPECT_EQ(part<QLabel>(w, "labelRowsCaption1")->text(), "Rows:");
}


// *** reference curves and the unfrozen-water model ***

TEST_F(MaterialFunctionsTest, VaporReferenceCurvesOfTheBrick) {
	// lgKv: 100 points from 0 to 0.99 THETA_POR; with MEW only, Kv = Kv0 (THETA_POR - Theta_l) / THETA_POR
	show(brick(), MCTW::MFT_VaporPermeability);
	const ChartContent kv(m_widget, 1);
	ASSERT_EQ(kv.m_x.size(), 100u);
	EXPECT_EQ(kv.m_x.front(), 0);
	EXPECT_NEAR(kv.m_x.back(), 0.99 * 0.35, 1e-15);
	EXPECT_NEAR(kv.m_y.front(), std::log10(KV0_BRICK), 1e-9);
	EXPECT_NEAR(kv.m_y[50], std::log10(0.5 * KV0_BRICK), 1e-9);

	// mew(RH): 100 steps of 0.01, then 0.991 ... 0.999; dry: MEW 10 scaled from 23 C to 20 C
	show(brick(), MCTW::MFT_VaporDiffusionResistanceFactor);
	const ChartContent mew(m_widget, 1);
	ASSERT_EQ(mew.m_x.size(), 109u);
	EXPECT_EQ(mew.m_x.front(), 0);
	EXPECT_NEAR(mew.m_x[99], 0.99, 1e-15);
	EXPECT_NEAR(mew.m_x[100], 0.991, 1e-15);
	EXPECT_NEAR(mew.m_x.back(), 0.999, 1e-15);
	// mew(RH) = DV_AIR / (R_VAPOR Kv T_DEFAULT) with Kv = Kv0 (THETA_POR - Theta_l) / THETA_POR: at
	// RH 0 the storage is read at the lowest capillary pressure 10635410.286 Pa/K * 293.15 K,
	// pC 9.4938, between (8, 0.005) and (12, 0) of the retention table
	const double theta0 = 0.005 * (12 - std::log10(10635410.2860577 * 293.15)) / 4;
	EXPECT_NEAR(mew.m_y.front(), 10 * 296.15 / 293.15 * 0.35 / (0.35 - theta0), 1e-6);

	// a vapour-tight material has no vapour permeability to draw
	show(waterTight(), MCTW::MFT_VaporPermeability);
	EXPECT_FALSE(ChartContent(m_widget, 1).m_hasModel);
}


TEST_F(MaterialFunctionsTest, RetentionReferenceOfASorptionIsothermMaterial) {
	show(sorptionOnly(), MCTW::MFT_MoistureRetention);
	const ChartContent c1(m_widget, 1);
	const ChartContent c2(m_widget, 2);
	ASSERT_EQ(c1.m_x.size(), 121u);
	EXPECT_NEAR(c1.m_x.front(), 0.1, 1e-15);
	EXPECT_NEAR(c1.m_x.back(), 12.1, 1e-12);
	// pC 7: RH = exp(-1e7 / (1000 * 461.89 * 293.15)) = 0.928807, between (0.8, 0.02) and (0.95, 0.05)
	const double rh = std::exp(-1e7 / (1000 * 461.89 * 293.15));
	EXPECT_NEAR(c1.m_y[69], 0.02 + (rh - 0.8) / 0.15 * 0.03, 1e-6);
	// chart 2 holds the same points with x and y exchanged
	EXPECT_TRUE(c2.m_visible);
	EXPECT_FALSE(c2.m_enabled);
	EXPECT_EQ(c2.m_x, c1.m_y);
	EXPECT_EQ(c2.m_y, c1.m_x);
	EXPECT_TRUE(part<QWidget>(m_widget, "widgetTable2")->isHidden()) << "no values, no table";
}


TEST_F(MaterialFunctionsTest, DiffusivityReferenceFromTheConductivity) {
	// Dl = Kl / RHO_W * dpl/dTheta_l; at Theta_l 0.3: 1e-8 / 1000 * (-1 + 100) / 0.02 = 4.95e-8 m2/s
	show(brick(), MCTW::MFT_LiquidDiffusivity);
	const ChartContent c(m_widget, 1);
	ASSERT_EQ(c.m_x, (std::vector<double>{ 0, 0.1, 0.2, 0.3 }));
	EXPECT_NEAR(c.m_y.back(), std::log10(4.95e-8), 1e-9);
}


TEST_F(MaterialFunctionsTest, UnfrozenWaterModel) {
	show(brick(), MCTW::MFT_UnfrozenWaterModel);
	const ChartContent c(m_widget, 1);
	ASSERT_EQ(c.m_x.size(), 602u);
	EXPECT_EQ(c.m_x[0], 73.14999999999998);
	EXPECT_EQ(c.m_y[0], 0);
	EXPECT_EQ(c.m_x[1], 213.14999999999998);
	EXPECT_EQ(c.m_x.back(), 273.15);
	// at the freezing point the liquid pressure is 0: all water unfrozen, RHO_W * THETA_EFF
	EXPECT_NEAR(c.m_y.back(), 1000 * 0.3, 1e-9);
	for (std::size_t i = 2; i < c.m_x.size(); ++i)
		ASSERT_GT(c.m_x[i], c.m_x[i - 1]) << i;
	EXPECT_EQ(tableRows(m_widget, 1)[0], "73.15|0");

	// with an mwu(T) table the model follows it: 10 kg/m3 below 253.15 K, 350 at 273.15 K
	show(normalisedGauss(), MCTW::MFT_UnfrozenWaterModel);
	const ChartContent t(m_widget, 1);
	ASSERT_EQ(t.m_y.size(), 602u);
	EXPECT_EQ(t.m_y[1], 10);
	EXPECT_EQ(t.m_y.back(), 350);

	// air and moisture-free materials have none, neither as section nor as reference curve
	show(air(), MCTW::MFT_UnfrozenWaterModel);
	EXPECT_TRUE(tableRows(m_widget, 1).empty());
	show(waterTight(), MCTW::MFT_UnfrozenWaterSpline);
	EXPECT_FALSE(ChartContent(m_widget, 1).m_hasModel);
	show(air(), MCTW::MFT_UnfrozenWaterSpline);
	EXPECT_FALSE(ChartContent(m_widget, 1).m_hasModel);
}


// *** writing back ***

namespace {

/*! A section, the table of the material it writes, and an edit of it. */
struct WriteCase {
	const char *				name;
	MM::Material				(*material)();
	MCTW::MaterialFunctionType	type;
	KOR::LinearSpline &			(*table)(MM::Material &);
	/*! The edited y value of row 0. */
	double						y0;
};


/*! The brick with every function a section writes, so that an edit can be told from the rest:
	lambda(T), Theta_l(RH), mwu(T), lgDl, lgKv and mew(RH) added.
*/
MM::Material fullBrick() {
	MM::Material m = brick();
	lambdaTTable(m).read("-20 23 60", "0.5 0.6 0.7");
	isothermTable(m).read("0 0.8 1", "0 0.005 0.3");
	mwuTable(m).read("253.15 273.15", "20 300");
	lgDlTable(m).read("0 0.3", "-10 -7");
	lgKvTable(m).read("0 0.35", "-10.7 -12");
	mewTable(m).read("0 1", "10 12");
	return m;
}

} // namespace


TEST_F(MaterialFunctionsTest, AnEditChangesExactlyItsFunction) {
	const WriteCase cases[] = {
		{ "Kg", fullBrick, MCTW::MFT_AirPermeability, kgTable, 2e-12 },
		{ "lambda(Theta_l)", fullBrick, MCTW::MFT_ThermalConductivityMoisture, lambdaThetaTable, 0.65 },
		{ "lambda(T)", fullBrick, MCTW::MFT_ThermalConductivityTemperature, lambdaTTable, 0.45 },
		{ "sd+(rh)", fullBrick, MCTW::MFT_VaporResistancePlus, sdPlusTable, 4.5 },
		{ "sd-(rh)", fullBrick, MCTW::MFT_VaporResistanceMinus, sdMinusTable, 5.5 },
		{ "Theta_l(pC)_de", fullBrick, MCTW::MFT_MoistureRetention, retentionTable, 0.31 },
		{ "Theta_l(RH)", fullBrick, MCTW::MFT_SorptionIsotherm, isothermTable, 0.001 },
		{ "mwu(T)", fullBrick, MCTW::MFT_UnfrozenWaterSpline, mwuTable, 25 },
		{ "lgKl", fullBrick, MCTW::MFT_LiquidConductivity, lgKlTable, -19 },
		{ "lgDl", fullBrick, MCTW::MFT_LiquidDiffusivity, lgDlTable, -11 },
		{ "lgKv", fullBrick, MCTW::MFT_VaporPermeability, lgKvTable, -10.5 },
		{ "mew(RH)", fullBrick, MCTW::MFT_VaporDiffusionResistanceFactor, mewTable, 11 },
		{ "u(T)", fullBrick, MCTW::MFT_InnerEnergy, uTTable, -100 },
	};
	for (const WriteCase & c : cases) {
		SCOPED_TRACE(c.name);
		show(c.material(), c.type);
		const SectionSignals emitted(m_widget);
		m_widget.setTableValue1(false, 0, c.y0);
		EXPECT_EQ(emitted.joined(), "changed(" + std::to_string(c.type) + ")");
		MM::Material expected = c.material();
		KOR::LinearSpline & t = c.table(expected);
		std::vector<double> y = t.m_y;
		y[0] = c.y0;
		t.setValues(std::vector<double>(t.m_x), y);
		EXPECT_EQ(m_material.toString(0, false), expected.toString(0, false));
		EXPECT_FALSE(m_widget.hasInvalidValues());
	}
}


TEST_F(MaterialFunctionsTest, RetentionTable2IsWrittenToItsInverse) {
	show(brick(), MCTW::MFT_MoistureRetention);
	m_widget.setTableValue2(false, 1, 8.5);
	MM::Material expected = brick();
	KOR::LinearSpline & inverse = expected.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE];
	inverse.setValues(std::vector<double>(inverse.m_x), { 12, 8.5, 6, 4, 2, 0 });
	EXPECT_EQ(m_material.toString(0, false), expected.toString(0, false));
}


TEST_F(MaterialFunctionsTest, CleaningRemovesTheRestOfTheSectionFirst) {
	struct Case {
		const char *				name;
		MCTW::MaterialFunctionType	type;
		void						(*removed)(MM::Material &);
	};
	const Case cases[] = {
		// the whole thermal transport group: lambda(T) goes with it
		{ "lambda(Theta_l)", MCTW::MFT_ThermalConductivityMoisture,
		  [](MM::Material & m) { lambdaTTable(m).clear(); } },
		{ "lambda(T)", MCTW::MFT_ThermalConductivityTemperature,
		  [](MM::Material & m) { lambdaThetaTable(m).clear(); } },
		// the moisture storage group, its GAUSS block included; mwu(T) belongs to the ice section
		{ "Theta_l(pC)_de", MCTW::MFT_MoistureRetention,
		  [](MM::Material & m) { isothermTable(m).clear(); m.m_moistureStorage.m_models.clear(); } },
		{ "Theta_l(RH)", MCTW::MFT_SorptionIsotherm,
		  [](MM::Material & m) {
			  retentionTable(m).clear();
			  m.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].clear();
			  m.m_moistureStorage.m_models.clear();
		  } },
		{ "lgKl", MCTW::MFT_LiquidConductivity, [](MM::Material & m) { lgDlTable(m).clear(); } },
		{ "lgDl", MCTW::MFT_LiquidDiffusivity, [](MM::Material & m) { lgKlTable(m).clear(); } },
		{ "lgKv", MCTW::MFT_VaporPermeability, [](MM::Material & m) { mewTable(m).clear(); } },
		{ "mew(RH)", MCTW::MFT_VaporDiffusionResistanceFactor, [](MM::Material & m) { lgKvTable(m).clear(); } },
		// sections without group: nothing more
		{ "Kg", MCTW::MFT_AirPermeability, [](MM::Material &) {} },
		{ "mwu(T)", MCTW::MFT_UnfrozenWaterSpline, [](MM::Material &) {} },
		{ "u(T)", MCTW::MFT_InnerEnergy, [](MM::Material &) {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		show(fullBrick(), c.type);
		const SectionSignals emitted(m_widget);
		ModalScript script({ click(QMessageBox::Yes) });
		button("pushButtonClean")->click();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text.toStdString(),
				  "Now all other model data of this section will be deleted except the selected one. Do you want to proceed?");
		EXPECT_TRUE(emitted.m_events.empty()) << "Clean up emits nothing";
		MM::Material expected = fullBrick();
		c.removed(expected);
		EXPECT_EQ(m_material.toString(0, false), expected.toString(0, false));
	}

	// answered No: nothing happens
	show(fullBrick(), MCTW::MFT_LiquidConductivity);
	ModalScript script({ click(QMessageBox::No) });
	button("pushButtonClean")->click();
	EXPECT_EQ(m_material.toString(0, false), m_before);
}


TEST_F(MaterialFunctionsTest, InnerEnergyRebuildsItsReverseFunction) {
	show(brick(), MCTW::MFT_InnerEnergy);
	m_widget.setTableValue1(false, 0, -500);
	const KOR::LinearSpline & tu = m_material.m_thermalStorage.m_Tu;
	EXPECT_EQ(tu.m_x, (std::vector<double>{ -500, 1234.56789012, 20000.0000001 }));
	EXPECT_EQ(tu.m_y, (std::vector<double>{ 253.15, 273.15, 293.15 }));
	EXPECT_TRUE(tu.m_valid);

	// a falling u(T) has no reverse function: false, the stack as errors and a warning
	const SectionSignals emitted(m_widget);
	m_messages.m_entries.clear();
	m_widget.setTableValue1(false, 0, 1e6);
	EXPECT_TRUE(emitted.m_events.empty()) << "nothing to announce";
	EXPECT_FALSE(m_widget.applyToMaterial(&m_material, false));
	EXPECT_TRUE(m_material.m_thermalStorage.m_Tu.m_x.empty()) << "no half-built reverse function";
	bool warned = false;
	for (const MessageCapture::Entry & e : m_messages.m_entries)
		if (e.type == KOR::MSG_WARNING && e.text == "Error while creating T(u) function from u(T) for material 'Solid brick'.\n"
			&& e.functionId == "HyrMaterialChartTableWidget::applyToMaterial")
			warned = true;
	EXPECT_TRUE(warned);
	EXPECT_GT(m_messages.count(KOR::MSG_ERROR), 0u);
	EXPECT_FALSE(m_widget.hasInvalidValues()) << "the x values are fine";
}


TEST_F(MaterialFunctionsTest, ValuesWithoutStrictlyIncreasingXAreNotWritten) {
	show(brick(), MCTW::MFT_VaporResistancePlus);
	QLabel * note = part<QLabel>(m_widget, "labelInvalidValues");
	EXPECT_TRUE(note->isHidden());
	const SectionSignals emitted(m_widget);

	// three rows grown to five repeat the last one: shown, not written
	part<QSpinBox>(m_widget, "spinBoxRowCount1")->setValue(5);
	EXPECT_EQ(tableRows(m_widget, 1), (std::vector<std::string>{ "0.3|4", "0.6|1.5", "0.9|0.2", "0.9|0.2", "0.9|0.2" }));
	EXPECT_TRUE(m_widget.hasInvalidValues());
	EXPECT_FALSE(note->isHidden());
	EXPECT_EQ(note->text(), "The x values must increase strictly; the material keeps its previous function.");
	EXPECT_EQ(m_material.toString(0, false), m_before);
	EXPECT_TRUE(emitted.m_events.empty());
	// clearing the section would not happen either
	EXPECT_FALSE(m_widget.applyToMaterial(&m_material, true));
	EXPECT_EQ(m_material.toString(0, false), m_before);

	// one fix is not enough, the second writes the function once
	m_widget.setTableValue1(true, 3, 0.95);
	EXPECT_TRUE(m_widget.hasInvalidValues());
	EXPECT_EQ(m_material.toString(0, false), m_before);
	m_widget.setTableValue1(true, 4, 0.99);
	EXPECT_FALSE(m_widget.hasInvalidValues());
	EXPECT_TRUE(note->isHidden());
	EXPECT_EQ(emitted.joined(), "changed(5)");
	EXPECT_EQ(points(sdPlusTable(m_material)),
			  (Points{ { 0.3, 4 }, { 0.6, 1.5 }, { 0.9, 0.2 }, { 0.95, 0.2 }, { 0.99, 0.2 } }));

	// values out of order are refused the same way; a reload clears the note
	m_widget.setTableValue1(true, 0, 2);
	EXPECT_TRUE(m_widget.hasInvalidValues());
	EXPECT_EQ(sdPlusTable(m_material).m_x.front(), 0.3);
	m_widget.updateFromMaterial();
	EXPECT_FALSE(m_widget.hasInvalidValues());
	EXPECT_EQ(tableRows(m_widget, 1).front(), "0.3|4");
}


TEST_F(MaterialFunctionsTest, ShowingSectionsLeavesTheWorkingCopyUntouched) {
	// preparing this material would denormalise its retention table, generate nothing from the
	// GAUSS block (a table is given), add THETA_80 and denormalise lambda(Theta_l)
	show(normalisedGauss(), MCTW::MFT_AirPermeability);
	for (int type = 0; type <= MCTW::NUM_MFT; ++type) {
		m_widget.setMaterialFunction(&m_material, static_cast<MCTW::MaterialFunctionType>(type));
		m_widget.setReadOnly(type % 2 == 0);
		// the calculator works on a copy as well
		enter("lineEditValue1_1", "0.1");
		enter("lineEditValue1_2", "0.5");
		enter("lineEditValue2_1", "0.1");
	}
	m_widget.setReadOnly(false);
	EXPECT_EQ(m_material.toString(0, false), m_before);
	EXPECT_TRUE(m_material.m_paraStorage[MM::Material::THETA_80].name.empty());

	// an edit changes the lines of its function only: the y line of lgKl
	m_widget.setMaterialFunction(&m_material, MCTW::MFT_LiquidConductivity);
	m_widget.setTableValue1(false, 1, -13);
	const std::string text = m_material.toString(0, false);
	std::istringstream before(m_before);
	std::istringstream after(text);
	std::vector<std::string> changed;
	std::string a;
	std::string b;
	while (std::getline(before, b) && std::getline(after, a))
		if (a != b)
			changed.push_back(b + " -> " + a);
	ASSERT_EQ(changed.size(), 1u);
	EXPECT_NE(changed[0].find("-13"), std::string::npos) << changed[0];
	EXPECT_EQ(std::count(m_before.begin(), m_before.end(), '\n'), std::count(text.begin(), text.end(), '\n'));
}


// A section editor destroyed while a cell of its table is being edited (its window closed with
// it, the program ended): the edit ends without writing into the half-destroyed editor, and
// nothing reaches the material any more. An edit that ends with the editor alive is written.
TEST(HyrMaterialChartTableWidgetEditing, DestroyedWhileACellIsEdited) {
	for (const bool destroy : { false, true }) {
		SCOPED_TRACE(destroy ? "destroyed" : "edit ended");
		MM::Material material = brick();
		const std::string before = material.toString(0, false);
		// the editor is a window of its own, as the gallery shows it
		auto w = std::make_unique<MCTW>();
		int changes = 0;
		QObject::connect(w.get(), &MCTW::dataChanged, [&changes]() { ++changes; });
		// each commit of the editor, and whether the section editor was whole then (its class is
		// its own until its destructor has run)
		const QObject * section = w.get();
		std::vector<bool> commits;
		ASSERT_TRUE(w->setMaterialFunction(&material, MCTW::MFT_LiquidConductivity));
		w->show();
		w->activateWindow();
		ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
		QTableWidget * table = part<QTableWidget>(*w, "tableWidgetValues1");
		ASSERT_NE(table, nullptr);
		table->setCurrentCell(1, 1);
		table->editItem(table->item(1, 1));
		QtVela::ValidatingLineEdit * editor = table->viewport()->findChild<QtVela::ValidatingLineEdit *>();
		ASSERT_NE(editor, nullptr);
		ASSERT_TRUE(editor->hasFocus());
		QObject::connect(table->itemDelegate(), &QAbstractItemDelegate::commitData, [&commits, section]() {
			commits.push_back(qobject_cast<const MCTW *>(section) != nullptr);
		});
		editor->selectAll();
		QTest::keyClicks(editor, "-13");
		if (destroy) {
			w.reset();
			EXPECT_EQ(commits, std::vector<bool>());
			EXPECT_EQ(changes, 0);
			EXPECT_EQ(material.toString(0, false), before);
		}
		else {
			// the view commits the edit once the key has been handled
			QTest::keyClick(editor, Qt::Key_Return);
			QCoreApplication::processEvents();
			EXPECT_EQ(commits, std::vector<bool>({ true }));
			EXPECT_EQ(changes, 1);
			EXPECT_EQ(lgKlTable(material).m_y[1], -13);
			w.reset();
			EXPECT_EQ(commits.size(), 1u);
		}
	}
}
