#ifndef HYGRION_FieldCondH
#define HYGRION_FieldCondH

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Flag.h>
#include <KOR_IntPara.h>
#include <KOR_Parameter.h>
#include <KOR_point3D.h>

#include "HYGRION_ClimateCond.h"

class TiXmlElement;

namespace HYGRION {

class Schedule;

/*! A volume source or sink assigned to a range of elements.

	A field condition names the climate conditions that drive it (by name, or as a constant
	value with unit such as "55 %"), optionally a schedule, a sensor output and another
	interface. The simulation model fills the run-time members during set-up and the source
	modules read them at every evaluation. A copy links its own generated climate conditions,
	never those of the original; links into the project's list are copied as they are.

	XML form: an element "FieldCondition" with the attributes "name" and "type" and the
	children "Schedule", "KOR:Parameter", integer-parameter elements named after their keyword,
	"KOR:Flag", "CCReference", "SensorOutputReference" and "OtherInterfaceReference".
*/
class FieldCond {
public:
	/*! Types. */
	enum condition_t {
		FC_ENERGY_SOURCE,		///< Keyword: EnergySource
		FC_WATER_SOURCE,		///< Keyword: WaterSource
		FC_LONG_WAVE_RADIATION,	///< Keyword: LongWaveRadiation
		FC_AIR_CHANGE,			///< Keyword: AirChange
		FC_CONVECTIVE_SOURCE,	///< Keyword: ConvectiveSource
		FC_GROUND_WATER_FLOW,	///< Keyword: GroundWaterFlow (also read as MediaFlow)
		FC_VOC_SOURCE,			///< Keyword: VOCSource
		FC_RAIN_SOURCE,			///< Keyword: RainSource
		FC_HEAT_EXCHANGER,		///< Keyword: HeatExchanger
		FC_WATER_CONVECTION,	///< Keyword: WaterConvection
		FC_VOLUME_ABSORPTION,	///< Keyword: VolumeAbsorption
		NUM_FC
	};

	/*! Parameters. */
	enum para_t {
		P_LEFT_EMISSION_COEFFICIENT,	///< Keyword: LeftEmissionCoefficient		[---]
		P_RIGHT_EMISSION_COEFFICIENT,	///< Keyword: RightEmissionCoefficient		[---]
		P_TOP_EMISSION_COEFFICIENT,		///< Keyword: TopEmissionCoefficient		[---]
		P_BOTTOM_EMISSION_COEFFICIENT,	///< Keyword: BottomEmissionCoefficient		[---]
		P_BACK_EMISSION_COEFFICIENT,	///< Keyword: BackEmissionCoefficient		[---]
		P_FRONT_EMISSION_COEFFICIENT,	///< Keyword: FrontEmissionCoefficient		[---]
		P_AIR_PRESSURE,					///< Keyword: AirPressure					[Pa]
		P_MAX_WATER_CONTENT,			///< Keyword: MaxWaterContent				[m3/m3]
		P_MIN_WATER_CONTENT,			///< Keyword: MinWaterContent				[m3/m3]
		P_GAS_CONVECTION_GASTYPE,		///< Keyword: GasConvectionGastype			[-]
		P_GAS_CONVECTION_PROPORTION,	///< Keyword: GasConvectionProportion		[%]
		P_GAS_CONVECTION_INCLINATION,	///< Keyword: GasConvectionInclination		[Deg]
		P_CONVECTIVE_SOURCE_KCL,		///< Keyword: ConvectiveSourcekCL			[m3/m2hPa]
		P_CONVECTIVE_SOURCE_HEIGHT,		///< Keyword: ConvectiveSourceHeight		[m]
		P_CONVECTIVE_SOURCE_PRESSURE,	///< Keyword: ConvectiveSourcePressure		[Pa]
		P_LIMIT_T,						///< Keyword: LimitT						[C]
		P_LIMIT_DELTA_T,				///< Keyword: LimitDeltaT					[K]
		P_RAIN_FRACTION,				///< Keyword: RainFraction					[---]
		P_HEAT_TRANSFER_COEFFICIENT,	///< Keyword: HeatTransferCoefficient		[W/K]
		P_DAMPING,						///< Keyword: Damping						[---]
		P_PHYSICAL_HEIGHT,				///< Keyword: PhysicalHeight				[m]
		P_REFLECTION,					///< Keyword: Reflection					[---]
		P_EXTINCTION,					///< Keyword: Extinction					[1/m]
		P_EXTINCTION2,					///< Keyword: Extinction2					[1/m]
		P_EXTINCTION2_WEIGHT,			///< Keyword: Extinction2Weight				[---]
		NUM_P
	};

	/*! Integer parameters. */
	enum intpara_t {
		IP_FLOW_DIRECTION,		///< Keyword: FlowDirection
		IP_HEATING_COOLING,		///< Keyword: HeatingCooling
		NUM_IP
	};

	/*! Flags. */
	enum flag_t {
		F_USE_FLOW_RATE,			///< Keyword: UseFlowRate
		F_LONG_WAVE_RADIATION_X,	///< Keyword: LongWaveRadiationX
		F_LONG_WAVE_RADIATION_Y,	///< Keyword: LongWaveRadiationY
		F_LONG_WAVE_RADIATION_Z,	///< Keyword: LongWaveRadiationZ
		F_USE_SOURCE,				///< Keyword: UseSource
		NUM_F
	};

	/*! Climate references beyond the quantity slots. */
	enum additionalClimate_t {
		FAC_AMBIENT_TEMPERATURE,	///< Keyword: AmbientTemperature
		NUM_FAC
	};

	/*! Geometry of one element for the volume absorption source, all in m. */
	struct VolumeAbsorptionHelper {
		/*! Thickness of the element along the radiation direction. */
		double	m_thickness = 0;
		/*! Depth of the face where the radiation enters. */
		double	m_depthIn = 0;
		/*! Depth of the face where the radiation leaves. */
		double	m_depthOut = 0;
	};

	/*! Interpolation points of one element for the water convection source. */
	struct WaterConvectionHelper {
		/*! One interpolation point between the centres of two elements of the run. */
		struct Point {
			/*! Number of the element whose centre lies below the point (all ones: no point). */
			std::uint32_t	m_element1 = 0xFFFFFFFFu;
			/*! Number of the element whose centre lies above the point (all ones: no point). */
			std::uint32_t	m_element2 = 0xFFFFFFFFu;
			/*! Distance in m from the first centre up to the point. */
			double			m_distance1 = 0;
			/*! Distance in m from the point up to the second centre. */
			double			m_distance2 = 0;
			/*! Signed offset in m of the point from the element's own centre. */
			double			m_offset = 0;
		};
		/*! The point below the element's centre. */
		Point	m_lower;
		/*! The point above the element's centre. */
		Point	m_upper;
	};

	/*! Quantity required by each additional-climate slot: AmbientTemperature is a Temperature. */
	static const std::map<additionalClimate_t, ClimateCond::condition_t> m_additionalClimateType;

	/*! Per type (indexed by condition_t): the climate quantities a field condition depends on. */
	static const std::vector<std::set<ClimateCond::condition_t> > & ccDependencies();
	/*! Per type (indexed by condition_t): the additional-climate slots a field condition depends on. */
	static const std::vector<std::set<additionalClimate_t> > & accDependencies();

	/*! Undefined type; nothing given, no references, no run-time data. */
	FieldCond();
	FieldCond(const FieldCond & other);
	FieldCond(FieldCond && other) = default;
	FieldCond & operator=(const FieldCond & other);
	FieldCond & operator=(FieldCond && other) = default;

	/*! Fills the condition from a "FieldCondition" element (the element name is not
		examined). Throws KOR::Exception ("[FieldCond::readXML]").
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends an empty comment and a "FieldCondition" element to 'parent'. */
	void writeXML(TiXmlElement * parent) const;

	/*! Throws KOR::Exception ("[FieldCond::checkParameters]") when the definition is incomplete
		or out of range.
	*/
	void checkParameters() const;

	/*! Links every non-empty climate reference to the first climate condition of 'ccList' with
		that name, or to a constant climate condition generated and owned by this condition
		when the reference reads as a value with unit. 'ccList' must outlive the links.
		Throws KOR::Exception ("[FieldCond::assignClimateCond]").
	*/
	void assignClimateCond(const std::vector<ClimateCond> & ccList);

	/*! Start coordinate (m) of the row with the two grid indexes perpendicular to the flow
		direction; 0 when none is stored.
	*/
	double startCoordinate(unsigned int index1, unsigned int index2) const;
	/*! Record of element (i, j, k); all zero when none is stored. */
	VolumeAbsorptionHelper volumeAbsorptionHelper(unsigned int i, unsigned int j, unsigned int k) const;
	/*! Record of element (i, j, k); two points without elements when none is stored. */
	WaterConvectionHelper waterConvectionHelper(unsigned int i, unsigned int j, unsigned int k) const;

	/*! Type. */
	condition_t			m_type;
	/*! Name by which assignments refer to the condition. */
	std::string			m_name;
	/*! Parameters, indexed by para_t, in base SI units. */
	KOR::Parameter		m_para[NUM_P];
	/*! Integer parameters, indexed by intpara_t. */
	KOR::IntPara		m_intPara[NUM_IP];
	/*! Flags, indexed by flag_t. */
	KOR::Flag			m_flag[NUM_F];
	/*! Name of the schedule that switches the condition; empty: always active. */
	std::string			m_scheduleName;
	/*! Per climate quantity: name of a climate condition or a constant value with unit. */
	std::string			m_ccReferences[ClimateCond::NUM_CC];
	/*! Per additional-climate slot: name of a climate condition or a constant value with unit. */
	std::string			m_accReferences[NUM_FAC];
	/*! Name of the output whose value drives a clipped energy source. */
	std::string			m_sensorOutputReference;
	/*! Name of another interface. */
	std::string			m_otherInterfaceReference;

	/*! Run time: climate condition per quantity (not owned); set by assignClimateCond(). */
	const ClimateCond *	m_climateConds[ClimateCond::NUM_CC];
	/*! Run time: climate condition per additional slot (not owned); set by assignClimateCond(). */
	const ClimateCond *	m_additionalClimateConds[NUM_FAC];
	/*! Run time: constant climate conditions generated by assignClimateCond(): entries 0 to 30
		for the quantity slots, entry 31 for the additional slot.
	*/
	std::vector<ClimateCond>	m_generatedClimateConds;
	/*! Run time: the schedule named by m_scheduleName (not owned). */
	const Schedule *	m_schedule;
	/*! Run time: numbers of the assigned elements. */
	std::vector<std::uint32_t>	m_elements;
	/*! Run time: total volume of the assigned elements in m3. */
	double				m_volume;
	/*! Run time: extent of the assigned range in flow direction in m. */
	double				m_thickness;
	/*! Run time: index of the output file holding the sensor output; -1 when unknown. */
	int					m_sensorOutputIndex;
	/*! Run time: current value of the sensor output; -1 when unknown. */
	double				m_sensorValue;
	/*! Run time: factor of the ground water flow source. */
	double				m_flowFactor;
	/*! Run time: start coordinate (m) of each row of a volume absorption range. */
	std::map<std::pair<int, int>, double>	m_startCoordinates;
	/*! Run time: volume absorption record per element (i, j, k). */
	std::map<KOR::point3D<unsigned int>, VolumeAbsorptionHelper>	m_volumeAbsorptionData;
	/*! Run time: water convection record per element (i, j, k). */
	std::map<KOR::point3D<unsigned int>, WaterConvectionHelper>	m_waterConvectionData;

private:
	/*! Points links that pointed into the generated conditions of 'source' to the same entries
		of this condition's own generated conditions.
	*/
	void relinkGenerated(const FieldCond & source);
};

} // namespace HYGRION

#endif // HYGRION_FieldCondH
