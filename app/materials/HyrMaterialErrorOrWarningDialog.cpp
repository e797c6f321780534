/*
 * Turns the findings of a material check into an HTML report and shows it in a modal dialog. Each
 * finding is assigned to a section by its type and to a severity group by its two flags. Its
 * wording comes from static tables, one for each section, which are searched by type, problem
 * code, related type and condition. After the lines of a section, except for air transport, comes
 * a summary of the approach used, which is worked out from the problem codes and not from the
 * flags. The same tables also supply the text of a single finding, with or without the severity
 * prefix.
 */
#include "HyrMaterialErrorOrWarningDialog.h"
#include "ui_HyrMaterialErrorOrWarningDialog.h"

#include <map>

#include <QCoreApplication>

#include <MM_Material.h>

namespace {

// Must equal the context string in the QT_TRANSLATE_NOOP entries below. With a different name the
// lookup finds no translation and the English source text appears.
const char * const CONTEXT = "HyrMaterialErrorOrWarningDialog";

/*! Any related type or condition. */
const int ANY = -1;

/*! One state text of a type: the problem code it describes, the related type and the condition
	it requires (ANY: none) and the text (translated in the context of the dialog).
*/
struct StateText {
	// Compared with m_errorType as an integer.
	int				m_code;
	// Compared with m_relatedItem as an integer, unless it is ANY.
	int				m_related;
	// Compared with m_modelOption as an integer, unless it is ANY.
	int				m_condition;
	// Starts with a space because it is appended directly to the object text.
	const char *	m_text;
};

/*! The object text of one type and its state texts, in the order they are tried. */
struct TypeTexts {
	// Compared with m_item of a finding. The first entry of a table with this type is used, so a
	// second entry for the same type would never be reached.
	unsigned int				m_type;
	const char *				m_object;
	// Rows with a related type or a condition must stand above the general row with the same code,
	// because the first fitting row wins.
	std::vector<StateText>		m_states;
};

// Matches on the code alone, so a finding with NO_ERROR gets this text whatever its related type,
// condition or flags are.
const StateText VALID = { MM::ErrorOrWarning::NO_ERROR, ANY, ANY, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Exist and is valid.") };

/*! The state texts that recur: translated, for any related type and condition. */
StateText state(int code, const char * text) {
	return StateText{ code, ANY, ANY, text };
}
/*! A translated state text that needs a related type. */
StateText related(int code, int relatedType, const char * text) {
	return StateText{ code, relatedType, ANY, text };
}

// A finding for FPT_CE with code 17 and only the error flag gives "Error in base parameter cet
// (heat capacity). No value given."
const std::vector<TypeTexts> & thermalStorageTexts() {
	// Built on the first call and kept until the program ends, so pointers to its entries and rows
	// stay valid. The texts are stored untranslated and are looked up at each use, which lets a
	// later change of language take effect.
	static const std::vector<TypeTexts> texts = {
		{ MM::FPT_U_T, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function U(T)."), {
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")), VALID } },
		{ MM::FPT_CE, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter cet (heat capacity)."), {
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " No value given.")), VALID } },
		{ MM::FPT_RHO, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter rho (bulk density)."), {
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " No value given.")), VALID } }
	};
	return texts;
}

// The rows for codes 0, 3 and 4 need a related type. A finding for FPT_LAMBDA_THETA_L with code 3
// and related type 16 gets the text about Theta_Eff, while code 3 with related type 18 fits no row
// and is reported as an unhandled problem 3:18.
const std::vector<TypeTexts> & thermalTransportTexts() {
	static const std::vector<TypeTexts> texts = {
		{ MM::FPT_LAMBDA_THETA_L, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Lambda(Thetal)."), {
			related(0, 18, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Lambda value should be base parameter Lambda_Dry.")),
			state(1, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Thetal value should be 0.")),
			related(3, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Thetal value should be Theta_Eff.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_LAMBDA_THETA_ICE, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Lambda(ThetaIce)."), {
			related(0, 18, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Lambda value should be base parameter Lambda_Dry.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_LAMBDA_T, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Lambda(T)."), {
			related(4, 18, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Lambda value at 23°C should be base parameter Lambda_Dry.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_LAMBDA, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter Lambda_Dry (thermal conductivity of dry material)."), {
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " No value given.")),
			state(18, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Given base parameter Lambda is wrong (< 1.0e-20).")),
			VALID } }
	};
	return texts;
}

// The codes refer to the axes of the function: 0 is the first y value, 1 the first x value, 2 the
// last y value and 3 the last x value. Code 1 therefore speaks of pc for Thetal(pc) but of Thetal
// for pc(Thetal). A new function needs its texts worded for its own axes.
const std::vector<TypeTexts> & moistureStorageTexts() {
	// For mwu(T) the row for code 6 with related type 4 stands before the general row for code 6.
	// In the reverse order the advice to create an own function would never be shown. The rows for
	// Theta_Por with code 17 depend on their order in the same way.
	static const std::vector<TypeTexts> texts = {
		{ MM::FPT_THETA_L_PC, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Thetal(pc)."), {
			related(0, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Thetal value is wrong. It should be Theta_Eff.")),
			state(1, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First pc value is wrong. It should be 0.")),
			state(2, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Thetal value is wrong. It should be 0.")),
			related(5, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function exist but base parameter Theta_Eff doesn't exist.")),
			state(6, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function is not monotonic.")),
			state(7, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " The high-moisture transition may cause very small solver time steps.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_PC_THETA_L, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function pc(Thetal)."), {
			state(1, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Thetal value is wrong. It should be 0.")),
			state(2, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last pc value is wrong. It should be 0.")),
			related(3, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Thetal value is wrong. It should be Theta_Eff")),
			related(5, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function exist but base parameter Theta_Eff doesn't exist.")),
			state(6, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function is not monotonic.")),
			state(7, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " The high-moisture transition may cause very small solver time steps.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_RH_THETA_L, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function RH(Thetal)."), {
			state(6, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function is not monotonic.")),
			state(7, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " The high-moisture transition may cause very small solver time steps.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_THETA_L_RH, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Thetal(RH)."), {
			state(6, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function is not monotonic.")),
			state(7, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " The high-moisture transition may cause very small solver time steps.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_MWU_T, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function mwu(T)."), {
			related(3, 26, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last temperature value is wrong. It should be 273.15K.")),
			related(6, 4, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function calculated from moisture storage function is not monotonic. Create an own mwu(T) function.")),
			state(6, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function is not monotonic.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_THETA_EFF, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter Theta_Eff."), {
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given.")),
			VALID } },
		{ MM::FPT_THETA_POR, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter Theta_Por."), {
			related(16, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Theta_Por is smaller than Theta_Eff.")),
			related(17, 14, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given and vapor transport function exist.")),
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given.")),
			VALID } },
		{ MM::FPT_MODEL_GAUSS, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "model GAUSS."), {
			state(13, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Model not valid.")),
			state(14, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " This model is used in order to create a moisture storage function.")),
			VALID } },
		{ MM::FPT_MODEL_VAN_GENUCHTEN, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "model vanGenuchten."), {
			state(11, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Model is given but not supported.")),
			VALID } },
		{ MM::FPT_MODEL_MOISTURE_STORAGE, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "moisture storage model."), {
			state(12, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " More than one moisture storage model is given but only one is possible.")),
			VALID } },
		{ MM::FPT_MOISTURE_STORAGE_SECTION, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "moisture storage section."), {
			state(22, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " No moisture storage exist (no function and no model).")),
			VALID } },
		{ MM::FPT_FLAG_AIR, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "material set as air."), {
			related(18, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is set as air but a Theta_Eff is given.")),
			VALID } }
	};
	return texts;
}

// The three tightness flags end with a row for code 24 instead of VALID, because their valid state
// has a consequence worth telling. A finding with NO_ERROR for one of them would fit no row.
const std::vector<TypeTexts> & moistureTransportTexts() {
	// Code 17 for Aw shows the fall-through: related type 19 names Kleff, related type 20 names
	// Dleff, and any other related type reaches the general text that the parameter is not given.
	static const std::vector<TypeTexts> texts = {
		{ MM::FPT_KL_THETA_L, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Kl(Thetal)."), {
			state(1, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Thetal value is wrong. It should be 0.")),
			related(2, 19, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Kl value is wrong. It should be Kl_Eff")),
			related(3, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Thetal value is wrong. It should be Theta_Eff")),
			state(6, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function is not monotonic.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_DL_THETA_L, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Dl(Thetal)."), {
			state(1, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Thetal value is wrong. It should be 0.")),
			related(2, 20, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Dl value is wrong. It should be Dl_Eff")),
			related(3, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Thetal value is wrong. It should be Theta_Eff")),
			state(6, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function is not monotonic.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			// the condition decides: without the Kirchhoff potential Dl(Thetal) cannot be used
			StateText{ 23, 10, MM::ErrorOrWarning::KIRCHHOFF_POTENTIAL_OFF,
					   QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Kl(Thetal) is missing although Dl(Thetal) is given. The Kirchhoff-potential calculation must be enabled.") },
			related(23, 10, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Functions Kl(Thetal) and Dl(Thetal) are given. Only Kl(Thetal) will be used.")),
			VALID } },
		{ MM::FPT_LIQUID_TRANSPORT, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "liquid transport function."), {
			state(19, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is not water tight and no transport function is given.")),
			VALID } },
		{ MM::FPT_KV_THETA_L, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Kv(Thetal)."), {
			related(0, 22, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Kv value is wrong. It should be related to base parameter my_dry.")),
			state(1, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Thetal value is wrong. It should be 0.")),
			related(3, 17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Thetal value is wrong. It should be Theta_Por.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_KLEFF, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter Kl_Eff."), {
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given.")),
			VALID } },
		{ MM::FPT_DLEFF, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter Dl_Eff."), {
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given.")),
			VALID } },
		{ MM::FPT_AW, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter Aw."), {
			related(17, 19, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given but Kleff exist. Change of liquid transport function by using Aw not possible")),
			related(17, 20, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given but Dleff exist. Change of liquid transport function by using Aw not possible")),
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Base parameter not given.")),
			VALID } },
		{ MM::FPT_MEW, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter my_dry (water vapor diffusion resistance factor for dry material)."), {
			related(17, 13, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is not vapor tigth but base parameter not given and no vapor transport function exist.")),
			VALID } },
		{ MM::FPT_FLAG_VAPOR_TIGHT, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "flag VAPOR_TIGHT."), {
			related(18, 22, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is vapor tigth but my_dry is given.")),
			state(24, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Exist and is valid. No vapor transport will be calculated.")) } },
		{ MM::FPT_FLAG_WATER_TIGHT, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "flag WATER_TIGHT."), {
			related(18, 19, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is water tigth but KlEff is given.")),
			related(18, 21, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is water tigth but function Aw is given.")),
			related(18, 10, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is water tigth but function Kl(Thetal) is given.")),
			related(18, 11, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is water tigth but function Dl(Thetal) is given.")),
			state(24, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Exist and is valid. No liquid water transport will be calculated.")) } },
		{ MM::FPT_FLAG_WATER_AND_VAPOR_TIGHT, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "flag WATER_TIGHT and VAPOR_TIGHT."), {
			related(18, 16, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is moisture tigth Theta_Eff is given.")),
			related(18, 5, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is moisture tigth but function Thetal(pc) is given.")),
			related(18, 8, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is moisture tigth but function Thetal(RH) is given.")),
			state(24, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Exist and is valid. No moisture storage and transport will be calculated.")) } }
	};
	return texts;
}

// For Kg_dry, code 18 with related type 35 means a value given for an air-tight material, while
// code 18 with any other related type means a value that is too small. The row with the related
// type has to come first.
const std::vector<TypeTexts> & airTransportTexts() {
	static const std::vector<TypeTexts> texts = {
		{ MM::FPT_KG_THETA_L, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "function Kg(Thetal)."), {
			related(0, 25, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Kg value is wrong. It should be base parameter Kg_dry.")),
			state(1, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " First Thetal value is wrong. It should be 0.")),
			related(3, 17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Last Thetal value is wrong. It should be Theta_Por.")),
			state(4, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " One Kg value is smaller than 0.")),
			state(9, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Function not valid.")),
			VALID } },
		{ MM::FPT_KG, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "base parameter Kg_dry (air permeability of dry material)."), {
			state(17, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is not air tigth but base parameter not given.")),
			related(18, 35, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is air tigth but base parameter is given.")),
			state(18, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is not air tigth but base parameter is smaller than 1.0e-20.")),
			state(21, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Material is not air tigth but base parameter Kg and no transport function is given.")),
			VALID } },
		{ MM::FPT_FLAG_AIR_TIGHT, QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", "flag AIR_TIGHT."), {
			VALID } }
	};
	return texts;
}

QString translated(const char * text) {
	// The text must be one of the literals marked with QT_TRANSLATE_NOOP, since the source text is
	// the key of the lookup.
	return QCoreApplication::translate(CONTEXT, text);
}

/*! The entry of the finding's type in a section's table, null when the table has none; with
	'state' the first row of that entry that fits the finding's code, related type and condition
	(null when none fits).
*/
const TypeTexts * typeEntry(const MM::ErrorOrWarning & result, const std::vector<TypeTexts> & table,
							const StateText ** state)
{
	*state = nullptr;
	// A linear search is enough for tables this short, and it keeps the order of the rows
	// meaningful.
	for (const TypeTexts & type : table) {
		if (type.m_type != static_cast<unsigned int>(result.m_item))
			continue;
		for (const StateText & s : type.m_states) {
			// A row must pass all three tests: the code has to match exactly, while the related
			// type and the condition may be left open with ANY.
			if (s.m_code != static_cast<int>(result.m_errorType))
				continue;
			if (s.m_related != ANY && s.m_related != static_cast<int>(result.m_relatedItem))
				continue;
			if (s.m_condition != ANY && s.m_condition != static_cast<int>(result.m_modelOption))
				continue;
			*state = &s;
			// Stops at the first fit. With code 23, related type 10 and the condition
			// KIRCHHOFF_POTENTIAL_OFF, Dl(Thetal) gets the text about the missing Kl(Thetal); with
			// another condition the search goes on to the next row.
			break;
		}
		// Returned even when no row fitted, so callers can tell a known type with an unknown
		// problem from a type that is missing in the table. They have to check state separately.
		return &type;
	}
	return nullptr;
}

/*! The line text of a finding from the table of its section (see resultText()). */
QString lineText(const MM::ErrorOrWarning & result, const QString & prefix, const std::vector<TypeTexts> & table) {
	const StateText * state = nullptr;
	const TypeTexts * type = typeEntry(result, table, &state);
	// The prefix is dropped here, because there is no object text it could introduce.
	if (type == nullptr)
		return translated(QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Unknown parameter."));
	const QString text = prefix + translated(type->m_object);
	if (state != nullptr)
		return text + translated(state->m_text);
	// Keeps the finding visible with its raw numbers when the table has no row for it. FPT_MEW
	// with code 17 and related type 22 ends in "Unhandled problem 17:22." The arg() calls apply to
	// this last text only, so a percent sign in the prefix or the object text is not touched.
	return text + translated(QT_TRANSLATE_NOOP("HyrMaterialErrorOrWarningDialog", " Unhandled problem %1:%2."))
				  .arg(static_cast<unsigned int>(result.m_errorType))
				  .arg(static_cast<unsigned int>(result.m_relatedItem));
}

/*! The section of a type (MM::SectionTypes), -1 for a type of no section. The tests are asked in
	the order of the sections.
*/
int sectionOfType(MM::FunctionParameterType type) {
	// A type accepted by more than one test goes to the first section that accepts it. Changing
	// the order could move its lines to another heading and make the search run in another table.
	if (MM::FunctParaSets::isThermalStorage(type))
		return MM::SEC_THERMAL_STORAGE;
	if (MM::FunctParaSets::isThermalTransport(type))
		return MM::SEC_THERMAL_TRANSPORT;
	if (MM::FunctParaSets::isMoistureStorage(type))
		return MM::SEC_MOISTURE_STORAGE;
	if (MM::FunctParaSets::isMoistureTransport(type))
		return MM::SEC_MOISTURE_TRANSPORT;
	if (MM::FunctParaSets::isAirTransport(type))
		return MM::SEC_AIR_TRANSPORT;
	// Callers rely on this value: the report leaves such a finding out, and the methods for a
	// single finding return an empty string.
	return -1;
}

/*! The table of a section (MM::SectionTypes), null for any other value. */
const std::vector<TypeTexts> * sectionTable(int section) {
	// The -1 of sectionOfType() ends in the default branch, so its result can be passed in without
	// a test.
	switch (section) {
		case MM::SEC_THERMAL_STORAGE:		return &thermalStorageTexts();
		case MM::SEC_THERMAL_TRANSPORT:		return &thermalTransportTexts();
		case MM::SEC_MOISTURE_STORAGE:		return &moistureStorageTexts();
		case MM::SEC_MOISTURE_TRANSPORT:	return &moistureTransportTexts();
		case MM::SEC_AIR_TRANSPORT:			return &airTransportTexts();
		default:							return nullptr;
	}
}

/*! The severity groups of the report, in report order. */
enum SeverityGroup {
	// The values are used as indexes into the array of groups and as the loop order of the report,
	// so moving an entry changes the order in which lines appear.
	SG_ERRORS,
	SG_POTENTIAL_ERRORS,
	SG_WARNINGS,
	SG_VALID,
	// The number of groups, which has to stay last.
	NUM_SG
};

SeverityGroup severityGroup(const MM::ErrorOrWarning & result) {
	// Both flags together mean an error that depends on a model option. Error alone is a plain
	// error, warning alone a plain warning, and neither flag means valid.
	if (result.m_isError)
		return result.m_isWarning ? SG_POTENTIAL_ERRORS : SG_ERRORS;
	return result.m_isWarning ? SG_WARNINGS : SG_VALID;
}

/*! The findings of one severity group: by section, then by type, in input order. */
typedef std::map<int, std::map<unsigned int, std::vector<const MM::ErrorOrWarning *> > > GroupStore;

/*! True when a finding of the type carries the code for "exists and is valid" (whatever its
	flags).
*/
bool anyValid(const std::vector<MM::ErrorOrWarning> & results, MM::FunctionParameterType type) {
	for (const MM::ErrorOrWarning & r : results) {
		// Looks at the code and not at the flags, unlike severityGroup(). A finding can therefore
		// be listed as a warning and still count as valid in a summary.
		if (r.m_item == type && r.m_errorType == MM::ErrorOrWarning::NO_ERROR)
			return true;
	}
	// No finding for the type also gives false, so false does not mean that there is a problem.
	return false;
}

/*! True when a finding of the type carries any other code. */
bool anyProblem(const std::vector<MM::ErrorOrWarning> & results, MM::FunctionParameterType type) {
	// Not the opposite of anyValid(): with several findings for one type both can be true, and
	// without a finding both are false. The summaries choose between the two depending on how a
	// missing finding should count.
	for (const MM::ErrorOrWarning & r : results) {
		if (r.m_item == type && r.m_errorType != MM::ErrorOrWarning::NO_ERROR)
			return true;
	}
	return false;
}

} // namespace


HyrMaterialErrorOrWarningDialog::HyrMaterialErrorOrWarningDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrMaterialErrorOrWarningDialog)
{
	// Creates the child widgets, so it must run before textEdit is used.
	m_ui->setupUi(this);
}


HyrMaterialErrorOrWarningDialog::~HyrMaterialErrorOrWarningDialog() {
	// Frees only the generated form object. The widgets are children of the dialog and are
	// destroyed by Qt with it.
	delete m_ui;
}


void HyrMaterialErrorOrWarningDialog::setMaterialCheckResults(const std::vector<MM::ErrorOrWarning> & results) {
	// The whole report is built as text first, so nothing in the dialog refers to the findings
	// afterwards.
	m_ui->textEdit->setHtml(reportHtml(results));
	// Runs its own event loop and returns only when the dialog is closed, so the caller is held up
	// until then.
	exec();
}


void HyrMaterialErrorOrWarningDialog::setMaterial(const MM::Material & material) {
	// The temporary vector of findings lives until this call returns, that is, until the dialog
	// has been closed.
	setMaterialCheckResults(MM::checkMaterial(material, false));
}


QString HyrMaterialErrorOrWarningDialog::reportHtml(const std::vector<MM::ErrorOrWarning> & results) {
	// One store for each severity group. The maps keep sections and types sorted by their numeric
	// value, while the vectors keep findings of the same type in input order.
	GroupStore groups[NUM_SG];
	for (const MM::ErrorOrWarning & r : results) {
		// The same section number is later passed to resultLine(), so a finding is looked up in
		// the table of the section it was sorted into.
		const int section = sectionOfType(r.m_item);
		if (section < 0)
			continue; // shown nowhere
		// Stores a pointer into results instead of a copy. This holds because the vector is not
		// changed here and the groups do not outlive this method.
		groups[severityGroup(r)][section][static_cast<unsigned int>(r.m_item)].push_back(&r);
	}

	// Collects the pieces in reading order; they are joined only at the end.
	QStringList fragments;
	// the lines of the four groups of a section; after a group's last line one more break,
	// except after the potential errors of the thermal storage and the valid items of the
	// moisture and air transport
	auto sectionLines = [&](int section) {
		// Follows the enumeration, so within a section errors come first, then potential errors,
		// warnings and valid items.
		for (int g = 0; g < NUM_SG; ++g) {
			const GroupStore::const_iterator it = groups[g].find(section);
			// An empty group adds nothing, not even the extra break.
			if (it == groups[g].end())
				continue;
			for (const auto & type : it->second) {
				// Each finding adds its line and one break. Two errors in one group give line,
				// break, line, break, followed by the extra break of the group.
				for (const MM::ErrorOrWarning * r : type.second)
					fragments << resultLine(section, *r) << "<br>";
			}
			const bool trailingBreak =
				!(section == MM::SEC_THERMAL_STORAGE && g == SG_POTENTIAL_ERRORS)
				&& !(section == MM::SEC_MOISTURE_TRANSPORT && g == SG_VALID)
				&& !(section == MM::SEC_AIR_TRANSPORT && g == SG_VALID);
			if (trailingBreak)
				fragments << "<br>";
		}
	};

	// The heading tags are part of the translated text, so a translation has to keep them.
	fragments << "<html><body>" << "<p>" << tr("<h2>Thermal storage</h2>");
	sectionLines(MM::SEC_THERMAL_STORAGE);
	// The summary gets the complete input and not the groups, since it searches for types and
	// codes itself.
	fragments << thermalStorageSummary(results);
	fragments << "</p>" << "<p>" << tr("<h2>Thermal transport</h2>");
	sectionLines(MM::SEC_THERMAL_TRANSPORT);
	fragments << thermalTransportSummary(results);
	fragments << "</p>" << "<p>" << tr("<h2>Moisture storage</h2>");
	sectionLines(MM::SEC_MOISTURE_STORAGE);
	fragments << moistureStorageSummary(results);
	fragments << "</p>" << "<p>" << tr("<h2>Moisture transport</h2>");
	sectionLines(MM::SEC_MOISTURE_TRANSPORT);
	// Moisture transport has two summaries, one for liquid and one for vapour. The break is added
	// here because neither text contains one.
	fragments << liquidTransportSummary(results) + "<br>";
	fragments << vaporTransportSummary(results);
	fragments << "</p>" << "<p>" << tr("<h2>Air transport</h2>");
	sectionLines(MM::SEC_AIR_TRANSPORT);
	fragments << "</p>" << "</body></html>";
	// Joined with spaces, which separate the pieces in the markup.
	return fragments.join(' ');
}


QString HyrMaterialErrorOrWarningDialog::resultText(const MM::ErrorOrWarning & result) {
	// Finds the section from the type, whereas resultLine() is told the section. The result is
	// plain text with the severity prefix, without colour, condition or library message.
	switch (sectionOfType(result.m_item)) {
		case MM::SEC_THERMAL_STORAGE:		return thermalStorageText(result);
		case MM::SEC_THERMAL_TRANSPORT:		return thermalTransportText(result);
		case MM::SEC_MOISTURE_STORAGE:		return moistureStorageText(result);
		case MM::SEC_MOISTURE_TRANSPORT:	return moistureTransportText(result);
		case MM::SEC_AIR_TRANSPORT:			return airTransportText(result);
		default:							return QString();
	}
}


QString HyrMaterialErrorOrWarningDialog::findingText(const MM::ErrorOrWarning & result) {
	// Needs no switch of its own for the sections, because the text is put together here without
	// the prefix and thus without the section methods.
	const std::vector<TypeTexts> * table = sectionTable(sectionOfType(result.m_item));
	if (table == nullptr)
		return QString();
	const StateText * state = nullptr;
	const TypeTexts * type = typeEntry(result, *table, &state);
	// Stricter than lineText(): an unknown type or a problem without a row gives an empty string
	// instead of a substitute text, so a caller can notice that the tables have nothing to say.
	if (type == nullptr || state == nullptr)
		return QString();
	return translated(type->m_object) + translated(state->m_text);
}


QString HyrMaterialErrorOrWarningDialog::errorOrWarningPrefix(const MM::ErrorOrWarning & result) {
	// The prefix ends with a space and is followed directly by the object text, as in "Warning in
	// " and "function U(T)."
	switch (severityGroup(result)) {
		case SG_ERRORS:				return tr("Error in ");
		case SG_POTENTIAL_ERRORS:	return tr("Potential error in ");
		case SG_WARNINGS:			return tr("Warning in ");
		default:					return tr("Valid ");
	}
}


QString HyrMaterialErrorOrWarningDialog::conditionText(const MM::ErrorOrWarning & result) {
	// A condition matters only when both flags are set, which is the group of potential errors.
	// All other findings give an empty string.
	if (!result.m_isError || !result.m_isWarning)
		return QString();
	// There is no default branch, so a compiler can warn when a new option has no text here. A
	// value outside the enumeration reaches the empty string at the end.
	switch (result.m_modelOption) {
		case MM::ErrorOrWarning::ICE_FORMING_ON:			return tr("Error when ice forming is switched on.");
		case MM::ErrorOrWarning::STRICT_MONOTONY_CHECK_ON:	return tr("Error when strict monotonic function check is switched on.");
		case MM::ErrorOrWarning::AIR_TRANSPORT_ON:			return tr("Error when air transport is switched on.");
		case MM::ErrorOrWarning::KIRCHHOFF_POTENTIAL_OFF:	return tr("Error when Kirchhoff-potential calculation is switched off.");
		// Reached when a finding is marked as a potential error but names no option on which it
		// depends.
		case MM::ErrorOrWarning::NO_MODEL_OPTION:			return tr("Unkown condition.");
	}
	return QString();
}


QString HyrMaterialErrorOrWarningDialog::resultLine(int section, const MM::ErrorOrWarning & result) {
	QString text;
	// The section must be the one the type belongs to. With another section the type is not in the
	// table and the line only says that the parameter is unknown.
	switch (section) {
		case MM::SEC_THERMAL_STORAGE:		text = thermalStorageText(result); break;
		case MM::SEC_THERMAL_TRANSPORT:		text = thermalTransportText(result); break;
		case MM::SEC_MOISTURE_STORAGE:		text = moistureStorageText(result); break;
		case MM::SEC_MOISTURE_TRANSPORT:	text = moistureTransportText(result); break;
		case MM::SEC_AIR_TRANSPORT:			text = airTransportText(result); break;
		default:							return QString();
	}
	// The opening tag is kept on its own because it is used again for the line with the library
	// message.
	QString open;
	switch (severityGroup(result)) {
		case SG_ERRORS:				open = "<font color=\"red\">"; break;
		case SG_POTENTIAL_ERRORS:	open = "<font color=\"orange\">"; break;
		case SG_WARNINGS:			open = "<font color=\"blue\">"; break;
		default:					open = "<font color=\"black\">"; break;
	}
	// Tells the reader under which setting a potential error becomes a real one, for example when
	// ice forming is switched on.
	if (severityGroup(result) == SG_POTENTIAL_ERRORS)
		text += " " + conditionText(result);
	QString line = open + text + "</font color>";
	// the material library's own words, in English, below the line that explains them (a line of
	// its own in its own tags: a break inside the first tags after a heading would leave a gap)
	if (severityGroup(result) != SG_VALID && !result.m_message.empty())
		line += "<br>" + open + "&nbsp;&nbsp;&nbsp;&nbsp;<i>" + QString::fromUtf8(result.m_message).toHtmlEscaped()
				+ "</i></font color>";
	// Holds one or two visual lines and no break at its end; reportHtml() adds that.
	return line;
}


QString HyrMaterialErrorOrWarningDialog::thermalStorageText(const MM::ErrorOrWarning & result) {
	// This method and the four that follow differ only in the table they search. Each expects a
	// finding whose type belongs to its section.
	return lineText(result, errorOrWarningPrefix(result), thermalStorageTexts());
}


QString HyrMaterialErrorOrWarningDialog::thermalTransportText(const MM::ErrorOrWarning & result) {
	return lineText(result, errorOrWarningPrefix(result), thermalTransportTexts());
}


QString HyrMaterialErrorOrWarningDialog::moistureStorageText(const MM::ErrorOrWarning & result) {
	return lineText(result, errorOrWarningPrefix(result), moistureStorageTexts());
}


QString HyrMaterialErrorOrWarningDialog::moistureTransportText(const MM::ErrorOrWarning & result) {
	return lineText(result, errorOrWarningPrefix(result), moistureTransportTexts());
}


QString HyrMaterialErrorOrWarningDialog::airTransportText(const MM::ErrorOrWarning & result) {
	return lineText(result, errorOrWarningPrefix(result), airTransportTexts());
}


QString HyrMaterialErrorOrWarningDialog::thermalStorageSummary(const std::vector<MM::ErrorOrWarning> & results) {
	// A valid U(T) is tested first and decides alone, so problems with cet or rho do not matter
	// while the function can be used.
	if (anyValid(results, MM::FPT_U_T))
		return tr("Given u(T) function is used.");
	// One problem in either parameter is enough. If neither has a finding, the text for the linear
	// approach is returned, because a missing finding does not count as a problem.
	if (anyProblem(results, MM::FPT_CE) || anyProblem(results, MM::FPT_RHO))
		return tr("Error in thermal storage section.");
	return tr("Linear approach by using cet and rho is used.");
}


QString HyrMaterialErrorOrWarningDialog::thermalTransportSummary(const std::vector<MM::ErrorOrWarning> & results) {
	// The two results are kept because the case with both functions has to be tested before the
	// cases with one.
	const bool moisture = anyValid(results, MM::FPT_LAMBDA_THETA_L);
	const bool temperature = anyValid(results, MM::FPT_LAMBDA_T);
	// Appended to each text except the error, as it describes an addition to the chosen approach
	// and not an approach of its own.
	const QString ice = anyValid(results, MM::FPT_LAMBDA_THETA_ICE)
						? tr(" Separate function for dependence on ice content.") : QString();
	if (moisture && temperature)
		return tr("Thermal conductivity depends on moisture content and temperature.") + ice;
	if (moisture)
		return tr("Thermal conductivity depends on moisture content.") + ice;
	if (temperature)
		return tr("Thermal conductivity depends on temperature.") + ice;
	// Reached only without a valid function of moisture or temperature. The base parameter then
	// decides, and having no finding for it counts as usable.
	if (!anyProblem(results, MM::FPT_LAMBDA))
		return tr("Linear approach by using lambda dry and thermal conductivity of water.") + ice;
	return tr("Error in thermal transport section.");
}


QString HyrMaterialErrorOrWarningDialog::moistureStorageSummary(const std::vector<MM::ErrorOrWarning> & results) {
	// Used at two exits, for an empty list and for a material where none of the storage approaches
	// is valid.
	const QString error = tr("Error in moisture section.");
	if (results.empty())
		return error;
	// Starts with a break because it is appended as a second line to whichever approach is found.
	const QString freezing = anyValid(results, MM::FPT_MWU_T) ? tr("<br>Separate function for freezing point.") : QString();
	// The tests from here on are a ranking: air, then the retention function, then the sorption
	// isotherm, then the GAUSS model. The first valid one is named even if others are valid too.
	if (anyValid(results, MM::FPT_FLAG_AIR))
		return tr("Material is air. Moisture storage will be calculated internally.") + freezing;
	// The reverse function only changes the second sentence. A valid pc(Thetal) without a valid
	// Thetal(pc) does not select this branch.
	if (anyValid(results, MM::FPT_THETA_L_PC)) {
		return tr("Moisture retention function will be used.<br>")
			+ (anyValid(results, MM::FPT_PC_THETA_L) ? tr(" Reverse function is given.")
													 : tr("Reverse function will be calculated internally."))
			+ freezing;
	}
	if (anyValid(results, MM::FPT_THETA_L_RH))
		return tr("Sorption isotherm is given.") + freezing;
	if (anyValid(results, MM::FPT_MODEL_GAUSS))
		return tr("Moisture retention will be calculated by using given GAUSS model parameter.") + freezing;
	// Here a missing finding counts against the material, unlike in the thermal summaries, because
	// each approach has to be confirmed as valid.
	return error;
}


QString HyrMaterialErrorOrWarningDialog::liquidTransportSummary(const std::vector<MM::ErrorOrWarning> & results) {
	// Kl(Thetal) is tested before Dl(Thetal), matching the table text that only Kl(Thetal) is used
	// when both are given.
	if (anyValid(results, MM::FPT_KL_THETA_L))
		return tr("Liquid transport by using Kl(Thetal) function.");
	if (anyValid(results, MM::FPT_DL_THETA_L))
		return tr("Liquid transport by using Dl(Thetal) function.");
	// Also returned when there is no finding for either function, since only a valid one is
	// accepted.
	return tr("Error in liquid transport section.");
}


QString HyrMaterialErrorOrWarningDialog::vaporTransportSummary(const std::vector<MM::ErrorOrWarning> & results) {
	// A valid Kv(Thetal) takes precedence over the base parameter, whose problems are then not
	// looked at.
	if (anyValid(results, MM::FPT_KV_THETA_L))
		return tr("Vapor transport by using Kv(Thetal) function.");
	// Asks for the absence of a problem and not for a valid finding, so the linear model is also
	// named when my_dry has no finding at all.
	if (!anyProblem(results, MM::FPT_MEW))
		return tr("Vapor transport by using linear model with µ_dry.");
	return tr("Error in vapor transport section.");
}
