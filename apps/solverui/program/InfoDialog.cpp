/*
 * Shows a fixed-width text page in a form whose content the caller fills in through textEdit();
 * accepting the button box closes the dialog.
 */
#include "InfoDialog.h"
#include "ui_InfoDialog.h"

#include <QFont>
#include <QPlainTextEdit>

InfoDialog::InfoDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_InfoDialog)
{
	m_ui->setupUi(this);
	QFont font(QStringLiteral("monospace"), 9);
	m_ui->plainTextEdit->setFont(font);
	setWindowTitle(QStringLiteral("Hygrion 6 Solver"));
	resize(1024, 768);
	setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
	// Otherwise the text field could take the focus and the Enter key.
	m_ui->buttonBox->setFocus();
}


InfoDialog::~InfoDialog() {
	delete m_ui;
}


QPlainTextEdit * InfoDialog::textEdit() {
	return m_ui->plainTextEdit;
}


void InfoDialog::on_buttonBox_accepted() {
	close();
}
