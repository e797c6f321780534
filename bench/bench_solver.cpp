// Integrates the two-field wall (150 cells, 300 unknowns) over one year with hourly outputs
// through the solver framework with its defaults, once per combination of integrator and
// linear solver (the sparse direct solver with the colored sparse Jacobian), and once with CVODE called directly (SUNDIALS' band solver and band
// difference-quotient Jacobian) as reference. Prints wall time, steps, steps per second and the
// largest deviation from the exact solution at the output times. One thread.
//
// With an argument (reference, band, btridiag, klu or euler) only that run is made, for
// profiling one combination.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <omp.h>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunmatrix/sunmatrix_band.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <STEPRA_IntegratorImplicitEuler.h>
#include <KORNUM_SparseMatrixCSR.h>

#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_JacobianSparseCSR.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESKLU.h>
#include <STEPRA_SolverControlFramework.h>

#include "TwoFieldWall.h"

namespace {

const unsigned int CELLS = 150;
const double YEAR = 365*86400.0;

struct Result {
	std::string		name;
	double			seconds;
	unsigned long	steps;
	double			deviation;
};


/*! A run through the framework with the given integrator, linear solver and Jacobian (may be null). */
Result frameworkRun(const std::string & name, STEPRA::IntegratorInterface & integrator, STEPRA::LESInterface & les,
					unsigned long (*steps)(const STEPRA::IntegratorInterface &),
					STEPRA::JacobianInterface * jacobian = nullptr)
{
	test::TwoFieldWallOutputModel model(CELLS, YEAR);
	model.m_keepOutputs = false;
	model.m_integrator = &integrator;
	model.m_les = &les;
	model.m_jacobian = jacobian;
	STEPRA::SolverControlFramework framework(&model);
	const auto start = std::chrono::steady_clock::now();
	framework.restart(0);
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	return Result{name, seconds, steps(integrator), model.m_maxDeviation};
}


unsigned long cvodeSteps(const STEPRA::IntegratorInterface & integrator) {
	return static_cast<const STEPRA::IntegratorSundialsCVODE &>(integrator).stats(STEPRA::IntegratorSundialsCVODE::NumSteps);
}


unsigned long implicitEulerSteps(const STEPRA::IntegratorInterface & integrator) {
	return static_cast<const STEPRA::IntegratorImplicitEuler &>(integrator).m_statNumSteps;
}


/*! The same model on CVODE directly: band matrix and solver of SUNDIALS, CVODE's own
	difference-quotient Jacobian, one step per call and the interpolated state at every hour.
*/
Result referenceRun() {
	test::TwoFieldWall wall(CELLS);
	const sunindextype n = wall.n();
	SUNContext ctx = nullptr;
	SUNContext_Create(nullptr, &ctx);
	N_Vector y = N_VNew_Serial(n, ctx);
	N_Vector yOut = N_VNew_Serial(n, ctx);
	wall.initialState(N_VGetArrayPointer(y));
	void * mem = CVodeCreate(CV_BDF, ctx);
	CVodeInit(mem, test::TwoFieldWall::cvodeRhs, 0.0, y);
	CVodeSetUserData(mem, &wall);
	CVodeSStolerances(mem, 1e-5, 1e-6);
	CVodeSetInitStep(mem, 60);
	CVodeSetMaxStep(mem, 3600);
	CVodeSetMaxNumSteps(mem, 100000000);
	SUNMatrix A = SUNBandMatrix(n, 2, 2, ctx);
	SUNLinearSolver LS = SUNLinSol_Band(y, A, ctx);
	CVodeSetLinearSolver(mem, LS, A);

	double deviation = wall.maxDeviation(0, N_VGetArrayPointer(y));
	const auto start = std::chrono::steady_clock::now();
	double t = 0;
	double tOut = 3600;
	while (t < YEAR) {
		if (CVode(mem, YEAR, y, &t, CV_ONE_STEP) < 0)
			break;
		while (t + 1e-8 >= tOut && tOut <= YEAR) {
			CVodeGetDky(mem, tOut, 0, yOut);
			deviation = std::max(deviation, wall.maxDeviation(tOut, N_VGetArrayPointer(yOut)));
			tOut += 3600;
		}
	}
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	long steps = 0;
	CVodeGetNumSteps(mem, &steps);

	CVodeFree(&mem);
	SUNLinSolFree(LS);
	SUNMatDestroy(A);
	N_VDestroy(yOut);
	N_VDestroy(y);
	SUNContext_Free(&ctx);
	return Result{"CVODE directly + SUNDIALS band (reference)", seconds, static_cast<unsigned long>(steps), deviation};
}


void print(const Result & r) {
	std::printf("%-44s %9.3f s %10lu steps %12.0f steps/s %9.2f us/step  max deviation %.2e\n", r.name.c_str(),
				r.seconds, r.steps, r.steps/r.seconds, 1e6*r.seconds/r.steps, r.deviation);
}


/*! The runs through the framework. */
Result bandRun() {
	STEPRA::IntegratorSundialsCVODE cvode;
	STEPRA::LESBand band(2, 2);
	return frameworkRun("Framework: CVODE + LESBand(2, 2)", cvode, band, cvodeSteps);
}


Result btridiagRun() {
	STEPRA::IntegratorSundialsCVODE cvode;
	STEPRA::LESBTridiag btridiag(CELLS, 2);
	return frameworkRun("Framework: CVODE + LESBTridiag(150, 2)", cvode, btridiag, cvodeSteps);
}


/*! The sparse direct solver with the colored difference-quotient Jacobian of the wall's pattern. */
Result kluRun() {
	const test::TwoFieldWall wall(CELLS);
	const std::vector<unsigned int> indices = wall.eidPattern();
	KORNUM::SparseMatrixCSR pattern;
	pattern.resizeFromEID(wall.n(), test::TwoFieldWall::PATTERN_SLOTS, indices.data());
	STEPRA::JacobianSparseCSR jacobian(wall.n(), pattern.nnz(), pattern.ia().data(), pattern.ja().data(), nullptr,
									   nullptr);
	STEPRA::IntegratorSundialsCVODE cvode;
	STEPRA::LESKLU klu;
	return frameworkRun("Framework: CVODE + LESKLU (CSR Jacobian)", cvode, klu, cvodeSteps, &jacobian);
}


Result eulerRun() {
	STEPRA::IntegratorImplicitEuler euler;
	STEPRA::LESBand band(2, 2);
	return frameworkRun("Framework: implicit Euler + LESBand(2, 2)", euler, band, implicitEulerSteps);
}


/*! Makes only the run named on the command line. */
int singleRun(const std::string & name) {
	const struct {
		const char *	name;
		Result			(*run)();
	} runs[] = {{"reference", referenceRun}, {"band", bandRun}, {"btridiag", btridiagRun}, {"klu", kluRun},
				{"euler", eulerRun}};
	for (const auto & r : runs)
		if (name == r.name) {
			print(r.run());
			return 0;
		}
	std::fprintf(stderr, "Unknown run '%s' (reference, band, btridiag, klu or euler).\n", name.c_str());
	return 2;
}

} // namespace


int main(int argc, char * argv[]) {
	omp_set_num_threads(1);
	KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	handler->setConsoleVerbosityLevel(0);
	handler->setLogfileVerbosityLevel(0);

	try {
		if (argc > 1)
			return singleRun(argv[1]);
		std::printf("Two-field wall, %u cells (%u unknowns), one year, hourly outputs, one thread\n\n", CELLS, 2*CELLS);
		const Result reference = referenceRun();
		print(reference);
		const Result rBand = bandRun();
		print(rBand);
		const Result rBTridiag = btridiagRun();
		print(rBTridiag);
		const Result rKLU = kluRun();
		print(rKLU);
		const Result rEuler = eulerRun();
		print(rEuler);

		std::printf("\nCVODE + band / reference (wall time):           %.2f (target <= 1.3)\n",
					rBand.seconds/reference.seconds);
		std::printf("CVODE + block-tridiagonal / CVODE + band:        %.2f (target <= 1.2)\n",
					rBTridiag.seconds/rBand.seconds);
		std::printf("implicit Euler / CVODE + band (time per step):   %.2f (target <= 0.5)\n",
					(rEuler.seconds/rEuler.steps)/(rBand.seconds/rBand.steps));
		std::printf("CVODE + KLU / CVODE + band (wall time):          %.2f (target <= 2)\n", rKLU.seconds/rBand.seconds);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		return 1;
	}
	return 0;
}
