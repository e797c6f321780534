#ifndef Hyr3DGridObjectH
#define Hyr3DGridObjectH

#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>

#include <vector>

class QOpenGLShaderProgram;

/*! The ground grid of the 3D view: 1000 lines parallel to the x axis and 1000 parallel to the y
	axis covering the square from -2500 to 2500 in the plane z = 0, the outermost lines on its
	border. Vertices are (x, y) pairs; the shader completes them with z = 0.
*/
class Hyr3DGridObject {
public:
	static constexpr int LineCount = 1000;
	static constexpr int VertexCount = 4 * LineCount;

	/*! The grid vertices, x and y interleaved: lines parallel to x first (vertices 0..1999),
		then those parallel to y. Needs no OpenGL.
	*/
	static std::vector<float> gridVertices();

	/*! Creates the vertex array and buffer and uploads the grid. Context current, once. */
	void create(QOpenGLShaderProgram * program);
	/*! Destroys the vertex array and the buffer. */
	void destroy();
	/*! Draws the lines; program, uniforms and GL state are the caller's. */
	void render();

	int vertexCount() const { return m_vertexCount; }

private:
	int							m_vertexCount = 0;
	QOpenGLVertexArrayObject	m_vao;
	QOpenGLBuffer				m_vbo = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
};

#endif // Hyr3DGridObjectH
