/*
 * Lets the user pick a colour that is kept in the palette of m_colorFrame and not in a field:
 * setColor() writes the Window brush and color() reads it back. setupUi() creates the child
 * widgets, so it has to run before the methods that use them. onSelectColor() starts the dialog
 * from the stored colour and writes the choice back before it emits colorSelected().
 */
#include "QtVela_ColorEditWidget.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace QtVela {

ColorEditWidget::ColorEditWidget(QWidget * parent) :
	QWidget(parent)
{
	setupUi();
}


ColorEditWidget::ColorEditWidget(const QString & label, QWidget * parent) :
	QWidget(parent)
{
	setupUi();
	setLabel(label);
}


void ColorEditWidget::setupUi() {
	m_label = new QLabel(this);

	m_colorFrame = new QFrame(this);
	m_colorFrame->setFrameShape(QFrame::Box);
	m_colorFrame->setMinimumSize(48, 24);
	m_colorFrame->setMaximumSize(48, 24);
	// Without this the frame would not fill itself with its Window brush, and the colour would not
	// show.
	m_colorFrame->setAutoFillBackground(true);

	m_selectButton = new QPushButton(tr("..."), this);
	m_selectButton->setMaximumWidth(48);
	connect(m_selectButton, &QPushButton::clicked, this, &ColorEditWidget::onSelectColor);

	setMaximumHeight(m_selectButton->height());

	QHBoxLayout * layout = new QHBoxLayout;
	layout->addWidget(m_label);
	layout->addWidget(m_colorFrame);
	layout->addWidget(m_selectButton);
	layout->setContentsMargins(0, 0, 0, 0);
	setLayout(layout);
}


void ColorEditWidget::setLabel(const QString & label) {
	m_label->setText(label);
}


void ColorEditWidget::setColor(const QColor & color) {
	QPalette pal = m_colorFrame->palette();
	// The brush is set for all colour groups, so the swatch keeps its colour while the widget is
	// disabled or its window inactive.
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
	m_colorFrame->setPalette(pal);
}


QColor ColorEditWidget::color() const {
	return m_colorFrame->palette().color(QPalette::Window);
}


void ColorEditWidget::onSelectColor() {
	QColorDialog dlg(color(), this);
	if (m_dontUseNativeDialog)
		dlg.setOption(QColorDialog::DontUseNativeDialog);
	if (dlg.exec() != QDialog::Accepted)
		return;
	const QColor picked = dlg.selectedColor();
	setColor(picked);
	emit colorSelected(picked);
}

} // namespace QtVela
