/*
 * Supplies the standard climates of the engineering interfaces and builds the boundary and climate
 * conditions made from them. The tables give presets per climate type, the predicates tell whether
 * a type has constant values or needs the location climate, and the factories assemble the
 * conditions. A boundary condition finds its climate by name alone, so the names passed to the
 * factories have to match those from climateName(). No state is kept between calls. Units differ
 * between tables: the WTA functions work in C, percent and g/m3, the InterfaceInfo tables in K and
 * fractions.
 */
#include "HYGRION_InterfaceHelper.h"

#include <KOR_Constants.h>
#include <KOR_Unit.h>
#include <KOR_math.h>

#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

/*! An InterfaceInfo of the interface type with all climate types not selected and all values 0. */
InterfaceInfo emptyInfo(Interface::type_t type) {
	// Callers overwrite only what their climate type defines, so a type without a table entry
	// comes back with these defaults.
	InterfaceInfo info;
	info.type = type;
	return info;
}

/*! Sets the values of a standard description. */
void setValues(InterfaceInfo & info, bool constantClimate, double temperature, double relativeHumidity,
			   double convective, double radiant, double vapor)
{
	info.constantClimate = constantClimate;
	info.temperature = temperature;
	info.relativeHumidity = relativeHumidity;
	info.convectiveHeatTransferCoefficient = convective;
	info.radiantHeatTransferCoefficient = radiant;
	info.vaporTransferCoefficient = vapor;
}

/*! The parameter 'para' of the boundary condition set to 'value' given in 'unit'. */
void setParameter(BoundaryCond & bc, BoundaryCond::para_t para, double value, const char * unit) {
	// Value and unit belong together: the callers pass a rain temperature as -2 with "C", not as
	// 271.15.
	bc.m_para[para].set(KeywordList::Keyword("BoundaryCond::para_t", para), value, KOR::Unit(unit));
}

/*! A boundary condition of type and kind named after the interface with the suffix of the
	interface type.
*/
BoundaryCond namedBoundary(BoundaryCond::condition_t condition, BoundaryCond::kind_t kind,
						   const std::string & interfaceName, Interface::type_t type)
{
	BoundaryCond bc;
	bc.m_type = condition;
	bc.m_kind = kind;
	bc.m_name = interfaceName;
	const char * keyword = KeywordList::Keyword("BoundaryCond::condition_t", condition);
	// The suffix keeps the conditions of one interface apart: an indoor interface "Wall" gets
	// "Wall:Indoor" plus the condition keyword. The kind is not part of the name, so two
	// conditions of the same type on one interface would share it. Detailed and External
	// interfaces keep the bare interface name.
	switch (type) {
		case Interface::IT_ENGINEERING_INDOOR :	bc.m_name += std::string(":Indoor") + keyword; break;
		case Interface::IT_ENGINEERING_OUTDOOR :	bc.m_name += std::string(":Outdoor") + keyword; break;
		case Interface::IT_GROUND_CONTACT :		bc.m_name += std::string(":Ground") + keyword; break;
		default : break;
	}
	return bc;
}

/*! Sets the five climate references of a driving-rain condition. */
void setRainReferences(BoundaryCond & bc, const std::string & rainName, const std::string & windDirectionName,
					   const std::string & windVelocityName, const std::string & relativeHumidityName,
					   const std::string & temperatureName)
{
	// All five names are plain strings, so a changed argument order would compile and attach the
	// wrong climate. Keep the order rain, wind direction, wind velocity, humidity, temperature
	// here and in both rain factories.
	bc.m_ccReferences[ClimateCond::CC_RAIN_FLUX_HORIZONTAL] = rainName;
	bc.m_ccReferences[ClimateCond::CC_WIND_DIRECTION] = windDirectionName;
	bc.m_ccReferences[ClimateCond::CC_WIND_VELOCITY] = windVelocityName;
	bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = relativeHumidityName;
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = temperatureName;
}

/*! rho_w * R_v * T_ref, the factor of the Kelvin relation at the reference temperature. */
constexpr double KELVIN_FACTOR = KOR::RHO_W * KOR::R_VAPOR * KOR::T_REF_23;

} // namespace


// *** Standard tables ***

void indoorConditionsConstant(Interface::climateTypeIndoor_t /*climateType*/, double & temperature,
							  double & relativeHumidity, double & heatTransferCoefficient,
							  double & vaporTransferCoefficient)
{
	// 293.15 K is 20 C. The coefficient 8 is the sum of the convective 3 and radiant 5 that
	// indoorConditions() lists for the same climate, so a change here belongs there as well.
	temperature = 293.15;
	relativeHumidity = 0.5;
	heatTransferCoefficient = 8;
	vaporTransferCoefficient = 5e-6;
}


// Temperatures are in C and humidities in percent, unlike the K and fractions of
// indoorConditionsConstant(). The temperatures are the same for every load class; only the
// humidities move, by 5 points per class from 55/25 at low load to 70/40 at high load.
void indoorWTAModel2014Parameter(Interface::indoorWTAType_t wtaType, double & temperatureHigh,
								 double & temperatureLow, double & relativeHumidityHigh,
								 double & relativeHumidityLow)
{
	temperatureHigh = 25;
	temperatureLow = 20;
	switch (wtaType) {
		case Interface::WTA_LOW_LOAD :		relativeHumidityHigh = 55; relativeHumidityLow = 25; break;
		case Interface::WTA_NORMAL_LOAD :	relativeHumidityHigh = 60; relativeHumidityLow = 30; break;
		case Interface::WTA_HIGH_LOAD :		relativeHumidityHigh = 70; relativeHumidityLow = 40; break;
		// Covers the class between normal and high load, and also user data, which thereby starts
		// from 65/35 until its own values replace them.
		default :							relativeHumidityHigh = 65; relativeHumidityLow = 35; break;
	}
}


// The excess in g/m3 falls as it gets warmer outdoors, for example from 5.25 to 0.5 for the
// WTA_NORMALP5_LOAD class.
void indoorWTAModel2025Parameter(Interface::indoorWTAType_t wtaType, double & moistureExcessCold,
								 double & moistureExcessWarm)
{
	switch (wtaType) {
		case Interface::WTA_LOW_LOAD :		moistureExcessCold = 3.25; moistureExcessWarm = 0; break;
		case Interface::WTA_NORMALP5_LOAD :	moistureExcessCold = 5.25; moistureExcessWarm = 0.5; break;
		case Interface::WTA_HIGH_LOAD :		moistureExcessCold = 6.25; moistureExcessWarm = 0.75; break;
		// Normal load and user data end here. The fallback therefore differs from the 2014 table,
		// where the default branch holds the class above normal load.
		default :							moistureExcessCold = 4.25; moistureExcessWarm = 0.25; break;
	}
}


// Humidity leaves this function in percent, so a caller that stores a fraction has to divide by
// 100. Depth is in m, diffusivity in m2/h and the phase shift in h; 4704 h are 196 days.
void groundWTAModel2025Parameter(double & depth, double & diffusivity, double & phaseShift,
								 double & relativeHumidity)
{
	depth = 1;
	diffusivity = 0.0048;
	phaseShift = 4704;
	relativeHumidity = 99.97;
}


// Only the constant climates have an entry. The WTA and ASHRAE 160 selections come back with the
// defaults of emptyInfo(), since their indoor values depend on the outdoor climate and cannot be
// given as one number.
InterfaceInfo indoorConditions(Interface::climateTypeIndoor_t climateType) {
	InterfaceInfo info = emptyInfo(Interface::IT_ENGINEERING_INDOOR);
	info.climateTypeIndoor = climateType;
	switch (climateType) {
		case Interface::CTI_DIN4108_2001_DOWNWARDS :
		case Interface::CTI_DIN4108_2001_HORIZONTAL :
		case Interface::CTI_DIN4108_2014 :
		case Interface::CTI_USER_DATA :
			// Convective 3 and radiant 5 stay separate here; a user of the total has to add them
			// to 8 W/m2K.
			setValues(info, true, 293.15, 0.5, 3, 5, 5e-6);
			break;
		default : break;
	}
	return info;
}


InterfaceInfo outdoorConditions(Interface::climateTypeOutdoor_t climateType) {
	InterfaceInfo info = emptyInfo(Interface::IT_ENGINEERING_OUTDOOR);
	info.climateTypeOutdoor = climateType;
	// 263.15 K is -10 C, and 20 + 5 gives a total of 25 W/m2K. Other outdoor selections keep the
	// defaults because their values come from the location climate.
	if (climateType == Interface::CTO_DIN4108)
		setValues(info, true, 263.15, 0.8, 20, 5, 5e-6);
	return info;
}


// The WTA 2025 ground has no entry and returns the defaults; InterfaceDataGround sets its values
// in a branch of its own.
InterfaceInfo groundConditions(Interface::climateTypeGround_t climateType) {
	InterfaceInfo info = emptyInfo(Interface::IT_GROUND_CONTACT);
	info.climateTypeGround = climateType;
	switch (climateType) {
		case Interface::CTG_DIN4108_B2_G1M :		setValues(info, true, 283.15, 0.9997, 1000, 0, 0.01); break;
		case Interface::CTG_DIN4108_3_L1M :			setValues(info, true, 283.15, 0.9997, 109, 0, 0.01); break;
		// This entry carries values, 282.15 K being 9 C, but is not marked constant, in line with
		// hasConstantClimate(), which returns false for it.
		case Interface::CTG_DIN4108_3_CRITICAL :	setValues(info, false, 282.15, 0.9997, 109, 0, 0.01); break;
		default : break;
	}
	return info;
}


// *** Ground humidity ***

double groundCapillaryPressureFromRelativeHumidity(double relativeHumidity) {
	// Very dry input, including 0 and negative values, gets a fixed lower limit, so the logarithm
	// below is not taken of a number that has none.
	if (relativeHumidity < KOR::MIN_RH)
		return KOR::MIN_PC_T * KOR::T_REF_23;
	// The threshold is the humidity at which the Kelvin relation yields -1 Pa. From there on the
	// result stays at -1, so saturated input such as 1.0 gives a slight suction instead of 0, and
	// values above 1 give no positive pressure.
	if (relativeHumidity >= KOR::f_exp(-1.0 / KELVIN_FACTOR))
		return -1;
	// Kelvin relation at the fixed reference temperature, not at the ground temperature. With the
	// usual water density and vapour gas constant, 0.9997 gives about -4.1e4 Pa.
	return KOR::f_log(relativeHumidity) * KOR::RHO_W * KOR::R_VAPOR * KOR::T_REF_23;
}


// Inverts the Kelvin relation at the same reference temperature but without the two limits. A
// humidity of 1 therefore does not return exactly: it becomes -1 Pa and comes back marginally
// below 1.
double groundRelativeHumidityFromCapillaryPressure(double capillaryPressure) {
	return KOR::f_exp(capillaryPressure / KELVIN_FACTOR);
}


// *** Constant and location climates, names ***

bool hasConstantClimate(const InterfaceType & interfaceType) {
	// The selections answered with true are those whose table entries above are marked constant; a
	// new climate type needs both places changed together.
	switch (interfaceType.type) {
		case Interface::IT_ENGINEERING_INDOOR :
			switch (interfaceType.climateTypeIndoor) {
				case Interface::CTI_DIN4108_2001_DOWNWARDS :
				case Interface::CTI_DIN4108_2001_HORIZONTAL :
				case Interface::CTI_DIN4108_2014 :
				case Interface::CTI_USER_DATA :
					return true;
				default :
					return false;
			}
		case Interface::IT_ENGINEERING_OUTDOOR :
			return interfaceType.climateTypeOutdoor == Interface::CTO_DIN4108;
		case Interface::IT_GROUND_CONTACT :
			return interfaceType.climateTypeGround == Interface::CTG_DIN4108_B2_G1M
					|| interfaceType.climateTypeGround == Interface::CTG_DIN4108_3_L1M;
		default :
			return false;
	}
}


// Not the complement of hasConstantClimate(): GroundDIN4108_3_L1M is true in both, as its humidity
// is fixed while its temperature comes from the location, and GroundDIN4108_3_Critical is false in
// both.
bool useLocationClimate(const InterfaceType & interfaceType) {
	switch (interfaceType.type) {
		case Interface::IT_ENGINEERING_INDOOR :
			switch (interfaceType.climateTypeIndoor) {
				case Interface::CTI_WTA :
				case Interface::CTI_WTA2025 :
				case Interface::CTI_ASHRAE160_SIMPLIFIED :
				case Interface::CTI_ASHRAE160_INTERMEDIATE :
					return true;
				default :
					return false;
			}
		case Interface::IT_ENGINEERING_OUTDOOR :
			return interfaceType.climateTypeOutdoor == Interface::CTO_USER_DATA
					|| interfaceType.climateTypeOutdoor == Interface::CTO_ASHRAE160;
		case Interface::IT_GROUND_CONTACT :
			return interfaceType.climateTypeGround == Interface::CTG_DIN4108_3_L1M
					|| interfaceType.climateTypeGround == Interface::CTG_WTA_6_2_2025;
		default :
			return false;
	}
}


std::string climateName(ClimateCond::condition_t quantity, const InterfaceType & interfaceType,
						const std::string & interfaceName)
{
	// the keyword first: a quantity outside the enumeration fails for every interface type
	const std::string keyword = KeywordList::Keyword("ClimateCond::condition_t", quantity);
	const std::string indoor = interfaceName + ":Indoor" + keyword;
	const std::string outdoor = interfaceName + ":Outdoor" + keyword;
	const std::string ground = interfaceName + "_Ground" + keyword;
	// Indoor and outdoor names use a colon, ground names an underscore, whereas namedBoundary()
	// writes ":Ground" for ground boundary conditions. An interface "Wall" thus gets "Wall_Ground"
	// plus the quantity keyword plus the climate suffix. Types without a generated climate yield
	// an empty string.
	switch (interfaceType.type) {
		case Interface::IT_ENGINEERING_INDOOR :
			switch (interfaceType.climateTypeIndoor) {
				case Interface::CTI_DIN4108_2001_DOWNWARDS :
				// Both heat-flow directions share one name, which fits because their table values
				// are identical.
				case Interface::CTI_DIN4108_2001_HORIZONTAL :	return indoor + "DIN4108_2001";
				case Interface::CTI_DIN4108_2014 :				return indoor + "DIN4108_2014";
				case Interface::CTI_WTA :						return indoor + "WTA";
				case Interface::CTI_WTA2025 :					return indoor + "WTA2025";
				case Interface::CTI_ASHRAE160_SIMPLIFIED :		return indoor + "ASHRAE160Simplified";
				case Interface::CTI_ASHRAE160_INTERMEDIATE :	return indoor + "ASHRAE160Intermediate";
				case Interface::CTI_USER_DATA :					return indoor + "User";
				default :										return std::string();
			}
		case Interface::IT_ENGINEERING_OUTDOOR :
			switch (interfaceType.climateTypeOutdoor) {
				case Interface::CTO_DIN4108 :		return outdoor + "DIN4108";
				// This name does not contain the interface name, so all interfaces with user
				// outdoor data refer to the same location climate.
				case Interface::CTO_USER_DATA :		return ClimateCond::locationClimateName(quantity);
				default :							return std::string();
			}
		case Interface::IT_GROUND_CONTACT :
			switch (interfaceType.climateTypeGround) {
				case Interface::CTG_DIN4108_B2_G1M :
					return ground + "DIN4108";
				case Interface::CTG_DIN4108_3_L1M :
					// Only the temperature is taken from the location; humidity and pressure head
					// of this ground type get names of the interface's own.
					if (quantity == ClimateCond::CC_TEMPERATURE)
						return ClimateCond::locationClimateName(quantity);
					return ground + "DIN4108_3_L1M";
				case Interface::CTG_DIN4108_3_CRITICAL :
					return ground + "DIN4108_3_Critical";
				case Interface::CTG_WTA_6_2_2025 :
					return ground + "WTA2025";
				default :
					return std::string();
			}
		default :
			return std::string();
	}
}


std::map<ClimateCond::condition_t, std::string> interfaceClimateNames(const InterfaceType & interfaceType,
																	  const std::string & interfaceName)
{
	bool generated = false;
	switch (interfaceType.type) {
		case Interface::IT_ENGINEERING_INDOOR :
			// The NUM_ value marks "not selected", so the comparison accepts each real selection
			// and rejects an unset one.
			generated = interfaceType.climateTypeIndoor < Interface::NUM_CTI;
			break;
		case Interface::IT_ENGINEERING_OUTDOOR :
			// OutdoorUserData is left out because climateName() points it to location climates,
			// which do not belong to the interface.
			generated = interfaceType.climateTypeOutdoor == Interface::CTO_DIN4108;
			break;
		case Interface::IT_GROUND_CONTACT :
			generated = interfaceType.climateTypeGround < Interface::NUM_CTG;
			break;
		default :
			break;
	}
	std::map<ClimateCond::condition_t, std::string> names;
	// An empty map tells the caller that there is nothing to name. For GroundDIN4108_3_L1M the
	// temperature entry still holds the location climate's name. The pressure head is not listed;
	// createGroundPressureHeadClimate() names it.
	if (generated) {
		names[ClimateCond::CC_TEMPERATURE] = climateName(ClimateCond::CC_TEMPERATURE, interfaceType, interfaceName);
		names[ClimateCond::CC_RELATIVE_HUMIDITY] = climateName(ClimateCond::CC_RELATIVE_HUMIDITY, interfaceType,
															   interfaceName);
	}
	return names;
}


// *** Factories ***

ClimateCond createGroundPressureHeadClimate(double capillaryPressure, const InterfaceType & interfaceType,
											const std::string & interfaceName)
{
	ClimateCond cc(ClimateCond::CC_PRESSURE_HEAD);
	// The water-contact condition has to be given this same name as its pressure-head reference,
	// or the two do not meet.
	cc.m_name = climateName(ClimateCond::CC_PRESSURE_HEAD, interfaceType, interfaceName);
	cc.m_kind = ClimateCond::CK_CONSTANT;
	// Dividing by density and gravity turns Pa into metres of water column and keeps the sign, so
	// suction stays negative: with 1000 kg/m3 and 9.81 m/s2, -9810 Pa becomes -1 m.
	cc.m_para[ClimateCond::P_CONSTANT_VALUE].set(KeywordList::Keyword("ClimateCond::para_t", ClimateCond::P_CONSTANT_VALUE),
												 capillaryPressure / (KOR::RHO_W * KOR::GRAVITY), KOR::Unit("m"));
	return cc;
}


BoundaryCond createBoundaryHeatFluxExchange(double exchangeCoefficient, const std::string & temperatureName,
											const std::string & interfaceName, Interface::type_t type)
{
	// The condition takes a single coefficient, so convective and radiant parts have to be summed
	// before the call.
	BoundaryCond bc = namedBoundary(BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE, interfaceName, type);
	setParameter(bc, BoundaryCond::P_EXCHANGE_COEFFICIENT, exchangeCoefficient, "W/m2K");
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = temperatureName;
	return bc;
}


BoundaryCond createBoundaryVaporDiffusionExchange(double exchangeCoefficient, double sdValue,
												  const std::string & temperatureName,
												  const std::string & relativeHumidityName,
												  const std::string & interfaceName, Interface::type_t type)
{
	BoundaryCond bc = namedBoundary(BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_EXCHANGE, interfaceName, type);
	setParameter(bc, BoundaryCond::P_EXCHANGE_COEFFICIENT, exchangeCoefficient, "s/m");
	// The sd value is written even when it is 0, which stands for a surface without coating.
	setParameter(bc, BoundaryCond::P_SD_VALUE, sdValue, "m");
	// Vapour pressure follows from temperature and relative humidity together, so both references
	// are needed.
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = temperatureName;
	bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = relativeHumidityName;
	return bc;
}


BoundaryCond createBoundaryWaterContactSurfaceValue(const std::string & temperatureName,
													const std::string & pressureHeadName,
													const std::string & interfaceName, Interface::type_t type)
{
	// A surface value is imposed directly, which is why no exchange coefficient is set, unlike in
	// the two exchange factories above.
	BoundaryCond bc = namedBoundary(BoundaryCond::BC_WATER_CONTACT, BoundaryCond::BK_SURFACEVALUE, interfaceName, type);
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = temperatureName;
	bc.m_ccReferences[ClimateCond::CC_PRESSURE_HEAD] = pressureHeadName;
	return bc;
}


BoundaryCond createShortwaveRadStandardModel(double absorptionCoefficient, const std::string & directRadiationName,
											 const std::string & diffuseRadiationName,
											 const std::string & interfaceName, Interface::type_t type)
{
	BoundaryCond bc = namedBoundary(BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_STANDARDRADIATIONMODEL,
									interfaceName, type);
	setParameter(bc, BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, absorptionCoefficient, "-");
	// Direct and diffuse radiation stay separate references, because only the direct part depends
	// on the angle between sun and surface.
	bc.m_ccReferences[ClimateCond::CC_SW_RADIATION_DIRECT] = directRadiationName;
	bc.m_ccReferences[ClimateCond::CC_SW_RADIATION_DIFFUSE] = diffuseRadiationName;
	return bc;
}


BoundaryCond createLongwaveRadExchange(double emissionCoefficient, const std::string & skyEmissionName,
									   const std::string & interfaceName, Interface::type_t type)
{
	BoundaryCond bc = namedBoundary(BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_LONGWAVECOMPONENTS,
									interfaceName, type);
	setParameter(bc, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, emissionCoefficient, "-");
	// Sky emission is the only reference set here; the others stay as the BoundaryCond constructor
	// leaves them.
	bc.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION] = skyEmissionName;
	return bc;
}


BoundaryCond createDrivingRain(double exposureCoefficient, double minRainTemperature,
							   const std::string & rainName, const std::string & windDirectionName,
							   const std::string & windVelocityName, const std::string & relativeHumidityName,
							   const std::string & temperatureName,
							   const std::string & interfaceName, Interface::type_t type)
{
	BoundaryCond bc = namedBoundary(BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_STANDARDRAINMODEL,
									interfaceName, type);
	setParameter(bc, BoundaryCond::P_EXPOSURE_COEFFICIENT, exposureCoefficient, "-");
	// The limit is passed in C, matching m_minRainTemperature of the outdoor record.
	setParameter(bc, BoundaryCond::P_MIN_RAIN_TEMPERATURE, minRainTemperature, "C");
	setRainReferences(bc, rainName, windDirectionName, windVelocityName, relativeHumidityName, temperatureName);
	return bc;
}


BoundaryCond createDrivingRainASHRAE160(double rainExposureFactor, double rainDepositionFactor,
										double minRainTemperature,
										const std::string & rainName, const std::string & windDirectionName,
										const std::string & windVelocityName,
										const std::string & relativeHumidityName,
										const std::string & temperatureName,
										const std::string & interfaceName, Interface::type_t type)
{
	// Uses the same condition type as createDrivingRain() and hence the same name for a given
	// interface, so the two are alternatives. Exposure and deposition factor, 1.0 and 0.5 by
	// default in the ASHRAE 160 record, replace the single exposure coefficient; the climate
	// references are the same five.
	BoundaryCond bc = namedBoundary(BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_ASHRAE160RAINMODEL,
									interfaceName, type);
	setParameter(bc, BoundaryCond::P_RAIN_EXPOSURE_FACTOR, rainExposureFactor, "-");
	setParameter(bc, BoundaryCond::P_RAIN_DEPOSITION_FACTOR, rainDepositionFactor, "-");
	setParameter(bc, BoundaryCond::P_MIN_RAIN_TEMPERATURE, minRainTemperature, "C");
	setRainReferences(bc, rainName, windDirectionName, windVelocityName, relativeHumidityName, temperatureName);
	return bc;
}

} // namespace HYGRION
