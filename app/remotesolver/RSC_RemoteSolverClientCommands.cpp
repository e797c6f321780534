/*
 * Builds, checks and sends the messages of the solver protocol. The encoders write a placeholder
 * length, append the payload and then patch the real size into the first 8 bytes; for a job
 * submission sendFile() does the patching, since the package file counts too. The decoders first
 * fix the end of the content with messageEnd() and then read through PayloadReader, which does not
 * go past that end. The send functions combine an encoder with a write to a connected socket and
 * report failure as false.
 */
#include "RSC_RemoteSolverClientCommands.h"

#include <algorithm>

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

#include <KOR_crypt.h>

namespace RSC {
namespace RemoteSolverClientCommands {

namespace {

/*! A write stream on out as the server reads it: big-endian, stream version 7. */
void openWriteStream(QDataStream & stream) {
	stream.setVersion(QDataStream::Qt_4_0);
	stream.setByteOrder(QDataStream::BigEndian);
}

// Raw on purpose: streaming a QByteArray with << would put a 32-bit length of its own in front.
void writeBytes(QDataStream & stream, const QByteArray & bytes) {
	stream.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

void writeText(QDataStream & stream, const QString & text) {
	const QByteArray utf8 = text.toUtf8();
	stream << qint64(utf8.size());
	writeBytes(stream, utf8);
}

/*! Writes the finished array's size as total length into its first 8 bytes. */
void patchTotalLength(QByteArray & out) {
	QByteArray head;
	// The type 0 is a dummy: only the 8 length bytes are copied, so the type already in out stays.
	// The array must hold its whole payload by now.
	encodeHeader(out.size(), 0, head);
	std::copy(head.constData(), head.constData() + 8, out.data());
}

qint64 readInt64(const char * p) {
	quint64 v = 0;
	for (int i = 0; i < 8; ++i)
		v = (v << 8) | static_cast<unsigned char>(p[i]);
	return static_cast<qint64>(v);
}

/*! Reads the payload of a message, refusing every count that runs past its end. */
class PayloadReader {
public:
	explicit PayloadReader(const QByteArray & message, qint64 end) :
		m_data(message.constData()), m_pos(HEADER_SIZE), m_end(end) {}

	qint64 remaining() const { return m_end - m_pos; }

	bool readInt64(qint64 & value) {
		if (remaining() < 8)
			return false;
		// Qualified because the member of the same name hides the free function here.
		value = RemoteSolverClientCommands::readInt64(m_data + m_pos);
		m_pos += 8;
		return true;
	}

	/*! A count of items, each at least minItemSize bytes long: false when negative or when
		that many items cannot fit into the rest of the message. */
	bool readCount(qint64 & count, qint64 minItemSize) {
		if (!readInt64(count))
			return false;
		// Dividing the rest avoids the overflow that count * minItemSize could cause with a huge
		// count. Example: with 20 bytes left and items of at least 8, a count of 2 passes and 3 is
		// refused.
		return count >= 0 && count <= remaining() / minItemSize;
	}

	bool readText(QString & text) {
		qint64 n = 0;
		if (!readCount(n, 1))
			return false;
		// readCount() has already made sure that n bytes are there, so the pointer stays inside
		// the message.
		text = QString::fromUtf8(m_data + m_pos, static_cast<qsizetype>(n));
		m_pos += n;
		return true;
	}

private:
	const char *	m_data;
	qint64			m_pos;
	qint64			m_end;
};

/*! The end of a message's content: its total length, which must be at least minLength and
	no more than the bytes at hand; -1 when the message is unusable. */
qint64 messageEnd(const QByteArray & message, qint64 minLength) {
	qint64 total = 0, type = 0;
	if (!decodeHeader(message, total, type))
		return -1;
	// A negative total also fails here, as minLength is positive. Bytes beyond the total are
	// tolerated but not read.
	if (total < minLength || total > message.size())
		return -1;
	return total;
}

} // namespace


void ProgressNotification::progress(qint64 /*bytesSent*/, qint64 /*totalBytes*/) {}


void encodeHeader(qint64 totalLength, qint64 type, QByteArray & out) {
	out.clear();
	QDataStream stream(&out, QIODevice::WriteOnly);
	openWriteStream(stream);
	stream << totalLength << type;
}


void encodeCommand(int type, QByteArray & out) {
	// the type goes out as the unsigned value of the 32-bit int
	encodeHeader(HEADER_SIZE, static_cast<qint64>(static_cast<quint32>(type)), out);
}


void encodeText(const QString & text, int type, QByteArray & out) {
	out.clear();
	QDataStream stream(&out, QIODevice::WriteOnly);
	openWriteStream(stream);
	stream << qint64(0) << qint64(type);
	// Example: the text "ab" makes 16 header bytes, 8 for the count and 2 for the text, so the
	// total is patched to 26.
	writeText(stream, text);
	patchTotalLength(out);
}


void encodeLogin(const QString & userName, const QString & passwordDigest, QByteArray & out) {
	out.clear();
	QDataStream stream(&out, QIODevice::WriteOnly);
	openWriteStream(stream);
	stream << qint64(0) << qint64(MT_LOGIN);
	// With no count in front, the payload runs to the end of the message. A 3-byte user name and a
	// 32-digit digest give 16 + 3 + 1 + 32 = 52 bytes.
	writeBytes(stream, (userName + QLatin1Char('\n') + passwordDigest).toUtf8());
	patchTotalLength(out);
}


void encodeJobDescription(const JobDescription & description, QByteArray & out) {
	out.clear();
	QDataStream stream(&out, QIODevice::WriteOnly);
	openWriteStream(stream);
	stream << qint64(0) << qint64(MT_SUBMIT_JOB);
	// The fields carry no names, so their order is the format; it differs from the order in
	// JobDescription.
	const QStringList fields{description.packageFileName, description.solverId,
							 description.projectFileName, description.solverArguments,
							 QString::number(description.queue)};
	writeText(stream, fields.join(QLatin1Char('\n')));
}


QString passwordDigest(const QString & password) {
	const QByteArray utf8 = password.toUtf8();
	// The size is passed explicitly, so a zero byte inside the text does not cut it short.
	return QString::fromLatin1(KOR::md5_str(std::string(utf8.constData(), static_cast<size_t>(utf8.size()))).c_str());
}


bool decodeHeader(const QByteArray & data, qint64 & totalLength, qint64 & type) {
	if (data.size() < HEADER_SIZE)
		return false;
	totalLength = readInt64(data.constData());
	type = readInt64(data.constData() + 8);
	return true;
}


bool acceptableMessageSize(qint64 totalLength, qint64 type) {
	// Refuses zero and negative totals as well, which would otherwise pass the upper limit below.
	if (totalLength < HEADER_SIZE)
		return false;
	// The limit depends on the type: a total of 100 MiB is accepted for a result file and refused
	// for a job list.
	const qint64 limit = type == MT_RESULT_FILE ? MAX_RESULT_FILE_MESSAGE_SIZE : MAX_MESSAGE_SIZE;
	return totalLength <= limit;
}


bool decodeStringList(const QByteArray & message, QStringList & list) {
	// header and item count: anything shorter cannot be a list
	const qint64 end = messageEnd(message, HEADER_SIZE + 8);
	if (end < 0)
		return false;
	PayloadReader reader(message, end);
	qint64 count = 0;
	// Each text takes at least its 8-byte count, even when empty. This bounds the reserve() below
	// by the size of the message.
	if (!reader.readCount(count, 8))
		return false;
	QStringList items;
	items.reserve(static_cast<qsizetype>(count));
	for (qint64 i = 0; i < count; ++i) {
		QString item;
		if (!reader.readText(item))
			return false;
		items.append(item);
	}
	// Items are collected in a local list first, so a failure halfway leaves the caller's list
	// untouched.
	list = items;
	return true;
}


bool decodeJobStatusList(const QByteArray & message, QList<JobInfo> & jobs) {
	const qint64 end = messageEnd(message, HEADER_SIZE + 8);
	if (end < 0)
		return false;
	PayloadReader reader(message, end);
	qint64 count = 0;
	if (!reader.readCount(count, 8))
		return false;
	// Cleared only after the count has passed; from here on a bad record leaves a partial list
	// behind.
	jobs.clear();
	for (qint64 i = 0; i < count; ++i) {
		QString record;
		if (!reader.readText(record))
			return false;
		// Empty parts count: a record with an empty progress message still has its 4 or 6 fields
		// and would be refused without them.
		const QStringList fields = record.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
		JobInfo job;
		if (fields.size() == 6) {
			job.userId = fields[0];
			job.solverId = fields[1];
			job.path = fields[2];
			job.status = fields[3];
			job.progressMessage = fields[4];
			job.ownJob = fields[5] == QLatin1String("yes");
		}
		else if (fields.size() == 4) {
			// The short record names no user and its jobs are taken as the user's own. Any other
			// number of fields fails the whole list.
			job.solverId = fields[0];
			job.path = fields[1];
			job.status = fields[2];
			job.progressMessage = fields[3];
			job.ownJob = true;
		}
		else
			return false;
		jobs.append(job);
	}
	return true;
}


bool decodeFileContent(const QByteArray & message, const QString & fileName) {
	const qint64 end = messageEnd(message, HEADER_SIZE);
	if (end < 0 || fileName.isEmpty())
		return false;
	const QString partName = fileName + QStringLiteral(".part");
	// a left-over part file, or a link placed under its name, is removed, never written through
	if ((QFile::exists(partName) || QFileInfo(partName).isSymLink()) && !QFile::remove(partName))
		return false;
	QFile part(partName);
	// NewOnly makes the open fail if something has appeared under this name since the check above.
	if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
		return false;
	// A message of just the 16 header bytes gives n = 0 and produces an empty file.
	const qint64 n = end - HEADER_SIZE;
	const bool written = part.write(message.constData() + HEADER_SIZE, n) == n && part.flush();
	part.close();
	if (!written || part.error() != QFileDevice::NoError) {
		QFile::remove(partName);
		return false;
	}
	// QFile::rename() does not overwrite, so the old file has to go first. That happens only now,
	// when the new content is completely written.
	if (QFile::exists(fileName) && !QFile::remove(fileName)) {
		QFile::remove(partName);
		return false;
	}
	if (!QFile::rename(partName, fileName)) {
		QFile::remove(partName);
		return false;
	}
	return true;
}


namespace {

bool sendMessage(QTcpSocket & socket, const QByteArray & message) {
	if (socket.state() != QAbstractSocket::ConnectedState)
		return false;
	// True means that the socket has taken the bytes into its buffer, not that the server has
	// received them.
	return socket.write(message) == message.size();
}

} // namespace


bool sendCommand(QTcpSocket & socket, int type) {
	QByteArray message;
	encodeCommand(type, message);
	return sendMessage(socket, message);
}


bool sendLogin(QTcpSocket & socket, const QString & userName, const QString & passwordDigest) {
	QByteArray message;
	encodeLogin(userName, passwordDigest, message);
	const bool ok = sendMessage(socket, message);
	// the digest is as good as the password to anyone who reads it: do not leave it in memory
	message.fill('\0');
	return ok;
}


bool sendTextCommand(QTcpSocket & socket, int type, const QString & text) {
	QByteArray message;
	encodeText(text, type, message);
	return sendMessage(socket, message);
}


// Sends one message in pieces: the patched head, then the file content. The announced total covers
// both, so the server can tell where the file ends without a separate count.
bool sendFile(QTcpSocket & socket, const QString & packageFilePath, int queue,
			  const QString & projectFileName, const QString & solverArguments,
			  const QString & solverId, bool * abort, ProgressNotification * progress)
{
	if (socket.state() != QAbstractSocket::ConnectedState)
		return false;
	const QFileInfo info(packageFilePath);
	if (!info.exists() || !info.isFile())
		return false;
	// Taken once and announced before any content is sent; a file that becomes shorter meanwhile
	// makes a later read fail.
	const qint64 fileSize = info.size();

	JobDescription description;
	description.solverId = solverId;
	description.projectFileName = projectFileName;
	description.packageFileName = info.fileName();
	description.solverArguments = solverArguments;
	description.queue = queue;
	QByteArray head;
	encodeJobDescription(description, head);
	QByteArray total;
	encodeHeader(head.size() + fileSize, MT_SUBMIT_JOB, total);
	// Replaces the placeholder 0. Example: a head of 100 bytes and a file of 150000 announce
	// 150100.
	std::copy(total.constData(), total.constData() + 8, head.data());

	// Opened before the head is written, so an unreadable file fails with nothing sent.
	QFile file(packageFilePath);
	if (!file.open(QIODevice::ReadOnly))
		return false;
	if (socket.write(head) != head.size())
		return false;
	// Clears a request left from an earlier upload; only one made from here on, for instance
	// within progress(), counts.
	if (abort != nullptr)
		*abort = false;
	if (progress != nullptr)
		progress->progress(0, fileSize);

	QByteArray buffer(static_cast<qsizetype>(UPLOAD_CHUNK_SIZE), '\0');
	qint64 sent = 0;
	// A file of 150000 bytes goes out as 64000, 64000 and 22000. An empty file skips the loop and
	// still succeeds.
	while (sent < fileSize) {
		const qint64 chunk = std::min(UPLOAD_CHUNK_SIZE, fileSize - sent);
		if (file.read(buffer.data(), chunk) != chunk)
			return false;
		if (socket.write(buffer.constData(), chunk) != chunk)
			return false;
		sent += chunk;
		if (progress != nullptr)
			progress->progress(sent, fileSize);
		if (abort != nullptr && *abort) {
			// The server still expects the rest of the announced bytes and would take any further
			// message for file content, so the connection cannot be kept.
			socket.disconnectFromHost();
			return false;
		}
	}
	return true;
}

} // namespace RemoteSolverClientCommands
} // namespace RSC
