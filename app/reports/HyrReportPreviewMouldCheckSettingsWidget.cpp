/*
 * Links check boxes and class boxes to the mould-check fields of the report settings. The
 * constructor fills the boxes while no settings are attached; setup() then attaches them and shows
 * their values, and from there on the slots write each user change back and emit
 * settingsChanged(). The three class boxes share one lookup for showing and one helper for
 * storing, both working on the entry's user data instead of its row. Because a class box reports
 * programmatic changes too, setup() itself can cause settingsChanged().
 */
#include "HyrReportPreviewMouldCheckSettingsWidget.h"
#include "ui_HyrReportPreviewMouldCheckSettingsWidget.h"

#include "HyrReportOutputHelper.h"
#include "HyrReportSettings.h"

namespace {

/*! Selects the entry whose user data is 'value'; an unknown value leaves the selection. */
void selectClass(QComboBox * box, int value) {
	// findData() returns -1 for a value without an entry. Passing that on would clear the
	// selection, and the box's slot would then store 0 as class.
	const int index = box->findData(value);
	if (index >= 0)
		box->setCurrentIndex(index);
}

} // namespace


HyrReportPreviewMouldCheckSettingsWidget::HyrReportPreviewMouldCheckSettingsWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrReportPreviewMouldCheckSettingsWidget),
	m_settings(nullptr),
	m_outputHelper(nullptr),
	m_projectHelper(nullptr)
{
	// The slots are connected by name inside setupUi(), so they already run while the entries
	// below are added. The first addItem() makes its entry current and calls the slot, which
	// returns because m_settings is still null.
	m_ui->setupUi(this);

	// no settings yet: filling the boxes writes nothing
	m_ui->comboBoxVTTMaterial->addItem(tr("Very sensitive (pine sapwood)"), 1);
	m_ui->comboBoxVTTMaterial->addItem(tr("Sensitive (spruce, wooden board)"), 2);
	m_ui->comboBoxVTTMaterial->addItem(tr("Medium resistant (concrete, mineral wool)"), 3);
	m_ui->comboBoxVTTMaterial->addItem(tr("Resistant (EPS)"), 4);
	m_ui->comboBoxVTTMaterial->setCurrentIndex(0);

	m_ui->comboBoxVTTSurface->addItem(tr("Very sensitive"), 1);
	m_ui->comboBoxVTTSurface->addItem(tr("Sensitive"), 2);
	m_ui->comboBoxVTTSurface->addItem(tr("Medium resistant"), 3);
	m_ui->comboBoxVTTSurface->addItem(tr("Resistant"), 4);
	m_ui->comboBoxVTTSurface->setCurrentIndex(0);

	m_ui->comboBoxVTTDecline->addItem(tr("Short periods (pine)"), 1);
	m_ui->comboBoxVTTDecline->addItem(tr("Significant relevant decline"), 2);
	m_ui->comboBoxVTTDecline->addItem(tr("Relatively low decline"), 3);
	m_ui->comboBoxVTTDecline->addItem(tr("Almost no decline"), 4);
	// Rows count from 0 and classes from 1, so row 3 is class 4.
	m_ui->comboBoxVTTDecline->setCurrentIndex(3);
}


HyrReportPreviewMouldCheckSettingsWidget::~HyrReportPreviewMouldCheckSettingsWidget() {
	// Only the form object is deleted here; the controls are children of this widget.
	delete m_ui;
}


void HyrReportPreviewMouldCheckSettingsWidget::setup(HyrReportSettings * settings,
	HyrReportOutputHelper * outputHelper, HyrReportProjectHelper * projectHelper)
{
	// The new settings must be in place before the boxes are changed, as the slots write to
	// m_settings: with the old pointer they would store the new classes in the previous object.
	m_settings = settings;
	m_outputHelper = outputHelper;
	m_projectHelper = projectHelper;
	const bool usable = m_settings != nullptr && m_outputHelper != nullptr
						&& m_outputHelper->m_moistureBalance && m_outputHelper->m_resultsAvailable;
	// Disabling this widget disables its children as well. The controls then keep what they last
	// showed, because the rest of setup() is skipped.
	setEnabled(usable);
	if (!usable)
		return;

	// a changed selection writes the same class back through the box's slot
	selectClass(m_ui->comboBoxVTTMaterial, m_settings->m_mouldCheckVTTMaterial);
	// The box signals only when its row changes. Going from class 1 to a stored class 3 runs
	// storeClass(), which writes 3 again and emits settingsChanged(); a stored class 1 would cause
	// no signal.
	selectClass(m_ui->comboBoxVTTSurface, m_settings->m_mouldCheckVTTSurface);
	selectClass(m_ui->comboBoxVTTDecline, m_settings->m_mouldCheckVTTDecline);

	m_ui->checkBoxConstruction->setChecked(m_settings->m_mouldCheckConstruction);
	m_ui->checkBoxMouldIsopleth->setChecked(m_settings->m_mouldCheckIsopleths);
	m_ui->checkBoxMouldVTT->setChecked(m_settings->m_mouldCheckVTT);
	// setChecked() does not emit clicked(), so the slot that normally switches the class boxes
	// does not run and the state has to be set here.
	setVTTOptionsEnabled(m_settings->m_mouldCheckVTT);
}


void HyrReportPreviewMouldCheckSettingsWidget::setVTTOptionsEnabled(bool enabled) {
	// the labels follow their boxes: the style draws disabled text greyed on any background
	m_ui->labelVTTSurface->setEnabled(enabled);
	m_ui->labelVTTMaterial->setEnabled(enabled);
	m_ui->labelVTTDecline->setEnabled(enabled);
	m_ui->comboBoxVTTMaterial->setEnabled(enabled);
	m_ui->comboBoxVTTSurface->setEnabled(enabled);
	m_ui->comboBoxVTTDecline->setEnabled(enabled);
}


void HyrReportPreviewMouldCheckSettingsWidget::on_checkBoxConstruction_clicked() {
	if (m_settings == nullptr)
		return;
	// No comparison is needed: a click toggles the box, and the new state is read from the
	// control.
	m_settings->m_mouldCheckConstruction = m_ui->checkBoxConstruction->isChecked();
	emit settingsChanged();
}


void HyrReportPreviewMouldCheckSettingsWidget::on_checkBoxMouldIsopleth_clicked() {
	if (m_settings == nullptr)
		return;
	m_settings->m_mouldCheckIsopleths = m_ui->checkBoxMouldIsopleth->isChecked();
	emit settingsChanged();
}


void HyrReportPreviewMouldCheckSettingsWidget::on_checkBoxMouldVTT_clicked() {
	if (m_settings == nullptr)
		return;
	m_settings->m_mouldCheckVTT = m_ui->checkBoxMouldVTT->isChecked();
	// The stored classes are left alone when the model is switched off, so the choices return when
	// it is switched on again.
	setVTTOptionsEnabled(m_settings->m_mouldCheckVTT);
	emit settingsChanged();
}


void HyrReportPreviewMouldCheckSettingsWidget::on_comboBoxVTTMaterial_currentIndexChanged(int) {
	storeClass(m_ui->comboBoxVTTMaterial, &HyrReportSettings::m_mouldCheckVTTMaterial);
}


void HyrReportPreviewMouldCheckSettingsWidget::on_comboBoxVTTSurface_currentIndexChanged(int) {
	storeClass(m_ui->comboBoxVTTSurface, &HyrReportSettings::m_mouldCheckVTTSurface);
}


void HyrReportPreviewMouldCheckSettingsWidget::on_comboBoxVTTDecline_currentIndexChanged(int) {
	storeClass(m_ui->comboBoxVTTDecline, &HyrReportSettings::m_mouldCheckVTTDecline);
}


// The member pointer selects the settings field, so that the three slots share one null check and
// one way of storing. It writes without comparing, which makes a write during setup() harmless to
// the value but still announced.
void HyrReportPreviewMouldCheckSettingsWidget::storeClass(const QComboBox * box, int HyrReportSettings::*field) {
	if (m_settings == nullptr)
		return;
	m_settings->*field = box->currentData().toInt();
	emit settingsChanged();
}
