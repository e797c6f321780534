/*
 * Pairs a validating line edit with a unit label and keeps the shown number in the display unit.
 * Validation, formatting and the last accepted number live in the inner line edit; this widget
 * adds m_unit and converts where a number is wanted in another unit. Whether two units fit is
 * decided by comparing their base ids before converting. The manager at the end passes one unit to
 * a set of such widgets, which leave the set through the unregister signal.
 */
#include "QtVela_ValidatingLineEditUnit.h"

#include <QHBoxLayout>
#include <QLabel>

#include <KOR_Exception.h>
#include <KOR_UnitList.h>

#include "QtVela_ValidatingLineEdit.h"

namespace QtVela {

struct ValidatingLineEditUnit::Ui {
	QHBoxLayout *			horizontalLayout;
	ValidatingLineEdit *	lineEdit;
	QLabel *				labelUnit;
};


ValidatingLineEditUnit::ValidatingLineEditUnit(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui)
{
	if (objectName().isEmpty())
		setObjectName("QtVela__ValidatingLineEditUnit");
	resize(171, 25);
	setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	setWindowTitle(tr("Form"));
	m_ui->horizontalLayout = new QHBoxLayout(this);
	m_ui->horizontalLayout->setObjectName("horizontalLayout");
	m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->lineEdit = new ValidatingLineEdit(this);
	m_ui->lineEdit->setObjectName("lineEdit");
	m_ui->horizontalLayout->addWidget(m_ui->lineEdit, 1);
	m_ui->labelUnit = new QLabel(tr("TextLabel"), this);
	m_ui->labelUnit->setObjectName("labelUnit");
	m_ui->horizontalLayout->addWidget(m_ui->labelUnit, 0);
	QMetaObject::connectSlotsByName(this);

	m_ui->labelUnit->setText(tr("unknown"));
	connect(m_ui->lineEdit, &ValidatingLineEdit::editingFinishedSuccessfully,
			this, &ValidatingLineEditUnit::editingFinishedSuccessfully);
}


ValidatingLineEditUnit::~ValidatingLineEditUnit() {
	// Emitted while m_ui still exists, so receivers can still use the widget. The delete below
	// frees only the struct; the child widgets go with QWidget's destructor.
	emit unregister(this);
	delete m_ui;
}


ValidatingLineEdit * ValidatingLineEditUnit::edit() const {
	return m_ui->lineEdit;
}


bool ValidatingLineEditUnit::isValid() const {
	return m_ui->lineEdit->isValid();
}


bool ValidatingLineEditUnit::isValidNumber(double & number) const {
	return m_ui->lineEdit->isValidNumber(number);
}


void ValidatingLineEditUnit::setValidator(ValidatorBase * validator) {
	m_ui->lineEdit->setValidator(validator);
}


ValidatorBase * ValidatingLineEditUnit::validator() const {
	return m_ui->lineEdit->validator();
}


void ValidatingLineEditUnit::setReadOnly(bool readOnly) {
	m_ui->lineEdit->setReadOnly(readOnly);
}


void ValidatingLineEditUnit::setEmptyAllowed(bool allowed, const QString & placeholderText) {
	m_ui->lineEdit->setEmptyAllowed(allowed, placeholderText);
}


void ValidatingLineEditUnit::setValue(double value) {
	m_ui->lineEdit->setValue(value);
}


void ValidatingLineEditUnit::setText(const QString & text) {
	m_ui->lineEdit->setText(text);
}


void ValidatingLineEditUnit::setEnabled(bool enabled) {
	m_ui->lineEdit->setEnabled(enabled);
	m_ui->labelUnit->setEnabled(enabled);
}


void ValidatingLineEditUnit::setup(const KOR::Unit & unit, double minimum, double maximum,
								   const QString & errorMessage, bool minimumInclusive, bool maximumInclusive)
{
	// Comes first because it throws on a mismatch: the old range then stays together with the old
	// unit.
	changeUnit(unit);
	m_ui->lineEdit->setup(minimum, maximum, errorMessage, minimumInclusive, maximumInclusive);
}


void ValidatingLineEditUnit::check() {
	m_ui->lineEdit->setText(m_ui->lineEdit->text());
}


void ValidatingLineEditUnit::setFromParameter(const KOR::Parameter & parameter) {
	m_ui->lineEdit->setFromParameter(parameter, m_unit);
}


void ValidatingLineEditUnit::setFromParameterOrClear(const KOR::Parameter & parameter) {
	m_ui->lineEdit->setFromParameterOrClear(parameter, m_unit);
}


void ValidatingLineEditUnit::setFromParameterOrDefault(const KOR::Parameter & parameter,
													   const KOR::Parameter & defaultParameter)
{
	// Unlike the line edit's method of this name, this keeps the display unit, and a set parameter
	// of another quantity throws. If both parameters are unset, the text is cleared.
	setFromParameter(parameter.name.empty() ? defaultParameter : parameter);
}


KOR::Parameter ValidatingLineEditUnit::toParameter(const std::string & name) const {
	if (m_ui->lineEdit->text().trimmed().isEmpty() && !m_ui->lineEdit->placeholderText().isEmpty())
		return KOR::Parameter();
	double number;
	// Takes the typed number, not the last accepted one: with a range of 0 to 10 and the text "12"
	// the parameter is built from 12, while value() still gives the earlier number.
	if (m_ui->lineEdit->isValidNumber(number))
		return KOR::Parameter(name, number, m_unit);
	return KOR::Parameter();
}


double ValidatingLineEditUnit::value(const KOR::Unit & unit) const {
	double number = m_ui->lineEdit->value();
	if (unit.id() == 0)
		return number;
	if (unit.base_id() != m_unit.base_id())
		throwUnitMismatch(m_unit, unit);
	KOR::UnitList::instance().convert(m_unit, unit, number);
	return number;
}


void ValidatingLineEditUnit::changeUnit(const KOR::Unit & unit) {
	if (m_unit.id() != 0) {
		if (unit.base_id() != m_unit.base_id())
			throwUnitMismatch(m_unit, unit);
		// Without a placeholder an empty text compares equal, so a blank field stays blank instead
		// of showing an old value().
		if (m_ui->lineEdit->text() != m_ui->lineEdit->placeholderText()) {
			// The last accepted number is converted, not the text: after an accepted 2 and then
			// "abc", a change from metre to millimetre shows 2000.
			double number = m_ui->lineEdit->value();
			KOR::UnitList::instance().convert(m_unit, unit, number);
			m_ui->lineEdit->setValue(number);
		}
	}
	// Replaced only now, since the conversion above needs the old unit; updateMinimumWidth() below
	// needs the new one.
	m_unit = unit;
	m_ui->labelUnit->setText(QString::fromStdString(unit.name()));
	updateMinimumWidth();
}


void ValidatingLineEditUnit::setLargestValue(double value, const KOR::Unit & unit) {
	m_largestValue = value;
	m_largestValueUnit = unit;
	updateMinimumWidth();
}


void ValidatingLineEditUnit::updateMinimumWidth() {
	if (m_largestValue == 0 || m_unit.id() == 0)
		return;
	double number = m_largestValue;
	// A largest value whose unit is undefined or of another quantity is measured unconverted.
	// Otherwise 10 metres shown in millimetres reserve room for the text of 10000.
	if (m_largestValueUnit.id() != 0 && m_largestValueUnit.base_id() == m_unit.base_id())
		KOR::UnitList::instance().convert(m_largestValueUnit, m_unit, number);
	m_ui->lineEdit->setMinimumWidthForText(m_ui->lineEdit->formattedValue(number));
}


void ValidatingLineEditUnitManager::registerEdit(ValidatingLineEditUnit * edit) {
	m_edits.insert(edit);
	connect(edit, &ValidatingLineEditUnit::unregister, this, &ValidatingLineEditUnitManager::unregisterEdit,
			Qt::UniqueConnection);
}


void ValidatingLineEditUnitManager::changeUnit(const KOR::Unit & unit) {
	// each edit on its own, so the result does not depend on the order of the set
	const QSet<ValidatingLineEditUnit *> edits = m_edits;
	for (ValidatingLineEditUnit * edit : edits) {
		// The loop runs over a copy, since an edit destroyed meanwhile removes itself from
		// m_edits; this test keeps its dangling pointer from being used.
		if (!m_edits.contains(edit))
			continue;
		try {
			edit->changeUnit(unit);
		}
		catch (KOR::Exception &) {
			// an edit of another quantity keeps its unit
		}
	}
}


void ValidatingLineEditUnitManager::unregisterEdit(QtVela::ValidatingLineEditUnit * edit) {
	m_edits.remove(edit);
}

} // namespace QtVela
