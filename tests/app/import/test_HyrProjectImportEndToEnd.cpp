// The version-5 import end to end: the two-layer wall of tests/data/import/wall5 converts, the
// converted project opens, and the built solver computes it to the results of the same wall
// written by hand in the current format (wall5_expected.h6p, written from the version-5 file).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <HYGRION_Interface.h>

#include <RESFILE_ResFile.h>

#include "ImportTestSupport.h"
#include "TestProcess.h"

namespace {

/*! Time points (s) and rows of values of an output file. */
struct Rows {
	std::vector<double>					m_times;
	std::vector<std::vector<double> >	m_values;
};

Rows readRows(const std::string & path) {
	RESFILE::ResFile f;
	f.read(KOR::Path(path), false, nullptr);
	Rows r;
	r.m_times = f.m_timepoints;
	for (unsigned int i = 0; i < f.m_timepoints.size(); ++i) {
		const double * row = f.data(i);
		r.m_values.push_back(row == nullptr ? std::vector<double>() : std::vector<double>(row, row + f.m_nValues));
	}
	return r;
}

class HyrProjectImportEndToEndTest : public test::ImportTest {
protected:
	void SetUp() override {
		std::filesystem::copy(std::string(HYGRION_TEST_DATA_DIR) + "/import/wall5", m_tmp.path(),
							  std::filesystem::copy_options::recursive);
	}

	/*! Runs the solver on one thread on the project 'name' of the folder; its exit code. */
	int solve(const std::string & name) {
		const test::ProcessResult r = test::runProcess(HYGRION_SOLVER_PROGRAM, { "--num-threads=1", name }, m_tmp.path());
		EXPECT_EQ(r.err, "") << name;
		return r.exitCode;
	}
};


TEST_F(HyrProjectImportEndToEndTest, ConvertedWallComputesAsTheWallWrittenByHand) {
	m_script.m_target = QString::fromStdString(m_tmp.file("wall5.h6p"));
	m_script.m_modalResult = 1;
	QString name = QString::fromStdString(m_tmp.file("wall5.hpj"));
	ASSERT_EQ(m_dlg.importProject(name), 1) << log();
	EXPECT_EQ(name, m_script.m_target);
	// no red lines; the climate selection was answered with no station
	EXPECT_EQ(log().find("color:#D00000"), std::string::npos) << log();
	EXPECT_EQ(m_script.m_climateSelections, 1);

	HYGRION::Project p;
	ASSERT_NO_THROW(p.readXML(m_tmp.file("wall5.h6p"), false));
	EXPECT_FALSE(p.m_init.m_climateDataFilePath.isValid());
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), 2u);
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_filename.str(), "${Project Directory}/materials/Masonry5.m6");
	EXPECT_EQ(p.m_materials.m_materialReferences[1].m_filename.str(),
			  "${Project Directory}/materials/Lime_plaster_100000.m6");
	const std::vector<HYGRION::Interface> & interfaces = p.m_conditions.m_interfaceList;
	ASSERT_EQ(interfaces.size(), 2u);
	EXPECT_EQ(interfaces[0].m_name, "Facade");
	EXPECT_EQ(interfaces[0].m_bcReferences, (std::vector<std::string>{ "Outside heat", "Outside vapour" }));
	EXPECT_EQ(interfaces[1].m_name, "Room side");
	EXPECT_EQ(p.m_conditions.m_ccList.size(), 4u);
	EXPECT_EQ(p.m_conditions.m_bcList.size(), 4u);
	EXPECT_EQ(p.m_conditions.m_icList.size(), 2u);

	ASSERT_EQ(solve("wall5.h6p"), 0);
	ASSERT_EQ(solve("wall5_expected.h6p"), 0);
	for (const char * output : { "T", "RH" }) {
		SCOPED_TRACE(output);
		const Rows converted = readRows(m_tmp.file(std::string("wall5/results/") + output + ".h6o"));
		const Rows expected = readRows(m_tmp.file(std::string("wall5_expected/results/") + output + ".h6o"));
		// hourly rows of ten days, one value per element
		ASSERT_EQ(expected.m_times.size(), 241u);
		ASSERT_EQ(converted.m_times, expected.m_times);
		for (std::size_t i = 0; i < expected.m_times.size(); ++i) {
			ASSERT_EQ(expected.m_values[i].size(), 8u);
			ASSERT_EQ(converted.m_values[i].size(), 8u);
			for (std::size_t j = 0; j < 8; ++j) {
				const double a = converted.m_values[i][j];
				const double b = expected.m_values[i][j];
				ASSERT_LE(std::fabs(a - b), 1e-9 * std::max(std::fabs(a), std::fabs(b)))
					<< "row " << i << ", element " << j << ": " << a << " and " << b;
			}
		}
	}

	// and the run is a wall between its climates: temperatures between 5 C and 20 C, rising
	// towards the room after ten days
	const Rows t = readRows(m_tmp.file("wall5_expected/results/T.h6o"));
	const std::vector<double> & last = t.m_values.back();
	for (std::size_t j = 0; j < last.size(); ++j) {
		EXPECT_GT(last[j], 5) << j;
		EXPECT_LT(last[j], 20) << j;
		if (j > 0) {
			EXPECT_GT(last[j], last[j - 1]) << j;
		}
	}
}

} // namespace
