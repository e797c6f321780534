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

/*! True when node w waits in the queue (positions head .. end). */
bool waiting(const std::vector<unsigned int> & queue, std::size_t head, unsigned int w) {
	return std::find(queue.begin() + static_cast<std::ptrdiff_t>(head), queue.end(), w) != queue.end();
}

} // namespace


// --- Grid ---

void Grid::CMK(unsigned int count, unsigned int startNode, unsigned int offset,
			   std::vector<Domain> & domains, std::vector<unsigned int> & numbering) const
{
	const unsigned int last = offset + count - 1;
	for (unsigned int k = offset; k < offset + count; ++k)
		numbering[k] = UNNUMBERED;
	domains.clear();
	if (count == 0)
		return;

	Domain dom;
	dom.firstIndex = offset;
	std::vector<unsigned int> queue;
	queue.reserve(count);
	std::size_t head = 0;
	queue.push_back(startNode);
	std::vector<unsigned int> candidates;

	for (unsigned int p = offset; ; ++p) {
		const unsigned int v = queue[head++];
		numbering[v] = p;
		const std::vector<unsigned int> & nb = m_neighbors[v];
		dom.minNeighborCount = std::min(dom.minNeighborCount, static_cast<unsigned int>(nb.size()));

		candidates.clear();
		for (unsigned int w : nb) {
			if (numbering[w] != UNNUMBERED) {
				// every edge is measured once, when its later end gets its number
				dom.hbw = std::max(dom.hbw, p - numbering[w]);
			}
			else if (!waiting(queue, head, w)
					 && std::find(candidates.begin(), candidates.end(), w) == candidates.end())
			{
				candidates.push_back(w);
			}
		}
		std::sort(candidates.begin(), candidates.end(), [this](unsigned int a, unsigned int b) {
			const std::size_t na = m_neighbors[a].size();
			const std::size_t nb = m_neighbors[b].size();
			return na < nb || (na == nb && a < b);
		});
		queue.insert(queue.end(), candidates.begin(), candidates.end());

		if (p == last)
			break;
		if (head == queue.size()) {
			// the node set is not connected: close this domain and start the next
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
		nb = m_neighbors[i];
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
	CMK(static_cast<unsigned int>(n), 0, 0, m_domains, N);
	reorder(N);
	m_numbering = N;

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
			CMK(size, c, d.firstIndex, trial, W);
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

	std::fill(newNumbers, newNumbers + n, UNNUMBERED);
	// neighbour count of a node within its table row
	auto countOf = [&](unsigned int v) { return std::min(neighborCounts[v], stride); };

	std::vector<unsigned int> queue;
	queue.reserve(n);
	std::size_t head = 0;
	queue.push_back(startNode);
	std::vector<unsigned int> candidates;
	candidates.reserve(stride);

	CMK_Domain cur;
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
			if (w >= n)
				continue;	// not a node of this graph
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
			if (used + 1 < capacity) {
				cur.endIndex = p + 1;
				domains[used++] = cur;
				*maxHalfBandWidth = std::max(*maxHalfBandWidth, cur.hbw);
				KOR::KOR_Message(KOR::FormatString("Starting new domain after %1 nodes.\n").arg(p + 1),
								 KOR::MSG_PROGRESS, "[KOR::CMK]", 4);
				cur = CMK_Domain();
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
	if (capacity > 0)
		domains[used++] = cur;
	*domainCount = used;
}

} // namespace KORNUM
