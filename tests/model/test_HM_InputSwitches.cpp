// The times at which schedules switch the conditions of a model on or off, and the state of the
// conditions near such a time: the one before it up to and including the switch time, until the
// framework passes the switch, the new one from then on.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <HYGRION_BoundaryCond.h>

#include <HM_AbstractModuleBCFlux.h>
#include <HM_ModelImpl.h>

#include "ModelTest.h"
#include "SourceProject.h"

using HYGRION_MODEL::ModelImpl;

namespace {

/*! An interval of a schedule in hours; an end below 0: none (the interval stays active). */
struct Span {
	double start;
	double end;
};

std::string schedule(const std::string & name, const std::vector<Span> & spans, bool enabled = true) {
	std::string text = "\t\t\t<Schedule name=\"" + name + "\" enabled=\"" + (enabled ? "true" : "false") + "\">\n";
	for (const Span & s : spans) {
		text += "\t\t\t\t<Interval>\n\t\t\t\t\t<KOR:Parameter name=\"Start\" unit=\"h\">"
				+ KOR::FormatString("%1").arg(s.start).str() + "</KOR:Parameter>\n";
		if (s.end >= 0)
			text += "\t\t\t\t\t<KOR:Parameter name=\"End\" unit=\"h\">" + KOR::FormatString("%1").arg(s.end).str()
					+ "</KOR:Parameter>\n";
		text += "\t\t\t\t</Interval>\n";
	}
	return text + "\t\t\t</Schedule>\n";
}

class InputSwitchTest : public test::ModelTest {
protected:
	/*! A slab of three columns, one day, whose outside exchange condition follows the schedule
		"sun" and whose middle column has an energy source that follows "heater" (both names may
		be left unused); 'schedules' holds the Schedule elements.
	*/
	void init(const std::string & schedules, bool sunScheduled = true, bool heaterScheduled = false) {
		writeFile("Slab_1.m6", test::heatMaterialText("Slab", 1000, 1000, 1));
		test::SourceProject p;
		p.m_heat.m_materials = test::materialReference("Slab", "${Project Directory}/Slab_1.m6");
		p.m_heat.m_xSteps = test::steps(3, 0.1);
		p.m_heat.m_interfaces = test::detailedInterface("Outside", {"Sun"});
		p.m_heat.m_boundary = test::heatCondition("Sun", "Exchange",
			"\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">10</KOR:Parameter>\n"
			"\t\t\t\t<CCReference type=\"Temperature\">30 C</CCReference>\n"
			+ std::string(sunScheduled ? "\t\t\t\t<Schedule>sun</Schedule>\n" : ""));
		p.m_fieldConditions = test::fieldCondition("Heater", "EnergySource",
			test::climateReference("EnergySource", "10 J/m3s")
			+ std::string(heaterScheduled ? "\t\t\t\t<Schedule>heater</Schedule>\n" : ""));
		p.m_schedules = schedules;
		p.m_heat.m_assignments = test::assignment("Material", "Element", "Slab", "0 0 2 0")
								 + test::assignment("Interface", "Left", "Outside", "0 0 0 0")
								 + test::assignment("FieldCondition", "Element", "Heater", "1 0 1 0");
		// a model of its own for each project
		m_case.reset(new HYGRION_MODEL::Model);
		HYGRION::ArgParser args;
		const std::string file = writeFile("slab.h6p", p.text()).str();
		try {
			test::initModel(*m_case, args, file);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
	}

	std::unique_ptr<HYGRION_MODEL::Model>	m_case;

	static std::vector<double> switchTimes() {
		std::vector<double> times;
		for (const ModelImpl::InputSwitch & s : ModelImpl::m_self->m_inputSwitches)
			times.push_back(s.m_t);
		return times;
	}

	/*! The exchange condition active for the model's time, null when none. */
	static const HYGRION::BoundaryCond * sun() {
		const HYGRION::Interface & iface = ModelImpl::m_self->m_project.m_conditions.m_interfaceList.front();
		return HYGRION_MODEL::AbstractModuleBCFlux::activeBCParametrization(&iface,
																			HYGRION::BoundaryCond::BC_HEAT_CONDUCTION);
	}
};

} // namespace


TEST_F(InputSwitchTest, SwitchTimesOfTheSchedulesInUse) {
	struct Case {
		const char *			name;
		std::string				schedules;
		bool					sunScheduled;
		bool					heaterScheduled;
		std::vector<double>		expected;	///< s
	};
	const Case cases[] = {
		{"one interval", schedule("sun", {{0.5, 1}}), true, false, {1800, 3600}},
		{"abutting intervals switch nothing between them", schedule("sun", {{1, 2}, {2, 3}}), true, false,
		 {3600, 10800}},
		{"overlapping intervals", schedule("sun", {{1, 3}, {2, 4}}), true, false, {3600, 14400}},
		{"a last interval without end", schedule("sun", {{1, 2}, {5, -1}}), true, false, {3600, 7200, 18000}},
		{"an interval from the start", schedule("sun", {{0, 1}}), true, false, {3600}},
		{"an interval beyond the end of the day", schedule("sun", {{20, 30}}), true, false, {72000}},
		{"a disabled schedule", schedule("sun", {{1, 2}}, false), true, false, {}},
		{"a schedule no condition names", schedule("sun", {{1, 2}}), false, false, {}},
		{"a boundary and a field condition", schedule("sun", {{1, 2}}) + schedule("heater", {{1.5, 2}}), true, true,
		 {3600, 5400, 7200}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ASSERT_NO_FATAL_FAILURE(init(c.schedules, c.sunScheduled, c.heaterScheduled));
		EXPECT_EQ(switchTimes(), c.expected);
		ModelImpl & m = *ModelImpl::m_self;
		// the first switch after the start, after each switch the next one, none after the last
		double t = 0;
		for (double s : c.expected) {
			EXPECT_EQ(m.nextInputSwitch(t), s);
			t = s;
		}
		EXPECT_EQ(m.nextInputSwitch(t), std::numeric_limits<double>::infinity());
	}
}


// The set-up warns of an interval of a schedule in use that is never active, as files allow it,
// naming the schedule, the interval, its start and its end (or the end of the run), and runs.
TEST_F(InputSwitchTest, SetupWarnsOfIntervalsThatAreNeverActive) {
	const auto warnings = [this]() {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_WARNING && e.text.find("Schedule '") == 0)
				texts.push_back(e.text);
		m_messages.m_entries.clear();
		return texts;
	};
	// the slab runs one day
	ASSERT_NO_FATAL_FAILURE(init(schedule("sun", {{1, 2}, {52.5, 51}, {30, 40}}) + schedule("heater", {{5, 4}})));
	EXPECT_EQ(warnings(), (std::vector<std::string>{
		"Schedule 'sun', interval #2: its end 51 h is not after its start 52.5 h; the interval is never active.",
		"Schedule 'sun', interval #3: its start 30 h is at or after the end of the simulation at 24 h; the interval is "
		"never active in this run." }));
	// the empty interval switches nothing
	EXPECT_EQ(switchTimes(), (std::vector<double>{3600, 7200}));
	// a schedule no condition uses is not looked at; one that is, is
	ASSERT_NO_FATAL_FAILURE(init(schedule("sun", {{1, 2}}) + schedule("heater", {{5, 4}}), true, true));
	EXPECT_EQ(warnings(), (std::vector<std::string>{
		"Schedule 'heater', interval #1: its end 4 h is not after its start 5 h; the interval is never active." }));
	ASSERT_NO_FATAL_FAILURE(init(schedule("sun", {{1, 2}})));
	EXPECT_TRUE(warnings().empty());
}


TEST_F(InputSwitchTest, ConditionsKeepTheirStateUpToTheSwitchUntilItIsPassed) {
	ASSERT_NO_FATAL_FAILURE(init(schedule("sun", {{0.5, 1}})));
	ModelImpl & m = *ModelImpl::m_self;
	struct Step {
		const char *	what;
		double			t;
		double			pass;		///< < 0: passInputSwitches() is not called
		bool			active;
	};
	const Step steps[] = {
		{"before the switch on", 1000, -1, false},
		{"at the switch on, not passed", 1800, -1, false},
		{"within its window, not passed", 1800 + 5e-7, -1, false},
		{"at the switch on, passed", 1800, 1800, true},
		{"just before it, passed", 1800 - 5e-7, -1, true},
		{"inside the interval", 2700, -1, true},
		{"at the switch off, not passed", 3600, -1, true},
		{"at the switch off, passed", 3600, 3600, false},
		{"after it", 5000, -1, false},
	};
	for (const Step & s : steps) {
		SCOPED_TRACE(s.what);
		m.setTime(s.t);
		if (s.pass >= 0)
			m.passInputSwitches(s.pass);
		EXPECT_EQ(sun() != nullptr, s.active);
	}

	// an integrator that steps across a switch (the explicit Euler integrator) sees the new state
	// beyond its window, and a run that continues at a switch time takes the state after it
	m.passInputSwitches(0);
	m.setTime(1800.5);
	EXPECT_NE(sun(), nullptr);
	m.setTime(1800);
	EXPECT_EQ(sun(), nullptr);
	m.passInputSwitches(1800);
	EXPECT_NE(sun(), nullptr);
	// the switch is passed as well from within its window (an integrator that ends its step a
	// rounding error before it)
	m.passInputSwitches(0);
	m.passInputSwitches(3600 - 1e-9);
	EXPECT_EQ(m.m_inputSwitchesPassed, 2u);
	EXPECT_EQ(m.nextInputSwitch(3600 - 1e-9), std::numeric_limits<double>::infinity());
}
