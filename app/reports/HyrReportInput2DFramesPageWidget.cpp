#include "HyrReportInput2DFramesPageWidget.h"

HyrReportInput2DFramesPageWidget::HyrReportInput2DFramesPageWidget(QWidget * parent) :
	HyrReportPlaceholderPage(parent, tr("The choice of the input data frames"))
{
}
