#ifndef MTEO_ClimateValueCheckH
#define MTEO_ClimateValueCheckH

#include <string>

#include <KOR_Unit.h>

/*! \file MTEO_ClimateValueCheck.h
	What climate values can physically be. One table of bounds serves every place where climate
	data enter a simulation: the climate file readers, the tabulated climate conditions and the
	input check of the FMU library. Each of them states its policy (ClimateValuePolicy) beside
	its call: whether the missing-value marker passes and how relative humidity slightly above
	saturation is taken.
*/

namespace MTEO {

/*! The kinds of bounded climate quantities. */
enum ClimateBoundKind {
	CBK_AIR_TEMPERATURE,		///< -100 C to 100 C; at or below absolute zero named as such
	CBK_RELATIVE_HUMIDITY,		///< 0 % to 110 % (the upper bound is the policy's)
	CBK_RADIATION,				///< radiation flux densities, 0 or more
	CBK_RAIN,					///< rain fluxes, 0 or more
	CBK_WIND_VELOCITY,			///< 0 or more
	CBK_GAS_PRESSURE,			///< more than 0
	CBK_NONE					///< any value
};

/*! The possible values of one kind of quantity, in the unit 'm_unit'. */
struct ClimateBound {
	/*! The quantity in messages ("relative humidity"). */
	const char *	m_what;
	/*! The unit of the bounds. */
	const char *	m_unit;
	double			m_min;
	/*! False when the minimum itself is impossible (a pressure of 0 Pa). */
	bool			m_minIncluded;
	/*! Included; infinity when there is no maximum. */
	double			m_max;
};

/*! The bounds of 'kind' (not CBK_NONE). */
const ClimateBound & climateBound(ClimateBoundKind kind);

/*! The kind of bounds of a quantity by its name: the names of the climate data record's
	quantities and their older names ("Temperature", "TEMPER", "RelativeHumidity", ...) and the
	keywords of the climate condition types ("SkyTemperature", "SWRadiationImposed",
	"RainFluxNormal", ...). CBK_NONE for any other name (wind direction, vapour pressure, heat
	flux, ...).
*/
ClimateBoundKind climateBoundKind(const std::string & quantityName);

/*! How one caller takes values at and beyond the bounds. */
struct ClimateValuePolicy {
	/*! True: a value that counts as missing (DATA_NOT_VALID) passes unchecked. */
	bool	m_missingMarkerTaken;
	/*! The largest relative humidity in %; up to 110 (the bound of the table). */
	double	m_maxRelativeHumidity;
	/*! True: a relative humidity above 100 % up to the maximum is taken as 100 %, and one from
		-0.5 % up to 0 % as 0 % (the rounding of a measured or computed saturation).
	*/
	bool	m_relativeHumidityRounded;
	/*! True: a gas pressure of exactly 0 passes (formats mark a series without data by zeros). */
	bool	m_zeroPressureTaken;
};

/*! The policy of the climate file readers and of the tabulated climate conditions: the
	missing-value marker passes (files mark gaps with it, and our writers write it); relative
	humidities from 100 % to 110 % (the EPW format's own limit) are taken as 100 % with one
	warning per file that gives their count, from -0.5 % to 0 % as 0 %; a pressure of 0 passes.
*/
extern const ClimateValuePolicy CLIMATE_FILE_POLICY;

/*! Checks the values of one quantity given in one unit against the bounds of its kind under a
	policy. Set up once per series; check() allocates nothing.

	\code
	MTEO::ClimateValueCheck rh(MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("%"), MTEO::CLIMATE_FILE_POLICY);
	double v = 100.3;
	rh.check(v);			// Rounded, v is now 100
	v = 1e6;
	if (rh.check(v) == MTEO::ClimateValueCheck::Refused)
		throw KOR::Exception("line 7, column 3: " + rh.refusal(v) + ".", FUNC_ID);
	\endcode
*/
class ClimateValueCheck {
public:
	/*! Outcome of check(). */
	enum Result {
		Taken,		///< within the bounds, unchanged
		Missing,	///< the missing-value marker, passed by the policy
		Rounded,	///< taken as the bound it lies just beyond (relative humidity)
		Refused		///< impossible
	};

	/*! A check that takes every value. */
	ClimateValueCheck() = default;
	/*! The check of values of 'kind' in 'unit'. When the unit cannot be converted to the unit of
		the bounds (a temperature in m/s or in %, a relative humidity in kg or without unit),
		every value is refused (unitFits()): values that cannot be compared with the bounds
		cannot be taken as that quantity either.
	*/
	ClimateValueCheck(ClimateBoundKind kind, const KOR::Unit & unit, const ClimateValuePolicy & policy);
	/*! As above with the unit by its name, which the messages use as it is written ("l/m2h"
		where the unit table's own name is "L/m2h"); a name the unit table does not know fits
		no bounds.
	*/
	ClimateValueCheck(ClimateBoundKind kind, const std::string & unitName, const ClimateValuePolicy & policy);

	/*! Checks 'value' (in the unit of the check); a rounded value is replaced by the bound.
		Counts the values rounded down to saturation (roundedDown()). A number that is not finite
		is refused.
	*/
	Result check(double & value);

	/*! False when the check takes every value (a quantity without bounds). */
	bool active() const { return m_active; }

	/*! False when the unit of the values cannot be converted to the unit of the bounds: every
		value is refused then. The readers ask before the first value, so that they name the
		place of the unit (unitMismatch()).
	*/
	bool unitFits() const { return m_unitFits; }

	/*! The unit of the bounds ("C", "%"); empty for a check that takes every value. */
	std::string boundUnit() const;

	/*! The possible values in the unit of the check: "-100 C to 100 C", "0 W/m2 or more",
		"more than 0 Pa"; the relative humidity up to the policy's maximum.
	*/
	std::string range() const;

	/*! Why 'value' (as given to check()) is refused: "the relative humidity 1000000 % lies
		outside the physically possible range, 0 % to 110 %", for a temperature at or below
		absolute zero with "(at or below absolute zero)" behind the range. The value has the
		digits that tell it from the bound (110.00001, not 110). In a unit that does not fit:
		"the relative humidity 5 kg cannot be taken: the unit 'kg' cannot be converted to '%'".
	*/
	std::string refusal(double value) const;

	/*! The number of relative humidities above 100 % taken as 100 % so far. */
	unsigned long roundedDown() const { return m_roundedDown; }

	/*! The warning for the values rounded down to 100 % in 'source' (as "Climate data file
		'<path>'"), or an empty text when there are none: "<source> holds 3 relative humidity
		values between 100 % and 110 %; they are taken as 100 %."
	*/
	std::string roundingWarning(const std::string & source) const;

private:
	bool			m_active = false;
	bool			m_unitFits = true;
	ClimateBoundKind	m_kind = CBK_NONE;
	bool			m_missingMarkerTaken = false;
	bool			m_rounded = false;
	bool			m_zeroTaken = false;
	bool			m_minIncluded = true;
	/*! The bounds in the unit of the check, and with the rounding of a unit conversion allowed
		for: a few units in the last place, so that 1.1 as a fraction, 110.00000000000001 %, is
		110 %.
	*/
	double			m_min = 0;
	double			m_max = 0;
	double			m_minWithMargin = 0;
	double			m_maxWithMargin = 0;
	/*! Relative humidity: the rounding interval's far ends and the values taken for it. */
	double			m_roundUpFrom = 0;
	double			m_saturation = 0;
	double			m_dry = 0;
	/*! Absolute zero in the unit of the check (temperatures only). */
	double			m_absoluteZero = 0;
	std::string		m_unit;
	unsigned long	m_roundedDown = 0;
};

/*! Why values in the unit 'unitName' cannot be taken as values of 'quantity' (a quantity name
	or climate condition keyword as the caller gives it) held in 'quantityUnit': "the unit 'kg'
	cannot be converted to '%', the unit of RelativeHumidity". Empty when the unit converts
	(K and C, % and --- as a fraction, l/m2h and kg/m2s), and when 'quantityUnit' is undefined
	(nothing is known of the quantity's unit). A name the unit table does not know converts to
	nothing.
*/
std::string unitMismatch(const std::string & quantity, const std::string & unitName, const KOR::Unit & quantityUnit);

/*! The unit the values of 'quantity' must convert to: 'quantityUnitName' when it is given (not
	null or empty), else the unit of the bounds of the quantity's kind (climateBoundKind()),
	else the undefined unit.
*/
KOR::Unit quantityUnit(const std::string & quantity, const char * quantityUnitName);

} // namespace MTEO

#endif // MTEO_ClimateValueCheckH
