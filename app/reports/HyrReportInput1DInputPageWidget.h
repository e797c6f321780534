#ifndef HyrReportInput1DInputPageWidgetH
#define HyrReportInput1DInputPageWidgetH

#include "HyrReportPlaceholderPage.h"

/*! The page "Input data" of the 1D input-data report's preview; its frame switches and chart
	options are not available yet.
*/
class HyrReportInput1DInputPageWidget : public HyrReportPlaceholderPage {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportInput1DInputPageWidget(QWidget * parent);
};

#endif // HyrReportInput1DInputPageWidgetH
