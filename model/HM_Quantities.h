#ifndef HM_QuantitiesH
#define HM_QuantitiesH

namespace HYGRION_MODEL {

/*! The built-in quantity definitions of the model, one definition per line in the text format
	of KOR::QuantityManager::read(): type keyword and name, the default unit in brackets, the
	display colour in braces and the description in apostrophes. 111 definitions: 61 STATE,
	15 FLUX, 10 BCFLUX and 25 SOURCE. A project's "quantities.txt" may add to and replace them.
*/
extern const char * const BUILTIN_QUANTITIES;

/*! The names of the built-in quantities, by type; each constant holds its own name, so that
	modules offer and resolve quantities by a name the compiler checks.
*/
namespace QUANTITIES {

#define HM_QUANTITY_NAME(n) inline constexpr const char * n = #n;

/*! Element states. */
namespace State {
	HM_QUANTITY_NAME(Temperature)
	HM_QUANTITY_NAME(ThermalConductivity)
	HM_QUANTITY_NAME(ThermalConductivity_Y)
	HM_QUANTITY_NAME(ThermalConductivity_Z)
	HM_QUANTITY_NAME(EnergyDensity)
	HM_QUANTITY_NAME(MoistureMassDensity)
	HM_QUANTITY_NAME(OverhygroscopicWaterMassDensity)
	HM_QUANTITY_NAME(LiquidMassDensity)
	HM_QUANTITY_NAME(VaporMassDensity)
	HM_QUANTITY_NAME(GasMassDensity)
	HM_QUANTITY_NAME(IceMassDensity)
	HM_QUANTITY_NAME(IntrinsicVaporMassDensity)
	HM_QUANTITY_NAME(LiquidContent)
	HM_QUANTITY_NAME(MoistureMassByMass)
	HM_QUANTITY_NAME(DegreeOfSaturation)
	HM_QUANTITY_NAME(DegreeOfSaturationOver30)
	HM_QUANTITY_NAME(LiquidVolumeRatio)
	HM_QUANTITY_NAME(IceVolumeRatio)
	HM_QUANTITY_NAME(IceCriteriaDIN4108_3)
	HM_QUANTITY_NAME(RelativeHumidity)
	HM_QUANTITY_NAME(LiquidPressure)
	HM_QUANTITY_NAME(TotalLiquidPressurePotential)
	HM_QUANTITY_NAME(CapillaryPressure)
	HM_QUANTITY_NAME(GasPressure)
	HM_QUANTITY_NAME(GasPressureOffset)
	HM_QUANTITY_NAME(VaporPressure)
	HM_QUANTITY_NAME(KirchhoffPotentialLiquidFlux)
	HM_QUANTITY_NAME(LiquidPermeability)
	HM_QUANTITY_NAME(KirchhoffPotentialLiquidFlux_Y)
	HM_QUANTITY_NAME(LiquidPermeability_Y)
	HM_QUANTITY_NAME(KirchhoffPotentialLiquidFlux_Z)
	HM_QUANTITY_NAME(LiquidPermeability_Z)
	HM_QUANTITY_NAME(VaporPermeability)
	HM_QUANTITY_NAME(VaporPermeability_Y)
	HM_QUANTITY_NAME(VaporPermeability_Z)
	HM_QUANTITY_NAME(AirPermeability)
	HM_QUANTITY_NAME(AirPermeability_Y)
	HM_QUANTITY_NAME(AirPermeability_Z)
	HM_QUANTITY_NAME(AirVelocityMagnitude)
	HM_QUANTITY_NAME(WaterActivity)
	HM_QUANTITY_NAME(Molality)
	HM_QUANTITY_NAME(IntrinsicSolutionDensity)
	HM_QUANTITY_NAME(SolutionMassDensity)
	HM_QUANTITY_NAME(SaltDiffusionCoefficient)
	HM_QUANTITY_NAME(PartialPressureVOC)
	HM_QUANTITY_NAME(IntrinsicVOCDensity)
	HM_QUANTITY_NAME(VOCMassDensityGas)
	HM_QUANTITY_NAME(VOCMassDensityAdsorbed)
	HM_QUANTITY_NAME(VOCPermeability)
	HM_QUANTITY_NAME(ThermalExpansion)
	HM_QUANTITY_NAME(HygricExpansion)
	HM_QUANTITY_NAME(TotalExpansion)
	HM_QUANTITY_NAME(ThermalExpansion_X)
	HM_QUANTITY_NAME(HygricExpansion_X)
	HM_QUANTITY_NAME(TotalExpansion_X)
	HM_QUANTITY_NAME(ThermalExpansion_Y)
	HM_QUANTITY_NAME(HygricExpansion_Y)
	HM_QUANTITY_NAME(TotalExpansion_Y)
	HM_QUANTITY_NAME(ThermalExpansion_Z)
	HM_QUANTITY_NAME(HygricExpansion_Z)
	HM_QUANTITY_NAME(TotalExpansion_Z)
} // namespace State

/*! Fluxes across inner sides. */
namespace Flux {
	HM_QUANTITY_NAME(FluxHeatConduction)
	HM_QUANTITY_NAME(FluxEnthalpyLiquidConvection)
	HM_QUANTITY_NAME(FluxEnthalpyVaporConvection)
	HM_QUANTITY_NAME(FluxEnthalpyVaporDiffusion)
	HM_QUANTITY_NAME(FluxEnthalpyAirConvection)
	HM_QUANTITY_NAME(FluxEnthalpySaltDiffusion)
	HM_QUANTITY_NAME(FluxEnthalpySaltConvection)
	HM_QUANTITY_NAME(FluxLiquidConvection)
	HM_QUANTITY_NAME(FluxVaporDiffusion)
	HM_QUANTITY_NAME(FluxVaporConvection)
	HM_QUANTITY_NAME(FluxAirConvection)
	HM_QUANTITY_NAME(FluxSaltDiffusion)
	HM_QUANTITY_NAME(FluxSaltConvection)
	HM_QUANTITY_NAME(FluxVOCDiffusion)
	HM_QUANTITY_NAME(FluxVOCConvection)
} // namespace Flux

/*! Fluxes across boundary sides (every FLUX quantity is a BCFLUX quantity as well). */
namespace BCFlux {
	HM_QUANTITY_NAME(FluxShortWaveRadiationDirect)
	HM_QUANTITY_NAME(FluxShortWaveRadiationDiffuse)
	HM_QUANTITY_NAME(FluxShortWaveRadiationGlobal)
	HM_QUANTITY_NAME(FluxLongWaveRadiation)
	HM_QUANTITY_NAME(FluxRain)
	HM_QUANTITY_NAME(FluxRainNormal)
	HM_QUANTITY_NAME(FluxEnthalpyRain)
	HM_QUANTITY_NAME(FluxRainRunoffCooling)
	HM_QUANTITY_NAME(FluxHeatConductionGain)
	HM_QUANTITY_NAME(FluxHeatConductionLoss)
} // namespace BCFlux

/*! Element sources. */
namespace Source {
	HM_QUANTITY_NAME(ThermalLoad)
	HM_QUANTITY_NAME(LongWaveRadiationLoad)
	HM_QUANTITY_NAME(ThermalLoadAirChange)
	HM_QUANTITY_NAME(MoistureLoadAirChange)
	HM_QUANTITY_NAME(MoistureEnthalpyAirChange)
	HM_QUANTITY_NAME(MoistureLoadWTAConvection)
	HM_QUANTITY_NAME(MoistureEnthalpyWTAConvection)
	HM_QUANTITY_NAME(MoistureLoad)
	HM_QUANTITY_NAME(MoistureLoadEnthalpy)
	HM_QUANTITY_NAME(SaltProductionRateBoundWater)
	HM_QUANTITY_NAME(SaltProductionRateEnthalpy)
	HM_QUANTITY_NAME(ThermalLoadGroundWaterFlow)
	HM_QUANTITY_NAME(ThermalLoadWaterConvection)
	HM_QUANTITY_NAME(VOCAdsorptionRate)
	HM_QUANTITY_NAME(VOCDesorptionRate)
	HM_QUANTITY_NAME(VOCLoadAirChange)
	HM_QUANTITY_NAME(VOCSource)
	HM_QUANTITY_NAME(MoistureLoadRainPenetration)
	HM_QUANTITY_NAME(MoistureLoadEnthalpyRainPenetration)
	HM_QUANTITY_NAME(ThermalLoadVolumeAbsorption)
	HM_QUANTITY_NAME(ThermalLoadHeatExchanger)
	HM_QUANTITY_NAME(VolumeAbsorptionOutRadiation)
	HM_QUANTITY_NAME(WaterConvectionRealVelocity)
	HM_QUANTITY_NAME(WaterConvectionUsedVelocity)
	HM_QUANTITY_NAME(WaterConvectionDensityDifference)
} // namespace Source

#undef HM_QUANTITY_NAME

} // namespace QUANTITIES

} // namespace HYGRION_MODEL

#endif // HM_QuantitiesH
