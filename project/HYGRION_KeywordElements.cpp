/*
 * Moves parameters, flags and whole numbers between XML elements and arrays indexed by keyword
 * value. On reading, the element's name is looked up in the keyword list, and the resulting value
 * selects both the array entry and the name it keeps. On writing, entries with an empty name count
 * as unset and are skipped. Arrays handed to the readers must therefore have room for every value
 * of the category, as the index is not checked against their size.
 */
#include "HYGRION_KeywordElements.h"

#include <exception>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Unit.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLNumbers.h>

#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

/*! The value of the keyword in the category; see readParameterElement() for 'unknownMessage'. */
int keywordValue(const char * category, const std::string & name, const char * unknownMessage,
				 const char * functionId)
{
	// Without a message of its own, the caller gets the keyword list's error unchanged.
	if (unknownMessage == nullptr)
		return KeywordList::Enumeration(category, name);
	try {
		return KeywordList::Enumeration(category, name);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString(unknownMessage).arg(name), functionId);
	}
}

/*! The name an entry of value 'idx' read as 'name' keeps. */
std::string keptName(const char * category, int idx, const std::string & name, KeywordName keep) {
	// With Primary, an element read under an alternative keyword is renamed, so
	// writeParameterElements(), which writes the stored name, puts out the current keyword.
	return keep == KeywordName::Primary ? std::string(KeywordList::Keyword(category, idx)) : name;
}

} // namespace


int readParameterElement(const TiXmlElement * element, const char * category, KOR::Parameter * para,
						 KeywordName keep, const char * unknownMessage, const char * functionId, UnitCheck check)
{
	std::string name, unit;
	double value = 0;
	KOR::readKORParameterElement(element, name, unit, value);
	const int idx = keywordValue(category, name, unknownMessage, functionId);
	// Built in a local first: a failing lookup, conversion or unit check throws before the
	// caller's array is touched.
	KOR::Parameter read;
	read.set(keptName(category, idx, name, keep), value, KOR::Unit(unit));
	if (check == UnitCheck::Keyword)
		checkParameterElementUnit(element, read, KeywordList::Unit(category, idx),
								  functionId != nullptr ? functionId : "[readParameterElement]");
	para[idx] = read;
	return idx;
}


void checkParameterElementUnit(const TiXmlElement * element, const KOR::Parameter & para, const char * expectedUnit,
							   const char * functionId)
{
	KOR::checkParameterUnit(para, expectedUnit, functionId, std::string(), KOR::xmlPlace(element));
}


void readFlagElement(const TiXmlElement * element, const char * category, KOR::Flag * flags,
					 KeywordName keep, const char * unknownMessage, const char * functionId)
{
	std::string name, joined;
	std::string_view text;
	KOR::readSingleAttributeElement(element, "name", name, text, joined);
	const int idx = keywordValue(category, name, unknownMessage, functionId);
	// The trimmed text is copied into a string of its own, because the view must not outlive the
	// locals of this function.
	flags[idx].set(keptName(category, idx, name, keep), std::string(KOR::trimValueView(text)));
}


void readIntParaElement(const TiXmlElement * element, const char * category, KOR::IntPara * intPara,
						KeywordName keep, const char * functionId)
{
	const std::string name = element->ValueStr();
	int value = 0;
	try {
		std::string joined;
		value = KOR::xmlWholeNumber<int>(KOR::GetTextView(element, joined), element, "parameter '" + name + "'");
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Invalid parameter value for '%1' property.").arg(name), functionId);
	}
	// Looked up outside the try block, so an unknown name is reported by the keyword list and not
	// as an invalid value.
	const int idx = KeywordList::Enumeration(category, name);
	intPara[idx].set(keptName(category, idx, name, keep), value);
}


// The text is tested by reading it back through Parameter::set(), the same conversion the readers
// use, and comparing exactly. For example, 172800 s in d is 2, and 2 d converts back to 172800, so
// no further digits are needed.
std::string valueText(double baseValue, KOR::Unit unit, int precision) {
	KOR::Parameter held;
	held.value = baseValue;
	held.IO_unit = unit;
	return KOR::roundTripText(held.get_value(unit), precision, [&](double written) {
		KOR::Parameter read;
		read.set(written, unit);
		return read.value == baseValue;
	});
}


// The number is converted with the unit held in the parameter, while 'unitName' is written as
// given; both must denote the same unit or the value changes when read back.
TiXmlElement * appendParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unitName,
									  const KOR::Parameter & para)
{
	return KOR::appendKORParameterElement(parent, name, unitName, valueText(para.value, para.IO_unit, 10));
}


void writeParameterElements(TiXmlElement * parent, const KOR::Parameter * para, unsigned int count,
							const KOR::Parameter * reference)
{
	for (unsigned int i = 0; i < count; ++i) {
		const KOR::Parameter & p = para[i];
		// 'reference' needs at least 'count' entries. Parameters compare with a relative
		// tolerance, so a value of 1000 against a reference of 1000.000001 is left out. An entry
		// set only in the reference is not written either.
		if (p.name.empty() || (reference != nullptr && !(p != reference[i])))
			continue;
		appendParameterElement(parent, p.name, p.IO_unit.name(), p);
	}
}


void writeFlagElements(TiXmlElement * parent, const char * tag, const KOR::Flag * flags, unsigned int count,
					   const KOR::Flag * reference)
{
	for (unsigned int i = 0; i < count; ++i) {
		const KOR::Flag & f = flags[i];
		if (f.m_name.empty() || (reference != nullptr && !(f != reference[i])))
			continue;
		// The text comes from the state, so whatever spelling was read is written back as "true"
		// or "false".
		KOR::appendSingleAttributeElement(parent, tag, "name", f.m_name, f.m_state ? "true" : "false");
	}
}


void writeIntParaElements(TiXmlElement * parent, const char * category, const KOR::IntPara * intPara,
						  unsigned int count)
{
	for (unsigned int i = 0; i < count; ++i) {
		// The stored name only tells whether the entry is set. The element is named from the
		// index, so an alternative keyword kept on reading is still written as the primary one.
		if (!intPara[i].name.empty())
			KOR::appendKORParameterElement(parent, KeywordList::Keyword(category, static_cast<int>(i)),
										   std::string(), intPara[i].value, true);
	}
}


void readSectionElements(const TiXmlElement * section, const char * sectionName, const char * functionId,
						 const std::function<void(const TiXmlElement *, const std::string &)> & readChild)
{
	// The first failing child ends the loop, and what earlier children stored remains. 'readChild'
	// must not remove its element, since the next sibling is reached through it.
	for (const TiXmlElement * c = section->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & cName = c->ValueStr();
		try {
			readChild(c, cName);
		}
		catch (KOR::Exception & ex) {
			// This handler stands before the general one so that a KOR::Exception is passed on
			// whole as the inner error; other standard exceptions contribute just their text.
			throw KOR::Exception(ex, KOR::FormatString("Invalid format of xml element '%1' in section '%2'")
								 .arg(cName).arg(sectionName), functionId);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatString("%1\nInvalid format of xml element '%2' in section '%3'")
								 .arg(ex.what()).arg(cName).arg(sectionName), functionId);
		}
	}
}

} // namespace HYGRION
