/*
 * Solves one direction of an ADI step at a time, with the model's active flux direction as the
 * switch that both setup() and solve() read. The integrator therefore has to set the direction
 * before each call, and solve() needs an earlier setup() in the same direction. Work vectors are
 * shared by the directions, but the factors are kept apart.
 */
#include "STEPRA_LESADIDirect.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "STEPRA_ADILines.h"
#include "STEPRA_IntegratorADI.h"
#include "STEPRA_LESADI.h"
#include "STEPRA_ModelInterfaceADI.h"

namespace STEPRA {

LESADIDirect::LESADIDirect() {
}


LESADIDirect::~LESADIDirect() {
}


void LESADIDirect::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
						JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESADIDirect::init]";
	m_integrator = integrator;
	m_modelADI = requireADIModel(model, "Error initializing ADI direct  linear solver: solver is only defined for model "
								 "types derivated from ModelInterfaceADI", FUNC_ID);
	if (precond != nullptr)
		KOR::KOR_Message("LESADIDirect linear solver is chosen: Preconditioner will be ignored.", KOR::MSG_WARNING,
						 FUNC_ID, -1);
	m_nElements = m_modelADI->nElements();
	m_nEquations = m_modelADI->nEquations();
	if (dynamic_cast<IntegratorADI *>(integrator) == nullptr)
		throw KOR::Exception("Error initializing ADI direct linear solver: solver is only defined for ADI integrator",
							 FUNC_ID);
	// Zero counts switch off the comparison with a solver size, since the sizes were just read
	// from the model. What remains is that elements times equations equals n() and that there are
	// at least 4 elements.
	checkADIGrid(*m_modelADI, 0, 0, FUNC_ID);
	m_n = m_nElements*m_nEquations;
	m_matrixX.resize(m_nElements, m_nEquations);
	m_matrixX.setZero();
	m_matrixY.resize(m_nElements, m_nEquations);
	m_matrixY.setZero();
	for (std::vector<double> * v : {&m_delta, &m_yMod, &m_ydotBase, &m_ydotMod, &m_line})
		v->assign(m_n, 0.0);
}


void LESADIDirect::setup(const double * y, const double * /*ydot*/, const double * /*residuals*/, double gamma) {
	if (m_modelADI == nullptr || m_n == 0)
		return;
	ModelInterfaceADI & model = *m_modelADI;
	const unsigned int * indicesX = model.indicesX();
	const unsigned int * indicesY = model.indicesY();
	adiIncrements(m_n, y, m_relToleranceDQ, m_absToleranceDQ, m_delta.data(), m_yMod.data());
	model.setY(y);
	const bool xDirection = model.activeFluxDirection() == ModelInterfaceADI::FD_X;
	// Only the matrix of the active direction is rebuilt. After a setup() in x and another in y, a
	// solve() in x still uses the x factors with the gamma of the first call.
	KORNUM::BlockTridiagMatrix & M = xDirection ? m_matrixX : m_matrixY;
	// The base derivatives are evaluated here, in the active direction, because each quotient must
	// subtract values of the same direction as the perturbed ones.
	model.ydot(m_ydotBase.data());
	m_statNumRHSEvals += adiDirectionalJacobian(model, y, m_delta.data(), m_yMod.data(), xDirection ? indicesX : indicesY,
												m_ydotBase.data(), m_ydotMod.data(), M);
	++m_statNumJacEvals;
	adiIterationMatrix(M, gamma);
	M.lu();
}


void LESADIDirect::solve(double * b) {
	if (m_modelADI == nullptr || m_n == 0)
		return;
	const bool xDirection = m_modelADI->activeFluxDirection() == ModelInterfaceADI::FD_X;
	adiLineSolve(xDirection ? m_matrixX : m_matrixY, xDirection ? m_modelADI->indicesX() : m_modelADI->indicesY(),
				 b, m_line.data(), b);
}

} // namespace STEPRA
