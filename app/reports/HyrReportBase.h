#ifndef HyrReportBaseH
#define HyrReportBaseH

#include <QtVela_Report.h>

#include "HyrReportProjectHelper.h"

namespace HYGRION {
	class Project;
}

/*! Base of the input-data and assessment reports of a project (one- and two-dimensional).

	The report engine's preview calls setReportData() before every rendering and every print:
	it takes the project of the data object, analyses it anew (m_projectHelper) and creates all
	frames anew, so that the frames always see the current project. Each frame is registered
	under its frame kind (2 project information, 3 solver information, 4 construction, 5
	interfaces, 6 contact, 7 initial, 8 field conditions, 9 moisture accumulation, 10 frost
	risk, 11 mould risk, 15 outputs), exactly one per kind; whether it is printed follows the
	report settings' activated kinds. The document wraps words.

	The frames read m_project and m_projectHelper directly. GUI thread only.
*/
class HyrReportBase : public QtVela::Report {
	Q_OBJECT
public:
	/*! 'settings' (the program's HyrReportSettings) must outlive the report; 'fontSize' in
		points. No project, an empty analysis.
	*/
	HyrReportBase(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! 'data' must be a QtVela::ReportData1<const HYGRION::Project> with a project (assertions
		otherwise): takes the project, analyses it and rebuilds the frames. Errors of the
		analysis (KOR::Exception) are not caught.
	*/
	void setReportData(QtVela::ReportData * data) override;
	/*! True for every frame: each kind holds one frame, whose visibility follows the settings. */
	bool hasSpecialVisibility(QtVela::ReportFrameBase * frame, int frameKind, bool visible) override;
	/*! Creates the frames anew (initFrames()). */
	virtual void rebuildFrames() = 0;

	/*! Registers a frame of a two-dimensional report: registerFrame(), then, for a
		HyrReportFrameBase, its frame type. The report owns the frame.
	*/
	virtual void registerSketchFrame(QtVela::ReportFrameBase * frame, int frameKind);

	/*! The project of a data object handed to a report: 'data' must be a
		QtVela::ReportData1<const HYGRION::Project> with a project (assertions "data != nullptr",
		"data2 != nullptr" and "data2->m_1 != nullptr").
	*/
	static const HYGRION::Project * projectOfReportData(QtVela::ReportData * data);

	/*! The project of the last setReportData(); not owned, null before. */
	const HYGRION::Project *	m_project = nullptr;
	/*! The analysis of m_project, renewed by every setReportData(). */
	HyrReportProjectHelper		m_projectHelper;

protected:
	/*! Steps shared by all setReportData(): checks the data object, takes its project and
		analyses it.
	*/
	void takeProject(QtVela::ReportData * data);
};

#endif // HyrReportBaseH
