#ifndef HyrDimensionInputDialogH
#define HyrDimensionInputDialogH

#include <QDialog>

#include <KOR_Parameter.h>

namespace Ui {
	class HyrDimensionInputDialog;
}

/*! Asks for the size of a new grid column or row and for the operation that uses it: add (a new
	column/row of that size), insert (new plus selected ones measure that size) or split (that
	size cut off the selected column/row). Each operation is one picture button that accepts the
	dialog; Cancel and closing reject it.

	The construction editor creates one dialog and reuses it, so the size field keeps the last
	entry and its unit. The field follows the user's basic length unit. The dialog never touches
	the project.
*/
class HyrDimensionInputDialog : public QDialog {
	Q_OBJECT
public:
	/*! Operation codes of requestDimension(). */
	enum Operation {
		OP_ADD,
		OP_INSERT,
		OP_SPLIT
	};

	explicit HyrDimensionInputDialog(QWidget * parent);
	~HyrDimensionInputDialog() override;

	/*! Runs the dialog once for an insert position (0 column left, 1 column right, 2 row above,
		3 row below). Returns true and fills 'size' (named "Dim", value in m, shown unit as
		input/output unit) and 'operation' (Operation) when the user chose an operation with a
		valid size; returns false and leaves both untouched when the dialog was rejected.
	*/
	bool requestDimension(int insertPosition, KOR::Parameter & size, int & operation);

public slots:
	/*! Closes the dialog only with a valid size; otherwise shows "Invalid input" and puts the
		focus back into the size field.
	*/
	void accept() override;

private slots:
	void on_toolButtonAdd_clicked();
	void on_toolButtonInsert_clicked();
	void on_toolButtonSplit_clicked();

private:
	Ui::HyrDimensionInputDialog *	m_ui;
	/*! Operation of the button that closed the dialog last. */
	int								m_operation;
};

#endif // HyrDimensionInputDialogH
