// Project packages and templates written and opened again: the round trip, the work directory,
// names, the export and template commands, and the opening of packages with its dialogs.

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "ExportTestSupport.h"
#include "HyrProjectExport.h"
#include "HyrProjectPackageOpener.h"
#include "HyrUnpackSpace.h"
#include "HyrZipArchive.h"

namespace {

using test::zipFile;
using test::zipZeros;

const qint64 MIB = 1 << 20;

const QString UMLAUT_MATERIAL = QString::fromUtf8("Lehmputz_\xc3\xa4_100000.m6");

/*! A file dialog step that records the file the dialog proposes, then chooses 'path'. */
test::ModalScript::Step recordAndChoose(QString & proposed, const QString & path) {
	return [&proposed, path](QWidget * w) {
		if (QFileDialog * d = qobject_cast<QFileDialog *>(w))
			proposed = d->selectedFiles().value(0);
		test::chooseFile(path)(w);
	};
}

class HyrProjectPackagesTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_projectDir = m_dir + "/data";
		m_projectFile = m_projectDir + "/wall.h6p";
		// one material of a name with an umlaut, no climate files
		ASSERT_TRUE(test::writeFileWithFolders(m_projectDir + "/materials/" + UMLAUT_MATERIAL, "clay plaster\n"));
		HYGRION::MaterialReference ref;
		ref.m_displayName = "Clay plaster";
		ref.m_filename = KOR::Path(("${Project Directory}/materials/" + UMLAUT_MATERIAL).toStdString());
		m_project.m_materials.m_materialReferences.push_back(ref);
		ASSERT_TRUE(m_project.writeXML(m_projectFile.toStdString(), false));
		QDir().mkpath(m_dir + "/out");
	}
	void TearDown() override { HyrZipArchive::m_failAfterEntriesForTests = -1; }

	HyrProjectExportContext context() {
		HyrProjectExportContext c;
		c.m_projectFile = m_projectFile;
		c.m_resolvePlaceholders = [this](const KOR::Path & path) {
			if (m_onResolve)
				m_onResolve();
			const std::map<std::string, KOR::Path> placeholders{
				{ KOR::PLACEHOLDER_PROJECT_DIR, KOR::Path(m_projectDir.toStdString()) } };
			return path.withReplacedPlaceholders(placeholders);
		};
		return c;
	}

	bool exportPackage(const QString & file, bool withTopFolder) {
		return HyrProjectExport::exportPackage(nullptr, file, withTopFolder, m_project, context());
	}

	test::TempDir			m_tmp;
	QString					m_dir;
	QString					m_projectDir;
	QString					m_projectFile;
	HYGRION::Project		m_project;
	/*! Called whenever the export resolves a path (while the work directory exists). */
	std::function<void()>	m_onResolve;
};

} // namespace


// Export, package and unpack elsewhere: the same bytes, the empty climate folder included; the
// entry names are UTF-8; the work directory exists only while the package is written.
TEST_F(HyrProjectPackagesTest, RoundTripGivesTheExportedFiles) {
	const QString exported = m_dir + "/exported";
	ASSERT_TRUE(HyrProjectExport::exportToDirectory(nullptr, exported, m_project, context()));
	const QString package = m_dir + "/out/wall.h6pp";
	QString error;
	ASSERT_TRUE(HyrZipArchive::packDirectory(exported, package, error)) << error.toStdString();
	QString projectFile;
	ASSERT_TRUE(HyrProjectPackageOpener::extract(nullptr, package, m_dir + "/opened", projectFile, true));
	EXPECT_EQ(projectFile, m_dir + "/opened/wall.h6p");
	EXPECT_EQ(test::snapshot(m_dir + "/opened"), test::snapshot(exported));
	EXPECT_EQ(test::names(test::snapshot(exported)),
			  QStringList({ "climate", "materials", "materials/" + UMLAUT_MATERIAL, "wall.h6p" }));

	// the package of the export command
	bool workDirSeen = false;
	m_onResolve = [&]() { workDirSeen = workDirSeen || QFileInfo(m_dir + "/out/written_folder2zip").isDir(); };
	const QString written = m_dir + "/out/written.h6pp";
	ASSERT_TRUE(exportPackage(written, false));
	EXPECT_TRUE(workDirSeen);
	EXPECT_EQ(test::unzipNames(written), QStringList({ "climate/", "materials/", "materials/" + UMLAUT_MATERIAL, "wall.h6p" }));
	EXPECT_EQ(QDir(m_dir + "/out").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
			  QStringList({ "wall.h6pp", "written.h6pp" }));
	projectFile.clear();
	ASSERT_TRUE(HyrProjectPackageOpener::extract(nullptr, written, m_dir + "/opened2", projectFile, true));
	EXPECT_EQ(test::fileBytes(m_dir + "/opened2/materials/" + UMLAUT_MATERIAL), "clay plaster\n");
	HYGRION::Project reread;
	reread.readXML(projectFile.toStdString(), false);
	ASSERT_EQ(reread.m_materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(QString::fromStdString(reread.m_materials.m_materialReferences[0].m_filename.str()),
			  "${Project Directory}/materials/" + UMLAUT_MATERIAL);
}


// The remote solver's package: everything inside "<project>_package", where the opening finds
// the project file too.
TEST_F(HyrProjectPackagesTest, TopFolderHoldsEverything) {
	const QString package = m_dir + "/out/job.h6pp";
	ASSERT_TRUE(exportPackage(package, true));
	const QStringList names = test::unzipNames(package);
	EXPECT_EQ(names, QStringList({ "wall_package/", "wall_package/climate/", "wall_package/materials/",
								   "wall_package/materials/" + UMLAUT_MATERIAL, "wall_package/wall.h6p" }));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/out/job_folder2zip"));
	QString projectFile;
	ASSERT_TRUE(HyrProjectPackageOpener::extract(nullptr, package, m_dir + "/in", projectFile, true));
	EXPECT_EQ(projectFile, m_dir + "/in/wall_package/wall.h6p");
}


// A left-over work directory: No keeps it and the package; Yes replaces both. The work directory
// is named after the package's name up to its first dot.
TEST_F(HyrProjectPackagesTest, LeftOverWorkDirectoryIsReplacedOnlyAfterYes) {
	const QString package = m_dir + "/out/wall.old.h6pp";
	ASSERT_TRUE(test::writeText(package, "older package"));
	const QString workDir = m_dir + "/out/wall_folder2zip";
	ASSERT_TRUE(test::writeFileWithFolders(workDir + "/stale.txt", "stale"));
	const auto before = test::snapshot(m_dir + "/out");
	{
		test::ModalScript dialogs({ test::click(QMessageBox::No) });
		EXPECT_FALSE(exportPackage(package, false));
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Export error");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Export directory '" + workDir + "' exists already. Overwrite?");
	}
	EXPECT_EQ(test::snapshot(m_dir + "/out"), before);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Yes) });
		EXPECT_TRUE(exportPackage(package, false));
		EXPECT_EQ(dialogs.count(), 1);
	}
	EXPECT_FALSE(QFileInfo::exists(workDir));
	EXPECT_EQ(test::unzipNames(package).last(), "wall.h6p");

	// a left-over link of that name goes, what it points to stays
	ASSERT_TRUE(test::writeFileWithFolders(m_dir + "/precious/file.txt", "precious"));
	ASSERT_TRUE(QFile::link(m_dir + "/precious", workDir));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Yes) });
		EXPECT_TRUE(exportPackage(package, false));
	}
	EXPECT_FALSE(QFileInfo(workDir).isSymLink());
	EXPECT_EQ(test::names(test::snapshot(m_dir + "/precious")), QStringList{ "file.txt" });
}


// A failing export or zip leaves an existing package as it was, and nothing else behind.
TEST_F(HyrProjectPackagesTest, FailuresLeaveTheOldPackage) {
	const QString package = m_dir + "/out/wall.h6pp";
	ASSERT_TRUE(test::writeText(package, "older package"));
	const auto before = test::snapshot(m_dir + "/out");

	HyrZipArchive::m_failAfterEntriesForTests = 1;
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(exportPackage(package, false));
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Export error");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Cannot create project package '" + package
				  + "'.\nCannot add 'materials/' to the archive.");
	}
	EXPECT_EQ(test::snapshot(m_dir + "/out"), before);
	HyrZipArchive::m_failAfterEntriesForTests = -1;

	// a missing material: the export's message; with the top folder the work directory goes too
	QFile::remove(m_projectDir + "/materials/" + UMLAUT_MATERIAL);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(exportPackage(package, true));
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_TRUE(dialogs.m_seen[0].m_text.startsWith("Cannot open/access referenced material file"));
	}
	EXPECT_EQ(test::snapshot(m_dir + "/out"), before);
}


TEST_F(HyrProjectPackagesTest, PackageAndTemplateNames) {
	const std::vector<std::pair<QString, QString>> packages{
		{ "/d/backup", "/d/backup.h6pp" }, { "/d/wall.h6pp", "/d/wall.h6pp" }, { "/d/wall.H6PP", "/d/wall.H6PP.h6pp" } };
	for (const auto & c : packages)
		EXPECT_EQ(HyrProjectExport::packageFileName(c.first), c.second);
	// empty result: refused
	const std::vector<std::pair<QString, QString>> templates{
		{ "Wall", "Wall.h6pp" }, { "Wall.h6p", "Wall.h6pp" }, { "Wall.h6pp", "Wall.h6pp" }, { "wall.old", "wall.old.h6pp" },
		{ ".h6pp", "" }, { ".h6p", "" }, { "..", "" }, { "../Wall", "" }, { "sub/Wall", "" }, { "sub\\Wall", "" } };
	for (const auto & c : templates)
		EXPECT_EQ(HyrProjectExport::templateFileName(c.first), c.second) << c.first.toStdString();
	EXPECT_EQ(HyrProjectExport::workDirectory("/d/wall.old.h6pp"), "/d/wall_folder2zip");
}


// The export command proposes the package beside the project, appends the extension and refuses
// a name without base name.
TEST_F(HyrProjectPackagesTest, ExportCommand) {
	QString proposed;
	{
		test::ModalScript dialogs({ recordAndChoose(proposed, m_dir + "/out/backup"), test::click(QMessageBox::Ok) });
		HyrProjectExport::exportPackageCommand(nullptr, m_project, context());
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Specify HYGRION project package file");
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Export project package");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Export of project package 'backup.h6pp' complete.");
	}
	EXPECT_EQ(proposed, m_projectDir + "/wall.h6pp");
	EXPECT_EQ(test::unzipNames(m_dir + "/out/backup.h6pp").last(), "wall.h6p");
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/out/.h6pp"), test::click(QMessageBox::Ok) });
		HyrProjectExport::exportPackageCommand(nullptr, m_project, context());
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Invalid file name");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Please enter a valid file name!");
	}
	{
		test::ModalScript dialogs({ test::cancel() });
		HyrProjectExport::exportPackageCommand(nullptr, m_project, context());
		EXPECT_EQ(dialogs.count(), 1);
	}
	EXPECT_EQ(QDir(m_dir + "/out").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
			  QStringList{ "backup.h6pp" });
}


// The template command creates the template directory, writes "<name>.h6pp" there with its
// preview image, replaces a template of that name, and refuses names that leave the directory.
TEST_F(HyrProjectPackagesTest, TemplateCommand) {
	const QString templates = m_dir + "/user/DB_templates";
	QStringList previews;
	auto render = [&](const QString & image) {
		previews.append(image);
		test::writeText(image, "png");
	};
	for (const QString & name : { QString("Wall"), QString("Wall.h6p"), QString("Wall.h6pp") }) {
		SCOPED_TRACE(name.toStdString());
		test::ModalScript dialogs({ test::enterText(name) });
		HyrProjectExport::saveAsTemplateCommand(nullptr, templates, m_project, context(), render);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Enter file name");
		EXPECT_EQ(QDir(templates).entryList(QDir::Files), QStringList({ "Wall.h6pp", "Wall.h6pp.png" }));
		EXPECT_EQ(previews.last(), templates + "/Wall.h6pp.png");
	}
	EXPECT_EQ(previews.size(), 3);

	for (const QString & name : { QString("../Wall"), QString(".h6pp") }) {
		test::ModalScript dialogs({ test::enterText(name), test::click(QMessageBox::Ok) });
		HyrProjectExport::saveAsTemplateCommand(nullptr, templates, m_project, context(), render);
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Invalid file name");
	}
	// cancelled
	{
		test::ModalScript dialogs({ test::cancel() });
		HyrProjectExport::saveAsTemplateCommand(nullptr, templates, m_project, context(), render);
	}
	// a template directory that cannot be created
	ASSERT_TRUE(test::writeText(m_dir + "/file", "x"));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		HyrProjectExport::saveAsTemplateCommand(nullptr, m_dir + "/file/templates", m_project, context(), render);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Error creating directory");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Cannot create/access template project directory '" + m_dir + "/file/templates'.");
	}
	// a project never saved: the copy fails, then the package is reported, and no preview
	HyrProjectExportContext unsaved = context();
	unsaved.m_projectFile.clear();
	{
		test::ModalScript dialogs({ test::enterText("New"), test::click(QMessageBox::Ok), test::click(QMessageBox::Ok) });
		HyrProjectExport::saveAsTemplateCommand(nullptr, templates, m_project, unsaved, render);
		ASSERT_EQ(dialogs.count(), 3);
		EXPECT_TRUE(dialogs.m_seen[1].m_text.startsWith("Cannot copy file '' --> "));
		EXPECT_EQ(dialogs.m_seen[2].m_title, "Error creating project package");
		EXPECT_EQ(dialogs.m_seen[2].m_text, "Cannot create project package '" + templates + "/New.h6pp'.");
	}
	EXPECT_EQ(previews.size(), 3);
	EXPECT_EQ(QDir(templates).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
			  QStringList({ "Wall.h6pp", "Wall.h6pp.png" }));
}


// Opening: other names pass without dialog; a package goes into the chosen directory, or into
// the directory of the chosen project file whose name the project file then gets.
TEST_F(HyrProjectPackagesTest, OpensPackages) {
	const QString package = m_dir + "/out/Wall.h6pp";
	ASSERT_TRUE(exportPackage(package, false));
	for (const QString & name : { QString("/d/x.h6p"), QString("/d/x.H6PP") }) {
		test::ModalScript dialogs;
		QString file = name;
		EXPECT_TRUE(HyrProjectPackageOpener::open(nullptr, file, false, m_dir, true));
		EXPECT_EQ(file, name);
		EXPECT_EQ(dialogs.count(), 0);
	}

	QString file = package;
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/x") });
		QDir().mkpath(m_dir + "/x");
		ASSERT_TRUE(HyrProjectPackageOpener::open(nullptr, file, false, m_dir, true));
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Select target directory to extract project package into");
	}
	EXPECT_EQ(file, m_dir + "/x/wall.h6p");
	EXPECT_EQ(test::names(test::snapshot(m_dir + "/x")),
			  QStringList({ "climate", "materials", "materials/" + UMLAUT_MATERIAL, "wall.h6p" }));

	// a template opened as a new project file replaces an older one of that name after Yes
	const QString newDir = m_dir + "/new";
	ASSERT_TRUE(test::writeFileWithFolders(newDir + "/house.h6p", "older house"));
	QString proposed;
	QDir().mkpath(m_dir + "/recent");
	file = package;
	QWidget window;
	{
		test::ModalScript dialogs({ recordAndChoose(proposed, newDir + "/house"), test::click(QMessageBox::Yes) });
		ASSERT_TRUE(HyrProjectPackageOpener::open(&window, file, true, m_dir + "/recent", true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Specify HYGRION project file");
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Replace existing files?");
		EXPECT_TRUE(dialogs.m_seen[1].m_text.contains("\n\nhouse.h6p\n\n")) << dialogs.m_seen[1].m_text.toStdString();
	}
	EXPECT_EQ(proposed, m_dir + "/recent/Wall");
	EXPECT_EQ(file, newDir + "/house.h6p");
	EXPECT_EQ(test::names(test::snapshot(newDir)),
			  QStringList({ "climate", "house.h6p", "materials", "materials/" + UMLAUT_MATERIAL }));
	EXPECT_EQ(test::fileBytes(newDir + "/house.h6p"), test::fileBytes(m_dir + "/x/wall.h6p"));

	// the package's own name chosen: it is the result (the material is there from the last opening)
	file = package;
	{
		test::ModalScript dialogs({ test::chooseFile(newDir + "/wall.h6p"), test::click(QMessageBox::Yes) });
		ASSERT_TRUE(HyrProjectPackageOpener::open(&window, file, true, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_TRUE(dialogs.m_seen[1].m_text.contains("\n\nmaterials/" + UMLAUT_MATERIAL + "\n\n"))
			<< dialogs.m_seen[1].m_text.toStdString();
	}
	EXPECT_EQ(file, newDir + "/wall.h6p");
	EXPECT_TRUE(QFileInfo(file).isFile());

	// a folder of the chosen name (with the extension appended) stays as it was
	ASSERT_TRUE(test::writeFileWithFolders(newDir + "/folder.h6p/inside.txt", "inside"));
	file = package;
	{
		test::ModalScript dialogs({ test::chooseFile(newDir + "/folder"), test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, true, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Write error");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Cannot rename project file to target file (invalid file name?).");
	}
	EXPECT_EQ(file, package);
	EXPECT_EQ(test::fileBytes(newDir + "/folder.h6p/inside.txt"), "inside");

	// cancelled dialogs
	for (bool ask : { false, true }) {
		test::ModalScript dialogs({ test::cancel() });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, ask, m_dir, true));
		EXPECT_EQ(file, package);
	}
}


// Which project file a package yields, and what an unusable package tells.
TEST_F(HyrProjectPackagesTest, FindsTheProjectFileOrTellsWhy) {
	const QString two = m_dir + "/two.h6pp";
	ASSERT_TRUE(test::makeZip(two, { zipFile("b.h6p", "b"), zipFile("a.h6p", "a"), zipFile("c.H6P", "c") }));
	QString projectFile;
	ASSERT_TRUE(HyrProjectPackageOpener::extract(nullptr, two, m_dir + "/two", projectFile, true));
	EXPECT_EQ(projectFile, m_dir + "/two/b.h6p");

	// a version-5 package gives its ".hpj", in the folder named like the package
	const QString old = m_dir + "/house.v5.hpk";
	ASSERT_TRUE(test::makeZip(old, { zipFile("house.h6p", "new"), zipFile("house.hpj", "old") }));
	projectFile = old;
	ASSERT_TRUE(HyrProjectPackageOpener::extract(nullptr, old, m_dir, projectFile, false));
	EXPECT_EQ(projectFile, m_dir + "/house.v5/house.hpj");

	// none: the path stays as it was, and nothing is unpacked
	const QString none = m_dir + "/none.h6pp";
	ASSERT_TRUE(test::makeZip(none, { zipFile("readme.txt", "r"), zipFile("other.txt", "o") }));
	projectFile.clear();
	ASSERT_TRUE(HyrProjectPackageOpener::extract(nullptr, none, m_dir + "/none", projectFile, true));
	EXPECT_TRUE(projectFile.isEmpty());
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/none/readme.txt"));
	// opened into a folder that holds the user's "readme.txt", by File > Open and by the
	// template path: refused before the question about replacing files, the folder as it was
	QString file = none;
	QDir().mkpath(m_dir + "/none2");
	ASSERT_TRUE(test::writeFileWithFolders(m_dir + "/none2/readme.txt", "the user's"));
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/none2"), test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, false, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Import error");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Project package does not contain a HYGRION project file (h6p file).");
	}
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/none2/house.h6p"), test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, true, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Project package does not contain a HYGRION project file (h6p file).");
	}
	EXPECT_EQ(QDir(m_dir + "/none2").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"readme.txt"});
	EXPECT_EQ(test::fileBytes(m_dir + "/none2/readme.txt"), "the user's");

	// a hostile package is refused with its entry named
	const QString evil = m_dir + "/evil.h6pp";
	ASSERT_TRUE(test::makeZip(evil, { zipFile("wall.h6p", "w"), zipFile("../evil.txt", "e") }));
	QDir().mkpath(m_dir + "/target");
	file = evil;
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/target"), test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, false, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Import error");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Cannot extract project package '" + evil
				  + "'.\nEntry '../evil.txt' is refused: the path leads out of the package with '..'.");
	}
	EXPECT_TRUE(QDir(m_dir + "/target").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/evil.txt"));
}


// More than ten files in the way: the question lists ten and counts the rest; Escape keeps them.
TEST_F(HyrProjectPackagesTest, QuestionListsTenNamesAndCountsTheRest) {
	QJsonArray entries{ zipFile("wall.h6p", "p") };
	const QString target = m_dir + "/target";
	QStringList names;
	for (int i = 0; i < 12; ++i) {
		const QString name = QString("materials/m%1.m6").arg(i, 2, 10, QChar('0'));
		entries.append(zipFile(name, "package"));
		ASSERT_TRUE(test::writeFileWithFolders(target + "/" + name, "mine"));
		names.append(name);
	}
	const QString package = m_dir + "/many.h6pp";
	ASSERT_TRUE(test::makeZip(package, entries));
	EXPECT_EQ(HyrProjectPackageOpener::listedNames(names), names.mid(0, 10).join('\n') + QString::fromUtf8("\n\u2026 and 2 more"));
	EXPECT_EQ(HyrProjectPackageOpener::listedNames(names.mid(0, 10)), names.mid(0, 10).join('\n'));
	const auto before = test::snapshotWithTimes(target);
	QWidget window;
	QString file = package;
	test::ModalScript dialogs({ test::chooseFile(target), [](QWidget * w) {
		QTest::keyClick(w, Qt::Key_Escape);
	} });
	EXPECT_FALSE(HyrProjectPackageOpener::open(&window, file, false, m_dir, true));
	ASSERT_EQ(dialogs.count(), 2);
	EXPECT_EQ(dialogs.m_seen[1].m_text, "The project package '" + package + "' holds files that exist in '" + target
			  + "' already:\n\n" + HyrProjectPackageOpener::listedNames(names) + "\n\nReplace these files with those of the package?");
	EXPECT_EQ(test::snapshotWithTimes(target), before);
}


// Refused before a byte is written: a zip bomb over the ceiling, and names that would be hidden.
TEST_F(HyrProjectPackagesTest, RefusesBombsAndHiddenNames) {
	const QString target = m_dir + "/target";
	ASSERT_TRUE(test::writeFileWithFolders(target + "/keep.txt", "kept"));
	struct Case {
		const char *	m_label;
		QJsonArray		m_entries;
		QString			m_error;
	};
	const std::vector<Case> cases{
		{ "200 MiB of zeros", { zipZeros("wall.h6p", 200 * MIB) },
		  "The archive unpacks to 209715200 bytes (200.0 MiB), more than the limit of 104857600 bytes (100.0 MiB) for "
		  "unpacking (preferences, External tools)." },
		{ "a hidden file", { zipFile("wall.h6p", "p"), zipFile(".profile", "x") },
		  "Entry '.profile' is refused: its name begins with '.' and would be hidden." },
		{ "a hidden material", { zipFile("wall.h6p", "p"), zipFile("materials/.Masonry.m6", "x") },
		  "Entry 'materials/.Masonry.m6' is refused: its name begins with '.' and would be hidden." },
		{ "a hidden folder", { zipFile("wall.h6p", "p"), zipFile(".config/autostart/x.desktop", "x") },
		  "Entry '.config/autostart/x.desktop' is refused: its name begins with '.' and would be hidden." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		const QString package = m_dir + "/p.h6pp";
		QFile::remove(package);
		ASSERT_TRUE(test::makeZip(package, c.m_entries));
		const auto before = test::snapshotWithTimes(target);
		QString file = package;
		test::ModalScript dialogs({ test::chooseFile(target), test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, false, m_dir, true, 100 * MIB));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Import error");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Cannot extract project package '" + package + "'.\n" + c.m_error);
		EXPECT_EQ(test::snapshotWithTimes(target), before);
	}
}


// On a file system of 64 MiB (a tmpfs of the test's own where that can be mounted): the zip bomb
// is refused naming the free space; with the free space check fooled, the full disk stops the
// writing, and the message tells the system's reason. The target is as before either time.
TEST_F(HyrProjectPackagesTest, PackageOnASmallFileSystem) {
	if (test::smallFileSystem().isEmpty()) {
		HYGRION_RUN_ON_SMALL_FILE_SYSTEM(64);
		return;
	}
	struct RestoreSeam {
		~RestoreSeam() { HyrUnpackSpace::m_freeSpaceForTests = -1; }
	} restore;
	const QString target = test::smallFileSystem() + "/target";
	ASSERT_TRUE(test::writeFileWithFolders(target + "/keep.txt", "kept"));
	const QString bomb = m_dir + "/bomb.h6pp";
	ASSERT_TRUE(test::makeZip(bomb, { zipZeros("wall.h6p", 200 * MIB) }));
	const auto before = test::snapshotWithTimes(target);
	{
		QString file = bomb;
		test::ModalScript dialogs({ test::chooseFile(target), test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, false, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		// 209715200 + 1 MiB + 209715200/64 + 4096 = 214044672 bytes needed
		const QString head = "Cannot extract project package '" + bomb + "'.\nThe archive unpacks to 209715200 bytes "
			"(200.0 MiB) and needs 214044672 bytes (204.1 MiB) of free space with the reserve of the file system, but only ";
		const QString text = dialogs.m_seen[1].m_text;
		ASSERT_TRUE(text.startsWith(head)) << text.toStdString();
		EXPECT_TRUE(text.endsWith(" are free in '" + target + "'.")) << text.toStdString();
		const qint64 free = text.mid(head.size()).section(' ', 0, 0).toLongLong();
		EXPECT_GT(free, 60 * MIB);
		EXPECT_LE(free, 64 * MIB);
		// what the system says now, give or take the few files the test program wrote meanwhile
		EXPECT_LE(std::abs(free - QStorageInfo(target).bytesAvailable()), MIB);
	}
	EXPECT_EQ(test::snapshotWithTimes(target), before);

	HyrUnpackSpace::m_freeSpaceForTests = 1024 * MIB;
	{
		QString file = bomb;
		test::ModalScript dialogs({ test::chooseFile(target), test::click(QMessageBox::Ok) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(nullptr, file, false, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Cannot extract project package '" + bomb
				  + "'.\nEntry 'wall.h6p' cannot be written: No space left on device.");
	}
	EXPECT_EQ(test::snapshotWithTimes(target), before);
}


// The question and the size refusal in German: the translations are found for the texts with
// line breaks and for the count of further names.
TEST_F(HyrProjectPackagesTest, GermanTexts) {
	QTranslator german;
	ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
	QCoreApplication::installTranslator(&german);
	struct Uninstall {
		QTranslator & m_t;
		~Uninstall() { QCoreApplication::removeTranslator(&m_t); }
	} uninstall{ german };

	QJsonArray entries{ zipFile("wall.h6p", "p") };
	const QString target = m_dir + "/target";
	for (int i = 0; i < 11; ++i) {
		const QString name = QString("m%1.m6").arg(i, 2, 10, QChar('0'));
		entries.append(zipFile(name, "package"));
		ASSERT_TRUE(test::writeFileWithFolders(target + "/" + name, "mine"));
	}
	const QString package = m_dir + "/many.h6pp";
	ASSERT_TRUE(test::makeZip(package, entries));
	QWidget window;
	QString file = package;
	{
		test::ModalScript dialogs({ test::chooseFile(target), test::click(QMessageBox::No) });
		EXPECT_FALSE(HyrProjectPackageOpener::open(&window, file, false, m_dir, true));
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Vorhandene Dateien ersetzen?");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Das Projektpaket '" + package + "' enthält Dateien, die es in '" + target
				  + "' bereits gibt:\n\nm00.m6\nm01.m6\nm02.m6\nm03.m6\nm04.m6\nm05.m6\nm06.m6\nm07.m6\nm08.m6\nm09.m6\n"
				  + QString::fromUtf8("\u2026 und 1 weitere") + "\n\nSollen diese Dateien durch die des Pakets ersetzt werden?");
	}
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/empty"), test::click(QMessageBox::Ok) });
		QDir().mkpath(m_dir + "/empty");
		EXPECT_FALSE(HyrProjectPackageOpener::open(&window, file, false, m_dir, true, 10));
		ASSERT_EQ(dialogs.count(), 2);
		// 1 + 11 * 7 bytes
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Das Projektpaket '" + package + "' kann nicht entpackt werden.\n"
				  "Entpackt ist das Archiv 78 Bytes (0.0 MiB) groß, mehr als die Grenze von 10 Bytes (0.0 MiB) für das "
				  "Entpacken (Einstellungen, Externe Werkzeuge).");
	}
}
