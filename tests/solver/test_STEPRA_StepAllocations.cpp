#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include <omp.h>

#include <STEPRA_IntegratorADI.h>
#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorRungeKutta45.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_JacobianSparseCSR.h>
#include <STEPRA_JacobianSparseEID.h>
#include <STEPRA_LESADI.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBiCGStab.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_LESGMRES.h>
#include <STEPRA_LESKLU.h>
#include <STEPRA_PrecondADI.h>
#include <STEPRA_PrecondADISparse.h>
#include <STEPRA_PrecondBand.h>
#include <STEPRA_PrecondILU.h>
#include <STEPRA_SolverControlFramework.h>

#include "GridModel.h"
#include "SolverTestModels.h"
#include "TestMessageCapture.h"

// Counts every allocation of the test program.
namespace {
std::atomic<unsigned long> allocations{0};
}

void * operator new(std::size_t size) {
	++allocations;
	if (void * p = std::malloc(size == 0 ? 1 : size))
		return p;
	throw std::bad_alloc();
}

// the nothrow forms too, so that every form of delete frees what the matching new allocated
// (the address sanitizer's own nothrow new would not be freed by this free())
void * operator new(std::size_t size, const std::nothrow_t &) noexcept {
	++allocations;
	return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void * p) noexcept {
	std::free(p);
}

void operator delete(void * p, const std::nothrow_t &) noexcept {
	std::free(p);
}

void operator delete(void * p, std::size_t) noexcept {
	std::free(p);
}


namespace {

/*! The linear solvers of the runs below. */
enum LESKind { NoLES = -1, Dense, Band, BTridiag, KLU, GMRES, GMRESWithILU, BiCGStabWithILU, GMRESWithBand };

/*! Allocations of a whole run from 0 to tEnd with the given integrator and a new LES solver of
	the given kind (none for explicit integrators), with the preconditioner and Jacobian it needs;
	no output time falls into the run, so that the model's own output records stay out of the
	count.
*/
template <typename Integrator>
unsigned long allocationsOfRun(double tEnd, int lesKind = NoLES) {
	test::MessageCapture messages;
	messages.m_entries.reserve(1000);
	messages.setConsoleVerbosityLevel(1);
	messages.setLogfileVerbosityLevel(1);
	std::unique_ptr<STEPRA::LESInterface> les;
	std::unique_ptr<STEPRA::PrecondInterface> precond;
	std::unique_ptr<STEPRA::JacobianInterface> jacobian;
	// the diagonal pattern of the decay model, in both sparse forms
	const unsigned int diagonal[] = {0, 1, 2, 3, 4};
	if (lesKind == Dense)
		les.reset(new STEPRA::LESDense);
	else if (lesKind == Band)
		les.reset(new STEPRA::LESBand(1, 1));
	else if (lesKind == BTridiag)
		les.reset(new STEPRA::LESBTridiag(4, 1));
	else if (lesKind == KLU) {
		les.reset(new STEPRA::LESKLU);
		jacobian.reset(new STEPRA::JacobianSparseCSR(4, 4, diagonal, diagonal, nullptr, nullptr));
	}
	else if (lesKind >= GMRES) {
		if (lesKind == BiCGStabWithILU)
			les.reset(new STEPRA::LESBiCGStab);
		else
			les.reset(new STEPRA::LESGMRES);
		if (lesKind != GMRES) {
			STEPRA::JacobianSparseEID * eid = new STEPRA::JacobianSparseEID(4, 1, diagonal, true);
			jacobian.reset(eid);
			eid->setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
			if (lesKind == GMRESWithBand)
				precond.reset(new STEPRA::PrecondBand(1, 1, STEPRA::PrecondInterface::PT_Right));
			else
				precond.reset(new STEPRA::PrecondILU(STEPRA::PrecondInterface::PT_Right));
		}
	}
	test::DecayModel model(4, 1e-4, 10, tEnd);
	test::ListScheduler scheduler({1e9});
	model.m_scheduler = &scheduler;
	model.m_stepsCompleted.reserve(200000);	// the test model's own records
	Integrator integrator;
	model.m_integrator = &integrator;
	model.m_les = les.get();
	model.m_precond = precond.get();
	model.m_jacobian = jacobian.get();
	STEPRA::SolverControlFramework framework(&model);
	if constexpr (std::is_same<Integrator, STEPRA::IntegratorRungeKutta45>::value)
		integrator.m_dtMax = 10;	// fixed steps
	const unsigned long before = allocations;
	framework.restart(0);
	return allocations - before;
}

/*! The ADI combinations of the runs below. */
enum ADIKind { ADIIntegrator, ImplicitEulerWithLESADI, GMRESWithPrecondADI, GMRESWithPrecondADISparse };

/*! Allocations of a whole run of a 6 x 4 grid from 0 to tEnd with an ADI combination. */
unsigned long allocationsOfGridRun(double tEnd, int kind) {
	test::MessageCapture messages;
	messages.m_entries.reserve(1000);
	messages.setConsoleVerbosityLevel(1);
	messages.setLogfileVerbosityLevel(1);
	test::GridModel model(6, 4, 1, {}, tEnd);
	test::ListScheduler scheduler({1e9});
	model.m_scheduler = &scheduler;
	model.m_directionsAtSteps.reserve(200000);	// the test model's own records
	std::unique_ptr<STEPRA::IntegratorInterface> integrator;
	std::unique_ptr<STEPRA::LESInterface> les;
	std::unique_ptr<STEPRA::PrecondADI> precondADI;
	std::unique_ptr<STEPRA::PrecondADISparse> precondSparse;
	if (kind == ADIIntegrator) {
		integrator.reset(new STEPRA::IntegratorADI);
	}
	else if (kind == ImplicitEulerWithLESADI) {
		integrator.reset(new STEPRA::IntegratorImplicitEuler);
		les.reset(new STEPRA::LESADI(24, 1));
	}
	else {
		integrator.reset(new STEPRA::IntegratorSundialsCVODE);
		les.reset(new STEPRA::LESGMRES);
		if (kind == GMRESWithPrecondADI) {
			precondADI.reset(new STEPRA::PrecondADI(24, 1, STEPRA::PrecondInterface::PT_Right));
			model.m_precond = precondADI.get();
			model.m_jacobian = precondADI.get();
		}
		else {
			precondSparse.reset(new STEPRA::PrecondADISparse(24, STEPRA::PrecondInterface::PT_Right));
			model.m_precond = precondSparse.get();
		}
	}
	model.m_integrator = integrator.get();
	model.m_les = les.get();
	STEPRA::SolverControlFramework framework(&model);
	const unsigned long before = allocations;
	framework.restart(0);
	return allocations - before;
}

} // namespace


// Ten times as many steps cost no more allocations: the loop and the steps allocate nothing.
TEST(StepAllocations, TimeLoopAllocatesNothingPerStep) {
	EXPECT_EQ(allocationsOfRun<STEPRA::IntegratorExplicitEuler>(1000),
			  allocationsOfRun<STEPRA::IntegratorExplicitEuler>(10000));
	EXPECT_EQ(allocationsOfRun<STEPRA::IntegratorRungeKutta45>(1000),
			  allocationsOfRun<STEPRA::IntegratorRungeKutta45>(10000));
}


// The same for CVODE and the implicit Euler integrator with each direct solver (the block-
// tridiagonal one with 4 blocks of 1 unknown): neither the steps nor the Jacobians and
// factorisations allocate.
TEST(StepAllocations, ImplicitIntegratorsAndDirectSolversAllocateNothingPerStep) {
	for (int les = 0; les < 3; ++les) {
		EXPECT_EQ(allocationsOfRun<STEPRA::IntegratorSundialsCVODE>(1e4, les),
				  allocationsOfRun<STEPRA::IntegratorSundialsCVODE>(1e6, les));
		EXPECT_EQ(allocationsOfRun<STEPRA::IntegratorImplicitEuler>(1e4, les),
				  allocationsOfRun<STEPRA::IntegratorImplicitEuler>(1e6, les));
	}
}


// The sparse direct and the Krylov solvers with their Jacobians and preconditioners: CVODE with
// each of them, and the implicit Euler integrator with GMRES in own mode, with difference
// quotients or with the band preconditioner, allocate nothing per step.
TEST(StepAllocations, SparseAndKrylovSolversAllocateNothingPerStep) {
	// one thread: the sparse products open parallel regions of their own
	const int maxThreads = omp_get_max_threads();
	omp_set_num_threads(1);
	for (int les : {KLU, GMRES, GMRESWithILU, BiCGStabWithILU, GMRESWithBand}) {
		SCOPED_TRACE(les);
		EXPECT_EQ(allocationsOfRun<STEPRA::IntegratorSundialsCVODE>(1e4, les),
				  allocationsOfRun<STEPRA::IntegratorSundialsCVODE>(1e6, les));
	}
	for (int les : {GMRES, GMRESWithBand}) {
		SCOPED_TRACE(les);
		EXPECT_EQ(allocationsOfRun<STEPRA::IntegratorImplicitEuler>(1e4, les),
				  allocationsOfRun<STEPRA::IntegratorImplicitEuler>(1e6, les));
	}
	omp_set_num_threads(maxThreads);
}


// The ADI integrator, implicit Euler with the ADI line solver, and CVODE with GMRES and each ADI
// preconditioner allocate nothing per step (the ADI preconditioner's products included).
TEST(StepAllocations, ADISolversAllocateNothingPerStep) {
	for (int kind : {ADIIntegrator, ImplicitEulerWithLESADI, GMRESWithPrecondADI, GMRESWithPrecondADISparse}) {
		SCOPED_TRACE(kind);
		EXPECT_EQ(allocationsOfGridRun(1e4, kind), allocationsOfGridRun(1e6, kind));
	}
}
