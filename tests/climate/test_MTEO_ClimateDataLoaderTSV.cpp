#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <MTEO_ClimateDataLoader.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEO::ClimateDataLoader;

typedef std::vector<double> Vec;

/*! The lines of a text, without their line feeds. */
std::vector<std::string> linesOf(const std::string & text) {
	std::vector<std::string> lines;
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

const char * const QUANTITY_HEADS =
	"Temperature [C]\tRelative Humidity [%]\tDirectRadiationNormal [W/m2]\tDiffuseRadiationHorizontal [W/m2]\t"
	"WindDirection [deg]\tWindVelocity [m/s]\tLongWaveCounterRadiation [W/m2]\tAirPressure [Pa]\tRain [l/m2h]";

class TSVTest : public test::TempDirTest {};

TEST_F(TSVTest, WritesAnnualHourlyData) {
	ClimateDataLoader r = test::annualRecord(0);
	// series q holds q + hour / 10 at value index 'hour'
	for (unsigned int q = 0; q < 9; ++q)
		for (unsigned int j = 0; j < 8760; ++j)
			r.m_data[q][j] = q + j / 10.0;
	r.m_data[ClimateDataLoader::RainFluxHorizontal][1] = MTEO::DATA_NOT_VALID;
	const KOR::Path file = fileName("annual.tsv");
	r.writeClimateDataTSV(file);

	const std::string content = test::readFile(file.str());
	ASSERT_EQ(content.back(), '\n');
	const std::vector<std::string> lines = linesOf(content);
	ASSERT_EQ(lines.size(), 8761u);
	EXPECT_EQ(lines[0], std::string("Hour of year\tDate/Time\t") + QUANTITY_HEADS);
	EXPECT_EQ(lines[1], "1\t01.01.00  1:00:00\t0\t1\t2\t3\t4\t5\t6\t7\t8\t");
	EXPECT_EQ(lines[2], "2\t01.01.00  2:00:00\t0.1\t1.1\t2.1\t3.1\t4.1\t5.1\t6.1\t7.1\t-9999\t");
	// hour 8760 is the end of the year: midnight of the next one
	EXPECT_EQ(lines[8760], "8760\t01.01.01  0:00:00\t875.9\t876.9\t877.9\t878.9\t879.9\t880.9\t881.9\t882.9\t883.9\t");
	// 13 March, 12:00: day 31 + 28 + 12 = 71 of the year, hour 71 * 24 + 12 = 1716
	EXPECT_EQ(lines[1716].substr(0, 29), "1716\t13.03.00 12:00:00\t171.5\t");
}

TEST_F(TSVTest, WritesTimeSeriesInDays) {
	ClimateDataLoader r;
	for (unsigned int i = 0; i < 100; ++i)
		r.m_timePoints.push_back(43200.0 * i);
	for (Vec & series : r.m_data)
		series.assign(100, 1.5);
	r.m_data[ClimateDataLoader::GasPressure].assign(100, 101325);
	const KOR::Path file = fileName("series.tsv");
	r.writeClimateDataTSV(file);

	const std::vector<std::string> lines = linesOf(test::readFile(file.str()));
	ASSERT_EQ(lines.size(), 101u);
	EXPECT_EQ(lines[0], std::string("Time [d]\t") + QUANTITY_HEADS);
	EXPECT_EQ(lines[1], "0\t1.5\t1.5\t1.5\t1.5\t1.5\t1.5\t1.5\t101325\t1.5\t");
	EXPECT_EQ(lines[2], "0.5\t1.5\t1.5\t1.5\t1.5\t1.5\t1.5\t1.5\t101325\t1.5\t");
	EXPECT_EQ(lines[100].substr(0, 5), "49.5\t");

	// the table reads back as the time series of one quantity, with the time in seconds
	Vec timePoints;
	Vec values;
	std::string quantity;
	KOR::Unit unit;
	std::string errmsg;
	ASSERT_EQ(ClimateDataLoader::readCSVFile(KOR::Path(file.str() + "?8"), timePoints, values, quantity, unit, errmsg),
			  ClimateDataLoader::RF_OK);
	EXPECT_EQ(quantity, "AirPressure");
	EXPECT_EQ(unit.name(), "Pa");
	EXPECT_EQ(timePoints, r.m_timePoints);
	EXPECT_EQ(values, Vec(100, 101325));
}

TEST_F(TSVTest, FailedWriteKeepsTheFile) {
	const KOR::Path file = writeFile("old.tsv", "old content");

	// series that fit neither layout
	ClimateDataLoader r = test::annualRecord(1);
	r.m_data[ClimateDataLoader::WindVelocity].resize(10);
	const test::Caught c = test::catchKOR([&]() { r.writeClimateDataTSV(file); });
	EXPECT_EQ(c.what, "Cannot write climate data file '" + file.str() + "'.");
	EXPECT_EQ(c.where, "[ClimateDataLoader::writeClimateDataTSV]");
	EXPECT_EQ(c.depth, 2u);
	EXPECT_EQ(test::readFile(file.str()), "old content");

	// a directory that does not exist
	const KOR::Path nowhere = fileName("missing/climate.tsv");
	EXPECT_EQ(test::exceptionText([&]() { test::annualRecord(1).writeClimateDataTSV(nowhere); }),
			  "Cannot write climate data file '" + nowhere.str() + "'.");
	EXPECT_EQ(entries(), std::vector<std::string>{"old.tsv"});
}


// *** Reading one quantity ***

struct CSVResult {
	ClimateDataLoader::ReadFunctionReturnValues code = ClimateDataLoader::RF_OK;
	Vec				timePoints = {-1};
	Vec				values = {-2};
	std::string		quantity = "old";
	KOR::Unit		unit = KOR::Unit("K");
	std::string		errmsg = "old error";
};

class CSVReadTest : public test::TempDirTest {
protected:
	/*! Writes the table and reads it through 'name' (which may carry a column selector). */
	CSVResult read(const std::string & content, const std::string & selector = std::string()) {
		const KOR::Path file = writeFile("table.tsv", content);
		CSVResult r;
		r.code = ClimateDataLoader::readCSVFile(KOR::Path(file.str() + selector), r.timePoints, r.values, r.quantity,
												r.unit, r.errmsg);
		return r;
	}

	test::MessageCapture m_messages;
};

TEST_F(CSVReadTest, ReadsTimeAndValueColumns) {
	CSVResult r = read("Time [h]\tTemperature [C]\tHumidity\n0\t20.5\t0.5\n1\t21\t0.6\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.timePoints, (Vec{0, 3600}));
	EXPECT_EQ(r.values, (Vec{20.5, 21}));
	EXPECT_EQ(r.quantity, "Temperature");
	EXPECT_EQ(r.unit.name(), "C");

	// a column without unit has the unit "-"
	r = read("Time [d]\tTemperature [C]\tHumidity\n0\t20.5\t0.5\n1.5\t21\t0.6\n", "?2");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.timePoints, (Vec{0, 129600}));
	EXPECT_EQ(r.values, (Vec{0.5, 0.6}));
	EXPECT_EQ(r.quantity, "Humidity");
	EXPECT_EQ(r.unit.name(), "-");

	// ?0 takes the time column as values, in its own unit
	r = read("Time [h]\tTemperature [C]\n0\t20.5\n1\t21\n", "?0");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.timePoints, (Vec{0, 3600}));
	EXPECT_EQ(r.values, (Vec{0, 1}));
	EXPECT_EQ(r.unit.name(), "h");
	EXPECT_EQ(m_messages.m_entries.size(), 0u);
}

TEST_F(CSVReadTest, ReportsBadTables) {
	struct Case {
		const char *	content;
		const char *	selector;
		ClimateDataLoader::ReadFunctionReturnValues code;
		const char *	errmsg;			// null: unchanged
		const char *	quantity;		// null: unchanged
		bool			errorWritten;
	};
	const Case cases[] = {
		{ "Time [h]\n0\n1\n",							"",		ClimateDataLoader::RF_BAD_HEADER, "", nullptr, false },
		{ "Time [h]\tT [C]\n0\t1\n",					"?2",	ClimateDataLoader::RF_BAD_HEADER, "", nullptr, false },
		{ "Time [h]\tT [Celsius]\n0\t1\n",				"",		ClimateDataLoader::RF_BAD_HEADER,
		  "Undefined/unknown value unit.", "T", false },
		{ "Time\tT [C]\n0\t1\n",						"",		ClimateDataLoader::RF_BAD_HEADER,
		  "Undefined/unknown value unit.", "T", false },
		// a time column in a unit that is no time
		{ "Time [C]\tT [C]\n0\t1\n",					"",		ClimateDataLoader::RF_INVALID_FORMAT, nullptr, "T", true },
		// a row with a value missing, a cell that is no number
		{ "Time [h]\tT [C]\n0\t1\n1\n",					"",		ClimateDataLoader::RF_INVALID_FORMAT, nullptr, nullptr, true },
		{ "Time [h]\tT [C]\n0\twarm\n",					"",		ClimateDataLoader::RF_INVALID_FORMAT, nullptr, nullptr, true },
		// an empty file has no columns
		{ "",											"",		ClimateDataLoader::RF_BAD_HEADER, "", nullptr, false }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.content);
		m_messages.m_entries.clear();
		const CSVResult r = read(c.content, c.selector);
		const CSVResult unchanged;
		EXPECT_EQ(r.code, c.code);
		EXPECT_EQ(r.errmsg, c.errmsg != nullptr ? c.errmsg : unchanged.errmsg);
		EXPECT_EQ(r.quantity, c.quantity != nullptr ? c.quantity : unchanged.quantity);
		EXPECT_EQ(r.timePoints, unchanged.timePoints);
		EXPECT_EQ(r.values, unchanged.values);
		EXPECT_EQ(m_messages.count(KOR::MSG_ERROR) > 0, c.errorWritten);
	}
}

// Impossible values are refused naming the line (blank lines counted) and the column; the
// quantity is the caption's unless the caller reads the column as another one.
TEST_F(CSVReadTest, RefusesImpossibleValues) {
	CSVResult r = read("Time [h]\tRelativeHumidity [%]\n0\t50\n\n1\t1e6\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_IMPOSSIBLE_VALUE);
	EXPECT_EQ(r.errmsg, "line 4, column 2: the relative humidity 1000000 % lies outside the physically possible range, "
						"0 % to 110 %");
	EXPECT_EQ(r.values, CSVResult().values);

	const KOR::Path file = writeFile("table.tsv", "Time [h]\tT [C]\tx [C]\n0\t5\t-300\n");
	for (const char * selector : { "", "?2" }) {
		SCOPED_TRACE(selector);
		r = CSVResult();
		r.code = ClimateDataLoader::readCSVFile(KOR::Path(file.str() + selector), r.timePoints, r.values, r.quantity,
												r.unit, r.errmsg, "Temperature");
		EXPECT_EQ(r.code, *selector == '\0' ? ClimateDataLoader::RF_OK : ClimateDataLoader::RF_IMPOSSIBLE_VALUE);
	}
	EXPECT_EQ(r.errmsg, "line 2, column 3: the temperature -300 C lies outside the physically possible range, -100 C to "
						"100 C (at or below absolute zero)");

	// near saturation: 100 %, with one warning
	r = read("Time [h]\tRelativeHumidity [%]\n0\t100.3\n1\t-0.2\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.values, (Vec{100, 0}));
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), 1u);
}

// A column in a unit that does not convert to the unit of the quantity it is read as is refused,
// naming the caption's line and column; time points and values stay as they were. A column
// without unit has the unit "-", which is no unit of a relative humidity.
TEST_F(CSVReadTest, RefusesAUnitOfAnotherKind) {
	const struct {
		const char *	content;
		const char *	checkedAs;
		const char *	checkedUnit;
		const char *	errmsg;		// empty: read
	} cases[] = {
		{ "Time [h]\tRelativeHumidity [kg]\n0\t1e6\n", nullptr, nullptr,
		  "line 1, column 2: the unit 'kg' cannot be converted to '%', the unit of RelativeHumidity" },
		{ "Time [h]\tRelativeHumidity\n0\t1e6\n", nullptr, nullptr,
		  "line 1, column 2: the unit '-' cannot be converted to '%', the unit of RelativeHumidity" },
		{ "Time [h]\tT [C]\tT2 [%]\n0\t5\t3000\n", "Temperature", nullptr, "" },
		{ "Time [h]\tT [%]\n0\t3000\n", "Temperature", "C",
		  "line 1, column 2: the unit '%' cannot be converted to 'C', the unit of Temperature" },
		{ "Time [h]\tq [kg]\n0\t20\n", "HeatFlux", "W/m2",
		  "line 1, column 2: the unit 'kg' cannot be converted to 'W/m2', the unit of HeatFlux" },
		{ "Time [h]\tRelativeHumidity [---]\n0\t0.5\n", "RelativeHumidity", "%", "" },
		{ "Time [h]\tT [K]\n0\t293.15\n", "Temperature", "C", "" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.content);
		const KOR::Path file = writeFile("table.tsv", c.content);
		CSVResult r;
		r.code = ClimateDataLoader::readCSVFile(file, r.timePoints, r.values, r.quantity, r.unit, r.errmsg, c.checkedAs,
												c.checkedUnit);
		EXPECT_EQ(r.code, *c.errmsg == '\0' ? ClimateDataLoader::RF_OK : ClimateDataLoader::RF_UNFIT_UNIT);
		EXPECT_EQ(r.errmsg, *c.errmsg == '\0' ? CSVResult().errmsg : std::string(c.errmsg));
		if (*c.errmsg != '\0') {
			EXPECT_EQ(r.values, CSVResult().values);
			EXPECT_EQ(r.timePoints, CSVResult().timePoints);
		}
	}
}

// A table in UTF-16 is named by its encoding. One whose captions a spreadsheet program wrote in
// Windows-1252 ("Außentemperatur" in ISO 8859-1) reads as its UTF-8 copy, with one warning; the
// degree sign of a unit that the unit table does not know makes a bad header either way.
TEST_F(CSVReadTest, TextInAnEightBitEncodingIsReadUtf16IsRefused) {
	std::string utf16;
	for (char ch : std::string("Time [h]\tT [C]\n0\t5\n")) {
		utf16 += ch;
		utf16 += '\0';
	}
	const std::string path = fileName("table.tsv").str();
	CSVResult r = read(utf16);
	EXPECT_EQ(r.code, ClimateDataLoader::RF_NOT_UTF8);
	EXPECT_EQ(r.errmsg, "Invalid UTF-8 byte sequence in file '" + path + "': the file holds UTF-16 text, it must be "
						"saved as UTF-8.");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(r.code, KOR::Path(path), r.errmsg), r.errmsg);
	EXPECT_EQ(r.timePoints, CSVResult().timePoints);

	const std::string rows = "\n0\t5.5\t80\n1\t6.25\t82\n";
	const CSVResult utf8 = read("Time [h]\tAu\xC3\x9F" "entemperatur [C]\tFeuchte [%]" + rows, "?1");
	ASSERT_EQ(utf8.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), 0u);
	const CSVResult latin1 = read("Time [h]\tAu\xDF" "entemperatur [C]\tFeuchte [%]" + rows, "?1");
	ASSERT_EQ(latin1.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(latin1.quantity, "Au\xC3\x9F" "entemperatur");
	EXPECT_EQ(latin1.quantity, utf8.quantity);
	EXPECT_EQ(latin1.values, utf8.values);
	EXPECT_EQ(latin1.timePoints, utf8.timePoints);
	EXPECT_EQ(latin1.unit.name(), "C");
	ASSERT_EQ(m_messages.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(m_messages.m_entries.back().text, "Climate data file '" + path + "', line 1 is not UTF-8 text: such lines "
												"are read as Windows-1252.");

	r = read("Time [h]\tTemperatur [\xB0" "C]\n0\t5\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_BAD_HEADER);
	EXPECT_EQ(r.errmsg, "Undefined/unknown value unit.");
}

TEST_F(CSVReadTest, MissingFile) {
	CSVResult r;
	for (const std::string & name : { m_dir + "/missing.tsv", m_dir + "/missing.tsv?2", m_dir, std::string() }) {
		SCOPED_TRACE(name);
		EXPECT_EQ(ClimateDataLoader::readCSVFile(KOR::Path(name), r.timePoints, r.values, r.quantity, r.unit, r.errmsg),
				  ClimateDataLoader::RF_CANNOT_OPEN_FILE);
	}
	const CSVResult unchanged;
	EXPECT_EQ(r.timePoints, unchanged.timePoints);
	EXPECT_EQ(r.errmsg, unchanged.errmsg);
	EXPECT_EQ(ClimateDataLoader::composeErrorText(ClimateDataLoader::RF_CANNOT_OPEN_FILE, KOR::Path("a/b.tsv"), ""),
			  "Cannot open file 'a/b.tsv'.");
}

} // namespace
