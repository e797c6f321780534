#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <KOR_Exception.h>
#include <KORNUM_SparseMatrixEID.h>
#include <KORNUMC_sparse_matrix.h>

#include "SparseTestHelpers.h"

namespace {

/*! Message and function id of the exception f throws. */
std::pair<std::string, std::string> errorOf(const std::function<void()> & f) {
	try { f(); }
	catch (KOR::Exception & ex) { return {ex.what(), ex.location()}; }
	return {"<no exception>", ""};
}

const char * const RESIZE_ID = "[SparseMatrixEID::resize]";

} // namespace


TEST(SparseMatrixEID, ResizeValidatesEveryRow) {
	struct Case { unsigned int n, m; std::vector<unsigned int> idx; const char * message; };
	const Case cases[] = {
		{0, 5, {}, "Invalid input in n or elementsPerRow."},
		{4, 0, {}, "Invalid input in n or elementsPerRow."},
		{1, 4, {0, 2, 1, 3}, "Invalid index array, column indices must increase monotonically within each matrix row."},
		{1, 4, {0, 1, 1, 2}, "Invalid index array, once an invalid (double) column matrix has found, all following column indices must be the same."},
		{1, 4, {0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu}, "Invalid index array, use of -1 is not allowed (anylonger)."},
		// a valid first row does not hide a bad later one
		{2, 3, {0, 1, 1, 1, 0, 0}, "Invalid index array, column indices must increase monotonically within each matrix row."},
		{2, 3, {0, 1, 1, 0, 0xFFFFFFFFu, 1}, "Invalid index array, use of -1 is not allowed (anylonger)."},
	};
	for (const Case & c : cases) {
		KORNUM::SparseMatrixEID A;
		auto err = errorOf([&] { A.resize(c.n, c.m, c.idx.empty() ? nullptr : c.idx.data()); });
		EXPECT_EQ(err.first, c.message);
		EXPECT_EQ(err.second, RESIZE_ID);
	}

	// valid rows: two real entries plus surplus slots; a row without surplus slots
	KORNUM::SparseMatrixEID A;
	std::vector<unsigned int> ok = {0, 1, 1, 1, 0, 1, 2, 3};
	A.resize(2, 4, ok.data());
	EXPECT_EQ(A.n(), 2u);
	EXPECT_EQ(A.elementsPerRow(), 4u);
	EXPECT_EQ(A.index(), ok);
	EXPECT_EQ(A.dataSize(), 8u);

	// null table: all indices 0; values kept up to the new size, new ones 0
	A(0, 1) = 3.5;
	A.resize(3, 4, nullptr);
	EXPECT_EQ(A.index(), std::vector<unsigned int>(12, 0u));
	EXPECT_EQ(A.data()[1], 3.5);
	EXPECT_EQ(A.data()[11], 0.0);

	KORNUM::SparseMatrixEID empty;
	EXPECT_EQ(empty.data(), nullptr);
	EXPECT_EQ(empty.n(), 0u);
}

TEST(SparseMatrixEID, LookupsStopAtSurplusSlots) {
	// row 1 is {2, 3, 5, 5}
	std::vector<unsigned int> idx = {0, 1, 1, 1, 2, 3, 5, 5, 1, 2, 2, 2, 0, 3, 3, 3, 4, 5, 5, 5, 1, 5, 5, 5};
	KORNUM::SparseMatrixEID A;
	A.resize(6, 4, idx.data());
	double * d = A.data();
	for (unsigned int k = 0; k < 24; ++k)
		d[k] = k + 1;
	d[7] = 0.0;	// surplus slot of row 1

	EXPECT_EQ(A.value(1, 5), 7.0);	// slot 2
	EXPECT_EQ(A.value(1, 4), 0.0);	// the scan stops at slot 2
	EXPECT_EQ(A.value(1, 2), 5.0);
	EXPECT_EQ(A(1, 3), 6.0);
	A(1, 3) = -1.0;
	EXPECT_EQ(A.value(1, 3), -1.0);
	auto err = errorOf([&] { A(1, 4); });
	EXPECT_EQ(err.first, "Index out of range. No element at (1,4) in sparsity pattern.");
	EXPECT_EQ(err.second, "[SparseMatrixEID::setValue]");
	EXPECT_EQ(A.storageIndex(1, 5), 1u * 4 + 2);
	EXPECT_EQ(A.storageIndex(1, 7), 24u);
	EXPECT_EQ(A.storageIndex(1, 7), A.dataSize());
}

TEST(SparseMatrixEID, AddIdentityTouchesOnlyTheFirstDiagonalSlot) {
	// row 0: {0, 0, 0} (diagonal repeated in surplus slots); row 1: {0, 2, 2} (no diagonal)
	std::vector<unsigned int> idx = {0, 0, 0, 0, 2, 2, 1, 2, 2};
	KORNUM::SparseMatrixEID A;
	A.resize(3, 3, idx.data());
	A.addIdentityMatrix();
	std::vector<double> v(A.data(), A.data() + 9);
	EXPECT_EQ(v, (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST(SparseMatrixEID, MultiplyFactoriseAndSolve) {
	// five-point stencil on a 4 x 3 grid with surplus slots (m = 7)
	const unsigned int nx = 4, ny = 3, n = nx * ny, m = 7;
	std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
	std::vector<double> vals = test::randomValues(idx, m, 3);
	KORNUM::SparseMatrixEID A;
	A.resize(n, m, idx.data());
	std::copy(vals.begin(), vals.end(), A.data());
	test::Dense D = test::denseFromEID(n, m, idx, vals);

	std::vector<double> x = test::randomVector(n, 4), y(n);
	A.multiply(x.data(), y.data());
	EXPECT_LT(test::maxAbsDiff(y, D.times(x)), 1e-13);

	// one ILU-preconditioned Richardson iteration sequence converges to A^-1 b
	std::vector<double> b = D.times(x);
	KORNUM::SparseMatrixEID P = A;	// value copy: the factors do not touch A
	EXPECT_EQ(P.ilu(), 0);
	std::vector<double> z(n, 0.0), r(n), Az(n);
	for (int it = 0; it < 40; ++it) {
		A.multiply(z.data(), Az.data());
		for (unsigned int i = 0; i < n; ++i)
			r[i] = b[i] - Az[i];
		P.backsolveILU(r.data());
		for (unsigned int i = 0; i < n; ++i)
			z[i] += r[i];
	}
	EXPECT_LT(test::maxAbsDiff(z, x), 1e-12);
	EXPECT_EQ(std::vector<double>(A.data(), A.data() + n * m), vals);

	// a zero pivot is reported, not thrown
	KORNUM::SparseMatrixEID S;
	std::vector<unsigned int> i2 = {0, 1, 0, 1};
	S.resize(2, 2, i2.data());
	S(0, 0) = 1; S(0, 1) = 1; S(1, 0) = 1; S(1, 1) = 1;
	EXPECT_EQ(S.ilu(), 2);
}

TEST(SparseMatrixEID, SolutionGivesTheKernelsBitsAfterEveryWayToAPattern) {
	// resize, copy, deserialise and recreate: the solution of the matrix stays that of the plain kernel
	const unsigned int nx = 5, ny = 4, n = nx * ny, m = 7;
	const std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
	std::vector<double> factors = test::randomValues(idx, m, 41);
	ASSERT_EQ(kornum_spmat_eid_ilu(n, m, idx.data(), factors.data()), 0);
	const std::vector<double> rhs = test::randomVector(n, 42);
	std::vector<double> expected = rhs;
	kornum_spmat_eid_backsolve(n, m, idx.data(), factors.data(), expected.data());

	auto solve = [&rhs](const KORNUM::SparseMatrixEID & A) {
		std::vector<double> b = rhs;
		A.backsolveILU(b.data());
		return b;
	};
	KORNUM::SparseMatrixEID A;
	A.resize(n, m, idx.data());
	std::copy(factors.begin(), factors.end(), A.data());
	EXPECT_EQ(solve(A), expected);

	KORNUM::SparseMatrixEID copy = A;
	EXPECT_EQ(solve(copy), expected);

	std::vector<unsigned char> buffer(A.serializationSize());
	void * cursor = buffer.data();
	A.serialize(cursor);
	KORNUM::SparseMatrixEID restored;
	cursor = buffer.data();
	restored.recreate(cursor);
	EXPECT_EQ(solve(restored), expected);

	// a matrix of another pattern of the same size takes on the stored one
	KORNUM::SparseMatrixEID other;
	std::vector<unsigned int> diagonalOnly(static_cast<std::size_t>(n) * m);
	for (unsigned int i = 0; i < n; ++i)
		std::fill(diagonalOnly.begin() + i * m, diagonalOnly.begin() + (i + 1) * m, i);
	other.resize(n, m, diagonalOnly.data());
	cursor = buffer.data();
	other.deserialize(cursor);
	EXPECT_EQ(solve(other), expected);

	// a matrix resized again solves on its new pattern
	A.resize(n, m, diagonalOnly.data());
	std::fill(A.data(), A.data() + n * m, 0.0);
	for (unsigned int i = 0; i < n; ++i)
		A(i, i) = 2.0;
	std::vector<double> halved = solve(A);
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_EQ(halved[i], rhs[i] / 2.0);
}

TEST(SparseMatrixEID, SerialisationRoundTripAndRecordLayout) {
	std::vector<unsigned int> idx = {0, 1, 0, 1, 1, 2};
	KORNUM::SparseMatrixEID A;
	A.resize(3, 2, idx.data());
	for (unsigned int k = 0; k < 6; ++k)
		A.data()[k] = 0.5 * k;
	EXPECT_EQ(A.serializationSize(), 89u);	// 17 + 48 + 24

	std::vector<char> buf(A.serializationSize() + 8, 0);
	void * cursor = buf.data();
	A.serialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 89);
	EXPECT_EQ(buf[0], 4);
	unsigned int n, m, count;
	std::memcpy(&n, &buf[1], 4);
	std::memcpy(&m, &buf[5], 4);
	std::memcpy(&count, &buf[9], 4);
	EXPECT_EQ(n, 3u);
	EXPECT_EQ(m, 2u);
	EXPECT_EQ(count, 6u);
	double v5;
	std::memcpy(&v5, &buf[13 + 5 * 8], 8);
	EXPECT_EQ(v5, 2.5);
	std::memcpy(&count, &buf[61], 4);
	EXPECT_EQ(count, 6u);

	// recreate into a default-constructed matrix
	KORNUM::SparseMatrixEID B;
	cursor = buf.data();
	B.recreate(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 89);
	EXPECT_EQ(B.n(), 3u);
	EXPECT_EQ(B.elementsPerRow(), 2u);
	EXPECT_EQ(B.index(), idx);
	EXPECT_EQ(B.value(2, 2), 2.5);

	// deserialize into a matrix of the same shape restores the values
	KORNUM::SparseMatrixEID C;
	C.resize(3, 2, idx.data());
	cursor = buf.data();
	C.deserialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 89);
	EXPECT_EQ(std::vector<double>(C.data(), C.data() + 6), std::vector<double>(A.data(), A.data() + 6));

	// a default-constructed matrix round-trips too
	KORNUM::SparseMatrixEID E, F;
	EXPECT_EQ(E.serializationSize(), 17u);
	std::vector<char> small(17);
	cursor = small.data();
	E.serialize(cursor);
	cursor = small.data();
	F.recreate(cursor);
	EXPECT_EQ(F.n(), 0u);
}

TEST(SparseMatrixEID, ReadersRejectForeignOrCorruptRecords) {
	std::vector<unsigned int> idx = {0, 1, 0, 1, 1, 2};
	KORNUM::SparseMatrixEID A;
	A.resize(3, 2, idx.data());
	std::vector<char> rec(A.serializationSize());
	void * cursor = rec.data();
	A.serialize(cursor);

	auto deserializeInto = [](KORNUM::SparseMatrixEID & M, std::vector<char> r) {
		return errorOf([&] { void * c = r.data(); M.deserialize(c); });
	};
	auto recreateFrom = [](std::vector<char> r) {
		KORNUM::SparseMatrixEID M;
		return errorOf([&] { void * c = r.data(); M.recreate(c); });
	};
	const std::string DIM = "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
	const std::string TYPE = "Invalid matrix type in binary data storage.";
	const std::string BAD = "Inconsistent binary matrix data.";

	KORNUM::SparseMatrixEID other;
	other.resize(3, 3, nullptr);
	EXPECT_EQ(deserializeInto(other, rec), std::make_pair(DIM, std::string("[SparseMatrixEID::deserialize]")));
	other.resize(2, 2, nullptr);
	EXPECT_EQ(deserializeInto(other, rec).first, DIM);

	std::vector<char> wrongType = rec;
	wrongType[0] = 5;
	EXPECT_EQ(deserializeInto(A, wrongType), std::make_pair(TYPE, std::string("[SparseMatrixEID::deserialize]")));
	EXPECT_EQ(recreateFrom(wrongType), std::make_pair(TYPE, std::string("[SparseMatrixEID::recreate]")));

	auto setWord = [](std::vector<char> r, std::size_t pos, unsigned int v) {
		std::memcpy(&r[pos], &v, 4);
		return r;
	};
	// counts that do not match n*m, an n*m that overflows, n without m,
	// and a column index outside the matrix
	const std::vector<char> corrupt[] = {
		setWord(rec, 9, 7),								// value count
		setWord(rec, 61, 5),							// index count
		setWord(setWord(rec, 1, 0x10000u), 5, 0x10000u),	// n*m beyond 32 bits
		setWord(setWord(rec, 1, 3), 5, 0),				// m = 0 with n = 3
		setWord(rec, 65 + 4 * 5, 3),					// last index = n
	};
	for (const std::vector<char> & r : corrupt)
		EXPECT_EQ(recreateFrom(r), std::make_pair(BAD, std::string("[SparseMatrixEID::recreate]")));
	EXPECT_EQ(deserializeInto(A, setWord(rec, 65 + 4 * 5, 3)), std::make_pair(BAD, std::string("[SparseMatrixEID::deserialize]")));
}
