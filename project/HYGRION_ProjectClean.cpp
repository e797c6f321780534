// Used definitions of a project and the cleaning that removes all others.

#include "HYGRION_Project.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include "HYGRION_InterfaceHelper.h"
#include "HYGRION_InterfaceType.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

/*! Name by which assignments and other definitions refer to a definition. */
template <typename T>
const std::string & nameOf(const T & definition) {
	return definition.m_name;
}

// For a MaterialReference overload resolution prefers this plain function to the template, so
// containsName() and the generic lambdas in clean() compare and print m_displayName without
// knowing the type. It has to stay declared next to the template, before the code that calls
// nameOf().
const std::string & nameOf(const MaterialReference & reference) {
	return reference.m_displayName;
}

/*! True when 'list' holds a definition of that name. */
template <typename T>
bool containsName(const std::vector<T> & list, const std::string & name) {
	for (const T & d : list) {
		if (nameOf(d) == name)
			return true;
	}
	return false;
}

/*! True when the boundary condition refers to the location climate by one of its names. */
bool refersToLocationClimate(const BoundaryCond & bc) {
	// Each climate condition type is an index into m_ccReferences, so the container must hold at
	// least NUM_CC entries.
	for (int k = 0; k < ClimateCond::NUM_CC; ++k) {
		const std::string location = ClimateCond::locationClimateName(static_cast<ClimateCond::condition_t>(k));
		// A type without a location climate name yields an empty string. Without the empty() test,
		// a boundary condition that leaves this reference blank would match it and count as using
		// the location climate.
		if (!location.empty() && bc.m_ccReferences[k] == location)
			return true;
	}
	return false;
}

} // namespace


// Walks the assignments rather than the references, so the result follows the assignments: with
// references A, B, C and assignments C, A, C it is C, A. Two references of the same name are an
// error when an assignment names them; an unused pair passes unnoticed and is simply not copied.
std::vector<MaterialReference> Project::extractUsedMaterials(bool skipMissing) const {
	const char * const FUNC_ID = "[Project::extractUsedMaterials]";
	const std::vector<MaterialReference> & references = m_materials.m_materialReferences;
	std::vector<MaterialReference> used;
	for (const Assignment & a : m_assignments.m_assignmentList) {
		if (a.m_type != Assignment::ST_MATERIAL || a.m_referenceName == "VOID")
			continue;
		std::size_t found = 0;
		// Stops at the first match; reaching references.size() means that no reference has this
		// name.
		while (found < references.size() && references[found].m_displayName != a.m_referenceName)
			++found;
		if (found == references.size()) {
			if (skipMissing)
				continue;
			throw KOR::Exception(KOR::FormatString("Invalid material assignment '%1' with name '%2'. Check the ID names "
												   "of your assignments!").arg(a.rangeAsString()).arg(a.m_referenceName),
								 FUNC_ID);
		}
		// Several ranges may be assigned the same material, which must still appear once in the
		// result.
		if (!containsName(used, a.m_referenceName))
			used.push_back(references[found]);
		// The search resumes behind the first match, so any further hit proves that the name is
		// ambiguous. This check also runs when the material has been taken over already.
		for (std::size_t later = found + 1; later < references.size(); ++later) {
			if (references[later].m_displayName == a.m_referenceName)
				throw KOR::Exception(KOR::FormatString("Ambiguous material assignment '%1'. Check whether there are "
													   "multiple materials with the name '%2'!")
									 .arg(a.rangeAsString()).arg(a.m_referenceName), FUNC_ID);
		}
	}
	return used;
}


// Works in two passes: the first validates the assignments of the requested type and collects
// their names, the second filters the definitions. The result therefore keeps the order of
// 'definitions': with definitions A, B, C and assignments C, A, C it is A, C, whereas
// extractUsedMaterials() would give C, A.
template <typename T, Assignment::type_t ASSIGNMENT_TYPE>
std::vector<T> Project::extractUsedDefinition(const std::vector<T> & definitions) const {
	const char * const FUNC_ID = "[ModelImpl::extractUsedDefinition]";
	std::set<std::string> usedNames;
	for (const Assignment & a : m_assignments.m_assignmentList) {
		if (a.m_type != ASSIGNMENT_TYPE)
			continue;
		std::size_t found = 0;
		while (found < definitions.size() && nameOf(definitions[found]) != a.m_referenceName)
			++found;
		if (found == definitions.size())
			throw KOR::Exception(KOR::FormatString("Invalid assignment '%1' with type '%2'. Check the ID names of your "
												   "assignments!").arg(a.m_referenceName)
								 .arg(KeywordList::Description("Assignment::type_t", ASSIGNMENT_TYPE)), FUNC_ID);
		usedNames.insert(a.m_referenceName);
		for (std::size_t later = found + 1; later < definitions.size(); ++later) {
			if (nameOf(definitions[later]) == a.m_referenceName)
				throw KOR::Exception(KOR::FormatString("Ambiguous assignment '%1' with type '%2'. Check whether there are "
													   "multiple definitions (materials, conditions, etc.) of the same "
													   "identification name!").arg(a.m_referenceName)
									 .arg(KeywordList::Description("Assignment::type_t", ASSIGNMENT_TYPE)), FUNC_ID);
		}
	}
	// The first pass has ruled out duplicates among the used names, so each collected name selects
	// exactly one definition here.
	std::vector<T> used;
	for (const T & d : definitions) {
		if (usedNames.count(nameOf(d)) != 0)
			used.push_back(d);
	}
	return used;
}

// The template body is defined in this source file, so other source files can link only against
// the instantiations listed here. A further combination of type and assignment type needs its own
// line.
template std::vector<Interface>
Project::extractUsedDefinition<Interface, Assignment::ST_INTERFACE>(const std::vector<Interface> &) const;
template std::vector<InitialCond>
Project::extractUsedDefinition<InitialCond, Assignment::ST_INITIALCOND>(const std::vector<InitialCond> &) const;
template std::vector<FieldCond>
Project::extractUsedDefinition<FieldCond, Assignment::ST_FIELDCOND>(const std::vector<FieldCond> &) const;
template std::vector<ContactCond>
Project::extractUsedDefinition<ContactCond, Assignment::ST_CONTACTCOND>(const std::vector<ContactCond> &) const;
template std::vector<OutputFile>
Project::extractUsedDefinition<OutputFile, Assignment::ST_OUTPUT>(const std::vector<OutputFile> &) const;


// A call without template arguments ends up here, because ASSIGNMENT_TYPE cannot be deduced from
// the arguments. The explicit arguments in the first statement select the template instead and so
// avoid endless recursion.
std::vector<ContactCond> Project::extractUsedDefinition(const std::vector<ContactCond> & definitions) const {
	std::vector<ContactCond> used = extractUsedDefinition<ContactCond, Assignment::ST_CONTACTCOND>(definitions);
	for (const BoundaryCond & bc : m_conditions.m_bcList) {
		if (bc.m_contactConditionName.empty())
			continue;
		for (const ContactCond & kc : m_conditions.m_kcList) {
			// containsName() covers a contact condition that was already taken through an
			// assignment or through an earlier boundary condition. A name without a matching
			// definition adds nothing and gives no message.
			if (kc.m_name == bc.m_contactConditionName && !containsName(used, kc.m_name))
				used.push_back(kc);
		}
	}
	return used;
}


// The map keyed by name provides both the uniqueness and the ascending order of the result. Of
// several boundary conditions with the same name the first in the list is taken, without an error.
std::vector<BoundaryCond> Project::extractUsedBoundaryCondition() const {
	std::map<std::string, BoundaryCond> used;
	for (const Interface & iface : m_conditions.m_interfaceList) {
		// an engineering interface names the conditions that it generates itself when the
		// simulation converts it to the detailed model: those are not missing
		const std::vector<std::string> generated = iface.generatedBoundaryConditionNames();
		for (const std::string & name : iface.m_bcReferences) {
			auto found = std::find_if(m_conditions.m_bcList.begin(), m_conditions.m_bcList.end(),
									  [&name](const BoundaryCond & bc) { return bc.m_name == name; });
			// The defined conditions are searched first, so a condition in the list is kept even
			// if the interface could generate one of that name.
			if (found == m_conditions.m_bcList.end()) {
				if (std::find(generated.begin(), generated.end(), name) != generated.end())
					continue;
				KOR::KOR_Message(KOR::FormatString("Boundary condition with id name '%1' referenced from interface '%2' "
												   "is not defined.").arg(name).arg(iface.m_name),
								 KOR::MSG_WARNING, "[Project::extractUsedBoundaryCondition]", 1);
				continue;
			}
			used.emplace(name, *found);
		}
	}
	std::vector<BoundaryCond> result;
	for (const auto & entry : used)
		result.push_back(entry.second);
	return result;
}


// Goes through all output files present, whether assigned or not, so clean() reduces the output
// files before it calls this. An empty grid name gets no special treatment: it fails unless a grid
// has an empty name.
std::vector<OutputGrid> Project::extractUsedOutputGrids() const {
	std::map<std::string, OutputGrid> used;
	for (const OutputFile & file : m_outputs.m_outputDefinitions) {
		auto found = std::find_if(m_outputs.m_grids.begin(), m_outputs.m_grids.end(),
								  [&file](const OutputGrid & grid) { return grid.m_name == file.m_gridName; });
		if (found == m_outputs.m_grids.end())
			throw KOR::Exception(KOR::FormatString("Output grid with id name '%1' referenced from output file '%2' is "
												   "not defined.").arg(file.m_gridName).arg(file.m_name),
								 "[Project::extractUsedOutputGrids]");
		used.emplace(file.m_gridName, *found);
	}
	std::vector<OutputGrid> result;
	for (const auto & entry : used)
		result.push_back(entry.second);
	return result;
}


// The order of the steps matters: interfaces are reduced before the boundary conditions they name,
// boundary and field conditions before the climate conditions, and output files before the grids.
// Each later step looks at what the earlier ones left. A step that fails during extraction leaves
// its list whole, so whatever that list refers to counts as used.
void Project::clean() {
	const char * const FUNC_ID = "[Project::clean]";
	// Outside a parallel region the thread number is 0. Within a thread team, the progress texts
	// and the error line of a step are not repeated by the other threads.
	const bool thread0 = omp_get_thread_num() == 0;
	auto progress = [thread0](const KOR::FormatString & text, const char * functionId) {
		if (thread0)
			KOR::KOR_Message(text, KOR::MSG_PROGRESS, functionId, 1);
	};

	progress(KOR::FormatString("Removed unused definitions from project\n"), FUNC_ID);
	KOR::MessageIndentor indent;

	bool failed = false;
	std::string errorText;
	// Runs one step; a KOR::Exception ends only that step, is logged and remembered.
	auto runStep = [&](const char * errorLine, const char * prefix, bool lineBreak, const std::function<void()> & step) {
		// An exception of any type other than KOR::Exception is not held back here; it leaves
		// clean() at once and the remaining steps do not run.
		try {
			step();
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
			if (thread0)
				KOR::KOR_Message(errorLine, KOR::MSG_ERROR, FUNC_ID, 1);
			// Assigns instead of appending: if the material and the interface step both fail, the
			// final exception carries just the text beginning "Invalid interface assignment! ",
			// and the material failure is found in the log.
			errorText = std::string(prefix) + ex.what() + (lineBreak ? "\n" : "");
			failed = true;
		}
	};
	// Replaces 'list' with the result of 'extract' and lists what was kept.
	auto replaceList = [&](auto & list, const auto & extract, const char * summary, const char * itemFunctionId) {
		// The old size has to be taken before the list is overwritten; 5 materials of which 3 are
		// used give "3 materials (of 5) used:".
		const unsigned int before = static_cast<unsigned int>(list.size());
		// 'extract' reads the same list and builds a separate vector. The assignment happens after
		// it has returned, so an exception leaves the list unchanged.
		list = extract();
		progress(KOR::FormatString(summary).arg(static_cast<unsigned int>(list.size())).arg(before), FUNC_ID);
		for (const auto & d : list)
			progress(KOR::FormatString("  * %1\n").arg(nameOf(d)), itemFunctionId);
	};
	const char * const PRINT_ID = "[Project::printDefinitionList]";
	Conditions & c = m_conditions;

	runStep("Error in material assignment!", "Error in material assignment! ", true, [&] {
		replaceList(m_materials.m_materialReferences, [&] { return extractUsedMaterials(false); },
					"%1 materials (of %2) used:\n", FUNC_ID);
	});
	runStep("Invalid interface assignment!", "Invalid interface assignment! ", true, [&] {
		replaceList(c.m_interfaceList,
					[&] { return extractUsedDefinition<Interface, Assignment::ST_INTERFACE>(c.m_interfaceList); },
					"%1 interface definitions (of %2) used:\n", PRINT_ID);
	});
	runStep("Wrong initial condition assignment!", "Wrong initial condition assignment! ", true, [&] {
		replaceList(c.m_icList,
					[&] { return extractUsedDefinition<InitialCond, Assignment::ST_INITIALCOND>(c.m_icList); },
					"%1 initial conditions (of %2) used:\n", PRINT_ID);
		// Runs after the replacement, so unused initial conditions are not checked. If a check
		// throws, the step counts as failed although the list is already reduced.
		for (const InitialCond & ic : c.m_icList)
			ic.checkParameters();
	});
	runStep("Wrong field condition assignment!", "Wrong field condition assignment! ", true, [&] {
		replaceList(c.m_fcList,
					[&] { return extractUsedDefinition<FieldCond, Assignment::ST_FIELDCOND>(c.m_fcList); },
					"%1 field conditions (of %2) used:\n", PRINT_ID);
	});
	runStep("Wrong contact condition assignment!", "Wrong contact condition assignment! ", true, [&] {
		replaceList(c.m_kcList, [&] { return extractUsedDefinition(c.m_kcList); },
					"%1 contact conditions (of %2) used:\n", PRINT_ID);
	});
	runStep("Invalid boundary condition reference in interface!", "Invalid boundary condition reference in interface! ",
			true, [&] {
		replaceList(c.m_bcList, [&] { return extractUsedBoundaryCondition(); },
					"%1 boundary conditions (of %2) used:\n", PRINT_ID);
	});
	runStep("Invalid climate condition reference!", "Invalid climate condition reference! ", true, [&] {
		replaceList(c.m_ccList, [&] {
			// names of the climate conditions that boundary and field conditions refer to
			std::set<std::string> usedNames;
			// Collects a name if a climate condition of that name is defined; blank references and
			// names without a definition are passed over silently.
			auto collect = [&](const std::string & name) {
				if (name.empty())
					return;
				for (const ClimateCond & cc : c.m_ccList) {
					if (cc.m_name == name) {
						usedNames.insert(name);
						break;
					}
				}
			};
			for (const BoundaryCond & bc : c.m_bcList)
				for (const std::string & name : bc.m_ccReferences)
					collect(name);
			for (const FieldCond & fc : c.m_fcList) {
				for (const std::string & name : fc.m_ccReferences)
					collect(name);
				// the ambient temperature of a field condition is a climate condition it uses as well
				for (const std::string & name : fc.m_accReferences)
					collect(name);
			}
			std::vector<ClimateCond> used;
			// Filters in list order; definitions sharing a used name are all kept.
			for (const ClimateCond & cc : c.m_ccList) {
				if (usedNames.count(cc.m_name) != 0)
					used.push_back(cc);
			}
			return used;
		}, "%1 climate conditions (of %2) used:\n", PRINT_ID);
	});

	// the location climate file stays only when something still uses the location climate
	bool locationClimateUsed = false;
	// Evaluated on the lists as the steps above left them, and also when one of those steps
	// failed.
	for (const Interface & iface : c.m_interfaceList)
		locationClimateUsed = locationClimateUsed || useLocationClimate(iface.interfaceType());
	for (const BoundaryCond & bc : c.m_bcList)
		locationClimateUsed = locationClimateUsed || bc.m_type == BoundaryCond::BC_SHORT_WAVE_RADIATION
							  || refersToLocationClimate(bc);
	if (!locationClimateUsed)
		m_init.m_climateDataFilePath.clear();

	runStep("Invalid output file reference!", "Invalid output file reference! ", true, [&] {
		replaceList(m_outputs.m_outputDefinitions,
					[&] { return extractUsedDefinition<OutputFile, Assignment::ST_OUTPUT>(m_outputs.m_outputDefinitions); },
					"%1 output file definition (of %2) used:\n", PRINT_ID);
	});
	runStep("Invalid output grid reference in output file!", "Invalid output grid reference in output file! ", false, [&] {
		replaceList(m_outputs.m_grids, [&] { return extractUsedOutputGrids(); }, "%1 output grids (of %2) used:\n",
					PRINT_ID);
	});

	// Thrown after the last step, so the lists that could be reduced stay reduced; nothing is
	// rolled back.
	if (failed)
		throw KOR::Exception("Error during cleaning Hygrion project structure.\n" + errorText, FUNC_ID);
}

} // namespace HYGRION
