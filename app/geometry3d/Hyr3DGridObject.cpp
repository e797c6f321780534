/*
 * Builds the grid as line endpoints in memory, uploads them once and draws them in one call;
 * create() has to run before render().
 */
#include "Hyr3DGridObject.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

std::vector<float> Hyr3DGridObject::gridVertices() {
	const float extent = 2500;
	const float s = 5000.0f / 999.0f; // single precision: 5.0050048828125
	std::vector<float> v(2 * VertexCount);
	float * lineX = v.data();                   // lines parallel to x: (-2500, c) - (2500, c)
	float * lineY = v.data() + 2 * 2 * LineCount; // lines parallel to y: (c, -2500) - (c, 2500)
	// At i = 0, c is -2500; at i = 999 the product rounds to 5000 in single precision, so c is
	// 2500 and the last line meets the border.
	for (int i = 0; i < LineCount; ++i) {
		const float c = float(i) * s - extent;
		lineX[4 * i + 0] = -extent;
		lineX[4 * i + 1] = c;
		lineX[4 * i + 2] = extent;
		lineX[4 * i + 3] = c;
		lineY[4 * i + 0] = c;
		lineY[4 * i + 1] = -extent;
		lineY[4 * i + 2] = c;
		lineY[4 * i + 3] = extent;
	}
	return v;
}

void Hyr3DGridObject::create(QOpenGLShaderProgram * program) {
	std::vector<float> vertices = gridVertices();
	m_vao.create();
	// Bound before the attribute calls below so that it captures their layout and buffer; render()
	// binds nothing else.
	m_vao.bind();
	m_vbo.create();
	m_vbo.bind();
	m_vbo.setUsagePattern(QOpenGLBuffer::StaticDraw);
	m_vbo.allocate(vertices.data(), int(vertices.size() * sizeof(float)));
	program->enableAttributeArray(0);
	program->setAttributeBuffer(0, GL_FLOAT, 0, 2, 0);
	m_vao.release();
	m_vbo.release();
	m_vertexCount = VertexCount;
}

void Hyr3DGridObject::destroy() {
	m_vao.destroy();
	m_vbo.destroy();
}

void Hyr3DGridObject::render() {
	m_vao.bind();
	QOpenGLContext::currentContext()->functions()->glDrawArrays(GL_LINES, 0, m_vertexCount);
	m_vao.release();
}
