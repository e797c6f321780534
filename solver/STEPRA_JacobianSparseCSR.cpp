/*
 * Computes Jacobian values in compressed-row storage by perturbing the columns of one colour
 * together. The constructor fixes the pattern and the column table; init() then adds the model,
 * the work vectors and the colour groups, and until then setup() returns -1. setup() walks the
 * groups and lets evaluateGroup() write straight into the value array through that table, so a
 * change of pattern has to be followed by resolvePattern().
 */
#include "STEPRA_JacobianSparseCSR.h"

#include <algorithm>
#include <memory>

#include <KOR_Exception.h>

#include "STEPRA_JacobianRecord.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

JacobianSparseCSR::JacobianSparseCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
									 const unsigned int * iaT, const unsigned int * jaT)
{
	resize(n, nnz, ia, ja, iaT, jaT);
	resolvePattern(false, false);
}


const unsigned int * JacobianSparseCSR::columnStarts() const {
	return hasTransposedIndex() ? m_iaT.data() : m_ia.data();
}


// Must make the same choice as columnStarts(), since the starts index into this array.
const unsigned int * JacobianSparseCSR::columnRows() const {
	return hasTransposedIndex() ? m_jaT.data() : m_ja.data();
}


void JacobianSparseCSR::resolvePattern(bool withColoring, bool report) {
	const unsigned int n = m_n;
	// m_nnz is one past the last storage position, so it can mark an entry without storage;
	// setColumnTable() drops such entries.
	setColumnTable(n, columnStarts(), columnRows(),
				   [this](unsigned int i, unsigned int j) { return storageIndex(i, j); }, m_nnz);
	if (withColoring)
		buildColoring(n, m_ia.data(), m_ja.data(), columnStarts(), columnRows(), "[JacobianSparseCSR::init]", report);
}


void JacobianSparseCSR::init(ModelInterface * model) {
	if (model == nullptr || model->n() != m_n)
		throw KOR::Exception("Mismatching dimensions in JacobianSparseCSR and model.", "[JacobianSparseCSR::init]");
	m_model = model;
	sizeWorkVectors(m_n);
	resolvePattern(true, true);
}


int JacobianSparseCSR::setup(double /*t*/, const double * y, const double * ydot, const double * /*residuals*/,
							 double /*gamma*/)
{
	const unsigned int n = m_n;
	if (m_model == nullptr || !workVectorsFit(n))
		return -1;
	// evaluateGroup() expects m_yMod to equal y and restores it, so one copy serves all groups.
	std::copy(y, y + n, m_yMod.begin());
	double * values = m_data.data();
	for (const std::vector<unsigned int> & group : m_colorArrays)
		evaluateGroup(y, ydot, group.data(), static_cast<unsigned int>(group.size()), values);
	return 0;
}


int JacobianSparseCSR::jacTimesVec(const double * v, double * Jv) const {
	multiply(v, Jv);
	return 0;
}


std::size_t JacobianSparseCSR::serializationSize() const {
	return SparseMatrixCSR::serializationSize() + 4;
}


void JacobianSparseCSR::serialize(void *& dataPtr) const {
	writeJacobianRecord(dataPtr, [this](void *& cursor) { SparseMatrixCSR::serialize(cursor); }, m_nRHSEvals);
}


void JacobianSparseCSR::deserialize(void *& dataPtr) {
	readJacobianRecord(dataPtr, [this](void *& cursor) { SparseMatrixCSR::deserialize(cursor); }, m_nRHSEvals,
					   "Error in Sparse Jacobian CSR deserialization.", "[JacobianSparseCSR::deserialize]");
}


// The groups are rebuilt only if there were some before, as after init(). The work vectors keep
// their size, so a record with another n makes setup() return -1 until init() binds a model of
// that size.
void JacobianSparseCSR::recreate(void *& dataPtr) {
	readJacobianRecord(dataPtr, [this](void *& cursor) { SparseMatrixCSR::recreate(cursor); }, m_nRHSEvals,
					   "Error in Sparse Jacobian CSR recreation.", "[JacobianSparseCSR::recreate]");
	// the lookup tables must describe the pattern that setup() writes into
	if (m_n != 0)
		resolvePattern(!m_colorArrays.empty(), false);
}


KORNUM::SparseMatrix * JacobianSparseCSR::createAndReleaseJacobianCopy() const {
	std::unique_ptr<KORNUM::SparseMatrixCSR> copy(new KORNUM::SparseMatrixCSR);
	copy->resize(m_n, m_nnz, m_ia.data(), m_ja.data(), nullptr, nullptr);
	return copy.release();
}


const KORNUM::SparseMatrix * JacobianSparseCSR::jacobian() const {
	return this;
}

} // namespace STEPRA
