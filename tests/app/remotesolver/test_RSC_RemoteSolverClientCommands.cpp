/*
 * Checks the client's message encoders and decoders against exact bytes. What they share is a
 * 16-byte header of two big-endian 64-bit numbers, total length and type, followed by the payload.
 * Encoder tests compare with literal bytes. Decoder tests feed in messages from a small builder
 * that can also write wrong lengths and counts, and then look at both the return value and what
 * became of the output argument. The file tests work in temporary folders and look for leftovers
 * as well as content.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <RSC_RemoteSolverClientCommands.h>

using namespace RSC::RemoteSolverClientCommands;

namespace {

/*! A message as a server writes it: header, type and payload. */
class MessageBuilder {
public:
	explicit MessageBuilder(qint64 type) : m_type(type) {}
	// A new stream in Append mode writes eight big-endian bytes behind what the payload already
	// holds. The number is not checked against what follows, so a test can claim more or fewer
	// items than it adds.
	MessageBuilder & count(qint64 n) { QDataStream s(&m_payload, QIODevice::Append); s << n; return *this; }
	// The count in front is the number of UTF-8 bytes, not of characters.
	MessageBuilder & text(const QByteArray & utf8) { count(utf8.size()); m_payload.append(utf8); return *this; }
	// Adds bytes with no count in front, for file content and for texts whose count is
	// deliberately wrong.
	MessageBuilder & raw(const QByteArray & bytes) { m_payload.append(bytes); return *this; }
	/*! The message with its real total length. */
	QByteArray build() const { return build(16 + m_payload.size()); }
	/*! The message with the given total length in its header, whatever its real size. */
	QByteArray build(qint64 totalLength) const {
		QByteArray head;
		// The header comes from the library's own encodeHeader, so byte order is pinned by the
		// tests that compare literal bytes, not by those built on this class.
		encodeHeader(totalLength, m_type, head);
		return head + m_payload;
	}
private:
	qint64		m_type;
	QByteArray	m_payload;
};

QByteArray hex(const QByteArray & a) { return a.toHex(' '); }

} // namespace


TEST(RSCCommands, EncodersWriteExactBytes) {
	QByteArray out;
	// A command is a bare header: total length 0x10 = 16 and no payload.
	encodeCommand(MT_GET_SOLVER_LIST, out);
	EXPECT_EQ(hex(out), QByteArray("00 00 00 00 00 00 00 10 00 00 00 00 00 00 00 08"));

	// an encoder clears what the array held before
	out = "old content";
	// A null string still sends its 8-byte count of zero, so the total is 16 + 8 = 24 = 0x18.
	encodeText(QString(), MT_GET_RESULTS, out);
	EXPECT_EQ(hex(out), QByteArray("00 00 00 00 00 00 00 18 00 00 00 00 00 00 00 05 "
								   "00 00 00 00 00 00 00 00"));

	// 16 header bytes + "anna" + LF + 32 digits
	encodeLogin("anna", passwordDigest("secret"), out);
	ASSERT_EQ(out.size(), 53);
	EXPECT_EQ(hex(out.left(16)), QByteArray("00 00 00 00 00 00 00 35 00 00 00 00 00 00 00 01"));
	// The login text follows the header directly, without the count that encodeText writes.
	EXPECT_EQ(out.mid(16), QByteArray("anna\n5ebe2294ecd0e0f08eab7690d2a6ee69"));

	// a negative int type goes out as its unsigned 32-bit value
	encodeCommand(-1, out);
	EXPECT_EQ(hex(out.mid(8)), QByteArray("00 00 00 00 ff ff ff ff"));
}


TEST(RSCCommands, TextWithNonAsciiCharactersRoundTrips) {
	const QString text = QString::fromUtf8("Wärme 20 °C");
	const QByteArray utf8 = text.toUtf8();
	ASSERT_EQ(utf8.size(), text.size() + 2);	// "ä" and "°" take two bytes each
	QByteArray out;
	encodeText(text, MT_KILL_JOB, out);
	// 16 header bytes, 8 count bytes and 13 text bytes make 37. Counting the 11 characters instead
	// would cut the text for the receiver.
	EXPECT_EQ(out.size(), 24 + utf8.size());
	qint64 total = 0, type = 0;
	ASSERT_TRUE(decodeHeader(out, total, type));
	EXPECT_EQ(total, out.size());
	EXPECT_EQ(type, MT_KILL_JOB);
	EXPECT_EQ(out.mid(24), utf8);

	// the same text read back through a solver list of one item
	const QByteArray list = MessageBuilder(MT_SOLVER_LIST).count(1).text(utf8).build();
	QStringList items;
	ASSERT_TRUE(decodeStringList(list, items));
	EXPECT_EQ(items, QStringList{text});
}


TEST(RSCCommands, JobDescriptionAndSubmissionLength) {
	JobDescription d;
	d.packageFileName = "wall.1.h6pp";
	d.solverId = "Hygrion_6.2";
	d.projectFileName = "wall.h6p";
	d.solverArguments = "--verbosity-level=0";
	d.queue = 0;
	QByteArray out;
	encodeJobDescription(d, out);
	// "wall.1.h6pp\nHygrion_6.2\nwall.h6p\n--verbosity-level=0\n0": 11+1+11+1+8+1+19+1+1 = 54
	const QByteArray text("wall.1.h6pp\nHygrion_6.2\nwall.h6p\n--verbosity-level=0\n0");
	ASSERT_EQ(text.size(), 54);
	ASSERT_EQ(out.size(), 16 + 8 + 54);
	// The total length stays 0 here because the package's bytes belong to the same message and
	// their number is not known to this encoder. The count 0x36 = 54 covers the description alone.
	EXPECT_EQ(hex(out.left(24)), QByteArray("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 "
											"00 00 00 00 00 00 00 36"));
	EXPECT_EQ(out.mid(24), text);
}


TEST(RSCCommands, SolverList) {
	// The old entry shows that a valid list of zero items replaces the content and does not just
	// add nothing.
	QStringList list{"before"};
	ASSERT_TRUE(decodeStringList(MessageBuilder(MT_SOLVER_LIST).count(0).build(), list));
	EXPECT_TRUE(list.isEmpty());

	ASSERT_TRUE(decodeStringList(MessageBuilder(MT_SOLVER_LIST).count(2).text("Hygrion_6.2").text("").build(), list));
	// The extra parentheses keep the macro from splitting its arguments at the comma inside the
	// braces.
	EXPECT_EQ(list, (QStringList{"Hygrion_6.2", ""}));
}


TEST(RSCCommands, MalformedListsAreRefused) {
	// every case must return false and leave the solver list as it was
	struct Case { const char * what; QByteArray message; };
	// 16 + 8 + 8 + 3 = 35 bytes. The cases that cut it keep the header's 35, so the stated length
	// exceeds what is there.
	const QByteArray full = MessageBuilder(MT_SOLVER_LIST).count(1).text("abc").build();
	// A list needs at least 24 bytes, header and count, so totals of 16 and 23 are too small even
	// though 24 bytes are present. The huge values must be refused by comparing them with the
	// bytes left: adding 2^62 to offsets or reserving space for 2^40 items is no way to find out.
	const Case cases[] = {
		{"empty", QByteArray()},
		{"header cut", full.left(10)},
		{"total length 16", MessageBuilder(MT_SOLVER_LIST).count(0).build(16)},
		{"total length 23", MessageBuilder(MT_SOLVER_LIST).count(0).build(23)},
		{"total length negative", MessageBuilder(MT_SOLVER_LIST).count(0).build(-1)},
		{"total length past the bytes", MessageBuilder(MT_SOLVER_LIST).count(0).build(1000)},
		{"total length 2^62", MessageBuilder(MT_SOLVER_LIST).count(0).build(qint64(1) << 62)},
		{"negative count", MessageBuilder(MT_SOLVER_LIST).count(-1).build()},
		{"count 2^40", MessageBuilder(MT_SOLVER_LIST).count(qint64(1) << 40).build()},
		{"count past the end", MessageBuilder(MT_SOLVER_LIST).count(2).text("abc").build()},
		{"byte count past the end", MessageBuilder(MT_SOLVER_LIST).count(1).count(4).raw("abc").build()},
		{"negative byte count", MessageBuilder(MT_SOLVER_LIST).count(1).count(-3).raw("abc").build()},
		{"byte count 2^62", MessageBuilder(MT_SOLVER_LIST).count(1).count(qint64(1) << 62).build()},
		{"message cut in a text", full.left(full.size() - 1)},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QStringList list{"kept"};
		EXPECT_FALSE(decodeStringList(c.message, list));
		EXPECT_EQ(list, QStringList{"kept"});
		// Job lists have the same layout of a count and texts, so the same damage must stop them.
		// Their content is not compared, since a failing job decoder may change the list, as
		// BadJobRecordStopsWithRecordsBeforeIt shows.
		QList<JobInfo> jobs{JobInfo{}};
		EXPECT_FALSE(decodeJobStatusList(c.message, jobs));
	}
}


TEST(RSCCommands, JobRecords) {
	// Six fields are user, solver, path, status, progress and own-job flag. Four fields are the
	// short form, without user and flag.
	const QByteArray message = MessageBuilder(MT_JOB_LIST).count(6)
		.text("anna\nHygrion_6.2\n/jobs/anna/job1/wall.h6p\nRunning\nstep 1\\|step 2\nyes")
		.text("Hygrion_6.2\n/jobs/job2/roof.h6p\nQueued since 8:00\nwaiting")
		.text("bert\nHygrion_6.2\n/jobs/bert/job3/x.h6p\nProcessed\n\nno")
		.text("bert\nHygrion_6.2\n/jobs/bert/job4/x.h6p\nProcessed\n\nYes")
		.text("anna\nHygrion_6.2\n/jobs/anna/job5/x.h6p\nProcessed\n\nyes ")
		.text("anna\nHygrion_6.2\n/jobs/anna/job6/x.h6p\nProcessed\n\nyes")
		.build();
	QList<JobInfo> jobs;
	ASSERT_TRUE(decodeJobStatusList(message, jobs));
	ASSERT_EQ(jobs.size(), 6);
	EXPECT_EQ(jobs[0].userId, "anna");
	EXPECT_EQ(jobs[0].solverId, "Hygrion_6.2");
	EXPECT_EQ(jobs[0].path, "/jobs/anna/job1/wall.h6p");
	EXPECT_EQ(jobs[0].status, "Running");
	// The decoder keeps the backslash and bar between progress steps as they are. Splitting them
	// into lines is left to the display.
	EXPECT_EQ(jobs[0].progressMessage, "step 1\\|step 2");
	EXPECT_TRUE(jobs[0].ownJob);
	// the short form: no user, always an own job
	EXPECT_EQ(jobs[1].userId, "");
	EXPECT_EQ(jobs[1].solverId, "Hygrion_6.2");
	EXPECT_EQ(jobs[1].path, "/jobs/job2/roof.h6p");
	EXPECT_EQ(jobs[1].status, "Queued since 8:00");
	EXPECT_EQ(jobs[1].progressMessage, "waiting");
	EXPECT_TRUE(jobs[1].ownJob);
	// an empty progress message keeps its field; only "yes" exactly is an own job
	EXPECT_EQ(jobs[2].progressMessage, "");
	EXPECT_FALSE(jobs[2].ownJob);
	// "Yes" differs in case and the next record's "yes " has a trailing blank; neither is
	// forgiven.
	EXPECT_FALSE(jobs[3].ownJob);
	EXPECT_FALSE(jobs[4].ownJob);
	EXPECT_TRUE(jobs[5].ownJob);
}


TEST(RSCCommands, BadJobRecordStopsWithRecordsBeforeIt) {
	const QByteArray message = MessageBuilder(MT_JOB_LIST).count(3)
		.text("anna\nS\n/p1\nQueued\n\nyes")
		.text("anna\nS\n/p2\nQueued\nyes")		// 5 fields
		.text("anna\nS\n/p3\nQueued\n\nyes")
		.build();
	// Four old records and a result of one show that the list is emptied first, the good record
	// before the bad one is kept, and the good one after it is not reached.
	QList<JobInfo> jobs{JobInfo{}, JobInfo{}, JobInfo{}, JobInfo{}};
	EXPECT_FALSE(decodeJobStatusList(message, jobs));
	ASSERT_EQ(jobs.size(), 1);
	EXPECT_EQ(jobs[0].path, "/p1");
}


TEST(RSCCommands, AcceptableMessageSizes) {
	// Being a qint64, it makes 2048 * MiB = 2^31 a 64-bit product; in int that would overflow.
	const qint64 MiB = 1024 * 1024;
	EXPECT_FALSE(acceptableMessageSize(15, MT_LOGIN_OK));
	EXPECT_FALSE(acceptableMessageSize(-1, MT_LOGIN_OK));
	// Subtracting the header size from the smallest qint64 would overflow, so the size has to be
	// compared before any arithmetic.
	EXPECT_FALSE(acceptableMessageSize(std::numeric_limits<qint64>::min(), MT_JOB_LIST));
	EXPECT_TRUE(acceptableMessageSize(16, MT_LOGIN_OK));
	// Both limits are inclusive and depend on the type: 64 MiB for a job list, 2048 MiB for a
	// result file.
	EXPECT_TRUE(acceptableMessageSize(64 * MiB, MT_JOB_LIST));
	EXPECT_FALSE(acceptableMessageSize(64 * MiB + 1, MT_JOB_LIST));
	EXPECT_TRUE(acceptableMessageSize(2048 * MiB, MT_RESULT_FILE));
	EXPECT_FALSE(acceptableMessageSize(2048 * MiB + 1, MT_RESULT_FILE));
	EXPECT_FALSE(acceptableMessageSize(qint64(1) << 62, MT_RESULT_FILE));
}


TEST(RSCCommands, FileContentIsWrittenThroughPartFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString target = dir.filePath("job17.7z");
	{
		// The block closes the file before the decoder replaces it. Its 28 bytes exceed the 22 of
		// the new payload, so an old tail left in place would show up in the comparison.
		QFile old(target);
		ASSERT_TRUE(old.open(QIODevice::WriteOnly));
		old.write("an older and longer download");
	}
	// The length is given because the data holds zero bytes, at which a plain C string would end.
	const QByteArray payload("7z\xbc\xaf\x27\x1c\0\0 archive bytes", 22);
	ASSERT_TRUE(decodeFileContent(MessageBuilder(MT_RESULT_FILE).raw(payload).build(), target));
	QFile in(target);
	ASSERT_TRUE(in.open(QIODevice::ReadOnly));
	EXPECT_EQ(in.readAll(), payload);
	EXPECT_FALSE(QFile::exists(target + ".part"));

	// an empty payload is an empty file
	ASSERT_TRUE(decodeFileContent(MessageBuilder(MT_RESULT_FILE).build(), dir.filePath("empty.7z")));
	EXPECT_EQ(QFileInfo(dir.filePath("empty.7z")).size(), 0);

	// a message cut short, and a folder that cannot be written: false, nothing left behind
	const QByteArray cut = MessageBuilder(MT_RESULT_FILE).raw(payload).build().left(20);
	EXPECT_FALSE(decodeFileContent(cut, dir.filePath("cut.7z")));
	EXPECT_FALSE(decodeFileContent(MessageBuilder(MT_RESULT_FILE).raw(payload).build(),
								   dir.filePath("missing/folder/x.7z")));
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"empty.7z", "job17.7z"}));

	// a link in place of the part file is replaced, its target left as it is
	const QString elsewhere = dir.filePath("elsewhere.txt");
	{
		QFile f(elsewhere);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("not to be touched");
	}
	// The link sits at the exact name the decoder uses for its part file. Opening that name for
	// writing without removing it first would follow the link and overwrite elsewhere.txt.
	ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("linked.7z.part")));
	ASSERT_TRUE(decodeFileContent(MessageBuilder(MT_RESULT_FILE).raw(payload).build(), dir.filePath("linked.7z")));
	QFile target2(elsewhere);
	ASSERT_TRUE(target2.open(QIODevice::ReadOnly));
	EXPECT_EQ(target2.readAll(), "not to be touched");
	QFile linked(dir.filePath("linked.7z"));
	ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
	EXPECT_EQ(linked.readAll(), payload);
	// Renaming moves a link itself, not its target, so a link kept as the part file would end up
	// under the final name.
	EXPECT_FALSE(QFileInfo(dir.filePath("linked.7z")).isSymLink());
	EXPECT_FALSE(QFileInfo(dir.filePath("linked.7z.part")).isSymLink());
}
