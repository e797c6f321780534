#ifndef HYGRION_AssignmentH
#define HYGRION_AssignmentH

#include <map>
#include <string>

#include <KOR_Quantity.h>
#include <KOR_matrix.h>

#include "HYGRION_Range.h"

class TiXmlElement;

namespace HYGRION {

class Disc;

/*! Binds one named definition of the project (material reference, interface, initial,
	field or contact condition, output) to a place in the construction grid: to every
	element of a box of elements, to one side of the box, or (outputs) to a point.
	The definition is referred to by name only; nothing here checks that it exists.

	XML form: an element "Assignment" with the attributes "type" and "location" and the
	children "Reference", "AssignmentName", "Mapping", "DirectionRotationMatrix" and
	"Range" or "KOR:Point3D".
*/
class Assignment {
public:
	/*! Kind of the assigned definition. */
	enum type_t {
		ST_MATERIAL,		///< Keyword: Material			material reference
		ST_INTERFACE,		///< Keyword: Interface			interface with the surroundings
		ST_INITIALCOND,		///< Keyword: InitialCondition	initial condition
		ST_FIELDCOND,		///< Keyword: FieldCondition	field condition (source or sink)
		ST_CONTACTCOND,		///< Keyword: ContactCondition	contact condition (a resistance)
		ST_OUTPUT,			///< Keyword: Output			output definition
		NUM_ST				///< type not set
	};

	/*! Where the definition applies. */
	enum location_t {
		SL_ELEMENT,			///< Keyword: Element		every element of the range
		SL_LEFT,			///< Keyword: Left			left side of the range (column x1)
		SL_RIGHT,			///< Keyword: Right			right side (column x2)
		SL_BOTTOM,			///< Keyword: Bottom		bottom side (row y1)
		SL_TOP,				///< Keyword: Top			top side (row y2)
		SL_BACK,			///< Keyword: Back			back side (slice z1)
		SL_FRONT,			///< Keyword: Front			front side (slice z2)
		SL_COORDINATE,		///< Keyword: Coordinate	a point; the range is not used
		NUM_SL
	};

	/*! Mapping of a material's principal directions onto the grid axes. */
	enum AnisotropyInitType {
		AIT_UUU,			///< Keyword: UUU
		AIT_VVV,			///< Keyword: VVV
		AIT_WWW,			///< Keyword: WWW
		AIT_UVV,			///< Keyword: UVV
		AIT_UUV,			///< Keyword: UUV
		AIT_UVU,			///< Keyword: UVU
		AIT_VUU,			///< Keyword: VUU
		AIT_VUV,			///< Keyword: VUV
		AIT_VVU,			///< Keyword: VVU
		AIT_UVW,			///< Keyword: UVW
		AIT_UWV,			///< Keyword: UWV
		AIT_VUW,			///< Keyword: VUW
		AIT_VWU,			///< Keyword: VWU
		AIT_WUV,			///< Keyword: WUV
		AIT_WVU,			///< Keyword: WVU
		AIT_USER_MATRIX,	///< Keyword: UserMatrix	per-element user rotation matrices
		NUM_AIT
	};

	/*! Type not set (NUM_ST), location Element, every range index UNUSED_ELEMENT_NR, empty
		names, mapping UUU, no rotation matrices, point (0, 0, 0). The section reader reads
		into this form.
	*/
	Assignment();
	/*! The given type, location Element, a range of zeros, empty names, mapping UUU, no
		rotation matrices, point (0, 0, 0).
	*/
	explicit Assignment(type_t type);

	/*! Throws KOR::Exception ("[Assignment::checkParameters]") when the point (location
		Coordinate) has a negative coordinate or a range index is not below the number of
		columns, rows or slices of 'disc'.
	*/
	void checkParameters(const Disc & disc) const;

	/*! Whether the solver takes an output of a quantity of 'type' named 'quantity' at this
		assignment's location: a state or a source in elements (Element) or at a Coordinate, a
		flux in elements or on a side (Left, Right, Bottom, Top, Back, Front), a boundary flux on
		a side. Empty when it does; otherwise the solver's refusal, "Invalid assignment location
		'<location keyword>' for output of quantity '<quantity>'." (the location's number for a
		value without keyword). The solver's set-up and the main program's project check and
		FMU export ask it.
	*/
	std::string outputLocationProblem(KOR::Quantity::type_t type, const std::string & quantity) const;

	/*! Reads all fields from an "Assignment" element; fields without child keep their
		values and rotation matrices are added. Throws KOR::Exception ("[Assignment::readXML]").
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an empty comment and the "Assignment" element to 'parent'. Throws
		KOR::Exception for a type or location without keyword (nothing is appended then).
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! The range's display text, followed by " : " and the location keyword unless the
		location is Element, such as "[0, 0, 0] - [9, 4, 0] : Left".
	*/
	std::string rangeAsString() const;

	/*! Rotation matrix text: "[" rows "]", rows separated by ";", values by ","; the value
		at position j of row i is the entry matrix[j][i]. Zeros at the end of a row are left
		as empty fields ("[1,,;0,1,;0,0,1]" for the unit matrix); a row of zeros keeps its
		first zero ("0,,"), so that the row is not lost when the text is read again. Values
		have six significant digits, or as many more as it takes to read back the same double.
	*/
	static std::string writeRotationMatrix(const KOR::matrix<double> & matrix);

	/*! Parses rotation matrix text into 'matrix', which becomes n x n for n rows; the field
		at position k of row i (empty fields count) is the entry matrix[k][i], and empty or
		missing fields are 0. Throws KOR::Exception for a value that is not a number and
		("[Assignment::readRotationMatrix]") for a row with more fields than there are rows
		and for a number beyond the double range.
	*/
	static void readRotationMatrix(const std::string & text, KOR::matrix<double> & matrix);

	/*! Kind of the assigned definition. */
	type_t								m_type;
	/*! Where it applies. */
	location_t							m_location;
	/*! Box of elements. */
	Range								m_range;
	/*! Name of the assigned definition (element "Reference"). */
	std::string							m_referenceName;
	/*! Optional label (element "AssignmentName"). */
	std::string							m_assignmentName;
	/*! Direction mapping; meaningful for material assignments only (element "Mapping"). */
	AnisotropyInitType					m_mapping;
	/*! User rotation matrices by element number, used with mapping UserMatrix. */
	std::map<int, KOR::matrix<double> >	m_rotationMatrices;
	/*! Point of location Coordinate, in m. */
	double								m_x;
	double								m_y;
	double								m_z;
};

/*! Equal type, location, range and reference name (label, mapping, matrices and point are
	not compared).
*/
bool operator==(const Assignment & a, const Assignment & b);
inline bool operator!=(const Assignment & a, const Assignment & b) { return !(a == b); }

} // namespace HYGRION

#endif // HYGRION_AssignmentH
