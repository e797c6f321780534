// The built-in material database (resources/DB_materials, written by scripts/make-material-db):
// every file as the material library reads, checks and writes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::ErrorOrWarning;
using MM::Material;

namespace {

const std::string DB_DIR = std::string(HYGRION_RESOURCES_DIR) + "/DB_materials";

std::vector<std::string> databaseFiles() {
	std::vector<std::string> names;
	for (const auto & entry : std::filesystem::directory_iterator(DB_DIR))
		if (entry.path().extension() == ".m6")
			names.push_back(entry.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

Material readMaterial(const std::string & name) {
	Material m;
	m.read(KOR::Path(DB_DIR + "/" + name));
	return m;
}

bool hasError(const std::vector<ErrorOrWarning> & findings, ErrorOrWarning::ErrorType type, MM::FunctionParameterType item) {
	for (const ErrorOrWarning & e : findings)
		if (e.severity() == 3 && e.m_errorType == type && e.m_item == item)
			return true;
	return false;
}

/*! Materials that the database offers for hygrothermal calculations; all others are thermal only. */
const std::set<std::string> HYGROTHERMAL = {
	"CellularGlass_130_1103.m6", "Concrete_hamopy_1009.m6", "EN15026_BenchmarkMaterial_1001.m6",
	"HAMSTAD_BM1_Insulation_1002.m6", "HAMSTAD_BM3_LightweightMaterial_1003.m6",
	"HAMSTAD_BM4_FinishingPlaster_1005.m6", "HAMSTAD_BM4_LoadBearingMasonry_1004.m6", "HAMSTAD_BM5_Brick_1006.m6",
	"HAMSTAD_BM5_CalciumSilicate_1008.m6", "HAMSTAD_BM5_GlueMortar_1007.m6", "InsulatingPlaster_102.m6",
	"Masonry_101.m6", "Softwood_500_1102.m6", "WoodFibreBoard_146_1101.m6"
};

} // namespace


TEST(BuiltInMaterialDatabase, HoldsTheGeneratedFilesAndItsNotice) {
	const std::vector<std::string> files = databaseFiles();
	// 9 with published functions, wood fibre board, softwood, cellular glass, 18 thermal-only rows
	// and the two materials of the example wall
	EXPECT_EQ(files.size(), 32u);
	const std::string notice = test::readFile(DB_DIR + "/NOTICE");
	for (const std::string & name : files)
		EXPECT_NE(notice.find("- " + name + ": "), std::string::npos) << name << " is not listed in NOTICE";
	for (const std::string & name : HYGROTHERMAL)
		EXPECT_TRUE(std::find(files.begin(), files.end(), name) != files.end()) << name;
}


TEST(BuiltInMaterialDatabase, EveryFileReadsBackAndIsWrittenAgainByteForByte) {
	test::TempDir dir;
	test::MessageCapture messages;
	std::set<unsigned int> ids;
	for (const std::string & name : databaseFiles()) {
		SCOPED_TRACE(name);
		Material m;
		try {
			m = readMaterial(name);
		}
		catch (KOR::Exception & ex) {
			ADD_FAILURE() << ex.msgStack();
			continue;
		}
		// the ID of the file name, unique and below the first ID of user materials (10001)
		EXPECT_GT(m.m_id, 0u);
		EXPECT_LT(m.m_id, 10000u);
		EXPECT_TRUE(ids.insert(m.m_id).second) << "ID " << m.m_id << " given twice";
		const MM::MaterialIdentification & ident = m.m_identification;
		EXPECT_FALSE(ident.m_name.string("en", false).empty());
		EXPECT_FALSE(ident.m_laboratory.string("en", false).empty()) << "no source";
		EXPECT_EQ(ident.m_copyright.rfind("Licence: ", 0), 0u) << "no licence";
		EXPECT_NE(ident.m_category.m_ids[0], MM::MaterialCategory::INVALID);
		EXPECT_FALSE(ident.m_comments.string("en", false).empty());

		const std::string copy = dir.path() + "/" + name;
		m.write(KOR::Path(copy), false, false);
		EXPECT_EQ(test::readFile(copy), test::readFile(DB_DIR + "/" + name));
	}
	for (const test::MessageCapture::Entry & entry : messages.m_entries)
		EXPECT_NE(entry.type, KOR::MSG_ERROR) << entry.text;
}


TEST(BuiltInMaterialDatabase, CheckOffersHygrothermalUseOnlyWhereTheDataGiveIt) {
	test::MessageCapture messages;
	for (const std::string & name : databaseFiles()) {
		SCOPED_TRACE(name);
		Material m = readMaterial(name);
		const std::vector<ErrorOrWarning> findings = MM::checkMaterial(m, false);
		const bool hygrothermal = HYGROTHERMAL.count(name) != 0;
		EXPECT_TRUE(MM::isThermalUsable(findings));
		EXPECT_EQ(MM::isHygrothermalUsable(findings), hygrothermal);
		if (!hygrothermal) {
			// thermal data only: the check names what a moisture calculation lacks
			EXPECT_TRUE(hasError(findings, ErrorOrWarning::MISSING_PARAMETER, MM::FPT_THETA_EFF));
			EXPECT_TRUE(hasError(findings, ErrorOrWarning::MISSING_STORAGE, MM::FPT_MOISTURE_STORAGE_SECTION));
			EXPECT_EQ(m.m_identification.m_flags, static_cast<unsigned int>(MM::MaterialIdentification::AIR_TIGHT));
		}
		else {
			// no finding above a note on the functions and parameters of heat and moisture: no
			// warning that strict material checks (a project's default) would turn into an error
			for (const ErrorOrWarning & e : findings) {
				if (MM::FunctParaSets::isAirTransport(e.m_item))
					continue;
				EXPECT_LE(e.severity(), 1) << e.m_message << " (item " << e.m_item << ", type " << e.m_errorType << ")";
			}
		}
		// as the database reader prepares them at start, and as the solver does with the strict
		// material checks of a new project
		const bool strict = Material::m_useStrictConsistencyChecking;
		Material::m_useStrictConsistencyChecking = true;
		try {
			m.prepareCalculation(hygrothermal);
		}
		catch (KOR::Exception & ex) {
			ADD_FAILURE() << ex.msgStack();
		}
		Material::m_useStrictConsistencyChecking = strict;
		const int caps = m.capabilities();
		EXPECT_NE(caps & Material::CAP_HEAT_TRANSPORT, 0);
		const unsigned int flags = m.m_identification.m_flags;
		if (hygrothermal && (flags & MM::MaterialIdentification::VAPOR_TIGHT) == 0) {
			EXPECT_NE(caps & Material::CAP_VAPOR_DIFFUSION, 0);
		}
		if (hygrothermal && (flags & MM::MaterialIdentification::WATER_TIGHT) == 0) {
			EXPECT_NE(caps & Material::CAP_LIQUID_TRANSPORT, 0);
		}
	}
}


TEST(BuiltInMaterialDatabase, PreparedFunctionsGiveThePublishedValues) {
	// Hand calculations from the definitions of the materials (suction s, w in kg/m3, 20 C):
	// EN 15026 Annex A: w = 146 / (1 + (8e-8 s)^1.6)^0.375; at 80 % RH s = -1000 * 461.5 * 293.15 ln 0.8
	//   = 3.0189e7 Pa, (8e-8 s)^1.6 = 2.4151^1.6 = 4.1003, w = 146 / 5.1003^0.375 = 79.27;
	//   Kl at w = 73: exp(-39.2619) = 9.0e-18 s; delta_p at w = 73 (half saturation):
	//   26.1e-6 / (200 * 461.5 * 293.15) * 0.5 / (0.503 * 0.25 + 0.497) = 7.745e-13 s;
	//   lambda at w = 73: 1.5 + 15.8 * 0.073 = 2.6534 W/mK.
	// HAMSTAD BM5 brick: lambda 0.682 whatever the water content; w at s = 1e6 Pa:
	//   373.5 * (0.46 * (1 + 47.96^3/2)^-0.333 ... ) evaluated below from the formula.
	// Softwood 500 kg/m3: EMC 16.0 % at 80 % RH and 20 C gives 80 kg/m3.
	// Wood fibre board: w(0.5) = 11.13, w(0.8) = 22.02 kg/m3 (integrated sorption slopes).
	test::MessageCapture messages;
	const double plAt80 = 1000 * 461.89 * 293.15 * std::log(0.8);   // the suite's Kelvin relation

	Material en15026 = readMaterial("EN15026_BenchmarkMaterial_1001.m6");
	en15026.prepareCalculation(true);
	EXPECT_NEAR(en15026.m_moistureStorage.Thetal_pl(plAt80, 293.15) * 1000, 79.27, 0.3);
	EXPECT_NEAR(en15026.m_moistureTransport[0].Kl_Thetal(0.073) / std::exp(-39.2619), 1, 0.01);
	EXPECT_NEAR(en15026.m_moistureTransport[0].Kv_Thetal(0.073, 0.99) / 7.745e-13, 1, 0.005);
	EXPECT_NEAR(en15026.m_thermalTransport[0].lambda(0.073, 293.15, 0), 2.6534, 1e-4);
	EXPECT_DOUBLE_EQ(en15026.m_moistureStorage.Thetal_pl(0, 293.15), 0.146);

	Material brick = readMaterial("HAMSTAD_BM5_Brick_1006.m6");
	brick.prepareCalculation(true);
	EXPECT_NEAR(brick.m_thermalTransport[0].lambda(0.3, 293.15, 0), 0.682, 1e-9);
	const double s = 1e6;
	const double n1 = 1 / (1 - 0.333), n2 = 1 / (1 - 0.737);
	const double w = 373.5 * (0.46 * std::pow(1 + std::pow(4.796e-5 * s, n1), -0.333)
							  + 0.54 * std::pow(1 + std::pow(2.041e-5 * s, n2), -0.737));
	EXPECT_NEAR(brick.m_moistureStorage.Thetal_pl(-s, 293.15) * 1000 / w, 1, 0.01);

	Material wood = readMaterial("Softwood_500_1102.m6");
	wood.prepareCalculation(true);
	EXPECT_NEAR(wood.m_moistureStorage.Thetal_pl(plAt80, 293.15) * 1000, 80, 0.5);

	Material fibre = readMaterial("WoodFibreBoard_146_1101.m6");
	fibre.prepareCalculation(true);
	EXPECT_NEAR(fibre.m_moistureStorage.Thetal_pl(1000 * 461.89 * 293.15 * std::log(0.5), 293.15) * 1000, 11.13, 0.05);
	EXPECT_NEAR(fibre.m_moistureStorage.Thetal_pl(plAt80, 293.15) * 1000, 22.02, 0.2);
}
