/*
 * Keeps I - gamma*J as a compressed-row matrix and has the ILUT kernels compute separate factors
 * from it. init() builds that matrix and a row view into its arrays; setup() refills the values in
 * place, so the view stays valid, and replaces the factors that solve() applies. Saved state
 * covers the matrix values only.
 */
#include "STEPRA_PrecondILUT.h"

#include <algorithm>
#include <cstdio>

#include <KOR_Exception.h>
#include <KORNUM_SparseMatrixCSR.h>
#include <KORNUM_SparseMatrixEID.h>
#include <KORNUMC_vector_operations.h>

#include "STEPRA_JacobianSparse.h"
#include "STEPRA_PrecondILU.h"

namespace STEPRA {

PrecondILUT::PrecondILUT(PreconditionerType type, unsigned int maxFillPerRow) :
	PrecondInterface(type),
	m_maxFillPerRow(maxFillPerRow)
{
}


// The factors are a plain struct of the kernels without a destructor of its own, so they are
// released by hand.
PrecondILUT::~PrecondILUT() {
	kornum_free_ilut(&m_factors);
}


void PrecondILUT::init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) {
	m_integrator = integrator;
	m_model = model;
	m_jacobian = requireSparseJacobian(jacobian, "PrecondILUT");
	kornum_free_ilut(&m_factors);
	const KORNUM::SparseMatrix * J = m_jacobian->jacobian();
	m_eid = dynamic_cast<const KORNUM::SparseMatrixEID *>(J);
	if (m_eid != nullptr) {
		m_matrix.reset(new KORNUM::SparseMatrixCSR);
		m_matrix->resizeFromEID(m_eid->n(), m_eid->elementsPerRow(), m_eid->index().data());
	}
	else {
		std::unique_ptr<KORNUM::SparseMatrix> copy(m_jacobian->createAndReleaseJacobianCopy());
		KORNUM::SparseMatrixCSR * csr = dynamic_cast<KORNUM::SparseMatrixCSR *>(copy.get());
		if (csr == nullptr)
			throw KOR::Exception("PrecondILUT requires a sparse Jacobian (JacobianSparseCSR or JacobianSparseEID).",
								 "[PrecondILUT::init]");
		// Ownership moves only after the cast has succeeded; when the exception is thrown, 'copy'
		// still deletes the matrix.
		copy.release();
		m_matrix.reset(csr);
	}

	// the view points into the copy, whose arrays keep their size and place from here on
	const unsigned int n = m_matrix->n();
	const unsigned int * ia = m_matrix->ia().data();
	unsigned int * ja = const_cast<unsigned int *>(m_matrix->ja().data());
	double * values = m_matrix->data();
	m_viewCounts.resize(n);
	m_viewColumns.resize(n);
	m_viewValues.resize(n);
	// Row i occupies the positions ia[i] to ia[i + 1] - 1. With ia = {0, 2, 5}, row 0 has 2
	// entries from position 0 and row 1 has 3 from position 2.
	for (unsigned int i = 0; i < n; ++i) {
		m_viewCounts[i] = static_cast<int>(ia[i + 1] - ia[i]);
		m_viewColumns[i] = reinterpret_cast<int *>(ja + ia[i]);
		m_viewValues[i] = values + ia[i];
	}
	m_view.n = static_cast<int>(n);
	m_view.nzcount = m_viewCounts.data();
	m_view.ja = m_viewColumns.data();
	m_view.ma = m_viewValues.data();
}


int PrecondILUT::setup(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					   bool /*jacOk*/, bool & /*jacUpdated*/, double gamma)
{
	if (m_matrix == nullptr)
		return -1;
	KORNUM::SparseMatrixCSR & P = *m_matrix;
	const int size = static_cast<int>(P.dataSize());
	// Element-index storage has repeated slots that the compressed rows lack, so its values must
	// be converted; a compressed-row Jacobian shares the copy's layout and is copied value by
	// value.
	if (m_eid != nullptr)
		P.parseFromEID(m_eid->n(), m_eid->elementsPerRow(), m_eid->index().data(), m_eid->data());
	else
		vector_copy(size, m_jacobian->jacobian()->data(), P.data());
	vector_scale_by(size, P.data(), -gamma);
	P.addIdentityMatrix();
	kornum_free_ilut(&m_factors);
	kornum_ilut(&m_view, &m_factors, static_cast<int>(m_maxFillPerRow), m_dropTolerance, stdout);
	return 0;
}


int PrecondILUT::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					   const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	if (m_matrix == nullptr)
		return -1;
	std::copy(r, r + m_matrix->n(), z);
	// Right-hand side and solution are the same array, which leaves r untouched.
	kornum_lutsolve(z, z, &m_factors);
	return 0;
}


std::size_t PrecondILUT::serializationSize() const {
	return matrixValuesSize(m_matrix.get());
}


void PrecondILUT::serialize(void *& dataPtr) const {
	writeMatrixValues(dataPtr, m_matrix.get());
}


void PrecondILUT::deserialize(void *& dataPtr) {
	readMatrixValues(dataPtr, m_matrix.get());
}

} // namespace STEPRA
