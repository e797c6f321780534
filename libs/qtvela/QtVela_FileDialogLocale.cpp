#include "QtVela_FileDialogLocale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QTreeView>

namespace QtVela {

FileDialogLocale::Delegate::Delegate(QObject * parent) :
	QStyledItemDelegate(parent)
{
}


QString FileDialogLocale::Delegate::text(const QModelIndex & index) const {
	// the model's own information on the file, read when the folder was: a cell is painted
	// again and again, and a folder may be on the network
	const QFileSystemModel * files = qobject_cast<const QFileSystemModel *>(index.model());
	const QString path = index.data(QFileSystemModel::FilePathRole).toString();
	const QFileInfo info = files != nullptr ? files->fileInfo(index) : QFileInfo(path);
	if (!path.isEmpty() && info.exists()) {
		if (index.column() == SIZE_COLUMN && info.isFile())
			return QLocale().formattedDataSize(info.size());
		if (index.column() == DATE_COLUMN)
			return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
	}
	return index.data(Qt::DisplayRole).toString();
}


void FileDialogLocale::Delegate::initStyleOption(QStyleOptionViewItem * option, const QModelIndex & index) const {
	QStyledItemDelegate::initStyleOption(option, index);
	option->text = text(index);
}


FileDialogLocale::FileDialogLocale(QObject * parent) :
	QObject(parent)
{
	qApp->installEventFilter(this);
}


FileDialogLocale::~FileDialogLocale() {
	if (qApp != nullptr)
		qApp->removeEventFilter(this);
}


bool FileDialogLocale::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() != QEvent::Show)
		return false;
	QFileDialog * dialog = qobject_cast<QFileDialog *>(watched);
	if (dialog == nullptr)
		return false;
	// the detail view of Qt's own dialog; a native dialog has none
	QTreeView * details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
	if (details == nullptr || dynamic_cast<Delegate *>(details->itemDelegateForColumn(DATE_COLUMN)) != nullptr)
		return false;
	Delegate * delegate = new Delegate(details);
	details->setItemDelegateForColumn(SIZE_COLUMN, delegate);
	details->setItemDelegateForColumn(DATE_COLUMN, delegate);
	return false;
}

} // namespace QtVela
