/*
 * Checks the header listing of output files by capturing the messages it sends and comparing their
 * texts in order. The listing is run on files on disk, with and without a geometry file, and
 * directly on objects held in memory. Each listing line has a fixed position, which the tests use
 * as an index; a warning sent ahead of the listing moves all lines down by one. The captured
 * messages add up over several listings, so they are cleared before a test lists again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ListResFileHeader.h>
#include <RESFILE_ResFile.h>

#include "GeoFileTestUtils.h"
#include "ResFileTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<std::string> Texts;

class ListResFileHeader : public test::TempDirTest {
protected:
	/*! The texts of the messages; every one must be a progress message without function id at
		verbosity level -1 unless it is the warning of a missing geometry.
	*/
	Texts texts() const {
		Texts t;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
			if (e.type != KOR::MSG_WARNING) {
				EXPECT_EQ(e.type, KOR::MSG_PROGRESS) << e.text;
				EXPECT_EQ(e.functionId, "") << e.text;
			}
			// The level is checked for warnings too; only the type and the function id are exempt.
			EXPECT_EQ(e.level, -1) << e.text;
			t.push_back(e.text);
		}
		return t;
	}

	test::MessageCapture	m_messages;
};

/*! A grid of the given numbers of columns and rows (one z width). */
RESFILE::GeoFile grid(unsigned int columns, unsigned int rows) {
	RESFILE::GeoFile geo;
	geo.m_materials = { test::material(1, 0xFF000000u, "Brick") };
	geo.m_grid.xWidths.assign(columns, 0.1);
	geo.m_grid.yWidths.assign(rows, 0.1);
	geo.m_grid.zWidths = {1};
	// Assigning the widths does not update the type, so it has to be derived after all three
	// directions are filled.
	geo.m_grid.updateConstructionType();
	return geo;
}

} // namespace


TEST_F(ListResFileHeader, ReferenceOutputWithoutGeometryFile) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, fileName("ref.h6b"), true);
	rf.m_type = RESFILE::ResFile::REFERENCE;
	rf.m_spaceType = RESFILE::ResFile::SPACE_MEAN;
	rf.m_quantity = "T|RH";
	// Without a geometry name there is nothing to look for, so the listing below starts without a
	// warning and shows the materials as unknown.
	rf.m_geoFileName.clear();
	rf.writeHeader();
	// One value for each of the two quantities in "T|RH"; the two appended rows are the 2 time
	// points listed at the end.
	const std::vector<double> values = {20, 0.5};
	rf.appendData(0, values.data());
	rf.appendData(3600, values.data());
	rf.close();

	RESFILE::listResFileHeader(fileName("ref.h6b"));
	// The empty text stands where the columns and rows would be listed. It is still sent as a
	// message, which keeps the positions of the later lines.
	EXPECT_EQ(texts(), (Texts{
		"Output type    : SINGLE\n",
		"Quantity       : T|RH\n",
		"Space type     : MEAN\n",
		"Time type      : NONE\n",
		"Value unit     : C\n",
		"Time unit      : h\n",
		"Start year     : 2020\n",
		"Data format    : 2D [time, value]\n",
		"Reference      : 2\n",
		"Materials      : <...>\n",
		"Geometry       : Plane 1D structure\n",
		"",
		"Time points    : 2\n"}));
}


TEST_F(ListResFileHeader, GeometryFileBesideTheOutputFile) {
	RESFILE::GeoFile geo = test::threeLayers();
	geo.m_isBinary = false;
	geo.m_filename = fileName("a.g6a");
	geo.write(nullptr);
	test::writeFieldFile(fileName("t.h6o"), false, {0}, {{20, 21}});

	RESFILE::listResFileHeader(fileName("t.h6o"));
	const Texts listed = texts();
	ASSERT_EQ(listed.size(), 13u);
	EXPECT_EQ(listed[0], "Output type    : FIELD\n");
	EXPECT_EQ(listed[7], "Data format    : undefined\n");
	// The counts of materials and columns come from the geometry file, which shows that it was
	// found and read.
	EXPECT_EQ(Texts(listed.begin() + 8, listed.end()), (Texts{
		"Elements       : 2\n",
		"Materials      : 2\n",
		"Geometry       : Plane 1D structure\n",
		", 3 columns, 1 row\n",
		"Time points    : 1\n"}));

	// without it: a warning, then the listing of an empty geometry
	std::remove(fileName("a.g6a").str().c_str());
	// Drops the messages of the first listing, so that the warning is entry 0.
	m_messages.m_entries.clear();
	RESFILE::listResFileHeader(fileName("t.h6o"));
	const Texts withWarning = texts();
	ASSERT_EQ(withWarning.size(), 14u);
	EXPECT_EQ(withWarning[0], "Cannot read geofile from " + fileName("t.h6o").str());
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(m_messages.m_entries[0].functionId, "ResFile::listResFileHeader");
	// With the warning in front, the materials line moves from index 9 to 10. The range ends
	// before the time points, which leaves the materials, the geometry and the empty size text.
	EXPECT_EQ(Texts(withWarning.begin() + 10, withWarning.end() - 1),
			  (Texts{"Materials      : <...>\n", "Geometry       : Plane 1D structure\n", ""}));

	// an output file that cannot be read is an error
	EXPECT_EQ(test::stackTexts([&] { RESFILE::listResFileHeader(fileName("none.h6o")); }).back(),
			  "Error reading ResFile file '" + fileName("none.h6o").str() + "'");
}


TEST_F(ListResFileHeader, GeometrySizes) {
	RESFILE::ResFile rf;
	struct Case { unsigned int columns, rows; Texts lines; };
	// The structure counts as 2D only if there is more than one column and more than one row, so 2
	// x 1 stays 1D. A count of 1 takes the singular word.
	const std::vector<Case> cases = {
		{40, 25, {"Geometry       : Plane 2D structure", ", 40 columns, 25 rows\n"}},
		{1, 1, {"Geometry       : Plane 1D structure\n", ", 1 column, 1 row\n"}},
		{2, 1, {"Geometry       : Plane 1D structure\n", ", 2 columns, 1 row\n"}},
	};
	for (const Case & c : cases) {
		m_messages.m_entries.clear();
		RESFILE::listResFileHeader(rf, grid(c.columns, c.rows));
		const Texts listed = texts();
		ASSERT_EQ(listed.size(), 13u);
		EXPECT_EQ(Texts(listed.begin() + 10, listed.begin() + 12), c.lines);
		// an empty object: undefined types and no positions
		EXPECT_EQ(listed[0], "Output type    : <...>\n");
		EXPECT_EQ(listed[2], "Space type     : <...>\n");
		EXPECT_EQ(listed[3], "Time type      : <...>\n");
		EXPECT_EQ(listed[6], "Start year     : -10000\n");
		EXPECT_EQ(listed[8], "Elements/Sides : <...>\n");
		EXPECT_EQ(listed[9], "Materials      : 1\n");
	}
	RESFILE::GeoFile rotation = grid(3, 3);
	rotation.m_grid.zWidths = {0};
	// grid() derived the type from a z width of 1. Without this second call the 3 x 3 grid would
	// keep the plane type.
	rotation.m_grid.updateConstructionType();
	m_messages.m_entries.clear();
	rf.m_type = RESFILE::ResFile::FLUX;
	rf.m_nums = {4};
	RESFILE::listResFileHeader(rf, rotation);
	// The type FLUX turns the label into "Sides", and the value is the number of entries in
	// m_nums, not the side number 4 stored there.
	EXPECT_EQ(texts()[8], "Sides          : 1\n");
	EXPECT_EQ(texts()[10], "Geometry       : Rotation symmetric 3D structure");
}
