#ifndef HYGRION_SideH
#define HYGRION_SideH

#include "HYGRION_Constants.h"

namespace HYGRION {

class Element;
class Interface;
class ContactCond;

/*! One face of the simulation model: between two grid elements, or between an element
	and the outside (a boundary side, which has an interface).

	The simulation model set-up creates and fills the records; every pointer refers to an
	object owned elsewhere (the model's element list, the project's interfaces and contact
	conditions). "Left" is always the element with the lower index in the side's
	direction, "right" the one with the higher index.
*/
class Side {
public:
	/*! Direction of the side normal. */
	enum Orientation {
		X,		///< normal to x: between columns
		Y,		///< normal to y: between rows
		Z		///< normal to z: between slices
	};

	/*! Indices UNUSED_ELEMENT_NR, side number UNUSED_SIDE_NR, orientation X, pointers null,
		geometry values -1, extrapolation weight and pipe fraction 0.
	*/
	Side();

	/*! Grid position of the face: in the side's direction the face index (0 to the number
		of steps), in the other two the column, row or slice.
	*/
	unsigned int			m_i;
	unsigned int			m_j;
	unsigned int			m_k;
	/*! Side number in the model's side list. */
	unsigned int			m_index;
	/*! Direction of the side normal. */
	Orientation				m_orientation;
	/*! Element at the lower index, null when there is none. */
	Element *				m_leftElement;
	/*! Element at the higher index, null when there is none. */
	Element *				m_rightElement;
	/*! Centre of the face in m. */
	double					m_xCenter;
	double					m_yCenter;
	double					m_zCenter;
	/*! Interpolation weights w_left/(w_left + w_right) and w_right/(w_left + w_right), w the
		element widths normal to the side.
	*/
	double					m_leftWeight;
	double					m_rightWeight;
	/*! Distance of the two element centres in m, or the width of the only element. */
	double					m_distance;
	/*! Area of the face in m2. */
	double					m_area;
	/*! Boundary side: number of the adjacent element. */
	unsigned int			m_boundaryElement;
	/*! Boundary side: number of that element's neighbour away from the boundary. */
	unsigned int			m_innerNeighbour;
	/*! Boundary side: extrapolation weight of the adjacent element. */
	double					m_innerWeight;
	/*! Interface of a boundary side; null for inner sides. */
	const Interface *		m_interface;
	/*! Contact condition of an inner side, or null. */
	const ContactCond *		m_contactCond;
	/*! Share of the pipe circumference on pipe collector interfaces. */
	double					m_pipeFraction;
};

} // namespace HYGRION

#endif // HYGRION_SideH
