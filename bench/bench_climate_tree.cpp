// Time and memory of the climate tree selector of the main program: 100 annual climate files
// (c6b, one year of hourly data each, in 10 folders of 10 below the climate database) are scanned
// and shown by HyrClimateTreeSelector, which reads every file completely on the GUI thread and
// keeps all data in memory. Prints the wall time of the first scan with the tree build (the
// selector's construction), the best and median of three rescans, of three tree rebuilds from
// memory, and the growth of the peak resident memory of the process. Runs offscreen.
//
// Usage: bench_climate_tree [folder for the generated databases, default TMPDIR or /tmp]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QTreeWidget>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Directories.h>

#include "BenchClimateData.h"
#include "BenchTiming.h"
#include "HyrClimateTreeSelector.h"
#include "HyrConstants.h"
#include "HyrSettings.h"

namespace {

const unsigned int FOLDERS = 10;
const unsigned int FILES_PER_FOLDER = 10;

/*! Data sets in the tree. */
int dataSets(const QTreeWidget * tree) {
	int count = 0;
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		count += tree->topLevelItem(i)->childCount();
	return count;
}

} // namespace

int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	const char * tmp = std::getenv("TMPDIR");
	std::string base = argc > 1 ? argv[1] : (tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
	std::string pattern = base + "/bench_climate_tree_XXXXXX";
	if (mkdtemp(&pattern[0]) == nullptr) {
		std::fprintf(stderr, "Cannot create a folder in %s\n", base.c_str());
		return 1;
	}
	const std::filesystem::path root(pattern);
	// the settings store and the user data of this run stay below the generated folder
	qputenv("HOME", (root / "home").c_str());
	qputenv("XDG_CONFIG_HOME", (root / "home" / ".config").c_str());
	qputenv("XDG_DATA_HOME", (root / "home" / ".local" / "share").c_str());
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	int result = 0;
	try {
		const std::filesystem::path first = root / "DB_climate" / "Region00" / "Station000.c6b";
		std::filesystem::create_directories(first.parent_path());
		bench::annualRecord().writeClimateDataKOR(KOR::Path(first.string()));
		for (unsigned int f = 0; f < FOLDERS; ++f) {
			char folder[32];
			std::snprintf(folder, sizeof(folder), "Region%02u", f);
			std::filesystem::create_directories(root / "DB_climate" / folder);
			for (unsigned int s = 0; s < FILES_PER_FOLDER; ++s) {
				char name[32];
				std::snprintf(name, sizeof(name), "Station%03u.c6b", f * FILES_PER_FOLDER + s);
				const std::filesystem::path file = root / "DB_climate" / folder / name;
				if (file != first)
					std::filesystem::copy_file(first, file);
			}
		}
		std::printf("%u climate files of %.0f KB each in %s\n", FOLDERS * FILES_PER_FOLDER,
					std::filesystem::file_size(first) / 1024.0, (root / "DB_climate").c_str());

		HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		settings.setDefaults();
		settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = QString::fromStdString((root / "DB_climate").string());
		settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = QString::fromStdString((root / "DB_user").string());

		const double before = bench::peakMiB();
		const auto start = std::chrono::steady_clock::now();
		HyrClimateTreeSelector selector;
		const double first_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		const double grown = bench::peakMiB() - before;
		const QTreeWidget * tree = selector.findChild<QTreeWidget *>("treeWidget");
		std::printf("first scan and tree build: %.3f s (%.2f ms per file), %d data sets in %d folders\n", first_s,
					1000 * first_s / (FOLDERS * FILES_PER_FOLDER), dataSets(tree), tree->topLevelItemCount());
		std::printf("peak memory grew by %.0f MiB (%.2f MiB per file)\n", grown, grown / (FOLDERS * FILES_PER_FOLDER));
		bench::printBestAndMedian("rescan and tree build (update)", 3, [&selector]() { selector.update(); });
		bench::printBestAndMedian("tree build from memory (updateTreeView)", 3, [&selector]() { selector.updateTreeView(); });
		std::printf("peak memory after the rescans: %.0f MiB above the start\n", bench::peakMiB() - before);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		result = 1;
	}
	std::filesystem::remove_all(root);
	return result;
}
