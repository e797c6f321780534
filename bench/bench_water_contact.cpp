// Columns under liquid water contact computed by HygrionSolver on one thread: the calcium silicate
// of HAMSTAD benchmark 5 and the masonry of benchmark 4, surface elements of 0.01, 0.1 and 1 mm
// growing by 20 % to 5 mm, water at one end for 1 h (PreventOverfilling on, as by default).
// Prints per column the wall time (the median of the runs) and the closure of the moisture balance:
// the change of the water held against the time integral of the reported surface flux.
//
// With a second program the runs alternate between the two (first, second, first, ...), so that
// both see the same load of a shared machine: the way to compare a build before and after a
// change in one session.
//
// Usage: bench_water_contact [HygrionSolver [other HygrionSolver [runs, default 3]]]
//        (default: the program of this build, once)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchProjectText.h"

namespace fs = std::filesystem;

namespace {

using bench::assignment;
using bench::outputFile;
using bench::waterContactConditions;

struct Column {
	const char *	name;
	const char *	material;		///< below the source folder
	double			surfaceWidth;	///< m
	double			length;			///< m
};

const Column COLUMNS[] = {
	{"calcium silicate, 0.01 mm", "resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6", 1e-5, 0.2},
	{"calcium silicate, 0.1 mm", "resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6", 1e-4, 0.2},
	{"calcium silicate, 1 mm", "resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6", 1e-3, 0.2},
	{"BM4 masonry, 0.01 mm", "tests/data/model/HAMSTAD_BM4_LOAD.m6", 1e-5, 0.1},
	{"BM4 masonry, 0.1 mm", "tests/data/model/HAMSTAD_BM4_LOAD.m6", 1e-4, 0.1},
	{"BM4 masonry, 1 mm", "tests/data/model/HAMSTAD_BM4_LOAD.m6", 1e-3, 0.1},
};

/*! The project of a column with the material file M_1.m6 beside it. */
std::string project(const Column & c) {
	std::ostringstream steps;
	unsigned int n = 0;
	double x = 0;
	for (double w = c.surfaceWidth; x < c.length; w = std::min(1.2 * w, 0.005), ++n) {
		steps << (n == 0 ? "" : " ") << w;
		x += w;
	}
	const std::string last = std::to_string(n - 1);
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>\n"
		   "\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"h\">1</KOR:Parameter></Interval>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">50</DefaultInitialCondition>\n"
		   "\t\t\t<KOR:Flag name=\"UseStrictMaterialChecks\">false</KOR:Flag>\n"
		   "\t\t</SimulationParameter>\n\t</Init>\n"
		   "\t<Materials>\n\t\t<MaterialReference name=\"M\">${Project Directory}/M_1.m6</MaterialReference>\n"
		   "\t</Materials>\n"
		   "\t<Discretization>\n\t\t<XSteps unit=\"m\">" + steps.str() + "</XSteps>\n\t</Discretization>\n"
		   + waterContactConditions() +
		   "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"g\">\n\t\t\t\t<Interval>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"h\">0</KOR:Parameter>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
		   "\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
		   + outputFile("storage", "MoistureMassDensity", "kg", "None", "Integral")
		   + outputFile("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
		   + "\t\t</OutputFiles>\n\t</Outputs>\n"
		   "\t<Assignments>\n"
		   + assignment("Material", "Element", "M", "0 0 " + last + " 0")
		   + assignment("Interface", "Left", "Water", "0 0 0 0")
		   + assignment("Output", "Element", "storage", "0 0 " + last + " 0")
		   + assignment("Output", "Left", "inflow", "0 0 0 0")
		   + "\t</Assignments>\n</HygrionProject>\n";
}

/*! The first and last value of the first column of an output file in text form. */
bool firstAndLast(const fs::path & file, double & first, double & last) {
	std::ifstream in(file);
	std::string line;
	bool found = false;
	while (std::getline(in, line)) {
		std::istringstream s(line);
		double t, v;
		if (line.empty() || !(line[0] >= '0' && line[0] <= '9') || !(s >> t >> v))
			continue;
		if (!found)
			first = v;
		last = v;
		found = true;
	}
	return found;
}

/*! Runs the solver on the project; the wall time in s, negative on failure. */
double solve(const std::string & solver, const fs::path & project) {
	const std::string command = "'" + solver + "' --verbosity-level=0 --num-threads=1 '" + project.string()
								+ "' >/dev/null 2>&1";
	const auto start = std::chrono::steady_clock::now();
	const int rc = std::system(command.c_str());
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	return rc == 0 ? seconds : -1;
}

} // namespace


int main(int argc, char * argv[]) {
	std::vector<std::string> solvers = {argc > 1 ? argv[1] : HYGRION_SOLVER};
	if (argc > 2)
		solvers.push_back(argv[2]);
	const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : (solvers.size() > 1 ? 3 : 1);
	const char * tmp = std::getenv("TMPDIR");
	const fs::path dir = fs::path(tmp != nullptr ? tmp : "/tmp") / ("bench_water_contact_" + std::to_string(::getpid()));

	for (std::size_t s = 0; s < solvers.size(); ++s)
		std::printf("program %zu: %s\n", s + 1, solvers[s].c_str());
	std::printf("median of %d run(s) per program; balance: held / entered - 1\n\n", runs);
	std::printf("%-28s", "column");
	for (std::size_t s = 0; s < solvers.size(); ++s)
		std::printf("   program %zu: time    balance", s + 1);
	std::printf("\n");

	bool ok = true;
	for (const Column & c : COLUMNS) {
		std::vector<std::vector<double> > times(solvers.size());
		std::vector<double> balance(solvers.size(), 0);
		for (int r = 0; r < runs; ++r)
			for (std::size_t s = 0; s < solvers.size(); ++s) {
				const fs::path folder = dir / std::to_string(s);
				std::error_code ec;
				fs::remove_all(folder, ec);
				fs::create_directories(folder, ec);
				fs::copy_file(fs::path(HYGRION_SOURCE_DIR) / c.material, folder / "M_1.m6", ec);
				std::ofstream(folder / "column.h6p") << project(c);
				const double seconds = solve(solvers[s], folder / "column.h6p");
				double h0 = 0, h1 = 0, q0 = 0, q1 = 0;
				if (seconds < 0 || !firstAndLast(folder / "column" / "results" / "storage.h6o", h0, h1)
					|| !firstAndLast(folder / "column" / "results" / "inflow.h6o", q0, q1))
				{
					std::fprintf(stderr, "%s: program %zu failed\n", c.name, s + 1);
					ok = false;
					continue;
				}
				times[s].push_back(seconds);
				balance[s] = (h1 - h0) / (q1 - q0) - 1;
			}
		std::printf("%-28s", c.name);
		for (std::size_t s = 0; s < solvers.size(); ++s) {
			std::vector<double> & t = times[s];
			std::sort(t.begin(), t.end());
			std::printf("   %13.2f s %+9.3f %%", t.empty() ? -1.0 : t[t.size() / 2], 100 * balance[s]);
		}
		std::printf("\n");
	}
	std::error_code ec;
	fs::remove_all(dir, ec);
	return ok ? 0 : 1;
}
