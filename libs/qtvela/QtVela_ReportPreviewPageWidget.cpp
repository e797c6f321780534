/*
 * Keeps the settings pointer for a page and announces each setSettings() call, even one with the
 * same pointer, so derived pages can refill their widgets.
 */
#include "QtVela_ReportPreviewPageWidget.h"
#include "ui_QtVela_ReportPreviewPageWidget.h"

#include "QtVela_Assert.h"
#include "QtVela_ReportPreview.h"

namespace QtVela {

ReportPreviewPageWidget::ReportPreviewPageWidget(QWidget * parent) :
	QWidget(parent),
	m_settings(nullptr),
	m_preview(qobject_cast<ReportPreview *>(parent)),
	m_ui(new Ui::ReportPreviewPageWidget)
{
	m_ui->setupUi(this);
	// The cast gives null for a parent of another class.
	QTVELA_ASSERT(m_preview != nullptr);
}


ReportPreviewPageWidget::~ReportPreviewPageWidget() {
	delete m_ui;
}


void ReportPreviewPageWidget::setSettings(ReportSettingsBase * settings) {
	m_settings = settings;
	emit settingsChanged();
}

} // namespace QtVela
