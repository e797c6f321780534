/*
 * Writes values as elements of a TinyXML tree and reads them back. The append functions link a new
 * element to the parent first and then fill in its attributes and text. The readers fetch
 * attributes through attributeByName() and text through textView(), which joins split pieces and
 * refuses text mixed with child elements. Linear splines reuse the unit-vector functions for their
 * X and Y children. No state is kept between calls: results go to the caller's output arguments,
 * and xml_error() puts the line number into the failures detected here.
 */
#include "KOR_XMLHelpers.h"

#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include "KOR_XMLNumbers.h"

namespace KOR {

namespace {

/*! True when an attribute name was given: null and the empty name both mean none. */
bool hasName(const char * attribName) {
	return attribName != nullptr && *attribName != '\0';
}

/*! Creates an element, links it as last child of 'parent' and returns it.
	Callers have checked that 'parent' is not null.
*/
TiXmlElement * appendElement(TiXmlElement * parent, const std::string & name) {
	// LinkEndChild() hands the element over to the tree, which deletes it with its parent; callers
	// may fill it in but must not delete it.
	TiXmlElement * e = new TiXmlElement(name);
	parent->LinkEndChild(e);
	return e;
}

/*! Links a text child, also an empty one (printed as "<name></name>"). */
void appendText(TiXmlElement * element, const std::string & text) {
	element->LinkEndChild(new TiXmlText(text));
}

/*! The value of an attribute; the empty text when it is absent. */
std::string optionalAttribute(const TiXmlElement * element, const char * attribName) {
	const TiXmlAttribute * attrib = attributeByName(element, attribName);
	return attrib == nullptr ? std::string() : attrib->ValueStr();
}

/*! The value of a required attribute; throws 'missingMessage' when it is absent. */
std::string requiredAttribute(const TiXmlElement * element, const char * attribName,
							  const char * missingMessage)
{
	const TiXmlAttribute * attrib = attributeByName(element, attribName);
	if (attrib == nullptr)
		throw xml_error(element, missingMessage);
	return attrib->ValueStr();
}

/*! Appends the element of a named value: in keyword form an element called 'name', otherwise
	an element 'kind' with a "name" attribute. Callers have checked that 'parent' is not null.
*/
TiXmlElement * appendNamedElement(TiXmlElement * parent, const char * kind, const std::string & name,
								  bool keywordForm)
{
	// In keyword form the name moves into the tag: a parameter End becomes an element End without
	// a "name" attribute. Otherwise "name" is set here, before the callers add "unit", which fixes
	// the order in which the two are written.
	TiXmlElement * e = appendElement(parent, keywordForm ? name : std::string(kind));
	if (!keywordForm)
		e->SetAttribute("name", name);
	return e;
}

/*! The KOR:Parameter element of an integer value; the unit attribute only when there is a unit. */
template <typename T>
TiXmlElement * appendIntegerParameterElement(TiXmlElement * parent, const std::string & name,
											 const std::string & unit, T value, bool keywordForm)
{
	if (parent == nullptr)
		return nullptr;
	TiXmlElement * e = appendNamedElement(parent, "KOR:Parameter", name, keywordForm);
	// Unlike in the double and text forms, an empty unit leaves the attribute out.
	// readKORParameterElement() requires "unit" and so refuses such an element.
	if (!unit.empty())
		e->SetAttribute("unit", unit);
	appendText(e, std::to_string(value));
	return e;
}

/*! Values with 6 significant digits, each followed by one blank. */
std::string vectorText(const std::vector<double> & values) {
	std::string text;
	for (double v : values) {
		// Six significant digits do not restore every double: 0.1234567 is written as 0.123457.
		// The blank also follows the last value, so an empty vector gives an empty text.
		text += format_double(v, 6);
		text += ' ';
	}
	return text;
}

/*! The text pieces of the element joined (GetText()), as a view: of the one piece itself when
	there is one (nothing is copied), otherwise of 'joined', which then holds the pieces. No value
	when the element holds no text piece at all; throws for text beside child elements.
*/
std::optional<std::string_view> textView(const TiXmlElement * element, std::string & joined) {
	// Emptied first because a caller may pass the same string again, and GetTextUnsafe() takes a
	// non-empty 'joined' as the sign that pieces were joined.
	joined.clear();
	if (element == nullptr)
		return std::nullopt;
	const std::string * single = nullptr;
	bool pieces = false;
	bool elements = false;
	bool printable = false;
	for (const TiXmlNode * child = element->FirstChild(); child != nullptr; child = child->NextSibling()) {
		if (const TiXmlText * piece = child->ToText()) {
			const std::string & value = piece->ValueStr();
			// The first piece is only pointed to. A second one copies it into 'joined' and drops
			// the pointer, and later ones are appended: for "1", "2" and "3" the string grows from
			// "12" to "123". Once 'pieces' is true, a null 'single' therefore means that the text
			// is in 'joined'.
			if (!pieces) {
				single = &value;
				pieces = true;
			}
			else {
				if (single != nullptr) {
					joined = *single;
					single = nullptr;
				}
				joined += value;
			}
			// White space between child elements is layout, so only a piece with some other
			// character counts against an element that has children. The decision waits until
			// after the loop because such text may stand before or after the first child element.
			printable = printable || value.find_first_not_of(" \t\r\n") != std::string::npos;
		}
		else if (child->ToElement() != nullptr) {
			elements = true;
		}
	}
	// a KOR::Exception, which every reader of values catches (the XML layer's std::runtime_error
	// is caught only where attributes and numbers are read)
	if (elements && printable)
		throw KOR::Exception(xml_error(element, "Element '" + element->ValueStr() + "' holds text and elements, its "
										"value cannot be read whole.").what(), "[KOR::GetText]");
	if (!pieces)
		return std::nullopt;
	return single != nullptr ? std::string_view(*single) : std::string_view(joined);
}

/*! The attribute part of readSingleAttributeElement(). */
void readSingleAttribute(const TiXmlElement * element, const char * attribName, std::string & attribValue,
						 bool optional)
{
	if (!hasName(attribName))
		return;
	const TiXmlAttribute * attrib = attributeByName(element, attribName);
	if (attrib != nullptr)
		attribValue = attrib->ValueStr();
	else if (!optional)
		throw xml_error(element, std::string("Missing '") + attribName + "' attribute in element.");
}

/*! Shared part of the two spline readers: walks the child elements. */
void readSplineChildren(const TiXmlElement * element, std::string & xUnit, std::vector<double> & xValues,
						std::string & yUnit, std::vector<double> & yValues, std::string * tsvFilePath)
{
	// A null 'tsvFilePath' selects the plain KOR:LinearSpline form: a TSVFile child then ends in
	// the error branch like any unknown name, and the message offers X and Y only.
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & cName = c->ValueStr();
		std::string dummyName;
		if (cName == "X") {
			readKORUnitVectorElement(c, dummyName, xUnit, xValues, true);
		}
		else if (cName == "Y") {
			readKORUnitVectorElement(c, dummyName, yUnit, yValues, true);
		}
		else if (tsvFilePath != nullptr && cName == "TSVFile") {
			if (c->FirstChild() == nullptr)
				throw xml_error(c, "Missing 'TSVFile' element");
			*tsvFilePath = GetValueText(c);
		}
		else if (tsvFilePath == nullptr) {
			throw xml_error(c, "Undefined child element '" + cName +
							"' in KOR:LinearSpline element, should be either X or Y.");
		}
		else {
			throw xml_error(c, "Undefined child element '" + cName +
							"' in linear spline element, should be either 'X', 'Y' or 'TSVFile'.");
		}
	}
}

} // namespace


std::runtime_error xml_error(const TiXmlNode * node, const std::string & detail) {
	const int line = node == nullptr ? 0 : node->Row();
	return std::runtime_error("Error in XML file, line " + std::to_string(line) + ": " + detail);
}


const TiXmlAttribute * attributeByName(const TiXmlElement * element, const std::string & name) {
	if (element == nullptr)
		return nullptr;
	for (const TiXmlAttribute * a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
		if (a->NameTStr() == name)
			return a;
	}
	return nullptr;
}


std::string GetText(const TiXmlElement * element) {
	std::optional<std::string> text = GetTextUnsafe(element);
	// moved, not copied: a text may be long
	return text ? std::move(*text) : std::string();
}


std::optional<std::string> GetTextUnsafe(const TiXmlElement * element) {
	std::string joined;
	const std::optional<std::string_view> text = textView(element, joined);
	if (!text)
		return std::nullopt;
	// Joined pieces are already a string of their own and are returned as such. Otherwise the view
	// refers to the element's single piece, or to pieces that were all empty, and is copied.
	if (!joined.empty())
		return joined;
	return std::string(*text);
}


std::string_view GetTextView(const TiXmlElement * element, std::string & joined) {
	const std::optional<std::string_view> text = textView(element, joined);
	return text ? *text : std::string_view();
}


std::string GetValueText(const TiXmlElement * element) {
	// The view may point into this local string, so the result has to be a string of its own, made
	// before 'joined' goes out of scope.
	std::string joined;
	// the value alone is copied, not the layout around it
	return std::string(trimValueView(GetTextView(element, joined)));
}


std::string trimValueText(const std::string & text) {
	return std::string(trimValueView(text));
}


std::string_view trimValueView(std::string_view text) {
	const char * const VALUE_BLANKS = " \t\n\r";
	const std::size_t first = text.find_first_not_of(VALUE_BLANKS);
	// A text of blanks alone must leave here, since substr() throws for a start beyond the end.
	// For " 3.5\n" the first position is 1 and the last is 3, so the three characters "3.5"
	// remain.
	if (first == std::string_view::npos)
		return std::string_view();
	return text.substr(first, text.find_last_not_of(VALUE_BLANKS) - first + 1);
}


TiXmlElement * appendSingleAttributeElement(TiXmlElement * parent, const std::string & name,
											const char * attribName, const std::string & attribValue,
											const std::string & text)
{
	if (parent == nullptr)
		return nullptr;
	TiXmlElement * e = appendElement(parent, name);
	if (hasName(attribName))
		e->SetAttribute(attribName, attribValue);
	if (!text.empty())
		appendText(e, text);
	return e;
}


void readSingleAttributeElement(const TiXmlElement * element, const char * attribName,
								std::string & attribValue, std::string & text, bool optional)
{
	readSingleAttribute(element, attribName, attribValue, optional);
	text = GetText(element);
}


void readSingleAttributeElement(const TiXmlElement * element, const char * attribName, std::string & attribValue,
								std::string_view & text, std::string & joined, bool optional)
{
	readSingleAttribute(element, attribName, attribValue, optional);
	text = GetTextView(element, joined);
}


void readSingleAttributeElement(const TiXmlElement * parent, const std::string & childName,
								const char * attribName, std::string & attribValue, std::string & text)
{
	const TiXmlElement * child = parent == nullptr ? nullptr : parent->FirstChildElement(childName);
	if (child == nullptr)
		throw xml_error(parent, "Missing child element '" + childName + "'.");
	// An absent attribute overwrites 'attribValue' with the empty text here, whereas the overloads
	// that read the element itself throw or leave it unchanged.
	if (hasName(attribName))
		attribValue = optionalAttribute(child, attribName);
	text = GetText(child);
}


TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, double value, bool keywordForm)
{
	if (parent == nullptr)
		return nullptr;
	return appendKORParameterElement(parent, name, unit, roundTripText(value, 10), keywordForm);
}


TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, const std::string & valueText, bool keywordForm)
{
	if (parent == nullptr)
		return nullptr;
	TiXmlElement * e = appendNamedElement(parent, "KOR:Parameter", name, keywordForm);
	e->SetAttribute("unit", unit);
	appendText(e, valueText);
	return e;
}


TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, int value, bool keywordForm)
{
	return appendIntegerParameterElement(parent, name, unit, value, keywordForm);
}


TiXmlElement * appendKORParameterElement(TiXmlElement * parent, const std::string & name,
										 const std::string & unit, unsigned int value, bool keywordForm)
{
	return appendIntegerParameterElement(parent, name, unit, value, keywordForm);
}


void readKORParameterElement(const TiXmlElement * element, std::string & name, std::string & unit,
							 double & value)
{
	// The error for a bad number quotes 'name', so the attributes have to be read before the text.
	name = requiredAttribute(element, "name", "Missing 'name' attribute in KOR:Parameter element.");
	unit = requiredAttribute(element, "unit", "Missing 'unit' attribute in KOR:Parameter element.");
	// the words of infinity and NaN are taken: the checks of each value refuse them with the
	// value's own message
	std::string joined;
	const std::string_view text = GetTextView(element, joined);
	const NumberTextStatus status = readNumber(text, value, NF_Take);
	if (status != NT_Ok)
		throwXmlNumberError(status, text, element, "parameter '" + name + "'", std::string());
}


TiXmlElement * appendKORUnitVectorElement(TiXmlElement * parent, const std::string & name,
										  const std::string & unit, const std::vector<double> & values,
										  bool keywordForm)
{
	if (parent == nullptr)
		return nullptr;
	TiXmlElement * e = appendNamedElement(parent, "KOR:UnitVector", name, keywordForm);
	e->SetAttribute("unit", unit);
	appendText(e, vectorText(values));
	return e;
}


void readKORUnitVectorElement(const TiXmlElement * element, std::string & name, std::string & unit,
							  std::vector<double> & values, bool keywordForm)
{
	if (!keywordForm)
		name = requiredAttribute(element, "name", "Missing 'name' attribute in KOR:UnitVector element.");
	unit = requiredAttribute(element, "unit", "Missing 'unit' attribute in KOR:UnitVector element.");
	// A KOR exception raised while the text is fetched or its tokens are parsed is turned into
	// this layer's std::runtime_error, with the element's line in front. Other exception types
	// pass through unchanged.
	try {
		string2valueVector(GetText(element), values);
	}
	catch (Exception & ex) {
		throw xml_error(element, ex.what());
	}
}


TiXmlElement * appendKORLinearSplineElement(TiXmlElement * parent, const std::string & name,
											const std::string & interpolation,
											const std::string & xUnit, const std::vector<double> & xValues,
											const std::string & yUnit, const std::vector<double> & yValues)
{
	if (parent == nullptr)
		return nullptr;
	TiXmlElement * e = appendElement(parent, "KOR:LinearSpline");
	e->SetAttribute("name", name);
	if (!interpolation.empty())
		e->SetAttribute("interpolation", interpolation);
	// The children carry their names in the tags because readSplineChildren() finds them by the
	// tags X and Y. The two lengths are written as given; nothing here compares them.
	appendKORUnitVectorElement(e, "X", xUnit, xValues, true);
	appendKORUnitVectorElement(e, "Y", yUnit, yValues, true);
	return e;
}


void readKORLinearSplineElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
								std::string & xUnit, std::vector<double> & xValues,
								std::string & yUnit, std::vector<double> & yValues)
{
	name = requiredAttribute(element, "name", "Missing 'name' attribute in KOR:LinearSpline element.");
	interpolation = optionalAttribute(element, "interpolation");
	readSplineChildren(element, xUnit, xValues, yUnit, yValues, nullptr);
}


void readKORLinearSplineParameterElement(const TiXmlElement * element, std::string & name,
										 std::string & interpolation,
										 std::string & xUnit, std::vector<double> & xValues,
										 std::string & yUnit, std::vector<double> & yValues,
										 std::string & tsvFilePath)
{
	name = requiredAttribute(element, "name", "Missing 'name' attribute in linear spline element.");
	interpolation = optionalAttribute(element, "interpolation");
	readSplineChildren(element, xUnit, xValues, yUnit, yValues, &tsvFilePath);

	// The checks look at the outputs, and a missing child leaves its output untouched, so they
	// describe this element only when the caller passes empty vectors and an empty path. Once the
	// sizes are known to be equal, testing xValues alone is enough below: 3 and 3 values need an
	// empty path, 0 and 0 need a path, 3 and 0 fail at once.
	if (xValues.size() != yValues.size())
		throw xml_error(element, "X and Y vectors in linear spline element must be both present and have "
								 "the same number of values.");
	if (xValues.empty() && tsvFilePath.empty())
		throw xml_error(element, "Expected either X and Y, or TSVFile tag within linear spline element.");
	if (!xValues.empty() && !tsvFilePath.empty())
		throw xml_error(element, "Either X and Y, or TSVFile tag must be defined within linear spline "
								 "element, bot not both.");
}


TiXmlElement * appendKORPoint3DElement(TiXmlElement * parent, unsigned int id, const std::string & hint,
									   double x, double y, double z)
{
	if (parent == nullptr)
		return nullptr;
	TiXmlElement * e = appendElement(parent, "KOR:Point3D");
	// An id of 0 is left out, and the reader returns 0 for an absent attribute. The cast turns
	// larger ids negative: 4294967295 is written as -1 and 3000000000 as -1294967296.
	if (id != 0)
		e->SetAttribute("id", std::to_string(static_cast<int>(id)));
	if (!hint.empty())
		e->SetAttribute("hint", hint);
	appendText(e, format_double(x, 6) + " " + format_double(y, 6) + " " + format_double(z, 6));
	return e;
}


void readKORPoint3DElement(const TiXmlElement * element, unsigned int & id, std::string & hint,
						   double & x, double & y, double & z)
{
	// the writer writes ids above 2147483647 as the negative int of the same bits
	const TiXmlAttribute * idAttrib = attributeByName(element, "id");
	// A long long holds the whole accepted range, from the smallest int to the largest unsigned
	// int. Both -1 and 4294967295 pass and become the id 4294967295 in the cast below. Values
	// outside the range would wrap silently in that cast, so they are refused before it.
	long long idValue = 0;
	if (idAttrib != nullptr && (readWholeNumber<long long>(idAttrib->ValueStr(), idValue) != NT_Ok
								|| idValue < std::numeric_limits<int>::min()
								|| idValue > std::numeric_limits<unsigned int>::max()))
	{
		throw xml_error(element, "Invalid integer value '" + idAttrib->ValueStr() +
								 "' for 'id' attribute in KOR:Point3D element.");
	}
	const unsigned int newId = static_cast<unsigned int>(idValue);

	const std::string text = GetText(element);
	std::vector<double> coordinates;
	if (!string2vector(text, coordinates) || coordinates.size() != 3)
		throw xml_error(element, "Invalid value/encoding '" + text + "' of KOR:Point3D value.");
	// Outputs are assigned only after the id and the coordinates have passed their checks, so a
	// refused element leaves the caller's values as they were. Any further check belongs above
	// this line.
	id = newId;
	hint = optionalAttribute(element, "hint");
	x = coordinates[0];
	y = coordinates[1];
	z = coordinates[2];
}


TiXmlElement * appendKORDateElement(TiXmlElement * parent, const std::string & name,
									const std::string & languageFormat, const std::string & dateText,
									bool keywordForm)
{
	if (parent == nullptr)
		return nullptr;
	TiXmlElement * e = appendElement(parent, keywordForm ? name : std::string("KOR:Date"));
	if (!keywordForm)
		e->SetAttribute("name", name);
	if (!languageFormat.empty())
		e->SetAttribute("languageFormat", languageFormat);
	appendText(e, dateText);
	return e;
}


void readKORDateElement(const TiXmlElement * element, std::string & name, std::string & languageFormat,
						std::string & dateText, bool keywordForm)
{
	if (!keywordForm)
		name = requiredAttribute(element, "name", "Missing 'name' attribute in KOR:Date element.");
	// Without the attribute the caller's 'languageFormat' stays, while a spline's interpolation
	// and a point's hint become empty in that case. A caller that reads several dates into one
	// string has to reset it, or the format of an earlier date carries over.
	const TiXmlAttribute * attrib = attributeByName(element, "languageFormat");
	if (attrib != nullptr)
		languageFormat = attrib->ValueStr();
	// The date is returned as trimmed text and is not parsed or checked here; making sense of it
	// with 'languageFormat' is left to the caller.
	dateText = GetValueText(element);
}

} // namespace KOR
