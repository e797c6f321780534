#ifndef jac_ionH
#define jac_ionH

#include <string>

namespace JAC_LIB {

/*! One ion of the activity model. */
class Ion {
public:
	/*! Reads "Cation|Anion name charge" (further words ignored). True when read; false, record
		unchanged, for another keyword (case matters) or a missing or non-integer charge.
	*/
	bool read(const std::string & text);

	/*! 0 cation, 1 anion. */
	unsigned int	m_type = 0;
	/*! Ion name, the key used by every other record. */
	std::string		m_name;
	/*! Charge number, negative for anions. */
	int				m_charge = 0;
};

} // namespace JAC_LIB

#endif // jac_ionH
