#ifndef GeoFileTestUtilsH
#define GeoFileTestUtilsH

#include <string>
#include <vector>

#include <KOR_Color.h>
#include <KOR_Constants.h>

#include <RESFILE_GeoFile.h>

#include "TestHelpers.h"

namespace test {

inline RESFILE::GeoFile::Material material(unsigned int id, unsigned int qrgb, const std::string & name) {
	RESFILE::GeoFile::Material m;
	m.ID = id;
	m.color = KOR::Color::fromQRgb(qrgb);
	m.name = name;
	return m;
}

inline RESFILE::GeoFile::Element element(unsigned int n, double x, double y, double z, unsigned int i,
										 unsigned int j, unsigned int k, unsigned int materialIndex)
{
	RESFILE::GeoFile::Element e;
	e.n = n; e.x = x; e.y = y; e.z = z; e.i = i; e.j = j; e.k = k; e.materialIndex = materialIndex;
	return e;
}

inline RESFILE::GeoFile::Side side(unsigned int n, double x, double y, double z, unsigned int i, unsigned int j,
								   unsigned int k, unsigned int orientation)
{
	RESFILE::GeoFile::Side s;
	s.n = n; s.x = x; s.y = y; s.z = z; s.i = i; s.j = j; s.k = k; s.orientation = orientation;
	return s;
}

/*! Three layers Brick | Insulation board | Brick in a row: x widths 0.25 0.5 0.25, one y
	and one z width of 1, and the four x sides. Only the widths are set in the grid.
*/
inline RESFILE::GeoFile threeLayers() {
	RESFILE::GeoFile geo;
	geo.m_materials = { material(1, 0xFF804020u, "Brick"), material(7, 0xFFFFFFFFu, "Insulation board") };
	geo.m_grid.xWidths = { 0.25, 0.5, 0.25 };
	geo.m_grid.yWidths = { 1 };
	geo.m_grid.zWidths = { 1 };
	geo.m_elements = {
		element(0, 0.125, 0.5, 0, 0, 0, 0, 0),
		element(1, 0.5,   0.5, 0, 1, 0, 0, 1),
		element(2, 0.875, 0.5, 0, 2, 0, 0, 0)
	};
	geo.m_sides = {
		side(0, 0,    0.5, 0, 0, 0, 0, 0),
		side(1, 0.25, 0.5, 0, 1, 0, 0, 0),
		side(2, 0.75, 0.5, 0, 2, 0, 0, 0),
		side(3, 1,    0.5, 0, 3, 0, 0, 0)
	};
	return geo;
}

/*! A binary string: 32-bit length and the characters. */
inline std::string binString(const std::string & s) {
	return u32(static_cast<std::uint32_t>(s.size())) + s;
}

/*! A count and the doubles. */
inline std::string binDoubles(const std::vector<double> & v) {
	std::string s = u32(static_cast<std::uint32_t>(v.size()));
	for (double d : v)
		s += f64(d);
	return s;
}

/*! A 48-byte element or side record, reserved bytes 0. */
inline std::string record48(unsigned int n, double x, double y, double z, unsigned int i, unsigned int j,
							unsigned int k, unsigned int last)
{
	return u32(n) + u32(0) + f64(x) + f64(y) + f64(z) + u32(i) + u32(j) + u32(k) + u32(last);
}

/*! The 16-byte head of a binary geometry file of the given major version. */
inline std::string binaryHead(unsigned int major) {
	return std::string("H6GBRLZ!") + u32(major) + u32(0);
}

/*! The bytes of threeLayers() behind the head of the binary form, laid out field by field. */
inline std::string threeLayersBinaryTables() {
	std::string s = u32(2) + u32(1) + u32(0xFF804020u) + binString("Brick")
				  + u32(7) + u32(0xFFFFFFFFu) + binString("Insulation board");
	s += binDoubles({0.25, 0.5, 0.25}) + binDoubles({1}) + binDoubles({1});
	s += u32(3) + record48(0, 0.125, 0.5, 0, 0, 0, 0, 0) + record48(1, 0.5, 0.5, 0, 1, 0, 0, 1)
		 + record48(2, 0.875, 0.5, 0, 2, 0, 0, 0);
	s += u32(4) + record48(0, 0, 0.5, 0, 0, 0, 0, 0) + record48(1, 0.25, 0.5, 0, 1, 0, 0, 0)
		 + record48(2, 0.75, 0.5, 0, 2, 0, 0, 0) + record48(3, 1, 0.5, 0, 3, 0, 0, 0);
	return s;
}

} // namespace test

#endif // GeoFileTestUtilsH
