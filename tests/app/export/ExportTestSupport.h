#ifndef ExportTestSupportH
#define ExportTestSupportH

#include <map>
#include <vector>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "AppTestSupport.h"

namespace test {

/*! What a finished program gave. */
struct RunResult {
	int			m_exitCode = -1;
	QByteArray	m_out;
	QByteArray	m_err;
};

/*! Runs the program in 'dir' (the current folder when empty) under a UTF-8 locale and waits for
	it (at most two minutes).
*/
inline RunResult runProgram(const QString & program, const QStringList & args, const QString & dir = QString()) {
	QProcess process;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("LC_ALL", "C.UTF-8");
	process.setProcessEnvironment(env);
	if (!dir.isEmpty())
		process.setWorkingDirectory(dir);
	process.start(program, args);
	RunResult result;
	if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
		return result;
	result.m_exitCode = process.exitCode();
	result.m_out = process.readAllStandardOutput();
	result.m_err = process.readAllStandardError();
	return result;
}

// *** Archives written and read by python's zipfile (make_zip.py) ***

inline QJsonObject zipFile(const QString & name, const QString & data) {
	return QJsonObject{ { "name", name }, { "data", data } };
}
inline QJsonObject zipFolder(const QString & name) {
	return QJsonObject{ { "name", name }, { "dir", true } };
}
inline QJsonObject zipLink(const QString & name, const QString & target) {
	return QJsonObject{ { "name", name }, { "link", target } };
}

/*! Writes the archive with python's zipfile; 'badCrc' >= 0 spoils that entry's checksum. */
inline bool makeZip(const QString & archive, const QJsonArray & entries, int badCrc = -1) {
	QStringList args{ HYGRION_ZIP_SCRIPT, "write", archive,
					  QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)) };
	if (badCrc >= 0)
		args << "--bad-crc" << QString::number(badCrc);
	const RunResult r = runProgram(HYGRION_PYTHON, args);
	EXPECT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	return r.m_exitCode == 0;
}

/*! One entry as python's zipfile reads it. */
struct ZipListing {
	QString	m_name;
	bool	m_utf8Flag;
	int		m_unixMode;
};

inline std::vector<ZipListing> pythonZipListing(const QString & archive) {
	const RunResult r = runProgram(HYGRION_PYTHON, { HYGRION_ZIP_SCRIPT, "list", archive });
	EXPECT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	std::vector<ZipListing> listing;
	for (const QJsonValue & v : QJsonDocument::fromJson(r.m_out).array()) {
		const QJsonArray a = v.toArray();
		listing.push_back(ZipListing{ a[0].toString(), a[1].toBool(), a[2].toInt() });
	}
	return listing;
}

/*! The entry names as "unzip -Z1" lists them. */
inline QStringList unzipNames(const QString & archive) {
	const RunResult r = runProgram(HYGRION_UNZIP, { "-Z1", archive });
	EXPECT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	return QString::fromUtf8(r.m_out).split('\n', Qt::SkipEmptyParts);
}

// *** Folder contents ***

inline QByteArray sha256(const QString & path) {
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QByteArray();
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(&f);
	return hash.result().toHex();
}

/*! Everything below 'dir' (hidden entries included, links not followed) by relative path: a file
	by its SHA-256, a folder as "<dir>", a link as "-> <target>". Empty for a missing folder.
*/
inline std::map<QString, QString> snapshot(const QString & dir) {
	std::map<QString, QString> entries;
	QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		const QFileInfo info(path);
		const QString name = QDir(dir).relativeFilePath(path);
		if (info.isSymLink())
			entries[name] = "-> " + info.symLinkTarget();
		else if (info.isDir())
			entries[name] = "<dir>";
		else
			entries[name] = QString::fromLatin1(sha256(path));
	}
	return entries;
}

/*! The relative paths of a snapshot. */
inline QStringList names(const std::map<QString, QString> & snapshot) {
	QStringList list;
	for (const auto & e : snapshot)
		list.append(e.first);
	return list;
}

/*! Types the text into an input dialog and accepts it. */
inline ModalScript::Step enterText(const QString & text) {
	return [text](QWidget * w) {
		if (QInputDialog * d = qobject_cast<QInputDialog *>(w)) {
			d->setTextValue(text);
			d->accept();
		}
		else if (QDialog * d = qobject_cast<QDialog *>(w)) {
			d->reject();
		}
	};
}

/*! Copies the example wall (project file, materials and climate files) into 'dir'. */
inline void copyExampleWall(const QString & dir) {
	for (const QString & sub : { QString(), QString("/materials"), QString("/climate") }) {
		QDir().mkpath(dir + sub);
		const QDir from(QString(HYGRION_EXAMPLES_DIR) + sub);
		for (const QString & name : from.entryList(QDir::Files))
			EXPECT_TRUE(QFile::copy(from.filePath(name), dir + sub + "/" + name)) << name.toStdString();
	}
}

/*! Creates the folders and writes the file; true on success. */
inline bool writeFileWithFolders(const QString & path, const QByteArray & bytes) {
	return QDir().mkpath(QFileInfo(path).absolutePath()) && writeText(path, bytes);
}

} // namespace test

#endif // ExportTestSupportH
