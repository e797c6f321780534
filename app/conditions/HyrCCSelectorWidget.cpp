/*
 * Builds the rows for choosing climate references and moves reference strings between an owner's
 * condition and those rows. Filling, checking and storing each run from a typed public method
 * through ccCombo() or accCombo() into one shared row method, with the quantity already resolved.
 * Marker data on the combo entries and a fill state kept per combo decide how a row's text is read
 * later. A row must be added before it is filled, checked or stored. The button works on a copy of
 * a condition and reaches the project through an undo command.
 */
#include "HyrCCSelectorWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_Locale.h>

#include "HyrClimateConditionEditDialog.h"
#include "HyrEditHelpers.h"
#include "HyrProjectHandler.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifyClimateCond.h"
#include "KeywordListQt.h"

// Empty until the first selector is constructed; each constructor sets it again, so the text
// follows the translation active at that time.
QString HyrCCSelectorWidget::m_placeholderText;

namespace {

/*! Marker of the location entry and of the interface entries (Qt::UserRole); such entries
	keep their own text under Qt::UserRole + 1.
*/
const int LOCATION_MARKER = -1;
// Both markers are negative because an entry without marker data reads as 0 through toInt(), which
// activeMarker() takes for an ordinary entry.
const int INTERFACE_MARKER = -2;

const char * const CC_CATEGORY = "ClimateCond::condition_t";
const char * const ACC_CATEGORY = "FieldCond::additionalClimate_t";

/*! The quantity an additional-climate type works with; an unmapped type counts as quantity 0. */
HYGRION::ClimateCond::condition_t additionalQuantity(int accType) {
	const auto & types = HYGRION::FieldCond::m_additionalClimateType;
	const auto it = types.find(static_cast<HYGRION::FieldCond::additionalClimate_t>(accType));
	return it == types.end() ? HYGRION::ClimateCond::condition_t(0) : it->second;
}

// Refers to the project's live list, so references and pointers into it must not be kept across a
// change of that list.
const std::vector<HYGRION::ClimateCond> & climateConditions() {
	return HyrProjectHandler::instance().project().m_conditions.m_ccList;
}

/*! The first condition named 'name' (whatever its quantity), or null. */
const HYGRION::ClimateCond * findCondition(const std::string & name, int * index = nullptr) {
	const std::vector<HYGRION::ClimateCond> & list = climateConditions();
	for (std::size_t i = 0; i < list.size(); ++i)
		if (list[i].m_name == name) {
			// Left untouched when nothing matches: onPushButtonPressed() presets -1 and reads that
			// as "not found".
			if (index != nullptr)
				*index = static_cast<int>(i);
			return &list[i];
		}
	return nullptr;
}

/*! The text of the location entry of a quantity. */
QString locationEntryText(HYGRION::ClimateCond::condition_t quantity) {
	// For display only, since it is translated: storeRow() writes locationClimateName() instead,
	// and fillRow() maps that name back to this entry.
	return HyrCCSelectorWidget::tr("[Current location]::%1").arg(KeywordListQt::Description(CC_CATEGORY, quantity));
}

/*! A constant "<number> <unit>" in stored form: the number in general notation with the fewest
	significant digits (at least 6, at most 17) that read back to the same value, "." as decimal
	separator, one blank and the unit name. Empty when 'text' is no constant.
*/
QString constantNormalForm(const QString & text) {
	KOR::Parameter para;
	// This check has to come first, because the use of parts[1] below relies on the text having
	// both a number and a unit.
	if (!QString2Parameter(text, "Value", para))
		return QString();
	static const QRegularExpression separator(" |\t");
	const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
	bool ok = false;
	const double value = QString2Double(parts[0], &ok);
	if (!ok)
		return QString();
	return shortestNumberText(value) + " " + parts[1];
}

/*! A reference that reads as a constant as the row shows it: as it is stored, with the
	program's decimal sign in its number ("20.5 C" shows "20,5 C" in German); any other reference
	as it is.
*/
QString shownReferenceText(const QString & reference) {
	// The normal form serves only as a test here; the digits shown stay those of the stored text,
	// so "20.50 C" is not shortened.
	if (constantNormalForm(reference).isEmpty())
		return reference;
	static const QRegularExpression separator(" |\t");
	// A separator exists because the text passed as a constant. For "20.5 C" end is 4: the number
	// part is "20.5" and the rest " C" is appended unchanged, so a dot in the unit part would not
	// be replaced.
	const qsizetype end = reference.indexOf(separator);
	QString number = reference.left(end);
	number.replace('.', QtVela::Locale().decimalPoint());
	return number + reference.mid(end);
}

} // namespace


std::string trimmedStdString(const QString & text) {
	return text.trimmed().toUtf8().toStdString();
}


HyrCCSelectorWidget::HyrCCSelectorWidget(QWidget * parent) :
	QWidget(parent),
	m_layout(new QGridLayout(this))
{
	m_placeholderText = tr("<select or create new...>");
	m_layout->setContentsMargins(0, 0, 0, 0);
	setLayout(m_layout);
}


HyrCCSelectorWidget::~HyrCCSelectorWidget() {
}


void HyrCCSelectorWidget::addClimateConditionRow(HYGRION::ClimateCond::condition_t ccType, const QString & label) {
	addRow(false, ccType, label);
}


void HyrCCSelectorWidget::addAdditionalClimateConditionRow(HYGRION::FieldCond::additionalClimate_t accType,
														   const QString & label)
{
	addRow(true, accType, label);
}


void HyrCCSelectorWidget::addRow(bool additional, int key, const QString & label) {
	const char * category = additional ? ACC_CATEGORY : CC_CATEGORY;
	const QString description = KeywordListQt::Description(category, key);
	QLabel * labelWidget = new QLabel(label.isEmpty() ? description : label, this);
	labelWidget->setToolTip(QString("%1 [%2]").arg(description, QString::fromUtf8(HYGRION::KeywordList::Keyword(category, key))));
	QComboBox * combo = new QComboBox(this);
	combo->setEditable(true);
	// typed text never becomes an entry: the entries are the project's
	combo->setInsertPolicy(QComboBox::NoInsert);
	QPushButton * button = new QPushButton(this);
	// An empty QGridLayout already counts one row, so the first selector row lands in grid row 1.
	// The maps therefore keep the real grid row, which differs from the position in m_ccTypes or
	// m_accTypes.
	const int row = m_layout->rowCount();
	m_layout->addWidget(labelWidget, row, 0);
	m_layout->addWidget(combo, row, 1);
	m_layout->addWidget(button, row, 2);
	m_layout->setColumnStretch(1, 1);
	if (additional) {
		// Keys must be unique within a kind: a second row with the same key would take over the
		// map entry, and the earlier row could no longer be reached by its key. The two kinds have
		// separate maps because their numeric keys may coincide.
		m_accRowIndexMap[key] = row;
		m_accTypes.append(key);
	}
	else {
		m_ccRowIndexMap[key] = row;
		m_ccTypes.append(key);
	}
	m_comboBoxButtonMap[combo] = button;
	// Both slots find their row through sender(), so they work only when invoked by these signals;
	// other code calls updateButtonText() with the combo box.
	connect(combo, &QComboBox::editTextChanged, this, &HyrCCSelectorWidget::onComboBoxTextChanged);
	connect(button, &QPushButton::pressed, this, &HyrCCSelectorWidget::onPushButtonPressed);
}


QComboBox * HyrCCSelectorWidget::comboOfRow(int row) const {
	// Relies on the column order set in addRow(): label 0, combo box 1, button 2.
	QLayoutItem * item = m_layout->itemAtPosition(row, 1);
	Q_ASSERT(item != nullptr);
	return qobject_cast<QComboBox *>(item->widget());
}


QComboBox * HyrCCSelectorWidget::ccCombo(int ccType) const {
	const auto it = m_ccRowIndexMap.find(ccType);
	// The row must have been added before; the assertion checks this in debug builds only.
	Q_ASSERT_X(it != m_ccRowIndexMap.end(), "HyrCCSelectorWidget", "m_ccRowIndexMap.contains(ccType)");
	return comboOfRow(it->second);
}


QComboBox * HyrCCSelectorWidget::accCombo(int accType) const {
	const auto it = m_accRowIndexMap.find(accType);
	Q_ASSERT_X(it != m_accRowIndexMap.end(), "HyrCCSelectorWidget", "m_accRowIndexMap.contains(accType)");
	return comboOfRow(it->second);
}


void HyrCCSelectorWidget::setClimateConditionReference(HYGRION::ClimateCond::condition_t ccType,
													   const std::string & reference)
{
	fillRow(ccCombo(ccType), ccType, reference);
}


void HyrCCSelectorWidget::setAdditionalClimateConditionReference(HYGRION::FieldCond::additionalClimate_t accType,
																 const std::string & reference)
{
	// Additional types that map to the same quantity offer the same entries but remain separate
	// rows, because the row is found by type and only its content by quantity.
	fillRow(accCombo(accType), additionalQuantity(accType), reference);
}


void HyrCCSelectorWidget::fillRow(QComboBox * combo, HYGRION::ClimateCond::condition_t quantity,
								  const std::string & reference)
{
	// Clearing and adding entries would otherwise emit editTextChanged for half-filled states. The
	// previous blocking state is restored at the end, so a caller that had already blocked the
	// signals keeps them blocked.
	const bool blocked = combo->blockSignals(true);
	combo->clear();
	combo->addItem(m_placeholderText);
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	for (const HYGRION::ClimateCond & cc : project.m_conditions.m_ccList)
		if (cc.m_type == quantity)
			combo->addItem(QString::fromStdString(cc.m_name));
	// An empty name means that the location provides no climate for this quantity, so the row gets
	// no such entry.
	if (!HYGRION::ClimateCond::locationClimateName(quantity).empty()) {
		const QString text = locationEntryText(quantity);
		combo->addItem(text);
		combo->setItemData(combo->count() - 1, LOCATION_MARKER, Qt::UserRole);
		combo->setItemData(combo->count() - 1, text, Qt::UserRole + 1);
	}
	for (const HYGRION::Interface & iface : project.m_conditions.m_interfaceList) {
		// An empty name means that this interface generates no climate of this quantity.
		const QString name = QString::fromStdString(HYGRION::climateName(quantity, iface.interfaceType(), iface.m_name));
		if (name.isEmpty())
			continue;
		combo->addItem(name);
		combo->setItemData(combo->count() - 1, INTERFACE_MARKER, Qt::UserRole);
		combo->setItemData(combo->count() - 1, name, Qt::UserRole + 1);
	}

	const QString text = QString::fromStdString(reference);
	if (reference.empty()) {
		combo->setCurrentIndex(0);
	}
	else {
		// The search is case-sensitive and returns the first match. Project conditions were added
		// before the interface entries, so a condition wins over an interface climate of the same
		// name.
		const int idx = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (idx != -1) {
			combo->setCurrentIndex(idx);
		}
		else if (reference == HYGRION::ClimateCond::locationClimateName(quantity)) {
			// The reference is not empty here, so equality means the location name is not empty
			// either, and the entry was added above.
			const int location = combo->findData(LOCATION_MARKER, Qt::UserRole);
			Q_ASSERT_X(location != -1, "HyrCCSelectorWidget", "idx != -1");
			combo->setCurrentIndex(location);
		}
		else {
			// The reference matches no entry, as with a constant or the name of a condition that
			// is gone or has another quantity. The text is put over the placeholder entry, so the
			// index stays 0 and no marker applies.
			combo->setCurrentIndex(0);
			combo->setEditText(shownReferenceText(text));
		}
	}
	FillState & state = m_fillStates[combo];
	// Taken after the selection is final. The text is the shown form, which may differ from the
	// reference: "20.5 C" can be held while "20,5 C" is shown.
	state.m_reference = reference;
	state.m_index = combo->currentIndex();
	state.m_text = combo->currentText();
	// Needed explicitly because the blocked signals did not reach onComboBoxTextChanged().
	updateButtonText(combo);
	combo->blockSignals(blocked);
}


int HyrCCSelectorWidget::activeMarker(const QComboBox * combo) {
	// Typing into the combo box does not by itself change the current index. After choosing the
	// location entry and typing "20 C", the marker is still -1 here, and only the text comparison
	// below turns the result into 0.
	const int marker = combo->currentData(Qt::UserRole).toInt();
	if (marker >= 0)
		return 0;
	const QString own = combo->itemData(combo->currentIndex(), Qt::UserRole + 1).toString();
	return combo->currentText().trimmed() == own ? marker : 0;
}


void HyrCCSelectorWidget::updateButtonText(QComboBox * combo) {
	Q_ASSERT_X(m_comboBoxButtonMap.contains(combo), "HyrCCSelectorWidget", "m_comboBoxButtonMap.contains(combo)");
	QPushButton * button = m_comboBoxButtonMap.value(combo);
	if (button == nullptr)
		return;
	const QString t = combo->currentText().trimmed();
	// Location and interface entries have no condition in the project's list to edit. The button
	// is switched on again only while the combo box is enabled, so typing cannot revive the button
	// of a disabled row.
	if (activeMarker(combo) < 0)
		button->setEnabled(false);
	else if (combo->isEnabled())
		button->setEnabled(true);
	// The quantity is ignored here just as in onPushButtonPressed(), so the caption agrees with
	// what a press will do.
	if (t != m_placeholderText && findCondition(t.toUtf8().toStdString()) != nullptr)
		button->setText(tr("Edit..."));
	else
		button->setText(tr("Create new..."));
}


void HyrCCSelectorWidget::onComboBoxTextChanged(const QString &) {
	QComboBox * combo = qobject_cast<QComboBox *>(sender());
	if (combo != nullptr)
		updateButtonText(combo);
}


void HyrCCSelectorWidget::setClimateConditionEnabled(HYGRION::ClimateCond::condition_t ccType, bool enabled) {
	setRowEnabled(m_ccRowIndexMap.at(ccType), enabled);
}


void HyrCCSelectorWidget::setAdditionalClimateConditionEnabled(HYGRION::FieldCond::additionalClimate_t accType,
															   bool enabled)
{
	setRowEnabled(m_accRowIndexMap.at(accType), enabled);
}


void HyrCCSelectorWidget::setClimateConditionVisible(HYGRION::ClimateCond::condition_t ccType, bool visible) {
	setRowVisible(m_ccRowIndexMap.at(ccType), visible);
}


void HyrCCSelectorWidget::setAdditionalClimateConditionVisible(HYGRION::FieldCond::additionalClimate_t accType,
															   bool visible)
{
	setRowVisible(m_accRowIndexMap.at(accType), visible);
}


void HyrCCSelectorWidget::setRowEnabled(int row, bool enabled) {
	QComboBox * combo = comboOfRow(row);
	m_layout->itemAtPosition(row, 0)->widget()->setEnabled(enabled);
	// The enabled state is more than appearance: checkRow() passes a disabled row and storeRow()
	// leaves its reference alone.
	combo->setEnabled(enabled);
	m_comboBoxButtonMap.value(combo)->setEnabled(enabled && activeMarker(combo) != LOCATION_MARKER);
}


void HyrCCSelectorWidget::setRowVisible(int row, bool visible) {
	for (int column = 0; column < 3; ++column) {
		QWidget * w = m_layout->itemAtPosition(row, column)->widget();
		w->setVisible(visible);
		// Hiding also disables, which takes the row out of checking and storing. Showing enables
		// all three widgets whatever their earlier state, so a row meant to be visible but
		// disabled needs its enabled state set after this call.
		w->setEnabled(visible);
	}
}


bool HyrCCSelectorWidget::checkClimateConditionInput(HYGRION::ClimateCond::condition_t ccType) {
	return checkRow(ccCombo(ccType), ccType, true);
}


bool HyrCCSelectorWidget::checkAdditionalClimateConditionInput(HYGRION::FieldCond::additionalClimate_t accType) {
	return checkRow(accCombo(accType), additionalQuantity(accType), false);
}


void HyrCCSelectorWidget::showError(QComboBox * combo, const QString & message, bool selectAndFocus) {
	QMessageBox::critical(this, tr("Invalid climate condition"), message, QMessageBox::Ok);
	if (selectAndFocus) {
		combo->lineEdit()->selectAll();
		combo->setFocus(Qt::OtherFocusReason);
	}
}


bool HyrCCSelectorWidget::checkRow(QComboBox * combo, HYGRION::ClimateCond::condition_t quantity, bool ccRow) {
	// isEnabled() is also false while a parent widget is disabled, so disabling the whole selector
	// lets its rows pass.
	if (!combo->isEnabled())
		return true;
	const QString t = combo->currentText().trimmed();
	if (t == m_placeholderText) {
		showError(combo, tr("A climate condition is required. Please select a climate condition or enter a constant value."), true);
		return false;
	}
	const int marker = activeMarker(combo);
	if (marker == LOCATION_MARKER)
		return true;
	const std::string name = t.toUtf8().toStdString();
	if (marker == INTERFACE_MARKER) {
		// Compared with the project's present interfaces, because the entry dates from the last
		// fill and its interface may have been renamed or removed since.
		for (const HYGRION::Interface & iface : HyrProjectHandler::instance().project().m_conditions.m_interfaceList)
			if (HYGRION::climateName(quantity, iface.interfaceType(), iface.m_name) == name)
				return true;
		showError(combo, tr("There is not such climate condition defined."), false);
		return false;
	}
	// Names are tried before constants, in the same order as in storeRow(): a condition called "20
	// C" is taken as that condition and must have the row's quantity.
	if (const HYGRION::ClimateCond * cc = findCondition(name)) {
		if (cc->m_type == quantity)
			return true;
		showError(combo, tr("The selected climate condition definition does not have the correct condition type."), ccRow);
		return false;
	}
	KOR::Parameter para;
	if (!QString2Parameter(t, "Value", para)) {
		showError(combo, tr("There is not such climate condition defined, or the parameter string has an invalid format "
							"(expected '<value> <unit>'). Possibly the entered unit is invalid/unknown."), true);
		return false;
	}
	const KOR::Unit required(HYGRION::KeywordList::Unit(CC_CATEGORY, quantity));
	// Units convert into each other when they share a base unit, so the typed unit need not be the
	// row's own. A length such as "20 m" is refused for a temperature.
	if (para.IO_unit.base_id() != required.base_id()) {
		const KOR::Unit base(required.base_id());
		showError(combo, tr("The unit '%1' entered for this constant climate condition parameter cannot be converted "
							"to the requested parameter unit '%2'.")
				  .arg(QString::fromStdString(para.IO_unit.name()), QString::fromStdString(base.name())), true);
		return false;
	}
	return true;
}


void HyrCCSelectorWidget::storeClimateConditionReference(HYGRION::ClimateCond::condition_t ccType,
														 std::string & reference) const
{
	storeRow(ccCombo(ccType), ccType, true, reference);
}


void HyrCCSelectorWidget::storeAdditionalClimateConditionReference(HYGRION::FieldCond::additionalClimate_t accType,
																   std::string & reference) const
{
	storeRow(accCombo(accType), additionalQuantity(accType), false, reference);
}


void HyrCCSelectorWidget::storeRow(const QComboBox * combo, HYGRION::ClimateCond::condition_t quantity, bool ccRow,
								   std::string & reference) const
{
	if (!combo->isEnabled())
		return;
	// a row left as it was filled gives back what it was given
	const auto state = m_fillStates.constFind(combo);
	// Index and text must both match, because two entries can show the same text. Since states are
	// compared, not edits, text that was changed and then restored counts as unchanged and "20.0
	// C" is not rewritten to "20 C".
	if (state != m_fillStates.constEnd() && state->m_index == combo->currentIndex()
		&& state->m_text == combo->currentText())
	{
		reference = state->m_reference;
		return;
	}
	const QString text = combo->currentText();
	const std::string trimmed = trimmedStdString(text);
	const int marker = activeMarker(combo);
	// The canonical name is stored, not the translated entry text, so the reference does not
	// depend on the user's language.
	if (marker == LOCATION_MARKER)
		reference = HYGRION::ClimateCond::locationClimateName(quantity);
	else if (marker == INTERFACE_MARKER || !ccRow)
		reference = trimmed;
	else {
		// a condition's name stays a name, even where it reads as a constant
		const QString constant = findCondition(trimmed) != nullptr ? QString() : constantNormalForm(text);
		reference = constant.isEmpty() ? trimmed : constant.toUtf8().toStdString();
		// The placeholder stands for "no reference" and is stored as empty text, which fillRow()
		// shows as the placeholder again.
		if (reference == trimmedStdString(m_placeholderText))
			reference.clear();
	}
}


void HyrCCSelectorWidget::onPushButtonPressed() {
	QPushButton * button = qobject_cast<QPushButton *>(sender());
	QComboBox * combo = nullptr;
	// The map leads from combo box to button, so the pressed button is looked up by value; each
	// button belongs to one row.
	for (auto it = m_comboBoxButtonMap.constBegin(); it != m_comboBoxButtonMap.constEnd(); ++it)
		if (it.value() == button)
			combo = it.key();
	Q_ASSERT_X(combo != nullptr, "HyrCCSelectorWidget", "combo != NULL");
	if (combo == nullptr)
		return;
	// Created on first use and kept for later presses; as a child of this widget it is deleted
	// with it.
	if (m_climateConditionEditDialog == nullptr)
		m_climateConditionEditDialog = new HyrClimateConditionEditDialog(this);

	// The NUM_ values serve as "not found". Climate-condition rows are searched only when no
	// additional-climate row matched.
	int accType = HYGRION::FieldCond::NUM_FAC;
	int ccType = HYGRION::ClimateCond::NUM_CC;
	for (const auto & row : m_accRowIndexMap)
		if (comboOfRow(row.second) == combo)
			accType = row.first;
	if (accType == HYGRION::FieldCond::NUM_FAC)
		for (const auto & row : m_ccRowIndexMap)
			if (comboOfRow(row.second) == combo)
				ccType = row.first;
	const bool additional = accType != HYGRION::FieldCond::NUM_FAC;
	Q_ASSERT(additional || ccType != HYGRION::ClimateCond::NUM_CC);
	if (!additional && ccType == HYGRION::ClimateCond::NUM_CC)
		return;
	const HYGRION::ClimateCond::condition_t quantity = additional ? additionalQuantity(accType)
																  : HYGRION::ClimateCond::condition_t(ccType);

	const QString t = combo->currentText().trimmed();
	const std::string name = t.toUtf8().toStdString();
	int index = -1;
	const bool named = t != m_placeholderText && !t.isEmpty();
	// The search covers conditions of every quantity, so a name that exists with another quantity
	// opens that condition instead of creating a duplicate name.
	if (named)
		findCondition(name, &index);

	HYGRION::ClimateCond cc;
	if (index != -1) {
		// The dialog gets a copy, so cancelling leaves the project untouched; after acceptance the
		// index tells the undo command which entry to replace.
		cc = climateConditions()[static_cast<std::size_t>(index)];
		if (!m_climateConditionEditDialog->edit(cc, index))
			return;
		HyrUndoModifyClimateCond::createUndoAction(static_cast<unsigned int>(index), cc);
	}
	else {
		const std::vector<HYGRION::ClimateCond> & list = climateConditions();
		// Typed text becomes the proposed name of the new condition; a blank row or one showing
		// the placeholder gets a generated name.
		cc.m_name = named ? name : uniqueIdName(tr("New climate condition").toUtf8().toStdString(), list.begin(), list.end());
		cc.m_type = quantity;
		if (!m_climateConditionEditDialog->edit(cc, -1))
			return;
		HyrUndoAddListItem * command = new HyrUndoAddListItem(tr("Created climate condition '%1'")
															  .arg(QString::fromStdString(cc.m_name)), cc);
		command->push();
	}
	// Emitted last, when the project already holds the result, so an owner can refill its rows at
	// once. The name comes from cc because the dialog may have changed it.
	if (additional)
		emit additionalClimateConditionEdited(accType, QString::fromStdString(cc.m_name));
	else
		emit climateConditionEdited(cc.m_type, QString::fromStdString(cc.m_name));
}
