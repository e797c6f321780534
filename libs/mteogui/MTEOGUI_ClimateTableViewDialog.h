#ifndef MTEOGUI_ClimateTableViewDialogH
#define MTEOGUI_ClimateTableViewDialogH

#include <QDialog>

namespace MTEO {
	class ClimateDataLoader;
}

namespace MTEOGUI {

class ClimateDataTableModel;
class Ui_ClimateTableViewDialog;

/*! A modal dialog with the hourly data of one climate data loader in a zooming table and a
	button that copies the whole table, titles included, to the clipboard.

	The dialog works on the loader it is given: edits and pastes change that loader, which
	belongs to the caller and must live until show() returns. Callers that must keep their data
	hand over a copy.
*/
class ClimateTableViewDialog : public QDialog {
	Q_OBJECT
public:
	explicit ClimateTableViewDialog(QWidget * parent = nullptr);
	~ClimateTableViewDialog() override;

	/*! Shows the loader's data, titled "Climate table view <city>", modally; returns the
		dialog's result code.
	*/
	int show(MTEO::ClimateDataLoader * loader);

private slots:
	/*! Selects the whole table and copies it with the title line. */
	void on_toolButtonCopyToClipboard_clicked();

private:
	Ui_ClimateTableViewDialog *	m_ui;
	ClimateDataTableModel *		m_model;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateTableViewDialogH
