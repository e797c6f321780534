/*
 * Preconditions with a band matrix, in one of two modes that init() chooses. Either CVODE's own
 * band preconditioner is attached and m_P stays null, or the band is copied from a dense or sparse
 * Jacobian owned elsewhere. In the second mode setup() turns m_P into the factors of I - gamma*J
 * and keeps the plain band in m_savedJacobian, and solve() substitutes back with m_P. The other
 * methods test m_P to tell the modes apart.
 */
#include "STEPRA_PrecondBand.h"

#include <algorithm>

#include <cvode/cvode_bandpre.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KORNUM_SparseMatrixCSR.h>
#include <KORNUM_SparseMatrixEID.h>

#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_JacobianDense.h"
#include "STEPRA_JacobianSparse.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

PrecondBand::PrecondBand(unsigned int ml, unsigned int mu, PreconditionerType type) :
	PrecondInterface(type),
	m_ml(ml),
	m_mu(mu)
{
}


PrecondBand::~PrecondBand() {
}


void PrecondBand::init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) {
	const char * const FUNC_ID = "[PrecondBand::init]";
	m_integrator = integrator;
	m_model = model;
	m_jacobian = jacobian;
	// Everything from an earlier init() is dropped first, so that neither a matrix nor a Jacobian
	// pointer of the former mode survives.
	m_P.reset();
	m_savedJacobian.reset();
	m_dense = nullptr;
	m_csr = nullptr;
	m_eid = nullptr;
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	m_n = model->n();

	// The own band is used only for equal bandwidths and a given Jacobian; ml = 2 with mu = 3 goes
	// to CVODE even if a Jacobian is present. CVBandPrecInit() needs CVODE's linear solver to be
	// attached already.
	if (m_ml != m_mu || jacobian == nullptr) {
		IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
		if (cvode == nullptr)
			throw KOR::Exception("No band preconditioner implementation available for ml != mu or missig Jacobian "
								 "interface.", FUNC_ID);
		// upper bandwidth first
		if (CVBandPrecInit(cvode->cvodeMem(), static_cast<sunindextype>(m_n), static_cast<sunindextype>(m_mu),
						   static_cast<sunindextype>(m_ml)) != 0)
		{
			throw KOR::Exception("Error initializing band pre-conditioner.", FUNC_ID);
		}
		KOR::KOR_Message("Using Sundials::BandPrec implementation which generates Jacobian data itself.\n",
						 KOR::MSG_PROGRESS, FUNC_ID, 2);
		return;
	}

	KOR::KOR_Message("PrecondBand uses provided JacobianInterface implementation to retrieve Jacobian data.\n",
					 KOR::MSG_PROGRESS, FUNC_ID, 2);
	// The matrix pointers are taken once, so the Jacobian must already hold its matrix here and
	// keep the same object while this preconditioner is in use. If no type matches, init() still
	// succeeds and takeBand() throws later.
	m_dense = dynamic_cast<const JacobianDense *>(jacobian);
	if (const JacobianSparse * sparse = dynamic_cast<const JacobianSparse *>(jacobian)) {
		m_csr = dynamic_cast<const KORNUM::SparseMatrixCSR *>(sparse->jacobian());
		m_eid = dynamic_cast<const KORNUM::SparseMatrixEID *>(sparse->jacobian());
	}
	// diagonals beyond the matrix hold nothing: the band is limited to n - 1 on either side
	const unsigned int n = m_n;
	// For n = 5 a requested bandwidth of 10 becomes 4; the test for n = 0 keeps n - 1 from
	// wrapping around.
	const unsigned int mu = n > 0 ? std::min(m_mu, n - 1) : 0;
	const unsigned int ml = n > 0 ? std::min(m_ml, n - 1) : 0;
	const unsigned int smu = std::min(n, ml + mu + 1);
	m_P.reset(new KORNUM::BandMatrix);
	m_P->resize(n, mu, ml, smu);
	m_savedJacobian.reset(new KORNUM::BandMatrix);
	m_savedJacobian->resize(n, mu, ml, smu);
}


// Copies the Jacobian's current values, so the Jacobian must be up to date before a setup() with
// jacOk false. Entries outside the band are dropped. With ml = mu = 2 in a large matrix smu is 5:
// the diagonal sits at position 5 of its column and entry (3,4) at m_cols[4][4].
void PrecondBand::takeBand() {
	KORNUM::BandMatrix & P = *m_P;
	// The sparse branches write only stored entries, and the array still holds the last factors,
	// so old values must be cleared first.
	std::fill(P.m_data.begin(), P.m_data.end(), 0.0);
	const unsigned int n = P.m_n;
	const unsigned int mu = P.m_mu;
	const unsigned int ml = P.m_ml;
	const unsigned int smu = P.m_smu;
	// entry (i,j) of the band at m_cols[j][smu + i - j]
	auto inBand = [mu, ml](unsigned int i, unsigned int j) { return i + mu >= j && i <= j + ml; };
	if (m_dense != nullptr) {
		for (unsigned int j = 0; j < n; ++j) {
			const unsigned int first = j > mu ? j - mu : 0;
			const unsigned int last = std::min(n - 1, j + ml);
			// Shifted so that the row number i can index the column directly.
			double * col = P.m_cols[j] + smu - j;
			for (unsigned int i = first; i <= last; ++i)
				col[i] = m_dense->value(i, j);
		}
	}
	else if (m_csr != nullptr) {
		const unsigned int * ia = m_csr->ia().data();
		const unsigned int * ja = m_csr->ja().data();
		const double * values = m_csr->data();
		for (unsigned int i = 0; i < n; ++i) {
			for (unsigned int k = ia[i]; k < ia[i + 1]; ++k) {
				const unsigned int j = ja[k];
				if (inBand(i, j))
					P.m_cols[j][smu + i - j] = values[k];
			}
		}
	}
	else if (m_eid != nullptr) {
		const unsigned int e = m_eid->elementsPerRow();
		const unsigned int * index = m_eid->index().data();
		const double * values = m_eid->data();
		for (unsigned int i = 0; i < n; ++i) {
			const std::size_t start = static_cast<std::size_t>(i)*e;
			for (unsigned int s = 0; s < e; ++s) {
				const unsigned int j = index[start + s];
				if (s > 0 && j == index[start + s - 1])
					break;		// the repeated slots begin
				if (inBand(i, j))
					P.m_cols[j][smu + i - j] = values[start + s];
			}
		}
	}
	else {
		throw KOR::Exception("No transfer algorithm from selected Jacobian matrix implementation toBand preconditioner "
							 "implemented, currently supported are JacobianDense and JacobianSparse!",
							 "[PrecondBand::setupODE]");
	}
}


int PrecondBand::setup(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					   bool jacOk, bool & jacUpdated, double gamma)
{
	// With CVODE's band preconditioner there is nothing to build here, and solve() just copies r.
	if (m_P == nullptr)
		return 0;
	KORNUM::BandMatrix & P = *m_P;
	if (jacOk) {
		// lu() has overwritten m_P, so the unscaled band comes back from the saved copy; a setup
		// with jacOk false must have filled it before.
		std::copy(m_savedJacobian->m_data.begin(), m_savedJacobian->m_data.end(), P.m_data.begin());
		jacUpdated = false;
	}
	else {
		takeBand();
		std::copy(P.m_data.begin(), P.m_data.end(), m_savedJacobian->m_data.begin());
		jacUpdated = true;
	}
	// Scaling first and then adding 1 on the diagonal gives I - gamma*J: with gamma = 0.5 a
	// diagonal entry of -4 becomes 2 and then 3.
	const double factor = -gamma;
	for (double & value : P.m_data)
		value *= factor;
	for (unsigned int j = 0; j < P.m_n; ++j)
		P.m_cols[j][P.m_smu] += 1;
	// The result of lu() is passed on to the caller; in CVODE's convention 0 means success and a
	// positive value a recoverable failure.
	return static_cast<int>(P.lu());
}


int PrecondBand::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					   const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	std::copy(r, r + m_n, z);
	if (m_P != nullptr)
		m_P->backsolve(z);
	return 0;
}


// Must match what serialize() writes: two matrices of equal dimensions, or nothing in CVODE's
// mode.
std::size_t PrecondBand::serializationSize() const {
	return m_P != nullptr ? 2*m_P->serializationSize() : 0;
}


void PrecondBand::serialize(void *& dataPtr) const {
	if (m_P == nullptr)
		return;
	// The factors come first, then the plain band, and deserialize() reads in the same order. Both
	// are kept so that a continued run can solve at once and can also refactorise with jacOk set.
	// Each call must move dataPtr on for the next.
	m_P->serialize(dataPtr);
	m_savedJacobian->serialize(dataPtr);
}


// init() must have run before with the same sizes and mode, since it creates the matrices that are
// filled here.
void PrecondBand::deserialize(void *& dataPtr) {
	if (m_P == nullptr)
		return;
	m_P->deserialize(dataPtr);
	m_savedJacobian->deserialize(dataPtr);
}

} // namespace STEPRA
