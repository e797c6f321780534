#ifndef QtVelaUpdateTestSupportH
#define QtVelaUpdateTestSupportH

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "TestHttpServer.h"
#include "TestModalWidgets.h"

/*! Helpers of the worker-thread and update tests: the small HTTP server on 127.0.0.1
	(TestHttpServer.h), a TLS server with a self-signed certificate, a script that drives modal
	windows step by step, and a recorder of Qt's message output.
*/
namespace test {

/*! A TLS server on 127.0.0.1 with a free port and the self-signed certificate made for the
	tests (for the host 127.0.0.1). Handshakes are started by the server, nothing is answered.
*/
class TestTlsServer {
public:
	TestTlsServer(const QString & certificateFile, const QString & keyFile) {
		const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificateFile);
		QFile keyIn(keyFile);
		QSslKey key;
		if (keyIn.open(QIODevice::ReadOnly))
			key = QSslKey(&keyIn, QSsl::Ec);
		if (certificates.isEmpty() || key.isNull())
			return;
		QSslConfiguration config = QSslConfiguration::defaultConfiguration();
		config.setLocalCertificate(certificates.first());
		config.setPrivateKey(key);
		m_server.setSslConfiguration(config);
		m_server.listen(QHostAddress::LocalHost, 0);
	}
	bool isListening() const { return m_server.isListening(); }
	QString url(const QString & path) const { return QString("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }

private:
	QSslServer	m_server;
};

/*! The visible modal widget of type T that is active now; null when there is none. */
template <typename T>
T * activeModal() {
	T * w = qobject_cast<T *>(QApplication::activeModalWidget());
	return w != nullptr && w->isVisible() ? w : nullptr;
}

/*! The visible modal widget of type T that is active now and was not yet marked as handled;
	it is marked now. Null when there is none.
*/
template <typename T>
T * newModal() {
	T * w = activeModal<T>();
	if (w == nullptr || w->property("testHandled").toBool())
		return nullptr;
	w->setProperty("testHandled", true);
	return w;
}

/*! Types the folder's whole path into a folder chooser and presses OK, as a user would.
	The chooser checks the choice in its own accept(), which may open a warning box: it is
	scheduled, so that such a box cannot block the script that calls this.
*/
inline void chooseFolder(QFileDialog * chooser, const QString & folder) {
	chooser->setDirectory(folder);
	// the chooser's initial text may name a file in its start folder: replaced by the whole path
	typeFileName(chooser, folder);
	QTimer::singleShot(0, chooser, [chooser]() { static_cast<QDialog *>(chooser)->accept(); });
}

/*! Drives modal windows step by step while the test itself waits in a modal event loop.

	Each step has a condition and an action; every 20 ms the condition of the next step is
	checked and, once true, its action runs. Actions should not block: a click that opens a modal
	window is scheduled (QTimer::singleShot) instead of made. An action runs outside the script's
	timer all the same, so that the script goes on polling in the event loop of a window the
	action opened. A step that does not come, or an action that does not return, within the
	time-out is reported as failed, and every modal window is then closed, so that a failing
	test never hangs.
*/
class ModalScript {
public:
	using Condition = std::function<bool()>;
	using Action = std::function<void()>;

	explicit ModalScript(int stepTimeoutMs = 60000) : m_stepTimeoutMs(stepTimeoutMs) {
		m_timer.setInterval(20);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
		m_clock.start();
	}

	/*! Appends a step. A modal window that opens after the last step counts as a failure and
		is closed.
	*/
	void step(const QString & name, Condition condition, Action action) {
		m_steps.push_back(Step{name, std::move(condition), std::move(action)});
	}

	/*! After the last step, this modal window may be open until it closes by itself (within
		the step time-out).
	*/
	void allow(QWidget * window) { m_allowed = window; }

	/*! True when every step has run. */
	bool done() const { return m_steps.empty() && m_failures.isEmpty(); }
	/*! The names of the steps that did not come, and the steps left. */
	QStringList failures() const {
		QStringList f = m_failures;
		for (const Step & s : m_steps)
			f << "not reached: " + s.m_name;
		return f;
	}

private:
	struct Step {
		QString		m_name;
		Condition	m_condition;
		Action		m_action;
	};

	void poll() {
		if (m_running) {
			// the action waits in an event loop of its own (a modal window it opened)
			if (m_clock.elapsed() > m_stepTimeoutMs) {
				if (m_failures.isEmpty())
					m_failures << "action did not return: " + m_runningName;
				closeModals();
			}
			return;
		}
		if (!m_failures.isEmpty()) {
			closeModals();
			return;
		}
		if (m_steps.empty()) {
			// every step has run: a modal window now is one that should not have come, or an
			// allowed one that should close by itself
			QWidget * w = QApplication::activeModalWidget();
			if (w == nullptr || !w->isVisible())
				return;
			if (w == m_allowed) {
				if (m_clock.elapsed() > m_stepTimeoutMs)
					m_failures << QString("window did not close: %1").arg(w->windowTitle());
				return;
			}
			m_failures << QString("unexpected window %1 '%2'").arg(w->metaObject()->className(), w->windowTitle());
			return;
		}
		if (m_steps.front().m_condition()) {
			Step s = m_steps.front();
			m_steps.pop_front();
			m_clock.restart();
			m_running = true;
			m_runningName = s.m_name;
			QTimer::singleShot(0, &m_timer, [this, s]() {
				s.m_action();
				m_running = false;
				m_clock.restart();
			});
			return;
		}
		if (m_clock.elapsed() > m_stepTimeoutMs) {
			m_failures << "timed out: " + m_steps.front().m_name;
			m_steps.clear();
			closeModals();
		}
	}

	/*! Closes the innermost modal window; the next poll closes the one below it. */
	static void closeModals() {
		if (QWidget * w = visibleModalWidget())
			closeModal(w);
	}

	std::deque<Step>	m_steps;
	QPointer<QWidget>	m_allowed;
	QStringList			m_failures;
	bool				m_running = false;
	QString				m_runningName;
	int					m_stepTimeoutMs;
	QElapsedTimer		m_clock;
	QTimer				m_timer;
};

/*! Records Qt's debug, warning and critical output while it lives (nothing is printed).
	Thread-safe: workers write from their own threads.
*/
class QtMessageRecorder {
public:
	QtMessageRecorder() {
		instance() = this;
		m_previous = qInstallMessageHandler(&QtMessageRecorder::handler);
	}
	~QtMessageRecorder() {
		qInstallMessageHandler(m_previous);
		instance() = nullptr;
	}
	/*! Messages so far, each "<type>: <text>" with type debug, warning, critical. */
	QStringList messages() const {
		QMutexLocker lock(&m_mutex);
		return m_messages;
	}
	/*! Number of messages that are exactly the text. */
	int count(const QString & typeAndText) const { return messages().count(typeAndText); }

private:
	static std::atomic<QtMessageRecorder *> & instance() {
		static std::atomic<QtMessageRecorder *> recorder{nullptr};
		return recorder;
	}
	static void handler(QtMsgType type, const QMessageLogContext &, const QString & text) {
		QtMessageRecorder * recorder = instance();
		if (recorder == nullptr)
			return;
		const char * name = type == QtDebugMsg ? "debug" : type == QtWarningMsg ? "warning"
			: type == QtCriticalMsg ? "critical" : "info";
		QMutexLocker lock(&recorder->m_mutex);
		recorder->m_messages << QString("%1: %2").arg(name, text);
	}

	QtMessageHandler	m_previous = nullptr;
	mutable QMutex		m_mutex;
	QStringList			m_messages;
};

} // namespace test

#endif // QtVelaUpdateTestSupportH
