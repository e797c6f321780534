#ifndef KOR_XMLHelpersH
#define KOR_XMLHelpersH

#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tinyxml.h>

/*! \file KOR_XMLHelpers.h
	Value elements of the suite's XML documents: free functions over TinyXML's
	TiXmlElement that write base-library values as elements and read them back.

	The layer works on plain texts and numbers. It never converts units: a writer puts
	the number it is given next to the unit name it is given, a reader returns the
	number as written and the unit name as text.

	Element forms (attributes in the order written):
	- "KOR:Parameter" ("name", "unit"), or the keyword form named after the parameter
	  ("unit" only), text: one number;
	- "KOR:UnitVector" ("name", "unit"), or the keyword form, text: every value followed
	  by one blank;
	- "KOR:LinearSpline" ("name", "interpolation" when not empty) with the unit-vector
	  children "X" and "Y" in keyword form;
	- "KOR:Point3D" ("id" when not 0, "hint" when not empty), text: "x y z";
	- "KOR:Date" ("name", "languageFormat" when not empty), or the keyword form, text: the
	  caller's date text;
	- single-attribute elements of any name with at most one attribute and optional text.

	Append functions link the new element as the last child of the parent (the document
	tree owns it) and return it; with a null parent they create nothing and return null.
	Output arguments are written in the order they are read, so a failing read can leave
	earlier outputs set.

	Every reading failure throws std::runtime_error (not KOR::Exception) with the text
	"Error in XML file, line N: " and the detail, N being the line of the element's start
	tag in the parsed file (0 for an element built in memory).

	Callers that know these functions as members of the XML library's classes
	(TiXmlElement::appendSingleAttributeElement(...), TiXmlAttribute::attributeByName(...))
	call KOR::appendSingleAttributeElement(...), KOR::attributeByName(...) with the same
	arguments.
*/

namespace KOR {

/*! The attribute of 'element' whose name equals 'name' exactly (case-sensitive);
	null when there is none or the element is null.
*/
const TiXmlAttribute * attributeByName(const TiXmlElement * element, const std::string & name);

/*! The text of the element: all its text pieces (CDATA sections included) joined in order,
	the comments between them left out, so that "36<!-- mid -->5" reads "365"; empty without
	text. An element that holds text besides child elements cannot be read whole as a value:
	KOR::Exception (the text of xml_error(), with the line) "Element '%1' holds text and elements, its
	value cannot be read whole." (text that is only white space around child elements does not
	count). Use this instead of TiXmlElement::GetText(), which gives the first piece only.
*/
std::string GetText(const TiXmlElement * element);

/*! As GetText(), but no value (std::nullopt) when the element holds no text piece at all. */
std::optional<std::string> GetTextUnsafe(const TiXmlElement * element);

/*! The text of GetText() without a copy where it can be: a view of the element's text when that
	is one piece (as almost always), otherwise of 'joined', which then holds the pieces joined.
	For values that are read and not kept (numbers, lists of numbers), however long they are.
	The view stays valid while the element and 'joined' are unchanged. Throws as GetText().
*/
std::string_view GetTextView(const TiXmlElement * element, std::string & joined);

/*! The text of an element that holds a value (a number, a list of numbers, a keyword, a flag,
	a unit, a path): GetText() without the white space around it (blanks, tabs, line feeds,
	carriage returns) that a hand-written file may hold for its layout. Free texts
	(descriptions, comments, names and references to names) are read with GetText(), as
	written.
*/
std::string GetValueText(const TiXmlElement * element);

/*! 'text' without the white space around it, as GetValueText() takes it: for values read
	with readSingleAttributeElement().
*/
std::string trimValueText(const std::string & text);

/*! As trimValueText(), as a view into 'text'. */
std::string_view trimValueView(std::string_view text);

/*! Appends an element 'name' as last child of 'parent'. When 'attribName' is neither null
	nor empty, the attribute is set (also with an empty value). A text child is added only
	when 'text' is not empty, so an empty text gives an empty element.
	Returns the new element (owned by the document tree); null, and nothing is created, when
	'parent' is null.
*/
TiXmlElement * appendSingleAttributeElement(TiXmlElement * parent, const std::string & name,
											const char * attribName, const std::string & attribValue,
											const std::string & text);

/*! Reads the element itself. When 'attribName' is neither null nor empty: copies the
	attribute's value into 'attribValue' if the attribute exists; if it is missing and
	'optional' is false, throws "Missing '<attribName>' attribute in element."; if it is
	missing and 'optional' is true, leaves 'attribValue' unchanged.
	Then 'text' becomes the element's text (GetText(), as written: callers that read a value
	from it trim it with trimValueText()).
*/
void readSingleAttributeElement(const TiXmlElement * element, const char * attribName,
								std::string & attribValue, std::string & text, bool optional = false);

/*! As above, with the text as a view (GetTextView(), 'joined' holding it where it is in pieces). */
void readSingleAttributeElement(const TiXmlElement * element, const char * attribName, std::string & attribValue,
								std::string_view & text, std::string & joined, bool optional = false);

/*! Reads the first child element 'childName' of 'parent'; throws
	"Missing child element '<childName>'." (line of the parent) when there is none.
	When 'attribName' is neither null nor empty, 'attribValue' becomes the child's attribute
	value, or the empty text when the child has no such attribute. Then 'text' becomes the
	child's text.
*/
void readSingleAttributeElement(const TiXmlElement * parent, const std::string & childName,
								const char * attribName, std::string & attribValue, std::string & text);

/*! Appends "KOR:Parameter" with "name" and "unit" (the unit also when empty), or with
	'keywordForm' an element named 'name' with "unit" only; the text is the value with
	10 significant digits in general notation, or with as many more as it takes to read back
	to the same double (roundTripText()). Returns the new element.
*/
TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, double value, bool keywordForm = false);

/*! As above with the number's text given by the caller (such as a roundTripText() that checks
	the conversion into the caller's base unit).
*/
TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, const std::string & valueText,
										 bool keywordForm = false);

/*! Integer form: as above, but "unit" is written only when 'unit' is not empty and the
	text is the decimal value. There is no reader for it: callers read the text themselves.
*/
TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, int value, bool keywordForm = false);

/*! Unsigned integer form, as the int form. */
TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, unsigned int value, bool keywordForm = false);

/*! Reads "name" and "unit" (both required, whatever the element is called, so elements in
	keyword form cannot be read by it) and the text as one number, read whole (KOR::xmlNumber,
	the words of infinity and NaN included). Any other text throws KOR::Exception such as
	"Cannot read '3,65e2' as a number in parameter 'End' (line 12 of 'wall.h6p')."
*/
void readKORParameterElement(const TiXmlElement * element, std::string & name, std::string & unit,
							 double & value);

/*! Appends "KOR:UnitVector" with "name" and "unit", or with 'keywordForm' an element named
	'name' with "unit" only. "unit" is always written. The text is every value with 6
	significant digits, each followed by one blank; an empty vector gives an empty text child
	(printed as an opening and a closing tag). Returns the new element.
*/
TiXmlElement * appendKORUnitVectorElement(TiXmlElement * parent, const std::string & name,
										  const std::string & unit, const std::vector<double> & values,
										  bool keywordForm = false);

/*! Reads a unit-vector element. Without 'keywordForm' "name" is required and copied; with
	it 'name' is left untouched. "unit" is required. The text replaces the content of
	'values' (KOR::string2valueVector, every token read whole); an empty text gives an empty
	vector. A token that is not one number fails with the XML layer's error holding
	"'<token>' at character pos #<n> is not a valid number.".
*/
void readKORUnitVectorElement(const TiXmlElement * element, std::string & name, std::string & unit,
							  std::vector<double> & values, bool keywordForm = false);

/*! Appends "KOR:LinearSpline" with "name" and, when not empty, "interpolation", then the
	children "X" and "Y" as unit vectors in keyword form. Returns the new element.
*/
TiXmlElement * appendKORLinearSplineElement(TiXmlElement * parent, const std::string & name,
											const std::string & interpolation,
											const std::string & xUnit, const std::vector<double> & xValues,
											const std::string & yUnit, const std::vector<double> & yValues);

/*! Reads a "KOR:LinearSpline" element: "name" is required; 'interpolation' becomes the
	attribute's value or the empty text. The child elements "X" and "Y" are read in document
	order into the x and y outputs (a repeated child overwrites the earlier one); any other
	child element is an error at the child's line. Missing children leave the outputs as they
	were: callers check presence and lengths.
*/
void readKORLinearSplineElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
								std::string & xUnit, std::vector<double> & xValues,
								std::string & yUnit, std::vector<double> & yValues);

/*! Reads a linear-spline parameter element of any name: like readKORLinearSplineElement(),
	but a "TSVFile" child is accepted too and sets 'tsvFilePath' to the text of its first
	child node. Afterwards exactly one of the two forms must be present: x and y values of
	equal, non-zero count, or a path with no values.
*/
void readKORLinearSplineParameterElement(const TiXmlElement * element, std::string & name,
										 std::string & interpolation,
										 std::string & xUnit, std::vector<double> & xValues,
										 std::string & yUnit, std::vector<double> & yValues,
										 std::string & tsvFilePath);

/*! Appends "KOR:Point3D" with "id" (as signed 32-bit decimal) when 'id' is not 0 and "hint"
	when not empty; the text is x, y and z with 6 significant digits, separated by single
	blanks. Returns the new element.
*/
TiXmlElement * appendKORPoint3DElement(TiXmlElement * parent, unsigned int id, const std::string & hint,
									   double x, double y, double z);

/*! Reads a "KOR:Point3D" element: 'id' from the optional attribute "id" (0 when absent; a
	whole number, a negative one the unsigned id of the same bits, as the writer writes ids above
	2147483647), 'hint' from "hint" (empty when absent) and the three numbers of
	the text, each read whole. Anything else throws the XML layer's error; nothing is set then.
*/
void readKORPoint3DElement(const TiXmlElement * element, unsigned int & id, std::string & hint,
						   double & x, double & y, double & z);

/*! Appends "KOR:Date" with "name", or with 'keywordForm' an element named 'name';
	"languageFormat" only when not empty; a text child with 'dateText' is always added.
	Returns the new element.
*/
TiXmlElement * appendKORDateElement(TiXmlElement * parent, const std::string & name,
									const std::string & languageFormat, const std::string & dateText,
									bool keywordForm = false);

/*! Reads a date element: without 'keywordForm' "name" is required and copied;
	"languageFormat" is copied when present ('languageFormat' is left unchanged otherwise);
	'dateText' becomes the element's text without the white space around it (GetValueText()).
*/
void readKORDateElement(const TiXmlElement * element, std::string & name, std::string & languageFormat,
						std::string & dateText, bool keywordForm = false);

/*! The exception of this layer's readers: "Error in XML file, line <line>: <detail>". */
std::runtime_error xml_error(const TiXmlNode * node, const std::string & detail);

} // namespace KOR

#endif // KOR_XMLHelpersH
