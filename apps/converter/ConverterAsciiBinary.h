#ifndef ConverterAsciiBinaryH
#define ConverterAsciiBinaryH

#include <cstdint>

#include "ConverterSlicing.h"

/*! Commands "ascii" and "bin": write the output file in text or binary form with its geometry
	file, after the time selection, scaling and, on request, mirroring of a 2D field at one edge
	of the construction. Rows are read, transformed and written one at a time.
*/
class ConverterAsciiBinary : public ConverterSlicing {
public:
	/*! Edge at which the output is mirrored. */
	enum mirror_t : std::uint32_t {
		MIRROR_XL = 0,			///< "xl": the mirrored copy before the first grid column
		MIRROR_XR = 1,			///< "xr": after the last column
		MIRROR_YT = 2,			///< "yt": after the last grid row
		MIRROR_YB = 3,			///< "yb": before the first row
		MIRROR_NONE = 0xFFFFFFFFu
	};

	ConverterAsciiBinary();

	/*! The options of ConverterSlicing, then "overwrite-geofile", "skip-geofile" and "mirror".
		Throws KOR::Exception ("[ConverterAsciiBinary::parseOptions]").
	*/
	void parseOptions(const ConverterArgParser & parser);

	/*! Reads, selects, scales, mirrors and writes output file and geometry file.
		Throws KOR::Exception ("[ConverterAsciiBinary::run]").
	*/
	void run(const ConverterArgParser & parser) override;

	/*! ConverterSlicing::transform(), scaleValues(), then transformMirror() with a mirror edge. */
	void transform();

	/*! Mirrors the geometry in memory, doubles the index list (the mirror of element e is
		element e + E) and has every row written twice; input and geometry paths get
		"_mirrored".
	*/
	void transformMirror();

	/*! Value of flag "overwrite-geofile"; set by mirroring. */
	bool		m_overwriteGeoFile;
	/*! Value of flag "skip-geofile". */
	bool		m_skipGeoFile;
	/*! Mirror edge; MIRROR_NONE without "mirror". */
	mirror_t	m_mirror;
};

#endif // ConverterAsciiBinaryH
