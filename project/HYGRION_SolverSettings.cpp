/*
 * Fills a set of numerical solver settings with defaults, compares two sets, and moves them to and
 * from XML. The keyword list links the enum values to their texts: the constructor takes parameter
 * and flag names from it, reading turns keywords into enum values and writing turns them back. The
 * default-constructed object is also the reference for writing, which compares against it to
 * decide whether a section is needed and which values can be left out. Reading changes only what
 * the section names, so omitted values come back as defaults only when the target object still
 * holds them.
 */
#include "HYGRION_SolverSettings.h"

#include <string>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

const char * const PARA_CATEGORY = "SolverSettings::para_t";
const char * const FLAG_CATEGORY = "SolverSettings::flag_t";
const char * const INTEGRATOR_CATEGORY = "SolverSettings::integrator_t";
const char * const LES_SOLVER_CATEGORY = "SolverSettings::lesSolver_t";
const char * const PRECOND_CATEGORY = "SolverSettings::precond_t";

/*! The value of a keyword of the category; a keyword not in the list throws the list's
	error with 'msg' on top.
*/
int selection(const char * category, const std::string & keyword, const char * msg, const char * functionId) {
	try {
		// The number returned is cast straight to an enum by the callers, so the numbering in the
		// keyword list must match the enum order in the header.
		return KeywordList::Enumeration(category, keyword);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, msg, functionId);
	}
}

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
	// Each row carries its own index, so row order is free. A parameter without a row keeps the
	// state its own default constructor gives it, without name or value from here. Changing a
	// number here also changes what existing files mean when they omit that parameter.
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
	// Compares the whole array, including parameters the constructor left unset, so setting
	// LESBandWidth alone is enough to make two objects differ.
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


void SolverSettings::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[SolverSettings::readXML]";
	readSectionElements(element, "SolverParameter", FUNC_ID, [this, FUNC_ID](const TiXmlElement * c, const std::string & cName) {
		if (cName == "Integrator") {
			m_integrator = static_cast<integrator_t>(selection(INTEGRATOR_CATEGORY, KOR::GetValueText(c),
												   "Invalid keyword for Integrator attribute", FUNC_ID));
		}
		else if (cName == "LESSolver") {
			m_lesSolver = static_cast<lesSolver_t>(selection(LES_SOLVER_CATEGORY, KOR::GetValueText(c),
												 "Invalid keyword for LESSolver attribute", FUNC_ID));
		}
		else if (cName == "Preconditioner") {
			m_preconditioner = static_cast<precond_t>(selection(PRECOND_CATEGORY, KOR::GetValueText(c),
													  "Invalid keyword for Preconditioner attribute", FUNC_ID));
		}
		else if (cName == "KOR:Parameter") {
			readParameterElement(c, PARA_CATEGORY, m_para, KeywordName::Primary, nullptr, FUNC_ID);
		}
		else if (cName == "KOR:Flag") {
			readFlagElement(c, FLAG_CATEGORY, m_flag, KeywordName::Primary);
		}
		else {
			// An unknown element only gives a warning and the handler returns normally, while a
			// bad selection keyword throws.
			KOR::KOR_Message(KOR::FormatString("Unknown element '%1' in 'SolverParameter' section.").arg(cName),
							 KOR::MSG_WARNING, nullptr, -1);
		}
	});
}


void SolverSettings::writeXML(TiXmlElement * parent, bool complete) const {
	const SolverSettings ref;
	// This test comes before any use of 'complete', so a full write of pure defaults still adds no
	// element to the parent.
	if (!(*this != ref))
		return;

	TiXmlElement * e = new TiXmlElement("SolverParameter");
	parent->LinkEndChild(e);

	if (complete || m_integrator != I_AUTO)
		KOR::appendSingleAttributeElement(e, "Integrator", nullptr, std::string(),
										  KeywordList::Keyword(INTEGRATOR_CATEGORY, m_integrator));
	// an automatic linear solver is never written
	if (m_lesSolver != LES_AUTO)
		KOR::appendSingleAttributeElement(e, "LESSolver", nullptr, std::string(),
										  KeywordList::Keyword(LES_SOLVER_CATEGORY, m_lesSolver));
	if (complete || m_preconditioner != PC_AUTO)
		KOR::appendSingleAttributeElement(e, "Preconditioner", nullptr, std::string(),
										  KeywordList::Keyword(PRECOND_CATEGORY, m_preconditioner));

	// A null reference array asks for the values equal to their defaults too; otherwise a
	// MaxTimeStep still at 30 min is left out.
	writeParameterElements(e, m_para, NUM_P, complete ? nullptr : ref.m_para);
	writeFlagElements(e, "KOR:Flag", m_flag, NUM_F, complete ? nullptr : ref.m_flag);
}

} // namespace HYGRION

