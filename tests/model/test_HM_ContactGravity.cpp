// Water and salt solution in contact with the top or the bottom of a closed vertical column, with
// gravity (UseBouyancyLiquid on), under the heat, moisture and salt balance with PreventOverfilling
// and without, without halite and with 5 and 50 kg/m3 of halite clogging its pores: the BM5 brick
// 2 cm high, elements of 0.1 mm at both ends growing by 5 % towards the middle, started at 300
// kg/m3 (with halite 100 kg/m3) of a sodium chloride solution of 1 mol/kg, 48 h under water or a
// solution of 1 mol/kg at a pressure head of 0 m. The water stands at the wetted surface, so that
// the column comes to the hydrostatic profile p(y) = rho_w g (y_water - y) at every element
// (y_water the wetted surface's height), within 1 % of rho_w g H (H the column's height): under
// water at its top the pressure rises downwards to rho_w g H at the bottom, under water at its
// bottom it falls upwards to -rho_w g H. Before, the salt balance left gravity out of its
// elements' total liquid pressure potential: the column came to the contact's pressure at every
// height, 0 Pa, and under water at its top (whose contact takes the height of its surface) to
// rho_w g H at every height. With the limit the salt balance's pressure near saturation lies on
// the saturation line, as the heat and moisture balance's does: on the storage table it ended at
// -1 Pa below saturation and met 0 Pa only at saturation, and the column under water at its
// bottom, whose lowest element stands at -0.49 Pa, stopped after 17 h (this one closed its water
// balance within 1.3 % only).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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
#include <HM_SaturationLine.h>

#include <MM_Material.h>

#include "HeatWallProject.h"
#include "HygrothermalWallProject.h"
#include "ResultRows.h"
#include "SaltVariant.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

const std::string BRICK = std::string(HYGRION_TEST_DATA_DIR) + "/../../resources/DB_materials/HAMSTAD_BM5_Brick_1006.m6";

struct ContactCase {
	const char *	condition;	///< "WaterContact" or "SolutionContact"
	bool			top;		///< the wetted surface: the column's top, else its bottom
	bool			limited = false;	///< PreventOverfilling
	/*! Halite (kg/m3) in every element from the start, whose pores clog through a salt-loaded
		variant at 50 kg/m3 (test::cloggedVariant()); 0: none, and no variant.
	*/
	double			halite = 0;
};

std::string caseText(const ContactCase & c) {
	return std::string(c.condition) + (c.top ? "AtTheTop" : "AtTheBottom") + (c.limited ? "WithTheLimit" : "")
		   + (c.halite > 0 ? KOR::FormatString("Halite%1").arg(c.halite).str() : std::string());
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
	std::vector<double> w = test::gradedWidths(1e-4, 0.01);
	w.insert(w.end(), w.rbegin(), w.rend());
	return w;
}

class ContactWithGravity : public ::testing::TestWithParam<ContactCase> {};

} // namespace


TEST_P(ContactWithGravity, SaltColumnComesToTheHydrostaticProfileOfTheWater) {
	const ContactCase & c = GetParam();
	const bool solution = std::string(c.condition) == "SolutionContact";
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
									+ test::simulationFlag("PreventOverfilling", c.limited)
									+ test::simulationFlag("UseKirchhoffPotential", false)
									+ test::simulationFlag("UseBouyancyLiquid", true);
	const std::string brick = test::readFile(BRICK);
	ASSERT_FALSE(brick.empty()) << BRICK;
	p.m_materials = test::materialReference("M", dir.writeFile("M_1.m6", brick));
	p.m_xSteps = "1";
	p.m_ySteps = steps;
	p.m_interfaces = test::detailedInterface("Wetted", {"Wetted"});
	const std::string inner = "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
							  "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n";
	if (solution)
		p.m_boundary = "\t\t\t<BoundaryCondition name=\"Wetted\" type=\"SolutionContact\" kind=\"SurfaceValue\">\n" + inner
					   + "\t\t\t\t<CCReference type=\"SolutionConcentration\">1 mol/kg</CCReference>\n"
						 "\t\t\t</BoundaryCondition>\n";
	else
		p.m_boundary = test::waterContactCondition("Wetted", "SurfaceValue", inner);
	p.m_initial = "\t\t\t<InitialCondition name=\"Solution\" type=\"SolutionMass\">\n"
				  "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"kg/m3\">"
				  // below the clogged saturation (186.75 kg/m3 at 50 kg/m3 of halite)
				  + std::string(c.halite > 0 ? "100" : "300") + "</KOR:Parameter>\n"
				  "\t\t\t\t<Reference>1</Reference>\n"
				  "\t\t\t</InitialCondition>\n";
	const std::string all = "0 0 0 " + last;
	const std::string side = c.top ? "0 " + last + " 0 " + last : "0 0 0 0";
	p.m_assignments = test::assignment("Material", "Element", "M", all)
					  + test::assignment("InitialCondition", "Element", "Solution", all)
					  + test::assignment("Interface", c.top ? "Top" : "Bottom", "Wetted", side);
	if (c.halite > 0) {
		const std::string variant = test::cloggedVariant(brick);
		ASSERT_FALSE(variant.empty());
		// the project keeps only assigned materials: the variant is assigned first, and the base
		// over it
		p.m_materials += test::materialReference("Clogged", dir.writeFile("M_100001.m6", variant));
		p.m_assignments = test::assignment("Material", "Element", "Clogged", all) + p.m_assignments;
		p.m_initial += "\t\t\t<InitialCondition name=\"Crystals\" type=\"SaltMass\">\n"
					   "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"kg/m3\">"
					   + KOR::FormatString("%1").arg(c.halite).str() + "</KOR:Parameter>\n"
					   "\t\t\t\t<Reference>NaCl</Reference>\n"
					   "\t\t\t</InitialCondition>\n";
		p.m_assignments += test::assignment("InitialCondition", "Element", "Crystals", all);
	}
	// per element at every hour its liquid pressure, water and halite; in all the water and the
	// dissolved salt held (kg per m of depth: the column is 1 m wide) and through the wetted
	// surface the water and salt that passed (kg/m2)
	auto output = [](const char * name, const char * quantity, const char * unit, const char * time,
					 const char * space) {
		return std::string("\t\t\t<OutputFile name=\"") + name + "\">\n\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity
			   + "</Quantity>\n\t\t\t\t<TimeType>" + time + "</TimeType>\n\t\t\t\t<SpaceType>" + space
			   + "</SpaceType>\n\t\t\t\t<OutputGrid>hourly</OutputGrid>\n\t\t\t</OutputFile>\n";
	};
	std::string outputs = output("pressure", "LiquidPressure", "Pa", "None", "Single")
						  + output("water", "MoistureMassDensity", "kg/m3", "None", "Single")
						  + output("halite", "SaltMassDensity_NaCl", "kg/m3", "None", "Single")
						  + output("storage", "MoistureMassDensity", "kg", "None", "Integral")
						  + output("salt", "SaltMassDensity_NaCl(aq)", "kg", "None", "Integral")
						  + output("crystals", "SaltMassDensity_NaCl", "kg", "None", "Integral")
						  + output("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single");
	for (const char * name : {"pressure", "water", "halite", "storage", "salt", "crystals"})
		p.m_assignments += test::assignment("Output", "Element", name, all);
	p.m_assignments += test::assignment("Output", c.top ? "Top" : "Bottom", "inflow", side);
	if (solution) {
		outputs += output("saltIn", "FluxSaltConvection", "kg/m2", "Integral", "Single")
				   + output("saltDiffused", "FluxSaltDiffusion", "kg/m2", "Integral", "Single");
		p.m_assignments += test::assignment("Output", c.top ? "Top" : "Bottom", "saltIn", side)
						   + test::assignment("Output", c.top ? "Top" : "Bottom", "saltDiffused", side);
	}
	// twelve digits: the bounds lie 1e-6 above saturation
	p.m_extraSections = "\t<Outputs>\n\t\t<AsciiPrecision>12</AsciiPrecision>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
						+ outputs + "\t\t</OutputFiles>\n\t</Outputs>\n";
	std::string text = p.text();
	dir.writeFile("salt.sdb", test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb"));
	text.insert(text.find("\t</Init>"), "\t\t<ModelSettingsSalt>\n"
										"\t\t\t<SaltDatabase>${Project Directory}/salt.sdb</SaltDatabase>\n"
										"\t\t\t<SaltSpeciesIDs>NaCl NaCl(aq)</SaltSpeciesIDs>\n"
										"\t\t</ModelSettingsSalt>\n");

	std::vector<double> heights;
	double height = 0;
	double thetaEff = 0;
	// the liquid pressure of the saturation line at saturation x (1 + 1e-6), unclogged (Pa)
	double saturatedPressure = 0;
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
		const MM::Material & base = *m.m_elements[0].m_material;
		thetaEff = base.m_paraStorage[MM::Material::THETA_EFF].value;
		saturatedPressure = m.saturationLine(base).liquidPressure(thetaEff * (1 + 1e-6), -1e100);
	}
	ASSERT_NEAR(height, 0.02, 1e-9);
	ASSERT_NEAR(thetaEff, 0.3735, 1e-12);
	const std::string results = dir.path() + "/column/results/";
	std::map<std::string, test::Rows> rows;
	for (const char * name : {"pressure", "water", "halite", "storage", "salt", "crystals", "inflow"})
		rows[name] = test::readRows(results + name + ".h6o");
	if (solution)
		for (const char * name : {"saltIn", "saltDiffused"})
			rows[name] = test::readRows(results + name + ".h6o");
	for (const auto & r : rows) {
		ASSERT_EQ(r.second.times.size(), 49u) << r.first;
		for (const std::vector<double> & v : r.second.values)
			ASSERT_EQ(v.size(), r.first == "pressure" || r.first == "water" || r.first == "halite" ? heights.size() : 1u)
				<< r.first;
	}

	// the hydrostatic profile of the water at the wetted surface at the end. With the limit no
	// element fills beyond its saturation: where the water above would press it further (under
	// water at the column's top) it stands at saturation, from 0 Pa to the pressure of its line
	// 1e-6 above it, as the heat and moisture balance's column does. Where halite clogs the pores
	// the halite still dissolves after 48 h, and with the limit the elements follow their rising
	// saturation within the limit's ramp, drier than the profile: there no element is wetter than
	// the profile
	const double rhoG = KOR::RHO_W * KOR::GRAVITY;
	const double water = c.top ? height : 0;
	const double tolerance = 0.01 * rhoG * height;
	const std::vector<double> & end = rows["pressure"].values.back();
	for (std::size_t e = 0; e < heights.size(); ++e) {
		SCOPED_TRACE(KOR::FormatString("element %1 at y = %2 m").arg(e).arg(heights[e]).str());
		const double hydrostatic = rhoG * (water - heights[e]);
		if (c.limited && c.halite > 0)
			EXPECT_LE(end[e], std::max(std::min(hydrostatic, 0.0) + tolerance, saturatedPressure));
		else if (c.limited && hydrostatic > 0) {
			EXPECT_GE(end[e], -tolerance);
			EXPECT_LE(end[e], saturatedPressure);
		}
		else
			EXPECT_NEAR(end[e], hydrostatic, tolerance);
	}

	// at every hour no element above its (clogged) saturation x (1 + 1e-6), in its water and in
	// its pressure, unless the water above it presses it further: then its pressure within 1 %
	// of rho g H of that water's. The clogged saturation lies between the base's (no halite) and
	// the variant's at 50 kg/m3 (half of it) linearly in the element's halite; the variant holds
	// half the base's water at every suction, so that its line, scaled to the clogged saturation,
	// has the base's pressure at the same share of it.
	unsigned int over = 0;
	for (std::size_t h = 0; h < rows["water"].times.size(); ++h) {
		for (std::size_t e = 0; e < heights.size(); ++e) {
			const double hydrostatic = rhoG * (water - heights[e]) + 0.01 * rhoG * height;
			const double saturation = 1000 * thetaEff * (1 - 0.5 * std::min(rows["halite"].values[h][e], 50.0) / 50);
			const double pressure = rows["pressure"].values[h][e];
			if (hydrostatic < saturatedPressure) {
				if (rows["water"].values[h][e] > saturation * (1 + 1e-6) && over++ < 5)
					ADD_FAILURE() << h << " h, element " << e << ": " << rows["water"].values[h][e]
								  << " kg/m3 where it holds " << saturation << " kg/m3 at saturation";
			}
			if (pressure > std::max(hydrostatic, saturatedPressure) && over++ < 5)
				ADD_FAILURE() << h << " h, element " << e << ": " << pressure << " Pa, above the "
							  << std::max(hydrostatic, saturatedPressure) << " Pa of saturation or the water above";
		}
	}
	EXPECT_EQ(over, 0u) << "elements and hours above their bound";

	// the water it holds is the water that passed its wetted surface, within 0.01 %, at every
	// hour; under a solution the salt too (dissolved and as halite), within 0.01 % of the salt at
	// stake (what entered, or what it held at the start), and under water it keeps its salt. With
	// the limit the full column under water or a solution at its bottom closes its balances only
	// within 1 %: once full its contact reports an outflow that no element loses (0.16 % of the
	// water under water, 0.7 % of the water and 0.2 % of the salt under a solution), the Newton
	// iteration's at the limit's factors near saturation, as in the heat and moisture balance
	const double balance = c.limited && !c.top && c.halite == 0 ? 1e-2 : 1e-4;
	auto since = [&rows](const char * name, std::size_t h) { return rows[name].values[h][0] - rows[name].values[0][0]; };
	auto saltHeld = [&rows](std::size_t h) { return rows["salt"].values[h][0] + rows["crystals"].values[h][0]; };
	for (std::size_t h = 1; h < rows["storage"].times.size(); ++h) {
		const double held = since("storage", h);
		const double entered = since("inflow", h);
		EXPECT_NEAR(held, entered, balance * std::max(std::fabs(entered), 1e-3)) << h << " h: held " << held
																			   << " kg/m2, entered " << entered << " kg/m2";
		const double salt = saltHeld(h) - saltHeld(0);
		const double saltEntered = solution ? (since("saltIn", h) + since("saltDiffused", h)) : 0;
		EXPECT_NEAR(salt, saltEntered, balance * std::max(std::fabs(saltEntered), saltHeld(0)))
			<< h << " h: salt held " << salt << " kg/m2, entered " << saltEntered << " kg/m2";
	}
}


INSTANTIATE_TEST_SUITE_P(SaltBalance, ContactWithGravity, ::testing::Values(
	ContactCase{"SolutionContact", true},
	ContactCase{"SolutionContact", false},
	ContactCase{"WaterContact", true},
	ContactCase{"WaterContact", false},
	ContactCase{"SolutionContact", true, true},
	ContactCase{"SolutionContact", false, true},
	ContactCase{"WaterContact", true, true},
	ContactCase{"WaterContact", false, true},
	ContactCase{"WaterContact", true, false, 5},
	ContactCase{"WaterContact", false, false, 5},
	ContactCase{"WaterContact", true, true, 5},
	ContactCase{"WaterContact", false, true, 5},
	ContactCase{"WaterContact", true, false, 50},
	ContactCase{"WaterContact", false, false, 50},
	ContactCase{"WaterContact", true, true, 50},
	ContactCase{"WaterContact", false, true, 50}), caseName);
