#ifndef QtVela_ReportPreviewPageWidgetH
#define QtVela_ReportPreviewPageWidgetH

#include <QWidget>

#include "QtVela_Export.h"

namespace QtVela {

namespace Ui {
	class ReportPreviewPageWidget;
}

class ReportPreview;
class ReportSettingsBase;

/*! Base of the settings pages that programs add to the report preview's tool box. A page is
	created with the preview dialog as parent; it fills its widgets from the settings when it
	receives settingsChanged(), emits reportSettingsChanged() after changing them and
	visibilityChanged() to switch a frame.
*/
class QTVELA_EXPORT ReportPreviewPageWidget : public QWidget {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit ReportPreviewPageWidget(QWidget * parent);
	~ReportPreviewPageWidget() override;

	/*! Stores the settings (not owned) and emits settingsChanged(). */
	void setSettings(ReportSettingsBase * settings);

signals:
	void visibilityChanged(int frameType, bool visible);
	void reportSettingsChanged();
	void settingsChanged();

protected:
	ReportSettingsBase *			m_settings;
	ReportPreview *					m_preview;

private:
	Ui::ReportPreviewPageWidget *	m_ui;
};

} // namespace QtVela

#endif // QtVela_ReportPreviewPageWidgetH
