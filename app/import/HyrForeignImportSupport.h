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

/*! The numbers of one foreign file, read whole by the suite's number reader. A text that is no
	number (also an empty one, "0,5", "inf" or "1e400") is named with its line and the file in a
	warning, "<reason> The value is not used.", and the value it was to set keeps what it held
	(the default of its record). The warning is English, as the number reader's reasons are.
*/
class NumberReader {
public:
	/*! Warnings go to 'messages' and name the file by 'fileName' as passed in. */
	NumberReader(const QString & fileName, HyrImportMessages & messages);

	/*! Sets 'value' to the number of 'text' and returns true; otherwise appends the warning about
		'subject' ("attribute 'rho' of material 12") at the reader's line and returns false.
	*/
	bool number(const QXmlStreamReader & xml, QStringView text, const QString & subject, double & value);
	/*! As number(), for an unsigned 32-bit decimal id (digits only). */
	bool id(const QXmlStreamReader & xml, QStringView text, const QString & subject, std::uint32_t & value);

	/*! number() of the attribute 'name' of the start tag the reader stands on; an absent attribute
		leaves 'value' as it is without a warning. 'owner' completes the subject: "of material 12".
	*/
	bool attributeNumber(const QXmlStreamReader & xml, const char * name, const QString & owner, double & value);
	/*! id() of an attribute, as attributeNumber(). */
	bool attributeId(const QXmlStreamReader & xml, const char * name, const QString & owner, std::uint32_t & value);

private:
	/*! "line 12 of '<file>'": where the reader stands. */
	std::string placeText(const QXmlStreamReader & xml) const;
	/*! Appends the warning of a refused text. */
	void warn(const std::string & reason);

	QString				m_fileName;
	HyrImportMessages &	m_messages;
};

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
