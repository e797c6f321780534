/*
 * Hands the Newton systems of the CVODE integrator to CVODE's own BiCGStab solver. The work is
 * done in init(), which stores the pointers, settles the preconditioning type, attaches the module
 * and then sets its linear tolerance. After that CVODE drives the iteration itself, so setup() and
 * solve() are empty, and asking for the size of a saved state throws.
 */
#include "STEPRA_LESBiCGStab.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_IntegratorSundialsCVODEImpl.h"
#include "STEPRA_ModelInterface.h"
#include "STEPRA_PrecondInterface.h"
#include "cvode_spils.h"

namespace STEPRA {

LESBiCGStab::LESBiCGStab() {
}


LESBiCGStab::~LESBiCGStab() {
}


void LESBiCGStab::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					   JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBiCGStab::init]";
	m_model = model;
	m_integrator = integrator;
	m_precond = precond;
	m_jacobian = jacobian;
	// Only a warning: the iteration also runs without a preconditioner.
	if (precond == nullptr)
		KOR::KOR_Message("No Preconditioner is set for LESBiCGStab linear equation solver.", KOR::MSG_WARNING, FUNC_ID, -1);
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr)
		throw KOR::Exception("Error initializing LESBiCGStab linear solver: Only 'IntegratorSundialsCVODE' is currently "
							 "supported.", FUNC_ID);
	// Has to precede the attach, which reads the system size from the model.
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);

	int type = cvodePreconditioningType("LESBiCGStab", FUNC_ID);
	// a type outside 1 to 3 keeps the type of the Jacobian alone
	if (type < PrecondInterface::PT_Left || type > PrecondInterface::PT_Both)
		type = jacobian != nullptr ? PrecondInterface::PT_Left : PrecondInterface::PT_None;
	const int result = CVSpbcg(cvode->cvodeMem(), static_cast<long>(model->n()), type, m_maxKrylovDim,
							   IntegratorSundialsCVODE_fLS, cvode->sunContext(), m_cvodeModule);
	if (result != 0)
		throwAttachError("CVSpbcg", result, FUNC_ID);
	// Must follow the attach: CVODE's options for iterative solvers can be set only once such a
	// module is in place.
	setCVODEEpsLin(cvode->cvodeMem(), FUNC_ID);
}


void LESBiCGStab::setup(const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/, double /*gamma*/) {
}


void LESBiCGStab::solve(double * /*b*/) {
}


std::size_t LESBiCGStab::serializationSize() const {
	throw KOR::Exception("Currently, when generating FMUs with rollback capabilities, LESBiCGStab linear equation system "
						 "solver cannot be used.", "[LESBiCGStab::serializationSize]");
}

} // namespace STEPRA
