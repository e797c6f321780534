#ifndef X3D_HygrionGeometrieH
#define X3D_HygrionGeometrieH

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <KOR_Color.h>

#include <HYGRION_Assignment.h>

namespace KOR {
class UnitVector;
}

namespace HYGRION {
class Project;
}

/*! The construction of a project as plain 3D geometry in metres: axis-aligned boxes (voxels) for
	material ranges and for initial and field conditions, flat rectangles (faces) for interfaces
	and contact conditions, each with a colour and the name of what is assigned there.

	The origin is the corner at which element (0, 0, 0) begins; x, y and z are the grid's three
	directions. The writers turn the material voxels and interface faces into an X3D or a glTF
	document (stored in m_x3dString and m_gltfString); the 3D preview reads the lists directly
	and asks for the outputs of the project and the geometry of one of them.

	A copyable value type; used on the GUI thread only.
*/
class X3D_HygrionGeometrie {
public:
	/*! One box. */
	struct Voxel {
		/*! Extent along x, y and z in m. */
		std::array<double, 3>						m_size = {{0, 0, 0}};
		/*! Minimum corner in m. */
		std::array<double, 3>						m_position = {{0, 0, 0}};
		KOR::Color									m_color;
		/*! Element index triples (x, y, z); a voxel from a range holds the range's first element. */
		std::vector<std::array<std::uint64_t, 3> >	m_elementIndices;
		/*! Reference name of the assignment. */
		std::string									m_name;
	};

	/*! One rectangle: from (0, 0, 0) to (width, height, 0) in its local frame, rotated about
		m_rotationAxis by m_rotationAngle (right-handed, radians) and then moved by
		m_position + m_offset.
	*/
	struct Face {
		/*! Reference name of the assignment. */
		std::string				m_name;
		/*! Width, height and 0, in m. */
		std::array<double, 3>	m_size = {{0, 0, 0}};
		/*! Minimum corner of the element range, in m. */
		std::array<double, 3>	m_position = {{0, 0, 0}};
		/*! Added to the position, in m. */
		std::array<double, 3>	m_offset = {{0, 0, 0}};
		std::array<double, 3>	m_rotationAxis = {{0, 0, 0}};
		/*! Radians. */
		double					m_rotationAngle = 0;
		KOR::Color				m_color;
	};

	/*! Kinds of output assignments, by location. */
	enum OutputKind {
		OK_ELEMENT		= 0,	///< location Element
		OK_SIDE			= 1,	///< one of the six sides
		OK_COORDINATE	= 2		///< location Coordinate
	};

	/*! One output definition assigned in the project, per kind of location. */
	struct OutputEntry {
		std::string	m_name;
		/*! 0 element output, 1 side output, 2 coordinate output. */
		int			m_kind = 0;
		/*! Number of assignments with this name and kind. */
		int			m_count = 0;
	};

	/*! A box of an element output. */
	struct PreviewVoxel {
		std::array<double, 3>	m_size = {{0, 0, 0}};
		/*! Minimum corner. */
		std::array<double, 3>	m_position = {{0, 0, 0}};
		KOR::Color				m_color;
		std::string				m_outputName;
	};

	/*! A rectangle of a side output: the fields of a Face, then the output name. */
	struct PreviewFace : public Face {
		std::string				m_outputName;
	};

	/*! A marker cube around the point of a coordinate output. */
	struct PreviewPoint {
		/*! The assigned coordinate. */
		std::array<double, 3>	m_point = {{0, 0, 0}};
		/*! Three equal edge lengths of the marker cube. */
		std::array<double, 3>	m_markerSize = {{0, 0, 0}};
		KOR::Color				m_color;
		std::string				m_outputName;
	};

	/*! The geometry of one output definition. */
	struct OutputPreview {
		/*! Element outputs. */
		std::vector<PreviewVoxel>	m_voxels;
		/*! Side outputs. */
		std::vector<PreviewFace>	m_faces;
		/*! Coordinate outputs. */
		std::vector<PreviewPoint>	m_points;
	};

	/*! Fills the voxel and face lists and the names of m_materialDefs from the project, empties
		both document texts and leaves m_outputs as it is. Material ranges are merged into boxes
		first; a material range named "VOID" becomes a black opaque voxel.
		Throws KOR::Exception "No material available!" for a material assignment whose name
		matches no material reference, "Index is out of Range." for a range starting beyond the
		grid, and passes on the errors of the unit conversion and of the merge; the object then
		holds what was appended before.
	*/
	void convertH6pToX3D(const HYGRION::Project & project);

	/*! Appends an X3D 3.3 document (XML encoding, Interchange profile) with a coordinate-system
		marker, one box per material voxel and one rectangle per interface face to m_x3dString.
		Counts the material definitions in m_materialDefs: a material written before (also by an
		earlier call) is referred to with USE. Names become X3D identifiers: a name that is one
		stays unchanged, otherwise characters outside letters, digits, '_', '-' and '.' become
		'_' (a leading '_' where the name starts with a digit, '-' or '.'), and an identifier
		already taken by another name gets "_2", "_3", ...
	*/
	void createX3DString();

	/*! Replaces m_gltfString by a glTF 2.0 document (JSON with one embedded base64 buffer) with
		one node per material voxel and per interface face, each placing one shared unit cube.
	*/
	void createGltfString();

	/*! Replaces m_outputs by the output definitions assigned in the project, one entry per
		name and kind, ordered by name (byte-wise) and then kind.
	*/
	void collectOutputs(const HYGRION::Project & project);

	/*! The geometry of the output 'outputName' of kind 'kind' (0 element, 1 side, any other
		value coordinate) in a colour derived from the name. Element ranges are merged into
		boxes first. An output that is not assigned in that kind gives empty lists.
		Throws KOR::Exception as convertH6pToX3D does.
	*/
	OutputPreview outputPreviewGeometry(const HYGRION::Project & project, const std::string & outputName, int kind) const;

	/*! One voxel per merged material range. */
	std::vector<Voxel>			m_materialVoxels;
	std::vector<Face>			m_interfaceFaces;
	/*! Initial-condition voxels, shrunk by 2 % per side so that they show inside the materials. */
	std::vector<Voxel>			m_initialConditionVoxels;
	/*! Field-condition voxels, shrunk by 3 % per side. */
	std::vector<Voxel>			m_fieldConditionVoxels;
	std::vector<Face>			m_contactConditionFaces;
	/*! Filled by collectOutputs() only. */
	std::vector<OutputEntry>	m_outputs;
	/*! Material name -> number of times the X3D writer has defined it. */
	std::map<std::string, int>	m_materialDefs;
	/*! X3D document text (UTF-8). */
	std::string					m_x3dString;
	/*! glTF document text (UTF-8). */
	std::string					m_gltfString;
};


/*! The helpers of the conversion, shared by the output preview. */
namespace X3D {

/*! The sum of widths[0] to widths[i-1]. Throws KOR::Exception "Index is out of Range."
	("[getDistance]") when i is not below the number of widths.
*/
double getDistance(const std::vector<double> & widths, std::size_t i);

/*! Colour from hue (degrees, 360 and more wrap), saturation and value (0 to 255); alpha 255,
	empty name. Components are truncated toward zero.
*/
KOR::Color colorFromHsv(unsigned int hue, unsigned int saturation, unsigned int value);

/*! The 64-bit hash of a name from which the colours of interfaces, conditions and outputs are
	derived: std::hash of the name's bytes, so one name always gets one colour.
*/
std::uint64_t nameHash(const std::string & name);

/*! The colour of a name for assignments of the given type (Interface, ContactCondition,
	InitialCondition, FieldCondition, Output); other types give the Output colour.
*/
KOR::Color colorFromName(const std::string & name, HYGRION::Assignment::type_t type);

/*! The box of the assignment's range: minimum corner and summed widths per axis (0 along an
	axis whose last index is below its first); one element index (the range's first element),
	the colour and the reference name.
*/
X3D_HygrionGeometrie::Voxel voxelFromRange(const HYGRION::Assignment & a, const std::vector<double> & x,
										   const std::vector<double> & y, const std::vector<double> & z,
										   const KOR::Color & color);

/*! The rectangle covering the side of the range that the assignment's location names; a 0 x 0
	rectangle at the range's corner for Element and Coordinate.
*/
X3D_HygrionGeometrie::Face faceFromRange(const HYGRION::Assignment & a, const std::vector<double> & x,
										 const std::vector<double> & y, const std::vector<double> & z,
										 const KOR::Color & color);

/*! Shrinks the voxel on every axis by 'fraction' of its size on both ends (at most a quarter of
	the size), keeping at least 1 mm.
*/
void insetVoxel(X3D_HygrionGeometrie::Voxel & voxel, double fraction);

/*! The values of the width vector converted to m. Throws KOR::Exception for a unit that is no
	length.
*/
std::vector<double> widthsInMeters(const KOR::UnitVector & widths);

} // namespace X3D

#endif // X3D_HygrionGeometrieH
