#ifndef HM_ModelQuantityH
#define HM_ModelQuantityH

#include <map>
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

	/*! The definition of the quantity that holds the summed flux of one balance equation on a
		side: "TotalFlux" + the name of the equation's kind, "Summation flux for balance equation "
		+ that name, "W/m2" for heat, "kg/m2s" for every other kind, of the given type (FLUX or
		BCFLUX).
	*/
	static KOR::Quantity summationFluxQuantity(BalanceEquationTypes equation, KOR::Quantity::type_t type);
	/*! The definition of the quantity that holds the summed source of one balance equation in an
		element: "TotalSource" + the name of the equation's kind, "Summation source for balance
		equation " + that name, "W/m3" for heat, "kg/m3s" for every other kind, of the given type.
	*/
	static KOR::Quantity summationSourceQuantity(BalanceEquationTypes equation, KOR::Quantity::type_t type);

	/*! Quantity type. */
	KOR::Quantity::type_t	m_type = KOR::Quantity::NUM_TYPES;
	/*! Identification name. */
	std::string				m_name;
	/*! Balance equation the quantity is summed into; BET_NONE or 0 for none. */
	BalanceEquationTypes	m_balanceEquation = BET_NONE;
};


/*! Orders quantities by the position of their balance equation among an element's equations;
	quantities of an equation that is not among them come after all others. Quantities of the
	same position (and all of those without one) are equivalent: sort stably to keep their order.
*/
class ModelQuantitySorter {
public:
	/*! Keeps a copy of the positions. */
	explicit ModelQuantitySorter(const std::map<BalanceEquationTypes, unsigned int> & equationIndex) :
		m_equationIndex(equationIndex)
	{}

	bool operator()(const ModelQuantity & a, const ModelQuantity & b) const {
		std::map<BalanceEquationTypes, unsigned int>::const_iterator ia = m_equationIndex.find(a.m_balanceEquation);
		if (ia == m_equationIndex.end())
			return false;
		std::map<BalanceEquationTypes, unsigned int>::const_iterator ib = m_equationIndex.find(b.m_balanceEquation);
		return ib == m_equationIndex.end() || ia->second < ib->second;
	}

private:
	std::map<BalanceEquationTypes, unsigned int>	m_equationIndex;
};

} // namespace HYGRION_MODEL

#endif // HM_ModelQuantityH
