// Columns under liquid water contact close their moisture balance on every surface grid, with
// PreventOverfilling on and off: the change of the water they hold (space integral of
// "MoistureMassDensity") equals the time integral of the reported surface flux
// ("FluxLiquidConvection" at the wetted side) within 0.5 % (0.1 % without the limit), and no
// element holds more than its effective saturation. The columns: the calcium
// silicate board of HAMSTAD benchmark 5 and the load-bearing masonry of benchmark 4, initially at
// 20 C and 50 % RH, water (pressure head 0 m) at one end, the other end closed; surface elements
// of 0.01, 0.1 and 1 mm growing by 20 % to 5 mm. Independent of the balance: the calcium
// silicate takes up what its water absorption coefficient AW says (AW sqrt(t) within 3 %), and
// every column takes up in proportion to sqrt(t) (after 24 h sqrt(24) times what it took after
// 1 h), as a semi-infinite medium under a fixed surface saturation does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_PhysicsFunctions.h>
#include <KOR_math.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <HM_Constants.h>
#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBEHeatMoistureSalt.h>
#include <HM_Quantities.h>
#include <HM_SaturationLine.h>

#include <MM_Material.h>

#include <STEPRA_IntegratorSundialsCVODE.h>

#include "HeatWallProject.h"
#include "HygrothermalWallProject.h"
#include "OutputFixture.h"
#include "SaltVariant.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestSanitizer.h"

using HYGRION_MODEL::ModelImpl;

namespace {

struct Material {
	const char *	name;
	std::string		file;
	double			thetaEff;	///< m3/m3, as the file says (THETA_POR is the same)
	double			aw;			///< kg/m2s^0.5; 0: the file gives none
	/*! A material direction v besides u, with a tenth of u's liquid conductivity. */
	bool			tenthAcross = false;
};

const Material CALCIUM_SILICATE = {"CalciumSilicate",
	std::string(HYGRION_TEST_DATA_DIR) + "/../../resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6", 0.871,
	1.5411};
const Material MASONRY = {"Masonry", std::string(HYGRION_TEST_DATA_DIR) + "/model/HAMSTAD_BM4_LOAD.m6", 0.157, 0};
const Material CALCIUM_SILICATE_ACROSS = {"CalciumSilicateAcross", CALCIUM_SILICATE.file, 0.871, 0, true};

/*! The text of the material file; with 'tenthAcross' a section of the transport functions of
	direction v, those of u with lgKl one lower, and its conductivities of heat and vapour.
*/
std::string materialText(const Material & m) {
	std::string text = test::readFile(m.file);
	if (!m.tenthAcross || text.empty())
		return text;
	const std::size_t from = text.find("[MOISTURE_TRANSPORT]");
	const std::size_t to = text.find("[HEAT_TRANSPORT]");
	const std::size_t lgKl = text.find("lgKl(Theta_l)", from);
	if (from == std::string::npos || to == std::string::npos || lgKl == std::string::npos || lgKl > to)
		return std::string();
	// the line of the lgKl values follows the line of its water contents
	const std::size_t contents = text.find('\n', lgKl) + 1;
	const std::size_t values = text.find('\n', contents) + 1;
	const std::size_t end = text.find('\n', values);
	std::istringstream in(text.substr(values, end - values));
	std::string lowered = "     ";
	for (double v; in >> v; )
		lowered += " " + KOR::FormatString("%1").arg(v - 1, 0, 'g', 12).str();
	std::string across = text.substr(from, values - from) + lowered + text.substr(end, to - end);
	across.replace(0, std::strlen("[MOISTURE_TRANSPORT]"), "[MOISTURE_TRANSPORT_V]");
	text.insert(to, across);
	const std::string lambda = "  LAMBDA                   = 0.06 W/mK\n";
	const std::size_t at = text.find(lambda);
	if (at == std::string::npos)
		return std::string();
	text.insert(at + lambda.size(), "  LAMBDA_V                 = 0.05 W/mK\n  MEW_V                    = 8 -\n");
	return text;
}

struct Case {
	const Material *	material;
	double				surfaceWidth;	///< m
	double				hours;
	bool				preventOverfilling;
	/*! Column length (m): the wetting front stays well inside it. */
	double				length;
	const char *		module = "BEHeatMoisture";
	/*! Rows of 1 cm (a 2D column with more than one), all wetted at the left. */
	unsigned int		rows = 1;
	/*! The material directions along the grid axes (a "Mapping" of the assignment); empty: u. */
	const char *		mapping = "";
	/*! The material direction along the column (x): its functions give the similarity solution. */
	MM::MaterialDirection	along = MM::MD_U;
	/*! The pressure head of the water (m). */
	double				head = 0;
	/*! Above 0: rain of this load (kg/m2s, at 20 C) instead of the water. */
	double				rain = 0;
	/*! With rain and more than one row: water on row 0 and the rain on the other rows. */
	bool				rainBesideWater = false;
	/*! UseKirchhoffPotential. */
	bool				kirchhoff = true;
	/*! With the salt balance (module "BEHeatMoistureSalt", sodium chloride): above 0 a solution
		of this molality (mol/kg) in contact instead of the water.
	*/
	double				solution = 0;
	/*! With the salt balance: above 0 the column starts with this much salt solution of 1 mol/kg
		(kg/m3) instead of 50 % RH.
	*/
	double				initialSolution = 0;
	/*! With the salt balance: this much halite (kg/m3) in every element from the start. */
	double				halite = 0;
	/*! With the salt balance: the material's pores clog with halite, through a salt-loaded
		variant at 50 kg/m3 (cloggedVariant()).
	*/
	bool				clogged = false;
	/*! The linear solver of the integrator ("LESSolver"); empty: the default. */
	const char *		lesSolver = "";
};

bool withSalt(const Case & c) {
	return std::strstr(c.module, "Salt") != nullptr;
}


/*! The sorptivity S (kg/(m2 s^0.5)) of a semi-infinite medium at the liquid content thetaI whose
	surface is held at thetaS (> thetaI), with the Kirchhoff potential psi(theta) (kg/(m s), rising):
	the similarity solution of d(rho_w theta)/dt = d2 psi/dx2 takes up S sqrt(t). In eta = x /
	sqrt(t), with G(theta) = rho_w int_thetaI^theta eta dtheta, the equation integrates to
	eta(theta) = 2 int_theta^thetaS dpsi / G, iterated (Philip's method) from a guess to a fixed
	point on a grid of contents fine both in theta and in psi; S = G(thetaS).
*/
double sorptivity(const std::function<double(double)> & psi, double thetaI, double thetaS) {
	const unsigned int STEPS = 2000;
	const double psiI = psi(thetaI);
	const double psiS = psi(thetaS);
	std::vector<double> theta;
	for (unsigned int k = 0; k <= STEPS; ++k)
		theta.push_back(thetaI + (thetaS - thetaI) * k / STEPS);
	for (unsigned int k = 1; k < STEPS; ++k) {
		// the content of the potential psiI + k/STEPS (psiS - psiI), by bisection
		const double target = psiI + (psiS - psiI) * k / STEPS;
		double low = thetaI, high = thetaS;
		for (unsigned int i = 0; i < 100 && high - low > 1e-15; ++i)
			(psi(0.5 * (low + high)) < target ? low : high) = 0.5 * (low + high);
		theta.push_back(0.5 * (low + high));
	}
	std::sort(theta.begin(), theta.end());
	theta.erase(std::unique(theta.begin(), theta.end()), theta.end());
	const std::size_t n = theta.size();
	std::vector<double> p(n), eta(n), G(n, 0.0), next(n, 0.0);
	for (std::size_t k = 0; k < n; ++k)
		p[k] = psi(theta[k]);
	// the guess: the profile of a constant diffusivity of the same potential difference
	const double D = (psiS - psiI) / (KOR::RHO_W * (thetaS - thetaI));
	for (std::size_t k = 0; k < n; ++k)
		eta[k] = 4 * std::sqrt(D) * (thetaS - theta[k]) / (thetaS - thetaI);
	double S = 0;
	for (unsigned int iteration = 0; iteration < 10000; ++iteration) {
		for (std::size_t k = 1; k < n; ++k)
			G[k] = G[k - 1] + KOR::RHO_W * 0.5 * (eta[k - 1] + eta[k]) * (theta[k] - theta[k - 1]);
		for (std::size_t k = n - 1; k-- > 0; )
			next[k] = next[k + 1] + 2 * (p[k + 1] - p[k]) / (0.5 * (G[k] + G[k + 1]));
		for (std::size_t k = 0; k < n; ++k)
			eta[k] = 0.5 * (eta[k] + next[k]);
		if (std::fabs(G[n - 1] - S) < 1e-13 * G[n - 1])
			break;
		S = G[n - 1];
	}
	return S;
}

/*! The test name of a column of 'material' whose surface element is 'surfaceWidth' wide:
	Material_0_01mm, _0_1mm or _1mm.
*/
std::string columnName(const Material & material, double surfaceWidth) {
	return std::string(material.name) + "_" + (surfaceWidth < 5e-5 ? "0_01" : surfaceWidth < 5e-4 ? "0_1" : "1") + "mm";
}

std::string caseName(const ::testing::TestParamInfo<Case> & info) {
	const Case & c = info.param;
	return columnName(*c.material, c.surfaceWidth) + "_" + std::to_string(static_cast<int>(c.hours)) + "h"
		   + (c.preventOverfilling ? "" : "_Overfilling")
		   + (*c.lesSolver != 0 ? std::string("_") + c.module + "_" + c.lesSolver : std::string());
}

std::string output(const std::string & name, const std::string & quantity, const std::string & unit,
				   const std::string & time, const std::string & space)
{
	return "\t\t\t<OutputFile name=\"" + name + "\">\n"
		   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
		   "\t\t\t\t<TimeType>" + time + "</TimeType>\n"
		   "\t\t\t\t<SpaceType>" + space + "</SpaceType>\n"
		   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
		   "\t\t\t</OutputFile>\n";
}

/*! The widths of the elements of a column at least 'length' long: 'surfaceWidth' at the wetted
	end, growing by 20 % to 5 mm; 'n' receives their number, 'total' (if given) their sum.
*/
std::string columnSteps(double surfaceWidth, double length, unsigned int & n, double * total = nullptr) {
	std::string steps;
	n = 0;
	double x = 0;
	for (double w = surfaceWidth; x < length; w = std::min(1.2 * w, 0.005)) {
		const std::string width = KOR::FormatString("%1").arg(w, 0, 'g', 9).str();
		steps += (steps.empty() ? "" : " ") + width;
		x += std::stod(width);
		++n;
	}
	if (total != nullptr)
		*total = x;
	return steps;
}

/*! The section "Outputs" with the output grid "hourly" of the given step and the output files. */
std::string outputSection(const std::string & stepSize, const std::string & outputFiles) {
	return "\t<Outputs>\n"
		   "\t\t<OutputGrids>\n"
		   "\t\t\t<OutputGrid name=\"hourly\">\n"
		   "\t\t\t\t<Interval>\n"
		   "\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
		   "\t\t\t\t\t" + stepSize + "\n"
		   "\t\t\t\t</Interval>\n"
		   "\t\t\t</OutputGrid>\n"
		   "\t\t</OutputGrids>\n"
		   "\t\t<OutputFiles>\n" + outputFiles + "\t\t</OutputFiles>\n"
		   "\t</Outputs>\n";
}

/*! The project of a column, with hourly outputs of the water held ("storage", kg per m2 of
	face), of the time integral of the surface flux ("inflow", kg/m2; under rain the rain taken
	up, and "load" the rain that fell; with rain beside water "inflow" of the water and "rainIn"
	of the rain) and of the largest moisture content and liquid pressure of all elements within
	each hour ("wettest", kg/m3, and "pressure", Pa).
*/
test::HeatProject columnProject(const Case & c, unsigned int & n) {
	const std::string steps = columnSteps(c.surfaceWidth, c.length, n);
	const std::string last = std::to_string(n - 1) + " " + std::to_string(c.rows - 1);
	test::HeatProject p;
	p.m_module = c.module;
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">" + std::to_string(c.hours) + "</KOR:Parameter>";
	p.m_lambdaSelection = "LambdaMoistureDependent";
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
									+ test::simulationFlag("UseStrictMaterialChecks", false)
									+ test::simulationFlag("PreventOverfilling", c.preventOverfilling)
									+ (c.kirchhoff ? std::string() : test::simulationFlag("UseKirchhoffPotential", false));
	if (*c.lesSolver != 0)
		p.m_solverParameters = std::string("\t\t\t<LESSolver>") + c.lesSolver + "</LESSolver>\n";
	p.m_materials = test::materialReference("M", "${Project Directory}/M_1.m6");
	p.m_xSteps = steps;
	if (c.rows > 1)
		p.m_ySteps = test::steps(c.rows, 0.01);
	p.m_interfaces = test::detailedInterface("Water", {"Water"});
	std::string outputs = output("storage", "MoistureMassDensity", "kg", "None", "Integral")
						  + output("wettest", "MoistureMassDensity", "kg/m3", "Max", "Max")
						  + output("pressure", "LiquidPressure", "Pa", "Max", "Max");
	const bool beside = c.rain > 0 && c.rainBesideWater && c.rows > 1;
	const std::string wetted = "0 0 0 " + std::to_string(beside ? 0 : c.rows - 1);
	p.m_assignments = test::assignment("Material", "Element", "M", "0 0 " + last)
					  + test::assignment("Interface", "Left", "Water", wetted)
					  + test::assignment("Output", "Element", "storage", "0 0 " + last)
					  + test::assignment("Output", "Left", "inflow", wetted)
					  + test::assignment("Output", "Element", "wettest", "0 0 " + last)
					  + test::assignment("Output", "Element", "pressure", "0 0 " + last);
	if (beside) {
		const std::string rained = "0 1 0 " + std::to_string(c.rows - 1);
		p.m_interfaces += test::detailedInterface("Rain", {"Rain"});
		p.m_boundary = test::waterContactCondition("Water", "SurfaceValue",
												   "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
												   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n")
					   + "\t\t\t<BoundaryCondition name=\"Rain\" type=\"WindDrivenRain\" kind=\"ImposedFlux\">\n"
						 "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
						 "\t\t\t\t<CCReference type=\"RelativeHumidity\">100 %</CCReference>\n"
						 "\t\t\t\t<CCReference type=\"RainFluxNormal\">"
					   + KOR::FormatString("%1").arg(c.rain).str() + " kg/m2s</CCReference>\n"
						 "\t\t\t</BoundaryCondition>\n";
		outputs += output("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
				   + output("rainIn", "FluxRain", "kg/m2", "Integral", "Single");
		p.m_assignments += test::assignment("Interface", "Left", "Rain", rained)
						   + test::assignment("Output", "Left", "rainIn", rained);
	}
	else if (c.rain > 0) {
		// rain at the temperature of the column: its humidity of 100 % makes that its temperature
		p.m_boundary = "\t\t\t<BoundaryCondition name=\"Water\" type=\"WindDrivenRain\" kind=\"ImposedFlux\">\n"
					   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
					   "\t\t\t\t<CCReference type=\"RelativeHumidity\">100 %</CCReference>\n"
					   "\t\t\t\t<CCReference type=\"RainFluxNormal\">"
					   + KOR::FormatString("%1").arg(c.rain).str() + " kg/m2s</CCReference>\n"
					   "\t\t\t</BoundaryCondition>\n";
		outputs += output("inflow", "FluxRain", "kg/m2", "Integral", "Single")
				   + output("load", "FluxRainNormal", "kg/m2", "Integral", "Single");
		p.m_assignments += test::assignment("Output", "Left", "load", wetted);
	}
	else if (c.solution > 0) {
		p.m_boundary = "\t\t\t<BoundaryCondition name=\"Water\" type=\"SolutionContact\" kind=\"SurfaceValue\">\n"
					   "\t\t\t\t<CCReference type=\"PressureHead\">"
					   + KOR::FormatString("%1").arg(c.head).str() + " m</CCReference>\n"
					   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
					   "\t\t\t\t<CCReference type=\"SolutionConcentration\">"
					   + KOR::FormatString("%1").arg(c.solution).str() + " mol/kg</CCReference>\n"
					   "\t\t\t</BoundaryCondition>\n";
		outputs += output("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
				   + output("saltIn", "FluxSaltConvection", "kg/m2", "Integral", "Single")
				   + output("saltDiffused", "FluxSaltDiffusion", "kg/m2", "Integral", "Single");
		p.m_assignments += test::assignment("Output", "Left", "saltIn", wetted)
						   + test::assignment("Output", "Left", "saltDiffused", wetted);
	}
	else {
		p.m_boundary = test::waterContactCondition("Water", "SurfaceValue",
												   "\t\t\t\t<CCReference type=\"PressureHead\">"
												   + KOR::FormatString("%1").arg(c.head).str() + " m</CCReference>\n"
												   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n");
		outputs += output("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single");
	}
	if (withSalt(c)) {
		// the salt held, dissolved and as halite (kg per m of the column's depth)
		outputs += output("salt", "SaltMassDensity_NaCl(aq)", "kg", "None", "Integral")
				   + output("halite", "SaltMassDensity_NaCl", "kg", "None", "Integral");
		p.m_assignments += test::assignment("Output", "Element", "salt", "0 0 " + last)
						   + test::assignment("Output", "Element", "halite", "0 0 " + last);
		if (c.initialSolution > 0) {
			p.m_initial = "\t\t\t<InitialCondition name=\"Solution\" type=\"SolutionMass\">\n"
						  "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"kg/m3\">"
						  + KOR::FormatString("%1").arg(c.initialSolution).str() + "</KOR:Parameter>\n"
						  "\t\t\t\t<Reference>1</Reference>\n"
						  "\t\t\t</InitialCondition>\n";
			p.m_assignments += test::assignment("InitialCondition", "Element", "Solution", "0 0 " + last);
		}
		if (c.halite > 0) {
			p.m_initial += "\t\t\t<InitialCondition name=\"Crystals\" type=\"SaltMass\">\n"
						   "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"kg/m3\">"
						   + KOR::FormatString("%1").arg(c.halite).str() + "</KOR:Parameter>\n"
						   "\t\t\t\t<Reference>NaCl</Reference>\n"
						   "\t\t\t</InitialCondition>\n";
			p.m_assignments += test::assignment("InitialCondition", "Element", "Crystals", "0 0 " + last);
		}
		if (c.clogged) {
			// the project keeps only assigned materials: the variant is assigned first, and the
			// base over it
			p.m_materials += test::materialReference("Clogged", "${Project Directory}/M_100001.m6");
			p.m_assignments = test::assignment("Material", "Element", "Clogged", "0 0 " + last) + p.m_assignments;
		}
	}
	p.m_extraSections = outputSection("<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>", outputs);
	if (*c.mapping != 0) {
		const std::string range = "<Range>0 0 " + last + "</Range>\n";
		p.m_assignments.insert(p.m_assignments.find(range) + range.size(),
							   std::string("\t\t\t<Mapping>") + c.mapping + "</Mapping>\n");
	}
	return p;
}

/*! What a column's run leaves: its hourly outputs, the unknowns at the end, its elements and
	the integrator's steps.
*/
struct ColumnRun {
	test::Rows			storage, inflow, wettest, pressure, load, rainIn;
	/*! With the salt balance: the salt held dissolved and as halite (kg), and with a solution in
		contact the salt that entered with it and by diffusion (kg/m2).
	*/
	test::Rows			salt, halite, saltIn, saltDiffused;
	std::vector<double>	y;
	unsigned int		n = 0;
	/*! The position of the moisture balance among the unknowns of an element. */
	unsigned int		moisture = 0;
	unsigned int		steps = 0;
	/*! The integrator's Newton convergence failures. */
	unsigned int		convergenceFailures = 0;
	/*! The sorptivity of the similarity solution of the material's functions along the column. */
	double				sorptivity = 0;
	/*! The wetted face (m2): one 1 m high side per row, 1 cm high in a 2D column. */
	double				face = 1;
	/*! The liquid pressure (Pa) of the material's saturation line at THETA_EFF (1 + 1e-6). */
	double				saturatedPressure = 0;

	/*! The water held (kg per m2 of the wetted face) at the output hour h more than at the start. */
	double held(std::size_t h) const { return (storage.values[h][0] - storage.values[0][0]) / face; }
	/*! The water that entered (kg per m2 of the wetted face) up to the output hour h. */
	double entered(std::size_t h) const {
		double sum = 0;
		for (std::size_t side = 0; side < inflow.values[h].size(); ++side)
			sum += inflow.values[h][side] - inflow.values[0][side];
		return sum / static_cast<double>(inflow.values[h].size());
	}
};

/*! Sets the column of 'c' up in 'dir' and runs it to its end (fatal failures when it does not
	get there or its outputs do not hold a row every hour); 'atEnd', if given, is called with the
	unknowns at the end while the model is still set up. With 'integrate' false nothing runs:
	'atEnd' is called with the unknowns at the start, and no outputs are read.
*/
void solveColumn(const Case & c, test::TempDir & dir, ColumnRun & run,
				 const std::function<void(const std::vector<double> &)> & atEnd = nullptr, bool integrate = true)
{
	const std::string material = materialText(*c.material);
	ASSERT_FALSE(material.empty()) << c.material->file;
	dir.writeFile("M_1.m6", material);
	if (c.clogged) {
		const std::string variant = test::cloggedVariant(material);
		ASSERT_FALSE(variant.empty()) << c.material->file;
		dir.writeFile("M_100001.m6", variant);
	}
	const test::HeatProject p = columnProject(c, run.n);
	run.n *= c.rows;
	run.face = c.rows > 1 ? 0.01 * c.rows : 1;
	std::string text = p.text();
	if (withSalt(c)) {
		const std::string database = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb");
		ASSERT_FALSE(database.empty());
		dir.writeFile("salt.sdb", database);
		text.insert(text.find("\t</Init>"), "\t\t<ModelSettingsSalt>\n"
											"\t\t\t<SaltDatabase>${Project Directory}/salt.sdb</SaltDatabase>\n"
											"\t\t\t<SaltSpeciesIDs>NaCl NaCl(aq)</SaltSpeciesIDs>\n"
											"\t\t</ModelSettingsSalt>\n");
	}
	{
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, dir.writeFile("column.h6p", text));
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		// the integrator keeps the orders the settings allow (up to 5): the moisture of the
		// saturated surface elements is resolved through their flat storage instead, with a new
		// Newton matrix at every step while it is
		const STEPRA::IntegratorSundialsCVODE * cvode =
			dynamic_cast<const STEPRA::IntegratorSundialsCVODE *>(ModelImpl::m_self->integratorInterface());
		ASSERT_NE(cvode, nullptr);
		EXPECT_EQ(cvode->m_maxOrder, 5);
		EXPECT_TRUE(ModelImpl::m_self->hasErrorWeightsFunction());
		// the similarity solution of the material's functions along the column, from the content
		// of the start (50 % RH) to that of water at the surface
		const MM::Material & m = ModelImpl::m_self->m_materials[0];
		const MM::MoistureTransport & transport = m.m_moistureTransport[c.along];
		run.sorptivity = sorptivity([&transport](double theta) { return transport.Psi_Thetal(theta); },
									m.m_moistureStorage.Thetal_pl(KOR::capillary_pressure_from_rh(0.5, 293.15), 293.15),
									m.m_moistureStorage.Thetal_pl(0, 293.15));
		if (!integrate) {
			if (atEnd)
				atEnd(ModelImpl::m_self->m_y0);
			return;
		}
		try {
			run.y = test::runToEnd(model);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		run.saturatedPressure = ModelImpl::m_self->saturationLine(m).liquidPressure(c.material->thetaEff * (1 + 1e-6),
																					 -1e100);
		const std::vector<HYGRION_MODEL::BalanceEquationTypes> & types = ModelImpl::m_self->m_balanceEquationTypes;
		run.moisture = static_cast<unsigned int>(std::find(types.begin(), types.end(), HYGRION_MODEL::BET_MOISTURE)
												 - types.begin());
		run.steps = cvode->stats(STEPRA::IntegratorSundialsCVODE::NumSteps);
		run.convergenceFailures = cvode->stats(STEPRA::IntegratorSundialsCVODE::NumNonlinConvFails);
		EXPECT_TRUE(ModelImpl::m_self->renewNewtonMatrixEveryStep());
		if (atEnd)
			atEnd(run.y);
	}

	const std::string results = dir.path() + "/column/results/";
	run.storage = test::readRows(results + "storage.h6o");
	run.inflow = test::readRows(results + "inflow.h6o");
	run.wettest = test::readRows(results + "wettest.h6o");
	run.pressure = test::readRows(results + "pressure.h6o");
	ASSERT_EQ(run.storage.times.size(), static_cast<std::size_t>(c.hours) + 1);
	ASSERT_EQ(run.inflow.times, run.storage.times);
	ASSERT_EQ(run.wettest.times, run.storage.times);
	ASSERT_EQ(run.pressure.times, run.storage.times);
	if (c.rain > 0 && c.rainBesideWater && c.rows > 1) {
		run.rainIn = test::readRows(results + "rainIn.h6o");
		ASSERT_EQ(run.rainIn.times, run.storage.times);
	}
	else if (c.rain > 0) {
		run.load = test::readRows(results + "load.h6o");
		ASSERT_EQ(run.load.times, run.storage.times);
	}
	if (withSalt(c)) {
		run.salt = test::readRows(results + "salt.h6o");
		run.halite = test::readRows(results + "halite.h6o");
		ASSERT_EQ(run.salt.times, run.storage.times);
		ASSERT_EQ(run.halite.times, run.storage.times);
	}
	if (c.solution > 0) {
		run.saltIn = test::readRows(results + "saltIn.h6o");
		run.saltDiffused = test::readRows(results + "saltDiffused.h6o");
		ASSERT_EQ(run.saltIn.times, run.storage.times);
		ASSERT_EQ(run.saltDiffused.times, run.storage.times);
	}
}

/*! No element of the run above the saturation of 'material': in the contents written out within
	1e-9 of it, in the solver's unknowns at the end within 1e-6, and in the liquid pressures
	within every hour (an element's pressure follows its saturation line at its own moisture,
	also where the limit writes out its content as THETA_EFF) at most that of the line at 1e-6
	above saturation.
*/
void expectAtMostSaturated(const Material & material, const ColumnRun & run) {
	const double saturated = 1000 * material.thetaEff;
	for (std::size_t h = 0; h < run.wettest.times.size(); ++h)
		EXPECT_LE(run.wettest.values[h][0], saturated * (1 + 1e-9)) << h << " h";
	EXPECT_GT(run.saturatedPressure, 0);
	for (std::size_t h = 0; h < run.pressure.times.size(); ++h)
		EXPECT_LE(run.pressure.values[h][0], run.saturatedPressure) << "the largest liquid pressure within hour " << h;
	const unsigned int equations = static_cast<unsigned int>(run.y.size()) / run.n;
	for (unsigned int e = 0; e < run.n; ++e)
		EXPECT_LE(run.y[equations * e + run.moisture], saturated * (1 + 1e-6)) << "element " << e;
}

class WaterContactColumn : public ::testing::TestWithParam<Case> {};

} // namespace


TEST_P(WaterContactColumn, ClosesItsBalanceAndStaysBelowSaturation) {
	const Case & c = GetParam();
	test::MessageCapture messages;
	test::TempDir dir;
	ColumnRun run;
	ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, run));
	const test::Rows & storage = run.storage;
	const test::Rows & inflow = run.inflow;
	const std::size_t hours = static_cast<std::size_t>(c.hours);

	// the balance after 1 h and at the end: the cells are 1 m high and deep
	for (std::size_t h : {std::size_t(1), hours}) {
		SCOPED_TRACE(std::to_string(h) + " h");
		const double held = storage.values[h][0] - storage.values[0][0];
		const double entered = inflow.values[h][0] - inflow.values[0][0];
		// without the limit within 0.1 %
		EXPECT_NEAR(held / entered, 1, c.preventOverfilling ? 0.005 : 1e-3)
			<< "held " << held << " kg/m2, entered " << entered << " kg/m2";
		// the file's AW; the surface element and the limit make up to 3 % of difference
		if (c.material->aw > 0) {
			EXPECT_NEAR(entered / (c.material->aw * std::sqrt(3600.0 * h)), 1, 0.03) << entered << " kg/m2";
		}
	}
	if (hours > 1) {
		const double ratio = (inflow.values[hours][0] - inflow.values[0][0]) / (inflow.values[1][0] - inflow.values[0][0]);
		EXPECT_NEAR(ratio / std::sqrt(c.hours), 1, 0.02) << ratio;
	}

	// no element above saturation, at the output times nor in the solver's unknowns at the end
	expectAtMostSaturated(*c.material, run);

	// the set-up says why the option may overfill
	const std::string warning = "PreventOverfilling is off while water is in contact with a surface";
	bool warned = false;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		warned = warned || (e.type == KOR::MSG_WARNING && e.text.compare(0, warning.size(), warning) == 0);
	EXPECT_EQ(warned, !c.preventOverfilling);
}


INSTANTIATE_TEST_SUITE_P(WaterContact, WaterContactColumn, ::testing::Values(
	Case{&CALCIUM_SILICATE, 1e-5, 1, true, 0.2},
	Case{&CALCIUM_SILICATE, 1e-4, 1, true, 0.2},
	Case{&CALCIUM_SILICATE, 1e-3, 1, true, 0.2},
	Case{&CALCIUM_SILICATE, 1e-4, 24, true, 1},
	Case{&CALCIUM_SILICATE, 1e-3, 24, true, 1},
	Case{&MASONRY, 1e-5, 1, true, 0.1},
	Case{&MASONRY, 1e-4, 1, true, 0.1},
	Case{&MASONRY, 1e-3, 1, true, 0.1},
	Case{&MASONRY, 1e-4, 24, true, 0.5},
	Case{&MASONRY, 1e-3, 24, true, 0.5},
	// without the limit, on every surface grid
	Case{&CALCIUM_SILICATE, 1e-5, 1, false, 0.2},
	Case{&CALCIUM_SILICATE, 1e-4, 1, false, 0.2},
	Case{&CALCIUM_SILICATE, 1e-3, 1, false, 0.2},
	Case{&CALCIUM_SILICATE, 1e-5, 24, false, 1},
	Case{&CALCIUM_SILICATE, 1e-4, 24, false, 1},
	Case{&CALCIUM_SILICATE, 1e-3, 24, false, 1},
	Case{&MASONRY, 1e-5, 1, false, 0.1},
	Case{&MASONRY, 1e-4, 1, false, 0.1},
	Case{&MASONRY, 1e-3, 1, false, 0.1},
	Case{&MASONRY, 1e-5, 24, false, 0.5},
	Case{&MASONRY, 1e-3, 24, false, 0.5},
	// the sparse direct solver without the limit: the integrator's first prediction put the
	// 0.01 mm surface element at 350 times its pores, where the vapour fluxes were infinite and
	// their difference quotients in the Newton matrix not a number; with KLU the Newton
	// corrections stayed not a number at every smaller step after, and the run stopped at t = 0
	Case{&CALCIUM_SILICATE, 1e-5, 24, false, 1, "BEHeatMoisture", 1, "", MM::MD_U, 0, 0, false, true, 0, 0, 0, false,
		 "KLU"},
	Case{&CALCIUM_SILICATE, 1e-5, 24, false, 1, "BEMoisture", 1, "", MM::MD_U, 0, 0, false, true, 0, 0, 0, false,
		 "KLU"}), caseName);


// The reference of the uptake below: with a constant diffusivity D (psi = rho_w D theta) the
// similarity solution is the error function's, S = 2 rho_w (thetaS - thetaI) sqrt(D / pi).
TEST(SimilaritySolution, ConstantDiffusivityTakesUpWhatTheErrorFunctionGives) {
	for (double D : {1e-9, 3e-7}) {
		const double S = sorptivity([D](double theta) { return KOR::RHO_W * D * theta; }, 0.01, 0.3);
		EXPECT_NEAR(S / (2 * KOR::RHO_W * 0.29 * std::sqrt(D / M_PI)), 1, 1e-5) << D;
	}
}


// The anisotropic balances under water contact: the moisture balance in a 1D and a 2D column
// with PreventOverfilling off, the heat and moisture balance in a 1D column with it on and off,
// open and closed at the back. Each runs its 24 h, closes its balance within 0.1 % of the water
// taken in, keeps every element within saturation, and takes at most 3 times the integrator's
// steps of the isotropic balance on the same column. Independent of the solver: an open column
// takes up what the similarity solution of the material's own functions gives (S sqrt(t)), of
// the direction that lies along it: a material whose direction v conducts a tenth of u, turned
// so that v lies along the column, takes up S_v sqrt(t), sqrt(10) times less than along u (with
// the limit the surface element is held below saturation and the column takes up less).
namespace {

struct AnisotropicCase {
	const char *			name;
	const char *			module;
	const char *			isotropic;		///< the isotropic balance of the same column
	const Material *		material;
	bool					preventOverfilling;
	double					length;			///< m; 0.05: closed at the back
	unsigned int			rows;
	const char *			mapping;
	MM::MaterialDirection	along;
};

std::string anisotropicName(const ::testing::TestParamInfo<AnisotropicCase> & info) {
	return info.param.name;
}

class AnisotropicWaterContactColumn : public ::testing::TestWithParam<AnisotropicCase> {};

} // namespace


TEST_P(AnisotropicWaterContactColumn, RunsAsTheIsotropicBalanceDoesAndTakesUpWhatItsFunctionsGive) {
	const AnisotropicCase & a = GetParam();
	test::MessageCapture messages;
	// as the solver's console: the limiters' notes of every side are not composed
	messages.setConsoleVerbosityLevel(1);
	ColumnRun runs[2];
	for (unsigned int i = 0; i < 2; ++i) {
		const char * module = i == 0 ? a.module : a.isotropic;
		SCOPED_TRACE(module);
		Case c{a.material, 1e-4, 24, a.preventOverfilling, a.length, module, a.rows, a.mapping, a.along};
		test::TempDir dir;
		ColumnRun & run = runs[i];
		ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, run));
		for (std::size_t h : {std::size_t(1), std::size_t(24)}) {
			EXPECT_NEAR(run.held(h) / run.entered(h), 1, 1e-3) << h << " h: held " << run.held(h) << " kg/m2, entered "
															   << run.entered(h) << " kg/m2";
		}
		expectAtMostSaturated(*a.material, run);
	}
	const ColumnRun & run = runs[0];
	EXPECT_LE(run.steps, 3 * runs[1].steps) << run.steps << " steps, " << runs[1].steps << " of " << a.isotropic;
	if (a.length < 0.1)
		return;
	// the uptake coefficient of the open column
	const double coefficient = run.entered(24) / std::sqrt(24 * 3600.0);
	if (a.preventOverfilling) {
		EXPECT_LT(coefficient, run.sorptivity);
		EXPECT_GT(coefficient, 0.95 * run.sorptivity);
	}
	else {
		EXPECT_NEAR(coefficient / run.sorptivity, 1, 1e-4) << coefficient << " kg/m2s^0.5 taken up, "
															 << run.sorptivity << " kg/m2s^0.5 of the similarity solution";
	}
}


INSTANTIATE_TEST_SUITE_P(WaterContact, AnisotropicWaterContactColumn, ::testing::Values(
	AnisotropicCase{"Moisture1D", "BEMoistureAnisotropic", "BEMoisture", &CALCIUM_SILICATE, false, 1, 1, "", MM::MD_U},
	AnisotropicCase{"Moisture2D", "BEMoistureAnisotropic", "BEMoisture", &CALCIUM_SILICATE, false, 1, 3, "", MM::MD_U},
	AnisotropicCase{"Moisture2DAcross", "BEMoistureAnisotropic", "BEMoisture", &CALCIUM_SILICATE_ACROSS, false, 0.5, 3,
					"VUW", MM::MD_V},
	AnisotropicCase{"Moisture1DClosed", "BEMoistureAnisotropic", "BEMoisture", &CALCIUM_SILICATE, false, 0.05, 1, "",
					MM::MD_U},
	AnisotropicCase{"HeatMoisture1D", "BEHeatMoistureAnisotropic", "BEHeatMoisture", &CALCIUM_SILICATE, false, 1, 1, "",
					MM::MD_U},
	AnisotropicCase{"HeatMoisture1DClosed", "BEHeatMoistureAnisotropic", "BEHeatMoisture", &CALCIUM_SILICATE, false, 0.05,
					1, "", MM::MD_U},
	AnisotropicCase{"HeatMoisture1DLimited", "BEHeatMoistureAnisotropic", "BEHeatMoisture", &CALCIUM_SILICATE, true, 1, 1,
					"", MM::MD_U},
	AnisotropicCase{"HeatMoisture1DClosedLimited", "BEHeatMoistureAnisotropic", "BEHeatMoisture", &CALCIUM_SILICATE, true,
					0.05, 1, "", MM::MD_U},
	AnisotropicCase{"HeatMoisture1DMasonry", "BEHeatMoistureAnisotropic", "BEHeatMoisture", &MASONRY, false, 0.5, 1, "",
					MM::MD_U},
	AnisotropicCase{"HeatMoisture1DMasonryLimited", "BEHeatMoistureAnisotropic", "BEHeatMoisture", &MASONRY, true, 0.5, 1,
					"", MM::MD_U}), anisotropicName);


// Columns with a closed back fill up: after the wetting front has reached the back, every element
// sits at saturation for the rest of the day, where the storage is flat. Without the limit the
// column runs to its end as with it, holds what its material's saturation gives (rho_w THETA_EFF
// times its length, less what it held at the start, within 0.1 %), closes its balance within
// 0.1 % of the water taken in, stays below saturation as with the limit, and takes at most 1.5
// times the integrator's steps it takes with the limit.
namespace {

struct ClosedBack {
	const Material *	material;
	double				surfaceWidth;	///< m
	double				length;			///< m
};

std::string closedBackName(const ::testing::TestParamInfo<ClosedBack> & info) {
	return columnName(*info.param.material, info.param.surfaceWidth);
}

class ClosedBackColumn : public ::testing::TestWithParam<ClosedBack> {};

} // namespace


TEST_P(ClosedBackColumn, FillsUpWithoutTheLimitAsWithIt) {
	const ClosedBack & c = GetParam();
	test::MessageCapture messages;
	ColumnRun runs[2];
	for (bool limited : {true, false}) {
		SCOPED_TRACE(limited ? "PreventOverfilling on" : "PreventOverfilling off");
		test::TempDir dir;
		ColumnRun & run = runs[limited ? 0 : 1];
		ASSERT_NO_FATAL_FAILURE(solveColumn(Case{c.material, c.surfaceWidth, 24, limited, c.length}, dir, run));
		const double start = run.storage.values[0][0];
		const double held = run.storage.values.back()[0] - start;
		const double entered = run.inflow.values.back()[0] - run.inflow.values[0][0];
		EXPECT_NEAR(held / entered, 1, 1e-3) << "held " << held << " kg/m2, entered " << entered << " kg/m2";
		unsigned int n = 0;
		double length = 0;
		columnSteps(c.surfaceWidth, c.length, n, &length);
		const double full = 1000 * c.material->thetaEff * length - start;
		EXPECT_NEAR(held / full, 1, 1e-3) << "held " << held << " kg/m2 of " << full << " kg/m2";
		expectAtMostSaturated(*c.material, run);
	}
	EXPECT_LE(runs[1].steps, 1.5 * runs[0].steps) << runs[1].steps << " steps without the limit, " << runs[0].steps
												   << " with it";
}


// (the calcium silicate on 0.01 mm surface elements takes minutes with the limit)
INSTANTIATE_TEST_SUITE_P(WaterContact, ClosedBackColumn, ::testing::Values(
	ClosedBack{&CALCIUM_SILICATE, 1e-4, 0.05}, ClosedBack{&CALCIUM_SILICATE, 1e-3, 0.05},
	ClosedBack{&MASONRY, 1e-5, 0.02}, ClosedBack{&MASONRY, 1e-4, 0.02}, ClosedBack{&MASONRY, 1e-3, 0.02}),
	closedBackName);


// A column with a closed back under water with the limit, filled within minutes (the calcium
// silicate takes up AW sqrt(t), its 17 kg/m2 in about 130 s): from then on every element sits
// within the limit's ramp just below THETA_EFF, where the storage is flat. There Newton's
// iteration converges within MaxNonlinIter at steps of more than a second: in the 3 h of the
// full column the integrator takes fewer than 3600 steps per hour, and its iteration fails to
// converge fewer than 1000 times. (The states of a full element once stopped at THETA_EFF: its
// fluxes frozen above it, steep below it, where the storage is flat; the 0.01 mm column took
// 260 000 steps in those 3 h, two of three failing to converge.) The column still closes its
// balance and stays within saturation.
TEST(SaturatedColumnWithTheLimit, NewtonConvergesAtStepsOfSeconds) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	// and three rows of the column side by side, all wetted, on the 2D grid's sparse Jacobian: a
	// difference increment of 1e-7 of the moisture crossed the limit's ramp and THETA_EFF, and
	// the block crawled (5.5 times the steps of the one row, 100 000 in 48 h)
	const std::pair<const char *, unsigned int> columns[] = {{"BEMoisture", 1}, {"BEHeatMoisture", 1}, {"BEMoisture", 3}};
	for (const auto & column : columns) {
		const char * module = column.first;
		SCOPED_TRACE(std::string(module) + ", " + std::to_string(column.second) + " rows");
		// the first hour alone and four hours: the difference is what the full column took
		ColumnRun runs[2];
		for (unsigned int i = 0; i < 2; ++i) {
			const Case c{&CALCIUM_SILICATE, 1e-5, i == 0 ? 1.0 : 4.0, true, 0.02, module, column.second};
			test::TempDir dir;
			ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, runs[i]));
		}
		const ColumnRun & run = runs[1];
		const double steps = double(run.steps) - double(runs[0].steps);
		const double failures = double(run.convergenceFailures) - double(runs[0].convergenceFailures);
		EXPECT_LT(steps, 3 * 3600) << steps << " steps in the 3 h of the full column";
		EXPECT_LT(failures, 1000) << failures << " convergence failures in " << steps << " steps";
		EXPECT_NEAR(run.held(4) / run.entered(4), 1, 1e-3) << "held " << run.held(4) << " kg/m2, entered "
														   << run.entered(4) << " kg/m2";
		expectAtMostSaturated(CALCIUM_SILICATE, run);
	}
}


// Three rows of the calcium silicate column with the limit, water on row 0 and rain of 1e-3
// kg/m2s on rows 1 and 2 at once, for a day: the rows under rain fill from both their face and row
// 0, and their face elements sit at saturation under rain that they cannot take up. No element
// goes above saturation within any hour: the largest liquid pressure of all elements within every
// hour stays at or below that of the saturation line at THETA_EFF (1 + 1e-6) (+926 Pa). (Water
// the integrator put above THETA_EFF there once had no way out: the rain's uptake of a full face
// element stays at 0, and its saturated neighbours took no inflow; the face elements held up to
// +83 kPa for hours.) The block holds what the water and the rain brought in, within 0.01 %.
TEST(SaturatedColumnWithTheLimit, RainBesideWaterContactStaysWithinSaturation) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	for (const char * module : {"BEHeatMoisture", "BEMoisture"}) {
		SCOPED_TRACE(module);
		Case c{&CALCIUM_SILICATE, 1e-5, 24, true, 0.05, module, 3};
		c.rain = 1e-3;
		c.rainBesideWater = true;
		test::TempDir dir;
		ColumnRun run;
		ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, run));
		const std::size_t end = run.storage.times.size() - 1;
		// the sides are 1 cm high
		const double held = run.storage.values[end][0] - run.storage.values[0][0];
		double entered = 0;
		for (const test::Rows * in : {&run.inflow, &run.rainIn})
			for (std::size_t side = 0; side < in->values[end].size(); ++side)
				entered += 0.01 * (in->values[end][side] - in->values[0][side]);
		ASSERT_EQ(run.inflow.values[end].size() + run.rainIn.values[end].size(), 3u);
		EXPECT_NEAR(held / entered, 1, 1e-4) << "held " << held << " kg, entered " << entered << " kg";
		expectAtMostSaturated(CALCIUM_SILICATE, run);
	}
}


// The salt balance under liquid contact with the limit: a 20 mm column of the calcium silicate
// with a closed back fills within minutes and then sits at saturation for the rest of the 4 h.
// With water in contact it starts with 20 kg/m3 of a solution of 1 mol/kg sodium chloride; with a
// solution of 2 mol/kg in contact it starts with 800 kg/m3 of the solution of 1 mol/kg (the
// solution contact's conductivity, the mean of the saturated surface's and the element's, takes
// a dry element in at thousands of kg/m2s, and the integration fails at its start). The salt
// balance's pressure near saturation lies on the saturation line at its water content, as the heat
// and moisture balance's does, with the limit and without (the storage table's ended 1 Pa below
// saturation and met 0 Pa only at saturation), and the water contact takes the element's potential
// as the balance stores it (checked at the end at contents on the line and below it). The column holds the water that
// the contact reports to have passed within 0.01 %, the salt that it reports (none through the
// water; what the solution carried in and what diffused) within 0.01 % of the salt at stake, holds
// what its saturation gives, and no element goes above saturation within any hour, in its water
// content (the balance's own unknown, unclipped) nor its pressure.
namespace {

/*! With the salt balance's column under water set up: the water contact's inflow into the
	surface element, at water contents of a solution of 1 mol/kg from below the saturation line to
	just below THETA_EFF (20 C), is that of the potential difference between the surface (the
	material's at saturation) and the element's potential as the balance stores it
	("KirchhoffPotentialLiquidFlux"), times the limiter's factor: 2 f (psi_s - psi_e) / dx. So the
	contact takes the element where the balance has it, on the line's potential only where the
	balance's own states put the element there.
*/
void expectWaterContactTakesTheBalancesPotential(const std::vector<double> & yEnd) {
	namespace Q = HYGRION_MODEL::QUANTITIES;
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & side = *m.m_elements[0].m_sides[0];
	ASSERT_EQ(side.m_leftElement, nullptr);
	const MM::Material & material = *m.m_elements[0].m_material;
	const double thetaEff = CALCIUM_SILICATE.thetaEff;
	const double T = 293.15;
	const double psiS = material.m_moistureTransport[MM::MD_U].Psi_Thetal(material.m_moistureStorage.Thetal_pl(0, T));
	const HYGRION_MODEL::SaturationLine line = m.saturationLine(material);
	const unsigned int flux = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxLiquidConvection);
	unsigned int onLine = 0;
	for (double below : {1e-2, 5e-5, 8e-6, 4e-6, 1e-6}) {
		SCOPED_TRACE(KOR::FormatString("%1 below THETA_EFF").arg(below).str());
		std::vector<double> y = yEnd;
		const double water = 1000 * (thetaEff - below);
		y[1] = water;
		y[2] = water * 0.058443;
		y[3] = 0;
		y[0] = (212 * 1000 + KOR::C_WATER * water) * T;
		m.setTime(0);
		m.setY(y.data());
		std::vector<double> ydot(m.m_n);
		ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
		EXPECT_NEAR(test::state(0, Q::State::Temperature), T, 1e-9);
		const double psiE = test::state(0, Q::State::KirchhoffPotentialLiquidFlux);
		const double thetaL = test::state(0, Q::State::LiquidContent);
		onLine += test::state(0, Q::State::LiquidPressure) > line.m_pl ? 1 : 0;
		const double f = KOR::scale2(thetaEff - thetaL, HYGRION_MODEL::fluxLimiterWidth(thetaEff));
		const double expected = 2 * f * (psiS - psiE) / side.m_distance;
		EXPECT_GT(expected, 0);
		EXPECT_NEAR(m.m_sideFluxQuantities[side.m_index][flux], expected, 1e-9 * expected);
	}
	// three of the contents lie on the line (1e-5 wide), two below it
	EXPECT_EQ(line.m_width, 1e-5);
	EXPECT_EQ(onLine, 3u);
}

} // namespace


namespace {

/*! The column of the salt balance described above, with the limit or without. */
void expectSaltColumnBalances(bool limited) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	for (bool solution : {false, true}) {
		SCOPED_TRACE(solution ? "solution in contact" : "water in contact");
		Case c{&CALCIUM_SILICATE, 1e-4, 4, limited, 0.02, "BEHeatMoistureSalt"};
		c.kirchhoff = false;
		c.solution = solution ? 2 : 0;
		c.initialSolution = solution ? 800 : 20;
		test::TempDir dir;
		ColumnRun run;
		ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, run,
											solution || !limited ? nullptr : expectWaterContactTakesTheBalancesPotential));
		const std::size_t end = run.storage.times.size() - 1;
		const double held = run.held(end);
		const double entered = run.entered(end);
		EXPECT_NEAR(held / entered, 1, 1e-4) << "held " << held << " kg/m2, entered " << entered << " kg/m2";
		unsigned int n = 0;
		double length = 0;
		columnSteps(c.surfaceWidth, c.length, n, &length);
		const double full = 1000 * CALCIUM_SILICATE.thetaEff * length - run.storage.values[0][0];
		EXPECT_NEAR(held / full, 1, 1e-3) << "held " << held << " kg/m2 of " << full << " kg/m2";

		auto salt = [&run](std::size_t h) { return run.salt.values[h][0] + run.halite.values[h][0]; };
		const double saltHeld = salt(end) - salt(0);
		if (solution) {
			const double saltEntered = run.saltIn.values[end][0] - run.saltIn.values[0][0]
									   + run.saltDiffused.values[end][0] - run.saltDiffused.values[0][0];
			EXPECT_NEAR(saltHeld / saltEntered, 1, 1e-4) << "held " << saltHeld << " kg/m2, entered " << saltEntered
														 << " kg/m2";
		}
		else {
			// 20 kg/m3 of a solution of 1 mol/kg: 20 (1 - 1 / 1.058443) kg/m3 of salt
			EXPECT_NEAR(salt(0) / (20 * (1 - 1 / 1.058443) * length), 1, 1e-5) << salt(0) << " kg/m2 of salt";
			EXPECT_NEAR(saltHeld, 0, 1e-4 * salt(0)) << "of " << salt(0) << " kg/m2";
		}
		expectAtMostSaturated(CALCIUM_SILICATE, run);
	}
}

} // namespace


TEST(SaltColumnWithTheLimit, ClosesItsWaterAndSaltBalancesAtSaturation) {
	expectSaltColumnBalances(true);
}


// Without the limit the same column closes the same balances, fills to its saturation and no
// further: near saturation the salt balance's pressure lies on the material's saturation line,
// as the heat and moisture balance's does, and goes on above saturation. (On the storage function
// the pressure rose above saturation by 1 Pa per 1e-4 m3/m3 only and was flat below it: the column
// under water stopped after 161.5 s.)
TEST(SaltColumnWithoutTheLimit, ClosesItsWaterAndSaltBalancesAtSaturation) {
	expectSaltColumnBalances(false);
}


namespace {

/*! The 20 mm calcium-silicate column of 0.1 mm at its surface for 4 h with the salt balance, a
	solution of 20 kg/m3 at the start and 'halite' kg/m3 of halite clogging its pores.
*/
Case cloggedColumn(double halite, bool limited) {
	Case c{&CALCIUM_SILICATE, 1e-4, 4, limited, 0.02, "BEHeatMoistureSalt"};
	c.kirchhoff = false;
	c.initialSolution = 20;
	c.halite = halite;
	c.clogged = true;
	return c;
}

} // namespace


// The water balance of the salt column under water contact where halite clogs its pores (a
// salt-loaded variant at 50 kg/m3 with half the storage), with the limit and without, at 0, 5 and
// 50 kg/m3 of halite: at every state of the surface element, from dry to 5 % above its clogged
// saturation (the largest content the state update takes), and across the start of the base
// material's saturation line, the water that all elements gain (the sum of their moisture
// balances' derivatives times their volumes) is the water that the contact reports to pass. The
// model's equations neither lose nor make water there; in particular the phase change of the
// anhydrous halite frees no water. With the limit the contact's inflow falls as the element
// fills and ends at its clogged saturation: the limit compares the element's content with the
// saturation of its clogged pores, and the contact takes the element's potential from its own
// states (with the base material's saturation the limit never acted on a clogged element, and
// where the clogged pressure crossed the start of the base material's saturation line the
// contact turned from 28.5 kg/m2s of inflow into an outflow). Without the limit the same holds,
// and the inflow is the element's pressure difference to the water times a conductivity no
// larger than the saturated material's: the contact takes a clogged element's potential at its
// pressure (at its content on the base material's functions a full clogged element lay far below
// the surface's potential: 12.3 kg/m2s at -3 890 Pa, 5 kg/m3, 70 times the saturated
// conductivity).
TEST(SaltColumnUnderPoreClogging, GainsTheWaterTheContactPassesAtEveryState) {
	namespace Q = HYGRION_MODEL::QUANTITIES;
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	for (bool limited : {true, false}) {
		for (double halite : {0.0, 5.0, 50.0}) {
			SCOPED_TRACE(KOR::FormatString("%1 kg/m3 of halite, PreventOverfilling %2").arg(halite)
						 .arg(limited ? "on" : "off").str());
			const Case c = cloggedColumn(halite, limited);
			test::TempDir dir;
			ColumnRun run;
			auto check = [halite, limited](const std::vector<double> & y0) {
				ModelImpl & m = *ModelImpl::m_self;
				const unsigned int equations = m.m_nEquations;
				ASSERT_EQ(equations, 4u);
				ASSERT_EQ(y0[3], halite);
				const HYGRION::Side & side = *m.m_elements[0].m_sides[0];
				ASSERT_EQ(side.m_leftElement, nullptr);
				const unsigned int flux = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxLiquidConvection);
				// the clogged saturation: half the base's at 50 kg/m3, in between linearly
				const double thetaMax = CALCIUM_SILICATE.thetaEff * (1 - 0.5 * halite / 50);
				const double T = 293.15;
				// the conductivity of the saturated base material, the largest of its contents
				const MM::Material & base = *m.m_elements[0].m_material;
				const double saturated = base.m_moistureTransport[MM::MD_U].Kl_Thetal(CALCIUM_SILICATE.thetaEff);
				unsigned int clipped = 0;
				double previous = std::numeric_limits<double>::infinity();
				double driest = 0;
				for (double share : {0.05, 0.5, 0.9, 0.99, 0.9999, 0.99999, 0.999999, 1.0, 1.0001, 1.001, 1.01, 1.049}) {
					SCOPED_TRACE(KOR::FormatString("%1 times the clogged saturation").arg(share).str());
					std::vector<double> y = y0;
					const double water = 1000 * thetaMax * share;
					y[1] = water;
					y[2] = water * 0.058443;
					y[0] = ((212 + halite) * 1000 + KOR::C_WATER * water) * T;
					m.setTime(0);
					m.setY(y.data());
					std::vector<double> ydot(m.m_n);
					ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
					EXPECT_NEAR(test::state(0, Q::State::Temperature), T, 1e-9);
					clipped += test::state(0, Q::State::LiquidContent) < 1e-3 * water * (1 - 1e-12) ? 1 : 0;
					double gained = 0, largest = 0;
					for (unsigned int e = 0; e < m.m_elements.size(); ++e) {
						const double g = ydot[equations * e + 1] * m.m_elements[e].m_V;
						gained += g;
						largest = std::max(largest, std::fabs(g));
					}
					const double passed = m.m_sideFluxQuantities[side.m_index][flux];
					EXPECT_NEAR(gained, passed, 1e-12 * largest) << "the contact passes " << passed << " kg/m2s";
					// the contact closes at the clogged saturation (water above it may leave; without
					// the limit up to the round-off of the element's content there), and its
					// inflow falls as the element fills
					if (share == 0.05)
						driest = passed;
					if (share >= 1) {
						EXPECT_LE(passed, 1e-12 * driest);
					}
					EXPECT_LE(passed, previous);
					previous = passed;
					// without the limit the contact's inflow is its pressure difference times a
					// conductivity no larger than the saturated material's
					const double pe = test::state(0, Q::State::LiquidPressure);
					if (!limited && passed > 0) {
						ASSERT_LT(pe, 0);
						EXPECT_LE(passed * side.m_distance / (2 * -pe), saturated * (1 + 1e-9))
							<< "the contact passes " << passed << " kg/m2s at " << pe << " Pa";
					}
				}
				// above the clogged saturation the state's content is held at it
				EXPECT_EQ(clipped, 4u);
			};
			ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, run, check, false));
		}
	}
}


// The liquid pressure of the clogged storage is the one at which the group holds the content: the
// variant holds half the base's content at every suction, so at s kg/m3 of halite the group holds
// (1 - 0.5 s / 50) times the base's, and its pressure at that share of a content is the base's
// pressure at the content. The pressures of the base and the variant interpolated at the same
// content put the surface element of a clogged column at -3.2e5 Pa just below its saturation.
TEST(SaltColumnUnderPoreClogging, TakesThePressureAtWhichTheGroupHoldsTheContent) {
	test::MessageCapture messages;
	const Case c = cloggedColumn(5, true);
	test::TempDir dir;
	ColumnRun run;
	auto check = [](const std::vector<double> &) {
		const ModelImpl & m = *ModelImpl::m_self;
		const auto * salt = dynamic_cast<const HYGRION_MODEL::ModuleBEHeatMoistureSalt *>(m.m_moduleBE.get());
		ASSERT_NE(salt, nullptr);
		const MM::Material & base = *m.m_elements[0].m_material;
		ASSERT_EQ(base.m_id, 1u);
		const double T = 293.15;
		for (double halite : {0.0, 5.0, 25.0, 50.0, 80.0}) {
			const double share = 1 - 0.5 * std::min(halite, 50.0) / 50;
			for (double theta : {0.05, 0.4, 0.8, 0.86, 0.8705, 0.87095, 0.871}) {
				for (double guess : {-1.0, -1e5}) {
					SCOPED_TRACE(KOR::FormatString("%1 kg/m3, content %2 of the base, guess %3 Pa").arg(halite)
								 .arg(theta).arg(guess).str());
					const double expected = base.m_moistureStorage.pl_Thetal(theta, T, -1);
					const double pl = salt->pl_Thetal(base, halite, share * theta, T, guess);
					// (the storage tables resolve no suction below 1 Pa)
					EXPECT_NEAR(pl, expected, 1e-6 * (std::fabs(expected) + 1) + 1);
					EXPECT_NEAR(salt->ThetaL(base, halite, pl, T), share * theta, 1e-12);
				}
			}
		}
	};
	ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, run, check, false));
}


// The same column run for 4 h with the limit and without, at 0, 5, 20 and 50 kg/m3 of halite: at
// every hour the water it holds (its outputs) is the water the contact reported to pass (within
// 0.1 %), and at the end so is the water of its unknowns, summed here over the elements' volumes;
// the column, full after minutes, holds at the end what the saturations of its clogged pores give
// (the halite that the water dissolved opens pores again), no element more than that, and without
// the limit it takes at most 1.5 times the steps it takes with it. The water contact and the
// liquid flux between the elements limit their inflow at the clogged saturation of the element
// they feed, and the contact takes the element's potential where the balance's own states put
// it: with the limits at the base material's saturation and the contact on the base's saturation
// line, the contact's flux jumped where the clogged pressure crossed the line's start, the
// integration held a quarter of the water it reported (50 kg/m3, the first 10 s) and stopped on an
// element filled beyond its clogged pores (after 449 s at 50 kg/m3, after 6 ms at 5 kg/m3). With the
// pressures of the group interpolated at a fixed content the surface element stood at -3.2e5 Pa
// just below its clogged saturation (5 kg/m3), and with the error weights of the base's storage
// table its moisture was resolved as though far below saturation: the integrator accepted states
// whose contact passed up to 0.46 kg/m2s while their water did not change, and the outputs
// reported 50.8 kg/m2 (5 kg/m3) and 50.9 kg/m2 (50 kg/m3) for the 18.2 and 9.4 kg/m2 the columns
// held. Without the limit the salt balance's pressure followed the storage function up to the
// clogged saturation, where that is flat, and went on above it by 1 Pa per 1e-4 m3/m3, and the
// contact took a clogged element's potential at its content on the base material's functions,
// far below that of the saturated surface at any pressure: the contact pressed water into a
// full element at thousands of kg/m3 per second, and the runs stopped after 1.5 to 5.3 ms (5, 20
// and 50 kg/m3), without halite after 162 s.
TEST(SaltColumnUnderPoreClogging, HoldsTheWaterTheContactPassesAndFillsOnlyItsCloggedPores) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	for (double halite : {0.0, 5.0, 20.0, 50.0}) {
		unsigned int steps[2] = {0, 0};
		for (bool limited : {true, false}) {
			SCOPED_TRACE(KOR::FormatString("%1 kg/m3 of halite, PreventOverfilling %2").arg(halite)
						 .arg(limited ? "on" : "off").str());
			const Case c = cloggedColumn(halite, limited);
			test::TempDir dir;
			ColumnRun run;
			std::vector<double> thetaMax;
			double gained = 0, full = 0;
			auto balance = [&](const std::vector<double> & yEnd) {
				// per element its clogged saturation at the end: its halite, between the base (0
				// kg/m3) and the variant (50 kg/m3, half the base's saturation) linearly; the water
				// of the column's unknowns and of its clogged pores more than at the start (kg/m2)
				ModelImpl & m = *ModelImpl::m_self;
				const unsigned int equations = m.m_nEquations;
				for (unsigned int e = 0; e < m.m_elements.size(); ++e) {
					const double start = m.m_y0[equations * e + 1];
					thetaMax.push_back(CALCIUM_SILICATE.thetaEff * (1 - 0.5 * std::min(yEnd[equations * e + 3], 50.0) / 50));
					gained += (yEnd[equations * e + 1] - start) * m.m_elements[e].m_V;
					full += (1000 * thetaMax.back() - start) * m.m_elements[e].m_V;
				}
			};
			ASSERT_NO_FATAL_FAILURE(solveColumn(c, dir, run, balance));
			steps[limited ? 0 : 1] = run.steps;
			const std::size_t end = run.storage.times.size() - 1;
			for (std::size_t h = 1; h <= end; ++h) {
				EXPECT_NEAR(run.held(h) / run.entered(h), 1, 1e-3) << h << " h: held " << run.held(h) << " kg/m2, entered "
																   << run.entered(h) << " kg/m2";
			}
			const double entered = run.entered(end);
			EXPECT_GT(entered, 1) << "kg/m2";
			EXPECT_NEAR(gained / entered, 1, 1e-3) << "the unknowns gained " << gained << " kg/m2, entered " << entered
												   << " kg/m2";
			EXPECT_NEAR(gained / full, 1, 1e-3) << "gained " << gained << " kg/m2 of " << full << " kg/m2";
			ASSERT_EQ(thetaMax.size(), run.n);
			const unsigned int equations = static_cast<unsigned int>(run.y.size()) / run.n;
			for (unsigned int e = 0; e < run.n; ++e)
				EXPECT_LE(run.y[equations * e + run.moisture], 1000 * thetaMax[e] * (1 + 1e-6)) << "element " << e;
		}
		EXPECT_LE(steps[1], 1.5 * steps[0]) << steps[1] << " steps without the limit, " << steps[0] << " with it";
	}
}


// Rain onto a column with a closed back: once the column is full, what it cannot take up runs
// off. Without the limit the run goes on at the pace it has with it: 5 days in at most 3 times the
// integrator's steps it takes with the limit (the saturated surface once held the steps at
// fractions of a second). Either way the column holds what its saturation gives (rho_w THETA_EFF
// times its length, less what it held at the start, within 0.1 %), the rain it took up equals
// the water it holds within 0.1 % of the rain that fell, the rest of the rain ran off (the load
// less the uptake, within 0.1 % of the load what the full column could not take), and no element
// is above saturation.
namespace {

struct RainColumn {
	const Material *	material;
	double				surfaceWidth;	///< m
	double				rain;			///< kg/m2s
};

std::string rainColumnName(const ::testing::TestParamInfo<RainColumn> & info) {
	return columnName(*info.param.material, info.param.surfaceWidth);
}

class RainOntoAClosedColumn : public ::testing::TestWithParam<RainColumn> {};

} // namespace


TEST_P(RainOntoAClosedColumn, RunsOffOnceFullWithoutTheLimitAsWithIt) {
	const RainColumn & c = GetParam();
#if HYGRION_TEST_ASAN
	// with the limit the calcium silicate's 0.01 mm surface element takes 1.4 million steps (a
	// minute in a Release build), several times that under the sanitizers
	if (c.material == &CALCIUM_SILICATE && c.surfaceWidth < 5e-5)
		GTEST_SKIP() << "the run with the limit takes minutes under the sanitizers";
#endif
	test::MessageCapture messages;
	// (with the limit every evaluation at the full surface would say that it clips the rain)
	messages.setConsoleVerbosityLevel(1);
	const double length = 0.05;
	ColumnRun runs[2];
	for (bool limited : {true, false}) {
		SCOPED_TRACE(limited ? "PreventOverfilling on" : "PreventOverfilling off");
		test::TempDir dir;
		ColumnRun & run = runs[limited ? 0 : 1];
		Case column{c.material, c.surfaceWidth, 5 * 24, limited, length};
		column.rain = c.rain;
		ASSERT_NO_FATAL_FAILURE(solveColumn(column, dir, run));
		const double start = run.storage.values[0][0];
		const double held = run.storage.values.back()[0] - start;
		const double takenUp = run.inflow.values.back()[0] - run.inflow.values[0][0];
		const double fell = run.load.values.back()[0] - run.load.values[0][0];
		EXPECT_NEAR(fell, c.rain * 5 * 86400, 1e-6 * fell);
		unsigned int n = 0;
		double total = 0;
		columnSteps(c.surfaceWidth, length, n, &total);
		const double full = 1000 * c.material->thetaEff * total - start;
		EXPECT_NEAR(held / full, 1, 1e-3) << "held " << held << " kg/m2 of " << full << " kg/m2";
		EXPECT_NEAR(takenUp - held, 0, 1e-3 * fell) << "took up " << takenUp << " kg/m2, held " << held << " kg/m2";
		// the rest ran off: at least the part of the rain that the full column could not hold
		EXPECT_NEAR(fell - takenUp, fell - full, 1e-3 * fell) << "ran off " << fell - takenUp << " of " << fell << " kg/m2";
		expectAtMostSaturated(*c.material, run);
	}
	EXPECT_LE(runs[1].steps, 3.0 * runs[0].steps) << runs[1].steps << " steps without the limit, " << runs[0].steps
												   << " with it";
}


INSTANTIATE_TEST_SUITE_P(Rain, RainOntoAClosedColumn, ::testing::Values(
	RainColumn{&CALCIUM_SILICATE, 1e-5, 5e-4}, RainColumn{&CALCIUM_SILICATE, 1e-4, 5e-4},
	RainColumn{&MASONRY, 1e-5, 1e-4}, RainColumn{&MASONRY, 1e-4, 1e-4}), rainColumnName);


// Rain onto a dry masonry surface of 0.01 mm without the Kirchhoff potential and without the
// limit: the surface takes up the rain as it does with the limit, within 0.5 % of the rain that
// fell. The water that fills the surface element within 1 s (0.157 1000 1e-5 = 1.57 kg/m2s)
// equals the heavier load; as a limit within the smooth minimum it once cut the first hour's
// uptake by 16 %.
TEST(RainOntoADrySurfaceWithoutTheKirchhoffPotential, TakesUpTheRainThatFalls) {
	const struct {
		double	rain, hours;
	} cases[] = { {1.57e-3, 1}, {1e-3, 2} };
	for (const auto & c : cases) {
		SCOPED_TRACE(c.rain);
		test::TempDir dir;
		ColumnRun run;
		Case column{&MASONRY, 1e-5, c.hours, false, 0.05};
		column.rain = c.rain;
		column.kirchhoff = false;
		ASSERT_NO_FATAL_FAILURE(solveColumn(column, dir, run));
		const std::size_t end = run.load.values.size() - 1;
		const double fell = run.load.values[end][0] - run.load.values[0][0];
		const double takenUp = run.inflow.values[end][0] - run.inflow.values[0][0];
		EXPECT_NEAR(fell, c.rain * 3600 * c.hours, 1e-6 * fell);
		EXPECT_NEAR(takenUp, fell, 5e-3 * fell) << "took up " << takenUp << " kg/m2 of " << fell << " kg/m2";
		EXPECT_NEAR(run.held(end), takenUp, 1e-3 * takenUp);
		expectAtMostSaturated(MASONRY, run);
	}
}


// Water under a positive pressure head (0.5 m) without the limit: the surface element and the
// column behind it fill to their pore volume (THETA_POR, here THETA_EFF) and no further, within
// 1e-9 of it in the outputs (the largest water content of all elements at every output time,
// over the steps before it) and in the solver's unknowns at the end. The head once pressed
// 1e-4 m3/m3 of the calcium silicate above its pores per 2.2 kPa. The columns close their
// balance within 0.1 % and, with a closed back, fill up; the set-up warns that water fills the
// pores up to THETA_POR.
TEST(WaterUnderAPositiveHead, FillsNoElementBeyondItsPores) {
	for (const Material * material : {&CALCIUM_SILICATE, &MASONRY}) {
		for (double length : {0.2, 0.02}) {
			SCOPED_TRACE(std::string(material->name) + (length < 0.1 ? ", closed after 20 mm" : ", 200 mm"));
			test::MessageCapture messages;
			test::TempDir dir;
			ColumnRun run;
			Case column{material, 1e-5, 24, false, length};
			column.head = 0.5;
			ASSERT_NO_FATAL_FAILURE(solveColumn(column, dir, run));
			const double held = run.storage.values.back()[0] - run.storage.values[0][0];
			const double entered = run.inflow.values.back()[0] - run.inflow.values[0][0];
			EXPECT_NEAR(held / entered, 1, 1e-3) << "held " << held << " kg/m2, entered " << entered << " kg/m2";
			const double pores = 1000 * material->thetaEff;
			for (std::size_t h = 0; h < run.wettest.times.size(); ++h)
				EXPECT_LE(run.wettest.values[h][0], pores * (1 + 1e-9)) << h << " h";
			const unsigned int equations = static_cast<unsigned int>(run.y.size()) / run.n;
			for (unsigned int e = 0; e < run.n; ++e)
				EXPECT_LE(run.y[equations * e + equations - 1], pores * (1 + 1e-9)) << "element " << e;
			if (length < 0.1) {
				unsigned int n = 0;
				double total = 0;
				columnSteps(column.surfaceWidth, length, n, &total);
				EXPECT_NEAR(held / (pores * total - run.storage.values[0][0]), 1, 1e-3);
			}
			bool warned = false;
			for (const test::MessageCapture::Entry & e : messages.m_entries)
				warned = warned || (e.type == KOR::MSG_WARNING && e.text.find("up to their pore volume THETA_POR") != std::string::npos);
			EXPECT_TRUE(warned);
		}
	}
}


// Water contact switched on and off by a schedule: the integrator stops at every switch and
// restarts after it. The calcium silicate column (moisture balance only, 20 C, 50 % RH at the
// start) with water at its surface from a time after the start runs to its end with the default
// solver settings on surface elements of 0.01 and 0.02 mm, and takes up what its water
// absorption coefficient gives for the time of contact, AW sqrt(t - t_on) (within 3 %: its surface
// element and the overfilling protection, as for contact from the start); its balance closes
// within 0.1 % of the water taken in. With contact three times a day for 1.24 h and a vapour
// exchange with air of 50 % RH in between, the water held equals the water that entered as
// liquid and vapour within 0.1 % of the liquid taken in, in every minute, during the contacts
// and after each switch off. (Stepping across the switches, the integrator gave up at the switch
// on of the thin surface elements; with a Newton matrix kept over several steps while the surface
// was saturated, the cycles created 6 % of the water they took in.)
namespace {

struct Contact {
	double	on;		///< h
	double	off;	///< h; below 0: none
};

/*! The moisture-only column of calcium silicate with contact at the left end as the schedule
	'contacts' says, a vapour exchange there when 'vapourBeta' (s/m) is positive, and outputs
	of the water held, the liquid and the vapour that entered, every 'outputMinutes'.
*/
std::string scheduledColumn(double surfaceWidth, double length, double hours, const std::vector<Contact> & contacts,
							double vapourBeta, double outputMinutes, unsigned int & n)
{
	const std::string steps = columnSteps(surfaceWidth, length, n);
	const std::string last = std::to_string(n - 1);
	test::HeatProject p;
	p.m_module = "BEMoisture";
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">" + KOR::FormatString("%1").arg(hours).str() + "</KOR:Parameter>";
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
									+ test::simulationFlag("UseStrictMaterialChecks", false);
	p.m_materials = test::materialReference("M", "${Project Directory}/M_1.m6");
	p.m_xSteps = steps;
	std::vector<std::string> bcs = {"Water"};
	if (vapourBeta > 0)
		bcs.push_back("Vapour");
	p.m_interfaces = test::detailedInterface("Water", bcs);
	p.m_boundary = test::waterContactCondition("Water", "SurfaceValue",
											   "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
											   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
											   "\t\t\t\t<Schedule>contact</Schedule>\n");
	if (vapourBeta > 0)
		p.m_boundary += test::vaporCondition("Vapour", vapourBeta, 20, 50);
	p.m_extraSections = outputSection("<KOR:Parameter name=\"StepSize\" unit=\"min\">"
									  + KOR::FormatString("%1").arg(outputMinutes).str() + "</KOR:Parameter>",
									  output("storage", "MoistureMassDensity", "kg", "None", "Integral")
									  + output("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
									  + output("vapour", "FluxVaporDiffusion", "kg/m2", "Integral", "Single"));
	p.m_assignments = test::assignment("Material", "Element", "M", "0 0 " + last + " 0")
					  + test::assignment("Interface", "Left", "Water", "0 0 0 0")
					  + test::assignment("Output", "Element", "storage", "0 0 " + last + " 0")
					  + test::assignment("Output", "Left", "inflow", "0 0 0 0")
					  + test::assignment("Output", "Left", "vapour", "0 0 0 0");
	std::string schedule = "\t\t<Schedules>\n\t\t\t<Schedule name=\"contact\" enabled=\"true\">\n";
	for (const Contact & c : contacts) {
		schedule += "\t\t\t\t<Interval>\n\t\t\t\t\t<KOR:Parameter name=\"Start\" unit=\"h\">"
					+ KOR::FormatString("%1").arg(c.on).str() + "</KOR:Parameter>\n";
		if (c.off >= 0)
			schedule += "\t\t\t\t\t<KOR:Parameter name=\"End\" unit=\"h\">" + KOR::FormatString("%1").arg(c.off).str()
						+ "</KOR:Parameter>\n";
		schedule += "\t\t\t\t</Interval>\n";
	}
	schedule += "\t\t\t</Schedule>\n\t\t</Schedules>\n";
	std::string text = p.text();
	text.insert(text.find("\t</Conditions>\n"), schedule);
	return text;
}

/*! The rows of the three outputs of a scheduled column. */
struct ColumnResults {
	test::Rows	storage, inflow, vapour;
};

/*! Sets the column up and runs it to its end; false (with a failure) when it does not get there. */
bool runColumn(const std::string & text, test::TempDir & dir, ColumnResults & results) {
	dir.writeFile("M_1.m6", test::readFile(CALCIUM_SILICATE.file));
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	try {
		test::initModel(model, args, dir.writeFile("column.h6p", text));
		test::runToEnd(model);
	}
	catch (KOR::Exception & ex) {
		ADD_FAILURE() << ex.msgStack();
		return false;
	}
	const std::string folder = dir.path() + "/column/results/";
	results.storage = test::readRows(folder + "storage.h6o");
	results.inflow = test::readRows(folder + "inflow.h6o");
	results.vapour = test::readRows(folder + "vapour.h6o");
	return true;
}

struct SwitchOn {
	double	surfaceWidth;	///< m
	double	on;				///< h
};

std::string switchOnName(const ::testing::TestParamInfo<SwitchOn> & info) {
	return (info.param.surfaceWidth < 1.5e-5 ? std::string("0_01mm_") : std::string("0_02mm_"))
		   + (info.param.on < 0.2 ? "0_13h" : info.param.on < 0.7 ? "0_5h" : "1h");
}

class ScheduledWaterContact : public ::testing::TestWithParam<SwitchOn> {};

} // namespace


TEST_P(ScheduledWaterContact, SwitchedOnAfterTheStartRunsToItsEnd) {
	const SwitchOn & c = GetParam();
	test::MessageCapture messages;
	test::TempDir dir;
	unsigned int n = 0;
	ColumnResults r;
	ASSERT_TRUE(runColumn(scheduledColumn(c.surfaceWidth, 0.2, 2, {{c.on, -1}}, 0, 60, n), dir, r));
	ASSERT_EQ(r.storage.times.size(), 3u);
	const double held = r.storage.values[2][0] - r.storage.values[0][0];
	const double entered = r.inflow.values[2][0] - r.inflow.values[0][0];
	EXPECT_NEAR(held / entered, 1, 1e-3) << "held " << held << " kg/m2, entered " << entered << " kg/m2";
	EXPECT_NEAR(entered / (CALCIUM_SILICATE.aw * std::sqrt(3600 * (2 - c.on))), 1, 0.03) << entered << " kg/m2";
	// nothing entered before the switch
	EXPECT_EQ(r.inflow.values[0][0], 0);
	if (c.on > 1 - 1e-9) {
		EXPECT_EQ(r.inflow.values[1][0], 0);
	}
}


INSTANTIATE_TEST_SUITE_P(WaterContact, ScheduledWaterContact, ::testing::Values(
	SwitchOn{1e-5, 0.13}, SwitchOn{1e-5, 0.5}, SwitchOn{1e-5, 1},
	SwitchOn{2e-5, 0.13}, SwitchOn{2e-5, 0.5}, SwitchOn{2e-5, 1}), switchOnName);


TEST(ScheduledWaterContactCycles, ThreeDailyContactsCloseTheBalanceAfterEverySwitchOff) {
	test::MessageCapture messages;
	test::TempDir dir;
	unsigned int n = 0;
	ColumnResults r;
	const std::vector<Contact> contacts = {{0.13, 1.37}, {24.13, 25.37}, {48.13, 49.37}};
	ASSERT_TRUE(runColumn(scheduledColumn(1e-4, 1, 72, contacts, 2e-8, 1, n), dir, r));
	ASSERT_EQ(r.storage.times.size(), 72u * 60 + 1);
	ASSERT_EQ(r.inflow.times, r.storage.times);
	ASSERT_EQ(r.vapour.times, r.storage.times);
	const double takenIn = r.inflow.values.back()[0] - r.inflow.values[0][0];
	// the liquid entered during the three contacts only, and about as much in each: AW sqrt(t)
	// into the first, a little less into the wetter column later
	EXPECT_GT(takenIn, 3 * 0.8 * CALCIUM_SILICATE.aw * std::sqrt(1.24 * 3600));
	for (std::size_t i = 0; i < r.storage.times.size(); ++i) {
		const double t = r.storage.times[i] / 3600;
		const double held = r.storage.values[i][0] - r.storage.values[0][0];
		const double entered = r.inflow.values[i][0] - r.inflow.values[0][0] + r.vapour.values[i][0]
							   - r.vapour.values[0][0];
		// in every minute, during the contacts and after each switch off
		ASSERT_NEAR(held - entered, 0, 1e-3 * takenIn) << "at " << t << " h: held " << held << " kg/m2, entered "
													   << entered << " kg/m2";
		// no liquid enters between the contacts
		if (i > 0 && ((t > 1.4 && t < 24.1) || (t > 25.4 && t < 48.1) || t > 49.4)) {
			EXPECT_EQ(r.inflow.values[i][0], r.inflow.values[i - 1][0]) << t << " h";
		}
	}
}
