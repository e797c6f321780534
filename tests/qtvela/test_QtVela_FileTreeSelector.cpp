/*
 * Builds trees from real files in temporary folders and compares them, written out as text, with
 * the expected ones. Each row of a case table makes its files, has the selector scan them, changes
 * the selector and then dumps the tree. The separate tests cover the file list, the split of a
 * path into categories, the selection signal and links between folders. Files have to exist before
 * the root is set with a rebuild, since that call scans them.
 */
#include <functional>

#include <QBrush>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <QtVela_FileTreeSelector.h>

#include "QtTestPrinters.h"

using QtVela::FileTreeSelector;

namespace {

/*! Makes empty files (and their folders) below 'root'. */
void makeFiles(const QString & root, const QStringList & names) {
	for (const QString & name : names) {
		const QString path = root + "/" + name;
		// Opening a file does not create missing folders, so they come first: "B/x.m6" needs
		// root/B.
		QDir().mkpath(QFileInfo(path).path());
		QFile file(path);
		// Opening for writing creates the file; the destructor closes it, still empty.
		file.open(QIODevice::WriteOnly);
	}
}

/*! The items as text: "text" for a leaf, "text[children]" for an inner node, separated by
	blanks; a red (to add) item is marked "!".
*/
QString dump(const QTreeWidgetItem * item) {
	QString text = item->text(0);
	if (item->foreground(0).color() == Qt::red)
		text += "!";
	// A category without children would look like a leaf here, as brackets appear only around
	// children.
	if (item->childCount() > 0) {
		QStringList children;
		for (int i = 0; i < item->childCount(); ++i)
			children << dump(item->child(i));
		text += "[" + children.join(' ') + "]";
	}
	return text;
}

QString dump(const FileTreeSelector & selector) {
	const QTreeWidget * tree = selector.findChild<QTreeWidget *>();
	QStringList top;
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		top << dump(tree->topLevelItem(i));
	return top.join(' ');
}

// One row of the table: m_files are made below the root before the first scan, m_configure runs
// after it, and m_tree is the result in the notation of dump().
struct Case {
	const char *							m_name;
	QStringList								m_files;
	std::function<void(FileTreeSelector &)>	m_configure;
	const char *							m_tree;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// failures then print the name, not the raw bytes.
void PrintTo(const Case & c, std::ostream * os) {
	*os << c.m_name;
}

class QtVelaFileTreeSelectorTree : public ::testing::TestWithParam<Case> {};

// The expected texts put capitals before small letters and mix files with folders, so "B" and "C"
// come before "a".
const Case TREE_CASES[] = {
	{"CategoriesInScanOrder", {"B/x.m6", "C/y.m6", "a.m6"},
	 [](FileTreeSelector &) {}, "B[x] C[y] a"},
	{"FoundFileShownUpToItsFirstDot", {"data.old.csv"},
	 [](FileTreeSelector & s) { s.addFileToAdd("data.old.csv", {}); }, "data data.old!"},
	{"ShowExtensions", {"data.old.csv"},
	 [](FileTreeSelector & s) {
		s.setOption(FileTreeSelector::ShowExtensions, true);
		// No update() follows, so these calls alone must bring the tree up to date, for the
		// scanned file as well as for the one to add.
		s.addFileToAdd("data.old.csv", {});
	 }, "data.old.csv data.old.csv!"},
	{"FileToAddWithOnlyALeadingDotOrNone", {},
	 [](FileTreeSelector & s) {
		// A file to add loses its text from the last dot on: ".csv" leaves an empty text, dumped
		// as a bare "!", while "README" has no dot and stays whole.
		s.addFileToAdd(".csv", {});
		s.addFileToAdd("README", {});
	 }, "! README!"},
	{"ExtensionMatchesTheSuffixOnly", {"x.tar.gz", "y.m6", "z.gz"},
	 [](FileTreeSelector & s) { s.setExtensionsFilter({"*.tar.gz", "*.m6"}, true); }, "y"},
	{"MultiDotExtensionPassesThroughTheNameTest", {"x.tar.gz", "y.tar.gz"},
	 [](FileTreeSelector & s) {
		// A pattern with two dots lets neither file in, as the row with z.gz shows; x.tar.gz gets
		// in by its full name alone.
		s.setExtensionsFilter({"*.tar.gz"}, false);
		s.setFileFilter({"x.tar.gz"}, true);
	 }, "x"},
	{"ExtensionsAreCaseSensitive", {"x.m6", "y.M6"},
	 [](FileTreeSelector & s) { s.setExtensionsFilter({"M6"}, true); }, "y"},
	{"EmptyFiltersFindNothingButShowFilesToAdd", {"a.m6", "B/b.m6"},
	 [](FileTreeSelector & s) {
		s.setExtensionsFilter({}, false);
		s.setFileFilter({}, true);
		// The scan finds nothing, not even B/b.m6, so the B in the result is made for this file.
		s.addFileToAdd("new.m6", {"B"});
	 }, "B[new!]"},
	{"FileFilterAddsNamesAnywhere", {"a.m6", "b.txt", "special.txt", "Special.txt", "S/c.m6", "S/special.txt"},
	 [](FileTreeSelector & s) {
		s.setExtensionsFilter({"*.m6"}, false);
		// Names are compared with regard to case and in every folder: both special.txt files are
		// taken, Special.txt is not, and b.txt matches neither filter.
		s.setFileFilter({"special.txt"}, true);
	 }, "S[c special] a special"},
	{"StarDotStarInTheFileFilterTakesEverything", {"a.m6", "b.txt"},
	 [](FileTreeSelector & s) {
		s.setExtensionsFilter({"*.csv"}, false);
		s.setFileFilter({"*.*"}, true);
	 }, "a b"},
	{"HiddenFilesAndFoldersAreNeverFound", {".h.m6", ".hidden/x.m6", "v.m6", "D/.y.m6"},
	 [](FileTreeSelector &) {}, "v"},
	{"FilesToAddGoLastIntoAnExistingCategory", {"B/C/y.m6", "B/x.m6", "a.m6"},
	 [](FileTreeSelector & s) {
		s.addFileToAdd("n.m6", {"B"});
		// D and E do not exist and are created below B, behind n, which was added before; k later
		// joins the scanned C behind y.
		s.addFileToAdd("m.m6", {"B", "D", "E"});
		s.addFileToAdd("z.m6", {"Z"});
		s.addFileToAdd("k.m6", {"B", "C"});
	 }, "B[C[y k!] x n! D[E[m!]]] a Z[z!]"},
	{"CategoryLookupDoesNotTellFilesFromCategories", {"data.m6"},
	 [](FileTreeSelector & s) { s.addFileToAdd("x.m6", {"data"}); }, "data[x!]"},
	{"ClearFilesToAdd", {"a.m6"},
	 [](FileTreeSelector & s) {
		s.addFileToAdd("x.m6", {"B"});
		// Category B existed only for x.m6 and has to vanish with it.
		s.clearFilesToAdd();
	 }, "a"},
};

} // namespace


TEST_P(QtVelaFileTreeSelectorTree, ShowsTheExpectedTree) {
	const Case & c = GetParam();
	QTemporaryDir dir;
	makeFiles(dir.path(), c.m_files);
	FileTreeSelector selector;
	selector.setRootPath(dir.path(), true);
	// The first scan ran with the default filters. The tree is dumped right after this call, so
	// each case has to leave it rebuilt.
	c.m_configure(selector);
	EXPECT_EQ(dump(selector), c.m_tree);

	// every item is expanded; files carry their path, files to add and categories none
	const QList<QtVela::FileWrapper> files = selector.files();
	const QTreeWidget * tree = selector.findChild<QTreeWidget *>();
	// The iterator wants a non-const tree but changes nothing here; it visits the children of
	// collapsed items too, so a collapsed category cannot slip through.
	for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it != nullptr; ++it) {
		if ((*it)->childCount() > 0) {
			EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
		}
		// Items without a path give an empty string and are passed over; only found files are
		// checked against the disk.
		const QString path = (*it)->data(0, Qt::UserRole).toString();
		if (!path.isEmpty()) {
			EXPECT_TRUE(path.startsWith(dir.path() + "/")) << path.toStdString();
			EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
		}
	}
	for (const QtVela::FileWrapper & f : files)
		EXPECT_EQ(f.m_fileInfo.filePath().isEmpty(), f.m_toAdd) << f.m_fileName.toStdString();
}

// The row names become parts of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, QtVelaFileTreeSelectorTree, ::testing::ValuesIn(TREE_CASES),
						 [](const ::testing::TestParamInfo<Case> & info) { return std::string(info.param.m_name); });


TEST(QtVelaFileTreeSelector, FilesHoldTheFoundFilesThenTheFilesToAdd) {
	QTemporaryDir dir;
	makeFiles(dir.path(), {"B/x.m6", "a.m6"});
	FileTreeSelector selector;
	EXPECT_TRUE(selector.files().isEmpty()); // nothing scanned at construction
	// a trailing and a doubled separator change nothing
	selector.setRootPath(dir.path() + "//", true);
	selector.addFileToAdd("new.data.m6", {"B", "C"});
	const QList<QtVela::FileWrapper> files = selector.files();
	// Two found files and one to add; the indexes below need all three, hence the assertion.
	ASSERT_EQ(files.size(), 3);
	EXPECT_EQ(files[0].m_fileName, "x.m6");
	EXPECT_EQ(files[0].m_baseName, "x");
	EXPECT_EQ(files[0].m_categories, QStringList({"B"}));
	EXPECT_EQ(files[0].m_fileInfo.absoluteFilePath(), dir.filePath("B/x.m6"));
	EXPECT_FALSE(files[0].m_toAdd);
	EXPECT_EQ(files[1].m_categories, QStringList());
	EXPECT_EQ(files[2].m_fileName, "new.data.m6");
	EXPECT_EQ(files[2].m_baseName, "new.data");
	EXPECT_EQ(files[2].m_categories, QStringList({"B", "C"}));
	EXPECT_TRUE(files[2].m_toAdd);

	// the files to add survive a change of the root; a missing root shows nothing at all
	selector.setRootPath(dir.filePath("missing"), true);
	EXPECT_TRUE(selector.files().isEmpty());
	EXPECT_EQ(dump(selector), "");
	// Categories of a file to add count from the current root, so with B as the root a further B
	// appears below it.
	selector.setRootPath(dir.filePath("B"), true);
	EXPECT_EQ(dump(selector), "x B[C[new.data!]]");

	// without the rebuild flag nothing changes until update()
	selector.setRootPath(dir.path(), false);
	EXPECT_EQ(dump(selector), "x B[C[new.data!]]");
	selector.update();
	// The scanned B and the B of the file to add become one item, with the scanned x first.
	EXPECT_EQ(dump(selector), "B[x C[new.data!]] a");
}


TEST(QtVelaFileTreeSelector, CategoriesFromDirComparesWithTheRootComponents) {
	FileTreeSelector selector;
	// Nothing is scanned, so the folder need not exist. The cases rule out a plain prefix
	// comparison, which would take "/data/climates" as lying below "/data/climate".
	selector.setRootPath("/data/climate/", false);
	const struct {
		const char *	dir;
		bool			below;
		QStringList		categories;
	} cases[] = {
		{"/data/climate", true, {}},
		{"/data/climate/Europe/Germany", true, {"Europe", "Germany"}},
		{"/data/Climate/Europe", false, {}},
		{"/data/climates/Europe", false, {}},
		{"/data", false, {}},
	};
	for (const auto & c : cases) {
		// Filled beforehand to show that the list is emptied even when the folder is not below the
		// root.
		QStringList categories{"left over"};
		EXPECT_EQ(selector.categoriesFromDir(QDir(c.dir), categories), c.below) << c.dir;
		EXPECT_EQ(categories, c.categories) << c.dir;
	}
}


TEST(QtVelaFileTreeSelector, SelectionReportsFoundFilesOnly) {
	QTemporaryDir dir;
	makeFiles(dir.path(), {"B/x.m6", "B/y.m6"});
	FileTreeSelector selector;
	// Set before the tree is built, because this option reaches the items only with a rebuild, as
	// the end of this test shows.
	selector.setOption(FileTreeSelector::SelectableCategories, true);
	selector.setOption(FileTreeSelector::MultipleSelection, true);
	selector.setRootPath(dir.path(), true);
	selector.addFileToAdd("new.m6", {"B"});
	QTreeWidget * tree = selector.findChild<QTreeWidget *>();
	EXPECT_EQ(tree->selectionMode(), QAbstractItemView::MultiSelection);
	QSignalSpy spy(&selector, &FileTreeSelector::selectionChanged);

	// A null parent searches the top level. The item pointers are used only up to the next rebuild
	// and looked up again after it.
	QTreeWidgetItem * category = selector.findChildByText(nullptr, "B");
	ASSERT_NE(category, nullptr);
	EXPECT_TRUE(category->flags() & Qt::ItemIsSelectable);
	QTreeWidgetItem * toAdd = selector.findChildByText(category, "new");
	ASSERT_NE(toAdd, nullptr);
	// The whole text has to match; the beginning of "new" is not enough.
	EXPECT_EQ(selector.findChildByText(category, "n"), nullptr);
	category->setSelected(true);
	toAdd->setSelected(true);
	// One signal per selected item, although neither a category nor a file to add has a path to
	// report.
	ASSERT_EQ(spy.count(), 2);
	EXPECT_EQ(spy.last().at(0).toStringList(), QStringList());
	EXPECT_TRUE(selector.selectedFiles().isEmpty());

	selector.findChildByText(category, "y")->setSelected(true);
	selector.findChildByText(category, "x")->setSelected(true);
	QStringList selected = spy.last().at(0).toStringList();
	// The order of the selected paths is not part of the check, so they are sorted first.
	selected.sort();
	EXPECT_EQ(selected, QStringList({dir.filePath("B/x.m6"), dir.filePath("B/y.m6")}));
	EXPECT_EQ(selector.selectedFiles(), spy.last().at(0).toStringList());

	selector.clearSelections();
	EXPECT_EQ(spy.last().at(0).toStringList(), QStringList());
	EXPECT_TRUE(selector.selectedFiles().isEmpty());

	// a rebuild with a selection reports the empty selection
	selector.findChildByText(category, "x")->setSelected(true);
	const int before = spy.count();
	selector.update();
	EXPECT_EQ(spy.count(), before + 1);
	EXPECT_TRUE(selector.selectedFiles().isEmpty());

	// single selection at once; categories not selectable after the next rebuild
	selector.setOption(FileTreeSelector::MultipleSelection, false);
	EXPECT_EQ(tree->selectionMode(), QAbstractItemView::SingleSelection);
	selector.setOption(FileTreeSelector::SelectableCategories, false);
	// The existing item keeps its flag until update() builds a new one.
	EXPECT_TRUE(selector.findChildByText(nullptr, "B")->flags() & Qt::ItemIsSelectable);
	selector.update();
	EXPECT_FALSE(selector.findChildByText(nullptr, "B")->flags() & Qt::ItemIsSelectable);
	EXPECT_TRUE(selector.findChildByText(selector.findChildByText(nullptr, "B"), "x")->flags() & Qt::ItemIsSelectable);
}


TEST(QtVelaFileTreeSelector, LinkLoopBelowTheRootEndsTheScan) {
	QTemporaryDir dir;
	makeFiles(dir.path(), {"a.m6", "sub/b.m6", "other/c.m6"});
	// a link from a sub-folder back up to the root, and links to a file and to another folder
	ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("sub/loop")));
	ASSERT_TRUE(QFile::link(dir.filePath("a.m6"), dir.filePath("sub/linked.m6")));
	ASSERT_TRUE(QFile::link(dir.filePath("other"), dir.filePath("sub/toOther")));
	FileTreeSelector selector;
	selector.setRootPath(dir.path(), true);
	QStringList paths;
	for (const QtVela::FileWrapper & f : selector.files())
		paths << f.m_fileInfo.absoluteFilePath();
	// Paths run through the links, not to their targets, so c.m6 is listed twice, once by each
	// way; only the loop is left out.
	EXPECT_EQ(paths, QStringList({dir.filePath("a.m6"), dir.filePath("other/c.m6"), dir.filePath("sub/b.m6"),
								  dir.filePath("sub/linked.m6"), dir.filePath("sub/toOther/c.m6")}));
	EXPECT_EQ(dump(selector), "a other[c] sub[b linked toOther[c]]");
}
