#include "QtVela_FileTreeSelector.h"

#include <QBrush>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace QtVela {

namespace {

/*! The path's components with native separators, split at '/', empty parts skipped. */
QStringList pathComponents(const QString & path) {
	return QDir::toNativeSeparators(path).split('/', Qt::SkipEmptyParts);
}

} // namespace


FileTreeSelector::FileTreeSelector(QWidget * parent) :
	QWidget(parent)
{
	m_treeWidget = new QTreeWidget(this);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_treeWidget);
	m_extensions << "*.*";
	m_treeWidget->setColumnCount(1);
	m_treeWidget->setHeaderHidden(true);
	connect(m_treeWidget, &QTreeWidget::itemSelectionChanged, this, &FileTreeSelector::onSelectionChanged);
}


void FileTreeSelector::setRootPath(const QString & rootPath, bool rebuild) {
	m_rootPath = rootPath;
	m_rootPathParts = pathComponents(m_rootPath);
	if (rebuild)
		update();
}


void FileTreeSelector::setExtensionsFilter(const QStringList & extensions, bool rebuild) {
	m_extensions = extensions;
	for (QString & extension : m_extensions) {
		const qsizetype dot = extension.indexOf('.');
		if (dot >= 0)
			extension = extension.mid(dot + 1);
	}
	if (rebuild)
		update();
}


void FileTreeSelector::setFileFilter(const QStringList & fileNames, bool rebuild) {
	m_fileFilter = fileNames;
	if (rebuild)
		update();
}


void FileTreeSelector::setOption(Option option, bool on) {
	if (on)
		m_options.insert(option);
	else
		m_options.remove(option);
	if (option == MultipleSelection)
		m_treeWidget->setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}


void FileTreeSelector::addFileToAdd(const QString & fileName, const QStringList & categories) {
	FileWrapper file;
	file.m_fileName = fileName;
	const qsizetype dot = fileName.lastIndexOf('.');
	file.m_baseName = dot >= 0 ? fileName.left(dot) : fileName;
	file.m_categories = categories;
	file.m_toAdd = true;
	m_filesToAdd.append(file);
	update();
}


void FileTreeSelector::clearFilesToAdd() {
	m_filesToAdd.clear();
	update();
}


void FileTreeSelector::clearSelections() {
	m_treeWidget->clearSelection();
}


QTreeWidgetItem * FileTreeSelector::findChildByText(QTreeWidgetItem * parent, const QString & text) const {
	if (parent == nullptr)
		return m_treeWidget->findItems(text, Qt::MatchExactly, 0).value(0, nullptr);
	for (int i = 0; i < parent->childCount(); ++i)
		if (parent->child(i)->text(0) == text)
			return parent->child(i);
	return nullptr;
}


bool FileTreeSelector::categoriesFromDir(const QDir & dir, QStringList & categories) const {
	categories.clear();
	const QStringList parts = pathComponents(dir.absolutePath());
	if (parts.size() < m_rootPathParts.size())
		return false;
	for (qsizetype i = 0; i < parts.size(); ++i) {
		if (i < m_rootPathParts.size()) {
			if (parts[i] != m_rootPathParts[i])
				return false;
		}
		else
			categories.append(parts[i]);
	}
	return true;
}


bool FileTreeSelector::accepted(const QFileInfo & file) const {
	const QString suffix = file.suffix();
	for (const QString & extension : m_extensions)
		if (extension == "*" || extension == "*.*" || extension == suffix)
			return true;
	const QString name = file.fileName();
	for (const QString & fileName : m_fileFilter)
		if (fileName == "*.*" || fileName == name)
			return true;
	return false;
}


void FileTreeSelector::collectFiles(const QDir & dir, QStringList & walked, QStringList & paths) const {
	const QStringList names = dir.entryList(QStringList(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
	for (const QString & name : names) {
		const QFileInfo info(dir.absoluteFilePath(name));
		if (info.isDir()) {
			// a link back to a folder on the way down would be walked without end
			const QString canonical = info.canonicalFilePath();
			if (canonical.isEmpty() || walked.contains(canonical))
				continue;
			walked.append(canonical);
			collectFiles(QDir(info.absoluteFilePath()), walked, paths);
			walked.removeLast();
		}
		else if (accepted(info))
			paths.append(info.absoluteFilePath());
	}
}


void FileTreeSelector::update() {
	m_treeWidget->clear();
	m_files.clear();
	const QDir root(m_rootPath);
	if (!root.exists())
		return;

	QStringList paths;
	QStringList walked(root.canonicalPath());
	collectFiles(root, walked, paths);
	for (const QString & path : paths) {
		FileWrapper file;
		file.m_fileInfo = QFileInfo(path);
		file.m_fileName = file.m_fileInfo.fileName();
		file.m_baseName = file.m_fileInfo.baseName();
		if (categoriesFromDir(QDir(file.m_fileInfo.path()), file.m_categories))
			m_files.append(file);
	}
	m_files.append(m_filesToAdd);

	const bool showExtensions = m_options.contains(ShowExtensions);
	const bool selectableCategories = m_options.contains(SelectableCategories);
	for (const FileWrapper & file : std::as_const(m_files)) {
		QTreeWidgetItem * current = nullptr;
		for (const QString & category : file.m_categories) {
			QTreeWidgetItem * item = findChildByText(current, category);
			if (item == nullptr) {
				item = current == nullptr ? new QTreeWidgetItem(m_treeWidget) : new QTreeWidgetItem(current);
				item->setText(0, category);
				item->setFlags(selectableCategories ? item->flags() | Qt::ItemIsSelectable
													: item->flags() & ~Qt::ItemIsSelectable);
			}
			current = item;
		}
		QTreeWidgetItem * item = current == nullptr ? new QTreeWidgetItem(m_treeWidget) : new QTreeWidgetItem(current);
		item->setText(0, showExtensions ? file.m_fileName : file.m_baseName);
		item->setData(0, Qt::UserRole, file.m_toAdd ? QString() : file.m_fileInfo.absoluteFilePath());
		item->setFlags(item->flags() | Qt::ItemIsSelectable);
		if (file.m_toAdd)
			item->setForeground(0, QBrush(Qt::red, Qt::SolidPattern));
	}
	m_treeWidget->expandAll();
}


void FileTreeSelector::onSelectionChanged() {
	m_selectedFiles.clear();
	for (const QTreeWidgetItem * item : m_treeWidget->selectedItems()) {
		const QString path = item->data(0, Qt::UserRole).toString();
		if (!path.isEmpty())
			m_selectedFiles.append(path);
	}
	emit selectionChanged(m_selectedFiles);
}

} // namespace QtVela
