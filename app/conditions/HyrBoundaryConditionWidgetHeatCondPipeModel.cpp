/*
 * Edits a pipe collector condition, where the pipe model type decides which climate rows and fluid
 * inputs are shown. The type slot sets visibility and then calls the coupling slot, which enables
 * or disables the inputs that a connected interface replaces. populateUi() derives the type, sets
 * the type box and fills the inputs; checkInput() tests them stage by stage; storeInput() writes
 * them, putting back flags and the glycol kind as they were held while their inputs are untouched.
 * Types are passed around as item data, since the order of the entries in the box differs from the
 * type numbers.
 */
#include "HyrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "ui_HyrBoundaryConditionWidgetHeatCondPipeModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include <QMessageBox>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_RefusedInput.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrCCSelectorWidget.h"
#include "HyrProjectHandler.h"
#include "KeywordListQt.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! Pipe model types, the item data of the type box. */
enum PipeModelType {
	// These numbers are not box positions: the entry at index 0 has type 1, index 1 has type 2 and
	// index 2 has type 0. Go through currentData() and findData() to convert.
	PMT_HEAT_LOSS_DEFINED = 0,
	PMT_SUPPLY_DEFINED = 1,
	PMT_SUPPLY_ADAPTIVE = 2
};

/*! The climate rows, in the order shown. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_MASS_FLOW_RATE,
										  ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT, ClimateCond::CC_POWER };

/*! The keyword of a flag, integer parameter or output. */
std::string keyword(const char * category, int index) {
	return HYGRION::KeywordList::Keyword(category, index);
}

} // namespace


HyrBoundaryConditionWidgetHeatCondPipeModel::HyrBoundaryConditionWidgetHeatCondPipeModel(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetHeatCondPipeModel)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so a widget renamed in the
	// form needs its slot renamed too, or the slot is no longer called.
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	m_pipeModelType = PMT_SUPPLY_DEFINED;

	// The rows are added before the type box is filled, because the first entry of that box
	// already runs the slot that shows, hides and enables them.
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->addClimateConditionRow(t);

	const QString positive = tr("A positive numeric value is required.");
	const std::vector<std::pair<QtVela::ValidatingLineEdit *, QLabel *> > edits = {
		{ m_ui->lineEditPipeCollectorLength, m_ui->labelPipeCollectorLength },
		{ m_ui->lineEditPipeCollectorThickness, m_ui->labelPipeCollectorThickness },
		{ m_ui->lineEditPipeCollectorDiameter, m_ui->labelPipeCollectorDiameter },
		{ m_ui->lineEditPipeCollectorThermalConductivity, m_ui->labelPipeCollectorThermalConductivity },
		{ m_ui->lineEditPipeCollectorFluidHeatCapacity, m_ui->labelPipeCollectorFluidHeatCapacity } };
	for (const auto & edit : edits) {
		edit.first->setup(0, DBL_MAX, positive, false, false);
		// checkInput() looks up the label here to name an empty field in its message, so each edit
		// it tests must be in this map.
		m_lineEditLabelMap[edit.first] = edit.second;
	}
	setParameterLabel(m_ui->labelPipeCollectorLength, BoundaryCond::P_PIPE_COLLECTOR_LENGTH, "m");
	setParameterLabel(m_ui->labelPipeCollectorThickness, BoundaryCond::P_PIPE_COLLECTOR_THICKNESS, "mm");
	setParameterLabel(m_ui->labelPipeCollectorDiameter, BoundaryCond::P_PIPE_COLLECTOR_DIAMETER, "mm");
	setParameterLabel(m_ui->labelPipeCollectorThermalConductivity, BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY, "W/mK");
	setParameterLabel(m_ui->labelPipeCollectorFluidHeatCapacity, BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY, "J/kgK");
	setParameterLabel(m_ui->labelPipeCollectorModelFraction, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, "%");
	setParameterLabel(m_ui->labelPipeCollectorGlycolContent, BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT, "%");
	setIntParameterLabel(m_ui->labelPipeCollectorGlycolKind, BoundaryCond::IP_HP_GLYCOL_KIND);
	// the keyword's description names the library's constants; the page says it in words
	m_ui->labelPipeCollectorGlycolKind->setText(tr("Glycol kind (0 – water, 1 – ethylene glycol, 2 – propylene glycol):"));

	// the slots run while the entries are added and leave the page in the state of type 1
	m_ui->comboBoxPipeModelType->clear();
	// The first entry added to an empty box becomes the current one, which runs the type slot with
	// type 1. The entries after it and setCurrentIndex(0) leave the index at 0 and cause no
	// further run.
	m_ui->comboBoxPipeModelType->addItem(tr("Supply temperature - defined parameter"), PMT_SUPPLY_DEFINED);
	m_ui->comboBoxPipeModelType->addItem(tr("Supply temperature - adaptive model"), PMT_SUPPLY_ADAPTIVE);
	m_ui->comboBoxPipeModelType->addItem(tr("Heat loss defined"), PMT_HEAT_LOSS_DEFINED);
	m_ui->comboBoxPipeModelType->setCurrentIndex(0);
	m_ui->comboBoxGlycolKind->clear();
	// Position and item data agree in this box, and they have to: populateUi() uses the stored
	// kind as an index, while storeInput() reads the item data. Adding this first entry also
	// disables the glycol content.
	m_ui->comboBoxGlycolKind->addItem(tr("Pure water"), 0);
	m_ui->comboBoxGlycolKind->addItem(tr("With ethylene glycol"), 1);
	m_ui->comboBoxGlycolKind->addItem(tr("With propylene glycol"), 2);
	m_ui->comboBoxGlycolKind->setCurrentIndex(0);

	m_ui->doubleSpinBoxGlycolContent->setValue(0);
	m_ui->doubleSpinBoxModelFraction->setValue(100);
	m_ui->labelConnectedInterface->setEnabled(false);
	m_ui->comboBoxConnectedInterface->setEnabled(false);

	const std::vector<std::pair<QCheckBox *, int> > outputs = {
		{ m_ui->checkBoxPipeCollectorT0, BoundaryCond::O_PIPE_COLLECTOR_T0 },
		{ m_ui->checkBoxPipeCollectorTr, BoundaryCond::O_PIPE_COLLECTOR_TR },
		{ m_ui->checkBoxPipeCollectorQdot, BoundaryCond::O_PIPE_COLLECTOR_QDOT },
		{ m_ui->checkBoxPipeCollectorHeatTransmission, BoundaryCond::O_PIPE_COLLECTOR_HP } };
	for (const auto & output : outputs) {
		const QString description = KeywordListQt::Description("BoundaryCond::output_t", output.second);
		output.first->setText(description);
		// Both texts go in with a single arg() call, so a "%1" or "%2" inside the description is
		// not mistaken for a place marker.
		output.first->setToolTip(QString("%1 [%2]").arg(description,
			QString::fromStdString(keyword("BoundaryCond::output_t", output.second))));
	}

	connect(m_ui->widgetCCSelect, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetHeatCondPipeModel::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetHeatCondPipeModel::~HyrBoundaryConditionWidgetHeatCondPipeModel() {
	// The form object has no QObject parent that would free it; its widgets belong to the page.
	delete m_ui;
}


void HyrBoundaryConditionWidgetHeatCondPipeModel::setKind(int) {
}


int HyrBoundaryConditionWidgetHeatCondPipeModel::currentPipeModelType() const {
	const QVariant data = m_ui->comboBoxPipeModelType->currentData();
	// The fallback 0 is the number of PMT_HEAT_LOSS_DEFINED, so callers treat a box without a
	// current entry as that type.
	return data.isValid() ? data.toInt() : 0;
}


void HyrBoundaryConditionWidgetHeatCondPipeModel::on_comboBoxPipeModelType_currentIndexChanged(int) {
	// Reads the item data and ignores the index argument, as the index is not the type number.
	m_pipeModelType = currentPipeModelType();
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	QCheckBox * coupling = m_ui->checkBoxPipeCollectorOtherInterfaceSelection;
	switch (m_pipeModelType) {
		case PMT_HEAT_LOSS_DEFINED:
			selector->setClimateConditionVisible(ClimateCond::CC_TEMPERATURE, false);
			selector->setClimateConditionVisible(ClimateCond::CC_MASS_FLOW_RATE, true);
			selector->setClimateConditionVisible(ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT, true);
			selector->setClimateConditionVisible(ClimateCond::CC_POWER, true);
			setGlycolInputVisible(false);
			// the heat loss is given: no coupling to another pipe
			coupling->blockSignals(true);
			// Signals are blocked so that unticking does not run the coupling slot on its own; the
			// direct call below runs it once, also when the box was unticked already and no signal
			// would come.
			coupling->setChecked(false);
			coupling->blockSignals(false);
			coupling->setEnabled(false);
			// With the coupling off, the mass flow row and the heat capacity become usable again
			// if a connected interface had disabled them.
			on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged(Qt::Unchecked);
			break;
		case PMT_SUPPLY_DEFINED:
		case PMT_SUPPLY_ADAPTIVE:
			selector->setClimateConditionVisible(ClimateCond::CC_TEMPERATURE, true);
			selector->setClimateConditionVisible(ClimateCond::CC_MASS_FLOW_RATE, true);
			// Type 1 takes the heat transfer coefficient as an input; type 2 hides that row and
			// shows the glycol inputs instead of the heat capacity.
			selector->setClimateConditionVisible(ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT,
												 m_pipeModelType == PMT_SUPPLY_DEFINED);
			selector->setClimateConditionVisible(ClimateCond::CC_POWER, false);
			setGlycolInputVisible(m_pipeModelType == PMT_SUPPLY_ADAPTIVE);
			coupling->setEnabled(true);
			// The tick is kept when changing between types 1 and 2, so the enabled state is
			// applied again. Coming from type 0, this call also brings the temperature row up to
			// date, which the coupling slot skips for that type.
			on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged(coupling->isChecked() ? Qt::Checked : Qt::Unchecked);
			break;
		default:
			break;
	}
}


// Runs on the signal of the check box and is also called directly by the type slot. It changes
// only the enabled state; what is visible is left to the type slot.
void HyrBoundaryConditionWidgetHeatCondPipeModel::on_checkBoxPipeCollectorOtherInterfaceSelection_stateChanged(int state) {
	m_pipeModelType = currentPipeModelType();
	const bool on = state == Qt::Checked;
	m_ui->labelConnectedInterface->setEnabled(on);
	m_ui->comboBoxConnectedInterface->setEnabled(on);
	// Type 0 hides the temperature row, so its enabled state is left alone until a type that shows
	// it is chosen.
	if (m_pipeModelType != PMT_HEAT_LOSS_DEFINED)
		m_ui->widgetCCSelect->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, !on);
	m_ui->widgetCCSelect->setClimateConditionEnabled(ClimateCond::CC_MASS_FLOW_RATE, !on);
	setLineEditEnabled(m_ui->lineEditPipeCollectorFluidHeatCapacity, !on);
}


void HyrBoundaryConditionWidgetHeatCondPipeModel::on_comboBoxGlycolKind_currentIndexChanged(int index) {
	// Index 0 is pure water, for which a glycol content has no meaning.
	m_ui->doubleSpinBoxGlycolContent->setEnabled(index != 0);
}


void HyrBoundaryConditionWidgetHeatCondPipeModel::setGlycolInputVisible(bool glycol) {
	m_ui->doubleSpinBoxGlycolContent->setVisible(glycol);
	m_ui->labelPipeCollectorGlycolContent->setVisible(glycol);
	m_ui->comboBoxGlycolKind->setVisible(glycol);
	m_ui->labelPipeCollectorGlycolKind->setVisible(glycol);
	m_ui->lineEditPipeCollectorFluidHeatCapacity->setVisible(!glycol);
	m_ui->labelPipeCollectorFluidHeatCapacity->setVisible(!glycol);
	// Brings the enabled state of the content box in line with the current kind, as no index
	// change happens here to run the slot.
	on_comboBoxGlycolKind_currentIndexChanged(m_ui->comboBoxGlycolKind->currentIndex());
}


void HyrBoundaryConditionWidgetHeatCondPipeModel::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;

	// the type
	int type = PMT_SUPPLY_DEFINED;
	// The Power reference is tested first and wins: a condition with both a Power reference and an
	// enabled fluid flag is shown as type 0.
	if (!bc.m_ccReferences[ClimateCond::CC_POWER].empty())
		type = PMT_HEAT_LOSS_DEFINED;
	else if (bc.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE].isEnabled())
		type = PMT_SUPPLY_ADAPTIVE;
	m_pipeModelType = type;
	// The number is translated into a position, so type 0 selects index 2. The type slot runs only
	// if the index changes; if the type is already shown, the visible rows are right as they are.
	m_ui->comboBoxPipeModelType->setCurrentIndex(m_ui->comboBoxPipeModelType->findData(type));

	// the climate rows of the type
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	// These lists match the rows the type slot makes visible and must be kept in step with it.
	std::vector<ClimateCond::condition_t> rows = { ClimateCond::CC_MASS_FLOW_RATE };
	if (type == PMT_SUPPLY_DEFINED)
		rows.insert(rows.end(), { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT });
	else if (type == PMT_SUPPLY_ADAPTIVE)
		rows.push_back(ClimateCond::CC_TEMPERATURE);
	else
		rows.insert(rows.end(), { ClimateCond::CC_POWER, ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT });
	for (ClimateCond::condition_t t : rows)
		selector->setClimateConditionReference(t, bc.m_ccReferences[t]);

	// the interfaces whose boundary conditions include another pipe collector
	QComboBox * interfaces = m_ui->comboBoxConnectedInterface;
	// The box is emptied and rebuilt on each filling; blocked signals keep the passing selections
	// from being reported.
	interfaces->blockSignals(true);
	interfaces->clear();
	// Stays -1 if the stored interface is not among the entries. Nothing is selected then, and
	// checkInput() refuses the page while the coupling is ticked.
	int current = -1;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<BoundaryCond> & bcList = project.m_conditions.m_bcList;
	const std::vector<HYGRION::Interface> & interfaceList = project.m_conditions.m_interfaceList;
	for (std::size_t i = 0; i < interfaceList.size(); ++i) {
		const HYGRION::Interface & iface = interfaceList[i];
		bool hasPipe = false;
		for (const std::string & reference : iface.m_bcReferences) {
			// The condition being edited does not count as another pipe. An interface that refers
			// only to this one is left out, while one that also refers to a second pipe collector
			// is offered.
			if (reference == m_bcName)
				continue;
			// References are names, so each is looked up in the condition list; a name without an
			// entry there, or with another kind, does not qualify the interface.
			hasPipe = std::any_of(bcList.begin(), bcList.end(), [&reference](const BoundaryCond & other) {
				return other.m_name == reference && other.m_kind == BoundaryCond::BK_PIPECOLLECTOR;
			});
			if (hasPipe)
				break;
		}
		if (!hasPipe)
			continue;
		const QString name = QString::fromStdString(iface.m_name);
		// The coupling is stored by interface name, so interfaces with equal names share one
		// entry. If the interfaces 2 and 5 are both called "Floor", one "Floor" is listed, with 2
		// as its item data.
		int entry = interfaces->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (entry < 0) {
			interfaces->addItem(name, static_cast<int>(i));
			entry = interfaces->count() - 1;
		}
		if (iface.m_name == bc.m_otherInterfaceReference)
			current = entry;
	}
	interfaces->setCurrentIndex(current);
	interfaces->blockSignals(false);

	// For type 0 the box is unticked already by the type slot, and being disabled it cannot be
	// ticked by the user.
	if (type != PMT_HEAT_LOSS_DEFINED)
		m_ui->checkBoxPipeCollectorOtherInterfaceSelection->setChecked(!bc.m_otherInterfaceReference.empty());

	// pipe and fluid
	m_ui->lineEditPipeCollectorLength->setFromParameterOrClear(bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_LENGTH], KOR::Unit("m"));
	m_ui->lineEditPipeCollectorThickness->setFromParameterOrClear(bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_THICKNESS], KOR::Unit("mm"));
	m_ui->lineEditPipeCollectorDiameter->setFromParameterOrClear(bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_DIAMETER], KOR::Unit("mm"));
	// Starts from 4180 J/kgK if the condition has no heat capacity, so the field is filled even
	// while type 2 hides it.
	m_ui->lineEditPipeCollectorFluidHeatCapacity->setFromParameterOrDefault(
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY],
		KOR::Parameter(keyword("BoundaryCond::para_t", BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY), 4180, "J/kgK"));
	m_ui->lineEditPipeCollectorThermalConductivity->setFromParameterOrDefault(
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY],
		KOR::Parameter(keyword("BoundaryCond::para_t", BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY), 0.4, "W/mK"));

	// the model fraction in whole per cent, within what the spin box offers
	const KOR::Parameter & fraction = bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION];
	double percent = 100;
	// A stored 0.333 is shown as 33, 0.1 is raised to 25 and 1.2 lowered to 100. A missing,
	// infinite or NaN value gives 100; the finite test comes first because NaN would not be
	// limited reliably by min and max.
	if (!fraction.name.empty() && std::isfinite(fraction.value))
		percent = std::min(100.0, std::max(25.0, std::round(fraction.value * 100)));
	m_ui->doubleSpinBoxModelFraction->setValue(percent);

	const KOR::IntPara & glycolKind = bc.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND];
	// The content is read only with a kind other than pure water. It is stored as a fraction, so
	// 0.3 is shown as 30; a kind without a content gives 0.
	if (!glycolKind.name.empty()) {
		m_ui->comboBoxGlycolKind->setCurrentIndex(glycolKind.value);
		const KOR::Parameter & content = bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT];
		if (glycolKind.value != 0) {
			m_ui->doubleSpinBoxGlycolContent->setValue(content.name.empty() ? 0 : content.value * 100);
			// Set directly, because the kind slot does not run if the index was the same before.
			m_ui->doubleSpinBoxGlycolContent->setEnabled(true);
		}
		else {
			m_ui->doubleSpinBoxGlycolContent->setValue(0);
			m_ui->doubleSpinBoxGlycolContent->setEnabled(false);
		}
	}
	else {
		m_ui->comboBoxGlycolKind->setCurrentIndex(0);
	}

	m_ui->checkBoxPipeCollectorTr->setChecked(bc.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_TR].isEnabled());
	m_ui->checkBoxPipeCollectorQdot->setChecked(bc.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_QDOT].isEnabled());
	m_ui->checkBoxPipeCollectorT0->setChecked(bc.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_T0].isEnabled());
	m_ui->checkBoxPipeCollectorHeatTransmission->setChecked(bc.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_HP].isEnabled());

	// Has to stay last: storeInput() decides by this state which inputs were left untouched, so no
	// input may be filled after it.
	rememberFilledState(bc);
}


// Tests the number boxes, the climate rows, the pipe and fluid fields and finally the coupling,
// and returns at the first failure, so that the user is led to one problem at a time.
bool HyrBoundaryConditionWidgetHeatCondPipeModel::checkInput() {
	// a refused text in a number box: OK would take the value it keeps
	for (QWidget * box : { static_cast<QWidget *>(m_ui->doubleSpinBoxModelFraction),
						   static_cast<QWidget *>(m_ui->doubleSpinBoxGlycolContent) }) {
		if (QtVela::holdBackRefusedInput(box))
			return false;
	}
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	for (ClimateCond::condition_t t : { ClimateCond::CC_POWER, ClimateCond::CC_MASS_FLOW_RATE,
										ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT, ClimateCond::CC_TEMPERATURE }) {
		if (!selector->checkClimateConditionInput(t))
			return false;
	}
	// the heat capacity also while the adaptive model hides it: its default keeps it valid
	for (QtVela::ValidatingLineEdit * edit : { m_ui->lineEditPipeCollectorDiameter, m_ui->lineEditPipeCollectorLength,
											   m_ui->lineEditPipeCollectorThickness, m_ui->lineEditPipeCollectorFluidHeatCapacity,
											   m_ui->lineEditPipeCollectorThermalConductivity }) {
		// Blanks alone count as empty. A disabled field, such as the heat capacity while coupled,
		// skips this message but still goes through checkParameterInput().
		if (edit->isEnabled() && edit->text().trimmed().isEmpty()) {
			// an empty field is not malformed: the message names the value to give
			QString name = m_lineEditLabelMap.value(edit)->text();
			// The label "Length:" becomes "Length" inside the quotes of the message.
			if (name.endsWith(':'))
				name.chop(1);
			QMessageBox::critical(this, tr("Invalid input"), tr("Please enter a value for '%1'.").arg(name));
			edit->setFocus(Qt::OtherFocusReason);
			return false;
		}
		if (!checkParameterInput(edit))
			return false;
	}
	// The type needs no test here, since type 0 keeps the option unticked. An empty text means
	// that no entry is selected.
	if (m_ui->checkBoxPipeCollectorOtherInterfaceSelection->isChecked()
		&& m_ui->comboBoxConnectedInterface->currentText().isEmpty())
	{
		QComboBox * interfaces = m_ui->comboBoxConnectedInterface;
		const QString option = m_ui->checkBoxPipeCollectorOtherInterfaceSelection->text();
		// With no entries there is nothing to choose, so the message asks for the option to be
		// unticked or a condition assigned elsewhere, and the focus goes to the check box. With
		// entries it asks for a selection, and the focus goes to the list.
		const QString text = interfaces->count() == 0
			? tr("No other interface has a pipe collector condition that could give the return temperature. "
				 "Untick '%1', or assign a pipe collector condition to another interface first.").arg(option)
			: tr("'%1' is ticked, but no connected interface is selected. Select the interface in '%2', "
				 "or untick the option.").arg(option, m_ui->labelConnectedInterface->text());
		QMessageBox::critical(this, tr("Invalid input"), text);
		if (interfaces->count() == 0)
			m_ui->checkBoxPipeCollectorOtherInterfaceSelection->setFocus(Qt::OtherFocusReason);
		else
			interfaces->setFocus(Qt::OtherFocusReason);
		return false;
	}
	return true;
}


void HyrBoundaryConditionWidgetHeatCondPipeModel::storeInput(BoundaryCond & bc) {
	// Taken afresh from the box, since the branches below depend on the type.
	m_pipeModelType = currentPipeModelType();
	// The condition as it was when populateUi() last ran, as opposed to bc, which is the one being
	// written.
	const BoundaryCond & filled = filledCondition();

	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);

	storeParameter(m_ui->lineEditPipeCollectorDiameter, BoundaryCond::P_PIPE_COLLECTOR_DIAMETER, "mm", bc);
	storeParameter(m_ui->lineEditPipeCollectorLength, BoundaryCond::P_PIPE_COLLECTOR_LENGTH, "m", bc);
	storeParameter(m_ui->lineEditPipeCollectorThickness, BoundaryCond::P_PIPE_COLLECTOR_THICKNESS, "mm", bc);
	storeParameter(m_ui->doubleSpinBoxModelFraction, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, "%", bc);
	storeParameter(m_ui->lineEditPipeCollectorThermalConductivity, BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY, "W/mK", bc);

	// Only the fluid inputs that the type shows are written: glycol content and kind for type 2,
	// the heat capacity for types 0 and 1.
	if (m_pipeModelType == PMT_SUPPLY_ADAPTIVE) {
		storeParameter(m_ui->doubleSpinBoxGlycolContent, BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT, "%", bc);
		KOR::IntPara & glycolKind = bc.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND];
		// An untouched kind is copied back only if the condition had one. Otherwise the value of
		// the box is written, so type 2 ends up with a glycol kind in either case, for example 0
		// for pure water.
		if (inputKept(m_ui->comboBoxGlycolKind, bc) && !filled.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND].name.empty())
			glycolKind = filled.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND];
		else
			glycolKind.set(keyword("BoundaryCond::intpara_t", BoundaryCond::IP_HP_GLYCOL_KIND),
						   m_ui->comboBoxGlycolKind->currentData().toInt());
	}
	else {
		storeParameter(m_ui->lineEditPipeCollectorFluidHeatCapacity, BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY,
					   "J/kgK", bc);
	}
	// the fluid flag follows the type; written as the condition held it while the type is untouched
	KOR::Flag & fluidFlag = bc.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE];
	// The whole flag is copied, so one that was present but switched off stays present and off. If
	// there was no flag to copy, or the type was changed, only type 2 sets it.
	if (inputKept(m_ui->comboBoxPipeModelType, bc) && !filled.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE].m_name.empty())
		fluidFlag = filled.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE];
	else if (m_pipeModelType == PMT_SUPPLY_ADAPTIVE)
		fluidFlag.setOrClear(keyword("BoundaryCond::flag_t", BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE), true);

	// Stores the name shown in the box, the same text by which populateUi() finds the entry again.
	if (m_pipeModelType != PMT_HEAT_LOSS_DEFINED && m_ui->checkBoxPipeCollectorOtherInterfaceSelection->isChecked())
		bc.m_otherInterfaceReference = m_ui->comboBoxConnectedInterface->currentText().toStdString();

	// isVisibleTo() asks whether the group would show if the page did, so outputs are stored even
	// while the page itself is hidden. They are skipped only if the group or something between it
	// and the page is hidden.
	if (m_ui->groupBoxOutputs->isVisibleTo(this)) {
		const std::vector<std::pair<QCheckBox *, int> > outputs = {
			{ m_ui->checkBoxPipeCollectorTr, BoundaryCond::O_PIPE_COLLECTOR_TR },
			{ m_ui->checkBoxPipeCollectorQdot, BoundaryCond::O_PIPE_COLLECTOR_QDOT },
			{ m_ui->checkBoxPipeCollectorT0, BoundaryCond::O_PIPE_COLLECTOR_T0 },
			{ m_ui->checkBoxPipeCollectorHeatTransmission, BoundaryCond::O_PIPE_COLLECTOR_HP } };
		for (const auto & output : outputs) {
			const KOR::Flag & held = filled.m_outputs[output.second];
			// As with the fluid flag, an untouched box gives back the held flag unchanged, but
			// only if there was one; in all other cases the state of the box decides.
			if (inputKept(output.first, bc) && !held.m_name.empty())
				bc.m_outputs[output.second] = held;
			else
				bc.m_outputs[output.second].setOrClear(keyword("BoundaryCond::output_t", output.second),
													   output.first->isChecked());
		}
	}
}


void HyrBoundaryConditionWidgetHeatCondPipeModel::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
