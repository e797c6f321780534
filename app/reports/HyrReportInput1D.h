#ifndef HyrReportInput1DH
#define HyrReportInput1DH

#include "HyrReportBase.h"

/*! The input-data report of a one-dimensional construction; without frames in this form. */
class HyrReportInput1D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportInput1D(QtVela::ReportSettingsBase * settings, int fontSize);
};

#endif // HyrReportInput1DH
