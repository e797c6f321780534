#ifndef HM_ModuleRegistryH
#define HM_ModuleRegistryH

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>

#include "HM_AbstractModuleBE.h"
#include "HM_AbstractModuleFlux.h"
#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! The one place that knows the concrete module classes.

	Creates a module from its identifier (the class name without the leading "Module": the
	identifier "BCFluxRain" creates ModuleBCFluxRain) and answers the questions of module
	selection: the inner flux modules a combination of balance equations needs, the boundary
	flux modules of a boundary condition, the source modules of a field condition, and three
	properties of a balance-equation identifier. Identifiers are compared exactly and
	case-sensitively.

	Balance-equation flags (the 'flags' arguments) are the OR of BalanceEquationTypes kinds;
	only the bits of energy, moisture, pollutant, air and salt are tested.

	The registry holds no state but the stand-in factory of the tests (below); all its
	operations are static and may be called from any thread.
*/
class ModuleRegistry {
public:
	/*! A test seam: creates stand-in modules in place of the registered classes. Each
		function returns a new module for the identifier, or null to leave the identifier to
		the registry's own table. Asked only for identifiers the registry knows; the created
		module's identifier() is checked as for every other module.
	*/
	class StandInFactory {
	public:
		virtual ~StandInFactory();
		virtual AbstractModuleBE * createModuleBE(const std::string & identifier);
		virtual AbstractModuleFlux * createModuleFlux(const std::string & identifier);
		virtual AbstractModuleSource * createModuleSource(const std::string & identifier);
	};

	/*! Installs the stand-in factory (null removes it). The caller keeps ownership and keeps it
		alive while it is installed. For tests only.
	*/
	static void setStandInFactory(StandInFactory * factory);

	/*! A new balance-equation module, handed over as the base that the model holds. Throws
		KOR::Exception ("[ModuleRegistry::createModuleBE]") for an unknown identifier and when
		the module answers another identifier.
	*/
	static std::unique_ptr<AbstractModuleBE> createModuleBE(const std::string & identifier);
	/*! A new inner or boundary flux module; errors as createModuleBE(). */
	static std::unique_ptr<AbstractModuleFlux> createModuleFlux(const std::string & identifier);
	/*! A new source module; errors as createModuleBE(). */
	static std::unique_ptr<AbstractModuleSource> createModuleSource(const std::string & identifier);

	/*! Adds the identifiers of the standard inner flux modules of the balance equations. */
	static void retrieveStandardFluxModules(unsigned int flags, bool anisotropic, std::set<std::string> & identifiers);
	/*! Adds the identifiers of the boundary flux modules that the boundary condition needs.
		A condition whose balance equation is missing adds nothing and gives a warning. Throws
		KOR::Exception for a condition kind without modules.
	*/
	static void retrieveBoundaryFluxModuleIdentifier(const HYGRION::BoundaryCond & bc, unsigned int flags,
													 bool anisotropic, std::set<std::string> & identifiers);
	/*! Adds the identifiers of the source modules that the field condition needs (with the
		salt balance, "SourceSaltCrystallization" for every condition). A condition whose
		balance equation is missing adds nothing else and gives a warning. Throws
		KOR::Exception for a condition kind without source module.
	*/
	static void retrieveSourceModuleIdentifier(const HYGRION::FieldCond & fc, unsigned int flags,
											   std::set<std::string> & identifiers);

	/*! True for the balance-equation identifiers whose module includes the air balance. */
	static bool hasAirBalanceIncluded(const std::string & beIdentifier);
	/*! True for the balance-equation identifiers whose module includes the moisture balance. */
	static bool hasMoistureBalanceIncluded(const std::string & beIdentifier);
	/*! True for the anisotropic balance-equation identifiers. */
	static bool isAnisotropic(const std::string & beIdentifier);

	/*! Every identifier createModuleBE() knows, in table order. */
	static std::vector<std::string> knownBEIdentifiers();
	/*! Every identifier createModuleFlux() knows (inner and boundary), in table order. */
	static std::vector<std::string> knownFluxIdentifiers();
	/*! Every identifier createModuleSource() knows, in table order. */
	static std::vector<std::string> knownSourceIdentifiers();
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleRegistryH
