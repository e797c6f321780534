#include "QtVela_RefusalNote.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "QtVela_RefusedInput.h"

namespace QtVela {

namespace {

/*! Room between the input and the note, pixels. */
const int GAP = 4;
/*! The narrowest a note is wrapped to beside its input, pixels; where neither side has this
	room, it goes below or above the input.
*/
const int NARROWEST = 200;

/*! Where the label goes beside the field (global coordinates of its frame) within the area: to
	its right, to its left, wrapped to the room of the wider side, or else below or above it;
	vertically centred on the field beside it, aligned with its left edge below and above it.
	'frame' is what a window frame adds to the label's size. The label is resized to the size it
	takes there.
*/
QPoint placeBeside(QLabel * label, const QRect & field, const QRect & area, const QSize & frame) {
	label->setWordWrap(false);
	label->adjustSize();
	QSize size = label->size() + frame;
	const int rightRoom = area.right() - field.right() - GAP;
	const int leftRoom = field.left() - GAP - area.left();
	bool right = size.width() <= rightRoom;
	bool beside = right || size.width() <= leftRoom;
	if (!beside && std::max(rightRoom, leftRoom) >= NARROWEST) {
		// several lines beside the field rather than one over what lies below it
		right = rightRoom >= leftRoom;
		const int width = (right ? rightRoom : leftRoom) - frame.width();
		label->setWordWrap(true);
		label->resize(width, label->heightForWidth(width));
		size = label->size() + frame;
		beside = true;
	}
	if (beside) {
		const int y = std::max(area.top(), std::min(field.center().y() - size.height() / 2, area.bottom() + 1 - size.height()));
		return QPoint(right ? field.right() + 1 + GAP : field.left() - GAP - size.width(), y);
	}
	const int x = std::max(area.left(), std::min(field.left(), area.right() + 1 - size.width()));
	if (field.bottom() + 1 + size.height() <= area.bottom() + 1)
		return QPoint(x, field.bottom() + 1);
	return QPoint(x, std::max(area.top(), field.top() - size.height()));
}


/*! Hides the note when the window of the input it tells about is hidden, or when the input goes
	behind another page of its tab widget, tool box or stacked widget.
*/
class WindowWatcher : public QObject {
public:
	explicit WindowWatcher(QObject * parent) : QObject(parent) {}

	/*! Watches the input and its window, in place of those watched before (null: none). */
	void watch(QWidget * input) {
		QWidget * window = input != nullptr ? input->window() : nullptr;
		if (m_input != input) {
			if (m_input != nullptr && m_input != m_window)
				m_input->removeEventFilter(this);
			m_input = input;
			if (input != nullptr && input != window)
				input->installEventFilter(this);
		}
		if (m_window != window) {
			if (m_window != nullptr)
				m_window->removeEventFilter(this);
			m_window = window;
			if (window != nullptr)
				window->installEventFilter(this);
		}
	}

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	QPointer<QWidget>	m_input;
	QPointer<QWidget>	m_window;
};


/*! The note: a label of its own (no parent) and the watcher of the window of the input it
	tells about.
*/
class Note {
public:
	static Note & instance() {
		// GUI thread only, as every widget
		static Note note;
		return note;
	}

	void show(QWidget * input, const QString & message) {
		if (m_label == nullptr) {
			// a click meant for what lies below it (OK) goes there
			m_label = new QLabel(nullptr, Qt::ToolTip | Qt::WindowTransparentForInput);
			m_label->setObjectName(QStringLiteral("refusalNote"));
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
			m_timer->setInterval(RefusalNote::SHOWN_MS);
			QObject::connect(m_timer, &QTimer::timeout, m_label, [this]() { hide(); });
			m_watcher = new WindowWatcher(m_label);
			// the note has no parent: it goes before the application's widgets do
			qAddPostRoutine(&Note::release);
		}
		// the user turned to another page: a note beside nothing; the owner's OK brings it back
		if (inputOnPageBehind(input)) {
			hide();
			return;
		}
		m_watcher->watch(input);
		m_message = message;
		m_label->setText(message);
		const QRect field(input->mapToGlobal(QPoint(0, 0)), input->size());
		const QScreen * screen = input->screen();
		const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(field.topLeft() - QPoint(10000, 10000), QSize(20000, 20000));
		m_label->move(placeBeside(m_label, field, area, m_frame));
		m_label->show();
		// a frame the platform draws around it, known once it shows: placed again with it
		const QSize frame = m_label->frameGeometry().size() - m_label->size();
		if (frame != m_frame && frame.isValid()) {
			m_frame = frame;
			m_label->move(placeBeside(m_label, field, area, m_frame));
		}
		m_label->raise();
		m_timer->start();
	}

	void hide() {
		if (m_label != nullptr) {
			m_watcher->watch(nullptr);
			m_label->hide();
			m_timer->stop();
		}
	}

	QString shown() const {
		return m_label != nullptr && m_label->isVisible() ? m_message : QString();
	}

	QRect shownGeometry() const {
		return m_label != nullptr && m_label->isVisible() ? m_label->frameGeometry() : QRect();
	}

private:
	Note() = default;

	static void release() {
		Note & note = instance();
		note.m_watcher->watch(nullptr);
		delete note.m_label;
		note.m_label = nullptr;
		note.m_timer = nullptr;
		note.m_watcher = nullptr;
	}

	/*! Made with the first note; deleted when the application ends (see show()). */
	QLabel *			m_label = nullptr;
	QTimer *			m_timer = nullptr;
	/*! Watches the window of the input the note tells about, while it shows. */
	WindowWatcher *		m_watcher = nullptr;
	QString				m_message;
	/*! What a window frame adds to the note's size (none on most platforms). */
	QSize				m_frame = QSize(0, 0);
};


bool WindowWatcher::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() != QEvent::Hide)
		return false;
	// the window of the input closed, or another page covers the input: the note would float
	// over what lies there now (an editor an item view closes goes, its note stays)
	if (watched == m_window || (watched == m_input && inputOnPageBehind(m_input)))
		Note::instance().hide();
	return false;
}

} // namespace


void RefusalNote::show(QWidget * input, const QString & message) {
	Note::instance().show(input, message);
}


void RefusalNote::hide() {
	Note::instance().hide();
}


QString RefusalNote::shown() {
	return Note::instance().shown();
}


QRect RefusalNote::shownGeometry() {
	return Note::instance().shownGeometry();
}

} // namespace QtVela
