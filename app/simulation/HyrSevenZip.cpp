#include "HyrSevenZip.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

/*! Starts the process with the null device as standard input and waits for it without a time
	limit; the exit code, NOT_STARTED or CRASHED.
*/
int execute(QProcess & process, const QString & program, const QStringList & arguments) {
	process.setProgram(program);
	process.setArguments(arguments);
	process.setStandardInputFile(QProcess::nullDevice());
	process.start();
	if (!process.waitForStarted(-1))
		return HyrSevenZip::NOT_STARTED;
	process.waitForFinished(-1);
	if (process.exitStatus() != QProcess::NormalExit)
		return HyrSevenZip::CRASHED;
	return process.exitCode();
}

/*! True when an entry name leaves the folder it is unpacked into. 7-Zip takes both slashes as
	separators in names from Windows archives.
*/
bool isUnsafeName(const QString & name) {
	if (name.startsWith('/') || name.startsWith('\\'))
		return true;
	static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
	const QStringList parts = name.split(separators);
	return parts.contains(QStringLiteral(".."));
}

/*! True when the attribute text carries a Unix mode whose type letter is a link. */
bool isLinkAttribute(const QString & attributes) {
	static const QRegularExpression unixMode(QStringLiteral("^[-dlcbps][-rwxsStT]{9}$"));
	for (const QString & token : attributes.split(' ', Qt::SkipEmptyParts)) {
		if (unixMode.match(token).hasMatch() && token.at(0) == 'l')
			return true;
	}
	return false;
}

/*! The lines of a technical listing ("l -slt") after the line of dashes that begins the entries,
	without carriage returns; false when there is no such line.
*/
bool entryLines(const QString & listing, QStringList & lines) {
	lines.clear();
	bool entries = false;
	for (QString line : listing.split('\n')) {
		if (line.endsWith('\r'))
			line.chop(1);
		if (entries)
			lines.append(line);
		else
			entries = line == QLatin1String("----------");
	}
	return entries;
}

} // namespace


int HyrSevenZip::run(const QString & program, const QStringList & arguments) {
	QProcess process;
	process.setProcessChannelMode(QProcess::ForwardedChannels);
	return execute(process, program, arguments);
}


int HyrSevenZip::list(const QString & program, const QString & archive, QString & listing) {
	QProcess process;
	process.setProcessChannelMode(QProcess::SeparateChannels);
	process.setStandardErrorFile(QProcess::nullDevice());
	const int code = execute(process, program, QStringList{ "l", "-slt", archive });
	listing = QString::fromLocal8Bit(process.readAllStandardOutput());
	return code;
}


bool HyrSevenZip::hasUnsafeEntries(const QString & listing) {
	// the archive's own description comes first, the entries follow the line of dashes; each
	// entry is a block of "Key = value" lines that begins with "Path = " and ends with an empty
	// line
	static const QRegularExpression keyValue(QStringLiteral("^[A-Za-z][A-Za-z0-9 ._-]* =( .*)?$"));
	QStringList lines;
	if (!entryLines(listing, lines))
		return true;
	bool inBlock = false;
	for (const QString & line : lines) {
		if (line.isEmpty()) {
			inBlock = false;
			continue;
		}
		if (line.startsWith(QLatin1String("Path = "))) {
			inBlock = true;
			if (isUnsafeName(line.mid(7)))
				return true;
			continue;
		}
		if (!inBlock)
			continue;
		// a line of another form inside a block is the rest of a name with a line break
		if (!keyValue.match(line).hasMatch())
			return true;
		const int eq = line.indexOf(QLatin1String(" ="));
		const QString key = line.left(eq);
		const QString value = line.mid(eq + 2).trimmed();
		if (key == QLatin1String("Attributes") && isLinkAttribute(value))
			return true;
		if (key.contains(QLatin1String("Link")) && !value.isEmpty())
			return true;
	}
	return false;
}


bool HyrSevenZip::statedSize(const QString & listing, quint64 & total, quint64 & count, QString & entry) {
	total = 0;
	count = 0;
	entry.clear();
	// one entry block: its path, whether it is a folder, its size when stated
	QString path;
	bool inBlock = false;
	bool folder = false;
	bool sized = false;
	quint64 size = 0;
	auto endBlock = [&]() {
		if (!inBlock)
			return true;
		inBlock = false;
		++count;
		if (folder)
			return true;
		if (!sized) {
			entry = path;
			return false;
		}
		total = total > ~quint64(0) - size ? ~quint64(0) : total + size;
		return true;
	};
	QStringList lines;
	if (!entryLines(listing, lines))
		return false;
	for (const QString & line : lines) {
		if (line.isEmpty() || line.startsWith(QLatin1String("Path = "))) {
			if (!endBlock())
				return false;
			if (line.isEmpty())
				continue;
			inBlock = true;
			path = line.mid(7);
			folder = false;
			sized = false;
			size = 0;
			continue;
		}
		if (!inBlock)
			continue;
		if (line == QLatin1String("Folder = +"))
			folder = true;
		else if (line.startsWith(QLatin1String("Attributes = D")))
			folder = true;
		else if (line.startsWith(QLatin1String("Size = ")))
			size = line.mid(7).trimmed().toULongLong(&sized, 10);
	}
	return endBlock();
}


bool HyrSevenZip::containsOnlyFilesAndDirectories(const QString & dir) {
	const QFileInfo top(dir);
	if (top.isSymLink() || !top.isDir())
		return false;
	QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo info = it.nextFileInfo();
		if (info.isSymLink() || (!info.isFile() && !info.isDir()))
			return false;
	}
	return true;
}
