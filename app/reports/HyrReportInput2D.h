#ifndef HyrReportInput2DH
#define HyrReportInput2DH

#include "HyrReportBase.h"

/*! The input-data report of a two-dimensional construction; without frames in this form. */
class HyrReportInput2D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportInput2D(QtVela::ReportSettingsBase * settings, int fontSize);
};

#endif // HyrReportInput2DH
