// The one reader of number text: a value is taken only when its whole text, blanks around it
// aside, is one number in the "C" locale.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include <KOR_Exception.h>
#include <KOR_NumberText.h>

#include "TestHelpers.h"

namespace {

using KOR::NumberTextStatus;

const double INF = std::numeric_limits<double>::infinity();

struct NumberCase {
	const char *		m_text;
	NumberTextStatus	m_status;
	double				m_value;		// for NT_Ok
};

} // namespace


// The texts users write by mistake, each refused as a whole, and the forms of one number that
// the "C" locale writes, each taken.
TEST(NumberText, ReadsTheWholeTextAsOneNumber) {
	const NumberCase cases[] = {
		// what the readers used to cut at the first character that is not part of a number
		{ "36 5",		KOR::NT_NotANumber,		0 },
		{ "36abc",		KOR::NT_NotANumber,		0 },
		{ "3,65e2",		KOR::NT_NotANumber,		0 },	// a decimal comma: was 3
		{ "7,5e-08",	KOR::NT_NotANumber,		0 },	// was 7
		{ "0x10",		KOR::NT_NotANumber,		0 },	// hexadecimal: was 0
		{ "1e",			KOR::NT_NotANumber,		0 },
		{ "1e+",		KOR::NT_NotANumber,		0 },
		{ "1.#QNAN",	KOR::NT_NotANumber,		0 },	// was 1
		{ "12 ;",		KOR::NT_NotANumber,		0 },
		{ "1_000",		KOR::NT_NotANumber,		0 },
		{ "+-5",		KOR::NT_NotANumber,		0 },
		{ "- 5",		KOR::NT_NotANumber,		0 },
		{ "",			KOR::NT_NotANumber,		0 },
		{ " \t",		KOR::NT_NotANumber,		0 },
		{ ".",			KOR::NT_NotANumber,		0 },
		{ "e5",			KOR::NT_NotANumber,		0 },
		{ "nan",		KOR::NT_NotANumber,		0 },	// no number unless asked for
		{ "inf",		KOR::NT_NotANumber,		0 },
		// beyond the range of a double: not infinity, and not zero either
		{ "1e400",		KOR::NT_OutOfRange,		0 },
		{ "-1e400",		KOR::NT_OutOfRange,		0 },
		{ "1e-400",		KOR::NT_OutOfRange,		0 },
		{ "2e-324",		KOR::NT_OutOfRange,		0 },
		// numbers, blanks around them aside
		{ " 36 ",		KOR::NT_Ok,				36 },
		{ "\t2.7\r\n",	KOR::NT_Ok,				2.7 },
		{ "+20",		KOR::NT_Ok,				20 },
		{ "-1.5e-3",	KOR::NT_Ok,				-1.5e-3 },
		{ "3.65E2",		KOR::NT_Ok,				365 },
		{ ".5",			KOR::NT_Ok,				0.5 },
		{ "5.",			KOR::NT_Ok,				5 },
		{ "007",		KOR::NT_Ok,				7 },
		{ "0e400",		KOR::NT_Ok,				0 },	// zero is zero in any exponent
		{ "-0",			KOR::NT_Ok,				0 },
		{ "4.94066e-324", KOR::NT_Ok,			4.94066e-324 },	// the smallest double, as 6 digits write it
		{ "1.7976931348623157e308", KOR::NT_Ok,	std::numeric_limits<double>::max() },
	};
	for (const NumberCase & c : cases) {
		SCOPED_TRACE(std::string("'") + c.m_text + "'");
		double v = -99;
		EXPECT_EQ(KOR::readNumber(c.m_text, v), c.m_status);
		EXPECT_EQ(v, c.m_status == KOR::NT_Ok ? c.m_value : -99);	// untouched unless read
	}
}


// The words of values that are no finite number, where a reader takes them (the output rows, the
// project file's parameters that a later check refuses with their own message).
TEST(NumberText, TakesTheWordsOfInfinityAndNaNOnlyWhenAsked) {
	const char * const infinite[] = { "inf", "INF", "+Infinity", "infinity " };
	for (const char * text : infinite) {
		double v = 0;
		EXPECT_EQ(KOR::readNumber(text, v, KOR::NF_Take), KOR::NT_Ok) << text;
		EXPECT_EQ(v, INF) << text;
	}
	double v = 0;
	EXPECT_EQ(KOR::readNumber("-inf", v, KOR::NF_Take), KOR::NT_Ok);
	EXPECT_EQ(v, -INF);
	for (const char * text : { "nan", "-NaN", " 1.#QNAN" }) {
		EXPECT_EQ(KOR::readNumber(text, v, KOR::NF_Take), KOR::NT_Ok) << text;
		EXPECT_TRUE(std::isnan(v)) << text;
	}
	// still one word: neither "infinite" nor a NaN with payload, nor a number beyond the range
	for (const char * text : { "infinite", "nan(1)", "inf5", "1.#QNANx", "1e400" })
		EXPECT_NE(KOR::readNumber(text, v, KOR::NF_Take), KOR::NT_Ok) << text;
}


// Counts, indices and years: digits with an optional sign, within their type.
TEST(NumberText, WholeNumbersAreDigitsWithinTheirType) {
	struct Case { const char * m_text; NumberTextStatus m_int; int m_intValue; NumberTextStatus m_unsigned; };
	const Case cases[] = {
		{ "2.7",			KOR::NT_NotWhole,		0,			KOR::NT_NotWhole },
		{ "7e1",			KOR::NT_NotWhole,		0,			KOR::NT_NotWhole },
		{ "1.0",			KOR::NT_NotWhole,		0,			KOR::NT_NotWhole },
		{ "1e308",			KOR::NT_NotWhole,		0,			KOR::NT_NotWhole },
		{ "1e400",			KOR::NT_OutOfRange,		0,			KOR::NT_OutOfRange },
		{ "0x10",			KOR::NT_NotANumber,		0,			KOR::NT_NotANumber },
		{ "36 5",			KOR::NT_NotANumber,		0,			KOR::NT_NotANumber },
		{ "5abc",			KOR::NT_NotANumber,		0,			KOR::NT_NotANumber },
		{ "",				KOR::NT_NotANumber,		0,			KOR::NT_NotANumber },
		{ "-",				KOR::NT_NotANumber,		0,			KOR::NT_NotANumber },
		{ "2147483647",		KOR::NT_Ok,				2147483647,	KOR::NT_Ok },
		{ "2147483648",		KOR::NT_OutOfRange,		0,			KOR::NT_Ok },
		{ "-2147483648",	KOR::NT_Ok,				-2147483647 - 1, KOR::NT_OutOfRange },
		{ "4294967296",		KOR::NT_OutOfRange,		0,			KOR::NT_OutOfRange },
		{ "-1",				KOR::NT_Ok,				-1,			KOR::NT_OutOfRange },	// no wrap to 4294967295
		{ "-0",				KOR::NT_Ok,				0,			KOR::NT_Ok },
		{ " +12 ",			KOR::NT_Ok,				12,			KOR::NT_Ok },
		{ "0012",			KOR::NT_Ok,				12,			KOR::NT_Ok },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("'") + c.m_text + "'");
		int i = -99;
		EXPECT_EQ(KOR::readWholeNumber<int>(c.m_text, i), c.m_int);
		EXPECT_EQ(i, c.m_int == KOR::NT_Ok ? c.m_intValue : -99);
		unsigned int u = 99;
		EXPECT_EQ(KOR::readWholeNumber<unsigned int>(c.m_text, u), c.m_unsigned);
	}
	unsigned long long big = 0;
	EXPECT_EQ(KOR::readWholeNumber<unsigned long long>("18446744073709551615", big), KOR::NT_Ok);
	EXPECT_EQ(big, 18446744073709551615ull);
	EXPECT_EQ(KOR::readWholeNumber<unsigned long long>("18446744073709551616", big), KOR::NT_OutOfRange);
}


// A refused value names its text, what it was meant to be and where it stood.
TEST(NumberText, MessagesNameTheTextTheValueAndThePlace) {
	EXPECT_EQ(KOR::numberTextMessage(KOR::NT_NotANumber, "3,65e2", "parameter 'End'", "line 12 of 'wall.h6p'"),
			  "Cannot read '3,65e2' as a number in parameter 'End' (line 12 of 'wall.h6p').");
	EXPECT_EQ(KOR::numberTextMessage(KOR::NT_NotANumber, "36abc", "option '--scale'"),
			  "Cannot read '36abc' as a number in option '--scale'.");
	EXPECT_EQ(KOR::numberTextMessage(KOR::NT_OutOfRange, "1e400", "parameter 'End'"),
			  "Cannot read '1e400' as a number in parameter 'End': it lies beyond the range of double values.");
	EXPECT_EQ(KOR::numberTextMessage(KOR::NT_NotWhole, "2.7", "nx of option 'nXYZ'", std::string(), true),
			  "Cannot read '2.7' as a whole number in nx of option 'nXYZ': whole numbers are written in digits only.");
	EXPECT_EQ(KOR::numberTextMessage(KOR::NT_OutOfRange, "-1", "option 'n'", "line 3", true,
									 KOR::wholeNumberRange<unsigned int>()),
			  "Cannot read '-1' as a whole number in option 'n' (line 3): it lies outside the range 0 to 4294967295.");
	EXPECT_EQ(KOR::wholeNumberRange<int>(), "-2147483648 to 2147483647");
	// a text as long as a file is quoted with its first 200 bytes
	EXPECT_EQ(KOR::numberTextMessage(KOR::NT_NotANumber, std::string(100000, '7') + "x", "parameter 'End'"),
			  "Cannot read '" + std::string(200, '7') + "...' as a number in parameter 'End'.");

	// the throwing forms carry that message and the caller's function id
	std::string where;
	EXPECT_EQ(test::exceptionText([] { KOR::numberFromText("7,5e-08", "parameter 'ExchangeCoefficient'",
														   "line 40 of 'p.h6p'", "[Reader]"); }, &where),
			  "Cannot read '7,5e-08' as a number in parameter 'ExchangeCoefficient' (line 40 of 'p.h6p').");
	EXPECT_EQ(where, "[Reader]");
	EXPECT_EQ(test::exceptionText([] { KOR::wholeNumberFromText<unsigned int>("0x10", "option '--n'", "", "[R]"); }),
			  "Cannot read '0x10' as a whole number in option '--n'.");
	EXPECT_EQ(KOR::numberFromText(" 2.5 ", "s", "", "[R]"), 2.5);
	EXPECT_EQ(KOR::wholeNumberFromText<int>("-3", "s", "", "[R]"), -3);
	EXPECT_TRUE(std::isinf(KOR::numberFromText("inf", "s", "", "[R]", KOR::NF_Take)));
}


// A number and a unit in one text: the unit is split off, the number read whole.
TEST(NumberText, NumberAndUnitAreSplitBeforeTheNumberIsRead) {
	struct Case {
		const char *		m_text;
		NumberTextStatus	m_status;
		double				m_value;
		const char *		m_number;
		const char *		m_unit;
	};
	const Case cases[] = {
		{ "0.32 m3/m3",		KOR::NT_Ok,				0.32,	"0.32",		"m3/m3" },
		{ " 20 \t C ",		KOR::NT_Ok,				20,		"20",		"C" },
		{ "10h",			KOR::NT_Ok,				10,		"10",		"h" },
		{ "1e5s",			KOR::NT_Ok,				1e5,	"1e5",		"s" },		// the longest number counts
		{ "-12.5m",			KOR::NT_Ok,				-12.5,	"-12.5",	"m" },
		{ "2e-9 s more",	KOR::NT_Ok,				2e-9,	"2e-9",		"s more" },	// the caller checks the unit
		{ "30",				KOR::NT_Ok,				30,		"30",		"" },
		{ "3,65e2 m",		KOR::NT_NotANumber,		0,		"3,65e2",	"m" },
		{ "36abc m",		KOR::NT_NotANumber,		0,		"36abc",	"m" },
		{ "1e400 s",		KOR::NT_OutOfRange,		0,		"1e400",	"s" },
		{ "301/s",			KOR::NT_NotANumber,		0,		"301/s",	"" },		// no letter behind a number
		{ "",				KOR::NT_NotANumber,		0,		"",			"" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("'") + c.m_text + "'");
		double v = -99;
		std::string_view number, unit;
		EXPECT_EQ(KOR::readNumberAndUnit(c.m_text, v, number, unit), c.m_status);
		EXPECT_EQ(number, c.m_number);
		EXPECT_EQ(unit, c.m_unit);
		if (c.m_status == KOR::NT_Ok) {
			EXPECT_EQ(v, c.m_value);
		}
	}
}
