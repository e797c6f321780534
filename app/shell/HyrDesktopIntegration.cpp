#include "HyrDesktopIntegration.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <KOR_MessageHandler.h>

namespace {

/*! The program path as one argument of the desktop entry's "Exec" key. */
QString execArgument(const QString & program) {
	static const QString reserved = " \t\n\"'\\><~|&;$*?#()`";
	bool needsQuotes = false;
	for (QChar c : program)
		needsQuotes = needsQuotes || reserved.contains(c);
	QString quoted;
	for (QChar c : program) {
		if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\'))
			quoted += '\\';
		quoted += c;
	}
	// the key's value is itself an escaped string: each backslash is written twice
	quoted.replace("\\", "\\\\");
	// a percent sign would start a field code
	quoted.replace("%", "%%");
	return needsQuotes ? "\"" + quoted + "\"" : quoted;
}

/*! Writes the text (UTF-8) to a new file; false when it cannot be written. */
bool writeNewFile(const QString & path, const QString & text) {
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
		return false;
	const QByteArray bytes = text.toUtf8();
	const bool ok = file.write(bytes) == bytes.size();
	file.close();
	return ok;
}

} // namespace


QString HyrDesktopIntegration::desktopEntryText(const QString & version, const QString & installDir,
												const QString & resourcesDir)
{
	return QString("[Desktop Entry]\n"
				   "Name=HYGRION %1\n"
				   "Comment=Hygrothermal simulation program\n"
				   "Exec=%2\n"
				   "Icon=%3/Hygrion6_64.png\n"
				   "Terminal=false\n"
				   "Type=Application\n"
				   "Categories=Science;Engineering;Physics\n"
				   "StartupNotify=true\n").arg(version, execArgument(installDir + "/Hygrion6"), resourcesDir);
}


QString HyrDesktopIntegration::mimePackageText() {
	// the file that an installation puts into DIR/share/mime/packages as well
	QFile package(":/desktop/x-hygrion6.xml");
	if (!package.open(QIODevice::ReadOnly))
		return QString();
	return QString::fromUtf8(package.readAll());
}


void HyrDesktopIntegration::writeFiles(const QString & version, const QString & installDir,
									   const QString & resourcesDir)
{
	const QStringList applicationDirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
	if (applicationDirs.isEmpty())
		return;
	KOR::KOR_Message("Creating 'hygrion6.desktop' file.\n", KOR::MSG_PROGRESS, "[main]", 1);

	const QString desktopFile = applicationDirs.first() + "/hygrion6.desktop";
	if (!QFileInfo::exists(desktopFile) && !QFileInfo(desktopFile).isSymLink()) {
		if (writeNewFile(desktopFile, desktopEntryText(version, installDir, resourcesDir)))
			QFile::setPermissions(desktopFile, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
											   | QFileDevice::ReadGroup | QFileDevice::ExeGroup
											   | QFileDevice::ReadOther | QFileDevice::ExeOther);
	}

	const QString mimeFile = applicationDirs.first() + "/../mime/packages/x-hygrion6.xml";
	if (!QFileInfo::exists(mimeFile) && !QFileInfo(mimeFile).isSymLink())
		writeNewFile(mimeFile, mimePackageText());
}
