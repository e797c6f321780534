// HygrionSolverUI (offscreen, "--close-on-exit") against HygrionSolver on the same projects with the
// same options, one run after the other: the discretised example wall over its year and the 1D
// masonry wall with interior insulation of the examples (66 elements, De Bilt climate with driving
// rain) over five years, both on one thread. Each project is computed 'repetitions' times by each
// program, alternately; the program prints every wall time, the best and the range of each and
// the ratio of the best times. The graphical solver computes in a worker thread behind its window
// and should take no longer than the command-line solver (within 15 %).
//
// The program fails (exit code 1) when a run fails or when the two programs write other output
// files (but for the time of creation in each file's head) or other restart data.
//
// Usage: bench_solverui_program [repetitions, default 3 [HygrionSolver program [HygrionSolverUI program
//                               [folder for the runs, default TMPDIR or /tmp]]]]
//        (default: the programs of this build)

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


/*! Runs a command; its wall time in s, or a negative number when it fails. */
double timed(const std::string & command) {
	const auto start = std::chrono::steady_clock::now();
	const int rc = std::system(command.c_str());
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	if (rc != 0) {
		std::fprintf(stderr, "Failed (%d): %s\n", rc, command.c_str());
		return -1;
	}
	return seconds;
}


using bench::sameResults;


/*! Best and largest of the times. */
void bestAndWorst(const std::vector<double> & times, double & best, double & worst) {
	best = *std::min_element(times.begin(), times.end());
	worst = *std::max_element(times.begin(), times.end());
}


/*! Computes the project 'repetitions' times with each program, alternately; prints the times and
	their summary. False on a failed run or differing results.
*/
bool compare(const std::string & what, const fs::path & project, int repetitions, const std::string & solver,
			 const std::string & solverUI)
{
	const std::string options = " --verbosity-level=0 --num-threads=1 ";
	std::vector<double> cli;
	std::vector<double> ui;
	std::printf("%s\n", what.c_str());
	for (int r = 0; r < repetitions; ++r) {
		const std::string cliDir = "cli_" + std::to_string(r);
		const std::string uiDir = "ui_" + std::to_string(r);
		const double c = timed("'" + solver + "'" + options + "--output-dir=" + cliDir + " '" + project.string()
							   + "' >/dev/null 2>&1");
		if (c < 0)
			return false;
		const double u = timed("QT_QPA_PLATFORM=offscreen '" + solverUI + "'" + options + "--close-on-exit --output-dir="
							   + uiDir + " '" + project.string() + "' >/dev/null 2>&1");
		if (u < 0)
			return false;
		cli.push_back(c);
		ui.push_back(u);
		std::printf("  run %d   HygrionSolver %8.2f s   HygrionSolverUI %8.2f s\n", r + 1, c, u);
		std::fflush(stdout);
		const fs::path base = project.parent_path();
		if (!sameResults(base / cliDir, base / uiDir))
			return false;
	}
	double cliBest, cliWorst, uiBest, uiWorst;
	bestAndWorst(cli, cliBest, cliWorst);
	bestAndWorst(ui, uiBest, uiWorst);
	std::printf("  HygrionSolver    best %8.2f s  (range %.2f to %.2f s)\n", cliBest, cliBest, cliWorst);
	std::printf("  HygrionSolverUI  best %8.2f s  (range %.2f to %.2f s)\n", uiBest, uiBest, uiWorst);
	std::printf("  HygrionSolverUI / HygrionSolver (best times): %.3f%s\n\n", uiBest / cliBest,
				uiBest > 1.15 * cliBest ? "   MORE THAN 15 % SLOWER" : "");
	return true;
}


/*! 'text' with the first 'from' replaced by 'to'; empty when 'from' is missing. */
std::string replaced(std::string text, const std::string & from, const std::string & to) {
	const std::size_t at = text.find(from);
	if (at == std::string::npos)
		return std::string();
	return text.replace(at, from.size(), to);
}

} // namespace


int main(int argc, char * argv[]) {
	const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
	const std::string solver = argc > 2 ? argv[2] : HYGRION_SOLVER;
	const std::string solverUI = argc > 3 ? argv[3] : HYGRION_SOLVER_UI;
	const char * tmp = std::getenv("TMPDIR");
	const fs::path base = argc > 4 ? fs::path(argv[4]) : fs::path(tmp != nullptr ? tmp : "/tmp");
	const fs::path dir = base / ("bench_solverui_program_" + std::to_string(::getpid()));
	std::error_code ec;
	fs::create_directories(dir, ec);
	if (!ec)
		fs::create_directory_symlink(fs::path(HYGRION_EXAMPLES_DIR) / "materials", dir / "materials", ec);
	if (!ec)
		fs::create_directory_symlink(fs::path(HYGRION_EXAMPLES_DIR) / "climate", dir / "climate", ec);
	if (ec) {
		std::fprintf(stderr, "Cannot prepare the folder %s: %s\n", dir.c_str(), ec.message().c_str());
		return 1;
	}

	// the example wall discretised as run-example does it
	const fs::path example = dir / "two_layer_wall.h6p";
	if (timed("'" HYGRION_DISCRETISER "' --verbosity-level=0 '" HYGRION_EXAMPLES_DIR "/two_layer_wall.h6p' -o '"
			  + example.string() + "' >/dev/null 2>&1") < 0)
		return 1;

	// five years of the interior insulation example, whose materials and climate the build tree's
	// example folder holds
	const fs::path wallExample = fs::path(HYGRION_BUILD_EXAMPLES_DIR) / "InteriorInsulation_DeBilt";
	const fs::path wallSource = wallExample / "masonry_interior_insulation.h6p";
	const std::string wallText = replaced(fileContent(wallSource), "<KOR:Parameter name=\"End\" unit=\"a\">3</KOR:Parameter>",
										  "<KOR:Parameter name=\"End\" unit=\"a\">5</KOR:Parameter>");
	const fs::path wallDir = dir / "wall";
	fs::create_directory(wallDir, ec);
	if (!ec)
		fs::create_directory_symlink(wallExample / "materials", wallDir / "materials", ec);
	if (!ec)
		fs::create_directory_symlink(wallExample / "climate", wallDir / "climate", ec);
	if (ec || wallText.empty()) {
		std::fprintf(stderr, "Cannot prepare the five-year wall from %s.\n", wallSource.c_str());
		return 1;
	}
	const fs::path wall = wallDir / "masonry_interior_insulation.h6p";
	std::ofstream(wall) << wallText;

	std::printf("HygrionSolver:   %s\nHygrionSolverUI: %s\nin %s, %d repetitions, one thread\n\n", solver.c_str(),
				solverUI.c_str(), dir.c_str(), repetitions);
	if (!compare("Discretised example wall, one year", example, repetitions, solver, solverUI)
		|| !compare("Masonry wall with interior insulation (66 elements), five years", wall, repetitions, solver, solverUI))
		return 1;
	std::printf("Both programs wrote the same output files and restart data in every run.\n");
	fs::remove_all(dir, ec);
	return 0;
}
