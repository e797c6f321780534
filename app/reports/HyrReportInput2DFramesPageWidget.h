#ifndef HyrReportInput2DFramesPageWidgetH
#define HyrReportInput2DFramesPageWidgetH

#include "HyrReportInputFramesPageBase.h"

/*! The page "Input data" of the 2D input-data report's preview: the same frame switches and
	chart options as the 1D report's page, so that both reports share the chart options.
*/
class HyrReportInput2DFramesPageWidget : public HyrReportInputFramesPageBase {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportInput2DFramesPageWidget(QWidget * parent);
};

#endif // HyrReportInput2DFramesPageWidgetH
