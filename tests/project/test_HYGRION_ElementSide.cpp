#include <gtest/gtest.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

using HYGRION::Element;
using HYGRION::Side;

// The model set-up relies on these marks: an element without number or material and a
// side without number are not part of the model.
TEST(ElementSide, ConstructedRecordsCarryTheMarks) {
	const Element e;
	for (int i = 0; i < 6; ++i) {
		EXPECT_EQ(e.m_elementLinks[i], nullptr);
		EXPECT_EQ(e.m_sides[i], nullptr);
	}
	EXPECT_EQ(e.m_i, 4294967295u);
	EXPECT_EQ(e.m_j, 4294967295u);
	EXPECT_EQ(e.m_k, 4294967295u);
	EXPECT_EQ(e.m_n, HYGRION::UNUSED_ELEMENT_NR);
	EXPECT_EQ(e.m_material, nullptr);
	for (double v : { e.m_dx, e.m_dy, e.m_dz, e.m_xc, e.m_yc, e.m_zc, e.m_V, e.m_modelValue })
		EXPECT_EQ(v, -1.0);
	EXPECT_TRUE(e.m_initialConditions.empty());
	EXPECT_TRUE(e.m_fieldConditions.empty());
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(e.m_furtherLinks[i], nullptr);
	for (int i = 0; i < 9; ++i)
		EXPECT_EQ(e.m_directionMatrix[i], 0.0);

	const Side s;
	EXPECT_EQ(s.m_i, 4294967295u);
	EXPECT_EQ(s.m_j, 4294967295u);
	EXPECT_EQ(s.m_k, 4294967295u);
	EXPECT_EQ(s.m_index, HYGRION::UNUSED_SIDE_NR);
	EXPECT_EQ(HYGRION::UNUSED_SIDE_NR, 4294967295u);
	EXPECT_EQ(s.m_orientation, Side::X);
	EXPECT_EQ(s.m_leftElement, nullptr);
	EXPECT_EQ(s.m_rightElement, nullptr);
	for (double v : { s.m_xCenter, s.m_yCenter, s.m_zCenter, s.m_leftWeight, s.m_rightWeight, s.m_distance, s.m_area })
		EXPECT_EQ(v, -1.0);
	EXPECT_EQ(s.m_boundaryElement, 4294967295u);
	EXPECT_EQ(s.m_innerNeighbour, 4294967295u);
	EXPECT_EQ(s.m_innerWeight, 0.0);
	EXPECT_EQ(s.m_interface, nullptr);
	EXPECT_EQ(s.m_contactCond, nullptr);
	EXPECT_EQ(s.m_pipeFraction, 0.0);
}

// Copies keep their own condition lists (the model copies records into its element list).
TEST(ElementSide, CopiesOwnTheirConditionLists) {
	Element a;
	a.m_fieldConditions.push_back(nullptr);
	Element b = a;
	b.m_fieldConditions.push_back(nullptr);
	EXPECT_EQ(a.m_fieldConditions.size(), 1u);
	EXPECT_EQ(b.m_fieldConditions.size(), 2u);
}
