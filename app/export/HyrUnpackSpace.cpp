/*
 * Decides whether an archive may be unpacked, from the totals its entries state and the room on
 * the target's file system. The check compares the stated size with the ceiling first, so an
 * oversized archive is refused without asking the system; then it measures the free space and
 * compares it with data plus reserve. Stated figures are untrusted, so sums and products stop at
 * the largest 64-bit value: wrapping round to a small number would let a huge archive pass.
 */
#include "HyrUnpackSpace.h"

#include <sys/statvfs.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

std::atomic<qint64> HyrUnpackSpace::m_freeSpaceForTests{-1};

namespace {

/*! a + b, at most the largest value (sizes stated by an archive may be anything). */
quint64 saturatedSum(quint64 a, quint64 b) {
	return a > ~quint64(0) - b ? ~quint64(0) : a + b;
}

} // namespace


quint64 HyrUnpackSpace::requiredSpace(quint64 statedSize, quint64 entryCount) {
	const quint64 perEntry = entryCount > ~quint64(0) / BLOCK_SIZE ? ~quint64(0) : entryCount * BLOCK_SIZE;
	// 100 MiB in 10 entries reserves 1048576 + 1638400 + 40960 = 2727936 bytes, so 107585536 must
	// be free.
	const quint64 reserve = saturatedSum(saturatedSum(quint64(1) << 20, statedSize / 64), perEntry);
	return saturatedSum(statedSize, reserve);
}


bool HyrUnpackSpace::check(quint64 statedSize, quint64 entryCount, const QString & targetDirectory, quint64 limit,
						   QString & errorText)
{
	if (statedSize > limit) {
		errorText = QCoreApplication::translate("HyrUnpackSpace", "The archive unpacks to %1, more than the limit of %2 for unpacking (preferences, "
					   "External tools).").arg(sizeText(statedSize), sizeText(limit));
		return false;
	}
	quint64 available = 0;
	if (!freeSpace(targetDirectory, available, errorText))
		return false;
	const quint64 required = requiredSpace(statedSize, entryCount);
	if (required > available) {
		errorText = QCoreApplication::translate("HyrUnpackSpace", "The archive unpacks to %1 and needs %2 of free space with the reserve of the file system, "
					   "but only %3 are free in '%4'.")
					.arg(sizeText(statedSize), sizeText(required), sizeText(available), targetDirectory);
		return false;
	}
	return true;
}


bool HyrUnpackSpace::freeSpace(const QString & path, quint64 & bytes, QString & errorText) {
	// Read once, so that the test and the value used agree even if another thread changes it.
	const qint64 forTests = m_freeSpaceForTests;
	if (forTests >= 0) {
		bytes = static_cast<quint64>(forTests);
		return true;
	}
	// the target may still have to be created: the folder above it that exists decides
	QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
	// With only "/data" existing, "/data/x/y" steps to "/data/x", then "/data"; the root is its
	// own parent, which ends the walk.
	while (!QFileInfo(existing).isDir()) {
		const QString parent = QFileInfo(existing).absolutePath();
		if (parent == existing)
			break;
		existing = parent;
	}
	struct statvfs info;
	if (::statvfs(QFile::encodeName(existing).constData(), &info) != 0) {
		errorText = QCoreApplication::translate("HyrUnpackSpace", "Cannot determine the free space in '%1': %2.").arg(existing, qt_error_string(errno));
		return false;
	}
	// the blocks available to unprivileged users, not those kept for the system
	const quint64 blockSize = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
	const quint64 blocks = info.f_bavail;
	// A block size of zero skips the division and yields 0 bytes free, which the check refuses.
	bytes = blockSize != 0 && blocks > ~quint64(0) / blockSize ? ~quint64(0) : blocks * blockSize;
	return true;
}


QString HyrUnpackSpace::sizeText(quint64 bytes) {
	return QCoreApplication::translate("HyrUnpackSpace", "%1 bytes (%2 MiB)").arg(bytes).arg(static_cast<double>(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}
