/*
 * Fills the widget with one centred grey label, which wraps so that a long name does not force a
 * wide view.
 */
#include "HyrPlaceholderWidget.h"

#include <QLabel>
#include <QVBoxLayout>

HyrPlaceholderWidget::HyrPlaceholderWidget(QWidget * parent, const QString & name) :
	QWidget(parent),
	m_text(tr("%1 is not available yet.").arg(name))
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	QLabel * label = new QLabel(m_text, this);
	label->setAlignment(Qt::AlignCenter);
	label->setWordWrap(true);
	label->setStyleSheet("color: gray");
	lay->addWidget(label);
}
