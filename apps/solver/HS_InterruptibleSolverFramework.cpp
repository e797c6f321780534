#include "HS_InterruptibleSolverFramework.h"

#include <KOR_Exception.h>

#include <STEPRA_IntegratorInterface.h>
#include <STEPRA_ModelInterface.h>

#include "HS_Interruption.h"

namespace HS {

InterruptibleSolverFramework::InterruptibleSolverFramework(STEPRA::ModelInterface * model) :
	STEPRA::SolverControlFramework(model)
{
}


void InterruptibleSolverFramework::writeProgress(double t, bool afterOutput) {
	const char * const FUNC_ID = "[InterruptibleSolverFramework::writeProgress]";
	if (afterOutput || interruptSignal() == 0)
		return;
	// the output files first, so that the restart block is never ahead of them
	if (m_model != nullptr)
		m_model->flushOutputs();
	if (m_integrator != nullptr)
		appendRestartInfo(t, m_integrator->yOut(t));
	throw KOR::Exception(ABORT_MESSAGE, FUNC_ID);
}

} // namespace HS
