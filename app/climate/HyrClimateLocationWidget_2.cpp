/*
 * Shows the climate data file and location of the current project and reports the user's changes
 * as signals; it reads the project through a const reference and does not write to it.
 * updateFromProject() carries project state into the controls with the widget's own signals
 * blocked, while the slots compare a new input with the project and emit when it differs. A
 * climate comes from the database tree on tab 0 or from a file on tab 1, the latter held in
 * m_climateFileInfo. Both routes end in updateDescription() and updateLocationFields(). Slots
 * named on_object_signal are connected by setupUi(), so object names in the form and slot names
 * must match.
 */
#include "HyrClimateLocationWidget_2.h"
#include "ui_HyrClimateLocationWidget_2.h"

#include <cmath>
#include <exception>

#include <QDir>
#include <QLayout>
#include <QSignalBlocker>
#include <QUrl>

#include <KOR_Exception.h>
#include <KOR_MultiSpline.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <HYGRION_Init.h>
#include <HYGRION_Project.h>

#include <QtVela_HelpPage.h>

#include "HyrHelpKey.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

/*! Location and albedo assumed while the project holds none. */
const double DEFAULT_LATITUDE = 52.38;
// In degrees, like the latitude above; both also stand in when a location field holds no valid
// number as the custom location is switched on.
const double DEFAULT_LONGITUDE = 13.07;
const double DEFAULT_ALBEDO = 0.2;
/*! Time-zone item of UTC and of UTC +1; the items are the hours -12 to 12. */
const int TIME_ZONE_INDEX_UTC = 12;
// One item after UTC; used when a custom location is on but the project has no time zone.
const int TIME_ZONE_INDEX_UTC_PLUS_1 = 13;
// Twelve hours west, UTC itself and twelve hours east: 12 + 1 + 12.
const int NUM_TIME_ZONES = 25;

/*! The data set selected when the user asks for climate data in a project without any. */
const char * const DEFAULT_CLIMATE_DATA_SET = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";

/*! True when neither value exceeds the other by more than KOR::NEAR_ZERO. */
bool sameValue(double a, double b) {
	// Keeps tiny differences from conversion between units from being announced as changes.
	return std::fabs(a - b) <= KOR::NEAR_ZERO;
}

/*! The placeholder text of a directory type, "${<name>}". */
QString placeholder(int directoryType) {
	// The type is used directly as an array index, so it must be a valid directory type.
	return QString("${%1}").arg(HyrDirectoryPlaceholderNames[directoryType]);
}

/*! The time-zone item of an hour; UTC for hours outside -12 to 12. */
int timeZoneIndex(int hour) {
	// Hour -5 gives item 7. Hour 14 would give 26, which is past the last item 24, so UTC is
	// shown.
	const int index = hour + TIME_ZONE_INDEX_UTC;
	return (index < 0 || index >= NUM_TIME_ZONES) ? TIME_ZONE_INDEX_UTC : index;
}

/*! A number in the general form of the default locale (six significant digits, so that the
	rounding of a conversion into degrees does not show).
*/
QString shortestText(double value) {
	// 285.123456 becomes 285.123, with the decimal sign of the locale.
	return QString("%L1").arg(value);
}

// Fetched anew for each use, so the helpers below see the present state of the project and there
// is no cached copy to refresh.
const HYGRION::Init & projectInit() {
	return HyrProjectHandler::instance().project().m_init;
}

double projectLatitude() {
	// The value is asked for in degrees, whatever unit the project keeps it in; the default
	// applies when it is not set.
	return projectInit().m_para[HYGRION::Init::SP_LATITUDE].get_value_or_default(KOR::Unit("Deg"), DEFAULT_LATITUDE);
}

double projectLongitude() {
	return projectInit().m_para[HYGRION::Init::SP_LONGITUDE].get_value_or_default(KOR::Unit("Deg"), DEFAULT_LONGITUDE);
}

double projectAlbedo() {
	return projectInit().m_para[HYGRION::Init::SP_ALBEDO].get_value_or_default(KOR::Unit("---"), DEFAULT_ALBEDO);
}

/*! The project's climate data file reference as text. */
QString projectClimateDataPath() {
	return QString::fromStdString(projectInit().m_climateDataFilePath.str());
}

} // namespace


HyrClimateLocationWidget_2::HyrClimateLocationWidget_2(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrClimateLocationWidget_2)
{
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_CLIMATE);
	m_ui->widgetTreeSelectorDatabase->setUserClimateManagerButtonVisible(false);

	m_ui->widgetRadioGroup->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->verticalLayoutClimateDataDescription->setContentsMargins(0, 0, 0, 0);
	m_ui->verticalLayoutClimateView->setContentsMargins(0, 0, 0, 0);
	m_ui->widgetClimateView->setMinimumWidth(420);

	{
		// The first item added to an empty combo box becomes current and would emit
		// currentIndexChanged, making the slot announce a time zone during construction.
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		// The order is relied on by timeZoneIndex(): hour h must sit at item h + 12. The hour is
		// also stored as item data, which the slots read back.
		for (int hour = -12; hour <= 12; ++hour)
			m_ui->comboBoxTimeZone->addItem(HyrClimateFileInfo::timeZoneText(hour), hour);
	}

	m_ui->lineEditLatitude->setup(-90, 90, tr("Latitude in degrees, -90 (south pole) to +90 (north pole)."), false, false);
	m_ui->lineEditLongitude->setup(-180, 180, tr("Longitude in degrees -180 (west) to +180 (east)."), false, false);

	{
		const QSignalBlocker blocker(m_ui->comboBoxAlbedo);
		const struct {
			const char *	m_text;
			double			m_albedo;
		} presets[] = {
			{ QT_TR_NOOP("Dry leveled soil - 0.2"), 0.2 },
			{ QT_TR_NOOP("Clay soil - 0.23"), 0.23 },
			{ QT_TR_NOOP("Light sand - 0.37"), 0.37 },
			{ QT_TR_NOOP("Coniferous forest - 0.12"), 0.12 },
			{ QT_TR_NOOP("Deciduous forest - 0.2"), 0.2 },
			{ QT_TR_NOOP("Pavement - 0.15"), 0.15 },
			{ QT_TR_NOOP("Red tiles - 0.33"), 0.33 },
			{ QT_TR_NOOP("Wet medium grained snow - 0.64"), 0.64 },
			{ QT_TR_NOOP("Dry new fallen snow - 0.82"), 0.82 }
		};
		// The label is for reading; the number is stored as item data. A new preset needs the same
		// value in both places.
		for (const auto & preset : presets)
			m_ui->comboBoxAlbedo->addItem(tr(preset.m_text), preset.m_albedo);
		// Removes the automatic completion of an editable combo box, which would match typed text
		// against the preset labels.
		m_ui->comboBoxAlbedo->setCompleter(nullptr);
	}
	m_ui->comboBoxAlbedo->setup(0, 1, tr("Albedo must be between 0 and 1."), true, true);
	// a preset picked from the list is announced at once; the combo box has written its number
	// into the edit field by then (its own handler was connected first)
	connect(m_ui->comboBoxAlbedo, &QComboBox::activated, this, [this]() {
		// The slot takes the value without checking it, so the check has to be made here.
		if (m_ui->comboBoxAlbedo->isValid())
			on_comboBoxAlbedo_editingFinishedSuccessfully();
	});

	m_ui->lineEditClimateDataFilePath->setup(QString(), true, true,
		tr("Climate data container files (*.c6b *.epw *.wac);;All files (*.*)"), HyrSettings::instance().m_dontUseNativeDialogs);

	// The tree's selection arrives here by an explicit connection, because the slot does not
	// follow the naming scheme that setupUi() connects.
	connect(m_ui->widgetTreeSelectorDatabase, &HyrClimateTreeSelector::climateSelected,
			this, &HyrClimateLocationWidget_2::onClimateSelected);
}


HyrClimateLocationWidget_2::~HyrClimateLocationWidget_2() {
	delete m_ui;
}


void HyrClimateLocationWidget_2::updateFromProject() {
	// Mutes what this widget emits, not its slots: the handlers below still run and refresh the
	// display, but filling the controls is not reported as a change by the user. It also keeps
	// listeners from altering the project while the references below point into it.
	const QSignalBlocker blockSelf(this);
	const HYGRION::Init & init = projectInit();
	const KOR::Path & reference = init.m_climateDataFilePath;
	if (!reference.isValid()) {
		{
			// The buttons are blocked and the toggled slot is called by hand below, so it runs
			// once, after both buttons have their final state.
			const QSignalBlocker blockNone(m_ui->radioButtonNoClimateData);
			const QSignalBlocker blockSelect(m_ui->radioButtonSelectClimate);
			m_ui->radioButtonNoClimateData->setChecked(true);
			m_ui->radioButtonSelectClimate->setChecked(false);
		}
		m_ui->lineEditClimateDataFilePath->setFilename(QString());
		m_ui->labelFileNameReference->clear();
		// Hides the climate groups. The project has no climate here, so nothing would be announced
		// even without the blocker.
		on_radioButtonSelectClimate_toggled(false);
		return;
	}

	{
		const QSignalBlocker blockNone(m_ui->radioButtonNoClimateData);
		const QSignalBlocker blockSelect(m_ui->radioButtonSelectClimate);
		m_ui->radioButtonSelectClimate->setChecked(true);
		m_ui->radioButtonNoClimateData->setChecked(false);
	}
	m_ui->tabWidget->show();
	m_ui->groupBoxLocation->show();
	m_ui->groupBoxPreview->show();
	m_ui->groupBoxDescription->show();

	const QString referenceText = QString::fromStdString(reference.str());
	// Tested on the stored text, because the placeholder is gone once the path has been resolved.
	const bool databaseFile = referenceText.contains(placeholder(HyrSettings::DT_CLIMATE_DATABASE))
							  || referenceText.contains(placeholder(HyrSettings::DT_USER_CLIMATE_DATABASE));
	KOR::Path resolved;
	try {
		resolved = HyrProjectHandler::instance().replacePathPlaceholders(reference);
	}
	catch (KOR::Exception &) {
		// a placeholder nobody provides: the reference is shown as it is, as a file that cannot be read
		resolved = reference;
	}
	// Cleans out parts such as "a/../" so that the path can be compared with those in the tree.
	resolved.removeRelativeParts();
	const QString resolvedText = QString::fromStdString(resolved.str());

	int tab = 1;
	// Both conditions are needed: a database reference whose file is not in the tree is shown on
	// the file tab, where a failed read appears as no valid climate.
	if (databaseFile && m_ui->widgetTreeSelectorDatabase->containsClimateFile(resolvedText)) {
		m_ui->widgetTreeSelectorDatabase->selectClimateFile(resolvedText);
		tab = 0;
	}
	else {
		m_ui->lineEditClimateDataFilePath->setFilename(resolvedText);
		// Called directly because the file must be read now. It already sets a reference, but with
		// the old state of the relative/absolute buttons; the call after the buttons are set
		// corrects the label.
		on_lineEditClimateDataFilePath_editingFinished();
		{
			const QSignalBlocker blockRelative(m_ui->radioButtonRelativeFilePathProjectDir);
			const QSignalBlocker blockAbsolute(m_ui->radioButtonAbsoluteFilePath);
			// The stored form decides the button: a reference starting with the project directory
			// placeholder is relative, anything else is shown as absolute.
			if (referenceText.startsWith(QString("${%1}").arg(KOR::PLACEHOLDER_PROJECT_DIR)))
				m_ui->radioButtonRelativeFilePathProjectDir->setChecked(true);
			else
				m_ui->radioButtonAbsoluteFilePath->setChecked(true);
		}
		updateFileReference();
	}

	{
		// Set before the tab is refreshed, since updateLocationFields() reads this box to choose
		// between the project's location and the file's.
		const QSignalBlocker blocker(m_ui->checkBoxCustomLocation);
		m_ui->checkBoxCustomLocation->setChecked(init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION].isEnabled());
	}

	// Setting the index that is already current emits no signal, so the slot is called directly in
	// that case. Otherwise the tab change triggers it. Either way the display is refreshed after
	// the check box is up to date.
	if (m_ui->tabWidget->currentIndex() == tab)
		on_tabWidget_currentChanged(tab);
	else
		m_ui->tabWidget->setCurrentIndex(tab);
}


// The display follows each selection, but a path is announced only for a named climate while the
// database tab is in front. A selection made in the tree behind the file tab therefore does not
// replace the project's file.
void HyrClimateLocationWidget_2::onClimateSelected(const HyrClimateFileInfo & climate) {
	updateDescription(climate);
	updateLocationFields(climate);
	if (climate.m_fileName.isEmpty() || m_ui->tabWidget->currentIndex() != 0)
		return;
	try {
		// The database kind picks the placeholder, so the project stores a reference that stays
		// valid when the database directory moves.
		const bool user = climate.m_databaseKind == HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE;
		notifyClimateDataPath(databaseReference(climate.m_fileInfo.absoluteFilePath(), user));
	}
	catch (KOR::Exception &) {
		// no reference can be made: nothing is announced
	}
}


void HyrClimateLocationWidget_2::on_lineEditClimateDataFilePath_editingFinished() {
	// Emptying the field does not remove the climate: the project's file is put back. Removing it
	// is the job of the button for no climate data.
	if (m_ui->lineEditClimateDataFilePath->filename().isEmpty()) {
		const KOR::Path & reference = projectInit().m_climateDataFilePath;
		if (reference.isValid()) {
			try {
				const KOR::Path resolved = HyrProjectHandler::instance().replacePathPlaceholders(reference);
				const QSignalBlocker blocker(m_ui->lineEditClimateDataFilePath);
				m_ui->lineEditClimateDataFilePath->setFilename(QString::fromStdString(resolved.str()));
			}
			catch (KOR::Exception &) {
				// the field stays empty
			}
		}
	}

	const QString fileName = m_ui->lineEditClimateDataFilePath->filename();
	try {
		const QFileInfo fileInfo(fileName);
		// true, true: read the series as well, and clear the old name, which is then set to the
		// part before the first dot, so "site.2010.epw" gives "site".
		m_climateFileInfo.readInfo(fileInfo, true, true);
		m_climateFileInfo.m_name = fileInfo.fileName().section('.', 0, 0);
	}
	catch (std::exception &) {
		// Replaces the whole description, so that neither the data nor the location of the file
		// read before is shown for one that failed.
		m_climateFileInfo = HyrClimateFileInfo();
	}
	// Runs after a failed read too, so a path that cannot be read is still announced as the
	// project's reference.
	updateFileReference();
	updateDescription(m_climateFileInfo);
	updateLocationFields(m_climateFileInfo);
}


void HyrClimateLocationWidget_2::on_radioButtonSelectClimate_toggled(bool checked) {
	m_ui->tabWidget->setVisible(checked);
	m_ui->groupBoxLocation->setVisible(checked);
	m_ui->groupBoxPreview->setVisible(checked);
	m_ui->groupBoxDescription->setVisible(checked);

	const bool projectHasClimate = projectInit().m_climateDataFilePath.isValid();
	if (!checked) {
		// An empty path tells listeners that the project is to have no climate; skipped when it
		// has none already.
		if (projectHasClimate)
			notifyClimateDataPath(QString());
		return;
	}
	// A project without climate starts from the preset data set on the database tab. The tab
	// signal is blocked and its slot called by hand, which refreshes the display even if tab 0 was
	// current already.
	if (!projectHasClimate) {
		m_ui->widgetTreeSelectorDatabase->selectClimateByName(DEFAULT_CLIMATE_DATA_SET);
		{
			const QSignalBlocker blocker(m_ui->tabWidget);
			m_ui->tabWidget->setCurrentIndex(0);
		}
		on_tabWidget_currentChanged(0);
	}
	if (m_ui->tabWidget->currentIndex() == 1) {
		updateDescription(m_climateFileInfo);
		updateLocationFields(m_climateFileInfo);
	}
	else {
		// This call, not the tab slot, announces the selected database file to the project. The
		// file tab branch above refreshes the display without announcing anything.
		onClimateSelected(m_ui->widgetTreeSelectorDatabase->selectedClimate());
	}
}


void HyrClimateLocationWidget_2::on_tabWidget_currentChanged(int index) {
	// Switching tabs changes what is shown, not what the project uses; no path is announced here.
	// Tab 1 shows the file read last, the other one the tree's selection.
	const HyrClimateFileInfo climate = index == 1 ? m_climateFileInfo : m_ui->widgetTreeSelectorDatabase->selectedClimate();
	updateDescription(climate);
	updateLocationFields(climate);
}


void HyrClimateLocationWidget_2::on_radioButtonRelativeFilePathProjectDir_toggled(bool) {
	// updateFileReference() looks at this one button alone, so its toggling covers the change in
	// both directions.
	updateFileReference();
}


void HyrClimateLocationWidget_2::on_lineEditLatitude_editingFinished() {
	// A read-only field shows the climate file's location or "---", which must not be sent to the
	// project as a custom value.
	if (m_ui->lineEditLatitude->isReadOnly() || !m_ui->lineEditLatitude->isValid())
		return;
	const double latitude = m_ui->lineEditLatitude->value();
	if (!sameValue(latitude, projectLatitude()))
		emit latitudeChanged(latitude);
}


void HyrClimateLocationWidget_2::on_lineEditLongitude_editingFinished() {
	if (m_ui->lineEditLongitude->isReadOnly() || !m_ui->lineEditLongitude->isValid())
		return;
	double longitude = m_ui->lineEditLongitude->value();
	// Brings the input into the project's range of 0 to below 360 before comparing: -75 becomes
	// 285. updateLocationFields() does the reverse, so the user sees -75 again.
	if (longitude < 0)
		longitude += 360;
	if (!sameValue(longitude, projectLongitude()))
		emit longitudeChanged(longitude);
}


void HyrClimateLocationWidget_2::on_comboBoxTimeZone_currentIndexChanged(int index) {
	// Index -1 means no selection and has no hour to announce.
	if (index < 0)
		return;
	const int hour = m_ui->comboBoxTimeZone->itemData(index).toInt();
	// An empty name marks the parameter as unset; its value then means nothing.
	const KOR::IntPara & timeZone = projectInit().m_intPara[HYGRION::Init::SIP_TIME_ZONE];
	// 13 is no item's hour: with the time zone unset every choice is announced
	const int current = timeZone.name.empty() ? 13 : timeZone.value;
	if (hour != current)
		emit timeZoneChanged(hour);
}


void HyrClimateLocationWidget_2::on_comboBoxAlbedo_editingFinishedSuccessfully() {
	const double albedo = m_ui->comboBoxAlbedo->value();
	// Reached from the edit field and from picking a preset; once the project has taken the value,
	// a second call finds no difference and stays silent.
	if (!sameValue(albedo, projectAlbedo()))
		emit albedoChanged(albedo);
}


// Bound to clicked, which Qt emits for user actions and not for setChecked(), so filling the box
// from the project does not come here. The slot leaves the fields as they are; they become
// editable or read-only when updateLocationFields() runs next.
void HyrClimateLocationWidget_2::on_checkBoxCustomLocation_clicked(bool checked) {
	if (!checked) {
		emit customLocationCheckboxChanged(false, 0, 0, 0);
		return;
	}
	// Until the click the fields show the climate file's location, so a custom location starts
	// from there. The defaults apply where a field has no valid number.
	const double latitude = m_ui->lineEditLatitude->isValid() ? m_ui->lineEditLatitude->value() : DEFAULT_LATITUDE;
	const double longitude = m_ui->lineEditLongitude->isValid() ? m_ui->lineEditLongitude->value() : DEFAULT_LONGITUDE;
	emit customLocationCheckboxChanged(true, latitude, longitude, m_ui->comboBoxTimeZone->currentData().toInt());
}


void HyrClimateLocationWidget_2::on_pushButtonClimateInformation_clicked() {
	HyrSettings & settings = HyrSettings::instance();
	const QString address = settings.url(HyrSettings::URL_CLIMATE_INFORMATION, settings.m_langId);
	// a browser program that fails gives the box as well, once it has ended
	QtVela::openWebsite(this, QUrl(address, QUrl::TolerantMode));
}


void HyrClimateLocationWidget_2::on_pushButtonHelp_clicked() {
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_CLIMATE);
}


void HyrClimateLocationWidget_2::notifyClimateDataPath(const QString & path) {
	// Stops an update loop: a path the project already holds is not sent again. The comparison is
	// by text, so a relative and an absolute reference to the same file count as different.
	if (path != projectClimateDataPath())
		emit climateDataPathChanged(path);
}


void HyrClimateLocationWidget_2::updateLocationFields(const HyrClimateFileInfo & climate) {
	// Stays in force when there is neither a custom location nor a climate file.
	int timeZone = TIME_ZONE_INDEX_UTC;
	if (m_ui->checkBoxCustomLocation->isChecked()) {
		m_ui->lineEditLatitude->setReadOnly(false);
		m_ui->lineEditLongitude->setReadOnly(false);
		m_ui->comboBoxTimeZone->setEnabled(true);
		m_ui->lineEditLatitude->setText(shortestText(projectLatitude()));
		// the project keeps longitudes from 0 to below 360: the field shows -180 to 180
		double longitude = projectLongitude();
		// 285 is shown as -75, while 180 itself stays 180.
		if (longitude > 180)
			longitude -= 360;
		m_ui->lineEditLongitude->setText(shortestText(longitude));
		const KOR::IntPara & projectTimeZone = projectInit().m_intPara[HYGRION::Init::SIP_TIME_ZONE];
		timeZone = projectTimeZone.name.empty() ? TIME_ZONE_INDEX_UTC_PLUS_1 : timeZoneIndex(projectTimeZone.value);
	}
	else {
		m_ui->lineEditLatitude->setReadOnly(true);
		m_ui->lineEditLongitude->setReadOnly(true);
		m_ui->comboBoxTimeZone->setEnabled(false);
		// An empty file name marks a description without a file. Its default coordinates must not
		// appear as real ones, so dashes are shown.
		if (!climate.m_fileName.isEmpty()) {
			m_ui->lineEditLatitude->setText(shortestText(climate.m_latitude));
			m_ui->lineEditLongitude->setText(shortestText(climate.m_longitude));
			timeZone = timeZoneIndex(climate.m_timeZone);
		}
		else {
			m_ui->lineEditLatitude->setText("---");
			m_ui->lineEditLongitude->setText("---");
		}
	}
	{
		// Blocked because this is display, not a choice: the slot would otherwise announce the
		// file's time zone as a change to the project.
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		m_ui->comboBoxTimeZone->setCurrentIndex(timeZone);
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxAlbedo);
		// The albedo comes from the project in both cases; it does not depend on the climate file
		// or the custom location.
		m_ui->comboBoxAlbedo->setEditText(shortestText(projectAlbedo()));
	}
}


void HyrClimateLocationWidget_2::updateFileReference() {
	const QString fileName = m_ui->lineEditClimateDataFilePath->filename();
	// Without a file, the label and the project's reference stay as they are.
	if (fileName.isEmpty())
		return;
	// The path as entered is the fallback. It stays when the absolute form is chosen, when the
	// project has no file yet and so no directory to start from, or when no relative path can be
	// made.
	QString reference = fileName;
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	if (m_ui->radioButtonRelativeFilePathProjectDir->isChecked() && !projectFile.isEmpty()) {
		const KOR::Path file(QFileInfo(fileName).absoluteFilePath().toStdString());
		const KOR::Path projectDir(QFileInfo(projectFile).absolutePath().toStdString());
		std::string error;
		if (file.canCreateRelativePath(projectDir, error)) {
			// With the project in /work/house and the file /work/house/climate/a.epw, the
			// reference is the placeholder followed by /climate/a.epw.
			reference = QString("${%1}/%2").arg(KOR::PLACEHOLDER_PROJECT_DIR,
												QString::fromStdString(file.relativePath(projectDir).str()));
		}
	}
	m_ui->labelFileNameReference->setText(reference);
	notifyClimateDataPath(reference);
}


QString HyrClimateLocationWidget_2::databaseReference(const QString & absoluteFilePath, bool userDatabase) const {
	// Type, directory and placeholder must belong together; the flag selects them as one.
	// Exceptions are not handled here but left to onClimateSelected().
	const int type = userDatabase ? HyrSettings::DT_USER_CLIMATE_DATABASE : HyrSettings::DT_CLIMATE_DATABASE;
	const KOR::Path directory(QDir(HyrSettings::instance().m_directories[type]).absolutePath().toStdString());
	const KOR::Path file(absoluteFilePath.toStdString());
	return placeholder(type) + "/" + QString::fromStdString(file.relativePath(directory).str());
}


void HyrClimateLocationWidget_2::updateDescription(const HyrClimateFileInfo & climate) {
	QString html = "<html><body>";
	const QString filePath = climate.m_fileInfo.filePath();
	// Looks at the disk at the time of display, so a file deleted since it was listed is shown as
	// no valid climate.
	if (filePath.isEmpty() || !QFileInfo(filePath).isFile()) {
		html += "<p>" + tr("No valid climate selected.") + "</p>";
	}
	else {
		QString kind;
		// The tab is asked first: a file opened through the file tab is called a user file
		// whatever its database kind says.
		if (m_ui->tabWidget->currentIndex() == 1)
			kind = tr("User climate data file.");
		else if (climate.m_databaseKind == HyrClimateFileInfo::DK_USER_CLIMATE_DATABASE)
			kind = tr("Climate data from user database.");
		else
			kind = tr("Climate data from standard database.");
		// the texts of the file are shown as text, never read as markup
		html += "<p>" + kind + "<br>" + climate.m_dataPeriodText.toHtmlEscaped() + "</p>";
		html += "<p>" + tr("City/Country") + ": <b>" + climate.m_city.toHtmlEscaped() + "</b>/" + "<b>"
				+ climate.m_country.toHtmlEscaped() + "</b>, " + tr("Source") + ": <b>" + climate.m_source.toHtmlEscaped()
				+ "</b><br>" + tr("Longitude") + ": <b>" + tr("%L1 Deg").arg(climate.m_longitude, 0, 'f', 2) + " </b>, "
				+ tr("Latitude") + ": <b>" + tr("%L1 Deg").arg(climate.m_latitude, 0, 'f', 2) + " </b>, "
				+ tr("Elevation") + ": <b>" + QString("%L1 m").arg(climate.m_elevation, 0, 'f', 0) + " </b></p>";
		html += "<p>" + climate.m_comment.toHtmlEscaped() + "</p>";
	}
	html += "</body></html>";
	m_ui->textBrowserDescription->clear();
	m_ui->textBrowserDescription->setHtml(html);
	// Done in the invalid case as well, so the preview is given the same description as the text
	// and does not keep the one before.
	m_ui->widgetClimateView->setClimateFileInfo(climate);
}
