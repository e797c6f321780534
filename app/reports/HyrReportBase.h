#ifndef HyrReportBaseH
#define HyrReportBaseH

#include <QtVela_Report.h>

namespace HYGRION {
	class Project;
}

/*! Base of the input-data and assessment reports of a project. In this form a report has no
	frames: setReportData() takes the project and initFrames() leaves the report empty, so the
	preview shows blank pages with header and footer.
*/
class HyrReportBase : public QtVela::Report {
	Q_OBJECT
public:
	/*! 'settings' (the program's report settings) must outlive the report; 'fontSize' in points. */
	HyrReportBase(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! Takes the project of a QtVela::ReportData1<const HYGRION::Project> (another data object,
		or none, leaves the report without project) and rebuilds the frames.
	*/
	void setReportData(QtVela::ReportData * data) override;
	/*! Removes every frame. */
	void initFrames() override;

	/*! The project of the last setReportData(); not owned, null before. */
	const HYGRION::Project *	m_project = nullptr;
};

#endif // HyrReportBaseH
