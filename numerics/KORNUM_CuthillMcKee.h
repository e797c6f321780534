#ifndef KORNUM_CuthillMcKeeH
#define KORNUM_CuthillMcKeeH

#include <vector>

#include <KOR_point3D.h>

namespace KORNUM {

/*! Renumbers the nodes of a structured grid for a small half bandwidth.

	The caller fills m_neighbors and m_positions (one entry per node) and calls
	generate(). The nodes are split into connected domains by a Cuthill-McKee pass;
	per domain, a loop-order numbering over the grid positions and a Cuthill-McKee
	numbering from every node of smallest neighbour count are tried, and the
	numbering with the smallest half bandwidth is kept.

	After generate(): m_numbering maps each node, in the order the caller filled the
	grid, to its final number; positions and neighbour lists are in final-number
	order (neighbour indices are final numbers); the nodes of each domain carry the
	consecutive numbers firstIndex .. lastIndex.
*/
class Grid {
public:
	/*! A connected domain of the numbering. */
	struct Domain {
		unsigned int hbw = 1;				///< half bandwidth of the domain's numbering, at least 1
		unsigned int minNeighborCount = 6;	///< smallest neighbour count of its nodes
		unsigned int firstIndex = 0;		///< first number of the domain
		unsigned int lastIndex = 0;			///< last number of the domain (inclusive)
	};

	/*! Computes the numbering and reorders positions and neighbour lists. */
	void generate();

	/*! The largest half bandwidth of all domains; 0 without domains. */
	unsigned int halfBandWidth() const;

	/*! Cuthill-McKee numbering of the nodes offset .. offset+count-1 from the start node,
		giving them the numbers offset .. offset+count-1 in 'numbering'. The node range
		must be closed under the neighbour relation (neighbours outside it are skipped).
		Replaces the content of 'domains' with the connected domains found. Throws
		KOR::Exception ("[KOR::Grid::CMK]") for a start node outside the range or a range
		beyond the grid or the numbering vector.
	*/
	void CMK(unsigned int count, unsigned int startNode, unsigned int offset,
			 std::vector<Domain> & domains, std::vector<unsigned int> & numbering) const;

	/*! Loop-order numbering of the nodes offset .. offset+count-1 by grid position,
		the largest extent in the outermost loop. Returns the product of the two inner
		loop extents, the half bandwidth this order guarantees.
	*/
	unsigned int rectilinearNumbering(unsigned int count, unsigned int offset,
									  std::vector<unsigned int> & numbering) const;

	/*! For each node the indices of its neighbour nodes. */
	std::vector< std::vector<unsigned int> >		m_neighbors;
	/*! For each node its grid position: I (column), J (row), K (stack). */
	std::vector< KOR::point3D<unsigned int> >		m_positions;
	/*! After generate(): the final number of each node, in the caller's order. */
	std::vector<unsigned int>						m_numbering;
	/*! After generate(): the connected domains, in number order. */
	std::vector<Domain>								m_domains;

private:
	/*! Moves position and neighbour list of node i to entry newNumber[i] and renames
		the neighbour indices.
	*/
	void reorder(const std::vector<unsigned int> & newNumber);
};


/*! Domain record of the free Cuthill-McKee function. */
struct CMK_Domain {
	unsigned int hbw = 1;				///< half bandwidth, at least 1
	unsigned int minNeighborCount = 0;	///< smallest neighbour count; starts at the table stride
	unsigned int endIndex = 0;			///< one past the domain's last number
};

/*! Cuthill-McKee numbering of all n nodes over plain arrays.

	neighborCounts: n counts; neighbors: n x stride table, node v's neighbours at v*stride.
	domainCount: in, the capacity of 'domains'; out, the records used. Once the array is
	full, further components are counted in the last record.
	newNumbers: n numbers (out). maxHalfBandWidth: the largest half bandwidth (out).
*/
void CMK(unsigned int n, unsigned int stride, const unsigned int * neighborCounts, const unsigned int * neighbors,
		 unsigned int startNode, unsigned int * domainCount, CMK_Domain * domains,
		 unsigned int * newNumbers, unsigned int * maxHalfBandWidth);

} // namespace KORNUM

#endif // KORNUM_CuthillMcKeeH
