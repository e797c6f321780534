#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorRungeKutta45.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_SolverControlFramework.h>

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

/*! Allocations of a whole run from 0 to tEnd with the given integrator and a new LES solver of
	the given kind (none for explicit integrators); no output time falls into the run, so that
	the model's own output records stay out of the count.
*/
template <typename Integrator>
unsigned long allocationsOfRun(double tEnd, int lesKind = -1) {
	std::unique_ptr<STEPRA::LESInterface> les;
	if (lesKind == 0)
		les.reset(new STEPRA::LESDense);
	else if (lesKind == 1)
		les.reset(new STEPRA::LESBand(1, 1));
	else if (lesKind == 2)
		les.reset(new STEPRA::LESBTridiag(4, 1));
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	messages.setLogfileVerbosityLevel(1);
	test::DecayModel model(4, 1e-4, 10, tEnd);
	test::ListScheduler scheduler({1e9});
	model.m_scheduler = &scheduler;
	model.m_stepsCompleted.reserve(200000);	// the test model's own records
	Integrator integrator;
	model.m_integrator = &integrator;
	model.m_les = les.get();
	STEPRA::SolverControlFramework framework(&model);
	if constexpr (std::is_same<Integrator, STEPRA::IntegratorRungeKutta45>::value)
		integrator.m_dtMax = 10;	// fixed steps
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
