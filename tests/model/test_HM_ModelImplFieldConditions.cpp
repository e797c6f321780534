#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <HYGRION_Assignment.h>
#include <HYGRION_FieldCond.h>

#include <MM_Identification.h>

#include <HM_ModelImpl.h>

#include "GridTestHelpers.h"
#include "ModelTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::Assignment;
using HYGRION::Element;
using HYGRION::FieldCond;
using HYGRION_MODEL::ModelImpl;

namespace {

const char * const FIELD_ID = "[ModelImpl::collectFieldConditionElementIndexes]";

const unsigned int AIR = MM::MaterialIdentification::AIR;
const unsigned int LIQUID = MM::MaterialIdentification::LIQUID;
const unsigned int WATER_TIGHT = MM::MaterialIdentification::WATER_TIGHT;

/*! A model in code whose grid set-up writes into a directory of its own. */
struct FieldProject {
	explicit FieldProject(const std::string & dir) {
		m_model.m_dirs.m_resultsDir = KOR::Path(dir);
		m_model.m_nEquations = 1;
	}

	/*! A material with identification flags and THETA_EFF (m3/m3). */
	void material(const std::string & name, unsigned int flags = 0, double thetaEff = 0.3) {
		test::addMaterial(m_model, name, static_cast<unsigned int>(m_model.m_materials.size()) + 1);
		m_model.m_materials.back().m_identification.m_flags = flags;
		m_model.m_materials.back().m_paraStorage[MM::Material::THETA_EFF].set("THETA_EFF", thetaEff);
	}

	/*! A field condition of the type; its FlowDirection when not negative. */
	FieldCond & field(const std::string & name, FieldCond::condition_t type, int flowDirection = -1) {
		test::addFieldCondition(m_model, name, type);
		FieldCond & fc = m_model.m_project.m_conditions.m_fcList.back();
		if (flowDirection >= 0)
			fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].set("FlowDirection", flowDirection);
		return fc;
	}

	void assignMaterial(const std::string & name, unsigned int x1, unsigned int y1, unsigned int z1,
						unsigned int x2, unsigned int y2, unsigned int z2)
	{
		test::assignMaterial(m_model, name, x1, y1, z1, x2, y2, z2);
	}

	void assignField(const std::string & name, unsigned int x1, unsigned int y1, unsigned int z1,
					 unsigned int x2, unsigned int y2, unsigned int z2)
	{
		test::assign(m_model, Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, name, x1, y1, z1, x2, y2, z2);
	}

	/*! The project's field condition of that name after the set-up. */
	const FieldCond & fc(const std::string & name) const {
		for (const FieldCond & f : m_model.m_project.m_conditions.m_fcList)
			if (f.m_name == name)
				return f;
		throw std::runtime_error("no field condition " + name);
	}

	/*! The element of cell (i, j, k). */
	const Element & element(unsigned int i, unsigned int j, unsigned int k) const {
		for (const Element & e : m_model.m_elements)
			if (e.m_i == i && e.m_j == j && e.m_k == k)
				return e;
		throw std::runtime_error("no element");
	}
	unsigned int number(unsigned int i, unsigned int j, unsigned int k) const { return element(i, j, k).m_n; }

	/*! The grid set-up; what it throws, "<no exception>" when it passes. */
	std::string setup() {
		test::MessageCapture capture;
		const std::string what = test::messageOf([&]() { m_model.setupDiscretization(); });
		m_messages = capture.m_entries;
		return what;
	}

	/*! The texts of the warnings of the field-condition checks. */
	std::vector<std::string> warnings() const {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages)
			if (e.functionId == FIELD_ID && e.type == KOR::MSG_WARNING)
				texts.push_back(e.text);
		return texts;
	}

	ModelImpl								m_model;
	std::vector<test::MessageCapture::Entry>	m_messages;
};

class FieldConditionTest : public test::TempDirTest {};

typedef FieldCond::WaterConvectionHelper::Point Point;

/*! The interpolation point as (element below, element above, distance below, distance above, offset). */
void expectPoint(const Point & p, unsigned int below, unsigned int above, double dBelow, double dAbove, double offset) {
	EXPECT_EQ(p.m_element1, below);
	EXPECT_EQ(p.m_element2, above);
	EXPECT_NEAR(p.m_distance1, dBelow, 1e-15);
	EXPECT_NEAR(p.m_distance2, dAbove, 1e-15);
	EXPECT_NEAR(p.m_offset, offset, 1e-15);
}

void expectEmpty(const Point & p) {
	expectPoint(p, HYGRION::UNUSED_ELEMENT_NR, HYGRION::UNUSED_ELEMENT_NR, 0, 0, 0);
}

} // namespace


// *** Element sets, volumes, thicknesses, ground water, material checks ***

TEST_F(FieldConditionTest, ElementSetsAndVolumes) {
	// columns 0.1 m wide, 1 m high and deep (0.1 m3 each); column 3 holds no material
	FieldProject p(m_dir);
	test::setGrid(p.m_model, {0.1, 0.1, 0.1, 0.1}, {1}, {1});
	p.material("Brick", 0, 0.3);
	p.material("Tile", 0, 0.2);
	p.material("Glass", WATER_TIGHT, 0.05);
	p.assignMaterial("Brick", 0, 0, 0, 0, 0, 0);
	p.assignMaterial("Tile", 1, 0, 0, 1, 0, 0);
	p.assignMaterial("Glass", 2, 0, 0, 2, 0, 0);
	p.field("Source", FieldCond::FC_ENERGY_SOURCE);
	p.field("Ground", FieldCond::FC_GROUND_WATER_FLOW);
	p.field("Nowhere", FieldCond::FC_GROUND_WATER_FLOW);
	// overlapping ranges: column 1 twice
	p.assignField("Source", 0, 0, 0, 1, 0, 0);
	p.assignField("Source", 1, 0, 0, 2, 0, 0);
	p.assignField("Ground", 0, 0, 0, 2, 0, 0);
	p.assignField("Nowhere", 3, 0, 0, 3, 0, 0);
	ASSERT_EQ(p.setup(), "<no exception>");

	// in ascending element order, an element listed twice twice
	std::vector<unsigned int> expected = { p.number(0, 0, 0), p.number(1, 0, 0), p.number(1, 0, 0), p.number(2, 0, 0) };
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(p.fc("Source").m_elements, expected);
	EXPECT_NEAR(p.fc("Source").m_volume, 0.4, 1e-15);
	EXPECT_TRUE(p.fc("Nowhere").m_elements.empty());
	EXPECT_EQ(p.fc("Nowhere").m_volume, 0);
	// smallest THETA_EFF of the materials that are not water tight; 1 without elements
	EXPECT_EQ(p.fc("Ground").m_flowFactor, 0.2);
	EXPECT_EQ(p.fc("Nowhere").m_flowFactor, 1.0);

	std::vector<std::string> volumes;
	for (const test::MessageCapture::Entry & e : p.m_messages)
		if (e.functionId == FIELD_ID) {
			volumes.push_back(e.text);
			EXPECT_EQ(e.level, e.text == "Checking field conditions\n" ? 1 : 2);
		}
	EXPECT_EQ(volumes, std::vector<std::string>({
		"Checking field conditions\n",
		"Volume for field condition 'Source' computed as 0.4 m3.\n",
		"Volume for field condition 'Ground' computed as 0.3 m3.\n",
		"Volume for field condition 'Nowhere' computed as 0 m3.\n"}));
}


TEST_F(FieldConditionTest, FlowThickness) {
	// 3 x 3 x 3 cells: x widths 0.1, 0.2, 0.3; y heights 0.5 each; z depths 1, 2, 4
	struct Case {
		const char *			what;
		FieldCond::condition_t	type;
		int						flowDirection;
		std::vector<unsigned int>	ranges;		// x1, y1, z1, x2, y2, z2 of each assignment
		std::string				error;			// empty: thickness
		double					thickness;
	};
	const Case cases[] = {
		{ "to left over two columns", FieldCond::FC_CONVECTIVE_SOURCE, 0, {0, 0, 0, 1, 2, 2}, "", 0.3 },
		{ "two ranges of equal thickness", FieldCond::FC_CONVECTIVE_SOURCE, 1, {1, 0, 0, 2, 0, 0, 1, 1, 1, 2, 2, 2}, "",
		  0.5 },
		{ "to top over all rows", FieldCond::FC_RAIN_SOURCE, 3, {0, 0, 0, 0, 2, 0}, "", 1.5 },
		{ "to front", FieldCond::FC_RAIN_SOURCE, 5, {0, 0, 1, 0, 0, 2}, "", 6 },
		{ "an unknown direction counts as z", FieldCond::FC_RAIN_SOURCE, 9, {0, 0, 0, 0, 0, 1}, "", 3 },
		{ "different x-thickness", FieldCond::FC_CONVECTIVE_SOURCE, 0, {0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0},
		  "Cannot assign the same field condition to multiple ranges with different x-thickness!", 0 },
		{ "different y-thickness", FieldCond::FC_RAIN_SOURCE, 2, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0},
		  "Cannot assign the same field condition to multiple ranges with different y-thickness!", 0 },
		{ "different z-thickness", FieldCond::FC_CONVECTIVE_SOURCE, 4, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1},
		  "Cannot assign the same field condition to multiple ranges with different z-thickness!", 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1, 0.2, 0.3}, {0.5, 0.5, 0.5}, {1, 2, 4});
		p.material("Brick");
		p.assignMaterial("Brick", 0, 0, 0, 2, 2, 2);
		p.field("Source", c.type, c.flowDirection);
		for (std::size_t i = 0; i + 5 < c.ranges.size(); i += 6)
			p.assignField("Source", c.ranges[i], c.ranges[i + 1], c.ranges[i + 2], c.ranges[i + 3], c.ranges[i + 4],
						  c.ranges[i + 5]);
		const std::string what = p.setup();
		if (c.error.empty()) {
			ASSERT_EQ(what, "<no exception>");
			EXPECT_NEAR(p.fc("Source").m_thickness, c.thickness, 1e-15);
		}
		else {
			EXPECT_EQ(what, c.error);
		}
	}
}


TEST_F(FieldConditionTest, MaterialWarnings) {
	// five columns: three without material, one of brick, one of air (or water)
	for (bool water : { false, true }) {
		SCOPED_TRACE(water);
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1, 0.1, 0.1, 0.1, 0.1}, {1}, {1});
		p.material("Brick");
		p.material("Fluid", water ? LIQUID : AIR);
		p.assignMaterial("Brick", 3, 0, 0, 3, 0, 0);
		p.assignMaterial("Fluid", 4, 0, 0, 4, 0, 0);
		p.field("Vent", water ? FieldCond::FC_WATER_CONVECTION : FieldCond::FC_AIR_CHANGE);
		p.assignField("Vent", 0, 0, 0, 4, 0, 0);
		ASSERT_EQ(p.setup(), "<no exception>");
		const std::string noMaterial = water ? "No material assigned on elements for field condition water convection'Vent'."
											 : "No material assigned on elements for field condition air change'Vent'.";
		const std::string wrongMaterial = water
			? "Material assigned on elements for field condition water convection 'Vent' should be a LIQUID material."
			: "Material assigned on elements for field condition air change 'Vent' should be an AIR material.";
		EXPECT_EQ(p.warnings(), std::vector<std::string>({noMaterial, noMaterial, noMaterial, wrongMaterial}));
		for (const test::MessageCapture::Entry & e : p.m_messages) {
			if (e.type == KOR::MSG_WARNING && e.functionId == FIELD_ID) {
				EXPECT_EQ(e.level, -1);
			}
		}
	}
}


// *** Long-wave radiation across cavities ***

TEST_F(FieldConditionTest, LongWaveRadiationPartners) {
	// one row: brick, brick, air, brick, brick; the range 1-3 spans the cavity
	{
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1, 0.1, 0.1, 0.1, 0.1}, {1}, {1});
		p.material("Brick");
		p.material("Air", AIR);
		p.assignMaterial("Brick", 0, 0, 0, 4, 0, 0);
		p.assignMaterial("Air", 2, 0, 0, 2, 0, 0);
		p.field("Cavity", FieldCond::FC_LONG_WAVE_RADIATION).m_flag[FieldCond::F_LONG_WAVE_RADIATION_X]
			.setOrClear("LongWaveRadiationX", true);
		p.assignField("Cavity", 1, 0, 0, 3, 0, 0);
		ASSERT_EQ(p.setup(), "<no exception>");
		const std::vector<Element> & elements = p.m_model.m_elements;
		const Element & left = elements[p.number(1, 0, 0)];
		const Element & right = elements[p.number(3, 0, 0)];
		EXPECT_EQ(left.m_furtherLinks[0], &right);
		EXPECT_EQ(right.m_furtherLinks[0], &left);
		EXPECT_EQ(left.m_furtherLinks[1], nullptr);
		EXPECT_EQ(elements[p.number(0, 0, 0)].m_furtherLinks[0], nullptr);
		EXPECT_EQ(elements[p.number(2, 0, 0)].m_furtherLinks[0], nullptr);
	}

	// a two-dimensional grid of 4 x 3 cells, a cavity in columns 1 and 2 bounded by columns 0
	// and 3, but row 1 holds brick in column 1: every row is an edge row there, so row 1 is
	// skipped without message; the vertical cavity in column 1 of rows 0-2 has brick in the middle
	{
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1}, {1});
		p.material("Brick");
		p.material("Air", AIR);
		p.assignMaterial("Brick", 0, 0, 0, 3, 2, 0);
		p.assignMaterial("Air", 1, 0, 0, 2, 2, 0);
		p.assignMaterial("Brick", 1, 1, 0, 1, 1, 0);
		p.field("Cavity", FieldCond::FC_LONG_WAVE_RADIATION).m_flag[FieldCond::F_LONG_WAVE_RADIATION_X]
			.setOrClear("LongWaveRadiationX", true);
		p.assignField("Cavity", 0, 0, 0, 3, 2, 0);
		ASSERT_EQ(p.setup(), "<no exception>");
		const std::vector<Element> & elements = p.m_model.m_elements;
		for (unsigned int y : { 0u, 2u }) {
			EXPECT_EQ(elements[p.number(0, y, 0)].m_furtherLinks[0], &elements[p.number(3, y, 0)]);
			EXPECT_EQ(elements[p.number(3, y, 0)].m_furtherLinks[0], &elements[p.number(0, y, 0)]);
		}
		EXPECT_EQ(elements[p.number(0, 1, 0)].m_furtherLinks[0], nullptr);
		EXPECT_TRUE(p.warnings().empty());
	}

	// vertically, in y: a column of brick, air, air, brick
	{
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1}, {0.1, 0.1, 0.1, 0.1}, {1});
		p.material("Brick");
		p.material("Air", AIR);
		p.assignMaterial("Brick", 0, 0, 0, 0, 3, 0);
		p.assignMaterial("Air", 0, 1, 0, 0, 2, 0);
		p.field("Cavity", FieldCond::FC_LONG_WAVE_RADIATION).m_flag[FieldCond::F_LONG_WAVE_RADIATION_Y]
			.setOrClear("LongWaveRadiationY", true);
		p.assignField("Cavity", 0, 0, 0, 0, 3, 0);
		ASSERT_EQ(p.setup(), "<no exception>");
		const std::vector<Element> & elements = p.m_model.m_elements;
		EXPECT_EQ(elements[p.number(0, 0, 0)].m_furtherLinks[1], &elements[p.number(0, 3, 0)]);
		EXPECT_EQ(elements[p.number(0, 3, 0)].m_furtherLinks[1], &elements[p.number(0, 0, 0)]);
		EXPECT_EQ(elements[p.number(0, 0, 0)].m_furtherLinks[0], nullptr);
	}
}


TEST_F(FieldConditionTest, LongWaveRadiationErrors) {
	// 5 x 3 x 3 cells: brick in columns 0 and 4, air in columns 1 to 3; the range spans all of
	// it, so that only the rows through the middle (y = 1, z = 1) are not edge rows
	struct Case {
		const char *	what;
		std::function<void(FieldProject &)>	change;
		FieldCond::flag_t	flag;
		std::string		message;
	};
	const std::string prefix = "Invalid field condition assignment of type LW_RADIATION";
	const std::vector<Case> cases = {
		{ "brick in the middle row's first inner cell",
		  [](FieldProject & p) { p.assignMaterial("Brick", 1, 1, 1, 1, 1, 1); }, FieldCond::F_LONG_WAVE_RADIATION_X,
		  prefix + ", X-direction: Selection must enclose edges of materials with radiation exchange." },
		{ "brick inside the cavity",
		  [](FieldProject & p) { p.assignMaterial("Brick", 2, 1, 1, 2, 1, 1); }, FieldCond::F_LONG_WAVE_RADIATION_X,
		  prefix + ", different internal materials used." },
		{ "the cavity at the boundary",
		  [](FieldProject & p) { p.assignMaterial("VOID", 1, 1, 1, 1, 1, 1); }, FieldCond::F_LONG_WAVE_RADIATION_X,
		  prefix + ": Range should not be at a boundary." },
		{ "y across brick",
		  [](FieldProject & p) { p.assignMaterial("Brick", 2, 1, 1, 2, 1, 1); }, FieldCond::F_LONG_WAVE_RADIATION_Y,
		  prefix + ", Y-direction: Selection must enclose edges of materials with radiation exchange." },
		{ "z", [](FieldProject &) {}, FieldCond::F_LONG_WAVE_RADIATION_Z,
		  "Condition assignment of type LW_RADIATION for Z-direction currently not supported." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1, 0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1}, {0.1, 0.1, 0.1});
		p.material("Brick");
		p.material("Air", AIR);
		p.assignMaterial("Brick", 0, 0, 0, 4, 2, 2);
		p.assignMaterial("Air", 1, 0, 0, 3, 2, 2);
		c.change(p);
		p.field("Cavity", FieldCond::FC_LONG_WAVE_RADIATION).m_flag[c.flag].setOrClear("Flag", true);
		p.assignField("Cavity", 0, 0, 0, 4, 2, 2);
		EXPECT_EQ(p.setup(), c.message);
	}

	// fewer than three cells across
	for (FieldCond::flag_t flag : { FieldCond::F_LONG_WAVE_RADIATION_X, FieldCond::F_LONG_WAVE_RADIATION_Y }) {
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1, 0.1, 0.1}, {0.1, 0.1, 0.1}, {1});
		p.material("Brick");
		p.assignMaterial("Brick", 0, 0, 0, 2, 2, 0);
		p.field("Cavity", FieldCond::FC_LONG_WAVE_RADIATION).m_flag[flag].setOrClear("Flag", true);
		p.assignField("Cavity", 0, 0, 0, 1, 1, 0);
		EXPECT_EQ(p.setup(), prefix + ": Range must have at least 3 elements in "
							 + (flag == FieldCond::F_LONG_WAVE_RADIATION_X ? "X" : "Y") + "-direction.");
	}
}


// *** Volume absorption ***

TEST_F(FieldConditionTest, VolumeAbsorptionGeometry) {
	// four columns 0.1 m wide (faces at 0, 0.1, 0.2, 0.3, 0.4), two rows 0.2 m high; the range
	// covers columns 0 to 2 and both rows; column 2 holds no material
	struct Case {
		int		flowDirection;
		double	start;					// coordinate of the entry face
		double	near[3], far[3];		// of columns 0, 1, 2 (x flows) or rows 0, 1 (y flows)
	};
	const Case cases[] = {
		{ 0, 0.3, {0.2, 0.1, 0}, {0.3, 0.2, 0.1} },		// to left: entry at the right face 0.3 m
		{ 1, 0.0, {0, 0.1, 0.2}, {0.1, 0.2, 0.3} },		// to right: entry at the left face
		{ 2, 0.4, {0.2, 0, 0}, {0.4, 0.2, 0} },			// to bottom: entry at the top face 0.4 m
		{ 3, 0.0, {0, 0.2, 0}, {0.2, 0.4, 0} },			// to top
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.flowDirection);
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1, 0.1, 0.1, 0.1}, {0.2, 0.2}, {1});
		p.material("Glass");
		p.assignMaterial("Glass", 0, 0, 0, 1, 1, 0);
		p.assignMaterial("Glass", 3, 0, 0, 3, 1, 0);
		p.field("Sun", FieldCond::FC_VOLUME_ABSORPTION, c.flowDirection);
		p.assignField("Sun", 0, 0, 0, 2, 1, 0);
		ASSERT_EQ(p.setup(), "<no exception>");
		const FieldCond & fc = p.fc("Sun");
		const bool alongX = c.flowDirection < 2;
		// one start coordinate per line of cells across the flow: (y, z) or (x, z)
		EXPECT_EQ(fc.m_startCoordinates.size(), alongX ? 2u : 3u);
		for (const auto & entry : fc.m_startCoordinates) {
			EXPECT_EQ(entry.first.second, 0);
			EXPECT_NEAR(entry.second, c.start, 1e-15);
		}
		// every cell of the range, the one without material too
		EXPECT_EQ(fc.m_volumeAbsorptionData.size(), 6u);
		for (unsigned int x = 0; x < 3; ++x)
			for (unsigned int y = 0; y < 2; ++y) {
				const FieldCond::VolumeAbsorptionHelper h = fc.volumeAbsorptionHelper(x, y, 0);
				const unsigned int i = alongX ? x : y;
				EXPECT_NEAR(h.m_thickness, alongX ? 0.1 : 0.2, 1e-15);
				EXPECT_NEAR(h.m_depthIn, c.near[i], 1e-15) << x << "," << y;
				EXPECT_NEAR(h.m_depthOut, c.far[i], 1e-15) << x << "," << y;
			}
		EXPECT_EQ(fc.volumeAbsorptionHelper(3, 0, 0).m_thickness, 0);
	}

	// an unknown direction stores nothing; of two overlapping ranges the later wins
	FieldProject p(m_dir);
	test::setGrid(p.m_model, {0.1, 0.1, 0.1, 0.1}, {0.2, 0.2}, {1});
	p.material("Glass");
	p.assignMaterial("Glass", 0, 0, 0, 3, 1, 0);
	p.field("Nowhere", FieldCond::FC_VOLUME_ABSORPTION, 6);
	p.assignField("Nowhere", 0, 0, 0, 3, 1, 0);
	p.field("Sun", FieldCond::FC_VOLUME_ABSORPTION, 1);
	p.assignField("Sun", 0, 0, 0, 3, 0, 0);
	p.assignField("Sun", 2, 0, 0, 3, 0, 0);
	ASSERT_EQ(p.setup(), "<no exception>");
	EXPECT_TRUE(p.fc("Nowhere").m_startCoordinates.empty());
	EXPECT_TRUE(p.fc("Nowhere").m_volumeAbsorptionData.empty());
	EXPECT_NEAR(p.fc("Sun").startCoordinate(0, 0), 0.2, 1e-15);
	EXPECT_NEAR(p.fc("Sun").volumeAbsorptionHelper(2, 0, 0).m_depthIn, 0, 1e-15);
	EXPECT_NEAR(p.fc("Sun").volumeAbsorptionHelper(1, 0, 0).m_depthIn, 0.1, 1e-15);
}


// *** Water convection ***

TEST_F(FieldConditionTest, WaterConvectionPoints) {
	// a column of three cells 0.1 m high (centres 0.05, 0.15, 0.25); h = 0.05 m (default)
	{
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1}, {0.1, 0.1, 0.1}, {1});
		p.material("Water", LIQUID);
		p.assignMaterial("Water", 0, 0, 0, 0, 2, 0);
		p.field("Pool", FieldCond::FC_WATER_CONVECTION);
		p.assignField("Pool", 0, 0, 0, 0, 2, 0);
		p.assignField("Pool", 0, 0, 0, 0, 2, 0);	// the same cells twice: the same data
		ASSERT_EQ(p.setup(), "<no exception>");
		EXPECT_TRUE(p.warnings().empty());
		const FieldCond & fc = p.fc("Pool");
		EXPECT_EQ(fc.m_waterConvectionData.size(), 3u);
		const unsigned int n0 = p.number(0, 0, 0), n1 = p.number(0, 1, 0), n2 = p.number(0, 2, 0);
		// the middle cell: 0.125 m between bottom and middle, 0.175 m between middle and top
		const FieldCond::WaterConvectionHelper middle = fc.waterConvectionHelper(0, 1, 0);
		expectPoint(middle.m_lower, n0, n1, 0.075, 0.025, -0.025);
		expectPoint(middle.m_upper, n1, n2, 0.025, 0.075, 0.025);
		// nothing below the bottom cell or above the top cell
		expectEmpty(fc.waterConvectionHelper(0, 0, 0).m_lower);
		expectPoint(fc.waterConvectionHelper(0, 0, 0).m_upper, n0, n1, 0.025, 0.075, 0.025);
		expectPoint(fc.waterConvectionHelper(0, 2, 0).m_lower, n1, n2, 0.075, 0.025, -0.025);
		expectEmpty(fc.waterConvectionHelper(0, 2, 0).m_upper);
	}

	// cells 0.02 m high, smaller than h/2: the upper point of a cell lies beyond the next
	// centre; above the top centre it is clamped to the top cell. A cell without element in
	// row 4 splits the column into two segments.
	{
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1}, {0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02}, {1});
		p.material("Water", LIQUID);
		p.assignMaterial("Water", 0, 0, 0, 0, 6, 0);
		p.assignMaterial("VOID", 0, 4, 0, 0, 4, 0);
		p.field("Pool", FieldCond::FC_WATER_CONVECTION).m_para[FieldCond::P_PHYSICAL_HEIGHT].set("PhysicalHeight", 0.05);
		p.assignField("Pool", 0, 0, 0, 0, 6, 0);
		ASSERT_EQ(p.setup(), "<no exception>");
		const FieldCond & fc = p.fc("Pool");
		EXPECT_EQ(fc.m_waterConvectionData.size(), 6u);
		auto n = [&](unsigned int y) { return p.number(0, y, 0); };
		// row 0 (centre 0.01): upper point 0.035 between rows 1 (0.03) and 2 (0.05)
		expectPoint(fc.waterConvectionHelper(0, 0, 0).m_upper, n(1), n(2), 0.005, 0.015, 0.025);
		// row 2 (centre 0.05): upper point 0.075 above the segment's top centre 0.07: clamped
		expectPoint(fc.waterConvectionHelper(0, 2, 0).m_upper, n(3), n(3), 0.005, 0, 0.025);
		// lower point 0.025 between rows 0 (0.01) and 1 (0.03)
		expectPoint(fc.waterConvectionHelper(0, 2, 0).m_lower, n(0), n(1), 0.015, 0.005, -0.025);
		// next to the gap: row 3 has nothing above, row 5 nothing below
		expectEmpty(fc.waterConvectionHelper(0, 3, 0).m_upper);
		expectEmpty(fc.waterConvectionHelper(0, 5, 0).m_lower);
		// row 6 (0.13): lower point 0.105 below the segment's bottom centre 0.11: clamped
		expectPoint(fc.waterConvectionHelper(0, 6, 0).m_lower, n(5), n(5), 0, 0.005, -0.025);
		expectEmpty(fc.waterConvectionHelper(0, 4, 0).m_lower);
	}
}


TEST_F(FieldConditionTest, WaterConvectionHeight) {
	for (double height : { 0.0, -0.1 }) {
		SCOPED_TRACE(height);
		FieldProject p(m_dir);
		test::setGrid(p.m_model, {0.1}, {0.1, 0.1, 0.1}, {1});
		p.material("Water", LIQUID);
		p.assignMaterial("Water", 0, 0, 0, 0, 2, 0);
		p.field("Pool", FieldCond::FC_WATER_CONVECTION).m_para[FieldCond::P_PHYSICAL_HEIGHT].set("PhysicalHeight", height);
		p.assignField("Pool", 0, 0, 0, 0, 2, 0);
		const std::string what = p.setup();
		if (height == 0) {
			EXPECT_EQ(what, "<no exception>");
			EXPECT_TRUE(p.fc("Pool").m_waterConvectionData.empty());
		}
		else {
			EXPECT_EQ(what, "Invalid PhysicalHeight parameter for water convection field condition 'Pool'. "
							"Value must be >= 0 m.");
		}
	}
}
