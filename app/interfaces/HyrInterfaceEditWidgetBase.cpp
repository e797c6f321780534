#include "HyrInterfaceEditWidgetBase.h"
#include "ui_HyrInterfaceEditWidgetBase.h"

HyrInterfaceEditWidgetBase::HyrInterfaceEditWidgetBase(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetBase)
{
	m_ui->setupUi(this);
}


HyrInterfaceEditWidgetBase::~HyrInterfaceEditWidgetBase() {
	delete m_ui;
}
