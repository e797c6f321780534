#include "MM_PassedOverLines.h"

namespace MM {

namespace {
/*! The innermost collector of the calling thread; null outside any. */
thread_local PassedOverLines * t_collector = nullptr;
}


PassedOverLines::PassedOverLines() :
	m_outer(t_collector)
{
	t_collector = this;
}


PassedOverLines::~PassedOverLines() {
	t_collector = m_outer;
}


void PassedOverLines::note(const std::string & line) {
	if (t_collector != nullptr)
		t_collector->m_lines.push_back(line);
}

} // namespace MM
