/*
 * Shows the splash pixmap in a frameless layout that dictates the dialog's size, and closes on a
 * left click. The click is handled in two halves: the press is accepted, and the release decides
 * whether to close.
 */
#include "HyrAboutDialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QVBoxLayout>

#include "HyrConstants.h"
#include "HyrSplashPixmap.h"

HyrAboutDialog::HyrAboutDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("HyrAboutDialog");
	QPalette pal = palette();
	for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
		pal.setColor(group, QPalette::Base, QColor("#ffffff"));
		pal.setColor(group, QPalette::Window, QColor("#393939"));
	}
	pal.setColor(QPalette::Disabled, QPalette::Base, QColor("#393939"));
	pal.setColor(QPalette::Disabled, QPalette::Window, QColor("#393939"));
	setPalette(pal);
	setAutoFillBackground(true);

	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	m_label = new QLabel(this);
	m_label->setObjectName("label");
	lay->addWidget(m_label);

	setWindowTitle(QString("Hygrion %1").arg(HYR_LONG_VERSION));
	m_label->setPixmap(HyrSplashPixmap::pixmap());
	lay->setContentsMargins(0, 0, 0, 0);
	// Ties the dialog to its size hint, which without margins is that of the label and its pixmap.
	lay->setSizeConstraint(QLayout::SetFixedSize);
}


void HyrAboutDialog::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton) {
		event->accept();
		return;
	}
	QDialog::mousePressEvent(event);
}


void HyrAboutDialog::mouseReleaseEvent(QMouseEvent * event) {
	// the box is the image alone, without a button to close it
	if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
		accept();
		return;
	}
	QDialog::mouseReleaseEvent(event);
}
