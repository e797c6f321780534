/*
 * Tests names, deletes trees and fills text templates for the export code; hyrRemoveTree() relies
 * on hyrPathTaken() to tell a missing entry from one still to be deleted.
 */
#include "HyrExportFileUtils.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>


bool hyrPathTaken(const QFileInfo & info) {
	// exists() follows links and is false for a broken one, so isSymLink() is asked as well.
	return info.exists() || info.isSymLink();
}


bool hyrPathTaken(const QString & path) {
	return hyrPathTaken(QFileInfo(path));
}


bool hyrRemoveTree(const QString & path) {
	const QFileInfo info(path);
	if (!hyrPathTaken(info))
		return true;
	// The link test is needed because isDir() is also true for a link to a folder.
	if (info.isSymLink() || !info.isDir())
		return ::unlink(QFile::encodeName(path).constData()) == 0;
	// QDir removes links below the folder as files, without entering them
	return QDir(path).removeRecursively();
}


QString hyrFillPlaceholders(const QString & text, const std::map<QString, QString> & values) {
	QString result;
	result.reserve(text.size() * 2);
	qsizetype pos = 0;
	for (;;) {
		const qsizetype start = text.indexOf(QLatin1String("${"), pos);
		if (start < 0)
			break;
		const qsizetype end = text.indexOf(QLatin1Char('}'), start + 2);
		if (end < 0)
			break;
		result += QStringView(text).mid(pos, start - pos);
		const auto found = values.find(text.mid(start, end - start + 1));
		if (found != values.end()) {
			result += found->second;
			pos = end + 1;
		}
		else {
			// not ours: copied, the search goes on behind its "${"
			result += QLatin1String("${");
			// In "${${A}" the key "${${A}" is not found, but the search from 2 still fills "${A}".
			pos = start + 2;
		}
	}
	result += QStringView(text).mid(pos);
	return result;
}
