#ifndef HYGRION_KeywordElementsH
#define HYGRION_KeywordElementsH

#include <functional>
#include <string>

#include <KOR_Flag.h>
#include <KOR_IntPara.h>
#include <KOR_Parameter.h>

class TiXmlElement;

namespace HYGRION {

/*! \file HYGRION_KeywordElements.h
	Reading and writing the parameter, flag and integer parameter elements of a project
	section, whose names are keywords of a category of the keyword list. The entries live in
	arrays indexed by the enumeration values of that category. Also the loop over the child
	elements of a section with its error context.
*/

/*! The name an entry keeps when it is read. */
enum class KeywordName {
	/*! The keyword as it stands in the file, an alternative keyword included. */
	AsWritten,
	/*! The primary keyword of the value. */
	Primary
};

/*! Who checks the unit of a parameter that is read. */
enum class UnitCheck {
	/*! The reader: the unit must convert into the unit of the keyword, where the keyword list
		gives one (KOR::checkParameterUnit(), with the line of the element).
	*/
	Keyword,
	/*! The caller, later: the conditions, whose parameters are checked with the project. */
	Caller
};

/*! Reads an element with attributes "name" and "unit" and the value as text (such as
	"KOR:Parameter") into the entry of 'para' that its name selects in 'category' and returns
	the index of the entry. With 'unknownMessage' (a format with %1 the name), a name that is no
	keyword of the category throws that message with 'functionId' on top of the keyword list's
	error. A unit that does not fit the keyword's unit throws (UnitCheck::Keyword) and leaves the
	entry as it was.
*/
int readParameterElement(const TiXmlElement * element, const char * category, KOR::Parameter * para,
						 KeywordName keep, const char * unknownMessage = nullptr, const char * functionId = nullptr,
						 UnitCheck check = UnitCheck::Keyword);

/*! Throws when the parameter read from 'element' is in a unit that does not convert into
	'expectedUnit' (KOR::checkParameterUnit() with the line of the element and 'functionId').
*/
void checkParameterElementUnit(const TiXmlElement * element, const KOR::Parameter & para, const char * expectedUnit,
							   const char * functionId);

/*! Reads an element with attribute "name" and the state as text (such as "KOR:Flag") into the
	entry of 'flags' that the name selects in 'category'. 'unknownMessage' as for parameters.
*/
void readFlagElement(const TiXmlElement * element, const char * category, KOR::Flag * flags,
					 KeywordName keep, const char * unknownMessage = nullptr, const char * functionId = nullptr);

/*! Reads an element named by a keyword of 'category' whose text is one whole number (read
	whole, blanks around it aside) into the entry of 'intPara' of that keyword; otherwise throws
	"Invalid parameter value for '<name>' property." with 'functionId' on top of the number
	reader's message. The caller has checked the name.
*/
void readIntParaElement(const TiXmlElement * element, const char * category, KOR::IntPara * intPara,
						KeywordName keep, const char * functionId);

/*! The text of a value held in the base unit and written in 'unit': 'precision' significant
	digits, or as many more as it takes for the text, read in 'unit' and converted into the
	base unit, to give the held value again (KOR::roundTripText()). Throws when the value
	cannot be converted into 'unit'.
*/
std::string valueText(double baseValue, KOR::Unit unit, int precision);

/*! Appends a "KOR:Parameter" element named 'name' with the unit attribute 'unitName' and the
	value of 'para' in its input/output unit (valueText() with 10 digits).
*/
TiXmlElement * appendParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unitName,
									  const KOR::Parameter & para);

/*! Appends a "KOR:Parameter" element for each of the 'count' entries that has a name; with a
	'reference' array, only for those that differ from the reference entry of the same index.
*/
void writeParameterElements(TiXmlElement * parent, const KOR::Parameter * para, unsigned int count,
							const KOR::Parameter * reference = nullptr);

/*! Appends an element 'tag' with attribute "name" and the text "true" or "false" for each of
	the 'count' flags that has a name; with a 'reference' array, only for those that differ
	from the reference flag of the same index.
*/
void writeFlagElements(TiXmlElement * parent, const char * tag, const KOR::Flag * flags, unsigned int count,
					   const KOR::Flag * reference = nullptr);

/*! Appends an element in keyword form, named by the primary keyword of its index in
	'category', for each of the 'count' integer parameters that has a name.
*/
void writeIntParaElements(TiXmlElement * parent, const char * category, const KOR::IntPara * intPara,
						  unsigned int count);

/*! Calls 'readChild' with every child element of a section and its name. An error of a child
	is thrown again with "Invalid format of xml element '<name>' in section '<section>'" and
	'functionId' on top (a standard exception with its text in front of that message).
*/
void readSectionElements(const TiXmlElement * section, const char * sectionName, const char * functionId,
						 const std::function<void(const TiXmlElement *, const std::string &)> & readChild);

} // namespace HYGRION

#endif // HYGRION_KeywordElementsH
