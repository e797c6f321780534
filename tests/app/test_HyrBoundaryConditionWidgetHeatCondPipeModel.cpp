/*
 * Tests the page for pipe collector conditions, whose model type is not stored but derived from
 * the power reference and the fluid flag. The type decides which rows and fluid inputs are shown,
 * and coupling to another interface switches off further inputs, which are then neither checked
 * nor stored. Tests fill the page with populateUi, change widgets, call check and let storeInput
 * write into a condition without values. Interfaces and pipe conditions have to be in the project
 * before populateUi, which builds the list of connectable interfaces. German texts need a page
 * constructed after the translation is loaded.
 */
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <HYGRION_Interface.h>

#include <QtVela_ValidatingLineEdit.h>

#include "BoundaryConditionPageFixture.h"
#include "GermanTexts.h"
#include "HyrBoundaryConditionWidgetHeatCondPipeModel.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The pipe model page in a project with the temperature condition "Supply T". */
class BCPagePipe : public test::BoundaryConditionPage {
protected:
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		test::addClimateCondition(project(), "Supply T", ClimateCond::CC_TEMPERATURE);
		// This page is built with the English texts; tests in German construct their own page
		// later.
		m_page.reset(new HyrBoundaryConditionWidgetHeatCondPipeModel);
	}
	void TearDown() override {
		m_page.reset();
		test::BoundaryConditionPage::TearDown();
	}

	// Gives a null pointer if no child has this type and object name, so the names used below have
	// to match the form.
	template <typename T>
	T * child(const char * name) { return m_page->findChild<T *>(name); }
	QComboBox * typeBox() { return child<QComboBox>("comboBoxPipeModelType"); }
	QComboBox * glycolKind() { return child<QComboBox>("comboBoxGlycolKind"); }
	QComboBox * interfaces() { return child<QComboBox>("comboBoxConnectedInterface"); }
	QCheckBox * coupling() { return child<QCheckBox>("checkBoxPipeCollectorOtherInterfaceSelection"); }
	QDoubleSpinBox * fraction() { return child<QDoubleSpinBox>("doubleSpinBoxModelFraction"); }
	QDoubleSpinBox * content() { return child<QDoubleSpinBox>("doubleSpinBoxGlycolContent"); }
	QtVela::ValidatingLineEdit * edit(const char * name) { return child<QtVela::ValidatingLineEdit>(name); }
	QtVela::ValidatingLineEdit * heatCapacity() { return edit("lineEditPipeCollectorFluidHeatCapacity"); }
	/*! Rows: 0 Temperature, 1 MassFlowRate, 2 HeatTransferCoefficient, 3 Power. */
	QComboBox * row(int i) { return test::selectorCombo(m_page.get(), i); }
	// Asks for explicit hiding, because isVisible() would be false for rows of a page that is not
	// on the screen.
	std::vector<bool> rowsShown() { return { !row(0)->isHidden(), !row(1)->isHidden(), !row(2)->isHidden(), !row(3)->isHidden() }; }
	// Kept apart from rowsShown() since coupling disables rows without a change of type, while a
	// row of another type is both hidden and disabled.
	std::vector<bool> rowsEnabled() { return { row(0)->isEnabled(), row(1)->isEnabled(), row(2)->isEnabled(), row(3)->isEnabled() }; }

	static BoundaryCond pipe(const std::string & name = "Pipe") {
		return test::resetCondition(name, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_PIPECOLLECTOR);
	}
	/*! A pipe of the type holding every value the page shows for it. */
	static BoundaryCond fullPipe(int type) {
		// The type numbers are those of the type box's item data: 0 heat loss defined, 1 supply
		// temperature with defined parameters, 2 adaptive model. The references set below follow
		// the rows each type shows, so the condition passes check and survives a round trip
		// unchanged.
		BoundaryCond bc = pipe();
		bc.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE] = "0.1 kg/s";
		if (type != 0)
			bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Supply T";
		if (type != 2)
			bc.m_ccReferences[ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT] = "500 W/m2K";
		if (type == 0)
			bc.m_ccReferences[ClimateCond::CC_POWER] = "-20 W";
		// More digits than a field of fifteen significant digits can show, so a length read back
		// from its text would not equal the held one.
		test::setPara(bc, BoundaryCond::P_PIPE_COLLECTOR_LENGTH, 12.34567890123456, "m");
		test::setPara(bc, BoundaryCond::P_PIPE_COLLECTOR_THICKNESS, 2.3, "mm");
		test::setPara(bc, BoundaryCond::P_PIPE_COLLECTOR_DIAMETER, 16, "mm");
		test::setPara(bc, BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY, 0.35, "W/mK");
		// Percent is the unit of input and output; the value itself is held as 0.3.
		test::setPara(bc, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, 30, "%");
		// The adaptive model takes its fluid from glycol kind and content, so it gets the fluid
		// flag and no heat capacity.
		if (type == 2) {
			test::setIntPara(bc, BoundaryCond::IP_HP_GLYCOL_KIND, 2);
			test::setPara(bc, BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT, 33, "%");
			test::setFlag(bc, BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE, true);
		}
		else {
			test::setPara(bc, BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY, 4.18123456789012345, "kJ/kgK");
		}
		test::setOutput(bc, BoundaryCond::O_PIPE_COLLECTOR_TR, true);
		// An output written as off is not the same as an unset one; an untouched page has to keep
		// it.
		test::setOutput(bc, BoundaryCond::O_PIPE_COLLECTOR_QDOT, false);
		test::setOutput(bc, BoundaryCond::O_PIPE_COLLECTOR_T0, true);
		return bc;
	}

	/*! Adds an interface referring to the boundary conditions. */
	void addInterface(const std::string & name, const std::vector<std::string> & bcs) {
		HYGRION::Interface iface;
		iface.m_name = name;
		// Conditions are referred to by name and need not exist, which the coupling test uses with
		// "Missing".
		iface.m_bcReferences = bcs;
		project().m_conditions.m_interfaceList.push_back(iface);
	}

	std::unique_ptr<HyrBoundaryConditionWidgetHeatCondPipeModel>	m_page;
};

} // namespace


TEST_F(BCPagePipe, TypeIsDerivedAndShowsItsInputs) {
	// One way to fill a pipe and the page expected for it. A power reference decides first, then a
	// fluid flag that is on; with neither, the type is the one with defined parameters.
	struct Case {
		const char *		m_what;
		bool				m_power;
		int					m_flag;			///< -1 unset, 0 off, 1 on
		const char *		m_type;
		std::vector<bool>	m_rows;			///< Temperature, MassFlowRate, HeatTransferCoefficient, Power
		bool				m_glycol;		///< glycol inputs instead of the heat capacity
	};
	// The first case sets power and flag together: the power wins, and the heat capacity is shown
	// instead of the glycol inputs. A flag that is off gives the same page as no flag.
	const std::vector<Case> cases = {
		{ "power and fluid flag", true, 1, "Heat loss defined", { false, true, true, true }, false },
		{ "power", true, -1, "Heat loss defined", { false, true, true, true }, false },
		{ "fluid flag", false, 1, "Supply temperature - adaptive model", { true, true, false, false }, true },
		{ "fluid flag off", false, 0, "Supply temperature - defined parameter", { true, true, true, false }, false },
		{ "nothing", false, -1, "Supply temperature - defined parameter", { true, true, true, false }, false } };
	for (const Case & c : cases) {
		BoundaryCond bc = pipe();
		if (c.m_power)
			bc.m_ccReferences[ClimateCond::CC_POWER] = "-20 W";
		// -1 leaves the flag untouched, so "unset" and "written as off" are really two different
		// inputs.
		if (c.m_flag >= 0)
			test::setFlag(bc, BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE, c.m_flag == 1);
		m_page->populateUi(bc);
		EXPECT_EQ(typeBox()->currentText(), c.m_type) << c.m_what;
		EXPECT_EQ(rowsShown(), c.m_rows) << c.m_what;
		// The same list serves for both queries, since without coupling a row is enabled exactly
		// when its type shows it.
		EXPECT_EQ(rowsEnabled(), c.m_rows) << c.m_what;
		EXPECT_EQ(!glycolKind()->isHidden(), c.m_glycol) << c.m_what;
		EXPECT_EQ(!content()->isHidden(), c.m_glycol) << c.m_what;
		EXPECT_EQ(!heatCapacity()->isHidden(), !c.m_glycol) << c.m_what;
		// Heat loss has no supply temperature to take from elsewhere, so the option is closed for
		// it.
		EXPECT_EQ(coupling()->isEnabled(), !c.m_power) << c.m_what;
		EXPECT_FALSE(interfaces()->isEnabled()) << c.m_what;
		// defaults of an unset pipe
		EXPECT_EQ(heatCapacity()->text(), "4180") << c.m_what;
		// Conductivity gets a default but the length does not: an empty length has to be filled
		// before check accepts the page.
		EXPECT_EQ(edit("lineEditPipeCollectorThermalConductivity")->text(), "0.4") << c.m_what;
		EXPECT_EQ(edit("lineEditPipeCollectorLength")->text(), "") << c.m_what;
		EXPECT_EQ(fraction()->value(), 100) << c.m_what;
	}
	// in words, not the library's names of the keyword's description (which stays its tool tip's keyword)
	EXPECT_EQ(child<QLabel>("labelPipeCollectorGlycolKind")->text(),
			  "Glycol kind (0 – water, 1 – ethylene glycol, 2 – propylene glycol):");
	EXPECT_EQ(child<QLabel>("labelPipeCollectorGlycolKind")->toolTip(), "HP_GlycolKind");
	// the kinds in plain words as well, in the order of the stored kind
	const QComboBox * kinds = glycolKind();
	// Stops here on a wrong count, so the loop does not run over items that are not there.
	ASSERT_EQ(kinds->count(), 3);
	const char * const texts[] = { "Pure water", "With ethylene glycol", "With propylene glycol" };
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(kinds->itemText(i).toStdString(), texts[i]);
		// The item data is the number stored as HP_GlycolKind, so texts and numbers have to stay
		// in step.
		EXPECT_EQ(kinds->itemData(i).toInt(), i);
	}
}


TEST_F(BCPagePipe, SwitchingFromHeatLossStoresNoPower) {
	const BoundaryCond held = fullPipe(0);
	m_page->populateUi(held);
	// Looks the entry up by its type number, so the test does not depend on the order of the
	// entries.
	typeBox()->setCurrentIndex(typeBox()->findData(1));
	EXPECT_TRUE(row(3)->isHidden());
	// A heat loss pipe holds no supply temperature, so the row that has just appeared is empty and
	// has to be filled before check passes.
	row(0)->lineEdit()->setText("Supply T");
	QString title, message;
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetLike(held);
	m_page->storeInput(stored);
	// The hidden row still stems from a pipe with "-20 W". Storing it would turn the condition
	// back into the heat loss type at the next populateUi.
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_POWER], "");
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_TEMPERATURE], "Supply T");
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT], "500 W/m2K");
	EXPECT_FALSE(stored.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE].isEnabled());
	// the heat capacity was not touched: kept in its own unit
	EXPECT_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY].IO_unit.name(), "kJ/kgK");
}


// An empty field is not a malformed number: OK is refused with a message that names the value
// to give, in English and German, the focus in the field.
TEST_F(BCPagePipe, AnEmptyValueIsRefusedByItsName) {
	for (const bool inGerman : { false, true }) {
		// Declared before the page, so it is destroyed after it and the translation stays loaded
		// for the page's whole life.
		std::unique_ptr<test::German> german;
		if (inGerman) {
			german = std::make_unique<test::German>();
			ASSERT_TRUE(german->m_loaded);
		}
		// A page of its own, because the fixture's page took its texts before the translation was
		// loaded.
		HyrBoundaryConditionWidgetHeatCondPipeModel page;
		page.populateUi(fullPipe(1));
		QString title, message;
		// Proves the page valid first, so the refusal below can come from the emptied length
		// alone.
		ASSERT_TRUE(check(page, title, message)) << message.toStdString();
		QtVela::ValidatingLineEdit * length = page.findChild<QtVela::ValidatingLineEdit *>("lineEditPipeCollectorLength");
		ASSERT_NE(length, nullptr);
		length->setText("");
		page.show();
		page.activateWindow();
		// The focus is part of what is tested, so the window has to be active before check moves
		// it.
		ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
		EXPECT_FALSE(check(page, title, message));
		if (inGerman) {
			// Compared as UTF-8 bytes, so this source has to stay in UTF-8 for the umlauts to
			// match.
			EXPECT_EQ(title.toStdString(), "Ungültige Eingabe");
			EXPECT_EQ(message.toStdString(), "Bitte geben Sie einen Wert für 'Rohrkollektormodell: Rohrlänge [m]' ein.");
		}
		else {
			EXPECT_EQ(title.toStdString(), "Invalid input");
			EXPECT_EQ(message.toStdString(), "Please enter a value for 'Pipe collector model: pipe length [m]'.");
		}
		EXPECT_EQ(page.focusWidget(), length);
		// a text that is no number keeps its own message
		length->setText("abc");
		EXPECT_FALSE(check(page, title, message));
		// "abc" is refused with the general message in both languages; the one that names the
		// field is for an empty text.
		EXPECT_EQ(message, inGerman ? QString::fromUtf8("Der Parameter ist fehlerhaft oder liegt außerhalb des zulässigen Wertebereichs.")
									: test::MALFORMED);
	}
}


TEST_F(BCPagePipe, AdaptiveModelFluids) {
	// pure water: the kind and the flag, no content, no heat capacity
	BoundaryCond bc = pipe();
	m_page->populateUi(bc);
	// The unset glycol kind stands at 0, pure water, which has no content to enter.
	typeBox()->setCurrentIndex(typeBox()->findData(2));
	EXPECT_FALSE(content()->isEnabled());
	row(0)->lineEdit()->setText("Supply T");
	row(1)->lineEdit()->setText("0.2 kg/s");
	// Three lengths are enough here: conductivity and model fraction already show their defaults
	// of 0.4 and 100 %.
	edit("lineEditPipeCollectorLength")->setText("10");
	edit("lineEditPipeCollectorThickness")->setText("2");
	edit("lineEditPipeCollectorDiameter")->setText("20");
	QString title, message;
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetLike(bc);
	m_page->storeInput(stored);
	// An unset parameter is known by its empty name, so the name is checked as well as the value
	// 0, which alone would say little.
	EXPECT_EQ(stored.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND].name, "HP_GlycolKind");
	EXPECT_EQ(stored.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND].value, 0);
	EXPECT_TRUE(stored.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE].isEnabled());
	EXPECT_EQ(stored.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE].m_name, "FluidSettingsHeatPipe");
	EXPECT_TRUE(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT].name.empty());
	EXPECT_TRUE(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY].name.empty());
	// 20 mm, 2 mm, 10 m in base units; the unset fraction's 100 % is stored
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_DIAMETER].value, 0.02);
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_THICKNESS].value, 0.002);
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_LENGTH].value, 10);
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].value, 1);
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY].value, 0.4);

	// propylene glycol with 30 %: 0.3 in "%", shown as 30 again
	glycolKind()->setCurrentIndex(2);
	EXPECT_TRUE(content()->isEnabled());
	content()->setValue(30);
	// A fresh target, so nothing from the pure water result above can remain in it.
	stored = test::resetLike(bc);
	m_page->storeInput(stored);
	EXPECT_EQ(stored.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND].value, 2);
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT].value, 0.3);
	EXPECT_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT].IO_unit.name(), "%");
	// Turns the page away from the stored values first: populateUi then has to restore the kind,
	// the 30 and the enabled state itself.
	glycolKind()->setCurrentIndex(0);
	content()->setValue(0);
	m_page->populateUi(stored);
	EXPECT_EQ(glycolKind()->currentText(), "With propylene glycol");
	EXPECT_EQ(content()->value(), 30);
	EXPECT_TRUE(content()->isEnabled());
}


TEST_F(BCPagePipe, ModelFractionIsShownInWholePercent) {
	struct Case {
		double	m_fraction;		///< negative: unset
		double	m_shown;
	};
	// The shown number is rounded and kept between 25 and 100: 0.254 is 25.4 % and shows 25, 0.996
	// shows 100, 0.2 is lifted to 25 and 1.2 cut to 100.
	const std::vector<Case> cases = { { 0.3, 30 }, { 0.75, 75 }, { 0.5, 50 }, { 0.2, 25 }, { 1.2, 100 },
									  { 0.254, 25 }, { 0.996, 100 }, { 1, 100 }, { -1, 100 } };
	for (const Case & c : cases) {
		BoundaryCond held = fullPipe(1);
		if (c.m_fraction < 0)
			held.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].clear();
		else
			test::setPara(held, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, c.m_fraction * 100, "%");
		// The page keeps its contents after the round trip, so the spin box can still be asked for
		// what it showed.
		const BoundaryCond stored = roundTrip(*m_page, held);
		EXPECT_EQ(fraction()->value(), c.m_shown) << c.m_fraction;
		// untouched: the stored fraction stays; an unset one is stored as the 100 % shown
		const KOR::Parameter & p = stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION];
		// What is shown and what is stored may differ: 0.2 shows 25 but stays 0.2 as long as the
		// box is not touched.
		EXPECT_DOUBLE_EQ(p.value, c.m_fraction < 0 ? 1.0 : c.m_fraction) << c.m_fraction;
		EXPECT_EQ(p.IO_unit.name(), "%");
	}
	// touched: the spin box's value
	m_page->populateUi(fullPipe(1));
	// 30 was shown, so this is a real change, and the box's 50 % replaces the held 0.3.
	fraction()->setValue(50);
	BoundaryCond stored = test::resetLike(fullPipe(1));
	m_page->storeInput(stored);
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].value, 0.5);
}


TEST_F(BCPagePipe, CouplingToAnotherInterface) {
	BoundaryCond other = pipe("P2");
	BoundaryCond third = pipe("P3");
	BoundaryCond wallBC = test::resetCondition("Plain", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
	// An interface can be chosen when it refers to a pipe collector condition other than the
	// edited one. The page therefore has to find the referred names here; "Plain" has another kind
	// and "Missing" is not in the list.
	project().m_conditions.m_bcList = { pipe("P1"), other, third, wallBC };
	addInterface("Only me", { "P1" });				// refers only to the edited pipe
	addInterface("Wall A", { "Plain", "P2" });
	addInterface("No pipe", { "Plain", "Missing" });
	addInterface("Wall A", { "P3" });				// same name again: one entry
	addInterface("Wall B", { "P1", "P3" });

	BoundaryCond held = fullPipe(1);
	held.m_name = "P1";
	// A coupled pipe takes supply temperature, mass flow and heat capacity from the other
	// interface. They are cleared because storeInput leaves them out and the XML would differ
	// otherwise.
	held.m_ccReferences[ClimateCond::CC_TEMPERATURE].clear();
	held.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE].clear();
	held.m_para[BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY].clear();
	held.m_otherInterfaceReference = "Wall B";
	m_page->populateUi(held);
	ASSERT_EQ(interfaces()->count(), 2);
	EXPECT_EQ(interfaces()->itemText(0), "Wall A");
	// The item data is the position in the project's interface list. "Only me" is 0, so the first
	// "Wall A" is 1; the second one at 3 gets no entry.
	EXPECT_EQ(interfaces()->itemData(0).toInt(), 1);
	EXPECT_EQ(interfaces()->itemText(1), "Wall B");
	// "Wall B" is last in the project's list. It qualifies through P3 although it refers to the
	// edited P1 as well.
	EXPECT_EQ(interfaces()->itemData(1).toInt(), 4);
	EXPECT_EQ(interfaces()->currentText(), "Wall B");
	EXPECT_TRUE(coupling()->isChecked());
	EXPECT_TRUE(interfaces()->isEnabled());
	// Only the heat transfer coefficient remains to be entered; the power row is off because of
	// the type, not the coupling.
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ false, false, true, false }));
	EXPECT_FALSE(heatCapacity()->isEnabled());

	// the coupled inputs are neither checked nor stored: the rows are empty, the heat capacity invalid
	heatCapacity()->setText("abc");
	interfaces()->setCurrentIndex(0);
	QString title, message;
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetLike(held);
	m_page->storeInput(stored);
	// The result is the held condition with the new interface and nothing else, so the text "abc"
	// must not leave a trace.
	BoundaryCond expected = held;
	expected.m_otherInterfaceReference = "Wall A";
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));

	// unchecked: the rows and the heat capacity come back, no reference is stored
	coupling()->setChecked(false);
	// The power row stays off, as it does not belong to this type.
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ true, true, true, false }));
	EXPECT_TRUE(heatCapacity()->isEnabled());
	EXPECT_FALSE(interfaces()->isEnabled());

	// "Heat loss defined" cannot be coupled
	coupling()->setChecked(true);
	typeBox()->setCurrentIndex(typeBox()->findData(0));
	// The tick itself is removed, not just disabled, and this gives the heat capacity back.
	EXPECT_FALSE(coupling()->isChecked());
	EXPECT_FALSE(coupling()->isEnabled());
	EXPECT_FALSE(interfaces()->isEnabled());
	EXPECT_TRUE(heatCapacity()->isEnabled());

	// ticked and none chosen: OK is refused with a message that names what is missing, the
	// focus on the field to fill
	held.m_otherInterfaceReference = "Gone";
	m_page->populateUi(held);
	EXPECT_TRUE(coupling()->isChecked());
	EXPECT_EQ(interfaces()->currentIndex(), -1);
	m_page->show();
	m_page->activateWindow();
	// The focus is compared below, so the window has to be active before check is called.
	ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
	EXPECT_FALSE(check(*m_page, title, message));
	EXPECT_EQ(title, "Invalid input");
	EXPECT_EQ(message, "'Use return temperature from other Interface for inlet temperature' is ticked, but no connected "
					   "interface is selected. Select the interface in 'Connected interface', or untick the option.");
	EXPECT_EQ(m_page->focusWidget(), interfaces());

	// nothing to choose: the message says so, the focus on the option
	project().m_conditions.m_interfaceList.clear();
	m_page->populateUi(held);
	EXPECT_TRUE(coupling()->isChecked());
	EXPECT_EQ(interfaces()->count(), 0);
	EXPECT_FALSE(check(*m_page, title, message));
	EXPECT_EQ(message, "No other interface has a pipe collector condition that could give the return temperature. Untick "
					   "'Use return temperature from other Interface for inlet temperature', or assign a pipe collector "
					   "condition to another interface first.");
	// The list has no entry to pick, so the focus goes to the option that can be unticked.
	EXPECT_EQ(m_page->focusWidget(), coupling());
	m_page->hide();
}


// In German: the glycol label without the library's names, the refused OK in German.
TEST_F(BCPagePipe, GermanLabelAndRefusal) {
	// Has to exist before the page below is constructed and lives to the end of the test, so the
	// message made by check is German too.
	const test::German german;
	ASSERT_TRUE(german.m_loaded);
	HyrBoundaryConditionWidgetHeatCondPipeModel page;
	EXPECT_EQ(page.findChild<QLabel *>("labelPipeCollectorGlycolKind")->text().toStdString(),
			  "Glykolart (0 – Wasser, 1 – Ethylenglykol, 2 – Propylenglykol):");
	const QComboBox * kinds = page.findChild<QComboBox *>("comboBoxGlycolKind");
	ASSERT_EQ(kinds->count(), 3);
	const char * const texts[] = { "Reines Wasser", "Mit Ethylenglykol", "Mit Propylenglykol" };
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(kinds->itemText(i).toStdString(), texts[i]);
	project().m_conditions.m_bcList = { pipe("P1"), pipe("P2") };
	// Gives the page one interface to offer, as P2 is not the edited pipe. Without it the refusal
	// would say that no other interface has a pipe.
	addInterface("Wand B", { "P2" });
	BoundaryCond held = fullPipe(1);
	held.m_name = "P1";
	// Matches no interface, so the option is ticked with nothing chosen.
	held.m_otherInterfaceReference = "Weg";
	page.populateUi(held);
	QString title, message;
	EXPECT_FALSE(check(page, title, message));
	EXPECT_EQ(title.toStdString(), "Ungültige Eingabe");
	EXPECT_EQ(message.toStdString(), "'Rücklauftemperatur einer anderen Schnittstelle als Vorlauftemperatur verwenden' ist "
									 "angekreuzt, aber keine verbundene Schnittstelle ist ausgewählt. Wählen Sie die "
									 "Schnittstelle unter 'Verbundene Schnittstelle' aus oder entfernen Sie das Häkchen.");
}


TEST_F(BCPagePipe, OutputSwitches) {
	QCheckBox * tr = child<QCheckBox>("checkBoxPipeCollectorTr");
	// The tool tip repeats the visible text and adds the output's keyword in brackets.
	EXPECT_EQ(tr->toolTip(), QString("%1 [PipeCollectorTr]").arg(tr->text()));
	// (a switch written as off would be kept while its box is untouched: see the round trip)
	BoundaryCond held = fullPipe(1);
	// fullPipe writes this output as off; it is made unset here so that the stored outputs can be
	// expected empty below.
	held.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_QDOT] = KOR::Flag();
	m_page->populateUi(held);
	EXPECT_TRUE(tr->isChecked());
	EXPECT_TRUE(child<QCheckBox>("checkBoxPipeCollectorT0")->isChecked());
	EXPECT_FALSE(child<QCheckBox>("checkBoxPipeCollectorQdot")->isChecked());
	// Boxes that are already off do not change by this and so still count as untouched.
	for (QCheckBox * box : child<QGroupBox>("groupBoxOutputs")->findChildren<QCheckBox *>())
		box->setChecked(false);
	BoundaryCond stored = test::resetLike(held);
	m_page->storeInput(stored);
	// A box switched off leaves its output unset, with an empty name, instead of writing it as
	// off.
	for (const KOR::Flag & output : stored.m_outputs)
		EXPECT_TRUE(output.m_name.empty());
	// the one switched on alone
	child<QCheckBox>("checkBoxPipeCollectorHeatTransmission")->setChecked(true);
	// Stored into a fresh target, so the one output found below comes from the box just ticked.
	stored = test::resetLike(held);
	m_page->storeInput(stored);
	EXPECT_TRUE(stored.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_HP].isEnabled());
	EXPECT_EQ(stored.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_HP].m_name, "PipeCollectorHP");
	EXPECT_TRUE(stored.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_TR].m_name.empty());
}


TEST_F(BCPagePipe, UntouchedPageStoresEveryTypeUnchanged) {
	project().m_conditions.m_bcList = { pipe("P2") };
	// The uncoupled types do not need it; the coupled pipe at the end can be resolved because this
	// interface refers to P2, a pipe other than the edited one.
	addInterface("Wall A", { "P2" });
	for (int type : { 0, 1, 2 }) {
		const BoundaryCond held = fullPipe(type);
		m_page->populateUi(held);
		QString title, message;
		EXPECT_TRUE(check(*m_page, title, message)) << "type " << type << ": " << message.toStdString();
		BoundaryCond stored = test::resetLike(held);
		m_page->storeInput(stored);
		// Covers what a page could easily lose: the units of the input, the digits of the length,
		// the glycol settings and the output written as off.
		EXPECT_EQ(test::xmlOf(stored), test::xmlOf(held)) << "type " << type;

		// one change changes exactly that element
		edit("lineEditPipeCollectorDiameter")->setText("25");
		stored = test::resetLike(held);
		m_page->storeInput(stored);
		BoundaryCond expected = held;
		test::setPara(expected, BoundaryCond::P_PIPE_COLLECTOR_DIAMETER, 25, "mm");
		EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected)) << "type " << type;
	}
	// coupled adaptive model with its interface
	BoundaryCond coupled = fullPipe(2);
	// Temperature and mass flow come from the other interface. There is no heat capacity to clear,
	// as the adaptive model does not hold one.
	coupled.m_ccReferences[ClimateCond::CC_TEMPERATURE].clear();
	coupled.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE].clear();
	coupled.m_otherInterfaceReference = "Wall A";
	EXPECT_EQ(test::xmlOf(roundTrip(*m_page, coupled)), test::xmlOf(coupled));
	// Coupling leaves the glycol inputs alone: the content still shows the 33 % of the held pipe.
	EXPECT_EQ(content()->value(), 33);
}
