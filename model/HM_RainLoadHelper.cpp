#include "HM_RainLoadHelper.h"

#include <cmath>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_math.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Side.h>

#include "HM_Exceptions.h"

namespace HYGRION_MODEL {

namespace {

const char * const FUNC_ID = "[rainLoadNormal]";

/*! Current value of the condition's climate condition of that quantity; throws the model's
	missing-reference error when the condition has none linked.
*/
double currentValue(const HYGRION::BoundaryCond & bc, HYGRION::ClimateCond::condition_t quantity) {
	const HYGRION::ClimateCond * cc = bc.m_climateConds[quantity];
	if (cc == nullptr)
		Exceptions::missingCC(FUNC_ID, quantity, &bc);
	return cc->m_currentValue;
}

/*! The rain flux normal to a surface of this orientation and inclination (rad). */
double rainLoad(double orientation, double inclination, const HYGRION::BoundaryCond & bc) {
	switch (bc.m_kind) {
		case HYGRION::BoundaryCond::BK_IMPOSEDFLUX :
			return currentValue(bc, HYGRION::ClimateCond::CC_RAIN_FLUX_NORMAL);

		case HYGRION::BoundaryCond::BK_STANDARDRAINMODEL : {
			const double rh = currentValue(bc, HYGRION::ClimateCond::CC_RAIN_FLUX_HORIZONTAL);
			// a NaN is not 0 and goes through the formula
			if (rh == 0)
				return 0;
			// roofs up to 45 degrees receive the horizontal rain whatever the wind
			if (inclination <= 45.0 * KOR::PI / 180.0)
				return rh;
			const double windDirection = currentValue(bc, HYGRION::ClimateCond::CC_WIND_DIRECTION);
			const double c = std::cos(windDirection - orientation);
			if (c <= 0)
				return 0;	// wind from behind
			const double v = currentValue(bc, HYGRION::ClimateCond::CC_WIND_VELOCITY);
			// driving rain in kg/(m2 h): 2/9 v Rh^(8/9) (Rh in mm/h), times 0.32224 and the exposure;
			// the factors are multiplied in this order
			return (0.2222222222222222 * v) * KOR::f_pow(3600 * rh, 0.8888888888888888) * c * 0.32224
				   * 0.0002777777777777778 * bc.m_para[HYGRION::BoundaryCond::P_EXPOSURE_COEFFICIENT].value;
		}

		case HYGRION::BoundaryCond::BK_ASHRAE160RAINMODEL : {
			const double rh = currentValue(bc, HYGRION::ClimateCond::CC_RAIN_FLUX_HORIZONTAL);
			if (rh == 0)
				return 0;
			const double windDirection = currentValue(bc, HYGRION::ClimateCond::CC_WIND_DIRECTION);
			const double c = std::cos(windDirection - orientation);
			if (c <= 0)
				return 0;
			const double v = currentValue(bc, HYGRION::ClimateCond::CC_WIND_VELOCITY);
			return ((((bc.m_para[HYGRION::BoundaryCond::P_RAIN_EXPOSURE_FACTOR].value
					   * bc.m_para[HYGRION::BoundaryCond::P_RAIN_DEPOSITION_FACTOR].value) * 0.2) * v) * c)
				   * (rh * 3600) / 3600;
		}

		default :
			throw KOR::Exception(KOR::FormatString("Unsupported rain model kind '%1'.")
								 .arg(static_cast<int>(bc.m_kind)), FUNC_ID);
	}
}

} // namespace


double rainLoadNormal(const HYGRION::Side & side, const HYGRION::BoundaryCond & bc) {
	if (side.m_interface == nullptr)
		Exceptions::missingInterface(FUNC_ID, &bc, nullptr);
	return rainLoadNormal(*side.m_interface, bc);
}


double rainLoadNormal(const HYGRION::Interface & iface, const HYGRION::BoundaryCond & bc) {
	return rainLoad(iface.m_para[HYGRION::Interface::P_ORIENTATION].value,
					iface.m_para[HYGRION::Interface::P_INCLINATION].value, bc);
}

} // namespace HYGRION_MODEL
