/*
 * Provides the steps of a solve along grid lines as free functions that keep no state.
 * adiIncrements() prepares the perturbations, adiDirectionalJacobian() fills the block matrix with
 * them, and adiIterationMatrix() turns that matrix into I - factor*J in place. adiLineSolve()
 * needs the matrix factorised after that, while adiLineMultiplyAdd() needs it unfactorised.
 */
#include "STEPRA_ADILines.h"

#include <cmath>

#include <KORNUM_BlockTridiagMatrix.h>

#include "STEPRA_ModelInterfaceADI.h"

namespace STEPRA {

void adiIncrements(unsigned int n, const double * y, double rel, double abs, double * delta, double * yMod) {
	for (unsigned int i = 0; i < n; ++i) {
		// The absolute part keeps the increment above zero where y is 0; the quotients divide by
		// it.
		delta[i] = std::fabs(y[i])*rel + abs;
		yMod[i] = y[i];
	}
}


unsigned int adiDirectionalJacobian(ModelInterfaceADI & model, const double * y, const double * delta, double * yMod,
									const unsigned int * T, const double * f0, double * f, KORNUM::BlockTridiagMatrix & M)
{
	const unsigned int N = M.m_nblocks;
	const unsigned int m = M.m_blocksize;
	double * const * lower = M.m_blocks.data();
	double * const * diagonal = M.m_blocks.data() + N;
	double * const * upper = M.m_blocks.data() + 2*static_cast<std::size_t>(N);
	unsigned int evaluations = 0;
	for (unsigned int c = 0; c < m; ++c) {
		for (unsigned int g = 0; g < 3; ++g) {
			// With N = 5, colour 0 perturbs positions 0 and 3: rows 0 and 1 react to the first,
			// rows 2 to 4 to the second, so each difference has one cause.
			for (unsigned int k = g; k < N; k += 3)
				yMod[T[k]*m + c] += delta[T[k]*m + c];
			model.setY(yMod);
			model.ydot(f);
			++evaluations;
			for (unsigned int k = g; k < N; k += 3) {
				const unsigned int u = T[k]*m + c;
				const double h = delta[u];
				// column c of the blocks of block column k: rows of element T[k] and its line neighbours
				auto quotients = [&](double * block, unsigned int element) {
					const double * fe = f + element*m;
					const double * f0e = f0 + element*m;
					// Blocks are stored by columns: entry (r, c) is at c*m + r.
					double * col = block + c*m;
					for (unsigned int r = 0; r < m; ++r)
						col[r] = (fe[r] - f0e[r])/h;
				};
				quotients(diagonal[k], T[k]);
				if (k > 0)
					quotients(upper[k - 1], T[k - 1]);
				if (k + 1 < N)
					quotients(lower[k + 1], T[k + 1]);
				// Copied back rather than subtracted, so no rounding remains in yMod.
				yMod[u] = y[u];
			}
		}
	}
	return evaluations;
}


void adiIterationMatrix(KORNUM::BlockTridiagMatrix & M, double factor) {
	for (double & value : M.m_data)
		value *= -factor;
	const unsigned int N = M.m_nblocks;
	const unsigned int m = M.m_blocksize;
	for (unsigned int k = 0; k < N; ++k) {
		// A diagonal entry of -4 with factor 0.5 became 2 by the scaling and is 3 here.
		double * block = M.m_blocks[N + k];
		for (unsigned int r = 0; r < m; ++r)
			block[r*m + r] += 1;
	}
}


void adiLineSolve(const KORNUM::BlockTridiagMatrix & M, const unsigned int * T, const double * in, double * line,
				  double * out)
{
	const unsigned int N = M.m_nblocks;
	const unsigned int m = M.m_blocksize;
	for (unsigned int k = 0; k < N; ++k)
		for (unsigned int r = 0; r < m; ++r)
			line[k*m + r] = in[T[k]*m + r];
	// Solves in place, so line holds the solution afterwards.
	M.backsolve(line);
	for (unsigned int k = 0; k < N; ++k)
		for (unsigned int r = 0; r < m; ++r)
			out[T[k]*m + r] = line[k*m + r];
}


void adiLineMultiplyAdd(const KORNUM::BlockTridiagMatrix & A, const unsigned int * T, const double * in, double * line,
						double * product, double * out)
{
	const unsigned int N = A.m_nblocks;
	const unsigned int m = A.m_blocksize;
	for (unsigned int k = 0; k < N; ++k)
		for (unsigned int r = 0; r < m; ++r)
			line[k*m + r] = in[T[k]*m + r];
	A.multiply(line, product);
	for (unsigned int k = 0; k < N; ++k)
		for (unsigned int r = 0; r < m; ++r)
			out[T[k]*m + r] += product[k*m + r];
}

} // namespace STEPRA
