#ifndef RSC_RemoteSolverClientBaseH
#define RSC_RemoteSolverClientBaseH

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QSslError>
#include <QStringList>
#include <QWidget>

#include "RSC_MessageAssembler.h"

class QSslSocket;
class QTimer;

namespace RSC {

/*! The client side of the connection to a remote solver server.

	Owns the socket (TLS by default, plain TCP only when asked for), watches connecting and every
	request with a timer, frames incoming messages and announces each complete reply once with
	msgReceived(). At most one request is outstanding: a sender calls waitForReply() after each
	request, and the connection reports ready (connectionStateChanged(true)) only when its reply
	has been processed.
*/
class RemoteSolverClientBase : public QWidget {
	Q_OBJECT
public:
	explicit RemoteSolverClientBase(QWidget * parent = nullptr);

	/*! Chooses the transport of the next connectToServer(): TLS 1.2 or newer with the peer and
		its host name verified against the system's CAs and, when given, the CA certificates of
		caCertificateFile (PEM); or, with encrypted false, plain TCP. */
	void setTransport(bool encrypted, const QString & caCertificateFile);
	/*! True when the next connection is encrypted. */
	bool encrypted() const { return m_encrypted; }

	/*! Connects to the server; connectionEstablished() follows when the connection (and the TLS
		handshake) is done, within 5 s. */
	void connectToServer(const QString & host, quint16 port);
	/*! Marks a request as outstanding: reports not ready and, unless noTimeout, starts the 10 s
		reply time-out. */
	void waitForReply(bool noTimeout);
	/*! Puts a line into the status display. */
	void emitStatusMessage(const QString & text);

	/*! The connection to the server; a QTcpSocket for the send functions. */
	QSslSocket *	m_tcpSocket;
	/*! Solvers of the last solver list; emptied when a login succeeds. */
	QStringList		m_solverList;
	/*! The message last received, header included; cleared by waitForReply(). */
	QByteArray		m_messageBuffer;

	/*! Time-outs in ms; tests shorten nothing, they are the values users see. */
	static const int CONNECT_TIMEOUT = 5000;
	static const int REPLY_TIMEOUT = 10000;

signals:
	/*! True: a reply has been processed and the server is ready for the next request. */
	void connectionStateChanged(bool connected);
	/*! The header of a new message has arrived. */
	void newMessageReceived(int msgType, qint64 totalSize);
	/*! Bytes of the current message so far with true; (0, false) when it is dispatched. */
	void progress(int bytesSoFar, bool enabled);
	/*! A line for the status display. */
	void addStatusMessage(QString msg);
	/*! The connection is established (for TLS: the handshake is done). */
	void connectionEstablished();
	/*! A complete reply of type 100 to 107 is in m_messageBuffer. */
	void msgReceived(int msgType);

private slots:
	void onReadyRead();
	void onSocketConnected();
	void onSocketTimeout();
	void onSocketError(QAbstractSocket::SocketError socketError);
	void onSslErrors(const QList<QSslError> & errors);
	void onServerReplyTimeout();

private:
	/*! Dispatches the complete message in m_messageBuffer. */
	void processMessage();
	/*! Closes the connection after a message whose length cannot be accepted. */
	void rejectInvalidMessage();
	void showBox(bool critical, const QString & title, const QString & text);

	QTimer *			m_replyTimer;
	QTimer *			m_connectTimer;
	/*! Type of the message last received. */
	int					m_messageType = 0;
	/*! Frames the bytes received into messages. */
	MessageAssembler	m_assembler;
	/*! The header of the message being received has been announced. */
	bool				m_announced = false;
	/*! A request waits for its reply. */
	bool				m_waiting = false;
	/*! onReadyRead is running (a box or the event loop may re-enter it). */
	bool				m_reading = false;
	bool				m_encrypted = true;
	QString				m_caCertificateFile;
	/*! Text of the TLS errors of the last handshake. */
	QString				m_sslErrorText;
};

} // namespace RSC

#endif // RSC_RemoteSolverClientBaseH
