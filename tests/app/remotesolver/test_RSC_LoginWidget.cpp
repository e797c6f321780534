#include <gtest/gtest.h>

#include <QFile>
#include <QtTest/QTest>

#include <RSC_RemoteSolverClientCommands.h>

#include "RemoteSolverPanelFixture.h"
#include "TestMessageCapture.h"

using namespace RSC::RemoteSolverClientCommands;
using rsctest::Panel;
using rsctest::waitFor;

namespace {

/*! Collects every Qt message while it lives (the application log is fed from these and from
	the message handler). */
class QtLogCapture {
public:
	// Starts from an empty list, so lines left by an earlier capture are not counted. Messages are
	// not passed on to the previous handler while this one is installed.
	QtLogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&QtLogCapture::handler); }
	// Puts back the handler found at construction, so nested captures have to end in the reverse
	// order of their start.
	~QtLogCapture() { qInstallMessageHandler(m_previous); }
	// Static because Qt takes a plain function as its handler and hands it no object; every
	// capture therefore shares this one list.
	static QStringList s_lines;
private:
	static void handler(QtMsgType, const QMessageLogContext &, const QString & msg) { s_lines.append(msg); }
	QtMessageHandler m_previous;
};
QStringList QtLogCapture::s_lines;

} // namespace


TEST_F(Panel, LoginFormDefaultsAndStatusLines) {
	login.readSettings(organization, application);
	auto * address = child<QComboBox>(login, "comboBoxServerIP");
	EXPECT_EQ(address->count(), 1);
	EXPECT_EQ(address->currentText(), "localhost");
	EXPECT_EQ(child<QLineEdit>(login, "lineEditServerPort")->text(), "10000");
	EXPECT_TRUE(child<QLineEdit>(login, "lineEditUser")->text().isEmpty());
	EXPECT_EQ(child<QLineEdit>(login, "lineEditPassword")->echoMode(), QLineEdit::Password);
	EXPECT_FALSE(child<QCheckBox>(login, "checkBoxUnencrypted")->isChecked());

	// eleven lines and a blank one: the last ten that are not blank remain
	for (int i = 1; i <= 11; ++i)
		login.onAddStatusMessage(QString("line %1").arg(i));
	login.onAddStatusMessage("   ");
	QStringList expected;
	for (int i = 3; i <= 11; ++i)
		expected.append(QString("line %1").arg(i));
	// Nine lines are expected here, 3 to 11: the blank message takes one of the ten places
	// although it is not shown. The next message then brings the text to ten lines, 3 to 12.
	EXPECT_EQ(statusText(), expected.join('\n'));
	login.onAddStatusMessage("line 12");
	EXPECT_EQ(statusText().split('\n').size(), 10);
	EXPECT_TRUE(statusText().endsWith("line 12"));
}


TEST_F(Panel, ReturnInPasswordFieldLogsInAndLogoutFollows) {
	ASSERT_TRUE(listenTls());
	login.readSettings(organization, application);
	child<QComboBox>(login, "comboBoxServerIP")->setEditText("127.0.0.1");
	child<QLineEdit>(login, "lineEditServerPort")->setText(QString::number(server.port()));
	child<QLineEdit>(login, "lineEditUser")->setText("anna");
	auto * password = child<QLineEdit>(login, "lineEditPassword");
	password->setText("secret");
	// Return starts the login even with the Login button disabled
	child<QPushButton>(login, "pushButtonLogin")->setEnabled(false);
	QTest::keyClick(password, Qt::Key_Return);
	// The solver list is the second reply. Waiting only for the login reply would let the checks
	// below run before the second request has reached the server.
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_SOLVER_LIST); })) << boxes.boxes.join('\n').toStdString();
	EXPECT_EQ(server.received, (QList<qint64>{MT_LOGIN, MT_GET_SOLVER_LIST}));
	EXPECT_EQ(statusText(), "Connecting to server...\nConnected\nLogin successful\nRequesting solver list...");
	EXPECT_FALSE(child<QPushButton>(login, "pushButtonLogin")->isEnabled());
	EXPECT_TRUE(child<QPushButton>(login, "pushButtonLogout")->isEnabled());

	// the form was stored with the login: address first, port, user; no transport opt-in
	QSettings s(organization, application);
	s.beginGroup("RemoteSolverServerLoginData");
	// The typed address goes in front of the default entry, which stays in the list.
	EXPECT_EQ(s.value("IPAddresses").toStringList(), (QStringList{"127.0.0.1", "localhost"}));
	EXPECT_EQ(s.value("Port").toUInt(), server.port());
	EXPECT_EQ(s.value("UserName").toString(), "anna");
	EXPECT_FALSE(s.value("UseUnencryptedConnection").toBool());

	child<QPushButton>(login, "pushButtonLogout")->click();
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_LOGGED_OUT); }));
	EXPECT_TRUE(statusText().endsWith("Logged out"));
	EXPECT_TRUE(child<QPushButton>(login, "pushButtonLogin")->isEnabled());
	EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.join('\n').toStdString();
}


TEST_F(Panel, AddressListWhileConnected) {
	ASSERT_TRUE(listenTls());
	ASSERT_TRUE(loginAs("anna", "secret", server.port()));
	auto * address = child<QComboBox>(login, "comboBoxServerIP");
	auto * loginButton = child<QPushButton>(login, "pushButtonLogin");
	// each attempt is refused (still connected), but the typed address is taken into the list
	struct Case { const char * typed; QStringList list; };
	const Case cases[] = {
		{" host ", {"host", "127.0.0.1", "localhost"}},		// blanks dropped
		{"Host", {"Host", "host", "127.0.0.1", "localhost"}},	// letter case counts
		{"host", {"Host", "host", "127.0.0.1", "localhost"}},	// already there
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.typed);
		boxes.boxes.clear();
		address->setEditText(c.typed);
		// The button is disabled while the client is connected, so it has to be enabled by hand
		// for the click to have any effect.
		loginButton->setEnabled(true);
		loginButton->click();
		EXPECT_TRUE(waitFor([this]() { return !boxes.boxes.isEmpty(); }));
		EXPECT_EQ(boxes.boxes, QStringList{"Already connected|Already connected, logout first."});
		QStringList list;
		for (int i = 0; i < address->count(); ++i)
			list.append(address->itemText(i));
		EXPECT_EQ(list, c.list);
	}
	// Still only the two requests of the first login: the three refused attempts sent nothing to
	// the server.
	EXPECT_EQ(server.received, (QList<qint64>{MT_LOGIN, MT_GET_SOLVER_LIST}));
}


TEST_F(Panel, UnencryptedOnlyWithOptInAndWarning) {
	ASSERT_TRUE(server.listen());	// a legacy server without TLS
	// encrypted by default: the handshake fails, nothing is sent
	EXPECT_FALSE(loginAs("anna", "secret", server.port()));
	ASSERT_TRUE(waitFor([this]() { return !boxes.boxes.isEmpty(); }));
	EXPECT_TRUE(boxes.boxes.first().startsWith("Client|"));
	EXPECT_TRUE(statusText().endsWith("Not connected"));
	EXPECT_FALSE(server.received.contains(MT_LOGIN));
	// Drops what is left of the failed attempt, so that the next login starts from an unconnected
	// socket and is not refused as already connected.
	client.m_tcpSocket->abort();

	// with the opt-in it works, and every such login says so
	boxes.boxes.clear();
	setLoginSetting("UseUnencryptedConnection", true);
	ASSERT_TRUE(loginAs("anna", "secret", server.port())) << boxes.boxes.join('\n').toStdString();
	EXPECT_TRUE(child<QCheckBox>(login, "checkBoxUnencrypted")->isChecked());
	// Only the last five lines are compared, because the failed encrypted attempt has left its own
	// lines above them.
	EXPECT_EQ(statusText().split('\n').mid(statusText().split('\n').size() - 5),
			  (QStringList{"Connecting to server...",
						   "Warning: unencrypted connection, the login can be read on the network.",
						   "Connected", "Login successful", "Requesting solver list..."}));
	EXPECT_TRUE(boxes.boxes.isEmpty());
}


TEST_F(Panel, CredentialsAreNeverStoredLoggedOrShown) {
	// Both captures start before the first login, so that messages from connecting and from the
	// failed attempt are searched too.
	test::MessageCapture korLog;
	QtLogCapture qtLog;
	const QByteArray digest = "5ebe2294ecd0e0f08eab7690d2a6ee69";
	ASSERT_TRUE(listenTls());
	// a failed login (wrong password), then a good one, a logout and a connection refused
	EXPECT_FALSE(loginAs("anna", "secreT", server.port()));
	ASSERT_TRUE(waitFor([this]() { return !boxes.boxes.isEmpty(); }));
	EXPECT_EQ(boxes.boxes, QStringList{"Command failed|Error processing command, see server log."});
	// the server closes the connection after a failed login
	server.socket()->disconnectFromHost();
	// The next login may start only when the client has noticed the disconnect and the form has
	// enabled its button again.
	ASSERT_TRUE(waitFor([this]() { return client.m_tcpSocket->state() == QAbstractSocket::UnconnectedState; }));
	ASSERT_TRUE(waitFor([this]() { return child<QPushButton>(login, "pushButtonLogin")->isEnabled(); }));
	boxes.boxes.clear();
	ASSERT_TRUE(loginAs("anna", "secret", server.port())) << boxes.boxes.join('\n').toStdString() << statusText().toStdString();
	child<QPushButton>(login, "pushButtonLogout")->click();
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_LOGGED_OUT); }));
	client.m_tcpSocket->abort();
	// The port has to be read before close(), since a server that no longer listens reports port
	// 0.
	const quint16 closedPort = server.port();
	server.close();
	loginAs("anna", "secret", closedPort);
	login.writeSettings();
	jobs.writeSettings();

	QFile file(settingsFile());
	ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << settingsFile().toStdString();
	const QByteArray stored = file.readAll();
	// Without this check an empty or wrong file would pass the search below, as it contains no
	// password either.
	EXPECT_TRUE(stored.contains("anna"));	// the file is the one written
	QStringList texts{QString::fromUtf8(stored), statusText(), boxes.boxes.join('\n'), qtLog.s_lines.join('\n')};
	for (const test::MessageCapture::Entry & e : korLog.m_entries)
		texts.append(QString::fromStdString(e.text));
	for (const QString & t : texts) {
		// Ignoring letter case lets one search find both passwords used above, "secret" and
		// "secreT", and the digest also in capital hex digits.
		EXPECT_FALSE(t.contains("secret", Qt::CaseInsensitive)) << t.toStdString();
		EXPECT_FALSE(t.contains(QString::fromLatin1(digest), Qt::CaseInsensitive)) << t.toStdString();
	}
}
