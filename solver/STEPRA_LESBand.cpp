/*
 * Solves Newton systems with a banded matrix, either inside CVODE or with a matrix of its own for
 * implicit Euler. init() chooses the mode, and m_matrix records it: it is null when CVODE is
 * attached, and setup() and solve() then do nothing. Otherwise setup() builds I - gamma*J from
 * grouped difference quotients and factorises it in place, and solve() works on b with those
 * factors until the next setup(). The solver's state cannot be saved.
 */
#include "STEPRA_LESBand.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KORNUM_BandMatrix.h>

#include "STEPRA_IntegratorImplicitEuler.h"
#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_IntegratorSundialsCVODEImpl.h"
#include "STEPRA_ModelInterface.h"
#include "cvode_direct.h"
#include "sundials_serialization.h"

namespace STEPRA {

LESBand::LESBand(unsigned int mu, unsigned int ml) :
	m_mu(mu),
	m_ml(ml)
{
}


LESBand::~LESBand() {
}


void LESBand::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				   JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBand::init]";
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	m_integrator = integrator;
	m_model = model;
	if (precond != nullptr)
		KOR::KOR_Message("LESBand linear solver is chosen: Preconditioner will be ignored.", KOR::MSG_WARNING, FUNC_ID, -1);
	if (jacobian != nullptr)
		KOR::KOR_Message("LESBand linear solver is chosen: Jacobian will be ignored.", KOR::MSG_WARNING, FUNC_ID, -1);
	const unsigned int n = model->n();
	// Dropped before the mode is known, so neither an attached solver nor an init() that throws
	// below leaves an old matrix for setup() and solve() to use.
	m_matrix.reset();

	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator)) {
		const int result = CVBand(cvode->cvodeMem(), static_cast<long>(n), static_cast<long>(m_mu), static_cast<long>(m_ml),
								  CVBandDQJacFn_f, cvode->sunContext(), m_cvodeModule);
		if (result != 0)
			throwAttachError("CVBand", result, FUNC_ID);
		return;
	}
	if (dynamic_cast<IntegratorImplicitEuler *>(integrator) == nullptr)
		throw KOR::Exception("Error initializing Band linear solver: solver is only defined for CVODE, IDA or implicit "
							 "Euler integrator", FUNC_ID);
	m_cvodeModule.reset();
	// bands wider than the matrix hold no more than n - 1 diagonals on either side
	const unsigned int mu = n > 0 ? std::min(m_mu, n - 1) : 0;
	// The test for n = 0 matters because n - 1 would wrap to the largest unsigned value. For n =
	// 5, a requested mu of 10 is cut to 4.
	const unsigned int ml = n > 0 ? std::min(m_ml, n - 1) : 0;
	m_matrix.reset(new KORNUM::BandMatrix);
	// The last argument is the upper width of the storage. Row exchanges can widen the upper band
	// from mu to mu + ml, though never beyond the n - 1 diagonals that exist.
	m_matrix->resize(n, mu, ml, n > 0 ? std::min(n - 1, mu + ml) : 0);
	m_yMod.assign(n, 0);
	m_ydotMod.assign(n, 0);
	m_incr.assign(n, 0);
}


void LESBand::setup(const double * y, const double * ydot, const double * /*residuals*/, double gamma) {
	if (m_matrix == nullptr)
		return;
	KORNUM::BandMatrix & matrix = *m_matrix;
	const unsigned int n = matrix.m_n;
	const unsigned int mu = matrix.m_mu;
	const unsigned int ml = matrix.m_ml;
	const unsigned int smu = matrix.m_smu;
	double * yMod = m_yMod.data();
	const double * ydotMod = m_ydotMod.data();
	double * incr = m_incr.data();
	// the rows above the band receive the fill-in of the factorisation
	std::fill(matrix.m_data.begin(), matrix.m_data.end(), 0.0);
	for (unsigned int j = 0; j < n; ++j) {
		yMod[j] = y[j];
		incr[j] = std::fabs(y[j])*m_relToleranceDQ + m_absToleranceDQ;
	}

	// columns 'width' apart share no row of the band (of the bandwidths within the matrix)
	const unsigned int width = mu + ml + 1;
	// For n = 10, mu = 1 and ml = 2 the width is 4, and group 0 perturbs columns 0, 4 and 8, which
	// reach rows 0 to 2, 3 to 6 and 7 to 9. Four evaluations then replace ten. A full matrix has a
	// width above n, so the count is capped at one group per column.
	const unsigned int groups = std::min(n, width);
	for (unsigned int g = 0; g < groups; ++g) {
		for (unsigned int j = g; j < n; j += width)
			yMod[j] += incr[j];
		m_model->setY(yMod);
		m_model->ydot(m_ydotMod.data());
		++m_statNumRHSEvals;
		for (unsigned int j = g; j < n; j += width) {
			yMod[j] = y[j];
			// column j of I - gamma*J; entry (i,j) at m_cols[j][smu + i - j]
			const double factor = -gamma/incr[j];
			// Shifted so that the global row number indexes the column directly. With smu = 3 and
			// j = 4, row 4 lies in slot 3 and row 6 in slot 5.
			double * col = matrix.m_cols[j] + smu - j;
			const unsigned int first = j > mu ? j - mu : 0;
			const unsigned int last = std::min(n - 1, j + ml);
			for (unsigned int i = first; i <= last; ++i)
				col[i] = (ydotMod[i] - ydot[i])*factor;
			// Added after the loop, which assigns the diagonal entry and would overwrite an
			// earlier 1.
			col[j] += 1;
		}
	}
	matrix.lu();
	++m_statNumJacEvals;
}


void LESBand::solve(double * b) {
	if (m_matrix != nullptr)
		m_matrix->backsolve(b);
}


// Both paths throw, so no size is ever returned; the integrator only decides which message the
// caller gets.
std::size_t LESBand::serializationSize() const {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESBand::serializationSize]");
	throw KOR::Exception("Currently, when generating FMUs with rollback capabilities, LESBand linear equation system "
						 "solver can only be used together with CVODE.", "[LESBand::serializationSize]");
}


// Without CVODE this writes nothing and leaves dataPtr where it was, and deserialize() likewise
// consumes nothing, so the two stay in step.
void LESBand::serialize(void *& /*dataPtr*/) const {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESBand::serialize]");
}


void LESBand::deserialize(void *& /*dataPtr*/) {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESBand::deserialize]");
}

} // namespace STEPRA
