#ifndef STEPRA_PrecondADIH
#define STEPRA_PrecondADIH

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <KORNUM_BlockTridiagMatrix.h>

#include "STEPRA_JacobianInterface.h"
#include "STEPRA_PrecondInterface.h"

namespace STEPRA {

class ModelInterfaceADI;

/*! Alternating-direction preconditioner of the Krylov solvers for models on structured grids,
	and at the same time their Jacobian: the Jacobian's setup() builds J_x and J_y by the
	directional difference quotients of the line solvers (block-tridiagonal in line order) and
	factorises I - omega*gamma*J_x and I - omega*gamma*J_y (omega = 0.5); solve() applies
	omega*(I - omega*gamma*J_y)^-1 (I - omega*gamma*J_x)^-1 (one factor per side with two-sided
	preconditioning); jacTimesVec() is (J_x + J_y)*v from unscaled copies.

	Statistics file "precond_adi<side>_stats.tsv" (side left, right or both). No restart data.
*/
class PrecondADI : public PrecondInterface, public JacobianInterface {
public:
	/*! For a model of nElements elements with nEquations unknowns each. */
	PrecondADI(unsigned int nElements, unsigned int nEquations, PreconditionerType type);
	~PrecondADI() override;

	PreconditionerType preconditionerType() const override { return m_precondType; }
	/*! Binds the integrator; throws "Error initializing ADI linear solver: solver is only
		defined for model types derivated from ModelInterfaceADI" (function id
		"[PrecondADI::init]") for another model.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) override;
	/*! Nothing: the matrices are built by the Jacobian's setup(). Returns 0; jacUpdated is not
		written.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, bool jacOk,
			  bool & jacUpdated, double gamma) override;
	/*! Type 1 or 2: z = omega*Y(X(r)); type 3: z = X(r) on the left (lr 1), omega*Y(r) on the
		right (lr 2), r otherwise; other types z = r. X and Y are the solves with the factors of
		the x and the y direction. Returns 0.
	*/
	int solve(double t, const double * y, const double * ydot, const double * residuals, const double * r,
			  double * z, double gamma, double delta, int lr) override;
	/*! Opens the statistics file; appending without header for a continued run. */
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	/*! Appends the row of time t. */
	void writeStatistics(double t) override;
	/*! Model evaluations of the difference quotients. */
	unsigned int nRHSEvals() const override { return m_statNumRHSEvals; }

	/*! The Jacobian's init(): checks the model as above, and its size ("Error initializing
		ADI linear solver: at least 4 grid elements are required." among them), creates the
		matrices and work vectors.
	*/
	void init(ModelInterface * model) override;
	/*! Both directional Jacobians at y (2 Jacobian and 6*m model evaluations), their unscaled
		copies and the factors; t, ydot and residuals are not used. Returns 0. The model's active
		direction is all directions afterwards.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Jv = (J_x + J_y)*v with the Jacobians of the last setup; no allocation. Returns 0. */
	int jacTimesVec(const double * v, double * Jv) const override;

	/*! The model; not owned. */
	ModelInterfaceADI *					m_modelADI = nullptr;
	/*! Elements, unknowns per element, unknowns. */
	unsigned int						m_nElements;
	unsigned int						m_nEquations;
	unsigned int						m_n = 0;
	/*! The ADI weight. */
	const double						m_omega = 0.5;
	double								m_relToleranceDQ = 1e-7;
	double								m_absToleranceDQ = 1e-8;
	/*! Directional Jacobian evaluations and model evaluations of the difference quotients. */
	unsigned int						m_statNumJacEvals = 0;
	unsigned int						m_statNumRHSEvals = 0;
	/*! Factors of I - omega*gamma*J_x and I - omega*gamma*J_y, unscaled J_x and J_y. */
	KORNUM::BlockTridiagMatrix			m_factorsX;
	KORNUM::BlockTridiagMatrix			m_factorsY;
	KORNUM::BlockTridiagMatrix			m_jacobianX;
	KORNUM::BlockTridiagMatrix			m_jacobianY;
	/*! Work vectors: increments, perturbed state, base derivatives x and y, perturbed
		derivatives, and (for the solves and products) vectors in line order.
	*/
	std::vector<double>					m_delta;
	std::vector<double>					m_yMod;
	std::vector<double>					m_ydotX;
	std::vector<double>					m_ydotY;
	std::vector<double>					m_ydotMod;
	mutable std::vector<double>			m_line;
	mutable std::vector<double>			m_product;
};


/*! The name of the statistics file of the ADI preconditioners: "precond_adi" followed by
	"left", "right" or "both" for types 1 to 3 (nothing for others) and "_stats.tsv".
*/
const char * adiPrecondStatisticsFileName(PrecondInterface::PreconditionerType type);

/*! Opens the statistics file of an ADI preconditioner of the given type in logDir (see
	openStatisticsFile()) and, unless doRestart is set, writes its header: "Time\t" (25),
	"BTriDiagJacEvals\t" (17), "BTriDiagRhsEvals" (17) and, with 'withParameter',
	"ADIParameter" (17), right-aligned.
*/
std::unique_ptr<std::ofstream> openADIPrecondStatistics(const KOR::Path & logDir, PrecondInterface::PreconditionerType type,
														bool doRestart, bool withParameter, const char * functionId);

/*! The cells of a row up to the model evaluations: the time (fixed, 10 decimals, 25), a tab,
	the Jacobian evaluations (17), a tab, the model evaluations (17).
*/
void appendADIPrecondStatisticsCells(std::string & row, double t, unsigned int jacEvals, unsigned int rhsEvals);

} // namespace STEPRA

#endif // STEPRA_PrecondADIH
