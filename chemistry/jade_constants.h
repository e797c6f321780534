#ifndef jade_constantsH
#define jade_constantsH

/*! \file jade_constants.h
	Constants and built-in data of the solution density model (namespace JADE_LIB).
*/

namespace JADE_LIB {

/*! b of the Debye-Hueckel term, in (kg/mol)^0.5. */
inline constexpr double CONST_B = 1.2;
/*! Gas constant R, in J/(mol K). */
inline constexpr double GASCONST_R = 8.3144;
/*! Pole temperature of the temperature polynomial, in K. */
inline constexpr double REF_TEMP_POLYNOM = 225;
/*! Version text of the density library. */
inline constexpr const char * VERSION_NUMBER = "1.3.1";

/*! Built-in ion list text: seven records "Cation|Anion name charge molarMass c0 ... c5;". */
extern const char * const ION_DATA;
/*! Built-in ion-pair list text: twelve "CApar" records, every cation Na, K, Mg, Ca with every
	anion Cl, NO3, SO4.
*/
extern const char * const ION_PAIR_DATA;

} // namespace JADE_LIB

#endif // jade_constantsH
