/*
 * Derives the list of exchanged variables from a project and gives each its name, unit and origin.
 * projectVariables() makes three passes, over climate conditions, output definitions and
 * interfaces, and appends to one vector, with compactName() forming the names. The output pass
 * drops definitions whose quantity is missing from the given manager, which exportQuantities()
 * fills. The position in the vector determines the value reference, so the passes and their inner
 * order must stay as they are: after two inputs the first output has index 2 and reference 103.
 */
#include "HSF_Variables.h"

#include <algorithm>

#include <KOR_QuantityManager.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_ExternalClimateInput.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <HM_Quantities.h>

#include <MTEO_ClimateValueCheck.h>

namespace HSF {

namespace {

/*! Replaces every occurrence of 'from' in 'text' by 'to'. */
void replaceAll(std::string & text, const std::string & from, const std::string & to) {
	// The search resumes behind the inserted text, so 'to' may contain 'from' without an endless
	// loop; 'from' must not be empty.
	std::string::size_type pos = 0;
	while ((pos = text.find(from, pos)) != std::string::npos) {
		text.replace(pos, from.size(), to);
		pos += to.size();
	}
}
} // namespace


std::string compactName(const std::string & text) {
	std::string name = text;
	for (char & c : name) {
		if (c == ' ')
			c = '_';
	}
	// One pass can leave pairs behind, since it does not look back at what it inserted: "____"
	// becomes "__" and only then "_". Runs must be gone before the hyphen steps, which remove a
	// single underscore on each side: "Wall  - A" becomes "Wall__-_A", "Wall_-_A" and then
	// "Wall-A".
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

	for (const HYGRION::ClimateCond & cc : project.m_conditions.m_ccList) {
		if (cc.m_kind != HYGRION::ClimateCond::CK_EXTERNAL)
			continue;
		Variable v;
		v.m_kind = Variable::ClimateConditionInput;
		v.m_name = compactName("ClimateCond." + cc.m_name);
		v.m_unit = HYGRION::externalInputUnit(cc.m_type);
		v.m_definition = cc.m_name;
		v.m_quantity = cc.m_type;
		v.m_startValue = HYGRION::externalInputStartValue(cc);
		variables.push_back(v);
	}

	for (const HYGRION::OutputFile & output : project.m_outputs.m_outputDefinitions) {
		unsigned int count = 0;
		const HYGRION::Assignment * single = nullptr;
		for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
			if (a.m_type == HYGRION::Assignment::ST_OUTPUT && a.m_referenceName == output.m_name) {
				++count;
				// Holds the last match, so it stands for the whole definition only while 'count'
				// is 1.
				single = &a;
			}
		}
		if (count == 0)
			continue;
		// 'single' is looked into only after count == 1 has been established. A range of columns 3
		// to 3 and rows 0 to 0 is one value, 3 to 4 is not.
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
			// A reference without a boundary condition of that name is skipped, not reported.
			if (bc == bcs.end())
				continue;
			const auto combinations = HYGRION::BoundaryCond::BCOutputCombinations.find(bc->m_type);
			if (combinations == HYGRION::BoundaryCond::BCOutputCombinations.end())
				continue;
			for (const auto & [kind, output] : combinations->second) {
				// The table lists pairs of kind and output for a type; a pair counts only for the
				// condition's own kind and when the output is switched on.
				if (kind != bc->m_kind || !bc->m_outputs[output].isEnabled())
					continue;
				Variable v;
				v.m_kind = Variable::InterfaceModelOutput;
				// The interface name comes first, so a boundary condition shared by two interfaces
				// gives a variable for each.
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


bool inputInRange(const Variable & v, double value, std::string & range) {
	// Meant for inputs: for outputs 'm_quantity' keeps its default of -1.
	return HYGRION::externalInputInRange(v.m_quantity, v.m_unit, value, range);
}

} // namespace HSF
