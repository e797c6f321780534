#ifndef HyrReportOutput2DH
#define HyrReportOutput2DH

#include "HyrReportBase.h"
#include "HyrReportOutputHelper.h"

/*! The assessment report of a two-dimensional construction: project and solver information,
	construction, moisture accumulation and frost risk (frame kinds 2, 3, 4, 9 and 10, in this
	order), evaluated from the simulation results of the whole construction in m_outputHelper.
*/
class HyrReportOutput2D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportOutput2D(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! As the base, and between analysis and frames the results of the whole construction are
		read again (no layer series).
	*/
	void setReportData(QtVela::ReportData * data) override;
	/*! Deletes the frames and registers a new set. */
	void initFrames() override;
	void rebuildFrames() override { initFrames(); }

	/*! The simulation results of m_project. */
	HyrReportOutputHelper	m_outputHelper;
};

#endif // HyrReportOutput2DH
