#ifndef QtVela_ControlCharacterGuardH
#define QtVela_ControlCharacterGuardH

#include <QObject>
#include <QString>

#include "QtVela_Export.h"

class QLineEdit;
class QPlainTextEdit;

namespace QtVela {

/*! Keeps the control characters that XML 1.0 does not allow (U+0001 to U+001F but tab, line
	feed and carriage return) out of every line edit and plain text edit of the application:
	names and texts typed (or pasted) there end up in project files, which XML tools refuse with
	such a character in them. A character that gets in is taken out again at once, the cursor
	kept in place, and the field says why in a tool tip shown at it.

	Installed once on the application (install()); it watches the edits as they are polished,
	so that every edit created later is watched as well.
*/
class QTVELA_EXPORT ControlCharacterGuard : public QObject {
	Q_OBJECT
public:
	/*! The text shown at the field when a character was taken out. */
	static QString message();

	/*! Installs the guard on the application (once; later calls do nothing). */
	static void install();

	/*! The text without the characters that XML does not allow. */
	static QString allowedText(const QString & text);

	/*! Watches one edit (install() does this for every edit of the application). */
	static void watch(QLineEdit * edit);
	static void watch(QPlainTextEdit * edit);

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;
};

} // namespace QtVela

#endif // QtVela_ControlCharacterGuardH
