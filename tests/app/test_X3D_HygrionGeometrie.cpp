/*
 * Checks how a gridded project becomes boxes and faces, and how these become an X3D document, a
 * glTF document and output previews. Most tests build a small project, or fill the geometry lists
 * by hand, run one conversion or writer and compare against numbers worked out from the grid
 * widths. Conversion fills the lists that both writers read, so it has to run before them unless a
 * test sets the lists itself. Text and name counters stay in the geometry object between calls,
 * which is why several tests call a step twice. The helpers at the top recompute face corners
 * independently of the tested code, and the project builders come from the fixture header.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <KOR_Exception.h>

#include <X3D_HygrionGeometrie.h>

#include "Geometry3DFixture.h"

using HYGRION::Assignment;
using namespace geometry3dtest;

namespace {

// Has the same type as the position, size and axis members of voxels and faces, so values pass
// between them without conversion.
typedef std::array<double, 3> Vec;

/*! Rotation of p about the unit axis a by angle t (Rodrigues' formula). */
Vec rotate(const Vec & p, const Vec & axis, double t) {
	// The axis need not be unit length, since it is normalised below. A zero axis means "not
	// turned" and returns p unchanged, which also avoids a division by zero; faces without a side
	// carry such an axis.
	const double L = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
	if (L == 0)
		return p;
	const Vec k = {{ axis[0] / L, axis[1] / L, axis[2] / L }};
	const Vec kxp = {{ k[1] * p[2] - k[2] * p[1], k[2] * p[0] - k[0] * p[2], k[0] * p[1] - k[1] * p[0] }};
	const double kp = k[0] * p[0] + k[1] * p[1] + k[2] * p[2];
	// For the axis (0, 1, 0) and 4.71 rad, a point (w, 0, 0) has k x p = (0, 0, -w) and sin(4.71)
	// is about -1, so it lands near (0, 0, w): the width of a turned face runs along +z.
	Vec r;
	for (int i = 0; i < 3; ++i)
		r[i] = p[i] * std::cos(t) + kxp[i] * std::sin(t) + k[i] * kp * (1 - std::cos(t));
	return r;
}

/*! The four corners of a face in world coordinates. */
std::vector<Vec> corners(const X3D_HygrionGeometrie::Face & f) {
	// The face starts as a rectangle in its own x-y plane with one corner at the origin. It is
	// turned about that corner first and moved afterwards, so m_position and m_offset are both
	// taken along the world axes; adding them before the turn would rotate them too.
	std::vector<Vec> result;
	for (const Vec & local : { Vec{{0, 0, 0}}, Vec{{f.m_size[0], 0, 0}}, Vec{{f.m_size[0], f.m_size[1], 0}}, Vec{{0, f.m_size[1], 0}} }) {
		Vec w = rotate(local, f.m_rotationAxis, f.m_rotationAngle);
		for (int i = 0; i < 3; ++i)
			w[i] += f.m_position[i] + f.m_offset[i];
		result.push_back(w);
	}
	return result;
}

// Splits at line feeds and drops them. A final line feed yields no extra empty entry, so whether
// the text ends with one has to be checked separately.
std::vector<std::string> lines(const std::string & text) {
	std::vector<std::string> result;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		result.push_back(line);
	return result;
}

// Compares whole lines, so the indentation counts and a longer line that merely contains the text
// does not match.
bool hasLine(const std::string & text, const std::string & line) {
	for (const std::string & l : lines(text))
		if (l == line)
			return true;
	return false;
}

// The search resumes one character after each hit, so overlapping occurrences are counted as well.
std::size_t count(const std::string & text, const std::string & what) {
	std::size_t n = 0;
	for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
		++n;
	return n;
}

// The element indices are left as a new Voxel has them; the writer tests that use this helper do
// not look at them.
X3D_HygrionGeometrie::Voxel voxel(const std::string & name, Vec position, Vec size, KOR::Color color) {
	X3D_HygrionGeometrie::Voxel v;
	v.m_name = name;
	v.m_position = position;
	v.m_size = size;
	v.m_color = color;
	return v;
}

// Sets neither colour nor offset. The writer tests rely on this: faces made here are expected to
// come out in pure green, '0 1 0', and at their plain position.
X3D_HygrionGeometrie::Face face(const std::string & name, Vec position, double w, double h, Vec axis, double angle) {
	X3D_HygrionGeometrie::Face f;
	f.m_name = name;
	f.m_position = position;
	f.m_size = {{ w, h, 0 }};
	f.m_rotationAxis = axis;
	f.m_rotationAngle = angle;
	return f;
}

QJsonObject gltf(X3D_HygrionGeometrie & g) {
	g.createGltfString();
	// A fatal ASSERT cannot be used here because it needs a function returning void. If parsing
	// fails, the returned object is empty and the checks in the calling test fail in turn.
	QJsonParseError error;
	const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(g.m_gltfString), &error);
	EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
	return doc.object();
}

std::vector<double> toVector(const QJsonValue & v) {
	std::vector<double> result;
	for (const QJsonValue & x : v.toArray())
		result.push_back(x.toDouble());
	return result;
}

// The fatal size check leaves only this helper, not the calling test, but it keeps the loop from
// reading past the shorter vector.
void expectNear(const std::vector<double> & actual, const std::vector<double> & expected) {
	ASSERT_EQ(actual.size(), expected.size());
	for (std::size_t i = 0; i < actual.size(); ++i)
		EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
}

} // namespace


// --- Conversion ---

TEST(X3D_HygrionGeometrie, ConversionOfMaterialsAndVoid) {
	// 0.1 + 0.2 + 0.3 m columns; "A" on columns 0..1 (two assignments the merge joins), "VOID" on 2
	HYGRION::Project p = gridProject({0.1, 0.2, 0.3}, {0.5}, {1.0});
	// The name and the alpha of 200 are set so that the test can see the whole colour being
	// carried over from the material reference, not just its red, green and blue parts.
	KOR::Color a(10, 20, 30, 200);
	a.m_name = "terracotta";
	p.m_materials.m_materialReferences = { materialReference("A", a) };
	p.m_assignments.m_assignmentList = { material("A", 0, 0, 0, 0, 0, 0), material("A", 1, 0, 0, 1, 0, 0),
										 material("VOID", 2, 0, 0, 2, 0, 0) };
	X3D_HygrionGeometrie g;
	g.convertH6pToX3D(p);
	ASSERT_EQ(g.m_materialVoxels.size(), 2u);
	const X3D_HygrionGeometrie::Voxel & va = g.m_materialVoxels[0];
	EXPECT_EQ(va.m_name, "A");
	// The joined width is the sum 0.1 + 0.2, which is not exactly 0.3 in binary, hence the
	// tolerance. The height is a single width and can be compared exactly.
	EXPECT_NEAR(va.m_size[0], 0.3, 1e-12);
	EXPECT_EQ(va.m_size[1], 0.5);
	EXPECT_EQ(va.m_color.m_name, "terracotta");
	EXPECT_EQ(va.m_color.m_alpha, 200);
	// Two columns were joined, yet the box keeps a single index triple.
	ASSERT_EQ(va.m_elementIndices.size(), 1u);
	const X3D_HygrionGeometrie::Voxel & vv = g.m_materialVoxels[1];
	EXPECT_EQ(vv.m_name, "VOID");
	// "VOID" has no entry in the material references and still converts, to unnamed opaque black.
	// Any other name in that position makes the conversion throw, as the next test shows.
	EXPECT_EQ(vv.m_color.m_name, "");
	EXPECT_EQ(vv.m_color.m_red + vv.m_color.m_green + vv.m_color.m_blue, 0);
	EXPECT_EQ(vv.m_color.m_alpha, 255);
	// The box starts where columns 0 and 1 end, at 0.1 + 0.2 m, and its index triple names column
	// 2.
	EXPECT_NEAR(vv.m_position[0], 0.3, 1e-12);
	EXPECT_EQ(vv.m_elementIndices[0], (std::array<std::uint64_t, 3>{{2, 0, 0}}));
	EXPECT_EQ(g.m_materialDefs.size(), 2u);
}

TEST(X3D_HygrionGeometrie, MaterialWithoutReferenceFails) {
	HYGRION::Project p = gridProject({0.1, 0.1}, {0.1}, {0.1});
	p.m_materials.m_materialReferences = { materialReference("A", KOR::Color(1, 2, 3)) };
	// "a" differs from "A" only in case: names match exactly or not at all
	p.m_assignments.m_assignmentList = { material("A", 0, 0, 0, 0, 0, 0), material("a", 1, 0, 0, 1, 0, 0) };
	X3D_HygrionGeometrie g;
	// The exception is caught by hand because both its text and its location are compared. FAIL()
	// returns from the test, so it is reached only if the conversion did not throw.
	try {
		g.convertH6pToX3D(p);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "No material available!");
		EXPECT_STREQ(ex.location(), "X3D_HygrionGeometrie::test");
	}
}

TEST(X3D_HygrionGeometrie, FacesLieOnTheNamedSide) {
	// range columns 1..2, rows 0..1, slices 1..3 of a grid with distinct widths:
	// x from 0.1 to 0.6, y from 0 to 0.05 + 0.07 = 0.12, z from 0.01 to 0.01 + 0.02 + 0.04 + 0.08 = 0.15
	HYGRION::Project p = gridProject({0.1, 0.2, 0.3}, {0.05, 0.07}, {0.01, 0.02, 0.04, 0.08});
	// w and h are measured in the face's own plane before it is turned, so which grid axis they
	// stand for depends on the side.
	struct Case {
		Assignment::location_t location;
		int axis;			// axis of the plane, -1 for none
		double plane;		// its coordinate
		double w, h;		// expected width and height
	};
	// The x extent is 0.2 + 0.3 = 0.5, the y extent 0.12 and the z extent 0.02 + 0.04 + 0.08 =
	// 0.14. Left and Right use z by y, Bottom and Top x by z, Back and Front x by y. The two
	// locations that are not sides still yield one face each, with no extent.
	const Case cases[] = {
		{ Assignment::SL_LEFT,   0, 0.1,  0.14, 0.12 },
		{ Assignment::SL_RIGHT,  0, 0.6,  0.14, 0.12 },
		{ Assignment::SL_BOTTOM, 1, 0.0,  0.5,  0.14 },
		{ Assignment::SL_TOP,    1, 0.12, 0.5,  0.14 },
		{ Assignment::SL_BACK,   2, 0.01, 0.5,  0.12 },
		{ Assignment::SL_FRONT,  2, 0.15, 0.5,  0.12 },
		{ Assignment::SL_ELEMENT,    -1, 0, 0, 0 },
		{ Assignment::SL_COORDINATE, -1, 0, 0, 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.location);
		// The same range is assigned once as interface and once as contact condition, so both
		// lists are held to the same geometry.
		p.m_assignments.m_assignmentList = { assignment(Assignment::ST_INTERFACE, c.location, "Outside", 1, 0, 1, 2, 1, 3),
											 assignment(Assignment::ST_CONTACTCOND, c.location, "Joint", 1, 0, 1, 2, 1, 3) };
		X3D_HygrionGeometrie g;
		g.convertH6pToX3D(p);
		ASSERT_EQ(g.m_interfaceFaces.size(), 1u);
		ASSERT_EQ(g.m_contactConditionFaces.size(), 1u);
		for (const X3D_HygrionGeometrie::Face & f : { g.m_interfaceFaces[0], g.m_contactConditionFaces[0] }) {
			EXPECT_NEAR(f.m_size[0], c.w, 1e-12);
			EXPECT_NEAR(f.m_size[1], c.h, 1e-12);
			EXPECT_EQ(f.m_size[2], 0);
			// The position stays at the lower corner of the range even for the far sides. For
			// Right, the plane at 0.6 is 0.5 m away from it, more than a 0.14 m wide face can
			// reach by turning, so m_offset has to supply the distance.
			EXPECT_NEAR(f.m_position[0], 0.1, 1e-12);
			EXPECT_NEAR(f.m_position[2], 0.01, 1e-12);
			// Leaving here is required, not just shorter: an axis of -1 would index outside the
			// corner array below.
			if (c.axis < 0) {
				EXPECT_EQ(f.m_rotationAxis, (Vec{{0, 0, 0}}));
				EXPECT_EQ(f.m_rotationAngle, 0);
				EXPECT_EQ(f.m_offset, (Vec{{0, 0, 0}}));
				continue;
			}
			// the corners, turned by the rounded angles (off by at most 0.0024 rad), lie on the
			// side's plane within 0.0024 x 0.14 m and span the side's box on the other two axes
			Vec lo = {{1e9, 1e9, 1e9}}, hi = {{-1e9, -1e9, -1e9}};
			for (const Vec & corner : corners(f)) {
				EXPECT_NEAR(corner[c.axis], c.plane, 1e-3);
				for (int i = 0; i < 3; ++i) {
					lo[i] = std::min(lo[i], corner[i]);
					hi[i] = std::max(hi[i], corner[i]);
				}
			}
			// Together with the plane check this catches a face turned the wrong way: it would lie
			// on the right plane but span the box on the opposite side of the corner.
			const Vec boxLo = {{0.1, 0.0, 0.01}}, boxHi = {{0.6, 0.12, 0.15}};
			for (int i = 0; i < 3; ++i) {
				if (i == c.axis)
					continue;
				EXPECT_NEAR(lo[i], boxLo[i], 1e-3) << "axis " << i;
				EXPECT_NEAR(hi[i], boxHi[i], 1e-3) << "axis " << i;
			}
		}
		EXPECT_NE(g.m_interfaceFaces[0].m_color.toQRgb(), g.m_contactConditionFaces[0].m_color.toQRgb());
	}
}

TEST(X3D_HygrionGeometrie, InsetVoxel) {
	// The fraction applies to each end, so the extent shrinks by twice that amount while the
	// position moves by once.
	struct Case { double size, position, fraction, newSize, newPosition; };
	const Case cases[] = {
		{ 0.5,   1.0, 0.02, 0.48,  1.01 },		// 2 % of 0.5 m = 0.01 m off each end
		{ 0.001, 0.0, 0.02, 0.001, 0.00002 },	// 0.96 mm would be left: the 1 mm floor, moved anyway
		{ 1.0,   0.0, 0.4,  0.5,   0.25 },		// never more than a quarter per end
		{ 0.0,   0.3, 0.03, 0.001, 0.3 },		// an empty extent still shows
	};
	for (const Case & c : cases) {
		// Only x varies between the cases; y and z have fixed extents and are not compared.
		X3D_HygrionGeometrie::Voxel v = voxel("IC", {{c.position, 0, 0}}, {{c.size, 0.2, 0.2}}, KOR::Color());
		X3D::insetVoxel(v, c.fraction);
		EXPECT_NEAR(v.m_size[0], c.newSize, 1e-15) << c.size << " " << c.fraction;
		EXPECT_NEAR(v.m_position[0], c.newPosition, 1e-15) << c.size << " " << c.fraction;
	}
}

TEST(X3D_HygrionGeometrie, ConditionsAreInsetAndSidesSkipped) {
	HYGRION::Project p = gridProject({0.5, 0.5}, {0.5}, {0.5});
	// Of the two initial and two field conditions, only those on whole elements become boxes; the
	// side and the coordinate are dropped. The output assignment must not appear in the lists
	// checked below.
	p.m_assignments.m_assignmentList = {
		assignment(Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Wet", 0, 0, 0, 0, 0, 0),
		assignment(Assignment::ST_INITIALCOND, Assignment::SL_LEFT, "Wet", 0, 0, 0, 0, 0, 0),
		assignment(Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Heater", 1, 0, 0, 1, 0, 0),
		assignment(Assignment::ST_FIELDCOND, Assignment::SL_COORDINATE, "Heater", 1, 0, 0, 1, 0, 0),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "T", 0, 0, 0, 1, 0, 0),
	};
	X3D_HygrionGeometrie g;
	g.convertH6pToX3D(p);
	EXPECT_TRUE(g.m_materialVoxels.empty());
	EXPECT_TRUE(g.m_interfaceFaces.empty());
	ASSERT_EQ(g.m_initialConditionVoxels.size(), 1u);
	ASSERT_EQ(g.m_fieldConditionVoxels.size(), 1u);
	// 2 % of 0.5 m = 0.01 m; 3 % = 0.015 m
	EXPECT_NEAR(g.m_initialConditionVoxels[0].m_size[0], 0.48, 1e-12);
	EXPECT_NEAR(g.m_initialConditionVoxels[0].m_position[0], 0.01, 1e-12);
	// The heater sits in column 1, which starts at 0.5 m: its position is 0.5 + 0.015 = 0.515 and
	// its width 0.5 - 2 x 0.015 = 0.47. The different insets of the two kinds keep their surfaces
	// apart when they cover the same elements.
	EXPECT_NEAR(g.m_fieldConditionVoxels[0].m_size[0], 0.47, 1e-12);
	EXPECT_NEAR(g.m_fieldConditionVoxels[0].m_position[0], 0.515, 1e-12);
	EXPECT_EQ(g.m_initialConditionVoxels[0].m_name, "Wet");
}

TEST(X3D_HygrionGeometrie, RepeatedConversionKeepsOutputs) {
	const HYGRION::Project p = generatedProject();
	X3D_HygrionGeometrie g;
	// Outputs are collected before the conversion on purpose: the conversion rebuilds boxes and
	// faces and empties both texts, but has to leave this list alone.
	g.collectOutputs(p);
	ASSERT_EQ(g.m_outputs.size(), 3u);
	g.convertH6pToX3D(p);
	g.createX3DString();
	g.createGltfString();
	// The copy is taken after both writers have run, so it holds the finished texts that the
	// second conversion clears in g.
	X3D_HygrionGeometrie first = g;
	g.convertH6pToX3D(p);
	EXPECT_EQ(g.m_outputs.size(), 3u);
	EXPECT_TRUE(g.m_x3dString.empty());
	EXPECT_TRUE(g.m_gltfString.empty());
	ASSERT_EQ(g.m_materialVoxels.size(), first.m_materialVoxels.size());
	for (std::size_t i = 0; i < g.m_materialVoxels.size(); ++i) {
		// Exact comparison is right here, because the same input goes through the same arithmetic
		// twice.
		EXPECT_EQ(g.m_materialVoxels[i].m_name, first.m_materialVoxels[i].m_name);
		EXPECT_EQ(g.m_materialVoxels[i].m_position, first.m_materialVoxels[i].m_position);
		EXPECT_EQ(g.m_materialVoxels[i].m_size, first.m_materialVoxels[i].m_size);
	}
	ASSERT_EQ(g.m_interfaceFaces.size(), first.m_interfaceFaces.size());
	for (std::size_t i = 0; i < g.m_interfaceFaces.size(); ++i)
		EXPECT_EQ(g.m_interfaceFaces[i].m_position, first.m_interfaceFaces[i].m_position);
	// the counters start again: the next document defines every material once more
	g.createX3DString();
	// Without the reset the second document would refer to materials with USE instead of defining
	// them, and the texts would differ.
	EXPECT_EQ(g.m_x3dString, first.m_x3dString);
}

TEST(X3D_HygrionGeometrie, WidthsAreConvertedToMeters) {
	// columns of 50 ... 100 mm: the material box of the whole grid is 0.45 m wide
	HYGRION::Project p = generatedProject();
	// One assignment over columns 0..5, rows 0..4 and slices 0..3 replaces the generated ones, so
	// the size of the single box is the sum of the converted widths along each axis.
	p.m_assignments.m_assignmentList = { material("Brick", 0, 0, 0, 5, 4, 3) };
	X3D_HygrionGeometrie g;
	g.convertH6pToX3D(p);
	ASSERT_EQ(g.m_materialVoxels.size(), 1u);
	EXPECT_NEAR(g.m_materialVoxels[0].m_size[0], 0.45, 1e-12);
	EXPECT_NEAR(g.m_materialVoxels[0].m_size[1], 0.3, 1e-12);
	EXPECT_NEAR(g.m_materialVoxels[0].m_size[2], 0.9375, 1e-12);
	EXPECT_NEAR(X3D::widthsInMeters(p.m_discretization.m_xSteps)[5], 0.1, 1e-15);
}

TEST(X3D_HygrionGeometrie, GetDistance) {
	// These widths are exact in binary, so the sums can be compared without a tolerance. The
	// distance is the sum of the widths before the index: 0 for index 0, and 0.25 + 0.5 = 0.75 for
	// index 2.
	const std::vector<double> w = {0.25, 0.5, 1.0};
	EXPECT_EQ(X3D::getDistance(w, 0), 0);
	EXPECT_EQ(X3D::getDistance(w, 2), 0.75);
	// An index equal to the number of widths is already refused, so the far edge of the grid
	// cannot be asked for this way; 3 is the first bad index and 100 one far beyond.
	for (std::size_t i : { std::size_t(3), std::size_t(100) }) {
		try {
			X3D::getDistance(w, i);
			FAIL() << "no exception for " << i;
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Index is out of Range.");
			EXPECT_STREQ(ex.location(), "[getDistance]");
		}
	}
	// a range starting beyond the grid is reported by the conversion
	HYGRION::Project p = gridProject({0.1}, {0.1}, {0.1});
	// The grid has one slice, index 0, while the range starts at slice 1.
	p.m_assignments.m_assignmentList = { assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "I", 0, 0, 1, 0, 0, 1) };
	X3D_HygrionGeometrie g;
	EXPECT_THROW(g.convertH6pToX3D(p), KOR::Exception);
}

TEST(X3D_HygrionGeometrie, ColorsFromHsvAndNames) {
	// Hue is in degrees, saturation and value run from 0 to 255.
	struct Case { unsigned int h, s, v; int r, g, b; };
	const Case cases[] = {
		{   0, 255, 255, 255,   0,   0 },
		{  60, 255, 255, 255, 255,   0 },
		{ 120, 255, 255,   0, 255,   0 },
		{ 240, 255, 255,   0,   0, 255 },
		{ 360, 255, 255, 255,   0,   0 },	// wraps
		{ 420, 255, 255, 255, 255,   0 },
		{  77,   0, 128, 128, 128, 128 },	// no saturation: grey
		// hh = 5.85, v = 181/255, p = v(1 - 168/255) = 61.76/255, q = v(1 - 0.6588 * 0.85) = 79.6/255
		{ 351, 168, 181, 181,  61,  79 },
	};
	for (const Case & c : cases) {
		// Components are cut off, not rounded: in the last case 61.76 gives 61 and 79.6 gives 79.
		// Rounding would make them 62 and 80.
		const KOR::Color col = X3D::colorFromHsv(c.h, c.s, c.v);
		EXPECT_EQ(col.m_red, c.r) << c.h;
		EXPECT_EQ(col.m_green, c.g) << c.h;
		EXPECT_EQ(col.m_blue, c.b) << c.h;
		EXPECT_EQ(col.m_alpha, 255);
	}
	// the name hash is the standard library's: a change of it changes every colour in the views
	EXPECT_EQ(X3D::nameHash("Outside"), 6450720345565559631ull);
	const KOR::Color outside = X3D::colorFromName("Outside", Assignment::ST_INTERFACE);
	// These are the components of the last row in the table above, so this name and kind lead to
	// the same colour as hue 351, saturation 168 and value 181.
	EXPECT_EQ(outside.m_red, 181);
	EXPECT_EQ(outside.m_green, 61);
	EXPECT_EQ(outside.m_blue, 79);
	// h mod 35 = 6450720345565559631 mod 35 = 1 -> hue 41 of the output colours: orange
	const KOR::Color output = X3D::colorFromName("Outside", Assignment::ST_OUTPUT);
	// A colour derived from a name does not carry that name itself.
	EXPECT_EQ(output.m_name, "");
	// A grey would give equality and fail, so this also requires some saturation.
	EXPECT_GT(output.m_red + output.m_green, 2 * output.m_blue);	// a yellow hue
}


// --- X3D writer ---

TEST(X3D_HygrionGeometrie, X3DEmptyGeometry) {
	// Nothing has been converted, so what comes out is the fixed frame of the document: header,
	// coordinate axes and two empty sections.
	X3D_HygrionGeometrie g;
	g.createX3DString();
	const std::vector<std::string> l = lines(g.m_x3dString);
	ASSERT_GE(l.size(), 40u);
	EXPECT_EQ(l[0], "<?xml version='1.0' encoding='UTF-8'?>");
	// rfind with start position 0 can match only at the beginning, which makes it a "starts with"
	// test; the rest of the line is left open.
	EXPECT_EQ(l[1].rfind("<!DOCTYPE X3D PUBLIC \"ISO//Web3D//DTD X3D 3.3//EN\" \"", 0), 0u);
	// The escapes spell the umlauts as UTF-8 bytes, independent of the encoding of the source. A
	// hex escape runs on as long as hex digits follow; here it ends because 'n' and 'g' are not
	// hex digits.
	EXPECT_EQ(l[3], "\xC3\x84nderung der Materialfarbe ist mit diffuseColor m\xC3\xB6glich.");
	EXPECT_EQ(l[9], "<X3D profile='Interchange'>");
	EXPECT_EQ(l[12], "<!-- X-Axis -->");
	// An X3D cylinder is centred on its origin and stands along y. A quarter turn about z lays it
	// along x, and moving it by half of its 0.1 height lets the axis start at the origin.
	EXPECT_EQ(l[13], "<Transform translation='0.05 0 0' rotation='0 0 1 1.571'>");
	EXPECT_EQ(l[16], "      <Material diffuseColor='1 0 0' />");
	EXPECT_EQ(l[18], "    <Cylinder radius='0.01' height='0.1' />");
	EXPECT_EQ(l[30], "<!-- Z-Axis -->");		// nine lines per axis
	EXPECT_EQ(l[39], "<!-- Coordinate system end-->");
	EXPECT_EQ(l[40], "");
	EXPECT_EQ(l[41], "<!-- Voxel Section -->");
	EXPECT_EQ(l[42], "<!-- Interfaces -->");
	EXPECT_EQ(l[43], "</Scene>");
	EXPECT_EQ(l[44], "</X3D>");
	EXPECT_EQ(l.size(), 45u);
	// The split lines do not show whether the text ends with a line feed, so it is checked on the
	// text itself.
	EXPECT_EQ(g.m_x3dString.back(), '\n');
}

TEST(X3D_HygrionGeometrie, X3DVoxelsAndFaces) {
	X3D_HygrionGeometrie g;
	// Two boxes share the name "M" to show that the second one refers to the material the first
	// one defined.
	g.m_materialVoxels = { voxel("M", {{0, 0, 0}}, {{0.1, 0.05, 1}}, KOR::Color(255, 128, 0)),
						   voxel("M", {{0.1, 0, 0}}, {{0.1, 0.05, 1}}, KOR::Color(255, 128, 0)),
						   // six significant digits, exponent form below 1e-4 and from 1e6 on
						   voxel("N", {{0, 0, 0}}, {{1e-05, 2469134, 1}}, KOR::Color(0, 0, 0)) };
	g.m_interfaceFaces = { face("Left", {{1, 0, 0}}, 0.2, 0.4, {{0, 1, 0}}, 4.71),
						   face("Left", {{1, 0, 1}}, 0.2, 0.4, {{0, 1, 0}}, 4.71),
						   face("M", {{0, 0, 1}}, 0.1, 0.05, {{1, 0, 0}}, 0) };
	g.createX3DString();
	const std::string & x = g.m_x3dString;
	// X3D boxes are centred, so the translation is the corner plus half the size: 0 + 0.1 / 2 =
	// 0.05 for the first box and 0.1 + 0.05 = 0.15 for the second. The colour 128 / 255 is written
	// as 0.501961.
	const std::string expectedVoxel =
		"<Transform translation='0.05 0.025 0.5'>\n"
		"  <Shape>\n"
		"    <Appearance>\n"
		"      <Material DEF='M' diffuseColor='1 0.501961 0' transparency='0.7'/>\n"
		"    </Appearance>\n"
		"    <Box size='0.1 0.05 1'/>\n"
		"  </Shape>\n"
		"</Transform>\n"
		"<Transform translation='0.15 0.025 0.5'>\n"
		"  <Shape>\n"
		"    <Appearance>\n"
		"      <Material USE='M'/>\n";
	EXPECT_NE(x.find("<!-- Voxel Section -->\n" + expectedVoxel), std::string::npos) << x;
	// Half of 1e-05 is 5e-06, and half of 2469134 is 1234567, which six digits turn into
	// 1.23457e+06.
	EXPECT_TRUE(hasLine(x, "<Transform translation='5e-06 1.23457e+06 0.5'>"));
	EXPECT_TRUE(hasLine(x, "    <Box size='1e-05 2.46913e+06 1'/>"));
	// Two nested transforms are needed. The inner one moves the centred rectangle so that its
	// corner is at the origin, by half of 0.2 and 0.4; the outer one then turns it about that
	// corner and places it. In a single transform the half-size shift would not be turned with the
	// face.
	const std::string expectedFace =
		"<!-- Interfaces -->\n"
		"<Transform translation='1 0 0' rotation='0 1 0 4.71'>\n"
		"<Transform translation='0.1 0.2 0'>\n"
		"  <Shape>\n"
		"    <Appearance>\n"
		"      <Material DEF='Left' diffuseColor='0 1 0' transparency='0'/>\n"
		"    </Appearance>\n"
		"    <Rectangle2D size='0.2 0.4'/>\n"
		"  </Shape>\n"
		"</Transform>\n"
		"</Transform>\n"
		"<Transform translation='1 0 1' rotation='0 1 0 4.71'>\n"
		"<Transform translation='0.1 0.2 0'>\n"
		"  <Shape>\n"
		"    <Appearance>\n"
		"      <Material USE='Left'/>\n";
	EXPECT_NE(x.find(expectedFace), std::string::npos) << x;
	// the interface named like material "M" defines a material of its own
	EXPECT_TRUE(hasLine(x, "      <Material DEF='M_2' diffuseColor='0 1 0' transparency='0'/>"));
	EXPECT_EQ(count(x, "DEF='M'"), 1u);
	// The counter holds definitions, not uses: "M" appears on two boxes and still counts 1.
	EXPECT_EQ(g.m_materialDefs["M"], 1);
	EXPECT_EQ(g.m_materialDefs["N"], 1);

	// a second call appends a document whose boxes only refer to the materials
	const std::size_t firstLength = x.size();
	g.createX3DString();
	const std::string second = g.m_x3dString.substr(firstLength);
	EXPECT_EQ(second.rfind("<?xml version='1.0' encoding='UTF-8'?>\n", 0), 0u);
	EXPECT_EQ(count(second, "<Material USE='M'/>"), 2u);
	EXPECT_EQ(count(second, "<Material USE='N'/>"), 1u);
	// The colour of "M" is spelled out only where the material is defined, so it must be absent
	// from the appended document.
	EXPECT_EQ(count(second, "diffuseColor='1 0.501961 0'"), 0u);
	EXPECT_EQ(g.m_x3dString.substr(0, firstLength), x.substr(0, firstLength));
}

TEST(X3D_HygrionGeometrie, X3DIdentifiers) {
	// materials take their identifiers first (voxel order), then the interfaces; an identifier
	// taken by another name gets the next free suffix
	struct Case { const char * name; const char * materialId; const char * interfaceId; };
	// The order of the rows matters. "Masonry [101]" claims Masonry__101_ first, so the last
	// material, which is spelled that way, gets _2. The interfaces follow in the same order and
	// get _3 and _4. Moving these rows changes the expected suffixes.
	const Case cases[] = {
		{ "Brick-1.a_b", "Brick-1.a_b", "Brick-1.a_b_2" },		// an identifier already
		{ "Masonry [101]", "Masonry__101_", "Masonry__101__3" },
		{ "O'Brien & Co", "O_Brien___Co", "O_Brien___Co_2" },
		{ "<Mortar>", "_Mortar_", "_Mortar__2" },
		{ "2nd layer", "_2nd_layer", "_2nd_layer_2" },
		{ ".hidden", "_.hidden", "_.hidden_2" },
		{ "Ziegel \xC3\xA4lter", "Ziegel__lter", "Ziegel__lter_2" },	// one '_' per character, not per byte
		{ "", "_", "__2" },
		{ "Masonry__101_", "Masonry__101__2", "Masonry__101__4" },
	};
	X3D_HygrionGeometrie g;
	for (const Case & c : cases)
		g.m_materialVoxels.push_back(voxel(c.name, {{0, 0, 0}}, {{1, 1, 1}}, KOR::Color(1, 2, 3)));
	for (const Case & c : cases)
		g.m_interfaceFaces.push_back(face(c.name, {{0, 0, 0}}, 1, 1, {{1, 0, 0}}, 0));
	g.createX3DString();
	for (const Case & c : cases) {
		// The colour tells the two groups apart: 1 / 255 = 0.00392157 belongs to the boxes, while
		// the faces keep the green they have without a colour being set.
		EXPECT_EQ(count(g.m_x3dString, std::string("<Material DEF='") + c.materialId + "' diffuseColor='0.00392157"), 1u) << c.name;
		EXPECT_EQ(count(g.m_x3dString, std::string("<Material DEF='") + c.interfaceId + "' diffuseColor='0 1 0'"), 1u) << c.name;
	}
	// Every name is defined once per group, nine boxes and nine faces, so nothing is shared
	// between a material and an interface of the same name.
	EXPECT_EQ(count(g.m_x3dString, "<Material DEF="), std::size(cases) * 2);
	// Special characters are replaced, not written as XML entities. An apostrophe left in a name
	// would end the single-quoted attribute.
	EXPECT_EQ(count(g.m_x3dString, "&"), 0u);
	EXPECT_EQ(count(g.m_x3dString, "O'Brien"), 0u);
}


// --- glTF writer ---

TEST(X3D_HygrionGeometrie, GltfBuffer) {
	// An empty and a filled geometry are compared because the buffer must not depend on the
	// content: it holds one unit cube, and each box or face is a node that scales, turns and moves
	// it.
	X3D_HygrionGeometrie empty;
	const QJsonObject e = gltf(empty);
	X3D_HygrionGeometrie full;
	full.convertH6pToX3D(generatedProject());
	const QJsonObject f = gltf(full);
	const QString uri = e["buffers"].toArray()[0].toObject()["uri"].toString();
	EXPECT_EQ(uri, f["buffers"].toArray()[0].toObject()["uri"].toString());
	const QString prefix = "data:application/octet-stream;base64,";
	ASSERT_TRUE(uri.startsWith(prefix));
	EXPECT_TRUE(uri.mid(prefix.size()).startsWith("AAAAvwAAAL8AAAA/"));	// -0.5f -0.5f 0.5f
	const QByteArray data = QByteArray::fromBase64(uri.mid(prefix.size()).toLatin1());
	// 24 corners with 12 bytes of position and 12 of normal make 576 bytes; 36 indices of 2 bytes
	// add 72, giving 648. The offsets 288 and 576 used below follow from this.
	ASSERT_EQ(data.size(), 648);
	EXPECT_EQ(e["buffers"].toArray()[0].toObject()["byteLength"].toInt(), 648);
	// The digest fixes every byte, so a reordering of corners or indices that still draws the same
	// cube fails here as well.
	EXPECT_EQ(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(),
			  "9be77b790a63c81b52e8ca41af1b1a4ef4f185245c3ba34b1f84b5ea190032ed");
	// every triangle, read back, turns counter-clockwise seen from outside: its normal
	// (b - a) x (c - a) points along the vertex normals
	auto f32 = [&](int offset) { float v; std::memcpy(&v, data.constData() + offset, 4); return double(v); };
	// The cast to unsigned char comes first because a plain char may be signed, and a byte above
	// 127 would then spoil the index.
	auto u16 = [&](int offset) { return int(static_cast<unsigned char>(data[offset])) | int(static_cast<unsigned char>(data[offset + 1])) << 8; };
	// Six sides with two triangles each.
	for (int t = 0; t < 12; ++t) {
		int idx[3];
		for (int k = 0; k < 3; ++k) {
			idx[k] = u16(576 + 2 * (3 * t + k));
			// Fatal on purpose: an index of 24 or more would make the position reads below run
			// into the normals or past the data.
			ASSERT_LT(idx[k], 24);
		}
		Vec p[3];
		for (int k = 0; k < 3; ++k)
			for (int i = 0; i < 3; ++i)
				p[k][i] = f32(12 * idx[k] + 4 * i);
		const Vec u = {{p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]}};
		const Vec v = {{p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]}};
		const Vec n = {{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]}};
		// The sign is what matters: positive means the winding agrees with the stored normal. The
		// normal of the triangle's first corner stands for the whole triangle.
		double dot = 0;
		for (int i = 0; i < 3; ++i)
			dot += n[i] * f32(288 + 12 * idx[0] + 4 * i);
		EXPECT_GT(dot, 0) << "triangle " << t;
	}
	// empty geometry: empty lists, complete buffer part
	EXPECT_TRUE(e["materials"].toArray().isEmpty());
	EXPECT_TRUE(e["meshes"].toArray().isEmpty());
	EXPECT_TRUE(e["nodes"].toArray().isEmpty());
	EXPECT_TRUE(e["scenes"].toArray()[0].toObject()["nodes"].toArray().isEmpty());
	EXPECT_EQ(e["accessors"].toArray().size(), 3);
	EXPECT_EQ(e["bufferViews"].toArray().size(), 3);
	EXPECT_EQ(e["asset"].toObject()["version"].toString(), "2.0");
	// The default of -1 makes a missing "scene" entry fail; with the usual default of 0 it would
	// look correct.
	EXPECT_EQ(e["scene"].toInt(-1), 0);
	// the document is Qt's indented form: sorted keys, integers as integers
	EXPECT_NE(empty.m_gltfString.find("\"byteLength\": 648,"), std::string::npos);
	// 23 is the highest index into the 24 corners. The line feed and the spaces are part of the
	// search text, so a compact document would not match.
	EXPECT_NE(empty.m_gltfString.find("\"max\": [\n                23\n"), std::string::npos);
}

TEST(X3D_HygrionGeometrie, GltfMaterialsMeshesAndNodes) {
	X3D_HygrionGeometrie g;
	// The name "R" is used by two boxes and one face, which gives three names for five nodes.
	// Unlike the X3D writer, which defines a second material for such a face, this writer lets the
	// face share the box's material.
	g.m_materialVoxels = { voxel("R", {{0, 0, 0}}, {{0.1, 0.2, 0.3}}, KOR::Color(255, 0, 0)),
						   voxel("R", {{0.1, 0, 0}}, {{0.1, 0.2, 0.3}}, KOR::Color(255, 0, 0)) };
	g.m_interfaceFaces = { face("R", {{0, 0, 0}}, 0.1, 0.2, {{0, 1, 0}}, 4.71),
						   face("Outside", {{1, 2, 3}}, 0.4, 0.6, {{1, 0, 0}}, 0),
						   face("Point", {{1, 2, 3}}, 0, 0, {{0, 0, 0}}, 0) };
	const QJsonObject doc = gltf(g);
	const QJsonArray materials = doc["materials"].toArray();
	const QJsonArray meshes = doc["meshes"].toArray();
	const QJsonArray nodes = doc["nodes"].toArray();
	ASSERT_EQ(materials.size(), 3);
	ASSERT_EQ(meshes.size(), 3);
	ASSERT_EQ(nodes.size(), 5);
	const QJsonObject red = materials[0].toObject();
	EXPECT_EQ(red["name"].toString(), "R");
	EXPECT_EQ(red["alphaMode"].toString(), "BLEND");
	EXPECT_TRUE(red["doubleSided"].toBool());
	// The opacity 0.3 is the counterpart of the transparency 0.7 in the X3D document.
	EXPECT_EQ(toVector(red["pbrMetallicRoughness"].toObject()["baseColorFactor"]), (std::vector<double>{1, 0, 0, 0.3}));
	const QJsonObject green = materials[1].toObject();
	EXPECT_EQ(green["name"].toString(), "Outside");
	// A fully opaque material leaves the entry out, and glTF then takes it as opaque.
	EXPECT_FALSE(green.contains("alphaMode"));
	EXPECT_EQ(toVector(green["pbrMetallicRoughness"].toObject()["baseColorFactor"]), (std::vector<double>{0, 1, 0, 1}));
	for (int k = 0; k < 3; ++k) {
		const QJsonObject primitive = meshes[k].toObject()["primitives"].toArray()[0].toObject();
		EXPECT_EQ(primitive["material"].toInt(), k);
		EXPECT_EQ(meshes[k].toObject()["name"], materials[k].toObject()["name"]);
	}
	// both voxels and the interface named "R" use mesh 0
	const int expectedMesh[5] = {0, 0, 0, 1, 2};
	for (int k = 0; k < 5; ++k)
		EXPECT_EQ(nodes[k].toObject()["mesh"].toInt(), expectedMesh[k]) << k;
	// The cube is centred on its origin, so a node moves it to the middle of the box: 0.1 + 0.1 /
	// 2 = 0.15, 0.2 / 2 = 0.1 and 0.3 / 2 = 0.15.
	expectNear(toVector(nodes[1].toObject()["translation"]), {0.15, 0.1, 0.15});
	expectNear(toVector(nodes[1].toObject()["scale"]), {0.1, 0.2, 0.3});
	// a Front face is not turned: its centre is the corner plus half its width and height
	const QJsonObject front = nodes[3].toObject();
	EXPECT_EQ(toVector(front["rotation"]), (std::vector<double>{0, 0, 0, 1}));
	expectNear(toVector(front["translation"]), {1.2, 2.3, 3});
	// A face is the same cube flattened to a plate 1 mm thick, its width and height being the
	// scale in x and y.
	EXPECT_EQ(toVector(front["scale"]), (std::vector<double>{0.4, 0.6, 0.001}));
	const QJsonObject point = nodes[4].toObject();
	// The zero axis has to give the identity rotation; normalising it would divide by zero.
	EXPECT_EQ(toVector(point["rotation"]), (std::vector<double>{0, 0, 0, 1}));
	EXPECT_EQ(toVector(point["scale"]), (std::vector<double>{0, 0, 0.001}));
	// the face at 4.71 rad about y: the centre of its rectangle turned by the same angle
	// (Rodrigues' formula), so that the plate covers the face
	const X3D_HygrionGeometrie::Face & left = g.m_interfaceFaces[0];
	// The face lies at the origin without an offset, so turning the middle of its rectangle
	// already gives the world position.
	const Vec centre = rotate({{0.05, 0.1, 0}}, left.m_rotationAxis, left.m_rotationAngle);
	const std::vector<double> t = toVector(nodes[2].toObject()["translation"]);
	for (int i = 0; i < 3; ++i)
		EXPECT_NEAR(t[i], centre[i], 1e-12);
	// glTF stores quaternions as x, y, z, w. A turn by t about y is (0, sin(t / 2), 0, cos(t /
	// 2)).
	const std::vector<double> q = toVector(nodes[2].toObject()["rotation"]);
	EXPECT_NEAR(q[1], std::sin(4.71 / 2), 1e-15);
	EXPECT_NEAR(q[3], std::cos(4.71 / 2), 1e-15);
	QJsonArray sceneNodes = doc["scenes"].toArray()[0].toObject()["nodes"].toArray();
	EXPECT_EQ(sceneNodes, (QJsonArray{0, 1, 2, 3, 4}));
	// The counters belong to the X3D writer. If this writer touched them, an X3D document written
	// afterwards would refer to materials it does not define.
	EXPECT_TRUE(g.m_materialDefs.empty());
}

TEST(X3D_HygrionGeometrie, GltfFacesCoverTheSides) {
	// the plate of every side of the box (0.1..0.6) x (0..0.12) x (0.01..0.15) is centred on that side
	HYGRION::Project p = gridProject({0.1, 0.2, 0.3}, {0.05, 0.07}, {0.01, 0.02, 0.04, 0.08});
	const Assignment::location_t sides[] = { Assignment::SL_LEFT, Assignment::SL_RIGHT, Assignment::SL_BOTTOM,
											 Assignment::SL_TOP, Assignment::SL_BACK, Assignment::SL_FRONT };
	// The centre of the box is (0.35, 0.06, 0.08). For each side, one coordinate is replaced by
	// that of the side's plane, in the order of the list above.
	const Vec expected[] = { {{0.1, 0.06, 0.08}}, {{0.6, 0.06, 0.08}}, {{0.35, 0, 0.08}},
							 {{0.35, 0.12, 0.08}}, {{0.35, 0.06, 0.01}}, {{0.35, 0.06, 0.15}} };
	// All six share the name "I" and are still expected as six nodes in this order, one per side.
	for (const Assignment::location_t side : sides)
		p.m_assignments.m_assignmentList.push_back(assignment(Assignment::ST_INTERFACE, side, "I", 1, 0, 1, 2, 1, 3));
	X3D_HygrionGeometrie g;
	g.convertH6pToX3D(p);
	const QJsonArray nodes = gltf(g)["nodes"].toArray();
	ASSERT_EQ(nodes.size(), 6);
	for (int k = 0; k < 6; ++k) {
		const std::vector<double> t = toVector(nodes[k].toObject()["translation"]);
		for (int i = 0; i < 3; ++i)
			EXPECT_NEAR(t[i], expected[k][i], 1e-3) << "side " << k << " axis " << i;	// rounded angles
	}
}


// --- Outputs ---

TEST(X3D_HygrionGeometrie, CollectOutputs) {
	HYGRION::Project p = gridProject({0.1, 0.1}, {0.1}, {0.1});
	X3D_HygrionGeometrie g;
	// A project without assignments gives an empty list, not an error.
	g.collectOutputs(p);
	EXPECT_TRUE(g.m_outputs.empty());
	p.m_assignments.m_assignmentList = {
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "b", 0, 0, 0, 0, 0, 0),
		coordinateOutput("B", 0.05, 0.05, 0.05),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "b", 0, 0, 0, 0, 0, 0),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_LEFT, "b", 0, 0, 0, 0, 0, 0),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "b", 1, 0, 0, 1, 0, 0),
	};
	g.collectOutputs(p);
	ASSERT_EQ(g.m_outputs.size(), 3u);
	// One entry stands for each pair of name and kind: 0 for elements, 1 for sides, 2 for
	// coordinates. They are sorted by name in byte order, so "B" comes before "b", and then by
	// kind. The interface named "b" is not counted, which leaves two element assignments and one
	// side.
	const struct { const char * name; int kind, count; } expected[] = { {"B", 2, 1}, {"b", 0, 2}, {"b", 1, 1} };
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(g.m_outputs[i].m_name, expected[i].name);
		EXPECT_EQ(g.m_outputs[i].m_kind, expected[i].kind);
		EXPECT_EQ(g.m_outputs[i].m_count, expected[i].count);
	}
}

TEST(X3D_HygrionGeometrie, OutputPreviewGeometry) {
	// 2 x 1 x 3 elements; output "b" on both columns (merged into one box), on the Front of
	// slices 0..2, and at a point; "c" elsewhere
	HYGRION::Project p = gridProject({0.1, 0.2}, {0.5}, {0.1, 0.2, 0.3});
	p.m_assignments.m_assignmentList = {
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "b", 0, 0, 0, 0, 0, 2),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "b", 1, 0, 0, 1, 0, 2),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_FRONT, "b", 0, 0, 0, 1, 0, 2),
		coordinateOutput("b", 0.01, 0.02, 0.03),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "c", 0, 0, 0, 0, 0, 0),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_FRONT, "bb", 0, 0, 0, 0, 0, 0),
	};
	// The preview reads the project directly: the object is const and has had no conversion run on
	// it.
	const X3D_HygrionGeometrie g;
	const KOR::Color color = X3D::colorFromName("b", Assignment::ST_OUTPUT);

	// The kind selects which of the three lists is filled, and the other two have to stay empty.
	const X3D_HygrionGeometrie::OutputPreview elements = g.outputPreviewGeometry(p, "b", 0);
	ASSERT_EQ(elements.m_voxels.size(), 1u);
	EXPECT_TRUE(elements.m_faces.empty());
	EXPECT_TRUE(elements.m_points.empty());
	EXPECT_NEAR(elements.m_voxels[0].m_size[0], 0.3, 1e-12);
	EXPECT_NEAR(elements.m_voxels[0].m_size[2], 0.6, 1e-12);
	EXPECT_EQ(elements.m_voxels[0].m_outputName, "b");
	EXPECT_EQ(elements.m_voxels[0].m_color.toQRgb(), color.toQRgb());

	const X3D_HygrionGeometrie::OutputPreview sides = g.outputPreviewGeometry(p, "b", 1);
	EXPECT_TRUE(sides.m_voxels.empty());
	EXPECT_TRUE(sides.m_points.empty());
	// The Front assignment of "bb" must not turn up here, so names are compared whole and not by
	// their beginning.
	ASSERT_EQ(sides.m_faces.size(), 1u);
	// A Front face is not turned, so no rounded angle enters and the tight tolerance holds. The
	// plane is at 0.1 + 0.2 + 0.3 = 0.6.
	for (const Vec & corner : corners(sides.m_faces[0]))
		EXPECT_NEAR(corner[2], 0.6, 1e-12);		// the Front lies at the largest z
	EXPECT_EQ(sides.m_faces[0].m_outputName, "b");
	EXPECT_EQ(sides.m_faces[0].m_name, "b");

	const X3D_HygrionGeometrie::OutputPreview points = g.outputPreviewGeometry(p, "b", 2);
	EXPECT_TRUE(points.m_voxels.empty());
	EXPECT_TRUE(points.m_faces.empty());
	ASSERT_EQ(points.m_points.size(), 1u);
	EXPECT_EQ(points.m_points[0].m_point, (Vec{{0.01, 0.02, 0.03}}));
	// The depth is the largest of the extents 0.3, 0.5 and 0.6, and 0.006 x 0.6 = 0.0036 is above
	// the 3 mm floor.
	EXPECT_NEAR(points.m_points[0].m_markerSize[0], 0.0036, 1e-15);	// 0.6 % of the 0.6 m depth

	// "B" differs from "b" only in case and finds nothing, without an error, for each kind.
	for (int kind : {0, 1, 2}) {
		const X3D_HygrionGeometrie::OutputPreview none = g.outputPreviewGeometry(p, "B", kind);
		EXPECT_TRUE(none.m_voxels.empty() && none.m_faces.empty() && none.m_points.empty()) << kind;
	}
	// "c" exists, but only on elements, so asking for its sides gives an empty list.
	EXPECT_TRUE(g.outputPreviewGeometry(p, "c", 1).m_faces.empty());
}

TEST(X3D_HygrionGeometrie, OutputMarkerSize) {
	struct Case { double extent, edge; };
	// 0.006 x largest extent, at least 3 mm
	const Case cases[] = { {0.05, 0.003}, {0.1, 0.003}, {0.4, 0.003}, {1.0, 0.006}, {5.0, 0.03} };
	for (const Case & c : cases) {
		// the largest extent is along y, split into two rows
		HYGRION::Project p = gridProject({0.01}, {c.extent / 2, c.extent / 2}, {0.02});
		// The other two axes are 0.01 and 0.02 m, smaller than any tested extent. Splitting y in
		// half shows that the whole grid is measured and not its widest element.
		p.m_assignments.m_assignmentList = { coordinateOutput("P", 0, 0, 0) };
		const X3D_HygrionGeometrie::OutputPreview preview = X3D_HygrionGeometrie().outputPreviewGeometry(p, "P", 2);
		ASSERT_EQ(preview.m_points.size(), 1u);
		// The marker is a cube, so all three edges have to match.
		for (double e : preview.m_points[0].m_markerSize)
			EXPECT_NEAR(e, c.edge, 1e-15) << c.extent;
	}
}
