#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <KOR_LinearSpline.h>

#include <MM_Utils.h>

TEST(MM_Utils, KeywordLinesPadTheKeywordColumn) {
	struct Case { const char * keyword; const char * line; };
	const Case cases[] = {
		{ "RHO", "  RHO                      = " },
		{ "ABCDEFGHIJKLMNOPQRSTUVWX", "  ABCDEFGHIJKLMNOPQRSTUVWX = " },				// exactly 24 characters
		{ "SHORT_PRODUCT_DESCRIPTION_X1", "  SHORT_PRODUCT_DESCRIPTION_X1 = " },		// longer: not cut
		{ "", "                           = " },
	};
	for (const Case & c : cases) {
		std::ostringstream out;
		MM::write_keyword(out, "  ", 24, c.keyword) << 1800;
		EXPECT_EQ(out.str(), std::string(c.line) + "1800");
		// the value starts in column 30 unless the keyword is longer than the field
		if (std::string(c.keyword).size() <= 24) {
			EXPECT_EQ(out.str().find("1800"), 29u);
		}
	}
	// the stream is left in left-aligned mode
	std::ostringstream out;
	MM::write_keyword(out, "", 24, "X");
	EXPECT_TRUE(out.flags() & std::ios_base::left);
}


TEST(MM_Utils, FunctionBlocksHoldNameAndTwoValueLines) {
	KOR::LinearSpline spline;
	spline.setValues({ 273.15, 293.15 }, { 0, 2e6 });
	std::ostringstream out;
	MM::write_spline(out, "  ", 24, spline, "u(T)");
	// 2 blanks, "FUNCTION = " and 13 blanks, the name; values indented by 6 blanks, each in a
	// field of 15 characters followed by two blanks
	EXPECT_EQ(out.str(),
			  "  FUNCTION = " + std::string(13, ' ') + "u(T)\n" +
			  std::string(6, ' ') + "273.15" + std::string(11, ' ') + "293.15" + std::string(11, ' ') + "\n" +
			  std::string(6, ' ') + "0" + std::string(16, ' ') + "2e+06" + std::string(12, ' ') + "\n");

	std::ostringstream none;
	MM::write_spline(none, "  ", 24, KOR::LinearSpline(), "u(T)");
	EXPECT_EQ(none.str(), "");
}
