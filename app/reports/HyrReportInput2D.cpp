#include "HyrReportInput2D.h"

HyrReportInput2D::HyrReportInput2D(QtVela::ReportSettingsBase * settings, int fontSize) :
	HyrReportBase(settings, fontSize)
{
}
