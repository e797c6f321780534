/*
 * Exercises a time interval through its public parameter array: default state, derived times,
 * validation, comparison, and XML output and input. An interval is built from values in days,
 * printed below a fresh root element and read back from text, and the copy is then compared with
 * the source by operator !=. The parameters hold their values in seconds and keep the unit they
 * were given in, which matters both for the printed text and for equality. Failures are compared
 * as complete error stacks, where "<no exception>" stands for success.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <KOR_Unit.h>

#include <HYGRION_Interval.h>

#include "ProjectTestUtils.h"

using HYGRION::Interval;

namespace {

// Converted on set(): 1 with this unit is stored as 86400.
const KOR::Unit DAY("d");

/*! An interval with only the parameters given (value in days; NaN means unset). */
Interval make(double start, double end, double duration) {
	// A new interval already has a Start of 0 d. Without the clear() below, an unset start would
	// silently become that default and the missing START case could not be built.
	Interval iv;
	iv.m_para[Interval::P_START].clear();
	if (!std::isnan(start))
		iv.m_para[Interval::P_START].set("Start", start, DAY);
	// isnan() is needed here because NaN compares unequal even to itself, so a test against NONE
	// with != would be true for every value.
	if (!std::isnan(end))
		iv.m_para[Interval::P_END].set("End", end, DAY);
	if (!std::isnan(duration))
		iv.m_para[Interval::P_DURATION].set("Duration", duration, DAY);
	return iv;
}

// Marks a parameter to be left out. Zero and negative numbers are not free for this, as the
// validation cases need them as real values.
const double NONE = std::numeric_limits<double>::quiet_NaN();

/*! Writes the interval below a fresh root and returns the printed root. */
std::string written(const Interval & iv) {
	// text() prints the whole root, so expected strings include the HygrionProject element around
	// the interval.
	projtest::WriteDoc doc;
	iv.writeXML(doc.m_root);
	return doc.text();
}

/*! Reads the "Interval" element of the text into 'iv'; returns the error stack. */
std::string read(const std::string & text, Interval & iv) {
	projtest::ReadDoc doc(text);
	// A non-fatal check, since the fatal ASSERT macros can only be used in functions returning
	// void.
	EXPECT_TRUE(doc.ok()) << text;
	// The target is captured by reference, so parameters read before an exception stay visible to
	// the caller.
	return projtest::stackOf([&]() { iv.readXML(doc.find("Interval")); });
}

} // namespace


TEST(IntervalTest, DefaultsAndTimes) {
	Interval iv;
	EXPECT_EQ(iv.m_para[Interval::P_START].name, "Start");
	EXPECT_EQ(iv.m_para[Interval::P_START].IO_unit.name(), "d");
	EXPECT_EQ(iv.m_para[Interval::P_START].value, 0);
	// The loop relies on P_START being directly followed by P_END and the others up to NUM_P.
	for (int i = Interval::P_END; i < Interval::NUM_P; ++i)
		EXPECT_TRUE(iv.m_para[i].name.empty());
	EXPECT_EQ(iv.endTime(), 0);

	// start 1 d, duration 2 d: 86400 + 172800 s; StepSize plays no part
	iv.setStartDuration(1, 2, DAY);
	// One hour is 3600 s; if it entered the calculation, the end below would not be exactly 259200
	// s.
	iv.m_para[Interval::P_STEPSIZE].set("StepSize", 1, KOR::Unit("h"));
	EXPECT_DOUBLE_EQ(iv.endTime(), 259200);
	EXPECT_DOUBLE_EQ(iv.duration(), 172800);
	EXPECT_EQ(iv.m_para[Interval::P_DURATION].name, "Duration");
	EXPECT_TRUE(iv.m_para[Interval::P_END].name.empty());

	// setStartEnd leaves the duration in place; endTime() then follows the duration
	iv.setStartEnd(2, 48, KOR::Unit("h"));
	EXPECT_EQ(iv.m_para[Interval::P_END].name, "End");
	EXPECT_DOUBLE_EQ(iv.m_para[Interval::P_END].value, 172800);
	EXPECT_EQ(iv.m_para[Interval::P_START].IO_unit.name(), "h");
	// Start 2 h = 7200 s plus the remaining duration of 172800 s gives 180000 s, although End
	// itself says 172800 s.
	EXPECT_DOUBLE_EQ(iv.endTime(), 7200 + 172800);

	// Without a duration the end counts directly, and the duration is derived as end minus start:
	// 259200 - 86400 = 172800 s.
	Interval onlyEnd = make(1, 3, NONE);
	EXPECT_DOUBLE_EQ(onlyEnd.endTime(), 3 * 86400.0);
	EXPECT_DOUBLE_EQ(onlyEnd.duration(), 2 * 86400.0);
}


TEST(IntervalTest, CheckParameters) {
	struct Case {
		double			m_start, m_end, m_duration;
		const char *	m_message;	///< empty: valid
	};
	// Several rows fix the order of the checks. With -5 and -1 both times are negative, but the
	// start is reported; with 0 and -1 the end is called invalid and not earlier than the start.
	// Zero length is accepted, both as duration 0 and as equal start and end.
	const Case CASES[] = {
		{ 0, NONE, 0, "" },
		{ 1, 1, NONE, "" },
		{ 0, 365, NONE, "" },
		{ 3, NONE, 10, "" },
		{ NONE, 10, NONE, "Interval has no START parameter (specified or generated)." },
		{ -1, 10, NONE, "Interval has an invalid START parameter." },
		{ 10, 20, 5, "Interval defines both END and DURATION parameter, only one is allowed." },
		{ 0, NONE, -1, "DURATION parameter is negative in interval." },
		{ -5, -1, NONE, "Interval has an invalid START parameter." },
		{ 0, -1, NONE, "Invalid end time point defined in interval." },
		{ 2, 1, NONE, "End time point preceedes start time point in interval." },
		{ 5, NONE, NONE, "Interval has neither END nor DURATION parameter." },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_message);
		const Interval iv = make(c.m_start, c.m_end, c.m_duration);
		// A stack entry is the message, " | ", the function id and a line break.
		const std::string expected = *c.m_message == 0 ? std::string("<no exception>")
								   : std::string(c.m_message) + " | [Interval::checkParameters]\n";
		EXPECT_EQ(projtest::stackOf([&]() { iv.checkParameters(); }), expected);
	}

	// values that are not numbers never pass
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// The NaN is written into the value after set(), so the parameter keeps its name and counts as
	// present. Passing NaN to make() would leave it out and test something else.
	Interval iv = make(0, 1, NONE);
	iv.m_para[Interval::P_START].value = nan;
	EXPECT_EQ(projtest::stackOf([&]() { iv.checkParameters(); }),
			  "Interval has an invalid START parameter. | [Interval::checkParameters]\n");
	iv = make(0, 1, NONE);
	iv.m_para[Interval::P_END].value = nan;
	EXPECT_EQ(projtest::stackOf([&]() { iv.checkParameters(); }),
			  "Invalid end time point defined in interval. | [Interval::checkParameters]\n");
	// NaN < 0 is false, so a plain test for negative values would let this duration pass. It must
	// fail with the same message as a negative one.
	iv = make(0, NONE, 1);
	iv.m_para[Interval::P_DURATION].value = nan;
	EXPECT_EQ(projtest::stackOf([&]() { iv.checkParameters(); }),
			  "DURATION parameter is negative in interval. | [Interval::checkParameters]\n");
}


TEST(IntervalTest, Compare) {
	EXPECT_FALSE(Interval() != Interval());

	// relative tolerance 1e-8 on the values in seconds
	Interval a = make(0, 1, NONE);
	Interval b = a;
	// On 86400 s the tolerance is 0.000864 s; this shift is 0.000432 s, the next one 0.001728 s.
	b.m_para[Interval::P_END].value = a.m_para[Interval::P_END].value * (1 + 5e-9);
	EXPECT_FALSE(a != b);
	b.m_para[Interval::P_END].value = a.m_para[Interval::P_END].value * (1 + 2e-8);
	EXPECT_TRUE(a != b);

	// the same time in another unit differs
	b = a;
	b.m_para[Interval::P_END].set("End", 24, KOR::Unit("h"));
	EXPECT_DOUBLE_EQ(b.m_para[Interval::P_END].value, a.m_para[Interval::P_END].value);
	EXPECT_TRUE(a != b);

	// so do the step size and a name alone
	b = a;
	b.m_para[Interval::P_STEPSIZE].set("StepSize", 1, KOR::Unit("h"));
	EXPECT_TRUE(a != b);
	b = a;
	b.m_para[Interval::P_END].name = "end";
	EXPECT_TRUE(a != b);
}


TEST(IntervalTest, WriteAndReadBack) {
	// a zero start is left out and read back as 0 d
	EXPECT_EQ(written(Interval()),
			  "<HygrionProject>\n"
			  "\t<Interval />\n"
			  "</HygrionProject>\n");
	// Start is cleared beforehand to show that reading doesn't restore the default; only an
	// interval that still has its default start ends up equal to the written one.
	Interval back;
	back.m_para[Interval::P_START].clear();
	EXPECT_EQ(read(written(Interval()), back), "<no exception>");
	EXPECT_TRUE(back.m_para[Interval::P_START].name.empty()); // nothing read, nothing changed
	Interval fresh;
	EXPECT_EQ(read(written(Interval()), fresh), "<no exception>");
	EXPECT_FALSE(fresh != Interval());

	Interval iv;
	iv.setStartEnd(0, 365, DAY);
	iv.m_para[Interval::P_STEPSIZE].set("StepSize", 1, KOR::Unit("h"));
	EXPECT_EQ(written(iv),
			  "<HygrionProject>\n"
			  "\t<Interval>\n"
			  "\t\t<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>\n"
			  "\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
			  "\t</Interval>\n"
			  "</HygrionProject>\n");
	Interval ivBack;
	EXPECT_EQ(read(written(iv), ivBack), "<no exception>");
	EXPECT_FALSE(ivBack != iv);

	// all four parameters, in index order, values in their own units
	Interval all;
	// Writing and reading do not validate: End and Duration together pass here, while
	// checkParameters() refuses them.
	all.setStartEnd(12, 36, KOR::Unit("h"));
	all.m_para[Interval::P_DURATION].set("Duration", 1.5, DAY);
	all.m_para[Interval::P_STEPSIZE].set("StepSize", 10, KOR::Unit("min"));
	EXPECT_EQ(written(all),
			  "<HygrionProject>\n"
			  "\t<Interval>\n"
			  "\t\t<KOR:Parameter name=\"Start\" unit=\"h\">12</KOR:Parameter>\n"
			  "\t\t<KOR:Parameter name=\"End\" unit=\"h\">36</KOR:Parameter>\n"
			  "\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">1.5</KOR:Parameter>\n"
			  "\t\t<KOR:Parameter name=\"StepSize\" unit=\"min\">10</KOR:Parameter>\n"
			  "\t</Interval>\n"
			  "</HygrionProject>\n");
	Interval allBack;
	EXPECT_EQ(read(written(all), allBack), "<no exception>");
	EXPECT_FALSE(allBack != all);

	// a start of 0 h is not written: it comes back as 0 d, which differs by its unit
	Interval hours;
	hours.setStartEnd(0, 5, KOR::Unit("h"));
	Interval hoursBack;
	EXPECT_EQ(read(written(hours), hoursBack), "<no exception>");
	EXPECT_EQ(hoursBack.m_para[Interval::P_START].IO_unit.name(), "d");
	EXPECT_TRUE(hoursBack != hours);

	// a start that is not a number is written
	Interval nanStart;
	// NaN is not equal to 0, so it must not be mistaken for the zero start that is left out.
	nanStart.m_para[Interval::P_START].value = std::numeric_limits<double>::quiet_NaN();
	EXPECT_NE(written(nanStart).find("name=\"Start\""), std::string::npos);
}


TEST(IntervalTest, ReadErrors) {
	struct Case {
		const char *	m_xml;
		const char *	m_stack;
	};
	const Case CASES[] = {
		{ "<Interval><End unit=\"d\">1</End></Interval>",
		  "Expected element 'KOR:Parameter' in 'Interval' element. | [Interval::readXML]\n" },
		{ "<Interval><KOR:Parameter name=\"Begin\" unit=\"d\">1</KOR:Parameter></Interval>",
		  "Cannot determine enumeration value for enumeration type 'Interval::para_t' and keyword 'Begin'.\n"
		  "Error reading KOR:Parameter element in 'Interval' element. | [Interval::readXML]\n" },
		{ "<Interval><KOR:Parameter name=\"End\" unit=\"days\">1</KOR:Parameter></Interval>",
		  "Unit 'days' not found.\n"
		  "Error reading KOR:Parameter element in 'Interval' element. | [Interval::readXML]\n" },
		{ "<Interval>\n<KOR:Parameter unit=\"d\">1</KOR:Parameter></Interval>",
		  "Error in XML file, line 2: Missing 'name' attribute in KOR:Parameter element.\n"
		  "Error reading KOR:Parameter element in 'Interval' element. | [Interval::readXML]\n" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_xml);
		Interval iv;
		EXPECT_EQ(read(c.m_xml, iv), c.m_stack);
	}

	// parameters read before the failure stay
	Interval iv;
	// The valid End precedes the unknown element X, so it is already stored as 345600 s when
	// reading fails.
	EXPECT_NE(read("<Interval><KOR:Parameter name=\"End\" unit=\"d\">4</KOR:Parameter><X/></Interval>", iv),
			  "<no exception>");
	EXPECT_DOUBLE_EQ(iv.m_para[Interval::P_END].value, 4 * 86400.0);
}
