/*
 * Holds a time span as a start plus either an end or a duration, and converts it to and from XML.
 * The setters and readXML() fill one parameter array, in which a non-empty name marks an entry as
 * set; endTime(), duration(), writeXML() and checkParameters() branch on that mark. Nothing here
 * runs checkParameters() by itself, so a caller that needs a consistent interval calls it after
 * filling.
 */
#include "HYGRION_Interval.h"

#include <exception>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

const char * const PARA_CATEGORY = "Interval::para_t";

} // namespace


Interval::Interval() {
	m_para[P_START].set(KeywordList::Keyword(PARA_CATEGORY, P_START), 0, KOR::Unit("d"));
}


// A Duration set earlier survives this call and still decides endTime() and duration();
// checkParameters() then rejects the interval because both are set.
void Interval::setStartEnd(double start, double end, KOR::Unit unit) {
	m_para[P_START].set(KeywordList::Keyword(PARA_CATEGORY, P_START), start, unit);
	m_para[P_END].set(KeywordList::Keyword(PARA_CATEGORY, P_END), end, unit);
}


void Interval::setStartDuration(double start, double duration, KOR::Unit unit) {
	m_para[P_START].set(KeywordList::Keyword(PARA_CATEGORY, P_START), start, unit);
	m_para[P_DURATION].set(KeywordList::Keyword(PARA_CATEGORY, P_DURATION), duration, unit);
}


// Start 2 d and Duration 3 d are held as 172800 and 259200, which gives 432000 s, the end of day
// 5.
double Interval::endTime() const {
	if (!m_para[P_DURATION].name.empty())
		return m_para[P_START].value + m_para[P_DURATION].value;
	return m_para[P_END].value;
}


double Interval::duration() const {
	// the given duration as it is, not (Start + Duration) - Start, which may differ in its last
	// digit
	if (!m_para[P_DURATION].name.empty())
		return m_para[P_DURATION].value;
	return m_para[P_END].value - m_para[P_START].value;
}


bool Interval::operator!=(const Interval & other) const {
	for (int i = 0; i < NUM_P; ++i) {
		if (m_para[i] != other.m_para[i])
			return true;
	}
	return false;
}


void Interval::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Interval::readXML]";
	// A repeated parameter overwrites the earlier one, and children read before a failing one stay
	// stored.
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() != "KOR:Parameter")
			throw KOR::Exception("Expected element 'KOR:Parameter' in 'Interval' element.", FUNC_ID);
		try {
			std::string name, unitName;
			double value = 0;
			KOR::readKORParameterElement(c, name, unitName, value);
			const int idx = KeywordList::Enumeration(PARA_CATEGORY, name);
			KOR::Parameter read;
			// The lookup also accepts alternative keywords, but the entry is stored under the
			// primary one, which writeXML() later writes.
			read.set(KeywordList::Keyword(PARA_CATEGORY, idx), value, KOR::Unit(unitName));
			// start, end, duration and step are durations
			checkParameterElementUnit(c, read, KeywordList::Unit(PARA_CATEGORY, idx), FUNC_ID);
			// Stored only after the unit check has passed, so a rejected element leaves the old
			// entry intact.
			m_para[idx] = read;
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatString("%1\nError reading KOR:Parameter element in 'Interval' element.")
								 .arg(ex.what()), FUNC_ID);
		}
	}
}


void Interval::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = new TiXmlElement("Interval");
	// The parent owns the linked element from here on, so it is not deleted here.
	parent->LinkEndChild(e);
	for (int i = 0; i < NUM_P; ++i) {
		const KOR::Parameter & p = m_para[i];
		if (p.name.empty())
			continue;
		// a start at 0 is what a reader assumes when Start is missing
		if (i == P_START && p.value == 0)
			continue;
		appendParameterElement(e, p.name, p.IO_unit.name(), p);
	}
}


void Interval::checkParameters() const {
	const char * const FUNC_ID = "[Interval::checkParameters]";
	const KOR::Parameter & start = m_para[P_START];
	const KOR::Parameter & end = m_para[P_END];
	const KOR::Parameter & dur = m_para[P_DURATION];

	if (start.name.empty())
		throw KOR::Exception("Interval has no START parameter (specified or generated).", FUNC_ID);
	// a value that is not a number fails like a negative one
	if (!(start.value >= 0))
		throw KOR::Exception("Interval has an invalid START parameter.", FUNC_ID);

	if (!dur.name.empty()) {
		if (!end.name.empty())
			throw KOR::Exception("Interval defines both END and DURATION parameter, only one is allowed.", FUNC_ID);
		if (!(dur.value >= 0))
			throw KOR::Exception("DURATION parameter is negative in interval.", FUNC_ID);
		return;
	}
	if (!end.name.empty()) {
		if (!(end.value >= 0))
			throw KOR::Exception("Invalid end time point defined in interval.", FUNC_ID);
		// Equal start and end pass, giving an interval of length 0.
		if (start.value > end.value)
			throw KOR::Exception("End time point preceedes start time point in interval.", FUNC_ID);
		return;
	}
	throw KOR::Exception("Interval has neither END nor DURATION parameter.", FUNC_ID);
}

} // namespace HYGRION
