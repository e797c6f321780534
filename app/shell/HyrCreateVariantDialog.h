#ifndef HyrCreateVariantDialogH
#define HyrCreateVariantDialogH

#include <string>

#include <QDialog>
#include <QDir>
#include <QString>

namespace Ui {
	class HyrCreateVariantDialog;
}

/*! Asks for the file name and the description of a new variant of a saved project. The variant
	lies beside the project file; the dialog proposes a free name ("<base>-<n>"), refuses an empty
	or an already used name and hands back the full path and the description. It writes no file.

	Short-lived: construct, createVariant() once, destroy.
*/
class HyrCreateVariantDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrCreateVariantDialog(QWidget * parent);
	~HyrCreateVariantDialog() override;

	/*! Proposes a variant name for the (existing, saved) project file 'projectFile' and runs the
		dialog. When the user accepts, 'newProjectFile' is the absolute path of the variant (the
		typed name without surrounding blanks, resolved in the project's directory, ".h6p"
		appended) and 'description' the description as typed (UTF-8), and the result is true.
		Otherwise both keep their values and the result is false.
	*/
	bool createVariant(const QString & projectFile, QString & newProjectFile, std::string & description);

public slots:
	/*! Closes the dialog only for a name that is not empty and names no existing project file;
		otherwise tells the user why and stays open.
	*/
	void accept() override;

private:
	/*! The project file that the name stands for. */
	QString projectFilePath(const QString & name) const;

	Ui::HyrCreateVariantDialog *	m_ui;
	/*! Complete base name of the source project file ("wall" of wall.h6p). */
	QString							m_baseName;
	/*! Directory of the source project file: every name is resolved in it. */
	QDir							m_dir;
};

#endif // HyrCreateVariantDialogH
