#ifndef HyrReportOutput1DAssessmentPageWidgetH
#define HyrReportOutput1DAssessmentPageWidgetH

#include <QtVela_ReportPreviewPageWidget.h>

class HyrReportOutput1D;
class HyrReportPreviewMoistAccumulationSettingsWidget;
class HyrReportPreviewMouldCheckSettingsWidget;

/*! The page "Assessment settings" of the 1D assessment report's preview: the moisture
	accumulation and the mould check options, each in a panel of its own. When the page gets the
	report settings, both option widgets are set up with them and with the report's loaded
	results and project analysis; a change in either widget redraws the preview.
*/
class HyrReportOutput1DAssessmentPageWidget : public QtVela::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog; 'report' is not owned and may be null (the option
		widgets then stay as built).
	*/
	HyrReportOutput1DAssessmentPageWidget(QWidget * parent, HyrReportOutput1D * report);

	/*! The report of the preview. */
	HyrReportOutput1D *									m_report;
	/*! The moisture-accumulation options; owned by the page. */
	HyrReportPreviewMoistAccumulationSettingsWidget *	m_moistAccumulationWidget;
	/*! The mould check options; owned by the page. */
	HyrReportPreviewMouldCheckSettingsWidget *			m_mouldCheckWidget;

public slots:
	/*! Sets both option widgets up; nothing for settings of another class or without report. */
	void onSettingsChanged();
	/*! An option widget changed a setting: the preview is drawn anew. */
	void onInnerSettingsChanged();
};

#endif // HyrReportOutput1DAssessmentPageWidgetH
