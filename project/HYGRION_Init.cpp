#include "HYGRION_Init.h"

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

const char * const PARA_CATEGORY = "Init::para_t";
const char * const INTPARA_CATEGORY = "Init::intpara_t";
const char * const FLAG_CATEGORY = "Init::flag_t";
const char * const DIC_CATEGORY = "Init::defaultInitialCondition_t";
const char * const LAMBDA_CATEGORY = "Init::lambdaSelection_t";

} // namespace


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
	for (const auto & f : FLAGS) {
		m_flag[f.m_index].m_name = KeywordList::Keyword(FLAG_CATEGORY, f.m_index);
		m_flag[f.m_index].m_state = f.m_state;
	}

	m_defaultInitialCondition[DIC_TEMPERATURE].set(KeywordList::Keyword(DIC_CATEGORY, DIC_TEMPERATURE), 20, KOR::Unit("C"));
	m_defaultInitialCondition[DIC_RELATIVE_HUMIDITY].set(KeywordList::Keyword(DIC_CATEGORY, DIC_RELATIVE_HUMIDITY), 80, KOR::Unit("%"));
}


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
	if (m_climateDataFilePath.str() != other.m_climateDataFilePath.str())
		return true;
	if (m_lambdaSelection != other.m_lambdaSelection)
		return true;
	if (m_modelSettingsSalt != other.m_modelSettingsSalt || m_modelSettingsVOC != other.m_modelSettingsVOC)
		return true;
	return m_solverSettings != other.m_solverSettings;
}


void Init::checkParameters() const {
	const char * const FUNC_ID = "[Init::checkParameters]";
	try {
		m_interval.checkParameters();
		m_solverSettings.checkParameters();
		m_modelSettingsSalt.checkParameters();
		m_modelSettingsVOC.checkParameters();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Init has invalid parameters.", FUNC_ID);
	}
}

} // namespace HYGRION
