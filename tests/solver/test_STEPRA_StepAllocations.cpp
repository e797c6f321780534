#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <type_traits>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorRungeKutta45.h>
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

void operator delete(void * p) noexcept {
	std::free(p);
}

void operator delete(void * p, std::size_t) noexcept {
	std::free(p);
}


namespace {

/*! Allocations of a whole run from 0 to tEnd with the given integrator; no output time falls
	into the run, so that the model's own output records stay out of the count.
*/
template <typename Integrator>
unsigned long allocationsOfRun(double tEnd) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	messages.setLogfileVerbosityLevel(1);
	test::DecayModel model(3, 1e-4, 10, tEnd);
	test::ListScheduler scheduler({1e9});
	model.m_scheduler = &scheduler;
	model.m_stepsCompleted.reserve(2000);	// the test model's own records
	Integrator integrator;
	model.m_integrator = &integrator;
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
