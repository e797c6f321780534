#include "HyrReportOutput2DSketchPageWidget.h"

HyrReportOutput2DSketchPageWidget::HyrReportOutput2DSketchPageWidget(QWidget * parent, HyrReportOutput2D * report, const HYGRION::Project * project) :
	HyrReportPlaceholderPage(parent, tr("The sketch settings")),
	m_report(report),
	m_project(project)
{
}
