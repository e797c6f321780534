/*
 * Formats the note once in the initialiser list, then shows the kept text in a wrapped, greyed
 * label that a stretch holds at the top.
 */
#include "HyrReportPlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

HyrReportPlaceholderPage::HyrReportPlaceholderPage(QWidget * parent, const QString & name) :
	QtVela::ReportPreviewPageWidget(parent),
	m_text(tr("%1 is not available yet.").arg(name))
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(8, 8, 8, 8);
	QLabel * label = new QLabel(m_text, this);
	label->setWordWrap(true);
	label->setEnabled(false);
	lay->addWidget(label);
	lay->addStretch(1);
}
