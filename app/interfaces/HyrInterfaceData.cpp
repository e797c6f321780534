/*
 * Turns the numeric interface types, climate presets and model variants of an interface into
 * translated names and descriptions. Each public function picks a table of English source texts
 * and passes it with its own number and a fallback to textOf(), which checks the range and
 * translates. The WTA functions first choose the table by indoor climate type and give an empty
 * string for a type that is neither WTA edition. No state is kept, so calls may come in any order.
 * Translation happens at each call, so a newly installed translator affects the next call but not
 * strings already returned.
 */
#include "HyrInterfaceData.h"

#include <cstddef>

#include <QCoreApplication>

namespace {

// Must stay identical to the first argument of every QT_TRANSLATE_NOOP below. The macro leaves
// only the source text in the program, so the context has to be supplied again at the lookup; if
// the two differ, the translation is not found and the English text appears.
const char * const CONTEXT = "HyrInterfaceData";

// The source texts, indexed by enumeration value; each marked for lupdate in the context above.

const char * const BASIC_TYPE_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Simplified surface for indoor"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Simplified surface for outdoor"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Detailed surface"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Simplified surface for ground contact"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "External data source (FMU)")
};
// Fallbacks go through the same lookup as regular entries and therefore carry the marker too. The
// source text is the lookup key: changing even one character detaches it from its existing
// translation.
const char * const BASIC_TYPE_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown basic interface type");

// The position is the meaning: a new entry belongs at the index of its enumeration value, and
// inserting one in the middle renames all later presets. Positions 3 and 4 are also fixed by
// INDOOR_WTA2014 and INDOOR_WTA2025.
const char * const INDOOR_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "DIN 4108-3 2001, heat flow downwards"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "DIN 4108-3 2001, heat flow horizontal/upwards"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "DIN 4108-3 2014"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 adaptive indoor climate"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 adaptive indoor climate"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "ASHRAE 160 simplified indoor climate"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "ASHRAE 160 intermediate indoor climate"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined indoor climate")
};
// Runs parallel to INDOOR_NAMES, eight entries each. Nothing at compile time compares the lengths:
// an entry added only to the names would show its name together with the fallback as description.
const char * const INDOOR_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Indoor conditions with constant climate. Heat exchange coefficient for downward heatflow according DIn 4108-3 2001. Only for thermal simulations."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Indoor conditions with constant climate. Heat exchange coefficient for horizontal and upward heatflow according DIN 4108-3 2001. Only for thermal simulations."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Indoor conditions with constant climate according DIN 4108-3 2014. Only for thermal simulations."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Adaptive indoor conditions with climate depending on ambient temperature according WTA 6.2 from 2014. This model is also recommended according ISO 15026-2023 and DIN 4108-3-2024."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Adaptive indoor conditions with climate depending on ambient temperature and relative humidity according WTA 6.2 from 2025."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Adaptive indoor conditions according ASHRAE 160 simplified method. Indoor relative humidity follows Table 4-2 and indoor temperature follows Table 4-1."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Adaptive indoor conditions according ASHRAE 160 intermediate method. Indoor humidity is derived from moisture generation, ventilation and HVAC assumptions."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Indoor conditions with constant climate. Values can be given by the user.")
};
// Serves names and descriptions alike, so an unknown type shows the same text in both places.
const char * const INDOOR_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown indoor interface type");

const char * const OUTDOOR_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "DIN 4108 constant climate"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Location climate"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "ASHRAE 160 outdoor")
};
// Same order as OUTDOOR_NAMES; an entry moved in one table has to move in the other, or a name
// appears with another preset's description.
const char * const OUTDOOR_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Constant outdoor temperature and relative humidity."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Outdoor conditions using the location climate data. One can select which boundary flux is possible."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "ASHRAE 160 outdoor climate model based on location climate data. The dedicated ASHRAE 160 rain formulation can be configured separately.")
};
const char * const OUTDOOR_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown outdoor interface type");

const char * const GROUND_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "DIN 4108 B2, depth > 1 m"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "DIN 4108-3, depth < 1 m"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "DIN 4108-3, critical ground assumption"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 ground climate")
};
// Indexed like GROUND_NAMES, where 0 and 1 are told apart by the depth of 1 m and 2 is the
// critical assumption.
const char * const GROUND_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Constant ground temperature and relative humidity according DIN 4108 B2 for depths greater than 1 m."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Ground contact for depth of less than 1m according DIN 4108-3 D.2.4."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Ground climate model according WTA 6.2 (2025).")
};
const char * const GROUND_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown ground interface type");

// Indexed by the WTA type, not by the climate type: 0 low, 1 normal, 2 increased, 3 high moisture
// load, 4 user-defined. The three other WTA tables keep this order, so one type number means the
// same load in both editions.
const char * const WTA2014_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 indoor climate model for low moisture load"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 indoor climate model for normal moisture load"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 indoor climate model for increased moisture load (plus 5%)"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 indoor climate model for high moisture load"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined values for WTA 6.2 2014 model")
};
const char * const WTA2025_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for low moisture load"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for normal moisture load"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for increased moisture load"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for high moisture load"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined values for WTA 6.2 2025 model")
};
// Shared by both editions. It differs from the description fallback only in the final full stop,
// which still makes them two separate texts to translate.
const char * const WTA_NAME_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown indoor WTA interface type");
const char * const WTA2014_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for low moisture load."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for normal moisture load."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for increased moisture load (plus 5%). This model should be used for assessments according ISO 15026-2023 and DIN 4108-3-2024 D3"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for high moisture load."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined values for WTA 6.2 2014 model.")
};
const char * const WTA2025_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for low moisture load."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for normal moisture load."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for increased moisture load. This model should be used for assessments."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "WTA 6.2 2025 indoor climate model for high moisture load."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined values for WTA 6.2 2025 model.")
};
const char * const WTA_DESCRIPTION_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown indoor WTA interface type.");

const char * const OCCUPANCY_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Residential moisture generation"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined moisture generation")
};
const char * const OCCUPANCY_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Residential moisture generation according ASHRAE 160 Table 4-3 based on bedroom count, with optional additional moisture from a jetted tub."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined moisture generation rate entered directly as m_dot.")
};
const char * const OCCUPANCY_NAME_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown ASHRAE 160 occupancy type");
const char * const OCCUPANCY_DESCRIPTION_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown ASHRAE 160 occupancy type.");

const char * const VENTILATION_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Default ventilation, standard construction"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Default ventilation, airtight construction"),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "User-defined ventilation")
};
// The rates of 0.2 and 0.1 air changes per hour are fixed words of the text, not values read from
// a model; a change of the rates used in a calculation does not reach them.
const char * const VENTILATION_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Use the ASHRAE 160 default ventilation rate for standard construction, corresponding to 0.2 air changes per hour."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Use the ASHRAE 160 default ventilation rate for airtight construction, corresponding to 0.1 air changes per hour."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "Use a user-defined ventilation input. This can later be provided either as ACH together with building volume or directly as Q.")
};
const char * const VENTILATION_NAME_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown ASHRAE 160 ventilation type");
const char * const VENTILATION_DESCRIPTION_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown ASHRAE 160 ventilation type.");

// The FMU types have descriptions only, here 0 for thermal and 1 for hygrothermal exchange; there
// is no matching table of names.
const char * const FMU_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("HyrInterfaceData", "External thermal interface exchanging temperature-related quantities only."),
	QT_TRANSLATE_NOOP("HyrInterfaceData", "External hygrothermal interface exchanging temperature, humidity and optional moisture fluxes.")
};
const char * const FMU_FALLBACK = QT_TRANSLATE_NOOP("HyrInterfaceData", "Unkown FMU interface type");

/*! The translated text of entry 'value' of the table, the translated fallback for any value
	outside it.
*/
template <std::size_t N>
QString textOf(const char * const (&table)[N], int value, const char * fallback) {
	// N is deduced from the array, so the limit follows the table when entries are added; a plain
	// pointer would not compile here. The sign is tested before the cast to the unsigned type.
	// With the five basic types, 4 is the last valid value, while 5 and -1 are outside.
	const bool inside = value >= 0 && static_cast<std::size_t>(value) < N;
	// The table is read only when the value is inside, so an unknown number, for example from
	// newer data, cannot index past the end. Without a matching translation, translate() returns
	// the English source text.
	return QCoreApplication::translate(CONTEXT, inside ? table[value] : fallback);
}

// the WTA editions by their indoor climate type (Interface::climateTypeIndoor_t)
const int INDOOR_WTA2014 = 3;
// These are literal numbers that the compiler does not tie to the enumeration. If its values
// shift, both constants and the order of the indoor tables have to shift with it; otherwise the
// WTA functions select the wrong edition or return nothing.
const int INDOOR_WTA2025 = 4;

} // namespace


QString HyrInterfaceData::basicTypeName(int type) {
	return textOf(BASIC_TYPE_NAMES, type, BASIC_TYPE_FALLBACK);
}


// For example, 3 gives the adaptive climate of WTA 6.2 2014, 7 the user-defined climate, and 8 the
// fallback.
QString HyrInterfaceData::indoorPresetName(int climateType) {
	return textOf(INDOOR_NAMES, climateType, INDOOR_FALLBACK);
}


QString HyrInterfaceData::indoorPresetDescription(int climateType) {
	return textOf(INDOOR_DESCRIPTIONS, climateType, INDOOR_FALLBACK);
}


QString HyrInterfaceData::outdoorPresetName(int climateType) {
	return textOf(OUTDOOR_NAMES, climateType, OUTDOOR_FALLBACK);
}


QString HyrInterfaceData::outdoorPresetDescription(int climateType) {
	return textOf(OUTDOOR_DESCRIPTIONS, climateType, OUTDOOR_FALLBACK);
}


QString HyrInterfaceData::groundPresetName(int climateType) {
	return textOf(GROUND_NAMES, climateType, GROUND_FALLBACK);
}


QString HyrInterfaceData::groundPresetDescription(int climateType) {
	return textOf(GROUND_DESCRIPTIONS, climateType, GROUND_FALLBACK);
}


// Two numbers select the text: the climate type picks the edition's table, the WTA type the entry.
// So (3, 2) gives the 2014 model for increased moisture load with the "plus 5%" note, (4, 2) the
// 2025 model without it, and (3, 5) the fallback.
QString HyrInterfaceData::wtaModelName(int climateTypeIndoor, int wtaType) {
	if (climateTypeIndoor == INDOOR_WTA2014)
		return textOf(WTA2014_NAMES, wtaType, WTA_NAME_FALLBACK);
	if (climateTypeIndoor == INDOOR_WTA2025)
		return textOf(WTA2025_NAMES, wtaType, WTA_NAME_FALLBACK);
	// Any other climate type has no WTA model, which is not an unknown model: the result is a null
	// QString instead of the fallback, and callers can test it with isEmpty().
	return QString();
}


// Selects the edition exactly as wtaModelName() does, so both answer with text or with an empty
// string for the same climate types. A third edition needs a branch in both.
QString HyrInterfaceData::wtaModelDescription(int climateTypeIndoor, int wtaType) {
	if (climateTypeIndoor == INDOOR_WTA2014)
		return textOf(WTA2014_DESCRIPTIONS, wtaType, WTA_DESCRIPTION_FALLBACK);
	if (climateTypeIndoor == INDOOR_WTA2025)
		return textOf(WTA2025_DESCRIPTIONS, wtaType, WTA_DESCRIPTION_FALLBACK);
	return QString();
}


QString HyrInterfaceData::ashrae160OccupancyName(int occupancy) {
	return textOf(OCCUPANCY_NAMES, occupancy, OCCUPANCY_NAME_FALLBACK);
}


QString HyrInterfaceData::ashrae160OccupancyDescription(int occupancy) {
	return textOf(OCCUPANCY_DESCRIPTIONS, occupancy, OCCUPANCY_DESCRIPTION_FALLBACK);
}


QString HyrInterfaceData::ashrae160VentilationName(int ventilation) {
	return textOf(VENTILATION_NAMES, ventilation, VENTILATION_NAME_FALLBACK);
}


QString HyrInterfaceData::ashrae160VentilationDescription(int ventilation) {
	return textOf(VENTILATION_DESCRIPTIONS, ventilation, VENTILATION_DESCRIPTION_FALLBACK);
}


// Any value other than 0 and 1 gives the fallback.
QString HyrInterfaceData::fmuTypeDescription(int fmuType) {
	return textOf(FMU_DESCRIPTIONS, fmuType, FMU_FALLBACK);
}
