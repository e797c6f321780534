/*
 * Turns the JSON text of a station list into a flat vector of station records plus a tree of
 * items, and serves that tree to Qt views. update() fills both between beginResetModel() and
 * endResetModel(), so that views drop their indexes along with the old items. A station item holds
 * just a position in the vector, which stationOf() translates back to the record. Model indexes
 * carry plain item pointers, kept alive by the chain of shared pointers that starts at m_root.
 */
#include "MTEOGUI_ClimateTreeModelRemote.h"

#include <map>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressDialog>
#include <QTextStream>

#include <KOR_Path.h>

namespace MTEOGUI {

namespace {

/*! A continent and its display name, the source text of its translation. */
struct ContinentName {
	Continents		m_continent;
	const char *	m_name;
};

// The texts are only marked for translation here; tr() looks them up at each call. The English
// text is also the key that continentFolderName() compares directory names with, so rewording an
// entry changes which folders count as continents.
const ContinentName CONTINENT_NAMES[] = {
	{ C_Europe, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "Europe") },
	{ C_Asia, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "Asia") },
	{ C_Africa, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "Africa") },
	{ C_SouthPacific, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "South Pacific") },
	{ C_SouthAmerica, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "South America") },
	{ C_NorthAmerica, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "North America") },
	{ C_Antarctica, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "Antarctica") },
	{ C_Somewhere, QT_TRANSLATE_NOOP("MTEOGUI::ClimateTreeModelRemote", "Somewhere") },
};

} // namespace


// The root exists from the start, because itemOf() returns it for an invalid index even before the
// first update().
ClimateTreeModelRemote::ClimateTreeModelRemote(Settings settings, QTreeView * view, QObject * parent) :
	QAbstractItemModel(parent),
	m_settings(std::move(settings)),
	m_root(createRoot()),
	m_treeView(view)
{
}


ClimateTreeModelRemote::~ClimateTreeModelRemote() = default;


std::shared_ptr<ClimateTreeModelRemoteItem> ClimateTreeModelRemote::createRoot() {
	std::shared_ptr<Item> root = std::make_shared<Item>();
	root->name = QStringLiteral("World");
	return root;
}


// The parent owns the child, while the child refers back weakly, so no ownership cycle keeps a
// discarded tree alive.
std::shared_ptr<ClimateTreeModelRemoteItem> ClimateTreeModelRemote::appendFolder(const std::shared_ptr<Item> & parent,
																				 const QString & name)
{
	std::shared_ptr<Item> folder = std::make_shared<Item>();
	folder->name = name;
	folder->parentItem = parent;
	parent->children.push_back(folder);
	return folder;
}


ClimateTreeModelRemoteItem * ClimateTreeModelRemote::itemOf(const QModelIndex & index) const {
	if (!index.isValid())
		return m_root.get();
	return static_cast<Item *>(index.internalPointer());
}


// The range check also turns away the -1 that an item carries until update() gives it a position.
const StationInformation * ClimateTreeModelRemote::stationOf(const Item * item) const {
	if (item == nullptr || item->isFolder || item->stationIndex < 0
		|| static_cast<std::size_t>(item->stationIndex) >= m_stations.size())
	{
		return nullptr;
	}
	return &m_stations[static_cast<std::size_t>(item->stationIndex)];
}


StationInformation * ClimateTreeModelRemote::stationFromIndex(const QModelIndex & index) {
	if (!index.isValid())
		return nullptr;
	// The cast takes away only the const added by stationOf(); m_stations itself is not const
	// here.
	return const_cast<StationInformation *>(stationOf(itemOf(index)));
}


QModelIndex ClimateTreeModelRemote::index(int row, int column, const QModelIndex & parent) const {
	// hasIndex() asks rowCount() and columnCount(), so a parent in column 1 yields no children.
	if (!hasIndex(row, column, parent))
		return QModelIndex();
	const Item * parentItem = itemOf(parent);
	if (row < 0 || static_cast<std::size_t>(row) >= parentItem->children.size())
		return QModelIndex();
	// Both columns of a row carry the same item pointer; data() tells them apart by the column.
	return createIndex(row, column, parentItem->children[static_cast<std::size_t>(row)].get());
}


QModelIndex ClimateTreeModelRemote::parent(const QModelIndex & index) const {
	if (!index.isValid())
		return QModelIndex();
	// Children of the root report an invalid parent, since views know the root only as the invalid
	// index.
	const std::shared_ptr<Item> parentItem = itemOf(index)->parentItem.lock();
	if (!parentItem || parentItem == m_root)
		return QModelIndex();
	const std::shared_ptr<Item> grandParent = parentItem->parentItem.lock();
	if (!grandParent)
		return QModelIndex();
	// Items do not store their row, so it is searched among the grandparent's children. The result
	// is in column 0, the only column with children.
	for (std::size_t i = 0; i < grandParent->children.size(); ++i)
		if (grandParent->children[i] == parentItem)
			return createIndex(static_cast<int>(i), 0, parentItem.get());
	return QModelIndex();
}


int ClimateTreeModelRemote::rowCount(const QModelIndex & parent) const {
	// An invalid index has column -1 and thus passes on to the root.
	if (parent.column() > 0)
		return 0;
	return static_cast<int>(itemOf(parent)->children.size());
}


int ClimateTreeModelRemote::columnCount(const QModelIndex &) const {
	return 2;
}


QVariant ClimateTreeModelRemote::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	const Item * item = itemOf(index);
	if (role == Qt::DisplayRole) {
		if (item->isFolder)
			return index.column() == 0 ? QVariant(item->name) : QVariant();
		return index.column() == 1 ? QVariant(item->name) : QVariant();
	}
	if (role == Qt::DecorationRole && index.column() == 0 && !item->isFolder) {
		const StationInformation * station = stationOf(item);
		if (station != nullptr)
			return station->quantityBits();
	}
	return QVariant();
}


QVariant ClimateTreeModelRemote::headerData(int, Qt::Orientation, int role) const {
	if (role == Qt::DisplayRole)
		return tr("World");
	return QVariant();
}


Qt::ItemFlags ClimateTreeModelRemote::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	const Qt::ItemFlags f = QAbstractItemModel::flags(index);
	if (itemOf(index)->isFolder)
		return f & ~Qt::ItemIsSelectable;
	return f;
}


QString ClimateTreeModelRemote::continentNames(Continents continent) {
	for (const ContinentName & c : CONTINENT_NAMES)
		if (c.m_continent == continent)
			return tr(c.m_name);
	return QString();
}


// Compares with the source text, not the translation: "Europe" is recognised in every program
// language.
QString ClimateTreeModelRemote::continentFolderName(const QString & folderName) {
	for (const ContinentName & c : CONTINENT_NAMES)
		if (folderName == QLatin1String(c.m_name))
			return tr(c.m_name);
	return folderName;
}


void ClimateTreeModelRemote::update(const KOR::Path & path, QWidget * parent) {
	QFile file(QString::fromStdString(path.str()));
	// Returns before any reset has begun, so the present tree stays.
	if (!file.open(QIODevice::ReadOnly))
		return;
	QTextStream stream(&file);
	stream.setEncoding(QStringConverter::Utf8);
	update(stream.readAll(), parent);
}


void ClimateTreeModelRemote::update(const QString & json, QWidget * parent) {
	beginResetModel();
	m_stations.clear();
	m_root = createRoot();
	if (json.isEmpty()) {
		// Every beginResetModel() needs its endResetModel(), on this early way out too.
		endResetModel();
		return;
	}

	const Countries countries;
	const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
	const int n = static_cast<int>(array.size());
	// Three passes of at most n steps: reading, sorting, creating items. With 10 objects of which
	// 8 parse, the values run 0 to 9, 10 to 17 and 18 to 25 of 30; the dialog then goes with the
	// end of the method.
	QProgressDialog progress(tr("Create climate model"), tr("Abort"), 0, 3 * n, parent);
	progress.setWindowModality(Qt::WindowModal);
	progress.setAutoClose(true);
	progress.show();

	for (int i = 0; i < n; ++i) {
		progress.setValue(i);
		StationInformation station(m_settings.m_langId);
		if (station.parse(array[i].toObject())) {
			m_stations.push_back(station);
			// Completes the stored copy, as the local record is dropped after each round.
			m_stations.back().complete(countries);
		}
	}

	if (!m_stations.empty()) {
		typedef std::map<QString, int> NameMap;
		typedef std::map<QString, NameMap> CityMap;
		typedef std::map<QString, CityMap> ProvinceMap;
		typedef std::map<QString, ProvinceMap> CountryMap;
		// Continents are array positions up to C_Somewhere; an enumeration value behind it would
		// fail the range check below and be filed under C_Somewhere.
		const int continentCount = static_cast<int>(C_Somewhere) + 1;
		std::vector<CountryMap> continents(static_cast<std::size_t>(continentCount));
		int step = n;
		// The nested maps sort and merge in one go: equal keys share a folder. If all five keys
		// are equal, the later position replaces the earlier one, whose record stays in m_stations
		// without an item.
		for (std::size_t i = 0; i < m_stations.size(); ++i) {
			const StationInformation & s = m_stations[i];
			int continent = static_cast<int>(s.m_continent);
			if (continent < 0 || continent >= continentCount)
				continent = static_cast<int>(C_Somewhere);
			// the countries in the program's language, sorted as they read
			continents[static_cast<std::size_t>(continent)][shownCountryName(s.m_countryLong, m_settings.m_langId)]
				[s.m_provinceLong][s.m_city][s.m_name] = static_cast<int>(i);
			progress.setValue(step++);
		}
		for (int c = 0; c < continentCount; ++c) {
			const CountryMap & countryMap = continents[static_cast<std::size_t>(c)];
			// Continents without stations get no folder.
			if (countryMap.empty())
				continue;
			const std::shared_ptr<Item> continentItem = appendFolder(m_root, continentNames(static_cast<Continents>(c)));
			for (const auto & country : countryMap) {
				const std::shared_ptr<Item> countryItem = appendFolder(continentItem, country.first);
				for (const auto & province : country.second) {
					const std::shared_ptr<Item> provinceItem = appendFolder(countryItem, province.first);
					for (const auto & city : province.second) {
						const std::shared_ptr<Item> cityItem = appendFolder(provinceItem, city.first);
						for (const auto & name : city.second) {
							const std::shared_ptr<Item> stationItem = appendFolder(cityItem, name.first);
							// appendFolder() makes folders only, so the innermost item is turned
							// into a station here.
							stationItem->isFolder = false;
							stationItem->name = m_stations[static_cast<std::size_t>(name.second)].m_name;
							// The position refers to m_stations as it stands, so the vector must
							// not be reordered or shortened while this tree exists.
							stationItem->stationIndex = name.second;
							progress.setValue(step++);
						}
					}
				}
			}
		}
	}
	endResetModel();
}

} // namespace MTEOGUI
