/*
 * Runs a modal dialog built from a generated form and returns the date picked in it.
 */
#include "QtVela_DateTimeInputDialog.h"
#include "ui_QtVela_DateTimeInputDialog.h"

namespace QtVela {

DateTimeInputDialog::DateTimeInputDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::DateTimeInputDialog)
{
	m_ui->setupUi(this);
}


DateTimeInputDialog::~DateTimeInputDialog() {
	// The form object only points to the widgets, which the dialog owns as their parent.
	delete m_ui;
}


QDate DateTimeInputDialog::requestDate(const QString & title, const QString & label, const QString & displayFormat,
									   const QDate * initialDate)
{
	DateTimeInputDialog dlg(nullptr);
	dlg.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
	dlg.m_ui->label->setText(label);
	dlg.m_ui->dateEdit->setDisplayFormat(displayFormat);
	// the date edit keeps the date within its range (the year 2021)
	if (initialDate != nullptr && initialDate->isValid())
		dlg.m_ui->dateEdit->setDate(*initialDate);
	// exec() blocks until the dialog closes; its widgets live on until dlg goes out of scope, so
	// the date can still be read.
	if (dlg.exec() != QDialog::Accepted)
		return QDate();
	return dlg.m_ui->dateEdit->date();
}

} // namespace QtVela
