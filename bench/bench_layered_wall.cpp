// A layered wall under water contact computed by HygrionSolver on one thread, BEHeatMoisture,
// 48 h from 50 % RH and 20 C: 20 mm calcium silicate (HAMSTAD benchmark 5) with water (pressure
// head 0 m) at its face, 5 mm plaster, 25 mm masonry (the example's), closed at the back. The
// calcium silicate fills within the first day; afterwards the water that enters passes its
// saturated layer into the plaster and the masonry.
//
// Two kinds of case:
// - "what the limit holds back": the example's insulating plaster, elements growing by 5 % from
//   0.01 mm at the face to 1 mm (or 1 mm throughout), PreventOverfilling on and off. Prints the
//   water taken up in 48 h and the water that passed the calcium silicate between 24 and 48 h (what
//   the plaster and the masonry gained), with the limit as a share of that without it.
// - "small-capacity plaster": the plaster's water scaled to THETA_EFF 4e-5 (tests/data/model), every
//   layer refined from 0.01 mm at both of its ends, at AbsTolMoisture 1e-8, 1e-9 and 1e-10 kg, with
//   the limit.
//
// Prints per run the simulated time reached (a run is stopped after --limit seconds of wall time),
// the wall time, the integrator's steps and failures (the last row of
// log/integrator_cvode_stats.tsv, written at each output every 0.25 h), and for a finished run the
// water taken up (the time integral of the water contact's flux), the balance (the water held more
// than at the start against that) and the largest liquid pressure of all elements over every output
// row. The outputs are written with 15 digits.
//
// With two programs the runs alternate between them, so that both see the same load.
//
// Usage: bench_layered_wall [--limit=S] [--case=TEXT] [HygrionSolver [other]]
//        (defaults: 300 s, every case, the HygrionSolver of this build)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "BenchProjectText.h"
#include "GradedWidths.h"

namespace fs = std::filesystem;

namespace {

using bench::assignment;
using test::gradedWidths;
using bench::outputFile;
using bench::waterContactConditions;

const double CALCIUM_SILICATE = 0.02;
const double PLASTER = 0.005;
const double MASONRY = 0.025;

struct Case {
	const char *	name;
	const char *	plaster;		///< the plaster's material file below the source folder
	/*! Elements: 0 grow by 5 % from 0.01 mm at the face to 1 mm (then 1 mm), 1 are 1 mm each,
		2 grow from 0.01 mm at both ends of every layer.
	*/
	int				grid;
	const char *	absTol;			///< AbsTolMoisture (kg); empty for the default
	bool			bothWays;		///< also without the limit
};

const char * const EXAMPLE_PLASTER = "examples/materials/InsulatingPlaster_102.m6";
const char * const SMALL_PLASTER = "tests/data/model/InsulatingPlaster_THETA_EFF_4e-5.m6";

const Case CASES[] = {
	{"what the limit holds back, 0.01 mm", EXAMPLE_PLASTER, 0, "", true},
	{"what the limit holds back, 1 mm", EXAMPLE_PLASTER, 1, "", true},
	{"small-capacity plaster at 1e-8", SMALL_PLASTER, 2, "1e-8", false},
	{"small-capacity plaster at 1e-9", SMALL_PLASTER, 2, "1e-9", false},
	{"small-capacity plaster at 1e-10", SMALL_PLASTER, 2, "1e-10", false},
};

/*! The layer's widths as the case's grid makes them; 'face' the layer at the water. */
std::vector<double> layer(int grid, double width, bool face) {
	if (grid == 1)
		return std::vector<double>(static_cast<std::size_t>(width / 1e-3 + 0.5), 1e-3);
	if (grid == 0)
		return face ? gradedWidths(1e-5, width) : std::vector<double>(static_cast<std::size_t>(width / 1e-3 + 0.5), 1e-3);
	std::vector<double> half = gradedWidths(1e-5, width / 2);
	std::vector<double> w = half;
	w.insert(w.end(), half.rbegin(), half.rend());
	return w;
}

std::string range(std::size_t from, std::size_t to) {
	return std::to_string(from) + " 0 " + std::to_string(to) + " 0";
}

/*! The project of a case, with the materials beside it. */
std::string project(const Case & c, bool preventOverfilling) {
	const std::vector<double> a = layer(c.grid, CALCIUM_SILICATE, true);
	const std::vector<double> b = layer(c.grid, PLASTER, false);
	const std::vector<double> m = layer(c.grid, MASONRY, false);
	std::ostringstream x;
	x.precision(9);
	for (const std::vector<double> * l : {&a, &b, &m})
		for (double w : *l)
			x << (x.tellp() > 0 ? " " : "") << w;
	const std::size_t n1 = a.size(), n2 = n1 + b.size(), n = n2 + m.size();
	const std::string solver = *c.absTol == 0 ? std::string()
		: "\t\t<SolverParameter>\n\t\t\t<KOR:Parameter name=\"AbsTolMoisture\" unit=\"kg\">" + std::string(c.absTol)
		  + "</KOR:Parameter>\n\t\t</SolverParameter>\n";
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>\n"
		   "\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"h\">48</KOR:Parameter></Interval>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">50</DefaultInitialCondition>\n"
		   "\t\t\t<KOR:Flag name=\"UseStrictMaterialChecks\">false</KOR:Flag>\n"
		   "\t\t\t<KOR:Flag name=\"PreventOverfilling\">" + std::string(preventOverfilling ? "true" : "false")
		   + "</KOR:Flag>\n\t\t</SimulationParameter>\n" + solver + "\t</Init>\n"
		   "\t<Materials>\n"
		   "\t\t<MaterialReference name=\"Calcium silicate\">${Project Directory}/M_1.m6</MaterialReference>\n"
		   "\t\t<MaterialReference name=\"Plaster\">${Project Directory}/M_2.m6</MaterialReference>\n"
		   "\t\t<MaterialReference name=\"Masonry\">${Project Directory}/M_3.m6</MaterialReference>\n"
		   "\t</Materials>\n"
		   "\t<Discretization>\n\t\t<XSteps unit=\"m\">" + x.str() + "</XSteps>\n\t</Discretization>\n"
		   + waterContactConditions() +
		   "\t<Outputs>\n\t\t<AsciiPrecision>15</AsciiPrecision>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"g\">\n\t\t\t\t<Interval>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"h\">0</KOR:Parameter>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"min\">15</KOR:Parameter>\n"
		   "\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
		   + outputFile("wall", "MoistureMassDensity", "kg", "None", "Integral")
		   + outputFile("behind", "MoistureMassDensity", "kg", "None", "Integral")
		   + outputFile("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
		   + outputFile("pressure", "LiquidPressure", "Pa", "Max", "Max")
		   + "\t\t</OutputFiles>\n\t</Outputs>\n"
		   "\t<Assignments>\n"
		   + assignment("Material", "Element", "Calcium silicate", range(0, n1 - 1))
		   + assignment("Material", "Element", "Plaster", range(n1, n2 - 1))
		   + assignment("Material", "Element", "Masonry", range(n2, n - 1))
		   + assignment("Interface", "Left", "Water", "0 0 0 0")
		   + assignment("Output", "Element", "wall", range(0, n - 1))
		   + assignment("Output", "Element", "behind", range(n1, n - 1))
		   + assignment("Output", "Left", "inflow", "0 0 0 0")
		   + assignment("Output", "Element", "pressure", range(0, n - 1))
		   + "\t</Assignments>\n</HygrionProject>\n";
}

/*! The rows of an output file: its time in hours, then its values. */
std::vector<std::vector<double> > hourlyRows(const fs::path & file) {
	std::ifstream in(file);
	std::vector<std::vector<double> > all;
	double hoursPerUnit = 1;
	std::string line;
	while (std::getline(in, line)) {
		if (line.compare(0, 9, "TIME_UNIT") == 0) {
			const std::string unit = line.substr(line.find('=') + 1);
			hoursPerUnit = unit.find(" s") != std::string::npos ? 1 / 3600.0 : unit.find("min") != std::string::npos
						   ? 1 / 60.0 : unit.find(" d") != std::string::npos ? 24 : 1;
			continue;
		}
		std::istringstream s(line);
		std::vector<double> row;
		for (double v; s >> v; )
			row.push_back(v);
		if (row.size() >= 2) {
			row[0] *= hoursPerUnit;
			all.push_back(row);
		}
	}
	return all;
}

/*! The value of the table at the hour (its first value column); -1 when it has no such row. */
double at(const std::vector<std::vector<double> > & table, double hour) {
	for (const std::vector<double> & row : table)
		if (std::abs(row[0] - hour) < 1e-6)
			return row[1];
	return -1;
}

struct Figures {
	double	seconds = 0;
	double	hours = 0;			///< simulated time reached
	long	steps = -1, convFails = -1, errFails = -1;
	bool	finished = false;
	double	takenUp = 0;		///< kg/m2 in 48 h
	double	passed = 0;			///< kg/m2 gained behind the calcium silicate between 24 and 48 h
	double	balance = 0;		///< held / taken up - 1
	double	pressure = 0;		///< the largest liquid pressure, Pa
};

Figures run(const std::string & solver, const Case & c, bool preventOverfilling, const fs::path & folder, double limit) {
	std::error_code ec;
	fs::remove_all(folder, ec);
	fs::create_directories(folder, ec);
	const fs::path source = HYGRION_SOURCE_DIR;
	fs::copy_file(source / "resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6", folder / "M_1.m6", ec);
	fs::copy_file(source / c.plaster, folder / "M_2.m6", ec);
	fs::copy_file(source / "examples/materials/Masonry_101.m6", folder / "M_3.m6", ec);
	std::ofstream(folder / "wall.h6p") << project(c, preventOverfilling);
	const bench::SolverRun run = bench::runSolver(solver, folder / "wall.h6p", limit);
	Figures f;
	f.seconds = run.seconds;
	f.hours = run.hours;
	f.steps = run.steps;
	f.convFails = run.convFails;
	f.errFails = run.errFails;
	const fs::path results = folder / "wall";
	const std::vector<std::vector<double> > wall = hourlyRows(results / "results" / "wall.h6o");
	const std::vector<std::vector<double> > behind = hourlyRows(results / "results" / "behind.h6o");
	const std::vector<std::vector<double> > inflow = hourlyRows(results / "results" / "inflow.h6o");
	const std::vector<std::vector<double> > pressure = hourlyRows(results / "results" / "pressure.h6o");
	f.finished = run.exitCode == 0 && wall.size() >= 2 && inflow.size() >= 2 && at(behind, 24) >= 0 && at(behind, 48) >= 0;
	if (!f.finished)
		return f;
	f.takenUp = inflow.back()[1] - inflow.front()[1];
	f.passed = at(behind, 48) - at(behind, 24);
	f.balance = (wall.back()[1] - wall.front()[1]) / f.takenUp - 1;
	f.pressure = pressure.empty() ? 0 : pressure.front()[1];
	for (const std::vector<double> & row : pressure)
		f.pressure = std::max(f.pressure, row[1]);
	return f;
}

} // namespace


int main(int argc, char * argv[]) {
	std::vector<std::string> solvers;
	std::vector<std::string> picks;
	double limit = 300;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (a.compare(0, 8, "--limit=") == 0)
			limit = std::atof(a.c_str() + 8);
		else if (a.compare(0, 7, "--case=") == 0)
			picks.push_back(a.substr(7));
		else
			solvers.push_back(a);
	}
	if (!bench::checkPrograms(solvers, HYGRION_SOLVER))
		return 1;
	const fs::path dir = bench::runFolder("bench_layered_wall");
	if (dir.empty())
		return 1;
	for (std::size_t s = 0; s < solvers.size(); ++s)
		std::printf("program %zu: %s\n", s + 1, solvers[s].c_str());
	std::printf("calcium silicate 20 mm | plaster 5 mm | masonry 25 mm, water at the calcium silicate, 48 h,\n"
				"runs stopped after %g s; taken up: in 48 h; passed: gained behind the calcium silicate\n"
				"between 24 and 48 h (with the limit also as a share of that without it); balance: held /\n"
				"taken up - 1; largest pl: the largest liquid pressure over every output row\n\n", limit);
	std::printf("%-38s %5s %4s %8s %7s %8s %7s %6s %12s %19s %10s %11s\n", "case", "limit", "prog", "reached", "time",
				"steps", "conv f", "err f", "taken up", "passed", "balance", "largest pl");
	for (std::size_t k = 0; k < sizeof(CASES) / sizeof(CASES[0]); ++k) {
		const Case & c = CASES[k];
		if (!bench::picked(picks, c.name))
			continue;
		for (std::size_t s = 0; s < solvers.size(); ++s) {
			Figures figures[2];
			for (bool limited : {true, false}) {
				if (!limited && !c.bothWays)
					continue;
				figures[limited ? 1 : 0] = run(solvers[s], c, limited, dir / ("case" + std::to_string(k)
											   + (limited ? "" : "_off") + "_" + std::to_string(s + 1)), limit);
			}
			for (bool limited : {true, false}) {
				if (!limited && !c.bothWays)
					continue;
				const Figures & f = figures[limited ? 1 : 0];
				std::printf("%-38s %5s %4zu %6.2f h %5.1f s %8ld %7ld %6ld", c.name, limited ? "on" : "off", s + 1,
							f.hours, f.seconds, f.steps, f.convFails, f.errFails);
				if (!f.finished) {
					std::printf(" %12s %19s %10s %11s\n", "-", "-", "-", "-");
					continue;
				}
				std::printf(" %7.4f kg/m2 %7.4f kg/m2", f.takenUp, f.passed);
				if (limited && c.bothWays && figures[0].finished && figures[0].passed > 0)
					std::printf(" %4.0f %%", 100 * f.passed / figures[0].passed);
				else
					std::printf(" %6s", "");
				std::printf(" %+8.4f %% %+9.4g Pa\n", 100 * f.balance, f.pressure);
			}
			std::fflush(stdout);
		}
	}
	std::error_code ec;
	fs::remove_all(dir, ec);
	return 0;
}
