// Fuzz target of the readers of remote solver server replies: the bytes are one reply as the
// connection hands it to the decoders (header included). A list that reads must hold no more
// items than the message has bytes for. The same bytes, taken as a stream cut into pieces of
// 7 bytes, are framed into messages: each of the length its header announces, never more than
// the bytes that arrived.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <RSC_MessageAssembler.h>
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

	RSC::MessageAssembler assembler;
	qint64 framed = 0;
	for (size_t pos = 0; pos < size; pos += 7) {
		assembler.append(message.mid(static_cast<qsizetype>(pos), 7));
		RSC::MessageAssembler::Result r;
		while ((r = assembler.next()) == RSC::MessageAssembler::MessageComplete) {
			qint64 t = 0, ty = 0;
			fuzz::check(decodeHeader(assembler.message(), t, ty) && t == assembler.message().size());
			fuzz::check(acceptableMessageSize(t, ty));
			framed += t;
		}
		fuzz::check(framed + assembler.pendingBytes() <= qint64(pos) + 7);
		if (r == RSC::MessageAssembler::InvalidMessage)
			break;
	}
	return 0;
}
