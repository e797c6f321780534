// Water and salt solution in contact with the top or the bottom of a closed vertical column, with
// gravity (UseBouyancyLiquid on), under the heat, moisture and salt balance without
// PreventOverfilling: the BM5 brick 2 cm high, elements of 0.1 mm at both ends growing by 5 %
// towards the middle, started at 300 kg/m3 of a sodium chloride solution of 1 mol/kg, 48 h under
// water or a solution of 1 mol/kg at a pressure head of 0 m. The water stands at the wetted
// surface, so that the column comes to the hydrostatic profile p(y) = rho_w g (y_water - y) at
// every element (y_water the wetted surface's height), within 1 % of rho_w g H (H the column's
// height): under water at its top the pressure rises downwards to rho_w g H at the bottom, under
// water at its bottom it falls upwards to -rho_w g H. Before, the salt balance left gravity out of
// its elements' total liquid pressure potential: the column came to the contact's pressure at
// every height, 0 Pa, and under water at its top (whose contact takes the height of its surface)
// to rho_w g H at every height.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Element.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include "HeatWallProject.h"
#include "HygrothermalWallProject.h"
#include "ResultRows.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

const std::string BRICK = std::string(HYGRION_TEST_DATA_DIR) + "/../../resources/DB_materials/HAMSTAD_BM5_Brick_1006.m6";

struct ContactCase {
	const char *	condition;	///< "WaterContact" or "SolutionContact"
	bool			top;		///< the wetted surface: the column's top, else its bottom
};

std::string caseText(const ContactCase & c) {
	return std::string(c.condition) + (c.top ? "AtTheTop" : "AtTheBottom");
}

std::string caseName(const ::testing::TestParamInfo<ContactCase> & info) {
	return caseText(info.param);
}

void PrintTo(const ContactCase & c, std::ostream * os) {
	*os << caseText(c);
}

/*! Widths from 0.1 mm growing by 5 % to 1 mm over 1 cm, the last taking the rest, and the same
	mirrored: both ends of the 2 cm column graded.
*/
std::vector<double> columnWidths() {
	std::vector<double> w;
	double x = 0;
	for (double d = 1e-4; x < 0.01 - 1e-12; d = std::min(1.05 * d, 1e-3)) {
		if (0.01 - x - d < 0.5 * d)
			d = 0.01 - x;
		w.push_back(d);
		x += d;
	}
	w.insert(w.end(), w.rbegin(), w.rend());
	return w;
}

class ContactWithGravity : public ::testing::TestWithParam<ContactCase> {};

} // namespace


TEST_P(ContactWithGravity, SaltColumnComesToTheHydrostaticProfileOfTheWater) {
	const ContactCase & c = GetParam();
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	test::TempDir dir;
	const std::vector<double> widths = columnWidths();
	const std::string last = std::to_string(widths.size() - 1);
	std::string steps;
	for (double w : widths)
		steps += (steps.empty() ? "" : " ") + KOR::FormatString("%1").arg(w, 0, 'g', 12).str();

	test::HeatProject p;
	p.m_module = "BEHeatMoistureSalt";
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">48</KOR:Parameter>";
	p.m_lambdaSelection = "LambdaMoistureDependent";
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
									+ test::simulationFlag("UseStrictMaterialChecks", false)
									+ test::simulationFlag("PreventOverfilling", false)
									+ test::simulationFlag("UseKirchhoffPotential", false)
									+ test::simulationFlag("UseBouyancyLiquid", true);
	p.m_materials = test::materialReference("M", dir.writeFile("M_1.m6", test::readFile(BRICK)));
	p.m_xSteps = "1";
	p.m_ySteps = steps;
	p.m_interfaces = test::detailedInterface("Wetted", {"Wetted"});
	const std::string inner = "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
							  "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n";
	if (std::string(c.condition) == "SolutionContact")
		p.m_boundary = "\t\t\t<BoundaryCondition name=\"Wetted\" type=\"SolutionContact\" kind=\"SurfaceValue\">\n" + inner
					   + "\t\t\t\t<CCReference type=\"SolutionConcentration\">1 mol/kg</CCReference>\n"
						 "\t\t\t</BoundaryCondition>\n";
	else
		p.m_boundary = test::waterContactCondition("Wetted", "SurfaceValue", inner);
	p.m_initial = "\t\t\t<InitialCondition name=\"Solution\" type=\"SolutionMass\">\n"
				  "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"kg/m3\">300</KOR:Parameter>\n"
				  "\t\t\t\t<Reference>1</Reference>\n"
				  "\t\t\t</InitialCondition>\n";
	const std::string side = c.top ? "0 " + last + " 0 " + last : "0 0 0 0";
	p.m_assignments = test::assignment("Material", "Element", "M", "0 0 0 " + last)
					  + test::assignment("InitialCondition", "Element", "Solution", "0 0 0 " + last)
					  + test::assignment("Interface", c.top ? "Top" : "Bottom", "Wetted", side)
					  + test::assignment("Output", "Element", "pressure", "0 0 0 " + last);
	p.m_extraSections = "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
						"\t\t\t<OutputFile name=\"pressure\">\n"
						"\t\t\t\t<Quantity unit=\"Pa\">LiquidPressure</Quantity>\n"
						"\t\t\t\t<TimeType>None</TimeType>\n\t\t\t\t<SpaceType>Single</SpaceType>\n"
						"\t\t\t\t<OutputGrid>hourly</OutputGrid>\n\t\t\t</OutputFile>\n"
						"\t\t</OutputFiles>\n\t</Outputs>\n";
	std::string text = p.text();
	dir.writeFile("salt.sdb", test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb"));
	text.insert(text.find("\t</Init>"), "\t\t<ModelSettingsSalt>\n"
										"\t\t\t<SaltDatabase>${Project Directory}/salt.sdb</SaltDatabase>\n"
										"\t\t\t<SaltSpeciesIDs>NaCl NaCl(aq)</SaltSpeciesIDs>\n"
										"\t\t</ModelSettingsSalt>\n");

	std::vector<double> heights;
	double height = 0;
	{
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, dir.writeFile("column.h6p", text));
			test::runToEnd(model);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		const ModelImpl & m = *ModelImpl::m_self;
		ASSERT_EQ(m.m_nElements, widths.size());
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			heights.push_back(m.m_elements[e].m_yc);
			height = std::max(height, m.m_elements[e].m_yc + 0.5 * m.m_elements[e].m_dy);
		}
	}
	ASSERT_NEAR(height, 0.02, 1e-9);
	const test::Rows pressure = test::readRows(dir.path() + "/column/results/pressure.h6o");
	ASSERT_EQ(pressure.times.size(), 49u);
	const std::vector<double> & end = pressure.values.back();
	ASSERT_EQ(end.size(), heights.size());
	const double rhoG = KOR::RHO_W * KOR::GRAVITY;
	const double water = c.top ? height : 0;
	for (std::size_t e = 0; e < heights.size(); ++e)
		EXPECT_NEAR(end[e], rhoG * (water - heights[e]), 0.01 * rhoG * height) << "element " << e << " at y = "
																				 << heights[e] << " m";
}


INSTANTIATE_TEST_SUITE_P(SaltBalance, ContactWithGravity, ::testing::Values(
	ContactCase{"SolutionContact", true},
	ContactCase{"SolutionContact", false},
	ContactCase{"WaterContact", true},
	ContactCase{"WaterContact", false}), caseName);
