/*
 * Drives one initial condition dialog as a user would: a test fills the inputs by widget name,
 * lets OK or Cancel happen, and compares the edited condition with the one it started from. The
 * condition passed in is both input and result, so tests keep a copy to compare with, mostly as
 * XML text, which shows an unwanted change in an element the test did not touch. Refusals are
 * judged by the message box texts and, in several tests, by the widget that has the focus
 * afterwards. The last test works on a project read from disk and adds to it through an undo
 * command.
 */
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_InitialCond.h>

#include <QtVela_ValidatingLineEdit.h>

#include "ConditionDialogFixture.h"
#include "HyrInitialConditionEditDialog.h"
#include "HyrUndoAddInitialCond.h"

using HYGRION::InitialCond;

namespace {

// These texts are compared for equality with what the message boxes show, so a reworded message in
// the dialog must be changed here too.
const char * const NUMBER_REQUIRED = "A valid numeric value is required.";
const char * const BAD_MOLALITY = "Invalid format or value for solution concentration, expected 0 or positive number.";
const char * const NO_SALT = "Expected crystalline salt species name.";

/*! A condition of the type with the value in the unit and the reference. */
InitialCond condition(InitialCond::condition_t type, double value, const char * unit, const char * reference = "") {
	// The fixed name "Start" is neither empty nor "Existing", so the name check stays out of the
	// way in tests about other inputs. The default empty reference also serves as a mark: the
	// round trip test skips its reference step for such conditions.
	InitialCond ic;
	ic.m_name = "Start";
	ic.m_type = type;
	ic.m_value = KOR::Parameter("Value", value, unit);
	ic.m_reference = reference;
	return ic;
}

/*! The ten types, each with a value in its unit, the solution and salt types with a reference. */
std::vector<InitialCond> allTypes() {
	// The order must follow the numbers of condition_t, because tests pick entries with
	// allTypes()[c.m_type] or a plain index: [4] is the relative humidity, [7] the solution mass.
	// A new type in the middle would shift these.
	return {
		condition(InitialCond::IC_TEMPERATURE, 21.5, "C"),
		condition(InitialCond::IC_MOISTURE_CONTENT, 0.12, "m3/m3"),
		condition(InitialCond::IC_MOISTURE_MASS, 35, "kg/m3"),
		condition(InitialCond::IC_MOISTURE_MASS_BY_MASS, 0.02, "kg/kg"),
		condition(InitialCond::IC_RELATIVE_HUMIDITY, 80, "%"),
		condition(InitialCond::IC_CAPILLARY_PRESSURE, -100000, "Pa"),
		condition(InitialCond::IC_VOC_MASS, 5, "mg/m3"),
		condition(InitialCond::IC_SOLUTION_MASS, 50, "kg/m3", "2.5"),
		condition(InitialCond::IC_SOLUTION_CONTENT, 0.1, "m3/m3", "0.5"),
		condition(InitialCond::IC_SALT_MASS, 3, "kg/m3", "NaCl") };
}

/*! The fixture of the initial condition dialog: one dialog reused for every edit. */
class InitialConditionDialog : public test::ConditionDialogTest {
protected:
	// The base fixture is set up before the dialog exists, and TearDown goes the other way round,
	// so the dialog never outlives what the base provides.
	void SetUp() override {
		test::ConditionDialogTest::SetUp();
		m_dialog.reset(new HyrInitialConditionEditDialog(nullptr));
	}
	void TearDown() override {
		m_dialog.reset();
		test::ConditionDialogTest::TearDown();
	}

	// ASSERT_NE cannot be used in a function that returns a value, so a missing widget is recorded
	// by its name and null is returned. The names given here must therefore match the object names
	// in the dialog.
	template <typename T>
	T * child(const char * name) {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QtVela::ValidatingLineEdit * value() { return child<QtVela::ValidatingLineEdit>("lineEditValue"); }
	QLineEdit * reference() { return child<QLineEdit>("lineEditReference"); }
	QLineEdit * name() { return child<QLineEdit>("lineEditName"); }
	QComboBox * type() { return child<QComboBox>("comboBoxType"); }

	// Edits ic in the shared dialog. The action runs while the dialog is open, whenRefused after
	// an OK that was turned down. Pass pressOk = false when the action closes the dialog itself.
	// The index is the condition's position in the project's list, which the name check skips, or
	// -1 for a condition that is not in it.
	test::DialogRun run(InitialCond & ic, int index, const std::function<void()> & action,
						const std::function<void()> & whenRefused = std::function<void()>(), bool pressOk = true)
	{
		return test::runDialog(*m_dialog, [&]() { return m_dialog->edit(ic, index); }, action, whenRefused, pressOk);
	}

	// Created anew for each test, but shared by the run() calls within one. A second run therefore
	// also checks that edit() loads its inputs afresh and keeps nothing from the run before.
	std::unique_ptr<HyrInitialConditionEditDialog>	m_dialog;
};

} // namespace


// The type list, and per type the unit and the reference row.
TEST_F(InitialConditionDialog, TypeShowsItsUnitAndReferenceRow) {
	// Fatal on purpose: the loop below reads ten entries of the table by combo box index.
	ASSERT_EQ(type()->count(), 10);
	EXPECT_EQ(type()->itemText(0), "Temperature [Temperature]");
	EXPECT_EQ(type()->itemText(4), "Relative humidity [RelativeHumidity]");
	EXPECT_EQ(type()->itemText(9), "Salt mass density [SaltMass]");
	EXPECT_EQ(m_dialog->windowTitle(), "Initial condition");
	struct Case {
		const char *	m_unit;
		const char *	m_referenceLabel;	///< empty: disabled row
		bool			m_solutionUnit;
		Qt::Alignment	m_alignment;
	};
	// One row per combo box index. The empty alignments of the first seven rows are not compared,
	// since the loop goes on to the next type once a disabled row is confirmed.
	const Case cases[] = {
		{ "C", "", false, {} }, { "m3/m3", "", false, {} }, { "kg/m3", "", false, {} }, { "kg/kg", "", false, {} },
		{ "%", "", false, {} }, { "Pa", "", false, {} }, { "mg/m3", "", false, {} },
		{ "kg/m3", "Molality of solution:", true, Qt::AlignRight | Qt::AlignVCenter },
		{ "m3/m3", "Molality of solution:", true, Qt::AlignRight | Qt::AlignVCenter },
		{ "kg/m3", "Salt:", false, Qt::AlignLeft | Qt::AlignVCenter } };
	InitialCond ic = allTypes()[0];
	// Differences are gathered as text and checked once after the dialog has closed, so a single
	// run names each type that is wrong.
	std::vector<std::string> failures;
	run(ic, -1, [&]() {
		for (int t = 0; t < 10; ++t) {
			type()->setCurrentIndex(t);
			const Case & c = cases[t];
			const QString where = QString::number(t);
			if (child<QLabel>("labelUnit")->text() != c.m_unit)
				failures.push_back(where.toStdString() + " unit " + child<QLabel>("labelUnit")->text().toStdString());
			const bool enabled = *c.m_referenceLabel != '\0';
			if (reference()->isEnabled() != enabled || child<QLabel>("labelReference")->isEnabled() != enabled)
				failures.push_back(where.toStdString() + " reference row enabled");
			if (!enabled)
				continue;
			if (child<QLabel>("labelReference")->text() != c.m_referenceLabel)
				failures.push_back(where.toStdString() + " label " + child<QLabel>("labelReference")->text().toStdString());
			// isHidden() tells whether the label itself was hidden, whatever the state of its
			// parents. It must be the opposite of m_solutionUnit, so equal values are the failure:
			// for the salt type, false and false means the unit is wrongly shown.
			if (child<QLabel>("labelSolutionUnit")->isHidden() == c.m_solutionUnit)
				failures.push_back(where.toStdString() + " mol/kg");
			if (reference()->alignment() != c.m_alignment)
				failures.push_back(where.toStdString() + " alignment");
		}
		m_dialog->reject();
	}, {}, false);
	EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}


// Every type: OK without a change is identical, a changed value or reference changes exactly
// that element.
TEST_F(InitialConditionDialog, RoundTripOverTheTenTypes) {
	// The range-based for keeps the temporary vector alive for the whole loop, so held stays a
	// valid reference.
	for (const InitialCond & held : allTypes()) {
		const std::string where = std::to_string(held.m_type);
		InitialCond ic = held;
		ASSERT_TRUE(run(ic, -1, []() {}).m_accepted) << where;
		EXPECT_EQ(test::xmlOf(ic), test::xmlOf(held)) << where;

		// The accepted run before may have written to ic, so each step starts again from held.
		ic = held;
		ASSERT_TRUE(run(ic, -1, [&]() { value()->setText("0.0625"); }).m_accepted) << where;
		// One changed element gives two differing lines, the held one and then the edited one. A
		// size of 2 thus proves that nothing else changed, and diff[1] is the new text.
		std::vector<std::string> diff = test::differingLines(test::xmlOf(held), test::xmlOf(ic));
		ASSERT_EQ(diff.size(), 2u) << where << test::xmlOf(ic);
		EXPECT_NE(diff[1].find(">0.0625</KOR:Parameter>"), std::string::npos) << diff[1];
		// 0.0625 is 1/16 and exact in binary: adding 273.15 and taking it off again returns the
		// same double. With 0.1 the rounding of the sum would remain and could exceed the few
		// units in the last place allowed here.
		EXPECT_DOUBLE_EQ(ic.m_value.get_value(held.m_value.IO_unit), 0.0625) << where;

		if (held.m_reference.empty())
			continue;
		ic = held;
		// The new text must suit the type, a name for the salt and a number for the solutions,
		// otherwise OK would be refused.
		ASSERT_TRUE(run(ic, -1, [&]() { reference()->setText(held.m_type == InitialCond::IC_SALT_MASS ? "KCl" : "1.75"); }).m_accepted)
			<< where;
		diff = test::differingLines(test::xmlOf(held), test::xmlOf(ic));
		ASSERT_EQ(diff.size(), 2u) << where;
		EXPECT_NE(diff[1].find("Reference"), std::string::npos) << diff[1];
	}
}


// A temperature in K shows in C; untouched it keeps its unit, typed it is stored in C.
TEST_F(InitialConditionDialog, TemperatureInKelvinShowsInCelsius) {
	const InitialCond held = condition(InitialCond::IC_TEMPERATURE, 293.15, "K");
	InitialCond ic = held;
	QString shown, unit;
	ASSERT_TRUE(run(ic, 0, [&]() {
		shown = value()->text();
		unit = child<QLabel>("labelUnit")->text();
		// Changing the name gives OK something to store while the value stays untouched, which is
		// the case where the unit K has to survive.
		name()->setText("Renamed");
	}).m_accepted);
	EXPECT_EQ(shown, "20");
	EXPECT_EQ(unit, "C");
	EXPECT_EQ(ic.m_value.IO_unit.name(), "K");
	EXPECT_DOUBLE_EQ(ic.m_value.value, 293.15);

	ic = held;
	ASSERT_TRUE(run(ic, 0, [&]() { value()->setText("25"); }).m_accepted);
	EXPECT_EQ(ic.m_value.IO_unit.name(), "C");
	// The member value is held in K whatever the IO unit: 25 C is 25 + 273.15 = 298.15. The
	// tolerance allows for rounding in that sum.
	EXPECT_NEAR(ic.m_value.value, 298.15, 1e-12);
}


// A condition without a valid type opens as a temperature and is stored as type 0.
TEST_F(InitialConditionDialog, NoValidTypeBecomesTemperature) {
	// NUM_IC is not one of the ten types in the list, so no combo box entry belongs to it.
	InitialCond ic = condition(InitialCond::NUM_IC, 12, "C");
	QString shown;
	ASSERT_TRUE(run(ic, -1, [&]() { shown = type()->currentText(); }).m_accepted);
	EXPECT_EQ(shown, "Temperature [Temperature]");
	EXPECT_EQ(ic.m_type, InitialCond::IC_TEMPERATURE);
	EXPECT_EQ(ic.m_value.toString(), "Value = 12 C");
}


// A value is required; a value in a unit that does not relate to the type's opens empty.
TEST_F(InitialConditionDialog, ValueIsRequired) {
	struct Case {
		const char *	m_label;
		InitialCond		m_held;
	};
	InitialCond fresh;
	fresh.m_name = "New initial condition";
	const Case cases[] = { { "new", fresh }, { "value in m", condition(InitialCond::IC_TEMPERATURE, 2, "m") } };
	for (const Case & c : cases) {
		InitialCond ic = c.m_held;
		// A start text that is not empty makes the check below fail if the action never ran.
		QString shown = "not run";
		bool focused = false;
		// The focus is read in the refusal callback, while the dialog is still open and waiting
		// for a correction.
		const test::DialogRun r = run(ic, -1, [&]() { shown = value()->text(); },
									  [&]() { focused = m_dialog->focusWidget() == value(); });
		EXPECT_TRUE(shown.isEmpty()) << c.m_label;
		EXPECT_FALSE(r.m_accepted) << c.m_label;
		EXPECT_EQ(test::boxTexts(r), NUMBER_REQUIRED) << c.m_label;
		ASSERT_EQ(r.m_boxes.size(), 1u);
		// The box for a missing number has no title, unlike those for the reference and the name,
		// which say "Input error".
		EXPECT_EQ(r.m_boxes[0].m_title, "");
		EXPECT_TRUE(focused) << c.m_label;
		EXPECT_EQ(ic.m_name, c.m_held.m_name);
		EXPECT_EQ(ic.m_value.toString(), c.m_held.m_value.toString());
	}
	// typed, the value in m is replaced by one in the type's unit
	InitialCond ic = condition(InitialCond::IC_TEMPERATURE, 2, "m");
	ASSERT_TRUE(run(ic, -1, [&]() { value()->setText("18"); }).m_accepted);
	EXPECT_EQ(ic.m_value.toString(), "Value = 18 C");
}


// The value must be a number, nothing more: implausible values are stored as typed.
TEST_F(InitialConditionDialog, ValueIsStoredAsTyped) {
	struct Case {
		InitialCond::condition_t	m_type;
		const char *				m_text;
		const char *				m_stored;	///< empty: refused
	};
	// "nan", "inf" and "1e400" may pass a plain text-to-double conversion or overflow it, as a
	// double ends near 1.8e308; they have to be refused just like "abc".
	const std::vector<Case> cases = {
		{ InitialCond::IC_RELATIVE_HUMIDITY, "150", "Value = 150 %" },
		{ InitialCond::IC_CAPILLARY_PRESSURE, "0", "Value = 0 Pa" },
		{ InitialCond::IC_TEMPERATURE, "-60", "Value = -60 C" },
		{ InitialCond::IC_TEMPERATURE, "abc", "" },
		{ InitialCond::IC_TEMPERATURE, "nan", "" },
		{ InitialCond::IC_TEMPERATURE, "inf", "" },
		{ InitialCond::IC_TEMPERATURE, "1e400", "" } };
	for (const Case & c : cases) {
		InitialCond ic = allTypes()[c.m_type];
		const InitialCond held = ic;
		const test::DialogRun r = run(ic, -1, [&]() { value()->setText(c.m_text); });
		const bool accepted = *c.m_stored != '\0';
		EXPECT_EQ(r.m_accepted, accepted) << c.m_text;
		// A refused input must leave the earlier value, for example "Value = 21.5 C" for the
		// temperature.
		EXPECT_EQ(ic.m_value.toString(), accepted ? c.m_stored : held.m_value.toString()) << c.m_text;
		EXPECT_EQ(test::boxTexts(r), accepted ? "" : NUMBER_REQUIRED) << c.m_text;
	}
}


// The molality of the solution types: 0 or a positive number, stored with the digits typed;
// an untouched reference keeps its text.
TEST_F(InitialConditionDialog, MolalityOfTheSolution) {
	struct Case {
		InitialCond::condition_t	m_type;
		const char *				m_text;
		const char *				m_stored;	///< null: refused
	};
	// Typed numbers are stored trimmed and in plain form: "0.50" becomes "0.5" and "6.0221e-3"
	// becomes "0.0060221". The case with nine digits would fail if the text were cut to six
	// significant ones. An empty text is refused, as a solution needs its molality.
	const std::vector<Case> cases = {
		{ InitialCond::IC_SOLUTION_CONTENT, "0", "0" },
		{ InitialCond::IC_SOLUTION_CONTENT, " 1.23456789 ", "1.23456789" },
		{ InitialCond::IC_SOLUTION_CONTENT, "0.50", "0.5" },
		{ InitialCond::IC_SOLUTION_MASS, "6.0221e-3", "0.0060221" },
		{ InitialCond::IC_SOLUTION_MASS, "12", "12" },
		{ InitialCond::IC_SOLUTION_CONTENT, "-0.5", nullptr },
		{ InitialCond::IC_SOLUTION_CONTENT, "abc", nullptr },
		{ InitialCond::IC_SOLUTION_CONTENT, "inf", nullptr },
		{ InitialCond::IC_SOLUTION_CONTENT, "nan", nullptr },
		{ InitialCond::IC_SOLUTION_MASS, "1e400", nullptr },
		{ InitialCond::IC_SOLUTION_MASS, "", nullptr } };
	for (const Case & c : cases) {
		// The held reference "1" differs from each text in the table, so an accepted result can
		// only come from the typed input.
		const InitialCond held = condition(c.m_type, 0.1, c.m_type == InitialCond::IC_SOLUTION_MASS ? "kg/m3" : "m3/m3", "1");
		InitialCond ic = held;
		bool focused = false;
		const test::DialogRun r = run(ic, -1, [&]() { reference()->setText(c.m_text); },
									  [&]() { focused = m_dialog->focusWidget() == reference(); });
		EXPECT_EQ(r.m_accepted, c.m_stored != nullptr) << "'" << c.m_text << "'";
		if (c.m_stored != nullptr) {
			EXPECT_EQ(ic.m_reference, c.m_stored) << "'" << c.m_text << "'";
			continue;
		}
		EXPECT_EQ(test::boxTexts(r), BAD_MOLALITY) << "'" << c.m_text << "'";
		EXPECT_EQ(r.m_boxes.front().m_title, "Input error");
		EXPECT_TRUE(focused) << "'" << c.m_text << "'";
		EXPECT_EQ(test::xmlOf(ic), test::xmlOf(held));
	}

	// "0.50" shows as 0.5 and stays "0.50" while untouched, also when the value changes
	const InitialCond held = condition(InitialCond::IC_SOLUTION_CONTENT, 0.1, "m3/m3", "0.50");
	InitialCond ic = held;
	QString shown;
	ASSERT_TRUE(run(ic, -1, [&]() { shown = reference()->text(); value()->setText("0.2"); }).m_accepted);
	EXPECT_EQ(shown, "0.5");
	EXPECT_EQ(ic.m_reference, "0.50");
}


// The salt's name is stored trimmed and required; another type drops it.
TEST_F(InitialConditionDialog, SaltName) {
	const InitialCond held = condition(InitialCond::IC_SALT_MASS, 3, "kg/m3", "NaCl");
	InitialCond ic = held;
	ASSERT_TRUE(run(ic, -1, [&]() { reference()->setText("  Na2SO4  "); }).m_accepted);
	EXPECT_EQ(ic.m_reference, "Na2SO4");

	ic = held;
	bool focused = false;
	// Three spaces are empty once trimmed and count as no name.
	const test::DialogRun r = run(ic, -1, [&]() { reference()->setText("   "); },
								  [&]() { focused = m_dialog->focusWidget() == reference(); });
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), NO_SALT);
	EXPECT_TRUE(focused);
	EXPECT_EQ(test::xmlOf(ic), test::xmlOf(held));

	// type 3 disables the row: the text it still shows is not stored
	ic = held;
	QString stillShown;
	ASSERT_TRUE(run(ic, -1, [&]() {
		// The enum value serves directly as the combo box index, so the order of the list must
		// match condition_t.
		type()->setCurrentIndex(InitialCond::IC_MOISTURE_MASS_BY_MASS);
		stillShown = reference()->text();
		value()->setText("0.01");
	}).m_accepted);
	EXPECT_EQ(stillShown, "NaCl");
	EXPECT_EQ(ic.m_type, InitialCond::IC_MOISTURE_MASS_BY_MASS);
	EXPECT_TRUE(ic.m_reference.empty());
	EXPECT_EQ(ic.m_value.toString(), "Value = 0.01 kg/kg");

	// a new type reads every input again, the value in the new type's unit
	ic = held;
	// The reference has to be replaced in the same edit, because a solution type accepts a number
	// there and "NaCl" is none. The value is left alone: 3 kg/m3 suits both types and stays 3.
	ASSERT_TRUE(run(ic, -1, [&]() { type()->setCurrentIndex(InitialCond::IC_SOLUTION_MASS); reference()->setText("2"); }).m_accepted);
	EXPECT_EQ(ic.m_value.toString(), "Value = 3 kg/m3");
	EXPECT_EQ(ic.m_reference, "2");
}


// Names: as typed, compared exactly, the condition's own position skipped.
TEST_F(InitialConditionDialog, NameChecks) {
	struct Case {
		const char *	m_name;
		int				m_index;
		const char *	m_message;	///< empty: accepted
	};
	// The cases rely on the project holding a condition "Existing" at position 0. Index 0
	// therefore means editing that very condition and is accepted, while -1 makes the same name a
	// duplicate. Unlike the salt's name, this one is not trimmed: two spaces are a valid name, and
	// a trailing space or other letter case makes a different one.
	const std::vector<Case> cases = {
		{ "  ", -1, "" },
		{ "Existing", 0, "" },
		{ "Existing ", -1, "" },
		{ "EXISTING", -1, "" },
		{ "Existing", -1, "The ID name 'Existing' exists already. Please select a different ID name!" },
		{ "", -1, "Please enter an ID name!" } };
	for (const Case & c : cases) {
		const InitialCond held = allTypes()[4];
		InitialCond ic = held;
		const test::DialogRun r = run(ic, c.m_index, [&]() { name()->setText(c.m_name); });
		EXPECT_EQ(test::boxTexts(r), c.m_message) << "'" << c.m_name << "'";
		EXPECT_EQ(r.m_accepted, std::string(c.m_message).empty()) << "'" << c.m_name << "'";
		if (r.m_accepted) {
			EXPECT_EQ(ic.m_name, c.m_name);
		}
		else {
			EXPECT_EQ(r.m_boxes.front().m_title, "Input error");
			EXPECT_EQ(test::xmlOf(ic), test::xmlOf(held));
		}
	}
}


// Cancel after changing every input leaves the condition as it was.
TEST_F(InitialConditionDialog, CancelChangesNothing) {
	// The solution mass has a reference, "2.5", so all four inputs start with content and can be
	// changed.
	const InitialCond held = allTypes()[7];
	InitialCond ic = held;
	const test::DialogRun r = run(ic, 0, [&]() {
		name()->setText("Other");
		type()->setCurrentIndex(InitialCond::IC_SALT_MASS);
		value()->setText("9");
		reference()->setText("KCl");
		m_dialog->reject();
	}, {}, false);
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::xmlOf(ic), test::xmlOf(held));
}


// The example project's two initial conditions come back unchanged, and an added condition goes
// into the project through the add command.
TEST_F(InitialConditionDialog, ExampleProjectConditionsRoundTrip) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// The handler is a single shared instance, so its current project has to go before a new one
	// is created and the example is read into it.
	handler.destroyProject();
	handler.createProject();
	ASSERT_TRUE(handler.read(QString(HYGRION_TEST_DATA_DIR) + "/../../examples/two_layer_wall.h6p"));
	// A reference into the live project, taken after reading: the size check after the push sees
	// the added condition through it.
	const std::vector<InitialCond> & list = project().m_conditions.m_icList;
	ASSERT_EQ(list.size(), 2u);
	for (std::size_t i = 0; i < list.size(); ++i) {
		InitialCond ic = list[i];
		// The edit works on a copy, and the real index keeps the condition's own name from
		// counting as a duplicate.
		ASSERT_TRUE(run(ic, static_cast<int>(i), []() {}).m_accepted) << i;
		EXPECT_EQ(test::xmlOf(ic), test::xmlOf(list[i])) << i;
	}

	InitialCond added;
	added.m_name = "New initial condition";
	// A fresh condition has no value to show and would be refused on OK, so a value is typed along
	// with the type.
	ASSERT_TRUE(run(added, -1, [&]() { type()->setCurrentIndex(InitialCond::IC_RELATIVE_HUMIDITY); value()->setText("70"); }).m_accepted);
	// The dialog fills just the local condition; the project's list grows from 2 to 3 when the
	// command is pushed.
	HyrUndoAddInitialCond * command = new HyrUndoAddInitialCond("New initial condition added", added);
	command->push();
	ASSERT_EQ(list.size(), 3u);
	EXPECT_EQ(list[2].m_name, "New initial condition");
	EXPECT_EQ(list[2].m_value.toString(), "Value = 70 %");
}
