#ifndef HeatWallProjectH
#define HeatWallProjectH

#include <string>
#include <vector>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include <omp.h>

#include <STEPRA_SolverControlFramework.h>

#include "ModelTestHelpers.h"
#include "TestArgv.h"
#include "TestHelpers.h"

/*! Helpers of the heat balance tests: project files of walls with heat-only conditions, materials
	of given density, heat capacity and conductivity, and the solver program's calls.
*/
namespace test {

/*! A material file: the test brick with RHO, CE and LAMBDA replaced and 'extraMechanical' (lines
	of the mechanical base parameters) added.
*/
inline std::string heatMaterialText(const std::string & name, double rho, double ce, double lambda,
									const std::string & extraMechanical = std::string())
{
	std::string text = materialText(name, MaterialData());
	auto replace = [&text](const std::string & from, const std::string & to) {
		const std::size_t pos = text.find(from);
		if (pos != std::string::npos)
			text.replace(pos, from.size(), to);
	};
	replace("RHO                      = 1800 kg/m3", "RHO                      = " + std::to_string(rho) + " kg/m3");
	replace("CE                       = 850 J/kgK", "CE                       = " + std::to_string(ce) + " J/kgK");
	replace("LAMBDA                   = 0.6 W/mK", "LAMBDA                   = " + std::to_string(lambda) + " W/mK");
	if (!extraMechanical.empty())
		text += "\n[MECHANICAL_BASE_PARAMETERS]\n" + extraMechanical;
	return text;
}

/*! 'n' steps of width 'w' (m) as text. */
inline std::string steps(unsigned int n, double w) {
	std::string s;
	for (unsigned int i = 0; i < n; ++i)
		s += (s.empty() ? "" : " ") + std::to_string(w);
	return s;
}

/*! The parts of a project file of a heat-only wall. */
struct HeatProject {
	std::string		m_module = "BEHeat";
	std::string		m_end = "<KOR:Parameter name=\"End\" unit=\"d\">1</KOR:Parameter>";
	std::string		m_lambdaSelection = "LambdaDry";
	double			m_initialTemperature = 20;
	std::string		m_extraSimulationParameters;
	std::string		m_solverParameters;
	std::string		m_materials;		///< MaterialReference elements
	std::string		m_xSteps;
	std::string		m_ySteps;
	std::string		m_interfaces;		///< Interface elements
	std::string		m_climate;			///< ClimateCondition elements
	std::string		m_boundary;			///< BoundaryCondition elements
	std::string		m_contact;			///< ContactCondition elements
	std::string		m_initial;			///< InitialCondition elements
	std::string		m_assignments;		///< Assignment elements
	std::string		m_extraSections;

	std::string text() const {
		return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
			   "<HygrionProject fileVersion=\"6.1\">\n"
			   "\t<Init>\n\t\t<SimulationParameter>\n"
			   "\t\t\t<BalanceEquationModule>" + m_module + "</BalanceEquationModule>\n"
			   "\t\t\t<Interval>" + m_end + "</Interval>\n"
			   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">"
			   + std::to_string(m_initialTemperature) + "</DefaultInitialCondition>\n"
			   "\t\t\t<LambdaSelection>" + m_lambdaSelection + "</LambdaSelection>\n"
			   + m_extraSimulationParameters +
			   "\t\t</SimulationParameter>\n"
			   + (m_solverParameters.empty() ? std::string() : "\t\t<SolverParameter>\n" + m_solverParameters
																  + "\t\t</SolverParameter>\n") +
			   "\t</Init>\n"
			   "\t<Materials>\n" + m_materials + "\t</Materials>\n"
			   "\t<Discretization>\n\t\t<XSteps unit=\"m\">" + m_xSteps + "</XSteps>\n"
			   + (m_ySteps.empty() ? std::string() : "\t\t<YSteps unit=\"m\">" + m_ySteps + "</YSteps>\n") +
			   "\t</Discretization>\n"
			   "\t<Conditions>\n"
			   "\t\t<Interfaces>\n" + m_interfaces + "\t\t</Interfaces>\n"
			   "\t\t<ClimateConditions>\n" + m_climate + "\t\t</ClimateConditions>\n"
			   "\t\t<BoundaryConditions>\n" + m_boundary + "\t\t</BoundaryConditions>\n"
			   + (m_contact.empty() ? std::string() : "\t\t<ContactConditions>\n" + m_contact
													  + "\t\t</ContactConditions>\n")
			   + (m_initial.empty() ? std::string() : "\t\t<InitialConditions>\n" + m_initial
													  + "\t\t</InitialConditions>\n") +
			   "\t</Conditions>\n"
			   "\t<Assignments>\n" + m_assignments + "\t</Assignments>\n"
			   + m_extraSections +
			   "</HygrionProject>\n";
	}
};

inline std::string materialReference(const std::string & name, const std::string & file) {
	return "\t\t<MaterialReference name=\"" + name + "\">" + file + "</MaterialReference>\n";
}

inline std::string assignment(const std::string & type, const std::string & location, const std::string & reference,
							  const std::string & range)
{
	return "\t\t<Assignment type=\"" + type + "\" location=\"" + location + "\">\n"
		   "\t\t\t<Reference>" + reference + "</Reference>\n"
		   "\t\t\t<Range>" + range + "</Range>\n"
		   "\t\t</Assignment>\n";
}

inline std::string detailedInterface(const std::string & name, const std::vector<std::string> & bcs) {
	std::string text = "\t\t\t<Interface name=\"" + name + "\" type=\"Detailed\">\n";
	for (const std::string & bc : bcs)
		text += "\t\t\t\t<BCReference>" + bc + "</BCReference>\n";
	return text + "\t\t\t</Interface>\n";
}

/*! A "HeatConduction" condition of the kind with the given inner XML. */
inline std::string heatCondition(const std::string & name, const std::string & kind, const std::string & inner) {
	return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"HeatConduction\" kind=\"" + kind + "\">\n"
		   + inner + "\t\t\t</BoundaryCondition>\n";
}

/*! An exchange condition with h (W/m2K) and a constant climate temperature (C). */
inline std::string exchangeCondition(const std::string & name, double h, double temperature) {
	return heatCondition(name, "Exchange",
						 "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">" + std::to_string(h)
						 + "</KOR:Parameter>\n"
						 "\t\t\t\t<CCReference type=\"Temperature\">" + std::to_string(temperature) + " C</CCReference>\n");
}

/*! The solver program's calls on a project file: directories, set-up. */
inline void initModel(HYGRION_MODEL::Model & model, HYGRION::ArgParser & args, const std::string & projectFile) {
	test::parse(args, {"HygrionSolver", projectFile.c_str()});
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	model.init(args);
}

/*! initModel() into the result folder 'outputDir' (below the project's folder): for a second
	model of the project while the first, which holds the project's own result folder, lives.
*/
inline void initModel(HYGRION_MODEL::Model & model, HYGRION::ArgParser & args, const std::string & projectFile,
					  const std::string & outputDir)
{
	const std::string option = "--output-dir=" + outputDir;
	test::parse(args, {"HygrionSolver", option.c_str(), projectFile.c_str()});
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	model.init(args);
}

/*! Runs the model from the start to its end time with the solver objects of the model, on one
	thread (the results do not depend on the thread count); returns the conserved quantities at
	the end, with the model evaluated there (states, fluxes).
*/
inline std::vector<double> runToEnd(HYGRION_MODEL::Model & model) {
	const int threads = omp_get_max_threads();
	omp_set_num_threads(1);
	STEPRA::SolverControlFramework framework(model.modelInterface());
	framework.restart(0);
	omp_set_num_threads(threads);
	HYGRION_MODEL::ModelImpl & m = *HYGRION_MODEL::ModelImpl::m_self;
	const double tEnd = m.tEnd();
	std::vector<double> y(framework.m_integrator->yOut(tEnd), framework.m_integrator->yOut(tEnd) + m.m_n);
	m.setTime(tEnd);
	m.setY(y.data());
	m.ydot(nullptr);
	return y;
}

} // namespace test

#endif // HeatWallProjectH
