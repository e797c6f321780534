// Fuzz target of the output file readers: the first byte chooses the output file (text or
// binary, read whole or by row positions, every row then fetched) or the geometry file; the
// rest is the file.

#include <fstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	static fuzz::MemoryFile file;
	if (!file.write(fuzz::text(data + 1, size - 1)))
		return 0;
	const KOR::Path path(file.path());
	try {
		switch (data[0] % 4) {
			case 0 :
			case 1 : {
				RESFILE::ResFile res;
				res.read(path, data[0] % 4 == 1, nullptr);
				for (unsigned int i = 0; i < res.m_timepoints.size(); ++i)
					res.data(i);
				if (!res.m_timepoints.empty())
					res.dataVector();
			} break;
			case 2 : {
				RESFILE::ResFile res;
				res.readRowPositions(path, nullptr);
				std::vector<double> row;
				std::ifstream in;
				for (unsigned int i = 0; i < res.m_timepoints.size(); ++i)
					res.fetchRow(i, row, in);
			} break;
			case 3 : {
				RESFILE::GeoFile geo;
				geo.read(path, nullptr);
			} break;
		}
	}
	catch (KOR::Exception &) {
	}
	return 0;
}
