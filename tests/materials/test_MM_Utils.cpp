/*
 * Checks the helpers that write keyword lines and function blocks of a material, and those that
 * test base parameters against a range. Written text is compared character by character, since the
 * column layout is part of the result. The range checks answer with a bool and explain a refusal
 * in one warning instead of throwing, so the tests compare both the answer and the captured
 * message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include "MaterialTestHelpers.h"
#include "TestMessageCapture.h"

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
		// The call returns the stream, so the value can be chained directly behind the keyword.
		MM::write_keyword(out, "  ", 24, c.keyword) << 1800;
		EXPECT_EQ(out.str(), std::string(c.line) + "1800");
		// the value starts in column 30 unless the keyword is longer than the field
		if (std::string(c.keyword).size() <= 24) {
			// Indent 2, keyword field 24 and the three characters of the equals sign with its
			// blanks fill indices 0 to 28.
			EXPECT_EQ(out.str().find("1800"), 29u);
		}
	}
	// the stream is left in left-aligned mode
	std::ostringstream out;
	// The alignment outlasts the call, so code that writes right-aligned numbers to the same
	// stream afterwards has to set it again.
	MM::write_keyword(out, "", 24, "X");
	EXPECT_TRUE(out.flags() & std::ios_base::left);
}


TEST(MM_Utils, FunctionBlocksHoldNameAndTwoValueLines) {
	KOR::LinearSpline spline;
	spline.setValues({ 273.15, 293.15 }, { 0, 2e6 });
	std::ostringstream out;
	// The stream's default format turns 2e6 into 2e+06. These 5 characters are padded to 15 and
	// followed by two blanks, which makes the 12 blanks expected at the end.
	MM::write_spline(out, "  ", 24, spline, "u(T)");
	// 2 blanks, "FUNCTION = " and 13 blanks, the name; values indented by 6 blanks, each in a
	// field of 15 characters followed by two blanks
	EXPECT_EQ(out.str(),
			  "  FUNCTION = " + std::string(13, ' ') + "u(T)\n" +
			  std::string(6, ' ') + "273.15" + std::string(11, ' ') + "293.15" + std::string(11, ' ') + "\n" +
			  std::string(6, ' ') + "0" + std::string(16, ' ') + "2e+06" + std::string(12, ' ') + "\n");

	// An empty spline writes nothing at all, not even the line with the function name.
	std::ostringstream none;
	MM::write_spline(none, "  ", 24, KOR::LinearSpline(), "u(T)");
	EXPECT_EQ(none.str(), "");
}


TEST(MM_Utils, BaseParameterRangeChecks) {
	const char * const FUNC_ID = "[Test::prepare]";
	const double MAX = std::numeric_limits<double>::max();
	struct Case {
		const char *	name;
		bool			given;
		double			value, minValue, maxValue;
		bool			passes;
		const char *	warning;
	};
	// Both bounds belong to the range. A value that is not a number has to be refused too,
	// although every ordered comparison with it is false, so a plain test for "below the minimum"
	// would let it pass; it is reported against the lower bound.
	const Case cases[] = {
		{ "missing", false, 0, 1e-20, MAX, false, "Parameter THETA_EFF missing for moisture storage models." },
		{ "zero", true, 0, 1e-20, MAX, false, "Parameter THETA_EFF (=0) should be >= 1e-20." },
		{ "negative", true, -0.5, 1e-20, MAX, false, "Parameter THETA_EFF (=-0.5) should be >= 1e-20." },
		{ "above", true, 2, 0, 1, false, "Parameter THETA_EFF (=2) should be <= 1." },
		{ "not a number", true, std::nan(""), 1e-20, MAX, false, "Parameter THETA_EFF (=nan) should be >= 1e-20." },
		{ "at the lower bound", true, 1e-20, 1e-20, MAX, true, nullptr },
		{ "at the upper bound", true, 1, 0, 1, true, nullptr },
		{ "at the largest double", true, MAX, 1e-20, MAX, true, nullptr },
		{ "inside", true, 0.3, 1e-20, MAX, true, nullptr },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m;
		if (c.given)
			test::setStorage(m, MM::Material::THETA_EFF, c.value);
		test::MessageCapture messages;
		EXPECT_EQ(MM::checkStorageParameter(&m, MM::Material::THETA_EFF, "moisture storage models", FUNC_ID,
											c.minValue, c.maxValue), c.passes);
		// No warning expected: the capture has to be empty, and the checks of the message are
		// skipped.
		if (c.warning == nullptr) {
			EXPECT_TRUE(messages.m_entries.empty());
			continue;
		}
		// Stops before the first entry is read if there is none, and rules out a second warning
		// for the same parameter.
		ASSERT_EQ(messages.m_entries.size(), 1u);
		const test::MessageCapture::Entry & e = messages.m_entries[0];
		EXPECT_EQ(e.text, c.warning);
		EXPECT_EQ(e.type, KOR::MSG_WARNING);
		EXPECT_EQ(e.level, 3);
		EXPECT_EQ(e.functionId, FUNC_ID);
	}

	// the transport form names the transport keyword of the direction
	MM::Material m;
	test::MessageCapture messages;
	EXPECT_FALSE(MM::checkTransportParameter(&m, MM::Material::MEW_V, "standard vapor diffusion model", FUNC_ID, 1e-20, MAX));
	test::setTransport(m, MM::Material::MEW_W, 0);
	EXPECT_FALSE(MM::checkTransportParameter(&m, MM::Material::MEW_W, "standard vapor diffusion model", FUNC_ID, 1e-20, MAX));
	test::setTransport(m, MM::Material::MEW, 8);
	EXPECT_TRUE(MM::checkTransportParameter(&m, MM::Material::MEW, "standard vapor diffusion model", FUNC_ID, 1e-20, MAX));
	// The accepted MEW adds no message, so the two refusals remain in the order of the calls.
	EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING),
			  (std::vector<std::string>{"Parameter MEW_V missing for standard vapor diffusion model.",
										"Parameter MEW_W (=0) should be >= 1e-20."}));
}
