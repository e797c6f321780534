#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "HyrMaterialDBEntry.h"
#include "HyrMaterialDBWidget.h"
#include "HyrProjectHandler.h"
#include "MaterialEditDialogDriver.h"
#include "MaterialEditorFixture.h"

namespace {

typedef QDialogButtonBox B;

/*! The browser whose file dialog, questions, messages and editor a test answers. */
class ScriptedDBWidget : public HyrMaterialDBWidget {
public:
	/*! The file names the save dialog returns, one per call; empty: cancelled. */
	std::deque<QString>			m_chosenFiles;
	test::PromptRecorder		m_recorder;
	/*! The caption, folder and filter of the last save dialog. */
	QStringList					m_fileDialog;
	/*! The editor dialog, once created. */
	test::ScriptedEditDialog *	m_editor = nullptr;

	/*! The editor, created now when it does not exist yet, so that a test can give it scripts. */
	test::ScriptedEditDialog & editor() {
		if (m_editor == nullptr)
			QMetaObject::invokeMethod(this, [this]() { createdEditor(); }, Qt::DirectConnection);
		return *m_editor;
	}

protected:
	QString getSaveFileName(QWidget *, const QString & caption, const QString & directory, const QString & filter) override {
		m_fileDialog = { caption, directory, filter };
		if (m_chosenFiles.empty())
			return QString();
		const QString file = m_chosenFiles.front();
		m_chosenFiles.pop_front();
		return file;
	}
	bool askQuestion(const QString & title, const QString & text) override { return m_recorder.question(title, text); }
	void showCritical(const QString & title, const QString & text) override { m_recorder.message("critical", title, text); }
	void showDoNotShowAgainMessage(const QString & id, const QString & title, const QString & text) override {
		m_recorder.message("note", title, text, id);
	}
	HyrMaterialEditDialog * createMaterialEditDialog() override {
		createdEditor();
		return m_editor;
	}

private:
	void createdEditor() {
		if (m_editor == nullptr)
			m_editor = new test::ScriptedEditDialog(this);
	}
};

/*! A usable entry of a material file (check and preparation as the reader makes them; shown
	as usable whatever the check found).
*/
HyrMaterialDBEntry entryOf(const QString & path) {
	MM::Material m;
	m.read(KOR::Path(path.toStdString()));
	HyrMaterialDBEntry e;
	try {
		e.build(m);
	}
	catch (KOR::Exception &) {
		// a material the preparation refuses (the brick with all sections) is listed as well
	}
	e.m_thermalUsable = e.m_hygrothermalUsable = true;
	return e;
}

/*! A usable entry of the ID without file content. */
HyrMaterialDBEntry entryOfId(unsigned int id, const QString & path) {
	HyrMaterialDBEntry e;
	e.m_material.m_id = id;
	e.m_material.m_identification.m_name.setString("Material " + std::to_string(id), "en");
	e.m_material.m_filename = KOR::Path(path.toStdString());
	e.m_thermalUsable = e.m_hygrothermalUsable = true;
	return e;
}

} // namespace

namespace test {

class MaterialUserDatabaseTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_builtInDir = m_dir.path() + "/install/DB_materials";
		m_userDir = m_dir.path() + "/user/DB_materials";
		ASSERT_TRUE(QDir().mkpath(m_builtInDir));
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		m_scope.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_builtInDir;
		m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_userDir;
		m_scope.m_settings.m_langId = "en";
	}

	std::vector<HyrMaterialDBEntry> & builtIn() { return m_scope.m_settings.m_materialDB; }
	std::vector<HyrMaterialDBEntry> & user() { return m_scope.m_settings.m_userMaterialDB; }

	/*! Built-in entries of the IDs 1 to 'highest' in steps (no files). */
	void builtInIdsUpTo(unsigned int highest) {
		for (unsigned int id : { 1u, 7u, highest })
			builtIn().push_back(entryOfId(id, m_builtInDir + QString("/m_%1.m6").arg(id)));
	}
	/*! User entries of the IDs 10001 and 'highest' (no files). */
	void userIdsUpTo(unsigned int highest) {
		for (unsigned int id : { 10001u, highest })
			user().push_back(entryOfId(id, m_userDir + QString("/stone_%1.m6").arg(id)));
	}

	QTableView * table(QWidget & w) { return w.findChild<QTableView *>("tableViewMaterialDB"); }
	void click(QWidget & w, const char * button) { w.findChild<QToolButton *>(button)->click(); }
	/*! Selects the proxy row. */
	void selectRow(QWidget & w, int row) {
		QTableView * t = table(w);
		t->selectionModel()->select(t->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}
	/*! The proxy row that shows the ID; -1 when none does. */
	int rowOfId(QWidget & w, unsigned int id) {
		const QAbstractItemModel * model = table(w)->model();
		for (int r = 0; r < model->rowCount(); ++r)
			if (model->data(model->index(r, 0)).toString() == QString::number(id))
				return r;
		return -1;
	}
	/*! The selected proxy rows. */
	std::vector<int> selectedRows(QWidget & w) {
		std::vector<int> rows;
		for (const QModelIndex & i : table(w)->selectionModel()->selectedRows(0))
			rows.push_back(i.row());
		return rows;
	}
	/*! The user entry of the file name; null when there is none. */
	const HyrMaterialDBEntry * userEntry(const QString & fileName) {
		for (const HyrMaterialDBEntry & e : user())
			if (QFileInfo(QString::fromStdString(e.m_material.m_filename.str())).fileName() == fileName)
				return &e;
		return nullptr;
	}
	/*! The names of the files of the user folder. */
	QStringList userFiles() { return QDir(m_userDir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

	NumberLocale		m_locale{ QLocale::English };
	MessageCapture		m_messages;
	SettingsScope		m_scope{ false };
	HyrProjectHandler	m_handler;
	QTemporaryDir		m_dir;
	QString				m_builtInDir;
	QString				m_userDir;
};

} // namespace test

using test::MaterialUserDatabaseTest;
using test::copyTestMaterial;
using test::ScriptedEditDialog;
using test::briefs;


// The name chosen for a new material and the ID it receives.
TEST_F(MaterialUserDatabaseTest, NewMaterialFileNames) {
	struct Case {
		const char *	m_name;
		unsigned int	m_highestBuiltIn;
		unsigned int	m_highestUser;		// 0: no user materials
		QString			m_chosen;			// relative to the user folder
		QString			m_file;				// empty: refused
		unsigned int	m_id;
		std::vector<std::string>	m_messages;	// after the note about IDs
		QString			m_text;				// of the last message
	};
	const std::vector<Case> cases = {
		{ "explicit ID", 1000, 0, "brick_2015.m6", "brick_2015.m6", 2015, {}, "" },
		{ "next user ID", 1000, 10234, "brick.m6", "brick_10235.m6", 10235, {}, "" },
		{ "without extension", 1000, 10234, "brick", "brick_10235.m6", 10235, {}, "" },
		{ "no number after the last '_'", 1000, 10234, "lime_plaster.m6", "lime_10235.m6", 10235, {}, "" },
		{ "next ID without user materials", 12000, 0, "brick.m6", "brick_12001.m6", 12001, {}, "" },
		{ "the highest built-in ID", 1000, 0, "brick_1000.m6", "", 0, { "critical: Invalid material ID" },
		  "The material ID 1000 is already used by a built-in material." },
		{ "below the highest built-in ID", 1000, 0, "brick_5.m6", "", 0, { "critical: Invalid material ID" },
		  "The material ID 5 is already used by a built-in material." },
		{ "an ID of another user file", 1000, 10234, "brick_10234.m6", "", 0, { "critical: Invalid material ID" },
		  "The material ID 10234 is already used by the user material 'stone_10234.m6'." },
		{ "a subfolder", 1000, 0, "sub/brick.m6", "", 0, { "critical: Invalid file location" }, "" },
		{ "outside the folder", 1000, 0, "../brick.m6", "", 0, { "critical: Invalid file location" }, "" }
	};
	for (const Case & c : cases) {
		builtIn().clear();
		user().clear();
		for (const QString & f : userFiles())
			QFile::remove(m_userDir + "/" + f);
		builtInIdsUpTo(c.m_highestBuiltIn);
		if (c.m_highestUser != 0)
			userIdsUpTo(c.m_highestUser);
		const std::size_t userEntries = user().size();
		QDir().mkpath(m_userDir + "/sub");

		ScriptedDBWidget w;
		w.m_chosenFiles = { m_userDir + "/" + c.m_chosen };
		QString editedFile;
		unsigned int editedId = 0;
		w.editor().m_scripts = { [&](ScriptedEditDialog & d) {
			editedFile = QFileInfo(d.m_titleAtRun.mid(QString("Material editor - ").size()).trimmed()).fileName();
			editedId = d.material().m_id;
			d.click(B::Ok);
		} };
		click(w, "toolButtonAdd");

		ASSERT_GE(w.m_recorder.m_prompts.size(), 1u) << c.m_name;
		EXPECT_EQ(w.m_recorder.m_prompts[0].brief(), "note: New material IDs") << c.m_name;
		EXPECT_EQ(w.m_recorder.m_prompts[0].m_id, "matfile_with_id_suffix") << c.m_name;
		EXPECT_EQ(w.m_fileDialog, QStringList({ "Select material file name", m_userDir, "Material files (*.m6)" })) << c.m_name;
		const std::vector<std::string> all = briefs(w.m_recorder.m_prompts);
		EXPECT_EQ(std::vector<std::string>(all.begin() + 1, all.end()), c.m_messages) << c.m_name;
		if (!c.m_text.isEmpty()) {
			EXPECT_EQ(w.m_recorder.m_prompts.back().m_text, c.m_text) << c.m_name;
		}
		if (c.m_file.isEmpty()) {
			EXPECT_EQ(w.editor().m_runs, 0) << c.m_name;
			EXPECT_EQ(user().size(), userEntries) << c.m_name;
			EXPECT_EQ(userFiles(), QStringList({ "sub" })) << c.m_name;
			continue;
		}
		EXPECT_EQ(editedFile, c.m_file) << c.m_name;
		EXPECT_EQ(editedId, c.m_id) << c.m_name;
		// written, listed with its ID and selected
		EXPECT_TRUE(QFile::exists(m_userDir + "/" + c.m_file)) << c.m_name;
		const HyrMaterialDBEntry * e = userEntry(c.m_file);
		ASSERT_NE(e, nullptr) << c.m_name;
		EXPECT_EQ(e->m_material.m_id, c.m_id) << c.m_name;
		EXPECT_EQ(e->m_material.m_identification.m_name.string("en", false), "New material") << c.m_name;
		EXPECT_EQ(user().size(), userEntries + 1) << c.m_name;
		// the empty material is listed with the findings of its check, which leave it hidden in
		// the hygrothermal view: nothing is selected
		EXPECT_FALSE(e->m_checkResults.empty()) << c.m_name;
		EXPECT_FALSE(e->m_hygrothermalUsable) << c.m_name;
		EXPECT_EQ(rowOfId(w, c.m_id), -1) << c.m_name;
		EXPECT_TRUE(selectedRows(w).empty()) << c.m_name;
	}
}


TEST_F(MaterialUserDatabaseTest, NewFileNameThatExistsAsksFirst) {
	builtInIdsUpTo(1000);
	userIdsUpTo(10234);
	// a file the list does not hold has the name the ID leads to
	const QString existing = m_userDir + "/brick_10235.m6";
	ASSERT_TRUE(test::writeText(existing, "not a material"));
	for (bool overwrite : { false, true }) {
		ScriptedDBWidget w;
		w.m_chosenFiles = { m_userDir + "/brick.m6" };
		w.m_recorder.m_answers = { overwrite };
		w.editor().m_scripts = { [](ScriptedEditDialog & d) { d.click(B::Ok); } };
		click(w, "toolButtonAdd");
		ASSERT_EQ(briefs(w.m_recorder.m_prompts), std::vector<std::string>({ "note: New material IDs", "question: Overwrite file" }));
		EXPECT_EQ(w.m_recorder.m_prompts[1].m_text, "Material file '" + existing + "' exists already, overwrite?");
		EXPECT_EQ(w.editor().m_runs, overwrite ? 1 : 0);
		EXPECT_EQ(test::fileBytes(existing) == "not a material", !overwrite);
	}
}


TEST_F(MaterialUserDatabaseTest, NothingHappensWithoutAChoiceOrASave) {
	userIdsUpTo(10234);
	const std::size_t entries = user().size();
	ScriptedDBWidget w;
	// the file dialog cancelled
	click(w, "toolButtonAdd");
	EXPECT_EQ(w.editor().m_runs, 0);
	// the editor closed without saving
	w.m_chosenFiles = { m_userDir + "/brick.m6" };
	w.editor().m_scripts = { [](ScriptedEditDialog & d) { d.click(B::Cancel); } };
	click(w, "toolButtonAdd");
	EXPECT_EQ(w.editor().m_runs, 1);
	EXPECT_EQ(user().size(), entries);
	EXPECT_TRUE(userFiles().isEmpty());

	// a user folder that cannot be made (a file stands in its way)
	const QString blocked = m_dir.path() + "/blocked";
	ASSERT_TRUE(test::writeText(blocked, "file"));
	m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = blocked + "/DB_materials";
	w.m_recorder.m_prompts.clear();
	click(w, "toolButtonAdd");
	ASSERT_EQ(briefs(w.m_recorder.m_prompts), std::vector<std::string>({ "critical: Error creating directory" }));
	EXPECT_EQ(w.m_recorder.m_prompts[0].m_text, "Cannot create directory '" + blocked + "/DB_materials' for user material database.");
	EXPECT_EQ(w.editor().m_runs, 1);
}


TEST_F(MaterialUserDatabaseTest, ModifyReadsTheFileAgainAndRebuildsTheEntry) {
	const QString path = copyTestMaterial(m_userDir, "brick_hygrothermal_7.m6", "plain.m6");
	user().push_back(entryOf(path));
	// the list entry differs from the file (and is prepared): the editor gets the file
	user().back().m_material.m_identification.m_name.setString("Stale name", "en");
	ASSERT_EQ(user().back().m_material.m_id, 0u);

	ScriptedDBWidget w;
	selectRow(w, 0);
	MM::Material atRun;
	w.editor().m_scripts = { [&](ScriptedEditDialog & d) {
		atRun = d.material();
		d.typeInvestigator("Tester");
		d.click(B::Ok);
	} };
	click(w, "toolButtonModify");
	ASSERT_EQ(w.editor().m_runs, 1);
	EXPECT_EQ(atRun.m_id, 0u);
	EXPECT_EQ(atRun.m_identification.m_name.string("en", false), "Brick");
	EXPECT_EQ(w.editor().m_titleAtRun, "Material editor - plain.m6 ");
	// the editor's note of the user database
	EXPECT_EQ(briefs(w.editor().m_recorder.m_prompts), std::vector<std::string>({ "note: Editing material from user-database" }));

	// the entry follows the file: what was written, checked and prepared
	ASSERT_EQ(user().size(), 1u);
	const HyrMaterialDBEntry & e = user()[0];
	EXPECT_EQ(e.m_material.m_identification.m_investigator, "Tester");
	EXPECT_EQ(e.m_material.m_identification.m_name.string("en", false), "Brick");
	EXPECT_FALSE(e.m_checkResults.empty());
	EXPECT_TRUE(e.m_hygrothermalUsable);
	EXPECT_NE(e.m_material.m_capabilities, -1);
	EXPECT_EQ(QString::fromStdString(e.m_material.m_filename.str()), path);
	EXPECT_NE(test::fileBytes(path).indexOf("INVESTIGATOR             = Tester"), -1);
	EXPECT_EQ(selectedRows(w), std::vector<int>({ 0 }));
	EXPECT_EQ(table(w)->model()->data(table(w)->model()->index(0, 2)).toString(), "Brick");
}


TEST_F(MaterialUserDatabaseTest, ModifyOfABuiltInMaterialCannotSave) {
	const QString path = copyTestMaterial(m_builtInDir, "brick_hygrothermal_7.m6", "brick_7.m6");
	const QByteArray before = test::fileBytes(path);
	builtIn().push_back(entryOf(path));
	ScriptedDBWidget w;
	selectRow(w, 0);
	bool okEnabled = true;
	w.editor().m_scripts = { [&](ScriptedEditDialog & d) {
		okEnabled = d.enabled(B::Ok);
		d.click(B::Ok);
		d.click(B::Cancel);
	} };
	click(w, "toolButtonModify");
	EXPECT_EQ(w.editor().m_runs, 1);
	EXPECT_FALSE(okEnabled);
	EXPECT_TRUE(user().empty());
	EXPECT_EQ(test::fileBytes(path), before);
}


TEST_F(MaterialUserDatabaseTest, DuplicateCopiesTheSelectedMaterialIntoANewFile) {
	const QString path = copyTestMaterial(m_builtInDir, "brick_all_sections_17.m6", "brick_all_sections_17.m6");
	builtIn().push_back(entryOf(path));
	ScriptedDBWidget w;
	selectRow(w, 0);
	w.m_chosenFiles = { m_userDir + "/brick copy.m6" };
	unsigned int id = 0;
	w.editor().m_scripts = { [&](ScriptedEditDialog & d) {
		id = d.material().m_id;
		d.click(B::Ok);
	} };
	click(w, "toolButtonDuplicate");
	EXPECT_EQ(briefs(w.m_recorder.m_prompts), std::vector<std::string>({ "note: Duplicating material file", "note: New material IDs" }));
	EXPECT_EQ(w.m_recorder.m_prompts[0].m_id, "duplicate_material_file");
	// the first user ID above 10000
	EXPECT_EQ(id, 10001u);
	const QString copy = m_userDir + "/brick copy_10001.m6";
	// all the data of the material, as the file holds it
	EXPECT_EQ(test::fileBytes(copy), test::fileBytes(path));
	ASSERT_NE(userEntry("brick copy_10001.m6"), nullptr);
	EXPECT_EQ(builtIn().size(), 1u);
	EXPECT_EQ(selectedRows(w), std::vector<int>({ rowOfId(w, 10001) }));
}


TEST_F(MaterialUserDatabaseTest, ViewShowsTheFileReadOnly) {
	const QString path = copyTestMaterial(m_userDir, "brick_hygrothermal_7.m6", "brick_10007.m6");
	user().push_back(entryOf(path));
	user().back().m_material.m_identification.m_name.setString("Stale name", "en");
	const QByteArray before = test::fileBytes(path);
	ScriptedDBWidget w;
	selectRow(w, 0);
	bool readOnly = false;
	std::string name;
	w.editor().m_scripts = { [&](ScriptedEditDialog & d) {
		readOnly = d.editWidget()->findChild<QLineEdit *>("lineEditInvestigator")->isReadOnly();
		name = d.material().m_identification.m_name.string("en", false);
		d.click(B::Ok);
		d.click(B::Cancel);
	} };
	click(w, "toolButtonViewMaterial");
	EXPECT_EQ(w.editor().m_runs, 1);
	EXPECT_TRUE(readOnly);
	EXPECT_EQ(name, "Brick");
	EXPECT_EQ(test::fileBytes(path), before);
	EXPECT_EQ(user()[0].m_material.m_identification.m_name.string("en", false), "Stale name");
}


// The selection after a removal, and the question before it.
TEST_F(MaterialUserDatabaseTest, RemoveDeletesTheFileAndMovesTheSelection) {
	struct Case {
		const char *	m_name;
		int				m_files;
		int				m_removedRow;
		std::vector<int>	m_selected;
	};
	const std::vector<Case> cases = {
		{ "the last row", 3, 2, { 1 } },
		{ "a middle row", 3, 1, { 1 } },
		{ "the only row", 1, 0, {} }
	};
	for (const Case & c : cases) {
		user().clear();
		for (const QString & f : userFiles())
			QFile::remove(m_userDir + "/" + f);
		for (int i = 0; i < c.m_files; ++i) {
			const QString path = copyTestMaterial(m_userDir, "brick_hygrothermal_7.m6", QString("brick_%1.m6").arg(10001 + i));
			user().push_back(entryOf(path));
		}
		ScriptedDBWidget w;
		selectRow(w, c.m_removedRow);
		const unsigned int id = table(w)->model()->data(table(w)->model()->index(c.m_removedRow, 0)).toUInt();
		// No keeps everything
		w.m_recorder.m_answers = { false, true };
		click(w, "toolButtonRemove");
		EXPECT_EQ(user().size(), std::size_t(c.m_files)) << c.m_name;
		click(w, "toolButtonRemove");
		ASSERT_EQ(briefs(w.m_recorder.m_prompts),
				  std::vector<std::string>({ "question: Remove material from user database", "question: Remove material from user database" }))
			<< c.m_name;
		EXPECT_EQ(w.m_recorder.m_prompts[0].m_text,
				  QString("Are you sure you would like to remove the material 'Brick' [%1] from the user material database?").arg(id))
			<< c.m_name;
		EXPECT_EQ(user().size(), std::size_t(c.m_files - 1)) << c.m_name;
		EXPECT_FALSE(QFile::exists(m_userDir + QString("/brick_%1.m6").arg(id))) << c.m_name;
		EXPECT_EQ(rowOfId(w, id), -1) << c.m_name;
		EXPECT_EQ(selectedRows(w), c.m_selected) << c.m_name;
		EXPECT_EQ(w.findChild<QToolButton *>("toolButtonRemove")->isEnabled(), !c.m_selected.empty()) << c.m_name;
	}
}


TEST_F(MaterialUserDatabaseTest, FailingDeleteKeepsListAndTable) {
	// a non-empty folder with the material's file name cannot be deleted as a file
	const QString path = m_userDir + "/brick_10001.m6";
	ASSERT_TRUE(QDir().mkpath(path));
	ASSERT_TRUE(test::writeText(path + "/inside.txt", "x"));
	user().push_back(entryOfId(10001, path));
	const QString other = copyTestMaterial(m_userDir, "brick_hygrothermal_7.m6", "brick_10002.m6");
	user().push_back(entryOf(other));
	// and a built-in material, which the button does not remove
	builtIn().push_back(entryOfId(7, m_builtInDir + "/brick_7.m6"));

	ScriptedDBWidget w;
	const int row = rowOfId(w, 10001);
	selectRow(w, row);
	w.m_recorder.m_answers = { true };
	click(w, "toolButtonRemove");
	ASSERT_EQ(briefs(w.m_recorder.m_prompts), std::vector<std::string>({ "question: Remove material from user database",
																		   "critical: Read/write error" }));
	EXPECT_EQ(w.m_recorder.m_prompts[1].m_text, "Cannot delete file '" + path + "'. Maybe permissions are missing or file is "
												"still opened somewhere?");
	EXPECT_EQ(user().size(), 2u);
	EXPECT_EQ(table(w)->model()->rowCount(), 3);
	EXPECT_EQ(rowOfId(w, 10001), row);
	EXPECT_TRUE(QFileInfo(path).isDir());

	// a built-in row: the button is disabled, and the slot removes nothing
	w.m_recorder.m_prompts.clear();
	selectRow(w, rowOfId(w, 7));
	EXPECT_FALSE(w.findChild<QToolButton *>("toolButtonRemove")->isEnabled());
	QMetaObject::invokeMethod(&w, "on_toolButtonRemove_clicked");
	EXPECT_TRUE(w.m_recorder.m_prompts.empty());
	EXPECT_EQ(builtIn().size(), 1u);
}
