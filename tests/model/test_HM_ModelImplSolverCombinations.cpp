#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <HYGRION_Interval.h>
#include <HYGRION_SolverSettings.h>

#include <STEPRA_IntegratorErrorControlled.h>

#include <HM_ModelImpl.h>

#include "EvaluationFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::SolverSettings;
using HYGRION_MODEL::ModelImpl;
typedef SolverSettings SS;

/* Every combination of integrator, linear equation solver and preconditioner that the model
   creates must integrate a model to the same answer. The model: linear heat and moisture
   diffusion with the moisture flux carrying enthalpy (the two equations coupled), boundary
   exchange on the left and right, constant sources, on a plane grid with a void cell; the
   parameters give time constants of about a day, so that one day is a real transient:
	 heat:     C dx^2 / lambda = 2e5 / 1.5 s ~ 1.3e5 s; boundary C dx / h = 1e5 s,
	 moisture: dx^2 / D = 1e5 s; boundary dx / beta = 1e5 s.
   The reference is CVODE with the dense direct solver. */

namespace {

const double ONE_DAY = 86400;
const double REL_TOL = 1e-5;

struct Choice {
	SS::integrator_t	integrator;
	SS::lesSolver_t		solver;
	SS::precond_t		precond;
	const char *		label;
	/*! "PreILUWidth" when above 0 (ILUT with that fill width). */
	int					iluWidth = 0;
};

class SolverCombinations : public test::TempDirTest {
protected:
	/*! The states after one day with the given choice, on a grid of nx x ny elements with the
		void cells given; with 'heatOnly' the heat balance alone.
	*/
	std::vector<double> run(const Choice & c, unsigned int nx, unsigned int ny,
							const std::set<std::pair<unsigned int, unsigned int> > & voids, bool heatOnly = false)
	{
		test::Physics p;
		p.m_heatOnly = heatOnly;
		p.m_heatCapacity = 2e5;
		p.m_lambda = 1.5;
		p.m_liquidConductivity = 1e-5;
		p.m_liquidEnthalpy = 1e5;
		p.m_h = 2;
		p.m_beta = 1e-5;
		p.m_tExternal = 16;
		p.m_wExternal = 2;
		p.m_heatSource = 3;
		p.m_moistureSource = 1e-5;

		std::unique_ptr<ModelImpl> model(new ModelImpl);
		ModelImpl & m = *model;
		test::setupPhysicsModel(m, p, nx, ny, voids, m_dir);
		// temperatures falling to the right, moisture rising upwards
		const std::vector<double> y0 = test::statesOf(m, p, [](unsigned int i, unsigned int) { return 20.0 - i; },
												[](unsigned int, unsigned int j) { return 0.5 + 0.05 * j; });
		m.m_y0 = y0;
		m_y0 = y0;

		HYGRION::Interval & interval = m.m_project.m_init.m_interval;
		interval.m_para[HYGRION::Interval::P_END].clear();
		interval.m_para[HYGRION::Interval::P_DURATION].set("Duration", ONE_DAY, KOR::Unit("s"));

		SolverSettings & s = m.m_project.m_init.m_solverSettings;
		s.m_integrator = c.integrator;
		s.m_lesSolver = c.solver;
		s.m_preconditioner = c.precond;
		s.m_para[SS::P_REL_TOL].set("RelTol", REL_TOL);
		s.m_para[SS::P_INITIAL_TIME_STEP].set("InitialTimeStep", 1.0);
		if (c.iluWidth > 0)
			s.m_para[SS::P_PRE_ILU_WIDTH].set("PreILUWidth", c.iluWidth);
		HYGRION::ArgParser args;
		const char * argv[] = {"HygrionSolver", "wall.h6p"};
		args.parse(2, argv);
		m.setupSolverParameter(args);

		STEPRA::LESInterface * les = m.lesInterface();
		STEPRA::IntegratorInterface * integrator = m.integratorInterface();
		STEPRA::PrecondInterface * precond = m.preconditionerInterface();
		STEPRA::JacobianInterface * jacobian = m.jacobianInterface();
		EXPECT_NE(integrator, nullptr) << c.label;
		if (integrator == nullptr)
			return std::vector<double>();
		if (STEPRA::IntegratorErrorControlled * ec = dynamic_cast<STEPRA::IntegratorErrorControlled *>(integrator))
			ec->m_stopTime = ONE_DAY;
		integrator->init(&m, 0, m.y0(), les, precond, jacobian);
		unsigned int steps = 0;
		while (integrator->t() < ONE_DAY && steps < 100000) {
			const int result = integrator->step();
			EXPECT_EQ(result, 1) << c.label << " at t = " << integrator->t();
			if (result != 1)
				return std::vector<double>();
			++steps;
		}
		const double * y = integrator->yOut(ONE_DAY);
		return std::vector<double>(y, y + m.m_n);
	}

	/*! The largest deviation of y from the reference, relative to the reference's value. */
	static double maxRelativeDeviation(const std::vector<double> & y, const std::vector<double> & reference) {
		double deviation = 0;
		for (std::size_t i = 0; i < reference.size(); ++i)
			deviation = std::max(deviation, std::fabs(y[i] - reference[i]) / std::fabs(reference[i]));
		return deviation;
	}

	/*! The initial state of the last run. */
	std::vector<double>		m_y0;
	test::MessageCapture	m_quiet;
	test::ThreadCount		m_threads{1};
};

} // namespace


TEST_F(SolverCombinations, PlaneGridWithTwoEquations) {
	// 15 x 10 elements, cell (7, 5) void
	const std::set<std::pair<unsigned int, unsigned int> > voids = {{7, 5}};
	const std::vector<double> reference = run({SS::I_CVODE, SS::LES_DENSE, SS::PC_AUTO, "CVODE Dense"}, 15, 10, voids);
	ASSERT_EQ(reference.size(), 298u);
	// the day is a real transient: temperatures and moisture contents moved by far more than the
	// tolerances compared below
	EXPECT_GT(maxRelativeDeviation(m_y0, reference), 0.01);

	const Choice CHOICES[] = {
		{SS::I_CVODE, SS::LES_BAND, SS::PC_AUTO, "CVODE Band"},
		{SS::I_CVODE, SS::LES_KLU, SS::PC_AUTO, "CVODE KLU"},
		{SS::I_AUTO, SS::LES_GMRES, SS::PC_BAND, "GMRES Band"},
		{SS::I_AUTO, SS::LES_GMRES, SS::PC_ILU, "GMRES ILU"},
		{SS::I_AUTO, SS::LES_GMRES, SS::PC_ILU, "GMRES ILUT(5)", 5},
		{SS::I_AUTO, SS::LES_GMRES, SS::PC_ADI, "GMRES ADI"},
		{SS::I_AUTO, SS::LES_GMRES, SS::PC_ADI_BOTH, "GMRES ADIBoth"},
		{SS::I_AUTO, SS::LES_GMRES, SS::PC_NONE_WITH_JAC, "GMRES NoneWithJac"},
		{SS::I_AUTO, SS::LES_BICGSTAB, SS::PC_BAND, "BiCGStab Band"},
		{SS::I_AUTO, SS::LES_BICGSTAB, SS::PC_ILU, "BiCGStab ILU"},
		{SS::I_AUTO, SS::LES_BICGSTAB, SS::PC_ILU, "BiCGStab ILUT(5)", 5},
		{SS::I_AUTO, SS::LES_BICGSTAB, SS::PC_ADI, "BiCGStab ADI"},
		{SS::I_AUTO, SS::LES_BICGSTAB, SS::PC_ADI_BOTH, "BiCGStab ADIBoth"},
		{SS::I_AUTO, SS::LES_BICGSTAB, SS::PC_NONE_WITH_JAC, "BiCGStab NoneWithJac"},
		{SS::I_RK, SS::LES_AUTO, SS::PC_AUTO, "RK45"},
	};
	for (const Choice & c : CHOICES) {
		const std::vector<double> y = run(c, 15, 10, voids);
		ASSERT_EQ(y.size(), reference.size()) << c.label;
		EXPECT_LT(maxRelativeDeviation(y, reference), 10 * REL_TOL) << c.label;
	}
	// the first-order integrators come close
	const Choice FIRST_ORDER[] = {
		{SS::I_IMPLICIT_EULER, SS::LES_BAND, SS::PC_AUTO, "implicit Euler"},
		{SS::I_ADI, SS::LES_AUTO, SS::PC_AUTO, "ADI"},
	};
	for (const Choice & c : FIRST_ORDER) {
		const std::vector<double> y = run(c, 15, 10, voids);
		ASSERT_EQ(y.size(), reference.size()) << c.label;
		EXPECT_LT(maxRelativeDeviation(y, reference), 2e-3) << c.label;
	}
}


TEST_F(SolverCombinations, RowOfElementsWithBlockTridiagonalSolver) {
	const std::vector<double> reference = run({SS::I_CVODE, SS::LES_DENSE, SS::PC_AUTO, "CVODE Dense"}, 15, 1, {});
	ASSERT_EQ(reference.size(), 30u);
	EXPECT_GT(maxRelativeDeviation(m_y0, reference), 0.01);
	const std::vector<double> y = run({SS::I_CVODE, SS::LES_BTRIDIAG, SS::PC_AUTO, "CVODE BTridiag"}, 15, 1, {});
	ASSERT_EQ(y.size(), reference.size());
	EXPECT_LT(maxRelativeDeviation(y, reference), 10 * REL_TOL);
}


TEST_F(SolverCombinations, SparseAdiPreconditionerWithOneEquation) {
	// the sparse ADI preconditioner takes one equation per element: the heat balance alone
	const std::set<std::pair<unsigned int, unsigned int> > voids = {{7, 5}};
	const std::vector<double> reference =
		run({SS::I_CVODE, SS::LES_DENSE, SS::PC_AUTO, "CVODE Dense"}, 15, 10, voids, true);
	ASSERT_EQ(reference.size(), 149u);
	EXPECT_GT(maxRelativeDeviation(m_y0, reference), 0.01);
	for (const Choice & c : {Choice{SS::I_CVODE, SS::LES_GMRES, SS::PC_ADI_SPARSE, "GMRES ADISparse"},
							 Choice{SS::I_CVODE, SS::LES_BICGSTAB, SS::PC_ADI_SPARSE, "BiCGStab ADISparse"}})
	{
		const std::vector<double> y = run(c, 15, 10, voids, true);
		ASSERT_EQ(y.size(), reference.size()) << c.label;
		EXPECT_LT(maxRelativeDeviation(y, reference), 10 * REL_TOL) << c.label;
	}
}
