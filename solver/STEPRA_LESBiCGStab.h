#ifndef STEPRA_LESBiCGStabH
#define STEPRA_LESBiCGStabH

#include <memory>

#include "STEPRA_LESInterfaceIterative.h"

namespace STEPRA {

struct CVSpilsMem;

/*! BiCGStab solver of the CVODE integrator's Newton systems: CVODE's scaled, preconditioned
	BiCGStab with the preconditioner and Jacobian-times-vector callbacks that the integrator
	registers. No own mode, no saved state.
*/
class LESBiCGStab : public LESInterfaceIterative {
public:
	LESBiCGStab();
	~LESBiCGStab() override;

	/*! Attaches CVODE's BiCGStab with the preconditioner's type (left with only a Jacobian, none
		without either); throws (function id "[LESBiCGStab::init]") for another integrator, a
		preconditioner of type 0 and a failed attach.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Nothing: CVODE solves. */
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Nothing: CVODE solves. */
	void solve(double * b) override;
	/*! Throws: the solver cannot be used where its state must be saved. */
	std::size_t serializationSize() const override;

	/*! CVODE's BiCGStab module. */
	std::unique_ptr<CVSpilsMem>	m_cvodeModule;
};

} // namespace STEPRA

#endif // STEPRA_LESBiCGStabH
