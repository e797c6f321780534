// The glTF writer of X3D_HygrionGeometrie.
#include "X3D_HygrionGeometrie.h"

#include <cmath>
#include <map>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <KOR_MessageHandler.h>

namespace {

/*! Normal and the four corners (counter-clockwise seen from outside) of the six sides of the
	unit cube centred at the origin.
*/
const float CUBE_SIDES[6][5][3] = {
	{ { 0, 0, 1}, {-0.5f, -0.5f, 0.5f}, { 0.5f, -0.5f, 0.5f}, { 0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f} },
	{ { 0, 0,-1}, {-0.5f, -0.5f,-0.5f}, {-0.5f, 0.5f,-0.5f}, { 0.5f, 0.5f,-0.5f}, { 0.5f,-0.5f,-0.5f} },
	{ { 0, 1, 0}, {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, { 0.5f, 0.5f, 0.5f}, { 0.5f, 0.5f,-0.5f} },
	{ { 0,-1, 0}, {-0.5f, -0.5f,-0.5f}, { 0.5f,-0.5f,-0.5f}, { 0.5f,-0.5f, 0.5f}, {-0.5f,-0.5f, 0.5f} },
	{ { 1, 0, 0}, { 0.5f, -0.5f,-0.5f}, { 0.5f, 0.5f,-0.5f}, { 0.5f, 0.5f, 0.5f}, { 0.5f,-0.5f, 0.5f} },
	{ {-1, 0, 0}, {-0.5f, -0.5f,-0.5f}, {-0.5f,-0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f,-0.5f} }
};

// The cube has 24 corners instead of 8: each of the six sides keeps four of its own, because a
// corner carries the normal of its side. With three floats of four bytes that makes 24 * 3 * 4 =
// 288 bytes.
const int POSITIONS_BYTES = 24 * 3 * 4;
const int NORMALS_BYTES = 24 * 3 * 4;
// Six sides of two triangles with three corners each give 36 indices of two bytes, 72 bytes in
// all.
const int INDICES_BYTES = 36 * 2;
const int BUFFER_BYTES = POSITIONS_BYTES + NORMALS_BYTES + INDICES_BYTES; // 648

/*! The 648 bytes of the cube: positions, normals (32-bit floats) and indices (16-bit),
	little-endian, without padding.
*/
QByteArray cubeBuffer() {
	QByteArray buffer(BUFFER_BYTES, '\0');
	char * positions = buffer.data();
	char * normals = positions + POSITIONS_BYTES;
	char * indices = normals + NORMALS_BYTES;
	for (int s = 0; s < 6; ++s) {
		for (int v = 0; v < 4; ++v) {
			for (int k = 0; k < 3; ++k) {
				// Positions and normals have the same layout, so one offset serves both blocks.
				// Side 1, corner 2, component 1 gives ((4 + 2) * 3 + 1) * 4 = 76.
				const int offset = ((4 * s + v) * 3 + k) * 4;
				qToLittleEndian<float>(CUBE_SIDES[s][1 + v][k], positions + offset);
				qToLittleEndian<float>(CUBE_SIDES[s][0][k], normals + offset);
			}
		}
		// Side s owns the corners 4 * s to 4 * s + 3. Its quad is cut along the diagonal from the
		// first to the third corner, which keeps both triangles counter-clockwise. Side 5 gives
		// 20, 21, 22 and 20, 22, 23, so 23 is the highest index, as the index accessor states.
		const quint16 first = static_cast<quint16>(4 * s);
		const quint16 triangles[6] = { first, quint16(first + 1), quint16(first + 2),
									   first, quint16(first + 2), quint16(first + 3) };
		for (int i = 0; i < 6; ++i)
			qToLittleEndian<quint16>(triangles[i], indices + (6 * s + i) * 2);
	}
	return buffer;
}

QJsonArray vec3(double x, double y, double z) {
	return QJsonArray{ x, y, z };
}

QJsonObject bufferView(int offset, int length, int target) {
	return QJsonObject{ {"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}, {"target", target} };
}

// The numbers 0, 1 and 2 are positions in the accessor array of createGltfString(). Each mesh
// therefore draws the same cube and differs only in its material; the size comes from the scale of
// the node.
QJsonObject mesh(const std::string & name, int material) {
	QJsonObject attributes{ {"POSITION", 0}, {"NORMAL", 1} };
	QJsonObject primitive{ {"attributes", attributes}, {"indices", 2}, {"material", material} };
	return QJsonObject{ {"name", QString::fromStdString(name)}, {"primitives", QJsonArray{ primitive }} };
}

QJsonObject material(const std::string & name, const QJsonArray & baseColor, bool blend) {
	QJsonObject pbr{ {"baseColorFactor", baseColor}, {"metallicFactor", 0.0}, {"roughnessFactor", 1.0} };
	QJsonObject m{ {"name", QString::fromStdString(name)}, {"doubleSided", true}, {"pbrMetallicRoughness", pbr} };
	// Without alphaMode glTF takes the material as opaque and ignores the alpha value, so a
	// translucent material has to ask for blending.
	if (blend)
		m.insert("alphaMode", "BLEND");
	return m;
}

} // namespace


// Voxels and faces both become nodes that scale and move the one shared cube. The parts of the
// document refer to each other by array position: nodes to meshes, meshes to materials and
// accessors, accessors to buffer views. Reordering one array means adapting the numbers that point
// into it.
void X3D_HygrionGeometrie::createGltfString() {
	const char * const FUNC_ID = "[X3D_HygrionGeometrie::createGltfString]";
	KOR::KOR_Message((QCoreApplication::translate("X3D_HygrionGeometrie", "Composing glTF data") + "\n").toStdString(),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);

	QJsonObject root;
	root.insert("asset", QJsonObject{ {"generator", "Hygrion6 glTF prototype"}, {"version", "2.0"} });
	const QByteArray buffer = cubeBuffer();
	// The cube travels inside the document as a data URI, so no second file is needed. byteLength
	// counts the decoded bytes, 648, not the 864 base64 characters.
	root.insert("buffers", QJsonArray{ QJsonObject{
		{"byteLength", BUFFER_BYTES},
		{"uri", QString("data:application/octet-stream;base64,%1").arg(QString::fromLatin1(buffer.toBase64()))} } });
	// The order and offsets follow cubeBuffer(): positions from 0, normals from 288, indices from
	// 576. The accessors below pick the views by these positions.
	root.insert("bufferViews", QJsonArray{
		bufferView(0, POSITIONS_BYTES, 34962),
		bufferView(POSITIONS_BYTES, NORMALS_BYTES, 34962),
		bufferView(POSITIONS_BYTES + NORMALS_BYTES, INDICES_BYTES, 34963) });
	// glTF requires min and max for positions; they must be changed together with CUBE_SIDES.
	root.insert("accessors", QJsonArray{
		QJsonObject{ {"bufferView", 0}, {"componentType", 5126}, {"count", 24}, {"type", "VEC3"},
					 {"min", vec3(-0.5, -0.5, -0.5)}, {"max", vec3(0.5, 0.5, 0.5)} },
		QJsonObject{ {"bufferView", 1}, {"componentType", 5126}, {"count", 24}, {"type", "VEC3"} },
		QJsonObject{ {"bufferView", 2}, {"componentType", 5123}, {"count", 36}, {"type", "SCALAR"},
					 {"min", QJsonArray{0}}, {"max", QJsonArray{23}} } });

	// one material and one mesh per name; an interface named like a material shares its mesh
	std::map<std::string, int> meshIndex;
	QJsonArray materials;
	QJsonArray meshes;
	// The first voxel of a name fixes the colour, and later ones reuse its mesh. Voxels named A,
	// B, A give A the index 0 and B the index 1.
	for (const Voxel & v : m_materialVoxels) {
		if (meshIndex.count(v.m_name) != 0)
			continue;
		// A material and its mesh are appended together, so one index is valid in both arrays.
		// Appending to only one of them would shift every later reference.
		const int index = static_cast<int>(materials.size());
		meshIndex[v.m_name] = index;
		// Colour parts are divided by 255 to reach the range 0 to 1. Alpha 0.3 matches the
		// transparency 0.7 of the X3D writer, as the two scales run in opposite directions.
		materials.append(material(v.m_name, QJsonArray{ v.m_color.m_red / 255.0, v.m_color.m_green / 255.0,
														v.m_color.m_blue / 255.0, 0.3 }, true));
		meshes.append(mesh(v.m_name, index));
	}
	for (const Face & f : m_interfaceFaces) {
		if (meshIndex.count(f.m_name) != 0)
			continue;
		const int index = static_cast<int>(materials.size());
		meshIndex[f.m_name] = index;
		materials.append(material(f.m_name, QJsonArray{ 0.0, 1.0, 0.0, 1.0 }, false));
		meshes.append(mesh(f.m_name, index));
	}

	QJsonArray nodes;
	for (const Voxel & v : m_materialVoxels) {
		const auto & p = v.m_position;
		const auto & s = v.m_size;
		// m_position is a corner of the voxel, while the cube is centred, so half the size is
		// added: corner 1 and size 0.5 give the centre 1.25. The name is present in meshIndex
		// because the loop above went over the same voxels.
		nodes.append(QJsonObject{
			{"name", QString::fromStdString(v.m_name)},
			{"mesh", meshIndex[v.m_name]},
			{"translation", vec3(p[0] + s[0] / 2, p[1] + s[1] / 2, p[2] + s[2] / 2)},
			{"scale", vec3(s[0], s[1], s[2])} });
	}
	for (const Face & f : m_interfaceFaces) {
		const double w = f.m_size[0];
		const double h = f.m_size[1];
		const auto & a = f.m_rotationAxis;
		// A unit quaternion holds the axis times the sine of half the angle, and the cosine of
		// half the angle. The angle is in radians.
		const double sn = std::sin(f.m_rotationAngle / 2);
		const double L = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
		// An axis of length zero cannot be normalised; the z axis then stands in, which still
		// gives a unit quaternion.
		double qx = 0, qy = 0, qz = sn;
		if (L > 0) {
			qx = a[0] / L * sn;
			qy = a[1] / L * sn;
			qz = a[2] / L * sn;
		}
		const double qw = std::cos(f.m_rotationAngle / 2);
		// the cube is centred: its centre goes to the rotated centre of the rectangle
		const double dx = (1 - 2 * (qy * qy + qz * qz)) * w / 2 + 2 * (qx * qy - qz * qw) * h / 2;
		// These are the first two columns of the rotation matrix times w / 2 and h / 2. A quarter
		// turn about z with w = 2 and h = 1 moves the centre (1, 0.5) to (-0.5, 1).
		const double dy = 2 * (qx * qy + qz * qw) * w / 2 + (1 - 2 * (qx * qx + qz * qz)) * h / 2;
		const double dz = 2 * (qx * qz - qy * qw) * w / 2 + 2 * (qy * qz + qx * qw) * h / 2;
		// The rectangle turns about its corner at m_position; m_offset is added afterwards and is
		// not rotated.
		const auto & P = f.m_position;
		const auto & O = f.m_offset;
		nodes.append(QJsonObject{
			{"name", QString::fromStdString(f.m_name)},
			{"mesh", meshIndex[f.m_name]},
			{"translation", vec3(P[0] + O[0] + dx, P[1] + O[1] + dy, P[2] + O[2] + dz)},
			{"rotation", QJsonArray{ qx, qy, qz, qw }},
			{"scale", vec3(w, h, 0.001)} });
	}
	QJsonArray sceneNodes;
	// Nodes have no children, so each one is listed as a root of the scene.
	for (qsizetype i = 0; i < nodes.size(); ++i)
		sceneNodes.append(i);

	root.insert("materials", materials);
	root.insert("meshes", meshes);
	root.insert("nodes", nodes);
	root.insert("scenes", QJsonArray{ QJsonObject{ {"nodes", sceneNodes} } });
	root.insert("scene", 0);

	const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
	// The text replaces an earlier one, whereas createX3DString() appends to its string.
	m_gltfString.assign(text.constData(), static_cast<std::size_t>(text.size()));
}
