#ifndef HyrReportOutput1DFramesPageWidgetH
#define HyrReportOutput1DFramesPageWidgetH

#include "HyrReportPlaceholderPage.h"

/*! The page "Output data" of the 1D assessment report's preview; its frame switches are not
	available yet.
*/
class HyrReportOutput1DFramesPageWidget : public HyrReportPlaceholderPage {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportOutput1DFramesPageWidget(QWidget * parent);
};

#endif // HyrReportOutput1DFramesPageWidgetH
