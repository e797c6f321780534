/*
 * Shows a caption and a plain or HTML text in a modal dialog; the static showMessage() builds the
 * dialog, sizes it from the parent, fills it and returns once the user has closed it.
 */
#include "HyrMaterialEditCheckMessage.h"
#include "ui_HyrMaterialEditCheckMessage.h"

#include <cmath>

HyrMaterialEditCheckMessage::HyrMaterialEditCheckMessage(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrMaterialEditCheckMessage)
{
	m_ui->setupUi(this);
	m_ui->labelCaption->setText(tr("Material check"));
}


HyrMaterialEditCheckMessage::~HyrMaterialEditCheckMessage() {
	delete m_ui;
}


void HyrMaterialEditCheckMessage::setCaption(const QString & caption) {
	m_ui->labelCaption->setText(caption);
}


void HyrMaterialEditCheckMessage::setText(const QString & text, bool html) {
	if (html)
		m_ui->textEdit->setHtml(text);
	else
		m_ui->textEdit->setText(text);
}


void HyrMaterialEditCheckMessage::showMessage(QWidget * parent, const QString & caption, const QString & text,
											  bool html)
{
	HyrMaterialEditCheckMessage dlg(parent);
	// Sizing needs the parent's current width and height: a parent of 1000 x 600 pixels gives 700
	// x 420.
	if (parent != nullptr) {
		// halves away from zero
		dlg.resize(static_cast<int>(std::lround(0.7 * parent->width())),
				   static_cast<int>(std::lround(0.7 * parent->height())));
	}
	dlg.setCaption(caption);
	dlg.setText(text, html);
	dlg.exec();
}
