/*
 * Computes Jacobian values in storage with a fixed number of slots per row, grouping columns by
 * bandwidth, by graph colouring or not at all. The constructor resolves where the entries of each
 * column are stored; setColoringType() and recreate() also rebuild the groups, while init() only
 * binds the model and sizes the work vectors. setup() takes the current grouping, and for each
 * group evaluateGroup() calls the model once and writes the quotients through the column table.
 */
#include "STEPRA_JacobianSparseEID.h"

#include <algorithm>
#include <memory>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KORNUM_SparseMatrixCSR.h>

#include "STEPRA_JacobianRecord.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

JacobianSparseEID::JacobianSparseEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices,
									 bool symmetric) :
	m_symmetric(symmetric)
{
	resize(n, elementsPerRow, indices);
	resolvePattern(false, false);
}


// Turns the fixed-width rows into compressed lists for the colouring and the column table. A row
// with fewer columns than slots repeats its last one: with e = 4 the slots 2, 5, 5, 5 give 2, 5.
void JacobianSparseEID::rowLists(std::vector<unsigned int> & rowStart, std::vector<unsigned int> & rowCols) const {
	const unsigned int n = m_n;
	const unsigned int e = m_elementsPerRow;
	rowStart.assign(static_cast<std::size_t>(n) + 1, 0u);
	rowCols.clear();
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * row = m_index.data() + static_cast<std::size_t>(i)*e;
		for (unsigned int s = 0; s < e; ++s) {
			if (s > 0 && row[s] == row[s - 1])
				break;		// the repeated slots begin
			rowCols.push_back(row[s]);
		}
		rowStart[i + 1] = static_cast<unsigned int>(rowCols.size());
	}
}


// With 'regroup' false the bandwidth and colour groups stay as they are; the column table is
// rebuilt either way.
void JacobianSparseEID::resolvePattern(bool regroup, bool report) {
	const char * const FUNC_ID = "[JacobianSparseEID::setColoringType]";
	const unsigned int n = m_n;
	const unsigned int e = m_elementsPerRow;
	std::vector<unsigned int> rowStart, rowCols;
	rowLists(rowStart, rowCols);

	if (regroup) {
		m_bandwidth = 0;
		m_colorArrays.clear();
		if (m_coloringType == BandColoring && n > 0) {
			long long lower = 0;
			long long upper = 0;
			for (unsigned int i = 0; i < n; ++i) {
				const unsigned int * row = m_index.data() + static_cast<std::size_t>(i)*e;
				// Signed 64-bit, because an unsigned difference would wrap when row[0] lies right
				// of the diagonal; a negative one loses to 0.
				lower = std::max(lower, static_cast<long long>(i) - row[0]);
				for (unsigned int s = 1; s < e && row[s] != row[s - 1]; ++s)
					if (row[s] >= i)
						upper = std::max(upper, static_cast<long long>(row[s]) - i);
			}
			// With the diagonal in each row, row i spans at most columns i - lower to i + upper,
			// so columns this far apart share no row. A tridiagonal pattern with n = 5 gets width
			// 3 and the groups 0,3 and 1,4 and 2.
			m_bandwidth = static_cast<unsigned int>(lower + upper + 1);
			if (report)
				KOR::KOR_Message(KOR::FormatString("SparseMatrix: %1 bandwidth\n").arg(m_bandwidth), KOR::MSG_PROGRESS,
								 FUNC_ID, 1);
		}
		else if (m_coloringType == GraphColoring) {
			// The row lists also serve as column lists, so this type needs a structurally
			// symmetric pattern, whatever m_symmetric says.
			buildColoring(n, rowStart.data(), rowCols.data(), rowStart.data(), rowCols.data(), FUNC_ID, report);
		}
	}

	auto position = [this](unsigned int i, unsigned int j) { return storageIndex(i, j); };
	// One past the last slot, so no stored entry can have this position.
	const unsigned int absent = n*e;
	if (m_coloringType == GraphColoring || m_symmetric) {
		// the columns listed in row j are the rows of column j
		setColumnTable(n, rowStart.data(), rowCols.data(), position, absent);
	}
	else {
		// The row lists would miss an entry (i,j) whose mirror (j,i) is not in the pattern, so the
		// true rows of each column are needed.
		std::vector<unsigned int> colStart, colRows;
		KORNUM::SparseMatrixCSR::generateTransposedIndex(rowStart, rowCols, colStart, colRows);
		setColumnTable(n, colStart.data(), colRows.data(), position, absent);
	}
	// No group has more than n columns, so setup() can fill this buffer without allocating.
	m_groupCols.assign(n, 0u);
}


// Grouping depends on the pattern alone, so this may come before or after init().
void JacobianSparseEID::setColoringType(ColoringType type) {
	m_coloringType = type;
	resolvePattern(true, true);
}


void JacobianSparseEID::init(ModelInterface * model) {
	if (model == nullptr || model->n() != m_n)
		throw KOR::Exception("Mismatching dimensions in JacobianSparseEID and model.", "[JacobianSparseEID::init]");
	m_model = model;
	sizeWorkVectors(m_n);
}


int JacobianSparseEID::setup(double /*t*/, const double * y, const double * ydot, const double * /*residuals*/,
							 double /*gamma*/)
{
	const unsigned int n = m_n;
	if (m_model == nullptr || !workVectorsFit(n))
		return -1;
	std::copy(y, y + n, m_yMod.begin());
	double * values = m_data.data();
	switch (m_coloringType) {
		case BandColoring : {
			// a group without column (m_bandwidth > n) still costs its evaluation
			const unsigned int width = m_bandwidth;
			for (unsigned int g = 0; g < width; ++g) {
				unsigned int count = 0;
				for (unsigned int j = g; j < n; j += width)
					m_groupCols[count++] = j;
				evaluateGroup(y, ydot, m_groupCols.data(), count, values);
			}
		} break;
		case GraphColoring :
			for (const std::vector<unsigned int> & group : m_colorArrays)
				evaluateGroup(y, ydot, group.data(), static_cast<unsigned int>(group.size()), values);
			break;
		// Each column is a group of its own: n evaluations, and no condition on shared rows.
		default :
			for (unsigned int j = 0; j < n; ++j)
				evaluateGroup(y, ydot, &j, 1, values);
	}
	return 0;
}


int JacobianSparseEID::jacTimesVec(const double * v, double * Jv) const {
	multiply(v, Jv);
	return 0;
}


std::size_t JacobianSparseEID::serializationSize() const {
	return SparseMatrixEID::serializationSize() + 4;
}


void JacobianSparseEID::serialize(void *& dataPtr) const {
	writeJacobianRecord(dataPtr, [this](void *& cursor) { SparseMatrixEID::serialize(cursor); }, m_nRHSEvals);
}


void JacobianSparseEID::deserialize(void *& dataPtr) {
	readJacobianRecord(dataPtr, [this](void *& cursor) { SparseMatrixEID::deserialize(cursor); }, m_nRHSEvals,
					   "Error in Sparse Jacobian EID deserialization.", "[JacobianSparseEID::deserialize]");
}


// The colouring type and m_symmetric stay those of this object and must suit the pattern read.
// With another n, setup() returns -1 until init() is called again.
void JacobianSparseEID::recreate(void *& dataPtr) {
	readJacobianRecord(dataPtr, [this](void *& cursor) { SparseMatrixEID::recreate(cursor); }, m_nRHSEvals,
					   "Error in Sparse Jacobian EID recreation.", "[JacobianSparseEID::recreate]");
	// the lookup tables and groups must describe the pattern that setup() writes into
	resolvePattern(true, false);
}


KORNUM::SparseMatrix * JacobianSparseEID::createAndReleaseJacobianCopy() const {
	// Held by the unique_ptr until the return, so an exception in resize() does not leak the
	// matrix.
	std::unique_ptr<KORNUM::SparseMatrixEID> copy(new KORNUM::SparseMatrixEID);
	copy->resize(m_n, m_elementsPerRow, m_index.data());
	return copy.release();
}


const KORNUM::SparseMatrix * JacobianSparseEID::jacobian() const {
	return this;
}

} // namespace STEPRA
