#ifndef V2D_MeasurementChainElementH
#define V2D_MeasurementChainElementH

#include <string>

#include "V2D_Edge.h"
#include "V2D_MaterialAssignment.h"
#include "V2D_MeasurementChainElementInfo.h"

class TiXmlElement;

namespace V2D {

class DataCollection2D;

/*! One element of a measurement chain: a material rectangle or an edge segment of the sketch
	data. It holds both records; its kind follows from their validity: a material element when
	the material part is valid, else an edge element when the edge part is valid, else empty.

	XML form (document tree): an empty comment, then "MeasurementChainElement" with the
	attribute "type" ("Material", or "Edge" with "edgeType" and "edgeDirection") and the child
	"Range" (xStart yStart xEnd yEnd); an empty element has neither attributes nor children.
*/
class MeasurementChainElement {
public:
	/*! An empty element: no material (empty name), edge of direction Top and type None. */
	MeasurementChainElement() = default;
	/*! A material element (when the record is valid). */
	explicit MeasurementChainElement(const MaterialAssignment & materialAssignment);
	/*! An edge element (when the record is valid). */
	explicit MeasurementChainElement(const Edge & edge);

	MaterialAssignment & materialAssignment() { return m_materialAssignment; }
	const MaterialAssignment & materialAssignment() const { return m_materialAssignment; }
	Edge & edge() { return m_edge; }
	const Edge & edge() const { return m_edge; }

	/*! The material part is valid. */
	bool isMaterial() const { return m_materialAssignment.isValid(); }
	/*! The material part is not valid, the edge part is. */
	bool isEdge() const { return !isMaterial() && m_edge.isValid(); }
	/*! Neither part is valid. */
	bool isEmpty() const { return !isMaterial() && !m_edge.isValid(); }

	/*! Equal material parts and equal edge parts (edge colours are not compared). */
	bool operator==(const MeasurementChainElement & other) const;
	bool operator!=(const MeasurementChainElement & other) const { return !operator==(other); }

	/*! The stored form: kind and range of the material part or, otherwise, range and direction
		of the edge part (edge type 4: the type is taken from the sketch data when rebuilt).
	*/
	MeasurementChainElementInfo toInfo() const;
	/*! The element that 'info' names in 'data': the first material record with this range, or
		the first edge with this range and direction (its type and colour from 'data'). An entry
		that matches nothing gives an empty element.
	*/
	static MeasurementChainElement fromInfo(const MeasurementChainElementInfo & info, const DataCollection2D & data);

	/*! Appends the empty comment and the element to 'parent'. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads the element from "MeasurementChainElement" and looks it up in 'data'. Gives false
		and an error text (function id "[MeasurementChainElement::readXML]") for a missing or
		unknown "type", a missing or unknown edge attribute, a first child other than "Range", a
		range other than four integers, or a range (and direction) that names nothing in 'data'.
		An element without child element reads as it is.
	*/
	bool readXML(const TiXmlElement * element, const DataCollection2D & data, std::string & errorText);

private:
	/*! Reads the element; see readXML(). May throw. */
	bool readElement(const TiXmlElement * element, const DataCollection2D & data, std::string & errorText);

	MaterialAssignment	m_materialAssignment;
	Edge				m_edge;
};

} // namespace V2D

#endif // V2D_MeasurementChainElementH
