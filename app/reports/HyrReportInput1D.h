#ifndef HyrReportInput1DH
#define HyrReportInput1DH

#include "HyrReportBase.h"

/*! The input-data report of a one-dimensional construction: project and solver information,
	construction, interfaces, contact, initial and field conditions and outputs (frame kinds 2
	to 8 and 15, in this order).
*/
class HyrReportInput1D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportInput1D(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! Deletes the frames and registers a new set for the current project. */
	void initFrames() override;
	void rebuildFrames() override { initFrames(); }
};

#endif // HyrReportInput1DH
