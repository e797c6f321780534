/*
 * Passes the parent on to HyrReportInputFramesPageBase, which builds the page.
 */
#include "HyrReportInput1DInputPageWidget.h"

HyrReportInput1DInputPageWidget::HyrReportInput1DInputPageWidget(QWidget * parent) :
	HyrReportInputFramesPageBase(parent)
{
}
