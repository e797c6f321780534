#ifndef HYGRION_ElementH
#define HYGRION_ElementH

#include <vector>

#include "HYGRION_Constants.h"

namespace MM {
	class Material;
}

namespace HYGRION {

class Side;
class InitialCond;
class FieldCond;

/*! One grid element of the simulation model.

	The simulation model set-up creates one record per grid element and fills it from the
	construction grid (HYGRION::Disc) and the assignments. The record owns only its two
	condition lists; every pointer refers to an object owned elsewhere (the model's element
	and side lists, the project's conditions, the loaded materials).

	Directions and their order in the six-entry link arrays: left (i-1), right (i+1),
	bottom (j-1), top (j+1), back (k-1), front (k+1).
*/
class Element {
public:
	/*! Indices and the element number UNUSED_ELEMENT_NR, doubles -1, pointers null,
		direction matrix all zero, empty condition lists.
	*/
	Element();

	/*! Neighbouring elements in the order left, right, bottom, top, back, front; null
		where there is none.
	*/
	Element *							m_elementLinks[6];
	/*! The element's sides in the order left, right, bottom, top, back, front. A side
		record is the right, top or front side of the element on its lower-index side and
		the left, bottom or back side of the element on its upper-index side.
	*/
	Side *								m_sides[6];
	/*! Column index. */
	unsigned int						m_i;
	/*! Row index. */
	unsigned int						m_j;
	/*! Slice index. */
	unsigned int						m_k;
	/*! Element number in the solver's numbering. */
	unsigned int						m_n;
	/*! The loaded material of the element; null: the element is not part of the construction. */
	const MM::Material *				m_material;
	/*! Column width in m. */
	double								m_dx;
	/*! Row width in m. */
	double								m_dy;
	/*! Slice width in m (0 in a rotation-symmetric grid). */
	double								m_dz;
	/*! Coordinates of the element centre in m. */
	double								m_xc;
	double								m_yc;
	double								m_zc;
	/*! Element volume in m3: dx*dy*dz, or pi*(r2^2 - r1^2)*dy in a rotation-symmetric grid. */
	double								m_V;
	/*! Further value of the model set-up (the volumetric heat capacity in J/m3K of the
		balance-equation modules).
	*/
	double								m_modelValue;
	/*! Initial conditions assigned to the element, in assignment order. */
	std::vector<const InitialCond *>	m_initialConditions;
	/*! Field conditions assigned to the element, in assignment order; a later assignment
		wins, so users search from the last entry to the first.
	*/
	std::vector<const FieldCond *>		m_fieldConditions;
	/*! Further links of the model set-up: the long-wave radiation exchange partners in x,
		y and z direction.
	*/
	Element *							m_furtherLinks[3];
	/*! Direction matrix of an anisotropic material, nine values stored column by column:
		(U,x), (U,y), (U,z), (V,x), (V,y), (V,z), (W,x), (W,y), (W,z). Multiplied with the
		values of a material property in the material directions u, v, w it gives the
		values along the grid axes x, y, z.
	*/
	double								m_directionMatrix[9];
};

} // namespace HYGRION

#endif // HYGRION_ElementH
