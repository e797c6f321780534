/*
 * Wraps the sketch widget and the visibility boxes in one dialog and moves a complete settings
 * object in and out of them. Most calls go straight to the sketch widget, which holds the options,
 * chains and styles. The dialog itself keeps only the two report factors, and it keeps the boxes
 * and the scene in step through applyVisibilities().
 */
#include "V2D_Sketch2DDialog.h"
#include "ui_V2D_Sketch2DDialog.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "V2D_ItemVisibilityWidget.h"
#include "V2D_Widget2DView.h"

namespace V2D {

Sketch2DDialog::Sketch2DDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::Sketch2DDialog)
{
	// Must come first: it creates widgetView and verticalLayout, which the rest of the constructor
	// uses.
	m_ui->setupUi(this);
	m_ui->widgetToolBar->hide();

	m_visibilityWidget = new ItemVisibilityWidget(this);
	// Set before the connection below, so the default visibilities do not reach the sketch widget
	// as a change.
	m_visibilityWidget->setVisibilities(SceneOptions().m_objectVisibilities);
	connect(m_visibilityWidget, &ItemVisibilityWidget::valueChanged, m_ui->widgetView, &Widget2DView::setVisibilities);
	m_visibilityWidget->setToolTip(tr("Set visibility of the different items of the sketch."));

	// the sketch widget and the visibility boxes side by side in the place of the sketch widget
	QLayoutItem * item = m_ui->verticalLayout->takeAt(1);
	// takeAt() hands over the layout item, so it is deleted here; the sketch widget it referred to
	// lives on and is placed into the new row. Index 1 must stay the sketch widget's position in
	// the form's layout.
	delete item;
	QWidget * container = new QWidget(this);
	QHBoxLayout * row = new QHBoxLayout(container);
	row->setContentsMargins(0, 0, 0, 0);
	row->setSpacing(8);
	// The stretch of 1 against 0 gives extra width to the sketch, while the boxes stay at the top
	// right.
	row->addWidget(m_ui->widgetView, 1);
	row->addWidget(m_visibilityWidget, 0, Qt::AlignTop);
	m_ui->verticalLayout->insertWidget(1, container, 1);
}


Sketch2DDialog::~Sketch2DDialog() {
	// Frees only the structure of pointers; the widgets are children of the dialog and are deleted
	// by the QDialog base afterwards.
	delete m_ui;
}


Widget2DView * Sketch2DDialog::sketchWidget() const {
	return m_ui->widgetView;
}


void Sketch2DDialog::setDataCollection(const ConstructionData2D & data) {
	m_ui->widgetView->setDataCollection(data);
}


void Sketch2DDialog::setProject(const HYGRION::Project * project) {
	if (project == nullptr)
		return;
	// The temporary extract lives only until this call returns, which is enough because the sketch
	// widget works on a copy.
	setDataCollection(ConstructionData2D(project, true));
}


void Sketch2DDialog::applyVisibilities(const ObjectVisibilities & visibilities) {
	{
		// Keeps valueChanged from reaching the sketch widget, so its setVisibilities() runs once,
		// by the direct call below. The inner block ends the blocking before that call, and later
		// clicks on the boxes get through again.
		const QSignalBlocker blocker(m_visibilityWidget);
		m_visibilityWidget->setVisibilities(visibilities);
	}
	m_ui->widgetView->setVisibilities(visibilities);
}


void Sketch2DDialog::setConstructionViewSettings(const ConstructionViewSettings & settings) {
	m_ui->widgetView->setSceneOptions(settings.m_sceneOptions, settings.m_measurementChainProperties);
	m_ui->widgetView->setMeasurementChains(settings.m_measurementChains);
	m_ui->widgetView->setAreaStyles(settings.m_outputStyles, settings.m_sourceStyles, settings.m_initialStyles);
	// The scene options already carry these visibilities to the sketch widget, but the check boxes
	// learn of them only here.
	applyVisibilities(settings.m_sceneOptions.m_objectVisibilities);
	// The sketch widget is not given the report factors. They are held so that
	// constructionViewSettings() can return them: a factor of 2.0 set here comes back as 2.0.
	m_reportScaleFactor = settings.m_reportScaleFactor;
	m_reportLabelScaleFactor = settings.m_reportLabelScaleFactor;
}


void Sketch2DDialog::setSceneOptions(const SceneOptions & options, const MeasurementChainProperties & properties) {
	// Chains, area styles and report factors stay as they are, unlike in
	// setConstructionViewSettings().
	m_ui->widgetView->setSceneOptions(options, properties);
	applyVisibilities(options.m_objectVisibilities);
}


ConstructionViewSettings Sketch2DDialog::constructionViewSettings() const {
	ConstructionViewSettings settings;
	settings.m_sceneOptions = sceneOptions();
	settings.m_measurementChainProperties = measurementChainProperties();
	settings.m_measurementChains = measurementChains();
	// Styles are fetched from the sketch widget on each call rather than from the settings passed
	// in earlier, so the result follows its current state.
	settings.m_sourceStyles = m_ui->widgetView->sourceStyles();
	settings.m_outputStyles = m_ui->widgetView->outputStyles();
	settings.m_initialStyles = m_ui->widgetView->initialStyles();
	settings.m_reportScaleFactor = m_reportScaleFactor;
	settings.m_reportLabelScaleFactor = m_reportLabelScaleFactor;
	return settings;
}


SceneOptions Sketch2DDialog::sceneOptions() const {
	SceneOptions options = m_ui->widgetView->sceneOptions();
	// The check boxes have the last word on visibility; the value from the sketch widget is
	// overwritten.
	options.m_objectVisibilities = m_visibilityWidget->visibilities();
	return options;
}


MeasurementChainProperties Sketch2DDialog::measurementChainProperties() const {
	return m_ui->widgetView->measurementChainProperties();
}


std::vector<MeasurementChainInfo> Sketch2DDialog::measurementChains() const {
	return m_ui->widgetView->measurementChains();
}


void Sketch2DDialog::setMeasurementChains(const std::vector<MeasurementChainInfo> & chains) {
	m_ui->widgetView->setMeasurementChains(chains);
}


bool Sketch2DDialog::gridVisible() const {
	return m_ui->widgetView->gridVisible();
}


QColor Sketch2DDialog::gridColor() const {
	return m_ui->widgetView->gridColor();
}


QColor Sketch2DDialog::backgroundColor() const {
	return m_ui->widgetView->backgroundColor();
}


void Sketch2DDialog::setSidePanelVisible(bool visible) {
	m_ui->widgetView->setPanelsVisible(visible, true);
}

} // namespace V2D
