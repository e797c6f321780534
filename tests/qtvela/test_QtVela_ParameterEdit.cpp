#include <limits>

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ParameterEdit.h>

#include "QtTestPrinters.h"
#include "QtVelaInputTestSupport.h"

namespace {

QStringList itemTexts(const QComboBox & combo) {
	QStringList texts;
	for (int i = 0; i < combo.count(); ++i)
		texts << combo.itemText(i);
	return texts;
}

/*! An edit with a buddy listing the length units, showing 1.5 m. */
struct LengthEdit {
	LengthEdit() {
		edit.setup(&combo, KOR::Unit("m"), 0, 1e6, "Too long", true, false);
		edit.setFromParameter(KOR::Parameter("Thickness", 1.5, KOR::Unit("m")));
	}
	QComboBox					combo;
	QtVela::ParameterEdit		edit;
};

} // namespace


TEST(QtVelaParameterEdit, BuddyUnitCombo) {
	QComboBox combo;
	combo.addItem("old");
	QtVela::ParameterEdit edit;
	edit.setBuddyUnitCombo(&combo, KOR::Unit("m"));
	EXPECT_EQ(itemTexts(combo), QStringList({"m", "mm", "cm", "dm"}));
	for (int i = 0; i < combo.count(); ++i)
		EXPECT_EQ(combo.itemData(i).toUInt(), KOR::Unit(combo.itemText(i).toStdString()).id()) << i;
	// filling converted nothing
	EXPECT_EQ(edit.currentUnit().id(), 0u);

	// appended, not replaced
	QComboBox plain;
	QtVela::ParameterEdit::populateUnitCombo(&plain, KOR::Unit("cm"));
	QtVela::ParameterEdit::populateUnitCombo(&plain, KOR::Unit("cm"));
	EXPECT_EQ(itemTexts(plain), QStringList({"m", "mm", "cm", "dm", "m", "mm", "cm", "dm"}));

	// a new buddy: the old one is no longer followed
	edit.setFromParameter(KOR::Parameter("d", 2, KOR::Unit("m")));
	QComboBox other;
	edit.setBuddyUnitCombo(&other, KOR::Unit("m"));
	combo.setCurrentIndex(1);
	EXPECT_EQ(edit.text(), "2");
	other.setCurrentIndex(1);
	EXPECT_EQ(edit.text(), "2000");
	EXPECT_EQ(edit.currentUnit().name(), "mm");

	// enabling follows the edit
	edit.setEnabled(false);
	EXPECT_FALSE(other.isEnabled());
	EXPECT_FALSE(edit.isEnabled());
	edit.setEnabled(true);
	EXPECT_TRUE(other.isEnabled());
}


TEST(QtVelaParameterEdit, UnitSelection) {
	LengthEdit e;
	EXPECT_EQ(e.edit.text(), "1.5");
	EXPECT_EQ(e.combo.currentText(), "m");
	EXPECT_EQ(e.edit.currentUnit().name(), "m");

	// another unit picked: the same length in it, announced once
	QSignalSpy finished(&e.edit, &QtVela::ParameterEdit::editingFinishedSuccessfully);
	e.combo.setCurrentText("cm");
	EXPECT_EQ(e.edit.text(), "150");
	EXPECT_EQ(e.edit.currentUnit().name(), "cm");
	EXPECT_EQ(finished.count(), 1);
	KOR::Parameter p = e.edit.toParameter("d");
	EXPECT_EQ(p.name, "d");
	EXPECT_DOUBLE_EQ(p.value, 1.5);
	EXPECT_EQ(p.IO_unit.name(), "cm");

	// a text that is no number stays; the unit follows
	e.edit.setText("abc");
	e.combo.setCurrentText("mm");
	EXPECT_EQ(e.edit.text(), "abc");
	EXPECT_EQ(e.edit.currentUnit().name(), "mm");
	EXPECT_EQ(finished.count(), 1);
	EXPECT_EQ(e.edit.toParameter("d").name, "");
	QTest::keyClick(&e.edit, Qt::Key_A, Qt::ControlModifier);
	QTest::keyClicks(&e.edit, "5");
	p = e.edit.toParameter("d");
	EXPECT_EQ(p.name, "d");
	EXPECT_DOUBLE_EQ(p.value, 0.005);
	EXPECT_EQ(p.IO_unit.name(), "mm");

	// the range applies to the number as shown: 5 mm in dm is 0.05
	e.edit.setup(&e.combo, KOR::Unit("m"), 1, 100, "1 to 100", true, true);
	e.edit.setFromParameter(KOR::Parameter("d", 5, KOR::Unit("mm")));
	EXPECT_TRUE(e.edit.isValid());
	e.combo.setCurrentText("dm");
	EXPECT_EQ(e.edit.text(), "0.05");
	EXPECT_FALSE(e.edit.isValid());
	EXPECT_EQ(e.edit.toParameter("d").name, "");
}


TEST(QtVelaParameterEdit, SetUnit) {
	LengthEdit e;
	e.edit.setUnit(KOR::Unit("dm"));
	EXPECT_EQ(e.combo.currentText(), "dm");
	// selected without signals: neither the text nor the current unit changed
	EXPECT_EQ(e.edit.text(), "1.5");
	EXPECT_EQ(e.edit.currentUnit().name(), "m");

	EXPECT_EQ(test::thrownMessage([&]() { e.edit.setUnit(KOR::Unit("kg")); }),
			  "Invalid unit, does not match list of possible units. [ParameterEdit::setUnit]");
	// the buddy still signals
	e.edit.setUnit(KOR::Unit("m"));
	QSignalSpy changed(&e.combo, &QComboBox::currentTextChanged);
	e.combo.setCurrentText("cm");
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(e.edit.text(), "150");

	QtVela::ParameterEdit alone;
	EXPECT_EQ(test::thrownMessage([&]() { alone.setUnit(KOR::Unit("m")); }),
			  "UnitCombo buddy not set. [ParameterEdit::setUnit]");
}


TEST(QtVelaParameterEdit, SetFromParameter) {
	const KOR::Unit m("m"), cm("cm"), mm("mm");
	const KOR::Parameter mass("Mass", 2, KOR::Unit("kg"));
	const KOR::Parameter width("Width", 25, cm);

	// one argument: the parameter's own unit, selected in the buddy
	{
		LengthEdit e;
		e.edit.setFromParameter(width);
		EXPECT_EQ(e.edit.text(), "25");
		EXPECT_EQ(e.combo.currentText(), "cm");
		EXPECT_EQ(e.edit.currentUnit().name(), "cm");
		e.edit.setFromParameter(mass);
		EXPECT_EQ(e.edit.text(), "");
		EXPECT_EQ(e.edit.currentUnit().name(), "cm");		// the buddy's unit
		e.edit.setFromParameter(width);
		e.edit.setFromParameter(KOR::Parameter());
		EXPECT_EQ(e.edit.text(), "");
	}
	// parameter and unit
	{
		LengthEdit e;
		e.edit.setFromParameter(width, mm);
		EXPECT_EQ(e.edit.text(), "25");
		EXPECT_EQ(e.combo.currentText(), "cm");
		EXPECT_EQ(e.edit.currentUnit().name(), "cm");
		e.edit.setFromParameter(mass, mm);
		EXPECT_EQ(e.edit.text(), "");
		e.edit.setFromParameter(KOR::Parameter(), mm);
		EXPECT_EQ(e.edit.text(), "");
		EXPECT_EQ(e.edit.currentUnit().name(), "mm");

		// without buddy: shown in its own unit, the current unit is the given one
		QtVela::ParameterEdit alone;
		alone.setFromParameter(width, m);
		EXPECT_EQ(alone.text(), "25");
		EXPECT_EQ(alone.currentUnit().name(), "m");
	}
	// parameter, default value and unit
	{
		LengthEdit e;
		e.edit.setFromParameter(width, 12, mm);
		EXPECT_EQ(e.edit.text(), "25");
		EXPECT_EQ(e.combo.currentText(), "cm");
		EXPECT_EQ(e.edit.currentUnit().name(), "cm");
		// another quantity: the default value, in the given unit
		e.edit.setFromParameter(mass, 12, mm);
		EXPECT_EQ(e.edit.text(), "12");
		EXPECT_EQ(e.combo.currentText(), "mm");
		EXPECT_EQ(e.edit.currentUnit().name(), "mm");
		KOR::Parameter p = e.edit.toParameter("d");
		EXPECT_DOUBLE_EQ(p.value, 0.012);
		// unset: the default value, the unit selected
		e.edit.setFromParameter(KOR::Parameter(), 7, m);
		EXPECT_EQ(e.edit.text(), "7");
		EXPECT_EQ(e.combo.currentText(), "m");
		EXPECT_EQ(e.edit.currentUnit().name(), "m");

		QtVela::ParameterEdit alone;
		EXPECT_EQ(test::thrownMessage([&]() { alone.setFromParameter(KOR::Parameter(), 7, m); }),
				  "UnitCombo buddy not set. [ParameterEdit::setUnit]");
		alone.setFromParameter(width, 7, m);
		EXPECT_EQ(alone.text(), "7");
	}
}


TEST(QtVelaParameterEdit, BuddyChangesWithoutAKnownUnit) {
	// A unit picked before any parameter was shown, and a buddy cleared and refilled by its
	// owner: the edit keeps its text (a slot that threw here would end the program).
	QComboBox combo;
	QtVela::ParameterEdit edit;
	edit.setup(&combo, KOR::Unit("m"), 0, 100, "", true, true);
	edit.setText("3");
	combo.setCurrentText("cm");
	EXPECT_EQ(edit.text(), "3");
	EXPECT_EQ(edit.currentUnit().name(), "cm");
	combo.clear();
	EXPECT_EQ(edit.currentUnit().name(), "cm");
	QtVela::ParameterEdit::populateUnitCombo(&combo, KOR::Unit("m"));
	// the first item became current: 3 cm in m
	EXPECT_EQ(combo.currentText(), "m");
	EXPECT_EQ(edit.text(), "0.03");
	EXPECT_EQ(edit.currentUnit().name(), "m");
}


TEST(QtVelaTextConversions, QString2Parameter) {
	const KOR::Parameter untouched("Untouched", 1, KOR::Unit("m"));
	const struct {
		const char *	text;
		bool			ok;
		double			value;		// base unit
		const char *	unit;
	} cases[] = {
		{"20 C", true, 293.15, "C"},
		{"20   C", true, 293.15, "C"},
		{"20\tC", true, 293.15, "C"},
		{" \t20 \t C\t", true, 293.15, "C"},
		{"1.5 mm", true, 0.0015, "mm"},
		{"20", false, 0, ""},
		{"20 C x", false, 0, ""},
		{"20 XYZ", false, 0, ""},
		{"nan C", false, 0, ""},
		{"inf C", false, 0, ""},
		{"abc C", false, 0, ""},
		{"", false, 0, ""},
		{"20\nC", false, 0, ""},			// only blanks and tabs separate
	};
	for (const auto & c : cases) {
		KOR::Parameter p = untouched;
		EXPECT_EQ(QtVela::QString2Parameter(c.text, "T", p), c.ok) << c.text;
		if (c.ok) {
			EXPECT_EQ(p.name, "T") << c.text;
			EXPECT_DOUBLE_EQ(p.value, c.value) << c.text;
			EXPECT_EQ(p.IO_unit.name(), c.unit) << c.text;
		}
		else {
			EXPECT_EQ(p, untouched) << c.text;
			EXPECT_EQ(p.name, untouched.name) << c.text;
		}
	}
	// the German number locale, and the C form as well
	const test::ScopedNumberLocale locale(QLocale::German);
	KOR::Parameter p;
	EXPECT_TRUE(QtVela::QString2Parameter("1,5 m", "d", p));
	EXPECT_EQ(p.value, 1.5);
	EXPECT_TRUE(QtVela::QString2Parameter("2.5 m", "d", p));
	EXPECT_EQ(p.value, 2.5);
}


TEST(QtVelaTextConversions, Parameter2String) {
	KOR::Parameter unitless;
	unitless.set("n", 5);
	const struct {
		QLocale::Language	locale;
		KOR::Parameter		parameter;
		const char *		text;
	} cases[] = {
		{QLocale::C, KOR::Parameter("d", 0.123456789, KOR::Unit("m")), "0.123457 m"},
		{QLocale::C, KOR::Parameter("d", 1500, KOR::Unit("mm")), "1500 mm"},
		{QLocale::C, KOR::Parameter("T", 20, KOR::Unit("C")), "20 C"},
		{QLocale::C, unitless, "5 -"},
		{QLocale::German, KOR::Parameter("d", 1.5, KOR::Unit("m")), "1,5 m"},
		{QLocale::English, KOR::Parameter("d", 1234567, KOR::Unit("m")), "1.23457E+06 m"},	// the locale's exponent symbol
	};
	for (const auto & c : cases) {
		const test::ScopedNumberLocale locale(c.locale);
		EXPECT_EQ(QtVela::parameter2String(c.parameter), QString(c.text)) << c.text;
	}
}


TEST(QtVelaTextConversions, QString2Double) {
	const struct {
		QLocale::Language	locale;
		const char *		text;
		bool				ok;
		double				value;
	} cases[] = {
		{QLocale::C, "1.5", true, 1.5},
		{QLocale::C, "-2e-3", true, -0.002},
		{QLocale::C, "1,5", false, 0},
		{QLocale::C, "abc", false, 0},
		{QLocale::C, "", false, 0},
		{QLocale::C, "nan", false, 0},
		{QLocale::C, "-inf", false, 0},
		{QLocale::C, "1e999", false, 0},
		{QLocale::German, "1,5", true, 1.5},
		{QLocale::German, "1.5", true, 1.5},
		{QLocale::German, "1.000,5", false, 0},	// no group separators
		{QLocale::English, "1,000", false, 0},
	};
	for (const auto & c : cases) {
		const test::ScopedNumberLocale locale(c.locale);
		bool ok = !c.ok;
		EXPECT_EQ(QtVela::QString2Double(c.text, &ok), c.value) << c.text;
		EXPECT_EQ(ok, c.ok) << c.text;
		// no flag wanted
		EXPECT_EQ(QtVela::QString2Double(c.text, nullptr), c.value) << c.text;
	}
}
