#ifndef RemoteSolverStandInH
#define RemoteSolverStandInH

// A stand-in remote solver server for the client tests: listens on 127.0.0.1 at a free port,
// with TLS (a certificate made at test time with the openssl command) or plain TCP, checks the
// test account, answers the requests and can misbehave on request. Its framing is written here
// on purpose, independent of the client's.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

namespace standin {

/*! A message as the server writes it. */
inline QByteArray header(qint64 total, qint64 type) {
	QByteArray h(16, '\0');
	qToBigEndian<qint64>(total, h.data());
	qToBigEndian<qint64>(type, h.data() + 8);
	return h;
}
inline QByteArray count(qint64 n) { QByteArray b(8, '\0'); qToBigEndian<qint64>(n, b.data()); return b; }
inline QByteArray text(const QByteArray & utf8) { return count(utf8.size()) + utf8; }
inline QByteArray message(qint64 type, const QByteArray & payload = QByteArray()) {
	return header(16 + payload.size(), type) + payload;
}
inline QByteArray list(qint64 type, const QList<QByteArray> & items) {
	QByteArray payload = count(items.size());
	for (const QByteArray & i : items)
		payload += text(i);
	return message(type, payload);
}

/*! Runs openssl with the arguments in dir; true when it succeeds. */
inline bool openssl(const QString & dir, const QStringList & args) {
	QProcess p;
	p.setWorkingDirectory(dir);
	p.setProcessChannelMode(QProcess::MergedChannels);
	p.start("openssl", args);
	if (!p.waitForFinished(60000))
		return false;
	return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/*! Makes in dir a CA (<prefix>ca.pem) and a server certificate signed by it for 127.0.0.1 and
	localhost (<prefix>server.pem, key <prefix>server.key). */
inline bool makeCertificates(const QString & dir, const QString & prefix) {
	const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
	QFile ext(QDir(dir).filePath(prefix + "ext.cnf"));
	if (!ext.open(QIODevice::WriteOnly))
		return false;
	ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
	ext.close();
	return openssl(dir, QStringList{"req", "-x509"} + ec + QStringList{"-keyout", prefix + "ca.key",
					"-out", prefix + "ca.pem", "-days", "2", "-subj", "/CN=Stand-in test CA " + prefix})
		&& openssl(dir, QStringList{"req"} + ec + QStringList{"-keyout", prefix + "server.key",
					"-out", prefix + "server.csr", "-subj", "/CN=localhost"})
		&& openssl(dir, {"x509", "-req", "-in", prefix + "server.csr", "-CA", prefix + "ca.pem",
					"-CAkey", prefix + "ca.key", "-CAcreateserial", "-out", prefix + "server.pem",
					"-days", "2", "-extfile", prefix + "ext.cnf"});
}

/*! The stand-in server. */
class Server : public QObject {
public:
	/*! The account the server knows: "anna" with the MD5 digest of "secret". */
	static QByteArray loginText() { return "anna\n5ebe2294ecd0e0f08eab7690d2a6ee69"; }

	/*! Listens with TLS (certificate and key files given) or plain (empty names). */
	bool listen(const QString & certFile = QString(), const QString & keyFile = QString()) {
		if (!certFile.isEmpty()) {
			auto * ssl = new QSslServer(this);
			QSslConfiguration config = QSslConfiguration::defaultConfiguration();
			QFile c(certFile), k(keyFile);
			if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
				return false;
			config.setLocalCertificate(QSslCertificate(&c, QSsl::Pem));
			config.setPrivateKey(QSslKey(&k, QSsl::Ec, QSsl::Pem));
			config.setPeerVerifyMode(QSslSocket::VerifyNone);
			ssl->setSslConfiguration(config);
			m_server.reset(ssl);
		}
		else
			m_server.reset(new QTcpServer(this));
		connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this]() {
			while (QTcpSocket * s = m_server->nextPendingConnection()) {
				m_socket = s;
				m_buffer.clear();
				connect(s, &QIODevice::readyRead, this, [this, s]() { onReadyRead(s); });
			}
		});
		return m_server->listen(QHostAddress::LocalHost, 0);
	}
	quint16 port() const { return m_server->serverPort(); }
	/*! Stops listening and drops the connection. */
	void close() {
		m_server->close();
		if (m_socket)
			m_socket->abort();
	}

	/*! Types of all messages received, in order. */
	QList<qint64> received;
	/*! Answers for a request type written as they stand (misbehaviour): each entry one write. */
	QMap<qint64, QList<QByteArray>> customReplies;
	/*! Result archives by job path: the bytes a results request (5) answers with. */
	QMap<QByteArray, QByteArray> results;
	/*! Job paths known to kill (6) and remove (7); other paths get error 204. */
	QList<QByteArray> jobPaths{"/jobs/anna/job17/wall.h6p", "/jobs/anna/job18/cellar.h6p"};
	/*! The job path of every results, kill and remove request, in order. */
	QList<QByteArray> requestedPaths;
	/*! The payload of every job submission (3), in order: description and package. */
	QList<QByteArray> submissions;
	/*! When true, no request is answered. */
	bool silent = false;
	QTcpSocket * socket() const { return m_socket; }

private:
	void onReadyRead(QTcpSocket * s) {
		m_buffer.append(s->readAll());
		while (m_buffer.size() >= 16) {
			const qint64 total = qFromBigEndian<qint64>(m_buffer.constData());
			if (total < 16 || total > (1 << 26)) {
				s->abort();
				return;
			}
			if (m_buffer.size() < total)
				return;
			const QByteArray msg = m_buffer.left(total);
			m_buffer.remove(0, total);
			answer(s, qFromBigEndian<qint64>(msg.constData() + 8), msg.mid(16));
		}
	}

	void answer(QTcpSocket * s, qint64 type, const QByteArray & payload) {
		received.append(type);
		if (silent)
			return;
		if (customReplies.contains(type)) {
			for (const QByteArray & chunk : customReplies.value(type)) {
				s->write(chunk);
				s->flush();
				s->waitForBytesWritten(1000);
			}
			return;
		}
		switch (type) {
			case 1: s->write(payload == loginText() ? message(100) : message(204)); break;
			case 2: s->write(message(101)); break;
			case 4: s->write(list(102, {
						"anna\nHygrion_6.2\n/jobs/anna/job17/wall.h6p\nProcessed\nstep 1\\|Ready for download: job17\nyes",
						"bert\nHygrion_6.2\n/jobs/bert/job3/roof.h6p\nRunning\nstep 4\nno",
						"Hygrion_6.1\n/jobs/anna/job18/cellar.h6p\nQueued\n"})); break;
			case 3:
				submissions.append(payload);
				s->write(message(103));
				break;
			case 5:
			case 6:
			case 7: {
				const QByteArray path = jobPathOf(payload);
				requestedPaths.append(path);
				if (type == 5 && results.contains(path))
					s->write(message(104, results.value(path)));
				else if (type != 5 && jobPaths.contains(path))
					s->write(message(type == 6 ? 105 : 106));
				else
					s->write(message(204));
				break;
			}
			case 8: s->write(list(107, {"Hygrion_6.2", "Hygrion_6.1"})); break;
			default: s->write(message(204)); break;
		}
	}

	/*! The text of a request with one text, empty when it is malformed. */
	static QByteArray jobPathOf(const QByteArray & payload) {
		if (payload.size() < 8)
			return QByteArray();
		const qint64 n = qFromBigEndian<qint64>(payload.constData());
		return n >= 0 && n == payload.size() - 8 ? payload.mid(8) : QByteArray();
	}

	std::unique_ptr<QTcpServer>	m_server;
	QTcpSocket *				m_socket = nullptr;
	QByteArray					m_buffer;
};

} // namespace standin

#endif // RemoteSolverStandInH
