// The material database browser's models with 5,000 generated materials (4,000 built-in, 1,000
// user; 14 categories, names and producers from a word list, 10 % deprecated, varied base
// parameters) behind an offscreen table view sorted by name: a name filter change with the
// re-sort, a category change, a sort by density, the similarity search, updateTable() for a
// project of 20 references and data() of all roles of 13 columns x 40 rows. Then the reader over
// 5,000 material files (copies of a test fixture) and its hand-over. Prints the best and the
// median run in milliseconds.
//
// Usage: bench_materialdb [runs]   (default 5)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include "BenchTiming.h"
#include "HyrConstants.h"
#include "HyrMaterialDBProxyModel.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrThreadMaterialDBUpdater.h"

namespace {

// Times the table model, proxy and view of a material browser over generated entries, then a
// reader over real files. Seeded random entries go straight into the settings' two database lists,
// and a project gets references to some of them. After that the model is filled and the proxy
// placed between it and a sorted view. Each timed step changes a filter, the sort order or the
// table and then processes the pending events. The steps share one proxy and view, so each starts
// from the state the one before left behind. The reader comes last because it changes the material
// folders in the settings.
const int BUILT_IN = 4000;
// Both counts size the generated lists and the file copies for the reader. The reader's printed
// label has its 5,000 written out, so it has to be changed along with them.
const int USER = 1000;

const char * const WORDS[] = {
	"brick", "lime", "plaster", "stone", "wool", "board", "clay", "concrete", "timber", "foil",
	"mortar", "gypsum", "render", "sand", "cellulose", "fibre", "light", "heavy", "solid", "hollow",
	"mineral", "wood", "cork", "glass", "hemp", "slate", "tile", "screed", "panel", "membrane"
};
const int NUM_WORDS = sizeof(WORDS) / sizeof(WORDS[0]);

/*! One generated database material. */
HyrMaterialDBEntry generated(std::mt19937 & rng, unsigned int id, const QString & folder) {
	// Both ends of this distribution are included, hence the - 1: the indices run from 0 to 29 for
	// the 30 words.
	std::uniform_int_distribution<int> word(0, NUM_WORDS - 1);
	std::uniform_real_distribution<double> unit(0, 1);
	HyrMaterialDBEntry e;
	MM::Material & m = e.m_material;
	m.m_id = id;
	// The id at the end keeps names unique even when the same two words are drawn again.
	const std::string name = std::string(WORDS[word(rng)]) + " " + WORDS[word(rng)] + " " + std::to_string(id);
	m.m_identification.m_name.setString(name, "en");
	m.m_identification.m_name.setString("de " + name, "de");
	m.m_identification.m_producer.setString(std::string(WORDS[word(rng)]) + " works", "en");
	m.m_identification.m_category.m_ids[0] = static_cast<MM::MaterialCategory::CategoryID>(id % 14);
	// Every fifth material gets a second category: id 10 has 10 % 14 = 10 first and (10 / 5) % 14
	// = 2 second.
	if (id % 5 == 0)
		m.m_identification.m_category.m_ids[1] = static_cast<MM::MaterialCategory::CategoryID>((id / 5) % 14);
	// Ids ending in 3 are the deprecated tenth, alternating between -1 and the next id as
	// replacement: 3 gives -1, 13 gives 14. The last such ids, 3993 and 10993, point to 3994 and
	// 10994, which are generated too.
	if (id % 10 == 3)
		m.m_identification.m_useInstead = (id % 20 == 3) ? -1 : static_cast<int>(id + 1);
	// Each parameter is drawn on its own and evenly over its range; a draw of 0.5 gives RHO = 20 +
	// 1250 = 1270.
	m.m_paraStorage[MM::Material::RHO].set("RHO", 20 + 2500 * unit(rng));
	m.m_paraStorage[MM::Material::CE].set("CE", 800 + 1200 * unit(rng));
	m.m_paraStorage[MM::Material::THETA_EFF].set("THETA_EFF", 0.05 + 0.8 * unit(rng));
	m.m_paraStorage[MM::Material::THETA_80].set("THETA_80", 0.001 + 0.04 * unit(rng));
	m.m_paraStorage[MM::Material::THETA_POR].set("THETA_POR", 0.1 + 0.8 * unit(rng));
	m.m_paraTransport[MM::Material::LAMBDA].set("LAMBDA", 0.03 + 2 * unit(rng));
	// Two thirds of the materials keep LAMBDA_DESIGN unset. The extra draw also shifts the random
	// sequence for everything generated after it.
	if (id % 3 == 0)
		m.m_paraTransport[MM::Material::LAMBDA_DESIGN].set("LAMBDA_DESIGN", 0.04 + 2 * unit(rng));
	m.m_paraTransport[MM::Material::MEW].set("MEW", 1 + 200 * unit(rng));
	m.m_paraTransport[MM::Material::AW].set("AW", 0.001 + 0.5 * unit(rng));
	// Bit 1 is set for all, 2 for odd ids, 4 for ids not divisible by 3 and 8 for multiples of 7.
	// Id 21 thus gets 1 + 2 + 8 = 11.
	m.m_capabilities = 1 | (id % 2 ? 2 : 0) | (id % 3 ? 4 : 0) | (id % 7 ? 0 : 8);
	// Only the name is made up, no file is written. The project references in main() use the same
	// material_<id>.m6 pattern.
	m.m_filename = KOR::Path((folder + QString("/material_%1.m6").arg(id)).toStdString());
	e.m_thermalUsable = true;
	e.m_hygrothermalUsable = id % 9 != 0;
	e.m_thermalOnly = !e.m_hygrothermalUsable;
	return e;
}

/*! The reader over 5,000 copies of a fixture in the two folders of the settings. */
void benchReader(HyrSettings & settings, const QString & root, int runs) {
	const QString builtIn = root + "/reader_builtin";
	const QString user = root + "/reader_user";
	QDir().mkpath(builtIn);
	QDir().mkpath(user);
	const QString fixture = QString(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6";
	// Copies 1 to 4000 go to the built-in folder, 4001 to 5000 to the user folder.
	for (int i = 0; i < BUILT_IN + USER; ++i)
		QFile::copy(fixture, (i < BUILT_IN ? builtIn : user) + QString("/copy_%1.m6").arg(i + 1));
	// The reader takes no folders as arguments, so the settings must name them before fetch().
	settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = builtIn;
	settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = user;
	std::size_t read = 0;
	bench::printBestAndMedian("reader: run over 5,000 files", runs, [&]() {
		// A new reader for each run, so that no run starts with the lists of the one before. run()
		// is called directly and has returned before the lists are counted.
		HyrThreadMaterialDBUpdater reader;
		reader.fetch();
		reader.run();
		// Unreadable files count as handled too, so this number alone does not show that every
		// file was read.
		read = reader.m_materialDB.size() + reader.m_userMaterialDB.size() + static_cast<std::size_t>(reader.m_unreadableFiles.size());
	});
	std::printf("  (%zu files handled)\n", read);
	// Reading again outside the timer leaves store() as the only step measured.
	HyrThreadMaterialDBUpdater reader;
	reader.fetch();
	reader.run();
	bench::printBestAndMedian("reader: store (hand-over)", 1, [&]() { reader.store(); });
}

/*! Drops every message: the material library reports each file it reads. */
class QuietHandler : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

} // namespace

int main(int argc, char ** argv) {
	// Text that is no number gives 0 from atoi() and so one run.
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
	// Qt reads the platform when QApplication is constructed; a platform already set in the
	// environment is kept.
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// settings of our own, never the user's
	QTemporaryDir home;
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	QApplication app(argc, argv);
	QuietHandler quiet;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	const QString builtInDir = home.path() + "/builtin";
	const QString userDir = home.path() + "/user";
	settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = builtInDir;
	settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = userDir;

	// The fixed seed repeats the same materials from one start to the next, which keeps timings
	// comparable.
	std::mt19937 rng(4711);
	for (int i = 1; i <= BUILT_IN; ++i)
		settings.m_materialDB.push_back(generated(rng, static_cast<unsigned int>(i), builtInDir));
	// User ids run from 10001 to 11000, clear of the built-in 1 to 4000.
	for (int i = 1; i <= USER; ++i)
		settings.m_userMaterialDB.push_back(generated(rng, static_cast<unsigned int>(10000 + i), userDir));

	HyrProjectHandler handler;
	handler.createProject();
	for (int i = 0; i < 20; ++i) {
		HYGRION::MaterialReference ref;
		ref.m_displayName = "Material " + std::to_string(i);
		// Odd i refer to built-in ids 101, 301 up to 1901, even i to user ids 10001, 10021 up to
		// 10181, all of them generated above.
		ref.m_filename = KOR::Path(i % 2 ? "${Material Database}/material_" + std::to_string(100 * i + 1) + ".m6"
										 : "${User Material Database}/material_" + std::to_string(10001 + 10 * i) + ".m6");
		handler.project().m_materials.m_materialReferences.push_back(ref);
	}

	HyrMaterialDBTableModel model;
	model.setLanguage("en");
	HyrMaterialDBProxyModel proxy;
	proxy.setSourceModel(&model);
	QTableView view;
	view.setModel(&proxy);
	view.setSortingEnabled(true);
	view.verticalHeader()->hide();
	view.resize(1400, 900);
	view.show();
	const int rowHeight = view.verticalHeader()->defaultSectionSize();
	model.updateTable(36, rowHeight);
	view.sortByColumn(2, Qt::AscendingOrder);
	QApplication::processEvents();

	std::printf("%d built-in and %d user materials, %d runs, offscreen\n", BUILT_IN, USER, runs);
	// Work that Qt has queued, such as repaints, is done inside the timed step instead of leaking
	// into the next one.
	auto settle = []() { QApplication::processEvents(); };

	bench::printBestAndMedian("name filter \"brick lime\" with re-sort", runs, [&]() {
		proxy.setNameFilter("brick lime");
		settle();
	});
	std::printf("  (%d rows listed)\n", proxy.rowCount());
	proxy.setNameFilter(QString());

	int categoryRows = 0;
	bench::printBestAndMedian("category change: to category 3", runs, [&]() {
		// The filter value is one above the category in the label, as 0 selects all categories.
		proxy.setCategoryFilter(4);
		settle();
		categoryRows = proxy.rowCount();
	});
	std::printf("  (%d rows listed)\n", categoryRows);
	bench::printBestAndMedian("category change: to all categories", runs, [&]() {
		proxy.setCategoryFilter(0);
		settle();
	});

	// each run sorts the other way round, so that every run sorts anew
	bool ascending = false;
	bench::printBestAndMedian("sort by column 5", runs, [&]() {
		ascending = !ascending;
		view.sortByColumn(5, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
		settle();
	});
	bench::printBestAndMedian("sort by column 2 (name)", runs, [&]() {
		ascending = !ascending;
		view.sortByColumn(2, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
		settle();
	});
	// The direction left by the timed sorts depends on the number of runs; this gives the later
	// steps a fixed order.
	view.sortByColumn(2, Qt::AscendingOrder);
	settle();

	MM::BaseParameter target;
	target.m_rho = 1200;
	target.m_lambda = 0.5;
	target.m_mew = 20;
	int similarRows = 0;
	bench::printBestAndMedian("similarity search", runs, [&]() {
		// Proxy and model each hold the target and the limit, so both calls must get the same
		// values.
		proxy.setSimilarityFilter(target, 0.3);
		model.setSimilarityParameters(target, 0.3);
		settle();
		similarRows = proxy.rowCount();
	});
	std::printf("  (%d rows listed)\n", similarRows);

	const int roles[] = { Qt::DisplayRole, Qt::DecorationRole, Qt::FontRole, Qt::TextAlignmentRole, Qt::BackgroundRole,
						  Qt::ForegroundRole, Qt::UserRole, Qt::UserRole + 1, Qt::UserRole + 2 };
	auto allRoles = [&]() {
		int valid = 0;
		// With at least 40 rows listed this makes 40 x 13 x 9 = 4,680 data() calls; a narrower
		// filter gives fewer.
		for (int r = 0; r < 40 && r < proxy.rowCount(); ++r)
			for (int c = 0; c < 13; ++c)
				for (int role : roles)
					valid += proxy.data(proxy.index(r, c), role).isValid() ? 1 : 0;
		return valid;
	};
	bench::printBestAndMedian("data(): all roles, 13 x 40, similarity on", runs, [&]() { allRoles(); });

	MM::BaseParameter none;
	// Ends the similarity search in both places, so that the next data() timing can be compared
	// with the one above.
	proxy.setSimilarityFilter(none, 1e25);
	model.setSimilarityParameters(none, 1e25);
	settle();
	bench::printBestAndMedian("data(): all roles, 13 x 40", runs, [&]() { allRoles(); });

	bench::printBestAndMedian("updateTable (20 project references)", runs, [&]() {
		model.updateTable(36, rowHeight);
		settle();
	});

	benchReader(settings, home.path(), 1);
	// The registered handler is a local of main(), so it is replaced before it goes out of scope.
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	return 0;
}
