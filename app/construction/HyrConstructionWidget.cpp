#include "HyrConstructionWidget.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "HyrConstructionGraphicsView.h"

HyrConstructionWidget::HyrConstructionWidget(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	QLabel * label = new QLabel(tr("The construction editor is not available yet."), this);
	label->setAlignment(Qt::AlignCenter);
	label->setStyleSheet("color: gray");
	lay->addWidget(label);
	m_graphicsView = new HyrConstructionGraphicsView(this);
	lay->addWidget(m_graphicsView, 1);
	m_checkButton = new QToolButton(this);
	m_checkButton->setObjectName("toolButtonCheckProject");
	m_checkButton->setText(tr("Check project"));
	lay->addWidget(m_checkButton, 0, Qt::AlignLeft);
	connect(m_checkButton, &QToolButton::clicked, this, &HyrConstructionWidget::projectCheckRequested);
	setProjectCheckStatus(0, 0);
}


void HyrConstructionWidget::setProjectCheckStatus(int status, int count) {
	m_projectCheckStatus = status;
	switch (status) {
		case 1 : m_checkButton->setToolTip(tr("Project check: %1 warning(s)").arg(count)); break;
		case 2 : m_checkButton->setToolTip(tr("Project check: %1 finding(s), potential errors").arg(count)); break;
		case 3 : m_checkButton->setToolTip(tr("Project check: %1 finding(s), errors").arg(count)); break;
		default : m_checkButton->setToolTip(tr("Project check: no findings"));
	}
}
