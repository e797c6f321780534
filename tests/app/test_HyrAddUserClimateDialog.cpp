/*
 * Drives the dialog that adds a climate file to the user database through its widgets, then looks
 * at the messages and the files on disk. Choosing a file through Form makes the dialog read it and
 * fill in name, city, country and the preview tree; after that the name and up to four categories
 * can be edited. Ok either writes a c6b file and accepts, or shows a message box and leaves the
 * dialog open. A ModalScript has to exist before the action that opens a box, because its answers
 * are needed while that action is still running. The last test covers the tabbed
 * HyrUserClimateManager.
 */
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_FileTreeSelector.h>

#include "ClimateDatabaseFixture.h"
#include "HyrAddUserClimateDialog.h"
#include "HyrUserClimateManager.h"
#include "TestMessageCapture.h"

namespace {

using MTEO::ClimateDataLoader;

class AddUserClimateDialog : public test::ClimateDatabaseFixture {
protected:
	// The base class goes first because it provides m_dir. The source file lies outside
	// m_userDatabaseDir, so it does not turn up when the tests list the database.
	void SetUp() override {
		test::ClimateDatabaseFixture::SetUp();
		m_station = m_dir.path() + "/source/Station.epw";
		test::writeEpw(m_station, test::constantYear());
	}

	/*! The dialog's widgets. */
	struct Form {
		// The widgets are found by object name, so renaming one in the dialog breaks the lookup:
		// findChild then returns null. The button box is dereferenced right here, the others when
		// a test first uses them.
		explicit Form(HyrAddUserClimateDialog & d) :
			m_path(d.findChild<QtVela::BrowseFilenameWidget *>("editClimatePath")),
			m_tree(d.findChild<QtVela::FileTreeSelector *>("widgetFileSelector")),
			m_group(d.findChild<QGroupBox *>("groupBoxNameCategory")),
			m_name(d.findChild<QLineEdit *>("lineEditFileName")),
			m_city(d.findChild<QLineEdit *>("lineEditCity")),
			m_country(d.findChild<QLineEdit *>("lineEditCountry")),
			m_ok(d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok))
		{
			// Object names count from 1 and the vector from 0: m_categories[2] is
			// comboBoxCategory3.
			for (int i = 1; i <= 4; ++i)
				m_categories.push_back(d.findChild<QComboBox *>(QString("comboBoxCategory%1").arg(i)));
		}
		/*! Chooses the file as the browse button would. */
		void choose(const QString & path) {
			// setText does not emit editingFinished, so the signal is emitted by hand, after the
			// path is in place.
			m_path->m_lineEdit->setText(path);
			emit m_path->editingFinished();
		}
		// Borrowed pointers: the widgets belong to the dialog, so a Form must not be used after
		// its dialog is gone.
		QtVela::BrowseFilenameWidget *	m_path;
		QtVela::FileTreeSelector *		m_tree;
		QGroupBox *						m_group;
		QLineEdit *						m_name;
		QLineEdit *						m_city;
		QLineEdit *						m_country;
		QPushButton *					m_ok;
		std::vector<QComboBox *>		m_categories;
	};

	QString m_station;
};

/*! The files to add that the preview tree shows, as "<category>/.../<name>". */
QStringList filesToAdd(const QtVela::FileTreeSelector * tree) {
	// Without categories only the file name remains; with A and C the entry reads
	// "A/C/Station.epw". Entries that are not marked for adding are left out, so a test that wants
	// to rule them out must look at files() itself.
	QStringList shown;
	for (const QtVela::FileWrapper & f : tree->files())
		if (f.m_toAdd)
			shown << (f.m_categories + QStringList(f.m_fileName)).join('/');
	return shown;
}

} // namespace


TEST_F(AddUserClimateDialog, WritesTheFileBelowItsCategories) {
	ASSERT_TRUE(QDir().mkpath(m_userDatabaseDir));
	HyrAddUserClimateDialog dialog(nullptr);
	EXPECT_EQ(dialog.windowTitle(), "Add user climate");
	dialog.show();
	Form form(dialog);
	// Name and categories stay locked until a file has been read.
	EXPECT_FALSE(form.m_group->isEnabled());
	for (const QComboBox * combo : form.m_categories) {
		EXPECT_EQ(combo->count(), 0);
		EXPECT_TRUE(combo->currentText().isEmpty());
	}

	form.choose(m_station);
	EXPECT_TRUE(form.m_group->isEnabled());
	EXPECT_EQ(form.m_name->text(), "Station.epw");
	EXPECT_EQ(form.m_city->text(), "Berlin");
	EXPECT_EQ(form.m_country->text(), "Germany");
	// an empty database: the preview shows only the entry to add
	EXPECT_EQ(filesToAdd(form.m_tree), QStringList({ "Station.epw" }));
	EXPECT_EQ(form.m_tree->files().size(), 1);

	// The second level stays empty and the third has spaces around it: empty levels are skipped
	// and the rest trimmed, which gives A/C. One editingFinished from the third box is enough for
	// the preview to take up the first box as well.
	form.m_categories[0]->setEditText("A");
	form.m_categories[2]->setEditText(" C ");
	emit form.m_categories[2]->lineEdit()->editingFinished();
	EXPECT_EQ(filesToAdd(form.m_tree), QStringList({ "A/C/Station.epw" }));

	test::MessageCapture messages;
	form.m_ok->click();
	EXPECT_EQ(dialog.result(), QDialog::Accepted);
	EXPECT_FALSE(dialog.isVisible());
	const QString target = userFile("A/C/Station.epw.c6b");
	// The preview showed the name without the extension; .c6b is appended when the file is
	// written.
	EXPECT_EQ(test::filesBelow(m_userDatabaseDir), QStringList({ "A/C/Station.epw.c6b" }));
	ASSERT_FALSE(messages.m_entries.empty());
	EXPECT_EQ(messages.m_entries.back().text, "User climate data written '" + target.toStdString() + "'.\n");
	EXPECT_EQ(messages.m_entries.back().type, KOR::MSG_PROGRESS);

	// the written file holds the data of the chosen one
	ClimateDataLoader written;
	// Both files are read with the same second argument, so their texts are comparable. With true
	// the city comes back in all its languages, as the test for replacing a file shows.
	written.readClimateData(KOR::Path(target.toStdString()), false);
	ClimateDataLoader chosen;
	chosen.readClimateData(KOR::Path(m_station.toStdString()), false);
	for (unsigned int c = 0; c < ClimateDataLoader::NUM_ClimateQuantity; ++c)
		EXPECT_EQ(written.m_data[c], chosen.m_data[c]) << c;
	EXPECT_EQ(written.m_latitude, chosen.m_latitude);
	EXPECT_EQ(written.m_longitude, chosen.m_longitude);
	EXPECT_EQ(written.m_city, chosen.m_city);
	EXPECT_TRUE(written.m_timePoints.empty());
}


// A weather file as weather services write it, its names in ISO 8859-1 ("Zürich" with "ü" as one
// byte): the dialog shows them in UTF-8, says once that it took such text, and the user database
// gets them in UTF-8 with the values of the file.
TEST_F(AddUserClimateDialog, TakesAWeatherFileOfEightBitText) {
	ASSERT_TRUE(QDir().mkpath(m_userDatabaseDir));
	MTEO::ClimateDataLoader year = test::constantYear();
	// The bytes C3 BC are "ü" in UTF-8. The hex escape ends at the "r" because that is no hex
	// digit; a letter from a to f would be taken into it.
	year.m_city = "Z\xC3\xBCrich";
	year.m_country = "Schweiz";
	year.m_comment = "Messstation Z\xC3\xBCrich-Fluntern";
	const QString latin1 = m_dir.path() + "/source/Zuerich.epw";
	test::writeEpw(latin1, year);
	QFile file(latin1);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	QByteArray bytes = file.readAll();
	file.close();
	// City and comment each hold the name once. The count makes sure that the replacement below
	// really changes both places; otherwise the test would run on plain UTF-8.
	ASSERT_EQ(bytes.count("Z\xC3\xBCrich"), 2);
	bytes.replace("Z\xC3\xBCrich", "Z\xFCrich");
	// Each replacement turns two bytes into one, so the new content is two bytes shorter and the
	// old end must not remain.
	ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
	file.write(bytes);
	file.close();

	HyrAddUserClimateDialog dialog(nullptr);
	dialog.show();
	Form form(dialog);
	test::MessageCapture messages;
	form.choose(latin1);
	EXPECT_TRUE(form.m_group->isEnabled());
	EXPECT_EQ(form.m_city->text(), QString::fromUtf8("Z\xC3\xBCrich"));
	EXPECT_EQ(form.m_country->text(), "Schweiz");
	// Two places hold such bytes, yet one warning is expected, and it names the first line
	// concerned. The byte FC is "ü" in ISO 8859-1 and in Windows-1252 alike.
	ASSERT_EQ(messages.count(KOR::MSG_WARNING), 1u);
	for (const test::MessageCapture::Entry & e : messages.m_entries) {
		if (e.type == KOR::MSG_WARNING) {
			EXPECT_EQ(e.text, "Climate data file '" + latin1.toStdString() + "', line 1 is not UTF-8 text: such lines "
					  "are read as Windows-1252.");
		}
	}

	form.m_ok->click();
	EXPECT_EQ(dialog.result(), QDialog::Accepted);
	ClimateDataLoader written;
	written.readClimateData(KOR::Path(userFile("Zuerich.epw.c6b").toStdString()), false);
	EXPECT_EQ(written.m_city, "Z\xC3\xBCrich");
	EXPECT_EQ(written.m_comment, "Messstation Z\xC3\xBCrich-Fluntern");
	// Each quantity is constant over the year, so its first value repeated for all hours is the
	// full expected series.
	for (unsigned int c = 0; c < ClimateDataLoader::NUM_ClimateQuantity; ++c)
		EXPECT_EQ(written.m_data[c], std::vector<double>(ClimateDataLoader::HOURS_PER_YEAR, year.m_data[c][0])) << c;
}


TEST_F(AddUserClimateDialog, ExtensionIsAddedUnlessTheNameEndsInC6b) {
	// The comparison of the extension is case-sensitive, so "Upper.C6B" gets a second one. Spaces
	// around the name are removed before the extension is added, while the inner space stays.
	const struct {
		const char * m_name;
		const char * m_file;
	} cases[] = {
		{ "Station.epw", "Station.epw.c6b" },
		{ "Mine.c6b", "Mine.c6b" },
		{ "Upper.C6B", "Upper.C6B.c6b" },
		{ "  Spaced name  ", "Spaced name.c6b" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		// An accepted dialog is closed, so each name gets a new one. The database directory is not
		// made beforehand here; writing the first file creates it.
		HyrAddUserClimateDialog dialog(nullptr);
		dialog.show();
		Form form(dialog);
		form.choose(m_station);
		form.m_name->setText(c.m_name);
		form.m_ok->click();
		EXPECT_EQ(dialog.result(), QDialog::Accepted);
		EXPECT_TRUE(QFileInfo(userFile(c.m_file)).isFile());
	}
	EXPECT_EQ(test::filesBelow(m_userDatabaseDir).size(), 4);
}


TEST_F(AddUserClimateDialog, NamesAndCategoriesMustBeSinglePathComponents) {
	ASSERT_TRUE(QDir().mkpath(m_userDatabaseDir + "/Existing"));
	// Names such as "../x" could lead out of the database directory, so the files of the whole
	// test directory and of the home directory are recorded and compared at the end.
	const QStringList before = test::filesBelow(m_dir.path()) + test::filesBelow(QDir::homePath());
	// Backslashes are refused on every platform, also where they would be ordinary characters in a
	// file name, and so are control characters such as the tab.
	const QString bad[] = { "..", ".", "../x", "a/b", "a\\b", "x\ty", "..\\..\\x" };
	// Slot 0 is the name and slots 1 to 4 are the categories, so slot 3 sets m_categories[2]. With
	// seven texts this makes 35 refused attempts.
	for (int slot = 0; slot <= 4; ++slot) {
		for (const QString & text : bad) {
			SCOPED_TRACE(text.toStdString() + " in slot " + std::to_string(slot));
			HyrAddUserClimateDialog dialog(nullptr);
			dialog.show();
			Form form(dialog);
			form.choose(m_station);
			if (slot == 0)
				form.m_name->setText(text);
			else
				form.m_categories[slot - 1]->setEditText(text);
			test::ModalScript script({ test::click(QMessageBox::Ok) });
			form.m_ok->click();
			ASSERT_EQ(script.count(), 1);
			EXPECT_EQ(script.m_seen[0].m_title, "Error while create climate");
			EXPECT_EQ(script.m_seen[0].m_text, QString("Invalid name or category '%1'.").arg(text));
			EXPECT_TRUE(dialog.isVisible());
			EXPECT_NE(dialog.result(), QDialog::Accepted);
		}
	}
	// an empty name is refused the same way
	HyrAddUserClimateDialog dialog(nullptr);
	dialog.show();
	Form form(dialog);
	form.choose(m_station);
	// Only spaces: trimming leaves nothing, which is why the message quotes an empty text.
	form.m_name->setText("   ");
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	form.m_ok->click();
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_text, "Invalid name or category ''.");

	EXPECT_EQ(test::filesBelow(m_dir.path()) + test::filesBelow(QDir::homePath()), before);
	// filesBelow does not report directories, so this listing is what would reveal a category
	// directory made before the name was refused.
	EXPECT_EQ(QDir(m_userDatabaseDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ "Existing" }));
}


TEST_F(AddUserClimateDialog, OkWithoutClimateFileOrUnreadableFile) {
	HyrAddUserClimateDialog dialog(nullptr);
	dialog.show();
	Form form(dialog);
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		form.m_ok->click();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Error while create climate");
		EXPECT_EQ(script.m_seen[0].m_text, "Please choose a climate file first.");
	}
	EXPECT_TRUE(dialog.isVisible());
	// A refused Ok must not even create the database directory.
	EXPECT_FALSE(QFileInfo::exists(m_userDatabaseDir));

	// an unsupported file: the reader's message, the field emptied, nothing to name
	form.choose(m_station);
	// Starts from a file that was read successfully, so that the checks below see the fields being
	// cleared and not merely still empty.
	ASSERT_TRUE(form.m_group->isEnabled());
	const QString unsupported = m_dir.path() + "/source/climate.txt";
	ASSERT_TRUE(test::writeText(unsupported, "Temperature\n"));
	{
		// Here the box is opened by the choice itself, so the script is set up before choose and
		// not before the click.
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		form.choose(unsupported);
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Error while loading climate file");
		EXPECT_EQ(script.m_seen[0].m_text, "Error reading climate data file.");
	}
	EXPECT_TRUE(form.m_path->filename().isEmpty());
	EXPECT_FALSE(form.m_group->isEnabled());
	EXPECT_TRUE(form.m_name->text().isEmpty());
	EXPECT_TRUE(form.m_city->text().isEmpty());
	EXPECT_TRUE(filesToAdd(form.m_tree).isEmpty());
	// the data read before are not written after a failed choice
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		form.m_ok->click();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text, "Please choose a climate file first.");
	}
	EXPECT_FALSE(QFileInfo::exists(m_userDatabaseDir));
}


TEST_F(AddUserClimateDialog, AsksBeforeReplacingAFile) {
	ClimateDataLoader old = test::constantYear();
	// A city other than that of the source file, so that old and new content can be told apart at
	// the end.
	old.m_city = "en:Old";
	const QString target = userFile("Station.epw.c6b");
	test::writeC6b(target, old);
	const QByteArray oldBytes = test::fileBytes(target);

	HyrAddUserClimateDialog dialog(nullptr);
	dialog.show();
	Form form(dialog);
	form.choose(m_station);
	{
		// No cancels the writing only: the dialog stays open with its entries, and the same dialog
		// can be used for the second attempt.
		test::ModalScript script({ test::click(QMessageBox::No) });
		form.m_ok->click();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text, QString("File '%1' exists already, overwrite?").arg(target));
	}
	EXPECT_TRUE(dialog.isVisible());
	EXPECT_EQ(test::fileBytes(target), oldBytes);
	{
		// The question comes again, so the earlier No was not remembered.
		test::ModalScript script({ test::click(QMessageBox::Yes) });
		form.m_ok->click();
		ASSERT_EQ(script.count(), 1);
	}
	EXPECT_EQ(dialog.result(), QDialog::Accepted);
	ClimateDataLoader written;
	// With true the text keeps its language prefixes, which shows that the city was stored in both
	// languages.
	written.readClimateData(KOR::Path(target.toStdString()), true);
	EXPECT_EQ(written.m_city, "en:Berlin|de:Berlin");
}


TEST_F(AddUserClimateDialog, FailuresToWriteKeepTheDialogOpen) {
	// the first category names a file, so its directory cannot be made
	ASSERT_TRUE(QDir().mkpath(m_userDatabaseDir));
	ASSERT_TRUE(test::writeText(userFile("A"), "a file"));
	// the target itself is a directory, so the file cannot be written
	ASSERT_TRUE(QDir().mkpath(userFile("Station.epw.c6b")));

	HyrAddUserClimateDialog dialog(nullptr);
	dialog.show();
	Form form(dialog);
	form.choose(m_station);
	// No editingFinished follows, so Ok has to take the categories from the boxes themselves and
	// not from the last preview.
	form.m_categories[0]->setEditText("A");
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		form.m_ok->click();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Error while create climate");
		// The message names the directory that could not be made, not the target file.
		EXPECT_EQ(script.m_seen[0].m_text, QString("Cannot create climate path '%1'").arg(userFile("A")));
	}
	EXPECT_TRUE(dialog.isVisible());

	form.m_categories[0]->setEditText("");
	test::MessageCapture messages;
	{
		// The directory with the target's name counts as existing, so the overwrite question comes
		// first and the write fails only after Yes. That is why the error is the second box seen.
		test::ModalScript script({ test::click(QMessageBox::Yes), test::click(QMessageBox::Ok) });
		form.m_ok->click();
		ASSERT_EQ(script.count(), 2);
		EXPECT_EQ(script.m_seen[1].m_title, "Error while create climate");
		EXPECT_EQ(script.m_seen[1].m_text, QString("Cannot write climate data file '%1'.").arg(userFile("Station.epw.c6b")));
	}
	EXPECT_TRUE(dialog.isVisible());
	EXPECT_NE(dialog.result(), QDialog::Accepted);
	// The progress message reports a written file, so it must not appear after a failure.
	EXPECT_EQ(messages.count(KOR::MSG_PROGRESS), 0u);
	EXPECT_EQ(form.m_name->text(), "Station.epw");
	// Only the file made at the start is left: the directory Station.epw.c6b is not listed, and
	// the failed write left no partial file.
	EXPECT_EQ(test::filesBelow(m_userDatabaseDir), QStringList({ "A" }));
}


TEST_F(AddUserClimateDialog, CategoryListsFromTheUserDatabase) {
	// The tree gives the directories A and E on the first level, and B below both of them. A file
	// in the root adds no category.
	test::writeC6b(userFile("A/B/C/D/deep.c6b"), test::constantYear());
	test::writeC6b(userFile("A/x.c6b"), test::constantYear());
	test::writeC6b(userFile("E/B/y.c6b"), test::constantYear());
	test::writeC6b(userFile("root.c6b"), test::constantYear());
	HyrAddUserClimateDialog dialog(nullptr);
	Form form(dialog);
	// Each box lists the names of its level from the whole database, whatever the parent. B occurs
	// below A and below E but is expected once.
	const QStringList expected[] = { { "A", "E" }, { "B" }, { "C" }, { "D" } };
	for (int level = 0; level < 4; ++level) {
		QStringList items;
		for (int i = 0; i < form.m_categories[level]->count(); ++i)
			items << form.m_categories[level]->itemText(i);
		// Sorted here so that the test does not depend on the order of the entries in the box.
		items.sort();
		EXPECT_EQ(items, expected[level]) << level;
		// Nothing is preselected, otherwise a new file would end up in an existing category
		// without the user choosing it.
		EXPECT_EQ(form.m_categories[level]->currentIndex(), -1);
		EXPECT_TRUE(form.m_categories[level]->currentText().isEmpty());
	}
	// choosing a listed category moves the preview entry there
	form.choose(m_station);
	// Selecting an entry updates the preview by itself; unlike typed text in the first test, it
	// needs no editingFinished.
	form.m_categories[0]->setCurrentIndex(form.m_categories[0]->findText("E"));
	EXPECT_EQ(filesToAdd(form.m_tree), QStringList({ "E/Station.epw" }));
}


TEST_F(AddUserClimateDialog, ManagerShowsThreeEmptyPages) {
	// Either button closes the window, so each pass works on a new manager.
	for (const QDialogButtonBox::StandardButton button : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel }) {
		HyrUserClimateManager manager;
		manager.show();
		const QTabWidget * tabs = manager.findChild<QTabWidget *>("tabWidget");
		ASSERT_EQ(tabs->count(), 3);
		EXPECT_EQ(tabs->tabText(0), "Show and remove");
		EXPECT_EQ(tabs->tabText(1), "Add climate");
		EXPECT_EQ(tabs->tabText(2), "Seite");
		EXPECT_EQ(tabs->currentIndex(), 0);
		// findChildren searches at all depths, so an empty result means that a page holds no
		// widgets at all.
		for (int i = 0; i < 3; ++i)
			EXPECT_TRUE(tabs->widget(i)->findChildren<QWidget *>().isEmpty()) << i;
		manager.findChild<QDialogButtonBox *>("buttonBox")->button(button)->click();
		EXPECT_FALSE(manager.isVisible());
		EXPECT_EQ(manager.result(), button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
	}
}
