/*
 * Loads two folders of material files in a worker thread and hands the results to the global
 * settings. The steps run in order: fetch() copies the folder paths, run() reads the files and
 * sorts the foils into members of this object, and store() swaps the finished lists into the
 * settings. The settings are accessed in fetch() and store(), not in run() itself. An atomic flag
 * lets stop() end the reading between two files.
 */
#include "HyrThreadMaterialDBUpdater.h"

#include <QDir>
#include <QFileInfo>

#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <MM_Identification.h>
#include <MM_Utils.h>
#include <MM_VaporContactResistanceModel.h>

#include "HyrSettings.h"

HyrThreadMaterialDBUpdater::HyrThreadMaterialDBUpdater() : HyrThreadBase(nullptr) {
}


void HyrThreadMaterialDBUpdater::stop() {
	// Relaxed order is enough, since the flag only requests an end and no other data is published
	// through it.
	m_keepRunning.store(false, std::memory_order_relaxed);
}


void HyrThreadMaterialDBUpdater::fetch() {
	const char * const FUNC_ID = "[HyrThreadMaterialDBUpdater::fetch]";
	HyrSettings & settings = HyrSettings::instance();
	m_materialDBDir = settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE];
	m_userMaterialDBDir = settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE];
	if (!QDir(m_materialDBDir).exists())
		KOR::KOR_Message(tr("Cannot access built-in material database '%1'").arg(m_materialDBDir).toStdString(),
						 KOR::MSG_ERROR, FUNC_ID, -1);
	if (!QDir(m_userMaterialDBDir).exists() && !QDir().mkpath(QDir(m_userMaterialDBDir).absolutePath()))
		KOR::KOR_Message(tr("User material data directory '%1' does not exist and cannot be created (permission denied?).")
						 .arg(m_userMaterialDBDir).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	// Sets the flag again, since an earlier stop() would otherwise end the next run before its
	// first file.
	m_keepRunning.store(true, std::memory_order_relaxed);
}


void HyrThreadMaterialDBUpdater::run() {
	// After store() these members hold the previous lists of the settings, so they must be emptied
	// or old entries would mix with new ones.
	m_materialDB.clear();
	m_userMaterialDB.clear();
	m_unreadableFiles.clear();
	if (!readMaterialDirectory(m_materialDBDir, m_materialDB))
		return;
	if (!readMaterialDirectory(m_userMaterialDBDir, m_userMaterialDB))
		return;
	m_foilsConstantSd.clear();
	m_foilsSdFunction.clear();
	m_foilsDirectionalSd.clear();
	sortFoils(m_materialDB);
	sortFoils(m_userMaterialDB);
}


void HyrThreadMaterialDBUpdater::store() {
	const char * const FUNC_ID = "[HyrThreadMaterialDBUpdater::store]";
	HyrSettings & settings = HyrSettings::instance();
	m_materialDB.swap(settings.m_materialDB);
	m_userMaterialDB.swap(settings.m_userMaterialDB);
	m_foilsConstantSd.swap(settings.m_foilsConstantSd);
	m_foilsSdFunction.swap(settings.m_foilsSdFunction);
	m_foilsDirectionalSd.swap(settings.m_foilsDirectionalSd);
	for (const QString & name : m_unreadableFiles)
		KOR::KOR_Message(tr("Error reading material data file '%1'").arg(name).toStdString(),
						 KOR::MSG_ERROR, FUNC_ID, -1);
	notifyProgress(0, -1, QString());
}


bool HyrThreadMaterialDBUpdater::readMaterialDirectory(const QString & dir, std::vector<HyrMaterialDBEntry> & list) {
	QDir folder(dir);
	folder.setNameFilters(QStringList() << "*.mat" << "*.m6" << "*.m6b");
	folder.setFilter(QDir::Files);
	folder.setSorting(QDir::Unsorted);
	// QDir matches name filters regardless of letter case
	const QFileInfoList files = folder.entryInfoList();
	const int n = files.size();
	for (int i = 0; i < n; ++i) {
		const QFileInfo & file = files[i];
		notifyProgress(n, i, file.fileName());
		if (!m_keepRunning.load(std::memory_order_relaxed))
			return false;
		// Each file has its own try block: one that throws is noted by name and the loop goes on
		// with the next.
		try {
			MM::Material material;
			material.readXML(KOR::Path(file.absoluteFilePath().toUtf8().toStdString()));
			HyrMaterialDBEntry entry;
			entry.build(material);
			if (!entry.m_thermalUsable) {
				m_unreadableFiles.append(file.fileName());
				continue;
			}
			list.push_back(std::move(entry));
		}
		catch (...) {
			m_unreadableFiles.append(file.fileName());
		}
	}
	return true;
}


void HyrThreadMaterialDBUpdater::sortFoils(const std::vector<HyrMaterialDBEntry> & list) {
	for (const HyrMaterialDBEntry & entry : list) {
		const MM::Material & m = entry.m_material;
		if ((m.m_identification.m_flags & MM::MaterialIdentification::FOILS) == 0)
			continue;
		const MM::VaporContactResistanceModel & sd = m.m_vaporContactResistance;
		// The first match wins, so the order matters: a foil with both function tables lands only
		// in m_foilsDirectionalSd. A foil with neither table and no named SD parameter enters no
		// list.
		if (sd.m_functions[MM::VaporContactResistanceModel::F_SD_NEG_RH].size() != 0)
			m_foilsDirectionalSd.push_back(m);
		else if (sd.m_functions[MM::VaporContactResistanceModel::F_SD_POS_RH].size() != 0)
			m_foilsSdFunction.push_back(m);
		else if (!m.m_paraTransport[MM::Material::SD].name.empty())
			m_foilsConstantSd.push_back(m);
	}
}
