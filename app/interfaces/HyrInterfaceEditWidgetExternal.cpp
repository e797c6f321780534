/*
 * Maps two radio buttons to the FMU interface type of an interface and back, and keeps a
 * description label in step with the checked button. The thermal button alone decides: whenever it
 * is not checked, the choice counts as hygrothermal.
 */
#include "HyrInterfaceEditWidgetExternal.h"
#include "ui_HyrInterfaceEditWidgetExternal.h"

#include <HYGRION_Interface.h>

#include "HyrInterfaceData.h"

using HYGRION::Interface;

HyrInterfaceEditWidgetExternal::HyrInterfaceEditWidgetExternal(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetExternal)
{
	m_ui->setupUi(this);
	updateDescription();
}


HyrInterfaceEditWidgetExternal::~HyrInterfaceEditWidgetExternal() {
	delete m_ui;
}


void HyrInterfaceEditWidgetExternal::populateUi(const HYGRION::Interface & iface) {
	if (iface.m_fmuInterfaceType == Interface::FMU_THERMAL)
		m_ui->radioButtonFMIThermal->setChecked(true);
	else
		m_ui->radioButtonFMIHygrothermal->setChecked(true);
	// Called explicitly because setChecked() emits toggled only on a change; a button that was
	// already checked would not refresh the label. Storing needs no such step, as storeInput()
	// reads the button itself.
	updateDescription();
}


void HyrInterfaceEditWidgetExternal::storeInput(HYGRION::Interface & iface) {
	iface.m_fmuInterfaceType = m_ui->radioButtonFMIThermal->isChecked() ? Interface::FMU_THERMAL
																		 : Interface::FMU_HYGROTHERMAL;
}


bool HyrInterfaceEditWidgetExternal::checkInput() {
	return true;
}


void HyrInterfaceEditWidgetExternal::on_radioButtonFMIThermal_toggled(bool /*checked*/) {
	updateDescription();
}


void HyrInterfaceEditWidgetExternal::updateDescription() {
	m_ui->labelFMITypeDescription->setText(HyrInterfaceData::fmuTypeDescription(
		m_ui->radioButtonFMIThermal->isChecked() ? Interface::FMU_THERMAL : Interface::FMU_HYGROTHERMAL));
}
