#ifndef STEPRA_PrecondBandH
#define STEPRA_PrecondBandH

#include <memory>

#include <KORNUM_BandMatrix.h>

#include "STEPRA_PrecondInterface.h"

namespace KORNUM {
class SparseMatrixCSR;
class SparseMatrixEID;
}

namespace STEPRA {

class JacobianDense;

/*! Band preconditioner: LU of P = I - gamma*J restricted to the band of half-bandwidths mu
	(upper) and ml (lower), with J taken from the dense or sparse difference-quotient Jacobian
	handed to init(). The band of J is kept unscaled, so that a setup with jacOk true rebuilds P
	for a new gamma without the Jacobian.

	When ml and mu differ, or without a Jacobian, CVODE's own band preconditioner module takes
	over (it computes its own difference-quotient band Jacobian and replaces the preconditioner
	callbacks); no other integrator can use the preconditioner then.
*/
class PrecondBand : public PrecondInterface {
public:
	/*! Lower half-bandwidth first; nothing is allocated. */
	PrecondBand(unsigned int ml, unsigned int mu, PreconditionerType type);
	~PrecondBand() override;

	PreconditionerType preconditionerType() const override { return m_precondType; }
	/*! Binds the objects; attaches CVODE's band module (ml != mu or no Jacobian, with the CVODE
		integrator) or sizes the two band matrices. Throws (function id "[PrecondBand::init]")
		"Error initializing band pre-conditioner." when CVODE refuses and "No band preconditioner
		implementation available for ml != mu or missig Jacobian interface." for other
		integrators.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) override;
	/*! jacOk false: the band of J is taken from the Jacobian (jacUpdated true); jacOk true: the
		saved band is used again (jacUpdated false). Then P = I - gamma*J is factorised; returns
		the factorisation's result (0, or the column of a zero pivot). Throws "No transfer
		algorithm from selected Jacobian matrix implementation toBand preconditioner implemented,
		currently supported are JacobianDense and JacobianSparse!" (function id
		"[PrecondBand::setupODE]") for another kind of Jacobian.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, bool jacOk,
			  bool & jacUpdated, double gamma) override;
	/*! z := P^-1 r; returns 0. */
	int solve(double t, const double * y, const double * ydot, const double * residuals, const double * r,
			  double * z, double gamma, double delta, int lr) override;
	/*! 0: the model evaluations belong to the Jacobian. */
	unsigned int nRHSEvals() const override { return 0; }
	/*! Twice the record of P (none while CVODE's band module is used). */
	std::size_t serializationSize() const override;
	/*! The records of P and of the saved band. */
	void serialize(void *& dataPtr) const override;
	void deserialize(void *& dataPtr) override;

	/*! Number of unknowns. */
	unsigned int							m_n = 0;
	/*! Half-bandwidths as given. */
	unsigned int							m_ml;
	unsigned int							m_mu;
	/*! I - gamma*J and its factors; null while CVODE's band module is used. */
	std::unique_ptr<KORNUM::BandMatrix>		m_P;
	/*! The band of J of the last setup that fetched the Jacobian; null like m_P. */
	std::unique_ptr<KORNUM::BandMatrix>		m_savedJacobian;
	/*! The Jacobian given to init(); not owned. */
	const JacobianInterface *				m_jacobian = nullptr;

private:
	/*! Copies the band of J into P (cleared before). */
	void takeBand();

	/*! The Jacobian's matrix, by kind (at most one is set). */
	const JacobianDense *					m_dense = nullptr;
	const KORNUM::SparseMatrixCSR *			m_csr = nullptr;
	const KORNUM::SparseMatrixEID *			m_eid = nullptr;
};

} // namespace STEPRA

#endif // STEPRA_PrecondBandH
