/*
 * Builds the input-data page shared by the 1D and 2D reports and keeps its chart options in step
 * with the report settings. Data runs two ways: settingsChanged() leads to onSettingsChanged(),
 * which shows the stored options with signals blocked, while a click on an option goes through
 * storeChartOption() into the settings and on to reportSettingsChanged(). Toggling the interfaces
 * or sources frame also shows or hides the panel with its options.
 */
#include "HyrReportInputFramesPageBase.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "HyrReportSettings.h"

namespace {

/*! A styled panel with an indented vertical layout under a label. */
QFrame * optionsPanel(QWidget * parent, const QString & caption, const QString & objectName) {
	QFrame * frame = new QFrame(parent);
	frame->setObjectName(objectName);
	frame->setFrameShape(QFrame::StyledPanel);
	// This installs the layout that optionCheckBox() later fetches with panel->layout(), so
	// options can only be added to a panel made here.
	QVBoxLayout * lay = new QVBoxLayout(frame);
	lay->setContentsMargins(22, 0, 0, 0);
	lay->setSpacing(4);
	lay->addWidget(new QLabel(caption, frame));
	return frame;
}

/*! Appends an option check box to the panel. */
QCheckBox * optionCheckBox(QFrame * panel, const QString & text, const QString & objectName) {
	QCheckBox * box = new QCheckBox(text, panel);
	box->setObjectName(objectName);
	panel->layout()->addWidget(box);
	return box;
}

/*! Shows the value without announcing it. */
void showChecked(QCheckBox * box, bool checked) {
	// Without the blocker setChecked() would emit toggled() on a change, and the slot would write
	// the value back and request a redraw while settings are merely being loaded. The blocker ends
	// with the function.
	const QSignalBlocker blocker(box);
	box->setChecked(checked);
}

} // namespace


HyrReportInputFramesPageBase::HyrReportInputFramesPageBase(QWidget * parent) :
	HyrReportFramePageBase(parent)
{
	// The last argument is the frame kind and must match the number under which the reports
	// register the frame. The calls do not follow the order in the report: solver settings, kind
	// 3, come after kind 7 here.
	m_checkBoxProjectInformation = addFrameCheckBox(tr("Project information"), "checkBoxProjectInformation", 2);
	m_checkBoxConstructionView = addFrameCheckBox(tr("Construction view"), "checkBoxConstructionView", 4);
	m_checkBoxInterfaces = addFrameCheckBox(tr("Interfaces"), "checkBoxInterfaces", 5);
	m_checkBoxContactConditions = addFrameCheckBox(tr("Contact conditions"), "checkBoxContactConditions", 6);
	m_checkBoxInitialConditions = addFrameCheckBox(tr("Initial conditions"), "checkBoxInitialConditions", 7);
	m_checkBoxSolverSettings = addFrameCheckBox(tr("Solver settings"), "checkBoxSolverSettings", 3);
	m_checkBoxSources = addFrameCheckBox(tr("Sources"), "checkBoxSources", 8);
	m_checkBoxOutputs = addFrameCheckBox(tr("Outputs"), "checkBoxOutputs", 15);

	QFrame * line = new QFrame(this);
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	m_layout->addWidget(line);

	m_frameInterfaceOptions = optionsPanel(this, tr("Interface options"), "frameInterfaceOptions");
	m_checkBoxOutdoorClimateCharts = optionCheckBox(m_frameInterfaceOptions, tr("Outdoor climate charts"),
													"checkBoxOutdoorClimateCharts");
	m_checkBoxWTAIndoorCharts = optionCheckBox(m_frameInterfaceOptions, tr("WTA indoor charts"), "checkBoxWTAIndoorCharts");
	m_layout->addWidget(m_frameInterfaceOptions);

	m_frameSourceOptions = optionsPanel(this, tr("Source options"), "frameSourceOptions");
	m_checkBoxSourceClimateCharts = optionCheckBox(m_frameSourceOptions, tr("Source climate charts"),
												   "checkBoxSourceClimateCharts");
	m_layout->addWidget(m_frameSourceOptions);

	m_layout->addStretch(1);

	connect(this, &HyrReportInputFramesPageBase::settingsChanged, this, &HyrReportInputFramesPageBase::onSettingsChanged);
	// Only these two frames have an options panel, so only their boxes are connected to
	// onFrameToggled().
	connect(m_checkBoxInterfaces, &QCheckBox::toggled, this, &HyrReportInputFramesPageBase::onFrameToggled);
	connect(m_checkBoxSources, &QCheckBox::toggled, this, &HyrReportInputFramesPageBase::onFrameToggled);
	connect(m_checkBoxOutdoorClimateCharts, &QCheckBox::toggled, this,
			&HyrReportInputFramesPageBase::onOutdoorClimateChartsToggled);
	connect(m_checkBoxWTAIndoorCharts, &QCheckBox::toggled, this, &HyrReportInputFramesPageBase::onWTAIndoorChartsToggled);
	connect(m_checkBoxSourceClimateCharts, &QCheckBox::toggled, this,
			&HyrReportInputFramesPageBase::onSourceClimateChartsToggled);
	// nothing is checked yet: both panels start hidden
	updateOptionFrames();
}


HyrReportSettings * HyrReportInputFramesPageBase::reportSettings() const {
	return dynamic_cast<HyrReportSettings *>(m_settings);
}


void HyrReportInputFramesPageBase::onSettingsChanged() {
	const HyrReportSettings * settings = reportSettings();
	if (settings == nullptr)
		return;
	showChecked(m_checkBoxOutdoorClimateCharts, settings->m_outdoorClimateCharts);
	showChecked(m_checkBoxWTAIndoorCharts, settings->m_wtaClimateCharts);
	showChecked(m_checkBoxSourceClimateCharts, settings->m_sourceClimateCharts);
	// The panels depend on the frame check boxes as they stand now, not on the chart options just
	// shown.
	updateOptionFrames();
}


// The new state is not used: two check boxes share this slot, so updateOptionFrames() reads both
// again.
void HyrReportInputFramesPageBase::onFrameToggled(bool) {
	updateOptionFrames();
}


void HyrReportInputFramesPageBase::onOutdoorClimateChartsToggled(bool checked) {
	// The pointer to member tells storeChartOption() which flag to write, so the three option
	// slots share one path.
	storeChartOption(&HyrReportSettings::m_outdoorClimateCharts, checked);
}


void HyrReportInputFramesPageBase::onWTAIndoorChartsToggled(bool checked) {
	storeChartOption(&HyrReportSettings::m_wtaClimateCharts, checked);
}


void HyrReportInputFramesPageBase::onSourceClimateChartsToggled(bool checked) {
	storeChartOption(&HyrReportSettings::m_sourceClimateCharts, checked);
}


void HyrReportInputFramesPageBase::storeChartOption(bool HyrReportSettings::*field, bool checked) {
	HyrReportSettings * settings = reportSettings();
	if (settings == nullptr)
		return;
	// The flag is written before the signal, so a receiver that reads the settings sees the new
	// value.
	settings->*field = checked;
	emit reportSettingsChanged();
}


void HyrReportInputFramesPageBase::updateOptionFrames() {
	// Hiding a panel leaves its options as they are, both in the check boxes and in the settings;
	// they reappear unchanged when the frame is checked again.
	m_frameInterfaceOptions->setVisible(m_checkBoxInterfaces->isChecked());
	m_frameSourceOptions->setVisible(m_checkBoxSources->isChecked());
}
