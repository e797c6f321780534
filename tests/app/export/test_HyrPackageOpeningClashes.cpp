// Opening a package or template into a folder that holds files of the same names, through the
// main window's open action and template slot: the user's files stay unless the user answers Yes,
// and then exactly the listed ones are replaced.

#include <memory>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "HyrMainWindow.h"
#include "HyrProjectPackageOpener.h"
#include "HyrZipArchive.h"
#include "MainWindowTestSupport.h"

namespace {

const char * const QUESTION_TITLE = "Replace existing files?";

/*! Clicks a button of the question after recording whether No is its default and escape button. */
test::ModalScript::Step answer(QMessageBox::StandardButton button, bool & noIsDefault) {
	return [button, &noIsDefault](QWidget * w) {
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
			noIsDefault = box->defaultButton() == static_cast<QAbstractButton *>(box->button(QMessageBox::No))
						  && box->escapeButton() == box->button(QMessageBox::No);
		test::click(button)(w);
	};
}

/*! The example wall saved as A/wall.h6p and exported through the export action as A/wall.h6pp;
	the folder B holds the user's own wall.h6p, a material of the name the package uses and a
	file of the user's that the package does not have.
*/
class HyrPackageOpeningClashesTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_a = m_dir + "/A";
		m_b = m_dir + "/B";
		m_package = m_a + "/wall.h6pp";
		test::copyExampleWall(m_a);
		m_window.reset(new HyrMainWindow);
		m_window->show();
		handler().loadProject(m_window.get(), m_a + "/two_layer_wall.h6p");
		ASSERT_TRUE(handler().isValid());
		ASSERT_EQ(handler().saveProject(m_window.get(), m_a + "/wall.h6p"), 0);
		{
			test::ModalScript dialogs({ test::chooseFile(m_package), test::click(QMessageBox::Ok) });
			test::action(*m_window, "actionFileExport")->trigger();
			ASSERT_EQ(dialogs.count(), 2);
		}
		ASSERT_TRUE(QFileInfo(m_package).isFile());
		// what the package holds, to compare with
		QStringList files;
		QString error;
		ASSERT_TRUE(HyrZipArchive::extract(m_package, m_dir + "/packaged", QString(), files, error)) << error.toStdString();
		ASSERT_TRUE(test::writeFileWithFolders(m_b + "/wall.h6p", "my own project"));
		ASSERT_TRUE(test::writeFileWithFolders(m_b + "/materials/Masonry_101.m6", "my own material"));
		ASSERT_TRUE(test::writeFileWithFolders(m_b + "/notes.txt", "my notes"));
		// the times tell a rewrite with the same bytes too
		m_before = test::snapshotWithTimes(m_b);
	}
	void TearDown() override { test::closeWindowDiscarding(m_window); }

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	/*! The question's text for the names. */
	QString question(const QString & names) const {
		return "The project package '" + m_package + "' holds files that exist in '" + m_b + "' already:\n\n" + names
			   + "\n\nReplace these files with those of the package?";
	}
	/*! B now: the files named are the package's copies (its wall.h6p under the name
		'projectFile'), everything else of B as before, and the package's other files added.
	*/
	void expectReplaced(const QStringList & replaced, const QString & projectFile) {
		const auto after = test::snapshotWithTimes(m_b);
		for (const auto & e : m_before) {
			SCOPED_TRACE(e.first.toStdString());
			ASSERT_EQ(after.count(e.first), 1u);
			if (replaced.contains(e.first)) {
				const QString packaged = e.first == projectFile ? QString("wall.h6p") : e.first;
				EXPECT_EQ(test::fileBytes(m_b + "/" + e.first), test::fileBytes(m_dir + "/packaged/" + packaged));
			}
			else if (e.second.startsWith("<dir>")) {
				// a folder that gets new files has a new time
				EXPECT_TRUE(after.at(e.first).startsWith("<dir>"));
			}
			else {
				EXPECT_EQ(after.at(e.first), e.second);
			}
		}
		QStringList expected = test::names(m_before);
		for (QString name : test::names(test::snapshot(m_dir + "/packaged"))) {
			if (name == "wall.h6p")
				name = projectFile;
			if (!expected.contains(name))
				expected << name;
		}
		expected.sort();
		EXPECT_EQ(test::names(after), expected);
	}

	test::TempDir					m_tmp;
	QString							m_dir;
	QString							m_a;
	QString							m_b;
	QString							m_package;
	std::map<QString, QString>		m_before;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


// Without a window to ask in, neither the open path nor the template path replaces anything.
TEST_F(HyrPackageOpeningClashesTest, RefusedWithoutAWindow) {
	for (bool asTemplate : { false, true }) {
		SCOPED_TRACE(asTemplate ? "template" : "package");
		QString file = m_package;
		test::ModalScript dialogs({ test::chooseFile(asTemplate ? m_b + "/wall.h6p" : m_b) });
		EXPECT_FALSE(HyrMainWindow::openProjectPackage(nullptr, file, asTemplate));
		EXPECT_EQ(dialogs.count(), 1);
		EXPECT_EQ(file, m_package);
		EXPECT_EQ(test::snapshotWithTimes(m_b), m_before);
	}
	EXPECT_NE(m_log.text().find("Project package '" + m_package.toStdString() + "' is not opened: it would replace "
								"files in '" + m_b.toStdString() + "' and there is no window to ask in: "
								"materials/Masonry_101.m6, wall.h6p"), std::string::npos) << m_log.text();
}


// The open action: the question lists both files and keeps them by default; No changes nothing.
TEST_F(HyrPackageOpeningClashesTest, OpenActionKeepsTheFilesAfterNo) {
	bool noIsDefault = false;
	test::ModalScript dialogs({ test::chooseFile(m_package), test::chooseFile(m_b), answer(QMessageBox::No, noIsDefault) });
	test::action(*m_window, "actionFileOpen")->trigger();
	ASSERT_EQ(dialogs.count(), 3) << dialogs.classes();
	EXPECT_EQ(dialogs.m_seen[1].m_title, "Select target directory to extract project package into");
	EXPECT_EQ(dialogs.m_seen[2].m_title, QUESTION_TITLE);
	EXPECT_EQ(dialogs.m_seen[2].m_text, question("materials/Masonry_101.m6\nwall.h6p"));
	EXPECT_TRUE(noIsDefault);
	EXPECT_EQ(test::snapshotWithTimes(m_b), m_before);
	EXPECT_FALSE(handler().isValid());
}


// Yes: exactly the two listed files are replaced, the user's other file stays, the project opens.
TEST_F(HyrPackageOpeningClashesTest, OpenActionReplacesTheListedFilesAfterYes) {
	bool noIsDefault = false;
	test::ModalScript dialogs({ test::chooseFile(m_package), test::chooseFile(m_b), answer(QMessageBox::Yes, noIsDefault) });
	test::action(*m_window, "actionFileOpen")->trigger();
	ASSERT_EQ(dialogs.count(), 3) << dialogs.classes();
	expectReplaced({ "materials/Masonry_101.m6", "wall.h6p" }, "wall.h6p");
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), m_b + "/wall.h6p");
}


// The template path: a new project name leaves the user's wall.h6p alone in every case (the
// project file is written under the new name, never renamed away); an existing file of the new
// name is listed like the others.
TEST_F(HyrPackageOpeningClashesTest, TemplatePath) {
	handler().closeProject(m_window.get());
	struct Case {
		const char *				m_label;
		QString						m_chosen;
		std::function<void()>		m_prepare;
		QMessageBox::StandardButton	m_answer;
		QStringList					m_listed;
	};
	const std::vector<Case> cases{
		{ "the package's name, No", m_b + "/wall.h6p", nullptr, QMessageBox::No, { "materials/Masonry_101.m6", "wall.h6p" } },
		{ "a new name, No", m_b + "/house.h6p", nullptr, QMessageBox::No, { "materials/Masonry_101.m6" } },
		{ "a new name that exists, No", m_b + "/house.h6p", [this]() { test::writeText(m_b + "/house.h6p", "my house"); },
		  QMessageBox::No, { "house.h6p", "materials/Masonry_101.m6" } },
		{ "a new name that exists, Yes", m_b + "/house", nullptr, QMessageBox::Yes,
		  { "house.h6p", "materials/Masonry_101.m6" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		if (c.m_prepare) {
			c.m_prepare();
			m_before = test::snapshotWithTimes(m_b);
		}
		bool noIsDefault = false;
		test::ModalScript dialogs({ test::chooseFile(c.m_chosen), answer(c.m_answer, noIsDefault) });
		m_window->onOpenTemplateByFilename(m_package);
		ASSERT_EQ(dialogs.count(), 2) << dialogs.classes();
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Specify HYGRION project file");
		EXPECT_EQ(dialogs.m_seen[1].m_title, QUESTION_TITLE);
		EXPECT_EQ(dialogs.m_seen[1].m_text, question(c.m_listed.join('\n')));
		EXPECT_TRUE(noIsDefault);
		if (c.m_answer == QMessageBox::No) {
			EXPECT_EQ(test::snapshotWithTimes(m_b), m_before);
			EXPECT_FALSE(handler().isValid());
		}
	}
	// after the last Yes: the project is house.h6p, the user's house.h6p and material replaced,
	// wall.h6p and the notes as they were
	expectReplaced({ "house.h6p", "materials/Masonry_101.m6" }, "house.h6p");
	EXPECT_EQ(test::fileBytes(m_b + "/wall.h6p"), "my own project");
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), m_b + "/house.h6p");
}


// The ceiling of the settings is the open path's: a package over it is refused before anything
// is written.
TEST_F(HyrPackageOpeningClashesTest, SizeCeilingOfTheSettings) {
	m_settings.m_settings.m_unpackSizeLimit = 1000;
	const QString empty = m_dir + "/C";
	ASSERT_TRUE(QDir().mkpath(empty));
	QString file = m_package;
	test::ModalScript dialogs({ test::chooseFile(empty), test::click(QMessageBox::Ok) });
	EXPECT_FALSE(HyrMainWindow::openProjectPackage(m_window.get(), file, false));
	ASSERT_EQ(dialogs.count(), 2);
	EXPECT_EQ(dialogs.m_seen[1].m_title, "Import error");
	EXPECT_TRUE(dialogs.m_seen[1].m_text.startsWith("Cannot extract project package '" + m_package + "'.\nThe archive unpacks to "))
		<< dialogs.m_seen[1].m_text.toStdString();
	EXPECT_TRUE(dialogs.m_seen[1].m_text.endsWith(", more than the limit of 1000 bytes (0.0 MiB) for unpacking (preferences, "
												  "External tools)."));
	EXPECT_TRUE(QDir(empty).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}
