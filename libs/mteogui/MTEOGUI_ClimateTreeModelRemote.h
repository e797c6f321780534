#ifndef MTEOGUI_ClimateTreeModelRemoteH
#define MTEOGUI_ClimateTreeModelRemoteH

#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QString>

#include "MTEOGUI_ClimateTreeModelDatabase.h"
#include "MTEOGUI_Countries.h"
#include "MTEOGUI_Settings.h"
#include "MTEOGUI_StationInformation.h"

class QTreeView;
class QWidget;

namespace KOR {
class Path;
}

namespace MTEOGUI {

/*! An item of the remote station tree: the same folder/station item as the database tree's. */
typedef ClimateTreeModelDatabaseItem ClimateTreeModelRemoteItem;

/*! The stations a climate server offers for download, built from its station list document
	(a JSON array of station objects) and arranged as continent, country, province, city, station.
	Every level below the continents is sorted by QString's order (case-sensitive, by UTF-16 code
	units); the continents follow the order of their values. A station without province (or with
	a code the country table lacks) sits in a nameless province folder; an unknown country sits
	under "Somewhere" in a nameless country folder. Of two stations under the same five keys only
	the later one gets an item.

	Two columns as in the database tree: column 0 holds folder names and, on station rows, the
	contained quantities as a QBitArray in the decoration role; column 1 the station names.
	Folders are enabled but not selectable. GUI thread only; every update() resets the model.
*/
class ClimateTreeModelRemote : public QAbstractItemModel {
	Q_OBJECT
public:
	/*! An empty tree; 'view' is the view that shows the model. */
	ClimateTreeModelRemote(Settings settings, QTreeView * view, QObject * parent);
	~ClimateTreeModelRemote() override;

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex & index) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	/*! 2 for every parent. */
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	/*! "World" (translated) for every section of both orientations. */
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Rebuilds stations and tree from the text of a station list document, showing a
		window-modal progress dialog on 'parent' (none for an empty text). Text that is no JSON
		array gives an empty tree; station objects that fail to parse are left out.
	*/
	void update(const QString & json, QWidget * parent);
	/*! The same from a station list file; a file that cannot be opened leaves the model as it is. */
	void update(const KOR::Path & path, QWidget * parent);

	/*! The translated display name of a continent; empty for values outside the enumeration. */
	static QString continentNames(Continents continent);
	/*! The name of a top folder of a climate database as the station trees show it: a folder
		named by a continent's (English) display name, as those of the shipped database are
		("Europe", "North America"), by the translated name; any other name as it is.
	*/
	static QString continentFolderName(const QString & folderName);

	/*! The record of a station item; null for folders and invalid indexes. Valid until the next
		update().
	*/
	StationInformation * stationFromIndex(const QModelIndex & index);

private:
	typedef ClimateTreeModelRemoteItem Item;

	static std::shared_ptr<Item> createRoot();
	/*! The item of an index; the root for an invalid index. */
	Item * itemOf(const QModelIndex & index) const;
	const StationInformation * stationOf(const Item * item) const;
	/*! Appends a folder named 'name' below 'parent'. */
	static std::shared_ptr<Item> appendFolder(const std::shared_ptr<Item> & parent, const QString & name);

	std::vector<StationInformation>	m_stations;
	Settings						m_settings;
	std::shared_ptr<Item>			m_root;
	QTreeView *						m_treeView;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateTreeModelRemoteH
