/*
 * Parses a two-line text record into a salt. Both lines are read into local variables and the
 * members are assigned only after the last check, so a refused record leaves the object untouched.
 */
#include "jac_salt.h"

namespace JAC_LIB {

bool Salt::read(const std::string & text) {
	const std::size_t lineEnd = text.find('\n');
	if (lineEnd == std::string::npos)
		return false;
	const std::string first = text.substr(0, lineEnd);
	const std::size_t secondEnd = text.find('\n', lineEnd + 1);
	const std::string second = text.substr(lineEnd + 1,
										   secondEnd == std::string::npos ? std::string::npos : secondEnd - lineEnd - 1);

	std::size_t pos = 0;
	std::string name, word;
	int waterCount;
	if (!nextWord(first, pos, name) || !nextWord(first, pos, word) || !toInt(word, waterCount))
		return false;
	std::vector<std::string> ionNames;
	std::vector<unsigned int> coeffs;
	std::string ionName, coeffWord;
	// The pair list has no count, so the first pair that does not read ends it without an error:
	// "Na 2 Cl 1 x" gives two ions. Names and coefficients are pushed together and stay equally
	// long.
	for (;;) {
		if (!nextWord(first, pos, ionName) || !nextWord(first, pos, coeffWord))
			break;
		unsigned int coeff;
		if (!toUnsigned(coeffWord, coeff))
			break;
		ionNames.push_back(ionName);
		coeffs.push_back(coeff);
	}
	TPolynom lnK;
	std::size_t pos2 = 0;
	if (!readNumbers(second, pos2, lnK.data(), 6))
		return false;
	if (name != "Ice" && ionNames.size() < 2)
		return false;
	m_name = name;
	m_waterCount = waterCount;
	m_ionNames = ionNames;
	m_stoichCoeffs = coeffs;
	m_ionIndexes.assign(ionNames.size(), 0);
	m_lnKPoly = lnK;
	return true;
}

} // namespace JAC_LIB
