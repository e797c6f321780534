/*
 * Reads, writes and checks the definition lists of a project as one "Conditions" section. Reading
 * and writing both go through the keywords of conditionList_t: readXML() picks the list to fill by
 * tag name, writeXML() hands each non-empty list to writeListXML(). Checking is collected in
 * refusals(), which runs the checks of the single definitions in a fixed order, and
 * checkParameters() turns its first entry into an exception. Reading does not check the
 * definitions as a whole, so a caller has to ask for that separately.
 */
#include "HYGRION_Conditions.h"

#include <string>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLReadRange.h>

#include "HYGRION_ConditionUtils.h"
#include "HYGRION_FileComments.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

/*! The function id of the parameter checks of the definitions. */
const char * const CHECK_FUNC_ID = "[Conditions::checkParameters]";

} // namespace


// List elements may come in any order, and a tag that occurs twice adds to the same list twice,
// because each child is looked up by name on its own.
void Conditions::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Conditions::readXML]";
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string cName = c->ValueStr();
		int list = 0;
		try {
			// The lookup has its own try block so that an unknown tag is reported as such and not
			// as an error inside a section.
			list = KeywordList::Enumeration("Conditions::conditionList_t", cName);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Unknown XML tag '%1' in 'Conditions' section.").arg(cName), FUNC_ID);
		}
		try {
			const TiXmlElement * first = c->FirstChildElement();
			switch (list) {
				case CL_SCHEDULES :				KOR::read_range_XML(first, m_scheduleList); break;
				case CL_INTERFACES :			KOR::read_range_XML(first, m_interfaceList); break;
				case CL_CLIMATE_CONDITIONS :	KOR::read_range_XML(first, m_ccList); break;
				case CL_BOUNDARY_CONDITIONS :	KOR::read_range_XML(first, m_bcList); break;
				case CL_INITIAL_CONDITIONS :	KOR::read_range_XML(first, m_icList); break;
				case CL_FIELD_CONDITIONS :		KOR::read_range_XML(first, m_fcList); break;
				case CL_CONTACT_CONDITIONS :	KOR::read_range_XML(first, m_kcList); break;
				default :
					// solution definitions are not carried by the section
					break;
			}
		}
		catch (KOR::Exception & ex) {
			// Wraps the error of the single entry with the name of its list, so the message leads
			// from the section down to the definition.
			throw KOR::Exception(ex, KOR::FormatString("Error reading elements in section '%1'.").arg(cName), FUNC_ID);
		}
	}
}


void Conditions::writeXML(TiXmlElement * parent, bool complete) const {
	// Without this test a project without definitions would still get the comment and the
	// separator around an empty section.
	if (m_interfaceList.empty() && m_scheduleList.empty() && m_ccList.empty() && m_bcList.empty()
		&& m_icList.empty() && m_fcList.empty() && m_kcList.empty() && m_solutionDefinitionList.empty())
	{
		return;
	}

	KOR::addComment(parent, FileComments::CONDITIONS);
	TiXmlElement * e = new TiXmlElement("Conditions");
	// The parent takes ownership of the linked element, so nothing is deleted here; the same holds
	// for the list elements below.
	parent->LinkEndChild(e);

	// The order of these lines fixes the order in the file. It differs from that of
	// conditionList_t, which does no harm as readXML() goes by tag name.
	if (!m_interfaceList.empty())			writeListXML(e, CL_INTERFACES, complete);
	if (!m_scheduleList.empty())			writeListXML(e, CL_SCHEDULES, complete);
	if (!m_ccList.empty())					writeListXML(e, CL_CLIMATE_CONDITIONS, complete);
	if (!m_bcList.empty())					writeListXML(e, CL_BOUNDARY_CONDITIONS, complete);
	if (!m_icList.empty())					writeListXML(e, CL_INITIAL_CONDITIONS, complete);
	if (!m_fcList.empty())					writeListXML(e, CL_FIELD_CONDITIONS, complete);
	if (!m_kcList.empty())					writeListXML(e, CL_CONTACT_CONDITIONS, complete);
	if (!m_solutionDefinitionList.empty())	writeListXML(e, CL_SOLUTION_DEFINITIONS, complete);

	KOR::addSeparatorComment(parent);
}


void Conditions::writeListXML(TiXmlElement * conditions, conditionList_t list, bool complete) const {
	KOR::addComment(conditions, "");
	TiXmlElement * e = new TiXmlElement(KeywordList::Keyword("Conditions::conditionList_t", list));
	conditions->LinkEndChild(e);
	switch (list) {
		case CL_SCHEDULES :
			for (const Schedule & s : m_scheduleList)
				s.writeXML(e);
			break;
		case CL_INTERFACES :
			for (const Interface & i : m_interfaceList)
				i.writeXML(e);
			break;
		case CL_CLIMATE_CONDITIONS :
			for (const ClimateCond & cc : m_ccList)
				cc.writeXML(e);
			break;
		case CL_BOUNDARY_CONDITIONS :
			for (const BoundaryCond & bc : m_bcList)
				bc.writeXML(e, complete);
			break;
		case CL_INITIAL_CONDITIONS :
			for (const InitialCond & ic : m_icList)
				ic.writeXML(e);
			break;
		case CL_FIELD_CONDITIONS :
			for (const FieldCond & fc : m_fcList)
				fc.writeXML(e);
			break;
		case CL_CONTACT_CONDITIONS :
			for (const ContactCond & kc : m_kcList)
				kc.writeXML(e);
			break;
		default :
			// solution definitions: the list element stays empty
			break;
	}
}


// Static, so one boundary condition can be checked without a container; refusals() uses the same
// path. The value check runs before the condition's own check, so a value that is not finite or
// has a foreign unit is reported first.
void Conditions::checkBoundaryCondition(const BoundaryCond & bc) {
	// the keyword list gives the parameters no unit: the exchange coefficient's depends on what
	// is exchanged
	for (unsigned int p = 0; p < BoundaryCond::NUM_P; ++p)
		checkParameterValue(bc.m_para[p], BoundaryCond::parameterUnit(bc.m_type, static_cast<BoundaryCond::para_t>(p)),
							bc.m_name, CHECK_FUNC_ID);
	bc.checkParameters();
}


std::vector<ParameterRefusal> Conditions::refusals() const {
	using R = ParameterRefusal;
	// The order of the loops is part of the result, as checkParameters() throws the first entry.
	// Within a definition the first failing check ends its turn, so it is listed once at most,
	// even when several of its parameters are wrong.
	std::vector<R> refusals;
	// every parameter value is a number, in a unit of its keyword's unit group
	for (const ClimateCond & cc : m_ccList)
		appendRefusal(refusals, R::RK_CLIMATE_CONDITION, cc.m_name, [&cc] {
			checkParameterValues(cc.m_para, ClimateCond::NUM_P, "ClimateCond::para_t", cc.m_name, CHECK_FUNC_ID);
		});
	for (const ContactCond & kc : m_kcList)
		appendRefusal(refusals, R::RK_CONTACT_CONDITION, kc.m_name, [&kc] {
			// Loops here instead of calling checkParameterValues(), because one index has to be
			// left out.
			for (unsigned int p = 0; p < ContactCond::NUM_P; ++p) {
				// the VOC mass transfer coefficient is written in m2/s, not in its keyword's unit m/s:
				// the contact condition's own check below takes it
				if (p == ContactCond::P_VOC_MASS_TRANSFER_COEFFICIENT)
					continue;
				checkParameterValue(kc.m_para[p], KeywordList::Unit("ContactCond::para_t", static_cast<int>(p)),
									kc.m_name, CHECK_FUNC_ID);
			}
			// Runs for the skipped coefficient too: for the type VOCMassTransfer it tests that
			// value against m2/s.
			kc.checkParameters();
		});
	for (const FieldCond & fc : m_fcList)
		appendRefusal(refusals, R::RK_FIELD_CONDITION, fc.m_name, [&fc] {
			checkParameterValues(fc.m_para, FieldCond::NUM_P, "FieldCond::para_t", fc.m_name, CHECK_FUNC_ID);
			fc.checkParameters();
		});
	// Initial conditions, like the solution definitions below, have no separate value check here
	// and rely on their own checkParameters().
	for (const InitialCond & ic : m_icList)
		appendRefusal(refusals, R::RK_INITIAL_CONDITION, ic.m_name, [&ic] { ic.checkParameters(); });
	for (const BoundaryCond & bc : m_bcList)
		appendRefusal(refusals, R::RK_BOUNDARY_CONDITION, bc.m_name, [&bc] { checkBoundaryCondition(bc); });
	for (const Interface & i : m_interfaceList)
		appendRefusal(refusals, R::RK_INTERFACE, i.m_name, [&i] {
			checkParameterValues(i.m_para, Interface::NUM_P, "Interface::para_t", i.m_name, CHECK_FUNC_ID);
			i.checkParameters();
		});
	for (const SolutionDefinition & sd : m_solutionDefinitionList)
		appendRefusal(refusals, R::RK_SOLUTION_DEFINITION, sd.m_name, [&sd] { sd.checkParameters(); });
	return refusals;
}


void Conditions::checkParameters() const {
	// All definitions are checked even though one reason is thrown. With a bad field condition and
	// a bad boundary condition, the field condition is the one reported, since its loop comes
	// first.
	const std::vector<ParameterRefusal> refused = refusals();
	if (!refused.empty())
		throw KOR::Exception(refused.front().m_reason, "Conditions have invalid parameters.", CHECK_FUNC_ID);
}

} // namespace HYGRION
