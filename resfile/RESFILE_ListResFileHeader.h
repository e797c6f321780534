#ifndef RESFILE_ListResFileHeaderH
#define RESFILE_ListResFileHeaderH

namespace KOR {
class Path;
}

namespace RESFILE {

class GeoFile;
class ResFile;

/*! Sends a short summary of the output file and its geometry as progress messages (verbosity
	level -1, no function id), one message per item: output type, quantity, space and time type,
	value and time unit, start year, data format, number of elements or sides, number of
	materials, kind and size of the geometry ("Geometry       : Plane 2D structure" continued by
	", 40 columns, 25 rows\n") and number of time points. Cannot fail.
*/
void listResFileHeader(const ResFile & resFile, const GeoFile & geo);

/*! Reads the output file (header and time points) and the geometry file it names (relative to
	the output file's folder), then lists both. A geometry that cannot be read gives the warning
	"Cannot read geofile from <output file>" and the listing of what was read of it.
	Throws the errors of reading the output file.
*/
void listResFileHeader(const KOR::Path & path);

} // namespace RESFILE

#endif // RESFILE_ListResFileHeaderH
