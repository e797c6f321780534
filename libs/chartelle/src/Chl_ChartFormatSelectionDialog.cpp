/*
 * Lets the user pick which groups of style settings to transfer and reports the ticked ones as a
 * set. One master box drives the group boxes, and the group boxes report back to it, so the two
 * directions are kept apart by blocking signals. The availability of the line-format and
 * colour-map boxes is shared state: setLineFormatOptionEnabled() sets it and the master's slot
 * respects it.
 */
#include "Chl_ChartFormatSelectionDialog.h"

#include <QSignalBlocker>

#include "ui_Chl_ChartFormatSelectionDialog.h"

namespace CHL {

ChartFormatSelectionDialog::ChartFormatSelectionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_ChartFormatSelectionDialog)
{
	m_ui->setupUi(this);
	// checks every group through on_checkBoxAll_toggled() before the groups report back
	m_ui->checkBoxAll->setChecked(true);
	for (QCheckBox * box : {m_ui->checkBoxGeneralOptions, m_ui->checkBoxLegendOptions, m_ui->checkBoxAxisX,
							m_ui->checkBoxAxisYLeft, m_ui->checkBoxAxisYRight, m_ui->checkBoxLineFormats,
							m_ui->checkBoxColorMap})
	{
		connect(box, &QCheckBox::toggled, this, &ChartFormatSelectionDialog::onCheckboxToggled);
	}
}


ChartFormatSelectionDialog::~ChartFormatSelectionDialog() {
	delete m_ui;
}


QSet<ChartFormatSelectionDialog::SettingsToTransfer> ChartFormatSelectionDialog::selectedOptions() const {
	const std::pair<const QCheckBox *, SettingsToTransfer> boxes[] = {
		{m_ui->checkBoxGeneralOptions, GeneralOptions},
		{m_ui->checkBoxLegendOptions, LegendOptions},
		{m_ui->checkBoxAxisX, AxisXOptions},
		{m_ui->checkBoxAxisYLeft, AxisYLeftOptions},
		{m_ui->checkBoxAxisYRight, AxisYRightOptions},
		{m_ui->checkBoxLineFormats, LineFormatOptions},
		{m_ui->checkBoxColorMap, ColorMapOptions},
	};
	QSet<SettingsToTransfer> options;
	for (const auto & b : boxes)
		if (b.first->isChecked())
			options.insert(b.second);
	return options;
}


void ChartFormatSelectionDialog::setLineFormatOptionEnabled(bool enabled) {
	// Without the blockers, unchecking one of the two boxes would reach onCheckboxToggled() and
	// uncheck "All settings" too.
	const QSignalBlocker blockLines(m_ui->checkBoxLineFormats);
	const QSignalBlocker blockColors(m_ui->checkBoxColorMap);
	m_ui->checkBoxLineFormats->setEnabled(enabled);
	m_ui->checkBoxLineFormats->setChecked(enabled);
	m_ui->checkBoxColorMap->setEnabled(!enabled);
	m_ui->checkBoxColorMap->setChecked(!enabled);
}


void ChartFormatSelectionDialog::on_checkBoxAll_toggled(bool checked) {
	for (QCheckBox * box : {m_ui->checkBoxAxisX, m_ui->checkBoxAxisYLeft, m_ui->checkBoxAxisYRight,
							m_ui->checkBoxLegendOptions, m_ui->checkBoxGeneralOptions})
	{
		box->setChecked(checked);
	}
	// With a line style, checking "All settings" checks the line formats and leaves the disabled
	// colour map unchecked; with a colour-map style it is the reverse. Unchecking clears both.
	if (!m_ui->checkBoxLineFormats->isEnabled() || !checked) {
		m_ui->checkBoxLineFormats->setChecked(false);
		m_ui->checkBoxColorMap->setChecked(m_ui->checkBoxColorMap->isEnabled() && checked);
	}
	else {
		m_ui->checkBoxLineFormats->setChecked(true);
		m_ui->checkBoxColorMap->setChecked(m_ui->checkBoxColorMap->isEnabled());
	}
}


void ChartFormatSelectionDialog::onCheckboxToggled(bool checked) {
	if (checked)
		return;
	// Unblocked, this would run on_checkBoxAll_toggled(false) and clear all the other groups as
	// well.
	const QSignalBlocker block(m_ui->checkBoxAll);
	m_ui->checkBoxAll->setChecked(false);
}

} // namespace CHL
