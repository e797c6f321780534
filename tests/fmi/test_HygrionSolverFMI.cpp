// The built library HygrionSolverFMI, loaded with dlopen by the tests' own master from an FMU
// folder assembled here: the example wall with its four climate conditions of kind External in
// "resources", the library under a model name in "binaries/linux64", and (in some cases) a model
// description. The life cycle, the parameter "ResultsRootDir" and the files of a run, and every
// use the library refuses, each with its logged reason; the master survives them all.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <HYGRION_Interval.h>
#include <HYGRION_Project.h>
#include <HYGRION_SolverSettings.h>

#include <HSF_MessageForwarder.h>
#include <HSF_Variables.h>

#include "FmuMaster.h"
#include "FmuTestSupport.h"
#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

// Value references of the example wall: the four inputs, then the ten outputs that give one value
const fmi2ValueReference OUTDOOR_T = 101;
const fmi2ValueReference INDOOR_RH = 104;
const fmi2ValueReference ENERGY = 105;
const fmi2ValueReference HEAT_GAIN_OUTSIDE = 107;
const fmi2ValueReference MOISTURE_GAIN_INSIDE = 110;
const fmi2ValueReference HEAT_FLUX_OUTSIDE = 111;
const fmi2ValueReference MOISTURE_FLUX_INSIDE = 114;
const fmi2ValueReference RESULTS_ROOT_DIR = 42;

class HygrionSolverFMI : public ::testing::Test {
protected:
	void SetUp() override {
		m_fmu = m_tmp.path() + "/wall";
		namespace fs = std::filesystem;
		fs::create_directories(m_fmu + "/binaries/linux64");
		fs::copy(HYGRION_EXAMPLES_DIR, m_fmu + "/resources", fs::copy_options::recursive);
		fs::remove(m_fmu + "/resources/two_layer_wall.h6p");
		HYGRION::Project p;
		p.readXML(std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p", false);
		test::makeExternal(p, 2);
		ASSERT_TRUE(p.writeXML(m_fmu + "/resources/Project.h6p", false));
		fs::copy_file(HYGRION_FMI_LIBRARY, m_fmu + "/binaries/linux64/wall.so");
		m_master.reset(new test::FmuMaster(m_fmu + "/binaries/linux64/wall.so"));
	}
	void TearDown() override {
		// whatever a test left alive
		for (fmi2Component c : m_components)
			m_master->freeInstance(c);
		m_master.reset();
	}

	test::FmuMaster & fmu() { return *m_master; }

	/*! An instance of the FMU folder (or 'location'); recorded for the tear-down when it is one. */
	fmi2Component instantiate(const std::string & location = std::string(), const char * guid = test::FMU_GUID,
							  fmi2Type type = fmi2CoSimulation, const char * name = "wall")
	{
		const std::string uri = location.empty() ? test::FmuMaster::fileUri(m_fmu + "/resources") : location;
		fmi2Component c = fmu().instantiate(name, type, guid, uri.c_str(), &fmu().m_callbacks, fmi2False, fmi2False);
		if (c != nullptr)
			m_components.push_back(c);
		return c;
	}

	/*! Frees 'c' and forgets it. */
	void release(fmi2Component c) {
		fmu().freeInstance(c);
		m_components.erase(std::remove(m_components.begin(), m_components.end(), c), m_components.end());
	}

	/*! An instance in the initialisation mode, its results below 'results'. */
	fmi2Component initialising(const std::string & results) {
		fmi2Component c = instantiate();
		EXPECT_NE(c, nullptr) << fmu().allMessages();
		if (c == nullptr)
			return nullptr;
		const fmi2String dir = results.c_str();
		EXPECT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		EXPECT_EQ(fmu().setupExperiment(c, fmi2False, 0, 0, fmi2True, 2 * 86400.0), fmi2OK) << fmu().allMessages();
		EXPECT_EQ(fmu().enterInitializationMode(c), fmi2OK) << fmu().allMessages();
		return c;
	}

	/*! An instance in the state StepComplete, its results below 'results'. */
	fmi2Component initialised(const std::string & results) {
		fmi2Component c = initialising(results);
		if (c != nullptr) {
			EXPECT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();
		}
		return c;
	}

	/*! A copy of the FMU folder whose wall starts at 10 C (another project, the same library):
		the folder "cold_wall"; empty when it cannot be written.
	*/
	std::string coldWall() {
		const std::string other = m_tmp.path() + "/cold_wall";
		std::filesystem::copy(m_fmu, other, std::filesystem::copy_options::recursive);
		HYGRION::Project p;
		p.readXML(other + "/resources/Project.h6p", false);
		p.m_conditions.m_icList[0].m_value.set("Value", 10, KOR::Unit("C"));
		return p.writeXML(other + "/resources/Project.h6p", false) ? other : std::string();
	}

	/*! The last error message logged. */
	std::string lastError() const {
		return lastErrorOf(*m_master);
	}

	/*! The last error message that 'master' logged. */
	static std::string lastErrorOf(const test::FmuMaster & master) {
		for (auto r = master.m_log.rbegin(); r != master.m_log.rend(); ++r) {
			if (r->m_status == fmi2Error)
				return r->m_message;
		}
		return "<no error logged>";
	}

	/*! The instance 'c' in the initialisation, with "ResultsRootDir" set to 'folder', ends it
		with fmi2Error and the message 'refusal', which names no guess at privileges; then, given
		a folder of its own, it ends the initialisation and runs two hours to the end.
	*/
	void expectRefusedThenRuns(fmi2Component c, const std::string & folder, const std::string & refusal) {
		const fmi2String dir = folder.c_str();
		ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		fmu().m_log.clear();
		EXPECT_EQ(fmu().exitInitializationMode(c), fmi2Error);
		EXPECT_EQ(lastError(), refusal);
		EXPECT_EQ(fmu().allMessages().find("priviliges"), std::string::npos) << fmu().allMessages();
		EXPECT_EQ(fmu().allMessages().find("ENAMETOOLONG"), std::string::npos) << fmu().allMessages();
		const std::string own = m_tmp.path() + "/own";
		const fmi2String ownDir = own.c_str();
		ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &ownDir), fmi2OK);
		ASSERT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();
		EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
		EXPECT_EQ(fmu().doStep(c, 3600, 3600, fmi2True), fmi2OK) << fmu().allMessages();
		EXPECT_EQ(fmu().terminate(c), fmi2OK) << fmu().allMessages();
		EXPECT_EQ(test::outputSeries(own + "/results/Energy.h6o").first.size(), 3u);
		release(c);
		std::filesystem::remove_all(own);
	}

	test::TempDir						m_tmp{"hygrion_fmi"};
	std::string							m_fmu;
	std::unique_ptr<test::FmuMaster>	m_master;
	std::vector<fmi2Component>			m_components;
};

} // namespace


TEST_F(HygrionSolverFMI, PlatformAndVersion) {
	EXPECT_STREQ(fmu().getTypesPlatform(), "default");
	EXPECT_STREQ(fmu().getVersion(), "2.0");
}


// Each refused instantiation gives null and logs its reason through the logger it was given.
TEST_F(HygrionSolverFMI, RefusedInstantiations) {
	std::filesystem::create_directories(m_tmp.path() + "/empty");
	std::filesystem::create_directories(m_tmp.path() + "/broken");
	test::writeFile(m_tmp.path() + "/broken/Project.h6p", "<?xml version=\"1.0\" ?>\n<HygrionProject>\n<Init>");

	struct Case {
		const char *	what;
		std::string		location;
		const char *	guid;
		fmi2Type		type;
		const char *	name;
		std::string		reason;
	};
	const std::string good = test::FmuMaster::fileUri(m_fmu + "/resources");
	const std::vector<Case> cases = {
		{ "wrong GUID", good, "{00000000-0000-0000-0000-000000000000}", fmi2CoSimulation, "wall",
		  "fmi2Instantiate: the GUID '{00000000-0000-0000-0000-000000000000}' is not the GUID '"
		  + std::string(test::FMU_GUID) + "' of this library: the model description belongs to another FMU." },
		{ "no GUID", good, nullptr, fmi2CoSimulation, "wall", "fmi2Instantiate: the GUID '' is not the GUID" },
		{ "model exchange", good, test::FMU_GUID, fmi2ModelExchange, "wall",
		  "fmi2Instantiate: this FMU supports co-simulation only." },
		{ "no name", good, test::FMU_GUID, fmi2CoSimulation, "", "fmi2Instantiate: the instance needs a name." },
		{ "no project file", test::FmuMaster::fileUri(m_tmp.path() + "/empty"), test::FMU_GUID, fmi2CoSimulation,
		  "wall", "Project file '" + m_tmp.path() + "/empty/Project.h6p' does not exist (or access denied)." },
		{ "truncated project file", test::FmuMaster::fileUri(m_tmp.path() + "/broken"), test::FMU_GUID,
		  fmi2CoSimulation, "wall", "Error in line" },
		{ "relative path", "file:resources", test::FMU_GUID, fmi2CoSimulation, "wall",
		  "fmi2Instantiate: The resource location 'file:resources' names no absolute path." },
		{ "remote host", "http://example.org/wall/resources", test::FMU_GUID, fmi2CoSimulation, "wall",
		  "is no file URI" },
	};
	for (const Case & c : cases) {
		fmu().m_log.clear();
		EXPECT_EQ(instantiate(c.location, c.guid, c.type, c.name), nullptr) << c.what;
		const std::string messages = fmu().messages(fmi2Error);
		EXPECT_NE(messages.find(c.reason), std::string::npos) << c.what << ":\n" << fmu().allMessages();
		for (const test::FmuMaster::LogRecord & r : fmu().m_log) {
			EXPECT_EQ(r.m_instance, c.name) << c.what;
			if (r.m_status == fmi2Error) {
				EXPECT_EQ(r.m_category, "logStatusError") << c.what;
			}
		}
	}
	// nothing was left behind: a good instantiation works
	EXPECT_NE(instantiate(), nullptr) << fmu().allMessages();
}


// A whole run: hourly steps over two days with the parameter "ResultsRootDir", the results of a
// HygrionSolver run in that folder, and every output row as the master read the value at that
// communication point: the energy and the heat and moisture gains, which do not jump with an
// input, at every hour; the surface flux, whose row of a communication point is written with the
// inputs set there, at the start and, read after terminate, at the end.
TEST_F(HygrionSolverFMI, RunWritesResultsBelowResultsRootDir) {
	const std::string results = m_tmp.path() + "/results root";
	fmi2Component c = initialising(results);
	ASSERT_NE(c, nullptr);
	fmi2String dir = nullptr;
	ASSERT_EQ(fmu().getString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
	EXPECT_STREQ(dir, results.c_str());

	test::CoSimulation run;
	run.m_inputs = { OUTDOOR_T, OUTDOOR_T + 1, OUTDOOR_T + 2, INDOOR_RH };
	run.m_outputs = { ENERGY, HEAT_GAIN_OUTSIDE, MOISTURE_GAIN_INSIDE, HEAT_FLUX_OUTSIDE };
	std::vector<test::HeldClimate> climates;
	for (const char * file : test::WALL_CLIMATE_FILES)
		climates.push_back(test::HeldClimate(std::string(HYGRION_EXAMPLES_DIR) + "/climate/" + file));
	ASSERT_NO_FATAL_FAILURE(test::runHourly(fmu(), c, run, climates, { 0, 0, 0, 0 }, 48));
	fmi2Real t = -1;
	ASSERT_EQ(fmu().getRealStatus(c, fmi2LastSuccessfulTime, &t), fmi2OK);
	EXPECT_EQ(t, 48 * 3600.0);
	ASSERT_EQ(fmu().terminate(c), fmi2OK) << fmu().allMessages();
	fmi2Boolean terminated = fmi2False;
	ASSERT_EQ(fmu().getBooleanStatus(c, fmi2Terminated, &terminated), fmi2OK);
	EXPECT_EQ(terminated, fmi2True);
	double fluxAtTheEnd = 0;
	ASSERT_EQ(fmu().getReal(c, &HEAT_FLUX_OUTSIDE, 1, &fluxAtTheEnd), fmi2OK);

	EXPECT_EQ(test::entries(results), std::vector<std::string>({ "log", "results", "var" }));
	EXPECT_NE(test::readFile(results + "/log/screenlog.txt").find("Model initialization complete."), std::string::npos);
	const char * const files[4] = { "/results/Energy.h6o", "/results/HeatGainOutside.h6o",
									 "/results/MoistureGainInside.h6o", "/results/HeatFluxOutside.h6o" };
	// the file holds 6 or more significant digits
	const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-5 * std::fabs(b) + 1e-15; };
	for (int j = 0; j < 4; ++j) {
		const auto series = test::outputSeries(results + files[j]);
		ASSERT_EQ(series.first.size(), 49u) << files[j];
		for (unsigned int k = 0; k <= 48; ++k) {
			EXPECT_EQ(series.first[k], 3600.0 * k) << files[j];
			if (j < 3 || k == 0) {
				EXPECT_PRED2(near, series.second[k], run.m_values[k][j]) << files[j] << " at " << k << " h";
			}
		}
		if (j == 3) {
			EXPECT_PRED2(near, series.second[48], fluxAtTheEnd);
		}
	}
	// at the start the wall at 20 C loses heat to the outside at -3.1 C
	EXPECT_LT(run.m_values[1][1], 0);
}


// The outputs are computed at the end of each step, with the inputs of the step, and at
// terminate, with the inputs given last: an input set after a step changes no output before the
// next step or terminate, and after terminate the outputs are those of the last file rows, also
// when none was read after the last step.
TEST_F(HygrionSolverFMI, OutputsAreThoseOfTheLastStepAndOfTerminate) {
	const fmi2ValueReference refs[2] = { ENERGY, HEAT_FLUX_OUTSIDE };
	const double warm = 43;
	const std::string results = m_tmp.path() + "/read";
	fmi2Component c = initialised(results);
	ASSERT_NE(c, nullptr);
	double atStart[2], afterStep[2], afterInput[2], afterTerminate[2], again[2];
	ASSERT_EQ(fmu().getReal(c, refs, 2, atStart), fmi2OK);
	ASSERT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
	ASSERT_EQ(fmu().getReal(c, refs, 2, afterStep), fmi2OK);
	ASSERT_EQ(fmu().setReal(c, &OUTDOOR_T, 1, &warm), fmi2OK);
	ASSERT_EQ(fmu().getReal(c, refs, 2, afterInput), fmi2OK);
	EXPECT_EQ(afterInput[0], afterStep[0]);
	EXPECT_EQ(afterInput[1], afterStep[1]);
	ASSERT_EQ(fmu().terminate(c), fmi2OK) << fmu().allMessages();
	ASSERT_EQ(fmu().getReal(c, refs, 2, afterTerminate), fmi2OK);
	ASSERT_EQ(fmu().getReal(c, refs, 2, again), fmi2OK);
	EXPECT_EQ(again[0], afterTerminate[0]);
	EXPECT_EQ(again[1], afterTerminate[1]);
	// the energy does not jump with the input, the surface flux does: 20 K warmer, more heat enters
	EXPECT_EQ(afterTerminate[0], afterStep[0]);
	EXPECT_GT(afterTerminate[1], afterStep[1] + 100);
	// the step's values are those at 1 h: the rows of 1 h, with the warmer air in the flux's
	const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-5 * std::fabs(b); };
	const auto energy = test::outputSeries(results + "/results/Energy.h6o");
	const auto flux = test::outputSeries(results + "/results/HeatFluxOutside.h6o");
	ASSERT_EQ(energy.second.size(), 2u);
	ASSERT_EQ(flux.second.size(), 2u);
	EXPECT_PRED2(near, energy.second[0], atStart[0]);
	EXPECT_PRED2(near, flux.second[0], atStart[1]);
	EXPECT_PRED2(near, energy.second[1], afterStep[0]);
	EXPECT_PRED2(near, flux.second[1], afterTerminate[1]);
	release(c);

	// the same run, nothing read before terminate
	fmi2Component d = initialised(m_tmp.path() + "/unread");
	ASSERT_NE(d, nullptr);
	ASSERT_EQ(fmu().doStep(d, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
	ASSERT_EQ(fmu().setReal(d, &OUTDOOR_T, 1, &warm), fmi2OK);
	ASSERT_EQ(fmu().terminate(d), fmi2OK) << fmu().allMessages();
	double unread[2];
	ASSERT_EQ(fmu().getReal(d, refs, 2, unread), fmi2OK);
	EXPECT_EQ(unread[0], afterTerminate[0]);
	EXPECT_EQ(unread[1], afterTerminate[1]);
}


// FMU time 0 is the start of the project's simulation period, and the run ends with the period:
// at its duration, the stop time of the model description, whatever the period's start (from day
// 10 over 2 days to 172800 s, over 2 days and 0.5 s to 172800.5 s, from 0 over 2 days to 172800
// s). Every communication point up to it is taken, none after it; the output rows lie on the
// project's time axis, from the period's start to its end.
TEST_F(HygrionSolverFMI, RunEndsWithThePeriodAtTheStopTimeOfTheModelDescription) {
	const struct {
		double			m_start;
		double			m_duration;
		const char *	m_text;
	} cases[] = { { 10 * 86400.0, 2 * 86400.0, "172800" }, { 10 * 86400.0, 2 * 86400.0 + 0.5, "172800.5" },
				  { 0, 2 * 86400.0, "172800" } };
	for (const auto & k : cases) {
		SCOPED_TRACE(k.m_text);
		HYGRION::Project p;
		p.readXML(m_fmu + "/resources/Project.h6p", false);
		p.m_init.m_interval = HYGRION::Interval();
		p.m_init.m_interval.setStartDuration(k.m_start, k.m_duration, KOR::Unit("s"));
		ASSERT_TRUE(p.writeXML(m_fmu + "/resources/Project.h6p", false));

		const std::string results = m_tmp.path() + "/" + std::to_string(static_cast<long>(k.m_start)) + k.m_text;
		fmi2Component c = instantiate();
		ASSERT_NE(c, nullptr) << fmu().allMessages();
		const fmi2String dir = results.c_str();
		ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		ASSERT_EQ(fmu().setupExperiment(c, fmi2True, 1e-6, 0, fmi2True, k.m_duration), fmi2OK);
		EXPECT_EQ(fmu().messages(fmi2Warning).find("lies after the end of the run"), std::string::npos);
		ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
		ASSERT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();
		double t = 0;
		while (t < k.m_duration) {
			const double h = std::min(86400.0, k.m_duration - t);
			ASSERT_EQ(fmu().doStep(c, t, h, fmi2True), fmi2OK) << t << "\n" << fmu().allMessages();
			t += h;
		}
		fmu().m_log.clear();
		EXPECT_EQ(fmu().doStep(c, t, 1, fmi2True), fmi2Error);
		EXPECT_NE(lastError().find("would go past the end of the run at " + std::string(k.m_text) + " s"),
				  std::string::npos) << lastError();
		fmi2Real last = 0;
		ASSERT_EQ(fmu().getRealStatus(c, fmi2LastSuccessfulTime, &last), fmi2OK);
		EXPECT_EQ(last, k.m_duration);
		ASSERT_EQ(fmu().terminate(c), fmi2OK) << fmu().allMessages();
		release(c);
		// hourly rows from the period's start to its last full hour, none past its end
		const auto rows = test::outputSeries(results + "/results/Energy.h6o");
		ASSERT_EQ(rows.first.size(), 49u);
		EXPECT_EQ(rows.first.front(), k.m_start);
		EXPECT_EQ(rows.first.back(), k.m_start + 2 * 86400.0);
	}
}


// The experiment's tolerance is not used, the project's solver settings are: the results do not
// depend on it, and the importing tool is told so once per instance, as a warning.
TEST_F(HygrionSolverFMI, ExperimentToleranceIsNotUsedAndToldOnce) {
	const std::string told = "The tolerance 0.001 of the experiment is not used: the solver works with the tolerances "
							 "of the project's solver settings.";
	std::vector<double> fluxes;
	for (const double tolerance : { 1e-3, 1e-9 }) {
		fmi2Component c = instantiate();
		ASSERT_NE(c, nullptr);
		const std::string results = m_tmp.path() + "/" + std::to_string(fluxes.size());
		const fmi2String dir = results.c_str();
		ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		fmu().m_log.clear();
		ASSERT_EQ(fmu().setupExperiment(c, fmi2True, tolerance, 0, fmi2False, 0), fmi2OK);
		if (tolerance == 1e-3) {
			EXPECT_EQ(fmu().messages(fmi2Warning), told);
			// after a reset the instance does not tell it again
			ASSERT_EQ(fmu().reset(c), fmi2OK);
			ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
			fmu().m_log.clear();
			ASSERT_EQ(fmu().setupExperiment(c, fmi2True, tolerance, 0, fmi2False, 0), fmi2OK);
			EXPECT_EQ(fmu().messages(fmi2Warning), "");
		}
		ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
		ASSERT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();
		ASSERT_EQ(fmu().doStep(c, 0, 7200, fmi2True), fmi2OK);
		double flux = 0;
		ASSERT_EQ(fmu().getReal(c, &HEAT_FLUX_OUTSIDE, 1, &flux), fmi2OK);
		fluxes.push_back(flux);
		release(c);
	}
	EXPECT_EQ(fluxes[0], fluxes[1]);
}


// Inputs outside what the climate model computes with are refused by fmi2SetReal, with the
// variable, the value and the range, and none of the values of the call is taken.
TEST_F(HygrionSolverFMI, InputsOutsideTheirRangesAreRefused) {
	fmi2Component c = initialised(m_tmp.path() + "/ranges");
	ASSERT_NE(c, nullptr);
	const fmi2ValueReference inputs[2] = { OUTDOOR_T, OUTDOOR_T + 1 };
	const struct {
		double			m_values[2];
		std::string		m_reason;
	} cases[] = {
		{ { 10000, 50 }, "fmi2SetReal: the value 10000 C of 'ClimateCond.Outdoor_temperature' lies outside its range, "
						 "-100 C to 100 C." },
		{ { 278.15, 50 }, "fmi2SetReal: the value 278.15 C of 'ClimateCond.Outdoor_temperature' lies outside its "
						  "range, -100 C to 100 C." },
		{ { 5, 150 }, "fmi2SetReal: the value 150 % of 'ClimateCond.Outdoor_RH' lies outside its range, 0 % to 100 %." },
		{ { 5, -10 }, "fmi2SetReal: the value -10 % of 'ClimateCond.Outdoor_RH' lies outside its range, 0 % to 100 %." },
	};
	for (const auto & k : cases) {
		fmu().m_log.clear();
		EXPECT_EQ(fmu().setReal(c, inputs, 2, k.m_values), fmi2Error);
		EXPECT_EQ(lastError(), k.m_reason);
		double values[2];
		ASSERT_EQ(fmu().getReal(c, inputs, 2, values), fmi2OK);
		EXPECT_EQ(values[0], 5);
		EXPECT_EQ(values[1], 50);
	}
	const double bounds[2] = { 100, 0 };
	EXPECT_EQ(fmu().setReal(c, inputs, 2, bounds), fmi2OK) << fmu().allMessages();
	EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
}


// fmi2SetDebugLogging without categories switches the debug categories: with logging off the
// reasons of errors and warnings still come; with it on the calls and the solver's messages come
// as well. A category switched off by name is off.
TEST_F(HygrionSolverFMI, DebugLoggingOffKeepsTheReasonsOfErrors) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	ASSERT_EQ(fmu().setDebugLogging(c, fmi2False, 0, nullptr), fmi2OK);
	fmu().m_log.clear();
	EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2Error);
	EXPECT_EQ(lastError(), "fmi2DoStep is not allowed in the state 'instantiated' of the instance.");
	EXPECT_EQ(fmu().m_log.size(), 1u) << fmu().allMessages();

	ASSERT_EQ(fmu().setDebugLogging(c, fmi2True, 0, nullptr), fmi2OK);
	fmu().m_log.clear();
	EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2Error);
	ASSERT_EQ(fmu().m_log.size(), 2u) << fmu().allMessages();
	EXPECT_EQ(fmu().m_log[0].m_category, "logFmi2Call");
	EXPECT_EQ(fmu().m_log[1].m_category, "logStatusError");

	const fmi2String errors = "logStatusError";
	ASSERT_EQ(fmu().setDebugLogging(c, fmi2False, 1, &errors), fmi2OK);
	ASSERT_EQ(fmu().setDebugLogging(c, fmi2False, 0, nullptr), fmi2OK);
	fmu().m_log.clear();
	EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2Error);
	EXPECT_TRUE(fmu().m_log.empty()) << fmu().allMessages();
}


// Uses out of order, values the FMU does not have and steps it cannot take: each returns
// fmi2Error with its reason and changes nothing, so that the run goes on afterwards.
TEST_F(HygrionSolverFMI, RefusedUsesChangeNothing) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr) << fmu().allMessages();
	const fmi2ValueReference output = HEAT_FLUX_OUTSIDE;
	double value = 0;
	EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2Error);
	EXPECT_EQ(lastError(), "fmi2DoStep is not allowed in the state 'instantiated' of the instance.");
	EXPECT_EQ(fmu().getReal(c, &output, 1, &value), fmi2Error);
	EXPECT_EQ(lastError(), "fmi2GetReal is not allowed in the state 'instantiated' of the instance.");
	EXPECT_EQ(fmu().exitInitializationMode(c), fmi2Error);
	EXPECT_EQ(fmu().terminate(c), fmi2Error);
	EXPECT_EQ(fmu().setupExperiment(c, fmi2False, 0, 3600, fmi2False, 0), fmi2Error);
	EXPECT_EQ(lastError(), "The simulation of the project starts at 0 s; the start time 3600 s is not possible.");

	const std::string results = m_tmp.path() + "/out";
	const fmi2String dir = results.c_str();
	ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
	ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
	// an output read in the initialisation mode sets the model up: the folder is fixed then
	ASSERT_EQ(fmu().getReal(c, &output, 1, &value), fmi2OK) << fmu().allMessages();
	EXPECT_TRUE(std::isfinite(value));
	EXPECT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2Error);
	EXPECT_EQ(lastError(), "'ResultsRootDir' cannot change once the model is set up (its results go to '" + results
			  + "').");
	ASSERT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();

	struct Refused {
		const char *				what;
		std::function<fmi2Status()>	call;
		std::string					reason;
	};
	const fmi2ValueReference unknown = 99;
	const fmi2ValueReference beyond = 115;
	const fmi2ValueReference input = OUTDOOR_T;
	const double nan = std::nan("");
	const double cold = -5;
	fmi2Integer integer = 0;
	const std::vector<Refused> refused = {
		{ "step of 0", [&] { return fmu().doStep(c, 0, 0, fmi2True); },
		  "The communication step size 0 s is not positive." },
		{ "negative step", [&] { return fmu().doStep(c, 0, -3600, fmi2True); },
		  "The communication step size -3600 s is not positive." },
		{ "NaN step", [&] { return fmu().doStep(c, 0, nan, fmi2True); },
		  "The communication step size nan s is not positive." },
		{ "wrong time", [&] { return fmu().doStep(c, 60, 3600, fmi2True); },
		  "The step starts at 60 s, the model is at 0 s." },
		{ "past the end", [&] { return fmu().doStep(c, 0, 3 * 86400.0, fmi2True); },
		  "The step to 259200 s would go past the end of the run at 172800 s (the stop time of the model "
		  "description)." },
		{ "unknown reference", [&] { return fmu().getReal(c, &unknown, 1, &value); },
		  "fmi2GetReal: the FMU has no real variable with the value reference 99." },
		{ "reference after the last", [&] { return fmu().getReal(c, &beyond, 1, &value); },
		  "fmi2GetReal: the FMU has no real variable with the value reference 115." },
		{ "setting an output", [&] { return fmu().setReal(c, &output, 1, &cold); },
		  "fmi2SetReal: 'HeatFluxOutside' (value reference 111) is an output." },
		{ "NaN input", [&] { return fmu().setReal(c, &input, 1, &nan); },
		  "fmi2SetReal: the value nan of 'ClimateCond.Outdoor_temperature' is not a finite number." },
		{ "null values", [&] { return fmu().getReal(c, &output, 1, nullptr); },
		  "fmi2GetReal: null array of value references or values." },
		{ "integer variable", [&] { return fmu().getInteger(c, &input, 1, &integer); },
		  "fmi2GetInteger: the FMU has no Integer variables." },
		{ "string after set-up", [&] { return fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir); },
		  "fmi2SetString is not allowed in the state 'step complete' of the instance." },
		{ "FMU state", [&] { fmi2FMUstate s = nullptr; return fmu().getFMUstate(c, &s); },
		  "fmi2GetFMUstate is not supported: the model description offers no FMU states "
		  "(canGetAndSetFMUstate=\"false\")." },
		{ "directional derivative", [&] {
			  return fmu().getDirectionalDerivative(c, &output, 1, &input, 1, &cold, &value); },
		  "fmi2GetDirectionalDerivative is not supported: the model description offers no directional derivatives "
		  "(providesDirectionalDerivative=\"false\")." },
		{ "input derivatives", [&] { return fmu().setRealInputDerivatives(c, &input, 1, &integer, &cold); },
		  "fmi2SetRealInputDerivatives is not supported: the inputs are held over each step "
		  "(canInterpolateInputs=\"false\")." },
		{ "cancel", [&] { return fmu().cancelStep(c); },
		  "fmi2CancelStep is not supported: the FMU does not step asynchronously." },
		{ "unknown log category", [&] {
			  const fmi2String category = "logEverything";
			  return fmu().setDebugLogging(c, fmi2True, 1, &category); },
		  "fmi2SetDebugLogging: unknown log category 'logEverything'." },
	};
	for (const Refused & r : refused) {
		fmu().m_log.clear();
		EXPECT_EQ(r.call(), fmi2Error) << r.what;
		EXPECT_EQ(lastError(), r.reason) << r.what;
	}
	// the integer call without values is no error
	EXPECT_EQ(fmu().getInteger(c, &input, 0, &integer), fmi2OK);

	// nothing changed: the run goes on from 0 s
	fmu().m_log.clear();
	ASSERT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
	ASSERT_EQ(fmu().doStep(c, 3600, 3600, fmi2True), fmi2OK) << fmu().allMessages();
	EXPECT_EQ(fmu().messages(fmi2Error), "");
}


// Several instances in one process, each with its own model: two instances of the same FMU with
// different outdoor temperatures, with result folders given and with the default parameters (a
// folder of its own below the resources each), and instances of two different walls (the second
// starting at 10 C), stepped in turn, and on two threads at once, give at every hour what each
// gives alone.
TEST_F(HygrionSolverFMI, InstancesSideBySideEachGiveWhatTheyGiveAlone) {
	// the second wall: another FMU folder, the same library
	const std::string other = coldWall();
	ASSERT_FALSE(other.empty());

	const test::HeldClimate outdoor(std::string(HYGRION_EXAMPLES_DIR) + "/climate/OutdoorTemperature.ccd");
	const unsigned int HOURS = 6;
	const std::vector<fmi2ValueReference> outputs = { 105, 106, 107, 108, 109, 110, 111, 112, 113, 114 };
	struct Run {
		Run(const std::string & resources, double shift, const std::string & results) :
			m_resources(resources), m_shift(shift), m_results(results) {}
		std::string		m_resources;
		double			m_shift;
		/*! "ResultsRootDir"; empty: not set */
		std::string		m_results;
		fmi2Component	m_c = nullptr;
		std::vector<std::vector<double> >	m_values;
	};
	// one hour of a run: the outdoor temperature of hour k, the step, the outputs
	const auto start = [&](Run & r, const char * name) {
		r.m_values.clear();
		r.m_c = instantiate(test::FmuMaster::fileUri(r.m_resources), test::FMU_GUID, fmi2CoSimulation, name);
		ASSERT_NE(r.m_c, nullptr) << fmu().allMessages();
		const fmi2String dir = r.m_results.c_str();
		if (!r.m_results.empty()) {
			ASSERT_EQ(fmu().setString(r.m_c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		}
		ASSERT_EQ(fmu().setupExperiment(r.m_c, fmi2False, 0, 0, fmi2True, HOURS * 3600.0), fmi2OK);
		ASSERT_EQ(fmu().enterInitializationMode(r.m_c), fmi2OK);
		ASSERT_EQ(fmu().exitInitializationMode(r.m_c), fmi2OK) << fmu().allMessages();
	};
	const auto hour = [&](Run & r, unsigned int k) {
		const double t = 3600.0 * k;
		const double value = outdoor.value(t) + r.m_shift;
		ASSERT_EQ(fmu().setReal(r.m_c, &OUTDOOR_T, 1, &value), fmi2OK);
		ASSERT_EQ(fmu().doStep(r.m_c, t, 3600, fmi2True), fmi2OK) << fmu().allMessages();
		std::vector<double> values(outputs.size());
		ASSERT_EQ(fmu().getReal(r.m_c, outputs.data(), outputs.size(), values.data()), fmi2OK);
		r.m_values.push_back(values);
	};
	const auto finish = [&](Run & r) {
		ASSERT_EQ(fmu().terminate(r.m_c), fmi2OK);
		release(r.m_c);
	};
	const auto alone = [&](Run & r) {
		ASSERT_NO_FATAL_FAILURE(start(r, "alone"));
		for (unsigned int k = 0; k < HOURS; ++k)
			ASSERT_NO_FATAL_FAILURE(hour(r, k));
		ASSERT_NO_FATAL_FAILURE(finish(r));
	};

	const std::string wall = m_fmu + "/resources";
	const struct {
		const char *	m_what;
		std::string		m_first;
		double			m_firstShift;
		std::string		m_second;
		double			m_secondShift;
		/*! Without "ResultsRootDir". */
		bool			m_defaultFolders;
	} pairs[] = { { "same FMU", wall, 0, wall, -10, false }, { "two walls", wall, 0, other + "/resources", 0, false },
				  { "same FMU, default result folders", wall, 0, wall, -10, true } };
	for (const auto & pair : pairs) {
		SCOPED_TRACE(pair.m_what);
		const auto results = [&](const char * folder) {
			return pair.m_defaultFolders ? std::string() : m_tmp.path() + folder;
		};
		Run first(pair.m_first, pair.m_firstShift, results("/first"));
		Run second(pair.m_second, pair.m_secondShift, results("/second"));
		ASSERT_NO_FATAL_FAILURE(alone(first));
		ASSERT_NO_FATAL_FAILURE(alone(second));
		// the two differ: the test tells one model from the other
		ASSERT_NE(first.m_values.back()[6], second.m_values.back()[6]);

		Run a(pair.m_first, pair.m_firstShift, results("/a"));
		Run b(pair.m_second, pair.m_secondShift, results("/b"));
		ASSERT_NO_FATAL_FAILURE(start(a, "a"));
		ASSERT_NO_FATAL_FAILURE(start(b, "b"));
		for (unsigned int k = 0; k < HOURS; ++k) {
			ASSERT_NO_FATAL_FAILURE(hour(a, k));
			ASSERT_NO_FATAL_FAILURE(hour(b, k));
		}
		ASSERT_NO_FATAL_FAILURE(finish(b));
		ASSERT_NO_FATAL_FAILURE(finish(a));
		EXPECT_EQ(a.m_values, first.m_values);
		EXPECT_EQ(b.m_values, second.m_values);

		// on two threads at once: the calls take turns
		Run x(pair.m_first, pair.m_firstShift, results("/x"));
		Run y(pair.m_second, pair.m_secondShift, results("/y"));
		ASSERT_NO_FATAL_FAILURE(start(x, "x"));
		ASSERT_NO_FATAL_FAILURE(start(y, "y"));
		const auto steps = [&](Run & r) {
			for (unsigned int k = 0; k < HOURS; ++k) {
				const double t = 3600.0 * k;
				const double value = outdoor.value(t) + r.m_shift;
				std::vector<double> values(outputs.size());
				if (fmu().setReal(r.m_c, &OUTDOOR_T, 1, &value) != fmi2OK || fmu().doStep(r.m_c, t, 3600, fmi2True) != fmi2OK
					|| fmu().getReal(r.m_c, outputs.data(), outputs.size(), values.data()) != fmi2OK)
					return;
				r.m_values.push_back(values);
			}
		};
		std::thread tx(steps, std::ref(x));
		std::thread ty(steps, std::ref(y));
		tx.join();
		ty.join();
		ASSERT_NO_FATAL_FAILURE(finish(x));
		ASSERT_NO_FATAL_FAILURE(finish(y));
		EXPECT_EQ(x.m_values, first.m_values);
		EXPECT_EQ(y.m_values, second.m_values);
		if (pair.m_defaultFolders) {
			// the first instance of each pair wrote into "Project", the second into a folder of its
			// own, every row once
			std::vector<std::string> folders;
			for (const std::string & name : test::entries(wall))
				if (name.compare(0, 7, "Project") == 0)
					folders.push_back(name);
			EXPECT_EQ(folders, std::vector<std::string>({ "Project", "Project-b", "Project-y", "Project.h6p" }));
			for (const char * folder : { "Project", "Project-b", "Project-y" }) {
				EXPECT_EQ(test::outputSeries(wall + "/" + folder + "/results/Energy.h6o").first.size(), HOURS + 1)
					<< folder;
			}
		}
		for (const char * folder : { "/first", "/second", "/a", "/b", "/x", "/y" })
			std::filesystem::remove_all(m_tmp.path() + folder);
	}
}


// Two instances cannot write into one result folder, whatever its spelling: the second one's
// initialisation is refused naming the instance that has it and the parameter, and stays open;
// with a folder of its own it runs. The folder of the first instance is 'alias-a' of the
// temporary folder; the second names it as it is, with "./" and a slash at its end, relative to
// the resources, and through a link.
TEST_F(HygrionSolverFMI, SecondInstanceInTheSameResultFolderIsRefused) {
	const std::string folder = m_tmp.path() + "/alias-a";
	std::filesystem::create_symlink(folder, m_tmp.path() + "/link-a");
	const struct {
		const char *	m_what;
		std::string		m_spelling;
		/*! How the refusal names the folder: as the model writes it. */
		std::string		m_named;
	} cases[] = {
		{ "the same path", folder, folder },
		{ "with ./ and a slash at its end", m_tmp.path() + "/./alias-a/", m_tmp.path() + "/./alias-a" },
		{ "relative to the resources", "../../alias-a", folder },
		{ "through a link", m_tmp.path() + "/link-a", m_tmp.path() + "/link-a" },
	};
	fmi2Component first = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, "a");
	ASSERT_NE(first, nullptr) << fmu().allMessages();
	const fmi2String firstDir = folder.c_str();
	ASSERT_EQ(fmu().setString(first, &RESULTS_ROOT_DIR, 1, &firstDir), fmi2OK);
	ASSERT_EQ(fmu().enterInitializationMode(first), fmi2OK);
	ASSERT_EQ(fmu().exitInitializationMode(first), fmi2OK) << fmu().allMessages();
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		fmi2Component second = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, "second");
		ASSERT_NE(second, nullptr) << fmu().allMessages();
		const fmi2String dir = c.m_spelling.c_str();
		ASSERT_EQ(fmu().setString(second, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		ASSERT_EQ(fmu().enterInitializationMode(second), fmi2OK);
		fmu().m_log.clear();
		EXPECT_EQ(fmu().exitInitializationMode(second), fmi2Error);
		const std::string as = c.m_named == folder ? std::string() : " as '" + folder + "'";
		EXPECT_EQ(lastError(), "The result folder '" + c.m_named + "' is in use by the instance 'a'" + as + ": each "
							   "instance needs a result folder of its own (the parameter 'ResultsRootDir').");
		EXPECT_EQ(fmu().m_log.back().m_instance, "second");
		// the first one's log is its own still
		EXPECT_EQ(test::readFile(folder + "/log/screenlog.txt").find("second"), std::string::npos);

		// still in the initialisation: with a folder of its own it runs
		const std::string own = m_tmp.path() + "/own";
		const fmi2String ownDir = own.c_str();
		ASSERT_EQ(fmu().setString(second, &RESULTS_ROOT_DIR, 1, &ownDir), fmi2OK) << fmu().allMessages();
		ASSERT_EQ(fmu().exitInitializationMode(second), fmi2OK) << fmu().allMessages();
		EXPECT_EQ(fmu().doStep(second, 0, 3600, fmi2True), fmi2OK);
		release(second);
	}
	EXPECT_EQ(fmu().doStep(first, 0, 3600, fmi2True), fmi2OK);
	// freed, the first gives its folder free, to every spelling
	release(first);
	fmi2Component third = initialised(m_tmp.path() + "/link-a");
	EXPECT_NE(third, nullptr);
}


// With the default "ResultsRootDir" every live instance has a result folder of its own below the
// resources: the first "Project", each further one "Project-<instance name>" (every character but
// letters, digits, '-', '_', '.' and '+' written '_': one for a character of several bytes, one
// for each byte of invalid UTF-8), with a number appended while that is taken; its log names the
// folder it took and why. The parameter stays as it was set. A folder given free is the next
// instance's.
TEST_F(HygrionSolverFMI, DefaultResultFolderOfEveryLiveInstanceIsItsOwn) {
	const std::string resources = m_fmu + "/resources";
	const struct {
		const char *	m_name;
		const char *	m_folder;
	} cases[] = {
		{ "wall", "Project" },
		{ "wall", "Project-wall" },
		{ "wall", "Project-wall-2" },
		{ "north/side wall", "Project-north_side_wall" },
		// "Wand-Süd €" and a raindrop: characters of two, three and four bytes
		{ "Wand-S\xc3\xbc" "d \xe2\x82\xac+\xf0\x9f\x92\xa7", "Project-Wand-S_d__+_" },
		// invalid UTF-8: bytes that begin no character, an overlong '/', a character cut short
		{ "\xff\xfe-bad", "Project-__-bad" },
		{ "\xc0\xaf..\xc0\xaf", "Project-__..__" },
		{ "cut\xe2\x82", "Project-cut__" },
	};
	std::vector<fmi2Component> live;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_folder);
		fmi2Component instance = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, c.m_name);
		ASSERT_NE(instance, nullptr) << fmu().allMessages();
		ASSERT_EQ(fmu().enterInitializationMode(instance), fmi2OK);
		ASSERT_EQ(fmu().exitInitializationMode(instance), fmi2OK) << fmu().allMessages();
		ASSERT_EQ(fmu().doStep(instance, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
		live.push_back(instance);
		fmi2String dir = nullptr;
		ASSERT_EQ(fmu().getString(instance, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		EXPECT_STREQ(dir, "");
		// the folder is the run's: its lock held by this process and the instance, its log that of
		// the instance
		const std::string folder = resources + "/" + c.m_folder;
		EXPECT_EQ(test::readFile(folder + "/var/run.lock"), std::to_string(::getpid()) + "\nthe instance '" + c.m_name
				  + "' of the FMU '" + m_fmu + "/binaries/linux64/wall.so'\n");
		const std::string log = test::readFile(folder + "/log/screenlog.txt");
		if (live.size() == 1) {
			EXPECT_EQ(log.find("is in use"), std::string::npos) << log;
		}
		else {
			EXPECT_NE(log.find("The result folder '" + resources + "/Project' is in use by the instance 'wall': the "
							   "instance '" + c.m_name + "' writes into the result folder '" + folder + "' (the "
							   "parameter 'ResultsRootDir' can name another one)."), std::string::npos) << log;
		}
	}
	// no other folder was made, and no name holds other bytes
	std::vector<std::string> folders;
	for (const std::string & name : test::entries(resources)) {
		if (name.compare(0, 7, "Project") == 0 && name != "Project.h6p") {
			folders.push_back(name);
			EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.+"),
					  std::string::npos) << name;
		}
	}
	EXPECT_EQ(folders.size(), std::size(cases));
	// freed, its folder is the next one's
	release(live.front());
	fmi2Component again = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, "again");
	ASSERT_NE(again, nullptr);
	ASSERT_EQ(fmu().enterInitializationMode(again), fmi2OK);
	ASSERT_EQ(fmu().exitInitializationMode(again), fmi2OK) << fmu().allMessages();
	EXPECT_EQ(test::readFile(resources + "/Project/var/run.lock"), std::to_string(::getpid())
			  + "\nthe instance 'again' of the FMU '" + m_fmu + "/binaries/linux64/wall.so'\n");
	EXPECT_FALSE(std::filesystem::exists(resources + "/Project-again"));
}


// Two processes run one unpacked FMU with the default parameters at the same time (the first one
// stopped while it holds its result folder, the second one running meanwhile): the second one's
// instance takes "Project-<instance name>", and both give the same outputs and rows. An instance
// of this process whose "ResultsRootDir" names the folder that the first one holds is refused
// naming its process and the parameter.
TEST_F(HygrionSolverFMI, TwoProcessesRunOneUnpackedFmu) {
	// what the master needs of a model description: the library's name, the GUID, the outputs
	test::writeFile(m_fmu + "/modelDescription.xml",
		std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fmiModelDescription fmiVersion=\"2.0\" modelName=\"wall\" "
					"guid=\"") + test::FMU_GUID + "\">\n<CoSimulation modelIdentifier=\"wall\"/>\n<ModelVariables>\n"
		"<ScalarVariable name=\"Energy\" valueReference=\"105\" causality=\"output\"><Real/></ScalarVariable>\n"
		"<ScalarVariable name=\"HeatFluxOutside\" valueReference=\"111\" causality=\"output\"><Real/></ScalarVariable>\n"
		"<ScalarVariable name=\"MoistureFluxInside\" valueReference=\"114\" causality=\"output\"><Real/></ScalarVariable>\n"
		"</ModelVariables>\n</fmiModelDescription>\n");
	const std::string resources = m_fmu + "/resources";
	test::BackgroundProcess first(HYGRION_FMU_RUN, { m_fmu, "24" }, m_tmp.path());
	ASSERT_GT(first.pid(), 0);
	const std::string pid = std::to_string(first.pid());
	const std::string record = pid + "\nthe instance 'wall' of the FMU '" + m_fmu + "/binaries/linux64/wall.so'\n";
	ASSERT_TRUE(test::waitUntil([&]() { return test::readFile(resources + "/Project/var/run.lock") == record; }, 60))
		<< first.err();
	ASSERT_TRUE(first.signal(SIGSTOP));
	const test::ProcessResult second = test::runProcess(HYGRION_FMU_RUN, { m_fmu, "24" }, m_tmp.path());
	EXPECT_EQ(second.exitCode, 0) << second.err;
	EXPECT_NE(test::readFile(resources + "/Project-wall/log/screenlog.txt")
				  .find("The result folder '" + resources + "/Project' is in use by another run (process " + pid + "): "
						"the instance 'wall' writes into the result folder '" + resources + "/Project-wall'"),
			  std::string::npos);

	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	const std::string held = resources + "/Project";
	const fmi2String dir = held.c_str();
	ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
	ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
	EXPECT_EQ(fmu().exitInitializationMode(c), fmi2Error);
	EXPECT_EQ(lastError(), "The result folder '" + held + "' is in use by another run (process " + pid + "): wait until "
						   "it has ended, or give the parameter 'ResultsRootDir' another result folder.");

	ASSERT_TRUE(first.signal(SIGCONT));
	const test::ProcessResult firstRun = first.wait();
	EXPECT_EQ(firstRun.exitCode, 0) << firstRun.err;
	// a line of names, then the outputs after the initialisation and after each of 24 steps
	EXPECT_EQ(std::count(second.out.begin(), second.out.end(), '\n'), 26) << second.out;
	EXPECT_EQ(firstRun.out, second.out);
	for (const char * file : { "Energy.h6o", "HeatFluxOutside.h6o", "MoistureFluxInside.h6o" }) {
		const auto rows = test::outputSeries(resources + "/Project/results/" + file);
		EXPECT_EQ(rows.first.size(), 25u) << file;
		EXPECT_EQ(rows, test::outputSeries(resources + "/Project-wall/results/" + file)) << file;
	}
}


// A freed instance freed again, or used, is refused without harm; it has no logger any more.
TEST_F(HygrionSolverFMI, FreedInstanceIsRefusedWithoutHarm) {
	fmi2Component first = instantiate();
	ASSERT_NE(first, nullptr) << fmu().allMessages();
	release(first);
	fmu().m_log.clear();
	fmu().freeInstance(first);
	EXPECT_EQ(fmu().enterInitializationMode(first), fmi2Error);
	fmu().freeInstance(nullptr);
	EXPECT_EQ(fmu().doStep(nullptr, 0, 3600, fmi2True), fmi2Error);
	EXPECT_TRUE(fmu().m_log.empty());

	fmi2Component second = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, "second");
	ASSERT_NE(second, nullptr) << fmu().allMessages();
	EXPECT_EQ(fmu().enterInitializationMode(second), fmi2OK);
}


// A material file missing from the resources: the model cannot be set up; the message names the
// file, the instance is in the state Error (stepping refused) and is freed without harm. Reset
// takes it back to the start, where the same failure repeats.
TEST_F(HygrionSolverFMI, ModelFailureNamesTheMaterialAndEndsInError) {
	std::filesystem::remove(m_fmu + "/resources/materials/Masonry_101.m6");
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr) << fmu().allMessages();
	ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
	EXPECT_EQ(fmu().exitInitializationMode(c), fmi2Error);
	const std::string errors = fmu().messages(fmi2Error);
	EXPECT_NE(errors.find("Masonry_101.m6"), std::string::npos) << errors;
	EXPECT_NE(errors.find("Initialization of the model of project '" + m_fmu + "/resources/Project.h6p' failed."),
			  std::string::npos) << errors;
	EXPECT_EQ(fmu().m_log.back().m_message, "fmi2ExitInitializationMode failed.");

	EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2Error);
	EXPECT_EQ(lastError(), "fmi2DoStep is not allowed in the state 'error' of the instance.");
	ASSERT_EQ(fmu().reset(c), fmi2OK);
	ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
	EXPECT_EQ(fmu().exitInitializationMode(c), fmi2Error);
}


// Reset goes back to the state after instantiation with the start values: a second run after a
// reset gives the values of the first.
TEST_F(HygrionSolverFMI, ResetRunsAgainFromTheStart) {
	fmi2Component c = initialised(m_tmp.path() + "/first");
	ASSERT_NE(c, nullptr);
	const fmi2ValueReference refs[2] = { OUTDOOR_T, HEAT_FLUX_OUTSIDE };
	const double warm = 25;
	double first[2], second[2];
	ASSERT_EQ(fmu().setReal(c, &OUTDOOR_T, 1, &warm), fmi2OK);
	ASSERT_EQ(fmu().doStep(c, 0, 7200, fmi2True), fmi2OK) << fmu().allMessages();
	ASSERT_EQ(fmu().getReal(c, refs, 2, first), fmi2OK);
	EXPECT_EQ(first[0], 25);
	// warmer outside than the wall: heat flows in
	EXPECT_GT(first[1], 0);

	ASSERT_EQ(fmu().reset(c), fmi2OK) << fmu().allMessages();
	fmi2String dir = nullptr;
	ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
	ASSERT_EQ(fmu().getString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
	EXPECT_STREQ(dir, "");
	double start = 0;
	ASSERT_EQ(fmu().getReal(c, &OUTDOOR_T, 1, &start), fmi2OK);
	// the start value of the model description, the condition's constant value
	EXPECT_EQ(start, 5);
	ASSERT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();
	ASSERT_EQ(fmu().setReal(c, &OUTDOOR_T, 1, &warm), fmi2OK);
	ASSERT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2OK);
	ASSERT_EQ(fmu().doStep(c, 3600, 3600, fmi2True), fmi2OK);
	ASSERT_EQ(fmu().getReal(c, refs, 2, second), fmi2OK);
	EXPECT_EQ(second[0], first[0]);
	// two steps of an hour instead of one of two hours: the integrator stepped differently
	EXPECT_NEAR(second[1], first[1], 1e-3 * std::fabs(first[1]));
	// without "ResultsRootDir" the results go beside the project file
	EXPECT_TRUE(std::filesystem::is_directory(m_fmu + "/resources/Project/results"));
}


// The inputs start with the start values of the model description, which the library computes by
// the same function, here the climate conditions' constant values (5 C, 50 %): nothing outside
// the resource location is read, so a model description beside the resources, even one with other
// start values and other variables, changes nothing.
TEST_F(HygrionSolverFMI, StartValuesComeFromTheResourcesAlone) {
	const fmi2ValueReference inputs[4] = { 101, 102, 103, 104 };
	const auto runTwoHours = [&](std::vector<double> & start, std::vector<double> & after) {
		fmi2Component c = instantiate();
		ASSERT_NE(c, nullptr) << fmu().allMessages();
		const std::string results = m_tmp.path() + "/results";
		const fmi2String dir = results.c_str();
		ASSERT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		ASSERT_EQ(fmu().setupExperiment(c, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
		ASSERT_EQ(fmu().enterInitializationMode(c), fmi2OK);
		start.assign(4, 0);
		ASSERT_EQ(fmu().getReal(c, inputs, 4, start.data()), fmi2OK);
		ASSERT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();
		ASSERT_EQ(fmu().doStep(c, 0, 7200, fmi2True), fmi2OK) << fmu().allMessages();
		after.assign(2, 0);
		const fmi2ValueReference fluxes[2] = { HEAT_FLUX_OUTSIDE, MOISTURE_FLUX_INSIDE };
		ASSERT_EQ(fmu().getReal(c, fluxes, 2, after.data()), fmi2OK);
		release(c);
		std::filesystem::remove_all(results);
	};
	std::vector<double> start, after, startBeside, afterBeside;
	ASSERT_NO_FATAL_FAILURE(runTwoHours(start, after));
	EXPECT_EQ(start, std::vector<double>({ 5, 50, 5, 50 }));

	test::writeFile(m_fmu + "/modelDescription.xml",
		"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fmiModelDescription fmiVersion=\"2.0\"><ModelVariables>\n"
		"<ScalarVariable name=\"ClimateCond.Outdoor\" valueReference=\"101\" causality=\"input\">"
		"<Real start=\"-40\" unit=\"K\"/></ScalarVariable>\n</ModelVariables></fmiModelDescription>\n");
	ASSERT_NO_FATAL_FAILURE(runTwoHours(startBeside, afterBeside));
	EXPECT_EQ(startBeside, start);
	EXPECT_EQ(afterBeside, after);
	// at 5 C outside the wall at 20 C loses heat through its outside surface
	EXPECT_LT(after[0], 0);
}


// The inputs the importing tool does not set keep the project's values: a climate condition of
// kind External with a constant value (5 C, 50 %) runs at it, as a host that sets the inputs to
// 5 C and 50 % in a project without constant values makes it run; one without a constant value
// runs at the input's start value (23 C, 50 %), as with the constant values 23 C and 50 %.
TEST_F(HygrionSolverFMI, UnsetInputsKeepTheProjectsValues) {
	const fmi2ValueReference inputs[4] = { 101, 102, 103, 104 };
	const auto run = [&](const char * name, const std::vector<double> & set) {
		fmi2Component c = initialising(m_tmp.path() + "/" + name);
		EXPECT_NE(c, nullptr);
		std::vector<double> values(2);
		if (c == nullptr)
			return values;
		if (!set.empty()) {
			EXPECT_EQ(fmu().setReal(c, inputs, 4, set.data()), fmi2OK);
		}
		EXPECT_EQ(fmu().exitInitializationMode(c), fmi2OK) << fmu().allMessages();
		EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
		const fmi2ValueReference refs[2] = { HEAT_FLUX_OUTSIDE, MOISTURE_FLUX_INSIDE };
		EXPECT_EQ(fmu().getReal(c, refs, 2, values.data()), fmi2OK);
		release(c);
		return values;
	};
	const auto writeConstantValues = [&](bool given, double temperature) {
		HYGRION::Project p;
		p.readXML(m_fmu + "/resources/Project.h6p", false);
		for (HYGRION::ClimateCond & cc : p.m_conditions.m_ccList) {
			const bool isTemperature = cc.m_type == HYGRION::ClimateCond::CC_TEMPERATURE;
			if (given)
				cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", isTemperature ? temperature : 50,
																	  KOR::Unit(isTemperature ? "C" : "%"));
			else
				cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE] = KOR::Parameter();
		}
		ASSERT_TRUE(p.writeXML(m_fmu + "/resources/Project.h6p", false));
	};
	const std::vector<double> project5 = run("project5", {});

	ASSERT_NO_FATAL_FAILURE(writeConstantValues(false, 0));
	fmu().m_log.clear();
	const std::vector<double> none = run("none", {});
	EXPECT_EQ(fmu().messages(fmi2Error), "");
	EXPECT_EQ(run("host5", { 5, 50, 5, 50 }), project5);

	ASSERT_NO_FATAL_FAILURE(writeConstantValues(true, 23));
	EXPECT_EQ(run("project23", {}), none);
	// the two differ: 18 K warmer outside, more heat enters the wall
	EXPECT_GT(none[0], project5[0] + 100);
}


// A constant value that cannot be the start value of its input (150 C: no importing tool could
// set it) is refused when the FMU is instantiated, naming the condition and the range.
TEST_F(HygrionSolverFMI, ConstantValueOutsideTheInputsRangeIsRefused) {
	HYGRION::Project p;
	p.readXML(m_fmu + "/resources/Project.h6p", false);
	p.m_conditions.m_ccList[0].m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", 150, KOR::Unit("C"));
	ASSERT_TRUE(p.writeXML(m_fmu + "/resources/Project.h6p", false));
	EXPECT_EQ(instantiate(), nullptr);
	const std::string errors = fmu().messages(fmi2Error);
	EXPECT_NE(errors.find("The constant value 150 C of the External climate condition 'Outdoor temperature' lies "
						  "outside the range of its input, -100 C to 100 C."), std::string::npos) << errors;
	EXPECT_EQ(fmu().m_log.back().m_message, "fmi2Instantiate: the FMU cannot be instantiated.");
}


// Communication points between the output times: the rows inside a step are interpolated in it,
// and with constant inputs the output file is that of hourly steps.
TEST_F(HygrionSolverFMI, RowsInsideLongerStepsAreThoseOfHourlySteps) {
	const struct {
		const char *	m_results;
		double			m_step;
	} runs[] = { { "/hourly", 3600 }, { "/longer", 5000 } };
	std::vector<double> series[2];
	for (int r = 0; r < 2; ++r) {
		fmi2Component c = initialised(m_tmp.path() + runs[r].m_results);
		ASSERT_NE(c, nullptr);
		double t = 0;
		while (t < 12 * 3600.0) {
			const double h = std::min(runs[r].m_step, 12 * 3600.0 - t);
			ASSERT_EQ(fmu().doStep(c, t, h, fmi2True), fmi2OK) << fmu().allMessages();
			t += h;
		}
		ASSERT_EQ(fmu().terminate(c), fmi2OK);
		release(c);
		const auto rows = test::outputSeries(m_tmp.path() + runs[r].m_results + "/results/HeatFluxOutside.h6o");
		ASSERT_EQ(rows.first.size(), 13u) << runs[r].m_results;
		EXPECT_EQ(rows.first.back(), 12 * 3600.0);
		series[r] = rows.second;
	}
	const auto range = std::minmax_element(series[0].begin(), series[0].end());
	for (std::size_t k = 0; k < series[0].size(); ++k)
		EXPECT_NEAR(series[1][k], series[0][k], 1e-3 * (*range.second - *range.first)) << k << " h";
}


// A climate condition of kind External that no condition uses: the model drops it, its input
// stays in the list (the model description has it) and has no effect.
TEST_F(HygrionSolverFMI, UnusedInputHasNoEffect) {
	HYGRION::Project p;
	p.readXML(m_fmu + "/resources/Project.h6p", false);
	HYGRION::ClimateCond spare = p.m_conditions.m_ccList[0];
	spare.m_name = "Spare";
	p.m_conditions.m_ccList.push_back(spare);
	ASSERT_TRUE(p.writeXML(m_fmu + "/resources/Project.h6p", false));

	fmi2Component c = initialised(m_tmp.path() + "/spare");
	ASSERT_NE(c, nullptr);
	EXPECT_EQ(fmu().messages(fmi2Warning), "No condition of the model uses the climate condition 'Spare': the input "
										   "'ClimateCond.Spare' has no effect.");
	const fmi2ValueReference spareInput = 105;
	const double hot = 80;
	ASSERT_EQ(fmu().setReal(c, &spareInput, 1, &hot), fmi2OK);
	ASSERT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
	double value = 0;
	ASSERT_EQ(fmu().getReal(c, &spareInput, 1, &value), fmi2OK);
	EXPECT_EQ(value, 80);
}


// An integrator that does not stop at a stop time (Runge-Kutta) is taken back to each
// communication point and started there anew; it follows the CVODE integrator.
TEST_F(HygrionSolverFMI, IntegratorWithoutStopTimeEndsAtTheCommunicationPoints) {
	std::vector<std::vector<double> > values;
	for (HYGRION::SolverSettings::integrator_t integrator : { HYGRION::SolverSettings::I_CVODE,
															  HYGRION::SolverSettings::I_RK })
	{
		HYGRION::Project p;
		p.readXML(m_fmu + "/resources/Project.h6p", false);
		p.m_init.m_solverSettings.m_integrator = integrator;
		ASSERT_TRUE(p.writeXML(m_fmu + "/resources/Project.h6p", false));
		fmi2Component c = initialising(m_tmp.path() + "/" + std::to_string(integrator));
		ASSERT_NE(c, nullptr);
		test::CoSimulation run;
		run.m_inputs = { OUTDOOR_T };
		run.m_outputs = { HEAT_FLUX_OUTSIDE };
		ASSERT_NO_FATAL_FAILURE(test::runHourly(fmu(), c, run, { test::HeldClimate(std::string(HYGRION_EXAMPLES_DIR)
															+ "/climate/OutdoorTemperature.ccd") }, { 0 }, 6));
		fmi2Real t = 0;
		ASSERT_EQ(fmu().getRealStatus(c, fmi2LastSuccessfulTime, &t), fmi2OK);
		EXPECT_EQ(t, 6 * 3600.0);
		release(c);
		values.push_back({});
		for (const std::vector<double> & row : run.m_values)
			values.back().push_back(row[0]);
	}
	for (std::size_t k = 0; k < values[0].size(); ++k)
		EXPECT_NEAR(values[1][k], values[0][k], 1e-3 * std::fabs(values[0][0])) << k << " h";
}


// A file where the result folder, one of its parents or one of its folders must be: the
// initialisation is refused naming the file, which stays as it was, and nothing is created; the
// instance may then be given another folder. The default folder is refused so too.
TEST_F(HygrionSolverFMI, FileInTheWayOfTheResultFolderIsNamed) {
	const std::string plain = m_tmp.path() + "/plain";
	test::writeFile(plain, "a file");
	std::filesystem::create_directories(m_tmp.path() + "/folder");
	test::writeFile(m_tmp.path() + "/folder/var", "a file named var");
	const struct {
		std::string		m_folder;		///< "ResultsRootDir"; empty: the default
		std::string		m_root;			///< the result folder as named
		std::string		m_file;
	} cases[] = {
		{ plain, plain, plain },
		{ plain + "/results", plain + "/results", plain },
		{ m_tmp.path() + "/folder", m_tmp.path() + "/folder", m_tmp.path() + "/folder/var" },
		{ "", m_fmu + "/resources/Project", m_fmu + "/resources/Project" },
	};
	test::writeFile(m_fmu + "/resources/Project", "a file named Project");
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_root);
		fmi2Component instance = instantiate();
		ASSERT_NE(instance, nullptr);
		if (!c.m_folder.empty()) {
			const fmi2String dir = c.m_folder.c_str();
			ASSERT_EQ(fmu().setString(instance, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		}
		ASSERT_EQ(fmu().enterInitializationMode(instance), fmi2OK);
		fmu().m_log.clear();
		EXPECT_EQ(fmu().exitInitializationMode(instance), fmi2Error);
		EXPECT_EQ(lastError(), "The result folder '" + c.m_root + "' cannot be made: '" + c.m_file + "' is a file, not "
							   "a folder (the parameter 'ResultsRootDir' can name another result folder).");
		EXPECT_EQ(fmu().messages(fmi2Error).find("priviliges"), std::string::npos);
		const std::string own = m_tmp.path() + "/own";
		const fmi2String ownDir = own.c_str();
		ASSERT_EQ(fmu().setString(instance, &RESULTS_ROOT_DIR, 1, &ownDir), fmi2OK);
		EXPECT_EQ(fmu().exitInitializationMode(instance), fmi2OK) << fmu().allMessages();
		release(instance);
	}
	EXPECT_EQ(test::readFile(plain), "a file");
	EXPECT_EQ(test::entries(m_tmp.path() + "/folder"), std::vector<std::string>({ "var" }));
	EXPECT_EQ(test::readFile(m_fmu + "/resources/Project"), "a file named Project");
}


// A result folder that cannot be made is named with what the system refused to create and why,
// and with the parameter and the advice to give another folder (no guess at privileges, no bare
// code of the system); still in the initialisation, the instance runs with a folder of its own.
// A name longer than the file system allows, and a path longer than the system allows, are
// named so.
TEST_F(HygrionSolverFMI, ResultFolderThatCannotBeMadeNamesTheParameter) {
	const std::string longName = m_tmp.path() + "/" + std::string(300, 'x');
	std::string longPath = m_tmp.path();
	while (longPath.size() < 2 * PATH_MAX)
		longPath += "/folder";
	// the first folder of it that the system cannot take
	std::string tooLong = m_tmp.path();
	while (tooLong.size() < PATH_MAX)
		tooLong += "/folder";
	const struct {
		std::string	m_folder;
		std::string	m_refused;
		std::string	m_reason;
	} cases[] = {
		{ "/proc/self/nope", "/proc/self/nope", "No such file or directory" },
		{ longName + "/out", longName, "File name too long" },
		{ longPath, tooLong, "File name too long" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_refused.substr(0, 80));
		fmi2Component instance = instantiate();
		ASSERT_NE(instance, nullptr);
		ASSERT_EQ(fmu().enterInitializationMode(instance), fmi2OK);
		ASSERT_NO_FATAL_FAILURE(expectRefusedThenRuns(instance, c.m_folder, "The result folder '" + c.m_folder + "' "
			"cannot be made: '" + c.m_refused + "' cannot be created (" + c.m_reason + "); give the parameter "
			"'ResultsRootDir' another result folder."));
	}
}


// Resources that cannot be written (a read-only mount, which stops the superuser too, whom the
// permissions of a folder do not stop): the default result folder cannot be made, and a result
// folder that is there cannot take its lock file; both are named with the parameter and the
// advice to give another folder, and with a folder elsewhere the instance runs. The test runs once
// more in a user and mount namespace of its own (unshare -rm), where the resources are mounted
// read-only; it is skipped where no such namespace or mount can be made.
TEST_F(HygrionSolverFMI, ResourcesThatCannotBeWrittenNameTheParameter) {
	const char * const INSIDE = "HYGRION_TEST_READ_ONLY_RESOURCES";
	if (std::getenv(INSIDE) == nullptr) {
		std::string unshare;
		for (const char * dir : { "/usr/bin", "/bin", "/usr/sbin", "/sbin" }) {
			if (unshare.empty() && ::access((std::string(dir) + "/unshare").c_str(), X_OK) == 0)
				unshare = std::string(dir) + "/unshare";
		}
		if (unshare.empty())
			GTEST_SKIP() << "the program unshare is missing";
		// first only the mount: a failure there means that the machine does not allow it
		const test::ProcessResult probe = test::runProcess(unshare, { "-rm", "sh", "-c",
			"mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\"", "sh", m_tmp.path() }, m_tmp.path());
		if (probe.exitCode != 0)
			GTEST_SKIP() << "no read-only mount can be made in a user namespace here (unshare -rm: " << probe.err
						 << ")";
		char self[PATH_MAX + 1] = {};
		ASSERT_GT(::readlink("/proc/self/exe", self, PATH_MAX), 0);
		const ::testing::TestInfo * info = ::testing::UnitTest::GetInstance()->current_test_info();
		const test::ProcessResult r = test::runProcess(unshare, { "-rm", "env", std::string(INSIDE) + "=1", self,
			std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name() }, m_tmp.path());
		EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
		EXPECT_NE(r.out.find("[  PASSED  ] 1 test."), std::string::npos) << r.out << r.err;
		return;
	}

	// a result folder made before the resources became read-only
	const std::string resources = m_fmu + "/resources";
	for (const char * sub : { "log", "var", "results" })
		std::filesystem::create_directories(resources + "/Existing/" + sub);
	// read-only with the other flags of its mount, which a user namespace may not change
	struct statvfs info;
	ASSERT_EQ(::statvfs(resources.c_str(), &info), 0);
	unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY;
	const unsigned long KEPT[][2] = { { ST_NOSUID, MS_NOSUID }, { ST_NODEV, MS_NODEV }, { ST_NOEXEC, MS_NOEXEC },
									  { ST_NOATIME, MS_NOATIME }, { ST_NODIRATIME, MS_NODIRATIME },
									  { ST_RELATIME, MS_RELATIME } };
	for (const auto & k : KEPT)
		flags |= (info.f_flag & k[0]) != 0 ? k[1] : 0;
	ASSERT_EQ(::mount(resources.c_str(), resources.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
	struct Unmount {
		std::string m_dir;
		~Unmount() { ::umount2(m_dir.c_str(), MNT_DETACH); }
	} unmount{ resources };
	ASSERT_EQ(::mount(nullptr, resources.c_str(), nullptr, flags, nullptr), 0) << std::strerror(errno);
	ASSERT_NE(::access(resources.c_str(), W_OK), 0);

	const std::string readOnly = std::strerror(EROFS);
	const struct {
		std::string	m_folder;
		std::string	m_refusal;
	} cases[] = {
		{ "", "The result folder '" + resources + "/Project' cannot be made: '" + resources + "/Project' cannot be "
		  "created (" + readOnly + "); give the parameter 'ResultsRootDir' another result folder." },
		{ "Existing", "The result folder '" + resources + "/Existing' cannot be used: its lock file '" + resources
		  + "/Existing/var/run.lock' cannot be created (" + readOnly + "); give the parameter 'ResultsRootDir' another "
		  "result folder." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_refusal);
		fmi2Component instance = instantiate();
		ASSERT_NE(instance, nullptr) << fmu().allMessages();
		ASSERT_EQ(fmu().enterInitializationMode(instance), fmi2OK);
		ASSERT_NO_FATAL_FAILURE(expectRefusedThenRuns(instance, c.m_folder, c.m_refusal));
	}
	EXPECT_EQ(test::entries(resources + "/Existing/var"), std::vector<std::string>());
}


// A "ResultsRootDir" of blanks names no folder: the instance takes its default folder, as without
// the parameter (and is named as such, not as an option of HygrionSolver's), and the parameter
// stays as it was set.
TEST_F(HygrionSolverFMI, BlankResultsRootDirIsTheDefault) {
	const std::string resources = m_fmu + "/resources";
	const struct {
		const char *	m_name;
		std::string		m_blanks;
		const char *	m_folder;
	} cases[] = {
		{ "a", "   ", "Project" },
		{ "b", " \t\r ", "Project-b" },
	};
	std::vector<fmi2Component> live;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_folder);
		fmi2Component instance = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, c.m_name);
		ASSERT_NE(instance, nullptr) << fmu().allMessages();
		live.push_back(instance);
		const fmi2String dir = c.m_blanks.c_str();
		ASSERT_EQ(fmu().setString(instance, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		ASSERT_EQ(fmu().enterInitializationMode(instance), fmi2OK);
		ASSERT_EQ(fmu().exitInitializationMode(instance), fmi2OK) << fmu().allMessages();
		ASSERT_EQ(fmu().doStep(instance, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
		fmi2String value = nullptr;
		ASSERT_EQ(fmu().getString(instance, &RESULTS_ROOT_DIR, 1, &value), fmi2OK);
		EXPECT_EQ(std::string(value), c.m_blanks);
		const std::string pid = std::to_string(::getpid()) + "\n";
		EXPECT_EQ(test::readFile(resources + "/" + c.m_folder + "/var/run.lock").compare(0, pid.size(), pid), 0);
		EXPECT_EQ(test::outputSeries(resources + "/" + c.m_folder + "/results/Energy.h6o").first.size(), 1u);
	}
	EXPECT_EQ(fmu().allMessages().find("option"), std::string::npos) << fmu().allMessages();
	EXPECT_EQ(fmu().messages(fmi2Error), "");
}


// Two copies of the library in one process (two unpacked FMUs of one model, as a host that unpacks
// an archive twice has them): an instance of the second copy whose "ResultsRootDir" names the
// folder that an instance of the first holds, by whatever spelling, is refused naming that
// instance, its FMU and the parameter, not as a run to wait for (its process is this one); with a
// folder of its own it runs, and once the first instance is freed the folder is the second's.
TEST_F(HygrionSolverFMI, SecondCopyOfTheLibraryNamesTheInstanceThatHoldsTheFolder) {
	namespace fs = std::filesystem;
	const std::string copy = m_tmp.path() + "/copy";
	fs::copy(m_fmu, copy, fs::copy_options::recursive);
	test::FmuMaster other(copy + "/binaries/linux64/wall.so");
	const std::string folder = m_tmp.path() + "/shared";
	fs::create_symlink(folder, m_tmp.path() + "/link");

	fmi2Component first = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, "a");
	ASSERT_NE(first, nullptr);
	const fmi2String firstDir = folder.c_str();
	ASSERT_EQ(fmu().setString(first, &RESULTS_ROOT_DIR, 1, &firstDir), fmi2OK);
	ASSERT_EQ(fmu().enterInitializationMode(first), fmi2OK);
	ASSERT_EQ(fmu().exitInitializationMode(first), fmi2OK) << fmu().allMessages();

	const std::string resources = test::FmuMaster::fileUri(copy + "/resources");
	const auto initialisingCopy = [&](const std::string & dir) {
		fmi2Component c = other.instantiate("b", fmi2CoSimulation, test::FMU_GUID, resources.c_str(),
											&other.m_callbacks, fmi2False, fmi2False);
		EXPECT_NE(c, nullptr) << other.allMessages();
		if (c == nullptr)
			return c;
		const fmi2String value = dir.c_str();
		EXPECT_EQ(other.setString(c, &RESULTS_ROOT_DIR, 1, &value), fmi2OK);
		EXPECT_EQ(other.enterInitializationMode(c), fmi2OK);
		return c;
	};
	for (const std::string & spelling : { folder, m_tmp.path() + "/link", m_tmp.path() + "/./shared/" }) {
		SCOPED_TRACE(spelling);
		fmi2Component second = initialisingCopy(spelling);
		ASSERT_NE(second, nullptr);
		other.m_log.clear();
		EXPECT_EQ(other.exitInitializationMode(second), fmi2Error);
		const std::string named = spelling.back() == '/' ? spelling.substr(0, spelling.size() - 1) : spelling;
		const std::string refusal = lastErrorOf(other);
		EXPECT_EQ(refusal, "The result folder '" + named + "' is in use by the instance 'a' of the FMU '" + m_fmu
				  + "/binaries/linux64/wall.so' in this process: each instance needs a result folder of its own (the "
				  "parameter 'ResultsRootDir').");
		EXPECT_EQ(refusal.find("process " + std::to_string(::getpid())), std::string::npos);
		EXPECT_EQ(refusal.find("wait"), std::string::npos);
		const std::string own = m_tmp.path() + "/own";
		const fmi2String ownDir = own.c_str();
		ASSERT_EQ(other.setString(second, &RESULTS_ROOT_DIR, 1, &ownDir), fmi2OK);
		EXPECT_EQ(other.exitInitializationMode(second), fmi2OK) << other.allMessages();
		EXPECT_EQ(other.doStep(second, 0, 3600, fmi2True), fmi2OK) << other.allMessages();
		other.freeInstance(second);
	}
	// the first one's folder is its own still
	EXPECT_EQ(fmu().doStep(first, 0, 3600, fmi2True), fmi2OK) << fmu().allMessages();
	EXPECT_EQ(test::readFile(folder + "/log/screenlog.txt").find("'b'"), std::string::npos);
	release(first);
	fmi2Component second = initialisingCopy(folder);
	ASSERT_NE(second, nullptr);
	EXPECT_EQ(other.exitInitializationMode(second), fmi2OK) << other.allMessages();
	EXPECT_EQ(other.doStep(second, 0, 3600, fmi2True), fmi2OK) << other.allMessages();
	other.freeInstance(second);
}


// A logger that calls the library while it is told something: the calls on another instance run
// in between (here the logger of 'a' steps the wall 'b'), and the instance that logs goes on with
// its own model and messages, giving at every hour exactly what it gives without such calls; a
// call on the instance that logs, freeing it included, is refused with the reason and changes
// nothing.
TEST_F(HygrionSolverFMI, CallsFromTheLoggerLeaveTheCallThatLogs) {
	const std::vector<fmi2ValueReference> outputs = { ENERGY, HEAT_GAIN_OUTSIDE, HEAT_FLUX_OUTSIDE, MOISTURE_FLUX_INSIDE };
	const unsigned int HOURS = 6;
	// the instance 'a' with debug logging on: every call and the solver's messages are logged
	const auto runA = [&](const std::string & results, fmi2Component & a) {
		std::vector<std::vector<double> > values;
		a = instantiate(std::string(), test::FMU_GUID, fmi2CoSimulation, "a");
		EXPECT_NE(a, nullptr) << fmu().allMessages();
		if (a == nullptr)
			return values;
		EXPECT_EQ(fmu().setDebugLogging(a, fmi2True, 0, nullptr), fmi2OK);
		const fmi2String dir = results.c_str();
		EXPECT_EQ(fmu().setString(a, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		EXPECT_EQ(fmu().setupExperiment(a, fmi2False, 0, 0, fmi2True, HOURS * 3600.0), fmi2OK);
		EXPECT_EQ(fmu().enterInitializationMode(a), fmi2OK);
		EXPECT_EQ(fmu().exitInitializationMode(a), fmi2OK) << fmu().allMessages();
		for (unsigned int k = 0; k < HOURS; ++k) {
			const double outdoor = 25.0 - 5 * k;
			EXPECT_EQ(fmu().setReal(a, &OUTDOOR_T, 1, &outdoor), fmi2OK);
			EXPECT_EQ(fmu().doStep(a, 3600.0 * k, 3600, fmi2True), fmi2OK) << fmu().allMessages();
			values.push_back(std::vector<double>(outputs.size()));
			EXPECT_EQ(fmu().getReal(a, outputs.data(), outputs.size(), values.back().data()), fmi2OK);
		}
		EXPECT_EQ(fmu().terminate(a), fmi2OK);
		return values;
	};
	fmi2Component a = nullptr;
	const std::vector<std::vector<double> > alone = runA(m_tmp.path() + "/alone", a);
	ASSERT_EQ(alone.size(), HOURS);
	release(a);
	a = nullptr;

	// the wall 'b', another project (initially at 10 C), in a folder of its own
	const std::string other = coldWall();
	ASSERT_FALSE(other.empty());
	fmi2Component b = instantiate(test::FmuMaster::fileUri(other + "/resources"), test::FMU_GUID, fmi2CoSimulation, "b");
	ASSERT_NE(b, nullptr) << fmu().allMessages();
	const std::string bResults = m_tmp.path() + "/b";
	const fmi2String bDir = bResults.c_str();
	ASSERT_EQ(fmu().setString(b, &RESULTS_ROOT_DIR, 1, &bDir), fmi2OK);
	ASSERT_EQ(fmu().enterInitializationMode(b), fmi2OK);
	ASSERT_EQ(fmu().exitInitializationMode(b), fmi2OK) << fmu().allMessages();

	unsigned int nested = 0;
	unsigned int refusedOwn = 0;
	bool inside = false;
	fmu().m_log.clear();
	fmu().m_onLog = [&](const test::FmuMaster::LogRecord & r) {
		if (inside || r.m_instance != "a")
			return;
		inside = true;
		++nested;
		fmi2Real t = 0;
		EXPECT_EQ(fmu().getRealStatus(b, fmi2LastSuccessfulTime, &t), fmi2OK);
		if (t < 2 * 86400.0) {
			EXPECT_EQ(fmu().doStep(b, t, 600, fmi2True), fmi2OK);
		}
		double flux = 0;
		EXPECT_EQ(fmu().getReal(b, &HEAT_FLUX_OUTSIDE, 1, &flux), fmi2OK);
		if (a != nullptr) {
			double energy = 0;
			refusedOwn += fmu().getReal(a, &ENERGY, 1, &energy) == fmi2Error ? 1 : 0;
			if (refusedOwn == 1)
				fmu().freeInstance(a);
		}
		inside = false;
	};
	// 'a' is known to the logger once it is instantiated
	const std::vector<std::vector<double> > withCalls = runA(m_tmp.path() + "/nested", a);
	fmu().m_onLog = nullptr;
	EXPECT_EQ(withCalls, alone);
	EXPECT_GT(nested, 20u);
	EXPECT_GT(refusedOwn, 0u);
	fmi2Real bTime = 0;
	ASSERT_EQ(fmu().getRealStatus(b, fmi2LastSuccessfulTime, &bTime), fmi2OK);
	EXPECT_GT(bTime, 3600.0);
	// the messages of 'a' after the first call from its logger reached its logger still
	bool terminated = false;
	for (const test::FmuMaster::LogRecord & r : fmu().m_log)
		terminated = terminated || (r.m_instance == "a" && r.m_message == "Terminated at t=21600 s.");
	EXPECT_TRUE(terminated) << fmu().allMessages();
	const std::string errors = fmu().messages(fmi2Error);
	EXPECT_NE(errors.find("fmi2GetReal is not allowed during another call of the instance (from its logger)."),
			  std::string::npos) << errors;
	EXPECT_NE(errors.find("fmi2FreeInstance is not allowed during another call of the instance (from its logger); the "
						  "instance stays."), std::string::npos) << errors;
	// neither folder holds the other's messages
	EXPECT_EQ(test::readFile(m_tmp.path() + "/nested/log/screenlog.txt").find(other), std::string::npos);
	EXPECT_EQ(test::readFile(bResults + "/log/screenlog.txt").find(m_fmu + "/resources/Project.h6p"), std::string::npos);
}


// The reasons of errors and warnings go to the importing tool's logger only: nothing reaches the
// program's standard error, also with "logStatusError" switched off. An instance made without a
// logger writes the reasons of its errors there; numbers that are none are written "nan".
TEST_F(HygrionSolverFMI, ReasonsGoToTheLoggerOnly) {
	const double nan = std::nan("");
	// a model that cannot be set up: its material file is missing
	std::filesystem::remove(m_fmu + "/resources/materials/Masonry_101.m6");
	const std::string results = m_tmp.path() + "/results";
	const auto failures = [&](const fmi2CallbackFunctions * callbacks, const char * name) {
		fmi2Component c = fmu().instantiate(name, fmi2CoSimulation, test::FMU_GUID,
											test::FmuMaster::fileUri(m_fmu + "/resources").c_str(), callbacks, fmi2False,
											fmi2False);
		ASSERT_NE(c, nullptr);
		EXPECT_EQ(fmu().setReal(c, &OUTDOOR_T, 1, &nan), fmi2Error);
		EXPECT_EQ(fmu().doStep(c, 0, 3600, fmi2True), fmi2Error);
		// a model that cannot be set up: the whole stack of reasons
		const fmi2String dir = results.c_str();
		EXPECT_EQ(fmu().setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		EXPECT_EQ(fmu().enterInitializationMode(c), fmi2OK);
		EXPECT_EQ(fmu().exitInitializationMode(c), fmi2Error);
		const fmi2String errors = "logStatusError";
		EXPECT_EQ(fmu().setDebugLogging(c, fmi2False, 1, &errors), fmi2OK);
		EXPECT_EQ(fmu().setReal(c, &OUTDOOR_T, 1, &nan), fmi2Error);
		fmu().freeInstance(c);
	};

	testing::internal::CaptureStderr();
	ASSERT_NO_FATAL_FAILURE(failures(&fmu().m_callbacks, "logged"));
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	const std::string logged = fmu().messages(fmi2Error);
	EXPECT_NE(logged.find("fmi2SetReal: the value nan of 'ClimateCond.Outdoor_temperature' is not a finite number."),
			  std::string::npos) << logged;
	EXPECT_NE(logged.find("Masonry_101.m6"), std::string::npos) << logged;
	EXPECT_NE(logged.find("Initialization of the model of project '"), std::string::npos) << logged;
	EXPECT_EQ(logged.find("1.#QNAN"), std::string::npos) << logged;

	const fmi2CallbackFunctions & with = fmu().m_callbacks;
	const fmi2CallbackFunctions withoutLogger = { nullptr, with.allocateMemory, with.freeMemory, with.stepFinished,
												  with.componentEnvironment };
	fmu().m_log.clear();
	testing::internal::CaptureStderr();
	ASSERT_NO_FATAL_FAILURE(failures(&withoutLogger, "unlogged"));
	const std::string written = testing::internal::GetCapturedStderr();
	EXPECT_TRUE(fmu().m_log.empty());
	EXPECT_NE(written.find("fmi2SetReal: the value nan of 'ClimateCond.Outdoor_temperature' is not a finite number.\n"),
			  std::string::npos) << written;
	EXPECT_NE(written.find("fmi2DoStep is not allowed in the state 'instantiated' of the instance.\n"), std::string::npos)
		<< written;
	EXPECT_NE(written.find("Masonry_101.m6"), std::string::npos) << written;
	EXPECT_NE(written.find("Initialization of the model of project '"), std::string::npos) << written;
	EXPECT_EQ(written.find("1.#QNAN"), std::string::npos) << written;
}


// A schedule that switches a condition inside a communication step: the column of
// tests/data/fmi/scheduled_contact (calcium silicate, 0.01 mm surface element) in water contact
// from 0.5 h on, run to 2 h in hourly steps (the switch inside the first) and in half-hourly
// steps (the switch at a communication point). The FMU stops at the switch and restarts after it
// as HygrionSolver does: it runs to its end (stepping across the switch, the integrator gave up
// at it), and at every hour its outputs and output rows are those of a HygrionSolver run of the
// same project within 1e-5 of their value, the solver's relative tolerance (they differ by up to
// 3e-6, printed: the FMU also stops at each communication point). Independently of
// the solver, the water taken in is AW sqrt(t - 0.5 h), AW = 1.5411 kg/m2s^0.5, within the 3 %
// the column's surface element and overfilling protection give (tests/model, water contact).
TEST_F(HygrionSolverFMI, ScheduleSwitchInsideAStepIsThatOfHygrionSolver) {
	namespace fs = std::filesystem;
	const std::string fixture = HYGRION_TEST_DATA_DIR "/fmi/scheduled_contact";
	const std::string material = HYGRION_TEST_DATA_DIR "/../../resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6";
	// the reference: HygrionSolver on the project
	const std::string solverDir = m_tmp.path() + "/solver";
	fs::create_directories(solverDir);
	fs::copy_file(fixture + "/Project.h6p", solverDir + "/contact.h6p");
	fs::copy_file(material, solverDir + "/M_1.m6");
	const test::ProcessResult solved = test::runProcess(HYGRION_SOLVER_PROGRAM, { "contact.h6p" }, solverDir);
	ASSERT_EQ(solved.exitCode, 0) << solved.out << solved.err;
	const char * const names[3] = { "storage", "inflow", "surface" };
	std::vector<double> reference[3];
	for (int j = 0; j < 3; ++j) {
		const auto rows = test::outputSeries(solverDir + "/contact/results/" + names[j] + ".h6o");
		ASSERT_EQ(rows.first, std::vector<double>({ 0, 3600, 7200 })) << names[j];
		reference[j] = rows.second;
	}

	// the FMU of the project
	const std::string fmuDir = m_tmp.path() + "/contact";
	fs::create_directories(fmuDir + "/binaries/linux64");
	fs::create_directories(fmuDir + "/resources");
	fs::copy_file(fixture + "/Project.h6p", fmuDir + "/resources/Project.h6p");
	fs::copy_file(material, fmuDir + "/resources/M_1.m6");
	fs::copy_file(HYGRION_FMI_LIBRARY, fmuDir + "/binaries/linux64/contact.so");
	HYGRION::Project project;
	project.readXML(fixture + "/Project.h6p", false);
	const std::vector<HSF::Variable> variables = HSF::projectVariables(project, HSF::exportQuantities());
	fmi2ValueReference refs[3] = { 0, 0, 0 };
	for (int j = 0; j < 3; ++j) {
		for (std::size_t i = 0; i < variables.size(); ++i)
			if (variables[i].m_definition == names[j])
				refs[j] = static_cast<fmi2ValueReference>(HSF::FIRST_REAL_REFERENCE + i);
		ASSERT_NE(refs[j], 0u) << names[j];
	}
	test::FmuMaster master(fmuDir + "/binaries/linux64/contact.so");
	const std::string uri = test::FmuMaster::fileUri(fmuDir + "/resources");
	for (const double step : { 3600.0, 1800.0 }) {
		SCOPED_TRACE("communication step " + std::to_string(step) + " s");
		const std::string results = m_tmp.path() + "/fmu-" + std::to_string(static_cast<int>(step));
		master.m_log.clear();
		fmi2Component c = master.instantiate("contact", fmi2CoSimulation, test::FMU_GUID, uri.c_str(),
											 &master.m_callbacks, fmi2False, fmi2False);
		ASSERT_NE(c, nullptr) << master.allMessages();
		const fmi2String dir = results.c_str();
		ASSERT_EQ(master.setString(c, &RESULTS_ROOT_DIR, 1, &dir), fmi2OK);
		ASSERT_EQ(master.setupExperiment(c, fmi2False, 0, 0, fmi2True, 7200), fmi2OK) << master.allMessages();
		ASSERT_EQ(master.enterInitializationMode(c), fmi2OK);
		ASSERT_EQ(master.exitInitializationMode(c), fmi2OK) << master.allMessages();
		std::vector<std::vector<double> > hourly;
		double values[3] = { 0, 0, 0 };
		ASSERT_EQ(master.getReal(c, refs, 3, values), fmi2OK);
		hourly.push_back(std::vector<double>(values, values + 3));
		for (double t = 0; t < 7200; t += step) {
			const fmi2Status status = master.doStep(c, t, step, fmi2True);
			if (status != fmi2OK)
				master.freeInstance(c);
			ASSERT_EQ(status, fmi2OK) << "from " << t << " s\n" << master.allMessages();
			ASSERT_EQ(master.getReal(c, refs, 3, values), fmi2OK);
			if (std::fmod(t + step, 3600.0) == 0)
				hourly.push_back(std::vector<double>(values, values + 3));
		}
		ASSERT_EQ(master.terminate(c), fmi2OK) << master.allMessages();
		master.freeInstance(c);
		EXPECT_EQ(master.messages(fmi2Error), "");

		ASSERT_EQ(hourly.size(), 3u);
		for (int j = 0; j < 3; ++j) {
			const auto rows = test::outputSeries(results + "/results/" + names[j] + ".h6o");
			ASSERT_EQ(rows.first, std::vector<double>({ 0, 3600, 7200 })) << names[j];
			double largest = 0;
			for (std::size_t k = 0; k < 3; ++k) {
				const double tolerance = 1e-5 * std::fabs(reference[j][k]) + 1e-12;
				EXPECT_NEAR(hourly[k][j], reference[j][k], tolerance) << names[j] << " at " << k << " h";
				EXPECT_NEAR(rows.second[k], reference[j][k], tolerance) << names[j] << " row at " << k << " h";
				if (reference[j][k] != 0)
					largest = std::max(largest, std::fabs(hourly[k][j] / reference[j][k] - 1));
			}
			std::printf("step %4.0f s  %-8s largest deviation from HygrionSolver %.2g of the value\n", step, names[j],
						largest);
		}
		// nothing entered before the switch; then what the absorption coefficient gives
		EXPECT_EQ(hourly[0][1], 0);
		for (std::size_t k = 1; k < 3; ++k)
			EXPECT_NEAR(hourly[k][1] / (1.5411 * std::sqrt(3600 * (k - 0.5))), 1, 0.03) << k << " h";
	}
}


// The base library's texts of numbers that are none, as the logger gets them.
TEST(HSF_MessageForwarder, PlainNonFiniteNumbers) {
	const struct {
		const char *	m_text;
		const char *	m_plain;
	} cases[] = {
		{ "The value 1.#QNAN of 'x'.", "The value nan of 'x'." },
		{ "1.#QNAN", "nan" },
		{ "-nan and nan, inf and -inf", "nan and nan, inf and -inf" },
		{ "a non-nan word, x-nanometre", "a non-nan word, x-nanometre" },
		{ "(-nan)", "(nan)" },
		{ "100 %", "100 %" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(HSF::MessageForwarder::plainNonFiniteNumbers(c.m_text), c.m_plain) << c.m_text;
}
