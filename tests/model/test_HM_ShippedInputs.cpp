// Every input the suite ships reads whole with the number reader of its kind: the examples and
// validation cases (projects, materials, climate), the material database and the climate
// database. Nothing that we ship or write may be refused by a reader, nor be taken for text in
// an 8-bit encoding (a warning naming it).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <HYGRION_Project.h>
#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <MM_Material.h>
#include <MTEO_ClimateDataLoader.h>

#include "TestMessageCapture.h"

namespace {

const std::filesystem::path SOURCE_DIR = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / "..";

/*! The regular files below the folder with one of the extensions, sorted. */
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path & folder,
											  const std::vector<std::string> & extensions)
{
	std::vector<std::filesystem::path> files;
	for (const auto & entry : std::filesystem::recursive_directory_iterator(folder)) {
		const std::string ext = KOR::tolower_string(entry.path().extension().string());
		if (entry.is_regular_file() && std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
			files.push_back(entry.path());
	}
	std::sort(files.begin(), files.end());
	return files;
}

/*! Reads the file with the reader of its kind; the message stack when that fails, else "". */
std::string readInput(const std::filesystem::path & file) {
	const std::string ext = KOR::tolower_string(file.extension().string());
	const KOR::Path path(file.string());
	try {
		if (ext == ".h6p") {
			HYGRION::Project p;
			p.readXML(file.string(), false);
		}
		else if (ext == ".m6") {
			MM::Material m;
			m.read(path);
		}
		else if (ext == ".ccd") {
			std::vector<double> timePoints, values;
			std::string comment, quantity, errmsg;
			KOR::Unit unit;
			const MTEO::ClimateDataLoader::ReadFunctionReturnValues res =
				MTEO::ClimateDataLoader::readCCDFile(path, timePoints, values, comment, quantity, unit, errmsg);
			if (res != MTEO::ClimateDataLoader::RF_OK)
				return MTEO::ClimateDataLoader::composeErrorText(res, path, errmsg);
			if (values.empty())
				return "no values";
		}
		else {
			MTEO::ClimateDataLoader loader;
			loader.readClimateData(path, false);
		}
	}
	catch (KOR::Exception & ex) {
		return ex.msgStack();
	}
	return std::string();
}

} // namespace


TEST(ShippedInputs, EveryExampleAndDatabaseFileReads) {
	test::MessageCapture quiet;
	struct Folder {
		const char *				m_path;
		std::vector<std::string>	m_extensions;
		std::size_t					m_atLeast;		// so that a moved folder is noticed
	};
	const Folder folders[] = {
		{ "examples", { ".h6p", ".m6", ".ccd", ".epw" }, 20 },
		{ "resources/DB_materials", { ".m6" }, 30 },
		{ "resources/DB_climate", { ".epw", ".wac", ".c6b" }, 3 },
	};
	for (const Folder & f : folders) {
		const std::vector<std::filesystem::path> files = filesBelow(SOURCE_DIR / f.m_path, f.m_extensions);
		EXPECT_GE(files.size(), f.m_atLeast) << f.m_path;
		for (const std::filesystem::path & file : files) {
			quiet.m_entries.clear();
			EXPECT_EQ(readInput(file), "") << file.string();
			for (const test::MessageCapture::Entry & e : quiet.m_entries)
				EXPECT_NE(e.type, KOR::MSG_WARNING) << file.string() << ": " << e.text;
		}
	}
}
