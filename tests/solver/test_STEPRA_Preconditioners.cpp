#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <KORNUM_SparseMatrixCSR.h>
#include <KORNUM_SparseMatrixEID.h>

#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_JacobianDense.h>
#include <STEPRA_JacobianSparse.h>
#include <STEPRA_LESGMRES.h>
#include <STEPRA_PrecondBand.h>
#include <STEPRA_PrecondILU.h>
#include <STEPRA_PrecondILUT.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

/*! A sparse Jacobian with values set by the test (compressed-row or element-index storage). */
class FixedSparseJacobian : public STEPRA::JacobianSparse {
public:
	/*! Compressed-row storage of the dense matrix 'a' (n x n by rows), entries where a != 0
		or on the diagonal.
	*/
	FixedSparseJacobian(unsigned int n, const std::vector<double> & a) {
		std::vector<unsigned int> ia{0}, ja;
		std::vector<double> values;
		for (unsigned int i = 0; i < n; ++i) {
			for (unsigned int j = 0; j < n; ++j)
				if (a[i*n + j] != 0 || i == j) {
					ja.push_back(j);
					values.push_back(a[i*n + j]);
				}
			ia.push_back(static_cast<unsigned int>(ja.size()));
		}
		KORNUM::SparseMatrixCSR * csr = new KORNUM::SparseMatrixCSR;
		csr->resize(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data(), nullptr, nullptr);
		std::copy(values.begin(), values.end(), csr->data());
		m_matrix.reset(csr);
	}
	/*! Element-index storage with the given slots (n*slots indices) and values. */
	FixedSparseJacobian(unsigned int n, unsigned int slots, const std::vector<unsigned int> & indices,
						const std::vector<double> & values)
	{
		KORNUM::SparseMatrixEID * eid = new KORNUM::SparseMatrixEID;
		eid->resize(n, slots, indices.data());
		std::copy(values.begin(), values.end(), eid->data());
		m_matrix.reset(eid);
	}

	void init(STEPRA::ModelInterface *) override {}
	int setup(double, const double *, const double *, const double *, double) override { return 0; }
	int jacTimesVec(const double * v, double * Jv) const override {
		m_matrix->multiply(v, Jv);
		return 0;
	}
	KORNUM::SparseMatrix * createAndReleaseJacobianCopy() const override {
		if (const KORNUM::SparseMatrixCSR * csr = dynamic_cast<const KORNUM::SparseMatrixCSR *>(m_matrix.get())) {
			KORNUM::SparseMatrixCSR * copy = new KORNUM::SparseMatrixCSR;
			copy->resize(csr->n(), csr->nnz(), csr->ia().data(), csr->ja().data(), nullptr, nullptr);
			return copy;
		}
		const KORNUM::SparseMatrixEID & eid = dynamic_cast<const KORNUM::SparseMatrixEID &>(*m_matrix);
		KORNUM::SparseMatrixEID * copy = new KORNUM::SparseMatrixEID;
		copy->resize(eid.n(), eid.elementsPerRow(), eid.index().data());
		return copy;
	}
	const KORNUM::SparseMatrix * jacobian() const override { return m_matrix.get(); }

	std::unique_ptr<KORNUM::SparseMatrix>	m_matrix;
};


/*! A tridiagonal test matrix of n unknowns by rows, non-symmetric. */
std::vector<double> tridiagonal(unsigned int n) {
	std::vector<double> a(n*n, 0.0);
	for (unsigned int i = 0; i < n; ++i) {
		a[i*n + i] = -2.0 - 0.25*i;
		if (i > 0)
			a[i*n + i - 1] = 1.0 + 0.1*i;
		if (i + 1 < n)
			a[i*n + i + 1] = 0.75;
	}
	return a;
}


/*! (I - gamma*A)*z - r, the largest entry by magnitude (A by rows). */
double residual(const std::vector<double> & a, double gamma, const std::vector<double> & z, const std::vector<double> & r) {
	const std::size_t n = z.size();
	double largest = 0;
	for (std::size_t i = 0; i < n; ++i) {
		double s = z[i] - r[i];
		for (std::size_t j = 0; j < n; ++j)
			s -= gamma*a[i*n + j]*z[j];
		largest = std::max(largest, std::fabs(s));
	}
	return largest;
}


/*! The preconditioner's solve of r. */
std::vector<double> solved(STEPRA::PrecondInterface & precond, const std::vector<double> & r, double gamma, int lr = 2) {
	std::vector<double> z(r.size(), -99.0);
	EXPECT_EQ(precond.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), gamma, 0, lr), 0);
	return z;
}


class PreconditionerTest : public ::testing::Test {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


// Band preconditioner over a dense Jacobian of J = [[-2, 1], [1, -2]]: with mu = ml = 0 it is the
// diagonal of I - gamma*J (gamma 0.5: 2, so z = r/2); a setup with jacOk true rebuilds it for a
// new gamma (1: 3) from the saved band without the Jacobian; mu = ml = 1 takes the whole matrix.
TEST_F(PreconditionerTest, BandOverDenseJacobian) {
	test::LinearModel model(2);
	model.a(0, 0) = -2;
	model.a(0, 1) = 1;
	model.a(1, 0) = 1;
	model.a(1, 1) = -2;
	STEPRA::IntegratorImplicitEuler integrator;
	STEPRA::JacobianDense jacobian;
	jacobian.init(&model);
	const std::vector<double> y = {1, 1};
	const std::vector<double> ydot = {-1, -1};
	jacobian.setup(0, y.data(), ydot.data(), nullptr, 0);

	STEPRA::PrecondBand diagonal(0, 0, STEPRA::PrecondInterface::PT_Right);
	diagonal.init(&model, &integrator, &jacobian);
	EXPECT_EQ(m_messages.m_entries.back().text,
			  "PrecondBand uses provided JacobianInterface implementation to retrieve Jacobian data.\n");
	bool jacUpdated = false;
	EXPECT_EQ(diagonal.setup(0, y.data(), ydot.data(), nullptr, false, jacUpdated, 0.5), 0);
	EXPECT_TRUE(jacUpdated);
	std::vector<double> z = solved(diagonal, {4, -6}, 0.5);
	EXPECT_NEAR(z[0], 2, 1e-7);
	EXPECT_NEAR(z[1], -3, 1e-7);

	// the Jacobian changes; jacOk true keeps the saved band
	jacobian.m_data.assign(4, 100.0);
	EXPECT_EQ(diagonal.setup(0, y.data(), ydot.data(), nullptr, true, jacUpdated, 1.0), 0);
	EXPECT_FALSE(jacUpdated);
	z = solved(diagonal, {3, 6}, 1.0);
	EXPECT_NEAR(z[0], 1, 1e-7);
	EXPECT_NEAR(z[1], 2, 1e-7);
	EXPECT_EQ(diagonal.nRHSEvals(), 0u);

	jacobian.setup(0, y.data(), ydot.data(), nullptr, 0);
	STEPRA::PrecondBand full(1, 1, STEPRA::PrecondInterface::PT_Right);
	full.init(&model, &integrator, &jacobian);
	full.setup(0, y.data(), ydot.data(), nullptr, false, jacUpdated, 0.5);
	// I - 0.5*J = [[2, -0.5], [-0.5, 2]]; z = (1, 2) gives r = (1, 3.5)
	z = solved(full, {1, 3.5}, 0.5);
	EXPECT_NEAR(z[0], 1, 1e-7);
	EXPECT_NEAR(z[1], 2, 1e-7);

	// serialised: the factors and the saved band; a restored preconditioner solves as before
	ASSERT_EQ(full.serializationSize(), 2*full.m_P->serializationSize());
	std::vector<char> block(full.serializationSize());
	void * cursor = block.data();
	full.serialize(cursor);
	full.setup(0, y.data(), ydot.data(), nullptr, true, jacUpdated, 5.0);
	cursor = block.data();
	full.deserialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - block.data(), static_cast<long>(block.size()));
	z = solved(full, {1, 3.5}, 0.5);
	EXPECT_NEAR(z[1], 2, 1e-7);
}


// Over a sparse Jacobian (compressed-row or element-index) the band takes the entries within the
// half-bandwidths and drops the others; any other Jacobian cannot be taken over.
TEST_F(PreconditionerTest, BandOverSparseJacobians) {
	const unsigned int n = 5;
	std::vector<double> a = tridiagonal(n);
	a[0*n + 3] = 7;		// outside a band of 1
	test::LinearModel model(n);
	STEPRA::IntegratorImplicitEuler integrator;
	FixedSparseJacobian csr(n, a);
	std::vector<unsigned int> indices;
	std::vector<double> values;
	for (unsigned int i = 0; i < n; ++i) {
		std::vector<unsigned int> cols;
		for (unsigned int j = 0; j < n; ++j)
			if (a[i*n + j] != 0) {
				cols.push_back(j);
				values.push_back(a[i*n + j]);
			}
		while (cols.size() < 4) {
			cols.push_back(cols.back());
			values.push_back(0);
		}
		indices.insert(indices.end(), cols.begin(), cols.end());
	}
	FixedSparseJacobian eid(n, 4, indices, values);
	std::vector<double> band = a;
	band[0*n + 3] = 0;
	const std::vector<double> r = {1, -2, 3, 0.5, 2};
	for (const FixedSparseJacobian * J : {&csr, &eid}) {
		STEPRA::PrecondBand precond(1, 1, STEPRA::PrecondInterface::PT_Right);
		precond.init(&model, &integrator, J);
		bool jacUpdated = false;
		ASSERT_EQ(precond.setup(0, nullptr, nullptr, nullptr, false, jacUpdated, 0.7), 0);
		EXPECT_LE(residual(band, 0.7, solved(precond, r, 0.7), r), 1e-12);
	}

	test::CountingJacobian other;
	STEPRA::PrecondBand precond(1, 1, STEPRA::PrecondInterface::PT_Right);
	precond.init(&model, &integrator, &other);
	bool jacUpdated = false;
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { precond.setup(0, nullptr, nullptr, nullptr, false, jacUpdated, 1); }, &where),
			  "No transfer algorithm from selected Jacobian matrix implementation toBand preconditioner implemented, "
			  "currently supported are JacobianDense and JacobianSparse!");
	EXPECT_EQ(where, "[PrecondBand::setupODE]");
}


// With ml != mu, or without Jacobian, the band preconditioner hands its work to CVODE's band
// preconditioner module; the implicit Euler integrator has no such module.
TEST_F(PreconditionerTest, BandHandsOverToCVODE) {
	test::DecayModel model(4, 1e-4, 60, 7200);
	STEPRA::JacobianDense jacobian;
	jacobian.init(&model);
	for (int withJacobian = 0; withJacobian < 2; ++withJacobian) {
		SCOPED_TRACE(withJacobian);
		m_messages.m_entries.clear();
		STEPRA::IntegratorSundialsCVODE cvode;
		STEPRA::LESGMRES gmres;
		STEPRA::PrecondBand precond(withJacobian ? 1 : 2, 2, STEPRA::PrecondInterface::PT_Left);
		cvode.init(&model, 0, model.y0(), &gmres, &precond, withJacobian ? &jacobian : nullptr);
		bool found = false;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.text == "Using Sundials::BandPrec implementation which generates Jacobian data itself.\n") {
				found = true;
				EXPECT_EQ(e.functionId, "[PrecondBand::init]");
				EXPECT_EQ(e.level, 2);
			}
		EXPECT_TRUE(found);
		EXPECT_EQ(precond.serializationSize(), 0u);
		// CVODE's module preconditions the steps
		while (cvode.t() < 7200)
			ASSERT_EQ(cvode.step(), 1);
		EXPECT_NEAR(cvode.yOut(7200)[0], std::exp(-0.72), 1e-4);
		gmres.updateSUNDIALSStatistics();
		EXPECT_GT(gmres.m_statNumPrecSolves, 0u);
	}

	STEPRA::IntegratorImplicitEuler euler;
	for (int withJacobian = 0; withJacobian < 2; ++withJacobian) {
		STEPRA::PrecondBand precond(withJacobian ? 1 : 2, 2, STEPRA::PrecondInterface::PT_Left);
		std::string where;
		EXPECT_EQ(test::exceptionText([&]() { precond.init(&model, &euler, withJacobian ? &jacobian : nullptr); }, &where),
				  "No band preconditioner implementation available for ml != mu or missig Jacobian interface.");
		EXPECT_EQ(where, "[PrecondBand::init]");
	}
}


// ILU(0) of a tridiagonal matrix is its exact LU: the solve inverts I - gamma*J, over a
// compressed-row or an element-index Jacobian; gamma 0 makes it the identity. ILUT with a fill
// limit of 1 is exact as well, and copies an element-index pattern without its repeated slots.
TEST_F(PreconditionerTest, ILUAndILUT) {
	const unsigned int n = 6;
	const std::vector<double> a = tridiagonal(n);
	FixedSparseJacobian csr(n, a);
	std::vector<unsigned int> indices;
	std::vector<double> values;
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int first = i > 0 ? i - 1 : 0;
		const unsigned int last = std::min(n - 1, i + 1);
		for (unsigned int s = 0; s < 4; ++s) {
			const unsigned int j = std::min(first + s, last);
			indices.push_back(j);
			values.push_back(first + s <= last ? a[i*n + j] : 0.0);
		}
	}
	FixedSparseJacobian eid(n, 4, indices, values);
	test::LinearModel model(n);
	STEPRA::IntegratorImplicitEuler integrator;
	const std::vector<double> r = {1, 2, -1, 0.5, 3, -2};
	for (const FixedSparseJacobian * J : {&csr, &eid}) {
		STEPRA::PrecondILU ilu(STEPRA::PrecondInterface::PT_Right);
		STEPRA::PrecondILUT ilut(STEPRA::PrecondInterface::PT_Right, 1);
		for (STEPRA::PrecondInterface * P : std::vector<STEPRA::PrecondInterface *>{&ilu, &ilut}) {
			P->init(&model, &integrator, J);
			bool jacUpdated = true;
			ASSERT_EQ(P->setup(0, nullptr, nullptr, nullptr, false, jacUpdated, 0.8), 0);
			EXPECT_TRUE(jacUpdated);		// not written
			EXPECT_LE(residual(a, 0.8, solved(*P, r, 0.8), r), 1e-12);
			ASSERT_EQ(P->setup(0, nullptr, nullptr, nullptr, false, jacUpdated, 0.0), 0);
			EXPECT_EQ(solved(*P, r, 0.0), r);
			EXPECT_EQ(P->nRHSEvals(), 0u);
		}
		// 3n - 2 values without the repeated slots
		EXPECT_EQ(ilut.m_matrix->nnz(), 3*n - 2);
		EXPECT_EQ(ilu.serializationSize(), 8*static_cast<std::size_t>(J->jacobian()->dataSize()));
		EXPECT_EQ(ilut.serializationSize(), 8*static_cast<std::size_t>(3*n - 2));

		// the saved values of the copy (the ILU factors) come back
		bool flag = false;
		ilu.setup(0, nullptr, nullptr, nullptr, false, flag, 0.8);
		std::vector<char> block(ilu.serializationSize());
		void * cursor = block.data();
		ilu.serialize(cursor);
		ilu.setup(0, nullptr, nullptr, nullptr, false, flag, 3.0);
		cursor = block.data();
		ilu.deserialize(cursor);
		EXPECT_LE(residual(a, 0.8, solved(ilu, r, 0.8), r), 1e-12);
	}

	test::CountingJacobian dense;
	STEPRA::PrecondILU ilu(STEPRA::PrecondInterface::PT_Right);
	STEPRA::PrecondILUT ilut(STEPRA::PrecondInterface::PT_Right, 2);
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { ilu.init(&model, &integrator, &dense); }, &where),
			  "PrecondILU requires a sparse Jacobian (JacobianSparseCSR or JacobianSparseEID).");
	EXPECT_EQ(where, "[PrecondILU::init]");
	EXPECT_EQ(test::exceptionText([&]() { ilut.init(&model, &integrator, nullptr); }, &where),
			  "PrecondILUT requires a sparse Jacobian (JacobianSparseCSR or JacobianSparseEID).");
	EXPECT_EQ(where, "[PrecondILUT::init]");
}


// A factorisation that meets a zero row: the ILUT kernel reports it on standard output, the set-up
// still returns 0, and the solve works with the partial factors, the empty rows acting as identity.
TEST_F(PreconditionerTest, ILUTWithZeroRow) {
	const unsigned int n = 4;
	// row 2 of I - 1*J vanishes: J(2,2) = 1 and nothing else in the row
	std::vector<double> a = tridiagonal(n);
	a[2*n + 1] = 0;
	a[2*n + 2] = 1;
	a[2*n + 3] = 0;
	FixedSparseJacobian J(n, a);
	test::LinearModel model(n);
	STEPRA::IntegratorImplicitEuler integrator;
	STEPRA::PrecondILUT ilut(STEPRA::PrecondInterface::PT_Right, 2);
	ilut.init(&model, &integrator, &J);
	bool jacUpdated = false;
	testing::internal::CaptureStdout();
	const int result = ilut.setup(0, nullptr, nullptr, nullptr, false, jacUpdated, 1.0);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "ilut: zero row encountered.\n");
	EXPECT_EQ(result, 0);
	const std::vector<double> r = {1, 2, 3, 4};
	const std::vector<double> z = solved(ilut, r, 1.0);
	EXPECT_EQ(z[2], 3);
	EXPECT_EQ(z[3], 4);
	// rows 0 and 1 hold the factors of their part: (I - J) restricted to them, with z[2] known
	const double r1 = r[1] + a[1*n + 2]*z[2];
	const double a00 = 1 - a[0], a01 = -a[1], a10 = -a[n], a11 = 1 - a[n + 1];
	const double det = a00*a11 - a01*a10;
	EXPECT_NEAR(z[0], (r[0]*a11 - a01*r1)/det, 1e-12);
	EXPECT_NEAR(z[1], (a00*r1 - a10*r[0])/det, 1e-12);
}
