// The material index of the foreign-project import over 2,000 material files (1,600 in the
// material database, spread over 8 folders, and 400 in the user database; copies of a test
// fixture named "<word>_<id>.m6", every 8th user file with an id of the material database):
// building the index with a first mapping, then 10,000 look-ups of material-database ids in the
// built index. Prints the best and the median run in
// milliseconds.
//
// Usage: bench_import_index [runs]   (default 5)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include "BenchTiming.h"
#include "HyrConstants.h"
#include "HyrMaterialDatabaseIndex.h"
#include "HyrSettings.h"

namespace {

const int BUILT_IN = 1600;
const int USER = 400;
const int FOLDERS = 8;

class QuietHandler : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

} // namespace


int main(int argc, char ** argv) {
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
	// settings of our own, never the user's
	QTemporaryDir home;
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	QCoreApplication app(argc, argv);
	QuietHandler quiet;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();

	QTemporaryDir root;
	const QString builtIn = root.path() + "/db";
	const QString user = root.path() + "/user";
	for (int f = 0; f < FOLDERS; ++f)
		QDir().mkpath(builtIn + QString("/group%1").arg(f));
	QDir().mkpath(user);
	const QString fixture = QString(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6";
	for (int i = 0; i < BUILT_IN; ++i)
		QFile::copy(fixture, builtIn + QString("/group%1/brick_%2.m6").arg(i % FOLDERS).arg(i + 1));
	for (int i = 0; i < USER; ++i) {
		const int id = i % 8 == 0 ? (i + 1) * 3 : BUILT_IN + i + 1;
		QFile::copy(fixture, user + QString("/user_brick_%1.m6").arg(id));
	}
	settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = builtIn;
	settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = user;

	std::printf("material index over %d files (%d material database, %d user database)\n", BUILT_IN + USER, BUILT_IN, USER);
	HyrImportSourceMaterial source;
	source.name = "Brick";
	bool allFound = true;
	bench::printBestAndMedian("build with the first mapping", runs, [&]() {
		HyrMaterialDatabaseIndex index;
		HyrImportMessages messages;
		HyrMaterialMappingResult result;
		source.id = 1;
		allFound = index.mapMaterial(source, result, messages) && allFound;
	});
	HyrMaterialDatabaseIndex index;
	HyrImportMessages messages;
	HyrMaterialMappingResult result;
	source.id = 1;
	index.mapMaterial(source, result, messages);
	bench::printBestAndMedian("10,000 look-ups in the built index", runs, [&]() {
		for (int i = 0; i < 10000; ++i) {
			source.id = static_cast<std::uint32_t>(i % BUILT_IN + 1);
			allFound = index.mapMaterial(source, result, messages) && allFound;
		}
	});
	if (!allFound) {
		std::printf("a material was not found\n");
		return 1;
	}
	return 0;
}
