#include "QtVela_FileListModel.h"

namespace QtVela {

FileListModel::FileListModel(QObject * parent) :
	QAbstractListModel(parent)
{
}


void FileListModel::update(const QDir & dir) {
	m_dir = dir;
	beginResetModel();
	// no sort argument: the folder's own sort order applies
	m_files = m_dir.entryInfoList(m_filters, QDir::Files);
	endResetModel();
}


void FileListModel::setFilters(const QStringList & filters) {
	m_filters = filters;
	update(m_dir);
}


QModelIndex FileListModel::indexForFile(const QFileInfo & file) const {
	const int row = static_cast<int>(m_files.indexOf(file));
	return row < 0 ? QModelIndex() : index(row, 0);
}


int FileListModel::rowCount(const QModelIndex & /*parent*/) const {
	return static_cast<int>(m_files.size());
}


QVariant FileListModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.row() >= m_files.size())
		return QVariant();
	const QFileInfo & file = m_files[index.row()];
	switch (role) {
		case Qt::DisplayRole:		return file.fileName();
		case Qt::DecorationRole:	return m_iconProvider.icon(file);
		case Qt::UserRole:			return file.absoluteFilePath();
		default:					return QVariant();
	}
}


Qt::ItemFlags FileListModel::flags(const QModelIndex & index) const {
	return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace QtVela
