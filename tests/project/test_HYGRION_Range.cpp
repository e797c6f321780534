#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include <HYGRION_Range.h>

#include "ProjectTestUtils.h"

using HYGRION::Range;

namespace {

Range make(unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2) {
	Range r;
	r.set(x1, y1, z1, x2, y2, z2);
	return r;
}

/*! Reads the text from the "Range" element; the range starts as 7 7 7 7 7 7 so that a kept
	value shows.
*/
std::string readElement(const std::string & text, Range & r) {
	r = make(7, 7, 7, 7, 7, 7);
	projtest::ReadDoc doc("<Range>" + text + "</Range>");
	EXPECT_TRUE(doc.ok());
	return projtest::stackOf([&]() { r.readXML(doc.root()); });
}

} // namespace


TEST(RangeTest, DefaultSetAndFix) {
	Range r;
	EXPECT_EQ(r, make(0, 0, 0, 0, 0, 0));

	// set keeps the order it is given, fix orders each axis
	r.set(9, 1, 5, 2, 8, 3);
	EXPECT_EQ(r.x1, 9u);
	EXPECT_EQ(r.z2, 3u);
	r.fix();
	EXPECT_EQ(r, make(2, 1, 3, 9, 8, 5));

	// unsigned comparison: the "unused" index 4294967295 is the largest
	r.set(4294967295u, 0, 0, 0, 0, 0);
	r.fix();
	EXPECT_EQ(r, make(0, 0, 0, 4294967295u, 0, 0));
}


TEST(RangeTest, ContainsAndOrder) {
	const Range box = make(1, 1, 0, 5, 5, 2);
	EXPECT_TRUE(box.contains(box));
	EXPECT_TRUE(box.contains(make(1, 5, 2, 5, 5, 2)));
	EXPECT_FALSE(box.contains(make(0, 1, 0, 5, 5, 2)));
	EXPECT_FALSE(box.contains(make(1, 1, 0, 5, 6, 2)));
	EXPECT_FALSE(box.contains(make(1, 1, 0, 5, 5, 3)));
	EXPECT_FALSE(make(2, 2, 0, 2, 2, 0).contains(box));

	// ranges differing only in z2 are ordered by z2; equal ranges are not less
	EXPECT_TRUE(make(1, 2, 3, 4, 5, 6) < make(1, 2, 3, 4, 5, 7));
	EXPECT_FALSE(make(1, 2, 3, 4, 5, 7) < make(1, 2, 3, 4, 5, 6));
	EXPECT_FALSE(box < box);
	// the first differing field decides, whatever follows
	EXPECT_TRUE(make(0, 9, 9, 9, 9, 9) < make(1, 0, 0, 0, 0, 0));
	EXPECT_TRUE(make(1, 1, 0, 9, 9, 9) < make(1, 1, 1, 0, 0, 0));

	std::set<Range> s = { make(3, 0, 0, 3, 0, 0), make(1, 0, 0, 1, 0, 0), make(3, 0, 0, 3, 0, 0) };
	EXPECT_EQ(s.size(), 2u);
	EXPECT_EQ(s.begin()->x1, 1u);
}


TEST(RangeTest, TextForms) {
	EXPECT_EQ(make(0, 0, 0, 9, 4, 0).toString(), "0 0 9 4");
	EXPECT_EQ(make(1, 2, 3, 4, 5, 6).toString(), "1 2 3 4 5 6");
	EXPECT_EQ(make(0, 0, 0, 5, 5, 1).toString(), "0 0 0 5 5 1");
	EXPECT_EQ(make(0, 0, 4294967295u, 0, 0, 0).toString(), "0 0 4294967295 0 0 0");

	std::ostringstream strm;
	strm << make(1, 2, 0, 3, 4, 0);
	EXPECT_EQ(strm.str(), "1 2 3 4");

	// the display text always shows all six numbers
	EXPECT_EQ(make(3, 0, 0, 3, 0, 0).formattedString(), "[3, 0, 0] - [3, 0, 0]");
	EXPECT_EQ(make(1, 2, 3, 4, 5, 4294967295u).formattedString(), "[1, 2, 3] - [4, 5, 4294967295]");
}


TEST(RangeTest, ReadIndexText) {
	struct Case {
		const char *	m_text;
		bool			m_ok;
		Range			m_expected;		///< on failure: the unchanged value 7 7 7 7 7 7
		const char *	m_written;
	};
	const Range unchanged = make(7, 7, 7, 7, 7, 7);
	const Case CASES[] = {
		{ "0 0 9 4", true, make(0, 0, 0, 9, 4, 0), "0 0 9 4" },
		{ "9 4 0 0", true, make(0, 0, 0, 9, 4, 0), "0 0 9 4" },
		{ "1 2 3 4 5", true, make(1, 2, 0, 3, 4, 0), "1 2 3 4" },
		{ "1 2 3 4 5 6", true, make(1, 2, 3, 4, 5, 6), "1 2 3 4 5 6" },
		{ "6 5 4 3 2 1", true, make(3, 2, 1, 6, 5, 4), "3 2 1 6 5 4" },
		{ "0 0 0 5 5 0", true, make(0, 0, 0, 5, 5, 0), "0 0 5 5" },
		{ "  \n\t1 2\n 3 4 \n ", true, make(1, 2, 0, 3, 4, 0), "1 2 3 4" },
		{ "1 2 3 4 x", true, make(1, 2, 0, 3, 4, 0), "1 2 3 4" },
		{ "1 2 3 4 5 6 junk", true, make(1, 2, 3, 4, 5, 6), "1 2 3 4 5 6" },
		{ "1 2 3 4 5 6 7", true, make(1, 2, 3, 4, 5, 6), "1 2 3 4 5 6" },
		{ "0 0 4294967295 0", true, make(0, 0, 0, 4294967295u, 0, 0), "0 0 4294967295 0" },
		{ "1 2 3", false, unchanged, "" },
		{ "", false, unchanged, "" },
		{ "a 1 2 3", false, unchanged, "" },
		{ "1 2 3 4294967296", false, unchanged, "" },
		// negative numbers are refused rather than wrapped to huge indices
		{ "-1 0 5 5", false, unchanged, "" },
		{ "0 0 -1 5", false, unchanged, "" },
		{ "1 2 3 4 -5", false, unchanged, "" },
		{ "1 2 3 4 5 -6", false, unchanged, "" },
		// a lone dash after the four numbers is no number: the 2D form
		{ "1 2 3 4 -", true, make(1, 2, 0, 3, 4, 0), "1 2 3 4" },
	};
	// the stream reads what it can; the element and text readers take the whole text or nothing:
	// four or six indices and nothing else
	const std::set<std::string> streamOnly = { "1 2 3 4 5", "1 2 3 4 x", "1 2 3 4 5 6 junk", "1 2 3 4 5 6 7",
											   "1 2 3 4 -" };
	for (const Case & c : CASES) {
		SCOPED_TRACE(std::string("text '") + c.m_text + "'");
		Range r = unchanged;
		std::istringstream strm(c.m_text);
		strm >> r;
		EXPECT_EQ(!strm.fail(), c.m_ok);
		EXPECT_EQ(r, c.m_expected);
		if (c.m_ok) {
			EXPECT_EQ(r.toString(), c.m_written);
		}

		const bool wholeOk = c.m_ok && streamOnly.count(c.m_text) == 0;
		Range rx;
		const std::string err = readElement(c.m_text, rx);
		if (wholeOk) {
			EXPECT_EQ(err, "<no exception>");
			EXPECT_EQ(rx, c.m_expected);
		}
		else {
			EXPECT_EQ(err, std::string("Error reading range '") + c.m_text + "'. | [Range::readXML]\n");
			EXPECT_EQ(rx, unchanged);
		}

		if (wholeOk) {
			EXPECT_EQ(Range::fromString(c.m_text), c.m_expected);
		}
		else {
			EXPECT_EQ(projtest::stackOf([&]() { Range::fromString(c.m_text); }),
					  std::string("Invalid or unsupported range format '") + c.m_text + "' | [Range::fromString]\n");
		}
	}
}


// Five numbers and then something that is no sixth: the stream reader takes the 2D range of the
// first four, but in a file such a text is a broken 3D range, which the element reader refuses.
TEST(RangeTest, ReadElementRefusesABrokenSixthIndex) {
	const char * const texts[] = { "0 0 0 1 0 x", "1 2 3 4 5 junk", "1 2 3 4 5 -", "1 2 3 4 5 ?" };
	for (const char * text : texts) {
		SCOPED_TRACE(text);
		Range stream = make(9, 9, 9, 9, 9, 9);
		std::istringstream strm(text);
		EXPECT_TRUE(static_cast<bool>(strm >> stream));
		Range r;
		EXPECT_EQ(readElement(text, r), std::string("Error reading range '") + text + "'. | [Range::readXML]\n");
		EXPECT_EQ(r, make(7, 7, 7, 7, 7, 7));
	}
}


TEST(RangeTest, ReadElementWithoutText) {
	projtest::ReadDoc doc("<Range/>");
	Range r = make(1, 1, 1, 2, 2, 2);
	EXPECT_EQ(projtest::stackOf([&]() { r.readXML(doc.root()); }), "Error reading range ''. | [Range::readXML]\n");
	EXPECT_EQ(r, make(1, 1, 1, 2, 2, 2));
}


TEST(RangeTest, WriteElement) {
	projtest::WriteDoc doc;
	make(0, 0, 0, 9, 4, 0).writeXML(doc.m_root);
	make(1, 2, 0, 3, 4, 1).writeXML(doc.m_root);
	EXPECT_EQ(doc.text(),
			  "<HygrionProject>\n"
			  "\t<Range>0 0 9 4</Range>\n"
			  "\t<Range>1 2 0 3 4 1</Range>\n"
			  "</HygrionProject>\n");

	projtest::ReadDoc in(doc.text());
	Range r;
	r.readXML(in.root()->FirstChildElement()->NextSiblingElement());
	EXPECT_EQ(r, make(1, 2, 0, 3, 4, 1));
}
