#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <KOR_Color.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include <MM_KeywordList.h>
#include <MM_Material.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestNumberTexts.h"

using MM::Material;

namespace {

typedef std::vector<std::string> Stack;

const std::string FIXTURE = HYGRION_TEST_DATA_DIR "/materials/brick_all_sections_17.m6";
const std::string FIXTURE_PRE_V6 = HYGRION_TEST_DATA_DIR "/materials/old_brick.mat";

/*! One keyword line of a section at indentation 0. */
std::string keywordLine(const std::string & keyword, const std::string & value) {
	std::string line = "  " + keyword;
	if (keyword.size() < 24)
		line += std::string(24 - keyword.size(), ' ');
	return line + " = " + value + "\n";
}

/*! The head line of a material text file. */
const std::string HEAD = "H6MARLZ! 006.002\n";

/*! The texts of the messages of one type, in order. */
std::vector<std::string> texts(const test::MessageCapture & capture, KOR::msg_type_t type) {
	std::vector<std::string> result;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == type)
			result.push_back(e.text);
	return result;
}

/*! A global C++ locale whose decimal point is a comma, installed for the lifetime of the object. */
class CommaLocale {
public:
	CommaLocale() : m_previous(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
	~CommaLocale() { std::locale::global(m_previous); }
private:
	struct Comma : std::numpunct<char> {
		char do_decimal_point() const override { return ','; }
		char do_thousands_sep() const override { return '.'; }
		std::string do_grouping() const override { return "\3"; }
	};
	std::locale m_previous;
};

/*! Record tests; messages are captured, none reaches the console. */
class MM_Material : public ::testing::Test {
protected:
	test::MessageCapture	m_messages;
};

/*! File tests in a temporary folder; messages are captured. */
class MM_MaterialFile : public test::TempDirTest {
protected:
	/*! The texts of the captured messages of one type, in order. */
	std::vector<std::string> messages(KOR::msg_type_t type) const { return texts(m_messages, type); }

	/*! Writes a material file with the content into the temporary folder; returns its path. */
	KOR::Path material(const std::string & name, const std::string & content) {
		return writeFile(name, content);
	}

	test::MessageCapture	m_messages;
};

} // namespace


// *** The record ***

TEST_F(MM_Material, NewRecordIsClearedAndReportsHeatAndAirTransport) {
	const Material m;
	EXPECT_EQ(m.m_maxDirection, MM::MD_NONE);
	EXPECT_EQ(m.m_id, 0u);
	EXPECT_FALSE(m.m_readFromBinary);
	EXPECT_EQ(m.m_majorFileVersion, 0u);
	EXPECT_EQ(m.m_minorFileVersion, 0u);
	EXPECT_EQ(m.m_capabilities, -1);
	for (const KOR::Parameter & p : m.m_paraStorage)
		EXPECT_TRUE(p.name.empty());
	for (const KOR::Parameter & p : m.m_paraTransport)
		EXPECT_TRUE(p.name.empty());
	for (const KOR::Parameter & p : m.m_paraMechanical)
		EXPECT_TRUE(p.name.empty());
	// no direction in use: heat and air hold for every (no) direction; the storage ends the rule
	EXPECT_EQ(m.capabilities(), Material::CAP_HEAT_TRANSPORT | Material::CAP_AIR_TRANSPORT);
	EXPECT_EQ(m.capabilities(), 9);
	EXPECT_EQ(m.m_capabilities, -1) << "computing does not store";
}


TEST_F(MM_Material, CapabilityRuleLooksAtTheDirectionsInUseAndTheFlags) {
	using MM::MaterialIdentification;
	const unsigned int LM_OK = MM::ThermalTransport::LM_CONSTANT;
	const unsigned int LM_NO = MM::ThermalTransport::LM_NONE;
	const unsigned int KM_OK = MM::AirTransport::KM_LINEAR;
	const unsigned int KM_NO = MM::AirTransport::KM_NONE;
	const unsigned int LFT_OK = MM::MoistureTransport::LFT_KL;
	const unsigned int LFT_NO = MM::MoistureTransport::LFT_NONE;
	const unsigned int VFT_OK = MM::MoistureTransport::VFT_MEW_CONST;
	const unsigned int VFT_NO = MM::MoistureTransport::VFT_NONE;
	const int HEAT = 1, VAPOR = 2, LIQUID = 4, AIR = 8;
	struct Case {
		const char *		what;
		MM::MaterialDirection	maxDirection;
		unsigned int		flags;
		bool				storage;
		unsigned int		lambda[3], kg[3], liquid[3], vapor[3];
		int					expected;
	};
	const Case cases[] = {
		{ "all usable, isotropic", MM::MD_U, 0, true,
		  { LM_OK, LM_NO, LM_NO }, { KM_OK, KM_NO, KM_NO }, { LFT_OK, LFT_NO, LFT_NO }, { VFT_OK, VFT_NO, VFT_NO },
		  HEAT | VAPOR | LIQUID | AIR },
		{ "isotropic without conductivity; v and w not looked at", MM::MD_U, 0, true,
		  { LM_NO, LM_OK, LM_OK }, { KM_OK, KM_OK, KM_OK }, { LFT_OK, LFT_OK, LFT_OK }, { VFT_OK, VFT_OK, VFT_OK },
		  VAPOR | LIQUID | AIR },
		{ "u and v, v without liquid transport", MM::MD_V, 0, true,
		  { LM_OK, LM_OK, LM_NO }, { KM_OK, KM_OK, KM_NO }, { LFT_OK, LFT_NO, LFT_OK }, { VFT_OK, VFT_OK, VFT_NO },
		  HEAT | VAPOR | AIR },
		{ "u, v and w, w without air", MM::MD_W, 0, true,
		  { LM_OK, LM_OK, LM_OK }, { KM_OK, KM_OK, KM_NO }, { LFT_OK, LFT_OK, LFT_OK }, { VFT_OK, VFT_OK, VFT_OK },
		  HEAT | VAPOR | LIQUID },
		{ "no storage: moisture bits are not looked at", MM::MD_U, 0, false,
		  { LM_OK }, { KM_OK }, { LFT_OK }, { VFT_OK }, HEAT | AIR },
		{ "AIR without storage keeps vapour, never liquid", MM::MD_U, MaterialIdentification::AIR, false,
		  { LM_OK }, { KM_OK }, { LFT_OK }, { VFT_OK }, HEAT | VAPOR | AIR },
		{ "air-tight", MM::MD_U, MaterialIdentification::AIR_TIGHT, true,
		  { LM_OK }, { KM_OK }, { LFT_OK }, { VFT_OK }, HEAT | VAPOR | LIQUID },
		{ "water-tight", MM::MD_U, MaterialIdentification::WATER_TIGHT, true,
		  { LM_OK }, { KM_OK }, { LFT_OK }, { VFT_OK }, HEAT | VAPOR | AIR },
		{ "vapour-tight", MM::MD_U, MaterialIdentification::VAPOR_TIGHT, true,
		  { LM_OK }, { KM_OK }, { LFT_OK }, { VFT_OK }, HEAT | LIQUID | AIR },
	};
	for (const Case & c : cases) {
		Material m;
		m.m_maxDirection = c.maxDirection;
		m.m_identification.m_flags = c.flags;
		m.m_moistureStorage.m_storageType = c.storage ? MM::MoistureStorage::ST_THETAL_PC : MM::MoistureStorage::ST_NONE;
		for (int d = 0; d < 3; ++d) {
			m.m_thermalTransport[d].m_lambdaModel = static_cast<MM::ThermalTransport::LambdaModel>(c.lambda[d]);
			m.m_airTransport[d].m_kgModel = static_cast<MM::AirTransport::KgModel>(c.kg[d]);
			m.m_moistureTransport[d].m_liquidFunctionType = static_cast<MM::MoistureTransport::LiquidFunctionType>(c.liquid[d]);
			m.m_moistureTransport[d].m_vaporFunctionType = static_cast<MM::MoistureTransport::VaporFunctionType>(c.vapor[d]);
		}
		EXPECT_EQ(m.getCapabilities(), c.expected) << c.what;
		EXPECT_EQ(m.capabilities(), c.expected) << c.what;

		// stored bits win until the next clear(), also in a copy
		m.m_capabilities = 3;
		const Material copy(m);
		EXPECT_EQ(copy.capabilities(), 3) << c.what;
		m.clear();
		EXPECT_EQ(m.capabilities(), 9) << c.what;
	}
}


TEST_F(MM_Material, CopySharesNothingWithItsSource) {
	Material source;
	source.read(KOR::Path(FIXTURE));
	const std::string original = source.toString(0, false);

	Material copy(source);
	Material assigned;
	assigned = source;
	EXPECT_EQ(copy.toString(0, false), original);
	EXPECT_EQ(assigned.toString(0, false), original);
	EXPECT_EQ(copy.m_filename.str(), source.m_filename.str());
	EXPECT_EQ(copy.m_majorFileVersion, 6u);

	// change every kind of member of the copies; the source keeps its text
	for (Material * m : { &copy, &assigned }) {
		m->m_identification.m_name.setEncodedString("Changed");
		m->m_paraStorage[Material::RHO].value = 1;
		m->m_thermalStorage.m_functions[0].m_y[1] = 2;
		m->m_moistureStorage.m_functions[0].m_y[0] = 3;
		m->m_moistureStorage.m_models["GAUSS"].m_strings["GAUSS_MODALITY"] = "7";
		m->m_moistureTransport[MM::MD_V].m_functions[0].m_y[0] = 4;
		m->m_thermalTransport[MM::MD_U].m_functions[0].m_y[0] = 5;
		m->m_airTransport[MM::MD_U].m_functions[0].m_y[0] = 6;
		m->m_vaporContactResistance.m_para[0] = 7;
		m->m_measuredData.m_geometry["A"].m_width[0] = 8;
		m->clear();
	}
	EXPECT_EQ(source.toString(0, false), original);
	EXPECT_TRUE(source.m_measuredData.m_geometry.empty());
}


TEST_F(MM_Material, ClearLeavesNothingOfAReadMaterial) {
	Material m;
	m.read(KOR::Path(FIXTURE));
	m.m_measuredData.m_geometry["A"].m_cylindric = true;
	m.m_thermalStorage.m_Tu.setValues({ 0, 1 }, { 1, 2 });
	m.m_capabilities = 15;
	m.clear();

	const Material fresh;
	EXPECT_TRUE(m.m_filename.str().empty());
	EXPECT_EQ(m.m_maxDirection, MM::MD_NONE);
	EXPECT_EQ(m.m_id, 0u);
	EXPECT_EQ(m.m_majorFileVersion, 0u);
	EXPECT_EQ(m.m_capabilities, -1);
	EXPECT_TRUE(m.m_thermalStorage.m_Tu.m_x.empty());
	EXPECT_TRUE(m.m_measuredData.m_geometry.empty());
	for (double p : m.m_vaporContactResistance.m_para)
		EXPECT_TRUE(p == 0 || p == 1);
	// the identification keeps its colour through clear(); all else is as new
	m.m_identification.m_color = fresh.m_identification.m_color;
	EXPECT_TRUE(m.m_identification == fresh.m_identification);
	EXPECT_EQ(m.toString(0, true), fresh.toString(0, true));
}


// *** Reading and writing files ***

// The fixture was laid out by hand (column rules of the file format) and holds every section kind.
TEST_F(MM_MaterialFile, FixtureWithEverySectionKindReadsAndWritesBackByteForByte) {
	const std::string fixture = test::readFile(FIXTURE);
	ASSERT_FALSE(fixture.empty());
	Material m;
	m.read(KOR::Path(FIXTURE));

	EXPECT_EQ(m.m_id, 17u);
	EXPECT_EQ(m.m_majorFileVersion, 6u);
	EXPECT_EQ(m.m_minorFileVersion, 2u);
	EXPECT_EQ(m.m_maxDirection, MM::MD_V);
	EXPECT_EQ(m.m_identification.m_name.string("de", false), "Vollziegel");
	EXPECT_EQ(m.m_identification.m_flags,
			  unsigned(MM::MaterialIdentification::WOOD_BASED | MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY));
	EXPECT_EQ(m.m_identification.m_qualityFlags, 0x1fu);
	EXPECT_EQ(m.m_paraStorage[Material::RHO].value, 1800);
	EXPECT_EQ(m.m_paraTransport[Material::KLEFF].value, 1e-8);
	EXPECT_EQ(m.m_paraTransport[Material::MEW_V].value, 12);
	EXPECT_EQ(m.m_paraMechanical[Material::ALPHA].value, 0.005);
	EXPECT_EQ(m.m_thermalStorage.m_functions[0].m_y[1], 1234.56789012);
	EXPECT_EQ(m.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].m_y.front(), 12);
	EXPECT_EQ(m.m_moistureStorage.m_models.at("GAUSS").strings("GAUSS_Ri"), "3.5\t6.2");
	EXPECT_EQ(m.m_moistureTransport[MM::MD_U].m_models.at("SERIAL_PARALLEL").strings("SP_SP"), "0.5");
	EXPECT_EQ(m.m_moistureTransport[MM::MD_V].m_functions[0].m_y.front(), -21);
	EXPECT_EQ(m.m_thermalTransport[MM::MD_V].m_functions[MM::ThermalTransport::F_LAMBDA_T].m_x.front(), -20);
	EXPECT_EQ(m.m_airTransport[MM::MD_U].m_functions[0].m_y.front(), 1e-12);
	EXPECT_TRUE(m.m_airTransport[MM::MD_V].m_functions[0].m_x.empty());
	EXPECT_EQ(m.m_vaporContactResistance.m_para[MM::VaporContactResistanceModel::P_WEIGHT_FACTOR_POS], 0.8);
	EXPECT_TRUE(m.m_vaporContactResistance.isDirectionDependent());

	const KOR::Path copyPath = fileName("copy_17.m6");
	m.write(copyPath, false, false);
	EXPECT_EQ(test::readFile(copyPath.str()), fixture);
	EXPECT_EQ(m.m_filename.str(), copyPath.str());
	EXPECT_EQ(HEAD + m.toString(0, false), fixture);

	// the text form on a new record reproduces the material (without file name, ID, version)
	Material fromText;
	fromText.fromString(m.toString(0, false), false);
	EXPECT_EQ(HEAD + fromText.toString(0, false), fixture);
	EXPECT_TRUE(fromText.m_filename.str().empty());
	EXPECT_EQ(fromText.m_id, 0u);
	EXPECT_EQ(fromText.m_majorFileVersion, 0u);
}


// Counted by hand: head 17, identification 18 + 35 + 32 + 38 + 39 + 32 + 1, storage section
// 27 + 40 + 1, transport section 29 + 38 + 1 bytes.
TEST_F(MM_MaterialFile, SmallestBrickWritesThreeHundredFortyEightBytes) {
	Material m;
	m.m_identification.m_name.setEncodedString("Brick");
	m.m_identification.m_date = "01.01.24";
	m.m_identification.m_color = KOR::Color::fromQRgb(0xFF336699);
	m.m_paraStorage[Material::RHO].set("RHO", 1800, KOR::Unit("kg/m3"));
	m.m_paraTransport[Material::LAMBDA].set("LAMBDA", 0.6, KOR::Unit("W/mK"));
	const KOR::Path path = fileName("Brick_1.m6");
	m.write(path, false, false);

	const std::string expected = HEAD +
		"\n[IDENTIFICATION]\n" +
		keywordLine("NAME", "Brick") +
		keywordLine("AQUISITION_ID", "-1") +
		keywordLine("DATE", "01.01.24") +
		keywordLine("COLOUR", "#ff336699") +
		keywordLine("HATCHING", "13") +
		"\n"
		"\n[STORAGE_BASE_PARAMETERS]\n" +
		keywordLine("RHO", "1800 kg/m3") +
		"\n"
		"\n[TRANSPORT_BASE_PARAMETERS]\n" +
		keywordLine("LAMBDA", "0.6 W/mK") +
		"\n";
	const std::string written = test::readFile(path.str());
	EXPECT_EQ(written, expected);
	EXPECT_EQ(written.size(), 348u);
	EXPECT_EQ(test::readFile(path.str()), HEAD + m.toString(0, false));
}


// A sample image named as Windows editors write a folder, with blanks in front of its closing
// backslash: the path is held without them, so that the material written reads back as itself
// (held with them, they ended the written line, and the reader, which trims its values, took
// another path). The same for the texts that normalise in more than one step.
TEST_F(MM_MaterialFile, ImagePathIsWrittenAsItReadsBack) {
	const std::string file = HYGRION_TEST_DATA_DIR "/materials/image_path_ending_in_blanks_and_slash_21.m6";
	Material m;
	m.read(KOR::Path(file));
	EXPECT_EQ(m.m_identification.m_image.str(), "photos/brick 21");
	std::string expected = test::readFile(file).substr(HEAD.size());
	const std::string typed = keywordLine("IMAGE", "photos\\brick 21   \\");
	ASSERT_NE(expected.find(typed), std::string::npos);
	expected.replace(expected.find(typed), typed.size(), keywordLine("IMAGE", "photos/brick 21"));
	const std::string written = m.toString(0, false);
	EXPECT_EQ(written, expected);
	// read again from the text and from a file: the same material
	Material fromText;
	fromText.fromString(written, false);
	EXPECT_EQ(fromText.toString(0, false), written);
	Material fromFile;
	fromFile.read(material("again_21.m6", HEAD + written));
	EXPECT_EQ(fromFile.toString(0, false), written);

	const struct {
		const char *	m_typed;
		const char *	m_held;
	} images[] = { { "a//", "a" }, { "a /", "a" }, { "a\\ \\", "a" }, { "././a", "a" }, { "./ a", "a" },
				   { ".//x/../a", "/a" } };
	for (const auto & image : images) {
		SCOPED_TRACE(image.m_typed);
		Material p;
		p.fromString("\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick") + keywordLine("IMAGE", image.m_typed), false);
		EXPECT_EQ(p.m_identification.m_image.str(), image.m_held);
		const std::string text = p.toString(0, false);
		Material again;
		again.fromString(text, false);
		EXPECT_EQ(again.m_identification.m_image.str(), image.m_held);
		EXPECT_EQ(again.toString(0, false), text);
	}
}


TEST_F(MM_MaterialFile, ExtensionIsCorrectedAndBinaryFilesHoldTheHeadOnly) {
	ASSERT_TRUE(std::filesystem::create_directory(m_dir + "/x"));
	Material m;
	m.m_paraStorage[Material::RHO].set("RHO", 1800, KOR::Unit("kg/m3"));
	m.write(fileName("x/brick.txt"), true, false);
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text,
			  "Renaming material file name '' to '" + fileName("x/brick.m6b").str() + "'.\n");
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[Material::write]");
	EXPECT_EQ(m_messages.m_entries[0].level, 2);
	EXPECT_EQ(m.m_filename.str(), fileName("x/brick.m6b").str());
	EXPECT_EQ(test::readFile(fileName("x/brick.m6b").str()),
			  std::string("H6MBRLZ!\x06\x02\x00\x00\x00\x00\x00\x00", 16));
	EXPECT_EQ(test::entries(m_dir + "/x"), std::vector<std::string>{ "brick.m6b" });

	const std::string binary = fileName("x/brick.m6b").str();
	Material r;
	EXPECT_EQ(test::stackTexts([&] { r.read(KOR::Path(binary)); }),
			  (Stack{ "Cannot open file: '" + binary + "'", "Error reading material from file '" + binary + "'." }));

	// text: the extension becomes "m6"; writeXML keeps the path it was given
	m_messages.m_entries.clear();
	m.write(fileName("x/brick.txt"), false, false);
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Renaming material file name '" + binary + "' to '" +
			  fileName("x/brick.m6").str() + "'.\n");
	EXPECT_EQ(m.m_filename.str(), fileName("x/brick.m6").str());
	m.writeXML(fileName("x/other.txt"));
	EXPECT_EQ(m.m_filename.str(), fileName("x/other.txt").str());
	EXPECT_TRUE(test::readFile(fileName("x/other.m6").str()).compare(0, 17, HEAD) == 0);
	m_messages.m_entries.clear();
	m.write(fileName("x/brick.m6"), false, false);
	EXPECT_TRUE(m_messages.m_entries.empty()) << "no renaming for the right extension";

	EXPECT_EQ(test::stackTexts([&] { m.write(KOR::Path(), false, false); }), Stack{ "No filename given." });
}


TEST_F(MM_MaterialFile, IdComesFromTheFileNameOnly) {
	const std::string body = HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick");
	const std::string warning = "Invalid format for material file, '<name>_xxx.m6' expected, with xxx as ID number. "
								"Filename was '%1'.";
	ASSERT_TRUE(std::filesystem::create_directory(m_dir + "/materials_2"));
	struct Case { const char * file; unsigned int id; bool warned; };
	const Case cases[] = {
		{ "brick_0042.m6", 42, false },
		{ "brick_v2.m6", 0, true },
		{ "old.mat", 0, false },
		{ "materials_2/brick.m6", 0, true },	// a "_" in the folder name does not count
	};
	for (const Case & c : cases) {
		const KOR::Path path = material(c.file, body);
		m_messages.m_entries.clear();
		Material m;
		m.read(path);
		EXPECT_EQ(m.m_id, c.id) << c.file;
		std::vector<std::string> expected;
		if (c.warned)
			expected.push_back(KOR::FormatString(warning).arg(path).str());
		EXPECT_EQ(messages(KOR::MSG_WARNING), expected) << c.file;
		EXPECT_EQ(m.m_filename.str(), path.str());
		EXPECT_EQ(m.m_identification.m_name.string("en", true), "Brick");
	}
}


// A keyword line holds a number and its unit: the number is read whole once the unit is split off,
// or the line is refused with the keyword, the text and the file named; the parameter is then not
// set. Blanks around the number are no part of it.
TEST_F(MM_MaterialFile, NumbersOfKeywordLinesAreReadWholeOrRefused) {
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		const std::string text(c.m_text);
		SCOPED_TRACE("'" + text + "'");
		const KOR::Path path = material("numbers_2.m6", HEAD + "[IDENTIFICATION]\n" + keywordLine("NAME", "Brick")
										+ "[STORAGE_BASE_PARAMETERS]\n" + keywordLine("RHO", text + " kg/m3"));
		Material m;
		const Stack stack = test::stackTexts([&] { m.read(path); });
		if (c.m_number) {
			EXPECT_EQ(stack, Stack{ "<no exception>" });
			EXPECT_DOUBLE_EQ(m.m_paraStorage[Material::RHO].value, c.m_value);
			continue;
		}
		ASSERT_EQ(stack.size(), 5u);
		// "36 5" holds a number and more than a unit; the others hold no number
		const std::string beyond = text == "1e400" ? ": it lies beyond the range of double values" : "";
		EXPECT_EQ(stack[0], text == "36 5" ? "Error reading parameter from string '36 5 kg/m3'."
										   : "Cannot read '" + text + "' as a number in parameter 'RHO'" + beyond + ".");
		EXPECT_EQ(stack[1], "Invalid format of argument '" + text + " kg/m3' to keyword 'RHO'.");
		EXPECT_EQ(stack[3], "Error reading material file '" + path.str() + "'.");
		EXPECT_TRUE(m.m_paraStorage[Material::RHO].name.empty());
	}
	// the unit may follow the number without a blank
	const KOR::Path path = material("numbers_2.m6", HEAD + "[IDENTIFICATION]\n" + keywordLine("NAME", "Brick")
									+ "[STORAGE_BASE_PARAMETERS]\n" + keywordLine("RHO", "1800kg/m3")
									+ keywordLine("THETA_POR", "0.32m3/m3"));
	Material m;
	m.read(path);
	EXPECT_EQ(m.m_paraStorage[Material::RHO].value, 1800);
	EXPECT_EQ(m.m_paraStorage[Material::RHO].IO_unit.name(), "kg/m3");
	EXPECT_EQ(m.m_paraStorage[Material::THETA_POR].value, 0.32);
}


// Every error of the file reader, with its message stack from the cause outwards.
TEST_F(MM_MaterialFile, ErrorsCarryTheirStackFromTheCauseOutwards) {
	const std::string body = HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick");
	struct Case { const char * what; std::string content; Stack inner; };
	const std::string baseSection = "Error reading material base parameter section!";
	const Case cases[] = {
		// the number is fine: the cause in front says that the unit is missing
		{ "value without unit", body + "[STORAGE_BASE_PARAMETERS]\n  RHO = 1800\n",
		  { "The value '1800' of parameter 'RHO' has no unit.", "Invalid format of argument '1800' to keyword 'RHO'.",
			baseSection } },
		// the number is read whole once the unit is split off, and nothing may follow the unit
		{ "decimal comma", body + "[STORAGE_BASE_PARAMETERS]\n  THETA_POR = 0,32 m3/m3\n",
		  { "Cannot read '0,32' as a number in parameter 'THETA_POR'.",
			"Invalid format of argument '0,32 m3/m3' to keyword 'THETA_POR'.", baseSection } },
		{ "text behind the number", body + "[STORAGE_BASE_PARAMETERS]\n  RHO = 1800abc kg/m3\n",
		  { "Cannot read '1800abc' as a number in parameter 'RHO'.",
			"Invalid format of argument '1800abc kg/m3' to keyword 'RHO'.", baseSection } },
		{ "words behind the unit", body + "[TRANSPORT_BASE_PARAMETERS]\n  KLEFF = 2e-9 s trailing words\n",
		  { "Error reading parameter from string '2e-9 s trailing words'.",
			"Invalid format of argument '2e-9 s trailing words' to keyword 'KLEFF'.", baseSection } },
		{ "empty value", body + "[STORAGE_BASE_PARAMETERS]\n  RHO =   \n",
		  { "Missing value to parameter RHO.", baseSection } },
		{ "line without '='", body + "[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA 0.6 W/mK\n",
		  { "Expected keyword, got '  LAMBDA 0.6 W/mK'!", baseSection } },
		{ "unknown unit", body + "[STORAGE_BASE_PARAMETERS]\n  RHO = 1800 furlongs\n",
		  { "Unit 'furlongs' not found.", baseSection } },
		{ "content before the first section", HEAD + "  NAME = Brick\n[IDENTIFICATION]\n",
		  { "Expected section header in first non-empty line:\n'  NAME = Brick'" } },
		{ "w data without v data", body + "[HEAT_TRANSPORT_W]\n  FUNCTION = lambda(T)\n  0 10\n  1 1\n",
		  { "Found W-direction parameters but no V-direction parameters are given. Invalid anisotropic material format!" } },
		{ "w parameter without v data", body + "[TRANSPORT_BASE_PARAMETERS]\n  KG_W = 1e-12 s\n",
		  { "Found W-direction parameters but no V-direction parameters are given. Invalid anisotropic material format!" } },
		{ "section reader error", body + "[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 1 x\n  1 0 0\n",
		  { "'x' at character pos #6 is not a valid number.", "Error reading data for function 'Theta_l(pC)_de'.",
			"Error reading moisture storage material data!" } },
		{ "identification error", body + "  FLAGS = AIR BRICKS\n",
		  { "Invalid parameter value 'BRICKS' for keyword 'FLAGS'!", "Error reading material identification section!" } },
	};
	for (const Case & c : cases) {
		const KOR::Path path = material("case_1.m6", c.content);
		Stack expected = c.inner;
		expected.push_back("Error reading material file '" + path.str() + "'.");
		expected.push_back("Error reading material from file '" + path.str() + "'.");
		Material m;
		EXPECT_EQ(test::stackTexts([&] { m.read(path); }), expected) << c.what;
	}

	// errors of the head and the file as a whole
	struct HeadCase { const char * what; std::string content; Stack inner; };
	const HeadCase headCases[] = {
		{ "text magic without second magic", "H6MAXXXX 006.002\n[IDENTIFICATION]\n",
		  { "Wrong second magic number in V6 - ASCII material file!" } },
		{ "file shorter than the head", "H6MA", { "Error reading requested number of bytes from file." } },
		{ "pre-version-6 file of comments only", "; a comment\n\n   ;another\n\n",
		  { "Bad header in material file." } },
	};
	for (const HeadCase & c : headCases) {
		const KOR::Path path = material("head_2.m6", c.content);
		Stack expected = c.inner;
		expected.push_back("Error reading material from file '" + path.str() + "'.");
		Material m;
		EXPECT_EQ(test::stackTexts([&] { m.read(path); }), expected) << c.what;
	}

	const std::string missing = fileName("missing_3.m6").str();
	Material m;
	EXPECT_EQ(test::stackTexts([&] { m.read(KOR::Path(missing)); }), Stack{ "Cannot open file: '" + missing + "'" });
	EXPECT_EQ(test::exceptionOf([&] { m.read(KOR::Path(missing)); })->location(), std::string("[Material::read]"));
}


// A material file in UTF-16 or UTF-32 (as some editors save text), or with a zero byte in a
// line, is refused naming the file and its encoding or the line, instead of quoting lines of NUL
// bytes.
TEST_F(MM_MaterialFile, TextInUtf16OrWithZeroBytesIsRefusedNamingIt) {
	std::string utf16 = "\xFF\xFE";
	std::string utf32;
	for (char c : HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: Ziegel |en: Brick")) {
		utf16 += c;
		utf16 += '\0';
		utf32 += c + std::string(3, '\0');
	}
	std::string utf16WithoutMark = utf16.substr(2);
	const struct {
		const char *	what;
		std::string		content;
		std::string		head;		// before the file name
		std::string		cause;		// behind it
	} cases[] = {
		{ "UTF-16 with byte-order mark", utf16, "Invalid UTF-8 byte sequence in file '",
		  "': the file holds UTF-16 text, it must be saved as UTF-8." },
		{ "UTF-16 without byte-order mark", utf16WithoutMark, "Invalid UTF-8 byte sequence in file '",
		  "': the file holds UTF-16 text, it must be saved as UTF-8." },
		{ "UTF-32", utf32, "Invalid UTF-8 byte sequence in file '", "': the file holds UTF-32 text, it must be saved as UTF-8." },
		{ "a zero byte in a name", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", std::string("Brick\0", 6)),
		  "Zero byte in file '", "', line 4, column 35: no text holds one, the file is damaged or is no text file." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		const KOR::Path path = material("encoded_5.m6", c.content);
		Material m;
		EXPECT_EQ(test::stackTexts([&] { m.read(path); }), (Stack{ c.head + path.str() + c.cause,
				  "Error reading material from file '" + path.str() + "'." }));
	}
	// a material text (as project packages hold them) names the line
	Material fromText;
	EXPECT_EQ(test::stackTexts([&] {
		fromText.fromString("\n[IDENTIFICATION]\n" + keywordLine("NAME", std::string("Brick\0", 6)), false); }),
			  (Stack{ "Zero byte in line 3, column 35: no text holds one.", "Error reading material ''." }));
}


// A material file of older tools whose names are ISO 8859-15 (byte F6 the o umlaut, A4 the euro
// sign) reads with its names in UTF-8 and one warning naming the file, the first line of such
// text and the encoding taken, and it is written in UTF-8, which reads again without a warning.
// Each line is UTF-8 or 8-bit text: in a file of both, each comes out as it was meant. A file
// written by an editor on Windows has its punctuation at 80 to 9F (84 and 93 the German quotes,
// 80 the euro sign), where ISO 8859-15 has only control characters: read as Windows-1252.
TEST_F(MM_MaterialFile, TextInAnEightBitEncodingIsReadAndWrittenInUtf8) {
	const std::string utf8Name = "Kalkm\xC3\xB6rtel \xE2\x82\xAC 12";
	const struct {
		const char *	what;
		std::string		content;
		unsigned int	firstLine;		// of 8-bit text; 0: none
		std::string		de;				// the German name as read
		std::string		producer;
		const char *	encoding = "ISO 8859-15";	// as the warning names it
	} cases[] = {
		{ "ISO 8859-15", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: Kalkm\xF6rtel \xA4 12 |en: Lime mortar")
		  + keywordLine("PRODUCER", "de: M\xF6rtelwerk"), 4, utf8Name, "M\xC3\xB6rtelwerk" },
		{ "UTF-8", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: " + utf8Name + " |en: Lime mortar")
		  + keywordLine("PRODUCER", "de: M\xC3\xB6rtelwerk"), 0, utf8Name, "M\xC3\xB6rtelwerk" },
		{ "UTF-8 then ISO 8859-15", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: " + utf8Name + " |en: Lime mortar")
		  + keywordLine("PRODUCER", "de: M\xF6rtelwerk"), 5, utf8Name, "M\xC3\xB6rtelwerk" },
		{ "Windows punctuation", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: Kalkm\xF6rtel \x80 12 |en: Lime mortar")
		  + keywordLine("PRODUCER", "de: \x84M\xF6rtelwerk\x93"), 4, utf8Name, "\xE2\x80\x9EM\xC3\xB6rtelwerk\xE2\x80\x9C",
		  "ISO 8859-15, bytes 80 to 9F as Windows-1252" },
		// a lone byte that would continue a UTF-8 sequence (the dagger of Windows-1252), an
		// undefined byte there (kept as the control character of its value), and a sequence cut
		// off at the end of the file
		{ "lone byte", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: Brick \x86"), 4, "Brick \xE2\x80\xA0", "",
		  "ISO 8859-15, bytes 80 to 9F as Windows-1252" },
		{ "undefined byte", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: Brick \x81"), 4, "Brick \xC2\x81", "",
		  "ISO 8859-15, bytes 80 to 9F as Windows-1252" },
		{ "cut-off sequence", HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: Brick") + "; \xC3", 5, "Brick", "" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		const KOR::Path path = material("encoded_5.m6", c.content);
		m_messages.m_entries.clear();
		Material m;
		m.read(path);
		EXPECT_EQ(m.m_identification.m_name.string("de", false), c.de);
		EXPECT_EQ(m.m_identification.m_name.string("en", false), c.de == utf8Name ? "Lime mortar" : "");
		EXPECT_EQ(m.m_identification.m_producer.string("de", false), c.producer);
		EXPECT_EQ(messages(KOR::MSG_WARNING), c.firstLine == 0 ? std::vector<std::string>() : std::vector<std::string>{
			"Material file '" + path.str() + "', line " + std::to_string(c.firstLine) + " is not UTF-8 text: such lines "
			"are read as " + c.encoding + "." });

		// written in UTF-8, read again without a warning
		m.write(path, false, false);
		const std::string written = test::readFile(path.str());
		EXPECT_EQ(KOR::first_invalid_utf8(written), std::string::npos);
		if (c.de == utf8Name) {
			EXPECT_NE(written.find(utf8Name), std::string::npos);
		}
		if (!c.producer.empty()) {
			EXPECT_NE(written.find(c.producer), std::string::npos);
		}
		m_messages.m_entries.clear();
		Material again;
		again.read(path);
		EXPECT_EQ(messages(KOR::MSG_WARNING), std::vector<std::string>());
		EXPECT_EQ(again.toString(0, false), m.toString(0, false));
	}

	// a material text of 8-bit text is taken alike
	m_messages.m_entries.clear();
	Material fromText;
	fromText.fromString("\n[IDENTIFICATION]\n" + keywordLine("NAME", "de: Kalkm\xF6rtel \xA4 12"), false);
	EXPECT_EQ(fromText.m_identification.m_name.string("de", false), utf8Name);
	EXPECT_EQ(messages(KOR::MSG_WARNING), std::vector<std::string>{
		"Material text, line 3 is not UTF-8 text: such lines are read as ISO 8859-15." });
}


// Porosities and moisture contents are volume fractions; the effective saturation cannot exceed
// the open porosity by more than the rounding of a written value. The parameter is named.
TEST_F(MM_MaterialFile, VolumeFractionsLieWithinZeroAndOne) {
	const std::string body = HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick") + "\n[STORAGE_BASE_PARAMETERS]\n";
	const struct {
		std::string		parameters;
		std::string		error;		// empty: read
	} cases[] = {
		{ keywordLine("THETA_POR", "2 m3/m3"),
		  "Parameter 'THETA_POR' = 2 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to 1 m3/m3." },
		{ keywordLine("THETA_POR", "150 Vol%"),
		  "Parameter 'THETA_POR' = 1.5 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to 1 m3/m3." },
		{ keywordLine("THETA_EFF", "-0.1 m3/m3"),
		  "Parameter 'THETA_EFF' = -0.1 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to 1 m3/m3." },
		{ keywordLine("THETA_CAP", "1.2 m3/m3"),
		  "Parameter 'THETA_CAP' = 1.2 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to 1 m3/m3." },
		{ keywordLine("THETA_LIM_HYG", "3 m3/m3"),
		  "Parameter 'THETA_LIM_HYG' = 3 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to 1 m3/m3." },
		{ keywordLine("O80", "1.01 m3/m3"),
		  "Parameter 'THETA_80' = 1.01 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to 1 m3/m3." },
		{ "[MECHANICAL_BASE_PARAMETERS]\n" + keywordLine("BETA_THETA_L2", "28 m3/m3"),
		  "Parameter 'BETA_THETA_L2' = 28 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to 1 m3/m3." },
		{ keywordLine("THETA_POR", "0.3 m3/m3") + keywordLine("THETA_EFF", "0.31 m3/m3"),
		  "Parameter 'THETA_EFF' = 0.31 m3/m3 is larger than 'THETA_POR' = 0.3 m3/m3: the effective saturation cannot "
		  "exceed the open porosity." },
		{ keywordLine("THETA_POR", "0.3 m3/m3") + keywordLine("THETA_EFF", "0.300002 m3/m3"),
		  "Parameter 'THETA_EFF' = 0.300002 m3/m3 is larger than 'THETA_POR' = 0.3 m3/m3: the effective saturation cannot "
		  "exceed the open porosity." },
		// just beyond a bound: the value shows the digits that decided, not the bound
		{ keywordLine("THETA_POR", "1.0000001 m3/m3"),
		  "Parameter 'THETA_POR' = 1.0000001 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 "
		  "to 1 m3/m3." },
		{ keywordLine("THETA_EFF", "-1e-12 m3/m3"),
		  "Parameter 'THETA_EFF' = -1e-12 m3/m3 is no volume fraction: porosities and moisture contents lie within 0 to "
		  "1 m3/m3." },
		{ keywordLine("THETA_POR", "0.3 m3/m3") + keywordLine("THETA_EFF", "0.3000012 m3/m3"),
		  "Parameter 'THETA_EFF' = 0.3000012 m3/m3 is larger than 'THETA_POR' = 0.3 m3/m3: the effective saturation "
		  "cannot exceed the open porosity." },
		{ keywordLine("THETA_POR", "100 Vol%"), "" },
		// at the bounds, and a rounding of a written value
		{ keywordLine("THETA_POR", "1 m3/m3") + keywordLine("THETA_EFF", "0 m3/m3"), "" },
		{ keywordLine("THETA_POR", "0.3 m3/m3") + keywordLine("THETA_EFF", "0.300001 m3/m3"), "" },
		// THETA_EFF alone has nothing to exceed
		{ keywordLine("THETA_EFF", "0.9 m3/m3"), "" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.parameters);
		const KOR::Path path = material("fraction_4.m6", body + c.parameters);
		Material m;
		const Stack stack = test::stackTexts([&] { m.read(path); });
		if (c.error.empty()) {
			EXPECT_EQ(stack, Stack{"<no exception>"});
			continue;
		}
		EXPECT_EQ(stack, (Stack{ c.error, "Error reading material file '" + path.str() + "'.",
								 "Error reading material from file '" + path.str() + "'." }));
	}
}


// A base parameter in a unit of another kind than its keyword's (of each section; "RHO = 1800
// W/mK" was taken as a density of 1800 kg/m3) is refused naming the keyword, the value with its
// unit and the keyword's unit, in the file's message stack. A volume fraction takes "m3/m3" or
// "Vol%", not "-": "12 -" may be 12 % or 12 m3/m3. An older spelling is named by its keyword.
TEST_F(MM_MaterialFile, BaseParameterInAUnitOfAnotherKindIsRefused) {
	const std::string body = HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick");
	const struct {
		const char *	section;
		const char *	keyword;
		const char *	value;
		std::string		error;
	} cases[] = {
		{ "STORAGE", "RHO", "1800 W/mK", "Parameter 'RHO' has the value '1800 W/mK' in a unit that cannot be converted to 'kg/m3'." },
		{ "STORAGE", "CE", "840 kg", "Parameter 'CE' has the value '840 kg' in a unit that cannot be converted to 'J/kgK'." },
		{ "STORAGE", "THETA_80", "12 -", "Parameter 'THETA_80' has the value '12 -' in a unit that cannot be converted to 'm3/m3'." },
		{ "STORAGE", "THETA_POR", "0.3 %", "Parameter 'THETA_POR' has the value '0.3 %' in a unit that cannot be converted to 'm3/m3'." },
		{ "STORAGE", "RHO", "1800 undefined",
		  "Parameter 'RHO' has the value '1800 undefined' in a unit that cannot be converted to 'kg/m3'." },
		{ "TRANSPORT", "LAMBDA", "0.6 kg/m3", "Parameter 'LAMBDA' has the value '0.6 kg/m3' in a unit that cannot be converted to 'W/mK'." },
		{ "TRANSPORT", "AW", "0.1 s", "Parameter 'AW' has the value '0.1 s' in a unit that cannot be converted to 'kg/m2s05'." },
		{ "TRANSPORT", "MEW", "10 m", "Parameter 'MEW' has the value '10 m' in a unit that cannot be converted to '-'." },
		{ "TRANSPORT", "SD", "0.1 s", "Parameter 'SD' has the value '0.1 s' in a unit that cannot be converted to 'm'." },
		{ "TRANSPORT", "KLSAT", "2e-09 m", "Parameter 'KLEFF' has the value '2e-09 m' in a unit that cannot be converted to 's'." },
		{ "TRANSPORT", "DLEFF", "1e-08 s", "Parameter 'DLEFF' has the value '1e-08 s' in a unit that cannot be converted to 'm2/s'." },
		{ "TRANSPORT", "KG_V", "1e-12 m", "Parameter 'KG_V' has the value '1e-12 m' in a unit that cannot be converted to 's'." },
		{ "MECHANICAL", "ALPHA", "0.005 K", "Parameter 'ALPHA' has the value '0.005 K' in a unit that cannot be converted to 'mm/mK'." },
		{ "MECHANICAL", "BETA_THETA_L", "0.002 -",
		  "Parameter 'BETA_THETA_L' has the value '0.002 -' in a unit that cannot be converted to 'm3m/m3m'." },
		{ "MECHANICAL", "BETA_THETA_L2", "0.28 -",
		  "Parameter 'BETA_THETA_L2' has the value '0.28 -' in a unit that cannot be converted to 'm3/m3'." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.value);
		const KOR::Path path = material("unit_6.m6", body + "[" + c.section + "_BASE_PARAMETERS]\n"
										+ keywordLine(c.keyword, c.value));
		Material m;
		EXPECT_EQ(test::stackTexts([&] { m.read(path); }),
				  (Stack{ c.error, "Error reading material base parameter section!",
						  "Error reading material file '" + path.str() + "'.",
						  "Error reading material from file '" + path.str() + "'." }));
	}
}


// A material read from a text (a project package's) is named in its messages by its name, which
// may be as long as the text: the messages quote 200 bytes of it.
TEST_F(MM_MaterialFile, MessagesQuoteALongNameCut) {
	const std::string name(5000, 'b');
	Material m;
	const Stack stack = test::stackTexts([&] {
		m.fromString("\n[IDENTIFICATION]\n" + keywordLine("NAME", name) + "[STORAGE_BASE_PARAMETERS]\n"
					 + keywordLine("RHO", "1800 W/mK"), false);
	});
	ASSERT_FALSE(stack.empty());
	EXPECT_EQ(stack.back(), "Error reading material '" + name.substr(0, 200) + "...'.");
	m.m_identification.m_name.setEncodedString(name);
	m.m_identification.m_category.m_ids[0] = static_cast<MM::MaterialCategory::CategoryID>(99);
	EXPECT_EQ(test::stackTexts([&] { m.toString(0, false); }).back(),
			  "Error writing material '" + name.substr(0, 200) + "...'.");
}

// Base parameters in units that convert into their keyword's unit are held in its base unit and
// keep the unit given for writing: 1.8 g/cm3 = 1800 kg/m3 (1 g/cm3 = 1000 kg/m3), 0.84 kJ/kgK =
// 840 J/kgK, 15.7 Vol% = 0.157 m3/m3, 0.0006 kW/mK = 0.6 W/mK, 6 kg/m2h05 = 6 / sqrt(3600) =
// 0.1 kg/m2s05, 25 mm = 0.025 m, 3.6 m2/h = 3.6 / 3600 = 0.001 m2/s, 0.005 m/mK = 5 mm/mK,
// 2 mm/m = 0.002 m3m/m3m; MEW in "---" or "%" is a number without dimension like "-"
// (250 % = 2.5).
TEST_F(MM_MaterialFile, BaseParametersInUnitsThatConvertAreHeldInTheirKeywordsUnit) {
	const std::string body = HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick");
	const struct {
		const char *	section;
		const char *	keyword;
		const char *	value;
		int				group;		// 0 storage, 1 transport, 2 mechanical
		int				index;
		double			held;
	} cases[] = {
		{ "STORAGE", "RHO", "1.8 g/cm3", 0, Material::RHO, 1800 },
		{ "STORAGE", "RHO", "1.8 kg/dm3", 0, Material::RHO, 1800 },
		{ "STORAGE", "CE", "0.84 kJ/kgK", 0, Material::CE, 840 },
		{ "STORAGE", "THETA_POR", "15.7 Vol%", 0, Material::THETA_POR, 0.157 },
		{ "TRANSPORT", "LAMBDA", "0.0006 kW/mK", 1, Material::LAMBDA, 0.6 },
		{ "TRANSPORT", "AW", "6 kg/m2h05", 1, Material::AW, 0.1 },
		{ "TRANSPORT", "SD", "25 mm", 1, Material::SD, 0.025 },
		{ "TRANSPORT", "DLEFF", "3.6 m2/h", 1, Material::DLEFF, 0.001 },
		{ "TRANSPORT", "MEW", "10 ---", 1, Material::MEW, 10 },
		{ "TRANSPORT", "MEW", "250 %", 1, Material::MEW, 2.5 },
		{ "MECHANICAL", "ALPHA", "0.005 m/mK", 2, Material::ALPHA, 5 },
		{ "MECHANICAL", "BETA_THETA_L", "2 mm/m", 2, Material::BETA_THETA_L, 0.002 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.value);
		const KOR::Path path = material("convert_6.m6", body + "[" + c.section + "_BASE_PARAMETERS]\n"
										+ keywordLine(c.keyword, c.value));
		Material m;
		ASSERT_EQ(test::stackTexts([&] { m.read(path); }), Stack{"<no exception>"});
		const KOR::Parameter * group[] = { m.m_paraStorage, m.m_paraTransport, m.m_paraMechanical };
		const KOR::Parameter & p = group[c.group][c.index];
		EXPECT_NEAR(p.value, c.held, 1e-12 * c.held);
		const std::string value(c.value);
		EXPECT_EQ(p.IO_unit.name(), value.substr(value.find(' ') + 1));
		// written in the unit given
		EXPECT_NE(m.toString(0, false).find(keywordLine(c.keyword, c.value)), std::string::npos) << m.toString(0, false);
	}
}


// A byte-order mark in front of the head (saved so by some editors) is skipped, in both formats.
TEST_F(MM_MaterialFile, ByteOrderMarkIsSkipped) {
	const std::string text = HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick")
							 + "\n[STORAGE_BASE_PARAMETERS]\n" + keywordLine("RHO", "1800 kg/m3");
	const std::string preV6 = "[IDENTIFICATION]\n" + keywordLine("NAME", "Brick") + "[GENERAL]\n"
							  + keywordLine("RHO", "1800 kg/m3");
	for (const std::string & content : { "\xEF\xBB\xBF" + text, "\xEF\xBB\xBF" + preV6, "\xEF\xBB\xBF[MATERIAL]\n" + preV6 }) {
		const KOR::Path path = material("bom_5.m6", content);
		Material m;
		ASSERT_EQ(test::stackTexts([&] { m.read(path); }), Stack{"<no exception>"});
		EXPECT_EQ(m.m_identification.m_name.string("en", true), "Brick");
		EXPECT_EQ(m.m_paraStorage[Material::RHO].value, 1800);
		Material old;
		old.readOld(path);
		EXPECT_EQ(old.m_paraStorage[Material::RHO].value, 1800);
		EXPECT_EQ(old.m_majorFileVersion, m.m_majorFileVersion);
	}
}


TEST_F(MM_MaterialFile, BaseParameterLinesAcceptOlderSpellingsAndAnySection) {
	const KOR::Path path = material("params_5.m6", HEAD +
		"[IDENTIFICATION]\n" + keywordLine("NAME", "Brick") +
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  KLSAT = 2e-9 s\n"
		"  RHO = 1500 kg/m3\n"
		"  DENSITY = 3 kg/m3\n"
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO = 1700 kg/m3\n"
		"[MECHANICAL_BASE_PARAMETERS]\n"
		"  NAME = Brick NF\n");
	Material m;
	m.read(path);
	EXPECT_EQ(m.m_paraTransport[Material::KLEFF].name, "KLEFF");
	EXPECT_EQ(m.m_paraTransport[Material::KLEFF].value, 2e-9);
	// transport lines are read first, so the storage section's RHO comes last and wins
	EXPECT_EQ(m.m_paraStorage[Material::RHO].value, 1700);
	EXPECT_EQ(m.m_identification.m_name.string("en", false), "Brick NF");
	EXPECT_EQ(m.m_maxDirection, MM::MD_U);

	std::vector<test::MessageCapture::Entry> warnings;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e);
	ASSERT_EQ(warnings.size(), 2u);
	EXPECT_EQ(warnings[0].text, "Keyword 'KLSAT' is deprecated (new -> 'KLEFF').");
	EXPECT_EQ(warnings[0].level, 2);
	EXPECT_EQ(warnings[0].functionId, "[Material::readASCIIParameterFromLine]");
	EXPECT_EQ(warnings[1].text, "Invalid or deprecated keyword 'DENSITY'.");
	EXPECT_EQ(warnings[1].level, 3);

	// a v-direction parameter alone makes a two-direction material with empty v groups
	Material v;
	v.fromString("[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA_V = 0.5 W/mK\n", false);
	EXPECT_EQ(v.m_maxDirection, MM::MD_V);
	EXPECT_TRUE(v.m_thermalTransport[MM::MD_V].m_functions[0].m_x.empty());
}


// Transport sections that hold only what the readers skip (a function they do not know) give
// no direction: the material would be written without them, and a v direction lost below w data
// left a file that could not be read again. Such w sections are dropped, such v sections
// below w data are no v data.
TEST_F(MM_MaterialFile, DirectionsWithoutDataAreNoDirections) {
	const std::string head = HEAD + "\n[IDENTIFICATION]\n" + keywordLine("NAME", "Brick");
	const std::string unknownV = "[MOISTURE_TRANSPORT_V]\n  FUNCTION = unknown(x)\n  0 1\n  1 2\n";
	const std::string heatV = "[HEAT_TRANSPORT_V]\n  FUNCTION = lambda(T)\n  0 10\n  0.4 0.5\n";
	const std::string heatW = "[HEAT_TRANSPORT_W]\n  FUNCTION = lambda(T)\n  0 10\n  0.5 0.6\n";
	const std::string unknownW = "[AIR_TRANSPORT_W]\n  FUNCTION = unknown(x)\n  0 1\n  1 2\n";
	struct Case {
		const char *			what;
		std::string				content;
		MM::MaterialDirection	direction;
	};
	const Case cases[] = {
		{ "v section of unknown content", head + unknownV, MM::MD_U },
		{ "w section of unknown content", head + heatV + unknownW, MM::MD_V },
		{ "v and w data", head + unknownV + heatV + heatW, MM::MD_W },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		test::MessageCapture capture;
		Material m;
		m.read(material("brick_1.m6", c.content));
		EXPECT_EQ(m.m_maxDirection, c.direction);
		const std::string written = m.toString(0, false);
		Material again;
		again.fromString(written, false);
		EXPECT_EQ(again.m_maxDirection, c.direction);
		EXPECT_EQ(again.toString(0, false), written);
	}
	// w data above a v section of unknown content is w data without v data
	Material m;
	test::MessageCapture capture;
	EXPECT_EQ(test::stackTexts([&] { m.fromString(head.substr(HEAD.size()) + unknownV + heatW, false); }), Stack({
		"Found W-direction parameters but no V-direction parameters are given. Invalid anisotropic material format!",
		"Error reading material 'Brick'." }));
}


TEST_F(MM_MaterialFile, EmptyKeywordsAreWrittenButNotReadBack) {
	Material m;
	m.m_identification.m_name.setEncodedString("Brick");
	m.m_paraStorage[Material::CE].set("CE", 850, KOR::Unit("J/kgK"));
	const KOR::Path path = fileName("empty_6.m6");
	m.write(path, false, true);
	const std::string text = test::readFile(path.str());

	// the storage section holds every keyword, the set one with its value
	const std::string storage = "\n[STORAGE_BASE_PARAMETERS]\n" +
		std::string("  RHO                      = \n") +
		keywordLine("CE", "850 J/kgK") +
		"  THETA_POR                = \n"
		"  THETA_EFF                = \n"
		"  THETA_CAP                = \n"
		"  THETA_LIM_HYG            = \n"
		"  THETA_80                 = \n"
		"\n";
	EXPECT_NE(text.find(storage), std::string::npos);
	for (const char * head : { "[TRANSPORT_BASE_PARAMETERS]", "[MECHANICAL_BASE_PARAMETERS]", "[THERMAL_STORAGE]",
							   "[MOISTURE_STORAGE]", "[MOISTURE_TRANSPORT]", "[HEAT_TRANSPORT]", "[AIR_TRANSPORT]",
							   "[VAPOR_CONTACT_RESISTANCE]", "  LAMBDA_DESIGN            = \n",
							   "  BETA_THETA_L_W           = \n" })
		EXPECT_NE(text.find(head), std::string::npos) << head;
	EXPECT_EQ(text.find("_V]"), std::string::npos) << "no v sections for a material without v data";

	Material r;
	const Stack stack = test::stackTexts([&] { r.read(path); });
	ASSERT_FALSE(stack.empty());
	EXPECT_EQ(stack.front(), "Missing value for keyword 'PRODUCER'!") << "the first empty value fails";

	// without the identification's empty lines the base parameters fail: transport lines first
	std::string parameters = text.substr(text.find("\n[STORAGE_BASE_PARAMETERS]"));
	Material p;
	EXPECT_EQ(test::stackTexts([&] { p.fromString(parameters, false); }).front(), "Missing value to parameter LAMBDA.");
}


TEST_F(MM_MaterialFile, PreVersion6FileReadsWithConvertedSectionsAndModels) {
	Material m;
	m.read(KOR::Path(FIXTURE_PRE_V6));
	EXPECT_EQ(m.m_majorFileVersion, 5u);
	EXPECT_EQ(m.m_minorFileVersion, 6u);
	EXPECT_EQ(m.m_id, 0u);
	EXPECT_EQ(m.m_identification.m_name.string("en", true), "Old brick");
	EXPECT_EQ(m.m_identification.m_hatching, MM::MaterialIdentification::HT_MASONRY);
	EXPECT_EQ(m.m_identification.m_flags, unsigned(MM::MaterialIdentification::WATER_TIGHT));
	// GENERAL replaces PARAMETER; the older spellings map to the current keywords
	EXPECT_EQ(m.m_paraStorage[Material::RHO].value, 1650);
	EXPECT_EQ(m.m_paraStorage[Material::CE].value, 900);
	EXPECT_EQ(m.m_paraStorage[Material::THETA_POR].value, 0.38);
	EXPECT_EQ(m.m_paraTransport[Material::KLEFF].value, 2e-9);
	EXPECT_EQ(m.m_paraTransport[Material::LAMBDA].value, 0.7);
	EXPECT_EQ(m.m_maxDirection, MM::MD_U);
	EXPECT_EQ(m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_y,
			  (std::vector<double>{ -20, -8 }));

	// "MODEL = GAUSS" with its parameter line: modality 2, triples (W, R, S)
	ASSERT_EQ(m.m_moistureStorage.m_models.count("GAUSS"), 1u);
	const MM::ModelDataContainer & gauss = m.m_moistureStorage.m_models.at("GAUSS");
	EXPECT_EQ(gauss.m_type, "GAUSS");
	EXPECT_EQ(gauss.strings("GAUSS_MODALITY"), "2");
	EXPECT_EQ(gauss.strings("GAUSS_Wi"), "0.6\t0.4");
	EXPECT_EQ(gauss.strings("GAUSS_Ri"), "3.5\t6.2");
	EXPECT_EQ(gauss.strings("GAUSS_Si"), "0.4\t0.6");

	const std::vector<std::string> warnings = messages(KOR::MSG_WARNING);
	EXPECT_EQ(warnings, (std::vector<std::string>{ "Keyword 'CET' is deprecated (new -> 'CE').",
		"Keyword 'OPOR' is deprecated (new -> 'THETA_POR').", "Keyword 'KLSAT' is deprecated (new -> 'KLEFF')." }));

	// the older reader gives the same material
	Material old;
	old.readOld(KOR::Path(FIXTURE_PRE_V6));
	old.m_identification.m_color = m.m_identification.m_color;	// each new record takes the next colour
	EXPECT_EQ(old.toString(0, false), m.toString(0, false));
	EXPECT_EQ(old.m_majorFileVersion, 5u);

	// the same file starting directly with "[IDENTIFICATION]" reads the same way
	std::string text = test::readFile(FIXTURE_PRE_V6);
	text.erase(0, text.find("[IDENTIFICATION]"));
	Material direct;
	direct.read(material("direct.mat", text));
	direct.m_identification.m_color = m.m_identification.m_color;
	EXPECT_EQ(direct.toString(0, false), m.toString(0, false));
}


// A model line of an older file that cannot be converted (another model name, a line that does
// not fit its model) leaves an empty block, which writes nothing: its group then writes no
// section head either, so that the written text reads back as the text it is (an empty
// "[MOISTURE_STORAGE]" read back as no storage at all, and the second text lost that head).
TEST_F(MM_MaterialFile, OlderModelLinesThatConvertToNothingWriteNoEmptySection) {
	const std::string fixture = test::readFile(FIXTURE_PRE_V6);
	const std::string gaussLine = "  MODEL = GAUSS\n  2 0.6 3.5 0.4 0.4 6.2 0.6\n";
	ASSERT_NE(fixture.find(gaussLine), std::string::npos);
	const struct {
		const char *	name;
		std::string		modelLines;
	} cases[] = {
		{ "another model name", "  MODEL = bGAUSS\n  2 0.6 3.5 0.4 0.4 6.2 0.6\n" },
		{ "a GAUSS line of one triple for two modes", "  MODEL = GAUSS\n  2 0.6 3.5 0.4\n" },
		{ "a serial-parallel line cut short", "  MODEL = SP_MODEL\n  1 0.5\n" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		std::string content = fixture;
		content.replace(content.find(gaussLine), gaussLine.size(), c.modelLines);
		Material m;
		m.read(material("unconverted_3.mat", content));
		ASSERT_EQ(m.m_moistureStorage.m_models.size(), 1u);
		EXPECT_TRUE(m.m_moistureStorage.m_models.begin()->second.empty());
		const std::string text = m.toString(0, false);
		EXPECT_EQ(text.find("[MOISTURE_STORAGE]"), std::string::npos) << text;
		Material again;
		again.fromString(text, false);
		EXPECT_EQ(again.toString(0, false), text);
	}
}


TEST_F(MM_MaterialFile, OlderReaderReadsCurrentFilesAndRefusesBinaryOnes) {
	Material m;
	m.readOld(KOR::Path(FIXTURE));
	Material r;
	r.read(KOR::Path(FIXTURE));
	EXPECT_EQ(m.toString(0, false), r.toString(0, false));
	EXPECT_EQ(m.m_id, 17u);
	EXPECT_EQ(m.m_minorFileVersion, 2u);

	const KOR::Path binary = material("bin_4.m6b", std::string("H6MBRLZ!\x06\x02\x00\x00\x00\x00\x00\x00", 16));
	Material b;
	const Stack stack = test::stackTexts([&] { b.readOld(binary); });
	EXPECT_EQ(stack.back(), "Error reading material from file '" + binary.str() + "'.");
	EXPECT_TRUE(b.m_readFromBinary);

	const std::string missing = fileName("none_1.m6").str();
	EXPECT_EQ(test::stackTexts([&] { b.readOld(KOR::Path(missing)); }), Stack{ "Cannot open file: '" + missing + "'" });
}


TEST_F(MM_MaterialFile, UnsaveableRecordKeepsTheFileAlreadyThere) {
	Material m;
	m.read(KOR::Path(FIXTURE));
	const KOR::Path path = fileName("brick_17.m6");
	const std::string old = "H6MARLZ! 006.002\n[IDENTIFICATION]\n  NAME = Keep me\n";
	test::writeFile(path.str(), old);

	m.m_identification.m_category.m_ids[0] = static_cast<MM::MaterialCategory::CategoryID>(99);
	m_messages.m_entries.clear();
	EXPECT_EQ(test::stackTexts([&] { m.write(path, false, false); }).back(),
			  "Couldn't write material file '" + path.str() + "'.");
	EXPECT_EQ(m_messages.m_entries.size(), 1u) << "the section writer reports its error";
	EXPECT_EQ(test::readFile(path.str()), old);
	EXPECT_EQ(entries(), std::vector<std::string>{ "brick_17.m6" }) << "no temporary file stays";

	EXPECT_EQ(test::stackTexts([&] { m.toString(0, false); }), Stack{ "Error writing material 'Solid brick'." });
}


TEST_F(MM_MaterialFile, TextWithALineBreakCannotBeSaved) {
	// written as it is, the second line of the comment would make the file unreadable
	Material m;
	m.read(KOR::Path(FIXTURE));
	const KOR::Path path = fileName("brick_17.m6");
	const std::string old = "H6MARLZ! 006.002\n[IDENTIFICATION]\n  NAME = Keep me\n";
	test::writeFile(path.str(), old);
	m.m_identification.m_comments.setString("first line\nsecond line", "en");
	m_messages.m_entries.clear();
	EXPECT_EQ(test::stackTexts([&] { m.write(path, false, false); }).back(),
			  "Couldn't write material file '" + path.str() + "'.");
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "The value of keyword 'COMMENTS' holds a line break and cannot be written.\n");
	EXPECT_EQ(test::readFile(path.str()), old);
}

TEST_F(MM_MaterialFile, FolderThatCannotBeWrittenFailsTheWrite) {
	Material m;
	m.read(KOR::Path(FIXTURE));
	const std::string missingFolder = fileName("no_such_folder/brick_17.m6").str();
	EXPECT_EQ(test::messageOf([&] { m.write(KOR::Path(missingFolder), false, false); }),
			  "Couldn't write material file '" + missingFolder + "'.");

	if (::geteuid() == 0)
		return;	// root writes into read-only folders
	ASSERT_TRUE(std::filesystem::create_directory(m_dir + "/ro"));
	::chmod((m_dir + "/ro").c_str(), 0555);
	const std::string readOnly = fileName("ro/brick_17.m6").str();
	EXPECT_EQ(test::messageOf([&] { m.write(KOR::Path(readOnly), false, false); }),
			  "Couldn't write material file '" + readOnly + "'.");
	::chmod((m_dir + "/ro").c_str(), 0755);
	EXPECT_TRUE(test::entries(m_dir + "/ro").empty());
}


TEST_F(MM_MaterialFile, TextStreamFormNamesTheMaterialWithoutFileName) {
	Material m;
	m.m_identification.m_name.setEncodedString("de: Ziegel |en: Brick");
	EXPECT_EQ(test::stackTexts([&] { m.fromString("[STORAGE_BASE_PARAMETERS]\n  RHO = 1800\n", false); }),
			  (Stack{ "The value '1800' of parameter 'RHO' has no unit.", "Invalid format of argument '1800' to keyword 'RHO'.",
					  "Error reading material base parameter section!",
					  "Error reading material 'Brick'." }));
	Material named;
	named.m_filename = KOR::Path("mat/brick_1.m6");
	EXPECT_EQ(test::stackTexts([&] { named.fromString("junk\n", false); }),
			  (Stack{ "Expected section header in first non-empty line:\n'junk'",
					  "Error reading material file 'mat/brick_1.m6'." }));
}


TEST_F(MM_MaterialFile, NumbersIgnoreTheGlobalLocale) {
	Material m;
	m.read(KOR::Path(FIXTURE));
	const std::string fixture = test::readFile(FIXTURE);

	CommaLocale comma;
	const KOR::Path path = fileName("comma_17.m6");
	m.write(path, false, false);
	EXPECT_EQ(test::readFile(path.str()), fixture);
	EXPECT_EQ(HEAD + m.toString(0, false), fixture);

	Material r;
	r.read(path);
	EXPECT_EQ(r.m_paraTransport[Material::LAMBDA].value, 0.6);
	EXPECT_EQ(r.m_paraStorage[Material::THETA_POR].value, 0.35);
	EXPECT_EQ(r.m_thermalStorage.m_functions[0].m_y[1], 1234.56789012);
	EXPECT_EQ(HEAD + r.toString(0, false), fixture);
}


// The file reader ends a line at a line feed, a carriage return or a pair of them; a text
// read with fromString() is cut into the same lines. So a material reads alike from a file and
// from a text, or fails alike; and whatever reads is written as a text that reads again both
// ways (a value cannot hold a carriage return that would end its line in a file).
TEST_F(MM_MaterialFile, FileAndTextAreCutIntoTheSameLines) {
	// with a colour: a record without one takes the next colour of a palette
	const std::string ident = "[IDENTIFICATION]\n" + keywordLine("NAME", "Brick") + keywordLine("DATE", "01.01.24") +
							  keywordLine("COLOUR", "#ff336699");
	const std::string texts[] = {
		"\r\n" + ident + "\r\n[STORAGE_BASE_PARAMETERS]\r\n  RHO = 1800 kg/m3\r\n",
		"\r" + ident + "\r[STORAGE_BASE_PARAMETERS]\r  RHO = 1800 kg/m3\r",
		"\n\r" + ident + "\n\r\r\n[STORAGE_BASE_PARAMETERS]\n\r  RHO = 1800 kg/m3",
		ident + "  PRODUCER = first\rsecond line\n",
		ident + "  PRODUCER = first\r  COUNTRY = DE\n",
		ident + "[MOISTURE_STORAGE]\n  [MODEL]\n  TYPE = GAUSS\r  GAUSS_MODALITY = 1\n",
	};
	int number = 0;
	for (const std::string & text : texts) {
		SCOPED_TRACE(number);
		const KOR::Path path = material("lines_" + std::to_string(++number) + ".m6", HEAD + text);
		Material fromFile;
		const std::string fileError = test::stackTexts([&] { fromFile.read(path); }).front();
		Material fromText;
		const std::string textError = test::stackTexts([&] { fromText.fromString(text, false); }).front();
		EXPECT_EQ(fileError == "<no exception>", textError == "<no exception>") << fileError << " / " << textError;
		if (fileError != "<no exception>" || textError != "<no exception>")
			continue;
		const std::string written = fromText.toString(0, false);
		EXPECT_EQ(fromFile.toString(0, false), written);
		EXPECT_EQ(written.find('\r'), std::string::npos);
		Material again;
		again.fromString(written, false);
		EXPECT_EQ(again.toString(0, false), written);
	}
}


// A "MEASURED_DATA" section that a user added to a written file is kept: its content lines,
// with their indentation, are written back unchanged, last, where the writer puts the section
// (wherever it stood in the file); blank and comment lines are dropped as in every section.
TEST_F(MM_MaterialFile, MeasuredDataSectionIsWrittenBackUnchanged) {
	const std::string fixture = test::readFile(FIXTURE);	// written by the writer
	const std::string measured =
		"\n[MEASURED_DATA]\n"
		"  SPECIMEN = A\n"
		"    WIDTH_0 = 0.1\n"
		"\tseries 1:  20 C   1  2  3 \n"
		"  [not a head]\n";
	const KOR::Path path = material("measured_8.m6", fixture + measured);
	Material m;
	m.read(path);
	EXPECT_EQ(m.m_measuredData.m_sectionLines,
			  std::vector<std::string>({ "  SPECIMEN = A", "    WIDTH_0 = 0.1", "\tseries 1:  20 C   1  2  3 ",
										 "  [not a head]" }));
	EXPECT_TRUE(m.m_measuredData.m_geometry.empty()) << "the lines are kept, not interpreted";
	m.write(path, false, false);
	EXPECT_EQ(test::readFile(path.str()), fixture + measured);

	// the text form reads and writes the same
	Material fromText;
	fromText.fromString(m.toString(0, false), false);
	EXPECT_EQ(fromText.toString(0, false), m.toString(0, false));

	// a change of another section through the record, as an editor makes it
	Material expected;
	expected.read(KOR::Path(FIXTURE));
	for (Material * r : { &m, &expected })
		r->m_paraStorage[Material::RHO].set("RHO", 1900, KOR::Unit("kg/m3"));
	m.write(path, false, false);
	EXPECT_EQ(test::readFile(path.str()), HEAD + expected.toString(0, false) + measured);
	EXPECT_NE(expected.toString(0, false), fixture.substr(HEAD.size())) << "the change is written";

	// the section first in the file, with blank and comment lines in it: these are dropped
	const std::string fixtureBody = fixture.substr(HEAD.size());
	const KOR::Path commented = material("commented_9.m6", HEAD +
		"\n[MEASURED_DATA]\n"
		"  SPECIMEN = A\n"
		"\n"
		"   \t\n"
		"  ; a comment\n"
		"# another one\n"
		"    WIDTH_0 = 0.1\n" + fixtureBody +
		"[MEASURED_DATA]\n"
		"\tseries 1:  20 C   1  2  3 \n"
		"  [not a head]\n");
	Material c;
	c.read(commented);
	c.write(commented, false, false);
	EXPECT_EQ(test::readFile(commented.str()), fixture + measured);

	// without kept lines nothing is written, also with empty keywords requested
	c.m_measuredData.clear();
	EXPECT_EQ(c.toString(0, true).find("MEASURED_DATA"), std::string::npos);
}


// A fuzz finding (a material of broken identification and model block lines that was once
// written in a form that did not read again), with its three bytes of an 8-bit encoding (0x86 in
// line 6, 0xA7 and 0xB5 in lines 50 and 51) as they are, removed or made valid UTF-8: the reader
// refuses it at first reading (THETA_80 of "12 -", a number without the unit of a volume
// fraction, then a model block line cut by a ';' comment); what is left when these lines go is
// read, and what the writer writes of it (in UTF-8) reads back as the same material, from a
// text and from a file.
TEST_F(MM_MaterialFile, FuzzFindingIsRefusedOrReadsBackAsWritten) {
	const std::string finding = test::readFile(HYGRION_TEST_DATA_DIR
											   "/../fuzz/regressions/material/material-written-does-not-read.m6");
	const std::string theta80 = "  THETA_80     = 12 -\n";
	const std::string semicolon = "  COMMENTS      ;           = de: Probe aus Charge 7 |en: Sample from batch 7\n";
	const auto without = [](std::string text, const std::string & line) {
		const std::size_t pos = text.find(line);
		EXPECT_NE(pos, std::string::npos) << line;
		return pos == std::string::npos ? text : text.erase(pos, line.size());
	};
	for (const char * bytes : { "as they are", "removed", "made valid" }) {
		SCOPED_TRACE(bytes);
		const bool asTheyAre = std::string(bytes) == "as they are";
		std::string utf8 = finding;
		for (const char byte : { '\x86', '\xA7', '\xB5' }) {
			const std::size_t pos = utf8.find(byte);
			ASSERT_NE(pos, std::string::npos);
			if (!asTheyAre)
				utf8.replace(pos, 1, std::string(bytes) == "removed" ? std::string() : std::string("\xC2") + byte);
		}
		EXPECT_EQ(KOR::first_invalid_utf8(utf8) == std::string::npos, !asTheyAre);
		const struct {
			std::string		content;
			std::string		refusal;	// the newest message; empty: read
		} cases[] = {
			{ utf8, "Parameter 'THETA_80' has the value '12 -' in a unit that cannot be converted to 'm3/m3'." },
			{ without(utf8, theta80), "Expected keyword, got '" + semicolon.substr(0, semicolon.size() - 1) + "'!" },
			{ without(without(utf8, theta80), semicolon), "" },
		};
		for (const auto & c : cases) {
			const KOR::Path variant = material("variant_7.m6", c.content);
			Material first;
			const Stack stack = test::stackTexts([&] { first.read(variant); });
			if (!c.refusal.empty()) {
				EXPECT_EQ(stack.front(), c.refusal);
				EXPECT_EQ(stack.back(), "Error reading material from file '" + variant.str() + "'.");
				continue;
			}
			ASSERT_EQ(stack, Stack{ "<no exception>" });
			const std::string written = first.toString(0, false);
			EXPECT_NE(written.find("[MODEL]"), std::string::npos);
			EXPECT_EQ(KOR::first_invalid_utf8(written), std::string::npos);
			Material fromText;
			fromText.fromString(written, false);
			EXPECT_EQ(fromText.toString(0, false), written);
			first.write(variant, false, false);
			Material fromFile;
			fromFile.read(variant);
			EXPECT_EQ(fromFile.toString(0, false), written);
		}
	}
}
