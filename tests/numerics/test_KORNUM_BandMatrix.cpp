#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include <KOR_Exception.h>
#include <KORNUM_BandMatrix.h>

#include "NumericsReference.h"

namespace {

std::pair<std::string, std::string> errorOf(const std::function<void()> & f) {
	try { f(); }
	catch (KOR::Exception & ex) { return {ex.what(), ex.location()}; }
	return {"<no exception>", ""};
}

/*! Reference to band element (i,j) through the column pointers. */
double & at(KORNUM::BandMatrix & m, unsigned int i, unsigned int j) {
	return m.m_cols[j][m.m_smu + i - j];
}

/*! Band matrix with smu = min(n-1, mu+ml) and the same values in a dense reference.
	With 'dominant' the diagonal dominates. Otherwise a dominant matrix of half band
	widths mu-1 and ml-1 has its rows exchanged in pairs (0 and 1, 2 and 3, ...): it is
	as well conditioned, but every other column finds its largest entry below the
	diagonal, so the factorisation must exchange rows.
*/
void fillBand(KORNUM::BandMatrix & m, test::RefMatrix & ref, unsigned int n, unsigned int mu, unsigned int ml,
			  bool dominant, test::Random & rnd)
{
	const unsigned int shrink = dominant ? 0 : 1;
	const unsigned int dmu = mu - shrink;
	const unsigned int dml = ml - shrink;
	test::RefMatrix d(n);
	for (unsigned int j = 0; j < n; ++j)
		for (unsigned int i = (j > dmu ? j - dmu : 0); i <= std::min(n - 1, j + dml); ++i)
			d(i, j) = rnd() + (i == j ? 2.0*(dmu + dml + 1) : 0.0);
	ref = d;
	if (!dominant)
		for (unsigned int i = 0; i + 1 < n; i += 2)
			for (unsigned int j = 0; j < n; ++j)
				std::swap(ref(i, j), ref(i + 1, j));

	m.resize(n, mu, ml, std::min(n - 1, mu + ml));
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j) {
			if (i + mu >= j && i <= j + ml)
				at(m, i, j) = ref(i, j);
			else
				ASSERT_EQ(ref(i, j), 0.0);
		}
}

} // namespace


TEST(BandMatrix, ResizeLayout) {
	KORNUM::BandMatrix m;
	m.resize(4, 1, 1, 2);
	EXPECT_EQ(m.m_ldim, 4u);
	ASSERT_EQ(m.m_data.size(), 16u);
	ASSERT_EQ(m.m_cols.size(), 4u);
	ASSERT_EQ(m.m_pivots.size(), 4u);
	for (unsigned int j = 0; j < 4; ++j)
		EXPECT_EQ(m.m_cols[j], m.m_data.data() + 4*j);
	// element (1,2) is position 2 + 1 - 2 = 1 of column 2
	at(m, 1, 2) = 7.0;
	EXPECT_EQ(m.m_data[4*2 + 1], 7.0);
	EXPECT_EQ(m.value(1, 2), 7.0);
	EXPECT_EQ(m.value(0, 2), 0.0);		// outside mu

	// a storage band narrower than the band leaves entries without storage
	EXPECT_EQ(errorOf([&] { m.resize(5, 2, 1, 1); }).second, "[BandMatrix::resize]");
	EXPECT_EQ(m.m_n, 4u);
	// ... unless it still reaches the first row
	m.resize(2, 3, 1, 1);
	EXPECT_EQ(m.m_ldim, 3u);
	m.resize(0, 1, 1, 2);
	EXPECT_TRUE(m.m_data.empty());
	EXPECT_TRUE(m.m_cols.empty());

	// shrinking after a factorisation with interchanges: pivots that are no row index of
	// the smaller matrix become no interchange, so its restart record reads back
	KORNUM::BandMatrix f;
	f.resize(3, 1, 1, 2);
	at(f, 0, 0) = 1; at(f, 1, 0) = 5; at(f, 0, 1) = 1; at(f, 1, 1) = 1; at(f, 2, 1) = 9;
	at(f, 1, 2) = 1; at(f, 2, 2) = 1;
	ASSERT_EQ(f.lu(), 0);
	ASSERT_EQ(f.m_pivots, (std::vector<unsigned int>{1, 2, 2}));
	f.resize(2, 1, 1, 1);
	EXPECT_EQ(f.m_pivots, (std::vector<unsigned int>{1, 1}));
	std::vector<char> buf(f.serializationSize());
	void * cursor = buf.data();
	f.serialize(cursor);
	KORNUM::BandMatrix r;
	cursor = buf.data();
	r.recreate(cursor);
	EXPECT_EQ(r.m_pivots, f.m_pivots);
}


TEST(BandMatrix, SmallSystemsByHand) {
	// 1 x 1 zero reports 2n; 1 x 1 five divides by 5
	KORNUM::BandMatrix one;
	one.resize(1, 0, 0, 0);
	EXPECT_EQ(one.lu(), 2);
	at(one, 0, 0) = 5;
	EXPECT_EQ(one.lu(), 0);
	double b = 10;
	one.backsolve(&b);
	EXPECT_EQ(b, 2.0);

	// 3 x 3 tridiagonal with a zero first column: pivot 0 is 0, result 1,
	// the other columns keep their band values
	KORNUM::BandMatrix t;
	t.resize(3, 1, 1, 2);
	std::fill(t.m_data.begin(), t.m_data.end(), 9.0);		// fill-in rows hold garbage
	at(t, 0, 0) = 0; at(t, 1, 0) = 0;
	at(t, 0, 1) = 1; at(t, 1, 1) = 2; at(t, 2, 1) = 3;
	at(t, 1, 2) = 4; at(t, 2, 2) = 5;
	EXPECT_EQ(t.lu(), 1);
	EXPECT_EQ(t.m_pivots[0], 0u);
	EXPECT_EQ(at(t, 0, 1), 1); EXPECT_EQ(at(t, 1, 1), 2); EXPECT_EQ(at(t, 2, 1), 3);
	EXPECT_EQ(at(t, 1, 2), 4); EXPECT_EQ(at(t, 2, 2), 5);
	EXPECT_EQ(at(t, 0, 2), 0);			// fill-in row cleared

	// zero only in the last diagonal element: 2n
	KORNUM::BandMatrix last;
	last.resize(2, 1, 1, 1);
	at(last, 0, 0) = 1; at(last, 0, 1) = 1; at(last, 1, 0) = 1; at(last, 1, 1) = 1;
	EXPECT_EQ(last.lu(), 4);
}


TEST(BandMatrix, RowExchangeReachesFillInRows) {
	// A = [1 2 0; 3 4 5; 0 6 7], mu = ml = 1, smu = 2. Step 0 exchanges rows 0 and 1:
	// row 0 becomes (3,4,5) with 5 in the fill-in row of column 2; the negated
	// multiplier is -1/3; row 1 becomes (., 2 - 4/3, 0 - 5/3).
	KORNUM::BandMatrix m;
	m.resize(3, 1, 1, 2);
	test::RefMatrix ref(3);
	const double vals[3][3] = {{1, 2, 0}, {3, 4, 5}, {0, 6, 7}};
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int j = 0; j < 3; ++j) {
			ref(i, j) = vals[i][j];
			if (i + 1 >= j && i <= j + 1)
				at(m, i, j) = vals[i][j];
		}
	ASSERT_EQ(m.lu(), 0);
	EXPECT_EQ(m.m_pivots[0], 1u);
	EXPECT_EQ(at(m, 0, 0), 3.0);
	EXPECT_DOUBLE_EQ(at(m, 1, 0), -1.0/3.0);
	EXPECT_EQ(at(m, 0, 1), 4.0);
	EXPECT_EQ(at(m, 0, 2), 5.0);
	// det = 1*(28-30) - 2*(21-0) = -44; solve against the reference
	const std::vector<double> b = {1, 2, 3};
	std::vector<double> x = b;
	m.backsolve(x.data());
	EXPECT_LT(test::maxAbsDiff(x, ref.solve(b)), 1e-15);

	// equal magnitudes: no exchange
	KORNUM::BandMatrix e;
	e.resize(2, 1, 1, 1);
	at(e, 0, 0) = 2; at(e, 1, 0) = -2; at(e, 0, 1) = 1; at(e, 1, 1) = 3;
	ASSERT_EQ(e.lu(), 0);
	EXPECT_EQ(e.m_pivots[0], 0u);
	EXPECT_EQ(at(e, 1, 0), 1.0);		// negated multiplier -(-2/2)
	EXPECT_EQ(at(e, 1, 1), 4.0);		// 3 + 1*1
}


TEST(BandMatrix, LUErrors) {
	KORNUM::BandMatrix m;
	EXPECT_EQ(errorOf([&] { m.lu(); }), std::make_pair(std::string("Matrix is empty."), std::string("[BandMatrix::lu]")));
	m.resize(4, 1, 1, 2);
	m.m_pivots.resize(3);
	EXPECT_EQ(errorOf([&] { m.lu(); }),
			  std::make_pair(std::string("Mismatching sizes of matrix (n = 4) and pivots vector (size = 3)."),
							 std::string("[BandMatrix::lu]")));
}


TEST(BandMatrix, RandomSystemsAgainstDenseReference) {
	test::Random rnd(11);
	struct Shape { unsigned int n, mu, ml; };
	// (1,1), (3,3), (5,5), (7,7) with smu = 2 ml take the fixed-width substitutions (n = 8 just
	// above, n = 5 below the size where smu = min(n-1, mu+ml) reaches 2 ml)
	const Shape shapes[] = {{2, 1, 1}, {5, 0, 2}, {6, 2, 0}, {7, 3, 3}, {300, 3, 3}, {250, 1, 4}, {40, 8, 2},
							{50, 1, 1}, {8, 3, 3}, {5, 3, 3}, {60, 5, 5}, {80, 7, 7}};
	for (const Shape & s : shapes)
		for (bool dominant : {true, false}) {
			if (!dominant && (s.mu == 0 || s.ml == 0))
				continue;
			SCOPED_TRACE(testing::Message() << "n = " << s.n << ", mu = " << s.mu << ", ml = " << s.ml << ", dominant " << dominant);
			KORNUM::BandMatrix m;
			test::RefMatrix ref(s.n);
			fillBand(m, ref, s.n, s.mu, s.ml, dominant, rnd);

			const std::vector<double> x0 = rnd.vector(s.n);
			std::vector<double> y(s.n);
			m.multiply(x0.data(), y.data());
			EXPECT_LT(test::maxAbsDiff(y, ref.times(x0)), 1e-13);

			ASSERT_EQ(m.lu(), 0);
			unsigned int exchanges = 0;
			for (unsigned int k = 0; k < s.n; ++k)
				exchanges += m.m_pivots[k] != k ? 1 : 0;
			if (dominant)
				EXPECT_EQ(exchanges, 0u);
			else
				EXPECT_GE(exchanges, s.n/2 - 1);
			std::vector<double> x = y;
			m.backsolve(x.data());
			EXPECT_LT(test::relativeResidual(ref, x, y), 1e-14);
			EXPECT_LT(test::maxAbsDiff(x, ref.solve(y)), 1e-9*std::max(1.0, test::maxAbs(x)));
		}
}


TEST(BandMatrix, CopyOutlivesSource) {
	test::Random rnd(12);
	test::RefMatrix ref(20);
	KORNUM::BandMatrix copy;
	KORNUM::BandMatrix moved;
	{
		auto source = std::make_unique<KORNUM::BandMatrix>();
		fillBand(*source, ref, 20, 2, 3, false, rnd);
		KORNUM::BandMatrix constructed(*source);
		copy = *source;
		moved = std::move(constructed);
		EXPECT_EQ(constructed.m_n, 0u);
		EXPECT_TRUE(constructed.m_cols.empty());
		// overwrite the source's storage before it goes away
		std::fill(source->m_data.begin(), source->m_data.end(), -1.0);
	}
	for (const KORNUM::BandMatrix * m : {&copy, &moved}) {
		for (unsigned int j = 0; j < m->m_n; ++j)
			EXPECT_EQ(m->m_cols[j], m->m_data.data() + j*m->m_ldim);
	}
	const std::vector<double> b = rnd.vector(20);
	const std::vector<double> ref_x = ref.solve(b);
	for (KORNUM::BandMatrix * m : {&copy, &moved}) {
		ASSERT_EQ(m->lu(), 0);
		std::vector<double> x = b;
		m->backsolve(x.data());
		EXPECT_LT(test::maxAbsDiff(x, ref_x), 1e-12);
	}
}


TEST(BandMatrix, SerialisationRoundTripAndErrors) {
	test::Random rnd(13);
	KORNUM::BandMatrix m;
	m.resize(4, 1, 1, 2);
	for (double & v : m.m_data)
		v = rnd();
	ASSERT_EQ(m.lu(), 0);
	EXPECT_EQ(m.serializationSize(), 161u);
	std::vector<char> buf(m.serializationSize());
	void * cursor = buf.data();
	m.serialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 161);
	EXPECT_EQ(buf[0], 2);

	KORNUM::BandMatrix r;
	cursor = buf.data();
	r.recreate(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 161);
	EXPECT_EQ(r.m_n, 4u); EXPECT_EQ(r.m_mu, 1u); EXPECT_EQ(r.m_ml, 1u); EXPECT_EQ(r.m_smu, 2u);
	EXPECT_EQ(r.m_data, m.m_data);
	EXPECT_EQ(r.m_pivots, m.m_pivots);
	EXPECT_EQ(r.m_cols[3], r.m_data.data() + 12);

	KORNUM::BandMatrix d;
	d.resize(4, 1, 1, 2);
	cursor = buf.data();
	d.deserialize(cursor);
	EXPECT_EQ(d.m_data, m.m_data);
	EXPECT_EQ(d.m_pivots, m.m_pivots);

	const std::string dimError = "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
	KORNUM::BandMatrix other;
	other.resize(4, 1, 1, 1);
	cursor = buf.data();
	EXPECT_EQ(errorOf([&] { other.deserialize(cursor); }), std::make_pair(dimError, std::string("[BandMatrix::deserialize]")));
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), 17);

	std::vector<char> dense = buf;
	dense[0] = 1;
	cursor = dense.data();
	EXPECT_EQ(errorOf([&] { d.deserialize(cursor); }).first, "Invalid matrix type in binary data storage.");
	cursor = dense.data();
	EXPECT_EQ(errorOf([&] { r.recreate(cursor); }),
			  std::make_pair(std::string("Invalid matrix type in binary data storage."), std::string("[BandMatrix::recreate]")));

	// shapes that cannot be stored and pivots that are no row index are rejected
	// before the matrix is touched
	const std::pair<std::string, std::string> inconsistent("Inconsistent binary matrix data.", "[BandMatrix::recreate]");
	auto patched = [&](std::size_t offset, unsigned int value) {
		std::vector<char> b = buf;
		std::memcpy(b.data() + offset, &value, 4);
		return b;
	};
	for (const std::vector<char> & bad : {patched(9, 0xFFFFFFFFu),		// ml + smu + 1 overflows
										  patched(5, 3u),				// mu > smu with rows beyond smu
										  patched(17 + 128 + 4, 4u)})	// pivot 1 = n
	{
		std::vector<char> b = bad;
		cursor = b.data();
		EXPECT_EQ(errorOf([&] { r.recreate(cursor); }), inconsistent);
		EXPECT_EQ(r.m_data, m.m_data);
	}
	std::vector<char> badPivot = patched(17 + 128 + 4, 4u);
	cursor = badPivot.data();
	EXPECT_EQ(errorOf([&] { d.deserialize(cursor); }).first, "Inconsistent binary matrix data.");
}


TEST(BandMatrix, TextOutputHidesFillIn) {
	KORNUM::BandMatrix m;
	m.resize(3, 1, 1, 2);
	at(m, 0, 0) = 1; at(m, 1, 0) = 3;
	at(m, 0, 1) = 2; at(m, 1, 1) = 4; at(m, 2, 1) = 6;
	at(m, 1, 2) = 5; at(m, 2, 2) = 7;
	std::ostringstream before;
	m.write(before, nullptr, false, 3);
	EXPECT_EQ(before.str(), "[  1  2  0  ]\n[  3  4  5  ]\n[  0  6  7  ]\n");

	ASSERT_EQ(m.lu(), 0);
	ASSERT_EQ(at(m, 0, 2), 5.0);		// fill-in stored above mu
	std::ostringstream after;
	m.write(after, nullptr, false, 3);
	EXPECT_EQ(after.str().substr(0, after.str().find('\n') + 1), "[  3  4  0  ]\n");

	const double b[3] = {1, 2, 3};
	std::ostringstream list;
	m.resize(2, 1, 0, 1);
	std::fill(m.m_data.begin(), m.m_data.end(), 0.0);
	at(m, 0, 0) = 1; at(m, 0, 1) = 2; at(m, 1, 1) = 3;
	m.write(list, b, true, 3, "J", "r");
	EXPECT_EQ(list.str(), ">format(2,0);\n>J:=[  1, 2; 0, 3];\n>r:=[ 1;  2];\n");
}
