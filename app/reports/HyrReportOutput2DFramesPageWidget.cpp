#include "HyrReportOutput2DFramesPageWidget.h"

HyrReportOutput2DFramesPageWidget::HyrReportOutput2DFramesPageWidget(QWidget * parent) :
	HyrReportPlaceholderPage(parent, tr("The choice of the assessment frames"))
{
}
