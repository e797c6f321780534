#ifndef QtVela_BrowseFilenameWidgetH
#define QtVela_BrowseFilenameWidgetH

#include <QWidget>

#include "QtVela_Export.h"

class QLineEdit;
class QToolButton;

namespace QtVela {

/*! The input for one file or directory name: a line edit with a "..." button beside it that
	opens a file dialog. Forms create it with a parent only; the owner then calls setup() once.
	Until then it browses for an existing file, without filter, in Qt's own dialog.

	The browse dialog by mode (setup()):
	\code
	file,      must exist       open-file dialog          "Select filename"   the filter
	file,      need not exist   save-file dialog          "Select filename"   the filter
	directory, must exist       existing-directory dialog "Select filename"   -
	directory, need not exist   save-file dialog          "Select directory"  no filter
	\endcode
	A chosen name is shown as returned and announced with editingFinished(), once the dialog
	has closed; a cancelled dialog changes nothing. GUI thread only.
*/
class QTVELA_EXPORT BrowseFilenameWidget : public QWidget {
	Q_OBJECT
public:
	explicit BrowseFilenameWidget(QWidget * parent = nullptr);

	/*! Shows the name exactly as given (no normalisation) and stores the browse mode: a file
		(filenameMode) or a directory, an existing one (fileMustExist) or a new one, the file
		dialog's name filter (";;"-separated) and whether Qt's own dialogs are used.
	*/
	void setup(const QString & filename, bool filenameMode, bool fileMustExist, const QString & filter,
			   bool dontUseNativeDialog);
	/*! A read-only widget cannot be edited and its browse button is disabled. */
	void setReadOnly(bool readOnly);
	/*! The text without leading and trailing white space. */
	QString filename() const;
	/*! Shows the name normalised as a path: trimmed, '/' separators, no trailing '/', no
		leading "./", ".." folded away in absolute paths without placeholder. Emits nothing.
	*/
	void setFilename(const QString & filename);

	/*! The line edit; the owner may give it the focus, select or clear its text. */
	QLineEdit *		m_lineEdit;
	/*! The browse button ("..."). */
	QToolButton *	m_toolBtn;

signals:
	/*! Editing in the line edit finished, or a name was chosen in the browse dialog. */
	void editingFinished();
	/*! Return was pressed in the line edit. */
	void returnPressed();

private slots:
	/*! Opens the browse dialog of the mode at the present name. */
	void onToolBtnClicked();

private:
	bool	m_filenameMode = true;
	bool	m_fileMustExist = true;
	QString	m_filter;
	bool	m_dontUseNativeDialog = true;
};

} // namespace QtVela

#endif // QtVela_BrowseFilenameWidgetH
