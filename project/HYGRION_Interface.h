#ifndef HYGRION_InterfaceH
#define HYGRION_InterfaceH

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <KOR_Flag.h>
#include <KOR_Parameter.h>

#include "HYGRION_BoundaryCond.h"
#include "HYGRION_ClimateCond.h"

class TiXmlElement;

namespace RESFILE {
class ResFile;
}

namespace HYGRION {

class InterfaceDataBase;
class InterfaceModelBase;
class Side;
struct InterfaceType;

/*! One boundary of the construction towards its surroundings, attached by name to element
	sides of the grid.

	A Detailed interface lists the boundary conditions that act on its sides by name. The
	engineering types (EngineeringIndoor, EngineeringOutdoor, GroundContact) name a standard
	climate through their climate-type selection; their interface model turns them into
	boundary and climate conditions. An External interface exchanges quantities with an
	external simulation model; its model generates nothing, and it is read and written as it
	is (the solver does not compute such an interface and refuses a project that uses one).

	Copies share the interface model; the model data attached by a boundary-flux module
	belongs to one interface only and is not copied.

	XML form: an element "Interface" with the attributes "name" and "type" and the children
	"KOR:Parameter", "KOR:Flag", "BCReference", "ClimateTypeIndoor", "IndoorWTAType",
	"IndoorASHRAE160OccupancyType", "IndoorASHRAE160VentilationType", "ClimateTypeOutdoor",
	"ClimateTypeGround", "FMUInterfaceType" and "OtherSideType".
*/
class Interface {
public:
	/*! Interface types. */
	enum type_t {
		IT_ENGINEERING_INDOOR,		///< Keyword: EngineeringIndoor
		IT_ENGINEERING_OUTDOOR,		///< Keyword: EngineeringOutdoor
		IT_DETAILED,				///< Keyword: Detailed
		IT_GROUND_CONTACT,			///< Keyword: GroundContact
		IT_EXTERNAL,				///< Keyword: External
		NUM_IT
	};

	/*! Standard indoor climates. */
	enum climateTypeIndoor_t {
		CTI_DIN4108_2001_DOWNWARDS,		///< Keyword: IndoorDIN4108_2001Downwards
		CTI_DIN4108_2001_HORIZONTAL,	///< Keyword: IndoorDIN4108_2001Horizontal
		CTI_DIN4108_2014,				///< Keyword: IndoorDIN4108_2014
		CTI_WTA,						///< Keyword: IndoorWTA
		CTI_WTA2025,					///< Keyword: IndoorWTA2025
		CTI_ASHRAE160_SIMPLIFIED,		///< Keyword: IndoorASHRAE160Simplified
		CTI_ASHRAE160_INTERMEDIATE,		///< Keyword: IndoorASHRAE160Intermediate
		CTI_USER_DATA,					///< Keyword: IndoorUserData
		NUM_CTI
	};

	/*! Moisture load classes of the WTA indoor climates. */
	enum indoorWTAType_t {
		WTA_LOW_LOAD,			///< Keyword: IndoorWTALowLoad
		WTA_NORMAL_LOAD,		///< Keyword: IndoorWTANormalLoad
		WTA_NORMALP5_LOAD,		///< Keyword: IndoorWTANormalp5Load
		WTA_HIGH_LOAD,			///< Keyword: IndoorWTAHighLoad
		WTA_USER_DATA,			///< Keyword: IndoorWTAUserData
		NUM_WTA
	};

	/*! Moisture generation of the ASHRAE 160 intermediate indoor climate. */
	enum indoorASHRAE160Occupancy_t {
		ASO_RESIDENTIAL,				///< Keyword: ASHRAE160Residential
		ASO_USER_DEFINED_MOISTURE,		///< Keyword: ASHRAE160UserDefinedMoisture
		NUM_ASO
	};

	/*! Ventilation of the ASHRAE 160 intermediate indoor climate. */
	enum indoorASHRAE160Ventilation_t {
		ASV_DEFAULT_STANDARD,	///< Keyword: ASHRAE160VentDefaultStandard
		ASV_DEFAULT_AIRTIGHT,	///< Keyword: ASHRAE160VentDefaultAirtight
		ASV_USER_DEFINED,		///< Keyword: ASHRAE160VentUserDefined
		NUM_ASV
	};

	/*! Standard outdoor climates. */
	enum climateTypeOutdoor_t {
		CTO_DIN4108,		///< Keyword: OutdoorDIN4108
		CTO_USER_DATA,		///< Keyword: OutdoorUserData
		CTO_ASHRAE160,		///< Keyword: OutdoorASHRAE160
		NUM_CTO
	};

	/*! Standard ground climates. */
	enum climateTypeGround_t {
		CTG_DIN4108_B2_G1M,			///< Keyword: GroundDIN4108_B2_G1M
		CTG_DIN4108_3_L1M,			///< Keyword: GroundDIN4108_3_L1M
		CTG_DIN4108_3_CRITICAL,		///< Keyword: GroundDIN4108_3_Critical
		CTG_WTA_6_2_2025,			///< Keyword: GroundWTA_6_2_2025
		NUM_CTG
	};

	/*! Quantities exchanged by an External interface. */
	enum fmuInterface_t {
		FMU_THERMAL,		///< Keyword: FMUThermal
		FMU_HYGROTHERMAL,	///< Keyword: FMUHygrothermal
		NUM_FMU
	};

	/*! What lies on the other side of the interface. */
	enum otherSideType_t {
		OS_INDOOR,		///< Keyword: SideIndoor
		OS_OUTDOOR,		///< Keyword: SideOutdoor
		OS_GROUND,		///< Keyword: SideGround
		OS_WATER,		///< Keyword: SideWater
		OS_OTHER,		///< Keyword: SideOther
		NUM_OS
	};

	/*! Input variables of an external model (no interface member holds them). */
	enum fmuInputVariables_t {
		FMI_INPUT_TEMPERATURE,				///< Keyword: FMIInputTemperature
		FMI_INPUT_RELATIVE_HUMIDITY,		///< Keyword: FMIInputRelativeHumidity
		FMI_INPUT_WATER_FLUX,				///< Keyword: FMIInputWaterFlux
		FMI_INPUT_WATER_FLUX_TEMPERATURE,	///< Keyword: FMIInputWaterFluxTemperature
		NUM_FMI
	};

	/*! Parameters. */
	enum para_t {
		P_ORIENTATION,									///< Keyword: Orientation								[Deg]
		P_INCLINATION,									///< Keyword: Inclination								[Deg]
		P_AREA,											///< Keyword: Area										[m2]
		P_CUSTOM_INDOOR_TEMPERATURE,					///< Keyword: CustomIndoorTemperature					[C]
		P_CUSTOM_INDOOR_RELATIVE_HUMIDITY,				///< Keyword: CustomIndoorRelativeHumidity				[%]
		P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT,		///< Keyword: CustomIndoorHeatTransferCoefficient		[W/m2K]
		P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT,		///< Keyword: CustomIndoorVaporTransferCoefficient		[s/m]
		P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT,			///< Keyword: OutdoorHeatTransferCoefficient			[W/m2K]
		P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT,	///< Keyword: OutdoorConvectiveHeatTransferCoefficient	[W/m2K]
		P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT,	///< Keyword: OutdoorRadiantHeatTransferCoefficient		[W/m2K]
		P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT,			///< Keyword: OutdoorVaporTransferCoefficient			[s/m]
		P_OUTDOOR_SD_VALUE,								///< Keyword: OutdoorSdValue							[m]
		P_OUTDOOR_ADSORPTION_COEFFICIENT,				///< Keyword: OutdoorAdsorptionCoefficient				[---]
		P_OUTDOOR_EMISSION_COEFFICIENT,					///< Keyword: OutdoorEmissionCoefficient				[---]
		P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT,			///< Keyword: OutdoorRainShelteringCoefficient			[---]
		P_ASHRAE160_RAIN_EXPOSURE_FACTOR,				///< Keyword: ASHRAE160RainExposureFactor				[---]
		P_ASHRAE160_RAIN_DEPOSITION_FACTOR,				///< Keyword: ASHRAE160RainDepositionFactor				[---]
		P_WTA_LOW_TEMPERATURE,							///< Keyword: WTALowTemperature							[C]
		P_WTA_HIGH_TEMPERATURE,							///< Keyword: WTAHighTemperature						[C]
		P_WTA_LOW_RELATIVE_HUMIDITY,					///< Keyword: WTALowRelativeHumidity					[%]
		P_WTA_HIGH_RELATIVE_HUMIDITY,					///< Keyword: WTAHighRelativeHumidity					[%]
		P_ASHRAE160_BEDROOMS,							///< Keyword: ASHRAE160Bedrooms							[---]
		P_ASHRAE160_MOISTURE_GENERATION_RATE,			///< Keyword: ASHRAE160MoistureGenerationRate			[kg/s]
		P_ASHRAE160_BUILDING_VOLUME,					///< Keyword: ASHRAE160BuildingVolume					[m3]
		P_ASHRAE160_AIR_CHANGE_RATE,					///< Keyword: ASHRAE160AirChangeRate					[1/h]
		P_ASHRAE160_VENTILATION_RATE,					///< Keyword: ASHRAE160VentilationRate
		P_ASHRAE160_HUMIDITY_SETPOINT,					///< Keyword: ASHRAE160HumiditySetpoint					[---]
		P_GROUND_DEPTH,									///< Keyword: GroundDepth								[m]
		P_GROUND_MATERIAL_DIFFUSIVITY,					///< Keyword: GroundMaterialDiffusivity					[m2/h]
		P_GROUND_PHASE_SHIFT_SURFACE,					///< Keyword: GroundPhaseShiftSurface					[h]
		P_GROUND_RELATIVE_HUMIDITY,						///< Keyword: GroundRelativeHumidity					[%]
		P_GROUND_CAPILLARY_PRESSURE,					///< Keyword: GroundCapillaryPressure					[Pa]
		NUM_P
	};

	/*! Flags. */
	enum flag_t {
		F_USE_HEAT_COND,				///< Keyword: UseHeatCond
		F_USE_VAP_DIFF,					///< Keyword: UseVapDiff
		F_USE_SHORT_WAVE_RADIATION,		///< Keyword: UseShortWaveRadiation
		F_USE_LONG_WAVE_RADIATION,		///< Keyword: UseLongWaveRadiation
		F_USE_STANDARD_RAIN,			///< Keyword: UseStandardRain
		F_USE_INDOOR_COOLING,			///< Keyword: UseIndoorCooling
		F_ASHRAE160_JETTED_TUB,			///< Keyword: ASHRAE160JettedTub
		F_ASHRAE160_DEHUMIDIFY,			///< Keyword: ASHRAE160Dehumidify
		F_USE_GROUND_LIQUID_TRANSPORT,	///< Keyword: UseGroundLiquidTransport
		NUM_F
	};

	/*! Run-time data that a boundary-flux module attaches to an interface. */
	class ModelData {
	public:
		virtual ~ModelData() = default;
		/*! Current value of one model output, in its base unit. */
		virtual double currentModelOutput(unsigned int quantity) const = 0;
		/*! Appends the value of the quantity at 'time' to the output file. Does nothing here. */
		virtual void appendModelOutput(RESFILE::ResFile * file, double time, unsigned int quantity) const;

		/*! The boundary condition the data belong to (not owned). */
		const BoundaryCond *	m_boundaryCond = nullptr;
	};

	/*! Not selected type, no name; Orientation 0 Deg and Inclination 90 Deg. */
	Interface();
	/*! Copies everything but the model data; copies share the interface model. */
	Interface(const Interface & other);
	Interface(Interface && other) noexcept;
	Interface & operator=(const Interface & other);
	Interface & operator=(Interface && other) noexcept;
	~Interface();

	/*! The type and the three climate-type selections. */
	InterfaceType interfaceType() const;

	/*! Appends an "Interface" element to 'parent'. Throws the keyword list's error when the
		type or a selection holds no valid value.
	*/
	void writeXML(TiXmlElement * parent) const;
	/*! Fills a default-constructed interface from an "Interface" element, creates its
		interface model and lets it generate its conditions. Throws KOR::Exception
		("[Interface::readXML]").
	*/
	void readXML(const TiXmlElement * element);
	/*! Checks that every parameter is given in a unit of the kind of parameterUnit(), and
		orientation, inclination and (External) area. Throws KOR::Exception
		("[Interface::checkParameters]").
	*/
	void checkParameters() const;

	/*! The unit in which the interface and its models take the parameter (the keyword list gives
		the interface's parameters none); empty for the one that nothing takes
		(ASHRAE160VentilationRate).
	*/
	static const char * parameterUnit(para_t p);

	/*! Fills m_boundaryConds with the first boundary condition of 'bcList' for every
		reference. Throws KOR::Exception ("[Interface::assignBoundaryCond]").
	*/
	void assignBoundaryCond(const std::vector<BoundaryCond> & bcList);

	/*! Adapts the indoor climate of a detailed interface that keeps the WTA 2014 indoor
		selection to the outdoor temperature Te (K): the load class (or the user's WTA values)
		gives the indoor temperature between 10 and 20 C outdoors and the relative humidity
		between -10 and 20 C, which become the current values of the Temperature and
		RelativeHumidity climate conditions of the first resolved VaporDiffusion boundary
		condition. Does nothing for other interfaces and when that condition or its two
		climate conditions are not resolved.
	*/
	void updateWTAClimate(double outdoorTemperature);
	/*! Climate conditions of the list that belong to the interface: none, the interface holds
		no climate conditions of its own.
	*/
	std::vector<const ClimateCond *> findClimateConditions(const std::vector<ClimateCond> & ccList) const;

	/*! The interface model (not owned); null when none was created. */
	InterfaceModelBase * interfaceModel() const { return m_interfaceModel.get(); }
	/*! Gives the interface a model of its own and lets it generate the conditions.
		Throws KOR::Exception ("[Interface::setInterfaceModel]") when no model can be made.
	*/
	void setInterfaceModel();
	/*! Fills 'detailed' with the detailed form of this engineering interface and appends the
		generated boundary and climate conditions to the two lists.
	*/
	void convertToDetailed(Interface & detailed, std::vector<BoundaryCond> & bcList,
						   std::vector<ClimateCond> & ccList) const;
	/*! The names of the boundary conditions that convertToDetailed() generates for this
		interface, in the order of its references: the conditions an engineering interface
		(EngineeringIndoor, EngineeringOutdoor, GroundContact) brings itself. Empty for Detailed
		and External interfaces, and when the interface's model cannot be set up (the set-up of
		a simulation then reports that failure). Changes nothing.
	*/
	std::vector<std::string> generatedBoundaryConditionNames() const;

	/*! Distributes the first PipeCollectorModel heat-conduction boundary condition over the
		sides of the interface: sorts m_sideIndexes and removes repeated indexes, sets m_area,
		checks that the sides around the pipe opening form the full, half or quarter ring of
		the condition's pipe fraction and gives each side the share of the pipe it sees (the
		angle it subtends at the pipe centre over a full turn). Nothing happens without such a
		condition. Throws KOR::Exception ("[Interface::updatePipeParameters]").
	*/
	void updatePipeParameters(std::vector<Side> & sides);

	/*! The data record that the interface model of this type and selection needs; empty for
		Detailed and External interfaces.
	*/
	std::unique_ptr<InterfaceDataBase> modelData() const;

	/*! Name by which assignments refer to the interface. */
	std::string							m_name;
	/*! Interface type. */
	type_t								m_type;
	/*! Parameters, indexed by para_t, in base SI units. */
	KOR::Parameter						m_para[NUM_P];
	/*! Flags, indexed by flag_t. */
	KOR::Flag							m_flag[NUM_F];
	/*! Standard indoor climate. */
	climateTypeIndoor_t					m_climateTypeIndoor;
	/*! WTA moisture load class. */
	indoorWTAType_t						m_indoorWTAType;
	/*! ASHRAE 160 moisture generation. */
	indoorASHRAE160Occupancy_t			m_indoorASHRAE160Occupancy;
	/*! ASHRAE 160 ventilation. */
	indoorASHRAE160Ventilation_t		m_indoorASHRAE160Ventilation;
	/*! Standard outdoor climate. */
	climateTypeOutdoor_t				m_climateTypeOutdoor;
	/*! Standard ground climate. */
	climateTypeGround_t					m_climateTypeGround;
	/*! Quantities of an External interface. */
	fmuInterface_t						m_fmuInterfaceType;
	/*! Names of the boundary conditions acting on the interface. */
	std::vector<std::string>			m_bcReferences;
	/*! Run time: the referenced boundary conditions per type (not owned). */
	std::vector<const BoundaryCond *>	m_boundaryConds[BoundaryCond::NUM_BC];
	/*! What lies on the other side. */
	otherSideType_t						m_otherSideType;
	/*! Run time: number of the interface as surface of the solar radiation model. */
	std::uint32_t						m_surfaceId;
	/*! Run time: indexes of the sides the interface is assigned to. */
	std::vector<std::uint32_t>			m_sideIndexes;
	/*! Run time: total area of those sides in m2. */
	double								m_area;
	/*! Run time: model data attached by a boundary-flux module (owned, never copied). */
	std::unique_ptr<ModelData>			m_modelData;
	/*! Run time: the interface model, shared by all copies. */
	std::shared_ptr<InterfaceModelBase>	m_interfaceModel;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceH
