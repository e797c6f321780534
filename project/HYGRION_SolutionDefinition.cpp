#include "HYGRION_SolutionDefinition.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace HYGRION {

void SolutionDefinition::checkParameters() const {
	const char * const FUNC_ID = "[SolutionDefinition::checkParameters]";
	try {
		if (m_concentrations.empty())
			throw KOR::Exception("Species ID names and concentrations required (solution definition must not be empty).", FUNC_ID);
		for (double c : m_concentrations) {
			if (c < 0)
				throw KOR::Exception("Negative concentration is not allowed.", FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error in solution definition '%1'!").arg(m_name), FUNC_ID);
	}
}

} // namespace HYGRION
