// Writes the X3D and glTF files of the 3D geometry fixtures into the folder given as argument,
// for the independent read-back by check_x3d.py, check_gltf.py and xmllint.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <KOR_Exception.h>

#include <X3D_HygrionGeometrie.h>

#include "Geometry3DFixture.h"

namespace {

bool writeFile(const std::string & path, const std::string & text) {
	std::ofstream out(path, std::ios::binary);
	out << text;
	// Closing before the test flushes the buffer, so one check covers a failed open, write or
	// final flush.
	out.close();
	if (!out) {
		std::cerr << "Cannot write " << path << "\n";
		return false;
	}
	return true;
}

// Both texts come from one conversion, which must run first because the create calls receive no
// project. With base "out/small" the results are out/small.x3d and out/small.gltf; if the first
// cannot be written, the second is not tried.
bool writeBoth(const HYGRION::Project & project, const std::string & base) {
	X3D_HygrionGeometrie geometry;
	geometry.convertH6pToX3D(project);
	geometry.createX3DString();
	geometry.createGltfString();
	return writeFile(base + ".x3d", geometry.m_x3dString) && writeFile(base + ".gltf", geometry.m_gltfString);
}

} // namespace

int main(int argc, char * argv[]) {
	if (argc != 2) {
		std::cerr << "Usage: write_geometry3d_samples <folder>\n";
		return 2;
	}
	const std::string folder = argv[1];
	// With an error code the call reports failure here instead of throwing; a folder that already
	// exists is no error.
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	if (error) {
		std::cerr << "Cannot create " << folder << ": " << error.message() << "\n";
		return 1;
	}
	try {
		// The first failure skips the remaining files and gives exit code 1.
		if (!writeBoth(geometry3dtest::smallProject(), folder + "/small")
			|| !writeBoth(geometry3dtest::generatedProject(), folder + "/generated"))
			return 1;
	}
	catch (KOR::Exception & ex) {
		std::cerr << ex.msgStack() << "\n";
		return 1;
	}
	return 0;
}
