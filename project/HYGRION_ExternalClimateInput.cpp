#include "HYGRION_ExternalClimateInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>
#include <KOR_XMLNumbers.h>

#include "HYGRION_ClimateCond.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

/*! The start value of an input without ConstantValue. */
double defaultStartValue(int type, const std::string & unit) {
	// an air pressure as the air has it; 2000 Pa is a vapour pressure's
	if (type == ClimateCond::CC_GAS_PRESSURE)
		return 101325;
	if (unit == "K")
		return 293.15;
	// 23 C, not the 20 C that 293.15 K would be
	if (unit == "C")
		return 23;
	if (unit == "%")
		return 50;
	if (unit == "Pa")
		return 2000;
	return 0;
}

/*! The number 'text' holds ('.' as decimal point, whatever the locale). */
double numberOf(const std::string & text) {
	double v = std::numeric_limits<double>::quiet_NaN();
	std::from_chars(text.data(), text.data() + text.size(), v);
	return v;
}

/*! A bound of a range in 'unit', with 6 significant digits (173.15 K, not the conversion's
	173.14999999999998 K).
*/
std::string boundText(double value, const std::string & unit) {
	std::ostringstream text;
	text.imbue(std::locale::classic());
	text << std::setprecision(6) << value << " " << unit;
	return text.str();
}

} // namespace


std::string externalInputUnit(int type) {
	return KeywordList::Unit("ClimateCond::condition_t", type);
}


double externalInputStartValue(const ClimateCond & cc) {
	const std::string unit = externalInputUnit(cc.m_type);
	const KOR::Parameter & constant = cc.m_para[ClimateCond::P_CONSTANT_VALUE];
	if (constant.name.empty())
		return defaultStartValue(cc.m_type, unit);
	const KOR::Unit inputUnit(unit);
	double value = 0;
	try {
		value = constant.get_value(inputUnit);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("The constant value of the climate condition '%1' is given in '%2', "
												   "which cannot be converted into '%3', the unit of its input.")
							 .arg(cc.m_name).arg(constant.IO_unit.name()).arg(unit), "[externalInputStartValue]");
	}
	if (!std::isfinite(value))
		return value;
	// the digits that give the held value again through the input's unit: the start value is
	// the project's value, converted back exactly, without the conversion's last digits
	return numberOf(KOR::roundTripText(value, 6, [&](double written) {
		KOR::Parameter read;
		read.set(written, inputUnit);
		return read.value == constant.value;
	}));
}


bool externalInputInRange(int quantity, const std::string & unit, double value, std::string & range) {
	typedef ClimateCond CC;
	// the range in the unit of the quantity's keyword
	const char * rangeUnit = "";
	double min = 0;
	double max = std::numeric_limits<double>::infinity();
	bool minIncluded = true;
	switch (quantity) {
		case CC::CC_TEMPERATURE :
		case CC::CC_SKY_TEMPERATURE :
			rangeUnit = "C";
			min = -100;
			max = 100;
			break;
		case CC::CC_RELATIVE_HUMIDITY :
			rangeUnit = "%";
			max = 100;
			break;
		case CC::CC_SW_RADIATION_IMPOSED :
		case CC::CC_SW_RADIATION_DIRECT :
		case CC::CC_SW_RADIATION_DIFFUSE :
		case CC::CC_LW_RADIATION_FLUX :
		case CC::CC_LW_RADIATION_SKY_EMISSION :
		case CC::CC_LW_RADIATION_GROUND_EMISSION :
			rangeUnit = "W/m2";
			break;
		case CC::CC_RAIN_FLUX_NORMAL :
		case CC::CC_RAIN_FLUX_HORIZONTAL :
			rangeUnit = "l/m2s";
			break;
		case CC::CC_WIND_VELOCITY :
			rangeUnit = "m/s";
			break;
		case CC::CC_GAS_PRESSURE :
			rangeUnit = "Pa";
			minIncluded = false;
			break;
		default :
			return true;
	}
	const bool sameUnit = unit == rangeUnit;
	double x = value;
	if (!sameUnit)
		KOR::UnitList::instance().convert(KOR::Unit(unit), KOR::Unit(rangeUnit), x);
	const auto margin = [sameUnit](double bound) { return sameUnit ? 0.0 : 1e-9 * std::max(1.0, std::fabs(bound)); };
	const bool aboveMin = minIncluded ? x >= min - margin(min) : x > min;
	if (aboveMin && x <= max + margin(max))
		return true;
	// the bounds in the input's unit
	const auto text = [&](double bound) {
		if (!sameUnit)
			KOR::UnitList::instance().convert(KOR::Unit(rangeUnit), KOR::Unit(unit), bound);
		return boundText(bound, unit);
	};
	if (!minIncluded)
		range = "more than " + text(min);
	else if (std::isinf(max))
		range = text(min) + " or more";
	else
		range = text(min) + " to " + text(max);
	return false;
}


std::string externalInputStartValueProblem(const ClimateCond & cc) {
	double value = 0;
	try {
		value = externalInputStartValue(cc);
	}
	catch (KOR::Exception & ex) {
		return ex.what();
	}
	const std::string unit = externalInputUnit(cc.m_type);
	std::string range;
	if (std::isfinite(value) && externalInputInRange(cc.m_type, unit, value, range))
		return std::string();
	if (!std::isfinite(value))
		return KOR::FormatString("The constant value of the External climate condition '%1' is not a number.")
			.arg(cc.m_name).str();
	// the value as the project gives it, in its own unit
	const KOR::Parameter & constant = cc.m_para[ClimateCond::P_CONSTANT_VALUE];
	const std::string given = KOR::roundTripText(constant.get_value(constant.IO_unit), 6, [&](double written) {
		KOR::Parameter read;
		read.set(written, constant.IO_unit);
		return read.value == constant.value;
	});
	return KOR::FormatString("The constant value %1 %2 of the External climate condition '%3' lies outside the range of "
							 "its input, %4.").arg(given).arg(constant.IO_unit.name()).arg(cc.m_name).arg(range).str();
}

} // namespace HYGRION
