/*
 * Puts the results of the material library's check on a scale from 0 to 3 and settles the
 * conditional ones by the model flags. checkMaterialForProject() does the work with the smaller
 * functions; checkMaterialForModel() feeds it artificial settings. A result's grade lives in its
 * two flags, so regrading means clearing one of them.
 */
#include "HyrMaterialGrading.h"

#include <algorithm>

#include <MM_Material.h>
#include <MM_MaterialDirection.h>
#include <MM_MoistureTransport.h>

#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>

namespace HYGRION {

int materialCheckSeverity(const MM::ErrorOrWarning & result) {
	if (result.m_isError)
		return result.m_isWarning ? 2 : 3;
	return result.m_isWarning ? 1 : 0;
}


int maxMaterialCheckSeverity(const std::vector<MM::ErrorOrWarning> & results) {
	// Starts at 0, the grade of a result without flags, so an empty list needs no special case.
	int highest = 0;
	for (const MM::ErrorOrWarning & r : results)
		highest = std::max(highest, materialCheckSeverity(r));
	return highest;
}


bool isCheckedFunctionUsed(const MM::ErrorOrWarning & result, const MM::Material & material) {
	// The two transport functions exclude each other here: with Kl data a finding about Dl does
	// not count, and the other way round.
	const bool hasKl = !material.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_x.empty();
	if (result.m_item == MM::FPT_KL_THETA_L)
		return hasKl;
	if (result.m_item == MM::FPT_DL_THETA_L)
		return !hasKl;
	return false;
}


bool becomesError(const MM::ErrorOrWarning & result, const MM::Material & material, const Init & init) {
	switch (result.m_modelOption) {
		case MM::ErrorOrWarning::ICE_FORMING_ON :
			return init.m_flag[Init::SF_USE_ICE].isEnabled();
		case MM::ErrorOrWarning::STRICT_MONOTONY_CHECK_ON :
			return init.m_flag[Init::SF_USE_STRICT_MATERIAL_CHECKS].isEnabled() && isCheckedFunctionUsed(result, material);
		case MM::ErrorOrWarning::KIRCHHOFF_POTENTIAL_OFF :
			return !init.m_flag[Init::SF_USE_KIRCHHOFF_POTENTIAL].isEnabled();
		default :
			return false;
	}
}


std::vector<MM::ErrorOrWarning> checkMaterialForProject(const MM::Material & material, const Init & init,
														 bool thermalOnly)
{
	std::vector<MM::ErrorOrWarning> results = MM::checkMaterial(material, thermalOnly);
	for (MM::ErrorOrWarning & r : results) {
		// Only grade 2 has both flags set. Clearing the error flag makes it 1, clearing the
		// warning flag makes it 3.
		if (materialCheckSeverity(r) != 2)
			continue;
		if (r.m_modelOption == MM::ErrorOrWarning::STRICT_MONOTONY_CHECK_ON && !isCheckedFunctionUsed(r, material))
			r.m_isError = false;
		else if (becomesError(r, material, init))
			r.m_isWarning = false;
	}
	return results;
}


std::vector<MM::ErrorOrWarning> checkMaterialForModel(const MM::Material & material, bool strictChecks,
													   bool thermalOnly)
{
	// the simulation settings switch the Kirchhoff potential and strict checks on by default; the
	// grading of a material on its own assumes every model option off but the strict checks asked for
	Init init;
	// Overwrites the defaults that Init starts with, so that no other model option influences the
	// grade.
	for (KOR::Flag & flag : init.m_flag)
		flag = KOR::Flag();
	KOR::Flag & strict = init.m_flag[Init::SF_USE_STRICT_MATERIAL_CHECKS];
	strict.m_name = KeywordList::Keyword("Init::flag_t", Init::SF_USE_STRICT_MATERIAL_CHECKS);
	strict.m_state = strictChecks;
	return checkMaterialForProject(material, init, thermalOnly);
}

} // namespace HYGRION
