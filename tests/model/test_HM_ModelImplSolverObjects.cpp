/*
 * Checks which linear solver, preconditioner, Jacobian and integrator a model creates from its
 * solver settings, and which parameters, messages and errors go with them. The fixture holds one
 * model and a message capture: setup() builds a small heat and moisture model and writes the
 * choices, and the first call of lesInterface() or integratorInterface() creates the objects. A
 * created object is kept and returned again, so parameters have to be set before that call, and a
 * further configuration needs a new model or a reset of the kept pointer. The expectations read
 * the objects' members and the captured texts, filtered by function identifier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_SolverSettings.h>

#include <STEPRA_IntegratorADI.h>
#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorRungeKutta45.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_JacobianSparseCSR.h>
#include <STEPRA_JacobianSparseEID.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBiCGStab.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_LESGMRES.h>
#include <STEPRA_LESKLU.h>
#include <STEPRA_PrecondADI.h>
#include <STEPRA_PrecondADISparse.h>
#include <STEPRA_PrecondBand.h>
#include <STEPRA_PrecondILU.h>
#include <STEPRA_PrecondILUT.h>

#include <HM_ModelImpl.h>

#include "EvaluationFixture.h"
#include "GridTestHelpers.h"
#include "ModelTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::SolverSettings;
using HYGRION_MODEL::ModelImpl;
typedef SolverSettings SS;

namespace {

const char * const LES_ID = "[ModelInterfaceODE::lesInterface]";
const char * const INTEGRATOR_ID = "[ModelInterfaceODE::integratorInterface]";
const char * const JACOBIAN_ID = "[ModelInterfaceODE::jacobianInterface]";

/*! A model of the evaluation tests (heat and moisture, two equations per element) on a grid of
	nx x ny elements, with the solver settings of a project and the given choices.
*/
class SolverObjectsTest : public test::TempDirTest {
protected:
	// Runs on whatever model m_model holds, so a test that resets the pointer has to call this
	// again before it uses the new model. The defaults leave all three choices automatic.
	void setup(unsigned int nx, unsigned int ny, SS::lesSolver_t solver = SS::LES_AUTO,
			   SS::precond_t precond = SS::PC_AUTO, SS::integrator_t integrator = SS::I_AUTO)
	{
		test::setupPhysicsModel(*m_model, m_p, nx, ny, {}, m_dir);
		// Drops what building the model logged, so that the captured entries start with the
		// messages of creating the solver objects.
		m_capture.m_entries.clear();
		settings().m_lesSolver = solver;
		settings().m_preconditioner = precond;
		settings().m_integrator = integrator;
	}

	SolverSettings & settings() { return m_model->m_project.m_init.m_solverSettings; }

	/*! Sets a parameter as the command line would (keyword, number, no unit). */
	void setParameter(SS::para_t index, double value) {
		settings().m_para[index].set(HYGRION::KeywordList::Keyword("SolverSettings::para_t", index), value);
	}

	/*! The messages of the linear equation solver's creation after the two size lines. */
	std::vector<std::string> solverMessages() const {
		// The four skipped texts are the empty line, the headline, the number of unknowns and the
		// element half bandwidth. With fewer than four the list is returned as it is, so a failed
		// comparison shows how far the creation came; exactly four give an empty list.
		std::vector<std::string> texts = m_capture.texts(LES_ID);
		return texts.size() < 4 ? texts : std::vector<std::string>(texts.begin() + 4, texts.end());
	}

	test::Physics					m_p;
	std::unique_ptr<ModelImpl>		m_model{new ModelImpl};
	test::IndentCapture				m_capture;
};

} // namespace


// *** Linear equation solvers ***

TEST_F(SolverObjectsTest, OneDimensionalGridGetsBandSolverAndCVODE) {
	// 8 elements in a row: Cuthill-McKee numbers them along the row, element half bandwidth 1;
	// in unknowns (1 + 1) x 2 - 1 = 3, so the band is 2 x 3 + 1 = 7 wide
	setup(8, 1);
	// gridType() is 0 for a row of elements, 1 for a plane grid and 2 for a grid in three
	// directions. The assertion ends the test here if the grid is not the one that the expected
	// numbers below were worked out for.
	ASSERT_EQ(m_model->gridType(), 0u);
	ASSERT_EQ(m_model->m_halfBandwidth, 1u);
	{
		STEPRA::LESInterface * les = m_model->lesInterface();
		STEPRA::IntegratorInterface * integrator = m_model->integratorInterface();
		const STEPRA::LESBand * band = dynamic_cast<const STEPRA::LESBand *>(les);
		ASSERT_NE(band, nullptr);
		EXPECT_EQ(band->m_mu, 3u);
		EXPECT_EQ(band->m_ml, 3u);
		EXPECT_NE(dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(integrator), nullptr);
	}
	EXPECT_EQ(m_capture.texts(LES_ID), std::vector<std::string>({
		"\n", "Creating Linear Equation Solver Modules\n",
		"Number of unknowns           : 16\n",
		"Element-based half-Bandwidth : 1\n",
		"Using generic Band solver with bandwidth 7!\n"}));
	EXPECT_EQ(m_capture.texts(INTEGRATOR_ID), std::vector<std::string>({
		"\n", "Creating Integrator\n", "Using CVODE integrator.\n"}));
	EXPECT_EQ(m_capture.find("Using generic Band solver with bandwidth 7!\n").indentation,
			  m_capture.find("Creating Linear Equation Solver Modules\n").indentation + 1);
	EXPECT_EQ(m_capture.find("Number of unknowns           : 16\n").level, 1);
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);

	// the automatic choice is written into the settings; the preconditioner stays
	EXPECT_EQ(settings().m_lesSolver, SS::LES_BAND);
	EXPECT_EQ(settings().m_preconditioner, SS::PC_AUTO);
	EXPECT_EQ(m_model->preconditionerInterface(), nullptr);
	EXPECT_EQ(m_model->jacobianInterface(), nullptr);

	// a second call returns the same objects silently
	const std::size_t messages = m_capture.m_entries.size();
	STEPRA::LESInterface * les = m_model->m_lesSolver.get();
	STEPRA::IntegratorInterface * integrator = m_model->m_integrator.get();
	EXPECT_EQ(m_model->lesInterface(), les);
	EXPECT_EQ(m_model->integratorInterface(), integrator);
	EXPECT_EQ(m_capture.m_entries.size(), messages);
}


TEST_F(SolverObjectsTest, BandWidthFromSettings) {
	setup(8, 1, SS::LES_BAND);
	// The width is given in unknowns and cut to a whole number: 5.7 becomes 5, used as it stands
	// for both sides, so the band is 2 x 5 + 1 = 11 wide. The width derived from the grid would
	// have been 3, as in the test before.
	setParameter(SS::P_LES_BAND_WIDTH, 5.7);
	const STEPRA::LESBand * band = dynamic_cast<const STEPRA::LESBand *>(m_model->lesInterface());
	ASSERT_NE(band, nullptr);
	EXPECT_EQ(band->m_mu, 5u);
	EXPECT_EQ(band->m_ml, 5u);
	EXPECT_EQ(solverMessages(), std::vector<std::string>({"Using generic Band solver with bandwidth 11!\n"}));
}


TEST_F(SolverObjectsTest, DirectSolvers) {
	setup(6, 1, SS::LES_BTRIDIAG);
	EXPECT_NE(dynamic_cast<STEPRA::LESBTridiag *>(m_model->lesInterface()), nullptr);
	EXPECT_EQ(solverMessages(), std::vector<std::string>({"Using Block-Tridiagonal solver, with block dimension 2x2!\n"}));
	EXPECT_EQ(m_model->preconditionerInterface(), nullptr);
	EXPECT_EQ(m_model->jacobianInterface(), nullptr);

	// The kept solver would be returned again whatever the settings say, so the second choice
	// needs a new model. It has to be in place before setup(), which works on *m_model.
	m_model.reset(new ModelImpl);
	setup(4, 3, SS::LES_DENSE);
	EXPECT_NE(dynamic_cast<STEPRA::LESDense *>(m_model->lesInterface()), nullptr);
	EXPECT_EQ(solverMessages(), std::vector<std::string>({"Using generic Dense solver!\n"}));
	EXPECT_EQ(m_model->preconditionerInterface(), nullptr);
	EXPECT_EQ(m_model->jacobianInterface(), nullptr);
}


TEST_F(SolverObjectsTest, BlockTridiagonalSolverOnPlaneGridWarns) {
	// created on any grid; on 4 x 3 elements the set-up warns after the solver line, naming the
	// grid and the solvers that fit; on a row of 6 elements it does not
	const std::vector<std::string> warning = {
		"The Block-Tridiagonal solver fits one-dimensional grids only, and this grid is two-dimensional "
		"(4 x 3 elements):",
		"it leaves out the coupling of elements that are not numbered one after the other, so the integration "
		"may take many times longer.",
		"Solvers that fit two- and three-dimensional grids: KLU, GMRES, BiCGStab (\"Auto\" chooses among them) "
		"or Band."};
	setup(4, 3, SS::LES_BTRIDIAG);
	ASSERT_EQ(m_model->gridType(), 1u);
	EXPECT_NE(dynamic_cast<STEPRA::LESBTridiag *>(m_model->lesInterface()), nullptr);
	std::vector<std::string> expected = {"Using Block-Tridiagonal solver, with block dimension 2x2!\n"};
	expected.insert(expected.end(), warning.begin(), warning.end());
	EXPECT_EQ(solverMessages(), expected);
	for (const std::string & line : warning) {
		EXPECT_EQ(m_capture.find(line).type, KOR::MSG_WARNING);
		EXPECT_EQ(m_capture.find(line).level, -1);
	}
	// The warning does not change the choice: the solver asked for is created and stays in the
	// settings.
	EXPECT_EQ(settings().m_lesSolver, SS::LES_BTRIDIAG);

	m_model.reset(new ModelImpl);
	setup(6, 1, SS::LES_BTRIDIAG);
	m_model->lesInterface();
	for (const test::IndentCapture::Entry & e : m_capture.m_entries)
		EXPECT_NE(e.type, KOR::MSG_WARNING) << e.text;
}


TEST_F(SolverObjectsTest, KLUWithSparseJacobianOfElementPattern) {
	// 5 x 4 elements, two equations: each unknown couples to both unknowns of its own element and
	// of every neighbour; with 31 neighbour pairs ((5-1)*4 + 5*(4-1)) there are
	// 2 x 2 x (20 + 2 x 31) = 328 entries
	setup(5, 4, SS::LES_KLU);
	EXPECT_NE(dynamic_cast<STEPRA::LESKLU *>(m_model->lesInterface()), nullptr);
	EXPECT_EQ(solverMessages(), std::vector<std::string>({"Using KLU sparse direct solver!\n"}));
	EXPECT_EQ(m_model->preconditionerInterface(), nullptr);
	const STEPRA::JacobianSparseCSR * csr = dynamic_cast<const STEPRA::JacobianSparseCSR *>(m_model->jacobianInterface());
	ASSERT_NE(csr, nullptr);
	// The 328 entries are also the sum of the distinct columns of all rows: 4 corner elements with
	// 3 related elements, 10 on the edges with 4 and 6 inside with 5 make 82, times 2 x 2.
	// Together with the row comparison, whose sets would hide a repeated column, this rules out
	// duplicates.
	EXPECT_EQ(csr->matrix().nnz(), 328u);
	EXPECT_FALSE(csr->matrix().hasTransposedIndex());
	// row 2e + q holds the columns of element e and of its neighbours, both equations each
	const KORNUM::SparseMatrixCSR & a = csr->matrix();
	for (const HYGRION::Element & e : m_model->m_elements) {
		std::set<unsigned int> expected;
		const HYGRION::Element * const related[] = {&e, e.m_elementLinks[0], e.m_elementLinks[1],
													 e.m_elementLinks[2], e.m_elementLinks[3]};
		for (const HYGRION::Element * n : related) {
			if (n != nullptr) {
				// Unknowns are numbered by element first, then by equation: element 3 owns the
				// columns 6 and 7. A corner element with two neighbours thus expects 3 x 2 = 6
				// columns, an inner one 5 x 2 = 10.
				expected.insert(2 * n->m_n);
				expected.insert(2 * n->m_n + 1);
			}
		}
		for (unsigned int q = 0; q < 2; ++q) {
			const unsigned int row = 2 * e.m_n + q;
			// ia holds where each row starts in ja, and the entry after it is the end of the row,
			// so ia needs one entry more than there are rows. The set makes the comparison
			// independent of the order of the columns within the row.
			const std::set<unsigned int> columns(a.ja().begin() + a.ia()[row], a.ja().begin() + a.ia()[row + 1]);
			EXPECT_EQ(columns, expected) << "row " << row;
		}
	}
}


TEST_F(SolverObjectsTest, IterativeSolversAndPreconditioners) {
	const struct {
		SS::lesSolver_t		solver;
		SS::precond_t		precond;
		// A negative value leaves the parameter untouched, 0 sets it explicitly. Both lead to
		// ILU(0); a width above 0 selects ILUT with that width, as the row with 5 shows.
		double				iluWidth;		// < 0: unset
		const char *		message;
		// True where a sparse Jacobian in EID format is expected. It goes with the ILU and band
		// preconditioners and with PC_NONE_WITH_JAC, which yields the Jacobian without a
		// preconditioner; the ADI rows, PC_NONE and PC_BTRIDIAG create none.
		bool				eidJacobian;
	} CASES[] = {
		{SS::LES_GMRES, SS::PC_ILU, -1, "Using GMRES(30) solver, ILU(0) preconditioner.\n", true},
		{SS::LES_GMRES, SS::PC_AUTO, -1, "Using GMRES(30) solver, ILU(0) preconditioner.\n", true},
		{SS::LES_GMRES, SS::PC_ILU, 0, "Using GMRES(30) solver, ILU(0) preconditioner.\n", true},
		{SS::LES_GMRES, SS::PC_ILU, 5, "Using GMRES(30) solver, ILUT(5) preconditioner.\n", true},
		{SS::LES_BICGSTAB, SS::PC_ILU, -1, "Using BiCGStab(30) solver, ILU(0) preconditioner.\n", true},
		// element half bandwidth 4 of the 4 x 4 grid: (4 + 1) x 2 - 1 = 9 unknowns, band 19
		{SS::LES_GMRES, SS::PC_BAND, -1, "Using GMRES(30) solver, band preconditioner with bandwidth (19).\n", true},
		{SS::LES_GMRES, SS::PC_ADI, -1, "Using GMRES(30) solver, ADI(left) preconditioner.\n", false},
		{SS::LES_BICGSTAB, SS::PC_ADI_BOTH, -1, "Using BiCGStab(30) solver, ADI(both) preconditioner.\n", false},
		{SS::LES_GMRES, SS::PC_ADI_SPARSE, -1, "Using GMRES(30) solver, ADI(sparse) preconditioner.\n", false},
		{SS::LES_GMRES, SS::PC_NONE, -1, "Using GMRES(30) solver, no preconditioner.\n", false},
		{SS::LES_GMRES, SS::PC_BTRIDIAG, -1, "Using GMRES(30) solver, no preconditioner.\n", false},
		{SS::LES_GMRES, SS::PC_NONE_WITH_JAC, -1, "Using GMRES(30) solver, no preconditioner.\n", true},
	};
	for (const auto & c : CASES) {
		m_model.reset(new ModelImpl);
		setup(4, 4, c.solver, c.precond);
		ASSERT_EQ(m_model->m_halfBandwidth, 4u);
		setParameter(SS::P_MAX_KRYLOV_DIM, 30);
		if (c.iluWidth >= 0)
			setParameter(SS::P_PRE_ILU_WIDTH, c.iluWidth);
		const std::string label = c.message;

		const STEPRA::LESInterfaceIterative * les =
			dynamic_cast<const STEPRA::LESInterfaceIterative *>(m_model->lesInterface());
		ASSERT_NE(les, nullptr) << label;
		EXPECT_EQ(dynamic_cast<const STEPRA::LESGMRES *>(les) != nullptr, c.solver == SS::LES_GMRES) << label;
		EXPECT_EQ(dynamic_cast<const STEPRA::LESBiCGStab *>(les) != nullptr, c.solver == SS::LES_BICGSTAB) << label;
		EXPECT_EQ(les->m_maxKrylovDim, 30) << label;
		EXPECT_EQ(les->m_epsLin, 0.08) << label;

		std::vector<std::string> expected;
		if (c.eidJacobian)
			expected.push_back("Creating Sparse Jacobian Matrix with EID storage format.\n");
		expected.push_back(c.message);
		EXPECT_EQ(solverMessages(), expected) << label;

		// Reads the member and not jacobianInterface(), which would log a message of its own in
		// the rows with PC_ADI and PC_ADI_BOTH and return the preconditioner there.
		const STEPRA::JacobianSparseEID * eid = dynamic_cast<const STEPRA::JacobianSparseEID *>(m_model->m_jacobian.get());
		EXPECT_EQ(eid != nullptr, c.eidJacobian) << label;
		EXPECT_EQ(m_model->m_jacobian != nullptr, c.eidJacobian) << label;
		if (eid != nullptr) {
			EXPECT_EQ(eid->m_coloringType, STEPRA::JacobianSparseEID::GraphColoring) << label;
			EXPECT_TRUE(eid->m_symmetric) << label;
		}

		STEPRA::PrecondInterface * precond = m_model->preconditionerInterface();
		switch (c.precond) {
			case SS::PC_ILU:
			case SS::PC_AUTO:
				// Greater than 0 here, but at least 0 where the parameter is set above: a width of
				// 0 is a valid setting and means plain ILU.
				if (c.iluWidth > 0)
					EXPECT_NE(dynamic_cast<STEPRA::PrecondILUT *>(precond), nullptr) << label;
				else
					EXPECT_NE(dynamic_cast<STEPRA::PrecondILU *>(precond), nullptr) << label;
				break;
			case SS::PC_BAND:
				EXPECT_NE(dynamic_cast<STEPRA::PrecondBand *>(precond), nullptr) << label;
				break;
			case SS::PC_ADI:
			case SS::PC_ADI_BOTH:
				EXPECT_NE(dynamic_cast<STEPRA::PrecondADI *>(precond), nullptr) << label;
				break;
			case SS::PC_ADI_SPARSE:
				EXPECT_NE(dynamic_cast<STEPRA::PrecondADISparse *>(precond), nullptr) << label;
				break;
			default:
				EXPECT_EQ(precond, nullptr) << label;
		}
		if (precond != nullptr) {
			EXPECT_EQ(precond->preconditionerType(), c.precond == SS::PC_ADI_BOTH ? STEPRA::PrecondInterface::PT_Both
																				  : STEPRA::PrecondInterface::PT_Right)
				<< label;
		}

		// the ADI preconditioner is the Jacobian; all others hand over the sparse Jacobian (or none)
		const bool adi = c.precond == SS::PC_ADI || c.precond == SS::PC_ADI_BOTH;
		const std::size_t before = m_capture.m_entries.size();
		STEPRA::JacobianInterface * jacobian = m_model->jacobianInterface();
		if (adi) {
			EXPECT_EQ(jacobian, dynamic_cast<STEPRA::JacobianInterface *>(precond)) << label;
			ASSERT_EQ(m_capture.m_entries.size(), before + 1) << label;
			EXPECT_EQ(m_capture.m_entries.back().text, "Preconditioner implements Jacobian interface\n");
			EXPECT_EQ(m_capture.m_entries.back().functionId, JACOBIAN_ID);
			EXPECT_EQ(m_capture.m_entries.back().level, 2);
			EXPECT_FALSE(m_model->m_indicesX.empty()) << label;
		}
		else {
			// The sparse ADI preconditioner comes here too: it does not stand in for the Jacobian,
			// so the getter returns the empty m_jacobian and logs nothing.
			EXPECT_EQ(jacobian, m_model->m_jacobian.get()) << label;
			EXPECT_EQ(m_capture.m_entries.size(), before) << label;
		}
	}
}


TEST_F(SolverObjectsTest, PreconditionerBandWidthFromSettings) {
	setup(4, 4, SS::LES_BICGSTAB, SS::PC_BAND);
	// Given in unknowns as for the band solver: 2 to each side make 2 x 2 + 1 = 5. The Krylov
	// dimension is cut from 12.9 to 12. Only the last message is compared, since the Jacobian's
	// line precedes it.
	setParameter(SS::P_PRE_BAND_WIDTH, 2);
	setParameter(SS::P_MAX_KRYLOV_DIM, 12.9);
	m_model->lesInterface();
	EXPECT_EQ(solverMessages().back(), "Using BiCGStab(12) solver, band preconditioner with bandwidth (5).\n");
}


TEST_F(SolverObjectsTest, InvalidSolverChoice) {
	// The cast produces a value that the choice does not know. Such a solver choice is an error,
	// whereas an unknown integrator choice yields a null pointer, see IntegratorSettings.
	setup(3, 3, static_cast<SS::lesSolver_t>(7));
	const test::Caught c = test::catchKOR([&] { m_model->lesInterface(); });
	EXPECT_EQ(c.what, "Invalid/unsupported les-solver.");
	EXPECT_EQ(c.where, LES_ID);
	// After the exception no solver is stored, and the indentation is back at its starting level,
	// so later messages are not shifted.
	EXPECT_EQ(m_model->m_lesSolver, nullptr);
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}


// *** Automatic choice ***

TEST_F(SolverObjectsTest, AutomaticChoiceOnPlaneGrids) {
	// stand-ins under the module identifiers: two equations per element, so 2 x nx x ny unknowns
	const struct {
		// The choice depends on this name as well as on the size. For BEHeat, 2500 and 8000
		// unknowns give KLU, 10000 and 15000 GMRES, and 16900 BiCGStab. BEHeatMoisture takes GMRES
		// already at 1800 unknowns and BiCGStab at 20000, so the same size can lead to different
		// solvers.
		const char *		module;
		unsigned int		nx, ny;
		SS::lesSolver_t		solver;
		SS::precond_t		precond;
		const char *		message;
	} CASES[] = {
		{"BEHeat", 50, 25, SS::LES_KLU, SS::PC_NONE, "Using KLU sparse direct solver!\n"},
		{"BEHeat", 80, 50, SS::LES_KLU, SS::PC_NONE, "Using KLU sparse direct solver!\n"},				// 8000
		{"BEHeat", 100, 50, SS::LES_GMRES, SS::PC_ILU, "Using GMRES(10) solver, ILU(0) preconditioner.\n"},
		{"BEHeat", 75, 100, SS::LES_GMRES, SS::PC_ILU, "Using GMRES(10) solver, ILU(0) preconditioner.\n"},	// 15000
		{"BEHeat", 130, 65, SS::LES_BICGSTAB, SS::PC_ILU, "Using BiCGStab(10) solver, ILU(0) preconditioner.\n"},
		{"BEHeatMoisture", 30, 30, SS::LES_GMRES, SS::PC_ILU, "Using GMRES(10) solver, ILU(0) preconditioner.\n"},
		{"BEHeatMoisture", 100, 100, SS::LES_BICGSTAB, SS::PC_ILU, "Using BiCGStab(10) solver, ILU(0) preconditioner.\n"},
	};
	for (const auto & c : CASES) {
		m_model.reset(new ModelImpl);
		setup(c.nx, c.ny);
		// The name is replaced after setup() and before the solver is created, because the choice
		// reads it at creation; the equations themselves stay those of the test physics.
		m_model->m_project.m_init.m_balanceEquationModule = c.module;
		const std::string label = std::string(c.module) + " " + std::to_string(m_model->m_n);
		ASSERT_EQ(m_model->gridType(), 1u);
		m_model->lesInterface();
		EXPECT_EQ(settings().m_lesSolver, c.solver) << label;
		// Here the automatic choice writes the preconditioner too: PC_NONE with KLU and PC_ILU
		// with the iterative solvers. On a row of elements it stays PC_AUTO, as the first test
		// shows.
		EXPECT_EQ(settings().m_preconditioner, c.precond) << label;
		EXPECT_EQ(solverMessages().back(), c.message) << label;
		EXPECT_EQ(m_capture.texts(LES_ID)[2], "Number of unknowns           : " + std::to_string(2 * c.nx * c.ny) + "\n");
		EXPECT_EQ(m_model->m_preconditioner == nullptr, c.precond == SS::PC_NONE) << label;
	}
}


TEST_F(SolverObjectsTest, AdiPreconditionerNeedsPlaneGrid) {
	// 3 x 3 x 3 elements of one material
	test::setGrid(*m_model, {1, 1, 1}, {1, 1, 1}, {1, 1, 1});
	test::addMaterial(*m_model, "Brick", 1);
	test::assignMaterial(*m_model, "Brick", 0, 0, 0, 2, 2, 2);
	m_model->m_moduleBE.reset(new test::PhysicsBE(m_p));
	m_model->m_nEquations = 2;
	m_model->m_balanceEquationTypes = {HYGRION_MODEL::BET_HEAT, HYGRION_MODEL::BET_MOISTURE};
	m_model->m_balanceEquationFlags = HYGRION_MODEL::BET_HEAT | HYGRION_MODEL::BET_MOISTURE;
	m_model->readQuantityDefinitions(nullptr);
	m_model->setupQuantities();
	m_model->setupDiscretization();
	m_model->setupDataStorage();
	ASSERT_EQ(m_model->gridType(), 2u);

	settings().m_lesSolver = SS::LES_GMRES;
	settings().m_preconditioner = SS::PC_ADI;
	const test::Caught c = test::catchKOR([&] { m_model->lesInterface(); });
	EXPECT_EQ(c.what, "ADI methods are only available for one- and two-dimensional grids.");
	EXPECT_EQ(c.depth, 1u);
	// nothing is kept
	EXPECT_EQ(m_model->m_lesSolver, nullptr);
	EXPECT_EQ(m_model->m_jacobian, nullptr);
	EXPECT_EQ(m_model->m_preconditioner, nullptr);

	// the automatic choice takes the iterative solver with ILU on three-dimensional grids too
	m_model->m_project.m_init.m_balanceEquationModule = "BEHeatMoisture";
	// The preconditioner setting is still PC_ADI from above. The automatic choice replaces it with
	// ILU, otherwise this call would fail like the first one. With 27 x 2 = 54 unknowns it stays
	// at GMRES.
	settings().m_lesSolver = SS::LES_AUTO;
	m_model->lesInterface();
	EXPECT_EQ(settings().m_lesSolver, SS::LES_GMRES);
	EXPECT_NE(dynamic_cast<STEPRA::PrecondILU *>(m_model->m_preconditioner.get()), nullptr);

	// the ADI integrator as well, when it is created (the set-up of "--test-init"), not at the
	// first step, whose sweeps would miss the elements that differ only in k
	settings().m_integrator = SS::I_ADI;
	// Solver and preconditioner exist by now, so the error stems from the integrator itself. It
	// arrives wrapped: the outer text names the step, and the reason is found in the stack.
	const test::Caught integrator = test::catchKOR([&] { m_model->integratorInterface(); });
	EXPECT_EQ(integrator.what, "Error initializing integrator and setting integrator options.");
	EXPECT_NE(integrator.stack.find("ADI methods are only available for one- and two-dimensional grids."),
			  std::string::npos) << integrator.stack;
	EXPECT_EQ(m_model->m_integrator, nullptr);
}


// *** Integrators ***

TEST_F(SolverObjectsTest, IntegratorSettings) {
	typedef STEPRA::IntegratorErrorControlled EC;
	setup(4, 1, SS::LES_AUTO, SS::PC_AUTO, SS::I_CVODE);
	// 30 min reaches the integrator in seconds, as 30 x 60 = 1800. The step limits are given with
	// units, the other parameters are plain numbers.
	settings().m_para[SS::P_MAX_TIME_STEP].set("MaxTimeStep", 30, KOR::Unit("min"));
	settings().m_para[SS::P_MIN_TIME_STEP].set("MinTimeStep", 1e-8, KOR::Unit("s"));
	setParameter(SS::P_REL_TOL, 2e-5);
	// Whole-number options are cut, not rounded: an order of 3.9 becomes 3 and 4.2 iterations
	// become 4.
	setParameter(SS::P_MAX_ORDER, 3.9);
	setParameter(SS::P_MAX_NONLIN_ITER, 4.2);
	setParameter(SS::P_NONLIN_SOLVER_CONV_COEFF, 0.05);

	STEPRA::IntegratorSundialsCVODE * cvode =
		dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(m_model->integratorInterface());
	ASSERT_NE(cvode, nullptr);
	EXPECT_EQ(cvode->m_relTol, 2e-5);
	EXPECT_EQ(cvode->m_dtMin, 1e-8);
	EXPECT_EQ(cvode->m_dtMax, 1800);
	EXPECT_EQ(cvode->m_maxOrder, 3);
	EXPECT_EQ(cvode->m_maxSteps, 100000000);
	EXPECT_EQ(cvode->m_maxNonLinIters, 4);
	EXPECT_EQ(cvode->m_nonlinConvCoef, 0.05);
	EXPECT_TRUE(cvode->m_stabLimDet);

	// stability limit detection only with the flag set and on
	for (int state = 0; state < 3; ++state) {
		// The integrator is dropped so that the next call builds one from the changed flag; the
		// linear solver may stay. State 0 is named but off, 1 is named and on, 2 is on without a
		// name, which counts as not set.
		m_model->m_integrator.reset();
		settings().m_flag[SS::F_USE_STABILITY_LIMIT_DETECTION].m_name = state == 2 ? "" : "UseStabilityLimitDetection";
		settings().m_flag[SS::F_USE_STABILITY_LIMIT_DETECTION].m_state = state != 0;
		cvode = dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(m_model->integratorInterface());
		ASSERT_NE(cvode, nullptr);
		EXPECT_EQ(cvode->m_stabLimDet, state == 1) << state;
	}

	// with PreventOverfilling twenty convergence failures within a step, else CVODE's own
	for (bool limited : {true, false}) {
		m_model->m_integrator.reset();
		m_model->m_project.m_init.m_flag[HYGRION::Init::SF_PREVENT_OVERFILLING].setOrClear("PreventOverfilling", limited);
		cvode = dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(m_model->integratorInterface());
		ASSERT_NE(cvode, nullptr);
		EXPECT_EQ(cvode->m_maxConvFails, limited ? 20 : 0) << limited;
	}

	const struct {
		SS::integrator_t	choice;
		const char *		message;
	} CASES[] = {
		{SS::I_IMPLICIT_EULER, "Using Implicit Euler integrator.\n"},
		{SS::I_ADI, "Using ADI integrator.\n"},
	};
	for (const auto & c : CASES) {
		m_model->m_integrator.reset();
		settings().m_integrator = c.choice;
		m_capture.m_entries.clear();
		STEPRA::IntegratorInterface * integrator = m_model->integratorInterface();
		EXPECT_EQ(m_capture.texts(INTEGRATOR_ID), std::vector<std::string>({"\n", "Creating Integrator\n", c.message}));
		EC * ec = dynamic_cast<EC *>(integrator);
		ASSERT_NE(ec, nullptr) << c.message;
		EXPECT_EQ(ec->m_relTol, 2e-5);
		EXPECT_EQ(ec->m_absTolVec.size(), 8u);
		if (STEPRA::IntegratorImplicitEuler * euler = dynamic_cast<STEPRA::IntegratorImplicitEuler *>(integrator)) {
			EXPECT_EQ(c.choice, SS::I_IMPLICIT_EULER);
			EXPECT_EQ(euler->m_dtMax, 1800);
			EXPECT_EQ(euler->m_maxNonLinIters, 4u);
			EXPECT_EQ(euler->m_nonlinConvCoef, 0.05);
		}
		else {
			STEPRA::IntegratorADI * adi = dynamic_cast<STEPRA::IntegratorADI *>(integrator);
			ASSERT_NE(adi, nullptr);
			EXPECT_EQ(adi->m_dtMax, 1800);
			EXPECT_EQ(adi->m_maxNonLinIters, 4u);
			EXPECT_EQ(adi->m_nonlinConvCoef, 0.05);
		}
	}

	// an integrator choice outside the table creates nothing
	m_model->m_integrator.reset();
	// The cast yields a value without an entry, and the call returns null instead of throwing, so
	// a caller has to check the pointer.
	settings().m_integrator = static_cast<SS::integrator_t>(9);
	EXPECT_EQ(m_model->integratorInterface(), nullptr);
}


TEST_F(SolverObjectsTest, ExplicitIntegratorsGetNoLinearSolver) {
	const struct {
		SS::integrator_t	choice;
		const char *		message;
	} CASES[] = {
		{SS::I_RK, "Using Runge-Kutta integrator.\n"},
		{SS::I_EXPLICIT_EULER, "Using Explicit Euler integrator.\n"},
	};
	for (const auto & c : CASES) {
		m_model.reset(new ModelImpl);
		// GMRES and ADI are asked for here, but with an explicit integrator these choices have no
		// effect: neither a solver nor a preconditioner nor a Jacobian is created.
		setup(4, 4, SS::LES_GMRES, SS::PC_ADI, c.choice);
		setParameter(SS::P_REL_TOL, 3e-6);
		// Asked before the integrator exists, so the answer follows from the integrator choice in
		// the settings. LES_ID stays without a single message, not even the headline.
		EXPECT_EQ(m_model->lesInterface(), nullptr);
		STEPRA::IntegratorInterface * integrator = m_model->integratorInterface();
		EXPECT_EQ(m_model->preconditionerInterface(), nullptr);
		EXPECT_EQ(m_model->jacobianInterface(), nullptr);
		EXPECT_TRUE(m_capture.texts(LES_ID).empty());
		EXPECT_EQ(m_capture.texts(INTEGRATOR_ID), std::vector<std::string>({"\n", "Creating Integrator\n", c.message}));
		if (c.choice == SS::I_RK) {
			STEPRA::IntegratorRungeKutta45 * rk = dynamic_cast<STEPRA::IntegratorRungeKutta45 *>(integrator);
			ASSERT_NE(rk, nullptr);
			EXPECT_EQ(rk->m_relTol, 3e-6);
			EXPECT_EQ(rk->m_dtMax, 1800);
			EXPECT_EQ(rk->m_absTolVec.size(), 32u);
		}
		else {
			EXPECT_NE(dynamic_cast<STEPRA::IntegratorExplicitEuler *>(integrator), nullptr);
		}
	}
}


TEST_F(SolverObjectsTest, AbsoluteTolerancesPerUnknown) {
	// heat and moisture: the two tolerances alternate, once per element
	setup(3, 2);
	setParameter(SS::P_ABS_TOL_ENERGY, 3);
	setParameter(SS::P_ABS_TOL_MOISTURE, 2e-7);
	STEPRA::IntegratorSundialsCVODE * cvode =
		dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(m_model->integratorInterface());
	ASSERT_NE(cvode, nullptr);
	EXPECT_EQ(cvode->m_absTolVec, std::vector<double>({3, 2e-7, 3, 2e-7, 3, 2e-7, 3, 2e-7, 3, 2e-7, 3, 2e-7}));

	// the exact codes first, then the kind bits of numbered species
	setParameter(SS::P_ABS_TOL_AIR, 10);
	setParameter(SS::P_ABS_TOL_SALT, 20);
	setParameter(SS::P_ABS_TOL_POLLUTANT, 30);
	using namespace HYGRION_MODEL;
	// The sizes are overwritten by hand and no longer fit the grid, so the tolerance vector is
	// computed directly, for an integrator built outside the model. 2 elements x 6 equations make
	// 12 entries.
	ModelImpl & m = *m_model;
	m.m_nElements = 2;
	m.m_nEquations = 6;
	m.m_n = 12;
	m.m_balanceEquationTypes = {BET_AIR, pollutantEquation(4), saltEquation(2), BET_SALT, BET_POLLUTANT,
								static_cast<BalanceEquationTypes>(0x28000003u)};
	STEPRA::IntegratorImplicitEuler euler;
	m.createAbsTolErrorVector(euler);
	// The list of six repeats for the second element: air 10, pollutant 30, salt 20, salt 20,
	// pollutant 30, and the last code resolves to the salt tolerance of 20. Numbered and
	// unnumbered species thus share one tolerance per kind.
	EXPECT_EQ(euler.m_absTolVec, std::vector<double>({10, 30, 20, 20, 30, 20, 10, 30, 20, 20, 30, 20}));

	// a code of no kind: the integrator is not created
	m.m_integrator.reset();
	// The kept integrator was released just before, otherwise the call would return it and never
	// look at the changed type. One entry of no kind is enough to fail.
	m.m_balanceEquationTypes[1] = BET_NONE;
	m_capture.m_entries.clear();
	// The texts run from the cause to the outer step. The call below can repeat the failure
	// because the first attempt stored nothing.
	EXPECT_EQ(test::stackTexts([&] { m.integratorInterface(); }), std::vector<std::string>({
		"Invalid balance equation type: '16777216' found.",
		"Error initializing integrator and setting integrator options."}));
	const test::Caught c = test::catchKOR([&] { m.integratorInterface(); });
	EXPECT_EQ(c.where, INTEGRATOR_ID);
	EXPECT_EQ(m.m_integrator, nullptr);
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}
