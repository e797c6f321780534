#ifndef HyrExportFileUtilsH
#define HyrExportFileUtilsH

#include <map>

#include <QString>

class QFileInfo;

/*! True when the file system has an entry under this name: a file, a folder or a link (a broken
	link too).
*/
bool hyrPathTaken(const QFileInfo & info);
bool hyrPathTaken(const QString & path);

/*! Removes the file, link or folder 'path' with everything below it. Links are removed, never
	followed, also when 'path' itself is one. The name is used as it stands (a backslash is part
	of a file name). A missing entry counts as removed; false when something is left.
*/
bool hyrRemoveTree(const QString & path);

/*! Replaces every placeholder "${NAME}" of 'text' that 'values' holds, in one pass: inserted
	text is never searched again. Other "${...}" stay as they are.
*/
QString hyrFillPlaceholders(const QString & text, const std::map<QString, QString> & values);

#endif // HyrExportFileUtilsH
