#ifndef HyrReportLocationInputWidgetH
#define HyrReportLocationInputWidgetH

#include <QtVela_ReportPreviewPageWidget.h>

namespace Ui {
	class HyrReportLocationInputWidget;
}

/*! The page "Input data" of the location-climate report's preview: check boxes for the frames
	project information (kind 2), climate and location description (12), climate data charts
	(13) and additional information (14).
*/
class HyrReportLocationInputWidget : public QtVela::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportLocationInputWidget(QWidget * parent);
	~HyrReportLocationInputWidget() override;

private:
	Ui::HyrReportLocationInputWidget *	m_ui;
};

#endif // HyrReportLocationInputWidgetH
