#ifndef HyrForeignImportSupportH
#define HyrForeignImportSupportH

#include <cstdint>
#include <map>
#include <string>

#include <QString>
#include <QXmlStreamReader>

#include <HYGRION_MaterialReference.h>

#include "HyrImportRecords.h"

class HyrWizardSeed;

/*! Helpers shared by the readers and seed preparations of the foreign-project imports. */
namespace HyrForeignImportSupport {

/*! Reads the children of the element the reader stands on: 'child' is called on the start tag
	of each direct child and returns false to stop (an error is then raised on the reader, or it
	has consumed the child). True on the element's end tag; at the end of the input true only
	without error.
*/
template <typename ChildReader>
bool readChildren(QXmlStreamReader & xml, ChildReader child) {
	while (!xml.atEnd()) {
		xml.readNext();
		if (xml.isEndElement())
			return true;
		if (xml.isStartElement() && !child())
			return false;
	}
	return !xml.hasError();
}

/*! A plain text as HTML for the wizard's description editor: markup characters, blanks and empty
	lines of the foreign file come back as they were.
*/
QString descriptionHtml(const QString & text);

/*! The materials of a seed's layer stack: one seed material per distinct source id, in the order
	of first use. Layers refer to their material by display name, so a material whose display
	name an earlier one of another id has taken already is named "<name> [<id>]".
*/
class SeedMaterials {
public:
	/*! The layer name of the material added for 'id', or null when there is none yet. */
	const std::string * find(std::uint32_t id) const;
	/*! Appends 'source' mapped to 'reference' to the seed's materials, under a display name that
		no other id uses; returns that name. 'source.id' must not have been added before.
	*/
	const std::string & add(HyrWizardSeed & seed, const HyrImportSourceMaterial & source,
							HYGRION::MaterialReference reference);

private:
	std::map<std::uint32_t, std::string>	m_names;
};

} // namespace HyrForeignImportSupport

#endif // HyrForeignImportSupportH
