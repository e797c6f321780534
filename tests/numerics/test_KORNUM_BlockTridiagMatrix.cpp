/*
 * Checks KORNUM::BlockTridiagMatrix against the dense test::RefMatrix and against small
 * hand-computed cases. The recurring theme is the pair of corner blocks, kept in the otherwise
 * unused slots L0 and U(n-1): lu(), the solvers and write() take them into account, while
 * multiply(), value() and operator() do not. For this reason fillRandom() builds two references,
 * one with and one without corners, and each check has to pick the matching one. The tests also
 * read the public arrays directly, so they depend on the storage order: the L blocks, then D, then
 * U, each block column by column.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include <KOR_Exception.h>
#include <KORNUM_BlockTridiagMatrix.h>

#include "NumericsReference.h"

namespace {

// Returns message and location together so that one comparison covers both. The placeholder text
// makes a call that throws nothing fail the comparison; exceptions of other types pass through to
// the test framework.
std::pair<std::string, std::string> errorOf(const std::function<void()> & f) {
	try { f(); }
	catch (KOR::Exception & ex) { return {ex.what(), ex.location()}; }
	return {"<no exception>", ""};
}

/*! Random block-tridiagonal matrix with both corner blocks; 'withCorners' receives the
	full matrix, 'withoutCorners' the same without the corner blocks.
*/
void fillRandom(KORNUM::BlockTridiagMatrix & A, unsigned int n, unsigned int m, test::Random & rnd,
				test::RefMatrix & withCorners, test::RefMatrix & withoutCorners)
{
	// Needs n >= 3: with fewer block rows, the unsigned n - 3 used for the lower corner would wrap
	// around.
	A.resize(n, m);
	const unsigned int N = n*m;
	for (unsigned int i = 0; i < N; ++i)
		for (unsigned int j = 0; j < N; ++j) {
			const unsigned int bi = i/m;
			const unsigned int bj = j/m;
			// Written with additions because bi - bj would wrap for unsigned indices. The
			// condition is also required for the assignment below, as operator() throws for
			// elements outside the three block diagonals.
			if (bi == bj || bi == bj + 1 || bj == bi + 1) {
				double v = rnd();
				// A row holds at most 3*m entries, corners included. With random values in [-1,
				// 1], the raised diagonal is at least 4*m - 1 and outweighs the other entries,
				// whose sum is at most 3*m - 1.
				if (i == j)
					v += 4.0*m;
				A(i, j) = v;
				withCorners(i, j) = v;
				withoutCorners(i, j) = v;
			}
		}
	// corners L0 = block (0,2) and U(n-1) = block (n-1,n-3)
	double * L0 = A.m_blocks[0];
	double * Ulast = A.m_blocks[3*n - 1];
	for (unsigned int r = 0; r < m; ++r)
		for (unsigned int c = 0; c < m; ++c) {
			// The corners must be written through the block pointers, since operator() refuses
			// these positions. withoutCorners is deliberately left alone here.
			L0[r + c*m] = rnd();
			withCorners(r, 2*m + c) = L0[r + c*m];
			Ulast[r + c*m] = rnd();
			withCorners((n - 1)*m + r, (n - 3)*m + c) = Ulast[r + c*m];
		}
}

} // namespace


TEST(BlockTridiagMatrix, ResizeAndElementAccess) {
	KORNUM::BlockTridiagMatrix A;
	A.resize(4, 2);
	// 3 block diagonals of 4 blocks with 4 values each
	ASSERT_EQ(A.m_data.size(), 48u);
	// For n = 4, slots 0..3 are L0..L3, 4..7 are D0..D3 and 8..11 are U0..U3, so block row i has
	// its blocks at i, n + i and 2*n + i.
	ASSERT_EQ(A.m_blocks.size(), 12u);
	EXPECT_EQ(A.m_pivots.size(), 8u);
	EXPECT_EQ(A.m_blocksizeSquared, 4u);
	for (std::size_t k = 0; k < 12; ++k)
		EXPECT_EQ(A.m_blocks[k], A.m_data.data() + 4*k);
	// A header of 9 bytes followed by 48 doubles gives 393 bytes, the distance the cursor moves in
	// the Serialisation test.
	EXPECT_EQ(A.serializationSize(), 9u + 8u*48u);

	// element (3,4): block row 1, block column 2 -> U1 at position 1 + 2*0
	A(3, 4) = 2.5;
	EXPECT_EQ(A.m_blocks[2*4 + 1][1], 2.5);
	EXPECT_EQ(A.value(3, 4), 2.5);
	// element (2,1): L1 at position 0 + 2*1
	A(2, 1) = -1.0;
	EXPECT_EQ(A.m_blocks[1][2], -1.0);

	// the corner L0 (row 0, column 5) is invisible to value() and operator()
	A.m_blocks[0][2] = 8.0;
	// Reading through value() yields zero outside the band, whereas operator() has no element to
	// refer to and throws.
	EXPECT_EQ(A.value(0, 5), 0.0);
	EXPECT_EQ(errorOf([&] { A(0, 5); }),
			  std::make_pair(std::string("Invalid index (0,5) for block-tridiagonal matrix with nblocks = 4 and blocksize = 2"),
							 std::string("[BlockTridiagMatrix::operator()]")));
	// outside the matrix
	EXPECT_EQ(A.value(8, 8), 0.0);
	EXPECT_EQ(errorOf([&] { A(8, 7); }).second, "[BlockTridiagMatrix::operator()]");

	A.setZero();
	EXPECT_EQ(A.m_data, std::vector<double>(48, 0.0));
	KORNUM::BlockTridiagMatrix empty;
	empty.setZero();
	EXPECT_EQ(empty.value(0, 0), 0.0);
}


TEST(BlockTridiagMatrix, SolvesWithCornersAndMultipliesWithout) {
	test::Random rnd(31);
	for (unsigned int m : {1u, 2u, 3u, 4u, 5u})
		for (unsigned int n : {4u, 5u, 8u, 60u})
			for (bool pivoting : {true, false}) {
				SCOPED_TRACE(testing::Message() << "n = " << n << ", m = " << m << ", pivoting " << pivoting);
				const unsigned int N = n*m;
				test::RefMatrix full(N), band(N);
				KORNUM::BlockTridiagMatrix A;
				fillRandom(A, n, m, rnd, full, band);
				// An emptied m_pivots, which resize() had given n*m entries, is how the variant
				// without pivoting is requested.
				if (!pivoting)
					A.m_pivots.clear();

				const std::vector<double> x0 = rnd.vector(N);
				// The start value 99 shows that multiply() overwrites its target instead of adding
				// to it.
				std::vector<double> y(N, 99.0);
				A.multiply(x0.data(), y.data());
				EXPECT_LT(test::maxAbsDiff(y, band.times(x0)), 1e-13);

				ASSERT_EQ(A.lu(), 0);
				// x does not return to x0: y was formed without the corners, but the solve
				// includes them. The result is therefore compared with full, not with band.
				std::vector<double> x = y;
				A.backsolve(x.data());
				EXPECT_LT(test::relativeResidual(full, x, y), 1e-14);
				EXPECT_LT(test::maxAbsDiff(x, full.solve(y)), 1e-12);
			}
}


TEST(BlockTridiagMatrix, SmallShapes) {
	// fewer than four blocks: lu() refuses without touching the matrix
	KORNUM::BlockTridiagMatrix A;
	A.resize(3, 2);
	for (std::size_t i = 0; i < A.m_data.size(); ++i)
		A.m_data[i] = 1.0 + static_cast<double>(i);
	const std::vector<double> before = A.m_data;
	EXPECT_EQ(A.lu(), -1);
	EXPECT_EQ(A.m_data, before);
	std::vector<double> b(6, 1.0);
	// The refusal code -1 surfaces with the same message as a singular matrix, and the right-hand
	// side must stay as it was.
	EXPECT_EQ(errorOf([&] { A.solveEquationSystem(b.data()); }),
			  std::make_pair(std::string("Error solving equation system, encountered zero diagonal."),
							 std::string("[BlockTridiagMatrix::solveEquationSystem]")));
	EXPECT_EQ(b, std::vector<double>(6, 1.0));

	// one block: the product is D0*x0 only, although L0 and U0 hold values
	KORNUM::BlockTridiagMatrix one;
	one.resize(1, 2);
	std::fill(one.m_data.begin(), one.m_data.end(), 100.0);
	// With n = 1 the slots are L0, D0, U0, so D0 is slot 1. Its values are stored by columns,
	// hence the order 1, 3, 2, 4; the product with (1, 1) is (1+2, 3+4) = (3, 7).
	double * D0 = one.m_blocks[1];
	D0[0] = 1; D0[1] = 3; D0[2] = 2; D0[3] = 4;		// [1 2; 3 4]
	const double x[2] = {1, 1};
	double y[2] = {0, 0};
	one.multiply(x, y);
	EXPECT_EQ(y[0], 3.0);
	EXPECT_EQ(y[1], 7.0);

	// a zero block row is reported, solveEquationSystem turns it into an error
	test::Random rnd(4);
	test::RefMatrix f(12), g(12);
	KORNUM::BlockTridiagMatrix z;
	fillRandom(z, 4, 3, rnd, f, g);
	// Block row 3 owns slots 3, 7 and 11. The corner has to be cleared too, otherwise the row
	// would still hold non-zero values and the matrix need not be singular.
	std::fill(z.m_blocks[4 + 3], z.m_blocks[4 + 3] + 9, 0.0);		// D3
	std::fill(z.m_blocks[3], z.m_blocks[3] + 9, 0.0);				// L3
	std::fill(z.m_blocks[11], z.m_blocks[11] + 9, 0.0);				// corner U3
	// Copied before lu() runs, so that solveEquationSystem() starts from the unfactorised values.
	KORNUM::BlockTridiagMatrix z2 = z;
	EXPECT_EQ(z.lu(), 4);
	std::vector<double> r(12, 1.0);
	EXPECT_EQ(errorOf([&] { z2.solveEquationSystem(r.data()); }).first,
			  "Error solving equation system, encountered zero diagonal.");
}


TEST(BlockTridiagMatrix, AssignmentAndCopyKeepOwnPointers) {
	test::Random rnd(41);
	test::RefMatrix full(15), band(15);
	// Held by pointer so that it can be destroyed midway; a copy whose m_blocks still led into the
	// source's m_data would then be left with dangling pointers.
	auto source = std::make_unique<KORNUM::BlockTridiagMatrix>();
	fillRandom(*source, 5, 3, rnd, full, band);

	// equal shape: values are copied into the existing arrays, pointers unchanged
	KORNUM::BlockTridiagMatrix same;
	same.resize(5, 3);
	const std::vector<double*> pointersBefore = same.m_blocks;
	same = *source;
	EXPECT_EQ(same.m_blocks, pointersBefore);
	EXPECT_EQ(same.m_data, source->m_data);

	// other shape: the pointers lead into the target's own values
	KORNUM::BlockTridiagMatrix other;
	// This shape has 6 blocks of 49 values against 15 blocks of 9 in the source, so both arrays
	// must change size.
	other.resize(2, 7);
	other = *source;
	KORNUM::BlockTridiagMatrix constructed(*source);
	KORNUM::BlockTridiagMatrix temp(*source);
	KORNUM::BlockTridiagMatrix moved(std::move(temp));
	EXPECT_EQ(temp.m_nblocks, 0u);			// the moved-from matrix is empty and consistent
	EXPECT_TRUE(temp.m_blocks.empty());
	source.reset();			// the copies outlive their source

	for (const KORNUM::BlockTridiagMatrix * A : {&same, &other, &constructed, &moved}) {
		ASSERT_EQ(A->m_blocks.size(), 15u);
		for (std::size_t k = 0; k < 15; ++k)
			EXPECT_EQ(A->m_blocks[k], A->m_data.data() + 9*k);
	}
	const std::vector<double> b = rnd.vector(15);
	const std::vector<double> ref = full.solve(b);
	for (KORNUM::BlockTridiagMatrix * A : {&same, &other, &constructed, &moved}) {
		// The solver replaces the right-hand side by the solution, so each matrix gets a fresh
		// copy of b.
		std::vector<double> x = b;
		A->solveEquationSystem(x.data());
		EXPECT_LT(test::maxAbsDiff(x, ref), 1e-12);
	}
}


TEST(BlockTridiagMatrix, Serialisation) {
	test::Random rnd(51);
	test::RefMatrix full(8), band(8);
	KORNUM::BlockTridiagMatrix A;
	fillRandom(A, 4, 2, rnd, full, band);
	std::vector<char> buf(A.serializationSize());
	void * cursor = buf.data();
	A.serialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 393);
	EXPECT_EQ(buf[0], 6);

	KORNUM::BlockTridiagMatrix r;
	cursor = buf.data();
	r.recreate(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 393);
	EXPECT_EQ(r.m_nblocks, 4u);
	EXPECT_EQ(r.m_blocksize, 2u);
	EXPECT_EQ(r.m_data, A.m_data);
	EXPECT_EQ(r.m_blocks[5], r.m_data.data() + 20);

	// Unlike recreate(), which takes the shape from the data, deserialize() expects a target that
	// already has the stored shape.
	KORNUM::BlockTridiagMatrix d;
	d.resize(4, 2);
	cursor = buf.data();
	d.deserialize(cursor);
	EXPECT_EQ(d.m_data, A.m_data);

	const std::string dimError = "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
	KORNUM::BlockTridiagMatrix wrong;
	wrong.resize(4, 3);
	cursor = buf.data();
	EXPECT_EQ(errorOf([&] { wrong.deserialize(cursor); }), std::make_pair(dimError, std::string("[BlockTridiagMatrix::deserialize]")));
	// The header has been consumed when the shape is rejected, so a caller cannot simply retry
	// with the same cursor.
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 9);

	std::vector<char> band2 = buf;
	band2[0] = 2;
	cursor = band2.data();
	EXPECT_EQ(errorOf([&] { r.recreate(cursor); }),
			  std::make_pair(std::string("Invalid matrix type in binary data storage."), std::string("[TridiagMatrix::recreate]")));
	cursor = band2.data();
	EXPECT_EQ(errorOf([&] { d.deserialize(cursor); }).second, "[BlockTridiagMatrix::deserialize]");

	// dimensions whose product overflows are rejected before anything is allocated
	std::vector<char> huge = buf;
	// In 32 bits the product m*m would wrap to 0 and look like a tiny matrix, so a size check has
	// to notice the overflow itself.
	const unsigned int big = 0x10000u;		// m*m = 2^32
	std::memcpy(huge.data() + 5, &big, 4);
	cursor = huge.data();
	EXPECT_EQ(errorOf([&] { r.recreate(cursor); }),
			  std::make_pair(std::string("Inconsistent binary matrix data."), std::string("[TridiagMatrix::recreate]")));
	// r still holds the values of the first successful recreate(), so neither failed call has
	// altered them.
	EXPECT_EQ(r.m_data, A.m_data);
}


TEST(BlockTridiagMatrix, TextOutput) {
	// n = 4, m = 1: L = (9 corner, 2, 3, 4), D = (5, 6, 7, 8), U = (1, 2, 3, 7 corner)
	KORNUM::BlockTridiagMatrix A;
	A.resize(4, 1);
	// With 1 x 1 blocks each slot is one number: the corner 9 belongs at (0,2) and the corner 7 at
	// (3,1). Both appear in the printed rows, although value() would give 0 there.
	A.m_data = {9, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 7};
	std::ostringstream plain;
	A.write(plain, nullptr, false, 3);
	EXPECT_EQ(plain.str(),
			  "[  5  1  9  . ]\n"
			  "[  2  6  2  . ]\n"
			  "[  .  3  7  3 ]\n"
			  "[  .  7  4  8 ]\n"
			  "\n");

	const double b[4] = {1, 2.5, 3, 4};
	std::ostringstream withVector;
	A.write(withVector, b, false, 3);
	EXPECT_EQ(withVector.str().substr(0, withVector.str().find('\n')), "[  5  1  9  . ]  [  1 ]");

	std::ostringstream list;
	// In list form the positions outside the stored blocks are written as 0 instead of a dot, and
	// the vector follows as a separate statement.
	A.write(list, b, true, 3, "M", "v");
	EXPECT_EQ(list.str(),
			  ">format(2,0);\n"
			  ">M:=[ \n"
			  " 5, 1, 9, 0;\n"
			  " 2, 6, 2, 0;\n"
			  " 0, 3, 7, 3;\n"
			  " 0, 7, 4, 8];\n"
			  "\n"
			  ">v:= [1; 2.5; 3; 4];\n");

	std::ostringstream empty;
	KORNUM::BlockTridiagMatrix().write(empty);
	EXPECT_EQ(empty.str(), "\n");
}
