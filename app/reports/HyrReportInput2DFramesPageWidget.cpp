/*
 * Leaves the whole page to HyrReportInputFramesPageBase, as the 1D page does.
 */
#include "HyrReportInput2DFramesPageWidget.h"

HyrReportInput2DFramesPageWidget::HyrReportInput2DFramesPageWidget(QWidget * parent) :
	HyrReportInputFramesPageBase(parent)
{
}
