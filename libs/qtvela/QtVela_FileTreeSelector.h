#ifndef QtVela_FileTreeSelectorH
#define QtVela_FileTreeSelectorH

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include "QtVela_Export.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace QtVela {

/*! One file of the file tree selector: found on disk, or a file to add (not yet existing). */
struct QTVELA_EXPORT FileWrapper {
	/*! Text shown without extensions: a found file's name up to its first '.', a file to add's
		name up to its last '.' (the whole name without '.').
	*/
	QString		m_baseName;
	/*! File name with extension, without folder. */
	QString		m_fileName;
	/*! The folder names from just below the root folder down to the file's folder; empty for a
		file directly in the root folder.
	*/
	QStringList	m_categories;
	/*! The file on disk; empty for a file to add. */
	QFileInfo	m_fileInfo;
	/*! True for a file to add. */
	bool		m_toAdd = false;
};


/*! The files below a root folder as a tree: the sub-folders on the way to each file are
	category levels, the files are the leaves. Files to add (names that do not exist yet, under
	a given category path) are shown in red after the found files of their category, so that
	the user sees where a new file will be stored.

	The scan lists files and folders by name (case-sensitive, folders and files mixed), leaves
	out hidden ones and follows links; a folder already on the way down from the root (a link
	back up) is not entered again. A file is found when its suffix is one of the extensions
	("*" or "*.*" take every file) or its name is one of the file filter's names ("*.*" takes
	every file); both compare case-sensitively.

	The tree is rebuilt by update(), by the setters with their rebuild flag and by every change
	of the files to add; it is never sorted, so items appear in the order they were made. GUI
	thread only.
*/
class QTVELA_EXPORT FileTreeSelector : public QWidget {
	Q_OBJECT
public:
	enum Option {
		/*! File items show the file name with extension (at the next rebuild). */
		ShowExtensions = 0,
		/*! Category items can be selected (at the next rebuild). */
		SelectableCategories = 1,
		/*! Several items can be selected (at once). */
		MultipleSelection = 2
	};

	/*! An empty tree (nothing scanned), every extension accepted, single selection. */
	explicit FileTreeSelector(QWidget * parent = nullptr);

	/*! The root folder; its components are compared with the folders found (case-sensitive,
		empty components skipped, so a relative path or one with "." or ".." finds nothing).
	*/
	void setRootPath(const QString & rootPath, bool rebuild = true);
	/*! Accepted extensions: an entry holding '.' is stored as the text after its first '.'
		("*.m6" -> "m6", "*.tar.gz" -> "tar.gz", "*.*" -> "*"), others as given.
	*/
	void setExtensionsFilter(const QStringList & extensions, bool rebuild = true);
	/*! File names accepted whatever their extension. */
	void setFileFilter(const QStringList & fileNames, bool rebuild = true);
	/*! Switches an option on or off; MultipleSelection acts at once, the others at the next rebuild. */
	void setOption(Option option, bool on);

	/*! Adds a file to add under the category path and rebuilds. */
	void addFileToAdd(const QString & fileName, const QStringList & categories);
	/*! Removes every file to add and rebuilds. */
	void clearFilesToAdd();

	/*! The files of the last rebuild: found files in scan order, then the files to add. */
	QList<FileWrapper> files() const { return m_files; }
	/*! Absolute paths of the selected found files, as of the last selection change. */
	QStringList selectedFiles() const { return m_selectedFiles; }
	/*! Clears the tree's selection (which then reports the change). */
	void clearSelections();

	/*! The first child of 'parent' (of the top level when null) whose text is exactly 'text';
		null when there is none. Category and file items are not told apart.
	*/
	QTreeWidgetItem * findChildByText(QTreeWidgetItem * parent, const QString & text) const;
	/*! The category path of a folder: its absolute path's components after those of the root
		path. False (and an empty list) when the folder is not the root or below it.
	*/
	bool categoriesFromDir(const QDir & dir, QStringList & categories) const;

signals:
	/*! The absolute paths of the selected found files, after every selection change. */
	void selectionChanged(QStringList files);

public slots:
	/*! Scans the root folder and rebuilds the tree; a missing root folder gives an empty tree
		(the files to add not shown either).
	*/
	void update();
	/*! Collects the selected found files and emits selectionChanged(). */
	void onSelectionChanged();

private:
	/*! Appends the paths of the accepted files of the folder and of its sub-folders; 'walked'
		holds the canonical paths of the folders on the way down to it.
	*/
	void collectFiles(const QDir & dir, QStringList & walked, QStringList & paths) const;
	/*! The extension test or the name test passes. */
	bool accepted(const QFileInfo & file) const;

	QTreeWidget *		m_treeWidget = nullptr;
	QString				m_rootPath;
	QStringList			m_extensions;
	QStringList			m_fileFilter;
	QStringList			m_rootPathParts;
	QList<FileWrapper>	m_files;
	QList<FileWrapper>	m_filesToAdd;
	QStringList			m_selectedFiles;
	QSet<int>			m_options;
};

} // namespace QtVela

#endif // QtVela_FileTreeSelectorH
