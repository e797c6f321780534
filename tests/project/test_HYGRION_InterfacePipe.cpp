#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Side.h>

#include "ConditionsTestUtils.h"

using HYGRION::BoundaryCond;
using HYGRION::Element;
using HYGRION::Interface;
using HYGRION::Side;
using projecttest::messagesOf;

namespace {

const std::string NO_FIT = "Boundary condition 'Pipe' referenced from interface 'Collector'. Assignment doesn't fit to "
						   "heat pipe fraction";
const std::string TOO_FEW = "Boundary condition 'Pipe' referenced from interface 'Collector'. Too less assigned sides.";

/*! Sides around a pipe opening of a 2D grid, the elements beside them, and the interface
	with a pipe collector (behind an ordinary heat exchange) of the given fraction.
*/
class PipeOpening : public ::testing::Test {
protected:
	void SetUp() override {
		m_exchange.m_name = "Surface";
		m_exchange.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
		m_exchange.m_kind = BoundaryCond::BK_EXCHANGE;
		m_pipe.m_name = "Pipe";
		m_pipe.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
		m_pipe.m_kind = BoundaryCond::BK_PIPECOLLECTOR;
		setFraction(1);
		m_iface.m_name = "Collector";
		m_iface.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION] = { &m_exchange, &m_pipe };
	}

	void setFraction(double f) {
		m_pipe.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION] = KOR::Parameter("PipeCollectorModelFraction", f * 100, "%");
	}

	/*! A side normal to x at (x, yc) of the element height dy; the element lies left of the
		side (the opening right of it) or right of it.
	*/
	void vertical(bool elementLeft, double x, double yc, double dy) {
		add(Side::X, elementLeft, x, yc, 0.05, dy, dy);
	}
	/*! A side normal to y at (xc, y) of the element width dx; the element lies below the
		side (the opening above it) or above it.
	*/
	void horizontal(bool elementBelow, double xc, double y, double dx) {
		add(Side::Y, elementBelow, xc, y, dx, 0.05, dx);
	}
	void add(Side::Orientation o, bool first, double xc, double yc, double dx, double dy, double area) {
		Element e;
		e.m_dx = dx;
		e.m_dy = dy;
		m_elements.push_back(e);
		Side s;
		s.m_orientation = o;
		(first ? s.m_leftElement : s.m_rightElement) = &m_elements.back();
		s.m_xCenter = xc;
		s.m_yCenter = yc;
		s.m_area = area;
		m_iface.m_sideIndexes.push_back(static_cast<std::uint32_t>(m_sides.size()));
		m_sides.push_back(s);
	}

	/*! The square opening [0.1, 0.2] x [0.1, 0.2] with 'n' sides on each of the named walls. */
	void square(unsigned int n, bool left, bool right, bool top, bool bottom) {
		const double w = 0.1 / n;
		for (unsigned int i = 0; i < n; ++i) {
			const double mid = 0.1 + (i + 0.5) * w;
			if (left)
				vertical(true, 0.1, mid, w);
			if (right)
				vertical(false, 0.2, mid, w);
			if (top)
				horizontal(false, mid, 0.2, w);
			if (bottom)
				horizontal(true, mid, 0.1, w);
		}
	}

	std::vector<double> fractions() const {
		std::vector<double> f;
		for (const Side & s : m_sides)
			f.push_back(s.m_pipeFraction);
		return f;
	}

	double sum() const {
		double total = 0;
		for (const Side & s : m_sides)
			total += s.m_pipeFraction;
		return total;
	}

	std::string error() {
		return projecttest::lastMessageOf([&] { m_iface.updatePipeParameters(m_sides); });
	}

	BoundaryCond		m_exchange;
	BoundaryCond		m_pipe;
	Interface			m_iface;
	std::deque<Element>	m_elements;
	std::vector<Side>	m_sides;
};

} // namespace


TEST_F(PipeOpening, WithoutPipeCollectorNothingChanges) {
	square(1, true, true, true, true);
	m_iface.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION] = { &m_exchange };
	m_iface.m_sideIndexes = { 3, 1, 1 };
	m_iface.m_area = 7;
	m_iface.updatePipeParameters(m_sides);
	EXPECT_EQ(m_iface.m_sideIndexes, (std::vector<std::uint32_t>{ 3, 1, 1 }));
	EXPECT_EQ(m_iface.m_area, 7);
	EXPECT_EQ(fractions(), (std::vector<double>{ 0, 0, 0, 0 }));
}


TEST_F(PipeOpening, FullRing) {
	// four walls of one side each: every wall sees the centre under 90 degrees
	square(1, true, true, true, true);
	// a side normal to z is ignored, repeated and unsorted indexes are cleaned up
	add(Side::Z, true, 0.15, 0.15, 0.1, 0.1, 0.5);
	m_iface.m_sideIndexes = { 4, 2, 0, 2, 3, 1, 0 };
	m_iface.updatePipeParameters(m_sides);
	EXPECT_EQ(m_iface.m_sideIndexes, (std::vector<std::uint32_t>{ 0, 1, 2, 3, 4 }));
	EXPECT_DOUBLE_EQ(m_iface.m_area, 0.9);
	const std::vector<double> f = fractions();
	for (std::size_t i = 0; i < 4; ++i)
		EXPECT_NEAR(f[i], 0.25, 1e-12) << i;
	EXPECT_EQ(f[4], 0);
}


TEST_F(PipeOpening, FullRingOfFinerSides) {
	// two sides of 0.05 m per wall, centre 0.05 m from every wall: each side spans the angle
	// between the perpendicular and the diagonal to its outer edge, 45 degrees = 1/8
	square(2, true, true, true, true);
	m_iface.updatePipeParameters(m_sides);
	for (double f : fractions())
		EXPECT_NEAR(f, 0.125, 1e-12);
}


TEST_F(PipeOpening, FractionTolerances) {
	struct Case {
		double		f;
		std::string	error;	// empty: accepted
	};
	const Case cases[] = {
		{ 1.0, "" },
		{ 1.0005, "" },		// within 0.001 of the sum
		{ 0.9995, "" },
		{ 1.005, NO_FIT },		// a full ring, but the sides add up to 1
		{ 0.98, NO_FIT },		// no full ring
		{ 0.5, NO_FIT },
	};
	for (const Case & c : cases) {
		m_sides.clear();
		m_elements.clear();
		m_iface.m_sideIndexes.clear();
		square(1, true, true, true, true);
		setFraction(c.f);
		if (c.error.empty()) {
			EXPECT_NO_THROW(m_iface.updatePipeParameters(m_sides)) << c.f;
		}
		else {
			EXPECT_EQ(error(), c.error) << c.f;
		}
	}
	// a failure of the final sum leaves the fractions written
	EXPECT_NEAR(sum(), 0, 1e-12);	// 0.5: failed before
	m_sides.clear();
	m_elements.clear();
	m_iface.m_sideIndexes.clear();
	square(1, true, true, true, true);
	setFraction(1.005);
	EXPECT_EQ(error(), NO_FIT);
	EXPECT_NEAR(sum(), 1, 1e-12);
}


TEST_F(PipeOpening, HalfRing) {
	// left, right and bottom wall of 0.1 m: the centre lies at the top of the span, at
	// (0.05, 0.1) from the lower left corner. Left wall: cos phi = (1.25 + 0.25 - 1) /
	// (2 sqrt(1.25) 0.5) = 1/sqrt(5), phi = 63.435 deg = 0.176208 turns; bottom wall:
	// cos phi = (1.25 + 1.25 - 1) / 2.5 = 0.6, phi = 53.130 deg = 0.147584 turns.
	square(1, true, true, false, true);
	setFraction(0.5);
	m_iface.updatePipeParameters(m_sides);
	const double wall = std::acos(1 / std::sqrt(5.0)) / (2 * M_PI);
	const double floor = std::acos(0.6) / (2 * M_PI);
	EXPECT_NEAR(wall, 0.1762082, 1e-7);
	EXPECT_NEAR(floor, 0.1475836, 1e-7);
	const std::vector<double> f = fractions();
	EXPECT_NEAR(f[0], wall, 1e-12);
	EXPECT_NEAR(f[1], wall, 1e-12);
	EXPECT_NEAR(f[2], floor, 1e-12);
	EXPECT_NEAR(sum(), 0.5, 1e-12);

	// the same opened to the left: top, bottom and right wall, the centre at the left end
	m_sides.clear();
	m_elements.clear();
	m_iface.m_sideIndexes.clear();
	square(1, false, true, true, true);
	m_iface.updatePipeParameters(m_sides);
	const std::vector<double> g = fractions();
	EXPECT_NEAR(g[0], floor, 1e-12);	// right wall, opposite the centre
	EXPECT_NEAR(g[1], wall, 1e-12);
	EXPECT_NEAR(g[2], wall, 1e-12);
}


TEST_F(PipeOpening, QuarterRing) {
	// one vertical and one horizontal wall of 0.1 m: the centre at the far corner sees each
	// under 45 degrees
	square(1, true, false, true, false);
	setFraction(0.25);
	m_iface.updatePipeParameters(m_sides);
	EXPECT_NEAR(fractions()[0], 0.125, 1e-12);
	EXPECT_NEAR(fractions()[1], 0.125, 1e-12);
	setFraction(0.5);
	EXPECT_EQ(error(), NO_FIT);
}


TEST_F(PipeOpening, WallsThatFormNoRing) {
	// opposite walls only
	square(1, true, true, false, false);
	for (double f : { 1.0, 0.5, 0.25 }) {
		setFraction(f);
		EXPECT_EQ(error(), NO_FIT) << f;
	}
	m_sides.clear();
	m_elements.clear();
	m_iface.m_sideIndexes.clear();
	square(2, false, false, true, true);
	setFraction(0.5);
	EXPECT_EQ(error(), NO_FIT);

	// one wall or none
	m_sides.clear();
	m_elements.clear();
	m_iface.m_sideIndexes.clear();
	square(2, false, false, true, false);
	EXPECT_EQ(error(), TOO_FEW);
	m_sides.clear();
	m_elements.clear();
	m_iface.m_sideIndexes.clear();
	EXPECT_EQ(error(), TOO_FEW);
	EXPECT_EQ(m_iface.m_area, 0);
}


TEST_F(PipeOpening, OppositeWallsOfDifferentLength) {
	// right wall 0.1000005 m against 0.1 m: equal within 1e-6 m
	vertical(true, 0.1, 0.15, 0.1);
	vertical(false, 0.2, 0.15, 0.1000005);
	horizontal(false, 0.15, 0.2, 0.1);
	horizontal(true, 0.15, 0.1, 0.1);
	EXPECT_NO_THROW(m_iface.updatePipeParameters(m_sides));

	m_elements[1].m_dy = 0.1001;
	EXPECT_EQ(error(), "Boundary condition 'Pipe' referenced from interface 'Collector'. Assignment on left and right not "
					   "equal.");
	m_elements[1].m_dy = 0.1;
	m_elements[2].m_dx = 0.12;
	EXPECT_EQ(error(), "Boundary condition 'Pipe' referenced from interface 'Collector'. Assignment on top and bottom not "
					   "equal.");
}


TEST_F(PipeOpening, BrokenSideLists) {
	square(1, true, true, true, true);
	m_iface.m_sideIndexes.push_back(9);
	EXPECT_EQ(error(), "Side index 9 of interface 'Collector' out of range (4 sides).");

	m_iface.m_sideIndexes.pop_back();
	m_sides[1].m_rightElement = nullptr;
	EXPECT_EQ(error(), "Side 1 of interface 'Collector' has no neighbouring element.");
}
