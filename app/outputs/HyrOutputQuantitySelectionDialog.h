#ifndef HyrOutputQuantitySelectionDialogH
#define HyrOutputQuantitySelectionDialogH

#include <QDialog>

namespace Ui {
class HyrOutputQuantitySelectionDialog;
}

/*! The chooser of an output's quantity: every quantity of the settings' list in the quantity
	table, the output's current quantity preselected. Each pick counts as one use of the
	quantity's name in the settings; used quantities are bold and, while the check box is
	ticked, listed first. The tick state lives as long as the dialog object.

	Calling order: setQuantity(), exec(), and on Accepted selectedQuantity() once.
*/
class HyrOutputQuantitySelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrOutputQuantitySelectionDialog(QWidget * parent);
	~HyrOutputQuantitySelectionDialog() override;

	/*! Rebuilds the table from the current quantity list and usage counts and selects the
		row of the first quantity of the list named 'name'; row 0 for an unknown or empty name.
	*/
	void setQuantity(const QString & name);
	/*! The name of the selected quantity, counted as one more use; empty (nothing counted)
		when no row is selected.
	*/
	QString selectedQuantity();

private slots:
	/*! Accepts with the row double-clicked. */
	void on_tableView_doubleClicked(const QModelIndex & index);
	/*! Re-sorts the table at once; the selected quantity stays selected. */
	void on_checkBoxShowFrequentlyUsedQuantities_toggled(bool checked);
	void on_buttonBox_helpRequested();

private:
	/*! Selects the row whose type and name are those given; row 0 when none has. */
	void selectQuantityRow(int type, const QString & name);

	Ui::HyrOutputQuantitySelectionDialog *	m_ui;
};

#endif // HyrOutputQuantitySelectionDialogH
