/*
 * Runs the reader that loads material files from a built-in and a user folder, and checks what
 * ends up in the settings' material and foil lists. The fixture points the settings at two empty
 * temporary folders, and each test fills them with copied or generated files. The reader is then
 * driven in its fixed order: fetch prepares it, run reads the files into the reader's own lists,
 * and store hands those to the settings. Captured messages are compared by the id of the function
 * that raised them, so folder errors from fetch and file errors from store are told apart.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrSettings.h"
#include "HyrThreadMaterialDBUpdater.h"
#include "TestMessageCapture.h"

namespace {

// Compared for equality with the function id of each captured message, so these texts must match
// the ids the reader reports with. After a rename there, the checks that expect no errors would
// still pass.
const char * const STORE_ID = "[HyrThreadMaterialDBUpdater::store]";
const char * const FETCH_ID = "[HyrThreadMaterialDBUpdater::fetch]";

/*! A material with thermal data only: its moisture data are missing. */
const char * const THERMAL_ONLY =
	"H6MARLZ! 006.002\n\n"
	"[IDENTIFICATION]\n"
	"  NAME                     = en: Thermal only\n"
	"  CATEGORY                 = INSULATION\n%1\n\n"
	"[STORAGE_BASE_PARAMETERS]\n"
	"  RHO                      = 30 kg/m3\n"
	"  CE                       = 1500 J/kgK\n"
	"  THETA_EFF                = 0.9 m3/m3\n\n"
	"[TRANSPORT_BASE_PARAMETERS]\n"
	"  LAMBDA                   = 0.04 W/mK\n"
	"  KG                       = 1e-12 s\n%2\n";

/*! A material whose thermal data are faulty: no heat capacity and no thermal conductivity. */
const char * const THERMAL_ERRORS =
	"H6MARLZ! 006.002\n\n"
	"[IDENTIFICATION]\n"
	"  NAME                     = en: Broken\n"
	"  CATEGORY                 = BRICK\n\n"
	"[STORAGE_BASE_PARAMETERS]\n"
	"  RHO                      = 1800 kg/m3\n";

QString fixture(const QString & name) {
	return QString(HYGRION_TEST_DATA_DIR) + "/materials/" + name;
}

/*! Built-in and user material folders below a temporary folder, the settings of the test and
	a record of all messages.
*/
class HyrThreadMaterialDBUpdaterTest : public ::testing::Test {
protected:
	// A fatal failure here makes googletest skip the test body, so no test runs against folders
	// that could not be made. The paths go into the settings before a test calls fetch.
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_builtIn = m_dir.path() + "/builtin";
		m_user = m_dir.path() + "/user";
		ASSERT_TRUE(QDir().mkpath(m_builtIn));
		ASSERT_TRUE(QDir().mkpath(m_user));
		m_scope.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_builtIn;
		m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_user;
	}

	// Returns void because ASSERT_TRUE needs that. A failure leaves this helper but not the
	// calling test, which goes on without the file.
	static void copyFixture(const QString & name, const QString & target) {
		ASSERT_TRUE(QFile::copy(fixture(name), target)) << target.toStdString();
	}

	// The file is flushed and closed when f goes out of scope, so its content is complete on disk
	// before a reader is started.
	static void write(const QString & path, const QString & text) {
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(text.toUtf8());
	}

	/*! A thermal-only material; 'flags' goes into the identification, 'transport' after LAMBDA,
		'extra' at the end of the file.
	*/
	static QString thermalOnly(const QString & flags = QString(), const QString & transport = QString(),
							   const QString & extra = QString())
	{
		// The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside 'flags' is
		// not taken for a placeholder. 'extra' is appended afterwards and is not searched at all.
		// Empty arguments just leave blank lines.
		return QString(THERMAL_ONLY).arg(flags, transport) + extra;
	}

	/*! fetch, run and store as the main window's queue calls them. */
	void readAll(HyrThreadMaterialDBUpdater & reader) {
		// run() is called directly, so it works in the test's own thread and has finished when
		// store() begins; no wait is needed.
		reader.fetch();
		reader.run();
		reader.store();
	}

	/*! The texts of the error messages of the given function. */
	std::vector<std::string> errors(const char * functionId) const {
		std::vector<std::string> texts;
		for (const auto & e : m_messages.m_entries)
			if (e.type == KOR::MSG_ERROR && e.functionId == functionId) {
				// Checked as a side effect for each matching message: errors of the reader are
				// expected at level -1.
				EXPECT_EQ(e.level, -1);
				texts.push_back(e.text);
			}
		return texts;
	}

	// Sorted, so that comparisons do not depend on the order in which files were read. Duplicates
	// are kept: a material listed twice gives its id twice and fails the comparison.
	static std::vector<unsigned int> ids(const std::vector<HyrMaterialDBEntry> & list) {
		std::vector<unsigned int> result;
		for (const HyrMaterialDBEntry & e : list)
			result.push_back(e.m_material.m_id);
		std::sort(result.begin(), result.end());
		return result;
	}

	// The foil lists hold plain materials, without the entry type that wraps them in the material
	// lists.
	static std::vector<unsigned int> ids(const std::vector<MM::Material> & list) {
		std::vector<unsigned int> result;
		for (const MM::Material & m : list)
			result.push_back(m.m_id);
		std::sort(result.begin(), result.end());
		return result;
	}

	// Declared first and therefore destroyed last: the folders still exist while the settings
	// scope and the message capture are taken down.
	QTemporaryDir		m_dir;
	QString				m_builtIn;
	QString				m_user;
	test::SettingsScope	m_scope{false};
	test::MessageCapture m_messages;
};

} // namespace


TEST_F(HyrThreadMaterialDBUpdaterTest, EmptyFoldersGiveEmptyListsAndNoMessage) {
	// Neither a file with a foreign suffix nor a subfolder counts as material, and neither is
	// worth a message.
	write(m_builtIn + "/readme.txt", "not a material");
	ASSERT_TRUE(QDir().mkpath(m_user + "/sub"));
	HyrThreadMaterialDBUpdater reader;
	readAll(reader);
	const HyrSettings & s = m_scope.m_settings;
	EXPECT_TRUE(s.m_materialDB.empty());
	EXPECT_TRUE(s.m_userMaterialDB.empty());
	EXPECT_TRUE(s.m_foilsConstantSd.empty() && s.m_foilsSdFunction.empty() && s.m_foilsDirectionalSd.empty());
	EXPECT_TRUE(m_messages.m_entries.empty());
}


TEST_F(HyrThreadMaterialDBUpdaterTest, ReadsUsableMaterialsAndNamesTheOthersOnce) {
	// The same content under two names: the ids 7 and 8 expected below come from the number at the
	// end of the file name. The second copy also shows that the suffix matches in upper case.
	copyFixture("brick_hygrothermal_7.m6", m_builtIn + "/brick_hygrothermal_7.m6");
	copyFixture("brick_hygrothermal_7.m6", m_builtIn + "/upper_8.M6");
	// passes the check, but its preparation fails: direction v has no KG_V
	copyFixture("brick_all_sections_17.m6", m_builtIn + "/brick_all_sections_17.m6");
	// Subfolders are not searched: 9 appears neither in the list nor among the errors.
	ASSERT_TRUE(QDir().mkpath(m_builtIn + "/sub"));
	copyFixture("brick_hygrothermal_7.m6", m_builtIn + "/sub/nested_9.m6");
	// Two ways to fail: text that is no material file at all, and a well-formed file whose thermal
	// data are incomplete. Both end in the same message.
	write(m_builtIn + "/garbage_5.m6", "this is no material file\n");
	write(m_builtIn + "/broken_6.m6", THERMAL_ERRORS);
	write(m_user + "/thermal_only_10001.m6", thermalOnly());
	// The suffix .mat is accepted as well as .m6.
	write(m_user + "/thermal_only_10002.mat", thermalOnly());

	HyrThreadMaterialDBUpdater reader;
	readAll(reader);
	const HyrSettings & s = m_scope.m_settings;
	EXPECT_EQ(ids(s.m_materialDB), (std::vector<unsigned int>{7, 8}));
	for (const HyrMaterialDBEntry & e : s.m_materialDB) {
		// 15 is 1 + 2 + 4 + 8, so the four lowest capability bits are all set.
		EXPECT_EQ(e.m_material.capabilities(), 15);
		EXPECT_TRUE(e.m_thermalUsable);
		EXPECT_TRUE(e.m_hygrothermalUsable);
		EXPECT_FALSE(e.m_thermalOnly);
		EXPECT_FALSE(e.m_checkResults.empty());
		EXPECT_TRUE(QDir::isAbsolutePath(QString::fromStdString(e.m_material.m_filename.str())));
	}

	// errors in the moisture data only: listed for thermal use
	EXPECT_EQ(ids(s.m_userMaterialDB), (std::vector<unsigned int>{10001, 10002}));
	for (const HyrMaterialDBEntry & e : s.m_userMaterialDB) {
		EXPECT_TRUE(e.m_thermalOnly);
		EXPECT_FALSE(e.m_hygrothermalUsable);
		EXPECT_TRUE(e.m_thermalUsable);
		EXPECT_EQ(e.m_material.capabilities() & MM::Material::CAP_HEAT_TRANSPORT, 1);
	}

	// Sorted because the order of the messages is not part of the check. Comparing the whole list
	// also proves that a file is not reported twice and that the usable and thermal-only files are
	// not reported.
	std::vector<std::string> texts = errors(STORE_ID);
	std::sort(texts.begin(), texts.end());
	EXPECT_EQ(texts, (std::vector<std::string>{
		"Error reading material data file 'brick_all_sections_17.m6'",
		"Error reading material data file 'broken_6.m6'",
		"Error reading material data file 'garbage_5.m6'" }));
	EXPECT_TRUE(errors(FETCH_ID).empty());
}


TEST_F(HyrThreadMaterialDBUpdaterTest, FoilsGoIntoTheListOfTheirSdData) {
	const QString sdPlus = "\n[VAPOR_CONTACT_RESISTANCE]\n  FUNCTION =              sd+(rh)\n      0.3   0.9\n      4     0.2\n";
	// Has no section header of its own, so it has to follow sdPlus, which opens the section.
	const QString sdMinus = "  FUNCTION =              sd-(rh)\n      0.3   0.9\n      5     0.3\n";
	const QString foil = "  FLAGS                    = FOILS";
	const QString sd = "  SD                       = 2 m";
	// All three foils that get sorted carry the constant SD of 2 m, so the choice depends on the
	// functions: sd+ with sd- makes foil 1 directional, sd+ alone puts foil 2 into the function
	// list, and no function leaves foil 3 constant.
	write(m_builtIn + "/directional_1.m6", thermalOnly(foil, sd, sdPlus + sdMinus));
	write(m_builtIn + "/function_2.m6", thermalOnly(foil, sd, sdPlus));
	write(m_user + "/constant_3.m6", thermalOnly(foil, sd));
	// A foil without any sd data stays in the user materials but enters none of the foil lists,
	// and raises no error.
	write(m_user + "/nodata_4.m6", thermalOnly(foil));
	// sd data without the foil flag: no foil
	write(m_user + "/notfoil_5.m6", thermalOnly(QString(), sd, sdPlus + sdMinus));

	HyrThreadMaterialDBUpdater reader;
	readAll(reader);
	const HyrSettings & s = m_scope.m_settings;
	EXPECT_EQ(ids(s.m_foilsDirectionalSd), (std::vector<unsigned int>{1}));
	EXPECT_EQ(ids(s.m_foilsSdFunction), (std::vector<unsigned int>{2}));
	EXPECT_EQ(ids(s.m_foilsConstantSd), (std::vector<unsigned int>{3}));
	// every foil stays in its material list
	EXPECT_EQ(ids(s.m_materialDB), (std::vector<unsigned int>{1, 2}));
	EXPECT_EQ(ids(s.m_userMaterialDB), (std::vector<unsigned int>{3, 4, 5}));
	EXPECT_TRUE(errors(STORE_ID).empty());
}


TEST_F(HyrThreadMaterialDBUpdaterTest, ProgressCountsEachFolderAndEndsAfterStore) {
	for (int i = 1; i <= 3; ++i)
		write(m_builtIn + QString("/t_%1.m6").arg(i), thermalOnly());
	for (int i = 11; i <= 12; ++i)
		write(m_user + QString("/t_%1.m6").arg(i), thermalOnly());
	HyrThreadMaterialDBUpdater reader;
	std::vector<std::pair<int, int>> progress;
	QStringList captions;
	// Connected without a receiver object, the lambda runs directly inside the emitting call, so
	// the pairs are recorded in the order of the reader's steps.
	QObject::connect(&reader, &HyrThreadBase::progressInfoChanged, [&](int total, int current) {
		progress.emplace_back(total, current);
	});
	QObject::connect(&reader, &HyrThreadBase::progressCaptionChanged, [&](const QString & c) { captions << c; });
	readAll(reader);
	// The current value counts the files already done and starts again for each folder: 0, 1, 2 of
	// three built-in files, then 0, 1 of two user files. The closing {0, -1} comes once.
	EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{ {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {0, -1} }));
	// a counted step carries no caption
	EXPECT_TRUE(captions.isEmpty());
}


TEST_F(HyrThreadMaterialDBUpdaterTest, StopDuringTheBuiltInFolderReadsNoUserMaterialAndSortsNoFoil) {
	const QString foil = "  FLAGS                    = FOILS";
	const QString sd = "  SD                       = 2 m";
	for (int i = 1; i <= 4; ++i)
		write(m_builtIn + QString("/foil_%1.m6").arg(i), thermalOnly(foil, sd));
	write(m_user + "/user_11.m6", thermalOnly());
	HyrThreadMaterialDBUpdater reader;
	QObject::connect(&reader, &HyrThreadBase::progressInfoChanged, [&](int, int current) {
		// A current value of 1 is reported after the first file and before the second, so stopping
		// here leaves one of the four foils read.
		if (current == 1)
			reader.stop();
	});
	reader.fetch();
	reader.run();
	// Looks at the reader's own lists, since store is not called. The one material read is a foil,
	// yet the foil list is empty because the sorting is skipped after a stop.
	EXPECT_EQ(reader.m_materialDB.size(), 1u);
	EXPECT_TRUE(reader.m_userMaterialDB.empty());
	EXPECT_TRUE(reader.m_foilsConstantSd.empty());
	// fetch arms the reader again
	reader.fetch();
	EXPECT_TRUE(reader.m_keepRunning.load());
}


TEST_F(HyrThreadMaterialDBUpdaterTest, FetchNamesMissingFolders) {
	const QString missing = m_dir.path() + "/no_such_folder";
	write(m_dir.path() + "/plainfile", "x");
	// The path leads through a plain file, so creating the folder fails whatever permissions the
	// test runs with.
	const QString blocked = m_dir.path() + "/plainfile/user";
	m_scope.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = missing;
	m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = blocked;
	HyrThreadMaterialDBUpdater reader;
	readAll(reader);
	// Not sorted: the built-in folder is reported before the user folder. A missing built-in
	// folder is an error at once, while for the user folder creation is tried first.
	EXPECT_EQ(errors(FETCH_ID), (std::vector<std::string>{
		"Cannot access built-in material database '" + missing.toStdString() + "'",
		"User material data directory '" + blocked.toStdString() + "' does not exist and cannot be created (permission denied?)." }));
	EXPECT_TRUE(m_scope.m_settings.m_materialDB.empty());
	EXPECT_TRUE(errors(STORE_ID).empty());

	// a missing user folder that can be created is created silently
	m_messages.m_entries.clear();
	m_scope.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_builtIn;
	m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_dir.path() + "/new/user";
	HyrThreadMaterialDBUpdater second;
	// fetch alone is enough, as it is the step that creates the folder.
	second.fetch();
	EXPECT_TRUE(QDir(m_dir.path() + "/new/user").exists());
	EXPECT_TRUE(m_messages.m_entries.empty());
}


TEST_F(HyrThreadMaterialDBUpdaterTest, StoreSwapsTheListsAndKeepsTheOldOnes) {
	write(m_builtIn + "/t_1.m6", thermalOnly());
	write(m_user + "/t_11.m6", thermalOnly());
	HyrSettings & s = m_scope.m_settings;
	// Marker entries with ids that no file of this test has, so that old and new content can be
	// told apart on both sides of the swap.
	s.m_materialDB.emplace_back();
	s.m_materialDB.back().m_material.m_id = 999;
	s.m_foilsConstantSd.emplace_back();
	s.m_foilsConstantSd.back().m_id = 998;

	HyrThreadMaterialDBUpdater reader;
	reader.fetch();
	reader.run();
	// nothing reaches the settings before store
	EXPECT_EQ(ids(s.m_materialDB), (std::vector<unsigned int>{999}));
	EXPECT_TRUE(s.m_userMaterialDB.empty());
	reader.store();
	EXPECT_EQ(ids(s.m_materialDB), (std::vector<unsigned int>{1}));
	EXPECT_EQ(ids(s.m_userMaterialDB), (std::vector<unsigned int>{11}));
	// An empty list is swapped in too: no foil was read, so the old one must not linger in the
	// settings.
	EXPECT_TRUE(s.m_foilsConstantSd.empty());
	EXPECT_EQ(ids(reader.m_materialDB), (std::vector<unsigned int>{999}));
	EXPECT_EQ(ids(reader.m_foilsConstantSd), (std::vector<unsigned int>{998}));
}


TEST_F(HyrThreadMaterialDBUpdaterTest, RunsAsThread) {
	for (int i = 1; i <= 5; ++i)
		write(m_builtIn + QString("/t_%1.m6").arg(i), thermalOnly());
	HyrThreadMaterialDBUpdater reader;
	reader.fetch();
	reader.start(QThread::LowPriority);
	// The wait must end before store, which takes over the lists that run fills in the other
	// thread. The limit of 60000 ms keeps a hanging reader from blocking the test run forever.
	ASSERT_TRUE(reader.wait(QDeadlineTimer(60000)));
	reader.store();
	EXPECT_EQ(m_scope.m_settings.m_materialDB.size(), 5u);
}
