// Command "diff" (ConverterDiff): first minus second file, time index by time index.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ConverterDiff.h"
#include "ConverterTestUtils.h"

namespace {

typedef std::vector<std::string> Texts;
typedef std::vector<double> Doubles;
typedef std::vector<Doubles> Rows;

class ConverterDiffTest : public test::ConverterTest {
protected:
	void SetUp() override {
		copyFixtures({"temperature.h6o", "temperature.h6b", "wall.g6a", "wall.g6b", "reference.h6o"});
	}

	/*! A field file over the six wall elements with value 2 e + t at t = 0, 1, ... hours
		(count time points, 'values' values each), geometry "elsewhere.g6a" (which does not exist).
	*/
	static void writeSecond(const std::string & name, unsigned int count, unsigned int values = 6) {
		RESFILE::ResFile rf;
		test::fieldHeader(rf, KOR::Path(name), name.substr(name.size() - 3) == "h6b");
		rf.m_geoFileName = "elsewhere.g6a";
		rf.m_nums.clear();
		for (unsigned int e = 0; e < values; ++e)
			rf.m_nums.push_back(e);
		Doubles times;
		Rows rows;
		for (unsigned int t = 0; t < count; ++t) {
			times.push_back(3600.0 * t);
			rows.emplace_back();
			for (unsigned int e = 0; e < values; ++e)
				rows.back().push_back(2.0 * e + t);
		}
		rf.setData(times, rows);
		rf.write(nullptr);
	}
};

} // namespace


// (20 + e + 0.5 t) - (2 e + t) = 20 - e - 0.5 t in Kelvin; times and the rest of the header are
// those of the first file; the second file's geometry name is not used (the first one's is).
TEST_F(ConverterDiffTest, DifferenceOfTwoFiles) {
	for (const char * second : {"second.h6o", "longer.h6b"}) {
		SCOPED_TRACE(second);
		writeSecond(second, std::string(second) == "longer.h6b" ? 14 : 10);
		m_messages.m_entries.clear();
		run<ConverterDiff>({"diff", "temperature.h6o", std::string("-a=") + second, "-o=diff.h6o"});
		Doubles times;
		const Rows rows = rowsOf("diff.h6o", &times);
		ASSERT_EQ(rows.size(), 10u);
		for (unsigned int t = 0; t < 10; ++t) {
			EXPECT_EQ(times[t], 3600.0 * t);
			for (unsigned int e = 0; e < 6; ++e)
				EXPECT_EQ(rows[t][e], 20 - e - 0.5 * t) << "t " << t << " element " << e;
		}
		std::string header = headerOf(test::converterData("temperature.h6o"));
		header.replace(header.find("VALUE_UNIT    = C"), 17, "VALUE_UNIT    = K");
		EXPECT_EQ(headerOf(m_tmp.file("diff.h6o")), header);
		const std::string text = log();
		EXPECT_EQ(text.substr(text.find("\n--- computing")),
				  "\n--- computing difference ---\n"
				  "Writing 'diff.h6o'.\n"
				  " <t>  for writing output ResFile file.\n"
				  "--------------------------------\n");
		EXPECT_NE(text.find("Reading data file '" + std::string(second) + "'.\n"), std::string::npos);
	}

	// a file minus itself, binary form
	run<ConverterDiff>({"diff", "temperature.h6b", "-a=temperature.h6b", "-o=zero.h6b"});
	const Rows zeros = rowsOf("zero.h6b");
	ASSERT_EQ(zeros.size(), 10u);
	for (const Doubles & r : zeros)
		EXPECT_EQ(r, Doubles(6, 0.0));
}


TEST_F(ConverterDiffTest, ValueUnit) {
	const std::string text = test::readFile(test::converterData("reference.h6o"));
	for (const std::string unit : {"C", "K", "kg/m3", "c"}) {
		SCOPED_TRACE(unit);
		std::string variant = text;
		variant.replace(variant.find("VALUE_UNIT    = C"), 17, "VALUE_UNIT    = " + unit);
		m_tmp.writeFile("unit.h6o", variant);
		// files of different units are refused (FilesOfDifferentQuantitiesOrUnits)
		run<ConverterDiff>({"diff", "unit.h6o", "-a=unit.h6o", "-o=unit_diff.h6o"});
		RESFILE::ResFile rf;
		rf.read(KOR::Path("unit_diff.h6o"), true, nullptr);
		EXPECT_EQ(rf.m_valueUnit, unit == "C" ? "K" : unit);
		EXPECT_EQ(rf.m_geoFileName.str(), "");
	}
}


// Values of different quantities or units are not subtracted: the run stops before anything is
// written, naming both files and both quantities or units. The keyword names the quantity; the
// description is compared only when a file has no keyword.
TEST_F(ConverterDiffTest, FilesOfDifferentQuantitiesOrUnits) {
	const std::string text = test::readFile(test::converterData("reference.h6o"));
	const auto variant = [&](const std::string & name, const std::string & from, const std::string & to) {
		std::string v = text;
		v.replace(v.find(from), from.size(), to);
		m_tmp.writeFile(name, v);
	};
	variant("rh.h6o", "QUANTITY_KW   = Temperature\nSPACE_TYPE    = SINGLE\nTIME_TYPE     = NONE\nVALUE_UNIT    = C",
			"QUANTITY_KW   = RelativeHumidity\nSPACE_TYPE    = SINGLE\nTIME_TYPE     = NONE\nVALUE_UNIT    = %");
	variant("kelvin.h6o", "VALUE_UNIT    = C", "VALUE_UNIT    = K");
	variant("nokeyword.h6o", "QUANTITY_KW   = Temperature", "QUANTITY_KW   = ");
	variant("otherdescription.h6o", "QUANTITY      = Temperature left|Temperature right", "QUANTITY      = Moisture");
	const Texts files = entries();
	struct Case {
		std::string	first;
		std::string	second;
		std::string	error;		// empty: the difference is written
	};
	const Case cases[] = {
		{ "reference.h6o", "rh.h6o", "Cannot compute the difference of 'reference.h6o' (quantity 'Temperature') and "
		  "'rh.h6o' (quantity 'RelativeHumidity'): the quantities differ." },
		{ "rh.h6o", "reference.h6o", "Cannot compute the difference of 'rh.h6o' (quantity 'RelativeHumidity') and "
		  "'reference.h6o' (quantity 'Temperature'): the quantities differ." },
		{ "kelvin.h6o", "reference.h6o", "Cannot compute the difference of 'kelvin.h6o' (unit 'K') and "
		  "'reference.h6o' (unit 'C'): the value units differ." },
		// without a keyword the descriptions are compared
		{ "nokeyword.h6o", "reference.h6o", "" },
		{ "nokeyword.h6o", "otherdescription.h6o", "Cannot compute the difference of 'nokeyword.h6o' (quantity "
		  "'Temperature left|Temperature right') and 'otherdescription.h6o' (quantity 'Moisture'): the quantities "
		  "differ." },
		// with both keywords the descriptions may differ
		{ "reference.h6o", "otherdescription.h6o", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.first + " - " + c.second);
		const Texts args = {"diff", c.first, "-a=" + c.second, "-o=result.h6o"};
		if (c.error.empty()) {
			run<ConverterDiff>(args);
			EXPECT_EQ(rowsOf("result.h6o").size(), 5u);
			ASSERT_TRUE(std::remove(m_tmp.file("result.h6o").c_str()) == 0);
			continue;
		}
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { run<ConverterDiff>(args); }, &where), c.error);
		EXPECT_EQ(where, "[ConverterDiff::run]");
		EXPECT_EQ(entries(), files);
	}
}


// The geometry name of the result names the first file's geometry relative to the result.
TEST_F(ConverterDiffTest, GeometryNameOfTheResult) {
	ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_dir) / "results"));
	ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_dir) / "out"));
	m_tmp.writeFile("results/temperature.h6o", test::readFile(test::converterData("temperature.h6o")));
	m_tmp.writeFile("results/wall.g6a", test::readFile(test::converterData("wall.g6a")));
	struct Case {
		std::string	input;
		std::string	output;
		std::string	geoFile;
	};
	const Case cases[] = {
		{ "results/temperature.h6o", "diff.h6o", "results/wall.g6a" },
		{ "results/temperature.h6o", "out/diff.h6o", "../results/wall.g6a" },
		{ "temperature.h6o", "results/diff.h6o", "../wall.g6a" },
		{ "results/temperature.h6o", "results/diff.h6o", "wall.g6a" },
	};
	// the second file in another folder is read with the first file's geometry
	m_tmp.writeFile("out/temperature.h6o", test::readFile(test::converterData("temperature.h6o")));
	for (const Case & c : cases) {
		SCOPED_TRACE(c.output);
		run<ConverterDiff>({"diff", c.input, "-a=out/temperature.h6o", "-o=" + c.output});
		RESFILE::ResFile rf;
		rf.read(KOR::Path(c.output), true, nullptr);
		EXPECT_EQ(rf.m_geoFileName.str(), c.geoFile);
	}
}


// Missing or different rows of the second file stop the run before anything is written.
TEST_F(ConverterDiffTest, RowsThatDoNotMatch) {
	writeSecond("short.h6o", 4);
	writeSecond("none.h6o", 0);
	writeSecond("five.h6o", 10, 5);
	m_tmp.writeFile("diff.h6o", "old");
	const Texts files = entries();
	struct Case {
		Texts		args;
		std::string	error;
	};
	const Case cases[] = {
		{ {"-a=short.h6o", "-o=diff.h6o"}, "Second data file holds no data for time index #4." },
		{ {"-a=none.h6o", "-o=diff.h6o"}, "Second data file holds no data for time index #0." },
		{ {"-a=five.h6o", "-o=diff.h6o"}, "Mismatching number of values at time index #0" },
		{ {"-a=reference.h6o", "-o=diff.h6o"}, "Mismatching number of values at time index #0" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args[0]);
		Texts args = {"diff", "temperature.h6o"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { run<ConverterDiff>(args); }, &where), c.error);
		EXPECT_EQ(where, "[ConverterDiff::run]");
	}
	// the form of the first file decides the extension
	EXPECT_EQ(test::stackTexts([&] {
		run<ConverterDiff>({"diff", "temperature.h6o", "-a=temperature.h6o", "-o=diff.h6b"});
	}), (Texts{"Invalid filename (extension) of output file 'diff.h6b', should have been 'diff.h6o'!\n",
			   "Error writing data file."}));
	EXPECT_EQ(entries(), files);
	EXPECT_EQ(test::readFile(m_tmp.file("diff.h6o")), "old");

	std::string where;
	EXPECT_EQ(test::exceptionText([&] { run<ConverterDiff>({"diff", "temperature.h6o", "-o=diff.h6o"}); }, &where),
			  "Missing second file argument (-a).");
	EXPECT_EQ(where, "[ConverterBase::parseOptions]");
	EXPECT_EQ(test::exceptionText([&] { run<ConverterDiff>({"diff", "temperature.h6o", "-a=x.h6o"}); }, &where),
			  "'diff' operation requires output file (--output option).");
	EXPECT_EQ(where, "[ConverterBase::parseOptions]");
}
