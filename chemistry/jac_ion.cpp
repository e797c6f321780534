/*
 * Parses one ion record from its first three words; "Anion SO4 -2" gives type 1, name "SO4" and
 * charge -2.
 */
#include "jac_ion.h"

#include "jac_private.h"

namespace JAC_LIB {

bool Ion::read(const std::string & text) {
	std::size_t pos = 0;
	std::string keyword, name, chargeWord;
	if (!nextWord(text, pos, keyword) || !nextWord(text, pos, name) || !nextWord(text, pos, chargeWord))
		return false;
	unsigned int type;
	if (keyword == "Cation")
		type = 0;
	else if (keyword == "Anion")
		type = 1;
	else
		return false;
	int charge;
	if (!toInt(chargeWord, charge))
		return false;
	// Assigned only after every check has passed, which keeps a refused record unchanged.
	m_type = type;
	m_name = name;
	m_charge = charge;
	return true;
}

} // namespace JAC_LIB
