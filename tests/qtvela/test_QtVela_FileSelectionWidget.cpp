#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <QtVela_FileListModel.h>
#include <QtVela_FileSelectionWidget.h>

#include "QtTestPrinters.h"

namespace {

/*! A folder holding a.CSV, b.csv, c.txt, the hidden .d.csv and a sub-folder with e.csv. */
struct Folder {
	QTemporaryDir	m_dir;

	Folder() {
		for (const char * name : {"a.CSV", "b.csv", "c.txt", ".d.csv", "sub/e.csv"}) {
			QDir(m_dir.path()).mkpath(QFileInfo(m_dir.filePath(name)).path());
			QFile file(m_dir.filePath(name));
			file.open(QIODevice::WriteOnly);
		}
	}
	QString path(const char * name = "") const { return name[0] == 0 ? m_dir.path() : m_dir.filePath(name); }
};

/*! The display texts of the model's rows. */
QStringList rows(const QAbstractItemModel * model) {
	QStringList texts;
	for (int i = 0; i < model->rowCount(); ++i)
		texts << model->index(i, 0).data().toString();
	return texts;
}

struct Parts {
	QLineEdit *			m_lineEdit;
	QTreeView *			m_tree;
	QListView *			m_list;
	QFileSystemModel *	m_dirModel;

	explicit Parts(const QtVela::FileSelectionWidget & w) :
		m_lineEdit(w.findChild<QLineEdit *>("lineEditFilename")),
		m_tree(w.findChild<QTreeView *>("treeViewDirectories")),
		m_list(w.findChild<QListView *>("listViewFiles")),
		m_dirModel(qobject_cast<QFileSystemModel *>(m_tree->model()))
	{}
};

} // namespace


TEST(QtVelaFileListModel, ListsThePlainFilesMatchingThePatterns) {
	Folder folder;
	QtVela::FileListModel model(nullptr);
	model.setFilters({"*.csv"});
	model.update(QDir(folder.path()));
	// patterns without regard to case, sorted by name without regard to case, no hidden files,
	// no folders
	EXPECT_EQ(rows(&model), QStringList({"a.CSV", "b.csv"}));
	model.setFilters({});
	EXPECT_EQ(rows(&model), QStringList({"a.CSV", "b.csv", "c.txt"}));

	const QModelIndex b = model.index(1, 0);
	EXPECT_EQ(b.data(Qt::UserRole).toString(), folder.path("b.csv"));
	EXPECT_FALSE(b.data(Qt::DecorationRole).isNull());
	EXPECT_FALSE(b.data(Qt::ToolTipRole).isValid());
	EXPECT_EQ(model.flags(b), Qt::ItemIsEnabled);
	EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
	EXPECT_FALSE(model.index(3, 0).data().isValid());

	EXPECT_EQ(model.indexForFile(QFileInfo(folder.path("c.txt"))), model.index(2, 0));
	// the same file through another path
	EXPECT_EQ(model.indexForFile(QFileInfo(folder.path("sub/../c.txt"))), model.index(2, 0));
	EXPECT_FALSE(model.indexForFile(QFileInfo(folder.path("sub/e.csv"))).isValid());
	EXPECT_FALSE(model.indexForFile(QFileInfo(folder.path("missing.csv"))).isValid());

	// a folder that does not exist lists nothing
	model.update(QDir(folder.path("missing")));
	EXPECT_EQ(model.rowCount(), 0);
}


TEST(QtVelaFileSelectionWidget, FolderClickListsItsCsvAndTsvFiles) {
	Folder folder;
	QtVela::FileSelectionWidget w;
	Parts parts(w);
	ASSERT_NE(parts.m_dirModel, nullptr);
	EXPECT_EQ(w.objectName(), "QtVela__FileSelectionWidget");
	EXPECT_EQ(w.focusProxy(), parts.m_lineEdit);
	EXPECT_TRUE(w.filename().isEmpty());

	const QModelIndex folderIndex = parts.m_dirModel->index(folder.path());
	ASSERT_TRUE(folderIndex.isValid());
	emit parts.m_tree->clicked(folderIndex);
	EXPECT_EQ(rows(parts.m_list->model()), QStringList({"a.CSV", "b.csv"}));
	EXPECT_TRUE(w.filename().isEmpty());

	w.setNameFilters({});
	EXPECT_EQ(rows(parts.m_list->model()), QStringList({"a.CSV", "b.csv", "c.txt"}));
	w.setNameFilters({"*.txt"});
	EXPECT_EQ(rows(parts.m_list->model()), QStringList({"c.txt"}));

	// the root folder: the tree shows its contents only, the list its files
	w.setNameFilters({"*.csv"});
	w.setRootDir(QDir(folder.path("sub")));
	EXPECT_EQ(parts.m_dirModel->filePath(parts.m_tree->rootIndex()), folder.path("sub"));
	EXPECT_EQ(rows(parts.m_list->model()), QStringList({"e.csv"}));
}


TEST(QtVelaFileSelectionWidget, SetFilenameAndSetCurrentDir) {
	Folder folder;
	QtVela::FileSelectionWidget w;
	Parts parts(w);
	QSignalSpy finishedSpy(&w, &QtVela::FileSelectionWidget::editingFinished);

	// an existing file becomes the list's current row
	w.setFilename(QFileInfo(folder.path("b.csv")));
	EXPECT_EQ(rows(parts.m_list->model()), QStringList({"a.CSV", "b.csv"}));
	EXPECT_EQ(parts.m_list->currentIndex().row(), 1);
	EXPECT_EQ(parts.m_dirModel->filePath(parts.m_tree->currentIndex()), folder.path());
	EXPECT_EQ(w.filename(), folder.path("b.csv"));

	// a missing file in an existing folder: that folder is listed, no row is current, the
	// path is shown all the same
	QtVela::FileSelectionWidget other;
	Parts otherParts(other);
	other.setFilename(QFileInfo(folder.path("sub/new.csv")));
	EXPECT_EQ(rows(otherParts.m_list->model()), QStringList({"e.csv"}));
	EXPECT_FALSE(otherParts.m_list->currentIndex().isValid());
	EXPECT_EQ(other.filename(), folder.path("sub/new.csv"));

	// the current folder moves the tree only
	w.setCurrentDir(QDir(folder.path("sub")));
	EXPECT_EQ(parts.m_dirModel->filePath(parts.m_tree->currentIndex()), folder.path("sub"));
	EXPECT_EQ(rows(parts.m_list->model()), QStringList({"a.CSV", "b.csv"}));
	EXPECT_EQ(w.filename(), folder.path("b.csv"));
	// a folder that does not exist changes nothing
	w.setCurrentDir(QDir(folder.path("missing")));
	EXPECT_EQ(parts.m_dirModel->filePath(parts.m_tree->currentIndex()), folder.path("sub"));

	EXPECT_EQ(finishedSpy.count(), 0);
}


TEST(QtVelaFileSelectionWidget, ClicksOnFilesFillTheLineEdit) {
	Folder folder;
	QtVela::FileSelectionWidget w;
	Parts parts(w);
	w.setRootDir(QDir(folder.path()));
	w.resize(500, 300);
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	QSignalSpy finishedSpy(&w, &QtVela::FileSelectionWidget::editingFinished);

	const QModelIndex a = parts.m_list->model()->index(0, 0);
	QTest::mouseClick(parts.m_list->viewport(), Qt::LeftButton, {}, parts.m_list->visualRect(a).center());
	EXPECT_EQ(w.filename(), folder.path("a.CSV"));
	EXPECT_FALSE(parts.m_list->selectionModel()->hasSelection()); // rows cannot be selected
	EXPECT_EQ(finishedSpy.count(), 0);
	EXPECT_TRUE(w.isVisible());

	const QModelIndex b = parts.m_list->model()->index(1, 0);
	// a double click as the system delivers it: press and release, then the double click
	QTest::mouseClick(parts.m_list->viewport(), Qt::LeftButton, {}, parts.m_list->visualRect(b).center());
	QTest::mouseDClick(parts.m_list->viewport(), Qt::LeftButton, {}, parts.m_list->visualRect(b).center());
	EXPECT_EQ(w.filename(), folder.path("b.csv"));
	EXPECT_EQ(finishedSpy.count(), 1);
	EXPECT_FALSE(w.isVisible());
}


TEST(QtVelaFileSelectionWidget, FolderColumnTakesTwoThirdsOfTheWidth) {
	// inside a window without layout, so that no minimum size stands in the way
	QWidget window;
	window.resize(700, 400);
	QtVela::FileSelectionWidget * w = new QtVela::FileSelectionWidget(&window);
	Parts parts(*w);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	const struct {
		int width;
		int column;
	} cases[] = {{301, 200}, {1, 0}, {600, 400}};
	for (const auto & c : cases) {
		w->resize(c.width, 300);
		ASSERT_EQ(w->width(), c.width);
		EXPECT_EQ(parts.m_tree->columnWidth(0), c.column) << c.width;
	}
}
