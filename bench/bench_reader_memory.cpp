// Peak memory of the readers of large text files: a project file of 200 MB (its description one
// line of 200 MB, and once more with its widths of the grid as a line of 200 MB), a material
// file with a comment line of 200 MB and one whose name is a line of 200 MB, a CCD climate file
// with a comment line of 200 MB and an EPW file with a COMMENTS 1 line of 200 MB.
//
// Each file is read in a child process of its own: the child resets its peak resident memory
// (/proc/self/clear_refs), notes its resident memory as the base, reads the file and reports
// the peak (VmHWM). The figures printed are the base and the growth of the peak over it as a
// multiple of the file size. The program fails (exit code 1) when reading the project with the
// long description or the material file with the long comment grows the peak by more than 2.5
// times the file size; the other files are measured only: the grid of 200 MB is some 30 million
// widths, which take more room as numbers than as text, and the name of a material is held
// twice (as the text of its language and in the form that holds every language).
//
// Usage: bench_reader_memory [folder for the generated files, default TMPDIR or /tmp]
//                            [size of the long line in MB, default 200]

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <HYGRION_Project.h>
#include <MM_Material.h>
#include <MTEO_ClimateDataLoader.h>

namespace {

/*! A message handler that writes nothing (the readers report their progress). */
class Quiet : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

/*! A value from /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when it is not there. */
long statusKB(const char * key) {
	std::ifstream in("/proc/self/status");
	std::string line;
	const std::string prefix = std::string(key) + ":";
	while (std::getline(in, line))
		if (line.compare(0, prefix.size(), prefix) == 0)
			return std::atol(line.c_str() + prefix.size());
	return -1;
}

/*! Writes 'bytes' bytes of a line of words (no line feed) to the stream, in pieces. */
void writeLongText(std::ostream & out, std::size_t bytes, const std::string & word) {
	std::string piece;
	while (piece.size() < 65536)
		piece += word;
	while (bytes >= piece.size()) {
		out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
		bytes -= piece.size();
	}
	out.write(piece.data(), static_cast<std::streamsize>(bytes));
}

/*! A project file: a small wall whose description (or grid widths) is the long line. */
void writeProject(const std::string & fileName, std::size_t bytes, bool longGrid) {
	std::ofstream out(fileName, std::ios_base::binary);
	out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<ProjectInfo created=\"2024-05-06 09:00\" lastEdited=\"2024-05-06 09:00\">\n"
		   "\t\t<ProjectName>Long line</ProjectName>\n"
		   "\t\t<Description>";
	if (longGrid)
		out << "A wall of many thin layers.";
	else
		writeLongText(out, bytes, "a long description ");
	out << "</Description>\n"
		   "\t</ProjectInfo>\n"
		   "\t<Init>\n"
		   "\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>\n"
		   "\t\t\t<Interval>\n"
		   "\t\t\t\t<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>\n"
		   "\t\t\t</Interval>\n"
		   "\t\t</SimulationParameter>\n"
		   "\t</Init>\n"
		   "\t<Discretization>\n"
		   "\t\t<XSteps unit=\"m\">";
	if (longGrid)
		writeLongText(out, bytes, "0.0125 ");
	else
		out << "0.2 0.05";
	out << "</XSteps>\n"
		   "\t</Discretization>\n"
		   "</HygrionProject>\n";
}

/*! A material file whose name, or a comment line in it, is the long line. */
void writeMaterial(const std::string & fileName, std::size_t bytes, bool longName) {
	std::ofstream out(fileName, std::ios_base::binary);
	out << "H6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = ";
	if (longName) {
		writeLongText(out, bytes, "brick ");
		out << "\n";
	}
	else {
		out << "Brick\n; ";
		writeLongText(out, bytes, "measured in 2019 ");
		out << "\n";
	}
	out << "\n[STORAGE_BASE_PARAMETERS]\n"
		   "  RHO                      = 1800 kg/m3\n"
		   "  CE                       = 850 J/kgK\n"
		   "  THETA_POR                = 0.3 m3/m3\n"
		   "  THETA_EFF                = 0.28 m3/m3\n\n"
		   "[TRANSPORT_BASE_PARAMETERS]\n"
		   "  LAMBDA                   = 0.6 W/mK\n";
}

/*! A CCD file of a year of temperatures behind a comment line that is the long line. */
void writeCCD(const std::string & fileName, std::size_t bytes) {
	std::ofstream out(fileName, std::ios_base::binary);
	out << "# ";
	writeLongText(out, bytes, "measured ");
	out << "\nTemperature C\n";
	for (unsigned int h = 1; h <= 8760; ++h)
		out << (h / 24) << ' ' << (h % 24) << ":00:00 " << 5 + (h % 24) * 0.25 << '\n';
}

/*! An EPW file of a year whose COMMENTS 1 line is the long line. */
void writeEPW(const std::string & fileName, std::size_t bytes) {
	std::ofstream out(fileName, std::ios_base::binary);
	out << "LOCATION,Somewhere,-,Nowhere,generated,000000,50.0,10.0,1.0,100.0\n"
		   "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
		   "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,";
	writeLongText(out, bytes, "generated ");
	out << "\nCOMMENTS 2,\nDATA PERIODS,1,1,Data,Sunday,1/1,12/31\n";
	for (unsigned int i = 0; i < 8760; ++i)
		out << "2019,1," << i / 24 + 1 << ',' << i % 24 + 1 << ",60,A7A7A7A7*0?9?9?9?9?9?9?9A7A7A7A7A7A7*0*0E8*0*0,"
			<< 5 + (i % 24) * 0.25 << ",2.0,75,100000,9999,9999,300,500,0,0,999999,999999,999999,9999,180,3,5,5,"
			   "9999,99999,9,999999999,0,0.1,0,88,0.0,0,1\n";
}

struct Measure {
	const char *	m_what;
	std::string		m_file;
	bool			m_bounded;	///< must stay within 2.5 times the file size
	std::function<void(const std::string &)> m_read;
};

/*! Reads the file in a child process; the base and peak resident memory in kB, false when the
	child failed.
*/
bool measure(const Measure & m, long & base, long & peak) {
	int fds[2];
	if (::pipe(fds) != 0)
		return false;
	std::fflush(stdout);
	const pid_t pid = ::fork();
	if (pid < 0)
		return false;
	if (pid == 0) {
		::close(fds[0]);
		Quiet quiet;
		KOR::ThreadMessageHandlerScope scope(&quiet);
		KOR::Unit("m");		// the unit table is built before the base is taken
		{
			std::ofstream reset("/proc/self/clear_refs");
			reset << "5";
		}
		long result[2] = { statusKB("VmRSS"), 0 };
		try {
			m.m_read(m.m_file);
		}
		catch (KOR::Exception & ex) {
			std::fprintf(stderr, "%s: %s\n", m.m_what, ex.msgStack().c_str());
			std::_Exit(1);
		}
		result[1] = statusKB("VmHWM");
		if (::write(fds[1], result, sizeof(result)) != static_cast<ssize_t>(sizeof(result)))
			std::_Exit(1);
		std::_Exit(0);
	}
	::close(fds[1]);
	long result[2] = {0, 0};
	const bool got = ::read(fds[0], result, sizeof(result)) == static_cast<ssize_t>(sizeof(result));
	::close(fds[0]);
	int status = 0;
	::waitpid(pid, &status, 0);
	base = result[0];
	peak = result[1];
	return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace


int main(int argc, char * argv[]) {
	const char * tmp = std::getenv("TMPDIR");
	std::string folder = argc > 1 ? argv[1] : (tmp != nullptr ? tmp : "/tmp");
	const std::size_t megabytes = argc > 2 ? static_cast<std::size_t>(std::atol(argv[2])) : 200;
	const std::size_t bytes = megabytes * 1000000;
	folder += "/bench_reader_memory";
	std::filesystem::create_directories(folder);

	const std::vector<Measure> measures = {
		{ "project, long description", folder + "/description.h6p", true, [](const std::string & f) {
			HYGRION::Project p;
			p.readXML(f, false);
		} },
		{ "project, long grid", folder + "/grid.h6p", false, [](const std::string & f) {
			HYGRION::Project p;
			p.readXML(f, false);
		} },
		{ "material, long comment", folder + "/Brick_7.m6", true, [](const std::string & f) {
			MM::Material m;
			m.read(KOR::Path(f));
		} },
		{ "material, long name", folder + "/Brick_8.m6", false, [](const std::string & f) {
			MM::Material m;
			m.read(KOR::Path(f));
		} },
		{ "CCD climate, long comment", folder + "/temperature.ccd", false, [](const std::string & f) {
			std::vector<double> t, v;
			std::string comment, quantity, err;
			KOR::Unit unit;
			if (MTEO::ClimateDataLoader::readCCDFile(KOR::Path(f), t, v, comment, quantity, unit, err) != 0)
				throw KOR::Exception("CCD file not read: " + err, "[main]");
		} },
		{ "EPW climate, long comment", folder + "/climate.epw", false, [](const std::string & f) {
			MTEO::ClimateDataLoader r;
			r.readClimateDataEPW(KOR::Path(f), false);
		} },
	};
	writeProject(measures[0].m_file, bytes, false);
	writeProject(measures[1].m_file, bytes, true);
	writeMaterial(measures[2].m_file, bytes, false);
	writeMaterial(measures[3].m_file, bytes, true);
	writeCCD(measures[4].m_file, bytes);
	writeEPW(measures[5].m_file, bytes);

	std::printf("%-28s %10s %10s %10s %8s\n", "file", "size MB", "base MB", "growth MB", "factor");
	bool ok = true;
	for (const Measure & m : measures) {
		const double size = static_cast<double>(std::filesystem::file_size(m.m_file)) / 1e6;
		long base = 0;
		long peak = 0;
		if (!measure(m, base, peak)) {
			std::printf("%-28s failed\n", m.m_what);
			ok = false;
			continue;
		}
		const double growth = static_cast<double>(peak - base) * 1024 / 1e6;
		const double factor = growth / size;
		std::printf("%-28s %10.1f %10.1f %10.1f %8.2f%s\n", m.m_what, size, static_cast<double>(base) * 1024 / 1e6,
					growth, factor, m.m_bounded && factor > 2.5 ? "  above 2.5" : "");
		if (m.m_bounded && factor > 2.5)
			ok = false;
		std::filesystem::remove(m.m_file);
	}
	std::filesystem::remove(folder);
	return ok ? 0 : 1;
}
