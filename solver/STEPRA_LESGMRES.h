#ifndef STEPRA_LESGMRESH
#define STEPRA_LESGMRESH

#include <memory>
#include <vector>

#include <KORNUM_BandMatrix.h>

#include "STEPRA_LESInterfaceIterative.h"

namespace STEPRA {

struct CVSpilsMem;

/*! GMRES solver of the Newton systems (I - gamma*J) x = b.

	With the CVODE integrator init() attaches CVODE's GMRES (preconditioning type of the
	preconditioner, or left with only a Jacobian, none without either) and the integrator
	registers the preconditioner and Jacobian-times-vector callbacks; CVODE then solves on its
	own. With the implicit Euler integrator the solver works in own mode: one GMRES cycle of at
	most m_maxKrylovDim Arnoldi steps (no restart) in the norm weighted by the integrator's
	error weights, with the Jacobian object's product (or difference quotients of the model)
	and left, right or two-sided preconditioning. It converges when the weighted residual is at
	most tau = sqrt(n)*nonlinConvCoef*m_epsLin (m_epsLin 0 becomes 0.1); a cycle that does not
	converge returns its best approximation and counts a convergence failure.

	No allocation after init().
*/
class LESGMRES : public LESInterfaceIterative {
public:
	LESGMRES();
	~LESGMRES() override;

	/*! Attaches to CVODE or sizes the own-mode vectors; throws (function id "[LESGMRES::init]")
		"Missing model.", for a preconditioner of type 0 with CVODE, for a failed attach, and
		"Error initializing Sundials GMRES linear solver: Only 'IntegratorSundialsIDA' or
		'IntegratorSundialsCVODE' are suitable integrators." for other integrators.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Own mode: takes over y, ydot and gamma, computes the error weights and sets up the
		Jacobian and the preconditioner. Nothing with CVODE.
	*/
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Own mode: b := the GMRES approximation of (I - gamma*J)^-1 b. Nothing with CVODE. */
	void solve(double * b) override;
	/*! Throws: with CVODE the state of CVODE's solver cannot be saved with the linked SUNDIALS
		version; without CVODE the solver's state is not part of a rollback either.
	*/
	std::size_t serializationSize() const override;
	/*! Throws with CVODE, does nothing otherwise. */
	void serialize(void *& dataPtr) const override;
	/*! Throws with CVODE, does nothing otherwise. */
	void deserialize(void *& dataPtr) override;

	/*! z = (I - gamma*J)*v with the Jacobian's product or a difference quotient of the model at
		the state y with derivatives ydot (unused arguments after the Part's signature). The
		model is left at the perturbed state.
	*/
	void ATimesVec(const double * v, double * z, double, double * y, double * ydot, double *);
	/*! Arnoldi step k: orthogonalises u against v_0 ... v_k into v_{k+1}, column k of H. */
	void ModifiedGramSchmidt(const double * u, unsigned int k);
	/*! The alternative Arnoldi step with the products taken all at once (not used by solve()). */
	void ClassicalGramSchmidt(const double * u, unsigned int k);
	/*! Applies the earlier rotations to column k of H and computes rotation k. */
	void QRfactorisation(unsigned int k);
	/*! Solves the K x K least-squares problem in place of g; 1 for a zero diagonal, else 0. */
	int QRsolve(unsigned int K, double * g);
	/*! Sum of a_i*b_i. */
	static double dotProduct(const double * a, const double * b, unsigned int n);
	/*! Sum of v_i^2. */
	static double norm2(const double * v, unsigned int n);

	/*! Entry h(i,k) of the Hessenberg matrix. */
	double & h(unsigned int i, unsigned int k) { return m_hessenberg.m_cols[k][m_hessenberg.m_smu + i - k]; }
	/*! Basis vector k. */
	double * v(unsigned int k) { return m_krylov.data() + static_cast<std::size_t>(k)*m_n; }

	/*! Own mode: gamma of the current setup and the convergence tolerance. */
	double								m_gamma = 0.1;
	/*! Own mode: the model's time of the derivatives m_ydot. */
	double								m_ydotTime = 0;
	double								m_tau = 0.1;
	/*! True in own mode (implicit Euler). */
	bool								m_ownMode = false;
	/*! Number of unknowns and Krylov dimension of the own mode. */
	unsigned int						m_n = 0;
	unsigned int						m_m = 0;
	/*! Hessenberg matrix, (m+1) x m in a band matrix of dimension m+1 (mu = m, ml = 1). */
	KORNUM::BandMatrix					m_hessenberg;
	/*! Krylov basis, m+1 vectors of n values. */
	std::vector<double>					m_krylov;
	/*! Givens rotations (c_k, s_k) at 2k, 2k+1. */
	std::vector<double>					m_givens;
	/*! State and derivatives of the setup, error weights, solution, right-hand side, work
		vectors, update, perturbed state and derivatives of the difference-quotient product.
	*/
	std::vector<double>					m_y;
	std::vector<double>					m_ydot;
	std::vector<double>					m_weights;
	std::vector<double>					m_x;
	std::vector<double>					m_rhs;
	std::vector<double>					m_t;
	std::vector<double>					m_u;
	std::vector<double>					m_z;
	std::vector<double>					m_yPert;
	std::vector<double>					m_ydotPert;
	/*! Least-squares right-hand side and the second pass of the classical variant (m+1 values). */
	std::vector<double>					m_g;
	std::vector<double>					m_secondPass;
	/*! Attached mode: CVODE's GMRES module. */
	std::unique_ptr<CVSpilsMem>			m_cvodeModule;

private:
	/*! Own mode: z := P^-1 r on side 'side' (1 left, 2 right); r and z differ. */
	void precondSolve(const double * r, double * z, int side);
};

} // namespace STEPRA

#endif // STEPRA_LESGMRESH
