// Freed memory handed back to the system: a heap that the program has freed but that the
// allocator keeps because of a few blocks still in use among the freed ones.

#include <cstring>
#include <string>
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
	// sixteenth kept: the heap cannot shrink from its end, the freed blocks stay with it. The
	// figures are taken against the state this test makes, with all its blocks written and
	// resident: the memory that other tests of the process freed before may hold some of them.
	const std::size_t BLOCK = 32 * 1024;
	const std::size_t COUNT = 120 * 32;
	std::vector<char *> blocks(COUNT, nullptr);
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
	const std::string figures = std::to_string(allocated) + " kB with the blocks, " + std::to_string(freed)
		+ " freed, " + std::to_string(released) + " after the release";
	// freeing the 112.5 MB alone did not give them back (some slack)
	EXPECT_GT(allocated, 0);
	EXPECT_LT(allocated - freed, 10000) << figures;
	// handed back: all the freed blocks but some slack
	EXPECT_GT(allocated - released, 100000) << figures;
#endif
}
