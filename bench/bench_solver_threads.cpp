// HygrionSolver on 1, 2, 4 and 8 threads on a wall of the examples' materials under the De Bilt
// climate with driving rain (outer side west, WTA indoor climate inside): 400 mm masonry with
// 60 mm calcium silicate insulation, 1 m high, the insulation interrupted in the middle tenth of
// the height by masonry through the whole wall (a thermal bridge). Grids: 1D with 50 elements
// over one year; 2D with 2 000 (50 x 40), 2 160 (54 x 40), 10 000 (100 x 100) and 40 000
// (200 x 200) elements over some days of January (the automatic choice of the linear equation
// solver: GMRES or BiCGStab with ILU). Prints per grid and thread count the best wall time, its range over the repetitions, the
// speed-up against one thread and the number of steps.
//
// The program fails (exit code 1) when a run fails or when a thread count writes other output
// files (but for the time of creation in each file's head) or other restart data than one thread:
// the results must not depend on the thread count.
//
// The folder of the runs is removed at the end unless the environment variable BENCH_KEEP_FOLDER is set.
//
// Usage: bench_solver_threads [repetitions, default 1 [largest thread count, default 8
//                             [HygrionSolver program, default the one of this build
//                             [folder for the runs, default TMPDIR or /tmp]]]]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchFiles.h"

namespace fs = std::filesystem;

namespace {

using bench::contentWithoutCreation;
using bench::fileContent;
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


} // namespace


int main(int argc, char * argv[]) {
	const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
	const int maxThreads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
	const std::string solver = argc > 3 ? argv[3] : HYGRION_SOLVER;
	const char * tmp = std::getenv("TMPDIR");
	const fs::path base = argc > 4 ? fs::path(argv[4]) : fs::path(tmp != nullptr ? tmp : "/tmp");
	const fs::path dir = base / ("bench_solver_threads_" + std::to_string(::getpid()));
	const fs::path example = fs::path(HYGRION_BUILD_EXAMPLES_DIR) / "Corner2D_DeBilt";
	std::error_code ec;
	fs::create_directories(dir, ec);
	if (!ec)
		fs::create_directory_symlink(example / "materials", dir / "materials", ec);
	if (!ec)
		fs::create_directory_symlink(example / "climate", dir / "climate", ec);
	if (ec) {
		std::fprintf(stderr, "Cannot prepare the folder %s: %s\n", dir.c_str(), ec.message().c_str());
		return 1;
	}

	const struct { const char * name; unsigned int nx, ny, days; } grids[] = {
		{"1D, 50 elements", 50, 1, 365},
		{"2D, 2 000 elements (50 x 40)", 50, 40, 14},
		{"2D, 2 160 elements (54 x 40)", 54, 40, 14},
		{"2D, 10 000 elements (100 x 100)", 100, 100, 4},
		{"2D, 40 000 elements (200 x 200)", 200, 200, 1},
	};
	std::vector<int> threadCounts;
	for (int t = 1; t <= maxThreads; t *= 2)
		threadCounts.push_back(t);

	std::printf("HygrionSolver: %s\nin %s, %d repetition(s), best time of each\n\n", solver.c_str(), dir.c_str(),
				repetitions);
	std::printf("%-34s %5s %8s %7s %10s %18s %9s\n", "grid", "days", "threads", "steps", "wall [s]", "range [s]",
				"speed-up");
	for (const auto & g : grids) {
		const std::string name = "wall_" + std::to_string(g.nx) + "x" + std::to_string(g.ny);
		const fs::path project = dir / (name + ".h6p");
		std::ofstream(project) << projectText(g.nx, g.ny, g.days);
		double oneThread = 0;
		for (int threads : threadCounts) {
			std::vector<double> times;
			const std::string outputDir = name + "_" + std::to_string(threads);
			for (int r = 0; r < repetitions; ++r) {
				const std::string command = "'" + solver + "' --verbosity-level=0 --num-threads=" + std::to_string(threads)
											+ " --output-dir=" + outputDir + " '" + project.string() + "' >/dev/null 2>&1";
				const auto start = std::chrono::steady_clock::now();
				const int rc = std::system(command.c_str());
				times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
				if (rc != 0) {
					std::fprintf(stderr, "HygrionSolver failed (%d): %s\n", rc, command.c_str());
					return 1;
				}
			}
			const double best = *std::min_element(times.begin(), times.end());
			const double worst = *std::max_element(times.begin(), times.end());
			if (threads == 1)
				oneThread = best;
			char range[64];
			std::snprintf(range, sizeof range, "%.2f to %.2f", best, worst);
			std::printf("%-34s %5u %8d %7.0f %10.2f %18s %9.2f\n", g.name, g.days, threads,
						summaryValue(dir / outputDir, "IntegratorSteps"), best, range, oneThread / best);
			std::fflush(stdout);
			if (threads != 1 && !sameResults(dir / (name + "_1"), dir / outputDir))
				return 1;
		}
	}
	std::printf("\nEvery thread count wrote the output files and restart data of one thread.\n");
	// the projects stay for further runs when asked for
	if (std::getenv("BENCH_KEEP_FOLDER") == nullptr)
		fs::remove_all(dir, ec);
	return 0;
}
