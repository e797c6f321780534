/*
 * Refuses a bad number field of a dialog with one message and puts the user back into it; both
 * checks differ only in the text they hand to refuse().
 */
#include "HyrBasicEditDialog.h"

#include <QMessageBox>

#include <QtVela_Assert.h>
#include <QtVela_ValidatingLineEdit.h>

HyrBasicEditDialog::HyrBasicEditDialog(QWidget * parent) :
	QDialog(parent)
{
}


bool HyrBasicEditDialog::checkLineEdit(QtVela::ValidatingLineEdit * lineEdit) {
	QTVELA_ASSERT(lineEdit != nullptr);
	if (lineEdit->isValid())
		return true;
	return refuse(lineEdit, lineEdit->toolTip());
}


bool HyrBasicEditDialog::checkNumberLineEdit(QtVela::ValidatingLineEdit * lineEdit) {
	QTVELA_ASSERT(lineEdit != nullptr);
	if (lineEdit->isValid())
		return true;
	return refuse(lineEdit, tr("A number is expected here."));
}


// Selection and focus follow the modal box, so the user can retype at once when it closes. Returns
// false in every case, so that the checks can pass the result on.
bool HyrBasicEditDialog::refuse(QtVela::ValidatingLineEdit * lineEdit, const QString & message) {
	QMessageBox::critical(this, QString(), message, QMessageBox::Ok);
	lineEdit->selectAll();
	lineEdit->setFocus(Qt::OtherFocusReason);
	return false;
}
