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
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include "TestModalWidgets.h"

/*! Helpers of the worker-thread and update tests: a small HTTP server on 127.0.0.1, a TLS
	server with a self-signed certificate, a script that drives modal windows step by step,
	and a recorder of Qt's message output.
*/
namespace test {

/*! One answer of the test server. */
struct HttpResponse {
	int						m_status = 200;
	QByteArray				m_body;
	/*! Further header lines ("Location: ..."). */
	QList<QByteArray>		m_headers;
	/*! False: no Content-Length; the end of the body is the end of the connection. */
	bool					m_withLength = true;
	/*! When >= 0, only this many bytes of the body are sent until release(). */
	int						m_holdAfter = -1;
};

/*! A small HTTP/1.1 server on 127.0.0.1 with a free port, answering GET requests on the GUI
	thread. Answers are looked up by path; unknown paths get 404. Every request is logged with
	its target as sent, so a request that went through it as a proxy ("GET http://host/path")
	shows the host it was meant for. Each answer closes its connection.
*/
class TestHttpServer {
public:
	TestHttpServer() {
		m_server.listen(QHostAddress::LocalHost, 0);
		QObject::connect(&m_server, &QTcpServer::newConnection, [this]() {
			while (QTcpSocket * socket = m_server.nextPendingConnection()) {
				QObject::connect(socket, &QTcpSocket::readyRead, [this, socket]() { onReadyRead(socket); });
				QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
			}
		});
	}
	~TestHttpServer() {
		for (const QPointer<QTcpSocket> & socket : m_held)
			if (!socket.isNull())
				socket->abort();
	}

	bool isListening() const { return m_server.isListening(); }
	quint16 port() const { return m_server.serverPort(); }
	/*! "http://127.0.0.1:<port>" + path. */
	QString url(const QString & path) const { return QString("http://127.0.0.1:%1%2").arg(port()).arg(path); }

	void setResponse(const QString & path, const HttpResponse & response) { m_responses[path] = response; }
	void setBody(const QString & path, const QByteArray & body) {
		HttpResponse r;
		r.m_body = body;
		m_responses[path] = r;
	}
	/*! Sends the rest of every held answer and closes its connection. */
	void release() {
		for (const QPointer<QTcpSocket> & socket : m_held)
			if (!socket.isNull()) {
				socket->write(socket->property("rest").toByteArray());
				socket->disconnectFromHost();
			}
		m_held.clear();
	}
	/*! Sends the next 'count' bytes of every held answer, still holding the rest. */
	void sendMore(int count) {
		for (const QPointer<QTcpSocket> & socket : m_held)
			if (!socket.isNull()) {
				const QByteArray rest = socket->property("rest").toByteArray();
				socket->write(rest.left(count));
				socket->setProperty("rest", rest.mid(count));
			}
	}
	/*! Number of answers held back. */
	int heldCount() const { return m_held.size(); }

	/*! "GET <target>" of every request, in order. */
	QStringList m_log;

private:
	void onReadyRead(QTcpSocket * socket) {
		QByteArray request = socket->property("request").toByteArray() + socket->readAll();
		socket->setProperty("request", request);
		if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
			return;
		socket->setProperty("answered", true);
		const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
		const QString target = QString::fromLatin1(requestLine.value(1));
		m_log << QString::fromLatin1(requestLine.value(0)) + " " + target;
		// a proxy request names the whole address
		QString path = target;
		if (path.startsWith("http://")) {
			const int slash = path.indexOf('/', 7);
			path = slash < 0 ? QString("/") : path.mid(slash);
		}
		HttpResponse response;
		if (m_responses.contains(path))
			response = m_responses.value(path);
		else {
			response.m_status = 404;
			response.m_body = "Not found\n";
		}
		const char * reason = response.m_status == 200 ? "OK" : response.m_status == 302 ? "Found"
			: response.m_status == 404 ? "Not Found" : "Status";
		QByteArray head = QByteArray("HTTP/1.1 ") + QByteArray::number(response.m_status) + " " + reason + "\r\n";
		for (const QByteArray & line : response.m_headers)
			head += line + "\r\n";
		if (response.m_withLength)
			head += "Content-Length: " + QByteArray::number(response.m_body.size()) + "\r\n";
		head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
		if (response.m_holdAfter >= 0) {
			socket->write(head + response.m_body.left(response.m_holdAfter));
			socket->setProperty("rest", response.m_body.mid(response.m_holdAfter));
			m_held << QPointer<QTcpSocket>(socket);
			return;
		}
		socket->write(head + response.m_body);
		socket->disconnectFromHost();
	}

	QTcpServer							m_server;
	QMap<QString, HttpResponse>			m_responses;
	QList<QPointer<QTcpSocket>>			m_held;
};

/*! A port on 127.0.0.1 on which nothing listens (it was free a moment ago). */
inline quint16 unusedPort() {
	QTcpServer server;
	server.listen(QHostAddress::LocalHost, 0);
	return server.serverPort();
}

/*! While it lives, every request of the process goes through the server as a proxy, so that
	its log also shows requests meant for other hosts.
*/
class ProxyThrough {
public:
	explicit ProxyThrough(const TestHttpServer & server) {
		QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server.port()));
	}
	~ProxyThrough() { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
};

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
