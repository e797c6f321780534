// Two capillary materials under water, computed by HygrionSolver on one thread, with
// PreventOverfilling on and off, under the moisture balance (BEMoisture) and the heat and moisture
// balance (BEHeatMoisture), from 20 C and 50 % RH, UseKirchhoffPotential on (the default):
//
//   - Pairs: a block 0.05 m wide, closed at its back, of one material 5 mm at the face under
//     water (pressure head 0 m) beside another 45 mm behind it, for 48 h, for every ordered pair
//     of the moisture-capable materials of the database (MATERIALS). The elements grow from the
//     face by 5 % to 1 mm (first element 0.1 mm, as bench_saturated_zone's); the interface lies at
//     the element boundary nearest 5 mm.
//   - Columns: a closed vertical column (UseBouyancyLiquid on) of the HAMSTAD BM5 brick 2 cm
//     below the BM5 calcium silicate 2 cm, 24 h, elements of 0.1 or 0.01 mm at both ends of each
//     layer growing by 5 % towards its middle, with water at the bottom, water at the top, or rain
//     of 1e-3 kg/m2s on its top.
//
// Prints per run the simulated time reached (a run is stopped after --limit seconds of wall time),
// the wall time, the integrator's steps (with the limit also as a multiple of those without it),
// the Newton convergence failures, for a finished run the balance (the water held more than at the
// start against the time integral of the flux through the wetted side, the rain taken up included;
// "-" where less than 1e-3 kg/m2 entered) and, over every output row (every 15 min) and every
// element, the largest liquid pressure and its excess over the bound: an element's pressure
// follows its saturation line at its own moisture, with the limit too, so the bound of saturation
// x (1 + 1e-6) is the line's pressure there (SaturationLine::liquidPressure()); in a column under
// water or rain at its top the bound is the larger of that and the hydrostatic pressure of the
// water above, rho g (H - y), plus 1 % of rho g H. "over" is the largest excess (Pa, at most 0
// where every element of every row stays within its bound).
//
// Usage: bench_material_interface [--limit=S] [--jobs=N] [--pairs] [--columns] [--case=TEXT]
//        [--keep=DIR] [HygrionSolver]
//        (defaults: 120 s, 4 runs at once, both tables, the HygrionSolver of this build; --case
//        picks the runs whose line contains TEXT; --keep leaves the projects in DIR)

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <KOR_Constants.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include <HM_SaturationLine.h>

#include "BenchFiles.h"
#include "BenchProjectText.h"
#include "GradedWidths.h"

namespace fs = std::filesystem;

namespace {

using bench::assignment;
using test::gradedWidths;
using bench::numberRows;
using bench::outputFile;

/*! The materials of the database that a moisture calculation takes (README.md): with storage and
	transport functions that set up for the heat and moisture balance.
*/
const char * const MATERIALS[] = {
	"CellularGlass_130_1103.m6",
	"Concrete_hamopy_1009.m6",
	"EN15026_BenchmarkMaterial_1001.m6",
	"HAMSTAD_BM1_Insulation_1002.m6",
	"HAMSTAD_BM3_LightweightMaterial_1003.m6",
	"HAMSTAD_BM4_FinishingPlaster_1005.m6",
	"HAMSTAD_BM4_LoadBearingMasonry_1004.m6",
	"HAMSTAD_BM5_Brick_1006.m6",
	"HAMSTAD_BM5_CalciumSilicate_1008.m6",
	"HAMSTAD_BM5_GlueMortar_1007.m6",
	"InsulatingPlaster_102.m6",
	"Masonry_101.m6",
	"Softwood_500_1102.m6",
	"WoodFibreBoard_146_1101.m6",
};
const char * const BRICK = "HAMSTAD_BM5_Brick_1006.m6";
const char * const CALCIUM_SILICATE = "HAMSTAD_BM5_CalciumSilicate_1008.m6";
const char * const MODULES[] = { "BEMoisture", "BEHeatMoisture" };

/*! What the bench knows of a material: THETA_EFF and the liquid pressure (Pa) of its saturation
	line at THETA_EFF (1 + 1e-6) (0 without a line).
*/
struct MaterialBound {
	double	thetaEff = 0;
	double	pressure = 0;
};

MaterialBound bound(const std::string & file) {
	static std::map<std::string, MaterialBound> known;
	static std::mutex mutex;
	std::lock_guard<std::mutex> lock(mutex);
	const auto it = known.find(file);
	if (it != known.end())
		return it->second;
	MaterialBound b;
	const bool strict = MM::Material::m_useStrictConsistencyChecking;
	MM::Material::m_useStrictConsistencyChecking = false;
	try {
		MM::Material material;
		material.read(KOR::Path((fs::path(HYGRION_SOURCE_DIR) / "resources/DB_materials" / file).string()));
		material.prepareCalculation(true);
		const HYGRION_MODEL::SaturationLine line(material);
		b.thetaEff = material.m_moistureStorage.m_thetaEff;
		b.pressure = line.liquidPressure(b.thetaEff * (1 + 1e-6), 0);
	}
	catch (...) {
		std::fprintf(stderr, "Cannot read the material '%s'.\n", file.c_str());
	}
	MM::Material::m_useStrictConsistencyChecking = strict;
	known[file] = b;
	return b;
}

/*! One layer: its material and its element widths, in the order of the grid. */
struct Layer {
	std::string			material;
	std::vector<double>	widths;
};

struct Run {
	std::string			name;		///< the line's text
	const char *		module;
	bool				limited;
	std::vector<Layer>	layers;
	bool				vertical = false;
	/*! The wetted side: "Left" (the face of a block), "Bottom" or "Top"; rain on the top with
		'rain'.
	*/
	std::string			wetted = "Left";
	bool				rain = false;
	double				hours = 48;
};

std::string joined(const std::vector<double> & values) {
	std::ostringstream s;
	s.precision(9);
	for (std::size_t i = 0; i < values.size(); ++i)
		s << (i == 0 ? "" : " ") << values[i];
	return s.str();
}

std::string project(const Run & r) {
	std::vector<double> widths;
	std::vector<std::pair<std::size_t, std::size_t> > ranges;
	for (const Layer & l : r.layers) {
		ranges.emplace_back(widths.size(), widths.size() + l.widths.size() - 1);
		widths.insert(widths.end(), l.widths.begin(), l.widths.end());
	}
	const std::size_t n = widths.size();
	auto range = [&](std::size_t a, std::size_t b) {
		return r.vertical ? "0 " + std::to_string(a) + " 0 " + std::to_string(b)
						  : std::to_string(a) + " 0 " + std::to_string(b) + " 0";
	};
	const std::string all = range(0, n - 1);
	const std::string side = r.wetted == "Top" ? range(n - 1, n - 1) : range(0, 0);
	std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
					   "\t<Init>\n\t\t<SimulationParameter>\n"
					   "\t\t\t<BalanceEquationModule>" + std::string(r.module) + "</BalanceEquationModule>\n"
					   "\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"h\">" + std::to_string(r.hours)
					   + "</KOR:Parameter></Interval>\n"
					   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>\n"
					   "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">50</DefaultInitialCondition>\n"
					   "\t\t\t<KOR:Flag name=\"UseStrictMaterialChecks\">false</KOR:Flag>\n"
					   "\t\t\t<KOR:Flag name=\"PreventOverfilling\">" + std::string(r.limited ? "true" : "false")
					   + "</KOR:Flag>\n"
					   + (r.vertical ? "\t\t\t<KOR:Flag name=\"UseBouyancyLiquid\">true</KOR:Flag>\n" : "")
					   + "\t\t</SimulationParameter>\n\t</Init>\n\t<Materials>\n";
	for (std::size_t i = 0; i < r.layers.size(); ++i)
		text += "\t\t<MaterialReference name=\"M" + std::to_string(i) + "\">${Project Directory}/M_"
				+ std::to_string(i + 1) + ".m6</MaterialReference>\n";
	text += "\t</Materials>\n\t<Discretization>\n";
	text += r.vertical ? "\t\t<XSteps unit=\"m\">1</XSteps>\n\t\t<YSteps unit=\"m\">" + joined(widths) + "</YSteps>\n"
					   : "\t\t<XSteps unit=\"m\">" + joined(widths) + "</XSteps>\n";
	text += "\t</Discretization>\n\t<Conditions>\n\t\t<Interfaces>\n"
			"\t\t\t<Interface name=\"Wetted\" type=\"Detailed\">\n"
			"\t\t\t\t<BCReference>Wetted</BCReference>\n\t\t\t</Interface>\n\t\t</Interfaces>\n"
			"\t\t<BoundaryConditions>\n";
	text += r.rain ? "\t\t\t<BoundaryCondition name=\"Wetted\" type=\"WindDrivenRain\" kind=\"ImposedFlux\">\n"
					 "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
					 "\t\t\t\t<CCReference type=\"RelativeHumidity\">100 %</CCReference>\n"
					 "\t\t\t\t<CCReference type=\"RainFluxNormal\">0.001 kg/m2s</CCReference>\n"
					 "\t\t\t</BoundaryCondition>\n"
				   : "\t\t\t<BoundaryCondition name=\"Wetted\" type=\"WaterContact\" kind=\"SurfaceValue\">\n"
					 "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
					 "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
					 "\t\t\t</BoundaryCondition>\n";
	text += "\t\t</BoundaryConditions>\n\t</Conditions>\n"
			"\t<Outputs>\n\t\t<AsciiPrecision>15</AsciiPrecision>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"g\">\n"
			"\t\t\t\t<Interval>\n\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"h\">0</KOR:Parameter>\n"
			"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"min\">15</KOR:Parameter>\n"
			"\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
			+ outputFile("storage", "MoistureMassDensity", "kg", "None", "Integral")
			+ outputFile("inflow", r.rain ? "FluxRain" : "FluxLiquidConvection", "kg/m2", "Integral", "Single")
			+ outputFile("pressure", "LiquidPressure", "Pa", "None", "Single")
			+ "\t\t</OutputFiles>\n\t</Outputs>\n\t<Assignments>\n";
	for (std::size_t i = 0; i < r.layers.size(); ++i)
		text += assignment("Material", "Element", "M" + std::to_string(i), range(ranges[i].first, ranges[i].second));
	text += assignment("Interface", r.wetted, "Wetted", side) + assignment("Output", "Element", "storage", all)
			+ assignment("Output", r.wetted, "inflow", side) + assignment("Output", "Element", "pressure", all)
			+ "\t</Assignments>\n</HygrionProject>\n";
	return text;
}

struct Figures {
	double	seconds = 0;
	double	hours = 0;
	long	steps = -1, convFails = -1;
	bool	finished = false;
	double	entered = 0, held = 0;
	double	pressure = -std::numeric_limits<double>::infinity();	///< the largest liquid pressure, Pa
	double	over = -std::numeric_limits<double>::infinity();		///< the largest excess over the bound, Pa
};

Figures solve(const std::string & solver, const Run & r, const fs::path & folder, double limit) {
	std::error_code ec;
	fs::remove_all(folder, ec);
	fs::create_directories(folder, ec);
	for (std::size_t i = 0; i < r.layers.size(); ++i)
		fs::copy_file(fs::path(HYGRION_SOURCE_DIR) / "resources/DB_materials" / r.layers[i].material,
					  folder / ("M_" + std::to_string(i + 1) + ".m6"), ec);
	std::ofstream(folder / "block.h6p") << project(r);
	const bench::SolverRun run = bench::runSolver(solver, folder / "block.h6p", limit);
	Figures f;
	f.seconds = run.seconds;
	f.hours = run.hours;
	f.steps = run.steps;
	f.convFails = run.convFails;
	const int rc = run.exitCode;
	const fs::path results = folder / "block";
	const std::vector<std::vector<double> > storage = numberRows(results / "results" / "storage.h6o");
	const std::vector<std::vector<double> > inflow = numberRows(results / "results" / "inflow.h6o");
	const std::vector<std::vector<double> > pressure = numberRows(results / "results" / "pressure.h6o");
	f.finished = rc == 0 && storage.size() >= 2 && inflow.size() == storage.size() && !pressure.empty();
	if (!f.finished)
		return f;
	f.held = storage.back()[1] - storage.front()[1];
	f.entered = inflow.back()[1] - inflow.front()[1];

	// the bound of every element: its material's, and in a column wetted at its top the water above
	std::vector<double> bounds, heights;
	double y = 0;
	for (const Layer & l : r.layers) {
		const MaterialBound b = bound(l.material);
		for (double w : l.widths) {
			bounds.push_back(b.pressure);
			heights.push_back(y + 0.5 * w);
			y += w;
		}
	}
	const double rhoG = KOR::RHO_W * KOR::GRAVITY;
	if (r.vertical && r.wetted == "Top")
		for (std::size_t e = 0; e < bounds.size(); ++e)
			bounds[e] = std::max(bounds[e], rhoG * (y - heights[e]) + 0.01 * rhoG * y);
	for (const std::vector<double> & row : pressure) {
		if (row.size() != bounds.size() + 1) {
			f.finished = false;
			return f;
		}
		for (std::size_t e = 0; e < bounds.size(); ++e) {
			f.pressure = std::max(f.pressure, row[e + 1]);
			f.over = std::max(f.over, row[e + 1] - bounds[e]);
		}
	}
	return f;
}

/*! The runs of the tables picked, each with the limit and without. */
std::vector<Run> runs(bool pairs, bool columns) {
	std::vector<Run> all;
	for (const char * module : MODULES) {
		for (std::size_t a = 0; pairs && a < sizeof(MATERIALS) / sizeof(MATERIALS[0]); ++a)
			for (std::size_t b = 0; b < sizeof(MATERIALS) / sizeof(MATERIALS[0]); ++b) {
				if (a == b)
					continue;
				// the interface at the element boundary nearest 5 mm from the face
				const std::vector<double> w = gradedWidths(1e-4, 0.05);
				std::size_t k = 0;
				double x = 0, best = 1;
				for (std::size_t i = 0; i + 1 < w.size(); ++i) {
					x += w[i];
					if (std::fabs(x - 0.005) < best) {
						best = std::fabs(x - 0.005);
						k = i + 1;
					}
				}
				for (bool limited : { true, false }) {
					Run r;
					r.name = std::string(MATERIALS[a]).substr(0, std::string(MATERIALS[a]).size() - 3) + " | "
							 + std::string(MATERIALS[b]).substr(0, std::string(MATERIALS[b]).size() - 3);
					r.module = module;
					r.limited = limited;
					r.layers = { { MATERIALS[a], std::vector<double>(w.begin(), w.begin() + k) },
								 { MATERIALS[b], std::vector<double>(w.begin() + k, w.end()) } };
					all.push_back(r);
				}
			}
		for (double first : { 1e-4, 1e-5 }) {
			for (const char * wetted : { "bottom", "top", "rain on top" }) {
				if (!columns)
					break;
				// both ends of each 2 cm layer graded from 'first'
				std::vector<double> w = gradedWidths(first, 0.01);
				w.insert(w.end(), w.rbegin(), w.rend());
				for (bool limited : { true, false }) {
					Run r;
					r.name = std::string("column, ") + (first < 5e-5 ? "0.01" : "0.1") + " mm, " + wetted;
					r.module = module;
					r.limited = limited;
					r.vertical = true;
					r.hours = 24;
					r.wetted = std::string(wetted) == "bottom" ? "Bottom" : "Top";
					r.rain = std::string(wetted) == "rain on top";
					r.layers = { { BRICK, w }, { CALCIUM_SILICATE, w } };
					all.push_back(r);
				}
			}
		}
	}
	return all;
}

} // namespace


int main(int argc, char * argv[]) {
	std::string solver = HYGRION_SOLVER;
	std::vector<std::string> picks;
	double limit = 120;
	unsigned int jobs = 4;
	bool pairs = false, columns = false;
	std::string keep;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (a.compare(0, 8, "--limit=") == 0)
			limit = std::atof(a.c_str() + 8);
		else if (a.compare(0, 7, "--jobs=") == 0)
			jobs = static_cast<unsigned int>(std::max(1, std::atoi(a.c_str() + 7)));
		else if (a == "--pairs")
			pairs = true;
		else if (a == "--columns")
			columns = true;
		else if (a.compare(0, 7, "--case=") == 0)
			picks.push_back(a.substr(7));
		else if (a.compare(0, 7, "--keep=") == 0)
			keep = a.substr(7);
		else
			solver = a;
	}
	if (!pairs && !columns)
		pairs = columns = true;
	// the materials read for their bounds say nothing
	KOR::MessageHandlerRegistry::instance().activeHandler()->setConsoleVerbosityLevel(0);
	std::vector<Run> picked;
	for (const Run & r : runs(pairs, columns)) {
		bool take = picks.empty();
		for (const std::string & p : picks)
			take = take || (r.name + " " + r.module).find(p) != std::string::npos;
		if (take)
			picked.push_back(r);
	}
	const char * tmp = std::getenv("TMPDIR");
	const fs::path dir = !keep.empty() ? fs::path(keep)
									   : fs::path(tmp != nullptr ? tmp : "/tmp")
										 / ("bench_material_interface_" + std::to_string(::getpid()));
	std::printf("program: %s\nruns stopped after %g s, %u at once, one thread each\n"
				"x off: the steps with the limit as a multiple of those without it; balance: held / entered - 1;\n"
				"largest pl: the largest liquid pressure of any element over every output row; over: its largest\n"
				"excess over the element's bound (saturation x (1 + 1e-6), in a column wetted at its top at least\n"
				"the hydrostatic pressure of the water above + 1 %% of rho g H); at most 0: within the bound\n\n",
				solver.c_str(), limit, jobs);
	std::vector<Figures> figures(picked.size());
	std::atomic<std::size_t> next(0);
	std::vector<std::thread> team;
	for (unsigned int t = 0; t < jobs; ++t)
		team.emplace_back([&]() {
			for (std::size_t i; (i = next++) < picked.size(); )
				figures[i] = solve(solver, picked[i], dir / ("run" + std::to_string(i)), limit);
		});
	for (std::thread & t : team)
		t.join();

	std::printf("%-72s %-14s %5s %8s %7s %9s %7s %7s %10s %12s %12s\n", "case", "model", "limit", "reached", "time",
				"steps", "x off", "conv f", "balance", "largest pl", "over");
	for (std::size_t i = 0; i < picked.size(); ++i) {
		const Run & r = picked[i];
		const Figures & f = figures[i];
		std::printf("%-72s %-14s %5s %6.2f h %5.1f s %9ld", r.name.c_str(), r.module, r.limited ? "on" : "off", f.hours,
					f.seconds, f.steps);
		// the run without the limit follows the one with it
		if (r.limited && i + 1 < picked.size() && figures[i + 1].steps > 0 && picked[i + 1].name == r.name
			&& picked[i + 1].module == r.module)
			std::printf(" %7.2f", double(f.steps) / double(figures[i + 1].steps));
		else
			std::printf(" %7s", "");
		std::printf(" %7ld", f.convFails);
		if (!f.finished) {
			std::printf(" %10s %12s %12s\n", "-", "-", "-");
			continue;
		}
		if (std::fabs(f.entered) >= 1e-3)
			std::printf(" %+8.4f %%", 100 * (f.held / f.entered - 1));
		else
			std::printf(" %10s", "-");
		std::printf(" %+9.4g Pa %+9.4g Pa\n", f.pressure, f.over);
	}
	if (keep.empty()) {
		std::error_code ec;
		fs::remove_all(dir, ec);
	}
	return 0;
}
