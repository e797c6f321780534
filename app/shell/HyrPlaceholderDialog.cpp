/*
 * Fills the dialog with a note and a Close button. Close has Qt's reject role, so the box emits
 * rejected(), and the connection to it closes the dialog.
 */
#include "HyrPlaceholderDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

HyrPlaceholderDialog::HyrPlaceholderDialog(QWidget * parent, const QString & name) :
	QDialog(parent),
	m_text(tr("%1 is not available yet.").arg(name))
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	QLabel * label = new QLabel(m_text, this);
	label->setAlignment(Qt::AlignCenter);
	lay->addWidget(label, 1);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	lay->addWidget(buttons);
}
