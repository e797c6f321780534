#ifndef HYGRION_InitH
#define HYGRION_InitH

#include <map>
#include <string>
#include <vector>

#include <KOR_Flag.h>
#include <KOR_IntPara.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include "HYGRION_Interval.h"
#include "HYGRION_ModelSettingsSalt.h"
#include "HYGRION_ModelSettingsVOC.h"
#include "HYGRION_ParameterRefusal.h"
#include "HYGRION_SolverSettings.h"

class TiXmlElement;

namespace HYGRION {

/*! The settings of a whole simulation: balance-equation module and module overrides,
	simulation period, location, model switches, default initial state, choice of thermal
	conductivity and climate data file of the location, together with the solver, salt
	and VOC settings.

	Stored as the section "Init" of the project file with the children
	"SimulationParameter", "SolverParameter", "ModelSettingsSalt" and "ModelSettingsVOC";
	settings equal to the defaults write no section at all.
*/
class Init {
public:
	/*! Location and reference values. */
	enum para_t {
		SP_ISOTHERMAL_TREF,		///< Keyword: IsothermalTRef	[C]		Reference temperature to use for isothermal calculations.
		SP_LONGITUDE,			///< Keyword: Longitude			[Deg]	Longitude of a location for a construction.
		SP_LATITUDE,			///< Keyword: Latitude			[Deg]	Latitude of a location for a construction.
		SP_HEIGHT,				///< Keyword: Height			[m]		Height of a location for a construction.
		SP_ALBEDO,				///< Keyword: Albedo			[---]	Albedo of surrounding ground.
		NUM_SP
	};

	/*! Integer parameters. */
	enum intpara_t {
		SIP_START_YEAR,			///< Keyword: StartYear		Starting year of simulation.
		SIP_TIME_ZONE,			///< Keyword: TimeZone		Time zone for the location for a construction.
		NUM_SIP
	};

	/*! Model switches. */
	enum flag_t {
		SF_USE_KIRCHHOFF_POTENTIAL,		///< Keyword: UseKirchhoffPotential
		SF_USE_BOUYANCY_LIQUID,			///< Keyword: UseBouyancyLiquid
		SF_USE_BOUYANCY_GAS,			///< Keyword: UseBouyancyGas
		SF_PREVENT_OVERFILLING,			///< Keyword: PreventOverfilling
		SF_USE_ICE,						///< Keyword: UseIce
		SF_USE_CUSTOM_LOCATION,			///< Keyword: UseCustomLocation
		SF_USE_STRICT_MATERIAL_CHECKS,	///< Keyword: UseStrictMaterialChecks
		SF_USE_UPPER_TEMPERATURE_LIMIT,	///< Keyword: UseUpperTemperatureLimit
		NUM_SF
	};

	/*! Default initial state of elements without initial condition. */
	enum defaultInitialCondition_t {
		DIC_TEMPERATURE,			///< Keyword: DefaultTemperature		[C]	Initial Temperature
		DIC_RELATIVE_HUMIDITY,		///< Keyword: DefaultRelativeHumidity	[%]	Initial Relative Humidity
		NUM_DIC
	};

	/*! The thermal conductivity of the materials that the model uses. */
	enum lambdaSelection_t {
		LS_LAMBDA_DRY,					///< Keyword: LambdaDry
		LS_LAMBDA_DESIGN,				///< Keyword: LambdaDesign
		LS_LAMBDA_MOISTURE_DEPENDENT,	///< Keyword: LambdaMoistureDependent
		NUM_LS
	};

	/*! The defaults: "BEHeat", period 0 to 5 d, IsothermalTRef 20 C, Albedo 0.2, StartYear
		2007, the switches UseKirchhoffPotential, PreventOverfilling, UseStrictMaterialChecks
		and UseUpperTemperatureLimit on, UseBouyancyLiquid and UseBouyancyGas named and off,
		UseIce and UseCustomLocation unset, default state 20 C and 80 %, moisture-dependent
		thermal conductivity.
	*/
	Init();

	/*! True when any member differs (parameters with a relative tolerance of 1e-8). */
	bool operator!=(const Init & other) const;
	bool operator==(const Init & other) const { return !operator!=(other); }

	/*! Checks the period, solver, salt and VOC settings. Throws KOR::Exception
		("[Init::checkParameters]") carrying the first of refusals().
	*/
	void checkParameters() const;
	/*! What the checks of the period, the solver, salt and VOC settings refuse, in this order;
		empty when they pass. The period must pass Interval::checkParameters() and must not be
		empty (simulationDuration() above 0), unlike the intervals of output grids and schedules.
	*/
	std::vector<ParameterRefusal> refusals() const;

	/*! The length of the simulation in s, the end of the run on the model's time axis (whose 0
		is the period's Start): End minus Start when the period's End is set, else its Duration.
		An End that is set wins over a Duration (a period that checkParameters() passes holds
		only one of them). The one rule for the end of the run: the model, the project check,
		the FMU export and the FMI library take it from here.
	*/
	double simulationDuration() const;

	/*! Reads the element "Init"; unknown children are warnings. Only what the file names
		changes; override maps are extended. Throws KOR::Exception ("[Init::readXML]").
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends the comment and the section "Init" and a separator to 'parent' (the root
		element) unless the settings equal the defaults; with 'complete' the values equal to
		their defaults are written too.
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Reads the element "SimulationParameter". An "Interval" element replaces the whole
		simulation period; all other values are read one by one. Throws KOR::Exception
		("[Init::readGeneralParametersXML]").
	*/
	void readSimulationParametersXML(const TiXmlElement * element);
	/*! Appends the element "SimulationParameter" to 'parent' (the "Init" element). */
	void writeSimulationParametersXML(TiXmlElement * parent, bool complete) const;

	/*! Whether the balance-equation module holds the salt balance (its identifier names "Salt",
		in any case): its run sets up the salt chemistry and reads the salt database.
	*/
	bool hasSaltBalance() const;

	/*! Identifier of the balance-equation module. */
	std::string							m_balanceEquationModule;
	/*! Flux module to use -> identifier of the module it overrides. */
	std::map<std::string, std::string>	m_fluxModuleOverrides;
	/*! Source module to use -> identifier of the module it overrides. */
	std::map<std::string, std::string>	m_sourceModuleOverrides;
	/*! Simulation period. */
	Interval							m_interval;
	/*! Location and reference values, indexed by para_t. */
	KOR::Parameter						m_para[NUM_SP];
	/*! Start year and time zone, indexed by intpara_t. */
	KOR::IntPara						m_intPara[NUM_SIP];
	/*! Model switches, indexed by flag_t. */
	KOR::Flag							m_flag[NUM_SF];
	/*! Default initial temperature and relative humidity, indexed by defaultInitialCondition_t. */
	KOR::Parameter						m_defaultInitialCondition[NUM_DIC];
	/*! Integrator, linear solver, preconditioner and tolerances. */
	SolverSettings						m_solverSettings;
	/*! Salt model settings. */
	ModelSettingsSalt					m_modelSettingsSalt;
	/*! VOC model settings. */
	ModelSettingsVOC					m_modelSettingsVOC;
	/*! Climate data file of the location; empty when none. */
	KOR::Path							m_climateDataFilePath;
	/*! Thermal conductivity used by the model. */
	lambdaSelection_t					m_lambdaSelection;
};

} // namespace HYGRION

#endif // HYGRION_InitH
