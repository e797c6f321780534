#ifndef STEPRA_LESBandH
#define STEPRA_LESBandH

#include <memory>
#include <vector>

#include "STEPRA_LESInterfaceDirect.h"

namespace KORNUM {
class BandMatrix;
}

namespace STEPRA {

struct CVDirectMem;

/*! Band direct solver of the Newton systems (I - gamma*J) x = b with upper half-bandwidth mu
	and lower half-bandwidth ml: LU with partial pivoting inside the band.

	With the CVODE integrator init() attaches CVODE's band solver with the model's band
	difference-quotient Jacobian; with the implicit Euler integrator the solver builds
	I - gamma*J itself: columns mu + ml + 1 apart are perturbed together, so that a setup costs
	min(n, mu + ml + 1) model evaluations. A preconditioner or Jacobian handed to init() is not
	used.
*/
class LESBand : public LESInterfaceDirect {
public:
	/*! Upper half-bandwidth mu, lower half-bandwidth ml; nothing is allocated. */
	LESBand(unsigned int mu, unsigned int ml);
	~LESBand() override;

	/*! Attaches to the CVODE integrator or sizes matrix and work vectors for the implicit Euler
		integrator; throws for a missing model, another integrator and a failed attach.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Own mode: I - gamma*J at state y with derivatives ydot, factorised. A singular matrix is
		not reported. Does nothing when attached to CVODE.
	*/
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Own mode: b := M^-1 b; attached to CVODE b is left unchanged. */
	void solve(double * b) override;
	/*! Throws as LESDense::serializationSize() does. */
	std::size_t serializationSize() const override;
	/*! Throws with CVODE, does nothing otherwise. */
	void serialize(void *& dataPtr) const override;
	/*! Throws with CVODE, does nothing otherwise. */
	void deserialize(void *& dataPtr) override;

	/*! Upper and lower half-bandwidth. */
	unsigned int						m_mu;
	unsigned int						m_ml;
	/*! Own mode: the matrix M, factorised in place; null otherwise. */
	std::unique_ptr<KORNUM::BandMatrix>	m_matrix;
	/*! Own mode: perturbed state, its derivatives and the increments. */
	std::vector<double>					m_yMod;
	std::vector<double>					m_ydotMod;
	std::vector<double>					m_incr;
	/*! Attached mode: CVODE's band solver module. */
	std::unique_ptr<CVDirectMem>		m_cvodeModule;
};

} // namespace STEPRA

#endif // STEPRA_LESBandH
