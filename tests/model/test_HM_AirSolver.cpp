#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Schedule.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include <HM_AirSolver.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::BoundaryCond;
using HYGRION::Element;
using HYGRION::Side;
using HYGRION_MODEL::AirSolver;

namespace {

/*! Positions in the element's link arrays. */
enum { LEFT, RIGHT, BOTTOM, TOP, BACK, FRONT };

/*! Indices of the element values: temperature (K), air permeability (s). */
const unsigned int T_INDEX = 0;
const unsigned int K_INDEX = 1;

/*! An air-open material and an air-tight one. */
struct Materials {
	Materials() { tight.m_identification.m_flags = MM::MaterialIdentification::AIR_TIGHT; }
	MM::Material open;
	MM::Material tight;
};

/*! A gas pressure climate condition and an "AirConvection" condition of kind Exchange linked to it. */
struct Exchange {
	Exchange(const std::string & name, double coefficient, double pressure, bool linked = true) {
		climate.m_type = HYGRION::ClimateCond::CC_GAS_PRESSURE;
		climate.m_currentValue = pressure;
		bc.m_name = name;
		bc.m_type = BoundaryCond::BC_AIR_CONVECTION;
		bc.m_kind = BoundaryCond::BK_EXCHANGE;
		bc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT].value = coefficient;
		if (linked)
			bc.m_climateConds[HYGRION::ClimateCond::CC_GAS_PRESSURE] = &climate;
	}
	Exchange(const Exchange &) = delete;
	HYGRION::ClimateCond	climate;
	BoundaryCond			bc;
};

/*! Elements, sides and element values put together by hand; room for 16 sides is reserved, so
	the side addresses that the elements keep stay valid.
*/
struct Construction {
	explicit Construction(unsigned int elementCount, double T = 293.15, double K = 1e-9) :
		elements(elementCount), values(elementCount, std::vector<double>{T, K})
	{
		sides.reserve(16);
		for (unsigned int e = 0; e < elementCount; ++e) {
			elements[e].m_n = e;
			elements[e].m_material = &materials.open;
		}
	}

	/*! A side between the elements (either may be null), orientation, weights 0.5, area 1. */
	Side & addSide(Element * left, Element * right, Side::Orientation orientation, double distance) {
		Side s;
		s.m_index = static_cast<unsigned int>(sides.size());
		s.m_orientation = orientation;
		s.m_leftElement = left;
		s.m_rightElement = right;
		s.m_leftWeight = 0.5;
		s.m_rightWeight = 0.5;
		s.m_distance = distance;
		s.m_area = 1;
		sides.push_back(s);
		Side & side = sides.back();
		// the side is the right/top/front side of its left element, the left/bottom/back side of its right one
		const int upper = orientation == Side::X ? RIGHT : orientation == Side::Y ? TOP : FRONT;
		if (left != nullptr) {
			left->m_sides[upper] = &side;
			left->m_elementLinks[upper] = right;
		}
		if (right != nullptr) {
			right->m_sides[upper - 1] = &side;
			right->m_elementLinks[upper - 1] = left;
		}
		return side;
	}

	/*! A row of elements in x from 'first' to 'last', 'distance' between centres. */
	void row(unsigned int first, unsigned int last, double distance) {
		for (unsigned int e = first; e < last; ++e)
			addSide(&elements[e], &elements[e + 1], Side::X, distance);
	}

	AirSolver solver(unsigned int bandWidth, double absTol = 1e-3, double relTol = 1e-6, bool buoyancy = false) {
		return AirSolver(values, elements, sides, T_INDEX, K_INDEX, bandWidth, bandWidth, absTol, relTol, buoyancy);
	}

	Materials							materials;
	std::vector<Element>				elements;
	std::vector<Side>					sides;
	std::vector<std::vector<double> >	values;
};

} // namespace


TEST(AirSolver, ConstructionAndInit) {
	Construction c(3);
	c.row(0, 2, 0.1);
	AirSolver solver = c.solver(1, 0.5, 1e-4, true);
	EXPECT_EQ(solver.m_time, -1);
	EXPECT_EQ(solver.m_iterationLimit, 3);
	EXPECT_EQ(solver.m_elementCount, 3u);
	EXPECT_EQ(solver.m_sideCount, 2u);
	EXPECT_TRUE(solver.m_pressure.empty());
	solver.init();
	EXPECT_EQ(solver.m_pressure, std::vector<double>(3, 101325.0));
	EXPECT_EQ(solver.m_pressureBackup, std::vector<double>(3, 101325.0));
	EXPECT_EQ(solver.m_residual, std::vector<double>(3, 0.0));
	EXPECT_EQ(solver.m_sideFlux, std::vector<double>(2, 0.0));
	// band widths 1 and 1, storage upper band width min(n - 1, 2) = 2
	EXPECT_EQ(solver.m_jacobianMatrix.n(), 3u);
	EXPECT_EQ(solver.m_jacobianMatrix.m_mu, 1u);
	EXPECT_EQ(solver.m_jacobianMatrix.m_ml, 1u);
	EXPECT_EQ(solver.m_jacobianMatrix.m_smu, 2u);
}


TEST(AirSolver, InnerSideConductance) {
	// k = KL KR / (wL KR + wR KL); flux -(pR - pL) k / d; derivatives +-k/d; floors 1e-23 (flux)
	// and 1e-15 (derivatives)
	struct Case {
		double wL, wR, KL, KR, d, pL, pR;
		double flux, dLeft;
	};
	const Case cases[] = {
		// k = 12e-18 / 4e-9 = 3e-9: flux 10 * 3e-9 / 0.1 = 3e-7 from left to right, derivative 3e-8
		{ 0.5, 0.5, 2e-9, 6e-9, 0.1, 101335, 101325, 3e-7, 3e-8 },
		// k = 1e-17 / (2e-9 + 8e-10) = 3.5714285714285715e-9 (d = 1, pressure difference 1)
		{ 0.2, 0.8, 1e-9, 1e-8, 1, 101326, 101325, 3.5714285714285715e-9, 3.5714285714285715e-9 },
		// swapped: k = 1e-17 / (2e-10 + 8e-9) = 1.2195121951219513e-9, flowing from right to left
		{ 0.2, 0.8, 1e-8, 1e-9, 1, 101325, 101326, -1.2195121951219513e-9, 1.2195121951219513e-9 },
		// both permeabilities 0: no conductance, no floor
		{ 0.5, 0.5, 0, 0, 0.1, 101335, 101325, 0, 0 },
		// k = 1e-30: the flux uses 1e-23, the derivatives 1e-15
		{ 0.5, 0.5, 1e-30, 1e-30, 1, 101335, 101325, 1e-22, 1e-15 },
	};
	for (const Case & k : cases) {
		Construction c(2);
		Side & side = c.addSide(&c.elements[0], &c.elements[1], Side::X, k.d);
		side.m_leftWeight = k.wL;
		side.m_rightWeight = k.wR;
		c.values[0][K_INDEX] = k.KL;
		c.values[1][K_INDEX] = k.KR;
		AirSolver solver = c.solver(1);
		solver.init();
		solver.m_pressure = {k.pL, k.pR};
		EXPECT_DOUBLE_EQ(solver.airConvectionFlux(side), k.flux) << k.KL << " " << k.KR;
		double a = -1, b = -1;
		solver.airConvectionFluxDerivative(side, a, b);
		EXPECT_DOUBLE_EQ(a, k.dLeft) << k.KL << " " << k.KR;
		EXPECT_DOUBLE_EQ(b, -k.dLeft) << k.KL << " " << k.KR;
	}

	// an air-tight material on either side closes the side
	for (int tight = 0; tight < 2; ++tight) {
		Construction c(2);
		Side & side = c.addSide(&c.elements[0], &c.elements[1], Side::X, 0.1);
		c.elements[tight].m_material = &c.materials.tight;
		AirSolver solver = c.solver(1);
		solver.init();
		solver.m_pressure = {101335, 101325};
		EXPECT_EQ(solver.airConvectionFlux(side), 0);
		double a = -1, b = -1;
		solver.airConvectionFluxDerivative(side, a, b);
		EXPECT_EQ(a, 0);
		EXPECT_EQ(b, 0);
	}
}


TEST(AirSolver, BuoyancyOnlyOnYSides) {
	// equal pressures, 2 elements at 283.15 K and 303.15 K, weights 0.3 / 0.7, k = 1e-9 (equal
	// permeabilities: k = K^2 / (0.3 K + 0.7 K) = K)
	const double rhoLower = 101325 / (287.1 * 283.15);
	const double rhoUpper = 101325 / (287.1 * 303.15);
	const double expected = -(0.3 * rhoLower + 0.7 * rhoUpper) * 1e-9 * 9.807;
	const Side::Orientation orientations[] = {Side::X, Side::Y, Side::Z};
	for (Side::Orientation o : orientations) {
		for (int buoyancy = 0; buoyancy < 2; ++buoyancy) {
			Construction c(2);
			c.values[0][T_INDEX] = 283.15;
			c.values[1][T_INDEX] = 303.15;
			Side & side = c.addSide(&c.elements[0], &c.elements[1], o, 0.05);
			side.m_leftWeight = 0.3;
			side.m_rightWeight = 0.7;
			AirSolver solver = c.solver(1, 1e-3, 1e-6, buoyancy == 1);
			solver.init();
			const double flux = solver.airConvectionFlux(side);
			if (o == Side::Y && buoyancy == 1)
				EXPECT_DOUBLE_EQ(flux, expected);
			else
				EXPECT_EQ(flux, 0) << o << " " << buoyancy;
			// the derivatives do not see the weight of the air
			double a = 0, b = 0;
			solver.airConvectionFluxDerivative(side, a, b);
			EXPECT_DOUBLE_EQ(a, 1e-9 / 0.05);
			EXPECT_DOUBLE_EQ(b, -1e-9 / 0.05);
		}
	}
	EXPECT_LT(expected, 0); // downwards
	// by hand: rho 1.24643 and 1.16420 kg/m3, (0.3 * 1.24643 + 0.7 * 1.16420) * 1e-9 * 9.807
	EXPECT_NEAR(expected, -1.16592e-8, 1e-13);
}


TEST(AirSolver, BoundaryExchange) {
	// two exchange conditions and one of another kind: the exchange sum (p_climate - p_s) h at the
	// surface equals the flow 2 k / Delta (p_s - p) through the outer half of the element (k 1e-9 s,
	// Delta 0.05 m: 4e-8 s/m, as much as the two coefficients together), so that the flux is
	// F = sum (p_climate - p) h / 2, positive into an element on the side's right, negative out of
	// one on its left; derivative sum of h / 2
	Exchange first("Outside", 1e-8, 101400);
	Exchange second("Wind", 3e-8, 101200);
	Exchange velocity("Velocity", 5e-8, 90000);
	velocity.bc.m_kind = BoundaryCond::BK_EXCHANGEVELOCITY;
	HYGRION::Interface iface;
	iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&first.bc, &velocity.bc, &second.bc};

	Construction c(1);
	Side & leftSide = c.addSide(nullptr, &c.elements[0], Side::X, 0.05);
	Side & rightSide = c.addSide(&c.elements[0], nullptr, Side::X, 0.05);
	leftSide.m_interface = &iface;
	rightSide.m_interface = &iface;
	AirSolver solver = c.solver(0);
	solver.init();
	solver.m_pressure = {101300};
	// ((101400 - 101300) 1e-8 + (101200 - 101300) 3e-8) / 2 = (1e-6 - 3e-6) / 2
	EXPECT_NEAR(solver.airConvectionFlux(leftSide), -1e-6, 1e-20);
	EXPECT_NEAR(solver.airConvectionFlux(rightSide), 1e-6, 1e-20);
	double a = 0, b = 0;
	solver.airConvectionFluxDerivative(leftSide, a, b);
	EXPECT_EQ(a, 0);
	EXPECT_NEAR(b, -2e-8, 1e-22);
	solver.airConvectionFluxDerivative(rightSide, a, b);
	EXPECT_NEAR(a, 2e-8, 1e-22);
	EXPECT_EQ(b, 0);
	// a material ten times as permeable lets 10/11 of the exchange through
	c.values[0][K_INDEX] = 1e-8;
	EXPECT_NEAR(solver.airConvectionFlux(rightSide), 2e-6 * 4e-7 / (4e-8 + 4e-7), 1e-20);
	c.values[0][K_INDEX] = 1e-9;

	// an air-tight element exchanges nothing
	c.elements[0].m_material = &c.materials.tight;
	EXPECT_EQ(solver.airConvectionFlux(leftSide), 0);
	solver.airConvectionFluxDerivative(leftSide, a, b);
	EXPECT_EQ(a, 0);
	EXPECT_EQ(b, 0);
}


TEST(AirSolver, SteadyFlowThroughAWall) {
	// Three elements of 0.1 m in a row between two exchange conditions: 101400 Pa outside left,
	// 101000 Pa outside right, h = 1e-8 s/m on both, k = 1e-9 s. Resistances in series from air
	// to air: 1/h + 0.05/k + 2 * 0.1/k + 0.05/k + 1/h = 5e8, so q = 400 / 5e8 = 8e-7 kg/m2s
	// everywhere and the pressures fall by q (1/h + 0.05/k) = 120 Pa to the first centre and by
	// q 0.1/k = 80 Pa between the centres: 101280, 101200, 101120.
	// The problem is linear, so the first Newton step solves it and the second converges.
	Exchange left("Left", 1e-8, 101400);
	Exchange right("Right", 1e-8, 101000);
	HYGRION::Interface leftInterface, rightInterface;
	leftInterface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&left.bc};
	rightInterface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&right.bc};

	Construction c(3);
	c.addSide(nullptr, &c.elements[0], Side::X, 0.1).m_interface = &leftInterface;
	c.row(0, 2, 0.1);
	c.addSide(&c.elements[2], nullptr, Side::X, 0.1).m_interface = &rightInterface;
	AirSolver solver = c.solver(1, 1e-3, 1e-6);
	solver.init();
	solver.updateAirFlowField(3600);
	EXPECT_EQ(solver.m_time, 3600);
	const double expected[] = {101280, 101200, 101120};
	for (unsigned int e = 0; e < 3; ++e)
		EXPECT_NEAR(solver.m_pressure[e], expected[e], 1e-6) << e;
	ASSERT_EQ(solver.m_sideFlux.size(), 4u);
	for (unsigned int s = 0; s < 4; ++s)
		EXPECT_NEAR(solver.m_sideFlux[s], 8e-7, 1e-15) << s;
	EXPECT_EQ(solver.m_pressureBackup, std::vector<double>(3, 101325.0));

	// the next time starts from these pressures; with the climate unchanged nothing moves
	solver.updateAirFlowField(7200);
	for (unsigned int e = 0; e < 3; ++e)
		EXPECT_NEAR(solver.m_pressure[e], expected[e], 1e-6) << e;
	for (unsigned int e = 0; e < 3; ++e)
		EXPECT_NEAR(solver.m_pressureBackup[e], expected[e], 1e-6) << e;

	// the balance: net outflow of every element 0 at the solution
	solver.setupResiduals();
	for (unsigned int e = 0; e < 3; ++e)
		EXPECT_NEAR(solver.m_residual[e], 0, 1e-18) << e;
}


TEST(AirSolver, SteadyFlowDoesNotDependOnTheSurfaceCells) {
	// A wall of 0.3 m, k = 1e-9 s, between 101400 Pa and 101000 Pa outside with h = 1e-8 s/m:
	// q = 400 / (1/h + 0.3/k + 1/h) = 8e-7 kg/m2s on every grid. Coupling the outside to the
	// centres of the boundary cells would leave their outer halves out.
	struct Case {
		const char *		name;
		std::vector<double>	widths;
	};
	const Case cases[] = {
		{"one cell", {0.3}},
		{"three cells of 0.1 m", {0.1, 0.1, 0.1}},
		{"1 mm surface cells", {0.001, 0.149, 0.149, 0.001}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Exchange left("Left", 1e-8, 101400);
		Exchange right("Right", 1e-8, 101000);
		HYGRION::Interface leftInterface, rightInterface;
		leftInterface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&left.bc};
		rightInterface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&right.bc};
		const unsigned int n = static_cast<unsigned int>(c.widths.size());
		Construction cons(n);
		cons.addSide(nullptr, &cons.elements[0], Side::X, c.widths.front()).m_interface = &leftInterface;
		for (unsigned int e = 0; e + 1 < n; ++e)
			cons.addSide(&cons.elements[e], &cons.elements[e + 1], Side::X, (c.widths[e] + c.widths[e + 1]) / 2);
		cons.addSide(&cons.elements[n - 1], nullptr, Side::X, c.widths.back()).m_interface = &rightInterface;
		AirSolver solver = cons.solver(1, 1e-6, 1e-9);
		solver.init();
		solver.updateAirFlowField(0);
		for (double f : solver.m_sideFlux)
			EXPECT_NEAR(f / 8e-7, 1, 1e-9);
		// the first centre lies 1/h + w/(2 k) behind the outside air
		EXPECT_NEAR(solver.m_pressure[0], 101400 - 8e-7 * (1e8 + c.widths.front() / 2e-9), 1e-6);
	}
}


TEST(AirSolver, AirTightConstructionKeepsItsPressures) {
	// all materials air-tight: J is the identity, the residual 0, the first step converges;
	// also with an absolute tolerance of 0 (0 / 0 terms count as 0)
	for (double absTol : {1e-3, 0.0}) {
		Exchange outside("Outside", 1e-8, 102000);
		HYGRION::Interface iface;
		iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&outside.bc};
		Construction c(3);
		c.addSide(nullptr, &c.elements[0], Side::X, 0.05).m_interface = &iface;
		c.row(0, 2, 0.1);
		for (Element & e : c.elements)
			e.m_material = &c.materials.tight;
		AirSolver solver = c.solver(1, absTol, 1e-6);
		solver.init();
		solver.setupJacobian();
		for (unsigned int i = 0; i < 3; ++i)
			for (unsigned int j = 0; j < 3; ++j)
				EXPECT_EQ(solver.m_jacobianMatrix.value(i, j), i == j ? 1.0 : 0.0) << i << " " << j;
		solver.updateAirFlowField(0);
		EXPECT_EQ(solver.m_pressure, std::vector<double>(3, 101325.0));
		EXPECT_EQ(solver.m_sideFlux, std::vector<double>(3, 0.0));
		EXPECT_EQ(solver.m_residual, std::vector<double>(3, 0.0));
	}
}


TEST(AirSolver, InactiveScheduleContributesNothing) {
	HYGRION::Schedule off;
	off.m_enabled = false;
	Exchange outside("Outside", 1e-8, 102000);
	outside.bc.m_schedule = &off;
	HYGRION::Interface iface;
	iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&outside.bc};
	Construction c(1);
	Side & side = c.addSide(nullptr, &c.elements[0], Side::X, 0.05);
	side.m_interface = &iface;
	AirSolver solver = c.solver(0);
	solver.init();
	solver.updateAirFlowField(0);
	EXPECT_EQ(solver.airConvectionFlux(side), 0);
	double a = -1, b = -1;
	solver.airConvectionFluxDerivative(side, a, b);
	EXPECT_EQ(a, 0);
	EXPECT_EQ(b, 0);
	// J(0, 0) = 1: the factorised 1 x 1 matrix is U = 1
	EXPECT_EQ(solver.m_jacobianMatrix.value(0, 0), 1.0);
	EXPECT_EQ(solver.m_pressure, std::vector<double>{101325.0});

	// the same condition without schedule pulls the element to the outside pressure
	outside.bc.m_schedule = nullptr;
	solver.updateAirFlowField(1);
	EXPECT_NEAR(solver.m_pressure[0], 102000, 1e-6);
}


TEST(AirSolver, MissingGasPressureClimate) {
	Exchange outside("Outside", 1e-8, 102000, false);
	HYGRION::Interface iface;
	iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&outside.bc};
	Construction c(1);
	c.addSide(nullptr, &c.elements[0], Side::X, 0.05).m_interface = &iface;
	AirSolver solver = c.solver(0);
	solver.init();
	const test::Caught caught = test::catchKOR([&]() { solver.updateAirFlowField(0); });
	EXPECT_EQ(caught.where, "[AirSolver::buildAirMatrix]");
	EXPECT_EQ(caught.what.rfind("Invalid reference in boundary condition 'Outside' with type '", 0), 0u) << caught.what;
	EXPECT_NE(caught.what.find("A climate condition of type '"), std::string::npos) << caught.what;
}


TEST(AirSolver, ClosedPartsHoldTheirAir) {
	// Air moves through the construction, but no boundary exchange opens it: the pressure level
	// is undetermined, the air flow zero. The first element of such a part keeps its pressure,
	// the others come to it; the missing condition is reported once per solver.
	struct Case {
		const char *	name;
		unsigned int	elements;
		bool			openThird;		///< element 2 exchanges with 102000 Pa through a boundary
		double			coefficient;	///< of the exchange (0: it lets nothing through)
	};
	const Case cases[] = {
		{"a pair joined only to each other", 2, false, 0},
		{"the pair before an isolated element", 3, false, 0},
		{"the pair beside an open element", 3, true, 1e-8},
		{"the pair beside an element with a closed exchange", 3, true, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::MessageCapture messages;
		Exchange outside("Outside", c.coefficient, 102000);
		HYGRION::Interface iface;
		iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&outside.bc};
		Construction cons(c.elements);
		cons.row(0, 1, 0.1);
		if (c.openThird)
			cons.addSide(&cons.elements[2], nullptr, Side::X, 0.05).m_interface = &iface;
		AirSolver solver = cons.solver(1);
		solver.init();
		solver.m_pressure[0] = 101335;
		for (double t : {0.0, 3600.0}) {
			const test::Caught caught = test::catchKOR([&]() { solver.updateAirFlowField(t); });
			EXPECT_EQ(caught.what, "<no exception>");
			EXPECT_NEAR(solver.m_pressure[0], 101335, 1e-9);
			EXPECT_NEAR(solver.m_pressure[1], 101335, 1e-6);
			for (double f : solver.m_sideFlux)
				EXPECT_NEAR(f, 0, 1e-18);
		}
		if (c.elements == 3) {
			EXPECT_NEAR(solver.m_pressure[2], c.coefficient > 0 ? 102000 : 101325, 1e-6);
		}
		ASSERT_EQ(messages.m_entries.size(), 1u);
		EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
		EXPECT_EQ(messages.m_entries[0].functionId, "[AirSolver::updateAirFlowField]");
		EXPECT_EQ(messages.m_entries[0].text, "No active air convection boundary condition (\"AirConvection\" of kind "
											  "\"Exchange\") opens the air-permeable construction, or a part of it, "
											  "to the outside: its air flow is zero.");
	}
	// once opened, the pair takes the outside pressure: nothing is pinned any more
	{
		test::MessageCapture messages;
		Exchange outside("Outside", 1e-8, 102000);
		HYGRION::Interface iface;
		iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&outside.bc};
		Construction cons(2);
		cons.row(0, 1, 0.1);
		cons.addSide(&cons.elements[1], nullptr, Side::X, 0.05).m_interface = &iface;
		AirSolver solver = cons.solver(1);
		solver.init();
		solver.updateAirFlowField(0);
		EXPECT_NEAR(solver.m_pressure[0], 102000, 1e-6);
		EXPECT_NEAR(solver.m_pressure[1], 102000, 1e-6);
		EXPECT_TRUE(messages.m_entries.empty());
	}
}


TEST(AirSolver, ZeroPivots) {
	// A singular Jacobian that is not a closed part: exchange coefficients of -2e-8 s/m at both
	// ends of a pair joined by k/d = 1e-9 / 0.1 = 1e-8 s/m give J = -1e-8 [[1, 1], [1, 1]].
	{
		Exchange left("Left", -2e-8, 101325), right("Right", -2e-8, 101325);
		HYGRION::Interface leftSide, rightSide;
		leftSide.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&left.bc};
		rightSide.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&right.bc};
		Construction c(2);
		c.addSide(nullptr, &c.elements[0], Side::X, 0.05).m_interface = &leftSide;
		c.row(0, 1, 0.1);
		c.addSide(&c.elements[1], nullptr, Side::X, 0.05).m_interface = &rightSide;
		AirSolver solver = c.solver(1);
		solver.init();
		solver.m_pressure = {101335, 101325};
		const test::Caught caught = test::catchKOR([&]() { solver.updateAirFlowField(0); });
		EXPECT_EQ(caught.what, "Error while decomposition of pressure field update matrix! Zero element found in "
							   "diagonal (last element)!");
		EXPECT_EQ(caught.where, "[AirSolver::setupJacobian]");
		EXPECT_EQ(solver.m_pressure, std::vector<double>({101335, 101325}));
	}
	// the same pair before an isolated element: the zero pivot is in column 1, reported as 2
	{
		Exchange left("Left", -2e-8, 101325), right("Right", -2e-8, 101325);
		HYGRION::Interface leftSide, rightSide;
		leftSide.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&left.bc};
		rightSide.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&right.bc};
		Construction c(3);
		c.addSide(nullptr, &c.elements[0], Side::X, 0.05).m_interface = &leftSide;
		c.row(0, 1, 0.1);
		c.addSide(&c.elements[1], nullptr, Side::X, 0.05).m_interface = &rightSide;
		AirSolver solver = c.solver(1);
		solver.init();
		const test::Caught caught = test::catchKOR([&]() { solver.setupJacobian(); });
		EXPECT_EQ(caught.what, "Error while decomposition of pressure field update matrix! Zero element found in "
							   "diagonal (column k: 2)!");
		EXPECT_EQ(caught.where, "[AirSolver::setupJacobian]");
	}
}


TEST(AirSolver, NoConvergenceRestoresThePressures) {
	// Element 0 exchanges with 101325 Pa outside, element 1 hangs on it through a side of
	// permeability 1e-30: the flux uses the floor 1e-23, the Jacobian 1e-15, so every simplified
	// Newton step moves element 1 by only about 1e-8 of the way (about 1e-7 Pa), far above an
	// absolute tolerance of 1e-12 Pa.
	Exchange outside("Outside", 1e-8, 101325);
	HYGRION::Interface iface;
	iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&outside.bc};
	Construction c(2, 293.15, 1e-30);
	c.addSide(nullptr, &c.elements[0], Side::X, 0.05).m_interface = &iface;
	c.row(0, 1, 1);
	AirSolver solver = c.solver(1, 1e-12, 0);
	solver.init();
	solver.m_pressure = {101325, 101335};
	const test::Caught caught = test::catchKOR([&]() { solver.updateAirFlowField(10); });
	EXPECT_EQ(caught.what, "Error in air balance: Newton iteration did not converge after 3 iterations!");
	EXPECT_EQ(caught.where, "[AirSolver::updateAirFlowField]");
	EXPECT_EQ(solver.m_pressure, std::vector<double>({101325, 101335}));
	// the side fluxes are those of the last iteration: about 1e-23 * 10 / 1 across the inner side
	EXPECT_NEAR(solver.m_sideFlux[1], -1e-22, 1e-26);

	// with an absolute tolerance of 1 Pa the same steps are small enough
	AirSolver tolerant = c.solver(1, 1, 0);
	tolerant.init();
	tolerant.m_pressure = {101325, 101335};
	tolerant.updateAirFlowField(10);
	EXPECT_NEAR(tolerant.m_pressure[1], 101335, 1e-5);
}


TEST(AirSolver, ZSidesCarryFluxButNoBalance) {
	// two elements one behind the other (z direction) at different pressures
	Construction c(2);
	c.addSide(&c.elements[0], &c.elements[1], Side::Z, 0.1);
	AirSolver solver = c.solver(1);
	solver.init();
	solver.m_pressure = {101335, 101325};
	solver.setupResiduals();
	EXPECT_DOUBLE_EQ(solver.m_sideFlux[0], 10 * 1e-9 / 0.1);
	EXPECT_EQ(solver.m_residual, std::vector<double>({0.0, 0.0}));
	// neither element has an x or y side: J is the identity and the pressures stay
	solver.updateAirFlowField(0);
	EXPECT_EQ(solver.m_pressure, std::vector<double>({101335, 101325}));
	EXPECT_DOUBLE_EQ(solver.m_sideFlux[0], 1e-7);
}


TEST(AirSolver, WRMSNorm) {
	Construction c(2);
	AirSolver solver = c.solver(1, 0.5, 0.01);
	solver.init();
	solver.m_pressure = {101425, 101325};
	// weights 0.01 * 100 + 0.5 = 1.5 and 0.5: sqrt(((3 / 1.5)^2 + (1 / 0.5)^2) / 2) = 2
	EXPECT_DOUBLE_EQ(solver.WRMSNorm({3, 1}), 2);
	// absolute tolerance 0: an element at the reference pressure with no update counts as 0
	AirSolver strict = c.solver(1, 0, 0.01);
	strict.init();
	strict.m_pressure = {101425, 101325};
	EXPECT_DOUBLE_EQ(strict.WRMSNorm({2, 0}), std::sqrt(2.0));
	EXPECT_FALSE(std::isnan(strict.WRMSNorm({0, 0})));
}


TEST(AirSolver, InitFailureIsReported) {
	// a band too wide to address: the error is issued and thrown with its cause
	Construction c(2);
	AirSolver solver = c.solver(0xFFFFFFFFu);
	test::MessageCapture log;
	const test::Caught caught = test::catchKOR([&]() { solver.init(); });
	EXPECT_EQ(caught.what, "Caught exception while initialising air flow solver.");
	EXPECT_EQ(caught.where, "[AirSolver::init]");
	EXPECT_EQ(caught.depth, 2u);
	EXPECT_NE(caught.stack.find("Band matrix too large"), std::string::npos) << caught.stack;
	ASSERT_EQ(log.m_entries.size(), 1u);
	EXPECT_EQ(log.m_entries[0].text, "Caught exception while initialising air flow solver.");
	EXPECT_EQ(log.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(log.m_entries[0].level, -1);
	EXPECT_EQ(log.m_entries[0].functionId, "[AirSolver::init]");
}


TEST(AirSolver, HydrostaticColumn) {
	// Two elements one above the other, open to 101325 Pa at the bottom only, buoyancy on: at rest
	// the pressure falls by rho g d upwards. rho = 101325 / (287.1 * 293.15) = 1.203909 kg/m3,
	// d = 0.5 m: 1.203909 * 9.807 * 0.5 = 5.903366 Pa.
	Exchange ground("Ground", 1e-8, 101325);
	HYGRION::Interface iface;
	iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&ground.bc};
	Construction c(2);
	c.addSide(nullptr, &c.elements[0], Side::Y, 0.25).m_interface = &iface;
	c.addSide(&c.elements[0], &c.elements[1], Side::Y, 0.5);
	AirSolver solver = c.solver(1, 1e-6, 1e-8, true);
	solver.init();
	solver.updateAirFlowField(0);
	EXPECT_NEAR(solver.m_pressure[0], 101325, 1e-8);
	EXPECT_NEAR(solver.m_pressure[1], 101325 - 5.903366, 1e-5);
	EXPECT_NEAR(solver.m_sideFlux[0], 0, 1e-16);
	EXPECT_NEAR(solver.m_sideFlux[1], 0, 1e-16);
}


TEST(AirSolver, NeighboursOutsideTheBand) {
	// band widths narrower than the numbering: refused instead of writing beside the band (the
	// row is open at its end, so that its first element takes part in the assembly)
	Exchange outside("Outside", 1e-8, 101325);
	HYGRION::Interface iface;
	iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&outside.bc};
	Construction c(3);
	c.row(0, 2, 0.1);
	c.addSide(&c.elements[2], nullptr, Side::X, 0.05).m_interface = &iface;
	AirSolver solver = c.solver(0);
	solver.init();
	const test::Caught caught = test::catchKOR([&]() { solver.updateAirFlowField(0); });
	EXPECT_EQ(caught.what, "Elements 0 and 1 are neighbours, but lie outside the band of the pressure field matrix.");
	EXPECT_EQ(caught.where, "[AirSolver::setupJacobian]");
	EXPECT_EQ(solver.m_pressure, std::vector<double>(3, 101325.0));
}
