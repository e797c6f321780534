/*
 * Gives boundary condition pages common means to check their inputs and store them into a
 * BoundaryCond without altering what the user did not touch. rememberFilledState() records the
 * condition a page was filled with and the state of each input. Later the storeParameter()
 * overloads compare against this record and put back the original parameter for an untouched
 * input, or build a new one from the input's value. The climate condition methods fall back on the
 * same remembered condition.
 */
#include "HyrBoundaryConditionAbstractWidget.h"

#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include "HyrCCSelectorWidget.h"
#include "HyrProjectHandler.h"
#include "KeywordListQt.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! Sets parameter 'paraIndex' of 'bc' to 'number' given in 'unitName'. */
void setParameter(BoundaryCond & bc, int paraIndex, double number, const std::string & unitName) {
	// The parameter gets its keyword as name; storeParameter() takes an empty name as a sign that
	// the filled condition lacked the parameter.
	bc.m_para[paraIndex].set(HYGRION::KeywordList::Keyword("BoundaryCond::para_t", paraIndex), number,
							 KOR::Unit(unitName));
}

} // namespace


HyrBoundaryConditionAbstractWidget::HyrBoundaryConditionAbstractWidget(QWidget * parent) :
	QWidget(parent)
{
}


// A disabled input leaves 'bc' as it is. An untouched one returns the remembered parameter whole,
// with its own unit and full precision, instead of the displayed text. 'bc' must already carry its
// type and kind, because inputKept() compares them.
void HyrBoundaryConditionAbstractWidget::storeParameter(QtVela::ValidatingLineEdit * lineEdit, int paraIndex,
	const std::string & unitName, BoundaryCond & bc) const
{
	if (!lineEdit->isEnabled())
		return;
	// An untouched input whose parameter was missing before is still stored, with the value it
	// shows.
	if (inputKept(lineEdit, bc) && !m_filledBC.m_para[paraIndex].name.empty()) {
		bc.m_para[paraIndex] = m_filledBC.m_para[paraIndex];
		return;
	}
	setParameter(bc, paraIndex, lineEdit->value(), unitName);
}


void HyrBoundaryConditionAbstractWidget::storeParameter(QtVela::ValueInputComboBox * comboBox, int paraIndex,
	const std::string & unitName, BoundaryCond & bc) const
{
	if (!comboBox->isEnabled())
		return;
	if (inputKept(comboBox, bc) && !m_filledBC.m_para[paraIndex].name.empty()) {
		bc.m_para[paraIndex] = m_filledBC.m_para[paraIndex];
		return;
	}
	setParameter(bc, paraIndex, comboBox->value(), unitName);
}


void HyrBoundaryConditionAbstractWidget::storeParameter(QDoubleSpinBox * spinBox, int paraIndex,
	const std::string & unitName, BoundaryCond & bc) const
{
	if (!spinBox->isEnabled())
		return;
	// Matters for rounding: a spin box with two decimals holds 1.234 as 1.23, and an untouched one
	// gives 1.234 back.
	if (inputKept(spinBox, bc) && !m_filledBC.m_para[paraIndex].name.empty()) {
		bc.m_para[paraIndex] = m_filledBC.m_para[paraIndex];
		return;
	}
	setParameter(bc, paraIndex, spinBox->value(), unitName);
}


bool HyrBoundaryConditionAbstractWidget::checkParameterInput(QtVela::ValidatingLineEdit * lineEdit) {
	// A disabled input passes, as storeParameter() will not read it either.
	if (!lineEdit->isEnabled() || lineEdit->isValid())
		return true;
	QMessageBox::critical(this, tr("Invalid input"), tr("The parameter is malformed or out of the allowed value range."));
	lineEdit->selectAll();
	lineEdit->setFocus(Qt::OtherFocusReason);
	return false;
}


bool HyrBoundaryConditionAbstractWidget::checkParameterInput(QtVela::ValueInputComboBox * comboBox) {
	if (!comboBox->isEnabled() || comboBox->isValid())
		return true;
	QMessageBox::critical(this, tr("Invalid input"), tr("The parameter is malformed or out of the allowed value range."));
	// A combo box that is not editable has no line edit, so the focus goes to the box itself.
	if (comboBox->lineEdit() != nullptr) {
		comboBox->lineEdit()->selectAll();
		comboBox->lineEdit()->setFocus(Qt::OtherFocusReason);
	}
	else {
		comboBox->setFocus(Qt::OtherFocusReason);
	}
	return false;
}


bool HyrBoundaryConditionAbstractWidget::checkOptionalClimateConditionInput(HyrCCSelectorWidget * selector,
																			ClimateCond::condition_t ccType)
{
	// Stays empty if the selector writes nothing, which counts as no climate condition chosen.
	std::string reference;
	selector->storeClimateConditionReference(ccType, reference);
	// A reference equal to the one the page was filled with passes unchecked, so an untouched
	// selection does not block the user.
	if (reference.empty() || (m_filled && reference == m_filledBC.m_ccReferences[ccType]))
		return true;
	return selector->checkClimateConditionInput(ccType);
}


void HyrBoundaryConditionAbstractWidget::setParameterLabel(QLabel * label, int paraIndex, const QString & unitText) {
	// Both texts are inserted in one arg() call, so a percent marker inside the description is not
	// replaced by the unit.
	label->setText(QString("%1 [%2]:").arg(KeywordListQt::Description("BoundaryCond::para_t", paraIndex), unitText));
	label->setToolTip(QString::fromStdString(HYGRION::KeywordList::Keyword("BoundaryCond::para_t", paraIndex)));
}


void HyrBoundaryConditionAbstractWidget::setIntParameterLabel(QLabel * label, int intParaIndex) {
	label->setText(QString("%1:").arg(KeywordListQt::Description("BoundaryCond::intpara_t", intParaIndex)));
	label->setToolTip(QString::fromStdString(HYGRION::KeywordList::Keyword("BoundaryCond::intpara_t", intParaIndex)));
}


void HyrBoundaryConditionAbstractWidget::setLineEditEnabled(QtVela::ValidatingLineEdit * lineEdit, bool enabled) {
	// Every line edit passed here needs an entry in the map, though its label may be null. Release
	// builds drop the assertion; a missing entry then just leaves no label to switch.
	Q_ASSERT_X(m_lineEditLabelMap.contains(lineEdit), "HyrBoundaryConditionAbstractWidget::setLineEditEnabled",
			   "m_lineEditLabelMap.contains(lineEdit)");
	lineEdit->setEnabled(enabled);
	QLabel * label = m_lineEditLabelMap.value(lineEdit, nullptr);
	if (label != nullptr)
		label->setEnabled(enabled);
}


// Puts 'newName' into the row of 'ccType'. If the project already has a condition named m_bcName,
// the other rows are not touched; otherwise each of them is set again to its own current
// selection.
void HyrBoundaryConditionAbstractWidget::updateClimateConditionSelector(int ccType, const QString & newName,
	HyrCCSelectorWidget * selector)
{
	const std::string name = trimmedStdString(newName);
	const std::vector<BoundaryCond> & bcList = HyrProjectHandler::instance().project().m_conditions.m_bcList;
	bool inProject = false;
	for (const BoundaryCond & bc : bcList) {
		if (bc.m_name == m_bcName) {
			inProject = true;
			break;
		}
	}
	const QList<int> rowTypes = selector->m_ccTypes;
	if (inProject) {
		for (int rowType : rowTypes) {
			if (rowType == ccType)
				selector->setClimateConditionReference(static_cast<ClimateCond::condition_t>(ccType), name);
		}
		return;
	}
	// Each row is read into a text of its own that starts as the reference the page was filled
	// with: a disabled row writes nothing and so keeps its own selection, never another row's.
	for (int rowType : rowTypes) {
		const ClimateCond::condition_t quantity = static_cast<ClimateCond::condition_t>(rowType);
		std::string reference = m_filledBC.m_ccReferences[quantity];
		selector->storeClimateConditionReference(quantity, reference);
		selector->setClimateConditionReference(quantity, rowType == ccType ? name : reference);
	}
}


// Call this after the page has set its inputs, since the states read here are what counts as
// untouched. The widgets serve as keys and are read again later, so they must outlive the record.
void HyrBoundaryConditionAbstractWidget::rememberFilledState(const BoundaryCond & bc) {
	m_filled = true;
	m_filledBC = bc;
	m_filledStates.clear();
	const QList<QWidget *> inputs = findChildren<QWidget *>();
	for (const QWidget * input : inputs) {
		const QVariant state = inputState(input);
		// Labels, containers and other widgets without a user value give an invalid state and are
		// left out.
		if (state.isValid())
			m_filledStates.insert(input, state);
	}
}


// After a change of type or kind no remembered parameter is reused, even if its input still looks
// the same.
bool HyrBoundaryConditionAbstractWidget::sameTypeAndKind(const BoundaryCond & bc) const {
	return m_filled && bc.m_type == m_filledBC.m_type && bc.m_kind == m_filledBC.m_kind;
}


// An input that was not recorded counts as changed.
bool HyrBoundaryConditionAbstractWidget::inputKept(const QWidget * input, const BoundaryCond & bc) const {
	if (!sameTypeAndKind(bc))
		return false;
	const auto it = m_filledStates.constFind(input);
	return it != m_filledStates.constEnd() && it.value() == inputState(input);
}


// False before the first fill. Compares values only; enabling or disabling an input is no change.
bool HyrBoundaryConditionAbstractWidget::inputsUnchanged() const {
	if (!m_filled)
		return false;
	for (auto it = m_filledStates.constBegin(); it != m_filledStates.constEnd(); ++it) {
		if (inputState(it.key()) != it.value())
			return false;
	}
	return true;
}


QVariant HyrBoundaryConditionAbstractWidget::inputState(const QWidget * input) {
	// Compares the text, not the number: retyping "1.0" as "1.00" counts as a change.
	if (const QtVela::ValidatingLineEdit * lineEdit = qobject_cast<const QtVela::ValidatingLineEdit *>(input))
		return lineEdit->text();
	if (const QComboBox * comboBox = qobject_cast<const QComboBox *>(input)) {
		// Typed text need not change the index of an editable box, so its text is compared
		// instead.
		if (comboBox->isEditable())
			return comboBox->currentText();
		return comboBox->currentIndex();
	}
	if (const QDoubleSpinBox * spinBox = qobject_cast<const QDoubleSpinBox *>(input))
		return spinBox->value();
	if (const QAbstractButton * button = qobject_cast<const QAbstractButton *>(input)) {
		// A plain push button has no state to keep and falls through to the invalid variant.
		if (button->isCheckable())
			return button->isChecked();
	}
	return QVariant();
}
