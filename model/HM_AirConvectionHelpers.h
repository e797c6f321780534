#ifndef HM_AirConvectionHelpersH
#define HM_AirConvectionHelpersH

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

namespace HYGRION_MODEL {
namespace helpers {

/*! The element of a boundary side: its left element, or its right element when it has no left one. */
inline const HYGRION::Element & boundaryElement(const HYGRION::Side & side) {
	return side.m_leftElement != nullptr ? *side.m_leftElement : *side.m_rightElement;
}

/*! Whether the air mass flux density Fa (positive from left to right) of a boundary side flows
	into its boundary element: Fa < 0 with a left element, Fa > 0 with a right element only.
*/
inline bool airFlowsIn(const HYGRION::Side & side, double Fa) {
	return side.m_leftElement != nullptr ? Fa < 0 : Fa > 0;
}

/*! Whether no air flows through the element's material (an element without material neither). */
inline bool airTightElement(const HYGRION::Element & element) {
	return element.m_material == nullptr
		|| (element.m_material->m_identification.m_flags & MM::MaterialIdentification::AIR_TIGHT) != 0;
}

} // namespace helpers
} // namespace HYGRION_MODEL

#endif // HM_AirConvectionHelpersH
