/*
 * Checks how a KOR::Exception gathers messages while it is caught and thrown again, from an empty
 * stack up to three levels. Entries are kept oldest first: front() is the original cause, back()
 * the newest message, which what() returns. The level functions build such a stack by real throws,
 * and a message capture records what is written out.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "TestMessageCapture.h"

TEST(Exception, EmptyStack) {
	KOR::Exception ex;
	EXPECT_STREQ(ex.what(), "");
	EXPECT_STREQ(ex.location(), "");
	EXPECT_EQ(ex.msgStack(), "");
	test::MessageCapture capture;
	ex.writeMsgStackToError();
	EXPECT_TRUE(capture.m_entries.empty());
}

namespace {
void level3() { throw KOR::Exception("m1", "[f1]"); }
void level2() {
	try { level3(); }
	catch (KOR::Exception & ex) { throw KOR::Exception(ex, "m2", "[f2]"); }
}
void level1() {
	// FormatString puts 3 in place of %1, so the newest entry reads "m3 3".
	try { level2(); }
	catch (KOR::Exception & ex) { throw KOR::Exception(ex, KOR::FormatString("m3 %1").arg(3), "[f3]"); }
}
}

TEST(Exception, RethrownStackReadsInnermostFirst) {
	try {
		level1();
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "m3 3");
		EXPECT_STREQ(ex.location(), "[f3]");
		// A blank and a line feed join the entries, with nothing after the last: three entries,
		// two separators.
		EXPECT_EQ(ex.msgStack(), "m1 \nm2 \nm3 3");

		test::MessageCapture capture;
		ex.writeMsgStackToError();
		ASSERT_EQ(capture.m_entries.size(), 3u);
		const char * texts[] = {"m1", "m2", "m3 3"};
		const char * ids[] = {"[f1]", "[f2]", "[f3]"};
		for (int i = 0; i < 3; ++i) {
			EXPECT_EQ(capture.m_entries[i].text, texts[i]);
			EXPECT_EQ(capture.m_entries[i].functionId, ids[i]);
			EXPECT_EQ(capture.m_entries[i].type, KOR::MSG_ERROR);
			EXPECT_EQ(capture.m_entries[i].level, 1);
		}
	}
}

TEST(Exception, WrapsStandardExceptionAsFirstEntry) {
	std::runtime_error std_ex("disk full");
	// One call makes two entries; a standard exception carries no location, so its text gets the
	// wrapper's.
	KOR::Exception ex(std_ex, KOR::FormatString("Cannot write '%1'.").arg("a.txt"), "[Writer::write]");
	ASSERT_EQ(ex.messages().size(), 2u);
	EXPECT_EQ(ex.messages().front().m_what, "disk full");
	EXPECT_EQ(ex.messages().front().m_where, "[Writer::write]");
	EXPECT_EQ(ex.messages().back().m_what, "Cannot write 'a.txt'.");
	EXPECT_EQ(ex.messages().back().m_where, "[Writer::write]");

	// still caught as a standard exception, what() is the newest message
	try { throw ex; }
	catch (std::exception & e) { EXPECT_STREQ(e.what(), "Cannot write 'a.txt'."); }
}

TEST(Exception, ChainingOntoEmptyStackGivesOneEntry) {
	KOR::Exception ex(KOR::Exception(), "outer", "[g]");
	EXPECT_EQ(ex.messages().size(), 1u);
	EXPECT_EQ(ex.msgStack(), "outer");
}

TEST(Exception, CopyHoldsOwnStack) {
	KOR::Exception a("m1", "[f1]");
	KOR::Exception b(a);
	// The right side is built from the old a first, so a grows to two entries while b, copied
	// before, keeps one.
	a = KOR::Exception(a, "m2", "[f2]");
	EXPECT_EQ(b.msgStack(), "m1");
	EXPECT_EQ(a.msgStack(), "m1 \nm2");
}
