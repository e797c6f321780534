#ifndef STEPRA_PrecondILUH
#define STEPRA_PrecondILUH

#include <memory>

#include "STEPRA_PrecondInterface.h"

namespace KORNUM {
class SparseMatrix;
}

namespace STEPRA {

class JacobianSparse;

/*! Incomplete LU preconditioner without fill-in, ILU(0), of I - gamma*J on a copy of the sparse
	Jacobian's pattern (compressed-row or element-index storage, as the Jacobian's).
*/
class PrecondILU : public PrecondInterface {
public:
	/*! Nothing is allocated. */
	explicit PrecondILU(PreconditionerType type);
	~PrecondILU() override;

	PreconditionerType preconditionerType() const override { return m_precondType; }
	/*! Binds the objects and creates the copy of the Jacobian's pattern; throws "PrecondILU
		requires a sparse Jacobian (JacobianSparseCSR or JacobianSparseEID)." (function id
		"[PrecondILU::init]") without a sparse Jacobian.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) override;
	/*! The copy becomes I - gamma*J and is factorised in place; returns 0. jacOk is not consulted
		and jacUpdated not written.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, bool jacOk,
			  bool & jacUpdated, double gamma) override;
	/*! z := the solution with the factors; returns 0. */
	int solve(double t, const double * y, const double * ydot, const double * residuals, const double * r,
			  double * z, double gamma, double delta, int lr) override;
	/*! 0: the model evaluations belong to the Jacobian. */
	unsigned int nRHSEvals() const override { return 0; }
	/*! 8 bytes per stored value of the copy. */
	std::size_t serializationSize() const override;
	/*! The copy's values as raw doubles (the factors when a setup has run). */
	void serialize(void *& dataPtr) const override;
	void deserialize(void *& dataPtr) override;

	/*! The Jacobian given to init(); not owned. */
	const JacobianSparse *					m_jacobian = nullptr;
	/*! The copy holding the factors; owned. */
	std::unique_ptr<KORNUM::SparseMatrix>	m_matrix;
};


/*! The saved state of the ILU preconditioners: the stored values of 'matrix' as raw doubles
	(nothing for null). Size, writing and reading; the cursor moves past the values.
*/
std::size_t matrixValuesSize(const KORNUM::SparseMatrix * matrix);
void writeMatrixValues(void *& cursor, const KORNUM::SparseMatrix * matrix);
void readMatrixValues(void *& cursor, KORNUM::SparseMatrix * matrix);

/*! The sparse Jacobian of a preconditioner's init(): 'jacobian' as JacobianSparse, or an
	exception "<name> requires a sparse Jacobian (JacobianSparseCSR or JacobianSparseEID)." with
	function id "[<name>::init]".
*/
const JacobianSparse * requireSparseJacobian(const JacobianInterface * jacobian, const char * name);

} // namespace STEPRA

#endif // STEPRA_PrecondILUH
