#ifndef HYGRION_DiscH
#define HYGRION_DiscH

#include <KOR_Parameter.h>
#include <KOR_UnitVector.h>

#include "HYGRION_Range.h"

class TiXmlElement;

namespace HYGRION {

/*! The construction grid: the element widths along x (columns, left to right), y (rows,
	bottom to top) and z (slices, back to front), and the rotation of the construction
	about the z axis. Element (i, j, k) is the box spanned by column i, row j and slice k.

	Widths are held in m. A default grid has no columns and one row and one slice of 1 m.
	A single z width of 0 makes the grid rotation-symmetric with x as the radius.

	XML form: the section "Discretization" with the children "XSteps", "YSteps", "ZSteps"
	(attribute "unit", the widths as text) and a "KOR:Parameter" named "ThetaZ".
*/
class Disc {
public:
	/*! Geometry type, derived from the z widths. */
	enum geometry_t {
		GEOMETRY_2D,		///< Keyword: 2D		one z width, not 0 (1D and 2D constructions)
		GEOMETRY_RSYM,		///< Keyword: RSym		one z width of exactly 0: rotation symmetry
		GEOMETRY_3D,		///< Keyword: 3D		any other number of z widths
		NUM_GEOMETRY
	};

	/*! Direction bits of the grid algorithms; combined by bitwise OR. */
	enum direction_t {
		DIR_X = 1,
		DIR_Y = 2,
		DIR_Z = 4
	};

	/*! Refinement mode of the steps of one element: bit 1 the lower side, bit 2 the upper side. */
	enum mode_t {
		MODE_NONE,			///< the element stays one step
		MODE_LOWER_SIDE,	///< fine steps at the lower-index end (left, bottom, back)
		MODE_UPPER_SIDE,	///< fine steps at the upper-index end (right, top, front)
		MODE_BOTH_SIDES		///< fine steps at both ends, coarsest in the middle
	};

	/*! No x widths, one y and one z width of 1 m (unit "m"), rotation 0 Deg. */
	Disc();

	/*! Equal step vectors (unit, count, values exactly) and equal rotation parameters
		(unit, name, value within a relative 1e-8).
	*/
	bool operator==(const Disc & other) const;
	bool operator!=(const Disc & other) const { return !operator==(other); }

	/*! The geometry type from the z widths alone. */
	geometry_t geometry() const;

	/*! Throws KOR::Exception ("[Disc::checkParameters]") unless all step vectors are
		non-empty, every x and y width is greater than 0 and the z widths are greater than
		0 (a single z width may be 0).
	*/
	void checkParameters() const;

	/*! The box of all elements, (0, 0, 0) to (nx - 1, ny - 1, nz - 1). Throws KOR::Exception
		("[Disc::fullRange]") when a step vector is empty.
	*/
	Range fullRange() const;

	/*! Reads the "Discretization" section. What the section does not contain keeps its
		value. Unknown elements and parameters are warnings. Throws KOR::Exception
		("[Disc::readXML]") for unreadable children and when there are no x widths afterwards.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment, the "Discretization" element and a separator comment to
		'parent'; nothing for a default grid.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Column widths in m. */
	KOR::UnitVector		m_xSteps;
	/*! Row widths in m. */
	KOR::UnitVector		m_ySteps;
	/*! Slice widths in m. */
	KOR::UnitVector		m_zSteps;
	/*! Rotation of the construction about the z axis ("ThetaZ"). */
	KOR::Parameter		m_thetaZ;
};

} // namespace HYGRION

#endif // HYGRION_DiscH
