#ifndef HYGRION_InterfaceHelperH
#define HYGRION_InterfaceHelperH

#include <map>
#include <string>

#include "HYGRION_BoundaryCond.h"
#include "HYGRION_ClimateCond.h"
#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceInfo.h"
#include "HYGRION_InterfaceType.h"

/*! \file HYGRION_InterfaceHelper.h
	Standard climate tables of the engineering interfaces (DIN 4108, WTA 2014 and 2025), the
	conversion between relative humidity and capillary pressure of ground climates, which
	interface types have a constant climate or use the location climate, the names of the
	climate conditions generated for an interface, and the factories of the boundary and
	climate conditions that engineering interfaces generate.

	Climate types outside the tables are treated like every other value: empty names, false,
	zero values. Nothing here keeps state.
*/

namespace HYGRION {

// *** Standard tables ***

/*! The constant indoor climate, the same for every indoor climate type: 293.15 K, 0.5,
	8 W/m2K and 5e-6 s/m. They are the defaults of a user-defined indoor climate.
*/
void indoorConditionsConstant(Interface::climateTypeIndoor_t climateType, double & temperature,
							  double & relativeHumidity, double & heatTransferCoefficient,
							  double & vaporTransferCoefficient);

/*! Levels of the WTA 2014 indoor climate of a moisture load class: temperatures in C,
	relative humidities in %. IndoorWTAUserData and every other value give the levels of
	IndoorWTANormalp5Load.
*/
void indoorWTAModel2014Parameter(Interface::indoorWTAType_t wtaType, double & temperatureHigh,
								 double & temperatureLow, double & relativeHumidityHigh,
								 double & relativeHumidityLow);

/*! Moisture excess of the indoor over the outdoor air of the WTA 2025 indoor climate in g/m3,
	at cold and at warm outdoor conditions. IndoorWTAUserData and every other value give the
	values of IndoorWTANormalLoad.
*/
void indoorWTAModel2025Parameter(Interface::indoorWTAType_t wtaType, double & moistureExcessCold,
								 double & moistureExcessWarm);

/*! Defaults of the WTA 2025 ground climate: depth 1 m, thermal diffusivity 0.0048 m2/h, phase
	shift at the surface 4704 h, relative humidity 99.97 %.
*/
void groundWTAModel2025Parameter(double & depth, double & diffusivity, double & phaseShift,
								 double & relativeHumidity);

/*! Standard description of an indoor climate type (EngineeringIndoor). */
InterfaceInfo indoorConditions(Interface::climateTypeIndoor_t climateType);
/*! Standard description of an outdoor climate type (EngineeringOutdoor). */
InterfaceInfo outdoorConditions(Interface::climateTypeOutdoor_t climateType);
/*! Standard description of a ground climate type (GroundContact). */
InterfaceInfo groundConditions(Interface::climateTypeGround_t climateType);


// *** Ground humidity ***

/*! Capillary pressure in Pa of the relative humidity (0..1) by the Kelvin relation at
	296.15 K; the smallest capillary pressure below MIN_RH, -1 Pa near saturation.
*/
double groundCapillaryPressureFromRelativeHumidity(double relativeHumidity);
/*! Relative humidity (not limited) of a capillary pressure in Pa; inverse of
	groundCapillaryPressureFromRelativeHumidity().
*/
double groundRelativeHumidityFromCapillaryPressure(double capillaryPressure);


// *** Constant and location climates, names ***

/*! True for the standard climates with constant values: DIN 4108 indoor climates, user
	indoor climate, DIN 4108 outdoor climate, DIN 4108 B2 and D.2.4 (depth below 1 m) ground.
*/
bool hasConstantClimate(const InterfaceType & interfaceType);
/*! True for the standard climates that need the climate of the project's location: the WTA
	and ASHRAE 160 indoor climates, the user and ASHRAE 160 outdoor climates, the DIN 4108 D.2.4
	ground (depth below 1 m) and the WTA 2025 ground.
*/
bool useLocationClimate(const InterfaceType & interfaceType);

/*! Name of the climate condition of the quantity generated for the interface: the interface
	name, ":Indoor", ":Outdoor" or "_Ground", the quantity keyword and the suffix of the standard
	climate (e.g. "Wall:OutdoorTemperatureDIN4108"); the location climate name where the
	standard climate uses the location climate directly; empty where nothing is generated.
	Throws the keyword list's error for a quantity outside ClimateCond::condition_t.
*/
std::string climateName(ClimateCond::condition_t quantity, const InterfaceType & interfaceType,
						const std::string & interfaceName);

/*! Temperature and RelativeHumidity mapped to their climateName() for the standard climates
	that generate climate conditions; empty otherwise.
*/
std::map<ClimateCond::condition_t, std::string> interfaceClimateNames(const InterfaceType & interfaceType,
																	  const std::string & interfaceName);


// *** Factories ***

/*! A constant PressureHead climate condition for the capillary pressure (Pa) of a ground,
	named by climateName(): ConstantValue = pc / (RHO_W * GRAVITY) in "m".
*/
ClimateCond createGroundPressureHeadClimate(double capillaryPressure, const InterfaceType & interfaceType,
											const std::string & interfaceName);

/*! The factories of the boundary conditions of engineering interfaces. Each names its
	condition after the interface with the suffix of the interface type (":Indoor...",
	":Outdoor...", ":Ground..." followed by the boundary-condition keyword; no suffix for the
	other types), sets the parameters in the units named (stored in base units) and the climate
	references by name.
*/

/*! HeatConduction / Exchange: ExchangeCoefficient [W/m2K]; Temperature. */
BoundaryCond createBoundaryHeatFluxExchange(double exchangeCoefficient, const std::string & temperatureName,
											const std::string & interfaceName, Interface::type_t type);
/*! VaporDiffusion / Exchange: ExchangeCoefficient [s/m], SDValue [m]; Temperature, RelativeHumidity. */
BoundaryCond createBoundaryVaporDiffusionExchange(double exchangeCoefficient, double sdValue,
												  const std::string & temperatureName,
												  const std::string & relativeHumidityName,
												  const std::string & interfaceName, Interface::type_t type);
/*! WaterContact / SurfaceValue: Temperature, PressureHead. */
BoundaryCond createBoundaryWaterContactSurfaceValue(const std::string & temperatureName,
													const std::string & pressureHeadName,
													const std::string & interfaceName, Interface::type_t type);
/*! ShortWaveRadiation / StandardRadiationModel: SurfaceAbsorptionCoefficient [-];
	SWRadiationDirect, SWRadiationDiffuse.
*/
BoundaryCond createShortwaveRadStandardModel(double absorptionCoefficient, const std::string & directRadiationName,
											 const std::string & diffuseRadiationName,
											 const std::string & interfaceName, Interface::type_t type);
/*! LongWaveRadiation / LongWaveComponents: SurfaceEmissionCoefficient [-]; LWRadiationSkyEmission. */
BoundaryCond createLongwaveRadExchange(double emissionCoefficient, const std::string & skyEmissionName,
									   const std::string & interfaceName, Interface::type_t type);
/*! WindDrivenRain / StandardRainModel: ExposureCoefficient [-], MinRainTemperature [C];
	RainFluxHorizontal, WindDirection, WindVelocity, RelativeHumidity, Temperature.
*/
BoundaryCond createDrivingRain(double exposureCoefficient, double minRainTemperature,
							   const std::string & rainName, const std::string & windDirectionName,
							   const std::string & windVelocityName, const std::string & relativeHumidityName,
							   const std::string & temperatureName,
							   const std::string & interfaceName, Interface::type_t type);
/*! WindDrivenRain / ASHRAE160RainModel: RainExposureFactor [-], RainDepositionFactor [-],
	MinRainTemperature [C]; the references as createDrivingRain().
*/
BoundaryCond createDrivingRainASHRAE160(double rainExposureFactor, double rainDepositionFactor,
										double minRainTemperature,
										const std::string & rainName, const std::string & windDirectionName,
										const std::string & windVelocityName,
										const std::string & relativeHumidityName,
										const std::string & temperatureName,
										const std::string & interfaceName, Interface::type_t type);

} // namespace HYGRION

#endif // HYGRION_InterfaceHelperH
