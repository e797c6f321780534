/*
 * Fills the embedded editor once, during construction, because its updateUi() also connects the
 * change signals; editWidget() hands that same editor out.
 */
#include "HyrProjectInformationDialog.h"
#include "ui_HyrProjectInformationDialog.h"

HyrProjectInformationDialog::HyrProjectInformationDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrProjectInformationDialog)
{
	m_ui->setupUi(this);
	m_ui->widget->updateUi();
}


HyrProjectInformationDialog::~HyrProjectInformationDialog() {
	delete m_ui;
}


HyrProjectInformationEditWidget * HyrProjectInformationDialog::editWidget() const {
	return m_ui->widget;
}
