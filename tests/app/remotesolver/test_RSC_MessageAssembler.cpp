/*
 * Checks that MessageAssembler cuts a byte stream into the same messages wherever the stream is
 * split, and that it rejects bad lengths from the header alone. The helpers build messages with
 * the client's own encoders, and feed() plays the receiving side: append a chunk, then call next()
 * until it wants more bytes. No socket or event loop is involved.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <RSC_MessageAssembler.h>
#include <RSC_RemoteSolverClientCommands.h>

using namespace RSC;
using namespace RSC::RemoteSolverClientCommands;

namespace {

QByteArray command(int type) { QByteArray m; encodeCommand(type, m); return m; }
QByteArray text(int type, const QString & t) { QByteArray m; encodeText(t, type, m); return m; }
QByteArray header(qint64 total, qint64 type) { QByteArray m; encodeHeader(total, type, m); return m; }

/*! Feeds the chunks one after the other and collects the types of all complete messages; stops
	at an invalid header and reports it as type -1. */
QList<qint64> feed(MessageAssembler & a, const QList<QByteArray> & chunks) {
	QList<qint64> types;
	for (const QByteArray & chunk : chunks) {
		a.append(chunk);
		// One chunk can complete several messages, so next() is called until it asks for more
		// bytes; a single call would leave the second message of a joint write unread.
		for (;;) {
			const MessageAssembler::Result r = a.next();
			if (r == MessageAssembler::NeedMoreBytes)
				break;
			// After a bad length nobody can tell where the next message starts, so the remaining
			// chunks are not fed.
			if (r == MessageAssembler::InvalidMessage) {
				types.append(-1);
				return types;
			}
			qint64 total = 0, type = 0;
			EXPECT_TRUE(decodeHeader(a.message(), total, type));
			EXPECT_EQ(total, a.message().size());
			types.append(a.messageType());
		}
	}
	return types;
}

} // namespace


TEST(RSCMessageAssembler, FramesMessagesHoweverTheBytesArrive) {
	const QByteArray loggedOut = command(MT_LOGGED_OUT);
	const QByteArray solvers = text(MT_SOLVER_LIST, "x");	// not a real list: framing only
	// The umlaut takes two bytes in UTF-8, so a length counted in characters would come out one
	// short and upset the framing.
	const QByteArray note = text(MT_TEXT, QString::fromUtf8("Server läuft"));
	struct Case { const char * what; QList<QByteArray> chunks; QList<qint64> types; };
	const Case cases[] = {
		{"16-byte reply alone", {loggedOut}, {MT_LOGGED_OUT}},
		{"header split 5 + 11", {loggedOut.left(5), loggedOut.mid(5)}, {MT_LOGGED_OUT}},
		{"reply and text in one write", {solvers + note}, {MT_SOLVER_LIST, MT_TEXT}},
		{"second header cut", {solvers + note.left(3), note.mid(3)}, {MT_SOLVER_LIST, MT_TEXT}},
		{"payload split", {solvers.left(20), solvers.mid(20)}, {MT_SOLVER_LIST}},
		{"nothing complete", {solvers.left(solvers.size() - 1)}, {}},
		{"length 15", {header(15, MT_LOGIN_OK)}, {-1}},
		{"length -1", {header(-1, MT_JOB_LIST)}, {-1}},
		{"length 2^62", {header(qint64(1) << 62, MT_RESULT_FILE)}, {-1}},
		{"length above 64 MiB", {header(64 * 1024 * 1024 + 1, MT_JOB_LIST)}, {-1}},
		{"valid reply, then a bad header", {loggedOut + header(0, MT_TEXT)}, {MT_LOGGED_OUT, -1}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		// Each row needs a fresh assembler, because some rows end with an incomplete message or an
		// invalid header.
		MessageAssembler a;
		EXPECT_EQ(feed(a, c.chunks), c.types);
	}

	// byte by byte: every message exactly once, in order
	MessageAssembler a;
	QList<QByteArray> bytes;
	for (char ch : loggedOut + solvers + note)
		bytes.append(QByteArray(1, ch));
	EXPECT_EQ(feed(a, bytes), (QList<qint64>{MT_LOGGED_OUT, MT_SOLVER_LIST, MT_TEXT}));
}


TEST(RSCMessageAssembler, ProgressOfTheMessageBeingReceived) {
	MessageAssembler a;
	EXPECT_FALSE(a.headerReceived());
	a.append(header(1000, MT_RESULT_FILE).left(10));
	EXPECT_FALSE(a.headerReceived());
	// Ten bytes already hold the whole 8-byte length, yet the size stays 0 until all 16 header
	// bytes are there.
	EXPECT_EQ(a.pendingSize(), 0);
	a.append(header(1000, MT_RESULT_FILE).mid(10) + QByteArray(100, 'x'));
	EXPECT_TRUE(a.headerReceived());
	EXPECT_EQ(a.pendingSize(), 1000);
	EXPECT_EQ(a.pendingType(), MT_RESULT_FILE);
	// The header counts as well: 16 + 100 = 116 of the 1000 bytes announced.
	EXPECT_EQ(a.pendingBytes(), 116);
	EXPECT_EQ(a.next(), MessageAssembler::NeedMoreBytes);
	a.clear();
	EXPECT_FALSE(a.headerReceived());
	EXPECT_EQ(a.pendingBytes(), 0);
}
