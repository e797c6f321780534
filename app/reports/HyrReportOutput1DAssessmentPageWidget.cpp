/*
 * Connects the report's settings and results with two option widgets, in both directions. Inward,
 * the page's settingsChanged() leads to setup() of both widgets; outward, a change in either
 * widget leaves the page as reportSettingsChanged(). The widgets work on the helpers held by the
 * report, so the report must exist while they are in use.
 */
#include "HyrReportOutput1DAssessmentPageWidget.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "HyrReportOutput1D.h"
#include "HyrReportPreviewMoistAccumulationSettingsWidget.h"
#include "HyrReportPreviewMouldCheckSettingsWidget.h"
#include "HyrReportSettings.h"

namespace {

/*! A styled panel on the page holding a caption and the widget below it. */
QFrame * optionsPanel(QWidget * page, const QString & caption, QWidget * content) {
	QFrame * frame = new QFrame(page);
	frame->setFrameShape(QFrame::StyledPanel);
	QVBoxLayout * lay = new QVBoxLayout(frame);
	lay->setContentsMargins(8, 8, 8, 8);
	lay->setSpacing(6);
	lay->addWidget(new QLabel(caption, frame));
	// The widget was created as a child of the page; from here on the panel owns it and deletes
	// it.
	content->setParent(frame);
	lay->addWidget(content);
	return frame;
}

} // namespace


HyrReportOutput1DAssessmentPageWidget::HyrReportOutput1DAssessmentPageWidget(QWidget * parent, HyrReportOutput1D * report) :
	QtVela::ReportPreviewPageWidget(parent),
	m_report(report),
	m_moistAccumulationWidget(new HyrReportPreviewMoistAccumulationSettingsWidget(this)),
	m_mouldCheckWidget(new HyrReportPreviewMouldCheckSettingsWidget(this))
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(8, 8, 8, 8);
	lay->setSpacing(8);
	lay->addWidget(optionsPanel(this, tr("Moisture accumulation"), m_moistAccumulationWidget));
	lay->addWidget(optionsPanel(this, tr("Mould check"), m_mouldCheckWidget));
	lay->addStretch(1);

	connect(this, &HyrReportOutput1DAssessmentPageWidget::settingsChanged, this,
			&HyrReportOutput1DAssessmentPageWidget::onSettingsChanged);
	// The widgets' signal has the same name as the page's but takes the other slot: it reports a
	// change to the outside and does not run setup() again.
	connect(m_moistAccumulationWidget, &HyrReportPreviewMoistAccumulationSettingsWidget::settingsChanged, this,
			&HyrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
	connect(m_mouldCheckWidget, &HyrReportPreviewMouldCheckSettingsWidget::settingsChanged, this,
			&HyrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged);
}


void HyrReportOutput1DAssessmentPageWidget::onSettingsChanged() {
	HyrReportSettings * settings = dynamic_cast<HyrReportSettings *>(m_settings);
	// The cast gives null both for missing settings and for settings of another class, so one test
	// covers the two.
	if (settings == nullptr || m_report == nullptr)
		return;
	// Both helpers are members of the report, so their addresses stay the same when
	// setReportData() refills them.
	m_moistAccumulationWidget->setup(settings, &m_report->m_outputHelper, &m_report->m_projectHelper);
	m_mouldCheckWidget->setup(settings, &m_report->m_outputHelper, &m_report->m_projectHelper);
}


void HyrReportOutput1DAssessmentPageWidget::onInnerSettingsChanged() {
	emit reportSettingsChanged();
}
