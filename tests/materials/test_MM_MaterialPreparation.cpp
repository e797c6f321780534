#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::Material;

namespace {

typedef std::vector<std::string> Texts;

const std::string BRICK = test::BRICK_FIXTURE;

const std::string INIT_MATERIAL = "Error initializing material 'Brick'.";

Material brick() {
	return test::brick(false);
}

/*! Prepares the material and returns the texts of the error stack (empty on success). */
Texts prepare(Material & m, bool withMoistureTransport = true) {
	return test::stackTexts(test::stackOf([&] { m.prepareCalculation(withMoistureTransport); }));
}

class MaterialPreparation : public test::TempDirTest {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


TEST_F(MaterialPreparation, BrickPreparesWithoutWarning) {
	Material m = brick();
	m_messages.m_entries.clear();
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), 0u);
	EXPECT_EQ(m_messages.count(KOR::MSG_ERROR), 0u);
	ASSERT_FALSE(m_messages.m_entries.empty());
	EXPECT_EQ(m_messages.m_entries[0].text, "Preparing material 'Brick' ID: 7 for calculation.\n");
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[Material::prepareCalculation]");
	EXPECT_EQ(m_messages.m_entries[0].level, 2);

	EXPECT_EQ(m.m_capabilities, 15);
	EXPECT_EQ(m.capabilities(), 15);
	EXPECT_EQ(m.m_thermalTransport[MM::MD_U].m_lambdaModel, MM::ThermalTransport::LM_CONSTANT);
	EXPECT_EQ(m.m_airTransport[MM::MD_U].m_kgModel, MM::AirTransport::KM_LINEAR);
	EXPECT_EQ(m.m_moistureTransport[MM::MD_U].m_liquidFunctionType, MM::MoistureTransport::LFT_KL);
	EXPECT_EQ(m.m_moistureTransport[MM::MD_U].m_vaporFunctionType, MM::MoistureTransport::VFT_MEW_CONST);
	EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_THETAL_PC);
	// THETA_80 of the file kept
	EXPECT_EQ(m.m_paraStorage[Material::THETA_80].value, 0.005);
	// 0.6 + 0.56 * 0.1 W/mK
	EXPECT_NEAR(m.m_thermalTransport[MM::MD_U].lambda(0.1, 293.15, 0), 0.656, 1e-15);
	EXPECT_NEAR(m.m_airTransport[MM::MD_U].Kg_Thetal(0.15), 5e-13, 1e-27);

	// a second preparation gives the same
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_EQ(m.m_capabilities, 15);
}

TEST_F(MaterialPreparation, SorptionValueAt80PercentIsDerivedAndWritten) {
	// the fixture without its THETA_80 line
	std::string text = test::readFile(BRICK);
	const std::string LINE_80 = "  THETA_80                 = 0.005 m3/m3\n";
	const std::string::size_type at = text.find(LINE_80);
	ASSERT_NE(at, std::string::npos);
	text.erase(at, LINE_80.size());
	const KOR::Path file = writeFile("brick_7.m6", text);

	Material m;
	m.read(file);
	ASSERT_TRUE(m.m_paraStorage[Material::THETA_80].name.empty());
	ASSERT_EQ(prepare(m), Texts());
	// pl = ln(0.8) * 1000 * 461.89 * 293.15 = -30214318.2 Pa, pC = 7.4802128; between (6, 0.03) and
	// (8, 0.005): 0.03 - 0.7401064 * 0.025 = 0.0114973 m3/m3
	const KOR::Parameter & theta80 = m.m_paraStorage[Material::THETA_80];
	EXPECT_EQ(theta80.name, "THETA_80");
	EXPECT_NEAR(theta80.value, 0.01149734, 1e-8);
	EXPECT_EQ(theta80.IO_unit.name(), "m3/m3");

	// written afterwards: the file as it was, with the new line where THETA_80 belongs
	m.write(file, false, false);
	std::string expected = text;
	expected.insert(at, "  THETA_80                 = 0.0114973 m3/m3\n");
	EXPECT_EQ(test::readFile(file.str()), expected);

	// a repeated preparation keeps the derived value
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_NEAR(m.m_paraStorage[Material::THETA_80].value, 0.01149734, 1e-8);
}

TEST_F(MaterialPreparation, AirMaterialGetsNoSorptionValue) {
	Material m;
	m.m_identification.m_name.setEncodedString("en: Air layer");
	m.m_identification.m_flags = MM::MaterialIdentification::AIR;
	m.m_maxDirection = MM::MD_U;
	test::setStorage(m, Material::RHO, 1.2);
	test::setStorage(m, Material::CE, 1000);
	test::setTransport(m, Material::LAMBDA, 0.025);
	test::setTransport(m, Material::KG, 1e-5);
	test::setTransport(m, Material::MEW, 1);
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_NONE);
	EXPECT_TRUE(m.m_paraStorage[Material::THETA_80].name.empty());
	EXPECT_EQ(m.m_paraStorage[Material::THETA_POR].value, 1);	// from the air transport
	EXPECT_EQ(m.capabilities(), Material::CAP_HEAT_TRANSPORT | Material::CAP_AIR_TRANSPORT
								| Material::CAP_VAPOR_DIFFUSION);
}

TEST_F(MaterialPreparation, UnusableStorageModelDoesNotStopAPreparationWithoutMoisture) {
	// without moisture transport a storage that cannot be prepared is reported and left out; the
	// generation from the GAUSS block had already set the table form, and THETA_80 was then
	// derived from the empty table, which failed the whole preparation
	Material m = brick();
	m.m_moistureStorage.clear();
	m.m_paraStorage[Material::THETA_80].clear();
	m.m_moistureStorage.read(std::string("[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.5 0.4998\nGAUSS_Ri = 5e-05 1e-07\n"
										  "GAUSS_Si = 0.4 0.6\n"));
	m_messages.m_entries.clear();
	ASSERT_EQ(prepare(m, false), Texts());
	EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_NONE);
	EXPECT_TRUE(m.m_paraStorage[Material::THETA_80].name.empty());
	EXPECT_TRUE(test::captured(m_messages, KOR::MSG_ERROR,
							   "Error initializing moisture storage functionality for calculation.."));
	EXPECT_EQ(m.capabilities(), Material::CAP_HEAT_TRANSPORT | Material::CAP_AIR_TRANSPORT);
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { m.m_moistureStorage.Thetal_pl(-100, 293.15); }, &where),
			  "Unsupported type of moisture storage function or missing initialisation.");
}

TEST_F(MaterialPreparation, GroupsArePreparedDirectionByDirectionInTheirOrder) {
	// water-tight, without LAMBDA and MEW: every thermal and moisture transport group names its
	// direction in the warning about its parameter
	Material m = brick();
	m.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT;
	m.m_paraTransport[Material::LAMBDA].clear();
	m.m_paraTransport[Material::MEW].clear();
	test::setTransport(m, Material::KG_V, 1e-12);
	test::setTransport(m, Material::KG_W, 1e-12);
	m.m_maxDirection = MM::MD_W;

	auto order = [this]() {
		Texts t;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
			if (e.text.compare(0, 13, "Initializing ") == 0 && e.text.find("storage") == std::string::npos)
				t.push_back(e.text.substr(13, e.text.find(' ', 13) - 13));
			else if (e.text.compare(0, 16, "Parameter LAMBDA") == 0 || e.text.compare(0, 13, "Parameter MEW") == 0)
				t.push_back(e.text.substr(10, e.text.find(' ', 10) - 10));
		}
		return t;
	};

	m_messages.m_entries.clear();
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_EQ(order(), (Texts{ "thermal", "LAMBDA", "air", "moisture", "MEW",
							   "thermal", "LAMBDA_V", "thermal", "LAMBDA_W", "air", "air",
							   "moisture", "MEW_V", "moisture", "MEW_W" }));

	// direction v only
	m.m_maxDirection = MM::MD_V;
	m_messages.m_entries.clear();
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_EQ(order(), (Texts{ "thermal", "LAMBDA", "air", "moisture", "MEW",
							   "thermal", "LAMBDA_V", "air", "moisture", "MEW_V" }));

	// without moisture transport no moisture transport group is prepared
	Material dry = brick();
	dry.m_paraTransport[Material::LAMBDA].clear();
	test::setTransport(dry, Material::KG_V, 1e-12);
	test::setTransport(dry, Material::KG_W, 1e-12);
	dry.m_maxDirection = MM::MD_W;
	m_messages.m_entries.clear();
	ASSERT_EQ(prepare(dry, false), Texts());
	EXPECT_EQ(order(), (Texts{ "thermal", "LAMBDA", "air", "thermal", "LAMBDA_V", "thermal", "LAMBDA_W", "air",
							   "air" }));
	for (int d = 0; d < 3; ++d) {
		EXPECT_EQ(dry.m_moistureTransport[d].m_liquidFunctionType, MM::MoistureTransport::LFT_NONE);
		EXPECT_EQ(dry.m_moistureTransport[d].m_vaporFunctionType, MM::MoistureTransport::VFT_NONE);
	}
	EXPECT_EQ(dry.m_capabilities, Material::CAP_AIR_TRANSPORT);
}

TEST_F(MaterialPreparation, TransportErrorsAreChainedWithTheMaterial) {
	{	// no KG and not air-tight: the capability bits stay unset and are computed on the fly
		Material m = brick();
		m.m_paraTransport[Material::KG].clear();
		EXPECT_EQ(prepare(m), (Texts{ "KG is necessary for air flow model.",
									  "Error initializing air transport functionality for calculation.",
									  INIT_MATERIAL }));
		EXPECT_EQ(m.m_capabilities, -1);
		// only the thermal transport was prepared: the air and moisture transport groups were not
		EXPECT_EQ(m.capabilities(), Material::CAP_HEAT_TRANSPORT);
		EXPECT_EQ(m.m_thermalTransport[MM::MD_U].m_lambdaModel, MM::ThermalTransport::LM_CONSTANT);
	}
	{	// the air transport of direction v fails after a successful preparation: the bits stay
		Material m = brick();
		ASSERT_EQ(prepare(m), Texts());
		m.m_maxDirection = MM::MD_V;
		test::setTransport(m, Material::LAMBDA_V, 0.5);
		const KOR::Exception ex = test::thrown([&] { m.prepareCalculation(true); });
		EXPECT_EQ(test::stackTexts(ex), (Texts{ "KG is necessary for air flow model.",
												"Error initializing air transport functionality for calculation.",
												INIT_MATERIAL }));
		EXPECT_EQ(std::string(ex.location()), "[Material::prepareCalculation]");
		EXPECT_EQ(m.m_capabilities, 15);
		EXPECT_EQ(m.m_thermalTransport[MM::MD_V].m_lambdaModel, MM::ThermalTransport::LM_CONSTANT);
	}
	{	// a thermal storage error passes through unchanged
		Material m = brick();
		m.m_thermalStorage.read(test::function("u(T)", "253.15 273.15 293.15", "0 1000 900"));
		const Texts stack = prepare(m);
		ASSERT_EQ(stack.size(), 2u);
		EXPECT_EQ(stack[0].compare(0, 48, "Error generating spline for linear interpolation"), 0);
		EXPECT_EQ(stack[1], "Error initializing thermal storage functionality for calculation.");
		EXPECT_EQ(m.m_capabilities, -1);
	}
}
