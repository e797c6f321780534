/*
 * Builds errors as a growing list of messages. The constructors that take a caught exception copy
 * its entries and append one for the new context, so the list runs from cause to context. what()
 * and location() show just the newest entry, while msgStack() and writeMsgStackToError() walk the
 * whole list.
 */
#include "KOR_Exception.h"

#include <omp.h>

#include "KOR_FormatString.h"
#include "KOR_MessageHandler.h"

namespace KOR {

Exception::Exception(const std::string & what, const std::string & where) {
	m_msgStack.emplace_back(what, where);
}

Exception::Exception(const char * what, const std::string & where) {
	// A std::string must not be built from a null pointer, so null becomes an empty text.
	m_msgStack.emplace_back(what == nullptr ? "" : what, where);
}

Exception::Exception(const FormatString & what, const std::string & where) {
	m_msgStack.emplace_back(what.str(), where);
}

Exception::Exception(const std::exception & e, const FormatString & what, const std::string & where) {
	// A plain std::exception carries no function id, so its entry borrows that of the catching
	// routine.
	m_msgStack.emplace_back(e.what(), where);
	m_msgStack.emplace_back(what.str(), where);
}

Exception::Exception(const Exception & e, const FormatString & what, const std::string & where) :
	m_msgStack(e.m_msgStack)
{
	m_msgStack.emplace_back(what.str(), where);
}

Exception::Exception(const Exception & e, const std::string & what, const std::string & where) :
	m_msgStack(e.m_msgStack)
{
	m_msgStack.emplace_back(what, where);
}

Exception::Exception(const Exception & e, const char * what, const std::string & where) :
	m_msgStack(e.m_msgStack)
{
	m_msgStack.emplace_back(what == nullptr ? "" : what, where);
}

Exception::~Exception() noexcept = default;

const char * Exception::what() const noexcept {
	if (m_msgStack.empty())
		return "";
	// The pointer refers to text inside this object and must not be used after the exception is
	// gone.
	return m_msgStack.back().m_what.c_str();
}

const char * Exception::location() const noexcept {
	if (m_msgStack.empty())
		return "";
	return m_msgStack.back().m_where.c_str();
}

std::string Exception::msgStack() const {
	std::string all;
	for (std::list<MsgInfo>::const_iterator it = m_msgStack.begin(); it != m_msgStack.end(); ++it) {
		if (it != m_msgStack.begin())
			all += " \n";
		all += it->m_what;
	}
	return all;
}

void Exception::writeMsgStackToError() const noexcept {
	// Outside a parallel region the thread number is 0, so serial code does write its messages.
	if (m_msgStack.empty() || omp_get_thread_num() != 0)
		return;
	try {
		for (const MsgInfo & m : m_msgStack)
			KOR_Message(m.m_what, MSG_ERROR, m.m_where.c_str(), 1);
	}
	catch (...) {
		// writing diagnostics must never raise another error
	}
}

} // namespace KOR
