#ifndef SceneView3DFixtureH
#define SceneView3DFixtureH

#include "X3D_HygrionGeometrie.h"

#include <string>

// Small records for the 3D view tests.
namespace scene3d {

inline X3D_HygrionGeometrie::Voxel voxel(std::array<double, 3> position, std::array<double, 3> size,
	const std::string & name, KOR::Color color = KOR::Color(200, 60, 40))
{
	X3D_HygrionGeometrie::Voxel v;
	v.m_position = position;
	v.m_size = size;
	v.m_name = name;
	v.m_color = color;
	return v;
}

// an unrotated face in the plane z = position z
inline X3D_HygrionGeometrie::Face face(std::array<double, 3> position, double width, double height,
	const std::string & name, KOR::Color color = KOR::Color(40, 200, 60))
{
	X3D_HygrionGeometrie::Face f;
	f.m_position = position;
	f.m_size = {width, height, 0};
	f.m_rotationAxis = {0, 0, 1};
	f.m_name = name;
	f.m_color = color;
	return f;
}

} // namespace scene3d

#endif // SceneView3DFixtureH
