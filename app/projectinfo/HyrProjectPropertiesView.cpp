#include "HyrProjectPropertiesView.h"
#include "ui_HyrProjectPropertiesView.h"

#include <mutex>

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Path.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <MTEOGUI_ClimateLocationWidget.h>

#include <QtVela_ReportPreview.h>

#include "HyrConstants.h"
#include "HyrFreedMemory.h"
#include "HyrHelpKey.h"
#include "HyrModificationTypes.h"
#include "HyrProjectDescriptionEditWidget.h"
#include "HyrProjectHandler.h"
#include "HyrReportLocationClimate.h"
#include "HyrReportLocationInputWidget.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "HyrUndoLocationParameter.h"

namespace {

/*! The ground albedo shown for a project without one (that of a new project). */
const double DEFAULT_ALBEDO = 0.2;

/*! The directory of that kind in the main settings; empty when none is stored. */
QString settingsDirectory(const HyrSettings & settings, int directoryType) {
	const auto it = settings.m_directories.find(directoryType);
	return it == settings.m_directories.end() ? QString() : it->second;
}

/*! "${<name>}" of a directory type. */
std::string placeholder(int directoryType) {
	return std::string("${") + HyrDirectoryPlaceholderNames[directoryType] + "}";
}

/*! The climate server address of setClimateServerURL(), with the mutex that guards it. */
struct ClimateServerOverride {
	std::mutex	m_mutex;
	QString		m_url;
};

ClimateServerOverride & climateServerOverride() {
	static ClimateServerOverride value;
	return value;
}

} // namespace


HyrProjectPropertiesView::HyrProjectPropertiesView(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrProjectPropertiesView)
{
	m_ui->setupUi(this);
	// F1 opens the page on the climate location
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_CLIMATE);
	// extra width goes to the climate location, and so does the first layout: the description
	// starts near its minimum width (the splitter scales these sizes to its own width)
	m_ui->splitter->setStretchFactor(0, 1);
	m_ui->splitter->setSizes({ 1000, m_ui->widgetProjectDescription->minimumWidth() });

	HyrProjectHandler & handler = HyrProjectHandler::instance();
	connect(&handler, &HyrProjectHandler::modified, this, &HyrProjectPropertiesView::onProjectModified);
	MTEOGUI::ClimateLocationWidget * location = m_ui->widgetClimateLocation;
	connect(location, &MTEOGUI::ClimateLocationWidget::climateDataPathChanged,
			this, &HyrProjectPropertiesView::onClimateDataPathChanged);
	connect(location, &MTEOGUI::ClimateLocationWidget::albedoChanged, this, &HyrProjectPropertiesView::onAlbedoChanged);
	connect(location, &MTEOGUI::ClimateLocationWidget::copyClimateToLocation,
			this, &HyrProjectPropertiesView::onCopyClimateToLocation);
	connect(location, &MTEOGUI::ClimateLocationWidget::showClimateReport,
			this, &HyrProjectPropertiesView::onShowClimateReport);
	connect(&handler, &HyrProjectHandler::projectFileNameChanged, this, &HyrProjectPropertiesView::onProjectPathChanged);

	// the library's defaults (its native-dialog choice included) with the program's language
	// and climate databases
	const HyrSettings & settings = HyrSettings::instance();
	m_climateSettings.m_langId = settings.m_langId;
	m_climateSettings.m_climateDBDir = settingsDirectory(settings, HyrSettings::DT_CLIMATE_DATABASE);
	m_climateSettings.m_userClimateDBDir = settingsDirectory(settings, HyrSettings::DT_USER_CLIMATE_DATABASE);
	// its Help button opens the page installed with the program, as the other Help buttons do
	m_climateSettings.m_helpPageURL = settings.helpUrl(HyrSettings::URL_HELPER_CLIMATE);
	const QString serverURL = climateServerURL();
	if (!serverURL.isEmpty())
		m_climateSettings.m_climateServerURL = serverURL;
	// the view is built with the main window: the climate server is asked for its station list
	// only when the user first opens the view, so that a start without network shows no error
	location->setRequestStationListWhenShown(true);
	location->setupUI(m_climateSettings);
	location->setProjectPath(KOR::Path(handler.projectFile().toStdString()));
}


HyrProjectPropertiesView::~HyrProjectPropertiesView() {
	delete m_ui;
}


MTEOGUI::ClimateSource HyrProjectPropertiesView::climateSource(const std::string & reference) {
	if (reference.find(placeholder(HyrSettings::DT_CLIMATE_DATABASE)) != std::string::npos)
		return MTEOGUI::CS_Database;
	if (reference.find(placeholder(HyrSettings::DT_USER_CLIMATE_DATABASE)) != std::string::npos)
		return MTEOGUI::CS_UserDatabase;
	if (reference.find(std::string("${") + KOR::PLACEHOLDER_PROJECT_DIR + "}") != std::string::npos)
		return MTEOGUI::CS_RelativePath;
	return MTEOGUI::CS_AbsolutePath;
}


void HyrProjectPropertiesView::setClimateServerURL(const QString & url) {
	ClimateServerOverride & o = climateServerOverride();
	const std::lock_guard<std::mutex> lock(o.m_mutex);
	o.m_url = url;
}


QString HyrProjectPropertiesView::climateServerURL() {
	ClimateServerOverride & o = climateServerOverride();
	const std::lock_guard<std::mutex> lock(o.m_mutex);
	return o.m_url;
}


MTEOGUI::ClimateLocationWidget * HyrProjectPropertiesView::climateLocationWidget() const {
	return m_ui->widgetClimateLocation;
}


HyrProjectDescriptionEditWidget * HyrProjectPropertiesView::projectDescriptionWidget() const {
	return m_ui->widgetProjectDescription;
}


void HyrProjectPropertiesView::onProjectModified(int modificationType, void * /*data*/) {
	const char * const FUNC_ID = "[HyrProjectPropertiesView::onProjectModified]";
	if (modificationType != HYR_MODIFICATION_PROJECT_SETTINGS && modificationType != HYR_MODIFICATION_LOCATION
		&& modificationType != HYR_MODIFICATION_PROJECT_REPLACED)
		return;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;

	const KOR::Path & reference = handler.project().m_init.m_climateDataFilePath;
	const MTEOGUI::ClimateSource source = climateSource(reference.str());
	KOR::Path climateFile;
	try {
		climateFile = handler.replacePathPlaceholders(reference);
	}
	catch (KOR::Exception & ex) {
		// the reference is shown as it stands: the widget reports it as no valid climate
		KOR::Exception(ex, KOR::FormatString("Cannot resolve the climate data file path '%1'.").arg(reference.str()),
					   FUNC_ID).writeMsgStackToError();
		climateFile = reference;
	}
	climateFile.removeRelativeParts();
	MTEOGUI::ClimateLocationWidget * location = m_ui->widgetClimateLocation;
	{
		// the albedo field shows the project's value, not the one last typed; no command for that
		const QSignalBlocker blocker(location);
		location->setAlbedo(handler.project().m_init.m_para[HYGRION::Init::SP_ALBEDO]
							.get_value_or_default(KOR::Unit("---"), DEFAULT_ALBEDO));
	}
	location->updateFromProject(KOR::Path(handler.projectFile().toStdString()), reference, climateFile, source);
	if (modificationType != HYR_MODIFICATION_LOCATION)
		m_ui->widgetProjectDescription->updateUi();
}


void HyrProjectPropertiesView::onClimateDataPathChanged(QString newClimateDataPath) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	const KOR::Path path(newClimateDataPath.toStdString());
	const HYGRION::Init & init = handler.project().m_init;
	if (path.str() == init.m_climateDataFilePath.str())
		return;
	(new HyrUndoLocationParameter(path, init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION],
								  init.m_para[HYGRION::Init::SP_LATITUDE], init.m_para[HYGRION::Init::SP_LONGITUDE],
								  init.m_intPara[HYGRION::Init::SIP_TIME_ZONE],
								  init.m_para[HYGRION::Init::SP_ALBEDO]))->push();
}


void HyrProjectPropertiesView::onProjectPathChanged(QString newProjectPath) {
	m_ui->widgetClimateLocation->setProjectPath(KOR::Path(newProjectPath.toStdString()));
}


void HyrProjectPropertiesView::onAlbedoChanged(double albedo) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	const KOR::Parameter newAlbedo(HYGRION::KeywordList::Keyword("Init::para_t", HYGRION::Init::SP_ALBEDO), albedo, "---");
	const HYGRION::Init & init = handler.project().m_init;
	(new HyrUndoLocationParameter(init.m_climateDataFilePath, init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION],
								  init.m_para[HYGRION::Init::SP_LATITUDE], init.m_para[HYGRION::Init::SP_LONGITUDE],
								  init.m_intPara[HYGRION::Init::SIP_TIME_ZONE], newAlbedo))->push();
}


void HyrProjectPropertiesView::onShowClimateReport() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	{
		HyrReportSettings & settings = *HyrSettings::instance().m_reportSettings;
		HyrReportLocationClimate report(&settings, settings.m_font.pointSize());
		QtVela::ReportData1<const HYGRION::Project> data(&handler.project());
		// the page reads the report's frames: the report gets its project before it is built
		report.setReportData(&data);
		QtVela::ReportPreview preview(&report, &data, this);
		preview.set(QFileInfo(handler.projectFile()).fileName(), QString(), QString("Hygrion %1").arg(HYR_LONG_VERSION),
					tr("Location climate report"));
		if (!handler.projectFile().isEmpty())
			preview.setExportDirectory(QFileInfo(handler.projectFile()).absolutePath());
		preview.addPage(tr("Input data"), new HyrReportLocationInputWidget(&preview));
		preview.exec();
	}
	// the charts of the preview's pages took tens of megabytes
	release_freed_memory();
}


void HyrProjectPropertiesView::onCopyClimateToLocation(MTEOGUI::StationInformation station) {
	const KOR::Path source(station.m_fileInfo.absoluteFilePath().toStdString());
	if (!source.isValid() || !source.isFile())
		return;
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	if (projectFile.isEmpty()) {
		QMessageBox::information(this, tr("Copy climate file"),
								 tr("Save the project first: climate files are copied into the folder 'climate' beside "
									"the project file."));
		return;
	}
	const KOR::Path targetDir = KOR::Path(projectFile.toStdString()).parentPath() / "climate";
	// a folder that cannot be created is reported in the log; the copy then fails visibly
	if (!targetDir.isDirectory())
		KOR::Path::makePath(targetDir);

	// the station's file name without the folders it may have in its database or on a server
	QString fileName = QFileInfo(station.m_filename).fileName();
	if (fileName.isEmpty())
		fileName = station.m_fileInfo.fileName();
	const QString proposed = QString::fromStdString((targetDir / fileName.toStdString()).str());
	const QFileDialog::Options options = HyrSettings::instance().m_dontUseNativeDialogs
			? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
	const QString target = QFileDialog::getSaveFileName(this, tr("Copy climate file to"), proposed,
		tr("Climate data files (*.ccd *.tsv *.csv);;All files (*.*)"), nullptr, options);
	if (target.isEmpty())
		return;
	// written beside the target and renamed into place: a failed copy leaves no part of a file
	if (!KOR::Path::copy(source, KOR::Path(target.toStdString())))
		QMessageBox::warning(this, tr("Copy climate file"), tr("The climate file could not be copied to '%1'.").arg(target));
}
