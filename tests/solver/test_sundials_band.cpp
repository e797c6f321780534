#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunmatrix/sunmatrix_band.h>

#include <KORNUM_BandMatrix.h>

#include <cvode_direct.h>
#include <sundials_band.h>

#include "TestMessageCapture.h"

namespace {

/*! The SUNDIALS context of a test. */
class Context {
public:
	Context() { SUNContext_Create(nullptr, &ctx); }
	~Context() { SUNContext_Free(&ctx); }
	Context(const Context &) = delete;
	Context & operator=(const Context &) = delete;
	SUNContext ctx = nullptr;
};


/*! A serial vector of the given values. */
class Vector {
public:
	Vector(SUNContext ctx, const std::vector<double> & values) {
		v = N_VNew_Serial(static_cast<sunindextype>(values.size()), ctx);
		std::copy(values.begin(), values.end(), N_VGetArrayPointer(v));
	}
	~Vector() { N_VDestroy(v); }
	Vector(const Vector &) = delete;
	Vector & operator=(const Vector &) = delete;
	std::vector<double> values() const {
		return std::vector<double>(N_VGetArrayPointer(v), N_VGetArrayPointer(v) + N_VGetLength(v));
	}
	N_Vector v = nullptr;
};


/*! Solution of M x = b for a dense M (by rows), Gaussian elimination with partial pivoting. */
std::vector<double> denseSolve(std::vector<std::vector<double> > M, std::vector<double> b) {
	const std::size_t n = b.size();
	for (std::size_t k = 0; k < n; ++k) {
		std::size_t p = k;
		for (std::size_t i = k + 1; i < n; ++i)
			if (std::fabs(M[i][k]) > std::fabs(M[p][k]))
				p = i;
		std::swap(M[k], M[p]);
		std::swap(b[k], b[p]);
		for (std::size_t i = k + 1; i < n; ++i) {
			const double f = M[i][k]/M[k][k];
			for (std::size_t j = k; j < n; ++j)
				M[i][j] -= f*M[k][j];
			b[i] -= f*b[k];
		}
	}
	for (std::size_t k = n; k-- > 0;) {
		for (std::size_t j = k + 1; j < n; ++j)
			b[k] -= M[k][j]*b[j];
		b[k] /= M[k][k];
	}
	return b;
}


/*! A nonlinear model coupled exactly within the band mu, ml:
		f_i = -(2 + sin y_i) y_i + sum_j C_ij y_j (1 + 0.1 y_j)   over j - mu <= i <= j + ml,
	with its exact Jacobian, which it writes into either band matrix (the library's or the suite's).
*/
struct BandModel {
	BandModel(long n_, long mu_, long ml_) : n(n_), mu(mu_), ml(ml_), C(n_*n_, 0.0) {
		std::mt19937 rng(7);
		std::uniform_real_distribution<double> u(-0.3, 0.3);
		for (long i = 0; i < n; ++i)
			for (long j = 0; j < n; ++j)
				if (coupled(i, j))
					C[i*n + j] = u(rng);
	}
	bool coupled(long i, long j) const { return j - mu <= i && i <= j + ml; }

	static int rhs(double /*t*/, N_Vector y, N_Vector ydot, void * data) {
		const BandModel & m = *static_cast<const BandModel *>(data);
		const double * yd = N_VGetArrayPointer(y);
		double * f = N_VGetArrayPointer(ydot);
		for (long i = 0; i < m.n; ++i) {
			double sum = -(2 + std::sin(yd[i]))*yd[i];
			for (long j = 0; j < m.n; ++j)
				if (m.coupled(i, j))
					sum += m.C[i*m.n + j]*yd[j]*(1 + 0.1*yd[j]);
			f[i] = sum;
		}
		return 0;
	}

	static int jacobian(double /*t*/, N_Vector y, N_Vector /*fy*/, SUNMatrix J, void * data, N_Vector, N_Vector,
						N_Vector)
	{
		const BandModel & m = *static_cast<const BandModel *>(data);
		const double * yd = N_VGetArrayPointer(y);
		KORNUM::BandMatrix * suite = STEPRA::SuiteBandMatrix(J);
		for (long j = 0; j < m.n; ++j) {
			double * column = suite != nullptr ? suite->m_cols[j] + suite->m_smu : SUNBandMatrix_Column(J, j);
			for (long i = 0; i < m.n; ++i) {
				if (!m.coupled(i, j))
					continue;
				double d = m.C[i*m.n + j]*(1 + 0.2*yd[j]);
				if (i == j)
					d -= 2 + std::sin(yd[j]) + yd[j]*std::cos(yd[j]);
				column[i - j] = d;
			}
		}
		return 0;
	}

	long				n;
	long				mu;
	long				ml;
	std::vector<double>	C;
};


/*! Result of a run of CVODE over the model. */
struct RunResult {
	std::vector<double>	y;
	long				steps = 0;
	long				jacobians = 0;
	long				setups = 0;
};


/*! Integrates the model (BDF, relTol 1e-6) from y_i = 1 + 0.1 i to t = 20 with the linear solver
	'attach' hands CVODE.
*/
template <typename Attach>
RunResult integrate(SUNContext ctx, BandModel & model, Attach attach) {
	std::vector<double> y0(static_cast<std::size_t>(model.n));
	for (std::size_t i = 0; i < y0.size(); ++i)
		y0[i] = 1 + 0.1*static_cast<double>(i);
	Vector y(ctx, y0);
	void * mem = CVodeCreate(CV_BDF, ctx);
	EXPECT_EQ(CVodeInit(mem, BandModel::rhs, 0.0, y.v), CV_SUCCESS);
	CVodeSStolerances(mem, 1e-6, 1e-9);
	CVodeSetUserData(mem, &model);
	RunResult run;
	EXPECT_EQ(attach(mem), 0);
	double t = 0;
	EXPECT_EQ(CVode(mem, 20.0, y.v, &t, CV_NORMAL), CV_SUCCESS);
	run.y = y.values();
	CVodeGetNumSteps(mem, &run.steps);
	CVodeGetNumJacEvals(mem, &run.jacobians);
	CVodeGetNumLinSolvSetups(mem, &run.setups);
	CVodeFree(&mem);
	return run;
}

} // namespace


// Matrix operations, factorisation and solve against dense arithmetic, and the shapes refused.
TEST(SuiteBand, MatrixAndSolverOperations) {
	Context context;
	const long n = 9, mu = 2, ml = 3;
	SUNMatrix A = STEPRA::NewSuiteBandMatrix(n, mu, ml, context.ctx);
	ASSERT_NE(A, nullptr);
	KORNUM::BandMatrix * a = STEPRA::SuiteBandMatrix(A);
	ASSERT_NE(a, nullptr);
	EXPECT_EQ(a->m_smu, static_cast<unsigned int>(mu + ml));	// room for the fill-in of the interchanges

	// a band with small diagonal entries, so that the factorisation interchanges rows
	std::mt19937 rng(3);
	std::uniform_real_distribution<double> u(-1, 1);
	std::vector<std::vector<double> > dense(n, std::vector<double>(n, 0.0));
	for (long j = 0; j < n; ++j)
		for (long i = std::max(0L, j - mu); i <= std::min(n - 1, j + ml); ++i)
			a->m_cols[j][a->m_smu + i - j] = dense[i][j] = (i == j ? 0.01 : 1)*u(rng);

	// product
	std::vector<double> x(n);
	for (long i = 0; i < n; ++i)
		x[i] = std::cos(1.0 + i);
	Vector xv(context.ctx, x), yv(context.ctx, std::vector<double>(n, 0.0));
	ASSERT_EQ(SUNMatMatvec(A, xv.v, yv.v), SUNMAT_SUCCESS);
	for (long i = 0; i < n; ++i) {
		double expected = 0;
		for (long j = 0; j < n; ++j)
			expected += dense[i][j]*x[j];
		EXPECT_NEAR(yv.values()[i], expected, 1e-14) << i;
	}

	// clone and copy keep the shape and the values; zero clears; c*A + I
	SUNMatrix B = SUNMatClone(A);
	ASSERT_NE(STEPRA::SuiteBandMatrix(B), nullptr);
	ASSERT_EQ(SUNMatCopy(A, B), SUNMAT_SUCCESS);
	EXPECT_EQ(STEPRA::SuiteBandMatrix(B)->m_data, a->m_data);
	ASSERT_EQ(SUNMatScaleAddI(-0.5, B), SUNMAT_SUCCESS);
	for (long i = 0; i < n; ++i)
		for (long j = 0; j < n; ++j)
			EXPECT_EQ(STEPRA::SuiteBandMatrix(B)->value(i, j), -0.5*dense[i][j] + (i == j ? 1 : 0)) << i << "," << j;
	ASSERT_EQ(SUNMatZero(B), SUNMAT_SUCCESS);
	for (double v : STEPRA::SuiteBandMatrix(B)->m_data)
		EXPECT_EQ(v, 0.0);

	// setup factorises, solve gives the solution of A x = b (x and b apart, and in place)
	SUNLinearSolver S = STEPRA::NewSuiteBandSolver(context.ctx);
	ASSERT_NE(S, nullptr);
	EXPECT_EQ(SUNLinSolGetType(S), SUNLINEARSOLVER_DIRECT);
	ASSERT_EQ(SUNLinSolInitialize(S), SUNLS_SUCCESS);
	ASSERT_EQ(SUNLinSolSetup(S, A), SUNLS_SUCCESS);
	const std::vector<double> expected = denseSolve(dense, x);
	Vector bv(context.ctx, x), solution(context.ctx, std::vector<double>(n, 0.0));
	ASSERT_EQ(SUNLinSolSolve(S, A, solution.v, bv.v, 0), SUNLS_SUCCESS);
	ASSERT_EQ(SUNLinSolSolve(S, A, bv.v, bv.v, 0), SUNLS_SUCCESS);
	for (long i = 0; i < n; ++i) {
		EXPECT_NEAR(solution.values()[i], expected[i], 1e-10*std::fabs(expected[i]) + 1e-12) << i;
		EXPECT_EQ(bv.values()[i], solution.values()[i]) << i;
	}
	EXPECT_EQ(SUNLinSolLastFlag(S), 0);

	// a zero column: recoverable failure, the last flag names the column (1-based)
	ASSERT_EQ(SUNMatZero(B), SUNMAT_SUCCESS);
	ASSERT_EQ(SUNMatScaleAddI(0, B), SUNMAT_SUCCESS);
	STEPRA::SuiteBandMatrix(B)->m_cols[4][STEPRA::SuiteBandMatrix(B)->m_smu] = 0;
	EXPECT_EQ(SUNLinSolSetup(S, B), SUNLS_LUFACT_FAIL);
	EXPECT_EQ(SUNLinSolLastFlag(S), 5);

	// another matrix kind or shape is refused
	SUNMatrix library = SUNBandMatrix(n, mu, ml, context.ctx);
	EXPECT_EQ(STEPRA::SuiteBandMatrix(library), nullptr);
	EXPECT_EQ(SUNMatCopy(A, library), SUNMAT_ILL_INPUT);
	EXPECT_EQ(SUNLinSolSetup(S, library), SUNLS_ILL_INPUT);
	SUNMatrix narrow = STEPRA::NewSuiteBandMatrix(n, 1, 1, context.ctx);
	EXPECT_EQ(SUNMatCopy(A, narrow), SUNMAT_ILL_INPUT);
	// (n, mu, ml): no unknowns, bandwidths not below n, a negative bandwidth
	const long shapes[][3] = {{0, 0, 0}, {4, 4, 0}, {4, 0, 4}, {4, -1, 0}};
	for (const auto & shape : shapes)
		EXPECT_EQ(STEPRA::NewSuiteBandMatrix(shape[0], shape[1], shape[2], context.ctx), nullptr)
			<< shape[0] << " " << shape[1] << " " << shape[2];

	SUNMatDestroy(narrow);
	SUNMatDestroy(library);
	SUNLinSolFree(S);
	SUNMatDestroy(B);
	SUNMatDestroy(A);
}


// CVODE with the suite's band solver (CVBand with a Jacobian function) takes the steps the
// library's band solver takes with the same Jacobian: the same pivoting and arithmetic, so the
// same Newton iterates.
TEST(SuiteBand, CvodeFollowsTheLibraryBandSolver) {
	test::MessageCapture capture;
	Context context;
	BandModel model(40, 2, 1);

	SUNMatrix libraryMatrix = SUNBandMatrix(model.n, model.mu, model.ml, context.ctx);
	Vector templ(context.ctx, std::vector<double>(static_cast<std::size_t>(model.n), 0.0));
	SUNLinearSolver librarySolver = SUNLinSol_Band(templ.v, libraryMatrix, context.ctx);
	const RunResult library = integrate(context.ctx, model, [&](void * mem) {
		int flag = CVodeSetLinearSolver(mem, librarySolver, libraryMatrix);
		return flag != 0 ? flag : CVodeSetJacFn(mem, BandModel::jacobian);
	});
	SUNLinSolFree(librarySolver);
	SUNMatDestroy(libraryMatrix);

	std::unique_ptr<STEPRA::CVDirectMem> module;
	const RunResult suite = integrate(context.ctx, model, [&](void * mem) {
		const int flag = STEPRA::CVBand(mem, model.n, model.mu, model.ml, BandModel::jacobian, context.ctx, module);
		EXPECT_NE(STEPRA::SuiteBandMatrix(module->d_A), nullptr);
		return flag;
	});

	EXPECT_GT(library.steps, 20);
	EXPECT_GT(library.jacobians, 1);
	EXPECT_EQ(suite.steps, library.steps);
	EXPECT_EQ(suite.jacobians, library.jacobians);
	EXPECT_EQ(suite.setups, library.setups);
	ASSERT_EQ(suite.y.size(), library.y.size());
	for (std::size_t i = 0; i < suite.y.size(); ++i)
		EXPECT_NEAR(suite.y[i], library.y[i], 1e-12*std::fabs(library.y[i])) << i;
	EXPECT_EQ(capture.m_entries.size(), 0u);
}
