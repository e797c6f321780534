#ifndef jade_ionH
#define jade_ionH

#include <array>
#include <string>

namespace JADE_LIB {

/*! One ion of the density model with its standard partial molar volume. */
class Ion {
public:
	/*! Reads "Cation|Anion name charge molarMass c0 ... c5" (further words ignored). True when
		read; false, record unchanged, when a word is missing or invalid or the keyword is
		neither "Cation" nor "Anion".
	*/
	bool read(const std::string & text);

	/*! 0 cation, 1 anion. */
	int						m_type = 0;
	std::string				m_name;
	/*! Charge number z. */
	int						m_charge = 0;
	/*! Molar mass, in g/mol. */
	double					m_molarMass = 0;
	/*! Coefficients of V0(T) in cm3/mol (JADE_LIB::T_polynom). */
	std::array<double, 6>	m_volumePoly = {};
};

} // namespace JADE_LIB

#endif // jade_ionH
