#ifndef HyrReportOutput1DH
#define HyrReportOutput1DH

#include "HyrReportBase.h"
#include "HyrReportOutputHelper.h"

/*! The assessment report of a one-dimensional construction: project and solver information,
	construction, moisture accumulation, frost risk and mould risk (frame kinds 2, 3, 4, 9, 10
	and 11, in this order), evaluated from the simulation results in m_outputHelper.
*/
class HyrReportOutput1D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportOutput1D(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! As the base, and between analysis and frames the results are read again: the whole
		construction and one layer series per material range along the construction.
	*/
	void setReportData(QtVela::ReportData * data) override;
	/*! Deletes the frames and registers a new set. */
	void initFrames() override;
	void rebuildFrames() override { initFrames(); }

	/*! The simulation results of m_project. */
	HyrReportOutputHelper	m_outputHelper;
};

#endif // HyrReportOutput1DH
