// Driving rain, short- and long-wave radiation at surfaces, rain penetration behind a cladding,
// radiation exchange across a cavity and solar absorption inside a translucent layer: states and
// climate values written by hand into a small wall model, one module evaluated, compared with the
// value computed by hand in the comment; and the energy and moisture balances of the whole
// evaluation with all of them active.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Disc.h>

#include <HM_AbstractModuleSource.h>
#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBCFluxRain.h>
#include <HM_ModuleBCFluxRainEnthalpy.h>
#include <HM_ModuleHelpers.h>
#include <HM_Quantities.h>

#include "HygrothermalWallProject.h"
#include "ModelTest.h"
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;
typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;
typedef HYGRION::FieldCond FC;

namespace {

const double SIGMA = 5.67e-8;

/*! Seven 10 mm elements: brick 0-3, air 4, brick 5-6. Left interface (lower boundary of element
	0): driving rain (imposed) and heat exchange. Right interface (upper boundary of element 6),
	a south wall (orientation 180, inclination 90 degrees): driving rain, short-wave (imposed,
	a 0.6) and long-wave radiation (sky and ground, eps 0.9), heat exchange. Field conditions:
	rain penetration into elements 0-2 from the right interface's rain (RainFraction 0.1), a
	cavity between elements 3 and 5 (eps 0.9 on both sides), volume absorption of 500 W/m2 in
	elements 0-1 entering at the left face (reflection 0.1, extinction 10 1/m).
*/
class RainRadiationModulesTest : public test::ModelTest {
protected:
	void SetUp() override {
		test::HygroMaterial brick;
		writeFile("Brick_1.m6", test::hygroMaterialText(brick));
		test::HygroMaterial air;
		air.name = "Air";
		air.flags = "AIR WATER_TIGHT";
		air.rho = 1.2;
		air.ce = 1000;
		air.thetaPor = 0.999;
		air.thetaEff = 0.999;
		air.storage = test::materialFunction("Theta_l(RH)", "0 0.99 1", "0 0.001 0.999");
		air.transport = test::materialFunction("lgKl(Theta_l)", "0 0.999", "-20 -10");
		air.transportParameters = "  MEW                      = 1 -\n";
		writeFile("Air_3.m6", test::hygroMaterialText(air));
	}

	static std::string rainCondition(const std::string & name) {
		return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"WindDrivenRain\" kind=\"ImposedFlux\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"MinRainTemperature\" unit=\"C\">-100</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"ExposureCoefficient\" unit=\"---\">1</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"RainExposureFactor\" unit=\"---\">1</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"RainDepositionFactor\" unit=\"---\">0.5</KOR:Parameter>\n"
			   "\t\t\t\t<CCReference type=\"Temperature\">10 C</CCReference>\n"
			   "\t\t\t\t<CCReference type=\"RelativeHumidity\">80 %</CCReference>\n"
			   "\t\t\t\t<CCReference type=\"RainFluxNormal\">0 l/m2s</CCReference>\n"
			   "\t\t\t\t<CCReference type=\"RainFluxHorizontal\">0 l/m2s</CCReference>\n"
			   "\t\t\t\t<CCReference type=\"WindDirection\">180 Deg</CCReference>\n"
			   "\t\t\t\t<CCReference type=\"WindVelocity\">4 m/s</CCReference>\n"
			   "\t\t\t</BoundaryCondition>\n";
	}

	static std::string wall(const std::string & name, const std::vector<std::string> & bcs) {
		std::string text = "\t\t\t<Interface name=\"" + name + "\" type=\"Detailed\">\n"
						   "\t\t\t\t<KOR:Parameter name=\"Orientation\" unit=\"Deg\">180</KOR:Parameter>\n"
						   "\t\t\t\t<KOR:Parameter name=\"Inclination\" unit=\"Deg\">90</KOR:Parameter>\n";
		for (const std::string & bc : bcs)
			text += "\t\t\t\t<BCReference>" + bc + "</BCReference>\n";
		return text + "\t\t\t</Interface>\n";
	}

	test::HeatProject project() const {
		test::HeatProject p;
		p.m_module = "BEHeatMoisture";
		p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
										+ test::defaultRelativeHumidity(60)
										+ test::simulationFlag("UseKirchhoffPotential", false)
										+ test::simulationFlag("PreventOverfilling", false);
		p.m_materials = test::materialReference("Brick", "${Project Directory}/Brick_1.m6")
						+ test::materialReference("Air", "${Project Directory}/Air_3.m6");
		p.m_xSteps = test::steps(7, 0.01);
		p.m_interfaces = wall("Left", {"Left rain", "Left heat"})
						 + wall("Right", {"Right rain", "Right sw", "Right lw", "Right heat"});
		p.m_boundary = rainCondition("Left rain") + test::exchangeCondition("Left heat", 8, 20)
					   + rainCondition("Right rain")
					   + "\t\t\t<BoundaryCondition name=\"Right sw\" type=\"ShortWaveRadiation\" kind=\"ImposedFlux\">\n"
						 "\t\t\t\t<KOR:Parameter name=\"SurfaceAbsorptionCoefficient\" unit=\"---\">0.6</KOR:Parameter>\n"
						 "\t\t\t\t<CCReference type=\"SWRadiationImposed\">500 W/m2</CCReference>\n"
						 "\t\t\t</BoundaryCondition>\n"
						 "\t\t\t<BoundaryCondition name=\"Right lw\" type=\"LongWaveRadiation\" kind=\"LongWaveComponents\">\n"
						 "\t\t\t\t<KOR:Parameter name=\"SurfaceEmissionCoefficient\" unit=\"-\">0.9</KOR:Parameter>\n"
						 "\t\t\t\t<KOR:Flag name=\"IncludeGround\">true</KOR:Flag>\n"
						 "\t\t\t\t<CCReference type=\"LWRadiationSkyEmission\">300 W/m2</CCReference>\n"
						 "\t\t\t\t<CCReference type=\"LWRadiationGroundEmission\">350 W/m2</CCReference>\n"
						 "\t\t\t\t<CCReference type=\"LWRadiationFlux\">0 W/m2</CCReference>\n"
						 "\t\t\t</BoundaryCondition>\n"
					   + test::exchangeCondition("Right heat", 25, 5);
		p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 6 0")
						  + test::assignment("Material", "Element", "Air", "4 0 4 0")
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", "6 0 6 0")
						  + test::assignment("FieldCondition", "Element", "Penetration", "0 0 2 0")
						  + test::assignment("FieldCondition", "Element", "Cavity", "3 0 5 0")
						  + test::assignment("FieldCondition", "Element", "Absorption", "0 0 1 0");
		return p;
	}

	static std::string fieldConditions() {
		return "\t\t<FieldConditions>\n"
			   "\t\t\t<FieldCondition name=\"Penetration\" type=\"RainSource\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"RainFraction\" unit=\"---\">0.1</KOR:Parameter>\n"
			   "\t\t\t\t<FlowDirection>1</FlowDirection>\n"
			   "\t\t\t\t<OtherInterfaceReference>Right</OtherInterfaceReference>\n"
			   "\t\t\t</FieldCondition>\n"
			   "\t\t\t<FieldCondition name=\"Cavity\" type=\"LongWaveRadiation\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"LeftEmissionCoefficient\" unit=\"-\">0.9</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"RightEmissionCoefficient\" unit=\"-\">0.9</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"TopEmissionCoefficient\" unit=\"-\">1</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"BottomEmissionCoefficient\" unit=\"-\">1</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Flag name=\"LongWaveRadiationX\">true</KOR:Flag>\n"
			   "\t\t\t</FieldCondition>\n"
			   "\t\t\t<FieldCondition name=\"Absorption\" type=\"VolumeAbsorption\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"Reflection\" unit=\"---\">0.1</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"Extinction\" unit=\"1/m\">10</KOR:Parameter>\n"
			   "\t\t\t\t<FlowDirection>1</FlowDirection>\n"
			   "\t\t\t\t<CCReference type=\"SWRadiationImposed\">500 W/m2</CCReference>\n"
			   "\t\t\t</FieldCondition>\n"
			   "\t\t</FieldConditions>\n";
	}

	/*! Writes the project, sets the model up and evaluates it once at time 0. */
	void init(const test::HeatProject & p) {
		std::string text = p.text();
		const std::string anchor = "\t\t</BoundaryConditions>\n";
		text.insert(text.find(anchor) + anchor.size(), fieldConditions());
		initModelFrom(text, "wall.h6p", true);
	}

	static const HYGRION::Side & leftFace(unsigned int e) { return *ModelImpl::m_self->m_elements[e].m_sides[0]; }
	static const HYGRION::Side & rightFace(unsigned int e) { return *ModelImpl::m_self->m_elements[e].m_sides[1]; }

	static BC & bc(const std::string & name) {
		for (BC & b : ModelImpl::m_self->m_project.m_conditions.m_bcList)
			if (b.m_name == name)
				return b;
		throw std::runtime_error("no boundary condition " + name);
	}
	static FC & fc(const std::string & name) {
		for (FC & f : ModelImpl::m_self->m_project.m_conditions.m_fcList)
			if (f.m_name == name)
				return f;
		throw std::runtime_error("no field condition " + name);
	}
	static HYGRION::Interface & iface(const std::string & name) {
		for (HYGRION::Interface & i : ModelImpl::m_self->m_project.m_conditions.m_interfaceList)
			if (i.m_name == name)
				return i;
		throw std::runtime_error("no interface " + name);
	}
	/*! Sets the current value of a climate condition of a boundary or field condition. */
	template <typename Cond>
	static void climate(const Cond & c, CC::condition_t type, double value) {
		ASSERT_NE(c.m_climateConds[type], nullptr);
		const_cast<CC *>(c.m_climateConds[type])->m_currentValue = value;
	}

	/*! Evaluates one module's flux of the side and returns its slot. */
	static double flux(const char * module, const HYGRION::Side & side, const char * name) {
		HYGRION_MODEL::AbstractModuleFlux * m = test::fluxModule(module);
		EXPECT_NE(m, nullptr) << module;
		if (m == nullptr)
			return 0;
		// the surface temperature first, as in the flux phase of an evaluation
		ModelImpl::m_self->updateSurfaceTemperatures(&side.m_index, 1);
		m->updateFlux(side.m_index);
		return ModelImpl::m_self->m_sideFluxQuantities[side.m_index][test::slot(KOR::Quantity::BCFLUX, name)];
	}
	/*! The slot of the side without evaluating. */
	static double stored(const HYGRION::Side & side, const char * name) {
		return ModelImpl::m_self->m_sideFluxQuantities[side.m_index][test::slot(KOR::Quantity::BCFLUX, name)];
	}

	static HYGRION_MODEL::AbstractModuleSource * sourceModule(const std::string & identifier) {
		for (const std::unique_ptr<HYGRION_MODEL::AbstractModuleSource> & s : ModelImpl::m_self->m_sourceModules)
			if (identifier == s->identifier())
				return s.get();
		return nullptr;
	}
	/*! Evaluates one source module in the element and returns its slot. */
	static double source(const char * module, unsigned int e, const char * name) {
		HYGRION_MODEL::AbstractModuleSource * s = sourceModule(module);
		EXPECT_NE(s, nullptr) << module;
		if (s == nullptr)
			return 0;
		s->updateSources(e);
		return ModelImpl::m_self->m_elementSourceQuantities[e][test::slot(KOR::Quantity::SOURCE, name)];
	}

	static void setFlag(HYGRION::Init::flag_t flag, const char * name, bool on) {
		ModelImpl::m_self->m_project.m_init.m_flag[flag].setOrClear(name, on);
	}
};

} // namespace


TEST_F(RainRadiationModulesTest, KeptRadiationAndRainFluxesEqualAFullEvaluation) {
	// Without field conditions every module's fluxes are side-local: an evaluation at an
	// unchanged time (a group of a difference-quotient Jacobian) computes only the sides of the
	// changed elements, with the surface temperature of a changed boundary element solved anew.
	// For random states and random choices of changed elements the derivatives equal bit for bit
	// those of a full evaluation of the same states (after a time change), with rain on both
	// walls, short- and long-wave radiation on the right one.
	test::HeatProject p = project();
	p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 6 0")
					  + test::assignment("Material", "Element", "Air", "4 0 4 0")
					  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
					  + test::assignment("Interface", "Right", "Right", "6 0 6 0");
	initModelFrom(p.text(), "wall.h6p", true);
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_TRUE(m.m_sourceModules.empty());
	climate(bc("Left rain"), CC::CC_RAIN_FLUX_NORMAL, 2e-5);
	climate(bc("Right rain"), CC::CC_RAIN_FLUX_NORMAL, 3e-5);
	std::mt19937 random(5);
	const std::vector<double> y = test::randomHygrothermalStates(m, random);
	EXPECT_GT(test::expectKeptEvaluationsEqualFull(m, random, y, 3600, 12), 0u);
	// the rain entered, the sun and the sky acted on the right wall
	const HYGRION::Side & right = rightFace(6);
	EXPECT_LT(stored(right, Q::BCFlux::FluxRain), 0);
	EXPECT_LT(stored(right, Q::BCFlux::FluxShortWaveRadiationGlobal), 0);
	EXPECT_NE(stored(right, Q::BCFlux::FluxLongWaveRadiation), 0);
}


TEST_F(RainRadiationModulesTest, RainLoadsOfTheThreeKinds) {
	init(project());
	const HYGRION::Side & right = rightFace(6);		// upper boundary: stored negated
	BC & rain = bc("Right rain");
	climate(rain, CC::CC_RAIN_FLUX_NORMAL, 2e-5);
	climate(rain, CC::CC_RAIN_FLUX_HORIZONTAL, 1.0 / 3600);		// 1 mm/h
	climate(rain, CC::CC_WIND_DIRECTION, KOR::PI);				// normal to the south wall
	climate(rain, CC::CC_WIND_VELOCITY, 4);
	struct Case {
		BC::kind_t	kind;
		double		gn;
	};
	// imposed: the climate value; standard model: (2/9) 4 (3600 R_h)^(8/9) 0.32224 / 3600 with
	// 3600 R_h = 1: 7.95654e-5; ASHRAE 160: 1 * 0.5 * 0.2 * 4 * 1 * R_h = 1.11111e-4
	const Case cases[] = {
		{BC::BK_IMPOSEDFLUX, 2e-5},
		{BC::BK_STANDARDRAINMODEL, 7.956544e-5},
		{BC::BK_ASHRAE160RAINMODEL, 0.4 / 3600}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.kind);
		rain.m_kind = c.kind;
		EXPECT_NEAR(flux("BCFluxRain", right, Q::BCFlux::FluxRainNormal), -c.gn, 1e-6 * c.gn);
	}
}


TEST_F(RainRadiationModulesTest, RainAbsorptionLimits) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & right = rightFace(6);
	const double d = right.m_distance;
	ASSERT_GT(d, 0);
	BC & rain = bc("Right rain");
	// what the outer half of the 10 mm element carries from a saturated surface: 2 (psi(THETA_EFF
	// 0.28) - psi(theta_l)) / d with the brick's Kirchhoff potential psi; storage cap
	// 0.28 1000 V/A = 2.8 kg/m2s
	MM::MoistureTransport & t = const_cast<MM::Material &>(*m.m_elements[6].m_material).m_moistureTransport[MM::MD_U];
	auto uptake = [&](double thetaL) { return 2 * (t.Psi_Thetal(0.28) - t.Psi_Thetal(thetaL)) / d; };
	const double cap = 0.28 * 1000 * m.m_elements[6].m_V / right.m_area;
	ASSERT_NEAR(cap, 2.8, 1e-12);
	ASSERT_GT(uptake(0.1), 1e-6);
	ASSERT_LT(uptake(0.1), 1);

	// without PreventOverfilling the smaller of the rain and the uptake's limit smoothly, gn (1 +
	// (gn/gmax)^4)^(-1/4), and the element's potential that of its saturation line where its
	// pressure lies on it: the line's mean conductivity between THETA_EFF - 1e-5 and THETA_EFF,
	// (psi(0.28) - psi(0.28 - 1e-5)) / -pl(0.28 - 1e-5); an oversaturated element at its line's
	// pressure p > 0 presses 2 K p / d out, and that runs off with the rain
	const MM::Material & brick = *m.m_elements[6].m_material;
	const double plLine = brick.m_moistureStorage.pl_Thetal(0.28 - 1e-5, KOR::T_DEFAULT, -1);
	ASSERT_LT(plLine, 0);
	struct Case {
		const char *	name;
		double			gn;
		double			thetaL;
		double			slf;		///< SurfaceLiquidFraction, 0: not given
		bool			kirchhoff;
		double			psiScale;	///< factor on the brick's Kirchhoff potential
		double			share;		///< limit: this share of the uptake; > 1: the cap
	};
	const Case cases[] = {
		{"all absorbed", 1e-6, 0.1, 0, false, 1, 1},
		{"limited by the uptake", 1, 0.1, 0, false, 1, 1},
		{"a wetter element takes less", 1, 0.25, 0, false, 1, 1},
		{"a saturated element takes nothing", 1, 0.28, 0, false, 1, 1},
		{"an oversaturated one neither", 1, 0.29, 0, false, 1, 1},
		{"storage cap", 10, 0.1, 0, false, 1e7, 2},
		{"surface liquid fraction 0.5 counts as 1", 1, 0.1, 0.5, false, 1, 1},
		{"surface liquid fraction 2 halves the uptake", 1, 0.1, 2, false, 1, 0.5},
		{"... also with the Kirchhoff potential", 1, 0.1, 2, true, 1, 0.5},
		{"Kirchhoff potential: no storage cap", 1e4, 0.1, 0, true, 1e7, 1},
	};
	const KOR::LinearSpline psi = t.m_psi;
	for (bool limited : {true, false}) {
		setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", limited);
		for (const Case & c : cases) {
			SCOPED_TRACE(std::string(c.name) + (limited ? ", PreventOverfilling on" : ", PreventOverfilling off"));
			std::vector<double> y = psi.m_y;
			for (double & v : y)
				v *= c.psiScale;
			t.m_psi.setValues(psi.m_x, y);
			// the prepared material evaluates through its look-ups: made again for the changed table
			t.buildLookups();
			climate(rain, CC::CC_RAIN_FLUX_NORMAL, c.gn);
			test::state(6, Q::State::LiquidContent) = c.thetaL;
			// the pressure of the content: on the line above THETA_EFF - 1e-5, far below it else
			const double pl = c.thetaL > 0.28 ? plLine * (0.28 - c.thetaL) / 1e-5 : -1e5;
			test::state(6, Q::State::LiquidPressure) = pl;
			if (c.slf > 0)
				rain.m_para[BC::P_SURFACE_LIQUID_FRACTION].set("SurfaceLiquidFraction", c.slf);
			else
				rain.m_para[BC::P_SURFACE_LIQUID_FRACTION] = KOR::Parameter();
			setFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL, "UseKirchhoffPotential", c.kirchhoff);
			double gmax;
			if (c.share > 1)
				gmax = cap;
			else if (c.thetaL > 0.28) {
				const double K = (t.Psi_Thetal(0.28) - t.Psi_Thetal(0.28 - 1e-5)) / -plLine;
				gmax = limited ? 0 : -2 * K * pl / d;
			}
			else
				gmax = c.share * uptake(c.thetaL);
			double ga;
			if (limited || gmax <= 0)
				ga = std::min(c.gn, gmax);
			else if (c.share > 1) {
				// the cap bounds the smooth minimum of the rain and the uptake (here far above both)
				const double g = uptake(c.thetaL);
				ASSERT_GT(g, 100 * c.gn);
				ga = std::min(c.gn / std::pow(1 + std::pow(c.gn / g, 4), 0.25), cap);
			}
			else
				ga = c.gn / std::pow(1 + std::pow(c.gn / gmax, 4), 0.25);
			if (c.share <= 1 && c.thetaL < 0.28 && c.gn > gmax) {
				ASSERT_LT(ga, c.gn);
			}
			EXPECT_NEAR(flux("BCFluxRain", right, Q::BCFlux::FluxRain), -ga, 1e-12 * (std::fabs(ga) + 1e-6));
			EXPECT_NEAR(stored(right, Q::BCFlux::FluxRainNormal), -c.gn, 1e-15);
		}
	}
	t.m_psi = psi;
	t.buildLookups();
}


// Without the limit the uptake is the smaller of the rain and what the element's pressure lets
// in, smoothly: never above either, each of them where the other is far larger, 2^(-1/4) of
// both where they are equal, and rising with each.
TEST(RainUptakeWithoutTheLimit, SmoothMinimumOfRainAndPressureLimit) {
	using HYGRION_MODEL::ModuleBCFluxRain;
	for (double rain : {1e-6, 1.57e-3, 1.0}) {
		SCOPED_TRACE(rain);
		double last = 0;
		for (double ratio = 1e-4; ratio <= 1e4; ratio *= 1.5) {
			const double limit = ratio * rain;
			const double uptake = ModuleBCFluxRain::smoothUptake(rain, limit);
			EXPECT_LE(uptake, std::min(rain, limit) * (1 + 1e-15)) << ratio;
			EXPECT_GT(uptake, last) << ratio;
			last = uptake;
			// the other far: the smaller one within 1e-7
			if (ratio >= 100) {
				EXPECT_NEAR(uptake, rain, 1e-7 * rain) << ratio;
			}
			if (ratio <= 0.01) {
				EXPECT_NEAR(uptake, limit, 1e-7 * limit) << ratio;
			}
			EXPECT_GE(ModuleBCFluxRain::smoothUptake(1.01 * rain, limit), uptake * (1 - 1e-15)) << ratio;
		}
		EXPECT_NEAR(ModuleBCFluxRain::smoothUptake(rain, rain), rain / std::sqrt(std::sqrt(2.0)), 1e-15 * rain);
	}
}


// Without the limit the module looks at the accepted state (a full evaluation after the step)
// only after steps at which rain ran off a surface and the two steps after: not in dry hours nor
// while every surface takes up all the rain; never with the limit.
TEST_F(RainRadiationModulesTest, StepHookOnlyWhileRainRunsOff) {
	init(project());
	HYGRION_MODEL::ModuleBCFluxRain * rain = dynamic_cast<HYGRION_MODEL::ModuleBCFluxRain *>(test::fluxModule("BCFluxRain"));
	ASSERT_NE(rain, nullptr);
	ASSERT_FALSE(rain->m_rainSides.empty());
	test::state(6, Q::State::LiquidContent) = 0.1;
	test::state(6, Q::State::LiquidPressure) = -1e5;
	const HYGRION::Side & right = rightFace(6);
	auto evaluate = [&](double gn) {
		for (BC & b : ModelImpl::m_self->m_project.m_conditions.m_bcList)
			if (b.m_type == BC::BC_WIND_DRIVEN_RAIN)
				climate(b, CC::CC_RAIN_FLUX_NORMAL, gn);
		for (unsigned int side : rain->m_rainSides) {
			ModelImpl::m_self->updateSurfaceTemperatures(&side, 1);
			rain->updateFlux(side);
		}
	};
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", false);
	// all of it taken up, no rain
	for (double gn : {1e-9, 0.0}) {
		evaluate(gn);
		EXPECT_FALSE(rain->needStepCompleted(0)) << gn;
	}
	// running off (the element takes up less than the load 1), then all taken up again: the step
	// at which it ran off and the two after it look at their accepted states
	evaluate(1);
	ASSERT_LT(-stored(right, Q::BCFlux::FluxRain), 0.98);
	EXPECT_TRUE(rain->needStepCompleted(0));
	rain->stepCompleted(0);
	EXPECT_TRUE(rain->needsFreshJacobian());
	evaluate(1e-9);
	for (bool fresh : {true, false}) {
		EXPECT_TRUE(rain->needStepCompleted(0));
		rain->stepCompleted(0);
		EXPECT_EQ(rain->needsFreshJacobian(), fresh);
	}
	EXPECT_FALSE(rain->needStepCompleted(0));
	// with the limit never
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	evaluate(1);
	EXPECT_FALSE(rain->needStepCompleted(0));
}


TEST_F(RainRadiationModulesTest, NoRainAndOverfilling) {
	init(project());
	const HYGRION::Side & right = rightFace(6);
	BC & rain = bc("Right rain");
	test::state(6, Q::State::LiquidContent) = 0.25;
	// the uptake from a saturated surface through the outer half of the element (below the load 1)
	const MM::MoistureTransport & t = ModelImpl::m_self->m_elements[6].m_material->m_moistureTransport[MM::MD_U];
	auto uptake = [&](double thetaL) { return 2 * (t.Psi_Thetal(0.28) - t.Psi_Thetal(thetaL)) / right.m_distance; };
	const double gn = 1;
	ASSERT_LT(uptake(0.2), gn);

	// MinRainTemperature equal to the air temperature 10 C, a negative and a NaN load: no rain,
	// and no heat from it
	const double loads[] = {gn, -gn, std::numeric_limits<double>::quiet_NaN()};
	for (double gn : loads) {
		climate(rain, CC::CC_RAIN_FLUX_NORMAL, gn);
		rain.m_para[BC::P_MIN_RAIN_TEMPERATURE].set("MinRainTemperature", gn > 0 ? 283.15 : 200.0);
		SCOPED_TRACE(gn);
		EXPECT_EQ(flux("BCFluxRain", right, Q::BCFlux::FluxRain), 0);
		EXPECT_EQ(stored(right, Q::BCFlux::FluxRainNormal), 0);
		EXPECT_EQ(flux("BCFluxRainEnthalpy", right, Q::BCFlux::FluxEnthalpyRain), 0);
		EXPECT_EQ(stored(right, Q::BCFlux::FluxRainRunoffCooling), 0);
	}
	rain.m_para[BC::P_MIN_RAIN_TEMPERATURE].set("MinRainTemperature", 283.0);
	climate(rain, CC::CC_RAIN_FLUX_NORMAL, gn);
	EXPECT_NEAR(flux("BCFluxRain", right, Q::BCFlux::FluxRain), -uptake(0.25), 1e-12 * uptake(0.25));

	// overfilling: the smooth step of (THETA_EFF - theta_l) over 2e-4: half at 1e-4 below, 0 at it
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	m_messages.setConsoleVerbosityLevel(4);
	m_messages.m_entries.clear();
	for (const std::pair<double, double> & c : {std::make_pair(0.28 - 1e-4, 0.5), std::make_pair(0.28, 0.0),
												std::make_pair(0.29, 0.0), std::make_pair(0.2, 1.0)}) {
		SCOPED_TRACE(c.first);
		test::state(6, Q::State::LiquidContent) = c.first;
		const double gmax = std::max(0.0, uptake(c.first)) * c.second;
		EXPECT_NEAR(flux("BCFluxRain", right, Q::BCFlux::FluxRain), -gmax, 1e-12 * gmax);
		EXPECT_NEAR(stored(right, Q::BCFlux::FluxRainNormal), -gn, 1e-18);
	}
	ASSERT_EQ(m_messages.m_entries.size(), 3u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Applying clipping to rain flux due to overfilling of boundary element. "
											"ThetaL = 0.2799  m3/m3, ThetaEff = 0.28 m3/m3");
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[ModuleBCFluxRain::updateFlux]");
	EXPECT_EQ(m_messages.m_entries[0].level, 4);
	// below verbosity 4 nothing is written
	m_messages.m_entries.clear();
	m_messages.setConsoleVerbosityLevel(3);
	test::state(6, Q::State::LiquidContent) = 0.28 - 1e-4;
	flux("BCFluxRain", right, Q::BCFlux::FluxRain);
	EXPECT_TRUE(m_messages.m_entries.empty());

	// no active condition: a schedule would switch it; without it in the interface's list, nothing
	iface("Right").m_boundaryConds[BC::BC_WIND_DRIVEN_RAIN].clear();
	EXPECT_EQ(flux("BCFluxRain", right, Q::BCFlux::FluxRain), 0);
	EXPECT_EQ(stored(right, Q::BCFlux::FluxRainNormal), 0);
}


TEST_F(RainRadiationModulesTest, RainEnthalpyAndRunoff) {
	// dew-point temperature of the rain: (283.15 - 163.35) 0.8^(1/8.02) + 163.35 = 279.8627 K;
	// (268.15 - 124.55) 0.8^(1/12.3) + 124.55 = 265.5683 K; saturated air: the air temperature
	using HYGRION_MODEL::ModuleBCFluxRainEnthalpy;
	EXPECT_NEAR(ModuleBCFluxRainEnthalpy::rainTemperature(283.15, 0.8), 279.8627, 1e-4);
	EXPECT_NEAR(ModuleBCFluxRainEnthalpy::rainTemperature(268.15, 0.8), 265.5683, 1e-4);
	EXPECT_DOUBLE_EQ(ModuleBCFluxRainEnthalpy::rainTemperature(273.15, 1), 273.15);
	EXPECT_DOUBLE_EQ(ModuleBCFluxRainEnthalpy::rainTemperature(260, 1), 260);

	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const double Train = ModuleBCFluxRainEnthalpy::rainTemperature(283.15, 0.8);

	// all absorbed at the lower boundary: H = 1e-4 4180 T_rain, no run-off (with the limit, which
	// takes the smaller of the rain and the uptake's limit as it is)
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	const HYGRION::Side & left = leftFace(0);
	climate(bc("Left rain"), CC::CC_RAIN_FLUX_NORMAL, 1e-4);
	test::state(0, Q::State::LiquidPressure) = -1e5;
	test::state(0, Q::State::LiquidContent) = 0.1;
	test::state(0, Q::State::Temperature) = 290;
	EXPECT_NEAR(flux("BCFluxRain", left, Q::BCFlux::FluxRain), 1e-4, 1e-18);
	EXPECT_NEAR(flux("BCFluxRainEnthalpy", left, Q::BCFlux::FluxEnthalpyRain), 1e-4 * 4180 * Train, 1e-9);
	EXPECT_EQ(stored(left, Q::BCFlux::FluxRainRunoffCooling), 0);

	// a water-tight surface element at 290 K: all runs off; the water leaves at the surface
	// temperature (exp(-200 / 0.418) ~ 0): Q = 4180 1e-4 (279.8627 - 290) = -4.23739 W/m2
	const MM::Material * brick = m.m_elements[0].m_material;
	m.m_elements[0].m_material = m.m_elements[4].m_material;		// air: WATER_TIGHT
	ASSERT_TRUE(HYGRION_MODEL::helpers::isWaterTight(*m.m_elements[0].m_material));
	EXPECT_EQ(flux("BCFluxRain", left, Q::BCFlux::FluxRain), 0);
	EXPECT_NEAR(stored(left, Q::BCFlux::FluxRainNormal), 1e-4, 1e-18);
	EXPECT_EQ(flux("BCFluxRainEnthalpy", left, Q::BCFlux::FluxEnthalpyRain), 0);
	EXPECT_NEAR(stored(left, Q::BCFlux::FluxRainRunoffCooling), -4.23739, 1e-5);
	m.m_elements[0].m_material = brick;

	// partial uptake at the upper boundary with heavy run-off: g_r = 1 - g_a, the water leaves at
	// T_out = T_s + (T_rain - T_s) exp(-200 / (g_r 4180)); all stored negated
	const HYGRION::Side & right = rightFace(6);
	climate(bc("Right rain"), CC::CC_RAIN_FLUX_NORMAL, 0.1);
	test::state(6, Q::State::LiquidPressure) = -1;
	test::state(6, Q::State::LiquidContent) = 0.1;
	test::state(6, Q::State::Temperature) = 290;
	const double ga = -flux("BCFluxRain", right, Q::BCFlux::FluxRain);
	ASSERT_GT(ga, 0);
	const double gr = 0.1 - ga;
	const double Tout = 290 + (Train - 290) * std::exp(-200 / (gr * 4180));
	EXPECT_NEAR(flux("BCFluxRainEnthalpy", right, Q::BCFlux::FluxEnthalpyRain), -ga * 4180 * Train, 1e-12);
	EXPECT_NEAR(stored(right, Q::BCFlux::FluxRainRunoffCooling), -4180 * gr * (Train - Tout), 1e-9);
	EXPECT_GT(stored(right, Q::BCFlux::FluxRainRunoffCooling), 0);		// a cooling, stored negated

	// without the limit an element above saturation, at its saturation line's pressure, presses
	// water out through the wetted surface (a negative uptake): that leaves at the element's
	// temperature, H = g_a 4180 T_s, and all the rain runs off beside it, g_r = 0.1
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", false);
	const MM::MoistureStorage & storage = m.m_elements[6].m_material->m_moistureStorage;
	test::state(6, Q::State::LiquidContent) = storage.m_thetaEff + 0.01;
	test::state(6, Q::State::LiquidPressure) = storage.pl_Thetal(storage.m_thetaEff - 1e-5, KOR::T_DEFAULT, -1)
											   * -0.01 / 1e-5;
	const double out = -flux("BCFluxRain", right, Q::BCFlux::FluxRain);
	ASSERT_LT(out, 0);
	const double TrunOff = 290 + (Train - 290) * std::exp(-200 / (0.1 * 4180));
	EXPECT_NEAR(flux("BCFluxRainEnthalpy", right, Q::BCFlux::FluxEnthalpyRain), -out * 4180 * 290, 1e-9);
	EXPECT_NEAR(stored(right, Q::BCFlux::FluxRainRunoffCooling), -4180 * 0.1 * (Train - TrunOff), 1e-9);
}


TEST_F(RainRadiationModulesTest, RainSetUpChecks) {
	init(project());
	HYGRION_MODEL::AbstractModuleFlux * rainModule = test::fluxModule("BCFluxRain");
	HYGRION_MODEL::AbstractModuleFlux * enthalpy = test::fluxModule("BCFluxRainEnthalpy");
	ASSERT_NE(rainModule, nullptr);
	ASSERT_NE(enthalpy, nullptr);
	EXPECT_EQ(enthalpy->evaluationPriority(), 2.0);
	EXPECT_EQ(rainModule->evaluationPriority(), 1.0);
	const unsigned int side = rightFace(6).m_index;
	BC & rain = bc("Right rain");
	ASSERT_EQ(test::catchKOR([&] { rainModule->prepareCalculations(side); }).what, "<no exception>");

	rain.m_kind = BC::BK_EXCHANGE;
	test::Caught c = test::catchKOR([&] { rainModule->prepareCalculations(side); });
	EXPECT_EQ(c.what, " Invalid kind type of the boundary condition 'Right rain'!");
	EXPECT_EQ(c.where, "[ModuleBCFluxRain::prepareCalculations]");

	// the model kinds need the interface's inclination
	rain.m_kind = BC::BK_STANDARDRAINMODEL;
	HYGRION::Interface & right = iface("Right");
	const KOR::Parameter inclination = right.m_para[HYGRION::Interface::P_INCLINATION];
	right.m_para[HYGRION::Interface::P_INCLINATION] = KOR::Parameter();
	c = test::catchKOR([&] { rainModule->prepareCalculations(side); });
	EXPECT_NE(c.what.find("Inclination"), std::string::npos) << c.what;
	EXPECT_EQ(c.where, "[ModuleBCFluxRain::prepareCalculations]");
	right.m_para[HYGRION::Interface::P_INCLINATION] = inclination;

	// a missing climate reference
	const CC * wind = rain.m_climateConds[CC::CC_WIND_VELOCITY];
	rain.m_climateConds[CC::CC_WIND_VELOCITY] = nullptr;
	c = test::catchKOR([&] { rainModule->prepareCalculations(side); });
	EXPECT_EQ(c.what.rfind("Invalid reference in boundary condition 'Right rain'", 0), 0u) << c.what;
	rain.m_climateConds[CC::CC_WIND_VELOCITY] = wind;
	const CC * rh = rain.m_climateConds[CC::CC_RELATIVE_HUMIDITY];
	rain.m_climateConds[CC::CC_RELATIVE_HUMIDITY] = nullptr;
	c = test::catchKOR([&] { enthalpy->prepareCalculations(side); });
	EXPECT_EQ(c.where, "[ModuleBCFluxRainEnthalpy::prepareCalculations]");
	rain.m_climateConds[CC::CC_RELATIVE_HUMIDITY] = rh;

	// a material without liquid conductivity: needed by the conductivity form, which a surface
	// liquid fraction above 1 selects even with the Kirchhoff potential
	MM::Material & brick = const_cast<MM::Material &>(*ModelImpl::m_self->m_elements[6].m_material);
	brick.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL] = KOR::LinearSpline();
	c = test::catchKOR([&] { rainModule->prepareCalculations(side); });
	EXPECT_EQ(c.what, "Kl(Thetal) function not available!");
	setFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL, "UseKirchhoffPotential", true);
	EXPECT_EQ(test::catchKOR([&] { rainModule->prepareCalculations(side); }).what, "<no exception>");
	rain.m_para[BC::P_SURFACE_LIQUID_FRACTION].set("SurfaceLiquidFraction", 2.0);
	EXPECT_EQ(test::catchKOR([&] { rainModule->prepareCalculations(side); }).what, "Kl(Thetal) function not available!");
}


TEST_F(RainRadiationModulesTest, ShortAndLongWaveRadiation) {
	init(project());
	const HYGRION::Side & right = rightFace(6);		// upper boundary: stored negated
	// imposed short wave, a 0.6 x 500 W/m2: direct 300, diffuse 0, global 300
	EXPECT_NEAR(flux("BCFluxShortWaveRadiation", right, Q::BCFlux::FluxShortWaveRadiationDirect), -300, 1e-12);
	EXPECT_EQ(stored(right, Q::BCFlux::FluxShortWaveRadiationDiffuse), 0);
	EXPECT_NEAR(stored(right, Q::BCFlux::FluxShortWaveRadiationGlobal), -300, 1e-12);
	BC & sw = bc("Right sw");
	sw.m_para[BC::P_SURFACE_ABSORPTION_COEFFICIENT].set("SurfaceAbsorptionCoefficient", 0.0);
	EXPECT_EQ(flux("BCFluxShortWaveRadiation", right, Q::BCFlux::FluxShortWaveRadiationGlobal), 0);

	// long wave on the wall at 283.15 K, eps 0.9: E = 5.67e-8 0.9 283.15^4 = 328.0136 W/m2;
	// (270 - E)/2 + (315 - E)/2 = -35.5136 with the ground, -29.0068 without. The surface emits
	// at its own temperature: a conductivity of 1e9 W/mK holds it at the element's (the surface
	// balance is checked below).
	test::state(6, Q::State::Temperature) = 283.15;
	test::state(6, Q::State::ThermalConductivity) = 1e9;
	BC & lw = bc("Right lw");
	EXPECT_NEAR(flux("BCFluxLongWaveRadiation", right, Q::BCFlux::FluxLongWaveRadiation), 35.5136, 1e-4);
	lw.m_flag[BC::F_INCLUDE_GROUND].setOrClear("IncludeGround", false);
	EXPECT_NEAR(flux("BCFluxLongWaveRadiation", right, Q::BCFlux::FluxLongWaveRadiation), 29.0068, 1e-4);
	// horizontal roof: sky only, weight 1: 270 - 328.0136
	HYGRION::Interface & wall = iface("Right");
	wall.m_para[HYGRION::Interface::P_INCLINATION].set("Inclination", 0.0);
	lw.m_flag[BC::F_INCLUDE_GROUND].setOrClear("IncludeGround", true);
	EXPECT_NEAR(flux("BCFluxLongWaveRadiation", right, Q::BCFlux::FluxLongWaveRadiation), 58.0136, 1e-4);
	// imposed black body radiation at the surface temperature: no net exchange
	lw.m_kind = BC::BK_IMPOSEDFLUX;
	lw.m_para[BC::P_SURFACE_EMISSION_COEFFICIENT].set("SurfaceEmissionCoefficient", 1.0);
	climate(lw, CC::CC_LW_RADIATION_FLUX, SIGMA * std::pow(283.15, 4));
	// (the surface is some 1e-9 K warmer than the element: 175 W/m2 over 2 1e9 / 0.01 W/m2K)
	EXPECT_NEAR(flux("BCFluxLongWaveRadiation", right, Q::BCFlux::FluxLongWaveRadiation), 0, 1e-8);
	lw.m_para[BC::P_SURFACE_EMISSION_COEFFICIENT].set("SurfaceEmissionCoefficient", 0.0);
	climate(lw, CC::CC_LW_RADIATION_FLUX, 400);
	EXPECT_EQ(flux("BCFluxLongWaveRadiation", right, Q::BCFlux::FluxLongWaveRadiation), 0);

	// the surface balance with the brick's 0.6 W/mK: the surface temperature T_s at which the
	// absorbed 300 W/m2, the long-wave balance eps L - eps sigma T_s^4 (L = 400 W/m2, eps 0.9)
	// and the convection 25 (5 C - T_s) together enter the element through the outer half of
	// it, 2 0.6 / 0.01 (T_s - 283.15). Solved here by bisection, the fluxes stored by the
	// modules must be those of that surface temperature.
	lw.m_para[BC::P_SURFACE_EMISSION_COEFFICIENT].set("SurfaceEmissionCoefficient", 0.9);
	sw.m_para[BC::P_SURFACE_ABSORPTION_COEFFICIENT].set("SurfaceAbsorptionCoefficient", 0.6);
	test::state(6, Q::State::ThermalConductivity) = 0.6;
	auto net = [](double T) {
		return 300 + 0.9 * 400 - 0.9 * SIGMA * std::pow(T, 4) + 25 * (278.15 - T) - 120 * (T - 283.15);
	};
	double lo = 250, hi = 350;
	for (int i = 0; i < 200; ++i)
		(net(0.5 * (lo + hi)) > 0 ? lo : hi) = 0.5 * (lo + hi);
	const double Ts = 0.5 * (lo + hi);
	EXPECT_NEAR(Ts, 284.6, 0.5);	// 300 W/m2 of sun warm the surface above the element
	const double qlw = 0.9 * 400 - 0.9 * SIGMA * std::pow(Ts, 4);
	const double qconv = 25 * (278.15 - Ts);
	EXPECT_NEAR(flux("BCFluxLongWaveRadiation", right, Q::BCFlux::FluxLongWaveRadiation), -qlw, 1e-6);
	EXPECT_NEAR(flux("BCFluxHeatConduction", right, Q::Flux::FluxHeatConduction), -qconv, 1e-6);
	EXPECT_NEAR(flux("BCFluxShortWaveRadiation", right, Q::BCFlux::FluxShortWaveRadiationGlobal), -300, 1e-12);
	// together what the half element conducts into the element
	EXPECT_NEAR(300 + qlw + qconv, 120 * (Ts - 283.15), 1e-6);

	// set-up checks
	HYGRION_MODEL::AbstractModuleFlux * swModule = test::fluxModule("BCFluxShortWaveRadiation");
	HYGRION_MODEL::AbstractModuleFlux * lwModule = test::fluxModule("BCFluxLongWaveRadiation");
	sw.m_kind = BC::BK_STANDARDRADIATIONMODEL;		// no climate data container in this project
	test::Caught c = test::catchKOR([&] { swModule->prepareCalculations(right.m_index); });
	EXPECT_EQ(c.what, "Missing short wave solar radiation data in MTEO for condition 'Right sw' with type 'Short wave "
					  "radiation'.");
	EXPECT_EQ(c.where, "[ModuleBCFluxShortWaveRadiation::prepareCalculations]");
	sw.m_kind = BC::BK_EXCHANGE;
	c = test::catchKOR([&] { swModule->prepareCalculations(right.m_index); });
	EXPECT_EQ(c.what, "Invalid kind type of the boundary condition 'Right sw' with type 'Short wave radiation'.");
	lw.m_climateConds[CC::CC_LW_RADIATION_FLUX] = nullptr;
	c = test::catchKOR([&] { lwModule->prepareCalculations(right.m_index); });
	EXPECT_EQ(c.what.rfind("Invalid reference in boundary condition 'Right lw'", 0), 0u) << c.what;
	EXPECT_EQ(c.where, "[ModuleBCFluxLongWaveRadiation::prepareCalculations]");
	wall.m_para[HYGRION::Interface::P_INCLINATION] = KOR::Parameter();
	c = test::catchKOR([&] { lwModule->prepareCalculations(right.m_index); });
	EXPECT_NE(c.what.find("Inclination"), std::string::npos) << c.what;
}


TEST_F(RainRadiationModulesTest, RainPenetrationSource) {
	init(project());
	BC & rain = bc("Right rain");
	climate(rain, CC::CC_RAIN_FLUX_NORMAL, 3e-4);
	ASSERT_NEAR(fc("Penetration").m_thickness, 0.03, 1e-15);
	// 0.1 3e-4 / 0.03 m = 1e-3 kg/m3s in each of the three elements, enthalpy 1e-3 283.15 4180
	for (unsigned int e = 0; e < 3; ++e) {
		test::state(e, Q::State::LiquidContent) = 0.1;
		EXPECT_NEAR(source("SourceRainPenetration", e, Q::Source::MoistureLoadRainPenetration), 1e-3, 1e-15) << e;
		EXPECT_NEAR(ModelImpl::m_self->m_elementSourceQuantities[e][test::slot(
						KOR::Quantity::SOURCE, Q::Source::MoistureLoadEnthalpyRainPenetration)],
					1e-3 * 283.15 * 4180, 1e-9) << e;
	}
	EXPECT_EQ(source("SourceRainPenetration", 3, Q::Source::MoistureLoadRainPenetration), 0);

	// the saturation throttle over 1e-6 below THETA_EFF 0.28
	for (const std::pair<double, double> & c : {std::make_pair(0.28 - 2e-6, 1.0), std::make_pair(0.28 - 5e-7, 0.5),
												std::make_pair(0.28, 0.0)}) {
		test::state(1, Q::State::LiquidContent) = c.first;
		EXPECT_NEAR(source("SourceRainPenetration", 1, Q::Source::MoistureLoadRainPenetration), 1e-3 * c.second, 1e-12)
			<< c.first;
	}
	test::state(1, Q::State::LiquidContent) = 0.1;

	// no source: air not above the minimum rain temperature, a negative load, no fraction
	rain.m_para[BC::P_MIN_RAIN_TEMPERATURE].set("MinRainTemperature", 283.15);
	EXPECT_EQ(source("SourceRainPenetration", 1, Q::Source::MoistureLoadRainPenetration), 0);
	rain.m_para[BC::P_MIN_RAIN_TEMPERATURE].set("MinRainTemperature", 200.0);
	climate(rain, CC::CC_RAIN_FLUX_NORMAL, -3e-4);
	EXPECT_EQ(source("SourceRainPenetration", 1, Q::Source::MoistureLoadRainPenetration), 0);
	climate(rain, CC::CC_RAIN_FLUX_NORMAL, 3e-4);
	fc("Penetration").m_para[FC::P_RAIN_FRACTION].set("RainFraction", 0.0);
	EXPECT_EQ(source("SourceRainPenetration", 1, Q::Source::MoistureLoadRainPenetration), 0);

	// set-up: the model kinds; ASHRAE needs no inclination, the standard model does
	HYGRION_MODEL::AbstractModuleSource * s = sourceModule("SourceRainPenetration");
	HYGRION::Interface & right = iface("Right");
	right.m_para[HYGRION::Interface::P_INCLINATION] = KOR::Parameter();
	rain.m_kind = BC::BK_ASHRAE160RAINMODEL;
	EXPECT_EQ(test::catchKOR([&] { s->prepareCalculations(0); }).what, "<no exception>");
	rain.m_kind = BC::BK_STANDARDRAINMODEL;
	test::Caught c = test::catchKOR([&] { s->prepareCalculations(0); });
	EXPECT_NE(c.what.find("Inclination"), std::string::npos) << c.what;
	EXPECT_EQ(c.where, "[ModuleSourceRainPenetration::prepareCalculations]");
	rain.m_kind = BC::BK_SURFACEVALUE;
	c = test::catchKOR([&] { s->prepareCalculations(0); });
	EXPECT_EQ(c.what, " Invalid kind type of the boundary condition 'Right rain'!");
	// every RainSource condition of the element is checked, not only the active (last) one
	FC later = fc("Penetration");
	later.m_name = "Later";
	later.m_otherInterfaceReference = "Elsewhere";
	std::vector<const FC *> & conditions = ModelImpl::m_self->m_elements[0].m_fieldConditions;
	conditions.insert(conditions.begin(), &later);
	ASSERT_EQ(HYGRION_MODEL::AbstractModuleSource::activeParametrization(ModelImpl::m_self->m_elements[0],
																		 FC::FC_RAIN_SOURCE), &fc("Penetration"));
	c = test::catchKOR([&] { s->prepareCalculations(0); });
	EXPECT_EQ(c.what, "Missing interface reference in field condition 'Later' with type 'A fraction of rain flow "
					  "is set as source ISO 15026 E.4'.\nInterface Elsewhere needs to be specified completly.");
	conditions.erase(conditions.begin());
	// an unknown interface
	fc("Penetration").m_otherInterfaceReference = "Nowhere";
	c = test::catchKOR([&] { s->prepareCalculations(0); });
	EXPECT_EQ(c.what, "Missing interface reference in field condition 'Penetration' with type 'A fraction of rain flow "
					  "is set as source ISO 15026 E.4'.\nInterface Nowhere needs to be specified completly.");
}


TEST_F(RainRadiationModulesTest, CavityRadiationExchange) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_elements[3].m_furtherLinks[0], &m.m_elements[5]);
	ASSERT_EQ(m.m_elements[5].m_furtherLinks[0], &m.m_elements[3]);
	// 5.67e-8 (303.15^4 - 293.15^4) / (1/0.9 + 1/0.9 - 1) = 49.1948 W/m2: 2459.74 W/m3 in a
	// 0.02 m element, 4919.48 W/m3 in these 0.01 m elements
	test::state(3, Q::State::Temperature) = 303.15;
	test::state(5, Q::State::Temperature) = 293.15;
	test::state(4, Q::State::Temperature) = 298.15;
	const double S = SIGMA * (std::pow(303.15, 4) - std::pow(293.15, 4)) / (2 / 0.9 - 1) / 0.01;
	ASSERT_NEAR(S * 0.01 / 0.02, 2459.74, 0.01);
	EXPECT_NEAR(source("SourceLongWaveRadExchange", 5, Q::Source::LongWaveRadiationLoad), S, 1e-9);
	EXPECT_NEAR(source("SourceLongWaveRadExchange", 3, Q::Source::LongWaveRadiationLoad), -S, 1e-9);
	EXPECT_EQ(source("SourceLongWaveRadExchange", 4, Q::Source::LongWaveRadiationLoad), 0);		// the air
	// equal temperatures: nothing
	test::state(5, Q::State::Temperature) = 303.15;
	EXPECT_EQ(source("SourceLongWaveRadExchange", 5, Q::Source::LongWaveRadiationLoad), 0);
	test::state(5, Q::State::Temperature) = 293.15;

	// a partner in y as well (emission 1 and 1: factor 1, width dy): both terms
	HYGRION::Element & e3 = m.m_elements[3];
	HYGRION::Element & e0 = m.m_elements[0];
	test::state(0, Q::State::Temperature) = 283.15;
	e3.m_furtherLinks[1] = &e0;
	const double Sy = SIGMA * (std::pow(283.15, 4) - std::pow(303.15, 4)) / e3.m_dy;
	EXPECT_NEAR(source("SourceLongWaveRadExchange", 3, Q::Source::LongWaveRadiationLoad), -S + Sy, 1e-9);
	e3.m_furtherLinks[1] = nullptr;
}


TEST_F(RainRadiationModulesTest, VolumeAbsorption) {
	init(project());
	// q = 0.9 500 = 450 W/m2 entering at x = 0: 450 (1 - e^-0.1) / 0.01 = 4282.32 W/m3 and
	// 450 (e^-0.1 - e^-0.2) / 0.01 = 3874.80 W/m3
	EXPECT_NEAR(source("SourceVolumeAbsorption", 0, Q::Source::ThermalLoadVolumeAbsorption), 4282.32, 0.01);
	EXPECT_NEAR(source("SourceVolumeAbsorption", 1, Q::Source::ThermalLoadVolumeAbsorption), 3874.80, 0.01);
	EXPECT_EQ(source("SourceVolumeAbsorption", 2, Q::Source::ThermalLoadVolumeAbsorption), 0);
	EXPECT_EQ(ModelImpl::m_self->m_elementSourceQuantities[0][test::slot(KOR::Quantity::SOURCE,
																		  Q::Source::VolumeAbsorptionOutRadiation)], 0);

	// two bands: weight 0.3 at 40 1/m, E(d) = 0.3 e^(-40 d) + 0.7 e^(-10 d); weight 1: the second alone
	FC & a = fc("Absorption");
	a.m_para[FC::P_EXTINCTION2].set("Extinction2", 40.0);
	auto E = [](double w, double d) { return w * std::exp(-40 * d) + (1 - w) * std::exp(-10 * d); };
	for (double w : {0.3, 1.0}) {
		a.m_para[FC::P_EXTINCTION2_WEIGHT].set("Extinction2Weight", w);
		EXPECT_NEAR(source("SourceVolumeAbsorption", 1, Q::Source::ThermalLoadVolumeAbsorption),
					450 * (E(w, 0.01) - E(w, 0.02)) / 0.01, 1e-9) << w;
	}
	// nothing without radiation
	climate(a, CC::CC_SW_RADIATION_IMPOSED, 1e-11);
	EXPECT_EQ(source("SourceVolumeAbsorption", 0, Q::Source::ThermalLoadVolumeAbsorption), 0);

	// set-up checks
	HYGRION_MODEL::AbstractModuleSource * s = sourceModule("SourceVolumeAbsorption");
	EXPECT_EQ(test::catchKOR([&] { s->prepareCalculations(0); }).what, "<no exception>");
	// a rotation-symmetric grid (one z width of 0) takes radiation along its axis (y) only
	HYGRION::Disc & disc = ModelImpl::m_self->m_project.m_discretization;
	const auto zSteps = disc.m_zSteps;
	disc.m_zSteps.m_data.assign(1, 0.0);
	ASSERT_EQ(disc.geometry(), HYGRION::Disc::GEOMETRY_RSYM);
	for (int direction : {0, 1, 2, 3, 4, 5}) {
		a.m_intPara[FC::IP_FLOW_DIRECTION].set("FlowDirection", direction);
		const test::Caught c = test::catchKOR([&] { s->prepareCalculations(0); });
		EXPECT_EQ(c.what, direction == 2 || direction == 3 ? "<no exception>"
														   : "Cannot use volume absorption model in x and z-direction when "
															 "using rotation symmetric geometry.") << direction;
	}
	disc.m_zSteps = zSteps;
	a.m_intPara[FC::IP_FLOW_DIRECTION] = KOR::IntPara();
	test::Caught c = test::catchKOR([&] { s->prepareCalculations(0); });
	EXPECT_EQ(c.what, "Missing parameter 'FlowDirection' from FC VolumeAbsorption.");
	EXPECT_EQ(c.where, "[ModuleSourceVolumeAbsorption::prepareCalculations]");
	a.m_climateConds[CC::CC_SW_RADIATION_IMPOSED] = nullptr;
	c = test::catchKOR([&] { s->updateSources(0); });
	EXPECT_EQ(c.what, "Could not find climate condition with type 'SWRadiationImposed' in volume absorption source "
					  "model 'Absorption'!");
	EXPECT_EQ(c.where, "[ModuleSourceVolumeAbsorption::updateSources]");
}


TEST_F(RainRadiationModulesTest, BalancesCloseWithAllModules) {
	// For any states, sum V dy/dt over all elements equals the area-weighted boundary inflows
	// plus the volume-weighted sources, for energy and moisture; the cavity exchange adds nothing
	// to the energy of the whole wall.
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	climate(bc("Right rain"), CC::CC_RAIN_FLUX_NORMAL, 3e-4);
	climate(bc("Left rain"), CC::CC_RAIN_FLUX_NORMAL, 1e-5);
	std::mt19937 random(11);
	std::uniform_real_distribution<double> temperature(275, 310);
	std::uniform_real_distribution<double> content(0.005, 0.25);
	for (int round = 0; round < 4; ++round) {
		std::vector<double> y(m.m_n);
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			const MM::Material & mat = *m.m_elements[e].m_material;
			const double T = temperature(random);
			const double mw = HYGRION_MODEL::helpers::isAir(mat) ? 0.01 * content(random) : 1000 * content(random);
			const double c = mat.m_paraStorage[MM::Material::RHO].value * mat.m_paraStorage[MM::Material::CE].value;
			y[2 * e] = (c + KOR::C_WATER * mw) * T;
			y[2 * e + 1] = mw;
		}
		std::vector<double> ydot(m.m_n);
		m.setY(y.data());
		ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
		double cavity = 0;
		for (unsigned int e = 0; e < m.m_nElements; ++e)
			cavity += m.m_elements[e].m_V * m.m_elementSourceQuantities[e][test::slot(KOR::Quantity::SOURCE,
																			  Q::Source::LongWaveRadiationLoad)];
		for (unsigned int k = 0; k < 2; ++k) {
			double stored = 0, gross = 0, inflow = 0, sources = 0;
			for (unsigned int e = 0; e < m.m_nElements; ++e) {
				stored += m.m_elements[e].m_V * ydot[2 * e + k];
				gross += std::fabs(m.m_elements[e].m_V * ydot[2 * e + k]);
				sources += m.m_elements[e].m_V * m.m_elementSources[e][k];
			}
			for (const HYGRION::Side & s : m.m_sides) {
				if (s.m_interface == nullptr)
					continue;
				const double f = m.m_sideFluxQuantities[s.m_index][k];
				inflow += (s.m_leftElement != nullptr ? -f : f) * s.m_area;
			}
			EXPECT_NEAR(stored, inflow + sources, 1e-12 * gross) << "equation " << k;
			EXPECT_NE(sources, 0) << "equation " << k;
		}
		EXPECT_NEAR(cavity, 0, 1e-12 * 1e3);
	}
}


namespace {

/*! The example project with its outside surface turned into a south-west facing wall under
	driving rain (standard rain model) and short- and long-wave radiation (sky and ground), all
	from the synthetic climate year of its CCD files (short wave: the imposed radiation of its
	CCD file, or with 'solarModel' the solar radiation model on the location climate file
	Location.epw), run for the year in steps of at most 10 min. As in the wall without them: the
	change of the wall's energy and moisture equals the time integrals of the summed surface
	fluxes, within 1e-3 of the gross exchange.
*/
void runExampleWallYear(bool solarModel) {
	test::TempDir dir;
	const std::filesystem::path examples = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples";
	std::filesystem::copy(examples, dir.path(), std::filesystem::copy_options::recursive);
	const std::string projectFile = dir.path() + "/two_layer_wall.h6p";
	std::string text;
	{
		std::ifstream in(projectFile);
		std::stringstream s;
		s << in.rdbuf();
		text = s.str();
	}
	auto insertAfter = [&text](const std::string & anchor, const std::string & what) {
		const std::size_t at = text.find(anchor);
		ASSERT_NE(at, std::string::npos) << anchor;
		text.insert(at + anchor.size(), what);
	};
	auto tabulated = [](const std::string & name, const std::string & type, const std::string & file) {
		return "\t\t\t<ClimateCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"TabulatedData\">\n"
			   "\t\t\t\t<Filename>${Project Directory}/climate/" + file + "</Filename>\n"
			   "\t\t\t\t<KOR:Flag name=\"Cyclic\">true</KOR:Flag>\n"
			   "\t\t\t\t<KOR:Flag name=\"UseInterpolation\">true</KOR:Flag>\n"
			   "\t\t\t</ClimateCondition>\n";
	};
	insertAfter("<Interface name=\"Outside\" type=\"Detailed\">\n",
				"\t\t\t\t<KOR:Parameter name=\"Orientation\" unit=\"Deg\">225</KOR:Parameter>\n"
				"\t\t\t\t<KOR:Parameter name=\"Inclination\" unit=\"Deg\">90</KOR:Parameter>\n"
				"\t\t\t\t<BCReference>Outside rain</BCReference>\n"
				"\t\t\t\t<BCReference>Outside short wave</BCReference>\n"
				"\t\t\t\t<BCReference>Outside long wave</BCReference>\n");
	insertAfter("<ClimateConditions>\n",
				tabulated("Rain", "RainFluxHorizontal", "OutdoorRainFluxHorizontal.ccd")
				+ tabulated("Wind velocity", "WindVelocity", "OutdoorWindVelocity.ccd")
				+ tabulated("Wind direction", "WindDirection", "OutdoorWindDirection.ccd")
				+ tabulated("Sky", "LWRadiationSkyEmission", "OutdoorSkyRadiation.ccd")
				+ tabulated("Ground", "LWRadiationGroundEmission", "OutdoorGroundRadiation.ccd")
				+ tabulated("Sun", "SWRadiationImposed", "OutdoorShortWaveRadiation.ccd"));
	insertAfter("<BoundaryConditions>\n",
				"\t\t\t<BoundaryCondition name=\"Outside rain\" type=\"WindDrivenRain\" kind=\"StandardRainModel\">\n"
				"\t\t\t\t<KOR:Parameter name=\"ExposureCoefficient\" unit=\"---\">1</KOR:Parameter>\n"
				"\t\t\t\t<KOR:Parameter name=\"MinRainTemperature\" unit=\"C\">0</KOR:Parameter>\n"
				"\t\t\t\t<CCReference type=\"Temperature\">Outdoor temperature</CCReference>\n"
				"\t\t\t\t<CCReference type=\"RelativeHumidity\">Outdoor RH</CCReference>\n"
				"\t\t\t\t<CCReference type=\"RainFluxHorizontal\">Rain</CCReference>\n"
				"\t\t\t\t<CCReference type=\"WindVelocity\">Wind velocity</CCReference>\n"
				"\t\t\t\t<CCReference type=\"WindDirection\">Wind direction</CCReference>\n"
				"\t\t\t</BoundaryCondition>\n"
				"\t\t\t<BoundaryCondition name=\"Outside short wave\" type=\"ShortWaveRadiation\" kind=\""
				+ std::string(solarModel ? "StandardRadiationModel" : "ImposedFlux") + "\">\n"
				"\t\t\t\t<KOR:Parameter name=\"SurfaceAbsorptionCoefficient\" unit=\"---\">0.6</KOR:Parameter>\n"
				"\t\t\t\t<CCReference type=\"SWRadiationImposed\">Sun</CCReference>\n"
				"\t\t\t</BoundaryCondition>\n"
				"\t\t\t<BoundaryCondition name=\"Outside long wave\" type=\"LongWaveRadiation\" kind=\"LongWaveComponents\">\n"
				"\t\t\t\t<KOR:Parameter name=\"SurfaceEmissionCoefficient\" unit=\"-\">0.9</KOR:Parameter>\n"
				"\t\t\t\t<KOR:Flag name=\"IncludeGround\">true</KOR:Flag>\n"
				"\t\t\t\t<CCReference type=\"LWRadiationSkyEmission\">Sky</CCReference>\n"
				"\t\t\t\t<CCReference type=\"LWRadiationGroundEmission\">Ground</CCReference>\n"
				"\t\t\t</BoundaryCondition>\n");
	auto integral = [](const std::string & name, const std::string & quantity, const std::string & unit) {
		return "\t\t\t<OutputFile name=\"" + name + "\">\n"
			   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
			   "\t\t\t\t<TimeType>Integral</TimeType>\n"
			   "\t\t\t\t<SpaceType>Single</SpaceType>\n"
			   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
			   "\t\t\t</OutputFile>\n"
			   "\t\t";
	};
	auto outside = [](const std::string & name) {
		return "\t\t<Assignment type=\"Output\" location=\"Left\">\n"
			   "\t\t\t<Reference>" + name + "</Reference>\n"
			   "\t\t\t<Range>0 0 0 0</Range>\n"
			   "\t\t</Assignment>\n\t";
	};
	insertAfter("<OutputFiles>\n\t\t",
				integral("RainAbsorbed", "FluxRain", "kg/m2") + integral("RainNormal", "FluxRainNormal", "kg/m2")
				+ integral("SunAbsorbed", "FluxShortWaveRadiationGlobal", "J/m2"));
	insertAfter("<Assignments>\n\t", outside("RainAbsorbed") + outside("RainNormal") + outside("SunAbsorbed"));
	if (solarModel)
		insertAfter("</BalanceEquationModule>\n",
					"\t\t\t<ClimateDataFilePath>${Project Directory}/climate/Location.epw</ClimateDataFilePath>\n");
	{
		std::ofstream out(projectFile, std::ios::trunc);
		out << text;
	}

	test::MessageCapture messages;
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	try {
		test::initModel(model, args, projectFile);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	for (const char * id : {"BCFluxRain", "BCFluxRainEnthalpy", "BCFluxShortWaveRadiation", "BCFluxLongWaveRadiation"})
		ASSERT_NE(test::fluxModule(id), nullptr) << id;
	test::runToEnd(model);

	const std::string results = dir.path() + "/two_layer_wall/results/";
	test::expectExampleYearBalancesClose(results);

	// rain fell on the wall and part of it was absorbed
	const double absorbed = test::readRows(results + "RainAbsorbed.h6o").values.back()[0];
	const double normal = test::readRows(results + "RainNormal.h6o").values.back()[0];
	EXPECT_GT(absorbed, 1);			// kg/m2 in the year
	EXPECT_LE(absorbed, normal * (1 + 1e-9));
	// the sun: 0.6 times the year's radiation of the climate file (hourly values, interpolated
	// linearly: the trapezoid sum over the cyclic year)
	std::ifstream sunFile(dir.path() + "/climate/OutdoorShortWaveRadiation.ccd");
	std::string line;
	std::vector<double> sun;
	while (std::getline(sunFile, line)) {
		std::istringstream in(line);
		double day, value;
		std::string clock;
		if (in >> day >> clock >> value && clock.size() == 8 && clock[2] == ':')
			sun.push_back(value);
	}
	ASSERT_EQ(sun.size(), 8760u);
	double energy = 0;
	for (std::size_t h = 0; h < sun.size(); ++h)
		energy += 0.5 * (sun[h] + sun[(h + 1) % sun.size()]) * 3600;
	const double sunAbsorbed = test::readRows(results + "SunAbsorbed.h6o").values.back()[0];
	if (solarModel) {
		// a south-west wall gets less than the radiation of the normal direction, but some
		EXPECT_GT(sunAbsorbed, 1e8);
		EXPECT_LT(sunAbsorbed, 0.6 * 8760 * 3600 * 750.0);
	}
	else
		EXPECT_NEAR(sunAbsorbed, 0.6 * energy, 5e-3 * 0.6 * energy);
}

} // namespace


TEST(RainRadiationWall, ExampleWallYearWithRainAndImposedRadiationClosesBalances) {
	runExampleWallYear(false);
}


TEST(RainRadiationWall, ExampleWallYearWithRainAndSolarModelClosesBalances) {
	runExampleWallYear(true);
}


TEST_F(RainRadiationModulesTest, ShortWaveFromTheSolarRadiationModel) {
	// a clear summer day of 800 W/m2 direct normal and 100 W/m2 diffuse horizontal radiation
	// at 51 N, 13.7 E; the south wall (surface of the right interface) at solar noon
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	MTEO::SolarRadiationModel & solar = m.m_solarRadiationModel;
	MTEO::ClimateDataLoader & climate = solar.m_climateDataLoader;
	const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 20, 50, 800, 100, 180, 2, 300, 101325, 0 };
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
		climate.m_data[q].assign(8760, values[q]);
	climate.m_timeZone = 1;
	solar.m_sunPositionModel.m_latitude = 51 * KOR::DEG2RAD;
	solar.m_sunPositionModel.m_longitude = 13.7 * KOR::DEG2RAD;
	climate.updateCheckBits();
	solar.setTime(2020, (171 * 24 + 12) * 3600.0);		// 21 June, 12:00 local standard time

	BC & sw = bc("Right sw");
	sw.m_kind = BC::BK_STANDARDRADIATIONMODEL;
	HYGRION_MODEL::AbstractModuleFlux * module = test::fluxModule("BCFluxShortWaveRadiation");
	const HYGRION::Side & right = rightFace(6);
	EXPECT_EQ(test::catchKOR([&] { module->prepareCalculations(right.m_index); }).what, "<no exception>");
	double direct, diffuse, incidence;
	solar.radiationLoad(iface("Right").m_surfaceId, direct, diffuse, incidence);
	// the sun stands about 62 degrees high in the south: the wall sees 800 cos(~62 deg) directly
	EXPECT_NEAR(direct, 800 * std::cos(incidence), 1e-9);
	EXPECT_GT(direct, 300);
	EXPECT_LT(direct, 420);
	EXPECT_GT(diffuse, 0);
	// absorbed 0.6 of each, stored negated at the upper boundary
	EXPECT_NEAR(flux("BCFluxShortWaveRadiation", right, Q::BCFlux::FluxShortWaveRadiationDirect), -0.6 * direct, 1e-9);
	EXPECT_NEAR(stored(right, Q::BCFlux::FluxShortWaveRadiationDiffuse), -0.6 * diffuse, 1e-9);
	EXPECT_NEAR(stored(right, Q::BCFlux::FluxShortWaveRadiationGlobal), -0.6 * (direct + diffuse), 1e-9);
}
