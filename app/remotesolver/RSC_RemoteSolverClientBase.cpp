/*
 * Runs one server connection as a sequence of socket and timer signals. connectToServer() starts
 * the attempt and onSocketConnected() ends the connecting phase; after that, each reply has to
 * follow a request marked by waitForReply(). Incoming bytes pass through onReadyRead() into the
 * assembler, and complete replies are copied to m_messageBuffer and dispatched by
 * processMessage(). Failure paths finish with connectionStateChanged(false). Message boxes and
 * processEvents() run the event loop inside these slots, so other slots can run before the current
 * one returns.
 */
#include "RSC_RemoteSolverClientBase.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QMessageBox>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

using namespace RemoteSolverClientCommands;

namespace {

/*! Byte counts for the progress signal: a result file of 2 GiB does not fit into an int. */
int progressValue(qint64 bytes) {
	// A message of 2147483648 bytes is reported as 2147483647 instead of wrapping to a negative
	// number.
	return static_cast<int>(std::min<qint64>(bytes, std::numeric_limits<int>::max()));
}

} // namespace

RemoteSolverClientBase::RemoteSolverClientBase(QWidget * parent) :
	QWidget(parent),
	m_tcpSocket(new QSslSocket(this)),
	m_replyTimer(new QTimer(this)),
	m_connectTimer(new QTimer(this))
{
	connect(m_tcpSocket, &QAbstractSocket::errorOccurred, this, &RemoteSolverClientBase::onSocketError);
	connect(m_tcpSocket, &QIODevice::readyRead, this, &RemoteSolverClientBase::onReadyRead);
	// a plain connection is established when connected, an encrypted one after the handshake
	connect(m_tcpSocket, &QAbstractSocket::connected, this, [this]() {
		// Read when the signal arrives, not when connecting starts. For TLS this signal only means
		// that TCP is up, so nothing may be sent yet.
		if (!m_encrypted)
			onSocketConnected();
	});
	connect(m_tcpSocket, &QSslSocket::encrypted, this, &RemoteSolverClientBase::onSocketConnected);
	connect(m_tcpSocket, &QSslSocket::sslErrors, this, &RemoteSolverClientBase::onSslErrors);
	// the time-outs are what users are told: no coarse timer that may fire 5 % early
	m_replyTimer->setSingleShot(true);
	m_replyTimer->setTimerType(Qt::PreciseTimer);
	connect(m_replyTimer, &QTimer::timeout, this, &RemoteSolverClientBase::onServerReplyTimeout);
	m_connectTimer->setSingleShot(true);
	m_connectTimer->setTimerType(Qt::PreciseTimer);
	connect(m_connectTimer, &QTimer::timeout, this, &RemoteSolverClientBase::onSocketTimeout);
}


// Only stores the choice. Both connectToServer() and the connected handler in the constructor read
// m_encrypted, so it must not change while a connection is being set up.
void RemoteSolverClientBase::setTransport(bool encrypted, const QString & caCertificateFile) {
	m_encrypted = encrypted;
	m_caCertificateFile = caCertificateFile;
}


void RemoteSolverClientBase::connectToServer(const QString & host, quint16 port) {
	// Bytes left from an earlier connection would otherwise be read as the start of the first
	// header on the new one.
	m_assembler.clear();
	m_announced = false;
	// onSocketError() prefers this text to the socket's own, so a stale one would hide the real
	// cause of a later error.
	m_sslErrorText.clear();
	m_connectTimer->start(CONNECT_TIMEOUT);
	if (m_encrypted) {
		QSslConfiguration config = QSslConfiguration::defaultConfiguration();
		config.setProtocol(QSsl::TlsV1_2OrLater);
		config.setPeerVerifyMode(QSslSocket::VerifyPeer);
		if (!m_caCertificateFile.isEmpty()) {
			const QList<QSslCertificate> extra = QSslCertificate::fromPath(m_caCertificateFile, QSsl::Pem);
			if (extra.isEmpty()) {
				// The timer is already running here; left on, it would report a time-out for an
				// attempt that never started.
				m_connectTimer->stop();
				showBox(false, tr("Client"), tr("The CA certificate file '%1' could not be read.").arg(m_caCertificateFile));
				emit addStatusMessage(tr("Not connected"));
				emit connectionStateChanged(false);
				return;
			}
			config.addCaCertificates(extra);
		}
		m_tcpSocket->setSslConfiguration(config);
		m_tcpSocket->connectToHostEncrypted(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
	}
	else
		m_tcpSocket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
	// This also starts the 10 s reply timer, but the 5 s connect timer expires first, and
	// onSocketConnected() stops both.
	waitForReply(false);
}


void RemoteSolverClientBase::waitForReply(bool noTimeout) {
	// A receiver of msgReceived() has to read the reply before the next request is sent, because
	// it is gone from here on.
	m_messageBuffer.clear();
	m_waiting = true;
	emit connectionStateChanged(false);
	// Stopped even with noTimeout, so that the timer of an earlier request cannot end a wait meant
	// to be unlimited.
	m_replyTimer->stop();
	if (!noTimeout)
		m_replyTimer->start(REPLY_TIMEOUT);
}


void RemoteSolverClientBase::emitStatusMessage(const QString & text) {
	emit addStatusMessage(text);
}


void RemoteSolverClientBase::onReadyRead() {
	// Comes before the re-entry check, so a nested call still hands its bytes to the loop that is
	// already running.
	m_assembler.append(m_tcpSocket->readAll());
	// a message box or the event loop run while a message is processed may bring more bytes:
	// the loop below takes them
	if (m_reading)
		return;
	m_reading = true;
	// Example: 40 bytes hold a message of 24 and the first 16 of one of 32. The first pass
	// dispatches 24 bytes; the second announces the next header, reports progress 16 and leaves.
	for (;;) {
		// Has to precede next(), which removes the header of a message that arrived whole.
		// m_announced limits this to one signal per message, however many pieces it comes in.
		if (m_assembler.headerReceived() && !m_announced) {
			m_announced = true;
			emit newMessageReceived(int(m_assembler.pendingType()), m_assembler.pendingSize());
		}
		const MessageAssembler::Result r = m_assembler.next();
		if (r == MessageAssembler::InvalidMessage) {
			rejectInvalidMessage();
			break;
		}
		if (r == MessageAssembler::NeedMoreBytes) {
			if (m_assembler.headerReceived())
				emit progress(progressValue(m_assembler.pendingBytes()), true);
			break;
		}
		m_announced = false;
		emit progress(progressValue(m_assembler.message().size()), true);
		const unsigned int type = static_cast<unsigned int>(m_assembler.messageType());
		// a text or an unknown message is no reply: it changes no state, a request that waits
		// keeps waiting, and the reply last received stays in the buffer
		const bool reply = (type >= MT_LOGIN_OK && type <= MT_SOLVER_LIST)
						   || type == MT_ERROR_204 || type == MT_ERROR_205;
		if (!reply) {
			emit progress(0, false);
			continue;
		}
		m_messageBuffer = m_assembler.message();
		m_messageType = int(type);
		processMessage();
		// Handling a reply may have ended the connection; what is still buffered then stays unread
		// until connectToServer() clears it.
		if (m_tcpSocket->state() != QAbstractSocket::ConnectedState)
			break;
	}
	m_reading = false;
}


void RemoteSolverClientBase::processMessage() {
	const unsigned int type = static_cast<unsigned int>(m_messageType);
	emit progress(0, false);
	m_waiting = false;
	m_replyTimer->stop();
	// after a login the connection is ready only once the solver list has arrived
	if (type != MT_LOGIN_OK)
		emit connectionStateChanged(true);
	switch (type) {
		case MT_LOGIN_OK:
			emit addStatusMessage(tr("Login successful"));
			// Emitted while m_messageBuffer still holds the login reply; the waitForReply() below
			// empties it.
			emit msgReceived(MT_LOGIN_OK);
			emit addStatusMessage(tr("Requesting solver list..."));
			// Lets the status lines appear before the request goes out. Bytes arriving meanwhile
			// are only stored, since m_reading is set.
			QCoreApplication::processEvents();
			m_solverList.clear();
			if (sendCommand(*m_tcpSocket, MT_GET_SOLVER_LIST))
				waitForReply(false);
			else
				emit connectionStateChanged(true);
			break;
		case MT_LOGGED_OUT:
			emit addStatusMessage(tr("Logged out"));
			emit msgReceived(MT_LOGGED_OUT);
			// Follows the true emitted before the switch, so listeners are left with "not ready"
			// after a logout.
			emit connectionStateChanged(false);
			break;
		case MT_JOB_LIST:
		case MT_JOB_ACCEPTED:
		case MT_RESULT_FILE:
		case MT_JOB_KILLED:
		case MT_JOB_REMOVED:
		case MT_SOLVER_LIST:
			emit msgReceived(m_messageType);
			break;
		// These end the wait like other replies but are shown to the user here instead of being
		// passed on with msgReceived().
		case MT_ERROR_204:
		case MT_ERROR_205:
			showBox(true, tr("Command failed"), tr("Error processing command, see server log."));
			break;
		default:
			break;
	}
}


void RemoteSolverClientBase::rejectInvalidMessage() {
	m_assembler.clear();
	m_announced = false;
	m_messageBuffer.clear();
	m_waiting = false;
	m_replyTimer->stop();
	m_connectTimer->stop();
	// Lengths are the only thing that separates messages, so after a bad one no later boundary can
	// be found and the connection is dropped at once.
	m_tcpSocket->abort();
	emit progress(0, false);
	emit addStatusMessage(tr("Invalid message from server."));
	emit connectionStateChanged(false);
}


void RemoteSolverClientBase::onSocketConnected() {
	m_connectTimer->stop();
	m_replyTimer->stop();
	emit connectionEstablished();
}


void RemoteSolverClientBase::onSocketTimeout() {
	// Aborted before the box opens: its event loop could otherwise still complete the connection
	// while the user reads about the time-out.
	m_tcpSocket->abort();
	m_replyTimer->stop();
	m_connectTimer->stop();
	m_waiting = false;
	showBox(true, tr("Connection time out"), tr("Timeout on server connection."));
	emit connectionStateChanged(false);
}


void RemoteSolverClientBase::onSslErrors(const QList<QSslError> & errors) {
	// never ignored: the handshake fails and onSocketError reports it
	QStringList texts;
	for (const QSslError & e : errors)
		texts.append(e.errorString());
	m_sslErrorText = texts.join(QStringLiteral("; "));
}


void RemoteSolverClientBase::onSocketError(QAbstractSocket::SocketError socketError) {
	// Both timers stop before the box below, or one could expire while it is open and put up a
	// second box.
	m_replyTimer->stop();
	m_connectTimer->stop();
	m_waiting = false;
	QString text;
	switch (socketError) {
		case QAbstractSocket::RemoteHostClosedError:
			text = tr("Remote host closed the connection.");
			break;
		case QAbstractSocket::HostNotFoundError:
			text = tr("The host was not found.");
			break;
		case QAbstractSocket::ConnectionRefusedError:
			text = tr("The connection was refused by the peer. Make sure the server is running.");
			break;
		default: {
			QString detail = m_tcpSocket->errorString();
			// The collected certificate errors say more than the socket's general handshake
			// message.
			if (!m_sslErrorText.isEmpty())
				detail = m_sslErrorText;
			text = tr("The following error occurred: %1.").arg(detail);
		}
	}
	// a failed handshake must not leave a half-open connection behind
	if (socketError == QAbstractSocket::SslHandshakeFailedError || !m_sslErrorText.isEmpty())
		m_tcpSocket->abort();
	showBox(false, tr("Client"), text);
	emit addStatusMessage(tr("Not connected"));
	emit connectionStateChanged(false);
}


void RemoteSolverClientBase::onServerReplyTimeout() {
	m_waiting = false;
	showBox(true, tr("Server timeout"), tr("Server timed out."));
	emit addStatusMessage(tr("Server timeout"));
	m_tcpSocket->disconnectFromHost();
	emit connectionStateChanged(false);
}


// Blocks the caller until the user closes the box, while socket and timer signals are still
// delivered.
void RemoteSolverClientBase::showBox(bool critical, const QString & title, const QString & text) {
	QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::Information, title, text,
					QMessageBox::Ok, this);
	box.exec();
}

} // namespace RSC
