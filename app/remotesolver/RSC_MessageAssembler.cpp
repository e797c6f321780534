/*
 * Received bytes collect in m_pending, and next() cuts one message off the front per call, so a
 * caller repeats it until it stops returning MessageComplete.
 */
#include "RSC_MessageAssembler.h"

#include <algorithm>

#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

using namespace RemoteSolverClientCommands;

void MessageAssembler::append(const QByteArray & bytes) {
	m_pending.append(bytes);
}


MessageAssembler::Result MessageAssembler::next() {
	qint64 total = 0, type = 0;
	if (!decodeHeader(m_pending, total, type))
		return NeedMoreBytes;
	// Checked before waiting for the body, so an unacceptable length is refused as soon as its 16
	// header bytes are in.
	if (!acceptableMessageSize(total, type))
		return InvalidMessage;
	if (m_pending.size() < total)
		return NeedMoreBytes;
	m_message = m_pending.left(static_cast<qsizetype>(total));
	m_messageType = type;
	m_pending.remove(0, static_cast<qsizetype>(total));
	return MessageComplete;
}


void MessageAssembler::clear() {
	m_pending.clear();
	m_message.clear();
	m_messageType = 0;
}


bool MessageAssembler::headerReceived() const {
	return m_pending.size() >= HEADER_SIZE;
}


qint64 MessageAssembler::pendingSize() const {
	qint64 total = 0, type = 0;
	return decodeHeader(m_pending, total, type) ? total : 0;
}


qint64 MessageAssembler::pendingType() const {
	qint64 total = 0, type = 0;
	return decodeHeader(m_pending, total, type) ? type : 0;
}


qint64 MessageAssembler::pendingBytes() const {
	const qint64 total = pendingSize();
	// With 130 bytes buffered and a total of 100 this gives 100; with 10 bytes and no header yet
	// it gives 10.
	return total > 0 ? std::min<qint64>(total, m_pending.size()) : m_pending.size();
}

} // namespace RSC
