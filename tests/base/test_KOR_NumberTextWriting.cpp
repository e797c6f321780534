#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_NumberText.h>

namespace {

/*! What a stream in the classic locale writes: the text the functions must give. */
std::string streamText(double v, KOR::NumberNotation notation, int precision, int width = 0, bool left = false) {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	if (notation == KOR::NN_FIXED)
		out.setf(std::ios_base::fixed, std::ios_base::floatfield);
	else if (notation == KOR::NN_SCIENTIFIC)
		out.setf(std::ios_base::scientific, std::ios_base::floatfield);
	out.precision(precision);
	if (left)
		out.setf(std::ios_base::left, std::ios_base::adjustfield);
	out.width(width);
	out << v;
	return out.str();
}

std::string numberText(double v, KOR::NumberNotation notation, int precision) {
	std::string s = "x";	// appended, not overwritten
	KOR::append_double(s, v, notation, precision);
	return s.substr(1);
}

const KOR::NumberNotation NOTATIONS[] = {KOR::NN_GENERAL, KOR::NN_FIXED, KOR::NN_SCIENTIFIC};

} // namespace


// Values where the notations switch, round or lose digits, and the ones no finite number has:
// every notation and precision of 0 to 17 gives the stream's characters.
TEST(KOR_NumberText, doublesAsTheStreamWritesThem) {
	const double values[] = {0.0, -0.0, 1, -1, 0.5, 2.5, 0.125, 20.5, 1e-5, 9.99999e-5, 0.0001, 99999.95, 999999.5,
							 1e6, 123456.789, 1e15, 1.0 / 3, -2.0 / 3, 293.15, 1e-300, 4.9e-324,
							 std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
							 std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
							 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
	for (KOR::NumberNotation notation : NOTATIONS)
		for (int precision = 0; precision <= 17; ++precision)
			for (double v : values)
				ASSERT_EQ(numberText(v, notation, precision), streamText(v, notation, precision))
					<< "notation " << notation << ", precision " << precision << ", value " << v;
}


// Random bit patterns and random values of the magnitudes output files hold.
TEST(KOR_NumberText, randomDoublesAsTheStreamWritesThem) {
	std::mt19937_64 random(20250101);
	for (int i = 0; i < 30000; ++i) {
		double v;
		if (i % 2 == 0) {
			const std::uint64_t bits = random();
			std::memcpy(&v, &bits, sizeof v);
		}
		else
			v = std::ldexp(static_cast<double>(random() % 10000000) / 7.0, static_cast<int>(random() % 80) - 40);
		const KOR::NumberNotation notation = NOTATIONS[i % 3];
		// the fixed text of the largest values is long but not wrong: keep the test quick
		if (notation == KOR::NN_FIXED && std::fabs(v) > 1e30)
			continue;
		const int precision = static_cast<int>(random() % 18);
		ASSERT_EQ(numberText(v, notation, precision), streamText(v, notation, precision))
			<< "notation " << notation << ", precision " << precision;
	}
}


// A negative precision is the stream's default of 6; a text longer than the short buffer (the
// largest double in fixed notation with many decimals, the smallest with all its digits) is
// written whole, and a huge precision of the general notation costs no huge text.
TEST(KOR_NumberText, defaultPrecisionAndLongTexts) {
	for (KOR::NumberNotation notation : NOTATIONS)
		EXPECT_EQ(numberText(1.0 / 7, notation, -1), streamText(1.0 / 7, notation, 6));
	const double big = std::numeric_limits<double>::max();
	const std::string text = numberText(-big, KOR::NN_FIXED, 40);
	EXPECT_EQ(text.size(), 1 + 309 + 1 + 40u);
	EXPECT_EQ(text, streamText(-big, KOR::NN_FIXED, 40));
	// every digit of the smallest and the largest double, and of a value in between
	for (double v : {std::numeric_limits<double>::denorm_min(), -big, 1.0 / 3, 1e-5 / 3})
		for (int precision : {17, 800, 5000, 1000000})
			EXPECT_EQ(numberText(v, KOR::NN_GENERAL, precision), streamText(v, KOR::NN_GENERAL, precision))
				<< v << ", precision " << precision;
	EXPECT_EQ(numberText(std::numeric_limits<double>::denorm_min(), KOR::NN_GENERAL, 1000000).size(), 757u);
}


// Fields: blanks after the number (left alignment) or before it (right alignment), counted from
// where the field starts, and nothing cut from a number longer than its field.
TEST(KOR_NumberText, fields) {
	const struct { double v; int width; } cases[] = {{20, 15}, {-0.000123456, 12}, {1.0 / 3, 5}, {0, 1}, {7, 0}};
	for (const auto & c : cases) {
		std::string left = "ab";
		KOR::append_double(left, c.v);
		KOR::pad_left_aligned(left, 2, static_cast<std::size_t>(c.width));
		EXPECT_EQ(left, "ab" + streamText(c.v, KOR::NN_GENERAL, 6, c.width, true));

		std::string right = "ab";
		KOR::append_double_right(right, c.v, static_cast<std::size_t>(c.width), KOR::NN_FIXED, 3);
		EXPECT_EQ(right, "ab" + streamText(c.v, KOR::NN_FIXED, 3, c.width));
	}
	std::string counts;
	KOR::append_unsigned_right(counts, 42, 6);
	counts += '|';
	KOR::append_integer(counts, -9000000000LL);
	counts += '|';
	KOR::append_unsigned(counts, std::numeric_limits<unsigned long long>::max());
	EXPECT_EQ(counts, "    42|-9000000000|18446744073709551615");
}


// Under a global locale with a decimal comma and digit grouping the text stays the classic one.
TEST(KOR_NumberText, independentOfTheGlobalLocale) {
	struct CommaNumpunct : std::numpunct<char> {
		char do_decimal_point() const override { return ','; }
		char do_thousands_sep() const override { return '.'; }
		std::string do_grouping() const override { return "\3"; }
	};
	const std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
	std::string s;
	KOR::append_double(s, 1234567.25, KOR::NN_FIXED, 2);
	s += ' ';
	KOR::append_unsigned(s, 1234567);
	std::locale::global(old);
	EXPECT_EQ(s, "1234567.25 1234567");
}
