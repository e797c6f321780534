/*
 * Exercises a schedule as a list of time intervals: when it is active, how it compares, how it
 * passes through XML, and which intervals can never be active in a run. The helpers build
 * intervals from numbers in days, while the queries take seconds, so times are multiplied by DAY
 * on the way in and in the expected results. Tables hold the cases, and each failure message
 * carries the case's description or text. The position of an interval matters throughout, because
 * only the last one can be open-ended.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_Schedule.h>

#include "ConditionsTestUtils.h"

using HYGRION::Interval;
using HYGRION::Schedule;
using projecttest::messagesOf;
using projecttest::parse;

namespace {

// Seconds in one day. The tables count in days and the queries in seconds, so a start of 10 d is
// asked for as 864000.
const double DAY = 86400;

/*! An interval from its parameters in days; a negative value leaves the parameter unset
	(Start is always set).
*/
Interval interval(double start, double end, double duration) {
	Interval iv;
	iv.m_para[Interval::P_START] = KOR::Parameter("Start", start, "d");
	// Zero counts as given here, so an end of 0 differs from a missing end.
	if (end >= 0)
		iv.m_para[Interval::P_END] = KOR::Parameter("End", end, "d");
	// A duration of 0 is stored as a set parameter, which the zero-duration cases need. A negative
	// duration cannot be made this way, because -1 means unset; a test that wants one assigns the
	// parameter itself.
	if (duration >= 0)
		iv.m_para[Interval::P_DURATION] = KOR::Parameter("Duration", duration, "d");
	return iv;
}

// Keeps the intervals in the order given, without sorting, since being last decides whether an
// interval may be open. The name is fixed, so two results differ only in their intervals, and the
// enabled flag stays at its default, which the active cases need to be on.
Schedule schedule(const std::vector<Interval> & intervals) {
	Schedule s;
	s.m_name = "s";
	s.m_intervals = intervals;
	return s;
}

} // namespace


TEST(Schedule, IsActive) {
	struct Case {
		const char *			description;
		Schedule				schedule;
		std::vector<double>		active;		// times in days
		std::vector<double>		inactive;
	};
	// The interval covers all the times tried, so only the flag can make the schedule inactive.
	Schedule disabled = schedule({ interval(0, 1000, -1) });
	disabled.m_enabled = false;
	// Both bounds belong to the interval: 10 d to 20 d is active at 10 and at 20. A duration takes
	// precedence over an end, so start 5, end 100, duration 2 stops at 7. The last interval runs
	// on without limit if it has no end and its duration is missing or zero; with start 5, end 6,
	// duration 0 the given end prevents that, and only the instant 5 is left.
	const Case cases[] = {
		{ "no intervals", schedule({}), {}, { 0, 10 } },
		{ "disabled", disabled, {}, { 0, 10, 999 } },
		{ "10 d to 20 d", schedule({ interval(10, 20, -1) }), { 10, 15, 20 }, { 9.999, 20.001, 0 } },
		{ "adjacent durations", schedule({ interval(0, -1, 1), interval(1, -1, 1) }), { 0, 0.5, 1, 1.5, 2 }, { 2.001 } },
		{ "open last interval", schedule({ interval(2, 3, -1), interval(100, -1, -1) }), { 2.5, 100, 1e6 }, { 4, 99.99 } },
		{ "open interval not last", schedule({ interval(100, -1, -1), interval(2, 3, -1) }), { 2.5 }, { 100, 200, 0 } },
		{ "last with zero duration", schedule({ interval(5, -1, 0) }), { 5, 6, 1000 }, { 4.99 } },
		{ "last with zero duration and end", schedule({ interval(5, 6, 0) }), { 5 }, { 5.5, 6, 4.99 } },
		{ "duration wins over end", schedule({ interval(5, 100, 2) }), { 5, 7 }, { 7.01, 50 } },
		{ "unsorted, overlapping", schedule({ interval(30, 40, -1), interval(0, 35, -1) }), { 0, 20, 36, 40 }, { 41 } },
		// End before Start: nothing, and not open-ended either
		{ "end before start", schedule({ interval(10, 5, -1) }), {}, { 5, 7, 10, 11 } },
	};
	for (const Case & c : cases) {
		for (double d : c.active)
			EXPECT_TRUE(c.schedule.isActive(d * DAY)) << c.description << " at " << d << " d";
		for (double d : c.inactive)
			EXPECT_FALSE(c.schedule.isActive(d * DAY)) << c.description << " at " << d << " d";
	}

	// the tolerance at the bounds: about 1e-12 relative plus 1e-12 s
	const Schedule s = schedule({ interval(10, 20, -1) });
	// At 864000 s the tolerance is about 8.6e-7 s. A relative shift of 1e-13 is 8.6e-8 s before
	// the start and still counts as inside, while 1e-11 is 8.6e-6 s and does not.
	EXPECT_TRUE(s.isActive(10 * DAY * (1 - 1e-13)));
	EXPECT_FALSE(s.isActive(10 * DAY * (1 - 1e-11)));
	// The upper bound has the same tolerance on its outer side, here about 1.7e-6 s at 1728000 s.
	EXPECT_TRUE(s.isActive(20 * DAY * (1 + 1e-13)));
	EXPECT_FALSE(s.isActive(20 * DAY * (1 + 1e-11)));

	// a duration that is not a number ends nothing: such a last interval is no open interval
	Interval nanDuration = interval(5, -1, 0);
	// Only the value is replaced, so the parameter still counts as set. With the original 0 this
	// last interval would be open and active at 10 d.
	nanDuration.m_para[Interval::P_DURATION].value = std::numeric_limits<double>::quiet_NaN();
	EXPECT_FALSE(schedule({ nanDuration }).isActive(10 * DAY));
}


TEST(Schedule, Comparison) {
	Interval a = interval(0, 10, -1);
	a.m_para[Interval::P_STEPSIZE] = KOR::Parameter("StepSize", 1, "h");
	// Copying first makes sure that the step size is the sole difference between the two
	// intervals.
	Interval b = a;
	b.m_para[Interval::P_STEPSIZE] = KOR::Parameter("StepSize", 2, "h");

	const Schedule s1 = schedule({ a });
	EXPECT_FALSE(s1 != schedule({ a }));
	EXPECT_TRUE(s1 != schedule({ b }));			// differs only in StepSize
	EXPECT_TRUE(s1 != schedule({ a, a }));
	Schedule other = s1;
	other.m_name = "t";
	EXPECT_TRUE(s1 != other);
	// Starting again from s1 undoes the changed name, so the next check depends on the enabled
	// flag alone.
	other = s1;
	other.m_enabled = false;
	EXPECT_TRUE(s1 != other);
}


TEST(Schedule, WriteAndRead) {
	// The first interval starts at 0, and the expected text has no Start for it. The comparison
	// after reading therefore holds only if a missing Start comes back as the same zero.
	Schedule s = schedule({ interval(0, 10, -1), interval(20, -1, 5) });
	s.m_name = "Heating period";
	s.m_enabled = false;
	TiXmlElement list("Schedules");
	s.writeXML(&list);
	std::string text;
	KOR::printXML(&list, 0, text);
	EXPECT_EQ(text,
		"<Schedules>\n"
		"	<Schedule name=\"Heating period\" enabled=\"false\">\n"
		"		<Interval>\n"
		"			<KOR:Parameter name=\"End\" unit=\"d\">10</KOR:Parameter>\n"
		"		</Interval>\n"
		"		<Interval>\n"
		"			<KOR:Parameter name=\"Start\" unit=\"d\">20</KOR:Parameter>\n"
		"			<KOR:Parameter name=\"Duration\" unit=\"d\">5</KOR:Parameter>\n"
		"		</Interval>\n"
		"	</Schedule>\n"
		"</Schedules>");

	TiXmlDocument doc;
	// Parsing must succeed before going on, since the root element is dereferenced below.
	ASSERT_EQ(parse(doc, text), "");
	Schedule back;
	back.readXML(doc.RootElement()->FirstChildElement());
	EXPECT_FALSE(back != s);

	// a schedule without intervals is written without children and opens again
	const Schedule empty = schedule({});
	TiXmlElement list2("Schedules");
	empty.writeXML(&list2);
	Schedule emptyBack;
	// Reads straight from the element tree just written, without going through text.
	EXPECT_NO_THROW(emptyBack.readXML(list2.FirstChildElement()));
	EXPECT_TRUE(emptyBack.m_intervals.empty());
	EXPECT_FALSE(emptyBack.isActive(0));
}


TEST(Schedule, ReadEnabledAndErrors) {
	struct EnabledCase {
		const char *	text;
		bool			enabled;
	};
	// Only "1" and the lower-case "true" switch the schedule on. Any other text, "TRUE" and "yes"
	// included, means off and raises no error.
	const EnabledCase enabledCases[] = {
		{ "true", true }, { "1", true }, { "TRUE", false }, { "yes", false }, { "0", false }, { "false", false } };
	for (const EnabledCase & c : enabledCases) {
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, std::string("<Schedule name=\"s\" enabled=\"") + c.text + "\"><Interval/></Schedule>"), "");
		Schedule s;
		s.readXML(doc.RootElement());
		EXPECT_EQ(s.m_enabled, c.enabled) << c.text;
		// An Interval element without parameters is accepted and still counts as an interval.
		ASSERT_EQ(s.m_intervals.size(), 1u);
	}

	struct Case {
		const char *				xml;
		std::vector<std::string>	messages;
	};
	const Case cases[] = {
		{ "<Schedule enabled=\"true\"/>", { "Missing attribute 'name' in 'Schedule' element." } },
		{ "<Schedule name=\"s\"/>", { "Missing attribute 'enabled' in 'Schedule' element." } },
		{ "<Schedule name=\"s\" enabled=\"true\"><Interval/><Comment/></Schedule>",
		  { "Expected element 'Interval' in 'Schedule' element." } },
		// errors of the interval pass unchanged
		{ "<Schedule name=\"s\" enabled=\"true\"><Interval><Start/></Interval></Schedule>",
		  { "Expected element 'KOR:Parameter' in 'Interval' element." } },
	};
	for (const Case & c : cases) {
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, c.xml), "");
		Schedule s;
		// The whole list of messages is compared, so an extra message added on the way up would
		// fail the case as well.
		EXPECT_EQ(messagesOf([&] { s.readXML(doc.RootElement()); }), c.messages) << c.xml;
	}

	// XML comments between intervals are no elements
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, "<Schedule name=\"s\" enabled=\"1\"><Interval/><!-- x --><Interval/></Schedule>"), "");
	Schedule s;
	s.readXML(doc.RootElement());
	EXPECT_EQ(s.m_intervals.size(), 2u);
}


// Intervals that are never active in a run: those whose end is not after their start (the open
// last interval aside, which runs on), then those that start at or after the end of the run.
// Files and the interval dialog allow both; a file that holds one opens as it is.
TEST(Schedule, InactiveIntervals) {
	typedef Schedule::InactiveInterval I;
	struct Expected {
		I::Reason	reason;
		std::size_t	index;
		double		start;	// d
		double		end;	// d: the interval's end, or the end of the run
	};
	struct Case {
		const char *			description;
		Schedule				schedule;
		double					runEnd;	// d
		std::vector<Expected>	expected;
	};
	// Ending before its start, this interval would be reported if the schedule were enabled.
	Schedule disabled = schedule({ interval(10, 5, -1) });
	disabled.m_enabled = false;
	Interval nanDuration = interval(5, -1, 1);
	nanDuration.m_para[Interval::P_DURATION].value = std::numeric_limits<double>::quiet_NaN();
	Interval negativeDuration = interval(10, -1, -1);
	// Set directly, because the helper takes a negative duration as unset. The end becomes 10 - 2
	// = 8 d, which the table expects.
	negativeDuration.m_para[Interval::P_DURATION] = KOR::Parameter("Duration", -2, "d");
	// For an empty interval the reported end is its own: start 5 with duration 0 gives 5, although
	// an end of 6 is set. For one starting too late it is the end of the run, so 400 d to 410 d in
	// a run of 365 d reports 365. Start 400 with end 390 meets both conditions but is reported
	// once, as empty.
	const Case cases[] = {
		{ "none", schedule({ interval(0, 10, -1), interval(20, -1, 5) }), 365, {} },
		{ "end before start", schedule({ interval(0, 1, -1), interval(10, 5, -1) }), 365, { { I::IR_Empty, 1, 10, 5 } } },
		{ "end at start", schedule({ interval(10, 10, -1) }), 365, { { I::IR_Empty, 0, 10, 10 } } },
		{ "negative duration", schedule({ negativeDuration }), 365, { { I::IR_Empty, 0, 10, 8 } } },
		{ "zero duration not last", schedule({ interval(10, -1, 0), interval(20, 30, -1) }), 365,
		  { { I::IR_Empty, 0, 10, 10 } } },
		{ "zero duration last: open", schedule({ interval(20, 30, -1), interval(40, -1, 0) }), 365, {} },
		{ "zero duration and an end, last", schedule({ interval(5, 6, 0) }), 365, { { I::IR_Empty, 0, 5, 5 } } },
		{ "no end, last: open", schedule({ interval(100, -1, -1) }), 365, {} },
		{ "no end, not last: ends at 0", schedule({ interval(100, -1, -1), interval(2, 3, -1) }), 365,
		  { { I::IR_Empty, 0, 100, 0 } } },
		{ "after the end of the run", schedule({ interval(0, 1, -1), interval(400, 410, -1) }), 365,
		  { { I::IR_AfterRunEnd, 1, 400, 365 } } },
		{ "open, after the end", schedule({ interval(400, -1, -1) }), 365, { { I::IR_AfterRunEnd, 0, 400, 365 } } },
		{ "at the end of the run", schedule({ interval(365, 370, -1) }), 365, { { I::IR_AfterRunEnd, 0, 365, 365 } } },
		{ "into the end of the run", schedule({ interval(364, 370, -1) }), 365, {} },
		{ "empty wins over after the end", schedule({ interval(400, 390, -1) }), 365, { { I::IR_Empty, 0, 400, 390 } } },
		{ "disabled", disabled, 365, {} },
		{ "no intervals", schedule({}), 365, {} },
	};
	for (const Case & c : cases) {
		const std::vector<I> found = c.schedule.inactiveIntervals(c.runEnd * DAY);
		// The loop indexes both lists with k, so a different size has to end the test here.
		ASSERT_EQ(found.size(), c.expected.size()) << c.description;
		for (std::size_t k = 0; k < found.size(); ++k) {
			EXPECT_EQ(found[k].m_reason, c.expected[k].reason) << c.description;
			EXPECT_EQ(found[k].m_index, c.expected[k].index) << c.description;
			EXPECT_DOUBLE_EQ(found[k].m_start, c.expected[k].start * DAY) << c.description;
			EXPECT_DOUBLE_EQ(found[k].m_end, c.expected[k].end * DAY) << c.description;
			EXPECT_EQ(found[k].m_unit.name(), "d") << c.description;
		}
	}
	// a duration that is no number: no end, and no open interval either
	const std::vector<I> nan = schedule({ interval(0, 1, -1), nanDuration }).inactiveIntervals(365 * DAY);
	// Only the last interval is reported; 0 d to 1 d is a normal one. A duration of 0 in the same
	// place would be open and give no entry.
	ASSERT_EQ(nan.size(), 1u);
	EXPECT_EQ(nan[0].m_reason, I::IR_Empty);

	// a stored interval End 51 h, Start 52.5 h opens as it is, and is named in its units
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, "<Schedule name=\"Contact\" enabled=\"true\">\n"
						 "	<Interval>\n"
						 "		<KOR:Parameter name=\"Start\" unit=\"h\">52.5</KOR:Parameter>\n"
						 "		<KOR:Parameter name=\"End\" unit=\"h\">51</KOR:Parameter>\n"
						 "	</Interval>\n"
						 "</Schedule>"), "");
	Schedule stored;
	// Reading does not refuse an end before the start; only inactiveIntervals points it out
	// afterwards.
	ASSERT_NO_THROW(stored.readXML(doc.RootElement()));
	ASSERT_EQ(stored.m_intervals.size(), 1u);
	const std::vector<I> empty = stored.inactiveIntervals(365 * DAY);
	ASSERT_EQ(empty.size(), 1u);
	// The start is held as 189000 s, and the unit taken from the interval turns it back into 52.5
	// h.
	EXPECT_EQ(Schedule::timeText(empty[0].m_start, empty[0].m_unit), "52.5 h");
	EXPECT_EQ(Schedule::timeText(empty[0].m_end, empty[0].m_unit), "51 h");
	EXPECT_EQ(Schedule::timeText(5400, KOR::Unit("min")), "90 min");
	// a unit that is no time unit: seconds
	EXPECT_EQ(Schedule::timeText(5400, KOR::Unit("m")), "5400 s");
	EXPECT_EQ(Schedule::timeText(5400, KOR::Unit()), "5400 s");
}
