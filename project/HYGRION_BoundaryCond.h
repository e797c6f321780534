#ifndef HYGRION_BoundaryCondH
#define HYGRION_BoundaryCondH

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Flag.h>
#include <KOR_IntPara.h>
#include <KOR_Parameter.h>

#include "HYGRION_ClimateCond.h"

class TiXmlElement;

namespace HYGRION {

class ContactCond;
class Schedule;

/*! One transport process across the outer surface of the construction.

	The type names the process, the kind the model used for it. Parameters, flags and integer
	parameters of the kind, the climate conditions that drive it (by name, or as a constant
	value with unit such as "20 C"), an optional schedule, an optional contact condition and,
	for pipe collectors, an optional other interface complete the definition. Interfaces refer
	to boundary conditions by name.

	Run-time state (not written): the links to the climate conditions set by
	assignClimateCond(), the climate conditions generated for constant values (owned), and the
	links to schedule and contact condition set by the simulation model. A copy links its own
	generated conditions, never those of the original; links into the project's list are
	copied as they are.

	XML form: an element "BoundaryCondition" with the attributes "name", "type" and "kind" and
	the children "Schedule", "KOR:Parameter", "KOR:Flag", "Output", integer-parameter elements
	named after their keyword, "CCReference", "OtherInterfaceReference" and
	"ContactConditionName".
*/
class BoundaryCond {
public:
	/*! Transport processes. */
	enum condition_t {
		BC_HEAT_CONDUCTION,			///< Keyword: HeatConduction
		BC_VAPOR_DIFFUSION,			///< Keyword: VaporDiffusion
		BC_WIND_DRIVEN_RAIN,		///< Keyword: WindDrivenRain
		BC_SHORT_WAVE_RADIATION,	///< Keyword: ShortWaveRadiation
		BC_LONG_WAVE_RADIATION,		///< Keyword: LongWaveRadiation
		BC_WATER_CONTACT,			///< Keyword: WaterContact
		BC_AIR_CONVECTION,			///< Keyword: AirConvection
		BC_VOC_DIFFUSION,			///< Keyword: VOCDiffusion
		BC_SOLUTION_CONTACT,		///< Keyword: SolutionContact
		NUM_BC
	};

	/*! Models. */
	enum kind_t {
		BK_SURFACEVALUE,			///< Keyword: SurfaceValue
		BK_IMPOSEDFLUX,				///< Keyword: ImposedFlux
		BK_EXCHANGE,				///< Keyword: Exchange
		BK_EXCHANGEVELOCITY,		///< Keyword: ExchangeVelocity
		BK_PIPECOLLECTOR,			///< Keyword: PipeCollectorModel
		BK_STANDARDRAINMODEL,		///< Keyword: StandardRainModel
		BK_ASHRAE160RAINMODEL,		///< Keyword: ASHRAE160RainModel
		BK_STANDARDRADIATIONMODEL,	///< Keyword: StandardRadiationModel
		BK_LONGWAVECOMPONENTS,		///< Keyword: LongWaveComponents
		BK_HYDROSTATICPROFILE,		///< Keyword: HydrostaticProfile
		BK_FLOWCOEFFICIENTMODEL,	///< Keyword: FlowCoefficientModel
		NUM_BK
	};

	/*! Parameters. */
	enum para_t {
		P_EXCHANGE_COEFFICIENT,					///< Keyword: ExchangeCoefficient
		P_EXCHANGE_SLOPE,						///< Keyword: ExchangeSlope
		P_EXCHANGE_EXPONENT,					///< Keyword: ExchangeExponent
		P_EXPOSURE_COEFFICIENT,					///< Keyword: ExposureCoefficient
		P_RAIN_EXPOSURE_FACTOR,					///< Keyword: RainExposureFactor
		P_RAIN_DEPOSITION_FACTOR,				///< Keyword: RainDepositionFactor
		P_MIN_RAIN_TEMPERATURE,					///< Keyword: MinRainTemperature
		P_SURFACE_ABSORPTION_COEFFICIENT,		///< Keyword: SurfaceAbsorptionCoefficient
		P_SURFACE_EMISSION_COEFFICIENT,			///< Keyword: SurfaceEmissionCoefficient
		P_SD_VALUE,								///< Keyword: SDValue
		P_PIPE_COLLECTOR_DIAMETER,				///< Keyword: PipeCollectorDiameter				[m]
		P_PIPE_COLLECTOR_THICKNESS,				///< Keyword: PipeCollectorThickness			[m]
		P_PIPE_COLLECTOR_LENGTH,				///< Keyword: PipeCollectorLength				[m]
		P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY,	///< Keyword: PipeCollectorThermalConductivity	[W/mK]
		P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY,	///< Keyword: PipeCollectorFluidHeatCapacity	[J/kgK]
		P_PIPE_COLLECTOR_MODEL_FRACTION,		///< Keyword: PipeCollectorModelFraction		[%]
		P_PIPE_COLLECTOR_GLYCOL_CONTENT,		///< Keyword: PipeCollectorGlycolContent		[%]
		P_FLOW_COEFFICIENT,						///< Keyword: FlowCoefficient
		P_SURFACE_LIQUID_FRACTION,				///< Keyword: SurfaceLiquidFraction
		NUM_P
	};

	/*! Flags. */
	enum flag_t {
		F_USE_VAPOR_PRESSURE,			///< Keyword: UseVaporPressure
		F_INCLUDE_RH_AND_CLOUDS,		///< Keyword: IncludeRHandClouds
		F_INCLUDE_GROUND,				///< Keyword: IncludeGround
		F_FLUID_SETTINGS_HEAT_PIPE,		///< Keyword: FluidSettingsHeatPipe
		NUM_F
	};

	/*! Integer parameters. */
	enum intpara_t {
		IP_HEATING_COOLING,		///< Keyword: HeatingCooling
		IP_HP_GLYCOL_KIND,		///< Keyword: HP_GlycolKind
		NUM_IP
	};

	/*! Model outputs that can be requested. */
	enum output_t {
		O_PIPE_COLLECTOR_TR,	///< Keyword: PipeCollectorTr		[C]
		O_PIPE_COLLECTOR_QDOT,	///< Keyword: PipeCollectorQdot		[W]
		O_PIPE_COLLECTOR_T0,	///< Keyword: PipeCollectorT0		[C]
		O_PIPE_COLLECTOR_HP,	///< Keyword: PipeCollectorHP		[W/m2K]
		NUM_O
	};

	/*! The (kind, output) pairs that can be requested per type: HeatConduction gives
		(PipeCollectorModel, PipeCollectorT0), (PipeCollectorModel, PipeCollectorTr),
		(PipeCollectorModel, PipeCollectorQdot); no other type has an entry.
	*/
	static const std::map<condition_t, std::vector<std::pair<kind_t, output_t> > > BCOutputCombinations;

	/*! Undefined type and kind; nothing given, no references, no links. */
	BoundaryCond();
	BoundaryCond(const BoundaryCond & other);
	BoundaryCond(BoundaryCond && other) = default;
	BoundaryCond & operator=(const BoundaryCond & other);
	BoundaryCond & operator=(BoundaryCond && other) = default;

	/*! Fills the condition from a "BoundaryCondition" element (the element name is not
		examined). Throws KOR::Exception ("[BoundaryCond::readXML]"); standard exceptions of
		the XML layer pass unchanged.
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends an empty comment and a "BoundaryCondition" element to 'parent'. The switch does
		not change what is written.
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Checks the values of every given parameter that no surface can have (negative
		ExchangeCoefficient, ExchangeSlope, ExposureCoefficient, RainExposureFactor,
		RainDepositionFactor, SDValue and FlowCoefficient; SurfaceAbsorptionCoefficient and
		SurfaceEmissionCoefficient outside 0 to 1), then the pipe collector parameters
		(HeatConduction with PipeCollectorModel only). Throws KOR::Exception
		("[BoundaryCond::checkParameters]") with the parameter's message first.
	*/
	void checkParameters() const;

	/*! The unit in which the boundary-flux modules take the parameter of a condition of 'type'
		(the keyword list gives the condition's parameters none): the exchange coefficient of heat
		conduction in W/m2K, of vapour diffusion and air convection in s/m, temperatures in C,
		sd values in m, coefficients, factors and fractions as numbers without dimension ("---").
		Empty where the kind depends on the model (slope and exponent of a velocity-dependent
		exchange, the flow coefficient, the exchange coefficient of the other types) and for the
		pipe collector parameters, which checkParameters() checks itself.
	*/
	static const char * parameterUnit(condition_t type, para_t p);

	/*! Links every non-empty climate reference to the first climate condition of 'ccList' with
		that name; a reference that names no condition but reads as a value with unit ("20 C")
		links a constant climate condition generated and owned by this condition.
		Throws KOR::Exception ("[BoundaryCond::assignClimateCond]").
	*/
	void assignClimateCond(const std::vector<ClimateCond> & ccList);

	/*! Transport process. */
	condition_t			m_type;
	/*! Model. */
	kind_t				m_kind;
	/*! Name by which interfaces refer to the condition. */
	std::string			m_name;
	/*! Parameters, indexed by para_t, in base SI units. */
	KOR::Parameter		m_para[NUM_P];
	/*! Integer parameters, indexed by intpara_t. */
	KOR::IntPara		m_intPara[NUM_IP];
	/*! Flags, indexed by flag_t. */
	KOR::Flag			m_flag[NUM_F];
	/*! Requested outputs, indexed by output_t. */
	KOR::Flag			m_outputs[NUM_O];
	/*! Name of the schedule that switches the condition; empty: always active. */
	std::string			m_scheduleName;
	/*! Per climate quantity: name of a climate condition or a constant value with unit; empty
		when the quantity is not used.
	*/
	std::string			m_ccReferences[ClimateCond::NUM_CC];
	/*! Name of another interface (pipe collectors). */
	std::string			m_otherInterfaceReference;
	/*! Name of a linked contact condition. */
	std::string			m_contactConditionName;

	/*! Run time: the climate condition per quantity (not owned); set by assignClimateCond(). */
	const ClimateCond *	m_climateConds[ClimateCond::NUM_CC];
	/*! Run time: climate conditions generated for constant values, one slot per quantity. */
	std::vector<ClimateCond>	m_generatedClimateConds;
	/*! Run time: the schedule named by m_scheduleName (not owned). */
	const Schedule *	m_schedule;
	/*! Run time: the contact condition named by m_contactConditionName (not owned). */
	const ContactCond *	m_contactCond;

private:
	/*! Points links that pointed into the generated conditions of 'source' to the same entries
		of this condition's own generated conditions.
	*/
	void relinkGenerated(const BoundaryCond & source);
};

} // namespace HYGRION

#endif // HYGRION_BoundaryCondH
