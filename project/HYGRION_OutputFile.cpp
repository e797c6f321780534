/*
 * Holds one output definition, converts it to and from XML, ties it to its output grid and judges
 * whether a name can serve as a file name. The grid is kept twice: as a name, which is stored, and
 * as a pointer, which is found at run time. readXML() sets the name, and assignGrid() must run
 * afterwards to set the pointer. Copying drops the pointer while moving keeps it, so a copy needs
 * its own assignGrid() call.
 */
#include "HYGRION_OutputFile.h"

#include <utility>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordList.h"
#include "HYGRION_OutputGrid.h"

namespace HYGRION {

namespace {

const char * const SPACE_CATEGORY = "OutputFile::space_type_t";
const char * const TIME_CATEGORY = "OutputFile::time_type_t";

} // namespace


// NUM_SPACE and NUM_TIME stand for "not set": readXML() reports a type that still has this value
// as missing, and writeXML() leaves its element out.
OutputFile::OutputFile() :
	m_spaceType(NUM_SPACE),
	m_timeType(NUM_TIME),
	m_gridRef(nullptr)
{
}


// The copy starts without a grid, as it may belong to a project with other grids than the source;
// assignGrid() has to be called for it.
OutputFile::OutputFile(const OutputFile & other) :
	m_name(other.m_name),
	m_gridName(other.m_gridName),
	m_quantity(other.m_quantity),
	m_valueUnit(other.m_valueUnit),
	m_spaceType(other.m_spaceType),
	m_timeType(other.m_timeType),
	m_objectIndexes(other.m_objectIndexes),
	m_gridRef(nullptr)
{
}


// Keeps the grid pointer, since the definition merely changes its place. Being noexcept matters: a
// growing std::vector then moves its elements, where copying them would lose the pointers.
OutputFile::OutputFile(OutputFile && other) noexcept :
	m_name(std::move(other.m_name)),
	m_gridName(std::move(other.m_gridName)),
	m_quantity(std::move(other.m_quantity)),
	m_valueUnit(std::move(other.m_valueUnit)),
	m_spaceType(other.m_spaceType),
	m_timeType(other.m_timeType),
	m_objectIndexes(std::move(other.m_objectIndexes)),
	m_gridRef(other.m_gridRef)
{
}


OutputFile & OutputFile::operator=(const OutputFile & other) {
	if (this != &other) {
		m_name = other.m_name;
		m_gridName = other.m_gridName;
		m_quantity = other.m_quantity;
		m_valueUnit = other.m_valueUnit;
		m_spaceType = other.m_spaceType;
		m_timeType = other.m_timeType;
		m_objectIndexes = other.m_objectIndexes;
	}
	// Outside the self-assignment test, so even assigning an object to itself drops the grid.
	m_gridRef = nullptr;
	return *this;
}


OutputFile & OutputFile::operator=(OutputFile && other) noexcept {
	m_name = std::move(other.m_name);
	m_gridName = std::move(other.m_gridName);
	m_quantity = std::move(other.m_quantity);
	m_valueUnit = std::move(other.m_valueUnit);
	m_spaceType = other.m_spaceType;
	m_timeType = other.m_timeType;
	m_objectIndexes = std::move(other.m_objectIndexes);
	m_gridRef = other.m_gridRef;
	return *this;
}


void OutputFile::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[OutputFile::readXML]";
	const TiXmlAttribute * attrib = KOR::attributeByName(element, "name");
	if (attrib == nullptr)
		throw KOR::Exception("Missing name attribute in OutputFile definition.", FUNC_ID);
	m_name = attrib->ValueStr();
	// Errors from the child elements and the completeness checks are wrapped with a common context
	// message; a missing name is reported before this block, without it.
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & tag = c->ValueStr();
			// the grid's name as written; the keywords without the white space around them
			const std::string text = tag == "OutputGrid" ? std::string(KOR::GetText(c)) : KOR::GetValueText(c);
			if (tag == "Quantity") {
				m_quantity = text;
				if (m_quantity == "ThermalLoadMediaFlow") {
					KOR::KOR_Message("Renaming output quantity 'ThermalLoadMediaFlow' -> 'ThermalLoadGroundWaterFlow'.\n",
									 KOR::MSG_WARNING, FUNC_ID, 1);
					// The old keyword is replaced in memory, so the next save writes the new one.
					m_quantity = "ThermalLoadGroundWaterFlow";
				}
				// Without a "unit" attribute the value unit keeps what it had.
				const TiXmlAttribute * unit = KOR::attributeByName(c, "unit");
				if (unit != nullptr)
					m_valueUnit = unit->ValueStr();
			}
			else if (tag == "TimeType")
				m_timeType = static_cast<time_type_t>(KeywordList::Enumeration(TIME_CATEGORY, text));
			else if (tag == "SpaceType")
				m_spaceType = static_cast<space_type_t>(KeywordList::Enumeration(SPACE_CATEGORY, text));
			else if (tag == "OutputGrid")
				m_gridName = text;
			else
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in OutputFile.").arg(tag), FUNC_ID);
		}
		// These checks look at the members, not at the elements met, so a value set before the
		// call counts as present. A missing Quantity is not reported.
		if (m_timeType == NUM_TIME)
			throw KOR::Exception(KOR::FormatString("Missing TimeType element in output definition '%1'.").arg(m_name), FUNC_ID);
		if (m_spaceType == NUM_SPACE)
			throw KOR::Exception(KOR::FormatString("Missing SpaceType element in output definition '%1'.").arg(m_name), FUNC_ID);
		if (m_gridName.empty())
			throw KOR::Exception(KOR::FormatString("Missing OutputGrid element in output definition '%1'.").arg(m_name), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading OutputFile data.", FUNC_ID);
	}
}


void OutputFile::writeXML(TiXmlElement * parent) const {
	// resolve the keywords first, so that an invalid type leaves the parent unchanged
	const std::string timeKeyword = m_timeType != NUM_TIME ? KeywordList::Keyword(TIME_CATEGORY, m_timeType) : "";
	const std::string spaceKeyword = m_spaceType != NUM_SPACE ? KeywordList::Keyword(SPACE_CATEGORY, m_spaceType) : "";

	TiXmlElement * e = new TiXmlElement("OutputFile");
	parent->LinkEndChild(e);
	e->SetAttribute("name", m_name);
	// Written even when the quantity is empty, unlike the elements below.
	KOR::appendSingleAttributeElement(e, "Quantity", m_valueUnit.empty() ? nullptr : "unit", m_valueUnit, m_quantity);
	if (m_timeType != NUM_TIME)
		KOR::appendSingleAttributeElement(e, "TimeType", nullptr, "", timeKeyword);
	if (m_spaceType != NUM_SPACE)
		KOR::appendSingleAttributeElement(e, "SpaceType", nullptr, "", spaceKeyword);
	if (!m_gridName.empty())
		KOR::appendSingleAttributeElement(e, "OutputGrid", nullptr, "", m_gridName);
}


// Looks for the first grid whose name matches exactly, including case. The pointer refers into the
// caller's vector, so it is valid only as long as that vector is neither destroyed nor
// reallocated; after such a change the call must be repeated. When no grid matches, the exception
// leaves the former pointer in place.
void OutputFile::assignGrid(const std::vector<OutputGrid> & grids) {
	for (const OutputGrid & grid : grids) {
		if (grid.m_name == m_gridName) {
			m_gridRef = &grid;
			return;
		}
	}
	throw KOR::Exception(KOR::FormatString("Output grid '%1' referenced from output file '%2' is not defined.")
						 .arg(m_gridName).arg(m_name), "[OutputFile::assignGrid]");
}


// Returns the reason why a name is refused, or an empty text when it passes. The rules are those
// of Windows file names, applied on every platform, and the first rule broken decides the text.
std::string OutputFile::invalidNameReason(const std::string & name) {
	if (name.empty())
		return "the name is empty";
	if (name == "." || name == "..")
		return "the name must not be '.' or '..'";
	const char last = name.back();
	if (last == '.' || last == ' ')
		return "the name must not end with a space or a period";
	for (char ch : name) {
		// Plain char may be signed: the byte 0xC3 of a UTF-8 letter would then be -61 and pass for
		// a control character, while as unsigned it is 195.
		const unsigned char c = static_cast<unsigned char>(ch);
		if (c < 32)
			return "control character with code " + std::to_string(static_cast<unsigned int>(c));
		if (c == '/' || c == '\\')
			return std::string("path separator '") + ch + "'";
		switch (c) {
			case '"' : case '*' : case ':' : case '<' : case '>' : case '?' : case '|' :
				return std::string("character '") + ch + "'";
			default : break;
		}
	}
	// Windows reserves device names with an extension too, so the part before the first period
	// counts: "con.txt" gives "con", then "CON". Without a period, find() returns npos and the
	// whole name is taken.
	std::string stem = name.substr(0, name.find('.'));
	for (char & ch : stem)
		if (ch >= 'a' && ch <= 'z')
			ch = static_cast<char>(ch - 'a' + 'A');
	// "COM1" to "COM9" and "LPT1" to "LPT9" are refused; "COM0" fails the digit range and "COM10"
	// the length of four.
	const bool device = stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL"
		|| (stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0)
			&& stem[3] >= '1' && stem[3] <= '9');
	if (device)
		return "reserved Windows device name '" + stem + "'";
	return std::string();
}


bool OutputFile::operator==(const OutputFile & other) const {
	// Object indexes and grid pointer are left out, so a definition equals its copy although the
	// copy has no grid yet.
	return m_name == other.m_name && m_gridName == other.m_gridName && m_quantity == other.m_quantity
		&& m_valueUnit == other.m_valueUnit && m_spaceType == other.m_spaceType && m_timeType == other.m_timeType;
}

} // namespace HYGRION
