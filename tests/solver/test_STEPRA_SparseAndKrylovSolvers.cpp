#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <omp.h>

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <KORNUM_SparseMatrixCSR.h>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_IntegratorSundialsCVODEImpl.h>
#include <STEPRA_JacobianSparseCSR.h>
#include <STEPRA_JacobianSparseEID.h>
#include <STEPRA_LESBiCGStab.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_LESGMRES.h>
#include <STEPRA_LESKLU.h>
#include <STEPRA_PrecondBand.h>
#include <STEPRA_PrecondILU.h>
#include <STEPRA_PrecondILUT.h>
#include <STEPRA_SolverControlFramework.h>
#include <sundials_serialization.h>
#include <sundials_timer.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TwoFieldWall.h"

namespace {

const unsigned int CELLS = 150;

/*! The solver objects of one run of the two-field wall. */
struct SolverSet {
	std::string									name;
	std::unique_ptr<STEPRA::IntegratorInterface>	integrator;
	std::unique_ptr<STEPRA::LESInterface>		les;
	std::unique_ptr<STEPRA::PrecondInterface>	precond;
	std::unique_ptr<STEPRA::JacobianInterface>	jacobian;
};


/*! The element-index Jacobian of the wall with the greedy colouring (as the model creates it for
	the preconditioners).
*/
std::unique_ptr<STEPRA::JacobianSparseEID> wallEIDJacobian() {
	const test::TwoFieldWall wall(CELLS);
	const std::vector<unsigned int> indices = wall.eidPattern();
	std::unique_ptr<STEPRA::JacobianSparseEID> jacobian(
		new STEPRA::JacobianSparseEID(wall.n(), test::TwoFieldWall::PATTERN_SLOTS, indices.data(), true));
	jacobian->setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
	return jacobian;
}


/*! The compressed-row Jacobian of the wall (converted from the element-index table, no
	transposed index, as the model creates it for the sparse direct solver).
*/
std::unique_ptr<STEPRA::JacobianSparseCSR> wallCSRJacobian() {
	const test::TwoFieldWall wall(CELLS);
	const std::vector<unsigned int> indices = wall.eidPattern();
	KORNUM::SparseMatrixCSR pattern;
	pattern.resizeFromEID(wall.n(), test::TwoFieldWall::PATTERN_SLOTS, indices.data());
	return std::unique_ptr<STEPRA::JacobianSparseCSR>(new STEPRA::JacobianSparseCSR(
		wall.n(), pattern.nnz(), pattern.ia().data(), pattern.ja().data(), nullptr, nullptr));
}


/*! Runs the wall (two days, hourly outputs) through the framework with the solver set. */
std::unique_ptr<test::TwoFieldWallOutputModel> runWall(SolverSet & set) {
	std::unique_ptr<test::TwoFieldWallOutputModel> model(new test::TwoFieldWallOutputModel(CELLS));
	model->m_integrator = set.integrator.get();
	model->m_les = set.les.get();
	model->m_precond = set.precond.get();
	model->m_jacobian = set.jacobian.get();
	STEPRA::SolverControlFramework framework(model.get());
	framework.restart(0);
	return model;
}


/*! One OpenMP thread: the sparse products open parallel regions of their own, which on a
	small wall and a busy machine cost more than they save.
*/
class SparseAndKrylovSolversTest : public test::TempDirTest {
protected:
	void SetUp() override { omp_set_num_threads(1); }
	void TearDown() override { omp_set_num_threads(m_maxThreads); }

	const int				m_maxThreads = omp_get_max_threads();
	test::MessageCapture	m_messages;
};

} // namespace


// CVODE with the sparse direct solver and with the Krylov solvers (GMRES alone, with the band,
// ILU and ILUT preconditioners over the element-index Jacobian, BiCGStab with ILU) follows the
// exact solution of the two-field wall within 2e-4 at every hour of two days and agrees as
// closely with CVODE and the dense solver.
TEST_F(SparseAndKrylovSolversTest, TwoFieldWallWithCVODE) {
	SolverSet reference{"dense", std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorSundialsCVODE),
						std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESDense), nullptr, nullptr};
	const std::unique_ptr<test::TwoFieldWallOutputModel> dense = runWall(reference);
	ASSERT_EQ(dense->m_outputTimes.size(), 49u);
	ASSERT_LE(dense->m_maxDeviation, 2e-4);

	std::vector<std::function<SolverSet()> > sets = {
		[]() {
			SolverSet s{"KLU", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESKLU), nullptr, nullptr};
			s.jacobian = wallCSRJacobian();
			return s;
		},
		[]() { return SolverSet{"GMRES", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES), nullptr, nullptr}; },
		[]() {
			// a Krylov dimension far beyond the number of unknowns must not allocate that many vectors
			STEPRA::LESGMRES * gmres = new STEPRA::LESGMRES;
			gmres->m_maxKrylovDim = 1000000000;
			return SolverSet{"GMRES, Krylov dimension 1e9", nullptr, std::unique_ptr<STEPRA::LESInterface>(gmres), nullptr, nullptr};
		},
		[]() {
			SolverSet s{"GMRES + band", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES),
						std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondBand(2, 2, STEPRA::PrecondInterface::PT_Right)),
						nullptr};
			s.jacobian = wallEIDJacobian();
			return s;
		},
		[]() {
			SolverSet s{"GMRES + ILU", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES),
						std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondILU(STEPRA::PrecondInterface::PT_Right)),
						nullptr};
			s.jacobian = wallEIDJacobian();
			return s;
		},
		[]() {
			SolverSet s{"GMRES + ILUT", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES),
						std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondILUT(STEPRA::PrecondInterface::PT_Right, 2)),
						nullptr};
			s.jacobian = wallEIDJacobian();
			return s;
		},
		[]() {
			SolverSet s{"BiCGStab + ILU", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESBiCGStab),
						std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondILU(STEPRA::PrecondInterface::PT_Right)),
						nullptr};
			s.jacobian = wallEIDJacobian();
			return s;
		}
	};
	for (const std::function<SolverSet()> & make : sets) {
		SolverSet set = make();
		SCOPED_TRACE(set.name);
		set.integrator.reset(new STEPRA::IntegratorSundialsCVODE);
		const std::unique_ptr<test::TwoFieldWallOutputModel> model = runWall(set);
		ASSERT_EQ(model->m_outputTimes.size(), 49u);
		EXPECT_LE(model->m_maxDeviation, 2e-4);
		double difference = 0;
		for (std::size_t k = 0; k < model->m_outputs.size(); ++k)
			for (std::size_t i = 0; i < model->m_outputs[k].size(); ++i)
				difference = std::max(difference, std::fabs(model->m_outputs[k][i] - dense->m_outputs[k][i]));
		EXPECT_LE(difference, 2e-4);
		// the model's Jacobian has been evaluated where one is given
		if (set.jacobian != nullptr) {
			EXPECT_GT(set.jacobian->nRHSEvals(), 0u);
		}
	}
}


// The implicit Euler integrator with GMRES in own mode, with and without the band
// preconditioner, follows the exact solution within 2e-3 at every hour of two days.
TEST_F(SparseAndKrylovSolversTest, TwoFieldWallWithImplicitEulerAndOwnGMRES) {
	m_messages.setConsoleVerbosityLevel(1);
	for (int withPrecond = 0; withPrecond < 2; ++withPrecond) {
		SCOPED_TRACE(withPrecond);
		SolverSet set{"", std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorImplicitEuler),
					  std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES), nullptr, nullptr};
		if (withPrecond) {
			set.precond.reset(new STEPRA::PrecondBand(2, 2, STEPRA::PrecondInterface::PT_Right));
			set.jacobian = wallEIDJacobian();
		}
		const std::unique_ptr<test::TwoFieldWallOutputModel> model = runWall(set);
		ASSERT_EQ(model->m_outputTimes.size(), 49u);
		EXPECT_LE(model->m_maxDeviation, 2e-3);
		const STEPRA::LESGMRES & gmres = static_cast<const STEPRA::LESGMRES &>(*set.les);
		EXPECT_GT(gmres.m_statNumLinIters, 0u);
		if (withPrecond) {
			EXPECT_GT(gmres.m_statNumPrecSolves, 0u);
			EXPECT_EQ(gmres.m_statNumRHSEvals, 0u);		// the Jacobian's products
		}
		else {
			// a product costs one evaluation; a solve on a setup of an earlier step one more
			const STEPRA::IntegratorImplicitEuler & euler = static_cast<const STEPRA::IntegratorImplicitEuler &>(*set.integrator);
			EXPECT_GE(gmres.m_statNumRHSEvals, gmres.m_statNumJacTimesEvals);
			EXPECT_LE(gmres.m_statNumRHSEvals - gmres.m_statNumJacTimesEvals, euler.m_statNumNewtonIters);
		}
	}
}


namespace {

/*! The exact Jacobian A of a linear model (its product without difference quotients). */
class ExactJacobian : public test::CountingJacobian {
public:
	explicit ExactJacobian(test::LinearModel & model) : m_modelA(model) {}
	int jacTimesVec(const double * v, double * Jv) const override {
		const unsigned int n = m_modelA.n();
		for (unsigned int i = 0; i < n; ++i) {
			Jv[i] = 0;
			for (unsigned int j = 0; j < n; ++j)
				Jv[i] += m_modelA.a(i, j)*v[j];
		}
		return 0;
	}
	int setup(double, const double *, const double *, const double *, double) override {
		++m_setups;
		return 0;
	}
	test::LinearModel &	m_modelA;
	int					m_setups = 0;
};


/*! z = r / (1 - gamma*A_ii) (the diagonal of the iteration matrix); records the sides. */
class DiagonalPrecond : public test::CountingPrecond {
public:
	DiagonalPrecond(test::LinearModel & model, PreconditionerType type) : m_modelA(model) { m_precondType = type; }
	int setup(double, const double *, const double *, const double *, bool jacOk, bool &, double gamma) override {
		m_jacOk.push_back(jacOk);
		m_gamma = gamma;
		return 0;
	}
	int solve(double, const double *, const double *, const double *, const double * r, double * z, double gamma,
			  double, int lr) override
	{
		EXPECT_EQ(gamma, m_gamma);
		EXPECT_NE(static_cast<const void *>(r), static_cast<const void *>(z));
		++m_solves[lr];
		for (unsigned int i = 0; i < m_modelA.n(); ++i)
			z[i] = r[i]/(1 - gamma*m_modelA.a(i, i));
		return 0;
	}
	test::LinearModel &	m_modelA;
	double				m_gamma = 0;
	std::vector<bool>	m_jacOk;
	int					m_solves[3] = {0, 0, 0};
};


/*! A linear model of n unknowns with a non-symmetric matrix. */
void fillMatrix(test::LinearModel & model) {
	const unsigned int n = model.n();
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j)
			model.a(i, j) = i == j ? -3.0 - i : 0.3*std::sin(1.0 + 3*i + j);
}


/*! (I - gamma*A)*x - b, the largest entry by magnitude. */
double residualOf(test::LinearModel & model, double gamma, const std::vector<double> & x, const std::vector<double> & b) {
	const unsigned int n = model.n();
	double largest = 0;
	for (unsigned int i = 0; i < n; ++i) {
		double s = x[i] - b[i];
		for (unsigned int j = 0; j < n; ++j)
			s -= gamma*model.a(i, j)*x[j];
		largest = std::max(largest, std::fabs(s));
	}
	return largest;
}

} // namespace


// GMRES in own mode: with m >= n it solves exactly within n steps, with every kind of
// preconditioning and with the Jacobian's product or difference quotients of the model; type 3
// solves with both sides in every step; a right-hand side below the tolerance returns zero without
// a step; a single step counts a convergence failure unless it already converges.
TEST_F(SparseAndKrylovSolversTest, OwnModeGMRES) {
	const unsigned int n = 3;
	test::LinearModel model(n);
	fillMatrix(model);
	STEPRA::IntegratorImplicitEuler euler;
	const std::vector<double> y = {1, 2, 0.5};
	std::vector<double> ydot(n);
	model.setY(y.data());
	model.ydot(ydot.data());
	const double gamma = 2;
	const std::vector<double> b = {1e-3, -2e-3, 5e-4};

	struct Case {
		bool							jacobian;
		STEPRA::PrecondInterface::PreconditionerType	type;	// PT_None: no preconditioner
	};
	const Case cases[] = {
		{true, STEPRA::PrecondInterface::PT_None}, {true, STEPRA::PrecondInterface::PT_Left},
		{true, STEPRA::PrecondInterface::PT_Right}, {true, STEPRA::PrecondInterface::PT_Both},
		{false, STEPRA::PrecondInterface::PT_None}, {false, STEPRA::PrecondInterface::PT_Both}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.jacobian << " " << c.type);
		ExactJacobian jacobian(model);
		DiagonalPrecond precond(model, c.type);
		STEPRA::LESGMRES gmres;
		gmres.m_epsLin = 1e-9;	// tau far below what three steps reach
		gmres.init(&model, &euler, c.type != STEPRA::PrecondInterface::PT_None ? &precond : nullptr,
				   c.jacobian ? &jacobian : nullptr);
		gmres.setup(y.data(), ydot.data(), nullptr, gamma);
		EXPECT_EQ(jacobian.m_setups, c.jacobian ? 1 : 0);
		if (c.type != STEPRA::PrecondInterface::PT_None) {
			EXPECT_EQ(precond.m_jacOk, std::vector<bool>{false});
			EXPECT_EQ(gmres.m_statNumPrecEvals, 1u);
		}
		std::vector<double> x = b;
		gmres.solve(x.data());
		EXPECT_LE(gmres.m_statNumLinIters, n);
		// difference quotients with sigma about 1e-8 along vectors of the weighted space (entries
		// about 1e-5) carry rounding errors of about 1e-3 relative
		EXPECT_LE(residualOf(model, gamma, x, b), c.jacobian ? 1e-15 : 1e-2*2e-3);
		EXPECT_EQ(gmres.m_statNumJacTimesEvals, gmres.m_statNumLinIters);
		EXPECT_EQ(gmres.m_statNumRHSEvals, c.jacobian ? 0u : gmres.m_statNumLinIters);
		const unsigned int K = gmres.m_statNumLinIters;
		if (c.type == STEPRA::PrecondInterface::PT_Both) {
			EXPECT_EQ(precond.m_solves[1], static_cast<int>(K + 1));	// the start vector and every step
			EXPECT_EQ(precond.m_solves[2], static_cast<int>(K + 1));	// every step and the update
			EXPECT_EQ(gmres.m_statNumPrecSolves, 2*K + 2);
		}
	}

	// m = 50 for 3 unknowns: three steps at most; m = 1: one step, a failure unless it converges
	for (int m : {50, 1}) {
		for (int diagonal = 0; diagonal < 2; ++diagonal) {
			SCOPED_TRACE(testing::Message() << m << " " << diagonal);
			test::LinearModel local(n);
			fillMatrix(local);
			if (diagonal)
				for (unsigned int i = 0; i < n; ++i)
					for (unsigned int j = 0; j < n; ++j)
						local.a(i, j) = i == j ? -4 : 0;
			ExactJacobian jacobian(local);
			STEPRA::LESGMRES gmres;
			gmres.m_maxKrylovDim = m;
			gmres.m_epsLin = 1e-9;
			gmres.init(&local, &euler, nullptr, &jacobian);
			gmres.setup(y.data(), ydot.data(), nullptr, gamma);
			std::vector<double> x = b;
			gmres.solve(x.data());
			// I - gamma*(-4 I) = 9 I: one step is exact
			const unsigned int expectedSteps = diagonal ? 1 : (m == 1 ? 1 : n);
			EXPECT_EQ(gmres.m_statNumLinIters, expectedSteps);
			EXPECT_EQ(gmres.m_statNumLinConvFails, (m == 1 && !diagonal) ? 1u : 0u);
			if (m == 50 || diagonal) {
				EXPECT_LE(residualOf(local, gamma, x, b), 1e-15);
			}
		}
	}

	// a Krylov dimension far beyond n allocates no more than n + 1 vectors
	{
		ExactJacobian jacobian(model);
		STEPRA::LESGMRES huge;
		huge.m_maxKrylovDim = 2000000000;
		huge.init(&model, &euler, nullptr, &jacobian);
		EXPECT_EQ(huge.m_m, n);
		EXPECT_EQ(huge.m_krylov.size(), (n + 1)*n);
	}

	// below tau = sqrt(3)*0.1*0.1: weights about 1/(1e-5*|y| + 1e-6), so 1e-8 is far below
	ExactJacobian jacobian(model);
	STEPRA::LESGMRES gmres;
	gmres.init(&model, &euler, nullptr, &jacobian);
	EXPECT_EQ(gmres.m_epsLin, 0.1);
	EXPECT_NEAR(gmres.m_tau, std::sqrt(3.0)*0.1*0.1, 1e-15);
	gmres.setup(y.data(), ydot.data(), nullptr, gamma);
	std::vector<double> x = {1e-8, -1e-8, 1e-8};
	gmres.solve(x.data());
	EXPECT_EQ(x, std::vector<double>(n, 0.0));
	EXPECT_EQ(gmres.m_statNumLinIters, 0u);
	EXPECT_EQ(gmres.m_statNumJacTimesEvals, 0u);
	EXPECT_EQ(gmres.m_statNumLinConvFails, 0u);
}


// The difference-quotient product perturbs the state by sigma = ||y||_2/n*1e-7 + 1e-8 times the
// vector (1e-8 for y = 0), and the error weights come from the integrator's tolerances or from
// the model.
TEST_F(SparseAndKrylovSolversTest, OwnModeGMRESProductAndWeights) {
	class RecordingModel : public test::LinearModel {
	public:
		RecordingModel() : test::LinearModel(3) {}
		CalculationResult setY(const double * y) override {
			m_last.assign(y, y + 3);
			return test::LinearModel::setY(y);
		}
		bool hasErrorWeightsFunction() override { return m_ownWeights; }
		CalculationResult calculateErrorWeights(const double *, double * w) override {
			w[0] = 1;
			w[1] = 2;
			w[2] = 4;
			return CalculationSuccess;
		}
		std::vector<double>	m_last;
		bool				m_ownWeights = false;
	};
	RecordingModel model;
	fillMatrix(model);
	STEPRA::IntegratorImplicitEuler euler;
	euler.m_relTol = 1e-4;
	euler.m_absTolVec = {1e-3, 1e-2, 1e-1};
	STEPRA::LESGMRES gmres;
	gmres.init(&model, &euler, nullptr, nullptr);
	const std::vector<double> v = {1, -2, 3};
	std::vector<double> z(3);
	for (const std::vector<double> & y : {std::vector<double>{0, 0, 0}, std::vector<double>{3, 4, 0}}) {
		std::vector<double> ydot(3);
		model.setY(y.data());
		model.ydot(ydot.data());
		gmres.setup(y.data(), ydot.data(), nullptr, 0.5);
		gmres.ATimesVec(v.data(), z.data(), 0, gmres.m_y.data(), gmres.m_ydot.data(), nullptr);
		const double sigma = std::sqrt(y[0]*y[0] + y[1]*y[1] + y[2]*y[2])/3*1e-7 + 1e-8;
		for (unsigned int i = 0; i < 3; ++i)
			EXPECT_DOUBLE_EQ(model.m_last[i], y[i] + sigma*v[i]);
		// z = v - 0.5*A*v
		for (unsigned int i = 0; i < 3; ++i) {
			double Av = 0;
			for (unsigned int j = 0; j < 3; ++j)
				Av += model.a(i, j)*v[j];
			EXPECT_NEAR(z[i], v[i] - 0.5*Av, 1e-6);
		}
		for (unsigned int i = 0; i < 3; ++i)
			EXPECT_DOUBLE_EQ(gmres.m_weights[i], 1/(1e-4*std::fabs(y[i]) + euler.m_absTolVec[i]));
	}
	model.m_ownWeights = true;
	const std::vector<double> y = {1, 1, 1};
	gmres.setup(y.data(), y.data(), nullptr, 0.5);
	EXPECT_EQ(gmres.m_weights, (std::vector<double>{1, 2, 4}));
}


// The Arnoldi step and its classical variant build the same orthonormal vector and column of H.
TEST_F(SparseAndKrylovSolversTest, GramSchmidtVariants) {
	test::LinearModel model(3);
	STEPRA::IntegratorImplicitEuler euler;
	std::vector<std::vector<double> > columns;
	for (int classical = 0; classical < 2; ++classical) {
		STEPRA::LESGMRES gmres;
		gmres.init(&model, &euler, nullptr, nullptr);
		double * v0 = gmres.v(0);
		v0[0] = 0.6;
		v0[1] = 0.8;
		v0[2] = 0;
		const double u[3] = {1, 2, 2};
		if (classical)
			gmres.ClassicalGramSchmidt(u, 0);
		else
			gmres.ModifiedGramSchmidt(u, 0);
		// <u, v0> = 2.2; u - 2.2 v0 = (-0.32, 0.24, 2), norm sqrt(4.16)
		EXPECT_NEAR(gmres.h(0, 0), 2.2, 1e-15);
		EXPECT_NEAR(gmres.h(1, 0), std::sqrt(4.16), 1e-15);
		const double * v1 = gmres.v(1);
		EXPECT_NEAR(v1[0]*v0[0] + v1[1]*v0[1] + v1[2]*v0[2], 0, 1e-15);
		EXPECT_NEAR(v1[2], 2/std::sqrt(4.16), 1e-15);
		columns.push_back({gmres.h(0, 0), gmres.h(1, 0), v1[0], v1[1], v1[2]});
	}
	EXPECT_EQ(columns[0], columns[1]);
}


namespace {

/*! What init() of a solver object throws (or "<no exception>"), and where. */
struct InitError {
	std::string	what;
	std::string	where;
};

InitError initError(const std::function<void()> & f) {
	const test::Caught c = test::catchKOR(f);
	return InitError{c.what, c.where};
}

} // namespace


// What the Krylov and sparse solvers refuse at initialisation, and what they report.
TEST_F(SparseAndKrylovSolversTest, InitTexts) {
	test::DecayModel model(3, 1e-4, 60, 7200);
	test::CountingPrecond noSide;
	noSide.m_precondType = STEPRA::PrecondInterface::PT_None;
	test::CountingJacobian jacobian;
	const std::string noSideText = "Preconditioner attribute 'Left', 'Right' or 'Both is enforced.";

	// GMRES
	{
		STEPRA::IntegratorSundialsCVODE cvode;
		STEPRA::LESGMRES gmres;
		InitError e = initError([&]() { cvode.init(&model, 0, model.y0(), &gmres, &noSide, nullptr); });
		EXPECT_EQ(e.what, "Error initialising preconditioner for LESGMRES linear equation solver: " + noSideText);
		EXPECT_EQ(e.where, "[LESGMRES::init]");
		test::RecordingLES other;
		STEPRA::IntegratorExplicitEuler euler;
		e = initError([&]() { gmres.init(&model, &euler, nullptr, nullptr); });
		EXPECT_EQ(e.what, "Error initializing Sundials GMRES linear solver: Only 'IntegratorSundialsIDA' or "
						  "'IntegratorSundialsCVODE' are suitable integrators.");
		EXPECT_EQ(e.where, "[LESGMRES::init]");

		// attached: the linear tolerance factor only when set
		for (double epsLin : {0.0, 0.05}) {
			m_messages.m_entries.clear();
			STEPRA::LESGMRES attached;
			attached.m_epsLin = epsLin;
			cvode.init(&model, 0, model.y0(), &attached, nullptr, nullptr);
			std::vector<std::string> texts;
			for (const test::MessageCapture::Entry & entry : m_messages.m_entries) {
				if (entry.functionId != "[LESGMRES::init]")
					continue;
				texts.push_back(entry.text);
				EXPECT_EQ(entry.type, texts.size() == 1 ? KOR::MSG_WARNING : KOR::MSG_PROGRESS);
				EXPECT_EQ(entry.level, texts.size() == 1 ? -1 : 1);
			}
			std::vector<std::string> expected = {"No Preconditioner is set for LESGMRES linear equation solver."};
			if (epsLin != 0)
				expected.push_back("Setting EpsLin (eplifac,linIterConvCoeff) to 0.05.\n");
			EXPECT_EQ(texts, expected);
			EXPECT_EQ(test::messageOf([&]() { attached.serializationSize(); }), STEPRA::CVODE_STATE_NOT_SUPPORTED);
		}

		// own mode: the convergence coefficient defaults to 0.1
		m_messages.m_entries.clear();
		STEPRA::IntegratorImplicitEuler implicit;
		STEPRA::LESGMRES own;
		own.init(&model, &implicit, nullptr, nullptr);
		EXPECT_EQ(m_messages.m_entries.back().text, "Setting LinIterConvCoeff to 0.1.\n");
		EXPECT_EQ(test::messageOf([&]() { own.serializationSize(); }),
				  "Currently, when generating FMUs with rollback capabilities, LESGMRES linear equation system solver "
				  "can only be used together with CVODE.");
	}

	// BiCGStab
	{
		STEPRA::IntegratorImplicitEuler implicit;
		STEPRA::LESBiCGStab bicg;
		InitError e = initError([&]() { bicg.init(&model, &implicit, &noSide, nullptr); });
		EXPECT_EQ(e.what, "Error initializing LESBiCGStab linear solver: Only 'IntegratorSundialsCVODE' is currently supported.");
		EXPECT_EQ(e.where, "[LESBiCGStab::init]");
		STEPRA::IntegratorSundialsCVODE cvode;
		e = initError([&]() { cvode.init(&model, 0, model.y0(), &bicg, &noSide, nullptr); });
		EXPECT_EQ(e.what, "Error initialising preconditioner for LESBiCGStab linear equation solver: " + noSideText);
		m_messages.m_entries.clear();
		cvode.init(&model, 0, model.y0(), &bicg, nullptr, nullptr);
		std::size_t warnings = 0;
		for (const test::MessageCapture::Entry & entry : m_messages.m_entries)
			if (entry.type == KOR::MSG_WARNING) {
				++warnings;
				EXPECT_EQ(entry.text, "No Preconditioner is set for LESBiCGStab linear equation solver.");
				EXPECT_EQ(entry.functionId, "[LESBiCGStab::init]");
			}
		EXPECT_EQ(warnings, 1u);
		EXPECT_EQ(test::messageOf([&]() { bicg.serializationSize(); }),
				  "Currently, when generating FMUs with rollback capabilities, LESBiCGStab linear equation system solver "
				  "cannot be used.");
	}

	// KLU: the checks in their order
	{
		const std::vector<unsigned int> ia = {0, 1, 2, 3};
		const std::vector<unsigned int> ja = {0, 1, 2};
		STEPRA::JacobianSparseCSR csr(3, 3, ia.data(), ja.data(), nullptr, nullptr);
		STEPRA::JacobianSparseEID eid(3, 1, ja.data(), true);
		STEPRA::IntegratorSundialsCVODE cvode;
		STEPRA::IntegratorImplicitEuler implicit;
		STEPRA::LESKLU klu;
		const std::vector<std::pair<std::function<void()>, std::string> > cases = {
			{[&]() { klu.init(nullptr, &cvode, nullptr, &csr); }, "Missing model."},
			{[&]() { klu.init(&model, &cvode, nullptr, nullptr); }, "Error initializing LESKLU linear solver: missing Jacobian."},
			{[&]() { klu.init(&model, &cvode, nullptr, &eid); },
			 "Error initializing LESKLU linear solver: only JacobianSparseCSR  is allowed."},
			{[&]() { klu.init(&model, &implicit, nullptr, &csr); },
			 "Error initializing KLU linear solver: solver is only defined for CVODE integrator"},
			{[&]() { klu.init(&model, nullptr, nullptr, &csr); },
			 "Error initializing KLU linear solver: solver is only defined for CVODE integrator"}
		};
		for (const auto & c : cases) {
			const InitError e = initError(c.first);
			EXPECT_EQ(e.what, c.second);
			EXPECT_EQ(e.where, "[LESKLU::init]");
		}
		m_messages.m_entries.clear();
		cvode.init(&model, 0, model.y0(), &klu, &noSide, &csr);
		std::size_t warnings = 0;
		for (const test::MessageCapture::Entry & entry : m_messages.m_entries)
			if (entry.text == "LESKLU linear solver is chosen: Preconditioner will be ignored.") {
				++warnings;
				EXPECT_EQ(entry.type, KOR::MSG_WARNING);
			}
		EXPECT_EQ(warnings, 1u);
		// the preconditioner has no further effect: CVODE steps with KLU
		while (cvode.t() < 7200)
			ASSERT_EQ(cvode.step(), 1);
		EXPECT_NEAR(cvode.yOut(7200)[1], std::exp(-0.72), 1e-4);
	}
}


// The sparse direct solver on the wall: every Jacobian evaluation CVODE asks for costs one model
// evaluation of the callback and one per colour of the Jacobian; the solver's counters are
// CVODE's Jacobian evaluations and the Jacobian's model evaluations; a restored solver renews
// Jacobian and factorisation at every step.
TEST_F(SparseAndKrylovSolversTest, SparseDirectSolverCounters) {
	test::TwoFieldWallOutputModel model(CELLS, 6*3600.0);
	std::unique_ptr<STEPRA::JacobianSparseCSR> jacobian = wallCSRJacobian();
	STEPRA::IntegratorSundialsCVODE cvode;
	STEPRA::LESKLU klu;
	cvode.init(&model, 0, model.y0(), &klu, nullptr, jacobian.get());
	const unsigned int colors = static_cast<unsigned int>(jacobian->m_colorArrays.size());
	EXPECT_LE(colors, 5u);		// no more than the groups of a band of two on either side
	while (cvode.t() < 3*3600.0)
		ASSERT_EQ(cvode.step(), 1);
	klu.updateSUNDIALSStatistics();
	const unsigned int jacEvals = klu.m_statNumJacEvals;
	EXPECT_GT(jacEvals, 0u);
	EXPECT_EQ(klu.m_statNumRHSEvals, jacobian->nRHSEvals());
	EXPECT_EQ(jacobian->nRHSEvals(), colors*jacEvals);
	const unsigned int steps = cvode.stats(STEPRA::IntegratorSundialsCVODE::NumSteps);
	EXPECT_LT(jacEvals, steps);		// CVODE reuses its Jacobian

	std::vector<char> block(klu.serializationSize());
	ASSERT_EQ(block.size(), 8u);
	void * cursor = block.data();
	klu.serialize(cursor);
	cursor = block.data();
	klu.deserialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - block.data(), 8);
	EXPECT_EQ(klu.m_statNumJacEvals, jacEvals);
	for (int k = 0; k < 20; ++k)
		ASSERT_EQ(cvode.step(), 1);
	klu.updateSUNDIALSStatistics();
	EXPECT_GE(klu.m_statNumJacEvals, jacEvals + 20);
	const double deviation = model.m_wall.maxDeviation(cvode.t(), cvode.yOut(cvode.t()));
	EXPECT_LE(deviation, 2e-4);
}


// A run through the framework with GMRES and the ILU preconditioner writes the iterative
// statistics file and summary; the products of the Krylov iteration, their model evaluations
// (CVODE's difference quotients without a Jacobian) and the preconditioner solves are timed.
TEST_F(SparseAndKrylovSolversTest, StatisticsAndTimers) {
	for (int withPrecond = 0; withPrecond < 2; ++withPrecond) {
		SCOPED_TRACE(withPrecond);
		test::TempDir logDir;
		test::TwoFieldWallOutputModel model(CELLS, 6*3600.0);
		STEPRA::IntegratorSundialsCVODE cvode;
		STEPRA::LESGMRES gmres;
		std::unique_ptr<STEPRA::JacobianSparseEID> jacobian;
		STEPRA::PrecondILU ilu(STEPRA::PrecondInterface::PT_Left);
		model.m_integrator = &cvode;
		model.m_les = &gmres;
		if (withPrecond) {
			jacobian = wallEIDJacobian();
			model.m_jacobian = jacobian.get();
			model.m_precond = &ilu;
		}
		STEPRA::SolverControlFramework framework(&model);
		framework.m_logDirPath = KOR::Path(logDir.path());
		framework.restart(0);

		const std::string stats = test::readFile(logDir.file("LES_iterative_stats.tsv"));
		const std::string header = "                    Time\t  NLIters\t NLCFails\t  NPEvals\t  NPSolve\t    NJvEvals\t    NRhsEvals\n";
		ASSERT_EQ(stats.substr(0, header.size()), header);
		// the last row holds CVODE's counters at the last step
		gmres.updateSUNDIALSStatistics();
		const std::string last = stats.substr(stats.rfind('\n', stats.size() - 2) + 1);
		std::ostringstream expected;
		expected << std::fixed << std::setprecision(10) << std::setw(25) << cvode.t() << '\t' << std::setw(10) << gmres.m_statNumLinIters << '\t' << std::setw(10)
				 << gmres.m_statNumLinConvFails << '\t' << std::setw(10) << gmres.m_statNumPrecEvals << '\t'
				 << std::setw(10) << gmres.m_statNumPrecSolves << '\t' << std::setw(13) << gmres.m_statNumJacTimesEvals
				 << '\t' << std::setw(13) << gmres.m_statNumRHSEvals << '\n';
		EXPECT_EQ(last, expected.str());

		std::ostringstream keys;
		gmres.writeMetrics(10, &keys);
		std::vector<std::string> names;
		std::istringstream in(keys.str());
		std::string line;
		while (std::getline(in, line))
			names.push_back(line.substr(0, line.find('=') + 1));
		EXPECT_EQ(names, (std::vector<std::string>{"LESLinearIters=", "LESLinearConvFails=", "LESRHSEvals=",
			"LESTimeRHSEvals=", "LESRHSEvalsJacGeneration=", "LESTimeRHSEvalsJacGeneration=", "LESTimeJacAssembly=",
			"LESMatrixVectorMult=", "LESTimeMatrixVectorMult=", "LESRHSEvalsPreSetup=", "LESTimeRHSEvalsPreSetup=",
			"LESPreSetup=", "LESTimePreSetup=", "LESPreSolves=", "LESTimePreSolves="}));

		EXPECT_GT(TimerSum(TIMER_ATIMES), 0);
		if (withPrecond) {
			EXPECT_EQ(gmres.m_statNumRHSEvals, 0u);		// the Jacobian's products
			EXPECT_EQ(TimerSum(TIMER_FEVAL_LS_SOLVE), 0);
			EXPECT_GT(TimerSum(TIMER_PRE_SOLVE), 0);
			EXPECT_GT(TimerSum(TIMER_JACOBIAN_GENERATION), 0);
		}
		else {
			EXPECT_GT(gmres.m_statNumRHSEvals, 0u);
			EXPECT_GT(TimerSum(TIMER_FEVAL_LS_SOLVE), 0);
			EXPECT_GE(TimerSum(TIMER_ATIMES), TimerSum(TIMER_FEVAL_LS_SOLVE));
		}
	}
}


// An error of a solver object inside CVODE's callbacks is reported and fails the step (with
// CVODE's error); it does not pass through the library.
TEST_F(SparseAndKrylovSolversTest, CallbackErrorsFailTheStep) {
	test::DecayModel model(3, 1e-4, 60, 7200);
	test::CountingJacobian unsupported;
	STEPRA::PrecondBand band(1, 1, STEPRA::PrecondInterface::PT_Left);
	STEPRA::LESGMRES gmres;
	STEPRA::IntegratorSundialsCVODE cvode;
	cvode.init(&model, 0, model.y0(), &gmres, &band, &unsupported);
	m_messages.m_entries.clear();
	EXPECT_EQ(test::exceptionText([&] { cvode.step(); }),
			  "Error in CVODE Integrator module 'CVODE', function 'CVode':\n"
			  "At t = 0, the setup routine failed in an unrecoverable manner.");
	bool reported = false;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.functionId == "[CVSpilsPrecSetupFn_f]") {
			reported = true;
			EXPECT_EQ(e.type, KOR::MSG_ERROR);
			EXPECT_NE(e.text.find("No transfer algorithm from selected Jacobian matrix implementation"), std::string::npos);
		}
	EXPECT_TRUE(reported);
}


// The sparse Jacobian callback works with the linear solver and Jacobian given to the
// integrator: another solver, a solver without Jacobian or a matrix too small for the pattern
// fail the evaluation (-1) without touching anything.
TEST_F(SparseAndKrylovSolversTest, SparseJacobianCallbackWithoutItsObjects) {
	SUNContext ctx = nullptr;
	ASSERT_EQ(SUNContext_Create(nullptr, &ctx), 0);
	const std::vector<unsigned int> ia = {0, 1, 2};
	const std::vector<unsigned int> ja = {0, 1};
	test::LinearModel model(2);
	STEPRA::JacobianSparseCSR jacobian(2, 2, ia.data(), ja.data(), nullptr, nullptr);
	jacobian.init(&model);
	SUNMatrix small = SUNSparseMatrix(2, 2, 1, CSR_MAT, ctx);
	SUNMatrix fitting = SUNSparseMatrix(2, 2, 2, CSR_MAT, ctx);
	N_Vector y = N_VNew_Serial(2, ctx);
	N_Vector tmp = N_VNew_Serial(2, ctx);
	N_VConst(1.0, y);

	STEPRA::IntegratorSundialsCVODEImpl impl;
	impl.m_model = &model;
	STEPRA::LESDense dense;
	STEPRA::LESKLU klu;
	impl.m_lesSolver = &dense;
	EXPECT_EQ(STEPRA::CVSlsSparseJacFn_f(0, y, tmp, fitting, &impl, tmp, tmp, tmp), -1);
	impl.m_lesSolver = &klu;
	EXPECT_EQ(STEPRA::CVSlsSparseJacFn_f(0, y, tmp, fitting, &impl, tmp, tmp, tmp), -1);
	klu.m_jacobian = &jacobian;
	EXPECT_EQ(STEPRA::CVSlsSparseJacFn_f(0, y, tmp, small, &impl, tmp, tmp, tmp), -1);
	EXPECT_EQ(model.m_ydotCalls, 0);
	EXPECT_EQ(jacobian.nRHSEvals(), 0u);

	// with its objects: pattern and values of the 2 x 2 diagonal
	model.a(0, 0) = -1;
	model.a(1, 1) = -2;
	EXPECT_EQ(STEPRA::CVSlsSparseJacFn_f(0, y, tmp, fitting, &impl, tmp, tmp, tmp), 0);
	EXPECT_EQ(klu.m_statNumRHSEvals, 1u);
	EXPECT_EQ(SUNSparseMatrix_IndexPointers(fitting)[2], 2);
	EXPECT_EQ(SUNSparseMatrix_IndexValues(fitting)[1], 1);
	EXPECT_NEAR(SUNSparseMatrix_Data(fitting)[1], -2, 1e-6);

	N_VDestroy(tmp);
	N_VDestroy(y);
	SUNMatDestroy(fitting);
	SUNMatDestroy(small);
	SUNContext_Free(&ctx);
}


// The same framework run twice with the same solver objects (a second init of CVODE and of every
// attached module, as a program that starts over does) gives the first run's results bit for
// bit: nothing of the first run's solver state carries over.
TEST_F(SparseAndKrylovSolversTest, SecondRunWithTheSameObjectsRepeatsTheFirst) {
	std::vector<std::function<SolverSet()> > sets = {
		[]() { return SolverSet{"dense", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESDense), nullptr, nullptr}; },
		[]() {
			SolverSet s{"KLU", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESKLU), nullptr, nullptr};
			s.jacobian = wallCSRJacobian();
			return s;
		},
		[]() {
			// ml != mu: CVODE's own band preconditioner
			return SolverSet{"GMRES + CVODE band", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES),
							 std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondBand(2, 3, STEPRA::PrecondInterface::PT_Left)),
							 nullptr};
		},
		[]() {
			SolverSet s{"BiCGStab + ILU", nullptr, std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESBiCGStab),
						std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondILU(STEPRA::PrecondInterface::PT_Right)),
						nullptr};
			s.jacobian = wallEIDJacobian();
			return s;
		}
	};
	for (const std::function<SolverSet()> & make : sets) {
		SolverSet set = make();
		SCOPED_TRACE(set.name);
		set.integrator.reset(new STEPRA::IntegratorSundialsCVODE);
		test::TwoFieldWallOutputModel model(CELLS, 6*3600.0);
		model.m_integrator = set.integrator.get();
		model.m_les = set.les.get();
		model.m_precond = set.precond.get();
		model.m_jacobian = set.jacobian.get();
		STEPRA::SolverControlFramework framework(&model);
		framework.restart(0);
		const std::vector<std::vector<double> > first = model.m_outputs;
		ASSERT_EQ(first.size(), 7u);
		model.m_outputs.clear();
		framework.restart(0);
		ASSERT_EQ(model.m_outputs.size(), first.size());
		for (std::size_t k = 0; k < first.size(); ++k)
			EXPECT_EQ(model.m_outputs[k], first[k]) << "output " << k;
	}
}


// A wall large enough for the sparse products to run in parallel (n >= 4096) gives the same bits
// on one and on four OpenMP threads, with CVODE and with implicit Euler.
TEST_F(SparseAndKrylovSolversTest, ResultsDoNotDependOnTheThreadCount) {
	const unsigned int cells = 2100;
	auto run = [&](int threads, bool cvode, bool ilu) {
		omp_set_num_threads(threads);
		const test::TwoFieldWall wall(cells);
		const std::vector<unsigned int> indices = wall.eidPattern();
		STEPRA::JacobianSparseEID jacobian(wall.n(), test::TwoFieldWall::PATTERN_SLOTS, indices.data(), true);
		jacobian.setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
		STEPRA::PrecondILU precond(STEPRA::PrecondInterface::PT_Right);
		STEPRA::PrecondBand band(2, 2, STEPRA::PrecondInterface::PT_Right);
		STEPRA::LESGMRES gmres;
		STEPRA::IntegratorSundialsCVODE cvodeIntegrator;
		STEPRA::IntegratorImplicitEuler euler;
		test::TwoFieldWallOutputModel model(cells, 3600.0);
		model.m_integrator = cvode ? static_cast<STEPRA::IntegratorInterface *>(&cvodeIntegrator) : &euler;
		model.m_les = &gmres;
		model.m_precond = ilu ? static_cast<STEPRA::PrecondInterface *>(&precond) : &band;
		model.m_jacobian = &jacobian;
		STEPRA::SolverControlFramework framework(&model);
		framework.restart(0);
		EXPECT_EQ(model.m_outputs.size(), 2u);
		return model.m_outputs;
	};
	for (int kind = 0; kind < 3; ++kind) {
		SCOPED_TRACE(kind);
		const bool cvode = kind != 2;
		const bool ilu = kind == 0;
		const std::vector<std::vector<double> > one = run(1, cvode, ilu);
		const std::vector<std::vector<double> > four = run(4, cvode, ilu);
		EXPECT_TRUE(one == four);
	}
}
