/*
 * Carries a contact condition from its XML element to the resistances used in the calculation.
 * readXML() fills parameters, flags, sd functions and foil name, checkParameters() decides by type
 * and kind which of them are needed and in what range, and prepareCalculation() derives the five
 * resistances from them. The steps share one convention for "not given": an empty parameter name,
 * a spline without x values, an empty foil name, and NUM_KK for the kind. The check belongs before
 * the preparation, which uses the values without testing them.
 */
#include "HYGRION_ContactCond.h"

#include <exception>
#include <vector>

#include <tinyxml.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MultiSpline.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_ConditionUtils.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

/*! Vapour diffusion resistance in m/s of a layer with the sd value 'sd' in m: the sd value
	divided by the vapour permeability of still air.
*/
double vaporResistanceFromSD(double sd) {
	// The permeability is DV_AIR / (R_VAPOR * T_DEFAULT), so dividing by it turns into this
	// product. In units, m * J/(kg K) * K / (m2/s) reduces to m/s. The result is proportional to
	// the sd value, and an sd value of 0 gives no resistance.
	return sd * KOR::R_VAPOR * KOR::T_DEFAULT / KOR::DV_AIR;
}

} // namespace


// The NUM_ values mark type and kind as undefined. readXML() leaves the kind untouched when the
// attribute is missing, so it depends on this start value.
ContactCond::ContactCond() :
	m_type(NUM_KC),
	m_kind(NUM_KK),
	m_heatConductionResistance(0),
	m_vaporDiffusionResistance(0),
	m_airConvectionResistance(0),
	m_waterConductionResistance(0),
	m_saltDiffusionResistance(0)
{
}


void ContactCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ContactCond::readXML]";

	// Name, type and kind are read outside the try block below, so their errors leave without the
	// text "Error reading ContactCondition element.".
	m_name = requiredAttribute(element, "name", "ContactCondition", FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration("ContactCond::condition_t",
		requiredAttribute(element, "type", "ContactCondition", FUNC_ID)));

	// A foil or an additional resistance may go without a kind and then keeps NUM_KK, which is
	// what checkParameters() demands of both. A kind given for them is still read here and refused
	// only by that check.
	const TiXmlAttribute * attrib = KOR::attributeByName(element, "kind");
	if (attrib != nullptr)
		m_kind = static_cast<kind_t>(KeywordList::Enumeration("ContactCond::kind_t", attrib->ValueStr()));
	else if (m_type != KC_FOIL && m_type != KC_ADDITIONAL_RESISTANCE)
		throw KOR::Exception("Expected 'kind' attribute in ContactCondition.", FUNC_ID);

	try {
		// The children may come in any order, but an unknown tag is an error, so a misspelt
		// element cannot get lost unnoticed.
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string cName = c->ValueStr();
			if (cName == "KOR:Parameter") {
				// checked with the project: the VOC mass transfer coefficient is written in another
				// unit than its keyword's
				readParameterElement(c, "ContactCond::para_t", m_para, KeywordName::AsWritten,
									 "Unknown KOR Parameter tag with name '%1' in ContactCondition element.", FUNC_ID,
									 UnitCheck::Caller);
			}
			else if (cName == "KOR:Flag") {
				readFlagElement(c, "ContactCond::flag_t", m_flag, KeywordName::AsWritten,
								"Unknown Flag tag with name '%1' in ContactCondition element.", FUNC_ID);
			}
			else if (cName == "KOR:LinearSpline") {
				try {
					std::string name, interpolation, xUnit, yUnit;
					std::vector<double> x, y;
					KOR::readKORLinearSplineElement(c, name, interpolation, xUnit, x, yUnit, y);
					// The keyword gives the index into m_functions, so a name that is no function
					// keyword must fail before anything is stored.
					const int idx = KeywordList::Enumeration("ContactCond::function_t", name);
					// The unit names are compared as text and nothing is converted: x in "%" is
					// refused, and so is an sd value in "mm".
					if (xUnit != "---" || yUnit != "m")
						throw KOR::Exception("Invalid x or y unit.", FUNC_ID);
					m_functions[idx].setValues(x, y);
				}
				catch (KOR::Exception & ex) {
					// Also catches the unit error thrown just above. The outer handler then wraps
					// it once more, so the final exception carries both contexts.
					throw KOR::Exception(ex, "Invalid data in KOR::LinearSpline element.", FUNC_ID);
				}
				catch (std::exception & ex) {
					throw KOR::Exception(ex, "Invalid data in KOR::LinearSpline element.", FUNC_ID);
				}
			}
			else if (cName == "FoilName") {
				m_foilName = KOR::GetText(c);
			}
			else {
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in ContactCondition element.")
									 .arg(cName), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading ContactCondition element.", FUNC_ID);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(ex, "Error reading ContactCondition element.", FUNC_ID);
	}
}


void ContactCond::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, "");
	TiXmlElement * e = new TiXmlElement("ContactCondition");
	parent->LinkEndChild(e);

	e->SetAttribute("name", m_name);
	e->SetAttribute("type", KeywordList::Keyword("ContactCond::condition_t", m_type));
	// NUM_KK has no keyword to write. Leaving the attribute out lets a foil come back from the
	// file with its kind still undefined.
	if (m_kind < NUM_KK)
		e->SetAttribute("kind", KeywordList::Keyword("ContactCond::kind_t", m_kind));

	writeParameterElements(e, m_para, NUM_P);
	writeFlagElements(e, "KOR:Flag", m_flag, NUM_F);
	for (unsigned int i = 0; i < NUM_FT; ++i) {
		// An empty spline means "not given" and must not reach the file. The units written below
		// are the exact names that readXML() insists on.
		if (m_functions[i].m_x.empty())
			continue;
		KOR::appendKORLinearSplineElement(e, KeywordList::Keyword("ContactCond::function_t", static_cast<int>(i)),
										  "linear", "---", m_functions[i].m_x, "m", m_functions[i].m_y);
	}
	if (!m_foilName.empty())
		KOR::appendSingleAttributeElement(e, "FoilName", nullptr, std::string(), m_foilName);
}


namespace {

/*! Checks that the parameter is given with a unit of the group of 'unit' and lies at or
	above 0 (strictly above when not 'inclusive').
*/
void checkNotBelowZero(const KOR::Parameter & para, ContactCond::para_t p, const char * unit, bool inclusive) {
	checkParameterAbove(para, "ContactCond::para_t", p, 0, unit, inclusive);
}

/*! Checks an sd function: x from 0 to 1, every y positive. */
void checkFunction(const KOR::LinearSpline & spline, ContactCond::function_t f, const char * FUNC_ID) {
	// Needs a spline with at least one point, since front() and back() are undefined on an empty
	// vector; checkParameters() tests for that before each call.
	const char * keyword = KeywordList::Keyword("ContactCond::function_t", f);
	const double first = spline.m_x.front();
	// The ends are compared with a tolerance, as a limit read from text need not hit 0 or 1
	// exactly. The curve has to span the whole range of relative humidity, so one ending at 0.95
	// is refused.
	if (first < -KOR::NEAR_ZERO || first > KOR::NEAR_ZERO)
		throw KOR::Exception(KOR::FormatString("Invalid x-value range in FUNCTION '%1' First value is not 0.")
							 .arg(keyword), FUNC_ID);
	const double last = spline.m_x.back();
	if (last < 1 - KOR::NEAR_ZERO || last > 1 + KOR::NEAR_ZERO)
		throw KOR::Exception(KOR::FormatString("Invalid x-value range in FUNCTION '%1'. Last value is not 1")
							 .arg(keyword), FUNC_ID);
	for (double y : spline.m_y) {
		// Written as a negation so that NaN fails as well; a test for y <= 0 would let it pass.
		if (!(y > 0))
			throw KOR::Exception(KOR::FormatString("Invalid y-value '%1' in FUNCTION '%2'.").arg(y).arg(keyword), FUNC_ID);
	}
}

} // namespace


void ContactCond::checkParameters() const {
	const char * const FUNC_ID = "[ContactCond::checkParameters]";
	const char * const INVALID_KIND = "Invalid or undefined kind for contact condition of this type.";
	try {
		// Each type tests just the parameters it uses; the rest are ignored here, even when they
		// are given.
		switch (m_type) {
			case KC_AIR_MATERIAL_BOUNDARY :
				if (m_kind == KK_EXCHANGE) {
					// Zero is allowed for the exchange coefficients and has a meaning: isBarrier()
					// takes a coefficient of exactly 0 as blocking that transport.
					checkNotBelowZero(m_para[P_HEAT_EXCHANGE_COEFFICIENT], P_HEAT_EXCHANGE_COEFFICIENT, "W/m2K", true);
					checkNotBelowZero(m_para[P_VAPOR_EXCHANGE_COEFFICIENT], P_VAPOR_EXCHANGE_COEFFICIENT, "s/m", true);
				}
				else if (m_kind == KK_EXCHANGE_VELOCITY_DEPENDENT) {
					checkNotBelowZero(m_para[P_HEAT_EXCHANGE_COEFFICIENT], P_HEAT_EXCHANGE_COEFFICIENT, "W/m2K", true);
					checkNotBelowZero(m_para[P_HEAT_EXCHANGE_SLOPE], P_HEAT_EXCHANGE_SLOPE, "J/m3K", true);
					checkNotBelowZero(m_para[P_VAPOR_EXCHANGE_COEFFICIENT], P_VAPOR_EXCHANGE_COEFFICIENT, "s/m", true);
					checkNotBelowZero(m_para[P_VAPOR_EXCHANGE_SLOPE], P_VAPOR_EXCHANGE_SLOPE, "s2/m2", true);
				}
				else
					throw KOR::Exception(INVALID_KIND, FUNC_ID);
				break;

			case KC_FOIL :
				if (m_foilName.empty())
					throw KOR::Exception("Missing FOIL_NAME parameter.", FUNC_ID);
				// The presence test comes first because a parameter never given holds the value 0,
				// which would be an acceptable sd value for a foil.
				if (m_para[P_VAPOR_DIFFUSION_SD].name.empty())
					throw KOR::Exception("Missing VAPDIFFSD parameter.", FUNC_ID);
				checkNotBelowZero(m_para[P_VAPOR_DIFFUSION_SD], P_VAPOR_DIFFUSION_SD, "m", true);
				if (m_kind != NUM_KK)
					throw KOR::Exception(INVALID_KIND, FUNC_ID);
				break;

			case KC_FOIL_ADAPTIVE : {
				if (m_foilName.empty())
					throw KOR::Exception("Missing FOIL_NAME parameter.", FUNC_ID);
				const char * const MISSING_FUNCTION = "Missing FUNCTION '%1'.";
				if (m_functions[FT_SD_POS].m_x.empty())
					throw KOR::Exception(KOR::FormatString(MISSING_FUNCTION)
										 .arg(KeywordList::Keyword("ContactCond::function_t", FT_SD_POS)), FUNC_ID);
				if (m_kind != KK_DIRECTION_DEPENDENT && m_kind != KK_DIRECTION_INDEPENDENT)
					throw KOR::Exception("Missing or invalid KIND parameter.", FUNC_ID);
				checkFunction(m_functions[FT_SD_POS], FT_SD_POS, FUNC_ID);
				// The function for the negative direction is required and tested only when the
				// direction matters. For DirectionIndependent it is not looked at, so it may be
				// missing.
				if (m_kind == KK_DIRECTION_DEPENDENT) {
					if (m_functions[FT_SD_NEG].m_x.empty())
						throw KOR::Exception(KOR::FormatString(MISSING_FUNCTION)
											 .arg(KeywordList::Keyword("ContactCond::function_t", FT_SD_NEG)), FUNC_ID);
					checkFunction(m_functions[FT_SD_NEG], FT_SD_NEG, FUNC_ID);
				}
			} break;

			case KC_ADDITIONAL_RESISTANCE :
				if (m_kind != NUM_KK)
					throw KOR::Exception(INVALID_KIND, FUNC_ID);
				// All resistances of this type are optional. One that is given must lie strictly
				// above 0; to have no resistance, leave the parameter out, which
				// prepareCalculation() turns into 0.
				if (!m_para[P_HEAT_CONDUCTION_RESISTANCE].name.empty())
					checkNotBelowZero(m_para[P_HEAT_CONDUCTION_RESISTANCE], P_HEAT_CONDUCTION_RESISTANCE, "m2K/W", false);
				if (!m_para[P_VAPOR_DIFFUSION_SD].name.empty()) {
					// Both describe the same resistance, and prepareCalculation() would overwrite
					// the given one with the value derived from the sd value.
					if (!m_para[P_VAPOR_DIFFUSION_RESISTANCE].name.empty())
						throw KOR::Exception("Must not have defined VAPDIFFSD and VAPDIFFRES at the same time.", FUNC_ID);
					checkNotBelowZero(m_para[P_VAPOR_DIFFUSION_SD], P_VAPOR_DIFFUSION_SD, "m", true);
				}
				if (!m_para[P_VAPOR_DIFFUSION_RESISTANCE].name.empty())
					checkNotBelowZero(m_para[P_VAPOR_DIFFUSION_RESISTANCE], P_VAPOR_DIFFUSION_RESISTANCE, "m/s", false);
				if (!m_para[P_WATER_CONDUCTION_RESISTANCE].name.empty())
					checkNotBelowZero(m_para[P_WATER_CONDUCTION_RESISTANCE], P_WATER_CONDUCTION_RESISTANCE, "m/s", false);
				if (!m_para[P_AIR_CONVECTION_RESISTANCE].name.empty())
					checkNotBelowZero(m_para[P_AIR_CONVECTION_RESISTANCE], P_AIR_CONVECTION_RESISTANCE, "m/s", false);
				if (!m_para[P_SALT_DIFFUSION_RESISTANCE].name.empty())
					checkNotBelowZero(m_para[P_SALT_DIFFUSION_RESISTANCE], P_SALT_DIFFUSION_RESISTANCE, "m2s/kg", false);
				break;

			case KC_VOC_MASS_TRANSFER :
				// checked in m2/s, the unit in which the editor writes this parameter
				checkNotBelowZero(m_para[P_VOC_MASS_TRANSFER_COEFFICIENT], P_VOC_MASS_TRANSFER_COEFFICIENT, "m2/s", true);
				break;

			default :
				// Reached by NUM_KC too, so a condition whose type was never set does not pass.
				throw KOR::Exception("Implementation missing for this contact condition type.", FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error in contact condition '%1'!").arg(m_name), FUNC_ID);
	}
}


// Changes m_para as well as the derived members. A second call gives the same result, since the sd
// value it starts from is not altered.
void ContactCond::prepareCalculation() {
	if (m_type == KC_FOIL || m_type == KC_FOIL_ADAPTIVE) {
		// Replaces whatever was given for liquid water, air and salt. isBarrier() compares
		// resistances for AdditionalResistance only, so for a foil it is the sheer size of 1e50
		// that stands for the blocked transport.
		m_para[P_WATER_CONDUCTION_RESISTANCE].set(KeywordList::Keyword("ContactCond::para_t", P_WATER_CONDUCTION_RESISTANCE),
												  1e50, KOR::Unit("m/s"));
		m_para[P_AIR_CONVECTION_RESISTANCE].set(KeywordList::Keyword("ContactCond::para_t", P_AIR_CONVECTION_RESISTANCE),
												1e50, KOR::Unit("m/s"));
		m_para[P_SALT_DIFFUSION_RESISTANCE].set(KeywordList::Keyword("ContactCond::para_t", P_SALT_DIFFUSION_RESISTANCE),
												1e50, KOR::Unit("m2s/kg"));
		KOR::Parameter & vdr = m_para[P_VAPOR_DIFFUSION_RESISTANCE];
		vdr.name = KeywordList::Keyword("ContactCond::para_t", P_VAPOR_DIFFUSION_RESISTANCE);
		vdr.IO_unit = KOR::Unit("m/s");
		// A plain foil has one resistance for good. That of an adaptive foil varies with humidity
		// through its sd functions, so the fixed part is set to 0.
		if (m_type == KC_FOIL)
			vdr.value = vaporResistanceFromSD(m_para[P_VAPOR_DIFFUSION_SD].value);
		else
			vdr.value = 0;
	}
	else if (m_type == KC_ADDITIONAL_RESISTANCE && !m_para[P_VAPOR_DIFFUSION_SD].name.empty()) {
		// Only the value is set and the name stays empty. The parameter therefore still counts as
		// not given, and a later checkParameters() does not complain about two vapour resistances.
		m_para[P_VAPOR_DIFFUSION_RESISTANCE].value = vaporResistanceFromSD(m_para[P_VAPOR_DIFFUSION_SD].value);
	}

	// parameters never given hold the value 0
	m_heatConductionResistance = m_para[P_HEAT_CONDUCTION_RESISTANCE].value;
	// These members are copies: after a change to m_para, isBarrier() goes on comparing the old
	// resistances until prepareCalculation() runs again.
	m_vaporDiffusionResistance = m_para[P_VAPOR_DIFFUSION_RESISTANCE].value;
	m_airConvectionResistance = m_para[P_AIR_CONVECTION_RESISTANCE].value;
	m_waterConductionResistance = m_para[P_WATER_CONDUCTION_RESISTANCE].value;
	m_saltDiffusionResistance = m_para[P_SALT_DIFFUSION_RESISTANCE].value;
}

} // namespace HYGRION
