// Time and memory of the station tree of the climate databases: 200 stations of one year of
// hourly data (annual c6b files of 631 KB, in 10 folders of 20 below a standard database) are
// scanned by ClimateTreeModelDatabase::updateData, which reads every file completely on the GUI
// thread. Prints the wall time of each of three scans, the time per station and the growth of
// the peak resident memory of the process.
//
// Usage: bench_mteogui [folder for the generated database, default TMPDIR or /tmp]

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <MTEO_ClimateDataLoader.h>

#include <MTEOGUI_ClimateTreeModelDatabase.h>

namespace {

const unsigned int FOLDERS = 10;
const unsigned int STATIONS_PER_FOLDER = 20;

/*! Peak resident memory of this process in MiB. */
double peakMiB() {
	rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_maxrss / 1024.0;	// kilobytes on Linux
}

/*! One year of hourly data with every quantity usable. */
MTEO::ClimateDataLoader annualRecord() {
	const double VALUES[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 10, 70, 300, 100, 180, 3, 300, 101325, 0.5 };
	MTEO::ClimateDataLoader r;
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q) {
		r.m_data[q].resize(MTEO::ClimateDataLoader::HOURS_PER_YEAR);
		for (unsigned int h = 0; h < MTEO::ClimateDataLoader::HOURS_PER_YEAR; ++h)
			r.m_data[q][h] = VALUES[q] * (1 + 0.1 * ((h % 24) / 24.0));
	}
	r.m_city = "EN: Station";
	r.m_country = "EN: Germany";
	return r;
}

} // namespace

int main(int argc, char ** argv) {
	const char * tmp = std::getenv("TMPDIR");
	std::string base = argc > 1 ? argv[1] : (tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
	std::string pattern = base + "/bench_mteogui_XXXXXX";
	if (mkdtemp(&pattern[0]) == nullptr) {
		std::fprintf(stderr, "Cannot create a folder in %s\n", base.c_str());
		return 1;
	}
	const std::filesystem::path root(pattern);
	try {
		const std::filesystem::path first = root / "standard" / "Region00" / "Station000.c6b";
		std::filesystem::create_directories(first.parent_path());
		annualRecord().writeClimateDataKOR(KOR::Path(first.string()));
		for (unsigned int f = 0; f < FOLDERS; ++f) {
			char folder[32];
			std::snprintf(folder, sizeof(folder), "Region%02u", f);
			std::filesystem::create_directories(root / "standard" / folder);
			for (unsigned int s = 0; s < STATIONS_PER_FOLDER; ++s) {
				char name[32];
				std::snprintf(name, sizeof(name), "Station%03u.c6b", f * STATIONS_PER_FOLDER + s);
				const std::filesystem::path file = root / "standard" / folder / name;
				if (file != first)
					std::filesystem::copy_file(first, file);
			}
		}
		std::printf("%u stations of %.0f KB each in %s\n", FOLDERS * STATIONS_PER_FOLDER,
					std::filesystem::file_size(first) / 1024.0, (root / "standard").c_str());

		MTEOGUI::Settings settings;
		settings.m_climateDBDir = QString::fromStdString((root / "standard").string());
		settings.m_userClimateDBDir = QString::fromStdString((root / "user").string());
		MTEOGUI::ClimateTreeModelDatabase model(nullptr);
		const double before = peakMiB();
		std::vector<double> seconds;
		for (int run = 0; run < 3; ++run) {
			const auto start = std::chrono::steady_clock::now();
			model.updateData(settings);
			seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
			int stations = 0;
			for (int r = 0; r < model.rowCount(); ++r)
				stations += model.rowCount(model.index(r, 0));
			std::printf("scan %d: %.3f s, %d stations in %d folders\n", run + 1, seconds.back(), stations,
						model.rowCount());
		}
		std::sort(seconds.begin(), seconds.end());
		std::printf("median %.3f s, %.2f ms per station; peak memory grew by %.0f MiB\n", seconds[1],
					1000 * seconds[1] / (FOLDERS * STATIONS_PER_FOLDER), peakMiB() - before);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		std::filesystem::remove_all(root);
		return 1;
	}
	std::filesystem::remove_all(root);
	return 0;
}
