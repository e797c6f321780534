#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <KOR_FormatString.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_KeywordList.h>

#include <MM_Utils.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include "GridTestHelpers.h"
#include "HeatWallProject.h"
#include "HygrothermalWallProject.h"
#include "ModelTestHelpers.h"
#include "ResultRows.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

const char * const MATERIALS_ID = "[ModelImpl::setupMaterials]";

/*! A model of a one-row wall of two columns in the temporary directory (placeholder "Project
	Directory"), with flags of the simulation settings.
*/
class MaterialsTest : public test::TempDirTest {
protected:
	void SetUp() override {
		m_model.m_project.m_placeholders["Project Directory"] = KOR::Path(m_dir);
		setModule("BEHeatMoisture");
		test::setGrid(m_model, {0.1, 0.1}, {1}, {1});
		flag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL, true);
	}

	/*! Balance equations of a module: heat 0x80000000, moisture 0x40000000, air 0x10000000. */
	void setModule(const std::string & module) {
		m_model.m_project.m_init.m_balanceEquationModule = module;
		unsigned int flags = 0;
		if (module.find("Heat") != std::string::npos)
			flags |= HYGRION_MODEL::BET_HEAT;
		if (module.find("Moisture") != std::string::npos)
			flags |= HYGRION_MODEL::BET_MOISTURE;
		if (module.find("Air") != std::string::npos)
			flags |= HYGRION_MODEL::BET_AIR;
		m_model.m_balanceEquationFlags = flags;
	}

	void flag(HYGRION::Init::flag_t f, bool state) {
		m_model.m_project.m_init.m_flag[f].setOrClear(HYGRION::KeywordList::Keyword("Init::flag_t", f), state);
	}

	/*! Writes the material file "<name>_<id>.m6" and adds a reference to it. */
	void addMaterial(const std::string & name, unsigned int id, const test::MaterialData & data) {
		const std::string file = name + "_" + std::to_string(id) + ".m6";
		writeFile(file, test::materialText(name, data));
		HYGRION::MaterialReference reference;
		reference.m_displayName = name;
		reference.m_filename = KOR::Path("${Project Directory}/" + file);
		m_model.m_project.m_materials.m_materialReferences.push_back(reference);
	}

	/*! True when the material file, the project's only material, passes setupMaterials(). */
	bool setsUpAlone(const std::filesystem::path & file) {
		m_model.m_materials.clear();
		m_model.m_project.m_materials.m_materialReferences.clear();
		HYGRION::MaterialReference reference;
		reference.m_displayName = file.stem().string();
		reference.m_filename = KOR::Path(file.string());
		m_model.m_project.m_materials.m_materialReferences.push_back(reference);
		return test::catchKOR([&] { m_model.setupMaterials(); }).what == "<no exception>";
	}

	ModelImpl	m_model;
};

} // namespace


TEST_F(MaterialsTest, WithoutMaterialReferences) {
	for (bool strict : {true, false}) {
		flag(HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS, strict);
		test::IndentCapture capture;
		m_model.setupMaterials();
		EXPECT_TRUE(m_model.m_materials.empty());
		EXPECT_EQ(capture.texts(), std::vector<std::string>({"\n", "Reading material data files\n"}));
		EXPECT_EQ(MM::Material::m_useStrictConsistencyChecking.load(), strict);
	}
}


TEST_F(MaterialsTest, MaterialsInReferenceOrder) {
	addMaterial("Brick", 12, test::MaterialData());
	addMaterial("Plaster", 3, test::MaterialData());
	test::IndentCapture capture;
	m_model.setupMaterials();
	ASSERT_EQ(m_model.m_materials.size(), 2u);
	EXPECT_EQ(m_model.m_materials[0].m_id, 12u);
	EXPECT_EQ(m_model.m_materials[1].m_id, 3u);
	EXPECT_EQ(ModelImpl::materialName(m_model.m_materials[1]), "Plaster");
	// prepared: all four transport processes, capabilities stored
	EXPECT_EQ(m_model.m_materials[0].m_capabilities, 15);
	// the file paths with their placeholder replaced, one level deeper
	const test::IndentCapture::Entry path = capture.find(m_dir + "/Brick_12.m6\n");
	EXPECT_EQ(path.level, 2);
	EXPECT_EQ(path.functionId, MATERIALS_ID);
	EXPECT_EQ(path.indentation, capture.find("Reading material data files\n").indentation + 1);
	EXPECT_EQ(capture.m_indentationLevel.load(), 0);
}


TEST_F(MaterialsTest, MissingParametrisation) {
	// an air layer without thermal data: no liquid transport either (it is prepared for none),
	// but not flagged water tight
	test::MaterialData none;
	none.flags = "AIR";
	none.thermal = false;
	none.liquid = 0;
	none.storage = false;
	test::MaterialData noVapour;
	noVapour.vapour = false;
	test::MaterialData vapourTight = noVapour;
	vapourTight.flags = "VAPOR_TIGHT";
	test::MaterialData diffusivityOnly;
	diffusivityOnly.liquid = 2;
	const std::string head = "Error during initialization of material 'Plain' [#3]:\n";
	const std::string thermal = "Missing or incomplete parametrization for thermal transport. Cannot simulate with "
								"energy balance equation.";
	const struct {
		const char * name;
		const char * module;
		bool kirchhoff;
		test::MaterialData data;
		std::string error;		// empty: none
	} cases[] = {
		// both texts, joined without separator
		{"no thermal, no liquid data", "BEHeatMoisture", true, none,
		 head + thermal + "Missing or incomplete parametrization for liquid water transport."},
		{"no vapour data", "BEHeatMoisture", true, noVapour,
		 head + "Missing or incomplete parametrization for water vapor diffusion."},
		{"vapour tight", "BEHeatMoisture", true, vapourTight, ""},
		{"Dl without Kirchhoff potential", "BEMoisture", false, diffusivityOnly,
		 head + "Missing Kl(ThetaL) spline data. If not available or when Dl(Thetal) shall be used, the "
				"Kirchhoff-potential calculation must be enabled."},
		{"Dl with Kirchhoff potential", "BEMoisture", true, diffusivityOnly, ""},
		{"Kl without Kirchhoff potential", "BEHeatMoisture", false, test::MaterialData(), ""},
		// a heat model checks the thermal data only
		{"heat only", "BEHeat", true, noVapour, ""},
		{"heat only, no thermal data", "BEHeat", true, none, head + thermal},
		{"air model, air data", "BEHeatAirMoisture", true, test::MaterialData(), ""},
	};
	for (const auto & c : cases) {
		m_model.m_materials.clear();
		m_model.m_project.m_materials.m_materialReferences.clear();
		setModule(c.module);
		flag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL, c.kirchhoff);
		addMaterial("Plain", 3, c.data);
		test::MessageCapture capture;
		const test::Caught caught = test::catchKOR([&] { m_model.setupMaterials(); });
		if (c.error.empty()) {
			EXPECT_EQ(caught.what, "<no exception>") << c.name;
		}
		else {
			EXPECT_EQ(caught.what, c.error) << c.name;
			EXPECT_EQ(caught.where, MATERIALS_ID) << c.name;
			EXPECT_EQ(caught.depth, 1u) << c.name;
		}
		// the material read stays in the list
		EXPECT_EQ(m_model.m_materials.size(), 1u) << c.name;
	}
}


TEST_F(MaterialsTest, LiquidTransportThatRequiresGravity) {
	const std::string disabled = "Material 'Clay' requires gravity for liquid water transport, but liquid gravity is "
								 "disabled.";
	const std::string noDirection = "Material 'Clay' requires gravity for liquid water transport, but transport in "
									"y-direction is not possible.";
	const struct {
		const char * name;
		std::vector<double> y, z;
		bool gravity, strict;
		const char * module;
		bool liquidData;
		std::string text;		// empty: no message, the material keeps its liquid transport
	} cases[] = {
		{"1D, gravity on", {1}, {1}, true, false, "BEHeatMoisture", true, noDirection},
		{"1D, gravity off", {1}, {1}, false, false, "BEHeatMoisture", true, disabled},
		{"2D, gravity on", {1, 1}, {1}, true, false, "BEHeatMoisture", true, ""},
		{"2D, gravity off", {1, 1}, {1}, false, false, "BEHeatMoisture", true, disabled},
		{"RSym, one row, gravity on", {1}, {0}, true, false, "BEHeatMoisture", true, ""},
		{"1D, gravity on, strict", {1}, {1}, true, true, "BEHeatMoisture", true, noDirection},
		{"2D, gravity off, strict", {1, 1}, {1}, false, true, "BEHeatMoisture", true, disabled},
		{"heat only", {1}, {1}, false, true, "BEHeat", true, ""},
		// once water tight, the missing liquid data is not reported
		{"1D, gravity on, no liquid data", {1}, {1}, true, false, "BEMoisture", false, noDirection},
	};
	for (const auto & c : cases) {
		m_model.m_materials.clear();
		m_model.m_project.m_materials.m_materialReferences.clear();
		test::setGrid(m_model, {0.1, 0.1}, c.y, c.z);
		setModule(c.module);
		flag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID, c.gravity);
		flag(HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS, c.strict);
		test::MaterialData clay;
		clay.flags = "LIQUID_TRANSPORT_REQUIRES_GRAVITY";
		clay.liquid = c.liquidData ? 1 : 0;
		addMaterial("Clay", 4, clay);
		test::MessageCapture capture;
		const test::Caught caught = test::catchKOR([&] { m_model.setupMaterials(); });
		ASSERT_EQ(m_model.m_materials.size(), 1u) << c.name;
		const MM::Material & material = m_model.m_materials[0];
		std::vector<std::string> warnings;
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			if (e.type == KOR::MSG_WARNING && e.functionId == MATERIALS_ID) {
				EXPECT_EQ(e.level, 1);
				warnings.push_back(e.text);
			}
		if (c.strict && !c.text.empty()) {
			EXPECT_EQ(caught.what, c.text) << c.name;
			EXPECT_EQ(caught.where, MATERIALS_ID) << c.name;
			EXPECT_TRUE(warnings.empty()) << c.name;
			continue;
		}
		EXPECT_EQ(caught.what, "<no exception>") << c.name;
		if (c.text.empty()) {
			EXPECT_TRUE(warnings.empty()) << c.name;
			EXPECT_EQ(material.m_identification.m_flags & MM::MaterialIdentification::WATER_TIGHT, 0u) << c.name;
			continue;
		}
		EXPECT_EQ(warnings, std::vector<std::string>({c.text + " Liquid water transport is disabled for this material."}))
			<< c.name;
		EXPECT_NE(material.m_identification.m_flags & MM::MaterialIdentification::WATER_TIGHT, 0u) << c.name;
		// prepared without liquid transport
		EXPECT_EQ(material.capabilities() & MM::Material::CAP_LIQUID_TRANSPORT, 0) << c.name;
	}
}


TEST_F(MaterialsTest, FilesThatCannotBeRead) {
	// a missing file: the reader's error naming it; the record appended for it stays
	HYGRION::MaterialReference missing;
	missing.m_displayName = "Missing";
	missing.m_filename = KOR::Path("${Project Directory}/Missing_2.m6");
	m_model.m_project.m_materials.m_materialReferences.push_back(missing);
	addMaterial("Brick", 1, test::MaterialData());
	test::MessageCapture capture;
	const test::Caught c = test::catchKOR([&] { m_model.setupMaterials(); });
	EXPECT_EQ(c.what, "Cannot open file: '" + m_dir + "/Missing_2.m6'");
	EXPECT_EQ(m_model.m_materials.size(), 1u);

	// an unknown placeholder: the path's error
	m_model.m_materials.clear();
	m_model.m_project.m_materials.m_materialReferences[0].m_filename = KOR::Path("${Nowhere}/Missing_2.m6");
	EXPECT_NE(test::messageOf([&] { m_model.setupMaterials(); }), "<no exception>");
	EXPECT_TRUE(m_model.m_materials.empty());

	// a file that is no material file
	m_model.m_materials.clear();
	writeFile("Broken_3.m6", "H6MARLZ! 006.002\n[IDENTIFICATION]\n  NAME = \n[MOISTURE_STORAGE]\n  FUNCTION = x\n");
	m_model.m_project.m_materials.m_materialReferences[0].m_filename = KOR::Path("${Project Directory}/Broken_3.m6");
	const test::Caught broken = test::catchKOR([&] { m_model.setupMaterials(); });
	EXPECT_EQ(broken.what, "Error reading material from file '" + m_dir + "/Broken_3.m6'.");
}


// Retention tables near saturation that the solver follows only at a cost are warned at the
// set-up, with or without PreventOverfilling, naming the material's file and the value; the
// material check (of the material editor and the project check) notes the same.
TEST_F(MaterialsTest, RetentionTablesTheSolverFollowsOnlyAtACost) {
	flag(HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS, false);
	const struct {
		const char *	name;
		const char *	pC;
		const char *	contents;		///< THETA_EFF 0.28
		const char *	named;			///< in the message; empty: no finding
	} cases[] = {
		{"THETA_EFF above the table", "0 2 4 6 8 10 12", "0.279 0.25 0.15 0.03 0.005 0.001 0",
		 "THETA_EFF 0.28 m3/m3 lies 0.001 m3/m3 above the wettest content of Theta_l(pC)_de (0.279 m3/m3)"},
		{"flat inside", "0 2 4 5 6 8 10 12", "0.28 0.25 0.15 0.15 0.03 0.005 0.001 0",
		 "holds the content 0.15 m3/m3 from pC 4 to pC 5"},
		{"knee right below THETA_EFF", "0 3 4 6 8 10 12", "0.28 0.279995 0.15 0.03 0.005 0.001 0",
		 "has a knee 5e-06 m3/m3 below its wettest content, at pC 3"},
		{"knee 2e-5 below", "0 3 4 6 8 10 12", "0.28 0.27998 0.15 0.03 0.005 0.001 0", ""},
		// smooth to saturation: the content falls as fast below 5e-6 as beyond (5e-6 per pC)
		{"smooth to saturation", "0 1 2 4 6 8 10 12", "0.28 0.279995 0.27999 0.15 0.03 0.005 0.001 0", ""},
		// the wettest content held up to the air entry, and the dry end held at 0
		{"air entry", "0 3 4 6 8 10 12 14", "0.28 0.28 0.15 0.03 0.005 0.001 0 0", ""},
		{"the test brick", "0 2 4 6 8 10 12", "0.28 0.25 0.15 0.03 0.005 0.001 0", ""},
	};
	for (bool limited : {false, true}) {
		SCOPED_TRACE(limited ? "PreventOverfilling on" : "PreventOverfilling off");
		flag(HYGRION::Init::SF_PREVENT_OVERFILLING, limited);
		for (const auto & c : cases) {
			SCOPED_TRACE(c.name);
			m_model.m_materials.clear();
			m_model.m_project.m_materials.m_materialReferences.clear();
			test::HygroMaterial m;
			m.storage = test::materialFunction("Theta_l(pC)_de", c.pC, c.contents);
			writeFile("Table_4.m6", test::hygroMaterialText(m));
			HYGRION::MaterialReference reference;
			reference.m_displayName = "Table";
			reference.m_filename = KOR::Path("${Project Directory}/Table_4.m6");
			m_model.m_project.m_materials.m_materialReferences.push_back(reference);
			const std::string file = m_dir + "/Table_4.m6";

			test::MessageCapture capture;
			const test::Caught caught = test::catchKOR([&] { m_model.setupMaterials(); });
			EXPECT_EQ(caught.what, "<no exception>");
			std::string warnings;
			for (const test::MessageCapture::Entry & e : capture.m_entries)
				if (e.type == KOR::MSG_WARNING && e.functionId == MATERIALS_ID)
					warnings += e.text;
			if (*c.named != 0) {
				EXPECT_NE(warnings.find("Material 'Brick', file '" + file + "': "), std::string::npos) << warnings;
				EXPECT_NE(warnings.find(c.named), std::string::npos) << warnings;
			}
			else {
				EXPECT_EQ(warnings.find("Theta_l(pC)_de"), std::string::npos) << warnings;
			}

			// the material check: the same text as a note
			MM::Material material;
			material.read(KOR::Path(file));
			unsigned int found = 0;
			for (const MM::ErrorOrWarning & r : MM::checkMaterial(material, false))
				if (r.m_message.find(*c.named != 0 ? c.named : "Theta_l(pC)_de has") != std::string::npos) {
					++found;
					EXPECT_FALSE(r.m_isError) << r.m_message;
					EXPECT_TRUE(r.m_isWarning) << r.m_message;
					EXPECT_EQ(r.m_item, MM::FPT_THETA_L_PC);
				}
			EXPECT_EQ(found, *c.named != 0 ? 1u : 0u);
		}
	}
}


namespace {

/*! The retention tables of the test brick with every content scaled to THETA_EFF 'thetaEff'
	(the brick's 0.28).
*/
std::string scaledBrickStorage(double thetaEff) {
	const double brick[7] = { 0.28, 0.25, 0.15, 0.03, 0.005, 0.001, 0 };
	std::string wetToDry, dryToWet;
	for (unsigned int i = 0; i < 7; ++i) {
		const std::string v = KOR::FormatString("%1").arg(brick[i] * thetaEff / 0.28, 0, 'g', 12).str();
		wetToDry += (i == 0 ? "" : " ") + v;
		dryToWet = v + (i == 0 ? "" : " ") + dryToWet;
	}
	return test::materialFunction("Theta_l(pC)_de", "0 2 4 6 8 10 12", wetToDry)
		   + test::materialFunction("pC(Theta_l)_de", dryToWet, "12 10 8 6 4 2 0");
}

/*! A plaster of the test brick's functions holding only 'thetaEff' at effective saturation. */
test::HygroMaterial smallCapacityPlaster(double thetaEff) {
	test::HygroMaterial m;
	m.name = "Plaster";
	m.thetaEff = thetaEff;
	m.thetaPor = thetaEff;
	m.storage = scaledBrickStorage(thetaEff);
	m.transport = test::materialFunction("lgKl(Theta_l)", KOR::FormatString("0 %1").arg(thetaEff, 0, 'g', 12).str(),
										 "-20 -16");
	m.transportParameters = "  MEW                      = 10 -\n";
	return m;
}

/*! The wall of a small-capacity plaster (Plaster_7.m6 beside the project): 5 cm on ten elements
	between air of 80 % and of 30 % RH, for 2 d from 50 % RH, with hourly outputs of the water it
	holds ("storage") and of the vapour taken in at its faces ("in" at the left, "out" at the
	right), at the moisture tolerance absTol (empty: the default), with or without the limit.
*/
test::HeatProject smallCapacityWall(const std::string & absTol, bool preventOverfilling) {
	const auto output = [](const std::string & name, const std::string & quantity, const std::string & unit,
						   const std::string & time, const std::string & space) {
		return "\t\t\t<OutputFile name=\"" + name + "\">\n\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity
			   + "</Quantity>\n\t\t\t\t<TimeType>" + time + "</TimeType>\n\t\t\t\t<SpaceType>" + space
			   + "</SpaceType>\n\t\t\t\t<OutputGrid>hourly</OutputGrid>\n\t\t\t</OutputFile>\n";
	};
	test::HeatProject p;
	p.m_module = "BEMoisture";
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>";
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
									+ test::simulationFlag("UseStrictMaterialChecks", false)
									+ (preventOverfilling ? test::simulationFlag("PreventOverfilling", true) : std::string());
	if (!absTol.empty())
		p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"AbsTolMoisture\" unit=\"kg\">" + absTol
							   + "</KOR:Parameter>\n";
	p.m_materials = test::materialReference("M", "${Project Directory}/Plaster_7.m6");
	p.m_xSteps = test::steps(10, 0.005);
	p.m_interfaces = test::detailedInterface("Humid", {"Humid"}) + test::detailedInterface("Dry", {"Dry"});
	p.m_boundary = test::vaporCondition("Humid", 2e-8, 20, 80) + test::vaporCondition("Dry", 2e-8, 20, 30);
	p.m_extraSections = "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
						+ output("storage", "MoistureMassDensity", "kg", "None", "Integral")
						+ output("in", "FluxVaporDiffusion", "kg/m2", "Integral", "Single")
						+ output("out", "FluxVaporDiffusion", "kg/m2", "Integral", "Single")
						+ "\t\t</OutputFiles>\n\t</Outputs>\n";
	p.m_assignments = test::assignment("Material", "Element", "M", "0 0 9 0")
					  + test::assignment("Interface", "Left", "Humid", "0 0 0 0")
					  + test::assignment("Interface", "Right", "Dry", "9 0 9 0")
					  + test::assignment("Output", "Element", "storage", "0 0 9 0")
					  + test::assignment("Output", "Left", "in", "0 0 0 0")
					  + test::assignment("Output", "Right", "out", "9 0 9 0");
	return p;
}

/*! The moisture balance of a run of smallCapacityWall() over its 2 d (kg/m2): the water the wall
	holds more than at the start and the vapour that entered at its left and at its right face (both
	counted into the wall).
*/
struct WallBalance {
	double	held = 0;
	double	entered = 0;
	double	enteredRight = 0;
	/*! The water that passed the surfaces. */
	double passed() const { return std::fabs(entered) + std::fabs(enteredRight); }
};

std::ostream & operator<<(std::ostream & os, const WallBalance & b) {
	return os << "held " << b.held << " kg/m2, entered " << b.entered << " kg/m2 at the left, " << b.enteredRight
			  << " kg/m2 at the right";
}

/*! Reads the balance of the run whose results are in the folder 'results' (its hourly rows). */
void readWallBalance(const std::string & results, WallBalance & b) {
	const test::Rows storage = test::readRows(results + "storage.h6o");
	const test::Rows in = test::readRows(results + "in.h6o");
	const test::Rows out = test::readRows(results + "out.h6o");
	ASSERT_EQ(storage.times.size(), 49u);
	ASSERT_EQ(in.times, storage.times);
	ASSERT_EQ(out.times, storage.times);
	b.held = storage.values.back()[0] - storage.values[0][0];
	b.entered = in.values.back()[0] - in.values[0][0];
	b.enteredRight = out.values.back()[0] - out.values[0][0];
}

/*! The texts of the warnings of the materials set-up that name the moisture tolerance. */
std::string toleranceWarnings(const test::MessageCapture & capture) {
	std::string warnings;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == KOR::MSG_WARNING && e.functionId == MATERIALS_ID && e.text.find("AbsTolMoisture") != std::string::npos)
			warnings += e.text;
	return warnings;
}

} // namespace


// A material that holds at effective saturation (THETA_EFF rho_w) less than 1e7 times the
// moisture tolerance AbsTolMoisture (applied to an element's moisture in kg/m3) is warned at the
// set-up, naming the material, its file and a tolerance that resolves it (a power of ten at most
// 1e-7 of that water: 0.04 kg/m3 -> 1e-9), in the unit of the keyword (kg), as a project writes it.
// At the default 1e-6 that is THETA_EFF below 1e-2; a finer tolerance or a heat balance alone give
// no warning. Where the project's CVODE does not start again after its error test failed
// repeatedly (EnableAutoIntegratorReinitHeuristic off), which a run at the suggested tolerance
// may need, the warning says to switch it on; with another integrator it does not.
TEST_F(MaterialsTest, MaterialsHoldingLittleMoreWaterThanTheToleranceSees) {
	flag(HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS, false);
	const std::string restart = " At that tolerance the integrator may have to start again where its error test fails "
								"repeatedly: switch the solver flag EnableAutoIntegratorReinitHeuristic on as well.";
	enum Restart { On, Off, OffWithImplicitEuler };
	const struct {
		const char *	name;
		double			thetaEff;
		double			absTol;		///< 0: the default
		const char *	module;
		const char *	suggested;	///< in the message; empty: no warning
		Restart			restart;
	} cases[] = {
		{"4e-5 at the default", 4e-5, 0, "BEHeatMoisture", "AbsTolMoisture = 1e-09 kg resolves it.", On},
		{"5e-4 at the default", 5e-4, 0, "BEMoisture", "AbsTolMoisture = 1e-08 kg resolves it.", On},
		{"1e-6 at the default", 1e-6, 0, "BEHeatMoisture", "AbsTolMoisture = 1e-10 kg resolves it.", On},
		{"1e-3 at the default", 1e-3, 0, "BEHeatMoisture", "AbsTolMoisture = 1e-07 kg resolves it.", On},
		{"9.9e-3 at the default", 9.9e-3, 0, "BEHeatMoisture", "AbsTolMoisture = 1e-07 kg resolves it.", On},
		{"1e-2 at the default", 1e-2, 0, "BEHeatMoisture", "", On},
		{"4e-5 at 1e-9", 4e-5, 1e-9, "BEHeatMoisture", "", On},
		{"4e-5 at 1e-8", 4e-5, 1e-8, "BEHeatMoisture", "AbsTolMoisture = 1e-09 kg resolves it.", On},
		{"4e-5 under heat alone", 4e-5, 0, "BEHeat", "", On},
		{"4e-5, the restart off", 4e-5, 0, "BEHeatMoisture", "AbsTolMoisture = 1e-09 kg resolves it.", Off},
		{"4e-5, the restart off, implicit Euler", 4e-5, 0, "BEHeatMoisture", "AbsTolMoisture = 1e-09 kg resolves it.",
		 OffWithImplicitEuler},
		{"4e-5 at 1e-9, the restart off", 4e-5, 1e-9, "BEHeatMoisture", "", Off},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		setModule(c.module);
		m_model.m_materials.clear();
		m_model.m_project.m_materials.m_materialReferences.clear();
		HYGRION::SolverSettings & settings = m_model.m_project.m_init.m_solverSettings;
		KOR::Parameter & absTol = settings.m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE];
		if (c.absTol > 0)
			absTol.value = c.absTol;
		ASSERT_EQ(absTol.value, c.absTol > 0 ? c.absTol : 1e-6);
		KOR::Flag & reinit = settings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC];
		ASSERT_TRUE(reinit.isEnabled());
		reinit.m_state = c.restart == On;
		const HYGRION::SolverSettings::integrator_t integrator = settings.m_integrator;
		if (c.restart == OffWithImplicitEuler)
			settings.m_integrator = HYGRION::SolverSettings::I_IMPLICIT_EULER;
		writeFile("Plaster_7.m6", test::hygroMaterialText(smallCapacityPlaster(c.thetaEff)));
		HYGRION::MaterialReference reference;
		reference.m_displayName = "Plaster";
		reference.m_filename = KOR::Path("${Project Directory}/Plaster_7.m6");
		m_model.m_project.m_materials.m_materialReferences.push_back(reference);

		test::MessageCapture capture;
		const test::Caught caught = test::catchKOR([&] { m_model.setupMaterials(); });
		EXPECT_EQ(caught.what, "<no exception>");
		const std::string warnings = toleranceWarnings(capture);
		if (*c.suggested != 0) {
			EXPECT_EQ(warnings.find("Material 'Plaster', file '" + m_dir + "/Plaster_7.m6': "), 0u) << warnings;
			const std::string tail = std::string(c.suggested) + (c.restart == Off ? restart : std::string());
			EXPECT_EQ(warnings.substr(warnings.size() - std::min(warnings.size(), tail.size())), tail) << warnings;
			EXPECT_NE(warnings.find(" the moisture tolerance AbsTolMoisture = "
									+ std::string(c.absTol > 0 ? "1e-08" : "1e-06") + " kg (which"), std::string::npos)
				<< warnings;
			// the set-up keeps it for a failed run's account
			ASSERT_EQ(m_model.m_coarseMoistureMaterials.size(), 1u);
			EXPECT_EQ(m_model.m_coarseMoistureMaterials[0], warnings);
		}
		else {
			EXPECT_EQ(warnings, "");
			EXPECT_TRUE(m_model.m_coarseMoistureMaterials.empty());
		}
		reinit.m_state = true;
		settings.m_integrator = integrator;
		absTol.value = 1e-6;
	}
}


// No material of the database is warned at the default tolerance: the least THETA_EFF among
// them is 0.038, 38 kg/m3 of water. (Each is set up alone for the heat and moisture balance; the
// 18 without liquid transport functions are refused by it before the check.)
TEST_F(MaterialsTest, NoDatabaseMaterialHoldsTooLittleWaterForTheDefaultTolerance) {
	flag(HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS, false);
	const std::string folder = std::string(HYGRION_TEST_DATA_DIR) + "/../../resources/DB_materials";
	unsigned int checked = 0;
	for (const std::filesystem::directory_entry & entry : std::filesystem::directory_iterator(folder)) {
		if (entry.path().extension() != ".m6")
			continue;
		SCOPED_TRACE(entry.path().filename().string());
		test::MessageCapture capture;
		if (setsUpAlone(entry.path()))
			++checked;
		EXPECT_EQ(toleranceWarnings(capture), "");
	}
	EXPECT_GE(checked, 14u);
}


// The README and the database documentation say how many database materials a moisture
// calculation takes: each material set up alone for the heat and moisture balance, with the
// strict material checks of a new project and without them; the others hold thermal data only.
TEST_F(MaterialsTest, TheDocumentsCountTheDatabaseMaterialsThatServeMoistureCalculations) {
	const std::string source = std::string(HYGRION_TEST_DATA_DIR) + "/../..";
	unsigned int files = 0;
	unsigned int accepted[2] = { 0, 0 };
	for (const std::filesystem::directory_entry & entry : std::filesystem::directory_iterator(source + "/resources/DB_materials")) {
		if (entry.path().extension() != ".m6")
			continue;
		++files;
		for (int strict = 0; strict < 2; ++strict) {
			flag(HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS, strict == 1);
			test::MessageCapture capture;
			if (setsUpAlone(entry.path()))
				++accepted[strict];
		}
	}
	EXPECT_EQ(accepted[0], accepted[1]);
	const std::string moisture = std::to_string(accepted[1]);
	const std::string thermal = std::to_string(files - accepted[1]);
	const std::string readme = test::readFile(source + "/README.md");
	EXPECT_NE(readme.find(std::to_string(files) + " materials (`resources/DB_materials`): " + moisture
						  + " serve moisture calculations, the other " + thermal + " hold thermal data only"),
			  std::string::npos) << "the README's database line does not give " << moisture << " of " << files;
	const std::string docs = test::readFile(source + "/docs/databases-and-validation.md");
	EXPECT_NE(docs.find("- Thermal only: the " + thermal + " rows"), std::string::npos);
	EXPECT_NE(docs.find("of the " + std::to_string(files) + " materials " + moisture + " serve moisture calculations"),
			  std::string::npos);
}


// The wall the warning is about: 5 cm of the plaster of THETA_EFF 4e-5 (0.04 kg/m3 of water) on
// ten elements between air of 80 % and of 30 % RH, for 2 d from 50 % RH. At the tolerance the
// warning suggests the run gets to its end and its balance closes: the water the wall holds more
// than at the start equals the time integral of the vapour flux in at the left less that out at
// the right within 0.01 % of the water that passed the surfaces.
TEST(SmallCapacityWall, ClosesItsBalanceAtTheSuggestedTolerance) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	test::TempDir dir;
	dir.writeFile("Plaster_7.m6", test::hygroMaterialText(smallCapacityPlaster(4e-5)));
	std::string suggested;
	for (const std::string & tolerance : {std::string(), std::string("suggested")}) {
		SCOPED_TRACE(tolerance.empty() ? "default tolerance" : "suggested tolerance " + suggested);
		const test::HeatProject p = smallCapacityWall(tolerance.empty() ? std::string() : suggested, false);
		{
			HYGRION_MODEL::Model model;
			HYGRION::ArgParser args;
			messages.m_entries.clear();
			try {
				test::initModel(model, args, dir.writeFile("wall.h6p", p.text()));
				test::runToEnd(model);
			}
			catch (KOR::Exception & ex) {
				FAIL() << ex.msgStack();
			}
		}
		// the warning at the default tolerance; none at the one it suggests
		const std::string warnings = toleranceWarnings(messages);
		if (tolerance.empty()) {
			const std::string tail = " kg resolves it.";
			const std::size_t at = warnings.find("AbsTolMoisture = ", warnings.find("kg (which"));
			ASSERT_NE(at, std::string::npos) << warnings;
			suggested = warnings.substr(at + 17, warnings.find(tail, at) - at - 17);
			EXPECT_EQ(suggested, "1e-09");
		}
		else {
			EXPECT_EQ(warnings, "");
		}

		WallBalance b;
		ASSERT_NO_FATAL_FAILURE(readWallBalance(dir.path() + "/wall/results/", b));
		ASSERT_GT(b.passed(), 0);
		if (!tolerance.empty()) {
			EXPECT_NEAR(b.held, b.entered + b.enteredRight, 1e-4 * b.passed()) << b;
		}
	}
}


// The same wall with the limit against overfilling and without it, at AbsTolMoisture 1e-8 (fine
// enough for this wall's balance): the water it gains in 2 d (the vapour taken in at the humid
// face) is the same within 5 %, and within 0.01 % of the water that passed it balances what it
// holds. The plaster holds 4e-5 m3/m3 at saturation, less than the limit's ramp of 1e-4 m3/m3
// below saturation: with that ramp every inflow was cut at any humidity, and the wall took in 58 %
// less; the ramp is at most 1 % of THETA_EFF wide.
TEST(SmallCapacityWall, TakesUpWithTheLimitWhatItTakesWithout) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	double gained[2] = {0, 0};
	for (bool limited : {true, false}) {
		SCOPED_TRACE(limited ? "PreventOverfilling on" : "PreventOverfilling off");
		test::TempDir dir;
		dir.writeFile("Plaster_7.m6", test::hygroMaterialText(smallCapacityPlaster(4e-5)));
		const test::HeatProject p = smallCapacityWall("1e-8", limited);
		{
			HYGRION_MODEL::Model model;
			HYGRION::ArgParser args;
			try {
				test::initModel(model, args, dir.writeFile("wall.h6p", p.text()));
				test::runToEnd(model);
			}
			catch (KOR::Exception & ex) {
				FAIL() << ex.msgStack();
			}
		}
		WallBalance b;
		ASSERT_NO_FATAL_FAILURE(readWallBalance(dir.path() + "/wall/results/", b));
		ASSERT_GT(b.entered, 0);
		EXPECT_NEAR(b.held, b.entered + b.enteredRight, 1e-4 * b.passed()) << b;
		gained[limited ? 0 : 1] = b.entered;
	}
	EXPECT_NEAR(gained[0] / gained[1], 1, 0.05) << "with the limit " << gained[0] << " kg/m2, without it " << gained[1]
												<< " kg/m2";
}
