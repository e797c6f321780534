#include "HyrReportOutput2D.h"

HyrReportOutput2D::HyrReportOutput2D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}
