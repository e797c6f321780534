#include "HyrSevenZip.h"

#include <algorithm>

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

#include <sys/resource.h>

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

/*! The total size of the files below 'dir' (links not followed); 'largest' receives the size
	of the largest one.
*/
quint64 writtenBytes(const QString & dir, quint64 & largest) {
	quint64 total = 0;
	largest = 0;
	QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo info = it.nextFileInfo();
		if (info.isSymLink())
			continue;
		const quint64 size = static_cast<quint64>(info.size());
		total += size;
		largest = std::max(largest, size);
	}
	return total;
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


bool HyrSevenZip::parseListing(const QString & listing, std::vector<Entry> & entries, QString & error) {
	// the archive's own description comes first, the entries follow the line of dashes
	static const QRegularExpression keyValue(QStringLiteral("^([A-Za-z][A-Za-z0-9 ._-]*) =(?: (.*))?$"));
	static const QRegularExpression summary(QStringLiteral("^(Warnings|Errors): [0-9]+$"));
	entries.clear();
	error.clear();
	bool started = false;
	bool inBlock = false;
	QStringList keys;
	int lineNumber = 0;
	for (QString line : listing.split('\n')) {
		++lineNumber;
		if (line.endsWith('\r'))
			line.chop(1);
		if (!started) {
			started = line == QLatin1String("----------");
			continue;
		}
		if (line.isEmpty()) {
			inBlock = false;
			continue;
		}
		const QRegularExpressionMatch m = keyValue.match(line);
		if (!m.hasMatch()) {
			// between the entries only 7-Zip's count of warnings or errors at the end
			if (!inBlock && summary.match(line).hasMatch())
				continue;
			error = QStringLiteral("line %1 is no field: '%2'").arg(lineNumber).arg(line);
			return false;
		}
		const QString key = m.captured(1);
		const QString value = m.captured(2);
		if (!inBlock) {
			if (key != QLatin1String("Path")) {
				error = QStringLiteral("line %1: an entry begins with '%2' instead of its path").arg(lineNumber).arg(key);
				return false;
			}
			inBlock = true;
			keys.clear();
			entries.emplace_back();
		}
		if (keys.contains(key)) {
			error = QStringLiteral("line %1: field '%2' given twice in entry '%3'").arg(lineNumber).arg(key)
					.arg(entries.back().m_path);
			return false;
		}
		keys.append(key);
		Entry & e = entries.back();
		if (key == QLatin1String("Path")) {
			e.m_path = value;
		}
		else if (key == QLatin1String("Folder")) {
			if (value == QLatin1String("+"))
				e.m_folder = true;
			else if (!value.isEmpty() && value != QLatin1String("-")) {
				error = QStringLiteral("line %1: 'Folder = %2'").arg(lineNumber).arg(value);
				return false;
			}
		}
		else if (key == QLatin1String("Attributes")) {
			if (value.startsWith('D'))
				e.m_folder = true;
			if (isLinkAttribute(value))
				e.m_link = true;
		}
		else if (key == QLatin1String("Size")) {
			e.m_size = value.trimmed().toULongLong(&e.m_sized, 10);
		}
		else if (key.contains(QLatin1String("Link")) && !value.trimmed().isEmpty()) {
			e.m_link = true;
		}
	}
	if (!started) {
		error = QStringLiteral("no line of dashes begins the entries");
		return false;
	}
	return true;
}


bool HyrSevenZip::hasUnsafeEntries(const QString & listing) {
	std::vector<Entry> entries;
	QString error;
	if (!parseListing(listing, entries, error))
		return true;
	for (const Entry & e : entries)
		if (isUnsafeName(e.m_path) || e.m_link)
			return true;
	return false;
}


bool HyrSevenZip::statedSize(const QString & listing, quint64 & total, quint64 & count, QString & entry) {
	total = 0;
	count = 0;
	entry.clear();
	std::vector<Entry> entries;
	QString error;
	if (!parseListing(listing, entries, error))
		return false;
	for (const Entry & e : entries) {
		++count;
		if (e.m_folder)
			continue;
		if (!e.m_sized) {
			entry = e.m_path;
			return false;
		}
		total = total > ~quint64(0) - e.m_size ? ~quint64(0) : total + e.m_size;
	}
	return true;
}


int HyrSevenZip::extract(const QString & program, const QString & archive, const QString & folder, quint64 byteLimit) {
	QProcess process;
	process.setProcessChannelMode(QProcess::ForwardedChannels);
	process.setProgram(program);
	process.setArguments(QStringList{ "x", archive, "-o" + folder });
	process.setStandardInputFile(QProcess::nullDevice());
	// a file growing beyond the limit fails to be written (the signal of the limit ignored, so
	// that 7-Zip sees the error instead of being killed by it)
	const rlim_t limit = byteLimit >= static_cast<quint64>(RLIM_INFINITY) ? RLIM_INFINITY : static_cast<rlim_t>(byteLimit);
	process.setChildProcessModifier([limit]() {
		::signal(SIGXFSZ, SIG_IGN);
		struct rlimit fileSize;
		fileSize.rlim_cur = limit;
		fileSize.rlim_max = limit;
		::setrlimit(RLIMIT_FSIZE, &fileSize);
	});
	process.start();
	if (!process.waitForStarted(-1))
		return NOT_STARTED;
	// what it has written, counted while it runs
	quint64 largest = 0;
	while (!process.waitForFinished(50)) {
		if (process.state() == QProcess::NotRunning)
			break;
		if (writtenBytes(folder, largest) > byteLimit) {
			process.kill();
			process.waitForFinished(-1);
			return STOPPED;
		}
	}
	const quint64 total = writtenBytes(folder, largest);
	if (process.exitStatus() != QProcess::NormalExit)
		return total > byteLimit || largest >= byteLimit ? STOPPED : CRASHED;
	// a file that reached the limit could not be written further: 7-Zip fails then
	if (total > byteLimit || (process.exitCode() != 0 && largest >= byteLimit))
		return STOPPED;
	return process.exitCode();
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
