// Solver settings of the project, completed with defaults and overridden by the command line.

#include "HM_ModelImpl.h"

#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_StringUtils.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>

namespace HYGRION_MODEL {

namespace {

/*! Sets a solver parameter from a command-line number: the parameter's keyword as name, the
	number as value, no unit.
*/
void setFromOption(HYGRION::SolverSettings & settings, HYGRION::SolverSettings::para_t index, int number) {
	settings.m_para[index].set(HYGRION::KeywordList::Keyword("SolverSettings::para_t", index),
							   static_cast<double>(number));
}

/*! The keyword of solver parameter i. */
std::string parameterKeyword(int i) {
	return HYGRION::KeywordList::Keyword("SolverSettings::para_t", i);
}

/*! The longest time the simulation may reach on its time axis: 10000 years of 365 days. */
const double MAX_SIMULATION_TIME = 1e4 * 365 * 86400;

} // namespace


void ModelImpl::checkSimulationInterval() const {
	const char * const FUNC_ID = "[ModelImpl::checkSimulationInterval]";
	const HYGRION::Interval & interval = m_project.m_init.m_interval;
	for (int i = 0; i < HYGRION::Interval::NUM_P; ++i) {
		const KOR::Parameter & p = interval.m_para[i];
		if (!p.name.empty() && !std::isfinite(p.value))
			throw KOR::Exception(KOR::FormatString("Simulation interval: parameter '%1' is %2, not a finite number.")
								 .arg(HYGRION::KeywordList::Keyword("Interval::para_t", i)).arg(p.toString(true)), FUNC_ID);
	}
	// beyond this, times lose the precision of steps and output times
	const double end = interval.m_para[HYGRION::Interval::P_START].value + tEnd();
	if (!(std::fabs(end) <= MAX_SIMULATION_TIME))
		throw KOR::Exception(KOR::FormatString("Simulation interval: the simulation ends at %1 d, beyond the limit of "
											   "%2 d (10000 years).").arg(end / 86400).arg(MAX_SIMULATION_TIME / 86400, 0, 'f', 0),
							 FUNC_ID);
}


void ModelImpl::setupSolverParameter(const HYGRION::ArgParser & args) {
	const char * const FUNC_ID = "[ModelImpl::setupSolverParameter]";
	typedef HYGRION::SolverSettings SS;

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Initializing Solver Parameter\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	SS & settings = m_project.m_init.m_solverSettings;
	const KOR::Parameter * para = settings.m_para;

	// a value that is no number, or infinite, would let the solver run without end or stop at
	// once with a result of no meaning
	for (int i = 0; i < SS::NUM_P; ++i)
		if (!para[i].name.empty() && !std::isfinite(para[i].value))
			throw KOR::Exception(KOR::FormatString("Error initializing solver: SolverParameter '%1' is %2, not a finite "
												   "number.").arg(parameterKeyword(i)).arg(para[i].toString(true)), FUNC_ID);
	checkSimulationInterval();

	const KOR::Parameter & initialStep = para[SS::P_INITIAL_TIME_STEP];
	if (initialStep.name.empty() || initialStep.value < 0)
		throw KOR::Exception("Invalid value for initial dt found.", FUNC_ID);

	// integrator
	if (args.hasOption(KOR::SolverArgsParser::OPT_INTEGRATOR)) {
		const std::string & value = args.option(KOR::SolverArgsParser::OPT_INTEGRATOR);
		const std::string name = KOR::toupper_string(value);
		if (name == "CVODE")
			settings.m_integrator = SS::I_CVODE;
		else if (name == "IMPLICITEULER")
			settings.m_integrator = SS::I_IMPLICIT_EULER;
		else if (name == "ADI")
			settings.m_integrator = SS::I_ADI;
		else if (name == "RK")
			settings.m_integrator = SS::I_RK;
		else if (name == "EXPLICITEULER")
			settings.m_integrator = SS::I_EXPLICIT_EULER;
		else
			throw KOR::Exception(KOR::FormatString("Unknown/unsupported integrator '%1'.").arg(value), FUNC_ID);
	}

	// linear equation solver, with an optional number in parentheses
	if (!args.m_lesSolverName.empty()) {
		const std::string name = KOR::toupper_string(args.m_lesSolverName);
		const int number = args.m_lesSolverOption;
		const bool hasNumber = number != -1;
		if (name == "BAND") {
			settings.m_lesSolver = SS::LES_BAND;
			if (hasNumber)
				setFromOption(settings, SS::P_LES_BAND_WIDTH, number);
		}
		else if (name == "BTRIDIAG" || name == "DENSE") {
			if (hasNumber)
				throw KOR::Exception(KOR::FormatString("Invalid format of --les-solver=%1 option.").arg(name), FUNC_ID);
			settings.m_lesSolver = name == "DENSE" ? SS::LES_DENSE : SS::LES_BTRIDIAG;
		}
		else if (name == "KLU") {
			settings.m_lesSolver = SS::LES_KLU;	// a number means nothing to the direct sparse solver
		}
		else if (name == "GMRES" || name == "BICGSTAB") {
			settings.m_lesSolver = name == "GMRES" ? SS::LES_GMRES : SS::LES_BICGSTAB;
			if (hasNumber)
				setFromOption(settings, SS::P_MAX_KRYLOV_DIM, number);
		}
		else {
			throw KOR::Exception(KOR::FormatString("Unknown/unsupported LES-solver '%1'.").arg(args.m_lesSolverName),
								 FUNC_ID);
		}
	}

	// preconditioner, only for the iterative solvers
	if (!args.m_preconditionerName.empty()) {
		if (settings.m_lesSolver != SS::LES_GMRES && settings.m_lesSolver != SS::LES_BICGSTAB)
			throw KOR::Exception("Cannot use --precond option with direct LES-solver.", FUNC_ID);
		const std::string name = KOR::toupper_string(args.m_preconditionerName);
		const int number = args.m_preconditionerOption;
		const bool hasNumber = number != -1;
		if (name == "BAND") {
			settings.m_preconditioner = SS::PC_BAND;
			if (hasNumber)
				setFromOption(settings, SS::P_PRE_BAND_WIDTH, number);
		}
		else if (name == "ILU") {
			settings.m_preconditioner = SS::PC_ILU;
			if (hasNumber)
				setFromOption(settings, SS::P_PRE_ILU_WIDTH, number);	// 0: no fill-in
		}
		else if (name == "ADI" || name == "ADIBOTH" || name == "ADISPARSE") {
			if (hasNumber)
				throw KOR::Exception(KOR::FormatString("Invalid format of --precond=%1 option.").arg(name), FUNC_ID);
			settings.m_preconditioner = name == "ADI" ? SS::PC_ADI : (name == "ADIBOTH" ? SS::PC_ADI_BOTH
																						 : SS::PC_ADI_SPARSE);
		}
		else {
			throw KOR::Exception(KOR::FormatString("Unknown/unsupported preconditioner '%1'.")
								 .arg(args.m_preconditionerName), FUNC_ID);
		}
	}

	const double relTol = para[SS::P_REL_TOL].value;
	if (relTol <= 0)
		throw KOR::Exception("Error initializing solver: SolverParameter 'RelTol' is smaller than/ equal to zero.",
							 FUNC_ID);

	// the nonlinear convergence coefficient: by default such that RelTol times it is 1e-6, at most
	// 0.1; without PreventOverfilling, with rain or water at a surface, at most 0.01: Newton's
	// iteration stopped at 0.1 leaves water behind where elements cross onto their saturation
	// lines (0.05 % of the rain that entered a finely gridded wall under showers), at 0.01 it
	// converges as far as the balance needs. With the limit under water in contact with a surface
	// at most 0.05: the full elements of a brick pass the water on to a wood fibre board with a
	// flux that follows their content steeply, and at 0.1, with a Jacobian of up to 51 steps
	// before, the contact's flux at the accepted state lay up to 5 % from the flux the step
	// applied, so that the block held 0.014 % more water than its contact's flux carried (at
	// 0.05: 0.002 %). With rain only it stays 0.1, as the shipped examples run (at 0.01 with the
	// limit their walls took up to a fifth longer).
	// (the engineering interfaces outdoors and at the ground become their rain and water contact
	// conditions later, with the definitions)
	bool rain = false, waterContact = false;
	for (const HYGRION::BoundaryCond & bc : m_project.m_conditions.m_bcList) {
		rain = rain || bc.m_type == HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN;
		waterContact = waterContact || bc.m_type == HYGRION::BoundaryCond::BC_WATER_CONTACT;
	}
	for (const HYGRION::Interface & iface : m_project.m_conditions.m_interfaceList) {
		rain = rain || iface.m_type == HYGRION::Interface::IT_ENGINEERING_OUTDOOR;
		waterContact = waterContact || iface.m_type == HYGRION::Interface::IT_GROUND_CONTACT;
	}
	KOR::Parameter & nonlinCoeff = settings.m_para[SS::P_NONLIN_SOLVER_CONV_COEFF];
	if (nonlinCoeff.name.empty()) {
		const bool limited = m_project.m_init.m_flag[HYGRION::Init::SF_PREVENT_OVERFILLING].isEnabled();
		const double most = !(rain || waterContact) ? 0.1 : !limited ? 0.01 : waterContact ? 0.05 : 0.1;
		double f = 1e-6 / relTol;
		if (f < most) {
			KOR::KOR_Message(KOR::FormatString("Automatically setting NonLinSolverConvCoeff to %1, so that product of "
											   "reltol and factor is 1e-6.\n").arg(f), KOR::MSG_PROGRESS, FUNC_ID, 1);
		}
		else {
			f = most;
			KOR::KOR_Message(KOR::FormatString("Automatically setting NonLinSolverConvCoeff to %1\n").arg(f),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
		}
		nonlinCoeff = KOR::Parameter(HYGRION::KeywordList::Keyword("SolverSettings::para_t",
																   SS::P_NONLIN_SOLVER_CONV_COEFF), f, "---");
	}
	else if (nonlinCoeff.value <= 0) {
		throw KOR::Exception("Error initializing solver: SolverParameter 'NonLinSolverConvCoeff' is smaller than/ "
							 "equal to zero.", FUNC_ID);
	}

	// compared as a number: its integer part is below 1 exactly when it is (a cast to int would
	// be undefined beyond the range of int); not a number fails as well
	if (!(para[SS::P_MAX_KRYLOV_DIM].value >= 1))
		throw KOR::Exception("Error initializing solver: SolverParameter 'MaxKrylovDim' is smaller than/ equal to zero.",
							 FUNC_ID);

	const struct {
		SS::para_t		m_index;
		const char *	m_message;
	} ABS_TOLERANCES[] = {
		{SS::P_ABS_TOL_ENERGY,
		 "Error initializing solver: SolverParameter 'AbsTolEnergy' must not be smaller than to zero."},
		{SS::P_ABS_TOL_MOISTURE,
		 "Error initializing solver: SolverParameter 'AbsTolMoisture' must not be smaller than to zero."},
		{SS::P_ABS_TOL_AIR,
		 "Error initializing solver: SolverParameter 'AbsTolAir' must not be smaller than to zero."},
		{SS::P_ABS_TOL_SALT,
		 "Error initializing solver: SolverParameter 'AbsTolSalt' must not be smaller than to zero."},
		{SS::P_ABS_TOL_POLLUTANT,
		 "Error initializing solver: SolverParameter 'AbsTolPollutant' must not be smaller than to zero."}
	};
	for (const auto & t : ABS_TOLERANCES)
		if (para[t.m_index].value < 0)
			throw KOR::Exception(t.m_message, FUNC_ID);

	// steps the solver can take: not below the smallest step, and long enough to advance the
	// time at the end of the simulation in double precision
	const KOR::Parameter & minStep = para[SS::P_MIN_TIME_STEP];
	const KOR::Parameter & maxStep = para[SS::P_MAX_TIME_STEP];
	if (!minStep.name.empty() && minStep.value < 0)
		throw KOR::Exception(KOR::FormatString("Error initializing solver: SolverParameter 'MinTimeStep' is %1, but must "
											   "not be negative.").arg(minStep.toString(true)), FUNC_ID);
	if (!maxStep.name.empty()) {
		if (!minStep.name.empty() && maxStep.value < minStep.value)
			throw KOR::Exception(KOR::FormatString("Error initializing solver: SolverParameter 'MaxTimeStep' is %1, below "
												   "'MinTimeStep' of %2: the solver could not take a step.")
								 .arg(maxStep.toString(true)).arg(minStep.toString(true)), FUNC_ID);
		const double end = std::fabs(m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value + tEnd());
		if (!(maxStep.value > 0) || !(end + maxStep.value > end))
			throw KOR::Exception(KOR::FormatString("Error initializing solver: SolverParameter 'MaxTimeStep' is %1, too "
												   "small to advance the time at the end of the simulation (%2 s).")
								 .arg(maxStep.toString(true)).arg(end), FUNC_ID);
	}

	KOR::Parameter & iterativeCoeff = settings.m_para[SS::P_ITERATIVE_SOLVER_CONV_COEFF];
	if (!iterativeCoeff.name.empty()) {
		if (iterativeCoeff.value <= 0)
			throw KOR::Exception("Error initializing solver: SolverParameter 'IterativeSolverConvCoeff' is smaller "
								 "than/ equal to zero.", FUNC_ID);
	}
	else {
		const double DEFAULT_COEFF = 0.08;
		KOR::KOR_Message(KOR::FormatString("Automatically setting IterativeSolverConvCoeff to %1\n").arg(DEFAULT_COEFF),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		iterativeCoeff = KOR::Parameter(HYGRION::KeywordList::Keyword("SolverSettings::para_t",
																	  SS::P_ITERATIVE_SOLVER_CONV_COEFF),
										DEFAULT_COEFF, "---");
	}
}

} // namespace HYGRION_MODEL
