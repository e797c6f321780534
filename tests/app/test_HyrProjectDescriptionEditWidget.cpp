#include <string>

#include <QGroupBox>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>

#include "ProjectInfoFixture.h"

#include "HyrProjectDescriptionEditWidget.h"

namespace {

class ProjectDescriptionTest : public test::ProjectInfoTest {
protected:
	HyrProjectDescriptionEditWidget * editor() { return view()->projectDescriptionWidget(); }
	QtVela::SignalingTextEdit * textEdit() { return editor()->richTextEdit()->m_textEdit; }

	/*! Stores the comment as a project file would bring it and announces the new project. */
	void loadComment(const std::string & comment) {
		project().m_comment = comment;
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	}
	/*! What the editor would store: its body HTML without the leading line feed. */
	std::string editorHtml() { return editor()->richTextEdit()->htmlText().mid(1).toStdString(); }
};

} // namespace


TEST_F(ProjectDescriptionTest, FormAsDesigned) {
	HyrProjectDescriptionEditWidget w;
	EXPECT_EQ(w.windowTitle(), "Form");
	EXPECT_EQ(w.size(), QSize(720, 465));
	QGroupBox * box = w.findChild<QGroupBox *>("groupBox");
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->title(), "Project description");
	EXPECT_EQ(w.findChild<QtVela::RichTextEditWidget *>("widgetRichTextEdit"), w.richTextEdit());
	EXPECT_EQ(w.richTextEdit()->parentWidget(), box);
}


// A comment in any other form than the editor's own is rewritten once; afterwards leaving the
// editor records nothing.
TEST_F(ProjectDescriptionTest, PlainCommentIsShownAsTextAndRewrittenOnce) {
	loadComment("A wall facing west & the sea");
	EXPECT_EQ(textEdit()->toPlainText(), "A wall facing west & the sea");
	ASSERT_EQ(stack().count(), 0);

	loseFocus(textEdit());
	EXPECT_EQ(commandTexts(), "Project description modified");
	const std::string rewritten = project().m_comment;
	EXPECT_EQ(rewritten, editorHtml());
	EXPECT_NE(rewritten.find("<p "), std::string::npos) << rewritten;
	EXPECT_NE(rewritten.find("A wall facing west &amp; the sea"), std::string::npos) << rewritten;
	EXPECT_NE(rewritten.front(), '\n');

	// the stored text is the editor's HTML now: leaving again, also after a reload, records nothing
	loseFocus(textEdit());
	loadComment(rewritten);
	loseFocus(textEdit());
	EXPECT_EQ(stack().count(), 1);

	// undo brings back the plain text, into the project and the editor
	stack().undo();
	EXPECT_EQ(project().m_comment, "A wall facing west & the sea");
	EXPECT_EQ(textEdit()->toPlainText(), "A wall facing west & the sea");
}


// White space that the command trims still differs from the editor's text: one command, and
// the project holds the editor's text trimmed (white space behind the last paragraph may end up
// inside it). Leaving the editor once more records nothing.
TEST_F(ProjectDescriptionTest, WhiteSpaceAroundTheCommentRecordsACommand) {
	loadComment("x");
	loseFocus(textEdit());
	const std::string html = project().m_comment;
	for (const std::string & stored : { html + "\n", " " + html, "\t" + html + "  ", "\n\n" + html }) {
		SCOPED_TRACE(stored);
		loadComment(stored);
		const int before = stack().count();
		loseFocus(textEdit());
		EXPECT_EQ(stack().count(), before + 1);
		EXPECT_EQ(project().m_comment, QString::fromStdString(editorHtml()).trimmed().toStdString());
		EXPECT_EQ(textEdit()->toPlainText().trimmed(), "x");
		loseFocus(textEdit());
		EXPECT_EQ(stack().count(), before + 1);
	}
}


// Undo and redo show the project's comment, also over text the user has not committed yet;
// the editor's own push leaves the document (cursor, undo history) as the user left it.
TEST_F(ProjectDescriptionTest, UndoRedoRefreshTheEditorButItsOwnPushDoesNot) {
	loadComment("");
	textEdit()->setFocus();
	QTest::keyClicks(textEdit(), "Brick wall");
	const int cursor = textEdit()->textCursor().position();
	ASSERT_EQ(cursor, 10);
	loseFocus(textEdit());
	ASSERT_EQ(stack().count(), 1);
	EXPECT_NE(project().m_comment.find("Brick wall"), std::string::npos);
	// a refresh would have set the HTML again: no undo history, cursor at the start
	EXPECT_TRUE(textEdit()->document()->isUndoAvailable());
	EXPECT_EQ(textEdit()->textCursor().position(), cursor);

	QTest::keyClicks(textEdit(), " not committed");
	stack().undo();
	EXPECT_EQ(project().m_comment, "");
	EXPECT_EQ(textEdit()->toPlainText(), "");
	stack().redo();
	EXPECT_EQ(textEdit()->toPlainText(), "Brick wall");
}
