/*
 * Numbers the nodes of a neighbour graph breadth-first, so that linked nodes get close numbers,
 * and starts a new domain where the search runs dry. In generate, gridCMK first numbers all nodes
 * from node 0 and reorder applies the result; each domain is then numbered again from several
 * start nodes, and the smallest half bandwidth wins and is applied by a second reorder. The second
 * stage relies on the first, which makes a domain a contiguous index range. tableCMK stands apart:
 * one pass over a flat table with fixed stride.
 */
#ifndef CuthillMcKeeReferenceH
#define CuthillMcKeeReferenceH

// The grid numbering as it was first written: every neighbour is looked up by scanning the
// queue, the two Cuthill-McKee variants are separate loops. Kept unchanged as the reference
// that the faster numbering must reproduce exactly (numbers, domains and messages).

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KORNUM_CuthillMcKee.h>

namespace ref {

const unsigned int UNNUMBERED = std::numeric_limits<unsigned int>::max();

// Entries before head are already taken out, so only the tail is searched; with head at the end
// the answer is false.
inline bool waiting(const std::vector<unsigned int> & queue, std::size_t head, unsigned int w) {
	return std::find(queue.begin() + static_cast<std::ptrdiff_t>(head), queue.end(), w) != queue.end();
}

/*! Grid::CMK over the neighbour lists. */
inline void gridCMK(const std::vector< std::vector<unsigned int> > & neighbors, unsigned int count,
					unsigned int startNode, unsigned int offset, std::vector<KORNUM::Grid::Domain> & domains,
					std::vector<unsigned int> & numbering)
{
	typedef KORNUM::Grid::Domain Domain;
	const unsigned int last = offset + count - 1;
	// Only this range is reset, so a call for one domain leaves the numbers of the others alone.
	for (unsigned int k = offset; k < offset + count; ++k)
		numbering[k] = UNNUMBERED;
	domains.clear();
	if (count == 0)
		return;

	Domain dom;
	dom.firstIndex = offset;
	std::vector<unsigned int> queue;
	std::size_t head = 0;
	queue.push_back(startNode);
	std::vector<unsigned int> candidates;

	for (unsigned int p = offset; ; ++p) {
		const unsigned int v = queue[head++];
		numbering[v] = p;
		const std::vector<unsigned int> & nb = neighbors[v];
		dom.minNeighborCount = std::min(dom.minNeighborCount, static_cast<unsigned int>(nb.size()));
		candidates.clear();
		for (unsigned int w : nb) {
			// Numbers are given in rising order, so p - numbering[w] cannot go negative. Path
			// 0-1-2 started at node 1 numbers the nodes 1, 0, 2 as 0, 1, 2; node 2 then finds its
			// neighbour 1 at number 0 and yields a distance of 2.
			if (numbering[w] != UNNUMBERED)
				dom.hbw = std::max(dom.hbw, p - numbering[w]);
			else if (!waiting(queue, head, w) && std::find(candidates.begin(), candidates.end(), w) == candidates.end())
				candidates.push_back(w);
		}
		// The index breaks ties, so the order is fully determined although std::sort is not
		// stable.
		std::sort(candidates.begin(), candidates.end(), [&neighbors](unsigned int a, unsigned int b) {
			const std::size_t na = neighbors[a].size();
			const std::size_t nb = neighbors[b].size();
			return na < nb || (na == nb && a < b);
		});
		queue.insert(queue.end(), candidates.begin(), candidates.end());
		if (p == last)
			break;
		// The queue is used up with nodes left: the domain ends at p, and the lowest unnumbered
		// index starts the next one.
		if (head == queue.size()) {
			dom.lastIndex = p;
			domains.push_back(dom);
			KOR::KOR_Message(KOR::FormatString("Starting new domain after %1 nodes.\n").arg(p + 1),
							 KOR::MSG_PROGRESS, "[KOR::Grid::CMK]", 1);
			dom = Domain();
			dom.firstIndex = p + 1;
			for (unsigned int k = offset; k <= last; ++k) {
				if (numbering[k] == UNNUMBERED) {
					queue.push_back(k);
					break;
				}
			}
		}
	}
	dom.lastIndex = last;
	domains.push_back(dom);
}

inline void reorder(KORNUM::Grid & g, const std::vector<unsigned int> & newNumber) {
	const std::size_t n = g.m_neighbors.size();
	std::vector< std::vector<unsigned int> > neighbors(n);
	std::vector< KOR::point3D<unsigned int> > positions(n);
	for (std::size_t i = 0; i < n; ++i) {
		// newNumber must be a permutation of 0..n-1. It maps old to new, so the row and its
		// entries are both translated: with {2, 0, 1}, node 0 with neighbour 1 becomes row 2 with
		// neighbour 0.
		std::vector<unsigned int> & nb = neighbors[newNumber[i]];
		nb = g.m_neighbors[i];
		for (unsigned int & j : nb)
			j = newNumber[j];
		positions[newNumber[i]] = g.m_positions[i];
	}
	g.m_neighbors.swap(neighbors);
	g.m_positions.swap(positions);
}

/*! Grid::generate (without its input checks). */
inline void generate(KORNUM::Grid & g) {
	typedef KORNUM::Grid::Domain Domain;
	const char * const FUNC_ID = "[Grid::generate]";
	const std::size_t n = g.m_neighbors.size();
	g.m_domains.clear();
	g.m_numbering.clear();
	if (n == 0)
		return;
	std::vector<unsigned int> N(n);
	gridCMK(g.m_neighbors, static_cast<unsigned int>(n), 0, 0, g.m_domains, N);
	reorder(g, N);
	g.m_numbering = N;

	std::vector<unsigned int> W(n);
	std::iota(W.begin(), W.end(), 0u);
	// W takes each trial, B the best one so far. Both start as the identity, so a domain without
	// improvement keeps its numbers when B is applied to the whole grid.
	std::vector<unsigned int> B = W;
	bool anyImproved = false;
	std::vector<Domain> trial;
	for (std::size_t di = 0; di < g.m_domains.size(); ++di) {
		Domain & d = g.m_domains[di];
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
		const unsigned int bound = g.rectilinearNumbering(size, d.firstIndex, W);
		if (bound < best) {
			best = bound;
			takeTrial();
		}
		std::vector<unsigned int> starts;
		for (unsigned int v = d.firstIndex; v <= d.lastIndex; ++v)
			if (g.m_neighbors[v].size() == d.minNeighborCount)
				starts.push_back(v);
		KOR::KOR_Message("Optimizing CMK numbering starting from node:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::MessageIndentor indent2;
		for (unsigned int c : starts) {
			gridCMK(g.m_neighbors, size, c, d.firstIndex, trial, W);
			// With symmetric neighbour lists any start node reaches the whole domain, so the trial
			// holds a single entry.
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
	// m_numbering maps the original index to the first numbering, so B is chained behind it:
	// original node 0 with first number 4 and B[4] = 2 ends as 2.
	if (anyImproved) {
		reorder(g, B);
		for (unsigned int & v : g.m_numbering)
			v = B[v];
	}
}

/*! The free KORNUM::CMK. */
inline void tableCMK(unsigned int n, unsigned int stride, const unsigned int * neighborCounts,
					 const unsigned int * neighbors, unsigned int startNode, unsigned int * domainCount,
					 KORNUM::CMK_Domain * domains, unsigned int * newNumbers, unsigned int * maxHalfBandWidth)
{
	// domainCount is in and out: the capacity of domains on entry, the number of entries filled on
	// return.
	const unsigned int capacity = *domainCount;
	*domainCount = 0;
	*maxHalfBandWidth = 1;
	if (n == 0)
		return;
	std::fill(newNumbers, newNumbers + n, UNNUMBERED);
	auto countOf = [&](unsigned int v) { return std::min(neighborCounts[v], stride); };
	std::vector<unsigned int> queue;
	std::size_t head = 0;
	queue.push_back(startNode);
	std::vector<unsigned int> candidates;
	KORNUM::CMK_Domain cur;
	cur.minNeighborCount = stride;
	unsigned int used = 0;
	for (unsigned int p = 0; ; ++p) {
		const unsigned int v = queue[head++];
		newNumbers[v] = p;
		const unsigned int cnt = countOf(v);
		cur.minNeighborCount = std::min(cur.minNeighborCount, cnt);
		candidates.clear();
		const unsigned int * nb = neighbors + static_cast<std::size_t>(v) * stride;
		for (unsigned int k = 0; k < cnt; ++k) {
			const unsigned int w = nb[k];
			// Entries outside 0..n-1 are skipped, yet they still count in cnt and so in the
			// minimum and the sort order.
			if (w >= n)
				continue;
			if (newNumbers[w] != UNNUMBERED)
				cur.hbw = std::max(cur.hbw, p - newNumbers[w]);
			else if (!waiting(queue, head, w) && std::find(candidates.begin(), candidates.end(), w) == candidates.end())
				candidates.push_back(w);
		}
		std::sort(candidates.begin(), candidates.end(), [&](unsigned int a, unsigned int b) {
			const unsigned int ca = countOf(a);
			const unsigned int cb = countOf(b);
			return ca < cb || (ca == cb && a < b);
		});
		queue.insert(queue.end(), candidates.begin(), candidates.end());
		if (p == n - 1)
			break;
		if (head == queue.size()) {
			// One entry is kept for the final domain. When no other is left, cur runs on: with
			// capacity 2 and three components, the second and third share an entry. The numbering
			// continues in either case.
			if (used + 1 < capacity) {
				cur.endIndex = p + 1;
				domains[used++] = cur;
				*maxHalfBandWidth = std::max(*maxHalfBandWidth, cur.hbw);
				KOR::KOR_Message(KOR::FormatString("Starting new domain after %1 nodes.\n").arg(p + 1),
								 KOR::MSG_PROGRESS, "[KOR::CMK]", 4);
				cur = KORNUM::CMK_Domain();
				cur.minNeighborCount = stride;
			}
			for (unsigned int k = 0; k < n; ++k) {
				if (newNumbers[k] == UNNUMBERED) {
					queue.push_back(k);
					break;
				}
			}
		}
	}
	cur.endIndex = n;
	*maxHalfBandWidth = std::max(*maxHalfBandWidth, cur.hbw);
	// With capacity 0 nothing is written to domains, while the numbers and the bandwidth are still
	// delivered.
	if (capacity > 0)
		domains[used++] = cur;
	*domainCount = used;
}

} // namespace ref

#endif // CuthillMcKeeReferenceH
