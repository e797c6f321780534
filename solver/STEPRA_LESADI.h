#ifndef STEPRA_LESADIH
#define STEPRA_LESADIH

#include <vector>

#include <KORNUM_BlockTridiagMatrix.h>

#include "STEPRA_LESInterfaceDirect.h"

namespace STEPRA {

class ModelInterfaceADI;

/*! Alternating-direction line solver of the implicit Euler integrator's Newton systems for a
	model on a structured grid (ModelInterfaceADI): setup() builds the Jacobians J_x and J_y of
	the x and the y derivatives by difference quotients (3*m evaluations each, block-
	tridiagonal in the line order of their direction) and factorises I - gamma*J_x and
	I - gamma*J_y; solve() applies both inverses, x first - an approximate factorisation of
	(I - gamma*J)^-1. Own mode only; no restart data.
*/
class LESADI : public LESInterfaceDirect {
public:
	/*! For a model of nElements elements with nEquations unknowns each; nothing is allocated. */
	LESADI(unsigned int nElements, unsigned int nEquations);
	~LESADI() override;

	/*! Checks model and integrator and sizes matrices and work vectors; throws (function id
		"[LESADI::init]") "Error initializing ADI linear solver: solver is only defined for
		model types derivated from ModelInterfaceADI", "Error initializing ADI linear solver:
		solver is only defined for implicit Euler integrator", for a model of another size than
		the solver's, and "Error initializing ADI linear solver: at least 4 grid elements are
		required.". A preconditioner is ignored with a warning, a Jacobian silently.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Both directional Jacobians at y (2 Jacobian and 6*m model evaluations) and the factors
		of I - gamma*J_x and I - gamma*J_y; ydot and residuals are not used. The model's active
		direction is all directions afterwards.
	*/
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! b := (I - gamma*J_y)^-1 (I - gamma*J_x)^-1 b. */
	void solve(double * b) override;

	/*! The model; not owned. */
	ModelInterfaceADI *				m_modelADI = nullptr;
	/*! Number of elements and unknowns per element, and of unknowns. */
	unsigned int					m_nElements;
	unsigned int					m_nEquations;
	unsigned int					m_n = 0;
	/*! The x and y matrices, after setup() the factors of I - gamma*J_x and I - gamma*J_y. */
	KORNUM::BlockTridiagMatrix		m_matrixX;
	KORNUM::BlockTridiagMatrix		m_matrixY;
	/*! Increments, perturbed state, base derivatives for x and y, perturbed derivatives,
		the right-hand side in line order.
	*/
	std::vector<double>				m_delta;
	std::vector<double>				m_yMod;
	std::vector<double>				m_ydotX;
	std::vector<double>				m_ydotY;
	std::vector<double>				m_ydotMod;
	std::vector<double>				m_line;
};


/*! The checks of the ADI solver objects' init(): the model as ModelInterfaceADI, or the
	exception 'modelText' with 'functionId'.
*/
ModelInterfaceADI * requireADIModel(ModelInterface * model, const char * modelText, const char * functionId);

/*! Throws "Error initializing ADI linear solver: at least 4 grid elements are required." with
	'functionId' for fewer than 4 elements, and "Error initializing ADI linear solver: the model
	has %1 elements of %2 equations, the solver was created for %3 of %4." when the counts
	given to a solver differ from the model's (counts 0 are not compared).
*/
void checkADIGrid(const ModelInterfaceADI & model, unsigned int nElements, unsigned int nEquations,
				  const char * functionId);

} // namespace STEPRA

#endif // STEPRA_LESADIH
