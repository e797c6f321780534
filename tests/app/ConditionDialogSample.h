#ifndef ConditionDialogSampleH
#define ConditionDialogSampleH

#include <string>
#include <utility>
#include <vector>

#include <KOR_Parameter.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

/*! The sample project and conditions of the field and initial condition dialogs, shared by their
	tests and by the program that shows the dialogs under Xvfb.
*/
namespace test {

using HYGRION::ClimateCond;
using HYGRION::FieldCond;

/*! Parameter 'index' of a field condition under its keyword, 'value' given in 'unit'. */
inline void setPara(HYGRION::FieldCond & fc, HYGRION::FieldCond::para_t index, double value, const char * unit) {
	fc.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("FieldCond::para_t", index), value, unit);
}

/*! Flag 'index' of a field condition named by its keyword and set to 'state'. */
inline void setFlag(HYGRION::FieldCond & fc, HYGRION::FieldCond::flag_t index, bool state) {
	fc.m_flag[index].m_name = HYGRION::KeywordList::Keyword("FieldCond::flag_t", index);
	fc.m_flag[index].m_state = state;
}

/*! The flow direction of a field condition. */
inline void setFlowDirection(HYGRION::FieldCond & fc, int value) {
	fc.m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].set("FlowDirection", value);
}

/*! Adds what the condition dialogs list to the project:
	- climate conditions "T inside", "T outside" (Temperature), "RH inside", "Energy density",
	  "Heating power", "Moisture density", "Mass flow", "Change rate", "Volume flow",
	  "VOC density", "VOC source", "Velocity", "Sun" (each of the quantity its name says);
	- outputs "T sensor" and "T second" of the quantity Temperature, "RH sensor" of another;
	- interfaces "Facade" (outdoor, standard rain on), "Shed" (outdoor, standard rain named
	  but off), "Inside" (indoor, with the standard rain switched on), "Window" (detailed, two driving rain conditions), "Roof"
	  (detailed, heat conduction only): "Facade" and "Window" deliver rain;
	- the schedules "Workdays" and "Winter";
	- the field condition "Existing" and the initial condition "Existing".
*/
inline void fillSampleProject(HYGRION::Project & p) {
	const std::pair<const char *, ClimateCond::condition_t> climates[] = {
		{ "T inside", ClimateCond::CC_TEMPERATURE }, { "T outside", ClimateCond::CC_TEMPERATURE },
		{ "RH inside", ClimateCond::CC_RELATIVE_HUMIDITY }, { "Energy density", ClimateCond::CC_ENERGY_SOURCE },
		{ "Heating power", ClimateCond::CC_POWER }, { "Moisture density", ClimateCond::CC_WATER_SOURCE },
		{ "Mass flow", ClimateCond::CC_MASS_FLOW_RATE }, { "Change rate", ClimateCond::CC_FLUID_CHANGE_RATE },
		{ "Volume flow", ClimateCond::CC_FLUID_FLOW_RATE }, { "VOC density", ClimateCond::CC_VOC_DENSITY },
		{ "VOC source", ClimateCond::CC_VOC_SOURCE }, { "Velocity", ClimateCond::CC_VELOCITY },
		{ "Sun", ClimateCond::CC_SW_RADIATION_IMPOSED } };
	for (const auto & c : climates) {
		ClimateCond cc;
		cc.m_name = c.first;
		cc.m_type = c.second;
		p.m_conditions.m_ccList.push_back(cc);
	}

	const std::pair<const char *, const char *> outputs[] = {
		{ "T sensor", "Temperature" }, { "RH sensor", "RelativeHumidity" }, { "T second", "Temperature" } };
	for (const auto & o : outputs) {
		HYGRION::OutputFile output;
		output.m_name = o.first;
		output.m_quantity = o.second;
		p.m_outputs.m_outputDefinitions.push_back(output);
	}

	const std::pair<const char *, HYGRION::BoundaryCond::condition_t> bcs[] = {
		{ "Rain 1", HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN }, { "Rain 2", HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN },
		{ "Heat", HYGRION::BoundaryCond::BC_HEAT_CONDUCTION } };
	for (const auto & b : bcs) {
		HYGRION::BoundaryCond bc;
		bc.m_name = b.first;
		bc.m_type = b.second;
		p.m_conditions.m_bcList.push_back(bc);
	}

	auto addInterface = [&p](const char * name, HYGRION::Interface::type_t type, int rain,
							 std::vector<std::string> bcReferences) {
		HYGRION::Interface iface;
		iface.m_name = name;
		iface.m_type = type;
		if (rain >= 0) {
			iface.m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN].m_name = "UseStandardRain";
			iface.m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN].m_state = rain == 1;
		}
		iface.m_bcReferences = bcReferences;
		p.m_conditions.m_interfaceList.push_back(iface);
	};
	addInterface("Facade", HYGRION::Interface::IT_ENGINEERING_OUTDOOR, 1, {});
	addInterface("Shed", HYGRION::Interface::IT_ENGINEERING_OUTDOOR, 0, {});
	addInterface("Inside", HYGRION::Interface::IT_ENGINEERING_INDOOR, 1, {});
	addInterface("Window", HYGRION::Interface::IT_DETAILED, -1, { "Heat", "Rain 1", "Rain 2" });
	addInterface("Roof", HYGRION::Interface::IT_DETAILED, -1, { "Heat" });

	for (const char * name : { "Workdays", "Winter" }) {
		HYGRION::Schedule schedule;
		schedule.m_name = name;
		p.m_conditions.m_scheduleList.push_back(schedule);
	}

	HYGRION::FieldCond fc;
	fc.m_name = "Existing";
	fc.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
	p.m_conditions.m_fcList.push_back(fc);
	HYGRION::InitialCond ic;
	ic.m_name = "Existing";
	ic.m_type = HYGRION::InitialCond::IC_TEMPERATURE;
	ic.m_value = KOR::Parameter("Value", 20, "C");
	p.m_conditions.m_icList.push_back(ic);
}

/*! One input of a page and what a change of it does. */
struct FieldInput {
	enum Kind {
		EDIT,	///< a number field: typed
		ROW,	///< a selector row: a text typed into its combo box
		LIST,	///< a list: the entry of that text chosen
		RADIO	///< a radio button: clicked
	};
	Kind			m_kind;
	/*! The field, list or radio button; for a row the selector. */
	const char *	m_object;
	/*! Row of the selector (rows in the order they were added). */
	int				m_row;
	/*! The text typed or the entry chosen. */
	const char *	m_newValue;
	/*! A text that the one changed element holds. */
	const char *	m_keyword;
	/*! Number fields: the texts of the boxes that refuse bad input, joined by " | ". */
	const char *	m_message;
	/*! Number fields: a number outside the field's range. */
	const char *	m_outOfRange;
};

/*! A field condition of one type and option that holds every value its page shows (the
	schedule "Winter" included, one parameter in a related unit where the page has parameters),
	and the inputs of its page.
*/
struct FieldCase {
	const char *			m_label;
	FieldCond				m_held;
	std::vector<FieldInput>	m_inputs;
};

inline FieldCond sourceOfType(FieldCond::condition_t type) {
	FieldCond fc;
	fc.m_name = "Source";
	fc.m_type = type;
	fc.m_scheduleName = "Winter";
	return fc;
}

/*! The eleven types, both choices of each option pair, long-wave radiation with every and with
	no direction.
*/
inline std::vector<FieldCase> fieldCases() {
	const char * const LIMIT_T = "A valid number must be given. | Temperature limit value is invalid.";
	const char * const DELTA_T = "A valid positive number must be given. | Delta T is invalid.";
	const char * const TOO_LARGE = "1.7976931348623157e308";
	std::vector<FieldCase> cases;

	{	// energy source density limited by a sensor; the limit in K, shown in C
		FieldCond fc = sourceOfType(FieldCond::FC_ENERGY_SOURCE);
		setFlag(fc, FieldCond::F_USE_SOURCE, false);
		fc.m_ccReferences[ClimateCond::CC_ENERGY_SOURCE] = "Energy density";
		fc.m_sensorOutputReference = "T second";
		setPara(fc, FieldCond::P_LIMIT_T, 293.15, "K");
		setPara(fc, FieldCond::P_LIMIT_DELTA_T, 2, "K");
		cases.push_back({ "energy density", fc, {
			{ FieldInput::EDIT, "lineEditEnergySourceLimitT", 0, "25", "LimitT", LIMIT_T, TOO_LARGE },
			{ FieldInput::EDIT, "lineEditEnergySourceLimitDeltaT", 0, "3", "LimitDeltaT", DELTA_T, "-1" },
			{ FieldInput::ROW, "widgetCCSelectEnergySource", 0, "7 J/m3s", "type=\"EnergySource\"", nullptr, nullptr },
			{ FieldInput::LIST, "comboBoxEneSourceSensorTemperature", 0, "T sensor", "SensorOutputReference", nullptr, nullptr },
			{ FieldInput::LIST, "comboBoxSchedule", 0, "Workdays", "Schedule", nullptr, nullptr } } });
	}
	{	// energy source as power
		FieldCond fc = sourceOfType(FieldCond::FC_ENERGY_SOURCE);
		setFlag(fc, FieldCond::F_USE_SOURCE, true);
		fc.m_ccReferences[ClimateCond::CC_POWER] = "1500 W";
		fc.m_sensorOutputReference = "T sensor";
		setPara(fc, FieldCond::P_LIMIT_T, 21, "C");
		setPara(fc, FieldCond::P_LIMIT_DELTA_T, 0.5, "K");
		cases.push_back({ "energy power", fc, {
			{ FieldInput::ROW, "widgetCCSelectEnergySource", 1, "Heating power", "type=\"Power\"", nullptr, nullptr },
			{ FieldInput::EDIT, "lineEditEnergySourceLimitT", 0, "-3", "LimitT", LIMIT_T, "abc" },
			{ FieldInput::EDIT, "lineEditEnergySourceLimitDeltaT", 0, "0", "LimitDeltaT", DELTA_T, "-0.001" } } });
	}
	{	// moisture source density; the minimum in Vol%
		FieldCond fc = sourceOfType(FieldCond::FC_WATER_SOURCE);
		setFlag(fc, FieldCond::F_USE_SOURCE, false);
		fc.m_ccReferences[ClimateCond::CC_WATER_SOURCE] = "Moisture density";
		setPara(fc, FieldCond::P_MIN_WATER_CONTENT, 5, "Vol%");
		setPara(fc, FieldCond::P_MAX_WATER_CONTENT, 0.3, "m3/m3");
		cases.push_back({ "moisture density", fc, {
			{ FieldInput::EDIT, "lineEditMoistureSourceDefaultMinimum", 0, "0.1", "MinWaterContent",
			  "Invalid minimum moisture content.", "0" },
			{ FieldInput::EDIT, "lineEditMoistureSourceDefaultMaximum", 0, "0.4", "MaxWaterContent",
			  "Invalid maximum moisture content.", "1.5" },
			{ FieldInput::ROW, "widgetCCSelectMoistureSource", 0, "1e-05 kg/m3s", "type=\"WaterSource\"", nullptr, nullptr } } });
	}
	{	// moisture mass flow; the maximum in Vol%
		FieldCond fc = sourceOfType(FieldCond::FC_WATER_SOURCE);
		setFlag(fc, FieldCond::F_USE_SOURCE, true);
		fc.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE] = "0.001 kg/s";
		setPara(fc, FieldCond::P_MIN_WATER_CONTENT, 0.01, "m3/m3");
		setPara(fc, FieldCond::P_MAX_WATER_CONTENT, 40, "Vol%");
		cases.push_back({ "moisture mass flow", fc, {
			{ FieldInput::ROW, "widgetCCSelectMoistureSource", 1, "Mass flow", "type=\"MassFlowRate\"", nullptr, nullptr },
			{ FieldInput::EDIT, "lineEditMoistureSourceDefaultMaximum", 0, "1", "MaxWaterContent",
			  "Invalid maximum moisture content.", "1.0001" } } });
	}
	{	// long-wave exchange in every direction
		FieldCond fc = sourceOfType(FieldCond::FC_LONG_WAVE_RADIATION);
		setFlag(fc, FieldCond::F_LONG_WAVE_RADIATION_X, true);
		setFlag(fc, FieldCond::F_LONG_WAVE_RADIATION_Y, true);
		setFlag(fc, FieldCond::F_LONG_WAVE_RADIATION_Z, true);
		setPara(fc, FieldCond::P_LEFT_EMISSION_COEFFICIENT, 0.9, "-");
		setPara(fc, FieldCond::P_RIGHT_EMISSION_COEFFICIENT, 0.8, "-");
		setPara(fc, FieldCond::P_BOTTOM_EMISSION_COEFFICIENT, 0.7, "-");
		setPara(fc, FieldCond::P_TOP_EMISSION_COEFFICIENT, 0.6, "-");
		setPara(fc, FieldCond::P_BACK_EMISSION_COEFFICIENT, 0.5, "-");
		setPara(fc, FieldCond::P_FRONT_EMISSION_COEFFICIENT, 0.4, "-");
		cases.push_back({ "long-wave all directions", fc, {
			{ FieldInput::EDIT, "lineEdit_LeftEmissionCoefficient", 0, "0", "LeftEmissionCoefficient",
			  "Invalid emission coefficient left.", "1.1" },
			{ FieldInput::EDIT, "lineEdit_RightEmissionCoefficient", 0, "1", "RightEmissionCoefficient",
			  "Invalid emission coefficient right.", "-0.1" },
			{ FieldInput::EDIT, "lineEdit_BottomEmissionCoefficient", 0, "0.1", "BottomEmissionCoefficient",
			  "Invalid emission coefficient bottom.", "2" },
			{ FieldInput::EDIT, "lineEdit_TopEmissionCoefficient", 0, "0.2", "TopEmissionCoefficient",
			  "Invalid emission coefficient top.", "2" },
			{ FieldInput::EDIT, "lineEdit_BackEmissionCoefficient", 0, "0.3", "BackEmissionCoefficient",
			  "Invalid emission coefficient back.", "2" },
			{ FieldInput::EDIT, "lineEdit_FrontEmissionCoefficient", 0, "0.35", "FrontEmissionCoefficient",
			  "Invalid emission coefficient front.", "2" } } });
	}
	{	// long-wave exchange in no direction: three flags named and off
		FieldCond fc = sourceOfType(FieldCond::FC_LONG_WAVE_RADIATION);
		setFlag(fc, FieldCond::F_LONG_WAVE_RADIATION_X, false);
		setFlag(fc, FieldCond::F_LONG_WAVE_RADIATION_Y, false);
		setFlag(fc, FieldCond::F_LONG_WAVE_RADIATION_Z, false);
		cases.push_back({ "long-wave no direction", fc, {} });
	}
	{	// air change rate
		FieldCond fc = sourceOfType(FieldCond::FC_AIR_CHANGE);
		setFlag(fc, FieldCond::F_USE_FLOW_RATE, false);
		fc.m_ccReferences[ClimateCond::CC_FLUID_CHANGE_RATE] = "Change rate";
		fc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T inside";
		fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "55 %";
		fc.m_ccReferences[ClimateCond::CC_VOC_DENSITY] = "VOC density";
		cases.push_back({ "air change rate", fc, {
			{ FieldInput::ROW, "widgetCCSelectAirChange", 0, "2 1/h", "type=\"FluidChangeRate\"", nullptr, nullptr },
			{ FieldInput::ROW, "widgetCCSelectAirChange", 2, "T outside", "type=\"Temperature\"", nullptr, nullptr },
			{ FieldInput::ROW, "widgetCCSelectAirChange", 3, "RH inside", "type=\"RelativeHumidity\"", nullptr, nullptr },
			{ FieldInput::ROW, "widgetCCSelectAirChange", 4, "10 µg/m3", "type=\"VOCDensity\"", nullptr, nullptr } } });
	}
	{	// air volume flow; the flow in m3/h
		FieldCond fc = sourceOfType(FieldCond::FC_AIR_CHANGE);
		setFlag(fc, FieldCond::F_USE_FLOW_RATE, true);
		fc.m_ccReferences[ClimateCond::CC_FLUID_FLOW_RATE] = "0.5 m3/h";
		fc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "21 C";
		fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "RH inside";
		fc.m_ccReferences[ClimateCond::CC_VOC_DENSITY] = "VOC density";
		cases.push_back({ "air volume flow", fc, {
			{ FieldInput::ROW, "widgetCCSelectAirChange", 1, "Volume flow", "type=\"FluidFlowRate\"", nullptr, nullptr } } });
	}
	{	// leakage moisture source; the height in cm
		FieldCond fc = sourceOfType(FieldCond::FC_CONVECTIVE_SOURCE);
		fc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T inside";
		fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "RH inside";
		fc.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE] = "T outside";
		setPara(fc, FieldCond::P_CONVECTIVE_SOURCE_HEIGHT, 500, "cm");
		setPara(fc, FieldCond::P_CONVECTIVE_SOURCE_PRESSURE, 5, "Pa");
		setPara(fc, FieldCond::P_CONVECTIVE_SOURCE_KCL, 0.005, "m3/m2hPa");
		setFlowDirection(fc, 3);
		cases.push_back({ "leakage", fc, {
			{ FieldInput::EDIT, "lineEdit_WTAConvectionBuildingHeight", 0, "6", "ConvectiveSourceHeight",
			  "Invalid value for building height.", "-1" },
			{ FieldInput::EDIT, "lineEdit_WTAConvectionMechPressure", 0, "0", "ConvectiveSourcePressure",
			  "Invalid value for additional pressure.", "-1" },
			{ FieldInput::EDIT, "lineEdit_WTAConvectionKCL", 0, "0.01", "ConvectiveSourcekCL",
			  "Invalid value for permeability.", "-1e-9" },
			{ FieldInput::RADIO, "radioButton_WTAConvZDirection", 0, nullptr, "FlowDirection", nullptr, nullptr },
			{ FieldInput::ROW, "widgetCCSelectWTAConvection", 0, "20 C", "type=\"Temperature\"", nullptr, nullptr },
			{ FieldInput::ROW, "widgetCCSelectWTAConvection", 2, "-5 C", "type=\"AmbientTemperature\"", nullptr, nullptr } } });
	}
	{	// ground water flow
		FieldCond fc = sourceOfType(FieldCond::FC_GROUND_WATER_FLOW);
		fc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "12 C";
		fc.m_ccReferences[ClimateCond::CC_VELOCITY] = "Velocity";
		setFlowDirection(fc, 1);
		cases.push_back({ "ground water", fc, {
			{ FieldInput::LIST, "comboBoxGroundWaterFlowDirections", 0, "Top to bottom", "FlowDirection", nullptr, nullptr },
			{ FieldInput::ROW, "widgetCCSelectGroundWaterFlow", 1, "0.001 m/s", "type=\"Velocity\"", nullptr, nullptr } } });
	}
	{	// VOC source
		FieldCond fc = sourceOfType(FieldCond::FC_VOC_SOURCE);
		fc.m_ccReferences[ClimateCond::CC_VOC_SOURCE] = "VOC source";
		cases.push_back({ "VOC", fc, {
			{ FieldInput::ROW, "widgetCCSelectVOCSource", 0, "1 mg/m3s", "type=\"VOCSource\"", nullptr, nullptr } } });
	}
	{	// rain source on the second offered interface; the fraction in %
		FieldCond fc = sourceOfType(FieldCond::FC_RAIN_SOURCE);
		fc.m_otherInterfaceReference = "Window";
		setPara(fc, FieldCond::P_RAIN_FRACTION, 2, "%");
		setFlowDirection(fc, 5);
		cases.push_back({ "rain", fc, {
			{ FieldInput::LIST, "comboBoxRainSourceInterface", 0, "Facade", "OtherInterfaceReference", nullptr, nullptr },
			{ FieldInput::EDIT, "lineEditRainSourceFraction", 0, "0.5", "RainFraction", "Invalid value for fraction.", "1.01" },
			{ FieldInput::RADIO, "radioButton_RainSourceXDirection", 0, nullptr, "FlowDirection", nullptr, nullptr } } });
	}
	{	// heat exchanger
		FieldCond fc = sourceOfType(FieldCond::FC_HEAT_EXCHANGER);
		fc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T inside";
		setPara(fc, FieldCond::P_HEAT_TRANSFER_COEFFICIENT, 150, "W/K");
		cases.push_back({ "heat exchanger", fc, {
			{ FieldInput::EDIT, "lineEditHeatExchangerTransferCoefficient", 0, "300", "HeatTransferCoefficient",
			  "Invalid value for transfer coefficient.", "0" },
			{ FieldInput::ROW, "widgetCCSelectHeatExchangerTemperature", 0, "T outside", "type=\"Temperature\"", nullptr, nullptr } } });
	}
	{	// water convection; the height in cm
		FieldCond fc = sourceOfType(FieldCond::FC_WATER_CONVECTION);
		setPara(fc, FieldCond::P_DAMPING, 0.05, "---");
		setPara(fc, FieldCond::P_PHYSICAL_HEIGHT, 10, "cm");
		cases.push_back({ "water convection", fc, {
			{ FieldInput::EDIT, "lineEditWaterConvectionDampingFactor", 0, "0.1", "Damping", "Invalid value for damping factor.", "2" },
			{ FieldInput::EDIT, "lineEditWaterConvectionPhysicalHeight", 0, "0.2", "PhysicalHeight",
			  "Invalid value for physical height.", "-0.1" } } });
	}
	{	// volume absorption; the first extinction in 1/cm
		FieldCond fc = sourceOfType(FieldCond::FC_VOLUME_ABSORPTION);
		fc.m_ccReferences[ClimateCond::CC_SW_RADIATION_IMPOSED] = "Sun";
		setPara(fc, FieldCond::P_REFLECTION, 0.1, "---");
		setPara(fc, FieldCond::P_EXTINCTION, 2, "1/cm");
		setPara(fc, FieldCond::P_EXTINCTION2, 5, "1/m");
		setPara(fc, FieldCond::P_EXTINCTION2_WEIGHT, 0.3, "---");
		setFlowDirection(fc, 4);
		cases.push_back({ "volume absorption", fc, {
			{ FieldInput::EDIT, "lineEditVolumeAbsorptionSurfaceReflection", 0, "0.2", "Reflection",
			  "Invalid value for reflection coefficient.", "1.5" },
			{ FieldInput::EDIT, "lineEditVolumeAbsorptionExtinction", 0, "3", "\"Extinction\"", "Invalid value for extinction.", "-1" },
			{ FieldInput::EDIT, "lineEditVolumeAbsorptionExtinction2", 0, "4", "\"Extinction2\"",
			  "Invalid value for second extinction.", "-1" },
			{ FieldInput::EDIT, "lineEditVolumeAbsorptionExtinction2Weight", 0, "1", "Extinction2Weight",
			  "Invalid value for second band weight.", "1.2" },
			{ FieldInput::LIST, "comboBoxVolumeAbsorptionFlowDirections", 0, "Right to left", "FlowDirection", nullptr, nullptr },
			{ FieldInput::ROW, "widgetCCSelectVolumeAbsorptionShortwaveRadiation", 0, "100 W/m2", "type=\"SWRadiationImposed\"",
			  nullptr, nullptr } } });
	}
	return cases;
}

} // namespace test

#endif // ConditionDialogSampleH
