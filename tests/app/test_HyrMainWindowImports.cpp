/*
 * Drives the main window's three import commands through their modal dialogs and checks box texts,
 * dialog order, wizard contents and the resulting project. A test queues one handler per expected
 * dialog in a test::ModalScript and then triggers the command; the handlers answer while that call
 * is still running, so the checks after it see the finished outcome. Importers come from a shared
 * registry: the fixture installs scripted ones, steered through ImporterScript, and tests of the
 * real parsing and material lookup first reset the registry with nullptr. The scripted importers
 * refer to fixture members and therefore have to leave the registry before the fixture is
 * destroyed.
 */
#include <memory>
#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QWizard>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ForeignImportFixture.h"
#include "ImportTestSupport.h"
#include "MainWindowTestSupport.h"

#include "HyrMainWindow.h"
#include "HyrNewProjectWPGeometry.h"
#include "HyrNewProjectWPInfo.h"
#include "HyrProjectImportRegistry.h"
#include "HyrVarnakConstructionSelectionDialog.h"
#include "HyrWelcomeScreen.h"

namespace {

/*! A foreign importer (VESK) or reader (Varnak) that accepts one version and answers as told. */
struct ImporterScript {
	/*! Accepted version. */
	QString				m_version;
	/*! Text of unsupportedMessage(). */
	QString				m_supportedVersions;
	// Result that run() returns. m_error is handed out only when this is false, so an error text
	// can be set in advance without touching successful calls.
	bool				m_succeed = true;
	QString				m_error;
	/*! Appended by the import. */
	HyrImportMessages	m_messages;
	// Counts entries into run(), failed ones included. A file turned down by canRead() is not
	// counted, which lets a test prove that the import itself was not started.
	int					m_calls = 0;
};

// Common base for two interfaces whose import methods differ in name and data type. Interface
// supplies the virtual methods to override and Format the one detection format to accept; a
// derived class only forwards its own import method to run().
template <typename Interface, int Format>
class ScriptedImporter : public Interface {
public:
	// Keeps a reference, not a copy, so that a test can change version, messages or result after
	// the registry has taken over the importer. The script has to outlive the importer.
	explicit ScriptedImporter(ImporterScript & script) : m_script(script) {}
	QString description() const override { return "scripted importer"; }
	// Format and version must both match exactly. With m_version "2.4", a VESK file of version
	// "2.0" is turned down, and the command shows unsupportedMessage() as its reason instead of
	// calling run().
	bool canRead(const HyrImportDetection & detection) const override {
		return detection.format == Format && detection.version == m_script.m_version;
	}
	// The detection is ignored, so the text is the same for accepted and refused versions. The
	// VESK command also lists it as an info line when the version is accepted.
	QString unsupportedMessage(const HyrImportDetection &) const override { return m_script.m_supportedVersions; }

protected:
	// The data object is left as the caller passed it, even on success. With the scripted Varnak
	// reader there is therefore no construction to select.
	template <typename Data>
	bool run(Data &, HyrImportMessages & messages, QString & errorText) {
		++m_script.m_calls;
		// Done before the result is decided, so that a failing import delivers its messages too.
		// Appending keeps what the caller has already collected in the list.
		messages.append(m_script.m_messages);
		if (!m_script.m_succeed)
			errorText = m_script.m_error;
		return m_script.m_succeed;
	}
	ImporterScript & m_script;
};

// Inside this class the plain name ScriptedImporter stands for the full base specialisation, so
// the using declaration inherits its constructor without repeating the template arguments.
class ScriptedVeskImporter : public ScriptedImporter<IHyrVersionedVeskProjectImporter, HyrImportDetection::IF_VESK> {
public:
	using ScriptedImporter::ScriptedImporter;
	bool importProject(const QString &, HyrWizardSeed & seed, HyrImportMessages & messages, QString & errorText) override {
		return run(seed, messages, errorText);
	}
};

class ScriptedVarnakReader : public ScriptedImporter<IHyrVersionedVarnakProjectReader, HyrImportDetection::IF_VARNAK> {
public:
	using ScriptedImporter::ScriptedImporter;
	bool readProject(const QString &, HyrVarnakProjectData & data, HyrImportMessages & messages, QString & errorText) override {
		return run(data, messages, errorText);
	}
};

// The report labels type 0 as Info, 1 as Warning and 2 as Error. The parameter is a plain int so
// that a test can also pass a number without a label, such as 7.
HyrImportMessage message(int type, const char * text) {
	return HyrImportMessage{ type, text };
}

// Report line for a VESK file of version 2.4 only; tests with another version spell the line out
// with their own number.
const char * const VESK_DETECTED = "Info: Detected import format 'VESK', root 'VeskProject', version '2.4'.";

// Prepares the scripted importers, a settings scope and a temporary folder. The main window is
// left to the tests, so each can still change the registry or add material databases before
// creating it.
class MainWindowImportTest : public ::testing::Test {
protected:
	MainWindowImportTest() {
		// May come before the versions are assigned below, because the importers only store
		// references here and canRead() looks the version up when it is called.
		HyrProjectImportRegistry::instance().setImporters(std::make_unique<ScriptedVeskImporter>(m_vesk),
														  std::make_unique<ScriptedVarnakReader>(m_varnak));
		m_vesk.m_version = "2.4";
		m_vesk.m_supportedVersions = "Supported VESK versions: 2.4.";
		m_varnak.m_version = "3.5";
	}
	// The registry lives on after the fixture, while its importers refer to m_vesk and m_varnak.
	// They are removed here because the destructor body runs before the members are destroyed.
	// Passing nullptr also puts the built-in importers back in charge for later tests.
	~MainWindowImportTest() override {
		HyrProjectImportRegistry::instance().setImporters(nullptr, nullptr);
	}

	/*! Writes a file into the temporary folder; returns its path. */
	QString file(const std::string & name, const std::string & content) {
		return QString::fromStdString(m_tmp.writeFile(name, content));
	}
	/*! Opens wall.h6p with an unsaved change. */
	void openChangedWall(HyrMainWindow & w) {
		test::copyBrickMaterial(m_dir);
		m_wall = test::copyFixture("wall.h6p", m_dir);
		w.projectHandler().loadProject(&w, m_wall);
		// A failed ASSERT leaves only this helper, not the calling test, which then goes on and
		// reports further failures.
		ASSERT_TRUE(w.projectHandler().isValid());
		// The undo command marks the project as modified, and that is what makes a later close ask
		// about saving. Tests answer that question with Cancel or Discard.
		HyrMainWindow::addUndoCommand(new test::CommentCommand("changed"));
		ASSERT_TRUE(w.projectHandler().isModified());
	}
	// Returns only after the command and its modal dialogs have ended, so the ModalScript that
	// answers them has to exist before the call.
	void trigger(HyrMainWindow & w, const char * actionName) { test::action(w, actionName)->trigger(); }

	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
	test::TempDir			m_tmp{ "hygrion_import_commands" };
	// Initialised from m_tmp and therefore has to stay declared after it.
	QString					m_dir = QString::fromStdString(m_tmp.path());
	// Empty until openChangedWall() has run; afterwards the path that tells whether the original
	// project is still open.
	QString					m_wall;
	ImporterScript			m_vesk;
	ImporterScript			m_varnak;
};

} // namespace


TEST(HyrMainWindowImportMessagesTest, OneLinePerMessageLabelledByType) {
	EXPECT_EQ(HyrMainWindow::formatImportMessages({}), "");
	// Type 7 has no label, so its line begins with the bare colon. No line break follows the last
	// message.
	EXPECT_EQ(HyrMainWindow::formatImportMessages({ message(0, "a"), message(1, "b"), message(7, "c") }),
			  "Info: a\nWarning: b\n: c");
	// the report is trimmed as a whole
	EXPECT_EQ(HyrMainWindow::formatImportMessages({ message(2, "broken "), message(0, " ") }), "Error: broken \nInfo:");
}


TEST_F(MainWindowImportTest, BuiltInImportersStateTheirSupportedVersions) {
	HyrProjectImportRegistry::instance().setImporters(nullptr, nullptr);
	HyrMainWindow w;
	const QString vesk = file("wall.v2p", "<VeskProject version=\"2.4\"/>");
	// Version 3.6 lies just above the accepted range 3.4 to 3.5, so the reader refuses the file
	// although its format is recognised.
	const QString varnak = file("room.rmxml", "<RoomModelProject version=\"3.6\"><Room/></RoomModelProject>");
	// One script serves both commands in a row: entries 0 and 1 belong to the VESK command, 2 and
	// 3 to the Varnak command. The message boxes are thus m_seen[1] and m_seen[3].
	test::ModalScript dialogs({ test::chooseFile(vesk), test::click(QMessageBox::Ok),
								test::chooseFile(varnak), test::click(QMessageBox::Ok) });
	trigger(w, "actionFileImportVeskProject");
	trigger(w, "actionFileImportVarnakProject");
	ASSERT_EQ(dialogs.count(), 4);
	// a schema the VESK importer does not read: its statement, then the two info lines
	const QString statement = "This Hygrion build supports VESK program versions 2.3 to 2.4. The readable project "
		"schema currently accepted is 'VeskProject' version '2.4'. VESK project files do not expose the program "
		"version directly, so support is validated via the file schema.";
	EXPECT_EQ(dialogs.m_seen[1].m_title, "Import VESK project");
	EXPECT_EQ(dialogs.m_seen[1].m_text, statement + "\n\n" + VESK_DETECTED + "\nInfo: " + statement);
	const QString varnakStatement = "This Hygrion build supports Varnak project versions 3.4 to 3.5. Detected project "
		"version is '3.6'.";
	EXPECT_EQ(dialogs.m_seen[3].m_title, "Import Varnak project");
	EXPECT_EQ(dialogs.m_seen[3].m_text, varnakStatement + "\n\n"
										"Info: Detected import format 'Varnak', root 'RoomModelProject', version '3.6'.\n"
										"Info: " + varnakStatement);
	EXPECT_FALSE(w.projectHandler().isValid());
}


// Runs the built-in importer on a fixture file against real material databases. The wizard's
// presets are recorded by its handler before the wizard is finished, since the dialog can no
// longer be queried once the command has returned.
TEST_F(MainWindowImportTest, VeskProjectPresetsTheWizardAfterOneBoxForItsWarning) {
	HyrProjectImportRegistry::instance().setImporters(nullptr, nullptr);
	test::MaterialDatabases databases;
	databases.add("Lime_plaster_12.m6");
	databases.add("bricks/Solid_brick_30.m6", "brick_all_sections_17.m6");
	// the same id in the user database: a warning per layer of that id
	databases.add("Copy_12.m6", "brick_all_sections_17.m6", true);
	const QString wall = m_dir + "/wall.v2p";
	ASSERT_TRUE(QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/vesk/wall.v2p", wall));

	// The start values differ from the expected ones, so the checks below fail if the handler
	// never met a wizard.
	struct Seen {
		int			m_columns = -1;
		int			m_rows = -1;
		bool		m_noLocation = false;
		std::size_t	m_layers = 0;
		QString		m_description;
	} seen;
	HyrMainWindow w;
	test::ModalScript dialogs({ test::chooseFile(wall), test::click(QMessageBox::Ok), [&seen](QWidget * d) {
		if (QWizard * wizard = qobject_cast<QWizard *>(d)) {
			seen.m_columns = wizard->findChild<QSpinBox *>("spinBoxColumnCount")->value();
			seen.m_rows = wizard->findChild<QSpinBox *>("spinBoxRowCount")->value();
			seen.m_noLocation = wizard->findChild<QRadioButton *>("radioButtonNoClimateData")->isChecked();
			seen.m_layers = wizard->findChild<HyrNewProjectWPGeometry *>()->layers().size();
			seen.m_description = wizard->findChild<HyrNewProjectWPInfo *>()->findChild<QTextEdit *>()->toPlainText();
		}
		test::finishNewProjectWizard()(d);
	} });
	trigger(w, "actionFileImportVeskProject");
	// Comparing the class names first makes a missing or additional dialog show up by name. The
	// ASSERT on the count then guards the access to m_seen by index.
	EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox, HyrNewProjectWizardDialog");
	ASSERT_EQ(dialogs.count(), 3);
	EXPECT_EQ(dialogs.m_seen[1].m_title, "Import VESK project");
	const QStringList report = dialogs.m_seen[1].m_text.split('\n');
	// The exact number keeps the fixed indexes below valid; only the telling lines are compared.
	ASSERT_EQ(report.size(), 10);
	EXPECT_EQ(report[0], "Info: Detected import format 'VESK', root 'VeskProject', version '2.0'.");
	EXPECT_EQ(report[2], "Info: Using VESK importer (program range 2.3-2.4, schema 2.0).");
	// the decimal comma of the fixture's first material
	EXPECT_EQ(report[3], "Warning: Cannot read '0,5' as a number in attribute 'm_Aw' of material 12 (line 15 of '"
			  + wall + "'). The value is not used.");
	EXPECT_EQ(report[5], "Warning: Multiple Hygrion materials with id 12 were found for 'Lime plaster'. Using 'Brick'.");
	EXPECT_EQ(report[9], "Info: Prepared wizard seed for 3 imported construction layers.");
	EXPECT_EQ(seen.m_layers, 3u);
	// The layers of a wall stand side by side, so three layers give three columns and one row.
	EXPECT_EQ(seen.m_columns, 3);
	EXPECT_EQ(seen.m_rows, 1);
	EXPECT_TRUE(seen.m_noLocation);
	// The text in angle brackets and the line break have to arrive literally; read as HTML,
	// <retrofit> would vanish from the plain text.
	EXPECT_EQ(seen.m_description, "Imported from VESK project 'wall.v2p'.\n\nNorth wall, 1910 <retrofit>\nsecond line");

	// the finished wizard made the new project with the imported layers
	ASSERT_TRUE(w.projectHandler().isValid());
	const HYGRION::Project & project = w.projectHandler().project();
	// Three layers but two references: layers with the same material share one entry. For id 12
	// the entry points to the file in the general database, not to the copy in the user database.
	ASSERT_EQ(project.m_materials.m_materialReferences.size(), 2u);
	EXPECT_EQ(project.m_materials.m_materialReferences[0].m_filename.str(), "${Material Database}/Lime_plaster_12.m6");
	EXPECT_EQ(project.m_materials.m_materialReferences[1].m_filename.str(), "${Material Database}/bricks/Solid_brick_30.m6");
}


// The chosen file is readable XML with a foreign root element, so the command fails only after the
// file dialog has been accepted. The folder must be stored by then.
TEST_F(MainWindowImportTest, ImportFolderIsRememberedAlsoWhenTheImportFails) {
	HyrMainWindow w;
	QDir().mkpath(m_dir + "/sub");
	const QString own = QString::fromStdString(m_tmp.writeFile("sub/own.v2p", "<HygrionProject fileVersion=\"6.1\"/>"));
	// Filled by the third handler, which is not used by the first command. It waits for the Varnak
	// command, notes the folder its file dialog starts in and rejects the dialog, which ends that
	// command without an import.
	QString startDirectory;
	test::ModalScript dialogs({ test::chooseFile(own), test::click(QMessageBox::Ok),
								[&startDirectory](QWidget * d) {
									if (QFileDialog * fd = qobject_cast<QFileDialog *>(d))
										startDirectory = fd->directory().absolutePath();
									static_cast<QDialog *>(d)->reject();
								} });
	trigger(w, "actionFileImportVeskProject");
	ASSERT_EQ(dialogs.count(), 2);
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Import VESK project");
	EXPECT_EQ(dialogs.m_seen[1].m_text, "Unsupported project root element 'HygrionProject'.");
	EXPECT_EQ(HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_LAST_IMPORT_DIRECTORY).toString(), m_dir + "/sub");
	// all three import commands start there
	trigger(w, "actionFileImportVarnakProject");
	EXPECT_EQ(startDirectory, m_dir + "/sub");
	// The root element is refused before the importer is reached.
	EXPECT_EQ(m_vesk.m_calls, 0);
}


TEST_F(MainWindowImportTest, VeskImportReportsWarningsAndPresetsANewProject) {
	const QString vesk = file("wall.v2p", "<VeskProject version=\"2.4\"/>");
	HyrMainWindow w;
	m_vesk.m_messages = { message(0, "Read 3 layers."), message(1, "Duplicate material id 7 of <b>Brick</b>.") };
	// Differs from the expected value, so the check fails if no message box was seen. AutoText is
	// also the default of QMessageBox and could render the <b> of the scripted warning as markup.
	Qt::TextFormat format = Qt::AutoText;
	{
		// Each script has a block of its own, so that it has ended before the next one is set up.
		test::ModalScript dialogs({ test::chooseFile(vesk), [&format](QWidget * d) {
			if (QMessageBox * box = qobject_cast<QMessageBox *>(d))
				format = box->textFormat();
			test::click(QMessageBox::Ok)(d);
		}, test::finishNewProjectWizard() });
		trigger(w, "actionFileImportVeskProject");
		ASSERT_EQ(dialogs.count(), 3);
		EXPECT_EQ(dialogs.m_seen[2].m_className, "HyrNewProjectWizardDialog");
		EXPECT_EQ(dialogs.m_seen[1].m_className, "QMessageBox");
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Import VESK project");
		EXPECT_EQ(dialogs.m_seen[1].m_text, QString(VESK_DETECTED) + "\nInfo: Supported VESK versions: 2.4.\n"
											"Info: Read 3 layers.\nWarning: Duplicate material id 7 of <b>Brick</b>.");
	}
	// the importer's texts are no markup
	EXPECT_EQ(format, Qt::PlainText);
	// the assistant made a project that has no file yet
	ASSERT_TRUE(w.projectHandler().isValid());
	EXPECT_EQ(w.projectHandler().projectFile(), "");

	// infos and errors without a warning: no box; the open project is closed first, and kept
	// when the user cancels
	m_vesk.m_messages = { message(0, "Read 3 layers."), message(2, "Layer 2 has no thickness.") };
	{
		// The wizard's project is discarded first, so that the following imports start with
		// wall.h6p as the open project.
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}
	openChangedWall(w);
	{
		test::ModalScript dialogs({ test::chooseFile(vesk), test::click(QMessageBox::Cancel) });
		trigger(w, "actionFileImportVeskProject");
		// The QMessageBox here is the close question and not the import report; the class name
		// alone cannot tell them apart, hence the check of the title.
		EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox");
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Save project before closing");
	}
	EXPECT_EQ(w.projectHandler().projectFile(), m_wall);
	EXPECT_TRUE(w.projectHandler().isModified());
	{
		test::ModalScript dialogs({ test::chooseFile(vesk), test::click(QMessageBox::Discard),
									test::finishNewProjectWizard() });
		trigger(w, "actionFileImportVeskProject");
		EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox, HyrNewProjectWizardDialog");
	}
	ASSERT_TRUE(w.projectHandler().isValid());
	EXPECT_EQ(w.projectHandler().projectFile(), "");
	// One call per triggered import, the cancelled one included: the file is read before the
	// question about the open project is asked.
	EXPECT_EQ(m_vesk.m_calls, 3);
}


TEST_F(MainWindowImportTest, VeskFailuresShowTheirReasonAndTheReport) {
	HyrMainWindow w;
	openChangedWall(w);
	struct Case {
		const char *	m_version;
		bool			m_succeed;
		const char *	m_text;
	};
	// In the first row canRead() accepts the file and run() fails with m_error. In the second
	// canRead() already refuses version 2.0, so run() is not called and the value of m_succeed has
	// no effect.
	const Case cases[] = {
		{ "2.4", false, "Broken layer table.\n\n" },
		// a version the importer does not take: its statement of the supported versions
		{ "2.0", true, "Supported VESK versions: 2.4.\n\n" },
	};
	m_vesk.m_error = "Broken layer table.";
	for (const Case & c : cases) {
		m_vesk.m_succeed = c.m_succeed;
		// Each round overwrites the same file with its own version.
		const QString vesk = file("wall.v2p", std::string("<VeskProject version=\"") + c.m_version + "\"/>");
		test::ModalScript dialogs({ test::chooseFile(vesk), test::click(QMessageBox::Ok) });
		trigger(w, "actionFileImportVeskProject");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Import VESK project");
		// The reason comes first, then a blank line and the report. For version 2.0 the same
		// sentence therefore appears twice, once as the reason and once as an info line.
		EXPECT_EQ(dialogs.m_seen[1].m_text, QString(c.m_text) + "Info: Detected import format 'VESK', root 'VeskProject', "
											"version '" + c.m_version + "'.\nInfo: Supported VESK versions: 2.4.");
	}
	// Only the round with version 2.4 reached the importer; its failure counts as a call.
	EXPECT_EQ(m_vesk.m_calls, 1);
	// the open project is untouched
	EXPECT_EQ(w.projectHandler().projectFile(), m_wall);
	EXPECT_TRUE(w.projectHandler().isModified());
}


// Goes through three ways to end without a project in one window: selection cancelled, selection
// accepted with nothing chosen, and a reader that fails before the selection is shown.
TEST_F(MainWindowImportTest, VarnakImportEndsSilentlyWhenTheSelectionIsCancelled) {
	const QString varnak = file("room.xml", "<RoomModelProject version=\"3.5\"/>");
	// The warning makes the silent end a real check: although the reader has reported it, no box
	// may appear after the user cancels.
	m_varnak.m_messages = { message(1, "Room 2 has no window.") };
	HyrMainWindow w;
	{
		test::ModalScript dialogs({ test::chooseFile(varnak), test::cancel() });
		trigger(w, "actionFileImportVarnakProject");
		EXPECT_EQ(dialogs.classes(), "QFileDialog, HyrVarnakConstructionSelectionDialog");
	}
	EXPECT_FALSE(w.projectHandler().isValid());

	// accepted without a construction to choose: the seed preparation fails with the messages
	// of all steps
	{
		// Calls accept() on the dialog itself, because the scripted reader supplies no
		// construction that could be selected first.
		test::ModalScript dialogs({ test::chooseFile(varnak), [](QWidget * d) { static_cast<QDialog *>(d)->accept(); },
									test::click(QMessageBox::Ok) });
		trigger(w, "actionFileImportVarnakProject");
		ASSERT_EQ(dialogs.count(), 3);
		EXPECT_EQ(dialogs.m_seen[2].m_title, "Import Varnak project");
		EXPECT_EQ(dialogs.m_seen[2].m_text, "No Varnak construction was selected for import.\n\n"
											"Info: Detected import format 'Varnak', root 'RoomModelProject', version '3.5'.\n"
											"Warning: Room 2 has no window.");
	}
	// a failing reader
	m_varnak.m_succeed = false;
	m_varnak.m_error = "Room list missing.";
	// Without the earlier warning the report consists of the detection line alone.
	m_varnak.m_messages.clear();
	{
		test::ModalScript dialogs({ test::chooseFile(varnak), test::click(QMessageBox::Ok) });
		trigger(w, "actionFileImportVarnakProject");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Room list missing.\n\n"
											"Info: Detected import format 'Varnak', root 'RoomModelProject', version '3.5'.");
	}
	EXPECT_FALSE(w.projectHandler().isValid());
}


TEST_F(MainWindowImportTest, VarnakProjectPresetsTheWizardWithTheChosenConstruction) {
	HyrProjectImportRegistry::instance().setImporters(nullptr, nullptr);
	test::MaterialDatabases databases;
	// The material names inside the files do not follow the file names, which shows that the
	// lookup goes by id: Lime_40.m6 appears in the wizard as "Brick" and Wool_30.m6 as "Solid
	// brick". The floor does not use Brick_12.m6, so it must not turn up among the project's
	// references.
	databases.add("Brick_12.m6");
	databases.add("insulation/Wool_30.m6", "brick_all_sections_17.m6");
	databases.add("plaster/Lime_40.m6");
	const QString room = m_dir + "/room.xml";
	ASSERT_TRUE(QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/varnak/room.xml", room));

	struct Seen {
		int			m_rows = -1;
		int			m_columns = -1;
		std::vector<HyrNewProjectLayer>	m_layers;
		QString		m_description;
	} seen;
	HyrMainWindow w;
	test::ModalScript dialogs({ test::chooseFile(room), [](QWidget * d) {
		// the floor, the second construction of the room
		if (HyrVarnakConstructionSelectionDialog * dlg = qobject_cast<HyrVarnakConstructionSelectionDialog *>(d)) {
			// Rows count from zero. The selection has to precede the click on Ok, since accepting
			// without a chosen construction makes the import fail.
			dlg->findChild<QTableWidget *>()->selectRow(1);
			dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
		}
		else
			test::closeModal(d);
	}, test::click(QMessageBox::Ok), [&seen](QWidget * d) {
		if (QWizard * wizard = qobject_cast<QWizard *>(d)) {
			seen.m_columns = wizard->findChild<QSpinBox *>("spinBoxColumnCount")->value();
			seen.m_rows = wizard->findChild<QSpinBox *>("spinBoxRowCount")->value();
			seen.m_layers = wizard->findChild<HyrNewProjectWPGeometry *>()->layers();
			seen.m_description = wizard->findChild<HyrNewProjectWPInfo *>()->findChild<QTextEdit *>()->toPlainText();
		}
		test::finishNewProjectWizard()(d);
	} });
	trigger(w, "actionFileImportVarnakProject");
	// the fixture's decimal comma and "nan" of material 40 are named in a box before the wizard
	EXPECT_EQ(dialogs.classes(), "QFileDialog, HyrVarnakConstructionSelectionDialog, QMessageBox, HyrNewProjectWizardDialog");
	// Index 2 is the highest one read below, so three dialogs are enough to go on; a wrong
	// sequence has already been reported by the check of the class names.
	ASSERT_GE(dialogs.count(), 3);
	// Looks for this one warning only, so other lines of the report do not matter here. indexOf()
	// gives -1 if it is absent, and the whole text is then printed.
	EXPECT_NE(dialogs.m_seen[2].m_text.indexOf("Warning: Cannot read '12,5' as a number in attribute 'w80' of material 40 "
											   "(line 59 of '" + room + "'). The value is not used."), -1)
		<< dialogs.m_seen[2].m_text.toStdString();
	// a floor: one column, a row per layer
	EXPECT_EQ(seen.m_columns, 1);
	EXPECT_EQ(seen.m_rows, 2);
	ASSERT_EQ(seen.m_layers.size(), 2u);
	EXPECT_EQ(seen.m_layers[0].m_thickness, 0.02);
	EXPECT_EQ(seen.m_layers[0].m_materialName, "Brick");
	EXPECT_EQ(seen.m_layers[1].m_thickness, 0.05);
	EXPECT_EQ(seen.m_layers[1].m_materialName, "Solid brick");
	// Angles are written with one decimal and areas with two, so a missing window area reads 0.00.
	// The characters <, & and > and the line break have to come through unchanged.
	EXPECT_EQ(seen.m_description, "Attic flat\nImported from Varnak construction 'Floor slab'.\n"
		"Orientation: 0.0 deg, inclination: 0.0 deg, opaque area: 16.25 m2, window area: 0.00 m2.\n\n"
		"Bedroom under the roof, a < b & c <retrofit>\nsecond line");

	ASSERT_TRUE(w.projectHandler().isValid());
	const HYGRION::Project & project = w.projectHandler().project();
	ASSERT_EQ(project.m_materials.m_materialReferences.size(), 2u);
	// The references follow the order of the layers: the first layer uses material 40, the second
	// material 30.
	EXPECT_EQ(project.m_materials.m_materialReferences[0].m_filename.str(), "${Material Database}/plaster/Lime_40.m6");
	EXPECT_EQ(project.m_materials.m_materialReferences[1].m_filename.str(), "${Material Database}/insulation/Wool_30.m6");
}


TEST_F(MainWindowImportTest, Version5PackageBesideItsFolderIsRefused) {
	HyrMainWindow w;
	// The content is no zip archive, which plays no part in the first attempt: the existing folder
	// is noticed before the package is unpacked.
	const QString package = file("x.hpk", "PK not really a package");
	QDir().mkpath(m_dir + "/x");
	// A file inside the folder makes it visible if the refused import had emptied or replaced it.
	m_tmp.writeFile("x/keep.txt", "kept");
	{
		test::ModalScript dialogs({ test::chooseFile(package), test::click(QMessageBox::Ok) });
		trigger(w, "actionFileImportH5Project");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Import HYGRION 5 project");
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Import HYGRION 5 project");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Target directory '" + m_dir + "/x' exists already. Please remove this "
											"directory first before attempting conversion.");
	}
	EXPECT_EQ(QDir(m_dir + "/x").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList("keep.txt"));
	// Exactly these two entries, so the refused import has left no additional files beside the
	// package.
	EXPECT_EQ(QDir(m_dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({ "x", "x.hpk" }));
	// the folder is remembered before the refusal
	EXPECT_EQ(HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_LAST_IMPORT_DIRECTORY).toString(), m_dir);

	// without the folder the package is unpacked: this one is no zip archive and is refused
	QDir(m_dir + "/x").removeRecursively();
	{
		test::ModalScript dialogs({ test::chooseFile(package), test::click(QMessageBox::Ok) });
		trigger(w, "actionFileImportH5Project");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Import error");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Cannot extract project package '" + package + "'.\n"
											"The file is no zip archive or cannot be read.");
	}
	EXPECT_FALSE(w.projectHandler().isValid());
	// The failed unpacking must not leave a target folder behind; it would make the next attempt
	// end with the refusal tested above.
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/x"));
}


TEST_F(MainWindowImportTest, Version5ProjectIsConvertedAndOpenedAfterTheCloseQuestion) {
	HyrMainWindow w;
	// Shared with the interaction below: the test sets m_target and m_modalResult as the user's
	// answers and reads m_proposedTarget and m_modalRuns back.
	test::ScriptedImportInteraction::Script script;
	HyrProjectImportDialog * conversion = w.projectImportDialog();
	// The window uses this same dialog object for its later imports, so one replacement serves the
	// whole test.
	conversion->setInteraction(std::make_unique<test::ScriptedImportInteraction>(script, *conversion));
	// The balance equations are set explicitly so that the converted project can be recognised at
	// the end: ENERGY MOISTURE becomes the module BEHeatMoisture.
	const std::string hpj = test::hpjText(test::convertible({ "[INIT]", "BALANCE_EQUATIONS = ENERGY MOISTURE" }));

	// a suffix "HPK" is no package: the file goes to the conversion as it is, also beside a
	// folder of its base name; the user cancels the choice of the target
	const QString upper = file("y.HPK", hpj);
	QDir().mkpath(m_dir + "/y");
	{
		test::ModalScript dialogs({ test::chooseFile(upper) });
		trigger(w, "actionFileImportH5Project");
		EXPECT_EQ(dialogs.count(), 1);
	}
	// The proposal is the source's folder and base name with the suffix h6p, so y.HPK gives y.h6p.
	// m_target is still empty, which stands for the cancelled choice, and the command ends before
	// a conversion runs.
	EXPECT_EQ(script.m_proposedTarget, m_dir + "/y.h6p");
	EXPECT_EQ(script.m_modalRuns, 0);

	// converted, and the changed project is kept when the user cancels the close
	openChangedWall(w);
	const QString source = file("old.hpj", hpj);
	// With a target and a modal result of 1 the scripted user now lets the conversion go through.
	script.m_target = m_dir + "/converted.h6p";
	script.m_modalResult = 1;
	{
		test::ModalScript dialogs({ test::chooseFile(source), test::click(QMessageBox::Cancel) });
		trigger(w, "actionFileImportH5Project");
		EXPECT_EQ(dialogs.classes(), "QFileDialog, QMessageBox");
	}
	// The conversion writes its target before the close question appears. Cancel therefore leaves
	// both the converted file on disk and the changed project open.
	EXPECT_TRUE(QFile::exists(script.m_target));
	EXPECT_EQ(w.projectHandler().projectFile(), m_wall);
	EXPECT_TRUE(w.projectHandler().isModified());

	// the welcome page's button runs the same command
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}
	{
		test::ModalScript dialogs({ test::chooseFile(source) });
		// No project is open at this point, so the file dialog is the only one expected; the
		// target still comes from the script.
		emit w.findChild<HyrWelcomeScreen *>()->importH5ProjectClicked();
		EXPECT_EQ(dialogs.count(), 1);
	}
	ASSERT_TRUE(w.projectHandler().isValid());
	EXPECT_EQ(w.projectHandler().projectFile(), script.m_target);
	EXPECT_EQ(w.projectHandler().project().m_init.m_balanceEquationModule, "BEHeatMoisture");
	// Counts the conversion before the cancelled close and the one started from the welcome page;
	// the attempt with y.HPK did not get that far.
	EXPECT_EQ(script.m_modalRuns, 2);
}
