// The tests' master program fmu_run on the tests' first-order lag FMU (lag_fmu.c), whose answer is
// known, y(t) = u (1 - exp(-t / T)): the lag keeps to the call sequence of the FMI 2.0 standard as
// strictly as FMUs of other makers do, so that fmu_run passes only when it sets the experiment up
// before the initialisation and steps to the stop time it gave.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FmuMaster.h"
#include "TestHelpers.h"

namespace {

const char * const LAG_GUID = "{8c4e8a52-5d1e-4b7a-9f3c-2a6b1d0e7f91}";

/*! The lag as an unpacked FMU in 'dir': model description, library, empty resources. */
void unpackLag(const std::string & dir) {
	namespace fs = std::filesystem;
	fs::create_directories(dir + "/binaries/linux64");
	fs::create_directories(dir + "/resources");
	fs::copy_file(std::string(HYGRION_TEST_DATA_DIR) + "/fmi/lag/modelDescription.xml", dir + "/modelDescription.xml");
	fs::copy_file(HYGRION_LAG_FMU, dir + "/binaries/linux64/lag.so");
}

/*! What a program prints on its standard output, and its exit code. */
struct Output {
	int							m_exitCode = -1;
	std::vector<std::string>	m_lines;
};

Output run(const std::string & command) {
	Output out;
	FILE * pipe = ::popen(command.c_str(), "r");
	if (pipe == nullptr)
		return out;
	std::string text;
	char buffer[4096];
	std::size_t n = 0;
	while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
		text.append(buffer, n);
	const int status = ::pclose(pipe);
	out.m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	std::istringstream lines(text);
	std::string line;
	while (std::getline(lines, line))
		out.m_lines.push_back(line);
	return out;
}

} // namespace


// fmu_run gives the lag's output hourly: u = 1 and T = 3600 s from the start values of the model
// description, so y(k h) = 1 - exp(-k), to the last digit (the lag's steps are exact).
TEST(FmuRun, FirstOrderLagFollowsItsAnalyticAnswer) {
	test::TempDir tmp("hygrion_fmu_run");
	const std::string dir = tmp.path() + "/lag";
	unpackLag(dir);
	const Output out = run(std::string("'") + HYGRION_FMU_RUN + "' '" + dir + "' 5 2>&1");
	ASSERT_EQ(out.m_exitCode, 0);
	ASSERT_EQ(out.m_lines.size(), 7u);
	EXPECT_EQ(out.m_lines[0], "t [h]\ty");
	for (int k = 0; k <= 5; ++k) {
		std::istringstream line(out.m_lines[k + 1]);
		int hour = -1;
		double y = -1;
		line >> hour >> y;
		EXPECT_EQ(hour, k);
		EXPECT_NEAR(y, 1 - std::exp(-k), 1e-15) << k << " h";
	}
}


// The lag refuses what a master must not do: the initialisation without the experiment set up,
// a step that does not start at its time or goes past the stop time; the steps it takes follow
// the analytic answer also with other step sizes and an input that jumps.
TEST(FmuRun, LagKeepsToTheCallSequence) {
	test::FmuMaster fmu(HYGRION_LAG_FMU);
	fmi2Component c = fmu.instantiate("lag", fmi2CoSimulation, LAG_GUID, "file:///nowhere", &fmu.m_callbacks, fmi2False,
									  fmi2False);
	ASSERT_NE(c, nullptr);
	EXPECT_EQ(fmu.enterInitializationMode(c), fmi2Error);
	EXPECT_EQ(fmu.messages(fmi2Error), "fmi2EnterInitializationMode needs fmi2SetupExperiment first.");
	ASSERT_EQ(fmu.setupExperiment(c, fmi2False, 0, 0, fmi2True, 7200), fmi2OK);
	ASSERT_EQ(fmu.enterInitializationMode(c), fmi2OK);
	ASSERT_EQ(fmu.exitInitializationMode(c), fmi2OK);
	fmu.m_log.clear();
	EXPECT_EQ(fmu.doStep(c, 600, 600, fmi2True), fmi2Error);
	EXPECT_EQ(fmu.doStep(c, 0, 7201, fmi2True), fmi2Error);
	EXPECT_EQ(fmu.messages(fmi2Error), "The step starts at 600, the FMU is at 0.\n"
									   "At communication point 0 a step size of 7201 was requested but stop time is 7200.");

	// 1800 s at u = 1, then u = 3 for 5400 s in steps of 1000 s and a rest
	const fmi2ValueReference u = 0, y = 1;
	double t = 0;
	ASSERT_EQ(fmu.doStep(c, t, 1800, fmi2True), fmi2OK);
	t += 1800;
	const double y1 = 1 - std::exp(-0.5);
	const double three = 3;
	ASSERT_EQ(fmu.setReal(c, &u, 1, &three), fmi2OK);
	while (t < 7200) {
		const double h = std::min(1000.0, 7200 - t);
		ASSERT_EQ(fmu.doStep(c, t, h, fmi2True), fmi2OK);
		t += h;
	}
	double value = 0;
	ASSERT_EQ(fmu.getReal(c, &y, 1, &value), fmi2OK);
	EXPECT_NEAR(value, 3 + (y1 - 3) * std::exp(-1.5), 1e-14);
	ASSERT_EQ(fmu.terminate(c), fmi2OK);
	fmu.freeInstance(c);
}


// fmu_run to the default experiment's stop time with an input set: the lag's description stopped
// at 9000 s (two and a half hours), u = 2, so y = 2 (1 - exp(-t / 3600 s)) at 0, 1, 2 and 2.5 h,
// the last step half an hour. An argument that names no input of the FMU is refused.
TEST(FmuRun, RunsToTheDefaultExperimentsEndWithTheInputsGiven) {
	test::TempDir tmp("hygrion_fmu_run");
	const std::string dir = tmp.path() + "/lag";
	unpackLag(dir);
	std::string description = test::readFile(dir + "/modelDescription.xml");
	const std::string::size_type at = description.find("stopTime=\"18000\"");
	ASSERT_NE(at, std::string::npos);
	description.replace(at, std::string("stopTime=\"18000\"").size(), "stopTime=\"9000\"");
	test::writeFile(dir + "/modelDescription.xml", description);

	const Output out = run(std::string("'") + HYGRION_FMU_RUN + "' '" + dir + "' end u=2 2>&1");
	ASSERT_EQ(out.m_exitCode, 0);
	ASSERT_EQ(out.m_lines.size(), 5u);
	const double hours[4] = { 0, 1, 2, 2.5 };
	for (int k = 0; k < 4; ++k) {
		std::istringstream line(out.m_lines[k + 1]);
		double t = -1;
		double y = -1;
		line >> t >> y;
		EXPECT_EQ(t, hours[k]);
		EXPECT_NEAR(y, 2 * (1 - std::exp(-hours[k])), 1e-15) << hours[k] << " h";
	}

	for (const char * argument : { "v=2", "u", "u=two", "y=1" }) {
		const Output refused = run(std::string("'") + HYGRION_FMU_RUN + "' '" + dir + "' end " + argument + " 2>&1");
		EXPECT_EQ(refused.m_exitCode, 2) << argument;
		ASSERT_FALSE(refused.m_lines.empty());
		EXPECT_EQ(refused.m_lines.back(), "'" + std::string(argument) + "' sets no input of the FMU (<input name>=<value>)");
	}
}
