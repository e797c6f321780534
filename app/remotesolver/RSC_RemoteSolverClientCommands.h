#ifndef RSC_RemoteSolverClientCommandsH
#define RSC_RemoteSolverClientCommandsH

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTcpSocket;

namespace RSC {

/*! Messages exchanged with the remote solver server, and the functions that build, read and
	send them.

	Every message is one contiguous byte sequence: the total length (signed 64-bit, big-endian,
	the 16 header bytes included), the type (64-bit, big-endian) and the payload. Texts are
	written as a 64-bit big-endian byte count and their UTF-8 bytes; a "line text" is a list of
	fields joined with line feeds; a list is a 64-bit item count followed by the items.

	The decoders take a complete message (header included) from the peer and never trust a
	count in it: every count and byte count is checked against the bytes that remain before
	anything is allocated or read.
*/
namespace RemoteSolverClientCommands {

/*! Message types; 1-8 go from client to server, 100 and above from server to client. */
enum MessageType {
	MT_LOGIN			= 1,
	MT_LOGOUT			= 2,
	MT_SUBMIT_JOB		= 3,
	MT_GET_JOB_LIST		= 4,
	MT_GET_RESULTS		= 5,
	MT_KILL_JOB			= 6,
	MT_REMOVE_JOB		= 7,
	MT_GET_SOLVER_LIST	= 8,
	MT_LOGIN_OK			= 100,
	MT_LOGGED_OUT		= 101,
	MT_JOB_LIST			= 102,
	MT_JOB_ACCEPTED		= 103,
	MT_RESULT_FILE		= 104,
	MT_JOB_KILLED		= 105,
	MT_JOB_REMOVED		= 106,
	MT_SOLVER_LIST		= 107,
	MT_TEXT				= 108,
	MT_ERROR_204		= 204,
	MT_ERROR_205		= 205
};

/*! Size of the message header: total length and type. */
const qint64 HEADER_SIZE = 16;
/*! Largest message accepted from the server, except result files. */
const qint64 MAX_MESSAGE_SIZE = qint64(64) * 1024 * 1024;
/*! Largest result file message accepted from the server. */
const qint64 MAX_RESULT_FILE_MESSAGE_SIZE = qint64(2) * 1024 * 1024 * 1024;
/*! Size of the chunks in which a job package is sent. */
const qint64 UPLOAD_CHUNK_SIZE = 64000;

/*! One job on the server, as reported in the job list. */
struct JobInfo {
	/*! True for a job of the logged-in user: only these can be selected and acted upon. */
	bool	ownJob = false;
	/*! User the job belongs to (empty in the short 4-field record). */
	QString	userId;
	/*! Solver that computes the job. */
	QString	solverId;
	/*! The job's path on the server: it names the job in results, kill and remove requests. */
	QString	path;
	/*! Status text; starts with "Queued", "Running" or "Processed". */
	QString	status;
	/*! Progress report, lines separated by the two characters backslash and vertical bar. */
	QString	progressMessage;
};

/*! The head of a job submission. */
struct JobDescription {
	/*! Solver chosen from the server's solver list. */
	QString	solverId;
	/*! File name (no directory) of the project file the package was made from. */
	QString	projectFileName;
	/*! File name (no directory) of the submitted package file. */
	QString	packageFileName;
	/*! Command-line options for the solver run. */
	QString	solverArguments;
	/*! Job queue: 0 the fast queue, 1 the slow queue. */
	int		queue = 0;
};

/*! Told about the progress of an upload; the default does nothing. */
class ProgressNotification {
public:
	virtual ~ProgressNotification() = default;
	/*! Called before the first chunk with 0 and after every chunk with the bytes sent so far. */
	virtual void progress(qint64 bytesSent, qint64 totalBytes);
};

/*! The 16 header bytes alone. */
void encodeHeader(qint64 totalLength, qint64 type, QByteArray & out);
/*! A message without payload. */
void encodeCommand(int type, QByteArray & out);
/*! A message of the given type with one length-prefixed text as payload. */
void encodeText(const QString & text, int type, QByteArray & out);
/*! The login message: the user name, a line feed and the password digest, without a count. */
void encodeLogin(const QString & userName, const QString & passwordDigest, QByteArray & out);
/*! The head of a job submission; its total length is 0 and filled in by the sender. */
void encodeJobDescription(const JobDescription & description, QByteArray & out);

/*! The password digest sent in the login: MD5 of the UTF-8 bytes, 32 lower-case hex digits. */
QString passwordDigest(const QString & password);

/*! Reads total length and type from the first 16 bytes of data; false when fewer are given. */
bool decodeHeader(const QByteArray & data, qint64 & totalLength, qint64 & type);
/*! True when a message of this total length and type may be received from the server:
	at least 16 bytes, at most 64 MiB, or 2 GiB for a result file. */
bool acceptableMessageSize(qint64 totalLength, qint64 type);

/*! Reads a solver list. On false (message too short, a count that runs past the end of the
	message) the list is left as it was. */
bool decodeStringList(const QByteArray & message, QStringList & list);
/*! Reads a job list. On a malformed record the records read before it stay in the list; on a
	message too short the list is left as it was. */
bool decodeJobStatusList(const QByteArray & message, QList<JobInfo> & jobs);
/*! Writes the payload of a result file message to fileName, through "<fileName>.part" that is
	renamed when all bytes are written. The part file is always created new: one left over
	from an earlier attempt, or a link of that name, is removed first, never written through.
	False when the message is malformed or a write fails; then neither file is left behind. */
bool decodeFileContent(const QByteArray & message, const QString & fileName);

/*! Sends a message without payload; false unless the socket is connected and takes it. */
bool sendCommand(QTcpSocket & socket, int type);
/*! Sends the login message. */
bool sendLogin(QTcpSocket & socket, const QString & userName, const QString & passwordDigest);
/*! Sends a message with one text (the job path of results, kill and remove requests). */
bool sendTextCommand(QTcpSocket & socket, int type, const QString & text);
/*! Sends a job submission: the description and then the package file in chunks of 64000 bytes.
	progress (may be null) is told before the first chunk and after every chunk; when abort (may
	be null) is set after a chunk, the connection is closed and false returned. */
bool sendFile(QTcpSocket & socket, const QString & packageFilePath, int queue,
			  const QString & projectFileName, const QString & solverArguments,
			  const QString & solverId, bool * abort, ProgressNotification * progress);

} // namespace RemoteSolverClientCommands
} // namespace RSC

#endif // RSC_RemoteSolverClientCommandsH
