/* The OpenMP run-time functions that the suite's code calls, for the FMI library, which is built
   without OpenMP (CMakeLists.txt): without the compiler's OpenMP the parallel regions are plain
   code that the calling thread runs as a team of one thread, and these functions answer as for
   such a team. The library thus starts no thread, and no thread of its code can outlive the
   instance or the library. */

#include <omp.h>
#include <time.h>

void omp_set_num_threads(int threads) {
	(void)threads;
}

int omp_get_num_threads(void) {
	return 1;
}

int omp_get_max_threads(void) {
	return 1;
}

int omp_get_thread_num(void) {
	return 0;
}

int omp_get_num_procs(void) {
	return 1;
}

double omp_get_wtime(void) {
	struct timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}
