// The spin box that reads typed numbers as every number input of the suite does, and the small
// dialog that asks for one number with it.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_NumberInputDialog.h>

#include "TestLocale.h"

TEST(QtVelaDoubleSpinBox, ValidationOfTypedTextsWithPrefixAndSuffix) {
	const test::DefaultLocale german{ QLocale(QLocale::German) };
	QtVela::DoubleSpinBox box;
	box.setRange(-10, 100);
	box.setDecimals(2);
	box.setPrefix("x = ");
	box.setSuffix(" m");
	const struct {
		const char *		m_text;
		QValidator::State	m_state;
	} cases[] = {
		{ "x = 0,5 m", QValidator::Acceptable },
		{ "x = 0.5 m", QValidator::Acceptable },
		{ "x =  12  m", QValidator::Acceptable },		// blanks around the number
		{ "x = -2,5e1 m", QValidator::Intermediate },	// -25: below the range, kept while typed
		{ "x = 150 m", QValidator::Intermediate },
		{ "x = 0,125 m", QValidator::Intermediate },	// more decimals than the box has: refused at the end
		{ "x = 2,5e-3 m", QValidator::Intermediate },
		{ "x = 0,500 m", QValidator::Acceptable },		// the same number as 0,5
		{ "x = 1.000,5 m", QValidator::Intermediate },	// no group separator: refused, not guessed
		{ "x =  m", QValidator::Intermediate },
		{ "x = - m", QValidator::Intermediate },
		{ "x = 1a m", QValidator::Invalid },
		{ "x = nan m", QValidator::Invalid },
	};
	for (const auto & c : cases) {
		QString text = c.m_text;
		int pos = 0;
		EXPECT_EQ(box.validate(text, pos), c.m_state) << c.m_text;
	}
	// shown in the German number format without group separators
	EXPECT_EQ(box.textFromValue(1234.5), "1234,50");
	bool ok = false;
	EXPECT_EQ(box.numberOfText("x = 0.25 m", &ok), 0.25);
	EXPECT_TRUE(ok);
}


TEST(QtVelaDoubleSpinBox, KeysTypedOneByOne) {
	const test::DefaultLocale german{ QLocale(QLocale::German) };
	QtVela::DoubleSpinBox box;
	box.setRange(0, 1000);
	box.setDecimals(3);
	box.setValue(7);
	QLineEdit * field = box.findChild<QLineEdit *>();
	ASSERT_NE(field, nullptr);
	field->selectAll();
	// a letter is not taken; the point is the decimal point
	QTest::keyClicks(field, "0.2x5");
	EXPECT_EQ(field->text(), "0.25");
	box.interpretText();
	EXPECT_EQ(box.value(), 0.25);
	// a refused text leaves the value as it was when editing ends
	field->setText("1.000,5");
	box.interpretText();
	EXPECT_EQ(box.value(), 0.25);
}


TEST(QtVelaNumberInputDialog, WideEnoughForItsTitleAndOkOnlyForANumber) {
	const QString title = QString::fromUtf8("Horizontale Hilfslinie hinzufügen");
	QtVela::NumberInputDialog dialog(nullptr, title, "Position [m]", 1.5, -10, 10, 3, 1);
	EXPECT_EQ(dialog.windowTitle(), title);
	EXPECT_GE(dialog.minimumWidth(), QFontMetrics(QApplication::font()).horizontalAdvance(title));
	EXPECT_EQ(dialog.spinBox()->value(), 1.5);
	EXPECT_EQ(dialog.spinBox()->decimals(), 3);
	QLineEdit * field = dialog.spinBox()->findChild<QLineEdit *>();
	QAbstractButton * ok = nullptr;
	for (QAbstractButton * b : dialog.findChildren<QAbstractButton *>())
		if (b->text().contains("OK", Qt::CaseInsensitive))
			ok = b;
	ASSERT_NE(ok, nullptr);
	field->setText("20");							// out of range
	EXPECT_FALSE(ok->isEnabled());
	field->setText("2.5");
	EXPECT_TRUE(ok->isEnabled());
}


TEST(QtVelaDoubleSpinBox, TakesTheTextWhenTheEditingEndsAndSaysWhyItRefusesOne) {
	const test::DefaultLocale english{ QLocale(QLocale::English) };
	const struct {
		int				m_decimals;
		const char *	m_text;
		/*! Empty when the text is taken. */
		const char *	m_refusal;
		double			m_value;
	} cases[] = {
		{ 2, "0.25", "", 0.25 },
		{ 2, "0.250", "", 0.25 },
		{ 2, "25", "25 is not between 0.01 and 5.00. The previous value 1.00 stays.", 1 },
		{ 2, "1.255", "1.255 has more than 2 decimals. The previous value 1.00 stays.", 1 },
		{ 2, "2.5e-2", "2.5e-2 has more than 2 decimals. The previous value 1.00 stays.", 1 },
		{ 2, "1,255", "\"1,255\" is not a number. The previous value 1.00 stays.", 1 },
		{ 2, "1e", "\"1e\" is not a number. The previous value 1.00 stays.", 1 },
		{ 1, "2.25", "2.25 has more than one decimal. The previous value 1.0 stays.", 1 },
		{ 0, "2.5", "2.5 is not a whole number. The previous value 1 stays.", 1 },
		{ 0, "3", "", 3 },
	};
	for (const auto & c : cases) {
		for (const bool byReturn : { true, false }) {
			const std::string what = std::string(c.m_text) + (byReturn ? ", Return" : ", finishEditing()");
			QtVela::DoubleSpinBox box;
			box.setDecimals(c.m_decimals);
			box.setRange(0.01, 5);
			box.setValue(1);
			QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
			QSignalSpy refused(&box, &QtVela::DoubleSpinBox::textRefused);
			box.selectAll();
			QTest::keyClicks(&box, c.m_text);
			// nothing taken on the way ("25" would have been 2 after its first key)
			EXPECT_EQ(changed.count(), 0) << what;
			EXPECT_EQ(box.value(), 1) << what;
			if (byReturn)
				QTest::keyClick(&box, Qt::Key_Return);
			else
				EXPECT_EQ(box.finishEditing(), *c.m_refusal == 0) << what;
			EXPECT_EQ(box.value(), c.m_value) << what;
			EXPECT_EQ(changed.count(), c.m_value != 1 ? 1 : 0) << what;
			EXPECT_EQ(box.text(), box.textFromValue(c.m_value)) << what;
			ASSERT_EQ(refused.count(), *c.m_refusal == 0 ? 0 : 1) << what;
			if (refused.count() == 1) {
				EXPECT_EQ(refused.at(0).at(0).toString().toStdString(), c.m_refusal) << what;
				// shown at the box until the next key
				EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().toStdString(), c.m_refusal) << what;
				QTest::keyClick(&box, Qt::Key_Home);
				EXPECT_TRUE(QtVela::DoubleSpinBox::refusalShown().isEmpty()) << what;
			}
		}
	}
	// a step from a refused text is no step: the box says why and keeps its value
	QtVela::DoubleSpinBox box;
	box.setRange(0, 10);
	box.setValue(1);
	QSignalSpy refused(&box, &QtVela::DoubleSpinBox::textRefused);
	box.selectAll();
	QTest::keyClicks(&box, "20");
	QTest::keyClick(&box, Qt::Key_Up);
	EXPECT_EQ(box.value(), 1);
	EXPECT_EQ(refused.count(), 1);
	QTest::keyClick(&box, Qt::Key_Up);
	EXPECT_EQ(box.value(), 2);
	EXPECT_EQ(refused.count(), 1);
}


TEST(QtVelaDoubleSpinBox, TheRuleOfANumberHandedToABox) {
	const test::DefaultLocale german{ QLocale(QLocale::German) };
	EXPECT_EQ(QtVela::DoubleSpinBox::refusalOfNumber(2.55, 0.1, 1000, 2, "2,55"), "");
	EXPECT_EQ(QtVela::DoubleSpinBox::refusalOfNumber(1000, 0.1, 1000, 2, "1000"), "");
	EXPECT_EQ(QtVela::DoubleSpinBox::refusalOfNumber(1.255, 0.1, 1000, 2, "1,255"), "1,255 has more than 2 decimals.");
	EXPECT_EQ(QtVela::DoubleSpinBox::refusalOfNumber(5000, 0.1, 1000, 2, "5000"), "5000 is not between 0,10 and 1000,00.");
	// rounded as the box rounds: a typed "0.3" fits one decimal, a computed 0.1 + 0.2 (0.30000000000000004) does not
	EXPECT_FALSE(QtVela::DoubleSpinBox::fitsDecimals(0.1 + 0.2, 2));
	EXPECT_TRUE(QtVela::DoubleSpinBox::fitsDecimals(0.3, 1));
	EXPECT_TRUE(QtVela::DoubleSpinBox::fitsDecimals(-12.5, 1));
	EXPECT_FALSE(QtVela::DoubleSpinBox::fitsDecimals(0.0025, 2));
}
