#ifndef RemoteSolverStandInH
#define RemoteSolverStandInH

// A stand-in remote solver server for the client tests: listens on 127.0.0.1 at a free port,
// with TLS (a certificate made at test time with the openssl command) or plain TCP, checks the
// test account, answers the requests and can misbehave on request. Its framing is written here
// on purpose, independent of the client's. It can also compute a submission for real: unpack the
// package, run the solver on its project and pack the job folder with 7-Zip.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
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

	/*! The records of the job list (4), as sent; a computed submission appends its own. */
	QList<QByteArray> jobRecords{
		"anna\nHygrion_6.2\n/jobs/anna/job17/wall.h6p\nProcessed\nstep 1\\|Ready for download: job17\nyes",
		"bert\nHygrion_6.2\n/jobs/bert/job3/roof.h6p\nRunning\nstep 4\nno",
		"Hygrion_6.1\n/jobs/anna/job18/cellar.h6p\nQueued\n"};

	/*! Computing submissions: with a solver program and a work folder set, every submission is
		unpacked there with 7-Zip ("<work>/upload<N>"), the solver runs on its project file with the
		submitted arguments, and the job folder "<work>/job<N>" (the project file and its result
		directory) is packed with 7-Zip as the result archive of the job path
		"/jobs/anna/job<N>/<project file>". The job is listed as running until the solver has
		ended, then as processed, ready for download when the solver succeeded.
	*/
	QString solverProgram;
	QString workDir;
	QString sevenZip = "7z";
	int nextJobNumber = 30;
	/*! Jobs computed (or failed) so far. */
	int jobsFinished = 0;
	/*! When true, a submission is answered only by releaseSubmissions(). */
	bool holdSubmissions = false;
	/*! Answers the submissions held back. */
	void releaseSubmissions() {
		for (int i = 0; i < m_heldReplies; ++i)
			if (m_socket)
				m_socket->write(message(103));
		m_heldReplies = 0;
	}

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
			case 4: s->write(list(102, jobRecords)); break;
			case 3:
				submissions.append(payload);
				if (!solverProgram.isEmpty())
					compute(payload);
				if (holdSubmissions)
					++m_heldReplies;
				else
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

	/*! Runs 7-Zip (standard input on the null device) in dir; true when it succeeds. */
	bool sevenZipRun(const QString & dir, const QStringList & args) {
		QProcess p;
		p.setWorkingDirectory(dir);
		p.setStandardInputFile(QProcess::nullDevice());
		p.setProcessChannelMode(QProcess::MergedChannels);
		p.start(sevenZip, args);
		return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
	}

	/*! Starts the computation of a submission (description and package). */
	void compute(const QByteArray & payload) {
		const qint64 n = payload.size() >= 8 ? qFromBigEndian<qint64>(payload.constData()) : -1;
		if (n < 0 || n > payload.size() - 8)
			return;
		const QList<QByteArray> fields = payload.mid(8, n).split('\n');
		if (fields.size() != 5)
			return;
		const QString packageName = QString::fromUtf8(fields[0]);
		const QByteArray solverId = fields[1];
		const QString projectName = QString::fromUtf8(fields[2]);
		const QStringList arguments = QString::fromUtf8(fields[3]).split(' ', Qt::SkipEmptyParts);
		const QString job = QString("job%1").arg(nextJobNumber++);
		const QByteArray path = "/jobs/anna/" + job.toUtf8() + "/" + projectName.toUtf8();
		const int record = int(jobRecords.size());
		jobRecords.append("anna\n" + solverId + "\n" + path + "\nRunning\nunpacked\\|solver started\nyes");

		const QString upload = workDir + "/upload-" + job;
		QDir().mkpath(upload);
		QFile package(upload + "/" + packageName);
		if (!package.open(QIODevice::WriteOnly) || package.write(payload.mid(8 + n)) != payload.size() - 8 - n)
			return;
		package.close();
		if (!sevenZipRun(upload, {"x", package.fileName(), "-o" + upload + "/unpacked"}))
			return;
		// the package holds one top folder with the project file in it
		QString projectFile;
		for (const QString & top : QDir(upload + "/unpacked").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
			if (QFileInfo::exists(upload + "/unpacked/" + top + "/" + projectName))
				projectFile = upload + "/unpacked/" + top + "/" + projectName;
		if (projectFile.isEmpty())
			return;
		auto * solver = new QProcess(this);
		solver->setProcessChannelMode(QProcess::MergedChannels);
		solver->setStandardInputFile(QProcess::nullDevice());
		connect(solver, &QProcess::finished, this,
				[this, solver, record, projectFile, projectName, job, path, solverId](int exitCode, QProcess::ExitStatus status) {
			solver->deleteLater();
			const bool ok = status == QProcess::NormalExit && exitCode == 0;
			QByteArray progress = "solver ended with exit code " + QByteArray::number(exitCode);
			const QFileInfo info(projectFile);
			const QString jobDir = workDir + "/" + job;
			if (ok && QDir().mkpath(jobDir) && QFile::copy(projectFile, jobDir + "/" + projectName)
				&& QDir().rename(info.absolutePath() + "/" + info.completeBaseName(), jobDir + "/" + info.completeBaseName())
				&& sevenZipRun(workDir, {"a", "-bd", job + ".7z", job}))
			{
				QFile archive(workDir + "/" + job + ".7z");
				if (archive.open(QIODevice::ReadOnly)) {
					results[path] = archive.readAll();
					progress += "\\|Ready for download: " + job.toUtf8() + ".7z";
				}
			}
			jobRecords[record] = "anna\n" + solverId + "\n" + path + "\nProcessed\n" + progress + "\nyes";
			++jobsFinished;
		});
		solver->start(solverProgram, arguments + QStringList{projectFile});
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
	int							m_heldReplies = 0;
};

} // namespace standin

#endif // RemoteSolverStandInH
