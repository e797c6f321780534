/*
 * Holds the display options of the preview while the user edits them. The zoom factor and the fade
 * switch live in their controls, whereas the two colours are members, because a button can only
 * show them. Each change of a colour therefore ends in updateColorButtons().
 */
#include "HyrPreview3DOptionsDialog.h"
#include "ui_HyrPreview3DOptionsDialog.h"

#include <QColorDialog>

#include <QtVela_RefusedInput.h>

HyrPreview3DOptionsDialog::HyrPreview3DOptionsDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrPreview3DOptionsDialog),
	m_backgroundColor(26, 38, 77),
	m_gridColor(128, 128, 179)
{
	// Creates the controls; updateColorButtons() needs the buttons to exist.
	m_ui->setupUi(this);
	updateColorButtons();
}


HyrPreview3DOptionsDialog::~HyrPreview3DOptionsDialog() {
	delete m_ui;
}


void HyrPreview3DOptionsDialog::setWheelZoomFactor(double factor) {
	m_ui->doubleSpinBoxWheelZoomFactor->setValue(factor);
}


double HyrPreview3DOptionsDialog::wheelZoomFactor() const {
	return m_ui->doubleSpinBoxWheelZoomFactor->value();
}


void HyrPreview3DOptionsDialog::setBackgroundColor(const QColor & color) {
	m_backgroundColor = color;
	updateColorButtons();
}


void HyrPreview3DOptionsDialog::setGridColor(const QColor & color) {
	m_gridColor = color;
	updateColorButtons();
}


void HyrPreview3DOptionsDialog::setAutoFadeMaterials(bool autoFade) {
	m_ui->checkBoxAutoFadeMaterials->setChecked(autoFade);
}


bool HyrPreview3DOptionsDialog::autoFadeMaterials() const {
	return m_ui->checkBoxAutoFadeMaterials->isChecked();
}


void HyrPreview3DOptionsDialog::accept() {
	// A true result means that an input was held back, so the base class must not close the dialog
	// yet.
	if (QtVela::holdBackRefusedInput(this))
		return;
	QDialog::accept();
}


void HyrPreview3DOptionsDialog::on_pushButtonBackgroundColor_clicked() {
	chooseColor(m_backgroundColor, tr("Select background color"));
}


void HyrPreview3DOptionsDialog::on_pushButtonGridColor_clicked() {
	chooseColor(m_gridColor, tr("Select grid color"));
}


// 'color' refers to one of the two colour members, so assigning to it changes the option directly.
// The dialog starts from the present colour and returns an invalid one when cancelled.
void HyrPreview3DOptionsDialog::chooseColor(QColor & color, const QString & title) {
	const QColor chosen = QColorDialog::getColor(color, this, title);
	if (!chosen.isValid())
		return; // cancelled
	color = chosen;
	updateColorButtons();
}


void HyrPreview3DOptionsDialog::updateColorButtons() {
	// name() gives the form #rrggbb, so the initial background (26, 38, 77) becomes
	// "background-color: #1a264d;".
	m_ui->pushButtonBackgroundColor->setStyleSheet(QString("background-color: %1;").arg(m_backgroundColor.name()));
	m_ui->pushButtonGridColor->setStyleSheet(QString("background-color: %1;").arg(m_gridColor.name()));
}
