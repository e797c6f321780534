// Air flow through real wall models: the pressure field follows the model time, the air
// convection boundary fluxes compared with hand calculations of the series air path, the
// energy and moisture balances of a wall with air flow, and the velocity-dependent contact
// conditions of an air layer through which the air flows.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MTEO_ClimateDataLoader.h>

#include <HM_AirSolver.h>
#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBCFluxAirConvectionVOC.h>
#include <HM_ModuleBEAir.h>
#include <HM_Quantities.h>

#include "HygrothermalWallProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

/*! The test brick with the air permeability KG (s) at every water content. */
std::string permeableMaterial(test::HygroMaterial m, double kg) {
	m.extraSections = "\n[AIR_TRANSPORT]\n" + test::materialFunction("Kg(Theta_l)", "0 " + std::to_string(m.thetaPor),
																	   KOR::FormatString("%1 %1").arg(kg).str());
	std::string text = test::hygroMaterialText(m);
	const std::string from = "KG                       = 1e-12 s";
	text.replace(text.find(from), from.size(), "KG                       = " + KOR::FormatString("%1").arg(kg).str() + " s");
	return text;
}

/*! An "AirConvection" exchange condition: coefficient (s/m), gas pressure (Pa), temperature (C),
	relative humidity (%), further inner XML.
*/
std::string airCondition(const std::string & name, double beta, double pg, double T, double rh,
						 const std::string & extra = std::string())
{
	return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"AirConvection\" kind=\"Exchange\">\n"
		   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">" + KOR::FormatString("%1").arg(beta).str()
		   + "</KOR:Parameter>\n"
		   "\t\t\t\t<CCReference type=\"GasPressure\">" + KOR::FormatString("%1").arg(pg).str() + " Pa</CCReference>\n"
		   "\t\t\t\t<CCReference type=\"Temperature\">" + std::to_string(T) + " C</CCReference>\n"
		   "\t\t\t\t<CCReference type=\"RelativeHumidity\">" + std::to_string(rh) + " %</CCReference>\n"
		   + extra + "\t\t\t</BoundaryCondition>\n";
}

/*! The climate condition of a type of the model's boundary condition of that name. */
ClimateCond & climateOf(const std::string & bcName, ClimateCond::condition_t type) {
	for (const BoundaryCond & bc : ModelImpl::m_self->m_project.m_conditions.m_bcList)
		if (bc.m_name == bcName && bc.m_climateConds[type] != nullptr)
			return const_cast<ClimateCond &>(*bc.m_climateConds[type]);
	throw std::runtime_error("no climate condition of " + bcName);
}

/*! Sets the constant value of a climate condition (its current value at once). */
void setConstant(ClimateCond & cc, double value) {
	cc.m_para[ClimateCond::P_CONSTANT_VALUE].value = value;
	cc.prepareCalculation();
}

/*! The side's value of a quantity (a boundary side's BCFLUX, an inner side's FLUX). */
double sideValue(const HYGRION::Side & s, const char * name) {
	return ModelImpl::m_self->m_sideFluxQuantities[s.m_index][test::slot(s.m_interface != nullptr
																		 ? KOR::Quantity::BCFLUX
																		 : KOR::Quantity::FLUX, name)];
}

/*! A 1D wall of ten 10 mm brick elements with KG 1e-9 s at every moisture content, heat, air and
	moisture balances; on the left an air exchange 1e-6 s/m with 101335 Pa, 0 C and 80 %, on the
	right 1e-6 s/m with 101325 Pa, 20 C and 50 %. Gravity off. The elements start at 20 C and
	60 %, elements 5 to 9 at 10 C.
*/
class AirWallTest : public test::TempDirTest {
protected:
	test::HeatProject project() {
		writeFile("Brick.m6", permeableMaterial(test::HygroMaterial(), 1e-9));
		test::HeatProject p;
		p.m_module = "BEHeatAirMoisture";
		p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
										+ test::defaultRelativeHumidity(60);
		p.m_materials = test::materialReference("Brick", "${Project Directory}/Brick.m6");
		p.m_xSteps = test::steps(10, 0.01);
		p.m_interfaces = test::detailedInterface("Left", {"Outside air"})
						 + test::detailedInterface("Right", {"Inside air"});
		p.m_boundary = airCondition("Outside air", 1e-6, 101335, 0, 80) + airCondition("Inside air", 1e-6, 101325, 20, 50);
		p.m_initial = "\t\t\t<InitialCondition name=\"Cool\" type=\"Temperature\">\n"
					  "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"C\">10</KOR:Parameter>\n"
					  "\t\t\t</InitialCondition>\n";
		p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 9 0")
						  + test::assignment("InitialCondition", "Element", "Cool", "5 0 9 0")
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", "9 0 9 0");
		return p;
	}

	/*! Sets the model up and evaluates it at time 0 with the initial states. */
	void init(const test::HeatProject & p) {
		const std::string file = writeFile("wall.h6p", p.text()).str();
		// a model of its own: a model set up before (such as in a test of set-up errors) made
		// itself the current one
		m_model.reset(new HYGRION_MODEL::Model);
		try {
			test::initModel(*m_model, m_args, file);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		ModelImpl & m = *ModelImpl::m_self;
		m.setTime(0);
		m.setY(m.m_y0.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
		m_air = dynamic_cast<HYGRION_MODEL::ModuleBEAir *>(m.m_moduleBE.get());
		ASSERT_NE(m_air, nullptr);
		// the boundary sides and the element of grid column i
		for (const HYGRION::Side & s : m.m_sides) {
			if (s.m_interface == nullptr)
				continue;
			(s.m_rightElement != nullptr ? m_lower : m_upper) = &s;
		}
		ASSERT_NE(m_lower, nullptr);
		ASSERT_NE(m_upper, nullptr);
		m_column.assign(10, 0);
		for (const HYGRION::Element & e : m.m_elements)
			m_column[e.m_i] = e.m_n;
	}

	/*! Moves the model to time t and evaluates it with its initial states. */
	static void evaluateAt(double t) {
		ModelImpl & m = *ModelImpl::m_self;
		m.setTime(t);
		m.setY(m.m_y0.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	}

	test::MessageCapture			m_messages;
	HYGRION::ArgParser				m_args;
	std::unique_ptr<HYGRION_MODEL::Model>	m_model;
	HYGRION_MODEL::ModuleBEAir *	m_air = nullptr;
	const HYGRION::Side *			m_lower = nullptr;
	const HYGRION::Side *			m_upper = nullptr;
	std::vector<unsigned int>		m_column;
};

/*! The resistance (m/s) between the air outside a surface of the wall and the centre of the
	boundary cell: the exchange 1/beta and half a cell of Kg, 0.005 / 1e-9.
*/
const double SURFACE_RESISTANCE = 1e6 + 0.005 / 1e-9;

/*! Dry-air flux of the wall for the pressure difference dp (Pa): the series resistances from
	air to air, 1/beta + dx/(2 Kg) + 9 dx/Kg + dx/(2 Kg) + 1/beta.
*/
double wallAirFlux(double dp) {
	return dp / (SURFACE_RESISTANCE + 0.09 / 1e-9 + SURFACE_RESISTANCE);
}

} // namespace


TEST_F(AirWallTest, PressureFieldFollowsTheModelTime) {
	ASSERT_NO_FATAL_FAILURE(init(project()));
	ModelImpl & m = *ModelImpl::m_self;
	// no field at the initial time
	EXPECT_EQ(m_air->m_airSolver, nullptr);
	EXPECT_EQ(sideValue(*m_lower, Q::Flux::FluxAirConvection), 0);
	EXPECT_EQ(test::state(m_column[0], Q::State::GasPressure), 101325);

	// the first new time: 10 Pa across
	ASSERT_NO_FATAL_FAILURE(evaluateAt(3600));
	ASSERT_NE(m_air->m_airSolver, nullptr);
	const double F = wallAirFlux(10);
	EXPECT_NEAR(F, 9.803922e-8, 1e-13);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxAirConvection), F, 1e-15);
	EXPECT_NEAR(sideValue(*m_upper, Q::Flux::FluxAirConvection), F, 1e-15);
	EXPECT_NEAR(test::state(m_column[0], Q::State::GasPressure), 101335 - F * SURFACE_RESISTANCE, 1e-6);
	EXPECT_NEAR(test::state(m_column[9], Q::State::GasPressureOffset), F * SURFACE_RESISTANCE, 1e-6);

	// more evaluations at the same time leave the field alone, even with another outside
	// pressure: a value put into a state stays
	setConstant(climateOf("Outside air", ClimateCond::CC_GAS_PRESSURE), 101345);
	test::state(m_column[4], Q::State::GasPressure) = 1;
	std::vector<double> y = m.m_y0;
	y[2 * m_column[3]] *= 1.001;
	ASSERT_EQ(m.setTime(3600), STEPRA::ModelInterface::CalculationSuccess);
	m.setY(y.data());
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	EXPECT_EQ(test::state(m_column[4], Q::State::GasPressure), 1);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxAirConvection), F, 1e-15);

	// a new time computes the field anew, with the outside pressure of that time: 20 Pa across
	ASSERT_NO_FATAL_FAILURE(evaluateAt(7200));
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxAirConvection), 2 * F, 1e-15);
	EXPECT_NEAR(test::state(m_column[4], Q::State::GasPressure), 101345 - 2 * F * (SURFACE_RESISTANCE + 4 * 0.01 / 1e-9), 1e-6);
	EXPECT_NEAR(m_air->m_airSolver->m_time, 7200, 0);
}


// The outside air pressure taken from the weather data of the location: a year of hourly data
// with 101335 Pa at the end of the first hour and 101345 Pa at every later hour (values of the
// end of their hour). At 1 h the wall sees 10 Pa across it, at 2 h 20 Pa, as with the constant
// pressures of the test above.
TEST_F(AirWallTest, OutsidePressureOfTheLocationClimate) {
	MTEO::ClimateDataLoader weather;
	const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 0, 80, 0, 0, 180, 2, 300, 101345, 0 };
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
		weather.m_data[q].assign(8760, values[q]);
	weather.m_data[MTEO::ClimateDataLoader::GasPressure][0] = 101335;
	weather.writeClimateDataKOR(fileName("weather.c6b"));

	test::HeatProject p = project();
	p.m_extraSimulationParameters +=
		"\t\t\t<ClimateDataFilePath>${Project Directory}/weather.c6b</ClimateDataFilePath>\n";
	std::string outside = airCondition("Outside air", 1e-6, 101335, 0, 80);
	const std::string constant = "101335 Pa";
	outside.replace(outside.find(constant), constant.size(), "[current location]::GasPressure");
	p.m_boundary = outside + airCondition("Inside air", 1e-6, 101325, 20, 50);
	ASSERT_NO_FATAL_FAILURE(init(p));
	const ClimateCond & location = climateOf("Outside air", ClimateCond::CC_GAS_PRESSURE);
	EXPECT_EQ(location.m_name, "[current location]::GasPressure");
	EXPECT_EQ(location.m_kind, ClimateCond::CK_MTEO);

	ASSERT_NO_FATAL_FAILURE(evaluateAt(3600));
	EXPECT_EQ(location.m_currentValue, 101335);
	const double F = wallAirFlux(10);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxAirConvection), F, 1e-15);
	EXPECT_NEAR(test::state(m_column[0], Q::State::GasPressure), 101335 - F * SURFACE_RESISTANCE, 1e-6);
	// the vapour coming in with the outside air: F R_AIR / R_VAPOR p_v,out / p_g,out
	const double pvOut = 0.8 * KOR::saturation_vapor_pressure(273.15);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxVaporConvection), F * 0.621577 * pvOut / 101335, 1e-6 * F);

	ASSERT_NO_FATAL_FAILURE(evaluateAt(7200));
	EXPECT_EQ(location.m_currentValue, 101345);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxAirConvection), 2 * F, 1e-15);
}


TEST_F(AirWallTest, BoundaryFluxesCarryTheStateOfTheAirThatComesIn) {
	ASSERT_NO_FATAL_FAILURE(init(project()));
	ASSERT_NO_FATAL_FAILURE(evaluateAt(3600));
	const double F = wallAirFlux(10);
	const double ratio = 0.621577;	// R_AIR / R_VAPOR = 287.1 / 461.89

	// left: inflow with the outside air (0 C, 80 %, 101335 Pa)
	const double pvOut = 0.8 * KOR::saturation_vapor_pressure(273.15);
	EXPECT_NEAR(pvOut, 0.8 * 611.2, 1.5);
	const double gvIn = F * ratio * pvOut / 101335;
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxEnthalpyAirConvection), F * 1006 * 273.15, 1e-9);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxVaporConvection), gvIn, 1e-6 * gvIn);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxEnthalpyVaporConvection), gvIn * (2050 * 273.15 + 3.08e6), 1e-6);

	// right: outflow with the state of the last element (10 C, 60 %, its gas pressure)
	const unsigned int last = m_column[9];
	const double T = test::state(last, Q::State::Temperature);
	EXPECT_NEAR(T, 283.15, 1e-6);
	const double pv = test::state(last, Q::State::VaporPressure);
	EXPECT_NEAR(pv, 0.6 * KOR::saturation_vapor_pressure(283.15), 1e-3 * pv);
	const double pg = 101325 + F * SURFACE_RESISTANCE;
	EXPECT_NEAR(test::state(last, Q::State::GasPressure), pg, 1e-6);
	const double gvOut = F * ratio * pv / pg;
	EXPECT_NEAR(sideValue(*m_upper, Q::Flux::FluxEnthalpyAirConvection), F * 1006 * 283.15, 1e-9);
	EXPECT_NEAR(sideValue(*m_upper, Q::Flux::FluxVaporConvection), gvOut, 1e-6 * gvOut);
	EXPECT_NEAR(sideValue(*m_upper, Q::Flux::FluxEnthalpyVaporConvection), gvOut * (2050 * 283.15 + 3.08e6), 1e-6);

	// the flow reversed: the right side lets the inside air (20 C, 50 %, 101325 Pa) in, the left
	// one lets the first element's air out
	setConstant(climateOf("Outside air", ClimateCond::CC_GAS_PRESSURE), 101315);
	ASSERT_NO_FATAL_FAILURE(evaluateAt(7200));
	const double pvIn = 0.5 * KOR::saturation_vapor_pressure(293.15);
	EXPECT_NEAR(sideValue(*m_upper, Q::Flux::FluxAirConvection), -F, 1e-15);
	EXPECT_NEAR(sideValue(*m_upper, Q::Flux::FluxEnthalpyAirConvection), -F * 1006 * 293.15, 1e-9);
	EXPECT_NEAR(sideValue(*m_upper, Q::Flux::FluxVaporConvection), -F * ratio * pvIn / 101325, 1e-6 * F * pvIn / 101325);
	const unsigned int first = m_column[0];
	const double pv0 = test::state(first, Q::State::VaporPressure);
	const double pg0 = test::state(first, Q::State::GasPressure);
	EXPECT_NEAR(pg0, 101315 + F * SURFACE_RESISTANCE, 1e-6);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxEnthalpyAirConvection), -F * 1006 * 293.15, 1e-9);
	EXPECT_NEAR(sideValue(*m_lower, Q::Flux::FluxVaporConvection), -F * ratio * pv0 / pg0, 1e-6 * F * pv0 / pg0);
}


TEST_F(AirWallTest, WallWithAirFlowKeepsItsBalances) {
	ASSERT_NO_FATAL_FAILURE(init(project()));
	ASSERT_NO_FATAL_FAILURE(evaluateAt(3600));
	const ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_nEquations, 2u);
	// per equation: sum of V ydot over the elements against the boundary inflows (a boundary
	// side's flux points into the construction at the lower boundary, out of it at the upper)
	for (unsigned int k = 0; k < 2; ++k) {
		double stored = 0;
		for (const HYGRION::Element & e : m.m_elements)
			stored += e.m_V * m.m_ydot[2 * e.m_n + k];
		double inflow = 0, gross = 0;
		for (const HYGRION::Side & s : m.m_sides) {
			if (s.m_interface == nullptr)
				continue;
			const double q = m.m_sideFluxQuantities[s.m_index][k] * s.m_area;
			inflow += s.m_rightElement != nullptr ? q : -q;
			gross += std::fabs(q);
		}
		ASSERT_GT(gross, 0) << k;
		EXPECT_NEAR(stored, inflow, 1e-12 * gross) << k;
		// the air carries energy and vapour in at the left and out at the right: the sums are the
		// convective fluxes alone
		const char * enthalpy[] = { Q::Flux::FluxEnthalpyAirConvection, Q::Flux::FluxEnthalpyVaporConvection };
		double convective = 0;
		if (k == 0)
			for (const char * name : enthalpy)
				convective += sideValue(*m_lower, name) - sideValue(*m_upper, name);
		else
			convective = sideValue(*m_lower, Q::Flux::FluxVaporConvection) - sideValue(*m_upper, Q::Flux::FluxVaporConvection);
		EXPECT_NEAR(inflow, convective * m_lower->m_area, 1e-12 * gross) << k;
	}
}


TEST_F(AirWallTest, WallWithoutAnOpeningHoldsItsAir) {
	// The air-permeable wall without an air exchange that lets air in or out: it runs for a day
	// (a singular pressure matrix once ended it at the first time step), its air flow is zero,
	// its gas pressure uniform, and the missing condition is said once. Open on one side only, it
	// takes that side's pressure, still without flow, and nothing is said.
	struct Case {
		const char *	name;
		std::string		left;		///< conditions of the left interface
		std::string		right;
		std::string		conditions;
		double			pressure;	///< the wall's gas pressure, Pa
		bool			reported;
	};
	const std::string heat = test::exchangeCondition("Outside heat", 25, 0) + test::exchangeCondition("Inside heat", 8, 20);
	const Case cases[] = {
		{"interfaces without conditions", "", "", "", 101325, true},
		{"heat exchange, no air condition", "Outside heat", "Inside heat", heat, 101325, true},
		{"air conditions that let nothing through", "Outside air", "Inside air",
		 airCondition("Outside air", 0, 101335, 0, 80) + airCondition("Inside air", 0, 101325, 20, 50), 101325, true},
		{"open on one side", "Outside air", "Inside heat",
		 airCondition("Outside air", 1e-6, 101335, 0, 80) + heat, 101335, false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::HeatProject p = project();
		p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">1</KOR:Parameter>";
		p.m_interfaces = test::detailedInterface("Left", c.left.empty() ? std::vector<std::string>{}
																		: std::vector<std::string>{c.left})
						 + test::detailedInterface("Right", c.right.empty() ? std::vector<std::string>{}
																			: std::vector<std::string>{c.right});
		p.m_boundary = c.conditions;
		m_messages.m_entries.clear();
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, writeFile("closed.h6p", p.text()).str());
			test::runToEnd(model);
		}
		catch (KOR::Exception & ex) {
			ADD_FAILURE() << ex.msgStack();
			continue;
		}
		const ModelImpl & m = *ModelImpl::m_self;
		EXPECT_NEAR(m.m_t, 86400, 1e-6);
		for (const HYGRION::Side & s : m.m_sides)
			EXPECT_NEAR(sideValue(s, Q::Flux::FluxAirConvection), 0, 1e-15) << "side " << s.m_index;
		for (const HYGRION::Element & e : m.m_elements)
			EXPECT_NEAR(test::state(e.m_n, Q::State::GasPressure), c.pressure, 1e-6) << "element " << e.m_n;
		std::size_t said = 0;
		for (const test::MessageCapture::Entry & entry : m_messages.m_entries)
			if (entry.functionId == "[AirSolver::updateAirFlowField]")
				++said;
		EXPECT_EQ(said, c.reported ? 1u : 0u);
	}
}


TEST_F(AirWallTest, MissingClimateReferencesOfAirConvection) {
	struct Case {
		const char *	name;
		std::string		condition;
		std::string		missing;
	};
	const std::string withVaporPressure = "\t\t\t\t<KOR:Flag name=\"UseVaporPressure\">true</KOR:Flag>\n";
	auto without = [](std::string text, const std::string & type) {
		const std::size_t begin = text.find("\t\t\t\t<CCReference type=\"" + type + "\"");
		text.erase(begin, text.find('\n', begin) + 1 - begin);
		return text;
	};
	const std::string full = airCondition("Outside air", 1e-6, 101335, 0, 80);
	const Case cases[] = {
		{"no temperature", without(full, "Temperature"), "Temperature"},
		{"no relative humidity", without(full, "RelativeHumidity"), "Relative humidity"},
		{"vapour pressure flag without vapour pressure", airCondition("Outside air", 1e-6, 101335, 0, 80, withVaporPressure),
		 "Water vapor pressure"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::HeatProject p = project();
		p.m_boundary = c.condition + airCondition("Inside air", 1e-6, 101325, 20, 50);
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		const std::string file = writeFile("wall.h6p", p.text()).str();
		const std::vector<std::string> stack = test::stackTexts([&] { test::initModel(model, args, file); });
		ASSERT_FALSE(stack.empty());
		EXPECT_EQ(stack.front(), "Invalid reference in boundary condition 'Outside air' with type 'Air convection "
								 "(complete gas phase)'.\nA climate condition of type '" + c.missing
								 + "' needs to be specified.");
		EXPECT_EQ(stack.back(), "Error during model setup.");
	}

	// an air-tight material: nothing checked, nothing carried, whatever the air flux
	test::HygroMaterial tight;
	tight.flags = "AIR_TIGHT";
	test::HeatProject p = project();
	writeFile("Brick.m6", test::hygroMaterialText(tight));
	p.m_boundary = without(without(full, "Temperature"), "RelativeHumidity")
				   + airCondition("Inside air", 1e-6, 101325, 20, 50);
	ASSERT_NO_FATAL_FAILURE(init(p));
	ASSERT_NO_FATAL_FAILURE(evaluateAt(3600));
	ModelImpl & m = *ModelImpl::m_self;
	EXPECT_EQ(sideValue(*m_lower, Q::Flux::FluxAirConvection), 0);
	m.m_sideFluxQuantities[m_lower->m_index][test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxAirConvection)] = 1e-6;
	for (const char * id : {"BCFluxAirConvectionMoisture", "BCFluxAirConvectionEnthalpy",
							"BCFluxAirConvectionMoistureEnthalpy"})
		test::fluxModule(id)->updateFlux(m_lower->m_index);
	EXPECT_EQ(sideValue(*m_lower, Q::Flux::FluxVaporConvection), 0);
	EXPECT_EQ(sideValue(*m_lower, Q::Flux::FluxEnthalpyAirConvection), 0);
	EXPECT_EQ(sideValue(*m_lower, Q::Flux::FluxEnthalpyVaporConvection), 0);
}



TEST_F(AirWallTest, VOCCarriedWithTheAir) {
	// the VOC module on the slots of this heat, air and moisture model: the element's VOC density
	// read from a state slot that nothing else writes during the test, the result written into a
	// boundary slot of this test's own
	ASSERT_NO_FATAL_FAILURE(init(project()));
	ASSERT_NO_FATAL_FAILURE(evaluateAt(3600));
	ModelImpl & m = *ModelImpl::m_self;
	HYGRION_MODEL::ModuleBCFluxAirConvectionVOC voc;
	voc.m_intrinsicVOCDensityIndex = test::slot(KOR::Quantity::STATE, Q::State::AirVelocityMagnitude);
	voc.m_temperatureIndex = test::slot(KOR::Quantity::STATE, Q::State::Temperature);
	voc.m_gasPressureIndex = test::slot(KOR::Quantity::STATE, Q::State::GasPressure);
	voc.m_fluxVOCConvectionIndex = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxEnthalpyAirConvection);
	voc.m_fluxAirConvectionIndex = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxAirConvection);
	double * lower = m.m_sideFluxQuantities[m_lower->m_index];
	double * upper = m.m_sideFluxQuantities[m_upper->m_index];
	const double F = wallAirFlux(10);
	test::state(m_column[9], Q::State::AirVelocityMagnitude) = 2e-6;

	// a material without VOC data: nothing in, nothing out
	m_messages.m_entries.clear();
	voc.prepareCalculations(m_lower->m_index);
	voc.prepareCalculations(m_upper->m_index);
	voc.updateFlux(m_lower->m_index);
	voc.updateFlux(m_upper->m_index);
	EXPECT_EQ(lower[voc.m_fluxVOCConvectionIndex], 0);
	EXPECT_EQ(upper[voc.m_fluxVOCConvectionIndex], 0);
	// no VOCDensity climate condition: the outside air is taken as clean, with a warning per side
	std::size_t warnings = 0;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
		if (e.type != KOR::MSG_WARNING)
			continue;
		++warnings;
		EXPECT_EQ(e.text, "Outside pollutant concentration not specified for VOC diffusion boundary condition, "
						  "assuming clean air (0 mg/m3).");
		EXPECT_EQ(e.functionId, "[ModuleBCFluxAirConvectionVOC::prepareCalculations]");
	}
	EXPECT_EQ(warnings, 2u);

	// with VOC data: the outflow carries the element's density, the inflow clean air, then the
	// outside density. The dry-air mass flux passes F / rho_air m3 of air, rho_air = p_g / (287.1 T)
	// of the air that crosses: out of the last element at 10 C and 101325.59 Pa (1.246434 kg/m3),
	// in from outside at 0 C and 101335 Pa (1.292186 kg/m3)
	m.m_pollutants.m_vocMaterialIndex[m.m_elements[0].m_material] = 0;
	voc.prepareCalculations(m_lower->m_index);
	voc.prepareCalculations(m_upper->m_index);
	voc.updateFlux(m_lower->m_index);
	voc.updateFlux(m_upper->m_index);
	EXPECT_EQ(lower[voc.m_fluxVOCConvectionIndex], 0);
	EXPECT_NEAR(upper[voc.m_fluxVOCConvectionIndex], F * 2e-6 / 1.246434, 1e-6 * F * 2e-6);
	ClimateCond outside(ClimateCond::CC_VOC_DENSITY);
	outside.m_currentValue = 5e-7;
	BoundaryCond & bc = const_cast<BoundaryCond &>(*m_lower->m_interface->m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION][0]);
	bc.m_climateConds[ClimateCond::CC_VOC_DENSITY] = &outside;
	voc.updateFlux(m_lower->m_index);
	EXPECT_NEAR(lower[voc.m_fluxVOCConvectionIndex], F * 5e-7 / 1.292186, 1e-6 * F * 5e-7);
	// without an outside temperature the air comes in at 23 C (1.191831 kg/m3)
	const ClimateCond * temperature = bc.m_climateConds[ClimateCond::CC_TEMPERATURE];
	bc.m_climateConds[ClimateCond::CC_TEMPERATURE] = nullptr;
	voc.updateFlux(m_lower->m_index);
	bc.m_climateConds[ClimateCond::CC_TEMPERATURE] = temperature;
	EXPECT_NEAR(lower[voc.m_fluxVOCConvectionIndex], F * 5e-7 / 1.191831, 1e-6 * F * 5e-7);
	// the flow reversed: the lower side lets the first element's air out (20 C, its pressure)
	m.m_sideFluxQuantities[m_lower->m_index][voc.m_fluxAirConvectionIndex] = -F;
	test::state(m_column[0], Q::State::AirVelocityMagnitude) = 3e-6;
	const double pg0 = test::state(m_column[0], Q::State::GasPressure);
	EXPECT_NEAR(pg0, 101335 - F * SURFACE_RESISTANCE, 1e-6);
	voc.updateFlux(m_lower->m_index);
	EXPECT_NEAR(lower[voc.m_fluxVOCConvectionIndex], -F * 3e-6 * 287.1 * 293.15 / pg0, 1e-6 * F * 3e-6);

	// the gas pressure is required
	const ClimateCond * pressure = bc.m_climateConds[ClimateCond::CC_GAS_PRESSURE];
	bc.m_climateConds[ClimateCond::CC_GAS_PRESSURE] = nullptr;
	EXPECT_EQ(test::stackTexts([&] { voc.prepareCalculations(m_lower->m_index); }),
			  std::vector<std::string>({"Invalid reference in boundary condition 'Outside air' with type 'Air convection "
										"(complete gas phase)'.\nA climate condition of type 'Air pressure' needs to be "
										"specified."}));
	bc.m_climateConds[ClimateCond::CC_GAS_PRESSURE] = pressure;
	bc.m_climateConds[ClimateCond::CC_VOC_DENSITY] = nullptr;
	m.m_pollutants.m_vocMaterialIndex.clear();
}

TEST(AirLayerContactTest, VelocityDependentContactsFollowTheAirFlowingThroughTheLayer) {
	// two columns, four rows of 0.1 m: an air-tight wall at 10 C (x 0.05 m) beside an air layer
	// at 20 C (x 0.02 m, Kg 1e-3 s) through which the air flows upwards, 10 Pa from the bottom
	// interface of the layer to its outlet (exchange 1e-3 s/m each); the contact plane between
	// the columns exchanges heat and vapour with coefficients that grow with the air velocity
	test::TempDir dir;
	test::HygroMaterial wall;
	wall.name = "Wall";
	wall.flags = "AIR_TIGHT";
	dir.writeFile("Wall.m6", test::hygroMaterialText(wall));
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
	dir.writeFile("Air.m6", permeableMaterial(air, 1e-3));

	auto parameter = [](const std::string & name, const std::string & unit, double value) {
		return "\t\t\t\t<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + KOR::FormatString("%1").arg(value).str()
			   + "</KOR:Parameter>\n";
	};
	struct Case {
		const char *	name;
		const char *	outlet;		///< location of the outlet interface at the layer's top element
		double			F;			///< dry-air flux density through the y faces of the layer, kg/m2s
		double			topShare;	///< share of F in the mean y-face flux of the top air element
	};
	// the air path in series, per m depth with the bottom face 0.02 m2 and the right face 0.1 m2,
	// the outer halves of the inlet and outlet cells included (0.05 m in y, 0.01 m in x):
	// top outlet: 1/(beta 0.02) + 0.05/(Kg 0.02) + 3 * 0.1/(Kg 0.02) + 0.05/(Kg 0.02)
	// + 1/(beta 0.02) = 120000 Pa s/kg;
	// right outlet: 1/(beta 0.02) + 0.05/(Kg 0.02) + 3 * 0.1/(Kg 0.02) + 0.01/(Kg 0.1)
	// + 1/(beta 0.1) = 77600 Pa s/kg
	const Case cases[] = {
		{"outlet at the top: both y faces of the top air element carry the air", "Top", 10.0 / 120000 / 0.02, 1},
		{"outlet at the side: the top air element lies at the construction's edge, without an upper face", "Right",
		 10.0 / 77600 / 0.02, 0.5},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::HeatProject p;
		p.m_module = "BEHeatAirMoisture";
		p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
										+ test::defaultRelativeHumidity(60);
		p.m_materials = test::materialReference("Wall", "${Project Directory}/Wall.m6")
						+ test::materialReference("Air", "${Project Directory}/Air.m6");
		p.m_xSteps = "0.05 0.02";
		p.m_ySteps = test::steps(4, 0.1);
		p.m_interfaces = test::detailedInterface("Inlet", {"Air in"}) + test::detailedInterface("Outlet", {"Air out"});
		p.m_boundary = airCondition("Air in", 1e-3, 101335, 20, 50) + airCondition("Air out", 1e-3, 101325, 20, 50);
		p.m_contact = "\t\t\t<ContactCondition name=\"Contact\" type=\"AirMaterialBoundary\" "
					  "kind=\"ExchangeVelocityDependent\">\n"
					  + parameter("HeatExchangeCoefficient", "W/m2K", 2) + parameter("HeatExchangeSlope", "J/m3K", 1000)
					  + parameter("HeatExchangeExponent", "---", 1) + parameter("VaporExchangeCoefficient", "s/m", 1e-8)
					  + parameter("VaporExchangeSlope", "s2/m2", 1e-6) + parameter("VaporExchangeExponent", "---", 1)
					  + "\t\t\t</ContactCondition>\n";
		p.m_initial = "\t\t\t<InitialCondition name=\"Cool\" type=\"Temperature\">\n"
					  "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"C\">10</KOR:Parameter>\n"
					  "\t\t\t</InitialCondition>\n";
		p.m_assignments = test::assignment("Material", "Element", "Wall", "0 0 0 3")
						  + test::assignment("Material", "Element", "Air", "1 0 1 3")
						  + test::assignment("InitialCondition", "Element", "Cool", "0 0 0 3")
						  + test::assignment("Interface", "Bottom", "Inlet", "1 0 1 0")
						  + test::assignment("Interface", c.outlet, "Outlet", "1 3 1 3")
						  + test::assignment("ContactCondition", "Right", "Contact", "0 0 0 3");
		const std::string file = dir.writeFile("layer.h6p", p.text());
		test::MessageCapture messages;
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, file);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		ModelImpl & m = *ModelImpl::m_self;
		m.setTime(0);
		m.setY(m.m_y0.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
		m.setTime(3600);
		m.setY(m.m_y0.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);

		unsigned int contacts = 0;
		for (const HYGRION::Side & s : m.m_sides) {
			if (s.m_contactCond == nullptr)
				continue;
			++contacts;
			SCOPED_TRACE(s.m_j);
			ASSERT_EQ(s.m_orientation, HYGRION::Side::X);
			const unsigned int wallElement = s.m_leftElement->m_n, airElement = s.m_rightElement->m_n;
			// the lower y face of every air element carries F (the bottom one as boundary flux)
			const HYGRION::Element & a = *s.m_rightElement;
			ASSERT_NE(a.m_sides[2], nullptr);
			EXPECT_NEAR(sideValue(*a.m_sides[2], Q::Flux::FluxAirConvection), c.F, 1e-12);
			const double share = s.m_j == 3 ? c.topShare : 1;
			if (share == 1) {
				ASSERT_NE(a.m_sides[3], nullptr);
				EXPECT_NEAR(sideValue(*a.m_sides[3], Q::Flux::FluxAirConvection), c.F, 1e-12);
			}
			else
				EXPECT_EQ(a.m_sides[3], nullptr);
			// velocity along the plane: the mean y-face flux over the air density of the layer
			// element (a missing face counts 0)
			const double rho = test::state(airElement, Q::State::GasPressure)
							   / (287.1 * test::state(airElement, Q::State::Temperature));
			const double v = share * c.F / rho;
			EXPECT_NEAR(v, share * c.F / 1.2, 0.01 * c.F);
			const double dT = test::state(wallElement, Q::State::Temperature)
							  - test::state(airElement, Q::State::Temperature);
			EXPECT_NEAR(dT, -10, 1e-6);
			EXPECT_NEAR(sideValue(s, Q::Flux::FluxHeatConduction), dT * (2 + 1000 * v), 1e-9);
			const double dpv = test::state(wallElement, Q::State::VaporPressure)
							   - test::state(airElement, Q::State::VaporPressure);
			const double g = dpv * (1e-8 + 1e-6 * v);
			EXPECT_NEAR(sideValue(s, Q::Flux::FluxVaporDiffusion), g, 1e-10 * std::fabs(g));
			// the velocity counts: 1000 v is more than the still-air coefficient
			EXPECT_GT(1000 * v, 2);
		}
		EXPECT_EQ(contacts, 4u);
	}
}
