#ifndef BenchFilesH
#define BenchFilesH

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

/*! File helpers of the benchmarks that compare the outputs of two solver runs. */
namespace bench {

/*! A file's content without the lines of the creation time ("CREATED = ..."). */
inline std::string contentWithoutCreation(const std::filesystem::path & file) {
	std::ifstream in(file, std::ios::binary);
	std::string result;
	std::string line;
	while (std::getline(in, line)) {
		std::size_t pos = 0;
		if (line.compare(0, 7, "CREATED") == 0) {
			pos = 7;
			while (pos < line.size() && line[pos] == ' ')
				++pos;
			if (pos > 7 && pos < line.size() && line[pos] == '=')
				continue;
		}
		result += line;
		result += '\n';
	}
	return result;
}


/*! A file's whole content. */
inline std::string fileContent(const std::filesystem::path & file) {
	std::ifstream in(file, std::ios::binary);
	std::ostringstream s;
	s << in.rdbuf();
	return s.str();
}


/*! The value of "key=" in the run metrics (log/summary.txt) of the output folder of a solver
	run; -1 when missing.
*/
inline double summaryValue(const std::filesystem::path & outputDir, const std::string & key) {
	std::ifstream in(outputDir / "log" / "summary.txt");
	std::string line;
	while (std::getline(in, line))
		if (line.compare(0, key.size() + 1, key + "=") == 0)
			return std::atof(line.c_str() + key.size() + 1);
	return -1;
}


/*! The 1-minute load average of the machine (/proc/loadavg); -1 when unknown. Printed beside
	wall times measured on a shared machine.
*/
inline double loadAverage() {
	std::ifstream in("/proc/loadavg");
	double load = -1;
	in >> load;
	return in ? load : -1;
}


/*! The programs a benchmark compares: those given, or 'own' (the solver of this build) when
	none is given. False, with a message, for more than two or for one that does not exist.
*/
inline bool checkPrograms(std::vector<std::string> & programs, const char * own) {
	if (programs.empty())
		programs.push_back(own);
	if (programs.size() > 2) {
		std::fprintf(stderr, "At most two programs can be compared.\n");
		return false;
	}
	for (const std::string & p : programs)
		if (!std::filesystem::is_regular_file(p)) {
			std::fprintf(stderr, "No program %s.\n", p.c_str());
			return false;
		}
	return true;
}


/*! True when 'arg' is the option 'key' (e.g. "--runs=") with a count: sets 'count' to it, at
	least 1.
*/
inline bool countOption(const std::string & arg, const std::string & key, int & count) {
	if (arg.compare(0, key.size(), key) != 0)
		return false;
	count = std::max(1, std::atoi(arg.c_str() + key.size()));
	return true;
}


/*! The folder of a benchmark's runs, <name>_<process id> below TMPDIR (or /tmp), created; empty,
	with a message, when it cannot be created.
*/
inline std::filesystem::path runFolder(const std::string & name) {
	const char * tmp = std::getenv("TMPDIR");
	const std::filesystem::path dir = std::filesystem::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp")
									  / (name + "_" + std::to_string(::getpid()));
	std::error_code ec;
	std::filesystem::create_directories(dir, ec);
	if (ec) {
		std::fprintf(stderr, "Cannot create the folder %s: %s\n", dir.c_str(), ec.message().c_str());
		return std::filesystem::path();
	}
	return dir;
}


/*! True when no filter is given or 'name' contains one of them (the option --case). */
inline bool picked(const std::vector<std::string> & filters, const std::string & name) {
	return filters.empty() || std::any_of(filters.begin(), filters.end(), [&](const std::string & f) {
		return name.find(f) != std::string::npos;
	});
}


/*! The median of the values (0 for none). */
inline double median(std::vector<double> v) {
	std::sort(v.begin(), v.end());
	return v.empty() ? 0 : (v.size() % 2 == 1 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]));
}


/*! Whether the runs in the output folders 'a' and 'b' wrote the same output files (but for the
	time of creation in each file's head) and the same restart data; reports every difference.
*/
inline bool sameResults(const std::filesystem::path & a, const std::filesystem::path & b) {
	namespace fs = std::filesystem;
	bool same = true;
	std::size_t files = 0;
	for (const fs::directory_entry & e : fs::directory_iterator(a / "results")) {
		++files;
		const fs::path other = b / "results" / e.path().filename();
		if (!fs::exists(other) || contentWithoutCreation(e.path()) != contentWithoutCreation(other)) {
			std::fprintf(stderr, "%s and %s differ.\n", e.path().c_str(), other.c_str());
			same = false;
		}
	}
	for (const fs::directory_entry & e : fs::directory_iterator(b / "results"))
		if (!fs::exists(a / "results" / e.path().filename())) {
			std::fprintf(stderr, "%s was written by one run only.\n", e.path().c_str());
			same = false;
		}
	if (fileContent(a / "var" / "restart.bin") != fileContent(b / "var" / "restart.bin")) {
		std::fprintf(stderr, "%s and %s hold other restart data.\n", a.c_str(), b.c_str());
		same = false;
	}
	if (files == 0) {
		std::fprintf(stderr, "No output files in %s.\n", a.c_str());
		same = false;
	}
	return same;
}

/*! The rows of a text file whose rows start with a number (an output file's values, a log's
	table): each row's numbers, the time first in an output file.
*/
inline std::vector<std::vector<double> > numberRows(const std::filesystem::path & file) {
	std::ifstream in(file);
	std::vector<std::vector<double> > all;
	std::string line;
	while (std::getline(in, line)) {
		const std::size_t first = line.find_first_not_of(" \t");
		if (first == std::string::npos || !(line[first] >= '0' && line[first] <= '9'))
			continue;
		std::istringstream s(line);
		std::vector<double> row;
		for (double v; s >> v; )
			row.push_back(v);
		if (!row.empty())
			all.push_back(row);
	}
	return all;
}

/*! What a run of HygrionSolver on a project left: its exit code, its wall time, and the last row
	of its integrator statistics (log/integrator_cvode_stats.tsv): the simulated time reached, the
	steps, the Newton convergence failures and the error test failures (-1 without statistics).
*/
struct SolverRun {
	int		exitCode = -1;
	double	seconds = 0;
	double	hours = 0;
	long	steps = -1, convFails = -1, errFails = -1;
};

/*! Runs 'solver' on one thread on the project file, quietly, stopped after 'limit' seconds of
	wall time (SIGINT); the results lie in the folder of the project's name beside it.
*/
inline SolverRun runSolver(const std::string & solver, const std::filesystem::path & project, double limit) {
	const std::string command = "timeout -s INT " + std::to_string(limit) + " '" + solver
								+ "' --verbosity-level=0 --num-threads=1 '" + project.string() + "' >/dev/null 2>&1";
	SolverRun r;
	const auto start = std::chrono::steady_clock::now();
	r.exitCode = std::system(command.c_str());
	r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	// Time [s], Steps, RhsEvals, LinSetups, NIters, NConvFails, NErrFails, Order, StepSize [s]
	const std::vector<std::vector<double> > stats =
		numberRows(project.parent_path() / project.stem() / "log" / "integrator_cvode_stats.tsv");
	if (!stats.empty() && stats.back().size() >= 7) {
		r.hours = stats.back()[0] / 3600;
		r.steps = static_cast<long>(stats.back()[1]);
		r.convFails = static_cast<long>(stats.back()[5]);
		r.errFails = static_cast<long>(stats.back()[6]);
	}
	return r;
}

} // namespace bench

#endif // BenchFilesH
