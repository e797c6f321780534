#include "HM_ModelQuantity.h"

#include <string>

#include <KOR_Color.h>
#include <KOR_Unit.h>

namespace HYGRION_MODEL {

namespace {

/*! Name of the kind of a balance equation in the summation quantities; pollutant and salt
	equations above 0 get the given name of their number (pollutants) or their number appended
	(salts); a code of no known kind is written whole, in decimal.
*/
std::string kindName(BalanceEquationTypes equation, const char * nonZeroPollutantName) {
	const unsigned int code = static_cast<unsigned int>(equation);
	const unsigned int kind = code & 0xFF000000u;
	const unsigned int number = code & 0x00FFFFFFu;
	switch (kind) {
		case BET_HEAT :		return "Heat";
		case BET_MOISTURE :	return "Moisture";
		case BET_AIR :		return "Air";
		case BET_POLLUTANT :
			return number == 0 ? std::string("Pollutant") : std::string(nonZeroPollutantName);
		case BET_SALT :
			return number == 0 ? std::string("Salt") : "Salt" + std::to_string(number);
		default :
			return std::to_string(code);
	}
}


bool isHeat(BalanceEquationTypes equation) {
	return (static_cast<unsigned int>(equation) & 0xFF000000u) == BET_HEAT;
}

} // namespace


KOR::Quantity ModelQuantity::summationFluxQuantity(BalanceEquationTypes equation, KOR::Quantity::type_t type) {
	const std::string name = kindName(equation, "PollutantSolid");
	return KOR::Quantity(type, "TotalFlux" + name, "Summation flux for balance equation " + name,
						 KOR::Unit(isHeat(equation) ? "W/m2" : "kg/m2s"), KOR::Color());
}


KOR::Quantity ModelQuantity::summationSourceQuantity(BalanceEquationTypes equation, KOR::Quantity::type_t type) {
	const std::string name = kindName(equation, "PollutantEmission");
	return KOR::Quantity(type, "TotalSource" + name, "Summation source for balance equation " + name,
						 KOR::Unit(isHeat(equation) ? "W/m3" : "kg/m3s"), KOR::Color());
}

} // namespace HYGRION_MODEL
