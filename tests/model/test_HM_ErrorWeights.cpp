// The error weights of the model: 1/(RelTol |y| + AbsTol) as the integrator computes them, except
// for the moisture of an element whose storage is flat at its water content (near saturation),
// which is resolved as finely as its liquid pressure; the integrator is asked for a new Newton
// matrix at every step while any element is so.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <HM_ModelImpl.h>

#include <STEPRA_IntegratorErrorControlled.h>

#include "HygrothermalWallProject.h"
#include "ModelTest.h"
#include "TestHelpers.h"

using HYGRION_MODEL::ModelImpl;

namespace {

class ErrorWeightTest : public test::ModelTest {
protected:
	/*! Three elements of the BM4 masonry (tests/data/model), heat and moisture, no interfaces. */
	void init(const std::string & module = "BEHeatMoisture") {
		writeFile("Load_1.m6", test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/model/HAMSTAD_BM4_LOAD.m6"));
		test::HeatProject p;
		p.m_module = module;
		p.m_lambdaSelection = "LambdaMoistureDependent";
		p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
										+ test::simulationFlag("UseStrictMaterialChecks", false);
		p.m_materials = test::materialReference("Load", "${Project Directory}/Load_1.m6");
		p.m_xSteps = test::steps(3, 0.01);
		p.m_assignments = test::assignment("Material", "Element", "Load", "0 0 2 0");
		initModelFrom(p.text(), "wall.h6p", false);
	}
};

} // namespace


TEST_F(ErrorWeightTest, MoistureNearSaturationIsResolvedThroughTheStorage) {
	ASSERT_NO_FATAL_FAILURE(init());
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_TRUE(m.hasErrorWeightsFunction());
	const STEPRA::IntegratorErrorControlled & tolerances =
		dynamic_cast<const STEPRA::IntegratorErrorControlled &>(*m.integratorInterface());
	ASSERT_EQ(tolerances.m_absTolVec.size(), 6u);
	const double rtol = tolerances.m_relTol;
	const double * atol = tolerances.m_absTolVec.data();

	// energy, then moisture of each element: in the storage table's wettest interval (suction
	// 1 Pa to 1000 Pa, Theta_l 0.157 to 0.156987, 4.3333e-6 per decade of suction), on its
	// steepest part (0.1411 to 0.1173 between pC 4.6 and 4.7) and dry
	std::vector<double> y = {5e8, 156.995, 5e8, 130, 5e8, 2};
	std::vector<double> w(6);
	ASSERT_EQ(m.calculateErrorWeights(y.data(), w.data()), STEPRA::ModelInterface::CalculationSuccess);
	// the integrator's own weights, bit for bit, where the storage is not flat
	for (unsigned int i : {0u, 2u, 3u, 4u, 5u})
		EXPECT_EQ(w[i], 1.0 / (rtol * std::fabs(y[i]) + atol[i])) << i;
	// the wettest interval: the moisture of 100 times a unit of ln(suction), rho_w 1.3e-5/3 / ln 10
	// = 0.18819 kg/m3, takes the place of |w|, 157 kg/m3 (a tolerance 834 times finer)
	const double resolved = 100 * 1000 * (0.157 - 0.156987) / 3 / std::log(10.0);
	EXPECT_NEAR(w[1] * (rtol * resolved + atol[1]), 1, 1e-9);
	EXPECT_GT(w[1], 500 / (rtol * 156.995 + atol[1]));
	EXPECT_TRUE(m.renewNewtonMatrixEveryStep());

	// over-saturated: the wettest interval goes on
	y[1] = 158;
	ASSERT_EQ(m.calculateErrorWeights(y.data(), w.data()), STEPRA::ModelInterface::CalculationSuccess);
	EXPECT_NEAR(w[1] * (rtol * resolved + atol[1]), 1, 1e-9);

	// nothing near saturation: the integrator's weights everywhere, and its own Newton matrix policy
	y[1] = 100;
	ASSERT_EQ(m.calculateErrorWeights(y.data(), w.data()), STEPRA::ModelInterface::CalculationSuccess);
	for (unsigned int i = 0; i < 6; ++i)
		EXPECT_EQ(w[i], 1.0 / (rtol * std::fabs(y[i]) + atol[i])) << i;
	EXPECT_FALSE(m.renewNewtonMatrixEveryStep());
}


TEST_F(ErrorWeightTest, ModelsWithoutMoistureKeepTheIntegratorsWeights) {
	ASSERT_NO_FATAL_FAILURE(init("BEHeat"));
	EXPECT_FALSE(ModelImpl::m_self->hasErrorWeightsFunction());
	EXPECT_FALSE(ModelImpl::m_self->renewNewtonMatrixEveryStep());
}
