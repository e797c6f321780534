/*
 * Implements element-wise operations, norms and reductions for SUNDIALS serial vectors as plain
 * loops and installs them in a vector's operation table. UseFastSerialOperations() overwrites the
 * function pointers, after which calls dispatched through that table arrive here. The kernels keep
 * no state and read lengths and arrays directly from the serial vector content. They take the
 * length from one operand and rely on the others being at least as long.
 */
#include "sundials_fast_nvector.h"

#include <cfloat>
#include <cmath>

#include <nvector/nvector_serial.h>

namespace STEPRA {

namespace {

inline double * data(N_Vector v) {
	// The macro reads the serial content structure without checking the vector kind, so the
	// argument must be a serial vector.
	return NV_DATA_S(v);
}


inline sunindextype length(N_Vector v) {
	return NV_LENGTH_S(v);
}


/*! y := y + a*x, with the library's cases a = 1 and a = -1. */
void axpy(double a, N_Vector x, N_Vector y) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * yd = data(y);
	if (a == 1) {
		for (sunindextype i = 0; i < n; ++i)
			yd[i] += xd[i];
	}
	else if (a == -1) {
		for (sunindextype i = 0; i < n; ++i)
			yd[i] -= xd[i];
	}
	else {
		for (sunindextype i = 0; i < n; ++i)
			yd[i] += a*xd[i];
	}
}


/*! z := a*x + b*y, case by case as the library's serial kernel (the cases decide the rounding). */
void linearSum(double a, N_Vector x, double b, N_Vector y, N_Vector z) {
	// The two in-place forms are tested first and update the operand that is also the result. The
	// test compares vector handles, not the data arrays behind them.
	if (b == 1 && z == y) {
		axpy(a, x, y);
		return;
	}
	if (a == 1 && z == x) {
		axpy(b, y, x);
		return;
	}
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);
	// From here the cases run from special to general, and later ones rely on earlier ones having
	// returned: the a == 1 test below is reached only when b is neither 1 nor -1. Keep the order
	// when changing a case.
	if (a == 1 && b == 1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = xd[i] + yd[i];
		return;
	}
	if (a == 1 && b == -1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = xd[i] - yd[i];
		return;
	}
	if (a == -1 && b == 1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = yd[i] - xd[i];
		return;
	}
	if (a == 1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = b*yd[i] + xd[i];
		return;
	}
	if (b == 1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = a*xd[i] + yd[i];
		return;
	}
	if (a == -1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = b*yd[i] - xd[i];
		return;
	}
	if (b == -1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = a*xd[i] - yd[i];
		return;
	}
	// Adds first and multiplies once. The general loop at the end rounds two products separately,
	// so merging this case into it could change the last bits of a result.
	if (a == b) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = a*(xd[i] + yd[i]);
		return;
	}
	// Same idea for opposite factors: a = 2, b = -2, x = 5, y = 3 gives 2*(5 - 3) = 4.
	if (a == -b) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = a*(xd[i] - yd[i]);
		return;
	}
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = a*xd[i] + b*yd[i];
}


void constant(double c, N_Vector z) {
	const sunindextype n = length(z);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = c;
}


void product(N_Vector x, N_Vector y, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = xd[i]*yd[i];
}


void quotient(N_Vector x, N_Vector y, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = xd[i]/yd[i];
}


/*! z := c*x, with the library's cases (in place, c = 1 a copy, c = -1 a negation). */
void scale(double c, N_Vector x, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	// In place comes before the tests on c, so c = 1 and c = -1 also go through the multiplication
	// when z is x.
	if (z == x) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] *= c;
	}
	else if (c == 1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = xd[i];
	}
	else if (c == -1) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = -xd[i];
	}
	else {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = c*xd[i];
	}
}


void absolute(N_Vector x, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = std::fabs(xd[i]);
}


void inverse(N_Vector x, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = 1.0/xd[i];
}


void addConstant(N_Vector x, double b, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = xd[i] + b;
}


double dotProduct(N_Vector x, N_Vector y) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	// Floating-point addition is not associative, so splitting or reordering this loop could
	// change the last bits of the sum. An empty vector gives 0.
	double sum = 0;
	for (sunindextype i = 0; i < n; ++i)
		sum += xd[i]*yd[i];
	return sum;
}


double maxNorm(N_Vector x) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	// Starting from 0 makes the norm of an empty vector 0. A NaN entry fails the comparison and is
	// passed over.
	double max = 0;
	for (sunindextype i = 0; i < n; ++i)
		if (std::fabs(xd[i]) > max)
			max = std::fabs(xd[i]);
	return max;
}


/*! The sum of the squares of x_i*w_i in index order. */
double weightedSquareSum(N_Vector x, N_Vector w) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * wd = data(w);
	double sum = 0;
	for (sunindextype i = 0; i < n; ++i) {
		// The weight is applied before squaring; squaring x and w separately would round
		// differently and could overflow earlier.
		const double p = xd[i]*wd[i];
		sum += p*p;
	}
	return sum;
}


double wrmsNorm(N_Vector x, N_Vector w) {
	// Example: x = (3, 4) with weights (1, 1) gives the sum 25, the mean 12.5 and a norm of about
	// 3.54.
	const double mean = weightedSquareSum(x, w)/static_cast<double>(length(x));
	return mean <= 0 ? 0.0 : std::sqrt(mean);
}


double minimum(N_Vector x) {
	const sunindextype n = length(x);
	// Returning the largest double keeps an empty vector neutral in a further minimum, and xd[0]
	// is not read when there is no entry.
	if (n == 0)
		return DBL_MAX;
	const double * xd = data(x);
	double min = xd[0];
	for (sunindextype i = 1; i < n; ++i)
		if (xd[i] < min)
			min = xd[i];
	return min;
}


void compare(double c, N_Vector x, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	// Compares absolute values: c = 2 turns (-3, 1) into (1, 0). A NaN entry gives 0.
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = std::fabs(xd[i]) >= c ? 1.0 : 0.0;
}

} // namespace


void UseFastSerialOperations(N_Vector v) {
	// The kind must be checked before the table is changed, because the kernels interpret the
	// vector content as serial.
	if (v == nullptr || v->ops == nullptr || N_VGetVectorID(v) != SUNDIALS_NVEC_SERIAL)
		return;
	// SUNDIALS copies the table entries into a clone, so the replacement reaches only clones made
	// after this call. It therefore has to come before the vector is handed to CVodeInit().
	N_Vector_Ops ops = v->ops;
	ops->nvlinearsum = linearSum;
	ops->nvconst = constant;
	ops->nvprod = product;
	ops->nvdiv = quotient;
	ops->nvscale = scale;
	ops->nvabs = absolute;
	ops->nvinv = inverse;
	ops->nvaddconst = addConstant;
	ops->nvdotprod = dotProduct;
	ops->nvmaxnorm = maxNorm;
	ops->nvwrmsnorm = wrmsNorm;
	ops->nvmin = minimum;
	ops->nvcompare = compare;
	// A serial vector has no other parts to combine with, so the local reductions are the full
	// ones. The local weighted sum is the exception in form: it returns the bare sum, without the
	// mean and the root of wrmsNorm().
	ops->nvdotprodlocal = dotProduct;
	ops->nvmaxnormlocal = maxNorm;
	ops->nvminlocal = minimum;
	ops->nvwsqrsumlocal = weightedSquareSum;
}

} // namespace STEPRA
