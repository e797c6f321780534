// HygrionSolver on 1, 2, 4 and 8 threads on the shipped 2D example Corner2D_DeBilt (1 040
// elements, 30 days of De Bilt from January) and on a wall of the examples' materials under the
// De Bilt climate with driving rain (outer side west, WTA indoor climate inside): 400 mm masonry
// with 60 mm calcium silicate insulation, 1 m high, the insulation interrupted in the middle tenth
// of the height by masonry through the whole wall (a thermal bridge), on grids of 500 (25 x 20),
// 1 000 (50 x 20), 2 000 (50 x 40), 5 000 (100 x 50), 10 000 (100 x 100) and 20 000 (200 x 100)
// elements over some days of January (the automatic choice of the linear equation solver: GMRES
// or BiCGStab with ILU), and in 1D (50 elements) over a year. Prints per case, program and thread
// count the median wall time of the runs (and their range), the processor time of the solver
// (user and system; equal to the wall time when only one thread works), the speed-up against one
// thread of the same program, the integrator's steps and the elements per thread, and the load
// of the machine (the 1-minute load average) when the figure was taken. The head names the
// processors the program may run on (taskset).
//
// With two programs given, each case and thread count runs with both, one after the other (A B A B
// ...), so that a change is measured against the build before it on the same machine at the same
// time; every run of B must then write the files of A.
//
// The program fails (exit code 1) when a run fails or when a thread count writes other output
// files (but for the time of creation in each file's head) or other restart data than one thread:
// the results must not depend on the thread count.
//
// The folder of the runs is removed at the end unless the environment variable BENCH_KEEP_FOLDER is set.
//
// With --busy=LIST every case and thread count also runs while k of the processors the program may
// run on are kept busy by spinning processes of the benchmark's own, one pinned to each of the
// last k processors (k from LIST: a number, "half" or "all"); the speed-up is then against one
// thread under the same load. With --pair every case also runs twice with the default thread
// count (no --num-threads), one run after the other and both at once, and prints the time of
// both at once against the time of the two one after the other.
//
// With --timeout=S a run is stopped after S seconds and its time printed as S with a "+"; its files
// are not compared.
//
// Usage: bench_solver_threads [--runs=N] [--threads=LIST] [--case=TEXT] [--days=D] [--busy=LIST]
//                             [--pair] [--timeout=S] [HygrionSolver [other HygrionSolver]]
//        (defaults: 1 run, threads 1,2,4,8, every case, each case's days, no busy processor, no
//        pair, the HygrionSolver of this build; --case picks the cases whose name contains TEXT
//        and may be given more than once; --days sets the simulated days of every case; the
//        folder of the runs is TMPDIR or /tmp)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <memory>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchFiles.h"
#include "TestBusyProcessors.h"

namespace fs = std::filesystem;

namespace {

using bench::fileContent;
using bench::loadAverage;
using bench::sameResults;
using bench::summaryValue;


/*! n widths adding up to 'total'. */
std::string steps(unsigned int n, double total) {
	std::string s;
	char buffer[32];
	for (unsigned int i = 0; i < n; ++i) {
		std::snprintf(buffer, sizeof buffer, "%.17g", total / n);
		s += (i == 0 ? "" : " ") + std::string(buffer);
	}
	return s;
}


std::string assignment(const std::string & type, const std::string & location, const std::string & reference,
					   unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2)
{
	return "\t\t<Assignment type=\"" + type + "\" location=\"" + location + "\">\n\t\t\t<Reference>" + reference
		   + "</Reference>\n\t\t\t<Range>" + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2)
		   + " " + std::to_string(y2) + "</Range>\n\t\t</Assignment>\n";
}


const char * const MASONRY = "HAMSTAD BM4 load-bearing masonry [1004]";
const char * const INSULATION = "HAMSTAD BM5 capillary-active interior insulation (calcium silicate) [1008]";

/*! The wall on nx x ny elements (ny = 1: one-dimensional) over 'days' days. */
std::string projectText(unsigned int nx, unsigned int ny, unsigned int days) {
	// insulation in the inner 60 of 460 mm, but in the rows of the bridge
	const unsigned int insulationColumns = std::max(1u, (nx * 60 + 230) / 460);
	const unsigned int firstInsulation = nx - insulationColumns;
	const unsigned int bridgeRows = ny == 1 ? 0 : std::max(1u, ny / 10);
	const unsigned int firstBridge = (ny - bridgeRows) / 2;
	std::string assignments;
	assignments += assignment("Material", "Element", MASONRY, 0, 0, firstInsulation - 1, ny - 1);
	if (bridgeRows == 0)
		assignments += assignment("Material", "Element", INSULATION, firstInsulation, 0, nx - 1, ny - 1);
	else {
		assignments += assignment("Material", "Element", INSULATION, firstInsulation, 0, nx - 1, firstBridge - 1);
		assignments += assignment("Material", "Element", MASONRY, firstInsulation, firstBridge, nx - 1,
								  firstBridge + bridgeRows - 1);
		assignments += assignment("Material", "Element", INSULATION, firstInsulation, firstBridge + bridgeRows, nx - 1,
								  ny - 1);
	}
	assignments += assignment("Interface", "Left", "Outside", 0, 0, 0, ny - 1);
	assignments += assignment("Interface", "Right", "Inside", nx - 1, 0, nx - 1, ny - 1);
	assignments += assignment("Output", "Element", "Moisture content integral", 0, 0, nx - 1, ny - 1);
	assignments += assignment("Output", "Element", "Temperature field", 0, 0, nx - 1, ny - 1);
	assignments += assignment("Output", "Element", "Inner surface temperature", nx - 1, ny / 2, nx - 1, ny / 2);

	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\">\n"
		"\t<Init>\n"
		"\t\t<SimulationParameter>\n"
		"\t\t\t<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>\n"
		"\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"d\">" + std::to_string(days) + "</KOR:Parameter></Interval>\n"
		"\t\t\t<ClimateDataFilePath>${Project Directory}/climate/NLD_De_Bilt_2000.epw</ClimateDataFilePath>\n"
		"\t\t\t<StartYear>2020</StartYear>\n"
		"\t\t</SimulationParameter>\n"
		"\t\t<SolverParameter><KOR:Flag name=\"EnableAutoIntegratorReinitHeuristic\">false</KOR:Flag></SolverParameter>\n"
		"\t</Init>\n"
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"" + std::string(MASONRY) + "\">${Project Directory}/materials/"
		"HAMSTAD_BM4_LoadBearingMasonry_1004.m6</MaterialReference>\n"
		"\t\t<MaterialReference name=\"" + std::string(INSULATION) + "\">${Project Directory}/materials/"
		"HAMSTAD_BM5_CalciumSilicate_1008.m6</MaterialReference>\n"
		"\t</Materials>\n"
		"\t<Discretization>\n"
		"\t\t<XSteps unit=\"m\">" + steps(nx, 0.46) + "</XSteps>\n"
		"\t\t<YSteps unit=\"m\">" + steps(ny, 1) + "</YSteps>\n"
		"\t</Discretization>\n"
		"\t<Conditions>\n"
		"\t\t<Interfaces>\n"
		"\t\t\t<Interface name=\"Inside\" type=\"EngineeringIndoor\">\n"
		"\t\t\t\t<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" unit=\"W/m2K\">8</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Parameter name=\"CustomIndoorVaporTransferCoefficient\" unit=\"s/m\">2.5e-08</KOR:Parameter>\n"
		"\t\t\t\t<ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>\n"
		"\t\t\t\t<IndoorWTAType>IndoorWTANormalp5Load</IndoorWTAType>\n"
		"\t\t\t\t<OtherSideType>SideIndoor</OtherSideType>\n"
		"\t\t\t</Interface>\n"
		"\t\t\t<Interface name=\"Outside\" type=\"EngineeringOutdoor\">\n"
		"\t\t\t\t<KOR:Parameter name=\"Orientation\" unit=\"Deg\">270</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Parameter name=\"OutdoorHeatTransferCoefficient\" unit=\"W/m2K\">12</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Parameter name=\"OutdoorConvectiveHeatTransferCoefficient\" unit=\"W/m2K\">12</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Parameter name=\"OutdoorVaporTransferCoefficient\" unit=\"s/m\">7.5e-08</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Parameter name=\"OutdoorAdsorptionCoefficient\" unit=\"-\">0.7</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Parameter name=\"OutdoorEmissionCoefficient\" unit=\"-\">0.9</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Parameter name=\"OutdoorRainShelteringCoefficient\" unit=\"-\">0.7</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Flag name=\"UseHeatCond\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseVapDiff\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseShortWaveRadiation\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseLongWaveRadiation\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseStandardRain\">true</KOR:Flag>\n"
		"\t\t\t\t<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>\n"
		"\t\t\t\t<OtherSideType>SideOutdoor</OtherSideType>\n"
		"\t\t\t</Interface>\n"
		"\t\t</Interfaces>\n"
		"\t</Conditions>\n"
		"\t<Outputs>\n"
		"\t\t<KOR:Unit name=\"TimeUnit\">h</KOR:Unit>\n"
		"\t\t<OutputGrids>\n"
		"\t\t\t<OutputGrid name=\"Hourly\"><Interval><KOR:Parameter name=\"Duration\" unit=\"a\">0</KOR:Parameter>"
		"<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter></Interval></OutputGrid>\n"
		"\t\t\t<OutputGrid name=\"Daily\"><Interval><KOR:Parameter name=\"Duration\" unit=\"a\">0</KOR:Parameter>"
		"<KOR:Parameter name=\"StepSize\" unit=\"d\">1</KOR:Parameter></Interval></OutputGrid>\n"
		"\t\t</OutputGrids>\n"
		"\t\t<OutputFiles>\n"
		"\t\t\t<OutputFile name=\"Moisture content integral\"><Quantity unit=\"kg\">MoistureMassDensity</Quantity>"
		"<TimeType>None</TimeType><SpaceType>Integral</SpaceType><OutputGrid>Hourly</OutputGrid></OutputFile>\n"
		"\t\t\t<OutputFile name=\"Temperature field\"><Quantity unit=\"C\">Temperature</Quantity>"
		"<TimeType>None</TimeType><SpaceType>Single</SpaceType><OutputGrid>Daily</OutputGrid></OutputFile>\n"
		"\t\t\t<OutputFile name=\"Inner surface temperature\"><Quantity unit=\"C\">Temperature</Quantity>"
		"<TimeType>None</TimeType><SpaceType>Mean</SpaceType><OutputGrid>Hourly</OutputGrid></OutputFile>\n"
		"\t\t</OutputFiles>\n"
		"\t</Outputs>\n"
		"\t<Assignments>\n" + assignments + "\t</Assignments>\n"
		"</HygrionProject>\n";
}


/*! The processors this program (and the solvers it starts) may run on, as a list such as "0-3". */
std::string allowedProcessors(int & count) {
	cpu_set_t set;
	CPU_ZERO(&set);
	count = 0;
	if (sched_getaffinity(0, sizeof(set), &set) != 0)
		return "?";
	std::string text;
	for (int c = 0; c < CPU_SETSIZE; ++c) {
		if (!CPU_ISSET(c, &set))
			continue;
		++count;
		int last = c;
		while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set))
			++last;
		text += (text.empty() ? "" : ",") + std::to_string(c) + (last > c ? "-" + std::to_string(last) : "");
		count += last - c;
		c = last;
	}
	return text;
}




/*! Processor time (user and system, s) of the finished children of this process so far. */
double childrenProcessorTime() {
	struct rusage usage;
	getrusage(RUSAGE_CHILDREN, &usage);
	return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
		   + 1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}


/*! The shipped 2D example over 'days' days from its start. */
std::string cornerProjectText(unsigned int days) {
	const fs::path example = fs::path(HYGRION_BUILD_EXAMPLES_DIR) / "Corner2D_DeBilt" / "masonry_corner_2D.h6p";
	std::string text = fileContent(example);
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"a\">1</KOR:Parameter>";
	const std::size_t pos = text.find(end);
	if (pos == std::string::npos)
		return std::string();
	return text.replace(pos, end.size(), "<KOR:Parameter name=\"End\" unit=\"d\">" + std::to_string(days)
						+ "</KOR:Parameter>");
}


/*! One case: the example (nx 0) or a wall of nx x ny elements, over 'days' days. */
struct Case {
	const char *	m_name;
	unsigned int	m_nx;
	unsigned int	m_ny;
	unsigned int	m_days;
	unsigned int	m_elements;
};

const Case CASES[] = {
	{"Corner2D_DeBilt, 1 040 elements", 0, 0, 30, 1040},
	{"1D wall, 50 elements", 50, 1, 365, 50},
	{"2D wall, 500 elements (25 x 20)", 25, 20, 60, 500},
	{"2D wall, 1 000 elements (50 x 20)", 50, 20, 30, 1000},
	{"2D wall, 2 000 elements (50 x 40)", 50, 40, 14, 2000},
	{"2D wall, 5 000 elements (100 x 50)", 100, 50, 6, 5000},
	{"2D wall, 10 000 elements (100 x 100)", 100, 100, 3, 10000},
	{"2D wall, 20 000 elements (200 x 100)", 200, 100, 2, 20000},
};


/*! The processors of k in "0", "1", ..., "half" or "all" of 'count'; -1 when the text is none of them. */
int busyCount(const std::string & text, int count) {
	if (text == "all")
		return count;
	if (text == "half")
		return count / 2;
	if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
		return -1;
	return std::min(count, std::atoi(text.c_str()));
}


/*! One run of 'solver' on 'project' into 'outputDir' below the project's folder, on 'threads'
	threads (0: the default count, no option); the command line, for a message.
*/
std::string runCommand(const std::string & solver, int threads, const fs::path & project, const std::string & outputDir,
					   int timeout)
{
	return (timeout > 0 ? "timeout " + std::to_string(timeout) + " '" : "'") + solver + "' --verbosity-level=0" + (threads > 0 ? " --num-threads=" + std::to_string(threads) : "")
		   + " --output-dir=" + outputDir + " '" + project.string() + "' >/dev/null 2>&1";
}

} // namespace


int main(int argc, char * argv[]) {
	int runs = 1;
	int days = 0;
	int timeout = 0;
	bool pair = false;
	std::vector<int> threadCounts = {1, 2, 4, 8};
	std::vector<std::string> busyTexts = {"0"};
	std::vector<std::string> solvers;
	std::vector<std::string> filters;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (bench::countOption(a, "--runs=", runs) || bench::countOption(a, "--days=", days)
			|| bench::countOption(a, "--timeout=", timeout))
			continue;
		if (a.compare(0, 7, "--case=") == 0)
			filters.push_back(a.substr(7));
		else if (a == "--pair")
			pair = true;
		else if (a.compare(0, 7, "--busy=") == 0) {
			busyTexts.clear();
			std::istringstream list(a.substr(7));
			std::string item;
			while (std::getline(list, item, ','))
				busyTexts.push_back(item);
		}
		else if (a.compare(0, 10, "--threads=") == 0) {
			threadCounts.clear();
			std::istringstream list(a.substr(10));
			std::string item;
			while (std::getline(list, item, ','))
				if (std::atoi(item.c_str()) > 0)
					threadCounts.push_back(std::atoi(item.c_str()));
			if (threadCounts.empty() || threadCounts.front() != 1) {
				std::fprintf(stderr, "--threads= needs a list of thread counts that begins with 1.\n");
				return 1;
			}
		}
		else if (a.compare(0, 2, "--") == 0) {
			std::fprintf(stderr, "Unknown option %s.\nUsage: bench_solver_threads [--runs=N] [--threads=LIST] "
								 "[--case=TEXT] [--days=D] [--busy=LIST] [--pair] [--timeout=S] [HygrionSolver [other HygrionSolver]]\n",
						 a.c_str());
			return 1;
		}
		else
			solvers.push_back(a);
	}
	if (!bench::checkPrograms(solvers, HYGRION_SOLVER))
		return 1;

	const std::vector<int> processorList = test::allowedProcessorList();
	std::vector<int> busyCounts;
	for (const std::string & t : busyTexts) {
		const int k = busyCount(t, static_cast<int>(processorList.size()));
		if (k < 0) {
			std::fprintf(stderr, "--busy= needs a list of counts, \"half\" or \"all\", not '%s'.\n", t.c_str());
			return 1;
		}
		busyCounts.push_back(k);
	}
	if (busyCounts.empty())
		busyCounts.push_back(0);

	const fs::path dir = bench::runFolder("bench_solver_threads");
	if (dir.empty())
		return 1;
	const fs::path example = fs::path(HYGRION_BUILD_EXAMPLES_DIR) / "Corner2D_DeBilt";
	std::error_code ec;
	fs::create_directory_symlink(example / "materials", dir / "materials", ec);
	if (!ec)
		fs::create_directory_symlink(example / "climate", dir / "climate", ec);
	if (ec) {
		std::fprintf(stderr, "Cannot prepare the folder %s: %s\n", dir.c_str(), ec.message().c_str());
		return 1;
	}

	int processors = 0;
	const std::string allowed = allowedProcessors(processors);
	for (std::size_t k = 0; k < solvers.size(); ++k)
		std::printf("program %c: %s\n", static_cast<char>('A' + k), solvers[k].c_str());
	std::printf("in %s; %d run(s) per case, thread count and program%s; median wall time of the runs\n"
				"processors allowed: %s (%d of %d on the machine); load: 1-minute load average of the machine;\n"
				"busy: processors kept busy by spinning processes (the last ones allowed)\n\n",
				dir.c_str(), runs, solvers.size() > 1 ? ", alternating" : "", allowed.c_str(), processors,
				static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
	std::printf("%-38s %5s %4s %2s %7s %7s %9s %15s %9s %9s %7s %6s\n", "case", "days", "busy", "", "threads",
				"el./th.", "wall [s]", "range [s]", "cpu [s]", "speed-up", "steps", "load");

	int result = 0;
	unsigned int cases = 0;
	for (const Case & c : CASES) {
		if (!bench::picked(filters, c.m_name))
			continue;
		++cases;
		const unsigned int caseDays = days > 0 ? static_cast<unsigned int>(days) : c.m_days;
		const std::string name = c.m_nx == 0 ? std::string("corner") : "wall_" + std::to_string(c.m_nx) + "x"
																		   + std::to_string(c.m_ny);
		const fs::path project = dir / (name + ".h6p");
		const std::string text = c.m_nx == 0 ? cornerProjectText(caseDays) : projectText(c.m_nx, c.m_ny, caseDays);
		if (text.empty()) {
			std::fprintf(stderr, "The example project has changed: no end of one year.\n");
			result = 1;
			break;
		}
		std::ofstream(project) << text;
		// every run is compared with the first one of one thread of its program
		std::vector<std::string> reference(solvers.size());
		bool firstLine = true;
		for (int busy : busyCounts) {
			const std::unique_ptr<test::BusyProcessors> spinners(
				new test::BusyProcessors(std::vector<int>(processorList.end() - busy, processorList.end())));
			if (!spinners->started(static_cast<std::size_t>(busy))) {
				std::fprintf(stderr, "Cannot start the spinning processes.\n");
				result = 1;
				break;
			}
			std::vector<double> oneThread(solvers.size(), 0);
			for (int threads : threadCounts) {
				std::vector<std::vector<double> > times(solvers.size()), cpu(solvers.size());
				std::vector<double> steps(solvers.size(), 0), loads(solvers.size(), 0);
				std::vector<bool> stopped(solvers.size(), false);
				const std::string stem = name + "_" + std::to_string(busy) + "_" + std::to_string(threads);
				for (int r = 0; r < runs && result == 0; ++r) {
					for (std::size_t k = 0; k < solvers.size(); ++k) {
						const std::string outputDir = stem + static_cast<char>('A' + k);
						fs::remove_all(dir / outputDir, ec);
						const std::string command = runCommand(solvers[k], threads, project, outputDir, timeout);
						const double cpuBefore = childrenProcessorTime();
						const auto start = std::chrono::steady_clock::now();
						const int rc = std::system(command.c_str());
						times[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
						cpu[k].push_back(childrenProcessorTime() - cpuBefore);
						loads[k] = loadAverage();
						if (timeout > 0 && WIFEXITED(rc) && WEXITSTATUS(rc) == 124) {
							stopped[k] = true;
							continue;
						}
						if (rc != 0) {
							std::fprintf(stderr, "HygrionSolver failed (%d): %s\n", rc, command.c_str());
							result = 1;
							break;
						}
						steps[k] = summaryValue(dir / outputDir, "IntegratorSteps");
					}
				}
				if (result != 0)
					break;
				for (std::size_t k = 0; k < solvers.size(); ++k) {
					const double wall = bench::median(times[k]);
					if (threads == 1)
						oneThread[k] = wall;
					char range[64];
					std::snprintf(range, sizeof range, "%.2f to %.2f", *std::min_element(times[k].begin(), times[k].end()),
								  *std::max_element(times[k].begin(), times[k].end()));
					std::printf("%-38s %5u %4d %2c %7d %7u %8.2f%c %15s %9.2f %9.2f %7.0f %6.1f\n",
								firstLine ? c.m_name : "", caseDays, busy, static_cast<char>('A' + k), threads,
								c.m_elements / static_cast<unsigned int>(threads), wall, stopped[k] ? '+' : ' ', range,
								bench::median(cpu[k]), oneThread[k] / wall, steps[k], loads[k]);
					firstLine = false;
					std::fflush(stdout);
					if (stopped[k] || (k == 1 && stopped[0]))
						continue;
					const std::string outputDir = stem + static_cast<char>('A' + k);
					if (reference[k].empty())
						reference[k] = outputDir;
					else if (!sameResults(dir / reference[k], dir / outputDir))
						result = 1;
					if (k == 1 && !sameResults(dir / (stem + "A"), dir / outputDir))
						result = 1;
				}
				if (result != 0)
					break;
			}
			if (result != 0)
				break;
		}
		if (result != 0)
			break;
		if (!pair)
			continue;
		// two runs with the default thread count: one after the other, then both at once
		for (int r = 0; r < runs && result == 0; ++r) {
			for (std::size_t k = 0; k < solvers.size() && result == 0; ++k) {
				const char letter = static_cast<char>('A' + k);
				const std::string first = name + "_pair1" + letter, second = name + "_pair2" + letter;
				fs::remove_all(dir / first, ec);
				fs::remove_all(dir / second, ec);
				const std::string one = runCommand(solvers[k], 0, project, first, timeout);
				const std::string other = runCommand(solvers[k], 0, project, second, timeout);
				auto start = std::chrono::steady_clock::now();
				int rc = std::system(("(" + one + ") && (" + other + ")").c_str());
				const double oneAfterOther = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
				if (rc == 0) {
					fs::remove_all(dir / first, ec);
					fs::remove_all(dir / second, ec);
					start = std::chrono::steady_clock::now();
					rc = std::system(("(" + one + ") & a=$!; (" + other + "); b=$?; wait $a && exit $b").c_str());
				}
				const double atOnce = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
				if (timeout > 0 && WIFEXITED(rc) && WEXITSTATUS(rc) == 124) {
					std::printf("%-38s %5u %4s %2c %7s %7s: one after the other %.2f s, both at once stopped after %d s\n",
								"", caseDays, "pair", letter, "default", "", oneAfterOther, timeout);
					continue;
				}
				if (rc != 0) {
					std::fprintf(stderr, "HygrionSolver failed (%d) in the pair of %s.\n", rc, c.m_name);
					result = 1;
					break;
				}
				std::printf("%-38s %5u %4s %2c %7s %7s: one after the other %.2f s, both at once %.2f s (%.2f times), load %.1f\n",
							"", caseDays, "pair", letter, "default", "", oneAfterOther, atOnce, atOnce / oneAfterOther,
							loadAverage());
				std::fflush(stdout);
				if ((!reference[k].empty() && !sameResults(dir / reference[k], dir / first))
					|| !sameResults(dir / first, dir / second))
					result = 1;
			}
		}
		if (result != 0)
			break;
	}
	if (cases == 0) {
		std::fprintf(stderr, "No case's name contains what --case gives.\n");
		result = 1;
	}
	if (result == 0)
		std::printf("\nEvery run%s wrote the output files and restart data of one thread.\n",
					solvers.size() > 1 ? " of both programs" : "");
	if (std::getenv("BENCH_KEEP_FOLDER") == nullptr)
		fs::remove_all(dir, ec);
	else
		std::printf("\nThe runs are in %s.\n", dir.c_str());
	return result;
}
