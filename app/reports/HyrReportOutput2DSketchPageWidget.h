#ifndef HyrReportOutput2DSketchPageWidgetH
#define HyrReportOutput2DSketchPageWidgetH

#include "HyrReportPlaceholderPage.h"

namespace HYGRION {
	class Project;
}

class HyrReportOutput2D;

/*! The page "Sketch settings" of the 2D assessment report's preview; the sketch scales and sketch options
	are not available yet.
*/
class HyrReportOutput2DSketchPageWidget : public HyrReportPlaceholderPage {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog; report and project are not owned. */
	HyrReportOutput2DSketchPageWidget(QWidget * parent, HyrReportOutput2D * report, const HYGRION::Project * project);

	/*! The report of the preview. */
	HyrReportOutput2D *					m_report;
	/*! The project the report shows. */
	const HYGRION::Project *	m_project;
};

#endif // HyrReportOutput2DSketchPageWidgetH
