/*
 * Pins down how version texts become lists of 32-bit numbers and how such lists are ordered.
 * parse() returns the numbers together with the trimmed text, while compare() and inRange() work
 * on the numbers alone. Missing trailing components count as 0 in a comparison, whereas inRange()
 * treats a list without numbers as no version at all.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "HyrVersionNumber.h"

using Numbers = std::vector<std::uint32_t>;

TEST(HyrVersionNumberTest, ParseSplitsAtNonDigitsAndKeepsTheTrimmedText) {
	struct Case {
		const char *	m_text;
		Numbers			m_numbers;
		const char *	m_trimmed;
	};
	const Case cases[] = {
		{ " 3.4 ", { 3, 4 }, "3.4" },
		{ "v3.4-beta2", { 3, 4, 2 }, "v3.4-beta2" },
		{ "", {}, "" },
		{ "  \t", {}, "" },
		{ "beta", {}, "beta" },
		{ "3.", { 3 }, "3." },
		{ "007.10", { 7, 10 }, "007.10" },
		{ "4294967295.1", { 4294967295u, 1 }, "4294967295.1" },
		// a component too large for 32 bits becomes 0 and keeps its place
		{ "3.99999999999", { 3, 0 }, "3.99999999999" },
		{ "4294967296.2", { 0, 2 }, "4294967296.2" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_text);
		const auto parsed = HyrVersionNumber::parse(c.m_text);
		EXPECT_EQ(parsed.first, c.m_numbers);
		EXPECT_EQ(parsed.second, c.m_trimmed);
	}
}


TEST(HyrVersionNumberTest, CompareAndInclusiveRanges) {
	const auto v = [](const char * text) { return HyrVersionNumber::parse(text).first; };
	struct Case {
		const char *	m_a;
		const char *	m_b;
		int				m_result;
	};
	const Case cases[] = {
		{ "3.4", "3.4.0", 0 },
		{ "3.10", "3.9", 1 },
		{ "3.9", "3.10", -1 },
		{ "3.5.1", "3.5", 1 },
		{ "2", "10", -1 },
		{ "3.99999999999", "3", 0 },
		{ "4294967295", "1", 1 },
		{ "", "", 0 },
		{ "", "0.0", 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_a) + " vs " + c.m_b);
		EXPECT_EQ(HyrVersionNumber::compare(v(c.m_a), v(c.m_b)), c.m_result);
		// Swapping the arguments must flip the sign, so each row also covers the opposite order;
		// "3.5.1" against "3.5" gives 1 and the reverse -1.
		EXPECT_EQ(HyrVersionNumber::compare(v(c.m_b), v(c.m_a)), -c.m_result);
	}

	// The upper limit 3.5 counts as 3.5.0, so it includes 3.5.0 but not 3.5.1.
	EXPECT_FALSE(HyrVersionNumber::inRange(v("3.5.1"), v("3.4"), v("3.5")));
	EXPECT_TRUE(HyrVersionNumber::inRange(v("3.5.0"), v("3.4"), v("3.5")));
	EXPECT_TRUE(HyrVersionNumber::inRange(v("3.4"), v("3.4"), v("3.5")));
	EXPECT_FALSE(HyrVersionNumber::inRange(v("3.3.9"), v("3.4"), v("3.5")));
	// no version is in any range, and no range without limits holds a version
	EXPECT_FALSE(HyrVersionNumber::inRange(v(""), v("0"), v("99")));
	EXPECT_FALSE(HyrVersionNumber::inRange(v("beta"), v("0"), v("99")));
	// An empty limit is not an open end: compare() alone would take the empty lower limit as 0 and
	// let 3.4 pass.
	EXPECT_FALSE(HyrVersionNumber::inRange(v("3.4"), v(""), v("99")));
	EXPECT_FALSE(HyrVersionNumber::inRange(v("3.4"), v("0"), v("")));
}
