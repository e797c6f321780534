#ifndef jac_saltH
#define jac_saltH

#include <string>
#include <vector>

#include "jac_private.h"

namespace JAC_LIB {

/*! One solid phase and its dissolution reaction: one formula unit gives m_stoichCoeffs[k]
	ions m_ionNames[k] and m_waterCount water; the saturation ratio is
	exp(waterCount ln a_w + sum coeff ln a_ion - ln K).
*/
class Salt {
public:
	/*! Reads two lines. The first: the salt name, the water count (integer), then pairs of
		ion name and stoichiometric coefficient (unsigned integer) up to the first pair that
		does not read. The second: the six coefficients of ln K. True when both lines are there,
		the six coefficients read and the name is "Ice" or at least two ions were read; then the
		index list is sized to the ions (all 0). False otherwise, record unchanged.
	*/
	bool read(const std::string & text);

	/*! Salt name; "Ice" names the solid water phase. */
	std::string					m_name;
	std::vector<std::string>	m_ionNames;
	/*! Index of each ion, set by the selection. */
	std::vector<unsigned int>	m_ionIndexes;
	std::vector<unsigned int>	m_stoichCoeffs;
	/*! Water molecules in one formula unit. */
	int							m_waterCount = 0;
	TPolynom					m_lnKPoly = {};
};

} // namespace JAC_LIB

#endif // jac_saltH
