#ifndef QtVela_FileListModelH
#define QtVela_FileListModelH

#include <QAbstractListModel>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include "QtVela_Export.h"

namespace QtVela {

/*! The plain files of one folder (no sub-folders, no hidden files, no recursion) that match the
	name patterns, one row each, in the folder's own sort order (a QDir made from a path: by
	name without regard to case). Rows can be clicked and made current but are neither
	selectable nor editable.

	Roles: display the file name, decoration the file's icon, Qt::UserRole the absolute path.
	GUI thread only.
*/
class QTVELA_EXPORT FileListModel : public QAbstractListModel {
	Q_OBJECT
public:
	/*! No files, no patterns; the folder is the current directory, nothing is read yet. */
	explicit FileListModel(QObject * parent = nullptr);

	/*! Lists the folder's files that match the patterns (QDir name-filter rules: wildcards, no
		regard to case; no patterns list every file).
	*/
	void update(const QDir & dir);
	/*! Stores the patterns and lists the stored folder again. */
	void setFilters(const QStringList & filters);
	/*! The row of the first listed file equal to the given one (same path or same canonical
		path); invalid when there is none.
	*/
	QModelIndex indexForFile(const QFileInfo & file) const;

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

private:
	QList<QFileInfo>	m_files;
	QStringList			m_filters;
	QDir				m_dir{QString()};
	QFileIconProvider	m_iconProvider;
};

} // namespace QtVela

#endif // QtVela_FileListModelH
