#ifndef KORNUMC_vector_operationsH
#define KORNUMC_vector_operationsH

/*! Vector operations as OpenMP worksharing constructs.

	None of them opens a parallel region of its own. Inside a parallel region
	every thread of the team must call the function with the same arguments; the
	threads then share the work. Outside a region the calling thread does all of it.

	The first n mod 8 elements are done by one thread, the rest in groups of eight
	consecutive elements, each thread taking one contiguous run of groups (static
	schedule). Each function contains barriers: a thread of a team that calls one
	must be joined by all others. Source and destination may be the same array.
	Arrays are given sources first, destinations last; factors follow the arrays.
*/

#ifdef __cplusplus
extern "C" {
#endif

/*! v[i] := value */
void vectorUInt_fill(int n, unsigned int * v, unsigned int value);
/*! v[i] := value */
void vector_fill(int n, double * v, double value);
/*! y[i] := x[i] */
void vector_copy(int n, const double * x, double * y);
/*! y[i] := a * x[i] */
void vector_scale(int n, const double * x, double * y, double a);
/*! v[i] := a * v[i] */
void vector_scale_by(int n, double * v, double a);
/*! y[i] := y[i] + a * x[i]; with a exactly 1 the multiplication is left out. */
void vector_add(int n, const double * x, double * y, double a);
/*! y[i] := y[i] - x[i] */
void vector_sub(int n, const double * x, double * y);
/*! z[i] := a * x[i] + b * y[i] */
void vector_linear_sum(int n, const double * x, const double * y, double * z, double a, double b);

#ifdef __cplusplus
}
#endif

#endif // KORNUMC_vector_operationsH
