#ifndef HyrReportOutput2DFramesPageWidgetH
#define HyrReportOutput2DFramesPageWidgetH

#include "HyrReportFramePageBase.h"

/*! The page "Output data" of the 2D assessment report's preview: check boxes for the frames
	project information (kind 2), solver data (3), construction sketch (4), moisture
	accumulation (9) and frost assessment (10). The report has no mould-risk frame: kind 11 is
	left as it is.
*/
class HyrReportOutput2DFramesPageWidget : public HyrReportFramePageBase {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportOutput2DFramesPageWidget(QWidget * parent);
};

#endif // HyrReportOutput2DFramesPageWidgetH
