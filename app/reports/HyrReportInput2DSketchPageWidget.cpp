#include "HyrReportInput2DSketchPageWidget.h"

HyrReportInput2DSketchPageWidget::HyrReportInput2DSketchPageWidget(QWidget * parent, HyrReportInput2D * report, const HYGRION::Project * project) :
	HyrReportPlaceholderPage(parent, tr("The sketch settings")),
	m_report(report),
	m_project(project)
{
}
