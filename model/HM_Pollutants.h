#ifndef HM_PollutantsH
#define HM_PollutantsH

#include <map>
#include <vector>

#include <POM_PollutantModule.h>

namespace HYGRION {
class Element;
class Project;
}

namespace MM {
class Material;
}

namespace HYGRION_MODEL {

class ModelImpl;

/*! The pollutant (VOC) data of the simulation model (ModelImpl::m_pollutants): the VOC
	database, prepared for the one VOC and the materials of the simulation, and the position of
	every model material that takes part in VOC transport in the database's list of selected
	materials. A model material without entry is VOC-tight.

	Filled once by the pollutant set-up (ModelImpl::setupPollutantModel()) after the materials
	exist; afterwards only read, also by many threads at a time. Empty for models without
	pollutant transport.
*/
class Pollutants {
public:
	/*! Cleared module, no material entries. */
	Pollutants();

	Pollutants(const Pollutants &) = delete;
	Pollutants & operator=(const Pollutants &) = delete;

	/*! Reads the VOC database of the project's VOC settings, selects the project's VOC and the
		database materials that the project's materials are mapped to (in ascending byte order)
		and enters, for every mapped model material, the position of its database material.
		When several project materials are mapped to one database material only the last of
		them gets the entry. A project material without mapping is a warning. Throws
		KOR::Exception ("[Pollutants::init]") whose last entry is "Pollutant/VOC module
		initialization failed.".
	*/
	void init(const ModelImpl & model, const HYGRION::Project & project);

	/*! The prepared record of the simulated VOC (index 0) in the material, and in 'index' the
		position of the material in the module; null when the material takes no part in VOC
		transport (VOC-tight). A map look-up: for the set-up, not for evaluations.
	*/
	const POM::VocMaterialData * vocRecord(const MM::Material * material, unsigned int & index) const;
	/*! Per element of 'elements': 1 when its material takes part in VOC transport, else 0. */
	std::vector<char> elementsWithVOCData(const std::vector<HYGRION::Element> & elements) const;

	/*! VOC database with the selected VOC and materials. */
	POM::PollutantModule							m_pollutantModule;
	/*! Model material (an entry of ModelImpl::m_materials) -> index of its material in the module. */
	std::map<const MM::Material *, unsigned int>	m_vocMaterialIndex;
};

} // namespace HYGRION_MODEL

#endif // HM_PollutantsH
