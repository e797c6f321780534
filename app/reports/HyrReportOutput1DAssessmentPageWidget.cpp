#include "HyrReportOutput1DAssessmentPageWidget.h"

HyrReportOutput1DAssessmentPageWidget::HyrReportOutput1DAssessmentPageWidget(QWidget * parent, HyrReportOutput1D * report) :
	HyrReportPlaceholderPage(parent, tr("The assessment options")),
	m_report(report)
{
}
