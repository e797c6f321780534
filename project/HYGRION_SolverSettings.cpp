#include "HYGRION_SolverSettings.h"

#include <KOR_Unit.h>

#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

const char * const PARA_CATEGORY = "SolverSettings::para_t";
const char * const FLAG_CATEGORY = "SolverSettings::flag_t";

} // namespace


SolverSettings::SolverSettings() :
	m_integrator(I_AUTO),
	m_lesSolver(LES_AUTO),
	m_preconditioner(PC_AUTO)
{
	struct Default {
		para_t			m_index;
		double			m_value;
		const char *	m_unit;
	};
	const Default DEFAULTS[] = {
		{ P_MAX_TIME_STEP,					30,		"min" },
		{ P_MIN_TIME_STEP,					1e-10,	"s" },
		{ P_INITIAL_TIME_STEP,				0.01,	"s" },
		{ P_REL_TOL,						1e-5,	"---" },
		{ P_ABS_TOL_ENERGY,					1,		"J" },
		{ P_ABS_TOL_MOISTURE,				1e-6,	"kg" },
		{ P_ABS_TOL_AIR,					1e-6,	"kg" },
		{ P_ABS_TOL_SALT,					1e-12,	"kg" },
		{ P_ABS_TOL_POLLUTANT,				1e-10,	"kg" },
		{ P_ITERATIVE_SOLVER_CONV_COEFF,	0.08,	"---" },
		{ P_MAX_ORDER,						5,		"---" },
		{ P_MAX_NONLIN_ITER,				3,		"---" },
		{ P_MAX_KRYLOV_DIM,					10,		"---" }
	};
	for (const Default & d : DEFAULTS)
		m_para[d.m_index].set(KeywordList::Keyword(PARA_CATEGORY, d.m_index), d.m_value, KOR::Unit(d.m_unit));

	for (int i = 0; i < NUM_F; ++i) {
		m_flag[i].m_name = KeywordList::Keyword(FLAG_CATEGORY, i);
		m_flag[i].m_state = true;
	}
}


bool SolverSettings::operator!=(const SolverSettings & other) const {
	if (m_integrator != other.m_integrator ||
		m_lesSolver != other.m_lesSolver ||
		m_preconditioner != other.m_preconditioner)
	{
		return true;
	}
	for (int i = 0; i < NUM_P; ++i) {
		if (m_para[i] != other.m_para[i])
			return true;
	}
	for (int i = 0; i < NUM_F; ++i) {
		if (m_flag[i] != other.m_flag[i])
			return true;
	}
	return false;
}

} // namespace HYGRION
