#include <sys/stat.h>

#include <functional>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <HYGRION_ModelSettingsSalt.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "HyrSaltModelOptionsDialog.h"
#include "SimulationTestSupport.h"

using HYGRION::ModelSettingsSalt;

namespace {

const QString NACL_DB = QString(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb";
const QString NA2SO4_DB = QString(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_na2so4.sdb";

/*! The dark red of the info label's errors. */
const QColor ERROR_COLOR(0x80, 0x00, 0x00);

class HyrSaltModelOptionsDialogTest : public test::SimulationTest {
protected:
	void SetUp() override {
		SimulationTest::SetUp();
		m_projectFile = loadExample();
		m_projectDir = QFileInfo(m_projectFile).absolutePath();
		m_dialog.reset(new HyrSaltModelOptionsDialog(nullptr));
	}
	void TearDown() override {
		m_dialog.reset();
		SimulationTest::TearDown();
	}

	/*! Runs edit(): 'action' looks at and works in the shown dialog, which is then accepted (or
		rejected); 'more' answers the windows that the action opens, in order. The windows seen
		go to m_seen, the dialog first.
	*/
	int run(ModelSettingsSalt & settings, const std::function<void()> & action, bool accept = true,
			const std::vector<test::ModalScript::Step> & more = {})
	{
		return test::runEditDialog(m_dialog.get(), settings, action, accept, more, m_seen);
	}

	template <typename T>
	T * child(const char * name) {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QtVela::BrowseFilenameWidget * fileField() { return child<QtVela::BrowseFilenameWidget>("databaseFilePath"); }
	QString reference() { return child<QLabel>("labelFileNameReference")->text(); }
	QLabel * info() { return child<QLabel>("labelInfo"); }
	QTableWidget * dissolved() { return child<QTableWidget>("tableWidgetDissolvedSpecies"); }
	QTableWidget * crystalline() { return child<QTableWidget>("tableWidgetCrystallineSpecies"); }
	QString speciesLine() { return child<QLineEdit>("lineEditSpeciesIDs")->text(); }
	QRadioButton * radio(const char * name) { return child<QRadioButton>(name); }
	/*! Types a file name into the file field and finishes the edit. */
	void typeFile(const QString & name) {
		fileField()->m_lineEdit->setText(name);
		emit fileField()->m_lineEdit->editingFinished();
	}
	/*! "name (Type)" per row of the dissolved table, "name" for the crystalline one, with "[x]"
		for a checked row.
	*/
	static QStringList rows(const QTableWidget * table) {
		QStringList l;
		for (int r = 0; r < table->rowCount(); ++r) {
			QString s = table->item(r, 0)->text();
			if (table->columnCount() > 1)
				s += " (" + table->item(r, 1)->text() + ")";
			if (table->item(r, 0)->checkState() == Qt::Checked)
				s += " [x]";
			l << s;
		}
		return l;
	}
	/*! Copies a fixture database into the folder 'folder' of the project directory. */
	QString placeDatabase(const QString & fixture, const QString & folder = "DB_salt") {
		const QString dir = m_projectDir + "/" + folder;
		EXPECT_TRUE(QDir().mkpath(dir));
		const QString target = dir + "/" + QFileInfo(fixture).fileName();
		QFile::remove(target);
		EXPECT_TRUE(QFile::copy(fixture, target));
		return target;
	}

	QString									m_projectFile;
	QString									m_projectDir;
	std::unique_ptr<HyrSaltModelOptionsDialog>	m_dialog;
	std::vector<test::ModalScript::Seen>	m_seen;
};

} // namespace


TEST_F(HyrSaltModelOptionsDialogTest, ProjectReferenceOpensResolvedAndIsStoredUnchanged) {
	const QString file = placeDatabase(NACL_DB);
	ModelSettingsSalt settings;
	settings.m_saltDatabase = KOR::Path("${Project Directory}/DB_salt/salt_nacl.sdb");
	settings.m_saltSpeciesIDs = "NaCl(aq) NaCl";
	const int result = run(settings, [&]() {
		EXPECT_TRUE(radio("radioButtonRelativeFilePathProjectDir")->isChecked());
		EXPECT_EQ(fileField()->filename(), file);
		EXPECT_EQ(reference(), "${Project Directory}/DB_salt/salt_nacl.sdb");
		// the fixture: ions Na and Cl, the solution NaCl(aq), the salt NaCl (water is not shown)
		EXPECT_EQ(info()->text(), "Salt database contains 2 ions, 1 solutions, and 1 salts.");
		EXPECT_EQ(rows(dissolved()), QStringList({ "Na (Ion)", "Cl (Ion)", "NaCl(aq) (Solution) [x]" }));
		EXPECT_EQ(rows(crystalline()), QStringList({ "NaCl [x]" }));
		EXPECT_EQ(dissolved()->item(0, 0)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
		EXPECT_EQ(dissolved()->item(0, 1)->flags(), Qt::ItemIsEnabled);
		EXPECT_EQ(speciesLine(), "NaCl(aq) NaCl");
		EXPECT_EQ(m_dialog->windowTitle(), "Salt model options");
	});
	EXPECT_EQ(result, QDialog::Accepted);
	EXPECT_EQ(settings.m_saltDatabase.str(), "${Project Directory}/DB_salt/salt_nacl.sdb");
	EXPECT_EQ(settings.m_saltSpeciesIDs, "NaCl(aq) NaCl");
}


TEST_F(HyrSaltModelOptionsDialogTest, ReferenceModes) {
	// the mode of a stored reference follows its placeholder
	const struct {
		const char *	m_stored;
		const char *	m_button;
	} cases[] = {
		{ "${Project Directory}/DB_salt/a.sdb", "radioButtonRelativeFilePathProjectDir" },
		{ "${Install Directory}/salt/a.sdb", "radioButtonRelativeFilePathInstallDir" },
		{ "${Install Directory}/../${Project Directory}/a.sdb", "radioButtonRelativeFilePathProjectDir" },
		{ "/data/salt/a.sdb", "radioButtonAbsoluteFilePath" },
		{ "", "radioButtonAbsoluteFilePath" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_stored);
		ModelSettingsSalt settings;
		settings.m_saltDatabase = KOR::Path(c.m_stored);
		run(settings, [&]() {
			EXPECT_TRUE(radio(c.m_button)->isChecked());
			// shown as stored, not recomputed
			EXPECT_EQ(reference(), c.m_stored);
		}, false);
	}

	// a database in a sibling folder of the project directory, in each mode
	const QString sibling = m_dir + "/db/salt_nacl.sdb";
	ASSERT_TRUE(QDir().mkpath(m_dir + "/db"));
	ASSERT_TRUE(QFile::copy(NACL_DB, sibling));
	ModelSettingsSalt settings;
	settings.m_saltSpeciesIDs = "Na Cl";
	const int result = run(settings, [&]() {
		// an empty reference: nothing to read
		EXPECT_EQ(info()->text(), "Invalid file path or data base file not accessible.");
		EXPECT_EQ(info()->palette().color(QPalette::Active, QPalette::WindowText), ERROR_COLOR);
		EXPECT_EQ(info()->palette().color(QPalette::Disabled, QPalette::WindowText), ERROR_COLOR);
		EXPECT_EQ(dissolved()->rowCount(), 0);
		EXPECT_EQ(crystalline()->rowCount(), 0);
		typeFile(sibling);
		EXPECT_EQ(reference(), sibling);
		EXPECT_TRUE(info()->text().isEmpty()) << "cleared by the edit";
		radio("radioButtonRelativeFilePathInstallDir")->setChecked(true);
		EXPECT_EQ(reference(), "${Install Directory}/../db/salt_nacl.sdb");
		radio("radioButtonRelativeFilePathProjectDir")->setChecked(true);
		EXPECT_EQ(reference(), "${Project Directory}/../db/salt_nacl.sdb");
		// a relative name has no path relative to the project: shown as typed
		typeFile("db/salt_nacl.sdb");
		EXPECT_EQ(reference(), "db/salt_nacl.sdb");
		typeFile(sibling);
	});
	EXPECT_EQ(result, QDialog::Accepted);
	EXPECT_EQ(settings.m_saltDatabase.str(), "${Project Directory}/../db/salt_nacl.sdb");
	EXPECT_EQ(settings.m_saltSpeciesIDs, "Na Cl");

	// opened again: the reference resolves to the sibling folder
	run(settings, [&]() {
		EXPECT_EQ(fileField()->filename(), sibling);
		EXPECT_EQ(info()->text(), "Salt database contains 2 ions, 1 solutions, and 1 salts.");
		EXPECT_EQ(info()->palette().color(QPalette::Active, QPalette::WindowText),
				  m_dialog->palette().color(QPalette::Active, QPalette::WindowText)) << "the default palette";
	}, false);
}


TEST_F(HyrSaltModelOptionsDialogTest, NeverSavedProject) {
	handler().destroyProject();
	handler().createProject();
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	ASSERT_TRUE(handler().projectFile().isEmpty());
	ModelSettingsSalt settings;
	settings.m_saltDatabase = KOR::Path("${Project Directory}/DB_salt/salt_nacl.sdb");
	const int result = run(settings, [&]() {
		// no project directory to resolve against
		EXPECT_EQ(fileField()->filename(), "${Project Directory}/DB_salt/salt_nacl.sdb");
		EXPECT_EQ(info()->text(), "Invalid file path or data base file not accessible.");
		typeFile(NACL_DB);
		EXPECT_TRUE(radio("radioButtonRelativeFilePathProjectDir")->isChecked());
		EXPECT_EQ(reference(), NACL_DB);
		child<QPushButton>("pushButtonImportDataFile")->click();
	}, true, { test::cancel() });
	ASSERT_EQ(m_seen.size(), 2u);
	EXPECT_EQ(m_seen[1].m_className, "QMessageBox");
	EXPECT_EQ(m_seen[1].m_title, "");
	EXPECT_EQ(m_seen[1].m_text, "Please save the project first!");
	EXPECT_EQ(result, QDialog::Accepted);
	EXPECT_EQ(settings.m_saltDatabase.str(), NACL_DB.toStdString());
}


TEST_F(HyrSaltModelOptionsDialogTest, SpeciesSelectionAndAdvice) {
	placeDatabase(NA2SO4_DB);
	ModelSettingsSalt settings;
	settings.m_saltDatabase = KOR::Path("${Project Directory}/DB_salt/salt_na2so4.sdb");
	// KCl is not in the database: it stays as long as no check box is touched
	settings.m_saltSpeciesIDs = "NaCl(aq)  KCl NaCl";
	run(settings, [&]() {
		EXPECT_EQ(info()->text(), "Salt database contains 3 ions, 2 solutions, and 3 salts.");
		EXPECT_EQ(rows(dissolved()), QStringList({ "Na (Ion)", "Cl (Ion)", "SO4 (Ion)", "NaCl(aq) (Solution) [x]",
												   "Na2SO4(aq) (Solution)" }));
		EXPECT_EQ(rows(crystalline()), QStringList({ "NaCl [x]", "Na2SO4", "Na2SO4_10H2O" }));
		EXPECT_EQ(speciesLine(), "NaCl(aq)  KCl NaCl");
	});
	EXPECT_EQ(settings.m_saltSpeciesIDs, "NaCl(aq)  KCl NaCl");

	run(settings, [&]() {
		// an ion beside the solution
		dissolved()->item(0, 0)->setCheckState(Qt::Checked);
		EXPECT_EQ(speciesLine(), "Na NaCl(aq) NaCl") << "rebuilt from the tables: KCl is gone";
		EXPECT_EQ(info()->text(), "You can either select ions or a single solution for the single-salt model, but not both.");
		EXPECT_EQ(info()->palette().color(QPalette::Active, QPalette::WindowText), ERROR_COLOR);
		dissolved()->item(0, 0)->setCheckState(Qt::Unchecked);
		EXPECT_TRUE(info()->text().isEmpty());
		// a second solution
		dissolved()->item(4, 0)->setCheckState(Qt::Checked);
		EXPECT_EQ(info()->text(), "You can only select a single salt solution when using the single-salt model.");
		dissolved()->item(4, 0)->setCheckState(Qt::Unchecked);
		EXPECT_TRUE(info()->text().isEmpty());
		// a crystalline species changes the line too
		crystalline()->item(2, 0)->setCheckState(Qt::Checked);
		EXPECT_EQ(speciesLine(), "NaCl(aq) NaCl Na2SO4_10H2O");
		// two solutions are only advice: the line is stored as it stands
		dissolved()->item(4, 0)->setCheckState(Qt::Checked);
		EXPECT_EQ(speciesLine(), "NaCl(aq) Na2SO4(aq) NaCl Na2SO4_10H2O");
	});
	EXPECT_EQ(settings.m_saltSpeciesIDs, "NaCl(aq) Na2SO4(aq) NaCl Na2SO4_10H2O");

	// typed text is stored trimmed and reaches the tables with the next update
	run(settings, [&]() {
		child<QLineEdit>("lineEditSpeciesIDs")->setText("  SO4 Na  ");
		EXPECT_EQ(rows(dissolved())[2], "SO4 (Ion)");
		child<QPushButton>("pushButtonUpdateSpeciesTables")->click();
		EXPECT_EQ(rows(dissolved()), QStringList({ "Na (Ion) [x]", "Cl (Ion)", "SO4 (Ion) [x]", "NaCl(aq) (Solution)",
												   "Na2SO4(aq) (Solution)" }));
	});
	EXPECT_EQ(settings.m_saltSpeciesIDs, "SO4 Na");

	// Cancel leaves the settings as they are
	const ModelSettingsSalt before = settings;
	EXPECT_EQ(run(settings, [&]() {
		typeFile(NACL_DB);
		dissolved()->item(0, 0)->setCheckState(Qt::Unchecked);
	}, false), QDialog::Rejected);
	EXPECT_EQ(settings.m_saltDatabase.str(), before.m_saltDatabase.str());
	EXPECT_EQ(settings.m_saltSpeciesIDs, before.m_saltSpeciesIDs);
}


TEST_F(HyrSaltModelOptionsDialogTest, UnreadableDatabases) {
	// a truncated database, a text that is no database, a folder
	const QString truncated = m_dir + "/truncated.sdb";
	QByteArray bytes = test::fileBytes(NACL_DB);
	ASSERT_TRUE(test::writeText(truncated, bytes.left(bytes.indexOf("TABLE: PITZER_ION_DATA") + 40)));
	const QString garbage = m_dir + "/garbage.sdb";
	ASSERT_TRUE(test::writeText(garbage, "TABLE: SPECIES\nNa ION sodium\nCl NOTATYPE chloride\n"));
	const struct {
		QString		m_file;
		QString		m_message;
	} cases[] = {
		{ truncated, "Error reading data base. Original error message:\n" },
		{ garbage, "Error reading data base. Original error message:\n" },
		{ m_dir, "Invalid file path or data base file not accessible." },
		{ m_dir + "/missing.sdb", "Invalid file path or data base file not accessible." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_file.toStdString());
		ModelSettingsSalt settings;
		settings.m_saltDatabase = KOR::Path(NACL_DB.toStdString());
		settings.m_saltSpeciesIDs = "Na Cl";
		run(settings, [&]() {
			// a database read before is gone from both tables
			ASSERT_EQ(dissolved()->rowCount(), 3);
			typeFile(c.m_file);
			child<QPushButton>("pushButtonUpdateSpeciesTables")->click();
			EXPECT_TRUE(info()->text().startsWith(c.m_message)) << info()->text().toStdString();
			EXPECT_EQ(info()->palette().color(QPalette::Active, QPalette::WindowText), ERROR_COLOR);
			EXPECT_EQ(dissolved()->rowCount(), 0);
			EXPECT_EQ(crystalline()->rowCount(), 0);
			// the species line stays
			EXPECT_EQ(speciesLine(), "Na Cl");
		});
		EXPECT_EQ(settings.m_saltDatabase.str(), c.m_file.toStdString());
		EXPECT_EQ(settings.m_saltSpeciesIDs, "Na Cl");
	}
}


TEST_F(HyrSaltModelOptionsDialogTest, ImportIntoTheProjectDirectory) {
	const QString source = m_dir + "/source/salt_nacl.sdb";
	ASSERT_TRUE(QDir().mkpath(m_dir + "/source"));
	ASSERT_TRUE(QFile::copy(NACL_DB, source));
	const QString target = m_projectDir + "/DB_salt/salt_nacl.sdb";
	const QString importRef = "${Project Directory}/DB_salt/salt_nacl.sdb";
	const auto importButton = [this]() { child<QPushButton>("pushButtonImportDataFile")->click(); };

	// a first import creates the folder and copies the file
	ModelSettingsSalt settings;
	run(settings, [&]() {
		radio("radioButtonAbsoluteFilePath")->setChecked(true);
		importButton();
		EXPECT_EQ(fileField()->filename(), target);
		EXPECT_TRUE(radio("radioButtonRelativeFilePathProjectDir")->isChecked());
		EXPECT_EQ(reference(), importRef);
		// the species tables are not read again by the import
		EXPECT_EQ(dissolved()->rowCount(), 0);
	}, true, { test::chooseFile(source) });
	ASSERT_EQ(m_seen.size(), 2u);
	EXPECT_EQ(m_seen[1].m_className, "QFileDialog");
	EXPECT_EQ(m_seen[1].m_title, "Select filename");
	EXPECT_EQ(settings.m_saltDatabase.str(), importRef.toStdString());
	EXPECT_EQ(test::fileBytes(target), test::fileBytes(NACL_DB));

	// the target itself: taken as it is, without a question, byte for byte unchanged
	const QByteArray edited = test::fileBytes(NACL_DB) + "# edited in the project\n";
	ASSERT_TRUE(test::writeText(target, edited));
	settings = ModelSettingsSalt();
	run(settings, [&]() {
		importButton();
		EXPECT_EQ(reference(), importRef);
	}, true, { test::chooseFile(target) });
	EXPECT_EQ(m_seen.size(), 2u) << "no overwrite question";
	EXPECT_EQ(test::fileBytes(target), edited);
	EXPECT_EQ(settings.m_saltDatabase.str(), importRef.toStdString());

	// another file of that name: No keeps the old file and the form
	settings.m_saltDatabase = KOR::Path(NA2SO4_DB.toStdString());
	run(settings, [&]() {
		importButton();
		EXPECT_EQ(fileField()->filename(), NA2SO4_DB);
		EXPECT_EQ(reference(), NA2SO4_DB);
		EXPECT_TRUE(radio("radioButtonAbsoluteFilePath")->isChecked());
	}, false, { test::chooseFile(source), test::click(QMessageBox::No) });
	ASSERT_EQ(m_seen.size(), 3u);
	EXPECT_EQ(m_seen[2].m_text, "File 'salt_nacl.sdb' exists already in directory '" + m_projectDir + "/DB_salt', overwrite?");
	EXPECT_EQ(test::fileBytes(target), edited);

	// Yes replaces it; Cancel afterwards leaves the settings, the copy stays
	run(settings, [&]() { importButton(); }, false, { test::chooseFile(source), test::click(QMessageBox::Yes) });
	EXPECT_EQ(test::fileBytes(target), test::fileBytes(NACL_DB));
	EXPECT_EQ(settings.m_saltDatabase.str(), NA2SO4_DB.toStdString());
	EXPECT_EQ(QDir(m_projectDir + "/DB_salt").entryList(QDir::Files | QDir::Hidden), QStringList({ "salt_nacl.sdb" }))
		<< "no temporary file left";
}


TEST_F(HyrSaltModelOptionsDialogTest, ImportFailuresChangeNothing) {
	const QString source = m_dir + "/salt_nacl.sdb";
	ASSERT_TRUE(QFile::copy(NACL_DB, source));
	const auto importButton = [this]() { child<QPushButton>("pushButtonImportDataFile")->click(); };

	// a file where the import folder should be
	ASSERT_TRUE(test::writeText(m_projectDir + "/DB_salt", "not a folder"));
	ModelSettingsSalt settings;
	run(settings, [&]() {
		importButton();
		EXPECT_TRUE(fileField()->filename().isEmpty());
	}, true, { test::chooseFile(source), test::cancel() });
	ASSERT_EQ(m_seen.size(), 3u);
	EXPECT_EQ(m_seen[2].m_text, "Cannot create directory '" + m_projectDir + "/DB_salt'.");
	EXPECT_TRUE(settings.m_saltDatabase.str().empty());
	ASSERT_TRUE(QFile::remove(m_projectDir + "/DB_salt"));

	// a folder of the file's name in the import folder cannot be replaced
	ASSERT_TRUE(QDir().mkpath(m_projectDir + "/DB_salt/salt_nacl.sdb"));
	run(settings, [&]() { importButton(); }, true,
		{ test::chooseFile(source), test::click(QMessageBox::Yes), test::cancel() });
	ASSERT_EQ(m_seen.size(), 4u);
	EXPECT_EQ(m_seen[3].m_text, "Cannot remove existing file.");
	EXPECT_TRUE(QFileInfo(m_projectDir + "/DB_salt/salt_nacl.sdb").isDir());
	ASSERT_TRUE(QDir(m_projectDir + "/DB_salt/salt_nacl.sdb").removeRecursively());

	// a source that cannot be copied (a pipe): the existing file stays as it was
	const QString target = m_projectDir + "/DB_salt/pipe.sdb";
	ASSERT_TRUE(test::writeText(target, "the old database"));
	const QString pipe = m_dir + "/pipe.sdb";
	ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
	run(settings, [&]() { importButton(); }, true,
		{ test::chooseFile(pipe), test::click(QMessageBox::Yes), test::cancel() });
	ASSERT_EQ(m_seen.size(), 4u);
	EXPECT_EQ(m_seen[3].m_text, "Cannot copy file '" + pipe + "' to target directory '" + m_projectDir + "/DB_salt'.");
	EXPECT_EQ(test::fileBytes(target), "the old database");
	EXPECT_EQ(QDir(m_projectDir + "/DB_salt").entryList(QDir::Files | QDir::Hidden), QStringList({ "pipe.sdb" }));
	EXPECT_TRUE(settings.m_saltDatabase.str().empty());
}


TEST_F(HyrSaltModelOptionsDialogTest, EditInTextEditor) {
	const QString record = m_record + "/editor_argv";
	const QString editor = m_dir + "/bin/editor";
	test::writeScript(editor, ("#!/bin/bash\nprintf '%s\\0' \"$@\" > '" + record + "'\n").toUtf8());
	HyrSettings::instance().m_textEditorExecutable = editor;

	const QString file = placeDatabase(NACL_DB);
	ModelSettingsSalt settings;
	settings.m_saltDatabase = KOR::Path("${Project Directory}/DB_salt/salt_nacl.sdb");
	run(settings, [&]() { child<QPushButton>("pushButtonEditTexteditor")->click(); }, false);
	EXPECT_EQ(m_seen.size(), 1u) << "no message";
	ASSERT_TRUE(test::processEventsUntil([&]() { return !test::nulSeparated(record).isEmpty(); }, 20));
	EXPECT_EQ(test::nulSeparated(record), QStringList({ file }));

	settings.m_saltDatabase = KOR::Path("${Project Directory}/DB_salt/missing.sdb");
	run(settings, [&]() { child<QPushButton>("pushButtonEditTexteditor")->click(); }, false, { test::cancel() });
	ASSERT_EQ(m_seen.size(), 2u);
	EXPECT_EQ(m_seen[1].m_title, "Invalid filename");
	EXPECT_EQ(m_seen[1].m_text, "Cannot edit file, file does not exist, yet.");
}
