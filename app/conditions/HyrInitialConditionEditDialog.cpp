/*
 * Edits one initial condition in a modal dialog that is reused for every call. edit() keeps a copy
 * of the condition, fills the inputs, takes a snapshot of them and runs the dialog; accept()
 * checks the input before the dialog may close, and store() then writes the result. The type
 * drives the rest: its slot sets the unit label and enables or disables the reference row, and the
 * other methods read both back from the widgets. The slot therefore has to run before a value is
 * shown, checked or stored.
 */
#include "HyrInitialConditionEditDialog.h"
#include "ui_HyrInitialConditionEditDialog.h"

#include <cmath>
#include <limits>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include <KOR_NumberText.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrEditHelpers.h"
#include "HyrProjectHandler.h"
#include "KeywordListQt.h"

namespace {

const char * const CATEGORY_TYPE = "InitialCond::condition_t";

/*! True for the types whose reference is the molality of the solution. */
bool isSolutionType(int type) {
	// These types take a number as reference, so accept() parses it; for the salt mass the
	// reference is only required not to be empty.
	return type == HYGRION::InitialCond::IC_SOLUTION_MASS || type == HYGRION::InitialCond::IC_SOLUTION_CONTENT;
}

} // namespace


HyrInitialConditionEditDialog::HyrInitialConditionEditDialog(QWidget * parent) :
	HyrBasicEditDialog(parent),
	m_ui(new Ui::HyrInitialConditionEditDialog)
{
	m_ui->setupUi(this);

	// The first entry added to an empty combo box becomes current and would call the type slot
	// while the list is still being filled. Entries are added in the order of the type values, so
	// an entry's index is the type itself; edit() and store() rely on that.
	m_ui->comboBoxType->blockSignals(true);
	for (int i = 0; i < HYGRION::InitialCond::NUM_IC; ++i)
		m_ui->comboBoxType->addItem(QString("%1 [%2]").arg(KeywordListQt::Description(CATEGORY_TYPE, i),
														   QString::fromLatin1(HYGRION::KeywordList::Keyword(CATEGORY_TYPE, i))));
	m_ui->comboBoxType->blockSignals(false);

	const double maxDouble = std::numeric_limits<double>::max();
	m_ui->lineEditValue->setup(-maxDouble, maxDouble, tr("A valid numeric value is required."), false, false);
}


HyrInitialConditionEditDialog::~HyrInitialConditionEditDialog() {
	delete m_ui;
}


bool HyrInitialConditionEditDialog::edit(HYGRION::InitialCond & ic, int index) {
	m_initialCond = &ic;
	m_index = index;
	m_heldInitialCond = ic;

	m_ui->lineEditName->setText(QString::fromStdString(ic.m_name));

	// A type outside the list is shown as the first entry. store() then sees that the held type is
	// out of range and writes the shown type even if nothing was changed.
	const int type = ic.m_type < HYGRION::InitialCond::NUM_IC ? ic.m_type : 0;
	m_ui->comboBoxType->blockSignals(true);
	m_ui->comboBoxType->setCurrentIndex(type);
	// Called directly because the signals are blocked, and because Qt emits none when the index
	// stays the same as in the former edit. It must come before the value is filled, which takes
	// its unit from labelUnit.
	on_comboBoxType_currentIndexChanged(type);
	m_ui->comboBoxType->blockSignals(false);

	// a value in a unit that does not relate to the type's unit cannot be shown: the field opens
	// empty, so that the condition can still be opened and given a value
	m_ui->lineEditValue->setFromParameterOrClear(ic.m_value, QString2Unit(m_ui->labelUnit->text()));

	const QString reference = QString::fromStdString(ic.m_reference);
	double number = 0;
	const bool isNumber = KOR::readNumber(ic.m_reference, number) == KOR::NT_Ok;
	// Six significant digits are shown, so a held 0.12345678 appears as 0.123457. store()
	// therefore takes the held text for an unchanged field.
	if (isNumber)
		m_ui->lineEditReference->setText(QLocale().toString(number, 'g', 6));
	else
		m_ui->lineEditReference->setText(reference);

	// Must follow the last change to the inputs, or the dialog's own filling would count as a
	// change by the user.
	m_snapshot.take(findChildren<QWidget *>());

	const bool accepted = exec() == QDialog::Accepted;
	if (accepted)
		store(ic);
	m_initialCond = nullptr;
	return accepted;
}


void HyrInitialConditionEditDialog::accept() {
	const std::string name = m_ui->lineEditName->text().toUtf8().toStdString();
	if (name.empty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	const std::vector<HYGRION::InitialCond> & list = HyrProjectHandler::instance().project().m_conditions.m_icList;
	for (std::size_t i = 0; i < list.size(); ++i) {
		// The condition may keep its own name. An index of -1 equals no position, so a condition
		// outside the list is compared with every entry.
		if (static_cast<int>(i) == m_index || list[i].m_name != name)
			continue;
		QMessageBox::critical(this, tr("Input error"),
							  tr("The ID name '%1' exists already. Please select a different ID name!")
							  .arg(m_ui->lineEditName->text().trimmed()));
		return;
	}

	if (!checkLineEdit(m_ui->lineEditValue))
		return;

	// The row is enabled only for types with a reference; for the others a text left in the
	// disabled field is ignored here and in store().
	if (m_ui->lineEditReference->isEnabled()) {
		const QString reference = m_ui->lineEditReference->text().trimmed();
		bool refused = false;
		QString message;
		if (isSolutionType(m_ui->comboBoxType->currentIndex())) {
			bool ok = false;
			const double molality = QString2Double(reference, &ok);
			// A molality of 0 passes, while -0.5 or a text that is no number is refused.
			refused = !ok || molality < 0;
			message = tr("Invalid format or value for solution concentration, expected 0 or positive number.");
		}
		else {
			refused = reference.isEmpty();
			message = tr("Expected crystalline salt species name.");
		}
		if (refused) {
			QMessageBox::critical(this, tr("Input error"), message);
			m_ui->lineEditReference->selectAll();
			m_ui->lineEditReference->setFocus(Qt::OtherFocusReason);
			return;
		}
	}
	QDialog::accept();
}


void HyrInitialConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	// A combo box reports -1 when it has no current entry, and there is no unit to look up for
	// that.
	if (index < 0 || index >= HYGRION::InitialCond::NUM_IC)
		return;
	const KOR::Unit unit(HYGRION::KeywordList::Unit(CATEGORY_TYPE, index));
	// The label is more than display: edit() and store() turn its text back into the unit of the
	// value.
	m_ui->labelUnit->setText(QString::fromStdString(unit.name()));
	if (index == HYGRION::InitialCond::IC_SALT_MASS) {
		m_ui->labelReference->setText(tr("Salt:"));
		m_ui->labelReference->setEnabled(true);
		m_ui->lineEditReference->setEnabled(true);
		m_ui->lineEditReference->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
		m_ui->labelSolutionUnit->setVisible(false);
	}
	else if (isSolutionType(index)) {
		m_ui->labelReference->setText(tr("Molality of solution:"));
		m_ui->labelReference->setEnabled(true);
		m_ui->lineEditReference->setEnabled(true);
		m_ui->lineEditReference->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
		m_ui->labelSolutionUnit->setVisible(true);
		m_ui->labelSolutionUnit->setEnabled(true);
	}
	else {
		m_ui->labelReference->setEnabled(false);
		m_ui->lineEditReference->setEnabled(false);
		m_ui->labelSolutionUnit->setEnabled(false);
	}
}


void HyrInitialConditionEditDialog::store(HYGRION::InitialCond & ic) const {
	const HYGRION::InitialCond & held = m_heldInitialCond;
	if (held.m_type < HYGRION::InitialCond::NUM_IC && !m_snapshot.anyChanged()) {
		ic = held;
		return;
	}

	const int type = m_ui->comboBoxType->currentIndex();
	// an input keeps what the condition held only while the type stays
	const bool keepHeld = type == held.m_type;
	// Starting from a default condition keeps a reference of the former type from surviving a
	// change to a type without one.
	ic = HYGRION::InitialCond();
	ic.m_name = m_ui->lineEditName->text().toUtf8().toStdString();
	ic.m_type = static_cast<HYGRION::InitialCond::condition_t>(type);

	const QString unitName = m_ui->labelUnit->text();
	// The held value is reused only if it was set and its unit has the same base unit as the
	// type's unit. This keeps digits that the field may not show, and the unit in which the
	// condition held them.
	if (keepHeld && !m_snapshot.changed(m_ui->lineEditValue) && !held.m_value.name.empty()
		&& held.m_value.IO_unit.base_id() == QString2Unit(unitName).base_id())
	{
		ic.m_value = held.m_value;
	}
	else {
		m_ui->lineEditValue->isValid(); // makes the shown number the field's value
		ic.m_value.set("Value", m_ui->lineEditValue->value(), QString2Unit(unitName));
	}

	if (!m_ui->lineEditReference->isEnabled())
		return;
	if (keepHeld && !m_snapshot.changed(m_ui->lineEditReference)) {
		ic.m_reference = held.m_reference;
		return;
	}
	const QString reference = m_ui->lineEditReference->text().trimmed();
	bool isNumber = false;
	const double number = QString2Double(reference, &isNumber);
	// A typed 0.50 is stored as 0.5; a text that is no number, such as a salt name, is stored
	// trimmed.
	ic.m_reference = (isNumber ? shortestNumberText(number) : reference).toUtf8().toStdString();
}
