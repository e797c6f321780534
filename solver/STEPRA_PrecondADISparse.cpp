/*
 * Preconditions with one sparse matrix per grid direction, without reordering the unknowns into
 * lines. init() derives the patterns and perturbation groups from the model's line tables through
 * buildDirection(), setup() fills the matrices through computeJacobian() or from the saved copies
 * and factorises them, and solve() runs the back substitutions. In each Direction, working changes
 * its meaning during setup() from Jacobian to factors, while saved keeps the plain Jacobian. The
 * statistics come from the helpers of PrecondADI.
 */
#include "STEPRA_PrecondADISparse.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "STEPRA_ADILines.h"
#include "STEPRA_LESADI.h"
#include "STEPRA_ModelInterfaceADI.h"
#include "STEPRA_PrecondADI.h"
#include "STEPRA_Statistics.h"

namespace STEPRA {

namespace {

/*! Slots per row: the unknown and its two neighbours along the line. */
const unsigned int SLOTS = 3;

} // namespace


PrecondADISparse::PrecondADISparse(unsigned int n, PreconditionerType type) :
	PrecondInterface(type),
	m_n(n)
{
}


PrecondADISparse::~PrecondADISparse() {
}


// T must list each unknown once. Neighbours in the table are linked only where the number rises,
// so element numbers must increase along a line. Three columns by two rows, numbered row by row,
// give the y table 0,3,1,4,2,5: row 0 becomes {0,3,3}, row 3 {0,3,3} and row 1 {1,4,4}; the step
// from 3 down to 1 links nothing. The bandwidth is 3.
void PrecondADISparse::buildDirection(Direction & d, const unsigned int * T) {
	const unsigned int N = m_n;
	// row of u = T[k]: u, the predecessor when smaller, the successor when larger - in
	// ascending order, the remaining slots repeating the last column
	d.pattern.assign(static_cast<std::size_t>(N)*SLOTS, 0u);
	unsigned int bandwidth = 0;
	for (unsigned int k = 0; k < N; ++k) {
		const unsigned int u = T[k];
		unsigned int cols[SLOTS];
		unsigned int count = 0;
		if (k > 0 && T[k - 1] < u)
			cols[count++] = T[k - 1];
		cols[count++] = u;
		if (k + 1 < N && T[k + 1] > u)
			cols[count++] = T[k + 1];
		unsigned int * row = d.pattern.data() + static_cast<std::size_t>(u)*SLOTS;
		for (unsigned int s = 0; s < SLOTS; ++s)
			row[s] = cols[std::min(s, count - 1)];
		bandwidth = std::max({bandwidth, u - cols[0], cols[count - 1] - u});
	}
	// Both matrices share one pattern, so setup() can copy their values slot by slot.
	d.working.resize(N, SLOTS, d.pattern.data());
	d.saved.resize(N, SLOTS, d.pattern.data());
	// columns 2b+1 apart write disjoint rows
	d.stride = std::min(N, 2*bandwidth + 1);

	// unknown u writes the entries (v, u) of the rows v it lists (the pattern is symmetric)
	d.entryStart.assign(static_cast<std::size_t>(N) + 1, 0u);
	// Cleared because the lists below are appended to, so that init() can be repeated.
	d.entryRows.clear();
	d.entryPositions.clear();
	for (unsigned int u = 0; u < N; ++u) {
		const unsigned int * row = d.pattern.data() + static_cast<std::size_t>(u)*SLOTS;
		for (unsigned int s = 0; s < SLOTS; ++s) {
			// Columns ascend within a row, so the first repeated column marks the start of the
			// filler slots.
			if (s > 0 && row[s] == row[s - 1])
				break;
			d.entryRows.push_back(row[s]);
			d.entryPositions.push_back(d.working.storageIndex(row[s], u));
		}
		// The entries of unknown u are those from entryStart[u] up to, but not including,
		// entryStart[u + 1].
		d.entryStart[u + 1] = static_cast<unsigned int>(d.entryRows.size());
	}
}


void PrecondADISparse::init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * /*jacobian*/) {
	const char * const FUNC_ID = "[PrecondADISparse::init]";
	m_integrator = integrator;
	m_modelADI = requireADIModel(model, "Error initializing ADI linear solver: solver is only defined for model types "
								 "derivated from ModelInterfaceADI", FUNC_ID);
	// The count given to the constructor is overwritten here, before patterns and work vectors are
	// sized by it.
	m_n = m_modelADI->n();
	if (m_modelADI->nEquations() != 1 || m_modelADI->nElements() != m_n || m_n < 2)
		throw KOR::Exception("Error initializing ADI linear solver: sparse ADI preconditioner needs one equation per "
							 "element and at least 2 elements.", FUNC_ID);
	buildDirection(m_x, m_modelADI->indicesX());
	buildDirection(m_y, m_modelADI->indicesY());
	for (std::vector<double> * v : {&m_ydotBase, &m_yMod, &m_ydotMod, &m_delta})
		v->assign(m_n, 0.0);
}


// The caller sets the flux direction and fills m_delta with nonzero increments; m_yMod must equal
// y on entry and does so again on return. The model is left at the last perturbed state, so setY()
// is needed before its next use.
void PrecondADISparse::computeJacobian(Direction & d, const double * y) {
	ModelInterfaceADI & model = *m_modelADI;
	const unsigned int N = m_n;
	model.setY(y);
	model.ydot(m_ydotBase.data());
	const double * f0 = m_ydotBase.data();
	const double * f = m_ydotMod.data();
	const double * delta = m_delta.data();
	double * yMod = m_yMod.data();
	double * values = d.working.data();
	// One evaluation serves a whole group. With bandwidth 1 the stride is 3, and 6 unknowns form
	// the groups {0,3}, {1,4} and {2,5}: unknown 0 affects rows 0 and 1, unknown 3 rows 2 to 4.
	// The count rises by the stride per Jacobian; the base evaluation above is not included.
	for (unsigned int g = 0; g < d.stride; ++g) {
		for (unsigned int u = g; u < N; u += d.stride)
			yMod[u] += delta[u];
		model.setY(yMod);
		model.ydot(m_ydotMod.data());
		++m_statNumRHSEvals;
		for (unsigned int u = g; u < N; u += d.stride) {
			const double h = delta[u];
			for (unsigned int k = d.entryStart[u]; k < d.entryStart[u + 1]; ++k) {
				const unsigned int v = d.entryRows[k];
				values[d.entryPositions[k]] = (f[v] - f0[v])/h;
			}
			// Restored from y rather than by subtracting the increment, which could leave a
			// rounding error for the next group.
			yMod[u] = y[u];
		}
	}
	std::copy(d.working.data(), d.working.data() + d.working.dataSize(), d.saved.data());
	++m_statNumJacEvals;
}


int PrecondADISparse::setup(double /*t*/, const double * y, const double * /*ydot*/, const double * /*residuals*/,
							bool jacOk, bool & jacUpdated, double gamma)
{
	if (m_modelADI == nullptr)
		return -1;
	ModelInterfaceADI & model = *m_modelADI;
	if (jacOk) {
		// working still holds the factors of the previous setup, so the plain Jacobians are
		// brought back before the new gamma is applied. This needs an earlier setup with jacOk
		// false.
		for (Direction * d : {&m_x, &m_y})
			std::copy(d->saved.data(), d->saved.data() + d->saved.dataSize(), d->working.data());
		jacUpdated = false;
	}
	else {
		adiIncrements(m_n, y, m_relToleranceDQ, m_absToleranceDQ, m_delta.data(), m_yMod.data());
		model.setActiveFluxDirection(ModelInterfaceADI::FD_X);
		computeJacobian(m_x, y);
		model.setActiveFluxDirection(ModelInterfaceADI::FD_Y);
		computeJacobian(m_y, y);
		jacUpdated = true;
	}
	model.setActiveFluxDirection(ModelInterfaceADI::FD_ALL);
	for (Direction * d : {&m_x, &m_y}) {
		double * values = d->working.data();
		const unsigned int size = d->working.dataSize();
		// The scaling must come before the identity is added, or the ones would be scaled too.
		// With gamma = 0.1 a diagonal entry of -20 becomes 2 and then 3.
		for (unsigned int k = 0; k < size; ++k)
			values[k] *= -gamma;
		d->working.addIdentityMatrix();
		d->working.ilu();
	}
	return 0;
}


int PrecondADISparse::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
							const double * r, double * z, double /*gamma*/, double /*delta*/, int lr)
{
	std::copy(r, r + m_n, z);
	if (m_modelADI == nullptr)
		return 0;
	// Each solve overwrites z in place, so one-sided preconditioning applies the y factors to the
	// x result. Unlike in PrecondADI, no weight is applied.
	const bool both = m_precondType == PT_Both;
	const bool oneSide = m_precondType == PT_Left || m_precondType == PT_Right;
	if (oneSide || (both && lr == 1))
		m_x.working.backsolveILU(z);
	if (oneSide || (both && lr == 2))
		m_y.working.backsolveILU(z);
	return 0;
}


void PrecondADISparse::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFileStream = openADIPrecondStatistics(logDir, m_precondType, doRestart, false,
												 "[PrecondADISparse::writeStatisticsHeader]");
}


void PrecondADISparse::writeStatistics(double t) {
	if (m_statsFileStream == nullptr)
		return;
	std::string row;
	appendADIPrecondStatisticsCells(row, t, m_statNumJacEvals, m_statNumRHSEvals);
	row += '\n';
	writeStatisticsRow(*m_statsFileStream, row);
}

} // namespace STEPRA
