#include "HyrExportFileUtils.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>


bool hyrPathTaken(const QFileInfo & info) {
	return info.exists() || info.isSymLink();
}


bool hyrPathTaken(const QString & path) {
	return hyrPathTaken(QFileInfo(path));
}


bool hyrRemoveTree(const QString & path) {
	const QFileInfo info(path);
	if (!hyrPathTaken(info))
		return true;
	if (info.isSymLink() || !info.isDir())
		return ::unlink(QFile::encodeName(path).constData()) == 0;
	// QDir removes links below the folder as files, without entering them
	return QDir(path).removeRecursively();
}
