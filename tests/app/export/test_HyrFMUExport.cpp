// The FMU export of the main window on the example wall: the archive's entries as unzip lists
// them, the stand-in solver libraries copied under the model name, the model description (checked
// by the FMI essentials checker), the resources read back and accepted by the built solver; and
// the failures, each with its message, no archive and no working directory left behind.

#include <memory>

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_Directories.h>

#include "ExportTestSupport.h"
#include "FmiDescriptionChecker.h"
#include "HyrFMIExportDialog.h"
#include "HyrFMUExport.h"
#include "HyrMainWindow.h"
#include "HyrProjectExport.h"
#include "MainWindowTestSupport.h"

namespace {

/*! Bytes of the stand-in solver libraries, one per platform. */
const QByteArray LINUX_BYTES("\x7f" "ELF stand-in of the Linux solver library\n");
const QByteArray WINDOWS_BYTES("MZ stand-in of the Windows solver library\n");
const QByteArray MACOS_BYTES("\xcf\xfa\xed\xfe stand-in of the macOS solver library\n");

/*! The working directories in the temporary directory. */
QStringList workDirectories() {
	return QDir(QtVela::Directories::tmpDir()).entryList({ "fmu-export-*" }, QDir::AllEntries | QDir::Hidden);
}

/*! Clicks OK of the success box once the working directory has gone. */
test::ModalScript::Step okWhenCleanedUp() {
	return [](QWidget * w) {
		EXPECT_EQ(workDirectories(), QStringList()) << "while the box is shown";
		test::click(QMessageBox::Ok)(w);
	};
}

/*! Answers the FMU export dialog: the target path typed, then "Generate FMU". */
test::ModalScript::Step generateFmu(const QString & path) {
	return [path](QWidget * w) {
		if (qobject_cast<HyrFMIExportDialog *>(w) == nullptr) {
			test::closeModal(w);
			return;
		}
		if (!path.isEmpty())
			w->findChild<QtVela::BrowseFilenameWidget *>("lineEditFilePath")->m_lineEdit->setText(path);
		for (QAbstractButton * b : w->findChild<QDialogButtonBox *>("buttonBox")->buttons()) {
			if (b->text() == "Generate FMU")
				b->click();
		}
	};
}

class HyrFMUExportTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_projectDir = m_dir + "/data";
		test::copyExampleWall(m_projectDir);
		ASSERT_TRUE(QFile::copy(m_projectDir + "/materials/Masonry_101.m6", m_projectDir + "/materials/Unused_103.m6"));
		m_install = m_dir + "/install";
		QDir().mkpath(m_install);
		settings().m_installDir = m_install;
		m_window.reset(new HyrMainWindow);
		m_window->show();
	}
	void TearDown() override {
		if (handler().isValid()) {
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			handler().closeProject(m_window.get());
		}
		m_window.reset();
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HyrSettings & settings() { return m_settings.m_settings; }

	/*! Opens the example wall saved as 'fileName', made an FMU model: the outdoor temperature
		comes from outside, and a material and an external condition that nothing uses are added.
		The changes are not saved yet.
	*/
	void openWall(const QString & fileName = "my wall.h6p") {
		m_file = m_projectDir + "/" + fileName;
		ASSERT_TRUE(QFile::rename(m_projectDir + "/two_layer_wall.h6p", m_file));
		handler().loadProject(m_window.get(), m_file);
		ASSERT_TRUE(handler().isValid());
		HYGRION::Project & p = handler().project();
		ASSERT_EQ(p.m_conditions.m_ccList[0].m_name, "Outdoor temperature");
		HYGRION::ClimateCond & outdoor = p.m_conditions.m_ccList[0];
		outdoor.m_kind = HYGRION::ClimateCond::CK_EXTERNAL;
		outdoor.m_filename = KOR::Path();
		outdoor.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set(
			HYGRION::KeywordList::Keyword("ClimateCond::para_t", HYGRION::ClimateCond::P_CONSTANT_VALUE), 5, KOR::Unit("C"));
		HYGRION::ClimateCond unused = outdoor;
		unused.m_name = "Unused input";
		p.m_conditions.m_ccList.push_back(unused);
		HYGRION::MaterialReference material = p.m_materials.m_materialReferences[0];
		material.m_displayName = "Unused";
		material.m_filename = KOR::Path("${Project Directory}/materials/Unused_103.m6");
		p.m_materials.m_materialReferences.push_back(material);
		handler().setModified(13, nullptr);
	}

	void installLibraries(bool windows, bool macos) {
		ASSERT_TRUE(test::writeText(m_install + "/libHygrionSolverFMI.so", LINUX_BYTES));
		if (windows) {
			ASSERT_TRUE(test::writeText(m_install + "/HygrionSolverFMI.dll", WINDOWS_BYTES));
		}
		if (macos) {
			ASSERT_TRUE(test::writeText(m_install + "/libHygrionSolverFMI.dylib", MACOS_BYTES));
		}
	}

	/*! Runs the FMU export with the dialog answered by 'steps'; returns the boxes seen. */
	std::vector<test::ModalScript::Seen> exportFmu(const std::vector<test::ModalScript::Step> & steps) {
		test::ModalScript dialogs(steps);
		test::action(*m_window, "actionFileExportFMU")->trigger();
		return dialogs.m_seen;
	}

	/*! The boxes after the export dialog, as "title: text". */
	static QStringList boxes(const std::vector<test::ModalScript::Seen> & seen) {
		QStringList list;
		for (const test::ModalScript::Seen & s : seen) {
			if (s.m_className != "HyrFMIExportDialog")
				list << s.m_title + ": " + s.m_text;
		}
		return list;
	}

	/*! The working directories left in the temporary directory. */
	static QStringList workDirectoriesLeft() { return workDirectories(); }

	/*! Unpacks the archive with unzip (a reader of its own) into 'dir'. */
	static void unpack(const QString & archive, const QString & dir) {
		const test::RunResult r = test::runProgram(HYGRION_UNZIP, { "-q", archive, "-d", dir });
		ASSERT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	}

	test::TempDir					m_tmp;
	QString							m_dir;
	QString							m_projectDir;
	QString							m_install;
	QString							m_file;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

const char * const CREATED = "FMU Export complete: FMU '%1' created.";

} // namespace


// The whole archive: entries, libraries, model description, preview image and resources, which the
// project reader and the solver accept; the project is saved first, and what it does not use is
// neither exported nor a variable.
TEST_F(HyrFMUExportTest, ArchiveHoldsDescriptionResourcesAndLibraries) {
	ASSERT_NO_FATAL_FAILURE(openWall());
	ASSERT_NO_FATAL_FAILURE(installLibraries(false, false));
	const std::vector<test::ModalScript::Seen> seen = exportFmu({ generateFmu(QString()), okWhenCleanedUp() });
	EXPECT_EQ(boxes(seen), QStringList({ QString(CREATED).arg(m_projectDir + "/my_wall.fmu") }));
	EXPECT_FALSE(handler().isModified());
	EXPECT_TRUE(workDirectoriesLeft().isEmpty()) << workDirectoriesLeft().join(", ").toStdString();
	const QString archive = m_projectDir + "/my_wall.fmu";
	QStringList names = test::unzipNames(archive);
	names.sort();
	EXPECT_EQ(names, QStringList({ "binaries/", "binaries/linux64/", "binaries/linux64/my_wall.so", "model.png",
								   "modelDescription.xml", "resources/", "resources/Project.h6p", "resources/climate/",
								   "resources/climate/IndoorRelativeHumidity.ccd", "resources/climate/IndoorTemperature.ccd",
								   "resources/climate/OutdoorRelativeHumidity.ccd", "resources/materials/",
								   "resources/materials/InsulatingPlaster_102.m6", "resources/materials/Masonry_101.m6" }));

	const QString out = m_dir + "/unpacked";
	ASSERT_NO_FATAL_FAILURE(unpack(archive, out));
	EXPECT_EQ(test::fileBytes(out + "/binaries/linux64/my_wall.so"), LINUX_BYTES);
	EXPECT_EQ(test::fileBytes(out + "/model.png"), test::fileBytes(m_window->saveThumbNail()));
	EXPECT_TRUE(test::fileBytes(out + "/model.png").startsWith("\x89PNG"));

	const QByteArray description = test::fileBytes(out + "/modelDescription.xml");
	EXPECT_EQ(test::fmiDescriptionProblems(description).join("\n").toStdString(), "");
	const QString text = QString::fromUtf8(description);
	EXPECT_TRUE(text.contains("\tmodelName=\"my_wall\"\n"));
	EXPECT_TRUE(text.contains("\tversion=\"6.1.8\"\n"));
	EXPECT_TRUE(QRegularExpression("\n\tgenerationDateAndTime=\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\"\n")
					.match(text).hasMatch());
	// 365 days
	EXPECT_TRUE(text.contains("stopTime=\"3.1536e+07\""));
	// the one used external condition is the first variable; ten outputs of the wall give one value
	EXPECT_TRUE(text.contains("\t\t\tname=\"ClimateCond.Outdoor_temperature\"\n\t\t\tvalueReference=\"101\"\n"));
	EXPECT_FALSE(text.contains("Unused"));
	EXPECT_EQ(text.count("causality=\"input\""), 1);
	EXPECT_EQ(text.count("causality=\"output\""), 10);
	EXPECT_TRUE(text.contains("\t\t\tname=\"HeatFluxOutside\"\n"));
	EXPECT_FALSE(text.contains("name=\"RelativeHumidity\""));

	HYGRION::Project exported;
	ASSERT_NO_THROW(exported.readXML((out + "/resources/Project.h6p").toStdString(), false));
	ASSERT_EQ(exported.m_conditions.m_ccList.size(), 4u);
	EXPECT_EQ(exported.m_conditions.m_ccList[0].m_kind, HYGRION::ClimateCond::CK_EXTERNAL);
	for (const HYGRION::ClimateCond & cc : exported.m_conditions.m_ccList)
		EXPECT_NE(cc.m_name, "Unused input");
	ASSERT_EQ(exported.m_materials.m_materialReferences.size(), 2u);
	for (const HYGRION::MaterialReference & ref : exported.m_materials.m_materialReferences)
		EXPECT_NE(ref.m_displayName, "Unused");
	QDir().mkpath(m_dir + "/cwd");
	const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { "--test-init", out + "/resources/Project.h6p" },
											   m_dir + "/cwd");
	EXPECT_EQ(r.m_exitCode, 0) << r.m_out.toStdString() << r.m_err.toStdString();
}


// All three builds installed: one library per platform folder, named after the model. A second
// export to the same target asks, then replaces the archive.
TEST_F(HyrFMUExportTest, EveryInstalledLibraryIsCopiedAndTheArchiveReplaced) {
	ASSERT_NO_FATAL_FAILURE(openWall("Project.h6p"));
	ASSERT_NO_FATAL_FAILURE(installLibraries(true, true));
	const QString archive = m_dir + "/out/Model_1.fmu";
	QDir().mkpath(m_dir + "/out");
	const auto rename = [archive](QWidget * w) {
		if (HyrFMIExportDialog * d = qobject_cast<HyrFMIExportDialog *>(w))
			d->findChild<QLineEdit *>("lineEditModelName")->setText("Model_1");
		generateFmu(archive)(w);
	};
	EXPECT_EQ(boxes(exportFmu({ rename, test::click(QMessageBox::Ok) })), QStringList({ QString(CREATED).arg(archive) }));
	const QString out = m_dir + "/unpacked";
	ASSERT_NO_FATAL_FAILURE(unpack(archive, out));
	EXPECT_EQ(QDir(out + "/binaries").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
			  QStringList({ "darwin64", "linux64", "win64" }));
	EXPECT_EQ(test::fileBytes(out + "/binaries/linux64/Model_1.so"), LINUX_BYTES);
	EXPECT_EQ(test::fileBytes(out + "/binaries/win64/Model_1.dll"), WINDOWS_BYTES);
	EXPECT_EQ(test::fileBytes(out + "/binaries/darwin64/Model_1.dylib"), MACOS_BYTES);
	for (const char * folder : { "linux64", "win64", "darwin64" })
		EXPECT_EQ(QDir(out + "/binaries/" + folder).entryList(QDir::Files).size(), 1) << folder;
	// the project file had the fixed name already
	EXPECT_EQ(QDir(out + "/resources").entryList(QDir::Files), QStringList({ "Project.h6p" }));
	EXPECT_TRUE(test::fileBytes(out + "/modelDescription.xml").contains("modelIdentifier=\"Model_1\""));

	// again, with the Windows build gone: the question, then a new archive in place of the first
	QFile::remove(m_install + "/HygrionSolverFMI.dll");
	const std::vector<test::ModalScript::Seen> seen =
		exportFmu({ rename, test::click(QMessageBox::Yes), test::click(QMessageBox::Ok) });
	EXPECT_EQ(boxes(seen), QStringList({ "Overwrite FMU?: " + QString("The FMU '%1' exists already. Overwrite?").arg(archive),
										 QString(CREATED).arg(archive) }));
	QStringList names = test::unzipNames(archive);
	EXPECT_TRUE(names.contains("binaries/darwin64/Model_1.dylib"));
	EXPECT_FALSE(names.contains("binaries/win64/Model_1.dll"));
	EXPECT_TRUE(workDirectoriesLeft().isEmpty());
}


// Failures end with their message and write no archive; an existing archive stays as it was, and
// no working directory is left.
TEST_F(HyrFMUExportTest, FailuresWriteNoArchive) {
	ASSERT_NO_FATAL_FAILURE(openWall());
	const QString archive = m_dir + "/wall.fmu";
	ASSERT_TRUE(test::writeText(archive, "an older archive"));
	ASSERT_TRUE(test::writeText(m_dir + "/plain", "a file"));
	const auto nothingWritten = [this, archive](const char * what) {
		EXPECT_EQ(test::fileBytes(archive), "an older archive") << what;
		EXPECT_EQ(test::fileBytes(m_dir + "/plain"), "a file") << what;
		EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList({ "plain", "wall.fmu" })) << what;
		EXPECT_TRUE(workDirectoriesLeft().isEmpty()) << what;
	};

	// without the Linux build (the Windows build alone is no use): only the library's message
	ASSERT_TRUE(test::writeText(m_install + "/HygrionSolverFMI.dll", WINDOWS_BYTES));
	EXPECT_EQ(boxes(exportFmu({ generateFmu(archive), test::click(QMessageBox::Yes), test::click(QMessageBox::Ok) })),
			  QStringList({ "Overwrite FMU?: The FMU '" + archive + "' exists already. Overwrite?",
							"FMU Export Error: Error copying HYGRION FMI library '" + m_install
								+ "/libHygrionSolverFMI.so' into FMU directory structure (file missing?)." }));
	nothingWritten("without the Linux library");

	// a target in a folder that is a regular file
	ASSERT_NO_FATAL_FAILURE(installLibraries(false, false));
	EXPECT_EQ(boxes(exportFmu({ generateFmu(m_dir + "/plain/wall.fmu"), test::click(QMessageBox::Ok) })),
			  QStringList({ "FMU Export Error: Error compressing the FMU archive (maybe invalid target path or invalid "
							"characters used?)." }));
	nothingWritten("target in a file");

	// a preview image path that names a folder
	const QString thumbnail = QtVela::Directories::userDataDir() + "/thumbs/my wall.h6p.png";
	QFile::remove(thumbnail);
	ASSERT_TRUE(QDir().mkpath(thumbnail));
	QStringList seen = boxes(exportFmu({ generateFmu(archive), test::click(QMessageBox::Yes), test::click(QMessageBox::Ok) }));
	ASSERT_EQ(seen.size(), 2);
	EXPECT_TRUE(seen[1].startsWith("FMU Export Error: Error while assembling the FMU: Cannot copy the preview image '"
								   + thumbnail + "' to '" + QtVela::Directories::tmpDir() + "/fmu-export-"))
		<< seen[1].toStdString();
	EXPECT_TRUE(seen[1].endsWith("/model.png'.")) << seen[1].toStdString();
	nothingWritten("thumbnail");
	ASSERT_TRUE(QDir(thumbnail).removeRecursively());

	// a material file that has gone: the solver could not start, so the export stops before its
	// dialog with the check's error
	const QString masonry = m_projectDir + "/materials/Masonry_101.m6";
	const QByteArray masonryBytes = test::fileBytes(masonry);
	ASSERT_TRUE(QFile::remove(masonry));
	seen = boxes(exportFmu({ test::click(QMessageBox::Ok) }));
	EXPECT_EQ(seen, QStringList({ "FMU Export Error: The project cannot be exported as an FMU:\n\nError: material file is "
								  "missing: '" + masonry + "'.\n\n\"Check project\" reports this with advice." }));
	nothingWritten("material file");
	ASSERT_TRUE(test::writeText(masonry, masonryBytes));

	// a climate data file that has gone: so it is as well, before the dialog opens, with the
	// solver's words that name the file below the check's
	const QString humidity = m_projectDir + "/climate/OutdoorRelativeHumidity.ccd";
	ASSERT_TRUE(QFile::remove(humidity));
	seen = boxes(exportFmu({ test::click(QMessageBox::Ok) }));
	EXPECT_EQ(seen, QStringList({ "FMU Export Error: The project cannot be exported as an FMU:\n\nClimate data file for "
								  "'Outdoor RH' could not be read.\nCannot open file '" + humidity + "'.\n\n"
								  "\"Check project\" reports this with advice." }));
	nothingWritten("climate file");
}


// The files may change while the dialog is open: "Generate FMU" runs the check again and refuses
// as the export does before its dialog, writing nothing.
TEST_F(HyrFMUExportTest, FilesChangedWhileTheDialogWasOpenAreRefusedOnGenerate) {
	ASSERT_NO_FATAL_FAILURE(openWall());
	ASSERT_NO_FATAL_FAILURE(installLibraries(false, false));
	const QString archive = m_dir + "/wall.fmu";
	const QString masonry = m_projectDir + "/materials/Masonry_101.m6";
	const QString humidity = m_projectDir + "/climate/OutdoorRelativeHumidity.ccd";
	const struct {
		const char *	m_what;
		QString			m_file;
		QByteArray		m_from;
		QByteArray		m_to;
		QString			m_box;
	} cases[] = {
		{ "a material without LAMBDA", masonry, "  LAMBDA                   = 0.8 W/mK\n", "",
		  "FMU Export Error: The project cannot be exported as an FMU:\n\nError: parameter LAMBDA is missing in material "
		  "file '" + masonry + "'.\nError during initialization of material 'Masonry (example)' [#101]: Missing or "
		  "incomplete parametrization for thermal transport. Cannot simulate with energy balance equation.\n\n"
		  "\"Check project\" reports this with advice." },
		{ "a relative humidity in kg", humidity, "RelativeHumidity %\n", "RelativeHumidity kg\n",
		  "FMU Export Error: The project cannot be exported as an FMU:\n\nClimate data file for 'Outdoor RH' could not be "
		  "read.\nClimate data file '" + humidity + "', line 4: the unit 'kg' cannot be converted to '%', the unit of "
		  "RelativeHumidity.\n\n\"Check project\" reports this with advice." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		const QByteArray bytes = test::fileBytes(c.m_file);
		ASSERT_TRUE(bytes.contains(c.m_from));
		QByteArray changed = bytes;
		changed.replace(c.m_from, c.m_to);
		const auto changeThenGenerate = [&](QWidget * w) {
			if (qobject_cast<HyrFMIExportDialog *>(w) != nullptr) {
				EXPECT_TRUE(test::writeText(c.m_file, changed));
			}
			generateFmu(archive)(w);
		};
		const QStringList seen = boxes(exportFmu({ changeThenGenerate, test::click(QMessageBox::Ok) }));
		EXPECT_EQ(seen, QStringList({ c.m_box }));
		EXPECT_FALSE(QFile::exists(archive));
		EXPECT_TRUE(workDirectoriesLeft().isEmpty());
		ASSERT_TRUE(test::writeText(c.m_file, bytes));
	}
	// as they were, the export goes through
	EXPECT_EQ(boxes(exportFmu({ generateFmu(archive), test::click(QMessageBox::Ok) })), QStringList({ QString(CREATED).arg(archive) }));
}


// The writer on its own: a template that cannot be read and a temporary directory that cannot be
// used end with their message and leave nothing; with everything in place it writes the archive.
TEST_F(HyrFMUExportTest, WriterReportsWhatItCannotUse) {
	ASSERT_NO_FATAL_FAILURE(openWall());
	ASSERT_NO_FATAL_FAILURE(installLibraries(false, false));
	ASSERT_TRUE(m_window->ensureProjectSaved());
	ASSERT_TRUE(test::writeText(m_dir + "/plain", "a file"));
	HyrProjectExportContext context;
	context.m_projectFile = handler().projectFile();
	context.m_resolvePlaceholders = [](const KOR::Path & path) {
		return HyrProjectHandler::instance().replacePathPlaceholders(path);
	};
	HyrFMUExport::Archive archive;
	archive.m_fmuFile = m_dir + "/direct.fmu";
	archive.m_description.m_modelName = "direct";
	archive.m_templateFile = ":/fmu/modelDescription.xml.template";
	archive.m_thumbnailFile = m_window->saveThumbNail();
	archive.m_installDirectory = m_install;
	archive.m_temporaryDirectory = QtVela::Directories::tmpDir();
	const QString assembling = "FMU Export Error: Error while assembling the FMU: ";
	const struct {
		const char *	m_what;
		QString			m_template;
		QString			m_temporary;
		QString			m_box;
	} cases[] = {
		{ "template", m_dir + "/missing.template", archive.m_temporaryDirectory,
		  assembling + "Cannot read the model description template '" + m_dir + "/missing.template'." },
		{ "no temporary directory", archive.m_templateFile, QString(),
		  assembling + "Cannot create a working directory in ''." },
		{ "temporary directory a file", archive.m_templateFile, m_dir + "/plain",
		  assembling + "Cannot create a working directory in '" + m_dir + "/plain'." },
	};
	for (const auto & c : cases) {
		HyrFMUExport::Archive a = archive;
		a.m_templateFile = c.m_template;
		a.m_temporaryDirectory = c.m_temporary;
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrFMUExport::writeArchive(m_window.get(), a, handler().project(), context)) << c.m_what;
		EXPECT_EQ(boxes(dialogs.m_seen), QStringList({ c.m_box })) << c.m_what;
		EXPECT_FALSE(QFile::exists(archive.m_fmuFile)) << c.m_what;
		EXPECT_TRUE(workDirectoriesLeft().isEmpty()) << c.m_what;
	}
	EXPECT_EQ(test::fileBytes(m_dir + "/plain"), "a file");
	test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
	EXPECT_TRUE(HyrFMUExport::writeArchive(m_window.get(), archive, handler().project(), context));
	EXPECT_EQ(boxes(dialogs.m_seen), QStringList({ QString(CREATED).arg(archive.m_fmuFile) }));
	EXPECT_TRUE(test::unzipNames(archive.m_fmuFile).contains("binaries/linux64/direct.so"));
}


// Closing the dialog ends the export without a message or a file.
TEST_F(HyrFMUExportTest, ClosedDialogExportsNothing) {
	ASSERT_NO_FATAL_FAILURE(openWall());
	ASSERT_NO_FATAL_FAILURE(installLibraries(false, false));
	const std::vector<test::ModalScript::Seen> seen = exportFmu({ test::cancel() });
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].m_className, "HyrFMIExportDialog");
	EXPECT_FALSE(QFile::exists(m_projectDir + "/my_wall.fmu"));
	EXPECT_TRUE(workDirectoriesLeft().isEmpty());
}
