/*
 * Solves dense Newton systems in one of two modes, which init() picks from the integrator's type.
 * With CVODE the attached module does all the work and m_matrix stays null, which turns setup()
 * and solve() into no-ops. With implicit Euler setup() fills m_matrix column by column from model
 * evaluations and factorises it; solve() can then be called for several right-hand sides until the
 * next setup().
 */
#include "STEPRA_LESDense.h"

#include <cmath>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KORNUM_DenseMatrix.h>

#include "STEPRA_IntegratorImplicitEuler.h"
#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_IntegratorSundialsCVODEImpl.h"
#include "STEPRA_ModelInterface.h"
#include "cvode_direct.h"
#include "sundials_serialization.h"

namespace STEPRA {

LESDense::LESDense() {
}


LESDense::~LESDense() {
}


void LESDense::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESDense::init]";
	m_integrator = integrator;
	m_model = model;
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	if (precond != nullptr)
		KOR::KOR_Message("LESDense solver is chosen: Preconditioner will be ignored.", KOR::MSG_WARNING, FUNC_ID, -1);
	m_n = model->n();
	// Drops the matrix of an earlier init(): a solver re-attached to CVODE would otherwise still
	// act in own mode.
	m_matrix.reset();

	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator)) {
		const int result = CVDense(cvode->cvodeMem(), static_cast<long>(m_n), CVDenseDQJacFn_f, cvode->sunContext(),
								   m_cvodeModule);
		if (result != 0)
			throwAttachError("CVDense", result, FUNC_ID);
		return;
	}
	if (dynamic_cast<IntegratorImplicitEuler *>(integrator) == nullptr)
		throw KOR::Exception("Error initialising Dense linear solver: solver is only defined for CVODE, IDA or implicit "
							 "Euler integrator", FUNC_ID);
	m_cvodeModule.reset();
	m_matrix.reset(new KORNUM::DenseMatrix);
	m_matrix->resize(m_n);
	m_yMod.assign(m_n, 0);
	m_ydotMod.assign(m_n, 0);
	m_incr.assign(m_n, 0);
}


void LESDense::setup(const double * y, const double * ydot, const double * /*residuals*/, double gamma) {
	if (m_matrix == nullptr)
		return;
	const unsigned int n = m_n;
	double * yMod = m_yMod.data();
	const double * ydotMod = m_ydotMod.data();
	for (unsigned int i = 0; i < n; ++i)
		yMod[i] = y[i];
	double * a = m_matrix->m_data.data();
	for (unsigned int j = 0; j < n; ++j) {
		// The absolute part keeps h above zero for y_j = 0. With the default tolerances y_j = 2
		// gives 2e-7 + 1e-8 = 2.1e-7, and y_j = 0 gives 1e-8.
		const double h = std::fabs(y[j])*m_relToleranceDQ + m_absToleranceDQ;
		m_incr[j] = h;
		yMod[j] += h;
		m_model->setY(yMod);
		m_model->ydot(m_ydotMod.data());
		++m_statNumRHSEvals;
		// column j of I - gamma*J
		const double factor = -gamma/h;
		// The matrix is stored by columns: for n = 3 column 2 starts at element 6.
		double * col = a + static_cast<std::size_t>(j)*n;
		for (unsigned int i = 0; i < n; ++i)
			col[i] = (ydotMod[i] - ydot[i])*factor;
		col[j] += 1;
		// Copied back from y, because subtracting h would leave a rounding error in the later
		// columns.
		yMod[j] = y[j];
		m_incr[j] = 0;
	}
	// The factors overwrite the matrix, so each setup() has to build all columns anew. The model
	// still holds the last perturbed state at this point.
	m_matrix->lu();
	++m_statNumJacEvals;
}


void LESDense::solve(double * b) {
	if (m_matrix != nullptr)
		m_matrix->backsolve(b);
}


std::size_t LESDense::serializationSize() const {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESDense::serializationSize]");
	throw KOR::Exception("Currently, when generating FMUs with rollback capabilities, LESDense linear equation system "
						 "solver can only be used together with CVODE.", "[LESDense::serializationSize]");
}


void LESDense::serialize(void *& /*dataPtr*/) const {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESDense::serialize]");
}


void LESDense::deserialize(void *& /*dataPtr*/) {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESDense::deserialize]");
}

} // namespace STEPRA
