/*
 * Answers questions put to the settings (addresses of help pages, the next material id, the most
 * used quantities) and passes changes of unit and colour on. A request for help tries an installed
 * file first, through the table below and the first help directory found, and then the list of
 * URLs. The setters store a value in the settings and also hand it to the object that works with
 * it, so a direct write to the member would leave the two different.
 */
#include "HyrSettings.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <QtVela_Directories.h>

#include "HyrElementColors.h"

namespace {

/*! Local help file of a URL type: German and English name below the help directory. Types
	without local file have empty names.
*/
struct LocalHelpFile {
	const char * m_de;
	// helpUrl() tests only this name to see whether a type has a local file, so a row needs both
	// names or none.
	const char * m_en;
};

// The row number is the URL type, since helpUrl() indexes the table with it: a new type needs its
// row at the same position as its value.
const LocalHelpFile LOCAL_HELP_FILES[HyrSettings::NUM_URL] = {
	{ "", "" },
	{ "", "" },
	{ "", "" },
	{ "", "" },
	{ "help_index_de.html", "help_index_en.html" },
	{ "Tutorial WTALeakageSource/WTALeakageSource_H6.1.3_de.html", "Tutorial WTALeakageSource/WTALeakageSource_H6.1.3_en.html" },
	{ "Tutorial_6 - Climate data/old/v 6.1.6/ClimateData_de.html", "Tutorial_6 - Climate data/old/v 6.1.6/ClimateData_en.html" },
	{ "Tutorial MaterialDBDialog/MaterialDBDialog_H6.1.7_de.html", "Tutorial MaterialDBDialog/MaterialDBDialog_H6.1.7_en.html" },
	{ "Tutorial_8 - Material editor/MaterialEditor_de.html", "Tutorial_8 - Material editor/MaterialEditor_en.html" },
	{ "Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_de.html", "Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_en.html" },
	{ "ProjectChecks/ProjectChecks_de.html", "ProjectChecks/ProjectChecks_en.html" },
	{ "", "" }
};

/*! The first existing local help directory (absolute), empty when there is none. */
QString localHelpDirectory() {
	const QString resources = QtVela::Directories::resourcesRootDir();
	const QString candidates[] = {
		QtVela::Directories::programDir() + "/help",
		resources + "/help",
		resources + "/../doc/tutorials"
	};
	// The order decides: the first directory that exists is taken, even if the file wanted later
	// is only in another candidate.
	for (const QString & dir : candidates) {
		const QFileInfo info(dir);
		if (info.isDir())
			return info.absoluteFilePath();
	}
	return QString();
}

} // namespace


QString HyrSettings::urlTypeName(int urlType) {
	switch (urlType) {
		case URL_UPDATE_TYPE				: return "URLUpdateType";
		case URL_NEWS_FILE					: return "URLNewsFile";
		case URL_BUG_REPORT_SITE			: return "URLBugReportSite";
		case URL_FORUM						: return "URLForum";
		case URL_TUTORIAL_SITE				: return "URLTutorialSite";
		case URL_HELPER_LEAKAGE_SOURCE		: return "URLHelper_LeakageSource";
		case URL_HELPER_CLIMATE				: return "URLHelper_Climate";
		case URL_HELPER_MATERIAL_DB_DIALOG	: return "URLHelper_MaterialDBDialog";
		case URL_HELPER_MATERIAL_EDIT		: return "URLHelper_MaterialEdit";
		case URL_HELPER_OUTPUTS				: return "URLHelper_Outputs";
		case URL_HELPER_PROJECT_CHECKS		: return "URLHelper_ProjectChecks";
		case URL_CLIMATE_INFORMATION		: return "URLClimateInformation";
		default								: return QString();
	}
}


// Only "de" has texts of its own here. Any other language, and a German entry left empty, gets the
// English address; an unknown type gives an empty string.
QString HyrSettings::url(int urlType, const QString & langId) const {
	const auto it = m_urls.find(urlType);
	if (it == m_urls.end())
		return QString();
	if (langId == "de" && !it->second.m_de.isEmpty())
		return it->second.m_de;
	return it->second.m_en;
}


QString HyrSettings::helpUrl(int urlType) const {
	// The check must precede the table access, which has exactly NUM_URL rows.
	if (urlType < 0 || urlType >= NUM_URL)
		return QString();
	const LocalHelpFile & local = LOCAL_HELP_FILES[urlType];
	if (local.m_en[0] != '\0') {
		const QString dir = localHelpDirectory();
		if (!dir.isEmpty()) {
			const QString file = QFileInfo(dir + "/" + (m_langId == "de" ? local.m_de : local.m_en)).absoluteFilePath();
			// Only the file in the current language is tried. If it is missing, the list of URLs
			// is asked next, not the local file in the other language.
			if (QFileInfo::exists(file))
				return QUrl::fromLocalFile(file).toString();
		}
	}
	if (m_urls.find(urlType) != m_urls.end())
		return url(urlType, m_langId);
	return QString();
}


// The first user material gets an id above 10000 and above every id of m_materialDB: with a
// highest id of 870 there the result is 10001, with 12000 it is 12001. Once user materials exist,
// only their ids count: 10001 and 10004 give 10005.
unsigned int HyrSettings::nextUserMaterialId() {
	const HyrSettings & s = instance();
	unsigned int highest = 10000;
	for (const HyrMaterialDBEntry & e : s.m_materialDB)
		highest = std::max(highest, e.m_material.m_id);
	if (!s.m_userMaterialDB.empty()) {
		unsigned int highestUser = 0;
		for (const HyrMaterialDBEntry & e : s.m_userMaterialDB)
			highestUser = std::max(highestUser, e.m_material.m_id);
		return highestUser + 1;
	}
	return highest + 1;
}


QString HyrSettings::quantityTypeDescription(int quantityType) {
	switch (quantityType) {
		case 0 : return tr("State variable or related quantity");
		case 1 : return tr("Flux between elements");
		case 2 : return tr("Boundary flux");
		case 3 : return tr("Element-based source/sink");
		default : return "untranslated quantity type";
	}
}


void HyrSettings::updateFrequentlyUsedQuantities() {
	std::vector<std::pair<QString, int>> counts;
	for (auto it = m_quantityUsageCounts.constBegin(); it != m_quantityUsageCounts.constEnd(); ++it)
		counts.emplace_back(it.key(), it.value());
	// stable: names with equal counts keep the map's (alphabetical) order
	std::stable_sort(counts.begin(), counts.end(),
					 [](const std::pair<QString, int> & a, const std::pair<QString, int> & b) {
						 return a.second > b.second;
					 });
	m_frequentlyUsedQuantities.clear();
	for (const auto & entry : counts) {
		// The counts are in descending order, so the first one that is not positive ends the list.
		// Counts of A 3, B 0 and C 5 give C, A.
		if (m_frequentlyUsedQuantities.size() == 10 || entry.second <= 0)
			break;
		m_frequentlyUsedQuantities << entry.first;
	}
}


void HyrSettings::setLengthUnit(const KOR::Unit & unit) {
	m_lengthUnit = unit;
	m_lengthUnitManager.changeUnit(unit);
}


void HyrSettings::registerLengthUnitEdit(QtVela::ValidatingLineEditUnit * edit) {
	m_lengthUnitManager.registerEdit(edit);
	// The edit may be registered long after the last unit change, so it is brought to the current
	// unit here.
	edit->changeUnit(m_lengthUnit);
}


void HyrSettings::setColorHighlightedElements(const QColor & color) {
	m_colorHighlightedElements = color;
	HyrElementColors::setHighlighted(color);
}


void HyrSettings::setColorSelectedElements(const QColor & color) {
	m_colorSelectedElements = color;
	HyrElementColors::setSelected(color);
}
