#include "QtVela_DoubleSpinBox.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "QtVela_Assert.h"
#include "QtVela_Locale.h"
#include "QtVela_ValidatingInputBase.h"

namespace QtVela {

namespace {

/*! How long a refusal stays at its box, ms. */
const int REFUSAL_SHOWN_MS = 6000;

/*! Whether a number can be the value of a box of the range and decimals. */
bool takesNumber(double number, double minimum, double maximum, int decimals) {
	return number >= minimum && number <= maximum && DoubleSpinBox::fitsDecimals(number, decimals);
}


/*! The one note that tells a refused text, below the box that refused it, in the colours and
	font of a tool tip. Shared by all boxes and not owned by one: an item view's editor that
	refuses its text is closed at once, while the note has to stay. Unlike a QToolTip it is not
	hidden by the focus change or the mouse release that ended the editing; it goes after
	REFUSAL_SHOWN_MS or when a box is typed into again.
*/
class RefusalNotice {
public:
	static RefusalNotice & instance() {
		// GUI thread only, as every widget
		static RefusalNotice notice;
		return notice;
	}

	void show(QWidget * box, const QString & message) {
		if (m_label == nullptr) {
			m_label = new QLabel(nullptr, Qt::ToolTip);
			m_label->setAttribute(Qt::WA_ShowWithoutActivating);
			m_label->setTextFormat(Qt::PlainText);
			m_label->setPalette(QToolTip::palette());
			m_label->setFont(QToolTip::font());
			m_label->setForegroundRole(QPalette::ToolTipText);
			m_label->setBackgroundRole(QPalette::ToolTipBase);
			m_label->setAutoFillBackground(true);
			m_label->setFrameStyle(QFrame::Box | QFrame::Plain);
			m_label->setMargin(3);
			m_timer = new QTimer(m_label);
			m_timer->setSingleShot(true);
			m_timer->setInterval(REFUSAL_SHOWN_MS);
			QObject::connect(m_timer, &QTimer::timeout, m_label, &QWidget::hide);
			// the note has no parent: it goes before the application's widgets do
			qAddPostRoutine(&RefusalNotice::release);
		}
		m_message = message;
		m_label->setText(message);
		m_label->adjustSize();
		// below the box, inside its screen; above it when there is no room below
		QPoint p = box->mapToGlobal(QPoint(0, box->height()));
		if (const QScreen * screen = box->screen()) {
			const QRect area = screen->availableGeometry();
			if (p.y() + m_label->height() > area.bottom())
				p.setY(box->mapToGlobal(QPoint(0, 0)).y() - m_label->height());
			p.setX(std::max(area.left(), std::min(p.x(), area.right() - m_label->width())));
		}
		m_label->move(p);
		m_label->show();
		m_label->raise();
		m_timer->start();
	}

	void hide() {
		if (m_label != nullptr)
			m_label->hide();
	}

	QString shown() const {
		return m_label != nullptr && m_label->isVisible() ? m_message : QString();
	}

private:
	RefusalNotice() = default;

	static void release() {
		RefusalNotice & notice = instance();
		delete notice.m_label;
		notice.m_label = nullptr;
		notice.m_timer = nullptr;
	}

	/*! Made with the first refusal; deleted when the application ends (see show()). */
	QLabel *	m_label = nullptr;
	QTimer *	m_timer = nullptr;
	QString		m_message;
};

} // namespace


DoubleSpinBox::DoubleSpinBox(QWidget * parent) :
	QDoubleSpinBox(parent)
{
	// a typed number is taken when the editing ends, not from the texts on its way
	setKeyboardTracking(false);
}


double DoubleSpinBox::numberOfText(const QString & text, bool * ok) const {
	QTVELA_ASSERT(ok != nullptr);
	return QString2Double(coreText(text), ok);
}


QString DoubleSpinBox::coreText(const QString & text) const {
	QString core = text;
	if (!prefix().isEmpty() && core.startsWith(prefix()))
		core.remove(0, prefix().size());
	if (!suffix().isEmpty() && core.endsWith(suffix()))
		core.chop(suffix().size());
	return core.trimmed();
}


bool DoubleSpinBox::fitsDecimals(double number, int decimals) {
	// rounded as QDoubleSpinBox rounds a value it is given
	return QString::number(number, 'f', decimals).toDouble() == number;
}


QString DoubleSpinBox::refusalOfNumber(double number, double minimum, double maximum, int decimals,
									   const QString & shown)
{
	if (number < minimum || number > maximum) {
		const Locale locale;
		return tr("%1 is not between %2 and %3.")
			.arg(shown, locale.toString(minimum, 'f', decimals), locale.toString(maximum, 'f', decimals));
	}
	if (fitsDecimals(number, decimals))
		return QString();
	if (decimals <= 0)
		return tr("%1 is not a whole number.").arg(shown);
	if (decimals == 1)
		return tr("%1 has more than one decimal.").arg(shown);
	return tr("%1 has more than %2 decimals.").arg(shown).arg(decimals);
}


QString DoubleSpinBox::refusalOfText(const QString & text) const {
	const QString core = coreText(text);
	if (core.isEmpty())
		return tr("No number was typed.");
	bool ok = false;
	const double number = numberOfText(text, &ok);
	if (!ok)
		return tr("\"%1\" is not a number.").arg(core);
	return refusalOfNumber(number, minimum(), maximum(), decimals(), core);
}


QValidator::State DoubleSpinBox::validate(QString & text, int &) const {
	bool ok = false;
	const double number = numberOfText(text, &ok);
	if (ok)
		return takesNumber(number, minimum(), maximum(), decimals()) ? QValidator::Acceptable : QValidator::Intermediate;
	// a number on its way ("", "-", "1e") or a refused one ("1.000,5"): not taken, but typed on
	for (const QChar c : coreText(text)) {
		if (!(c.isDigit() || QStringLiteral("+-.,eE").contains(c)))
			return QValidator::Invalid;
	}
	return QValidator::Intermediate;
}


double DoubleSpinBox::valueFromText(const QString & text) const {
	bool ok = false;
	const double number = numberOfText(text, &ok);
	return ok ? number : value();
}


QString DoubleSpinBox::textFromValue(double value) const {
	return Locale().toString(value, 'f', decimals());
}


void DoubleSpinBox::fixup(QString &) const {
}


QString DoubleSpinBox::pendingRefusal() const {
	QString text = lineEdit()->displayText();
	int pos = lineEdit()->cursorPosition();
	if (validate(text, pos) == QValidator::Acceptable)
		return QString();
	const QString previous = (prefix() + textFromValue(value()) + suffix()).trimmed();
	return tr("%1 The previous value %2 stays.").arg(refusalOfText(text), previous);
}


void DoubleSpinBox::tellRefusal(const QString & message) {
	RefusalNotice::instance().show(this, message);
	emit textRefused(message);
}


QString DoubleSpinBox::refusalShown() {
	return RefusalNotice::instance().shown();
}


bool DoubleSpinBox::finishEditing() {
	const QString refusal = pendingRefusal();
	// a refused text is not read: the box shows its value again
	interpretText();
	if (refusal.isEmpty())
		return true;
	tellRefusal(refusal);
	return false;
}


void DoubleSpinBox::focusOutEvent(QFocusEvent * event) {
	const QString refusal = pendingRefusal();
	QDoubleSpinBox::focusOutEvent(event);
	if (!refusal.isEmpty())
		tellRefusal(refusal);
}


void DoubleSpinBox::keyPressEvent(QKeyEvent * event) {
	if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
		RefusalNotice::instance().hide();
		QDoubleSpinBox::keyPressEvent(event);
		return;
	}
	if (finishEditing()) {
		QDoubleSpinBox::keyPressEvent(event);
		return;
	}
	// a refused text ends no dialog: the Return stays with the box, its text selected for the next try
	selectAll();
	event->accept();
}


void DoubleSpinBox::stepBy(int steps) {
	const QString refusal = pendingRefusal();
	// a refused text does not step: the box shows its value again
	QDoubleSpinBox::stepBy(steps);
	if (!refusal.isEmpty())
		tellRefusal(refusal);
}

} // namespace QtVela
