/*
 * Turns number lists into the text of one XML element and back. The public overloads for double,
 * unsigned int and int forward to two templates, which pick the formatting and the error wording
 * through the numberText and typeName overloads, so a further number type needs both of these as
 * well as a public pair. The rotation matrix is only written here, and it has its own loop because
 * its values need more digits than a plain list keeps.
 */
#include "KOR_XMLVectorElements.h"

#include <string>
#include <vector>

#include <KOR_StringUtils.h>

#include "KOR_XMLHelpers.h"
#include "KOR_XMLNumbers.h"

namespace KOR {

namespace {

std::string numberText(double value) {
	return format_double(value, 6);
}

std::string numberText(unsigned int value) {
	return std::to_string(value);
}

std::string numberText(int value) {
	return std::to_string(value);
}

// The argument's value is ignored; its type alone selects the overload, which is why readVector
// passes T().
const char * typeName(double) {
	return "floating point";
}

const char * typeName(unsigned int) {
	return "unsigned integer";
}

const char * typeName(int) {
	return "integer";
}


template <typename T>
TiXmlElement * appendVector(TiXmlElement * parent, const std::string & name, const std::vector<T> & values) {
	if (parent == nullptr)
		return nullptr;
	std::string text;
	// The values 3, 7 and 12 give "3 7 12 ", with the last blank kept.
	for (const T & v : values) {
		text += numberText(v);
		text += ' ';
	}
	TiXmlElement * e = new TiXmlElement(name);
	// From here the parent owns the element, so callers must not delete the returned pointer.
	parent->LinkEndChild(e);
	e->LinkEndChild(new TiXmlText(text));
	return e;
}


template <typename T>
void readVector(const TiXmlElement * element, std::vector<T> & values) {
	// Old contents go before parsing starts, so a failure does not bring them back: "1 2 x 4"
	// leaves 1 and 2.
	values.clear();
	std::vector<std::string> tokens;
	explode(GetText(element), tokens, " \t\r\n", 0);
	for (const std::string & token : tokens) {
		// each token read whole, as string2val<T> reads a text
		T value = T();
		if (!detail::readWholeText(token, value))
			throw xml_error(element, std::string("Invalid ") + typeName(T()) + " value '" + token + "' in vector.");
		values.push_back(value);
	}
}

} // namespace


TiXmlElement * appendKORVectorElement(TiXmlElement * parent, const std::string & name,
									  const std::vector<double> & values)
{
	return appendVector(parent, name, values);
}


TiXmlElement * appendKORVectorElement(TiXmlElement * parent, const std::string & name,
									  const std::vector<unsigned int> & values)
{
	return appendVector(parent, name, values);
}


TiXmlElement * appendKORVectorElement(TiXmlElement * parent, const std::string & name,
									  const std::vector<int> & values)
{
	return appendVector(parent, name, values);
}


void readKORVectorElement(const TiXmlElement * element, std::vector<double> & values) {
	readVector(element, values);
}


void readKORVectorElement(const TiXmlElement * element, std::vector<unsigned int> & values) {
	readVector(element, values);
}


void readKORVectorElement(const TiXmlElement * element, std::vector<int> & values) {
	readVector(element, values);
}


TiXmlElement * appendKORRotationMatrixElement(TiXmlElement * parent, const std::string & name, int elementID,
											  const std::vector<std::vector<double> > & matrix)
{
	if (parent == nullptr)
		return nullptr;
	std::string text;
	for (const std::vector<double> & row : matrix) {
		for (double v : row) {
			// Six digits would turn 0.7071067811865476 into 0.707107, a slightly different
			// rotation after reloading.
			text += roundTripText(v, 6);
			text += ' ';
		}
	}
	TiXmlElement * e = new TiXmlElement(name);
	parent->LinkEndChild(e);
	if (elementID != 0)
		e->SetAttribute("elementID", elementID);
	e->LinkEndChild(new TiXmlText(text));
	return e;
}

} // namespace KOR
