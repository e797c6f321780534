#include "HyrFreedMemory.h"

// any header of the C library defines __GLIBC__ when it is the GNU one
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void release_freed_memory() {
#if defined(__GLIBC__)
	malloc_trim(0);
#endif
}
