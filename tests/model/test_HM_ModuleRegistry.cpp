#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>

#include <HM_BalanceEquationTypes.h>
#include <HM_ModuleRegistry.h>

#include "StandInModules.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModuleRegistry;
using HYGRION::BoundaryCond;
using HYGRION::FieldCond;

namespace {

// Short names for the equation flags, which are combined with | in the tables: E | M stands for
// heat and moisture together.
const unsigned int E = HYGRION_MODEL::BET_HEAT;
const unsigned int M = HYGRION_MODEL::BET_MOISTURE;
const unsigned int P = HYGRION_MODEL::BET_POLLUTANT;
const unsigned int A = HYGRION_MODEL::BET_AIR;
const unsigned int S = HYGRION_MODEL::BET_SALT;

// An ordered set, so the tables do not depend on the order in which identifiers are added, and an
// identifier added twice counts once.
typedef std::set<std::string> Ids;

// Type and name are enough here: the selection goes by the type and the flags, and the name
// appears in the warning about an ignored condition.
BoundaryCond boundaryCondition(BoundaryCond::condition_t type, const std::string & name = "bc") {
	BoundaryCond bc;
	bc.m_type = type;
	bc.m_name = name;
	return bc;
}

// The name appears in the warning and also in the error for a kind without source module.
FieldCond fieldCondition(FieldCond::condition_t type, const std::string & name = "fc") {
	FieldCond fc;
	fc.m_type = type;
	fc.m_name = name;
	return fc;
}

/*! The texts of the warnings written. */
std::vector<std::string> warnings(const test::MessageCapture & capture) {
	// Text, function and level are joined by blanks, so one comparison covers them together; the
	// -1 at the end of the expected strings is the level.
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == KOR::MSG_WARNING)
			texts.push_back(e.text + " " + e.functionId + " " + std::to_string(e.level));
	return texts;
}

} // namespace


// Heat brings conduction, moisture brings liquid and vapour transport, and both together add the
// enthalpy carried by moisture. Air adds a convection module for each quantity it can carry, so
// air alone gives nothing. Anisotropy replaces the conduction, liquid and vapour modules by their
// own variants, while FluxMoistureEnthalpy stays the same.
TEST(ModuleRegistry, StandardFluxModules) {
	const struct {
		unsigned int flags;
		bool anisotropic;
		Ids expected;
	} cases[] = {
		{E | M | A, false, {"FluxAirConvectionEnthalpy", "FluxAirConvectionMoisture", "FluxAirConvectionMoistureEnthalpy",
							"FluxHeatConduction", "FluxLiquidConvection", "FluxMoistureEnthalpy", "FluxVaporDiffusion"}},
		{E, false, {"FluxHeatConduction"}},
		{E, true, {"FluxHeatConductionAnisotropic"}},
		{M, true, {"FluxLiquidConvectionAnisotropic", "FluxVaporDiffusionAnisotropic"}},
		{E | M, true, {"FluxHeatConductionAnisotropic", "FluxLiquidConvectionAnisotropic", "FluxMoistureEnthalpy",
					   "FluxVaporDiffusionAnisotropic"}},
		{E | M | S, false, {"FluxHeatConduction", "FluxLiquidConvection", "FluxMoistureEnthalpy", "FluxSaltTransport",
							"FluxVaporDiffusion"}},
		{P, false, {"FluxVOCDiffusion"}},
		{P | A, false, {"FluxAirConvectionVOC", "FluxVOCDiffusion"}},
		{E | P, false, {"FluxHeatConduction", "FluxVOCDiffusion"}},	// no air flag: no convection
		{A, false, {}},
		{0, false, {}},
	};
	for (const auto & c : cases) {
		// A new set for each case, because the function does not clear what it is given.
		Ids ids;
		ModuleRegistry::retrieveStandardFluxModules(c.flags, c.anisotropic, ids);
		EXPECT_EQ(ids, c.expected) << std::hex << c.flags << " " << c.anisotropic;
	}

	// identifiers are only added
	Ids ids = {"SomethingElse"};
	ModuleRegistry::retrieveStandardFluxModules(E, false, ids);
	EXPECT_EQ(ids, Ids({"FluxHeatConduction", "SomethingElse"}));
}


// A condition is used when the equation it acts on is enabled. Air convection needs the air flag
// and a carried quantity: E | M without A is ignored, E | A gives the enthalpy module, and only E
// | M | A adds the moisture enthalpy. Vapour diffusion and water contact name
// BCFluxMoistureEnthalpy with M alone, whereas the rain enthalpy needs E as well.
TEST(ModuleRegistry, BoundaryFluxModules) {
	const struct {
		BoundaryCond::condition_t type;
		unsigned int flags;
		bool anisotropic;
		Ids expected;	// empty: ignored with a warning
	} cases[] = {
		{BoundaryCond::BC_HEAT_CONDUCTION, E, false, {"BCFluxHeatConduction"}},
		{BoundaryCond::BC_HEAT_CONDUCTION, M, false, {}},
		{BoundaryCond::BC_VAPOR_DIFFUSION, M, false, {"BCFluxMoistureEnthalpy", "BCFluxVaporDiffusion"}},
		{BoundaryCond::BC_VAPOR_DIFFUSION, E, false, {}},
		{BoundaryCond::BC_WIND_DRIVEN_RAIN, E, false, {}},
		{BoundaryCond::BC_WIND_DRIVEN_RAIN, M, false, {"BCFluxRain"}},
		{BoundaryCond::BC_WIND_DRIVEN_RAIN, E | M, false, {"BCFluxRain", "BCFluxRainEnthalpy"}},
		{BoundaryCond::BC_SHORT_WAVE_RADIATION, E, false, {"BCFluxShortWaveRadiation"}},
		{BoundaryCond::BC_SHORT_WAVE_RADIATION, M, false, {}},
		{BoundaryCond::BC_LONG_WAVE_RADIATION, E, false, {"BCFluxLongWaveRadiation"}},
		{BoundaryCond::BC_WATER_CONTACT, M, false, {"BCFluxMoistureEnthalpy", "BCFluxWaterContact"}},
		{BoundaryCond::BC_WATER_CONTACT, E | M, true, {"BCFluxMoistureEnthalpy", "BCFluxWaterContactAnisotropic"}},
		{BoundaryCond::BC_WATER_CONTACT, E, false, {}},
		{BoundaryCond::BC_AIR_CONVECTION, E | M, false, {}},
		{BoundaryCond::BC_AIR_CONVECTION, E | A, false, {"BCFluxAirConvectionEnthalpy"}},
		{BoundaryCond::BC_AIR_CONVECTION, M | A, false, {"BCFluxAirConvectionMoisture"}},
		{BoundaryCond::BC_AIR_CONVECTION, E | M | A, false, {"BCFluxAirConvectionEnthalpy", "BCFluxAirConvectionMoisture",
															 "BCFluxAirConvectionMoistureEnthalpy"}},
		{BoundaryCond::BC_AIR_CONVECTION, P | A, false, {"BCFluxAirConvectionVOC"}},
		{BoundaryCond::BC_VOC_DIFFUSION, P, false, {"BCFluxVOCDiffusion"}},
		{BoundaryCond::BC_VOC_DIFFUSION, E | M, false, {}},
		{BoundaryCond::BC_SOLUTION_CONTACT, E | M | S, false, {"BCFluxSolutionContact"}},
		{BoundaryCond::BC_SOLUTION_CONTACT, E | M, false, {}},
	};
	for (const auto & c : cases) {
		// The capture is made anew in each pass, so a warning from one case is not counted in the
		// next.
		test::MessageCapture capture;
		Ids ids;
		ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(boundaryCondition(c.type, "Outside"), c.flags,
															 c.anisotropic, ids);
		EXPECT_EQ(ids, c.expected) << c.type << " " << std::hex << c.flags;
		// In this table an empty set and a warning belong together. Air convection with the air
		// flag alone breaks that rule and is therefore tested separately below.
		const std::vector<std::string> expectedWarnings = c.expected.empty()
			? std::vector<std::string>{"Boundary condition 'Outside' is ignored because required balance equation is not "
									   "enabled. [ModuleRegistry::retrieveBoundaryFluxModuleIdentifier] -1"}
			: std::vector<std::string>();
		EXPECT_EQ(warnings(capture), expectedWarnings) << c.type << " " << std::hex << c.flags;
	}
}


TEST(ModuleRegistry, BoundaryFluxModulesSpecialCases) {
	test::MessageCapture capture;

	// air alone: an air convection condition adds nothing and gives no warning
	Ids ids;
	// With A alone the required equation is enabled but there is no quantity to carry, hence no
	// warning, unlike E | M without A.
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(boundaryCondition(BoundaryCond::BC_AIR_CONVECTION), A, false, ids);
	EXPECT_TRUE(ids.empty());
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 0u);

	// two conditions of one kind add their identifiers once
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(boundaryCondition(BoundaryCond::BC_VAPOR_DIFFUSION), M, false, ids);
	// The second call goes into the same set, so two identifiers remain and not four.
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(boundaryCondition(BoundaryCond::BC_VAPOR_DIFFUSION), M, false, ids);
	EXPECT_EQ(ids, Ids({"BCFluxMoistureEnthalpy", "BCFluxVaporDiffusion"}));

	// a kind outside the list fails with its keyword, or its number when it has none
	std::string where;
	// NUM_BC is one past the last kind and has no keyword, so the message shows its number, 9.
	EXPECT_EQ(test::exceptionText([&] {
		ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(boundaryCondition(BoundaryCond::NUM_BC), E, false, ids);
	}, &where), "Invalid or unsupported boundary condition type '9'.");
	EXPECT_EQ(where, "[ModuleRegistry::retrieveBoundaryFluxModuleIdentifier]");
	// The failed call must leave the two identifiers from before untouched.
	EXPECT_EQ(ids.size(), 2u);
}


// The salt flag adds SourceSaltCrystallization whatever the kind of the condition, before the kind
// itself is looked at. An air change is served by moisture or pollutant alone, but not by the air
// flag alone.
TEST(ModuleRegistry, SourceModules) {
	const struct {
		FieldCond::condition_t type;
		unsigned int flags;
		Ids expected;
		// Kept apart from expected because an ignored condition can still leave an identifier: a
		// water source with E | S warns that moisture is missing, yet the crystallisation source
		// is added.
		bool warning;
	} cases[] = {
		{FieldCond::FC_ENERGY_SOURCE, E, {"SourceEnergy"}, false},
		{FieldCond::FC_ENERGY_SOURCE, M, {}, true},
		{FieldCond::FC_ENERGY_SOURCE, E | S, {"SourceEnergy", "SourceSaltCrystallization"}, false},
		{FieldCond::FC_WATER_SOURCE, E | S, {"SourceSaltCrystallization"}, true},
		{FieldCond::FC_WATER_SOURCE, M, {"SourceMoisture"}, false},
		{FieldCond::FC_LONG_WAVE_RADIATION, E, {"SourceLongWaveRadExchange"}, false},
		{FieldCond::FC_AIR_CHANGE, P, {"SourceAirChange"}, false},
		{FieldCond::FC_AIR_CHANGE, M, {"SourceAirChange"}, false},
		{FieldCond::FC_AIR_CHANGE, A, {}, true},
		{FieldCond::FC_CONVECTIVE_SOURCE, M, {"SourceWTAConvectionModel"}, false},
		{FieldCond::FC_CONVECTIVE_SOURCE, P, {}, true},
		{FieldCond::FC_GROUND_WATER_FLOW, E, {"SourceGroundWaterFlow"}, false},
		{FieldCond::FC_GROUND_WATER_FLOW, M, {}, true},
		{FieldCond::FC_VOC_SOURCE, P, {"SourceVOC"}, false},
		{FieldCond::FC_VOC_SOURCE, E | M, {}, true},
		{FieldCond::FC_RAIN_SOURCE, E, {"SourceRainPenetration"}, false},
		{FieldCond::FC_HEAT_EXCHANGER, E, {"SourceHeatExchanger"}, false},
		{FieldCond::FC_WATER_CONVECTION, E, {"SourceWaterConvection"}, false},
		{FieldCond::FC_WATER_CONVECTION, M, {}, true},
		{FieldCond::FC_VOLUME_ABSORPTION, E, {"SourceVolumeAbsorption"}, false},
	};
	for (const auto & c : cases) {
		test::MessageCapture capture;
		Ids ids;
		ModuleRegistry::retrieveSourceModuleIdentifier(fieldCondition(c.type, "Heating"), c.flags, ids);
		EXPECT_EQ(ids, c.expected) << c.type << " " << std::hex << c.flags;
		const std::vector<std::string> expectedWarnings = c.warning
			? std::vector<std::string>{"Field condition 'Heating' is ignored because required balance equation is not "
									   "enabled. [ModuleRegistry::retrieveSourceModuleIdentifier] -1"}
			: std::vector<std::string>();
		EXPECT_EQ(warnings(capture), expectedWarnings) << c.type << " " << std::hex << c.flags;
	}

	// a kind without source module fails; the crystallisation source added before stays
	Ids ids;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] {
		// NUM_FC is no real kind, so this reaches the error at the end of the selection. S is set
		// to show that the identifier added earlier is not taken back.
		ModuleRegistry::retrieveSourceModuleIdentifier(fieldCondition(FieldCond::NUM_FC, "Odd"), E | S, ids);
	}, &where), "Implementation (source module) missing for field condition 'Odd'.");
	EXPECT_EQ(where, "[ModuleRegistry::retrieveSourceModuleIdentifier]");
	EXPECT_EQ(ids, Ids({"SourceSaltCrystallization"}));
}


// The properties are read from the text of the identifier alone, without creating a module. The
// search is case-sensitive, so 'beheatair' has no air balance, and an empty text gives false three
// times and no error.
TEST(ModuleRegistry, BalanceEquationProperties) {
	// identifier: air, moisture, anisotropic
	const struct {
		const char * identifier;
		bool air;
		bool moisture;
		bool anisotropic;
	} cases[] = {
		{"BEHeat", false, false, false},
		{"BEHeatAir", true, false, false},
		{"BEMoisture", false, true, false},
		{"BEHeatMoisture", false, true, false},
		{"BEHeatAirMoisture", true, true, false},
		{"BEHeatAnisotropic", false, false, true},
		{"BEMoistureAnisotropic", false, true, true},
		{"BEHeatMoistureAnisotropic", false, true, true},
		{"BEHeatAirMoistureAnisotropic", true, true, true},
		{"BEHeatMoistureSalt", false, true, false},
		{"BEPollutant", false, false, false},
		{"BEHeatPollutant", false, false, false},
		{"BEAirPollutant", true, false, false},
		{"BEHeatAirPollutant", true, false, false},
		{"beheatair", false, false, false},
		{"", false, false, false},
	};
	// The three questions are independent of each other: BEHeatAirMoistureAnisotropic answers yes
	// to each, BEHeatPollutant to none.
	for (const auto & c : cases) {
		EXPECT_EQ(ModuleRegistry::hasAirBalanceIncluded(c.identifier), c.air) << c.identifier;
		EXPECT_EQ(ModuleRegistry::hasMoistureBalanceIncluded(c.identifier), c.moisture) << c.identifier;
		EXPECT_EQ(ModuleRegistry::isAnisotropic(c.identifier), c.anisotropic) << c.identifier;
	}
}


// The counts pin the lists: adding or removing a module class means changing them here. The second
// half then checks that a selection cannot return an identifier missing from the lists.
TEST(ModuleRegistry, KnownIdentifiers) {
	const std::vector<std::string> be = ModuleRegistry::knownBEIdentifiers();
	const std::vector<std::string> flux = ModuleRegistry::knownFluxIdentifiers();
	const std::vector<std::string> source = ModuleRegistry::knownSourceIdentifiers();
	EXPECT_EQ(be.size(), 14u);
	EXPECT_EQ(flux.size(), 28u);
	EXPECT_EQ(source.size(), 13u);
	// compare returns 0 when the first six characters are BCFlux; 15 of the 28 are boundary
	// modules, which leaves 13 for the inner sides.
	EXPECT_EQ(std::count_if(flux.begin(), flux.end(), [](const std::string & id) { return id.compare(0, 6, "BCFlux") == 0; }),
			  15);
	for (const std::string & id : be)
		EXPECT_EQ(id.compare(0, 2, "BE"), 0) << id;
	for (const std::string & id : source)
		EXPECT_EQ(id.compare(0, 6, "Source"), 0) << id;
	// no identifier twice
	EXPECT_EQ(std::set<std::string>(flux.begin(), flux.end()).size(), flux.size());

	// every identifier that a selection can return can be created: all kinds with all flag combinations
	const std::set<std::string> fluxSet(flux.begin(), flux.end());
	const std::set<std::string> sourceSet(source.begin(), source.end());
	// Many of the combinations below make the registry warn about ignored conditions; the capture
	// takes these messages in, and they are not checked.
	test::MessageCapture capture;
	for (unsigned int bits = 0; bits < 32; ++bits) {
		// The five lowest bits of the counter stand for the five equations, so 0 to 31 covers each
		// combination once, whatever numbers the flags have: 5 is binary 101 and gives E | P.
		const unsigned int flags = (bits & 1 ? E : 0) | (bits & 2 ? M : 0) | (bits & 4 ? P : 0) | (bits & 8 ? A : 0)
								 | (bits & 16 ? S : 0);
		for (bool anisotropic : {false, true}) {
			Ids ids;
			ModuleRegistry::retrieveStandardFluxModules(flags, anisotropic, ids);
			// The loop stops before NUM_BC, which would raise an error. The identifiers of the
			// different kinds gather in one set and are looked up together afterwards.
			for (int type = 0; type < BoundaryCond::NUM_BC; ++type)
				ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(
					boundaryCondition(static_cast<BoundaryCond::condition_t>(type)), flags, anisotropic, ids);
			for (const std::string & id : ids)
				EXPECT_EQ(fluxSet.count(id), 1u) << id;
		}
		// The source selection takes no anisotropy switch, so it runs once per flag combination,
		// outside the inner loop.
		Ids ids;
		for (int type = 0; type < FieldCond::NUM_FC; ++type)
			ModuleRegistry::retrieveSourceModuleIdentifier(fieldCondition(static_cast<FieldCond::condition_t>(type)),
														   flags, ids);
		for (const std::string & id : ids)
			EXPECT_EQ(sourceSet.count(id), 1u) << id;
	}
}


TEST(ModuleRegistry, Creation) {
	test::StandInFactory factory;

	std::unique_ptr<HYGRION_MODEL::AbstractModuleFlux> rain = ModuleRegistry::createModuleFlux("BCFluxRain");
	EXPECT_STREQ(rain->identifier(), "BCFluxRain");
	EXPECT_TRUE(rain->isBoundaryFluxModule());
	// The same function creates boundary modules and inner ones; the caller tells them apart by
	// isBoundaryFluxModule.
	EXPECT_FALSE(ModuleRegistry::createModuleFlux("FluxHeatConduction")->isBoundaryFluxModule());
	EXPECT_STREQ(ModuleRegistry::createModuleBE("BEHeatMoisture")->identifier(), "BEHeatMoisture");
	EXPECT_STREQ(ModuleRegistry::createModuleSource("SourceControlledHeating")->identifier(), "SourceControlledHeating");

	// errors: unknown identifiers (exact, case-sensitive; the air balance exists only as a base),
	// families mixed up, a module that answers another identifier
	factory.m_wrongIdentifiers["FluxVaporDiffusion"] = "FluxVapourDiffusion";
	const struct {
		std::function<void()> create;
		const char * message;
		const char * where;
	} errors[] = {
		{[] { ModuleRegistry::createModuleFlux("bcfluxrain"); },
		 "There is no flux module known with identifier 'bcfluxrain'.", "[ModuleRegistry::createModuleFlux]"},
		{[] { ModuleRegistry::createModuleBE("BEAir"); },
		 "There is no BE module known with identifier 'BEAir'.", "[ModuleRegistry::createModuleBE]"},
		{[] { ModuleRegistry::createModuleBE("FluxHeatConduction"); },
		 "There is no BE module known with identifier 'FluxHeatConduction'.", "[ModuleRegistry::createModuleBE]"},
		{[] { ModuleRegistry::createModuleSource("SourceEnergy "); },
		 "There is no source module known with identifier 'SourceEnergy '.", "[ModuleRegistry::createModuleSource]"},
		{[] { ModuleRegistry::createModuleFlux("FluxVaporDiffusion"); },
		 "Module instantiated for identifier 'FluxVaporDiffusion' returns mismatching identifier 'FluxVapourDiffusion'.",
		 "[ModuleRegistry::createModuleFlux]"},
	};
	// Each create function knows only its own family, so a flux identifier is unknown to
	// createModuleBE. Identifiers are not trimmed either: 'SourceEnergy ' with a trailing blank
	// fails.
	for (const auto & e : errors) {
		test::Caught c = test::catchKOR(e.create);
		EXPECT_EQ(c.what, e.message);
		EXPECT_EQ(c.where, e.where);
		EXPECT_EQ(c.depth, 1u);
	}
}


// Either outcome is accepted for an identifier, so the test holds for a build with few module
// classes as well as for one with many.
TEST(ModuleRegistry, KnownIdentifierWithoutClass) {
	// without a stand-in, an identifier whose module class is not part of the build cannot be created
	const std::vector<std::string> be = ModuleRegistry::knownBEIdentifiers();
	for (const std::string & id : be) {
		std::unique_ptr<HYGRION_MODEL::AbstractModuleBE> module;
		// The module is assigned inside the lambda; if the creation throws, the assignment does
		// not happen and module stays null.
		std::optional<KOR::Exception> ex = test::exceptionOf([&] { module = ModuleRegistry::createModuleBE(id); });
		if (ex) {
			// The text differs from the one for an unknown identifier: this one is in the list,
			// but its class cannot be created.
			EXPECT_EQ(std::string(ex->what()), "Module '" + id + "' is not available in this build.");
		}
		else {
			// ASSERT ends the test on a null module, which the next line would otherwise
			// dereference.
			ASSERT_TRUE(module);
			EXPECT_EQ(module->identifier(), id);
		}
	}
}
