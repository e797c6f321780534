#ifndef HyrReportOutput2DH
#define HyrReportOutput2DH

#include "HyrReportBase.h"

/*! The assessment report of a two-dimensional construction; without frames in this form. */
class HyrReportOutput2D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportOutput2D(QtVela::ReportSettingsBase * settings, int fontSize);
};

#endif // HyrReportOutput2DH
