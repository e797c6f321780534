#include "HyrSimulationView.h"
#include "ui_HyrSimulationView.h"

#include <QtVela_RefusedInput.h>


HyrSimulationView::HyrSimulationView(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrSimulationView)
{
	m_ui->setupUi(this);
	m_ui->mainLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->scrollAreaWidgetLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->tabWidget->setCurrentWidget(m_ui->tabModelOptions);
	// a refused option on a tab holds the start back as one on the start page does
	m_ui->widget_4->setInputArea(this);
}


HyrSimulationView::~HyrSimulationView() {
	delete m_ui;
}


void HyrSimulationView::startSimulation() {
	m_ui->widget_4->on_pushButtonStart_clicked();
}


bool HyrSimulationView::holdsRefusedInput() const {
	// the start's look at the fields passes over those of a hidden view: the fields as it finds
	// them once the view shows
	return QtVela::holdsRefusedInputOnceShown(this);
}
