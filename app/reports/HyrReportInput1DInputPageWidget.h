#ifndef HyrReportInput1DInputPageWidgetH
#define HyrReportInput1DInputPageWidgetH

#include "HyrReportInputFramesPageBase.h"

/*! The page "Input data" of the 1D input-data report's preview: its frame switches and chart
	options.
*/
class HyrReportInput1DInputPageWidget : public HyrReportInputFramesPageBase {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportInput1DInputPageWidget(QWidget * parent);
};

#endif // HyrReportInput1DInputPageWidgetH
