// Fuzz target of the readers of remote solver server replies: the bytes are one reply as the
// connection hands it to the decoders (header included). A list that reads must hold no more
// items than the message has bytes for, and the header must pass the size check.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <RSC_RemoteSolverClientCommands.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	using namespace RSC::RemoteSolverClientCommands;
	const QByteArray message(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

	qint64 total = 0, type = 0;
	const bool header = decodeHeader(message, total, type);
	fuzz::check(header == (message.size() >= HEADER_SIZE));

	QStringList solvers{"untouched"};
	if (decodeStringList(message, solvers)) {
		fuzz::check(header && total >= 24 && total <= message.size());
		// every item has at least its 8-byte count
		fuzz::check(24 + 8 * qint64(solvers.size()) <= total);
	}
	else
		fuzz::check(solvers == QStringList{"untouched"});

	QList<JobInfo> jobs;
	if (decodeJobStatusList(message, jobs))
		fuzz::check(header && 24 + 8 * qint64(jobs.size()) <= total);
	fuzz::check(24 + 8 * qint64(jobs.size()) <= qint64(size) || jobs.isEmpty());
	return 0;
}
