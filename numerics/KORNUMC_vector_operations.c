#include "KORNUMC_vector_operations.h"

#include <omp.h>

/* Common scheme of every operation:
	1. one thread (single construct) does the first r = n mod 8 elements and hands r
	   to the others (copy-private); the end of the single construct is a barrier;
	2. the remaining elements form groups of eight; thread t of T takes G/T consecutive
	   groups, one more when t < G mod T, after the groups of threads 0 ... t-1;
	3. a barrier before returning.
*/

#define GROUP 8

/* The element range [*begin, *end) of the calling thread's groups. */
static void group_range(int n, int r, int * begin, int * end) {
	int groups = (n - r)/GROUP;
	if (groups < 0)
		groups = 0;
	const int threads = omp_get_num_threads();
	const int t = omp_get_thread_num();
	const int base = groups/threads;
	const int extra = groups % threads;
	const int first = t*base + (t < extra ? t : extra);
	const int count = base + (t < extra ? 1 : 0);
	*begin = r + first*GROUP;
	*end = *begin + count*GROUP;
}

static int remainder_of(int n) {
	return n > 0 ? n % GROUP : 0;
}

/* Expands to the whole scheme; STMT is the statement for element i. */
#define VECTOR_OPERATION(STMT)								\
	int r = 0;												\
	_Pragma("omp single copyprivate(r)")					\
	{														\
		r = remainder_of(n);								\
		for (int i = 0; i < r; ++i) {						\
			STMT;											\
		}													\
	}														\
	int begin = 0;											\
	int end = 0;											\
	group_range(n, r, &begin, &end);						\
	for (int g = begin; g < end; g += GROUP) {				\
		for (int i = g; i < g + GROUP; ++i) {				\
			STMT;											\
		}													\
	}														\
	_Pragma("omp barrier")


void vectorUInt_fill(int n, unsigned int * v, unsigned int value) {
	VECTOR_OPERATION(v[i] = value)
}


void vector_fill(int n, double * v, double value) {
	VECTOR_OPERATION(v[i] = value)
}


void vector_copy(int n, const double * x, double * y) {
	VECTOR_OPERATION(y[i] = x[i])
}


void vector_scale(int n, const double * x, double * y, double a) {
	VECTOR_OPERATION(y[i] = a*x[i])
}


void vector_scale_by(int n, double * v, double a) {
	VECTOR_OPERATION(v[i] = a*v[i])
}


static void vector_add_plain(int n, const double * x, double * y) {
	VECTOR_OPERATION(y[i] = y[i] + x[i])
}


static void vector_add_scaled(int n, const double * x, double * y, double a) {
	VECTOR_OPERATION(y[i] = y[i] + a*x[i])
}


void vector_add(int n, const double * x, double * y, double a) {
	/* every thread takes the same branch: all see the same a */
	if (a == 1.0)
		vector_add_plain(n, x, y);
	else
		vector_add_scaled(n, x, y, a);
}


void vector_sub(int n, const double * x, double * y) {
	VECTOR_OPERATION(y[i] = y[i] - x[i])
}


void vector_linear_sum(int n, const double * x, const double * y, double * z, double a, double b) {
	VECTOR_OPERATION(z[i] = a*x[i] + b*y[i])
}
