/*
 * Forms I - gamma*J in a private copy of the sparse Jacobian, factorises it in place and solves
 * with the factors. init() has to run first because it creates the copy; setup() then refills it
 * and solve() uses what the last setup() left there. The Jacobian check and the functions for
 * stored matrix values also serve PrecondILUT.
 */
#include "STEPRA_PrecondILU.h"

#include <algorithm>
#include <string>

#include <KOR_Exception.h>
#include <KORNUM_RecordIO.h>
#include <KORNUM_SparseMatrix.h>
#include <KORNUMC_vector_operations.h>

#include "STEPRA_JacobianSparse.h"

namespace STEPRA {

const JacobianSparse * requireSparseJacobian(const JacobianInterface * jacobian, const char * name) {
	// A null Jacobian gives a null cast result, so it ends in the same exception as a dense one.
	const JacobianSparse * sparse = dynamic_cast<const JacobianSparse *>(jacobian);
	if (sparse == nullptr)
		throw KOR::Exception(std::string(name) + " requires a sparse Jacobian (JacobianSparseCSR or JacobianSparseEID).",
							 std::string("[") + name + "::init]");
	return sparse;
}


PrecondILU::PrecondILU(PreconditionerType type) :
	PrecondInterface(type)
{
}


PrecondILU::~PrecondILU() {
}


void PrecondILU::init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) {
	m_integrator = integrator;
	m_model = model;
	m_jacobian = requireSparseJacobian(jacobian, "PrecondILU");
	m_matrix.reset(m_jacobian->createAndReleaseJacobianCopy());
}


int PrecondILU::setup(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					  bool /*jacOk*/, bool & /*jacUpdated*/, double gamma)
{
	if (m_matrix == nullptr)
		return -1;
	KORNUM::SparseMatrix & P = *m_matrix;
	const int size = static_cast<int>(P.dataSize());
	// The values are fetched anew at every setup because ilu() has overwritten the previous ones
	// with factors. With gamma = 0.1, an entry 4 of J becomes -0.4 off the diagonal and 0.6 on it.
	vector_copy(size, m_jacobian->jacobian()->data(), P.data());
	vector_scale_by(size, P.data(), -gamma);
	P.addIdentityMatrix();
	P.ilu();
	return 0;
}


int PrecondILU::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					  const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	if (m_matrix == nullptr)
		return -1;
	std::copy(r, r + m_matrix->n(), z);
	m_matrix->backsolveILU(z);
	return 0;
}


std::size_t PrecondILU::serializationSize() const {
	return matrixValuesSize(m_matrix.get());
}


void PrecondILU::serialize(void *& dataPtr) const {
	writeMatrixValues(dataPtr, m_matrix.get());
}


void PrecondILU::deserialize(void *& dataPtr) {
	readMatrixValues(dataPtr, m_matrix.get());
}


// Null counts as 0 bytes, matching the writer and reader, which then leave the cursor alone.
std::size_t matrixValuesSize(const KORNUM::SparseMatrix * matrix) {
	return matrix != nullptr ? 8*static_cast<std::size_t>(matrix->dataSize()) : 0;
}


void writeMatrixValues(void *& cursor, const KORNUM::SparseMatrix * matrix) {
	if (matrix != nullptr)
		KORNUM::record_io::putArray(cursor, matrix->data(), matrix->dataSize());
}


void readMatrixValues(void *& cursor, KORNUM::SparseMatrix * matrix) {
	if (matrix != nullptr)
		KORNUM::record_io::takeArray(cursor, matrix->data(), matrix->dataSize());
}

} // namespace STEPRA
