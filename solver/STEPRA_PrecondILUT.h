#ifndef STEPRA_PrecondILUTH
#define STEPRA_PrecondILUTH

#include <memory>
#include <vector>

#include <KORNUMC_ilut.h>

#include "STEPRA_PrecondInterface.h"

namespace KORNUM {
class SparseMatrixCSR;
class SparseMatrixEID;
}

namespace STEPRA {

class JacobianSparse;

/*! Incomplete LU preconditioner with a drop tolerance and a limit of fill-in entries per row
	(ILUT), computed by the numerics library's ILUT kernels on a compressed-row copy of
	I - gamma*J. An element-index Jacobian is copied without its repeated slots.

	A factorisation that fails (zero row or pivot; the kernel writes its message to standard
	output) leaves partial factors: solve() then works with them, the rows left empty acting as
	identity rows.
*/
class PrecondILUT : public PrecondInterface {
public:
	/*! At most maxFillPerRow entries per row in each triangle; nothing is allocated. */
	PrecondILUT(PreconditionerType type, unsigned int maxFillPerRow);
	/*! Releases the factors. */
	~PrecondILUT() override;

	PreconditionerType preconditionerType() const override { return m_precondType; }
	/*! Binds the objects, creates the CSR copy and its row view; throws "PrecondILUT requires a
		sparse Jacobian (JacobianSparseCSR or JacobianSparseEID)." (function id
		"[PrecondILUT::init]") without a sparse Jacobian.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) override;
	/*! The copy becomes I - gamma*J; the previous factors are released and new ones computed
		(drop tolerance 0.001). Returns 0.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, bool jacOk,
			  bool & jacUpdated, double gamma) override;
	/*! z := the solution with the factors; returns 0. */
	int solve(double t, const double * y, const double * ydot, const double * residuals, const double * r,
			  double * z, double gamma, double delta, int lr) override;
	/*! 0: the model evaluations belong to the Jacobian. */
	unsigned int nRHSEvals() const override { return 0; }
	/*! 8 bytes per stored value of the copy (I - gamma*J; the factors are not saved). */
	std::size_t serializationSize() const override;
	void serialize(void *& dataPtr) const override;
	void deserialize(void *& dataPtr) override;

	/*! The Jacobian given to init(); not owned. */
	const JacobianSparse *						m_jacobian = nullptr;
	/*! The CSR copy holding I - gamma*J; owned. */
	std::unique_ptr<KORNUM::SparseMatrixCSR>	m_matrix;
	/*! Row view of the copy for the ILUT kernels (counts and pointers into the copy). */
	kornum_row_matrix							m_view = kornum_row_matrix();
	std::vector<int>							m_viewCounts;
	std::vector<int *>							m_viewColumns;
	std::vector<double *>						m_viewValues;
	/*! The ILUT factors (empty before the first setup). */
	kornum_ilut_factors							m_factors = kornum_ilut_factors();
	/*! Fill limit per row and triangle. */
	unsigned int								m_maxFillPerRow;
	/*! Drop tolerance. */
	double										m_dropTolerance = 0.001;

private:
	/*! The Jacobian's matrix when it is an element-index matrix, else null. */
	const KORNUM::SparseMatrixEID *				m_eid = nullptr;
};

} // namespace STEPRA

#endif // STEPRA_PrecondILUTH
