/*
 * Builds, factorises and applies the x and y matrices of the alternating-direction scheme, all in
 * line order. One object plays two roles: as Jacobian, init(model) sizes the matrices and the
 * five-argument setup() fills and factorises them; as preconditioner, the three-argument init()
 * binds the integrator and the seven-argument setup() changes nothing. solve() and jacTimesVec()
 * read what the last Jacobian setup() left and share the work vector m_line. The free functions
 * name, open and format the statistics file and also serve PrecondADISparse.
 */
#include "STEPRA_PrecondADI.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "STEPRA_ADILines.h"
#include "STEPRA_LESADI.h"
#include "STEPRA_ModelInterfaceADI.h"
#include "STEPRA_Statistics.h"

namespace STEPRA {

namespace {

const char * const MODEL_TEXT = "Error initializing ADI linear solver: solver is only defined for model types derivated "
								"from ModelInterfaceADI";

} // namespace


// PrecondADISparse gets its file name here too, so the name tells the side but not which of the
// two classes wrote the file.
const char * adiPrecondStatisticsFileName(PrecondInterface::PreconditionerType type) {
	switch (type) {
		case PrecondInterface::PT_Left :	return "precond_adileft_stats.tsv";
		case PrecondInterface::PT_Right :	return "precond_adiright_stats.tsv";
		case PrecondInterface::PT_Both :	return "precond_adiboth_stats.tsv";
		default :							return "precond_adi_stats.tsv";
	}
}


PrecondADI::PrecondADI(unsigned int nElements, unsigned int nEquations, PreconditionerType type) :
	PrecondInterface(type),
	m_nElements(nElements),
	m_nEquations(nEquations)
{
}


PrecondADI::~PrecondADI() {
}


// Does not size anything: until init(model) has run as well, m_n stays 0, the Jacobian's setup()
// returns -1 and solve() copies no values.
void PrecondADI::init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * /*jacobian*/) {
	PrecondInterface::m_integrator = integrator;
	m_modelADI = requireADIModel(model, MODEL_TEXT, "[PrecondADI::init]");
}


void PrecondADI::init(ModelInterface * model) {
	const char * const FUNC_ID = "[PrecondADI::init]";
	m_modelADI = requireADIModel(model, MODEL_TEXT, FUNC_ID);
	checkADIGrid(*m_modelADI, m_nElements, m_nEquations, FUNC_ID);
	// Set only after both checks have passed. 4 elements with 2 equations give m_n = 8, the length
	// of each work vector below.
	m_n = m_nElements*m_nEquations;
	for (KORNUM::BlockTridiagMatrix * M : {&m_factorsX, &m_factorsY, &m_jacobianX, &m_jacobianY}) {
		M->resize(m_nElements, m_nEquations);
		M->setZero();
	}
	for (std::vector<double> * v : {&m_delta, &m_yMod, &m_ydotX, &m_ydotY, &m_ydotMod, &m_line, &m_product})
		v->assign(m_n, 0.0);
}


int PrecondADI::setup(double /*t*/, const double * y, const double * /*ydot*/, const double * /*residuals*/, double gamma) {
	if (m_modelADI == nullptr || m_n == 0)
		return -1;
	ModelInterfaceADI & model = *m_modelADI;
	adiIncrements(m_n, y, m_relToleranceDQ, m_absToleranceDQ, m_delta.data(), m_yMod.data());
	const unsigned int * indicesX = model.indicesX();
	const unsigned int * indicesY = model.indicesY();

	// The model computes from its stored state and direction, so both must be in place before the
	// base derivatives are taken from which the difference quotients start.
	model.setY(y);
	model.setActiveFluxDirection(ModelInterfaceADI::FD_X);
	model.ydot(m_ydotX.data());
	m_statNumRHSEvals += adiDirectionalJacobian(model, y, m_delta.data(), m_yMod.data(), indicesX, m_ydotX.data(),
												m_ydotMod.data(), m_factorsX);
	++m_statNumJacEvals;

	// The perturbed evaluations for x may have left another state in the model, so y is set again
	// before the y base derivatives.
	model.setY(y);
	model.setActiveFluxDirection(ModelInterfaceADI::FD_Y);
	model.ydot(m_ydotY.data());
	m_statNumRHSEvals += adiDirectionalJacobian(model, y, m_delta.data(), m_yMod.data(), indicesY, m_ydotY.data(),
												m_ydotMod.data(), m_factorsY);
	++m_statNumJacEvals;
	// Any return added between the first direction change and this line would have to restore
	// FD_ALL itself.
	model.setActiveFluxDirection(ModelInterfaceADI::FD_ALL);

	// The copies must be taken here: the next calls turn the matrices into I - omega*gamma*J and
	// then into factors, while jacTimesVec() needs the plain Jacobians. With gamma = 0.2 the
	// factor passed on is 0.1.
	m_jacobianX = m_factorsX;
	m_jacobianY = m_factorsY;
	adiIterationMatrix(m_factorsX, m_omega*gamma);
	adiIterationMatrix(m_factorsY, m_omega*gamma);
	m_factorsX.lu();
	m_factorsY.lu();
	return 0;
}


int PrecondADI::setup(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					  bool /*jacOk*/, bool & /*jacUpdated*/, double /*gamma*/)
{
	return 0;
}


int PrecondADI::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					  const double * r, double * z, double /*gamma*/, double /*delta*/, int lr)
{
	const unsigned int n = m_n;
	std::copy(r, r + n, z);
	if (m_modelADI == nullptr || n == 0)
		return 0;
	// With two-sided preconditioning each call applies one factor, chosen by lr. The weight goes
	// with the y solve, so it enters the product of both sides just once: X(r) on the left,
	// 0.5*Y(r) on the right.
	const bool both = m_precondType == PT_Both;
	const bool applyX = m_precondType == PT_Left || m_precondType == PT_Right || (both && lr == 1);
	const bool applyY = m_precondType == PT_Left || m_precondType == PT_Right || (both && lr == 2);
	if (applyX)
		adiLineSolve(m_factorsX, m_modelADI->indicesX(), z, m_line.data(), z);
	if (applyY) {
		// z is both input and result, so after an x solve the y solve continues from X(r).
		adiLineSolve(m_factorsY, m_modelADI->indicesY(), z, m_line.data(), z);
		for (unsigned int i = 0; i < n; ++i)
			z[i] *= m_omega;
	}
	return 0;
}


// v and Jv must be different arrays, because Jv is cleared before v is read. Although const, the
// method writes the mutable work vectors, so it must not run at the same time as solve() on the
// same object.
int PrecondADI::jacTimesVec(const double * v, double * Jv) const {
	const unsigned int n = m_n;
	std::fill(Jv, Jv + n, 0.0);
	if (m_modelADI == nullptr || n == 0)
		return 0;
	adiLineMultiplyAdd(m_jacobianX, m_modelADI->indicesX(), v, m_line.data(), m_product.data(), Jv);
	adiLineMultiplyAdd(m_jacobianY, m_modelADI->indicesY(), v, m_line.data(), m_product.data(), Jv);
	return 0;
}


std::unique_ptr<std::ofstream> openADIPrecondStatistics(const KOR::Path & logDir, PrecondInterface::PreconditionerType type,
														bool doRestart, bool withParameter, const char * functionId)
{
	std::unique_ptr<std::ofstream> stream = openStatisticsFile(logDir, adiPrecondStatisticsFileName(type), doRestart,
															   functionId);
	// A continued run appends below the header it already has; a null stream is handed on, and
	// writeStatistics() then does nothing.
	if (stream == nullptr || doRestart)
		return stream;
	std::ostream & out = *stream;
	writeRightAligned(out, "Time\t", 25);
	writeRightAligned(out, "BTriDiagJacEvals\t", 17);
	writeRightAligned(out, "BTriDiagRhsEvals", 17);
	if (withParameter)
		writeRightAligned(out, "ADIParameter", 17);
	out << '\n';
	out.flush();
	return stream;
}


// The row is left without a line end, so that PrecondADI can add its weight while PrecondADISparse
// closes the row directly.
void appendADIPrecondStatisticsCells(std::string & row, double t, unsigned int jacEvals, unsigned int rhsEvals) {
	appendFixed(row, t, 10, 25);
	row += '\t';
	appendCount(row, jacEvals, 17);
	row += '\t';
	appendCount(row, rhsEvals, 17);
}


void PrecondADI::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFileStream = openADIPrecondStatistics(logDir, m_precondType, doRestart, true,
												 "[PrecondADI::writeStatisticsHeader]");
}


void PrecondADI::writeStatistics(double t) {
	if (m_statsFileStream == nullptr)
		return;
	std::string row;
	appendADIPrecondStatisticsCells(row, t, m_statNumJacEvals, m_statNumRHSEvals);
	// the weight with no decimals: 0.5 appears as 0
	appendFixed(row, m_omega, 0, 17);
	row += '\n';
	writeStatisticsRow(*m_statsFileStream, row);
}

} // namespace STEPRA
