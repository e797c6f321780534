// Saturated zones of fine elements computed by HygrionSolver on one thread: a calcium silicate
// block (HAMSTAD benchmark 5) 0.05 m wide, closed at the back, with water (pressure head 0 m) at
// its face for 48 h under the moisture balance (BEMoisture), initially at 50 % RH. The block fills
// within the first hour; afterwards every element lies within a hair of its effective saturation.
// The elements grow from the face by 5 % to 1 mm (first element 0.01 or 0.1 mm) or are 1 mm
// throughout; the block is one row or three rows of 1 cm with water on row 0 or on all rows
// (three equal columns side by side), each with PreventOverfilling on and off.
//
// Prints per case the simulated time reached (a run is stopped after --limit seconds of wall
// time), the wall time, the integrator's steps, Newton convergence failures and error test
// failures (the last row of log/integrator_cvode_stats.tsv, written at each output every 0.25 h),
// and for a finished run the balance (the water held more than at the start against the time
// integral of the flux through the wetted sides) and the wettest element's moisture content above
// saturation (the largest of all elements at all outputs, relative to THETA_EFF). With
// PreventOverfilling the content written out is held at THETA_EFF, so that column cannot show an
// overfill there; the largest liquid pressure of all elements at all outputs can: an element's
// pressure follows its saturation line at its own moisture, and lies above 0 Pa where the
// element holds more water than at saturation, with the limit and without.
//
// With two programs the runs alternate between them, so that both see the same load: the way to
// compare a build before and after a change in one session.
//
// Usage: bench_saturated_zone [--limit=S] [--case=TEXT] [--keep=DIR] [HygrionSolver [other]]
//        (defaults: 120 s, every case, the HygrionSolver of this build; --case picks the cases
//        whose name contains TEXT; --keep writes the projects into DIR and leaves them there, for
//        bench_step_limits, for example)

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

const char * const MATERIAL = "resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6";
/*! THETA_EFF of the material (m3/m3), as its file says. */
const double THETA_EFF = 0.871;
const double WIDTH = 0.05;
const double HOURS = 48;

struct Case {
	const char *	name;
	double			firstElement;	///< m; elements grow from it by 5 % to 1 mm
	unsigned int	rows;			///< of 1 cm each with more than one
	bool			allRowsWetted;	///< else water on row 0 only
	bool			preventOverfilling;
};

const Case CASES[] = {
	{"1 row, 0.01 mm", 1e-5, 1, true, true},
	{"1 row, 0.01 mm, no limit", 1e-5, 1, true, false},
	{"1 row, 0.1 mm", 1e-4, 1, true, true},
	{"1 row, 0.1 mm, no limit", 1e-4, 1, true, false},
	{"1 row, 1 mm", 1e-3, 1, true, true},
	{"1 row, 1 mm, no limit", 1e-3, 1, true, false},
	{"3 rows, water on row 0", 1e-5, 3, false, true},
	{"3 rows, water on row 0, no limit", 1e-5, 3, false, false},
	{"3 rows, water on all", 1e-5, 3, true, true},
	{"3 rows, water on all, no limit", 1e-5, 3, true, false},
};

/*! The element widths across the block: from 'first' growing by 5 % to 1 mm, the last one
	taking the rest of the block's width.
*/
std::string steps(double first, unsigned int & n) {
	std::ostringstream s;
	s.precision(9);
	n = 0;
	double x = 0;
	for (double w = first; x < WIDTH - 1e-12; w = std::min(1.05 * w, 1e-3), ++n) {
		if (WIDTH - x - w < 0.5 * w)
			w = WIDTH - x;
		s << (n == 0 ? "" : " ") << w;
		x += w;
	}
	return s.str();
}

/*! The project of a case with the material file M_1.m6 beside it. */
std::string project(const Case & c) {
	unsigned int n = 0;
	const std::string xSteps = steps(c.firstElement, n);
	std::string ySteps;
	for (unsigned int r = 0; c.rows > 1 && r < c.rows; ++r)
		ySteps += (r == 0 ? "" : " ") + std::string("0.01");
	const std::string all = "0 0 " + std::to_string(n - 1) + " " + std::to_string(c.rows - 1);
	const std::string wetted = "0 0 0 " + std::to_string(c.allRowsWetted ? c.rows - 1 : 0);
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>BEMoisture</BalanceEquationModule>\n"
		   "\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"h\">" + std::to_string(HOURS) + "</KOR:Parameter></Interval>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">50</DefaultInitialCondition>\n"
		   "\t\t\t<KOR:Flag name=\"UseStrictMaterialChecks\">false</KOR:Flag>\n"
		   "\t\t\t<KOR:Flag name=\"PreventOverfilling\">" + (c.preventOverfilling ? "true" : "false") + "</KOR:Flag>\n"
		   "\t\t</SimulationParameter>\n\t</Init>\n"
		   "\t<Materials>\n\t\t<MaterialReference name=\"M\">${Project Directory}/M_1.m6</MaterialReference>\n"
		   "\t</Materials>\n"
		   "\t<Discretization>\n\t\t<XSteps unit=\"m\">" + xSteps + "</XSteps>\n"
		   + (ySteps.empty() ? std::string() : "\t\t<YSteps unit=\"m\">" + ySteps + "</YSteps>\n")
		   + "\t</Discretization>\n"
		   + waterContactConditions() +
		   "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"g\">\n\t\t\t\t<Interval>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"h\">0</KOR:Parameter>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"min\">15</KOR:Parameter>\n"
		   "\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
		   + outputFile("storage", "MoistureMassDensity", "kg", "None", "Integral")
		   + outputFile("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
		   + outputFile("wettest", "MoistureMassDensity", "kg/m3", "Max", "Max")
		   + outputFile("pressure", "LiquidPressure", "Pa", "Max", "Max")
		   + "\t\t</OutputFiles>\n\t</Outputs>\n"
		   "\t<Assignments>\n"
		   + assignment("Material", "Element", "M", all)
		   + assignment("Interface", "Left", "Water", wetted)
		   + assignment("Output", "Element", "storage", all)
		   + assignment("Output", "Left", "inflow", wetted)
		   + assignment("Output", "Element", "wettest", all)
		   + assignment("Output", "Element", "pressure", all)
		   + "\t</Assignments>\n</HygrionProject>\n";
}

/*! The numbers of the first and of the last row of a text file whose rows start with a number. */
bool firstAndLastRows(const fs::path & file, std::vector<double> & first, std::vector<double> & last) {
	std::ifstream in(file);
	std::string line;
	bool found = false;
	while (std::getline(in, line)) {
		std::istringstream s(line);
		std::vector<double> row;
		for (double v; s >> v; )
			row.push_back(v);
		if (row.empty() || line.find_first_not_of(" \t") == std::string::npos
			|| !(line[line.find_first_not_of(" \t")] >= '0' && line[line.find_first_not_of(" \t")] <= '9'))
			continue;
		if (!found)
			first = row;
		last = row;
		found = true;
	}
	return found;
}

struct Figures {
	double	seconds = 0;
	double	hours = 0;			///< simulated time reached
	long	steps = -1, convFails = -1, errFails = -1;
	bool	finished = false;
	double	balance = 0;		///< held / entered - 1
	double	wettest = 0;		///< the largest content / THETA_EFF - 1
	double	pressure = 0;		///< the largest liquid pressure, Pa
};

Figures run(const std::string & solver, const Case & c, const fs::path & folder, double limit) {
	std::error_code ec;
	fs::remove_all(folder, ec);
	fs::create_directories(folder, ec);
	fs::copy_file(fs::path(HYGRION_SOURCE_DIR) / MATERIAL, folder / "M_1.m6", ec);
	std::ofstream(folder / "block.h6p") << project(c);
	const std::string command = "timeout -s INT " + std::to_string(limit) + " '" + solver
								+ "' --verbosity-level=0 --num-threads=1 '" + (folder / "block.h6p").string()
								+ "' >/dev/null 2>&1";
	Figures f;
	const auto start = std::chrono::steady_clock::now();
	const int rc = std::system(command.c_str());
	f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	f.finished = rc == 0;

	const fs::path results = folder / "block";
	std::vector<double> first, last;
	// Time [s], Steps, RhsEvals, LinSetups, NIters, NConvFails, NErrFails, Order, StepSize [s]
	if (firstAndLastRows(results / "log" / "integrator_cvode_stats.tsv", first, last) && last.size() >= 7) {
		f.hours = last[0] / 3600;
		f.steps = static_cast<long>(last[1]);
		f.convFails = static_cast<long>(last[5]);
		f.errFails = static_cast<long>(last[6]);
	}
	std::vector<double> h0, h1, q0, q1, w0, w1, p0, p1;
	if (f.finished && firstAndLastRows(results / "results" / "storage.h6o", h0, h1)
		&& firstAndLastRows(results / "results" / "inflow.h6o", q0, q1)
		&& firstAndLastRows(results / "results" / "wettest.h6o", w0, w1)
		&& firstAndLastRows(results / "results" / "pressure.h6o", p0, p1) && h1.size() >= 2 && w1.size() >= 2
		&& p1.size() >= 2)
	{
		// per wetted side kg/m2; a side of a 2D block is 1 cm high
		double entered = 0;
		for (std::size_t i = 1; i < q1.size() && i < q0.size(); ++i)
			entered += (q1[i] - q0[i]) * (c.rows > 1 ? 0.01 : 1);
		f.balance = (h1[1] - h0[1]) / entered - 1;
		f.wettest = w1[1] / (1000 * THETA_EFF) - 1;
		f.pressure = p1[1];
	}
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
	std::printf("calcium silicate block 0.05 m, water at the face, BEMoisture, %g h, runs stopped after %g s\n"
				"balance: held / entered - 1; wettest: the largest content / THETA_EFF - 1; largest pl: the\n"
				"largest liquid pressure, above 0 where an element holds more than at saturation\n\n", HOURS, limit);
	std::printf("%-34s %4s %8s %8s %10s %10s %8s %11s %11s %12s\n", "case", "prog", "reached", "time", "steps",
				"conv fails", "err fails", "balance", "wettest", "largest pl");
	for (std::size_t k = 0; k < sizeof(CASES) / sizeof(CASES[0]); ++k) {
		const Case & c = CASES[k];
		bool picked = picks.empty();
		for (const std::string & p : picks)
			picked = picked || std::string(c.name).find(p) != std::string::npos;
		if (!picked)
			continue;
		for (std::size_t s = 0; s < solvers.size(); ++s) {
			const fs::path folder = dir / ("case" + std::to_string(k) + "_" + std::to_string(s + 1));
			const Figures f = run(solvers[s], c, folder, limit);
			std::printf("%-34s %4zu %6.2f h %6.1f s %10ld %10ld %8ld", c.name, s + 1, f.hours, f.seconds, f.steps,
						f.convFails, f.errFails);
			if (f.finished)
				std::printf(" %+10.4f %% %+11.2e %+9.3g Pa\n", 100 * f.balance, f.wettest, f.pressure);
			else
				std::printf(" %11s %11s %12s\n", "-", "-", "-");
			std::fflush(stdout);
		}
	}
	if (keep.empty()) {
		std::error_code ec;
		fs::remove_all(dir, ec);
	}
	return 0;
}
