#include "KOR_VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define KOR_VECTOR_STATE_X86 1
#endif

namespace KOR {

namespace {

#ifdef KOR_VECTOR_STATE_X86

/*! What the processor and the operating system offer, looked at once. */
struct VectorFeatures {
	VectorFeatures() {
		unsigned int a = 0, b = 0, c = 0, d = 0;
		if (!__get_cpuid(1, &a, &b, &c, &d))
			return;
		// AVX registers need the processor's AVX and XSAVE enabled by the operating system
		const bool osxsave = (c & bit_OSXSAVE) != 0;
		if (!osxsave)
			return;
		unsigned int xcr0Low = 0, xcr0High = 0;
		__asm__ volatile("xgetbv" : "=a"(xcr0Low), "=d"(xcr0High) : "c"(0));
		// SSE and AVX state both enabled
		m_avx = (c & bit_AVX) != 0 && (xcr0Low & 0x6u) == 0x6u;
		if (__get_cpuid_count(0xd, 1, &a, &b, &c, &d))
			m_xgetbv1 = (a & 0x4u) != 0;
	}
	bool m_avx = false;
	bool m_xgetbv1 = false;
};

const VectorFeatures & features() {
	// thread-safe initialisation of a function-local static
	static const VectorFeatures f;
	return f;
}

#endif

} // namespace


void clearUpperVectorState() {
#ifdef KOR_VECTOR_STATE_X86
	if (features().m_avx)
		__asm__ volatile("vzeroupper" ::: "memory");
#endif
}


bool upperVectorStateKnown() {
#ifdef KOR_VECTOR_STATE_X86
	return features().m_xgetbv1;
#else
	return false;
#endif
}


bool upperVectorStateInUse() {
#ifdef KOR_VECTOR_STATE_X86
	if (!features().m_xgetbv1)
		return false;
	unsigned int low = 0, high = 0;
	__asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
	return (low & 0x44u) != 0;
#else
	return false;
#endif
}

} // namespace KOR
