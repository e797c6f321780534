// The solver objects: integrator, linear equation solver, preconditioner and Jacobian, created on
// first request from the solver settings (the choice "Auto" of the linear equation solver resolved
// from the grid and the balance-equation module).

#include "HM_ModelImpl.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include <KORNUM_SparseMatrixCSR.h>

#include <STEPRA_IntegratorADI.h>
#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorRungeKutta45.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_JacobianSparseCSR.h>
#include <STEPRA_JacobianSparseEID.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBiCGStab.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_LESGMRES.h>
#include <STEPRA_LESKLU.h>
#include <STEPRA_PrecondADI.h>
#include <STEPRA_PrecondADISparse.h>
#include <STEPRA_PrecondBand.h>
#include <STEPRA_PrecondILU.h>
#include <STEPRA_PrecondILUT.h>

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::SolverSettings SS;

/*! The value of a parameter truncated to an integer (limited to +-2e9 first, so that the
	conversion is defined for every value).
*/
int truncated(const KOR::Parameter & p) {
	return static_cast<int>(std::max(-2e9, std::min(2e9, p.value)));
}

/*! A width parameter truncated to an integer when set, else 'defaultWidth'; a negative width
	counts as 0.
*/
unsigned int widthOf(const KOR::Parameter & p, unsigned int defaultWidth) {
	if (p.name.empty())
		return defaultWidth;
	return static_cast<unsigned int>(std::max(0, truncated(p)));
}

/*! The number of unknowns above which the automatic choice takes BiCGStab. */
const unsigned int AUTO_BICGSTAB_LIMIT = 15000;
/*! The number of unknowns above which the automatic choice takes GMRES for "BEHeat". */
const unsigned int AUTO_HEAT_GMRES_LIMIT = 8000;

} // namespace


std::vector<std::string> ModelImpl::blockTridiagGridWarning() const {
	KOR::FormatString grid(gridType() == 2
		? "The Block-Tridiagonal solver fits one-dimensional grids only, and this grid is three-dimensional "
		  "(%1 x %2 x %3 elements):"
		: "The Block-Tridiagonal solver fits one-dimensional grids only, and this grid is two-dimensional "
		  "(%1 x %2 elements):");
	grid.arg(m_nUsedColumns).arg(m_nUsedRows);
	if (gridType() == 2)
		grid.arg(m_nUsedStacks);
	return {grid.str(),
			"it leaves out the coupling of elements that are not numbered one after the other, so the integration "
			"may take many times longer.",
			"Solvers that fit two- and three-dimensional grids: KLU, GMRES, BiCGStab (\"Auto\" chooses among them) "
			"or Band."};
}


STEPRA::LESInterface * ModelImpl::lesInterface() {
	const char * const FUNC_ID = "[ModelInterfaceODE::lesInterface]";
	if (m_lesSolver != nullptr)
		return m_lesSolver.get();

	SS & settings = m_project.m_init.m_solverSettings;
	if (settings.m_integrator == SS::I_RK || settings.m_integrator == SS::I_EXPLICIT_EULER)
		return nullptr;

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Creating Linear Equation Solver Modules\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;
	KOR::KOR_Message(KOR::FormatString("Number of unknowns           : %1\n").arg(m_n), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Element-based half-Bandwidth : %1\n").arg(m_halfBandwidth),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);

	// widths in unknowns: the element half bandwidth covers whole element blocks
	const unsigned int hb = m_nEquations == 0 ? 0 : (m_halfBandwidth + 1) * m_nEquations - 1;
	const unsigned int lesBandWidth = widthOf(settings.m_para[SS::P_LES_BAND_WIDTH], hb);
	const unsigned int preBandWidth = widthOf(settings.m_para[SS::P_PRE_BAND_WIDTH], hb);
	const unsigned int iluFillWidth = widthOf(settings.m_para[SS::P_PRE_ILU_WIDTH], 0);
	const int krylovDim = truncated(settings.m_para[SS::P_MAX_KRYLOV_DIM]);

	if (settings.m_lesSolver == SS::LES_AUTO) {
		if (gridType() == 0) {
			settings.m_lesSolver = SS::LES_BAND;
		}
		else {
			settings.m_preconditioner = SS::PC_ILU;
			if (m_n > AUTO_BICGSTAB_LIMIT)
				settings.m_lesSolver = SS::LES_BICGSTAB;
			else if (m_project.m_init.m_balanceEquationModule != "BEHeat" || m_n > AUTO_HEAT_GMRES_LIMIT)
				settings.m_lesSolver = SS::LES_GMRES;
			else {
				settings.m_lesSolver = SS::LES_KLU;
				settings.m_preconditioner = SS::PC_NONE;
			}
		}
	}

	// the objects are kept only when all of them could be created
	std::unique_ptr<STEPRA::LESInterface> solver;
	std::unique_ptr<STEPRA::JacobianInterface> jacobian;
	std::unique_ptr<STEPRA::PrecondInterface> preconditioner;

	switch (settings.m_lesSolver) {
		case SS::LES_BTRIDIAG:
			solver.reset(new STEPRA::LESBTridiag(m_nElements, m_nEquations));
			KOR::KOR_Message(KOR::FormatString("Using Block-Tridiagonal solver, with block dimension %1x%1!\n")
							 .arg(m_nEquations), KOR::MSG_PROGRESS, FUNC_ID, 1);
			// the run goes on: the solver works on any grid, but on a plane or spatial one its
			// Newton matrix lacks most couplings and the integration crawls
			if (gridType() != 0)
				for (const std::string & line : blockTridiagGridWarning())
					KOR::KOR_Message(line, KOR::MSG_WARNING, FUNC_ID, -1);
			break;

		case SS::LES_BAND:
			solver.reset(new STEPRA::LESBand(lesBandWidth, lesBandWidth));
			KOR::KOR_Message(KOR::FormatString("Using generic Band solver with bandwidth %1!\n")
							 .arg(2 * lesBandWidth + 1), KOR::MSG_PROGRESS, FUNC_ID, 1);
			break;

		case SS::LES_DENSE:
			solver.reset(new STEPRA::LESDense);
			KOR::KOR_Message("Using generic Dense solver!\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			break;

		case SS::LES_KLU: {
			solver.reset(new STEPRA::LESKLU);
			KOR::KOR_Message("Using KLU sparse direct solver!\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			setupIndicesILU();
			KORNUM::SparseMatrixCSR pattern;
			pattern.resizeFromEID(m_n, m_eidElementsPerRow, m_eidIndices.data());
			jacobian.reset(new STEPRA::JacobianSparseCSR(m_n, pattern.nnz(), pattern.ia().data(), pattern.ja().data(),
														  nullptr, nullptr));
		} break;

		case SS::LES_GMRES:
		case SS::LES_BICGSTAB: {
			STEPRA::LESInterfaceIterative * iterative;
			if (settings.m_lesSolver == SS::LES_GMRES)
				iterative = new STEPRA::LESGMRES;
			else
				iterative = new STEPRA::LESBiCGStab;
			solver.reset(iterative);
			iterative->m_epsLin = settings.m_para[SS::P_ITERATIVE_SOLVER_CONV_COEFF].value;
			iterative->m_maxKrylovDim = krylovDim;

			SS::precond_t precondChoice = settings.m_preconditioner;
			if (precondChoice == SS::PC_AUTO)
				precondChoice = SS::PC_ILU;

			if (precondChoice == SS::PC_BAND || precondChoice == SS::PC_ILU || precondChoice == SS::PC_NONE_WITH_JAC) {
				setupIndicesILU();
				KOR::KOR_Message("Creating Sparse Jacobian Matrix with EID storage format.\n", KOR::MSG_PROGRESS,
								 FUNC_ID, 1);
				STEPRA::JacobianSparseEID * eid =
					new STEPRA::JacobianSparseEID(m_n, m_eidElementsPerRow, m_eidIndices.data(), true);
				jacobian.reset(eid);
				eid->setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
			}

			// preconditioning from the right; the two-sided ADI variant on both sides
			std::string description;
			switch (precondChoice) {
				case SS::PC_BAND:
					preconditioner.reset(new STEPRA::PrecondBand(preBandWidth, preBandWidth,
																 STEPRA::PrecondInterface::PT_Right));
					description = KOR::FormatString("band preconditioner with bandwidth (%1)")
								  .arg(2 * preBandWidth + 1).str();
					break;
				case SS::PC_ILU:
					if (iluFillWidth > 0) {
						preconditioner.reset(new STEPRA::PrecondILUT(STEPRA::PrecondInterface::PT_Right, iluFillWidth));
						description = KOR::FormatString("ILUT(%1) preconditioner").arg(iluFillWidth).str();
					}
					else {
						preconditioner.reset(new STEPRA::PrecondILU(STEPRA::PrecondInterface::PT_Right));
						description = "ILU(0) preconditioner";
					}
					break;
				case SS::PC_ADI:
					setupIndicesADI();
					preconditioner.reset(new STEPRA::PrecondADI(m_nElements, m_nEquations,
																STEPRA::PrecondInterface::PT_Right));
					description = "ADI(left) preconditioner";
					break;
				case SS::PC_ADI_BOTH:
					setupIndicesADI();
					preconditioner.reset(new STEPRA::PrecondADI(m_nElements, m_nEquations,
																STEPRA::PrecondInterface::PT_Both));
					description = "ADI(both) preconditioner";
					break;
				case SS::PC_ADI_SPARSE:
					setupIndicesILU();
					preconditioner.reset(new STEPRA::PrecondADISparse(m_nElements, STEPRA::PrecondInterface::PT_Right));
					description = "ADI(sparse) preconditioner";
					break;
				default:	// BTridiag, None, NoneWithJac
					description = "no preconditioner";
					break;
			}
			KOR::KOR_Message(KOR::FormatString(settings.m_lesSolver == SS::LES_GMRES ? "Using GMRES(%1) solver, %2.\n"
																					  : "Using BiCGStab(%1) solver, %2.\n")
							 .arg(krylovDim).arg(description), KOR::MSG_PROGRESS, FUNC_ID, 1);
		} break;

		default:
			throw KOR::Exception("Invalid/unsupported les-solver.", FUNC_ID);
	}

	m_jacobian = std::move(jacobian);
	m_preconditioner = std::move(preconditioner);
	m_lesSolver = std::move(solver);
	return m_lesSolver.get();
}


STEPRA::JacobianInterface * ModelImpl::jacobianInterface() {
	if (m_project.m_init.m_solverSettings.m_integrator == SS::I_RK)
		return m_jacobian.get();
	// the ADI preconditioner computes its own directional Jacobians
	if (STEPRA::JacobianInterface * jacobian = dynamic_cast<STEPRA::JacobianInterface *>(m_preconditioner.get())) {
		KOR::KOR_Message("Preconditioner implements Jacobian interface\n", KOR::MSG_PROGRESS,
						 "[ModelInterfaceODE::jacobianInterface]", 2);
		return jacobian;
	}
	return m_jacobian.get();
}


STEPRA::IntegratorInterface * ModelImpl::integratorInterface() {
	const char * const FUNC_ID = "[ModelInterfaceODE::integratorInterface]";
	if (m_integrator != nullptr)
		return m_integrator.get();

	const SS & settings = m_project.m_init.m_solverSettings;
	const KOR::Parameter * para = settings.m_para;

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Creating Integrator\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	std::unique_ptr<STEPRA::IntegratorInterface> integrator;
	try {
		switch (settings.m_integrator) {
			case SS::I_CVODE:
			case SS::I_AUTO: {
				KOR::KOR_Message("Using CVODE integrator.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
				STEPRA::IntegratorSundialsCVODE * cvode = new STEPRA::IntegratorSundialsCVODE;
				integrator.reset(cvode);
				createAbsTolErrorVector(*cvode);
				cvode->m_relTol = para[SS::P_REL_TOL].value;
				cvode->m_dtMin = para[SS::P_MIN_TIME_STEP].value;
				cvode->m_dtMax = para[SS::P_MAX_TIME_STEP].value;
				cvode->m_maxOrder = truncated(para[SS::P_MAX_ORDER]);
				cvode->m_maxSteps = 100000000;
				cvode->m_maxNonLinIters = truncated(para[SS::P_MAX_NONLIN_ITER]);
				cvode->m_nonlinConvCoef = para[SS::P_NONLIN_SOLVER_CONV_COEFF].value;
				// with the limit twice CVODE's ten convergence failures within a step: where an
				// insulating plaster, whose storage table rises by 4e-4 m3/m3 within 0.02 Pa below
				// the 1 Pa at which it ends, meets a plaster filling to saturation under water, the
				// interface's flux changes its slope there by a factor of about 30, and the
				// iteration converges there only at steps far below those it tries first: ten
				// failures took the step to 7 ms and stopped the run, with twenty it reaches its
				// end. Without the limit the failures stay CVODE's: there a run that stopped after
				// ten went on at steps of microseconds for minutes.
				if (m_project.m_init.m_flag[HYGRION::Init::SF_PREVENT_OVERFILLING].isEnabled())
					cvode->m_maxConvFails = 20;
				const KOR::Flag & stabilityLimit = settings.m_flag[SS::F_USE_STABILITY_LIMIT_DETECTION];
				cvode->m_stabLimDet = !stabilityLimit.m_name.empty() && stabilityLimit.m_state;
				cvode->m_restartAfterErrorTestFailure = restartsAfterErrorTestFailure(settings);
			} break;

			case SS::I_EXPLICIT_EULER:
				KOR::KOR_Message("Using Explicit Euler integrator.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
				integrator.reset(new STEPRA::IntegratorExplicitEuler);
				break;

			case SS::I_IMPLICIT_EULER: {
				KOR::KOR_Message("Using Implicit Euler integrator.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
				STEPRA::IntegratorImplicitEuler * euler = new STEPRA::IntegratorImplicitEuler;
				integrator.reset(euler);
				createAbsTolErrorVector(*euler);
				euler->m_relTol = para[SS::P_REL_TOL].value;
				euler->m_dtMax = para[SS::P_MAX_TIME_STEP].value;
				euler->m_nonlinConvCoef = para[SS::P_NONLIN_SOLVER_CONV_COEFF].value;
				euler->m_maxNonLinIters = static_cast<unsigned int>(std::max(0, truncated(para[SS::P_MAX_NONLIN_ITER])));
			} break;

			case SS::I_ADI: {
				KOR::KOR_Message("Using ADI integrator.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
				// the sweeps' line tables now: a grid they cannot cover is refused at the set-up,
				// not at the first step
				setupIndicesADI();
				STEPRA::IntegratorADI * adi = new STEPRA::IntegratorADI;
				integrator.reset(adi);
				createAbsTolErrorVector(*adi);
				adi->m_relTol = para[SS::P_REL_TOL].value;
				adi->m_dtMax = para[SS::P_MAX_TIME_STEP].value;
				adi->m_nonlinConvCoef = para[SS::P_NONLIN_SOLVER_CONV_COEFF].value;
				adi->m_maxNonLinIters = static_cast<unsigned int>(std::max(0, truncated(para[SS::P_MAX_NONLIN_ITER])));
			} break;

			case SS::I_RK: {
				KOR::KOR_Message("Using Runge-Kutta integrator.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
				STEPRA::IntegratorRungeKutta45 * rk = new STEPRA::IntegratorRungeKutta45(0);
				integrator.reset(rk);
				createAbsTolErrorVector(*rk);
				rk->m_relTol = para[SS::P_REL_TOL].value;
				rk->m_dtMax = para[SS::P_MAX_TIME_STEP].value;
			} break;

			default:
				return nullptr;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error initializing integrator and setting integrator options.", FUNC_ID);
	}

	m_integrator = std::move(integrator);
	return m_integrator.get();
}


STEPRA::PrecondInterface * ModelImpl::preconditionerInterface() {
	lesInterface();
	return m_preconditioner.get();
}


void ModelImpl::createAbsTolErrorVector(STEPRA::IntegratorErrorControlled & integrator) const {
	const SS::para_t NO_TOLERANCE = SS::NUM_P;
	// the tolerance parameter of each equation of an element
	std::vector<SS::para_t> tolerances(m_nEquations, NO_TOLERANCE);
	for (unsigned int q = 0; q < m_nEquations; ++q) {
		const unsigned int type = q < m_balanceEquationTypes.size() ? m_balanceEquationTypes[q] : 0u;
		// the exact codes first, then the kind bits of numbered species
		if (type == BET_HEAT)
			tolerances[q] = SS::P_ABS_TOL_ENERGY;
		else if (type == BET_MOISTURE)
			tolerances[q] = SS::P_ABS_TOL_MOISTURE;
		else if (type == BET_POLLUTANT)
			tolerances[q] = SS::P_ABS_TOL_POLLUTANT;
		else if (type == BET_AIR)
			tolerances[q] = SS::P_ABS_TOL_AIR;
		else if (type == BET_SALT)
			tolerances[q] = SS::P_ABS_TOL_SALT;
		else if ((type & BET_POLLUTANT) != 0 && (type & BET_SALT) == 0)
			tolerances[q] = SS::P_ABS_TOL_POLLUTANT;
		else if ((type & BET_SALT) != 0)
			tolerances[q] = SS::P_ABS_TOL_SALT;
		else
			throw KOR::Exception(KOR::FormatString("Invalid balance equation type: '%1' found.").arg(type),
								 "[ModelInterfaceODE::createAbsTolErrorVector]");
	}

	const KOR::Parameter * para = m_project.m_init.m_solverSettings.m_para;
	integrator.m_absTolVec.resize(n());
	std::size_t i = 0;
	for (unsigned int e = 0; e < m_nElements; ++e)
		for (unsigned int q = 0; q < m_nEquations; ++q, ++i)
			integrator.m_absTolVec[i] = para[tolerances[q]].value;
}

} // namespace HYGRION_MODEL
