/*
 * Gives a new face placeholder values: -1 is impossible as an area or distance, so geometry that
 * has not been filled in yet stays recognisable.
 */
#include "HYGRION_Side.h"

namespace HYGRION {

Side::Side() :
	m_i(UNUSED_ELEMENT_NR),
	m_j(UNUSED_ELEMENT_NR),
	m_k(UNUSED_ELEMENT_NR),
	m_index(UNUSED_SIDE_NR),
	m_orientation(X),
	m_leftElement(nullptr),
	m_rightElement(nullptr),
	m_xCenter(-1),
	m_yCenter(-1),
	m_zCenter(-1),
	m_leftWeight(-1),
	m_rightWeight(-1),
	m_distance(-1),
	m_area(-1),
	m_boundaryElement(UNUSED_ELEMENT_NR),
	m_innerNeighbour(UNUSED_ELEMENT_NR),
	m_innerWeight(0),
	m_interface(nullptr),
	m_contactCond(nullptr),
	m_pipeFraction(0)
{
}

} // namespace HYGRION
