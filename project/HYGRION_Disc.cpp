#include "HYGRION_Disc.h"

#include <sstream>
#include <string>
#include <string_view>

#include <tinyxml.h>

#include <KOR_ClassicLocale.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLNumbers.h>

#include "HYGRION_FileComments.h"
#include "HYGRION_KeywordElements.h"

namespace HYGRION {

namespace {

/*! Writes a step vector unless it is empty or, with 'skipUnitStep', a single width of 1.
	The widths (held in the base unit) are written in the vector's unit, each followed by a
	blank, with six significant digits or as many more as it takes to read back the same
	width (valueText()): computed widths keep their sum, the layer thickness.
*/
void writeSteps(TiXmlElement * parent, const char * name, const KOR::UnitVector & steps, bool skipUnitStep) {
	if (steps.empty())
		return;
	if (skipUnitStep && steps.size() == 1 && steps.m_data[0] == 1.0)
		return;
	std::string text;
	for (double w : steps.m_data)
		text += valueText(w, steps.m_unit, 6) + ' ';
	KOR::appendSingleAttributeElement(parent, name, "unit", steps.m_unit.name(), text);
}

/*! True when every width is greater than 0 (a width that is not a number is not). */
bool allPositive(const KOR::UnitVector & steps) {
	for (double w : steps.m_data)
		if (!(w > 0))
			return false;
	return true;
}

/*! Throws the number reader's message, naming the element and its place, for the first word of
	the text of a list of widths that is no number.
*/
void refuseWordsThatAreNoNumbers(std::string_view text, const TiXmlElement * element, const std::string & name) {
	KOR::forEachBlankSeparatedToken(text, [&](std::string_view token) {
		double width = 0;
		if (KOR::readNumber(token, width) != KOR::NT_Ok)
			KOR::xmlNumber(token, element, "element '" + name + "'");	// throws the message
		return true;
	});
}

} // namespace


Disc::Disc() :
	m_thetaZ("ThetaZ", 0, "Deg")
{
	m_xSteps.m_unit = KOR::Unit("m");
	m_ySteps.set(1, 1.0, "m");
	m_zSteps.set(1, 1.0, "m");
}


bool Disc::operator==(const Disc & other) const {
	return !(m_xSteps != other.m_xSteps) && !(m_ySteps != other.m_ySteps) && !(m_zSteps != other.m_zSteps)
		&& !(m_thetaZ != other.m_thetaZ);
}


Disc::geometry_t Disc::geometry() const {
	if (m_zSteps.size() == 1)
		return m_zSteps.m_data[0] == 0 ? GEOMETRY_RSYM : GEOMETRY_2D;
	return GEOMETRY_3D;
}


void Disc::checkParameters() const {
	const char * const FUNC_ID = "[Disc::checkParameters]";
	try {
		if (m_xSteps.empty())
			throw KOR::Exception("Invalid discretization found in section 'Discretization', x-steps vector is missing.", FUNC_ID);
		if (m_ySteps.empty())
			throw KOR::Exception("Invalid discretization found in section 'Discretization', y-steps vector is missing.", FUNC_ID);
		if (m_zSteps.empty())
			throw KOR::Exception("Invalid discretization found in section 'Discretization', z-steps vector is missing.", FUNC_ID);
		if (!allPositive(m_xSteps))
			throw KOR::Exception("Invalid discretization found in section 'Discretization', x-steps vector contains negative or zero width.", FUNC_ID);
		if (!allPositive(m_ySteps))
			throw KOR::Exception("Invalid discretization found in section 'Discretization', y-steps vector contains negative or zero width.", FUNC_ID);
		// a single slice of width 0 is the rotation-symmetric grid
		const bool zValid = m_zSteps.size() == 1 ? m_zSteps.m_data[0] >= 0 : allPositive(m_zSteps);
		if (!zValid)
			throw KOR::Exception("Invalid discretization found in section 'Discretization', z-steps vector contains negative or zero width.", FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Disc has invalid parameters.", FUNC_ID);
	}
}


Range Disc::fullRange() const {
	const char * const FUNC_ID = "[Disc::fullRange]";
	if (m_xSteps.empty())
		throw KOR::Exception("Invalid discretization found in section 'Discretization', x-steps vector is missing.", FUNC_ID);
	if (m_ySteps.empty())
		throw KOR::Exception("Invalid discretization found in section 'Discretization', y-steps vector is missing.", FUNC_ID);
	if (m_zSteps.empty())
		throw KOR::Exception("Invalid discretization found in section 'Discretization', z-steps vector is missing.", FUNC_ID);
	Range r;
	r.set(0, 0, 0, m_xSteps.size() - 1, m_ySteps.size() - 1, m_zSteps.size() - 1);
	return r;
}


void Disc::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Disc::readXML]";
	readSectionElements(element, "Discretization", FUNC_ID, [this](const TiXmlElement * c, const std::string & name) {
		if (name == "XSteps" || name == "YSteps" || name == "ZSteps") {
			// the widths are read from the element's text in place: a list of millions of widths
			// is held once, as numbers
			std::string unit, joined;
			std::string_view text;
			KOR::readSingleAttributeElement(c, "unit", unit, text, joined);
			KOR::UnitVector & steps = name == "XSteps" ? m_xSteps : (name == "YSteps" ? m_ySteps : m_zSteps);
			KOR::UnitVector widths;
			widths.m_unit = steps.m_unit;
			try {
				widths.read(text, unit, true);
			}
			catch (KOR::Exception &) {
				refuseWordsThatAreNoNumbers(text, c, name);
				throw;
			}
			// every width is read whole: a word that is no number would end the list of widths
			// there ("0.05 0.0% 0.1" read as two widths in the unit "%")
			if (widths.m_data.size() < KOR::countBlankSeparatedTokens(text))
				refuseWordsThatAreNoNumbers(text, c, name);
			// widths in another unit would be saved in a form that cannot be read again
			if (widths.m_unit.base_id() != KOR::Unit("m").id())
				throw KOR::Exception(KOR::FormatString("Unit '%1' is not a unit of length.").arg(unit), "[Disc::readXML]");
			steps.m_unit = widths.m_unit;
			steps.m_data.swap(widths.m_data);
		}
		else if (name == "KOR:Parameter") {
			std::string paraName, unit;
			double value = 0;
			KOR::readKORParameterElement(c, paraName, unit, value);
			if (paraName == "ThetaZ") {
				KOR::Parameter read;
				read.set(paraName, value, KOR::Unit(unit));
				checkParameterElementUnit(c, read, "Deg", "[Disc::readXML]");
				m_thetaZ = read;
			}
			else
				KOR::KOR_Message(KOR::FormatString("Unknown parameter '%1' in 'Discretization' section.").arg(paraName),
								 KOR::MSG_WARNING, nullptr, -1);
		}
		else {
			KOR::KOR_Message(KOR::FormatString("Unknown element '%1' in 'Discretization' section.").arg(name),
							 KOR::MSG_WARNING, nullptr, -1);
		}
	});
	if (m_xSteps.empty())
		throw KOR::Exception("Invalid discretization found in section 'Discretization', x-steps vector is missing.", FUNC_ID);
}


void Disc::writeXML(TiXmlElement * parent) const {
	if (*this == Disc())
		return;
	KOR::addComment(parent, FileComments::DISCRETIZATION);
	TiXmlElement * e = new TiXmlElement("Discretization");
	parent->LinkEndChild(e);
	writeSteps(e, "XSteps", m_xSteps, false);
	writeSteps(e, "YSteps", m_ySteps, true);
	writeSteps(e, "ZSteps", m_zSteps, true);
	if (m_thetaZ.value != 0)
		appendParameterElement(e, "ThetaZ", m_thetaZ.IO_unit.name(), m_thetaZ);
	KOR::addSeparatorComment(parent);
}

} // namespace HYGRION
