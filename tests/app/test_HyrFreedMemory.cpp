// Freed memory handed back to the system: a heap that the program has freed but that the
// allocator keeps because of a few blocks still in use among the freed ones.

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "HyrFreedMemory.h"
#include "TestHelpers.h"
#include "TestSanitizer.h"

TEST(HyrFreedMemory, HeapFreedAmongBlocksInUseGoesBackToTheSystem) {
#if HYGRION_TEST_ASAN || !defined(__GLIBC__)
	GTEST_SKIP() << "the GNU C library's allocator only";
#else
	// 120 MB in blocks of 32 kB (below the size that the allocator maps on its own), every
	// sixteenth kept: the heap cannot shrink from its end, the freed blocks stay with it
	const std::size_t BLOCK = 32 * 1024;
	const std::size_t COUNT = 120 * 32;
	std::vector<char *> blocks(COUNT, nullptr);
	const long start = test::residentKilobytes();
	ASSERT_GT(start, 0);
	for (char *& b : blocks) {
		b = new char[BLOCK];
		std::memset(b, 1, BLOCK);
	}
	const long allocated = test::residentKilobytes();
	for (std::size_t i = 0; i < COUNT; ++i) {
		if (i % 16 != 15) {
			delete[] blocks[i];
			blocks[i] = nullptr;
		}
	}
	const long freed = test::residentKilobytes();
	release_freed_memory();
	const long released = test::residentKilobytes();
	for (char * b : blocks)
		delete[] b;
	// the blocks were resident, and freeing them alone did not give them back
	EXPECT_GT(allocated - start, 100000);
	EXPECT_GT(freed - start, 100000);
	// handed back: all but the kept sixteenth (7.5 MB) and some slack
	EXPECT_LT(released - start, 20000) << start << " kB at the start, " << allocated << " allocated, " << freed
									   << " freed, " << released << " after the release";
#endif
}
