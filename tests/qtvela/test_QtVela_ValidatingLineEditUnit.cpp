/*
 * Exercises a line edit that is paired with a unit label, and the manager that switches many such
 * edits to a new unit at once. Numbers go in through the composite's own methods, and the outcome
 * is read back from the inner line edit's text, the label and unit(). A unit change rewrites
 * number and label together, or throws and leaves both as they were. Several blocks keep working
 * on one edit, so the text, unit and range left by one step are the starting point of the next.
 */
#include <functional>
#include <memory>

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValidatingLineEditUnit.h>

#include "QtTestPrinters.h"
#include "QtVelaInputTestSupport.h"

namespace {

// The label must carry the object name labelUnit: findChild gives null when nothing matches, and
// the result is dereferenced at once.
QString unitLabel(const QtVela::ValidatingLineEditUnit & edit) {
	return edit.findChild<QLabel *>("labelUnit")->text();
}

} // namespace


TEST(QtVelaValidatingLineEditUnit, Form) {
	QtVela::ValidatingLineEditUnit edit;
	EXPECT_EQ(edit.objectName(), "QtVela__ValidatingLineEditUnit");
	EXPECT_EQ(edit.size(), QSize(171, 25));
	EXPECT_EQ(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
	EXPECT_EQ(edit.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
	EXPECT_EQ(edit.edit(), edit.findChild<QtVela::ValidatingLineEdit *>("lineEdit"));
	EXPECT_EQ(unitLabel(edit), "unknown");
	EXPECT_EQ(edit.unit().id(), 0u);

	// the line edit's finished edit is passed on
	QSignalSpy finished(&edit, &QtVela::ValidatingLineEditUnit::editingFinishedSuccessfully);
	edit.setText("3");
	// Raising the inner edit's signal by hand replaces a user leaving the field; the text set
	// before it gives the composite a number to accept.
	emit edit.edit()->editingFinished();
	EXPECT_EQ(finished.count(), 1);

	// enabling acts on the parts, not on the composite widget
	edit.setEnabled(false);
	// The composite itself still counts as enabled, so code that wants to know the state has to
	// ask edit(), not the composite.
	EXPECT_TRUE(edit.isEnabled());
	EXPECT_FALSE(edit.edit()->isEnabled());
	EXPECT_FALSE(edit.findChild<QLabel *>("labelUnit")->isEnabled());
	EXPECT_TRUE(test::hasDefaultBase(*edit.edit()));
}


// Each row prepares a fresh edit, changes its unit once and compares message, text and label. For
// example 1.5 entered in m has to read 1500 after the change to mm and 150 after the change to cm.
TEST(QtVelaValidatingLineEditUnit, UnitChanges) {
	const KOR::Unit m("m"), mm("mm"), cm("cm"), kg("kg");
	const struct {
		const char *	name;
		std::function<void(QtVela::ValidatingLineEditUnit &)> prepare;	// on a fresh edit
		KOR::Unit		newUnit;
		const char *	error;		// of changeUnit, "" for none
		const char *	text;		// shown afterwards
		const char *	label;
	} cases[] = {
		{"first unit taken over without conversion",
		 [](QtVela::ValidatingLineEditUnit & e) { e.setValue(12); }, mm, "", "12", "mm"},
		{"m to mm converts",
		 [&](QtVela::ValidatingLineEditUnit & e) { e.changeUnit(m); e.setValue(1.5); }, mm, "", "1500", "mm"},
		{"m to cm converts",
		 [&](QtVela::ValidatingLineEditUnit & e) { e.changeUnit(m); e.setValue(1.5); }, cm, "", "150", "cm"},
		{"another quantity is refused",
		 [&](QtVela::ValidatingLineEditUnit & e) { e.changeUnit(m); e.setValue(1.5); }, kg,
		 "Mismatching units, cannot relate unit if parameter 'm' to requested target unit 'kg'. "
		 "[ValidatingLineEdit::setFromParameter]", "1.5", "m"},
		{"empty text and empty placeholder stay empty",
		 [&](QtVela::ValidatingLineEditUnit & e) { e.changeUnit(m); e.setValue(1.5); e.setText(""); }, mm, "", "", "mm"},
		{"empty text with a placeholder gets the converted last value",
		 [&](QtVela::ValidatingLineEditUnit & e) {
			 // The order matters: 1.5 has to be accepted before the text is emptied, because it is
			 // this last value that returns as 1500.
			 e.changeUnit(m); e.setValue(1.5); e.setEmptyAllowed(true, "auto"); e.setText("");
		 }, mm, "", "1500", "mm"},
		{"an invalid text is replaced by the converted last value",
		 [&](QtVela::ValidatingLineEditUnit & e) { e.changeUnit(m); e.setValue(2); e.setText("abc"); }, cm, "", "200", "cm"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		QtVela::ValidatingLineEditUnit edit;
		c.prepare(edit);
		const std::string error = test::thrownMessage([&]() { edit.changeUnit(c.newUnit); });
		// An empty expected message is translated to "no exception", the text thrownMessage()
		// gives when nothing was thrown. The checks below run after a throw too, so they also
		// prove that a refused change leaves "1.5" and "m" in place.
		EXPECT_EQ(error, *c.error != 0 ? c.error : "no exception");
		EXPECT_EQ(edit.edit()->text(), QString(c.text));
		EXPECT_EQ(unitLabel(edit), QString(c.label));
		EXPECT_EQ(edit.unit().name(), c.label);
	}

	// the value in a requested unit
	QtVela::ValidatingLineEditUnit edit;
	edit.changeUnit(m);
	edit.setValue(1.5);
	edit.changeUnit(mm);
	EXPECT_EQ(edit.value(m), 1.5);
	EXPECT_EQ(edit.value(cm), 150);
	// A default-constructed unit requests no conversion, so the number comes back as displayed, in
	// mm.
	EXPECT_EQ(edit.value(KOR::Unit()), 1500);
	EXPECT_EQ(test::thrownMessage([&]() { edit.value(kg); }),
			  "Mismatching units, cannot relate unit if parameter 'mm' to requested target unit 'kg'. "
			  "[ValidatingLineEdit::setFromParameter]");
	// a text that is no number: the last accepted value
	edit.setText("x");
	// The last accepted value is still converted on request: 1500 mm is returned as 1.5 m.
	EXPECT_EQ(edit.value(m), 1.5);
}


TEST(QtVelaValidatingLineEditUnit, SetupAndParameters) {
	const KOR::Unit m("m"), mm("mm"), cm("cm");
	QtVela::ValidatingLineEditUnit edit;
	edit.setValue(12);
	// The edit had no unit when 12 was set, so setup() takes the number over as 12 mm without
	// converting it.
	edit.setup(mm, 0, 1000, "0 to 1000 mm", false, true);
	EXPECT_EQ(edit.edit()->text(), "12");
	EXPECT_EQ(unitLabel(edit), "mm");
	edit.setText("1001");
	EXPECT_FALSE(edit.isValid());
	EXPECT_EQ(edit.edit()->toolTip(), "0 to 1000 mm");
	edit.setText("1000");
	EXPECT_TRUE(edit.isValid());

	// check() trims and judges the text again (here after a change of the range)
	edit.edit()->setup(0, 500, "0 to 500 mm", false, true);
	// The text 1000 now lies beyond the new limit of 500, but the colour stays that of a valid
	// entry until check() is called.
	EXPECT_EQ(test::baseColour(*edit.edit()), "#f9f6c8");
	edit.check();
	EXPECT_EQ(test::baseColour(*edit.edit()), "#ff7777");

	// parameters shown in the display unit
	edit.setFromParameter(KOR::Parameter("d", 0.25, m));
	EXPECT_EQ(edit.edit()->text(), "250");
	// A mass cannot be shown in mm: this call throws and keeps 250, while the OrClear variant
	// below empties the field instead.
	EXPECT_THROW(edit.setFromParameter(KOR::Parameter("mass", 1, KOR::Unit("kg"))), KOR::Exception);
	EXPECT_EQ(edit.edit()->text(), "250");
	edit.setFromParameterOrClear(KOR::Parameter("mass", 1, KOR::Unit("kg")));
	EXPECT_EQ(edit.edit()->text(), "");
	// The first parameter is empty, so the default is used and its 2 cm appear as 20 mm. In the
	// next call the first one is set and wins, giving 30.
	edit.setFromParameterOrDefault(KOR::Parameter(), KOR::Parameter("d", 2, cm));
	EXPECT_EQ(edit.edit()->text(), "20");
	edit.setFromParameterOrDefault(KOR::Parameter("d", 3, cm), KOR::Parameter("d", 2, cm));
	EXPECT_EQ(edit.edit()->text(), "30");

	// parameters built from the text
	const struct {
		const char *	text;
		const char *	placeholder;
		const char *	name;		// of the result, "" for an empty parameter
		double			value;		// in the base unit
	} cases[] = {
		{"2", "", "d", 0.002},
		{"2000", "", "d", 2},			// out of range, still a parameter
		{"", "auto", "", 0},
		{"  ", "auto", "", 0},
		{"", "", "", 0},				// no number
		{"abc", "", "", 0},
		{"nan", "", "", 0},
	};
	for (const auto & c : cases) {
		edit.setEmptyAllowed(*c.placeholder != 0, c.placeholder);
		// The qualified call picks the base class's setText(), so toParameter() has to cope with
		// the raw text by itself.
		edit.edit()->QLineEdit::setText(c.text);
		const KOR::Parameter p = edit.toParameter("d");
		EXPECT_EQ(p.name, c.name) << c.text;
		// The parameter's value is in the base unit whatever the display unit is: "2" shown in mm
		// gives 0.002.
		EXPECT_DOUBLE_EQ(p.value, c.value) << c.text;
		EXPECT_EQ(p.IO_unit.name(), *c.name != 0 ? "mm" : "undefined") << c.text;
	}
	edit.setEmptyAllowed(false, "");
	edit.changeUnit(cm);
	// Entered after the switch to cm, so the 2 is read as 2 cm and gives 0.02.
	edit.setText("2");
	const KOR::Parameter p = edit.toParameter("Thickness");
	EXPECT_EQ(p.name, "Thickness");
	EXPECT_DOUBLE_EQ(p.value, 0.02);
	EXPECT_EQ(p.IO_unit.name(), "cm");
}


TEST(QtVelaValidatingLineEditUnitManager, SwitchesEveryEditOfTheQuantity) {
	const KOR::Unit m("m"), mm("mm"), kg("kg");
	// Five edits of each quantity, mixed: whatever order the set visits them in, an old-style
	// pass that stopped at the first mass edit would leave some length edits in "m".
	QtVela::ValidatingLineEditUnitManager manager;
	// Declared after the manager, so the parent and its child edits are destroyed while the
	// manager still exists.
	QWidget parent;
	QList<QtVela::ValidatingLineEditUnit *> lengths, masses;
	for (int i = 0; i < 5; ++i) {
		QtVela::ValidatingLineEditUnit * length = new QtVela::ValidatingLineEditUnit(&parent);
		length->changeUnit(m);
		length->setValue(1.5 + i);
		manager.registerEdit(length);
		lengths.append(length);
		QtVela::ValidatingLineEditUnit * mass = new QtVela::ValidatingLineEditUnit(&parent);
		mass->changeUnit(kg);
		mass->setValue(3 + i);
		manager.registerEdit(mass);
		masses.append(mass);
	}
	ASSERT_EQ(manager.edits().size(), 10);

	// Must pass over the mass edits without throwing, although changeUnit(mm) on a single kg edit
	// would be refused. Lengths go from 1.5, 2.5 and so on in m to 1500, 2500 and so on in mm.
	manager.changeUnit(mm);
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(lengths[i]->unit().name(), "mm") << i;
		EXPECT_EQ(lengths[i]->edit()->text(), QString::number(1500 + 1000 * i)) << i;
		EXPECT_EQ(masses[i]->unit().name(), "kg") << i;
		EXPECT_EQ(masses[i]->edit()->text(), QString::number(3 + i)) << i;
	}
}


TEST(QtVelaValidatingLineEditUnitManager, RegistrationAndDestruction) {
	const KOR::Unit m("m"), mm("mm");
	QtVela::ValidatingLineEditUnitManager manager;
	QtVela::ValidatingLineEditUnit kept;
	kept.changeUnit(m);
	manager.registerEdit(&kept);
	manager.registerEdit(&kept);
	EXPECT_EQ(manager.edits().size(), 1);
	{
		auto gone = std::make_unique<QtVela::ValidatingLineEditUnit>();
		gone->changeUnit(m);
		manager.registerEdit(gone.get());
		// Registered twice on purpose: a single destruction has to remove the edit completely.
		manager.registerEdit(gone.get());
		EXPECT_EQ(manager.edits().size(), 2);
	}
	// the destroyed edit left the set; the next switch does not touch it
	EXPECT_EQ(manager.edits().size(), 1);
	EXPECT_TRUE(manager.edits().contains(&kept));
	manager.changeUnit(mm);
	EXPECT_EQ(kept.unit().name(), "mm");

	// an edit that outlives its manager
	auto outliving = std::make_unique<QtVela::ValidatingLineEditUnit>();
	{
		QtVela::ValidatingLineEditUnitManager shortLived;
		shortLived.registerEdit(outliving.get());
	}
	// Destroying the edit now must not reach back into the manager that is already gone. There is
	// no expectation here; getting past this line is the check.
	outliving.reset();
}
