#include <algorithm>
#include <functional>
#include <limits>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "QtTestPrinters.h"
#include "QtVelaInputTestSupport.h"

namespace {

const char * const EDIT = "#f9f6c8";
const char * const ERROR = "#ff7777";
const char * const READONLY = "#d6e9ff";

/*! Accepts values above a limit; counts the questions. */
class AboveValidator : public QtVela::ValidatorBase {
public:
	AboveValidator(double limit, const QString & message) : m_limit(limit), m_message(message) {}
	bool isValid(double value) const override { ++m_asked; return value > m_limit; }
	QString errorMessage() const override { return m_message; }
	double			m_limit;
	QString			m_message;
	mutable int		m_asked = 0;
};

/*! Shows values as words. */
class WordFormatter : public QtVela::FormatterBase {
public:
	QString toString(double value) const override { return value < 0.5 ? "small" : "large"; }
};

} // namespace


TEST(QtVelaValidatingLineEdit, ValidityColourAndToolTip) {
	const double lowest = std::numeric_limits<double>::lowest();
	const struct {
		QLocale::Language	locale;
		bool				setup;		// setup(0, 100, "Out of range", true, false)
		const char *		text;
		bool				valid;
		double				value;		// checked when valid
		const char *		base;
		const char *		toolTip;
	} cases[] = {
		// fresh edit: every finite number but the extreme doubles (both bounds exclusive)
		{QLocale::C, false, "1e308", true, 1e308, EDIT, ""},
		{QLocale::C, false, "-1.7976931348623155e308", true, -1.7976931348623155e308, EDIT, ""},
		{QLocale::C, false, "-1.7976931348623157e308", false, lowest, ERROR, ""},
		{QLocale::C, false, "1.7976931348623157e308", false, 0, ERROR, ""},
		{QLocale::C, false, "", false, 0, ERROR, ""},
		{QLocale::C, false, "   ", false, 0, ERROR, ""},
		{QLocale::C, false, "nan", false, 0, ERROR, ""},
		{QLocale::C, false, "inf", false, 0, ERROR, ""},
		// range 0 (inclusive) .. 100 (exclusive)
		{QLocale::C, true, "0", true, 0, EDIT, ""},
		{QLocale::C, true, "99.5", true, 99.5, EDIT, ""},
		{QLocale::C, true, " 42 ", true, 42, EDIT, ""},
		{QLocale::C, true, "100", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "-0.001", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "abc", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "12abc", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "nan", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "NaN", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "inf", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "-inf", false, 0, ERROR, "Out of range"},
		{QLocale::C, true, "1e999", false, 0, ERROR, "Out of range"},
		// German number locale: the decimal comma, and the C form as fallback
		{QLocale::German, true, "0,5", true, 0.5, EDIT, ""},
		{QLocale::German, true, "0.5", true, 0.5, EDIT, ""},
		{QLocale::German, true, "1,5e1", true, 15, EDIT, ""},
		{QLocale::German, true, "nan", false, 0, ERROR, "Out of range"},
		// a German "1.000" may mean a thousand or one: refused for that reason, a point that groups no digits is none
		{QLocale::German, true, "1.000", false, 0, ERROR, "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\"."},
		{QLocale::German, true, "12.500", false, 0, ERROR, "\"12.500\" may mean 12500 or 12,5. Type \"12500\" or \"12,5\"."},
		{QLocale::German, true, "0.125", true, 0.125, EDIT, ""},
		{QLocale::German, true, "2.55", true, 2.55, EDIT, ""},
		{QLocale::English, true, "1.000", true, 1, EDIT, ""},
		{QLocale::English, true, "0,5", false, 0, ERROR, "Out of range"},
	};
	for (const auto & c : cases) {
		const test::ScopedNumberLocale locale(c.locale);
		QtVela::ValidatingLineEdit edit;
		if (c.setup)
			edit.setup(0, 100, "Out of range", true, false);
		// as typed: QLineEdit's own setText keeps the blanks and signals the change
		edit.QLineEdit::setText("seed");
		edit.QLineEdit::setText(c.text);
		SCOPED_TRACE(c.text);
		EXPECT_EQ(edit.isValid(), c.valid);
		if (c.valid) {
			EXPECT_EQ(edit.value(), c.value);
		}
		EXPECT_EQ(test::baseColour(edit), QString(c.base));
		EXPECT_TRUE(test::baseColourInAllGroups(edit));
		EXPECT_EQ(edit.toolTip(), QString(c.toolTip));
		double parsed = -1;
		const bool isNumber = edit.isValidNumber(parsed);
		if (!isNumber) {
			EXPECT_EQ(parsed, 0);
		}
	}

	// the value the text parses to, also when out of range; nothing that is not finite
	QtVela::ValidatingLineEdit edit;
	edit.setup(0, 100, "Out of range", true, false);
	double parsed = -1;
	edit.QLineEdit::setText("250");
	EXPECT_TRUE(edit.isValidNumber(parsed));
	EXPECT_EQ(parsed, 250);
	edit.QLineEdit::setText("inf");
	EXPECT_FALSE(edit.isValidNumber(parsed));
	EXPECT_EQ(parsed, 0);
	// a failed entry keeps the last accepted value
	edit.QLineEdit::setText("7");
	edit.QLineEdit::setText("700");
	EXPECT_EQ(edit.value(), 7);
	EXPECT_EQ(edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);
}


TEST(QtVelaValidatingLineEdit, IntegerEntries) {
	QtVela::ValidatingLineEdit edit;
	edit.m_acceptOnlyInteger = true;
	edit.setup(0, 10, "0 to 10", true, true);
	const struct {
		const char *	text;
		bool			valid;
	} cases[] = {{"10", true}, {"3", true}, {"1.5", false}, {"11", false}, {"x", false}, {"", false}};
	for (const auto & c : cases) {
		edit.QLineEdit::setText(c.text);
		EXPECT_EQ(edit.isValid(), c.valid) << c.text;
	}
	edit.QLineEdit::setText("3");
	ASSERT_TRUE(edit.isValid());
	EXPECT_EQ(edit.value(), 3);
}


TEST(QtVelaValidatingLineEdit, ReadOnlyAndDisabled) {
	QWidget parent;
	QtVela::ValidatingLineEdit * edit = new QtVela::ValidatingLineEdit(&parent);
	edit->setup(0, 100, "Out of range", true, false);
	edit->setText("abc");
	ASSERT_EQ(test::baseColour(*edit), ERROR);

	// read-only: its own colour and no tool tip, but the text is still judged
	edit->setReadOnly(true);
	EXPECT_EQ(test::baseColour(*edit), READONLY);
	EXPECT_TRUE(test::baseColourInAllGroups(*edit));
	EXPECT_EQ(edit->toolTip(), "");
	EXPECT_FALSE(edit->isValid());
	edit->setReadOnly(false);
	EXPECT_EQ(test::baseColour(*edit), ERROR);
	EXPECT_EQ(edit->toolTip(), "Out of range");

	// disabled: the default palette
	edit->setEnabled(false);
	EXPECT_TRUE(test::hasDefaultBase(*edit));
	EXPECT_EQ(edit->toolTip(), "");
	EXPECT_FALSE(edit->isValid());
	edit->setEnabled(true);
	EXPECT_EQ(test::baseColour(*edit), ERROR);

	// the same when the parent is disabled, and back
	edit->setText("50");
	parent.setEnabled(false);
	EXPECT_TRUE(test::hasDefaultBase(*edit));
	parent.setEnabled(true);
	EXPECT_EQ(test::baseColour(*edit), EDIT);
	EXPECT_TRUE(test::baseColourInAllGroups(*edit));
}


TEST(QtVelaValidatingLineEdit, ValidatorWins) {
	QtVela::ValidatingLineEdit edit;
	edit.setup(0, 100, "Out of range", true, false);
	AboveValidator * validator = new AboveValidator(1000, "Above 1000 only");
	QPointer<AboveValidator> watch(validator);
	edit.setValidator(validator);
	EXPECT_EQ(edit.validator(), validator);

	const struct {
		const char *	text;
		bool			valid;
		const char *	toolTip;
	} cases[] = {
		{"5000", true, ""},						// outside the range, accepted by the validator
		{"50", false, "Above 1000 only"},		// inside the range, refused by it
		{"abc", false, "Above 1000 only"},
	};
	for (const auto & c : cases) {
		edit.setText(c.text);
		EXPECT_EQ(edit.isValid(), c.valid) << c.text;
		EXPECT_EQ(edit.toolTip(), c.toolTip) << c.text;
	}
	// an empty message gives the edit's own
	validator->m_message.clear();
	edit.setText("50");
	EXPECT_EQ(edit.toolTip(), "Out of range");
	// values that are not finite never reach it
	const int asked = validator->m_asked;
	EXPECT_FALSE(edit.isValidImpl(std::numeric_limits<double>::quiet_NaN()));
	EXPECT_FALSE(edit.isValidImpl(std::numeric_limits<double>::infinity()));
	EXPECT_EQ(validator->m_asked, asked);

	// the same validator again is kept; another one replaces and deletes it
	edit.setValidator(validator);
	EXPECT_FALSE(watch.isNull());
	edit.setValidator(new AboveValidator(0, ""));
	EXPECT_TRUE(watch.isNull());
	edit.setValidator(nullptr);
	edit.setText("50");
	EXPECT_TRUE(edit.isValid());
}


TEST(QtVelaValidatingLineEdit, EmptyAllowed) {
	QtVela::ValidatingLineEdit edit;
	edit.setText("42");
	ASSERT_TRUE(edit.isValid());
	edit.QLineEdit::setText("   ");
	EXPECT_FALSE(edit.isValid());
	EXPECT_EQ(test::baseColour(edit), ERROR);

	edit.setEmptyAllowed(true, "auto");
	EXPECT_EQ(edit.placeholderText(), "auto");
	EXPECT_TRUE(edit.isValid());
	EXPECT_EQ(test::baseColour(edit), EDIT);
	EXPECT_EQ(edit.value(), 42);
	// an entry is still checked
	edit.QLineEdit::setText("x");
	EXPECT_FALSE(edit.isValid());

	// while empty the tool tip holds the placeholder, which a narrow field cuts; an entry has
	// none, a wrong one its message
	edit.setup(1, 64, "Between 1 and 64", true, true);
	edit.setText(QString());
	EXPECT_EQ(edit.toolTip(), "auto");
	edit.setText("3");
	EXPECT_EQ(edit.toolTip(), "");
	edit.setText("99");
	EXPECT_EQ(edit.toolTip(), "Between 1 and 64");
	edit.setText(QString());
	EXPECT_EQ(edit.toolTip(), "auto");
}


TEST(QtVelaValidatingLineEdit, ShowingNumbers) {
	const test::ScopedNumberLocale locale(QLocale::German);
	const double third = 1.0 / 3;
	const struct {
		char			format;
		int				precision;
		const char *	text;
	} cases[] = {
		{'x', 3, "0,333333333333333"},	// unknown formats are automatic
		{'F', 3, "0,333333333333333"},
		{'a', 3, "0,333333333333333"},
		{'f', 2, "0,33"},
		{'e', 3, "3,333E-01"},		// the German locale's exponent symbol
		{'G', 2, "0,33"},
	};
	for (const auto & c : cases) {
		QtVela::ValidatingLineEdit edit;
		edit.setFormat(c.format, c.precision);
		edit.setValue(third);
		EXPECT_EQ(edit.text(), QString(c.text)) << c.format;
	}

	// editable: the value is the shown (rounded) number; read-only or disabled: the exact one
	QtVela::ValidatingLineEdit edit;
	edit.setValue(third);
	EXPECT_EQ(edit.value(), 0.333333333333333);
	edit.setReadOnly(true);
	edit.setValue(third);
	EXPECT_EQ(edit.value(), third);
	edit.setReadOnly(false);
	edit.setEnabled(false);
	edit.setValue(2 * third);
	EXPECT_EQ(edit.value(), 2 * third);
	edit.setEnabled(true);

	// a formatter wins over the format
	edit.setFormat('f', 2);
	edit.setFormatter(new WordFormatter);
	edit.setValue(0.25);
	EXPECT_EQ(edit.text(), "small");
	EXPECT_FALSE(edit.isValid());

	// setText trims and does not signal the change
	QSignalSpy changed(&edit, &QLineEdit::textChanged);
	edit.setText("  17 ");
	EXPECT_EQ(edit.text(), "17");
	EXPECT_EQ(changed.count(), 0);
	EXPECT_TRUE(edit.isValid());
}


TEST(QtVelaValidatingLineEdit, FromParameter) {
	const KOR::Unit m("m"), mm("mm"), cm("cm");
	const KOR::Parameter thickness("Thickness", 1.5, m);
	const KOR::Parameter mass("Mass", 3, KOR::Unit("kg"));

	QtVela::ValidatingLineEdit edit;
	edit.setFromParameter(thickness, mm);
	EXPECT_EQ(edit.text(), "1500");
	EXPECT_EQ(edit.value(), 1500);

	// another quantity: the error, and the text stays
	EXPECT_EQ(test::thrownMessage([&]() { edit.setFromParameter(mass, m); }),
			  "Mismatching units, cannot relate unit if parameter 'kg' to requested target unit 'm'. "
			  "[ValidatingLineEdit::setFromParameter]");
	EXPECT_EQ(edit.text(), "1500");
	// an unset parameter clears it
	edit.setFromParameter(KOR::Parameter(), m);
	EXPECT_EQ(edit.text(), "");

	edit.setFromParameterOrClear(thickness, cm);
	EXPECT_EQ(edit.text(), "150");
	edit.setFromParameterOrClear(mass, m);
	EXPECT_EQ(edit.text(), "");
	edit.setFromParameterOrClear(thickness, cm);
	edit.setFromParameterOrClear(KOR::Parameter(), cm);
	EXPECT_EQ(edit.text(), "");

	// in the unit of the default: the parameter's value, or the default's own
	const KOR::Parameter defaultThickness("Thickness", 20, cm);
	edit.setFromParameterOrDefault(thickness, defaultThickness);
	EXPECT_EQ(edit.text(), "150");
	edit.setFromParameterOrDefault(KOR::Parameter(), defaultThickness);
	EXPECT_EQ(edit.text(), "20");
	EXPECT_THROW(edit.setFromParameterOrDefault(mass, defaultThickness), KOR::Exception);
}


TEST(QtVelaValidatingLineEdit, FinishedEditReportedOnce) {
	QtVela::ValidatingLineEdit edit;
	edit.setup(0, 100, "Out of range", true, false);
	edit.setText("5");
	QSignalSpy finished(&edit, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully);

	// Return followed at once by the focus change
	emit edit.editingFinished();
	emit edit.editingFinished();
	EXPECT_EQ(finished.count(), 1);
	// 150 ms later the edit is reported again
	QTest::qWait(150);
	emit edit.editingFinished();
	EXPECT_EQ(finished.count(), 2);

	// an invalid entry is not reported
	QTest::qWait(150);
	edit.setText("500");
	emit edit.editingFinished();
	EXPECT_EQ(finished.count(), 2);

	// Return in the edit
	QTest::qWait(150);
	edit.setText("6");
	QTest::keyClick(&edit, Qt::Key_Return);
	EXPECT_EQ(finished.count(), 3);
}


TEST(QtVelaValidatingLineEdit, DelayedUpdate) {
	QtVela::ValidatingLineEdit edit;
	EXPECT_FALSE(edit.isDelayedUpdateEnabled());
	EXPECT_EQ(edit.delayedUpdateInterval(), 250);
	edit.setDelayedUpdateInterval(-5);
	EXPECT_EQ(edit.delayedUpdateInterval(), 0);
	edit.setDelayedUpdateInterval(250);
	edit.setDelayedUpdateEnabled(true);
	QSignalSpy delayed(&edit, &QtVela::ValidatingLineEdit::delayedEditingFinishedSuccessfully);
	QSignalSpy finished(&edit, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully);

	// three keys 100 ms apart, then one signal not before the delay after the last
	QElapsedTimer sinceLastKey;
	qint64 longestGap = 0;
	for (char key : {'1', '2', '3'}) {
		if (sinceLastKey.isValid()) {
			QTest::qWait(100);
			longestGap = std::max(longestGap, sinceLastKey.elapsed());
		}
		QTest::keyClick(&edit, key);
		sinceLastKey.start();
	}
	ASSERT_EQ(edit.text(), "123");
	ASSERT_TRUE(delayed.wait(5000));
	EXPECT_GE(sinceLastKey.elapsed(), 200);
	QTest::qWait(400);
	// a loaded machine may have paused longer than the delay between two keys
	if (longestGap < 240) {
		EXPECT_EQ(delayed.count(), 1);
	}
	EXPECT_EQ(finished.count(), 0);

	// programmatic changes do not start the delay
	delayed.clear();
	edit.setValue(7);
	edit.QLineEdit::setText("8");
	QTest::qWait(400);
	EXPECT_EQ(delayed.count(), 0);

	// Return before the delay ends: the delayed signal at once, and no later one
	QTest::keyClick(&edit, '4');
	QTest::keyClick(&edit, Qt::Key_Return);
	EXPECT_EQ(delayed.count(), 1);
	EXPECT_EQ(finished.count(), 1);
	QTest::qWait(500);
	EXPECT_EQ(delayed.count(), 1);

	// an invalid entry gives no delayed signal
	QTest::qWait(150);
	QTest::keyClick(&edit, 'x');
	QTest::qWait(500);
	EXPECT_EQ(delayed.count(), 1);

	// switched off: a running delay stops
	QTest::keyClick(&edit, Qt::Key_Backspace);
	edit.setDelayedUpdateEnabled(false);
	QTest::qWait(500);
	EXPECT_EQ(delayed.count(), 1);
}


TEST(QtVelaValidatingLineEdit, DeletedByAReceiver) {
	// the owner may delete the edit when it reports the finished edit
	QPointer<QtVela::ValidatingLineEdit> edit = new QtVela::ValidatingLineEdit;
	edit->setText("1");
	QObject::connect(edit, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully, edit, [&edit]() { delete edit; });
	emit edit->editingFinished();
	EXPECT_TRUE(edit.isNull());
	QTest::qWait(150);
}
