#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ValueInputComboBox.h>

#include "QtTestPrinters.h"
#include "QtVelaInputTestSupport.h"
#include "QtVelaTestSupport.h"

namespace {

/*! A box with the presets 90 and 20 (free texts), range 0 .. 100. */
struct PresetBox {
	PresetBox() {
		box.addItem("90 (hot)", 90.0);
		box.addItem("20 (room)", 20);
		box.setup(0, 100, "0 to 100", true, true);
	}
	QtVela::ValueInputComboBox box;
};

} // namespace


TEST(QtVelaValueInputComboBox, Presets) {
	PresetBox p;
	EXPECT_TRUE(p.box.isEditable());
	EXPECT_EQ(p.box.lineEdit()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

	// a picked preset writes its number
	emit p.box.activated(0);
	EXPECT_EQ(p.box.currentText(), "90");
	EXPECT_TRUE(p.box.isValid());
	EXPECT_EQ(p.box.value(), 90);
	EXPECT_EQ(test::baseColour(p.box), "#f9f6c8");
	// an index beyond the list does nothing
	emit p.box.activated(5);
	EXPECT_EQ(p.box.currentText(), "90");

	// picked with the keyboard in the open list
	p.box.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.box));
	p.box.showPopup();
	QAbstractItemView * view = p.box.view();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
	view->setCurrentIndex(p.box.model()->index(1, 0));
	QTest::keyClick(view, Qt::Key_Return);
	EXPECT_EQ(p.box.currentText(), "20");
	EXPECT_TRUE(p.box.isValid());
}


TEST(QtVelaValueInputComboBox, ReturnKeepsTheTypedNumber) {
	PresetBox p;
	p.box.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.box));
	QSignalSpy activated(&p.box, &QComboBox::activated);
	QSignalSpy finished(&p.box, &QtVela::ValueInputComboBox::editingFinishedSuccessfully);
	p.box.lineEdit()->clear();
	QTest::keyClicks(&p.box, "42");
	QTest::keyClick(&p.box, Qt::Key_Return);
	// QComboBox adds the typed text as an item and activates it: the number stays
	EXPECT_GE(activated.count(), 1);
	EXPECT_EQ(p.box.currentText(), "42");
	EXPECT_EQ(p.box.value(), 42);
	EXPECT_EQ(finished.count(), 1);

	// a preset picked afterwards writes its number again
	emit p.box.activated(0);
	EXPECT_EQ(p.box.currentText(), "90");
	// the typed number in the list (no item data) keeps its text when picked
	const int typed = p.box.findText("42");
	ASSERT_GE(typed, 0);
	p.box.setCurrentIndex(typed);		// as QComboBox does for a pick, before it signals
	emit p.box.activated(typed);
	EXPECT_EQ(p.box.currentText(), "42");

	// Return on an empty field activates nothing: the next pick still counts
	p.box.lineEdit()->clear();
	activated.clear();
	QTest::keyClick(&p.box, Qt::Key_Return);
	ASSERT_EQ(activated.count(), 0);
	QTest::qWait(50);
	emit p.box.activated(1);
	EXPECT_EQ(p.box.currentText(), "20");
}


TEST(QtVelaValueInputComboBox, TypedEntries) {
	const struct {
		const char *	text;
		bool			valid;
		double			value;
		const char *	base;
		const char *	toolTip;
	} cases[] = {
		{"50", true, 50, "#f9f6c8", ""},
		{"100", true, 100, "#f9f6c8", ""},
		{"100.5", false, 100.5, "#ff7777", "0 to 100"},
		{"abc", false, 0, "#ff7777", "0 to 100"},
		{"nan", false, 0, "#ff7777", "0 to 100"},
		{"inf", false, 0, "#ff7777", "0 to 100"},
		{"", false, 0, "#ff7777", "0 to 100"},
	};
	for (const auto & c : cases) {
		PresetBox p;
		p.box.setEditText("7");
		p.box.setEditText(c.text);
		EXPECT_EQ(p.box.isValid(), c.valid) << c.text;
		EXPECT_EQ(p.box.value(), c.value) << c.text;
		EXPECT_EQ(test::baseColour(p.box), QString(c.base)) << c.text;
		EXPECT_EQ(p.box.toolTip(), QString(c.toolTip)) << c.text;
	}

	// disabled: the default palette, no tool tip
	PresetBox p;
	p.box.setEditText("abc");
	p.box.setEnabled(false);
	EXPECT_TRUE(test::hasDefaultBase(p.box));
	EXPECT_EQ(p.box.toolTip(), "");
	p.box.setEnabled(true);
	EXPECT_EQ(test::baseColour(p.box), "#ff7777");
}


TEST(QtVelaValueInputComboBox, Check) {
	const struct {
		const char *	text;
		bool			minimumInclusive;
		bool			maximumInclusive;
		bool			passes;
		const char *	message;	// of the box when it does not
	} cases[] = {
		{"0", false, true, false, "Value must be above 0."},
		{"0", true, true, true, ""},
		{"100", true, true, true, ""},
		{"100", true, false, false, "Value must be above 0."},
		{"-3", true, true, false, "Value must be above 0."},
		{"abc", true, true, false, "A valid numeric number is needed."},
		{"nan", true, true, false, "A valid numeric number is needed."},
		{"1e999", true, true, false, "A valid numeric number is needed."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.text);
		QtVela::ValueInputComboBox box;
		box.setEditText(c.text);
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, false));
		EXPECT_EQ(box.check(0, 100, c.minimumInclusive, c.maximumInclusive, "Value must be above 0."), c.passes);
		if (c.passes) {
			EXPECT_EQ(watcher.count(), 0);
			continue;
		}
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(watcher.m_title, "Input error");
		EXPECT_EQ(watcher.m_text, QString(c.message));
		EXPECT_EQ(watcher.m_icon, QMessageBox::Critical);
		EXPECT_EQ(watcher.m_buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
	}

	// disabled: passes without a test
	QtVela::ValueInputComboBox box;
	box.setEditText("abc");
	box.setEnabled(false);
	test::ModalBoxWatcher watcher;
	EXPECT_TRUE(box.check(0, 100, true, true, "Value must be above 0."));
	EXPECT_EQ(watcher.count(), 0);
}


TEST(QtVelaValueInputComboBox, ShowingValues) {
	const test::ScopedNumberLocale english(QLocale::English);
	QtVela::ValueInputComboBox box;
	QSignalSpy textChanged(&box, &QComboBox::currentTextChanged);
	box.setValue(1.0 / 3);
	EXPECT_EQ(box.currentText(), "0.333333");
	EXPECT_EQ(textChanged.count(), 0);
	EXPECT_EQ(box.QtVela::ValidatingInputBase::value(), 0.333333);
	box.setFormat('f', 2);
	box.setValue(2.0 / 3);
	EXPECT_EQ(box.currentText(), "0.67");
	// disabled: the exact value
	box.setEnabled(false);
	box.setValue(2.0 / 3);
	EXPECT_EQ(box.QtVela::ValidatingInputBase::value(), 2.0 / 3);
	box.setEnabled(true);

	// parameters: in the named unit; unset: the default; unknown or foreign unit: base value
	const KOR::Parameter temperature("T", 20, KOR::Unit("C"));
	const struct {
		KOR::Parameter	parameter;
		const char *	unit;
		const char *	text;
	} cases[] = {
		{temperature, "C", "20"},
		{temperature, "K", "293.15"},
		{KOR::Parameter(), "C", "-5"},
		{temperature, "m", "293.15"},
		{temperature, "XYZ", "293.15"},
		{KOR::Parameter("d", 1.23456789, KOR::Unit("m")), "mm", "1234.57"},
	};
	for (const auto & c : cases) {
		box.setFromParameter(c.parameter, c.unit, -5);
		EXPECT_EQ(box.currentText(), QString(c.text)) << c.unit;
	}

	const test::ScopedNumberLocale german(QLocale::German);
	box.setFromParameter(KOR::Parameter("d", 1.5, KOR::Unit("m")), "m", 0);
	EXPECT_EQ(box.currentText(), "1,5");
	EXPECT_EQ(box.value(), 1.5);
}
