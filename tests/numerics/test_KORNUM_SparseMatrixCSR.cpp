/*
 * Checks a compressed-row sparse matrix: building it from a fixed-width element-index table,
 * element access, products, incomplete factorisation and binary records. The row pointers ia and
 * column indices ja fix the pattern, and the values lie in the same order as ja. Optional
 * transposed tables, made by generateTransposedIndex() and handed to resize(), decide which
 * factorisation variant ilu() runs. The pattern has to be set before values are parsed or written,
 * and ilu() has to run before backsolveILU(). Reference results come from a small dense matrix,
 * the element-index matrix and hand-computed numbers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <KOR_Exception.h>
#include <KORNUM_SparseMatrixCSR.h>
#include <KORNUM_SparseMatrixEID.h>

#include "SparseTestHelpers.h"

namespace {

std::pair<std::string, std::string> errorOf(const std::function<void()> & f) {
	try { f(); }
	catch (KOR::Exception & ex) { return {ex.what(), ex.location()}; }
	// Stands for "nothing was thrown"; it equals none of the expected messages, so the comparison
	// fails and prints it.
	return {"<no exception>", ""};
}

typedef std::vector<unsigned int> UVec;

} // namespace


TEST(SparseMatrixCSR, PatternAndValuesFromElementIndexTable) {
	// Three rows of three columns each; a row with fewer entries is filled up by repeating a
	// column. Without the repeats the rows are {0, 1}, {0, 1, 2} and {1, 2}, which gives 2 + 3 + 2
	// = 7 entries.
	const UVec eid = {0, 1, 1, 0, 1, 2, 1, 2, 2};
	KORNUM::SparseMatrixCSR A;
	A.resizeFromEID(3, 3, eid.data());
	EXPECT_EQ(A.n(), 3u);
	EXPECT_EQ(A.nnz(), 7u);
	EXPECT_EQ(A.ia(), (UVec{0, 2, 5, 7}));
	EXPECT_EQ(A.ja(), (UVec{0, 1, 0, 1, 2, 1, 2}));
	EXPECT_FALSE(A.hasTransposedIndex());
	EXPECT_EQ(A.dataSize(), 7u);

	// The values at the repeated positions 2 and 8 (12 and 18) must not reach the matrix: the
	// first occurrence of a column supplies its value, and repeats are neither added nor copied
	// over it.
	const std::vector<double> vals = {10, 11, 12, 13, 14, 15, 16, 17, 18};
	A.parseFromEID(3, 3, eid.data(), vals.data());
	// EID positions 0, 1, 3, 4, 5, 6 and 7
	EXPECT_EQ(std::vector<double>(A.data(), A.data() + 7), (std::vector<double>{10, 11, 13, 14, 15, 16, 17}));

	const char * const PARSE = "[SparseMatrixCSR::parseFromEID]";
	const std::string WRONG = "Wrong matrix size! Call 'resizeFromEID' before parsing!";
	// the size tests come before the argument tests
	EXPECT_EQ(errorOf([&] { A.parseFromEID(4, 0, nullptr, nullptr); }), std::make_pair(WRONG, std::string(PARSE)));
	EXPECT_EQ(errorOf([&] { A.parseFromEID(3, 2, eid.data(), vals.data()); }).first, WRONG);	// 6 < nnz
	// A row width of 0 gives 3 * 0 = 0 < 7, so it is reported as a wrong size and not as an
	// invalid argument.
	EXPECT_EQ(errorOf([&] { A.parseFromEID(3, 0, eid.data(), vals.data()); }).first, WRONG);
	// with n = 1 and m = 7, 7 >= nnz holds and the argument tests follow
	KORNUM::SparseMatrixCSR B;
	// Column 0 seven times is a single distinct entry, so the table is far larger than the pattern
	// and the size test passes.
	const UVec one = {0, 0, 0, 0, 0, 0, 0};
	B.resizeFromEID(1, 7, one.data());
	EXPECT_EQ(B.nnz(), 1u);
	EXPECT_EQ(errorOf([&] { B.parseFromEID(1, 0, one.data(), vals.data()); }).first, WRONG);
	EXPECT_EQ(errorOf([&] { B.parseFromEID(1, 7, nullptr, vals.data()); }).first, "Invalid input in indices.");
	EXPECT_EQ(errorOf([&] { B.parseFromEID(1, 7, one.data(), nullptr); }).first, "Invalid input in data.");
	// a table with more distinct entries than the pattern
	const UVec more = {0, 1, 2, 0, 1, 2, 0, 1, 2};
	// 3 * 3 = 9 positions satisfy the size test against 7 entries, so the mismatch can only be
	// found by comparing the entries themselves: this table has 9 distinct ones.
	EXPECT_EQ(errorOf([&] { A.parseFromEID(3, 3, more.data(), vals.data()); }).first, WRONG);
	// and one with fewer
	const UVec fewer = {0, 0, 0, 0, 1, 1, 1, 2, 2};
	// Here the rows reduce to {0}, {0, 1} and {1, 2}, only 5 entries for a pattern of 7.
	EXPECT_EQ(errorOf([&] { A.parseFromEID(3, 3, fewer.data(), vals.data()); }).first, WRONG);

	const char * const RFE = "[SparseMatrixCSR::resizeFromEID]";
	EXPECT_EQ(errorOf([&] { A.resizeFromEID(0, 3, eid.data()); }), std::make_pair(std::string("Invalid input in n."), std::string(RFE)));
	EXPECT_EQ(errorOf([&] { A.resizeFromEID(3, 0, eid.data()); }).first, "Invalid input in elementsPerRow.");
	EXPECT_EQ(errorOf([&] { A.resizeFromEID(3, 3, nullptr); }).first, "Invalid input in indices.");
	EXPECT_EQ(errorOf([&] { A.resize(0, 3, eid.data(), eid.data(), nullptr, nullptr); }),
			  std::make_pair(std::string("Invalid input in n or nnz."), std::string("[SparseMatrixCSR::resize]")));
	EXPECT_EQ(errorOf([&] { A.resize(3, 0, eid.data(), eid.data(), nullptr, nullptr); }).first, "Invalid input in n or nnz.");
}

TEST(SparseMatrixCSR, LookupsAndIdentity) {
	// rows 0: {0, 2}, 1: {1}, 2: {0, 2}
	const UVec ia = {0, 2, 3, 5}, ja = {0, 2, 1, 0, 2};
	// With the values 1 to 5 in storage order the matrix has the rows (1, 0, 2), (0, 3, 0) and (4,
	// 0, 5).
	KORNUM::SparseMatrixCSR A;
	A.resize(3, 5, ia.data(), ja.data(), nullptr, nullptr);
	for (unsigned int k = 0; k < 5; ++k)
		A.data()[k] = k + 1;
	EXPECT_EQ(A.value(2, 0), 4.0);
	EXPECT_EQ(A.value(0, 1), 0.0);
	EXPECT_EQ(A.storageIndex(2, 2), 4u);
	// An entry outside the pattern is reported as nnz, here 5, one past the last valid storage
	// position. Callers have to test for it before indexing data().
	EXPECT_EQ(A.storageIndex(1, 0), 5u);
	A(1, 1) = 7;
	EXPECT_EQ(A.value(1, 1), 7.0);
	// value() can answer 0 for an absent entry, but operator() returns something that can be
	// assigned to and has no storage to offer, so it throws.
	auto err = errorOf([&] { A(1, 2); });
	EXPECT_EQ(err.first, "Index out of range. No element at (1,2) in sparsity pattern.");
	EXPECT_EQ(err.second, "[SparseMatrixCSR::operator()]");
	// Only the diagonal entries at storage positions 0, 2 and 4 grow by one: 1 to 2, 7 to 8 (set
	// through operator() above) and 5 to 6.
	A.addIdentityMatrix();
	EXPECT_EQ(std::vector<double>(A.data(), A.data() + 5), (std::vector<double>{2, 2, 8, 4, 6}));
}

TEST(SparseMatrixCSR, TransposedIndex) {
	UVec iaT, jaT;
	// iaT and jaT list the rows of each column, in ascending order. For a symmetric pattern they
	// equal ia and ja, as in this case and the next.
	KORNUM::SparseMatrixCSR::generateTransposedIndex({0, 2, 3, 5}, {0, 2, 1, 0, 2}, iaT, jaT);
	EXPECT_EQ(iaT, (UVec{0, 2, 3, 5}));
	EXPECT_EQ(jaT, (UVec{0, 2, 1, 0, 2}));
	KORNUM::SparseMatrixCSR::generateTransposedIndex({0, 1, 3}, {1, 0, 1}, iaT, jaT);
	EXPECT_EQ(iaT, (UVec{0, 1, 3}));
	EXPECT_EQ(jaT, (UVec{1, 0, 1}));
	// non-symmetric: rows 0: {0, 3}, 1: {0, 1}, 2: {1, 2}, 3: {0, 2, 3}
	KORNUM::SparseMatrixCSR::generateTransposedIndex({0, 2, 4, 6, 9}, {0, 3, 0, 1, 1, 2, 0, 2, 3}, iaT, jaT);
	// Column 0 occurs in rows 0, 1 and 3, column 1 in rows 1 and 2, column 2 in rows 2 and 3,
	// column 3 in rows 0 and 3; the running counts are 0, 3, 5, 7, 9.
	EXPECT_EQ(iaT, (UVec{0, 3, 5, 7, 9}));
	EXPECT_EQ(jaT, (UVec{0, 1, 3, 1, 2, 2, 3, 0, 3}));
	// a column outside the matrix is rejected instead of written out of bounds
	EXPECT_THROW(KORNUM::SparseMatrixCSR::generateTransposedIndex({0, 1, 2}, {0, 2}, iaT, jaT), KOR::Exception);
}

TEST(SparseMatrixCSR, FactorisationVariantFollowsTransposedTables) {
	// non-symmetric pattern: only with the transposed tables is row 1 updated
	// through column 0 (row 0 has no entry in column 1)
	// rows 0: {0, 2}, 1: {0, 1, 2}, 2: {2}
	const UVec ia = {0, 2, 5, 6}, ja = {0, 2, 0, 1, 2, 2};
	UVec iaT, jaT;
	KORNUM::SparseMatrixCSR::generateTransposedIndex(ia, ja, iaT, jaT);
	const std::vector<double> vals = {2, 1, 4, 3, 5, 6};
	test::Dense A(3);
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int k = ia[i]; k < ia[i + 1]; ++k)
			A(i, ja[k]) = vals[k];
	// exact LU: no fill-in arises, so ILU(0) solves exactly
	std::vector<double> x = {1, -2, 3};
	// The matrix has the rows (2, 0, 1), (4, 3, 5) and (0, 0, 6), so b = (5, 13, 18). Eliminating
	// column 0 from row 1 changes only column 2, which row 1 already stores; that is why no
	// fill-in is lost.
	std::vector<double> b = A.times(x);

	KORNUM::SparseMatrixCSR withT;
	withT.resize(3, 6, ia.data(), ja.data(), iaT.data(), jaT.data());
	EXPECT_TRUE(withT.hasTransposedIndex());
	std::copy(vals.begin(), vals.end(), withT.data());
	// The factors replace the values, with the upper part divided by the pivot: U(0,2) = 1 / 2 =
	// 0.5, and (1,2) becomes (5 - 4 * 0.5) / 3 = 1.
	EXPECT_EQ(withT.ilu(), 0);
	std::vector<double> z = b;
	withT.backsolveILU(z.data());
	EXPECT_LT(test::maxAbsDiff(z, x), 1e-14);
	// (1,2) = 5 - 4 * U(0,2) = 5 - 4 * 0.5
	EXPECT_DOUBLE_EQ(withT.value(1, 2), 3.0 / 3.0);

	// the pointer table alone is not enough: no transposed tables, symmetric variant
	KORNUM::SparseMatrixCSR noT;
	noT.resize(3, 6, ia.data(), ja.data(), nullptr, jaT.data());
	EXPECT_FALSE(noT.hasTransposedIndex());
	EXPECT_TRUE(noT.iaT().empty());
	std::copy(vals.begin(), vals.end(), noT.data());
	EXPECT_EQ(noT.ilu(), 0);
	// The symmetric variant takes the columns of row 0 as the rows that need an update. Row 0 has
	// no column 1, so 4 * 0.5 is not subtracted and 5 is merely divided by the pivot 3. ilu()
	// still returns 0, so the return value does not reveal an unsuitable pattern.
	EXPECT_DOUBLE_EQ(noT.value(1, 2), 5.0 / 3.0);	// the update of row 1 was missed
}

TEST(SparseMatrixCSR, MultiplyEqualsElementIndexMatrix) {
	const unsigned int nx = 5, ny = 4, n = nx * ny, m = 7;
	UVec idx = test::gridStencil(nx, ny, m);
	std::vector<double> vals = test::randomValues(idx, m, 8);
	KORNUM::SparseMatrixEID E;
	E.resize(n, m, idx.data());
	// The element-index matrix keeps its values in table order and can take them directly, while
	// the compressed matrix needs parseFromEID() to pick the positions it stores.
	std::copy(vals.begin(), vals.end(), E.data());
	KORNUM::SparseMatrixCSR C;
	C.resizeFromEID(n, m, idx.data());
	C.parseFromEID(n, m, idx.data(), vals.data());
	std::vector<double> x = test::randomVector(n, 9), y1(n), y2(n);
	// Both products are needed before ilu() overwrites the values. They then serve as the
	// right-hand sides of the two solves, which work in place.
	E.multiply(x.data(), y1.data());
	C.multiply(x.data(), y2.data());
	EXPECT_LT(test::maxAbsDiff(y1, y2), 1e-14);
	// both factorisations give the same preconditioner
	EXPECT_EQ(E.ilu(), 0);
	EXPECT_EQ(C.ilu(), 0);
	E.backsolveILU(y1.data());
	C.backsolveILU(y2.data());
	EXPECT_LT(test::maxAbsDiff(y1, y2), 1e-14);
}

TEST(SparseMatrixCSR, SerialisationRoundTrip) {
	const UVec ia = {0, 2, 3}, ja = {0, 1, 1};
	KORNUM::SparseMatrixCSR A;
	A.resize(2, 3, ia.data(), ja.data(), nullptr, nullptr);
	// The fixed 29 bytes are the type byte, n, nnz and five table counts: 1 + 4 + 4 + 5 * 4.
	// Absent transposed tables still take up their two counts.
	EXPECT_EQ(A.serializationSize(), 77u);	// 29 + 24 + 4 * (3 + 3)
	UVec iaT, jaT;
	KORNUM::SparseMatrixCSR::generateTransposedIndex(ia, ja, iaT, jaT);
	KORNUM::SparseMatrixCSR T;
	T.resize(2, 3, ia.data(), ja.data(), iaT.data(), jaT.data());
	T.data()[0] = 1.5; T.data()[1] = -2; T.data()[2] = 4;
	// The transposed tables add 3 pointers and 3 indices of 4 bytes each: 77 + 24 = 101.
	EXPECT_EQ(T.serializationSize(), 101u);

	std::vector<char> buf(T.serializationSize());
	void * cursor = buf.data();
	T.serialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 101);
	EXPECT_EQ(buf[0], 5);

	KORNUM::SparseMatrixCSR R;
	cursor = buf.data();
	R.recreate(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 101);
	EXPECT_EQ(R.n(), 2u);
	EXPECT_EQ(R.nnz(), 3u);
	EXPECT_EQ(R.ia(), ia);
	EXPECT_EQ(R.ja(), ja);
	EXPECT_EQ(R.iaT(), iaT);
	EXPECT_EQ(R.jaT(), jaT);
	EXPECT_TRUE(R.hasTransposedIndex());
	EXPECT_EQ(R.value(0, 1), -2.0);

	// deserialize into a matrix of the same shape
	KORNUM::SparseMatrixCSR D;
	// Unlike recreate(), deserialize() does not size its target, so D needs the shape of the
	// record beforehand.
	D.resize(2, 3, ia.data(), ja.data(), iaT.data(), jaT.data());
	cursor = buf.data();
	D.deserialize(cursor);
	EXPECT_EQ(D.value(1, 1), 4.0);

	// without transposed tables the restored matrix uses the symmetric variant
	std::vector<char> b2(A.serializationSize());
	cursor = b2.data();
	A.serialize(cursor);
	cursor = b2.data();
	// R still holds the transposed tables of the previous record. recreate() has to drop them,
	// otherwise ilu() would choose its variant from tables that do not belong to the new pattern.
	R.recreate(cursor);
	EXPECT_FALSE(R.hasTransposedIndex());
	EXPECT_TRUE(R.jaT().empty());

	// the empty matrix
	KORNUM::SparseMatrixCSR E, F;
	std::vector<char> b3(E.serializationSize());
	// Just the fixed part: the row pointer table of an empty matrix is stored with count 0 and not
	// n + 1 = 1, and recreate() has to accept this.
	EXPECT_EQ(b3.size(), 29u);
	cursor = b3.data();
	E.serialize(cursor);
	cursor = b3.data();
	F.recreate(cursor);
	EXPECT_EQ(F.n(), 0u);
}

TEST(SparseMatrixCSR, ReadersRejectForeignOrCorruptRecords) {
	// n = 2, nnz = 3 with transposed tables: counts at 9 (values), 37 (ia), 53 (ja), 69 (iaT), 85 (jaT)
	const UVec ia = {0, 2, 3}, ja = {0, 1, 1};
	UVec iaT, jaT;
	KORNUM::SparseMatrixCSR::generateTransposedIndex(ia, ja, iaT, jaT);
	KORNUM::SparseMatrixCSR T;
	T.resize(2, 3, ia.data(), ja.data(), iaT.data(), jaT.data());
	std::vector<char> rec(T.serializationSize());
	void * cursor = rec.data();
	T.serialize(cursor);

	// The record is taken by value, so a change is made to a copy and rec stays valid for the next
	// case.
	auto setWord = [](std::vector<char> r, std::size_t pos, unsigned int v) {
		std::memcpy(&r[pos], &v, 4);
		return r;
	};
	auto recreateFrom = [](std::vector<char> r) {
		KORNUM::SparseMatrixCSR M;
		// The cursor points into this function's own copy of the record, which lives until
		// errorOf() has returned.
		return errorOf([&] { void * c = r.data(); M.recreate(c); });
	};
	const std::string BAD = "Inconsistent binary matrix data.";
	const std::string REC = "[SparseMatrixCSR::recreate]";

	std::vector<char> wrongType = rec;
	wrongType[0] = 4;
	EXPECT_EQ(recreateFrom(wrongType), std::make_pair(std::string("Invalid matrix type in binary data storage."), REC));

	// Each record differs from the valid one in a single word. The ia entries lie at 41, 45 and
	// 49, so 4 at offset 45 gives {0, 4, 3}; offset 65 is the last column index, where 2 is too
	// large for two columns; offset 93 is the second entry of jaT. With n = 0xFFFFFFFF the 32-bit
	// sum n + 1 wraps to 0.
	const std::vector<char> corrupt[] = {
		setWord(rec, 9, 2),				// value count differs from nnz
		setWord(rec, 37, 4),			// row pointer count differs from n + 1
		setWord(rec, 53, 2),			// column index count differs from nnz
		setWord(rec, 49, 2),			// ia[n] differs from nnz
		setWord(rec, 45, 4),			// ia decreasing
		setWord(rec, 41, 1),			// ia[0] not 0
		setWord(rec, 65, 2),			// column index n
		setWord(rec, 69, 2),			// transposed pointer count
		setWord(rec, 85, 2),			// transposed index count
		setWord(rec, 93, 7),			// transposed row index out of range
		setWord(rec, 1, 0xFFFFFFFFu),	// n + 1 overflows
	};
	for (const std::vector<char> & r : corrupt)
		EXPECT_EQ(recreateFrom(r), std::make_pair(BAD, REC));

	// deserialize: shape and type are checked, then the restored tables
	KORNUM::SparseMatrixCSR other;
	// A 3 x 3 diagonal pattern has nnz = 3 like the record, so n alone makes the shapes differ.
	const UVec ia3 = {0, 1, 2, 3}, ja3 = {0, 1, 2};
	other.resize(3, 3, ia3.data(), ja3.data(), nullptr, nullptr);
	std::vector<char> r = rec;
	void * c = r.data();
	EXPECT_EQ(errorOf([&] { other.deserialize(c); }),
			  std::make_pair(std::string("Invalid matrix dimensions in binary data storage (target matrix not properly resized?)."),
							 std::string("[SparseMatrixCSR::deserialize]")));
	KORNUM::SparseMatrixCSR same;
	same.resize(2, 3, ia.data(), ja.data(), iaT.data(), jaT.data());
	// The shape matches this time, so the call gets past the dimension test and must find the bad
	// column index in the restored tables.
	r = setWord(rec, 65, 2);
	c = r.data();
	EXPECT_EQ(errorOf([&] { same.deserialize(c); }), std::make_pair(BAD, std::string("[SparseMatrixCSR::deserialize]")));
	r = wrongType;
	c = r.data();
	EXPECT_EQ(errorOf([&] { same.deserialize(c); }).first, "Invalid matrix type in binary data storage.");
}
