#include "HyrReportOutput1DFramesPageWidget.h"

HyrReportOutput1DFramesPageWidget::HyrReportOutput1DFramesPageWidget(QWidget * parent) :
	HyrReportPlaceholderPage(parent, tr("The choice of the assessment frames"))
{
}
