#ifndef STEPRA_LESKLUH
#define STEPRA_LESKLUH

#include <memory>

#include <cvode/cvode_ls.h>

#include "STEPRA_LESInterfaceDirect.h"

namespace STEPRA {

class JacobianSparseCSR;
struct CVDirectMem;

/*! Sparse direct solver of the CVODE integrator's Newton systems: CVODE's sparse matrix in
	compressed-row storage factorised by SuiteSparse KLU. The Jacobian is the model's
	difference-quotient JacobianSparseCSR, which CVSlsSparseJacFn_f() evaluates and copies into
	CVODE's matrix whenever CVODE asks for a new Jacobian. There is no own mode: the solver
	works only with the CVODE integrator.
*/
class LESKLU : public LESInterfaceDirect {
public:
	LESKLU();
	~LESKLU() override;

	/*! Checks the objects (every exception with function id "[LESKLU::init]"): "Missing model.",
		a warning "LESKLU linear solver is chosen: Preconditioner will be ignored." for a
		preconditioner, "Error initializing LESKLU linear solver: missing Jacobian.",
		"Error initializing LESKLU linear solver: only JacobianSparseCSR  is allowed.",
		"Error initializing KLU linear solver: solver is only defined for CVODE integrator";
		then attaches the KLU solver for the Jacobian's pattern and CVSlsSparseJacFn_f().
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Nothing: CVODE factorises. */
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Nothing: CVODE solves. */
	void solve(double * b) override;
	/*! Jacobian evaluations counted by CVODE; model evaluations counted by the Jacobian. */
	void updateSUNDIALSStatistics() override;
	/*! 8 bytes: the two counters. */
	std::size_t serializationSize() const override;
	void serialize(void *& dataPtr) const override;
	/*! Reads the counters; with the CVODE integrator the linear-solver setup is renewed at every
		step from then on (the factorisation is not part of the state).
	*/
	void deserialize(void *& dataPtr) override;

	/*! The Jacobian given to init(); not owned. */
	JacobianSparseCSR *				m_jacobian = nullptr;
	/*! CVODE's sparse solver module. */
	std::unique_ptr<CVDirectMem>	m_cvodeModule;
};


/*! CVODE's Jacobian function of LESKLU (user data: the integrator's implementation record): sets
	the model to y and evaluates it (timed with FEVAL_JACOBIAN_GENERATION, counted in the solver's
	m_statNumRHSEvals), renews the solver's JacobianSparseCSR at that state and copies its row
	pointers, column indices and values into J. Timed with LS_SETUP and JACOBIAN_GENERATION.
	Returns 0; -1 when the integrator's linear solver is no LESKLU, it holds no Jacobian, the
	matrix J is too small for the pattern, or an exception was raised (reported).
*/
int CVSlsSparseJacFn_f(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
					   N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);

} // namespace STEPRA

#endif // STEPRA_LESKLUH
