#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <sstream>

#include <KOR_Exception.h>
#include <KORNUM_IndexGenerator.h>
#include <KORNUM_SparseMatrixCSR.h>
#include <KORNUM_SparseMatrixEID.h>

using KORNUM::IndexGenerator;
typedef std::vector<unsigned int> UVec;

namespace {

/*! Row r of an element-index table. */
UVec row(const UVec & t, unsigned int m, unsigned int r) {
	return UVec(t.begin() + r * m, t.begin() + (r + 1) * m);
}

/*! Brute force: the columns of element e's rows (q = 1): e and every element one grid step away. */
std::set<unsigned int> expectedColumns(const std::vector<IndexGenerator::Element> & els, const IndexGenerator::Element & e,
									   bool useK)
{
	std::set<unsigned int> cols;
	for (const IndexGenerator::Element & o : els) {
		const long di = long(o.i) - long(e.i), dj = long(o.j) - long(e.j), dk = useK ? long(o.k) - long(e.k) : 0;
		if (std::labs(di) + std::labs(dj) + std::labs(dk) <= 1)
			cols.insert(o.number);
	}
	return cols;
}

/*! The three elements of one grid row, numbered 0, 1, 2. */
IndexGenerator lineOfThree() {
	IndexGenerator g;
	g.setElements({{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 2}}, IndexGenerator::IGT_2D);
	return g;
}

} // namespace


TEST(IndexGenerator, ElementIndexTableOfALine) {
	IndexGenerator g = lineOfThree();
	UVec t;
	unsigned int m = 0;
	g.generateSparseMatrixMappings(t, m, 1);
	EXPECT_EQ(m, 5u);
	EXPECT_EQ(t, (UVec{0, 1, 1, 1, 1, 0, 1, 2, 2, 2, 1, 2, 2, 2, 2}));

	UVec t2;
	g.generateSparseMatrixMappings(t2, m, 2);
	EXPECT_EQ(m, 10u);
	ASSERT_EQ(t2.size(), 60u);
	EXPECT_EQ(row(t2, m, 2), (UVec{0, 1, 2, 3, 4, 5, 5, 5, 5, 5}));
	for (unsigned int e = 0; e < 3; ++e)
		EXPECT_EQ(row(t2, m, 2 * e), row(t2, m, 2 * e + 1));

	// the element-level table scaled to two equations equals the direct table
	UVec scaled;
	IndexGenerator::scaleSparseMatrixIndexVector(t, 5, 2, scaled);
	EXPECT_EQ(scaled, t2);
	// a table shorter than one row stays zero-filled
	IndexGenerator::scaleSparseMatrixIndexVector(UVec{1, 2}, 5, 2, scaled);
	EXPECT_EQ(scaled, UVec(8, 0u));

	// the compressed-row tables of the same line
	UVec ia, ja;
	g.generateSparseMatrixMappingsCSR(ia, ja, 1);
	EXPECT_EQ(ia, (UVec{0, 2, 5, 7}));
	EXPECT_EQ(ja, (UVec{0, 1, 0, 1, 2, 1, 2}));
	g.generateSparseMatrixMappingsCSR(ia, ja, 2);
	ASSERT_EQ(ia.size(), 7u);
	EXPECT_EQ(ia[3] - ia[2], 6u);	// equation 0 of element 1
	EXPECT_EQ(ia[4] - ia[3], 6u);
	EXPECT_EQ(ia[6], ja.size());
}

TEST(IndexGenerator, TablesMatchNeighboursOfIrregularGrids) {
	// a 2D grid with holes and a 3D box with a missing cell, numbered in scrambled order;
	// every table row must hold exactly the element and its direct neighbours
	struct Case { IndexGenerator::IndexGeneratorTypes type; unsigned int nx, ny, nz; };
	for (const Case & c : {Case{IndexGenerator::IGT_2D, 6, 5, 1}, Case{IndexGenerator::IGT_3D, 3, 4, 3}}) {
		std::vector<IndexGenerator::Element> els;
		for (unsigned int k = 0; k < c.nz; ++k)
			for (unsigned int j = 0; j < c.ny; ++j)
				for (unsigned int i = 0; i < c.nx; ++i)
					if ((i * 7 + j * 3 + k) % 5 != 2)	// holes
						els.push_back(IndexGenerator::Element(i, j, k, 0));
		const unsigned int N = static_cast<unsigned int>(els.size());
		for (unsigned int p = 0; p < N; ++p)
			els[p].number = (p * 7) % N;	// N is not a multiple of 7 for these grids
		std::set<unsigned int> numbers;
		for (const IndexGenerator::Element & e : els)
			numbers.insert(e.number);
		ASSERT_EQ(numbers.size(), N);

		IndexGenerator g;
		g.setElements(els, c.type);
		for (unsigned int q : {1u, 2u}) {
			UVec t;
			unsigned int m = 0;
			g.generateSparseMatrixMappings(t, m, q);
			const unsigned int S = c.type == IndexGenerator::IGT_2D ? 5 : 7;
			ASSERT_EQ(m, q * S);
			ASSERT_EQ(t.size(), std::size_t(q) * q * S * N);
			for (const IndexGenerator::Element & e : els) {
				std::set<unsigned int> expected;
				for (unsigned int col : expectedColumns(els, e, c.type == IndexGenerator::IGT_3D))
					for (unsigned int x = 0; x < q; ++x)
						expected.insert(q * col + x);
				for (unsigned int r = 0; r < q; ++r) {
					UVec rw = row(t, m, q * e.number + r);
					EXPECT_EQ(std::set<unsigned int>(rw.begin(), rw.end()), expected);
				}
			}
			// a valid pattern for the element-index matrix (every row checked there)
			KORNUM::SparseMatrixEID A;
			EXPECT_NO_THROW(A.resize(q * N, m, t.data()));

			// scaled element-level table and the compressed-row tables agree with it
			if (q == 2) {
				UVec t1, scaled;
				unsigned int m1;
				g.generateSparseMatrixMappings(t1, m1, 1);
				IndexGenerator::scaleSparseMatrixIndexVector(t1, m1, 2, scaled);
				EXPECT_EQ(scaled, t);
			}
		}
		// CSR tables need the list ordered by number
		std::vector<IndexGenerator::Element> sorted(N);
		for (const IndexGenerator::Element & e : els)
			sorted[e.number] = e;
		IndexGenerator gs;
		gs.setElements(sorted, c.type);
		UVec t, ia, ja;
		unsigned int m;
		gs.generateSparseMatrixMappings(t, m, 2);
		gs.generateSparseMatrixMappingsCSR(ia, ja, 2);
		KORNUM::SparseMatrixCSR C;
		C.resizeFromEID(2 * N, m, t.data());
		EXPECT_EQ(C.ia(), ia);
		EXPECT_EQ(C.ja(), ja);
	}
}

TEST(IndexGenerator, TwoByTwoGridAndADIOrders) {
	IndexGenerator g;
	g.setElements({{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 2}, {1, 1, 0, 3}}, IndexGenerator::IGT_2D);
	UVec t;
	unsigned int m;
	g.generateSparseMatrixMappings(t, m, 1);
	for (unsigned int r = 0; r < 4; ++r) {
		UVec rw = row(t, m, r);
		EXPECT_EQ(std::set<unsigned int>(rw.begin(), rw.end()).size(), 3u) << "row " << r;
	}
	UVec x, y;
	g.generateADIMappings(x, y);
	EXPECT_EQ(x, (UVec{0, 1, 2, 3}));
	EXPECT_EQ(y, (UVec{0, 2, 1, 3}));

	// type 3 writes no ADI orders
	IndexGenerator g3;
	g3.createCartesianGrid(2, 2, 2, IndexGenerator::IGT_3D);
	UVec x3 = {7}, y3;
	g3.generateADIMappings(x3, y3);
	EXPECT_EQ(x3, UVec{7});
	EXPECT_TRUE(y3.empty());
}

TEST(IndexGenerator, CartesianGridNumberingAndType) {
	struct Case {
		unsigned int nx, ny, nz;
		IndexGenerator::IndexGeneratorTypes given, used;
		std::vector<std::array<unsigned int, 3>> firstCells;	// (i, j, k) of elements 0, 1, 2, ...
	};
	const Case cases[] = {
		{3, 1, 1, IndexGenerator::IGT_NONE, IndexGenerator::IGT_1D, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
		{4, 2, 1, IndexGenerator::IGT_NONE, IndexGenerator::IGT_2D, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}}},
		{3, 1, 1, IndexGenerator::IGT_2D, IndexGenerator::IGT_2D, {{0, 0, 0}, {1, 0, 0}}},
		{2, 3, 4, IndexGenerator::IGT_NONE, IndexGenerator::IGT_3D, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}, {0, 0, 1}}},
		// equal counts: x runs before y
		{2, 2, 1, IndexGenerator::IGT_NONE, IndexGenerator::IGT_2D, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
		// a column along z needs a grid with a z coordinate
		{1, 1, 5, IndexGenerator::IGT_1D, IndexGenerator::IGT_3D, {{0, 0, 0}, {0, 0, 1}}},
	};
	for (const Case & c : cases) {
		IndexGenerator g;
		g.createCartesianGrid(c.nx, c.ny, c.nz, c.given);
		EXPECT_EQ(g.type(), c.used) << c.nx << "x" << c.ny << "x" << c.nz;
		ASSERT_EQ(g.elements().size(), std::size_t(c.nx) * c.ny * c.nz);
		for (std::size_t p = 0; p < c.firstCells.size(); ++p) {
			const IndexGenerator::Element & e = g.elements()[p];
			EXPECT_EQ(e.number, p);
			EXPECT_EQ((std::array<unsigned int, 3>{e.i, e.j, e.k}), c.firstCells[p]) << c.nx << "x" << c.ny << "x" << c.nz << " #" << p;
		}
	}
	// the 1 x 1 x 5 column couples its neighbours in z
	IndexGenerator g;
	g.createCartesianGrid(1, 1, 5, IndexGenerator::IGT_NONE);
	UVec t;
	unsigned int m;
	g.generateSparseMatrixMappings(t, m, 1);
	EXPECT_EQ(row(t, m, 2), (UVec{1, 2, 3, 3, 3, 3, 3}));
}

TEST(IndexGenerator, DumpGrid) {
	IndexGenerator g;
	g.setElements({{0, 0, 0, 0}, {2, 0, 0, 1}}, IndexGenerator::IGT_2D);
	std::ostringstream out;
	g.dumpGrid(out, 3, IndexGenerator::IGT_2D);
	EXPECT_EQ(out.str(), "  0     1\n");
	std::ostringstream none;
	g.dumpGrid(none, 3, IndexGenerator::IGT_3D);	// that grid was not built
	g.dumpGrid(none, 3, IndexGenerator::IGT_NONE);
	EXPECT_EQ(none.str(), "");

	// two layers of three rows (ny differs from nz)
	IndexGenerator g3;
	g3.createCartesianGrid(2, 3, 2, IndexGenerator::IGT_3D);
	std::ostringstream o3;
	g3.dumpGrid(o3, 2, IndexGenerator::IGT_3D);
	// x runs fastest, then z (2 layers), then y (3 rows)
	EXPECT_EQ(o3.str(), " 0 1\n 4 5\n 8 9\n\n======\n\n 2 3\n 6 7\n1011\n");
}

TEST(IndexGenerator, CopyBuildsItsOwnGrid) {
	std::unique_ptr<IndexGenerator> src(new IndexGenerator(lineOfThree()));
	IndexGenerator copy(*src);
	IndexGenerator assigned;
	assigned = *src;
	src.reset();	// the copies must not point into the source's elements
	for (const IndexGenerator * g : {&copy, &assigned}) {
		UVec t;
		unsigned int m;
		g->generateSparseMatrixMappings(t, m, 1);
		EXPECT_EQ(t, (UVec{0, 1, 1, 1, 1, 0, 1, 2, 2, 2, 1, 2, 2, 2, 2}));
		std::ostringstream out;
		g->dumpGrid(out, 2, IndexGenerator::IGT_2D);
		EXPECT_EQ(out.str(), " 0 1 2\n");
	}
}

TEST(IndexGenerator, InputOutsideTheContractIsRejected) {
	// element numbers must be below the element count
	IndexGenerator g;
	g.setElements({{0, 0, 0, 0}, {1, 0, 0, 5}}, IndexGenerator::IGT_2D);
	UVec t;
	unsigned int m;
	EXPECT_THROW(g.generateSparseMatrixMappings(t, m, 1), KOR::Exception);
	// a two-dimensional grid does not fit the three-point stencil
	IndexGenerator w;
	w.setElements({{1, 1, 0, 0}, {0, 1, 0, 1}, {2, 1, 0, 2}, {1, 0, 0, 3}}, IndexGenerator::IGT_1D);
	EXPECT_THROW(w.generateSparseMatrixMappings(t, m, 1), KOR::Exception);
	// no grid: an empty table, m = 0
	IndexGenerator none;
	none.setElements({{0, 0, 0, 0}}, IndexGenerator::IGT_NONE);
	none.generateSparseMatrixMappings(t, m, 2);
	EXPECT_EQ(m, 0u);
	EXPECT_TRUE(t.empty());
	UVec ia, ja;
	none.generateSparseMatrixMappingsCSR(ia, ja, 2);
	EXPECT_EQ(ia, UVec(3, 0u));
	EXPECT_TRUE(ja.empty());
}
