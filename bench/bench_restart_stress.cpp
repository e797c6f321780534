// Killed and damaged runs of HygrionSolver: ten years of the example wall (discretised, its twelve
// hourly output files), computed once without interruption, then killed with SIGKILL at 20
// moments (some during the set-up of a continued run, while it cuts the output files, the others
// while it computes), each kill followed by "--restart", until the run reaches its end. After
// every kill each output file must hold every row up to the restart file's check point, with
// times that strictly increase (no row lost or written twice); at the end every file must hold
// the rows of the uninterrupted run. Then 30 random single-byte damages of the restart file of a
// killed run: "--restart" must refuse each, leaving every result file byte for byte as it was;
// and 5 of its check sum file beside the good restart file, refused or, when the entry of the
// file's own block survived, continued. The same damages without the check sum file (a restart file of
// an earlier version) are counted as refused or taken by the plausibility checks alone
// ("--restart --test-init"; an informative figure, no failure).
//
// Prints the figures; exit code 1 when a row was lost or doubled, a continued run failed, the
// final rows differ from the uninterrupted run's, or a damaged file was taken.
//
// Usage: bench_restart_stress [seed [folder for the runs, default TMPDIR or /tmp]]
//        (runs the HygrionSolver and HygrionDiscretiser of this build)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <KOR_Path.h>

#include <RESFILE_ResFile.h>

#include <STEPRA_SolverControlFramework.h>

#include "BenchFiles.h"

namespace fs = std::filesystem;

namespace {

using bench::fileContent;

/*! End of the simulation: ten years of 365 days, in s. */
const double T_END = 3650 * 86400.0;

/*! A started solver process. */
struct Run {
	pid_t pid = -1;
};


/*! Starts HygrionSolver on 'project' in its folder with the output folder 'outputDir' and the
	extra arguments; its output goes to "<outputDir>.log".
*/
Run start(const fs::path & project, const std::string & outputDir, const std::vector<std::string> & extra) {
	std::vector<std::string> args = {HYGRION_SOLVER, "--verbosity-level=0", "--num-threads=1",
									 "--output-dir=" + outputDir};
	args.insert(args.end(), extra.begin(), extra.end());
	args.push_back(project.filename().string());
	const std::string log = (project.parent_path() / (outputDir + ".log")).string();
	Run run;
	run.pid = ::fork();
	if (run.pid == 0) {
		if (::chdir(project.parent_path().c_str()) != 0)
			::_exit(127);
		const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
		if (fd >= 0) {
			::dup2(fd, 1);
			::dup2(fd, 2);
		}
		std::vector<char *> argv;
		for (std::string & a : args)
			argv.push_back(&a[0]);
		argv.push_back(nullptr);
		::execv(argv[0], argv.data());
		::_exit(127);
	}
	return run;
}


/*! Waits for the process; its exit code, or 128 + the signal that ended it. */
int wait(const Run & run) {
	int status = 0;
	if (::waitpid(run.pid, &status, 0) != run.pid)
		return -1;
	return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}


/*! True when the process has ended (it is reaped then; 'code' receives its exit code). */
bool ended(const Run & run, int & code) {
	int status = 0;
	if (::waitpid(run.pid, &status, WNOHANG) != run.pid)
		return false;
	code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	return true;
}


/*! The time points (s) of the complete rows of every output file in 'results', by file name. */
std::map<std::string, std::vector<double> > rowTimes(const fs::path & results) {
	std::map<std::string, std::vector<double> > times;
	for (const fs::directory_entry & e : fs::directory_iterator(results)) {
		const std::string ext = e.path().extension().string();
		if (ext != ".h6o" && ext != ".h6b")
			continue;
		RESFILE::ResFile file;
		try {
			file.readRowPositions(KOR::Path(e.path().string()), nullptr);
			times[e.path().filename().string()] = file.m_timepoints;
		}
		catch (...) {
			times[e.path().filename().string()] = {std::nan("")};
		}
	}
	return times;
}


/*! The values of every row of every output file in 'results' (for the comparison at the end). */
std::map<std::string, std::vector<std::vector<double> > > rowValues(const fs::path & results) {
	std::map<std::string, std::vector<std::vector<double> > > values;
	for (const fs::directory_entry & e : fs::directory_iterator(results)) {
		const std::string ext = e.path().extension().string();
		if (ext != ".h6o" && ext != ".h6b")
			continue;
		RESFILE::ResFile file;
		try {
			file.read(KOR::Path(e.path().string()), false, nullptr);
			std::vector<std::vector<double> > & rows = values[e.path().filename().string()];
			for (unsigned int i = 0; i < file.m_timepoints.size(); ++i) {
				const double * row = file.data(i);
				rows.emplace_back(row, row + file.m_nValues);
			}
		}
		catch (...) {
		}
	}
	return values;
}


/*! The bytes of every file of the results folder below 'outputRoot'. */
std::map<std::string, std::string> resultBytes(const fs::path & outputRoot) {
	std::map<std::string, std::string> files;
	for (const fs::directory_entry & e : fs::directory_iterator(outputRoot / "results"))
		files[e.path().filename().string()] = fileContent(e.path());
	return files;
}


/*! Rows of an output file after a kill, compared with the uninterrupted run's: the rows up to
	the check point that are missing, and the rows that do not come after the one before them.
*/
struct RowCheck {
	std::size_t missing = 0;
	std::size_t doubled = 0;
};

RowCheck checkRows(const std::vector<double> & rows, const std::vector<double> & reference, double checkPoint) {
	RowCheck c;
	for (std::size_t i = 1; i < rows.size(); ++i)
		if (!(rows[i] > rows[i - 1]))
			++c.doubled;
	if (!rows.empty() && std::isnan(rows[0]))
		c.missing = reference.size();	// unreadable
	for (std::size_t i = 0; i < reference.size() && reference[i] <= checkPoint + 1e-6; ++i)
		if (i >= rows.size() || std::fabs(rows[i] - reference[i]) > 1e-3)
			++c.missing;
	return c;
}


/*! Copies a folder (replacing the target). */
void copyFolder(const fs::path & from, const fs::path & to) {
	std::error_code ec;
	fs::remove_all(to, ec);
	fs::copy(from, to, fs::copy_options::recursive);
}

} // namespace


int main(int argc, char * argv[]) {
	const unsigned int seed = argc > 1 ? static_cast<unsigned int>(std::strtoul(argv[1], nullptr, 10)) : 185u;
	const char * tmp = std::getenv("TMPDIR");
	const fs::path base = argc > 2 ? fs::path(argv[2]) : fs::path(tmp != nullptr ? tmp : "/tmp");
	const fs::path dir = base / ("bench_restart_stress_" + std::to_string(::getpid()));
	std::error_code ec;
	fs::create_directories(dir, ec);
	fs::create_directory_symlink(fs::path(HYGRION_EXAMPLES_DIR) / "materials", dir / "materials", ec);
	fs::create_directory_symlink(fs::path(HYGRION_EXAMPLES_DIR) / "climate", dir / "climate", ec);
	// the example wall discretised, for ten years
	const fs::path project = dir / "wall.h6p";
	const std::string discretise = std::string("'") + HYGRION_DISCRETISER + "' '" + HYGRION_EXAMPLES_DIR
								   + "/two_layer_wall.h6p' -o '" + project.string() + "' >/dev/null 2>&1";
	if (std::system(discretise.c_str()) != 0) {
		std::fprintf(stderr, "The discretisation failed: %s\n", discretise.c_str());
		return 1;
	}
	{
		std::string text = fileContent(project);
		const std::string end = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
		const std::size_t pos = text.find(end);
		if (pos == std::string::npos) {
			std::fprintf(stderr, "The example's end time was not found.\n");
			return 1;
		}
		text.replace(pos, end.size(), "<KOR:Parameter name=\"End\" unit=\"d\">3650</KOR:Parameter>");
		std::FILE * f = std::fopen(project.c_str(), "wb");
		std::fwrite(text.data(), 1, text.size(), f);
		std::fclose(f);
	}
	std::mt19937 random(seed);
	std::printf("HygrionSolver: %s\nProject: ten years of the discretised example wall, one thread, in %s (seed %u)\n\n",
				HYGRION_SOLVER, dir.c_str(), seed);

	// the uninterrupted run
	const auto t0 = std::chrono::steady_clock::now();
	if (wait(start(project, "reference", {})) != 0) {
		std::fprintf(stderr, "The uninterrupted run failed (see %s/reference.log).\n", dir.c_str());
		return 1;
	}
	const double referenceSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
	const std::map<std::string, std::vector<double> > reference = rowTimes(dir / "reference" / "results");
	std::size_t referenceRows = 0;
	for (const auto & r : reference)
		referenceRows += r.second.size();
	std::printf("uninterrupted run: %.1f s, %zu output files, %zu rows\n\n", referenceSeconds, reference.size(),
				referenceRows);

	// 20 kills spread over the ten years: the k-th when the rows of the largest output file reach
	// a random point of the k-th twentieth of the period (the check point lies up to 5 s of
	// computing before, since blocks come with the flushes of the outputs); every fourth early in
	// the continued run's set-up instead, while it checks and cuts the output files
	std::string watched;
	std::uintmax_t watchedSize = 0;
	for (const auto & r : reference) {
		const std::uintmax_t size = fs::file_size(dir / "reference" / "results" / r.first, ec);
		if (!ec && size > watchedSize) {
			watched = r.first;
			watchedSize = size;
		}
	}
	bool failed = false;
	const KOR::Path restartFile((dir / "killed" / "var" / "restart.bin").string());
	std::size_t missing = 0;
	std::size_t doubled = 0;
	int restarts = 0;
	std::printf(" kill  at                     check point (a)   rows missing  rows doubled\n");
	for (int kill = 1; kill <= 20; ++kill) {
		const bool first = kill == 1;
		const Run run = start(project, "killed", first ? std::vector<std::string>() : std::vector<std::string>{"--restart"});
		restarts += first ? 0 : 1;
		const bool early = kill % 4 == 0;
		// a twentieth of the period, or a little after the check point when that lies later (the
		// continued run writes rows from there); the first kill once there is a check point
		const double checkPointBefore = STEPRA::SolverControlFramework::lastRestartBlockTime(restartFile) / T_END;
		const double fraction = std::max((kill - 1 + std::uniform_real_distribution<double>(0.2, 0.8)(random)) / 20,
										 checkPointBefore + 0.01);
		const double delay = std::uniform_real_distribution<double>(0.01, 0.3)(random);
		const auto started = std::chrono::steady_clock::now();
		int code = 0;
		bool done = false;
		for (;;) {
			if (ended(run, code)) {
				done = true;
				break;
			}
			if (early) {
				if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= delay)
					break;
			}
			else {
				// past the set-up, which cuts the file back to the check point
				const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
				const std::uintmax_t size = fs::file_size(dir / "killed" / "results" / watched, ec);
				if (!ec && elapsed > 0.5 && size >= fraction * watchedSize
					&& (!first || STEPRA::SolverControlFramework::lastRestartBlockTime(restartFile) > 0))
				{
					break;
				}
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(early ? 2 : 10));
		}
		if (done) {
			// the run ended before its kill: it must have completed
			std::printf("%5d  run ended before the kill with exit code %d\n", kill, code);
			if (code != 0)
				failed = true;
			break;
		}
		char at[64];
		if (early)
			std::snprintf(at, sizeof(at), "set-up, %.3f s", delay);
		else
			std::snprintf(at, sizeof(at), "rows at %.3f a", fraction * 10);
		::kill(run.pid, SIGKILL);
		wait(run);
		const double checkPoint = STEPRA::SolverControlFramework::lastRestartBlockTime(restartFile);
		const std::map<std::string, std::vector<double> > rows = rowTimes(dir / "killed" / "results");
		RowCheck all;
		for (const auto & r : reference) {
			const auto it = rows.find(r.first);
			const RowCheck c = checkRows(it == rows.end() ? std::vector<double>() : it->second, r.second, checkPoint);
			all.missing += c.missing;
			all.doubled += c.doubled;
		}
		missing += all.missing;
		doubled += all.doubled;
		std::printf("%5d  %-21s  %15.3f  %13zu  %12zu\n", kill, at, checkPoint / T_END * 10, all.missing,
					all.doubled);
		// a snapshot of a killed run in the middle, for the damages below
		if (kill == 10)
			copyFolder(dir / "killed", dir / "snapshot");
	}
	// the last continued run to the end
	const int last = wait(start(project, "killed", {"--restart"}));
	++restarts;
	if (last != 0) {
		std::fprintf(stderr, "The last continued run failed with exit code %d (see %s/killed.log).\n", last, dir.c_str());
		failed = true;
	}
	const std::map<std::string, std::vector<double> > finalRows = rowTimes(dir / "killed" / "results");
	const bool sameRows = finalRows == reference;
	double largest = 0;
	std::string largestFile;
	{
		const auto a = rowValues(dir / "reference" / "results");
		const auto b = rowValues(dir / "killed" / "results");
		for (const auto & f : a) {
			const auto it = b.find(f.first);
			if (it == b.end() || it->second.size() != f.second.size())
				continue;
			double scale = 0;
			for (const auto & row : f.second)
				for (double v : row)
					scale = std::max(scale, std::fabs(v));
			for (std::size_t i = 0; i < f.second.size(); ++i)
				for (std::size_t j = 0; j < f.second[i].size() && j < it->second[i].size(); ++j) {
					const double d = std::fabs(f.second[i][j] - it->second[i][j]) / std::max(scale, 1e-30);
					if (d > largest) {
						largest = d;
						largestFile = f.first;
					}
				}
		}
	}
	std::printf("\n%d continued runs; after the kills %zu rows missing up to the check point, %zu rows doubled\n",
				restarts, missing, doubled);
	std::printf("at the end: the rows of the uninterrupted run in every file: %s; largest difference of a value "
				"relative to the largest value of its file: %.2e (%s)\n", sameRows ? "yes" : "NO", largest,
				largestFile.c_str());
	if (missing > 0 || doubled > 0 || !sameRows)
		failed = true;

	// damages of the snapshot's restart file (and check sum file): refused, results untouched
	if (!fs::exists(dir / "snapshot")) {
		std::fprintf(stderr, "No snapshot of a killed run was taken.\n");
		return 1;
	}
	const std::string good = fileContent(dir / "snapshot" / "var" / "restart.bin");
	const std::string goodSums = fileContent(dir / "snapshot" / "var" / "restart.bin.sum");
	int refused = 0;
	int taken = 0;
	int sumsRefused = 0;
	int sumsContinued = 0;
	int refusedWithoutSums = 0;
	int takenWithoutSums = 0;
	auto damage = [&](std::string bytes) {
		const std::size_t pos = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
		const int change = std::uniform_int_distribution<int>(1, 255)(random);
		bytes[pos] = static_cast<char>(static_cast<unsigned char>(bytes[pos]) ^ change);
		return bytes;
	};
	auto write = [](const fs::path & path, const std::string & bytes) {
		std::FILE * f = std::fopen(path.c_str(), "wb");
		std::fwrite(bytes.data(), 1, bytes.size(), f);
		std::fclose(f);
	};
	for (int d = 0; d < 35; ++d) {
		const bool sumFile = d >= 30;
		copyFolder(dir / "snapshot", dir / "damaged");
		const std::string bad = damage(sumFile ? goodSums : good);
		write(dir / "damaged" / "var" / (sumFile ? "restart.bin.sum" : "restart.bin"), bad);
		const std::map<std::string, std::string> before = resultBytes(dir / "damaged");
		// (a damaged check sum file beside a good restart file: refused, or continued when the
		// entry of the file's block is intact; "--test-init" tells which without the run)
		const int code = wait(start(project, "damaged", sumFile ? std::vector<std::string>{"--restart", "--test-init"}
														: std::vector<std::string>{"--restart"}));
		const bool untouched = resultBytes(dir / "damaged") == before;
		if (sumFile) {
			if (code == 1 && untouched)
				++sumsRefused;
			else if (code == 0 && untouched)
				++sumsContinued;
			else
				failed = true;
			continue;
		}
		if (code == 1 && untouched) {
			++refused;
		}
		else {
			++taken;
			std::fprintf(stderr, "Damage %d was taken (exit code %d, results %s).\n", d + 1, code,
						 untouched ? "untouched" : "changed");
		}
		// the same damage without check sum file: the plausibility checks alone
		fs::remove(dir / "damaged" / "var" / "restart.bin.sum");
		const int plain = wait(start(project, "damaged", {"--restart", "--test-init"}));
		if (plain == 1)
			++refusedWithoutSums;
		else
			++takenWithoutSums;
	}
	std::printf("\n30 single-byte damages of the restart file: %d refused with every result file as it was, %d "
				"taken\n", refused, taken);
	std::printf("5 single-byte damages of its check sum file (the restart file good): %d refused, %d continued (the "
				"block's own check sum intact)\n", sumsRefused, sumsContinued);
	std::printf("the 30 damages of the restart file without check sum file: %d refused by the plausibility checks, "
				"%d taken\n", refusedWithoutSums, takenWithoutSums);
	if (taken > 0)
		failed = true;
	if (failed)
		return 1;
	fs::remove_all(dir, ec);
	return 0;
}
