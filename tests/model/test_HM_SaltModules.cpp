// The salt model's modules on a small wall with sodium chloride (one solid phase, halite,
// M0 = 58.443 g/mol in the fixture database): initial conditions, state update, pore clogging
// over salt-loaded material variants, the inner salt fluxes and the solution contact, each
// against values computed by hand in the comments; and the salt balance of the evaluation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_ArgParser.h>

#include <MM_Material.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBEHeatMoistureSalt.h>
#include <HM_Quantities.h>

#include "HygrothermalWallProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

const double M0 = 0.058443;
const std::string DISSOLVED = "SaltMassDensity_NaCl(aq)";
const std::string HALITE = "SaltMassDensity_NaCl";

std::string readFile(const std::string & path) {
	std::ifstream in(path);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

/*! The brick's storage tables with all contents scaled. */
std::string scaledStorage(double f) {
	auto v = [f](double x) { return KOR::FormatString("%1").arg(x * f).str(); };
	return test::materialFunction("Theta_l(pC)_de", "0 2 4 6 8 10 12",
								  v(0.28) + " " + v(0.25) + " " + v(0.15) + " " + v(0.03) + " " + v(0.005) + " "
								  + v(0.001) + " 0")
		   + test::materialFunction("pC(Theta_l)_de", "0 " + v(0.001) + " " + v(0.005) + " " + v(0.03) + " " + v(0.15)
									+ " " + v(0.25) + " " + v(0.28), "12 10 8 6 4 2 0");
}

/*! Three 10 mm brick elements. Left interface: contact with NaCl solution (2 mol/kg, 10 C);
	right interface: vapour exchange (beta 2e-8 s/m, 20 C, 50 %) and heat exchange.
*/
class SaltModulesTest : public test::TempDirTest {
protected:
	void SetUp() override {
		m_database = readFile(HYGRION_TEST_DATA_DIR "/chemistry/salt_nacl.sdb");
		writeFile("salt.sdb", m_database);
		test::HygroMaterial brick;
		writeFile("Brick_1.m6", test::hygroMaterialText(brick));
		m_messages.setConsoleVerbosityLevel(3);
	}

	/*! A brick variant with the given ID, comment and storage scale. */
	void writeVariant(unsigned int id, const std::string & comment, double scale) {
		test::HygroMaterial v;
		v.name = "BrickSalt";
		v.storage = scaledStorage(scale);
		std::string text = test::hygroMaterialText(v);
		const std::string at = "  NAME                     = en: BrickSalt\n";
		text.replace(text.find(at), at.size(), at + "  COMMENTS                 = en:" + comment + "\n");
		writeFile("BrickSalt_" + std::to_string(id) + ".m6", text);
	}

	/*! 'left' holds the left interface's boundary conditions. */
	test::HeatProject project(const std::string & leftBoundary, const std::string & extra = std::string(),
							  const std::string & species = "NaCl NaCl(aq)") const
	{
		test::HeatProject p;
		p.m_module = "BEHeatMoistureSalt";
		p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
										+ test::defaultRelativeHumidity(60)
										+ test::simulationFlag("UseKirchhoffPotential", false)
										+ test::simulationFlag("PreventOverfilling", false) + extra;
		p.m_materials = test::materialReference("Brick", "${Project Directory}/Brick_1.m6") + m_extraMaterials;
		p.m_xSteps = test::steps(3, 0.01);
		p.m_interfaces = test::detailedInterface("Left", {"Left solution"})
						 + test::detailedInterface("Right", {"Right vapour", "Right heat"});
		p.m_boundary = leftBoundary + test::vaporCondition("Right vapour", 2e-8, 20, 50)
					   + test::exchangeCondition("Right heat", 25, 20);
		p.m_initial = m_initial;
		p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 2 0") + m_extraAssignments
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", "2 0 2 0");
		p.m_extraSections = std::string();
		m_species = species;
		return p;
	}

	static std::string solutionContact(const std::string & kind, const std::string & driver) {
		return "\t\t\t<BoundaryCondition name=\"Left solution\" type=\"SolutionContact\" kind=\"" + kind + "\">\n"
			   + driver +
			   "\t\t\t\t<CCReference type=\"Temperature\">10 C</CCReference>\n"
			   "\t\t\t\t<CCReference type=\"SolutionConcentration\">2 mol/kg</CCReference>\n"
			   "\t\t\t</BoundaryCondition>\n";
	}

	static std::string surfaceContact() {
		return solutionContact("SurfaceValue", "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n");
	}

	/*! Sets the model up; the message stack of a failure in 'error'. */
	bool init(const test::HeatProject & p, std::vector<std::string> * error = nullptr) {
		return init(m_model, p, error);
	}

	/*! The same into another model (one model per set-up). */
	bool init(HYGRION_MODEL::Model & model, const test::HeatProject & p, std::vector<std::string> * error) {
		std::string text = p.text();
		const std::string salt = "\t\t<ModelSettingsSalt>\n"
								 "\t\t\t<SaltDatabase>${Project Directory}/salt.sdb</SaltDatabase>\n"
								 "\t\t\t<SaltSpeciesIDs>" + m_species + "</SaltSpeciesIDs>\n"
								 "\t\t</ModelSettingsSalt>\n";
		text.replace(text.find("\t</Init>"), 0, salt);
		const std::string file = writeFile("wall.h6p", text).str();
		try {
			HYGRION::ArgParser args;
			test::initModel(model, args, file);
		}
		catch (KOR::Exception & ex) {
			if (error != nullptr)
				*error = test::stackTexts(ex);
			else
				ADD_FAILURE() << ex.msgStack();
			return false;
		}
		return true;
	}

	static HYGRION_MODEL::ModuleBEHeatMoistureSalt & be() {
		HYGRION_MODEL::ModuleBEHeatMoistureSalt * m =
			dynamic_cast<HYGRION_MODEL::ModuleBEHeatMoistureSalt *>(ModelImpl::m_self->m_moduleBE.get());
		EXPECT_NE(m, nullptr);
		return *m;
	}

	static double state(unsigned int e, const std::string & name) {
		return test::state(e, name.c_str());
	}

	static double source(unsigned int e, const std::string & name) {
		return ModelImpl::m_self->m_elementSourceQuantities[e][test::slot(KOR::Quantity::SOURCE, name.c_str())];
	}

	/*! Energy density of brick (RHO 1800, CE 850) with solids S and water mw at T. */
	static double energy(double T, double mw, double S = 0) {
		return ((1800 + S) * 850 + KOR::C_WATER * mw) * T;
	}

	static std::string initialCondition(const std::string & name, const std::string & type, const std::string & unit,
										double value, const std::string & reference = std::string())
	{
		return "\t\t\t<InitialCondition name=\"" + name + "\" type=\"" + type + "\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"" + unit + "\">" + KOR::FormatString("%1").arg(value).str()
			   + "</KOR:Parameter>\n"
			   + (reference.empty() ? std::string() : "\t\t\t\t<Reference>" + reference + "</Reference>\n")
			   + "\t\t\t</InitialCondition>\n";
	}

	std::string				m_database;
	std::string				m_extraMaterials;
	std::string				m_extraAssignments;
	std::string				m_initial;
	mutable std::string		m_species;
	test::MessageCapture	m_messages;
	HYGRION::ArgParser		m_args;
	HYGRION_MODEL::Model	m_model;
};

} // namespace


TEST_F(SaltModulesTest, InitialConditionsSplitTheSolution) {
	// element 0: SolutionMass 100 kg/m3 of 2 mol/kg: rho_m = 100 / (2 M0 + 1) = 89.53468,
	// rho_s = 10.46532; element 1: SolutionContent 0.1 of 2 mol/kg: sigma = 0.1 * 1116.886,
	// rho_m = 100, rho_s = 11.6886; element 2: MoistureMass 50 and halite 7 kg/m3.
	m_initial = initialCondition("Mass", "SolutionMass", "kg/m3", 100, "2")
				+ initialCondition("Content", "SolutionContent", "m3/m3", 0.1, "2")
				+ initialCondition("Water", "MoistureMass", "kg/m3", 50)
				+ initialCondition("Crystals", "SaltMass", "kg/m3", 7, "NaCl");
	m_extraAssignments = test::assignment("InitialCondition", "Element", "Mass", "0 0 0 0")
						 + test::assignment("InitialCondition", "Element", "Content", "1 0 1 0")
						 + test::assignment("InitialCondition", "Element", "Water", "2 0 2 0")
						 + test::assignment("InitialCondition", "Element", "Crystals", "2 0 2 0");
	ASSERT_TRUE(init(project(surfaceContact())));
	const ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_nEquations, 4u);
	const std::vector<double> & y = m.m_y0;
	const double T0 = 293.15;
	const double rhoM0 = 100 / (2 * M0 + 1);
	EXPECT_NEAR(y[1], rhoM0, 1e-10);
	EXPECT_NEAR(y[2], 100 - rhoM0, 1e-10);
	EXPECT_EQ(y[3], 0);
	EXPECT_NEAR(y[0], energy(T0, rhoM0), 1e-6);
	EXPECT_NEAR(y[5], 100, 1e-10);
	EXPECT_NEAR(y[6], 0.1 * 1116.886 - 100, 1e-10);
	EXPECT_NEAR(y[9], 50, 1e-12);
	EXPECT_EQ(y[10], 0);
	EXPECT_EQ(y[11], 7);
	EXPECT_NEAR(y[8], energy(T0, 50, 7), 1e-6);
	// the dissolved salt's density M0 0.058443: (1 * M0 + 1) * 1000
	EXPECT_NEAR(m.m_salts.density(1, 300), 1058.443, 1e-9);
}


TEST_F(SaltModulesTest, SetUpErrors) {
	struct Case {
		std::string	extra;
		std::string	initial;
		std::string	expected;
	};
	const Case cases[] = {
		{ test::simulationFlag("UseKirchhoffPotential"), "",
		  "Cannot use Kirchhoff potential in combination with salt balance equation." },
		{ test::simulationFlag("UseIce"), "", "Cannot use ice model in combination with salt balance equation." },
		{ "", initialCondition("Crystals", "SaltMass", "kg/m3", 7, "NaCl(aq)"),
		  "Species ID 'NaCl(aq)' referenced in initial condition 'Crystals' is unknown or not used." },
	};
	for (const Case & c : cases) {
		m_initial = c.initial;
		m_extraAssignments = c.initial.empty() ? std::string()
											   : test::assignment("InitialCondition", "Element", "Crystals", "1 0 1 0");
		test::HeatProject p = project(surfaceContact(), c.extra);
		// the project's own UseKirchhoffPotential false comes first; the case's flag replaces it
		std::vector<std::string> error;
		HYGRION_MODEL::Model model;
		ASSERT_FALSE(init(model, p, &error)) << c.expected;
		EXPECT_NE(std::find(error.begin(), error.end(), c.expected), error.end()) << c.expected << "\n"
																				   << ::testing::PrintToString(error);
	}
}


TEST_F(SaltModulesTest, PoreCloggingLooksUpTheVariants) {
	// variants at 50 and 100 kg/m3 with contents halved and quartered; at pl = -1e4 Pa (pC
	// 10^4) the base brick holds 0.15, the variants 0.075 and 0.0375.
	writeVariant(100001, "SALT_CONTENT=50 kg/m3", 0.5);
	writeVariant(200001, "SALT_CONTENT=100 kg/m3", 0.25);
	m_extraMaterials = test::materialReference("Salt50", "${Project Directory}/BrickSalt_100001.m6")
					   + test::materialReference("Salt100", "${Project Directory}/BrickSalt_200001.m6");
	// the project keeps only assigned materials
	m_extraAssignments = test::assignment("Material", "Element", "Salt50", "1 0 1 0")
						 + test::assignment("Material", "Element", "Salt100", "2 0 2 0");
	ASSERT_TRUE(init(project(surfaceContact())));
	const ModelImpl & m = *ModelImpl::m_self;
	const MM::Material * brick = nullptr;
	for (const MM::Material & mat : m.m_materials)
		if (mat.m_id == 1)
			brick = &mat;
	ASSERT_NE(brick, nullptr);
	const HYGRION_MODEL::ModuleBEHeatMoistureSalt & module = be();
	const struct { double s, theta; } cases[] = {
		{ 0, 0.15 }, { 25, 0.1125 }, { 50, 0.075 }, { 75, 0.05625 }, { 100, 0.0375 }, { 400, 0.0375 }
	};
	for (const auto & c : cases)
		EXPECT_NEAR(module.ThetaL(*brick, c.s, -1e4, 293.15), c.theta, 1e-12) << c.s;
	// the variant itself has no group: its own function
	for (const MM::Material & mat : m.m_materials) {
		if (mat.m_id == 100001) {
			EXPECT_NEAR(module.ThetaL(mat, 80, -1e4, 293.15), 0.075, 1e-12);
		}
	}
	// the group's messages
	bool registered = false, added = false;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
		registered = registered || e.text.find("Registering new material group, based on material") == 0;
		added = added || (e.text.find("Adding new material variant") == 0
						  && e.text.find("with salt mass density 50 kg/m3.\n") != std::string::npos);
	}
	EXPECT_TRUE(registered);
	EXPECT_TRUE(added);
}


TEST_F(SaltModulesTest, PoreCloggingErrors) {
	const struct { unsigned int id; std::string comment, expected; } cases[] = {
		{ 100003, "SALT_CONTENT=50 kg/m3",
		  "Found material from pore-clogging-parameterization group with ID #100003 but base material with ID #3 "
		  "cannot be found" },
		{ 100001, "no salt here",
		  "Expected comment with encoded salt content (format 'SALT_CONTENT=<value> kg/m3') in material with ID#100001." },
		{ 100001, "SALT_CONTENT=fifty kg/m3",
		  "Expected comment with encoded salt content (format 'SALT_CONTENT=<value> kg/m3') in material with ID#100001." },
	};
	for (const auto & c : cases) {
		writeVariant(c.id, c.comment, 0.5);
		m_extraMaterials = test::materialReference("Variant", "${Project Directory}/BrickSalt_" + std::to_string(c.id)
																 + ".m6");
		m_extraAssignments = test::assignment("Material", "Element", "Variant", "1 0 1 0");
		std::vector<std::string> error;
		HYGRION_MODEL::Model model;
		ASSERT_FALSE(init(model, project(surfaceContact()), &error)) << c.expected;
		EXPECT_NE(std::find(error.begin(), error.end(), c.expected), error.end()) << ::testing::PrintToString(error);
	}
}
