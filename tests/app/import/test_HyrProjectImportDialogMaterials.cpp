#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <KOR_Color.h>
#include <KOR_MultiLanguageString.h>

#include <MM_Material.h>

#include "ImportTestSupport.h"

namespace {

using test::errorLine;
using test::warningLine;

/*! Imports version-5 files that lie in <tmp>/old into projects in <tmp>/old/new, so that a
	material beside the old project lies one folder above the new one.
*/
class HyrProjectImportDialogMaterialsTest : public test::ImportTest {
protected:
	HyrProjectImportDialogMaterialsTest() {
		std::filesystem::create_directories(m_tmp.file("old/new"));
		m_script.m_target = QString::fromStdString(newDir() + "/converted.h6p");
		m_script.m_modalResult = 1;
	}
	std::string oldDir() const { return m_tmp.file("old"); }
	std::string newDir() const { return m_tmp.file("old/new"); }

	/*! Imports a file with a one-element grid and the given MATERIALS lines. */
	int convertMaterials(const std::vector<std::string> & materials) {
		QString name = writeMaterials(materials);
		return m_dlg.importProject(name);
	}
	/*! Writes that file; returns its name. */
	QString writeMaterials(const std::vector<std::string> & materials) {
		std::vector<std::string> lines = { "[PROJECT_INFO]", "FILE_VERSION = 5.10.0", "[MATERIALS]" };
		lines.insert(lines.end(), materials.begin(), materials.end());
		return QString::fromStdString(m_tmp.writeFile("old/project.hpj", test::hpjText(test::convertible(lines))));
	}
	const std::vector<HYGRION::MaterialReference> & references() {
		return m_dlg.project().m_materials.m_materialReferences;
	}
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> & b) {
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

/*! A block that refers to a material file. */
std::vector<std::string> external(const std::string & path, const std::string & name) {
	return { "MATERIAL", "  NAME = " + name, "  EXTERNAL = " + path };
}

/*! A block with the data of a plaster under the given NAME and COLOUR lines. */
std::vector<std::string> embedded(const std::string & nameLine, const std::string & colour = "#ff9a8b7c") {
	std::vector<std::string> block = { "MATERIAL", "[IDENTIFICATION]" };
	if (!nameLine.empty())
		block.push_back("  NAME = " + nameLine);
	return block + std::vector<std::string>{
		"  COLOUR = " + colour,
		"[STORAGE_BASE_PARAMETERS]",
		"  RHO = 300 kg/m3",
		"  CE = 1000 J/kgK",
		"  THETA_POR = 0.85 m3/m3",
		"  THETA_EFF = 0.8 m3/m3",
		"[TRANSPORT_BASE_PARAMETERS]",
		"  LAMBDA = 0.07 W/mK",
		"  MEW = 5 -",
		"  KG = 1e-11 s",
		"[MOISTURE_STORAGE]",
		"  FUNCTION = Theta_l(pC)_de",
		"      0      2      4      6      7      8      10     12",
		"      0.8    0.7    0.4    0.05   0.02   0.008  0.001  0",
		"  FUNCTION = pC(Theta_l)_de",
		"      0      0.001  0.008  0.02   0.05   0.4    0.7    0.8",
		"      12     10     8      7      6      4      2      0",
		"[MOISTURE_TRANSPORT]",
		"  FUNCTION = lgKl(Theta_l)",
		"      0      0.1    0.4    0.8",
		"      -20    -15    -11    -8",
	};
}


TEST_F(HyrProjectImportDialogMaterialsTest, ReferencesToMaterialFiles) {
	struct Case { std::string path; std::string name; std::string newPath; std::string displayName; };
	const Case cases[] = {
		{ "$(MATERIALS_DIR)/Brick_123.m6", "en:Brick|de:Ziegel", "${Material Database}/Brick_123.m6", "Brick" },
		{ "$(USER_MATERIALS_DIR)/x.m6", "Brick", "${User Material Database}/x.m6", "Brick" },
		// beside the old project, which lies one folder above the new one
		{ "$(PROJECT_DIR)/mats/M_5.m6", "de:Ziegel", "${Project Directory}/../mats/M_5.m6", "" },
		{ "$(OTHER_DIR)/x.m6", "de:Ziegel|fr:Brique", "$(OTHER_DIR)/x.m6", "" },
		{ "/data/db/Stone_7.m6", "", "/data/db/Stone_7.m6", "" },
	};
	std::vector<std::string> lines;
	std::string expectedLog = "Importing MATERIALS section...<br>";
	for (const Case & c : cases) {
		lines = lines + external(c.path, c.name);
		expectedLog += "Material reference: '" + c.path + "'<br>--> " + c.newPath + "<br>";
	}
	ASSERT_EQ(convertMaterials(lines), 1) << log();
	ASSERT_EQ(references().size(), std::size(cases));
	for (std::size_t i = 0; i < std::size(cases); ++i) {
		SCOPED_TRACE(cases[i].path);
		EXPECT_EQ(references()[i].m_filename.str(), cases[i].newPath);
		EXPECT_EQ(references()[i].m_displayName, cases[i].displayName);
	}
	EXPECT_EQ(log().substr(log().find("Importing MATERIALS"), expectedLog.size()), expectedLog);
	// whether the files exist is not checked, and nothing is written for references
	EXPECT_FALSE(std::filesystem::exists(newDir() + "/materials"));

	// the written project holds them all
	const HYGRION::Project p = written();
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), std::size(cases));
	EXPECT_EQ(p.m_materials.m_materialReferences[2].m_filename.str(), "${Project Directory}/../mats/M_5.m6");
}


TEST_F(HyrProjectImportDialogMaterialsTest, ReferenceColour) {
	ASSERT_EQ(convertMaterials(external("x.m6", "Brick") + std::vector<std::string>{ "  COLOUR = #ff804020" }
							   + external("y.m6", "Stone")), 1) << log();
	const KOR::Color & c = references()[0].m_color;
	EXPECT_EQ(c.m_alpha, 0xff);
	EXPECT_EQ(c.m_red, 0x80);
	EXPECT_EQ(c.m_green, 0x40);
	EXPECT_EQ(c.m_blue, 0x20);
	// without a COLOUR line the reference keeps its default colour
	EXPECT_EQ(references()[1].m_color.toQRgb(), HYGRION::MaterialReference().m_color.toQRgb());
	EXPECT_EQ(written().m_materials.m_materialReferences[0].m_color.toQRgb(), 0xff804020u);

	for (const char * colour : { "", "red" }) {
		SCOPED_TRACE(colour);
		QFile::remove(m_script.m_target);
		EXPECT_EQ(convertMaterials(external("x.m6", "Brick") + std::vector<std::string>{ std::string("  COLOUR = ") + colour }), 0);
		EXPECT_NE(log().find(errorLine("Cannot convert string into a color.")), std::string::npos) << log();
		EXPECT_FALSE(targetExists());
	}
}


TEST_F(HyrProjectImportDialogMaterialsTest, ReferenceWithoutPathIsSkipped) {
	ASSERT_EQ(convertMaterials(external("", "Brick") + external("y.m6", "Stone")), 1) << log();
	ASSERT_EQ(references().size(), 1u);
	EXPECT_EQ(references()[0].m_displayName, "Stone");
	EXPECT_NE(log().find(errorLine("Material reference 'Brick' without file path, skipped.")), std::string::npos) << log();
}


// A line of an embedded material that the material reader passes over is named with its number
// also when it is not UTF-8 text, which the import takes as 8-bit text: "M\xFCller" is Müller.
TEST_F(HyrProjectImportDialogMaterialsTest, PassedOverLineOfEightBitTextIsNamedWithItsNumber) {
	std::vector<std::string> block = embedded("en: Plaster");
	// line 7 of the file: behind [PROJECT_INFO], its version, [MATERIALS], MATERIAL, the
	// section head and the name
	block.insert(block.begin() + 3, "  PRODUCERS = M\xFCller");
	ASSERT_EQ(convertMaterials(block), 1) << log();
	EXPECT_NE(log().find(warningLine("Line 7 in section MATERIALS is not used by the import, ignored: 'PRODUCERS = Müller'")),
			  std::string::npos) << log();
	EXPECT_EQ(log().find("A line of the embedded material"), std::string::npos) << log();
}


TEST_F(HyrProjectImportDialogMaterialsTest, EmbeddedMaterialsAreWrittenBesideProject) {
	ASSERT_EQ(convertMaterials(embedded("en: Lime Plaster |de: Kalkputz", "#ff102030")
							   + embedded("en: Lime Plaster")
							   + embedded("en: a/b:c")
							   + embedded("en: Lime\tPlaster")
							   + embedded("de: Ziegel |fr: Brique")
							   + embedded("Stone")
							   + external("$(MATERIALS_DIR)/Brick_1.m6", "Brick")
							   + embedded("")
							   + embedded("en: .hidden")
							   + embedded("en: ../x")), 1) << log();
	struct Expected { std::string file; std::string name; };
	const Expected expected[] = {
		{ "Lime_Plaster_100000.m6", "Lime Plaster" },
		{ "Lime_Plaster_100001.m6", "Lime Plaster" },
		{ "a_b_c_100002.m6", "a/b:c" },
		// blanks become "_" before tabs become blanks
		{ "Lime Plaster_100003.m6", "Lime\tPlaster" },
		// no English name: the first language names it
		{ "Ziegel_100004.m6", "Ziegel" },
		{ "Stone_100005.m6", "Stone" },
		{ "", "Brick" },
		// references do not count
		{ "Unnamed_material_100006.m6", "Unnamed material" },
		// a name from the old project never makes a hidden file
		{ "_hidden_100007.m6", ".hidden" },
		{ "_._x_100008.m6", "../x" },
	};
	ASSERT_EQ(references().size(), std::size(expected));
	std::vector<std::string> files;
	for (std::size_t i = 0; i < std::size(expected); ++i) {
		const Expected & e = expected[i];
		SCOPED_TRACE(e.name);
		const HYGRION::MaterialReference & r = references()[i];
		EXPECT_EQ(r.m_displayName, e.name);
		if (e.file.empty())
			continue;
		files.push_back(e.file);
		EXPECT_EQ(r.m_filename.str(), "${Project Directory}/materials/" + e.file);
		// each file reads back to the name and colour of its reference
		MM::Material m;
		m.read(KOR::Path(newDir() + "/materials/" + e.file));
		const KOR::MultiLanguageString & name = m.m_identification.m_name;
		std::string readName = name.string("en", false);
		if (readName.empty())
			readName = name.languages().empty() ? name.encodedString() : name.string(name.languages().front(), false);
		EXPECT_EQ(readName, e.name == "Unnamed material" ? std::string() : e.name);
		EXPECT_EQ(m.m_identification.m_color.toQRgb(), r.m_color.toQRgb());
	}
	EXPECT_EQ(references()[0].m_color.toQRgb(), 0xff102030u);
	EXPECT_EQ(references()[1].m_color.toQRgb(), 0xff9a8b7cu);
	std::sort(files.begin(), files.end());
	EXPECT_EQ(test::entries(newDir() + "/materials"), files);

	const std::string materials = newDir() + "/materials/";
	EXPECT_NE(log().find("Material reference: '" + materials + "Lime_Plaster_100000.m6'<br>"
						 "--> ${Project Directory}/materials/Lime_Plaster_100000.m6<br>"), std::string::npos) << log();
	EXPECT_NE(log().find(warningLine("Embedded material without name, named 'Unnamed material'.")), std::string::npos);

	// the project refers to the files it was written beside
	const HYGRION::Project p = written();
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), std::size(expected));
	EXPECT_EQ(p.m_materials.m_materialReferences[2].m_displayName, "a/b:c");
	EXPECT_EQ(p.m_materials.m_materialReferences[2].m_filename.str(), "${Project Directory}/materials/a_b_c_100002.m6");
}


/*! Every entry below 'folder' with the bytes of the files ("<dir>/" for a folder), to compare
	a folder before and after an import.
*/
std::map<std::string, std::string> snapshot(const std::string & folder) {
	std::map<std::string, std::string> result;
	for (const auto & e : std::filesystem::recursive_directory_iterator(folder)) {
		const std::string name = std::filesystem::relative(e.path(), folder).string();
		if (e.is_directory())
			result[name + "/"] = "";
		else
			result[name] = test::readFile(e.path().string());
	}
	return result;
}


TEST_F(HyrProjectImportDialogMaterialsTest, SecondImportKeepsEveryFileAndReusesTheSame) {
	ASSERT_EQ(convertMaterials(embedded("en: Plaster", "#ff000001") + embedded("en: Plaster", "#ff000002")), 1);
	const std::map<std::string, std::string> first = snapshot(newDir() + "/materials");

	// the same materials again: their files are used as they are
	ASSERT_EQ(convertMaterials(embedded("en: Plaster", "#ff000001") + embedded("en: Plaster", "#ff000002")), 1);
	EXPECT_EQ(snapshot(newDir() + "/materials"), first);
	EXPECT_EQ(references()[1].m_filename.str(), "${Project Directory}/materials/Plaster_100001.m6");
	EXPECT_NE(log().find("Material file '" + newDir() + "/materials/Plaster_100000.m6' holds this material already "
						 "and is used as it is.<br>"), std::string::npos) << log();

	// another plaster under the same name: neither file of the first import is replaced, it
	// takes the next free number, and the project refers to the file it went to
	ASSERT_EQ(convertMaterials(embedded("en: Plaster", "#ff000003") + embedded("en: Plaster", "#ff000002")), 1);
	EXPECT_EQ(test::entries(newDir() + "/materials"),
			  (std::vector<std::string>{ "Plaster_100000.m6", "Plaster_100001.m6", "Plaster_100002.m6" }));
	for (const auto & f : first)
		EXPECT_EQ(test::readFile(newDir() + "/materials/" + f.first), f.second) << f.first;
	MM::Material m;
	m.read(KOR::Path(newDir() + "/materials/Plaster_100002.m6"));
	EXPECT_EQ(m.m_identification.m_color.toQRgb(), 0xff000003u);
	const HYGRION::Project p = written();
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), 2u);
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_filename.str(), "${Project Directory}/materials/Plaster_100002.m6");
	// the second material keeps its running number, whose file holds its bytes
	EXPECT_EQ(p.m_materials.m_materialReferences[1].m_filename.str(), "${Project Directory}/materials/Plaster_100001.m6");
	const auto taken = [this](const std::string & file) {
		return warningLine("Material file '" + newDir() + "/materials/" + file + "' exists with other content and stays "
						   "as it is; the material takes the next free number.");
	};
	EXPECT_NE(log().find(taken("Plaster_100000.m6") + taken("Plaster_100001.m6")
						 + "Material reference: '" + newDir() + "/materials/Plaster_100002.m6'<br>"), std::string::npos) << log();
}


TEST_F(HyrProjectImportDialogMaterialsTest, SectionWithoutBlocksCreatesNoFolder) {
	for (const std::vector<std::string> & lines : { std::vector<std::string>{}, std::vector<std::string>{ "; nothing", "   " } }) {
		ASSERT_EQ(convertMaterials(lines), 1) << log();
		EXPECT_TRUE(references().empty());
		EXPECT_EQ(test::entries(newDir()), (std::vector<std::string>{ "converted.h6p" }));
	}
}


// A user's material file of the name the import would give survives every import byte for byte;
// a conversion that fails, at any step, leaves the target folder as it was; and nothing is
// written while the climate question is open.
TEST_F(HyrProjectImportDialogMaterialsTest, TargetFolderKeepsWhatIsThere) {
	const std::string users = newDir() + "/materials/Lime_Plaster_100000.m6";
	std::vector<std::string> broken = embedded("en: Broken");
	broken[5] = "  RHO = 300";
	const std::vector<std::string> plaster = embedded("en: Lime Plaster");
	const struct {
		const char *				what;
		bool						usersFile;	// the user's file is there before
		std::vector<std::string>	materials;
		bool						targetIsFolder;
		const char *				error;		// of a refused conversion
	} cases[] = {
		{ "accepted", true, plaster, false, nullptr },
		{ "accepted into a new folder", false, plaster, false, nullptr },
		{ "a later material is invalid", true, plaster + broken, false, "The value '300' of parameter 'RHO'" },
		{ "a later section fails", true, plaster + std::vector<std::string>{ "[INIT]", "START_TIME = h1" }, false,
		  "Error converting simulation interval." },
		// no file of that name can be looked for, nor written
		{ "a name too long for a file", true, plaster + embedded("en: " + std::string(300, 'x')), false,
		  "File name too long" },
		// the material files are written by then, and taken away again
		{ "the project cannot be written", true, plaster + embedded("en: Stone"), true, "Error writing new project file" },
		{ "the project cannot be written, no folder before", false, plaster, true, "Error writing new project file" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		std::filesystem::remove_all(newDir());
		std::filesystem::create_directories(newDir());
		if (c.usersFile) {
			std::filesystem::create_directories(newDir() + "/materials");
			test::writeFile(users, "H6MARLZ! the user's own plaster\n");
		}
		if (c.targetIsFolder)
			std::filesystem::create_directories(m_script.m_target.toStdString());
		const std::map<std::string, std::string> before = snapshot(newDir());
		std::map<std::string, std::string> atClimateQuestion;
		m_script.m_fillProject = [&](HYGRION::Project &) { atClimateQuestion = snapshot(newDir()); };
		m_script.m_climateSelections = 0;

		const int result = convertMaterials(c.materials);
		if (c.usersFile) {
			EXPECT_EQ(test::readFile(users), "H6MARLZ! the user's own plaster\n");
		}
		if (c.error != nullptr) {
			EXPECT_EQ(result, 0);
			EXPECT_NE(log().find(c.error), std::string::npos) << log();
			EXPECT_EQ(snapshot(newDir()), before);
			continue;
		}
		ASSERT_EQ(result, 1) << log();
		EXPECT_EQ(m_script.m_climateSelections, 1);
		EXPECT_EQ(atClimateQuestion, before);
		// the material goes to the next number when the user's file holds another, and the
		// project refers to the file it went to
		const std::string file = c.usersFile ? "Lime_Plaster_100001.m6" : "Lime_Plaster_100000.m6";
		std::vector<std::string> expected = { file };
		if (c.usersFile)
			expected.insert(expected.begin(), "Lime_Plaster_100000.m6");
		EXPECT_EQ(test::entries(newDir() + "/materials"), expected);
		const HYGRION::Project p = written();
		ASSERT_EQ(p.m_materials.m_materialReferences.size(), 1u);
		EXPECT_EQ(p.m_materials.m_materialReferences[0].m_filename.str(), "${Project Directory}/materials/" + file);
		MM::Material m;
		m.read(KOR::Path(newDir() + "/materials/" + file));
		EXPECT_EQ(m.m_identification.m_name.string("en", false), "Lime Plaster");
	}
}


// The folder that cannot be made is named with the system's reason.
TEST_F(HyrProjectImportDialogMaterialsTest, MaterialsFolderThatCannotBeCreated) {
	test::writeFile(newDir() + "/materials", "a file in the way");
	EXPECT_EQ(convertMaterials(embedded("en: Plaster")), 0);
	EXPECT_NE(log().find("<span style=\"color:#D00000\">Cannot create directory '" + newDir() + "/materials': File exists."),
			  std::string::npos) << log();
	EXPECT_EQ(test::readFile(newDir() + "/materials"), "a file in the way");
	EXPECT_FALSE(targetExists());
	ASSERT_TRUE(std::filesystem::remove(newDir() + "/materials"));

	// a target folder that its user may not write in (as a user whom permissions bind); the
	// folders of this test run above it let that user pass while it runs
	const std::string tmp = std::filesystem::path(m_tmp.path()).parent_path().string();
	const std::string run = std::filesystem::path(tmp).parent_path().string();
	struct stat tmpMode;
	struct stat runMode;
	ASSERT_EQ(::stat(tmp.c_str(), &tmpMode), 0);
	ASSERT_EQ(::stat(run.c_str(), &runMode), 0);
	ASSERT_EQ(::chmod(tmp.c_str(), (tmpMode.st_mode & 07777) | 0011), 0);
	ASSERT_EQ(::chmod(run.c_str(), (runMode.st_mode & 07777) | 0011), 0);
	ASSERT_EQ(::chmod(m_tmp.path().c_str(), 0755), 0);
	ASSERT_EQ(::chmod(oldDir().c_str(), 0755), 0);
	ASSERT_EQ(::chmod(newDir().c_str(), 0555), 0);
	QString source = writeMaterials(embedded("en: Plaster"));
	const std::string result = test::runUnprivileged([this, &source]() {
		const int converted = m_dlg.importProject(source);
		return std::to_string(converted) + " " + log();
	});
	ASSERT_EQ(::chmod(newDir().c_str(), 0755), 0);
	ASSERT_EQ(::chmod(run.c_str(), runMode.st_mode & 07777), 0);
	ASSERT_EQ(::chmod(tmp.c_str(), tmpMode.st_mode & 07777), 0);
	EXPECT_EQ(result.rfind("0 ", 0), 0u) << result;
	EXPECT_NE(result.find("<span style=\"color:#D00000\">Cannot create directory '" + newDir()
						  + "/materials': Permission denied."), std::string::npos) << result;
	EXPECT_EQ(test::entries(newDir()), std::vector<std::string>());
}

} // namespace
