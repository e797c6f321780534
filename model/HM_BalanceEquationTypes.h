#ifndef HM_BalanceEquationTypesH
#define HM_BalanceEquationTypesH

namespace HYGRION_MODEL {

/*! Kinds of balance equations: 32-bit codes with the kind in the top bits and, for pollutant
	and salt equations, the number of the species in the low 24 bits.

	The codes of a model's element equations are ORed into the model's balance-equation
	flags, which drive the selection of flux and source modules. BET_AIR is never an element
	equation (the air pressure field is solved separately); it is only a flag of the model.
	BET_NONE (and 0) mark a quantity that is summed into no balance equation.
*/
enum BalanceEquationTypes : unsigned int {
	BET_NONE		= 0x01000000u,
	BET_SALT		= 0x08000000u,	///< + species number k
	BET_AIR			= 0x10000000u,
	BET_POLLUTANT	= 0x20000000u,	///< + species number k
	BET_MOISTURE	= 0x40000000u,
	BET_HEAT		= 0x80000000u
};

/*! The code of pollutant equation k. */
inline BalanceEquationTypes pollutantEquation(unsigned int k) {
	return static_cast<BalanceEquationTypes>(BET_POLLUTANT + k);
}

/*! The code of salt equation k. */
inline BalanceEquationTypes saltEquation(unsigned int k) {
	return static_cast<BalanceEquationTypes>(BET_SALT + k);
}

} // namespace HYGRION_MODEL

#endif // HM_BalanceEquationTypesH
