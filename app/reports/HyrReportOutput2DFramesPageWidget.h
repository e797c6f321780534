#ifndef HyrReportOutput2DFramesPageWidgetH
#define HyrReportOutput2DFramesPageWidgetH

#include "HyrReportPlaceholderPage.h"

/*! The page "Output data" of the 2D assessment report's preview; its frame switches are not
	available yet.
*/
class HyrReportOutput2DFramesPageWidget : public HyrReportPlaceholderPage {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportOutput2DFramesPageWidget(QWidget * parent);
};

#endif // HyrReportOutput2DFramesPageWidgetH
