// Saturated zones of fine elements computed by HygrionSolver on one thread: a calcium silicate
// block (HAMSTAD benchmark 5) 0.05 m wide, closed at the back, with water (pressure head 0 m) at
// its face for 48 h under the moisture balance (BEMoisture) and under the heat and moisture
// balance (BEHeatMoisture), initially at 50 % RH. The block fills within the first hour;
// afterwards every element lies within a hair of its effective saturation. The elements grow from
// the face by 5 % to 1 mm (first element 0.01 or 0.1 mm) or are 1 mm throughout; the block is one
// row or three rows of 1 cm with water on row 0 or on all rows (three equal columns side by side).
// Two more cases: the three rows with water on row 0 and rain of 1e-3 kg/m2s on rows 1 and 2 at
// once (24 h), and the one row of 0.01 mm started at 99.99 % RH. Each case runs with
// PreventOverfilling on and off.
//
// Prints per run the simulated time reached (a run is stopped after --limit seconds of wall time),
// the wall time, the integrator's steps (with the limit: also as a multiple of those without it),
// Newton convergence failures and error test failures (the last row of
// log/integrator_cvode_stats.tsv, written at each output every 0.25 h), and for a finished run the
// balance (the water held more than at the start against the time integral of the flux through
// the wetted sides, the rain taken up included; the outputs are written with 15 digits, as the
// block's 43.55 kg/m2 at the default 6 resolve an uptake only to 1e-4 kg/m2) and the largest
// moisture content and the largest liquid pressure of all elements over every output row, each
// with the hour of its row. With PreventOverfilling the content written out is held at
// THETA_EFF, so that column cannot show an overfill there; the liquid pressure can: an element's
// pressure follows its saturation line at its own moisture, and lies above 0 Pa where the element
// holds more water than at saturation, with the limit and without.
//
// With two programs the runs alternate between them, so that both see the same load: the way to
// compare a build before and after a change in one session.
//
// Usage: bench_saturated_zone [--limit=S] [--case=TEXT] [--keep=DIR] [HygrionSolver [other]]
//        (defaults: 120 s, every case, the HygrionSolver of this build; --case picks the cases
//        whose name contains TEXT; --keep writes the projects into DIR and leaves them there, for
//        bench_step_limits, for example)

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchFiles.h"
#include "BenchProjectText.h"
#include "GradedWidths.h"

namespace fs = std::filesystem;

namespace {

using bench::assignment;
using bench::numberRows;
using bench::outputFile;
using bench::waterContactConditions;

const char * const MATERIAL = "resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6";
/*! THETA_EFF of the material (m3/m3), as its file says. */
const double THETA_EFF = 0.871;
const double WIDTH = 0.05;

struct Case {
	const char *	name;
	const char *	module;
	double			firstElement;	///< m; elements grow from it by 5 % to 1 mm
	unsigned int	rows;			///< of 1 cm each with more than one
	bool			allRowsWetted;	///< else water on row 0 only
	double			hours = 48;
	/*! Above 0: rain of this load (kg/m2s) on the rows without water. */
	double			rain = 0;
	double			relativeHumidity = 50;	///< %, at the start
};

const Case CASES[] = {
	{"1 row, 0.01 mm", "BEMoisture", 1e-5, 1, true},
	{"1 row, 0.1 mm", "BEMoisture", 1e-4, 1, true},
	{"1 row, 1 mm", "BEMoisture", 1e-3, 1, true},
	{"3 rows, water on row 0", "BEMoisture", 1e-5, 3, false},
	{"3 rows, water on all", "BEMoisture", 1e-5, 3, true},
	{"3 rows, water on row 0, rain on 1-2", "BEMoisture", 1e-5, 3, false, 24, 1e-3},
	{"1 row, 0.01 mm, from 99.99 %", "BEMoisture", 1e-5, 1, true, 48, 0, 99.99},
	{"1 row, 0.01 mm", "BEHeatMoisture", 1e-5, 1, true},
	{"1 row, 0.1 mm", "BEHeatMoisture", 1e-4, 1, true},
	{"1 row, 1 mm", "BEHeatMoisture", 1e-3, 1, true},
	{"3 rows, water on row 0", "BEHeatMoisture", 1e-5, 3, false},
	{"3 rows, water on all", "BEHeatMoisture", 1e-5, 3, true},
	{"3 rows, water on row 0, rain on 1-2", "BEHeatMoisture", 1e-5, 3, false, 24, 1e-3},
	{"1 row, 0.01 mm, from 99.99 %", "BEHeatMoisture", 1e-5, 1, true, 48, 0, 99.99},
};

/*! The conditions of the case: the face "Water" under water (bench::waterContactConditions())
	and, with rain, the face "Rain" under rain of the case's load at 20 C.
*/
std::string conditions(const Case & c) {
	std::string text = waterContactConditions();
	if (c.rain <= 0)
		return text;
	std::ostringstream load;
	load << c.rain;
	const std::string interfaceEnd = "\t\t</Interfaces>\n";
	text.insert(text.find(interfaceEnd), "\t\t\t<Interface name=\"Rain\" type=\"Detailed\">\n"
										  "\t\t\t\t<BCReference>Rain</BCReference>\n\t\t\t</Interface>\n");
	const std::string conditionsEnd = "\t\t</BoundaryConditions>\n";
	text.insert(text.find(conditionsEnd),
				"\t\t\t<BoundaryCondition name=\"Rain\" type=\"WindDrivenRain\" kind=\"ImposedFlux\">\n"
				"\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
				"\t\t\t\t<CCReference type=\"RelativeHumidity\">100 %</CCReference>\n"
				"\t\t\t\t<CCReference type=\"RainFluxNormal\">" + load.str() + " kg/m2s</CCReference>\n"
				"\t\t\t</BoundaryCondition>\n");
	return text;
}

/*! The element widths across the block: from 'first' growing by 5 % to 1 mm, the last one
	taking the rest of the block's width.
*/
std::string steps(double first, unsigned int & n) {
	const std::vector<double> widths = test::gradedWidths(first, WIDTH);
	std::ostringstream s;
	s.precision(9);
	for (std::size_t i = 0; i < widths.size(); ++i)
		s << (i == 0 ? "" : " ") << widths[i];
	n = static_cast<unsigned int>(widths.size());
	return s.str();
}

/*! The project of a case, with the limit or without, with the material file M_1.m6 beside it. */
std::string project(const Case & c, bool preventOverfilling) {
	unsigned int n = 0;
	const std::string xSteps = steps(c.firstElement, n);
	std::string ySteps;
	for (unsigned int r = 0; c.rows > 1 && r < c.rows; ++r)
		ySteps += (r == 0 ? "" : " ") + std::string("0.01");
	const std::string all = "0 0 " + std::to_string(n - 1) + " " + std::to_string(c.rows - 1);
	const std::string wetted = "0 0 0 " + std::to_string(c.allRowsWetted ? c.rows - 1 : 0);
	const std::string rained = "0 1 0 " + std::to_string(c.rows - 1);
	std::ostringstream rh;
	rh << c.relativeHumidity;
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>" + std::string(c.module) + "</BalanceEquationModule>\n"
		   "\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"h\">" + std::to_string(c.hours) + "</KOR:Parameter></Interval>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">" + rh.str()
		   + "</DefaultInitialCondition>\n"
		   "\t\t\t<KOR:Flag name=\"UseStrictMaterialChecks\">false</KOR:Flag>\n"
		   "\t\t\t<KOR:Flag name=\"PreventOverfilling\">" + (preventOverfilling ? "true" : "false") + "</KOR:Flag>\n"
		   "\t\t</SimulationParameter>\n\t</Init>\n"
		   "\t<Materials>\n\t\t<MaterialReference name=\"M\">${Project Directory}/M_1.m6</MaterialReference>\n"
		   "\t</Materials>\n"
		   "\t<Discretization>\n\t\t<XSteps unit=\"m\">" + xSteps + "</XSteps>\n"
		   + (ySteps.empty() ? std::string() : "\t\t<YSteps unit=\"m\">" + ySteps + "</YSteps>\n")
		   + "\t</Discretization>\n"
		   + conditions(c) +
		   // 15 digits: the storage of the block (43.55 kg/m2) at the default 6 would resolve the
		   // water taken up only to 1e-4 kg/m2, a tenth of what the start at 99.99 % takes up
		   "\t<Outputs>\n\t\t<AsciiPrecision>15</AsciiPrecision>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"g\">\n\t\t\t\t<Interval>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"h\">0</KOR:Parameter>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"min\">15</KOR:Parameter>\n"
		   "\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
		   + outputFile("storage", "MoistureMassDensity", "kg", "None", "Integral")
		   + outputFile("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
		   + (c.rain > 0 ? outputFile("rain", "FluxRain", "kg/m2", "Integral", "Single") : std::string())
		   + outputFile("wettest", "MoistureMassDensity", "kg/m3", "Max", "Max")
		   + outputFile("pressure", "LiquidPressure", "Pa", "Max", "Max")
		   + "\t\t</OutputFiles>\n\t</Outputs>\n"
		   "\t<Assignments>\n"
		   + assignment("Material", "Element", "M", all)
		   + assignment("Interface", "Left", "Water", wetted)
		   + (c.rain > 0 ? assignment("Interface", "Left", "Rain", rained) : std::string())
		   + assignment("Output", "Element", "storage", all)
		   + assignment("Output", "Left", "inflow", wetted)
		   + (c.rain > 0 ? assignment("Output", "Left", "rain", rained) : std::string())
		   + assignment("Output", "Element", "wettest", all)
		   + assignment("Output", "Element", "pressure", all)
		   + "\t</Assignments>\n</HygrionProject>\n";
}

/*! Hours per unit of the time column of an output file (its TIME_UNIT: s, min, h or d); 0 for
	another unit.
*/
double hoursPerTimeUnit(const fs::path & file) {
	std::ifstream in(file);
	std::string line;
	while (std::getline(in, line)) {
		if (line.compare(0, 9, "TIME_UNIT") != 0)
			continue;
		std::string unit = line.substr(line.find('=') + 1);
		unit.erase(0, unit.find_first_not_of(" \t"));
		unit.erase(unit.find_last_not_of(" \t\r") + 1);
		return unit == "s" ? 1 / 3600.0 : unit == "min" ? 1 / 60.0 : unit == "h" ? 1 : unit == "d" ? 24 : 0;
	}
	return 0;
}

/*! The largest value of the first column of values over all rows, and the time of its row. */
bool largest(const std::vector<std::vector<double> > & table, double & value, double & time) {
	bool found = false;
	for (const std::vector<double> & row : table)
		if (row.size() >= 2 && (!found || row[1] > value)) {
			value = row[1];
			time = row[0];
			found = true;
		}
	return found;
}

/*! The time integral of the flux through the sides written in the table (kg), from its first row
	to its last: 'height' m of side per column.
*/
double entered(const std::vector<std::vector<double> > & table, double height) {
	double sum = 0;
	if (table.size() < 2)
		return sum;
	for (std::size_t i = 1; i < table.back().size() && i < table.front().size(); ++i)
		sum += (table.back()[i] - table.front()[i]) * height;
	return sum;
}

struct Figures {
	double	seconds = 0;
	double	hours = 0;			///< simulated time reached
	long	steps = -1, convFails = -1, errFails = -1;
	bool	finished = false;
	double	balance = 0;		///< held / entered - 1
	double	wettest = 0;		///< the largest content / THETA_EFF - 1
	double	wettestTime = 0;	///< the hour of its row
	double	pressure = 0;		///< the largest liquid pressure, Pa
	double	pressureTime = 0;	///< the hour of its row
};

Figures run(const std::string & solver, const Case & c, bool preventOverfilling, const fs::path & folder,
			double limit)
{
	std::error_code ec;
	fs::remove_all(folder, ec);
	fs::create_directories(folder, ec);
	fs::copy_file(fs::path(HYGRION_SOURCE_DIR) / MATERIAL, folder / "M_1.m6", ec);
	std::ofstream(folder / "block.h6p") << project(c, preventOverfilling);
	const bench::SolverRun run = bench::runSolver(solver, folder / "block.h6p", limit);
	Figures f;
	f.seconds = run.seconds;
	f.finished = run.exitCode == 0;
	f.hours = run.hours;
	f.steps = run.steps;
	f.convFails = run.convFails;
	f.errFails = run.errFails;

	const fs::path results = folder / "block";
	const std::vector<std::vector<double> > storage = numberRows(results / "results" / "storage.h6o");
	const std::vector<std::vector<double> > wettest = numberRows(results / "results" / "wettest.h6o");
	const std::vector<std::vector<double> > pressure = numberRows(results / "results" / "pressure.h6o");
	double wettestContent = 0;
	f.finished = f.finished && storage.size() >= 2 && storage.back().size() >= 2
				 && largest(wettest, wettestContent, f.wettestTime) && largest(pressure, f.pressure, f.pressureTime);
	if (!f.finished)
		return f;
	// per wetted side kg/m2; a side of a 2D block is 1 cm high
	const double height = c.rows > 1 ? 0.01 : 1;
	double in = entered(numberRows(results / "results" / "inflow.h6o"), height);
	if (c.rain > 0)
		in += entered(numberRows(results / "results" / "rain.h6o"), height);
	f.wettestTime *= hoursPerTimeUnit(results / "results" / "wettest.h6o");
	f.pressureTime *= hoursPerTimeUnit(results / "results" / "pressure.h6o");
	f.balance = (storage.back()[1] - storage.front()[1]) / in - 1;
	f.wettest = wettestContent / (1000 * THETA_EFF) - 1;
	return f;
}

} // namespace


int main(int argc, char * argv[]) {
	std::vector<std::string> solvers;
	std::vector<std::string> picks;
	double limit = 120;
	std::string keep;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (a.compare(0, 8, "--limit=") == 0)
			limit = std::atof(a.c_str() + 8);
		else if (a.compare(0, 7, "--case=") == 0)
			picks.push_back(a.substr(7));
		else if (a.compare(0, 7, "--keep=") == 0)
			keep = a.substr(7);
		else
			solvers.push_back(a);
	}
	if (solvers.empty())
		solvers.push_back(HYGRION_SOLVER);
	if (solvers.size() > 2) {
		std::fprintf(stderr, "At most two programs can be compared.\n");
		return 1;
	}
	const char * tmp = std::getenv("TMPDIR");
	const fs::path dir = !keep.empty() ? fs::path(keep)
									   : fs::path(tmp != nullptr ? tmp : "/tmp") / ("bench_saturated_zone_"
																					 + std::to_string(::getpid()));
	for (std::size_t s = 0; s < solvers.size(); ++s)
		std::printf("program %zu: %s\n", s + 1, solvers[s].c_str());
	std::printf("calcium silicate block 0.05 m, water at the face, runs stopped after %g s\n"
				"steps: with the limit also as a multiple of the steps without it; balance: held / entered - 1;\n"
				"wettest: the largest content / THETA_EFF - 1; largest pl: the largest liquid pressure, above 0\n"
				"where an element holds more than at saturation; both over every output row, with its hour\n\n",
				limit);
	std::printf("%-36s %-14s %5s %4s %8s %7s %9s %7s %7s %6s %10s %17s %19s\n", "case", "model", "limit", "prog",
				"reached", "time", "steps", "x off", "conv f", "err f", "balance", "wettest", "largest pl");
	for (std::size_t k = 0; k < sizeof(CASES) / sizeof(CASES[0]); ++k) {
		const Case & c = CASES[k];
		bool picked = picks.empty();
		for (const std::string & p : picks)
			picked = picked || std::string(c.name).find(p) != std::string::npos
					 || std::string(c.module).find(p) != std::string::npos;
		if (!picked)
			continue;
		for (std::size_t s = 0; s < solvers.size(); ++s) {
			Figures figures[2];
			for (bool limited : {false, true}) {
				const fs::path folder = dir / ("case" + std::to_string(k) + (limited ? "" : "_off") + "_"
											   + std::to_string(s + 1));
				figures[limited ? 1 : 0] = run(solvers[s], c, limited, folder, limit);
			}
			for (bool limited : {true, false}) {
				const Figures & f = figures[limited ? 1 : 0];
				std::printf("%-36s %-14s %5s %4zu %6.2f h %5.1f s %9ld", c.name, c.module, limited ? "on" : "off",
							s + 1, f.hours, f.seconds, f.steps);
				if (limited && figures[0].steps > 0)
					std::printf(" %7.2f", double(f.steps) / double(figures[0].steps));
				else
					std::printf(" %7s", "");
				std::printf(" %7ld %6ld", f.convFails, f.errFails);
				if (f.finished)
					std::printf(" %+8.4f %% %+9.2e %5.2f h %+9.4g Pa %5.2f h\n", 100 * f.balance, f.wettest,
								f.wettestTime, f.pressure, f.pressureTime);
				else
					std::printf(" %10s %17s %19s\n", "-", "-", "-");
			}
			std::fflush(stdout);
		}
	}
	if (keep.empty()) {
		std::error_code ec;
		fs::remove_all(dir, ec);
	}
	return 0;
}
