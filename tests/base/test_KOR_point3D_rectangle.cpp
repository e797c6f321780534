/*
 * Checks the small value types KOR::point3D and KOR::rectangle: ordering, equality and stream
 * output of the point, then field order, printing and copying of the rectangle.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include <KOR_point3D.h>
#include <KOR_rectangle.h>

TEST(Point3D, LexicographicOrder) {
	using P = KOR::point3D<unsigned int>;
	// x decides first, then y, then z
	EXPECT_LT(P(0, 9, 9), P(1, 0, 0));
	EXPECT_LT(P(1, 0, 9), P(1, 1, 0));
	EXPECT_LT(P(1, 1, 0), P(1, 1, 1));
	EXPECT_FALSE(P(1, 1, 1) < P(1, 1, 1));
	EXPECT_EQ(P(1, 2, 3), P(1, 2, 3));
	EXPECT_NE(P(1, 2, 3), P(1, 2, 4));

	// P(0, 5, 0) is given twice; neither copy is less than the other, so the set keeps one and
	// four inputs leave three points.
	std::set<P> s = {P(2, 0, 0), P(0, 5, 1), P(0, 5, 0), P(0, 5, 0)};
	std::vector<P> ordered(s.begin(), s.end());
	EXPECT_EQ(ordered, (std::vector<P>{P(0, 5, 0), P(0, 5, 1), P(2, 0, 0)}));

	P p;
	EXPECT_EQ(p, P(0, 0, 0));
	p.set(4, 5, 6);
	EXPECT_EQ(p.m_y, 5u);
	std::ostringstream out;
	out << p;
	EXPECT_EQ(out.str(), "4 5 6");
}

TEST(Rectangle, SetPrintAndCopy) {
	KOR::rectangle<unsigned int> r;
	r.set(1, 7, 3, 2);
	EXPECT_EQ(r.left, 1u);
	EXPECT_EQ(r.top, 7u);
	EXPECT_EQ(r.right, 3u);
	EXPECT_EQ(r.bottom, 2u);
	std::ostringstream out;
	r.print(out) << "|";
	EXPECT_EQ(out.str(), "1 7 3 2|");

	// Converting -1 to a 32-bit unsigned int wraps around to 4294967295, the largest value.
	KOR::rectangle<unsigned int> none(-1, -1, -1, -1);
	EXPECT_EQ(none.left, 4294967295u);
	KOR::rectangle<unsigned int> c = r;
	EXPECT_EQ(c, r);
	c = none;
	EXPECT_EQ(c, none);
	EXPECT_NE(c, r);
}
