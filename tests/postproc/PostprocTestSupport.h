#ifndef PostprocTestSupportH
#define PostprocTestSupportH

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include <KOR_Path.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "TestHelpers.h"
#include "TestProcess.h"

/*! Real runs of the built solver for the viewer's tests, the session files Hygrion6 writes for
	them, and readers of what the tests compare with (output files read with the output file
	library alone, CSV text).
*/
namespace test {

/*! One mapper block of a session file as Hygrion6 writes it: the chart of 'file' (below
	"<subDir>/results/") with the standard (blue to red) or the moisture colour map.
*/
inline std::string mapperBlock(const std::string & subDir, const std::string & quantity, const std::string & file,
							   bool moisture)
{
	static const char * const COLORS[11] = {
		"#0000ff", "#0066ff", "#00ccff", "#00ffcc", "#00ff66", "#00ff00",
		"#66ff00", "#ccff00", "#ffcc00", "#ff6600", "#ff0000"
	};
	static const char * const POSITIONS[11] = { "0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1" };
	std::string map = "\t\t\t\t\t<Type>LinearMap</Type>\n\t\t\t\t\t<ColorStops>\n";
	for (int i = 0; i < 11; ++i)
		map += "\t\t\t\t\t\t<ColorStop index=\"" + std::to_string(i) + "\" position=\"" + POSITIONS[i] + "\" color=\""
			+ COLORS[moisture ? 10 - i : i] + "\" />\n";
	map += "\t\t\t\t\t</ColorStops>\n";
	std::string axes;
	for (int index = 0; index < 2; ++index)
		axes += "\t\t\t\t\t<Axis index=\"" + std::to_string(index) + "\" enabled=\"1\" logarithmic=\"0\" autoscale=\"1\">\n"
				"\t\t\t\t\t\t<TitleText>Coordinate [$unit]</TitleText>\n"
				"\t\t\t\t\t\t<KOR:Unit name=\"AxisUnit\">m</KOR:Unit>\n"
				"\t\t\t\t\t\t<GridVisible>0</GridVisible>\n"
				"\t\t\t\t\t</Axis>\n";
	const std::string name = quantity + " [" + file + "]";
	return "\t\t<Mapper name=\"" + name + "\">\n"
		"\t\t\t<Quantities>\n"
		"\t\t\t\t<Quantity>" + quantity + "</Quantity>\n"
		"\t\t\t</Quantities>\n"
		"\t\t\t<Extractors>\n"
		"\t\t\t\t<Extractor>\n"
		"\t\t\t\t<ResFileFileName>" + subDir + "/results/" + file + "</ResFileFileName>\n"
		"\t\t\t\t\t<CutType>TimeCut</CutType>\n"
		"\t\t\t\t\t<DataFormat>DF_4D</DataFormat>\n"
		"\t\t\t\t</Extractor>\n"
		"\t\t\t</Extractors>\n"
		"\t\t\t<ChartModel chartType=\"3D\">\n"
		"\t\t\t\t<ColorGridProperties>\n"
		"\t\t\t\t\t<Title>" + quantity + " profile</Title>\n"
		"\t\t\t\t\t<ColorBar>1</ColorBar>\n"
		"\t\t\t\t\t<BorderVisible>1</BorderVisible>\n"
		"\t\t\t\t\t<BorderPenWidth>1</BorderPenWidth>\n"
		+ map + "\t\t\t\t</ColorGridProperties>\n"
		"\t\t\t\t<AxisProperties>\n" + axes + "\t\t\t\t</AxisProperties>\n"
		"\t\t\t\t<ChartProperties>\n"
		"\t\t\t\t\t<TitleText visible=\"1\">\n"
		"\t\t\t\t\t\t<Text>" + name + "</Text>\n"
		"\t\t\t\t\t</TitleText>\n"
		"\t\t\t\t</ChartProperties>\n"
		"\t\t\t</ChartModel>\n"
		"\t\t</Mapper>\n";
}

/*! A session file as Hygrion6 writes it for the project whose results lie in 'subDir' beside it. */
inline std::string sessionText(const std::string & subDir, const std::string & mappers = std::string()) {
	const std::string ns = "http://www.hygrion.org/ns/plotwise";
	const std::string separator = "<!--" + std::string(100, '~') + "-->";
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<Plotwise xmlns=\"" + ns + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:KOR=\"" + ns
		+ "/KOR\" xsi:schemaLocation=\"" + ns + " Plotwise.xsd\" fileVersion=\"1.0\">\n"
		"\t<Directories>\n"
		"\t\t<Directory>\n"
		"\t\t\t<Path>.</Path>\n"
		"\t\t\t<SubDir Color=\"#d02000\" Checked=\"1\">" + subDir + "</SubDir>\n"
		"\t\t\t<ExpandedSubDir>.</ExpandedSubDir>\n"
		"\t\t</Directory>\n"
		"\t</Directories>\n"
		"\t" + separator + "\n"
		"\n"
		"\t<!--All mappers.-->\n"
		"\t<Mappers>\n"
		"\t\t" + mappers + "\n"
		"\t</Mappers>\n"
		"\n"
		"\t\t" + separator + "\n"
		"\t\t\n"
		"</Plotwise>\n\n";
}

/*! Copies the folder 'from' into 'to' (created). */
inline void copyFolder(const std::string & from, const std::string & to) {
	std::filesystem::create_directories(to);
	std::filesystem::copy(from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

/*! A computed project: its folder, the session file beside it and the result folder. */
struct Run {
	std::string	m_folder;
	std::string	m_session;
	/*! The folder of the output files ("<project>/results"). */
	std::string	m_results;
	/*! What went wrong; empty after success. */
	std::string	m_error;

	std::string result(const std::string & name) const { return m_results + "/" + name; }
};

/*! The example wall, discretised with HygrionDiscretiser and computed for five days with hourly
	outputs (text files), once per test program run; its session names "wall".
*/
inline const Run & exampleRun() {
	static TempDir dir("hygrion_postproc_example");
	static Run run;
	static bool done = false;
	if (done)
		return run;
	done = true;
	run.m_folder = dir.path();
	copyFolder(std::string(HYGRION_EXAMPLES_DIR) + "/materials", dir.file("materials"));
	copyFolder(std::string(HYGRION_EXAMPLES_DIR) + "/climate", dir.file("climate"));
	std::string project = readFile(std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p");
	const std::string year = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
	const std::size_t pos = project.find(year);
	if (pos == std::string::npos) {
		run.m_error = "the example project has no year to shorten";
		return run;
	}
	project.replace(pos, year.size(), "<KOR:Parameter name=\"End\" unit=\"d\">5</KOR:Parameter>");
	dir.writeFile("coarse.h6p", project);
	const ProcessResult d = runProcess(HYGRION_DISCRETISER, { "--verbosity-level=0", "coarse.h6p", "-o", "wall.h6p" },
									   dir.path());
	if (d.exitCode != 0) {
		run.m_error = "HygrionDiscretiser failed: " + d.out + d.err;
		return run;
	}
	const ProcessResult s = runProcess(HYGRION_SOLVER, { "--verbosity-level=0", "--num-threads=1", "wall.h6p" }, dir.path());
	if (s.exitCode != 0) {
		run.m_error = "HygrionSolver failed: " + s.out + s.err;
		return run;
	}
	run.m_session = dir.writeFile("walls.t4", sessionText("wall"));
	run.m_results = dir.file("wall/results");
	return run;
}

/*! The small 2D wall of tests/data/postproc computed for two days with hourly binary outputs,
	once per test program run; its session prepares the colour maps of T_field.h6b (standard
	map) and RH_field.h6b (moisture map).
*/
inline const Run & wall2DRun() {
	static TempDir dir("hygrion_postproc_2d");
	static Run run;
	static bool done = false;
	if (done)
		return run;
	done = true;
	run.m_folder = dir.path();
	copyFolder(std::string(HYGRION_EXAMPLES_DIR) + "/materials", dir.file("materials"));
	dir.writeFile("wall_2d.h6p", readFile(std::string(HYGRION_TEST_DATA_DIR) + "/postproc/wall_2d.h6p"));
	const ProcessResult s = runProcess(HYGRION_SOLVER, { "--verbosity-level=0", "--num-threads=1", "wall_2d.h6p" },
									   dir.path());
	if (s.exitCode != 0) {
		run.m_error = "HygrionSolver failed: " + s.out + s.err;
		return run;
	}
	run.m_session = dir.writeFile("session.t4", sessionText("wall_2d",
		mapperBlock("wall_2d", "Temperature", "T_field.h6b", false)
		+ mapperBlock("wall_2d", "RelativeHumidity", "RH_field.h6b", true)));
	run.m_results = dir.file("wall_2d/results");
	return run;
}

/*! The example of the outer corner of a masonry wall with interior insulation (2D, the
	materials and climate of its example folder) computed for eight days, once per test program
	run: the fields at 0 and 168 h, the single values hourly; its session names
	"masonry_corner_2D".
*/
inline const Run & cornerRun() {
	static TempDir dir("hygrion_postproc_corner");
	static Run run;
	static bool done = false;
	if (done)
		return run;
	done = true;
	run.m_folder = dir.path();
	// the example folder links its material and climate files: the copy holds the files
	copyFolder(std::string(HYGRION_BUILD_EXAMPLES_DIR) + "/Corner2D_DeBilt", dir.path());
	const std::string projectFile = dir.file("masonry_corner_2D.h6p");
	std::string project = readFile(projectFile);
	const std::string year = "<KOR:Parameter name=\"End\" unit=\"a\">1</KOR:Parameter>";
	const std::size_t pos = project.find(year);
	if (pos == std::string::npos) {
		run.m_error = "the corner example has no year to shorten";
		return run;
	}
	project.replace(pos, year.size(), "<KOR:Parameter name=\"End\" unit=\"d\">8</KOR:Parameter>");
	std::filesystem::remove(projectFile);
	dir.writeFile("masonry_corner_2D.h6p", project);
	const ProcessResult s = runProcess(HYGRION_SOLVER, { "--verbosity-level=0", "--num-threads=1", "masonry_corner_2D.h6p" },
									   dir.path());
	if (s.exitCode != 0) {
		run.m_error = "HygrionSolver failed: " + s.out + s.err;
		return run;
	}
	run.m_session = dir.writeFile("corner.t4", sessionText("masonry_corner_2D"));
	run.m_results = dir.file("masonry_corner_2D/results");
	return run;
}

/*! An output file read with the output file library alone: time points (s) and rows. */
struct FileData {
	std::vector<double>					m_times;
	std::vector<std::vector<double> >	m_rows;
	std::vector<unsigned int>			m_nums;
	std::string							m_geoFile;
};

inline FileData readData(const std::string & path) {
	RESFILE::ResFile f;
	f.read(KOR::Path(path), false, nullptr);
	FileData d;
	d.m_times = f.m_timepoints;
	d.m_nums = f.m_nums;
	d.m_geoFile = f.m_geoFileName.str();
	for (unsigned int i = 0; i < f.m_timepoints.size(); ++i) {
		const double * row = f.data(i);
		d.m_rows.emplace_back(row, row + f.m_nValues);
	}
	return d;
}

/*! The fields of one CSV line (fields in double quotes may hold commas; "" is one quote). */
inline std::vector<std::string> csvFields(const std::string & line) {
	std::vector<std::string> fields(1);
	bool quoted = false;
	for (std::size_t i = 0; i < line.size(); ++i) {
		const char c = line[i];
		if (quoted) {
			if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
				fields.back() += '"';
				++i;
			}
			else if (c == '"') {
				quoted = false;
			}
			else {
				fields.back() += c;
			}
		}
		else if (c == '"') {
			quoted = true;
		}
		else if (c == ',') {
			fields.emplace_back();
		}
		else {
			fields.back() += c;
		}
	}
	return fields;
}

/*! The lines of a text (without line ends; no empty last line). */
inline std::vector<std::string> textLines(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t start = 0;
	while (start < text.size()) {
		const std::size_t end = text.find('\n', start);
		lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
		if (end == std::string::npos)
			break;
		start = end + 1;
	}
	return lines;
}

/*! A number of a CSV field, read in the classic notation whatever the locale. */
inline double csvNumber(const std::string & field) {
	std::istringstream in(field);
	in.imbue(std::locale::classic());
	double v = std::nan("");
	in >> v;
	return v;
}

/*! Name, size and modification time of every entry below 'folder', to show that nothing changed. */
inline std::map<std::string, std::string> folderState(const std::string & folder) {
	std::map<std::string, std::string> state;
	for (const std::filesystem::directory_entry & e : std::filesystem::recursive_directory_iterator(folder)) {
		struct stat st;
		if (::lstat(e.path().c_str(), &st) != 0)
			continue;
		state[e.path().string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "."
			+ std::to_string(st.st_mtim.tv_nsec);
	}
	return state;
}

inline QString qs(const std::string & s) {
	return QString::fromStdString(s);
}

} // namespace test

#endif // PostprocTestSupportH
