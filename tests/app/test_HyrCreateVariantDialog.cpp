#include <functional>
#include <memory>
#include <string>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrCreateVariantDialog.h"

namespace {

QLineEdit * lineEdit(QWidget * dialog, const char * name) {
	QLineEdit * edit = dialog->findChild<QLineEdit *>(name);
	EXPECT_NE(edit, nullptr) << name;
	return edit;
}

/*! Presses OK; a refusal box opens inside and is answered by the script's next step. */
void pressOk(QWidget * dialog) {
	dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

/*! What the dialog showed and what createVariant() returned. */
struct VariantRun {
	QString		m_title;
	QString		m_proposal;
	QString		m_description;
	bool		m_result = false;
	QString		m_file = "unchanged";
	std::string	m_text = "unchanged";
	/*! The dialog was still open after the first OK. */
	bool		m_stayedOpen = false;
};

class HyrCreateVariantDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_project = m_dir + "/wall.h6p";
		ASSERT_TRUE(test::writeText(m_project, "project"));
	}

	void touch(const QString & name) { ASSERT_TRUE(test::writeText(m_dir + "/" + name, "")); }

	/*! Runs the dialog for the project: 'answer' gets the dialog after its proposal was read;
		further steps answer the boxes that the dialog opens.
	*/
	VariantRun run(const QString & projectFile, const std::function<void(QDialog *, VariantRun &)> & answer,
				   std::vector<test::ModalScript::Step> boxes = {})
	{
		VariantRun r;
		std::vector<test::ModalScript::Step> steps;
		steps.push_back([&r, answer](QWidget * w) {
			QDialog * d = qobject_cast<QDialog *>(w);
			r.m_title = w->windowTitle();
			r.m_proposal = lineEdit(w, "lineEditFilename")->text();
			r.m_description = lineEdit(w, "lineEditDescription")->text();
			answer(d, r);
		});
		steps.insert(steps.end(), boxes.begin(), boxes.end());
		m_script.reset(new test::ModalScript(steps));
		HyrCreateVariantDialog dialog(nullptr);
		r.m_result = dialog.createVariant(projectFile, r.m_file, r.m_text);
		return r;
	}

	test::TempDir						m_tmp;
	QString								m_dir;
	QString								m_project;
	std::unique_ptr<test::ModalScript>	m_script;
};

/*! OK, without changing anything. */
void acceptAsProposed(QDialog * d, VariantRun &) {
	pressOk(d);
}

} // namespace


TEST_F(HyrCreateVariantDialogTest, ProposesTheFirstFreeName) {
	struct Case {
		const char *	m_existing;
		const char *	m_proposal;
	};
	const Case CASES[] = {
		{ "", "wall-1" },
		{ "wall-1 wall-2", "wall-3" },
		// the first gap is taken
		{ "wall-2", "wall-1" },
		// only project files count
		{ "wall-1.txt wall-1", "wall-2" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_existing);
		test::TempDir dir;
		const QString base = QString::fromStdString(dir.path());
		for (const QString & name : QString(c.m_existing).split(' ', Qt::SkipEmptyParts))
			ASSERT_TRUE(test::writeText(base + "/" + (name.contains('.') ? name : name + ".h6p"), ""));
		const VariantRun r = run(base + "/wall.h6p", acceptAsProposed);
		EXPECT_EQ(r.m_title, "Create new project variant");
		EXPECT_EQ(r.m_proposal, c.m_proposal);
		EXPECT_EQ(r.m_description, "A new variant based on project file 'wall'.");
		EXPECT_TRUE(r.m_result);
		EXPECT_EQ(r.m_file, base + "/" + c.m_proposal + ".h6p");
		EXPECT_EQ(r.m_text, "A new variant based on project file 'wall'.");
	}
	// the base name is all but the last extension
	const VariantRun dotted = run(m_dir + "/wall.b.h6p", acceptAsProposed);
	EXPECT_EQ(dotted.m_proposal, "wall.b-1");
	EXPECT_EQ(dotted.m_description, "A new variant based on project file 'wall.b'.");
}


TEST_F(HyrCreateVariantDialogTest, UnusableNamesAreRefusedAndTheDialogStaysOpen) {
	// every proposal taken: wall-99 stays proposed, and OK names the reason
	for (int n = 1; n <= 99; ++n)
		touch(QString("wall-%1.h6p").arg(n));
	const auto okTwiceThenCancel = [](QDialog * d, VariantRun & r) {
		pressOk(d);
		r.m_stayedOpen = d->isVisible();
		d->reject();
	};
	VariantRun r = run(m_project, okTwiceThenCancel, { test::click(QMessageBox::Ok) });
	EXPECT_EQ(r.m_proposal, "wall-99");
	EXPECT_TRUE(r.m_stayedOpen);
	EXPECT_FALSE(r.m_result);
	ASSERT_EQ(m_script->count(), 2);
	EXPECT_EQ(m_script->m_seen[1].m_title, "Valid filename required");
	EXPECT_EQ(m_script->m_seen[1].m_text, "A file with this variant name exists already, please select another one!");

	// blanks only; a corrected name is then taken
	r = run(m_project, [](QDialog * d, VariantRun & run) {
		lineEdit(d, "lineEditFilename")->setText("   ");
		pressOk(d);
		run.m_stayedOpen = d->isVisible();
		lineEdit(d, "lineEditFilename")->setText("corrected");
		pressOk(d);
	}, { test::click(QMessageBox::Ok) });
	EXPECT_TRUE(r.m_stayedOpen);
	ASSERT_EQ(m_script->count(), 2);
	EXPECT_EQ(m_script->m_seen[1].m_title, "Valid filename required");
	EXPECT_EQ(m_script->m_seen[1].m_text, "The new variant needs a unique file name.");
	EXPECT_TRUE(r.m_result);
	EXPECT_EQ(r.m_file, m_dir + "/corrected.h6p");
}


TEST_F(HyrCreateVariantDialogTest, TypedNameAndDescription) {
	struct Case {
		const char *	m_name;
		const char *	m_description;
		const char *	m_file;
	};
	const Case CASES[] = {
		// the name is trimmed, the description is not
		{ " x ", "  my variant, \xc3\xa4u\xc3\x9f" "eres Mauerwerk ", "x.h6p" },
		// a typed extension stays part of the name
		{ "wall-new.h6p", "", "wall-new.h6p.h6p" },
		// a folder in the name is resolved beside the project
		{ "sub/q", "d", "sub/q.h6p" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_name);
		const VariantRun r = run(m_project, [&c](QDialog * d, VariantRun &) {
			lineEdit(d, "lineEditFilename")->setText(c.m_name);
			lineEdit(d, "lineEditDescription")->setText(QString::fromUtf8(c.m_description));
			pressOk(d);
		});
		EXPECT_TRUE(r.m_result);
		EXPECT_EQ(r.m_file, m_dir + "/" + c.m_file);
		EXPECT_EQ(r.m_text, c.m_description);
		EXPECT_EQ(m_script->count(), 1);
	}
}


TEST_F(HyrCreateVariantDialogTest, CancelLeavesTheOutputs) {
	const std::function<void(QDialog *, VariantRun &)> ANSWERS[] = {
		[](QDialog * d, VariantRun &) { d->reject(); },
		[](QDialog * d, VariantRun &) {
			lineEdit(d, "lineEditFilename")->setText("typed");
			d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
		},
		[](QDialog * d, VariantRun &) { d->close(); },
	};
	for (const auto & answer : ANSWERS) {
		const VariantRun r = run(m_project, answer);
		EXPECT_FALSE(r.m_result);
		EXPECT_EQ(r.m_file, "unchanged");
		EXPECT_EQ(r.m_text, "unchanged");
	}
}
