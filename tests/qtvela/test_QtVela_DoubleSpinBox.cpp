// The spin box that reads typed numbers as every number input of the suite does, and the small
// dialog that asks for one number with it.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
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
