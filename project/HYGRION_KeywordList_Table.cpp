// Keyword table of the project vocabulary: one row per enumeration value of
// every category, in the order of the category numbers. Generated data.

#include "HYGRION_KeywordList_Table.h"

namespace HYGRION {
namespace KeywordTable {

namespace {

// 0: Assessment::AssessmentType
const Row ROWS_0[] = {
	{ "MoistureAccumulation", "MoistureAccumulation", "Moisture Accumulation of the total construction", "" },
	{ "MoistureAccumulationSingle", "MoistureAccumulationSingle", "Moisture Accumulation of each single layer", "" },
	{ "MoldGrowth", "MoldGrowth", "Mold growth", "" },
	{ "IceCriteriaDIN4108", "IceCriteriaDIN4108", "Ice criteria according DIN 4108-3 D", "" },
	{ "WoodDegradation68800", "WoodDegradation68800", "Wood degradation test according DIN 68800", "" },
	{ "WoodDegradationWTA6_8", "WoodDegradationWTA6_8", "Wood degradation test according WTA 6.8", "" },
};

// 1: Assessment::AssignmentType
const Row ROWS_1[] = {
	{ "TotalConstruction", "TotalConstruction", "Assignment to total construction", "" },
	{ "InnerSurface", "InnerSurface", "Assignment to inner surface", "" },
	{ "OuterSurface", "OuterSurface", "Assignment to outer surface", "" },
	{ "1DLayer", "1DLayer", "Assignment to each separate 1D material layer", "" },
};

// 2: Assignment::type_t
const Row ROWS_2[] = {
	{ "Material", "Material", "Material", "" },
	{ "Interface", "Interface", "Construction Interface/Surface", "" },
	{ "InitialCondition", "InitialCondition", "Initial condition", "" },
	{ "FieldCondition", "FieldCondition", "Field condition (Source/Sink)", "" },
	{ "ContactCondition", "ContactCondition", "Contact condition (Resistance)", "" },
	{ "Output", "Output", "Output assignment", "" },
};

// 3: Assignment::location_t
const Row ROWS_3[] = {
	{ "Element", "Element", nullptr, "" },
	{ "Left", "Left", nullptr, "" },
	{ "Right", "Right", nullptr, "" },
	{ "Bottom", "Bottom", nullptr, "" },
	{ "Top", "Top", nullptr, "" },
	{ "Back", "Back", nullptr, "" },
	{ "Front", "Front", nullptr, "" },
	{ "Coordinate", "Coordinate", nullptr, "" },
};

// 4: Assignment::AnisotropyInitType
const Row ROWS_4[] = {
	{ "UUU", "UUU", nullptr, "" },
	{ "VVV", "VVV", nullptr, "" },
	{ "WWW", "WWW", nullptr, "" },
	{ "UVV", "UVV", nullptr, "" },
	{ "UUV", "UUV", nullptr, "" },
	{ "UVU", "UVU", nullptr, "" },
	{ "VUU", "VUU", nullptr, "" },
	{ "VUV", "VUV", nullptr, "" },
	{ "VVU", "VVU", nullptr, "" },
	{ "UVW", "UVW", nullptr, "" },
	{ "UWV", "UWV", nullptr, "" },
	{ "VUW", "VUW", nullptr, "" },
	{ "VWU", "VWU", nullptr, "" },
	{ "WUV", "WUV", nullptr, "" },
	{ "WVU", "WVU", nullptr, "" },
	{ "UserMatrix", "UserMatrix", nullptr, "" },
};

// 5: BoundaryCond::condition_t
const Row ROWS_5[] = {
	{ "HeatConduction", "HeatConduction", "Heat conduction", "" },
	{ "VaporDiffusion", "VaporDiffusion", "Vapor diffusion", "" },
	{ "WindDrivenRain", "WindDrivenRain", "Wind-driven rain", "" },
	{ "ShortWaveRadiation", "ShortWaveRadiation", "Short wave radiation", "" },
	{ "LongWaveRadiation", "LongWaveRadiation", "Long wave radiation", "" },
	{ "WaterContact", "WaterContact", "Water contact", "" },
	{ "AirConvection", "AirConvection", "Air convection (complete gas phase)", "" },
	{ "VOCDiffusion", "VOCDiffusion", "VOC diffusion", "" },
	{ "SolutionContact", "SolutionContact", "Solution contact", "" },
};

// 6: BoundaryCond::kind_t
const Row ROWS_6[] = {
	{ "SurfaceValue", "SurfaceValue", "Surface value", "" },
	{ "ImposedFlux", "ImposedFlux", "Imposed flux", "" },
	{ "Exchange", "Exchange", "Exchange coefficient", "" },
	{ "ExchangeVelocity", "ExchangeVelocity", "Boundary layer (variable air velocity)", "" },
	{ "PipeCollectorModel", "PipeCollectorModel", "Heat transfer from pipe with flowing fluid in a material", "" },
	{ "StandardRainModel", "StandardRainModel", "Wind driven rain model (DIN EN ISO 15927-3)", "" },
	{ "ASHRAE160RainModel", "ASHRAE160RainModel", "Wind driven rain model according ASHRAE 160", "" },
	{ "StandardRadiationModel", "StandardRadiationModel", "Standard direct and diffuse sun radiation model (MTEO)", "" },
	{ "LongWaveComponents", "LongWaveComponents", "Long-wave radiation components", "" },
	{ "HydrostaticProfile", "HydrostaticProfile", "Hydrostatic pressure profile", "" },
	{ "FlowCoefficientModel", "FlowCoefficientModel", "Flow coefficient model", "" },
};

// 7: BoundaryCond::para_t
const Row ROWS_7[] = {
	{ "ExchangeCoefficient", "ExchangeCoefficient", "Exchange coefficient for still air", "" },
	{ "ExchangeSlope", "ExchangeSlope", "Slope coefficient for moving air", "" },
	{ "ExchangeExponent", "ExchangeExponent", "Exponent for moving air", "" },
	{ "ExposureCoefficient", "ExposureCoefficient", "Rain exposure coefficient (accounts for sheltering)", "" },
	{ "RainExposureFactor", "RainExposureFactor", "Exposure factor FE for ASHRAE 160 rain model", "" },
	{ "RainDepositionFactor", "RainDepositionFactor", "Deposition factor FD for ASHRAE 160 rain model", "" },
	{ "MinRainTemperature", "MinRainTemperature", "Minimum rain temperature (below rain falls as snow)", "" },
	{ "SurfaceAbsorptionCoefficient", "SurfaceAbsorptionCoefficient", "Absorption coefficient of the building surface for short wave radiation", "" },
	{ "SurfaceEmissionCoefficient", "SurfaceEmissionCoefficient", "Emission coefficient of the building surface for long wave radiation", "" },
	{ "SDValue", "SDValue", "sd-value of painting / surface coating", "" },
	{ "PipeCollectorDiameter", "PipeCollectorDiameter", "Pipe collector model: outer diameter of pipe", "" },
	{ "PipeCollectorThickness", "PipeCollectorThickness", "Pipe collector model: pipe wall thickness", "" },
	{ "PipeCollectorLength", "PipeCollectorLength", "Pipe collector model: pipe length", "" },
	{ "PipeCollectorThermalConductivity", "PipeCollectorThermalConductivity", "Pipe collector model: thermal conductivity of pipe", "" },
	{ "PipeCollectorFluidHeatCapacity", "PipeCollectorFluidHeatCapacity", "Pipe collector model: heat capacity of fluid", "" },
	{ "PipeCollectorModelFraction", "PipeCollectorModelFraction", "Pipe collector model: fraction of pipe included in model", "" },
	{ "PipeCollectorGlycolContent", "PipeCollectorGlycolContent", "Pipe collector model: content of glycol in the water as volume fraction", "" },
	{ "FlowCoefficient", "FlowCoefficient", "Flow coefficient for air inlet and outlet", "" },
	{ "SurfaceLiquidFraction", "SurfaceLiquidFraction", "Decrease liquid transport of surface by given value", "" },
};

// 8: BoundaryCond::flag_t
const Row ROWS_8[] = {
	{ "UseVaporPressure", "UseVaporPressure", "Use vapour pressure", "" },
	{ "IncludeRHandClouds", "IncludeRHandClouds", "Account for influence of humidity and cloudiness on atmospheric counter radiation", "" },
	{ "IncludeGround", "IncludeGround", "Include long wave radiation interchange with surrounding ground", "" },
	{ "FluidSettingsHeatPipe", "FluidSettingsHeatPipe", "Use temperature dependent fluid properties in order to determine heat exchange and transport", "" },
};

// 9: BoundaryCond::output_t
const Row ROWS_9[] = {
	{ "PipeCollectorTr", "PipeCollectorTr", "Return temperature from pipe collector", "C" },
	{ "PipeCollectorQdot", "PipeCollectorQdot", "Total energy loss/gain from entire pipe", "W" },
	{ "PipeCollectorT0", "PipeCollectorT0", "Inlet temperature of pipe collector", "C" },
	{ "PipeCollectorHP", "PipeCollectorHP", "Inner heat exchange coefficient", "W/m2K" },
};

// 10: BoundaryCond::intpara_t
const Row ROWS_10[] = {
	{ "HeatingCooling", "HeatingCooling", "Heating, cooling or nothing for surface temperature (0-normal, 1-heating, 2-cooling)", "" },
	{ "HP_GlycolKind", "HP_GlycolKind", "Glycol kind according KOR::FluidPhysics (0-Water, 1-EthylenGlycol, 2-PropylenGlycol)", "" },
};

// 11: ClimateCond::condition_t
const Row ROWS_11[] = {
	{ "Temperature", "Temperature", "Temperature", "C" },
	{ "RelativeHumidity", "RelativeHumidity", "Relative humidity", "%" },
	{ "VaporPressure", "VaporPressure", "Water vapor pressure", "Pa" },
	{ "GasPressure", "GasPressure", "Air pressure", "Pa" },
	{ "RainFluxNormal", "RainFluxNormal", "Rain flux density normal to the wall surface", "l/m2s" },
	{ "RainFluxHorizontal", "RainFluxHorizontal", "Rain flux density on a horizontal plane", "l/m2s" },
	{ "WindDirection", "WindDirection", "Wind direction, North=0 Deg, East=90 Deg, ...", "Deg" },
	{ "WindVelocity", "WindVelocity", "Wind velocity", "m/s" },
	{ "SWRadiationImposed", "SWRadiationImposed", "Short wave radiation (global, oriented to wall)", "W/m2" },
	{ "SWRadiationDirect", "SWRadiationDirect", "Direct sun radiation on horizontal surface (short wave component)", "W/m2" },
	{ "SWRadiationDiffuse", "SWRadiationDiffuse", "Diffuse sun radiation (short wave component)", "W/m2" },
	{ "LWRadiationFlux", "LWRadiationFlux", "Long wave radiation imposed flux density", "W/m2" },
	{ "CloudCoverage", "CloudCoverage", "Cloud coverage", "%" },
	{ "SkyTemperature", "SkyTemperature", "Temperature of the sky", "C" },
	{ "LWRadiationSkyEmission", "LWRadiationSkyEmission", "Atmospheric counter radiation", "W/m2" },
	{ "LWRadiationGroundEmission", "LWRadiationGroundEmission", "Heat emission/counter radiation from surrounding ground", "W/m2" },
	{ "PressureHead", "PressureHead", "Pressure head", "m" },
	{ "SolutionConcentration", "SolutionConcentration", "Solution concentration (molality)", "mol/kg" },
	{ "WaterFlux", "WaterFlux", "Imposed moisture flux", "kg/m2s" },
	{ "HeatFlux", "HeatFlux", "Imposed heat flux", "W/m2" },
	{ "VOCDensity", "VOCDensity", "VOC density (concentration) in gas phase", "µg/m3" },
	{ "WaterSource", "WaterSource", "Liquid water production rate", "kg/m3s" },
	{ "EnergySource", "EnergySource", "Energie production rate", "J/m3s" },
	{ "VOCSource", "VOCSource", "Pollutant production rate", "mg/m3s" },
	{ "FluidFlowRate", "FluidFlowRate", "Air/gas/fluid flow rate", "m3/s" },
	{ "MassFlowRate", "MassFlowRate", "Mass flow rate", "kg/s" },
	{ "FluidChangeRate", "FluidChangeRate", "Air/gas/fluid change rate", "1/h" },
	{ "Percentage", "Percentage", "A percentage, that can be used to scale parameters", "%" },
	{ "HeatTransferCoefficient", "HeatTransferCoefficient", "Heat transfer coefficient", "W/m2K" },
	{ "Power", "Power", "Heat load/power", "W" },
	{ "Velocity", "Velocity", "Velocity (fluid/media)", "m/s" },
};

// 12: ClimateCond::kind_t
const Row ROWS_12[] = {
	{ "Constant", "Constant", "Constant value", "" },
	{ "Sinus", "Sinus", "Sinus wave", "" },
	{ "DoubleSinus", "DoubleSinus", "Double sinus wave", "" },
	{ "TabulatedData", "TabulatedData", "Data points", "" },
	{ "External", "External", "Generated by external model (FMI)", "" },
	{ "MTEO", "MTEO", "Generated by Meteoplex", "" },
};

// 13: ClimateCond::para_t
const Row ROWS_13[] = {
	{ "ConstantValue", "ConstantValue", "Constant value", "" },
	{ "MeanValue", "MeanValue", "Mean value", "" },
	{ "Amplitude1", "Amplitude1", "Amplitude", "" },
	{ "OscPeriod1", "OscPeriod1", "Period", "" },
	{ "PhaseShift1", "PhaseShift1", "Phase shift", "" },
	{ "Amplitude2", "Amplitude2", "Amplitude 2", "" },
	{ "OscPeriod2", "OscPeriod2", "Period 2", "" },
	{ "PhaseShift2", "PhaseShift2", "Phase shift 2", "" },
	{ "ShiftValue", "ShiftValue", "Shifting value", "" },
	{ "MaxClippingValue", "MaxClippingValue", "Maximum value", "" },
	{ "MinClippingValue", "MinClippingValue", "Minimum value", "" },
};

// 14: ClimateCond::flag_t
const Row ROWS_14[] = {
	{ "UseInterpolation", "UseInterpolation", "Interpolate liniearly between tabulated values", "" },
	{ "ExtendData", "ExtendData", "Extend data beyond last tabulated point using constant extrapolation", "" },
	{ "Cyclic", "Cyclic", "Treat input data as cyclic data with annual cycle", "" },
};

// 15: Conditions::conditionList_t
const Row ROWS_15[] = {
	{ "Schedules", "Schedules", nullptr, "" },
	{ "Interfaces", "Interfaces", nullptr, "" },
	{ "ClimateConditions", "ClimateConditions", nullptr, "" },
	{ "BoundaryConditions", "BoundaryConditions", nullptr, "" },
	{ "InitialConditions", "InitialConditions", nullptr, "" },
	{ "FieldConditions", "FieldConditions", nullptr, "" },
	{ "ContactConditions", "ContactConditions", nullptr, "" },
	{ "SolutionDefinitions", "SolutionDefinitions", nullptr, "" },
};

// 16: Conditions::conditionType_t
const Row ROWS_16[] = {
	{ "ClimateCondition", "ClimateCondition", nullptr, "" },
	{ "BoundaryCondition", "BoundaryCondition", nullptr, "" },
	{ "InitialCondition", "InitialCondition", nullptr, "" },
	{ "FieldCondition", "FieldCondition", nullptr, "" },
	{ "ContactCondition", "ContactCondition", nullptr, "" },
	{ "Interface", "Interface", nullptr, "" },
	{ "SolutionDefinition", "SolutionDefinition", nullptr, "" },
};

// 17: ContactCond::condition_t
const Row ROWS_17[] = {
	{ "AirMaterialBoundary", "AirMaterialBoundary", "Heat conduction and vapor diffusion at air-material interface", "" },
	{ "Foil", "Foil", "Foil (no liquid flux, no air flow, constant vapor diffusion barrier)", "" },
	{ "FoilAdaptive", "FoilAdaptive", "Foil (no liquid flux, no air flow, moisture-dependent vapor diffusion barrier)", "" },
	{ "AdditionalResistance", "AdditionalResistance", "Additional resistances between material layers", "" },
	{ "VOCMassTransfer", "VOCMassTransfer", "Mass transfer coefficient for VOC diffusion at air-material interface", "" },
};

// 18: ContactCond::kind_t
const Row ROWS_18[] = {
	{ "Exchange", "Exchange", "Exchange coefficient", "" },
	{ "ExchangeVelocityDependent", "ExchangeVelocityDependent", "Boundary layer (variable air velocity)", "" },
	{ "DirectionDependent", "DirectionDependent", "Foil resistance differs depending on flow direction", "" },
	{ "DirectionIndependent", "DirectionIndependent", "Foil resistance independent on flow direction", "" },
};

// 19: ContactCond::para_t
const Row ROWS_19[] = {
	{ "HeatConductionResistance", "HeatConductionResistance", "Heat conduction resistance", "m2K/W" },
	{ "VaporDiffusionResistance", "VaporDiffusionResistance", "Vapour diffusion resistance", "m/s" },
	{ "VaporDiffusionSD", "VaporDiffusionSD", "Vapour diffusion relative thickness", "m" },
	{ "WaterConductionResistance", "WaterConductionResistance", "Water conduction resistance", "m/s" },
	{ "AirConvectionResistance", "AirConvectionResistance", "Air convection resistance", "m/s" },
	{ "SaltDiffusionResistance", "SaltDiffusionResistance", "Salt diffusion resistance", "m2s/kg" },
	{ "VOCMassTransferCoefficient", "VOCMassTransferCoefficient", "VOC mass transfer coefficient w.r.t. gas phase concentration", "m/s" },
	{ "HeatExchangeCoefficient", "HeatExchangeCoefficient", "Exchange coefficient for heat conduction for still air", "W/m2K" },
	{ "HeatExchangeSlope", "HeatExchangeSlope", "Slope for heat exchange for moving air model", "J/m3K" },
	{ "HeatExchangeExponent", "HeatExchangeExponent", "Exponent for heat exchange for moving air model", "---" },
	{ "VaporExchangeCoefficient", "VaporExchangeCoefficient", "Exchange coefficient for vapor diffusion for still air", "s/m" },
	{ "VaporExchangeSlope", "VaporExchangeSlope", "Slope for vapor exchange for moving air model", "s2/m2" },
	{ "VaporExchangeExponent", "VaporExchangeExponent", "Exponent for vapor exchange for moving air model", "---" },
	{ "WEIGHT_FACTOR_POS", "WEIGHT_FACTOR_POS", "Weighting factor for adaptive foil model positive direction", "---" },
	{ "WEIGHT_FACTOR_NEG", "WEIGHT_FACTOR_NEG", "Weighting factor for adaptive foil model negative direction", "---" },
	{ "SCALING_A_POS", "SCALING_A_POS", "Parameter a for square scaling function for adaptive foil model positive direction", "---" },
	{ "SCALING_B_POS", "SCALING_B_POS", "Parameter b for square scaling function for adaptive foil model positive direction", "---" },
	{ "SCALING_C_POS", "SCALING_C_POS", "Parameter c for square scaling function for adaptive foil model positive direction", "---" },
	{ "SCALING_A_NEG", "SCALING_A_NEG", "Parameter a for square scaling function for adaptive foil model negative direction", "---" },
	{ "SCALING_B_NEG", "SCALING_B_NEG", "Parameter b for square scaling function for adaptive foil model negative direction", "---" },
	{ "SCALING_C_NEG", "SCALING_C_NEG", "Parameter c for square scaling function for adaptive foil model negative direction", "---" },
};

// 20: ContactCond::flag_t
const Row ROWS_20[] = {
	{ "SDPositiveDirection", "SDPositiveDirection", "If true, positive sd-function is applied to positive coordinate direction", "" },
	{ "AirBoundaryLiquid", "AirBoundaryLiquid", "Enable liquid water transport at air-material boundaries", "" },
};

// 21: ContactCond::function_t
const Row ROWS_21[] = {
	{ "sd+(rh)", "sd+(rh)", "Relative humidity dependent sd-value (bidirectional/positive flow direction)", "" },
	{ "sd-(rh)", "sd-(rh)", "Relative humidity dependent sd-value (negative flow direction)", "" },
};

// 22: Disc::geometry_t
const Row ROWS_22[] = {
	{ "2D", "2D", "2D construction (including 1D geometries)", "" },
	{ "RSym", "RSym", "rotation symmetric 3D construction (2D with rotation axis)", "" },
	{ "3D", "3D", "3D construction", "" },
};

// 23: FieldCond::condition_t
const Row ROWS_23[] = {
	{ "EnergySource", "EnergySource", "Simple energy source", "" },
	{ "WaterSource", "WaterSource", "Simple liquid water source", "" },
	{ "LongWaveRadiation", "LongWaveRadiation", "Long wave radiation exchange in cavity", "" },
	{ "AirChange", "AirChange", "Air exchange with ambient air for a given air change rate", "" },
	{ "ConvectiveSource", "ConvectiveSource", "Moisture source due to air flow through leakages WTA 6.2", "" },
	{ "GroundWaterFlow", "GroundWaterFlow MediaFlow", "Water flow in one direction through the construction", "" },
	{ "VOCSource", "VOCSource", "Simple VOC/pollutant source", "" },
	{ "RainSource", "RainSource", "A fraction of rain flow is set as source ISO 15026 E.4", "" },
	{ "HeatExchanger", "HeatExchanger", "Heat transfer from a heat exchanger to surrounding", "" },
	{ "WaterConvection", "WaterConvection", "Convection caused by buyancy in pure water", "" },
	{ "VolumeAbsorption", "VolumeAbsorption", "Absorption of radiation in transparent materials", "" },
};

// 24: FieldCond::para_t
const Row ROWS_24[] = {
	{ "LeftEmissionCoefficient", "LeftEmissionCoefficient", "Left emission coefficient", "---" },
	{ "RightEmissionCoefficient", "RightEmissionCoefficient", "Right emission coefficient", "---" },
	{ "TopEmissionCoefficient", "TopEmissionCoefficient", "Top emission coefficient", "---" },
	{ "BottomEmissionCoefficient", "BottomEmissionCoefficient", "Bottom emission coefficient", "---" },
	{ "BackEmissionCoefficient", "BackEmissionCoefficient", "Back emission coefficient", "---" },
	{ "FrontEmissionCoefficient", "FrontEmissionCoefficient", "Front emission coefficient", "---" },
	{ "AirPressure", "AirPressure", "Reference air pressure", "Pa" },
	{ "MaxWaterContent", "MaxWaterContent", "Maximum water content for water source", "m3/m3" },
	{ "MinWaterContent", "MinWaterContent", "Minimum water content for water source", "m3/m3" },
	{ "GasConvectionGastype", "GasConvectionGastype", "Gas type for gap convection", "-" },
	{ "GasConvectionProportion", "GasConvectionProportion", "Proportion of filling gas for gap convection", "%" },
	{ "GasConvectionInclination", "GasConvectionInclination", "Inclination of gap for gap convection", "Deg" },
	{ "ConvectiveSourcekCL", "ConvectiveSourcekCL", "Convective source: kCL value of structure", "m3/m2hPa" },
	{ "ConvectiveSourceHeight", "ConvectiveSourceHeight", "Convective source: maximum air space height", "m" },
	{ "ConvectiveSourcePressure", "ConvectiveSourcePressure", "Convective source: Pressure difference due to mechanical ventilation", "Pa" },
	{ "LimitT", "LimitT", "Temperature limit to use for clipped energy source", "C" },
	{ "LimitDeltaT", "LimitDeltaT", "Temperature range to use for ramping clipped energy source when approaching sensor temperature", "K" },
	{ "RainFraction", "RainFraction", "Fraction of normal rain flow used as source", "---" },
	{ "HeatTransferCoefficient", "HeatTransferCoefficient", "Heat transfer coefficient for calculating heat exchanger", "W/K" },
	{ "Damping", "Damping", "Damping factor for water convection model", "---" },
	{ "PhysicalHeight", "PhysicalHeight", "Physical height of a area with convection for water convection model", "m" },
	{ "Reflection", "Reflection", "Surface reflection", "---" },
	{ "Extinction", "Extinction", "Volume absorption coefficient", "1/m" },
	{ "Extinction2", "Extinction2", "Second volume absorption coefficient", "1/m" },
	{ "Extinction2Weight", "Extinction2Weight", "Radiation fraction for second absorption band", "---" },
};

// 25: FieldCond::intpara_t
const Row ROWS_25[] = {
	{ "FlowDirection", "FlowDirection", "Direction of flow (0-to left, 1-to right, 2-to bottom, 3-to top, 4-to back, 5-to front)", "" },
	{ "HeatingCooling", "HeatingCooling", "Heating and/or cooling for heat source (0-heating, 1-cooling, 2-heating and cooling)", "" },
};

// 26: FieldCond::flag_t
const Row ROWS_26[] = {
	{ "UseFlowRate", "UseFlowRate", "Use air flow rate", "" },
	{ "LongWaveRadiationX", "LongWaveRadiationX", "Radiation in x-direction", "" },
	{ "LongWaveRadiationY", "LongWaveRadiationY", "Radiation in y-direction", "" },
	{ "LongWaveRadiationZ", "LongWaveRadiationZ", "Radiation in z-direction", "" },
	{ "UseSource", "UseSource", "Use source instead of source density", "" },
};

// 27: FieldCond::additionalClimate_t
const Row ROWS_27[] = {
	{ "AmbientTemperature", "AmbientTemperature", "Ambient temperature for use in WTAConvectionModel.", "" },
};

// 28: Init::flag_t
const Row ROWS_28[] = {
	{ "UseKirchhoffPotential", "UseKirchhoffPotential", "Use the Kirchhoff potential function (generated from Kl or Dl).", "" },
	{ "UseBouyancyLiquid", "UseBouyancyLiquid", "Take gravity into account for liquid flow.", "" },
	{ "UseBouyancyGas", "UseBouyancyGas", "Take gravity into account for air flow.", "" },
	{ "PreventOverfilling", "PreventOverfilling", "This flag prevents physically incorrect state values in all models.", "" },
	{ "UseIce", "UseIce", "Enable equilibrium ice model.", "" },
	{ "UseCustomLocation", "UseCustomLocation", "If enabled, the location from the weather file is ignored and user-defined latitude/longitude/timezone are used.", "" },
	{ "UseStrictMaterialChecks", "UseStrictMaterialChecks", "If enabled, strict consistency checks are applied (strict monotony of transport functions) when material data is initialized.", "" },
	{ "UseUpperTemperatureLimit", "UseUpperTemperatureLimit", "If enabled a upper temperature limit of 100°C is used for hygrothermal simulations.", "" },
};

// 29: Init::para_t
const Row ROWS_29[] = {
	{ "IsothermalTRef", "IsothermalTRef", "Reference temperature to use for isothermal calculations.", "" },
	{ "Longitude", "Longitude", "Longitude of a location for a construction.", "Deg" },
	{ "Latitude", "Latitude", "Latitude of a location for a construction.", "Deg" },
	{ "Height", "Height", "Height of a location for a construction.", "m" },
	{ "Albedo", "Albedo", "Albedo of surrounding ground.", "---" },
};

// 30: Init::intpara_t
const Row ROWS_30[] = {
	{ "StartYear", "StartYear", "Starting year of simulation.", "" },
	{ "TimeZone", "TimeZone", "Time zone for the location for a construction.", "" },
};

// 31: Init::defaultInitialCondition_t
const Row ROWS_31[] = {
	{ "DefaultTemperature", "DefaultTemperature", "Initial Temperature", "C" },
	{ "DefaultRelativeHumidity", "DefaultRelativeHumidity", "Initial Relative Humidity", "%" },
};

// 32: Init::lambdaSelection_t
const Row ROWS_32[] = {
	{ "LambdaDry", "LambdaDry", nullptr, "" },
	{ "LambdaDesign", "LambdaDesign", nullptr, "" },
	{ "LambdaMoistureDependent", "LambdaMoistureDependent", nullptr, "" },
};

// 33: InitialCond::condition_t
const Row ROWS_33[] = {
	{ "Temperature", "Temperature", "Temperature", "C" },
	{ "MoistureContent", "MoistureContent", "Volumetric liquid moisture content", "m3/m3" },
	{ "MoistureMass", "MoistureMass", "Total moisture mass density", "kg/m3" },
	{ "MoistureMassByMass", "MoistureMassByMass", "Total moisture mass content", "kg/kg" },
	{ "RelativeHumidity", "RelativeHumidity", "Relative humidity", "%" },
	{ "CapillaryPressure", "CapillaryPressure", "Capillary pressure", "Pa" },
	{ "VOCMass", "VOCMass", "VOC mass density in the material (assumed to be in the solid phase)", "mg/m3" },
	{ "SolutionMass", "SolutionMass", "Solution mass density", "kg/m3" },
	{ "SolutionContent", "SolutionContent", "Volumetric solution content", "m3/m3" },
	{ "SaltMass", "SaltMass", "Salt mass density", "kg/m3" },
};

// 34: Interface::type_t
const Row ROWS_34[] = {
	{ "EngineeringIndoor", "EngineeringIndoor", "Standard interface for indoor climate", "" },
	{ "EngineeringOutdoor", "EngineeringOutdoor", "Standard interface for outdoor climate", "" },
	{ "Detailed", "Detailed", "Detailed/scientific interface defined by several boundary conditions", "" },
	{ "GroundContact", "GroundContact", "Simplified interface for boundary to ground", "" },
	{ "External", "External", "Functional Mockup Interface (FMI) for quantity exchange to external simulation models", "" },
};

// 35: Interface::climateTypeIndoor_t
const Row ROWS_35[] = {
	{ "IndoorDIN4108_2001Downwards", "IndoorDIN4108_2001Downwards", "German Standard DIN 4108-3 from 2001, heat flow direction downwards", "" },
	{ "IndoorDIN4108_2001Horizontal", "IndoorDIN4108_2001Horizontal", "German Standard DIN 4108-3 from 2001, heat flow direction horizontal and upwards", "" },
	{ "IndoorDIN4108_2014", "IndoorDIN4108_2014", "German Standard DIN 4108-3 from 2014", "" },
	{ "IndoorWTA", "IndoorWTA", "ISO 15026 2023 / WTA 2014 adaptive indoor climate model", "" },
	{ "IndoorWTA2025", "IndoorWTA2025", "WTA 6.2 2025 adaptive indoor climate model", "" },
	{ "IndoorASHRAE160Simplified", "IndoorASHRAE160Simplified", "ASHRAE 160 simplified adaptive indoor climate model", "" },
	{ "IndoorASHRAE160Intermediate", "IndoorASHRAE160Intermediate", "ASHRAE 160 intermediate adaptive indoor climate model", "" },
	{ "IndoorUserData", "IndoorUserData", "User-defined indoor climate", "" },
};

// 36: Interface::indoorWTAType_t
const Row ROWS_36[] = {
	{ "IndoorWTALowLoad", "IndoorWTALowLoad", "WTA 6.2 indoor climate model for low moisture load", "" },
	{ "IndoorWTANormalLoad", "IndoorWTANormalLoad", "WTA 6.2 indoor climate model for normal moisture load", "" },
	{ "IndoorWTANormalp5Load", "IndoorWTANormalp5Load", "WTA 6.2 indoor climate model for increased moisture load (plus 5%)", "" },
	{ "IndoorWTAHighLoad", "IndoorWTAHighLoad", "WTA 6.2 indoor climate model for high moisture load", "" },
	{ "IndoorWTAUserData", "IndoorWTAUserData", "User-defined values for WTA 6.2 model", "" },
};

// 37: Interface::indoorASHRAE160Occupancy_t
const Row ROWS_37[] = {
	{ "ASHRAE160Residential", "ASHRAE160Residential", "Residential moisture generation according ASHRAE 160 Table 4-3", "" },
	{ "ASHRAE160UserDefinedMoisture", "ASHRAE160UserDefinedMoisture", "User-defined moisture generation input", "" },
};

// 38: Interface::indoorASHRAE160Ventilation_t
const Row ROWS_38[] = {
	{ "ASHRAE160VentDefaultStandard", "ASHRAE160VentDefaultStandard", "Default 0.2 ACH for new buildings with standard construction", "" },
	{ "ASHRAE160VentDefaultAirtight", "ASHRAE160VentDefaultAirtight", "Default 0.1 ACH for new buildings with airtight construction", "" },
	{ "ASHRAE160VentUserDefined", "ASHRAE160VentUserDefined", "User-defined ventilation input", "" },
};

// 39: Interface::climateTypeOutdoor_t
const Row ROWS_39[] = {
	{ "OutdoorDIN4108", "OutdoorDIN4108", "Standard DIN 4108-3 outdoor climate, vertical wall", "" },
	{ "OutdoorUserData", "OutdoorUserData", "User-defined outdoor climate", "" },
	{ "OutdoorASHRAE160", "OutdoorASHRAE160", "ASHRAE 160 outdoor climate model", "" },
};

// 40: Interface::climateTypeGround_t
const Row ROWS_40[] = {
	{ "GroundDIN4108_B2_G1M", "GroundDIN4108_B2_G1M", "Ground temperature calculation from DIN 4108 B2 for depths greater 1m", "" },
	{ "GroundDIN4108_3_L1M", "GroundDIN4108_3_L1M", "Ground contact for depth of less than 1m according DIN 4108-3 D.2.4", "" },
	{ "GroundDIN4108_3_Critical", "GroundDIN4108_3_Critical", "Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4", "" },
	{ "GroundWTA_6_2_2025", "GroundWTA_6_2_2025", "Ground temperature calculation according WTA 6.2 2025", "" },
};

// 41: Interface::fmuInterface_t
const Row ROWS_41[] = {
	{ "FMUThermal", "FMUThermal", "Thermal interface", "" },
	{ "FMUHygrothermal", "FMUHygrothermal", "Hygrothermal interface", "" },
};

// 42: Interface::otherSideType_t
const Row ROWS_42[] = {
	{ "SideIndoor", "SideIndoor", "Interface to indoor area", "" },
	{ "SideOutdoor", "SideOutdoor", "Interface to outdoor area", "" },
	{ "SideGround", "SideGround", "Interface to ground", "" },
	{ "SideWater", "SideWater", "Interface to liquid water", "" },
	{ "SideOther", "SideOther", "Interface to unknown", "" },
};

// 43: Interface::fmuInputVariables_t
const Row ROWS_43[] = {
	{ "FMIInputTemperature", "FMIInputTemperature", "Temperature", "" },
	{ "FMIInputRelativeHumidity", "FMIInputRelativeHumidity", "RelativeHumidity", "" },
	{ "FMIInputWaterFlux", "FMIInputWaterFlux", "WaterFlux", "" },
	{ "FMIInputWaterFluxTemperature", "FMIInputWaterFluxTemperature", "Temperature", "" },
};

// 44: Interface::para_t
const Row ROWS_44[] = {
	{ "Orientation", "Orientation", "Orientation of the building element", "" },
	{ "Inclination", "Inclination", "Inclination of the building element", "" },
	{ "Area", "Area", "Area of the building element", "" },
	{ "CustomIndoorTemperature", "CustomIndoorTemperature", "User-defined indoor temperature (for Engineering model)", "" },
	{ "CustomIndoorRelativeHumidity", "CustomIndoorRelativeHumidity", "User-defined indoor relative humidity (for Engineering model)", "" },
	{ "CustomIndoorHeatTransferCoefficient", "CustomIndoorHeatTransferCoefficient", "User-defined indoor heat transfer coefficient (for Engineering model)", "" },
	{ "CustomIndoorVaporTransferCoefficient", "CustomIndoorVaporTransferCoefficient", "User-defined indoor water vapor diffusion exchange coefficient (for Engineering model)", "" },
	{ "OutdoorHeatTransferCoefficient", "OutdoorHeatTransferCoefficient", "Heat transfer coefficient (for Engineering model)", "" },
	{ "OutdoorConvectiveHeatTransferCoefficient", "OutdoorConvectiveHeatTransferCoefficient", "Convective outdoor heat transfer coefficient (for Engineering model)", "" },
	{ "OutdoorRadiantHeatTransferCoefficient", "OutdoorRadiantHeatTransferCoefficient", "Radiant outdoor heat transfer coefficient (for Engineering model)", "" },
	{ "OutdoorVaporTransferCoefficient", "OutdoorVaporTransferCoefficient", "Water vapor diffusion exchange coefficient (for Engineering model)", "" },
	{ "OutdoorSdValue", "OutdoorSdValue", "Sd-value of surface coating layer (for Engineering model)", "" },
	{ "OutdoorAdsorptionCoefficient", "OutdoorAdsorptionCoefficient", "Adsorption coefficient for short wave radiation (for Engineering model)", "" },
	{ "OutdoorEmissionCoefficient", "OutdoorEmissionCoefficient", "Emission coefficient for long-wave radiation (for Engineering model)", "" },
	{ "OutdoorRainShelteringCoefficient", "OutdoorRainShelteringCoefficient", "Sheltering coefficient for wind-driven-rain calculation (for Engineering model)", "" },
	{ "ASHRAE160RainExposureFactor", "ASHRAE160RainExposureFactor", "Exposure factor FE for ASHRAE 160 wind-driven-rain calculation", "" },
	{ "ASHRAE160RainDepositionFactor", "ASHRAE160RainDepositionFactor", "Deposition factor FD for ASHRAE 160 wind-driven-rain calculation", "" },
	{ "WTALowTemperature", "WTALowTemperature", "Low indoor temperature for model curve (for WTA indoor model)", "" },
	{ "WTAHighTemperature", "WTAHighTemperature", "High indoor temperature for model curve (for WTA indoor model)", "" },
	{ "WTALowRelativeHumidity", "WTALowRelativeHumidity", "Low indoor relative humidity for model curve (for WTA indoor model)", "" },
	{ "WTAHighRelativeHumidity", "WTAHighRelativeHumidity", "High indoor relative humidity for model curve (for WTA indoor model)", "" },
	{ "ASHRAE160Bedrooms", "ASHRAE160Bedrooms", "Number of bedrooms for residential moisture generation", "" },
	{ "ASHRAE160MoistureGenerationRate", "ASHRAE160MoistureGenerationRate", "Moisture generation rate for ASHRAE 160 intermediate model", "" },
	{ "ASHRAE160BuildingVolume", "ASHRAE160BuildingVolume", "Building volume for ASHRAE 160 intermediate model", "" },
	{ "ASHRAE160AirChangeRate", "ASHRAE160AirChangeRate", "Air change rate for ASHRAE 160 intermediate model", "" },
	{ "ASHRAE160VentilationRate", "ASHRAE160VentilationRate", "Continuous ventilation rate for ASHRAE 160 intermediate model", "" },
	{ "ASHRAE160HumiditySetpoint", "ASHRAE160HumiditySetpoint", "Upper indoor relative humidity setpoint for ASHRAE 160 intermediate model", "" },
	{ "GroundDepth", "GroundDepth", "Depth below ground surface level (WTA ground model)", "" },
	{ "GroundMaterialDiffusivity", "GroundMaterialDiffusivity", "Diffusivity of soil used for the ground", "" },
	{ "GroundPhaseShiftSurface", "GroundPhaseShiftSurface", "Phase shift for climate sinus wave at ground surface", "" },
	{ "GroundRelativeHumidity", "GroundRelativeHumidity", "Relative humidity for the ground", "" },
	{ "GroundCapillaryPressure", "GroundCapillaryPressure", "Capillary pressure of the surrounding ground", "" },
};

// 45: Interface::flag_t
const Row ROWS_45[] = {
	{ "UseHeatCond", "UseHeatCond", "Use heat conduction model", "" },
	{ "UseVapDiff", "UseVapDiff", "Use vapor diffusion exchange model", "" },
	{ "UseShortWaveRadiation", "UseShortWaveRadiation", "Use short-wave solar radiation model", "" },
	{ "UseLongWaveRadiation", "UseLongWaveRadiation", "Use long-wave radiation exchange model", "" },
	{ "UseStandardRain", "UseStandardRain", "Use wind-driven-rain", "" },
	{ "UseIndoorCooling", "UseIndoorCooling", "Use summer cooling / cap indoor temperature for adaptive indoor climate", "" },
	{ "ASHRAE160JettedTub", "ASHRAE160JettedTub", "Intermediate ASHRAE 160 case includes a jetted tub without automatic exhaust", "" },
	{ "ASHRAE160Dehumidify", "ASHRAE160Dehumidify", "Intermediate ASHRAE 160 case has dehumidification", "" },
	{ "UseGroundLiquidTransport", "UseGroundLiquidTransport", "Use liquid water transport exchange with surrounding ground", "" },
};

// 46: Interval::para_t
const Row ROWS_46[] = {
	{ "Start", "Start", "Start time point.", "d" },
	{ "End", "End", "End time point.", "d" },
	{ "Duration", "Duration", "Duration (alternative to End).", "d" },
	{ "StepSize", "StepSize", "StepSize.", "h" },
};

// 47: OutputFile::space_type_t
const Row ROWS_47[] = {
	{ "Single", "Single", "Individual values of each selected element or side", "" },
	{ "Mean", "Mean", "Volume/area weighted average", "" },
	{ "Integral", "Integral", "Volume/area weighted integral", "" },
	{ "Min", "Min", "Minimum value in range", "" },
	{ "Max", "Max", "Maximum value in range", "" },
};

// 48: OutputFile::time_type_t
const Row ROWS_48[] = {
	{ "None", "None", "Write values as calculated at output times", "" },
	{ "Mean", "Mean", "Average values in time (mean value of all values computed in last output step)", "" },
	{ "Integral", "Integral", "Integrate values in time", "" },
	{ "Min", "Min", "Minimum value in simulation interval", "" },
	{ "Max", "Max", "Maximum value in simulation interval", "" },
};

// 49: Outputs::para_t
const Row ROWS_49[] = {
	{ "MaximumHygricRH", "MaximumHygricRH", "The maximum hygroscopic relative humidity, used for overhygroscopic moisture outputs formats.", "" },
	{ "ThermalExpansionTRef", "ThermalExpansionTRef", "The reference temperature for thermal expansion calculation.", "" },
	{ "HygricExpansionRHRef", "HygricExpansionRHRef", "The reference relative humidity for hygric expansion calculation.", "" },
};

// 50: Outputs::intpara_t
const Row ROWS_50[] = {
	{ "AsciiPrecision", "AsciiPrecision", "The number precision to use for ASCII output files.", "" },
};

// 51: SolverSettings::para_t
const Row ROWS_51[] = {
	{ "MaxTimeStep", "MaxTimeStep", "Maximum permitted time step for integration.", "min" },
	{ "MinTimeStep", "MinTimeStep", "Minimum accepted time step, before solver aborts with error.", "s" },
	{ "InitialTimeStep", "InitialTimeStep", "Initial time step", "s" },
	{ "RelTol", "RelTol", "Relative tolerance", "---" },
	{ "AbsTolEnergy", "AbsTolEnergy", "Absolute tolerance used for energy balance equation", "J" },
	{ "AbsTolMoisture", "AbsTolMoisture", "Absolute tolerance used for moisture balance equation", "kg" },
	{ "AbsTolAir", "AbsTolAir", "Absolute tolerance used for air balance equation", "kg" },
	{ "AbsTolSalt", "AbsTolSalt", "Absolute tolerance used for salt balance equations", "kg" },
	{ "AbsTolPollutant", "AbsTolPollutant", "Absolute tolerance used for VOC balance equations", "kg" },
	{ "NonlinSolverConvCoeff", "NonlinSolverConvCoeff", "Coefficient reducing nonlinear equation solver convergence limit.", "---" },
	{ "IterativeSolverConvCoeff", "IterativeSolverConvCoeff", "Coefficient reducing iterative equation solver convergence limit.", "---" },
	{ "MaxOrder", "MaxOrder", "Maximum order allowed for multi-step solver.", "---" },
	{ "MaxNonlinIter", "MaxNonlinIter", "Maximum number of nonlinear iterations.", "---" },
	{ "MaxKrylovDim", "MaxKrylovDim", "Maximum dimension of Krylov subspace.", "---" },
	{ "LESBandWidth", "LESBandWidth", "Maximum band width to be used for band LES solver.", "---" },
	{ "PreBandWidth", "PreBandWidth", "Maximum band width to be used for banded preconditioner.", "---" },
	{ "PreILUWidth", "PreILUWidth", "Maximum level of fill-in to be used for ILU preconditioner.", "---" },
};

// 52: SolverSettings::flag_t
const Row ROWS_52[] = {
	{ "UseStabilityLimitDetection", "UseStabilityLimitDetection", nullptr, "" },
	{ "EnableAutoIntegratorReinitHeuristic", "EnableAutoIntegratorReinitHeuristic", nullptr, "" },
};

// 53: SolverSettings::integrator_t
const Row ROWS_53[] = {
	{ "CVODE", "CVODE", "CVODE", "" },
	{ "ExplicitEuler", "ExplicitEuler", "Explicit Euler Method", "" },
	{ "ImplicitEuler", "ImplicitEuler", "Implicit Euler Method", "" },
	{ "ADI", "ADI", "Alternating-Direction-Implicit Method", "" },
	{ "RK", "RK", "Runge-Kutta DOPRI 4(7)", "" },
	{ "Auto", "Auto", "Automatic selection", "" },
};

// 54: SolverSettings::lesSolver_t
const Row ROWS_54[] = {
	{ "BTridiag", "BTridiag", "Block-Tridiagonal direct solver", "" },
	{ "Band", "Band", "Band direct solver", "" },
	{ "Dense", "Dense", "Dense direct solver", "" },
	{ "KLU", "KLU", "Sparse direct solver (KLU)", "" },
	{ "GMRES", "GMRES", "GMRES iterative solver", "" },
	{ "BiCGStab", "BiCGStab", "BICGSTAB iterative solver", "" },
	{ "Auto", "Auto", "Automatic selection", "" },
};

// 55: SolverSettings::precond_t
const Row ROWS_55[] = {
	{ "BTridiag", "BTridiag", "Block-Tridiagonal preconditioner", "" },
	{ "Band", "Band", "Banded preconditioner", "" },
	{ "ILU", "ILU", "Incomplete LU preconditioner", "" },
	{ "ADI", "ADI", "ADI preconditioner", "" },
	{ "ADIBoth", "ADIBoth", "Left and right side ADI preconditioner", "" },
	{ "ADISparse", "ADISparse", "ADI preconditioner (without reordering)", "" },
	{ "None", "None", "No preconditioner and no sparse Jacobian", "" },
	{ "NoneWithJac", "NoneWithJac", "No preconditioner but with sparse Jacobian (EID)", "" },
	{ "Auto", "Auto", "Automatic selection", "" },
};

} // namespace

// Names the enumeration behind each category; the position in this list is the category number, so
// entry 7, "BoundaryCond::para_t", describes ROWS_7 and entry 22, "Disc::geometry_t", describes
// ROWS_22. The names are scoped because the bare enum names repeat: para_t alone occurs under
// several classes, so a lookup by name has to compare the whole string. A new category must be
// inserted at the same position here, in COUNT, in MAX_INDEX and in CATEGORIES. If NUM_CATEGORIES
// grows without a new entry here, the last pointer is silently null, whereas one entry too many
// does not compile.
const char * const ENUM_TYPES[NUM_CATEGORIES] = {
	"Assessment::AssessmentType",
	"Assessment::AssignmentType",
	"Assignment::type_t",
	"Assignment::location_t",
	"Assignment::AnisotropyInitType",
	"BoundaryCond::condition_t",
	"BoundaryCond::kind_t",
	"BoundaryCond::para_t",
	"BoundaryCond::flag_t",
	"BoundaryCond::output_t",
	"BoundaryCond::intpara_t",
	"ClimateCond::condition_t",
	"ClimateCond::kind_t",
	"ClimateCond::para_t",
	"ClimateCond::flag_t",
	"Conditions::conditionList_t",
	"Conditions::conditionType_t",
	"ContactCond::condition_t",
	"ContactCond::kind_t",
	"ContactCond::para_t",
	"ContactCond::flag_t",
	"ContactCond::function_t",
	"Disc::geometry_t",
	"FieldCond::condition_t",
	"FieldCond::para_t",
	"FieldCond::intpara_t",
	"FieldCond::flag_t",
	"FieldCond::additionalClimate_t",
	"Init::flag_t",
	"Init::para_t",
	"Init::intpara_t",
	"Init::defaultInitialCondition_t",
	"Init::lambdaSelection_t",
	"InitialCond::condition_t",
	"Interface::type_t",
	"Interface::climateTypeIndoor_t",
	"Interface::indoorWTAType_t",
	"Interface::indoorASHRAE160Occupancy_t",
	"Interface::indoorASHRAE160Ventilation_t",
	"Interface::climateTypeOutdoor_t",
	"Interface::climateTypeGround_t",
	"Interface::fmuInterface_t",
	"Interface::otherSideType_t",
	"Interface::fmuInputVariables_t",
	"Interface::para_t",
	"Interface::flag_t",
	"Interval::para_t",
	"OutputFile::space_type_t",
	"OutputFile::time_type_t",
	"Outputs::para_t",
	"Outputs::intpara_t",
	"SolverSettings::para_t",
	"SolverSettings::flag_t",
	"SolverSettings::integrator_t",
	"SolverSettings::lesSolver_t",
	"SolverSettings::precond_t",
};

const int COUNT[NUM_CATEGORIES] = {
	6, 4, 6, 8, 16, 9, 11, 19,
	4, 4, 2, 31, 6, 11, 3, 8,
	7, 5, 4, 21, 2, 2, 3, 11,
	25, 2, 5, 1, 8, 5, 2, 2,
	3, 10, 5, 8, 5, 2, 3, 3,
	4, 2, 5, 4, 32, 9, 4, 5,
	5, 3, 1, 17, 2, 6, 7, 9,
};

// Highest valid row index per category, which is COUNT minus one because rows are numbered from
// zero: category 11 has 31 rows and ends at index 30. A value of 0, as for categories 27 and 50,
// means exactly one row and not an empty category, so a loop over the rows must include this
// index, while a loop using COUNT must stop before it. The layout is the same eight per line as in
// COUNT. An entry that is too large would let an index check pass for a row beyond the end of the
// array.
const int MAX_INDEX[NUM_CATEGORIES] = {
	5, 3, 5, 7, 15, 8, 10, 18,
	3, 3, 1, 30, 5, 10, 2, 7,
	6, 4, 3, 20, 1, 1, 2, 10,
	24, 1, 4, 0, 7, 4, 1, 1,
	2, 9, 4, 7, 4, 1, 2, 2,
	3, 1, 4, 3, 31, 8, 3, 4,
	4, 2, 0, 16, 1, 5, 6, 8,
};

// Ties each category number to its rows; the row arrays have internal linkage, so other source
// files reach them through these pointers. An array decays to a plain pointer here and loses its
// length, which is why the count is stored beside it and must equal both the real array length and
// COUNT. The last value is false exactly for categories 3, 4, 15, 16, 32 and 52, whose rows have a
// null description, and true where the rows carry description text. Giving such a category
// descriptions, or removing them from another, means switching this value as well. Reordering
// entries changes the category numbers.
const Category CATEGORIES[NUM_CATEGORIES] = {
	{ ROWS_0, 6, true },
	{ ROWS_1, 4, true },
	{ ROWS_2, 6, true },
	{ ROWS_3, 8, false },
	{ ROWS_4, 16, false },
	{ ROWS_5, 9, true },
	{ ROWS_6, 11, true },
	{ ROWS_7, 19, true },
	{ ROWS_8, 4, true },
	{ ROWS_9, 4, true },
	{ ROWS_10, 2, true },
	{ ROWS_11, 31, true },
	{ ROWS_12, 6, true },
	{ ROWS_13, 11, true },
	{ ROWS_14, 3, true },
	{ ROWS_15, 8, false },
	{ ROWS_16, 7, false },
	{ ROWS_17, 5, true },
	{ ROWS_18, 4, true },
	{ ROWS_19, 21, true },
	{ ROWS_20, 2, true },
	{ ROWS_21, 2, true },
	{ ROWS_22, 3, true },
	{ ROWS_23, 11, true },
	{ ROWS_24, 25, true },
	{ ROWS_25, 2, true },
	{ ROWS_26, 5, true },
	{ ROWS_27, 1, true },
	{ ROWS_28, 8, true },
	{ ROWS_29, 5, true },
	{ ROWS_30, 2, true },
	{ ROWS_31, 2, true },
	{ ROWS_32, 3, false },
	{ ROWS_33, 10, true },
	{ ROWS_34, 5, true },
	{ ROWS_35, 8, true },
	{ ROWS_36, 5, true },
	{ ROWS_37, 2, true },
	{ ROWS_38, 3, true },
	{ ROWS_39, 3, true },
	{ ROWS_40, 4, true },
	{ ROWS_41, 2, true },
	{ ROWS_42, 5, true },
	{ ROWS_43, 4, true },
	{ ROWS_44, 32, true },
	{ ROWS_45, 9, true },
	{ ROWS_46, 4, true },
	{ ROWS_47, 5, true },
	{ ROWS_48, 5, true },
	{ ROWS_49, 3, true },
	{ ROWS_50, 1, true },
	{ ROWS_51, 17, true },
	{ ROWS_52, 2, false },
	{ ROWS_53, 6, true },
	{ ROWS_54, 7, true },
	{ ROWS_55, 9, true },
};

} // namespace KeywordTable
} // namespace HYGRION
