/*
 * Turns one output definition into dialog input and back while keeping dependent choices
 * consistent: the quantity decides which space and time types are offered, and quantity and types
 * together decide the units. edit() loads the widgets in that order, runs the dialog and copies
 * the input back once accept() has passed it. Later changes take the same path: a new quantity
 * goes through showQuantity() and on_lineEditQuantity_editingFinished() to updateUnitList(), a new
 * type straight to updateUnitList(). Signals are blocked while lists are refilled, so the
 * follow-up steps are called explicitly.
 */
#include "HyrOutputEditDialog.h"
#include "ui_HyrOutputEditDialog.h"

#include <string>
#include <vector>

#include <QMessageBox>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>
#include <KOR_UnitList.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>

#include <QtVela_ParameterEdit.h>

#include "HyrEditHelpers.h"
#include "HyrHelpKey.h"
#include "HyrOutputQuantitySelectionDialog.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"
#include "HyrSettings.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifyOutputGrid.h"
#include "KeywordListQt.h"

QString HyrOutputEditDialog::m_placeholderText;

namespace {

/*! The list position of the integral item in both type lists. */
const int INTEGRAL = 2;

/*! The first quantity of the settings' list with that exact name; null when there is none. */
const KOR::Quantity * findQuantity(const std::string & name) {
	// The manager reports a missing name by an exception, which ends here as null. The pointer
	// refers into the settings' own list, which showQuantity() needs to work out an index.
	try {
		return &HyrSettings::instance().m_quantityManager.firstQuantityWithName(name);
	}
	catch (KOR::Exception &) {
		return nullptr;
	}
}

/*! True when the unit has an integral over space (or over time). */
bool hasIntegral(const KOR::Unit & unit, bool space, bool time) {
	// Only whether the lookup throws matters; the unit it yields is dropped. updateUnitList() asks
	// with both flags combined, so two integrals that exist singly can still fail together there.
	try {
		KOR::UnitList::integralQuantity(unit, space, time);
		return true;
	}
	catch (KOR::Exception &) {
		return false;
	}
}

/*! Fills a type list with its five items "<description> [<keyword>]", the enumeration value as
	data; without the integral item when 'withIntegral' is false.
*/
void fillTypeList(QComboBox * combo, const char * category, bool withIntegral) {
	// Clearing and adding move the current index, so callers hold a signal blocker on the combo;
	// otherwise updateUnitList() would run on half-filled lists.
	combo->clear();
	for (int i = 0; i < 5; ++i) {
		if (i == INTEGRAL && !withIntegral)
			continue;
		// Without the integral item position and value part company: the data are then 0, 1, 3, 4,
		// and position 2 carries 3. Items are therefore selected by data, not by position.
		combo->addItem(QString("%1 [%2]").arg(KeywordListQt::Description(category, i),
											  QString::fromUtf8(HYGRION::KeywordList::Keyword(category, i))),
					   i);
	}
}

/*! The data of the current item; 0 for an empty list. */
int currentData(const QComboBox * combo) {
	return combo->count() == 0 ? 0 : combo->currentData().toInt();
}

} // namespace


HyrOutputEditDialog::HyrOutputEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrOutputEditDialog)
{
	// setupUi() also connects the on_... slots by object and signal name, so renaming a widget or
	// such a slot cuts the connection without a compile error.
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
	m_placeholderText = tr("<select or create new...>");
}


HyrOutputEditDialog::~HyrOutputEditDialog() {
	delete m_ui;
}


bool HyrOutputEditDialog::edit(HYGRION::OutputFile & output, int listIndex) {
	m_output = &output;
	m_listIndex = listIndex;
	m_ui->lineEditFilename->setText(QString::fromStdString(output.m_name));
	updateGridComboBox(QString::fromStdString(output.m_gridName));
	// showQuantity() sets m_quantityName, which the next call reads. Setting text from code emits
	// no editingFinished, so that slot is called by hand; it has to fill the type lists before a
	// type can be selected in them.
	showQuantity(output.m_quantity.empty() ? QString("Temperature") : QString::fromStdString(output.m_quantity));
	on_lineEditQuantity_editingFinished();
	{
		const QSignalBlocker spaceBlocker(m_ui->comboBoxSpaceType);
		const QSignalBlocker timeBlocker(m_ui->comboBoxTimeType);
		// The dialog is reused, so the lists may still show the types of the previous output. Both
		// are set with signals blocked, and the updateUnitList() below then sees the final pair,
		// not a mix of old and new.
		selectComboBoxItemByData(m_ui->comboBoxSpaceType, output.m_spaceType);
		selectComboBoxItemByData(m_ui->comboBoxTimeType, output.m_timeType);
	}
	updateUnitList();

	if (const KOR::Quantity * q = findQuantity(m_quantityName.trimmed().toStdString())) {
		unsigned int unitId = q->m_unit.id();
		if (!output.m_valueUnit.empty()) {
			// An unknown unit name gives id 0. When no item carries the wanted id,
			// selectComboBoxItemByData() falls back to the first unit; this also covers an empty
			// unit name with an integral whose list lacks the quantity's own unit.
			const KOR::UnitData * unit = KOR::UnitList::instance().retrieve(output.m_valueUnit);
			unitId = unit == nullptr ? 0 : KOR::Unit(output.m_valueUnit).id();
		}
		const QSignalBlocker blocker(m_ui->comboBoxUnit);
		selectComboBoxItemByData(m_ui->comboBoxUnit, static_cast<int>(unitId));
	}

	m_ui->lineEditFilename->setFocus();
	if (exec() != QDialog::Accepted)
		return false;

	output.m_name = m_ui->lineEditFilename->text().toStdString();
	output.m_quantity = m_quantityName.trimmed().toStdString();
	output.m_spaceType = static_cast<HYGRION::OutputFile::space_type_t>(currentData(m_ui->comboBoxSpaceType));
	output.m_timeType = static_cast<HYGRION::OutputFile::time_type_t>(currentData(m_ui->comboBoxTimeType));
	// accept() made sure that the trimmed text names a grid of the project: that name is stored
	output.m_gridName = m_ui->comboBoxGrid->currentText().trimmed().toStdString();
	output.m_valueUnit = m_ui->comboBoxUnit->currentText().toStdString();
	return true;
}


void HyrOutputEditDialog::updateGridComboBox(const QString & gridName) {
	QComboBox * combo = m_ui->comboBoxGrid;
	const QSignalBlocker blocker(combo);
	combo->clear();
	combo->addItem(m_placeholderText);
	for (const HYGRION::OutputGrid & grid : HyrProjectHandler::instance().project().m_outputs.m_grids)
		combo->addItem(QString::fromStdString(grid.m_name));
	// Index 0 is the placeholder, so the search starts at 1. With grids A and B and 'gridName' B
	// the result is 2; an unknown name leaves 0.
	int index = 0;
	for (int i = 1; i < combo->count(); ++i)
		if (combo->itemText(i) == gridName) {
			index = i;
			break;
		}
	combo->setCurrentIndex(index);
	on_comboBoxGrid_editTextChanged(combo->currentText());
}


void HyrOutputEditDialog::selectComboBoxItemByData(QComboBox * comboBox, int value) {
	for (int i = 0; i < comboBox->count(); ++i)
		if (comboBox->itemData(i).toInt() == value) {
			comboBox->setCurrentIndex(i);
			return;
		}
	comboBox->setCurrentIndex(0);
}


void HyrOutputEditDialog::accept() {
	const QString name = m_ui->lineEditFilename->text();
	const std::string reason = HYGRION::OutputFile::invalidNameReason(name.toStdString());
	if (!reason.empty()) {
		QMessageBox::critical(this, tr("Input error"),
							  tr("The output file name is invalid: %1.").arg(QString::fromStdString(reason)));
		return;
	}
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<HYGRION::OutputFile> & outputs = project.m_outputs.m_outputDefinitions;
	const std::string idName = name.toStdString();
	for (std::size_t i = 0; i < outputs.size(); ++i) {
		// The edited output may keep its own name, so its position is skipped. For a new output
		// m_listIndex is -1, which no position equals, and the whole list is compared.
		if (static_cast<int>(i) != m_listIndex && outputs[i].m_name == idName) {
			QMessageBox::critical(this, tr("Input error"),
								  tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
			return;
		}
	}
	// the grid must be one of the project's: a typed name that no grid bears would leave the
	// output referring to nothing (the grid button turns a typed name into a grid)
	const std::string gridName = m_ui->comboBoxGrid->currentText().trimmed().toStdString();
	bool gridFound = false;
	if (QString::fromStdString(gridName) != m_placeholderText)
		for (const HYGRION::OutputGrid & grid : project.m_outputs.m_grids)
			if (grid.m_name == gridName) {
				gridFound = true;
				break;
			}
	if (!gridFound) {
		QMessageBox::critical(this, tr("Missing input"), tr("Please select an output grid!"));
		m_ui->comboBoxGrid->setFocus();
		return;
	}
	// The unit list is empty when the quantity is unknown or its unit lacks the chosen integral.
	// Letting that through would make edit() store an empty unit name.
	if (m_ui->comboBoxUnit->count() == 0) {
		QMessageBox::critical(this, tr("Input error"),
							  tr("This combination of space and time integration method is not valid for this quantity."));
		m_ui->comboBoxUnit->setFocus();
		return;
	}
	QDialog::accept();
}


void HyrOutputEditDialog::on_comboBoxGrid_editTextChanged(const QString & arg1) {
	m_ui->pushButtonCreateGrid->setText(arg1.trimmed() == m_placeholderText ? tr("Create new...") : tr("Edit..."));
}


void HyrOutputEditDialog::on_comboBoxSpaceType_currentIndexChanged(int) {
	updateUnitList();
}


void HyrOutputEditDialog::on_comboBoxTimeType_currentIndexChanged(int) {
	updateUnitList();
}


void HyrOutputEditDialog::updateUnitList() {
	QComboBox * units = m_ui->comboBoxUnit;
	const QSignalBlocker blocker(units);
	if (m_quantityUnit.id() == 0) {
		units->clear();
		// Has to be reset together with the list: if it kept the old unit, the comparison at the
		// end could take the cleared list for a filled one and leave it empty.
		m_currentOutputUnit = KOR::Unit();
		return;
	}
	const bool spaceIntegral = currentData(m_ui->comboBoxSpaceType) == HYGRION::OutputFile::SPACE_INTEGRAL;
	const bool timeIntegral = currentData(m_ui->comboBoxTimeType) == HYGRION::OutputFile::TIME_INTEGRAL;
	KOR::Unit unit;
	try {
		unit = KOR::UnitList::integralQuantity(m_quantityUnit, spaceIntegral, timeIntegral);
	}
	catch (KOR::Exception &) {
		units->clear();
		m_currentOutputUnit = KOR::Unit();
		return;
	}
	// Refilling only for a different base unit lets the user's choice survive changes that do not
	// affect it. Going from space type 0 to 1 leaves both integral flags as they were: same unit,
	// same list, same choice. A new base unit starts at the first entry.
	if (unit.base_id() != m_currentOutputUnit.base_id()) {
		units->clear();
		QtVela::ParameterEdit::populateUnitCombo(units, unit);
		units->setCurrentIndex(0);
		m_currentOutputUnit = unit;
	}
}


void HyrOutputEditDialog::on_pushButtonCreateGrid_clicked() {
	if (m_scheduleEditDialog == nullptr)
		m_scheduleEditDialog = new HyrScheduleEditDialog(this);
	const QString text = m_ui->comboBoxGrid->currentText().trimmed();
	const std::vector<HYGRION::OutputGrid> & grids = HyrProjectHandler::instance().project().m_outputs.m_grids;
	if (text != m_placeholderText) {
		const std::string name = text.toStdString();
		for (std::size_t i = 0; i < grids.size(); ++i) {
			if (grids[i].m_name != name)
				continue;
			// The interval dialog works on a copy; the project changes only through the command.
			// The list is refilled because the name may have changed, and selecting the new name
			// lets accept() find the grid.
			HYGRION::OutputGrid copy = grids[i];
			if (!m_scheduleEditDialog->editOutputGrid(copy, static_cast<int>(i)))
				return;
			HyrUndoModifyOutputGrid::createUndoAction(static_cast<unsigned int>(i), copy);
			updateGridComboBox(QString::fromStdString(copy.m_name));
			return;
		}
	}
	// Reached for the placeholder and for a typed name that no grid bears; the index -1 below
	// stands for a grid that is not in the list.
	HYGRION::OutputGrid grid;
	if (text == m_placeholderText)
		grid.m_name = uniqueIdName(tr("New output grid").toStdString(), grids.begin(), grids.end());
	else
		grid.m_name = text.toStdString();
	if (!m_scheduleEditDialog->editOutputGrid(grid, -1))
		return;
	(new HyrUndoAddListItem(tr("Created output grid '%1'").arg(QString::fromStdString(grid.m_name)), grid))->push();
	updateGridComboBox(QString::fromStdString(grid.m_name));
}


void HyrOutputEditDialog::showQuantity(const QString & name) {
	m_quantityName = name;
	// a known quantity by its description in the program's language, as the quantity table
	// gives it; the name the project stores in the tool tip
	QString shown = name;
	if (const KOR::Quantity * q = findQuantity(name.trimmed().toStdString())) {
		const std::vector<KOR::Quantity> & quantities = HyrSettings::instance().m_quantityManager.quantities();
		// The pointer difference is the element's index: the third quantity gives 2. This holds
		// only while findQuantity() returns an element of this same vector; with a pointer to a
		// copy the subtraction would be undefined.
		const QString description = KeywordListQt::QuantityDescription(quantities, static_cast<int>(q - quantities.data()));
		if (!description.isEmpty())
			shown = description;
	}
	const QSignalBlocker blocker(m_ui->lineEditQuantity);
	m_ui->lineEditQuantity->setText(shown);
	m_ui->lineEditQuantity->setToolTip(name);
	m_ui->lineEditQuantity->setCursorPosition(0);
}


void HyrOutputEditDialog::on_lineEditQuantity_editingFinished() {
	QComboBox * spaceTypes = m_ui->comboBoxSpaceType;
	QComboBox * timeTypes = m_ui->comboBoxTimeType;
	const QSignalBlocker spaceBlocker(spaceTypes);
	const QSignalBlocker timeBlocker(timeTypes);
	const KOR::Quantity * q = findQuantity(m_quantityName.trimmed().toStdString());
	if (q == nullptr) {
		const QSignalBlocker unitBlocker(m_ui->comboBoxUnit);
		spaceTypes->clear();
		timeTypes->clear();
		m_ui->comboBoxUnit->clear();
		// no quantity, no unit: the list stays empty until a known quantity fills it anew
		m_quantityUnit = KOR::Unit();
		m_currentOutputUnit = KOR::Unit();
		return;
	}
	m_quantityUnit = q->m_unit;
	const bool spaceIntegral = hasIntegral(m_quantityUnit, true, false);
	const bool timeIntegral = hasIntegral(m_quantityUnit, false, true);
	// The current types are read before the refill clears them and selected again after it. If
	// "Integral" (2) was chosen and the new unit has none, no item carries 2 and the first one
	// becomes current.
	const int spaceType = currentData(spaceTypes);
	const int timeType = currentData(timeTypes);
	fillTypeList(spaceTypes, "OutputFile::space_type_t", spaceIntegral);
	fillTypeList(timeTypes, "OutputFile::time_type_t", timeIntegral);
	selectComboBoxItemByData(spaceTypes, spaceType);
	selectComboBoxItemByData(timeTypes, timeType);
	updateUnitList();
}


void HyrOutputEditDialog::on_toolButtonBrowseQuantity_clicked() {
	if (m_quantitySelectionDialog == nullptr)
		m_quantitySelectionDialog = new HyrOutputQuantitySelectionDialog(this);
	m_quantitySelectionDialog->setQuantity(m_quantityName);
	if (m_quantitySelectionDialog->exec() != QDialog::Accepted)
		return;
	const QString name = m_quantitySelectionDialog->selectedQuantity();
	// Ok without a selected row picks nothing: the output keeps its quantity
	if (name.isEmpty())
		return;
	showQuantity(name);
	on_lineEditQuantity_editingFinished();
}


void HyrOutputEditDialog::on_buttonBox_helpRequested() {
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
}
