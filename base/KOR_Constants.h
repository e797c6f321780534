#ifndef KOR_ConstantsH
#define KOR_ConstantsH

/*! \file KOR_Constants.h
	Physical and numerical constants of the base library, the element number that marks a
	grid cell without element, the names of the database directory placeholders and the
	version text of the base library.

	Physical constants are doubles in base SI units; the enthalpies of vapour and ice are
	referred to 0 K (see H_EVAP and H_FREEZE).
*/

namespace KOR {

// *** Mathematical constants ***

/*! Pi. */
inline constexpr double PI = 3.141592653589793;
/*! Factor turning degrees into radians (pi/180). */
inline constexpr double DEG2RAD = PI / 180.0;


// *** Water, ice, vapour and air ***

/*! Density of liquid water, in kg/m3. */
inline constexpr double RHO_W = 1000;
/*! Density of ice at 0 °C, in kg/m3. */
inline constexpr double RHO_ICE = 916.7;
/*! Density of dry air at 20 °C, in kg/m3 (about GASPRESS_REF / (R_AIR * 293.15 K)). */
inline constexpr double RHO_AIR = 1.205;

/*! Specific heat capacity of liquid water, in J/(kg K). */
inline constexpr double C_WATER = 4180;
/*! Specific heat capacity of ice, in J/(kg K). */
inline constexpr double C_ICE = 2108;
/*! Specific heat capacity of water vapour, in J/(kg K). */
inline constexpr double C_VAPOR = 2050;
/*! Specific heat capacity of dry air, in J/(kg K). */
inline constexpr double C_AIR = 1006;

/*! Specific heat of evaporation of water referred to 0 K, in J/kg: the enthalpy of vapour
	is C_VAPOR * T + H_EVAP and that of liquid water C_WATER * T (T in K).
*/
inline constexpr double H_EVAP = 3080000;
/*! Specific heat of crystallisation of ice referred to 0 K, in J/kg: the enthalpy of ice
	is C_ICE * T - H_FREEZE (T in K).
*/
inline constexpr double H_FREEZE = -232417;
/*! Latent heat of fusion of water at 0 °C, in J/kg. */
inline constexpr double H_FREEZE_0C = 333500;

/*! Thermal conductivity of ice, in W/(m K). */
inline constexpr double LAMBDA_ICE = 2.33;
/*! Surface tension of water, in N/m. */
inline constexpr double SIGMA_W = 0.076;
/*! Diffusion coefficient of water vapour in air at the reference temperature, in m2/s. */
inline constexpr double DV_AIR = 2.662e-5;


// *** Gas constants and other physical constants ***

/*! Specific gas constant of water vapour, in J/(kg K). */
inline constexpr double R_VAPOR = 461.89;
/*! Specific gas constant of dry air, in J/(kg K). */
inline constexpr double R_AIR = 287.1;
/*! Universal gas constant, in J/(mol K). */
inline constexpr double R_IDEAL_GAS = 8.314472;
/*! Faraday constant, in s A/mol (C/mol). */
inline constexpr double FARADAY = 96485.3415;
/*! Gravitational acceleration, in m/s2. */
inline constexpr double GRAVITY = 9.807;
/*! Stefan-Boltzmann constant of black-body radiation, in W/(m2 K4). */
inline constexpr double BOLTZMANN = 5.67e-8;
/*! Reference gas (air) pressure, in Pa. */
inline constexpr double GASPRESS_REF = 101325;


// *** Temperatures ***

/*! Temperature of isothermal calculations and default temperature (20 °C), in K. */
inline constexpr double T_DEFAULT = 293.15;
/*! Reference temperature 23 °C, in K. */
inline constexpr double T_REF_23 = 296.15;


// *** Limits of the moisture conversions ***

/*! Smallest relative humidity (fraction) of the moisture conversions. */
inline constexpr double MIN_RH = 1e-10;
/*! Capillary pressure per kelvin at the relative humidity MIN_RH, in Pa/K:
	ln(MIN_RH) * RHO_W * R_VAPOR. Times a temperature it gives the lowest capillary pressure.
*/
inline constexpr double MIN_PC_T = -10635410.2860577;


// *** Numerical constants ***

/*! Relative tolerance of fuzzy comparisons (also the absolute margin of time comparisons
	in output grids).
*/
inline constexpr double FUZZY_REL_TOLERANCE = 1e-12;

/*! Element number (all 32 bits set) that marks a grid cell without element. */
inline constexpr unsigned int INVALID_ELEMENT = 4294967295u;
static_assert(INVALID_ELEMENT == ~0u, "INVALID_ELEMENT requires a 32-bit unsigned int");


// *** Directory placeholder names ***

/*! Placeholder name of the built-in material database directory ("${Material Database}"). */
inline constexpr const char * PLACEHOLDER_MATERIAL_DB_DIR = "Material Database";
/*! Placeholder name of the user's material database directory ("${User Material Database}"). */
inline constexpr const char * PLACEHOLDER_USER_MATERIAL_DB_DIR = "User Material Database";
/*! Placeholder name of the built-in climate database directory ("${Climate Database}"). */
inline constexpr const char * PLACEHOLDER_CLIMATE_DB_DIR = "Climate Database";
/*! Placeholder name of the user's climate database directory ("${User Climate Database}"). */
inline constexpr const char * PLACEHOLDER_USER_CLIMATE_DB_DIR = "User Climate Database";


// *** Version ***

/*! Version text of the base library ("major.minor.patch"), the version of the suite's build. */
extern const char * const VERSION;

} // namespace KOR

#endif // KOR_ConstantsH
