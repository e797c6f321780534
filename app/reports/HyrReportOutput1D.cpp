#include "HyrReportOutput1D.h"

HyrReportOutput1D::HyrReportOutput1D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}
