#include "STEPRA_JacobianSparse.h"

#include <algorithm>
#include <cmath>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "STEPRA_ModelInterface.h"
#include "STEPRA_ScopedTimer.h"

namespace STEPRA {

void JacobianSparse::buildColoring(unsigned int n, const unsigned int * rowStart, const unsigned int * rowCols,
								   const unsigned int * colStart, const unsigned int * colRows, const char * functionId,
								   bool report)
{
	if (report)
		KOR::KOR_Message("SparseMatrix: generating color arrays\n", KOR::MSG_PROGRESS, functionId, 1);
	m_colorArrays.clear();
	std::vector<unsigned int> color(n, 0);
	// mark[k] == d + 1: colour k is taken by a column c < d sharing a row with column d
	// (a stamp instead of clearing the n+1 markers for every column)
	std::vector<unsigned int> mark(static_cast<std::size_t>(n) + 1, 0);
	for (unsigned int d = 0; d < n; ++d) {
		const unsigned int stamp = d + 1;
		for (unsigned int k = colStart[d]; k < colStart[d + 1]; ++k) {
			const unsigned int r = colRows[k];
			for (unsigned int q = rowStart[r]; q < rowStart[r + 1]; ++q) {
				const unsigned int c = rowCols[q];
				if (c >= d)
					break;
				mark[color[c]] = stamp;
			}
		}
		unsigned int k = 1;
		while (k < n && mark[k] == stamp)
			++k;
		color[d] = k;
		// colours of earlier columns are at most the group count: at most one new group
		if (m_colorArrays.size() < k)
			m_colorArrays.resize(k);
		m_colorArrays[k - 1].push_back(d);
	}
	if (report)
		KOR::KOR_Message(KOR::FormatString("  %1 colors\n").arg(static_cast<unsigned int>(m_colorArrays.size())),
						 KOR::MSG_PROGRESS, functionId, 1);
}


void JacobianSparse::sizeWorkVectors(unsigned int n) {
	m_yMod.assign(n, 0);
	m_ydotMod.assign(n, 0);
	m_incr.assign(n, 0);
}


void JacobianSparse::evaluateGroup(const double * y, const double * ydot, const unsigned int * cols, unsigned int count,
								   double * values)
{
	double * yMod = m_yMod.data();
	double * incr = m_incr.data();
	const double * limits = m_model->jacobianIncrementLimits();
	for (unsigned int q = 0; q < count; ++q) {
		const unsigned int j = cols[q];
		incr[j] = std::fabs(y[j])*m_relToleranceDQ + m_absToleranceDQ;
		// a model's limit, but no smaller than LIMITED_INCREMENT_FLOOR |y_j| (the floor lies far
		// below the standard increment, so it acts only on limited columns)
		if (limits != nullptr && limits[j] > 0 && limits[j] < incr[j])
			incr[j] = std::max(limits[j], std::fabs(y[j])*LIMITED_INCREMENT_FLOOR);
		yMod[j] += incr[j];
	}
	{
		ScopedTimer timer(TIMER_FEVAL_JACOBIAN_GENERATION);
		m_model->setY(yMod);
		m_model->ydot(m_ydotMod.data());
	}
	++m_nRHSEvals;
	const double * ydotMod = m_ydotMod.data();
	const unsigned int * colStart = m_colStart.data();
	const unsigned int * colRows = m_colRows.data();
	const unsigned int * colPos = m_colPos.data();
	for (unsigned int q = 0; q < count; ++q) {
		const unsigned int j = cols[q];
		const double h = incr[j];
		for (unsigned int k = colStart[j]; k < colStart[j + 1]; ++k) {
			const unsigned int i = colRows[k];
			values[colPos[k]] = (ydotMod[i] - ydot[i])/h;
		}
		yMod[j] = y[j];
		incr[j] = 0;
	}
}

} // namespace STEPRA
