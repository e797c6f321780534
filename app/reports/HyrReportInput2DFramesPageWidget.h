#ifndef HyrReportInput2DFramesPageWidgetH
#define HyrReportInput2DFramesPageWidgetH

#include "HyrReportPlaceholderPage.h"

/*! The page "Input data" of the 2D input-data report's preview; its frame switches and chart
	options are not available yet.
*/
class HyrReportInput2DFramesPageWidget : public HyrReportPlaceholderPage {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportInput2DFramesPageWidget(QWidget * parent);
};

#endif // HyrReportInput2DFramesPageWidgetH
