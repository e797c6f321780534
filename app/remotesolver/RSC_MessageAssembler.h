#ifndef RSC_MessageAssemblerH
#define RSC_MessageAssemblerH

#include <QByteArray>

namespace RSC {

/*! Cuts the byte stream from the remote solver server into messages.

	Bytes are appended as they arrive; next() takes one complete message from the front. A
	header may arrive in pieces, and bytes beyond a message stay for the next one. A total
	length that the client does not accept (below 16, above 64 MiB, above 2 GiB for a result
	file) makes the stream invalid: nothing after it can be framed. The buffer holds only the
	bytes that have arrived; an announced length is never allocated up front.
*/
class MessageAssembler {
public:
	/*! Result of next(). */
	enum Result {
		/*! No complete message yet. */
		NeedMoreBytes,
		/*! message() holds the next complete message. */
		MessageComplete,
		/*! The header of the next message announces a length that is not accepted. */
		InvalidMessage
	};

	/*! Adds bytes received from the server. */
	void append(const QByteArray & bytes);
	/*! Takes the next complete message from the received bytes into message(). */
	Result next();
	/*! Drops everything received (a new connection). */
	void clear();

	/*! The message taken by the last next() that returned MessageComplete, header included. */
	const QByteArray & message() const { return m_message; }
	/*! Type of that message. */
	qint64 messageType() const { return m_messageType; }

	/*! True when the header of the message being received is complete. */
	bool headerReceived() const;
	/*! Total length and type announced by the header of the message being received (0 before). */
	qint64 pendingSize() const;
	qint64 pendingType() const;
	/*! Bytes of the message being received so far, header included, at most its total length. */
	qint64 pendingBytes() const;

private:
	/*! Bytes received and not yet taken as a message. */
	QByteArray	m_pending;
	QByteArray	m_message;
	qint64		m_messageType = 0;
};

} // namespace RSC

#endif // RSC_MessageAssemblerH
