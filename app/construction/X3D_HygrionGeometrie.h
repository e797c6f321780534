#ifndef X3D_HygrionGeometrieH
#define X3D_HygrionGeometrieH

#include <string>

namespace HYGRION {
	class Project;
}

/*! The 3D geometry of a project (boxes, materials and interface patches) for the 3D preview and
	the 3D export. The conversion is not available yet: every function throws
	"3D geometry is not available yet." so that no caller shows or writes an empty scene.
*/
class X3D_HygrionGeometrie {
public:
	/*! Converts the project into the geometry record; throws KOR::Exception. */
	static void convertH6pToX3D(X3D_HygrionGeometrie & geometry, const HYGRION::Project & project);
	/*! The complete X3D text of the geometry; throws KOR::Exception. */
	static std::string createX3DString(const X3D_HygrionGeometrie & geometry);
	/*! The complete glTF text of the geometry; throws KOR::Exception. */
	static std::string createGltfString(const X3D_HygrionGeometrie & geometry);
};

#endif // X3D_HygrionGeometrieH
