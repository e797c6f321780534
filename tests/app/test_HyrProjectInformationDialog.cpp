#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>

#include "ProjectInfoFixture.h"

#include "HyrProjectInformationDialog.h"
#include "HyrProjectInformationEditWidget.h"

namespace {

class ProjectInformationTest : public test::ProjectInfoTest {
protected:
	void SetUp() override {
		test::ProjectInfoTest::SetUp();
		HYGRION::Project & p = project();
		p.m_projectName = "Villa K\xc3\xbchn";
		p.m_location = "Dresden";
		p.m_constructionID = "AW-01";
		p.m_userName = "A. Meier";
		p.m_company = "Meier & Partner";
		p.m_description = "<p>External wall, <b>north</b></p>";
		p.m_comment = "Comment stays";
	}

	template <typename T>
	static T * child(QWidget & w, const char * name) {
		T * c = w.findChild<T *>(name);
		EXPECT_NE(c, nullptr) << name;
		return c;
	}
	static QLineEdit * edit(QWidget & w, const char * name) { return child<QLineEdit>(w, name); }
	static QtVela::RichTextEditWidget * description(QWidget & w) {
		return child<QtVela::RichTextEditWidget>(w, "textEditDescription");
	}

	/*! The six texts of the project: name, location, construction ID, user, company, description. */
	std::vector<std::string> texts() {
		const HYGRION::Project & p = project();
		return { p.m_projectName, p.m_location, p.m_constructionID, p.m_userName, p.m_company, p.m_description };
	}
};

} // namespace


TEST_F(ProjectInformationTest, FormAsDesigned) {
	HyrProjectInformationDialog dialog(m_window.get());
	EXPECT_EQ(dialog.windowTitle(), "Project information");
	EXPECT_EQ(dialog.size(), QSize(787, 570));
	QDialogButtonBox * buttons = child<QDialogButtonBox>(dialog, "buttonBox");
	EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
	HyrProjectInformationEditWidget * w = dialog.editWidget();
	ASSERT_EQ(w, child<HyrProjectInformationEditWidget>(dialog, "widget"));
	EXPECT_EQ(w->windowTitle(), "Form");

	const struct {
		const char *	m_label;
		const char *	m_text;
		int				m_row;
		bool			m_bold;
	} labels[] = {
		{ "label_6", "Project Information", -1, true }, { "label", "Project name:", 0, false },
		{ "label_7", "Location:", 2, false }, { "label_2", "Construction ID:", 3, false },
		{ "label_4", "Editor/User:", 4, false }, { "label_5", "Company:", 5, false },
		{ "label_3", "Description", -1, true },
	};
	QGridLayout * grid = w->findChild<QGridLayout *>("layout_2");
	ASSERT_NE(grid, nullptr);
	for (const auto & l : labels) {
		SCOPED_TRACE(l.m_label);
		QLabel * label = child<QLabel>(*w, l.m_label);
		EXPECT_EQ(label->text(), l.m_text);
		EXPECT_EQ(label->font().bold(), l.m_bold);
		if (l.m_row < 0)
			continue;
		int row, column, rowSpan, columnSpan;
		grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
		EXPECT_EQ(row, l.m_row);
		EXPECT_EQ(column, 1);
	}
	// the fields beside their labels, in the order of the grid
	const char * const fields[] = { "lineEditProjectName", "lineEditLocation", "lineEditConstructionID", "lineEditUser",
									"lineEditCompany" };
	const int rows[] = { 0, 2, 3, 4, 5 };
	for (int i = 0; i < 5; ++i) {
		int row, column, rowSpan, columnSpan;
		grid->getItemPosition(grid->indexOf(edit(*w, fields[i])), &row, &column, &rowSpan, &columnSpan);
		EXPECT_EQ(row, rows[i]) << fields[i];
		EXPECT_EQ(column, 2) << fields[i];
	}
}


// Opening shows the six texts and records nothing; Tab leads through the fields in the order
// of the form.
TEST_F(ProjectInformationTest, OpeningShowsTheTextsInTabOrder) {
	HyrProjectInformationDialog dialog(m_window.get());
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(edit(dialog, "lineEditProjectName")->text(), "Villa K\u00fchn");
	EXPECT_EQ(edit(dialog, "lineEditLocation")->text(), "Dresden");
	EXPECT_EQ(edit(dialog, "lineEditConstructionID")->text(), "AW-01");
	EXPECT_EQ(edit(dialog, "lineEditUser")->text(), "A. Meier");
	EXPECT_EQ(edit(dialog, "lineEditCompany")->text(), "Meier & Partner");
	EXPECT_EQ(description(dialog)->m_textEdit->toPlainText(), "External wall, north");

	dialog.show();
	dialog.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
	edit(dialog, "lineEditProjectName")->setFocus();
	std::vector<std::string> order;
	for (int i = 0; i < 5; ++i) {
		QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
		QWidget * f = QApplication::focusWidget();
		order.push_back(f == description(dialog)->m_textEdit ? "description" : f->objectName().toStdString());
	}
	EXPECT_EQ(order, (std::vector<std::string>{ "lineEditLocation", "lineEditConstructionID", "lineEditUser",
												"lineEditCompany", "description" }));
	// each Tab finished the edit of the field it left: five commands with the unchanged texts
	EXPECT_EQ(stack().count(), 5);
	EXPECT_EQ(texts()[0], "Villa K\xc3\xbchn");
	dialog.hide();
}


// Every finished edit of a line edit records one command, also without change; blanks around
// the text are not stored, the field keeps them; the description goes in as the editor's body
// HTML; the comment is never touched.
TEST_F(ProjectInformationTest, EachFinishedEditRecordsOneCommand) {
	HyrProjectInformationDialog dialog(m_window.get());
	const std::string descriptionHtml = description(dialog)->htmlText().toStdString();
	ASSERT_NE(descriptionHtml.find(">north</span>"), std::string::npos) << descriptionHtml;
	const struct {
		const char *	m_field;
		int				m_index;
		const char *	m_typed;
		const char *	m_stored;
	} cases[] = {
		{ "lineEditProjectName", 0, "  Villa Nord \t", "Villa Nord" },
		{ "lineEditLocation", 1, "\tLeipzig ", "Leipzig" },
		{ "lineEditConstructionID", 2, "AW-02", "AW-02" },
		{ "lineEditUser", 3, " B. Schulz", "B. Schulz" },
		{ "lineEditCompany", 4, "Schulz GmbH  ", "Schulz GmbH" },
		// unchanged text: a command all the same
		{ "lineEditCompany", 4, "Schulz GmbH  ", "Schulz GmbH" },
		{ "lineEditProjectName", 0, "", "" },
	};
	int count = 0;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_field);
		std::vector<std::string> expected = texts();
		expected[c.m_index] = c.m_stored;
		expected[5] = descriptionHtml;
		QLineEdit * e = edit(dialog, c.m_field);
		e->setText(c.m_typed);
		emit e->editingFinished();
		EXPECT_EQ(stack().count(), ++count);
		EXPECT_EQ(stack().text(count - 1), "Project information modified");
		EXPECT_EQ(texts(), expected);
		EXPECT_EQ(e->text(), c.m_typed);
	}
	EXPECT_EQ(project().m_comment, "Comment stays");

	// undo goes back step by step
	stack().undo();
	EXPECT_EQ(project().m_projectName, "Villa Nord");
	while (stack().canUndo())
		stack().undo();
	EXPECT_EQ(texts(), (std::vector<std::string>{ "Villa K\xc3\xbchn", "Dresden", "AW-01", "A. Meier", "Meier & Partner",
												  "<p>External wall, <b>north</b></p>" }));
}


// Every change of the description text is a command of its own: one per keystroke.
TEST_F(ProjectInformationTest, EachDescriptionKeystrokeRecordsOneCommand) {
	HyrProjectInformationDialog dialog(m_window.get());
	QtVela::RichTextEditWidget * editor = description(dialog);
	editor->m_textEdit->moveCursor(QTextCursor::End);
	QTest::keyClicks(editor->m_textEdit, "ern");
	EXPECT_EQ(stack().count(), 3);
	EXPECT_EQ(editor->m_textEdit->toPlainText(), "External wall, northern");
	// the body HTML as the editor gives it, its leading line feed included
	EXPECT_EQ(project().m_description, editor->htmlText().toStdString());
	EXPECT_EQ(project().m_description.front(), '\n');
	EXPECT_NE(project().m_description.find("northern"), std::string::npos);
	EXPECT_EQ(project().m_projectName, "Villa K\xc3\xbchn");
	EXPECT_EQ(project().m_comment, "Comment stays");
	stack().undo();
	EXPECT_NE(project().m_description.find("norther<"), std::string::npos) << project().m_description;
}


// Cancel closes the dialog and keeps what was recorded; it is undone through the main window.
TEST_F(ProjectInformationTest, CancelKeepsTheEdits) {
	for (QDialogButtonBox::StandardButton button : { QDialogButtonBox::Cancel, QDialogButtonBox::Ok }) {
		SCOPED_TRACE(button == QDialogButtonBox::Cancel ? "Cancel" : "Ok");
		HyrProjectInformationDialog dialog(m_window.get());
		test::ModalScript script({ [button](QWidget * w) {
			QLineEdit * e = w->findChild<QLineEdit *>("lineEditLocation");
			e->setText("Chemnitz");
			emit e->editingFinished();
			w->findChild<QDialogButtonBox *>("buttonBox")->button(button)->click();
		} });
		dialog.exec();
		EXPECT_EQ(script.count(), 1);
		EXPECT_EQ(project().m_location, "Chemnitz");
		EXPECT_EQ(stack().count(), 1);
		stack().undo();
		EXPECT_EQ(project().m_location, "Dresden");
		stack().clear();
	}
}


// The main window's menu entry opens the dialog on the current project.
TEST_F(ProjectInformationTest, OpenedFromTheMainWindow) {
	QAction * a = m_window->findChild<QAction *>("actionReportsProjectInformation");
	ASSERT_NE(a, nullptr);
	std::string shown;
	test::ModalScript script({ [&shown](QWidget * w) {
		if (QLineEdit * e = w->findChild<QLineEdit *>("lineEditConstructionID"))
			shown = e->text().toStdString();
		static_cast<QDialog *>(w)->reject();
	} });
	a->setEnabled(true);
	a->trigger();
	EXPECT_EQ(script.classes(), "HyrProjectInformationDialog");
	EXPECT_EQ(shown, "AW-01");
	EXPECT_EQ(stack().count(), 0);
}
