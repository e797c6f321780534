#ifndef MTEOGUI_UserDatabasePathH
#define MTEOGUI_UserDatabasePathH

#include <QString>

namespace MTEOGUI {

/*! True when the text may serve as one folder or file name inside the user climate database:
	not empty, not "." or "..", no '/', '\\', NUL or other control character, and at most 255
	bytes in UTF-8. Names from a climate server and names typed by users pass this test before
	they become files or folders.
*/
bool isPlainPathComponent(const QString & name);

/*! True when 'path' lies strictly below the directory 'baseDir', both compared as cleaned
	absolute paths (case-sensitive).
*/
bool liesBelow(const QString & baseDir, const QString & path);

} // namespace MTEOGUI

#endif // MTEOGUI_UserDatabasePathH
