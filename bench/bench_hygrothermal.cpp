// Ten years of the hygrothermal wall: 1D, 130 elements (masonry 200 mm in 80 cells of 2.5 mm,
// insulating plaster 50 mm in 50 cells of 1 mm), the example's materials and its synthetic
// climate year (CCD files, repeated cyclically), heat and moisture balance ("BEHeatMoisture"),
// surface heat and vapour exchange on both sides, hourly climate, no output files, one thread.
// The solver objects are the model's own: the automatic choice, or the linear solver named as
// fourth argument (e.g. Band, BTridiag), so that the two direct solvers can be compared. The
// fifth and sixth arguments set the Newton iteration's convergence coefficient and its maximum
// number of iterations per step (both automatic or default when omitted or "auto"), so that
// their effect on convergence failures, Jacobian evaluations and time can be measured.
//
// Prints wall time, integrator steps, right-hand-side evaluations (of the integrator and of the
// difference-quotient Jacobian), Jacobian evaluations, Newton iterations and failures (and how
// many of those cut the step size; bench_newton_failures sorts them by cause) and the time
// of one model evaluation (setY with changed states + ydot, best of 5 rounds of 2000) in
// microseconds.
//
// With --climate=DeBilt the wall stands in the place of the interior-insulated masonry of the
// example InteriorInsulation_DeBilt (bench::deBiltProjectText): the De Bilt climate of 2000 with
// driving rain, short- and long-wave radiation on the west face, the WTA indoor climate, and the
// example's output files and assessments, written into the run directory. The program then also
// prints the time of the step-completed work (the post-step algorithm after every step, which the
// frost assessment's time integral needs) and of the output writing, as shares of the run.
//
// The bench's own settings are RelTol 1e-4 and MaxTimeStep 60 min, not the defaults of a user's
// project (RelTol 1e-5, MaxTimeStep 30 min): with --user-defaults the two are left out of the
// project, and the run takes the defaults a new project gets.
//
// Usage: bench_hygrothermal [--climate=DeBilt] [--user-defaults] [years [RelTol [MaxTimeStep in min
//        [LESSolver [NonlinSolverConvCoeff [MaxNonlinIter]]]]]]
//        (defaults 10, 1e-4, 60, automatic choice, automatic from RelTol, 3; with --user-defaults
//        RelTol and MaxTimeStep are not given, "auto" leaves out any of them)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <omp.h>
#include <stdlib.h>

#include <cvode/cvode.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_SolverControlFramework.h>

#include <sundials_timer.h>

#include "BenchHygrothermalWall.h"
#include "BenchModelSetup.h"

namespace {

/*! Swallows the set-up and progress messages. */
class Silent : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

/*! The optional argument k; empty when it is missing or "auto". */
std::string optionalArgument(int argc, char * argv[], int k) {
	const std::string value = argc > k ? argv[k] : "";
	return value == "auto" ? std::string() : value;
}

} // namespace


int main(int argc, char * argv[]) {
	// the options first, then the positional arguments
	bool deBilt = false;
	bool userDefaults = false;
	while (argc > 1 && std::string(argv[1]).compare(0, 2, "--") == 0) {
		const std::string option = argv[1];
		if (option.compare(0, 10, "--climate=") == 0) {
			if (option.substr(10) != "DeBilt") {
				std::fprintf(stderr, "Unknown climate '%s' (only DeBilt).\n", option.c_str() + 10);
				return 1;
			}
			deBilt = true;
		}
		else if (option == "--user-defaults")
			userDefaults = true;
		else {
			std::fprintf(stderr, "Unknown option %s.\n", option.c_str());
			return 1;
		}
		--argc;
		++argv;
	}
	const int years = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
	// empty: not written to the project, the default of a project applies
	const std::string relTol = argc > 2 ? optionalArgument(argc, argv, 2) : userDefaults ? "" : "1e-4";
	const std::string maxStep = argc > 3 ? optionalArgument(argc, argv, 3) : userDefaults ? "" : "60";
	const std::string les = optionalArgument(argc, argv, 4);
	const std::string nonlinCoeff = optionalArgument(argc, argv, 5);
	const std::string maxNonlinIter = optionalArgument(argc, argv, 6);
	Silent silent;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&silent);
	omp_set_num_threads(1);

	// the run directory: the example's materials and climate and the project file
	const char * tmp = std::getenv("TMPDIR");
	std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bench_hygrothermal_XXXXXX";
	if (mkdtemp(&pattern[0]) == nullptr) {
		std::fprintf(stderr, "Cannot create a temporary directory.\n");
		return 1;
	}
	const std::filesystem::path dir(pattern);
	int result = 0;
	try {
		std::filesystem::copy(std::filesystem::path(HYGRION_EXAMPLES_DIR) / "materials", dir / "materials");
		const std::string projectFile = (dir / "wall.h6p").string();
		if (deBilt) {
			const std::filesystem::path example = std::filesystem::path(HYGRION_BUILD_EXAMPLES_DIR)
												  / "InteriorInsulation_DeBilt";
			std::filesystem::create_directory(dir / "climate");
			std::filesystem::copy(example / "climate" / "NLD_De_Bilt_2000.epw", dir / "climate" / "NLD_De_Bilt_2000.epw");
			std::ifstream in(example / "masonry_interior_insulation.h6p");
			const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
			std::ofstream(projectFile) << bench::deBiltProjectText(text, years, relTol, maxStep, les, nonlinCoeff,
																  maxNonlinIter);
		}
		else {
			std::filesystem::copy(std::filesystem::path(HYGRION_EXAMPLES_DIR) / "climate", dir / "climate");
			std::ofstream(projectFile) << bench::projectText(years, relTol, maxStep, les, nonlinCoeff, maxNonlinIter);
		}

		HYGRION::ArgParser args;
		HYGRION_MODEL::Model model;
		bench::initModel(model, args, projectFile);
		HYGRION_MODEL::ModelImpl & m = *HYGRION_MODEL::ModelImpl::m_self;

		STEPRA::SolverControlFramework framework(model.modelInterface());
		const auto start = std::chrono::steady_clock::now();
		framework.restart(0);
		const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

		std::printf("Hygrothermal wall, %u elements, %u unknowns, %d years of hourly climate (%s), 1 thread\n",
					m.m_nElements, m.m_n, years, deBilt ? "De Bilt 2000 with rain and radiation, the example's "
														  "outputs and assessments" : "synthetic, no outputs");
		{
			typedef HYGRION::SolverSettings SS;
			const KOR::Parameter * para = m.m_project.m_init.m_solverSettings.m_para;
			std::printf("  integrator %s, linear solver %s, RelTol %g%s, MaxTimeStep %g min%s\n",
						framework.m_integrator->identifier(), les.empty() ? "automatic" : les.c_str(),
						para[SS::P_REL_TOL].value, relTol.empty() ? " (default)" : "",
						para[SS::P_MAX_TIME_STEP].value / 60, maxStep.empty() ? " (default)" : "");
			std::printf("  NonlinSolverConvCoeff %g%s, MaxNonlinIter %g\n", para[SS::P_NONLIN_SOLVER_CONV_COEFF].value,
						nonlinCoeff.empty() ? " (automatic)" : "", para[SS::P_MAX_NONLIN_ITER].value);
		}
		std::printf("  wall time             %10.3f s\n", seconds);
		std::printf("  step-completed work   %10.3f s (%.1f %%), output writing %.3f s (%.1f %%)\n",
					TimerSum(TIMER_STEP_COMPLETED), 100 * TimerSum(TIMER_STEP_COMPLETED) / seconds,
					TimerSum(TIMER_OUTPUT_WRITING), 100 * TimerSum(TIMER_OUTPUT_WRITING) / seconds);
		if (const STEPRA::IntegratorSundialsCVODE * cvode =
				dynamic_cast<const STEPRA::IntegratorSundialsCVODE *>(framework.m_integrator))
		{
			typedef STEPRA::IntegratorSundialsCVODE C;
			const unsigned int rhs = cvode->stats(C::NumRhsEvals);
			const unsigned int jacRhs = cvode->stats(C::NumDlsRhsEvals) + cvode->stats(C::NumSpilsRhsEvals);
			std::printf("  steps                 %10u\n", cvode->stats(C::NumSteps));
			std::printf("  rhs evaluations       %10u (integrator) + %u (Jacobian)\n", rhs, jacRhs);
			std::printf("  Jacobian evaluations  %10u\n", cvode->stats(C::NumDlsJacEvals));
			std::printf("  Newton iterations     %10u (%u convergence failures, %u error test failures)\n",
						cvode->stats(C::NumNonlinIters), cvode->stats(C::NumNonlinConvFails),
						cvode->stats(C::NumErrTestFails));
			// CVODE retries a failed iteration once with a new Jacobian at the same step size
			// when the one it used was old; only the rest cut the step
			long stepFails = 0;
			CVodeGetNumStepSolveFails(cvode->cvodeMem(), &stepFails);
			std::printf("  convergence failures  %10ld of them cut the step size\n", stepFails);
			std::printf("  wall time per rhs     %10.2f us (all work of the run)\n", 1e6 * seconds / (rhs + jacRhs));
		}

		// one model evaluation: new states in every element, all fluxes
		std::vector<double> y(m.m_y.begin(), m.m_y.end());
		double best = 1e30;
		for (int round = 0; round < 5; ++round) {
			const auto t0 = std::chrono::steady_clock::now();
			for (int i = 0; i < 2000; ++i) {
				// energy and moisture of every element, as in an iteration of the Newton method
				y[(i * 7) % y.size()] *= (i % 2 == 0 ? 1.000001 : 1 / 1.000001);
				for (std::size_t k = 0; k < y.size(); k += 2) {
					y[k] += i % 2 == 0 ? 1e-3 : -1e-3;
					y[k + 1] *= i % 2 == 0 ? 1 + 1e-9 : 1 / (1 + 1e-9);
				}
				m.setY(y.data());
				m.ydot(nullptr);
			}
			best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 2000);
		}
		std::printf("  model evaluation      %10.2f us (setY + ydot, energy and moisture of every element changed)\n",
					1e6 * best);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		result = 1;
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
		result = 1;
	}
	std::error_code ec;
	std::filesystem::remove_all(dir, ec);
	return result;
}
