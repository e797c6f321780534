/*
 * Runs the message box as a user would and checks what it returns and how it looks. Since exec()
 * and the static functions block, tests that run a box modally install a DialogDriver first, whose
 * callback then presses a key, clicks a button or closes the window. Tests of appearance build the
 * box without running it and look at its buttons, palette, icon and details area. Results come by
 * two routes, an index for custom buttons and a button value for standard ones, and the tests make
 * sure that they do not mix.
 */
#include <functional>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <QtVela_ExpandableWidget.h>
#include <QtVela_MsgBox.h>

#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"

namespace {

/*! Closes a running box with Escape or with the window's close button. */
void escape(QWidget * w) { QTest::keyClick(w, Qt::Key_Escape); }
void closeWindow(QWidget * w) { w->close(); }

/*! Clicks the box's push button with this text; fails the test when there is none. */
void clickButton(QWidget * w, const QString & text) {
	// Searches standard and custom buttons alike and compares the exact text. It returns right
	// after the click, because the click may already have ended the dialog.
	for (QPushButton * b : w->findChildren<QPushButton *>()) {
		if (b->text() == text) {
			b->click();
			return;
		}
	}
	// This failure does not stop the test, and the box is still open at this point. The driver
	// then has to close it so that the blocked call returns.
	ADD_FAILURE() << "no button " << text.toStdString();
}

QColor buttonColor(const QPushButton * b) {
	return b->palette().color(QPalette::Active, QPalette::Button);
}

} // namespace


TEST(QtVelaMsgBox, ClosingWithoutAButtonReturnsNothingChosen) {
	using BoxFunction = std::function<int()>;
	// All four functions are brought to an int, so that 0 means "nothing chosen" for each. In
	// askYesNo the yes button is the default here, and closing the box must still not count as
	// yes.
	const std::vector<std::pair<const char *, BoxFunction>> boxes = {
		{ "critical", [] { return QtVela::MsgBox::critical(nullptr, "t", "x", QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel); } },
		{ "warning", [] { return QtVela::MsgBox::warning(nullptr, "t", "x", "some details", QDialogButtonBox::Yes | QDialogButtonBox::No); } },
		{ "information", [] { return QtVela::MsgBox::information(nullptr, "t", "x", QString(), QDialogButtonBox::Ok); } },
		{ "askYesNo", [] { return QtVela::MsgBox::askYesNo(nullptr, "t", "x", "Yes", "No", true) ? 1 : 0; } },
	};
	for (const auto & box : boxes) {
		for (auto close : { &escape, &closeWindow }) {
			SCOPED_TRACE(std::string(box.first) + (close == &escape ? " / Escape" : " / close button"));
			// Has to exist before the box opens, because the next line does not return until the
			// box is closed.
			test::DialogDriver driver(close);
			EXPECT_EQ(box.second(), 0);
			EXPECT_TRUE(driver.handled());
		}
	}
}


TEST(QtVelaMsgBox, StandardAndCustomButtonsSetOnlyTheirOwnResult) {
	{
		QtVela::MsgBox box(QMessageBox::Warning, "Title", "Text", QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
		// Custom buttons are numbered from 0 in the order they are added; the standard buttons Ok
		// and Cancel do not count.
		const int keep = box.addButton("Keep both");
		EXPECT_EQ(keep, 0);
		EXPECT_EQ(box.addButton("Replace"), 1);
		test::DialogDriver driver([](QWidget * w) { clickButton(w, "Replace"); });
		EXPECT_EQ(box.exec(), QDialog::Accepted);
		EXPECT_EQ(box.clickedIndex(), 1);
		// A custom button leaves the standard result at 0. The block below checks the reverse,
		// where a standard button leaves the index at -1.
		EXPECT_EQ(box.buttonResult(), 0);
	}
	{
		QtVela::MsgBox box(QMessageBox::Warning, "Title", "Text", QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
		box.addButton("Keep both");
		test::DialogDriver driver([](QWidget * w) {
			static_cast<QtVela::MsgBox *>(w)->form()->buttonBox->button(QDialogButtonBox::Cancel)->click();
		});
		box.exec();
		EXPECT_EQ(box.clickedIndex(), -1);
		EXPECT_EQ(box.buttonResult(), int(QDialogButtonBox::Cancel));
	}
	// the static boxes hand the standard button through
	test::DialogDriver driver([](QWidget * w) {
		static_cast<QtVela::MsgBox *>(w)->form()->buttonBox->button(QDialogButtonBox::No)->click();
	});
	EXPECT_EQ(QtVela::MsgBox::warning(nullptr, "t", "x", QString(), QDialogButtonBox::Yes | QDialogButtonBox::No),
			  int(QDialogButtonBox::No));
	EXPECT_EQ(driver.m_title, "t");
}


TEST(QtVelaMsgBox, AskYesNoIsTrueOnlyForTheYesButton) {
	struct Case { bool yesIsDefault; const char * answer; bool expected; };
	// "Enter" presses the default button
	const Case cases[] = {
		{ true, "Sure", true }, { true, "Never", false }, { true, "Enter", true },
		{ false, "Sure", true }, { false, "Never", false }, { false, "Enter", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.answer) + (c.yesIsDefault ? ", yes default" : ", no default"));
		const QString answer = c.answer;
		// Yes and no carry custom texts, so they are found by text. Return instead goes to the
		// default button, so its result follows yesIsDefault.
		test::DialogDriver driver([answer](QWidget * w) {
			if (answer == "Enter")
				QTest::keyClick(w, Qt::Key_Return);
			else
				clickButton(w, answer);
		});
		EXPECT_EQ(QtVela::MsgBox::askYesNo(nullptr, "Overwrite", "Overwrite the file?", "details", "Sure", "Never",
										   c.yesIsDefault), c.expected);
		EXPECT_TRUE(driver.handled());
	}
}


TEST(QtVelaMsgBox, DetailsAreaOnlyWithDetails) {
	QtVela::MsgBox plain(QMessageBox::Information, "Title", "Text", QString(), QDialogButtonBox::Ok);
	// The box is never shown, so isVisible() would be false for every child. isHidden() tells
	// whether the widget itself was hidden.
	EXPECT_TRUE(plain.form()->widgetDetails->isHidden());
	EXPECT_EQ(plain.findChildren<QTextEdit *>().size(), 0);
	EXPECT_EQ(plain.form()->labelText->text(), "Text");
	EXPECT_EQ(plain.windowTitle(), "Title");
	EXPECT_EQ(plain.objectName(), "QtVela__MsgBox");

	QtVela::MsgBox detailed(QMessageBox::Information, "Title", "Text", "line 1\n<b>line 2</b>", QDialogButtonBox::Ok);
	EXPECT_FALSE(detailed.form()->widgetDetails->isHidden());
	EXPECT_EQ(detailed.form()->widgetDetails->title(), "Details");
	const QList<QTextEdit *> edits = detailed.findChildren<QTextEdit *>();
	ASSERT_EQ(edits.size(), 1);
	EXPECT_TRUE(edits.front()->isReadOnly());
	// shown as plain text: the tags stay visible
	EXPECT_EQ(edits.front()->toPlainText(), "line 1\n<b>line 2</b>");
}


TEST(QtVelaMsgBox, DefaultButtonFollowsTheIndex) {
	QtVela::MsgBox box(QMessageBox::Question, "t", "x", QString());
	box.addButton("a");
	box.addButton("b");
	box.setDefaultButton(1);
	EXPECT_FALSE(box.customButtons()[0]->isDefault());
	EXPECT_TRUE(box.customButtons()[1]->isDefault());
	// An index without a button clears the default instead of keeping the previous one.
	box.setDefaultButton(5);
	EXPECT_FALSE(box.customButtons()[0]->isDefault());
	EXPECT_FALSE(box.customButtons()[1]->isDefault());
}


TEST(QtVelaMsgBox, RecommendedButtonAccentFollowsTheWindowAndMoves) {
	// The accent depends on the lightness of the window colour: from 128 on the darker blue is
	// used, below it the lighter one. The cases 128 and 127 pin down both sides of the limit.
	struct Case { QColor window; QColor accent; };
	const Case cases[] = {
		{ QColor(255, 255, 255), QColor("#0078d7") },
		{ QColor(128, 128, 128), QColor("#0078d7") },	// lightness 128
		{ QColor(127, 127, 127), QColor("#3a96dd") },
		{ QColor(32, 32, 32), QColor("#3a96dd") },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.window.name().toStdString());
		QtVela::MsgBox box(QMessageBox::Question, "t", "x", QString());
		QPalette pal = box.palette();
		pal.setColor(QPalette::Window, c.window);
		box.setPalette(pal);
		box.addButton("a");
		box.addButton("b");
		// Read before any button is recommended, as the reference for checking that the accent is
		// taken off again completely.
		const QColor plain = buttonColor(box.customButtons()[0]);

		box.setRecommendedButton(0);
		EXPECT_EQ(buttonColor(box.customButtons()[0]), c.accent);
		for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
			EXPECT_EQ(box.customButtons()[0]->palette().color(group, QPalette::ButtonText), QColor(Qt::white));

		// Only one button can be recommended, so moving the accent has to give the first button
		// its plain colour back.
		box.setRecommendedButton(1);
		EXPECT_EQ(buttonColor(box.customButtons()[0]), plain);
		EXPECT_EQ(buttonColor(box.customButtons()[1]), c.accent);

		box.setRecommendedButton(-1);
		EXPECT_EQ(box.recommendedIndex(), -1);
		EXPECT_EQ(buttonColor(box.customButtons()[0]), plain);
		EXPECT_EQ(buttonColor(box.customButtons()[1]), plain);
	}
}


TEST(QtVelaMsgBox, CollapsingTheDetailsRestoresTheSizeBeforeExpanding) {
	QtVela::MsgBox box(QMessageBox::Critical, "Error", "The file could not be written.",
					   "write failed: /tmp/x\nno space left on device", QDialogButtonBox::Ok);
	// a button added later makes the fitted size wider
	box.addButton("Retry with a much longer text on the button than before");
	box.addButton("Show the folder");
	box.show();
	// Lets pending layout and resize events run, so that the size stored next is the settled one.
	QApplication::processEvents();
	const QSize before = box.size();

	QtVela::ExpandableWidget * details = box.form()->widgetDetails;
	// Shortens the animation to a millisecond so that the test hardly waits for it.
	details->setAnimationDuration(1);
	QSignalSpy expanded(details, &QtVela::ExpandableWidget::expanded);
	QSignalSpy collapsed(details, &QtVela::ExpandableWidget::collapsed);
	details->setExpanded(true);
	// The signal may already have been sent during setExpanded(), and wait() only notices new
	// ones. The count is therefore checked first, here and after collapsing.
	ASSERT_TRUE(expanded.count() > 0 || expanded.wait(5000));
	QApplication::processEvents();
	// Asks for less than the field's minimum of 250, which leaves room for changes in the spacing
	// around it.
	EXPECT_GE(box.height(), before.height() + 200);	// the details field is at least 250 high

	details->setExpanded(false);
	ASSERT_TRUE(collapsed.count() > 0 || collapsed.wait(5000));
	QApplication::processEvents();
	// The size must be the one just before expanding, including the width gained from the added
	// buttons, and not one stored when the box was created.
	EXPECT_EQ(box.size(), before);
}


TEST(QtVelaMsgBox, WithoutIconKindTheInformationIconShows) {
	// Returns the picture as an image by value, so it can still be compared after the box is gone.
	auto iconImage = [](QMessageBox::Icon icon) {
		QtVela::MsgBox box(icon, "t", "x", QString(), QDialogButtonBox::Ok);
		return box.form()->labelIcon->pixmap().toImage();
	};
	const QImage information = iconImage(QMessageBox::Information);
	// Without this check, two missing icons would compare as equal and the test would prove
	// nothing.
	ASSERT_FALSE(information.isNull());
	EXPECT_EQ(information.size(), QSize(48, 48));
	EXPECT_EQ(iconImage(QMessageBox::NoIcon), information);
	EXPECT_NE(iconImage(QMessageBox::Critical), information);
}
