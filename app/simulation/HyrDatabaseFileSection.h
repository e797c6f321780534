#ifndef HyrDatabaseFileSectionH
#define HyrDatabaseFileSectionH

#include <QCoreApplication>
#include <QString>

#include <KOR_Path.h>

class QLabel;
class QRadioButton;
class QWidget;

namespace QtVela {
	class BrowseFilenameWidget;
}

/*! The database file part of the salt and VOC model option dialogs: the file field (shown
	resolved, without placeholder), the reference text as it will be stored, the three reference
	modes (relative to the project file, relative to the installation directory, absolute), the
	import of a database into a folder of the project directory and the editing of the file in the
	text editor of the settings.

	The widgets belong to the dialog's form; the section only looks at them. The dialog forwards
	its slots to fill(), updateReference(), fileEdited(), importFile() and editFile(). GUI thread
	only.
*/
class HyrDatabaseFileSection {
	Q_DECLARE_TR_FUNCTIONS(HyrDatabaseFileSection)
public:
	/*! The widgets of the section, all of the dialog's form. */
	struct Widgets {
		QtVela::BrowseFilenameWidget *	m_file = nullptr;
		QLabel *						m_reference = nullptr;
		QRadioButton *					m_projectDir = nullptr;
		QRadioButton *					m_installDir = nullptr;
		QRadioButton *					m_absolute = nullptr;
		/*! The dialog's info label, cleared when the file was edited. */
		QLabel *						m_info = nullptr;
	};

	/*! 'dialog' is the parent of the message boxes and the file dialog; 'filter' the name filter
		of the file field and of the import; 'importFolder' the folder of the project directory
		that imported files go to ("DB_salt", "DB_Pollutants").
	*/
	HyrDatabaseFileSection(QWidget * dialog, const QString & filter, const QString & importFolder);

	/*! Takes the widgets of the dialog's form (once, after its set-up) and sets the file field up
		for an existing file with the filter.
	*/
	void setup(const Widgets & widgets);

	/*! setup() with the widgets of a form that names them as both dialogs do. */
	template <typename Form>
	void setupFromForm(const Form * form) {
		Widgets widgets;
		widgets.m_file = form->databaseFilePath;
		widgets.m_reference = form->labelFileNameReference;
		widgets.m_projectDir = form->radioButtonRelativeFilePathProjectDir;
		widgets.m_installDir = form->radioButtonRelativeFilePathInstallDir;
		widgets.m_absolute = form->radioButtonAbsoluteFilePath;
		widgets.m_info = form->labelInfo;
		setup(widgets);
	}

	/*! Shows a stored reference: the file field gets it resolved (placeholders replaced, ".."
		folded; a reference that cannot be resolved is shown as it is), the reference label the
		stored text unchanged, and the reference mode follows the placeholder it contains
		("${Project Directory}" before "${Install Directory}", otherwise absolute). The label is
		not recomputed.
	*/
	void fill(const KOR::Path & reference);

	/*! The reference that acceptance stores: a path made from the reference label's text. */
	KOR::Path reference() const;

	/*! Recomputes the reference label from the file field and the checked mode: the placeholder
		followed by the path relative to the project file's folder or to the installation
		directory. The file field's text itself when no such path can be made (a project never
		saved, a relative or empty file name) and in the absolute mode.
	*/
	void updateReference();

	/*! The file field was edited: updateReference() and the info label cleared. */
	void fileEdited();

	/*! Copies a chosen database file into the import folder of the project directory and
		references it relative to the project file. The file that already is the target is taken
		as it is. A copy is written completely to a temporary file in the import folder before it
		replaces the target, so that an existing file stays unchanged when the copy fails.
		Refusals and failures are reported in message boxes; nothing changes then.
	*/
	void importFile();

	/*! Opens the file of the file field in the text editor of the settings; a message box when
		the file does not exist.
	*/
	void editFile();

	/*! Shows the text as an error: dark red (#800000) in all colour groups. */
	static void showError(QLabel * label, const QString & text);
	/*! Shows the text with the label's default palette. */
	static void showInfo(QLabel * label, const QString & text);
	/*! Empties the text; the palette stays. */
	static void clearInfo(QLabel * label);

private:
	/*! The placeholder followed by the file's path relative to 'baseDirectory'; the file field's
		text when no relative path can be made.
	*/
	QString relativeReference(const QString & placeholder, const QString & baseDirectory) const;

	/*! Writes a complete copy of the regular file 'source' to 'target', all or nothing (a
		temporary file in the target's folder replaces the target by a rename). False when the
		source cannot be read or the copy cannot be written; the target is untouched then.
	*/
	static bool copyFile(const QString & source, const QString & target);

	QWidget *	m_dialog;
	Widgets		m_widgets;
	QString		m_filter;
	QString		m_importFolder;
};

#endif // HyrDatabaseFileSectionH
