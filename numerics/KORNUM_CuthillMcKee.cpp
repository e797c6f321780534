#include "KORNUM_CuthillMcKee.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

namespace KORNUM {

namespace {

const unsigned int UNNUMBERED = std::numeric_limits<unsigned int>::max();
/*! Mark of a node waiting in the queue of a Cuthill-McKee pass. */
const unsigned int QUEUED = UNNUMBERED - 1;

/*! Asks the processor to load the cache line at p ahead of its use. */
inline void prefetch(const void * p) {
#if defined(__GNUC__)
	__builtin_prefetch(p);
#else
	(void)p;
#endif
}

/*! Half bandwidth and smallest neighbour count of the domain being numbered. */
struct DomainStats {
	unsigned int hbw;
	unsigned int minNeighborCount;
};

/*! Cuthill-McKee numbering of the nodes offset .. offset+count-1 from startNode, shared by
	Grid::CMK and the free CMK.

	'graph' gives a node's neighbour count (count(v)) and its neighbour indices (begin(v),
	count(v) entries). Neighbours outside the range are not nodes of this numbering and are
	skipped. Nodes get the numbers offset .. offset+count-1 in 'numbering' (indexed by node).
	When the queue runs empty before all nodes are numbered, closeDomain(p, stats) is called
	with p, the last number of the component; it returns true when a new domain record is
	begun (the statistics then start again), false when the next components are counted in
	the current one. The statistics of the last domain are returned.

	Candidates are queued in ascending neighbour count, ties by ascending node index. A node
	waiting in the queue is marked in 'numbering', so a node is queued at most once without
	searching the queue. 'queue' is a work buffer (resized to count).
*/
template <typename Graph, typename CloseDomain>
DomainStats cuthillMcKee(const Graph & graph, unsigned int count, unsigned int offset, unsigned int startNode,
						 unsigned int initialMinNeighborCount, unsigned int * numbering, std::vector<unsigned int> & queue,
						 CloseDomain closeDomain)
{
	const unsigned int last = offset + count - 1;
	// while the pass runs, a node waiting in the queue carries QUEUED: only the very last
	// number can equal it, and no node is looked at after that one
	std::fill(numbering + offset, numbering + offset + count, UNNUMBERED);
	queue.resize(count);
	std::size_t head = 0;
	std::size_t tail = 0;
	queue[tail++] = startNode;
	numbering[startNode] = QUEUED;
	unsigned int nextUnqueued = offset;	// no node below it is left to number

	DomainStats cur = { 1, initialMinNeighborCount };
	const auto fewerNeighbors = [&graph](unsigned int a, unsigned int b) {
		const unsigned int ca = graph.count(a);
		const unsigned int cb = graph.count(b);
		return ca < cb || (ca == cb && a < b);
	};

	for (unsigned int p = offset; ; ++p) {
		// the queue tells which nodes come next: their lists, and a little later the
		// numbers of their neighbours, are fetched ahead (the passes wait mostly for memory)
		if (head + 16 < tail)
			graph.prefetch(queue[head + 16]);
		if (head + 6 < tail) {
			const unsigned int u = queue[head + 6];
			const unsigned int * nu = graph.begin(u);
			for (unsigned int k = 0, cu = graph.count(u); k < cu; ++k)
				if (nu[k] - offset < count)
					prefetch(numbering + nu[k]);
		}
		const unsigned int v = queue[head++];
		numbering[v] = p;
		const unsigned int cnt = graph.count(v);
		cur.minNeighborCount = std::min(cur.minNeighborCount, cnt);

		// the candidates are appended to the queue directly, then sorted there
		const std::size_t firstCandidate = tail;
		const unsigned int * nb = graph.begin(v);
		for (unsigned int k = 0; k < cnt; ++k) {
			const unsigned int w = nb[k];
			if (w - offset >= count)
				continue;	// not a node of this range (unsigned difference)
			const unsigned int nw = numbering[w];
			if (nw == UNNUMBERED) {
				numbering[w] = QUEUED;
				queue[tail++] = w;
			}
			else if (nw != QUEUED) {
				// every edge is measured once, when its later end gets its number
				cur.hbw = std::max(cur.hbw, p - nw);
			}
		}
		if (tail - firstCandidate > 16) {
			std::sort(queue.begin() + static_cast<std::ptrdiff_t>(firstCandidate),
					  queue.begin() + static_cast<std::ptrdiff_t>(tail), fewerNeighbors);
		}
		else {
			// the few candidates of a grid node: insertion sort (the order is total, so
			// any sort gives the same result)
			for (std::size_t i = firstCandidate + 1; i < tail; ++i) {
				const unsigned int x = queue[i];
				std::size_t j = i;
				for (; j > firstCandidate && fewerNeighbors(x, queue[j - 1]); --j)
					queue[j] = queue[j - 1];
				queue[j] = x;
			}
		}

		if (p == last)
			break;
		if (head == tail) {
			// the node set is not connected: the next component starts at the node of
			// smallest index that has no number yet (with the queue empty, every node
			// ever queued has its number)
			if (closeDomain(p, cur))
				cur = DomainStats{ 1, initialMinNeighborCount };
			while (numbering[nextUnqueued] != UNNUMBERED)
				++nextUnqueued;
			queue[tail++] = nextUnqueued;
			numbering[nextUnqueued] = QUEUED;
		}
	}
	return cur;
}

/*! The neighbour lists of the nodes base .. base+count-1 of a grid, packed into one array
	so that the numbering passes read them in few cache lines: with a fixed stride (the
	longest list) when that wastes little, as for grids with up to six neighbours per node,
	otherwise one list after the other.
*/
class PackedGraph {
public:
	PackedGraph(const std::vector< std::vector<unsigned int> > & lists, unsigned int base, unsigned int count) :
		m_base(base), m_counts(count)
	{
		std::size_t total = 0;
		std::size_t longest = 0;
		for (unsigned int k = 0; k < count; ++k) {
			const std::size_t len = lists[base + k].size();
			m_counts[k] = static_cast<unsigned int>(len);
			total += len;
			longest = std::max(longest, len);
		}
		// nodes without any neighbour keep the list-after-list layout: a stride of 0 would
		// mean that layout but leave its start table empty
		if (longest > 0 && longest * count <= 2 * total + count) {
			m_stride = longest;
			m_neighbors.resize(longest * count);
			for (unsigned int k = 0; k < count; ++k)
				std::copy(lists[base + k].begin(), lists[base + k].end(), m_neighbors.begin() + k * longest);
		}
		else {
			m_start.resize(count);
			m_neighbors.reserve(total);
			for (unsigned int k = 0; k < count; ++k) {
				m_start[k] = m_neighbors.size();
				m_neighbors.insert(m_neighbors.end(), lists[base + k].begin(), lists[base + k].end());
			}
		}
	}
	unsigned int count(unsigned int v) const { return m_counts[v - m_base]; }
	const unsigned int * begin(unsigned int v) const {
		const std::size_t k = v - m_base;
		return m_neighbors.data() + (m_stride != 0 ? k * m_stride : m_start[k]);
	}
	/*! Fetches the count and the list of node v ahead of their use. */
	void prefetch(unsigned int v) const {
		KORNUM::prefetch(m_counts.data() + (v - m_base));
		KORNUM::prefetch(begin(v));
	}

private:
	unsigned int				m_base;
	/*! Entries per node in the fixed-stride layout; 0 for lists one after the other. */
	std::size_t					m_stride = 0;
	std::vector<unsigned int>	m_counts;
	/*! Start of each list when they lie one after the other. */
	std::vector<std::size_t>	m_start;
	std::vector<unsigned int>	m_neighbors;
};

/*! A neighbour table with a fixed stride and a count per node. */
struct TableGraph {
	const unsigned int * counts;
	const unsigned int * table;
	unsigned int stride;
	unsigned int count(unsigned int v) const { return std::min(counts[v], stride); }
	const unsigned int * begin(unsigned int v) const { return table + static_cast<std::size_t>(v) * stride; }
	void prefetch(unsigned int v) const {
		KORNUM::prefetch(counts + v);
		KORNUM::prefetch(begin(v));
	}
};


/*! Grid::CMK on the packed lists of its node range. */
void numberDomains(const PackedGraph & graph, unsigned int count, unsigned int startNode, unsigned int offset,
				   std::vector<Grid::Domain> & domains, unsigned int * numbering, std::vector<unsigned int> & queue)
{
	domains.clear();
	Grid::Domain dom;
	dom.firstIndex = offset;
	const DomainStats lastStats = cuthillMcKee(graph, count, offset, startNode, dom.minNeighborCount, numbering, queue,
											   [&](unsigned int p, const DomainStats & s)
	{
		dom.hbw = s.hbw;
		dom.minNeighborCount = s.minNeighborCount;
		dom.lastIndex = p;
		domains.push_back(dom);
		KOR::KOR_Message(KOR::FormatString("Starting new domain after %1 nodes.\n").arg(p + 1),
						 KOR::MSG_PROGRESS, "[KOR::Grid::CMK]", 1);
		dom = Grid::Domain();
		dom.firstIndex = p + 1;
		return true;
	});
	dom.hbw = lastStats.hbw;
	dom.minNeighborCount = lastStats.minNeighborCount;
	dom.lastIndex = offset + count - 1;
	domains.push_back(dom);
}

} // namespace


// --- Grid ---

void Grid::CMK(unsigned int count, unsigned int startNode, unsigned int offset,
			   std::vector<Domain> & domains, std::vector<unsigned int> & numbering) const
{
	domains.clear();
	if (count == 0)
		return;
	if (startNode - offset >= count || offset + count - 1 >= numbering.size()
		|| offset + count - 1 >= m_neighbors.size() || offset + count < offset)
	{
		throw KOR::Exception(KOR::FormatString("Invalid start node %1 or node range %2..%3 for %4 nodes.")
							 .arg(startNode).arg(offset).arg(offset + count - 1)
							 .arg(static_cast<unsigned long>(m_neighbors.size())), "[KOR::Grid::CMK]");
	}
	std::vector<unsigned int> queue;
	numberDomains(PackedGraph(m_neighbors, offset, count), count, startNode, offset, domains, numbering.data(), queue);
}


unsigned int Grid::rectilinearNumbering(unsigned int count, unsigned int offset,
										std::vector<unsigned int> & numbering) const
{
	if (count == 0)
		return 0;
	KOR::point3D<unsigned int> lo = m_positions[offset];
	KOR::point3D<unsigned int> hi = lo;
	for (unsigned int v = offset; v < offset + count; ++v) {
		const KOR::point3D<unsigned int> & p = m_positions[v];
		lo.m_x = std::min(lo.m_x, p.m_x);
		lo.m_y = std::min(lo.m_y, p.m_y);
		lo.m_z = std::min(lo.m_z, p.m_z);
		hi.m_x = std::max(hi.m_x, p.m_x);
		hi.m_y = std::max(hi.m_y, p.m_y);
		hi.m_z = std::max(hi.m_z, p.m_z);
	}
	const std::size_t ext[3] = { std::size_t(hi.m_x - lo.m_x) + 1, std::size_t(hi.m_y - lo.m_y) + 1,
								 std::size_t(hi.m_z - lo.m_z) + 1 };
	const std::size_t nI = ext[0], nJ = ext[1], nK = ext[2];

	std::vector<unsigned int> box(nI * nJ * nK, UNNUMBERED);
	for (unsigned int v = offset; v < offset + count; ++v) {
		const KOR::point3D<unsigned int> & p = m_positions[v];
		box[((p.m_z - lo.m_z) * nJ + (p.m_y - lo.m_y)) * nI + (p.m_x - lo.m_x)] = v;
	}

	// loop order, outermost first: 0 = I, 1 = J, 2 = K
	unsigned int order[3];
	const char * text;
	if (nI < nJ) {
		if (nI > nK) {
			order[0] = 1; order[1] = 0; order[2] = 2;
			text = "row, col, stack [JIK] (loop order)\n";
		}
		else if (nJ >= nK) {
			order[0] = 1; order[1] = 2; order[2] = 0;
			text = "row, stack, col [JKI] (loop order)\n";
		}
		else {
			order[0] = 2; order[1] = 1; order[2] = 0;
			text = "stack, row, col [KJI] (loop order)\n";
		}
	}
	else {
		if (nJ > nK) {
			order[0] = 0; order[1] = 1; order[2] = 2;
			text = "col, row, stack [IJK] (loop order)\n";
		}
		else if (nK <= nI) {
			order[0] = 0; order[1] = 2; order[2] = 1;
			text = "col, stack, row [IKJ] (loop order)\n";
		}
		else {
			order[0] = 2; order[1] = 0; order[2] = 1;
			text = "stack, col, row [KIJ] (loop order)\n";
		}
	}
	KOR::KOR_Message(std::string("Numbering Order: ") + text, KOR::MSG_PROGRESS, "[Grid::rectilinearNumbering]", 1);

	std::size_t c[3];
	unsigned int next = offset;
	for (c[order[0]] = 0; c[order[0]] < ext[order[0]]; ++c[order[0]])
		for (c[order[1]] = 0; c[order[1]] < ext[order[1]]; ++c[order[1]])
			for (c[order[2]] = 0; c[order[2]] < ext[order[2]]; ++c[order[2]]) {
				const unsigned int v = box[(c[2] * nJ + c[1]) * nI + c[0]];
				if (v != UNNUMBERED)
					numbering[v] = next++;
			}
	// nodes sharing a position leave numbers unassigned: such a numbering must never win
	if (next - offset != count)
		return UNNUMBERED;
	return static_cast<unsigned int>(ext[order[1]] * ext[order[2]]);
}


void Grid::reorder(const std::vector<unsigned int> & newNumber) {
	const std::size_t n = m_neighbors.size();
	std::vector< std::vector<unsigned int> > neighbors(n);
	std::vector< KOR::point3D<unsigned int> > positions(n);
	for (std::size_t i = 0; i < n; ++i) {
		std::vector<unsigned int> & nb = neighbors[newNumber[i]];
		nb.swap(m_neighbors[i]);
		for (unsigned int & j : nb)
			j = newNumber[j];
		positions[newNumber[i]] = m_positions[i];
	}
	m_neighbors.swap(neighbors);
	m_positions.swap(positions);
}


void Grid::generate() {
	const char * const FUNC_ID = "[Grid::generate]";
	const std::size_t n = m_neighbors.size();
	if (m_positions.size() != n)
		throw KOR::Exception(KOR::FormatString("Grid has %1 neighbor lists but %2 positions.")
							 .arg(static_cast<unsigned long>(n)).arg(static_cast<unsigned long>(m_positions.size())), FUNC_ID);
	for (std::size_t i = 0; i < n; ++i)
		for (unsigned int j : m_neighbors[i])
			if (j >= n)
				throw KOR::Exception(KOR::FormatString("Invalid neighbor index %1 of node %2.")
									 .arg(j).arg(static_cast<unsigned long>(i)), FUNC_ID);

	m_domains.clear();
	m_numbering.clear();
	if (n == 0)
		return;

	// first pass: connected domains and a first numbering
	std::vector<unsigned int> N(n);
	std::vector<unsigned int> queue;
	numberDomains(PackedGraph(m_neighbors, 0, static_cast<unsigned int>(n)), static_cast<unsigned int>(n), 0, 0,
				  m_domains, N.data(), queue);
	reorder(N);
	m_numbering = N;
	// the trials run on the reordered lists, which stay as they are until the end
	const PackedGraph packed(m_neighbors, 0, static_cast<unsigned int>(n));

	std::vector<unsigned int> W(n);
	std::iota(W.begin(), W.end(), 0u);
	std::vector<unsigned int> B = W;
	bool anyImproved = false;
	std::vector<Domain> trial;

	for (std::size_t di = 0; di < m_domains.size(); ++di) {
		Domain & d = m_domains[di];
		const unsigned int size = d.lastIndex - d.firstIndex + 1;
		KOR::KOR_Message(KOR::FormatString("Optimizing numbering in domain #%1.\n").arg(static_cast<unsigned long>(di + 1)),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::MessageIndentor indent;
		KOR::KOR_Message(KOR::FormatString("Domain element range: %1..%2, size = %3\n")
						 .arg(d.firstIndex).arg(d.lastIndex).arg(size), KOR::MSG_PROGRESS, FUNC_ID, 1);

		unsigned int best = d.hbw;
		bool improved = false;
		auto takeTrial = [&]() {
			std::copy(W.begin() + d.firstIndex, W.begin() + d.lastIndex + 1, B.begin() + d.firstIndex);
			improved = true;
		};

		const unsigned int bound = rectilinearNumbering(size, d.firstIndex, W);
		if (bound < best) {
			best = bound;
			takeTrial();
		}

		std::vector<unsigned int> starts;
		for (unsigned int v = d.firstIndex; v <= d.lastIndex; ++v)
			if (m_neighbors[v].size() == d.minNeighborCount)
				starts.push_back(v);
		KOR::KOR_Message("Optimizing CMK numbering starting from node:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::MessageIndentor indent2;
		for (unsigned int c : starts) {
			numberDomains(packed, size, c, d.firstIndex, trial, W.data(), queue);
			const unsigned int h = trial.front().hbw;
			KOR::KOR_Message(KOR::FormatString("%1 -> hbw = %2\n").arg(c).arg(h), KOR::MSG_PROGRESS, FUNC_ID, 1);
			if (h < best) {
				best = h;
				takeTrial();
			}
		}
		if (best < d.hbw)
			d.hbw = best;
		anyImproved = anyImproved || improved;
	}

	if (anyImproved) {
		reorder(B);
		for (unsigned int & v : m_numbering)
			v = B[v];
	}
}


unsigned int Grid::halfBandWidth() const {
	unsigned int h = 0;
	for (const Domain & d : m_domains)
		h = std::max(h, d.hbw);
	return h;
}


// --- free function ---

void CMK(unsigned int n, unsigned int stride, const unsigned int * neighborCounts, const unsigned int * neighbors,
		 unsigned int startNode, unsigned int * domainCount, CMK_Domain * domains,
		 unsigned int * newNumbers, unsigned int * maxHalfBandWidth)
{
	const unsigned int capacity = *domainCount;
	*domainCount = 0;
	*maxHalfBandWidth = 1;
	if (n == 0)
		return;
	if (startNode >= n)
		throw KOR::Exception(KOR::FormatString("Invalid start node %1 for %2 nodes.").arg(startNode).arg(n), "[KOR::CMK]");

	unsigned int used = 0;
	std::vector<unsigned int> queue;
	const DomainStats lastStats = cuthillMcKee(TableGraph{ neighborCounts, neighbors, stride }, n, 0, startNode, stride,
											   newNumbers, queue, [&](unsigned int p, const DomainStats & s)
	{
		// a new record only while the array has room for another one
		if (used + 1 >= capacity)
			return false;
		CMK_Domain & d = domains[used++];
		d.hbw = s.hbw;
		d.minNeighborCount = s.minNeighborCount;
		d.endIndex = p + 1;
		*maxHalfBandWidth = std::max(*maxHalfBandWidth, s.hbw);
		KOR::KOR_Message(KOR::FormatString("Starting new domain after %1 nodes.\n").arg(p + 1),
						 KOR::MSG_PROGRESS, "[KOR::CMK]", 4);
		return true;
	});
	*maxHalfBandWidth = std::max(*maxHalfBandWidth, lastStats.hbw);
	if (capacity > 0) {
		CMK_Domain & d = domains[used++];
		d.hbw = lastStats.hbw;
		d.minNeighborCount = lastStats.minNeighborCount;
		d.endIndex = n;
	}
	*domainCount = used;
}

} // namespace KORNUM
