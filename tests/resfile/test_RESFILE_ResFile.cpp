/*
 * Checks the parts of an output file object that need no file: the conversion between keywords and
 * enumeration values, the defaults, and the choice of the data format. The format is found by
 * looking up the selected element or side numbers in a geometry and counting the grid directions
 * in which their cells differ. cells() builds such a geometry from a list of cell indices.
 * Failures in choosing the format do not throw; they return the undetermined format and send one
 * message, which the tests capture and clear between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <RESFILE_Constants.h>
#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "GeoFileTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef RESFILE::ResFile RF;

/*! A geometry of one element and one side per given grid cell (i, j, k), numbered in order,
	in a grid of 4 x 3 x 2 cells.
*/
RESFILE::GeoFile cells(const std::vector<std::vector<unsigned int> > & ijk) {
	RESFILE::GeoFile geo;
	// A geometry whose version is still unset is reported as uninitialized, so the lookup needs a
	// version here.
	geo.m_majorFileVersion = 7;
	geo.m_grid.xWidths.assign(4, 1);
	geo.m_grid.yWidths.assign(3, 1);
	geo.m_grid.zWidths.assign(2, 1);
	for (unsigned int n = 0; n < ijk.size(); ++n) {
		// The number equals the position in the table, and elements and sides get the same cells.
		// A selection therefore gives the same format for FIELD and FLUX.
		geo.m_elements.push_back(test::element(n, 0, 0, 0, ijk[n][0], ijk[n][1], ijk[n][2], 0));
		geo.m_sides.push_back(test::side(n, 0, 0, 0, ijk[n][0], ijk[n][1], ijk[n][2], 0));
	}
	return geo;
}

} // namespace


TEST(ResFile, KeywordsOfTheEnumerations) {
	EXPECT_EQ(RF::type2string(RF::FIELD), "FIELD");
	EXPECT_EQ(RF::type2string(RF::FLUX), "FLUX");
	EXPECT_EQ(RF::type2string(RF::REFERENCE), "REFERENCE");
	std::string where;
	// The undefined type throws, unlike the undefined space and time types, which turn into
	// "UNKNOWN" below.
	EXPECT_EQ(test::exceptionText([] { RF::type2string(RF::UNDEFINED_TYPE); }, &where), "Invalid/undefined type.");
	EXPECT_EQ(where, "[ResFile::type2string]");

	struct TypeCase { std::string text; RF::type_t type; };
	// The keyword is searched anywhere in the text, so a trailing carriage return or a longer word
	// such as "FLUXES" does no harm. The search is case-sensitive, and a text without keyword
	// gives the undefined value instead of an exception.
	for (const TypeCase & c : std::vector<TypeCase>{ {"REFERENCE", RF::REFERENCE}, {"FLUXES", RF::FLUX},
			{" FIELD\r", RF::FIELD}, {"", RF::UNDEFINED_TYPE}, {"field", RF::UNDEFINED_TYPE} })
		EXPECT_EQ(RF::string2type(c.text), c.type) << c.text;

	struct SpaceCase { std::string text; RF::spaceType_t type; };
	// "MEAN SINGLE" holds two keywords and gives SINGLE, so the order of the tests matters, not
	// the order in the text.
	for (const SpaceCase & c : std::vector<SpaceCase>{ {"SINGLE", RF::SPACE_SINGLE}, {"xMEANx", RF::SPACE_MEAN},
			{"MEAN SINGLE", RF::SPACE_SINGLE}, {"INTEGRAL", RF::SPACE_INTEGRAL}, {"UNKNOWN", RF::UNDEFINED_SPACE_TYPE} })
		EXPECT_EQ(RF::string2spaceType(c.text), c.type) << c.text;

	struct TimeCase { std::string text; RF::timeType_t type; };
	for (const TimeCase & c : std::vector<TimeCase>{ {"NONE", RF::TIME_NONE}, {"MEAN", RF::TIME_MEAN},
			{"INTEGRAL", RF::TIME_INTEGRAL}, {"UNKNOWN", RF::UNDEFINED_TIME_TYPE} })
		EXPECT_EQ(RF::string2timeType(c.text), c.type) << c.text;

	EXPECT_EQ(RF::spaceType2string(RF::SPACE_MEAN), "MEAN");
	EXPECT_EQ(RF::spaceType2string(RF::UNDEFINED_SPACE_TYPE), "UNKNOWN");
	EXPECT_EQ(RF::timeType2string(RF::TIME_INTEGRAL), "INTEGRAL");
	// A value outside the enumeration falls back to the same word as the undefined one.
	EXPECT_EQ(RF::timeType2string(static_cast<RF::timeType_t>(17)), "UNKNOWN");
	EXPECT_EQ(RF::dataFormat2String(RF::DF_2D), "2D [time, value]");
	EXPECT_EQ(RF::dataFormat2String(RF::DF_3D), "3D [time, vector of values]");
	EXPECT_EQ(RF::dataFormat2String(RF::DF_4D), "4D [time, matrix 2x2 of values]");
	EXPECT_EQ(RF::dataFormat2String(RF::DF_5D), "5D [time, matrix 3x3 of values]");
	EXPECT_EQ(RF::dataFormat2String(RF::DF_UNDETERMINED), "undefined");
}


TEST(ResFile, DefaultsAndClear) {
	RF rf;
	EXPECT_TRUE(rf.m_isBinary);
	EXPECT_EQ(rf.m_precision, -1);
	EXPECT_EQ(rf.m_type, RF::UNDEFINED_TYPE);
	EXPECT_EQ(rf.m_spaceType, RF::UNDEFINED_SPACE_TYPE);
	EXPECT_EQ(rf.m_timeType, RF::UNDEFINED_TIME_TYPE);
	EXPECT_EQ(rf.m_startYear, RESFILE::INVALID_START_YEAR);
	EXPECT_EQ(rf.m_dataFormat, RF::DF_UNDETERMINED);
	EXPECT_EQ(rf.m_iMin, -1);
	EXPECT_EQ(rf.m_kMax, -1);
	rf.m_quantity = "x";
	// The default is true, so the flag has to be turned off for clear() to have something to
	// restore.
	rf.m_isBinary = false;
	rf.setData({0}, {{1}});
	rf.clear();
	EXPECT_TRUE(rf.m_isBinary);
	EXPECT_TRUE(rf.m_quantity.empty());
	EXPECT_TRUE(rf.m_timepoints.empty());
	EXPECT_EQ(rf.m_nValues, 0u);
}


// Expected formats: the number of grid directions in which the selected cells differ.
TEST(ResFile, DataFormatFromTheSelectedGridCells) {
	test::MessageCapture messages;
	struct Case {
		std::vector<std::vector<unsigned int> > ijk;
		RF::dataFormat_t format;
		std::vector<int> ranges;	// iMin, iMax, jMin, jMax, kMin, kMax
	};
	// Cells (1, 0, 0) and (2, 1, 0) differ in i and j, which makes two directions and DF_4D; a
	// difference in k as well makes DF_5D. It does not matter which direction varies. Two
	// selections of the same cell differ in none, so no format can be chosen.
	const std::vector<Case> cases = {
		{ {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, RF::DF_3D, {1, 3, 0, 0, 0, 0} },
		{ {{1, 0, 0}, {1, 1, 0}}, RF::DF_3D, {1, 1, 0, 1, 0, 0} },
		{ {{1, 0, 0}, {2, 1, 0}}, RF::DF_4D, {1, 2, 0, 1, 0, 0} },
		{ {{1, 0, 0}, {2, 1, 1}}, RF::DF_5D, {1, 2, 0, 1, 0, 1} },
		{ {{2, 2, 1}, {2, 2, 1}}, RF::DF_UNDETERMINED, {2, 2, 2, 2, 1, 1} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.format);
		for (RF::type_t type : {RF::FIELD, RF::FLUX}) {
			messages.m_entries.clear();
			RF rf;
			rf.m_type = type;
			// More than one value is needed here, as a single value per time point is 2D whatever
			// the cells are.
			rf.m_nValues = static_cast<unsigned int>(c.ijk.size());
			for (unsigned int n = 0; n < c.ijk.size(); ++n)
				rf.m_nums.push_back(n);
			EXPECT_EQ(rf.determineDataFormat(cells(c.ijk)), c.format);
			EXPECT_EQ(rf.m_dataFormat, c.format);
			// The ranges are filled in even when the format stays undetermined, as the last case
			// shows.
			EXPECT_EQ((std::vector<int>{rf.m_iMin, rf.m_iMax, rf.m_jMin, rf.m_jMax, rf.m_kMin, rf.m_kMax}), c.ranges);
			if (c.format == RF::DF_UNDETERMINED) {
				ASSERT_EQ(messages.m_entries.size(), 1u);
				EXPECT_EQ(messages.m_entries[0].text, "Cannot determine data format.");
				EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
				EXPECT_EQ(messages.m_entries[0].functionId, "[ResFile::determineDataFormat]");
				EXPECT_EQ(messages.m_entries[0].level, -1);
			}
			else {
				EXPECT_TRUE(messages.m_entries.empty());
			}
		}
	}
}


TEST(ResFile, DataFormatFailures) {
	test::MessageCapture messages;
	RESFILE::GeoFile geo = cells({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
	struct Case { RF::type_t type; std::vector<unsigned int> nums; std::string message; };
	// Now there are four elements but three sides, so number 3 is a valid element and an invalid
	// side. This tells apart which table the lookup uses.
	geo.m_elements.push_back(test::element(3, 0, 0, 0, 3, 0, 0, 0));	// more elements than sides
	const std::vector<Case> cases = {
		{ RF::FLUX, {0, 3}, "Invalid side index #3, sides vector has only 3 entries." },
		{ RF::FIELD, {0, 4}, "Invalid element index #4, elements vector has only 4 entries." },
		{ RF::FIELD, {}, "Cannot determine data format." },
	};
	for (const Case & c : cases) {
		messages.m_entries.clear();
		RF rf;
		rf.m_type = c.type;
		rf.m_nums = c.nums;
		// Stays at 2 even for the case with no numbers, so that the empty selection reaches the
		// lookup rather than ending as 2D.
		rf.m_nValues = 2;
		EXPECT_EQ(rf.determineDataFormat(geo), RF::DF_UNDETERMINED);
		ASSERT_EQ(messages.m_entries.size(), 1u);
		EXPECT_EQ(messages.m_entries[0].text, c.message);
	}
	// the side table of a FLUX output is used though the element table is larger
	RF flux;
	flux.m_type = RF::FLUX;
	flux.m_nums = {0, 2};
	flux.m_nValues = 2;
	// Sides 0 and 2 lie at i = 0 and i = 2 in the same row and layer, so one direction varies.
	EXPECT_EQ(flux.determineDataFormat(geo), RF::DF_3D);

	messages.m_entries.clear();
	RESFILE::GeoFile empty;
	RF rf;
	rf.m_type = RF::FIELD;
	rf.m_nums = {0, 1};
	rf.m_nValues = 2;
	EXPECT_EQ(rf.determineDataFormat(empty), RF::DF_UNDETERMINED);
	// With a version set the first check passes, and the next one complains about the missing
	// elements.
	empty.m_majorFileVersion = 7;
	EXPECT_EQ(rf.determineDataFormat(empty), RF::DF_UNDETERMINED);
	ASSERT_EQ(messages.m_entries.size(), 2u);
	EXPECT_EQ(messages.m_entries[0].text, "Empty/uninitialized geometry data.");
	EXPECT_EQ(messages.m_entries[1].text, "Missing/empty elements vector in Geometry file.");

	// one value per time point or a reference output: 2D without looking at the geometry
	messages.m_entries.clear();
	rf.m_nValues = 1;
	EXPECT_EQ(rf.determineDataFormat(RESFILE::GeoFile()), RF::DF_2D);
	rf.m_nValues = 2;
	// There are two values again, so only the type REFERENCE can lead to 2D here. The default
	// geometry would otherwise cause a message.
	rf.m_type = RF::REFERENCE;
	EXPECT_EQ(rf.determineDataFormat(RESFILE::GeoFile()), RF::DF_2D);
	EXPECT_TRUE(messages.m_entries.empty());
}
