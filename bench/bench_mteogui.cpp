// Time and memory of the station tree of the climate databases: 200 stations of one year of
// hourly data (annual c6b files of 631 KB, in 10 folders of 20 below a standard database) are
// scanned by ClimateTreeModelDatabase::updateData, which reads every file completely on the GUI
// thread. Prints the wall time of each of three scans, the time per station and the growth of
// the peak resident memory of the process.
//
// Usage: bench_mteogui [folder for the generated database, default TMPDIR or /tmp]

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

#include "BenchClimateData.h"

namespace {

const unsigned int FOLDERS = 10;
const unsigned int STATIONS_PER_FOLDER = 20;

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
		bench::annualRecord().writeClimateDataKOR(KOR::Path(first.string()));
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
		const double before = bench::peakMiB();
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
					1000 * seconds[1] / (FOLDERS * STATIONS_PER_FOLDER), bench::peakMiB() - before);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		std::filesystem::remove_all(root);
		return 1;
	}
	std::filesystem::remove_all(root);
	return 0;
}
