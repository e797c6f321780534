/*
 * Puts KOR::matrix_3d through its life cycle and its range checks. The first test resizes, copies,
 * fills and clears a small matrix and reads its cells through operator(); the second calls at()
 * just past the end of every dimension and compares the full message and the location, which
 * differ between the const and the non-const overload.
 */
#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_matrix_3d.h>

TEST(Matrix3D, ResizeKeepsCellsAndValueInitialisesNewOnes) {
	KOR::matrix_3d<unsigned int> m(2, 3, 4);
	EXPECT_EQ(m.sizeX(), 2u);
	EXPECT_EQ(m.sizeY(), 3u);
	EXPECT_EQ(m.sizeZ(), 4u);
	EXPECT_EQ(m.size(), 24u);
	EXPECT_EQ(m(1, 2, 3), 0u);
	m(1, 2, 3) = 7;
	m(0, 0, 0) = 1;
	m(1, 0, 2) = 5;

	// Cells must survive by index, not by storage offset: in a flat x-major buffer (1,0,2) moves
	// from offset 14 to offset 11.
	m.resize(3, 3, 3);	// cell (1,2,3) falls away, the others remain
	EXPECT_EQ(m(0, 0, 0), 1u);
	EXPECT_EQ(m(1, 0, 2), 5u);
	EXPECT_EQ(m(2, 2, 2), 0u);
	m.resize(2, 3, 4);
	EXPECT_EQ(m(1, 2, 3), 0u);	// re-created cell starts at zero

	KOR::matrix_3d<int *> p(2, 1, 1);
	EXPECT_EQ(p(1, 0, 0), nullptr);

	KOR::matrix_3d<unsigned int> c = m;
	EXPECT_EQ(c, m);
	c.fill(9);
	EXPECT_EQ(c(1, 2, 3), 9u);
	EXPECT_EQ(m(1, 2, 3), 0u);
	c.clear();
	EXPECT_TRUE(c.empty());
	EXPECT_EQ(c.sizeX(), 0u);
}

TEST(Matrix3D, AtChecksEveryIndex) {
	// With three different extents a check against the wrong dimension shows up: 4 is out of range
	// for x but valid for y and z.
	KOR::matrix_3d<double> m(4, 5, 6);
	const KOR::matrix_3d<double> & cm = m;
	m.at(3, 4, 5) = 2.5;
	EXPECT_EQ(cm.at(3, 4, 5), 2.5);

	struct Case { unsigned int i, j, k; const char * text; };
	const Case cases[] = {
		{4, 0, 0, "Matrix index [4,0,0] out of range! Matrix dimensions are [4,5,6]."},
		{0, 5, 0, "Matrix index [0,5,0] out of range! Matrix dimensions are [4,5,6]."},
		{0, 0, 6, "Matrix index [0,0,6] out of range! Matrix dimensions are [4,5,6]."},
	};
	for (const Case & c : cases) {
		try {
			m.at(c.i, c.j, c.k);
			ADD_FAILURE() << "no exception for " << c.text;
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), c.text);
			EXPECT_STREQ(ex.location(), "[KOR::matrix_3d::at()]");
		}
		try {
			cm.at(c.i, c.j, c.k);
			ADD_FAILURE() << "no exception for " << c.text;
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), c.text);
			EXPECT_STREQ(ex.location(), "[KOR::matrix_3d::at() const]");
		}
	}
	// With no cells at all, even the lowest index is out of range.
	KOR::matrix_3d<double> empty;
	EXPECT_THROW(empty.at(0, 0, 0), KOR::Exception);
}
