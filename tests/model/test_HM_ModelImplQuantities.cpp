#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModelQuantity.h>

#include "StandInModules.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
using HYGRION_MODEL::ModelQuantity;
using KOR::Quantity;

namespace {

// The function id that setupQuantities puts on its messages and exceptions. The tests use it to
// pick out its messages and to tell where an exception was raised.
const char * const SETUP_ID = "[ModelImpl::setupQuantities]";

/*! A heat and moisture model with one boundary condition (heat conduction) and one field
	condition (energy source): flux modules BCFluxHeatConduction, FluxHeatConduction,
	FluxLiquidConvection, FluxVaporDiffusion and FluxMoistureEnthalpy in this order, source module
	SourceEnergy; the stand-ins offer the quantities set here.
*/
class QuantityTest : public ::testing::Test {
protected:
	void SetUp() override {
		using namespace HYGRION_MODEL;
		HYGRION::Project & project = m_model->m_project;
		project.m_init.m_balanceEquationModule = "BEHeatMoisture";
		HYGRION::BoundaryCond bc;
		bc.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
		bc.m_name = "bc";
		project.m_conditions.m_bcList.push_back(bc);
		HYGRION::FieldCond fc;
		fc.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
		fc.m_name = "fc";
		project.m_conditions.m_fcList.push_back(fc);

		const BalanceEquationTypes H = BET_HEAT, M = BET_MOISTURE;
		// Keyed by module name; an entry holds type, name and, where it matters, the balance
		// equation. FluxLiquidConvection repeats the FluxHeatConduction of the module before it,
		// which provokes the "already provided" message and makes two modules share a slot.
		m_factory.m_quantities = {
			{"BEHeatMoisture", {{Quantity::STATE, "Temperature"}, {Quantity::STATE, "RelativeHumidity"},
								{Quantity::STATE, "MoistureMassDensity"}}},
			{"BCFluxHeatConduction", {{Quantity::BCFLUX, "FluxHeatConduction", H}}},
			{"FluxHeatConduction", {{Quantity::FLUX, "FluxHeatConduction", H}}},
			{"FluxLiquidConvection", {{Quantity::FLUX, "FluxLiquidConvection", M},
									  {Quantity::FLUX, "FluxEnthalpyLiquidConvection", H},
									  {Quantity::FLUX, "FluxHeatConduction", H}}},
			// a quantity of no equation (BET_NONE) and one of an equation that is not computed
			{"FluxVaporDiffusion", {{Quantity::FLUX, "FluxVaporDiffusion", M}, {Quantity::FLUX, "FluxAirConvection"},
									{Quantity::FLUX, "FluxVOCDiffusion", pollutantEquation(0)}}},
			{"FluxMoistureEnthalpy", {{Quantity::FLUX, "FluxEnthalpyVaporDiffusion", H}}},
			// a source of no equation (0)
			{"SourceEnergy", {{Quantity::SOURCE, "ThermalLoad", H},
							  {Quantity::SOURCE, "WaterConvectionRealVelocity", static_cast<BalanceEquationTypes>(0)}}},
		};
		// These two modules offer a quantity whose equation is not computed, and the warning about
		// it quotes the module's description, so both need a known text.
		m_factory.m_descriptions = {{"FluxVaporDiffusion", "Vapour diffusion (KOR)"},
									{"SourceEnergy", "Energy source (KOR)"}};
		m_model->readQuantityDefinitions(nullptr);
		m_model->setupEquations();
		m_model->setupModules();
	}

	// Keeps the order of the list, so that comparing the names also checks the slot numbers.
	static std::vector<std::string> names(const std::vector<ModelQuantity> & list) {
		std::vector<std::string> result;
		for (const ModelQuantity & q : list)
			result.push_back(q.m_name);
		return result;
	}

	// Members are destroyed in reverse order, so the model goes first, while the factory and the
	// message capture still exist. Keep m_model last.
	test::StandInFactory			m_factory;
	test::MessageCapture			m_capture;
	std::unique_ptr<ModelImpl>		m_model{new ModelImpl};
};

} // namespace


TEST_F(QuantityTest, SlotsSumsAndMessages) {
	// What the modules ask for when setupQuantities resolves their quantities. The slots found
	// appear in m_resolved under the same module name and in the order asked.
	m_factory.m_resolve = {
		{"FluxHeatConduction", {{Quantity::FLUX, "FluxHeatConduction"}}},
		{"FluxLiquidConvection", {{Quantity::FLUX, "FluxHeatConduction"}, {Quantity::FLUX, "FluxLiquidConvection"}}},
		{"BCFluxHeatConduction", {{Quantity::BCFLUX, "FluxHeatConduction"}, {Quantity::STATE, "Temperature"}}},
		{"SourceEnergy", {{Quantity::SOURCE, "ThermalLoad"}}},
	};
	// Drops what was captured during SetUp, so that the messages judged below come from
	// setupQuantities.
	m_capture.m_entries.clear();
	m_model->setupQuantities();

	// slots: the sums of heat and moisture first, then the module quantities by equation, those of
	// no computed equation last
	EXPECT_EQ(names(m_model->m_stateQuantities),
			  std::vector<std::string>({"MoistureMassDensity", "RelativeHumidity", "Temperature"}));
	// Slots 0 and 1 are the sums, 2 to 4 belong to heat, 5 and 6 to moisture, 7 and 8 to no
	// computed equation. Within an equation the names are in alphabetical order, not in the order
	// of the modules.
	EXPECT_EQ(names(m_model->m_fluxQuantities), std::vector<std::string>({
		"TotalFluxHeat", "TotalFluxMoisture", "FluxEnthalpyLiquidConvection", "FluxEnthalpyVaporDiffusion",
		"FluxHeatConduction", "FluxLiquidConvection", "FluxVaporDiffusion", "FluxAirConvection", "FluxVOCDiffusion"}));
	// Moisture gets its sum although no boundary module offers a moisture flux; the sums follow
	// the computed equations, not the offers. The same holds for the sources.
	EXPECT_EQ(names(m_model->m_bcFluxQuantities),
			  std::vector<std::string>({"TotalFluxHeat", "TotalFluxMoisture", "FluxHeatConduction"}));
	EXPECT_EQ(names(m_model->m_sourceQuantities), std::vector<std::string>({
		"TotalSourceHeat", "TotalSourceMoisture", "ThermalLoad", "WaterConvectionRealVelocity"}));
	// Together 3 + 9 + 3 + 4 = 19 slots. Six of them are sums, two each for fluxes, boundary
	// fluxes and sources, which leaves the 13 quantities that the modules offer.
	EXPECT_EQ(m_model->m_nStateQuantities, 3u);
	EXPECT_EQ(m_model->m_nFluxQuantities, 9u);
	EXPECT_EQ(m_model->m_nBCFluxQuantities, 3u);
	EXPECT_EQ(m_model->m_nSourceQuantities, 4u);
	// Counts the summed quantities of heat and moisture, without the sums themselves and without
	// those of no computed equation: 2 sums + 3 + 2 + 2 left over = 9 flux slots.
	EXPECT_EQ(m_model->m_nFluxQuantitiesPerEquation, std::vector<unsigned int>({3, 2}));
	EXPECT_EQ(m_model->m_nBCFluxQuantitiesPerEquation, std::vector<unsigned int>({1, 0}));
	EXPECT_EQ(m_model->m_nSourceQuantitiesPerEquation, std::vector<unsigned int>({1, 0}));
	EXPECT_EQ(m_model->m_fluxQuantities[0].m_balanceEquation, HYGRION_MODEL::BET_HEAT);
	EXPECT_EQ(m_model->m_fluxQuantities[1].m_balanceEquation, HYGRION_MODEL::BET_MOISTURE);
	// the FLUX and the BCFLUX "FluxHeatConduction" are two quantities; the duplicate is one
	EXPECT_EQ(m_model->m_modelQuantities.size(), 13u);

	// the summation quantities are defined from now on
	const Quantity & totalHeat = m_model->m_quantityManager.quantity(Quantity::BCFLUX, "TotalFluxHeat");
	EXPECT_EQ(totalHeat.m_description, "Summation flux for balance equation Heat");
	EXPECT_EQ(totalHeat.m_unit.name(), "W/m2");
	EXPECT_EQ(m_model->m_quantityManager.quantity(Quantity::SOURCE, "TotalSourceMoisture").m_unit.name(), "kg/m3s");

	// the modules got their slots; two modules share one
	EXPECT_EQ(m_factory.m_resolved["FluxHeatConduction"], std::vector<unsigned int>({4}));
	// Slot 4 is the heat conduction flux, which the FluxHeatConduction module also got, so both
	// modules refer to the same entry.
	EXPECT_EQ(m_factory.m_resolved["FluxLiquidConvection"], std::vector<unsigned int>({4, 5}));
	// The two equal numbers mean different things, because slots are counted separately for each
	// type: the boundary flux is 2 after the two sums, and Temperature is 2 as the third state.
	EXPECT_EQ(m_factory.m_resolved["BCFluxHeatConduction"], std::vector<unsigned int>({2, 2}));
	EXPECT_EQ(m_factory.m_resolved["SourceEnergy"], std::vector<unsigned int>({2}));

	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : m_capture.m_entries)
		if (e.functionId == SETUP_ID)
			texts.push_back(e.text);
	// The order counts as well as the text. FluxAirConvection, with BET_NONE, gets a slot note but
	// no warning, whereas FluxVOCDiffusion and the source with equation 0 get both.
	EXPECT_EQ(texts, std::vector<std::string>({
		"\n", "Initializing quantities\n",
		"Quantity FluxHeatConduction already provided by previously initialized module.\n",
		"Quantity FluxVOCDiffusion requires a balance equation that was not selected for computation. "
			"Corresponding flux module 'Vapour diffusion (KOR)' will only be used for outputs.",
		"Quantity WaterConvectionRealVelocity requires a balance equation that was not selected for computation. "
			"Corresponding source module 'Energy source (KOR)' will only be used for outputs.",
		"Flux in slot 7 is not summed up into any balance equation.\n",
		"Flux in slot 8 is not summed up into any balance equation.\n",
		"Source in slot 3 is not summed up into any balance equation.\n",
		"3 States\n",
		"  [0] MoistureMassDensity 'Moisture mass density'\n",
		"  [1] RelativeHumidity 'Relative humidity'\n",
		"  [2] Temperature 'Temperature'\n",
		"9 Internal Fluxes\n",
		"  [0] TotalFluxHeat 'Summation flux for balance equation Heat'\n",
		"  [1] TotalFluxMoisture 'Summation flux for balance equation Moisture'\n",
		"  [2] FluxEnthalpyLiquidConvection 'Enthalpy flux by liquid convection'\n",
		"  [3] FluxEnthalpyVaporDiffusion 'Enthalpy flux by vapor diffusion'\n",
		"  [4] FluxHeatConduction 'Heat conduction flux'\n",
		"  [5] FluxLiquidConvection 'Liquid water flux'\n",
		"  [6] FluxVaporDiffusion 'Vapor diffusion flux'\n",
		"  [7] FluxAirConvection 'Dry air mass flux'\n",
		"  [8] FluxVOCDiffusion 'VOC diffusion flux'\n",
		"3 Boundary Condition Fluxes\n",
		"  [0] TotalFluxHeat 'Summation flux for balance equation Heat'\n",
		"  [1] TotalFluxMoisture 'Summation flux for balance equation Moisture'\n",
		"  [2] FluxHeatConduction 'Heat conduction flux'\n",
		"4 Sources\n",
		"  [0] TotalSourceHeat 'Summation source for balance equation Heat'\n",
		"  [1] TotalSourceMoisture 'Summation source for balance equation Moisture'\n",
		"  [2] ThermalLoad 'Source: Thermal load/Heat gain'\n",
		"  [3] WaterConvectionRealVelocity 'Source water convection: calculated convection velocity'\n",
	}));
	// warnings at level 1, slot notes and list entries at level 2, list titles at level 1
	for (const test::MessageCapture::Entry & e : m_capture.m_entries) {
		if (e.functionId != SETUP_ID)
			continue;
		// The prefix also matches the "already provided" text, which is a warning too. Comparing
		// from position 0 is valid for texts shorter than the prefix, such as the lone line break.
		const bool warning = e.text.compare(0, 9, "Quantity ") == 0;
		EXPECT_EQ(e.type, warning ? KOR::MSG_WARNING : KOR::MSG_PROGRESS) << e.text;
		// Details are the list entries, which start with an indented bracket, and the notes on
		// slots that are not summed up.
		const bool detail = e.text.compare(0, 3, "  [") == 0 || e.text.find(" in slot ") != std::string::npos;
		EXPECT_EQ(e.level, detail ? 2 : 1) << e.text;
	}
}


TEST_F(QuantityTest, LookupErrors) {
	// an INTERFACE quantity needs a definition, gets no slot and cannot be looked up
	m_model->m_quantityManager.read("INTERFACE HeatFlowInterface [W] 'Heat flow across an interface'\n");
	// Has to come before setupQuantities, which collects the offers. The definition read above
	// keeps that call from failing as in the UndefinedQuantity test.
	m_factory.m_quantities["FluxMoistureEnthalpy"].push_back(ModelQuantity(Quantity::INTERFACE, "HeatFlowInterface"));
	m_model->setupQuantities();
	EXPECT_EQ(m_model->m_modelQuantities.count(ModelQuantity(Quantity::INTERFACE, "HeatFlowInterface")), 1u);

	std::string where;
	// The lookup fails because of the type, not because the quantity is unknown: it was collected,
	// as the count above shows. The message gives the type as a number.
	EXPECT_EQ(test::exceptionText([&] { m_model->resolveQuantityIndex(Quantity(Quantity::INTERFACE, "HeatFlowInterface")); },
								  &where),
			  "Unknown quantity HeatFlowInterface of type '4' found. Not implemented yet!");
	EXPECT_EQ(where, "[ModelImpl::resolveQuantityIndex]");
	// a name that exists only as another type
	EXPECT_EQ(test::exceptionText([&] { m_model->resolveQuantityIndex(Quantity(Quantity::STATE, "ThermalLoad")); }, &where),
			  "Quantity with ID name 'ThermalLoad' is not defined or not being calculated with the currently selected "
			  "set of calculation modules.");
	EXPECT_EQ(where, "[ModelImpl::resolveQuantityIndex]");
	// The same name as in the failed lookup, now with its real type. Slot 2 follows the two source
	// sums; Temperature below is also 2, but as the last of three states, which have no sums.
	EXPECT_EQ(m_model->resolveQuantityIndex(Quantity(Quantity::SOURCE, "ThermalLoad")), 2u);
	EXPECT_EQ(m_model->resolveQuantityIndex(Quantity(Quantity::STATE, "Temperature")), 2u);
}


TEST_F(QuantityTest, UndefinedQuantity) {
	// Offered by a module but without a definition in the quantity manager. The setup must stop
	// and name the quantity together with its type.
	m_factory.m_quantities["FluxHeatConduction"].push_back(ModelQuantity(Quantity::FLUX, "FluxOfNothing",
																		 HYGRION_MODEL::BET_HEAT));
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { m_model->setupQuantities(); }, &where), "Quantity 'FLUX::FluxOfNothing' is not defined.");
	EXPECT_EQ(where, SETUP_ID);
}


TEST_F(QuantityTest, ModuleCannotResolve) {
	const struct {
		const char * module;
		const char * context;
	} cases[] = {
		{"BEHeatMoisture", "Error resolving quantities used by balance equation module."},
		{"FluxMoistureEnthalpy", "Error resolving quantities used by a flux module."},
		{"SourceEnergy", "Error resolving quantities used by a source module."},
	};
	// The rounds share one model, so setupQuantities must be able to run again after it has thrown
	// and get as far as resolving once more.
	for (const auto & c : cases) {
		// Without this the module of the previous round would still ask for FluxRain and could
		// fail first, with the wrong context text.
		m_factory.m_resolve.clear();
		m_factory.m_resolve[c.module] = {{Quantity::FLUX, "FluxRain"}};
		const KOR::Exception ex = test::thrown([&] { m_model->setupQuantities(); });
		// The stack lists the cause first and then the context added by setupQuantities, whose id
		// is the location of the exception.
		EXPECT_EQ(test::stackTexts(ex), std::vector<std::string>({
			"Quantity with ID name 'FluxRain' is not defined or not being calculated with the currently selected set "
			"of calculation modules.", c.context})) << c.module;
		EXPECT_EQ(std::string(ex.location()), SETUP_ID);
	}
}


TEST_F(QuantityTest, AvailableQuantityNames) {
	ModelImpl * self = ModelImpl::m_self;
	// The fixture's model has not run setupQuantities here, so the names cannot come from its slot
	// lists. A name offered under two types appears once: 13 quantities share 12 names, and the
	// two flux sums make 14.
	const std::set<std::string> names = ModelImpl::availableQuantityNames(m_model->m_project);
	// The static call must leave the current model instance as it found it.
	EXPECT_EQ(ModelImpl::m_self, self);
	// the names of the catalogue and the summed fluxes; no summed sources
	EXPECT_EQ(names, std::set<std::string>({
		"FluxAirConvection", "FluxEnthalpyLiquidConvection", "FluxEnthalpyVaporDiffusion", "FluxHeatConduction",
		"FluxLiquidConvection", "FluxVOCDiffusion", "FluxVaporDiffusion", "MoistureMassDensity", "RelativeHumidity",
		"Temperature", "ThermalLoad", "TotalFluxHeat", "TotalFluxMoisture", "WaterConvectionRealVelocity"}));
	// the facade passes them on in order
	const std::vector<std::string> list = HYGRION_MODEL::Model::availableQuantityNames(m_model->m_project);
	// The set is sorted by character code, so capitals come before small letters and
	// FluxVOCDiffusion stands before FluxVaporDiffusion. The vector must keep that order.
	EXPECT_EQ(list, std::vector<std::string>(names.begin(), names.end()));
}


TEST(SummationQuantities, NamesDescriptionsUnits) {
	using namespace HYGRION_MODEL;
	const struct {
		// A plain number rather than the enumeration, so that the table can hold offsets such as
		// BET_SALT + 2 and values without a name. Those appear in decimal: 0x02000005 is 33554432
		// + 5 = 33554437.
		unsigned int	equation;
		const char *	kind;			// flux name suffix
		// Differs from the flux suffix in one case: the equation after BET_POLLUTANT is called
		// PollutantSolid for fluxes and PollutantEmission for sources.
		const char *	sourceKind;		// source name suffix
		const char *	fluxUnit;
		const char *	sourceUnit;
	} cases[] = {
		{BET_HEAT, "Heat", "Heat", "W/m2", "W/m3"},
		{BET_MOISTURE, "Moisture", "Moisture", "kg/m2s", "kg/m3s"},
		{BET_AIR, "Air", "Air", "kg/m2s", "kg/m3s"},
		{BET_POLLUTANT, "Pollutant", "Pollutant", "kg/m2s", "kg/m3s"},
		{BET_POLLUTANT + 1, "PollutantSolid", "PollutantEmission", "kg/m2s", "kg/m3s"},
		{BET_SALT, "Salt", "Salt", "kg/m2s", "kg/m3s"},
		{BET_SALT + 2, "Salt2", "Salt2", "kg/m2s", "kg/m3s"},
		{BET_NONE, "16777216", "16777216", "kg/m2s", "kg/m3s"},
		{0x02000005u, "33554437", "33554437", "kg/m2s", "kg/m3s"},
	};
	for (const auto & c : cases) {
		const BalanceEquationTypes equation = static_cast<BalanceEquationTypes>(c.equation);
		const Quantity flux = ModelQuantity::summationFluxQuantity(equation, Quantity::BCFLUX);
		EXPECT_EQ(flux.m_name, std::string("TotalFlux") + c.kind);
		EXPECT_EQ(flux.m_description, std::string("Summation flux for balance equation ") + c.kind);
		EXPECT_EQ(flux.m_unit.name(), c.fluxUnit);
		// The type passed in must come back, since the flux sums exist under the same name both as
		// FLUX and as BCFLUX.
		EXPECT_EQ(flux.m_type, Quantity::BCFLUX);
		const Quantity source = ModelQuantity::summationSourceQuantity(equation, Quantity::SOURCE);
		EXPECT_EQ(source.m_name, std::string("TotalSource") + c.sourceKind);
		EXPECT_EQ(source.m_description, std::string("Summation source for balance equation ") + c.sourceKind);
		EXPECT_EQ(source.m_unit.name(), c.sourceUnit);
		EXPECT_EQ(source.m_type, Quantity::SOURCE);
	}
}
