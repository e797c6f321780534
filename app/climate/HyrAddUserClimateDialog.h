#ifndef HyrAddUserClimateDialogH
#define HyrAddUserClimateDialogH

#include <QDialog>

#include <MTEO_ClimateDataLoader.h>

namespace Ui {
class HyrAddUserClimateDialog;
}

/*! Adds one climate data file to the user climate database: the user picks a file ("c6b",
	WAC or EPW), sees its country and city, chooses a name and up to four categories, and sees
	in a tree of the existing user climate files where the new file will be placed. OK writes
	the climate data as binary climate file ("c6b") to
	<user climate database>/<category 1>/.../<category 4>/<name>[.c6b], asking before an
	existing file is replaced; empty categories are skipped.

	The name and every category must be single path components (not "." or "..", no "/" or
	"\", no control characters), so the file always lies below the user climate database. OK
	without a file read, with a bad name or category, and a failed write show a message and
	keep the dialog open with all input; nothing is written then. The caller runs the dialog
	modally; acceptance means that a file was written. GUI thread only.
*/
class HyrAddUserClimateDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrAddUserClimateDialog(QWidget * parent);
	~HyrAddUserClimateDialog() override;

private slots:
	/*! Shows the name with the chosen categories as new entry in the tree. */
	void updateUI();
	/*! Reads the chosen climate file and fills name, city and country. */
	void climateFileChanged();
	/*! Checks the input and writes the file (OK). */
	void accepted();
	void currentIndexChanged(int index);
	void on_pushButtonUpdate_clicked();

private:
	/*! The form; owned. */
	Ui::HyrAddUserClimateDialog *	m_ui;
	/*! The climate file read last; written out on OK. */
	MTEO::ClimateDataLoader			m_climateData;
	/*! True while m_climateData holds the data of the file in the file field. */
	bool							m_climateDataRead = false;
};

#endif // HyrAddUserClimateDialogH
