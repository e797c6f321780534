#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_Directories.h>
#include <QtVela_ReportPreview.h>

#include "AppTestSupport.h"
#include "Geometry3DFixture.h"
#include "MainWindowTestSupport.h"

#include "HyrLogFileDialog.h"
#include "HyrMainWindow.h"
#include "HyrPreferencesDialog.h"
#include "HyrReportSettings.h"
#include "TestSanitizer.h"
#include "X3D_HygrionGeometrie.h"

namespace {

/*! What a report preview showed: its title and, per tool box page, "caption (class)". */
struct PreviewSeen {
	int			m_previews = 0;
	QString		m_title;
	QStringList	m_pages;
};

test::ModalScript::Step recordPreview(PreviewSeen & seen) {
	return [&seen](QWidget * d) {
		if (QtVela::ReportPreview * preview = qobject_cast<QtVela::ReportPreview *>(d)) {
			++seen.m_previews;
			seen.m_title = preview->windowTitle();
			seen.m_pages.clear();
			QToolBox * box = preview->findChild<QToolBox *>("toolBox");
			for (int i = 0; box != nullptr && i < box->count(); ++i)
				seen.m_pages << box->itemText(i) + " (" + box->widget(i)->metaObject()->className() + ")";
		}
		static_cast<QDialog *>(d)->reject();
	};
}

/*! Records the text of a message box and closes it. */
test::ModalScript::Step recordBox(QStringList & texts) {
	return [&texts](QWidget * d) {
		if (QMessageBox * box = qobject_cast<QMessageBox *>(d))
			texts << box->text();
		static_cast<QDialog *>(d)->reject();
	};
}

/*! Lines of the file; empty when it does not exist. */
QStringList lines(const QString & path) {
	const QString text = QString::fromUtf8(test::fileBytes(path));
	QStringList l = text.split('\n');
	if (!l.isEmpty() && l.back().isEmpty())
		l.removeLast();
	return l;
}

/*! An executable stand-in of an external program: each start appends its process id, the
	number of its arguments and the arguments, one per line, to 'record'. With 'waitFor' it
	then runs until that file exists (at most 20 s).
*/
void writeStandIn(const QString & path, const QString & record, const QString & waitFor = QString()) {
	QString script = "#!/bin/sh\n{ echo \"$$\"; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >> '" + record + "'\n";
	if (!waitFor.isEmpty())
		script += "n=0\nwhile [ ! -e '" + waitFor + "' ] && [ $n -lt 400 ]; do sleep 0.05; n=$((n+1)); done\n";
	ASSERT_TRUE(test::writeText(path, script.toUtf8()));
	ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
}

/*! True while the process runs. */
bool running(const QString & pid) {
	return ::kill(static_cast<pid_t>(pid.toLongLong()), 0) == 0;
}

class MainWindowToolsTest : public ::testing::Test {
protected:
	~MainWindowToolsTest() override {
		// stand-ins that wait end now
		test::writeText(m_release, "");
	}

	/*! Starts of the stand-in so far: per start its arguments. */
	std::vector<QStringList> starts() const {
		std::vector<QStringList> result;
		const QStringList l = lines(m_record);
		for (int i = 0; i + 1 < l.size();) {
			const int n = l[i + 1].toInt();
			result.push_back(l.mid(i + 2, n));
			i += 2 + n;
		}
		return result;
	}
	/*! Waits for the n-th start of the stand-in and then until that process has ended. */
	bool startedAndEnded(int n) {
		if (!test::waitFor([this, n]() { return static_cast<int>(starts().size()) >= n; }))
			return false;
		QString pid;
		const QStringList l = lines(m_record);
		for (int i = 0, k = 0; i + 1 < l.size(); i += 2 + l[i + 1].toInt(), ++k)
			if (k == n - 1)
				pid = l[i];
		return test::waitFor([pid]() { return !running(pid); });
	}
	void trigger(HyrMainWindow & w, const char * actionName) { test::action(w, actionName)->trigger(); }
	void invoke(HyrMainWindow & w, const char * slot) { QMetaObject::invokeMethod(&w, slot, Qt::DirectConnection); }

	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
	test::TempDir			m_tmp{ "hygrion_tools" };
	QString					m_dir = QString::fromStdString(m_tmp.path());
	QString					m_record = m_dir + "/record.txt";
	QString					m_release = m_dir + "/release";
};

} // namespace


// *** Reports, log, dialogs, simulation ***

TEST_F(MainWindowToolsTest, ReportPreviewsFollowTheGridShape) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	const QString general = "General Appearance (QWidget)";
	const QStringList input2D = { general, "Input data (HyrReportInput2DFramesPageWidget)",
								  "Sketch settings (HyrReportInput2DSketchPageWidget)" };
	const QStringList input1D = { general, "Input data (HyrReportInput1DInputPageWidget)" };
	const QStringList output2D = { general, "Output data (HyrReportOutput2DFramesPageWidget)",
								   "Sketch settings (HyrReportOutput2DSketchPageWidget)" };
	const QStringList output1D = { general, "Output data (HyrReportOutput1DFramesPageWidget)",
								   "Assessment settings (HyrReportOutput1DAssessmentPageWidget)" };
	struct Case { unsigned int m_nx, m_ny, m_nz; QStringList m_input, m_output; };
	const Case cases[] = {
		{ 2, 3, 1, input2D, output2D },
		{ 5, 1, 1, input1D, output1D },
		{ 1, 5, 1, input1D, output1D },
		{ 1, 1, 1, {}, {} },
		{ 2, 2, 2, {}, {} },
		{ 0, 0, 0, {}, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.m_nx) + " x " + std::to_string(c.m_ny) + " x " + std::to_string(c.m_nz));
		test::setGrid(w, c.m_nx, c.m_ny, c.m_nz);
		PreviewSeen input;
		PreviewSeen output;
		QStringList boxes;
		{
			// the assessment report of a project never saved finds no results folder and says
			// so before its preview opens
			test::ModalScript dialogs({ recordPreview(input), recordBox(boxes), recordPreview(output) });
			// the actions are disabled for 3D grids: the commands themselves must refuse
			invoke(w, "on_actionReportsInputData_triggered");
			invoke(w, "on_actionReportsOutputData_triggered");
			EXPECT_EQ(dialogs.count(), c.m_input.isEmpty() ? 0 : 3);
		}
		EXPECT_EQ(boxes, c.m_input.isEmpty() ? QStringList() : QStringList{ "Cannot access output directory" });
		EXPECT_EQ(input.m_pages, c.m_input);
		EXPECT_EQ(output.m_pages, c.m_output);
		if (!c.m_input.isEmpty()) {
			EXPECT_EQ(input.m_title, "Input data report");
			EXPECT_EQ(output.m_title, "Assessment report");
		}
	}
	test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
	ASSERT_TRUE(w.projectHandler().closeProject(&w));
	// without project nothing opens
	invoke(w, "on_actionReportsInputData_triggered");
	invoke(w, "on_actionReportsOutputData_triggered");
	EXPECT_EQ(dialogs.count(), 1);
}


// The input report of a wall with charts, exported as ODT from its preview, as a user does it
// again and again: the export's file dialog starts in the project's folder, and once a preview
// has closed the program is back at its memory (each export left some 50 MB with the allocator,
// which the program had as long as it ran).
TEST_F(MainWindowToolsTest, ReportExportStartsInTheProjectFolderAndItsMemoryIsGivenBack) {
	const QString projectDir = m_dir + "/project";
	ASSERT_TRUE(QDir().mkpath(projectDir + "/materials"));
	for (const char * name : { "Masonry_101.m6", "InsulatingPlaster_102.m6" })
		ASSERT_TRUE(QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/materials/" + name, projectDir + "/materials/" + name));
	// the indoor side with the WTA model, whose charts the report draws
	std::string text = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/app/report_wall.h6p");
	const std::string din = "<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>";
	ASSERT_NE(text.find(din), std::string::npos);
	text.replace(text.find(din), din.size(),
				 "<ClimateTypeIndoor>IndoorWTA2025</ClimateTypeIndoor><IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType>");
	const QString file = projectDir + "/wall.h6p";
	ASSERT_TRUE(test::writeText(file, QByteArray::fromStdString(text)));
	HyrReportSettings & settings = *HyrSettings::instance().m_reportSettings;
	for (int frame = 0; frame <= 15; ++frame)
		settings.m_frameIds.insert(frame);
	settings.m_wtaClimateCharts = true;
	HyrMainWindow w;
	w.projectHandler().loadProject(&w, file);
	ASSERT_TRUE(w.projectHandler().isValid());

	QStringList starts;
	const long before = test::residentKilobytes();
	std::vector<long> memory;
	for (int round = 0; round < 4; ++round) {
		const QString name = QString("export%1").arg(round);
		test::ModalScript dialogs({
			// the preview: the export (its file dialog and message box are the next steps), then close
			[](QWidget * d) {
				if (QPushButton * exportButton = d->findChild<QPushButton *>("pushButtonExportPage"))
					exportButton->click();
				static_cast<QDialog *>(d)->reject();
			},
			[&starts, name](QWidget * d) {
				QFileDialog * dialog = qobject_cast<QFileDialog *>(d);
				if (dialog == nullptr) {
					static_cast<QDialog *>(d)->reject();
					return;
				}
				starts << dialog->directory().absolutePath();
				dialog->selectNameFilter("OpenDocument Text file (*.odt)");
				test::typeFileName(dialog, name);
				static_cast<QDialog *>(dialog)->accept();
			},
			test::click(QMessageBox::Ok) });
		invoke(w, "on_actionReportsInputData_triggered");
		EXPECT_EQ(dialogs.classes(), "QtVela::ReportPreview, QFileDialog, QMessageBox");
		EXPECT_TRUE(QFileInfo::exists(projectDir + "/" + name + ".odt")) << name.toStdString();
		memory.push_back(test::residentKilobytes());
	}
	EXPECT_EQ(starts, QStringList(4, QDir(projectDir).absolutePath()));
#if HYGRION_TEST_ASAN
	// the address sanitizer keeps freed memory in quarantine on purpose
	(void)before;
#else
	// fonts, the file dialog's model and the caches of the first round stay (some 11 MB); with
	// what the exports had freed kept by the allocator the program grew by 33 MB
	ASSERT_GT(before, 0);
	EXPECT_LT(memory.back() - before, 20000) << before << " kB before, " << memory.front() << " after the first export, "
											 << memory.back() << " after the last";
#endif

	test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
	w.projectHandler().closeProject(&w);
}


TEST_F(MainWindowToolsTest, AssessmentReportOf2DGridsUsesTheWholeConstruction) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	HyrReportSettings & settings = *HyrSettings::instance().m_reportSettings;
	settings.m_moistAccumulationFromTotal = false;
	settings.m_singleMoistAccumulationOutput = true;
	PreviewSeen seen;
	QStringList boxes;
	{
		// each report of the unsaved project says once that it finds no results folder
		test::ModalScript dialogs({ recordBox(boxes), recordPreview(seen), recordBox(boxes), recordPreview(seen) });
		test::setGrid(w, 5, 1, 1);
		invoke(w, "on_actionReportsOutputData_triggered");
		// the 1D report leaves the options as they are
		EXPECT_FALSE(settings.m_moistAccumulationFromTotal);
		EXPECT_TRUE(settings.m_singleMoistAccumulationOutput);
		test::setGrid(w, 2, 3, 1);
		invoke(w, "on_actionReportsOutputData_triggered");
		EXPECT_EQ(seen.m_previews, 2);
		EXPECT_EQ(boxes.size(), 2);
	}
	// and they stay so after the preview
	EXPECT_TRUE(settings.m_moistAccumulationFromTotal);
	EXPECT_FALSE(settings.m_singleMoistAccumulationOutput);
	test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
	ASSERT_TRUE(w.projectHandler().closeProject(&w));
}


TEST_F(MainWindowToolsTest, LogDialogsAndSimulationStart) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	bool reloadShown = true;
	{
		test::ModalScript dialogs({ [&reloadShown](QWidget * d) {
			if (HyrLogFileDialog * log = qobject_cast<HyrLogFileDialog *>(d))
				reloadShown = log->reloadProjectButton()->isVisibleTo(log) || log->openFileButton()->isVisibleTo(log);
			static_cast<QDialog *>(d)->reject();
		}, test::cancel(), test::cancel() });
		trigger(w, "actionShow_logfile");
		trigger(w, "actionReportsProjectInformation");
		trigger(w, "actionAssessment_settings");
		EXPECT_EQ(dialogs.classes(), "HyrLogFileDialog, HyrProjectInformationDialog, HyrAssessmentSettingsDialog");
		ASSERT_EQ(dialogs.count(), 3);
		// the application log without the buttons of a failed load
		EXPECT_EQ(dialogs.m_seen[0].m_title, QFileInfo(QtVela::Directories::globalLogFile()).fileName());
	}
	EXPECT_FALSE(reloadShown);

	// the simulation view starts as its start button does: a project that was never saved is
	// saved first, and a cancelled file name starts nothing
	{
		test::ModalScript dialogs({ test::cancel() });
		trigger(w, "actionRunSimulation");
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
	}
	EXPECT_TRUE(w.projectHandler().projectFile().isEmpty());
	test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
	ASSERT_TRUE(w.projectHandler().closeProject(&w));
}


// *** External programs ***

TEST_F(MainWindowToolsTest, MissingProgramPathAsksForThePreferencesEachTime) {
	HyrSettings & settings = HyrSettings::instance();
	settings.m_plotwiseExecutable.clear();
	settings.m_mteoEditorExecutable = m_dir + "/missing/MTEOEditor";
	const QString program = m_dir + "/PlotwiseApp";
	writeStandIn(program, m_record);
	HyrMainWindow w;
	QString tab;
	const auto preferences = [&tab](bool accept, const QString & path) {
		return [&tab, accept, path](QWidget * d) {
			if (QTabWidget * tabs = d->findChild<QTabWidget *>())
				tab = tabs->tabText(tabs->currentIndex());
			if (accept)
				d->findChild<QtVela::BrowseFilenameWidget *>("filepathPlotwise")->setFilename(path);
			if (accept)
				static_cast<QDialog *>(d)->accept();
			else
				static_cast<QDialog *>(d)->reject();
		};
	};
	for (int attempt = 0; attempt < 2; ++attempt) {
		test::ModalScript dialogs({ test::click(QMessageBox::Ok), preferences(false, QString()) });
		trigger(w, "actionViewExternalPostProcessing");
		ASSERT_EQ(dialogs.classes(), "QMessageBox, HyrPreferencesDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Setup external tool");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Please select first the path to the external post processing in the preferences dialog!");
		EXPECT_EQ(tab, "External tools");
	}
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok), preferences(false, QString()) });
		trigger(w, "actionViewMTEOeditor");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Please select first the path to the external climate editor in the preferences dialog!");
	}
	EXPECT_TRUE(starts().empty());

	// accepted with a path: the program starts, without project without argument
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok), preferences(true, program) });
		trigger(w, "actionViewExternalPostProcessing");
		EXPECT_EQ(dialogs.count(), 2);
	}
	EXPECT_EQ(settings.m_plotwiseExecutable, program);
	ASSERT_TRUE(startedAndEnded(1));
	EXPECT_EQ(starts(), std::vector<QStringList>({ QStringList() }));
}


TEST_F(MainWindowToolsTest, PostProcessingProgramGetsTheProjectsSessionFile) {
	HyrSettings & settings = HyrSettings::instance();
	settings.m_plotwiseExecutable = m_dir + "/PlotwiseApp";
	writeStandIn(settings.m_plotwiseExecutable, m_record);
	const QString walls = m_dir + "/walls";
	QDir().mkpath(walls);
	test::copyBrickMaterial(walls);
	const QString project = test::copyFixture("wall.h6p", walls);
	HyrMainWindow w;
	w.projectHandler().loadProject(&w, project);
	ASSERT_TRUE(w.projectHandler().isValid());

	// none there: one named after the folder is written and passed
	{
		test::ModalScript none;
		trigger(w, "actionViewExternalPostProcessing");
		EXPECT_EQ(none.count(), 0);
	}
	ASSERT_TRUE(startedAndEnded(1));
	const QString session = walls + "/walls.t4";
	EXPECT_EQ(starts().back(), QStringList(session));
	const QStringList sessionLines = lines(session);
	ASSERT_GE(sessionLines.size(), 6);
	EXPECT_EQ(sessionLines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
	EXPECT_TRUE(sessionLines[1].startsWith("<Plotwise ")) << sessionLines[1].toStdString();
	// the result folder of wall.h6p
	EXPECT_EQ(sessionLines[5], "\t\t\t<SubDir Color=\"#d02000\" Checked=\"1\">wall</SubDir>");
	EXPECT_TRUE(test::fileBytes(session).endsWith("\t\t\n</Plotwise>\n\n"));

	// exactly one (any name, any letter case of the suffix): used as it is, never rewritten
	ASSERT_TRUE(QFile::rename(session, walls + "/mine.T4"));
	ASSERT_TRUE(test::writeText(walls + "/mine.T4", "edited by the user"));
	trigger(w, "actionViewExternalPostProcessing");
	ASSERT_TRUE(startedAndEnded(2));
	EXPECT_EQ(starts().back(), QStringList(walls + "/mine.T4"));
	EXPECT_EQ(test::fileBytes(walls + "/mine.T4"), "edited by the user");

	// several: the user chooses one, or none
	ASSERT_TRUE(test::writeText(walls + "/other.t4", "other"));
	QString caption;
	{
		test::ModalScript dialogs({ [&caption, walls](QWidget * d) {
			caption = d->windowTitle();
			test::chooseFile(walls + "/other.t4")(d);
		} });
		trigger(w, "actionViewExternalPostProcessing");
		EXPECT_EQ(dialogs.count(), 1);
	}
	EXPECT_EQ(caption, "Plotwise session files");
	ASSERT_TRUE(startedAndEnded(3));
	EXPECT_EQ(starts().back(), QStringList(walls + "/other.t4"));
	{
		test::ModalScript dialogs({ test::cancel() });
		trigger(w, "actionViewExternalPostProcessing");
		EXPECT_EQ(dialogs.count(), 1);
	}
	ASSERT_TRUE(startedAndEnded(4));
	EXPECT_EQ(starts().back(), QStringList());
	EXPECT_EQ(QDir(walls).entryList(QStringList("*.t4"), QDir::Files), QStringList({ "mine.T4", "other.t4" }));
}


TEST_F(MainWindowToolsTest, OnlyOnePostProcessingProgramRunsAtATime) {
	HyrSettings & settings = HyrSettings::instance();
	settings.m_plotwiseExecutable = m_dir + "/PlotwiseApp";
	writeStandIn(settings.m_plotwiseExecutable, m_record, m_release);
	HyrMainWindow w;
	trigger(w, "actionViewExternalPostProcessing");
	ASSERT_TRUE(test::waitFor([this]() { return starts().size() == 1; }));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		trigger(w, "actionViewExternalPostProcessing");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Error running Plotwise");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Process already running.");
	}
	EXPECT_EQ(starts().size(), 1u);
	// once it has ended, the next command starts a new one
	ASSERT_TRUE(test::writeText(m_release, ""));
	ASSERT_TRUE(startedAndEnded(1));
	QFile::remove(m_release);
	trigger(w, "actionViewExternalPostProcessing");
	ASSERT_TRUE(test::waitFor([this]() { return starts().size() == 2; }));

	// another post-processing program: no session file, and silence while it runs
	settings.m_plotwiseExecutable = m_dir + "/plotwise5";
	writeStandIn(settings.m_plotwiseExecutable, m_record, m_release);
	ASSERT_TRUE(test::writeText(m_release, ""));
	ASSERT_TRUE(startedAndEnded(2));
	QFile::remove(m_release);
	{
		test::ModalScript none;
		trigger(w, "actionViewExternalPostProcessing");
		ASSERT_TRUE(test::waitFor([this]() { return starts().size() == 3; }));
		trigger(w, "actionViewExternalPostProcessing");
		EXPECT_EQ(none.count(), 0);
	}
	EXPECT_EQ(starts().size(), 3u);
	EXPECT_EQ(starts().back(), QStringList());
}


TEST_F(MainWindowToolsTest, ProgramsThatCannotStartAreReported) {
	HyrSettings & settings = HyrSettings::instance();
	// a file that may not be run (not even by root)
	settings.m_plotwiseExecutable = m_dir + "/PlotwiseApp";
	settings.m_mteoEditorExecutable = m_dir + "/MTEOEditor";
	ASSERT_TRUE(test::writeText(settings.m_plotwiseExecutable, "#!/bin/sh\n"));
	ASSERT_TRUE(test::writeText(settings.m_mteoEditorExecutable, "#!/bin/sh\n"));
	HyrMainWindow w;
	test::ModalScript dialogs({ test::click(QMessageBox::Ok), test::click(QMessageBox::Ok) });
	trigger(w, "actionViewExternalPostProcessing");
	trigger(w, "actionViewMTEOeditor");
	ASSERT_EQ(dialogs.count(), 2);
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Error running Plotwise");
	EXPECT_EQ(dialogs.m_seen[0].m_text, "Could not start executable '" + settings.m_plotwiseExecutable + "'.");
	EXPECT_EQ(dialogs.m_seen[1].m_title, "Error starting external application");
	EXPECT_EQ(dialogs.m_seen[1].m_text, "Climate editor '" + settings.m_mteoEditorExecutable + "' could not be started.");
}


TEST_F(MainWindowToolsTest, ClimateEditorsStartWithoutArguments) {
	HyrSettings & settings = HyrSettings::instance();
	settings.m_mteoEditorExecutable = m_dir + "/MTEOEditor";
	writeStandIn(settings.m_mteoEditorExecutable, m_record, m_release);
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	test::ModalScript none;
	trigger(w, "actionViewMTEOeditor");
	ASSERT_TRUE(test::waitFor([this]() { return starts().size() == 1; }));
	// several may run at once
	trigger(w, "actionViewMTEOeditor");
	ASSERT_TRUE(test::waitFor([this]() { return starts().size() == 2; }));
	EXPECT_EQ(starts(), std::vector<QStringList>({ QStringList(), QStringList() }));
	EXPECT_EQ(none.count(), 0);
	test::writeText(m_release, "");
}


// *** 3D export ***

TEST_F(MainWindowToolsTest, ExportWritesTheFormatOfTheChosenFilter) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		invoke(w, "on_actionExport_X3D_triggered");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "3D export");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "3D export is only possible for 3D structures");
	}
	const HYGRION::Project project = geometry3dtest::smallProject();
	w.projectHandler().project() = project;
	QDir().mkpath(m_dir + "/house");
	ASSERT_EQ(w.projectHandler().saveProject(&w, m_dir + "/house/house.h6p"), 0);
	w.onUpdateActions();
	ASSERT_TRUE(test::action(w, "actionExport_X3D")->isEnabled());

	X3D_HygrionGeometrie expected;
	expected.convertH6pToX3D(project);
	expected.createX3DString();
	expected.createGltfString();
	const QByteArray x3d = QByteArray::fromStdString(expected.m_x3dString);
	const QByteArray gltf = QByteArray::fromStdString(expected.m_gltfString);
	// independent of the writers: X3D is XML with an X3D root, glTF a JSON object with its asset
	ASSERT_TRUE(x3d.contains("<X3D"));
	ASSERT_TRUE(QJsonDocument::fromJson(gltf).object().contains("asset"));

	struct Case { const char * m_filter; const char * m_typed; const char * m_written; bool m_gltf; };
	const Case cases[] = {
		{ "glTF file (*.gltf)", "model", "model.gltf", true },
		{ "glTF file (*.gltf)", "model.x3d", "model.x3d", true },
		{ "X3D file (*.x3d)", "m2", "m2.x3d", false },
		{ "All files (*.*)", "m3", "m3.x3d", false },
		{ "X3D file (*.x3d)", "m4.gltf", "m4.gltf", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_typed);
		QString proposed;
		{
			const QString typed = m_dir + "/" + c.m_typed;
			const QString filter = c.m_filter;
			test::ModalScript dialogs({ [&proposed, typed, filter](QWidget * d) {
				if (QFileDialog * fd = qobject_cast<QFileDialog *>(d)) {
					proposed = fd->selectedFiles().value(0);
					fd->selectNameFilter(filter);
				}
				test::chooseFile(typed)(d);
			} });
			invoke(w, "on_actionExport_X3D_triggered");
			EXPECT_EQ(dialogs.classes(), "QFileDialog");
		}
		// beside the project's folder, named after it
		EXPECT_EQ(proposed, m_dir + "/house.x3d");
		EXPECT_EQ(test::fileBytes(m_dir + "/" + c.m_written), c.m_gltf ? gltf : x3d);
	}
	EXPECT_EQ(QDir(m_dir).entryList(QDir::Files),
			  QStringList({ "m2.x3d", "m3.x3d", "m4.gltf", "model.gltf", "model.x3d" }));
}


TEST_F(MainWindowToolsTest, FailedExportsWriteNothing) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	HYGRION::Project project = geometry3dtest::smallProject();
	// a material assignment without material reference
	project.m_assignments.m_assignmentList.push_back(geometry3dtest::material("C", 0, 0, 0, 0, 0, 0));
	w.projectHandler().project() = project;
	w.onUpdateActions();
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		invoke(w, "on_actionExport_X3D_triggered");
		// the geometry is converted before the file is asked for
		ASSERT_EQ(dialogs.classes(), "QMessageBox");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Error while 3D export");
		EXPECT_NE(dialogs.m_seen[0].m_text.indexOf("No material available!"), -1) << dialogs.m_seen[0].m_text.toStdString();
	}

	w.projectHandler().project() = geometry3dtest::smallProject();
	const QString missingFolder = m_dir + "/missing/model.x3d";
	const QString pipe = m_dir + "/pipe.x3d";
	ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
	for (const QString & target : { missingFolder, pipe }) {
		SCOPED_TRACE(target.toStdString());
		// an existing entry is replaced only after the overwrite question
		test::ModalScript dialogs({ test::chooseFile(target), test::click(QMessageBox::Yes), test::click(QMessageBox::Ok) });
		invoke(w, "on_actionExport_X3D_triggered");
		ASSERT_GE(dialogs.count(), 2);
		const test::ModalScript::Seen & box = dialogs.m_seen.back();
		EXPECT_EQ(box.m_title, "Cannot write export file");
		EXPECT_TRUE(box.m_text.startsWith(target + "\n\n")) << box.m_text.toStdString();
		EXPECT_GT(box.m_text.size(), target.size() + 2);
	}
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/missing"));
	// the pipe is still a pipe, and nothing else was left behind
	struct stat st;
	ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
	EXPECT_TRUE(S_ISFIFO(st.st_mode));
	EXPECT_EQ(QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList("pipe.x3d"));
	test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
	ASSERT_TRUE(w.projectHandler().closeProject(&w));
}
