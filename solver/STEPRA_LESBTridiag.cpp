/*
 * Solves Newton systems whose unknowns couple only between neighbouring blocks, apart from two
 * corner blocks. init() picks one of two modes: with CVODE it attaches a solver module and leaves
 * m_matrix null, which turns setup() and solve() into no-ops; with implicit Euler it allocates the
 * matrix. In the latter mode setup() overwrites the matrix with factors and fills m_pivots, and
 * solve() needs both.
 */
#include "STEPRA_LESBTridiag.h"

#include <cmath>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "STEPRA_IntegratorImplicitEuler.h"
#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_IntegratorSundialsCVODEImpl.h"
#include "STEPRA_ModelInterface.h"
#include "cvode_btridiag.h"
#include "sundials_btridiag.h"

namespace STEPRA {

LESBTridiag::LESBTridiag(unsigned int nBlocks, unsigned int blockSize) :
	m_nBlocks(nBlocks),
	m_blockSize(blockSize)
{
}


LESBTridiag::~LESBTridiag() {
	DestroyMat(m_matrix);
}


void LESBTridiag::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					   JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESBTridiag::init]";
	m_integrator = integrator;
	m_model = model;
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	if (precond != nullptr)
		KOR::KOR_Message("LESBTridiag solver is chosen: Preconditioner will be ignored.", KOR::MSG_WARNING, FUNC_ID, -1);
	DestroyMat(m_matrix);
	// Cleared at once because the checks below may throw, and the destructor or the next init()
	// would otherwise destroy the same matrix twice.
	m_matrix = nullptr;

	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr && dynamic_cast<IntegratorImplicitEuler *>(integrator) == nullptr)
		throw KOR::Exception("Error initializing BlockTridiag linear solver: solver is only defined for CVODE, IDA or "
							 "implicit Euler integrator.", FUNC_ID);
	// the block factorisation needs at least 4 block rows
	m_n = model->n();
	if (m_nBlocks < 4 || static_cast<unsigned long long>(m_nBlocks)*m_blockSize != m_n)
		throw KOR::Exception("Error initializing BlockTridiag linear solver: the model must have nBlocks*blockSize "
							 "unknowns and at least 4 blocks.", FUNC_ID);

	if (cvode != nullptr) {
		const int result = CVBTridiag(cvode->cvodeMem(), static_cast<long>(m_nBlocks), static_cast<long>(m_blockSize),
									  IntegratorSundialsCVODE_fDQ, cvode->sunContext(), m_cvodeModule);
		if (result != 0)
			throwAttachError("CVBTridiag", result, FUNC_ID);
		return;
	}
	m_cvodeModule.reset();
	m_matrix = NewBTridiagMat(static_cast<long>(m_nBlocks), static_cast<long>(m_blockSize));
	if (m_matrix == nullptr)
		throw KOR::Exception("Error initializing BlockTridiag linear solver: not enough memory for the matrix.", FUNC_ID);
	m_pivots.assign(m_n, 0);
	m_yMod.assign(m_n, 0);
	m_ydotMod.assign(m_n, 0);
	m_incr.assign(m_n, 0);
}


// Here ydot must hold the derivatives at y, as it is the base of every quotient. One full sweep
// assigns all L, D and U blocks, so the factors left by the previous call need no clearing.
void LESBTridiag::setup(const double * y, const double * ydot, const double * /*residuals*/, double gamma) {
	if (m_matrix == nullptr)
		return;
	const unsigned int nBlocks = m_nBlocks;
	const unsigned int m = m_blockSize;
	double * const * L = m_matrix->cols;
	double * const * D = m_matrix->cols + nBlocks;
	double * const * U = m_matrix->cols + 2*nBlocks;
	double * yMod = m_yMod.data();
	const double * ydotMod = m_ydotMod.data();
	for (unsigned int i = 0; i < m_n; ++i)
		yMod[i] = y[i];

	// block columns g, g+3, g+6, ... touch disjoint block rows, the corner blocks included
	for (unsigned int g = 0; g < 3; ++g) {
		for (unsigned int c = 0; c < m; ++c) {
			for (unsigned int k = g; k < nBlocks; k += 3) {
				const unsigned int j = k*m + c;
				// The absolute part keeps the step from vanishing where y is 0, as the step is a
				// divisor below.
				m_incr[j] = std::fabs(y[j])*m_relToleranceDQ + m_absToleranceDQ;
				yMod[j] += m_incr[j];
			}
			m_model->setY(yMod);
			m_model->ydot(m_ydotMod.data());
			++m_statNumRHSEvals;

			for (unsigned int k = g; k < nBlocks; k += 3) {
				const unsigned int j = k*m + c;
				// Restored before the next column index is perturbed, so that a later evaluation
				// does not carry this increment along.
				yMod[j] = y[j];
				// With gamma = 0.1 and a step of 0.001 the factor is -100; a derivative change of
				// -0.002 on the diagonal gives 0.2, and adding the identity makes it 1.2.
				const double factor = -gamma/m_incr[j];
				// column c of a block of block row 'row', entries (ydotMod - ydot)*(-gamma)/h
				auto quotients = [&](double * block, unsigned int row) {
					const double * f = ydotMod + row*m;
					const double * f0 = ydot + row*m;
					double * col = block + c*m;
					for (unsigned int r = 0; r < m; ++r)
						col[r] = (f[r] - f0[r])*factor;
				};
				if (k >= 1)
					quotients(U[k - 1], k - 1);
				if (k == 2)
					quotients(L[0], 0);					// corner of block row 0
				quotients(D[k], k);
				D[k][c*m + c] += 1;
				if (k + 2 <= nBlocks)
					quotients(L[k + 1], k + 1);
				// Block column nBlocks-3 also enters the last block row, whose U slot is free
				// because no block column follows the last one.
				if (k + 3 == nBlocks)
					quotients(U[nBlocks - 1], nBlocks - 1);	// corner of block row nBlocks-1
			}
		}
	}
	BTridiagBTTRF(m_matrix, m_pivots.data());
	++m_statNumJacEvals;
}


void LESBTridiag::solve(double * b) {
	if (m_matrix != nullptr)
		BTridiagBTTRS(m_matrix, m_pivots.data(), b);
}

} // namespace STEPRA
