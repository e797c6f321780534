/*
 * Reads the built-in quantity definitions into a QuantityManager and compares them with
 * expectations written out here. The four name lists hold the expected order within each type, and
 * namesOf() picks the list for a type. A few rows are also checked for unit, colour and
 * description, and the name constants are sampled separately. Adding or removing a definition
 * means changing both its list and the total count; renaming or moving one within its type means
 * changing the list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include <HM_Quantities.h>

#include "TestMessageCapture.h"

namespace {

// The names of the built-in definitions by type, in the order of the definition text.
const std::vector<std::string> STATE_NAMES = {
	"Temperature", "ThermalConductivity", "ThermalConductivity_Y", "ThermalConductivity_Z", "EnergyDensity",
	"MoistureMassDensity", "OverhygroscopicWaterMassDensity", "LiquidMassDensity", "VaporMassDensity",
	"GasMassDensity", "IceMassDensity", "IntrinsicVaporMassDensity", "LiquidContent", "MoistureMassByMass",
	"DegreeOfSaturation", "DegreeOfSaturationOver30", "LiquidVolumeRatio", "IceVolumeRatio",
	"IceCriteriaDIN4108_3", "RelativeHumidity", "LiquidPressure", "TotalLiquidPressurePotential",
	"CapillaryPressure", "GasPressure", "GasPressureOffset", "VaporPressure", "KirchhoffPotentialLiquidFlux",
	"LiquidPermeability", "KirchhoffPotentialLiquidFlux_Y", "LiquidPermeability_Y",
	"KirchhoffPotentialLiquidFlux_Z", "LiquidPermeability_Z", "VaporPermeability", "VaporPermeability_Y",
	"VaporPermeability_Z", "AirPermeability", "AirPermeability_Y", "AirPermeability_Z", "AirVelocityMagnitude",
	"WaterActivity", "Molality", "IntrinsicSolutionDensity", "SolutionMassDensity", "SaltDiffusionCoefficient",
	"PartialPressureVOC", "IntrinsicVOCDensity", "VOCMassDensityGas", "VOCMassDensityAdsorbed",
	"VOCPermeability", "ThermalExpansion", "HygricExpansion", "TotalExpansion", "ThermalExpansion_X",
	"HygricExpansion_X", "TotalExpansion_X", "ThermalExpansion_Y", "HygricExpansion_Y", "TotalExpansion_Y",
	"ThermalExpansion_Z", "HygricExpansion_Z", "TotalExpansion_Z",
};

// The order matters, since the list is compared as a whole vector. The 15 names here share the
// prefix "Flux" with the boundary fluxes below, so the prefix does not tell the type.
const std::vector<std::string> FLUX_NAMES = {
	"FluxHeatConduction", "FluxEnthalpyLiquidConvection", "FluxEnthalpyVaporConvection",
	"FluxEnthalpyVaporDiffusion", "FluxEnthalpyAirConvection", "FluxEnthalpySaltDiffusion",
	"FluxEnthalpySaltConvection", "FluxLiquidConvection", "FluxVaporDiffusion", "FluxVaporConvection",
	"FluxAirConvection", "FluxSaltDiffusion", "FluxSaltConvection", "FluxVOCDiffusion", "FluxVOCConvection",
};

// The 10 fluxes registered as BCFLUX. FluxHeatConductionGain and FluxHeatConductionLoss belong
// here, while FluxHeatConduction is a FLUX.
const std::vector<std::string> BCFLUX_NAMES = {
	"FluxShortWaveRadiationDirect", "FluxShortWaveRadiationDiffuse", "FluxShortWaveRadiationGlobal",
	"FluxLongWaveRadiation", "FluxRain", "FluxRainNormal", "FluxEnthalpyRain", "FluxRainRunoffCooling",
	"FluxHeatConductionGain", "FluxHeatConductionLoss",
};

// The 25 sources. They have no common prefix, and a few are velocities or a density difference by
// name, yet they are expected under SOURCE as well.
const std::vector<std::string> SOURCE_NAMES = {
	"ThermalLoad", "LongWaveRadiationLoad", "ThermalLoadAirChange", "MoistureLoadAirChange",
	"MoistureEnthalpyAirChange", "MoistureLoadWTAConvection", "MoistureEnthalpyWTAConvection", "MoistureLoad",
	"MoistureLoadEnthalpy", "SaltProductionRateBoundWater", "SaltProductionRateEnthalpy",
	"ThermalLoadGroundWaterFlow", "ThermalLoadWaterConvection", "VOCAdsorptionRate", "VOCDesorptionRate",
	"VOCLoadAirChange", "VOCSource", "MoistureLoadRainPenetration", "MoistureLoadEnthalpyRainPenetration",
	"ThermalLoadVolumeAbsorption", "ThermalLoadHeatExchanger", "VolumeAbsorptionOutRadiation",
	"WaterConvectionRealVelocity", "WaterConvectionUsedVelocity", "WaterConvectionDensityDifference",
};

// Returns a reference to one of the lists above, which live as long as the program. A type without
// its own case gets SOURCE_NAMES, so a further type needs both a list and a case here, and an
// entry in the loop of the Definitions test.
const std::vector<std::string> & namesOf(KOR::Quantity::type_t type) {
	switch (type) {
		case KOR::Quantity::STATE :		return STATE_NAMES;
		case KOR::Quantity::FLUX :		return FLUX_NAMES;
		case KOR::Quantity::BCFLUX :	return BCFLUX_NAMES;
		default :						return SOURCE_NAMES;
	}
}

} // namespace


TEST(BuiltinQuantities, Definitions) {
	// Must exist before read() is called, because a replaced definition shows up only as a message
	// during reading.
	test::MessageCapture capture;
	KOR::QuantityManager manager;
	manager.read(HYGRION_MODEL::BUILTIN_QUANTITIES);
	// no definition twice (a repeated one would be reported as replaced)
	EXPECT_TRUE(capture.m_entries.empty());
	// The total is 61 states + 15 fluxes + 10 boundary fluxes + 25 sources = 111. It also catches
	// a definition of a type that the loop below does not visit. The assertion stops the test
	// here, so the access by position further down has enough entries.
	ASSERT_EQ(manager.size(), 111u);

	// by type, in the order of the text
	for (KOR::Quantity::type_t type : {KOR::Quantity::STATE, KOR::Quantity::FLUX, KOR::Quantity::BCFLUX,
									   KOR::Quantity::SOURCE}) {
		// Filtering the whole sequence by type keeps the relative order, so one vector comparison
		// covers names, order and number. Definitions of different types may be mixed in the text
		// without affecting the result.
		std::vector<std::string> names;
		for (const KOR::Quantity & q : manager.quantities())
			if (q.m_type == type)
				names.push_back(q.m_name);
		// The type is added to the failure text because the same comparison runs four times.
		EXPECT_EQ(names, namesOf(type)) << KOR::Quantity::type2string(type);
	}

	// the rows given verbatim
	const struct {
		// Type and name together select the definition; the other columns are expected values.
		KOR::Quantity::type_t type;
		const char * name;
		const char * unit;
		// Colours are compared as text, so the eight hex digits must be in lower case with the
		// leading "ff", as in "#ffc04000".
		const char * color;
		const char * description;
	} rows[] = {
		{KOR::Quantity::STATE, "Temperature", "C", "#ffc04000", "Temperature"},
		{KOR::Quantity::STATE, "ThermalConductivity", "W/mK", "#ffd31a1a", "Thermal conductivity"},
		{KOR::Quantity::STATE, "ThermalConductivity_Y", "W/mK", "#ffd31a1a", "Thermal conductivity in simulation direction Y"},
		{KOR::Quantity::FLUX, "FluxHeatConduction", "W/m2", "#ffff0000", "Heat conduction flux"},
		{KOR::Quantity::BCFLUX, "FluxRain", "kg/m2s", "#ff3bd700", "Rain flux absorbed from surface"},
		{KOR::Quantity::SOURCE, "ThermalLoad", "W/m3", "#ffbb0022", "Source: Thermal load/Heat gain"},
	};
	for (const auto & r : rows) {
		// The lookup takes the type as well as the name, so a definition registered under another
		// type does not satisfy the row.
		const KOR::Quantity & q = manager.quantity(r.type, r.name);
		EXPECT_EQ(q.m_unit.name(), r.unit) << r.name;
		EXPECT_EQ(q.m_color.toHtmlString(), r.color) << r.name;
		EXPECT_EQ(q.m_description, r.description) << r.name;
	}
	// the first three lines are those three rows
	EXPECT_EQ(manager.quantity(0u).m_name, "Temperature");
	// Access by position counts from 0 in the order of reading, here across the first three
	// definitions, which are all states.
	EXPECT_EQ(manager.quantity(1u).m_name, "ThermalConductivity");
	EXPECT_EQ(manager.quantity(2u).m_name, "ThermalConductivity_Y");

	// every definition has a description and a colour
	for (const KOR::Quantity & q : manager.quantities()) {
		// The name is streamed into the message since the loop goes on after a failure and may
		// report several definitions.
		EXPECT_FALSE(q.m_description.empty()) << q.m_name;
		EXPECT_NE(q.m_color.toHtmlString(), "#000000") << q.m_name;
	}
}


// EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
// The constants are sampled, not checked in full: the last name of each of the four lists is among
// them, so a constant set that stops short of its list would not compile here.
TEST(BuiltinQuantities, NameConstants) {
	namespace Q = HYGRION_MODEL::QUANTITIES;
	// each constant holds its own name
	EXPECT_STREQ(Q::State::Temperature, "Temperature");
	EXPECT_STREQ(Q::State::IceCriteriaDIN4108_3, "IceCriteriaDIN4108_3");
	EXPECT_STREQ(Q::State::TotalExpansion_Z, "TotalExpansion_Z");
	EXPECT_STREQ(Q::Flux::FluxHeatConduction, "FluxHeatConduction");
	EXPECT_STREQ(Q::Flux::FluxVOCConvection, "FluxVOCConvection");
	EXPECT_STREQ(Q::BCFlux::FluxRain, "FluxRain");
	EXPECT_STREQ(Q::BCFlux::FluxHeatConductionLoss, "FluxHeatConductionLoss");
	EXPECT_STREQ(Q::Source::ThermalLoad, "ThermalLoad");
	EXPECT_STREQ(Q::Source::VOCSource, "VOCSource");
	EXPECT_STREQ(Q::Source::WaterConvectionDensityDifference, "WaterConvectionDensityDifference");
}
