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

#include <MTEO_ClimateValueCheck.h>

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
	// What the importing tool sets is a measured or computed state of the surroundings: the
	// bounds of every climate value, with no marker of missing data and no rounding either; a
	// relative humidity above saturation is refused, as is a pressure of 0.
	static const MTEO::ClimateValuePolicy FMU_INPUT_POLICY = { false, 100, false, false };
	if (quantity < 0 || quantity >= ClimateCond::NUM_CC)
		return true;
	const MTEO::ClimateBoundKind kind =
		MTEO::climateBoundKind(KeywordList::Keyword("ClimateCond::condition_t", quantity));
	if (kind == MTEO::CBK_NONE)
		return true;
	MTEO::ClimateValueCheck possible(kind, unit, FMU_INPUT_POLICY);
	double x = value;
	if (possible.check(x) != MTEO::ClimateValueCheck::Refused)
		return true;
	range = possible.range();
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
	if (std::isnan(value))
		return KOR::FormatString("The constant value of the External climate condition '%1' is not a number.")
			.arg(cc.m_name).str();
	if (std::isinf(value))
		return KOR::FormatString("The constant value of the External climate condition '%1' is infinite.")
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
