// Peak memory of the readers of large text files with one line of 200 MB: project files whose
// description, list of grid widths or value of a parameter is that line, material files with a
// comment line or a name of that length, CCD climate files with a comment line (the first of
// the file, or one behind others; one also in ISO 8859-15, which is read into UTF-8) or a data
// line whose comment is that long, and EPW files with a COMMENTS 1 line or a data line whose field of
// data sources (which the reader skips) is that long.
//
// Each file is written, then read in a child process of its own: the child resets its peak
// resident memory (/proc/self/clear_refs), notes its resident memory as the base, reads the file
// and reports the peak (VmHWM). The figures printed are the base and the growth of the peak over
// it as a multiple of the file size. The program fails (exit code 1) when reading any of the
// files grows the peak by more than 2.5 times the file size. The grid of 200 MB is some 30
// million widths of 7 characters each, which as numbers take 1.14 times the room of their text;
// a list of widths of one digit each would take 4 times.
//
// Given the solver program, the same long lines are measured through a whole run of
// "HygrionSolver --test-init" on the example wall (examples/two_layer_wall.h6p with its
// materials and climate files; its outside takes the climate of the year's EPW file, the
// inside that of its CCD files):
// each case is a copy of the example in which one file carries the long line, and its peak
// resident memory (the maximum of the child process) is set against that of the unchanged copy,
// the base. The long grid is left out there: 30 million elements make a model of their own size.
// A run whose peak grows by more than 2.5 times the changed file fails the program too.
//
// Usage: bench_reader_memory [folder for the generated files, default TMPDIR or /tmp]
//                            [size of the long line in MB, default 200]
//                            [HygrionSolver [examples folder, default the source tree's]]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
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

/*! What the long line of a project file is. */
enum LongProjectLine {
	LONG_DESCRIPTION,
	LONG_GRID,
	LONG_PARAMETER		///< the value of the interval's end: "365" and blanks
};

/*! A project file: a small wall whose description, grid widths or parameter value is the long line. */
void writeProject(const std::string & fileName, std::size_t bytes, LongProjectLine longLine) {
	std::ofstream out(fileName, std::ios_base::binary);
	out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<ProjectInfo created=\"2024-05-06 09:00\" lastEdited=\"2024-05-06 09:00\">\n"
		   "\t\t<ProjectName>Long line</ProjectName>\n"
		   "\t\t<Description>";
	if (longLine == LONG_DESCRIPTION)
		writeLongText(out, bytes, "a long description ");
	else
		out << "A wall of many thin layers.";
	out << "</Description>\n"
		   "\t</ProjectInfo>\n"
		   "\t<Init>\n"
		   "\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>\n"
		   "\t\t\t<Interval>\n"
		   "\t\t\t\t<KOR:Parameter name=\"End\" unit=\"d\">365";
	if (longLine == LONG_PARAMETER)
		writeLongText(out, bytes, " ");
	out << "</KOR:Parameter>\n"
		   "\t\t\t</Interval>\n"
		   "\t\t</SimulationParameter>\n"
		   "\t</Init>\n"
		   "\t<Discretization>\n"
		   "\t\t<XSteps unit=\"m\">";
	if (longLine == LONG_GRID)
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

/*! A CCD file of a year of temperatures behind a comment line that is the long line (of
	'word' again and again), or with the comment of its first data line as the long line.
*/
void writeCCD(const std::string & fileName, std::size_t bytes, bool longDataLine,
			  const std::string & word = "measured ")
{
	std::ofstream out(fileName, std::ios_base::binary);
	if (!longDataLine) {
		out << "# ";
		writeLongText(out, bytes, word);
		out << "\n";
	}
	out << "Temperature C\n";
	for (unsigned int h = 1; h <= 8760; ++h) {
		out << (h / 24) << ' ' << (h % 24) << ":00:00 " << 5 + (h % 24) * 0.25;
		if (longDataLine && h == 1) {
			out << " # ";
			writeLongText(out, bytes, "measured ");
		}
		out << '\n';
	}
}

/*! An EPW file of a year whose COMMENTS 1 line is the long line, or whose first data line is,
	its field of data sources and uncertainties (which the reader skips) being long.
*/
void writeEPW(const std::string & fileName, std::size_t bytes, bool longDataLine) {
	std::ofstream out(fileName, std::ios_base::binary);
	out << "LOCATION,Somewhere,-,Nowhere,generated,000000,50.0,10.0,1.0,100.0\n"
		   "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
		   "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,";
	if (!longDataLine)
		writeLongText(out, bytes, "generated ");
	out << "\nCOMMENTS 2,\nDATA PERIODS,1,1,Data,Sunday,1/1,12/31\n";
	for (unsigned int i = 0; i < 8760; ++i) {
		out << "2019,1," << i / 24 + 1 << ',' << i % 24 + 1 << ",60,";
		if (longDataLine && i == 0)
			writeLongText(out, bytes, "A7");
		else
			out << "A7A7A7A7*0?9?9?9?9?9?9?9A7A7A7A7A7A7*0*0E8*0*0";
		out << ',' << 5 + (i % 24) * 0.25 << ",2.0,75,100000,9999,9999,300,500,0,0,999999,999999,999999,9999,180,3,5,5,"
			   "9999,99999,9,999999999,0,0.1,0,88,0.0,0,1\n";
	}
}

struct Measure {
	const char *	m_what;
	std::string		m_file;
	std::function<void(const std::string &)> m_write;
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

/*! Prints one row of the table: the file size in MB, a memory figure and the growth of the peak
	(both in kB) and the growth as a multiple of the file size; false when that is above 2.5.
*/
bool printRow(const char * what, double sizeMB, long memoryKB, long growthKB) {
	const double growth = static_cast<double>(growthKB) * 1024 / 1e6;
	const double factor = growth / sizeMB;
	std::printf("%-28s %10.1f %10.1f %10.1f %8.2f%s\n", what, sizeMB, static_cast<double>(memoryKB) * 1024 / 1e6,
				growth, factor, factor > 2.5 ? "  above 2.5" : "");
	return factor <= 2.5;
}

/*! Copies the example wall into 'folder': the project (with the EPW file as its climate data
	file), its materials and its climate files.
*/
std::string fileText(const std::string & fileName);

/*! Where 'marker' stands in 'text' from 'from' on; throws std::runtime_error when it does not
	(an example edited since the cases were written).
*/
std::size_t markedAt(const std::string & text, const std::string & marker, std::size_t from = 0) {
	const std::size_t at = text.find(marker, from);
	if (at == std::string::npos)
		throw std::runtime_error("the example holds no '" + marker + "'");
	return at;
}

void copyExample(const std::string & examples, const std::string & folder) {
	namespace fs = std::filesystem;
	fs::remove_all(folder);
	fs::create_directories(folder);
	fs::copy(examples + "/materials", folder + "/materials", fs::copy_options::recursive);
	fs::copy(examples + "/climate", folder + "/climate", fs::copy_options::recursive);
	std::string project = fileText(examples + "/two_layer_wall.h6p");
	const std::string module = "</BalanceEquationModule>\n";
	project.insert(markedAt(project, module) + module.size(),
				   "\t\t\t<ClimateDataFilePath>${Project Directory}/climate/Location.epw</ClimateDataFilePath>\n");
	// the outside takes its climate from the EPW file
	const std::size_t outside = markedAt(project, "<Interface name=\"Outside\"");
	const std::string end = "</Interface>";
	project.replace(outside, markedAt(project, end, outside) + end.size() - outside,
					"<Interface name=\"Outside\" type=\"EngineeringOutdoor\">\n"
					"\t\t\t\t<KOR:Parameter name=\"Orientation\" unit=\"Deg\">270</KOR:Parameter>\n"
					"\t\t\t\t<KOR:Parameter name=\"OutdoorHeatTransferCoefficient\" unit=\"W/m2K\">25</KOR:Parameter>\n"
					"\t\t\t\t<KOR:Parameter name=\"OutdoorConvectiveHeatTransferCoefficient\" unit=\"W/m2K\">25"
					"</KOR:Parameter>\n"
					"\t\t\t\t<KOR:Parameter name=\"OutdoorVaporTransferCoefficient\" unit=\"s/m\">7.5e-08</KOR:Parameter>\n"
					"\t\t\t\t<KOR:Flag name=\"UseHeatCond\">true</KOR:Flag>\n"
					"\t\t\t\t<KOR:Flag name=\"UseVapDiff\">true</KOR:Flag>\n"
					"\t\t\t\t<BCReference>Outside:OutdoorHeatConduction</BCReference>\n"
					"\t\t\t\t<BCReference>Outside:OutdoorVaporDiffusion</BCReference>\n"
					"\t\t\t\t<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>\n"
					"\t\t\t\t<OtherSideType>SideOutdoor</OtherSideType>\n"
					"\t\t\t</Interface>");
	std::ofstream(folder + "/two_layer_wall.h6p", std::ios_base::binary) << project;
}

/*! The text of the file. */
std::string fileText(const std::string & fileName) {
	std::ifstream in(fileName, std::ios_base::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

/*! Writes the file anew: its text up to 'at', the long line of 'bytes' bytes of 'word', then
	the text from 'resume' on ('resume' = 'at' inserts the long line).
*/
void writeWithLongText(const std::string & fileName, const std::string & text, std::size_t at, std::size_t resume,
					   std::size_t bytes, const std::string & word, const std::string & before = std::string(),
					   const std::string & after = std::string())
{
	std::ofstream out(fileName, std::ios_base::binary | std::ios_base::trunc);
	out.write(text.data(), static_cast<std::streamsize>(at));
	out << before;
	writeLongText(out, bytes, word);
	out << after;
	out.write(text.data() + resume, static_cast<std::streamsize>(text.size() - resume));
}

/*! One case of the program run: the file of the copy that gets the long line, and how. */
struct ProgramCase {
	const char *	m_what;
	/*! The file within the copy of the example. */
	const char *	m_file;
	/*! Puts the long line of 'bytes' bytes into the file of that text. */
	std::function<void(const std::string & file, const std::string & text, std::size_t bytes)> m_change;
};

/*! Runs "<solver> --test-init <project>" without its screen output; the peak resident memory of
	the run in kB, false when the run failed.
*/
bool runSolver(const std::string & solver, const std::string & project, long & peak) {
	std::fflush(stdout);
	const pid_t pid = ::fork();
	if (pid < 0)
		return false;
	if (pid == 0) {
		const int devNull = ::open("/dev/null", O_WRONLY);
		::dup2(devNull, 1);
		::dup2(devNull, 2);
		::execl(solver.c_str(), solver.c_str(), "--test-init", project.c_str(), static_cast<char *>(nullptr));
		std::_Exit(127);
	}
	int status = 0;
	struct rusage usage {};
	if (::wait4(pid, &status, 0, &usage) != pid)
		return false;
	peak = usage.ru_maxrss;
	return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/*! The program runs of the cases against the unchanged example; false when one fails or grows
	beyond 2.5 times its file.
*/
bool measureProgram(const std::string & solver, const std::string & examples, const std::string & folder,
					std::size_t bytes)
{
	const std::string copy = folder + "/example";
	const std::string project = copy + "/two_layer_wall.h6p";
	long base = 0;
	try {
		copyExample(examples, copy);
	}
	catch (std::exception & ex) {
		std::printf("The example in '%s' cannot be copied: %s\n", examples.c_str(), ex.what());
		return false;
	}
	if (!runSolver(solver, project, base)) {
		std::printf("%s --test-init on the example wall failed\n", solver.c_str());
		std::filesystem::remove_all(copy);
		return false;
	}
	std::printf("\nHygrionSolver --test-init, the example wall: peak %.1f MB\n", static_cast<double>(base) * 1024 / 1e6);

	const auto insertBefore = [](const std::string & marker, const std::string & word, const std::string & before,
								 const std::string & after) {
		return [=](const std::string & file, const std::string & text, std::size_t n) {
			const std::size_t at = markedAt(text, marker);
			writeWithLongText(file, text, at, at, n, word, before, after);
		};
	};
	const auto replace = [](const std::string & first, const std::string & last, const std::string & word) {
		return [=](const std::string & file, const std::string & text, std::size_t n) {
			const std::size_t at = markedAt(text, first) + first.size();
			writeWithLongText(file, text, at, markedAt(text, last, at), n, word);
		};
	};
	const std::vector<ProgramCase> cases = {
		{ "project, long description", "two_layer_wall.h6p",
		  replace("<Description>", "</Description>", "a long description ") },
		{ "project, long parameter", "two_layer_wall.h6p",
		  replace("<KOR:Parameter name=\"End\" unit=\"d\">365", "</KOR:Parameter>", " ") },
		{ "material, long comment line", "materials/Masonry_101.m6",
		  insertBefore("  NAME", "measured in 2019 ", "; ", "\n") },
		{ "material, long COMMENTS", "materials/Masonry_101.m6",
		  replace("  COMMENTS                 = en: ", "\n", "measured in 2019 ") },
		{ "material, long name", "materials/Masonry_101.m6",
		  replace("  NAME                     = en: ", "\n", "brick ") },
		{ "CCD climate, long comment", "climate/IndoorTemperature.ccd",
		  insertBefore("Temperature C", "measured ", "# ", "\n") },
		{ "CCD climate, long first line", "climate/IndoorTemperature.ccd",
		  insertBefore("# Synthetic", "measured ", "# ", "\n") },
		{ "CCD climate, long data line", "climate/IndoorTemperature.ccd",
		  insertBefore("\n0 02:00:00", "measured ", " # ", "") },
		{ "EPW climate, long comment", "climate/Location.epw",
		  replace("COMMENTS 1,\"", "\"", "generated ") },
		{ "EPW climate, long data line", "climate/Location.epw",
		  replace("\n2019,1,1,1,60,", ",", "A7") },
	};
	bool ok = true;
	std::printf("%-28s %10s %10s %10s %8s\n", "file", "size MB", "peak MB", "growth MB", "factor");
	for (const ProgramCase & c : cases) {
		const std::string file = copy + "/" + c.m_file;
		try {
			copyExample(examples, copy);
			c.m_change(file, fileText(file), bytes);
		}
		catch (std::exception & ex) {
			std::printf("%-28s not measured: %s\n", c.m_what, ex.what());
			ok = false;
			continue;
		}
		const double size = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
		long peak = 0;
		if (!runSolver(solver, project, peak)) {
			std::printf("%-28s failed\n", c.m_what);
			ok = false;
			continue;
		}
		if (!printRow(c.m_what, size, peak, peak - base))
			ok = false;
	}
	std::filesystem::remove_all(copy);
	return ok;
}

} // namespace


int main(int argc, char * argv[]) {
	const char * tmp = std::getenv("TMPDIR");
	std::string folder = argc > 1 ? argv[1] : (tmp != nullptr ? tmp : "/tmp");
	const std::size_t megabytes = argc > 2 ? static_cast<std::size_t>(std::atol(argv[2])) : 200;
	const std::size_t bytes = megabytes * 1000000;
	folder += "/bench_reader_memory";
	std::filesystem::create_directories(folder);

	const auto readProject = [](const std::string & f) {
		HYGRION::Project p;
		p.readXML(f, false);
	};
	const auto readMaterial = [](const std::string & f) {
		MM::Material m;
		m.read(KOR::Path(f));
	};
	const auto readCCD = [](const std::string & f) {
		std::vector<double> t, v;
		std::string comment, quantity, err;
		KOR::Unit unit;
		if (MTEO::ClimateDataLoader::readCCDFile(KOR::Path(f), t, v, comment, quantity, unit, err) != 0)
			throw KOR::Exception("CCD file not read: " + err, "[main]");
	};
	const auto readEPW = [](const std::string & f) {
		MTEO::ClimateDataLoader r;
		r.readClimateDataEPW(KOR::Path(f), false);
	};
	const std::vector<Measure> measures = {
		{ "project, long description", folder + "/description.h6p",
		  [bytes](const std::string & f) { writeProject(f, bytes, LONG_DESCRIPTION); }, readProject },
		{ "project, long grid", folder + "/grid.h6p",
		  [bytes](const std::string & f) { writeProject(f, bytes, LONG_GRID); }, readProject },
		{ "project, long parameter", folder + "/parameter.h6p",
		  [bytes](const std::string & f) { writeProject(f, bytes, LONG_PARAMETER); }, readProject },
		{ "material, long comment", folder + "/Brick_7.m6",
		  [bytes](const std::string & f) { writeMaterial(f, bytes, false); }, readMaterial },
		{ "material, long name", folder + "/Brick_8.m6",
		  [bytes](const std::string & f) { writeMaterial(f, bytes, true); }, readMaterial },
		{ "CCD climate, long comment", folder + "/temperature.ccd",
		  [bytes](const std::string & f) { writeCCD(f, bytes, false); }, readCCD },
		{ "CCD climate, 8-bit comment", folder + "/temperature_latin9.ccd",
		  [bytes](const std::string & f) { writeCCD(f, bytes, false, "gemessen am M\xF6rtel "); }, readCCD },
		{ "CCD climate, long data line", folder + "/temperature_line.ccd",
		  [bytes](const std::string & f) { writeCCD(f, bytes, true); }, readCCD },
		{ "EPW climate, long comment", folder + "/climate.epw",
		  [bytes](const std::string & f) { writeEPW(f, bytes, false); }, readEPW },
		{ "EPW climate, long data line", folder + "/climate_line.epw",
		  [bytes](const std::string & f) { writeEPW(f, bytes, true); }, readEPW },
	};

	std::printf("%-28s %10s %10s %10s %8s\n", "file", "size MB", "base MB", "growth MB", "factor");
	bool ok = true;
	for (const Measure & m : measures) {
		m.m_write(m.m_file);
		const double size = static_cast<double>(std::filesystem::file_size(m.m_file)) / 1e6;
		long base = 0;
		long peak = 0;
		if (!measure(m, base, peak)) {
			std::printf("%-28s failed\n", m.m_what);
			ok = false;
			std::filesystem::remove(m.m_file);
			continue;
		}
		if (!printRow(m.m_what, size, base, peak - base))
			ok = false;
		std::filesystem::remove(m.m_file);
	}
	if (argc > 3) {
		const std::string examples = argc > 4 ? argv[4] : HYGRION_EXAMPLES_DIR;
		if (!measureProgram(argv[3], examples, folder, bytes))
			ok = false;
	}
	std::error_code ec;
	std::filesystem::remove_all(folder, ec);
	return ok ? 0 : 1;
}
