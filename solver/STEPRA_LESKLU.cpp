/*
 * Connects CVODE's Newton iteration to the KLU sparse solver. init() checks the objects and
 * attaches the solver together with a callback; from then on CVODE decides when to factorise and
 * solve, and calls CVSlsSparseJacFn_f() when it needs a Jacobian. The callback finds its way back
 * to the LESKLU object through the integrator's record, renews the JacobianSparseCSR and copies it
 * into CVODE's matrix. Restart data hold just the two counters.
 */
#include "STEPRA_LESKLU.h"

#include <sunmatrix/sunmatrix_sparse.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KORNUM_RecordIO.h>

#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_IntegratorSundialsCVODEImpl.h"
#include "STEPRA_JacobianSparseCSR.h"
#include "STEPRA_ModelInterface.h"
#include "STEPRA_ScopedTimer.h"
#include "cvode_direct.h"

namespace STEPRA {

LESKLU::LESKLU() {
}


LESKLU::~LESKLU() {
}


void LESKLU::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				  JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESKLU::init]";
	m_integrator = integrator;
	m_model = model;
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	// Only a warning: the run continues, and the preconditioner is not stored.
	if (precond != nullptr)
		KOR::KOR_Message("LESKLU linear solver is chosen: Preconditioner will be ignored.", KOR::MSG_WARNING, FUNC_ID, -1);
	if (jacobian == nullptr)
		throw KOR::Exception("Error initializing LESKLU linear solver: missing Jacobian.", FUNC_ID);
	// A null Jacobian was rejected above, so null after the cast means a Jacobian of another type.
	m_jacobian = dynamic_cast<JacobianSparseCSR *>(jacobian);
	if (m_jacobian == nullptr)
		throw KOR::Exception("Error initializing LESKLU linear solver: only JacobianSparseCSR  is allowed.", FUNC_ID);
	// A missing integrator ends in the same exception as one of another type, since casting null
	// gives null.
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr)
		throw KOR::Exception("Error initializing KLU linear solver: solver is only defined for CVODE integrator", FUNC_ID);

	const long nnz = static_cast<long>(m_jacobian->jacobian()->dataSize());
	const long n = static_cast<long>(model->n());
	// The entry count of the Jacobian fixes the capacity of CVODE's matrix. CSR_MAT has to match
	// the row-wise storage of JacobianSparseCSR, because the callback copies the arrays without
	// reordering.
	const int result = CVKLU(cvode->cvodeMem(), n, nnz, CSR_MAT, CVSlsSparseJacFn_f, cvode->sunContext(), m_cvodeModule);
	if (result != 0)
		throwAttachError("CVKLU", result, FUNC_ID);
}


void LESKLU::setup(const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/, double /*gamma*/) {
}


void LESKLU::solve(double * /*b*/) {
}


void LESKLU::updateSUNDIALSStatistics() {
	const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator);
	if (cvode == nullptr)
		return;
	m_statNumJacEvals = cvode->stats(IntegratorSundialsCVODE::NumDlsJacEvals);
	// The Jacobian is still null before init() or after init() rejected its type; the old count
	// then stays.
	if (m_jacobian != nullptr)
		m_statNumRHSEvals = m_jacobian->nRHSEvals();
}


std::size_t LESKLU::serializationSize() const {
	return 8;
}


void LESKLU::serialize(void *& dataPtr) const {
	// deserialize() must take the values in this same order. Both calls rely on the pointer being
	// moved on by each value.
	KORNUM::record_io::put<unsigned int>(dataPtr, m_statNumJacEvals);
	KORNUM::record_io::put<unsigned int>(dataPtr, m_statNumRHSEvals);
}


void LESKLU::deserialize(void *& dataPtr) {
	m_statNumJacEvals = KORNUM::record_io::take<unsigned int>(dataPtr);
	m_statNumRHSEvals = KORNUM::record_io::take<unsigned int>(dataPtr);
	// CVODE of the linked version renews the Jacobian only on its own schedule when it sets the
	// solver up: both frequencies are set to every step
	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator)) {
		cvode->setLinearSetupFrequency(1);
		if (cvode->cvodeMem() != nullptr)
			cvode->setJacobianEvaluationFrequency(1);
	}
}


int CVSlsSparseJacFn_f(realtype t, N_Vector y, N_Vector /*fy*/, SUNMatrix J, void * userData,
					   N_Vector tmp1, N_Vector /*tmp2*/, N_Vector /*tmp3*/)
{
	ScopedTimer setupTimer(TIMER_LS_SETUP);
	ScopedTimer jacobianTimer(TIMER_JACOBIAN_GENERATION);
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	LESKLU * les = dynamic_cast<LESKLU *>(impl->m_lesSolver);
	if (les == nullptr || les->m_jacobian == nullptr)
		return -1;
	const KORNUM::SparseMatrixCSR & matrix = les->m_jacobian->matrix();
	const unsigned int n = matrix.n();
	const unsigned int nnz = matrix.nnz();
	// The row count must agree exactly, while the capacity may be larger: a pattern of 3 rows and
	// 7 entries fits a matrix with 3 rows and room for 9. A negative return tells CVODE that the
	// failure is not recoverable.
	if (SUNSparseMatrix_Rows(J) != static_cast<sunindextype>(n) || SUNSparseMatrix_NNZ(J) < static_cast<sunindextype>(nnz))
		return -1;
	// Exceptions must not travel through CVODE's C code, so the work runs inside the guard, which
	// turns them into a return value.
	return callGuarded("[CVSlsSparseJacFn_f]", [&]() {
		// the model at y, with its derivatives as the base of the difference quotients
		const double * yd = N_VGetArrayPointer(y);
		// CVODE's scratch vector holds the derivatives, which saves an allocation per call.
		double * f = N_VGetArrayPointer(tmp1);
		{
			// The inner block ends this timer before the difference quotients are formed.
			ScopedTimer timer(TIMER_FEVAL_JACOBIAN_GENERATION);
			impl->m_model->setY(yd);
			impl->m_model->ydot(f);
		}
		++les->m_statNumRHSEvals;
		const double h = les->m_integrator != nullptr ? les->m_integrator->dt() : 0.0;
		les->m_jacobian->setup(t, yd, f, nullptr, h);

		// CVODE has cleared the whole matrix: pattern and values (64-bit indices)
		sunindextype * rowPtrs = SUNSparseMatrix_IndexPointers(J);
		sunindextype * colIndices = SUNSparseMatrix_IndexValues(J);
		double * values = SUNSparseMatrix_Data(J);
		const unsigned int * ia = matrix.ia().data();
		const unsigned int * ja = matrix.ja().data();
		// Fetched after setup(), so that the copy takes the renewed values.
		const double * data = matrix.data();
		// Runs to n inclusive, as compressed rows need n + 1 pointers: rows with 2, 3 and 2
		// entries give 0, 2, 5, 7, the last being the entry count.
		for (unsigned int i = 0; i <= n; ++i)
			rowPtrs[i] = ia[i];
		// Copied one by one because the index types differ in width.
		for (unsigned int k = 0; k < nnz; ++k) {
			colIndices[k] = ja[k];
			values[k] = data[k];
		}
		return 0;
	});
}

} // namespace STEPRA
