#ifndef HyrReportOutput1DH
#define HyrReportOutput1DH

#include "HyrReportBase.h"

/*! The assessment report of a one-dimensional construction; without frames in this form. */
class HyrReportOutput1D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportOutput1D(QtVela::ReportSettingsBase * settings, int fontSize);
};

#endif // HyrReportOutput1DH
