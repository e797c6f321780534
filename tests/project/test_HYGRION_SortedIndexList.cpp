/*
 * Compares SortedIndexList with std::set over random insertions and checks hand-written cases of
 * comparison, copying, moving and output. Contents are read through values(), which copies begin()
 * to end() into a vector, so a wrong order fails as surely as a wrong entry. The two tests share
 * no state, and the fixed seed makes the random one repeatable.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <HYGRION_SortedIndexList.h>

using HYGRION::SortedIndexList;

namespace {

std::vector<unsigned int> values(const SortedIndexList & list) {
	return std::vector<unsigned int>(list.begin(), list.end());
}

} // namespace


// Random insertions, with repeats, against std::set: the list holds the same indices in the
// same order through the growth steps of its block (5, 11, 23, 47 entries).
TEST(SortedIndexList, HoldsWhatAnOrderedSetHolds) {
	std::mt19937 rng(5);
	// 120 draws from 4 values are nearly all repeats and leave at most 4 entries; from 200 values
	// many are new, so the list grows much longer.
	for (unsigned int range : {4u, 30u, 200u}) {
		SortedIndexList list;
		std::set<unsigned int> expected;
		for (int k = 0; k < 120; ++k) {
			const unsigned int i = rng() % range;
			list.insert(i);
			expected.insert(i);
			ASSERT_EQ(values(list), std::vector<unsigned int>(expected.begin(), expected.end())) << "range " << range;
			ASSERT_EQ(list.size(), expected.size());
			EXPECT_TRUE(list.contains(i));
		}
		// rng() % range stays below range, so this index was never inserted.
		EXPECT_FALSE(list.contains(range));
	}
	// ascending insertion (the assignment list's order) and the largest index
	SortedIndexList ascending;
	for (unsigned int i = 0; i < 50; ++i)
		ascending.insert(3 * i);
	ascending.insert(4294967295u);
	ASSERT_EQ(ascending.size(), 51u);
	EXPECT_EQ(*ascending.begin(), 0u);
	// The last loop value is 3 * 49 = 147, just before the largest index.
	EXPECT_EQ(*(ascending.end() - 2), 147u);
	EXPECT_EQ(*(ascending.end() - 1), 4294967295u);
}

TEST(SortedIndexList, EmptyListsCopiesAndComparison) {
	SortedIndexList empty;
	EXPECT_TRUE(empty.empty());
	EXPECT_EQ(empty.size(), 0u);
	EXPECT_EQ(empty.begin(), empty.end());
	EXPECT_FALSE(empty.contains(0));
	EXPECT_EQ(empty, SortedIndexList());
	// One pointer wide: the object has no room for a count beside its pointer.
	EXPECT_EQ(sizeof(SortedIndexList), sizeof(void *));

	const SortedIndexList a = {7, 2, 9, 2};
	EXPECT_EQ(values(a), (std::vector<unsigned int>{2, 7, 9}));
	EXPECT_EQ(a, SortedIndexList({9, 7, 2}));
	EXPECT_NE(a, SortedIndexList({2, 7}));
	// Same size as a, different last entry: comparing sizes alone would not pass.
	EXPECT_NE(a, SortedIndexList({2, 7, 8}));
	EXPECT_NE(a, empty);

	// copies are independent
	SortedIndexList b = a;
	b.insert(1);
	EXPECT_EQ(values(a), (std::vector<unsigned int>{2, 7, 9}));
	EXPECT_EQ(values(b), (std::vector<unsigned int>{1, 2, 7, 9}));
	b = a;
	EXPECT_EQ(b, a);
	const SortedIndexList & self = b;
	b = self;	// self-assignment keeps the list
	EXPECT_EQ(b, a);
	b = empty;
	EXPECT_TRUE(b.empty());

	// moving leaves the source empty
	SortedIndexList c = a;
	SortedIndexList d = std::move(c);
	EXPECT_TRUE(c.empty());
	EXPECT_EQ(d, a);
	c = std::move(d);
	EXPECT_TRUE(d.empty());
	EXPECT_EQ(c, a);
	c.clear();
	EXPECT_TRUE(c.empty());
	c.insert(4);
	EXPECT_EQ(values(c), std::vector<unsigned int>{4});

	std::ostringstream out;
	out << a << ' ' << empty;
	EXPECT_EQ(out.str(), "{2, 7, 9} {}");
}
