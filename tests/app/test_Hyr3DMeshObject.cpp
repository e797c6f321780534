#include "Hyr3DGridObject.h"
#include "Hyr3DMeshObject.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using Voxel = X3D_HygrionGeometrie::Voxel;
using Face = X3D_HygrionGeometrie::Face;

namespace {

void expectVector(const QVector3D & v, float x, float y, float z, float tolerance = 1e-6f) {
	EXPECT_NEAR(v.x(), x, tolerance);
	EXPECT_NEAR(v.y(), y, tolerance);
	EXPECT_NEAR(v.z(), z, tolerance);
}

Voxel voxel(std::array<double, 3> position, std::array<double, 3> size, KOR::Color color = KOR::Color(255, 0, 0),
	const std::string & name = "m")
{
	Voxel v;
	v.m_position = position;
	v.m_size = size;
	v.m_color = color;
	v.m_name = name;
	return v;
}

// Counts triangles whose normal points away from (sign +1) or towards (-1) the given centre,
// judged by the triangle's own centroid; every triangle must also carry one normal on all three
// vertices and the normal must be a unit vector.
int trianglesFacing(const Hyr3DMeshObject & mesh, const QVector3D & centre, int sign) {
	const auto & v = mesh.vertices();
	int count = 0;
	for (std::size_t t = 0; t + 2 < v.size(); t += 3) {
		EXPECT_EQ(v[t].m_normal, v[t + 1].m_normal);
		EXPECT_EQ(v[t].m_normal, v[t + 2].m_normal);
		EXPECT_NEAR(v[t].m_normal.length(), 1.0f, 1e-6f);
		const QVector3D centroid = (v[t].m_position + v[t + 1].m_position + v[t + 2].m_position) / 3.0f;
		if (sign * QVector3D::dotProduct(v[t].m_normal, centroid - centre) > 0)
			++count;
	}
	return count;
}

} // namespace

TEST(Hyr3DMeshObject, BoxHasTwelveOutwardTriangles) {
	Hyr3DMeshObject mesh;
	EXPECT_TRUE(mesh.isEmpty());
	EXPECT_FALSE(mesh.isCreated());
	EXPECT_TRUE(mesh.needsUpload());
	mesh.setBoxes({voxel({0, 0, 0}, {2, 2, 1})});
	ASSERT_EQ(mesh.vertices().size(), 36u);
	EXPECT_EQ(mesh.vertexCount(), 36);
	EXPECT_TRUE(mesh.needsUpload());
	EXPECT_EQ(trianglesFacing(mesh, QVector3D(1, 1, 0.5f), +1), 12);
	// triangle 1 is P000, P110, P100 on the bottom face: (P110-P000) x (P100-P000) = (2,2,0) x (2,0,0) = (0,0,-4)
	expectVector(mesh.vertices()[0].m_position, 0, 0, 0);
	expectVector(mesh.vertices()[1].m_position, 2, 2, 0);
	expectVector(mesh.vertices()[2].m_position, 2, 0, 0);
	expectVector(mesh.vertices()[0].m_normal, 0, 0, -1);
	// every face normal is one of the six axis directions, each used by exactly two triangles
	int axisCount[3][2] = {};
	for (std::size_t t = 0; t < 36; t += 3) {
		const QVector3D n = mesh.vertices()[t].m_normal;
		for (int a = 0; a < 3; ++a)
			if (std::fabs(n[a]) == 1.0f)
				++axisCount[a][n[a] > 0];
	}
	for (auto & a : axisCount) {
		EXPECT_EQ(a[0], 2);
		EXPECT_EQ(a[1], 2);
	}
	expectVector(mesh.vertices()[0].m_color, 1, 0, 0);
	expectVector(mesh.boundingBoxMin(), 0, 0, 0);
	expectVector(mesh.boundingBoxMax(), 2, 2, 1);
	expectVector(mesh.boundingBoxCenter(), 1, 1, 0.5f);
	// sqrt(2^2 + 2^2 + 1^2) / 2 = 3 / 2
	EXPECT_FLOAT_EQ(mesh.boundingBoxHalfDiagonal(), 1.5f);

	// a negative size turns the winding: the box is seen from inside and culled from outside
	Hyr3DMeshObject inverted;
	inverted.setBoxes({voxel({0, 0, 0}, {-1, 1, 1})});
	EXPECT_EQ(trianglesFacing(inverted, QVector3D(-0.5f, 0.5f, 0.5f), -1), 12);
}

TEST(Hyr3DMeshObject, BoxCornersAddedInSinglePrecision) {
	Hyr3DMeshObject mesh;
	mesh.setBoxes({voxel({0.1, 0.2, -0.3}, {0.2, 0.3, 0.7}), voxel({5, 5, 5}, {1, 1, 1})});
	EXPECT_EQ(mesh.vertexCount(), 72);
	// upper corner: float(position) + float(size), not float(position + size)
	EXPECT_EQ(mesh.boundingBoxMin(), QVector3D(0.1f, 0.2f, -0.3f));
	EXPECT_EQ(mesh.boundingBoxMax(), QVector3D(6, 6, 6));
	EXPECT_EQ(mesh.vertices()[1].m_position, QVector3D(0.1f + 0.2f, 0.2f + 0.3f, -0.3f));
}

TEST(Hyr3DMeshObject, TriangleNormalsAndColours) {
	struct Case {
		const char *	name;
		QVector3D		a, b, c;
		KOR::Color		color;
		QVector3D		normal;
		QVector3D		rgb;
	};
	const Case cases[] = {
		{"counter-clockwise in xy plane", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, KOR::Color(0, 255, 0), {0, 0, 1}, {0, 1, 0}},
		{"long edges are normalised", {0, 0, 0}, {0, 0, 30}, {0, 40, 0}, KOR::Color(51, 102, 255), {-1, 0, 0},
			{0.2f, 0.4f, 1.0f}},
		{"collinear corners", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, KOR::Color(255, 255, 255), {0, 1, 0}, {1, 1, 1}},
		{"repeated corner", {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, KOR::Color(255, 255, 255), {0, 1, 0}, {1, 1, 1}},
		// cross product length 1e-6: below the normalisation threshold, counted as degenerate
		{"tiny triangle", {0, 0, 0}, {0.001f, 0, 0}, {0, 0.001f, 0}, KOR::Color(255, 255, 255), {0, 1, 0}, {1, 1, 1}},
		{"red above 255 gives black", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, KOR::Color(256, 10, 10), {0, 0, 1}, {0, 0, 0}},
		{"negative blue gives black", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, KOR::Color(10, 10, -1), {0, 0, 1}, {0, 0, 0}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Hyr3DMeshObject mesh;
		mesh.addTriangle(c.a, c.b, c.c, Hyr3DMeshObject::recordColor(c.color));
		ASSERT_EQ(mesh.vertices().size(), 3u);
		for (const Hyr3DVertex & v : mesh.vertices()) {
			expectVector(v.m_normal, c.normal.x(), c.normal.y(), c.normal.z());
			expectVector(v.m_color, c.rgb.x(), c.rgb.y(), c.rgb.z(), 1e-3f);
		}
		EXPECT_EQ(mesh.vertices()[0].m_position, c.a);
		EXPECT_EQ(mesh.vertices()[2].m_position, c.c);
	}
	// the colour of a record that is out of range also blackens boxes
	Hyr3DMeshObject mesh;
	mesh.setBoxes({voxel({0, 0, 0}, {1, 1, 1}, KOR::Color(300, 0, 0))});
	for (const Hyr3DVertex & v : mesh.vertices())
		EXPECT_EQ(v.m_color, QVector3D(0, 0, 0));
}

TEST(Hyr3DMeshObject, EmptyLists) {
	Hyr3DMeshObject boxes, plates, rectangles;
	boxes.setBoxes({voxel({0, 0, 0}, {1, 1, 1})});
	boxes.setBoxes({});
	plates.setPlates({});
	rectangles.setRectangles({});
	for (Hyr3DMeshObject * mesh : {&boxes, &plates, &rectangles}) {
		EXPECT_TRUE(mesh->isEmpty());
		EXPECT_EQ(mesh->vertexCount(), 0);
		EXPECT_TRUE(mesh->needsUpload());
		// the box keeps the reset extremes: callers ask isEmpty first
		EXPECT_EQ(mesh->boundingBoxMin(), QVector3D(FLT_MAX, FLT_MAX, FLT_MAX));
		EXPECT_EQ(mesh->boundingBoxMax(), QVector3D(-FLT_MAX, -FLT_MAX, -FLT_MAX));
		EXPECT_EQ(mesh->boundingBoxCenter(), QVector3D(0, 0, 0));
		EXPECT_FLOAT_EQ(mesh->boundingBoxHalfDiagonal(), 1.0f);
	}
}

TEST(Hyr3DMeshObject, PlatesAndRectanglesFromFaces) {
	// a 2 x 1 face turned by 90 degrees about x: local (x, y, z) -> (x, -z, y), then moved to
	// position + offset = (1.5, 2, 3)
	Face f;
	f.m_size = {2, 1, 0};
	f.m_position = {1, 2, 3};
	f.m_offset = {0.5, 0, 0};
	f.m_rotationAxis = {1, 0, 0};
	f.m_rotationAngle = M_PI / 2;
	f.m_color = KOR::Color(0, 0, 255);

	Hyr3DMeshObject plate;
	plate.setPlates({f});
	ASSERT_EQ(plate.vertexCount(), 36);
	expectVector(plate.boundingBoxMin(), 1.5f, 1.995f, 3);
	expectVector(plate.boundingBoxMax(), 3.5f, 2.005f, 4);
	EXPECT_EQ(trianglesFacing(plate, QVector3D(2.5f, 2, 3.5f), +1), 12);
	expectVector(plate.vertices()[0].m_color, 0, 0, 1);

	Hyr3DMeshObject rectangle;
	rectangle.setRectangles({f, f});
	ASSERT_EQ(rectangle.vertexCount(), 24);
	expectVector(rectangle.boundingBoxMin(), 1.5f, 2, 3);
	expectVector(rectangle.boundingBoxMax(), 3.5f, 2, 4);
	// local normal of (C0, C2, C1) is -z, turned to +y; the last two triangles face the other way
	const auto & v = rectangle.vertices();
	for (int t = 0; t < 4; ++t) {
		SCOPED_TRACE(t);
		const float ny = t < 2 ? 1.0f : -1.0f;
		expectVector(v[std::size_t(3 * t)].m_normal, 0, ny, 0);
	}
	// corners of the first triangle: C0, C2, C1
	expectVector(v[0].m_position, 1.5f, 2, 3);
	expectVector(v[1].m_position, 3.5f, 2, 4);
	expectVector(v[2].m_position, 3.5f, 2, 3);
}

TEST(Hyr3DGridObject, GridVertices) {
	const std::vector<float> g = Hyr3DGridObject::gridVertices();
	ASSERT_EQ(g.size(), 8000u);
	const float s = 5000.0f / 999.0f;
	EXPECT_EQ(s, 5.0050048828125f);
	struct Row { int vertex; float x, y; };
	const Row rows[] = {
		{0, -2500, -2500}, {1, 2500, -2500},        // line 0 parallel to x at the lower border
		{2, -2500, -2500 + s}, {3, 2500, -2500 + s}, // line 1
		{1998, -2500, 999 * s - 2500}, {1999, 2500, 999 * s - 2500},
		{2000, -2500, -2500}, {2001, -2500, 2500},  // first line parallel to y
		{3999, 999 * s - 2500, 2500},
	};
	for (const Row & r : rows) {
		SCOPED_TRACE(r.vertex);
		EXPECT_EQ(g[std::size_t(2 * r.vertex)], r.x);
		EXPECT_EQ(g[std::size_t(2 * r.vertex + 1)], r.y);
	}
	// the outermost lines lie on the border of the square, within single-precision rounding
	EXPECT_NEAR(g[2 * 1999 + 1], 2500, 1e-3);
}
