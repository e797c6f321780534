#ifndef HyrReportOutput1DFramesPageWidgetH
#define HyrReportOutput1DFramesPageWidgetH

#include "HyrReportFramePageBase.h"

/*! The page "Output data" of the 1D assessment report's preview: check boxes for the frames
	project information (kind 2), solver data (3), construction sketch (4), moisture
	accumulation (9), frost assessment (10) and mould growth (11).
*/
class HyrReportOutput1DFramesPageWidget : public HyrReportFramePageBase {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportOutput1DFramesPageWidget(QWidget * parent);
};

#endif // HyrReportOutput1DFramesPageWidgetH
