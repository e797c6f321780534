/*
 * Lets the user edit one contact condition in a modal dialog and writes the result back only when
 * the dialog is accepted. edit() copies the condition and the foil catalogues into members, fills
 * the page of the condition's type from that copy, and then takes a snapshot of the inputs.
 * Changing the type or the kind refills the affected page from the same held copy. accept() checks
 * the name and the numbers that take part in the chosen type, and keeps the dialog open at the
 * first problem. After that, store() rebuilds the condition from the inputs, using the snapshot to
 * decide which held values go back exactly as they were.
 */
#include "HyrContactConditionEditDialog.h"
#include "ui_HyrContactConditionEditDialog.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include <QComboBox>
#include <QLayout>
#include <QMessageBox>
#include <QPen>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <MM_VaporContactResistanceModel.h>

#include <Chl_LineSeriesContentModel.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "KeywordListQt.h"

using HYGRION::ContactCond;

namespace {

// The category names select the enumeration in the keyword list; the enum value is then the index
// within it. They serve both the combo box texts and the names written to parameters and flags, so
// a wrong string here would affect stored data as well as the display.
const char * const CATEGORY_TYPE = "ContactCond::condition_t";
const char * const CATEGORY_KIND = "ContactCond::kind_t";
const char * const CATEGORY_PARA = "ContactCond::para_t";
const char * const CATEGORY_FLAG = "ContactCond::flag_t";

/*! Item data of a foil entry: the material ID (Qt::UserRole) of a catalogue foil; this role marks
	the condition's own foil, which no catalogue entry shows.
*/
const int OWN_FOIL_ROLE = Qt::UserRole + 1;

/*! What the air/material fields show for a parameter the condition does not hold, rows 0 to 5. */
const double AIR_MATERIAL_INITIAL_VALUES[6] = { 8, 4, 1, 1.5e-8, 2.4e-8, 1 };

/*! The weight factors and scaling parameters of one direction of a foil: the condition's
	parameter, the material model's parameter and its default.
*/
struct FoilParameter {
	ContactCond::para_t								m_para;
	MM::VaporContactResistanceModel::Param			m_modelPara;
	// A model value equal to this is not written to the condition, so the number has to agree with
	// what an unset parameter means.
	double											m_default;
};

// Storing walks both tables with a fixed count of 4, so a further parameter needs a larger array
// and changed loops in storeInput().
const FoilParameter POSITIVE_FOIL_PARAMETERS[4] = {
	{ ContactCond::P_WEIGHT_FACTOR_POS, MM::VaporContactResistanceModel::P_WEIGHT_FACTOR_POS, 1 },
	{ ContactCond::P_SCALING_A_POS, MM::VaporContactResistanceModel::P_SCALING_A_POS, 0 },
	{ ContactCond::P_SCALING_B_POS, MM::VaporContactResistanceModel::P_SCALING_B_POS, 0 },
	{ ContactCond::P_SCALING_C_POS, MM::VaporContactResistanceModel::P_SCALING_C_POS, 0 },
};

const FoilParameter NEGATIVE_FOIL_PARAMETERS[4] = {
	{ ContactCond::P_WEIGHT_FACTOR_NEG, MM::VaporContactResistanceModel::P_WEIGHT_FACTOR_NEG, 1 },
	{ ContactCond::P_SCALING_A_NEG, MM::VaporContactResistanceModel::P_SCALING_A_NEG, 0 },
	{ ContactCond::P_SCALING_B_NEG, MM::VaporContactResistanceModel::P_SCALING_B_NEG, 0 },
	{ ContactCond::P_SCALING_C_NEG, MM::VaporContactResistanceModel::P_SCALING_C_NEG, 0 },
};

// The keyword doubles as the parameter's name, and a non-empty name is what marks a parameter as
// set throughout this dialog.
const char * paraKeyword(ContactCond::para_t p) {
	return HYGRION::KeywordList::Keyword(CATEGORY_PARA, p);
}

/*! The value a field shows for a parameter: its stored value, or 'initial' when it is not set. */
double shownValue(const KOR::Parameter & para, double initial) {
	// An empty name means not set, whatever the value says. A condition without a heat exchange
	// slope therefore shows 4 (row 1 of the initial values), while a stored slope of 0 is shown as
	// 0.
	return para.name.empty() ? initial : para.value;
}

/*! The entry text of a catalogue foil: "<ID> - <English name>". */
QString foilEntryText(const MM::Material & foil) {
	// This text is more than a label: it is stored as the condition's foil name and compared with
	// the entries when the condition is opened again. Changing the format would stop stored names
	// from matching their catalogue entries. The name is asked for in English so that the text
	// does not follow the language of the user interface.
	return QString("%1 - %2").arg(foil.m_id).arg(QString::fromStdString(foil.m_identification.m_name.string("en", false)));
}

/*! Fills 'combo' with one entry per foil (its ID as item data). */
void addFoilEntries(QComboBox * combo, const std::vector<MM::Material> & foils) {
	// addItem() puts its second argument under Qt::UserRole, which is the role currentData() reads
	// by default in foilMaterial().
	for (const MM::Material & foil : foils)
		combo->addItem(foilEntryText(foil), foil.m_id);
}

/*! The foil with that ID; the first wins. Null when none has it. */
const MM::Material * foilById(const std::vector<MM::Material> & foils, const QVariant & id) {
	// An entry without an ID, such as "User-defined", yields an invalid variant. toUInt() would
	// turn that into 0 and could match a foil whose ID is 0.
	if (!id.isValid())
		return nullptr;
	const unsigned int wanted = id.toUInt();
	for (const MM::Material & foil : foils)
		if (foil.m_id == wanted)
			return &foil;
	return nullptr;
}

/*! Relative humidity (fraction) in % and sd-value in m of an sd(rh) function, for the chart. */
void chartValues(const KOR::LinearSpline & function, KOR::UnitVector & x, KOR::UnitVector & y) {
	// The humidity is held as a fraction and the chart's axis runs from 0 to 100, so the unit is
	// set first and the data converted after: 0.8 becomes 80. The sd-values are already in m and
	// need no conversion.
	x.m_unit = KOR::Unit("---");
	x.m_data = function.m_x;
	x.convert(KOR::Unit("%"));
	y.m_unit = KOR::Unit("m");
	y.m_data = function.m_y;
}

} // namespace


HyrContactConditionEditDialog::HyrContactConditionEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrContactConditionEditDialog)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so from here on a change to
	// a combo box can run the slots below.
	m_ui->setupUi(this);

	// The first item added to an empty combo box becomes current and emits the change signal. The
	// type slot would then index m_kinds, which has no elements until further down. The items are
	// added in enum order from 0, so the combo box index is the condition type itself and is used
	// as such everywhere.
	m_ui->comboBoxType->blockSignals(true);
	for (int t = 0; t < ContactCond::NUM_KC; ++t)
		m_ui->comboBoxType->addItem(QString("%1 [%2]").arg(KeywordListQt::Description(CATEGORY_TYPE, t),
														   QString::fromLatin1(HYGRION::KeywordList::Keyword(CATEGORY_TYPE, t))));
	m_ui->comboBoxType->blockSignals(false);

	m_ui->stackedWidget->setContentsMargins(0, 0, 0, 0);
	for (int i = 0; i < m_ui->stackedWidget->count(); ++i)
		m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);

	const double maxDouble = std::numeric_limits<double>::max();
	const QString positive = tr("A positive numeric value is required.");
	const QString numeric = tr("A numeric value is required.");
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditHeatFlowResistance, m_ui->lineEditVaporDiffusionSDValue,
												m_ui->lineEditLiquidWaterResistance, m_ui->lineEditAirFlowResistance,
												m_ui->lineEditExchangeCoeff_boundHeat, m_ui->lineEditExchangeCoeffSlope_boundHeat,
												m_ui->lineEditExchangeCoeff_boundVapor, m_ui->lineEditExchangeCoeffSlope_boundVapor })
	{
		field->setup(0, maxDouble, positive, false, false);
	}
	// any finite number: the exponents, the foil's sd-value and the mass transfer coefficient
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditExchangeCoeffExponent_boundHeat, m_ui->lineEditExchangeCoeffExponent_boundVapor,
												m_ui->lineEditFoilSDValue, m_ui->lineEditExchangeCoeff_VOCdiffusion })
	{
		field->setup(-maxDouble, maxDouble, numeric, false, false);
	}

	// Indexed by condition type. Types that get no list here, such as the foil with constant
	// sd-value and the additional resistances, keep an empty one, which disables the kind combo
	// box and makes currentKind() return NUM_KK. The order in a list is the order of the combo box
	// entries, and the first is the fallback kind.
	m_kinds.resize(ContactCond::NUM_KC);
	m_kinds[ContactCond::KC_AIR_MATERIAL_BOUNDARY] = { ContactCond::KK_EXCHANGE, ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT };
	m_kinds[ContactCond::KC_FOIL_ADAPTIVE] = { ContactCond::KK_DIRECTION_DEPENDENT, ContactCond::KK_DIRECTION_INDEPENDENT };
	m_kinds[ContactCond::KC_VOC_MASS_TRANSFER] = { ContactCond::KK_EXCHANGE };

	QtVela::ValidatingLineEdit * airMaterialFields[6] = {
		m_ui->lineEditExchangeCoeff_boundHeat, m_ui->lineEditExchangeCoeffSlope_boundHeat,
		m_ui->lineEditExchangeCoeffExponent_boundHeat, m_ui->lineEditExchangeCoeff_boundVapor,
		m_ui->lineEditExchangeCoeffSlope_boundVapor, m_ui->lineEditExchangeCoeffExponent_boundVapor };
	for (int row = 0; row < 6; ++row)
		airMaterialFields[row]->setValue(AIR_MATERIAL_INITIAL_VALUES[row]);

	// The dialog is the parent of the model and deletes it, so the destructor does not have to.
	m_chartModel = new CHL::LineSeriesContentModel(this);
	m_ui->widgetFoilChart->setModel(m_chartModel);
	m_ui->widgetFoilChart->setMinimumSize(200, 150);
}


HyrContactConditionEditDialog::~HyrContactConditionEditDialog() {
	// Frees the form structure only; the widgets it points to are children of the dialog and go
	// with it.
	delete m_ui;
}


// Runs the dialog for 'kc', whose place in the project's list is 'index', and returns true when it
// was accepted. 'kc' is left as it was on cancel. The held copy and the foil lists have to be in
// place before the type slot is called, because filling a page reads both.
bool HyrContactConditionEditDialog::edit(ContactCond & kc, int index) {
	m_contactCond = &kc;
	m_index = index;
	m_heldContactCond = kc;
	const HyrSettings & settings = HyrSettings::instance();
	// The lists are copied so that the entries and the foils they refer to stay the same for as
	// long as the dialog is open.
	m_foilsConstantSd = settings.m_foilsConstantSd;
	m_foilsSdFunction = settings.m_foilsSdFunction;
	m_foilsDirectionalSd = settings.m_foilsDirectionalSd;

	m_ui->lineEditName->setText(QString::fromStdString(kc.m_name));

	// a new condition opens as a foil with constant sd-value
	const int type = kc.m_type < ContactCond::NUM_KC ? kc.m_type : ContactCond::KC_FOIL;
	// setCurrentIndex() emits only when the index changes, so a second condition of the same type
	// would leave the page of the previous one on display. Blocking the signal and calling the
	// slot directly fills the page exactly once in either case.
	m_ui->comboBoxType->blockSignals(true);
	m_ui->comboBoxType->setCurrentIndex(type);
	on_comboBoxType_currentIndexChanged(type);
	m_ui->comboBoxType->blockSignals(false);

	// Has to come after the page is filled: the snapshot is the state against which later input
	// counts as a change. Taken earlier, filling the page would itself look like input by the
	// user.
	m_snapshot.take(findChildren<QWidget *>());

	const bool accepted = exec() == QDialog::Accepted;
	if (accepted)
		store(kc);
	m_contactCond = nullptr;
	return accepted;
}


// Closes the dialog only when each check passes; every refusal returns before QDialog::accept(),
// so the input stays on screen. The checks run from the name to the foil to the numbers, and one
// message is shown per attempt.
void HyrContactConditionEditDialog::accept() {
	const std::string name = m_ui->lineEditName->text().toUtf8().toStdString();
	if (name.empty()) {
		refuse(m_ui->lineEditName, tr("Please enter an ID name!"));
		return;
	}
	const std::vector<ContactCond> & list = HyrProjectHandler::instance().project().m_conditions.m_kcList;
	for (std::size_t i = 0; i < list.size(); ++i) {
		// The condition's own row is skipped, so an unchanged name is no duplicate. With m_index
		// 2, a match in row 2 is ignored and one in row 0 is refused. An index that fits no row,
		// such as -1, compares the name with the whole list.
		if (static_cast<int>(i) == m_index || list[i].m_name != name)
			continue;
		refuse(m_ui->lineEditName, tr("The ID name '%1' exists already. Please select a different ID name!")
								   .arg(m_ui->lineEditName->text().trimmed()));
		return;
	}
	// The combo box is at -1 only when it has no entries. The condition's own foil counts as an
	// entry, so a condition that brings its own foil passes even with an empty catalogue.
	if (m_ui->comboBoxType->currentIndex() == ContactCond::KC_FOIL_ADAPTIVE && m_ui->comboBox_FoilNameAdaptive->currentIndex() == -1) {
		refuse(m_ui->comboBox_FoilNameAdaptive, tr("Database does not contain adaptive foils."));
		return;
	}
	for (QtVela::ValidatingLineEdit * field : fieldsToCheck()) {
		if (field->isValid())
			continue;
		// an enabled, editable field shows the rule it breaks as its tool tip
		refuse(field, field->toolTip());
		return;
	}
	QDialog::accept();
}


// The number fields that matter for the selected type. Fields on other pages are left out, so a
// bad number on a page the user has left does not block accepting. An adaptive foil has no number
// fields and gives an empty list.
std::vector<QtVela::ValidatingLineEdit *> HyrContactConditionEditDialog::fieldsToCheck() const {
	std::vector<QtVela::ValidatingLineEdit *> fields;
	switch (m_ui->comboBoxType->currentIndex()) {
		case ContactCond::KC_AIR_MATERIAL_BOUNDARY :
			fields = { m_ui->lineEditExchangeCoeff_boundHeat, m_ui->lineEditExchangeCoeffSlope_boundHeat,
					   m_ui->lineEditExchangeCoeffExponent_boundHeat, m_ui->lineEditExchangeCoeff_boundVapor,
					   m_ui->lineEditExchangeCoeffSlope_boundVapor, m_ui->lineEditExchangeCoeffExponent_boundVapor };
			break;
		case ContactCond::KC_FOIL :
			fields = { m_ui->lineEditFoilSDValue };
			break;
		case ContactCond::KC_ADDITIONAL_RESISTANCE :
			fields = { m_ui->lineEditHeatFlowResistance, m_ui->lineEditVaporDiffusionSDValue,
					   m_ui->lineEditLiquidWaterResistance, m_ui->lineEditAirFlowResistance };
			break;
		case ContactCond::KC_VOC_MASS_TRANSFER :
			fields = { m_ui->lineEditExchangeCoeff_VOCdiffusion };
			break;
		default :
			break;
	}
	// a catalogue foil's sd-value is shown read-only
	fields.erase(std::remove_if(fields.begin(), fields.end(), [](const QtVela::ValidatingLineEdit * f) {
		return !f->isEnabled() || f->isReadOnly(); }), fields.end());
	return fields;
}


// Shows the message first and moves the focus after it is closed, so the user lands on the input
// to correct. The text is selected for line edits only; a combo box just gets the focus.
void HyrContactConditionEditDialog::refuse(QWidget * input, const QString & message) {
	QMessageBox::critical(this, tr("Input error"), message, QMessageBox::Ok);
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(input))
		edit->selectAll();
	input->setFocus(Qt::OtherFocusReason);
}


// *** resistance rows ***

void HyrContactConditionEditDialog::on_checkBoxHeatFlow_clicked(bool checked) {
	// Disabling the field keeps its text, so ticking the box again brings the number back. The
	// slot is bound to clicked(), which setChecked() does not emit; populateResistancesPage()
	// therefore sets the enabled state itself.
	m_ui->lineEditHeatFlowResistance->setEnabled(checked);
	m_ui->labelUnitHeatFlow->setEnabled(checked);
}


void HyrContactConditionEditDialog::on_checkBoxVaporDiffusion_clicked(bool checked) {
	m_ui->lineEditVaporDiffusionSDValue->setEnabled(checked);
	m_ui->labelUnitVaporDiffusion->setEnabled(checked);
}


void HyrContactConditionEditDialog::on_checkBoxLiquidWater_clicked(bool checked) {
	m_ui->lineEditLiquidWaterResistance->setEnabled(checked);
	m_ui->labelUnitLiquidWaters->setEnabled(checked);
}


void HyrContactConditionEditDialog::on_checkBoxAir_clicked(bool checked) {
	m_ui->lineEditAirFlowResistance->setEnabled(checked);
	m_ui->labelUnitAir->setEnabled(checked);
}


// *** type, kind and pages ***

int HyrContactConditionEditDialog::currentKind() const {
	// Returns the kind, not the combo box index, because the same index means different kinds for
	// different types. Index 1 is the velocity dependent exchange for the air/material boundary
	// but the direction independent function for an adaptive foil. Types without kinds give
	// NUM_KK, and an index outside the list gives the first kind.
	const int type = m_ui->comboBoxType->currentIndex();
	if (type < 0 || type >= ContactCond::NUM_KC || m_kinds[static_cast<std::size_t>(type)].empty())
		return ContactCond::NUM_KK;
	const std::vector<int> & kinds = m_kinds[static_cast<std::size_t>(type)];
	const int k = m_ui->comboBoxKind->currentIndex();
	return k >= 0 && k < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(k)] : kinds.front();
}


// 'type' must be a valid index of m_kinds; the calling slot checks that. Signals are blocked
// because clear() and the first addItem() change the current index and would refill a page while
// the list is still incomplete.
void HyrContactConditionEditDialog::populateKindComboBox(int type) {
	QComboBox * combo = m_ui->comboBoxKind;
	combo->blockSignals(true);
	combo->clear();
	const std::vector<int> & kinds = m_kinds[static_cast<std::size_t>(type)];
	combo->setEnabled(!kinds.empty());
	int current = 0;
	for (std::size_t i = 0; i < kinds.size(); ++i) {
		combo->addItem(QString("%1 [%2]").arg(KeywordListQt::Description(CATEGORY_KIND, kinds[i]),
											  QString::fromLatin1(HYGRION::KeywordList::Keyword(CATEGORY_KIND, kinds[i]))),
					   kinds[i]);
		// The held kind is preselected when the type offers it, otherwise the first entry. A
		// condition held as direction independent opens an adaptive foil at index 1; any kind the
		// list lacks leaves index 0.
		if (kinds[i] == m_heldContactCond.m_kind)
			current = static_cast<int>(i);
	}
	if (!kinds.empty())
		combo->setCurrentIndex(current);
	combo->blockSignals(false);
}


void HyrContactConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	if (index < 0 || index >= ContactCond::NUM_KC)
		return;
	// The kinds come first because the page functions below ask currentKind(), which would
	// otherwise combine the new type with the index of the old list.
	populateKindComboBox(index);
	switch (index) {
		// Pages are filled from the held condition, not from earlier input. A heat exchange
		// coefficient changed to 12 is back at its held value, or at 8 if none is held, after
		// switching to another type and returning.
		case ContactCond::KC_AIR_MATERIAL_BOUNDARY :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageAirMatBoundary);
			populateAirMatBoundaryPage();
			break;
		case ContactCond::KC_FOIL :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageFoil);
			populateFoilPage();
			break;
		case ContactCond::KC_FOIL_ADAPTIVE :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageFoilAdaptive);
			populateFoilAdaptivePage();
			break;
		case ContactCond::KC_ADDITIONAL_RESISTANCE :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageResistances);
			populateResistancesPage();
			break;
		default :
			m_ui->stackedWidget->setCurrentWidget(m_ui->pageAirMatVOCTransfer);
			populateAirMatVOCTransferPage();
			break;
	}
}


// Only types whose page may depend on the kind are refilled; the visible page stays. As with a
// change of type, the refill starts from the held condition.
void HyrContactConditionEditDialog::on_comboBoxKind_currentIndexChanged(int) {
	switch (m_ui->comboBoxType->currentIndex()) {
		case ContactCond::KC_AIR_MATERIAL_BOUNDARY :	populateAirMatBoundaryPage(); break;
		case ContactCond::KC_FOIL :						populateFoilPage(); break;
		case ContactCond::KC_FOIL_ADAPTIVE :			populateFoilAdaptivePage(); break;
		default :										break;
	}
}


// A row is ticked when the held condition has the parameter set, and its field and unit label are
// enabled to match.
void HyrContactConditionEditDialog::populateResistancesPage() {
	const ContactCond & kc = m_heldContactCond;
	struct Row {
		ContactCond::para_t				m_para;
		QCheckBox *						m_box;
		QtVela::ValidatingLineEdit *	m_field;
		QLabel *						m_unit;
	};
	const Row rows[4] = {
		{ ContactCond::P_HEAT_CONDUCTION_RESISTANCE, m_ui->checkBoxHeatFlow, m_ui->lineEditHeatFlowResistance, m_ui->labelUnitHeatFlow },
		{ ContactCond::P_VAPOR_DIFFUSION_SD, m_ui->checkBoxVaporDiffusion, m_ui->lineEditVaporDiffusionSDValue, m_ui->labelUnitVaporDiffusion },
		{ ContactCond::P_WATER_CONDUCTION_RESISTANCE, m_ui->checkBoxLiquidWater, m_ui->lineEditLiquidWaterResistance, m_ui->labelUnitLiquidWaters },
		{ ContactCond::P_AIR_CONVECTION_RESISTANCE, m_ui->checkBoxAir, m_ui->lineEditAirFlowResistance, m_ui->labelUnitAir },
	};
	for (const Row & row : rows) {
		const KOR::Parameter & para = kc.m_para[row.m_para];
		// a row without value keeps the text the field had
		if (!para.name.empty())
			row.m_field->setValue(para.value);
		row.m_box->setChecked(!para.name.empty());
		row.m_field->setEnabled(row.m_box->isChecked());
		row.m_unit->setEnabled(row.m_box->isChecked());
	}
}


void HyrContactConditionEditDialog::populateAirMatBoundaryPage() {
	const ContactCond & kc = m_heldContactCond;
	const ContactCond::para_t paras[6] = {
		ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, ContactCond::P_HEAT_EXCHANGE_SLOPE, ContactCond::P_HEAT_EXCHANGE_EXPONENT,
		ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, ContactCond::P_VAPOR_EXCHANGE_SLOPE, ContactCond::P_VAPOR_EXCHANGE_EXPONENT };
	QtVela::ValidatingLineEdit * fields[6] = {
		m_ui->lineEditExchangeCoeff_boundHeat, m_ui->lineEditExchangeCoeffSlope_boundHeat,
		m_ui->lineEditExchangeCoeffExponent_boundHeat, m_ui->lineEditExchangeCoeff_boundVapor,
		m_ui->lineEditExchangeCoeffSlope_boundVapor, m_ui->lineEditExchangeCoeffExponent_boundVapor };
	QLabel * labels[6] = {
		m_ui->labelExchangeCoeff_boundHeat, m_ui->labelExchangeCoeffSlope_boundHeat,
		m_ui->labelExchangeCoeffExponent_boundHeat, m_ui->labelExchangeCoeff_boundVapor,
		m_ui->labelExchangeCoeffSlope_boundVapor, m_ui->labelExchangeCoeffExponent_boundVapor };
	// Read once before the loop; the kind combo box must already belong to this type, which
	// on_comboBoxType_currentIndexChanged() ensures.
	const bool velocityDependent = currentKind() == ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT;
	for (int row = 0; row < 6; ++row) {
		// the rows of the moving air model take part only in its kind
		const bool enabled = row == 0 || row == 3 || velocityDependent;
		fields[row]->setEnabled(enabled);
		labels[row]->setEnabled(enabled);
		// Disabled rows get their number too, so the user sees a usable proposal. It reaches the
		// condition only if the velocity dependent kind is selected when storing.
		fields[row]->setValue(shownValue(kc.m_para[paras[row]], AIR_MATERIAL_INITIAL_VALUES[row]));
	}
	m_ui->checkBoxAirBoundaryLiquid->setChecked(kc.m_flag[ContactCond::F_AIR_BOUNDARY_LIQUID].isEnabled());
}


void HyrContactConditionEditDialog::populateAirMatVOCTransferPage() {
	m_ui->lineEditExchangeCoeff_VOCdiffusion->setValue(m_heldContactCond.m_para[ContactCond::P_VOC_MASS_TRANSFER_COEFFICIENT].value);
}


// Catalogue entries carry no data under this role, and an invalid variant reads as false, so only
// the entry added by selectFoilEntry() qualifies.
bool HyrContactConditionEditDialog::isOwnFoilEntry(const QComboBox * combo) {
	return combo->currentIndex() != -1 && combo->currentData(OWN_FOIL_ROLE).toBool();
}


// Selects the entry whose text is the held foil name and returns true if there is one. With
// 'offered' set, a name the list lacks is appended as the condition's own foil, so opening a
// condition does not silently switch it to another foil. Without a match the first entry is
// selected, which is "User-defined" on the foil page and the first catalogue foil on the adaptive
// page; an empty list gives -1.
bool HyrContactConditionEditDialog::selectFoilEntry(QComboBox * combo, bool offered) const {
	const QString foilName = QString::fromStdString(m_heldContactCond.m_foilName);
	int index = foilName.isEmpty() ? -1 : combo->findText(foilName, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (index == -1 && offered && !foilName.isEmpty()) {
		combo->addItem(foilName);
		index = combo->count() - 1;
		// The mark keeps this entry apart from catalogue foils: it has no ID, and its data has to
		// come from the held condition instead.
		combo->setItemData(index, true, OWN_FOIL_ROLE);
	}
	const QSignalBlocker blocker(combo);
	combo->setCurrentIndex(index == -1 ? (combo->count() > 0 ? 0 : -1) : index);
	return index != -1;
}


void HyrContactConditionEditDialog::populateFoilPage() {
	const ContactCond & kc = m_heldContactCond;
	QComboBox * combo = m_ui->comboBox_FoilName;
	{
		const QSignalBlocker blocker(combo);
		combo->clear();
		// Has to stay the first entry: the code for this page treats index 0 as "no catalogue
		// foil".
		combo->addItem(tr("User-defined"));
		addFoilEntries(combo, m_foilsConstantSd);
	}
	// The own name is offered only if the held condition is a foil of this type; the name of an
	// adaptive foil would make no sense in this list.
	const bool matched = selectFoilEntry(combo, kc.m_type == ContactCond::KC_FOIL);
	m_ui->lineEditFoilSDValue->setReadOnly(false);
	m_ui->lineEditFoilSDValue->setValue(kc.m_para[ContactCond::P_VAPOR_DIFFUSION_SD].value);
	// the condition's own number, read-only for a catalogue foil, also when the database value has changed since
	m_ui->lineEditFoilSDValue->setReadOnly(matched && combo->currentIndex() > 0 && !isOwnFoilEntry(combo));
}


// Runs when the user picks an entry and, unlike filling the page, takes the number from the
// database. If a condition holds 2.3 m and the catalogue now says 2.5 m, opening it shows 2.3, and
// choosing another foil and then this one again shows 2.5. For "User-defined" and the condition's
// own foil the number on display stays and becomes editable.
void HyrContactConditionEditDialog::on_comboBox_FoilName_currentIndexChanged(int index) {
	const MM::Material * foil = index > 0 ? foilMaterial(ContactCond::KC_FOIL, currentKind()) : nullptr;
	if (foil == nullptr) {
		m_ui->lineEditFoilSDValue->setReadOnly(false);
		return;
	}
	m_ui->lineEditFoilSDValue->setReadOnly(false);
	m_ui->lineEditFoilSDValue->setValue(foil->m_paraTransport[MM::Material::SD].value);
	m_ui->lineEditFoilSDValue->setReadOnly(true);
}


void HyrContactConditionEditDialog::populateFoilAdaptivePage() {
	const ContactCond & kc = m_heldContactCond;
	const int kind = currentKind();
	QComboBox * combo = m_ui->comboBox_FoilNameAdaptive;
	{
		const QSignalBlocker blocker(combo);
		combo->clear();
		// The two kinds draw on separate catalogues, and foilMaterial() has to pick the same list
		// by the same test, or an ID would be looked up in the wrong one.
		addFoilEntries(combo, kind == ContactCond::KK_DIRECTION_INDEPENDENT ? m_foilsSdFunction : m_foilsDirectionalSd);
	}
	const bool directional = kind != ContactCond::KK_DIRECTION_INDEPENDENT;
	m_ui->radioButton_positiveDirection->setVisible(directional);
	m_ui->radioButton_negativeDirection->setVisible(directional);
	if (directional) {
		if (kc.m_flag[ContactCond::F_SD_POSITIVE_DIRECTION].isEnabled())
			m_ui->radioButton_positiveDirection->setChecked(true);
		else
			m_ui->radioButton_negativeDirection->setChecked(true);
	}
	// the condition's own functions are offered only for the type and kind they belong to
	selectFoilEntry(combo, kc.m_type == ContactCond::KC_FOIL_ADAPTIVE && kc.m_kind == kind);
	// The selection was made with signals blocked, so the chart has to be renewed by hand.
	on_comboBox_FoilNameAdaptive_currentIndexChanged(combo->currentIndex());
}


// Redraws the chart for the selected foil: from the held condition for its own foil, from the
// catalogue otherwise. Without a foil no curve is drawn, but the axes are still set up.
void HyrContactConditionEditDialog::on_comboBox_FoilNameAdaptive_currentIndexChanged(int) {
	const bool independent = currentKind() == ContactCond::KK_DIRECTION_INDEPENDENT;
	const KOR::LinearSpline * functions = nullptr;
	if (isOwnFoilEntry(m_ui->comboBox_FoilNameAdaptive)) {
		functions = m_heldContactCond.m_functions;
	}
	else if (const MM::Material * foil = foilMaterial(ContactCond::KC_FOIL_ADAPTIVE, currentKind())) {
		functions = foil->m_vaporContactResistance.m_functions;
	}

	m_chartModel->clear();
	m_chartModel->setData(false, CHL::AbstractChartModel::LegendVisible);
	m_chartModel->setData(QString(), CHL::AbstractChartModel::TitleText);
	double ymax = 0;
	if (functions != nullptr) {
		// A direction independent foil uses only the first function. For the other kind the first
		// is drawn in blue as the positive direction and the second in red as the negative one.
		const int count = independent ? 1 : 2;
		const Qt::GlobalColor colors[2] = { Qt::blue, Qt::red };
		const QString titles[2] = { independent ? QString() : tr("positive direction"), tr("negative direction") };
		for (int i = 0; i < count; ++i) {
			const KOR::LinearSpline & function = functions[i];
			KOR::UnitVector x, y;
			chartValues(function, x, y);
			m_chartModel->addDataSet(x, y, titles[i]);
			// The pen is addressed by series number. That number equals i because the model was
			// cleared above and one data set is added per pass, so the pen has to be set after
			// addDataSet().
			m_chartModel->setSeriesData(QVariant::fromValue(QPen(colors[i], 2)), i, CHL::AbstractLineSeriesModel::SeriesPen);
			for (double sd : function.m_y)
				ymax = std::max(ymax, sd);
		}
	}
	// The humidity axis is fixed to the full range in % so that curves of different foils can be
	// compared; automatic scaling is switched off to keep these limits.
	m_chartModel->setAxisData(0.0, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisMinimum);
	m_chartModel->setAxisData(100.0, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisMaximum);
	m_chartModel->setAxisData(false, CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisAutoScale);
	m_chartModel->setAxisData(tr("Relative Humidity [%]"), CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitleText);
	// without a positive sd-value (no foil) the axis still spans a range
	const double yTop = ymax > 0 ? 1.1*ymax : 1.0;
	m_chartModel->setAxisData(0.0, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMinimum);
	m_chartModel->setAxisData(yTop, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMaximum);
	m_chartModel->setAxisData(false, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisAutoScale);
	m_chartModel->setAxisData(tr("sd-value [m]"), CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisTitleText);
}


// The catalogue foil selected for 'type', or null for a user-defined foil, the condition's own
// foil or an empty list. 'kind' must be the one the adaptive combo box was filled for. The pointer
// refers to an element of the dialog's own lists and is valid until the next edit() replaces them.
const MM::Material * HyrContactConditionEditDialog::foilMaterial(int type, int kind) const {
	if (type == ContactCond::KC_FOIL) {
		// Index 0 is excluded here because it is "User-defined"; in the adaptive list below index
		// 0 is a real foil, so only -1 is excluded.
		if (m_ui->comboBox_FoilName->currentIndex() <= 0 || isOwnFoilEntry(m_ui->comboBox_FoilName))
			return nullptr;
		return foilById(m_foilsConstantSd, m_ui->comboBox_FoilName->currentData());
	}
	if (type == ContactCond::KC_FOIL_ADAPTIVE) {
		if (m_ui->comboBox_FoilNameAdaptive->currentIndex() == -1 || isOwnFoilEntry(m_ui->comboBox_FoilNameAdaptive))
			return nullptr;
		return foilById(kind == ContactCond::KK_DIRECTION_INDEPENDENT ? m_foilsSdFunction : m_foilsDirectionalSd,
						m_ui->comboBox_FoilNameAdaptive->currentData());
	}
	return nullptr;
}


// *** storing ***

void HyrContactConditionEditDialog::store(ContactCond & kc) const {
	const ContactCond & held = m_heldContactCond;
	// Accepting an existing condition without touching anything gives back exactly what it held,
	// including content the dialog has no input for. A new condition has no valid type yet and
	// must go on, even if the user accepted the proposals unchanged.
	if (held.m_type < ContactCond::NUM_KC && !m_snapshot.anyChanged()) {
		kc = held;
		return;
	}
	// Starting from an empty condition keeps parameters of the former type from surviving a
	// change, for example a heat resistance in what is now a foil. Type and kind have to be set
	// before storeInput(), which decides by them what to write.
	kc = ContactCond();
	kc.m_name = m_ui->lineEditName->text().toUtf8().toStdString();
	kc.m_type = static_cast<ContactCond::condition_t>(m_ui->comboBoxType->currentIndex());
	kc.m_kind = static_cast<ContactCond::kind_t>(currentKind());
	storeInput(kc);
}


// Writes one parameter. With 'keep' set, a held parameter is copied whole, with its own value and
// unit, instead of being read back from the text. If the condition did not hold it, the number on
// display is stored even with 'keep': an unset heat exchange coefficient shown as 8 becomes 8
// W/m2K. The unit passed must be the one the field is shown in.
void HyrContactConditionEditDialog::storeParameter(ContactCond & kc, ContactCond::para_t p, const QtVela::ValidatingLineEdit * field,
												   const char * unit, bool keep) const
{
	const KOR::Parameter & held = m_heldContactCond.m_para[p];
	if (keep && !held.name.empty()) {
		kc.m_para[p] = held;
		return;
	}
	field->isValid(); // makes the shown number the field's value
	kc.m_para[p].set(paraKeyword(p), field->value(), KOR::Unit(unit));
}


// Follows the same rule as storeParameter(). The name is written for a false state too, so a flag
// that is off is still recorded as set.
void HyrContactConditionEditDialog::storeFlag(ContactCond & kc, ContactCond::flag_t f, bool state, bool keep) const {
	const KOR::Flag & held = m_heldContactCond.m_flag[f];
	if (keep && !held.m_name.empty()) {
		kc.m_flag[f] = held;
		return;
	}
	kc.m_flag[f].m_name = HYGRION::KeywordList::Keyword(CATEGORY_FLAG, f);
	kc.m_flag[f].m_state = state;
}


void HyrContactConditionEditDialog::storeInput(ContactCond & kc) const {
	const ContactCond & held = m_heldContactCond;
	// an input writes back what the condition held only while the type stays and the input shows what it showed
	const bool sameType = kc.m_type == held.m_type;
	// True when the type is unchanged and none of the listed inputs differs from the snapshot. The
	// type test is needed because refilling another page changes what the inputs mean, not just
	// what they show.
	const auto kept = [this, sameType](std::initializer_list<const QWidget *> inputs) {
		return sameType && !m_snapshot.changed(inputs);
	};

	switch (kc.m_type) {
		case ContactCond::KC_AIR_MATERIAL_BOUNDARY : {
			storeParameter(kc, ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, m_ui->lineEditExchangeCoeff_boundHeat, "W/m2K",
						   kept({ m_ui->lineEditExchangeCoeff_boundHeat }));
			storeParameter(kc, ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, m_ui->lineEditExchangeCoeff_boundVapor, "s/m",
						   kept({ m_ui->lineEditExchangeCoeff_boundVapor }));
			// Slopes and exponents are stored for this kind only. Switching to the plain exchange
			// drops them, since 'kc' started out empty.
			if (kc.m_kind == ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT) {
				storeParameter(kc, ContactCond::P_HEAT_EXCHANGE_SLOPE, m_ui->lineEditExchangeCoeffSlope_boundHeat, "J/m3K",
							   kept({ m_ui->lineEditExchangeCoeffSlope_boundHeat }));
				storeParameter(kc, ContactCond::P_HEAT_EXCHANGE_EXPONENT, m_ui->lineEditExchangeCoeffExponent_boundHeat, "---",
							   kept({ m_ui->lineEditExchangeCoeffExponent_boundHeat }));
				storeParameter(kc, ContactCond::P_VAPOR_EXCHANGE_SLOPE, m_ui->lineEditExchangeCoeffSlope_boundVapor, "s2/m2",
							   kept({ m_ui->lineEditExchangeCoeffSlope_boundVapor }));
				storeParameter(kc, ContactCond::P_VAPOR_EXCHANGE_EXPONENT, m_ui->lineEditExchangeCoeffExponent_boundVapor, "---",
							   kept({ m_ui->lineEditExchangeCoeffExponent_boundVapor }));
			}
			storeFlag(kc, ContactCond::F_AIR_BOUNDARY_LIQUID, m_ui->checkBoxAirBoundaryLiquid->isChecked(),
					  kept({ m_ui->checkBoxAirBoundaryLiquid }));
		} break;

		case ContactCond::KC_FOIL : {
			const std::string entry = m_ui->comboBox_FoilName->currentText().toUtf8().toStdString();
			// The number is kept only together with its foil entry. After choosing another entry
			// the sd-value is read from the field, even if it happens to be the same number.
			const bool foilKept = sameType && entry == held.m_foilName;
			kc.m_foilName = entry;
			storeParameter(kc, ContactCond::P_VAPOR_DIFFUSION_SD, m_ui->lineEditFoilSDValue, "m",
						   foilKept && kept({ m_ui->lineEditFoilSDValue }));
		} break;

		case ContactCond::KC_FOIL_ADAPTIVE : {
			const bool directional = kc.m_kind != ContactCond::KK_DIRECTION_INDEPENDENT;
			storeFlag(kc, ContactCond::F_SD_POSITIVE_DIRECTION, m_ui->radioButton_positiveDirection->isChecked(),
					  kept({ m_ui->radioButton_positiveDirection, m_ui->radioButton_negativeDirection }));
			// the condition's own foil, or the foil it names for the kind it was stored for: its functions as stored,
			// also when the database foil has changed since
			const QString entry = m_ui->comboBox_FoilNameAdaptive->currentText();
			if (isOwnFoilEntry(m_ui->comboBox_FoilNameAdaptive)
				|| (sameType && kc.m_kind == held.m_kind && !held.m_foilName.empty() && entry == QString::fromStdString(held.m_foilName)))
			{
				// Functions and parameters are taken over together so that they always come from
				// the same state of the foil; parameters that were not set stay that way.
				kc.m_foilName = held.m_foilName;
				for (int f = 0; f < ContactCond::NUM_FT; ++f)
					kc.m_functions[f] = held.m_functions[f];
				for (const FoilParameter * group : { POSITIVE_FOIL_PARAMETERS, NEGATIVE_FOIL_PARAMETERS })
					for (int i = 0; i < 4; ++i)
						kc.m_para[group[i].m_para] = held.m_para[group[i].m_para];
				// Leaves the switch, so the catalogue data below does not overwrite what was just
				// copied.
				break;
			}
			kc.m_foilName = entry.toUtf8().toStdString();
			const MM::Material * foil = foilMaterial(ContactCond::KC_FOIL_ADAPTIVE, kc.m_kind);
			if (foil == nullptr)
				break;
			const MM::VaporContactResistanceModel & model = foil->m_vaporContactResistance;
			// Copies the curve of one direction and its four parameters from the catalogue foil.
			// With a weight factor of 0.7 and scaling values of 0, only the weight factor is
			// written.
			const auto copyDirection = [&kc, &model](ContactCond::function_t f, MM::VaporContactResistanceModel::Functions mf,
													 const FoilParameter * parameters)
			{
				kc.m_functions[f] = model.m_functions[mf];
				for (int i = 0; i < 4; ++i) {
					const double value = model.m_para[parameters[i].m_modelPara];
					// values equal to the model defaults stay unset
					if (value != parameters[i].m_default)
						kc.m_para[parameters[i].m_para].set(paraKeyword(parameters[i].m_para), value, KOR::Unit("---"));
				}
			};
			// A direction independent foil keeps its single curve in the positive slot, which is
			// also the one the chart draws for it.
			copyDirection(ContactCond::FT_SD_POS, MM::VaporContactResistanceModel::F_SD_POS_RH, POSITIVE_FOIL_PARAMETERS);
			if (directional)
				copyDirection(ContactCond::FT_SD_NEG, MM::VaporContactResistanceModel::F_SD_NEG_RH, NEGATIVE_FOIL_PARAMETERS);
		} break;

		case ContactCond::KC_ADDITIONAL_RESISTANCE : {
			struct Row {
				ContactCond::para_t						m_para;
				const QCheckBox *						m_box;
				const QtVela::ValidatingLineEdit *		m_field;
				const char *							m_unit;
			};
			const Row rows[4] = {
				{ ContactCond::P_HEAT_CONDUCTION_RESISTANCE, m_ui->checkBoxHeatFlow, m_ui->lineEditHeatFlowResistance, "m2K/W" },
				{ ContactCond::P_VAPOR_DIFFUSION_SD, m_ui->checkBoxVaporDiffusion, m_ui->lineEditVaporDiffusionSDValue, "m" },
				{ ContactCond::P_WATER_CONDUCTION_RESISTANCE, m_ui->checkBoxLiquidWater, m_ui->lineEditLiquidWaterResistance, "m/s" },
				{ ContactCond::P_AIR_CONVECTION_RESISTANCE, m_ui->checkBoxAir, m_ui->lineEditAirFlowResistance, "m/s" },
			};
			// A row that is not ticked writes nothing and so opens unticked next time. The box is
			// part of the comparison because ticking it alone, without changing the number,
			// already counts as new input.
			for (const Row & row : rows)
				if (row.m_box->isChecked())
					storeParameter(kc, row.m_para, row.m_field, row.m_unit, kept({ row.m_box, row.m_field }));
			// the resistances without input stay while the type stays; a vapour sd-value replaces the vapour resistance,
			// which the condition must not hold besides it
			if (sameType) {
				kc.m_para[ContactCond::P_SALT_DIFFUSION_RESISTANCE] = held.m_para[ContactCond::P_SALT_DIFFUSION_RESISTANCE];
				if (!m_ui->checkBoxVaporDiffusion->isChecked())
					kc.m_para[ContactCond::P_VAPOR_DIFFUSION_RESISTANCE] = held.m_para[ContactCond::P_VAPOR_DIFFUSION_RESISTANCE];
			}
		} break;

		case ContactCond::KC_VOC_MASS_TRANSFER :
			storeParameter(kc, ContactCond::P_VOC_MASS_TRANSFER_COEFFICIENT, m_ui->lineEditExchangeCoeff_VOCdiffusion, "m2/s",
						   kept({ m_ui->lineEditExchangeCoeff_VOCdiffusion }));
			break;

		default :
			break;
	}
}
