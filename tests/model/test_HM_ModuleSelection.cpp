#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>

#include <HM_EvaluationOrderSortFunction.h>
#include <HM_ModelImpl.h>

#include "ModelTestHelpers.h"
#include "StandInModules.h"
#include "TestHelpers.h"

using HYGRION_MODEL::ModelImpl;
using HYGRION::BoundaryCond;
using HYGRION::FieldCond;

namespace {

// Short names for the equation types used in the tables below. The same values serve as list
// entries, one per equation, and as bits joined with OR into the model's flags.
const unsigned int E = HYGRION_MODEL::BET_HEAT;
const unsigned int M = HYGRION_MODEL::BET_MOISTURE;
const unsigned int P = HYGRION_MODEL::BET_POLLUTANT;
const unsigned int A = HYGRION_MODEL::BET_AIR;
const unsigned int S = HYGRION_MODEL::BET_SALT;

/*! A model of the given balance-equation module with boundary and field conditions of the given kinds. */
struct Selection {
	// Fills in the project and runs nothing, so a test can still change overrides, descriptions or
	// failing checks before it calls run() or setupEquations(). Conditions are appended in the
	// given order with duplicates kept, and those of one list share a name.
	Selection(const std::string & beModule, const std::vector<BoundaryCond::condition_t> & bcs = {},
			  const std::vector<FieldCond::condition_t> & fcs = {})
	{
		m_model.m_project.m_init.m_balanceEquationModule = beModule;
		for (BoundaryCond::condition_t type : bcs) {
			BoundaryCond bc;
			bc.m_type = type;
			bc.m_name = "bc";
			m_model.m_project.m_conditions.m_bcList.push_back(bc);
		}
		for (FieldCond::condition_t type : fcs) {
			FieldCond fc;
			fc.m_type = type;
			fc.m_name = "fc";
			m_model.m_project.m_conditions.m_fcList.push_back(fc);
		}
	}

	/*! Runs setupEquations() and setupModules(). */
	void run() {
		// The order matters: equations first, modules second. If the first step throws, the second
		// is not reached and the exception goes on to the caller.
		m_model.setupEquations();
		m_model.setupModules();
	}

	// Returns the identifiers in the order in which the model holds the modules, so that one
	// comparison covers both the selection and the evaluation order. It can also be called after a
	// failed run, to see what was created before the exception.
	std::vector<std::string> fluxModules() const {
		std::vector<std::string> ids;
		for (const auto & m : m_model.m_fluxModules)
			ids.push_back(m->identifier());
		return ids;
	}

	std::vector<std::string> sourceModules() const {
		std::vector<std::string> ids;
		for (const auto & m : m_model.m_sourceModules)
			ids.push_back(m->identifier());
		return ids;
	}

	// The declaration order is the construction order: the factory exists before the model and is
	// destroyed after it. The capture comes last, so its entries begin after the model has been
	// constructed.
	test::StandInFactory	m_factory;
	ModelImpl				m_model;
	test::IndentCapture		m_capture;
};

typedef std::vector<std::string> Texts;

} // namespace


TEST(ModuleSelection, BalanceEquations) {
	const struct {
		const char * identifier;
		// Expected equation types in equation order; the position in this list is also the
		// expected index. A pollutant balance takes two neighbouring entries, P and P + 1.
		std::vector<unsigned int> types;
		// Expected OR of all types, plus A for modules with an air balance. Air sets a flag but
		// adds no equation: "BEHeatAir" has one equation and the flags E | A. For pollutants, P |
		// (P + 1) is written as P | 1.
		unsigned int flags;
	} cases[] = {
		{"BEHeat", {E}, E},
		{"BEHeatAir", {E}, E | A},
		{"BEHeatAirMoisture", {E, M}, E | M | A},
		{"BEHeatAirPollutant", {E, P, P + 1}, E | P | 1 | A},
		{"BEAirPollutant", {P, P + 1}, P | 1 | A},
		{"BEHeatMoistureSalt", {E, M, S}, E | M | S},
		{"BEMoistureAnisotropic", {M}, M},
	};
	for (const auto & c : cases) {
		Selection s(c.identifier);
		s.m_model.setupEquations();
		const ModelImpl & m = s.m_model;
		// Has to be an ASSERT, because the next line dereferences the pointer.
		ASSERT_TRUE(m.m_moduleBE) << c.identifier;
		EXPECT_STREQ(m.m_moduleBE->identifier(), c.identifier);
		EXPECT_EQ(m.m_nEquations, c.types.size()) << c.identifier;
		EXPECT_EQ(std::vector<unsigned int>(m.m_balanceEquationTypes.begin(), m.m_balanceEquationTypes.end()), c.types)
			<< c.identifier;
		EXPECT_EQ(m.m_balanceEquationFlags, c.flags) << std::hex << c.identifier;
		// With equal sizes, finding every expected type in the loop below proves that the index
		// has no further entries. For "BEHeatAirPollutant" it maps E to 0, P to 1 and P + 1 to 2;
		// at() throws if a type is missing.
		ASSERT_EQ(m.m_balanceEquationIndex.size(), c.types.size()) << c.identifier;
		for (unsigned int k = 0; k < c.types.size(); ++k)
			EXPECT_EQ(m.m_balanceEquationIndex.at(static_cast<HYGRION_MODEL::BalanceEquationTypes>(c.types[k])), k);
	}
}


TEST(ModuleSelection, BalanceEquationMessages) {
	Selection s("BEHeatMoisture");
	// Set before setupEquations(), which puts the description into its message. Without an entry
	// the identifier itself would appear there.
	s.m_factory.m_descriptions["BEHeatMoisture"] = "Heat and moisture transport (KOR)";
	s.m_model.setupEquations();
	const struct {
		const char * text;
		int level;
		int indentation;
	} messages[] = {
		{"\n", 1, 0},
		{"Instantiating Balance Equation Module:\n", 1, 0},
		{"'Heat and moisture transport (KOR)' [BEHeatMoisture]\n", 1, 1},
		{"2 balance equation(s)\n", 2, 2},
	};
	// Stops the test on a different count, since the loop below reads four entries by index.
	ASSERT_EQ(s.m_capture.m_entries.size(), 4u);
	for (std::size_t i = 0; i < 4; ++i) {
		const test::IndentCapture::Entry & e = s.m_capture.m_entries[i];
		EXPECT_EQ(e.text, messages[i].text);
		EXPECT_EQ(e.level, messages[i].level) << e.text;
		EXPECT_EQ(e.indentation, messages[i].indentation) << e.text;
		EXPECT_EQ(e.functionId, "[ModelImpl::setupEquations]");
	}
	// Setting up the equations alone creates no flux modules; that is left to setupModules().
	EXPECT_EQ(s.m_model.m_fluxModules.size(), 0u);

	// a failing check: the module's error, then the step's; the indentation is back
	Selection failing("BEHeat");
	failing.m_factory.m_failingChecks.insert("BEHeat");
	const KOR::Exception ex = test::thrown([&] { failing.m_model.setupEquations(); });
	EXPECT_EQ(test::stackTexts(ex), Texts({"BEHeat cannot work.", "Error initializing BE module."}));
	EXPECT_STREQ(ex.location(), "[ModelImpl::setupEquations]");
	// The level belongs to the handler active in the whole process, so a level left raised by the
	// exception would shift the messages of whatever runs next.
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}


TEST(ModuleSelection, FluxModulesInEvaluationOrder) {
	// Five conditions lead to seven boundary modules, because moisture and rain bring an enthalpy
	// flux each. With the four standard fluxes this makes the eleven modules expected below.
	Selection s("BEHeatMoisture", {BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BC_VAPOR_DIFFUSION,
								   BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BC_SHORT_WAVE_RADIATION,
								   BoundaryCond::BC_LONG_WAVE_RADIATION});
	s.m_factory.m_descriptions["FluxHeatConduction"] = "Heat conduction flux (KOR)";
	s.run();
	// priority 1.0 in identifier order, then 2.0 ("BCFluxMoistureEnthalpy", "BCFluxRainEnthalpy"),
	// then 3.0 ("FluxMoistureEnthalpy")
	EXPECT_EQ(s.fluxModules(), Texts({"BCFluxHeatConduction", "BCFluxLongWaveRadiation", "BCFluxRain",
									  "BCFluxShortWaveRadiation", "BCFluxVaporDiffusion", "FluxHeatConduction",
									  "FluxLiquidConvection", "FluxVaporDiffusion", "BCFluxMoistureEnthalpy",
									  "BCFluxRainEnthalpy", "FluxMoistureEnthalpy"}));
	EXPECT_TRUE(s.sourceModules().empty());

	// The selection parts list the modules by identifier, the instantiation part in evaluation
	// order. The two leading spaces are part of the message text, as the capture keeps the
	// indentation level separately. "[FluxHeatConduction]" has 20 characters, so 10 are filled up
	// and one more space separates the description.
	EXPECT_EQ(s.m_capture.texts("[ModelImpl::setupModules]"), Texts({
		"\n",
		"Module Setup\n",
		"Selecting standard flux modules:\n",
		"  FluxHeatConduction\n",
		"  FluxLiquidConvection\n",
		"  FluxMoistureEnthalpy\n",
		"  FluxVaporDiffusion\n",
		"Selecting standard boundary flux modules:\n",
		"  BCFluxHeatConduction\n",
		"  BCFluxLongWaveRadiation\n",
		"  BCFluxMoistureEnthalpy\n",
		"  BCFluxRain\n",
		"  BCFluxRainEnthalpy\n",
		"  BCFluxShortWaveRadiation\n",
		"  BCFluxVaporDiffusion\n",
		"Instantiating flux modules\n",
		// "[identifier]" padded to 30 characters, then the description (the identifier by default)
		"  [BCFluxHeatConduction]         BCFluxHeatConduction \n",
		"  [BCFluxLongWaveRadiation]      BCFluxLongWaveRadiation \n",
		"  [BCFluxRain]                   BCFluxRain \n",
		"  [BCFluxShortWaveRadiation]     BCFluxShortWaveRadiation \n",
		"  [BCFluxVaporDiffusion]         BCFluxVaporDiffusion \n",
		"  [FluxHeatConduction]           Heat conduction flux (KOR) \n",
		"  [FluxLiquidConvection]         FluxLiquidConvection \n",
		"  [FluxVaporDiffusion]           FluxVaporDiffusion \n",
		"  [BCFluxMoistureEnthalpy]       BCFluxMoistureEnthalpy \n",
		"  [BCFluxRainEnthalpy]           BCFluxRainEnthalpy \n",
		"  [FluxMoistureEnthalpy]         FluxMoistureEnthalpy \n"}));
	EXPECT_EQ(s.m_capture.find("Module Setup\n").indentation, 0);
	EXPECT_EQ(s.m_capture.find("Instantiating flux modules\n").indentation, 1);
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}


TEST(ModuleSelection, PrioritiesBeforeIdentifiers) {
	// air model without boundary conditions: 1.0 before 3.0 before 4.0 whatever the identifiers
	Selection s("BEHeatAirMoisture");
	s.run();
	// By identifier alone "FluxAirConvectionEnthalpy" would come first; its priority moves it to
	// sixth place.
	EXPECT_EQ(s.fluxModules(), Texts({"FluxHeatConduction", "FluxLiquidConvection", "FluxVaporDiffusion",
									  "FluxAirConvectionMoisture", "FluxMoistureEnthalpy", "FluxAirConvectionEnthalpy",
									  "FluxAirConvectionMoistureEnthalpy"}));
	const Texts texts = s.m_capture.texts("[ModelImpl::setupModules]");
	EXPECT_NE(std::find(texts.begin(), texts.end(), "No boundary conditions parameterized.\n"), texts.end());

	// a description longer than the column is not cut
	Selection longer("BEHeat");
	longer.m_factory.m_descriptions["FluxHeatConduction"] = "d";
	// An override with an empty value adds its key as a further module, here one with a long
	// identifier that a plain heat model would not select.
	longer.m_model.m_project.m_init.m_fluxModuleOverrides["FluxAirConvectionMoistureEnthalpy"] = "";
	longer.run();
	const Texts lines = longer.m_capture.texts("[ModelImpl::setupModules]");
	// The bracketed identifier has 35 characters, more than the 30 of the column, so no padding is
	// added and a single space follows. The instantiation lines end the listing, which is why they
	// are read from the back.
	EXPECT_EQ(lines[lines.size() - 1], "  [FluxAirConvectionMoistureEnthalpy] FluxAirConvectionMoistureEnthalpy \n");
	EXPECT_EQ(lines[lines.size() - 2], "  [FluxHeatConduction]           d \n");
}


TEST(ModuleSelection, UserDefinedFluxModules) {
	const struct {
		const char * beModule;
		// The key is the module to add, the value the one it takes the place of. A value that is
		// not among the selected modules removes nothing and leads to a warning, while the key is
		// still added.
		std::map<std::string, std::string> userModules;
		Texts modules;
		Texts lines;	// the user-defined part of the listing
		Texts warnings;
	} cases[] = {
		{"BEHeat", {{"FluxHeatConductionAnisotropic", "FluxHeatConduction"}}, {"FluxHeatConductionAnisotropic"},
		 {"Selecting user-defined flux modules:\n", "  FluxHeatConductionAnisotropic [replaces FluxHeatConduction]\n"}, {}},
		{"BEHeat", {{"FluxHeatConductionAnisotropic", "FluxVaporDiffusion"}},
		 {"FluxHeatConduction", "FluxHeatConductionAnisotropic"},
		 {"Selecting user-defined flux modules:\n", "  FluxHeatConductionAnisotropic [replaces FluxVaporDiffusion]\n"},
		 {"Module 'FluxVaporDiffusion' is not used in this simulation model.\n"}},
		// an entry that replaces itself removes the module
		{"BEHeat", {{"FluxHeatConduction", "FluxHeatConduction"}}, {},
		 {"Selecting user-defined flux modules:\n", "  FluxHeatConduction [replaces FluxHeatConduction]\n"}, {}},
		// an empty replaced identifier replaces nothing; entries in key order
		{"BEHeat", {{"FluxVOCDiffusion", ""}, {"BCFluxRain", ""}}, {"BCFluxRain", "FluxHeatConduction", "FluxVOCDiffusion"},
		 {"Selecting user-defined flux modules:\n", "  BCFluxRain [replaces ]\n", "  FluxVOCDiffusion [replaces ]\n"}, {}},
		{"BEHeat", {}, {"FluxHeatConduction"}, {}, {}},
	};
	for (const auto & c : cases) {
		Selection s(c.beModule);
		s.m_model.m_project.m_init.m_fluxModuleOverrides = c.userModules;
		s.run();
		EXPECT_EQ(s.fluxModules(), c.modules);

		Texts lines, warnings;
		bool inUserPart = false;
		for (const test::IndentCapture::Entry & e : s.m_capture.m_entries) {
			// Warnings are sorted out before the section test, as they may arrive in the middle of
			// the user-defined part and would otherwise end up among its lines.
			if (e.type == KOR::MSG_WARNING) {
				warnings.push_back(e.text);
				EXPECT_EQ(e.level, 1);
				EXPECT_EQ(e.functionId, "[ModelImpl::setupModules]");
				continue;
			}
			// The flag changes before the line is stored, so this heading is collected, while the
			// "Instantiating" heading that ends the part is not.
			if (e.text == "Selecting user-defined flux modules:\n")
				inUserPart = true;
			if (e.text == "Instantiating flux modules\n")
				inUserPart = false;
			if (inUserPart)
				lines.push_back(e.text);
		}
		EXPECT_EQ(lines, c.lines);
		EXPECT_EQ(warnings, c.warnings);
	}
}


TEST(ModuleSelection, SourceModules) {
	const struct {
		const char * beModule;
		// Two conditions of the same kind give one module, as the row with two energy sources
		// shows.
		std::vector<FieldCond::condition_t> fcs;
		std::map<std::string, std::string> userModules;
		// A condition whose balance is absent selects nothing: a water source in the pure heat
		// model leaves the list empty, and a VOC source in the salt model leaves just the
		// crystallization module, which comes with the salt balance.
		Texts modules;
	} cases[] = {
		// salt without field conditions: no source module, user-defined ones are not looked at
		{"BEHeatMoistureSalt", {}, {{"SourceControlledHeating", ""}}, {}},
		{"BEHeatMoistureSalt", {FieldCond::FC_WATER_SOURCE}, {}, {"SourceMoisture", "SourceSaltCrystallization"}},
		{"BEHeatMoistureSalt", {FieldCond::FC_VOC_SOURCE}, {}, {"SourceSaltCrystallization"}},
		{"BEHeat", {FieldCond::FC_ENERGY_SOURCE, FieldCond::FC_ENERGY_SOURCE}, {}, {"SourceEnergy"}},
		{"BEHeat", {FieldCond::FC_ENERGY_SOURCE}, {{"SourceControlledHeating", "SourceEnergy"}}, {"SourceControlledHeating"}},
		{"BEHeat", {FieldCond::FC_WATER_SOURCE}, {}, {}},
	};
	for (const auto & c : cases) {
		Selection s(c.beModule, {}, c.fcs);
		s.m_model.m_project.m_init.m_sourceModuleOverrides = c.userModules;
		s.run();
		EXPECT_EQ(s.sourceModules(), c.modules) << c.beModule;
		const Texts texts = s.m_capture.texts("[ModelImpl::setupModules]");
		const bool listed = std::find(texts.begin(), texts.end(), "Selecting standard source modules:\n") != texts.end();
		// The heading appears exactly when the project has field conditions, even if none of them
		// selects a module.
		EXPECT_EQ(listed, !c.fcs.empty());
	}

	// the listing of the source part
	Selection s("BEHeatMoisture", {}, {FieldCond::FC_WATER_SOURCE, FieldCond::FC_ENERGY_SOURCE});
	s.m_model.m_project.m_init.m_sourceModuleOverrides["SourceControlledHeating"] = "SourceEnergy";
	s.m_factory.m_priorities["SourceControlledHeating"] = 0.5;
	s.run();
	Texts texts = s.m_capture.texts("[ModelImpl::setupModules]");
	// Drops everything before the source part. Were the heading missing, the whole list would be
	// erased and the comparison would fail. The standard part names the condition kinds, so
	// "EnergySource" is still listed although its module is replaced.
	texts.erase(texts.begin(), std::find(texts.begin(), texts.end(), "Selecting standard source modules:\n"));
	EXPECT_EQ(texts, Texts({
		"Selecting standard source modules:\n",
		"  WaterSource\n",
		"  EnergySource\n",
		"Selecting user-defined source modules:\n",
		"  SourceControlledHeating [replaces SourceEnergy]\n",
		"Instantiating source modules\n",
		"  [SourceControlledHeating]      SourceControlledHeating \n",
		"  [SourceMoisture]               SourceMoisture \n"}));
}


TEST(ModuleSelection, Failures) {
	// a source module that fails its check: modules created before it stay with the model
	{
		Selection s("BEHeat", {BoundaryCond::BC_HEAT_CONDUCTION},
					{FieldCond::FC_ENERGY_SOURCE, FieldCond::FC_LONG_WAVE_RADIATION});
		s.m_factory.m_failingChecks.insert("SourceLongWaveRadExchange");
		const KOR::Exception ex = test::thrown([&] { s.run(); });
		EXPECT_EQ(test::stackTexts(ex), Texts({"SourceLongWaveRadExchange cannot work.", "Error initializing module."}));
		EXPECT_STREQ(ex.location(), "[ModelImpl::setupModules]");
		// Flux modules are created before source modules, and "SourceEnergy" before the failing
		// one, so all of these are still held after the exception.
		EXPECT_EQ(s.fluxModules(), Texts({"BCFluxHeatConduction", "FluxHeatConduction"}));
		EXPECT_EQ(s.sourceModules(), Texts({"SourceEnergy"}));
		EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
	}
	// unknown identifiers and unsupported conditions fail in the registry, without an entry of the step
	const struct {
		// Changes a fresh heat model before it runs, so that each row brings in a single fault.
		std::function<void(Selection &)> arrange;
		Texts stack;
	} cases[] = {
		{[](Selection & s) { s.m_model.m_project.m_init.m_fluxModuleOverrides["FluxMagic"] = ""; },
		 {"There is no flux module known with identifier 'FluxMagic'."}},
		{[](Selection & s) {
			 // The field condition is needed to reach the fault: without one, user-defined source
			 // modules are not looked at. The override then differs from a known identifier in
			 // case alone, which shows that the lookup is case-sensitive.
			 s.m_model.m_project.m_conditions.m_fcList.resize(1);
			 s.m_model.m_project.m_conditions.m_fcList[0].m_type = FieldCond::FC_ENERGY_SOURCE;
			 s.m_model.m_project.m_init.m_sourceModuleOverrides["sourceenergy"] = "SourceEnergy";
		 },
		 {"There is no source module known with identifier 'sourceenergy'."}},
		{[](Selection & s) {
			 s.m_model.m_project.m_conditions.m_bcList.resize(1);
			 // The expected message contains the numeric value of this enumerator, so a change to
			 // the enumeration changes the text of this row.
			 s.m_model.m_project.m_conditions.m_bcList[0].m_type = BoundaryCond::NUM_BC;
		 },
		 {"Invalid or unsupported boundary condition type '9'."}},
		{[](Selection & s) {
			 s.m_model.m_project.m_conditions.m_fcList.resize(1);
			 s.m_model.m_project.m_conditions.m_fcList[0].m_type = FieldCond::NUM_FC;
			 s.m_model.m_project.m_conditions.m_fcList[0].m_name = "Odd";
		 },
		 {"Implementation (source module) missing for field condition 'Odd'."}},
		{[](Selection & s) { s.m_factory.m_wrongIdentifiers["FluxHeatConduction"] = "FluxHeat"; },
		 {"Module instantiated for identifier 'FluxHeatConduction' returns mismatching identifier 'FluxHeat'."}},
	};
	for (const auto & c : cases) {
		Selection s("BEHeat");
		c.arrange(s);
		EXPECT_EQ(test::stackTexts([&] { s.run(); }), c.stack);
	}
}


TEST(ModuleSelection, EvaluationOrder) {
	// (priority, identifier) of a and of b, and whether a comes first
	const struct {
		double pa;
		const char * a;
		double pb;
		const char * b;
		// Expected result of before(a, b). Equal pairs must give false, since a sort requires a
		// strict ordering; some pairs appear in both directions to show that the result does not
		// depend on the argument order.
		bool aFirst;
	} cases[] = {
		{1.0, "FluxVaporDiffusion", 3.0, "BCFluxA", true},
		{3.0, "BCFluxA", 1.0, "FluxVaporDiffusion", false},
		{1.0, "FluxHeatConduction", 1.0, "FluxLiquidConvection", true},
		{1.0, "FluxLiquidConvection", 1.0, "FluxHeatConduction", false},
		{1.0, "Flux", 1.0, "FluxA", true},		// a beginning comes first
		{1.0, "Zeta", 1.0, "alpha", true},		// byte-wise: upper case before lower case
		{1.0, "Same", 1.0, "Same", false},		// strict
		{-1.0, "Z", 0.0, "A", true},
	};
	test::StandInFactory factory;
	HYGRION_MODEL::EvaluationOrderSortFunction<HYGRION_MODEL::AbstractModuleFlux> before;
	for (const auto & c : cases) {
		factory.m_priorities = {{c.a, c.pa}, {c.b, c.pb}};
		test::StandInFlux a(factory, c.a);
		test::StandInFlux b(factory, c.b);
		EXPECT_EQ(before(&a, &b), c.aFirst) << c.a << " " << c.b;
	}
}
