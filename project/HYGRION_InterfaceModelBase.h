#ifndef HYGRION_InterfaceModelBaseH
#define HYGRION_InterfaceModelBaseH

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HYGRION_BoundaryCond.h"
#include "HYGRION_ClimateCond.h"
#include "HYGRION_InterfaceType.h"

namespace MTEO {
class ClimateDataLoader;
}

namespace HYGRION {

class ClimateModelDataBase;
struct ClimateCondCompletionOptions;
class Interface;
class InterfaceDataBase;

/*! Turns an interface into explicit conditions: creates the standard climate model of the
	interface's selection and generates the boundary and climate conditions of an engineering
	interface. One model class exists per combination of interface type and selection; models
	are created by interfaceModelCreator() and shared by all copies of an interface.
*/
class InterfaceModelBase {
public:
	/*! Empty maps, no climate model, nothing selected. */
	InterfaceModelBase() = default;
	virtual ~InterfaceModelBase() = default;

	/*! Creates m_climateModel for the interface of that name from the data record (may be null). */
	virtual void createClimateModel(const std::string & interfaceName, const InterfaceDataBase * data) = 0;
	/*! Fills the maps of generated conditions for the interface and writes its selection into
		it; true on success.
	*/
	virtual bool createConditionsImpl(Interface & iface, const InterfaceDataBase * data) = 0;
	/*! Lets the climate model complete its climate conditions in 'ccList' from the location
		climate (may be null). False without a climate model or when the list lacks the
		model's conditions (with 'compareNames' also under their generated names); true at once
		for a complete climate model; otherwise the climate model's result.
	*/
	virtual bool completeClimateCond(std::vector<ClimateCond> & ccList, const MTEO::ClimateDataLoader * loader,
									 bool compareNames, const ClimateCondCompletionOptions & options) const;
	/*! Empties the maps, records the interface's type, creates the climate model and, unless the
		interface is Detailed or External, empties its boundary-condition references.
	*/
	virtual void setup(Interface & iface, const InterfaceDataBase * data);

	/*! Sets the model up for the interface, generates its conditions and appends the names of
		the generated boundary conditions to the interface's references. Returns the result of
		the generation.
	*/
	bool createConditions(Interface & iface, const InterfaceDataBase * data);
	/*! Empties both maps of generated conditions. */
	void clear();

	/*! A share of the climate model; empty when none was created. */
	std::shared_ptr<ClimateModelDataBase> climateModel() const { return m_climateModel; }
	/*! Generated climate conditions, at most one per quantity. */
	const std::map<ClimateCond::condition_t, ClimateCond> & newClimateConditions() const { return m_newClimateConditions; }
	/*! Generated boundary conditions, at most one per type. */
	const std::map<BoundaryCond::condition_t, BoundaryCond> & newBoundaryConditions() const { return m_newBoundaryConditions; }

	/*! Generated climate conditions. */
	std::map<ClimateCond::condition_t, ClimateCond>		m_newClimateConditions;
	/*! Generated boundary conditions. */
	std::map<BoundaryCond::condition_t, BoundaryCond>	m_newBoundaryConditions;
	/*! The standard climate model. */
	std::shared_ptr<ClimateModelDataBase>				m_climateModel;
	/*! The type for which the model was set up. */
	InterfaceType										m_interfaceType;
};

/*! A new model for the interface type and the selection that belongs to it, owned by the
	caller; never null.
*/
InterfaceModelBase * interfaceModelCreator(const InterfaceType & interfaceType);

} // namespace HYGRION

#endif // HYGRION_InterfaceModelBaseH
