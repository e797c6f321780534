#ifndef TestSanitizerH
#define TestSanitizerH

// HYGRION_TEST_ASAN is 1 in a build with the address sanitizer (gcc says so by
// __SANITIZE_ADDRESS__, clang only through __has_feature), else 0: for the tests that cannot
// work under it (address-space limits, the allocator's own behaviour) or whose timing it breaks.
#if defined(__SANITIZE_ADDRESS__)
#define HYGRION_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYGRION_TEST_ASAN 1
#endif
#endif
#ifndef HYGRION_TEST_ASAN
#define HYGRION_TEST_ASAN 0
#endif

#endif // TestSanitizerH
