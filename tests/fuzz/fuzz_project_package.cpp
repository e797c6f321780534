// Fuzz target of the project package reader (".h6pp", a zip archive): the bytes are the
// archive. Its entries either fail with an error text or are listed with relative paths only;
// unpacked into a fresh folder (as it is, and into a folder of the package's name, the way the
// package opener plans it) the archive writes nothing outside that folder, leaves no link, and
// names only files inside it; a refused archive leaves nothing at all.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <HyrZipArchive.h>

#include "FuzzSupport.h"

namespace {

/*! True when the relative path stays below the folder it is relative to. */
bool relativeInside(const QString & path) {
	if (path.isEmpty() || path.startsWith('/') || path.contains('\\') || (path.size() >= 2 && path[1] == ':'))
		return false;
	for (const QString & part : path.split('/')) {
		if (part.isEmpty() || part == "." || part == "..")
			return false;
	}
	return true;
}

/*! Unpacks the archive into 'box'/target and checks what is left in 'box' afterwards. */
void unpackInto(const QString & zipFile, const QString & box, const QString & folder) {
	const QString target = box + "/target";
	QStringList files;
	QString errorText;
	HyrZipArchive::UnpackOptions options;
	// a few megabytes are enough to find faults and keep every run short
	options.m_sizeLimit = quint64(16) << 20;
	const bool ok = HyrZipArchive::extract(zipFile, target, folder, files, errorText, options);
	fuzz::check(ok || !errorText.isEmpty());

	const QStringList left = QDir(box).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
	// a refused archive leaves the folder that did not exist before as it was
	fuzz::check(ok ? left == QStringList{ "target" } : left.isEmpty());
	if (ok) {
		const QString prefix = QDir(target).absolutePath() + "/";
		for (const QString & f : files)
			fuzz::check(QDir::cleanPath(f).startsWith(prefix) && QFileInfo(f).isFile());
		QDirIterator it(target, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
						QDirIterator::Subdirectories);
		while (it.hasNext()) {
			it.next();
			fuzz::check(!it.fileInfo().isSymLink());
		}
	}
	QDir(target).removeRecursively();
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	static fuzz::MemoryFile input;
	if (!input.write(fuzz::text(data, size)))
		return 0;
	static QTemporaryDir folder;
	fuzz::check(folder.isValid());
	const QString zipFile = QString::fromStdString(input.path());

	std::vector<HyrZipArchive::Entry> entries;
	QString errorText;
	if (!HyrZipArchive::readEntries(zipFile, entries, errorText)) {
		fuzz::check(!errorText.isEmpty());
		return 0;
	}
	for (const HyrZipArchive::Entry & e : entries)
		fuzz::check(relativeInside(e.m_path) && e.m_place == e.m_path && (!e.m_isDirectory || e.m_size == 0));

	const QString box = folder.filePath("box");
	fuzz::check(QDir().mkpath(box));
	unpackInto(zipFile, box, QString());
	unpackInto(zipFile, box, "wall");
	return 0;
}
