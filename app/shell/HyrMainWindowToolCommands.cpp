// The main window's commands that open views onto the project or start work outside the
// editor: project information and assessment settings, the input-data and assessment report
// previews, the application log, the external post-processing program and climate editor, the
// 3D export and the simulation start.

#include "HyrMainWindow.h"
#include "ui_HyrMainWindow.h"

#include <functional>
#include <memory>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>
#include <QtVela_ReportPreview.h>

#include "HyrAssessmentSettingsDialog.h"
#include "HyrConstants.h"
#include "HyrFreedMemory.h"
#include "HyrLogFileDialog.h"
#include "HyrPostProcessing.h"
#include "HyrPreferencesDialog.h"
#include "HyrProjectInformationDialog.h"
#include "HyrReportInput1D.h"
#include "HyrReportInput1DInputPageWidget.h"
#include "HyrReportInput2D.h"
#include "HyrReportInput2DFramesPageWidget.h"
#include "HyrReportInput2DSketchPageWidget.h"
#include "HyrReportOutput1D.h"
#include "HyrReportOutput1DAssessmentPageWidget.h"
#include "HyrReportOutput1DFramesPageWidget.h"
#include "HyrReportOutput2D.h"
#include "HyrReportOutput2DFramesPageWidget.h"
#include "HyrReportOutput2DSketchPageWidget.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "HyrSimulationView.h"
#include "X3D_HygrionGeometrie.h"

namespace {

/*! Tab of the preferences dialog with the paths of the external programs. */
const int PREFERENCES_EXTERNAL_TOOLS_PAGE = 3;

/*! Options of the file dialogs: Qt's own dialog when the settings ask for it. */
QFileDialog::Options fileDialogOptions() {
	return HyrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::Options(QFileDialog::DontUseNativeDialog)
														  : QFileDialog::Options();
}

/*! Runs the preview of a new report of type Report over the open project modally, with the
	option pages that 'addPages' adds; pages and preview go before the report.
*/
template <typename Report>
void runReportPreview(QWidget * parent, const HyrProjectHandler & handler, const QString & title,
					  const std::function<void(QtVela::ReportPreview &, Report &)> & addPages)
{
	{
		HyrReportSettings & settings = *HyrSettings::instance().m_reportSettings;
		Report report(&settings, settings.m_font.pointSize());
		QtVela::ReportData1<const HYGRION::Project> data(&handler.project());
		// the pages read the report's frames: the report gets its project before they are built
		report.setReportData(&data);
		QtVela::ReportPreview preview(&report, &data, parent);
		preview.set(QFileInfo(handler.projectFile()).fileName(), QString(), QString("Hygrion %1").arg(HYR_LONG_VERSION), title);
		if (!handler.projectFile().isEmpty())
			preview.setExportDirectory(QFileInfo(handler.projectFile()).absolutePath());
		addPages(preview, report);
		preview.exec();
	}
	// pages, pictures and exported documents of the preview took tens of megabytes
	release_freed_memory();
}

} // namespace


// *** Dialogs and reports ***

void HyrMainWindow::on_actionReportsProjectInformation_triggered() {
	HyrProjectInformationDialog dialog(this);
	dialog.exec();
}


void HyrMainWindow::on_actionAssessment_settings_triggered() {
	HyrAssessmentSettingsDialog dialog(this);
	dialog.exec();
}


int HyrMainWindow::reportDimension() const {
	if (!m_projectHandler.isValid())
		return 0;
	const HYGRION::Disc & disc = m_projectHandler.project().m_discretization;
	const size_t nx = disc.m_xSteps.size();
	const size_t ny = disc.m_ySteps.size();
	const size_t nz = disc.m_zSteps.size();
	if (nz != 1)
		return 0;
	if (nx > 1 && ny > 1)
		return 2;
	if ((nx > 1 && ny == 1) || (nx == 1 && ny > 1))
		return 1;
	// a single element
	return 0;
}


void HyrMainWindow::on_actionReportsInputData_triggered() {
	const int dimension = reportDimension();
	const QString title = tr("Input data report");
	if (dimension == 2) {
		runReportPreview<HyrReportInput2D>(this, m_projectHandler, title, [](QtVela::ReportPreview & preview, HyrReportInput2D & report) {
			preview.addPage(tr("Input data"), new HyrReportInput2DFramesPageWidget(&preview));
			preview.addPage(tr("Sketch settings"), new HyrReportInput2DSketchPageWidget(&preview, &report, report.m_project));
		});
	}
	else if (dimension == 1) {
		runReportPreview<HyrReportInput1D>(this, m_projectHandler, title, [](QtVela::ReportPreview & preview, HyrReportInput1D &) {
			preview.addPage(tr("Input data"), new HyrReportInput1DInputPageWidget(&preview));
		});
	}
}


void HyrMainWindow::on_actionReportsOutputData_triggered() {
	const int dimension = reportDimension();
	const QString title = tr("Assessment report");
	if (dimension == 2) {
		// the 2D assessment evaluates the whole construction; the options stay set afterwards
		HyrReportSettings & settings = *HyrSettings::instance().m_reportSettings;
		settings.m_moistAccumulationFromTotal = true;
		settings.m_singleMoistAccumulationOutput = false;
		runReportPreview<HyrReportOutput2D>(this, m_projectHandler, title, [](QtVela::ReportPreview & preview, HyrReportOutput2D & report) {
			preview.addPage(tr("Output data"), new HyrReportOutput2DFramesPageWidget(&preview));
			preview.addPage(tr("Sketch settings"), new HyrReportOutput2DSketchPageWidget(&preview, &report, report.m_project));
		});
	}
	else if (dimension == 1) {
		runReportPreview<HyrReportOutput1D>(this, m_projectHandler, title, [](QtVela::ReportPreview & preview, HyrReportOutput1D & report) {
			preview.addPage(tr("Output data"), new HyrReportOutput1DFramesPageWidget(&preview));
			preview.addPage(tr("Assessment settings"), new HyrReportOutput1DAssessmentPageWidget(&preview, &report));
		});
	}
}


void HyrMainWindow::on_actionShow_logfile_triggered() {
	HyrLogFileDialog dialog(this);
	dialog.setLogFile(QtVela::Directories::globalLogFile(), QString(), false);
	dialog.exec();
}


// *** External programs ***

bool HyrMainWindow::externalToolReady(const QString & path, const QString & setupText) {
	if (QFileInfo(path).isFile())
		return true;
	QMessageBox::information(this, tr("Setup external tool"), setupText);
	if (m_preferencesDialog == nullptr)
		m_preferencesDialog = new HyrPreferencesDialog(this);
	if (!m_preferencesDialog->edit(PREFERENCES_EXTERNAL_TOOLS_PAGE))
		return false;
	// still missing: nothing more is said
	return QFileInfo(path).isFile();
}


void HyrMainWindow::on_actionViewExternalPostProcessing_triggered() {
	HyrSettings & settings = HyrSettings::instance();
	if (!externalToolReady(settings.m_plotwiseExecutable,
						   tr("Please select first the path to the external post processing in the preferences dialog!")))
	{
		return;
	}
	const QString executable = settings.m_plotwiseExecutable;
	const QString errorTitle = tr("Error running Plotwise");
	// an older post-processing program takes no session file and is started once at a time
	if (QFileInfo(executable).baseName() != "PlotwiseApp") {
		if (HyrPostProcessing::processFinished(m_externalProgramPid)
			&& !HyrPostProcessing::startProcess(m_externalProgramPid, QString()))
		{
			QMessageBox::critical(this, errorTitle, tr("Could not start executable '%1'.").arg(executable));
		}
		return;
	}

	QString sessionFile;
	// a project never saved has no folder for a session file
	const QString projectFile = m_projectHandler.isValid() ? m_projectHandler.projectFile() : QString();
	if (!projectFile.isEmpty()) {
		const KOR::Path session = HyrPostProcessing::findSessionFile(projectFile);
		if (session.isValid()) {
			sessionFile = QString::fromStdString(session.str());
			// an existing session file keeps the user's changes; anything but a file under that
			// name (a folder) makes the write fail
			if (!QFileInfo(sessionFile).isFile() && !HyrPostProcessing::writeSessionFile(projectFile)) {
				QMessageBox::critical(this, errorTitle, tr("Cannot write the session file '%1'.").arg(sessionFile));
				return;
			}
		}
		else {
			// several session files: the user chooses one, or none
			sessionFile = QFileDialog::getOpenFileName(nullptr, tr("Plotwise session files"),
													   QFileInfo(projectFile).absolutePath(), "*.t4", nullptr,
													   fileDialogOptions());
		}
	}
	if (!HyrPostProcessing::processFinished(m_externalProgramPid)) {
		QMessageBox::information(this, errorTitle, tr("Process already running."));
		return;
	}
	if (!HyrPostProcessing::startProcess(m_externalProgramPid, sessionFile))
		QMessageBox::critical(this, errorTitle, tr("Could not start executable '%1'.").arg(executable));
}


void HyrMainWindow::on_actionViewMTEOeditor_triggered() {
	HyrSettings & settings = HyrSettings::instance();
	if (!externalToolReady(settings.m_mteoEditorExecutable,
						   tr("Please select first the path to the external climate editor in the preferences dialog!")))
	{
		return;
	}
	// not tracked: several editors may run
	if (!QProcess::startDetached(settings.m_mteoEditorExecutable, QStringList(), QString())) {
		QMessageBox::critical(this, tr("Error starting external application"),
							  tr("Climate editor '%1' could not be started.").arg(settings.m_mteoEditorExecutable));
	}
}


// *** 3D export and simulation ***

void HyrMainWindow::on_actionExport_X3D_triggered() {
	if (!projectIs3D()) {
		QMessageBox::critical(this, tr("3D export"), tr("3D export is only possible for 3D structures"));
		return;
	}
	try {
		X3D_HygrionGeometrie geometry;
		geometry.convertH6pToX3D(m_projectHandler.project());
		// beside the project's folder, named after it
		const QString proposed = QFileInfo(m_projectHandler.projectFile()).absoluteDir().path() + ".x3d";
		const QString x3dFilter = tr("X3D file (*.x3d)");
		QString selectedFilter = x3dFilter;
		QString fileName = QFileDialog::getSaveFileName(this, tr("Select 3D geometry file"), proposed,
			x3dFilter + ";;" + tr("glTF file (*.gltf)") + ";;" + tr("All files (*.*)"), &selectedFilter,
			fileDialogOptions());
		if (fileName.isEmpty())
			return;
		// "All files" writes X3D; a suffix typed by the user is kept, also when it names the other format
		const bool gltf = selectedFilter.contains("*.gltf");
		if (QFileInfo(fileName).suffix().isEmpty())
			fileName += gltf ? ".gltf" : ".x3d";
		if (gltf)
			geometry.createGltfString();
		else
			geometry.createX3DString();
		// all or nothing: an existing file stays as it was when the new one cannot be written whole
		std::string errmsg;
		const std::string & text = gltf ? geometry.m_gltfString : geometry.m_x3dString;
		if (!KOR::write_named_file_atomically(QFile::encodeName(fileName).toStdString(), text, &errmsg)) {
			QMessageBox::critical(this, tr("Cannot write export file"),
								  tr("%1\n\n%2").arg(fileName, QString::fromStdString(errmsg)));
		}
	}
	catch (KOR::Exception & ex) {
		QMessageBox::critical(this, tr("Error while 3D export"), QString::fromStdString(ex.what()));
	}
}


void HyrMainWindow::on_actionRunSimulation_triggered() {
	// an option typed into the simulation view and refused there, left for another view: the
	// start is held back in the simulation view, which comes to the front (as its navigation
	// button brings it) to show the field; otherwise the view shown stays
	if (m_simulationView->isHidden() && m_simulationView->holdsRefusedInput())
		m_ui->actionViewShowSimulationView->trigger();
	m_simulationView->startSimulation();
}
