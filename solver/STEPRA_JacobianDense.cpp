/*
 * Fills a column-major matrix with forward difference quotients, perturbing one unknown at a time
 * and asking the bound model for its derivatives. init() must come first, because it sizes the
 * matrix and the work vectors that setup() relies on. Products and persistence go through the
 * matrix base, with the evaluation count saved behind the matrix record.
 */
#include "STEPRA_JacobianDense.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>

#include "STEPRA_JacobianRecord.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

void JacobianDense::init(ModelInterface * model) {
	if (model == nullptr)
		throw KOR::Exception("Missing model.", "[JacobianDense::init]");
	m_model = model;
	const unsigned int n = model->n();
	resize(n);
	m_yMod.assign(n, 0);
	m_ydotMod.assign(n, 0);
	m_incr.assign(n, 0);
}


int JacobianDense::setup(double /*t*/, const double * y, const double * ydot, const double * /*residuals*/,
						 double /*gamma*/)
{
	const unsigned int n = m_n;
	if (m_model == nullptr || m_yMod.size() != n)
		return -1;
	std::fill(m_data.begin(), m_data.end(), 0.0);
	double * yMod = m_yMod.data();
	const double * ydotMod = m_ydotMod.data();
	std::copy(y, y + n, yMod);
	for (unsigned int j = 0; j < n; ++j) {
		// The absolute part keeps h above zero for y_j = 0; with the default tolerances y_j = -2
		// gives 2e-8 + 1e-8 = 3e-8.
		const double h = std::fabs(y[j])*m_relToleranceDQ + m_absToleranceDQ;
		m_incr[j] = h;
		yMod[j] += h;
		m_model->setY(yMod);
		m_model->ydot(m_ydotMod.data());
		++m_nRHSEvals;
		double * col = m_data.data() + static_cast<std::size_t>(j)*n;
		for (unsigned int i = 0; i < n; ++i)
			col[i] = (ydotMod[i] - ydot[i])/h;
		// Copied back instead of subtracting h, which could leave a rounding error for later
		// columns.
		yMod[j] = y[j];
		m_incr[j] = 0;
	}
	return 0;
}


int JacobianDense::jacTimesVec(const double * v, double * Jv) const {
	multiply(v, Jv);
	return 0;
}


std::size_t JacobianDense::serializationSize() const {
	return DenseMatrix::serializationSize() + 4;
}


void JacobianDense::serialize(void *& dataPtr) const {
	writeJacobianRecord(dataPtr, [this](void *& cursor) { DenseMatrix::serialize(cursor); }, m_nRHSEvals);
}


void JacobianDense::deserialize(void *& dataPtr) {
	readJacobianRecord(dataPtr, [this](void *& cursor) { DenseMatrix::deserialize(cursor); }, m_nRHSEvals,
					   "Error in Dense Jacobian deserialization.", "[JacobianDense::deserialize]");
}


// The work vectors keep their size, so after a change of dimension setup() returns -1.
void JacobianDense::recreate(void *& dataPtr) {
	readJacobianRecord(dataPtr, [this](void *& cursor) { DenseMatrix::recreate(cursor); }, m_nRHSEvals,
					   "Error in Dense Jacobian recreation.", "[JacobianDense::recreate]");
}

} // namespace STEPRA
