#ifndef HYGRION_MaterialReferenceH
#define HYGRION_MaterialReferenceH

#include <string>

#include <KOR_Color.h>
#include <KOR_Path.h>

class TiXmlElement;

namespace HYGRION {

/*! One material file of the project and the name under which material assignments
	refer to it, with the colour and hatch pattern of the construction views.

	XML form: an element "MaterialReference" with the attributes "name", "color" (html
	colour text) and "hatchCode" (decimal) and the file path as text. A reference without
	path is not written.
*/
class MaterialReference {
public:
	/*! Empty name and path, the undefined colour (HYGRION::UNDEFINED_COLOR), hatch code 0. */
	MaterialReference();

	/*! Reads name, colour, hatch code and path from a "MaterialReference" element.
		A missing "name" empties the name; a missing "color" or "hatchCode" keeps the value.
		A colour without alpha (alpha 0, such as "#0000ff" with a text behind the digits) is
		taken as opaque, as its written form reads back.
		Throws KOR::Exception ("[MaterialReference::readXML]") for colour or hatch-code text
		that cannot be read.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends a "MaterialReference" element to 'parent', or nothing when the path is
		empty. Colour and hatch code are written when they differ from their initial values
		or when 'complete' is set.
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Accepts every reference. */
	void checkParameters() const {}

	/*! Equal names, paths, colour components and hatch codes (colour names do not count). */
	bool operator==(const MaterialReference & other) const;
	bool operator!=(const MaterialReference & other) const { return !operator==(other); }

	/*! Name by which material assignments refer to the material (attribute "name"). */
	std::string		m_displayName;
	/*! Path of the material file; may begin with a directory placeholder. */
	KOR::Path		m_filename;
	/*! Display colour (attribute "color"). */
	KOR::Color		m_color;
	/*! Hatch pattern code of the construction views (attribute "hatchCode"). */
	unsigned int	m_hatchCode;
};

} // namespace HYGRION

#endif // HYGRION_MaterialReferenceH
