#include <gtest/gtest.h>

#include <KOR_matrix.h>

TEST(Matrix, ConstructionResizeAndAccess) {
	KOR::matrix<double> m(3, 2, 1.5);	// 2 inner vectors (rows) of 3 values
	EXPECT_EQ(m.cols(), 3u);
	EXPECT_EQ(m.rows(), 2u);
	ASSERT_EQ(m.m_data.size(), 2u);
	EXPECT_EQ(m.m_data[0].size(), 3u);
	EXPECT_EQ(m[1][2], 1.5);

	m(1, 2) = 7;	// first index selects the inner vector
	EXPECT_EQ(m.m_data[1][2], 7);
	m[0][1] = 4;

	// growing keeps the values that remain and zero-fills the new ones
	m.resize(4, 3);
	EXPECT_EQ(m.cols(), 4u);
	EXPECT_EQ(m.rows(), 3u);
	EXPECT_EQ(m[0][1], 4);
	EXPECT_EQ(m[1][2], 7);
	EXPECT_EQ(m[1][3], 0);
	EXPECT_EQ(m[2], std::vector<double>(4, 0.0));

	// shrinking drops what falls outside
	m.resize(2, 1);
	ASSERT_EQ(m.m_data.size(), 1u);
	EXPECT_EQ(m[0], (std::vector<double>{1.5, 4}));

	KOR::matrix<double> copy = m;
	EXPECT_EQ(copy, m);
	copy[0][0] = -1;
	EXPECT_NE(copy, m);
	EXPECT_EQ(m[0][0], 1.5);

	KOR::matrix<unsigned int> z(2, 2);
	EXPECT_EQ(z[1][1], 0u);
	z.fill(3);
	EXPECT_EQ(z[0][1], 3u);
	z.clear();
	EXPECT_TRUE(z.empty());
	EXPECT_TRUE(KOR::matrix<int>().empty());
}
