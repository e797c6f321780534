// Fuzz target of the climate file readers: the first byte chooses the format (binary "c6b"
// climate file, EPW, DWD/BBSR test reference year, WAC, the XML location description of a CCD
// directory, a tab-separated table of one quantity, a CCD file of one quantity), the rest is
// the file.

#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <MTEO_ClimateDataLoader.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const std::string content = fuzz::text(data + 1, size - 1);
	const bool headerOnly = (data[0] & 0x80) != 0;
	static fuzz::MemoryFile file;
	if (!file.write(content))
		return 0;
	const KOR::Path path(file.path());
	MTEO::ClimateDataLoader loader;
	try {
		switch (data[0] % 7) {
			case 0 : {
				std::istringstream in(content);
				loader.readClimateDataKOR(in, headerOnly);
			} break;
			case 1 : loader.readClimateDataEPW(path, headerOnly); break;
			case 2 : loader.readClimateDataBBSRDat(path, headerOnly); break;
			case 3 : loader.readClimateDataWAC(path, headerOnly); break;
			case 4 : loader.readDescriptionCCD(path); break;
			case 5 : {
				std::vector<double> timePoints, values;
				std::string quantity, errmsg;
				KOR::Unit unit;
				MTEO::ClimateDataLoader::readCSVFile(path, timePoints, values, quantity, unit, errmsg);
			} break;
			case 6 : {
				std::vector<double> timePoints, values;
				std::string comment, quantity, errmsg;
				KOR::Unit unit;
				if (MTEO::ClimateDataLoader::readCCDFile(path, timePoints, values, comment, quantity, unit, errmsg)
					== MTEO::ClimateDataLoader::RF_OK)
					fuzz::check(timePoints.size() == values.size());
			} break;
		}
	}
	catch (KOR::Exception &) {
	}
	return 0;
}
