#include "MTEO_ClimateValueCheck.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageText.h>
#include <KOR_NumberText.h>
#include <KOR_UnitList.h>

#include "MTEO_ClimateDataLoader.h"
#include "MTEO_Constants.h"

namespace MTEO {

namespace {

const double NO_MAXIMUM = std::numeric_limits<double>::infinity();

/*! The possible values, in the order of ClimateBoundKind. Air temperatures beyond -100 C and
	100 C no weather has; the relative humidity of air is at most 100 %, the 110 % bound leaves
	room for the rounding of measured and computed values (and is the EPW format's own limit);
	fluxes and speeds have no direction in these series and are never negative; an absolute
	pressure is above zero.
*/
const ClimateBound BOUNDS[CBK_NONE] = {
	// what						unit	min		min incl.	max
	{ "temperature",			"C",	-100,	true,		100 },
	{ "relative humidity",		"%",	0,		true,		110 },
	{ "radiation flux",			"W/m2",	0,		true,		NO_MAXIMUM },
	{ "rain flux",				"l/m2h", 0,		true,		NO_MAXIMUM },
	{ "wind velocity",			"m/s",	0,		true,		NO_MAXIMUM },
	{ "gas pressure",			"Pa",	0,		false,		NO_MAXIMUM }
};

/*! The kinds of the quantities of the climate data record, in its quantity order. */
const ClimateBoundKind RECORD_KINDS[ClimateDataLoader::NUM_ClimateQuantity] = {
	CBK_AIR_TEMPERATURE,	// Temperature
	CBK_RELATIVE_HUMIDITY,	// RelativeHumidity
	CBK_RADIATION,			// SWRadiationDirect
	CBK_RADIATION,			// SWRadiationDiffuse
	CBK_NONE,				// WindDirection
	CBK_WIND_VELOCITY,		// WindVelocity
	CBK_RADIATION,			// LWRadiationSkyEmission
	CBK_GAS_PRESSURE,		// GasPressure
	CBK_RAIN				// RainFluxHorizontal
};

/*! Climate condition types beyond the record's quantities. */
const struct {
	const char *		m_name;
	ClimateBoundKind	m_kind;
} CONDITION_KINDS[] = {
	{ "SkyTemperature",				CBK_AIR_TEMPERATURE },
	{ "SWRadiationImposed",			CBK_RADIATION },
	{ "LWRadiationFlux",			CBK_RADIATION },
	{ "LWRadiationGroundEmission",	CBK_RADIATION },
	{ "RainFluxNormal",				CBK_RAIN }
};

/*! 'value' in 'source' converted to 'target'. */
double converted(double value, const KOR::Unit & source, const KOR::Unit & target) {
	if (source.id() != target.id() && std::isfinite(value))
		KOR::UnitList::instance().convert(source, target, value);
	return value;
}

/*! The number as the messages show it: general format, 12 significant digits, more when
	they are needed to tell the value from a bound near it.
*/
std::string numberText(double value) {
	return KOR::roundTripText(value, 12);
}

/*! The rounding a unit conversion may leave in a bound: a few units in the last place of the
	bound in either unit (an offset such as 273.15 K counts with its own digits).
*/
double conversionRounding(double converted, double original) {
	return 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(converted), std::fabs(original));
}

/*! True when values in the unit 'from' can be taken as values in 'to': the two units are of
	one group of the unit table, or both are flux densities of water, by volume (l/m2s) and by
	mass (kg/m2s), which one litre of water per kilogram makes the same numbers in their base
	units (rain as an earlier simulation wrote it, in kg/m2s).
*/
bool convertible(const KOR::Unit & from, const KOR::Unit & to) {
	if (from.id() == 0 || to.id() == 0)
		return false;
	if (from.base_id() == to.base_id())
		return true;
	static const unsigned int volumeFlux = KOR::Unit("L/m2s").base_id();
	static const unsigned int massFlux = KOR::Unit("kg/m2s").base_id();
	const unsigned int a = from.base_id();
	const unsigned int b = to.base_id();
	return (a == volumeFlux && b == massFlux) || (a == massFlux && b == volumeFlux);
}

} // namespace


const ClimateValuePolicy CLIMATE_FILE_POLICY = { true, 110, true, true };


const ClimateBound & climateBound(ClimateBoundKind kind) {
	if (kind >= CBK_NONE)
		throw KOR::Exception("A quantity without bounds has no bounds.", "[climateBound]");
	return BOUNDS[kind];
}


ClimateBoundKind climateBoundKind(const std::string & quantityName) {
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_ClimateQuantity; ++q) {
		const ClimateDataLoader::QuantityProperties & p = ClimateDataLoader::quantityProperties(q);
		if (quantityName == p.m_name)
			return RECORD_KINDS[q];
		for (const char * alternative : p.m_alternativeNames)
			if (alternative != nullptr && quantityName == alternative)
				return RECORD_KINDS[q];
	}
	for (const auto & c : CONDITION_KINDS)
		if (quantityName == c.m_name)
			return c.m_kind;
	return CBK_NONE;
}


namespace {

/*! The unit of the name; the undefined unit for a name the unit table does not know. */
KOR::Unit unitOfName(const std::string & name) {
	try {
		return KOR::Unit(name);
	}
	catch (KOR::Exception &) {
		return KOR::Unit();
	}
}

} // namespace


ClimateValueCheck::ClimateValueCheck(ClimateBoundKind kind, const std::string & unitName,
									 const ClimateValuePolicy & policy) :
	ClimateValueCheck(kind, unitOfName(unitName), policy)
{
	m_unit = unitName;
}


ClimateValueCheck::ClimateValueCheck(ClimateBoundKind kind, const KOR::Unit & unit, const ClimateValuePolicy & policy) :
	m_kind(kind),
	m_missingMarkerTaken(policy.m_missingMarkerTaken),
	m_unit(unit.name())
{
	if (kind >= CBK_NONE)
		return;
	m_active = true;
	const ClimateBound & bound = BOUNDS[kind];
	KOR::Unit boundUnit(bound.m_unit);
	if (!convertible(unit, boundUnit)) {
		m_unitFits = false;
		return;
	}
	// a rain flux by mass has the bounds of the one by volume, in kilograms of water
	if (kind == CBK_RAIN && unit.base_id() != boundUnit.base_id())
		boundUnit = KOR::Unit("kg/m2h");
	// the upper bound in the unit of the bounds
	const double max = kind == CBK_RELATIVE_HUMIDITY ? std::min(bound.m_max, policy.m_maxRelativeHumidity) : bound.m_max;
	try {
		if (kind == CBK_RELATIVE_HUMIDITY) {
			m_rounded = policy.m_relativeHumidityRounded;
			m_roundUpFrom = converted(-0.5, boundUnit, unit);
			m_saturation = converted(100, boundUnit, unit);
			m_dry = converted(0, boundUnit, unit);
		}
		if (kind == CBK_AIR_TEMPERATURE)
			m_absoluteZero = converted(-273.15, boundUnit, unit);
		m_zeroTaken = kind == CBK_GAS_PRESSURE && policy.m_zeroPressureTaken;
		m_minIncluded = bound.m_minIncluded;
		m_min = converted(bound.m_min, boundUnit, unit);
		m_max = converted(max, boundUnit, unit);
	}
	catch (KOR::Exception &) {
		m_unitFits = false;	// a unit the bounds cannot be expressed in: nothing to compare
		return;
	}
	// a bound converted into another unit carries the conversion's rounding, and so does a value
	// that a reader converted (a fraction times 100): a value written at the bound must pass,
	// and nothing further
	m_minWithMargin = m_min - conversionRounding(m_min, bound.m_min);
	if (!std::isinf(m_max))
		m_maxWithMargin = m_max + conversionRounding(m_max, max);
	else
		m_maxWithMargin = m_max;
	if (m_rounded)
		m_roundUpFrom -= conversionRounding(m_roundUpFrom, 0.5);
}


ClimateValueCheck::Result ClimateValueCheck::check(double & value) {
	if (!m_active)
		return Taken;
	if (!m_unitFits)
		return Refused;
	if (m_missingMarkerTaken && std::trunc(value) == DATA_NOT_VALID)
		return Missing;
	if (!std::isfinite(value))
		return Refused;
	if (m_zeroTaken && value == 0)
		return Taken;
	if (m_rounded) {
		if (value > m_saturation && value <= m_maxWithMargin) {
			value = m_saturation;
			++m_roundedDown;
			return Rounded;
		}
		if (value < m_dry && value >= m_roundUpFrom) {
			value = m_dry;
			return Rounded;
		}
	}
	const bool aboveMin = m_minIncluded ? value >= m_minWithMargin : value > m_min;
	return aboveMin && value <= m_maxWithMargin ? Taken : Refused;
}


std::string ClimateValueCheck::range() const {
	std::ostringstream s;
	s.imbue(std::locale::classic());
	s << std::setprecision(6);
	if (!std::isinf(m_max))
		s << m_min << ' ' << m_unit << " to " << m_max << ' ' << m_unit;
	else if (m_minIncluded)
		s << m_min << ' ' << m_unit << " or more";
	else
		s << "more than " << m_min << ' ' << m_unit;
	return s.str();
}


std::string ClimateValueCheck::boundUnit() const {
	return m_kind < CBK_NONE ? std::string(BOUNDS[m_kind].m_unit) : std::string();
}


std::string ClimateValueCheck::refusal(double value) const {
	const char * what = m_kind < CBK_NONE ? BOUNDS[m_kind].m_what : "value";
	if (!m_unitFits)
		return KOR::FormatString("the %1 %2 %3 cannot be taken: the unit '%3' cannot be converted to '%4'").arg(what)
			   .arg(numberText(value)).arg(m_unit).arg(boundUnit()).str();
	std::string text = KOR::FormatString("the %1 %2 %3 lies outside the physically possible range, %4").arg(what)
					   .arg(numberText(value)).arg(m_unit).arg(range()).str();
	if (m_kind == CBK_AIR_TEMPERATURE && value <= m_absoluteZero)
		text += " (at or below absolute zero)";
	return text;
}


std::string unitMismatch(const std::string & quantity, const std::string & unitName, const KOR::Unit & quantityUnit) {
	if (quantityUnit.id() == 0 || convertible(unitOfName(unitName), quantityUnit))
		return std::string();
	return KOR::FormatString("the unit '%1' cannot be converted to '%2', the unit of %3").arg(KOR::message_text(unitName))
		   .arg(quantityUnit.name()).arg(quantity).str();
}


KOR::Unit quantityUnit(const std::string & quantity, const char * quantityUnitName) {
	if (quantityUnitName != nullptr && *quantityUnitName != '\0')
		return unitOfName(quantityUnitName);
	const ClimateBoundKind kind = climateBoundKind(quantity);
	return kind < CBK_NONE ? KOR::Unit(BOUNDS[kind].m_unit) : KOR::Unit();
}


std::string ClimateValueCheck::roundingWarning(const std::string & source) const {
	if (m_roundedDown == 0)
		return std::string();
	return KOR::FormatString("%1 holds %2 relative humidity values between 100 % and 110 %; they are taken as 100 %.")
		   .arg(source).arg(m_roundedDown).str();
}

} // namespace MTEO
