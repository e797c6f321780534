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
	MessageHandler * handler = MessageHandlerRegistry::activeHandlerIfAlive();
	if (handler != nullptr)
		++handler->m_indentationLevel;
}

MessageIndentor::~MessageIndentor() {
	if (!m_active || omp_get_thread_num() != 0)
		return;
	MessageHandler * handler = MessageHandlerRegistry::activeHandlerIfAlive();
	if (handler != nullptr)
		--handler->m_indentationLevel;
}

} // namespace KOR
