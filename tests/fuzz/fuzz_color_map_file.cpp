// Fuzz target of the colour-map file readers: the bytes are the file. The strict reader of the
// editor's load fails only with KOR::Exception; the lenient reader of the presets never fails.
// A map that was read holds ascending positions on the unit interval, can be resampled when it
// has original stops, and once written reads back; from then on a written map comes back
// unchanged.

#include <string>

#include <QString>

#include <KOR_Exception.h>

#include <Chl_ColorMap.h>
#include <Chl_ColorMapFile.h>

#include "FuzzSupport.h"

namespace {

const char * const FUNC_ID = "[fuzz_color_map_file]";

void checkStops(const QList<CHL::ColorMap::ColorStop> & stops) {
	for (int i = 0; i < stops.size(); ++i) {
		fuzz::check(stops[i].position >= 0 && stops[i].position <= 1);
		fuzz::check(i == 0 || stops[i].position >= stops[i - 1].position);
	}
}

/*! The map of a file that the chart library wrote itself: reading never fails. */
CHL::ColorMap readBack(fuzz::MemoryFile & file, const std::string & text) {
	fuzz::check(file.write(text));
	CHL::ColorMap map;
	fuzz::check(CHL::ColorMapFile::read(QString::fromStdString(file.path()), map, FUNC_ID));
	fuzz::check(CHL::ColorMapFile::readPreset(text).m_linearColorStops.size() == map.m_linearColorStops.size());
	return map;
}

void checkMap(fuzz::MemoryFile & file, CHL::ColorMap map) {
	checkStops(map.m_linearColorStops);
	checkStops(map.m_originalColorStops);
	const std::string once = CHL::ColorMapFile::text(readBack(file, CHL::ColorMapFile::text(map)));
	fuzz::check(CHL::ColorMapFile::text(readBack(file, once)) == once);
	if (map.m_originalColorStops.size() >= 2) {
		map.interpolateColorMap(7);
		fuzz::check(map.m_linearColorStops.size() == 8);
		checkStops(map.m_linearColorStops);
	}
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	const std::string content = fuzz::text(data, size);
	static fuzz::MemoryFile file;

	checkMap(file, CHL::ColorMapFile::readPreset(content));

	if (!file.write(content))
		return 0;
	CHL::ColorMap map;
	try {
		if (!CHL::ColorMapFile::read(QString::fromStdString(file.path()), map, FUNC_ID))
			return 0;
	}
	catch (KOR::Exception &) {
		return 0;
	}
	checkMap(file, map);
	return 0;
}
