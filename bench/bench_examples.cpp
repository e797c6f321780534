// Every shipped example and validation case computed to its end by HygrionSolver on one thread
// (or on as many as --threads gives): the two-layer wall (one year), the interior-insulated
// masonry wall under De Bilt (three years), the timber-frame wall under Chicago (three years),
// EN 15026 Annex A (one year), HAMSTAD 3 (100 days) and 5 (150 days), and the 2D corner under De
// Bilt (one year). Prints per case the median wall time of the runs (and their range), the
// integrator's steps (and per simulated hour), its error test and Newton convergence failures,
// the model evaluations of the integrator and of the Jacobian, and the share of the
// step-completed work (the post-step algorithm after every step) in the solver's run time, all
// from the run's log/summary.txt, and the load of the machine (the 1-minute load average) after
// the case.
//
// With two programs given, the program runs each case with both, one after the other, as many
// times as asked (A B A B ...), so that a change is measured against the build before it on the
// same machine at the same time; it then also says whether the two wrote the same output files
// (but for the time of creation in each file's head).
//
// The folder of the runs is removed at the end unless the environment variable BENCH_KEEP_FOLDER
// is set.
//
// Usage: bench_examples [--runs=N] [--threads=N] [--case=TEXT] [HygrionSolver [other HygrionSolver]]
//        (defaults: 3 runs, one thread, every case, the HygrionSolver of this build; --case picks
//        the cases whose name contains TEXT, and may be given more than once)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchFiles.h"

namespace fs = std::filesystem;

namespace {

using bench::summaryValue;

/*! One shipped project and the time it covers. */
struct Case {
	const char *	m_name;
	const char *	m_folder;
	const char *	m_project;
	double			m_hours;
};

const Case CASES[] = {
	{"TwoLayerWall (1 a)", "TwoLayerWall", "two_layer_wall.h6p", 8760},
	{"InteriorInsulation_DeBilt (3 a)", "InteriorInsulation_DeBilt", "masonry_interior_insulation.h6p", 3 * 8760},
	{"TimberFrame_Chicago (3 a)", "TimberFrame_Chicago", "timber_frame.h6p", 3 * 8760},
	{"Validation_EN15026_AnnexA (365 d)", "Validation_EN15026_AnnexA", "EN15026_AnnexA.h6p", 8760},
	{"Validation_HAMSTAD_BM3 (100 d)", "Validation_HAMSTAD_BM3", "HAMSTAD_BM3.h6p", 2400},
	{"Validation_HAMSTAD_BM5 (150 d)", "Validation_HAMSTAD_BM5", "HAMSTAD_BM5.h6p", 3600},
	{"Corner2D_DeBilt (2D, 1 a)", "Corner2D_DeBilt", "masonry_corner_2D.h6p", 8760},
};


/*! The figures of one run. */
struct Run {
	double	m_wallTime = 0;			///< the solver's run (s)
	double	m_stepCompleted = 0;	///< of it the step-completed work (s)
	double	m_steps = 0;
	double	m_errorTestFails = 0;
	double	m_convergenceFails = 0;
	double	m_rhs = 0;				///< model evaluations of the integrator
	double	m_jacobianRhs = 0;		///< model evaluations of the difference-quotient Jacobian
};



} // namespace


int main(int argc, char * argv[]) {
	int runs = 3;
	int threads = 1;
	std::vector<std::string> solvers;
	std::vector<std::string> filters;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (bench::countOption(a, "--runs=", runs) || bench::countOption(a, "--threads=", threads))
			continue;
		if (a.compare(0, 7, "--case=") == 0)
			filters.push_back(a.substr(7));
		else if (a.compare(0, 2, "--") == 0) {
			std::fprintf(stderr, "Unknown option %s.\nUsage: bench_examples [--runs=N] [--threads=N] [--case=TEXT] "
								 "[HygrionSolver [other HygrionSolver]]\n", a.c_str());
			return 1;
		}
		else
			solvers.push_back(a);
	}
	if (!bench::checkPrograms(solvers, HYGRION_SOLVER))
		return 1;

	const fs::path dir = bench::runFolder("bench_examples");
	if (dir.empty())
		return 1;
	std::error_code ec;

	for (std::size_t k = 0; k < solvers.size(); ++k)
		std::printf("program %c: %s\n", static_cast<char>('A' + k), solvers[k].c_str());
	std::printf("%d thread(s), %d run(s) per case and program%s; median wall time of the solver's run (summary.txt)\n\n",
				threads, runs, solvers.size() > 1 ? ", alternating" : "");
	std::printf("%-34s %2s %9s %15s %9s %7s %8s %8s %10s %10s %8s %5s\n", "case", "", "wall [s]", "range [s]", "steps",
				"per h", "err.test", "conv.", "rhs", "rhs (Jac)", "step-c.", "load");

	int result = 0;
	unsigned int cases = 0;
	for (const Case & c : CASES) {
		if (!bench::picked(filters, c.m_name))
			continue;
		++cases;
		const fs::path project = fs::path(HYGRION_BUILD_EXAMPLES_DIR) / c.m_folder / c.m_project;
		std::vector<std::vector<Run> > figures(solvers.size());
		for (int r = 0; r < runs; ++r) {
			for (std::size_t k = 0; k < solvers.size(); ++k) {
				const fs::path out = dir / (std::string(c.m_folder) + "_" + static_cast<char>('A' + k));
				fs::remove_all(out, ec);
				const std::string command = "'" + solvers[k] + "' --verbosity-level=0 --num-threads="
											+ std::to_string(threads) + " --output-dir='"
											+ out.string() + "' '" + project.string() + "' >/dev/null 2>&1";
				if (std::system(command.c_str()) != 0) {
					std::fprintf(stderr, "HygrionSolver failed: %s\n", command.c_str());
					result = 1;
					break;
				}
				Run run;
				run.m_wallTime = summaryValue(out, "WallClockTime");
				run.m_stepCompleted = summaryValue(out, "FrameworkTimeStepCompleted");
				run.m_steps = summaryValue(out, "IntegratorSteps");
				run.m_errorTestFails = summaryValue(out, "IntegratorErrorTestFails");
				run.m_convergenceFails = summaryValue(out, "IntegratorNonLinearConvFails");
				run.m_rhs = summaryValue(out, "IntegratorFunctionEvals");
				run.m_jacobianRhs = summaryValue(out, "LESRHSEvals");
				figures[k].push_back(run);
			}
		}
		for (std::size_t k = 0; k < solvers.size(); ++k) {
			const std::vector<Run> & f = figures[k];
			if (f.empty())
				continue;
			std::vector<double> times, shares;
			for (const Run & r : f) {
				times.push_back(r.m_wallTime);
				shares.push_back(r.m_wallTime > 0 ? 100 * r.m_stepCompleted / r.m_wallTime : 0);
			}
			char range[64];
			std::snprintf(range, sizeof range, "%.2f to %.2f", *std::min_element(times.begin(), times.end()),
						  *std::max_element(times.begin(), times.end()));
			// the counts are those of the last run (every run of one program takes the same steps)
			const Run & last = f.back();
			std::printf("%-34s %2c %9.2f %15s %9.0f %7.2f %8.0f %8.0f %10.0f %10.0f %6.1f %% %5.1f\n",
						k == 0 ? c.m_name : "", static_cast<char>('A' + k), bench::median(times), range, last.m_steps,
						last.m_steps / c.m_hours, last.m_errorTestFails, last.m_convergenceFails, last.m_rhs,
						last.m_jacobianRhs, bench::median(shares), bench::loadAverage());
		}
		if (solvers.size() == 2 && figures[0].size() == static_cast<std::size_t>(runs)
			&& figures[1].size() == static_cast<std::size_t>(runs))
		{
			const bool same = bench::sameResults(dir / (std::string(c.m_folder) + "_A"),
												 dir / (std::string(c.m_folder) + "_B"));
			std::printf("%-34s    %s\n", "", same ? "A and B wrote the same output files"
												  : "A and B wrote other output files (listed above)");
		}
		std::fflush(stdout);
		if (result != 0)
			break;
	}
	if (cases == 0) {
		std::fprintf(stderr, "No case's name contains what --case gives.\n");
		result = 1;
	}
	if (std::getenv("BENCH_KEEP_FOLDER") == nullptr)
		fs::remove_all(dir, ec);
	else
		std::printf("\nThe runs are in %s.\n", dir.c_str());
	return result;
}
