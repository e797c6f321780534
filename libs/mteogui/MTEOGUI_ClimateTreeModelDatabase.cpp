/*
 * Holds the climate stations found on disk and presents them to the views as a tree of folders.
 * updateData() scans both database directories into the flat list m_stations, then hangs one leaf
 * per station under folders named after its path. Leaves refer to their station by position in
 * that list, so list and tree have to be rebuilt together. Model indexes carry raw item pointers,
 * which is why changes of the tree are enclosed in a model reset.
 */
#include "MTEOGUI_ClimateTreeModelDatabase.h"

#include <QBitArray>
#include <QColor>
#include <QDirIterator>
#include <QFileInfo>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "MTEOGUI_ClimateTreeModelRemote.h"
#include "MTEOGUI_Countries.h"

namespace MTEOGUI {

ClimateTreeModelDatabase::ClimateTreeModelDatabase(QObject * parent) :
	QAbstractItemModel(parent),
	m_root(createRoot()),
	m_needShortwaveRadiation(true),
	m_needLongwaveRadiation(false),
	m_needDrivingRain(false)
{
}


ClimateTreeModelDatabase::~ClimateTreeModelDatabase() = default;


std::shared_ptr<ClimateTreeModelDatabaseItem> ClimateTreeModelDatabase::createRoot() {
	std::shared_ptr<Item> root = std::make_shared<Item>();
	root->name = QStringLiteral("World");
	return root;
}


// An invalid index stands for the invisible root. The pointer in a valid index was put there by
// createIndex() and is good only as long as the tree is not rebuilt.
ClimateTreeModelDatabaseItem * ClimateTreeModelDatabase::itemOf(const QModelIndex & index) const {
	if (!index.isValid())
		return m_root.get();
	return static_cast<Item *>(index.internalPointer());
}


// Null for folders and for positions outside the list. The pointer leads into m_stations, so it
// must not be kept across updateData() or addItem().
const StationInformation * ClimateTreeModelDatabase::stationOf(const Item * item) const {
	if (item == nullptr || item->isFolder || item->stationIndex < 0
		|| static_cast<std::size_t>(item->stationIndex) >= m_stations.size())
	{
		return nullptr;
	}
	return &m_stations[static_cast<std::size_t>(item->stationIndex)];
}


QModelIndex ClimateTreeModelDatabase::index(int row, int column, const QModelIndex & parent) const {
	// hasIndex() checks against rowCount() and columnCount(), so children below column 1 are
	// refused here too.
	if (!hasIndex(row, column, parent))
		return QModelIndex();
	const Item * parentItem = itemOf(parent);
	if (row < 0 || static_cast<std::size_t>(row) >= parentItem->children.size())
		return QModelIndex();
	return createIndex(row, column, parentItem->children[static_cast<std::size_t>(row)].get());
}


// Items do not store their row, so the parent's row is searched among the grandparent's children.
// For a station in "Europe/DE", with DE the third folder of Europe, the result is row 2, column 0.
// Items directly below the root have an invalid parent.
QModelIndex ClimateTreeModelDatabase::parent(const QModelIndex & index) const {
	if (!index.isValid())
		return QModelIndex();
	const Item * item = itemOf(index);
	const std::shared_ptr<Item> parentItem = item->parentItem.lock();
	if (!parentItem || parentItem == m_root)
		return QModelIndex();
	const std::shared_ptr<Item> grandParent = parentItem->parentItem.lock();
	if (!grandParent)
		return createIndex(0, 0, parentItem.get());
	for (std::size_t i = 0; i < grandParent->children.size(); ++i)
		if (grandParent->children[i] == parentItem)
			return createIndex(static_cast<int>(i), 0, parentItem.get());
	return QModelIndex();
}


int ClimateTreeModelDatabase::rowCount(const QModelIndex & parent) const {
	// only column 0 has children, as the views expect of a tree
	if (parent.column() > 0)
		return 0;
	return static_cast<int>(itemOf(parent)->children.size());
}


int ClimateTreeModelDatabase::columnCount(const QModelIndex &) const {
	// Every level has both columns: with one column below a folder whose first child is a
	// folder, the views would show no names of the stations beside it.
	return 2;
}


QVariant ClimateTreeModelDatabase::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	const Item * item = itemOf(index);
	if (item->isFolder) {
		if (role == Qt::DisplayRole && index.column() == 0) {
			const std::shared_ptr<Item> parentItem = item->parentItem.lock();
			// Level 0 lies directly below the root, level 1 one step deeper, and everything
			// further down counts as 2. The level selects how shownFolderName() words the name.
			const int level = parentItem == m_root ? 0 : (parentItem && parentItem->parentItem.lock() == m_root ? 1 : 2);
			return shownFolderName(item->name, level, m_langId);
		}
		return QVariant();
	}
	// Column 0 of a station gives no text, only the quantity bits as decoration; the name stands
	// in column 1. Folders do the opposite and have their text in column 0.
	if (role == Qt::DisplayRole)
		return index.column() == 1 ? QVariant(item->name) : QVariant();
	const StationInformation * station = stationOf(item);
	if (station == nullptr)
		return QVariant();
	switch (role) {
		case Qt::DecorationRole :
			if (index.column() == 0)
				return station->quantityBits();
			return QVariant();
		case Qt::ForegroundRole :
			return station->m_climateSource == CS_UserDatabase ? QColor(Qt::blue) : QColor(Qt::black);
		case Qt::UserRole :
			// itemByFilename() searches for this path, so both have to use the same form.
			return station->m_fileInfo.absoluteFilePath();
		default :
			return QVariant();
	}
}


// Changes the shown text only. The items keep the directory names, which insertStation() compares
// when it looks for an existing folder.
QString ClimateTreeModelDatabase::shownFolderName(const QString & name, int level, const QString & langId) {
	if (level == 0)
		return ClimateTreeModelRemote::continentFolderName(name);
	if (level == 1)
		return shownCountryName(longCountryName(name), langId);
	return name;
}


QVariant ClimateTreeModelDatabase::headerData(int, Qt::Orientation, int role) const {
	if (role == Qt::DisplayRole)
		return tr("World");
	return QVariant();
}


// Folders can be opened but not selected. A station lacking a needed quantity is disabled: with
// the initial needs, one without shortwave radiation is greyed out, while missing longwave
// radiation or rain does not matter. Quantities that are not needed are ignored.
Qt::ItemFlags ClimateTreeModelDatabase::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	Qt::ItemFlags f = QAbstractItemModel::flags(index);
	const Item * item = itemOf(index);
	if (item->isFolder)
		return f & ~Qt::ItemIsSelectable;
	const StationInformation * station = stationOf(item);
	const bool shortwave = station != nullptr && station->m_containsShortwaveRadiation;
	const bool longwave = station != nullptr && station->m_containsLongwaveRadiation;
	const bool drivingRain = station != nullptr && station->m_containsDrivingRain;
	if ((m_needShortwaveRadiation && !shortwave) || (m_needLongwaveRadiation && !longwave)
		|| (m_needDrivingRain && !drivingRain))
	{
		f &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	}
	return f;
}


void ClimateTreeModelDatabase::updateData(Settings settings) {
	beginResetModel();
	m_stations.clear();
	m_root = createRoot();
	m_langId = settings.m_langId;
	// Both databases go into one tree and share folders of the same name. The standard one is
	// scanned first, so its stations stand before the user's within a folder.
	scanDirectory(settings.m_climateDBDir, CS_Database, settings.m_langId);
	scanDirectory(settings.m_userClimateDBDir, CS_UserDatabase, settings.m_langId);
	// The tree is built only after both scans, when the positions in the list are final.
	for (std::size_t i = 0; i < m_stations.size(); ++i)
		insertStation(m_root, m_stations[i], 0, static_cast<int>(i));
	endResetModel();
}


void ClimateTreeModelDatabase::scanDirectory(const QString & directory, ClimateSource source, const QString & langId) {
	// an empty path would stand for the working directory
	if (directory.isEmpty())
		return;
	QDir dir(directory);
	dir.setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
	// the built-in climate database ships EPW files (text, with their rain)
	dir.setNameFilters(QStringList() << QStringLiteral("*.c6b") << QStringLiteral("*.epw"));
	QDirIterator it(dir, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo fileInfo(it.next());
		// a directory named like a climate file passes the name filter
		if (!fileInfo.isFile())
			continue;
		StationInformation station(langId);
		try {
			// A file that cannot be read is logged and left out; the scan goes on with the next
			// one.
			station.readInfo(fileInfo, source, true, false);
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
			continue;
		}
		station.m_filename = fileInfo.fileName();
		station.m_name = fileInfo.baseName();
		station.m_categories = relativeFolderPath(dir, QDir(fileInfo.absolutePath()));
		m_stations.push_back(std::move(station));
	}
}


// Compares the paths part by part. Base /db and directory /db/Europe/DE give "Europe", "DE"; the
// base itself gives an empty list, which puts the station directly below the root. A directory
// outside the base gives an empty list as well.
QStringList ClimateTreeModelDatabase::relativeFolderPath(const QDir & base, const QDir & dir) {
	const QStringList baseParts = QDir::cleanPath(base.absolutePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
	const QStringList dirParts = QDir::cleanPath(dir.absolutePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
	if (dirParts.isEmpty() || dirParts.size() < baseParts.size())
		return QStringList();
	for (int i = 0; i < baseParts.size(); ++i)
		if (baseParts[i] != dirParts[i])
			return QStringList();
	return dirParts.mid(baseParts.size());
}


// Walks down the station's folders from the given level, reusing a child of the same name and
// creating what is missing, then appends the leaf. For "Europe", "DE" in an empty tree it creates
// two folders and one leaf; a second station there adds only its leaf.
void ClimateTreeModelDatabase::insertStation(const std::shared_ptr<Item> & parent, const StationInformation & station,
											 int level, int position)
{
	std::shared_ptr<Item> current = parent;
	for (int l = level; l < station.m_categories.size(); ++l) {
		const QString & folderName = station.m_categories[l];
		std::shared_ptr<Item> next;
		for (const std::shared_ptr<Item> & child : current->children) {
			if (child->name == folderName) {
				next = child;
				break;
			}
		}
		if (!next) {
			next = std::make_shared<Item>();
			// Children are held by shared pointers and the way up is a weak one, so an item does
			// not keep its parent alive and dropping the root frees the tree.
			next->parentItem = current;
			next->name = folderName;
			current->children.push_back(next);
		}
		current = next;
	}
	std::shared_ptr<Item> item = std::make_shared<Item>();
	item->parentItem = current;
	item->name = station.m_name;
	item->isFolder = false;
	item->stationIndex = position;
	current->children.push_back(item);
}


void ClimateTreeModelDatabase::addItem(StationInformation station, bool) {
	// One station can bring several new folders at different levels, so a full reset is signalled
	// instead of inserted rows. Views lose their selection and expanded folders.
	beginResetModel();
	m_stations.push_back(std::move(station));
	insertStation(m_root, m_stations.back(), 0, static_cast<int>(m_stations.size()) - 1);
	endResetModel();
}


void ClimateTreeModelDatabase::setViewFlags(bool needShortwaveRadiation, bool needLongwaveRadiation, bool needDrivingRain) {
	// Rows stay as they are; the layout signals make the views ask flags() again with the new
	// needs.
	emit layoutAboutToBeChanged();
	m_needShortwaveRadiation = needShortwaveRadiation;
	m_needLongwaveRadiation = needLongwaveRadiation;
	m_needDrivingRain = needDrivingRain;
	emit layoutChanged();
}


// Gives write access to the model's own entry, null for folders. Changes made through the pointer
// are not signalled to the views.
StationInformation * ClimateTreeModelDatabase::stationFromIndex(const QModelIndex & index) {
	if (!index.isValid())
		return nullptr;
	return const_cast<StationInformation *>(stationOf(itemOf(index)));
}


QModelIndex ClimateTreeModelDatabase::itemByFilename(const KOR::Path & path) const {
	const QString fileName = QString::fromStdString(path.str());
	// The search starts at the first top-level row and covers its column only, which suffices
	// because data() gives the path in either column. An empty tree has no such row.
	const QModelIndex start = index(0, 0);
	if (!start.isValid())
		return QModelIndex();
	const QModelIndexList hits = match(start, Qt::UserRole, fileName, -1, Qt::MatchExactly | Qt::MatchRecursive);
	if (hits.isEmpty())
		return QModelIndex();
	return hits.front();
}


QModelIndex ClimateTreeModelDatabase::itemByName(const QString & name) const {
	return findByName(m_root.get(), name);
}


// Searches depth first: a child is compared before its own subtree, and that subtree before the
// next sibling. Folders are compared too, by directory name and not by the shown text, and the
// first hit wins.
QModelIndex ClimateTreeModelDatabase::findByName(const Item * parent, const QString & name) const {
	for (std::size_t i = 0; i < parent->children.size(); ++i) {
		const Item * child = parent->children[i].get();
		if (child->name == name)
			return createIndex(static_cast<int>(i), 0, const_cast<Item *>(child));
		const QModelIndex found = findByName(child, name);
		if (found.isValid())
			return found;
	}
	return QModelIndex();
}

} // namespace MTEOGUI
