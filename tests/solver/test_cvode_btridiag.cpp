#include <cfloat>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

#include <cvode_btridiag.h>
#include <sundials_btridiag.h>
#include <sundials_timer.h>

#include "TestMessageCapture.h"
#include "TwoFieldWall.h"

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


/*! CVODE's error and warning messages. */
void recordCvodeMessage(int /*code*/, const char * /*module*/, const char * /*function*/, char * msg, void * data) {
	static_cast<std::vector<std::string> *>(data)->push_back(msg);
}


/*! A CVODE BDF integrator started at t = 0 from y0 (relTol 1e-5, absTol 1e-6 and the given first
	and largest step); its messages are recorded instead of printed.
*/
class Integrator {
public:
	Integrator(SUNContext ctx, CVRhsFn f, void * userData, const std::vector<double> & y0,
			   double dt0 = 60, double dtMax = 3600)
	{
		y = N_VNew_Serial(static_cast<sunindextype>(y0.size()), ctx);
		std::copy(y0.begin(), y0.end(), N_VGetArrayPointer(y));
		mem = CVodeCreate(CV_BDF, ctx);
		CVodeSetErrHandlerFn(mem, recordCvodeMessage, &messages);
		CVodeInit(mem, f, 0.0, y);
		CVodeSStolerances(mem, 1e-5, 1e-6);
		CVodeSetUserData(mem, userData);
		CVodeSetInitStep(mem, dt0);
		CVodeSetMaxStep(mem, dtMax);
	}
	~Integrator() {
		CVodeFree(&mem);
		N_VDestroy(y);
	}
	Integrator(const Integrator &) = delete;
	Integrator & operator=(const Integrator &) = delete;

	/*! Integrates to t (interpolated); CVode's result. */
	int advance(double t) {
		double tReached = 0;
		return CVode(mem, t, y, &tReached, CV_NORMAL);
	}
	const double * state() const { return N_VGetArrayPointer(y); }
	long counter(int (*getter)(void *, long *)) const {
		long value = -1;
		getter(mem, &value);
		return value;
	}

	void *						mem = nullptr;
	N_Vector					y = nullptr;
	std::vector<std::string>	messages;
};


/*! SUNDIALS' dense matrix and solver for n unknowns; made before the integrator they serve,
	so that they outlive it.
*/
class DenseSolver {
public:
	DenseSolver(SUNContext ctx, sunindextype n) {
		N_Vector y = N_VNew_Serial(n, ctx);
		A = SUNDenseMatrix(n, n, ctx);
		LS = SUNLinSol_Dense(y, A, ctx);
		N_VDestroy(y);
	}
	~DenseSolver() {
		SUNLinSolFree(LS);
		SUNMatDestroy(A);
	}
	DenseSolver(const DenseSolver &) = delete;
	DenseSolver & operator=(const DenseSolver &) = delete;
	int attach(Integrator & integrator) { return CVodeSetLinearSolver(integrator.mem, LS, A); }

	SUNMatrix		A = nullptr;
	SUNLinearSolver	LS = nullptr;
};


/*! The hourly states of a run over 'hours' hours; stops at the first failing hour. */
std::vector<std::vector<double> > hourlyStates(Integrator & integrator, int hours) {
	std::vector<std::vector<double> > states;
	const std::size_t n = static_cast<std::size_t>(N_VGetLength(integrator.y));
	for (int k = 1; k <= hours; ++k) {
		const int result = integrator.advance(3600.0*k);
		EXPECT_EQ(result, CV_SUCCESS) << "hour " << k;
		if (result != CV_SUCCESS)
			break;
		states.emplace_back(integrator.state(), integrator.state() + n);
	}
	return states;
}


/*! The two-field wall whose right-hand side fails once with 'm_failResult' during the third
	quotient evaluation of the second Jacobian of the module; counts its calls.
*/
struct FailingWall {
	explicit FailingWall(unsigned int cells) : wall(cells) {}

	static int rhs(double t, N_Vector y, N_Vector ydot, void * data) {
		FailingWall * w = static_cast<FailingWall *>(data);
		++w->calls;
		// the module counts a Jacobian when it starts and a quotient call after it returned
		if (w->failResult != 0 && !w->failed && w->module != nullptr && w->module->d_nje == 2
			&& w->module->d_nfeDQ == 6 + 2)
		{
			w->failed = true;
			return w->failResult;
		}
		return test::TwoFieldWall::cvodeRhs(t, y, ydot, &w->wall);
	}

	test::TwoFieldWall				wall;
	const STEPRA::CVBTridiagMem *	module = nullptr;
	int								failResult = 0;
	bool							failed = false;
	long							calls = 0;
};


/*! n = 7 block rows of m = 2 unknowns, coupled exactly in the block pattern, both corner blocks
	included (block row 0 with block columns 0, 1, 2; block row 6 with 4, 5, 6):
		f_(i,r) = -(2 + sin y_(i,r)) y_(i,r) + sum_(j,c) C_ij[r][c] y_(j,c) (1 + 0.1 y_(j,c))
	over the coupled block columns j. Counts its calls.
*/
struct CornerModel {
	static const long n = 7;
	static const long m = 2;

	CornerModel() {
		std::mt19937 rng(41);
		std::uniform_real_distribution<double> u(-0.3, 0.3);
		for (auto & slots : C)
			for (auto & block : slots)
				for (auto & row : block)
					for (double & c : row)
						c = u(rng);
	}

	/*! The block column coupled through slot s (0, 1, 2) of block row i. */
	static long column(long i, long s) {
		if (i == 0)
			return s;
		if (i == n - 1)
			return n - 3 + s;
		return i - 1 + s;
	}

	void ydot(const double * y, double * f) const {
		for (long i = 0; i < n; ++i) {
			for (long r = 0; r < m; ++r) {
				const double yi = y[i*m + r];
				double sum = -(2 + std::sin(yi))*yi;
				for (long s = 0; s < 3; ++s) {
					const long j = column(i, s);
					for (long c = 0; c < m; ++c) {
						const double yj = y[j*m + c];
						sum += C[i][s][r][c]*yj*(1 + 0.1*yj);
					}
				}
				f[i*m + r] = sum;
			}
		}
	}

	/*! The exact derivative of f_(i,r) by y_(j,c); 0 outside the pattern. */
	double jacobian(long i, long r, long j, long c, const double * y) const {
		double d = 0;
		for (long s = 0; s < 3; ++s)
			if (column(i, s) == j)
				d += C[i][s][r][c]*(1 + 0.2*y[j*m + c]);
		if (i == j && r == c) {
			const double yi = y[i*m + r];
			d -= 2 + std::sin(yi) + yi*std::cos(yi);
		}
		return d;
	}

	static int rhs(double /*t*/, N_Vector y, N_Vector ydot, void * data) {
		CornerModel * model = static_cast<CornerModel *>(data);
		++model->calls;
		model->ydot(N_VGetArrayPointer(y), N_VGetArrayPointer(ydot));
		return 0;
	}

	double	C[n][3][m][m];
	long	calls = 0;
};


/*! A clock that moves on by one microsecond whenever it is read. */
long long s_ticks = 0;
long long tickingClock() { return ++s_ticks; }

/*! Installs the ticking clock for the profiling timers and clears their sums; restores the
	real clock afterwards.
*/
class TickingTimers {
public:
	TickingTimers() {
		s_ticks = 0;
		TimerSetClock(&tickingClock);
		TimerSumResetAll();
	}
	~TickingTimers() {
		TimerSetClock(nullptr);
		TimerSumResetAll();
	}
};


std::vector<double> wallInitialState(const test::TwoFieldWall & wall) {
	std::vector<double> y0(wall.n());
	wall.initialState(y0.data());
	return y0;
}

} // namespace


TEST(TwoFieldWall, ExactSolutionMatchesAnIndependentIntegration) {
	// classical Runge-Kutta over two days with 10 s steps on the whole discrete system of 7 cells
	// (largest rate 4 Da/h^2 = 2.2e-3 /s, so the method is far inside its stability region)
	const test::TwoFieldWall wall(7);
	const std::size_t n = wall.n();
	std::vector<double> y = wallInitialState(wall);
	EXPECT_LT(wall.maxDeviation(0, y.data()), 1e-15);

	std::vector<double> k1(n), k2(n), k3(n), k4(n), tmp(n);
	const double dt = 10;
	double maxDeviation = 0;
	double t = 0;
	for (int step = 1; step <= 2*8640; ++step) {
		wall.ydot(t, y.data(), k1.data());
		for (std::size_t i = 0; i < n; ++i)
			tmp[i] = y[i] + 0.5*dt*k1[i];
		wall.ydot(t + 0.5*dt, tmp.data(), k2.data());
		for (std::size_t i = 0; i < n; ++i)
			tmp[i] = y[i] + 0.5*dt*k2[i];
		wall.ydot(t + 0.5*dt, tmp.data(), k3.data());
		for (std::size_t i = 0; i < n; ++i)
			tmp[i] = y[i] + dt*k3[i];
		wall.ydot(t + dt, tmp.data(), k4.data());
		for (std::size_t i = 0; i < n; ++i)
			y[i] += dt/6*(k1[i] + 2*k2[i] + 2*k3[i] + k4[i]);
		t = step*dt;
		if (step % 360 == 0)
			maxDeviation = std::max(maxDeviation, wall.maxDeviation(t, y.data()));
	}
	EXPECT_LT(maxDeviation, 1e-9);
	double A, B;
	wall.exactAmplitudes(t, A, B);
	EXPECT_GT(std::fabs(A), 0.1);	// the solution is not trivially small
}


TEST(CVBTridiag, TwoFieldWallAgreesWithDenseSolverAndExactSolution) {
	test::MessageCapture capture;
	const test::TwoFieldWall wall(150);
	const std::vector<double> y0 = wallInitialState(wall);
	const int hours = 48;

	std::vector<std::vector<double> > blockStates;
	{
		Context context;
		std::unique_ptr<STEPRA::CVBTridiagMem> module;
		Integrator integrator(context.ctx, test::TwoFieldWall::cvodeRhs, const_cast<test::TwoFieldWall *>(&wall), y0);
		ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, 150, 2, test::TwoFieldWall::cvodeRhs, context.ctx, module), 0);
		ASSERT_NE(module, nullptr);
		EXPECT_EQ(module->d_n, 300);
		blockStates = hourlyStates(integrator, hours);
		EXPECT_TRUE(integrator.messages.empty());

		// the module's own counts: 3 column groups times 2 unknowns per block, whatever n is
		EXPECT_GT(module->d_nje, 0);
		EXPECT_EQ(module->d_nje, integrator.counter(CVodeGetNumJacEvals));
		EXPECT_EQ(module->d_nfeDQ, 6*module->d_nje);
		EXPECT_EQ(module->d_last_flag, 0);
	}
	std::vector<std::vector<double> > denseStates;
	{
		Context context;
		DenseSolver dense(context.ctx, 300);
		Integrator integrator(context.ctx, test::TwoFieldWall::cvodeRhs, const_cast<test::TwoFieldWall *>(&wall), y0);
		ASSERT_EQ(dense.attach(integrator), CVLS_SUCCESS);
		denseStates = hourlyStates(integrator, hours);
	}
	ASSERT_EQ(blockStates.size(), std::size_t(hours));
	ASSERT_EQ(denseStates.size(), std::size_t(hours));
	double toExact = 0;
	double toDense = 0;
	for (int k = 0; k < hours; ++k) {
		toExact = std::max(toExact, wall.maxDeviation(3600.0*(k + 1), blockStates[k].data()));
		for (std::size_t i = 0; i < y0.size(); ++i)
			toDense = std::max(toDense, std::fabs(blockStates[k][i] - denseStates[k][i]));
	}
	EXPECT_LE(toExact, 2e-4);
	EXPECT_LE(toDense, 2e-4);
	EXPECT_EQ(capture.m_entries.size(), 0u);
}


namespace {

/*! The two-field wall that notes the step count of every new Jacobian of the module. */
struct JacobianRecordingWall {
	explicit JacobianRecordingWall(unsigned int cells) : wall(cells) {}

	static int rhs(double t, N_Vector y, N_Vector ydot, void * data) {
		JacobianRecordingWall * w = static_cast<JacobianRecordingWall *>(data);
		if (w->module != nullptr && w->module->d_nje != static_cast<long>(w->jacobianSteps.size()))
			w->jacobianSteps.push_back(w->module->d_nstlj);
		return test::TwoFieldWall::cvodeRhs(t, y, ydot, &w->wall);
	}

	test::TwoFieldWall				wall;
	const STEPRA::CVBTridiagMem *	module = nullptr;
	std::vector<long>				jacobianSteps;
};

} // namespace


TEST(CVBTridiag, JacobianIsReusedForFiftyStepsAndEvaluatedAgainInTheFiftyFirst) {
	// With a linear setup at every step only the age of the Jacobian (and convergence
	// failures, of which this smooth run has none) makes CVODE evaluate a new one.
	test::MessageCapture capture;
	Context context;
	JacobianRecordingWall wall(20);
	const std::vector<double> y0 = wallInitialState(wall.wall);
	std::unique_ptr<STEPRA::CVBTridiagMem> module;
	Integrator integrator(context.ctx, JacobianRecordingWall::rhs, &wall, y0, 60, 300);
	ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, 20, 2, JacobianRecordingWall::rhs, context.ctx, module), 0);
	ASSERT_EQ(CVodeSetLSetupFrequency(integrator.mem, 1), CV_SUCCESS);
	wall.module = module.get();
	ASSERT_EQ(integrator.advance(86400), CV_SUCCESS);
	EXPECT_EQ(integrator.counter(CVodeGetNumNonlinSolvConvFails), 0);

	// before the first step is taken (nst = 0) every setup evaluates a Jacobian
	const std::vector<long> & steps = wall.jacobianSteps;
	EXPECT_EQ(steps.at(0), 0);
	std::size_t first = 0;
	while (first + 1 < steps.size() && steps[first + 1] == 0)
		++first;
	ASSERT_GE(steps.size() - first, 3u) << testing::PrintToString(steps);
	for (std::size_t k = first + 1; k < steps.size(); ++k)
		EXPECT_EQ(steps[k] - steps[k - 1], 51) << testing::PrintToString(steps);
}


TEST(CVBTridiag, JacobianEqualsDenseDifferenceQuotientsOnTheBlockPattern) {
	test::MessageCapture capture;
	Context context;
	CornerModel model;
	const long N = CornerModel::n*CornerModel::m;
	std::vector<double> y0(static_cast<std::size_t>(N));
	for (long k = 0; k < N; ++k)
		y0[static_cast<std::size_t>(k)] = 1 + 0.1*k;
	std::unique_ptr<STEPRA::CVBTridiagMem> module;
	Integrator integrator(context.ctx, CornerModel::rhs, &model, y0, 1e-3, 1.0);
	ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, CornerModel::n, CornerModel::m, CornerModel::rhs, context.ctx, module), 0);
	ASSERT_EQ(integrator.advance(2.0), CV_SUCCESS);

	// over the run: every model call is CVODE's or one of the 6 quotient calls of a Jacobian
	EXPECT_GT(module->d_nje, 0);
	EXPECT_EQ(module->d_nje, integrator.counter(CVodeGetNumJacEvals));
	EXPECT_EQ(module->d_nfeDQ, 6*module->d_nje);
	EXPECT_EQ(model.calls, integrator.counter(CVodeGetNumRhsEvals) + module->d_nfeDQ);

	// one Jacobian evaluated by hand at the current state
	N_Vector y = N_VClone(integrator.y);
	N_Vector fy = N_VClone(integrator.y);
	N_Vector ewt = N_VClone(integrator.y);
	N_Vector w1 = N_VClone(integrator.y);
	N_Vector w2 = N_VClone(integrator.y);
	N_Vector w3 = N_VClone(integrator.y);
	N_VScale(1.0, integrator.y, y);
	const double t = 2.0;
	CornerModel::rhs(t, y, fy, &model);

	STEPRA::DlsMat J = STEPRA::CVBTridiagMatrixRecord(module->d_A);
	ASSERT_NE(J, nullptr);
	STEPRA::SetToZero(J);
	const long callsBefore = model.calls;
	{
		TickingTimers timers;
		ASSERT_EQ(STEPRA::cvDlsBTridiagDQJac(t, y, fy, module->d_A, &model, w1, w2, w3), 0);
		// each quotient call is timed for one tick, the Jacobian for its 12 ticks plus its own
		EXPECT_NEAR(TimerSum(TIMER_FEVAL_JACOBIAN_GENERATION), 6e-6, 1e-12);
		EXPECT_NEAR(TimerSum(TIMER_JACOBIAN_GENERATION), 13e-6, 1e-12);
		EXPECT_EQ(TimerSum(TIMER_JACOBIAN_FACTORIZATION), 0);
	}
	EXPECT_EQ(model.calls - callsBefore, 6);

	// the dense reference: every column perturbed alone, increments as the module computes them
	double h = 0;
	CVodeGetCurrentStep(integrator.mem, &h);
	CVodeGetErrWeights(integrator.mem, ewt);
	const double fnorm = N_VWrmsNorm(fy, ewt);
	const double minInc = fnorm != 0 ? 1000*std::fabs(h)*DBL_EPSILON*N*fnorm : 1.0;
	const double * yd = N_VGetArrayPointer(y);
	const double * fyd = N_VGetArrayPointer(fy);
	const double * ew = N_VGetArrayPointer(ewt);
	std::vector<double> dense(static_cast<std::size_t>(N*N));	// column-major
	for (long col = 0; col < N; ++col) {
		N_VScale(1.0, y, w2);
		const double inc = std::max(std::sqrt(DBL_EPSILON)*std::fabs(yd[col]), minInc/ew[col]);
		N_VGetArrayPointer(w2)[col] += inc;
		CornerModel::rhs(t, w2, w1, &model);
		for (long row = 0; row < N; ++row)
			dense[static_cast<std::size_t>(col*N + row)] = (N_VGetArrayPointer(w1)[row] - fyd[row])*(1.0/inc);
	}

	const long n = CornerModel::n;
	const long m = CornerModel::m;
	double maxJ = 0;
	double maxToExact = 0;
	for (long i = 0; i < n; ++i) {
		for (long s = 0; s < 3; ++s) {
			const long j = CornerModel::column(i, s);
			// the block of block row i that couples with block column j
			const double * block = s == 0 ? (i == 0 ? J->cols[n] : i == n - 1 ? J->cols[3*n - 1] : J->cols[i])
				: s == 1 ? (i == 0 ? J->cols[2*n] : i == n - 1 ? J->cols[i] : J->cols[n + i])
				: (i == 0 ? J->cols[0] : i == n - 1 ? J->cols[n + i] : J->cols[2*n + i]);
			for (long r = 0; r < m; ++r) {
				for (long c = 0; c < m; ++c) {
					SCOPED_TRACE(testing::Message() << "block row " << i << ", block column " << j << ", (" << r << "," << c << ")");
					const double q = block[c*m + r];
					EXPECT_DOUBLE_EQ(q, dense[static_cast<std::size_t>((j*m + c)*N + i*m + r)]);
					maxJ = std::max(maxJ, std::fabs(q));
					maxToExact = std::max(maxToExact, std::fabs(q - model.jacobian(i, r, j, c, yd)));
				}
			}
		}
	}
	// the quotients are a Jacobian: close to the exact derivatives
	EXPECT_LE(maxToExact, 1e-6*maxJ);
	// outside the pattern the model does not couple
	for (long row = 0; row < N; ++row)
		for (long col = 0; col < N; ++col)
			if (model.jacobian(row/m, row % m, col/m, col % m, yd) == 0) {
				EXPECT_EQ(dense[static_cast<std::size_t>(col*N + row)], 0.0);
			}

	// the factorisation of I - gamma*J is timed as well
	{
		TickingTimers timers;
		SUNMatScaleAddI(-0.1, module->d_A);
		EXPECT_EQ(SUNLinSolSetup(module->d_LS, module->d_A), SUNLS_SUCCESS);
		EXPECT_NEAR(TimerSum(TIMER_JACOBIAN_FACTORIZATION), 1e-6, 1e-12);
	}
	for (N_Vector v : {y, fy, ewt, w1, w2, w3})
		N_VDestroy(v);
}


TEST(CVBTridiag, MatrixAndLinearSolverOperations) {
	test::MessageCapture capture;
	Context context;
	const test::TwoFieldWall wall(5);
	const std::vector<double> y0 = wallInitialState(wall);
	std::unique_ptr<STEPRA::CVBTridiagMem> module;
	Integrator integrator(context.ctx, test::TwoFieldWall::cvodeRhs, const_cast<test::TwoFieldWall *>(&wall), y0);
	ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, 5, 2, test::TwoFieldWall::cvodeRhs, context.ctx, module), 0);
	SUNMatrix A = module->d_A;
	STEPRA::DlsMat M = module->d_M;
	ASSERT_EQ(STEPRA::CVBTridiagMatrixRecord(A), M);
	EXPECT_EQ(SUNMatGetID(A), SUNMATRIX_CUSTOM);
	EXPECT_EQ(SUNLinSolGetType(module->d_LS), SUNLINEARSOLVER_DIRECT);

	std::mt19937 rng(7);
	std::uniform_real_distribution<double> u(-1.0, 1.0);
	for (long k = 0; k < M->ldata; ++k)
		M->data[k] = u(rng);
	for (long i = 0; i < 5; ++i) {
		M->cols[5 + i][0] = 8;
		M->cols[5 + i][3] = 8;
	}
	const std::vector<double> original(M->data, M->data + M->ldata);

	// clone: same shape, own values; copy; scale-add-identity; zero
	SUNMatrix B = SUNMatClone(A);
	STEPRA::DlsMat MB = STEPRA::CVBTridiagMatrixRecord(B);
	ASSERT_NE(MB, nullptr);
	EXPECT_NE(MB->data, M->data);
	EXPECT_EQ(MB->N, 5);
	EXPECT_EQ(MB->M, 2);
	EXPECT_EQ(SUNMatCopy(A, B), SUNMAT_SUCCESS);
	EXPECT_EQ(std::vector<double>(MB->data, MB->data + MB->ldata), original);
	EXPECT_EQ(SUNMatScaleAddI(-0.5, B), SUNMAT_SUCCESS);
	for (long blk = 0; blk < 15; ++blk) {
		for (long e = 0; e < 4; ++e) {
			const bool onDiagonal = blk >= 5 && blk < 10 && (e == 0 || e == 3);
			EXPECT_EQ(MB->cols[blk][e], -0.5*M->cols[blk][e] + (onDiagonal ? 1 : 0));
		}
	}
	EXPECT_EQ(SUNMatZero(B), SUNMAT_SUCCESS);
	EXPECT_EQ(std::vector<double>(MB->data, MB->data + MB->ldata), std::vector<double>(30*2, 0.0));
	SUNMatDestroy(B);

	// product and solve against each other: A*(A^-1 b) = b
	N_Vector b = N_VClone(integrator.y);
	N_Vector x = N_VClone(integrator.y);
	N_Vector Ax = N_VClone(integrator.y);
	for (long k = 0; k < 10; ++k)
		N_VGetArrayPointer(b)[k] = u(rng);
	const std::vector<double> bValues(N_VGetArrayPointer(b), N_VGetArrayPointer(b) + 10);
	N_Vector C = N_VClone(integrator.y);
	N_VConst(0.0, C);
	std::vector<double> Ab(10);
	EXPECT_EQ(SUNMatMatvec(A, b, Ax), SUNMAT_SUCCESS);
	STEPRA::BTridiagMult(M, bValues.data(), Ab.data());
	EXPECT_EQ(std::vector<double>(N_VGetArrayPointer(Ax), N_VGetArrayPointer(Ax) + 10), Ab);
	EXPECT_NE(SUNMatMatvec(A, b, b), SUNMAT_SUCCESS);	// in place is refused

	EXPECT_EQ(SUNLinSolSetup(module->d_LS, A), SUNLS_SUCCESS);
	EXPECT_EQ(SUNLinSolSolve(module->d_LS, A, x, b, 0.0), SUNLS_SUCCESS);
	EXPECT_EQ(std::vector<double>(N_VGetArrayPointer(b), N_VGetArrayPointer(b) + 10), bValues);	// b kept
	std::copy(original.begin(), original.end(), M->data);
	SUNMatMatvec(A, x, Ax);
	for (long k = 0; k < 10; ++k)
		EXPECT_NEAR(N_VGetArrayPointer(Ax)[k], bValues[static_cast<std::size_t>(k)], 1e-13);

	// a singular second diagonal block: a recoverable failure, its block row in the last flag
	STEPRA::SetToZero(M);
	for (long i = 0; i < 5; ++i) {
		M->cols[5 + i][0] = 1;
		M->cols[5 + i][3] = 1;
	}
	for (long blk : {10L, 1L}) {		// U0 = L1 = I, so D1 - L1*D0^-1*U0 = 0
		M->cols[blk][0] = 1;
		M->cols[blk][3] = 1;
	}
	const int result = SUNLinSolSetup(module->d_LS, A);
	EXPECT_GT(result, 0);
	EXPECT_EQ(SUNLinSolLastFlag(module->d_LS), 2);
	EXPECT_EQ(module->d_last_flag, 2);

	// other matrices are not the module's
	SUNMatrix dense = SUNDenseMatrix(10, 10, context.ctx);
	EXPECT_EQ(STEPRA::CVBTridiagMatrixRecord(dense), nullptr);
	EXPECT_EQ(STEPRA::cvDlsBTridiagDQJac(0, b, b, dense, nullptr, x, Ax, C), -1);
	EXPECT_LT(SUNLinSolSetup(module->d_LS, dense), 0);
	SUNMatDestroy(dense);
	for (N_Vector v : {b, x, Ax, C})
		N_VDestroy(v);
}


TEST(CVBTridiag, AttachErrorsLeaveEverythingAsItWas) {
	struct Case {
		bool		nullMemory;
		bool		nullRhs;
		long		n;
		long		m;
		int			code;
		const char *text;
	};
	const Case cases[] = {
		{true, false, 4, 2, -1, "Integrator memory is NULL."},
		{false, true, 4, 2, -3, "The right-hand side function and the SUNDIALS context are required."},
		{false, false, 4, 0, -3, "Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1."},
		{false, false, 0, 0, -3, "Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1."},
		{false, false, 0, 2, -4, "A memory request failed."},
		{false, false, -3, 2, -4, "A memory request failed."},
		{false, false, 3, 2, -3, "The block-tridiagonal solver needs at least 4 block rows."},
		{false, false, 1, 1, -3, "The block-tridiagonal solver needs at least 4 block rows."},
		{false, false, 1L << 40, 1L << 20, -4, "A memory request failed."},
	};

	Context context;
	const test::TwoFieldWall wall(6);
	const std::vector<double> y0 = wallInitialState(wall);
	std::unique_ptr<STEPRA::CVBTridiagMem> module;
	Integrator integrator(context.ctx, test::TwoFieldWall::cvodeRhs, const_cast<test::TwoFieldWall *>(&wall), y0);
	{
		test::MessageCapture capture;
		ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, 6, 2, test::TwoFieldWall::cvodeRhs, context.ctx, module), 0);
		EXPECT_TRUE(capture.m_entries.empty());
	}
	const STEPRA::CVBTridiagMem * attached = module.get();

	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		SCOPED_TRACE(testing::Message() << "n = " << c.n << ", m = " << c.m);
		test::MessageCapture capture;
		EXPECT_EQ(STEPRA::CVBTridiag(c.nullMemory ? nullptr : integrator.mem, c.n, c.m,
									 c.nullRhs ? nullptr : test::TwoFieldWall::cvodeRhs, context.ctx, module), c.code);
		ASSERT_EQ(capture.m_entries.size(), 1u);
		EXPECT_EQ(capture.m_entries[0].text,
				  std::string("Error in CVODE Integrator module 'CVBTRIDIAG', function 'CVBTridiag':\n") + c.text);
		EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_ERROR);
		EXPECT_EQ(capture.m_entries[0].functionId, "[CVBTridiag]");
		EXPECT_EQ(capture.m_entries[0].level, -1);
		EXPECT_EQ(module.get(), attached);
	}

	// the module attached first still serves the integrator
	test::MessageCapture capture;
	ASSERT_EQ(integrator.advance(3600), CV_SUCCESS);
	EXPECT_GT(module->d_nje, 0);

	// attaching again replaces the module; the integrator, initialised again (which CVODE needs
	// to set up its linear-solver interface), goes on with the new one
	ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, 6, 2, test::TwoFieldWall::cvodeRhs, context.ctx, module), 0);
	EXPECT_NE(module.get(), attached);
	EXPECT_EQ(module->d_nje, 0);
	ASSERT_EQ(CVodeReInit(integrator.mem, 3600, integrator.y), CV_SUCCESS);
	ASSERT_EQ(integrator.advance(7200), CV_SUCCESS) << testing::PrintToString(integrator.messages);
	EXPECT_GT(module->d_nje, 0);
	EXPECT_LE(wall.maxDeviation(7200, integrator.state()), 2e-4);
	EXPECT_TRUE(integrator.messages.empty());
	EXPECT_TRUE(capture.m_entries.empty());
}


TEST(CVBTridiag, RecoverableRhsFailureDuringJacobianIsRetried) {
	test::MessageCapture capture;
	Context context;
	FailingWall wall(20);
	wall.failResult = 1;
	const std::vector<double> y0 = wallInitialState(wall.wall);
	std::unique_ptr<STEPRA::CVBTridiagMem> module;
	Integrator integrator(context.ctx, FailingWall::rhs, &wall, y0);
	ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, 20, 2, FailingWall::rhs, context.ctx, module), 0);
	wall.module = module.get();

	const std::vector<std::vector<double> > states = hourlyStates(integrator, 48);
	EXPECT_TRUE(wall.failed);
	ASSERT_EQ(states.size(), 48u);
	for (int k = 0; k < 48; ++k)
		EXPECT_LE(wall.wall.maxDeviation(3600.0*(k + 1), states[k].data()), 2e-4) << "hour " << k + 1;
	EXPECT_GE(integrator.counter(CVodeGetNumNonlinSolvConvFails), 1);
	// the failed call counts: it belongs to the Jacobian that did not finish
	EXPECT_EQ(module->d_nfeDQ, 6*(module->d_nje - 1) + 3);
	EXPECT_TRUE(integrator.messages.empty());
}


TEST(CVBTridiag, UnrecoverableRhsFailureDuringJacobianStopsCvode) {
	test::MessageCapture capture;
	Context context;
	FailingWall wall(20);
	wall.failResult = -1;
	const std::vector<double> y0 = wallInitialState(wall.wall);
	std::unique_ptr<STEPRA::CVBTridiagMem> module;
	Integrator integrator(context.ctx, FailingWall::rhs, &wall, y0);
	ASSERT_EQ(STEPRA::CVBTridiag(integrator.mem, 20, 2, FailingWall::rhs, context.ctx, module), 0);
	wall.module = module.get();

	int result = CV_SUCCESS;
	for (int k = 1; k <= 48 && result == CV_SUCCESS; ++k)
		result = integrator.advance(3600.0*k);
	EXPECT_TRUE(wall.failed);
	EXPECT_EQ(result, CV_LSETUP_FAIL);
	EXPECT_EQ(module->d_last_flag, -5);
	EXPECT_NE(std::find(integrator.messages.begin(), integrator.messages.end(),
						std::string("The Jacobian routine failed in an unrecoverable manner.")),
			  integrator.messages.end());
}
