/*
 * Checks how the update text is read and how the addresses, file names and checksums around it are
 * judged. Literal texts go through UpdateInformation::read, and the resulting fields are compared
 * with exact expected values, for accepted and refused input alike. The helper functions for the
 * download base, address check, file name check and checksum check are then called directly with
 * their edge cases. The tests share just two constants and can run in any order.
 */
#include <QUrl>

#include <gtest/gtest.h>

#include <QtVela_UpdateInformation.h>

#include "QtTestPrinters.h"

namespace {

// Has to stay 64 hexadecimal digits long: the checksum test derives its wrong lengths and wrong
// characters from it.
const char * const SHA = "5d41402abc4b2a76b9719d911017c592aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
// Has no trailing slash, because updateDownloadBase returns none and the file name is joined with
// "/".
const QString BASE = "https://www.example.org/updates";

struct ReadCase {
	const char *	m_name;
	QString			m_text;
	// 0 goes with a usable installer name, 1 with none; a text holding just a change log section
	// still gives 1.
	int				m_code;
	QString			m_installer;		// usable installer file name
	// The part between the underscores: "Setup_6.1.9_x64" gives "6.1.9".
	QString			m_version;
	// Filled when the name holds a refused character or path; a name merely lacking a version,
	// such as "Setup", leaves it empty.
	QString			m_invalid;			// refused "linux" value
	QMap<QString, QString> m_sections;
};

} // namespace


TEST(QtVelaUpdateInformation, ReadTable) {
	// A QString is needed here, as two character pointers cannot be joined with +.
	const QString sha = SHA;
	const ReadCase cases[] = {
		{"installer with checksum and change log",
		 "linux:Setup_6.1.9_x64.tar.gz\nlinux-sha256:" + sha + "\n---HeaderEnd---\nCHANGES\n[lang:en]\nFaster.\n",
		 0, "Setup_6.1.9_x64.tar.gz", "6.1.9", "", {{"en", "Faster.\n"}}},
		{"blank after the colon stays", "linux: Setup_6.1.9_x64\n", 0, " Setup_6.1.9_x64", "6.1.9", "", {}},
		{"line trimmed, carriage return too", "  linux:Setup_6.1.9_x  \r\nother:1\r\n", 0, "Setup_6.1.9_x", "6.1.9", "", {}},
		{"two colons ignored", "linux:a:Setup_6.1.9_x\n", 1, "", "", "", {}},
		{"two colons do not replace an entry", "linux:Setup_6.1.8_x\nlinux:b:Setup_6.1.9_x\n", 0, "Setup_6.1.8_x", "6.1.8", "", {}},
		{"a later entry replaces an earlier", "linux:Setup_6.1.8_x\nlinux:Setup_6.1.9_y\n", 0, "Setup_6.1.9_y", "6.1.9", "", {}},
		{"no underscore", "linux:Setup\n", 1, "", "", "", {}},
		{"one underscore gives the rest as version", "linux:Setup_6.2.0\n", 0, "Setup_6.2.0", "6.2.0", "", {}},
		{"empty value", "linux:\n", 1, "", "", "", {}},
		{"parent folder", "linux:../x_1.2.3_y\n", 1, "", "", "../x_1.2.3_y", {}},
		{"sub folder", "linux:a/b_1.2.3_c\n", 1, "", "", "a/b_1.2.3_c", {}},
		{"backslash", "linux:a\\b_1.2.3_c\n", 1, "", "", "a\\b_1.2.3_c", {}},
		{"query", "linux:x_1.2.3_y?z\n", 1, "", "", "x_1.2.3_y?z", {}},
		{"control character", QString("linux:x_1.2.3\t_y\n"), 1, "", "", "x_1.2.3\t_y", {}},
		{"empty body", "", 1, "", "", "", {}},
		{"other platform only", "win:Setup_6.1.9_x64.exe\n", 1, "", "", "", {}},
		{"section", "---HeaderEnd---\n[lang:de]\nNeu", 1, "", "", "", {{"de", "Neu"}}},
		{"section header with carriage return", "---HeaderEnd---\n[lang:de]\r\nNeu", 1, "", "", "", {}},
		{"sections end at the next one",
		 "linux:S_6.1.9_x\n---HeaderEnd---\nCHANGES\n[lang:en]\nA\n[lang:de]\n[lang:x]\nC",
		 0, "S_6.1.9_x", "6.1.9", "", {{"en", "A\n"}, {"de", ""}}},
		{"text before the first section is none", "---HeaderEnd---de]\nX", 1, "", "", "", {}},
		{"header ends at the first marker",
		 "---HeaderEnd---\nlinux:S_6.1.9_x\n---HeaderEnd---\n", 1, "", "", "", {}},
	};
	for (const ReadCase & c : cases) {
		SCOPED_TRACE(c.m_name);
		const QtVela::UpdateInformation info = QtVela::UpdateInformation::read(c.m_text);
		EXPECT_EQ(info.resultCode(), c.m_code);
		EXPECT_EQ(info.m_installerFileName, c.m_installer);
		EXPECT_EQ(info.m_newVersion, c.m_version);
		EXPECT_EQ(info.m_invalidInstallerFileName, c.m_invalid);
		// The maps must match exactly, so an empty section counts ("de" with ""), while "[lang:x]"
		// ends the section before it without adding an entry.
		EXPECT_EQ(info.m_changeLogs, c.m_sections);
	}
}


TEST(QtVelaUpdateInformation, EntriesChecksumAndChangeLog) {
	const QString text = "linux:Setup_6.1.9_x64.tar.gz\nlinux-sha256:" + QString(SHA)
		+ "\nno colon\nwin:Setup_6.1.9.exe\n---HeaderEnd---\nCHANGES\n[lang:en]\nFaster.\n";
	const QtVela::UpdateInformation info = QtVela::UpdateInformation::read(text);
	const QMap<QString, QString> entries{{"linux", "Setup_6.1.9_x64.tar.gz"}, {"linux-sha256", SHA},
										 {"win", "Setup_6.1.9.exe"}};
	// Equality also proves that the line without a colon and the "[lang:en]" line behind the
	// marker add no entry.
	EXPECT_EQ(info.m_entries, entries);
	EXPECT_EQ(info.m_installerSha256, SHA);
	EXPECT_TRUE(info.m_hasChangeLog);
	// The log starts directly behind the marker, hence the leading line break, and keeps its
	// section headers.
	EXPECT_EQ(info.m_changeLogText, "\nCHANGES\n[lang:en]\nFaster.\n");
	// the installer address the updater builds from it
	EXPECT_EQ(QtVela::updateDownloadBase("https://www.example.org/updates/info.txt") + "/" + info.m_installerFileName,
			  BASE + "/Setup_6.1.9_x64.tar.gz");

	// without marker there is no change log
	const QtVela::UpdateInformation noLog = QtVela::UpdateInformation::read("linux:Setup_6.1.9_x\nCHANGES\n");
	EXPECT_FALSE(noLog.m_hasChangeLog);
	EXPECT_TRUE(noLog.m_changeLogText.isEmpty());
	EXPECT_TRUE(noLog.m_installerSha256.isEmpty());
}


TEST(QtVelaUpdateInformation, DownloadBase) {
	EXPECT_EQ(QtVela::updateDownloadBase("https://www.example.org/updates/info.txt"), BASE);
	// The cut is at the last "/", so the port stays in the base.
	EXPECT_EQ(QtVela::updateDownloadBase("http://127.0.0.1:8080/u.txt"), "http://127.0.0.1:8080");
	// an address without "/" is its own base
	EXPECT_EQ(QtVela::updateDownloadBase("info.txt"), "info.txt");
	EXPECT_EQ(QtVela::updateDownloadBase(""), "");
}


TEST(QtVelaUpdateInformation, SecureAddresses) {
	const struct {
		const char *	m_address;
		bool			m_secure;
	} cases[] = {
		{"https://www.example.org/updates/info.txt", true},
		{"HTTPS://WWW.EXAMPLE.ORG/info.txt", true},
		{"https://www.example.org:8443/info.txt", true},
		{"http://127.0.0.1:8080/info.txt", true},
		{"http://[::1]:8080/info.txt", true},
		{"http://localhost/info.txt", true},
		{"http://LocalHost/info.txt", true},
		{"http://www.example.org/info.txt", false},
		{"http://example.invalid/u.txt", false},
		{"http://127.0.0.2/info.txt", false},
		{"http://localhost.example.org/info.txt", false},
		{"http://127.0.0.1@example.org/info.txt", false},
		{"ftp://127.0.0.1/info.txt", false},
		{"file:///tmp/info.txt", false},
		{"https:///info.txt", false},
		{"info.txt", false},
		{"", false},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_address);
		// QUrl lower-cases scheme and host when parsing, which matters for the entries in
		// capitals.
		EXPECT_EQ(QtVela::isSecureUpdateAddress(QUrl(c.m_address, QUrl::TolerantMode)), c.m_secure);
	}
}


TEST(QtVelaUpdateInformation, InstallerFileNamesAndChecksums) {
	for (const char * name : {"Setup_6.1.9_x64.tar.gz", " Setup_6.1.9_x64", "a.b_1.2.3_c"})
		EXPECT_TRUE(QtVela::isPlainInstallerFileName(name)) << name;
	// The last literal is split because "\x7fb" would be read as one longer hexadecimal escape.
	for (const char * name : {"", ".", "..", "a..b_1.2.3", "a/b", "a\\b", "a:b", "a?b", "a#b", "a%2Fb", "a\nb", "a\x7f" "b"})
		EXPECT_FALSE(QtVela::isPlainInstallerFileName(name)) << name;

	const QString sha = SHA;
	EXPECT_TRUE(QtVela::isWellFormedSha256(sha));
	EXPECT_TRUE(QtVela::isWellFormedSha256(sha.toUpper()));
	EXPECT_FALSE(QtVela::isWellFormedSha256(""));
	EXPECT_FALSE(QtVela::isWellFormedSha256(sha.left(63)));
	EXPECT_FALSE(QtVela::isWellFormedSha256(sha + "a"));
	// One digit is dropped to make room for the blank, so the length is still 64 and the character
	// alone causes the refusal; the "g" below works likewise.
	EXPECT_FALSE(QtVela::isWellFormedSha256(" " + sha.left(63)));
	EXPECT_FALSE(QtVela::isWellFormedSha256("g" + sha.left(63)));
}
