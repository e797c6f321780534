/*
 * Moves directory paths between the settings' map and six path choosers. Loading fills all six,
 * but storing writes back just the three user directories, so the read-only ones never change
 * through this page. Each chooser is tied to its map key by hand in both methods, and the two
 * lists have to agree.
 */
#include "HyrPreferencesPageDirectories.h"
#include "ui_HyrPreferencesPageDirectories.h"

#include "HyrSettings.h"

HyrPreferencesPageDirectories::HyrPreferencesPageDirectories(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrPreferencesPageDirectories)
{
	m_ui->setupUi(this);
	// Read once at construction; a later change of the setting does not reach these choosers.
	const bool dontUseNative = HyrSettings::instance().m_dontUseNativeDialogs;
	for (QtVela::BrowseFilenameWidget * chooser : { m_ui->filepathUserMatDB, m_ui->filepathUserClimateDB,
			m_ui->filepathTemplatesDB, m_ui->filepathMatDB, m_ui->filepathClimateDB, m_ui->filepathExamples })
	{
		// an existing directory
		chooser->setup(QString(), false, true, QString(), dontUseNative);
	}
	// the installer writes only into the built-in places
	m_ui->filepathMatDB->setReadOnly(true);
	m_ui->filepathClimateDB->setReadOnly(true);
	m_ui->filepathExamples->setReadOnly(true);
}


HyrPreferencesPageDirectories::~HyrPreferencesPageDirectories() {
	delete m_ui;
}


void HyrPreferencesPageDirectories::updateUi() {
	// Not const, because operator[] inserts an empty path for a key the map lacks.
	std::map<int, QString> & dirs = HyrSettings::instance().m_directories;
	m_ui->filepathMatDB->setFilename(dirs[HyrSettings::DT_MATERIAL_DATABASE]);
	m_ui->filepathClimateDB->setFilename(dirs[HyrSettings::DT_CLIMATE_DATABASE]);
	m_ui->filepathExamples->setFilename(dirs[HyrSettings::DT_EXAMPLES]);
	m_ui->filepathUserMatDB->setFilename(dirs[HyrSettings::DT_USER_MATERIAL_DATABASE]);
	m_ui->filepathUserClimateDB->setFilename(dirs[HyrSettings::DT_USER_CLIMATE_DATABASE]);
	m_ui->filepathTemplatesDB->setFilename(dirs[HyrSettings::DT_TEMPLATES]);
}


bool HyrPreferencesPageDirectories::storeConfig() {
	std::map<int, QString> & dirs = HyrSettings::instance().m_directories;
	// An emptied field is stored as an empty path, replacing the former one.
	dirs[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_ui->filepathUserMatDB->filename();
	dirs[HyrSettings::DT_USER_CLIMATE_DATABASE] = m_ui->filepathUserClimateDB->filename();
	dirs[HyrSettings::DT_TEMPLATES] = m_ui->filepathTemplatesDB->filename();
	return true;
}
