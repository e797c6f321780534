#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <HYGRION_KeywordList.h>

#include <MM_Utils.h>

#include <HM_ModelImpl.h>

#include "GridTestHelpers.h"
#include "HygrothermalWallProject.h"
#include "ModelTestHelpers.h"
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
