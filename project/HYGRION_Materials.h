#ifndef HYGRION_MaterialsH
#define HYGRION_MaterialsH

#include <string>
#include <vector>

#include "HYGRION_MaterialReference.h"

class TiXmlElement;

namespace HYGRION {

/*! The project's list of material references, the "Materials" section of the project file. */
class Materials {
public:
	/*! Replaces the list by the references of the "Materials" element: every child
		element, whatever its name, is read as one reference. On an error the references
		read before the failing one stay. Throws KOR::Exception ("[read_range_XML]").
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment, the "Materials" element with every reference and a separator
		comment to 'parent'; nothing for an empty list, nor when no reference has a file path
		(such a reference is not written, MaterialReference::writeXML(), and an empty section
		would read back as no section).
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Checks every reference in list order. */
	void checkParameters() const;

	/*! The position of the reference that a material assignment naming 'referenceName' gets
		its material from: the first of that name. -1 for "VOID" (no material) and for a name
		that no reference has. The simulation model and everything that must agree with it
		(the restart fingerprint) look up materials here.
	*/
	int indexOf(const std::string & referenceName) const;

	bool operator==(const Materials & other) const;
	bool operator!=(const Materials & other) const { return !operator==(other); }

	/*! The material references in file order. */
	std::vector<MaterialReference>	m_materialReferences;
};

} // namespace HYGRION

#endif // HYGRION_MaterialsH
