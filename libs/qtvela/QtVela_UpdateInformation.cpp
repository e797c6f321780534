#include "QtVela_UpdateInformation.h"

#include <QStringList>
#include <QUrl>

namespace QtVela {

const char * const UpdateInformation::HEADER_END = "---HeaderEnd---";

namespace {

/*! The language sections of a change log: the text is split at every "[lang:"; a piece after
	the first one that is longer than three characters with "]" as its third and a line feed as
	its fourth character is the section of the language named by its first two characters.
	A header followed by a carriage return is no section.
*/
QMap<QString, QString> changeLogSections(const QString & changeLog) {
	QMap<QString, QString> sections;
	const QStringList pieces = changeLog.split("[lang:");
	// the text before the first "[lang:" is never a section
	for (int i = 1; i < pieces.size(); ++i) {
		const QString & piece = pieces[i];
		if (piece.size() > 3 && piece[2] == ']' && piece[3] == '\n')
			sections[piece.left(2)] = piece.mid(4);
	}
	return sections;
}

} // namespace


UpdateInformation UpdateInformation::read(const QString & text) {
	UpdateInformation info;
	const int markerPos = text.indexOf(HEADER_END);
	const QString header = markerPos < 0 ? text : text.left(markerPos);
	if (markerPos >= 0) {
		info.m_hasChangeLog = true;
		info.m_changeLogText = text.mid(markerPos + static_cast<int>(qstrlen(HEADER_END)));
		info.m_changeLogs = changeLogSections(info.m_changeLogText);
	}

	const QStringList lines = header.split('\n');
	for (const QString & line : lines) {
		const QStringList parts = line.trimmed().split(':');
		if (parts.size() == 2)
			info.m_entries[parts[0]] = parts[1];
	}

	info.m_installerSha256 = info.m_entries.value("linux-sha256");
	const QString installer = info.m_entries.value("linux");
	if (installer.isEmpty())
		return info;
	if (!isPlainInstallerFileName(installer)) {
		info.m_invalidInstallerFileName = installer;
		return info;
	}
	const QStringList nameParts = installer.split('_');
	if (nameParts.size() < 2)
		return info;
	info.m_installerFileName = installer;
	info.m_newVersion = nameParts[1];
	return info;
}


QString updateDownloadBase(const QString & updateInfoAddress) {
	const QString normalised = QUrl(updateInfoAddress, QUrl::TolerantMode).toString();
	const int slashPos = normalised.lastIndexOf('/');
	return slashPos < 0 ? normalised : normalised.left(slashPos);
}


QString changeLogForLanguage(const QMap<QString, QString> & changelogs, const QString & langId) {
	if (changelogs.contains(langId))
		return changelogs.value(langId);
	if (langId != "en")
		return changelogs.value("en");
	return QString();
}


bool isSecureUpdateAddress(const QUrl & address) {
	if (!address.isValid() || address.isRelative())
		return false;
	// QUrl keeps scheme and host in lower case, IPv6 hosts without brackets
	const QString scheme = address.scheme();
	const QString host = address.host();
	if (scheme == "https")
		return !host.isEmpty();
	if (scheme == "http")
		return host == "127.0.0.1" || host == "::1" || host == "localhost";
	return false;
}


bool isPlainInstallerFileName(const QString & name) {
	if (name.isEmpty() || name == "." || name.contains(".."))
		return false;
	for (const QChar c : name) {
		if (c == '/' || c == '\\' || c == ':' || c == '?' || c == '#' || c == '%')
			return false;
		if (c.category() == QChar::Other_Control)
			return false;
	}
	return true;
}


bool isWellFormedSha256(const QString & text) {
	if (text.size() != 64)
		return false;
	for (const QChar c : text) {
		const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
		if (!hexDigit)
			return false;
	}
	return true;
}

} // namespace QtVela
