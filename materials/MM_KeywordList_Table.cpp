// Keyword table of the material vocabulary: every entry of every category, in the
// order of the category positions and, within a category, in ascending index order.
// Generated data: keyword, entry text (keyword and accepted older spellings with their
// separators as stored), description (nullptr: none) and default unit.

#include "MM_KeywordList.h"
#include "MM_KeywordList_Table.h"

namespace MM {
namespace KeywordTable {

namespace {

// 0: AirTransport::Functions
const Row ROWS_0[] = {
	{ 0, "Kg(Theta_l)", "Kg(Theta_l) Kg(Ol)", nullptr, "" },
};

// 1: Foils::Ident
const Row ROWS_1[] = {
	{ 0, "NAME", "NAME", "Foil name", "" },
	{ 1, "ID_PLUS", "ID_PLUS", "Material ID for sd-value and/or sd+(rh)", "" },
	{ 2, "ID_MINUS", "ID_MINUS", "Material ID for sd-(rh)", "" },
	{ 3, "COMMENT", "COMMENT", "Some comments and explanations.", "" },
};

// 2: Foils::Param
const Row ROWS_2[] = {
	{ 0, "SD_VALUE", "SD_VALUE", "sd-value", "m" },
	{ 1, "WEIGHT_FACTOR_POS", "WEIGHT_FACTOR_POS", "Weighting factor for adaptive foil model positive direction", "-" },
	{ 2, "WEIGHT_FACTOR_NEG", "WEIGHT_FACTOR_NEG", "Weighting factor for adaptive foil model negative direction", "-" },
	{ 3, "SCALING_A_POS", "SCALING_A_POS", "Parameter a for square scaling function for adaptive foil model positive direction", "-" },
	{ 4, "SCALING_B_POS", "SCALING_B_POS", "Parameter b for square scaling function for adaptive foil model positive direction", "-" },
	{ 5, "SCALING_C_POS", "SCALING_C_POS", "Parameter c for square scaling function for adaptive foil model positive direction", "-" },
	{ 6, "SCALING_A_NEG", "SCALING_A_NEG", "Parameter a for square scaling function for adaptive foil model negative direction", "-" },
	{ 7, "SCALING_B_NEG", "SCALING_B_NEG", "Parameter b for square scaling function for adaptive foil model negative direction", "-" },
	{ 8, "SCALING_C_NEG", "SCALING_C_NEG", "Parameter c for square scaling function for adaptive foil model negative direction", "-" },
};

// 3: Foils::Functions
const Row ROWS_3[] = {
	{ 0, "sd+(rh)", "sd+(rh)", nullptr, "" },
	{ 1, "sd-(rh)", "sd-(rh)", nullptr, "" },
};

// 4: MaterialIdentification::Ident
const Row ROWS_4[] = {
	{ 0, "NAME", "NAME", nullptr, "" },
	{ 1, "PRODUCER", "PRODUCER", nullptr, "" },
	{ 2, "PRODUCT_ID", "PRODUCT_ID", nullptr, "" },
	{ 3, "INVESTIGATOR", "INVESTIGATOR", nullptr, "" },
	{ 4, "LABORATORY", "LABORATORY SOURCE", nullptr, "" },
	{ 5, "DATE", "DATE", nullptr, "" },
	{ 6, "SAMPLING_DATE", "SAMPLING_DATE", nullptr, "" },
	{ 7, "PRODUCTION_DATE", "PRODUCTION_DATE", nullptr, "" },
	{ 8, "SAMPLE_ID", "SAMPLE_ID", nullptr, "" },
	{ 9, "SAMPLING_METHOD", "SAMPLING_METHOD", nullptr, "" },
	{ 10, "COUNTRY", "COUNTRY", nullptr, "" },
	{ 11, "COLOUR", "COLOUR COLOR", nullptr, "" },
	{ 12, "FLAGS", "FLAGS", nullptr, "" },
	{ 13, "USE_INSTEAD", "USE_INSTEAD", nullptr, "" },
	{ 14, "COPYRIGHT", "COPYRIGHT", nullptr, "" },
	{ 15, "CATEGORY", "CATEGORY", nullptr, "" },
	{ 16, "COMMENTS", "COMMENTS", nullptr, "" },
	{ 17, "U_DIRECTION", "U_DIRECTION", nullptr, "" },
	{ 18, "V_DIRECTION", "V_DIRECTION", nullptr, "" },
	{ 19, "W_DIRECTION", "W_DIRECTION", nullptr, "" },
	{ 20, "DBTYPE", "DBTYPE", nullptr, "" },
	{ 21, "SIGNATURE_SOURCE", "SIGNATURE_SOURCE", nullptr, "" },
	{ 22, "QUALITY_FLAGS", "QUALITY_FLAGS", nullptr, "" },
	{ 23, "DATA_SHEET_SOURCE", "DATA_SHEET_SOURCE", nullptr, "" },
	{ 24, "HATCHING", "HATCHING", nullptr, "" },
	{ 25, "AQUISITION_ID", "AQUISITION_ID", nullptr, "" },
	{ 26, "FROST_DAMAGE_CHECK", "FROST_DAMAGE_CHECK", nullptr, "" },
	{ 27, "DISPLAY_NAME", "DISPLAY_NAME", "Name used in simulation software", "" },
	{ 28, "SHORT_PRODUCT_DESCRIPTION", "SHORT_PRODUCT_DESCRIPTION", "Short description of the product or material", "" },
	{ 29, "SAMPLING_CONTEXT", "SAMPLING_CONTEXT", "Context or location of sample supply", "" },
	{ 30, "TESTED_VARIANT", "TESTED_VARIANT", "Variant of tested sample. Context of sampling", "" },
	{ 31, "SAMPLE_PREPARATION", "SAMPLE_PREPARATION", "Conditions before testing and additional sample preparation in lab.", "" },
	{ 32, "SAMPLE_CONDITION", "SAMPLE_CONDITION", "Sample condition before testing", "" },
	{ 33, "PERFORMED_TESTS", "PERFORMED_TESTS", "Which laboratory tests are performed", "" },
	{ 34, "TEST_REPORT_ID", "TEST_REPORT_ID", "Id of the test report with source, institute or provider", "" },
	{ 35, "USE_NOTES", "USE_NOTES", "Notes for use of the material at the building site", "" },
	{ 36, "UPDATES", "UPDATES", "Updates after finishing the tests", "" },
	{ 37, "IMAGE", "IMAGE", "Name of sample image file", "" },
	{ 38, "SIMULATION_INPUT_NOTES", "SIMULATION_INPUT_NOTES", "Description of additional measures before simulation of tests", "" },
	{ 39, "MANUFACTURER_NOTES", "MANUFACTURER_NOTES", "Notes from manufacturer", "" },
};

// 5: MaterialIdentification::Flags
const Row ROWS_5[] = {
	{ 1, "AIR", "AIR", "Material is air.", "" },
	{ 2, "AIR_TIGHT", "AIR_TIGHT", "No gas transport through the material possible.", "" },
	{ 4, "VAPOR_TIGHT", "VAPOR_TIGHT", "No water vapor transport through the material.", "" },
	{ 8, "WATER_TIGHT", "WATER_TIGHT", "No liquid water transport through the materials.", "" },
	{ 16, "WOOD", "WOOD", "Material is wood (timber)", "" },
	{ 32, "WOOD_BASED", "WOOD_BASED", "Material is based on wood (e.g. wood fiber board)", "" },
	{ 64, "FOILS", "FOILS", "Material is a foil or vapor retarder. See in comments for additional informations.", "" },
	{ 128, "LIQUID", "LIQUID", "Material is liquid under normal conditions (e.g. water).", "" },
	{ 256, "LIQUID_TRANSPORT_REQUIRES_GRAVITY", "LIQUID_TRANSPORT_REQUIRES_GRAVITY", "Liquid water transport is only valid when gravity and y-direction transport are enabled.", "" },
};

// 6: MaterialIdentification::SamplingMethods
const Row ROWS_6[] = {
	{ 1, "S_CAST_CUT_PRODUCER", "S_CAST_CUT_PRODUCER", "casted and cutted by producer", "" },
	{ 2, "S_CAST_PRODUCER", "S_CAST_PRODUCER", "casted by producer", "" },
	{ 3, "S_CAST_CUT_KOR", "S_CAST_CUT_KOR", "casted and cutted by KOR", "" },
	{ 4, "S_CAST_KOR", "S_CAST_KOR", "casted by KOR", "" },
};

// 7: MaterialIdentification::FlagsPreV6
const Row ROWS_7[] = {
	{ 0, "AIR", "AIR", nullptr, "" },
	{ 1, "AIRTIGHT", "AIRTIGHT AIR_TIGHT", nullptr, "" },
	{ 2, "VAPORTIGHT", "VAPORTIGHT VAPOR_TIGHT", nullptr, "" },
	{ 3, "WATERTIGHT", "WATERTIGHT WATER_TIGHT", nullptr, "" },
	{ 4, "WOOD", "WOOD", nullptr, "" },
	{ 5, "WOODBASED", "WOODBASED", nullptr, "" },
	{ 6, "ONLY_HYGROSCOPIC", "ONLY_HYGROSCOPIC", nullptr, "" },
};

// 8: MaterialIdentification::HatchingType
const Row ROWS_8[] = {
	{ 0, "Ground", "Ground", "code according DIN ISO 128-50 no, DIN 1356-1 8.1", "" },
	{ 1, "Gravel", "Gravel", "code according DIN ISO 128-50 SN4", "" },
	{ 2, "Sand", "Sand", "code according DIN ISO 128-50 SN5", "" },
	{ 3, "ConcreteNotReinforced", "ConcreteNotReinforced", "code according DIN ISO 128-50 SN47", "" },
	{ 4, "ConcreteReinforced", "ConcreteReinforced", "code according DIN ISO 128-50 SN46", "" },
	{ 5, "Masonry", "Masonry", "code according DIN ISO 128-50 SN41", "" },
	{ 6, "WoodTransverseToFibre", "WoodTransverseToFibre", "code according DIN ISO 128-50 SN21", "" },
	{ 7, "WoodLongitudinal", "WoodLongitudinal", "code according DIN ISO 128-50 SN22", "" },
	{ 8, "Metal", "Metal", "code according DIN ISO 128-50 SM", "" },
	{ 9, "MortarPlaster", "MortarPlaster", "code according DIN ISO 128-50 no, DIN 1356-1 8.10", "" },
	{ 10, "Insulation", "Insulation", "code according DIN ISO 128-50 SN55", "" },
	{ 11, "SealingFoil", "SealingFoil", "code according DIN ISO 128-50 SN59", "" },
	{ 12, "Sealant", "Sealant", "code according DIN ISO 128-50 SN24", "" },
	{ 13, "None", "None", nullptr, "" },
};

// 9: Material::Sections
const Row ROWS_9[] = {
	{ 0, "IDENTIFICATION", "IDENTIFICATION", nullptr, "" },
	{ 1, "STORAGE_BASE_PARAMETERS", "STORAGE_BASE_PARAMETERS", nullptr, "" },
	{ 2, "TRANSPORT_BASE_PARAMETERS", "TRANSPORT_BASE_PARAMETERS", nullptr, "" },
	{ 3, "MECHANICAL_BASE_PARAMETERS", "MECHANICAL_BASE_PARAMETERS", nullptr, "" },
	{ 4, "THERMAL_STORAGE", "THERMAL_STORAGE", nullptr, "" },
	{ 5, "MOISTURE_STORAGE", "MOISTURE_STORAGE", nullptr, "" },
	{ 6, "MOISTURE_TRANSPORT", "MOISTURE_TRANSPORT", nullptr, "" },
	{ 7, "HEAT_TRANSPORT", "HEAT_TRANSPORT", nullptr, "" },
	{ 8, "AIR_TRANSPORT", "AIR_TRANSPORT", nullptr, "" },
	{ 9, "MOISTURE_TRANSPORT_V", "MOISTURE_TRANSPORT_V", nullptr, "" },
	{ 10, "HEAT_TRANSPORT_V", "HEAT_TRANSPORT_V", nullptr, "" },
	{ 11, "AIR_TRANSPORT_V", "AIR_TRANSPORT_V", nullptr, "" },
	{ 12, "MOISTURE_TRANSPORT_W", "MOISTURE_TRANSPORT_W", nullptr, "" },
	{ 13, "HEAT_TRANSPORT_W", "HEAT_TRANSPORT_W", nullptr, "" },
	{ 14, "AIR_TRANSPORT_W", "AIR_TRANSPORT_W", nullptr, "" },
	{ 15, "MEASURED_DATA", "MEASURED_DATA", nullptr, "" },
	{ 16, "VAPOR_CONTACT_RESISTANCE", "VAPOR_CONTACT_RESISTANCE", nullptr, "" },
};

// 10: Material::SectionsPreV6
const Row ROWS_10[] = {
	{ 0, "MATERIAL", "MATERIAL", nullptr, "" },
	{ 1, "IDENTIFICATION", "IDENTIFICATION", nullptr, "" },
	{ 2, "GENERAL", "GENERAL", nullptr, "" },
	{ 3, "MRC", "MRC", nullptr, "" },
	{ 4, "MOISTTRANS", "MOISTTRANS", nullptr, "" },
	{ 5, "HEATTRANS", "HEATTRANS", nullptr, "" },
	{ 6, "AIRTRANS", "AIRTRANS", nullptr, "" },
	{ 7, "PARAMETER", "PARAMETER", nullptr, "" },
	{ 8, "PCMMATERIAL", "PCMMATERIAL", nullptr, "" },
};

// 11: Material::ParaStorage
const Row ROWS_11[] = {
	{ 0, "RHO", "RHO", "Bulk density of dry material", "kg/m3" },
	{ 1, "CE", "CE\t\t\tCET", "Specific heat capacity of dry material", "J/kgK" },
	{ 2, "THETA_POR", "THETA_POR\tOPOR", "Open porosity", "m3/m3" },
	{ 3, "THETA_EFF", "THETA_EFF\tOEFF", "Effective saturation (long term process)", "m3/m3" },
	{ 4, "THETA_CAP", "THETA_CAP\tOCAP", "Capillary saturation content (short term process)", "m3/m3" },
	{ 5, "THETA_LIM_HYG", "THETA_LIM_HYG", "Maxiumum moisture content allowed (material must not get wet)", "m3/m3" },
	{ 6, "THETA_80", "THETA_80\tO80", "Hygroscopic sorption value at RH=80%", "m3/m3" },
};

// 12: Material::ParaTransport
const Row ROWS_12[] = {
	{ 0, "LAMBDA", "LAMBDA", "Thermal conductivity (dry)", "W/mK" },
	{ 1, "AW", "AW", "Water uptake coefficient", "kg/m2s05" },
	{ 2, "MEW", "MEW", "Water vapor diffusion resistance factor", "-" },
	{ 3, "SD", "SD", "Diffusion equivalent air layer thickness", "m" },
	{ 4, "KLEFF", "KLEFF\tKLSAT", "Liquid water conductivity at effective saturation", "s" },
	{ 5, "DLEFF", "DLEFF", "Liquid water diffusivity at effective saturation", "m2/s" },
	{ 6, "KG", "KG\t\tKGDRY", "Air permeability", "s" },
	{ 7, "LAMBDA_V", "LAMBDA_V", "Thermal conductivity (dry) in material direction v", "W/mK" },
	{ 8, "AW_V", "AW_V", "Water uptake coefficient in material direction v", "kg/m2s05" },
	{ 9, "MEW_V", "MEW_V", "Water vapor diffusion resistance factor in material direction v", "-" },
	{ 10, "SD_V", "SD_V", "Diffusion equivalent air layer thickness in material direction v", "m" },
	{ 11, "KLEFF_V", "KLEFF_V", "Liquid water conductivity at effective saturation in material direction v", "s" },
	{ 12, "DLEFF_V", "DLEFF_V", "Liquid water diffusivity at effective saturation in material direction v", "m2/s" },
	{ 13, "KG_V", "KG_V", "Air permeability in material direction v", "s" },
	{ 14, "LAMBDA_W", "LAMBDA_W", "Thermal conductivity (dry) in material direction w", "W/mK" },
	{ 15, "AW_W", "AW_W", "Water uptake coefficient in material direction w", "kg/m2s05" },
	{ 16, "MEW_W", "MEW_W", "Water vapor diffusion resistance factor in material direction w", "-" },
	{ 17, "SD_W", "SD_W", "Diffusion equivalent air layer thickness in material direction w", "m" },
	{ 18, "KLEFF_W", "KLEFF_W", "Liquid water conductivity at effective saturation in material direction w", "s" },
	{ 19, "DLEFF_W", "DLEFF_W", "Liquid water diffusivity at effective saturation in material direction w", "m2/s" },
	{ 20, "KG_W", "KG_W", "Air permeability in material direction w", "s" },
	{ 21, "LAMBDA_DESIGN", "LAMBDA_DESIGN", "Design value of thermal conductivity", "W/mK" },
};

// 13: Material::ParaMechanical
const Row ROWS_13[] = {
	{ 0, "ALPHA", "ALPHA", "Thermal expansion coefficient", "mm/mK" },
	{ 1, "BETA_THETA_L", "BETA_THETA_L", "Hygric expansion coefficient (volumetric moisture content)", "m3m/m3m" },
	{ 2, "BETA_THETA_L2", "BETA_THETA_L2", "Fiber saturation point (wood)", "m3/m3" },
	{ 3, "ALPHA_V", "ALPHA_V", "Thermal expansion coefficient in material direction v", "mm/mK" },
	{ 4, "BETA_THETA_L_V", "BETA_THETA_L_V", "Hygric expansion coefficient (volumetric moisture content) in material direction v", "m3m/m3m" },
	{ 5, "ALPHA_W", "ALPHA_W", "Thermal expansion coefficient in material direction w", "mm/mK" },
	{ 6, "BETA_THETA_L_W", "BETA_THETA_L_W", "Hygric expansion coefficient (volumetric moisture content) in material direction w", "m3m/m3m" },
};

// 14: MaterialCategory::CategoryID
const Row ROWS_14[] = {
	{ 0, "INVALID", "INVALID", "Invalid Category", "" },
	{ 1, "COATING", "COATING", "Coating", "" },
	{ 2, "PLASTER", "PLASTER", "Plaster and mortar", "" },
	{ 3, "BRICK", "BRICK", "Building brick", "" },
	{ 4, "NATURAL_STONES", "NATURAL_STONES", "Natural stones", "" },
	{ 5, "CONCRETE", "CONCRETE", "Concrete containing building materials", "" },
	{ 6, "INSULATION", "INSULATION", "Insulation materials", "" },
	{ 7, "BUILDING_BOARDS", "BUILDING_BOARDS", "Building boards", "" },
	{ 8, "TIMBER", "TIMBER", "Timber", "" },
	{ 9, "NATURAL_MATERIALS", "NATURAL_MATERIALS", "Natural materials", "" },
	{ 10, "SOIL", "SOIL", "Soil", "" },
	{ 11, "CLADDING", "CLADDING", "Cladding panels and ceramic tiles", "" },
	{ 12, "FOILS", "FOILS", "Foils and waterproofing products", "" },
	{ 13, "MISC", "MISC", "Miscellaneous", "" },
};

// 15: MeasuredData::Sections
const Row ROWS_15[] = {
	{ 0, "GEOMETRY", "GEOMETRY", nullptr, "" },
	{ 1, "EXPERIMENTS", "EXPERIMENTS", nullptr, "" },
};

// 16: MeasuredData::WaterRetentionValues
const Row ROWS_16[] = {
	{ 0, "NON_LOG_PC", "NON_LOG_PC", nullptr, "Pa" },
	{ 1, "TEMPERATURE", "TEMPERATURE", nullptr, "K" },
	{ 2, "THETA_L", "THETA_L", nullptr, "m3/m3" },
	{ 3, "STD_DEVIATION", "STD_DEVIATION", nullptr, "-" },
	{ 4, "MINIMUM", "MINIMUM", nullptr, "m3/m3" },
	{ 5, "MAXIMUM", "MAXIMUM", nullptr, "m3/m3" },
};

// 17: MeasuredData::WaterVapourPermeabilityValues
const Row ROWS_17[] = {
	{ 0, "PHI_INSIDE", "PHI_INSIDE", nullptr, "%" },
	{ 1, "PHI_OUTSIDE", "PHI_OUTSIDE", nullptr, "%" },
	{ 2, "MEW", "MEW", nullptr, "-" },
	{ 3, "STD_DEVIATION", "STD_DEVIATION", nullptr, "-" },
	{ 4, "MINIMUM", "MINIMUM", nullptr, "-" },
	{ 5, "MAXIMUM", "MAXIMUM", nullptr, "-" },
};

// 18: MeasuredData::LiquidWaterConductivityValues
const Row ROWS_18[] = {
	{ 0, "STD_DEVIATION", "STD_DEVIATION", nullptr, "-" },
	{ 1, "MINIMUM", "MINIMUM", nullptr, "s" },
	{ 2, "MAXIMUM", "MAXIMUM", nullptr, "s" },
};

// 19: MeasuredData::WaterUptakeValues
const Row ROWS_19[] = {
	{ 0, "MASS", "MASS", "Mass", "Kg" },
};

// 20: MeasuredData::DryingValues0
const Row ROWS_20[] = {
	{ 0, "WEIGHT", "WEIGHT", nullptr, "m" },
	{ 1, "WIDTH_0", "WIDTH_0", nullptr, "m" },
	{ 2, "LENGTH_0", "LENGTH_0", nullptr, "m" },
	{ 3, "HEIGHT_0", "HEIGHT_0", nullptr, "m" },
	{ 4, "WIDTH_1", "WIDTH_1", nullptr, "m" },
	{ 5, "LENGTH_1", "LENGTH_1", nullptr, "m" },
	{ 6, "HEIGHT_1", "HEIGHT_1", nullptr, "m" },
};

// 21: MeasuredData::DryingValues1
const Row ROWS_21[] = {
	{ 0, "BC_TEMPERATURE_0", "BC_TEMPERATURE_0", "Boundary Temperature", "K" },
	{ 1, "BC_RH_0", "BC_RH_0", "Boundary Relative Humidity", "%" },
	{ 2, "BC_TEMPERATURE_1", "BC_TEMPERATURE_1", "Boundary Temperature", "K" },
	{ 3, "BC_RH_1", "BC_RH_1", "Boundary  Relative Humidity", "%" },
	{ 4, "SAMPLE_TEMPERATURE_0", "SAMPLE_TEMPERATURE_0", "Sample Temperature", "K" },
	{ 5, "SAMPLE_TEMPERATURE_1", "SAMPLE_TEMPERATURE_1", "Sample Temperature", "K" },
	{ 6, "SAMPLE_TEMPERATURE_2", "SAMPLE_TEMPERATURE_2", "Sample Temperature", "K" },
	{ 7, "SAMPLE_TEMPERATURE_3", "SAMPLE_TEMPERATURE_3", "Sample Temperature", "K" },
	{ 8, "SAMPLE_TEMPERATURE_4", "SAMPLE_TEMPERATURE_4", "Sample Temperature", "K" },
	{ 9, "SAMPLE_TEMPERATURE_5", "SAMPLE_TEMPERATURE_5", "Sample Temperature", "K" },
};

// 22: MeasuredData::GeometryKeys
const Row ROWS_22[] = {
	{ 0, "SPECIMEN", "SPECIMEN", nullptr, "" },
	{ 1, "CYLINDRIC", "CYLINDRIC", nullptr, "" },
	{ 2, "WIDTH_0", "WIDTH_0", nullptr, "" },
	{ 3, "WIDTH_1", "WIDTH_1", nullptr, "" },
	{ 4, "WIDTH_2", "WIDTH_2", nullptr, "" },
	{ 5, "WIDTH_3", "WIDTH_3", nullptr, "" },
	{ 6, "LENGTH_0", "LENGTH_0", nullptr, "" },
	{ 7, "LENGTH_1", "LENGTH_1", nullptr, "" },
	{ 8, "LENGTH_2", "LENGTH_2", nullptr, "" },
	{ 9, "LENGTH_3", "LENGTH_3", nullptr, "" },
	{ 10, "HEIGHT_0", "HEIGHT_0", nullptr, "" },
	{ 11, "HEIGHT_1", "HEIGHT_1", nullptr, "" },
	{ 12, "HEIGHT_2", "HEIGHT_2", nullptr, "" },
	{ 13, "HEIGHT_3", "HEIGHT_3", nullptr, "" },
};

// 23: MeasuredData::ExperimentKeys
const Row ROWS_23[] = {
	{ 0, "SPECIMEN", "SPECIMEN", nullptr, "" },
	{ 1, "EXPERIMENT", "EXPERIMENT", nullptr, "" },
	{ 2, "X_VALUES", "X_VALUES", nullptr, "" },
	{ 3, "NON_LOG_PC", "NON_LOG_PC", nullptr, "Pa" },
	{ 4, "TEMPERATURE", "TEMPERATURE", nullptr, "K" },
	{ 5, "THETA_L", "THETA_L", nullptr, "m3/m3" },
	{ 6, "PHI_INSIDE", "PHI_INSIDE", nullptr, "%" },
	{ 7, "PHI_OUTSIDE", "PHI_OUTSIDE", nullptr, "%" },
	{ 8, "MEW", "MEW", nullptr, "-" },
	{ 9, "MINIMUM", "MINIMUM", nullptr, "-" },
	{ 10, "MAXIMUM", "MAXIMUM", nullptr, "-" },
	{ 11, "STD_DEVIATION", "STD_DEVIATION", nullptr, "-" },
	{ 12, "WEIGHT", "WEIGHT", nullptr, "m" },
	{ 13, "WIDTH_0", "WIDTH_0", nullptr, "m" },
	{ 14, "LENGTH_0", "LENGTH_0", nullptr, "m" },
	{ 15, "HEIGHT_0", "HEIGHT_0", nullptr, "m" },
	{ 16, "WIDTH_1", "WIDTH_1", nullptr, "m" },
	{ 17, "LENGTH_1", "LENGTH_1", nullptr, "m" },
	{ 18, "HEIGHT_1", "HEIGHT_1", nullptr, "m" },
	{ 19, "DATE_BC", "DATE_BC", nullptr, "s" },
	{ 20, "BC_TEMPERATURE_0", "BC_TEMPERATURE_0", nullptr, "K" },
	{ 21, "BC_RH_0", "BC_RH_0", nullptr, "%" },
	{ 22, "BC_TEMPERATURE_1", "BC_TEMPERATURE_1", nullptr, "K" },
	{ 23, "BC_RH_1", "BC_RH_1", nullptr, "%" },
	{ 24, "SAMPLE_TEMPERATURE_0", "SAMPLE_TEMPERATURE_0", nullptr, "K" },
	{ 25, "SAMPLE_TEMPERATURE_1", "SAMPLE_TEMPERATURE_1", nullptr, "K" },
	{ 26, "SAMPLE_TEMPERATURE_2", "SAMPLE_TEMPERATURE_2", nullptr, "K" },
	{ 27, "SAMPLE_TEMPERATURE_3", "SAMPLE_TEMPERATURE_3", nullptr, "K" },
	{ 28, "SAMPLE_TEMPERATURE_4", "SAMPLE_TEMPERATURE_4", nullptr, "K" },
	{ 29, "SAMPLE_TEMPERATURE_5", "SAMPLE_TEMPERATURE_5", nullptr, "K" },
};

// 24: MeasuredData::Experiments
const Row ROWS_24[] = {
	{ 1, "WET_CUP", "WET_CUP", "K_l(Thetal)", "" },
	{ 2, "MED_CUP", "MED_CUP", "K_l(Thetal)", "" },
	{ 4, "DRY_CUP", "DRY_CUP", "K_l(Thetal)", "" },
	{ 8, "WATER_RETENTION", "WATER_RETENTION", nullptr, "" },
	{ 16, "SORPTION_ISOTHERM", "SORPTION_ISOTHERM", nullptr, "" },
	{ 32, "WATER_UPTAKE", "WATER_UPTAKE", nullptr, "" },
	{ 64, "DRYING_0", "DRYING_0", nullptr, "" },
	{ 128, "DRYING_1", "DRYING_1", nullptr, "" },
};

// 25: ModelHandler::ModelIdentifier
const Row ROWS_25[] = {
	{ 0, "GAUSS", "GAUSS", nullptr, "" },
	{ 1, "SERIAL_PARALLEL", "SERIAL_PARALLEL", nullptr, "" },
};

// 26: MoistureStorage::Functions
const Row ROWS_26[] = {
	{ 0, "Theta_l(pC)_de", "Theta_l(pC)_de  Ol(pC)", nullptr, "" },
	{ 1, "pC(Theta_l)_de", "pC(Theta_l)_de  pC(Ol)", nullptr, "" },
	{ 2, "Theta_l(RH)", "Theta_l(RH)  Theta_l(RH)_de Ol(RH)", nullptr, "" },
	{ 3, "Theta_l(pC)_ad", "Theta_l(pC)_ad", nullptr, "" },
	{ 4, "pC(Theta_l)_ad", "pC(Theta_l)_ad", nullptr, "" },
	{ 5, "mwu(T)", "mwu(T)", nullptr, "" },
	{ 6, "DE(pC)", "DE(pC)", nullptr, "" },
};

// 27: MoistureStorage::ModelTypes
const Row ROWS_27[] = {
	{ 0, "GAUSS", "GAUSS", "Gauss MRC-Model", "" },
	{ 1, "VAN_GENUCHTEN", "VAN_GENUCHTEN", "van Genuchten MRC-Model", "" },
};

// 28: MoistureTransport::Functions
const Row ROWS_28[] = {
	{ 0, "lgKl(Theta_l)", "lgKl(Theta_l) lgKl(Ol)", nullptr, "" },
	{ 1, "lgDl(Theta_l)", "lgDl(Theta_l) lgDl(Ol)", nullptr, "" },
	{ 2, "lgKv(Theta_l)", "lgKv(Theta_l) lgKv(Ol)", nullptr, "" },
	{ 3, "mew(RH)", "mew(RH) My(Phi)", nullptr, "" },
};

// 29: MoistureTransport::ModelTypes
const Row ROWS_29[] = {
	{ 0, "SERIAL_PARALLEL", "SERIAL_PARALLEL SP_MODEL", "Serial Parallel vapor transport model", "" },
};

// 30: ThermalStorage::Functions
const Row ROWS_30[] = {
	{ 0, "u(T)", "u(T)", nullptr, "" },
};

// 31: ThermalTransport::Functions
const Row ROWS_31[] = {
	{ 0, "lambda(Theta_l)", "lambda(Theta_l) lambda(Ol)", nullptr, "" },
	{ 1, "lambda(T)", "lambda(T)", nullptr, "" },
	{ 2, "lambda(Theta_ice)", "lambda(Theta_ice)", nullptr, "" },
};

// 32: VaporContactResistanceModel::Param
const Row ROWS_32[] = {
	{ 0, "WEIGHT_FACTOR_POS", "WEIGHT_FACTOR_POS", "Weighting factor for adaptive foil model positive direction", "-" },
	{ 1, "WEIGHT_FACTOR_NEG", "WEIGHT_FACTOR_NEG", "Weighting factor for adaptive foil model negative direction", "-" },
	{ 2, "SCALING_A_POS", "SCALING_A_POS", "Parameter a for square scaling function for adaptive foil model positive direction", "-" },
	{ 3, "SCALING_B_POS", "SCALING_B_POS", "Parameter b for square scaling function for adaptive foil model positive direction", "-" },
	{ 4, "SCALING_C_POS", "SCALING_C_POS", "Parameter c for square scaling function for adaptive foil model positive direction", "-" },
	{ 5, "SCALING_A_NEG", "SCALING_A_NEG", "Parameter a for square scaling function for adaptive foil model negative direction", "-" },
	{ 6, "SCALING_B_NEG", "SCALING_B_NEG", "Parameter b for square scaling function for adaptive foil model negative direction", "-" },
	{ 7, "SCALING_C_NEG", "SCALING_C_NEG", "Parameter c for square scaling function for adaptive foil model negative direction", "-" },
};

// 33: VaporContactResistanceModel::Functions
const Row ROWS_33[] = {
	{ 0, "sd+(rh)", "sd+(rh)", nullptr, "" },
	{ 1, "sd-(rh)", "sd-(rh)", nullptr, "" },
};

} // namespace

// Each element gives the row array, the number of rows and the largest index of one category, and
// its place here must match the name at the same place in ENUM_TYPES. findRow() trusts the count
// as its loop bound, so a count above the array length reads past the rows and one below it hides
// the last entries. The largest index bounds the scan in searchKeyword(): for the flags { ROWS_5,
// 9, 256 } it tries 0 to 256 and skips the gaps such as 3. Were it too small, Keyword() would
// still return an entry's text, but Enumeration() would not find that text again.
const Category CATEGORIES[NUM_CATEGORIES] = {
	{ ROWS_0, 1, 0 },
	{ ROWS_1, 4, 3 },
	{ ROWS_2, 9, 8 },
	{ ROWS_3, 2, 1 },
	{ ROWS_4, 40, 39 },
	{ ROWS_5, 9, 256 },
	{ ROWS_6, 4, 4 },
	{ ROWS_7, 7, 6 },
	{ ROWS_8, 14, 13 },
	{ ROWS_9, 17, 16 },
	{ ROWS_10, 9, 8 },
	{ ROWS_11, 7, 6 },
	{ ROWS_12, 22, 21 },
	{ ROWS_13, 7, 6 },
	{ ROWS_14, 14, 13 },
	{ ROWS_15, 2, 1 },
	{ ROWS_16, 6, 5 },
	{ ROWS_17, 6, 5 },
	{ ROWS_18, 3, 2 },
	{ ROWS_19, 1, 0 },
	{ ROWS_20, 7, 6 },
	{ ROWS_21, 10, 9 },
	{ ROWS_22, 14, 13 },
	{ ROWS_23, 30, 29 },
	{ ROWS_24, 8, 128 },
	{ ROWS_25, 2, 1 },
	{ ROWS_26, 7, 6 },
	{ ROWS_27, 2, 1 },
	{ ROWS_28, 4, 3 },
	{ ROWS_29, 1, 0 },
	{ ROWS_30, 1, 0 },
	{ ROWS_31, 3, 2 },
	{ ROWS_32, 8, 7 },
	{ ROWS_33, 2, 1 },
};

} // namespace KeywordTable

// The place of a name is the category position that indexes CATEGORIES, so both lists must change
// together; swapping two names raises no error but yields the rows of the wrong category. For
// example "Material::ParaStorage" stands at position 11, which selects ROWS_11, where "OPOR" is
// the second word of the entry with index 2. NUM_ENUM_TYPES must equal the number of names: with
// fewer names the remaining elements would be null pointers, which categoryPosition() would pass
// to strcmp. The extern declaration in MM_KeywordList.h gives this const array external linkage,
// so that include is needed here.
const char * const ENUM_TYPES[NUM_ENUM_TYPES] = {
	"AirTransport::Functions",
	"Foils::Ident",
	"Foils::Param",
	"Foils::Functions",
	"MaterialIdentification::Ident",
	"MaterialIdentification::Flags",
	"MaterialIdentification::SamplingMethods",
	"MaterialIdentification::FlagsPreV6",
	"MaterialIdentification::HatchingType",
	"Material::Sections",
	"Material::SectionsPreV6",
	"Material::ParaStorage",
	"Material::ParaTransport",
	"Material::ParaMechanical",
	"MaterialCategory::CategoryID",
	"MeasuredData::Sections",
	"MeasuredData::WaterRetentionValues",
	"MeasuredData::WaterVapourPermeabilityValues",
	"MeasuredData::LiquidWaterConductivityValues",
	"MeasuredData::WaterUptakeValues",
	"MeasuredData::DryingValues0",
	"MeasuredData::DryingValues1",
	"MeasuredData::GeometryKeys",
	"MeasuredData::ExperimentKeys",
	"MeasuredData::Experiments",
	"ModelHandler::ModelIdentifier",
	"MoistureStorage::Functions",
	"MoistureStorage::ModelTypes",
	"MoistureTransport::Functions",
	"MoistureTransport::ModelTypes",
	"ThermalStorage::Functions",
	"ThermalTransport::Functions",
	"VaporContactResistanceModel::Param",
	"VaporContactResistanceModel::Functions",
};

} // namespace MM
