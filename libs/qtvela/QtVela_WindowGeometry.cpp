#include "QtVela_WindowGeometry.h"

#include <algorithm>

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace QtVela {

QRect clampedToArea(const QRect & rect, const QRect & area) {
	if (area.isEmpty())
		return rect;
	const int width = std::min(rect.width(), area.width());
	const int height = std::min(rect.height(), area.height());
	const int x = std::clamp(rect.x(), area.left(), area.left() + area.width() - width);
	const int y = std::clamp(rect.y(), area.top(), area.top() + area.height() - height);
	return QRect(x, y, width, height);
}


namespace {

/*! The screen the window lies on most: the screen of the window centre, else of its native
	window, else the primary screen.
*/
QScreen * screenOf(QWidget * window) {
	if (QScreen * s = QGuiApplication::screenAt(window->frameGeometry().center()))
		return s;
	if (window->windowHandle() != nullptr && window->windowHandle()->screen() != nullptr)
		return window->windowHandle()->screen();
	if (window->screen() != nullptr)
		return window->screen();
	return QGuiApplication::primaryScreen();
}

} // namespace


void fitWindowIntoScreen(QWidget * window) {
	if (window == nullptr)
		return;
	window = window->window();
	if (window->isMaximized() || window->isFullScreen())
		return;
	QScreen * screen = screenOf(window);
	if (screen == nullptr)
		return;
	const QRect available = screen->availableGeometry();
	const QRect frame = window->frameGeometry();
	const QRect inner = window->geometry();
	// the decoration around the client area (none before the window has been shown); move()
	// places the frame, resize() sets the client area
	const int extraWidth = frame.width() - inner.width();
	const int extraHeight = frame.height() - inner.height();
	const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
	QRect fitted = clampedToArea(frame, available);
	// a window cannot be smaller than its minimum: it then starts at the area's corner
	fitted.setWidth(std::max(fitted.width(), minimum.width() + extraWidth));
	fitted.setHeight(std::max(fitted.height(), minimum.height() + extraHeight));
	if (fitted.right() > available.right())
		fitted.moveLeft(std::max(available.left(), available.right() - fitted.width() + 1));
	if (fitted.bottom() > available.bottom())
		fitted.moveTop(std::max(available.top(), available.bottom() - fitted.height() + 1));
	if (fitted == frame)
		return;
	window->resize(fitted.width() - extraWidth, fitted.height() - extraHeight);
	window->move(fitted.topLeft());
}


QSize sizeWithinScreen(QWidget * window, const QSize & size) {
	if (window == nullptr)
		return size;
	window = window->window();
	QScreen * screen = screenOf(window);
	if (screen == nullptr)
		return size;
	const QRect available = screen->availableGeometry();
	const QRect frame = window->frameGeometry();
	const QRect inner = window->geometry();
	const int width = available.width() - (frame.width() - inner.width());
	const int height = available.height() - (frame.height() - inner.height());
	return size.boundedTo(QSize(std::max(width, 1), std::max(height, 1)));
}


namespace {

/*! Watches one window for its first seconds on the screen (see keepInScreenWhileShown()). */
class ScreenKeeper : public QObject {
public:
	explicit ScreenKeeper(QWidget * window) : QObject(window), m_window(window) {
		setObjectName(NAME);
		window->installEventFilter(this);
	}

	/*! The object name of every keeper (the class has no meta object of its own to find it by). */
	static constexpr const char * NAME = "QtVela::ScreenKeeper";

protected:
	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched != m_window)
			return false;
		switch (event->type()) {
			case QEvent::Show:
				if (!m_shown) {
					m_shown = true;
					m_since.start();
					// a window manager that frames the window without moving it sends no event
					for (int ms : { 100, 500, 1500 })
						QTimer::singleShot(ms, this, [this]() { fitSoon(); });
					QTimer::singleShot(WATCHED_MS + 100, this, [this]() { deleteLater(); });
				}
				fitSoon();
				break;
			case QEvent::Move:
			case QEvent::Resize:
				if (m_shown && m_since.elapsed() < WATCHED_MS)
					fitSoon();
				break;
			default:
				break;
		}
		return false;
	}

private:
	/*! How long the window is kept in the screen after it was shown. */
	static const int WATCHED_MS = 3000;

	/*! Fits the window once the events at hand are handled (one fit for a burst of them). */
	void fitSoon() {
		if (m_fitPending)
			return;
		m_fitPending = true;
		QTimer::singleShot(0, this, [this]() {
			m_fitPending = false;
			if (m_window->isVisible())
				fitWindowIntoScreen(m_window);
		});
	}

	QWidget *		m_window;
	QElapsedTimer	m_since;
	bool			m_shown = false;
	bool			m_fitPending = false;
};

} // namespace


void keepInScreenWhileShown(QWidget * window) {
	if (window == nullptr)
		return;
	new ScreenKeeper(window->window());
}


namespace {

/*! The filter of keepDialogsInScreen() on the application object. */
class DialogsInScreen : public QObject {
public:
	explicit DialogsInScreen(QObject * owner) : QObject(owner) {
		qApp->installEventFilter(this);
	}
	~DialogsInScreen() override {
		if (qApp != nullptr)
			qApp->removeEventFilter(this);
	}

protected:
	bool eventFilter(QObject * watched, QEvent * event) override {
		const QEvent::Type type = event->type();
		if (type != QEvent::Show && type != QEvent::Resize)
			return false;
		QDialog * dialog = qobject_cast<QDialog *>(watched);
		if (dialog == nullptr || !dialog->isWindow())
			return false;
		if (type == QEvent::Show) {
			// before the window appears; the keeper sees this show as well, as the window's own
			// filters come after the application's
			fitWindowIntoScreen(dialog);
			if (dialog->findChild<QObject *>(ScreenKeeper::NAME, Qt::FindDirectChildrenOnly) == nullptr)
				new ScreenKeeper(dialog);
		}
		else if (dialog->isVisible() && !insideItsScreen(dialog)) {
			fitWindowIntoScreen(dialog);
		}
		return false;
	}

private:
	/*! Whether the window's frame lies inside the available area of its screen. */
	static bool insideItsScreen(QWidget * window) {
		QScreen * screen = screenOf(window);
		return screen == nullptr || screen->availableGeometry().contains(window->frameGeometry());
	}
};

} // namespace


void keepDialogsInScreen(QObject * owner) {
	new DialogsInScreen(owner);
}


bool restoreGeometryOnScreen(QWidget * window, const QByteArray & geometry) {
	if (window == nullptr || geometry.isEmpty() || !window->restoreGeometry(geometry))
		return false;
	fitWindowIntoScreen(window);
	return true;
}

} // namespace QtVela
