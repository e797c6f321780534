#ifndef TestHttpServerH
#define TestHttpServerH

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QNetworkProxy>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

/*! A small HTTP server on 127.0.0.1 for the tests of everything that talks to a web server
	(update checks, news, downloads): nothing in the tests reaches the internet. Needs Qt's
	network module and an event loop on the thread that created it.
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

} // namespace test

#endif // TestHttpServerH
