// Memory and time of VornOutputConverter on long output files: an output file of 1,000 values
// per time point with 2,000 and with 20,000 time points, in text and binary form, is converted
// by the built program: "list" and "bin" on the text file, "ascii" with "--timeindex" on the
// binary file, "generic --csv" and the Tecplot general file on the text file (a profile of 1,000
// cells), "generic --block" and the Tecplot 2D finite elements on a text file of a 2D field of
// 40 x 25 cells. For each run the peak resident memory of the program (getrusage of the child)
// and the wall time are printed. The program fails (exit code 1) when a command needs 64 MiB or
// more, when its peak grows by 4 MiB or more from the short to the long file, or when "bin"
// takes more than three times as long as "list" on the long text file.
//
// Usage: bench_converter [folder for the generated files, default TMPDIR or /tmp]

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

namespace {

const unsigned int VALUES = 1000;

/*! A row of 1,000 elements: one layer of 1 mm cells. */
void writeGeometry(const std::string & fileName) {
	RESFILE::GeoFile geo;
	geo.m_materials.resize(1);
	geo.m_materials[0].ID = 1;
	geo.m_materials[0].name = "Brick";
	geo.m_grid.xWidths.assign(VALUES, 0.001);
	geo.m_grid.yWidths = {1};
	geo.m_grid.zWidths = {1};
	for (unsigned int e = 0; e < VALUES; ++e) {
		RESFILE::GeoFile::Element el;
		el.n = e;
		el.i = e;
		el.x = 0.001 * (e + 0.5);
		el.y = 0.5;
		geo.m_elements.push_back(el);
	}
	for (unsigned int s = 0; s <= VALUES; ++s) {
		RESFILE::GeoFile::Side side;
		side.n = s;
		side.i = s;
		side.x = 0.001 * s;
		side.y = 0.5;
		geo.m_sides.push_back(side);
	}
	geo.m_isBinary = true;
	geo.m_filename = KOR::Path(fileName);
	geo.write(nullptr);
}

/*! A 2D field of 1,000 elements: 40 columns of 1 cm, 25 rows of 2 cm. */
void writeFieldGeometry(const std::string & fileName) {
	RESFILE::GeoFile geo;
	geo.m_materials.resize(1);
	geo.m_materials[0].ID = 1;
	geo.m_materials[0].name = "Brick";
	geo.m_grid.xWidths.assign(40, 0.01);
	geo.m_grid.yWidths.assign(25, 0.02);
	geo.m_grid.zWidths = {1};
	for (unsigned int e = 0; e < VALUES; ++e) {
		RESFILE::GeoFile::Element el;
		el.n = e;
		el.i = e % 40;
		el.j = e / 40;
		el.x = 0.01 * (el.i + 0.5);
		el.y = 0.02 * (el.j + 0.5);
		geo.m_elements.push_back(el);
	}
	RESFILE::GeoFile::Side side;
	geo.m_sides.push_back(side);
	geo.m_isBinary = true;
	geo.m_filename = KOR::Path(fileName);
	geo.write(nullptr);
}

/*! Temperatures of the 1,000 elements at 'count' hourly time points. */
void writeOutput(const std::string & fileName, bool binary, unsigned int count,
				 const char * geometry = "geometry.g6b")
{
	RESFILE::ResFile rf;
	rf.m_filename = KOR::Path(fileName);
	rf.m_isBinary = binary;
	rf.m_type = RESFILE::ResFile::FIELD;
	rf.m_projectFileName = "bench.h6p";
	rf.m_geoFileName = KOR::Path(geometry);
	rf.m_quantity = "Temperature";
	rf.m_quantityKeyword = "Temperature";
	rf.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	rf.m_timeType = RESFILE::ResFile::TIME_NONE;
	rf.m_valueUnit = "C";
	rf.m_timeUnit = "h";
	rf.m_startYear = 2020;
	for (unsigned int e = 0; e < VALUES; ++e)
		rf.m_nums.push_back(e);
	std::vector<double> row(VALUES);
	rf.writeRows(count, [&](std::size_t t, std::vector<double> & values) {
		for (unsigned int e = 0; e < VALUES; ++e)
			row[e] = 20.0 + 0.001 * e + 0.25 * static_cast<double>(t % 97);
		values = row;
		return 3600.0 * static_cast<double>(t);
	}, nullptr);
}

struct Measurement {
	int		exitCode = -1;
	double	peakMiB = 0;
	double	seconds = 0;
};

/*! Runs the converter with the arguments in 'dir', its output discarded. */
Measurement runConverter(const std::vector<std::string> & args, const std::string & dir) {
	std::vector<char *> argv;
	const std::string program = VORN_OUTPUT_CONVERTER;
	argv.push_back(const_cast<char *>(program.c_str()));
	for (const std::string & a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);

	Measurement m;
	const auto start = std::chrono::steady_clock::now();
	const pid_t pid = ::fork();
	if (pid < 0)
		return m;
	if (pid == 0) {
		const int null = ::open("/dev/null", O_WRONLY);
		if (null < 0 || ::chdir(dir.c_str()) != 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0)
			::_exit(127);
		::execv(program.c_str(), argv.data());
		::_exit(127);
	}
	int status = 0;
	struct rusage usage {};
	if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
		m.exitCode = WEXITSTATUS(status);
	m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	m.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;	// kilobytes on Linux
	return m;
}

} // namespace


int main(int argc, char * argv[]) {
	std::string base;
	if (argc > 1)
		base = argv[1];
	else {
		const char * tmp = std::getenv("TMPDIR");
		base = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
	}
	std::string pattern = base + "/bench_converter_XXXXXX";
	if (::mkdtemp(&pattern[0]) == nullptr) {
		std::fprintf(stderr, "Cannot create a folder in %s\n", base.c_str());
		return 1;
	}
	const std::string dir = pattern;

	struct Command {
		const char *				name;
		std::vector<std::string>	args;
	};
	bool ok = true;
	double peaks[2][3] = {};
	double times[2][3] = {};
	const int EXPORTS = 4;
	double exportPeaks[2][EXPORTS] = {};
	const unsigned int counts[2] = {2000, 20000};
	try {
		writeGeometry(dir + "/geometry.g6b");
		writeFieldGeometry(dir + "/field.g6b");
		for (int c = 0; c < 2; ++c) {
			const unsigned int n = counts[c];
			writeOutput(dir + "/data.h6o", false, n);
			writeOutput(dir + "/data.h6b", true, n);
			const std::string range = "--timeindex=" + std::to_string(n / 2) + "," + std::to_string(n / 2 + 9);
			const Command commands[3] = {
				{ "list", {"list", "data.h6o"} },
				{ "bin", {"bin", "data.h6o", "-o=converted.h6b", "--skip-geofile"} },
				{ "ascii --timeindex", {"ascii", "data.h6b", "-o=selected.h6o", "--skip-geofile", range} },
			};
			const auto textBytes = std::filesystem::file_size(dir + "/data.h6o");
			std::printf("%u time points x %u values (text file %.0f MiB)\n", n, VALUES,
						static_cast<double>(textBytes) / 1048576.0);
			for (int k = 0; k < 3; ++k) {
				const Measurement m = runConverter(commands[k].args, dir);
				std::printf("  %-18s exit %d  peak %7.1f MiB  %7.2f s\n", commands[k].name, m.exitCode, m.peakMiB,
							m.seconds);
				peaks[c][k] = m.peakMiB;
				times[c][k] = m.seconds;
				if (m.exitCode != 0)
					ok = false;
			}
			std::filesystem::remove(dir + "/converted.h6b");
			std::filesystem::remove(dir + "/selected.h6o");

			writeOutput(dir + "/field.h6o", false, n, "field.g6b");
			const Command exports[EXPORTS] = {
				{ "generic --csv", {"generic", "data.h6o", "--csv", "-o=profile.csv"} },
				{ "generic --block", {"generic", "field.h6o", "--block", "-o=field.txt"} },
				{ "tecplot general", {"tecplot", "data.h6o", "-o=general.dat"} },
				{ "tecplot --2DFE", {"tecplot", "field.h6o", "--2DFE", "-o=fe.dat"} },
			};
			const char * const written[EXPORTS] = {"/profile.csv", "/field.txt", "/general.dat", "/fe.dat"};
			for (int k = 0; k < EXPORTS; ++k) {
				const Measurement m = runConverter(exports[k].args, dir);
				std::error_code size;
				const auto bytes = std::filesystem::file_size(dir + written[k], size);
				std::printf("  %-18s exit %d  peak %7.1f MiB  %7.2f s  (writes %.0f MiB)\n", exports[k].name, m.exitCode,
							m.peakMiB, m.seconds, size ? 0.0 : static_cast<double>(bytes) / 1048576.0);
				exportPeaks[c][k] = m.peakMiB;
				if (m.exitCode != 0)
					ok = false;
				std::filesystem::remove(dir + written[k]);
			}
			std::filesystem::remove(dir + "/general.mcr");
		}
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		ok = false;
	}
	std::error_code ec;
	std::filesystem::remove_all(dir, ec);

	const char * const names[3] = {"list", "bin", "ascii --timeindex"};
	for (int k = 0; k < 3; ++k) {
		const double growth = peaks[1][k] - peaks[0][k];
		std::printf("%-18s peak %.1f MiB, growth from 2,000 to 20,000 time points %+.1f MiB\n", names[k],
					peaks[1][k], growth);
		if (peaks[1][k] >= 64 || peaks[0][k] >= 64 || growth >= 4) {
			std::printf("  FAILED: the limits are 64 MiB peak and 4 MiB growth\n");
			ok = false;
		}
	}
	const char * const exportNames[EXPORTS] = {"generic --csv", "generic --block", "tecplot general", "tecplot --2DFE"};
	for (int k = 0; k < EXPORTS; ++k) {
		const double growth = exportPeaks[1][k] - exportPeaks[0][k];
		std::printf("%-18s peak %.1f MiB, growth from 2,000 to 20,000 time points %+.1f MiB\n", exportNames[k],
					exportPeaks[1][k], growth);
		if (exportPeaks[1][k] >= 64 || exportPeaks[0][k] >= 64 || growth >= 4) {
			std::printf("  FAILED: the limits are 64 MiB peak and 4 MiB growth\n");
			ok = false;
		}
	}
	const double ratio = times[1][0] > 0 ? times[1][1] / times[1][0] : 0;
	std::printf("bin / list on the long text file: %.2f\n", ratio);
	if (ratio > 3) {
		std::printf("  FAILED: the limit is 3\n");
		ok = false;
	}
	return ok ? 0 : 1;
}
