// End-to-end runs of the built program on the example wall (examples/two_layer_wall.h6p, its coarse
// grid of one element per layer) whose outside surface gets driving rain of the standard rain
// model from the location climate: an EPW file made here, whose rain is missing throughout, zero
// throughout, missing in one hour or present. Without valid rain the program stops at set-up
// with the rain message; with rain it computes two days.

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <RESFILE_ResFile.h>

#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

/*! An EPW file of a year: 5 C, 80 %, 101325 Pa, wind of 4 m/s from the south-west (225 deg), the
	rain field of every hour from 'rain' (its text, such as "1.2" or "999").
*/
std::string epwText(const std::string & (*rain)(unsigned int)) {
	std::ostringstream s;
	s << "LOCATION,Rainy,-,DEU,test,000000,51.1,13.7,1.0,120.0\n"
		 "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\nHOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n"
		 "COMMENTS 1,made by the test\nCOMMENTS 2,\nDATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";
	for (unsigned int i = 0; i < 8760; ++i) {
		const unsigned int hourOfDay = i % 24;
		const bool day = hourOfDay >= 7 && hourOfDay <= 17;
		s << "2019,1,1," << hourOfDay + 1 << ",60,?,5,2,80,101325,9999,9999,300,0," << (day ? 200 : 0) << ','
		  << (day ? 80 : 0) << ",0,0,0,0,225,4,5,5,9999,99999,9,999999999,0,0.1,0,88,0," << rain(i) << ",1\n";
	}
	return s.str();
}

const std::string & rainMissing(unsigned int) { static const std::string t = "999"; return t; }
const std::string & rainZero(unsigned int) { static const std::string t = "0"; return t; }
const std::string & rainSteady(unsigned int) { static const std::string t = "1.2"; return t; }
/*! 1.2 mm every hour but hour 30 (counted from 0), which is missing. */
const std::string & rainGap(unsigned int i) { return i == 30 ? rainMissing(i) : rainSteady(i); }

const std::string RAIN_MESSAGE = "Driving rain in interface 'Outside' set but no valid climate data for rain exist.";


class LocationClimateRun : public ::testing::Test {
protected:
	/*! The example with its outside surface facing south-west under driving rain from the
		location climate 'rain.epw', two days long, and an output of the rain on the surface.
	*/
	void SetUp() override {
		const std::filesystem::path examples = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples";
		std::filesystem::copy(examples / "materials", m_tmp.file("materials"), std::filesystem::copy_options::recursive);
		std::filesystem::copy(examples / "climate", m_tmp.file("climate"), std::filesystem::copy_options::recursive);
		std::string text = test::readFile((examples / "two_layer_wall.h6p").string());
		const auto replace = [&text](const std::string & what, const std::string & by) {
			const std::size_t at = text.find(what);
			ASSERT_NE(at, std::string::npos) << what;
			text.replace(at, what.size(), by);
		};
		const auto location = [](const char * quantity) {
			return std::string("\t\t\t\t<CCReference type=\"") + quantity + "\">[current location]::" + quantity
				   + "</CCReference>\n";
		};
		replace("</BalanceEquationModule>\n",
				"</BalanceEquationModule>\n"
				"\t\t\t<ClimateDataFilePath>${Project Directory}/rain.epw</ClimateDataFilePath>\n");
		replace("<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>",
				"<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>");
		replace("<Interface name=\"Outside\" type=\"Detailed\">\n",
				"<Interface name=\"Outside\" type=\"Detailed\">\n"
				"\t\t\t\t<KOR:Parameter name=\"Orientation\" unit=\"Deg\">225</KOR:Parameter>\n"
				"\t\t\t\t<KOR:Parameter name=\"Inclination\" unit=\"Deg\">90</KOR:Parameter>\n"
				"\t\t\t\t<BCReference>Outside rain</BCReference>\n");
		replace("<BoundaryConditions>\n",
				"<BoundaryConditions>\n"
				"\t\t\t<BoundaryCondition name=\"Outside rain\" type=\"WindDrivenRain\" kind=\"StandardRainModel\">\n"
				"\t\t\t\t<KOR:Parameter name=\"ExposureCoefficient\" unit=\"---\">1</KOR:Parameter>\n"
				"\t\t\t\t<KOR:Parameter name=\"MinRainTemperature\" unit=\"C\">0</KOR:Parameter>\n"
				+ location("Temperature") + location("RelativeHumidity") + location("RainFluxHorizontal")
				+ location("WindVelocity") + location("WindDirection") +
				"\t\t\t</BoundaryCondition>\n");
		replace("<OutputFiles>\n",
				"<OutputFiles>\n"
				"\t\t\t<OutputFile name=\"RainNormal\">\n"
				"\t\t\t\t<Quantity unit=\"kg/m2\">FluxRainNormal</Quantity>\n"
				"\t\t\t\t<TimeType>Integral</TimeType>\n"
				"\t\t\t\t<SpaceType>Single</SpaceType>\n"
				"\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
				"\t\t\t</OutputFile>\n");
		replace("<Assignments>\n",
				"<Assignments>\n"
				"\t\t<Assignment type=\"Output\" location=\"Left\">\n"
				"\t\t\t<Reference>RainNormal</Reference>\n"
				"\t\t\t<Range>0 0 0 0</Range>\n"
				"\t\t</Assignment>\n");
		m_tmp.writeFile("wall.h6p", text);
	}

	test::ProcessResult run(const std::string & (*rain)(unsigned int)) {
		m_tmp.writeFile("rain.epw", epwText(rain));
		return test::runProcess(HYGRION_SOLVER, {"--num-threads=1", "wall.h6p"}, m_tmp.path());
	}

	test::TempDir m_tmp{"hygrion_location_climate"};
};

} // namespace


// Rain missing throughout (999) or zero throughout: no usable rain data. Rain missing in one
// hour: the message names that hour. Either way the program stops in the set-up, before the
// model is complete, with exit code 1, and the climate file is named in the second message.
TEST_F(LocationClimateRun, MissingRainStopsAtSetUp) {
	struct Case {
		const char *							what;
		const std::string &						(*rain)(unsigned int);
		std::string								reason;
	};
	const std::string container = "Climate data container '${Project Directory}/rain.epw' ";
	const Case cases[] = {
		{ "999 throughout", rainMissing,
		  container + "holds no usable rain data: no values, every value missing or every value zero." },
		{ "0 throughout", rainZero,
		  container + "holds no usable rain data: no values, every value missing or every value zero." },
		{ "one hour missing", rainGap,
		  container + "lacks the rain value of hour 31 of the year (02.01., 06:00 to 07:00), the first missing one." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		const test::ProcessResult r = run(c.rain);
		EXPECT_EQ(r.exitCode, 1);
		const std::size_t message = r.err.find(RAIN_MESSAGE);
		const std::size_t reason = r.err.find(c.reason);
		EXPECT_NE(message, std::string::npos) << r.err;
		EXPECT_NE(reason, std::string::npos) << r.err;
		EXPECT_LT(message, reason);
		const std::string log = test::readFile(m_tmp.file("wall/log/screenlog.txt"));
		EXPECT_NE(log.find(RAIN_MESSAGE), std::string::npos);
		EXPECT_NE(log.find("Critical error, simulation aborted."), std::string::npos);
		// stopped in the model set-up: no step was computed
		EXPECT_EQ(log.find("Model initialization complete."), std::string::npos);
		EXPECT_FALSE(std::filesystem::exists(m_tmp.file("wall/var/restart.bin")));
		EXPECT_FALSE(std::filesystem::exists(m_tmp.file("wall/results/RainNormal.h6o")));
	}
}


// With 1.2 mm of rain every hour the two days are computed. The rain normal to the wall is the
// standard model's 2/9 v Rh^(8/9) times 0.32224 (wind of 4 m/s straight onto the wall):
// 2/9 * 4 * 1.2^(8/9) * 0.32224 = 0.336830 kg/m2 an hour, 16.1678 kg/m2 in 48 h.
TEST_F(LocationClimateRun, RainRuns) {
	const test::ProcessResult r = run(rainSteady);
	ASSERT_EQ(r.exitCode, 0) << r.err;
	RESFILE::ResFile rain;
	rain.read(KOR::Path(m_tmp.file("wall/results/RainNormal.h6o")), false, nullptr);
	ASSERT_EQ(rain.m_timepoints.size(), 49u);
	const double perHour = 2.0 / 9 * 4 * std::pow(1.2, 8.0 / 9) * 0.32224;
	EXPECT_NEAR(perHour, 0.336830, 1e-6);
	for (unsigned int h : { 1u, 24u, 48u }) {
		SCOPED_TRACE(h);
		ASSERT_NE(rain.data(h), nullptr);
		// output files hold 6 significant digits
		EXPECT_NEAR(rain.data(h)[0], perHour * h, 5e-6 * perHour * h);
	}
}
