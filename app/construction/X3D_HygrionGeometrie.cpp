/*
 * Ends each conversion of a project into 3D geometry or its text with the same KOR::Exception,
 * which carries the name of the called function.
 */
#include "X3D_HygrionGeometrie.h"

#include <KOR_Exception.h>

namespace {

// The attribute lets the std::string functions below end without a return statement.
[[noreturn]] void notAvailable(const char * functionId) {
	throw KOR::Exception("3D geometry is not available yet.", functionId);
}

} // namespace


void X3D_HygrionGeometrie::convertH6pToX3D(X3D_HygrionGeometrie &, const HYGRION::Project &) {
	notAvailable("[X3D_HygrionGeometrie::convertH6pToX3D]");
}


std::string X3D_HygrionGeometrie::createX3DString(const X3D_HygrionGeometrie &) {
	notAvailable("[X3D_HygrionGeometrie::createX3DString]");
}


std::string X3D_HygrionGeometrie::createGltfString(const X3D_HygrionGeometrie &) {
	notAvailable("[X3D_HygrionGeometrie::createGltfString]");
}
