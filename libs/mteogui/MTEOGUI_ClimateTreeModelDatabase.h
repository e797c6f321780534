#ifndef MTEOGUI_ClimateTreeModelDatabaseH
#define MTEOGUI_ClimateTreeModelDatabaseH

#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QDir>
#include <QString>
#include <QStringList>

#include "MTEOGUI_Settings.h"
#include "MTEOGUI_StationInformation.h"

namespace KOR {
class Path;
}

namespace MTEOGUI {

/*! One item of a station tree: a folder (or the root) or a station. Items are owned by their
	parent's 'children' (the root by its model); a model index carries a plain pointer to its item.
*/
struct ClimateTreeModelDatabaseItem {
	/*! The child items in insertion order. */
	std::vector<std::shared_ptr<ClimateTreeModelDatabaseItem>>	children;
	/*! The parent item; empty for the root. */
	std::weak_ptr<ClimateTreeModelDatabaseItem>					parentItem;
	/*! Directory name of a folder, station name of a station. */
	QString														name;
	/*! True for folders and the root. */
	bool														isFolder = true;
	/*! Position of a station's record in the model's station list; -1 for folders. */
	int															stationIndex = -1;
};

/*! The station tree of the standard and the user climate database.

	updateData() scans both database directories for climate files ("*.c6b", any letter case,
	sub-directories included), reads every file completely into a station record and shows the
	records as a tree whose folders repeat the sub-directories below the database directories;
	a sub-directory with the same relative path in both databases is one folder. Nothing is
	sorted: the order is that of the directory walk, standard database first. Everything runs
	synchronously on the GUI thread. Every updateData() and addItem() resets the model: indexes
	and station pointers taken before are invalid afterwards.

	Two columns: column 0 holds the folder names and, on station rows, the contained quantities
	as a QBitArray of ClimateQuantity bits in the decoration role; column 1 holds the station
	names. Folders are shown by shownFolderName() in the language of the settings ("USA" below
	"North America" shows "Vereinigte Staaten" in German, "United States" in English); they keep
	their directory names (itemByName()). Stations of the user database are drawn blue, others black; the user role of a
	station is the absolute path of its file. Stations that lack a quantity required by the view
	flags are neither enabled nor selectable; folders are enabled and never selectable.
*/
class ClimateTreeModelDatabase : public QAbstractItemModel {
	Q_OBJECT
public:
	/*! An empty tree; the view flags require short-wave radiation only. */
	explicit ClimateTreeModelDatabase(QObject * parent);
	~ClimateTreeModelDatabase() override;

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex & index) const override;
	/*! The number of children of the item in column 0; 0 for other columns. */
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	/*! 2 for every parent. */
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	/*! "World" (translated) for every section of both orientations. */
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Replaces stations and tree by a scan of the settings' two database directories, reading
		every file with the settings' language. An empty directory setting is not scanned; a
		directory that does not exist gives no stations. A file that cannot be read is left out;
		its error goes out as error messages.
	*/
	void updateData(Settings settings);
	/*! Appends a copy of the record and files it under its categories (creating the folders that
		are missing), in one model reset. The second argument has no effect.
	*/
	void addItem(StationInformation station, bool);
	/*! Sets the quantities a station must contain to be enabled and selectable (layout change;
		no rows move).
	*/
	void setViewFlags(bool needShortwaveRadiation, bool needLongwaveRadiation, bool needDrivingRain);

	/*! The record of a station item; null for folders and invalid indexes. Valid until the next
		updateData() or addItem().
	*/
	StationInformation * stationFromIndex(const QModelIndex & index);
	/*! The first station (column 0) whose absolute file path equals the path's text exactly
		(case-sensitive); an invalid index when there is none.
	*/
	QModelIndex itemByFilename(const KOR::Path & path) const;
	/*! The first item, depth-first in row order, whose name equals 'name' exactly: a station by
		its station name, a folder by its directory name. An invalid index when there is none.
	*/
	QModelIndex itemByName(const QString & name) const;

	/*! The names of the directories between 'base' and 'dir', outermost first; empty when 'dir'
		is 'base' or does not lie below it. Both are compared as cleaned absolute paths
		(case-sensitive), so a trailing '/' or "." parts do not matter.
	*/
	static QStringList relativeFolderPath(const QDir & base, const QDir & dir);

	/*! A folder of a climate database as the station trees show it, by its depth below the
		database directory ('level' 0 for the top): a continent's folder in the program's language
		(ClimateTreeModelRemote::continentFolderName()), a folder below it by its country's name
		in the language 'langId' (also when it is named by the country's code, "USA"; see
		shownCountryName() and longCountryName()), any other as it is.
	*/
	static QString shownFolderName(const QString & name, int level, const QString & langId);

private:
	typedef ClimateTreeModelDatabaseItem Item;

	/*! A new root folder "World". */
	static std::shared_ptr<Item> createRoot();
	/*! Reads the climate files below 'directory' into m_stations. */
	void scanDirectory(const QString & directory, ClimateSource source, const QString & langId);
	/*! Files the record at 'position' of m_stations under 'parent', below its categories from
		'level' on.
	*/
	static void insertStation(const std::shared_ptr<Item> & parent, const StationInformation & station, int level,
							  int position);
	/*! The item of an index; the root for an invalid index. */
	Item * itemOf(const QModelIndex & index) const;
	/*! The record of a station item; null for folders and positions outside m_stations. */
	const StationInformation * stationOf(const Item * item) const;
	/*! Depth-first search below 'parent' (see itemByName()). */
	QModelIndex findByName(const Item * parent, const QString & name) const;

	std::vector<StationInformation>		m_stations;
	std::shared_ptr<Item>				m_root;
	bool								m_needShortwaveRadiation;
	bool								m_needLongwaveRadiation;
	bool								m_needDrivingRain;
	/*! The language of the shown names, from the settings of the last updateData(). */
	QString								m_langId;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateTreeModelDatabaseH
