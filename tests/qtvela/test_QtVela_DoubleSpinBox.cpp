// The spin box that reads typed numbers as every number input of the suite does, and the small
// dialog that asks for one number with it.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_NumberInputDialog.h>
#include <QtVela_RefusalNote.h>
#include <QtVela_Style.h>

#include "QtVelaInputTestSupport.h"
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
	dialog.show();
	dialog.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
	// out of range: OK is held back with the text, the note and the focus at the box
	dialog.spinBox()->setFocus();
	field->selectAll();
	QTest::keyClicks(field, "20");
	QTest::mouseClick(ok, Qt::LeftButton);
	EXPECT_TRUE(dialog.isVisible());
	EXPECT_EQ(dialog.result(), QDialog::Rejected);
	EXPECT_EQ(field->text(), "20");
	EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().toStdString(), "20 is not between -10.000 and 10.000. The previous value 1.500 stays.");
	EXPECT_EQ(QApplication::focusWidget(), dialog.spinBox());
	EXPECT_EQ(field->selectedText(), "20");
	EXPECT_EQ(dialog.spinBox()->value(), 1.5);
	// a number the box takes: OK closes the dialog with it
	QTest::keyClicks(field, "2.5");
	QTest::mouseClick(ok, Qt::LeftButton);
	EXPECT_FALSE(dialog.isVisible());
	EXPECT_EQ(dialog.result(), QDialog::Accepted);
	EXPECT_EQ(dialog.spinBox()->value(), 2.5);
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
	const QColor error = QColor::fromString(QtVela::Style::ErrorEditFieldBackground);
	for (const auto & c : cases) {
		for (const bool byReturn : { true, false }) {
			const std::string what = std::string(c.m_text) + (byReturn ? ", Return" : ", finishEditing()");
			QtVela::DoubleSpinBox box;
			box.setDecimals(c.m_decimals);
			box.setRange(0.01, 5);
			box.setValue(1);
			// shown: the colour is taken away when the field paints another text
			box.show();
			ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
			const QColor base = box.palette().color(QPalette::Base);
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
			ASSERT_EQ(refused.count(), *c.m_refusal == 0 ? 0 : 1) << what;
			EXPECT_EQ(box.holdsRefusedText(), *c.m_refusal != 0) << what;
			if (refused.count() == 0) {
				EXPECT_EQ(box.text(), box.textFromValue(c.m_value)) << what;
				EXPECT_EQ(box.palette().color(QPalette::Base), base) << what;
				continue;
			}
			// the refused text stays, in the error colour with the reason as tool tip
			EXPECT_EQ(box.text().toStdString(), c.m_text) << what;
			EXPECT_EQ(box.palette().color(QPalette::Base), error) << what;
			EXPECT_EQ(box.findChild<QLineEdit *>()->palette().color(QPalette::Base), error) << what;
			EXPECT_EQ(box.findChild<QLineEdit *>()->toolTip().toStdString(), c.m_refusal) << what;
			EXPECT_EQ(box.refusalOfShownText().toStdString(), c.m_refusal) << what;
			EXPECT_EQ(refused.at(0).at(0).toString().toStdString(), c.m_refusal) << what;
			// shown at the box until the next key
			EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().toStdString(), c.m_refusal) << what;
			QTest::keyClick(&box, Qt::Key_Home);
			EXPECT_TRUE(QtVela::DoubleSpinBox::refusalShown().isEmpty()) << what;
			// the value set again takes the text and its colour away
			box.setValue(2);
			box.findChild<QLineEdit *>()->repaint();
			EXPECT_EQ(box.text(), box.textFromValue(2)) << what;
			EXPECT_EQ(box.palette().color(QPalette::Base), base) << what;
			EXPECT_EQ(box.findChild<QLineEdit *>()->palette().color(QPalette::Base), base) << what;
			EXPECT_TRUE(box.findChild<QLineEdit *>()->toolTip().isEmpty()) << what;
			EXPECT_FALSE(box.holdsRefusedText()) << what;
		}
	}
	// a step from a refused text is no step: the box says why, keeps its value and shows it again
	QtVela::DoubleSpinBox box;
	box.setRange(0, 10);
	box.setValue(1);
	QSignalSpy refused(&box, &QtVela::DoubleSpinBox::textRefused);
	box.selectAll();
	QTest::keyClicks(&box, "20");
	QTest::keyClick(&box, Qt::Key_Up);
	EXPECT_EQ(box.value(), 1);
	EXPECT_EQ(box.text(), "1.00");
	EXPECT_EQ(refused.count(), 1);
	QTest::keyClick(&box, Qt::Key_Up);
	EXPECT_EQ(box.value(), 2);
	EXPECT_EQ(refused.count(), 1);
}


// Leaving the box, hiding it and closing its window never replace a refused text by the value;
// the note lies beside the box, inside the screen, and goes with the box's window.
TEST(QtVelaDoubleSpinBox, ARefusedTextStaysWhenTheFocusLeavesAndTheNoteLiesBesideTheBox) {
	const test::DefaultLocale german{ QLocale(QLocale::German) };
	const QRect screen = QApplication::primaryScreen()->availableGeometry();
	// left on the screen, at its right edge, and as wide as the screen but for a narrow room to
	// its right (the note wrapped into it rather than over the field below)
	enum Where { LEFT, AT_THE_RIGHT_EDGE, WIDE };
	for (const Where where : { LEFT, AT_THE_RIGHT_EDGE, WIDE }) {
		const bool atTheRightEdge = where == AT_THE_RIGHT_EDGE;
		const std::string what = where == LEFT ? "left on the screen" : atTheRightEdge ? "at the right edge" : "wide";
		QWidget window;
		QVBoxLayout * layout = new QVBoxLayout(&window);
		// a page of its own, as on a stacked widget
		QWidget * page = new QWidget(&window);
		QVBoxLayout * pageLayout = new QVBoxLayout(page);
		QtVela::DoubleSpinBox * box = new QtVela::DoubleSpinBox(page);
		box->setRange(0, 100);
		box->setDecimals(2);
		box->setValue(7);
		pageLayout->addWidget(box);
		QLineEdit * other = new QLineEdit(&window);
		layout->addWidget(page);
		layout->addWidget(other);
		window.resize(where == WIDE ? screen.width() - 300 : 200, window.sizeHint().height());
		window.move(atTheRightEdge ? screen.right() - 200 : screen.left() + (where == WIDE ? 0 : 50), screen.top() + 100);
		window.show();
		window.activateWindow();
		ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
		box->setFocus();
		box->selectAll();
		QTest::keyClicks(box, "1.000,5");
		other->setFocus(Qt::TabFocusReason);
		EXPECT_EQ(box->text(), "1.000,5") << what;
		EXPECT_EQ(box->value(), 7) << what;
		EXPECT_TRUE(box->holdsRefusedText()) << what;
		EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().toStdString(), "\"1.000,5\" is not a number. The previous value 7,00 stays.")
			<< what;
		// beside the box, not over it nor over the field below it
		const QRect note = QtVela::RefusalNote::shownGeometry();
		const QRect field(box->mapToGlobal(QPoint(0, 0)), box->size());
		const QRect next(other->mapToGlobal(QPoint(0, 0)), other->size());
		EXPECT_TRUE(screen.contains(note)) << what << ": " << note.left() << "-" << note.right() << " within " << screen.left()
										   << "-" << screen.right();
		EXPECT_FALSE(note.intersects(field)) << what;
		EXPECT_FALSE(note.intersects(next)) << what;
		if (atTheRightEdge) {
			EXPECT_LT(note.right(), field.left()) << what;
		}
		else {
			EXPECT_GT(note.left(), field.right()) << what;
		}
		EXPECT_LE(note.top(), field.bottom()) << what;
		EXPECT_GE(note.bottom(), field.top()) << what;
		// where one line does not fit beside the box, several do
		if (where == WIDE) {
			EXPECT_GT(note.height(), 2 * QFontMetrics(QToolTip::font()).height()) << what;
		}
		// a page left and shown again: the text is there again, marked
		page->hide();
		page->show();
		EXPECT_EQ(box->text(), "1.000,5") << what;
		EXPECT_EQ(box->value(), 7) << what;
		EXPECT_EQ(box->palette().color(QPalette::Base), QColor::fromString(QtVela::Style::ErrorEditFieldBackground)) << what;
		// holding back: the focus goes to the box with its text selected, and the note says why
		QtVela::RefusalNote::hide();
		EXPECT_TRUE(box->holdBack()) << what;
		EXPECT_EQ(QApplication::focusWidget(), box) << what;
		EXPECT_EQ(box->findChild<QLineEdit *>()->selectedText(), "1.000,5") << what;
		EXPECT_FALSE(QtVela::DoubleSpinBox::refusalShown().isEmpty()) << what;
		// the window closed: the note goes with it
		window.hide();
		EXPECT_TRUE(QtVela::DoubleSpinBox::refusalShown().isEmpty()) << what;
		// a number it takes ends the refusal
		box->findChild<QLineEdit *>()->setText("12,5");
		EXPECT_TRUE(box->finishEditing()) << what;
		EXPECT_EQ(box->value(), 12.5) << what;
		EXPECT_FALSE(box->holdsRefusedText()) << what;
		EXPECT_FALSE(box->holdBack()) << what;
	}
}


// An owner that shows its data again (a page refreshed as it shows) sets the value it holds: a
// refused text stays, in the error colour, its refusal naming the new value that stays; shown or
// on a hidden page. A box without a refused text shows the value.
TEST(QtVelaDoubleSpinBox, ARefreshOfTheValueKeepsARefusedText) {
	const test::DefaultLocale english{ QLocale(QLocale::English) };
	for (const bool hidden : { false, true }) {
		const std::string what = hidden ? "hidden" : "shown";
		QWidget window;
		QVBoxLayout * layout = new QVBoxLayout(&window);
		QtVela::DoubleSpinBox * box = new QtVela::DoubleSpinBox(&window);
		box->setRange(0, 10);
		box->setDecimals(2);
		box->setValue(7);
		layout->addWidget(box);
		window.show();
		box->setFocus();
		box->selectAll();
		QTest::keyClicks(box, "20");
		ASSERT_FALSE(box->finishEditing()) << what;
		if (hidden)
			box->hide();
		box->setValueKeepingRefusedText(3);
		box->show();
		EXPECT_EQ(box->value(), 3) << what;
		EXPECT_EQ(box->text(), "20") << what;
		EXPECT_EQ(box->refusalOfShownText().toStdString(), "20 is not between 0.00 and 10.00. The previous value 3.00 stays.")
			<< what;
		EXPECT_EQ(box->findChild<QLineEdit *>()->toolTip(), box->refusalOfShownText()) << what;
		EXPECT_EQ(test::baseColour(*box->findChild<QLineEdit *>()), QColor::fromString(QtVela::Style::ErrorEditFieldBackground).name())
			<< what;
		QtVela::RefusalNote::hide();
	}
	// nothing refused: the value shows
	QtVela::DoubleSpinBox box;
	box.setRange(0, 10);
	box.setValue(7);
	box.setValueKeepingRefusedText(4);
	EXPECT_EQ(box.value(), 4);
	EXPECT_EQ(box.text(), "4.00");
}


// On a German desktop a text that reads as digits grouped in thousands may mean a thousand or
// one: it is refused with a note that says so; a point that cannot group digits is a decimal point.
TEST(QtVelaDoubleSpinBox, AGermanGroupedThousandIsRefusedWithTheNumbersItMayMean) {
	const struct {
		QLocale::Language	m_language;
		const char *		m_text;
		const char *		m_refusal;	// empty: taken
		double				m_value;
	} cases[] = {
		{ QLocale::German, "1.000", "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\". The previous value 7,000 stays.", 7 },
		{ QLocale::German, "2.125", "\"2.125\" may mean 2125 or 2,125. Type \"2125\" or \"2,125\". The previous value 7,000 stays.", 7 },
		{ QLocale::German, "12.500", "\"12.500\" may mean 12500 or 12,5. Type \"12500\" or \"12,5\". The previous value 7,000 stays.", 7 },
		{ QLocale::German, "1.000.000", "\"1.000.000\" may mean 1000000. Type it without points: \"1000000\". The previous value 7,000 stays.", 7 },
		{ QLocale::German, "-1.000", "\"-1.000\" may mean -1000 or -1. Type \"-1000\" or \"-1\". The previous value 7,000 stays.", 7 },
		{ QLocale::German, "0.25", "", 0.25 },
		{ QLocale::German, "0.125", "", 0.125 },
		{ QLocale::German, "1.5", "", 1.5 },
		{ QLocale::German, "2.55", "", 2.55 },
		{ QLocale::German, "1000", "", 1000 },
		{ QLocale::German, "2,125", "", 2.125 },
		{ QLocale::English, "1.000", "", 1 },
		{ QLocale::English, "2.125", "", 2.125 },
	};
	for (const auto & c : cases) {
		const std::string what = QLocale::languageToString(c.m_language).toStdString() + " " + c.m_text;
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		QtVela::DoubleSpinBox box;
		box.setRange(-1e7, 1e7);
		box.setDecimals(3);
		box.setValue(7);
		box.selectAll();
		QTest::keyClicks(&box, c.m_text);
		EXPECT_EQ(box.finishEditing(), *c.m_refusal == 0) << what;
		EXPECT_EQ(box.value(), c.m_value) << what;
		EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().toStdString(), c.m_refusal) << what;
		QtVela::RefusalNote::hide();
	}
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
