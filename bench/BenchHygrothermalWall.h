#ifndef BenchHygrothermalWallH
#define BenchHygrothermalWallH

// The project of the hygrothermal bench wall: 1D, 130 elements (masonry 200 mm in 80 cells of
// 2.5 mm, insulating plaster 50 mm in 50 cells of 1 mm), the example's materials and its
// synthetic climate year (CCD files, repeated cyclically), heat and moisture balance
// ("BEHeatMoisture"), surface heat and vapour exchange on both sides, hourly climate, no output
// files. Used by bench_hygrothermal and bench_newton_failures.
//
// Its De Bilt variant (deBiltProjectText) is the same wall in the place of the interior-insulated
// masonry of the example InteriorInsulation_DeBilt: the example's outdoor interface (west face,
// driving rain, short- and long-wave radiation) and indoor interface (WTA indoor climate), the De
// Bilt climate of 2000 with its measured rain, and the example's output definitions and
// assessments (of which the frost assessment's time integral needs the post-step work after every
// step).

#include <regex>
#include <stdexcept>
#include <string>

namespace bench {

inline std::string steps(unsigned int n, const char * width) {
	std::string s;
	for (unsigned int i = 0; i < n; ++i)
		s += (s.empty() ? "" : " ") + std::string(width);
	return s;
}

inline std::string climate(const std::string & name, const std::string & type, const std::string & file) {
	return "\t\t\t<ClimateCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"TabulatedData\">\n"
		   "\t\t\t\t<Filename>${Project Directory}/climate/" + file + "</Filename>\n"
		   "\t\t\t\t<KOR:Flag name=\"Cyclic\">true</KOR:Flag>\n"
		   "\t\t\t\t<KOR:Flag name=\"UseInterpolation\">true</KOR:Flag>\n"
		   "\t\t\t</ClimateCondition>\n";
}

inline std::string boundary(const std::string & name, const std::string & type, const std::string & unit,
							const char * value, const std::string & temperature, const std::string & rh)
{
	return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"Exchange\">\n"
		   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"" + unit + "\">" + value + "</KOR:Parameter>\n"
		   "\t\t\t\t<CCReference type=\"Temperature\">" + temperature + "</CCReference>\n"
		   + (rh.empty() ? std::string() : "\t\t\t\t<CCReference type=\"RelativeHumidity\">" + rh + "</CCReference>\n")
		   + "\t\t\t</BoundaryCondition>\n";
}

inline std::string assignment(const std::string & type, const std::string & location,
							  const std::string & reference, const std::string & range)
{
	return "\t\t<Assignment type=\"" + type + "\" location=\"" + location + "\">\n\t\t\t<Reference>" + reference
		   + "</Reference>\n\t\t\t<Range>" + range + "</Range>\n\t\t</Assignment>\n";
}

/*! The optional parameter 'name' of the solver settings in 'unit'; nothing for an empty value
	(the project's default applies).
*/
inline std::string solverParameter(const std::string & name, const std::string & value,
								   const std::string & unit = "---")
{
	return value.empty() ? std::string()
						 : "\t\t\t<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + value + "</KOR:Parameter>\n";
}

/*! The project of 'years' years with the solver settings given as texts (empty: not set, the
	default of a project applies).
*/
inline std::string projectText(int years, const std::string & relTol, const std::string & maxStep,
							   const std::string & les, const std::string & nonlinCoeff,
							   const std::string & maxNonlinIter)
{
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>\n"
		   "\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"d\">" + std::to_string(365 * years)
		   + "</KOR:Parameter></Interval>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">60</DefaultInitialCondition>\n"
		   "\t\t</SimulationParameter>\n"
		   "\t\t<SolverParameter>\n"
		   + solverParameter("RelTol", relTol) + solverParameter("MaxTimeStep", maxStep, "min")
		   + solverParameter("NonlinSolverConvCoeff", nonlinCoeff) + solverParameter("MaxNonlinIter", maxNonlinIter)
		   + (les.empty() ? std::string() : "\t\t\t<LESSolver>" + les + "</LESSolver>\n") +
		   "\t\t</SolverParameter>\n"
		   "\t</Init>\n"
		   "\t<Materials>\n"
		   "\t\t<MaterialReference name=\"Masonry\">${Project Directory}/materials/Masonry_101.m6</MaterialReference>\n"
		   "\t\t<MaterialReference name=\"Plaster\">${Project Directory}/materials/InsulatingPlaster_102.m6"
		   "</MaterialReference>\n"
		   "\t</Materials>\n"
		   "\t<Discretization>\n\t\t<XSteps unit=\"m\">" + steps(80, "0.0025") + " " + steps(50, "0.001")
		   + "</XSteps>\n\t</Discretization>\n"
		   "\t<Conditions>\n\t\t<Interfaces>\n"
		   "\t\t\t<Interface name=\"Outside\" type=\"Detailed\"><BCReference>Outside heat</BCReference>"
		   "<BCReference>Outside vapour</BCReference></Interface>\n"
		   "\t\t\t<Interface name=\"Inside\" type=\"Detailed\"><BCReference>Inside heat</BCReference>"
		   "<BCReference>Inside vapour</BCReference></Interface>\n"
		   "\t\t</Interfaces>\n\t\t<ClimateConditions>\n"
		   + climate("Outdoor temperature", "Temperature", "OutdoorTemperature.ccd")
		   + climate("Outdoor RH", "RelativeHumidity", "OutdoorRelativeHumidity.ccd")
		   + climate("Indoor temperature", "Temperature", "IndoorTemperature.ccd")
		   + climate("Indoor RH", "RelativeHumidity", "IndoorRelativeHumidity.ccd")
		   + "\t\t</ClimateConditions>\n\t\t<BoundaryConditions>\n"
		   + boundary("Outside heat", "HeatConduction", "W/m2K", "25", "Outdoor temperature", "")
		   + boundary("Outside vapour", "VaporDiffusion", "s/m", "7.5e-08", "Outdoor temperature", "Outdoor RH")
		   + boundary("Inside heat", "HeatConduction", "W/m2K", "8", "Indoor temperature", "")
		   + boundary("Inside vapour", "VaporDiffusion", "s/m", "3e-08", "Indoor temperature", "Indoor RH")
		   + "\t\t</BoundaryConditions>\n\t</Conditions>\n"
		   "\t<Assignments>\n"
		   + assignment("Material", "Element", "Masonry", "0 0 79 0")
		   + assignment("Material", "Element", "Plaster", "80 0 129 0")
		   + assignment("Interface", "Left", "Outside", "0 0 0 0")
		   + assignment("Interface", "Right", "Inside", "129 0 129 0")
		   + "\t</Assignments>\n</HygrionProject>\n";
}

/*! 'text' with the one match of 'pattern' replaced by 'replacement'; throws when the pattern
	does not match exactly once (the example changed).
*/
inline std::string replaceOnce(const std::string & text, const std::string & pattern, const std::string & replacement) {
	const std::regex re(pattern);
	const std::ptrdiff_t matches = std::distance(std::sregex_iterator(text.begin(), text.end(), re),
												 std::sregex_iterator());
	if (matches != 1)
		throw std::runtime_error("The example project has " + std::to_string(matches) + " matches of '" + pattern
								 + "' instead of one.");
	return std::regex_replace(text, re, replacement);
}


/*! The De Bilt variant of the bench wall over 'years' years, made from the text of the example
	project InteriorInsulation_DeBilt: its materials, grid and material assignments become those of
	the bench wall (the other assignments of the last element move to the wall's last element),
	with the bench's solver settings (given as texts; empty: not set).
*/
inline std::string deBiltProjectText(const std::string & example, int years, const std::string & relTol,
									 const std::string & maxStep, const std::string & les,
									 const std::string & nonlinCoeff, const std::string & maxNonlinIter)
{
	std::string s = replaceOnce(example, "<KOR:Parameter name=\"End\" unit=\"a\">[^<]*</KOR:Parameter>",
								"<KOR:Parameter name=\"End\" unit=\"a\">" + std::to_string(years) + "</KOR:Parameter>");
	s = replaceOnce(s, "<SolverParameter>",
					"<SolverParameter>\n" + solverParameter("RelTol", relTol) + solverParameter("MaxTimeStep", maxStep, "min")
					+ solverParameter("NonlinSolverConvCoeff", nonlinCoeff)
					+ solverParameter("MaxNonlinIter", maxNonlinIter)
					+ (les.empty() ? std::string() : "\t\t\t<LESSolver>" + les + "</LESSolver>\n"));
	s = replaceOnce(s, "<Materials>[\\s\\S]*</Materials>",
					"<Materials>\n"
					"\t\t<MaterialReference name=\"Masonry\">${Project Directory}/materials/Masonry_101.m6"
					"</MaterialReference>\n"
					"\t\t<MaterialReference name=\"Plaster\">${Project Directory}/materials/InsulatingPlaster_102.m6"
					"</MaterialReference>\n\t</Materials>");
	s = replaceOnce(s, "<XSteps unit=\"m\">[^<]*</XSteps>",
					"<XSteps unit=\"m\">" + steps(80, "0.0025") + " " + steps(50, "0.001") + "</XSteps>");
	// the four material assignments become two
	s = std::regex_replace(s, std::regex("\t\t<Assignment type=\"Material\" location=\"Element\">[\\s\\S]*?</Assignment>\n"),
						   "");
	s = replaceOnce(s, "<Assignments>\n",
					"<Assignments>\n" + assignment("Material", "Element", "Masonry", "0 0 79 0")
					+ assignment("Material", "Element", "Plaster", "80 0 129 0"));
	s = std::regex_replace(s, std::regex("<Range>0 0 65 0</Range>"), "<Range>0 0 129 0</Range>");
	s = std::regex_replace(s, std::regex("<Range>65 0 65 0</Range>"), "<Range>129 0 129 0</Range>");
	return s;
}

} // namespace bench

#endif // BenchHygrothermalWallH
