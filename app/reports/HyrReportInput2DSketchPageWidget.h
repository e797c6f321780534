#ifndef HyrReportInput2DSketchPageWidgetH
#define HyrReportInput2DSketchPageWidgetH

#include "HyrReportPlaceholderPage.h"

namespace HYGRION {
	class Project;
}

class HyrReportInput2D;

/*! The page "Sketch settings" of the 2D input-data report's preview; the sketch scales and sketch options
	are not available yet.
*/
class HyrReportInput2DSketchPageWidget : public HyrReportPlaceholderPage {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog; report and project are not owned. */
	HyrReportInput2DSketchPageWidget(QWidget * parent, HyrReportInput2D * report, const HYGRION::Project * project);

	/*! The report of the preview. */
	HyrReportInput2D *					m_report;
	/*! The project the report shows. */
	const HYGRION::Project *	m_project;
};

#endif // HyrReportInput2DSketchPageWidgetH
