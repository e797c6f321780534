/*
 * Builds the list of weather stations from the climate files below the built-in and the user
 * directory. The paths of both scans go into one list, built-in files first, and the position in
 * it later tells where a file came from. Each file's header then becomes one station, and a file
 * that cannot be read is reported and left out. Sorting comes last, because it mixes the two
 * origins.
 */
#include "HyrSettings.h"

#include <algorithm>
#include <exception>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <MTEO_ClimateDataLoader.h>

#include "HyrClimateFileInfo.h"

namespace {

/*! The scan of collectFiles(); 'scanned' holds the canonical paths of the directories entered
	so far, so that a link back to a directory already scanned (a cycle) is not followed.
*/
void collectFilesBelow(const QDir & dir, QStringList & files, const QStringList & suffixes, QSet<QString> & scanned) {
	const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
	for (const QFileInfo & entry : entries) {
		if (entry.isDir()) {
			// The canonical path has links resolved, so two links to one directory count as the
			// same and its files are listed once per scan. It is empty when the path does not
			// exist any more.
			const QString canonical = entry.canonicalFilePath();
			if (canonical.isEmpty() || scanned.contains(canonical))
				continue;
			scanned.insert(canonical);
			// The scan goes on with the path as found, not the canonical one, so files behind a
			// link keep a path below the start directory.
			collectFilesBelow(QDir(QDir::cleanPath(entry.absoluteFilePath())), files, suffixes, scanned);
		}
		else if (suffixes.contains(entry.suffix(), Qt::CaseSensitive)) {
			// The case must match: "a.epw" is taken, "a.EPW" is not.
			files.append(QDir::cleanPath(entry.absoluteFilePath()));
		}
	}
}

} // namespace


// The path breaks ties between equal names, which gives such stations a fixed order.
bool HyrSettings::WeatherStation::operator<(const WeatherStation & other) const {
	if (m_name != other.m_name)
		return m_name < other.m_name;
	return m_filePath.str() < other.m_filePath.str();
}


// Appends to 'files' without clearing it; readWeatherStationDatabase() relies on this for its two
// scans. The start directory is marked as scanned up front, so a link to it from below is not
// entered.
void HyrSettings::collectFiles(const QDir & dir, QStringList & files, const QStringList & suffixes) {
	QSet<QString> scanned;
	const QString canonical = QFileInfo(dir.absolutePath()).canonicalFilePath();
	if (!canonical.isEmpty())
		scanned.insert(canonical);
	collectFilesBelow(dir, files, suffixes, scanned);
}


void HyrSettings::readWeatherStationDatabase() {
	const char * const FUNC_ID = "[HyrSettings::readWeatherStationDatabase]";
	m_weatherStationDB.clear();
	const QStringList suffixes = { "epw", "c6b" };

	QStringList files;
	const QDir builtInDir(m_directories[DT_CLIMATE_DATABASE]);
	if (!builtInDir.exists())
		KOR::KOR_Message(tr("Built-in climate data directory '%1' does not exist or is not accessible.")
							 .arg(m_directories[DT_CLIMATE_DATABASE]).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	collectFiles(builtInDir, files, suffixes);
	// Must be taken between the two scans: with 3 built-in and 2 user files, indices 0 to 2 are
	// built-in, 3 and 4 the user's.
	const int builtInCount = files.size();

	const QDir userDir(m_directories[DT_USER_CLIMATE_DATABASE]);
	// A missing user directory is created and needs no scan. If that fails, the built-in stations
	// are still read.
	if (userDir.exists())
		collectFiles(userDir, files, suffixes);
	else if (!QDir().mkpath(userDir.absolutePath()))
		KOR::KOR_Message(tr("User climate data directory '%1' does not exist and cannot be created (permission denied?).")
							 .arg(m_directories[DT_USER_CLIMATE_DATABASE]).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);

	const KOR::Path builtInPath(builtInDir.absolutePath().toStdString());
	const KOR::Path userPath(userDir.absolutePath().toStdString());
	const std::string langId = m_langId.toStdString();
	MTEO::ClimateDataLoader loader;
	for (int i = 0; i < files.size(); ++i) {
		const KOR::Path file(files[i].toStdString());
		try {
			// a header-only read keeps entries the file does not have: start from an empty record,
			// so that no station shows the comment or source of the file read before
			loader = MTEO::ClimateDataLoader();
			loader.readClimateData(file, true);

			WeatherStation station;
			station.m_city = HyrClimateFileInfo::localizedText(loader.m_city, langId);
			station.m_country = HyrClimateFileInfo::localizedText(loader.m_country, langId);
			// The file name comes first, as in "[x.epw] City, Country", so it leads the sort
			// order. One arg() call with all three texts keeps a "%1" inside a text from being
			// replaced.
			station.m_name = QString("[%3] %1, %2").arg(station.m_city, station.m_country,
														 QString::fromStdString(file.filename().str()));
			KOR::KOR_Message((tr("Station: %1").arg(station.m_name.trimmed()) + "\n").toStdString(), KOR::MSG_PROGRESS,
							 FUNC_ID, 1);
			station.m_source = QString::fromStdString(loader.m_source);
			station.m_comment = QString::fromStdString(loader.m_comment);
			station.m_longitude = loader.m_longitude;
			station.m_latitude = loader.m_latitude;
			station.m_elevation = loader.m_elevation;
			station.m_timeZone = loader.m_timeZone;
			station.m_filePath = file;
			station.m_builtIn = i < builtInCount;
			if (station.m_builtIn)
				station.m_filePath.insertPlaceholder(HyrDirectoryPlaceholderNames[DT_CLIMATE_DATABASE], builtInPath);
			else
				station.m_filePath.insertPlaceholder(HyrDirectoryPlaceholderNames[DT_USER_CLIMATE_DATABASE], userPath);
			// Reached only if nothing threw, so no half-filled station enters the list.
			m_weatherStationDB.push_back(station);
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
			KOR::KOR_Message(tr("Error reading climate data file '%1'.").arg(QString::fromStdString(file.str()))
								 .toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		}
		catch (std::exception & ex) {
			KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
			KOR::KOR_Message(tr("Error reading climate data file '%1'.").arg(QString::fromStdString(file.str()))
								 .toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		}
	}
	std::sort(m_weatherStationDB.begin(), m_weatherStationDB.end());
}
