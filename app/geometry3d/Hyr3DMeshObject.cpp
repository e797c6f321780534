/*
 * Turns voxel and face records into a flat list of coloured triangles with normals and mirrors
 * that list in a vertex buffer for drawing. The set methods clear the list through beginReplace,
 * append shapes that all end in addTriangle, and let finishReplace store the vertex count and mark
 * the GPU copy stale. The data then waits in m_vertices until create or updateBuffers passes it to
 * uploadBuffers, and render draws the uploaded copy. m_created guards the OpenGL calls, so lists
 * can be built before a context exists.
 */
#include "Hyr3DMeshObject.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QQuaternion>

#include <cfloat>
#include <cmath>

namespace {

// Corners of a box indexed i + 2j + 4k, where i, j, k pick lower (0) or upper (1) in x, y, z.
enum Corner { P000 = 0, P100 = 1, P010 = 2, P110 = 3, P001 = 4, P101 = 5, P011 = 6, P111 = 7 };

// the twelve triangles of a box, counter-clockwise seen from outside
const int BoxTriangles[12][3] = {
	{P000, P110, P100}, {P000, P010, P110}, // z = lower
	{P001, P101, P111}, {P001, P111, P011}, // z = upper
	{P000, P100, P101}, {P000, P101, P001}, // y = lower
	{P010, P111, P110}, {P010, P011, P111}, // y = upper
	{P000, P001, P011}, {P000, P011, P010}, // x = lower
	{P100, P110, P111}, {P100, P111, P101}, // x = upper
};

// rotation of a face: its axis and its angle (radians) converted to degrees
QQuaternion faceRotation(const X3D_HygrionGeometrie::Face & face) {
	const float angle = float(face.m_rotationAngle * 180.0 / M_PI);
	return QQuaternion::fromAxisAndAngle(QVector3D(float(face.m_rotationAxis[0]), float(face.m_rotationAxis[1]),
		float(face.m_rotationAxis[2])), angle);
}

// This is also the pivot of the face: callers rotate corners around the local zero point first and
// add the origin afterwards.
QVector3D faceOrigin(const X3D_HygrionGeometrie::Face & face) {
	return QVector3D(float(face.m_position[0]) + float(face.m_offset[0]),
		float(face.m_position[1]) + float(face.m_offset[1]),
		float(face.m_position[2]) + float(face.m_offset[2]));
}

} // namespace

QColor Hyr3DMeshObject::recordColor(const KOR::Color & color) {
	// One bad component blackens the whole colour instead of being clamped: (300, 10, 10) gives
	// black, not (255, 10, 10).
	auto inRange = [](int c) { return c >= 0 && c <= 255; };
	if (!inRange(color.m_red) || !inRange(color.m_green) || !inRange(color.m_blue))
		return QColor(0, 0, 0);
	return QColor(color.m_red, color.m_green, color.m_blue);
}

void Hyr3DMeshObject::create(QOpenGLShaderProgram * program) {
	if (m_created)
		return;
	m_vao.create();
	m_vbo.create();
	// Must be set before the upload, because uploadBuffers returns at once for a mesh that is not
	// created.
	m_created = true;
	uploadBuffers(program);
}

void Hyr3DMeshObject::updateBuffers(QOpenGLShaderProgram * program) {
	if (m_created && m_needsUpload)
		uploadBuffers(program);
}

void Hyr3DMeshObject::uploadBuffers(QOpenGLShaderProgram * program) {
	if (!m_created)
		return;
	// The vertex array has to be bound first: it records the enabled attributes and the buffer
	// each one reads, which is why render binds nothing else.
	m_vao.bind();
	m_vbo.bind();
	m_vbo.setUsagePattern(QOpenGLBuffer::StaticDraw);
	m_vbo.allocate(m_vertices.data(), int(m_vertices.size() * sizeof(Hyr3DVertex)));
	program->enableAttributeArray(0);
	program->enableAttributeArray(1);
	program->enableAttributeArray(2);
	program->setAttributeBuffer(0, GL_FLOAT, Hyr3DVertex::PositionOffset, 3, Hyr3DVertex::Stride);
	program->setAttributeBuffer(1, GL_FLOAT, Hyr3DVertex::ColorOffset, 3, Hyr3DVertex::Stride);
	program->setAttributeBuffer(2, GL_FLOAT, Hyr3DVertex::NormalOffset, 3, Hyr3DVertex::Stride);
	m_vbo.release();
	m_vao.release();
	m_needsUpload = false;
}

void Hyr3DMeshObject::destroy() {
	if (!m_created)
		return;
	m_vao.destroy();
	m_vbo.destroy();
	m_vertexCount = 0;
	m_created = false;
	// The CPU list outlives the buffer, so it counts as not uploaded again.
	m_needsUpload = true;
}

// The count comes from the CPU list, so a replaced list has to be uploaded before the next draw;
// otherwise count and buffer contents may disagree.
void Hyr3DMeshObject::render() {
	if (!m_created || m_vertexCount == 0)
		return;
	m_vao.bind();
	QOpenGLContext::currentContext()->functions()->glDrawArrays(GL_TRIANGLES, 0, m_vertexCount);
	m_vao.release();
}

int Hyr3DMeshObject::bufferSize() {
	if (!m_created)
		return -1;
	m_vbo.bind();
	const int size = m_vbo.size();
	m_vbo.release();
	return size;
}

QVector3D Hyr3DMeshObject::boundingBoxCenter() const {
	if (isEmpty())
		return QVector3D(0, 0, 0);
	return (m_boxMin + m_boxMax) * 0.5f;
}

float Hyr3DMeshObject::boundingBoxHalfDiagonal() const {
	if (isEmpty())
		return 1.0f;
	return 0.5f * (m_boxMax - m_boxMin).length();
}

void Hyr3DMeshObject::addTriangle(const QVector3D & a, const QVector3D & b, const QVector3D & c,
	const QColor & color)
{
	// The winding decides the normal: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), towards a viewer
	// who sees the corners counter-clockwise.
	QVector3D n = QVector3D::crossProduct(b - a, c - a).normalized();
	if (n.isNull())
		n = QVector3D(0, 1, 0);
	const QVector3D rgb(float(color.redF()), float(color.greenF()), float(color.blueF()));
	for (const QVector3D * p : {&a, &b, &c}) {
		m_vertices.push_back(Hyr3DVertex{*p, rgb, n});
		for (int i = 0; i < 3; ++i) {
			m_boxMin[i] = std::min(m_boxMin[i], (*p)[i]);
			m_boxMax[i] = std::max(m_boxMax[i], (*p)[i]);
		}
	}
}

void Hyr3DMeshObject::addBoxCorners(const QVector3D corners[8], const QColor & color) {
	for (const auto & t : BoxTriangles)
		addTriangle(corners[t[0]], corners[t[1]], corners[t[2]], color);
}

void Hyr3DMeshObject::addBox(const QVector3D & lower, const QVector3D & upper, const QColor & color) {
	QVector3D corners[8];
	// The bits of k pick the corner as in Corner: k = 5 is binary 101, so upper x, lower y, upper
	// z, which is P101.
	for (int k = 0; k < 8; ++k)
		corners[k] = QVector3D((k & 1) ? upper.x() : lower.x(), (k & 2) ? upper.y() : lower.y(),
			(k & 4) ? upper.z() : lower.z());
	addBoxCorners(corners, color);
}

// Builds the slab in the face's own frame, from (0, 0, -t) to (w, h, t), then rotates and moves
// its corners. Rotation keeps the winding, so BoxTriangles still faces outwards for positive
// sizes.
void Hyr3DMeshObject::addPlate(const X3D_HygrionGeometrie::Face & face) {
	const QVector3D origin = faceOrigin(face);
	const float w = float(face.m_size[0]);
	const float h = float(face.m_size[1]);
	const QQuaternion q = faceRotation(face);
	const float t = 0.005f;
	QVector3D corners[8];
	for (int k = 0; k < 8; ++k)
		corners[k] = q.rotatedVector(QVector3D((k & 1) ? w : 0, (k & 2) ? h : 0, (k & 4) ? t : -t)) + origin;
	addBoxCorners(corners, recordColor(face.m_color));
}

void Hyr3DMeshObject::addRectangle(const X3D_HygrionGeometrie::Face & face) {
	const QVector3D origin = faceOrigin(face);
	const float w = float(face.m_size[0]);
	const float h = float(face.m_size[1]);
	const QQuaternion q = faceRotation(face);
	const QVector3D c0 = q.rotatedVector(QVector3D(0, 0, 0)) + origin;
	const QVector3D c1 = q.rotatedVector(QVector3D(w, 0, 0)) + origin;
	const QVector3D c2 = q.rotatedVector(QVector3D(w, h, 0)) + origin;
	const QVector3D c3 = q.rotatedVector(QVector3D(0, h, 0)) + origin;
	const QColor color = recordColor(face.m_color);
	// The first two triangles have their normal along the local -z and the last two along +z, for
	// positive sizes. Back-face culling then leaves one pair per side, each shaded with its own
	// normal.
	addTriangle(c0, c2, c1, color);
	addTriangle(c0, c3, c2, color);
	addTriangle(c0, c1, c2, color);
	addTriangle(c0, c2, c3, color);
}

void Hyr3DMeshObject::beginReplace() {
	m_vertices.clear();
	// Reversed extremes make the first vertex added set both ends of the box.
	m_boxMin = QVector3D(FLT_MAX, FLT_MAX, FLT_MAX);
	m_boxMax = QVector3D(-FLT_MAX, -FLT_MAX, -FLT_MAX);
}

void Hyr3DMeshObject::finishReplace() {
	m_needsUpload = true;
	m_vertexCount = int(m_vertices.size());
}

void Hyr3DMeshObject::setBoxes(const std::vector<X3D_HygrionGeometrie::Voxel> & voxels) {
	beginReplace();
	// Twelve triangles of three vertices per box.
	m_vertices.reserve(36 * voxels.size());
	for (const X3D_HygrionGeometrie::Voxel & v : voxels) {
		const QVector3D lower(float(v.m_position[0]), float(v.m_position[1]), float(v.m_position[2]));
		const QVector3D upper(lower.x() + float(v.m_size[0]), lower.y() + float(v.m_size[1]),
			lower.z() + float(v.m_size[2]));
		addBox(lower, upper, recordColor(v.m_color));
	}
	finishReplace();
}

void Hyr3DMeshObject::setPlates(const std::vector<X3D_HygrionGeometrie::Face> & faces) {
	beginReplace();
	m_vertices.reserve(36 * faces.size());
	for (const X3D_HygrionGeometrie::Face & f : faces)
		addPlate(f);
	finishReplace();
}

void Hyr3DMeshObject::setRectangles(const std::vector<X3D_HygrionGeometrie::Face> & faces) {
	beginReplace();
	m_vertices.reserve(12 * faces.size());
	for (const X3D_HygrionGeometrie::Face & f : faces)
		addRectangle(f);
	finishReplace();
}
