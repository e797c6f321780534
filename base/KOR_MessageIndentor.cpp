/*
 * Raises the current handler's indentation level for the lifetime of an object.
 */
#include "KOR_MessageIndentor.h"

#include <omp.h>

#include "KOR_MessageHandler.h"
#include "KOR_MessageHandlerRegistry.h"

namespace KOR {

MessageIndentor::MessageIndentor() :
	m_active(omp_get_thread_num() == 0)
{
	if (!m_active)
		return;
	const MessageHandlerRegistry::HandlerUse use;
	if (use.handler() != nullptr)
		++use.handler()->m_indentationLevel;
}

MessageIndentor::~MessageIndentor() {
	// A scope that began on another thread raised nothing and must not lower the level.
	if (!m_active || omp_get_thread_num() != 0)
		return;
	const MessageHandlerRegistry::HandlerUse use;
	if (use.handler() != nullptr)
		--use.handler()->m_indentationLevel;
}

} // namespace KOR
