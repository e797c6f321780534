#ifndef STEPRA_LESDenseH
#define STEPRA_LESDenseH

#include <memory>
#include <vector>

#include "STEPRA_LESInterfaceDirect.h"

namespace KORNUM {
class DenseMatrix;
}

namespace STEPRA {

struct CVDirectMem;

/*! Dense direct solver of the Newton systems (I - gamma*J) x = b: LU with partial pivoting.

	With the CVODE integrator init() attaches CVODE's dense solver with the model's
	difference-quotient Jacobian (one model evaluation per column); with the implicit Euler
	integrator the solver builds I - gamma*J itself by difference quotients of the model
	(increments |y_j|*m_relToleranceDQ + m_absToleranceDQ), factorises it in setup() and solves
	in solve(). A preconditioner or Jacobian handed to init() is not used.
*/
class LESDense : public LESInterfaceDirect {
public:
	LESDense();
	~LESDense() override;

	/*! Attaches to the CVODE integrator or sizes matrix and work vectors for the implicit Euler
		integrator; throws for a missing model, another integrator and a failed attach.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Own mode: I - gamma*J at state y with derivatives ydot (n model evaluations), factorised.
		A singular matrix is not reported. Does nothing when attached to CVODE.
	*/
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Own mode: b := M^-1 b; attached to CVODE b is left unchanged. */
	void solve(double * b) override;
	/*! Throws: CVODE's state cannot be saved with the linked SUNDIALS version; without CVODE the
		solver's state is not part of a rollback either.
	*/
	std::size_t serializationSize() const override;
	/*! Throws with CVODE, does nothing otherwise. */
	void serialize(void *& dataPtr) const override;
	/*! Throws with CVODE, does nothing otherwise. */
	void deserialize(void *& dataPtr) override;

	/*! Number of unknowns. */
	unsigned int						m_n = 0;
	/*! Own mode: the matrix M, factorised in place; null otherwise. */
	std::unique_ptr<KORNUM::DenseMatrix>	m_matrix;
	/*! Own mode: perturbed state, its derivatives and the increments. */
	std::vector<double>					m_yMod;
	std::vector<double>					m_ydotMod;
	std::vector<double>					m_incr;
	/*! Attached mode: CVODE's dense solver module. */
	std::unique_ptr<CVDirectMem>		m_cvodeModule;
};

} // namespace STEPRA

#endif // STEPRA_LESDenseH
