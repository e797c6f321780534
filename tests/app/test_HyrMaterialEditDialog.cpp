/*
 * Runs the material edit dialog by script against real files in a temporary directory and compares
 * prompts, button states, results and the bytes on disk. A test copies material files into the
 * fixture's folders and calls edit(), which reads the file, queues the scripts and returns what
 * the dialog reports about saving. A script acts while the dialog is open, so it copies what it
 * sees there into local variables that the test checks after the run. One dialog serves the runs
 * of a test, and its recorder collects prompts across them, so tests that check a later run clear
 * the prompts first.
 */
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MaterialEditDialogDriver.h"
#include "MaterialEditorFixture.h"
#include "UrlRecorder.h"

namespace {

typedef QDialogButtonBox B;
typedef MM::Material M;

/*! A material with a normalised retention table (water contents 1 to 0) and no THETA_80, which
	the preparation would denormalise and complete; written as the material writer writes it.
*/
const char * const NORMALISED_MATERIAL =
	"H6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = en: Normalised\n"
	"  AQUISITION_ID            = -1\n  DATE                     = 01.06.24\n  COLOUR                   = #ff409020\n"
	"  HATCHING                 = 13\n\n\n"
	"[STORAGE_BASE_PARAMETERS]\n  RHO                      = 1500 kg/m3\n  CE                       = 1000 J/kgK\n"
	"  THETA_POR                = 0.4 m3/m3\n  THETA_EFF                = 0.35 m3/m3\n\n\n"
	"[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA                   = 0.5 W/mK\n  MEW                      = 10 -\n"
	"  KLEFF                    = 1e-08 s\n\n\n"
	"[MOISTURE_STORAGE]\n  FUNCTION =              Theta_l(pC)_de\n"
	"      0                2                4                6                8                12               \n"
	"      1                0.9              0.5              0.1              0.02             0                \n\n\n"
	"[MOISTURE_TRANSPORT]\n  FUNCTION =              lgKl(Theta_l)\n"
	"      0                0.2              0.35             \n"
	"      -20              -12              -8               \n\n";

} // namespace

namespace test {

/*! A built-in and a user database folder and a further folder in a temporary directory, the
	settings naming the first two, and the dialog.
*/
class MaterialEditDialogTest : public ::testing::Test {
protected:
	// A fatal failure in SetUp() keeps gtest from running the test body, so the tests may take the
	// three folders as existing.
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_builtIn = m_dir.path() + "/install/DB_materials";
		m_user = m_dir.path() + "/user/DB_materials";
		// This folder is named in no setting, so its files belong to neither database. Creating it
		// also creates "project", from which the dotted path in FileLocations steps back with
		// "..".
		m_other = m_dir.path() + "/project/materials";
		for (const QString & d : { m_builtIn, m_user, m_other })
			ASSERT_TRUE(QDir().mkpath(d));
		// The dialog is a fixture member and is constructed before SetUp() runs. The folders
		// therefore take effect only if they are looked up when a material is edited, not when the
		// dialog is built.
		m_scope.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_builtIn;
		m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_user;
	}

	/*! Runs edit() on the file with the scripts and the language. */
	bool edit(const QString & path, std::initializer_list<ScriptedEditDialog::Script> scripts,
			  const std::string & language = "en")
	{
		m_dialog.setLanguage(language);
		// Replaces the whole queue, so a script left over from an earlier run cannot act in this
		// one.
		m_dialog.m_scripts.assign(scripts.begin(), scripts.end());
		MM::Material material;
		// Reading afresh for each call makes a second edit() in a test start from what the first
		// one left on disk.
		material.read(KOR::Path(path.toStdString()));
		return m_dialog.edit(path, material);
	}
	// Returned by reference so that tests can clear the list; edit() itself never does.
	std::vector<Prompt> & prompts() { return m_dialog.m_recorder.m_prompts; }
	/*! The names of the files in the folder. */
	static QStringList files(const QString & folder) {
		// Hidden files are listed too, so a temporary or backup file left by a save changes the
		// result. Sorting by name makes the list comparable with a literal one.
		return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
	}

	// Members are constructed in this order and destroyed in reverse. The dialog stands last, so
	// the number locale, the message capture and the settings scope are in place before it and
	// outlive it.
	NumberLocale		m_locale{ QLocale::English };
	MessageCapture		m_messages;
	SettingsScope		m_scope{ false };
	QTemporaryDir		m_dir;
	QString				m_builtIn;
	QString				m_user;
	QString				m_other;
	ScriptedEditDialog	m_dialog;
};

} // namespace test

using test::MaterialEditDialogTest;
using test::copyTestMaterial;
using test::ScriptedEditDialog;
using test::briefs;


TEST_F(MaterialEditDialogTest, FormAndSize) {
	EXPECT_EQ(m_dialog.objectName(), "HyrMaterialEditDialog");
	EXPECT_EQ(m_dialog.windowTitle(), "Material editor");
	QDialogButtonBox * box = m_dialog.findChild<QDialogButtonBox *>("buttonBox");
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->standardButtons(), B::Ok | B::Cancel | B::Help | B::Apply | B::Reset);
	EXPECT_NE(m_dialog.findChild<HyrMaterialEditWidget *>("widgetMaterialEdit"), nullptr);
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	// Each side is rounded, not cut off: an available area of 1366 x 768 gives 956.2 and 537.6,
	// hence 956 x 538.
	EXPECT_EQ(m_dialog.size(), QSize(int(std::lround(0.7 * available.width())), int(std::lround(0.7 * available.height()))));
}


// The three kinds of location, each with its title, buttons and messages.
TEST_F(MaterialEditDialogTest, FileLocations) {
	const QString builtIn = copyTestMaterial(m_builtIn, "brick_hygrothermal_7.m6");
	const QByteArray builtInBytes = test::fileBytes(builtIn);
	// a folder beside the built-in one whose name begins with the built-in folder's name
	QDir().mkpath(m_builtIn + "_old");
	const QString sibling = copyTestMaterial(m_builtIn + "_old", "brick_hygrothermal_7.m6");
	// the built-in file through a link in another folder, and through "./" and ".." parts
	const QString link = m_other + "/linked_7.m6";
	// The link itself lies in m_other, which is no database folder, so only following it to its
	// target can show that the file is built-in.
	ASSERT_TRUE(QFile::link(builtIn, link));
	const QString dotted = m_dir.path() + "/project/../install/./DB_materials/brick_hygrothermal_7.m6";
	const QString linkedFolder = m_dir.path() + "/linked_db";
	ASSERT_TRUE(QFile::link(m_builtIn, linkedFolder));
	const QString throughFolderLink = linkedFolder + "/brick_hygrothermal_7.m6";
	const QString user = copyTestMaterial(m_user, "brick_hygrothermal_7.m6");
	const QString other = copyTestMaterial(m_other, "brick_hygrothermal_7.m6", "brick_12.m6");

	struct Case {
		const char *	m_name;
		QString			m_path;
		bool			m_builtIn;
	};
	const std::vector<Case> cases = {
		{ "built-in", builtIn, true }, { "sibling folder", sibling, true }, { "link to a built-in file", link, true },
		{ "dotted path", dotted, true }, { "folder link", throughFolderLink, true },
		{ "user database", user, false }, { "other folder", other, false }
	};
	// The two writable cases follow five built-in ones on the same dialog, so Apply and Ok,
	// disabled until then, have to be enabled again and the read-only mark has to leave the title.
	for (const Case & c : cases) {
		prompts().clear();
		EXPECT_EQ(HyrMaterialEditDialog::isInFolder(c.m_path, m_builtIn), c.m_builtIn) << c.m_name;
		// With false as start value, a script that never ran is noticed by the checks of Reset and
		// Cancel, which expect true in each case.
		bool apply = false, ok = false, reset = false, cancel = false;
		const bool written = edit(c.m_path, { [&](ScriptedEditDialog & d) {
			apply = d.enabled(B::Apply);
			ok = d.enabled(B::Ok);
			reset = d.enabled(B::Reset);
			cancel = d.enabled(B::Cancel);
			// the editor stays editable in every case
			d.typeInvestigator("changed");
			// For a built-in file Ok is disabled and does not accept the dialog, so Cancel has to
			// end the run. For the other files Ok has closed it already and Cancel is left out.
			d.click(B::Ok);
			if (!d.accepted())
				d.click(B::Cancel);
		} });
		const QString name = QFileInfo(c.m_path).fileName();
		EXPECT_TRUE(reset) << c.m_name;
		EXPECT_TRUE(cancel) << c.m_name;
		EXPECT_TRUE(m_dialog.findChild<QLineEdit *>("lineEditInvestigator")->isEnabled()) << c.m_name;
		EXPECT_FALSE(m_dialog.findChild<QLineEdit *>("lineEditInvestigator")->isReadOnly()) << c.m_name;
		if (c.m_builtIn) {
			EXPECT_EQ(m_dialog.m_titleAtRun, "Material editor - " + name + " [read-only/built-in material]") << c.m_name;
			ASSERT_EQ(briefs(prompts()), std::vector<std::string>({ "note: Read-only material" })) << c.m_name;
			EXPECT_EQ(prompts()[0].m_id, "readonly_material_file");
			EXPECT_EQ(prompts()[0].m_text, "The selected material file is write-protected, since it is part of the built-in "
										   "material database. While you can inspect and even change properties of the "
										   "material in the dialog, you may not save the changes. If you intend to create "
										   "a modified version of the material, duplicate the material first!");
			EXPECT_FALSE(apply) << c.m_name;
			EXPECT_FALSE(ok) << c.m_name;
			EXPECT_FALSE(written) << c.m_name;
		}
		else {
			// Without the read-only mark the title still ends with the blank that separates the
			// mark from the file name.
			EXPECT_EQ(m_dialog.m_titleAtRun, "Material editor - " + name + " ") << c.m_name;
			EXPECT_TRUE(apply) << c.m_name;
			EXPECT_TRUE(ok) << c.m_name;
			EXPECT_TRUE(written) << c.m_name;
			EXPECT_NE(test::fileBytes(c.m_path).indexOf("INVESTIGATOR             = changed"), -1) << c.m_name;
		}
	}
	// Four cases lead to this one file: its plain path, the file link, the dotted path and the
	// folder link. One comparison after the loop covers them together. The sibling is a copy of
	// the same test material, so the same bytes serve for it.
	EXPECT_EQ(test::fileBytes(builtIn), builtInBytes);
	EXPECT_EQ(test::fileBytes(sibling), builtInBytes);

	// the note of the user database
	prompts().clear();
	// The loop leaves the prompts of the writable cases unchecked. This run has no script, as the
	// note alone matters here.
	edit(user, {});
	ASSERT_EQ(briefs(prompts()), std::vector<std::string>({ "note: Editing material from user-database" }));
	EXPECT_EQ(prompts()[0].m_id, "editing_user_material_file");
	EXPECT_EQ(prompts()[0].m_text, "You are editing a material that is located in the user material database. "
								   "The changes will affect all projects that use/reference this material file.");
	// and none for another folder
	prompts().clear();
	edit(other, {});
	EXPECT_TRUE(prompts().empty());
}


// Ok without a change gives every file back byte for byte, under both languages.
TEST_F(MaterialEditDialogTest, OkWithoutChangesKeepsTheBytes) {
	const QString normalised = m_user + "/normalised_10002.m6";
	ASSERT_TRUE(test::writeText(normalised, NORMALISED_MATERIAL));
	const QStringList paths = { copyTestMaterial(m_user, "brick_all_sections_17.m6", "brick_all_sections_10017.m6"),
								copyTestMaterial(m_user, "brick_hygrothermal_7.m6", "brick_hygrothermal_10007.m6"),
								normalised };
	for (const QString & path : paths) {
		// Taken once before both languages, so a small change that adds up over two saves is found
		// as well: the second run reads what the first one wrote.
		const QByteArray before = test::fileBytes(path);
		// German first: "en" takes the English comment page away for good
		for (const char * language : { "de", "en" }) {
			// Ok makes edit() return true even though nothing was typed.
			const bool written = edit(path, { [](ScriptedEditDialog & d) { d.click(B::Ok); } }, language);
			EXPECT_TRUE(written) << path.toStdString() << " " << language;
			EXPECT_TRUE(m_dialog.accepted());
			EXPECT_EQ(test::fileBytes(path), before) << path.toStdString() << " " << language;
		}
	}
	// the normalised table is written as it was read, without a THETA_80 of the preparation
	const QByteArray bytes = test::fileBytes(normalised);
	EXPECT_EQ(bytes.indexOf("THETA_80"), -1);
	EXPECT_NE(bytes.indexOf("      1                0.9              0.5"), -1);
	// Three materials were put here, and six saves later there must still be three files, hidden
	// ones included.
	EXPECT_EQ(files(m_user).size(), 3);
}


TEST_F(MaterialEditDialogTest, OneChangedValueChangesExactlyItsLine) {
	const QString path = copyTestMaterial(m_user, "brick_all_sections_17.m6", "brick_10017.m6");
	const std::string before = test::fileBytes(path).toStdString();
	EXPECT_TRUE(edit(path, { [](ScriptedEditDialog & d) {
		// The test material holds 1800 for this value, so the comparison below sees one line
		// removed and one added. Any other line that the writer formatted differently would appear
		// in the list too.
		d.editWidget()->changeBaseParameter(0, M::RHO, true, 1900);
		d.click(B::Ok);
	} }));
	EXPECT_EQ(test::changedLines(before, test::fileBytes(path).toStdString()),
			  std::vector<std::string>({ "-   RHO                      = 1800 kg/m3", "+   RHO                      = 1900 kg/m3" }));
	EXPECT_EQ(m_dialog.material().m_paraStorage[M::RHO].value, 1900);
}


TEST_F(MaterialEditDialogTest, ApplyThenCancelReturnsWhatTheFileHolds) {
	const QString path = copyTestMaterial(m_other, "brick_hygrothermal_7.m6");
	// The result tells whether something was saved during the run, not which button closed it:
	// Apply saved "first", so it is true in spite of Cancel. The dialog's material must then match
	// the file and drop "second".
	const bool written = edit(path, { [](ScriptedEditDialog & d) {
		d.typeInvestigator("first");
		d.click(B::Apply);
		EXPECT_FALSE(d.accepted());
		d.typeInvestigator("second");
		d.click(B::Cancel);
	} });
	EXPECT_TRUE(written);
	EXPECT_EQ(m_dialog.material().m_identification.m_investigator, "first");
	const QByteArray bytes = test::fileBytes(path);
	EXPECT_NE(bytes.indexOf("INVESTIGATOR             = first"), -1);
	EXPECT_EQ(bytes.indexOf("second"), -1);

	// Cancel without Apply writes nothing and reports nothing
	const QByteArray unchanged = test::fileBytes(path);
	// The same dialog returned true just before, so this also shows that the saved state is
	// cleared at the start of a run.
	EXPECT_FALSE(edit(path, { [](ScriptedEditDialog & d) {
		d.typeInvestigator("third");
		d.click(B::Cancel);
	} }));
	EXPECT_EQ(test::fileBytes(path), unchanged);
}


// An input changed back after Apply is written back with Ok.
TEST_F(MaterialEditDialogTest, InputChangedBackAfterApplyIsSaved) {
	const QString path = copyTestMaterial(m_other, "brick_hygrothermal_7.m6");
	const QByteArray original = test::fileBytes(path);
	EXPECT_TRUE(edit(path, { [](ScriptedEditDialog & d) {
		d.typeInvestigator("temporary");
		d.click(B::Apply);
		// The field was empty when the file was opened. Comparing with that state would find no
		// change and leave "temporary" in the file; the comparison has to be with what Apply last
		// wrote.
		d.typeInvestigator("");
		d.click(B::Ok);
	} }));
	EXPECT_EQ(test::fileBytes(path), original);
}


// A folder that cannot be written: the message, the dialog stays open, the old bytes stay.
TEST_F(MaterialEditDialogTest, FailedSaveKeepsTheDialogOpen) {
	const QString path = copyTestMaterial(m_other, "brick_hygrothermal_7.m6");
	const QByteArray original = test::fileBytes(path);
	// the folder is moved away while the dialog runs, and a file takes its name: the path now
	// leads through a file, where nothing can be created (the tests may run as root, who writes
	// into read-only folders)
	const QString moved = m_dir.path() + "/moved";
	bool stayedOpen = false;
	std::vector<std::string> promptsAtFailure;
	const bool written = edit(path, { [&](ScriptedEditDialog & d) {
		d.typeInvestigator("lost?");
		// This has to happen inside the script, because edit() reads the file before the dialog
		// opens. A failing ASSERT_TRUE leaves only this lambda, not the test.
		ASSERT_TRUE(QDir().rename(m_other, moved));
		ASSERT_TRUE(test::writeText(m_other, "in the way"));
		d.click(B::Ok);
		stayedOpen = !d.accepted();
		// Copied before Apply runs into the same failure and adds a second prompt: one entry here,
		// two after the run.
		promptsAtFailure = briefs(d.m_recorder.m_prompts);
		// the edits are still there
		EXPECT_EQ(d.editWidget()->findChild<QLineEdit *>("lineEditInvestigator")->text(), "lost?");
		d.click(B::Apply);
		d.click(B::Cancel);
	} });
	EXPECT_TRUE(stayedOpen);
	EXPECT_FALSE(written);
	EXPECT_EQ(promptsAtFailure, std::vector<std::string>({ "critical: Error saving file" }));
	ASSERT_EQ(prompts().size(), 2u);
	EXPECT_EQ(prompts()[0].m_text, "Could not save material file '" + path + "'.");
	EXPECT_EQ(test::fileBytes(moved + "/brick_hygrothermal_7.m6"), original);
	// The folder still holds the material alone, so the failed saves left no temporary file in it.
	EXPECT_EQ(files(moved), QStringList({ "brick_hygrothermal_7.m6" }));
	// the message stack went to the log
	bool logged = false;
	// Other messages may have been captured as well, so the entries are searched for one with both
	// the error type and the text.
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		logged = logged || (e.type == KOR::MSG_ERROR && e.text.find("Couldn't write material file") != std::string::npos);
	EXPECT_TRUE(logged);
}


TEST_F(MaterialEditDialogTest, FunctionTableThatCannotBeWrittenBlocksTheSave) {
	const QString path = copyTestMaterial(m_other, "brick_all_sections_17.m6");
	const QByteArray original = test::fileBytes(path);
	std::vector<std::string> seen;
	EXPECT_FALSE(edit(path, { [&](ScriptedEditDialog & d) {
		// lambda(Theta_l) (0, 0.6), (0.3, 1.2): the second x typed below the first
		HyrMaterialChartTableWidget * thermal = d.editWidget()->findChild<HyrMaterialChartTableWidget *>("widgetThermalTransport");
		// The x values become 0 and -0.1 in place of 0 and 0.3, so they no longer increase
		// strictly.
		thermal->setTableValue1(true, 1, -0.1);
		ASSERT_TRUE(thermal->hasInvalidValues());
		// Apply and Ok are refused separately, which gives two equal prompts, and the dialog stays
		// open until Cancel.
		d.click(B::Apply);
		d.click(B::Ok);
		seen = briefs(d.m_recorder.m_prompts);
		EXPECT_FALSE(d.accepted());
		d.click(B::Cancel);
	} }));
	EXPECT_EQ(seen, std::vector<std::string>({ "critical: Error saving file", "critical: Error saving file" }));
	EXPECT_EQ(prompts()[0].m_text, "The function table 'Thermal transport' holds x values that do not increase strictly. "
								   "Correct them before saving.");
	EXPECT_EQ(test::fileBytes(path), original);
}


TEST_F(MaterialEditDialogTest, ResetReadsTheFileAgainAfterAsking) {
	const QString path = copyTestMaterial(m_other, "brick_hygrothermal_7.m6");
	QString afterNo, afterYes;
	edit(path, { [&](ScriptedEditDialog & d) {
		QLineEdit * investigator = d.editWidget()->findChild<QLineEdit *>("lineEditInvestigator");
		d.typeInvestigator("edited");
		// The answers are used in order, one per question: the first Reset is declined and keeps
		// "edited", the second is confirmed and brings back the empty field of the file.
		d.m_recorder.m_answers = { false, true };
		d.click(B::Reset);
		afterNo = investigator->text();
		d.click(B::Reset);
		afterYes = investigator->text();
		d.click(B::Cancel);
	} });
	EXPECT_EQ(afterNo, "edited");
	EXPECT_EQ(afterYes, "");
	// The question has an empty title, so its brief ends after the colon.
	ASSERT_EQ(briefs(prompts()), std::vector<std::string>({ "question: ", "question: " }));
	EXPECT_EQ(prompts()[0].m_text, "Read material file and restore dialog to original values (this will overwrite all "
								   "changes made in the dialog)?");
}


TEST_F(MaterialEditDialogTest, HelpOpensTheEditorPage) {
	// Created before the run so that it is in place when Help is clicked.
	test::UrlRecorder urls;
	const QString path = copyTestMaterial(m_other, "brick_hygrothermal_7.m6");
	edit(path, { [](ScriptedEditDialog & d) {
		d.click(B::Help);
		// Help leaves the dialog open, so Cancel is still needed to end the run.
		d.click(B::Cancel);
	} });
	ASSERT_EQ(urls.m_urls.size(), 1);
	EXPECT_EQ(urls.m_urls[0], QUrl(HyrSettings::instance().helpUrl(HyrSettings::URL_HELPER_MATERIAL_EDIT)));
}


TEST_F(MaterialEditDialogTest, ViewingIsReadOnlyAndKeepsTheTitle) {
	const QString path = copyTestMaterial(m_other, "brick_hygrothermal_7.m6");
	// This run gives the dialog a file title and leaves it editable. The view that follows must
	// keep the first and lock the second.
	edit(path, {});
	const QString title = m_dialog.windowTitle();
	// Each value starts as the opposite of what is expected, so the checks fail if the script
	// never runs.
	bool apply = true, ok = true, reset = true, cancel = false, readOnly = false;
	// Viewing does not go through edit(), so the script is queued directly.
	m_dialog.m_scripts = { [&](ScriptedEditDialog & d) {
		apply = d.enabled(B::Apply);
		ok = d.enabled(B::Ok);
		reset = d.enabled(B::Reset);
		cancel = d.enabled(B::Cancel);
		readOnly = d.editWidget()->findChild<QLineEdit *>("lineEditInvestigator")->isReadOnly();
		d.click(B::Cancel);
	} };
	m_dialog.viewMaterial(test::readTestMaterial("brick_all_sections_17.m6"));
	EXPECT_EQ(m_dialog.m_titleAtRun, title);
	EXPECT_FALSE(apply);
	EXPECT_FALSE(ok);
	EXPECT_FALSE(reset);
	EXPECT_TRUE(cancel);
	EXPECT_TRUE(readOnly);
	EXPECT_EQ(m_dialog.material().m_identification.m_name.string("en", false), "Solid brick");
}
