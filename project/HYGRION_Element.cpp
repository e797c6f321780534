/*
 * Gives a new grid element's pointers, indices and numbers defined start values, which these plain
 * members would otherwise lack.
 */
#include "HYGRION_Element.h"

namespace HYGRION {

Element::Element() :
	m_elementLinks{},
	m_sides{},
	m_i(UNUSED_ELEMENT_NR),
	m_j(UNUSED_ELEMENT_NR),
	m_k(UNUSED_ELEMENT_NR),
	m_n(UNUSED_ELEMENT_NR),
	m_material(nullptr),
	m_dx(-1),
	m_dy(-1),
	m_dz(-1),
	m_xc(-1),
	m_yc(-1),
	m_zc(-1),
	m_V(-1),
	m_modelValue(-1),
	m_furtherLinks{},
	m_directionMatrix{}
{
}

} // namespace HYGRION
