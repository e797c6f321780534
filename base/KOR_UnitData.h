#ifndef KOR_UnitDataH
#define KOR_UnitDataH

#include <string>

namespace KOR {

/*! One entry of the unit table.

	A related unit carries a rule that turns a value v in the base unit of its group
	into a value in this unit: operation 1 v + factor, 2 v - factor, 3 v * factor,
	4 v / factor, 5 a special conversion chosen by the unit's name (square root or
	decadic logarithm); operation 0 keeps the value (base units and units defined
	with an unknown operator character).
*/
class UnitData {
public:
	/*! The six units whose conversion is a square root or a logarithm.
		Resolved once from the name when the entry is created, so that conversions
		never compare names.
	*/
	enum special_t {
		SPECIAL_NONE,
		SPECIAL_SQRT_S,			///< "sqrt(s)"
		SPECIAL_SQRT_H,			///< "sqrt(h)"
		SPECIAL_LOG_KG_M3,		///< "log(kg/m3)"
		SPECIAL_LOG_G_M3,		///< "log(g/m3)"
		SPECIAL_LOG_MG_M3,		///< "log(mg/m3)"
		SPECIAL_LOG_UG_M3		///< "log(µg/m3)" (micro sign in UTF-8)
	};

	UnitData(unsigned int id, const std::string & name, unsigned int baseId, double factor, unsigned int operation) :
		m_id(id), m_name(name), m_baseId(baseId), m_factor(factor), m_operation(operation),
		m_special(specialKind(name))
	{
	}

	/*! The special conversion selected by a unit name; SPECIAL_NONE for all other names. */
	static special_t specialKind(const std::string & name) {
		if (name == "sqrt(s)")				return SPECIAL_SQRT_S;
		if (name == "sqrt(h)")				return SPECIAL_SQRT_H;
		if (name == "log(kg/m3)")			return SPECIAL_LOG_KG_M3;
		if (name == "log(g/m3)")			return SPECIAL_LOG_G_M3;
		if (name == "log(mg/m3)")			return SPECIAL_LOG_MG_M3;
		if (name == "log(\xC2\xB5g/m3)")	return SPECIAL_LOG_UG_M3;
		return SPECIAL_NONE;
	}

	/*! Position of the entry in the table. */
	unsigned int	m_id;
	/*! The unit name as defined (UTF-8, no white space; compared byte for byte). */
	std::string		m_name;
	/*! Id of the base unit of the entry's group; the own id for a base unit. */
	unsigned int	m_baseId;
	/*! Factor or offset of the rule; 1 for a base unit. */
	double			m_factor;
	/*! Operation code of the rule (0..5). */
	unsigned int	m_operation;
	/*! Special conversion of this unit's name (only used with operation 5). */
	special_t		m_special;
};

} // namespace KOR

#endif // KOR_UnitDataH
