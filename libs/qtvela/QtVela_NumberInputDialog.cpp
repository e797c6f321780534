/*
 * Asks for one number in a modal dialog built in code. getDouble() runs the dialog on the stack
 * and reads the box only after an accepted exec(); both OK and Return end in accept(), which can
 * refuse to close.
 */
#include "QtVela_NumberInputDialog.h"

#include <algorithm>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "QtVela_DoubleSpinBox.h"
#include "QtVela_RefusedInput.h"

namespace QtVela {

namespace {

/*! Room beside the title for a frame's icon, its three buttons and the margins. */
const int TITLE_FRAME_ROOM = 160;

} // namespace


NumberInputDialog::NumberInputDialog(QWidget * parent, const QString & title, const QString & label, double value,
									 double minimum, double maximum, int decimals, double step) :
	QDialog(parent)
{
	setWindowTitle(title);
	QVBoxLayout * layout = new QVBoxLayout(this);
	QLabel * text = new QLabel(label, this);
	layout->addWidget(text);
	m_spinBox = new DoubleSpinBox(this);
	m_spinBox->setObjectName(QStringLiteral("spinBoxNumber"));
	// Decimals and range precede the value: a box that rounds and clamps as QDoubleSpinBox does
	// would otherwise apply its defaults, turning 250.125 into 99.99.
	m_spinBox->setDecimals(decimals);
	m_spinBox->setRange(minimum, maximum);
	m_spinBox->setSingleStep(step);
	m_spinBox->setValue(value);
	text->setBuddy(m_spinBox);
	layout->addWidget(m_spinBox);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	// accept() is virtual, so this connection reaches the override below and its check.
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	layout->addWidget(buttons);
	m_spinBox->selectAll();
	m_spinBox->setFocus();
	// Comes last because it reads the title and the size hint of the finished layout.
	widenForTitle(this);
}


double NumberInputDialog::getDouble(QWidget * parent, const QString & title, const QString & label, double value,
									double minimum, double maximum, int decimals, bool * ok, double step)
{
	NumberInputDialog dialog(parent, title, label, value, minimum, maximum, decimals, step);
	const bool accepted = dialog.exec() == QDialog::Accepted;
	if (ok != nullptr)
		*ok = accepted;
	// Returns the caller's number untouched, even one outside the range that the box could not
	// hold.
	if (!accepted)
		return value;
	// a text still being edited is read as the box reads it when it loses focus
	dialog.m_spinBox->finishEditing();
	return dialog.m_spinBox->value();
}


void NumberInputDialog::accept() {
	if (holdBackRefusedInput(this))
		return;
	QDialog::accept();
}


void widenForTitle(QWidget * window) {
	const QFontMetrics metrics(QApplication::font());
	int width = metrics.horizontalAdvance(window->windowTitle()) + TITLE_FRAME_ROOM;
	if (const QScreen * screen = window->screen())
		width = std::min(width, screen->availableGeometry().width());
	// An explicit minimum width replaces the layout's own, so the size hint is included to keep
	// the contents from being squeezed. A title 200 wide asks for 360; a hint of 400 wins.
	window->setMinimumWidth(std::max({ width, window->minimumWidth(), window->minimumSizeHint().width() }));
}

} // namespace QtVela
