#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <omp.h>

#include <STEPRA_IntegratorADI.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_LESADI.h>
#include <STEPRA_LESADIDirect.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_LESGMRES.h>
#include <STEPRA_PrecondADI.h>
#include <STEPRA_PrecondADISparse.h>
#include <STEPRA_SolverControlFramework.h>

#include "GridModel.h"
#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

/*! The solver objects of one run of the grid. */
struct ADIRun {
	std::string										name;
	std::unique_ptr<STEPRA::IntegratorInterface>	integrator;
	std::unique_ptr<STEPRA::LESInterface>			les;
	std::unique_ptr<STEPRA::PrecondInterface>		precond;
	/*! The Jacobian, when it is no part of the preconditioner. */
	std::unique_ptr<STEPRA::JacobianInterface>		jacobian;
	/*! The accuracy asked of the run. */
	double											tolerance;
};


/*! The combinations of the ADI classes on a grid of the model's size: the ADI integrator,
	implicit Euler with LESADI, CVODE with GMRES and the ADI preconditioner (types 2 and 3) and
	with the sparse ADI preconditioner (one field only).
*/
std::vector<std::function<ADIRun()> > adiRuns(const test::GridModel & model) {
	const unsigned int N = model.nElements();
	const unsigned int m = model.nEquations();
	std::vector<std::function<ADIRun()> > runs = {
		[]() { return ADIRun{"ADI", std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorADI), nullptr,
							 nullptr, nullptr, 1e-3}; },
		[N, m]() { return ADIRun{"implicit Euler + LESADI",
								 std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorImplicitEuler),
								 std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESADI(N, m)), nullptr, nullptr, 1e-3}; }
	};
	for (STEPRA::PrecondInterface::PreconditionerType type : {STEPRA::PrecondInterface::PT_Right,
															  STEPRA::PrecondInterface::PT_Both})
	{
		runs.push_back([N, m, type]() {
			return ADIRun{type == STEPRA::PrecondInterface::PT_Right ? "CVODE + GMRES + ADI (right)" : "CVODE + GMRES + ADI (both)",
						  std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorSundialsCVODE),
						  std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES),
						  std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondADI(N, m, type)), nullptr, 2e-4};
		});
	}
	if (m == 1) {
		runs.push_back([N]() {
			return ADIRun{"CVODE + GMRES + sparse ADI", std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorSundialsCVODE),
						  std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESGMRES),
						  std::unique_ptr<STEPRA::PrecondInterface>(new STEPRA::PrecondADISparse(N, STEPRA::PrecondInterface::PT_Right)),
						  nullptr, 2e-4};
		});
	}
	return runs;
}


/*! Runs the model through the framework with the run's objects (the ADI preconditioner serves as
	Jacobian too).
*/
void runGrid(test::GridModel & model, ADIRun & run, const KOR::Path & logDir = KOR::Path()) {
	model.m_integrator = run.integrator.get();
	model.m_les = run.les.get();
	model.m_precond = run.precond.get();
	model.m_jacobian = run.jacobian.get();
	if (STEPRA::PrecondADI * adi = dynamic_cast<STEPRA::PrecondADI *>(run.precond.get()))
		model.m_jacobian = adi;
	STEPRA::SolverControlFramework framework(&model);
	framework.m_logDirPath = logDir;
	framework.restart(0);
}


/*! One OpenMP thread (see the sparse solvers' tests). */
class ADITest : public test::TempDirTest {
protected:
	void SetUp() override { omp_set_num_threads(1); }
	void TearDown() override { omp_set_num_threads(m_maxThreads); }

	const int				m_maxThreads = omp_get_max_threads();
	test::MessageCapture	m_messages;
};

} // namespace


// On an 8 x 6 grid (one field) every ADI combination follows the exact solution at every hour of
// six hours: the ADI integrator and implicit Euler with LESADI within 1e-3, CVODE with GMRES and
// the ADI preconditioners within 2e-4; after every step of the ADI integrator the model's
// direction is all directions again.
TEST_F(ADITest, GridFollowsTheExactSolution) {
	test::GridModel sizes(8, 6);
	for (std::function<ADIRun()> & make : adiRuns(sizes)) {
		ADIRun run = make();
		SCOPED_TRACE(run.name);
		test::GridModel model(8, 6);
		runGrid(model, run);
		ASSERT_EQ(model.m_outputTimes.size(), 7u);
		EXPECT_LE(model.m_maxDeviation, run.tolerance);
		EXPECT_GT(model.m_maxDeviation, 0);
		for (STEPRA::ModelInterfaceADI::FluxDirection d : model.m_directionsAtSteps)
			ASSERT_EQ(d, STEPRA::ModelInterfaceADI::FD_ALL);
	}
}


// With a hole in the grid, and with two fields, every combination agrees with CVODE and the
// dense solver as closely.
TEST_F(ADITest, GridWithHoleAndTwoFieldsAgreesWithCVODE) {
	for (unsigned int fields : {1u, 2u}) {
		const std::vector<std::pair<unsigned int, unsigned int> > hole = {{3, 2}};
		SCOPED_TRACE(fields);
		test::GridModel reference(8, 6, fields, hole);
		ADIRun dense{"dense", std::unique_ptr<STEPRA::IntegratorInterface>(new STEPRA::IntegratorSundialsCVODE),
					 std::unique_ptr<STEPRA::LESInterface>(new STEPRA::LESDense), nullptr, nullptr, 0};
		runGrid(reference, dense);
		ASSERT_EQ(reference.m_outputTimes.size(), 7u);
		for (std::function<ADIRun()> & make : adiRuns(reference)) {
			ADIRun run = make();
			SCOPED_TRACE(run.name);
			test::GridModel model(8, 6, fields, hole);
			runGrid(model, run);
			ASSERT_EQ(model.m_outputTimes.size(), 7u);
			double difference = 0;
			for (std::size_t k = 0; k < model.m_outputs.size(); ++k)
				for (std::size_t i = 0; i < model.m_outputs[k].size(); ++i)
					difference = std::max(difference, std::fabs(model.m_outputs[k][i] - reference.m_outputs[k][i]));
			EXPECT_LE(difference, run.tolerance);
		}
	}
}


namespace {

/*! The dense directional Jacobian D/h^2 * (neighbours along d) of one field of the grid model,
	by rows (d 0: x, 1: y), for the first field (m = 1).
*/
std::vector<double> directionalJacobian(const test::GridModel & model, int d) {
	const unsigned int N = model.nElements();
	const double c = 1e-6/(test::GridModel::H*test::GridModel::H);
	std::vector<double> J(N*N, 0.0);
	for (unsigned int e = 0; e < N; ++e)
		for (unsigned int s = 2*d; s < 2*d + 2u; ++s) {
			const unsigned int nb = model.neighbour(e, s);
			if (nb == test::GridModel::NONE)
				continue;
			J[e*N + nb] += c;
			J[e*N + e] -= c;
		}
	return J;
}


/*! (I - factor*J)*v for a dense J by rows. */
std::vector<double> applyIminus(const std::vector<double> & J, double factor, const std::vector<double> & v) {
	const std::size_t n = v.size();
	std::vector<double> r(v);
	for (std::size_t i = 0; i < n; ++i)
		for (std::size_t j = 0; j < n; ++j)
			r[i] -= factor*J[i*n + j]*v[j];
	return r;
}


/*! Largest difference of two vectors. */
double maxDifference(const std::vector<double> & a, const std::vector<double> & b) {
	double d = 0;
	for (std::size_t i = 0; i < a.size(); ++i)
		d = std::max(d, std::fabs(a[i] - b[i]));
	return d;
}


/*! A right-hand side of n values. */
std::vector<double> rhs(unsigned int n) {
	std::vector<double> b(n);
	for (unsigned int i = 0; i < n; ++i)
		b[i] = std::sin(0.7*i + 0.3);
	return b;
}

} // namespace


// What each setup costs and leaves behind: LESADI 2 Jacobian and 6m model evaluations, the
// direction all directions afterwards; LESADIDirect 1 and 3m, the direction as found; the
// Jacobian setup of the ADI preconditioner 2 and 6m; a computed setup of the sparse ADI
// preconditioner on the 8 x 6 grid 2 and 3 + 17, one with reusable Jacobian data nothing.
TEST_F(ADITest, SetupCounters) {
	test::GridModel model(8, 6, 2);
	const unsigned int m = 2;
	STEPRA::IntegratorImplicitEuler implicit;
	STEPRA::IntegratorADI adi;
	std::vector<double> y(model.y0(), model.y0() + model.n());

	STEPRA::LESADI les(48, m);
	les.init(&model, &implicit, nullptr, nullptr);
	model.setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_X);
	unsigned long calls = model.m_ydotCalls;
	les.setup(y.data(), nullptr, nullptr, 30);
	EXPECT_EQ(les.m_statNumJacEvals, 2u);
	EXPECT_EQ(les.m_statNumRHSEvals, 6*m);
	EXPECT_EQ(model.m_ydotCalls - calls, 6*m + 2);	// and the two unperturbed evaluations
	EXPECT_EQ(model.activeFluxDirection(), STEPRA::ModelInterfaceADI::FD_ALL);

	STEPRA::LESADIDirect direct;
	direct.init(&model, &adi, nullptr, nullptr);
	for (STEPRA::ModelInterfaceADI::FluxDirection d : {STEPRA::ModelInterfaceADI::FD_X, STEPRA::ModelInterfaceADI::FD_Y}) {
		model.setActiveFluxDirection(d);
		direct.setup(y.data(), nullptr, nullptr, 30);
		EXPECT_EQ(model.activeFluxDirection(), d);
	}
	EXPECT_EQ(direct.m_statNumJacEvals, 2u);
	EXPECT_EQ(direct.m_statNumRHSEvals, 2*3*m);

	STEPRA::PrecondADI precond(48, m, STEPRA::PrecondInterface::PT_Right);
	STEPRA::JacobianInterface & jacobian = precond;
	jacobian.init(&model);
	model.setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_Y);
	jacobian.setup(0, y.data(), nullptr, nullptr, 30);
	EXPECT_EQ(precond.m_statNumJacEvals, 2u);
	EXPECT_EQ(precond.nRHSEvals(), 6*m);
	EXPECT_EQ(jacobian.nRHSEvals(), 6*m);
	EXPECT_EQ(model.activeFluxDirection(), STEPRA::ModelInterfaceADI::FD_ALL);
	bool jacUpdated = true;
	EXPECT_EQ(precond.setup(0, y.data(), nullptr, nullptr, false, jacUpdated, 30), 0);
	EXPECT_TRUE(jacUpdated);		// untouched
	EXPECT_EQ(precond.nRHSEvals(), 6*m);

	test::GridModel single(8, 6);
	std::vector<double> y1(single.y0(), single.y0() + single.n());
	STEPRA::PrecondADISparse sparse(48, STEPRA::PrecondInterface::PT_Right);
	sparse.init(&single, nullptr, nullptr);
	EXPECT_EQ(sparse.m_x.stride, 3u);
	EXPECT_EQ(sparse.m_y.stride, 17u);
	single.setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_X);
	calls = single.m_ydotCalls;
	jacUpdated = false;
	sparse.setup(0, y1.data(), nullptr, nullptr, false, jacUpdated, 30);
	EXPECT_TRUE(jacUpdated);
	EXPECT_EQ(sparse.m_statNumJacEvals, 2u);
	EXPECT_EQ(sparse.nRHSEvals(), 3u + 17u);
	EXPECT_EQ(single.m_ydotCalls - calls, 3u + 17u + 2u);
	EXPECT_EQ(single.activeFluxDirection(), STEPRA::ModelInterfaceADI::FD_ALL);
	single.setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_Y);
	sparse.setup(0, y1.data(), nullptr, nullptr, true, jacUpdated, 60);
	EXPECT_FALSE(jacUpdated);
	EXPECT_EQ(sparse.m_statNumJacEvals, 2u);
	EXPECT_EQ(sparse.nRHSEvals(), 20u);
	EXPECT_EQ(single.activeFluxDirection(), STEPRA::ModelInterfaceADI::FD_ALL);
}


// The line solvers, checked against the directional Jacobians of the grid built by hand:
// LESADI solves (I - gJ_x)(I - gJ_y) z = b, LESADIDirect (I - gJ_d) z = b for the active
// direction; with gamma 0 both return b.
TEST_F(ADITest, LineSolvers) {
	test::GridModel model(8, 6, 1, {{3, 2}});
	const unsigned int n = model.n();
	const std::vector<double> Jx = directionalJacobian(model, 0);
	const std::vector<double> Jy = directionalJacobian(model, 1);
	const std::vector<double> y(model.y0(), model.y0() + n);
	const std::vector<double> b = rhs(n);
	const double gamma = 600;
	STEPRA::IntegratorImplicitEuler implicit;
	STEPRA::IntegratorADI adi;

	STEPRA::LESADI les(n, 1);
	les.init(&model, &implicit, nullptr, nullptr);
	les.setup(y.data(), nullptr, nullptr, gamma);
	std::vector<double> z = b;
	les.solve(z.data());
	EXPECT_LE(maxDifference(applyIminus(Jx, gamma, applyIminus(Jy, gamma, z)), b), 1e-6);
	les.setup(y.data(), nullptr, nullptr, 0);
	z = b;
	les.solve(z.data());
	EXPECT_EQ(z, b);

	STEPRA::LESADIDirect direct;
	direct.init(&model, &adi, nullptr, nullptr);
	for (int d = 0; d < 2; ++d) {
		model.setActiveFluxDirection(d == 0 ? STEPRA::ModelInterfaceADI::FD_X : STEPRA::ModelInterfaceADI::FD_Y);
		direct.setup(y.data(), nullptr, nullptr, gamma);
		z = b;
		direct.solve(z.data());
		EXPECT_LE(maxDifference(applyIminus(d == 0 ? Jx : Jy, gamma, z), b), 1e-6) << d;
	}
	// the factors of each direction stay for the solves of that direction
	model.setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_X);
	z = b;
	direct.solve(z.data());
	EXPECT_LE(maxDifference(applyIminus(Jx, gamma, z), b), 1e-6);
}


// The ADI preconditioner: one or two-sided solves with the factors of I - omega*gamma*J_d
// (omega 0.5), the weight on the y side; the Jacobian product is (J_x + J_y)*v = J*v.
// The sparse preconditioner solves with exact factors on a grid numbered along its lines, and on
// 3 unknowns in a row holds exactly the Jacobian of a column-by-column difference quotient.
TEST_F(ADITest, Preconditioners) {
	test::GridModel model(8, 6);
	const unsigned int n = model.n();
	const std::vector<double> Jx = directionalJacobian(model, 0);
	const std::vector<double> Jy = directionalJacobian(model, 1);
	const std::vector<double> y(model.y0(), model.y0() + n);
	const std::vector<double> r = rhs(n);
	const double gamma = 600;
	const double omega = 0.5;
	STEPRA::IntegratorSundialsCVODE cvode;

	for (STEPRA::PrecondInterface::PreconditionerType type : {STEPRA::PrecondInterface::PT_Left,
		STEPRA::PrecondInterface::PT_Right, STEPRA::PrecondInterface::PT_Both, STEPRA::PrecondInterface::PT_None})
	{
		SCOPED_TRACE(type);
		STEPRA::PrecondADI precond(n, 1, type);
		static_cast<STEPRA::JacobianInterface &>(precond).init(&model);
		precond.init(&model, &cvode, &precond);
		static_cast<STEPRA::JacobianInterface &>(precond).setup(0, y.data(), nullptr, nullptr, gamma);
		for (int lr : {1, 2, 0}) {
			SCOPED_TRACE(lr);
			std::vector<double> z(n);
			ASSERT_EQ(precond.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), gamma, 0, lr), 0);
			std::vector<double> unweighted(n);
			for (unsigned int i = 0; i < n; ++i)
				unweighted[i] = z[i]/omega;
			if (type == STEPRA::PrecondInterface::PT_None || (type == STEPRA::PrecondInterface::PT_Both && lr == 0))
				EXPECT_EQ(z, r);
			else if (type == STEPRA::PrecondInterface::PT_Both && lr == 1)
				EXPECT_LE(maxDifference(applyIminus(Jx, omega*gamma, z), r), 1e-6);
			else if (type == STEPRA::PrecondInterface::PT_Both && lr == 2)
				EXPECT_LE(maxDifference(applyIminus(Jy, omega*gamma, unweighted), r), 1e-6);
			else
				EXPECT_LE(maxDifference(applyIminus(Jx, omega*gamma, applyIminus(Jy, omega*gamma, unweighted)), r), 1e-6);
		}
		// (J_x + J_y) v is the full Jacobian's product: the derivatives at the state v (linear model)
		std::vector<double> Jv(n), expected(n);
		precond.jacTimesVec(r.data(), Jv.data());
		model.setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_ALL);
		model.setY(r.data());
		model.ydot(expected.data());
		EXPECT_LE(maxDifference(Jv, expected), 1e-9);
	}

	STEPRA::PrecondADISparse sparse(n, STEPRA::PrecondInterface::PT_Right);
	sparse.init(&model, &cvode, nullptr);
	bool jacUpdated = false;
	sparse.setup(0, y.data(), nullptr, nullptr, false, jacUpdated, gamma);
	std::vector<double> z(n);
	sparse.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), gamma, 0, 2);
	EXPECT_LE(maxDifference(applyIminus(Jx, gamma, applyIminus(Jy, gamma, z)), r), 1e-6);
	STEPRA::PrecondADISparse both(n, STEPRA::PrecondInterface::PT_Both);
	both.init(&model, &cvode, nullptr);
	both.setup(0, y.data(), nullptr, nullptr, false, jacUpdated, gamma);
	both.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), gamma, 0, 1);
	EXPECT_LE(maxDifference(applyIminus(Jx, gamma, z), r), 1e-6);
	both.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), gamma, 0, 2);
	EXPECT_LE(maxDifference(applyIminus(Jy, gamma, z), r), 1e-6);

	// 3 unknowns in a row: every x column is perturbed alone, as a dense difference quotient does
	test::GridModel row(3, 1);
	const std::vector<double> y3 = {0.3, -1.2, 2.0};
	STEPRA::PrecondADISparse three(3, STEPRA::PrecondInterface::PT_Right);
	three.init(&row, &cvode, nullptr);
	three.setup(0, y3.data(), nullptr, nullptr, false, jacUpdated, gamma);
	std::vector<double> f0(3), f(3), yMod = y3;
	row.setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_X);
	row.setY(y3.data());
	row.ydot(f0.data());
	for (unsigned int j = 0; j < 3; ++j) {
		const double h = std::fabs(y3[j])*1e-7 + 1e-8;
		yMod[j] += h;
		row.setY(yMod.data());
		row.ydot(f.data());
		yMod[j] = y3[j];
		for (unsigned int i = 0; i < 3; ++i)
			EXPECT_EQ(three.m_x.saved.value(i, j), (f[i] - f0[i])/h) << i << "," << j;
	}
}


// The sparse ADI preconditioner takes every grid of two or more elements (its rows in ascending
// order), with strides of at most the number of unknowns; one element or two equations per
// element are refused.
TEST_F(ADITest, SparsePreconditionerGrids) {
	struct Case {
		unsigned int									nx, ny;
		std::vector<std::pair<unsigned int, unsigned int> >	holes;
		unsigned int									strideX, strideY;
	};
	const Case cases[] = {
		// across a hole a column's entries are consecutive in the y table: (1,0) and (1,2) of the
		// 3 x 3 grid are elements 1 and 6, so the bandwidth is 5; (3,1) and (3,3) of the 8 x 6 grid
		// are 11 and 26
		{2, 1, {}, 2, 2}, {1, 2, {}, 2, 2}, {3, 1, {}, 3, 3}, {3, 3, {{1, 1}}, 3, 8}, {8, 6, {{3, 2}}, 3, 31}
	};
	STEPRA::IntegratorSundialsCVODE cvode;
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.nx << "x" << c.ny);
		test::GridModel model(c.nx, c.ny, 1, c.holes);
		STEPRA::PrecondADISparse precond(model.n(), STEPRA::PrecondInterface::PT_Right);
		ASSERT_NO_THROW(precond.init(&model, &cvode, nullptr));
		EXPECT_EQ(precond.m_x.stride, c.strideX);
		EXPECT_EQ(precond.m_y.stride, c.strideY);
		std::vector<double> y(model.y0(), model.y0() + model.n());
		bool jacUpdated = false;
		precond.setup(0, y.data(), nullptr, nullptr, false, jacUpdated, 60);
		std::vector<double> z(model.n());
		precond.solve(0, nullptr, nullptr, nullptr, y.data(), z.data(), 60, 0, 2);
		for (double value : z)
			EXPECT_TRUE(std::isfinite(value));
	}
	const std::string text = "Error initializing ADI linear solver: sparse ADI preconditioner needs one equation per "
							 "element and at least 2 elements.";
	for (unsigned int fields : {1u, 2u}) {
		test::GridModel model(fields == 1 ? 1 : 4, 1, fields);
		STEPRA::PrecondADISparse precond(model.n(), STEPRA::PrecondInterface::PT_Right);
		std::string where;
		EXPECT_EQ(test::exceptionText([&]() { precond.init(&model, &cvode, nullptr); }, &where), text);
		EXPECT_EQ(where, "[PrecondADISparse::init]");
	}
}


// What the ADI classes refuse at initialisation.
TEST_F(ADITest, InitTexts) {
	test::GridModel model(4, 2);
	test::GridModel small(3, 1);
	test::DecayModel plain(4);
	test::CountingPrecond precond;
	STEPRA::IntegratorImplicitEuler implicit;
	STEPRA::IntegratorADI adi;
	STEPRA::IntegratorSundialsCVODE cvode;
	const std::string modelText = "Error initializing ADI linear solver: solver is only defined for model types "
								  "derivated from ModelInterfaceADI";
	const std::string fewText = "Error initializing ADI linear solver: at least 4 grid elements are required.";
	STEPRA::LESADI les(8, 1);
	STEPRA::LESADI les3(3, 1);
	STEPRA::LESADIDirect direct;
	STEPRA::PrecondADI precondADI(8, 1, STEPRA::PrecondInterface::PT_Right);
	STEPRA::PrecondADI precondADI3(3, 1, STEPRA::PrecondInterface::PT_Right);
	STEPRA::PrecondADISparse sparse(8, STEPRA::PrecondInterface::PT_Right);
	struct Case {
		std::function<void()>	call;
		std::string				text;
		std::string				where;
	};
	const std::vector<Case> cases = {
		{[&]() { les.init(&plain, &implicit, nullptr, nullptr); }, modelText, "[LESADI::init]"},
		{[&]() { les.init(nullptr, &implicit, nullptr, nullptr); }, modelText, "[LESADI::init]"},
		{[&]() { les.init(&model, &cvode, nullptr, nullptr); },
		 "Error initializing ADI linear solver: solver is only defined for implicit Euler integrator", "[LESADI::init]"},
		{[&]() { les.init(&model, &adi, nullptr, nullptr); },
		 "Error initializing ADI linear solver: solver is only defined for implicit Euler integrator", "[LESADI::init]"},
		{[&]() { les3.init(&small, &implicit, nullptr, nullptr); }, fewText, "[LESADI::init]"},
		{[&]() { les3.init(&model, &implicit, nullptr, nullptr); },
		 "Error initializing ADI linear solver: the model has 8 elements of 1 equations, the solver was created for 3 of 1.",
		 "[LESADI::init]"},
		{[&]() { direct.init(&plain, &adi, nullptr, nullptr); },
		 "Error initializing ADI direct  linear solver: solver is only defined for model types derivated from "
		 "ModelInterfaceADI", "[LESADIDirect::init]"},
		{[&]() { direct.init(&model, &implicit, nullptr, nullptr); },
		 "Error initializing ADI direct linear solver: solver is only defined for ADI integrator", "[LESADIDirect::init]"},
		{[&]() { direct.init(&small, &adi, nullptr, nullptr); }, fewText, "[LESADIDirect::init]"},
		{[&]() { adi.init(&plain, 0, plain.y0(), nullptr, nullptr, nullptr); },
		 "Invalid model implementation, expected model implementing the interface of ModelInterfaceADI.",
		 "[IntegratorADI::init]"},
		{[&]() { precondADI.init(&plain, &cvode, nullptr); }, modelText, "[PrecondADI::init]"},
		{[&]() { static_cast<STEPRA::JacobianInterface &>(precondADI).init(&plain); }, modelText, "[PrecondADI::init]"},
		{[&]() { static_cast<STEPRA::JacobianInterface &>(precondADI3).init(&small); }, fewText, "[PrecondADI::init]"},
		{[&]() { sparse.init(&plain, &cvode, nullptr); }, modelText, "[PrecondADISparse::init]"}
	};
	for (const Case & c : cases) {
		std::string where;
		EXPECT_EQ(test::exceptionText(c.call, &where), c.text);
		EXPECT_EQ(where, c.where);
	}

	// a preconditioner is ignored with a warning
	m_messages.m_entries.clear();
	les.init(&model, &implicit, &precond, nullptr);
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "LESADI linear solver is chosen: Preconditioner will be ignored.");
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_WARNING);
	m_messages.m_entries.clear();
	direct.init(&model, &adi, &precond, nullptr);
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "LESADIDirect linear solver is chosen: Preconditioner will be ignored.");

	// the integrator: model failures at the start, the tolerance vector, its messages
	class FailingModel : public test::GridModel {
	public:
		FailingModel() : test::GridModel(4, 2) {}
		CalculationResult setTime(double t) override { return m_failTime ? CalculationRecoverableError : test::GridModel::setTime(t); }
		CalculationResult setY(const double * y) override { return m_failY ? CalculationAbort : test::GridModel::setY(y); }
		bool m_failTime = false;
		bool m_failY = false;
	};
	FailingModel failing;
	STEPRA::IntegratorADI integrator;
	failing.m_failTime = true;
	EXPECT_EQ(test::exceptionText([&]() { integrator.init(&failing, 0, failing.y0(), nullptr, nullptr, nullptr); }),
			  "Error initializing the model: failed setting the start time.");
	failing.m_failTime = false;
	failing.m_failY = true;
	EXPECT_EQ(test::exceptionText([&]() { integrator.init(&failing, 0, failing.y0(), nullptr, nullptr, nullptr); }),
			  "Error initializing the model: failed setting the initial states.");
	integrator.m_absTolVec.assign(7, 1e-6);
	EXPECT_EQ(test::exceptionText([&]() { integrator.init(&model, 0, model.y0(), nullptr, nullptr, nullptr); }),
			  "Invalid size of absTolVec.");
	integrator.m_absTolVec.clear();
	m_messages.m_entries.clear();
	integrator.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		texts.push_back(e.text);
	EXPECT_EQ(texts, (std::vector<std::string>{"Setting NonlinConvCoef to 0.1.\n", "Setting MaxNonLinIters to 10.\n"}));
	EXPECT_EQ(std::string(integrator.identifier()), "ADI");
}


// The statistics files of the ADI integrator and the ADI preconditioners, cell by cell; a
// continued run appends without a second header.
TEST_F(ADITest, StatisticsFiles) {
	test::GridModel model(4, 2);
	STEPRA::IntegratorADI adi;
	adi.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	adi.writeStatisticsHeader(m_dir, false);
	adi.m_t = 3600;
	adi.m_statNumSteps = 12;
	adi.m_statNumRHSEvals = 345;
	adi.m_statNumJacEvals[0] = 3;
	adi.m_statNumJacEvals[1] = 4;
	adi.m_statNumNewtonIters[0] = 20;
	adi.m_statNumNewtonIters[1] = 21;
	adi.m_statNumDivergences[1] = 1;
	adi.m_statNumConvFails[0] = 2;
	adi.m_statNumErrTestFails = 5;
	adi.m_truncError = 0.5;
	adi.m_residualError = 0.25;
	adi.m_splitError = 0.125;
	adi.m_dt = 60;
	adi.writeStatistics();
	adi.m_dt = 1e-6;
	adi.writeStatistics();
	const std::string header =
		"                    Time\t    Steps\t RhsEvals\t NJacEvals\t NIters\t  NDiverged\t NConvFails\t  NErrFails\t"
		"   TruncError\t  ResError\t   SplitError\t  StepSize [s]\n";
	const std::string row60 =
		"                3600.0000        12\t       345\t          7\t      41\t          1\t          2\t          5\t"
		"        0.5000\t     0.2500\t        0.1250\t     60.000000\n";
	const std::string rowSmall =
		"                3600.0000        12\t       345\t          7\t      41\t          1\t          2\t          5\t"
		"        0.5000\t     0.2500\t        0.1250\t1.00000000e-06\n";
	EXPECT_EQ(test::readFile(fileName("integrator_ADI_stats.tsv").str()), header + row60 + rowSmall);
	STEPRA::IntegratorADI continued;
	continued.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	continued.writeStatisticsHeader(m_dir, true);
	continued.m_t = 7200;
	continued.m_dt = 60;
	continued.writeStatistics();
	const std::string content = test::readFile(fileName("integrator_ADI_stats.tsv").str());
	EXPECT_EQ(content.substr(0, header.size() + 2*row60.size()), header + row60 + rowSmall);
	EXPECT_EQ(content.find("Time", header.size()), std::string::npos);

	STEPRA::PrecondADI precond(8, 1, STEPRA::PrecondInterface::PT_Right);
	precond.m_statNumJacEvals = 4;
	precond.m_statNumRHSEvals = 12;
	precond.writeStatisticsHeader(m_dir, false);
	precond.writeStatistics(120);
	const std::string adiHeader = "                    Time\tBTriDiagJacEvals\t BTriDiagRhsEvals     ADIParameter\n";
	const std::string adiRow = "           120.0000000000\t                4\t               12                0\n";
	EXPECT_EQ(test::readFile(fileName("precond_adiright_stats.tsv").str()), adiHeader + adiRow);
	STEPRA::PrecondADI again(8, 1, STEPRA::PrecondInterface::PT_Right);
	again.writeStatisticsHeader(m_dir, true);
	again.writeStatistics(180);
	EXPECT_EQ(test::readFile(fileName("precond_adiright_stats.tsv").str()),
			  adiHeader + adiRow + "           180.0000000000\t                0\t                0                0\n");

	STEPRA::PrecondADISparse sparse(8, STEPRA::PrecondInterface::PT_Both);
	sparse.m_statNumJacEvals = 2;
	sparse.m_statNumRHSEvals = 20;
	sparse.writeStatisticsHeader(m_dir, false);
	sparse.writeStatistics(60);
	EXPECT_EQ(test::readFile(fileName("precond_adiboth_stats.tsv").str()),
			  "                    Time\tBTriDiagJacEvals\t BTriDiagRhsEvals\n"
			  "            60.0000000000\t                2\t               20\n");
	EXPECT_EQ(std::string(STEPRA::adiPrecondStatisticsFileName(STEPRA::PrecondInterface::PT_Left)),
			  "precond_adileft_stats.tsv");
	EXPECT_EQ(std::string(STEPRA::adiPrecondStatisticsFileName(STEPRA::PrecondInterface::PT_None)),
			  "precond_adi_stats.tsv");
}


// The error test rejects a truncation error of exactly 1 (the next step a fifth as long) and
// accepts one just below; the growth of the step size after accepted steps.
TEST_F(ADITest, ErrorTestAndStepGrowth) {
	test::GridModel model(4, 1);
	STEPRA::IntegratorADI adi;
	adi.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	const unsigned int n = model.n();
	// s = y - y_n - dt/2 (f + f_n) = 0 and e = d = -dt/2 (f - f_n) = 6 in every unknown, weights 1
	adi.m_dt = adi.m_dtPrev = 2;
	adi.m_weights.assign(n, 1.0);
	adi.m_y.assign(n, 1.0);
	adi.m_yn.assign(n, 1.0);
	adi.m_f.assign(n, -3.0);
	adi.m_fn.assign(n, 3.0);
	adi.m_dPrev.assign(n, 0.0);
	EXPECT_FALSE(adi.errorTest());
	EXPECT_EQ(adi.m_truncError, 1.0);
	EXPECT_EQ(adi.m_splitError, 0.0);
	EXPECT_EQ(adi.m_residualError, 1.0);
	EXPECT_EQ(adi.m_statNumErrTestFails, 1u);
	EXPECT_DOUBLE_EQ(adi.m_dtNext, 2*0.2);
	EXPECT_EQ(adi.m_growthLimit, 1.0);
	adi.m_dPrev.assign(n, 1e-9);	// e = 6 - 1e-9
	EXPECT_TRUE(adi.errorTest());
	EXPECT_LT(adi.m_truncError, 1.0);
	EXPECT_EQ(adi.m_statNumErrTestFails, 1u);

	struct Case {
		double			error;
		unsigned int	stepsSinceJacX;
		double			dtNext;
		double			expected;
	};
	const double error14 = std::pow(1/1.4 - 1e-6, 3)/6;	// growth factor 1.4
	const Case cases[] = {
		{0, 0, 100, 1000},			// factor 10
		{0, 0, 1000, 3600},			// capped by the largest step
		{error14, 19, 100, 100},	// below 1.5 before 20 half steps on a setup
		{error14, 20, 100, 140},
		{1.0/6, 50, 100, 100}		// factor 1/(1 + 1e-6) < 1
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.error << " " << c.stepsSinceJacX);
		adi.m_growthLimit = 10;
		adi.m_truncError = c.error;
		adi.m_stepsSinceJac[0] = c.stepsSinceJacX;
		adi.m_stepsSinceJac[1] = 0;
		adi.m_dtNext = c.dtNext;
		adi.adjustTimeStep();
		EXPECT_NEAR(adi.m_dtNext, c.expected, 1e-9);
	}
}


// When a direction's line solver is set up anew: no Newton iteration yet, the update modes, a
// forced setup, a step ratio outside 1/1.3 ... 1.3, more than 200 converged half steps with
// another step size - each direction by its own state.
TEST_F(ADITest, SetupPolicy) {
	test::GridModel model(4, 1);
	STEPRA::IntegratorADI adi;
	adi.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	const double above = std::nextafter(1.3, 2.0);
	struct Case {
		unsigned int	newtonIters;
		int				mode;
		bool			force;
		double			dt;
		double			dtJac;
		unsigned int	stepsSinceJac;
		bool			update;
	};
	const Case cases[] = {
		{0, 0, false, 1, 1, 0, true}, {5, 0, false, 1, 1, 0, false}, {5, 1, false, 1, 1, 0, true},
		{5, 3, false, 1, 1, 0, true}, {5, 0, true, 1, 1, 0, true}, {5, 0, false, 1.3, 1, 0, false},
		{5, 0, false, above, 1, 0, true}, {5, 0, false, 1, 1.3, 0, false}, {5, 0, false, 1, above, 0, true},
		{5, 0, false, 1.1, 1, 200, false}, {5, 0, false, 1.1, 1, 201, true}, {5, 0, false, 1, 1, 201, false}
	};
	for (int d = 0; d < 2; ++d) {
		model.setActiveFluxDirection(d == 0 ? STEPRA::ModelInterfaceADI::FD_X : STEPRA::ModelInterfaceADI::FD_Y);
		for (const Case & c : cases) {
			SCOPED_TRACE(testing::Message() << d << ": " << c.newtonIters << " " << c.mode << " " << c.force << " "
						 << c.dt << " " << c.dtJac << " " << c.stepsSinceJac);
			adi.m_statNumNewtonIters[d] = c.newtonIters;
			adi.m_jacUpdateMode = c.mode;
			adi.m_forceJacUpdate[d] = c.force;
			adi.m_dt = c.dt;
			adi.m_dtJac[d] = c.dtJac;
			adi.m_stepsSinceJac[d] = c.stepsSinceJac;
			// the other direction asks for an update: only the active one counts
			adi.m_statNumNewtonIters[1 - d] = 0;
			EXPECT_EQ(adi.determineJacobianUpdate(), c.update);
		}
	}
}


// The ADI integrator through the framework: the framework hands it its own line solver whatever
// the model offers; outputs inside the last step are interpolated; a stop time ends a step; a
// recoverable model error halves the step, an abort ends the run.
TEST_F(ADITest, IntegratorInTheFramework) {
	test::GridModel model(8, 6, 1, {}, 3600);
	STEPRA::IntegratorADI adi;
	STEPRA::LESDense dense;
	model.m_integrator = &adi;
	model.m_les = &dense;
	STEPRA::SolverControlFramework framework(&model);
	EXPECT_EQ(framework.m_lesSolver, adi.lesSolver());
	framework.restart(0);
	EXPECT_LE(model.m_maxDeviation, 1e-3);
	EXPECT_GT(adi.lesSolver()->m_statNumJacEvals, 0u);
	EXPECT_EQ(adi.lesSolver()->m_statNumJacEvals, adi.m_statNumJacEvals[0] + adi.m_statNumJacEvals[1]);

	// the state inside the last step
	const double t = adi.t();
	EXPECT_EQ(adi.yOut(t), adi.m_y.data());
	const std::vector<double> start(adi.yOut(t - adi.dt()), adi.yOut(t - adi.dt()) + model.n());
	const std::vector<double> after(adi.yOut(t + 100), adi.yOut(t + 100) + model.n());
	const std::vector<double> inside(adi.yOut(t - 0.25*adi.dt()), adi.yOut(t - 0.25*adi.dt()) + model.n());
	for (unsigned int i = 0; i < model.n(); ++i) {
		EXPECT_DOUBLE_EQ(start[i], adi.m_yn[i]);
		EXPECT_DOUBLE_EQ(after[i], adi.m_y[i]);
		EXPECT_DOUBLE_EQ(inside[i], 0.25*adi.m_yn[i] + 0.75*adi.m_y[i]);
	}

	// a stop time
	test::GridModel stopped(8, 6);
	STEPRA::IntegratorADI stopping;
	stopping.m_stopTime = 1000;
	stopping.init(&stopped, 0, stopped.y0(), nullptr, nullptr, nullptr);
	while (stopping.t() < 1000)
		ASSERT_EQ(stopping.step(), 1);
	EXPECT_EQ(stopping.t(), 1000);
	EXPECT_LE(stopped.maxDeviation(1000, stopping.yOut(1000)), 1e-3);

	// a recoverable error in an evaluation of the first step: the third one (after that of init()
	// and that of the explicit part), the predictor's
	test::GridModel recovering(8, 6, 1, {}, 3600);
	recovering.m_failEvaluation = 3;
	STEPRA::IntegratorADI recoveringADI;
	recovering.m_integrator = &recoveringADI;
	m_messages.m_entries.clear();
	STEPRA::SolverControlFramework recoveringFramework(&recovering);
	recoveringFramework.restart(0);
	EXPECT_LE(recovering.m_maxDeviation, 1e-3);
	bool warned = false;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.text == "Recoverable error in model evaluation, reducing time step.") {
			warned = true;
			EXPECT_EQ(e.functionId, "[IntegratorADI::step]");
			EXPECT_EQ(e.level, 3);
		}
	EXPECT_TRUE(warned);

	test::GridModel aborting(8, 6, 1, {}, 3600);
	aborting.m_failEvaluation = 3;
	aborting.m_failResult = STEPRA::ModelInterface::CalculationAbort;
	STEPRA::IntegratorADI abortingADI;
	aborting.m_integrator = &abortingADI;
	STEPRA::SolverControlFramework abortingFramework(&aborting);
	const std::vector<std::string> stack = test::stackTexts([&]() { abortingFramework.restart(0); });
	ASSERT_GE(stack.size(), 2u);
	EXPECT_EQ(stack[0], "Aborting simulation (signaled from within model).");
	EXPECT_EQ(stack.back(), "Error during integration.");
}


namespace {

/*! The grid with two switches of its inputs that change nothing: the framework stops the
	integrator there and restarts it.
*/
class SwitchedGridModel : public test::GridModel {
public:
	using test::GridModel::GridModel;
	double nextInputSwitch(double t) const override {
		for (double s : {5000.5, 12000.25})
			if (s > t)
				return s;
		return std::numeric_limits<double>::infinity();
	}
	void passInputSwitches(double t) override { m_passed.push_back(t); }
	void stepCompleted(double t, const double * y) override {
		test::GridModel::stepCompleted(t, y);
		m_steps.push_back(t);
	}
	std::vector<double>	m_passed;
	std::vector<double>	m_steps;
};

} // namespace


// The ADI integrator and implicit Euler with LESADI stop exactly at the switches of a model's
// inputs, restart after them and still follow the exact solution within 1e-3.
TEST_F(ADITest, IntegratorsStopAtSwitchesAndRestart) {
	test::GridModel sizes(8, 6);
	std::vector<std::function<ADIRun()> > runs = adiRuns(sizes);
	runs.resize(2);
	for (std::function<ADIRun()> & make : runs) {
		ADIRun run = make();
		SCOPED_TRACE(run.name);
		SwitchedGridModel model(8, 6);
		runGrid(model, run);
		EXPECT_LE(model.m_maxDeviation, run.tolerance);
		for (double s : {5000.5, 12000.25}) {
			EXPECT_NE(std::find(model.m_steps.begin(), model.m_steps.end(), s), model.m_steps.end()) << s;
			EXPECT_NE(std::find(model.m_passed.begin(), model.m_passed.end(), s), model.m_passed.end()) << s;
		}
		const STEPRA::IntegratorErrorControlled & ec = dynamic_cast<const STEPRA::IntegratorErrorControlled &>(*run.integrator);
		EXPECT_EQ(ec.m_stopTime, 0);
		EXPECT_FALSE(ec.m_restartRequested);
	}
}
