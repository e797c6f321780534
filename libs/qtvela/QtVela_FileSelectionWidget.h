#ifndef QtVela_FileSelectionWidgetH
#define QtVela_FileSelectionWidgetH

#include <QDir>
#include <QFileInfo>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include "QtVela_Export.h"

class QFileSystemModel;

namespace QtVela {

namespace Ui {
	class FileSelectionWidget;
}

class FileListModel;

/*! A file chooser to embed in a form instead of a file dialog: a line edit for the file name
	above a folder tree (folders only, no hidden ones) and the list of the files of one folder
	that match the name patterns ("*.tsv" and "*.csv" until setNameFilters()).

	A click on a folder lists its files; a click on a file puts its absolute path into the line
	edit; a double click does the same, emits editingFinished() and closes the widget. The tree
	starts at the top of the file system; the first column (folder names) takes two thirds of
	the widget's width. GUI thread only.
*/
class QTVELA_EXPORT FileSelectionWidget : public QWidget {
	Q_OBJECT
public:
	/*! The tree at the file-system root, the list showing the root's "*.tsv" and "*.csv" files,
		an empty line edit (the widget's focus proxy).
	*/
	explicit FileSelectionWidget(QWidget * parent = nullptr);
	~FileSelectionWidget() override;

	/*! The tree shows only the folder's contents, the list its files; the line edit keeps its text. */
	void setRootDir(const QDir & dir);
	/*! Makes the folder the tree's current folder when the tree knows it; the list and the line
		edit stay as they are.
	*/
	void setCurrentDir(const QDir & dir);
	/*! Makes the file's folder current and lists it (when the tree knows it), makes the file the
		list's current row (when listed) and shows its absolute path, also of a file that does not
		exist. Emits nothing.
	*/
	void setFilename(const QFileInfo & file);
	/*! The line edit's text as it stands. */
	QString filename() const;
	/*! Lists the present folder again with these patterns (none: every file). */
	void setNameFilters(const QStringList & filters);

signals:
	/*! A file was double-clicked (its path is in the line edit). */
	void editingFinished();

protected:
	void resizeEvent(QResizeEvent * event) override;

private slots:
	void on_treeViewDirectories_clicked(const QModelIndex & index);
	void on_listViewFiles_clicked(const QModelIndex & index);
	void on_listViewFiles_doubleClicked(const QModelIndex & index);

private:
	Ui::FileSelectionWidget *	m_ui;
	QFileSystemModel *			m_dirModel;
	FileListModel *				m_fileModel;
};

} // namespace QtVela

#endif // QtVela_FileSelectionWidgetH
