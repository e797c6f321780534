#include "HyrReportInput1DInputPageWidget.h"

HyrReportInput1DInputPageWidget::HyrReportInput1DInputPageWidget(QWidget * parent) :
	HyrReportPlaceholderPage(parent, tr("The choice of the input data frames"))
{
}
