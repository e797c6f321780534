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
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

// In kg/mol, unlike the g/mol of the database, so that molality times M0 is the salt mass per mass
// of water: 2 mol/kg gives 2 * 0.058443 = 0.116886 kg/kg.
const double M0 = 0.058443;
const std::string DISSOLVED = "SaltMassDensity_NaCl(aq)";
const std::string HALITE = "SaltMassDensity_NaCl";

// A file that cannot be opened yields an empty string rather than an error, because the failed
// read leaves the string stream empty.
std::string readFile(const std::string & path) {
	std::ifstream in(path);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

/*! The brick's storage tables with all contents scaled. */
std::string scaledStorage(double f) {
	// The factor is applied to both tables, since the second is the inverse of the first and has
	// to stay so. The pC values are left alone: with f = 0.5 the content at pC 4 drops from 0.15
	// to 0.075, and the inverse then lists 0.075 at pC 4.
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
		// The text is kept as a member so that a test can cut a block out of it and write the
		// result over salt.sdb before it sets up another model.
		m_database = readFile(HYGRION_TEST_DATA_DIR "/chemistry/salt_nacl.sdb");
		writeFile("salt.sdb", m_database);
		test::HygroMaterial brick;
		writeFile("Brick_1.m6", test::hygroMaterialText(brick));
		m_messages.setConsoleVerbosityLevel(3);
	}

	/*! A brick variant with the given ID, comment and storage scale. */
	void writeVariant(unsigned int id, const std::string & comment, double scale) {
		// Apart from name, comment and storage function the variant keeps the defaults of the base
		// brick, so differences in liquid content come from the scale alone. The ID does not go
		// into the material text but into the file name, so the two have to be chosen together by
		// the caller.
		test::HygroMaterial v;
		v.name = "BrickSalt";
		v.storage = scaledStorage(scale);
		std::string text = test::hygroMaterialText(v);
		// Anchor for the insertion: the comment line is placed directly below the name. The text
		// has to match the generated one character by character, otherwise find() returns npos and
		// replace() throws std::out_of_range.
		const std::string at = "  NAME                     = en: BrickSalt\n";
		text.replace(text.find(at), at.size(), at + "  COMMENTS                 = en:" + comment + "\n");
		writeFile("BrickSalt_" + std::to_string(id) + ".m6", text);
	}

	/*! 'left' holds the left interface's boundary conditions. */
	test::HeatProject project(const std::string & leftBoundary, const std::string & extra = std::string(),
							  const std::string & species = "NaCl NaCl(aq)") const
	{
		// Reads m_initial, m_extraMaterials and m_extraAssignments, so a test has to fill these
		// before the call; later changes to them do not reach the returned project. Changes to the
		// returned object itself still count until init() turns it into text.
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
		// The brick covers all three elements (columns 0 to 2). The extra assignments follow it
		// and may name the same elements again, as the variant tests do for elements 1 and 2.
		p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 2 0") + m_extraAssignments
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", "2 0 2 0");
		p.m_extraSections = std::string();
		// HeatProject is not given the species here; they wait in the fixture until init() writes
		// them into the salt settings. The last project() call before init() therefore decides
		// which species are used.
		m_species = species;
		return p;
	}

	// The name is fixed, because project() refers to the left condition by it. The driver is the
	// kind's own reference: a pressure head for SurfaceValue and HydrostaticProfile, a water flux
	// for ImposedFlux. Temperature and concentration are the same for all kinds, so inflow arrives
	// with 283.15 K and 2 mol/kg.
	static std::string solutionContact(const std::string & kind, const std::string & driver) {
		return "\t\t\t<BoundaryCondition name=\"Left solution\" type=\"SolutionContact\" kind=\"" + kind + "\">\n"
			   + driver +
			   "\t\t\t\t<CCReference type=\"Temperature\">10 C</CCReference>\n"
			   "\t\t\t\t<CCReference type=\"SolutionConcentration\">2 mol/kg</CCReference>\n"
			   "\t\t\t</BoundaryCondition>\n";
	}

	static std::string surfaceContact() {
		// A head of 0 m puts the surface at zero liquid pressure, so the direction of flow depends
		// on the sign of the element's pressure potential alone.
		return solutionContact("SurfaceValue", "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n");
	}

	/*! Sets the model up; the message stack of a failure in 'error'. */
	bool init(const test::HeatProject & p, std::vector<std::string> * error = nullptr) {
		return init(m_model, p, error);
	}

	/*! The same into another model (one model per set-up). */
	bool init(HYGRION_MODEL::Model & model, const test::HeatProject & p, std::vector<std::string> * error) {
		// The project is turned into text first and the salt settings are spliced in afterwards,
		// as the last block inside the Init section. The database path points to the copy in the
		// test directory, so whatever salt.sdb holds at this moment is what the model gets.
		std::string text = p.text();
		const std::string salt = "\t\t<ModelSettingsSalt>\n"
								 "\t\t\t<SaltDatabase>${Project Directory}/salt.sdb</SaltDatabase>\n"
								 "\t\t\t<SaltSpeciesIDs>" + m_species + "</SaltSpeciesIDs>\n"
								 "\t\t</ModelSettingsSalt>\n";
		// A replacement of length 0 is a pure insertion: the closing tag stays and ends up behind
		// the new block.
		text.replace(text.find("\t</Init>"), 0, salt);
		const std::string file = writeFile("wall.h6p", text).str();
		try {
			HYGRION::ArgParser args;
			// another model than the fixture's, which may hold the project's result folder
			if (&model == &m_model)
				test::initModel(model, args, file);
			else
				test::initModel(model, args, file, "other_model");
		}
		catch (KOR::Exception & ex) {
			// With 'error' given a failure is an expected result: the texts are handed over and
			// the test goes on to check them. Without it the failure is reported here with its
			// full message stack, as the bare false of the return value would not tell the cause.
			if (error != nullptr)
				*error = test::stackTexts(ex);
			else
				ADD_FAILURE() << ex.msgStack();
			return false;
		}
		return true;
	}

	// Goes through the static ModelImpl::m_self and not through m_model. Tests that set up a
	// second model rely on this to reach the module of that newer model.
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
		// Slots are resolved by name, so the tests do not depend on the order in which the modules
		// registered their quantities.
		return ModelImpl::m_self->m_elementSourceQuantities[e][test::slot(KOR::Quantity::SOURCE, name.c_str())];
	}

	/*! Energy density of brick (RHO 1800, CE 850) with solids S and water mw at T. */
	static double energy(double T, double mw, double S = 0) {
		// The energy counts from 0 K, and the solid salt has the same 850 J/kgK as the brick: S =
		// 7 gives (1800 + 7) * 850 = 1535950 J/m3K before the water term. Dissolved salt is no
		// argument because it adds nothing to the heat capacity; the tests get their temperature
		// back from this value even with salt in solution.
		return ((1800 + S) * 850 + KOR::C_WATER * mw) * T;
	}

	static std::string initialCondition(const std::string & name, const std::string & type, const std::string & unit,
										double value, const std::string & reference = std::string())
	{
		// The reference has two meanings, depending on the type: a molality such as "2" for the
		// solution types, a species ID such as "NaCl" for SaltMass. If it is empty, the tag is
		// left out altogether.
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
	// Mutable because the const method project() stores the species here for the later init().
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
	// Element 2 gets two conditions, water and crystals, which have to add up in the state rather
	// than replace each other.
	m_extraAssignments = test::assignment("InitialCondition", "Element", "Mass", "0 0 0 0")
						 + test::assignment("InitialCondition", "Element", "Content", "1 0 1 0")
						 + test::assignment("InitialCondition", "Element", "Water", "2 0 2 0")
						 + test::assignment("InitialCondition", "Element", "Crystals", "2 0 2 0");
	ASSERT_TRUE(init(project(surfaceContact())));
	const ModelImpl & m = *ModelImpl::m_self;
	// Four balances per element, in the order energy, water, dissolved salt, halite. The value k
	// of element e is thus y[4 * e + k]; y[9], for example, is the water of element 2 and y[11]
	// its halite.
	ASSERT_EQ(m.m_nEquations, 4u);
	const std::vector<double> & y = m.m_y0;
	// None of the conditions gives a temperature, so all elements are expected to start at 20 C.
	const double T0 = 293.15;
	const double rhoM0 = 100 / (2 * M0 + 1);
	EXPECT_NEAR(y[1], rhoM0, 1e-10);
	EXPECT_NEAR(y[2], 100 - rhoM0, 1e-10);
	// Compared exactly: without a SaltMass condition the solid must be 0 and not a rounding
	// remainder.
	EXPECT_EQ(y[3], 0);
	EXPECT_NEAR(y[0], energy(T0, rhoM0), 1e-6);
	EXPECT_NEAR(y[5], 100, 1e-10);
	// A solution of 2 mol/kg has 1000 * (1 + 2 * M0) = 1116.886 kg/m3. A content of 0.1 is
	// therefore 111.6886 kg/m3, of which 100 is water and the remaining 11.6886 salt.
	EXPECT_NEAR(y[6], 0.1 * 1116.886 - 100, 1e-10);
	EXPECT_NEAR(y[9], 50, 1e-12);
	EXPECT_EQ(y[10], 0);
	EXPECT_EQ(y[11], 7);
	// The 7 kg/m3 of crystals take part in the heat capacity, so the initial energy has to include
	// them; otherwise the first state update would return a temperature other than 20 C.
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
	// In the last case NaCl(aq) is a species of the model, but a dissolved one. A SaltMass
	// condition needs a solid phase, so the ID has to be refused although it is listed in the salt
	// settings.
	const Case cases[] = {
		{ test::simulationFlag("UseKirchhoffPotential"), "",
		  "Cannot use Kirchhoff potential in combination with salt balance equation." },
		{ test::simulationFlag("UseIce"), "", "Cannot use ice model in combination with salt balance equation." },
		{ "", initialCondition("Crystals", "SaltMass", "kg/m3", 7, "NaCl(aq)"),
		  "Species ID 'NaCl(aq)' referenced in initial condition 'Crystals' is unknown or not used." },
	};
	for (const Case & c : cases) {
		m_initial = c.initial;
		// The condition is assigned just in the case that defines one, so the flag cases do not
		// fail over a reference to an unknown condition instead of the expected message.
		m_extraAssignments = c.initial.empty() ? std::string()
											   : test::assignment("InitialCondition", "Element", "Crystals", "1 0 1 0");
		test::HeatProject p = project(surfaceContact(), c.extra);
		// the project's own UseKirchhoffPotential false comes first; the case's flag replaces it
		std::vector<std::string> error;
		HYGRION_MODEL::Model model;
		ASSERT_FALSE(init(model, p, &error)) << c.expected;
		// The expected text may sit at any level of the message stack, but it has to equal one
		// entry completely; a partial match does not count.
		EXPECT_NE(std::find(error.begin(), error.end(), c.expected), error.end()) << c.expected << "\n"
																				   << ::testing::PrintToString(error);
	}
}


TEST_F(SaltModulesTest, PoreCloggingLooksUpTheVariants) {
	// variants at 50 and 100 kg/m3 with contents halved and quartered; at pl = -1e4 Pa (pC
	// 10^4) the base brick holds 0.15, the variants 0.075 and 0.0375.
	writeVariant(100001, "SALT_CONTENT=50 kg/m3", 0.5);
	// Both IDs belong to base material 1: 100001 and 200001 differ from it by multiples of 100000.
	// The salt content of a variant comes from its comment and not from its ID.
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
	// Between two variants the content is interpolated linearly: 25 kg/m3 lies halfway between 0
	// and 50, giving (0.15 + 0.075) / 2 = 0.1125, and 75 gives (0.075 + 0.0375) / 2 = 0.05625.
	// Beyond the last variant its value is held, so 400 gives 0.0375 like 100 and not a negative
	// content.
	const struct { double s, theta; } cases[] = {
		{ 0, 0.15 }, { 25, 0.1125 }, { 50, 0.075 }, { 75, 0.05625 }, { 100, 0.0375 }, { 400, 0.0375 }
	};
	for (const auto & c : cases)
		EXPECT_NEAR(module.ThetaL(*brick, c.s, -1e4, 293.15), c.theta, 1e-12) << c.s;
	// the variant itself has no group: its own function
	for (const MM::Material & mat : m.m_materials) {
		// The salt density of 80 must have no effect here. Had the variant been interpolated
		// within the group, the result would be 0.075 - 0.6 * 0.0375 = 0.0525.
		if (mat.m_id == 100001) {
			EXPECT_NEAR(module.ThetaL(mat, 80, -1e4, 293.15), 0.075, 1e-12);
		}
	}
	// the group's messages
	bool registered = false, added = false;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
		// find() == 0 asks for a message beginning with the text. For the variant, beginning and
		// salt content have to occur in the same message.
		registered = registered || e.text.find("Registering new material group, based on material") == 0;
		added = added || (e.text.find("Adding new material variant") == 0
						  && e.text.find("with salt mass density 50 kg/m3.\n") != std::string::npos);
	}
	EXPECT_TRUE(registered);
	EXPECT_TRUE(added);
}


TEST_F(SaltModulesTest, PoreCloggingErrors) {
	// The first case has a well-formed comment but no material with ID 3 in the project. The other
	// two have the base brick with ID 1, so the set-up gets as far as the comment and fails on a
	// missing key and on a value that is not a number.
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
		// The last two cases share an ID and so a file name; the variant has to be written anew in
		// each round before the model reads it.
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


namespace {

/*! The salt database without the halite's kinetics data. */
std::string withoutKinetics(std::string db) {
	// The block is matched literally, including its indentation. If the database text changes,
	// nothing is removed and the copy is returned as it came; the test that needs the missing data
	// then gets no exception and fails.
	const std::string kinetics = "    Kinetics\n      1e-6 1\n      1e-5 1\n";
	const std::size_t at = db.find(kinetics);
	if (at != std::string::npos)
		db.erase(at, kinetics.size());
	return db;
}

} // namespace


TEST_F(SaltModulesTest, StateUpdate) {
	ASSERT_TRUE(init(project(surfaceContact())));
	HYGRION_MODEL::ModuleBEHeatMoistureSalt & module = be();
	const double T = 293.15;

	// rho_m 100, rho_s 10: m = 10 / (100 M0) = 1.71107 mol/kg, rho_sol = 1000 (1 + m M0) = 1100,
	// theta_l = 110 / 1100 = 0.1; water activity of 1.711 mol/kg NaCl about 0.943 (Robinson
	// and Stokes, 25 C)
	double y[4] = { energy(T, 100), 100, 10, 0 };
	// updateStates() takes the four conserved values of one element and returns 0 for success or 1
	// to ask for a smaller step. The states it writes stay in the model, so each block below
	// starts from what the previous one left.
	ASSERT_EQ(module.updateStates(1, y), 0);
	EXPECT_NEAR(state(1, Q::State::Temperature), T, 1e-9);
	EXPECT_NEAR(state(1, Q::State::Molality), 10 / (100 * M0), 1e-12);
	EXPECT_NEAR(state(1, Q::State::IntrinsicSolutionDensity), 1100, 1e-9);
	EXPECT_NEAR(state(1, Q::State::SolutionMassDensity), 110, 1e-12);
	// The salt's contribution cancels: mass and density both grow by the factor 1 + m * M0 = 1.1,
	// so the content equals the water mass over 1000, here 100 / 1000.
	EXPECT_NEAR(state(1, Q::State::LiquidContent), 0.1, 1e-12);
	EXPECT_NEAR(state(1, Q::State::WaterActivity), 0.943, 0.003);
	EXPECT_NEAR(state(1, DISSOLVED), 10, 1e-12);
	// the humidity is lowered by the water activity
	EXPECT_LT(state(1, Q::State::RelativeHumidity), state(1, Q::State::WaterActivity));
	// undersaturated: halite does not grow
	EXPECT_LE(source(1, "SourceMassProductionRate_NaCl"), 0);

	// no water: the molality is taken with 0.001 kg/m3 of water
	double dry[4] = { energy(T, 0), 0, 1e-6, 0 };
	// Without the lower bound on the water the molality would be a division by zero. With it, 1e-6
	// kg/m3 of salt gives 1e-6 / (0.001 * 0.058443) = 0.0171 mol/kg.
	ASSERT_EQ(module.updateStates(1, dry), 0);
	EXPECT_NEAR(state(1, Q::State::Molality), 1e-6 / (0.001 * M0), 1e-12);

	// negative conserved values count as 0
	double negative[4] = { energy(T, 0), -5, -1, -2 };
	ASSERT_EQ(module.updateStates(1, negative), 0);
	EXPECT_EQ(state(1, Q::State::MoistureMassDensity), 0);
	EXPECT_EQ(state(1, Q::State::Molality), 0);
	EXPECT_EQ(state(1, HALITE), 0);
	EXPECT_NEAR(state(1, Q::State::Temperature), T, 1e-9);

	// the clogged effective content of the brick without salt: 0.28; 1.04 times is clipped,
	// 1.06 times is refused with nothing written beyond the energy density
	double over[4] = { energy(T, 291.2), 291.2, 0, 0 };
	ASSERT_EQ(module.updateStates(1, over), 0);
	EXPECT_NEAR(state(1, Q::State::LiquidContent), 0.28, 1e-12);
	// Built with 300 K instead of T, so that a temperature written in spite of the refusal would
	// show in the check that follows.
	double tooMuch[4] = { energy(300, 296.8), 296.8, 0, 0 };
	EXPECT_EQ(module.updateStates(1, tooMuch), 1);
	EXPECT_NEAR(state(1, Q::State::Temperature), T, 1e-9);
}


TEST_F(SaltModulesTest, CrystallisationSources) {
	ASSERT_TRUE(init(project(surfaceContact())));
	HYGRION_MODEL::ModuleBEHeatMoistureSalt & module = be();
	const double T = 293.15;
	// 8 mol/kg, above the halite saturation (about 6.1 mol/kg): halite grows from the solution
	double y[4] = { energy(T, 100, 1), 100, 8 * M0 * 100, 1 };
	ASSERT_EQ(module.updateStates(1, y), 0);
	const double solid = source(1, "SourceMassProductionRate_NaCl");
	EXPECT_GT(solid, 0);
	// salt mass is conserved by the phase change; an anhydrate binds no water
	EXPECT_NEAR(source(1, "SourceMassProductionRate_NaCl(aq)"), -solid, 1e-15);
	const double water = source(1, Q::Source::SaltProductionRateBoundWater);
	EXPECT_EQ(water, 0);
	// The source carries the heat content of the mass that changes phase, at the element's
	// temperature. As the bound water is 0, just the solid's 850 J/kgK remain; the tolerance is
	// relative because the product is large compared with the rate.
	EXPECT_NEAR(source(1, Q::Source::SaltProductionRateEnthalpy), (solid * 850 + KOR::C_WATER * water) * T,
				1e-9 * std::fabs(solid * 850 * T));
}


TEST_F(SaltModulesTest, ChemistryErrors) {
	// a molality above 30 mol/kg: retried with a smaller step, with the library's text
	ASSERT_TRUE(init(project(surfaceContact())));
	// 31 * M0 * 10 = 18.12 kg/m3 of salt in 10 kg/m3 of water, just above the limit of 30 mol/kg.
	double y[4] = { energy(293.15, 10), 10, 31 * M0 * 10, 0 };
	// Drops the messages of the set-up, so that the warning found below stems from this state
	// update.
	m_messages.m_entries.clear();
	EXPECT_EQ(be().updateStates(1, y), 1);
	bool warned = false;
	// Type, function, library text and element number have to come together in one message; spread
	// over several they would not count.
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		warned = warned || (e.type == KOR::MSG_WARNING && e.functionId == "[ModuleBEHeatMoistureSalt::updateStates]"
							&& e.text.find("Ion molality out of range") != std::string::npos
							&& e.text.find("(element #1)") != std::string::npos);
	EXPECT_TRUE(warned);

	// missing kinetics data end the run
	writeFile("salt.sdb", withoutKinetics(m_database));
	HYGRION_MODEL::Model model;
	// The set-up succeeds without the kinetics data. They are missed when a state update first
	// needs a growth rate, hence the supersaturated state with crystals.
	ASSERT_TRUE(init(model, project(surfaceContact()), nullptr));
	double supersaturated[4] = { energy(293.15, 100, 1), 100, 8 * M0 * 100, 1 };
	// Here an exception is expected and not the return value 1: a smaller time step cannot supply
	// missing data, so asking for a retry would be pointless.
	const std::vector<std::string> stack = test::stackTexts([&]() { be().updateStates(1, supersaturated); });
	ASSERT_FALSE(stack.empty());
	EXPECT_NE(stack.back().find("Solution kinetics parameters"), std::string::npos) << stack.back();
	EXPECT_NE(stack.back().find("(element #1)"), std::string::npos) << stack.back();
}


TEST_F(SaltModulesTest, NoSolidPhase) {
	ASSERT_TRUE(init(project(surfaceContact(), std::string(), "NaCl(aq)")));
	// One equation less than with halite: energy, water and dissolved salt. The array passed to
	// updateStates() has to match this length.
	ASSERT_EQ(ModelImpl::m_self->m_nEquations, 3u);
	double y[3] = { energy(293.15, 100), 100, 10 };
	ASSERT_EQ(be().updateStates(1, y), 0);
	const double water = source(1, Q::Source::SaltProductionRateBoundWater);
	// With no solid in the sum just the water term is left, and the equality is exact.
	EXPECT_EQ(source(1, Q::Source::SaltProductionRateEnthalpy), KOR::C_WATER * water * 293.15);
}


TEST_F(SaltModulesTest, SaltTransportFlux) {
	ASSERT_TRUE(init(project(surfaceContact())));
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & s = *m.m_elements[0].m_sides[1];		// element 0 | element 1, d 0.01 m, weights 0.5
	ASSERT_DOUBLE_EQ(s.m_distance, 0.01);
	// The states are written directly and updateStates() is not called, so the flux module is
	// tested on its own. The values need not be consistent with each other: 10 kg/m3 of salt in
	// 100 kg/m3 of water is not 2 mol/kg, which shows which state each flux is built from.
	test::state(0, Q::State::MoistureMassDensity) = 100;
	test::state(1, Q::State::MoistureMassDensity) = 50;
	test::state(0, DISSOLVED.c_str()) = 10;
	test::state(1, DISSOLVED.c_str()) = 2;
	test::state(0, Q::State::SaltDiffusionCoefficient) = 1e-10;
	test::state(1, Q::State::SaltDiffusionCoefficient) = 3e-10;
	test::state(0, Q::State::Molality) = 2;
	test::state(1, Q::State::Molality) = 1;
	HYGRION_MODEL::AbstractModuleFlux * module = test::fluxModule("FluxSaltTransport");
	ASSERT_NE(module, nullptr);
	double * f = m.m_sideFluxQuantities[s.m_index];
	const unsigned int liquid = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxLiquidConvection);
	const unsigned int convection = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxSaltConvection);
	const unsigned int diffusion = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxSaltDiffusion);
	// q, upstream water, expected convection: 10/100 * 1e-6 from the left, 2/50 * -1e-6 from the right
	const struct { double q, leftWater, expected; } cases[] = {
		{ 1e-6, 100, 1e-7 }, { -1e-6, 100, -4e-8 }, { 0, 100, 0 }, { 1e-6, 0, 0 }
	};
	for (const auto & c : cases) {
		test::state(0, Q::State::MoistureMassDensity) = c.leftWater;
		// The liquid flux is an input of this module, normally left in the same side's slots by
		// another one; the test puts it there by hand before each update.
		f[liquid] = c.q;
		module->updateFlux(s.m_index);
		EXPECT_NEAR(f[convection], c.expected, 1e-20) << c.q;
		// D = 0.5 * 1e-10 + 0.5 * 3e-10 = 2e-10: 2e-10 * M0 * (2 - 1) / 0.01
		EXPECT_NEAR(f[diffusion], 2e-10 * M0 / 0.01, 1e-22);
	}
	// Salt densities still differ (10 against 2 kg/m3), yet the flux must vanish exactly: molality
	// is the driving potential, not the mass of salt per volume.
	test::state(1, Q::State::Molality) = 2;
	module->updateFlux(s.m_index);
	EXPECT_EQ(f[diffusion], 0);
}


TEST_F(SaltModulesTest, SolutionContact) {
	test::HeatProject p = project(surfaceContact());
	// the right interface in contact with the same solution, for the stored signs
	p.m_interfaces = test::detailedInterface("Left", {"Left solution"})
					 + test::detailedInterface("Right", {"Left solution", "Right vapour", "Right heat"});
	ASSERT_TRUE(init(p));
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & lower = *m.m_elements[0].m_sides[0];
	const HYGRION::Side & upper = *m.m_elements[2].m_sides[1];
	ASSERT_EQ(lower.m_boundaryElement, 0u);
	ASSERT_EQ(upper.m_boundaryElement, 2u);
	HYGRION_MODEL::AbstractModuleFlux * module = test::fluxModule("BCFluxSolutionContact");
	ASSERT_NE(module, nullptr);
	const MM::Material & brick = *m.m_elements[0].m_material;
	// Permeability on the outer side of the surface, taken at the content the brick has at zero
	// liquid pressure, which is the pressure the contact imposes.
	const double kExt = brick.m_moistureTransport[MM::MD_U].Kl_Thetal(brick.m_moistureStorage.Thetal_pl(0, 293.15));
	const unsigned int liquid = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxLiquidConvection);
	const unsigned int convection = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxSaltConvection);
	const unsigned int diffusion = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxSaltDiffusion);
	const unsigned int enthalpy = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxEnthalpyLiquidConvection);

	// p_e, theta_l, expected q; then salt and enthalpy by direction
	const struct { double pe, theta; bool inflow; } cases[] = {
		{ -1e5, 0.1, true },		// inflow, 2 ((K_ext + 1e-9) / 2) * 1e5 / 0.01
		{ 1e5, 0.1, false },		// outflow
		{ -1e5, 0.28, true },		// at THETA_EFF: no inflow
		{ 1e5, 0.28, false },		// outflow is never limited
	};
	for (const auto & c : cases) {
		// Both edge elements get the same states, so the two boundaries differ in nothing but
		// orientation and their fluxes can be compared exactly.
		for (unsigned int e : { 0u, 2u }) {
			test::state(e, Q::State::TotalLiquidPressurePotential) = c.pe;
			test::state(e, Q::State::LiquidPermeability) = 1e-9;
			test::state(e, Q::State::LiquidContent) = c.theta;
			test::state(e, Q::State::Molality) = 1;
			test::state(e, Q::State::SaltDiffusionCoefficient) = 1e-10;
			test::state(e, Q::State::Temperature) = 290;
			test::state(e, Q::State::MoistureMassDensity) = 100;
			test::state(e, DISSOLVED.c_str()) = 5;
		}
		// The mean permeability (kExt + 1e-9) / 2 acts over half an element, 0.005 m, from surface
		// to centre. The two halves cancel, which leaves the sum divided by the full width of 0.01
		// m.
		double q = (kExt + 1e-9) * (0 - c.pe) / 0.01;
		// A full element takes up no more liquid, so just the inflow is cut off; salt and heat
		// carried by it become 0 with it.
		if (c.theta == 0.28 && c.inflow)
			q = 0;
		// The upstream side decides. Inflow brings the 2 * M0 = 0.116886 kg/kg of the solution;
		// outflow takes 5 / 100 = 0.05 kg/kg from the element's densities and not from its
		// molality, which would give 0.0584.
		const double salt = c.inflow ? 2 * M0 * q : 5.0 / 100 * q;
		const double heat = KOR::C_WATER * (c.inflow ? 283.15 : 290) * q;
		// Diffusion depends on neither the direction nor the size of the liquid flow, so it is
		// expected in all cases, also where the inflow is blocked: 2 * 1e-10 * 0.058443 / 0.01 =
		// 1.17e-9 kg/m2s into the wall.
		const double diff = 2 * 1e-10 * M0 * (2 - 1) / 0.01;
		module->updateFlux(lower.m_index);
		module->updateFlux(upper.m_index);
		const double * fl = m.m_sideFluxQuantities[lower.m_index];
		const double * fu = m.m_sideFluxQuantities[upper.m_index];
		// The absolute part of the tolerance is for the case q = 0, where the relative part
		// vanishes.
		EXPECT_NEAR(fl[liquid], q, 1e-12 * std::fabs(q) + 1e-30) << c.pe << " " << c.theta;
		EXPECT_NEAR(fl[convection], salt, 1e-12 * std::fabs(salt) + 1e-30);
		EXPECT_NEAR(fl[enthalpy], heat, 1e-9 * std::fabs(heat) + 1e-30);
		EXPECT_NEAR(fl[diffusion], diff, 1e-12 * diff);
		// the upper boundary stores the same inflow negated
		EXPECT_EQ(fu[liquid], -fl[liquid]);
		EXPECT_EQ(fu[convection], -fl[convection]);
		EXPECT_EQ(fu[diffusion], -fl[diffusion]);
		EXPECT_EQ(fu[enthalpy], -fl[enthalpy]);
	}
}


TEST_F(SaltModulesTest, SolutionContactKinds) {
	// imposed flux 2e-6 kg/m2s: inflow carries 2 mol/kg; hydrostatic profile: diffusion only
	const struct { std::string kind, driver; double q; } cases[] = {
		{ "ImposedFlux", "\t\t\t\t<CCReference type=\"WaterFlux\">2e-06 kg/m2s</CCReference>\n", 2e-6 },
		{ "HydrostaticProfile", "\t\t\t\t<CCReference type=\"PressureHead\">1 m</CCReference>\n", 0 },
	};
	for (const auto & c : cases) {
		HYGRION_MODEL::Model model;
		ASSERT_TRUE(init(model, project(solutionContact(c.kind, c.driver)), nullptr));
		ModelImpl & m = *ModelImpl::m_self;
		const HYGRION::Side & lower = *m.m_elements[0].m_sides[0];
		test::state(0, Q::State::LiquidContent) = 0.1;
		// Equal to the concentration outside, so that diffusion drops out and the convective part
		// stands alone.
		test::state(0, Q::State::Molality) = 2;
		test::fluxModule("BCFluxSolutionContact")->updateFlux(lower.m_index);
		const double * f = m.m_sideFluxQuantities[lower.m_index];
		EXPECT_EQ(f[test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxLiquidConvection)], c.q) << c.kind;
		EXPECT_NEAR(f[test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxSaltConvection)], 2 * M0 * c.q, 1e-20);
		// equal molalities: no diffusion
		EXPECT_EQ(f[test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxSaltDiffusion)], 0);
	}
	// a missing concentration
	std::vector<std::string> error;
	HYGRION_MODEL::Model model;
	// Written out by hand because solutionContact() adds the concentration to each condition it
	// builds.
	ASSERT_FALSE(init(model, project("\t\t\t<BoundaryCondition name=\"Left solution\" type=\"SolutionContact\" "
									 "kind=\"ImposedFlux\">\n"
									 "\t\t\t\t<CCReference type=\"WaterFlux\">2e-06 kg/m2s</CCReference>\n"
									 "\t\t\t\t<CCReference type=\"Temperature\">10 C</CCReference>\n"
									 "\t\t\t</BoundaryCondition>\n"), &error));
	// Just the name of the condition is asked for, not the wording: the user has to learn which
	// condition is incomplete.
	bool named = false;
	for (const std::string & text : error)
		named = named || text.find("Left solution") != std::string::npos;
	EXPECT_TRUE(named) << ::testing::PrintToString(error);
}


TEST_F(SaltModulesTest, WaterContactElsewhereKeepsItsFlux) {
	test::HeatProject p = project(surfaceContact());
	p.m_interfaces = test::detailedInterface("Left", {"Left solution"})
					 + test::detailedInterface("Right", {"Right water", "Right vapour", "Right heat"});
	// This right-hand condition is a plain water contact with its own flux, next to the solution
	// contact on the left. Both act in the same evaluation, and the salt side must not overwrite
	// or reset the liquid flux of the other boundary.
	p.m_boundary += test::waterContactCondition("Right water", "ImposedFlux",
												"\t\t\t\t<CCReference type=\"WaterFlux\">2e-06 kg/m2s</CCReference>\n"
												"\t\t\t\t<CCReference type=\"Temperature\">5 C</CCReference>\n");
	ASSERT_TRUE(init(p));
	ModelImpl & m = *ModelImpl::m_self;
	// Time and state have to be set before ydot(), which evaluates at them. Unlike the tests
	// above, which call one module, this runs the whole chain.
	m.setTime(0);
	m.setY(m.m_y0.data());
	std::vector<double> ydot(m.m_n);
	ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
	const HYGRION::Side & upper = *m.m_elements[2].m_sides[1];
	const double * f = m.m_sideFluxQuantities[upper.m_index];
	// the upper boundary stores the inflow negated
	EXPECT_EQ(f[test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxLiquidConvection)], -2e-6);
	// Water from such a contact brings no salt in, so the slot has to hold 0 and not a leftover.
	EXPECT_EQ(f[test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxSaltConvection)], 0);
}


TEST_F(SaltModulesTest, SaltBalanceOfTheEvaluation) {
	// For any states the stored change of salt (dissolved + solid) equals the boundary salt
	// inflow: inner fluxes cancel and the phase changes only move salt between the species.
	ASSERT_TRUE(init(project(surfaceContact())));
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_nEquations, 4u);
	// A fixed seed keeps a failing round repeatable. The exact numbers may differ between standard
	// libraries, as the distributions are not specified to the last detail, but the balance has to
	// hold for any of them.
	std::mt19937 random(11);
	std::uniform_real_distribution<double> water(20, 250);
	// The range spans the saturation of about 6.1 mol/kg, so that rounds can contain both growing
	// and dissolving crystals, and stays below the limit of 30 mol/kg. The water range ends at a
	// content of 0.25, below the brick's 0.28, so no state is refused.
	std::uniform_real_distribution<double> molality(0.1, 9);
	std::uniform_real_distribution<double> solid(0, 5);
	const unsigned int convection = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxSaltConvection);
	const unsigned int diffusion = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxSaltDiffusion);
	for (int round = 0; round < 5; ++round) {
		std::vector<double> y(m.m_n);
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			const double mw = water(random);
			const double s = solid(random);
			// 285, 288 and 291 K: temperature gradients are included, with the solid counted in
			// the energy as the model does.
			y[4 * e] = energy(285 + 3 * e, mw, s);
			y[4 * e + 1] = mw;
			y[4 * e + 2] = molality(random) * M0 * mw;
			y[4 * e + 3] = s;
		}
		std::vector<double> ydot(m.m_n);
		m.setTime(3600.0 * (round + 1));
		m.setY(y.data());
		ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
		double stored = 0, gross = 0, inflow = 0;
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			// Dissolved and solid rates are added before anything is compared, which removes the
			// phase change: what one species loses, the other gains.
			const double change = m.m_elements[e].m_V * (ydot[4 * e + 2] + ydot[4 * e + 3]);
			stored += change;
			// Sum of the absolute rates of both species. It serves as scale for the tolerance, as
			// the net change may be small while large amounts change phase.
			gross += std::fabs(m.m_elements[e].m_V * ydot[4 * e + 2]) + std::fabs(m.m_elements[e].m_V * ydot[4 * e + 3]);
		}
		for (const HYGRION::Side & s : m.m_sides) {
			if (s.m_interface == nullptr)
				continue;
			const double f = m.m_sideFluxQuantities[s.m_index][convection] + m.m_sideFluxQuantities[s.m_index][diffusion];
			// Fluxes are positive from left to right. A boundary side with an element on its left
			// is the right end of the wall, where a positive flux leaves, so its sign is turned to
			// count as inflow.
			inflow += (s.m_leftElement != nullptr ? -f : f) * s.m_area;
		}
		EXPECT_GT(gross, 0);
		EXPECT_NEAR(stored, inflow, 1e-12 * gross) << round;
	}
}


TEST_F(SaltModulesTest, WallTakesUpSaltSolutionForAYear) {
	// a year of a 10 cm brick wall in contact with 2 mol/kg NaCl on the left, drying to 50 %
	// on the right: salt enters with the solution, accumulates towards the drying surface and
	// crystallises there
	test::HeatProject p = project(surfaceContact());
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
	// The wall is now ten elements long, so the assignments of project(), which reach to element
	// 2, have to be replaced as well, and the right interface moves to element 9.
	p.m_xSteps = test::steps(10, 0.01);
	p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 9 0")
					  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
					  + test::assignment("Interface", "Right", "Right", "9 0 9 0");
	auto output = [](const std::string & name, const std::string & quantity, const std::string & unit,
					 const std::string & time, const std::string & space) {
		return "\t\t\t<OutputFile name=\"" + name + "\">\n"
			   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
			   "\t\t\t\t<TimeType>" + time + "</TimeType>\n"
			   "\t\t\t\t<SpaceType>" + space + "</SpaceType>\n"
			   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
			   "\t\t\t</OutputFile>\n";
	};
	// A duration of 0 leaves the interval open, so hourly values are written up to the end of the
	// run; the row count is checked below.
	p.m_extraSections = "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
						+ output("dissolved", DISSOLVED, "kg", "None", "Integral")
						+ output("solid", HALITE, "kg", "None", "Integral")
						+ output("convection", "FluxSaltConvection", "kg/m2", "Integral", "Single")
						+ output("diffusion", "FluxSaltDiffusion", "kg/m2", "Integral", "Single")
						+ output("convectionRate", "FluxSaltConvection", "kg/m2s", "None", "Single")
						+ output("diffusionRate", "FluxSaltDiffusion", "kg/m2s", "None", "Single")
						+ "\t\t</OutputFiles>\n\t</Outputs>\n";
	// Salt masses are summed over all ten elements, while the fluxes are recorded at the left
	// surface, the one place where salt can enter or leave.
	p.m_assignments += test::assignment("Output", "Element", "dissolved", "0 0 9 0")
					   + test::assignment("Output", "Element", "solid", "0 0 9 0")
					   + test::assignment("Output", "Left", "convection", "0 0 0 0")
					   + test::assignment("Output", "Left", "diffusion", "0 0 0 0")
					   + test::assignment("Output", "Left", "convectionRate", "0 0 0 0")
					   + test::assignment("Output", "Left", "diffusionRate", "0 0 0 0");
	ASSERT_TRUE(init(p));
	const std::vector<double> y = test::runToEnd(m_model);

	// the salt balance over the year: the stored change equals the integrated boundary salt
	// inflow (the right surface exchanges no salt) within 1e-3 of the gross exchange
	const std::string results = fileName("wall/results").str() + "/";
	const test::Rows dissolvedRows = test::readRows(results + "dissolved.h6o");
	const test::Rows solidRows = test::readRows(results + "solid.h6o");
	const test::Rows convectionRows = test::readRows(results + "convection.h6o");
	const test::Rows diffusionRows = test::readRows(results + "diffusion.h6o");
	const test::Rows convectionRate = test::readRows(results + "convectionRate.h6o");
	const test::Rows diffusionRate = test::readRows(results + "diffusionRate.h6o");
	// One row for each hour and one for the start: 365 * 24 + 1 = 8761.
	ASSERT_EQ(dissolvedRows.times.size(), 365u * 24 + 1);
	const double stored = dissolvedRows.values.back()[0] - dissolvedRows.values.front()[0]
						  + solidRows.values.back()[0] - solidRows.values.front()[0];
	// The flux integrals are in kg/m2 and the stored masses in kg; the comparison takes the wall's
	// cross-section as 1 m2. At the left boundary inflow is positive, so no sign has to be turned.
	const double inflow = convectionRows.values.back()[0] - convectionRows.values.front()[0]
						  + diffusionRows.values.back()[0] - diffusionRows.values.front()[0];
	// gross exchange: the hourly rectangle sum of the absolute inflow rates
	double gross = 0;
	// Each hour is taken with the rate at its end, so the first row is skipped. Convection and
	// diffusion are summed by amount, since they may oppose each other and leave a net inflow too
	// small to measure an error against.
	for (std::size_t i = 1; i < convectionRate.times.size(); ++i)
		gross += (std::fabs(convectionRate.values[i][0]) + std::fabs(diffusionRate.values[i][0])) * 3600;
	EXPECT_GT(inflow, 0);
	EXPECT_LT(std::fabs(stored - inflow), 1e-3 * gross) << "stored " << stored << " kg, inflow " << inflow
															<< " kg, gross " << gross << " kg";
	const ModelImpl & m = *ModelImpl::m_self;
	double dissolved = 0, solid = 0;
	for (unsigned int e = 0; e < m.m_nElements; ++e) {
		dissolved += m.m_elements[e].m_V * y[4 * e + 2];
		solid += m.m_elements[e].m_V * y[4 * e + 3];
	}
	EXPECT_GT(dissolved, 0);
	EXPECT_GT(solid, 0);
	// crystals at the drying surface, none at the wet one
	EXPECT_GT(y[4 * 9 + 3], 0);
	// Exactly 0: next to the solution the pore water must never have become supersaturated enough
	// to leave a crystal behind.
	EXPECT_EQ(y[3], 0);
	// Densities can be compared directly because the elements have equal width.
	EXPECT_GT(y[4 * 9 + 3] + y[4 * 9 + 2], y[2] + y[3]);
}


TEST_F(SaltModulesTest, MissingDiffusionCoefficientAndNaN) {
	// a NaN moisture mass density is not replaced by 0 (which would succeed): the temperature
	// becomes NaN and the chemistry refuses it, a retry with a smaller step
	ASSERT_TRUE(init(project(surfaceContact())));
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// The NaN stands in the water alone; energy and salt are ordinary numbers, so the refusal can
	// be put down to it.
	double y[4] = { energy(293.15, 100), nan, 1e-6, 0 };
	EXPECT_EQ(be().updateStates(1, y), 1);
	// A tiny negative value, as rounding may produce, is in contrast taken as 0 and accepted. The
	// energy still belongs to 100 kg/m3 of water, so the element merely comes out warmer.
	y[1] = -1e-20;
	EXPECT_EQ(be().updateStates(1, y), 0);

	std::string db = m_database;
	const std::string ds = "  Function Ds\n    0 6.144\n    1.3e-9 1.1e-9\n";
	// Makes sure the block is there: erase() with npos would throw, and an unchanged database
	// would not test anything.
	ASSERT_NE(db.find(ds), std::string::npos);
	db.erase(db.find(ds), ds.size());
	writeFile("salt.sdb", db);
	std::vector<std::string> error;
	HYGRION_MODEL::Model model;
	// Unlike the kinetics data, a missing diffusion coefficient is already noticed during set-up,
	// before any state is computed.
	ASSERT_FALSE(init(model, project(surfaceContact()), &error));
	EXPECT_NE(std::find(error.begin(), error.end(), "Missing diffusion coefficient for solution species 'NaCl(aq)'"),
			  error.end()) << ::testing::PrintToString(error);
}
