#include "HyrReportInput1D.h"

HyrReportInput1D::HyrReportInput1D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}
