#ifndef HyrReportOutput1DAssessmentPageWidgetH
#define HyrReportOutput1DAssessmentPageWidgetH

#include "HyrReportPlaceholderPage.h"

class HyrReportOutput1D;

/*! The page "Assessment settings" of the 1D assessment report's preview; the moisture
	accumulation and mould check options are not available yet.
*/
class HyrReportOutput1DAssessmentPageWidget : public HyrReportPlaceholderPage {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog; 'report' is not owned and may be null. */
	HyrReportOutput1DAssessmentPageWidget(QWidget * parent, HyrReportOutput1D * report);

	/*! The report of the preview. */
	HyrReportOutput1D *	m_report;
};

#endif // HyrReportOutput1DAssessmentPageWidgetH
