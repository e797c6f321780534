#ifndef HyrReportPlaceholderPageH
#define HyrReportPlaceholderPageH

#include <QtVela_ReportPreviewPageWidget.h>

/*! Stand-in content of a report preview's settings page whose options are not built yet: a
	note "<name> is not available yet." The page changes no settings.
*/
class HyrReportPlaceholderPage : public QtVela::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	HyrReportPlaceholderPage(QWidget * parent, const QString & name);

	/*! The note shown. */
	QString text() const { return m_text; }

private:
	QString	m_text;
};

#endif // HyrReportPlaceholderPageH
