/*
 * Builds the page's form and passes the project description as HTML between the wizard and the
 * embedded editor; the page itself keeps no copy of the text.
 */
#include "HyrNewProjectWPInfo.h"
#include "ui_HyrNewProjectWPInfo.h"

#include <QtVela_SignalingTextEdit.h>

#include "HyrNewProjectWizardDialog.h"

HyrNewProjectWPInfo::HyrNewProjectWPInfo(QWidget * parent) :
	QWizardPage(parent),
	m_ui(new Ui::HyrNewProjectWPInfo)
{
	m_ui->setupUi(this);
	setPixmap(QWizard::WatermarkPixmap, QPixmap(HyrNewProjectWizardDialog::WATERMARK));
	setTitle(tr("Project information"));
	setSubTitle(tr("You can enter a description of the project here."));
}


HyrNewProjectWPInfo::~HyrNewProjectWPInfo() {
	delete m_ui;
}


QString HyrNewProjectWPInfo::descriptionHtml() const {
	return m_ui->widget->htmlText();
}


void HyrNewProjectWPInfo::setDescriptionHtml(const QString & html) {
	// Writes straight to the inner text edit, whereas descriptionHtml() reads through the widget
	// around it.
	m_ui->widget->m_textEdit->setHtml(html);
}
