// The project templates shipped with the program: copied into the user's template folder at the
// first start, and the built package opens like every project package.

#include <map>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <HYGRION_Project.h>

#include "HyrProjectPackageOpener.h"
#include "HyrShippedTemplates.h"
#include "TestMessageCapture.h"

namespace {

bool writeFile(const QString & path, const QByteArray & bytes) {
	QFile f(path);
	return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString & dir) {
	return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace


TEST(HyrShippedTemplates, FirstStartCopiesThePackagesOnce) {
	QTemporaryDir dir;
	const QString shipped = dir.path() + "/templates";
	const QString user = dir.path() + "/home/DB_templates";
	ASSERT_TRUE(QDir().mkpath(shipped));
	ASSERT_TRUE(writeFile(shipped + "/Wall.h6pp", "package one"));
	ASSERT_TRUE(writeFile(shipped + "/Wall.h6pp.png", "preview"));
	ASSERT_TRUE(writeFile(shipped + "/Roof.h6pp", "package two"));
	ASSERT_TRUE(writeFile(shipped + "/README.txt", "not a template"));

	// the first start: the folder is made, the packages and their previews copied
	EXPECT_EQ(HyrShippedTemplates::copyAtFirstStart(shipped, user), 2);
	EXPECT_EQ(entries(user), (QStringList{ "Roof.h6pp", "Wall.h6pp", "Wall.h6pp.png" }));
	EXPECT_EQ(readFile(user + "/Wall.h6pp"), "package one");
	EXPECT_EQ(readFile(user + "/Wall.h6pp.png"), "preview");

	// later starts: a removed template stays removed, a changed one is not replaced
	ASSERT_TRUE(QFile::remove(user + "/Roof.h6pp"));
	ASSERT_TRUE(writeFile(user + "/Wall.h6pp", "the user's own"));
	EXPECT_EQ(HyrShippedTemplates::copyAtFirstStart(shipped, user), 0);
	EXPECT_EQ(entries(user), (QStringList{ "Wall.h6pp", "Wall.h6pp.png" }));
	EXPECT_EQ(readFile(user + "/Wall.h6pp"), "the user's own");
}


TEST(HyrShippedTemplates, NothingShippedOrNoWayToCopy) {
	QTemporaryDir dir;
	test::MessageCapture messages;
	// no shipped templates (no folder, or no package in it): the user's folder is not made, so
	// that a later installation with templates still gives them
	EXPECT_EQ(HyrShippedTemplates::copyAtFirstStart(dir.path() + "/missing", dir.path() + "/user"), 0);
	ASSERT_TRUE(QDir().mkpath(dir.path() + "/empty"));
	EXPECT_EQ(HyrShippedTemplates::copyAtFirstStart(dir.path() + "/empty", dir.path() + "/user"), 0);
	EXPECT_FALSE(QFileInfo::exists(dir.path() + "/user"));
	EXPECT_EQ(messages.count(KOR::MSG_ERROR), 0u);

	// a template folder that cannot be made (a file stands where its parent would be)
	ASSERT_TRUE(QDir().mkpath(dir.path() + "/templates"));
	ASSERT_TRUE(writeFile(dir.path() + "/templates/Wall.h6pp", "package"));
	ASSERT_TRUE(writeFile(dir.path() + "/blocked", "a file"));
	EXPECT_EQ(HyrShippedTemplates::copyAtFirstStart(dir.path() + "/templates", dir.path() + "/blocked/DB_templates"), 0);
	EXPECT_EQ(messages.count(KOR::MSG_ERROR), 1u);
	// an empty setting names no folder
	EXPECT_EQ(HyrShippedTemplates::copyAtFirstStart(dir.path() + "/templates", QString()), 0);
}


TEST(HyrShippedTemplates, BuiltTemplateOpensWithItsMaterialsAndClimate) {
	const QString package = QString(HYGRION_BUILD_RESOURCES_DIR) + "/templates/Masonry wall with interior insulation.h6pp";
	ASSERT_TRUE(QFileInfo(package).isFile()) << package.toStdString();
	QTemporaryDir dir;
	QString projectFile;
	ASSERT_TRUE(HyrProjectPackageOpener::extract(nullptr, package, dir.path(), projectFile, true));
	EXPECT_EQ(projectFile, dir.path() + "/masonry_interior_insulation.h6p");
	HYGRION::Project project;
	project.readXML(projectFile.toStdString(), false);
	// every file it names lies beside it
	const std::map<std::string, KOR::Path> placeholders = { { "Project Directory", KOR::Path(dir.path().toStdString()) } };
	ASSERT_EQ(project.m_materials.m_materialReferences.size(), 4u);
	for (const HYGRION::MaterialReference & m : project.m_materials.m_materialReferences)
		EXPECT_TRUE(m.m_filename.withReplacedPlaceholders(placeholders).isFile()) << m.m_filename.str();
	EXPECT_TRUE(project.m_init.m_climateDataFilePath.withReplacedPlaceholders(placeholders).isFile());
}
