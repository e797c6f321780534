/*
 * Edits one field condition in a modal dialog with a stacked page per condition type and writes
 * the result back on OK. edit() copies the condition, fills the pages from that copy, takes a
 * snapshot of the inputs and runs the dialog. accept() keeps the dialog open until the checks
 * pass, then store() builds the result. The held copy and the snapshot together decide whether an
 * untouched input keeps its former value or is written anew. The index of the type box, the page
 * index and the condition type are one and the same number, so their orders must agree.
 */
#include "HyrFieldConditionEditDialog.h"
#include "ui_HyrFieldConditionEditDialog.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrCCSelectorWidget.h"
#include "HyrEditHelpers.h"
#include "HyrHelpKey.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"
#include "HyrSettings.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifySchedule.h"
#include "KeywordListQt.h"

using HYGRION::ClimateCond;
using HYGRION::FieldCond;

namespace {

// Category texts for the KeywordList lookups. An index passed along with one of them must come
// from the enumeration that the text names, because the number alone does not tell a parameter
// from a flag.
const char * const CATEGORY_TYPE = "FieldCond::condition_t";
const char * const CATEGORY_PARA = "FieldCond::para_t";
const char * const CATEGORY_FLAG = "FieldCond::flag_t";
const char * const CATEGORY_INTPARA = "FieldCond::intpara_t";

// The largest finite double, used where an input has no real upper limit. Its negative serves as
// the lower bound of the temperature limit; the min() of numeric_limits would not do, as it is the
// smallest positive normal number.
const double MAX_DOUBLE = std::numeric_limits<double>::max();

/*! Item data of a list entry that names what the condition holds but the project does not offer. */
const int NOT_OFFERED = -1;

/*! The FlowDirection values of the radio buttons X, Y and Z. */
const int DIRECTION_X = 0;
// Two direction values share one axis: showDirection() reads 0 and 1 as X, 2 and 3 as Y, and the
// rest as Z. The buttons write the first value of a pair, so choosing Y stores 2.
const int DIRECTION_Y = 2;
const int DIRECTION_Z = 4;

// Gives read access only. The schedule changes made from this dialog go through undo commands, and
// the lists are fetched again through this function afterwards instead of keeping a reference
// across such a command.
const HYGRION::Project & project() {
	return HyrProjectHandler::instance().project();
}

/*! True when the parameter is set in a unit that converts into 'unit'. */
bool convertible(const KOR::Parameter & para, const KOR::Unit & unit) {
	// An empty name marks a parameter that is not set. storeParameter() applies the same test as
	// the filling code, so a held number that could not be shown in the field is not mistaken for
	// the field's untouched value.
	return !para.name.empty() && para.IO_unit.base_id() == unit.base_id();
}

/*! Shows the parameter in the unit, or the default value (in that unit) when the parameter is
	unset or in a unit that does not convert.
*/
void showParameterOrDefault(QtVela::ValidatingLineEdit * edit, const KOR::Parameter & para, const char * unitName,
							double defaultValue)
{
	// The default is a plain number in this unit: with "m" and 3, an unset height appears as 3. A
	// parameter held in another convertible unit is shown converted, while the held copy itself is
	// not altered.
	const KOR::Unit unit(unitName);
	if (convertible(para, unit))
		edit->setFromParameter(para, unit);
	else
		edit->setValue(defaultValue);
}

/*! True when the interface can deliver rain to a rain source: an engineering outdoor interface
	with the standard rain switched on, or a detailed interface that names a driving rain
	boundary condition.
*/
bool deliversRain(const HYGRION::Interface & iface, const std::vector<HYGRION::BoundaryCond> & bcList) {
	// For this type the flag alone decides; the boundary condition references are not looked at.
	if (iface.m_type == HYGRION::Interface::IT_ENGINEERING_OUTDOOR)
		return iface.m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN].isEnabled();
	if (iface.m_type != HYGRION::Interface::IT_DETAILED)
		return false;
	// References are names, not positions, so every one is looked up in the project's list. Name
	// and type must both fit: a reference to a condition of another type, or to a name that is not
	// in the list, does not count.
	for (const std::string & reference : iface.m_bcReferences)
		for (const HYGRION::BoundaryCond & bc : bcList)
			if (bc.m_name == reference && bc.m_type == HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN)
				return true;
	// Reached when no reference fits, also when the interface has no references at all.
	return false;
}

/*! The position of the schedule of exactly that name in the project's list, or -1. */
int scheduleIndex(const std::string & name) {
	// The position found here is also what the schedule editor and the undo command get, so it has
	// to be an index into this very list and is valid only until the list changes.
	const std::vector<HYGRION::Schedule> & schedules = project().m_conditions.m_scheduleList;
	for (std::size_t i = 0; i < schedules.size(); ++i)
		if (schedules[i].m_name == name)
			return static_cast<int>(i);
	// Callers compare with -1 before they use the result as an index; cast to an unsigned type it
	// would point far beyond the list.
	return -1;
}

} // namespace


// Builds what stays the same for every condition: list entries, climate rows, input ranges and
// connections. Whatever depends on a condition is set by edit(), so one dialog object can be used
// for several conditions in turn.
HyrFieldConditionEditDialog::HyrFieldConditionEditDialog(QWidget * parent) :
	HyrBasicEditDialog(parent),
	m_ui(new Ui::HyrFieldConditionEditDialog)
{
	// Creates the widgets and connects the slots named on_<widget>_<signal> by their names. Those
	// slots have no connect() call below, so a widget renamed in the form needs its slot renamed
	// as well.
	m_ui->setupUi(this);

	m_ui->stackedWidget->setContentsMargins(0, 0, 0, 0);
	// Every page of the stack needs a layout, since its pointer is used without a test.
	for (int i = 0; i < m_ui->stackedWidget->count(); ++i)
		m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);

	// The first item added to an empty combo box becomes the current one and would trigger the
	// type slot. That slot fills a page, which must not happen before the climate rows and input
	// ranges below exist. The items are added in the order of the enumeration, so the item index
	// is the type.
	m_ui->comboBoxType->blockSignals(true);
	for (int i = 0; i < FieldCond::NUM_FC; ++i)
		m_ui->comboBoxType->addItem(QString("%1 [%2]").arg(KeywordListQt::Description(CATEGORY_TYPE, i),
														   QString::fromLatin1(HYGRION::KeywordList::Keyword(CATEGORY_TYPE, i))));
	m_ui->comboBoxType->blockSignals(false);
	// a typed schedule name is a choice, never a new entry of the list
	m_ui->comboBoxSchedule->setInsertPolicy(QComboBox::NoInsert);

	// Pages with an either/or choice get the rows of both alternatives here; the show...Option()
	// functions and the radio button slots then switch between them.
	m_ui->widgetCCSelectEnergySource->addClimateConditionRow(ClimateCond::CC_ENERGY_SOURCE);
	m_ui->widgetCCSelectEnergySource->addClimateConditionRow(ClimateCond::CC_POWER);
	m_ui->widgetCCSelectMoistureSource->addClimateConditionRow(ClimateCond::CC_WATER_SOURCE);
	m_ui->widgetCCSelectMoistureSource->addClimateConditionRow(ClimateCond::CC_MASS_FLOW_RATE);
	m_ui->widgetCCSelectAirChange->addClimateConditionRow(ClimateCond::CC_FLUID_CHANGE_RATE);
	m_ui->widgetCCSelectAirChange->addClimateConditionRow(ClimateCond::CC_FLUID_FLOW_RATE);
	m_ui->widgetCCSelectAirChange->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
	m_ui->widgetCCSelectAirChange->addClimateConditionRow(ClimateCond::CC_RELATIVE_HUMIDITY);
	m_ui->widgetCCSelectAirChange->addClimateConditionRow(ClimateCond::CC_VOC_DENSITY);
	m_ui->widgetCCSelectWTAConvection->addClimateConditionRow(ClimateCond::CC_TEMPERATURE, tr("Indoor air temperature"));
	m_ui->widgetCCSelectWTAConvection->addClimateConditionRow(ClimateCond::CC_RELATIVE_HUMIDITY, tr("Indoor relative humidity"));
	// The outdoor temperature is addressed by FieldCond's own enumeration of additional
	// conditions. It therefore does not collide with the indoor CC_TEMPERATURE row of the same
	// selector.
	m_ui->widgetCCSelectWTAConvection->addAdditionalClimateConditionRow(FieldCond::FAC_AMBIENT_TEMPERATURE,
																		tr("Outdoor air temperature"));
	m_ui->widgetCCSelectGroundWaterFlow->addClimateConditionRow(ClimateCond::CC_TEMPERATURE, tr("Inlet temperature"));
	m_ui->widgetCCSelectGroundWaterFlow->addClimateConditionRow(ClimateCond::CC_VELOCITY, tr("Fluid velocity w.r.t. porous media"));
	m_ui->widgetCCSelectVOCSource->addClimateConditionRow(ClimateCond::CC_VOC_SOURCE);
	m_ui->widgetCCSelectHeatExchangerTemperature->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
	m_ui->widgetCCSelectVolumeAbsorptionShortwaveRadiation->addClimateConditionRow(ClimateCond::CC_SW_RADIATION_IMPOSED);
	// Starts with the density, moisture source and air change rate options. This has to follow the
	// row setup above, because these calls show and hide rows that must already be there.
	showEnergySourceOption(false);
	showMoistureSourceOption(false);
	showAirChangeOption(false);
	m_ui->widgetCCSelectVolumeAbsorptionShortwaveRadiation->setClimateConditionVisible(ClimateCond::CC_SW_RADIATION_IMPOSED, true);

	const QString directions[] = { tr("Right to left"), tr("Left to right"), tr("Top to bottom"), tr("Bottom to top"),
								   tr("Front to back"), tr("Back to front") };
	// The direction value is stored as item data and read back through it, so the stored number
	// does not depend on the translated text. Both direction boxes use the same numbers 0 to 5.
	for (int i = 0; i < 6; ++i) {
		m_ui->comboBoxGroundWaterFlowDirections->addItem(directions[i], i);
		m_ui->comboBoxVolumeAbsorptionFlowDirections->addItem(directions[i], i);
	}
	m_ui->radioButton_RainSourceXDirection->setChecked(true);

	// Both signals arrive in slots that find the selector through sender(), so one slot can serve
	// the selectors of all pages.
	for (HyrCCSelectorWidget * selector : selectors())
		connect(selector, &HyrCCSelectorWidget::climateConditionEdited, this, &HyrFieldConditionEditDialog::onClimateConditionEdited);
	// Only this selector was given an additional row, so it is the only one whose second signal is
	// connected.
	connect(m_ui->widgetCCSelectWTAConvection, &HyrCCSelectorWidget::additionalClimateConditionEdited,
			this, &HyrFieldConditionEditDialog::onAdditionalClimateConditionEdited);

	const QString betweenZeroAndOne = tr("Value must be between 0 and 1.");
	const QString positive = tr("A positive numeric value is required.");
	// The ranges must be in place before edit() fills the fields and before accept() asks them for
	// validity. The limit temperature may be negative, whereas the Delta T below starts at 0.
	m_ui->lineEditEnergySourceLimitT->setup(-MAX_DOUBLE, MAX_DOUBLE, tr("A valid number must be given."), false, false);
	m_ui->lineEditEnergySourceLimitDeltaT->setup(0, MAX_DOUBLE, tr("A valid positive number must be given."), true, false);
	m_ui->lineEditMoistureSourceDefaultMinimum->setup(0, 1, betweenZeroAndOne, false, true);
	m_ui->lineEditMoistureSourceDefaultMaximum->setup(0, 1, betweenZeroAndOne, false, true);
	for (QtVela::ValidatingLineEdit * edit : { m_ui->lineEdit_LeftEmissionCoefficient, m_ui->lineEdit_RightEmissionCoefficient,
											   m_ui->lineEdit_BottomEmissionCoefficient, m_ui->lineEdit_TopEmissionCoefficient,
											   m_ui->lineEdit_BackEmissionCoefficient, m_ui->lineEdit_FrontEmissionCoefficient })
		edit->setup(0, 1, betweenZeroAndOne, true, true);
	for (QtVela::ValidatingLineEdit * edit : { m_ui->lineEdit_WTAConvectionKCL, m_ui->lineEdit_WTAConvectionBuildingHeight,
											   m_ui->lineEdit_WTAConvectionMechPressure })
		edit->setup(0, MAX_DOUBLE, positive, true, false);
	m_ui->lineEditRainSourceFraction->setup(0, 1, betweenZeroAndOne, true, true);
	// The starting values set from here on repeat the defaults in fillPage(). edit() fills every
	// page before the dialog opens, so a changed default has to be changed there to have an
	// effect.
	m_ui->lineEditRainSourceFraction->setValue(0.01);
	m_ui->lineEditHeatExchangerTransferCoefficient->setup(0, 1e30, tr("Value must be higher than 0"), false, true);
	m_ui->lineEditHeatExchangerTransferCoefficient->setValue(200);
	m_ui->lineEditWaterConvectionDampingFactor->setup(0, 1, betweenZeroAndOne, true, true);
	m_ui->lineEditWaterConvectionDampingFactor->setValue(0.02);
	m_ui->lineEditWaterConvectionPhysicalHeight->setup(0, MAX_DOUBLE, positive, true, false);
	m_ui->lineEditWaterConvectionPhysicalHeight->setValue(0.05);
	m_ui->lineEditVolumeAbsorptionSurfaceReflection->setup(0, 1, betweenZeroAndOne, true, true);
	m_ui->lineEditVolumeAbsorptionSurfaceReflection->setValue(0.06);
	m_ui->lineEditVolumeAbsorptionExtinction->setup(0, MAX_DOUBLE, positive, true, false);
	m_ui->lineEditVolumeAbsorptionExtinction->setValue(1);
	m_ui->lineEditVolumeAbsorptionExtinction2->setup(0, MAX_DOUBLE, positive, true, false);
	m_ui->lineEditVolumeAbsorptionExtinction2->setValue(1);
	m_ui->lineEditVolumeAbsorptionExtinction2Weight->setup(0, 1, betweenZeroAndOne, true, true);
	m_ui->lineEditVolumeAbsorptionExtinction2Weight->setValue(0);
}


HyrFieldConditionEditDialog::~HyrFieldConditionEditDialog() {
	// Frees the structure that holds the widget pointers. The widgets themselves are children of
	// the dialog and are deleted by the base class afterwards.
	delete m_ui;
}


// Runs the dialog for 'fc' and returns whether it was accepted. 'fc' must stay valid until the
// dialog closes, because the result is written into it after exec(); on cancel this function
// leaves it as it was. 'index' is the position of the condition in the project's list, which
// accept() leaves out of its search for duplicate names.
bool HyrFieldConditionEditDialog::edit(FieldCond & fc, int index) {
	m_fieldCond = &fc;
	m_index = index;
	// A full copy is needed because storeInput() resets 'fc' before it writes the inputs. From
	// then on the former values, which untouched inputs keep, exist only in this copy.
	m_heldFieldCond = fc;

	m_ui->lineEditName->setText(QString::fromStdString(fc.m_name));

	// every page shows the condition, so that nothing of a former condition carries over to a
	// page the user switches to
	for (int type = 0; type < FieldCond::NUM_FC; ++type)
		fillPage(type);
	// A condition without a valid type opens on the energy source page. The held copy keeps its
	// invalid type, by which store() knows that there is no former condition to restore.
	const int type = fc.m_type < FieldCond::NUM_FC ? fc.m_type : FieldCond::FC_ENERGY_SOURCE;
	m_ui->comboBoxType->blockSignals(true);
	m_ui->comboBoxType->setCurrentIndex(type);
	// Called directly because the signals are blocked, and because setting an index that is
	// already current would emit nothing. The page and the help state are thus set for every
	// condition, also for two of the same type in a row.
	on_comboBoxType_currentIndexChanged(type);
	m_ui->comboBoxType->blockSignals(false);

	// Not exact: a schedule name that the project does not know stays readable in the box, and
	// accept() refuses it until the user decides.
	fillScheduleList(QString::fromStdString(fc.m_scheduleName), false);

	// The row types are the indices into the reference arrays of the condition. A quantity that
	// occurs on several pages gets the same reference on each: the held temperature reference
	// appears for air change, convective source, ground water flow and heat exchanger alike.
	const auto setRows = [&fc](HyrCCSelectorWidget * selector) {
		for (int ccType : selector->m_ccTypes)
			selector->setClimateConditionReference(static_cast<ClimateCond::condition_t>(ccType), fc.m_ccReferences[ccType]);
		for (int accType : selector->m_accTypes)
			selector->setAdditionalClimateConditionReference(static_cast<FieldCond::additionalClimate_t>(accType),
															 fc.m_accReferences[accType]);
	};
	for (HyrCCSelectorWidget * selector : selectors())
		setRows(selector);
	// These two lists are built from the project once per edit() and not in fillPage(). Switching
	// the type back and forth therefore does not reset the chosen sensor or rain interface.
	fillSensorList();
	fillRainInterfaceList();

	// Must come after all filling, since it is the state that the storing functions compare with.
	// An input filled later would look like a change by the user and lose its held value.
	m_snapshot.take(findChildren<QWidget *>());

	// Blocks until the dialog is closed. Accepted means that accept() has run its checks, so
	// store() can rely on valid inputs.
	const bool accepted = exec() == QDialog::Accepted;
	if (accepted)
		store(fc);
	// The condition belongs to the caller, so the pointer is not kept beyond this call.
	m_fieldCond = nullptr;
	return accepted;
}


// *** filling ***

std::vector<HyrCCSelectorWidget *> HyrFieldConditionEditDialog::selectors() const {
	// The constructor connects the selectors in this list and edit() fills them. A selector added
	// to the form but not to this list would get neither its references nor its connections.
	return { m_ui->widgetCCSelectEnergySource, m_ui->widgetCCSelectMoistureSource, m_ui->widgetCCSelectAirChange,
			 m_ui->widgetCCSelectWTAConvection, m_ui->widgetCCSelectGroundWaterFlow, m_ui->widgetCCSelectVOCSource,
			 m_ui->widgetCCSelectHeatExchangerTemperature, m_ui->widgetCCSelectVolumeAbsorptionShortwaveRadiation };
}


// Shows the held values on the page of one type. It reads the held copy and never the current
// inputs, so it can run any number of times and a repeated call discards what was typed on that
// page. Climate references, the sensor and the rain interface are not touched here.
void HyrFieldConditionEditDialog::fillPage(int type) {
	const FieldCond & fc = m_heldFieldCond;
	switch (type) {
		case FieldCond::FC_ENERGY_SOURCE:
			// Energy and moisture source share this flag. A held energy source given as power
			// therefore also opens the moisture page with mass flow chosen when the user switches
			// the type.
			showEnergySourceOption(fc.m_flag[FieldCond::F_USE_SOURCE].isEnabled());
			break;

		case FieldCond::FC_WATER_SOURCE: {
			showMoistureSourceOption(fc.m_flag[FieldCond::F_USE_SOURCE].isEnabled());
			const KOR::Unit unit("m3/m3");
			const KOR::Parameter & minimum = fc.m_para[FieldCond::P_MIN_WATER_CONTENT];
			const KOR::Parameter & maximum = fc.m_para[FieldCond::P_MAX_WATER_CONTENT];
			// The box means "use the default", so it is checked when the condition holds no usable
			// limit. The number field is cleared in that case, and storeInput() later leaves the
			// parameter unset.
			m_ui->checkBoxMoistureSourceDefaultMinimum->setChecked(!convertible(minimum, unit));
			m_ui->lineEditMoistureSourceDefaultMinimum->setFromParameterOrClear(minimum, unit);
			// setChecked() does not emit clicked(), so the slot that enables the field and its
			// caption is called by hand. The same goes for the maximum and for the direction boxes
			// further down.
			on_checkBoxMoistureSourceDefaultMinimum_clicked(m_ui->checkBoxMoistureSourceDefaultMinimum->isChecked());
			m_ui->checkBoxMoistureSourceDefaultMaximum->setChecked(!convertible(maximum, unit));
			m_ui->lineEditMoistureSourceDefaultMaximum->setFromParameterOrClear(maximum, unit);
			on_checkBoxMoistureSourceDefaultMaximum_clicked(m_ui->checkBoxMoistureSourceDefaultMaximum->isChecked());
		} break;

		case FieldCond::FC_LONG_WAVE_RADIATION: {
			// Ties a direction's flag and check box to its two coefficients and their fields.
			// storeInput() has a table of the same form; a pairing changed in one of them has to
			// be changed in the other, or values would be stored under a different side than
			// shown.
			struct Direction {
				FieldCond::flag_t				m_flag;
				QCheckBox *						m_box;
				FieldCond::para_t				m_first;
				QtVela::ValidatingLineEdit *	m_firstEdit;
				FieldCond::para_t				m_second;
				QtVela::ValidatingLineEdit *	m_secondEdit;
			};
			const Direction directions[] = {
				{ FieldCond::F_LONG_WAVE_RADIATION_X, m_ui->checkBox_XDirection,
				  FieldCond::P_LEFT_EMISSION_COEFFICIENT, m_ui->lineEdit_LeftEmissionCoefficient,
				  FieldCond::P_RIGHT_EMISSION_COEFFICIENT, m_ui->lineEdit_RightEmissionCoefficient },
				{ FieldCond::F_LONG_WAVE_RADIATION_Y, m_ui->checkBox_YDirection,
				  FieldCond::P_BOTTOM_EMISSION_COEFFICIENT, m_ui->lineEdit_BottomEmissionCoefficient,
				  FieldCond::P_TOP_EMISSION_COEFFICIENT, m_ui->lineEdit_TopEmissionCoefficient },
				{ FieldCond::F_LONG_WAVE_RADIATION_Z, m_ui->checkBox_ZDirection,
				  FieldCond::P_BACK_EMISSION_COEFFICIENT, m_ui->lineEdit_BackEmissionCoefficient,
				  FieldCond::P_FRONT_EMISSION_COEFFICIENT, m_ui->lineEdit_FrontEmissionCoefficient } };
			// also the coefficients of a direction that is off show what the condition holds (mostly
			// nothing), so that a former condition's coefficients never appear when it is switched on
			const KOR::Unit unit("-");
			for (const Direction & d : directions) {
				d.m_box->setChecked(fc.m_flag[d.m_flag].isEnabled());
				d.m_firstEdit->setFromParameterOrClear(fc.m_para[d.m_first], unit);
				d.m_secondEdit->setFromParameterOrClear(fc.m_para[d.m_second], unit);
			}
			on_checkBox_XDirection_clicked(m_ui->checkBox_XDirection->isChecked());
			on_checkBox_YDirection_clicked(m_ui->checkBox_YDirection->isChecked());
			on_checkBox_ZDirection_clicked(m_ui->checkBox_ZDirection->isChecked());
		} break;

		case FieldCond::FC_AIR_CHANGE:
			showAirChangeOption(fc.m_flag[FieldCond::F_USE_FLOW_RATE].isEnabled());
			break;

		case FieldCond::FC_CONVECTIVE_SOURCE:
			// Missing values appear as defaults, here 3 m, 0 Pa and 0.007 m3/m2hPa. They are
			// ordinary field contents: the user sees them, they pass through the checks and are
			// stored on OK if the condition held nothing.
			showParameterOrDefault(m_ui->lineEdit_WTAConvectionBuildingHeight, fc.m_para[FieldCond::P_CONVECTIVE_SOURCE_HEIGHT], "m", 3);
			showParameterOrDefault(m_ui->lineEdit_WTAConvectionMechPressure, fc.m_para[FieldCond::P_CONVECTIVE_SOURCE_PRESSURE], "Pa", 0);
			showParameterOrDefault(m_ui->lineEdit_WTAConvectionKCL, fc.m_para[FieldCond::P_CONVECTIVE_SOURCE_KCL], "m3/m2hPa", 0.007);
			showDirection(m_ui->radioButton_WTAConvXDirection, m_ui->radioButton_WTAConvYDirection,
						  m_ui->radioButton_WTAConvZDirection);
			break;

		case FieldCond::FC_GROUND_WATER_FLOW:
			showFlowDirection(m_ui->comboBoxGroundWaterFlowDirections);
			break;

		case FieldCond::FC_RAIN_SOURCE:
			showDirection(m_ui->radioButton_RainSourceXDirection, m_ui->radioButton_RainSourceYDirection,
						  m_ui->radioButton_RainSourceZDirection);
			showParameterOrDefault(m_ui->lineEditRainSourceFraction, fc.m_para[FieldCond::P_RAIN_FRACTION], "---", 0.01);
			break;

		case FieldCond::FC_HEAT_EXCHANGER:
			showParameterOrDefault(m_ui->lineEditHeatExchangerTransferCoefficient,
								   fc.m_para[FieldCond::P_HEAT_TRANSFER_COEFFICIENT], "W/K", 200);
			break;

		case FieldCond::FC_WATER_CONVECTION:
			showParameterOrDefault(m_ui->lineEditWaterConvectionDampingFactor, fc.m_para[FieldCond::P_DAMPING], "---", 0.02);
			showParameterOrDefault(m_ui->lineEditWaterConvectionPhysicalHeight, fc.m_para[FieldCond::P_PHYSICAL_HEIGHT], "m", 0.05);
			break;

		case FieldCond::FC_VOLUME_ABSORPTION:
			showFlowDirection(m_ui->comboBoxVolumeAbsorptionFlowDirections);
			showParameterOrDefault(m_ui->lineEditVolumeAbsorptionSurfaceReflection, fc.m_para[FieldCond::P_REFLECTION], "---", 0.06);
			showParameterOrDefault(m_ui->lineEditVolumeAbsorptionExtinction, fc.m_para[FieldCond::P_EXTINCTION], "1/m", 1);
			showParameterOrDefault(m_ui->lineEditVolumeAbsorptionExtinction2, fc.m_para[FieldCond::P_EXTINCTION2], "1/m", 1);
			showParameterOrDefault(m_ui->lineEditVolumeAbsorptionExtinction2Weight,
								   fc.m_para[FieldCond::P_EXTINCTION2_WEIGHT], "---", 0);
			break;

		// The VOC source ends here: its page has only a climate row, which edit() fills.
		default:;
	}
}


void HyrFieldConditionEditDialog::showEnergySourceOption(bool power) {
	// the option to choose is checked: the exclusive group unchecks the other one
	(power ? m_ui->radioButtonEnergySourcePower : m_ui->radioButtonEnergySourceDensity)->setChecked(true);
	// Both rows are set on every call, one to the opposite of the other, so exactly one of the two
	// is switched on whatever was shown before.
	m_ui->widgetCCSelectEnergySource->setClimateConditionVisible(ClimateCond::CC_ENERGY_SOURCE, !power);
	m_ui->widgetCCSelectEnergySource->setClimateConditionVisible(ClimateCond::CC_POWER, power);
}


void HyrFieldConditionEditDialog::showMoistureSourceOption(bool massFlow) {
	(massFlow ? m_ui->radioButtonMoistureMassFlow : m_ui->radioButtonMoistureSourceDensity)->setChecked(true);
	// The row must agree with the radio button, because checkTypeInput() and storeInput() look at
	// the button to decide which reference counts.
	m_ui->widgetCCSelectMoistureSource->setClimateConditionVisible(ClimateCond::CC_WATER_SOURCE, !massFlow);
	m_ui->widgetCCSelectMoistureSource->setClimateConditionVisible(ClimateCond::CC_MASS_FLOW_RATE, massFlow);
}


void HyrFieldConditionEditDialog::showAirChangeOption(bool volumeFlow) {
	(volumeFlow ? m_ui->radioButtonAirVolumeFlow : m_ui->radioButtonAirChangeRate)->setChecked(true);
	// Only the two alternative rows are switched; temperature, humidity and VOC density apply to
	// both options.
	m_ui->widgetCCSelectAirChange->setClimateConditionVisible(ClimateCond::CC_FLUID_CHANGE_RATE, !volumeFlow);
	m_ui->widgetCCSelectAirChange->setClimateConditionVisible(ClimateCond::CC_FLUID_FLOW_RATE, volumeFlow);
}


void HyrFieldConditionEditDialog::showDirection(QRadioButton * x, QRadioButton * y, QRadioButton * z) const {
	const KOR::IntPara & direction = m_heldFieldCond.m_intPara[FieldCond::IP_FLOW_DIRECTION];
	// Z covers the values 4 and 5 and also anything out of range. An unset direction is tested
	// first by its empty name and shows X, whatever number it carries.
	QRadioButton * chosen = z;
	if (direction.name.empty() || direction.value == 0 || direction.value == 1)
		chosen = x;
	else if (direction.value == 2 || direction.value == 3)
		chosen = y;
	// A held 3 checks the Y button, which by itself stands for 2. The 3 survives as long as the
	// buttons stay untouched, because storeFlowDirection() then writes the held value back.
	chosen->setChecked(true);
}


void HyrFieldConditionEditDialog::showFlowDirection(QComboBox * combo) const {
	const KOR::IntPara & direction = m_heldFieldCond.m_intPara[FieldCond::IP_FLOW_DIRECTION];
	// A value out of range shows the nearest entry, so 7 appears as 5 and -1 as 0. Without the
	// clamp findData() would find nothing and the box would be left without a choice.
	const int value = direction.name.empty() ? 0 : std::clamp(direction.value, 0, 5);
	combo->setCurrentIndex(combo->findData(value));
}


// Offers the project's temperature outputs as sensors. The entry at index 0 means no limit, and
// other code tests for an index above 0. The item data tells an offered output (1) from a held
// name that the project lacks (NOT_OFFERED).
void HyrFieldConditionEditDialog::fillSensorList() {
	const FieldCond & fc = m_heldFieldCond;
	const QString held = QString::fromStdString(fc.m_sensorOutputReference);
	QComboBox * combo = m_ui->comboBoxEneSourceSensorTemperature;
	// Clearing and refilling would call the slot for passing states; it is called once below, when
	// the final index is known.
	combo->blockSignals(true);
	combo->clear();
	combo->addItem(tr("No limit on energy source"), 0);
	for (const HYGRION::OutputFile & output : project().m_outputs.m_outputDefinitions)
		if (output.m_quantity == "Temperature")
			combo->addItem(QString::fromStdString(output.m_name), 1);
	int current = 0;
	// Starts at 1 so that the text of the "no limit" entry is never taken for a sensor name, and
	// stops at the first match because 'current' is then no longer 0.
	for (int i = 1; i < combo->count() && current == 0; ++i)
		if (combo->itemText(i) == held)
			current = i;
	// a sensor that the project does not offer stays visible, so that OK cannot drop the limit
	if (current == 0 && !held.isEmpty()) {
		// Always the last entry, and it exists only for the condition being edited, since the next
		// call clears the list.
		combo->addItem(held, NOT_OFFERED);
		current = combo->count() - 1;
	}
	combo->setCurrentIndex(current);
	on_comboBoxEneSourceSensorTemperature_currentIndexChanged(current);
	// Without a held limit the fields are empty rather than filled with a default, so a user who
	// picks a sensor has to enter both numbers.
	m_ui->lineEditEnergySourceLimitT->setFromParameterOrClear(fc.m_para[FieldCond::P_LIMIT_T], KOR::Unit("C"));
	m_ui->lineEditEnergySourceLimitDeltaT->setFromParameterOrClear(fc.m_para[FieldCond::P_LIMIT_DELTA_T], KOR::Unit("K"));
	combo->blockSignals(false);
}


// Offers the interfaces that can deliver rain. The item data is the position in the project's
// list, which is 0 or more and so cannot be confused with NOT_OFFERED; the condition itself refers
// to the interface by name.
void HyrFieldConditionEditDialog::fillRainInterfaceList() {
	const HYGRION::Project & p = project();
	const QString held = QString::fromStdString(m_heldFieldCond.m_otherInterfaceReference);
	QComboBox * combo = m_ui->comboBoxRainSourceInterface;
	combo->blockSignals(true);
	combo->clear();
	const std::vector<HYGRION::Interface> & interfaces = p.m_conditions.m_interfaceList;
	for (std::size_t i = 0; i < interfaces.size(); ++i)
		if (deliversRain(interfaces[i], p.m_conditions.m_bcList))
			combo->addItem(QString::fromStdString(interfaces[i].m_name), static_cast<int>(i));
	int current = combo->findText(held, Qt::MatchExactly | Qt::MatchCaseSensitive);
	// an interface that is not offered stays visible, so that OK cannot switch the source to
	// another interface
	if (current == -1 && !held.isEmpty()) {
		combo->addItem(held, NOT_OFFERED);
		current = combo->count() - 1;
	}
	// A condition that names no interface gets the first one offered. If none is offered, the box
	// stays empty, and checkTypeInput() refuses its empty text.
	combo->setCurrentIndex(std::max(current, 0));
	combo->blockSignals(false);
}


// Rebuilds the schedule list and selects 'name'. With 'exact' a name that is not in the list falls
// back to "no schedule"; without it the name is put into the edit line as text, so the user can
// see what is missing.
void HyrFieldConditionEditDialog::fillScheduleList(const QString & name, bool exact) {
	QComboBox * combo = m_ui->comboBoxSchedule;
	combo->blockSignals(true);
	combo->clear();
	combo->addItem(tr("<no schedule/always enabled>"));
	for (const HYGRION::Schedule & schedule : project().m_conditions.m_scheduleList)
		combo->addItem(QString::fromStdString(schedule.m_name));
	// An empty name stands for the entry at index 0. A search result of -1 and the 0 of that entry
	// both fail the test below, which accepts real schedules only.
	const int index = name.isEmpty() ? 0 : combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (index > 0)
		combo->setCurrentIndex(index);
	else if (!exact && !name.isEmpty())
		combo->setEditText(name);
	else
		combo->setCurrentIndex(0);
	// Brings the button text in line with the final choice, as the signal that would do so is
	// blocked.
	on_comboBoxSchedule_editTextChanged(combo->currentText());
	combo->blockSignals(false);
}


// *** slots ***

void HyrFieldConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	// A combo box reports -1 when it has no current item; neither that nor a number past the last
	// type has a page.
	if (index < 0 || index >= FieldCond::NUM_FC)
		return;
	// Uses the type as page number, so the pages in the form must be in the order of the
	// enumeration.
	m_ui->stackedWidget->setCurrentIndex(index);
	m_ui->buttonBox->button(QDialogButtonBox::Help)->setEnabled(index == FieldCond::FC_CONVECTIVE_SOURCE);
	// F1 opens the page of the Help button where there is one, else the help contents
	HyrHelpKey::setHelpPage(this, index == FieldCond::FC_CONVECTIVE_SOURCE ? HyrSettings::URL_HELPER_LEAKAGE_SOURCE
																			: HyrSettings::URL_TUTORIAL_SITE);
	// Returns the page to the held values. Input typed there before the type was switched away is
	// replaced, except for the climate rows, the sensor and the rain interface, which fillPage()
	// leaves alone.
	fillPage(index);
}


void HyrFieldConditionEditDialog::on_comboBoxSchedule_editTextChanged(const QString & text) {
	// Blanks around the name are ignored here, in the button's slot and in accept(), so the three
	// agree on whether a typed name exists.
	const QString name = text.trimmed();
	const bool exists = name != m_ui->comboBoxSchedule->itemText(0) && scheduleIndex(name.toUtf8().toStdString()) != -1;
	m_ui->pushButtonEditSchedule->setText(exists ? tr("Edit...") : tr("Create new..."));
}


// Edits the schedule named in the box, or creates one if there is none of that name. The change is
// pushed as an undo command at once and is independent of this dialog: cancelling the dialog
// afterwards does not take it back.
void HyrFieldConditionEditDialog::on_pushButtonEditSchedule_clicked() {
	// Created on first use and kept for later clicks; as a child of this dialog it is deleted with
	// it.
	if (m_scheduleEditDialog == nullptr)
		m_scheduleEditDialog = new HyrScheduleEditDialog(this);
	const QString text = m_ui->comboBoxSchedule->currentText().trimmed();
	const bool placeholder = text == m_ui->comboBoxSchedule->itemText(0);
	// -1 means "create" and covers both the placeholder entry and a typed name that no schedule
	// has.
	const int index = placeholder ? -1 : scheduleIndex(text.toUtf8().toStdString());
	// A local copy is edited, so leaving the schedule editor without accepting returns early with
	// the project unchanged.
	HYGRION::Schedule schedule;
	if (index != -1) {
		schedule = project().m_conditions.m_scheduleList[static_cast<std::size_t>(index)];
		if (!m_scheduleEditDialog->editSchedule(schedule, index))
			return;
		HyrUndoModifySchedule::createUndoAction(static_cast<unsigned int>(index), schedule);
	}
	else {
		const std::vector<HYGRION::Schedule> & schedules = project().m_conditions.m_scheduleList;
		const std::string proposal = (placeholder ? tr("New schedule") : text).toUtf8().toStdString();
		// Avoids a name that is already taken. If "New schedule" exists, the result is "New
		// schedule [2]"; a typed "Night [3]" is first tried as "Night" when the project has other
		// schedules. The user can see the name in the editor that opens next.
		schedule.m_name = uniqueIdName(proposal, schedules.begin(), schedules.end());
		if (!m_scheduleEditDialog->editSchedule(schedule, -1))
			return;
		HyrUndoAddListItem * command = new HyrUndoAddListItem(tr("Created schedule '%1'")
															  .arg(QString::fromStdString(schedule.m_name)), schedule);
		command->push();
	}
	// Rebuilds the list from the project after the command and selects by the name the schedule
	// now has, since the editor may have changed it.
	fillScheduleList(QString::fromStdString(schedule.m_name), true);
}


void HyrFieldConditionEditDialog::onClimateConditionEdited(int ccType, const QString & newName) {
	// sender() is valid only while the slot runs in answer to a signal. In a direct call it gives
	// null, and refreshSelectorRows() then does nothing.
	refreshSelectorRows(qobject_cast<HyrCCSelectorWidget *>(sender()), false, ccType, newName);
}


void HyrFieldConditionEditDialog::onAdditionalClimateConditionEdited(int accType, const QString & newName) {
	// The flag tells the two enumerations apart: the same number stands for one quantity as a
	// climate condition and for another as an additional one.
	refreshSelectorRows(qobject_cast<HyrCCSelectorWidget *>(sender()), true, accType, newName);
}


// Updates a selector's rows after a climate condition was created or edited from one of them. The
// row that caused it gets the new name. The other rows are left alone for a condition that is in
// the project, and are refilled for one that is not.
void HyrFieldConditionEditDialog::refreshSelectorRows(HyrCCSelectorWidget * selector, bool additional, int type,
													  const QString & newName)
{
	if (selector == nullptr)
		return;
	const FieldCond & held = m_heldFieldCond;
	// Searches for the name the condition had when the dialog opened, not for the one now in the
	// name field, so typing a new name does not change the outcome.
	bool inProject = false;
	for (const FieldCond & fc : project().m_conditions.m_fcList)
		inProject = inProject || fc.m_name == held.m_name;
	// The numbers in this list index different arrays depending on 'additional', which is why
	// every access below chooses between the two forms.
	const QList<int> rowTypes = additional ? selector->m_accTypes : selector->m_ccTypes;
	for (int rowType : rowTypes) {
		std::string reference;
		if (rowType == type) {
			reference = trimmedStdString(newName);
		}
		else if (inProject) {
			// the new or edited climate condition is not one of this row's quantity
			continue;
		}
		else {
			// refilled, so that the row offers the conditions of the project as it is now; the
			// selection is kept (a disabled row writes nothing and keeps the held reference)
			reference = additional ? held.m_accReferences[rowType] : held.m_ccReferences[rowType];
			// The row's present choice is read before the row is set again. The held reference
			// assigned above stays in place if the row writes nothing.
			if (additional)
				selector->storeAdditionalClimateConditionReference(static_cast<FieldCond::additionalClimate_t>(rowType), reference);
			else
				selector->storeClimateConditionReference(static_cast<ClimateCond::condition_t>(rowType), reference);
		}
		// Sets the edited row and the refilled ones alike; rows passed over by the continue do not
		// get here.
		if (additional)
			selector->setAdditionalClimateConditionReference(static_cast<FieldCond::additionalClimate_t>(rowType), reference);
		else
			selector->setClimateConditionReference(static_cast<ClimateCond::condition_t>(rowType), reference);
	}
}


// Called on a click and from fillPage(). Switching a direction off disables its coefficients but
// does not clear them, so they are still there when it is switched on again.
void HyrFieldConditionEditDialog::on_checkBox_XDirection_clicked(bool checked) {
	// The casts give the braced list a single element type, whatever the classes of the labels
	// are.
	for (QWidget * w : { static_cast<QWidget *>(m_ui->labelCaptionLeftEmission), static_cast<QWidget *>(m_ui->labelCaptionRightEmission) })
		w->setEnabled(checked);
	m_ui->lineEdit_LeftEmissionCoefficient->setEnabled(checked);
	m_ui->lineEdit_RightEmissionCoefficient->setEnabled(checked);
}


// The Y direction covers bottom and top, as in the tables of fillPage() and storeInput().
void HyrFieldConditionEditDialog::on_checkBox_YDirection_clicked(bool checked) {
	for (QWidget * w : { static_cast<QWidget *>(m_ui->labelCaptionBottomEmission), static_cast<QWidget *>(m_ui->labelCaptionTopEmission) })
		w->setEnabled(checked);
	m_ui->lineEdit_BottomEmissionCoefficient->setEnabled(checked);
	m_ui->lineEdit_TopEmissionCoefficient->setEnabled(checked);
}


// The Z direction covers back and front, again matching the two tables.
void HyrFieldConditionEditDialog::on_checkBox_ZDirection_clicked(bool checked) {
	for (QWidget * w : { static_cast<QWidget *>(m_ui->labelCaptionBackEmission), static_cast<QWidget *>(m_ui->labelCaptionFrontEmission) })
		w->setEnabled(checked);
	m_ui->lineEdit_BackEmissionCoefficient->setEnabled(checked);
	m_ui->lineEdit_FrontEmissionCoefficient->setEnabled(checked);
}


// Shows the row of the chosen option and hides the other. Hiding does not erase the other
// reference, so the user can switch back; storeInput() writes only the row of the option that is
// checked.
void HyrFieldConditionEditDialog::on_radioButtonAirChangeRate_clicked(bool checked) {
	m_ui->widgetCCSelectAirChange->setClimateConditionVisible(ClimateCond::CC_FLUID_CHANGE_RATE, checked);
	m_ui->widgetCCSelectAirChange->setClimateConditionVisible(ClimateCond::CC_FLUID_FLOW_RATE, !checked);
}


void HyrFieldConditionEditDialog::on_radioButtonAirVolumeFlow_clicked(bool checked) {
	// A click on volume flow arrives as true and is passed on as false, which hides the change
	// rate row and shows the flow rate row.
	on_radioButtonAirChangeRate_clicked(!checked);
}


void HyrFieldConditionEditDialog::on_checkBoxMoistureSourceDefaultMinimum_clicked(bool checked) {
	// Negated because a checked box means that the default applies and nothing is to be typed.
	m_ui->labelUserDefinedMinimum->setEnabled(!checked);
	m_ui->lineEditMoistureSourceDefaultMinimum->setEnabled(!checked);
}


void HyrFieldConditionEditDialog::on_checkBoxMoistureSourceDefaultMaximum_clicked(bool checked) {
	m_ui->labelUserDefinedMaximum->setEnabled(!checked);
	m_ui->lineEditMoistureSourceDefaultMaximum->setEnabled(!checked);
}


void HyrFieldConditionEditDialog::on_comboBoxEneSourceSensorTemperature_currentIndexChanged(int index) {
	// Index 0 is the entry without a limit and -1 an empty box; both leave the limit fields
	// disabled. A held sensor that is not offered has a higher index and keeps them enabled.
	const bool limited = index > 0;
	for (QWidget * w : { static_cast<QWidget *>(m_ui->labelEditEnergySourceLimitT),
						 static_cast<QWidget *>(m_ui->labelEnergySourceLimitTUnit),
						 static_cast<QWidget *>(m_ui->labelEditEnergySourceLimitDeltaT),
						 static_cast<QWidget *>(m_ui->labelEnergySourceLimitDeltaTUnit) })
		w->setEnabled(limited);
	m_ui->lineEditEnergySourceLimitT->setEnabled(limited);
	m_ui->lineEditEnergySourceLimitDeltaT->setEnabled(limited);
}


// Follows the user's click, while showEnergySourceOption() does the same for a value set by the
// program, where clicked() is not emitted.
void HyrFieldConditionEditDialog::on_radioButtonEnergySourceDensity_clicked(bool checked) {
	m_ui->widgetCCSelectEnergySource->setClimateConditionVisible(ClimateCond::CC_ENERGY_SOURCE, checked);
	m_ui->widgetCCSelectEnergySource->setClimateConditionVisible(ClimateCond::CC_POWER, !checked);
}


void HyrFieldConditionEditDialog::on_radioButtonEnergySourcePower_clicked(bool checked) {
	on_radioButtonEnergySourceDensity_clicked(!checked);
}


void HyrFieldConditionEditDialog::on_buttonBox_clicked(QAbstractButton * button) {
	// The slot receives the clicks of all buttons in the box, so it picks out Help first. Help is
	// enabled for the convective source only, and the type is tested to the same rule.
	if (button == m_ui->buttonBox->button(QDialogButtonBox::Help)
		&& m_ui->comboBoxType->currentIndex() == FieldCond::FC_CONVECTIVE_SOURCE)
		HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_LEAKAGE_SOURCE);
}


void HyrFieldConditionEditDialog::on_radioButtonMoistureSourceDensity_clicked(bool checked) {
	m_ui->widgetCCSelectMoistureSource->setClimateConditionVisible(ClimateCond::CC_WATER_SOURCE, checked);
	m_ui->widgetCCSelectMoistureSource->setClimateConditionVisible(ClimateCond::CC_MASS_FLOW_RATE, !checked);
}


// Passes the opposite on, so the two rows are switched in one place.
void HyrFieldConditionEditDialog::on_radioButtonMoistureMassFlow_clicked(bool checked) {
	on_radioButtonMoistureSourceDensity_clicked(!checked);
}


// *** checks ***

void HyrFieldConditionEditDialog::accept() {
	const std::string name = m_ui->lineEditName->text().toUtf8().toStdString();
	if (name.empty()) {
		inputError(tr("Please enter an ID name!"));
		return;
	}
	const std::vector<FieldCond> & list = project().m_conditions.m_fcList;
	for (std::size_t i = 0; i < list.size(); ++i) {
		// The condition's own entry is skipped, otherwise saving without renaming would count as a
		// duplicate. An index that is not in the list, such as -1, skips nothing, so the name is
		// compared with all conditions.
		if (static_cast<int>(i) == m_index || list[i].m_name != name)
			continue;
		inputError(tr("The ID name '%1' exists already. Please select a different ID name!")
				   .arg(m_ui->lineEditName->text().trimmed()));
		return;
	}
	const QString schedule = m_ui->comboBoxSchedule->currentText().trimmed();
	// The placeholder is the way to say "no schedule" and needs no match. An emptied box is not
	// the placeholder: it is looked up like any name.
	if (schedule != m_ui->comboBoxSchedule->itemText(0) && scheduleIndex(schedule.toUtf8().toStdString()) == -1) {
		inputError(tr("There is no schedule with the ID name '%1' defined.").arg(schedule));
		m_ui->comboBoxSchedule->setFocus(Qt::OtherFocusReason);
		return;
	}
	// Last, after the inputs common to all types. It looks at the current page alone, so a bad
	// number on another page does not block OK.
	if (!checkTypeInput())
		return;
	QDialog::accept();
}


// Returns true when the page of the chosen type can be stored. Each way to false has already shown
// its message, so the caller just returns. What is checked here should match what storeInput()
// writes for the same type and option.
bool HyrFieldConditionEditDialog::checkTypeInput() {
	switch (m_ui->comboBoxType->currentIndex()) {
		case FieldCond::FC_ENERGY_SOURCE: {
			HyrCCSelectorWidget * selector = m_ui->widgetCCSelectEnergySource;
			if (m_ui->radioButtonEnergySourcePower->isChecked()) {
				if (!checkRow(selector, ClimateCond::CC_POWER, tr("heating power")))
					return false;
			}
			else if (!checkRow(selector, ClimateCond::CC_ENERGY_SOURCE, tr("energy source density"))) {
				return false;
			}
			QComboBox * sensor = m_ui->comboBoxEneSourceSensorTemperature;
			// Without a sensor the limits are neither checked nor stored.
			if (sensor->currentIndex() <= 0)
				return true;
			// The missing sensor was kept in the list to make it visible. It cannot be confirmed:
			// the user has to choose an existing output or the entry without a limit.
			if (sensor->currentData().toInt() == NOT_OFFERED) {
				inputError(tr("There is no temperature output named '%1'.").arg(sensor->currentText()));
				sensor->setFocus(Qt::OtherFocusReason);
				return false;
			}
			if (!checkLineEdit(m_ui->lineEditEnergySourceLimitT)) {
				inputError(tr("Temperature limit value is invalid."));
				return false;
			}
			if (!checkLineEdit(m_ui->lineEditEnergySourceLimitDeltaT)) {
				inputError(tr("Delta T is invalid."));
				return false;
			}
		} return true;

		case FieldCond::FC_WATER_SOURCE: {
			HyrCCSelectorWidget * selector = m_ui->widgetCCSelectMoistureSource;
			if (m_ui->radioButtonMoistureMassFlow->isChecked()) {
				if (!checkRow(selector, ClimateCond::CC_MASS_FLOW_RATE, tr("mass flow rate")))
					return false;
			}
			else if (!checkRow(selector, ClimateCond::CC_WATER_SOURCE, tr("moisture source"))) {
				return false;
			}
			// A limit left at its default has a disabled field, which may be empty and is
			// therefore not checked.
			if (!m_ui->checkBoxMoistureSourceDefaultMinimum->isChecked()
				&& !checkEdit(m_ui->lineEditMoistureSourceDefaultMinimum, tr("Invalid minimum moisture content.")))
				return false;
			return m_ui->checkBoxMoistureSourceDefaultMaximum->isChecked()
				   || checkEdit(m_ui->lineEditMoistureSourceDefaultMaximum, tr("Invalid maximum moisture content."));
		}

		case FieldCond::FC_LONG_WAVE_RADIATION:
			// Coefficients count only for a direction that is switched on. The first bad field
			// ends the check, so the user gets one message even if both coefficients are invalid.
			if (m_ui->checkBox_XDirection->isChecked()
				&& (!checkEdit(m_ui->lineEdit_LeftEmissionCoefficient, tr("Invalid emission coefficient left."))
					|| !checkEdit(m_ui->lineEdit_RightEmissionCoefficient, tr("Invalid emission coefficient right."))))
				return false;
			if (m_ui->checkBox_YDirection->isChecked()
				&& (!checkEdit(m_ui->lineEdit_BottomEmissionCoefficient, tr("Invalid emission coefficient bottom."))
					|| !checkEdit(m_ui->lineEdit_TopEmissionCoefficient, tr("Invalid emission coefficient top."))))
				return false;
			return !m_ui->checkBox_ZDirection->isChecked()
				   || (checkEdit(m_ui->lineEdit_BackEmissionCoefficient, tr("Invalid emission coefficient back."))
					   && checkEdit(m_ui->lineEdit_FrontEmissionCoefficient, tr("Invalid emission coefficient front.")));

		case FieldCond::FC_AIR_CHANGE: {
			HyrCCSelectorWidget * selector = m_ui->widgetCCSelectAirChange;
			// Temperature and humidity are required for both options. The VOC density row is not
			// checked although storeInput() stores it, so it may be left without a climate
			// condition.
			if (!checkRow(selector, ClimateCond::CC_TEMPERATURE, tr("temperature"))
				|| !checkRow(selector, ClimateCond::CC_RELATIVE_HUMIDITY, tr("relative humidity")))
				return false;
			if (m_ui->radioButtonAirChangeRate->isChecked())
				return checkRow(selector, ClimateCond::CC_FLUID_CHANGE_RATE, tr("air change"));
			return checkRow(selector, ClimateCond::CC_FLUID_FLOW_RATE, tr("air flow rate"));
		}

		case FieldCond::FC_CONVECTIVE_SOURCE: {
			HyrCCSelectorWidget * selector = m_ui->widgetCCSelectWTAConvection;
			if (!checkRow(selector, ClimateCond::CC_TEMPERATURE, tr("inside temperature"))
				|| !checkRow(selector, ClimateCond::CC_RELATIVE_HUMIDITY, tr("inside relative humidity")))
				return false;
			// Cannot go through checkRow(), which converts its number to ClimateCond's
			// enumeration; the message is put together here in the same form.
			if (!selector->checkAdditionalClimateConditionInput(FieldCond::FAC_AMBIENT_TEMPERATURE)) {
				inputError(tr("Climate data for %1 is missing or invalid.").arg(tr("ambient temperature")));
				return false;
			}
			// The && chain stops at the first invalid field, so the focus stays on that field.
			return checkEdit(m_ui->lineEdit_WTAConvectionBuildingHeight, tr("Invalid value for building height."))
				   && checkEdit(m_ui->lineEdit_WTAConvectionMechPressure, tr("Invalid value for additional pressure."))
				   && checkEdit(m_ui->lineEdit_WTAConvectionKCL, tr("Invalid value for permeability."));
		}

		case FieldCond::FC_GROUND_WATER_FLOW:
			return checkRow(m_ui->widgetCCSelectGroundWaterFlow, ClimateCond::CC_TEMPERATURE, tr("temperature"))
				   && checkRow(m_ui->widgetCCSelectGroundWaterFlow, ClimateCond::CC_VELOCITY, tr("flow speed"));

		case FieldCond::FC_VOC_SOURCE:
			return checkRow(m_ui->widgetCCSelectVOCSource, ClimateCond::CC_VOC_SOURCE, tr("VOC source density"));

		case FieldCond::FC_RAIN_SOURCE: {
			const QComboBox * rain = m_ui->comboBoxRainSourceInterface;
			// The text is tested as well as the data: an empty box has no data, which toInt()
			// turns into 0, the same number as the first interface of the project.
			if (rain->currentText().isEmpty() || rain->currentData().toInt() == NOT_OFFERED) {
				inputError(tr("Interface for rain is missing or invalid."));
				return false;
			}
			return checkEdit(m_ui->lineEditRainSourceFraction, tr("Invalid value for fraction."));
		}

		case FieldCond::FC_HEAT_EXCHANGER:
			return checkRow(m_ui->widgetCCSelectHeatExchangerTemperature, ClimateCond::CC_TEMPERATURE, tr("temperature"))
				   && checkEdit(m_ui->lineEditHeatExchangerTransferCoefficient, tr("Invalid value for transfer coefficient."));

		case FieldCond::FC_WATER_CONVECTION:
			return checkEdit(m_ui->lineEditWaterConvectionDampingFactor, tr("Invalid value for damping factor."))
				   && checkEdit(m_ui->lineEditWaterConvectionPhysicalHeight, tr("Invalid value for physical height."));

		case FieldCond::FC_VOLUME_ABSORPTION:
			return checkRow(m_ui->widgetCCSelectVolumeAbsorptionShortwaveRadiation, ClimateCond::CC_SW_RADIATION_IMPOSED,
							tr("shortwave radiation"))
				   && checkEdit(m_ui->lineEditVolumeAbsorptionSurfaceReflection, tr("Invalid value for reflection coefficient."))
				   && checkEdit(m_ui->lineEditVolumeAbsorptionExtinction, tr("Invalid value for extinction."))
				   && checkEdit(m_ui->lineEditVolumeAbsorptionExtinction2, tr("Invalid value for second extinction."))
				   && checkEdit(m_ui->lineEditVolumeAbsorptionExtinction2Weight, tr("Invalid value for second band weight."));

		// Reached for a type without inputs of its own to check; the common checks in accept()
		// still apply.
		default:
			return true;
	}
}


// Takes the condition type as int, so the call sites can pass the enumerators directly and the
// conversion is done once. 'item' is the translated name of the quantity for the message.
bool HyrFieldConditionEditDialog::checkRow(HyrCCSelectorWidget * selector, int ccType, const QString & item) {
	if (selector->checkClimateConditionInput(static_cast<ClimateCond::condition_t>(ccType)))
		return true;
	inputError(tr("Climate data for %1 is missing or invalid.").arg(item));
	return false;
}


bool HyrFieldConditionEditDialog::checkEdit(QtVela::ValidatingLineEdit * edit, const QString & message) {
	// checkTypeInput() asks this before storing, so storeParameter() meets only fields that have
	// passed.
	if (edit->isValid())
		return true;
	inputError(message);
	// Runs after the message box is closed. The field gets the focus with its text selected, so
	// the next key typed replaces the bad value.
	edit->selectAll();
	edit->setFocus(Qt::OtherFocusReason);
	return false;
}


void HyrFieldConditionEditDialog::inputError(const QString & message) {
	// Modal: the function returns after the user has closed the message, and only then do the
	// callers move the focus.
	QMessageBox::critical(this, tr("Input error"), message, QMessageBox::Ok);
}


// *** storing ***

void HyrFieldConditionEditDialog::store(FieldCond & fc) const {
	const FieldCond & held = m_heldFieldCond;
	// Has to run first, because the unchanged case below takes the shown values from its result.
	storeInput(fc);
	if (held.m_type >= FieldCond::NUM_FC || m_snapshot.anyChanged())
		return;
	// nothing changed: the condition as handed in, also with what it holds for other types and
	// options; what the page showed in place of a missing value (a default, the first interface)
	// is added, since the user accepted it
	FieldCond kept = held;
	// A missing entry is recognised by its empty name, the same mark the filling code uses.
	// Example: a rain source without a fraction shows 0.01; OK without a change adds 0.01 and
	// leaves the other held values as they are.
	for (int i = 0; i < FieldCond::NUM_P; ++i)
		if (kept.m_para[i].name.empty())
			kept.m_para[i] = fc.m_para[i];
	for (int i = 0; i < FieldCond::NUM_IP; ++i)
		if (kept.m_intPara[i].name.empty())
			kept.m_intPara[i] = fc.m_intPara[i];
	for (int i = 0; i < FieldCond::NUM_F; ++i)
		if (kept.m_flag[i].m_name.empty())
			kept.m_flag[i] = fc.m_flag[i];
	// References have no separate mark, so an empty text counts as missing. A held reference
	// always wins over the shown one.
	const auto addMissing = [](std::string & target, const std::string & shown) {
		if (target.empty())
			target = shown;
	};
	for (int i = 0; i < ClimateCond::NUM_CC; ++i)
		addMissing(kept.m_ccReferences[i], fc.m_ccReferences[i]);
	for (int i = 0; i < FieldCond::NUM_FAC; ++i)
		addMissing(kept.m_accReferences[i], fc.m_accReferences[i]);
	addMissing(kept.m_sensorOutputReference, fc.m_sensorOutputReference);
	addMissing(kept.m_otherInterfaceReference, fc.m_otherInterfaceReference);
	// Replaces the result of storeInput() as a whole. An energy source given as density that also
	// holds a power reference keeps both this way, while storeInput() alone would have written the
	// density row only.
	fc = kept;
}


// Builds the condition from the inputs of the current page. Options that are not chosen write
// nothing and so stay as the default constructor leaves them.
void HyrFieldConditionEditDialog::storeInput(FieldCond & fc) const {
	const FieldCond & held = m_heldFieldCond;
	const int type = m_ui->comboBoxType->currentIndex();
	// an input keeps what the condition held only while the type stays
	const bool keepHeld = type == held.m_type;
	// Clears everything the condition had, so that values of a former type or option cannot
	// remain. The former values are read from 'held' from here on.
	fc = FieldCond();
	fc.m_name = m_ui->lineEditName->text().toUtf8().toStdString();
	fc.m_type = static_cast<FieldCond::condition_t>(type);
	const QString schedule = m_ui->comboBoxSchedule->currentText().trimmed();
	// For the placeholder the name stays empty, which fillScheduleList() shows as "no schedule"
	// again the next time.
	if (schedule != m_ui->comboBoxSchedule->itemText(0))
		fc.m_scheduleName = storeText(held.m_scheduleName, schedule, m_ui->comboBoxSchedule, keepHeld);

	// Writes to the slot of the same quantity the row was filled from, so reading and writing
	// cannot drift apart.
	const auto storeRow = [&fc](HyrCCSelectorWidget * selector, ClimateCond::condition_t ccType) {
		selector->storeClimateConditionReference(ccType, fc.m_ccReferences[ccType]);
	};
	switch (type) {
		case FieldCond::FC_ENERGY_SOURCE: {
			// The flag and the stored reference follow from the same button: true goes with the
			// power row, false with the density row. The reference of the other row is not
			// written.
			const bool power = m_ui->radioButtonEnergySourcePower->isChecked();
			storeFlag(fc, FieldCond::F_USE_SOURCE, power,
					  { m_ui->radioButtonEnergySourceDensity, m_ui->radioButtonEnergySourcePower }, keepHeld);
			storeRow(m_ui->widgetCCSelectEnergySource, power ? ClimateCond::CC_POWER : ClimateCond::CC_ENERGY_SOURCE);
			const QComboBox * sensor = m_ui->comboBoxEneSourceSensorTemperature;
			// A sensor and its two limits belong together. With the entry "no limit" all three
			// stay unset, even if numbers are still in the disabled fields.
			if (sensor->currentIndex() > 0) {
				fc.m_sensorOutputReference = storeText(held.m_sensorOutputReference, sensor->currentText(), sensor, keepHeld);
				storeParameter(fc, FieldCond::P_LIMIT_T, m_ui->lineEditEnergySourceLimitT, "C", keepHeld);
				storeParameter(fc, FieldCond::P_LIMIT_DELTA_T, m_ui->lineEditEnergySourceLimitDeltaT, "K", keepHeld);
			}
		} break;

		case FieldCond::FC_WATER_SOURCE: {
			const bool massFlow = m_ui->radioButtonMoistureMassFlow->isChecked();
			storeFlag(fc, FieldCond::F_USE_SOURCE, massFlow,
					  { m_ui->radioButtonMoistureSourceDensity, m_ui->radioButtonMoistureMassFlow }, keepHeld);
			storeRow(m_ui->widgetCCSelectMoistureSource, massFlow ? ClimateCond::CC_MASS_FLOW_RATE : ClimateCond::CC_WATER_SOURCE);
			// Nothing is written for a default. The unset parameter is what makes fillPage() check
			// the box again when the condition is next opened.
			if (!m_ui->checkBoxMoistureSourceDefaultMinimum->isChecked())
				storeParameter(fc, FieldCond::P_MIN_WATER_CONTENT, m_ui->lineEditMoistureSourceDefaultMinimum, "m3/m3", keepHeld);
			if (!m_ui->checkBoxMoistureSourceDefaultMaximum->isChecked())
				storeParameter(fc, FieldCond::P_MAX_WATER_CONTENT, m_ui->lineEditMoistureSourceDefaultMaximum, "m3/m3", keepHeld);
		} break;

		case FieldCond::FC_LONG_WAVE_RADIATION: {
			// The counterpart of the table in fillPage(), with the same pairs of coefficients per
			// direction.
			struct Direction {
				FieldCond::flag_t				m_flag;
				const QCheckBox *				m_box;
				FieldCond::para_t				m_first;
				QtVela::ValidatingLineEdit *	m_firstEdit;
				FieldCond::para_t				m_second;
				QtVela::ValidatingLineEdit *	m_secondEdit;
			};
			const Direction directions[] = {
				{ FieldCond::F_LONG_WAVE_RADIATION_X, m_ui->checkBox_XDirection,
				  FieldCond::P_LEFT_EMISSION_COEFFICIENT, m_ui->lineEdit_LeftEmissionCoefficient,
				  FieldCond::P_RIGHT_EMISSION_COEFFICIENT, m_ui->lineEdit_RightEmissionCoefficient },
				{ FieldCond::F_LONG_WAVE_RADIATION_Y, m_ui->checkBox_YDirection,
				  FieldCond::P_BOTTOM_EMISSION_COEFFICIENT, m_ui->lineEdit_BottomEmissionCoefficient,
				  FieldCond::P_TOP_EMISSION_COEFFICIENT, m_ui->lineEdit_TopEmissionCoefficient },
				{ FieldCond::F_LONG_WAVE_RADIATION_Z, m_ui->checkBox_ZDirection,
				  FieldCond::P_BACK_EMISSION_COEFFICIENT, m_ui->lineEdit_BackEmissionCoefficient,
				  FieldCond::P_FRONT_EMISSION_COEFFICIENT, m_ui->lineEdit_FrontEmissionCoefficient } };
			for (const Direction & d : directions) {
				const bool on = d.m_box->isChecked();
				// Written for a direction that is off as well, so the condition states the choice
				// explicitly. The coefficients follow only if the direction is on.
				storeFlag(fc, d.m_flag, on, { d.m_box }, keepHeld);
				if (on) {
					storeParameter(fc, d.m_first, d.m_firstEdit, "-", keepHeld);
					storeParameter(fc, d.m_second, d.m_secondEdit, "-", keepHeld);
				}
			}
		} break;

		case FieldCond::FC_AIR_CHANGE: {
			HyrCCSelectorWidget * selector = m_ui->widgetCCSelectAirChange;
			storeRow(selector, ClimateCond::CC_TEMPERATURE);
			storeRow(selector, ClimateCond::CC_RELATIVE_HUMIDITY);
			storeRow(selector, ClimateCond::CC_VOC_DENSITY);
			// True selects the flow rate, false the change rate. Both buttons are passed on below,
			// so a change of either counts as a change of the flag.
			const bool volumeFlow = m_ui->radioButtonAirVolumeFlow->isChecked();
			storeFlag(fc, FieldCond::F_USE_FLOW_RATE, volumeFlow,
					  { m_ui->radioButtonAirChangeRate, m_ui->radioButtonAirVolumeFlow }, keepHeld);
			storeRow(selector, volumeFlow ? ClimateCond::CC_FLUID_FLOW_RATE : ClimateCond::CC_FLUID_CHANGE_RATE);
		} break;

		case FieldCond::FC_CONVECTIVE_SOURCE: {
			HyrCCSelectorWidget * selector = m_ui->widgetCCSelectWTAConvection;
			storeRow(selector, ClimateCond::CC_TEMPERATURE);
			storeRow(selector, ClimateCond::CC_RELATIVE_HUMIDITY);
			// The additional condition has its own array and its own function, so the lambda above
			// cannot be used for it.
			selector->storeAdditionalClimateConditionReference(FieldCond::FAC_AMBIENT_TEMPERATURE,
															   fc.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE]);
			storeParameter(fc, FieldCond::P_CONVECTIVE_SOURCE_HEIGHT, m_ui->lineEdit_WTAConvectionBuildingHeight, "m", keepHeld);
			storeParameter(fc, FieldCond::P_CONVECTIVE_SOURCE_PRESSURE, m_ui->lineEdit_WTAConvectionMechPressure, "Pa", keepHeld);
			storeParameter(fc, FieldCond::P_CONVECTIVE_SOURCE_KCL, m_ui->lineEdit_WTAConvectionKCL, "m3/m2hPa", keepHeld);
			// Asks for Z, then Y, and takes X if neither is checked, so there is always a valid
			// direction.
			const int direction = m_ui->radioButton_WTAConvZDirection->isChecked() ? DIRECTION_Z
								  : m_ui->radioButton_WTAConvYDirection->isChecked() ? DIRECTION_Y : DIRECTION_X;
			// All three buttons are watched. A held 3 (shown as Y) stays 3 if none was changed;
			// once the user moves to Z, 4 is written.
			storeFlowDirection(fc, direction, { m_ui->radioButton_WTAConvXDirection, m_ui->radioButton_WTAConvYDirection,
												m_ui->radioButton_WTAConvZDirection }, keepHeld);
		} break;

		case FieldCond::FC_GROUND_WATER_FLOW:
			storeRow(m_ui->widgetCCSelectGroundWaterFlow, ClimateCond::CC_TEMPERATURE);
			storeRow(m_ui->widgetCCSelectGroundWaterFlow, ClimateCond::CC_VELOCITY);
			// The item data carries the direction value itself, so here both values of an axis can
			// be chosen, unlike with the radio buttons.
			storeFlowDirection(fc, m_ui->comboBoxGroundWaterFlowDirections->currentData().toInt(),
							   { m_ui->comboBoxGroundWaterFlowDirections }, keepHeld);
			break;

		case FieldCond::FC_VOC_SOURCE:
			storeRow(m_ui->widgetCCSelectVOCSource, ClimateCond::CC_VOC_SOURCE);
			break;

		case FieldCond::FC_RAIN_SOURCE: {
			const QComboBox * rain = m_ui->comboBoxRainSourceInterface;
			// Stores the name shown, not the position in the item data, because the condition
			// refers to its interface by name.
			fc.m_otherInterfaceReference = storeText(held.m_otherInterfaceReference, rain->currentText(), rain, keepHeld);
			storeParameter(fc, FieldCond::P_RAIN_FRACTION, m_ui->lineEditRainSourceFraction, "---", keepHeld);
			const int direction = m_ui->radioButton_RainSourceZDirection->isChecked() ? DIRECTION_Z
								  : m_ui->radioButton_RainSourceYDirection->isChecked() ? DIRECTION_Y : DIRECTION_X;
			storeFlowDirection(fc, direction, { m_ui->radioButton_RainSourceXDirection, m_ui->radioButton_RainSourceYDirection,
												m_ui->radioButton_RainSourceZDirection }, keepHeld);
		} break;

		case FieldCond::FC_HEAT_EXCHANGER:
			storeRow(m_ui->widgetCCSelectHeatExchangerTemperature, ClimateCond::CC_TEMPERATURE);
			storeParameter(fc, FieldCond::P_HEAT_TRANSFER_COEFFICIENT, m_ui->lineEditHeatExchangerTransferCoefficient, "W/K", keepHeld);
			break;

		case FieldCond::FC_WATER_CONVECTION:
			storeParameter(fc, FieldCond::P_DAMPING, m_ui->lineEditWaterConvectionDampingFactor, "---", keepHeld);
			storeParameter(fc, FieldCond::P_PHYSICAL_HEIGHT, m_ui->lineEditWaterConvectionPhysicalHeight, "m", keepHeld);
			break;

		case FieldCond::FC_VOLUME_ABSORPTION:
			// The four numbers below are stored in the units in which fillPage() shows them. The
			// unit text has to be the same in both places, or the number shown would be stored
			// with another meaning.
			storeRow(m_ui->widgetCCSelectVolumeAbsorptionShortwaveRadiation, ClimateCond::CC_SW_RADIATION_IMPOSED);
			storeParameter(fc, FieldCond::P_REFLECTION, m_ui->lineEditVolumeAbsorptionSurfaceReflection, "---", keepHeld);
			storeParameter(fc, FieldCond::P_EXTINCTION, m_ui->lineEditVolumeAbsorptionExtinction, "1/m", keepHeld);
			storeParameter(fc, FieldCond::P_EXTINCTION2, m_ui->lineEditVolumeAbsorptionExtinction2, "1/m", keepHeld);
			storeParameter(fc, FieldCond::P_EXTINCTION2_WEIGHT, m_ui->lineEditVolumeAbsorptionExtinction2Weight, "---", keepHeld);
			storeFlowDirection(fc, m_ui->comboBoxVolumeAbsorptionFlowDirections->currentData().toInt(),
							   { m_ui->comboBoxVolumeAbsorptionFlowDirections }, keepHeld);
			break;

		default:;
	}
}


// Stores one number field. An untouched field gives back the held parameter whole, with its own
// unit and digits; a height held in another length unit is not turned into metres just because the
// page shows metres.
void HyrFieldConditionEditDialog::storeParameter(FieldCond & fc, int index, QtVela::ValidatingLineEdit * edit,
												 const char * unitName, bool keepHeld) const
{
	const KOR::Parameter & held = m_heldFieldCond.m_para[index];
	const KOR::Unit unit(unitName);
	// The last condition matters for a held value that does not convert: the page showed a default
	// or an empty field in its place, so the field's content is stored instead.
	if (keepHeld && !m_snapshot.changed(edit) && convertible(held, unit)) {
		fc.m_para[index] = held;
		return;
	}
	edit->isValid(); // makes the shown number the field's value
	// The keyword becomes the parameter's name. Since an empty name means "not set", this is also
	// what makes the value count as present when the condition is read again.
	fc.m_para[index].set(HYGRION::KeywordList::Keyword(CATEGORY_PARA, index), edit->value(), unit);
}


// Stores a choice as a flag. 'inputs' are the widgets that together express it, and a change in
// one of them is enough for 'state' to replace the held flag.
void HyrFieldConditionEditDialog::storeFlag(FieldCond & fc, int index, bool state,
											std::initializer_list<const QWidget *> inputs, bool keepHeld) const
{
	const KOR::Flag & held = m_heldFieldCond.m_flag[index];
	// A held flag without a name was never set, so it is written out with the state the page
	// showed.
	if (keepHeld && !held.m_name.empty() && !m_snapshot.changed(inputs)) {
		fc.m_flag[index] = held;
		return;
	}
	fc.m_flag[index].m_name = HYGRION::KeywordList::Keyword(CATEGORY_FLAG, index);
	fc.m_flag[index].m_state = state;
}


void HyrFieldConditionEditDialog::storeFlowDirection(FieldCond & fc, int direction,
													 std::initializer_list<const QWidget *> inputs, bool keepHeld) const
{
	// The held value can be finer than the page shows, as three buttons stand for six values.
	// Writing it back when nothing was touched avoids reducing a 1, 3 or 5 to 0, 2 or 4.
	const KOR::IntPara & held = m_heldFieldCond.m_intPara[FieldCond::IP_FLOW_DIRECTION];
	if (keepHeld && !held.name.empty() && !m_snapshot.changed(inputs)) {
		fc.m_intPara[FieldCond::IP_FLOW_DIRECTION] = held;
		return;
	}
	// The direction is the single integer parameter this dialog writes. Its keyword name marks it
	// as set for showDirection() and showFlowDirection().
	fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].set(HYGRION::KeywordList::Keyword(CATEGORY_INTPARA, FieldCond::IP_FLOW_DIRECTION),
												   direction);
}


std::string HyrFieldConditionEditDialog::storeText(const std::string & held, const QString & text, const QWidget * input,
												   bool keepHeld) const
{
	// Returns the held text byte for byte, without the way through QString and, for the schedule,
	// without the trimming done by the caller. An empty held text is no former choice, so what the
	// input shows is taken then.
	if (keepHeld && !held.empty() && !m_snapshot.changed(input))
		return held;
	return text.toUtf8().toStdString();
}
