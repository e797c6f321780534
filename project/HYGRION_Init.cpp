/*
 * Sets the defaults of a simulation and compares, checks, reads and writes its settings. A
 * default-constructed object is the reference for writing: what equals it is left out unless the
 * complete form is asked for. An empty name marks a parameter as not given. Reading is dispatched
 * by element name and leaves alone what the file does not mention, so the defaults fill the gaps
 * when it runs on a fresh object. Checking collects the refusals of the single settings in a fixed
 * order, and the throwing check reports the first of them.
 */
#include "HYGRION_Init.h"

#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_FileComments.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

const char * const PARA_CATEGORY = "Init::para_t";
const char * const INTPARA_CATEGORY = "Init::intpara_t";
const char * const FLAG_CATEGORY = "Init::flag_t";
const char * const DIC_CATEGORY = "Init::defaultInitialCondition_t";
const char * const LAMBDA_CATEGORY = "Init::lambdaSelection_t";

/*! Reads the "Module" children of "FluxModules" or "SourceModules" into the map. */
void readModuleOverrides(const TiXmlElement * element, std::map<std::string, std::string> & overrides,
						 const char * functionId)
{
	// The element name is checked before its content is read. Entries read before a wrong element
	// remain in the map when the exception leaves this function.
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() != "Module")
			throw KOR::Exception(KOR::FormatString("Expected child element 'Module'in element '%1'.")
								 .arg(element->ValueStr()), functionId);
		std::string overridden, module;
		KOR::readSingleAttributeElement(c, "overrides", overridden, module);
		// The module to use is the key and the module it replaces is the value: text "B" with the
		// attribute overrides "A" gives overrides["B"] = "A". A second element with the same text
		// replaces the first.
		overrides[KOR::trimValueText(module)] = overridden;
	}
}

/*! Appends "FluxModules" or "SourceModules" with one "Module" per entry, in key order. */
void writeModuleOverrides(TiXmlElement * parent, const char * name,
						  const std::map<std::string, std::string> & overrides)
{
	// An empty map writes no element at all, so a project without overrides has no empty list in
	// its file.
	if (overrides.empty())
		return;
	TiXmlElement * e = new TiXmlElement(name);
	// LinkEndChild hands the element over to the tree, which deletes it; it must not be deleted
	// here.
	parent->LinkEndChild(e);
	for (const auto & entry : overrides)
		KOR::appendSingleAttributeElement(e, "Module", "overrides", entry.second, entry.first);
}

} // namespace


// Parameters without a set() call below, such as longitude and latitude, keep an empty name and so
// count as not given. A changed default also changes what writeXML leaves out, and with it the
// meaning of files that rely on the default.
Init::Init() :
	m_balanceEquationModule("BEHeat"),
	m_lambdaSelection(LS_LAMBDA_MOISTURE_DEPENDENT)
{
	m_interval.setStartDuration(0, 5, KOR::Unit("d"));

	m_para[SP_ISOTHERMAL_TREF].set(KeywordList::Keyword(PARA_CATEGORY, SP_ISOTHERMAL_TREF), 20, KOR::Unit("C"));
	m_para[SP_ALBEDO].set(KeywordList::Keyword(PARA_CATEGORY, SP_ALBEDO), 0.2, KOR::Unit("---"));

	m_intPara[SIP_START_YEAR].set(KeywordList::Keyword(INTPARA_CATEGORY, SIP_START_YEAR), 2007);

	const struct {
		flag_t	m_index;
		bool	m_state;
	} FLAGS[] = {
		{ SF_USE_KIRCHHOFF_POTENTIAL, true },
		{ SF_USE_BOUYANCY_LIQUID, false },
		{ SF_USE_BOUYANCY_GAS, false },
		{ SF_PREVENT_OVERFILLING, true },
		{ SF_USE_STRICT_MATERIAL_CHECKS, true },
		{ SF_USE_UPPER_TEMPERATURE_LIMIT, true }
	};
	// UseIce and UseCustomLocation are missing from the table on purpose of the "unset" state:
	// their names stay empty, which the writer tells apart from a named flag that is off.
	for (const auto & f : FLAGS) {
		m_flag[f.m_index].m_name = KeywordList::Keyword(FLAG_CATEGORY, f.m_index);
		m_flag[f.m_index].m_state = f.m_state;
	}

	m_defaultInitialCondition[DIC_TEMPERATURE].set(KeywordList::Keyword(DIC_CATEGORY, DIC_TEMPERATURE), 20, KOR::Unit("C"));
	m_defaultInitialCondition[DIC_RELATIVE_HUMIDITY].set(KeywordList::Keyword(DIC_CATEGORY, DIC_RELATIVE_HUMIDITY), 80, KOR::Unit("%"));
}


// writeXML relies on this comparison to decide whether the section is written. A new member has to
// be compared here too, or a project that differs from the defaults in that member alone would
// lose it on saving.
bool Init::operator!=(const Init & other) const {
	if (m_balanceEquationModule != other.m_balanceEquationModule)
		return true;
	if (m_fluxModuleOverrides != other.m_fluxModuleOverrides)
		return true;
	if (m_sourceModuleOverrides != other.m_sourceModuleOverrides)
		return true;
	if (m_interval != other.m_interval)
		return true;
	for (int i = 0; i < NUM_SF; ++i) {
		if (m_flag[i] != other.m_flag[i])
			return true;
	}
	for (int i = 0; i < NUM_SP; ++i) {
		if (m_para[i] != other.m_para[i])
			return true;
	}
	for (int i = 0; i < NUM_SIP; ++i) {
		if (m_intPara[i] != other.m_intPara[i])
			return true;
	}
	for (int i = 0; i < NUM_DIC; ++i) {
		if (m_defaultInitialCondition[i] != other.m_defaultInitialCondition[i])
			return true;
	}
	// The paths are compared as text, so two spellings of the same file count as different.
	if (m_climateDataFilePath.str() != other.m_climateDataFilePath.str())
		return true;
	if (m_lambdaSelection != other.m_lambdaSelection)
		return true;
	if (m_modelSettingsSalt != other.m_modelSettingsSalt || m_modelSettingsVOC != other.m_modelSettingsVOC)
		return true;
	return m_solverSettings != other.m_solverSettings;
}


double Init::simulationDuration() const {
	// The name, not the value, tells whether an end is set, so an end of 0 counts as given. With
	// Start at 2 d and End at 5 d the result is 3 d, or 259200 s.
	const KOR::Parameter & end = m_interval.m_para[Interval::P_END];
	if (!end.name.empty())
		return end.value - m_interval.m_para[Interval::P_START].value;
	return m_interval.m_para[Interval::P_DURATION].value;
}


std::vector<ParameterRefusal> Init::refusals() const {
	using R = ParameterRefusal;
	std::vector<R> refusals;
	// The length is tested only after the interval has passed its own check. The negated
	// comparison also refuses a length that is not a number, which "<= 0" would let through.
	appendRefusal(refusals, R::RK_SIMULATION_PERIOD, std::string(), [this] {
		m_interval.checkParameters();
		// an interval of an output grid or a schedule may be empty, the simulation may not: it
		// would end before its first step
		if (!(simulationDuration() > 0))
			throw KOR::Exception("The simulation period is empty: it ends where it starts.", "[Init::refusals]");
	});
	// The solver, salt and VOC settings each have their own entry, so one refused group does not
	// hide the others. The order of these calls decides which refusal checkParameters() reports.
	appendRefusal(refusals, R::RK_SOLVER_SETTINGS, std::string(), [this] { m_solverSettings.checkParameters(); });
	appendRefusal(refusals, R::RK_MODEL_SETTINGS, std::string(), [this] { m_modelSettingsSalt.checkParameters(); });
	appendRefusal(refusals, R::RK_MODEL_SETTINGS, std::string(), [this] { m_modelSettingsVOC.checkParameters(); });
	return refusals;
}


void Init::checkParameters() const {
	const std::vector<ParameterRefusal> refused = refusals();
	if (!refused.empty())
		throw KOR::Exception(refused.front().m_reason, "Init has invalid parameters.", "[Init::checkParameters]");
}


void Init::readXML(const TiXmlElement * element) {
	// An unknown child is only a warning at this level, while readSimulationParametersXML throws
	// for one.
	readSectionElements(element, "Init", "[Init::readXML]", [this](const TiXmlElement * c, const std::string & cName) {
		if (cName == "SimulationParameter")
			readSimulationParametersXML(c);
		else if (cName == "SolverParameter")
			m_solverSettings.readXML(c);
		else if (cName == "ModelSettingsSalt")
			m_modelSettingsSalt.readXML(c);
		else if (cName == "ModelSettingsVOC")
			m_modelSettingsVOC.readXML(c);
		else
			KOR::KOR_Message(KOR::FormatString("Unknown element '%1' in 'Init' section.").arg(cName),
							 KOR::MSG_WARNING, nullptr, -1);
	});
}


bool Init::hasSaltBalance() const {
	// The search ignores case and accepts the word anywhere in the identifier, so a new module
	// whose name contains "salt" in any case counts as one with salt balance.
	return KOR::string_nocase_find(m_balanceEquationModule, "Salt") != std::string::npos;
}


void Init::writeXML(TiXmlElement * parent, bool complete) const {
	// With default settings nothing is written, not even when 'complete' is set: that flag widens
	// a section that is written but does not force one.
	if (!(*this != Init()))
		return;
	// The head comment must stand directly before the section and the separator directly behind
	// it, because writerComments recognises both by their neighbours. Otherwise they would be kept
	// as user comments and written again.
	KOR::addComment(parent, FileComments::INIT);
	TiXmlElement * e = new TiXmlElement("Init");
	parent->LinkEndChild(e);
	writeSimulationParametersXML(e, complete);
	m_solverSettings.writeXML(e, complete);
	m_modelSettingsSalt.writeXML(e);
	m_modelSettingsVOC.writeXML(e);
	KOR::addSeparatorComment(parent);
}


void Init::readSimulationParametersXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Init::readGeneralParametersXML]";
	readSectionElements(element, "Init", FUNC_ID, [this, FUNC_ID](const TiXmlElement * c, const std::string & cName) {
		if (cName == "BalanceEquationModule") {
			m_balanceEquationModule = KOR::GetValueText(c);
		}
		else if (cName == "FluxModules") {
			readModuleOverrides(c, m_fluxModuleOverrides, FUNC_ID);
		}
		else if (cName == "SourceModules") {
			readModuleOverrides(c, m_sourceModuleOverrides, FUNC_ID);
		}
		else if (cName == "Interval") {
			// the element describes the whole period: read it into a fresh interval, so
			// that an end point read from the file does not meet the default duration
			Interval iv;
			iv.readXML(c);
			// The copy follows the reading, so an interval that cannot be read leaves the previous
			// period in place.
			m_interval = iv;
		}
		else if (cName == "ClimateDataFilePath") {
			m_climateDataFilePath = KOR::Path(KOR::GetValueText(c));
		}
		else if (cName == "KOR:Parameter") {
			// The keyword in the element picks the slot, and the returned index tells which one
			// was filled, so that the extra unit check can be limited to the reference
			// temperature.
			const int idx = readParameterElement(c, PARA_CATEGORY, m_para, KeywordName::Primary, nullptr, FUNC_ID);
			// the keyword list gives the reference temperature no unit
			if (idx == SP_ISOTHERMAL_TREF)
				checkParameterElementUnit(c, m_para[idx], "C", FUNC_ID);
		}
		else if (cName == "KOR:Flag") {
			readFlagElement(c, FLAG_CATEGORY, m_flag, KeywordName::Primary);
		}
		else if (cName == "DefaultInitialCondition") {
			readParameterElement(c, DIC_CATEGORY, m_defaultInitialCondition, KeywordName::Primary, nullptr, FUNC_ID);
		}
		else if (cName == "LambdaSelection") {
			try {
				// An unknown keyword ends in the handler below, which adds the name of the
				// property to the error.
				m_lambdaSelection = static_cast<lambdaSelection_t>(KeywordList::Enumeration(LAMBDA_CATEGORY, KOR::GetValueText(c)));
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Invalid parameter value for LambdaSelection property.", FUNC_ID);
			}
		}
		else if (KeywordList::KeywordExists(INTPARA_CATEGORY, cName)) {
			// Reached when the element name itself is a keyword of the integer parameters, so a
			// further one needs a keyword but no branch here.
			readIntParaElement(c, INTPARA_CATEGORY, m_intPara, KeywordName::Primary, FUNC_ID);
		}
		else {
			throw KOR::Exception(KOR::FormatString("Unknown element '%1' in 'Init' section.").arg(cName), FUNC_ID);
		}
	});
}


void Init::writeSimulationParametersXML(TiXmlElement * parent, bool complete) const {
	// Serves as the reference for each "differs from the default" test below; it is built once per
	// call.
	const Init ref;
	TiXmlElement * e = new TiXmlElement("SimulationParameter");
	parent->LinkEndChild(e);

	KOR::appendSingleAttributeElement(e, "BalanceEquationModule", nullptr, std::string(), m_balanceEquationModule);
	writeModuleOverrides(e, "FluxModules", m_fluxModuleOverrides);
	writeModuleOverrides(e, "SourceModules", m_sourceModuleOverrides);

	if (complete || m_interval != ref.m_interval)
		m_interval.writeXML(e);

	// The path does not depend on 'complete': it is written whenever it is valid, since there is
	// no default file to compare it with.
	if (m_climateDataFilePath.isValid())
		KOR::appendSingleAttributeElement(e, "ClimateDataFilePath", nullptr, std::string(), m_climateDataFilePath.str());

	// A null reference switches the comparison with the defaults off for the complete form.
	writeParameterElements(e, m_para, NUM_SP, complete ? nullptr : ref.m_para);

	for (int i = 0; i < NUM_SIP; ++i) {
		const KOR::IntPara & p = m_intPara[i];
		// A value that is not given is skipped even in the complete form. Otherwise a start year
		// of 2007 equals the default and is left out, while 2010 is written.
		if (p.name.empty() || (!complete && !(p != ref.m_intPara[i])))
			continue;
		KOR::appendKORParameterElement(e, p.name, std::string(), p.value, true);
	}

	for (int i = 0; i < NUM_SF; ++i) {
		const KOR::Flag & f = m_flag[i];
		// UseIce, unset by default, is left out of the short form while it stays unset, but the
		// complete form lists it as "false".
		if (!complete && !(f != ref.m_flag[i]))
			continue;
		// an unset flag is written as switched off under its keyword
		if (f.m_name.empty())
			KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", KeywordList::Keyword(FLAG_CATEGORY, i), "false");
		else
			KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", f.m_name, f.m_state ? "true" : "false");
	}

	for (int i = 0; i < NUM_DIC; ++i) {
		const KOR::Parameter & p = m_defaultInitialCondition[i];
		if (p.name.empty() || (!complete && !(p != ref.m_defaultInitialCondition[i])))
			continue;
		// The number is written in the unit in which it was given, here 80 for a humidity of 80 %,
		// and must go with the unit attribute set below. Infinite and undefined values take a text
		// conversion of their own.
		const double value = p.get_value(p.IO_unit);
		const std::string text = std::isfinite(value) ? valueText(p.value, p.IO_unit, 6) : KOR::val2string(value);
		TiXmlElement * dic = KOR::appendSingleAttributeElement(e, "DefaultInitialCondition", "name", p.name, text);
		dic->SetAttribute("unit", p.IO_unit.name());
	}

	if (complete || m_lambdaSelection != ref.m_lambdaSelection)
		KOR::appendSingleAttributeElement(e, "LambdaSelection", nullptr, std::string(),
										  KeywordList::Keyword(LAMBDA_CATEGORY, m_lambdaSelection));
}

} // namespace HYGRION
