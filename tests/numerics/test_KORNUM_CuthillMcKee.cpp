#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <KOR_Exception.h>
#include <KORNUM_CuthillMcKee.h>

#include "CuthillMcKeeReference.h"
#include "TestMessageCapture.h"

typedef std::vector<unsigned int> UVec;
typedef KOR::point3D<unsigned int> P3;

namespace {

/*! Records the indentation level with every message. */
class IndentCapture : public test::MessageCapture {
public:
	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		test::MessageCapture::msg(text, type, functionId, level);
		m_levels.push_back(m_indentationLevel);
	}
	std::vector<int> m_levels;
};

/*! A grid over the given cells; nodes in the order of the list, neighbours checked
	in the order i-1, i+1, j-1, j+1, k-1, k+1.
*/
KORNUM::Grid gridOf(const std::vector<P3> & cells) {
	KORNUM::Grid g;
	std::map<P3, unsigned int> node;
	for (unsigned int v = 0; v < cells.size(); ++v)
		node[cells[v]] = v;
	g.m_positions = cells;
	g.m_neighbors.resize(cells.size());
	for (unsigned int v = 0; v < cells.size(); ++v) {
		const P3 & c = cells[v];
		const P3 nbs[6] = { P3(c.m_x - 1, c.m_y, c.m_z), P3(c.m_x + 1, c.m_y, c.m_z), P3(c.m_x, c.m_y - 1, c.m_z),
							P3(c.m_x, c.m_y + 1, c.m_z), P3(c.m_x, c.m_y, c.m_z - 1), P3(c.m_x, c.m_y, c.m_z + 1) };
		for (const P3 & nb : nbs) {
			auto it = node.find(nb);	// wrapped-around coordinates are simply not found
			if (it != node.end())
				g.m_neighbors[v].push_back(it->second);
		}
	}
	return g;
}

std::vector<P3> box(unsigned int nx, unsigned int ny, unsigned int nz, unsigned int x0 = 0) {
	std::vector<P3> cells;
	for (unsigned int i = 0; i < nx; ++i)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int k = 0; k < nz; ++k)
				cells.push_back(P3(x0 + i, j, k));
	return cells;
}

/*! Checks everything generate() promises against the grid as filled before it;
	returns the half bandwidth of the final numbering computed independently.
*/
unsigned int checkGenerated(const KORNUM::Grid & before, const KORNUM::Grid & g) {
	const std::size_t n = before.m_positions.size();
	EXPECT_EQ(g.m_numbering.size(), n);
	UVec sorted = g.m_numbering;
	std::sort(sorted.begin(), sorted.end());
	for (unsigned int k = 0; k < n; ++k)
		EXPECT_EQ(sorted[k], k);	// a permutation
	unsigned int hbw = 0;
	for (unsigned int v = 0; v < n; ++v) {
		const unsigned int nv = g.m_numbering[v];
		EXPECT_EQ(g.m_positions[nv], before.m_positions[v]);
		std::set<unsigned int> expected;
		for (unsigned int w : before.m_neighbors[v]) {
			expected.insert(g.m_numbering[w]);
			hbw = std::max(hbw, nv > g.m_numbering[w] ? nv - g.m_numbering[w] : g.m_numbering[w] - nv);
		}
		EXPECT_EQ(std::set<unsigned int>(g.m_neighbors[nv].begin(), g.m_neighbors[nv].end()), expected);
	}
	// domains cover 0..n-1 in order, each closed under the neighbour relation
	unsigned int next = 0;
	for (const KORNUM::Grid::Domain & d : g.m_domains) {
		EXPECT_EQ(d.firstIndex, next);
		for (unsigned int v = d.firstIndex; v <= d.lastIndex; ++v)
			for (unsigned int w : g.m_neighbors[v])
				EXPECT_TRUE(w >= d.firstIndex && w <= d.lastIndex);
		next = d.lastIndex + 1;
	}
	EXPECT_EQ(next, n);
	return std::max(hbw, 1u);
}

/*! Every message with its indentation, type, function id and level, one per line. */
class MessageLog : public test::MessageCapture {
public:
	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		std::ostringstream line;
		line << m_indentationLevel << ' ' << type << ' ' << (functionId == nullptr ? "" : functionId) << ' ' << level
			 << ' ' << text;
		m_log += line.str();
	}
	std::string m_log;
};

/*! The shapes on which the numbering is compared with the reference. */
struct Shape {
	const char *	name;
	std::vector<P3>	cells;
};

std::vector<Shape> shapes() {
	std::vector<Shape> list;
	list.push_back({"line", box(40, 1, 1)});

	// 14 x 10 with a hole every fourth column and third row and a notch in the top edge
	std::vector<P3> holes;
	for (const P3 & c : box(14, 10, 1))
		if (!((c.m_x % 4 == 1 && c.m_y % 3 == 1) || (c.m_x >= 6 && c.m_x <= 8 && c.m_y >= 8)))
			holes.push_back(c);
	list.push_back({"2D with holes", holes});

	// 6 x 5 x 4 block with an inner cavity of 2 x 1 x 2
	std::vector<P3> block;
	for (const P3 & c : box(6, 5, 4))
		if (!(c.m_x >= 2 && c.m_x <= 3 && c.m_y == 2 && c.m_z >= 1 && c.m_z <= 2))
			block.push_back(c);
	list.push_back({"3D with cavity", block});

	// column i holds rows 0 .. i
	std::vector<P3> stairs;
	for (unsigned int i = 0; i < 15; ++i)
		for (unsigned int j = 0; j <= i; ++j)
			stairs.push_back(P3(i, j, 0));
	list.push_back({"staircase", stairs});

	// a back of two rows with a tooth of six cells on every second column
	std::vector<P3> comb;
	for (const P3 & c : box(21, 8, 1))
		if (c.m_y < 2 || c.m_x % 2 == 0)
			comb.push_back(c);
	list.push_back({"comb", comb});

	// two blocks, a line and two isolated nodes
	std::vector<P3> parts = box(3, 4, 2);
	for (const std::vector<P3> & more : {box(4, 2, 1, 10), box(5, 1, 1, 20)})
		parts.insert(parts.end(), more.begin(), more.end());
	parts.push_back(P3(30, 0, 0));
	parts.push_back(P3(32, 5, 1));
	list.push_back({"separate parts", parts});
	return list;
}

/*! The shape's grid in the order of its cell list, or in a shuffled order with every
	second neighbour list reversed.
*/
KORNUM::Grid shapeGrid(const Shape & shape, bool shuffled) {
	std::vector<P3> cells = shape.cells;
	if (!shuffled)
		return gridOf(cells);
	std::mt19937 rng(7);
	for (std::size_t i = cells.size(); i > 1; --i)
		std::swap(cells[i - 1], cells[rng() % i]);
	KORNUM::Grid g = gridOf(cells);
	for (std::size_t v = 1; v < g.m_neighbors.size(); v += 2)
		std::reverse(g.m_neighbors[v].begin(), g.m_neighbors[v].end());
	return g;
}

void expectSameDomains(const std::vector<KORNUM::Grid::Domain> & a, const std::vector<KORNUM::Grid::Domain> & b) {
	ASSERT_EQ(a.size(), b.size());
	for (std::size_t d = 0; d < a.size(); ++d) {
		EXPECT_EQ(a[d].hbw, b[d].hbw) << "domain " << d;
		EXPECT_EQ(a[d].minNeighborCount, b[d].minNeighborCount) << "domain " << d;
		EXPECT_EQ(a[d].firstIndex, b[d].firstIndex) << "domain " << d;
		EXPECT_EQ(a[d].lastIndex, b[d].lastIndex) << "domain " << d;
	}
}

} // namespace


// The numbering that marks queued nodes gives exactly what the first version, which
// searched the queue for every neighbour, gave: the final numbering, the reordered grid,
// the domains and every message, for Grid::generate, Grid::CMK and the free CMK.
TEST(GridNumbering, SameResultsAsTheQueueScanOnATableOfShapes) {
	for (const Shape & shape : shapes()) {
		for (bool shuffled : {false, true}) {
			SCOPED_TRACE(std::string(shape.name) + (shuffled ? ", shuffled" : ""));
			const KORNUM::Grid filled = shapeGrid(shape, shuffled);
			const unsigned int n = static_cast<unsigned int>(filled.m_positions.size());

			KORNUM::Grid expected = filled;
			MessageLog expectedLog;
			ref::generate(expected);
			KORNUM::Grid g = filled;
			MessageLog log;
			g.generate();
			EXPECT_EQ(g.m_numbering, expected.m_numbering);
			EXPECT_EQ(g.m_positions, expected.m_positions);
			EXPECT_EQ(g.m_neighbors, expected.m_neighbors);
			expectSameDomains(g.m_domains, expected.m_domains);
			EXPECT_EQ(log.m_log, expectedLog.m_log);

			// Grid::CMK over the whole grid from several start nodes
			for (unsigned int start : {0u, n / 3, n - 1}) {
				std::vector<KORNUM::Grid::Domain> domains, refDomains;
				UVec numbering(n), refNumbering(n);
				filled.CMK(n, start, 0, domains, numbering);
				ref::gridCMK(filled.m_neighbors, n, start, 0, refDomains, refNumbering);
				EXPECT_EQ(numbering, refNumbering) << "start " << start;
				expectSameDomains(domains, refDomains);
			}

			// the free CMK over neighbour tables; stride 3 cuts the longer lists short
			for (unsigned int stride : {6u, 3u}) {
				UVec counts(n), table(std::size_t(n) * stride, n + 5);	// unused slots name no node
				for (unsigned int v = 0; v < n; ++v) {
					counts[v] = static_cast<unsigned int>(filled.m_neighbors[v].size());
					std::copy_n(filled.m_neighbors[v].begin(), std::min(counts[v], stride), table.begin() + v * stride);
				}
				for (unsigned int capacity : {1u, 2u, 8u}) {
					std::vector<KORNUM::CMK_Domain> recs(capacity), refRecs(capacity);
					unsigned int count = capacity, refCount = capacity, hbw = 0, refHbw = 0;
					UVec numbers(n), refNumbers(n);
					std::string log, refLog;
					{
						MessageLog capture;
						KORNUM::CMK(n, stride, counts.data(), table.data(), n - 1, &count, recs.data(), numbers.data(),
									&hbw);
						log = capture.m_log;
					}
					{
						MessageLog capture;
						ref::tableCMK(n, stride, counts.data(), table.data(), n - 1, &refCount, refRecs.data(),
									  refNumbers.data(), &refHbw);
						refLog = capture.m_log;
					}
					SCOPED_TRACE("stride " + std::to_string(stride) + ", capacity " + std::to_string(capacity));
					EXPECT_EQ(numbers, refNumbers);
					EXPECT_EQ(hbw, refHbw);
					ASSERT_EQ(count, refCount);
					for (unsigned int d = 0; d < count; ++d) {
						EXPECT_EQ(recs[d].hbw, refRecs[d].hbw);
						EXPECT_EQ(recs[d].minNeighborCount, refRecs[d].minNeighborCount);
						EXPECT_EQ(recs[d].endIndex, refRecs[d].endIndex);
					}
					EXPECT_EQ(log, refLog);
				}
			}
		}
	}
}


TEST(GridNumbering, ConnectedGridIsOneDomainWithExactHalfBandwidth) {
	for (const std::vector<P3> & cells : {box(6, 4, 1), box(3, 3, 3), box(12, 2, 1)}) {
		KORNUM::Grid g = gridOf(cells);
		const KORNUM::Grid before = g;
		test::MessageCapture capture;
		g.generate();
		ASSERT_EQ(g.m_domains.size(), 1u);
		EXPECT_EQ(g.m_domains[0].firstIndex, 0u);
		EXPECT_EQ(g.m_domains[0].lastIndex, cells.size() - 1);
		EXPECT_EQ(g.halfBandWidth(), g.m_domains[0].hbw);
		EXPECT_EQ(g.halfBandWidth(), checkGenerated(before, g));
	}
	// the loop order bounds the result: a 6 x 4 block has half bandwidth at most 4
	KORNUM::Grid g = gridOf(box(6, 4, 1));
	test::MessageCapture capture;
	g.generate();
	EXPECT_LE(g.halfBandWidth(), 4u);
}

TEST(GridNumbering, SeparateBlocksBecomeDomains) {
	// a 2 x 3 block (holding node 0) and a 3 x 2 block two columns away, plus an isolated node
	std::vector<P3> cells = box(2, 3, 1);
	std::vector<P3> second = box(3, 2, 1, 4);
	cells.insert(cells.end(), second.begin(), second.end());
	cells.push_back(P3(10, 10, 0));
	KORNUM::Grid g = gridOf(cells);
	const KORNUM::Grid before = g;
	test::MessageCapture capture;
	g.generate();
	ASSERT_EQ(g.m_domains.size(), 3u);
	EXPECT_EQ(g.m_domains[0].lastIndex, 5u);
	EXPECT_EQ(g.m_domains[1].firstIndex, 6u);
	EXPECT_EQ(g.m_domains[1].lastIndex, 11u);
	EXPECT_EQ(g.m_domains[2].firstIndex, 12u);
	EXPECT_EQ(g.m_domains[2].hbw, 1u);
	EXPECT_EQ(g.m_domains[2].minNeighborCount, 0u);
	EXPECT_EQ(g.halfBandWidth(), checkGenerated(before, g));

	std::vector<std::string> starts;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.functionId == "[KOR::Grid::CMK]") {
			starts.push_back(e.text);
			EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
			EXPECT_EQ(e.level, 1);
		}
	EXPECT_EQ(starts, (std::vector<std::string>{"Starting new domain after 6 nodes.\n", "Starting new domain after 12 nodes.\n"}));
}

TEST(GridNumbering, OnlyIsolatedNodes) {
	// no node has a neighbour (a construction of single cells between void cells): every node
	// is a domain of its own, numbered in its order
	const std::vector<P3> cells = {P3(0, 0, 0), P3(2, 0, 0), P3(1, 1, 0), P3(4, 3, 0)};
	KORNUM::Grid g = gridOf(cells);
	for (const std::vector<unsigned int> & nb : g.m_neighbors)
		ASSERT_TRUE(nb.empty());
	test::MessageCapture quiet;
	g.generate();
	ASSERT_EQ(g.m_domains.size(), 4u);
	for (unsigned int d = 0; d < 4; ++d) {
		EXPECT_EQ(g.m_domains[d].firstIndex, d);
		EXPECT_EQ(g.m_domains[d].lastIndex, d);
		EXPECT_EQ(g.m_domains[d].hbw, 1u);
		EXPECT_EQ(g.m_domains[d].minNeighborCount, 0u);
	}
	EXPECT_EQ(g.m_numbering, (std::vector<unsigned int>{0, 1, 2, 3}));
	EXPECT_EQ(g.halfBandWidth(), 1u);

	// the same for one pass over a range of isolated nodes
	std::vector<KORNUM::Grid::Domain> domains;
	std::vector<unsigned int> numbering(4);
	g.CMK(3, 2, 1, domains, numbering);
	EXPECT_EQ(domains.size(), 3u);
	EXPECT_EQ(numbering, (std::vector<unsigned int>{0, 2, 1, 3}));
}

TEST(GridNumbering, MessagesOfGenerateAreIndentedPerDomain) {
	// a line of three nodes: one domain, start candidates 0 and 2 (one neighbour each)
	KORNUM::Grid g = gridOf(box(3, 1, 1));
	IndentCapture capture;
	g.generate();
	std::vector<std::pair<std::string, int>> got;
	for (std::size_t k = 0; k < capture.m_entries.size(); ++k)
		if (capture.m_entries[k].functionId == "[Grid::generate]")
			got.push_back({capture.m_entries[k].text, capture.m_levels[k]});
	const std::vector<std::pair<std::string, int>> expected = {
		{"Optimizing numbering in domain #1.\n", 0},
		{"Domain element range: 0..2, size = 3\n", 1},
		{"Optimizing CMK numbering starting from node:\n", 1},
		{"0 -> hbw = 1\n", 2},
		{"2 -> hbw = 1\n", 2},
	};
	EXPECT_EQ(got, expected);
	EXPECT_EQ(capture.m_indentationLevel, 0);	// both indentors closed
}

TEST(GridNumbering, LoopOrderFollowsTheExtents) {
	struct Case { unsigned int nx, ny, nz; const char * order; unsigned int bound; };
	const Case cases[] = {
		{10, 3, 1, "col, row, stack [IJK] (loop order)\n", 3},
		{4, 4, 4, "col, stack, row [IKJ] (loop order)\n", 16},
		{2, 3, 1, "row, col, stack [JIK] (loop order)\n", 2},
		{1, 3, 2, "row, stack, col [JKI] (loop order)\n", 2},
		{1, 2, 3, "stack, row, col [KJI] (loop order)\n", 2},
		{3, 1, 2, "col, stack, row [IKJ] (loop order)\n", 2},
		{2, 1, 3, "stack, col, row [KIJ] (loop order)\n", 2},
	};
	for (const Case & c : cases) {
		KORNUM::Grid g = gridOf(box(c.nx, c.ny, c.nz));
		UVec numbering(g.m_positions.size(), 99);
		test::MessageCapture capture;
		EXPECT_EQ(g.rectilinearNumbering(static_cast<unsigned int>(numbering.size()), 0, numbering), c.bound);
		ASSERT_EQ(capture.m_entries.size(), 1u);
		EXPECT_EQ(capture.m_entries[0].text, std::string("Numbering Order: ") + c.order);
		EXPECT_EQ(capture.m_entries[0].functionId, "[Grid::rectilinearNumbering]");
	}
	// I, J, K: k innermost, then j, then i; node (i, j) of a 10 x 3 block gets i*3 + j
	KORNUM::Grid g = gridOf(box(10, 3, 1));
	std::reverse(g.m_positions.begin(), g.m_positions.end());	// any node order
	UVec numbering(30);
	test::MessageCapture capture;
	g.rectilinearNumbering(30, 0, numbering);
	for (unsigned int v = 0; v < 30; ++v)
		EXPECT_EQ(numbering[v], g.m_positions[v].m_x * 3 + g.m_positions[v].m_y);
}

TEST(GridNumbering, CuthillMcKeeFromEndAndMiddleOfALine) {
	KORNUM::Grid g = gridOf(box(5, 1, 1));	// node v at x = v
	std::vector<KORNUM::Grid::Domain> domains;
	UVec numbering(5);
	g.CMK(5, 0, 0, domains, numbering);
	EXPECT_EQ(numbering, (UVec{0, 1, 2, 3, 4}));
	ASSERT_EQ(domains.size(), 1u);
	EXPECT_EQ(domains[0].hbw, 1u);
	EXPECT_EQ(domains[0].minNeighborCount, 1u);

	// from the middle: the neighbours 1 and 3 (equal counts) are queued in index order
	g.CMK(5, 2, 0, domains, numbering);
	EXPECT_EQ(numbering, (UVec{3, 1, 0, 2, 4}));
	EXPECT_EQ(domains[0].hbw, 2u);

	// a star whose centre lists its leaves as 3, 1, 2: equal counts, ascending index
	KORNUM::Grid star;
	star.m_neighbors = {{3, 1, 2}, {0}, {0}, {0}};
	star.m_positions.resize(4);
	g = star;
	g.CMK(4, 0, 0, domains, numbering);
	EXPECT_EQ(UVec(numbering.begin(), numbering.begin() + 4), (UVec{0, 1, 2, 3}));
	// a leaf with more neighbours is queued after those with fewer
	KORNUM::Grid kite;
	kite.m_neighbors = {{1, 2}, {0, 3, 4}, {0}, {1}, {1}};
	kite.m_positions.resize(5);
	kite.CMK(5, 0, 0, domains, numbering);
	EXPECT_EQ(numbering, (UVec{0, 2, 1, 3, 4}));
	EXPECT_EQ(domains[0].hbw, 2u);	// edge 0-1
}

TEST(GridNumbering, FreeFunctionMatchesTheGridAndLimitsItsDomains) {
	// three components: a 3 x 2 block, a line of 3, a single node
	std::vector<P3> cells = box(3, 2, 1);
	std::vector<P3> line = box(3, 1, 1, 5);
	cells.insert(cells.end(), line.begin(), line.end());
	cells.push_back(P3(20, 0, 0));
	KORNUM::Grid g = gridOf(cells);
	const unsigned int n = static_cast<unsigned int>(cells.size()), stride = 6;
	UVec counts(n), table(n * stride, 0);
	for (unsigned int v = 0; v < n; ++v) {
		counts[v] = static_cast<unsigned int>(g.m_neighbors[v].size());
		std::copy(g.m_neighbors[v].begin(), g.m_neighbors[v].end(), table.begin() + v * stride);
	}
	std::vector<KORNUM::Grid::Domain> domains;
	UVec expected(n);
	test::MessageCapture capture;
	g.CMK(n, 0, 0, domains, expected);

	std::vector<KORNUM::CMK_Domain> recs(5);
	unsigned int count = 5, hbw = 0;
	UVec numbers(n);
	KORNUM::CMK(n, stride, counts.data(), table.data(), 0, &count, recs.data(), numbers.data(), &hbw);
	EXPECT_EQ(numbers, expected);
	ASSERT_EQ(count, 3u);
	for (unsigned int d = 0; d < 3; ++d) {
		EXPECT_EQ(recs[d].endIndex, domains[d].lastIndex + 1);
		EXPECT_EQ(recs[d].hbw, domains[d].hbw);
	}
	EXPECT_EQ(recs[2].minNeighborCount, 0u);
	EXPECT_EQ(recs[1].minNeighborCount, 1u);
	EXPECT_EQ(hbw, std::max({domains[0].hbw, domains[1].hbw, domains[2].hbw}));

	// room for two records: the third component is counted in the last one
	capture.m_entries.clear();
	count = 2;
	KORNUM::CMK(n, stride, counts.data(), table.data(), 0, &count, recs.data(), numbers.data(), &hbw);
	EXPECT_EQ(numbers, expected);
	ASSERT_EQ(count, 2u);
	EXPECT_EQ(recs[0].endIndex, 6u);
	EXPECT_EQ(recs[1].endIndex, n);
	EXPECT_EQ(recs[1].minNeighborCount, 0u);
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Starting new domain after 6 nodes.\n");
	EXPECT_EQ(capture.m_entries[0].functionId, "[KOR::CMK]");
	EXPECT_EQ(capture.m_entries[0].level, 4);
}

TEST(GridNumbering, EmptyAndInvalidGrids) {
	KORNUM::Grid empty;
	empty.generate();
	EXPECT_TRUE(empty.m_domains.empty());
	EXPECT_TRUE(empty.m_numbering.empty());
	EXPECT_EQ(empty.halfBandWidth(), 0u);

	KORNUM::Grid mismatch = gridOf(box(3, 1, 1));
	mismatch.m_positions.pop_back();
	EXPECT_THROW(mismatch.generate(), KOR::Exception);
	KORNUM::Grid bad = gridOf(box(3, 1, 1));
	bad.m_neighbors[1].push_back(3);
	EXPECT_THROW(bad.generate(), KOR::Exception);

	// a start node outside the node range, a range beyond the grid
	KORNUM::Grid line = gridOf(box(4, 1, 1));
	std::vector<KORNUM::Grid::Domain> domains;
	UVec numbering(4, 7);
	EXPECT_THROW(line.CMK(2, 0, 2, domains, numbering), KOR::Exception);
	EXPECT_THROW(line.CMK(2, 4, 2, domains, numbering), KOR::Exception);
	EXPECT_THROW(line.CMK(3, 2, 2, domains, numbering), KOR::Exception);
	EXPECT_EQ(numbering, UVec(4, 7));

	// two nodes at one position: the loop order cannot number both and is never chosen
	KORNUM::Grid twins;
	twins.m_neighbors = {{1}, {0, 2}, {1}};
	twins.m_positions = {P3(0, 0, 0), P3(0, 0, 0), P3(1, 0, 0)};
	test::MessageCapture capture;
	twins.generate();
	UVec sorted = twins.m_numbering;
	std::sort(sorted.begin(), sorted.end());
	EXPECT_EQ(sorted, (UVec{0, 1, 2}));
}
