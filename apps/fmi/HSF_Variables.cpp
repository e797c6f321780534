#include "HSF_Variables.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_QuantityManager.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLDocument.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <HM_Quantities.h>

namespace HSF {

namespace {

const char * const CHECK_FUNC_ID = "[HSF::checkModelDescription]";

/*! Replaces every occurrence of 'from' in 'text' by 'to'. */
void replaceAll(std::string & text, const std::string & from, const std::string & to) {
	std::string::size_type pos = 0;
	while ((pos = text.find(from, pos)) != std::string::npos) {
		text.replace(pos, from.size(), to);
		pos += to.size();
	}
}


/*! The attribute's text, empty when the element does not have it. */
std::string attribute(const TiXmlElement * e, const char * name) {
	const char * value = e->Attribute(name);
	return value != nullptr ? std::string(value) : std::string();
}

} // namespace


std::string compactName(const std::string & text) {
	std::string name = text;
	for (char & c : name) {
		if (c == ' ')
			c = '_';
	}
	while (name.find("__") != std::string::npos)
		replaceAll(name, "__", "_");
	replaceAll(name, "_-_", "-");
	replaceAll(name, "_-", "-");
	replaceAll(name, "-_", "-");
	return name;
}


KOR::QuantityManager exportQuantities() {
	KOR::QuantityManager quantities;
	quantities.read(HYGRION_MODEL::BUILTIN_QUANTITIES);
	quantities.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxHeat",
										 "Summation flux for energy balance equation", KOR::Unit("W/m2"), KOR::Color()));
	quantities.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxMoisture",
										 "Summation flux for moisture balance equation", KOR::Unit("kg/m2s"),
										 KOR::Color()));
	return quantities;
}


std::vector<Variable> projectVariables(const HYGRION::Project & project, const KOR::QuantityManager & quantities) {
	std::vector<Variable> variables;

	const char * const ccCategory = "ClimateCond::condition_t";
	for (const HYGRION::ClimateCond & cc : project.m_conditions.m_ccList) {
		if (cc.m_kind != HYGRION::ClimateCond::CK_EXTERNAL)
			continue;
		Variable v;
		v.m_kind = Variable::ClimateConditionInput;
		v.m_name = compactName("ClimateCond." + cc.m_name);
		v.m_unit = HYGRION::KeywordList::Unit(ccCategory, cc.m_type);
		v.m_definition = cc.m_name;
		variables.push_back(v);
	}

	for (const HYGRION::OutputFile & output : project.m_outputs.m_outputDefinitions) {
		unsigned int count = 0;
		const HYGRION::Assignment * single = nullptr;
		for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
			if (a.m_type == HYGRION::Assignment::ST_OUTPUT && a.m_referenceName == output.m_name) {
				++count;
				single = &a;
			}
		}
		if (count == 0)
			continue;
		const bool oneValue = output.m_spaceType != HYGRION::OutputFile::SPACE_SINGLE
			|| (count == 1 && (single->m_location == HYGRION::Assignment::SL_COORDINATE
							   || (single->m_range.x1 == single->m_range.x2 && single->m_range.y1 == single->m_range.y2)));
		if (!oneValue || quantities.quantitiesWithName(output.m_quantity).empty())
			continue;
		Variable v;
		v.m_kind = Variable::OutputDefinitionOutput;
		v.m_name = compactName(output.m_name);
		v.m_unit = output.m_valueUnit;
		v.m_definition = output.m_name;
		variables.push_back(v);
	}

	const char * const outputCategory = "BoundaryCond::output_t";
	const std::vector<HYGRION::BoundaryCond> & bcs = project.m_conditions.m_bcList;
	for (const HYGRION::Interface & iface : project.m_conditions.m_interfaceList) {
		for (const std::string & reference : iface.m_bcReferences) {
			auto bc = bcs.begin();
			while (bc != bcs.end() && bc->m_name != reference)
				++bc;
			if (bc == bcs.end())
				continue;
			const auto combinations = HYGRION::BoundaryCond::BCOutputCombinations.find(bc->m_type);
			if (combinations == HYGRION::BoundaryCond::BCOutputCombinations.end())
				continue;
			for (const auto & [kind, output] : combinations->second) {
				if (kind != bc->m_kind || !bc->m_outputs[output].isEnabled())
					continue;
				Variable v;
				v.m_kind = Variable::InterfaceModelOutput;
				v.m_name = compactName(iface.m_name + "-" + HYGRION::KeywordList::Keyword(outputCategory, output));
				v.m_unit = HYGRION::KeywordList::Unit(outputCategory, output);
				v.m_definition = iface.m_name;
				v.m_output = output;
				variables.push_back(v);
			}
		}
	}
	return variables;
}


std::vector<double> checkModelDescription(const std::string & file, const std::vector<Variable> & variables) {
	TiXmlDocument doc;
	KOR::loadXMLDocument(doc, file, [&file](unsigned int line, const std::string & description) {
		return KOR::FormatString("Error in line %1 of model description '%2':\n%3").arg(line).arg(file)
			.arg(description).str();
	}, CHECK_FUNC_ID);
	const TiXmlElement * root = KOR::singleRootElement(doc, "fmiModelDescription");
	const TiXmlElement * list = root != nullptr ? root->FirstChildElement("ModelVariables") : nullptr;
	if (list == nullptr)
		throw KOR::Exception(KOR::FormatString("The model description '%1' holds no element ModelVariables.")
							 .arg(file), CHECK_FUNC_ID);

	std::vector<double> startValues(variables.size(), std::numeric_limits<double>::quiet_NaN());
	std::vector<bool> seen(variables.size(), false);
	for (const TiXmlElement * e = list->FirstChildElement("ScalarVariable"); e != nullptr;
		 e = e->NextSiblingElement("ScalarVariable"))
	{
		const std::string name = attribute(e, "name");
		const TiXmlElement * real = e->FirstChildElement("Real");
		if (real == nullptr)
			continue;
		unsigned int reference = 0;
		try {
			const long long r = KOR::string2val<long long>(attribute(e, "valueReference"));
			if (r < 0 || r > static_cast<long long>(std::numeric_limits<unsigned int>::max()))
				throw KOR::Exception("out of range", CHECK_FUNC_ID);
			reference = static_cast<unsigned int>(r);
		}
		catch (KOR::Exception &) {
			throw KOR::Exception(KOR::FormatString("The model description '%1' gives the variable '%2' the invalid "
												   "value reference '%3'.").arg(file).arg(name)
								 .arg(attribute(e, "valueReference")), CHECK_FUNC_ID);
		}
		if (reference < FIRST_REAL_REFERENCE || reference - FIRST_REAL_REFERENCE >= variables.size())
			throw KOR::Exception(KOR::FormatString("The model description '%1' has the real variable '%2' with value "
												   "reference %3, which the project of the FMU does not have (it has "
												   "%4 real variables).").arg(file).arg(name).arg(reference)
								 .arg(static_cast<unsigned long>(variables.size())), CHECK_FUNC_ID);
		const std::size_t i = reference - FIRST_REAL_REFERENCE;
		const Variable & v = variables[i];
		const std::string causality = attribute(e, "causality");
		if (name != v.m_name || causality != (v.isInput() ? "input" : "output") || attribute(real, "unit") != v.m_unit)
			throw KOR::Exception(KOR::FormatString("The model description '%1' does not match the project of the FMU: "
												   "value reference %2 is the %3 '%4' [%5] there, the %6 '%7' [%8] in "
												   "the project.").arg(file).arg(reference).arg(causality).arg(name)
								 .arg(attribute(real, "unit")).arg(v.isInput() ? "input" : "output").arg(v.m_name)
								 .arg(v.m_unit), CHECK_FUNC_ID);
		if (seen[i])
			throw KOR::Exception(KOR::FormatString("The model description '%1' uses the value reference %2 twice.")
								 .arg(file).arg(reference), CHECK_FUNC_ID);
		seen[i] = true;
		if (v.isInput()) {
			try {
				startValues[i] = KOR::string2val<double>(attribute(real, "start"));
				if (!std::isfinite(startValues[i]))
					throw KOR::Exception("not finite", CHECK_FUNC_ID);
			}
			catch (KOR::Exception &) {
				throw KOR::Exception(KOR::FormatString("The model description '%1' gives the input '%2' the invalid "
													   "start value '%3'.").arg(file).arg(name)
									 .arg(attribute(real, "start")), CHECK_FUNC_ID);
			}
		}
	}
	for (std::size_t i = 0; i < variables.size(); ++i) {
		if (!seen[i])
			throw KOR::Exception(KOR::FormatString("The model description '%1' lacks the %2 '%3' (value reference %4) of "
												   "the project of the FMU.").arg(file)
								 .arg(variables[i].isInput() ? "input" : "output").arg(variables[i].m_name)
								 .arg(static_cast<unsigned long>(FIRST_REAL_REFERENCE + i)), CHECK_FUNC_ID);
	}
	return startValues;
}

} // namespace HSF
