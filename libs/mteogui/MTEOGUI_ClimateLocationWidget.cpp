/*
 * Lets the user choose the project's climate data and shows the chosen station's location,
 * description and charts. Tab 0 takes its station from the tree selector, tab 1 from the file kept
 * in m_currentStation, and every display path ends in updateDescription() and
 * updateLocationData(). User actions run the slots, which build a reference text and emit it.
 * updateFromProject() goes the other way and drives the same slots while the widget's own signals
 * are blocked. setupUI() or setSettings() has to run before references are built, because the
 * database directories come from the settings.
 */
#include "MTEOGUI_ClimateLocationWidget.h"
#include "ui_MTEOGUI_ClimateLocationWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QFileInfo>
#include <QLocale>
#include <QSignalBlocker>
#include <QUrl>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <QtVela_HelpPage.h>

namespace MTEOGUI {

namespace {

/*! The station that "Select climate data and location" selects when the user checks it. */
const char * const DEFAULT_STATION = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";

/*! True when the two numbers count as equal: their difference times 10^12 is not larger than
	the smaller of their magnitudes.
*/
bool nearlyEqual(double a, double b) {
	// Multiplying instead of dividing keeps zero harmless: 0.2 and 0.2 + 1e-13 give about 0.1 <=
	// 0.2 and count as equal, while 0 and 1e-15 give 0.001 > 0 and differ. Zero equals only zero.
	return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

/*! The number in general notation, shortest exact form, with the separator of the default
	locale.
*/
QString shortestText(double value) {
	// A latitude of 52.383 becomes "52.383" in an English and "52,383" in a German locale, without
	// padding or rounding.
	return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace


// Builds the form and fills the lists that need no settings. Language "en" and albedo 0.2 hold
// until setSettings() and setAlbedo() replace them.
ClimateLocationWidget::ClimateLocationWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_ClimateLocationWidget),
	m_currentStation(QStringLiteral("en")),
	m_referenceMode(0),
	m_albedo(0.2)
{
	m_ui->setupUi(this);
	m_ui->widgetRadioGroup->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->verticalLayoutClimateDataDescription->setContentsMargins(0, 0, 0, 0);
	m_ui->verticalLayoutClimateView->setContentsMargins(0, 0, 0, 0);
	m_ui->widgetClimateView->setLeastWidth(PREVIEW_MINIMUM_WIDTH);

	{
		// The first item added to an empty combo box becomes the current one, which would be
		// signalled before the widget is ready.
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		// The 25 entries run from -12 to +12, so the row is the offset plus 12: UTC+1 stands in
		// row 13. updateLocationData() computes the row this way, so range and order must stay in
		// step with it. Only the plus sign is added by hand; negative numbers bring their own.
		for (int offset = -12; offset <= 12; ++offset)
			m_ui->comboBoxTimeZone->addItem(tr("UTC %1%2").arg(offset >= 0 ? QStringLiteral("+") : QString()).arg(offset),
											offset);
	}

	m_ui->lineEditLatitude->setup(-90, 90, tr("Latitude in degrees, -90 (south pole) to +90 (north pole)."),
								  false, false);
	m_ui->lineEditLongitude->setup(-180, 180, tr("Longitude in degrees -180 (west) to +180 (east)."), false, false);

	{
		const QSignalBlocker blocker(m_ui->comboBoxAlbedo);
		// QT_TR_NOOP only marks the texts for translation; tr() in the loop below looks them up.
		// The number travels as item data beside its text.
		const struct {
			const char *	text;
			double			value;
		} presets[] = {
			{QT_TR_NOOP("Dry leveled soil - 0.2"), 0.2},
			{QT_TR_NOOP("Clay soil - 0.23"), 0.23},
			{QT_TR_NOOP("Light sand - 0.37"), 0.37},
			{QT_TR_NOOP("Coniferous forest - 0.12"), 0.12},
			{QT_TR_NOOP("Deciduous forest - 0.2"), 0.2},
			{QT_TR_NOOP("Pavement - 0.15"), 0.15},
			{QT_TR_NOOP("Red tiles - 0.33"), 0.33},
			{QT_TR_NOOP("Wet medium grained snow - 0.64"), 0.64},
			{QT_TR_NOOP("Dry new fallen snow - 0.82"), 0.82},
		};
		for (const auto & preset : presets)
			m_ui->comboBoxAlbedo->addItem(tr(preset.text), preset.value);
		// Without a completer a typed number stays as typed and is not extended to the text of a
		// preset.
		m_ui->comboBoxAlbedo->setCompleter(nullptr);
	}

	connect(m_ui->widgetTreeSelector, &ClimateTreeSelector::climateSelected, this, &ClimateLocationWidget::onClimateSelected);
}


// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
ClimateLocationWidget::~ClimateLocationWidget() = default;


void ClimateLocationWidget::setupUI(Settings settings) {
	// Has to come first: the file chooser below reads the dialog option from m_settings.
	setSettings(settings);
	m_ui->lineEditClimateDataFilePath->setup(QString(), true, true,
		tr("Climate data container files (*.c6b *.epw *.wac);;All files (*.*)"), m_settings.m_dontUseNativeDialogs);
}


void ClimateLocationWidget::setSettings(const Settings & settings) {
	m_settings = settings;
	m_currentStation.setLangId(m_settings.m_langId);
	m_ui->widgetTreeSelector->setupUI(m_settings);
}


void ClimateLocationWidget::setRequestStationListWhenShown(bool whenShown) {
	m_ui->widgetTreeSelector->setRequestStationListWhenShown(whenShown);
}


void ClimateLocationWidget::setDatabasePaths(const QString & climateDBDir, const QString & userClimateDBDir) {
	m_settings.m_climateDBDir = climateDBDir;
	m_settings.m_userClimateDBDir = userClimateDBDir;
}


void ClimateLocationWidget::setProjectPath(const KOR::Path & projectFile) {
	m_projectPath = projectFile;
}


void ClimateLocationWidget::updateFromProject(const KOR::Path & projectFile, const KOR::Path & climateFile,
											  ClimateSource source)
{
	updateFromProject(projectFile, climateFile, climateFile, source);
}


// Display follows the project here. The source only decides whether the tree is tried; a database
// station that the tree cannot select falls through to the file tab with its resolved path.
void ClimateLocationWidget::updateFromProject(const KOR::Path & projectFile, const KOR::Path & reference,
											  const KOR::Path & climateFile, ClimateSource source)
{
	m_climateFilePath = climateFile;
	m_projectPath = projectFile;
	switch (source) {
		case CS_Database :
		case CS_UserDatabase :
		case CS_Remote :
			m_referenceMode = 0;
			break;
		case CS_AbsolutePath :
		case CS_RelativePath :
			m_referenceMode = 1;
			break;
		default :
			m_referenceMode = 2;
	}

	// Blocks only what this widget emits. Signals of the child widgets still reach its slots, so
	// the code below can reuse them for the display without sending a reference back to the
	// project.
	const QSignalBlocker blocker(this);
	// An empty path overrides the source: even with CS_Database the widget shows no climate data.
	if (!climateFile.isValid()) {
		m_referenceMode = 2;
		{
			const QSignalBlocker b1(m_ui->radioButtonNoClimateData);
			const QSignalBlocker b2(m_ui->radioButtonSelectClimate);
			m_ui->radioButtonNoClimateData->setChecked(true);
			m_ui->radioButtonSelectClimate->setChecked(false);
		}
		m_ui->lineEditClimateDataFilePath->m_lineEdit->clear();
		m_ui->labelFileNameReference->clear();
		// Called directly because the radio buttons are blocked. It hides the climate parts, and
		// the empty reference it emits is held back by the blocker on this widget.
		on_radioButtonSelectClimate_toggled(false);
		return;
	}

	{
		// Without these blockers the toggled slot would run with true and select the default
		// station in place of the project's own. The parts it would show are therefore shown one
		// by one below.
		const QSignalBlocker b1(m_ui->radioButtonNoClimateData);
		const QSignalBlocker b2(m_ui->radioButtonSelectClimate);
		m_ui->radioButtonNoClimateData->setChecked(false);
		m_ui->radioButtonSelectClimate->setChecked(true);
	}
	m_ui->tabWidget->setVisible(true);
	m_ui->groupBoxLocation->setVisible(true);
	m_ui->groupBoxPreview->setVisible(true);
	m_ui->groupBoxDescription->setVisible(true);
	m_ui->pushButtonCopyToLocation->setEnabled(true);
	m_ui->pushButtonReport->setEnabled(true);

	int targetTab = 1;
	if (m_referenceMode == 0 && m_ui->widgetTreeSelector->selectClimateFile(reference, source, false)) {
		targetTab = 0;
	}
	else {
		m_ui->lineEditClimateDataFilePath->setFilename(QString::fromStdString(climateFile.str()));
		on_lineEditClimateDataFilePath_editingFinished();
		{
			// The buttons are set silently and the reference is computed once afterwards. For a
			// database source neither button is touched, so the user's last choice stays.
			const QSignalBlocker b1(m_ui->radioButtonRelativeFilePathProjectDir);
			const QSignalBlocker b2(m_ui->radioButtonAbsoluteFilePath);
			if (source == CS_RelativePath)
				m_ui->radioButtonRelativeFilePathProjectDir->setChecked(true);
			else if (source == CS_AbsolutePath)
				m_ui->radioButtonAbsoluteFilePath->setChecked(true);
		}
		updateFileNameReference();
	}
	// The tab widget signals only a real change. When the wanted tab is already in front, the slot
	// is called by hand, otherwise description and location would keep showing the previous
	// climate.
	if (m_ui->tabWidget->currentIndex() == targetTab)
		on_tabWidget_currentChanged(targetTab);
	else
		m_ui->tabWidget->setCurrentIndex(targetTab);
}


void ClimateLocationWidget::setAlbedo(double albedo) {
	if (nearlyEqual(albedo, m_albedo))
		return;
	// The albedo field is not written here; updateLocationData() brings the new value into it.
	m_albedo = albedo;
	emit albedoChanged(albedo);
}


// Shows the station first and reports it second, so a station that cannot be referenced is still
// displayed. An empty file name means there is nothing to report, and the project's reference
// stays.
void ClimateLocationWidget::onClimateSelected(StationInformation station) {
	updateDescription(station);
	updateLocationData(station, m_albedo);
	if (station.m_filename.isEmpty())
		return;
	// Bringing the tab to the front runs on_tabWidget_currentChanged(), which writes the
	// description again, now with the origin text of a database station.
	if (m_ui->tabWidget->currentIndex() != 0)
		m_ui->tabWidget->setCurrentIndex(0);
	QString reference;
	try {
		reference = climateDBFileRelative(station.m_fileInfo.absoluteFilePath(), station.m_climateSource == CS_UserDatabase);
	}
	catch (KOR::Exception & ex) {
		// the description and location are shown; the project keeps its reference
		KOR::Exception(ex, "Cannot reference the selected climate station.", "[ClimateLocationWidget::onClimateSelected]")
			.writeMsgStackToError();
		return;
	}
	emit climateDataPathChanged(reference);
}


void ClimateLocationWidget::on_lineEditClimateDataFilePath_editingFinished() {
	QtVela::BrowseFilenameWidget * chooser = m_ui->lineEditClimateDataFilePath;
	// An emptied field returns to the project's last resolved climate file instead of clearing the
	// choice. Choosing no climate data is left to the radio button.
	if (chooser->filename().isEmpty()) {
		const QSignalBlocker blocker(chooser);
		chooser->setFilename(QString::fromStdString(m_climateFilePath.str()));
	}
	const QFileInfo fileInfo(chooser->filename());
	try {
		m_currentStation.readInfo(fileInfo, CS_AbsolutePath, true, true);
		// The name is the part before the first dot: "Town.2010.epw" gives "Town".
		m_currentStation.m_name = fileInfo.baseName();
	}
	catch (KOR::Exception &) {
		// shown as "No valid climate selected."; the reference of the file is still given
		m_currentStation = StationInformation(m_settings.m_langId);
	}
	updateFileNameReference();
	updateDescription(m_currentStation);
	updateLocationData(m_currentStation, m_albedo);
}


// Switching off reports an empty reference, which stands for no climate data. Switching on emits
// nothing itself; it starts from the default station, and the tree's signal leads through
// onClimateSelected() to the reference.
void ClimateLocationWidget::on_radioButtonSelectClimate_toggled(bool checked) {
	m_ui->tabWidget->setVisible(checked);
	m_ui->groupBoxLocation->setVisible(checked);
	m_ui->groupBoxPreview->setVisible(checked);
	m_ui->groupBoxDescription->setVisible(checked);
	m_ui->pushButtonCopyToLocation->setEnabled(checked);
	m_ui->pushButtonReport->setEnabled(checked);
	if (!checked) {
		emit climateDataPathChanged(QString());
		return;
	}
	// the tree's selection signal brings the reference of the station, when the database has it
	m_ui->widgetTreeSelector->selectByName(QString::fromLatin1(DEFAULT_STATION));
	{
		// The tab signal is blocked and the slot called by hand, so the display is refreshed
		// exactly once, whether or not tab 0 was already in front.
		const QSignalBlocker blocker(m_ui->tabWidget);
		m_ui->tabWidget->setCurrentIndex(0);
	}
	on_tabWidget_currentChanged(0);
}


// Refreshes the display only. Changing the tab sends no reference, so the project keeps its
// climate until a station or file is chosen.
void ClimateLocationWidget::on_tabWidget_currentChanged(int index) {
	const StationInformation station = index == 0 ? m_ui->widgetTreeSelector->selectedClimate() : m_currentStation;
	updateDescription(station);
	updateLocationData(station, m_albedo);
}


// One slot serves both buttons of the pair, since toggled also fires when this one is switched
// off. The argument can be ignored because updateFileNameReference() asks the button itself.
void ClimateLocationWidget::on_radioButtonRelativeFilePathProjectDir_toggled(bool) {
	updateFileNameReference();
}


void ClimateLocationWidget::on_comboBoxAlbedo_editingFinishedSuccessfully() {
	// m_albedo is not changed here. The next location update writes m_albedo into the field again,
	// so an entry lasts only when the receiver hands it back through setAlbedo().
	emit albedoChanged(m_ui->comboBoxAlbedo->value());
}


void ClimateLocationWidget::on_pushButtonClimateInformation_clicked() {
	openWebsite(climateInfoPageURL(m_settings.m_langId));
}


void ClimateLocationWidget::on_pushButtonHelp_clicked() {
	// a page of the program's own help is a local file, not a web site: without a browser the
	// box says where it is, as the help key does
	const QString url = m_settings.m_helpPageURL.isEmpty() ? helpPageURL(m_settings.m_langId) : m_settings.m_helpPageURL;
	QtVela::openHelpPage(this, QUrl(url, QUrl::TolerantMode));
}


void ClimateLocationWidget::openWebsite(const QString & url) {
	QtVela::openWebsite(this, QUrl(url, QUrl::TolerantMode));
}


void ClimateLocationWidget::on_pushButtonReport_clicked() {
	emit showClimateReport();
}


void ClimateLocationWidget::on_pushButtonCopyToLocation_clicked() {
	if (m_ui->radioButtonNoClimateData->isChecked())
		return;
	// The front tab decides which station is meant, as in on_tabWidget_currentChanged().
	if (m_ui->tabWidget->currentIndex() == 1)
		emit copyClimateToLocation(m_currentStation);
	else
		emit copyClimateToLocation(m_ui->widgetTreeSelector->selectedClimate());
}


// *** References and description ***

void ClimateLocationWidget::updateFileNameReference() {
	const QString fileName = m_ui->lineEditClimateDataFilePath->filename();
	if (fileName.isEmpty()) {
		// no file, no reference: an empty one would mean "no climate data"
		m_ui->labelFileNameReference->clear();
		return;
	}
	QString reference = fileName;
	// With the project /work/house.prj, the file /work/climate/a.epw becomes "${Project
	// Directory}/climate/a.epw". Without a project path, or when no relative path can be built,
	// the name goes out as it stands in the field, even with the relative button checked.
	if (m_ui->radioButtonRelativeFilePathProjectDir->isChecked() && m_projectPath.isValid()) {
		const KOR::Path file(fileName.toStdString());
		const KOR::Path projectDir = m_projectPath.parentPath();
		std::string reason;
		if (file.canCreateRelativePath(projectDir, reason)) {
			const std::string placeholder = std::string("${") + KOR::PLACEHOLDER_PROJECT_DIR + "}";
			const KOR::Path relative = placeholder / file.relativePath(projectDir);
			reference = QString::fromStdString(relative.str());
		}
	}
	m_ui->labelFileNameReference->setText(reference);
	sendFilePathChangedIfDifferentFromProject(reference);
}


QString ClimateLocationWidget::climateDBFileRelative(const QString & fileName, bool userDatabase) const {
	const char * const FUNC_ID = "[ClimateLocationWidget::climateDBFileRelative]";
	// The directories come from m_settings, which setDatabasePaths() can change later than the
	// tree's copy. With /db as standard directory, /db/Europe/a.epw gives "${Climate
	// Database}/Europe/a.epw".
	const QString & directory = userDatabase ? m_settings.m_userClimateDBDir : m_settings.m_climateDBDir;
	const KOR::Path base(directory.toStdString());
	const KOR::Path file(fileName.toStdString());
	std::string reason;
	if (!file.canCreateRelativePath(base, reason))
		throw KOR::Exception(KOR::FormatString("Cannot express '%1' relative to the climate database directory '%2': %3")
							 .arg(file.str()).arg(base.str()).arg(reason), FUNC_ID);
	const KOR::Path relative = file.relativePath(base);
	return (userDatabase ? USER_CLIMATE_DB_PLACEHOLDER : CLIMATE_DB_PLACEHOLDER) + QLatin1Char('/')
			+ QString::fromStdString(relative.str());
}


void ClimateLocationWidget::sendFilePathChangedIfDifferentFromProject(const QString & reference) {
	emit climateDataPathChanged(reference);
}


// Builds the page anew for each station. A station whose file does not exist gets the one-line
// notice, but is still handed to the preview, so the charts never keep the previous climate.
void ClimateLocationWidget::updateDescription(const StationInformation & station) {
	m_ui->textBrowserDescription->clear();
	QString html = QStringLiteral("<html><body>");
	if (!station.m_fileInfo.exists() || !station.m_fileInfo.isFile()) {
		html += QStringLiteral("<p>") + tr("No valid climate selected.") + QStringLiteral("</p>");
	}
	else {
		QString origin;
		// The origin is taken from the front tab and not from the station alone, so the tab has to
		// be switched before this text is right.
		if (m_ui->tabWidget->currentIndex() == 1)
			origin = tr("User climate data file.");
		else if (station.m_climateSource == CS_UserDatabase)
			origin = tr("Climate data from user database.");
		else
			origin = tr("Climate data from standard database.");
		html += QStringLiteral("<p>") + origin + QStringLiteral("<br>")
			+ (station.m_nonCyclic != 0 ? tr("Non-cyclic data") : tr("Cyclic annual")) + QStringLiteral("</p>");
		// City, country, source and comments come from climate files, so they are escaped to keep
		// characters such as "<" from being read as markup. For the comments this has to happen
		// before line ends become <br>, or the tags would be escaped too.
		html += QStringLiteral("<p>") + tr("City/Country") + QStringLiteral(": <b>") + station.m_city.toHtmlEscaped()
			+ QStringLiteral("</b>/<b>") + shownCountryName(station.m_countryLong, station.langId()).toHtmlEscaped() + QStringLiteral("</b>, ");
		html += tr("Source") + QStringLiteral(": <b>") + station.m_source.toHtmlEscaped() + QStringLiteral("</b><br>");
		html += tr("Longitude") + QStringLiteral(": <b>") + tr("%L1 Deg").arg(station.m_longitude, 0, 'f', 2)
			+ QStringLiteral(" </b>, ");
		html += tr("Latitude") + QStringLiteral(": <b>") + tr("%L1 Deg").arg(station.m_latitude, 0, 'f', 2)
			+ QStringLiteral(" </b>, ");
		html += tr("Elevation") + QStringLiteral(": <b>") + QStringLiteral("%L1 m").arg(station.m_elevation, 0, 'f', 0)
			+ QStringLiteral(" </b></p>");
		// comment lines stay lines
		html += QStringLiteral("<p>") + station.m_comments.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
			+ QStringLiteral("</p>");
	}
	html += QStringLiteral("</body></html>");
	m_ui->textBrowserDescription->setHtml(html);
	m_ui->widgetClimateView->setClimate(station);
}


// Fills the location fields, which the user cannot edit, and writes the given albedo over whatever
// the albedo field holds.
void ClimateLocationWidget::updateLocationData(const StationInformation & station, double albedo) {
	m_ui->lineEditLatitude->setReadOnly(true);
	m_ui->lineEditLongitude->setReadOnly(true);
	m_ui->comboBoxTimeZone->setEnabled(false);
	// Row 12 is UTC+0. It stays selected without a station and for a time zone outside -12 to +12;
	// a time zone of -5 selects row 7.
	int timeZoneIndex = 12;
	if (station.m_climateSource == CS_None) {
		m_ui->lineEditLatitude->setText(QStringLiteral("---"));
		m_ui->lineEditLongitude->setText(QStringLiteral("---"));
	}
	else {
		m_ui->lineEditLatitude->setText(shortestText(station.m_latitude));
		m_ui->lineEditLongitude->setText(shortestText(station.m_longitude));
		if (station.m_timeZone >= -12 && station.m_timeZone <= 12)
			timeZoneIndex = station.m_timeZone + 12;
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		m_ui->comboBoxTimeZone->setCurrentIndex(timeZoneIndex);
	}
	{
		// Blocked so that a value written by the program does not pass for an entry of the user.
		const QSignalBlocker blocker(m_ui->comboBoxAlbedo);
		m_ui->comboBoxAlbedo->setEditText(shortestText(albedo));
	}
}

} // namespace MTEOGUI
