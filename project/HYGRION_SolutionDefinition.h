#ifndef HYGRION_SolutionDefinitionH
#define HYGRION_SolutionDefinitionH

#include <string>
#include <vector>

class TiXmlElement;

namespace HYGRION {

/*! One salt solution by name: the dissolved species (IDs of the salt database) with one
	concentration each, in the unit the salt library takes.

	Every initial condition holds one; the model's salt set-up fills it at run time.
	XML form (preceded by an empty comment):
	\code
	<SolutionDefinition name="...">
		<SpeciesIDNames>Na+ Cl-</SpeciesIDNames>
		<SpeciesConcentrations>0.5 1.25 </SpeciesConcentrations>
	</SolutionDefinition>
	\endcode
*/
class SolutionDefinition {
public:
	/*! Empty name and lists. */
	SolutionDefinition() = default;

	/*! Throws KOR::Exception ("[SolutionDefinition::checkParameters]") when there is no
		concentration or a negative one.
	*/
	void checkParameters() const;

	/*! Appends an empty comment and the element "SolutionDefinition" to 'parent'. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads a "SolutionDefinition" element. Throws KOR::Exception
		("[SolutionDefinition::readXML]"); the name stays set and the lists keep what was
		read before the failure.
	*/
	void readXML(const TiXmlElement * element);

	bool operator==(const SolutionDefinition & other) const {
		return m_name == other.m_name && m_speciesIDs == other.m_speciesIDs &&
			   m_concentrations == other.m_concentrations;
	}
	bool operator!=(const SolutionDefinition & other) const { return !operator==(other); }

	/*! Name of the solution. */
	std::string					m_name;
	/*! Species IDs of the salt database, in order. */
	std::vector<std::string>	m_speciesIDs;
	/*! One concentration per species ID, same order. */
	std::vector<double>			m_concentrations;
};

} // namespace HYGRION

#endif // HYGRION_SolutionDefinitionH
