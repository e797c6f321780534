#ifndef V2D_MeasurementChainH
#define V2D_MeasurementChainH

#include <string>
#include <vector>

#include <QString>

#include "V2D_MeasurementChainElement.h"
#include "V2D_MeasurementChainInfo.h"

class TiXmlElement;

namespace V2D {

class DataCollection2D;

/*! A measurement chain: material rectangles and edge segments of the sketch in chain order,
	dimensioned along one orientation. How a chain is placed and labelled belongs to its item
	in the scene and to the sketch's label properties.

	XML form (document tree): an empty comment, then "MeasurementChain" with the attribute
	"orientation" ("Horizontal" or "Vertical") and one "MeasurementChainElement" per element.
*/
class MeasurementChain {
public:
	/*! Orientation of a chain. Keywords "Horizontal" and "Vertical". */
	enum Orientation {
		MC_Horizontal	= 1,
		MC_Vertical		= 2
	};

	/*! No elements, the given orientation. */
	explicit MeasurementChain(int orientation = MC_Horizontal) : m_orientation(orientation) {}

	int orientation() const { return m_orientation; }
	void setOrientation(int orientation) { m_orientation = orientation; }
	/*! The elements in chain order. */
	std::vector<MeasurementChainElement> elements() const { return m_elements; }
	/*! Appends a copy of 'element'. */
	void addElement(const MeasurementChainElement & element) { m_elements.push_back(element); }
	/*! Removes all elements; the orientation stays. */
	void clear() { m_elements.clear(); }

	/*! Same orientation and equal elements in the same order. */
	bool operator==(const MeasurementChain & other) const;
	bool operator!=(const MeasurementChain & other) const { return !operator==(other); }

	/*! Keyword of the orientation (orientation_keyword()). */
	QString orientationKeyword() const;

	/*! The stored form: orientation and each element's stored form. */
	MeasurementChainInfo toInfo() const;
	/*! The chain that 'info' names in 'data', element by element (MeasurementChainElement::fromInfo());
		entries that match nothing become empty elements at their position.
	*/
	static MeasurementChain fromInfo(const MeasurementChainInfo & info, const DataCollection2D & data);

	/*! Appends the empty comment and the element "MeasurementChain" with its elements to 'parent'. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads orientation and elements from "MeasurementChain" (elements are appended) and looks
		them up in 'data'. An orientation other than "Horizontal" reads as vertical. Gives false and
		an error text for a missing orientation, a child element other than "MeasurementChainElement"
		and an element that cannot be read; the elements read before stay.
	*/
	bool readXML(const TiXmlElement * element, const DataCollection2D & data, std::string & errorText);

private:
	std::vector<MeasurementChainElement>	m_elements;
	int										m_orientation;
};

/*! "Horizontal" for 1, "Vertical" for every other value. */
QString orientation_keyword(int orientation);

/*! The integers of 'text' split at every 'separator', in text order: each non-empty part read
	whole as a decimal int (blanks around it aside); empty parts are dropped. When a part is no
	int (or does not fit one) the result is empty: the callers refuse the text as having no
	numbers, instead of taking the others as if it were not there.
*/
std::vector<int> split_to_int_vector(const QString & text, const QString & separator);

} // namespace V2D

#endif // V2D_MeasurementChainH
