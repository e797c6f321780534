#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

#include <RSC_RemoteSolverClientCommands.h>

using namespace RSC::RemoteSolverClientCommands;

namespace {

/*! A connected socket pair on 127.0.0.1 (a free port chosen by the system). */
class SocketPair : public ::testing::Test {
protected:
	void SetUp() override {
		if (QCoreApplication::instance() == nullptr) {
			static int argc = 1;
			static char name[] = "test_rsccommands";
			static char * argv[] = {name, nullptr};
			static QCoreApplication app(argc, argv);
		}
		ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
		m_client.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
		ASSERT_TRUE(m_client.waitForConnected(30000));
		ASSERT_TRUE(m_server.waitForNewConnection(30000));
		m_peer.reset(m_server.nextPendingConnection());
		ASSERT_TRUE(m_peer);
	}

	/*! Lets the client send what it queued and collects what arrives at the peer, until the
		peer has at least n bytes or the client has closed. */
	QByteArray receive(qint64 n) {
		QElapsedTimer t;
		t.start();
		while (m_received.size() < n && t.elapsed() < 60000) {
			m_client.flush();
			if (m_peer->waitForReadyRead(100))
				m_received.append(m_peer->readAll());
			if (m_peer->state() != QAbstractSocket::ConnectedState)
				break;
		}
		m_received.append(m_peer->readAll());
		return m_received;
	}

	QTcpServer					m_server;
	QTcpSocket					m_client;
	std::unique_ptr<QTcpSocket>	m_peer;
	QByteArray					m_received;
	QTemporaryDir				m_dir;
};

/*! Records every progress call; sets the abort flag at the given call. */
class Recorder : public ProgressNotification {
public:
	void progress(qint64 sent, qint64 total) override {
		calls.append({sent, total});
		if (abortAt >= 0 && calls.size() - 1 == abortAt)
			*abort = true;
	}
	QList<QPair<qint64, qint64>> calls;
	int abortAt = -1;
	bool * abort = nullptr;
};

QString writeFile(const QString & path, const QByteArray & content) {
	QFile f(path);
	if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
		return QString();
	return path;
}

QByteArray descriptionOf(const QString & package) {
	JobDescription d;
	d.packageFileName = package;
	d.solverId = "Hygrion_6.2";
	d.projectFileName = "wall.h6p";
	d.solverArguments = "--verbosity-level=0";
	QByteArray out;
	encodeJobDescription(d, out);
	return out;
}

} // namespace


TEST_F(SocketPair, UploadSendsDescriptionAndFileInChunks) {
	// 150000 bytes: chunks of 64000, 64000 and 22000
	QByteArray content(150000, '\0');
	for (int i = 0; i < content.size(); ++i)
		content[i] = char(i * 7 % 251);
	const QString package = writeFile(m_dir.filePath("wall.1.h6pp"), content);
	ASSERT_FALSE(package.isEmpty());
	Recorder rec;
	bool abort = true;
	ASSERT_TRUE(sendFile(m_client, package, 0, "wall.h6p", "--verbosity-level=0", "Hygrion_6.2", &abort, &rec));
	EXPECT_FALSE(abort);	// the flag is reset before the first chunk
	EXPECT_EQ(rec.calls, (QList<QPair<qint64, qint64>>{{0, 150000}, {64000, 150000}, {128000, 150000}, {150000, 150000}}));

	QByteArray head = descriptionOf("wall.1.h6pp");
	ASSERT_EQ(head.size(), 16 + 8 + 54);
	const QByteArray got = receive(head.size() + content.size());
	qint64 total = 0, type = 0;
	ASSERT_TRUE(decodeHeader(got, total, type));
	EXPECT_EQ(total, 16 + 8 + 54 + 150000);
	EXPECT_EQ(type, MT_SUBMIT_JOB);
	EXPECT_EQ(got.mid(8, head.size() - 8), head.mid(8));
	EXPECT_EQ(got.mid(head.size()), content);
}


TEST_F(SocketPair, UploadOfEmptyFileAndAbort) {
	const QString empty = writeFile(m_dir.filePath("empty.h6pp"), QByteArray());
	ASSERT_FALSE(empty.isEmpty());
	Recorder rec;
	ASSERT_TRUE(sendFile(m_client, empty, 1, "wall.h6p", "--verbosity-level=0", "Hygrion_6.2", nullptr, &rec));
	EXPECT_EQ(rec.calls, (QList<QPair<qint64, qint64>>{{0, 0}}));
	const QByteArray head = descriptionOf("empty.h6pp");
	const QByteArray got = receive(head.size());
	ASSERT_EQ(got.size(), head.size());
	EXPECT_EQ(got.right(1), QByteArray("1"));	// the queue
	m_received.clear();

	// abort at the first progress call after a chunk: that chunk goes out, then the connection closes
	const QString big = writeFile(m_dir.filePath("big.h6pp"), QByteArray(200000, 'b'));
	bool abort = false;
	Recorder aborting;
	aborting.abort = &abort;
	aborting.abortAt = 1;
	EXPECT_FALSE(sendFile(m_client, big, 0, "wall.h6p", "", "S", &abort, &aborting));
	EXPECT_EQ(aborting.calls.size(), 2);
	const QByteArray partial = receive(1 << 20);
	const qint64 headSize = 16 + 8 + QByteArray("big.h6pp\nS\nwall.h6p\n\n0").size();
	EXPECT_EQ(partial.size(), headSize + 64000);

	// nothing is sent without a connection or a file
	EXPECT_FALSE(sendFile(m_client, big, 0, "wall.h6p", "", "S", nullptr, nullptr));
	QTcpSocket unconnected;
	EXPECT_FALSE(sendCommand(unconnected, MT_LOGOUT));
}


TEST_F(SocketPair, MissingPackageSendsNothing) {
	EXPECT_FALSE(sendFile(m_client, m_dir.filePath("none.h6pp"), 0, "wall.h6p", "", "S", nullptr, nullptr));
	ASSERT_TRUE(sendCommand(m_client, MT_GET_JOB_LIST));
	// the peer sees the one command only
	QByteArray expected;
	encodeCommand(MT_GET_JOB_LIST, expected);
	EXPECT_EQ(receive(16), expected);
}
