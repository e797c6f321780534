/*
 * Ties the check boxes of a form to report frame kinds through the preview, without slots of its
 * own.
 */
#include "HyrReportLocationInputWidget.h"
#include "ui_HyrReportLocationInputWidget.h"

#include <QtVela_ReportPreview.h>

HyrReportLocationInputWidget::HyrReportLocationInputWidget(QWidget * parent) :
	QtVela::ReportPreviewPageWidget(parent),
	m_ui(new Ui::HyrReportLocationInputWidget)
{
	m_ui->setupUi(this);
	// The boxes exist only after setupUi(). Each number must equal a kind registered in
	// HyrReportLocationClimate::initFrames().
	m_preview->registerCheckBox(m_ui->checkBoxProjectInformation, 2);
	m_preview->registerCheckBox(m_ui->checkBoxClimateCharts, 13);
	m_preview->registerCheckBox(m_ui->checkBoxClimateDescription, 12);
	m_preview->registerCheckBox(m_ui->checkBoxClimateAdditional, 14);
}


HyrReportLocationInputWidget::~HyrReportLocationInputWidget() {
	// The form object is no QObject child, so Qt's parent tree does not free it.
	delete m_ui;
}
