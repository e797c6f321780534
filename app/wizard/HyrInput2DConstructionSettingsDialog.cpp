#include "HyrInput2DConstructionSettingsDialog.h"
#include "ui_HyrInput2DConstructionSettingsDialog.h"

#include <QVBoxLayout>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_Locale.h>
#include <QtVela_RefusedInput.h>
#include <QtVela_ValidatingLineEdit.h>

namespace {

/*! An area size: one its number box holds as it is. Below the smallest size the input's own
	message stands; above the largest, or with more decimals than the box has, the box's refusal.
*/
class AreaSizeValidator : public QtVela::ValidatorBase {
public:
	bool isValid(double value) const override {
		m_message.clear();
		if (value < HyrInput2DConstructionSettingsDialog::AREA_MINIMUM)
			return false;
		m_message = QtVela::DoubleSpinBox::refusalOfNumber(value, HyrInput2DConstructionSettingsDialog::AREA_MINIMUM,
			HyrInput2DConstructionSettingsDialog::AREA_MAXIMUM, HyrInput2DConstructionSettingsDialog::AREA_DECIMALS,
			QtVela::Locale().toString(value, 'g', 15));
		return m_message.isEmpty();
	}
	QString errorMessage() const override { return m_message; }

private:
	/*! Why the last value asked was refused; empty for the input's own message. */
	mutable QString	m_message;
};

/*! Puts a validating input into its container through a layout without margins. */
QtVela::ValidatingLineEdit * addEdit(QWidget * container, double minimum, const QString & message, double value) {
	QVBoxLayout * layout = new QVBoxLayout(container);
	layout->setContentsMargins(0, 0, 0, 0);
	QtVela::ValidatingLineEdit * edit = new QtVela::ValidatingLineEdit(container);
	edit->setMinimumWidth(180);
	edit->setup(minimum, 1e6, message, true, true);
	edit->setValue(value);
	layout->addWidget(edit);
	return edit;
}

} // namespace


HyrInput2DConstructionSettingsDialog::HyrInput2DConstructionSettingsDialog(QWidget * parent, double width, double height,
																		   double snapDistance, double autoGridMergeTolerance) :
	QDialog(parent),
	m_ui(new Ui::HyrInput2DConstructionSettingsDialog)
{
	m_ui->setupUi(this);
	// the area's smallest size is 0.1 m although the message speaks of positive values
	m_edits[0] = addEdit(m_ui->widgetWidthEdit, 0.1, tr("Must be > 0."), width);
	m_edits[1] = addEdit(m_ui->widgetHeightEdit, 0.1, tr("Must be > 0."), height);
	m_edits[0]->setValidator(new AreaSizeValidator);
	m_edits[1]->setValidator(new AreaSizeValidator);
	m_edits[2] = addEdit(m_ui->widgetSnapEdit, 0, tr("Must be >= 0."), snapDistance);
	m_edits[3] = addEdit(m_ui->widgetAutoGridMergeToleranceEdit, 0, tr("Must be >= 0."), autoGridMergeTolerance);
}


HyrInput2DConstructionSettingsDialog::~HyrInput2DConstructionSettingsDialog() {
	delete m_ui;
}


double HyrInput2DConstructionSettingsDialog::width() const {
	m_edits[0]->isValid();
	return m_edits[0]->value();
}


double HyrInput2DConstructionSettingsDialog::height() const {
	m_edits[1]->isValid();
	return m_edits[1]->value();
}


double HyrInput2DConstructionSettingsDialog::snapDistance() const {
	m_edits[2]->isValid();
	return m_edits[2]->value();
}


double HyrInput2DConstructionSettingsDialog::autoGridMergeTolerance() const {
	m_edits[3]->isValid();
	return m_edits[3]->value();
}


bool HyrInput2DConstructionSettingsDialog::isValid() const {
	bool valid = true;
	for (const QtVela::ValidatingLineEdit * edit : m_edits)
		valid = edit->isValid() && valid;
	return valid;
}


void HyrInput2DConstructionSettingsDialog::accept() {
	// an invalid size would drop every value typed in this visit
	if (QtVela::holdBackRefusedInput(this))
		return;
	QDialog::accept();
}
