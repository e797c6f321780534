#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_OutputGrid.h>

#include "SectionTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::Interval;
using HYGRION::OutputGrid;

namespace {

const double MAX_TIME = std::numeric_limits<double>::max();

void setPara(Interval & iv, Interval::para_t p, const char * name, double value, const char * unit) {
	iv.m_para[p].set(name, value, KOR::Unit(unit));
}

/*! An interval from 0 to 'end' (unit 'endUnit') with the step 'step' (unit 'stepUnit'). */
Interval interval(double end, const char * endUnit, double step, const char * stepUnit) {
	Interval iv;
	setPara(iv, Interval::P_END, "End", end, endUnit);
	setPara(iv, Interval::P_STEPSIZE, "StepSize", step, stepUnit);
	return iv;
}

OutputGrid grid(const std::vector<Interval> & intervals) {
	OutputGrid g;
	g.m_name = "g";
	g.m_intervals = intervals;
	return g;
}

/*! All output times of a set-up grid, walked from 'from' with computeNextOutputTime(). */
std::vector<double> outputTimes(const OutputGrid & g, double from, unsigned int maxCount = 1000) {
	std::vector<double> times;
	double t = from;
	while (times.size() < maxCount) {
		t = g.computeNextOutputTime(t);
		if (t == MAX_TIME)
			break;
		times.push_back(t);
	}
	return times;
}

} // namespace


// One interval 0 to 10 d with hourly outputs: 240 outputs after the start, the end included.
TEST(OutputGrid, HourlyGridOfTenDays) {
	OutputGrid g = grid({ interval(10, "d", 1, "h") });
	g.checkParameters();
	g.setupIntervals();
	EXPECT_EQ(g.computeNextOutputTime(0), 3600.0);
	EXPECT_EQ(g.computeNextOutputTime(3600), 7200.0);
	EXPECT_EQ(g.computeNextOutputTime(863999), 864000.0);		// 240 h = 864000 s, the end itself
	EXPECT_EQ(g.computeNextOutputTime(864000), MAX_TIME);
	EXPECT_EQ(g.computeNextOutputTime(-1), 0.0);				// the start lies ahead

	EXPECT_TRUE(g.isActive(0));
	EXPECT_TRUE(g.isActive(3600));
	EXPECT_TRUE(g.isActive(3600.0000000001));		// after by less than the margin (3.6e-9 s)
	EXPECT_FALSE(g.isActive(3599.9999999));			// before an output time is never active
	EXPECT_FALSE(g.isActive(1800));
	EXPECT_TRUE(g.isActive(864000));
	EXPECT_FALSE(g.isActive(867600));				// behind the end

	const std::vector<double> times = outputTimes(g, -1);
	ASSERT_EQ(times.size(), 241u);
	EXPECT_EQ(times.front(), 0.0);
	EXPECT_EQ(times.back(), 864000.0);
}


// 0 to 1 d every 7 h, then up to 2 d every hour: 0, 7 h, 14 h, 21 h (75600 s), then the
// chained start 86400 s and every hour up to 172800 s. The first interval's end (86400) is
// not on its 7 h grid but is the second interval's start.
TEST(OutputGrid, ChainedIntervals) {
	Interval second;
	setPara(second, Interval::P_END, "End", 2, "d");
	setPara(second, Interval::P_STEPSIZE, "StepSize", 1, "h");
	OutputGrid g = grid({ interval(1, "d", 7, "h"), second });
	g.setupIntervals();
	const KOR::Parameter & start = g.m_intervals[1].m_para[Interval::P_START];
	EXPECT_EQ(start.value, 86400.0);
	EXPECT_EQ(start.IO_unit.name(), "s");
	EXPECT_EQ(start.name, "Start");

	EXPECT_EQ(g.computeNextOutputTime(75600), 86400.0);		// not 100800 on the 7 h grid
	EXPECT_EQ(g.computeNextOutputTime(86400), 90000.0);
	EXPECT_EQ(g.computeNextOutputTime(172799), 172800.0);
	EXPECT_EQ(g.computeNextOutputTime(172800), MAX_TIME);
	// 86400 lies behind the first interval's last output time 75600, but starts the second
	EXPECT_TRUE(g.isActive(86400));
	EXPECT_FALSE(g.isActive(99000));			// 27.5 h

	std::vector<double> expected = { 0, 25200, 50400, 75600 };
	for (int k = 0; k <= 24; ++k)
		expected.push_back(86400 + k * 3600.0);
	EXPECT_EQ(outputTimes(g, -1), expected);

	// as the last interval of a grid, 0 to 1 d every 7 h ends with 75600
	OutputGrid single = grid({ interval(1, "d", 7, "h") });
	single.setupIntervals();
	EXPECT_EQ(single.computeNextOutputTime(75600), MAX_TIME);
	EXPECT_FALSE(single.isActive(86400));
}


// Step counts beyond 2^32 = 4294967296: a 32-bit counter would wrap and lose the grid.
TEST(OutputGrid, VeryManyStepsDoNotWrap) {
	Interval open;
	setPara(open, Interval::P_DURATION, "Duration", 0, "s");
	setPara(open, Interval::P_STEPSIZE, "StepSize", 0.5, "s");
	OutputGrid g = grid({ open });
	g.setupIntervals();
	// t = 3e9 s is step 6e9 of 0.5 s
	EXPECT_TRUE(g.isActive(3e9));
	EXPECT_FALSE(g.isActive(3e9 + 0.25));
	EXPECT_EQ(g.computeNextOutputTime(3e9), 3e9 + 0.5);
	EXPECT_EQ(g.computeNextOutputTime(3e9 + 0.25), 3e9 + 0.5);
}


TEST(OutputGrid, OpenEndedLastInterval) {
	Interval open;
	setPara(open, Interval::P_DURATION, "Duration", 0, "d");
	setPara(open, Interval::P_STEPSIZE, "StepSize", 1, "h");
	OutputGrid g = grid({ open });
	g.checkParameters();
	g.setupIntervals();
	const Interval & iv = g.m_intervals[0];
	EXPECT_TRUE(iv.m_para[Interval::P_DURATION].name.empty());
	EXPECT_EQ(iv.m_para[Interval::P_DURATION].value, 0.0);
	EXPECT_EQ(iv.m_para[Interval::P_END].name, "End");
	EXPECT_EQ(iv.m_para[Interval::P_END].value, MAX_TIME);
	EXPECT_EQ(iv.m_para[Interval::P_END].IO_unit.name(), "s");
	// ten years of hours: 87600 h = 315360000 s
	EXPECT_EQ(g.computeNextOutputTime(315360000), 315363600.0);
	EXPECT_TRUE(g.isActive(315360000));

	// End 3 d and Duration 0 in the last of two intervals: the check rejects it, the set-up
	// does not test the last interval and keeps End
	Interval both = interval(3, "d", 1, "h");
	setPara(both, Interval::P_DURATION, "Duration", 0, "d");
	OutputGrid g2 = grid({ interval(1, "d", 1, "h"), both });
	EXPECT_EQ(ptest::stackOf([&]() { g2.checkParameters(); }), std::vector<std::string>({
		"Interval defines both END and DURATION parameter, only one is allowed. @ [Interval::checkParameters]",
		"Interval #2 from Output Grid 'g' has invalid parameters. @ [OutputGrid::checkParameters]" }));
	g2.setupIntervals();
	EXPECT_TRUE(g2.m_intervals[1].m_para[Interval::P_DURATION].name.empty());
	EXPECT_EQ(g2.m_intervals[1].m_para[Interval::P_END].value, 3 * 86400.0);
}


TEST(OutputGrid, StartOfALaterIntervalIsIgnoredWithAWarning) {
	test::MessageCapture capture;
	Interval second = interval(10, "d", 1, "h");
	setPara(second, Interval::P_START, "Start", 5, "d");
	OutputGrid g = grid({ interval(1, "d", 1, "h"), second });
	g.checkParameters();
	g.setupIntervals();
	const std::string text = "Interval #2 in output grid 'g' defines a start time '5 d' which is ignored. "
							 "Only the first interval may define a start time.";
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[0].text, text);
	EXPECT_EQ(capture.m_entries[0].functionId, "[OutputGrid::checkParameters]");
	EXPECT_EQ(capture.m_entries[1].text, text);
	EXPECT_EQ(capture.m_entries[1].functionId, "[OutputGrid::setupIntervals]");
	for (const test::MessageCapture::Entry & e : capture.m_entries) {
		EXPECT_EQ(e.type, KOR::MSG_WARNING);
		EXPECT_EQ(e.level, -1);
	}
	EXPECT_EQ(g.m_intervals[1].m_para[Interval::P_START].value, 86400.0);
}


TEST(OutputGrid, CheckParametersMessages) {
	Interval noStep;
	setPara(noStep, Interval::P_END, "End", 1, "d");
	struct Case {
		std::vector<Interval>		m_intervals;
		std::vector<std::string>	m_stack;
	};
	const Case cases[] = {
		{ {}, { "Output Grid 'g' does not have any intervals. @ [OutputGrid::checkParameters]" } },
		{ { interval(1, "d", 1, "h"), noStep },
		  { "Interval #2 in Output Grid 'g' does not have a STEPSIZE  parameter. @ [OutputGrid::checkParameters]" } },
		{ { interval(1, "d", 0, "h") },
		  { "STEPSIZE  parameter of interval #1 in Output Grid 'g' is <= 0 (which is invalid). @ [OutputGrid::checkParameters]" } },
		{ { interval(1, "d", -2, "h") },
		  { "STEPSIZE  parameter of interval #1 in Output Grid 'g' is <= 0 (which is invalid). @ [OutputGrid::checkParameters]" } },
		{ { interval(-1, "d", 1, "h") },
		  { "Invalid end time point defined in interval. @ [Interval::checkParameters]",
			"Interval #1 from Output Grid 'g' has invalid parameters. @ [OutputGrid::checkParameters]" } },
	};
	for (const Case & c : cases) {
		const OutputGrid g = grid(c.m_intervals);
		EXPECT_EQ(ptest::stackOf([&]() { g.checkParameters(); }), c.m_stack);
	}

	// set-up: the first interval's own message unchanged, later ones wrapped with their number
	OutputGrid first = grid({ interval(-1, "d", 1, "h") });
	EXPECT_EQ(ptest::stackOf([&]() { first.setupIntervals(); }), std::vector<std::string>({
		"Invalid end time point defined in interval. @ [Interval::checkParameters]" }));
	Interval bad = interval(1, "d", 1, "h");
	bad.m_para[Interval::P_END].clear();
	OutputGrid later = grid({ interval(1, "d", 1, "h"), bad, interval(3, "d", 1, "h") });
	EXPECT_EQ(ptest::stackOf([&]() { later.setupIntervals(); }), std::vector<std::string>({
		"Interval has neither END nor DURATION parameter. @ [Interval::checkParameters]",
		"Interval #2 from Output Grid 'g' has invalid parameters. @ [OutputGrid::setupIntervals]" }));

	// a grid without intervals has no output times
	const OutputGrid empty = grid({});
	EXPECT_EQ(empty.computeNextOutputTime(0), MAX_TIME);
	EXPECT_FALSE(empty.isActive(0));
}


TEST(OutputGrid, XMLForm) {
	OutputGrid g = grid({ interval(365, "d", 1, "h") });
	const std::string text = ptest::written([&](TiXmlElement * r) { g.writeXML(r); });
	EXPECT_EQ(text, R"(<R>
	<OutputGrid name="g">
		<Interval>
			<KOR:Parameter name="End" unit="d">365</KOR:Parameter>
			<KOR:Parameter name="StepSize" unit="h">1</KOR:Parameter>
		</Interval>
	</OutputGrid>
</R>)");
	TiXmlDocument doc;
	const TiXmlElement * root = ptest::parse(doc, text);
	ASSERT_NE(root, nullptr);
	OutputGrid back;
	back.readXML(root->FirstChildElement());
	EXPECT_TRUE(back == g);

	OutputGrid named;
	named.m_name = "empty";
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { named.writeXML(r); }), "<R>\n\t<OutputGrid name=\"empty\" />\n</R>");
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { OutputGrid().writeXML(r); }), "<R />");

	struct Case {
		const char *				m_xml;
		std::vector<std::string>	m_stack;
	};
	const Case cases[] = {
		{ "<OutputGrid><Interval /></OutputGrid>",
		  { "Missing name attribute in OutputGrid definition. @ [OutputGrid::readXML]" } },
		{ "<OutputGrid name=\"a\"><Interval /><Intervall /></OutputGrid>",
		  { "Unknown XML tag with name 'Intervall' in OutputGrid. @ [OutputGrid::readXML]",
			"Error reading OutputGrid data. @ [OutputGrid::readXML]" } },
		{ "<OutputGrid name=\"a\"><Interval><Step /></Interval></OutputGrid>",
		  { "Expected element 'KOR:Parameter' in 'Interval' element. @ [Interval::readXML]",
			"Error reading OutputGrid data. @ [OutputGrid::readXML]" } },
	};
	for (const Case & c : cases) {
		TiXmlDocument d;
		const TiXmlElement * e = ptest::parse(d, c.m_xml);
		ASSERT_NE(e, nullptr);
		OutputGrid r;
		EXPECT_EQ(ptest::stackOf([&]() { r.readXML(e); }), c.m_stack) << c.m_xml;
	}
}
