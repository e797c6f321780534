#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <MTEO_ClimateDataLoader.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"

namespace {

using MTEO::ClimateDataLoader;
using test::messageOf;
using test::annualRecord;

const double Y = 31536000;	// seconds of a climate year

/*! Annual data with temperature v[j] = j and direct radiation d[j] = 10 j; all other series
	hold 1. Temperature stands for the end of its hour, direct radiation for the middle.
*/
ClimateDataLoader rampRecord() {
	ClimateDataLoader r = annualRecord(1);
	for (unsigned int j = 0; j < 8760; ++j) {
		r.m_data[ClimateDataLoader::Temperature][j] = j;
		r.m_data[ClimateDataLoader::SWRadiationDirect][j] = 10.0 * j;
	}
	return r;
}

/*! A record with the time points and every series holding 'values'. */
ClimateDataLoader timeSeriesRecord(const std::vector<double> & timePoints, const std::vector<double> & values) {
	ClimateDataLoader r;
	r.m_timePoints = timePoints;
	for (std::vector<double> & series : r.m_data)
		series = values;
	return r;
}

TEST(ClimateDataLoader, InitialState) {
	ClimateDataLoader r;
	EXPECT_EQ(r.m_startYear, 2007);
	EXPECT_EQ(r.m_currentData[0], 5);
	EXPECT_EQ(r.m_currentData[1], 10);
	for (unsigned int q = 2; q < 9; ++q)
		EXPECT_EQ(r.m_currentData[q], 0);
	for (unsigned int q = 0; q < 9; ++q) {
		EXPECT_EQ(r.m_checkBits[q], 1);
		EXPECT_EQ(r.m_checkIndices[q], std::make_pair(0, 0));
	}
	EXPECT_STREQ(MTEO::LONG_VERSION, "1.2.0");
	EXPECT_STREQ(ClimateDataLoader::DEFAULT_UNITS[ClimateDataLoader::RainFluxHorizontal], "l/m2h");
}

TEST(ClimateDataLoader, SetTimeOnAnnualHourlyData) {
	ClimateDataLoader r = rampRecord();
	// Temperature value j stands for (j + 1) h, direct radiation value j for j h + 30 min.
	struct Case { double t; double temperature; double direct; };
	const Case cases[] = {
		{ 0,				8759,		43795 },	// T: last value; D: mean of last (87590) and first (0)
		{ 5400,				0.5,		10 },		// T: between values 0 and 1; D: value 1
		{ Y + 5400,			0.5,		10 },		// the year repeats
		{ 5400 - Y,			0.5,		10 },		// negative times are moved into the year
		{ 5400 - 3 * Y,		0.5,		10 },
		{ 3600,				0,			5 },		// T: value 0 at its hour's end
		{ Y - 1800,			8758.5,		87590 },	// D: last value at its hour's middle
		{ Y - 1000,			8758 + 2600.0 / 3600,	87590 * (1 - 800.0 / 3600) },	// D wraps towards value 0
	};
	for (const Case & c : cases) {
		r.setTime(2015, c.t);
		EXPECT_NEAR(r.m_currentData[ClimateDataLoader::Temperature], c.temperature, 1e-9) << "t = " << c.t;
		EXPECT_NEAR(r.m_currentData[ClimateDataLoader::SWRadiationDirect], c.direct, 1e-9) << "t = " << c.t;
		EXPECT_EQ(r.m_currentData[ClimateDataLoader::GasPressure], 1);
	}
}

TEST(ClimateDataLoader, SetTimeSubstitutesMissingValuesOnly) {
	ClimateDataLoader r = rampRecord();
	r.m_data[ClimateDataLoader::Temperature][5] = -9999;		// stands for 6 h
	r.m_data[ClimateDataLoader::RelativeHumidity][5] = -9999;
	r.m_data[ClimateDataLoader::SWRadiationDirect][3] = -9999;	// stands for 3.5 h
	r.setTime(0, 6 * 3600.0);
	EXPECT_EQ(r.m_currentData[ClimateDataLoader::Temperature], 20);
	EXPECT_EQ(r.m_currentData[ClimateDataLoader::RelativeHumidity], 80);
	r.setTime(0, 6.5 * 3600);
	// between a missing and a valid value the plain interpolation stands
	EXPECT_DOUBLE_EQ(r.m_currentData[ClimateDataLoader::Temperature], -4996.5);
	r.setTime(0, 3.5 * 3600);
	EXPECT_EQ(r.m_currentData[ClimateDataLoader::SWRadiationDirect], 0);
}

// A wind direction turns the shorter way between two hours: from 350 to 10 degrees through
// north (a plain interpolation gives 180 degrees halfway, the wind from the opposite side).
// Every other quantity stays a plain interpolation: the temperature holds the same numbers.
TEST(ClimateDataLoader, SetTimeTurnsTheWindDirectionTheShorterWay) {
	typedef ClimateDataLoader L;
	// value 9 stands for 10 h, value 10 for 11 h; expected values worked out by hand
	struct Case { const char * what; double a; double b; double w; double direction; };
	const Case cases[] = {
		{ "across north, half",				350,	10,		0.5,	0 },
		{ "across north, quarter",			350,	10,		0.25,	355 },
		{ "across north, three quarters",	350,	10,		0.75,	5 },
		{ "back across north, quarter",		10,		350,	0.25,	5 },
		{ "back across north, 3/4",			10,		350,	0.75,	355 },
		{ "300 to 60, half",				300,	60,		0.5,	0 },
		{ "300 to 60, quarter",				300,	60,		0.25,	330 },
		{ "0 and 360 are one direction",	0,		360,	0.5,	0 },
		{ "360 to 10",						360,	10,		0.5,	5 },
		{ "at the hour",					350,	10,		0,		350 },
		{ "less than half a turn",			100,	200,	0.25,	125 },
		{ "exactly opposite: linear",		90,		270,	0.5,	180 },
		{ "exactly opposite, back",			270,	90,		0.25,	225 },
		{ "outside 0..360: linear",			370,	10,		0.5,	190 },
		{ "missing and valid: linear",		-9999,	10,		0.5,	-4994.5 },
		{ "missing at the hour",			-9999,	10,		0,		0 },	// the substitute
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ClimateDataLoader r = annualRecord(1);
		for (unsigned int q : { L::WindDirection, L::Temperature }) {
			r.m_data[q][9] = c.a;
			r.m_data[q][10] = c.b;
		}
		r.setTime(2015, (10 + c.w) * 3600);
		EXPECT_NEAR(r.m_currentData[L::WindDirection], c.direction, 1e-9);
		// the temperature as before, bit for bit
		const double plain = (1 - c.w) * c.a + c.w * c.b;
		EXPECT_EQ(r.m_currentData[L::Temperature], c.a == -9999 && c.w == 0 ? 20 : plain);
	}

	// across the turn of the year: the last value (350) stands for 8760 h = 0 h of every
	// year, the first (10) for 1 h; the hour before the end lies between 20 and 350
	ClimateDataLoader r = annualRecord(1);
	r.m_data[L::WindDirection][8758] = 20;
	r.m_data[L::WindDirection][8759] = 350;
	r.m_data[L::WindDirection][0] = 10;
	const double times[][2] = { {1800, 0}, {900, 355}, {2700, 5}, {Y + 1800, 0}, {1800 - Y, 0}, {0, 350},
								{Y - 1800, 5} };	// 20 to 350 halfway: 5
	for (const auto & t : times) {
		r.setTime(2015, t[0]);
		EXPECT_NEAR(r.m_currentData[L::WindDirection], t[1], 1e-9) << "t = " << t[0];
	}

	// time series and a spline replacing the series turn the same way
	ClimateDataLoader ts = timeSeriesRecord({0, 3600}, {350, 10});
	ts.setTime(2007, 900);
	EXPECT_NEAR(ts.m_currentData[L::WindDirection], 355, 1e-9);
	EXPECT_DOUBLE_EQ(ts.m_currentData[L::Temperature], 265);
	ClimateDataLoader spline = annualRecord(1);
	spline.m_splineData[L::WindDirection].setValues({0, 3600}, {10, 350});
	spline.setTime(2007, 2700);
	EXPECT_NEAR(spline.m_currentData[L::WindDirection], 355, 1e-9);
}

TEST(ClimateDataLoader, SetTimeOnCyclicTimeSeries) {
	ClimateDataLoader r = timeSeriesRecord({0, 3600, 7200}, {10, 20, 30});
	struct Case { int year; double t; double value; };
	const Case cases[] = {
		{ 2007, 0,			10 },
		{ 1990, 5400,		25 },	// the year is not used
		{ 2007, Y + 5400,	25 },
		{ 2007, 5400 - Y,	25 },
		{ 2007, 10000,		30 },	// after the last point: the last value, no wrap to the first
	};
	for (const Case & c : cases) {
		r.setTime(c.year, c.t);
		for (unsigned int q = 0; q < 9; ++q)
			EXPECT_DOUBLE_EQ(r.m_currentData[q], c.value) << "t = " << c.t << ", quantity " << q;
	}
	// time points that do not start at 0: before the first one the first value
	r = timeSeriesRecord({3600, 7200}, {1, 2});
	r.setTime(2007, 1800);
	EXPECT_EQ(r.m_currentData[0], 1);
}

TEST(ClimateDataLoader, SetTimeOnTimeSeriesOfSeveralYears) {
	ClimateDataLoader r = timeSeriesRecord({0, Y}, {1, 2});	// 0 d and 365 d: not cyclic
	ASSERT_EQ(r.m_startYear, 2007);
	r.setTime(2007, Y / 2);
	EXPECT_DOUBLE_EQ(r.m_currentData[0], 1.5);
	r.setTime(2008, 0);
	EXPECT_EQ(r.m_currentData[0], 2);

	r.m_currentData[0] = 77;
	std::string where;
	EXPECT_EQ(test::exceptionText([&]{ r.setTime(2008, 1); }, &where),
			  "Time point out of range of time points vector (2008;1), data available for interval      0 ms -  1.000 a, "
			  "start year of simulation 2008, start year of climate data 2007.");
	EXPECT_EQ(where, "[ClimateDataLoader::setTime]");
	// before the first time point, negative times included
	EXPECT_NE(messageOf([&]{ r.setTime(2006, Y - 1); }).find("Time point out of range"), std::string::npos);
	EXPECT_NE(messageOf([&]{ r.setTime(2007, -1); }).find("Time point out of range"), std::string::npos);
	EXPECT_EQ(r.m_currentData[0], 77);	// failures change nothing
}

TEST(ClimateDataLoader, SetTimeRefusesSeriesThatDoNotFitTheLayout) {
	const std::string mismatch = "Mismatching sizes of time points vector and data vectors.";
	ClimateDataLoader shortAnnual = annualRecord(1);
	for (std::vector<double> & series : shortAnnual.m_data)
		series.resize(100);
	ClimateDataLoader oneShortSeries = annualRecord(1);
	oneShortSeries.m_data[ClimateDataLoader::RainFluxHorizontal].pop_back();
	ClimateDataLoader shortTimeSeries = timeSeriesRecord({0, 3600, 7200}, {1, 2, 3});
	shortTimeSeries.m_data[ClimateDataLoader::WindVelocity].resize(2);

	for (ClimateDataLoader * r : { &shortAnnual, &oneShortSeries, &shortTimeSeries }) {
		r->m_currentData.fill(3);
		EXPECT_EQ(messageOf([&]{ r->setTime(2007, 1800); }), mismatch);
		for (double v : r->m_currentData)
			EXPECT_EQ(v, 3);
	}
	ClimateDataLoader empty;
	EXPECT_EQ(messageOf([&]{ empty.setTime(2007, 0); }), mismatch);
	EXPECT_EQ(empty.m_currentData[0], 5);

	// a time that is no number would index nothing
	ClimateDataLoader r = annualRecord(1);
	for (double t : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
		EXPECT_EQ(messageOf([&]{ r.setTime(2007, t); }), "Simulation time is not a finite number.");
}

TEST(ClimateDataLoader, SplinesReplaceTheirSeries) {
	ClimateDataLoader r = annualRecord(1);
	// the temperature series may even be empty when its spline replaces it
	r.m_data[ClimateDataLoader::Temperature].clear();
	r.m_splineData[ClimateDataLoader::Temperature].setValues({0, Y}, {0, 365});
	r.m_splineData[ClimateDataLoader::WindVelocity].setValues({0}, {-9999});
	r.setTime(2007, 3 * Y + 86400);		// the spline sees the time within the year
	EXPECT_DOUBLE_EQ(r.m_currentData[ClimateDataLoader::Temperature], 1);
	EXPECT_EQ(r.m_currentData[ClimateDataLoader::WindVelocity], -9999);	// no substitute for spline values
	EXPECT_EQ(r.m_currentData[ClimateDataLoader::RelativeHumidity], 1);

	ClimateDataLoader ts = timeSeriesRecord({0, 2 * Y}, {1, 2});
	ts.m_data[ClimateDataLoader::Temperature].clear();
	ts.m_splineData[ClimateDataLoader::Temperature].setValues({0, 2 * Y}, {0, 2});
	ts.setTime(2008, Y / 2);		// not cyclic: 1.5 years after the start of 2007
	EXPECT_DOUBLE_EQ(ts.m_currentData[ClimateDataLoader::Temperature], 1.5);
	EXPECT_DOUBLE_EQ(ts.m_currentData[ClimateDataLoader::RelativeHumidity], 1.75);
}

TEST(ClimateDataLoader, InitDataWithDefault) {
	ClimateDataLoader r;
	r.initDataWithDefault();
	for (const std::vector<double> & series : r.m_data)
		EXPECT_EQ(series, std::vector<double>(8760, -9999));
	EXPECT_EQ(r.m_cloudIndex.size(), 8760u);
	// every quantity takes its substitute
	r.setTime(2007, 1234);
	const double substitutes[9] = { 20, 80, 0, 0, 0, 0, 0, 101325, 0 };
	for (unsigned int q = 0; q < 9; ++q)
		EXPECT_EQ(r.m_currentData[q], substitutes[q]) << q;

	r.m_timePoints = {0, 10, 20};
	r.initDataWithDefault();
	EXPECT_EQ(r.m_data[8], std::vector<double>(3, -9999));
	EXPECT_EQ(r.m_cloudIndex.size(), 3u);
	EXPECT_EQ(r.m_timePoints.size(), 3u);
}

TEST(ClimateDataLoader, UpdateCheckBits) {
	struct Case { std::vector<double> temperature; int bits; int firstMissing; int firstOutOfRange; };
	const Case cases[] = {
		{ std::vector<double>(8760, 0),		1, -1, -1 },	// all zero: no usable data
		{ std::vector<double>(8760, -9999),	3, 0, -1 },		// all missing
		{ {},								1, -1, -1 },
		{ {0.001, -0.001, 0},				1, -1, -1 },	// within +-0.001 counts as zero
		{ {-100, 100, 20},					0, -1, -1 },	// the bounds are plausible
		{ {5, -9999.5, 101, -9999, -101},	6, 1, 2 },		// truncation to -9999 marks a missing value
		{ {-10000, 1},						4, -1, 0 },		// -10000 is no missing value, but out of range
		{ {1, std::numeric_limits<double>::quiet_NaN()},	4, -1, 1 },	// no number lies in a range
	};
	for (const Case & c : cases) {
		ClimateDataLoader r;
		r.m_data[0] = c.temperature;
		r.m_data[1] = {50, -9999};
		r.updateCheckBits();
		EXPECT_EQ(r.m_checkBits[0], c.bits) << ::testing::PrintToString(c.temperature);
		EXPECT_EQ(r.m_checkIndices[0], std::make_pair(c.firstMissing, c.firstOutOfRange));
		EXPECT_EQ(r.m_checkBits[1], 2);
		EXPECT_EQ(r.m_checkBits[2], 1);		// empty
		EXPECT_EQ(r.m_checkIndices[2], std::make_pair(-1, -1));
	}
	// ranges of the other quantities
	ClimateDataLoader r;
	r.m_data[ClimateDataLoader::RelativeHumidity] = {100.5};
	r.m_data[ClimateDataLoader::WindDirection] = {360};
	r.m_data[ClimateDataLoader::GasPressure] = {200001};
	r.m_data[ClimateDataLoader::RainFluxHorizontal] = {-1};
	r.updateCheckBits();
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::RelativeHumidity], 4);
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::WindDirection], 0);
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::GasPressure], 4);
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::RainFluxHorizontal], 4);
}

TEST(ClimateDataLoader, HasValidCloudIndexData) {
	ClimateDataLoader r;
	EXPECT_FALSE(r.hasValidCloudIndexData());
	r.m_cloudIndex.assign(8760, 8);
	r.m_cloudIndex[0] = 0;
	EXPECT_TRUE(r.hasValidCloudIndexData());
	for (double bad : {-9999.0, -0.5, 8.5}) {
		r.m_cloudIndex[100] = bad;
		EXPECT_FALSE(r.hasValidCloudIndexData()) << bad;
	}
	r.m_cloudIndex.assign(8759, 4);
	EXPECT_FALSE(r.hasValidCloudIndexData());
}

TEST(ClimateDataLoader, HasValidTimePoints) {
	ClimateDataLoader r;
	std::string err = "unchanged";
	EXPECT_TRUE(r.hasValidTimePoints(&err));
	r.m_timePoints = {5};
	EXPECT_TRUE(r.hasValidTimePoints(&err));
	r.m_timePoints = {0, 3600, 3600, 7200};		// equal neighbours pass
	EXPECT_TRUE(r.hasValidTimePoints(&err));
	EXPECT_EQ(err, "unchanged");
	r.m_timePoints = {0, 7200, 3600};
	EXPECT_FALSE(r.hasValidTimePoints());
	EXPECT_FALSE(r.hasValidTimePoints(&err));
	EXPECT_EQ(err, "Error at position 2  at data point 7200.000000");
}

TEST(ClimateDataLoader, ComponentTypeFromQuantity) {
	const std::pair<const char *, int> cases[] = {
		{ "Temperature", 0 }, { "TEMPER", 0 }, { "Temper", 0 }, { "temperature", 9 },
		{ "RelHum", 1 }, { "DIRRAD", 2 }, { "DifRad", 3 }, { "WINDDIR", 4 }, { "WindVel", 5 },
		{ "SkyRad", 6 }, { "SKYEMISS", 6 }, { "GASPRESS", 7 }, { "GasPressure", 7 },
		{ "VertRain", 8 }, { "HORRAIN", 8 }, { "", 9 }, { "Temperature ", 9 },
	};
	for (const auto & c : cases)
		EXPECT_EQ(ClimateDataLoader::componentTypeFromQuantity(c.first), c.second) << c.first;
}

TEST(ClimateDataLoader, CheckForValidCyclicData) {
	const std::string tooFew = "Missing data, at least two time points are required.";
	const std::string beyond = "Time points must not exceed 365 d for cyclic use.";
	const std::string bothEnds = "Must not have time point 0 d and 365 d for cyclic use.";
	const std::pair<std::vector<double>, std::string> cases[] = {
		{ {}, tooFew }, { {0}, tooFew }, { {0, Y + 1}, beyond }, { {0, Y}, bothEnds },
		{ {1, Y}, "" }, { {0, Y - 1}, "" }, { {0, 3600, 7200}, "" },
	};
	for (const auto & c : cases) {
		std::string err;
		EXPECT_EQ(ClimateDataLoader::checkForValidCyclicData(c.first, err), c.second.empty());
		EXPECT_EQ(err, c.second);
		std::string where;
		if (c.second.empty())
			ClimateDataLoader::checkForValidCyclicData(c.first);
		else {
			EXPECT_EQ(test::exceptionText([&]{ ClimateDataLoader::checkForValidCyclicData(c.first); }, &where), c.second);
			EXPECT_EQ(where, "[ClimateDataLoader::checkForValidCyclicData]");
		}
	}
}

TEST(ClimateDataLoader, InterpolateCyclicData) {
	KOR::LinearSpline s;
	s.setValues({86400, Y - 86400}, {10, 20});
	// between the last point moved back a year (-1 d) and the first (1 d), hand-interpolated
	EXPECT_DOUBLE_EQ(ClimateDataLoader::interpolateCyclicData(s, 0), 15);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::interpolateCyclicData(s, 43200), 12.5);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::interpolateCyclicData(s, -43200), 17.5);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::interpolateCyclicData(s, Y - 43200), 17.5);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::interpolateCyclicData(s, Y / 2), 15);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::interpolateCyclicData(s, 86400), 10);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::interpolateCyclicData(s, Y + 86400), 10);
	EXPECT_NE(messageOf([]{ ClimateDataLoader::interpolateCyclicData(KOR::LinearSpline(), 0); }), "<no exception>");
}

TEST(ClimateDataLoader, ComposeErrorText) {
	const KOR::Path path("climate/Berlin.ccd");
	const std::string line = "12  abc";
	const std::pair<ClimateDataLoader::ReadFunctionReturnValues, std::string> cases[] = {
		{ ClimateDataLoader::RF_OK, "Unknown error in line 12  abc\n(MTEO developers should add error text here!)" },
		{ ClimateDataLoader::RF_CANNOT_OPEN_FILE, "Cannot open file 'climate/Berlin.ccd'." },
		{ ClimateDataLoader::RF_BAD_HEADER, "Bad header format in line 12  abc" },
		{ ClimateDataLoader::RF_INVALID_TIME_POINT,
		  "Invalid time point (non monotonic increasing or duplicate time point in line 12  abc" },
		{ ClimateDataLoader::RF_INVALID_FORMAT, "Invalid format of line 12  abc" },
		{ static_cast<ClimateDataLoader::ReadFunctionReturnValues>(17),
		  "Unknown error in line 12  abc\n(MTEO developers should add error text here!)" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(ClimateDataLoader::composeErrorText(c.first, path, line), c.second);
}

TEST(ClimateDataLoader, ValueFromParaString) {
	const std::pair<const char *, double> values[] = {
		{ "Rechtswert        : 3950500 Meter", 3950500 },
		{ "Hoehenlage:-12.5m", -12.5 },
		{ "Key :\t 1e2 Pa", 100 },
		{ "Key : +7", 7 },
	};
	for (const auto & c : values)
		EXPECT_EQ(MTEO::valueFromParaString(c.first), c.second) << c.first;

	std::string where;
	EXPECT_EQ(test::exceptionText([]{ MTEO::valueFromParaString("Rechtswert 3950500"); }, &where), "Invalid header.\n");
	EXPECT_EQ(where, "[MTEO::ClimateDataLoader::valueFromParaString]");
	// the first colon counts: "b : 4" is no number
	for (const char * line : {"Key : ", "Key : Meter", "a:b : 4"}) {
		EXPECT_EQ(test::exceptionText([&]{ MTEO::valueFromParaString(line); }, &where),
				  std::string("Invalid header line '") + line + "', expected format <keyword> : <value> <unit>.\n");
		EXPECT_EQ(where, "[MTEO::ClimateDataLoader::valueFromParaString]");
	}
}

} // namespace
