/*
 * Lets the user pick a climate data file from a tree or decide to go without one, and writes the
 * result into the project's settings for initial data. An imported location takes precedence, then
 * the file remembered from the last project, then a default station. Whichever path selects an
 * entry, updateDescription() shows it, and validatePage() tests the file on disk again before the
 * page can be left through Next. The interfaces page reads the outcome through two wizard fields.
 * storeLocation() runs at the end and is the place where the project and the remembered file
 * change.
 */
#include "HyrNewProjectWPLocation.h"
#include "ui_HyrNewProjectWPLocation.h"

#include <QFileInfo>
#include <QLayout>
#include <QSignalBlocker>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>

#include "HyrNewProjectWizardDialog.h"
#include "HyrSettings.h"
#include "HyrWizardSeedLocation.h"

namespace {

/*! The remembered climate file (absolute path); empty when none is stored. */
QString rememberedClimateFile() {
	return HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION).toString();
}

/*! True when the description names a file that exists now as a regular file (asked anew: the
	description's file information holds what the scan saw).
*/
bool hasExistingFile(const HyrClimateFileInfo & info) {
	// An empty name marks a description without a selection.
	return !info.m_name.isEmpty() && QFileInfo(info.m_fileInfo.absoluteFilePath()).isFile();
}

} // namespace


HyrNewProjectWPLocation::HyrNewProjectWPLocation(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPLocation),
	// a station of the built-in climate database, with measured rain and radiation
	m_defaultClimateName("NLD_De_Bilt_2000")
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Select location and climatic data"));
	setSubTitle(tr("Select climatic data and the location to use for solar radiation calculation. Alternatively, "
				   "you can always specify climatic data and location later in the project's properties view."));
	layout()->setContentsMargins(0, 0, 0, 0);

	{
		// The slot is already connected by setupUi(), and whether setChecked() would emit depends
		// on the state set in the form. Blocking the signal and calling the slot directly runs it
		// exactly once in either case.
		const QSignalBlocker blocker(m_ui->radioButtonSelectClimate);
		m_ui->radioButtonSelectClimate->setChecked(true);
	}
	on_radioButtonSelectClimate_toggled(true);

	connect(m_ui->widgetTreeSelectorDatabase, &HyrClimateTreeSelector::climateSelected,
			this, &HyrNewProjectWPLocation::onTreeViewChanged);
	m_ui->widgetTreeSelectorDatabase->setUserClimateManagerButtonVisible(false);
	selectRememberedOrDefault();

	registerField("locationSetType", m_ui->radioButtonNoClimateData);
	// No change signal is given: the property is read each time the field is asked for, so other
	// pages see the current selection.
	registerField("locationHasRain", this, "locationHasRain");
}


HyrNewProjectWPLocation::~HyrNewProjectWPLocation() {
	delete m_ui;
}


// Runs on every forward entry, so an imported location replaces a choice made on an earlier visit.
// An imported file that the tree cannot select falls through to the remembered or default climate.
void HyrNewProjectWPLocation::initializePage() {
	if (m_importedDataSet) {
		if (m_importedNoLocationData) {
			m_ui->radioButtonNoClimateData->setChecked(true);
			// Called directly because setChecked() emits nothing if the button was checked before;
			// the visibility is then set in any case.
			on_radioButtonSelectClimate_toggled(false);
			return;
		}
		if (!m_importedClimateFile.isEmpty()
			&& m_ui->widgetTreeSelectorDatabase->selectClimateFile(m_importedClimateFile))
		{
			m_ui->radioButtonSelectClimate->setChecked(true);
			on_radioButtonSelectClimate_toggled(true);
			updateDescription(m_ui->widgetTreeSelectorDatabase->selectedClimate());
			return;
		}
	}
	selectRememberedOrDefault();
}


// The file is looked up again at this moment, as it may have been removed since the database was
// scanned.
bool HyrNewProjectWPLocation::validatePage() {
	if (m_ui->radioButtonNoClimateData->isChecked())
		return true;
	return hasExistingFile(m_ui->widgetTreeSelectorDatabase->selectedClimate());
}


// The data are kept as well as applied, so that initializePage() can repeat the selection when the
// page is entered.
void HyrNewProjectWPLocation::setImportedLocation(const HyrWizardSeedLocation & location) {
	m_importedNoLocationData = location.m_noClimateData;
	m_importedClimateFile = location.m_climateFile;
	m_importedDataSet = true;
	if (m_importedNoLocationData) {
		m_ui->radioButtonNoClimateData->setChecked(true);
		on_radioButtonSelectClimate_toggled(false);
	}
	else {
		m_ui->radioButtonSelectClimate->setChecked(true);
		on_radioButtonSelectClimate_toggled(true);
		if (!m_importedClimateFile.isEmpty())
			m_ui->widgetTreeSelectorDatabase->selectClimateFile(m_importedClimateFile);
	}
}


// Besides filling init this changes the settings, although the method is const, so it belongs to
// the creation of a project and not to a preview.
void HyrNewProjectWPLocation::storeLocation(HYGRION::Init & init) const {
	const HyrClimateFileInfo climate = m_ui->widgetTreeSelectorDatabase->selectedClimate();
	// without a selection (the page was never left through Next) nothing can be referenced
	if (m_ui->radioButtonNoClimateData->isChecked() || climate.m_name.isEmpty()) {
		init.m_climateDataFilePath.clear();
	}
	else {
		init.m_climateDataFilePath = climateDataFilePath(climate);
		// The settings keep the absolute path, which selectRememberedOrDefault() hands back to the
		// tree, while the project gets the reference with the placeholder.
		HyrSettings::instance().m_propertyMap[HyrSettings::PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION] =
			climate.m_fileInfo.absoluteFilePath();
	}
	// The albedo is set with and without climate data.
	init.m_para[HYGRION::Init::SP_ALBEDO].set(HYGRION::KeywordList::Keyword("Init::para_t", HYGRION::Init::SP_ALBEDO),
											  0.2, KOR::Unit("---"));
}


// Replaces the database directory by its placeholder, so the project does not depend on where the
// database is installed. With the directory /data/climate, the file /data/climate/NL/station
// becomes "${Climate Database}/NL/station".
KOR::Path HyrNewProjectWPLocation::climateDataFilePath(const HyrClimateFileInfo & info) {
	const char * const FUNC_ID = "[HyrNewProjectWPLocation::climateDataFilePath]";
	const KOR::Path file(info.m_fileInfo.absoluteFilePath().toStdString());
	// Any kind other than the user database is treated as the standard one. The value serves as
	// key of the directory map and as index of the placeholder names.
	const int kind = info.m_databaseKind == HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE
			? HyrSettings::DT_USER_CLIMATE_DATABASE : HyrSettings::DT_CLIMATE_DATABASE;
	const std::map<int, QString> & directories = HyrSettings::instance().m_directories;
	const std::map<int, QString>::const_iterator it = directories.find(kind);
	const KOR::Path directory(it == directories.end() ? std::string() : it->second.toStdString());
	std::string reason;
	if (directory.isValid() && file.canCreateRelativePath(directory, reason))
		return KOR::Path(std::string("${") + HyrDirectoryPlaceholderNames[kind] + "}") / file.relativePath(directory);
	// There are two ways to get here, and only a failed relative path has filled in a reason.
	const QString why = directory.isValid() ? QString::fromStdString(reason) : tr("the directory is not set");
	KOR::KOR_Message(tr("Cannot reference the climate data file '%1' relative to the %2 (%3), the absolute path is "
						"stored.").arg(QString::fromStdString(file.str()), QString::fromUtf8(HyrDirectoryPlaceholderNames[kind]),
									   why).toStdString(),
					 KOR::MSG_WARNING, FUNC_ID, 1);
	return file;
}


void HyrNewProjectWPLocation::updateDescription(const HyrClimateFileInfo & info) {
	m_ui->textBrowserDescription->clear();
	QString html = "<html><body>";
	// Covers both no selection and a file that has disappeared; the details below are shown only
	// for an existing file.
	if (!hasExistingFile(info)) {
		html += "<p>" + tr("No valid climate data selected.") + "</p>";
	}
	else {
		if (info.m_databaseKind == HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE)
			html += "<p>" + tr("Climate data from user database.") + "</p>";
		else
			html += "<p>" + tr("Climate data from standard database.") + "</p>";
		html += "<p>" + info.m_dataPeriodText + "</p>";
		html += "<p>" + tr("City/Country") + ": <b>" + info.m_city + "</b>/" + "<b>" + info.m_country + "</b>, "
				+ tr("Source") + ": <b>" + info.m_source + "</b><br>";
		// The L in %L1 formats the number for the user's locale: a latitude of 52.1 reads 52.10 in
		// English and 52,10 in German.
		html += tr("Longitude") + ": <b>" + tr("%L1 Deg").arg(info.m_longitude, 0, 'f', 2) + "</b>, "
				+ tr("Latitude") + ": <b>" + tr("%L1 Deg").arg(info.m_latitude, 0, 'f', 2) + "</b>, "
				+ tr("Elevation") + ": <b>" + QString("%L1").arg(info.m_elevation, 0, 'f', 0) + " m</b></p>";
		html += "<p>" + info.m_comment + "</p>";
		if (!info.hasRain())
			html += "<p><font color=\"#cc0000\">" + noRainText() + "</font></p>";
	}
	html += "</body></html>";
	m_ui->textBrowserDescription->setHtml(html);
	emit completeChanged();
}


// Does not consider whether "no location data" is chosen; a caller has to ask "locationSetType"
// for that, as the interfaces page does.
bool HyrNewProjectWPLocation::locationHasRain() const {
	const HyrClimateFileInfo climate = m_ui->widgetTreeSelectorDatabase->selectedClimate();
	return hasExistingFile(climate) && climate.hasRain();
}


QString HyrNewProjectWPLocation::noRainText() {
	return tr("This location holds no rain data. The driving rain of the outdoor interface needs it: choose a "
			  "location with rain data, or expect the project check to name the missing rain.");
}


void HyrNewProjectWPLocation::on_radioButtonSelectClimate_toggled(bool checked) {
	m_ui->widgetTreeSelectorDatabase->setVisible(checked);
	m_ui->textBrowserDescription->setVisible(checked);
	emit completeChanged();
}


void HyrNewProjectWPLocation::onTreeViewChanged(HyrClimateFileInfo climate) {
	updateDescription(climate);
}


void HyrNewProjectWPLocation::selectRememberedOrDefault() {
	HyrClimateTreeSelector * tree = m_ui->widgetTreeSelectorDatabase;
	// The remembered path may be empty or name a file that the tree does not list; the default is
	// then looked up by name and needs no path.
	if (!tree->selectClimateFile(rememberedClimateFile()))
		tree->selectClimateByName(m_defaultClimateName);
	// describes what the tree now holds selected: nothing found keeps an earlier pick selected
	updateDescription(tree->selectedClimate());
}
