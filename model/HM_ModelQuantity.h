#ifndef HM_ModelQuantityH
#define HM_ModelQuantityH

#include <string>

#include <KOR_Quantity.h>

#include "HM_BalanceEquationTypes.h"

namespace HYGRION_MODEL {

/*! One quantity that a module computes: its type, its name (as in the quantity definitions)
	and the balance equation whose flux or source sum it contributes to (BET_NONE or 0: none).

	Ordered by name, then type; the balance equation is not part of the key, so two modules
	that offer the same name and type offer one quantity.
*/
class ModelQuantity {
public:
	ModelQuantity() = default;
	ModelQuantity(KOR::Quantity::type_t type, const std::string & name,
				  BalanceEquationTypes balanceEquation = BET_NONE) :
		m_type(type), m_name(name), m_balanceEquation(balanceEquation)
	{}

	/*! By name (byte-wise), then by type. */
	bool operator<(const ModelQuantity & other) const {
		if (m_name != other.m_name)
			return m_name < other.m_name;
		return m_type < other.m_type;
	}

	/*! Quantity type. */
	KOR::Quantity::type_t	m_type = KOR::Quantity::NUM_TYPES;
	/*! Identification name. */
	std::string				m_name;
	/*! Balance equation the quantity is summed into; BET_NONE or 0 for none. */
	BalanceEquationTypes	m_balanceEquation = BET_NONE;
};

} // namespace HYGRION_MODEL

#endif // HM_ModelQuantityH
