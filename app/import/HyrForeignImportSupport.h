#ifndef HyrForeignImportSupportH
#define HyrForeignImportSupportH

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include <QString>
#include <QXmlStreamReader>

#include <HYGRION_MaterialReference.h>

#include "HyrImportRecords.h"

class HyrWizardSeed;

/*! Helpers shared by the readers and seed preparations of the foreign-project imports. */
namespace HyrForeignImportSupport {

/*! Reads the XML document of the file 'fileName': 'root' is called on the start tag of its first
	element with the reader and a refusal text, reads the element and returns true, or returns
	false to stop: with the refusal text set when it does not accept the root, else the reader's
	error string becomes the error text. What follows the root element must be well-formed too.
	False with the error text also when the file cannot be opened ("Cannot open source file '%1'
	for reading.", the name as passed in) or the XML is not well-formed (the reader's error
	string, also for a file without any element).
*/
bool readDocument(const QString & fileName, QString & errorText,
				  const std::function<bool(QXmlStreamReader & xml, QString & refusal)> & root);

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

/*! Reads the children of the element the reader stands on: each one named in 'targets' gives
	its text to the string of its name (the content of nested elements is dropped; a repeated
	element overwrites the earlier text), the others are skipped. As readChildren().
*/
bool readTextChildren(QXmlStreamReader & xml, std::initializer_list<std::pair<QStringView, QString *>> targets);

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
