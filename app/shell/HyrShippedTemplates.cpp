/*
 * Fills the user's template folder once, with the existence of that folder as the only record that
 * this was done.
 */
#include "HyrShippedTemplates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

namespace HyrShippedTemplates {

int copyAtFirstStart(const QString & shippedDir, const QString & templateDir) {
	const char * const FUNC_ID = "[HyrShippedTemplates::copyAtFirstStart]";
	// exists() follows links and is false for a link whose target is missing, hence the separate
	// test for a link.
	if (templateDir.isEmpty() || QFileInfo::exists(templateDir) || QFileInfo(templateDir).isSymLink())
		return 0;
	// Checked before the folder is created: an empty folder would stop the copying at all later
	// starts.
	const QStringList packages = QDir(shippedDir).entryList(QStringList() << "*.h6pp", QDir::Files, QDir::Name);
	if (packages.isEmpty())
		return 0;
	if (!QDir().mkpath(templateDir)) {
		KOR::KOR_Message(KOR::FormatString("Cannot create the template folder '%1'.")
						 .arg(templateDir.toStdString()), KOR::MSG_ERROR, FUNC_ID, 1);
		return 0;
	}
	int copied = 0;
	for (const QString & package : packages) {
		const QString source = shippedDir + "/" + package;
		if (!QFile::copy(source, templateDir + "/" + package)) {
			KOR::KOR_Message(KOR::FormatString("Cannot copy the project template '%1' into '%2'.")
							 .arg(source.toStdString()).arg(templateDir.toStdString()), KOR::MSG_ERROR, FUNC_ID, 1);
			// One failed package does not stop the others, but it is not tried again at the next
			// start, as the folder exists by then.
			continue;
		}
		++copied;
		const QString image = source + ".png";
		if (QFileInfo(image).isFile())
			QFile::copy(image, templateDir + "/" + package + ".png");
	}
	return copied;
}

} // namespace HyrShippedTemplates
