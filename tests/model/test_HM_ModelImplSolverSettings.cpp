/*
 * Runs ModelImpl::setupSolverParameter() on project settings and command-line options and compares
 * the resulting settings, error texts and messages. The helpers form a chain: Args parses an
 * option list, settingsAfter() copies settings into a new model, runs the step and returns the
 * settings afterwards, and errorOf() reduces that to the error text. Tests that need more than the
 * solver settings, such as the simulation interval or boundary conditions, fill a ModelImpl
 * themselves. The last test takes the whole way through Model::init() with a project file on disk,
 * where the errors arrive with a further message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Interval.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_SolverSettings.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include "ModelTestHelpers.h"
#include "StandInModules.h"
#include "TestArgv.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::SolverSettings;
typedef HYGRION::BoundaryCond BC;
using HYGRION_MODEL::ModelImpl;

namespace {

const char * const FUNC_ID = "[ModelImpl::setupSolverParameter]";

/*! A parser that has read the solver command line "HygrionSolver wall.h6p <options>". */
struct Args {
	explicit Args(const std::vector<std::string> & options) {
		// The first two entries are program and project file, the options follow. argv only
		// borrows the text of the options, which lives until the parse call has returned, as the
		// caller's list outlives the constructor.
		std::vector<const char *> argv = {"/opt/hygrion/bin/HygrionSolver", "wall.h6p"};
		for (const std::string & o : options)
			argv.push_back(o.c_str());
		m_parser.parse(static_cast<int>(argv.size()), argv.data());
	}
	HYGRION::ArgParser	m_parser;
};

/*! The settings after the step ran for a model with the given project settings and options, or
	the newest error text in 'error'.
*/
SolverSettings settingsAfter(const SolverSettings & project, const std::vector<std::string> & options,
							 std::string * error = nullptr)
{
	// Returns the settings in either case, including what was changed before an error. With
	// 'error' given, a failure is stored there and the string stays untouched on success; without
	// it an exception is reported as a test failure, so a test that expects success needs no check
	// of its own.
	Args args(options);
	ModelImpl model;
	// Only the solver settings come from the caller; interval, flags and conditions are those of a
	// newly created project, so the limits checked below work against its defaults.
	model.m_project.m_init.m_solverSettings = project;
	test::MessageCapture quiet;
	try {
		model.setupSolverParameter(args.m_parser);
	}
	catch (KOR::Exception & ex) {
		if (error != nullptr)
			*error = ex.what();
		else
			ADD_FAILURE() << ex.what();
	}
	return model.m_project.m_init.m_solverSettings;
}

/*! The error text of the step; "<no error>" when it passes. */
std::string errorOf(const SolverSettings & project, const std::vector<std::string> & options) {
	// The preset text survives if the step passes, because settingsAfter() writes only on an
	// exception. Passing and failing rows can so be compared in the same way.
	std::string error = "<no error>";
	settingsAfter(project, options, &error);
	return error;
}

SolverSettings withSolver(SolverSettings::lesSolver_t solver) {
	SolverSettings s;
	s.m_lesSolver = solver;
	return s;
}

} // namespace


// *** Command-line overrides ***

TEST(SolverSettingsStep, IntegratorChoices) {
	// Names are matched without regard to case, as 'cvode', 'Rk' and 'EXPLICITEULER' show; the
	// error texts further down quote the word as it was typed.
	const struct {
		const char *					option;
		SolverSettings::integrator_t	integrator;
	} CASES[] = {
		{"--integrator=CVODE", SolverSettings::I_CVODE},
		{"--integrator=cvode", SolverSettings::I_CVODE},
		{"--integrator=ImplicitEuler", SolverSettings::I_IMPLICIT_EULER},
		{"--integrator=adi", SolverSettings::I_ADI},
		{"--integrator=Rk", SolverSettings::I_RK},
		{"--integrator=EXPLICITEULER", SolverSettings::I_EXPLICIT_EULER},
	};
	for (const auto & c : CASES)
		EXPECT_EQ(settingsAfter(SolverSettings(), {c.option}).m_integrator, c.integrator) << c.option;

	// without the option the project's choice stays, "Auto" included
	SolverSettings project;
	project.m_integrator = SolverSettings::I_RK;
	EXPECT_EQ(settingsAfter(project, {}).m_integrator, SolverSettings::I_RK);
	EXPECT_EQ(settingsAfter(SolverSettings(), {}).m_integrator, SolverSettings::I_AUTO);

	// the automatic choice is reached only through the project
	EXPECT_EQ(errorOf(SolverSettings(), {"--integrator=auto"}), "Unknown/unsupported integrator 'auto'.");
	EXPECT_EQ(errorOf(SolverSettings(), {"--integrator=Cvode2"}), "Unknown/unsupported integrator 'Cvode2'.");
}


TEST(SolverSettingsStep, LinearSolverChoices) {
	const SolverSettings defaults;

	// The number in brackets goes to a parameter that depends on the solver: the Krylov dimension
	// for GMRES and BiCGStab, the band width for Band.
	SolverSettings s = settingsAfter(defaults, {"--les-solver=gmres(30)"});
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_GMRES);
	EXPECT_EQ(s.m_para[SolverSettings::P_MAX_KRYLOV_DIM].name, "MaxKrylovDim");
	EXPECT_EQ(s.m_para[SolverSettings::P_MAX_KRYLOV_DIM].value, 30);
	EXPECT_EQ(s.m_para[SolverSettings::P_MAX_KRYLOV_DIM].IO_unit.name(), "undefined");

	s = settingsAfter(defaults, {"--les-solver=BiCGStab(7)"});
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_BICGSTAB);
	EXPECT_EQ(s.m_para[SolverSettings::P_MAX_KRYLOV_DIM].value, 7);

	// without a number the Krylov dimension of the project stays
	s = settingsAfter(defaults, {"--les-solver=GMRES"});
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_GMRES);
	EXPECT_EQ(s.m_para[SolverSettings::P_MAX_KRYLOV_DIM].value, 10);

	s = settingsAfter(defaults, {"--les-solver=band(4)"});
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_BAND);
	EXPECT_EQ(s.m_para[SolverSettings::P_LES_BAND_WIDTH].name, "LESBandWidth");
	EXPECT_EQ(s.m_para[SolverSettings::P_LES_BAND_WIDTH].value, 4);
	s = settingsAfter(defaults, {"--les-solver=Band"});
	// An empty name marks a parameter that was not given. The band solver then derives its width
	// from the element numbering instead of using a number from here.
	EXPECT_TRUE(s.m_para[SolverSettings::P_LES_BAND_WIDTH].name.empty());

	// the sparse direct solver ignores the number
	s = settingsAfter(defaults, {"--les-solver=KLU(5)"});
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_KLU);
	EXPECT_EQ(s.m_para[SolverSettings::P_MAX_KRYLOV_DIM].value, 10);
	EXPECT_TRUE(s.m_para[SolverSettings::P_LES_BAND_WIDTH].name.empty());

	EXPECT_EQ(settingsAfter(defaults, {"--les-solver=Dense"}).m_lesSolver, SolverSettings::LES_DENSE);
	EXPECT_EQ(settingsAfter(defaults, {"--les-solver=btridiag"}).m_lesSolver, SolverSettings::LES_BTRIDIAG);

	// For these two solvers a number is an error and not ignored as for KLU. The format error
	// writes the name in capitals, the error for an unknown name as typed and without the
	// bracketed number.
	EXPECT_EQ(errorOf(defaults, {"--les-solver=Dense(2)"}), "Invalid format of --les-solver=DENSE option.");
	EXPECT_EQ(errorOf(defaults, {"--les-solver=BTridiag(1)"}), "Invalid format of --les-solver=BTRIDIAG option.");
	EXPECT_EQ(errorOf(defaults, {"--les-solver=Foo"}), "Unknown/unsupported LES-solver 'Foo'.");
	EXPECT_EQ(errorOf(defaults, {"--les-solver=TFQMR(3)"}), "Unknown/unsupported LES-solver 'TFQMR'.");
}


TEST(SolverSettingsStep, PreconditionerChoices) {
	// only with an iterative solver, from the command line or the project
	SolverSettings s = settingsAfter(SolverSettings(), {"--les-solver=GMRES", "--precond=ILU(0)"});
	EXPECT_EQ(s.m_preconditioner, SolverSettings::PC_ILU);
	EXPECT_EQ(s.m_para[SolverSettings::P_PRE_ILU_WIDTH].name, "PreILUWidth");
	// A width of 0 is a value like any other and is stored with its name; that distinguishes
	// ILU(0) from plain ILU, which leaves the parameter unnamed, as the table below shows.
	EXPECT_EQ(s.m_para[SolverSettings::P_PRE_ILU_WIDTH].value, 0);

	s = settingsAfter(withSolver(SolverSettings::LES_BICGSTAB), {"--precond=band(3)"});
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_BICGSTAB);
	EXPECT_EQ(s.m_preconditioner, SolverSettings::PC_BAND);
	EXPECT_EQ(s.m_para[SolverSettings::P_PRE_BAND_WIDTH].name, "PreBandWidth");
	EXPECT_EQ(s.m_para[SolverSettings::P_PRE_BAND_WIDTH].value, 3);

	const struct {
		const char *				option;
		SolverSettings::precond_t	preconditioner;
	} CASES[] = {
		{"--precond=ilu", SolverSettings::PC_ILU},
		{"--precond=Band", SolverSettings::PC_BAND},
		{"--precond=ADI", SolverSettings::PC_ADI},
		{"--precond=AdiBoth", SolverSettings::PC_ADI_BOTH},
		{"--precond=adisparse", SolverSettings::PC_ADI_SPARSE},
	};
	for (const auto & c : CASES) {
		s = settingsAfter(withSolver(SolverSettings::LES_GMRES), {c.option});
		EXPECT_EQ(s.m_preconditioner, c.preconditioner) << c.option;
		EXPECT_TRUE(s.m_para[SolverSettings::P_PRE_ILU_WIDTH].name.empty()) << c.option;
		EXPECT_TRUE(s.m_para[SolverSettings::P_PRE_BAND_WIDTH].name.empty()) << c.option;
	}

	const SolverSettings gmres = withSolver(SolverSettings::LES_GMRES);
	EXPECT_EQ(errorOf(gmres, {"--precond=ADI(2)"}), "Invalid format of --precond=ADI option.");
	EXPECT_EQ(errorOf(gmres, {"--precond=adiboth(1)"}), "Invalid format of --precond=ADIBOTH option.");
	// A 0 is refused like the other numbers: for the ADI kinds the brackets themselves are the
	// error, not the value in them.
	EXPECT_EQ(errorOf(gmres, {"--precond=ADISparse(0)"}), "Invalid format of --precond=ADISPARSE option.");
	EXPECT_EQ(errorOf(gmres, {"--precond=Jacobi"}), "Unknown/unsupported preconditioner 'Jacobi'.");

	// a direct solver, or the automatic choice, takes no preconditioner
	for (SolverSettings::lesSolver_t solver : {SolverSettings::LES_DENSE, SolverSettings::LES_KLU,
											   SolverSettings::LES_BAND, SolverSettings::LES_BTRIDIAG,
											   SolverSettings::LES_AUTO})
	{
		// LES_AUTO is refused as well, even though it may end at an iterative solver: this step
		// looks at the setting as it stands, and the automatic choice is made only when the solver
		// is created.
		EXPECT_EQ(errorOf(withSolver(solver), {"--precond=Band"}), "Cannot use --precond option with direct LES-solver.")
			<< solver;
	}
	// the command line's solver counts, not the project's
	EXPECT_EQ(errorOf(gmres, {"--les-solver=KLU", "--precond=ILU"}), "Cannot use --precond option with direct LES-solver.");
	EXPECT_EQ(settingsAfter(withSolver(SolverSettings::LES_DENSE), {"--les-solver=GMRES", "--precond=ILU"}).m_preconditioner,
			  SolverSettings::PC_ILU);
}


// *** Checks and defaults ***

TEST(SolverSettingsStep, ParameterChecks) {
	typedef SolverSettings SS;
	// Relative tolerance, Krylov dimension and the two convergence coefficients must be above
	// zero; absolute tolerances and the initial step may be zero. The Krylov dimension counts as a
	// whole number, so 0.9 is cut to 0 and refused while 1 passes.
	const struct {
		SS::para_t		index;
		double			value;
		// Tells a missing parameter from one that is 0. The initial step has to be present, but 0
		// is a valid value for it; the row's value is not used when this is set.
		bool			clear;
		const char *	error;
	} CASES[] = {
		{SS::P_INITIAL_TIME_STEP, 0, true, "Invalid value for initial dt found."},
		{SS::P_INITIAL_TIME_STEP, -1e-3, false, "Invalid value for initial dt found."},
		{SS::P_INITIAL_TIME_STEP, 0, false, "<no error>"},
		{SS::P_REL_TOL, 0, false,
		 "Error initializing solver: SolverParameter 'RelTol' is smaller than/ equal to zero."},
		{SS::P_REL_TOL, -1e-5, false,
		 "Error initializing solver: SolverParameter 'RelTol' is smaller than/ equal to zero."},
		{SS::P_NONLIN_SOLVER_CONV_COEFF, 0, false,
		 "Error initializing solver: SolverParameter 'NonLinSolverConvCoeff' is smaller than/ equal to zero."},
		{SS::P_MAX_KRYLOV_DIM, 0.9, false,
		 "Error initializing solver: SolverParameter 'MaxKrylovDim' is smaller than/ equal to zero."},
		{SS::P_MAX_KRYLOV_DIM, 1, false, "<no error>"},
		// beyond the range of int: still at least 1 (the solver keeps at most n Krylov vectors)
		{SS::P_MAX_KRYLOV_DIM, 1e10, false, "<no error>"},
		{SS::P_MAX_KRYLOV_DIM, -1e10, false,
		 "Error initializing solver: SolverParameter 'MaxKrylovDim' is smaller than/ equal to zero."},
		{SS::P_ABS_TOL_ENERGY, -1, false,
		 "Error initializing solver: SolverParameter 'AbsTolEnergy' must not be smaller than to zero."},
		{SS::P_ABS_TOL_MOISTURE, -1e-12, false,
		 "Error initializing solver: SolverParameter 'AbsTolMoisture' must not be smaller than to zero."},
		{SS::P_ABS_TOL_AIR, -1e-9, false,
		 "Error initializing solver: SolverParameter 'AbsTolAir' must not be smaller than to zero."},
		{SS::P_ABS_TOL_AIR, 0, false, "<no error>"},
		{SS::P_ABS_TOL_SALT, -1, false,
		 "Error initializing solver: SolverParameter 'AbsTolSalt' must not be smaller than to zero."},
		{SS::P_ABS_TOL_POLLUTANT, -1, false,
		 "Error initializing solver: SolverParameter 'AbsTolPollutant' must not be smaller than to zero."},
		{SS::P_ITERATIVE_SOLVER_CONV_COEFF, 0, false,
		 "Error initializing solver: SolverParameter 'IterativeSolverConvCoeff' is smaller than/ equal to zero."},
		{SS::P_ITERATIVE_SOLVER_CONV_COEFF, -0.5, false,
		 "Error initializing solver: SolverParameter 'IterativeSolverConvCoeff' is smaller than/ equal to zero."},
	};
	for (const auto & c : CASES) {
		SolverSettings project;
		if (c.clear)
			project.m_para[c.index].clear();
		else
			project.m_para[c.index].set(HYGRION::KeywordList::Keyword("SolverSettings::para_t", c.index), c.value);
		EXPECT_EQ(errorOf(project, {}), c.error) << c.index << " " << c.value;
	}

	// the checks run in their order: the relative tolerance before the absolute ones
	SolverSettings project;
	// Both values are invalid here and one error comes out, since the step stops at the first
	// failed check. Writing the value alone leaves the parameter's name and unit as they are.
	project.m_para[SS::P_REL_TOL].value = 0;
	project.m_para[SS::P_ABS_TOL_AIR].value = -1;
	EXPECT_EQ(errorOf(project, {}),
			  "Error initializing solver: SolverParameter 'RelTol' is smaller than/ equal to zero.");
}


// Values with which the solver would run without end or stop with results of no meaning: a
// parameter that is no finite number (checked before anything else), and steps the solver cannot
// take. The message names the parameter, its value and the limit.
TEST(SolverSettingsStep, ValuesWithoutProgressOrMeaning) {
	typedef SolverSettings SS;
	const double inf = std::numeric_limits<double>::infinity();
	// The texts print a value in the unit it was given in, while the comparison of the two steps
	// has to work across units: 31 min as the smallest step exceeds the default largest step of 30
	// min. Equality is allowed, as the rows with 1e-10 s and 30 min show.
	const struct {
		SS::para_t		index;
		double			value;
		const char *	unit;
		std::string		error;
	} CASES[] = {
		{SS::P_MAX_TIME_STEP, std::nan(""), "min",
		 "Error initializing solver: SolverParameter 'MaxTimeStep' is nan min, not a finite number."},
		{SS::P_REL_TOL, std::nan(""), "---",
		 "Error initializing solver: SolverParameter 'RelTol' is nan ---, not a finite number."},
		{SS::P_INITIAL_TIME_STEP, inf, "s",
		 "Error initializing solver: SolverParameter 'InitialTimeStep' is inf s, not a finite number."},
		{SS::P_ABS_TOL_MOISTURE, -inf, "kg",
		 "Error initializing solver: SolverParameter 'AbsTolMoisture' is -inf kg, not a finite number."},
		{SS::P_MAX_ORDER, inf, "---",
		 "Error initializing solver: SolverParameter 'MaxOrder' is inf ---, not a finite number."},
		// below the smallest step (1e-10 s), or no step at all
		{SS::P_MAX_TIME_STEP, 1e-300, "min",
		 "Error initializing solver: SolverParameter 'MaxTimeStep' is 1e-300 min, below 'MinTimeStep' of 1e-10 s: the "
		 "solver could not take a step."},
		{SS::P_MAX_TIME_STEP, 0, "min",
		 "Error initializing solver: SolverParameter 'MaxTimeStep' is 0 min, below 'MinTimeStep' of 1e-10 s: the solver "
		 "could not take a step."},
		{SS::P_MAX_TIME_STEP, 1e-10, "s", "<no error>"},
		{SS::P_MIN_TIME_STEP, -1, "s",
		 "Error initializing solver: SolverParameter 'MinTimeStep' is -1 s, but must not be negative."},
		{SS::P_MIN_TIME_STEP, 0, "s", "<no error>"},
		{SS::P_MIN_TIME_STEP, 30, "min", "<no error>"},
		{SS::P_MIN_TIME_STEP, 31, "min",
		 "Error initializing solver: SolverParameter 'MaxTimeStep' is 30 min, below 'MinTimeStep' of 31 min: the solver "
		 "could not take a step."},
	};
	for (const auto & c : CASES) {
		SolverSettings project;
		project.m_para[c.index].set(HYGRION::KeywordList::Keyword("SolverSettings::para_t", c.index), c.value,
									KOR::Unit(c.unit));
		EXPECT_EQ(errorOf(project, {}), c.error) << c.index << " " << c.value;
	}

	// without a smallest step, a largest one that does not advance the time at the end of the
	// simulation (5 d) in double precision: 432000 s + 1e-11 s is 432000 s
	SolverSettings project;
	// With the default smallest step of 1e-10 s in place, 1e-11 s would already be too small for
	// the comparison of the two steps. Clearing it leaves the check against the end of the
	// simulation.
	project.m_para[SS::P_MIN_TIME_STEP].clear();
	project.m_para[SS::P_MAX_TIME_STEP].set("MaxTimeStep", 1e-11, KOR::Unit("s"));
	EXPECT_EQ(errorOf(project, {}), "Error initializing solver: SolverParameter 'MaxTimeStep' is 1e-11 s, too small to "
									"advance the time at the end of the simulation (432000 s).");
	// Near 432000 neighbouring double values lie 2^-34, about 5.8e-11, apart. Adding 1e-11 is less
	// than half of that and rounds back to 432000, whereas 1e-9 spans several of them and moves
	// the time on.
	project.m_para[SS::P_MAX_TIME_STEP].set("MaxTimeStep", 1e-9, KOR::Unit("s"));
	EXPECT_EQ(errorOf(project, {}), "<no error>");
}


// The simulation interval: parameters that are no finite numbers, and an end beyond 10000
// years (the time at the end of a run of a step of 1e-10 s no longer moves), are refused.
TEST(SolverSettingsStep, SimulationInterval) {
	// The limit itself is allowed: 1e4 x 365 = 3650000 d passes and one day more fails. It applies
	// to the end and not to the length, so a start at the limit with a duration of 1 d fails too.
	// The end is printed with few digits, which is why 3650001 appears as 3.65e+06.
	const struct {
		double start, end;
		bool duration;		// end is the duration
		const char * unit;
		std::string error;
	} CASES[] = {
		{0, 365, false, "d", "<no error>"},
		{0, 1e4 * 365, false, "d", "<no error>"},
		{0, 1e4 * 365 + 1, false, "d",
		 "Simulation interval: the simulation ends at 3.65e+06 d, beyond the limit of 3650000 d (10000 years)."},
		{1e4 * 365, 1, true, "d",
		 "Simulation interval: the simulation ends at 3.65e+06 d, beyond the limit of 3650000 d (10000 years)."},
		{0, 1e300, false, "d",
		 "Simulation interval: the simulation ends at 1e+300 d, beyond the limit of 3650000 d (10000 years)."},
		{0, std::numeric_limits<double>::infinity(), false, "d",
		 "Simulation interval: parameter 'End' is inf d, not a finite number."},
		{0, std::numeric_limits<double>::infinity(), true, "h",
		 "Simulation interval: parameter 'Duration' is inf h, not a finite number."},
		{-std::numeric_limits<double>::infinity(), 1, true, "d",
		 "Simulation interval: parameter 'Start' is -inf d, not a finite number."},
	};
	for (const auto & c : CASES) {
		Args args({});
		ModelImpl model;
		HYGRION::Interval & interval = model.m_project.m_init.m_interval;
		if (c.duration) {
			interval.setStartDuration(c.start, c.end, KOR::Unit(c.unit));
		}
		else {
			// Duration and end are alternative ways to give the end of the interval. The duration
			// of the new project is cleared so that the end set next is the one that counts.
			interval.m_para[HYGRION::Interval::P_DURATION].clear();
			interval.setStartEnd(c.start, c.end, KOR::Unit(c.unit));
		}
		test::MessageCapture quiet;
		std::string error = "<no error>";
		std::string where;
		try {
			model.setupSolverParameter(args.m_parser);
		}
		catch (KOR::Exception & ex) {
			error = ex.what();
			where = ex.location();
		}
		EXPECT_EQ(error, c.error) << c.start << " " << c.end;
		if (error != "<no error>") {
			// The location differs from FUNC_ID because the interval is checked by a function of
			// its own, called from the step under test.
			EXPECT_EQ(where, "[ModelImpl::checkSimulationInterval]");
		}
	}
}


TEST(SolverSettingsStep, ConvergenceCoefficientDefaults) {
	// f = 1e-6 / RelTol, at most 0.1 (without PreventOverfilling, with rain or water at a surface,
	// at most 0.01; with it, under water at a surface, at most 0.05); 1e-6 / 1e-5 lies just below
	// 0.1 in double arithmetic
	const struct {
		// The message tells which branch was taken: the long form when the quotient itself is
		// used, the short form when a limit cut it. RelTol 1e-4 gives 1e-6 / 1e-4 = 0.01, long
		// form. RelTol 1e-6 gives 1, cut to 0.1, short form. RelTol 1e-5 under rain without the
		// flag gives about 0.1, cut to 0.01.
		double			relTol;
		double			coefficient;
		const char *	message;
		// Rows that give only three values rely on these defaults: the flag is on and there is
		// neither a boundary condition nor an interface.
		bool			preventOverfilling = true;
		int				bcType = -1;	///< a boundary condition of this type; -1: none
		int				interfaceType = -1;	///< an engineering interface of this type; -1: none
	} CASES[] = {
		{1e-5, 1e-6 / 1e-5,
		 "Automatically setting NonLinSolverConvCoeff to 0.1, so that product of reltol and factor is 1e-6.\n"},
		{1e-4, 0.01,
		 "Automatically setting NonLinSolverConvCoeff to 0.01, so that product of reltol and factor is 1e-6.\n"},
		{1e-6, 0.1, "Automatically setting NonLinSolverConvCoeff to 0.1\n"},
		{1e-3, 0.001,
		 "Automatically setting NonLinSolverConvCoeff to 0.001, so that product of reltol and factor is 1e-6.\n"},
		{1e-5, 0.01, "Automatically setting NonLinSolverConvCoeff to 0.01\n", false, BC::BC_WIND_DRIVEN_RAIN},
		{1e-6, 0.01, "Automatically setting NonLinSolverConvCoeff to 0.01\n", false, BC::BC_WATER_CONTACT},
		{1e-3, 0.001,
		 "Automatically setting NonLinSolverConvCoeff to 0.001, so that product of reltol and factor is 1e-6.\n",
		 false, BC::BC_WIND_DRIVEN_RAIN},
		// without water at a surface no element crosses onto its saturation line; with the limit
		// there is none
		{1e-6, 0.1, "Automatically setting NonLinSolverConvCoeff to 0.1\n", false, BC::BC_VAPOR_DIFFUSION},
		{1e-6, 0.1, "Automatically setting NonLinSolverConvCoeff to 0.1\n", true, BC::BC_WIND_DRIVEN_RAIN},
		// with the limit under water in contact with a surface at most 0.05
		{1e-6, 0.05, "Automatically setting NonLinSolverConvCoeff to 0.05\n", true, BC::BC_WATER_CONTACT},
		{1e-5, 0.05, "Automatically setting NonLinSolverConvCoeff to 0.05\n", true, BC::BC_WATER_CONTACT},
		{1e-4, 0.01,
		 "Automatically setting NonLinSolverConvCoeff to 0.01, so that product of reltol and factor is 1e-6.\n",
		 true, BC::BC_WATER_CONTACT},
		// an engineering interface outdoors brings its rain with the definitions, one at the ground
		// its water contact
		{1e-5, 0.01, "Automatically setting NonLinSolverConvCoeff to 0.01\n", false, -1,
		 HYGRION::Interface::IT_ENGINEERING_OUTDOOR},
		{1e-6, 0.1, "Automatically setting NonLinSolverConvCoeff to 0.1\n", true, -1,
		 HYGRION::Interface::IT_ENGINEERING_OUTDOOR},
		{1e-6, 0.05, "Automatically setting NonLinSolverConvCoeff to 0.05\n", true, -1,
		 HYGRION::Interface::IT_GROUND_CONTACT},
		{1e-6, 0.01, "Automatically setting NonLinSolverConvCoeff to 0.01\n", false, -1,
		 HYGRION::Interface::IT_GROUND_CONTACT},
	};
	for (const auto & c : CASES) {
		Args args({});
		ModelImpl model;
		SolverSettings & s = model.m_project.m_init.m_solverSettings;
		s.m_para[SolverSettings::P_REL_TOL].value = c.relTol;
		// Cleared so that the step has to fill it in. The default settings already contain 0.08,
		// and a parameter that is present produces no message, as the last part shows.
		s.m_para[SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF].clear();
		model.m_project.m_init.m_flag[HYGRION::Init::SF_PREVENT_OVERFILLING].setOrClear("PreventOverfilling",
																					   c.preventOverfilling);
		if (c.bcType >= 0) {
			model.m_project.m_conditions.m_bcList.emplace_back();
			model.m_project.m_conditions.m_bcList.back().m_type = static_cast<BC::condition_t>(c.bcType);
		}
		if (c.interfaceType >= 0) {
			model.m_project.m_conditions.m_interfaceList.emplace_back();
			model.m_project.m_conditions.m_interfaceList.back().m_type =
				static_cast<HYGRION::Interface::type_t>(c.interfaceType);
		}
		test::IndentCapture capture;
		model.setupSolverParameter(args.m_parser);

		EXPECT_EQ(capture.texts(FUNC_ID), std::vector<std::string>({
			"\n", "Initializing Solver Parameter\n", c.message,
			"Automatically setting IterativeSolverConvCoeff to 0.08\n"})) << c.relTol;
		EXPECT_EQ(capture.find(c.message).indentation, capture.find("Initializing Solver Parameter\n").indentation + 1);
		EXPECT_EQ(capture.find(c.message).level, 1);
		const KOR::Parameter & f = s.m_para[SolverSettings::P_NONLIN_SOLVER_CONV_COEFF];
		EXPECT_EQ(f.name, "NonlinSolverConvCoeff");
		EXPECT_DOUBLE_EQ(f.value, c.coefficient);
		EXPECT_EQ(f.IO_unit.name(), "---");
		const KOR::Parameter & g = s.m_para[SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF];
		EXPECT_EQ(g.name, "IterativeSolverConvCoeff");
		EXPECT_EQ(g.value, 0.08);
		EXPECT_EQ(g.IO_unit.name(), "---");
		EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
	}

	// set coefficients stay and are not reported
	Args args({});
	ModelImpl model;
	SolverSettings & s = model.m_project.m_init.m_solverSettings;
	// 0.3 lies above the limit of 0.1, which applies only to the automatic value; a coefficient
	// given by the project is not cut.
	s.m_para[SolverSettings::P_NONLIN_SOLVER_CONV_COEFF].set("NonlinSolverConvCoeff", 0.3);
	test::IndentCapture capture;
	model.setupSolverParameter(args.m_parser);
	EXPECT_EQ(capture.texts(FUNC_ID), std::vector<std::string>({"\n", "Initializing Solver Parameter\n"}));
	EXPECT_EQ(s.m_para[SolverSettings::P_NONLIN_SOLVER_CONV_COEFF].value, 0.3);
	EXPECT_EQ(s.m_para[SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF].value, 0.08);
}


TEST(SolverSettingsStep, FailureKeepsEarlierChangesAndOutdents) {
	// The first option is valid and the second is not. The solver and its number are written
	// before the preconditioner fails and are not taken back, so after an error the settings are
	// partly changed.
	Args args({"--les-solver=GMRES(25)", "--precond=Foo"});
	ModelImpl model;
	test::IndentCapture capture;
	const test::Caught c = test::catchKOR([&] { model.setupSolverParameter(args.m_parser); });
	EXPECT_EQ(c.what, "Unknown/unsupported preconditioner 'Foo'.");
	EXPECT_EQ(c.where, FUNC_ID);
	EXPECT_EQ(c.depth, 1u);
	EXPECT_EQ(model.m_project.m_init.m_solverSettings.m_lesSolver, SolverSettings::LES_GMRES);
	EXPECT_EQ(model.m_project.m_init.m_solverSettings.m_para[SolverSettings::P_MAX_KRYLOV_DIM].value, 25);
	// A level left raised would shift the messages of whatever runs next in the same process, so
	// the step has to lower it on the error path too.
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}


// *** Through the model's initialisation ***

namespace {

/*! A project file DIR/wall.h6p of two brick elements ("BEHeatMoisture" stand-in, no equations). */
class SolverSettingsInit : public test::TempDirTest {
protected:
	void SetUp() override {
		// The project refers to the material by a path that starts at its own directory, so both
		// files have to lie in the same temporary directory.
		writeFile("Brick_1.m6", test::brickMaterialText());
		m_projectFile = writeFile("wall.h6p", test::projectText("BEHeatMoisture", "",
											  test::wallSections("${Project Directory}/Brick_1.m6"))).str();
		// Maps the module name in the project file to an empty list of equations; the name has to
		// be the same in both places.
		m_factory.m_equations["BEHeatMoisture"] = {};
	}

	/*! The message stack of Model::init() with the given options; {"<no exception>"} when it passes. */
	std::vector<std::string> initErrors(const std::vector<std::string> & options) {
		std::vector<const char *> argv = {"/opt/hygrion/bin/HygrionSolver", m_projectFile.c_str()};
		for (const std::string & o : options)
			argv.push_back(o.c_str());
		// Parser and model are new in each call, so the options of one case cannot reach the next.
		HYGRION::ArgParser args;
		args.parse(static_cast<int>(argv.size()), argv.data());
		HYGRION_MODEL::Model model;
		model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
		return test::stackTexts([&] { model.init(args); });
	}

	std::string				m_projectFile;
	test::StandInFactory	m_factory;
	test::MessageCapture	m_quiet;
};

} // namespace


TEST_F(SolverSettingsInit, ErrorsEndTheSetUp) {
	// init() adds its own message after the cause, so the stack has two texts: the specific one,
	// as in the tests above, and the general one.
	EXPECT_EQ(initErrors({"--les-solver=Dense(2)"}), std::vector<std::string>({
		"Invalid format of --les-solver=DENSE option.", "Error during model setup."}));
	EXPECT_EQ(initErrors({"--integrator=auto"}), std::vector<std::string>({
		"Unknown/unsupported integrator 'auto'.", "Error during model setup."}));
	EXPECT_EQ(initErrors({"--precond=Band"}), std::vector<std::string>({
		"Cannot use --precond option with direct LES-solver.", "Error during model setup."}));
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}
