#include <thread>

#include <gtest/gtest.h>

#include <KOR_VectorState.h>

namespace {

/*! Leaves the upper half of YMM1 in use (all bits set), as code does that ends without a
	VZEROUPPER. Only called where the processor reports the state, which implies AVX.
*/
void makeUpperStateDirty() {
#if defined(__x86_64__) || defined(__i386__)
	// predicate 15 (true): every bit of ymm1 set, whatever it held
	__asm__ volatile("vcmpps $15, %%ymm1, %%ymm1, %%ymm1" ::: "xmm1");
#endif
}

} // namespace


// The upper halves left in use by one thread, and by the thread it starts (which begins with its
// creator's registers where the C library's thread start does not clear them), are free again after
// clearUpperVectorState(); a second call changes nothing.
TEST(KOR_VectorState, ClearEndsTheUseOfTheUpperHalves) {
	if (!KOR::upperVectorStateKnown()) {
		KOR::clearUpperVectorState(); // must do no harm on any processor
		GTEST_SKIP() << "the processor does not report the register state";
	}
	KOR::clearUpperVectorState();
	EXPECT_FALSE(KOR::upperVectorStateInUse());
	makeUpperStateDirty();
	EXPECT_TRUE(KOR::upperVectorStateInUse());
	KOR::clearUpperVectorState();
	EXPECT_FALSE(KOR::upperVectorStateInUse());
	KOR::clearUpperVectorState();
	EXPECT_FALSE(KOR::upperVectorStateInUse());

	makeUpperStateDirty();
	bool cleanAfterClear = false;
	std::thread worker([&cleanAfterClear]() {
		KOR::clearUpperVectorState();
		cleanAfterClear = !KOR::upperVectorStateInUse();
	});
	worker.join();
	KOR::clearUpperVectorState();
	EXPECT_TRUE(cleanAfterClear);
}
