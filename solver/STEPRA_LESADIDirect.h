#ifndef STEPRA_LESADIDirectH
#define STEPRA_LESADIDirectH

#include <vector>

#include <KORNUM_BlockTridiagMatrix.h>

#include "STEPRA_LESInterfaceDirect.h"

namespace STEPRA {

class ModelInterfaceADI;

/*! The line solver of the ADI integrator: setup() and solve() work in the direction that is
	active in the model when they are called (x for 0, y otherwise) with the block-tridiagonal
	matrix I - gamma*J_d of that direction; the direction is not changed. Created and owned by
	the ADI integrator; no restart data.
*/
class LESADIDirect : public LESInterfaceDirect {
public:
	LESADIDirect();
	~LESADIDirect() override;

	/*! Checks model and integrator and sizes matrices and work vectors for the model's elements
		and equations; throws (function id "[LESADIDirect::init]") "Error initializing ADI direct
		linear solver: solver is only defined for model types derivated from ModelInterfaceADI",
		"Error initializing ADI direct linear solver: solver is only defined for ADI integrator"
		and "Error initializing ADI linear solver: at least 4 grid elements are required.".
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! The Jacobian of the active direction at y (1 Jacobian and 3*m model evaluations) and the
		factors of I - gamma*J_d.
	*/
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! b := (I - gamma*J_d)^-1 b for the active direction. */
	void solve(double * b) override;

	/*! The model; not owned. */
	ModelInterfaceADI *				m_modelADI = nullptr;
	/*! Number of elements and unknowns per element (from the model), and of unknowns. */
	unsigned int					m_nElements = 0;
	unsigned int					m_nEquations = 0;
	unsigned int					m_n = 0;
	/*! The x and y matrices, each holding the factors of its direction's last setup. */
	KORNUM::BlockTridiagMatrix		m_matrixX;
	KORNUM::BlockTridiagMatrix		m_matrixY;
	/*! Increments, perturbed state, base and perturbed derivatives, the right-hand side
		in line order.
	*/
	std::vector<double>				m_delta;
	std::vector<double>				m_yMod;
	std::vector<double>				m_ydotBase;
	std::vector<double>				m_ydotMod;
	std::vector<double>				m_line;
};

} // namespace STEPRA

#endif // STEPRA_LESADIDirectH
