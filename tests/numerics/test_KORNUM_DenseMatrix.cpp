/*
 * Exercises a column-major dense matrix through its working cycle: resize, fill, factorise in
 * place with row interchanges, then solve by overwriting the right-hand side. The factors and the
 * pivot list together form the state that backsolve() needs, so the tests follow both through
 * shrinking, binary records, copies and moves. Binary data passes through a cursor that the calls
 * advance, and the tests compare its offset with the expected record layout. Failures are compared
 * as pairs of message and function id, obtained through errorOf().
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

#include <KOR_Exception.h>
#include <KORNUM_DenseMatrix.h>

#include "NumericsReference.h"

namespace {

/*! (message, function id) of the exception thrown by f. */
std::pair<std::string, std::string> errorOf(const std::function<void()> & f) {
	try { f(); }
	catch (KOR::Exception & ex) { return {ex.what(), ex.location()}; }
	// Reached only when f returns normally; the text matches no expected message, so a missing
	// exception shows up as a failed comparison.
	return {"<no exception>", ""};
}

KORNUM::DenseMatrix identity2() {
	KORNUM::DenseMatrix m;
	m.resize(2);
	// resize() has already filled the matrix with zeros, so setting the diagonal is enough.
	m(0, 0) = 1;
	m(1, 1) = 1;
	return m;
}

} // namespace


TEST(DenseMatrix, ResizeKeepsFlatPositions) {
	KORNUM::DenseMatrix m;
	EXPECT_EQ(m.n(), 0u);
	m.resize(3);
	EXPECT_EQ(m.m_data, std::vector<double>(9, 0.0));
	EXPECT_EQ(m.m_pivots, std::vector<long>(3, 0));
	for (std::size_t i = 0; i < 9; ++i)
		m.m_data[i] = static_cast<double>(i + 1);
	// Shrinking truncates the flat array and does not keep (row, column) positions: the 3 that was
	// element (2,0) of the 3 x 3 matrix becomes (0,1) of the 2 x 2 one, at 0 + 1 * 2 = 2.
	m.resize(2);
	EXPECT_EQ(m.m_data, (std::vector<double>{1, 2, 3, 4}));
	EXPECT_EQ(m.m_pivots.size(), 2u);
	// column-major access: (0,1) is flat position 2
	EXPECT_EQ(m.value(0, 1), 3.0);

	// shrinking after a factorisation with interchanges: pivots that are no row index of
	// the smaller matrix become no interchange, so its restart record reads back
	KORNUM::DenseMatrix f;
	f.resize(3);
	// Column 0 is (1, 0, 5), so step 0 swaps rows 0 and 2. That leaves 1 and -0.6 as candidates in
	// column 1, so row 1 stays, and the pivots are {2, 1, 2}.
	f(2, 0) = 5; f(0, 0) = 1; f(2, 1) = 3; f(1, 1) = 1; f(0, 2) = 1; f(1, 2) = 2; f(2, 2) = 1;
	ASSERT_EQ(f.lu(), 0);
	ASSERT_EQ(f.m_pivots, (std::vector<long>{2, 1, 2}));
	f.resize(2);
	// Pivot 2 is not a row of a 2 x 2 matrix and is replaced by its own position 0; pivot 1 is
	// still in range and stays.
	EXPECT_EQ(f.m_pivots, (std::vector<long>{0, 1}));
	std::vector<char> buf(f.serializationSize());
	void * cursor = buf.data();
	f.serialize(cursor);
	KORNUM::DenseMatrix r;
	cursor = buf.data();
	r.recreate(cursor);
	EXPECT_EQ(r.m_pivots, f.m_pivots);
}


TEST(DenseMatrix, FactorisesAndSolves) {
	// 1 x 1 zero: column 1 has a zero pivot
	KORNUM::DenseMatrix z;
	z.resize(1);
	// A non-zero result is the one-based number of the column without a usable pivot; 0 means
	// success.
	EXPECT_EQ(z.lu(), 1);

	// rows (0,1), (2,3) with b = (1,2): x = (-0.5, 1)
	KORNUM::DenseMatrix h;
	h.resize(2);
	h(0, 1) = 1;
	h(1, 0) = 2;
	h(1, 1) = 3;
	// Element (0,0) is zero, so this succeeds only if the rows are interchanged, and backsolve()
	// must apply the same interchange to b.
	ASSERT_EQ(h.lu(), 0);
	double b[2] = {1, 2};
	h.backsolve(b);
	EXPECT_DOUBLE_EQ(b[0], -0.5);
	EXPECT_DOUBLE_EQ(b[1], 1.0);

	// empty matrix: nothing to do
	KORNUM::DenseMatrix e;
	EXPECT_EQ(e.lu(), 0);
	e.backsolve(nullptr);

	// random well-conditioned system of a few hundred unknowns
	test::Random rnd(8);
	const unsigned int n = 300;
	test::RefMatrix A(n);
	KORNUM::DenseMatrix m;
	m.resize(n);
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j) {
			// The 20 added to the diagonal keeps the system well conditioned, which the tight
			// error bounds below depend on.
			A(i, j) = rnd() + (i == j ? 20.0 : 0.0);
			m(i, j) = A(i, j);
		}
	const std::vector<double> xTrue = rnd.vector(n);
	std::vector<double> y(n);
	// The product has to be formed before lu(), which replaces the elements of m by the factors. A
	// keeps the original elements for the residual.
	m.multiply(xTrue.data(), y.data());
	EXPECT_LT(test::maxAbsDiff(y, A.times(xTrue)), 1e-13);

	ASSERT_EQ(m.lu(), 0);
	std::vector<double> x = y;
	m.backsolve(x.data());
	EXPECT_LT(test::relativeResidual(A, x, y), 1e-15);
	EXPECT_LT(test::maxAbsDiff(x, xTrue), 1e-12);
}


TEST(DenseMatrix, SerialisationRoundTrip) {
	KORNUM::DenseMatrix m;
	m.resize(3);
	for (std::size_t i = 0; i < 9; ++i)
		m.m_data[i] = 1.5*static_cast<double>(i) - 2.0;
	// With the evenly spaced values alone the columns differ by the constant 4.5, so the matrix is
	// singular. Changing element (0,0) from -2 to 10 gives the determinant 12 * (4 * 10 - 8.5 *
	// 5.5) = -81, and lu() can succeed.
	m.m_data[0] = 10;
	ASSERT_EQ(m.lu(), 0);
	// 1 type byte, 4 for n, 4 + 9 * 8 for the counted values and 4 + 3 * 8 for the counted pivots:
	// 1 + 4 + 76 + 28 = 109.
	EXPECT_EQ(m.serializationSize(), 109u);

	std::vector<char> buf(m.serializationSize() + 8, 'x');
	void * cursor = buf.data();
	m.serialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 109);
	EXPECT_EQ(buf[0], 1);
	unsigned int n = 0;
	// n starts at offset 1, directly after the type byte, so it is copied out bytewise instead of
	// being read through a misaligned pointer.
	std::memcpy(&n, buf.data() + 1, 4);
	EXPECT_EQ(n, 3u);

	KORNUM::DenseMatrix r;
	cursor = buf.data();
	r.recreate(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 109);
	EXPECT_EQ(r.n(), 3u);
	EXPECT_EQ(r.m_data, m.m_data);
	EXPECT_EQ(r.m_pivots, m.m_pivots);

	// deserialize into a matrix of the same dimension restores the factorised state
	KORNUM::DenseMatrix d;
	d.resize(3);
	cursor = buf.data();
	d.deserialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 109);
	EXPECT_EQ(d.m_data, m.m_data);
	EXPECT_EQ(d.m_pivots, m.m_pivots);
	double b1[3] = {1, 2, 3};
	double b2[3] = {1, 2, 3};
	m.backsolve(b1);
	d.backsolve(b2);
	// Exact comparison is intended: equal factors and pivots take both solves through the same
	// arithmetic.
	EXPECT_EQ(std::vector<double>(b1, b1 + 3), std::vector<double>(b2, b2 + 3));
}


TEST(DenseMatrix, SerialisationErrors) {
	KORNUM::DenseMatrix m;
	m.resize(3);
	std::vector<char> buf(m.serializationSize());
	void * cursor = buf.data();
	m.serialize(cursor);

	const std::string dimError = "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
	KORNUM::DenseMatrix two;
	two.resize(2);
	cursor = buf.data();
	EXPECT_EQ(errorOf([&] { two.deserialize(cursor); }), std::make_pair(dimError, std::string("[DenseMatrix::deserialize]")));
	// The type byte and n have been consumed (1 + 4) when the dimension test fails. A caller has
	// to reset the cursor before trying the record again, as the tests do.
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 5);

	std::vector<char> wrongType = buf;
	wrongType[0] = 2;
	cursor = wrongType.data();
	EXPECT_EQ(errorOf([&] { two.deserialize(cursor); }),
			  std::make_pair(std::string("Invalid matrix type in binary data storage."), std::string("[DenseMatrix::deserialize]")));
	cursor = wrongType.data();
	EXPECT_EQ(errorOf([&] { two.recreate(cursor); }),
			  std::make_pair(std::string("Invalid matrix type in binary data storage."), std::string("[DenseMatrix::recreate]")));
	EXPECT_EQ(static_cast<char *>(cursor) - wrongType.data(), 1);

	// records whose counts do not fit n are rejected before anything is allocated;
	// the target keeps its previous contents
	const std::pair<std::string, std::string> inconsistent("Inconsistent binary matrix data.", "[DenseMatrix::recreate]");
	// Replaces only n; the stored counts stay at 9 values and 3 pivots, so n = 2 (4 values) and n
	// = 4 (16 values) both contradict them.
	auto withN = [&](unsigned int n) {
		std::vector<char> b = buf;
		std::memcpy(b.data() + 1, &n, 4);
		return b;
	};
	for (unsigned int badN : {2u, 4u, 70000u}) {			// 70000^2 overflows the 32-bit count
		SCOPED_TRACE(badN);
		std::vector<char> b = withN(badN);
		cursor = b.data();
		EXPECT_EQ(errorOf([&] { two.recreate(cursor); }), inconsistent);
		EXPECT_EQ(two.n(), 2u);
		EXPECT_EQ(two.m_data.size(), 4u);
		EXPECT_EQ(two.m_pivots.size(), 2u);
	}

	// a pivot that is no row index would make backsolve() write outside b
	std::vector<char> badPivot = buf;
	// Valid row indices are 0 to 2, so 3 is the smallest index out of range. Offset 5 + 4 + 72 + 4
	// + 8 = 93 is the second pivot: header, value count, values, pivot count, first pivot.
	const long bad = 3;
	std::memcpy(badPivot.data() + 5 + 4 + 72 + 4 + 8, &bad, 8);
	cursor = badPivot.data();
	EXPECT_EQ(errorOf([&] { two.recreate(cursor); }), inconsistent);
	KORNUM::DenseMatrix three;
	three.resize(3);
	cursor = badPivot.data();
	EXPECT_EQ(errorOf([&] { three.deserialize(cursor); }),
			  std::make_pair(std::string("Inconsistent binary matrix data."), std::string("[DenseMatrix::deserialize]")));
}


TEST(DenseMatrix, TextOutput) {
	const KORNUM::DenseMatrix id = identity2();
	std::ostringstream plain;
	id.write(plain, nullptr, false, 4, "A", "b");
	// The names A and b appear only in the list form below; this layout ignores them.
	EXPECT_EQ(plain.str(), "[   1   0  ]\n[   0   1  ]\n");

	const double b[2] = {5, 6};
	std::ostringstream withVector;
	id.write(withVector, b, false, 4, "A", "b");
	EXPECT_EQ(withVector.str(), "[   1   0  ]  [   5 ]\n[   0   1  ]  [   6 ]\n");

	std::ostringstream list;
	id.write(list, b, true, 4, "A", "b");
	// In the list form commas separate the entries of a row and semicolons the rows, so the column
	// vector b has semicolons only.
	EXPECT_EQ(list.str(), ">format(3,0);\n>A:=[   1,  0;  0,  1];\n>b:=[  5;   6];\n");

	// width 0 means fields of 10 characters
	std::ostringstream wide;
	id.write(wide);
	EXPECT_EQ(wide.str(), "[          1          0  ]\n[          0          1  ]\n");

	std::ostringstream empty;
	KORNUM::DenseMatrix().write(empty);
	EXPECT_EQ(empty.str(), "");
}


TEST(DenseMatrix, CopyAndMove) {
	KORNUM::DenseMatrix a = identity2();
	KORNUM::DenseMatrix b = a;
	// Writing to b after the copy shows that the two matrices do not share their elements: a keeps
	// its 0.
	b(0, 1) = 4;
	EXPECT_EQ(a.value(0, 1), 0.0);
	KORNUM::DenseMatrix c = std::move(b);
	EXPECT_EQ(c.n(), 2u);
	EXPECT_EQ(c.value(0, 1), 4.0);
	EXPECT_EQ(b.n(), 0u);			// NOLINT: the moved-from matrix is empty and consistent
	EXPECT_TRUE(b.m_data.empty());
	a.swap(c);
	EXPECT_EQ(a.value(0, 1), 4.0);
	EXPECT_EQ(c.value(0, 1), 0.0);
}
