/*
 * Replaces the Newton matrix of an implicit Euler step on a structured grid by a product of two
 * block-tridiagonal matrices, one per grid direction. init() has to succeed first, as it sizes the
 * matrices and work vectors that setup() and solve() share. setup() fills and factorises both
 * matrices for one gamma, and solve() overwrites b with the help of these factors, so a new gamma
 * takes effect only through another setup().
 */
#include "STEPRA_LESADI.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "STEPRA_ADILines.h"
#include "STEPRA_IntegratorImplicitEuler.h"
#include "STEPRA_ModelInterfaceADI.h"

namespace STEPRA {

ModelInterfaceADI * requireADIModel(ModelInterface * model, const char * modelText, const char * functionId) {
	// The cast yields null for a null pointer too, so a missing model ends in the same exception
	// as a model of the wrong type.
	ModelInterfaceADI * adi = dynamic_cast<ModelInterfaceADI *>(model);
	if (adi == nullptr)
		throw KOR::Exception(modelText, functionId);
	return adi;
}


void checkADIGrid(const ModelInterfaceADI & model, unsigned int nElements, unsigned int nEquations,
				  const char * functionId)
{
	const unsigned int modelElements = model.nElements();
	const unsigned int modelEquations = model.nEquations();
	// The product is formed in 64 bits because it could wrap in 32: 70000 elements of 70000
	// equations give 4.9e9, above the limit of about 4.29e9, and a wrapped value might match n()
	// by chance.
	if ((nElements != 0 && nElements != modelElements) || (nEquations != 0 && nEquations != modelEquations)
		|| static_cast<unsigned long long>(modelElements)*modelEquations != model.n())
	{
		throw KOR::Exception(KOR::FormatString("Error initializing ADI linear solver: the model has %1 elements of %2 "
			"equations, the solver was created for %3 of %4.").arg(modelElements).arg(modelEquations)
			.arg(nElements != 0 ? nElements : modelElements).arg(nEquations != 0 ? nEquations : modelEquations), functionId);
	}
	// the block-tridiagonal factorisation declines fewer blocks
	if (modelElements < 4)
		throw KOR::Exception("Error initializing ADI linear solver: at least 4 grid elements are required.", functionId);
}


LESADI::LESADI(unsigned int nElements, unsigned int nEquations) :
	m_nElements(nElements),
	m_nEquations(nEquations)
{
}


LESADI::~LESADI() {
}


void LESADI::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				  JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESADI::init]";
	m_integrator = integrator;
	m_modelADI = requireADIModel(model, "Error initializing ADI linear solver: solver is only defined for model types "
								 "derivated from ModelInterfaceADI", FUNC_ID);
	if (precond != nullptr)
		KOR::KOR_Message("LESADI linear solver is chosen: Preconditioner will be ignored.", KOR::MSG_WARNING, FUNC_ID, -1);
	if (dynamic_cast<IntegratorImplicitEuler *>(integrator) == nullptr)
		throw KOR::Exception("Error initializing ADI linear solver: solver is only defined for implicit Euler integrator",
							 FUNC_ID);
	checkADIGrid(*m_modelADI, m_nElements, m_nEquations, FUNC_ID);
	// Set after the checks, so m_n is still 0 if a first init() throws, and setup() and solve()
	// then return at once.
	m_n = m_nElements*m_nEquations;
	m_matrixX.resize(m_nElements, m_nEquations);
	m_matrixX.setZero();
	m_matrixY.resize(m_nElements, m_nEquations);
	m_matrixY.setZero();
	for (std::vector<double> * v : {&m_delta, &m_yMod, &m_ydotX, &m_ydotY, &m_ydotMod, &m_line})
		v->assign(m_n, 0.0);
}


void LESADI::setup(const double * y, const double * /*ydot*/, const double * /*residuals*/, double gamma) {
	if (m_modelADI == nullptr || m_n == 0)
		return;
	ModelInterfaceADI & model = *m_modelADI;
	adiIncrements(m_n, y, m_relToleranceDQ, m_absToleranceDQ, m_delta.data(), m_yMod.data());

	model.setY(y);
	const unsigned int * indicesX = model.indicesX();
	const unsigned int * indicesY = model.indicesY();
	model.setActiveFluxDirection(ModelInterfaceADI::FD_X);
	model.ydot(m_ydotX.data());
	m_statNumRHSEvals += adiDirectionalJacobian(model, y, m_delta.data(), m_yMod.data(), indicesX, m_ydotX.data(),
												m_ydotMod.data(), m_matrixX);
	++m_statNumJacEvals;

	// The difference quotients in x have moved the model to perturbed states, so y is set again
	// before the base derivatives in y are taken.
	model.setY(y);
	model.setActiveFluxDirection(ModelInterfaceADI::FD_Y);
	model.ydot(m_ydotY.data());
	m_statNumRHSEvals += adiDirectionalJacobian(model, y, m_delta.data(), m_yMod.data(), indicesY, m_ydotY.data(),
												m_ydotMod.data(), m_matrixY);
	++m_statNumJacEvals;
	model.setActiveFluxDirection(ModelInterfaceADI::FD_ALL);

	adiIterationMatrix(m_matrixX, gamma);
	adiIterationMatrix(m_matrixY, gamma);
	m_matrixX.lu();
	m_matrixY.lu();
}


// The second line solve takes the result of the first as its right-hand side. In scalars, with
// gamma = 0.1, J_x = -2 and J_y = -3, b = 1.56 becomes 1.56/1.2 = 1.3 and then 1.3/1.3 = 1. The
// factors multiply to 1.56 where I - gamma*J is 1.5; the difference is gamma^2*J_x*J_y = 0.06.
void LESADI::solve(double * b) {
	if (m_modelADI == nullptr || m_n == 0)
		return;
	adiLineSolve(m_matrixX, m_modelADI->indicesX(), b, m_line.data(), b);
	adiLineSolve(m_matrixY, m_modelADI->indicesY(), b, m_line.data(), b);
}

} // namespace STEPRA
