#ifndef HyrBasicEditDialogH
#define HyrBasicEditDialogH

#include <QDialog>

namespace QtVela {
class ValidatingLineEdit;
}

/*! Base of the condition edit dialogs: one way to refuse a number field. The subclasses call the
	checks field by field from their accept() and return at the first false, so that exactly one
	message is shown and the focus lands on the first bad field.
*/
class HyrBasicEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrBasicEditDialog(QWidget * parent);

protected:
	/*! True for a valid field (a number in its range). Otherwise shows a critical box with the
		field's tool tip as text (the rule that the user must meet), then selects the field's whole
		text, gives it the focus and returns false.
	*/
	bool checkLineEdit(QtVela::ValidatingLineEdit * lineEdit);
	/*! As checkLineEdit() with the text "A number is expected here.", for fields whose only rule
		is that they hold a number.
	*/
	bool checkNumberLineEdit(QtVela::ValidatingLineEdit * lineEdit);

private:
	bool refuse(QtVela::ValidatingLineEdit * lineEdit, const QString & message);
};

#endif // HyrBasicEditDialogH
