/*
 * Parses the words of one ion record in fixed order and assigns the members only once all of them
 * have been read, so a failure changes nothing.
 */
#include "jade_ion.h"

#include "jac_private.h"

namespace JADE_LIB {

bool Ion::read(const std::string & text) {
	std::size_t pos = 0;
	std::string keyword, name, word;
	if (!JAC_LIB::nextWord(text, pos, keyword) || !JAC_LIB::nextWord(text, pos, name))
		return false;
	int type;
	if (keyword == "Cation")
		type = 0;
	else if (keyword == "Anion")
		type = 1;
	else
		return false;
	int charge;
	if (!JAC_LIB::nextWord(text, pos, word) || !JAC_LIB::toInt(word, charge))
		return false;
	// Element 0 is the molar mass, elements 1 to 6 are c0 to c5.
	double numbers[7];
	if (!JAC_LIB::readNumbers(text, pos, numbers, 7))
		return false;
	m_type = type;
	m_name = name;
	m_charge = charge;
	m_molarMass = numbers[0];
	for (int k = 0; k < 6; ++k)
		m_volumePoly[k] = numbers[k + 1];
	return true;
}

} // namespace JADE_LIB
