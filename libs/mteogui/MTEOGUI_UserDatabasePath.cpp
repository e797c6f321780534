/*
 * Both checks work on the text of names and paths: one judges a single component, the other a
 * whole path after its ".." parts have been resolved.
 */
#include "MTEOGUI_UserDatabasePath.h"

#include <QDir>

namespace MTEOGUI {

bool isPlainPathComponent(const QString & name) {
	if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
		return false;
	if (name.toUtf8().size() > 255)
		return false;
	for (const QChar c : name) {
		if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
			return false;
	}
	return true;
}


bool liesBelow(const QString & baseDir, const QString & path) {
	if (baseDir.isEmpty() || path.isEmpty())
		return false;
	const QString base = QDir::cleanPath(QDir(baseDir).absolutePath());
	const QString target = QDir::cleanPath(QDir(baseDir).absoluteFilePath(path));
	// The trailing slash keeps a sibling out: with base /data/db, the path /data/db2/x does not
	// start with /data/db/.
	const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
	return target.startsWith(prefix) && target.size() > prefix.size();
}

} // namespace MTEOGUI
