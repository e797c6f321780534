#ifndef HyrReportFramePageBaseH
#define HyrReportFramePageBaseH

#include <QtVela_ReportPreviewPageWidget.h>

class QCheckBox;
class QVBoxLayout;

/*! Base of the report preview pages whose check boxes switch report frames on and off. The page
	has a vertical layout (margins 8, spacing 6); each frame check box is appended to it and
	registered with the preview under its frame kind, so that from then on the preview keeps the
	box and the report settings' activated frame kinds in step and redraws.
*/
class HyrReportFramePageBase : public QtVela::ReportPreviewPageWidget {
	Q_OBJECT
protected:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportFramePageBase(QWidget * parent);

	/*! Appends a check box with the text and object name to the layout and registers it with
		the preview under 'frameKind'.
	*/
	QCheckBox * addFrameCheckBox(const QString & text, const QString & objectName, int frameKind);

	/*! The page's layout; owned by the page. */
	QVBoxLayout *	m_layout;
};

#endif // HyrReportFramePageBaseH
