// Commands "ascii" and "bin" (ConverterAsciiBinary) on copies of the fixtures: names and
// existing files, written bytes, transformations and mirroring.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <KOR_crypt.h>

#include <RESFILE_GeoFile.h>

#include "ConverterAsciiBinary.h"
#include "ConverterTestUtils.h"

namespace {

typedef std::vector<std::string> Texts;
typedef std::vector<double> Doubles;
typedef std::vector<Doubles> Rows;

/*! A data line as the text form writes it: the time and the values in general notation with
	six digits, left-aligned in fields of 12 and 15 characters.
*/
std::string dataLine(double t, const Doubles & values) {
	char buffer[64];
	std::snprintf(buffer, sizeof(buffer), "%-12g \t", t);
	std::string line = buffer;
	for (double v : values) {
		std::snprintf(buffer, sizeof(buffer), "%-15g\t", v);
		line += buffer;
	}
	return line;
}

/*! The fixture values of the six elements at t hours. */
Doubles wallRow(double t, double factor = 1) {
	Doubles row;
	for (unsigned int e = 0; e < 6; ++e)
		row.push_back(test::wallValue(e, t) * factor);
	return row;
}

/*! The binary file's bytes with the creation time (8 bytes behind the geometry hash) zeroed. */
std::string withoutCreated(std::string bytes) {
	const std::size_t project = 28;	// head 16, offset, count and type 4 each
	std::uint32_t n = 0;
	bytes.copy(reinterpret_cast<char *>(&n), 4, project);
	const std::size_t geo = project + 4 + n;
	bytes.copy(reinterpret_cast<char *>(&n), 4, geo);
	bytes.replace(geo + 4 + n + 4, 8, 8, '\0');
	return bytes;
}

class ConverterAsciiBinaryTest : public test::ConverterTest {
protected:
	void makeResults(const Texts & names) {
		ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_dir) / "results"));
		for (const std::string & n : names)
			m_tmp.writeFile("results/" + n, test::readFile(test::converterData(n)));
	}
};

} // namespace


// "ascii" on results/temperature.h6b writes results/temperature.h6o and the geometry beside the
// one read; generated names are never overwritten, a name given with "output" is.
TEST_F(ConverterAsciiBinaryTest, NamesAndExistingFiles) {
	makeResults({"temperature.h6b", "wall.g6b"});
	run<ConverterAsciiBinary>({"ascii", "results/temperature.h6b"});
	EXPECT_EQ(log(),
			  "Reading data file 'results/temperature.h6b'.\n"
			  "  <t>  for reading input ResFile file.\n"
			  "  <t>  for parsing 10 datasets.\n"
			  "Reading geometry file 'results/wall.g6b'.\n"
			  "  <t>  for reading input geometry file.\n"
			  "\n--- results/temperature.h6b (to ASCII) ---\n"
			  "Writing 'results/temperature.h6o'.\n"
			  " *  <t>  for writing output ResFile file.\n"
			  "Writing 'results/wall.g6a'.\n"
			  " *  <t>  for writing output geometry file.\n"
			  "--------------------------------\n");
	// the text fixture, whose geometry hash is that of wall.g6a, the geometry written (the
	// hash read with wall.g6b is that of the binary form)
	const std::string expected = test::readFile(test::converterData("temperature.h6o"));
	RESFILE::ResFile input;
	input.read(KOR::Path(test::converterData("temperature.h6b")), true, nullptr);
	ASSERT_EQ(input.m_geoFileHash, 3204138616u);
	EXPECT_EQ(test::maskCreated(test::readFile(m_tmp.file("results/temperature.h6o"))), test::maskCreated(expected));
	EXPECT_EQ(test::readFile(m_tmp.file("results/wall.g6a")), test::readFile(test::converterData("wall.g6a")));

	const Texts files = test::entries(m_tmp.file("results"));
	const std::string written = test::readFile(m_tmp.file("results/temperature.h6o"));
	struct Case {
		Texts		args;
		std::string	error;
	};
	const Case cases[] = {
		{ {}, "Output file 'results/temperature.h6o' (file name auto-generated) exists already. Use --output "
			  "command-line option to force overwriting of this file." },
		{ {"-o=results/temperature.h6o"}, "Geometry file 'results/wall.g6a' exists already. Use --overwrite-geofile "
										  "or --skip-geofile flags to specify desired operation." },
	};
	for (const Case & c : cases) {
		Texts args = {"ascii", "results/temperature.h6b"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { run<ConverterAsciiBinary>(args); }, &where), c.error);
		EXPECT_EQ(where, "[ConverterAsciiBinary::run]");
	}
	EXPECT_EQ(test::entries(m_tmp.file("results")), files);
	EXPECT_EQ(test::readFile(m_tmp.file("results/temperature.h6o")), written);

	for (const Texts & flags : {Texts{"--overwrite-geofile"}, Texts{"--skip-geofile"}}) {
		SCOPED_TRACE(flags[0]);
		m_messages.m_entries.clear();
		run<ConverterAsciiBinary>({"ascii", "results/temperature.h6b", "-o=results/temperature.h6o", flags[0]});
		const bool geometryWritten = log().find("Writing 'results/wall.g6a'.") != std::string::npos;
		EXPECT_EQ(geometryWritten, flags[0] == "--overwrite-geofile");
		EXPECT_EQ(test::maskCreated(test::readFile(m_tmp.file("results/temperature.h6o"))), test::maskCreated(expected));
	}
	EXPECT_EQ(test::entries(m_tmp.file("results")), files);
}


// Without a geometry file name "bin" puts geometry.g6b beside the output, "ascii" puts
// geometry.g6a into the working directory; GEO_FILE names it relative to the output. A time
// series has no geometry to write: the output stays, the geometry write fails.
TEST_F(ConverterAsciiBinaryTest, NamesWithoutGeometry) {
	copyFixtures({"reference.h6o"});
	makeResults({"reference.h6o"});
	struct Case {
		Texts		args;
		std::string	output;
		std::string	geoFile;
	};
	const Case cases[] = {
		{ {"bin", "reference.h6o", "--skip-geofile"}, "reference.h6b", "geometry.g6b" },
		{ {"bin", "results/reference.h6o", "--skip-geofile"}, "results/reference.h6b", "geometry.g6b" },
		{ {"ascii", "results/reference.h6o", "-o=results/copy.h6o", "--skip-geofile"}, "results/copy.h6o",
		  "../geometry.g6a" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.output);
		run<ConverterAsciiBinary>(c.args);
		RESFILE::ResFile rf;
		rf.read(KOR::Path(c.output), true, nullptr);
		EXPECT_EQ(rf.m_geoFileName.str(), c.geoFile);
		EXPECT_EQ(rowsOf(c.output), (Rows{{0, 100}, {2, 99}, {4, 98}, {6, 97}, {8, 96}}));
	}
	// a time series has no geometry: none is written, also without "skip-geofile"
	m_messages.m_entries.clear();
	run<ConverterAsciiBinary>({"bin", "reference.h6o", "-o=written.h6b"});
	EXPECT_EQ(rowsOf("written.h6b").size(), 5u);
	EXPECT_FALSE(KOR::Path("geometry.g6b").exists());
	EXPECT_EQ(log().find("Writing 'geometry.g6b'."), std::string::npos) << log();
}


// Text to binary to text gives back the file; binary to binary gives back the bytes.
TEST_F(ConverterAsciiBinaryTest, ConversionKeepsEveryByte) {
	copyFixtures({"temperature.h6o", "temperature.h6b", "wall.g6a", "wall.g6b"});
	run<ConverterAsciiBinary>({"bin", "temperature.h6o", "-o=round.h6b", "--skip-geofile"});
	run<ConverterAsciiBinary>({"ascii", "round.h6b", "-o=round.h6o", "--skip-geofile"});
	const std::string original = test::readFile(test::converterData("temperature.h6o"));
	EXPECT_EQ(test::maskCreated(test::readFile(m_tmp.file("round.h6o"))), test::maskCreated(original));
	EXPECT_EQ(dataLines(m_tmp.file("round.h6o")), dataLines(test::converterData("temperature.h6o")));

	run<ConverterAsciiBinary>({"bin", "temperature.h6b", "-o=copy.h6b", "--skip-geofile"});
	EXPECT_EQ(withoutCreated(test::readFile(m_tmp.file("copy.h6b"))),
			  withoutCreated(test::readFile(test::converterData("temperature.h6b"))));
	// the input itself may be the target
	run<ConverterAsciiBinary>({"bin", "copy.h6b", "-o=copy.h6b", "--skip-geofile"});
	EXPECT_EQ(withoutCreated(test::readFile(m_tmp.file("copy.h6b"))),
			  withoutCreated(test::readFile(test::converterData("temperature.h6b"))));
}


// The converted output carries the hash of its geometry in the new form: that of the file
// written, and with "skip-geofile" the same value (that of the file the geometry's conversion
// writes). A geometry that the binary form cannot hold (no sides) leaves the hash read.
TEST_F(ConverterAsciiBinaryTest, OutputCarriesTheHashOfTheGeometryInTheNewForm) {
	copyFixtures({"temperature.h6o", "wall.g6a"});
	const auto hashOf = [](const std::string & path) {
		RESFILE::ResFile f;
		f.read(KOR::Path(path), true, nullptr);
		return f.m_geoFileHash;
	};
	run<ConverterAsciiBinary>({"bin", "temperature.h6o", "-o=written.h6b"});
	const unsigned int binaryHash = KOR::SuperFastHash(test::readFile(m_tmp.file("wall.g6b")).substr(16));
	EXPECT_EQ(hashOf("written.h6b"), binaryHash);
	EXPECT_NE(binaryHash, 612590285u);	// the text form's hash read
	run<ConverterAsciiBinary>({"bin", "temperature.h6o", "-o=skipped.h6b", "--skip-geofile"});
	EXPECT_EQ(hashOf("skipped.h6b"), binaryHash);

	const std::string geometry = test::readFile(test::converterData("wall.g6a"));
	m_tmp.writeFile("nosides.g6a", geometry.substr(0, geometry.find("\nTABLE  SIDES_GEOMETRY") + 1));
	run<ConverterAsciiBinary>({"bin", "temperature.h6o", "--geofile=nosides.g6a", "-o=nosides.h6b", "--skip-geofile"});
	EXPECT_EQ(hashOf("nosides.h6b"), 612590285u);
	EXPECT_FALSE(KOR::Path("nosides.g6b").exists());
}


// Time selection and scaling are applied to the rows as they are written.
TEST_F(ConverterAsciiBinaryTest, SelectionAndScaling) {
	copyFixtures({"temperature.h6o", "wall.g6a"});
	struct Case {
		Texts		options;
		Texts		lines;
		std::string	scaling;	///< the scaling message, if any
	};
	const Case cases[] = {
		// (20 + e + 0.5 t) / 2 at 2 h and 3 h
		{ {"--timeindex=2,3", "--scale=0.5"}, {dataLine(2, wallRow(2, 0.5)), dataLine(3, wallRow(3, 0.5))},
		  "Scaling all values by 0.5\n" },
		{ {"--last", "--scale=1"}, {dataLine(9, wallRow(9))}, "" },
		// 2.25 h lies a quarter from 2 h to 3 h: 20 + e + 1.125
		{ {"--time=2.25", "--scale=2"}, {dataLine(2.25, wallRow(2.25, 2))}, "Scaling all values by 2\n" },
		{ {"--timeslice=8.5,100", "--scale=0.1234567891234"},
		  {dataLine(8, wallRow(8, 0.1234567891234)), dataLine(9, wallRow(9, 0.1234567891234))},
		  "Scaling all values by 0.1234567891\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.options[0]);
		m_messages.m_entries.clear();
		Texts args = {"ascii", "temperature.h6o", "-o=selected.h6o", "--skip-geofile"};
		args.insert(args.end(), c.options.begin(), c.options.end());
		run<ConverterAsciiBinary>(args);
		EXPECT_EQ(dataLines(m_tmp.file("selected.h6o")), c.lines);
		EXPECT_EQ(headerOf(m_tmp.file("selected.h6o")), headerOf(test::converterData("temperature.h6o")));
		const std::string text = log();
		const std::size_t scaling = text.find("Scaling");
		EXPECT_EQ(scaling == std::string::npos ? std::string() : text.substr(scaling, text.find('\n', scaling) + 1 - scaling),
				  c.scaling);
	}
	EXPECT_EQ(log().substr(log().find("Keeping")),
			  "Keeping data sets 8..9, [ 8.000 h, 9.000 h]\n"
			  "Deleting data sets 0..7\n"
			  "Scaling all values by 0.1234567891\n"
			  "\n--- temperature.h6o (to ASCII) ---\n"
			  "Writing 'selected.h6o'.\n"
			  " *  <t>  for writing output ResFile file.\n"
			  "--------------------------------\n");

	// a failing run leaves an existing target as it was
	const std::string before = test::readFile(m_tmp.file("selected.h6o"));
	EXPECT_EQ(test::exceptionText([&] {
		run<ConverterAsciiBinary>({"ascii", "temperature.h6o", "-o=selected.h6o", "--skip-geofile", "--time=99"});
	}), "Interpolation time point 99 (argument to --time) out of time point range [0,9] in ResFile.");
	EXPECT_EQ(test::stackTexts([&] {
		run<ConverterAsciiBinary>({"ascii", "temperature.h6o", "-o=missing/x.h6o", "--skip-geofile"});
	}).back(), "Error writing data file.");
	EXPECT_EQ(test::readFile(m_tmp.file("selected.h6o")), before);
	EXPECT_EQ(entries(), (Texts{"selected.h6o", "temperature.h6o", "wall.g6a"}));
}


// Mirroring the 3 x 2 wall. Grid lines in x: 0, 0.1, 0.3, 0.6; y: 0, 0.5, 1.
TEST_F(ConverterAsciiBinaryTest, Mirroring) {
	copyFixtures({"temperature.h6o", "wall.g6a", "reference.h6o"});
	struct Case {
		std::string	edge;
		Doubles		xWidths;
		Doubles		yWidths;
		/*! Grid column and row and centre x and y of elements 0 and 2 and their mirrors 6 and 8. */
		std::vector<std::vector<double> > elements;
		/*! Column and x of sides 0 and 3 and their mirrors 8 and 11. */
		std::vector<std::vector<double> > sides;
	};
	const Case cases[] = {
		// xr: widths 0.1 0.2 0.3 0.3 0.2 0.1, lines 0 0.1 0.3 0.6 0.9 1.1 1.2
		{ "xr", {0.1, 0.2, 0.3, 0.3, 0.2, 0.1}, {0.5, 0.5},
		  {{0, 0, 0.05, 0.25}, {2, 0, 0.45, 0.25}, {5, 0, 1.15, 0.25}, {3, 0, 0.75, 0.25}},
		  {{0, 0}, {3, 0.6}, {6, 1.2}, {3, 0.6}} },
		// xl: widths 0.3 0.2 0.1 0.1 0.2 0.3, lines 0 0.3 0.5 0.6 0.7 0.9 1.2
		{ "xl", {0.3, 0.2, 0.1, 0.1, 0.2, 0.3}, {0.5, 0.5},
		  {{3, 0, 0.65, 0.25}, {5, 0, 1.05, 0.25}, {2, 0, 0.55, 0.25}, {0, 0, 0.15, 0.25}},
		  {{3, 0.6}, {6, 1.2}, {3, 0.6}, {0, 0}} },
		// yb: rows 0.5 0.5 0.5 0.5; the wall moves to rows 2 and 3
		{ "yb", {0.1, 0.2, 0.3}, {0.5, 0.5, 0.5, 0.5},
		  {{0, 2, 0.05, 1.25}, {2, 2, 0.45, 1.25}, {0, 1, 0.05, 0.75}, {2, 1, 0.45, 0.75}},
		  {{0, 0}, {3, 0.6}, {0, 0}, {3, 0.6}} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.edge);
		m_messages.m_entries.clear();
		run<ConverterAsciiBinary>({"ascii", "temperature.h6o", "--mirror=" + c.edge, "--timeslice=1,2"});
		const std::string text = log();
		EXPECT_EQ(text.substr(text.find("\n--- ")),
				  "\n--- temperature_mirrored.h6o (to ASCII) ---\n"
				  "Writing 'temperature_mirrored.h6o'.\n"
				  " *  <t>  for writing output ResFile file.\n"
				  "Writing 'wall_mirrored.g6a'.\n"
				  " *  <t>  for writing output geometry file.\n"
				  "--------------------------------\n");

		RESFILE::GeoFile geo;
		geo.read(KOR::Path("wall_mirrored.g6a"), nullptr);
		EXPECT_EQ(geo.m_grid.xWidths, c.xWidths);
		EXPECT_EQ(geo.m_grid.yWidths, c.yWidths);
		ASSERT_EQ(geo.m_elements.size(), 12u);
		ASSERT_EQ(geo.m_sides.size(), 16u);
		const unsigned int elements[] = {0, 2, 6, 8};
		for (unsigned int k = 0; k < 4; ++k) {
			const RESFILE::GeoFile::Element & e = geo.m_elements[elements[k]];
			EXPECT_EQ(e.n, elements[k]);
			EXPECT_EQ(e.i, c.elements[k][0]) << "element " << elements[k];
			EXPECT_EQ(e.j, c.elements[k][1]) << "element " << elements[k];
			EXPECT_NEAR(e.x, c.elements[k][2], 1e-12) << "element " << elements[k];
			EXPECT_NEAR(e.y, c.elements[k][3], 1e-12) << "element " << elements[k];
			EXPECT_EQ(e.materialIndex, geo.m_elements[elements[k] % 6].materialIndex);
		}
		const unsigned int sides[] = {0, 3, 8, 11};
		for (unsigned int k = 0; k < 4; ++k) {
			const RESFILE::GeoFile::Side & s = geo.m_sides[sides[k]];
			EXPECT_EQ(s.i, c.sides[k][0]) << "side " << sides[k];
			EXPECT_NEAR(s.x, c.sides[k][1], 1e-12) << "side " << sides[k];
		}

		// every row twice; the mirror of element e is element e + 6
		RESFILE::ResFile out;
		out.read(KOR::Path("temperature_mirrored.h6o"), false, nullptr);
		EXPECT_EQ(out.m_nums, (std::vector<unsigned int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
		EXPECT_EQ(out.m_geoFileName.str(), "wall_mirrored.g6a");
		// the hash of the geometry written: of its bytes behind the 16-byte head
		EXPECT_EQ(out.m_geoFileHash, KOR::SuperFastHash(test::readFile(m_tmp.file("wall_mirrored.g6a")).substr(16)));
		Doubles doubled = wallRow(1);
		doubled.insert(doubled.end(), doubled.begin(), doubled.begin() + 6);
		EXPECT_EQ(Doubles(out.data(0), out.data(0) + 12), doubled);
		EXPECT_EQ(out.m_timepoints, (Doubles{3600, 7200}));
		std::remove("temperature_mirrored.h6o");
	}
	// an existing mirrored geometry is overwritten; "bin" writes both in binary form
	m_tmp.writeFile("wall_mirrored.g6b", "old");
	run<ConverterAsciiBinary>({"bin", "temperature.h6o", "--mirror=yt"});
	RESFILE::GeoFile geo;
	geo.read(KOR::Path("wall_mirrored.g6b"), nullptr);
	EXPECT_EQ(geo.m_grid.yWidths, (Doubles{0.5, 0.5, 0.5, 0.5}));
	EXPECT_EQ(geo.m_elements[9].j, 2u);	// mirror of element 3 (row 1)
	EXPECT_EQ(rowsOf("temperature_mirrored.h6b").size(), 10u);

	const Texts files = entries();
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { run<ConverterAsciiBinary>({"ascii", "reference.h6o", "--mirror=xr"}); }, &where),
			  "Mirroring requires a field output with SPACE_TYPE SINGLE.");
	EXPECT_EQ(where, "[ConverterAsciiBinary::run]");
	EXPECT_EQ(entries(), files);
}
