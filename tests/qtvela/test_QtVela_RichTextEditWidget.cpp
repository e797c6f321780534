/*
 * Drives a rich text editor widget through its actions, combo boxes and text field, then checks
 * the document, the states of the actions and the HTML that come out. The tests build their own
 * widgets and reach into the public m_textEdit to set text and cursor before an action is
 * triggered, since the actions work on the cursor or selection of that field. The clipboard and
 * the application's layout direction are shared by the whole process, so the tests that change
 * them put them back.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>

#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"

namespace {

/*! Puts the cursor of the edit field at a position without selection. */
void placeCursor(QtVela::RichTextEditWidget & w, int position) {
	// textCursor() hands out a copy, so moving it has no effect on the field until setTextCursor()
	// gives it back. That call also makes the field report the new position, on which the checked
	// states of the actions depend.
	QTextCursor c = w.m_textEdit->textCursor();
	c.setPosition(position);
	w.m_textEdit->setTextCursor(c);
}

/*! The character format of the character before 'position' (as the cursor reports it). */
QTextCharFormat formatAt(const QTextDocument * doc, int position) {
	// QTextCursor wants a non-const document, hence the cast; the cursor is used here for reading
	// alone. Position 1 reports the first character, so the characters of a word of five are read
	// at positions 1 to 5.
	QTextCursor c(const_cast<QTextDocument *>(doc));
	c.setPosition(position);
	return c.charFormat();
}

// A fixed size and the conversion to QImage let two icons be compared pixel by pixel with ==.
QImage iconImage(const QAction * a) {
	return a->icon().pixmap(16, 16).toImage();
}

} // namespace


// With no selection, bold has to take in the whole word around the cursor and leave the
// neighbouring word as it was.
TEST(QtVelaRichTextEditWidget, BoldWithoutSelectionTakesTheWordAndTheTyping) {
	QtVela::RichTextEditWidget w;
	w.m_textEdit->setPlainText("hello world");
	placeCursor(w, 2);
	w.actionTextBold()->trigger();
	EXPECT_TRUE(w.actionTextBold()->isChecked());
	const QTextDocument * doc = w.m_textEdit->document();
	// Positions 1 to 5 report the letters of "hello" and 7 to 11 those of "world". Position 6
	// reports the blank between them, about which nothing is claimed.
	for (int pos = 1; pos <= 5; ++pos)
		EXPECT_EQ(formatAt(doc, pos).fontWeight(), 700) << pos;
	for (int pos = 7; pos <= 11; ++pos)
		EXPECT_NE(formatAt(doc, pos).fontWeight(), 700) << pos;

	// typing goes on bold, also where the word ends
	placeCursor(w, 5);
	// Gives the field the format of the bold 'o' as the one for the next typed characters. After
	// "XY" the Y is reported at position 7, which is checked below.
	w.m_textEdit->setCurrentCharFormat(formatAt(doc, 5));
	QTest::keyClicks(w.m_textEdit, "XY");
	EXPECT_EQ(w.m_textEdit->toPlainText(), "helloXY world");
	EXPECT_EQ(formatAt(doc, 7).fontWeight(), 700);

	// the cursor in the plain word unchecks bold
	placeCursor(w, 10);
	// The text is now "helloXY world", so position 10 reports the 'o' of the plain word and
	// position 3 lies in the bold one.
	EXPECT_FALSE(w.actionTextBold()->isChecked());
	placeCursor(w, 3);
	EXPECT_TRUE(w.actionTextBold()->isChecked());
}


TEST(QtVelaRichTextEditWidget, SizeOnlyFromPositiveNumbers) {
	QtVela::RichTextEditWidget w;
	w.m_textEdit->setPlainText("some text");
	w.m_textEdit->selectAll();
	const QString before = w.m_textEdit->toHtml();
	// "nan" is the subtle entry: it converts to a number, but comparing it with 0 is false in both
	// directions, so a plain test for "less than or equal to 0" would let it through. Comparing
	// the whole HTML shows a change of any format.
	for (const char * bad : { "0", "-3", "abc", "", "nan" }) {
		w.textSize(bad);
		EXPECT_EQ(w.m_textEdit->toHtml(), before) << bad;
	}
	// typed into the size box as a user would
	w.comboSize()->setEditText("10.5");
	// Return in the line edit commits the typed text. The whole text is still selected from above,
	// so the size has to reach position 3 as well as the last character at position 9.
	QTest::keyClick(w.comboSize()->lineEdit(), Qt::Key_Return);
	EXPECT_DOUBLE_EQ(formatAt(w.m_textEdit->document(), 3).fontPointSize(), 10.5);
	EXPECT_DOUBLE_EQ(formatAt(w.m_textEdit->document(), 9).fontPointSize(), 10.5);
}


TEST(QtVelaRichTextEditWidget, ColorDialogCancelledChangesNothing) {
	QtVela::RichTextEditWidget w;
	w.m_textEdit->setPlainText("colour");
	w.m_textEdit->selectAll();
	const QString before = w.m_textEdit->toHtml();
	const QImage iconBefore = iconImage(w.actionTextColor());
	{
		// The driver must exist before the trigger, because the dialog is answered while trigger()
		// is still running. The enclosing block ends this driver before the next one is made.
		test::DialogDriver driver([](QWidget * dlg) {
			EXPECT_NE(qobject_cast<QColorDialog *>(dlg), nullptr);
			static_cast<QDialog *>(dlg)->reject();
		});
		w.actionTextColor()->trigger();
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(w.m_textEdit->toHtml(), before);
	EXPECT_EQ(iconImage(w.actionTextColor()), iconBefore);

	test::DialogDriver driver([](QWidget * dlg) {
		QColorDialog * cd = qobject_cast<QColorDialog *>(dlg);
		// A failing ASSERT leaves just this lambda, not the test; it can be used here because the
		// lambda returns nothing.
		ASSERT_NE(cd, nullptr);
		cd->setCurrentColor(QColor(0, 0, 255));
		cd->accept();
	});
	w.actionTextColor()->trigger();
	EXPECT_EQ(formatAt(w.m_textEdit->document(), 3).foreground().color(), QColor(0, 0, 255));
	// Samples the middle of the 16 x 16 image, so the icon has to show the chosen colour as well
	// as the text.
	EXPECT_EQ(iconImage(w.actionTextColor()).pixelColor(8, 8), QColor(0, 0, 255));
}


TEST(QtVelaRichTextEditWidget, ListStyles) {
	QtVela::RichTextEditWidget w;
	w.m_textEdit->setPlainText("first\nsecond");
	w.m_textEdit->selectAll();
	w.textStyle(1);
	const QTextDocument * doc = w.m_textEdit->document();
	ASSERT_NE(doc->firstBlock().textList(), nullptr);
	// Compares the list objects, not their formats: both paragraphs have to be items of one list,
	// not two lists of one item.
	EXPECT_EQ(doc->firstBlock().textList(), doc->lastBlock().textList());
	EXPECT_EQ(doc->firstBlock().textList()->format().style(), QTextListFormat::ListDisc);

	// "No list" turns the list's paragraphs into plain paragraphs, in one undo step
	w.textStyle(0);
	EXPECT_EQ(doc->firstBlock().textList(), nullptr);
	EXPECT_EQ(doc->lastBlock().textList(), nullptr);
	EXPECT_EQ(w.m_textEdit->toPlainText(), "first\nsecond");
	// A single undo has to bring the list back, which fails if the removal is recorded in several
	// steps.
	w.m_textEdit->undo();
	EXPECT_NE(doc->firstBlock().textList(), nullptr);

	// a list style in a paragraph with block indent 2
	QtVela::RichTextEditWidget v;
	v.m_textEdit->setPlainText("indented");
	// The cursor is a copy, but setBlockFormat() changes the document itself, so it need not be
	// handed back to the field.
	QTextCursor c = v.m_textEdit->textCursor();
	QTextBlockFormat bf = c.blockFormat();
	bf.setIndent(2);
	c.setBlockFormat(bf);
	v.textStyle(4);
	const QTextBlock block = v.m_textEdit->document()->firstBlock();
	ASSERT_NE(block.textList(), nullptr);
	// The paragraph's indent moves into the list: 2 + 1 = 3 for the list and 0 for the block. If
	// the block kept its 2, the text would be indented twice.
	EXPECT_EQ(block.textList()->format().indent(), 3);
	EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListDecimal);
	EXPECT_EQ(block.blockFormat().indent(), 0);

	// index to style; out of range gives disc
	const std::pair<int, QTextListFormat::Style> styles[] = {
		{ 2, QTextListFormat::ListCircle }, { 3, QTextListFormat::ListSquare }, { 5, QTextListFormat::ListLowerAlpha },
		{ 6, QTextListFormat::ListUpperAlpha }, { 7, QTextListFormat::ListLowerRoman },
		{ 8, QTextListFormat::ListUpperRoman }, { 9, QTextListFormat::ListDisc },
	};
	// Indexes 0, 1 and 4 are covered above; 9 lies just past the nine entries of the style box. A
	// new editor for each index keeps a list made for one from influencing the next.
	for (const auto & s : styles) {
		QtVela::RichTextEditWidget e;
		e.m_textEdit->setPlainText("x");
		e.textStyle(s.first);
		ASSERT_NE(e.m_textEdit->document()->firstBlock().textList(), nullptr);
		EXPECT_EQ(e.m_textEdit->document()->firstBlock().textList()->format().style(), s.second) << s.first;
	}
}


TEST(QtVelaRichTextEditWidget, AlignmentFollowsTheCursorAndTheActions) {
	QtVela::RichTextEditWidget w;
	w.m_textEdit->setHtml("<p>left</p><p align=\"right\">right</p><p align=\"center\">centre</p>");
	const QTextDocument * doc = w.m_textEdit->document();
	// One past the start of the paragraph puts the cursor behind its first character, clearly
	// inside the block.
	placeCursor(w, doc->findBlockByNumber(1).position() + 1);
	EXPECT_TRUE(w.actionAlignRight()->isChecked());
	placeCursor(w, doc->findBlockByNumber(2).position() + 1);
	EXPECT_TRUE(w.actionAlignCenter()->isChecked());
	EXPECT_FALSE(w.actionAlignRight()->isChecked());

	w.actionAlignJustify()->trigger();
	EXPECT_EQ(doc->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignJustify);
	w.actionAlignLeft()->trigger();
	// AlignAbsolute keeps left and right as sides of the page; without it Qt swaps them in
	// right-to-left paragraphs.
	EXPECT_EQ(doc->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
	w.actionAlignRight()->trigger();
	EXPECT_EQ(doc->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
}


TEST(QtVelaRichTextEditWidget, AlignmentButtonsReadInTheLayoutDirection) {
	struct Case { Qt::LayoutDirection direction; QStringList texts; };
	const Case cases[] = {
		{ Qt::LeftToRight, { "&Bold", "&Italic", "&Underline", "&Left", "C&enter", "&Right", "&Justify", "&Color..." } },
		{ Qt::RightToLeft, { "&Bold", "&Italic", "&Underline", "&Right", "C&enter", "&Left", "&Justify", "&Color..." } },
	};
	for (const Case & c : cases) {
		// The order of the buttons is settled while the widget is built, so the direction is set
		// just around the constructor. It is put back before the ASSERT below, which could leave
		// the test early.
		QApplication::setLayoutDirection(c.direction);
		QtVela::RichTextEditWidget w;
		QApplication::setLayoutDirection(Qt::LeftToRight);
		const QList<QToolBar *> bars = w.findChildren<QToolBar *>();
		ASSERT_EQ(bars.size(), 3);
		QStringList texts;
		for (const QAction * a : bars.at(1)->actions())
			texts << a->text();
		EXPECT_EQ(texts, c.texts);
	}
}


TEST(QtVelaRichTextEditWidget, ToolBarsStackAboveTheEditField) {
	QtVela::RichTextEditWidget w;
	QVBoxLayout * layout = qobject_cast<QVBoxLayout *>(w.layout());
	ASSERT_NE(layout, nullptr);
	// The count has to be right before the items are taken by index: three tool bars, then the
	// edit field.
	ASSERT_EQ(layout->count(), 4);
	QStringList titles;
	for (int i = 0; i < 3; ++i)
		titles << qobject_cast<QToolBar *>(layout->itemAt(i)->widget())->windowTitle();
	EXPECT_EQ(titles, (QStringList{ "Edit Actions", "Format Actions", "Format Actions" }));
	EXPECT_EQ(layout->itemAt(3)->widget(), w.m_textEdit);
	EXPECT_FALSE(w.actionCut()->isVisible());
	EXPECT_FALSE(w.actionCopy()->isVisible());
	EXPECT_EQ(w.comboStyle()->count(), 9);
	EXPECT_EQ(w.comboSize()->objectName(), "comboSize");
	EXPECT_TRUE(w.comboSize()->isEditable());
}


TEST(QtVelaRichTextEditWidget, PasteFollowsTheClipboard) {
	QClipboard * clipboard = QApplication::clipboard();
	clipboard->clear();
	QtVela::RichTextEditWidget w;
	// Both states are tried because an empty clipboard has to leave the action as it is; one state
	// alone could not tell that from setting a fixed value.
	for (bool state : { false, true }) {
		w.actionPaste()->setEnabled(state);
		clipboard->clear();
		w.clipboardDataChanged();
		EXPECT_EQ(w.actionPaste()->isEnabled(), state) << "empty clipboard";
	}

	QMimeData * picture = new QMimeData;
	picture->setData("image/png", QByteArray("\x89PNG", 4));
	// The clipboard takes ownership of the mime data, so it is not deleted here.
	clipboard->setMimeData(picture);
	// Lets a pending change notice of the clipboard be delivered before the action's state is
	// looked at.
	QApplication::processEvents();
	EXPECT_FALSE(w.actionPaste()->isEnabled());

	clipboard->setText("some text");
	QApplication::processEvents();
	EXPECT_TRUE(w.actionPaste()->isEnabled());
	// a new editor starts with the clipboard's state
	QtVela::RichTextEditWidget second;
	EXPECT_TRUE(second.actionPaste()->isEnabled());
	second.actionPaste()->trigger();
	EXPECT_EQ(second.m_textEdit->toPlainText(), "some text");
	clipboard->clear();
}


TEST(QtVelaRichTextEditWidget, UndoBecomesAvailableWithTheFirstEdit) {
	QtVela::RichTextEditWidget w;
	EXPECT_FALSE(w.actionUndo()->isEnabled());
	EXPECT_FALSE(w.actionRedo()->isEnabled());
	QTest::keyClicks(w.m_textEdit, "a");
	EXPECT_TRUE(w.actionUndo()->isEnabled());
	w.actionUndo()->trigger();
	EXPECT_EQ(w.m_textEdit->toPlainText(), "");
	EXPECT_TRUE(w.actionRedo()->isEnabled());
}


TEST(QtVelaRichTextEditWidget, HtmlTextIsTheBodyAndReadsBack) {
	QtVela::RichTextEditWidget w;
	// The document is empty, so there is no word to format and bold applies to what is typed next.
	w.actionTextBold()->trigger();
	QTest::keyClicks(w.m_textEdit, "x");
	const QString html = w.htmlText();
	EXPECT_EQ(html.count("<p"), 1) << html.toStdString();
	EXPECT_EQ(html.count("<span"), 1) << html.toStdString();
	EXPECT_TRUE(html.contains("font-weight:700")) << html.toStdString();
	for (const char * tag : { "<!DOCTYPE", "<html", "<head", "<body", "</body>", "</html>", "<style" })
		EXPECT_FALSE(html.contains(tag, Qt::CaseInsensitive)) << tag;

	QtVela::RichTextEditWidget second;
	second.m_textEdit->setHtml(html);
	EXPECT_EQ(second.m_textEdit->toPlainText(), "x");
	EXPECT_EQ(formatAt(second.m_textEdit->document(), 1).fontWeight(), 700);
	// Reading the HTML back and writing it again must give the same text, so repeated saving does
	// not alter it.
	EXPECT_EQ(second.htmlText(), html);
}


TEST(QtVelaRichTextEditWidget, EditingFinishedWhenTheFieldLosesTheFocus) {
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QtVela::RichTextEditWidget * editor = new QtVela::RichTextEditWidget;
	QLineEdit * other = new QLineEdit;
	layout->addWidget(editor);
	layout->addWidget(other);
	window.show();
	window.activateWindow();
	// Keyboard focus is given only in an active window, so the focus checks below mean nothing
	// before this.
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
	QSignalSpy finished(editor, &QtVela::RichTextEditWidget::editingFinished);
	editor->m_textEdit->setFocus();
	QApplication::processEvents();
	ASSERT_TRUE(editor->m_textEdit->hasFocus());
	// Gaining the focus must not count as finished editing; only the later move to the other field
	// emits the signal, once.
	EXPECT_EQ(finished.count(), 0);
	other->setFocus();
	QApplication::processEvents();
	EXPECT_EQ(finished.count(), 1);
	// the field's own focus handling still runs: it no longer has the focus
	EXPECT_FALSE(editor->m_textEdit->hasFocus());
}
