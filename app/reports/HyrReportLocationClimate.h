#ifndef HyrReportLocationClimateH
#define HyrReportLocationClimateH

#include <QtVela_Report.h>

namespace HYGRION {
	class Project;
}

/*! The report on the climate of the project's location: project information, climate
	description, climate charts and additional climate data (frame kinds 2, 12, 13 and 14, in
	this order). Its frames read the project directly; the report runs no project analysis.
	The document wraps words. GUI thread only.
*/
class HyrReportLocationClimate : public QtVela::Report {
	Q_OBJECT
public:
	/*! 'settings' (the program's HyrReportSettings) must outlive the report. */
	HyrReportLocationClimate(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! 'data' must be a QtVela::ReportData1<const HYGRION::Project> with a project (assertions
		otherwise): takes the project and rebuilds the frames.
	*/
	void setReportData(QtVela::ReportData * data) override;
	/*! Deletes the frames and registers a new set. */
	void initFrames() override;
	/*! True for every frame: each kind holds one frame, whose visibility follows the settings. */
	bool hasSpecialVisibility(QtVela::ReportFrameBase * frame, int frameKind, bool visible) override;
	/*! Creates the frames anew (initFrames()). */
	virtual void rebuildFrames() { initFrames(); }

	/*! The project of the last setReportData(); not owned, null before. */
	const HYGRION::Project *	m_project = nullptr;
};

#endif // HyrReportLocationClimateH
