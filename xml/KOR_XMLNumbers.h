#ifndef KOR_XMLNumbersH
#define KOR_XMLNumbersH

#include <string>
#include <string_view>

#include <KOR_NumberText.h>

class TiXmlNode;

/*! \file KOR_XMLNumbers.h
	Number texts of the suite's XML documents: written so that every value a user entered is
	kept, and read whole with messages that name the element's place.

	The layer's number formats (10 significant digits for parameters, 6 for vectors) lose the
	last digits of values such as computed grid widths: a width of 0.025 m stored as
	0.024999996 m would come back changed. roundTripText() (KOR_NumberText.h) writes every
	finite value so that it reads back to the same double, and writes the values that the
	short form already holds exactly in that very form, so that existing files do not change.

	A value kept in a base unit and written in another one (20 C held as 293.15 K) passes
	through a conversion on either way; the caller then says what "reads back" means with a
	check of its own, so that "20" is written and not the conversion's 19.999999999999996.
*/

namespace KOR {

/*! Where a node stands, for messages: "line 12 of '/path/wall.h6p'" when its document was
	read from a file, otherwise "line 12".
*/
std::string xmlPlace(const TiXmlNode * node);

/*! The number of the text of 'node' (an element's text or an attribute's value), read whole
	(KOR_NumberText.h), blanks around it aside. Otherwise throws KOR::Exception with the
	number reader's message naming 'subject' ("parameter 'End'") and xmlPlace() of the node.
*/
double xmlNumber(std::string_view text, const TiXmlNode * node, const std::string & subject,
				 NonFiniteWords nonFinite = NF_Refuse);

/*! As xmlNumber(), for a whole number of type T. */
template <typename T>
T xmlWholeNumber(std::string_view text, const TiXmlNode * node, const std::string & subject) {
	T value = 0;
	const NumberTextStatus status = readWholeNumber<T>(text, value);
	if (status != NT_Ok)
		throwXmlNumberError(status, text, node, subject, wholeNumberRange<T>());
	return value;
}

/*! Throws the KOR::Exception of xmlNumber() and xmlWholeNumber() ('wholeRange' not empty for
	whole numbers).
*/
[[noreturn]] void throwXmlNumberError(NumberTextStatus status, std::string_view text, const TiXmlNode * node,
									  const std::string & subject, const std::string & wholeRange);

} // namespace KOR

#endif // KOR_XMLNumbersH
