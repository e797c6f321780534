// The module bases: divergences with the direction filter, the initial-condition search, the
// active boundary and field conditions and the boundary-parameter check.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Schedule.h>

#include <HM_AbstractModuleBCFlux.h>
#include <HM_AbstractModuleBE.h>
#include <HM_AbstractModuleSource.h>
#include <HM_ModelImpl.h>

#include "EvaluationFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
using STEPRA::ModelInterfaceADI;

namespace {

/*! The physics stand-in with the divergences of the balance-equation base. */
class BaseDivergenceBE : public test::PhysicsBE {
public:
	using test::PhysicsBE::PhysicsBE;
	// The qualified call is bound to AbstractModuleBE directly, so whatever PhysicsBE does in this
	// method is skipped. Without the qualifier the method would call itself without end.
	void updateDivergences(unsigned int e, double * ydot, ModelInterfaceADI::FluxDirection d) override {
		AbstractModuleBE::updateDivergences(e, ydot, d);
	}
};

/*! A stand-in boundary module for the base operations. */
class PlainBCFlux : public HYGRION_MODEL::AbstractModuleBCFlux {
public:
	// The empty overrides only make the class concrete; the test using it calls nothing but
	// checkBCParameter.
	const char * identifier() const override { return "BCFluxHeatConduction"; }
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> &) const override {}
	void resolveQuantityIndices() override {}
	void updateFlux(unsigned int) override {}
};

} // namespace


// The expected values are gathered side by side, while updateDivergences works element by element,
// so a wrong sign, area or neighbour shows up as a difference. The fluxes differ between sides and
// equations: side 1 carries 0.2 + 0.01 = 0.21 in equation 0 and -0.6 + 0.01 = -0.59 in equation 1.
TEST(ModuleBases, DivergencesSumFacesByDirection) {
	// columns of 1, 2, 1 m, rows of 1 m, cell (2, 1) void: element C at (2, 0) has no top face
	test::TempDir dir;
	test::MessageCapture capture;
	test::ThreadCount threads(1);
	test::Physics p;
	std::unique_ptr<ModelImpl> model(new ModelImpl);
	test::setupPhysicsModel(*model, p, 3, 2, {{2, 1}}, dir.path());
	ModelImpl & m = *model;
	m.m_moduleBE.reset(new BaseDivergenceBE(p));

	// distinct summed fluxes per side and equation, distinct sources per element
	for (unsigned int s = 0; s < m.m_nSides; ++s)
		for (unsigned int k = 0; k < 2; ++k)
			m.m_sideFluxQuantities[s][k] = 0.1 * (s + 1) * (k == 0 ? 1 : -3) + 0.01 * s * s;
	for (unsigned int e = 0; e < m.m_nElements; ++e)
		m.m_elementSources[e] = {0.5 + e, -0.25 * e};

	// The value 7 lies outside the enumeration and admits no side, so only the source is left:
	// element 1 must then give 1.5 and -0.25.
	const ModelInterfaceADI::FluxDirection directions[] = {
		ModelInterfaceADI::FD_ALL, ModelInterfaceADI::FD_X, ModelInterfaceADI::FD_Y, ModelInterfaceADI::FD_Z,
		static_cast<ModelInterfaceADI::FluxDirection>(7)
	};
	for (ModelInterfaceADI::FluxDirection d : directions) {
		SCOPED_TRACE(static_cast<int>(d));
		// by side: a side takes its flux out of its left element and into its right one
		std::vector<double> expected(2 * m.m_nElements, 0.0);
		for (const HYGRION::Side & s : m.m_sides) {
			// The orientation is compared with the direction by number, so the two enumerations
			// have to keep the same values for the axes.
			const bool admitted = d == ModelInterfaceADI::FD_ALL || (d <= ModelInterfaceADI::FD_Z
																	 && static_cast<int>(s.m_orientation) == d);
			if (!admitted)
				continue;
			for (unsigned int k = 0; k < 2; ++k) {
				const double flow = m.m_sideFluxQuantities[s.m_index][k] * s.m_area;
				// A side may have an element on one side only, at the edge of the grid or next to
				// the void cell; its flow then counts once.
				if (s.m_leftElement != nullptr)
					expected[2 * s.m_leftElement->m_n + k] -= flow;
				if (s.m_rightElement != nullptr)
					expected[2 * s.m_rightElement->m_n + k] += flow;
			}
		}
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			// The preset -7 shows that the method assigns its result: a version that added to ydot
			// would be off by 7.
			double ydot[2] = {-7, -7};
			m.m_moduleBE->updateDivergences(e, ydot, d);
			for (unsigned int k = 0; k < 2; ++k)
				EXPECT_NEAR(ydot[k], expected[2 * e + k] / m.m_elements[e].m_V + m.m_elementSources[e][k], 1e-13)
					<< "element " << e << " equation " << k;
		}
	}
}


// The search goes by the order of assignment, not by the order of the types asked for. With the
// third argument false, a missing condition gives a null pointer; with true it raises an error.
TEST(ModuleBases, FindInitialConditionLastAssignedWins) {
	std::vector<HYGRION::InitialCond> ics(4);
	const HYGRION::InitialCond::condition_t types[] = {
		HYGRION::InitialCond::IC_TEMPERATURE, HYGRION::InitialCond::IC_MOISTURE_CONTENT,
		HYGRION::InitialCond::IC_TEMPERATURE, HYGRION::InitialCond::IC_RELATIVE_HUMIDITY
	};
	for (unsigned int i = 0; i < 4; ++i) {
		ics[i].m_type = types[i];
		ics[i].m_name = "ic" + std::to_string(i);
	}
	HYGRION::Element element;
	element.m_n = 7;
	element.m_i = 2;
	element.m_j = 3;
	// The vector got its full size at the start, so these addresses stay valid, and the tests can
	// compare them to tell the two temperature conditions apart.
	for (const HYGRION::InitialCond & ic : ics)
		element.m_initialConditions.push_back(&ic);

	using HYGRION_MODEL::AbstractModuleBE;
	typedef HYGRION::InitialCond IC;
	struct Case {
		std::set<int>			types;
		const IC *				expected;
	};
	// Content and humidity are both present in the third case; ics[3] is expected because it was
	// assigned after ics[1]. An empty set of types matches nothing.
	const Case cases[] = {
		{{IC::IC_TEMPERATURE}, &ics[2]},
		{{IC::IC_MOISTURE_CONTENT}, &ics[1]},
		{{IC::IC_MOISTURE_CONTENT, IC::IC_RELATIVE_HUMIDITY}, &ics[3]},
		{{IC::IC_MOISTURE_MASS}, nullptr},
		{{}, nullptr}
	};
	for (const Case & c : cases)
		EXPECT_EQ(AbstractModuleBE::findInitialCond(element, c.types, false), c.expected);
	EXPECT_EQ(AbstractModuleBE::findInitialCond(element, IC::IC_TEMPERATURE, true), &ics[2]);

	// the keyword of the smallest type of the set
	std::string location;
	// The types are held in an ordered set, so the order written here has no influence: the
	// message names MoistureMass although the capillary pressure is written first.
	EXPECT_EQ(test::exceptionText([&] {
				  AbstractModuleBE::findInitialCond(element, {IC::IC_CAPILLARY_PRESSURE, IC::IC_MOISTURE_MASS}, true);
			  }, &location), "Missing initial condition of type 'MoistureMass' for element 7 (grid cell 2,3).");
	EXPECT_EQ(location, "[AbstractModuleBE::findInitialCond]");
	element.m_initialConditions = {&ics[0]};
	EXPECT_EQ(test::exceptionText([&] {
				  AbstractModuleBE::findInitialCond(element, {IC::IC_RELATIVE_HUMIDITY, IC::IC_MOISTURE_CONTENT}, true);
			  }), "Missing initial condition of type 'MoistureContent' for element 7 (grid cell 2,3).");
}


TEST(ModuleBases, ActiveConditionsAndParameterCheck) {
	ModelImpl model;
	model.m_t = 100;

	HYGRION::Schedule never;		// enabled, but without intervals: never active
	HYGRION::BoundaryCond a, b, c;
	a.m_name = "a";
	b.m_name = "b";
	// Only b gets a schedule; a and c have none and count as active.
	b.m_schedule = &never;
	c.m_name = "c";
	typedef HYGRION::BoundaryCond BC;
	using HYGRION_MODEL::AbstractModuleBCFlux;

	struct Case {
		std::vector<const BC *>	list;
		const BC *				expected;
	};
	const Case cases[] = {
		{{&a, &b}, &a},				// the later one is scheduled and inactive
		{{&a, &c}, &c},				// the later one wins
		{{&b}, nullptr},
		{{}, nullptr}
	};
	// Each list is searched from its end for an active condition. The lookup by side has to agree
	// with the lookup by interface, and a kind without a list gives null.
	for (const Case & cs : cases) {
		HYGRION::Interface iface;
		iface.m_boundaryConds[BC::BC_HEAT_CONDUCTION] = cs.list;
		EXPECT_EQ(AbstractModuleBCFlux::activeBCParametrization(&iface, BC::BC_HEAT_CONDUCTION), cs.expected);
		EXPECT_EQ(AbstractModuleBCFlux::activeBCParametrization(&iface, BC::BC_VAPOR_DIFFUSION), nullptr);
		HYGRION::Side side;
		side.m_interface = &iface;
		EXPECT_EQ(AbstractModuleBCFlux::activeBCParametrization(side, BC::BC_HEAT_CONDUCTION), cs.expected);
	}
	// The cast selects the overload for a pointer; a null interface means no condition and is not
	// an error.
	EXPECT_EQ(AbstractModuleBCFlux::activeBCParametrization(static_cast<const HYGRION::Interface *>(nullptr),
															 BC::BC_HEAT_CONDUCTION), nullptr);

	// field conditions: only the requested kind counts
	HYGRION::FieldCond energy, water, scheduledEnergy;
	energy.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
	water.m_type = HYGRION::FieldCond::FC_WATER_SOURCE;
	scheduledEnergy.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
	scheduledEnergy.m_schedule = &never;
	HYGRION::Element element;
	// The scheduled energy source comes last but is inactive, so the search goes on past the water
	// source, which is of another kind, to the first entry.
	element.m_fieldConditions = {&energy, &water, &scheduledEnergy};
	using HYGRION_MODEL::AbstractModuleSource;
	EXPECT_EQ(AbstractModuleSource::activeParametrization(element, HYGRION::FieldCond::FC_ENERGY_SOURCE), &energy);
	EXPECT_EQ(AbstractModuleSource::activeParametrization(element, HYGRION::FieldCond::FC_WATER_SOURCE), &water);
	EXPECT_EQ(AbstractModuleSource::activeParametrization(element, HYGRION::FieldCond::FC_AIR_CHANGE), nullptr);

	// a parameter with a value but no name is missing
	PlainBCFlux module;
	// The name, not the value, marks a parameter as given: 8 alone is refused, and setting the
	// name is enough to pass. The first argument of the check is reported as the place of the
	// error, so the message points to the caller.
	a.m_para[BC::P_EXCHANGE_COEFFICIENT].value = 8;
	std::string location;
	EXPECT_EQ(test::exceptionText([&] { module.checkBCParameter("[Caller::check]", a, BC::P_EXCHANGE_COEFFICIENT); },
								  &location),
			  "Missing parameter 'Exchange coefficient for still air' [Exchange coefficient for still air] in boundary "
			  "condition 'a'.");
	EXPECT_EQ(location, "[Caller::check]");
	a.m_para[BC::P_EXCHANGE_COEFFICIENT].name = "ExchangeCoefficient";
	EXPECT_NO_THROW(module.checkBCParameter("[Caller::check]", a, BC::P_EXCHANGE_COEFFICIENT));
}
