// A program of its own: it replaces the global operator new to count the allocations made while
// counting is switched on, on any thread.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <HM_ModelImpl.h>

#include "EvaluationFixture.h"
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

std::atomic<bool>	g_counting(false);
std::atomic<long>	g_allocations(0);

void * allocate(std::size_t n) {
	if (g_counting.load())
		++g_allocations;
	void * p = std::malloc(n == 0 ? 1 : n);
	if (p == nullptr)
		throw std::bad_alloc();
	return p;
}

} // namespace

void * operator new(std::size_t n) { return allocate(n); }
void * operator new[](std::size_t n) { return allocate(n); }
// the nothrow forms too (std::stable_sort takes its buffer with them), so that every form of
// delete frees what the matching new allocated: the address sanitizer's own nothrow new would
// not be freed by this free()
void * operator new(std::size_t n, const std::nothrow_t &) noexcept {
	try {
		return allocate(n);
	}
	catch (std::bad_alloc &) {
		return nullptr;
	}
}
void * operator new[](std::size_t n, const std::nothrow_t & tag) noexcept { return operator new(n, tag); }
void operator delete(void * p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void * p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete(void * p) noexcept { std::free(p); }
void operator delete[](void * p) noexcept { std::free(p); }
void operator delete(void * p, std::size_t) noexcept { std::free(p); }
void operator delete[](void * p, std::size_t) noexcept { std::free(p); }


namespace {

class AllocationTest : public test::TempDirTest {};

} // namespace


TEST_F(AllocationTest, NoAllocationInEvaluations) {
	for (int threads : {1, 2, 4}) {
		test::MessageCapture capture;
		test::Physics p;
		std::unique_ptr<HYGRION_MODEL::ModelImpl> model(new HYGRION_MODEL::ModelImpl);
		test::setupPhysicsModel(*model, p, 9, 7, {{3, 2}, {5, 4}}, m_dir);
		// a climate condition whose value is computed at every new time
		HYGRION::ClimateCond cc;
		cc.m_kind = HYGRION::ClimateCond::CK_CONSTANT;
		cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", 293.15);
		cc.prepareCalculation();
		model->m_project.m_conditions.m_ccList.push_back(cc);
		test::ThreadCount team(threads);

		auto temperature = [](unsigned int i, unsigned int j) { return 10.0 + i + 0.5 * j; };
		auto moisture = [](unsigned int i, unsigned int) { return 1.0 + 0.1 * i; };
		auto warmer = [](unsigned int i, unsigned int j) { return 10.0 + i + 0.5 * j + (j == 3 ? 1 : 0); };
		const std::vector<double> y1 = test::statesOf(*model, p, temperature, moisture);
		const std::vector<double> y2 = test::statesOf(*model, p, warmer, moisture);
		std::vector<double> d(model->m_n);
		int results = 0;

		// the first evaluation may set up what it needs
		model->setTime(0);
		model->setY(y1.data());
		results |= model->ydot(d.data());

		g_allocations = 0;
		g_counting = true;
		results |= model->setTime(60);
		results |= model->setY(y1.data());
		results |= model->ydot(d.data());
		results |= model->setY(y2.data());
		results |= model->ydot(d.data());
		results |= model->ydot(d.data());
		results |= model->setTime(120);
		results |= model->ydot(nullptr);
		g_counting = false;

		EXPECT_EQ(results, 0);
		EXPECT_EQ(g_allocations.load(), 0) << threads << " threads";
		// the counting sees allocations
		g_counting = true;
		std::vector<double> * probe = new std::vector<double>(3);
		g_counting = false;
		delete probe;
		EXPECT_GE(g_allocations.load(), 1);
	}
}


TEST_F(AllocationTest, NoAllocationInStepCompletion) {
	// the time aggregation after every step works on storage sized at set-up
	using HYGRION::OutputFile;
	test::MessageCapture capture;
	// (at verbosity 4 every step writes a message)
	capture.setConsoleVerbosityLevel(3);
	test::ThreadCount team(2);
	test::Physics p;
	test::OutputProject project;
	project.nx = 4;
	project.ny = 3;
	project.add(test::outputDefinition("mean", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN), 0, 0, 3, 2);
	project.add(test::outputDefinition("max", "ThermalLoad", OutputFile::SPACE_MEAN, OutputFile::TIME_MAX), 0, 0, 3, 2);
	project.add(test::outputDefinition("flux", "FluxHeatConduction", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_INTEGRAL),
				0, 0, 3, 2);
	project.add(test::outputDefinition("min", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_MIN),
				1, 1, 2, 1);
	std::unique_ptr<HYGRION_MODEL::ModelImpl> model(new HYGRION_MODEL::ModelImpl);
	test::setupOutputModel(*model, p, project, m_dir);
	model->setupOutputs(false);
	model->openOutputFiles(false);
	ASSERT_TRUE(model->m_computeIntegralOutputs);
	const std::vector<double> y = test::statesOf(*model, p, [](unsigned int i, unsigned int) { return 290.0 + i; },
												 [](unsigned int, unsigned int) { return 1.0; });
	model->setTime(0);
	model->stepCompleted(60, y.data());

	g_allocations = 0;
	g_counting = true;
	model->stepCompleted(120, y.data());
	model->stepCompleted(300, y.data());
	g_counting = false;
	EXPECT_EQ(g_allocations.load(), 0);
	// the steps were taken in
	EXPECT_DOUBLE_EQ(model->m_outputFileData[1].m_lastValues.at(0), p.m_heatSource);
}
