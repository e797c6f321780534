/*
 * Gives preview pages a vertical layout and one call that creates, places and registers a frame
 * check box.
 */
#include "HyrReportFramePageBase.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <QtVela_ReportPreview.h>

HyrReportFramePageBase::HyrReportFramePageBase(QWidget * parent) :
	QtVela::ReportPreviewPageWidget(parent),
	m_layout(new QVBoxLayout(this))
{
	m_layout->setContentsMargins(8, 8, 8, 8);
	m_layout->setSpacing(6);
}


QCheckBox * HyrReportFramePageBase::addFrameCheckBox(const QString & text, const QString & objectName, int frameKind) {
	QCheckBox * box = new QCheckBox(text, this);
	box->setObjectName(objectName);
	m_layout->addWidget(box);
	// Comes last, so that the preview receives a box that already has its name and place.
	m_preview->registerCheckBox(box, frameKind);
	return box;
}
