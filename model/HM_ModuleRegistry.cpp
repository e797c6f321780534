#include "HM_ModuleRegistry.h"

#include <atomic>
#include <cstring>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_KeywordList.h>

#include "HM_BalanceEquationTypes.h"

// Module classes of the creation tables below, one include per class.
#include "HM_ModuleBCFluxAirConvectionEnthalpy.h"
#include "HM_ModuleBCFluxAirConvectionMoisture.h"
#include "HM_ModuleBCFluxAirConvectionMoistureEnthalpy.h"
#include "HM_ModuleBCFluxAirConvectionVOC.h"
#include "HM_ModuleBCFluxHeatConduction.h"
#include "HM_ModuleBCFluxLongWaveRadiation.h"
#include "HM_ModuleBCFluxMoistureEnthalpy.h"
#include "HM_ModuleBCFluxRain.h"
#include "HM_ModuleBCFluxRainEnthalpy.h"
#include "HM_ModuleBCFluxShortWaveRadiation.h"
#include "HM_ModuleBCFluxSolutionContact.h"
#include "HM_ModuleBCFluxVOCDiffusion.h"
#include "HM_ModuleBCFluxVaporDiffusion.h"
#include "HM_ModuleBCFluxWaterContact.h"
#include "HM_ModuleBCFluxWaterContactAnisotropic.h"
#include "HM_ModuleBEAirPollutant.h"
#include "HM_ModuleBEHeat.h"
#include "HM_ModuleBEHeatAir.h"
#include "HM_ModuleBEHeatAirMoisture.h"
#include "HM_ModuleBEHeatAirMoistureAnisotropic.h"
#include "HM_ModuleBEHeatAirPollutant.h"
#include "HM_ModuleBEHeatAnisotropic.h"
#include "HM_ModuleBEHeatMoisture.h"
#include "HM_ModuleBEHeatMoistureAnisotropic.h"
#include "HM_ModuleBEHeatMoistureSalt.h"
#include "HM_ModuleBEHeatPollutant.h"
#include "HM_ModuleBEMoisture.h"
#include "HM_ModuleBEMoistureAnisotropic.h"
#include "HM_ModuleBEPollutant.h"
#include "HM_ModuleFluxAirConvectionEnthalpy.h"
#include "HM_ModuleFluxAirConvectionMoisture.h"
#include "HM_ModuleFluxAirConvectionMoistureEnthalpy.h"
#include "HM_ModuleFluxAirConvectionVOC.h"
#include "HM_ModuleFluxHeatConduction.h"
#include "HM_ModuleFluxHeatConductionAnisotropic.h"
#include "HM_ModuleFluxLiquidConvection.h"
#include "HM_ModuleFluxLiquidConvectionAnisotropic.h"
#include "HM_ModuleFluxMoistureEnthalpy.h"
#include "HM_ModuleFluxSaltTransport.h"
#include "HM_ModuleFluxVOCDiffusion.h"
#include "HM_ModuleFluxVaporDiffusion.h"
#include "HM_ModuleFluxVaporDiffusionAnisotropic.h"
#include "HM_ModuleSourceAirChange.h"
#include "HM_ModuleSourceControlledHeating.h"
#include "HM_ModuleSourceEnergy.h"
#include "HM_ModuleSourceGroundWaterFlow.h"
#include "HM_ModuleSourceHeatExchanger.h"
#include "HM_ModuleSourceLongWaveRadExchange.h"
#include "HM_ModuleSourceMoisture.h"
#include "HM_ModuleSourceRainPenetration.h"
#include "HM_ModuleSourceSaltCrystallization.h"
#include "HM_ModuleSourceVOC.h"
#include "HM_ModuleSourceVolumeAbsorption.h"
#include "HM_ModuleSourceWaterConvection.h"
#include "HM_ModuleSourceWTAConvectionModel.h"

namespace HYGRION_MODEL {

namespace {

// *** Identifiers ***

/*! Every balance-equation identifier. */
const char * const BE_IDENTIFIERS[] = {
	"BEHeat", "BEHeatAir", "BEMoisture", "BEHeatMoisture", "BEHeatAirMoisture", "BEHeatAnisotropic",
	"BEMoistureAnisotropic", "BEHeatMoistureAnisotropic", "BEHeatAirMoistureAnisotropic", "BEHeatMoistureSalt",
	"BEPollutant", "BEHeatPollutant", "BEAirPollutant", "BEHeatAirPollutant"
};

/*! Every flux identifier: the inner flux modules, then the boundary flux modules. */
const char * const FLUX_IDENTIFIERS[] = {
	"FluxHeatConduction", "FluxVaporDiffusion", "FluxLiquidConvection", "FluxMoistureEnthalpy",
	"FluxAirConvectionEnthalpy", "FluxAirConvectionMoisture", "FluxAirConvectionMoistureEnthalpy",
	"FluxSaltTransport", "FluxHeatConductionAnisotropic", "FluxVaporDiffusionAnisotropic",
	"FluxLiquidConvectionAnisotropic", "FluxVOCDiffusion", "FluxAirConvectionVOC",
	"BCFluxHeatConduction", "BCFluxVaporDiffusion", "BCFluxMoistureEnthalpy", "BCFluxWaterContact",
	"BCFluxWaterContactAnisotropic", "BCFluxAirConvectionEnthalpy", "BCFluxAirConvectionMoisture",
	"BCFluxAirConvectionMoistureEnthalpy", "BCFluxLongWaveRadiation", "BCFluxShortWaveRadiation", "BCFluxRain",
	"BCFluxRainEnthalpy", "BCFluxSolutionContact", "BCFluxVOCDiffusion", "BCFluxAirConvectionVOC"
};

/*! Every source identifier. "SourceControlledHeating" is never selected from a field
	condition; a project reaches it through its user-defined source modules only.
*/
const char * const SOURCE_IDENTIFIERS[] = {
	"SourceSaltCrystallization", "SourceEnergy", "SourceMoisture", "SourceLongWaveRadExchange", "SourceAirChange",
	"SourceWTAConvectionModel", "SourceGroundWaterFlow", "SourceControlledHeating", "SourceVOC",
	"SourceRainPenetration", "SourceHeatExchanger", "SourceWaterConvection", "SourceVolumeAbsorption"
};


// *** Creation tables ***

template <typename Family>
struct Registration {
	// Compared by its text with the requested identifier. The tables fill it with string literals,
	// so nothing has to be released.
	const char *	m_identifier;
	// Returns a new object that the caller owns; create() puts it into a unique_ptr at once.
	Family *		(*m_create)();
};

/*! Creates the balance-equation module class M and hands it over as its base HandedAs (for
	classes with several balance-equation bases, the one the model holds).
*/
template <class M, class HandedAs = M>
AbstractModuleBE * newBE() {
	// The conversion to the abstract base runs in two steps, by way of HandedAs. For a class that
	// inherits AbstractModuleBE along several paths the direct conversion would be ambiguous and
	// would not compile. The choice also decides which base subobject the returned pointer refers
	// to: ModuleBEHeatAir, for instance, is handed over as its ModuleBEHeat part.
	HandedAs * module = new M;
	return module;
}

// Each instantiation is an ordinary function whose address fits Registration::m_create. M needs a
// default constructor and an unambiguous conversion to AbstractModuleFlux.
template <class M>
AbstractModuleFlux * newFlux() {
	return new M;
}

// The counterpart for sources, with the same demands on M.
template <class M>
AbstractModuleSource * newSource() {
	return new M;
}

// One line per module class, for example
//   { "BEHeatAir", &newBE<ModuleBEHeatAir, ModuleBEHeat> },
//   { "BCFluxRain", &newFlux<ModuleBCFluxRain> },
//   { "SourceEnergy", &newSource<ModuleSourceEnergy> },
// An identifier of the lists above without a line here is known but cannot be created yet.

const std::vector<Registration<AbstractModuleBE> > & beModules() {
	// Built at the first call and only once, even when several threads arrive together, and
	// independent of the initialisation order of other globals. A new line here also needs its
	// identifier in BE_IDENTIFIERS, because create() refuses unknown names before it looks at this
	// table.
	static const std::vector<Registration<AbstractModuleBE> > modules = {
		{ "BEHeat", &newBE<ModuleBEHeat> },
		{ "BEHeatAnisotropic", &newBE<ModuleBEHeatAnisotropic> },
		{ "BEMoisture", &newBE<ModuleBEMoisture> },
		{ "BEHeatMoisture", &newBE<ModuleBEHeatMoisture> },
		{ "BEMoistureAnisotropic", &newBE<ModuleBEMoistureAnisotropic> },
		{ "BEHeatMoistureAnisotropic", &newBE<ModuleBEHeatMoistureAnisotropic> },
		{ "BEHeatAir", &newBE<ModuleBEHeatAir, ModuleBEHeat> },
		{ "BEHeatAirMoisture", &newBE<ModuleBEHeatAirMoisture, ModuleBEHeatMoisture> },
		{ "BEHeatAirMoistureAnisotropic",
		  &newBE<ModuleBEHeatAirMoistureAnisotropic, ModuleBEHeatMoistureAnisotropic> },
		{ "BEHeatMoistureSalt", &newBE<ModuleBEHeatMoistureSalt> },
		{ "BEPollutant", &newBE<ModuleBEPollutant> },
		{ "BEHeatPollutant", &newBE<ModuleBEHeatPollutant, ModuleBEHeat> },
		{ "BEAirPollutant", &newBE<ModuleBEAirPollutant, ModuleBEPollutant> },
		{ "BEHeatAirPollutant", &newBE<ModuleBEHeatAirPollutant, ModuleBEHeat> },
	};
	return modules;
}

const std::vector<Registration<AbstractModuleFlux> > & fluxModules() {
	// The order of the lines has no meaning for the result, since the search goes by identifier.
	// If an identifier appeared twice, the first line would win.
	static const std::vector<Registration<AbstractModuleFlux> > modules = {
		{ "FluxHeatConduction", &newFlux<ModuleFluxHeatConduction> },
		{ "FluxHeatConductionAnisotropic", &newFlux<ModuleFluxHeatConductionAnisotropic> },
		{ "FluxLiquidConvection", &newFlux<ModuleFluxLiquidConvection> },
		{ "FluxLiquidConvectionAnisotropic", &newFlux<ModuleFluxLiquidConvectionAnisotropic> },
		{ "FluxVaporDiffusion", &newFlux<ModuleFluxVaporDiffusion> },
		{ "FluxVaporDiffusionAnisotropic", &newFlux<ModuleFluxVaporDiffusionAnisotropic> },
		{ "FluxMoistureEnthalpy", &newFlux<ModuleFluxMoistureEnthalpy> },
		{ "FluxAirConvectionEnthalpy", &newFlux<ModuleFluxAirConvectionEnthalpy> },
		{ "FluxAirConvectionMoisture", &newFlux<ModuleFluxAirConvectionMoisture> },
		{ "FluxAirConvectionMoistureEnthalpy", &newFlux<ModuleFluxAirConvectionMoistureEnthalpy> },
		{ "FluxAirConvectionVOC", &newFlux<ModuleFluxAirConvectionVOC> },
		{ "FluxSaltTransport", &newFlux<ModuleFluxSaltTransport> },
		{ "FluxVOCDiffusion", &newFlux<ModuleFluxVOCDiffusion> },
		{ "BCFluxVOCDiffusion", &newFlux<ModuleBCFluxVOCDiffusion> },
		{ "BCFluxHeatConduction", &newFlux<ModuleBCFluxHeatConduction> },
		{ "BCFluxVaporDiffusion", &newFlux<ModuleBCFluxVaporDiffusion> },
		{ "BCFluxMoistureEnthalpy", &newFlux<ModuleBCFluxMoistureEnthalpy> },
		{ "BCFluxWaterContact", &newFlux<ModuleBCFluxWaterContact> },
		{ "BCFluxWaterContactAnisotropic", &newFlux<ModuleBCFluxWaterContactAnisotropic> },
		{ "BCFluxRain", &newFlux<ModuleBCFluxRain> },
		{ "BCFluxRainEnthalpy", &newFlux<ModuleBCFluxRainEnthalpy> },
		{ "BCFluxShortWaveRadiation", &newFlux<ModuleBCFluxShortWaveRadiation> },
		{ "BCFluxLongWaveRadiation", &newFlux<ModuleBCFluxLongWaveRadiation> },
		{ "BCFluxSolutionContact", &newFlux<ModuleBCFluxSolutionContact> },
		// air convection across the boundary
		{ "BCFluxAirConvectionEnthalpy", &newFlux<ModuleBCFluxAirConvectionEnthalpy> },
		{ "BCFluxAirConvectionMoisture", &newFlux<ModuleBCFluxAirConvectionMoisture> },
		{ "BCFluxAirConvectionMoistureEnthalpy", &newFlux<ModuleBCFluxAirConvectionMoistureEnthalpy> },
		{ "BCFluxAirConvectionVOC", &newFlux<ModuleBCFluxAirConvectionVOC> },
	};
	return modules;
}

const std::vector<Registration<AbstractModuleSource> > & sourceModules() {
	// The text of a line must equal what the class returns from identifier(); a difference
	// compiles, but makes create() throw when the module is requested.
	static const std::vector<Registration<AbstractModuleSource> > modules = {
		{ "SourceEnergy", &newSource<ModuleSourceEnergy> },
		{ "SourceControlledHeating", &newSource<ModuleSourceControlledHeating> },
		{ "SourceHeatExchanger", &newSource<ModuleSourceHeatExchanger> },
		{ "SourceMoisture", &newSource<ModuleSourceMoisture> },
		{ "SourceVOC", &newSource<ModuleSourceVOC> },
		{ "SourceGroundWaterFlow", &newSource<ModuleSourceGroundWaterFlow> },
		{ "SourceWaterConvection", &newSource<ModuleSourceWaterConvection> },
		{ "SourceWTAConvectionModel", &newSource<ModuleSourceWTAConvectionModel> },
		{ "SourceLongWaveRadExchange", &newSource<ModuleSourceLongWaveRadExchange> },
		{ "SourceRainPenetration", &newSource<ModuleSourceRainPenetration> },
		{ "SourceSaltCrystallization", &newSource<ModuleSourceSaltCrystallization> },
		{ "SourceVolumeAbsorption", &newSource<ModuleSourceVolumeAbsorption> },
		// exchange of cavity air with outside air
		{ "SourceAirChange", &newSource<ModuleSourceAirChange> },
	};
	return modules;
}


// Not owned; null means that only the registered classes are used. Being atomic, the pointer can
// be exchanged while another thread reads it, but the factory object itself must live until every
// creation that uses it has ended.
std::atomic<ModuleRegistry::StandInFactory *> g_standInFactory(nullptr);

// The array is taken by reference, so that its length N is deduced and the lists need neither an
// end mark nor a separate count. The comparison is exact and case-sensitive: "beheat" does not
// match "BEHeat".
template <std::size_t N>
bool contains(const char * const (&identifiers)[N], const std::string & identifier) {
	for (const char * id : identifiers)
		if (identifier == id)
			return true;
	return false;
}

// Copies the names in the order of the list; identifiers + N is the end position just past the
// last one.
template <std::size_t N>
std::vector<std::string> toVector(const char * const (&identifiers)[N]) {
	return std::vector<std::string>(identifiers, identifiers + N);
}

/*! The module of a known identifier: the stand-in's when a stand-in factory makes one, else the
	registered class's; checks the module's own identifier. 'kind' names the family in the
	error message ("BE", "flux", "source").
*/
template <typename Family, std::size_t N>
std::unique_ptr<Family> create(const std::string & identifier, const char * const (&known)[N], const char * kind,
							   const std::vector<Registration<Family> > & registrations,
							   Family * (ModuleRegistry::StandInFactory::*standIn)(const std::string &),
							   const char * functionId)
{
	if (!contains(known, identifier))
		throw KOR::Exception(KOR::FormatString("There is no %1 module known with identifier '%2'.")
							 .arg(kind).arg(identifier), functionId);

	std::unique_ptr<Family> module;
	// The pointer is loaded once, so the test and the call use the same factory even if
	// setStandInFactory() runs in between. The call through the member pointer is still virtual
	// and reaches the override of the derived factory. The unique_ptr takes ownership of the
	// result.
	if (ModuleRegistry::StandInFactory * factory = g_standInFactory.load())
		module.reset((factory->*standIn)(identifier));
	// A null result of the factory means that it has no replacement for this identifier; the
	// registered class is then used.
	if (!module) {
		for (const Registration<Family> & r : registrations) {
			if (identifier == r.m_identifier) {
				module.reset(r.m_create());
				break;
			}
		}
	}
	if (!module)
		throw KOR::Exception(KOR::FormatString("Module '%1' is not available in this build.").arg(identifier),
							 functionId);

	const char * own = module->identifier();
	// The null test has to come first, since comparing a std::string with a null pointer is
	// undefined.
	if (own == nullptr || identifier != own)
		throw KOR::Exception(KOR::FormatString("Module instantiated for identifier '%1' returns mismatching "
											   "identifier '%2'.").arg(identifier).arg(own == nullptr ? "" : own),
							 functionId);
	return module;
}

// Adding a name that the set already holds changes nothing, so several conditions may ask for the
// same module.
void add(std::set<std::string> & identifiers, const char * identifier) {
	identifiers.insert(identifier);
}

} // namespace


// *** Stand-in factory ***

ModuleRegistry::StandInFactory::~StandInFactory() {
}

// The default of all three methods is null, "no replacement". A derived factory overrides only the
// families it wants to replace.
AbstractModuleBE * ModuleRegistry::StandInFactory::createModuleBE(const std::string &) {
	return nullptr;
}

AbstractModuleFlux * ModuleRegistry::StandInFactory::createModuleFlux(const std::string &) {
	return nullptr;
}

AbstractModuleSource * ModuleRegistry::StandInFactory::createModuleSource(const std::string &) {
	return nullptr;
}

void ModuleRegistry::setStandInFactory(StandInFactory * factory) {
	// Affects later creations only; existing modules stay as they are. Null switches back to the
	// registered classes. The caller keeps ownership of the factory.
	g_standInFactory.store(factory);
}


// *** Creation ***

std::unique_ptr<AbstractModuleBE> ModuleRegistry::createModuleBE(const std::string & identifier) {
	// The list, the table and the factory method must belong to the same family. The template ties
	// the types of table and method together, but the list is plain text and would be accepted
	// from any family.
	return create(identifier, BE_IDENTIFIERS, "BE", beModules(), &StandInFactory::createModuleBE,
				  "[ModuleRegistry::createModuleBE]");
}


std::unique_ptr<AbstractModuleFlux> ModuleRegistry::createModuleFlux(const std::string & identifier) {
	// Inner and boundary fluxes are one family with a common base class, so "Flux..." and
	// "BCFlux..." names are both created here.
	return create(identifier, FLUX_IDENTIFIERS, "flux", fluxModules(), &StandInFactory::createModuleFlux,
				  "[ModuleRegistry::createModuleFlux]");
}


std::unique_ptr<AbstractModuleSource> ModuleRegistry::createModuleSource(const std::string & identifier) {
	return create(identifier, SOURCE_IDENTIFIERS, "source", sourceModules(), &StandInFactory::createModuleSource,
				  "[ModuleRegistry::createModuleSource]");
}


// *** Selection ***

void ModuleRegistry::retrieveStandardFluxModules(unsigned int flags, bool anisotropic,
												 std::set<std::string> & identifiers)
{
	// The flags are independent bits and are tested one by one. Names are added to what the set
	// already holds; it is not cleared. Example: heat and moisture without anisotropy give
	// "FluxHeatConduction", "FluxLiquidConvection", "FluxVaporDiffusion" and
	// "FluxMoistureEnthalpy".
	const bool heat = (flags & BET_HEAT) != 0;
	const bool moisture = (flags & BET_MOISTURE) != 0;
	const bool pollutant = (flags & BET_POLLUTANT) != 0;
	const bool air = (flags & BET_AIR) != 0;
	const bool salt = (flags & BET_SALT) != 0;

	if (heat)
		add(identifiers, anisotropic ? "FluxHeatConductionAnisotropic" : "FluxHeatConduction");
	if (moisture) {
		// In this function only heat conduction, liquid convection and vapour diffusion have
		// direction-dependent variants. Exactly one variant is added, so the same transport is not
		// counted twice.
		add(identifiers, anisotropic ? "FluxLiquidConvectionAnisotropic" : "FluxLiquidConvection");
		add(identifiers, anisotropic ? "FluxVaporDiffusionAnisotropic" : "FluxVaporDiffusion");
	}
	// The moisture fluxes carry enthalpy, which matters only if a heat balance receives it.
	if (heat && moisture)
		add(identifiers, "FluxMoistureEnthalpy");
	if (air && heat)
		add(identifiers, "FluxAirConvectionEnthalpy");
	if (air && moisture)
		add(identifiers, "FluxAirConvectionMoisture");
	// Comes in addition to the two air convection modules above: with air, heat and moisture all
	// three are selected.
	if (air && moisture && heat)
		add(identifiers, "FluxAirConvectionMoistureEnthalpy");
	if (air && pollutant)
		add(identifiers, "FluxAirConvectionVOC");
	if (salt)
		add(identifiers, "FluxSaltTransport");
	if (pollutant)
		add(identifiers, "FluxVOCDiffusion");
}


void ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(const HYGRION::BoundaryCond & bc, unsigned int flags,
														  bool anisotropic, std::set<std::string> & identifiers)
{
	const char * const FUNC_ID = "[ModuleRegistry::retrieveBoundaryFluxModuleIdentifier]";
	const bool heat = (flags & BET_HEAT) != 0;
	const bool moisture = (flags & BET_MOISTURE) != 0;
	const bool pollutant = (flags & BET_POLLUTANT) != 0;
	const bool air = (flags & BET_AIR) != 0;
	const bool salt = (flags & BET_SALT) != 0;

	// Set by each known type to whether its balance equation is present. If it stays false, the
	// condition is skipped with a warning at the end, whereas an unknown type throws.
	bool required = false;
	switch (bc.m_type) {
		case HYGRION::BoundaryCond::BC_HEAT_CONDUCTION :
			required = heat;
			if (required)
				add(identifiers, "BCFluxHeatConduction");
			break;
		case HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION :
			required = moisture;
			if (required) {
				add(identifiers, "BCFluxVaporDiffusion");
				add(identifiers, "BCFluxMoistureEnthalpy");
			}
			break;
		case HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN :
			required = moisture;
			if (required) {
				add(identifiers, "BCFluxRain");
				// The enthalpy of the rain needs the heat balance besides the moisture balance
				// that the rain itself needs.
				if (heat)
					add(identifiers, "BCFluxRainEnthalpy");
			}
			break;
		case HYGRION::BoundaryCond::BC_SHORT_WAVE_RADIATION :
			required = heat;
			if (required)
				add(identifiers, "BCFluxShortWaveRadiation");
			break;
		case HYGRION::BoundaryCond::BC_LONG_WAVE_RADIATION :
			required = heat;
			if (required)
				add(identifiers, "BCFluxLongWaveRadiation");
			break;
		case HYGRION::BoundaryCond::BC_WATER_CONTACT :
			required = moisture;
			if (required) {
				// The only boundary module here with an anisotropic variant.
				add(identifiers, anisotropic ? "BCFluxWaterContactAnisotropic" : "BCFluxWaterContact");
				// The vapour diffusion condition adds this name too; the set keeps it once, so a
				// model with both conditions gets one such module.
				add(identifiers, "BCFluxMoistureEnthalpy");
			}
			break;
		case HYGRION::BoundaryCond::BC_AIR_CONVECTION :
			// Only the air balance decides whether the condition is used. What the air carries
			// across the boundary is then selected per balance: with heat and moisture three
			// modules, with pollutant alone one.
			required = air;
			if (required) {
				if (heat)
					add(identifiers, "BCFluxAirConvectionEnthalpy");
				if (moisture)
					add(identifiers, "BCFluxAirConvectionMoisture");
				if (moisture && heat)
					add(identifiers, "BCFluxAirConvectionMoistureEnthalpy");
				if (pollutant)
					add(identifiers, "BCFluxAirConvectionVOC");
			}
			break;
		case HYGRION::BoundaryCond::BC_VOC_DIFFUSION :
			required = pollutant;
			if (required)
				add(identifiers, "BCFluxVOCDiffusion");
			break;
		case HYGRION::BoundaryCond::BC_SOLUTION_CONTACT :
			required = salt;
			if (required)
				add(identifiers, "BCFluxSolutionContact");
			break;
		default : {
			// the keyword of the kind; a kind outside the keyword list is shown as its number
			std::string kind;
			// The look-up's own exception is caught here, so that the caller gets the message
			// about the boundary condition and not one about the keyword list.
			try {
				kind = HYGRION::KeywordList::Keyword("BoundaryCond::condition_t", bc.m_type);
			}
			catch (KOR::Exception &) {
				kind = KOR::FormatString("%1").arg(static_cast<int>(bc.m_type)).str();
			}
			throw KOR::Exception(KOR::FormatString("Invalid or unsupported boundary condition type '%1'.").arg(kind),
								 FUNC_ID);
		}
	}
	// Not an error: the calculation goes on without the condition. Example: wind-driven rain in a
	// model that balances only heat adds no module and ends here.
	if (!required)
		KOR::KOR_Message(KOR::FormatString("Boundary condition '%1' is ignored because required balance equation is "
										   "not enabled.").arg(bc.m_name), KOR::MSG_WARNING, FUNC_ID, -1);
}


void ModuleRegistry::retrieveSourceModuleIdentifier(const HYGRION::FieldCond & fc, unsigned int flags,
													std::set<std::string> & identifiers)
{
	const char * const FUNC_ID = "[ModuleRegistry::retrieveSourceModuleIdentifier]";
	const bool heat = (flags & BET_HEAT) != 0;
	const bool moisture = (flags & BET_MOISTURE) != 0;
	const bool pollutant = (flags & BET_POLLUTANT) != 0;
	const bool salt = (flags & BET_SALT) != 0;

	// a salt model gets its crystallisation source with its first field condition of any kind
	if (salt)
		add(identifiers, "SourceSaltCrystallization");

	bool required = false;
	// Each case sets it and the default throws, so it is not null when it is added below.
	const char * identifier = nullptr;
	switch (fc.m_type) {
		case HYGRION::FieldCond::FC_ENERGY_SOURCE :			required = heat; identifier = "SourceEnergy"; break;
		case HYGRION::FieldCond::FC_WATER_SOURCE :			required = moisture; identifier = "SourceMoisture"; break;
		case HYGRION::FieldCond::FC_LONG_WAVE_RADIATION :	required = heat; identifier = "SourceLongWaveRadExchange"; break;
		// One of the three balances is enough, and the air balance is not asked for: a model with
		// moisture alone gets this source as well.
		case HYGRION::FieldCond::FC_AIR_CHANGE :			required = heat || moisture || pollutant; identifier = "SourceAirChange"; break;
		// Here too either balance suffices, as for the rain source below.
		case HYGRION::FieldCond::FC_CONVECTIVE_SOURCE :		required = heat || moisture; identifier = "SourceWTAConvectionModel"; break;
		case HYGRION::FieldCond::FC_GROUND_WATER_FLOW :		required = heat; identifier = "SourceGroundWaterFlow"; break;
		case HYGRION::FieldCond::FC_VOC_SOURCE :			required = pollutant; identifier = "SourceVOC"; break;
		case HYGRION::FieldCond::FC_RAIN_SOURCE :			required = heat || moisture; identifier = "SourceRainPenetration"; break;
		case HYGRION::FieldCond::FC_HEAT_EXCHANGER :		required = heat; identifier = "SourceHeatExchanger"; break;
		case HYGRION::FieldCond::FC_WATER_CONVECTION :		required = heat; identifier = "SourceWaterConvection"; break;
		case HYGRION::FieldCond::FC_VOLUME_ABSORPTION :		required = heat; identifier = "SourceVolumeAbsorption"; break;
		default :
			// An unknown type is refused even if no balance would use it, unlike a known type
			// without its balance, which only causes the warning below.
			throw KOR::Exception(KOR::FormatString("Implementation (source module) missing for field condition '%1'.")
								 .arg(fc.m_name), FUNC_ID);
	}
	if (required)
		add(identifiers, identifier);
	else
		KOR::KOR_Message(KOR::FormatString("Field condition '%1' is ignored because required balance equation is not "
										   "enabled.").arg(fc.m_name), KOR::MSG_WARNING, FUNC_ID, -1);
}


// *** Properties of balance-equation identifiers ***

bool ModuleRegistry::hasAirBalanceIncluded(const std::string & beIdentifier) {
	// This and the next two functions compare whole names and do not search for parts such as
	// "Air". An unknown name gives false without an error, so a new balance-equation identifier
	// has to be entered by hand in each function that applies to it.
	return beIdentifier == "BEHeatAir" || beIdentifier == "BEHeatAirMoisture"
		|| beIdentifier == "BEHeatAirMoistureAnisotropic" || beIdentifier == "BEAirPollutant"
		|| beIdentifier == "BEHeatAirPollutant";
}


bool ModuleRegistry::hasMoistureBalanceIncluded(const std::string & beIdentifier) {
	// The salt model counts as a moisture model. "BEAirPollutant" and the other pollutant
	// identifiers do not, although some of them include air.
	return beIdentifier == "BEMoisture" || beIdentifier == "BEHeatMoisture" || beIdentifier == "BEHeatAirMoisture"
		|| beIdentifier == "BEMoistureAnisotropic" || beIdentifier == "BEHeatMoistureAnisotropic"
		|| beIdentifier == "BEHeatAirMoistureAnisotropic" || beIdentifier == "BEHeatMoistureSalt";
}


bool ModuleRegistry::isAnisotropic(const std::string & beIdentifier) {
	// "BEHeatAirMoistureAnisotropic" is the one name for which all three functions return true.
	return beIdentifier == "BEHeatAnisotropic" || beIdentifier == "BEMoistureAnisotropic"
		|| beIdentifier == "BEHeatMoistureAnisotropic" || beIdentifier == "BEHeatAirMoistureAnisotropic";
}


// *** Known identifiers ***

std::vector<std::string> ModuleRegistry::knownBEIdentifiers() {
	// The caller receives its own copy and may sort or change it without affecting the look-ups.
	return toVector(BE_IDENTIFIERS);
}


std::vector<std::string> ModuleRegistry::knownFluxIdentifiers() {
	// Says which names are accepted, not that each has a class: the result comes from the list,
	// not from the creation table.
	return toVector(FLUX_IDENTIFIERS);
}


std::vector<std::string> ModuleRegistry::knownSourceIdentifiers() {
	// Also contains "SourceControlledHeating", so the list is wider than what
	// retrieveSourceModuleIdentifier() can select.
	return toVector(SOURCE_IDENTIFIERS);
}

} // namespace HYGRION_MODEL
