/*
 * Checks how the add-file widget turns a chosen file, a name and up to four categories into a
 * target path in the user database, and which input gives no target. The fixture creates the
 * database on disk before setupUI(), and its helpers set the fields and then call the widget's
 * update methods themselves. A separate test covers the two path functions for plain names and for
 * containment in a folder.
 */
#include <filesystem>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_FileTreeSelector.h>

#include "MTEOGUI_AddClimateFileWidget.h"
#include "MTEOGUI_UserDatabasePath.h"
#include "QtVelaTestSupport.h"
#include "TestHelpers.h"

#include "MteoguiTestUtils.h"

namespace {

/*! An add-file widget on a user database with one station (Europe/Old/Berlin.c6b) and a
	readable climate file outside it.
*/
class AddClimateFileWidgetTest : public ::testing::Test {
protected:
	void SetUp() override {
		std::filesystem::create_directories(m_tmp.file("user/Europe/Old"));
		test::writeClimateFile(m_tmp.file("user/Europe/Old/Berlin.c6b"), test::potsdamRecord());
		m_source = test::writeClimateFile(m_tmp.file("Potsdam.c6b"), test::potsdamRecord());
		m_settings.m_userClimateDBDir = test::qs(m_tmp.file("user"));
		m_settings.m_dontUseNativeDialogs = true;
		// Comes last because the category suggestions are taken from the database folders created
		// above.
		m_widget.setupUI(m_settings);
	}
	template <class T> T * child(const char * name) {
		T * w = m_widget.findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	/*! Chooses the file as if typed into the path field. */
	void choose(const std::string & file) {
		child<QtVela::BrowseFilenameWidget>("editClimatePath")->setFilename(test::qs(file));
		m_widget.climateFileChanged();
	}
	void setNameAndCategories(const QString & name, const QStringList & categories) {
		child<QLineEdit>("lineEditFileName")->setText(name);
		const char * boxes[] = {"comboBoxCategory1", "comboBoxCategory2", "comboBoxCategory3", "comboBoxCategory4"};
		// value(i) gives an empty text beyond the end of the list, so a short list clears the
		// remaining boxes and nothing is left over from the previous case.
		for (int i = 0; i < 4; ++i)
			child<QComboBox>(boxes[i])->setEditText(categories.value(i));
		m_widget.updateUI();
	}
	// The selector lists existing files too; only the entry for the file about to be added carries
	// m_toAdd.
	QList<QtVela::FileWrapper> pending() {
		QList<QtVela::FileWrapper> list;
		for (const QtVela::FileWrapper & f : child<QtVela::FileTreeSelector>("widgetFileSelector")->files())
			if (f.m_toAdd)
				list << f;
		return list;
	}

	test::TempDir					m_tmp{"add_climate_file"};
	std::string						m_source;
	MTEOGUI::Settings				m_settings;
	MTEOGUI::AddClimateFileWidget	m_widget;
};

} // namespace


TEST_F(AddClimateFileWidgetTest, TargetPathFromNameAndCategories) {
	EXPECT_FALSE(child<QGroupBox>("groupBoxNameCategory")->isEnabled());
	// suggestions from the user database's folders, no current text
	QComboBox * first = child<QComboBox>("comboBoxCategory1");
	EXPECT_EQ(first->findText("Europe"), 0);
	// The folders are offered as suggestions only. A preselected text would put files into a
	// folder nobody chose.
	EXPECT_EQ(first->currentText(), "");
	EXPECT_EQ(child<QComboBox>("comboBoxCategory2")->findText("Old"), 0);

	QSignalSpy selected(&m_widget, &MTEOGUI::AddClimateFileWidget::fileSelected);
	choose(m_source);
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected[0][0].toString(), "Potsdam.c6b");
	EXPECT_TRUE(child<QGroupBox>("groupBoxNameCategory")->isEnabled());
	EXPECT_EQ(child<QLineEdit>("lineEditFileName")->text(), "Potsdam.c6b");
	EXPECT_FALSE(child<QLineEdit>("lineEditCity")->text().isEmpty());

	const std::string user = m_tmp.file("user");
	struct Case { QString name; QStringList categories; std::string expected; };
	// Empty categories are skipped, so "Europe", "", "Germany", "" gives Europe/Germany. The
	// ending .c6b is appended unless the name already has it in lower case: "x.c6b" stays, "x.C6B"
	// becomes "x.C6B.c6b".
	const Case cases[] = {
		{"Potsdam.epw", {"Europe", "", "Germany", ""}, user + "/Europe/Germany/Potsdam.epw.c6b"},
		{"x.c6b", {}, user + "/x.c6b"},
		{"x.C6B", {"", "", "", "Last"}, user + "/Last/x.C6B.c6b"},
		// not one plain folder or file name: no target at all
		{"", {"Europe"}, ""},
		{"x", {".."}, ""},
		{"x", {"a/b"}, ""},
		{"x", {"a\\b"}, ""},
		{"..", {}, ""},
		{"bad\x01name", {}, ""},
		{"x", {QString(256, 'a')}, ""},
	};
	for (const Case & c : cases) {
		setNameAndCategories(c.name, c.categories);
		EXPECT_EQ(m_widget.userClimateFile().str(), c.expected) << c.name.toStdString();
		EXPECT_EQ(m_widget.hasValidStation(), !c.expected.empty()) << c.name.toStdString();
	}

	setNameAndCategories("Potsdam.epw", {"Europe", "", "Germany", ""});
	ASSERT_EQ(pending().size(), 1);
	// The gaps are closed in the category list as well, whereas a downloaded station keeps an
	// empty province.
	EXPECT_EQ(pending()[0].m_categories, (QStringList{"Europe", "Germany"}));
	const MTEOGUI::StationInformation station = m_widget.currentStation();
	EXPECT_TRUE(station.hasData());
	EXPECT_EQ(station.m_categories, (QStringList{"Europe", "Germany"}));
	EXPECT_EQ(station.m_city, child<QLineEdit>("lineEditCity")->text());

	// an empty name: no pending entry, an empty record
	setNameAndCategories("", {"Europe"});
	EXPECT_TRUE(pending().isEmpty());
	EXPECT_FALSE(m_widget.hasValidStation());
	const MTEOGUI::StationInformation empty = m_widget.currentStation();
	EXPECT_FALSE(empty.hasData());
	EXPECT_TRUE(empty.m_name.isEmpty());
	EXPECT_EQ(empty.m_climateSource, MTEOGUI::CS_None);
}


TEST_F(AddClimateFileWidgetTest, UnreadableOrEmptyFile) {
	const std::string broken = m_tmp.writeFile("broken.c6b", "no climate data");
	choose(m_source);
	// Created after the valid file was chosen, so it counts only the signals that follow. That
	// first choice also gives the failed load something to clear.
	QSignalSpy selected(&m_widget, &MTEOGUI::AddClimateFileWidget::fileSelected);
	{
		// Answers the modal error box, which would otherwise block choose(). It lives only for
		// this block.
		test::ModalBoxWatcher watcher;
		choose(broken);
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(watcher.m_title, "Error while loading climate file");
		EXPECT_EQ(watcher.m_icon, QMessageBox::Critical);
	}
	ASSERT_EQ(selected.size(), 1);
	// A failed load is announced with an empty name, which tells receivers that the former file no
	// longer counts.
	EXPECT_EQ(selected[0][0].toString(), "");
	EXPECT_EQ(child<QtVela::BrowseFilenameWidget>("editClimatePath")->filename(), "");
	EXPECT_EQ(child<QLineEdit>("lineEditFileName")->text(), "");
	EXPECT_FALSE(child<QGroupBox>("groupBoxNameCategory")->isEnabled());
	EXPECT_TRUE(pending().isEmpty());
	EXPECT_FALSE(m_widget.userClimateFile().isValid());

	// finishing an empty path field
	choose("");
	// An empty path is no error. No watcher is active here, so a modal box would stop the test.
	ASSERT_EQ(selected.size(), 2);
	EXPECT_EQ(selected[1][0].toString(), "");
}


TEST(UserDatabasePath, PlainComponentsAndContainment) {
	EXPECT_TRUE(MTEOGUI::isPlainPathComponent("Brandenburg"));
	// Two dots are refused only as the complete name; within a longer name they are ordinary
	// characters.
	EXPECT_TRUE(MTEOGUI::isPlainPathComponent(QString::fromUtf8("Zürich ..x")));
	EXPECT_TRUE(MTEOGUI::isPlainPathComponent(QString(255, 'a')));
	// The length limit counts UTF-8 bytes, not characters: 128 times U+00FC takes 2 * 128 = 256
	// bytes and fails, while 255 times "a" passes.
	for (const QString & bad : {QString(), QString("."), QString(".."), QString("a/b"), QString("a\\b"),
								QString("a\tb"), QString(QChar(0)), QString(256, 'a'),
								QString(128, QChar(0x00FC))})
		EXPECT_FALSE(MTEOGUI::isPlainPathComponent(bad)) << bad.toStdString();
	EXPECT_TRUE(MTEOGUI::liesBelow("/db", "/db/a/x.c6b"));
	EXPECT_TRUE(MTEOGUI::liesBelow("/db/", "/db/./a"));
	EXPECT_FALSE(MTEOGUI::liesBelow("/db", "/db"));
	// Dots are resolved before the comparison: this path becomes /x, outside /db.
	EXPECT_FALSE(MTEOGUI::liesBelow("/db", "/db/a/../../x"));
	// Whole components are compared; as plain text "/dbx/a" would begin with "/db".
	EXPECT_FALSE(MTEOGUI::liesBelow("/db", "/dbx/a"));
	EXPECT_FALSE(MTEOGUI::liesBelow("", "x"));
}
