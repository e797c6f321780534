/*
 * Builds a dialog from its generated form and puts the form's texts into the new language when
 * that changes at run time.
 */
#include "HyrUserClimateManager.h"
#include "ui_HyrUserClimateManager.h"

#include <QEvent>

HyrUserClimateManager::HyrUserClimateManager(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrUserClimateManager)
{
	m_ui->setupUi(this);
}


HyrUserClimateManager::~HyrUserClimateManager() {
	delete m_ui;
}


void HyrUserClimateManager::changeEvent(QEvent * event) {
	// The base class handles the event first, so the retranslation adds to its handling instead of
	// replacing it.
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}
