// Ten years of the frost example wall (1D, hourly outputs and climate, the example's materials,
// the project's outputs and assessments) computed by HygrionSolver on one thread: once as a user
// starts it (periodic restart blocks) and once with "--disable-periodic-restart-file-writing"
// (the final block only). Prints the wall time of each run and the extra time of the periodic
// restart data. The program fails (exit code 1) when a run fails, or when the two runs write
// other output files (but for the time of creation in each file's head) or another final
// restart file: the restart data must not change the results.
//
// Usage: bench_solver_program [HygrionSolver program [folder for the runs, default TMPDIR or /tmp]]
//        (default: the program of this build)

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


/*! Runs the solver on the project with the output folder 'outputDir' (below the project's
	folder) and the extra option; returns the wall time in s, or a negative number on failure.
*/
double solve(const std::string & solver, const fs::path & project, const std::string & outputDir,
			 const std::string & option)
{
	const std::string command = "'" + solver + "' --verbosity-level=0 --num-threads=1 --output-dir=" + outputDir
								+ " " + option + " '" + project.string() + "' >/dev/null 2>&1";
	const auto start = std::chrono::steady_clock::now();
	const int rc = std::system(command.c_str());
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	if (rc != 0) {
		std::fprintf(stderr, "HygrionSolver failed (%d): %s\n", rc, command.c_str());
		return -1;
	}
	return seconds;
}

} // namespace


int main(int argc, char * argv[]) {
	const std::string solver = argc > 1 ? argv[1] : HYGRION_SOLVER;
	const char * tmp = std::getenv("TMPDIR");
	const fs::path base = argc > 2 ? fs::path(argv[2]) : fs::path(tmp != nullptr ? tmp : "/tmp");
	const fs::path dir = base / ("bench_solver_program_" + std::to_string(::getpid()));
	std::error_code ec;
	fs::create_directories(dir, ec);
	if (ec) {
		std::fprintf(stderr, "Cannot create the folder %s: %s\n", dir.c_str(), ec.message().c_str());
		return 1;
	}
	// the project names its materials by "${Project Directory}": links beside the copy
	const fs::path project = dir / "frost_example_wall.h6p";
	fs::copy_file(fs::path(HYGRION_TEST_DATA_DIR) / "app" / "frost_example_wall.h6p", project, ec);
	if (!ec)
		fs::create_directory_symlink(fs::path(HYGRION_EXAMPLES_DIR) / "materials", dir / "materials", ec);
	if (!ec)
		fs::create_directory_symlink(fs::path(HYGRION_EXAMPLES_DIR) / "climate", dir / "climate", ec);
	if (ec) {
		std::fprintf(stderr, "Cannot prepare the project in %s: %s\n", dir.c_str(), ec.message().c_str());
		return 1;
	}

	std::printf("HygrionSolver: %s\nProject: ten years of the frost example wall, one thread, in %s\n\n",
				solver.c_str(), dir.c_str());
	const double periodic = solve(solver, project, "periodic", "");
	if (periodic < 0)
		return 1;
	std::printf("periodic restart blocks            %8.2f s\n", periodic);
	const double finalOnly = solve(solver, project, "final_only", "--disable-periodic-restart-file-writing");
	if (finalOnly < 0)
		return 1;
	std::printf("final restart block only           %8.2f s\n", finalOnly);
	std::printf("extra time of the periodic blocks  %8.2f s (%.1f %%)\n", periodic - finalOnly,
				100 * (periodic - finalOnly) / finalOnly);

	bool same = true;
	std::size_t files = 0;
	for (const fs::directory_entry & e : fs::directory_iterator(dir / "periodic" / "results")) {
		++files;
		const fs::path other = dir / "final_only" / "results" / e.path().filename();
		if (!fs::exists(other) || contentWithoutCreation(e.path()) != contentWithoutCreation(other)) {
			std::fprintf(stderr, "%s and %s differ.\n", e.path().c_str(), other.c_str());
			same = false;
		}
	}
	for (const fs::directory_entry & e : fs::directory_iterator(dir / "final_only" / "results"))
		if (!fs::exists(dir / "periodic" / "results" / e.path().filename())) {
			std::fprintf(stderr, "%s was written by one run only.\n", e.path().c_str());
			same = false;
		}
	if (fileContent(dir / "periodic" / "var" / "restart.bin") != fileContent(dir / "final_only" / "var" / "restart.bin")) {
		std::fprintf(stderr, "The two runs wrote other restart data.\n");
		same = false;
	}
	if (files == 0) {
		std::fprintf(stderr, "No output files were written.\n");
		same = false;
	}
	if (!same)
		return 1;
	std::printf("\nBoth runs wrote the same %zu output files and the same restart data.\n", files);
	fs::remove_all(dir, ec);
	return 0;
}
