#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "HyrMaterialChartTableWidget.h"
#include "HyrMaterialEditWidget.h"
#include "MaterialEditorFixture.h"
#include "MaterialFunctionsFixture.h"

namespace {

typedef HyrMaterialChartTableWidget MCTW;
typedef MM::Material M;

/*! A material of the base parameters (RHO, CE, THETA_POR 0.4, THETA_EFF 0.35 and the transport
	parameters given) with the flags and the function sections.
*/
MM::Material material(const std::string & flags, const std::string & transport, const std::string & sections) {
	return test::materialFromSections("[IDENTIFICATION]\n  NAME = en: Section material\n"
		+ (flags.empty() ? std::string() : "  FLAGS = " + flags + "\n")
		+ "\n[STORAGE_BASE_PARAMETERS]\n  RHO = 1500 kg/m3\n  CE = 1000 J/kgK\n  THETA_POR = 0.4 m3/m3\n"
		  "  THETA_EFF = 0.35 m3/m3\n"
		+ (transport.empty() ? std::string() : "\n[TRANSPORT_BASE_PARAMETERS]\n" + transport)
		+ sections);
}

const char * const RETENTION = "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.35 0.1 0\n";
const char * const ISOTHERM = "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(RH)\n  0 0.5 0.8 1\n  0 0.01 0.02 0.35\n";
const char * const MWU = "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.35 0.1 0\n"
						 "  FUNCTION = mwu(T)\n  253.15 273.15\n  10 350\n";
const char * const BASE = "  LAMBDA = 0.5 W/mK\n  MEW = 10 -\n";

/*! The widget's selectors and sections by their form names. */
struct Section {
	const char *	m_selector;
	const char *	m_section;
};
const Section THERMAL = { "comboBoxThermalTransportType", "widgetThermalTransport" };
const Section STORAGE = { "comboBoxMoistureStorageType", "widgetMoistureStorage" };
const Section VAPOR = { "comboBoxVaporTransportType", "widgetVaporTransport" };
const Section LIQUID = { "comboBoxLiquidTransportType", "widgetLiquidTransport" };
const Section AIR = { "comboBoxAirTransportType", "widgetAirTransport" };
const Section ICE = { "comboBoxIceCalculationType", "widgetIceCalculation" };

} // namespace

namespace test {

/*! The section editor tests: the kinds the selectors and sections show. */
class MaterialSectionsTest : public MaterialEditorTest {
protected:
	HyrMaterialChartTableWidget * section(const char * name) { return child<HyrMaterialChartTableWidget>(name); }
	/*! The kind of the selector's current entry; -1 without one. */
	int selectedKind(const Section & s) {
		QComboBox * c = combo(s.m_selector);
		return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
	}
	/*! The kind the section shows; 20 also means hidden. */
	int shownKind(const Section & s) { return section(s.m_section)->materialFunctionType(); }
	/*! The stored value of a base parameter; -1 when it is not set. */
	double parameter(int group, int index) { return m_widget.basicParameterValue(group, index); }
};

} // namespace test

using test::MaterialSectionsTest;


// The kind every selector shows after loading, and the section showing the same kind.
TEST_F(MaterialSectionsTest, KindsFollowTheMaterial) {
	// a sorption isotherm whose water content falls has no reverse function: the storage cannot
	// be prepared, and the moisture storage and the ice sections show no model
	const MM::Material invalidStorage = material("", BASE,
		"\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(RH)\n  0 0.5 1\n  0 0.02 0.01\n");
	struct Case {
		const char *	m_name;
		MM::Material	m_material;
		Section			m_section;
		int				m_kind;
	};
	const std::vector<Case> cases = {
		{ "vapour tight with a Kv function", material("VAPOR_TIGHT", BASE,
			"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKv(Theta_l)\n  0 0.4\n  -10 -11\n"), VAPOR, MCTW::MFT_NoModel },
		{ "Kv function", material("", BASE, "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKv(Theta_l)\n  0 0.4\n  -10 -11\n"),
			VAPOR, MCTW::MFT_VaporPermeability },
		{ "mew function", material("", BASE, "\n[MOISTURE_TRANSPORT]\n  FUNCTION = mew(RH)\n  0 1\n  10 5\n"),
			VAPOR, MCTW::MFT_VaporDiffusionResistanceFactor },
		{ "vapour by MEW only", material("", BASE, ""), VAPOR, MCTW::MFT_VaporPermeabilityStandard },
		{ "liquid diffusivity only", material("", BASE, std::string(RETENTION)
			+ "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgDl(Theta_l)\n  0 0.35\n  -12 -7\n"), LIQUID, MCTW::MFT_LiquidDiffusivity },
		{ "liquid conductivity", material("", BASE, std::string(RETENTION)
			+ "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0 0.35\n  -20 -8\n"), LIQUID, MCTW::MFT_LiquidConductivity },
		{ "liquid conductivity of a water-tight material", material("WATER_TIGHT", BASE,
			"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0 0.35\n  -20 -8\n"), LIQUID, MCTW::MFT_NoModel },
		{ "liquid diffusivity of air", material("AIR", BASE,
			"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgDl(Theta_l)\n  0 0.35\n  -12 -7\n"), LIQUID, MCTW::MFT_NoModel },
		{ "neither liquid function", material("", BASE, RETENTION), LIQUID, MCTW::MFT_NoModel },
		{ "both lambda functions", material("", BASE, "\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(Theta_l)\n  0 0.4\n  0.5 1\n"
			"  FUNCTION = lambda(T)\n  0 40\n  0.5 0.7\n"), THERMAL, MCTW::MFT_ThermalConductivityMoisture },
		{ "lambda(T) only", material("", BASE, "\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(T)\n  0 40\n  0.5 0.7\n"),
			THERMAL, MCTW::MFT_ThermalConductivityTemperature },
		{ "LAMBDA only", material("", BASE, ""), THERMAL, MCTW::MFT_ThermalConductivityLinear },
		{ "no thermal conductivity", material("", "  MEW = 10 -\n", ""), THERMAL, MCTW::MFT_NoModel },
		{ "sorption isotherm only", material("", BASE, ISOTHERM), STORAGE, MCTW::MFT_SorptionIsotherm },
		{ "retention function", material("", BASE, RETENTION), STORAGE, MCTW::MFT_MoistureRetention },
		{ "no moisture storage", material("", BASE, ""), STORAGE, MCTW::MFT_NoModel },
		{ "storage that cannot be prepared", invalidStorage, STORAGE, MCTW::MFT_NoModel },
		{ "Kg function", material("", std::string(BASE) + "  KG = 1e-12 s\n",
			"\n[AIR_TRANSPORT]\n  FUNCTION = Kg(Theta_l)\n  0 0.4\n  1e-12 0\n"), AIR, MCTW::MFT_AirPermeability },
		{ "KG only", material("", std::string(BASE) + "  KG = 1e-12 s\n", ""), AIR, MCTW::MFT_AirPermeabilityLinear },
		{ "no air transport", material("", BASE, ""), AIR, MCTW::MFT_NoModel },
		{ "ice by the storage", material("", BASE, RETENTION), ICE, MCTW::MFT_UnfrozenWaterModel },
		{ "ice by mwu(T)", material("", BASE, MWU), ICE, MCTW::MFT_UnfrozenWaterSpline },
		{ "ice of a storage that cannot be prepared", invalidStorage, ICE, MCTW::MFT_NoModel }
	};
	for (const Case & c : cases) {
		load(c.m_material);
		EXPECT_EQ(selectedKind(c.m_section), c.m_kind) << c.m_name;
		EXPECT_EQ(shownKind(c.m_section), c.m_kind) << c.m_name;
		EXPECT_EQ(section(c.m_section.m_section)->isHidden(), c.m_kind == MCTW::MFT_NoModel) << c.m_name;
	}
	// the kinds were found on a scratch copy: nothing of the preparation reached the working copy
	const MM::Material normalised = test::normalisedGauss();
	load(normalised);
	EXPECT_EQ(m_widget.material().toString(0, false), normalised.toString(0, false));
}


TEST_F(MaterialSectionsTest, ThermalStorageRadioButtons) {
	QRadioButton * noModel = child<QRadioButton>("radioButtonThermalStorageNoModel");
	QRadioButton * function = child<QRadioButton>("radioButtonThermalStorageFunction");
	HyrMaterialChartTableWidget * storage = section("widgetThermalStorage");

	// no u(T): "No model", the section hidden
	load(material("", BASE, ""));
	EXPECT_TRUE(noModel->isChecked());
	EXPECT_TRUE(storage->isHidden());
	EXPECT_EQ(storage->materialFunctionType(), MCTW::MFT_NoModel);

	// the brick has u(T)
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	EXPECT_TRUE(function->isChecked());
	EXPECT_FALSE(storage->isHidden());
	EXPECT_EQ(storage->materialFunctionType(), MCTW::MFT_InnerEnergy);

	// the user switches between the two
	noModel->click();
	EXPECT_TRUE(storage->isHidden());
	EXPECT_EQ(storage->materialFunctionType(), MCTW::MFT_NoModel);
	function->click();
	EXPECT_FALSE(storage->isHidden());
	EXPECT_EQ(storage->materialFunctionType(), MCTW::MFT_InnerEnergy);
}


// Every entry of every selector sets its section up with the entry's kind.
TEST_F(MaterialSectionsTest, EverySelectorSetsUpItsSection) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	const std::string before = m_widget.material().toString(0, false);
	for (const Section & s : { THERMAL, STORAGE, VAPOR, LIQUID, AIR, ICE }) {
		QComboBox * c = combo(s.m_selector);
		// from the last entry down to the first, so that every entry is a change
		for (int i = c->count() - 1; i >= 0; --i) {
			c->setCurrentIndex(i);
			EXPECT_EQ(shownKind(s), c->itemData(i).toInt()) << s.m_selector << " " << i;
			EXPECT_EQ(section(s.m_section)->isHidden(), c->itemData(i).toInt() == MCTW::MFT_NoModel) << s.m_selector << " " << i;
		}
	}
	// choosing a kind to look at changes no function
	EXPECT_EQ(m_widget.material().toString(0, false), before);
}


// An edited liquid conductivity redraws the Kirchhoff potential, which is built from it.
TEST_F(MaterialSectionsTest, EditedLiquidFunctionUpdatesTheKirchhoffPotential) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	HyrMaterialChartTableWidget * potential = section("widgetKirchhoffPotential");
	QTableWidget * potentialTable = potential->findChild<QTableWidget *>("tableWidgetValues1");
	ASSERT_NE(potentialTable, nullptr);
	auto lastValue = [&]() {
		const int rows = potentialTable->rowCount();
		return rows == 0 ? std::string() : potentialTable->item(rows - 1, 1)->text().toStdString();
	};
	const std::string before = lastValue();
	ASSERT_FALSE(before.empty());
	// the liquid section writes a larger conductivity at saturation (lgKl 0.3: -8 -> -6)
	HyrMaterialChartTableWidget * liquid = section("widgetLiquidTransport");
	liquid->setTableValue1(false, 3, -6);
	EXPECT_EQ(m_widget.material().m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_y.back(), -6);
	EXPECT_NE(lastValue(), before);
}


// Base parameters derived from the functions where the material does not set them.
TEST_F(MaterialSectionsTest, DerivedBaseParameters) {
	const double Rv_T = 461.89 * 296.15;	// R_VAPOR * T_REF_23 = 136788.7235 J/kg
	MM::Material invalidLambda = material("", "  MEW = 10 -\n",
		"\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(Theta_l)\n  0 0.4\n  0.5 1\n  FUNCTION = lambda(T)\n  0 40\n  0.5 0.7\n");
	// lambda(Theta_l) with points that do not form a function: no LAMBDA, lambda(T) is not tried
	test::lambdaThetaTable(invalidLambda).m_x = { 0.4, 0 };
	test::lambdaThetaTable(invalidLambda).m_valid = false;
	struct Case {
		const char *	m_name;
		MM::Material	m_material;
		int				m_group;
		int				m_index;
		double			m_expected;		// -1: not set
	};
	const std::vector<Case> cases = {
		// lambda(T) at 23 C: 0.5 + 0.2 * 23 / 40 = 0.615
		{ "LAMBDA from lambda(T)", material("", "  MEW = 10 -\n",
			"\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(T)\n  0 40\n  0.5 0.7\n"), 1, M::LAMBDA, 0.615 },
		{ "LAMBDA from lambda(Theta_l) at 0 before lambda(T)", material("", "  MEW = 10 -\n",
			"\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(Theta_l)\n  0 0.4\n  0.45 1\n  FUNCTION = lambda(T)\n  0 40\n  0.5 0.7\n"),
			1, M::LAMBDA, 0.45 },
		{ "no LAMBDA from an invalid lambda(Theta_l)", invalidLambda, 1, M::LAMBDA, -1 },
		{ "a set LAMBDA stays", material("", BASE, "\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(T)\n  0 40\n  0.5 0.7\n"),
			1, M::LAMBDA, 0.5 },
		// Dv / (10^lgKv(0) Rv T) = 2.662e-5 / (1e-10 * 136788.7235) = 1.9460660...
		{ "MEW from lgKv(0) = -10", material("", "  LAMBDA = 0.5 W/mK\n",
			"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKv(Theta_l)\n  0 0.4\n  -10 -12\n"), 1, M::MEW, 2.662e-5 / (1e-10 * Rv_T) },
		{ "MEW from lgKv(0) = -11", material("", "  LAMBDA = 0.5 W/mK\n",
			"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKv(Theta_l)\n  0 0.4\n  -11 -12\n"), 1, M::MEW, 2.662e-5 / (1e-11 * Rv_T) },
		{ "MEW from mew(RH) at 0 before lgKv", material("", "  LAMBDA = 0.5 W/mK\n",
			"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKv(Theta_l)\n  0 0.4\n  -10 -12\n  FUNCTION = mew(RH)\n  0 1\n  12 6\n"),
			1, M::MEW, 12 },
		// lgKl at THETA_EFF 0.35: -10 + 4 * 0.15 / 0.2 = -7
		{ "KLEFF at THETA_EFF", material("", BASE, "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0 0.2 0.4\n  -20 -10 -6\n"),
			1, M::KLEFF, 1e-7 },
		{ "DLEFF at THETA_EFF", material("", BASE, "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgDl(Theta_l)\n  0 0.35\n  -12 -7\n"),
			1, M::DLEFF, 1e-7 },
		{ "KG from Kg(0)", material("", BASE, "\n[AIR_TRANSPORT]\n  FUNCTION = Kg(Theta_l)\n  0 0.4\n  3e-12 0\n"),
			1, M::KG, 3e-12 },
		{ "a set KG is never overwritten", material("", std::string(BASE) + "  KG = 1e-12 s\n",
			"\n[AIR_TRANSPORT]\n  FUNCTION = Kg(Theta_l)\n  0 0.4\n  3e-12 0\n"), 1, M::KG, 1e-12 },
		{ "KG of 0 is dropped", material("", BASE, "\n[AIR_TRANSPORT]\n  FUNCTION = Kg(Theta_l)\n  0 0.4\n  0 0\n"),
			1, M::KG, -1 },
		{ "negative LAMBDA is dropped", material("", "  MEW = 10 -\n",
			"\n[HEAT_TRANSPORT]\n  FUNCTION = lambda(Theta_l)\n  0 0.4\n  -0.1 1\n"), 1, M::LAMBDA, -1 }
	};
	for (const Case & c : cases) {
		load(c.m_material);
		EXPECT_NEAR(parameter(c.m_group, c.m_index), c.m_expected, 1e-12 * std::fabs(c.m_expected)) << c.m_name;
	}

	// without THETA_EFF: KLEFF from the last value of lgKl, THETA_EFF from Theta_l(pC) at 0,
	// both stored with their keywords and units; the derived THETA_EFF is not used for KLEFF
	load(test::materialFromSections("[IDENTIFICATION]\n  NAME = en: No saturation\n"
		"\n[STORAGE_BASE_PARAMETERS]\n  RHO = 1500 kg/m3\n  THETA_POR = 0.4 m3/m3\n"
		"\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n  MEW = 10 -\n"
		"\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.33 0.1 0\n"
		"\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0 0.2 0.4\n  -20 -10 -6\n"));
	EXPECT_NEAR(parameter(0, M::THETA_EFF), 0.33, 1e-15);
	EXPECT_NEAR(parameter(1, M::KLEFF), 1e-6, 1e-18);
	const std::string text = m_widget.material().toString(0, false);
	EXPECT_NE(text.find("THETA_EFF                = 0.33 m3/m3"), std::string::npos) << text;
	EXPECT_NE(text.find("KLEFF                    = 1e-06 s"), std::string::npos) << text;
	// the table shows the derived values as set
	EXPECT_GE(rowOf("Kleff - "), 0);
}


// The material editor as a window of its own, destroyed while a cell is being edited (in the
// parameter table, in a function table): the edit ends unwritten, and no commit reaches the
// half-destroyed editor or its working copy, which go first.
TEST(MaterialEditWidgetWindow, DestroyedWhileACellIsEdited) {
	test::NumberLocale locale{ QLocale::English };
	test::SettingsScope settings{ false };
	const struct {
		const char *	m_name;
		const char *	m_section;
		const char *	m_table;
	} cases[] = {
		{ "parameter table", nullptr, "tableWidgetBasicProperties" },
		{ "function table", "widgetLiquidTransport", "tableWidgetValues1" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		auto w = std::make_unique<HyrMaterialEditWidget>();
		w->setLanguage("en", &settings.m_settings);
		w->setMaterial(test::brick());
		QWidget * holder = c.m_section == nullptr ? w.get() : w->findChild<QWidget *>(c.m_section);
		ASSERT_NE(holder, nullptr);
		QTableWidget * table = holder->findChild<QTableWidget *>(c.m_table);
		ASSERT_NE(table, nullptr);
		// the pages that hold the table in front
		for (QWidget * page = table; page != nullptr; page = page->parentWidget())
			if (QStackedWidget * pages = qobject_cast<QStackedWidget *>(page->parentWidget()))
				pages->setCurrentWidget(page);
		w->show();
		w->activateWindow();
		ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
		ASSERT_TRUE(table->isVisible());
		int row = 0;
		while (row < table->rowCount() && !(table->item(row, 1) != nullptr && (table->item(row, 1)->flags() & Qt::ItemIsEditable)))
			++row;
		ASSERT_LT(row, table->rowCount());
		table->setCurrentCell(row, 1);
		table->editItem(table->item(row, 1));
		QLineEdit * editor = table->viewport()->findChild<QLineEdit *>();
		ASSERT_NE(editor, nullptr);
		ASSERT_TRUE(editor->hasFocus());
		// each commit, and whether the material editor was whole then (its class is its own
		// until its destructor has run)
		const QObject * editorWindow = w.get();
		std::vector<bool> commits;
		QObject::connect(table->itemDelegate(), &QAbstractItemDelegate::commitData, [&commits, editorWindow]() {
			commits.push_back(qobject_cast<const HyrMaterialEditWidget *>(editorWindow) != nullptr);
		});
		editor->selectAll();
		QTest::keyClicks(editor, "0.7");
		w.reset();
		EXPECT_EQ(commits, std::vector<bool>());
	}
}
