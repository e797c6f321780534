#ifndef ForeignImportFixtureH
#define ForeignImportFixtureH

#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrImportRecords.h"
#include "HyrSettings.h"
#include "TestHelpers.h"

namespace test {

/*! A material database and a user material database in a temporary folder, made of the test
	materials under chosen names, and configured in the settings of the test.
*/
class MaterialDatabases {
public:
	MaterialDatabases() {
		QDir().mkpath(m_database);
		QDir().mkpath(m_userDatabase);
		configure(m_database, m_userDatabase);
	}

	/*! Sets the two directories of the settings (an empty text leaves a database unset). */
	static void configure(const QString & database, const QString & userDatabase) {
		HyrSettings::instance().m_directories[HyrSettings::DT_MATERIAL_DATABASE] = database;
		HyrSettings::instance().m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = userDatabase;
	}

	/*! Copies the test material 'source' (a file of tests/data/materials) to 'relativePath' of
		the material database (or of the user database); returns the new file's path.
	*/
	QString add(const QString & relativePath, const char * source = "brick_hygrothermal_7.m6", bool user = false) const {
		const QString path = (user ? m_userDatabase : m_database) + "/" + relativePath;
		QDir().mkpath(QFileInfo(path).absolutePath());
		QFile::remove(path);
		EXPECT_TRUE(QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/materials/" + source, path)) << source;
		return path;
	}
	/*! Writes 'content' to 'relativePath' of the material database; returns the file's path. */
	QString write(const QString & relativePath, const std::string & content) const {
		const QString path = m_database + "/" + relativePath;
		QDir().mkpath(QFileInfo(path).absolutePath());
		writeFile(path.toStdString(), content);
		return path;
	}

	TempDir		m_tmp{ "hygrion_material_databases" };
	QString		m_database = QString::fromStdString(m_tmp.file("db"));
	QString		m_userDatabase = QString::fromStdString(m_tmp.file("user"));
};

/*! The messages as "<type>: <text>" lines, for comparing whole lists. */
inline std::vector<std::string> messageLines(const HyrImportMessages & messages) {
	std::vector<std::string> lines;
	for (const HyrImportMessage & m : messages)
		lines.push_back(std::to_string(m.type) + ": " + m.text.toStdString());
	return lines;
}

} // namespace test

#endif // ForeignImportFixtureH
