#include <gtest/gtest.h>

#include <cmath>

#include <STEPRA_ModelInterface.h>
#include <STEPRA_ModelInterfaceADI.h>
#include <STEPRA_OutputScheduler.h>
#include <STEPRA_PrecondInterface.h>

#include "SolverTestModels.h"

// numbers shared with CVODE (preconditioning sides) and with the model's balance equations
static_assert(STEPRA::PrecondInterface::PT_None == 0 && STEPRA::PrecondInterface::PT_Left == 1
			  && STEPRA::PrecondInterface::PT_Right == 2 && STEPRA::PrecondInterface::PT_Both == 3, "");
static_assert(STEPRA::ModelInterfaceADI::FD_X == 0 && STEPRA::ModelInterfaceADI::FD_Y == 1
			  && STEPRA::ModelInterfaceADI::FD_Z == 2 && STEPRA::ModelInterfaceADI::FD_ALL == 3, "");
static_assert(STEPRA::ModelInterface::CalculationSuccess == 0 && STEPRA::ModelInterface::CalculationRecoverableError == 1
			  && STEPRA::ModelInterface::CalculationAbort == 2, "");


TEST(OutputScheduler, NextFullHour) {
	STEPRA::OutputScheduler scheduler;
	const struct {
		double t;
		double next;
	} cases[] = {
		{0, 3600},
		{3599.99999, 3600},			// the truncated hour is 0
		{3600, 7200},
		{-1800, 0},					// truncated toward zero: hour 0, and t lies before it
		{-0.00001, 3600},			// up to 1e-8 h before an hour counts as past it
		{-3e-5, 3600},
		{-4e-5, 0},
		{-3600, 0},
		{3600 * 3e9 + 1800, 3600 * 3e9 + 3600},	// beyond the range of a 32-bit hour count
	};
	for (const auto & c : cases)
		EXPECT_DOUBLE_EQ(scheduler.nextOutputTime(c.t), c.next) << "t = " << c.t;
}


TEST(ModelInterface, Defaults) {
	test::DecayModel model;
	STEPRA::ModelInterface & m = model;
	double weights[1] = {42};
	const double y[1] = {1};
	EXPECT_EQ(m.calculateErrorWeights(y, weights), STEPRA::ModelInterface::CalculationAbort);
	EXPECT_EQ(weights[0], 42);
	EXPECT_FALSE(m.hasErrorWeightsFunction());
	EXPECT_EQ(m.preconditionerInterface(), nullptr);
	EXPECT_EQ(m.jacobianInterface(), nullptr);
	// day 60 of the year (0-based: 31 + 28 + 1 days) is 2 March
	EXPECT_EQ(m.simTime2DateTimeString(60 * 86400 + 3600).substr(0, 6), "02.03.");
}
