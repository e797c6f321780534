#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <RSC_RemoteSolverClientBase.h>
#include <RSC_RemoteSolverClientCommands.h>

#include "RemoteSolverStandIn.h"
#include "RemoteSolverTestSupport.h"
#include "TestModalWidgets.h"
#include "TestUserFolders.h"

using namespace RSC;
using namespace RSC::RemoteSolverClientCommands;

using rsctest::BoxRecorder;
using rsctest::Certificates;

namespace {

/*! A client with recorders of its status lines and states. */
class Client : public ::testing::Test {
protected:
	void SetUp() override {
		QObject::connect(&client, &RemoteSolverClientBase::addStatusMessage, [this](const QString & s) { status.append(s); });
		QObject::connect(&client, &RemoteSolverClientBase::connectionStateChanged, [this](bool b) { states.append(b); });
		QObject::connect(&client, &RemoteSolverClientBase::msgReceived, [this](int t) { replies.append(t); });
		// as the login widget does
		QObject::connect(&client, &RemoteSolverClientBase::connectionEstablished, [this]() {
			if (sendLogin(*client.m_tcpSocket, "anna", passwordDigest("secret")))
				client.waitForReply(false);
		});
	}

	/*! Runs the event loop until the condition holds or 30 s have passed. */
	static bool waitFor(const std::function<bool()> & condition, int ms = 30000) {
		QElapsedTimer t;
		t.start();
		while (!condition() && t.elapsed() < ms)
			QApplication::processEvents(QEventLoop::AllEvents, 20);
		// Asked once more, so that a condition met in the last round of events still counts
		// although the time is up.
		return condition();
	}

	/*! Logs in to a TLS stand-in trusted through the CA file; true when ready. */
	bool loginTls() {
		const Certificates & c = Certificates::instance();
		if (!c.ok || !server.listen(c.path("goodserver.pem"), c.path("goodserver.key")))
			return false;
		client.setTransport(true, c.path("goodca.pem"));
		client.connectToServer("127.0.0.1", server.port());
		// The order matters: last() must not be called on an empty list, and the state is looked
		// at only when the solver list has arrived. As replies is not cleared here, a second call
		// in one test would find the old entry and return too early.
		return waitFor([this]() { return replies.contains(MT_SOLVER_LIST); }) && states.last();
	}

	BoxRecorder			boxes;
	standin::Server		server;
	RemoteSolverClientBase client;
	QStringList			status;
	QList<bool>			states;
	QList<int>			replies;
};

} // namespace


TEST_F(Client, LoginOverTlsAsksForSolverListOnce) {
	// Checked apart from the login, so that a missing openssl command is reported as such and not
	// as a failed connection.
	ASSERT_TRUE(Certificates::instance().ok) << "the openssl command could not make certificates";
	ASSERT_TRUE(loginTls()) << status.join("\n").toStdString() << boxes.boxes.join("\n").toStdString();
	EXPECT_EQ(server.received, (QList<qint64>{MT_LOGIN, MT_GET_SOLVER_LIST}));
	EXPECT_EQ(replies, (QList<int>{MT_LOGIN_OK, MT_SOLVER_LIST}));
	// not ready between login and solver list: the only true comes at the very end
	EXPECT_EQ(states.count(true), 1);
	EXPECT_TRUE(states.last());
	// The lines about connecting that the login form shows are absent, as they do not come from
	// the client's own signal.
	EXPECT_EQ(status, (QStringList{"Login successful", "Requesting solver list..."}));
	QStringList solvers;
	ASSERT_TRUE(decodeStringList(client.m_messageBuffer, solvers));
	EXPECT_EQ(solvers, (QStringList{"Hygrion_6.2", "Hygrion_6.1"}));
	EXPECT_TRUE(boxes.boxes.isEmpty());
}


TEST_F(Client, RepliesFramedHoweverTheyArrive) {
	ASSERT_TRUE(loginTls());
	const QByteArray loggedOut = standin::message(MT_LOGGED_OUT);
	const QByteArray jobs = standin::list(MT_JOB_LIST, {"S\n/jobs/a/x.h6p\nQueued\n"});
	const QByteArray note = standin::message(MT_TEXT, standin::text("maintenance at 18:00"));
	struct Case { const char * what; QList<QByteArray> chunks; };
	const Case cases[] = {
		{"header split 5 + 11", {jobs.left(5), jobs.mid(5)}},
		{"reply and text in one write", {jobs + note}},
		{"text before the reply", {note + jobs}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		replies.clear();
		// The server writes and flushes each chunk separately, so the pieces tend to reach the
		// client in separate reads. The entry replaces that of the previous row. All rows use the
		// same connection, so bytes left over from one row would spoil the next.
		server.customReplies[MT_GET_JOB_LIST] = c.chunks;
		ASSERT_TRUE(sendCommand(*client.m_tcpSocket, MT_GET_JOB_LIST));
		client.waitForReply(false);
		ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_JOB_LIST); }));
		// A text message from the server is not announced as a reply, whether it comes before or
		// after the job list.
		EXPECT_EQ(replies, QList<int>{MT_JOB_LIST});
		EXPECT_TRUE(states.last());
		EXPECT_EQ(client.m_tcpSocket->state(), QAbstractSocket::ConnectedState);
		QList<JobInfo> list;
		// The buffer must still hold the job list when a text message came in the same write; the
		// login widget's neighbours decode their data from it.
		EXPECT_TRUE(decodeJobStatusList(client.m_messageBuffer, list));
	}
	// a 16-byte reply is processed as soon as its header is there
	replies.clear();
	ASSERT_TRUE(sendCommand(*client.m_tcpSocket, MT_LOGOUT));
	client.waitForReply(false);
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_LOGGED_OUT); }));
	EXPECT_FALSE(states.last());
	EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.join("\n").toStdString();
}


/*! A reply whose header announces a length the client does not accept. */
class BadLength : public Client, public ::testing::WithParamInterface<qint64> {};

TEST_P(BadLength, ClosesTheConnection) {
	ASSERT_TRUE(loginTls());
	// Only 116 bytes are sent whatever length is announced. For the two huge lengths the client
	// therefore has to decide by the header; waiting for the rest would end in the reply time-out.
	server.customReplies[MT_GET_JOB_LIST] = {standin::header(GetParam(), MT_JOB_LIST) + QByteArray(100, 'x')};
	ASSERT_TRUE(sendCommand(*client.m_tcpSocket, MT_GET_JOB_LIST));
	client.waitForReply(false);
	ASSERT_TRUE(waitFor([this]() { return status.contains("Invalid message from server."); }));
	EXPECT_FALSE(states.last());
	EXPECT_EQ(client.m_tcpSocket->state(), QAbstractSocket::UnconnectedState);
	EXPECT_FALSE(replies.contains(MT_JOB_LIST));
	EXPECT_TRUE(client.m_messageBuffer.isEmpty());
	// An invalid message is reported by the status line alone, without a box.
	EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.join("\n").toStdString();
}

// 15 is one less than the header itself, and the last value is one byte above 64 MiB (67108864).
// The value 2^62 would be lost if the length were cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(Lengths, BadLength,
						 ::testing::Values(qint64(15), qint64(-1), qint64(1) << 62, qint64(64 * 1024 * 1024 + 1)));


TEST_F(Client, ErrorsShowTheirBoxes) {
	ASSERT_TRUE(loginTls());
	// The path is not among the server's jobPaths, so it answers with error 204. The connection
	// survives that, and the client is ready again afterwards.
	ASSERT_TRUE(sendTextCommand(*client.m_tcpSocket, MT_KILL_JOB, "/jobs/none"));
	client.waitForReply(false);
	ASSERT_TRUE(waitFor([this]() { return !boxes.boxes.isEmpty(); }));
	EXPECT_EQ(boxes.boxes, QStringList{"Command failed|Error processing command, see server log."});
	EXPECT_TRUE(states.last());

	// nothing listening on a port
	quint16 freePort = 0;
	{
		// The probe lets the system choose a free port and gives it up at the end of the block, so
		// the connection below finds nobody listening there.
		QTcpServer probe;
		ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
		freePort = probe.serverPort();
	}
	boxes.boxes.clear();
	status.clear();
	// A second client is used because the first is still logged in. Its connectionEstablished
	// signal is not connected to anything, so it would never send a login.
	RemoteSolverClientBase other;
	QObject::connect(&other, &RemoteSolverClientBase::addStatusMessage, [this](const QString & s) { status.append(s); });
	other.setTransport(false, QString());
	other.connectToServer("127.0.0.1", freePort);
	ASSERT_TRUE(waitFor([this]() { return !boxes.boxes.isEmpty(); }));
	EXPECT_EQ(boxes.boxes, QStringList{"Client|The connection was refused by the peer. Make sure the server is running."});
	EXPECT_EQ(status, QStringList{"Not connected"});
}


TEST_F(Client, TlsPeerIsVerified) {
	const Certificates & c = Certificates::instance();
	ASSERT_TRUE(c.ok);
	// a server certificate from a CA the client does not know: refused before any login
	ASSERT_TRUE(server.listen(c.path("otherserver.pem"), c.path("otherserver.key")));
	client.setTransport(true, c.path("goodca.pem"));
	client.connectToServer("127.0.0.1", server.port());
	ASSERT_TRUE(waitFor([this]() { return status.contains("Not connected"); }));
	ASSERT_EQ(boxes.boxes.size(), 1);
	EXPECT_TRUE(boxes.boxes[0].startsWith("Client|The following error occurred: ")) << boxes.boxes[0].toStdString();
	EXPECT_FALSE(states.last());
	// One more round of events gives the server a chance to read bytes that are already under way,
	// so that the empty list below means something.
	QApplication::processEvents();
	EXPECT_TRUE(server.received.isEmpty());
	EXPECT_NE(client.m_tcpSocket->state(), QAbstractSocket::ConnectedState);
}


TEST_F(Client, PlainServerNeedsTheOptIn) {
	ASSERT_TRUE(server.listen());
	client.setTransport(true, QString());
	client.connectToServer("127.0.0.1", server.port());
	ASSERT_TRUE(waitFor([this]() { return status.contains("Not connected") || !boxes.boxes.isEmpty(); }));
	EXPECT_FALSE(replies.contains(MT_LOGIN_OK));
	EXPECT_FALSE(server.received.contains(MT_LOGIN));

	// with encryption turned off the same server works
	client.m_tcpSocket->abort();
	status.clear();
	client.setTransport(false, QString());
	client.connectToServer("127.0.0.1", server.port());
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_SOLVER_LIST); }));
	EXPECT_TRUE(states.last());
}


TEST_F(Client, TimeOuts) {
	// a server that accepts but never answers the TLS handshake: the 5 s connect time-out
	QTcpServer mute;
	// The system completes the TCP connection for a listening port by itself, so the client gets
	// as far as the handshake and then waits for an answer that never comes.
	ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
	client.setTransport(true, QString());
	QElapsedTimer t;
	t.start();
	client.connectToServer("127.0.0.1", mute.serverPort());
	ASSERT_TRUE(waitFor([this]() { return !boxes.boxes.isEmpty(); }, 60000));
	// not at once: the time-out, give or take the timer's accuracy
	EXPECT_GE(t.elapsed(), RemoteSolverClientBase::CONNECT_TIMEOUT * 9 / 10);
	EXPECT_EQ(boxes.boxes, QStringList{"Connection time out|Timeout on server connection."});
	EXPECT_FALSE(states.last());
	EXPECT_EQ(client.m_tcpSocket->state(), QAbstractSocket::UnconnectedState);

	// a server that goes silent after the login: the 10 s reply time-out
	boxes.boxes.clear();
	status.clear();
	ASSERT_TRUE(loginTls());
	// Set only after the login, which needs its answers. The server still records requests while
	// silent.
	server.silent = true;
	ASSERT_TRUE(sendCommand(*client.m_tcpSocket, MT_GET_JOB_LIST));
	client.waitForReply(false);
	// The clock starts just after the request, so the measured time can be slightly shorter than
	// the real wait; the margin of a tenth covers this as well, 9 s being enough for a time-out of
	// 10 s.
	t.restart();
	ASSERT_TRUE(waitFor([this]() { return !boxes.boxes.isEmpty(); }, 60000));
	EXPECT_GE(t.elapsed(), RemoteSolverClientBase::REPLY_TIMEOUT * 9 / 10);
	EXPECT_EQ(boxes.boxes, QStringList{"Server timeout|Server timed out."});
	EXPECT_EQ(status.last(), "Server timeout");
	EXPECT_FALSE(states.last());
}


int main(int argc, char ** argv) {
	// Has to be set before the QApplication is constructed, because the platform plugin is chosen
	// there. With it the tests run without a display.
	qputenv("QT_QPA_PLATFORM", "offscreen");
	// the widgets store their settings: never in the user's own files
	const test::UserFolders folders("remotesolverclient");
	if (!folders.valid())
		return 1;
	QApplication app(argc, argv);
	test::ModalGuard guard(120);
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
