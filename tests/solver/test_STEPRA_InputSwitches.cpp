// The framework steps to the switches of a model's inputs, not across them: every error-controlled
// integrator stops exactly at a switch, the model takes the new inputs there, and the integrator
// restarts with the model's initial step size. The model y' = u with u switching between 0 and 1
// has the exact solution y(t) = y0 + (the time u was 1 up to t) on any grid whose steps end at the
// switches, whatever the method; a step across a switch mixes both values of u.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorRungeKutta45.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_SolverControlFramework.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

/*! y' = u: u is 1 inside [on, off] of each pair of switch times and 0 elsewhere. As the
	simulation model does, it takes u from before a switch up to and including the switch time
	until passInputSwitches() passes it (within a window of 1e-6 s), and u at t outside the
	windows.
*/
class SwitchModel : public STEPRA::ModelInterface {
public:
	SwitchModel(std::vector<double> switches, double tEnd) : m_switches(std::move(switches)), m_tEnd(tEnd) {}

	unsigned int n() const override { return 1; }
	const double * y0() const override { return &m_y0; }
	double t0() const override { return 0; }
	double dt0() const override { return m_dt0; }
	double tEnd() const override { return m_tEnd; }
	CalculationResult setTime(double t) override {
		m_t = t;
		return CalculationSuccess;
	}
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		m_y = *y;
		return CalculationSuccess;
	}
	CalculationResult ydot(double * ydot) override {
		const double u = input(m_t);
		// an evaluation away from every switch with the value of the other side of one
		if (u != exact(m_t) && !nearSwitch(m_t))
			++m_mixedEvaluations;
		*ydot = u;
		return CalculationSuccess;
	}
	void stepCompleted(double t, const double * y) override {
		m_steps.push_back(t);
		m_states.push_back(*y);
	}
	double nextInputSwitch(double t) const override {
		for (double s : m_switches)
			if (s - WINDOW > t)
				return s;
		return std::numeric_limits<double>::infinity();
	}
	void passInputSwitches(double t) override {
		m_passed = 0;
		while (m_passed < m_switches.size() && m_switches[m_passed] - WINDOW <= t)
			++m_passed;
		m_passCalls.push_back(t);
	}
	STEPRA::IntegratorInterface * integratorInterface() override { return m_integrator; }

	/*! u with the switches passed so far. */
	double input(double t) const {
		std::size_t before = 0;
		for (std::size_t i = 0; i < m_switches.size(); ++i) {
			const double s = m_switches[i];
			if (std::fabs(t - s) <= WINDOW)
				return (i < m_passed ? i + 1 : i) % 2 == 1 ? 1.0 : 0.0;
			if (s < t)
				before = i + 1;
		}
		return before % 2 == 1 ? 1.0 : 0.0;
	}
	/*! u at time t with the inputs switched at the switch times themselves. */
	double exact(double t) const {
		std::size_t before = 0;
		for (double s : m_switches)
			if (s < t)
				++before;
		return before % 2 == 1 ? 1.0 : 0.0;
	}
	bool nearSwitch(double t) const {
		for (double s : m_switches)
			if (std::fabs(t - s) <= WINDOW)
				return true;
		return false;
	}
	/*! The exact y at t: y0 plus the time u was 1 up to t. */
	double exactY(double t) const {
		double y = m_y0;
		for (std::size_t i = 0; i < m_switches.size(); i += 2) {
			const double on = m_switches[i];
			const double off = i + 1 < m_switches.size() ? m_switches[i + 1] : std::numeric_limits<double>::infinity();
			if (t > on)
				y += std::min(t, off) - on;
		}
		return y;
	}

	static constexpr double WINDOW = 1e-6;
	std::vector<double>				m_switches;
	double							m_tEnd;
	double							m_y0 = 2;
	double							m_dt0 = 1;
	double							m_t = 0;
	double							m_y = 0;
	std::size_t						m_passed = 0;
	int								m_mixedEvaluations = 0;
	std::vector<double>				m_steps;
	std::vector<double>				m_states;
	std::vector<double>				m_passCalls;
	STEPRA::IntegratorInterface *	m_integrator = nullptr;
};


struct Integrator {
	const char *	name;
	std::unique_ptr<STEPRA::IntegratorInterface> (*create)();
};

std::unique_ptr<STEPRA::IntegratorInterface> cvode() {
	return std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorSundialsCVODE);
}

std::unique_ptr<STEPRA::IntegratorInterface> implicitEuler() {
	return std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorImplicitEuler);
}

std::unique_ptr<STEPRA::IntegratorInterface> rungeKutta() {
	return std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorRungeKutta45);
}

const Integrator ERROR_CONTROLLED[] = {
	{"CVODE", cvode},
	{"implicit Euler", implicitEuler},
	{"Runge-Kutta 4/5", rungeKutta},
};

class InputSwitchTest : public test::TempDirTest {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


TEST_F(InputSwitchTest, ErrorControlledIntegratorsStepToEverySwitchAndRestartAfterIt) {
	// u switches on at 1000.5 s, off at 2000.25 s and on again at 5000 s, the run ends at 7200 s
	const std::vector<double> switches = {1000.5, 2000.25, 5000};
	for (const Integrator & kind : ERROR_CONTROLLED) {
		SCOPED_TRACE(kind.name);
		m_messages.m_entries.clear();
		SwitchModel model(switches, 7200);
		std::unique_ptr<STEPRA::IntegratorInterface> integrator = kind.create();
		model.m_integrator = integrator.get();
		STEPRA::SolverControlFramework framework(&model);
		framework.restart(0);

		// a completed step ends exactly at each switch, where the inputs are passed
		for (double s : switches) {
			EXPECT_NE(std::find(model.m_steps.begin(), model.m_steps.end(), s), model.m_steps.end()) << s;
			EXPECT_NE(std::find(model.m_passCalls.begin(), model.m_passCalls.end(), s), model.m_passCalls.end()) << s;
		}
		EXPECT_EQ(model.m_mixedEvaluations, 0);
		// y' = u is integrated exactly between the switches: 2 + 999.75 + 2200 at the end, and
		// at every step's end
		EXPECT_NEAR(framework.m_integrator->yOut(7200)[0], 3201.75, 1e-6);
		ASSERT_EQ(model.m_steps.size(), model.m_states.size());
		for (std::size_t i = 0; i < model.m_steps.size(); ++i)
			EXPECT_NEAR(model.m_states[i], model.exactY(model.m_steps[i]), 1e-6) << model.m_steps[i];
		// after the last switch the integrator runs without stop time to the end
		const STEPRA::IntegratorErrorControlled * ec = dynamic_cast<STEPRA::IntegratorErrorControlled *>(integrator.get());
		ASSERT_NE(ec, nullptr);
		EXPECT_EQ(ec->m_stopTime, 0);
		EXPECT_FALSE(ec->m_restartRequested);

		// each restart is logged at verbosity level 3
		int restarts = 0;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.text.find("The inputs switch at t=") == 0) {
				EXPECT_EQ(e.level, 3);
				++restarts;
			}
		EXPECT_EQ(restarts, 3);
	}
}


TEST_F(InputSwitchTest, RunsWithoutSwitchesKeepTheirStopTime) {
	// no switch: the framework neither sets nor clears a stop time, and requests no restart
	SwitchModel model({}, 7200);
	STEPRA::IntegratorSundialsCVODE cvode;
	cvode.m_stopTime = 7200;
	model.m_integrator = &cvode;
	STEPRA::SolverControlFramework framework(&model);
	framework.restart(0);
	EXPECT_EQ(cvode.m_stopTime, 7200);
	EXPECT_EQ(model.m_steps.back(), 7200);
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		EXPECT_EQ(e.text.find("The inputs switch"), std::string::npos);
	EXPECT_EQ(model.m_passCalls, std::vector<double>{0});
	EXPECT_NEAR(model.m_states.back(), 2, 1e-12);
}


TEST_F(InputSwitchTest, ExplicitEulerPassesTheSwitchAtTheEndOfItsStep) {
	// the fixed steps of 400 s take f at their end: the step to 1200 s already sees u = 1 (the
	// model reads the schedule at t beyond the switch's window), and the framework passes the
	// switch at 1200 s; y = 2 + 3 x 400
	SwitchModel model({1000}, 2000);
	STEPRA::IntegratorExplicitEuler euler;
	model.m_dt0 = 400;
	model.m_integrator = &euler;
	STEPRA::SolverControlFramework framework(&model);
	framework.restart(0);
	EXPECT_EQ(model.m_passCalls, (std::vector<double>{0, 1200}));
	EXPECT_NEAR(model.m_states.back(), 1202, 1e-9);
}


TEST_F(InputSwitchTest, AContinuedRunAtASwitchTakesTheInputsAfterIt) {
	// the restart block at the switch time (an output time): continued from it, the integrator
	// starts with u = 1 at 3600 s
	SwitchModel first({3600}, 7200);
	STEPRA::IntegratorSundialsCVODE cvode;
	first.m_integrator = &cvode;
	STEPRA::SolverControlFramework framework(&first);
	framework.m_outputFlushInterval = 0;
	framework.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
	framework.restart(0);
	EXPECT_NEAR(framework.m_integrator->yOut(7200)[0], 3602, 1e-6);

	SwitchModel second({3600}, 7200);
	STEPRA::IntegratorSundialsCVODE other;
	second.m_integrator = &other;
	STEPRA::SolverControlFramework continued(&second);
	continued.setRestartFile(m_tmp.file("restart.bin"), STEPRA::SolverControlFramework::RFM_Append);
	continued.restartFrom(3600);
	ASSERT_FALSE(second.m_passCalls.empty());
	EXPECT_EQ(second.m_passCalls.front(), 3600);
	EXPECT_EQ(second.m_passed, 1u);
	EXPECT_EQ(second.m_mixedEvaluations, 0);
	EXPECT_NEAR(continued.m_integrator->yOut(7200)[0], 3602, 1e-6);
}
