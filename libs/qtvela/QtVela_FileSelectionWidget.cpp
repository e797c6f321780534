#include "QtVela_FileSelectionWidget.h"
#include "ui_QtVela_FileSelectionWidget.h"

#include <QFileSystemModel>
#include <QHeaderView>

#include "QtVela_FileListModel.h"

namespace QtVela {

FileSelectionWidget::FileSelectionWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::FileSelectionWidget),
	m_dirModel(new QFileSystemModel(this)),
	m_fileModel(new FileListModel(this))
{
	// also connects the private slots to the views by their names
	m_ui->setupUi(this);

	m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
	m_dirModel->setRootPath(QDir(QDir::rootPath()).absolutePath());
	m_ui->treeViewDirectories->setModel(m_dirModel);
	// the folder column follows the widget's width down to nothing (resizeEvent())
	m_ui->treeViewDirectories->header()->setMinimumSectionSize(0);

	m_fileModel->setFilters(QStringList() << "*.tsv" << "*.csv");
	m_fileModel->update(QDir(QDir::rootPath()));
	m_ui->listViewFiles->setModel(m_fileModel);

	setFocusProxy(m_ui->lineEditFilename);
}


FileSelectionWidget::~FileSelectionWidget() {
	delete m_ui;
}


void FileSelectionWidget::setRootDir(const QDir & dir) {
	const QModelIndex root = m_dirModel->setRootPath(dir.absolutePath());
	m_ui->treeViewDirectories->setRootIndex(root);
	m_fileModel->update(QDir(dir.absolutePath()));
}


void FileSelectionWidget::setCurrentDir(const QDir & dir) {
	const QModelIndex index = m_dirModel->index(dir.path(), 0);
	if (index.isValid())
		m_ui->treeViewDirectories->setCurrentIndex(index);
}


void FileSelectionWidget::setFilename(const QFileInfo & file) {
	const QModelIndex folder = m_dirModel->index(file.absolutePath(), 0);
	if (folder.isValid()) {
		m_ui->treeViewDirectories->setCurrentIndex(folder);
		m_fileModel->update(QDir(m_dirModel->fileInfo(folder).absoluteFilePath()));
	}
	const QModelIndex row = m_fileModel->indexForFile(file);
	if (row.isValid())
		m_ui->listViewFiles->setCurrentIndex(row);
	m_ui->lineEditFilename->setText(file.absoluteFilePath());
}


QString FileSelectionWidget::filename() const {
	return m_ui->lineEditFilename->text();
}


void FileSelectionWidget::setNameFilters(const QStringList & filters) {
	m_fileModel->setFilters(filters);
}


void FileSelectionWidget::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	m_ui->treeViewDirectories->setColumnWidth(0, (2 * width()) / 3);
}


void FileSelectionWidget::on_treeViewDirectories_clicked(const QModelIndex & index) {
	m_fileModel->update(QDir(m_dirModel->fileInfo(index).absoluteFilePath()));
}


void FileSelectionWidget::on_listViewFiles_clicked(const QModelIndex & index) {
	m_ui->lineEditFilename->setText(index.data(Qt::UserRole).toString());
}


void FileSelectionWidget::on_listViewFiles_doubleClicked(const QModelIndex & index) {
	m_ui->lineEditFilename->setText(index.data(Qt::UserRole).toString());
	emit editingFinished();
	close();
}

} // namespace QtVela
