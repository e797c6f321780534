/*
 * Checks how Hyr3DTransform3D turns position, scale and rotation into a 4x4 matrix, keeps that
 * matrix behind a dirty flag, and streams and prints itself. The expected matrices are compared
 * element by element through expectMatrix, so a wrong multiplication order is reported with its
 * row and column. A change marks the transform dirty, and asking for worldMatrix brings the matrix
 * up to date and clears the flag.
 */
#include "Hyr3DTransform3D.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>

#include <gtest/gtest.h>

#include <functional>

namespace {

// rows of a 4x4 matrix as written by hand
using Rows = std::array<std::array<float, 4>, 4>;

// QMatrix4x4 takes the row first in m(r, c) although it stores its data by column, so the tables
// can be read as written. The tolerance absorbs the float rounding of a 90 degree rotation.
void expectMatrix(const QMatrix4x4 & m, const Rows & rows) {
	for (int r = 0; r < 4; ++r)
		for (int c = 0; c < 4; ++c)
			EXPECT_NEAR(m(r, c), rows[r][c], 1e-6) << "row " << r << " column " << c;
}

const Rows identity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

} // namespace

// The matrix built from the components, compared with matrices worked out by hand.
TEST(Hyr3DTransform3D, WorldMatrixFromComponents) {
	struct Case {
		const char *							name;
		std::function<void(Hyr3DTransform3D &)>	setUp;
		Rows									expected;
	};
	const QQuaternion z90 = QQuaternion::fromAxisAndAngle(0, 0, 1, 90);
	const Case cases[] = {
		{"new transform", [](Hyr3DTransform3D &) {}, identity},
		{"position in last column", [](Hyr3DTransform3D & t) { t.setPosition(QVector3D(2, -3, 4.5f)); },
			{{{1, 0, 0, 2}, {0, 1, 0, -3}, {0, 0, 1, 4.5f}, {0, 0, 0, 1}}}},
		// R(z, 90) = [[0,-1,0],[1,0,0],[0,0,1]], S = diag(2,1,1): R*S = [[0,-1,0],[2,0,0],[0,0,1]]
		{"scale before rotation", [&](Hyr3DTransform3D & t) { t.setScale(QVector3D(2, 1, 1)); t.setRotation(z90); },
			{{{0, -1, 0, 0}, {2, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}},
		// T*R*S: the translation is not scaled or rotated
		{"translation after rotation and scale", [&](Hyr3DTransform3D & t) {
				t.setScale(QVector3D(2, 1, 1)); t.setRotation(z90); t.setPosition(QVector3D(1, 2, 3)); },
			{{{0, -1, 0, 1}, {2, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}}}},
		{"moveBy adds", [](Hyr3DTransform3D & t) { t.setPosition(QVector3D(1, 1, 1)); t.moveBy(QVector3D(1, -2, 3)); },
			{{{1, 0, 0, 2}, {0, 1, 0, -1}, {0, 0, 1, 4}, {0, 0, 0, 1}}}},
		{"scaleBy multiplies, growBy adds", [](Hyr3DTransform3D & t) {
				// Per axis: 2 * 0.5 + 1 = 2, 3 * 2 + 0 = 6 and 4 * 1 - 1 = 3.
				t.setScale(QVector3D(2, 3, 4)); t.scaleBy(QVector3D(0.5f, 2, 1)); t.growBy(QVector3D(1, 0, -1)); },
			{{{2, 0, 0, 0}, {0, 6, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 1}}}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Hyr3DTransform3D t;
		c.setUp(t);
		// Holds for the case without any setter too: a new transform starts dirty.
		EXPECT_TRUE(t.isDirty());
		expectMatrix(t.worldMatrix(), c.expected);
		EXPECT_FALSE(t.isDirty());
	}
	Hyr3DTransform3D t;
	t.setScale(QVector3D(2, 1, 1));
	t.setRotation(z90);
	// The point is scaled to (2,0,0) and then turned to (0,2,0). Rotating first would give
	// (0,1,0), which the scale along x leaves alone.
	const QVector3D p = t.worldMatrix().map(QVector3D(1, 0, 0));
	EXPECT_NEAR(p.x(), 0, 1e-6);
	EXPECT_NEAR(p.y(), 2, 1e-6);
	EXPECT_NEAR(p.z(), 0, 1e-6);
}

TEST(Hyr3DTransform3D, RotateByActsLast) {
	// a = 90 degrees about z, b = 90 degrees about x: (1,0,0) -a-> (0,1,0) -b-> (0,0,1)
	const QQuaternion a = QQuaternion::fromAxisAndAngle(0, 0, 1, 90);
	const QQuaternion b = QQuaternion::fromAxisAndAngle(1, 0, 0, 90);
	// A start rotation other than the identity shows that rotateBy multiplies on the left of what
	// is already there.
	const QQuaternion r = QQuaternion::fromAxisAndAngle(0, 1, 0, 30);
	Hyr3DTransform3D t;
	t.setRotation(r);
	t.rotateBy(a);
	t.rotateBy(b);
	const QQuaternion expected = b * a * r;
	EXPECT_FLOAT_EQ(t.rotation().scalar(), expected.scalar());
	EXPECT_FLOAT_EQ(t.rotation().x(), expected.x());
	EXPECT_FLOAT_EQ(t.rotation().y(), expected.y());
	EXPECT_FLOAT_EQ(t.rotation().z(), expected.z());

	Hyr3DTransform3D u;
	u.rotateBy(a);
	u.rotateBy(b);
	// In the opposite order b would leave (1,0,0) alone and a would turn it to (0,1,0), so z = 1
	// proves the order.
	const QVector3D p = u.worldMatrix().map(QVector3D(1, 0, 0));
	EXPECT_NEAR(p.x(), 0, 1e-6);
	EXPECT_NEAR(p.y(), 0, 1e-6);
	EXPECT_NEAR(p.z(), 1, 1e-6);
}

TEST(Hyr3DTransform3D, StreamRoundTripAndStaleReference) {
	Hyr3DTransform3D t;
	t.setPosition(QVector3D(1, 2, 3));
	t.setScale(QVector3D(2, 1, 1));
	t.setRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, 90));
	QByteArray bytes;
	{
		QDataStream out(&bytes, QIODevice::WriteOnly);
		out << t;
	}
	// position, scale and rotation only: ten components, written as doubles by the default stream
	// precision; no matrix and no flag
	EXPECT_EQ(bytes.size(), 10 * 8);

	Hyr3DTransform3D read;
	// Clears the flag first, so that the later isDirty check shows the effect of reading and not
	// the state of a new object.
	read.worldMatrix(); // made current with the identity
	QDataStream in(&bytes, QIODevice::ReadOnly);
	in >> read;
	EXPECT_EQ(in.status(), QDataStream::Ok);
	EXPECT_TRUE(read.isDirty());
	expectMatrix(read.worldMatrix(), {{{0, -1, 0, 1}, {2, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}}});

	// a held reference shows the old matrix until worldMatrix is asked again
	Hyr3DTransform3D h;
	// The reference points at the matrix inside h. setScale only sets the flag, and the next
	// worldMatrix call rewrites the same matrix in place.
	const QMatrix4x4 & ref = h.worldMatrix();
	h.setScale(QVector3D(3, 3, 3));
	expectMatrix(ref, identity);
	h.worldMatrix();
	expectMatrix(ref, {{{3, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 1}}});
}

TEST(Hyr3DTransform3D, DebugText) {
	Hyr3DTransform3D t;
	t.setPosition(QVector3D(1, 2, 3));
	QString text;
	// The temporary QDebug ends with this statement, so text is complete on the next line. The
	// rotation prints x, y, z and then the scalar after the bar.
	QDebug(&text) << t;
	EXPECT_EQ(text.toStdString(),
		"Hyr3DTransform3D\n{\n Position: < 1 ,  2 ,  3 >\n Scale: < 1 ,  1 ,  1 >\n Rotation: < 0 ,  0 ,  0  |  1 >\n} ");
}
