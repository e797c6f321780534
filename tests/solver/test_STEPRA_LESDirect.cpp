/*
 * Checks the dense, band and block-tridiagonal linear solvers, along with the statistics output of
 * the direct and iterative solver bases. fillModel() gives a linear model a chosen coupling
 * pattern, and checkOwnModeSolve() takes a solver through init, setup and solve on it, in that
 * order. The result is held against denseSolve(), which works from the exact coefficients and
 * shares no code with the solvers. Messages, exception texts and written files are compared
 * literally, so a changed wording or column width fails here. The fixture's message capture is
 * shared by the steps of a test, which clear it before a step whose messages they compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_LESInterfaceIterative.h>

#include <sundials_timer.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

/*! The solution of M x = b for a dense M (by columns), by Gaussian elimination with partial
	pivoting.
*/
std::vector<double> denseSolve(std::vector<double> M, std::vector<double> b) {
	// Entry (i, j) is M[j*n + i]. Both arguments are copies, so the elimination can work in place
	// without touching the caller's data.
	const std::size_t n = b.size();
	for (std::size_t k = 0; k < n; ++k) {
		// The pivot is the entry of largest magnitude in column k on or below the diagonal. M must
		// be nonsingular, because the pivot is divided by without a test.
		std::size_t p = k;
		for (std::size_t i = k + 1; i < n; ++i)
			if (std::fabs(M[k*n + i]) > std::fabs(M[k*n + p]))
				p = i;
		for (std::size_t j = 0; j < n; ++j)
			std::swap(M[j*n + k], M[j*n + p]);
		// The right-hand side follows the row exchange, otherwise b[k] would belong to another
		// equation.
		std::swap(b[k], b[p]);
		for (std::size_t i = k + 1; i < n; ++i) {
			// The factor is kept in a local because the loop below starts at j = k and overwrites
			// the very entry it was computed from.
			const double f = M[k*n + i]/M[k*n + k];
			for (std::size_t j = k; j < n; ++j)
				M[j*n + i] -= f*M[j*n + k];
			b[i] -= f*b[k];
		}
	}
	// The test comes before the decrement, so k runs from n-1 down to 0 and the unsigned index
	// never wraps in the body; n = 0 skips the loop.
	for (std::size_t k = n; k-- > 0;) {
		// Going upwards, b[j] for j > k already holds the solution, while b[k] is still a
		// right-hand side.
		for (std::size_t j = k + 1; j < n; ++j)
			b[k] -= M[j*n + k]*b[j];
		b[k] /= M[k*n + k];
	}
	return b;
}


/*! A linear model y' = A*y whose A has random entries where 'coupled(i, j)' is true and a
	strongly negative diagonal.
*/
void fillModel(test::LinearModel & model, const std::function<bool(unsigned int, unsigned int)> & coupled,
			   unsigned int seed)
{
	// The seed is fixed by the caller, so a failing case can be repeated with the same matrix.
	std::mt19937 rng(seed);
	std::uniform_real_distribution<double> value(-1e-3, 1e-3);
	const unsigned int n = model.n();
	for (unsigned int i = 0; i < n; ++i) {
		// Initial values 1, 1.1, 1.2 and so on are all nonzero and differ between unknowns.
		model.m_y0[i] = 1 + 0.1*i;
		// The diagonal is set whatever 'coupled' says. Uncoupled entries are not written and keep
		// the value the model already has, so the model should be freshly constructed.
		for (unsigned int j = 0; j < n; ++j)
			if (i == j)
				model.a(i, j) = -5e-3;
			else if (coupled(i, j))
				model.a(i, j) = value(rng);
	}
}


/*! Sets the solver up in own mode (for 'integrator') at the model's initial state with gamma
	and compares its solution of (I - gamma*A) x = b with an independent dense solve. Returns the
	model evaluations of the setup.
*/
int checkOwnModeSolve(STEPRA::LESInterface & les, test::LinearModel & model, double gamma,
					  STEPRA::IntegratorImplicitEuler & integrator)
{
	// Neither a preconditioner nor a Jacobian object is given, which leaves the solver to obtain
	// the matrix from model evaluations.
	les.init(&model, &integrator, nullptr, nullptr);
	const unsigned int n = model.n();
	std::vector<double> ydot(n);
	// The state must be set before ydot() is asked for. This evaluation comes before the counter
	// is read, so only those made inside setup() are counted.
	model.setY(model.y0());
	model.ydot(ydot.data());
	const int before = model.m_ydotCalls;
	les.setup(model.y0(), ydot.data(), nullptr, gamma);
	const int evaluations = model.m_ydotCalls - before;

	// The reference matrix is stored by columns, as denseSolve() expects, and uses the model's
	// coefficients rather than difference quotients.
	std::vector<double> M(n*n);
	for (unsigned int j = 0; j < n; ++j)
		for (unsigned int i = 0; i < n; ++i)
			M[j*n + i] = (i == j ? 1 : 0) - gamma*model.a(i, j);
	std::vector<double> b(n);
	for (unsigned int i = 0; i < n; ++i)
		b[i] = std::sin(1.0 + i);
	// This has to precede les.solve(), which replaces b by the solution; denseSolve() works on
	// copies and leaves b intact.
	const std::vector<double> expected = denseSolve(M, b);
	les.solve(b.data());
	// The relative part of the tolerance leaves room for rounding in the difference quotients; the
	// absolute part keeps the bound above zero where a solution component is nearly zero.
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(b[i], expected[i], 1e-6*std::fabs(expected[i]) + 1e-9) << "i = " << i;
	return evaluations;
}


class LESDirectTest : public test::TempDirTest {
protected:
	// Each test gets a new fixture, so entries do not carry over from one test to the next.
	test::MessageCapture	m_messages;
};

} // namespace


// In own mode each solver builds I - gamma*J by difference quotients of the model with its
// fixed number of evaluations and solves with it as a dense solve of the exact matrix does.
TEST_F(LESDirectTest, OwnModeSetupAndSolve) {
	// With fillModel()'s diagonal of -5e-3 the matrix diagonal becomes 1 + 600*5e-3 = 4, and
	// off-diagonal entries stay within about 0.6. The gamma*J part thus outweighs the identity,
	// and a wrong gamma would show clearly.
	const double gamma = 600;
	STEPRA::IntegratorImplicitEuler integrator;
	{
		SCOPED_TRACE("dense");
		test::LinearModel model(9);
		fillModel(model, [](unsigned int, unsigned int) { return true; }, 1);
		STEPRA::LESDense les;
		// One evaluation per column. The base derivative is handed to setup() and is not part of
		// the 9.
		EXPECT_EQ(checkOwnModeSolve(les, model, gamma, integrator), 9);
		EXPECT_EQ(les.m_statNumRHSEvals, 9u);
		EXPECT_EQ(les.m_statNumJacEvals, 1u);
	}
	// band: (mu, ml, n) -> min(n, mu + ml + 1) evaluations, bands wider than the matrix included
	struct BandCase {
		// mu is the number of diagonals above the main one and ml the number below, as the
		// coupling condition further down uses them.
		unsigned int	mu;
		unsigned int	ml;
		unsigned int	n;
		int				evaluations;
	};
	// Columns mu + ml + 1 apart have no row in common, so one evaluation can serve them together.
	// For mu = 1, ml = 2, columns 0, 4 and 8 reach rows 0-2, 3-6 and 7-10, hence 4 evaluations for
	// 12 unknowns. For {2, 2, 4} the formula gives 5, capped at n = 4.
	const BandCase bandCases[] = {{1, 2, 12, 4}, {0, 0, 6, 1}, {2, 2, 4, 4}, {3, 1, 3, 3}, {0, 3, 7, 4}};
	for (const BandCase & c : bandCases) {
		SCOPED_TRACE(testing::Message() << "band mu = " << c.mu << ", ml = " << c.ml << ", n = " << c.n);
		test::LinearModel model(c.n);
		// Both conditions are written as sums because a difference of unsigned indices would wrap
		// below zero.
		fillModel(model, [&](unsigned int i, unsigned int j) { return j <= i + c.mu && i <= j + c.ml; }, 2);
		STEPRA::LESBand les(c.mu, c.ml);
		EXPECT_EQ(checkOwnModeSolve(les, model, gamma, integrator), c.evaluations);
		EXPECT_EQ(les.m_statNumRHSEvals, static_cast<unsigned int>(c.evaluations));
		EXPECT_EQ(les.m_statNumJacEvals, 1u);
	}
	// block-tridiagonal with the corner blocks (block row 0 to block column 2, the last block
	// row to block column nBlocks-3): 3*m evaluations whatever the number of blocks
	for (unsigned int nBlocks : {4u, 5u, 7u}) {
		for (unsigned int m : {1u, 2u, 3u}) {
			SCOPED_TRACE(testing::Message() << "block-tridiagonal " << nBlocks << " x " << m);
			test::LinearModel model(nBlocks*m);
			fillModel(model, [&](unsigned int i, unsigned int j) {
				// Integer division maps an unknown to its block: with m = 2, unknown 5 lies in
				// block 2.
				const unsigned int bi = i/m;
				const unsigned int bj = j/m;
				return bi == bj || bi == bj + 1 || bj == bi + 1 || (bi == 0 && bj == 2)
					|| (bi == nBlocks - 1 && bj == nBlocks - 3);
			}, nBlocks + m);
			STEPRA::LESBTridiag les(nBlocks, m);
			// Block columns three apart share no block row even with the corner blocks: for 7
			// blocks, column 2 reaches rows 0-3 and column 5 rows 4-6. With m = 3 this gives 9
			// evaluations for 21 unknowns.
			EXPECT_EQ(checkOwnModeSolve(les, model, gamma, integrator), static_cast<int>(3*m));
			EXPECT_EQ(les.m_statNumJacEvals, 1u);
		}
	}
}


// What init() accepts and refuses, with the texts.
TEST_F(LESDirectTest, InitialisationMessagesAndErrors) {
	// The 8 unknowns match the 4 blocks of size 2 used below, so the size check of the
	// block-tridiagonal solver passes in the loop.
	test::LinearModel model(8);
	STEPRA::IntegratorImplicitEuler implicitEuler;
	STEPRA::IntegratorExplicitEuler explicitEuler;
	test::CountingPrecond precond;
	test::CountingJacobian jacobian;
	STEPRA::LESDense dense;
	STEPRA::LESBand band(1, 1);
	STEPRA::LESBTridiag btridiag(4, 2);
	struct Solver {
		STEPRA::LESInterface *	les;
		const char *			functionId;
		const char *			precondWarning;
		const char *			wrongIntegrator;
	};
	// The texts differ between the solvers in spelling and in the closing full stop, so they
	// cannot be built from one pattern.
	const Solver solvers[] = {
		{&dense, "[LESDense::init]", "LESDense solver is chosen: Preconditioner will be ignored.",
		 "Error initialising Dense linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator"},
		{&band, "[LESBand::init]", "LESBand linear solver is chosen: Preconditioner will be ignored.",
		 "Error initializing Band linear solver: solver is only defined for CVODE, IDA or implicit Euler integrator"},
		{&btridiag, "[LESBTridiag::init]", "LESBTridiag solver is chosen: Preconditioner will be ignored.",
		 "Error initializing BlockTridiag linear solver: solver is only defined for CVODE, IDA or implicit Euler "
		 "integrator."},
	};
	for (const Solver & s : solvers) {
		SCOPED_TRACE(s.functionId);
		std::string where;
		// An unsuitable integrator and a null one must give the same error. The model is valid
		// here, and the integrator is valid in the null-model check, so each failure has a single
		// cause.
		for (STEPRA::IntegratorInterface * integrator : {static_cast<STEPRA::IntegratorInterface *>(&explicitEuler),
														 static_cast<STEPRA::IntegratorInterface *>(nullptr)}) {
			EXPECT_EQ(test::exceptionText([&] { s.les->init(&model, integrator, nullptr, nullptr); }, &where),
					  s.wrongIntegrator);
			EXPECT_EQ(where, s.functionId);
		}
		EXPECT_EQ(test::exceptionText([&] { s.les->init(nullptr, &implicitEuler, nullptr, nullptr); }, &where),
				  "Missing model.");
		EXPECT_EQ(where, s.functionId);

		// a preconditioner is only warned about, a Jacobian only by the band solver
		m_messages.m_entries.clear();
		s.les->init(&model, &implicitEuler, &precond, &jacobian);
		std::vector<std::string> warnings;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
			EXPECT_EQ(e.type, KOR::MSG_WARNING);
			EXPECT_EQ(e.functionId, s.functionId);
			EXPECT_EQ(e.level, -1);
			warnings.push_back(e.text);
		}
		// The order matters in the comparison: the preconditioner warning comes before the
		// Jacobian warning.
		std::vector<std::string> expected{s.precondWarning};
		if (s.les == &band)
			expected.push_back("LESBand linear solver is chosen: Jacobian will be ignored.");
		EXPECT_EQ(warnings, expected);
	}

	// the block-tridiagonal solver needs nBlocks*blockSize unknowns in at least 4 blocks
	for (const std::pair<unsigned int, unsigned int> & sizes : std::vector<std::pair<unsigned int, unsigned int> >{
		 {4, 3}, {8, 1}, {2, 4}, {0, 8}})
	{
		// Against 8 unknowns, {4, 3} fails on the product 12, {2, 4} has the right product but too
		// few blocks, {0, 8} fails on both, and {8, 1} is accepted.
		STEPRA::LESBTridiag les(sizes.first, sizes.second);
		std::string where;
		const std::string expected = sizes.first == 8 ? std::string()
			: "Error initializing BlockTridiag linear solver: the model must have nBlocks*blockSize unknowns and at "
			  "least 4 blocks.";
		if (expected.empty()) {
			// Called directly, so an unexpected exception fails the test.
			les.init(&model, &implicitEuler, nullptr, nullptr);
		}
		else {
			EXPECT_EQ(test::exceptionText([&] { les.init(&model, &implicitEuler, nullptr, nullptr); }, &where), expected);
			EXPECT_EQ(where, "[LESBTridiag::init]");
		}
	}
}


// Attached to CVODE a failed attach is an error message with the module's name and an
// exception; setup() and solve() leave everything to CVODE.
TEST_F(LESDirectTest, AttachedMode) {
	{
		// CVODE's dense solver cannot be created for 0 unknowns
		test::DecayModel empty(0);
		STEPRA::IntegratorSundialsCVODE integrator;
		STEPRA::LESDense les;
		std::string where;
		// The solver is initialised from within the integrator's init(), and its exception must
		// come through unchanged, still naming the solver's function.
		EXPECT_EQ(test::exceptionText([&] { integrator.init(&empty, 0, empty.y0(), &les, nullptr, nullptr); }, &where),
				  "Error initializing linear equation solver.");
		EXPECT_EQ(where, "[LESDense::init]");
		std::vector<std::string> errors;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_ERROR)
				errors.push_back(e.text);
		EXPECT_EQ(errors, (std::vector<std::string>{
			"Error in CVODE Integrator module 'CVDENSE', function 'CVDense':\nA memory request failed.",
			"CVDense memory initialization error (problem too large?)"}));
	}
	{
		// a band wider than the matrix
		m_messages.m_entries.clear();
		test::DecayModel model(4);
		STEPRA::IntegratorSundialsCVODE integrator;
		// For 4 unknowns CVODE allows at most 3 diagonals on each side, so mu = 4 is refused; in
		// own mode such wide bands are accepted.
		STEPRA::LESBand les(4, 1);
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr); }, &where),
				  "Error initializing linear equation solver.");
		EXPECT_EQ(where, "[LESBand::init]");
		std::vector<std::string> errors;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_ERROR)
				errors.push_back(e.text);
		EXPECT_EQ(errors, (std::vector<std::string>{
			"Error in CVODE Integrator module 'CVBAND', function 'CVBand':\n"
			"Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1.",
			"CVBand init error (wrong input?)"}));
	}

	test::DecayModel model(8);
	STEPRA::LESDense dense;
	STEPRA::LESBand band(1, 1);
	STEPRA::LESBTridiag btridiag(4, 2);
	for (STEPRA::LESInterface * les : {static_cast<STEPRA::LESInterface *>(&dense),
									   static_cast<STEPRA::LESInterface *>(&band),
									   static_cast<STEPRA::LESInterface *>(&btridiag)}) {
		// A new integrator for each solver, destroyed at the end of the pass while the solver
		// lives on.
		STEPRA::IntegratorSundialsCVODE integrator;
		integrator.init(&model, 0, model.y0(), les, nullptr, nullptr);
		std::vector<double> y(8, 1.0), b(8, 3.0);
		les->setup(y.data(), y.data(), nullptr, 10);
		les->solve(b.data());
		// An unchanged right-hand side shows that solve() did nothing. The evaluation counter is
		// read before step(), so the integration itself cannot affect it.
		EXPECT_EQ(b, std::vector<double>(8, 3.0));
		EXPECT_EQ(les->m_statNumRHSEvals, 0u);
		ASSERT_EQ(integrator.step(), 1);
	}
	EXPECT_EQ(btridiag.serializationSize(), 0u);

	// without CVODE the dense and band solvers have no state for a rollback
	STEPRA::IntegratorImplicitEuler implicitEuler;
	// Initialising again with another integrator moves the same objects from CVODE to own mode.
	dense.init(&model, &implicitEuler, nullptr, nullptr);
	band.init(&model, &implicitEuler, nullptr, nullptr);
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { dense.serializationSize(); }, &where), "Currently, when generating FMUs with "
			  "rollback capabilities, LESDense linear equation system solver can only be used together with CVODE.");
	EXPECT_EQ(where, "[LESDense::serializationSize]");
	EXPECT_EQ(test::exceptionText([&] { band.serializationSize(); }, &where), "Currently, when generating FMUs with "
			  "rollback capabilities, LESBand linear equation system solver can only be used together with CVODE.");
	EXPECT_EQ(where, "[LESBand::serializationSize]");
	// The null cursor must come back unmoved, since these calls have nothing to store or read.
	void * cursor = nullptr;
	dense.serialize(cursor);
	band.deserialize(cursor);
	EXPECT_EQ(cursor, nullptr);
}


// The statistics files and summaries of the two solver bases.
TEST_F(LESDirectTest, StatisticsAndMetricsOfTheSolverBases) {
	test::TestClocks clocks;	// timers that do not move
	// The timer sums belong to no single object, so times left by earlier tests are cleared.
	TimerSumResetAll();
	test::LinearModel model(6);
	fillModel(model, [](unsigned int, unsigned int) { return true; }, 3);
	STEPRA::LESDense dense;
	STEPRA::IntegratorImplicitEuler integrator;
	checkOwnModeSolve(dense, model, 10, integrator);

	// The old content must vanish when the header is written with false. Written with true, the
	// file is continued without a second header line, which leaves one header and two rows.
	writeFile("LES_direct_stats.tsv", "old\n");
	dense.writeStatisticsHeader(m_dir, false);
	dense.writeStatistics(3600.5);
	dense.writeStatisticsHeader(m_dir, true);
	dense.writeStatistics(7200);
	EXPECT_EQ(test::readFile(fileName("LES_direct_stats.tsv").str()),
		"                    Time\t   NJacEvals\t    NRhsEvals\n"
		"          3600.5000000000\t            1\t            6\n"
		"          7200.0000000000\t            1\t            6\n");

	// in own mode no setups of CVODE's linear solver
	m_messages.m_entries.clear();
	std::ostringstream metrics;
	// The same figures go to the messages and, as key=value lines, to the stream. LESSetups=0
	// appears only in the stream.
	dense.writeMetrics(0, &metrics);
	std::vector<std::string> lines;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
		EXPECT_EQ(e.functionId, "[LESInterfaceDirect::writeMetrics]");
		lines.push_back(e.text);
	}
	EXPECT_EQ(lines, (std::vector<std::string>{
		"LES: Jacobian matrix evaluations           =                                 1\n",
		"LES: Matrix factorization                  =        0 ms   ( 0.00 %)         0\n",
		"LES: Function evaluation (Jacobian gen.)   =        0 ms   ( 0.00 %)         6\n"}));
	EXPECT_EQ(metrics.str(), "LESSetups=0\nLESJacEvals=1\nLESTimeJacEvals=0\nLESRHSEvals=6\nLESTimeRHSEvals=0\n");

	// the iterative base, in own mode with its own counters
	class OwnIterative : public STEPRA::LESInterfaceIterative {
	public:
		// The empty overrides only make the class concrete; the base's output is what is tested,
		// with counters set by hand.
		void init(STEPRA::ModelInterface *, STEPRA::IntegratorInterface *, STEPRA::PrecondInterface *,
				  STEPRA::JacobianInterface *) override {}
		void setup(const double *, const double *, const double *, double) override {}
		void solve(double *) override {}
	};
	OwnIterative iterative;
	// The six counters all differ, so values printed in exchanged columns would be noticed.
	iterative.m_statNumLinIters = 12;
	iterative.m_statNumLinConvFails = 1;
	iterative.m_statNumPrecEvals = 2;
	iterative.m_statNumPrecSolves = 13;
	iterative.m_statNumJacTimesEvals = 14;
	iterative.m_statNumRHSEvals = 15;
	iterative.writeStatisticsHeader(m_dir, false);
	iterative.writeStatistics(60);
	EXPECT_EQ(test::readFile(fileName("LES_iterative_stats.tsv").str()),
		"                    Time\t  NLIters\t NLCFails\t  NPEvals\t  NPSolve\t    NJvEvals\t    NRhsEvals\n"
		"            60.0000000000\t        12\t         1\t         2\t        13\t           14\t           15\n");

	test::CountingJacobian jacobian;
	jacobian.m_evals = 7;
	test::CountingPrecond precond;
	precond.m_evals = 8;
	// Without the objects their evaluation counts must be reported as 0; with them the counts 7
	// and 8 are taken from the objects.
	for (bool withObjects : {false, true}) {
		iterative.m_jacobian = withObjects ? &jacobian : nullptr;
		iterative.m_precond = withObjects ? &precond : nullptr;
		m_messages.m_entries.clear();
		std::ostringstream keys;
		iterative.writeMetrics(0, &keys);
		lines.clear();
		for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
			EXPECT_EQ(e.functionId, "[LESInterfaceIterative::writeMetrics]");
			lines.push_back(e.text);
		}
		// Only these two figures depend on the attached objects; the others come from the solver's
		// own counters and are the same in both passes.
		const char * jacobianEvals = withObjects ? "7" : "0";
		const char * precondEvals = withObjects ? "8" : "0";
		EXPECT_EQ(lines, (std::vector<std::string>{
			"LES: Linear iterations                     =                                12\n",
			"LES: Linear convergence failures           =                                 1\n",
			"LES: Function evaluations (LS solve)       =        0 ms   ( 0.00 %)        15\n",
			std::string("LES: Function evaluations (Jacobian gen.)  =        0 ms   ( 0.00 %)         ") + jacobianEvals + "\n",
			"LES: Jacobian matrix assembly time         =        0 ms   ( 0.00 %)\n",
			"LES: Matrix-vector multiplications         =        0 ms   ( 0.00 %)        14\n",
			std::string("LES: Function evaluations (precond. setup) =        0 ms   ( 0.00 %)         ") + precondEvals + "\n",
			"LES: Preconditioner setup                  =        0 ms   ( 0.00 %)         2\n",
			"LES: Preconditioner solves                 =        0 ms   ( 0.00 %)        13\n"}));
		EXPECT_EQ(keys.str(), std::string("LESLinearIters=12\nLESLinearConvFails=1\nLESRHSEvals=15\nLESTimeRHSEvals=0\n"
			"LESRHSEvalsJacGeneration=") + jacobianEvals + "\nLESTimeRHSEvalsJacGeneration=0\nLESTimeJacAssembly=0\n"
			"LESMatrixVectorMult=14\nLESTimeMatrixVectorMult=0\nLESRHSEvalsPreSetup=" + precondEvals +
			"\nLESTimeRHSEvalsPreSetup=0\nLESPreSetup=2\nLESTimePreSetup=0\nLESPreSolves=13\nLESTimePreSolves=0\n");
	}
}
