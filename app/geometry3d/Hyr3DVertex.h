#ifndef Hyr3DVertexH
#define Hyr3DVertexH

#include <QVector3D>

/*! One vertex of the 3D view's meshes as it lies in the vertex buffer: position at byte 0,
	colour (red, green, blue, each 0 to 1) at byte 12, normal at byte 24; 36 bytes, no padding.
*/
struct Hyr3DVertex {
	QVector3D	m_position;
	QVector3D	m_color;
	QVector3D	m_normal;

	static constexpr int PositionOffset = 0;
	static constexpr int ColorOffset = 12;
	static constexpr int NormalOffset = 24;
	static constexpr int Stride = 36;
};

static_assert(sizeof(Hyr3DVertex) == Hyr3DVertex::Stride, "vertex buffer layout: 9 tightly packed floats");

#endif // Hyr3DVertexH
