#ifndef KORNUM_SparseMatrixH
#define KORNUM_SparseMatrixH

#include <cstddef>
#include <vector>

namespace KORNUM {

/*! Abstract interface of the square sparse matrices (element-index and
	compressed-row storage).

	The solver's sparse Jacobians derive from the implementations; preconditioners
	factorise them with ilu() and solve with backsolveILU(). Row and column indices
	are 0-based. Values are saved to and restored from restart buffers through a
	cursor that each call moves past its record.
*/
class SparseMatrix {
public:
	virtual ~SparseMatrix();

	/*! Dimension: number of rows and of columns. */
	virtual unsigned int n() const { return m_n; }
	/*! The stored values; null when nothing is stored. */
	virtual double * data() { return m_data.empty() ? nullptr : m_data.data(); }
	virtual const double * data() const { return m_data.empty() ? nullptr : m_data.data(); }
	/*! Number of stored values. */
	virtual unsigned int dataSize() const { return static_cast<unsigned int>(m_data.size()); }

	/*! Adds 1 to every diagonal entry the pattern holds. */
	virtual void addIdentityMatrix() = 0;
	/*! Reference to the stored value (i,j); throws when the pattern lacks it. */
	virtual double & operator()(unsigned int i, unsigned int j) = 0;
	/*! The value (i,j), 0 where the pattern has no entry. */
	virtual double value(unsigned int i, unsigned int j) const = 0;
	/*! Position of entry (i,j) in the value array; dataSize() when absent. */
	virtual unsigned int storageIndex(unsigned int i, unsigned int j) const = 0;
	/*! res = A*b; b and res hold n values and must not overlap. */
	virtual void multiply(const double * b, double * res) const = 0;
	/*! Incomplete LU factorisation without fill-in, in place of the values.
		Returns 0, or the 1-based row of the first zero pivot.
	*/
	virtual int ilu() = 0;
	/*! Solves with the factors of ilu(); b holds the right-hand side on entry and the solution on return. */
	virtual void backsolveILU(double * b) const = 0;
	/*! Bytes that serialize() writes. */
	virtual std::size_t serializationSize() const = 0;
	/*! Writes the record at the cursor and moves the cursor behind it. */
	virtual void serialize(void *& cursor) const = 0;
	/*! Restores the values (and pattern) into a matrix of the same shape. */
	virtual void deserialize(void *& cursor) = 0;
	/*! Restores shape, pattern and values. */
	virtual void recreate(void *& cursor) = 0;

protected:
	/*! Dimension. */
	unsigned int		m_n = 0;
	/*! Stored values; their order is defined by the derived class. */
	std::vector<double>	m_data;
};

} // namespace KORNUM

#endif // KORNUM_SparseMatrixH
