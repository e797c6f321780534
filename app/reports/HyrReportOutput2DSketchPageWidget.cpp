/*
 * Lets the user edit the sketch settings of the 2D report, which stay in the report settings
 * throughout. onSettingsChanged() brings the controls in line with them; the spin box and button
 * slots write back and then emit reportSettingsChanged(). Both buttons follow one path: prepare
 * the sketch data, run the dialog on a copy of the settings, and store the result only if it was
 * accepted.
 */
#include "HyrReportOutput2DSketchPageWidget.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include "HyrReportBase.h"
#include "HyrReportOutput2D.h"
#include "HyrReportSettings.h"

namespace {

// The kinds under which HyrReportOutput2D::initFrames() registers the two frames. Together with
// the sketch number 1 they are the keys of the stored sketch settings.
const int FK_CONSTRUCTION = 4;
const int FK_FROST = 10;

} // namespace


HyrReportOutput2DSketchPageWidget::HyrReportOutput2DSketchPageWidget(QWidget * parent, HyrReportOutput2D * report,
																	 const HYGRION::Project * project) :
	QtVela::ReportPreviewPageWidget(parent),
	m_report(report),
	m_project(project)
{
	QVBoxLayout * page = new QVBoxLayout(this);
	page->setContentsMargins(8, 8, 8, 8);
	page->setSpacing(8);

	// One container holds the button and both scale boxes, so that a single setVisible() shows or
	// hides them together.
	m_constructionWidget = new QWidget(this);
	QGridLayout * grid = new QGridLayout(m_constructionWidget);
	grid->setContentsMargins(8, 8, 8, 8);
	grid->setHorizontalSpacing(6);
	grid->setVerticalSpacing(4);
	m_sketchOptionsButton = new QPushButton(tr("Sketch options"), m_constructionWidget);
	grid->addWidget(m_sketchOptionsButton, 0, 0, 1, 2);
	m_scaleSpinBox = newSketchScaleSpinBox(m_constructionWidget, 2.0, 1.0);
	m_scaleSpinBox->setToolTip(tr("Scale factor for 2D sketch size in report output."));
	grid->addWidget(new QLabel(tr("Scale"), m_constructionWidget), 1, 0);
	grid->addWidget(m_scaleSpinBox, 1, 1);
	m_labelScaleSpinBox = newSketchScaleSpinBox(m_constructionWidget, 6.0, 4.5);
	m_labelScaleSpinBox->setToolTip(tr("Scale factor for measurement-chain labels in report output."));
	grid->addWidget(new QLabel(tr("Label scale"), m_constructionWidget), 2, 0);
	grid->addWidget(m_labelScaleSpinBox, 2, 1);
	page->addWidget(m_constructionWidget);

	QFrame * line = new QFrame(this);
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	page->addWidget(line);

	m_frostGroupBox = new QGroupBox(tr("Frost assessment sketch"), this);
	QVBoxLayout * frost = new QVBoxLayout(m_frostGroupBox);
	frost->setContentsMargins(8, 8, 8, 8);
	frost->setSpacing(4);
	m_frostSketchOptionsButton = new QPushButton(tr("Sketch options"), m_frostGroupBox);
	frost->addWidget(m_frostSketchOptionsButton);
	page->addWidget(m_frostGroupBox);
	page->addStretch(1);

	connect(this, &QtVela::ReportPreviewPageWidget::settingsChanged, this,
			&HyrReportOutput2DSketchPageWidget::onSettingsChanged);
	connect(m_sketchOptionsButton, &QPushButton::clicked, this,
			&HyrReportOutput2DSketchPageWidget::onConstructionSketchOptionsClicked);
	connect(m_frostSketchOptionsButton, &QPushButton::clicked, this,
			&HyrReportOutput2DSketchPageWidget::onFrostSketchOptionsClicked);
	// QDoubleSpinBox emits valueChanged() for values set by code as well as by the user. The slots
	// pass on only those changes for which storeConstructionSketchScale() returns true.
	connect(m_scaleSpinBox, &QDoubleSpinBox::valueChanged, this,
			&HyrReportOutput2DSketchPageWidget::onConstructionSketchScaleChanged);
	connect(m_labelScaleSpinBox, &QDoubleSpinBox::valueChanged, this,
			&HyrReportOutput2DSketchPageWidget::onConstructionSketchLabelScaleChanged);
}


void HyrReportOutput2DSketchPageWidget::onSettingsChanged() {
	const HyrReportSettings * settings = reportSketchSettings(m_settings);
	// Without usable settings the controls keep their present values and visibility.
	if (settings == nullptr)
		return;
	showSketchScales(m_scaleSpinBox, m_labelScaleSpinBox, settings->sketchSettings(FK_CONSTRUCTION, 1));
	// Visibility follows the active frames: with kind 4 active and kind 10 not, the construction
	// controls show and the frost group is hidden.
	m_constructionWidget->setVisible(settings->hasFrameId(FK_CONSTRUCTION));
	m_frostGroupBox->setVisible(settings->hasFrameId(FK_FROST));
}


void HyrReportOutput2DSketchPageWidget::showEvent(QShowEvent * event) {
	QtVela::ReportPreviewPageWidget::showEvent(event);
	// The frames can be switched on another page while this one is hidden, so the controls are
	// brought up to date at each showing.
	onSettingsChanged();
}


void HyrReportOutput2DSketchPageWidget::onConstructionSketchScaleChanged(double value) {
	// The last argument selects the value to store: false for the sketch scale, true for the label
	// scale.
	if (storeConstructionSketchScale(m_settings, value, false))
		emit reportSettingsChanged();
}


void HyrReportOutput2DSketchPageWidget::onConstructionSketchLabelScaleChanged(double value) {
	if (storeConstructionSketchScale(m_settings, value, true))
		emit reportSettingsChanged();
}


// Turns a KOR::Exception into the result false, so that the slots stop before a dialog opens;
// other exceptions pass through. Both m_project and m_report are dereferenced, so callers must
// test them first.
bool HyrReportOutput2DSketchPageWidget::sketchData(V2D::ConstructionData2D & data) const {
	try {
		data = reportSketchDialogData(*m_project, m_report->m_projectHelper);
		return true;
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return false;
	}
}


void HyrReportOutput2DSketchPageWidget::onConstructionSketchOptionsClicked() {
	HyrReportSettings * settings = reportSketchSettings(m_settings);
	V2D::ConstructionData2D data;
	// The order matters: sketchData() stands last, and the short-circuit keeps it from running
	// with a null report or project.
	if (settings == nullptr || m_report == nullptr || m_project == nullptr || !sketchData(data))
		return;
	V2D::ConstructionViewSettings result;
	// False from the dialog leaves the stored settings untouched and the preview as it is.
	if (!m_runSketchDialog(data, settings->sketchSettings(FK_CONSTRUCTION, 1), result))
		return;
	settings->setSketchSettings(FK_CONSTRUCTION, 1, result);
	// the dialog's settings are stored already
	showSketchScales(m_scaleSpinBox, m_labelScaleSpinBox, result);
	emit reportSettingsChanged();
}


void HyrReportOutput2DSketchPageWidget::onFrostSketchOptionsClicked() {
	HyrReportSettings * settings = reportSketchSettings(m_settings);
	V2D::ConstructionData2D data;
	if (settings == nullptr || m_report == nullptr || m_project == nullptr || !sketchData(data))
		return;
	// the settings the frost sketch prints without stored ones: materials greyed, the rest hidden
	V2D::ConstructionViewSettings initial = settings->sketchSettings(FK_FROST, 1);
	// Tells stored settings from defaults: the reduced view is applied only when nothing is
	// stored, otherwise it would overwrite the user's earlier choice.
	if (!settings->hasSketchSettings(FK_FROST, 1))
		HyrReportBase::setupConstructionOnlySketch(initial);
	// the frost areas are drawn over the construction: outputs stay hidden
	initial.m_sceneOptions.m_objectVisibilities[V2D::OBJ_Outputs] = V2D::OV_Hidden;
	V2D::ConstructionViewSettings result;
	if (!m_runSketchDialog(data, initial, result))
		return;
	// Hiding the outputs in the initial settings covers only the dialog's start. The result is a
	// separate object in which they may be visible again, so they are hidden once more before
	// storing.
	result.m_sceneOptions.m_objectVisibilities[V2D::OBJ_Outputs] = V2D::OV_Hidden;
	// The scale boxes need no update here, as they show the settings of the construction sketch
	// only.
	settings->setSketchSettings(FK_FROST, 1, result);
	emit reportSettingsChanged();
}
