#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <KORNUM_SparseMatrixCSR.h>
#include <KORNUM_SparseMatrixEID.h>

#include <STEPRA_JacobianDense.h>
#include <STEPRA_JacobianSparseCSR.h>
#include <STEPRA_JacobianSparseEID.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

/*! Compressed-row pattern of the non-zero entries of a linear model's matrix. */
struct CSRPattern {
	std::vector<unsigned int> ia, ja, iaT, jaT;
};


CSRPattern csrPatternOf(test::LinearModel & model) {
	CSRPattern p;
	const unsigned int n = model.n();
	p.ia.push_back(0);
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int j = 0; j < n; ++j)
			if (model.a(i, j) != 0)
				p.ja.push_back(j);
		p.ia.push_back(static_cast<unsigned int>(p.ja.size()));
	}
	KORNUM::SparseMatrixCSR::generateTransposedIndex(p.ia, p.ja, p.iaT, p.jaT);
	return p;
}


/*! Element-index pattern of the non-zero entries with 'slots' slots per row. */
std::vector<unsigned int> eidPatternOf(test::LinearModel & model, unsigned int slots) {
	std::vector<unsigned int> indices;
	const unsigned int n = model.n();
	for (unsigned int i = 0; i < n; ++i) {
		std::vector<unsigned int> cols;
		for (unsigned int j = 0; j < n; ++j)
			if (model.a(i, j) != 0)
				cols.push_back(j);
		while (cols.size() < slots)
			cols.push_back(cols.back());
		indices.insert(indices.end(), cols.begin(), cols.end());
	}
	return indices;
}


/*! y' = A*y with a tridiagonal A of n unknowns, entries all different and non-symmetric. */
void makeTridiagonal(test::LinearModel & model) {
	const unsigned int n = model.n();
	for (unsigned int i = 0; i < n; ++i) {
		model.a(i, i) = -2.0 - 0.1*i;
		if (i > 0)
			model.a(i, i - 1) = 1.0 + 0.01*i;
		if (i + 1 < n)
			model.a(i, i + 1) = 0.5 + 0.02*i;
	}
}


/*! The texts of the captured messages. */
std::vector<std::string> texts(const test::MessageCapture & messages) {
	std::vector<std::string> result;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		result.push_back(e.text);
	return result;
}


/*! The model's state (all 1 by default) and derivatives: the point of the difference quotients. */
std::vector<double> derivativesAt(test::LinearModel & model, const std::vector<double> & y) {
	std::vector<double> ydot(model.n());
	model.setY(y.data());
	model.ydot(ydot.data());
	return ydot;
}

} // namespace


// The greedy colouring of a tridiagonal pattern of 7 columns takes 3 colours ({0,3,6}, {1,4},
// {2,5}); a diagonal pattern 1, a full pattern n - alike for CSR (with and without transposed
// index) and the element-index graph colouring.
TEST(JacobianSparse, GreedyColoring) {
	struct Case {
		const char *							name;
		unsigned int							n;
		int										shape;	// 0 tridiagonal, 1 diagonal, 2 full
		std::vector<std::vector<unsigned int> >	groups;
	};
	const std::vector<Case> cases = {
		{"tridiagonal", 7, 0, {{0, 3, 6}, {1, 4}, {2, 5}}},
		{"diagonal", 5, 1, {{0, 1, 2, 3, 4}}},
		{"full", 4, 2, {{0}, {1}, {2}, {3}}}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::LinearModel model(c.n);
		for (unsigned int i = 0; i < c.n; ++i)
			for (unsigned int j = 0; j < c.n; ++j)
				if (c.shape == 2 || i == j || (c.shape == 0 && (i == j + 1 || j == i + 1)))
					model.a(i, j) = 1;
		const CSRPattern p = csrPatternOf(model);
		const std::string colors = "  " + std::to_string(c.groups.size()) + " colors\n";
		for (int transposed = 0; transposed < 2; ++transposed) {
			test::MessageCapture messages;
			STEPRA::JacobianSparseCSR jacobian(c.n, static_cast<unsigned int>(p.ja.size()), p.ia.data(), p.ja.data(),
											   transposed ? p.iaT.data() : nullptr, transposed ? p.jaT.data() : nullptr);
			jacobian.init(&model);
			EXPECT_EQ(jacobian.m_colorArrays, c.groups);
			EXPECT_EQ(texts(messages), (std::vector<std::string>{"SparseMatrix: generating color arrays\n", colors}));
			EXPECT_EQ(messages.m_entries[1].functionId, "[JacobianSparseCSR::init]");
			EXPECT_EQ(messages.m_entries[1].level, 1);
		}
		test::MessageCapture messages;
		const std::vector<unsigned int> indices = eidPatternOf(model, c.n);
		STEPRA::JacobianSparseEID eid(c.n, c.n, indices.data(), true);
		EXPECT_TRUE(eid.m_colorArrays.empty());
		eid.setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
		EXPECT_EQ(eid.m_colorArrays, c.groups);
		EXPECT_EQ(texts(messages), (std::vector<std::string>{"SparseMatrix: generating color arrays\n", colors}));
		EXPECT_EQ(messages.m_entries[0].functionId, "[JacobianSparseEID::setColoringType]");
	}
}


// Band groups of an element-index pattern: lower + upper half-bandwidth + 1, from the first
// column of each row and the columns right of the diagonal before the repeated slots.
TEST(JacobianSparse, BandCount) {
	struct Case {
		const char *				name;
		unsigned int				n;
		unsigned int				slots;
		std::vector<unsigned int>	indices;
		unsigned int				bandwidth;
	};
	const std::vector<Case> cases = {
		{"tridiagonal", 4, 3, {0, 1, 1,  0, 1, 2,  1, 2, 3,  2, 3, 3}, 3},
		{"diagonal", 3, 2, {0, 0,  1, 1,  2, 2}, 1},
		// row 0 reaches column 3 (upper 3), row 3 starts at column 1 (lower 2)
		{"skewed", 4, 3, {0, 3, 3,  1, 1, 1,  2, 2, 2,  1, 3, 3}, 6}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::MessageCapture messages;
		STEPRA::JacobianSparseEID jacobian(c.n, c.slots, c.indices.data(), false);
		jacobian.setColoringType(STEPRA::JacobianSparseEID::BandColoring);
		EXPECT_EQ(jacobian.m_bandwidth, c.bandwidth);
		EXPECT_EQ(texts(messages), std::vector<std::string>{"SparseMatrix: " + std::to_string(c.bandwidth) + " bandwidth\n"});
		// back to the greedy colouring and to none: the band count is dropped again
		jacobian.setColoringType(STEPRA::JacobianSparseEID::NoColoring);
		EXPECT_EQ(jacobian.m_bandwidth, 0u);
		EXPECT_TRUE(jacobian.m_colorArrays.empty());
	}
}


// For a linear model y' = A*y every Jacobian reproduces A within 1e-6 (relative) in every entry
// of its pattern, and each setup costs n evaluations (dense, no grouping), one per colour
// (greedy colouring) or one per band group - also when there are more band groups than columns.
TEST(JacobianSparse, LinearModelAndEvaluationCounts) {
	const unsigned int n = 9;
	test::LinearModel model(n);
	makeTridiagonal(model);
	// an entry two columns away in both directions (a structurally symmetric pattern of 5 slots)
	model.a(2, 4) = 0.3;
	model.a(4, 2) = -0.7;
	std::vector<double> y(n);
	for (unsigned int i = 0; i < n; ++i)
		y[i] = std::sin(1.0 + i);
	y[3] = 0;	// a zero state entry: increment 1e-8
	const std::vector<double> ydot = derivativesAt(model, y);
	test::MessageCapture messages;

	auto expectMatrix = [&](const KORNUM::SparseMatrix & J) {
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j) {
				const double a = model.a(i, j);
				EXPECT_NEAR(J.value(i, j), a, 1e-6*std::fabs(a)) << i << "," << j;
			}
	};

	{
		STEPRA::JacobianDense dense;
		dense.init(&model);
		for (int setup = 1; setup <= 2; ++setup) {
			ASSERT_EQ(dense.setup(0, y.data(), ydot.data(), nullptr, 0.5), 0);
			EXPECT_EQ(dense.nRHSEvals(), setup*n);
		}
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j)
				EXPECT_NEAR(dense.value(i, j), model.a(i, j), 1e-6*std::fabs(model.a(i, j))) << i << "," << j;
		std::vector<double> v(n), Jv(n);
		for (unsigned int i = 0; i < n; ++i)
			v[i] = 1.0 + i;
		ASSERT_EQ(dense.jacTimesVec(v.data(), Jv.data()), 0);
		for (unsigned int i = 0; i < n; ++i) {
			double expected = 0;
			for (unsigned int j = 0; j < n; ++j)
				expected += model.a(i, j)*v[j];
			EXPECT_NEAR(Jv[i], expected, 1e-6*std::fabs(expected) + 1e-12);
		}
	}

	const CSRPattern p = csrPatternOf(model);
	std::vector<double> valuesWithTransposed;
	for (int transposed = 1; transposed >= 0; --transposed) {
		SCOPED_TRACE(transposed);
		STEPRA::JacobianSparseCSR csr(n, static_cast<unsigned int>(p.ja.size()), p.ia.data(), p.ja.data(),
									  transposed ? p.iaT.data() : nullptr, transposed ? p.jaT.data() : nullptr);
		csr.init(&model);
		const unsigned int colors = static_cast<unsigned int>(csr.m_colorArrays.size());
		EXPECT_GE(colors, 3u);
		EXPECT_LT(colors, n);
		for (unsigned int setup = 1; setup <= 2; ++setup) {
			ASSERT_EQ(csr.setup(0, y.data(), ydot.data(), nullptr, 0.5), 0);
			EXPECT_EQ(csr.nRHSEvals(), setup*colors);
		}
		expectMatrix(*csr.jacobian());
		// a pattern taken as symmetric gives the same values as with the transposed index
		const std::vector<double> values(csr.jacobian()->data(), csr.jacobian()->data() + p.ja.size());
		if (transposed)
			valuesWithTransposed = values;
		else
			EXPECT_EQ(values, valuesWithTransposed);
	}

	const std::vector<unsigned int> indices = eidPatternOf(model, 5);
	STEPRA::JacobianSparseEID graph(n, 5, indices.data(), true);
	graph.setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
	const unsigned int colors = static_cast<unsigned int>(graph.m_colorArrays.size());
	EXPECT_LT(colors, n);
	struct Grouping {
		STEPRA::JacobianSparseEID::ColoringType	type;
		unsigned int							evaluations;
	};
	// band: lower 2 + upper 2 + 1
	for (const Grouping & g : {Grouping{STEPRA::JacobianSparseEID::NoColoring, n},
							   Grouping{STEPRA::JacobianSparseEID::BandColoring, 5},
							   Grouping{STEPRA::JacobianSparseEID::GraphColoring, colors}})
	{
		for (bool symmetric : {false, true}) {
			SCOPED_TRACE(testing::Message() << g.type << " " << symmetric);
			STEPRA::JacobianSparseEID eid(n, 5, indices.data(), symmetric);
			eid.setColoringType(g.type);
			eid.init(&model);
			for (unsigned int setup = 1; setup <= 2; ++setup) {
				ASSERT_EQ(eid.setup(0, y.data(), ydot.data(), nullptr, 0.5), 0);
				EXPECT_EQ(eid.nRHSEvals(), setup*g.evaluations);
			}
			expectMatrix(*eid.jacobian());
			// the repeated slots are never written
			for (unsigned int i = 0; i < n; ++i) {
				const unsigned int * row = eid.matrix().index().data() + 5*i;
				for (unsigned int s = 1; s < 5; ++s) {
					if (row[s] == row[s - 1]) {
						EXPECT_EQ(eid.jacobian()->data()[5*i + s], 0.0);
					}
				}
			}
		}
	}

	// 2 unknowns fully coupled: 3 band groups, the third perturbs nothing but is evaluated
	test::LinearModel small(2);
	small.a(0, 0) = -1;
	small.a(0, 1) = 2;
	small.a(1, 0) = 3;
	small.a(1, 1) = -4;
	const std::vector<unsigned int> full = {0, 1, 0, 1};
	STEPRA::JacobianSparseEID band(2, 2, full.data(), true);
	band.setColoringType(STEPRA::JacobianSparseEID::BandColoring);
	ASSERT_EQ(band.m_bandwidth, 3u);
	band.init(&small);
	const std::vector<double> y2 = {1, 2};
	const std::vector<double> ydot2 = derivativesAt(small, y2);
	ASSERT_EQ(band.setup(0, y2.data(), ydot2.data(), nullptr, 0), 0);
	EXPECT_EQ(band.nRHSEvals(), 3u);
	EXPECT_NEAR(band.jacobian()->value(1, 0), 3, 3e-6);
}


// The increments are |y_j|*r + 1e-8 with r = 1e-8 (dense) and 1e-7 (sparse): seen in the states
// the model is given.
TEST(JacobianSparse, Increments) {
	class RecordingModel : public test::LinearModel {
	public:
		RecordingModel() : test::LinearModel(2) {}
		CalculationResult setY(const double * y) override {
			m_states.emplace_back(y, y + 2);
			return test::LinearModel::setY(y);
		}
		std::vector<std::vector<double> > m_states;
	};
	test::MessageCapture messages;
	RecordingModel model;
	model.a(0, 0) = model.a(1, 1) = -1;
	const std::vector<double> y = {0.0, -3.0};
	const std::vector<double> ydot = {0.0, 3.0};
	STEPRA::JacobianDense dense;
	dense.init(&model);
	dense.setup(0, y.data(), ydot.data(), nullptr, 0);
	ASSERT_EQ(model.m_states.size(), 2u);
	EXPECT_EQ(model.m_states[0][0], 1e-8);
	EXPECT_EQ(model.m_states[1][1], -3.0 + (3.0*1e-8 + 1e-8));

	model.m_states.clear();
	const std::vector<unsigned int> diagonal = {0, 1};
	STEPRA::JacobianSparseEID eid(2, 1, diagonal.data(), true);
	eid.setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
	eid.init(&model);
	eid.setup(0, y.data(), ydot.data(), nullptr, 0);
	// both columns in one group
	ASSERT_EQ(model.m_states.size(), 1u);
	EXPECT_EQ(model.m_states[0][0], 1e-8);
	EXPECT_EQ(model.m_states[0][1], -3.0 + (3.0*1e-7 + 1e-8));
}


// Where the model limits an increment far below the unknown's value (a moisture mass density of
// 871 kg/m3 near saturation, limited to a tolerance of 1e-8 or 1e-9 kg/m3), the step actually
// taken, fl(y + h) - y, differs from h by up to half a unit in the last place of y (5.7e-14), and
// the derivatives' round-off (eps |f|) is divided by h: the quotients of y' = A y were off by
// 1.6e-4. The increment is at least 1e-9 |y|: every quotient within 1e-6 of A (as at the default
// tolerance's limit of 1e-6 kg/m3). Where the limit lies above that floor, or where there is none,
// the increments are as before, bit for bit (seen in the states the model is given).
TEST(JacobianSparse, LimitedIncrementsNearALargeValue) {
	class LimitedModel : public test::LinearModel {
	public:
		explicit LimitedModel(unsigned int n) : test::LinearModel(n) {}
		CalculationResult setY(const double * y) override {
			m_states.emplace_back(y, y + n());
			return test::LinearModel::setY(y);
		}
		const double * jacobianIncrementLimits() const override { return m_limits.data(); }
		std::vector<double>					m_limits;
		std::vector<std::vector<double> >	m_states;
	};
	const unsigned int n = 5;
	LimitedModel model(n);
	makeTridiagonal(model);
	// 1e-9 and 1e-8: below the floor (8.7e-7 here); 5e-5: above it; 0: the standard increment
	model.m_limits = {1e-9, 1e-8, 5e-5, 0, 1e-9};
	std::vector<double> y(n);
	for (unsigned int i = 0; i < n; ++i)
		y[i] = 871 - 0.00123*i - 1.7e-7*i*i;
	const std::vector<double> ydot = derivativesAt(model, y);
	test::MessageCapture messages;

	const CSRPattern p = csrPatternOf(model);
	const std::vector<unsigned int> indices = eidPatternOf(model, 3);
	STEPRA::JacobianSparseCSR csr(n, static_cast<unsigned int>(p.ja.size()), p.ia.data(), p.ja.data(), p.iaT.data(),
								  p.jaT.data());
	STEPRA::JacobianSparseEID eid(n, 3, indices.data(), true);
	eid.setColoringType(STEPRA::JacobianSparseEID::GraphColoring);
	for (STEPRA::JacobianSparse * jacobian : {static_cast<STEPRA::JacobianSparse *>(&csr),
											  static_cast<STEPRA::JacobianSparse *>(&eid)})
	{
		SCOPED_TRACE(jacobian == &csr ? "CSR" : "EID");
		jacobian->init(&model);
		model.m_states.clear();
		ASSERT_EQ(jacobian->setup(0, y.data(), ydot.data(), nullptr, 0), 0);
		double largest = 0;
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j) {
				const double a = model.a(i, j);
				if (a != 0)
					largest = std::max(largest, std::fabs(jacobian->jacobian()->value(i, j) - a) / std::fabs(a));
			}
		EXPECT_LT(largest, 1e-6) << "largest relative error of a quotient";

		// the increment of each column, from the state in which it was perturbed
		std::vector<double> taken(n, 0);
		for (const std::vector<double> & state : model.m_states)
			for (unsigned int j = 0; j < n; ++j)
				if (state[j] != y[j])
					taken[j] = state[j];
		EXPECT_EQ(taken[2], y[2] + 5e-5);
		EXPECT_EQ(taken[3], y[3] + (std::fabs(y[3])*1e-7 + 1e-8));
		for (unsigned int j : {0u, 1u, 4u}) {
			EXPECT_EQ(taken[j], y[j] + 1e-9*std::fabs(y[j])) << j;
		}
	}
}


// A pattern that is not structurally symmetric: taken as it is (no grouping, not declared
// symmetric) every entry is computed; taken as symmetric, the entries that the listed rows do
// not reach stay as they were and no quotient is written for an entry the pattern lacks.
TEST(JacobianSparse, NonSymmetricElementIndexPattern) {
	test::LinearModel model(3);
	model.a(0, 0) = -1;
	model.a(0, 1) = 2;
	model.a(1, 1) = -3;
	model.a(1, 2) = 4;
	model.a(2, 2) = -5;
	// row 0: 0, 1; row 1: 1, 2; row 2: 2 (and a repeated slot)
	const std::vector<unsigned int> indices = {0, 1,  1, 2,  2, 2};
	const std::vector<double> y = {1, 1, 1};
	const std::vector<double> ydot = derivativesAt(model, y);

	STEPRA::JacobianSparseEID asIs(3, 2, indices.data(), false);
	asIs.init(&model);
	asIs.setup(0, y.data(), ydot.data(), nullptr, 0);
	const std::vector<double> expected = {-1, 2,  -3, 4,  -5, 0};
	for (std::size_t k = 0; k < expected.size(); ++k)
		EXPECT_NEAR(asIs.jacobian()->data()[k], expected[k], 1e-6) << k;

	STEPRA::JacobianSparseEID symmetric(3, 2, indices.data(), true);
	symmetric.init(&model);
	symmetric.setup(0, y.data(), ydot.data(), nullptr, 0);
	// column 0 lists rows 0 and 1 ((1,0) has no storage), column 1 rows 1 and 2, column 2 row 2
	const std::vector<double> reached = {-1, 0,  -3, 0,  -5, 0};
	for (std::size_t k = 0; k < reached.size(); ++k)
		EXPECT_NEAR(symmetric.jacobian()->data()[k], reached[k], 1e-6) << k;
}


// init() with a model of another size throws and changes nothing; a copy has the pattern and
// zero values; serialised state is the matrix's record and the counter, and a damaged record is
// reported with the Jacobian's own line.
TEST(JacobianSparse, InitCopiesAndSerialisation) {
	test::LinearModel model(7);
	makeTridiagonal(model);
	const CSRPattern p = csrPatternOf(model);
	const unsigned int nnz = static_cast<unsigned int>(p.ja.size());
	const std::vector<unsigned int> indices = eidPatternOf(model, 3);
	test::MessageCapture messages;
	STEPRA::JacobianSparseCSR csr(7, nnz, p.ia.data(), p.ja.data(), nullptr, nullptr);
	STEPRA::JacobianSparseEID eid(7, 3, indices.data(), true);
	eid.setColoringType(STEPRA::JacobianSparseEID::GraphColoring);

	test::LinearModel other(6);
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { csr.init(&other); }, &where), "Mismatching dimensions in JacobianSparseCSR and model.");
	EXPECT_EQ(where, "[JacobianSparseCSR::init]");
	EXPECT_EQ(test::exceptionText([&]() { eid.init(&other); }, &where), "Mismatching dimensions in JacobianSparseEID and model.");
	EXPECT_EQ(where, "[JacobianSparseEID::init]");
	EXPECT_TRUE(csr.m_yMod.empty());
	EXPECT_TRUE(eid.m_yMod.empty());
	// without init() a setup has nothing to work with
	const std::vector<double> y(7, 1.0);
	EXPECT_EQ(csr.setup(0, y.data(), y.data(), nullptr, 0), -1);

	csr.init(&model);
	eid.init(&model);
	const std::vector<double> ydot = derivativesAt(model, y);
	csr.setup(0, y.data(), ydot.data(), nullptr, 0);
	eid.setup(0, y.data(), ydot.data(), nullptr, 0);

	std::unique_ptr<KORNUM::SparseMatrix> csrCopy(csr.createAndReleaseJacobianCopy());
	ASSERT_NE(dynamic_cast<KORNUM::SparseMatrixCSR *>(csrCopy.get()), nullptr);
	EXPECT_EQ(static_cast<KORNUM::SparseMatrixCSR &>(*csrCopy).ja(), p.ja);
	EXPECT_EQ(csrCopy->value(1, 0), 0.0);
	std::unique_ptr<KORNUM::SparseMatrix> eidCopy(eid.createAndReleaseJacobianCopy());
	ASSERT_NE(dynamic_cast<KORNUM::SparseMatrixEID *>(eidCopy.get()), nullptr);
	EXPECT_EQ(static_cast<KORNUM::SparseMatrixEID &>(*eidCopy).index(), indices);

	std::vector<STEPRA::JacobianInterface *> jacobians = {&csr, &eid};
	// the matrices' records: CSR 29 bytes, the values and the row pointers and column indices;
	// element-index 17 bytes, the values and the indices of 7 rows of 3 slots
	const std::vector<std::size_t> matrixSizes = {29 + 8*nnz + 4*(8 + nnz), 17 + (8 + 4)*21};
	const std::vector<std::string> lines = {"Error in Sparse Jacobian CSR deserialization.",
											"Error in Sparse Jacobian EID deserialization."};
	for (std::size_t k = 0; k < jacobians.size(); ++k) {
		SCOPED_TRACE(k);
		STEPRA::JacobianInterface & J = *jacobians[k];
		ASSERT_EQ(J.serializationSize(), matrixSizes[k] + 4);
		std::vector<char> block(J.serializationSize());
		void * cursor = block.data();
		J.serialize(cursor);
		EXPECT_EQ(static_cast<char *>(cursor) - block.data(), static_cast<long>(block.size()));
		const unsigned int evals = J.nRHSEvals();
		EXPECT_GT(evals, 0u);

		// another setup changes the counter; the round trip brings back the saved one
		J.setup(0, y.data(), ydot.data(), nullptr, 0);
		cursor = block.data();
		J.deserialize(cursor);
		EXPECT_EQ(J.nRHSEvals(), evals);
		EXPECT_EQ(static_cast<char *>(cursor) - block.data(), static_cast<long>(block.size()));

		block[0] = 99;	// the matrix type
		cursor = block.data();
		const std::vector<std::string> stack = test::stackTexts([&]() { J.deserialize(cursor); });
		ASSERT_EQ(stack.size(), 2u);
		EXPECT_EQ(stack[0], "Invalid matrix type in binary data storage.");
		EXPECT_EQ(stack[1], lines[k]);
	}
}


// recreate() takes over pattern, values and counter; the Jacobian then works on the new pattern.
TEST(JacobianSparse, Recreate) {
	test::LinearModel model(5);
	makeTridiagonal(model);
	const CSRPattern p = csrPatternOf(model);
	const std::vector<double> y(5, 1.0);
	const std::vector<double> ydot = derivativesAt(model, y);
	test::MessageCapture messages;
	STEPRA::JacobianSparseCSR source(5, static_cast<unsigned int>(p.ja.size()), p.ia.data(), p.ja.data(), nullptr, nullptr);
	source.init(&model);
	source.setup(0, y.data(), ydot.data(), nullptr, 0);
	std::vector<char> block(source.serializationSize());
	void * cursor = block.data();
	source.serialize(cursor);

	// a diagonal Jacobian of the same size takes over the tridiagonal pattern
	const std::vector<unsigned int> ia = {0, 1, 2, 3, 4, 5};
	const std::vector<unsigned int> ja = {0, 1, 2, 3, 4};
	STEPRA::JacobianSparseCSR target(5, 5, ia.data(), ja.data(), nullptr, nullptr);
	target.init(&model);
	cursor = block.data();
	target.recreate(cursor);
	EXPECT_EQ(target.nRHSEvals(), source.nRHSEvals());
	EXPECT_EQ(target.matrix().ja(), p.ja);
	EXPECT_EQ(target.m_colorArrays, source.m_colorArrays);
	target.setup(0, y.data(), ydot.data(), nullptr, 0);
	EXPECT_NEAR(target.jacobian()->value(3, 2), model.a(3, 2), 1e-6);

	block[0] = 4;	// an element-index record where a CSR record belongs
	cursor = block.data();
	const std::vector<std::string> stack = test::stackTexts([&]() { target.recreate(cursor); });
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_EQ(stack[1], "Error in Sparse Jacobian CSR recreation.");
}
