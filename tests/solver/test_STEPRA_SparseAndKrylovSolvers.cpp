#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <omp.h>

#include <KORNUM_SparseMatrixCSR.h>

#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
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
