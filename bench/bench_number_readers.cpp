// Time of the readers that take millions of numbers: the rows of a text output file (2,000 time
// points of 1,000 values, every row parsed), an EPW year and a CCD year; and of the material
// reader on the files of the material database (resources/DB_materials). The climate and output
// files are generated in a temporary folder; each reader runs several times and the best wall
// time is printed, with the numbers read per second. Run it under "valgrind --tool=callgrind" for
// instruction counts, or under "strace -f -e trace=openat" for the files each reader opens (the
// argument "once" reads every file one time).
//
// Usage: bench_number_readers [once]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <MM_Material.h>
#include <MTEO_ClimateDataLoader.h>
#include <RESFILE_ResFile.h>

namespace {

const unsigned int ROWS = 2000;
const unsigned int VALUES = 1000;

/*! A text output file of ROWS x VALUES values as the solver writes them (6 significant digits). */
void writeOutputFile(const std::string & fileName) {
	std::ofstream out(fileName);
	out << "H6OARLZ! 007.000\nTYPE          = FIELD\nSPACE_TYPE    = SINGLE\nTIME_TYPE     = NONE\n"
		   "QUANTITY_KW   = Temperature\nVALUE_UNIT    = C\nTIME_UNIT     = h\nINDICES       = ";
	for (unsigned int v = 0; v < VALUES; ++v)
		out << v << ' ';
	out << "\n\n";
	char buffer[64];
	for (unsigned int r = 0; r < ROWS; ++r) {
		std::snprintf(buffer, sizeof(buffer), "%-12u \t", r);
		out << buffer;
		for (unsigned int v = 0; v < VALUES; ++v) {
			std::snprintf(buffer, sizeof(buffer), "%-15g\t", 20 + 5 * std::sin(0.001 * r * v) + 1e-3 * v);
			out << buffer;
		}
		out << '\n';
	}
}

/*! A CCD year of hourly temperatures. */
void writeCCD(const std::string & fileName) {
	std::ofstream out(fileName);
	out << "# generated\nTemperature C\n";
	char buffer[64];
	for (unsigned int h = 0; h < 8760; ++h) {
		std::snprintf(buffer, sizeof(buffer), "%u %02u:00:00 %.6g\n", h / 24, h % 24, 10 - 8 * std::cos(h * 7.17e-4));
		out << buffer;
	}
}

/*! An EPW year written by the climate writer. */
void writeEPW(const std::string & fileName) {
	MTEO::ClimateDataLoader r;
	r.m_city = "Bench";
	r.m_latitude = 51;
	r.m_longitude = 13;
	r.m_timeZone = 1;
	r.m_startYear = 2019;
	for (std::vector<double> & s : r.m_data)
		s.assign(8760, 0);
	for (unsigned int h = 0; h < 8760; ++h) {
		r.m_data[MTEO::ClimateDataLoader::Temperature][h] = 10 - 8 * std::cos(h * 7.17e-4);
		r.m_data[MTEO::ClimateDataLoader::RelativeHumidity][h] = 75 + 10 * std::sin(h * 0.26);
		r.m_data[MTEO::ClimateDataLoader::GasPressure][h] = 101325;
		r.m_data[MTEO::ClimateDataLoader::LWRadiationSkyEmission][h] = 300;
		r.m_data[MTEO::ClimateDataLoader::WindVelocity][h] = 3.5;
	}
	r.writeClimateDataEPW(KOR::Path(fileName));
}

/*! The best wall time of 'repeats' runs in seconds. */
double bestTime(unsigned int repeats, const std::function<void()> & f) {
	double best = 1e300;
	for (unsigned int i = 0; i < repeats; ++i) {
		const auto start = std::chrono::steady_clock::now();
		f();
		const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
		best = std::min(best, d.count());
	}
	return best;
}

} // namespace


int main(int argc, char * argv[]) {
	const bool once = argc > 1 && std::string(argv[1]) == "once";
	const unsigned int repeats = once ? 1 : 5;
	// the readers' progress messages are not part of what is measured
	KOR::MessageHandlerRegistry::instance().activeHandler()->setConsoleVerbosityLevel(0);
	try {
		const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hygrion_bench_numbers";
		std::filesystem::create_directories(dir);
		const std::string output = (dir / "rows.h6o").string();
		const std::string ccd = (dir / "year.ccd").string();
		const std::string epw = (dir / "year.epw").string();
		writeOutputFile(output);
		writeCCD(ccd);
		writeEPW(epw);

		double sum = 0;
		const double rows = bestTime(repeats, [&] {
			RESFILE::ResFile f;
			f.read(KOR::Path(output), false, nullptr);
			for (unsigned int r = 0; r < ROWS; ++r)
				sum += f.data(r)[VALUES - 1];
		});
		const double climateRepeats = 10;
		const double ccdTime = bestTime(repeats, [&] {
			for (unsigned int k = 0; k < climateRepeats; ++k) {
				std::vector<double> t, v;
				std::string comment, quantity, errmsg;
				KOR::Unit unit;
				MTEO::ClimateDataLoader::readCCDFile(KOR::Path(ccd), t, v, comment, quantity, unit, errmsg);
				sum += v.back();
			}
		});
		const double epwTime = bestTime(repeats, [&] {
			for (unsigned int k = 0; k < climateRepeats; ++k) {
				MTEO::ClimateDataLoader r;
				r.readClimateDataEPW(KOR::Path(epw), false);
				sum += r.m_data[MTEO::ClimateDataLoader::Temperature].back();
			}
		});
		std::vector<std::string> materials;
		for (const auto & entry : std::filesystem::directory_iterator(HYGRION_MATERIAL_DB_DIR))
			if (entry.path().extension() == ".m6")
				materials.push_back(entry.path().string());
		std::sort(materials.begin(), materials.end());
		const double materialRepeats = 10;
		const double materialTime = bestTime(repeats, [&] {
			for (unsigned int k = 0; k < materialRepeats; ++k) {
				for (const std::string & file : materials) {
					MM::Material m;
					m.read(KOR::Path(file));
					sum += static_cast<double>(m.m_id);
				}
			}
		});
		std::printf("output file rows: %u x %u values in %.3f s (%.1f million numbers/s)\n", ROWS, VALUES, rows,
					ROWS * VALUES / rows * 1e-6);
		std::printf("CCD year (8760 lines): %.2f ms per file\n", 1e3 * ccdTime / climateRepeats);
		std::printf("EPW year (8760 lines): %.2f ms per file\n", 1e3 * epwTime / climateRepeats);
		std::printf("material database (%u files): %.2f ms for all\n", static_cast<unsigned int>(materials.size()),
					1e3 * materialTime / materialRepeats);
		std::printf("(checksum %g)\n", sum);
		std::filesystem::remove_all(dir);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return EXIT_FAILURE;
	}
	return EXIT_SUCCESS;
}
