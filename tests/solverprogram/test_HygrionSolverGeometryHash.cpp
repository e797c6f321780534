// The link between output files and their geometry file, end to end: the built solver computes
// the heat wall of tests/data/solver in text and in binary form, VornOutputConverter converts
// its outputs to the other form and back. Every output file written names a geometry file whose
// bytes behind the 16-byte head hash to the value the output carries (GEO_FILE_HASH), and so do
// the tables read back from that file (GeoFile::hashCode, the value a reader compares).
//
// The insulation's name carries runs of blanks ("Mineral  wool   board"): the text form holds
// it as "Mineral wool board", as its reader gives it back.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Path.h>
#include <KOR_crypt.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

/*! The hash of a file's bytes behind its 16-byte head. */
unsigned int bytesHash(const std::string & path) {
	const std::string bytes = test::readFile(path);
	return bytes.size() < 16 ? 0u : KOR::SuperFastHash(bytes.substr(16));
}

/*! The hash of the tables read from a geometry file. */
unsigned int readBackHash(const std::string & path) {
	RESFILE::GeoFile geo;
	geo.read(KOR::Path(path), nullptr);
	return geo.hashCode();
}

/*! What an output file's header says of its geometry: the file name and the hash. */
struct GeometryLink {
	std::string		m_geoFileName;
	unsigned int	m_geoFileHash = 0;
};

GeometryLink header(const std::string & path) {
	RESFILE::ResFile f;
	f.read(KOR::Path(path), true, nullptr);
	return GeometryLink{f.m_geoFileName.str(), f.m_geoFileHash};
}


class GeometryHashRun : public ::testing::Test {
protected:
	void SetUp() override {
		std::filesystem::copy(HYGRION_TEST_DATA_DIR "/solver", m_tmp.path(), std::filesystem::copy_options::recursive);
		std::string material = test::readFile(m_tmp.file("materials/Insulation.m6"));
		const std::string name = "en: Insulation";
		ASSERT_NE(material.find(name), std::string::npos);
		material.replace(material.find(name), name.size(), "en: Mineral  wool   board");
		m_tmp.writeFile("materials/Insulation.m6", material);
	}

	/*! Runs the wall as 'project' with outputs in the given form; returns its results directory. */
	std::string runSolver(const std::string & project, bool binary) {
		std::string text = test::readFile(m_tmp.file("heat_wall.h6p"));
		if (binary) {
			const std::string outputs = "\t<Outputs>\n";
			const std::size_t pos = text.find(outputs);
			EXPECT_NE(pos, std::string::npos);
			text.insert(pos + outputs.size(), "\t\t<KOR:Flag name=\"BinaryFormat\">true</KOR:Flag>\n");
		}
		m_tmp.writeFile(project + ".h6p", text);
		::setenv("OMP_NUM_THREADS", "1", 1);
		const test::ProcessResult r = test::runProcess(HYGRION_SOLVER, {project + ".h6p"}, m_tmp.path());
		::unsetenv("OMP_NUM_THREADS");
		EXPECT_EQ(r.exitCode, 0) << r.err;
		return m_tmp.file(project + "/results");
	}

	/*! Runs the converter in the results directory 'dir'. */
	void convert(const std::string & dir, const std::vector<std::string> & args) {
		const test::ProcessResult r = test::runProcess(VORN_OUTPUT_CONVERTER, args, dir);
		ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
	}

	/*! The output file 'path' names a geometry file that exists, and carries the hash of its
		bytes and of its tables read back; returns the geometry file's path.
	*/
	static std::string expectLinked(const std::string & path) {
		SCOPED_TRACE(path);
		const GeometryLink f = header(path);
		const std::string geo = (std::filesystem::path(path).parent_path() / f.m_geoFileName).string();
		EXPECT_TRUE(std::filesystem::exists(geo)) << geo;
		EXPECT_EQ(f.m_geoFileHash, bytesHash(geo));
		EXPECT_EQ(f.m_geoFileHash, readBackHash(geo));
		return geo;
	}

	test::TempDir m_tmp{"hygrion_geometry_hash"};
};

} // namespace


// Every output file of a run in either form carries the hash of the one geometry file of the
// run; the two forms hash differently.
TEST_F(GeometryHashRun, SolverOutputsCarryTheHashOfTheirGeometryFile) {
	unsigned int hashes[2] = {0, 0};
	for (bool binary : {false, true}) {
		SCOPED_TRACE(binary);
		const std::string results = runSolver(binary ? "wall_bin" : "wall_text", binary);
		std::vector<std::string> outputs;
		std::vector<std::string> geometries;
		for (const std::string & name : test::entries(results)) {
			const std::string ext = std::filesystem::path(name).extension().string();
			if (ext == ".h6o" || ext == ".h6b") {
				EXPECT_EQ(ext, binary ? ".h6b" : ".h6o") << name;
				outputs.push_back(name);
			}
			if (ext == ".g6a" || ext == ".g6b") {
				EXPECT_EQ(ext, binary ? ".g6b" : ".g6a") << name;
				geometries.push_back(results + "/" + name);
			}
		}
		ASSERT_EQ(outputs.size(), 4u);
		ASSERT_EQ(geometries.size(), 1u);
		for (const std::string & name : outputs)
			EXPECT_EQ(expectLinked(results + "/" + name), geometries[0]);
		hashes[binary] = header(results + "/" + outputs[0]).m_geoFileHash;

		RESFILE::GeoFile geo;
		geo.read(KOR::Path(geometries[0]), nullptr);
		ASSERT_EQ(geo.m_materials.size(), 2u);
		EXPECT_EQ(geo.m_materials[0].name, "Brick");
		EXPECT_EQ(geo.m_materials[1].name, binary ? "Mineral  wool   board" : "Mineral wool board");
	}
	EXPECT_NE(hashes[0], hashes[1]);
}


// "bin" and "ascii" write the geometry in the new form and record its hash; with
// "skip-geofile" the output records the hash of the geometry file of that form that the first
// conversion wrote. Text to binary and back gives the solver's text geometry byte for byte.
TEST_F(GeometryHashRun, ConvertedOutputsCarryTheHashOfTheConvertedGeometry) {
	const std::string results = runSolver("wall_text", false);
	const GeometryLink solverFile = header(results + "/Temperatures.h6o");
	const std::string solverGeometry = expectLinked(results + "/Temperatures.h6o");
	const std::string solverBytes = test::readFile(solverGeometry);

	convert(results, {"bin", "Temperatures.h6o"});
	const std::string binaryGeometry = expectLinked(results + "/Temperatures.h6b");
	EXPECT_EQ(std::filesystem::path(binaryGeometry).extension(), ".g6b");
	EXPECT_NE(header(results + "/Temperatures.h6b").m_geoFileHash, solverFile.m_geoFileHash);
	convert(results, {"bin", "Temperatures.h6o", "-o=again.h6b", "--skip-geofile"});
	EXPECT_EQ(expectLinked(results + "/again.h6b"), binaryGeometry);

	convert(results, {"ascii", "Temperatures.h6b", "-o=back.h6o", "--overwrite-geofile"});
	EXPECT_EQ(expectLinked(results + "/back.h6o"), solverGeometry);
	EXPECT_EQ(header(results + "/back.h6o").m_geoFileHash, solverFile.m_geoFileHash);
	EXPECT_EQ(test::readFile(solverGeometry).substr(16), solverBytes.substr(16));

	// the binary run's output to text and back
	const std::string binaryResults = runSolver("wall_bin", true);
	convert(binaryResults, {"ascii", "Temperatures.h6b"});
	const std::string textGeometry = expectLinked(binaryResults + "/Temperatures.h6o");
	EXPECT_EQ(std::filesystem::path(textGeometry).extension(), ".g6a");
	convert(binaryResults, {"bin", "Temperatures.h6o", "-o=round.h6b", "--overwrite-geofile"});
	expectLinked(binaryResults + "/round.h6b");
}
