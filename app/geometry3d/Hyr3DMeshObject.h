#ifndef Hyr3DMeshObjectH
#define Hyr3DMeshObjectH

#include "Hyr3DVertex.h"
#include "X3D_HygrionGeometrie.h"

#include <QColor>
#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>
#include <QVector3D>

#include <vector>

class QOpenGLShaderProgram;

/*! One triangle layer of the 3D view: a flat-shaded triangle list built on the CPU from voxel and
	face records, its bounding box, and the vertex array and buffer that mirror it on the GPU.

	The list is built without OpenGL; create(), updateBuffers(), uploadBuffers(), destroy() and
	render() need the view's context current. A replaced list is uploaded by the next
	updateBuffers() once the mesh is created, or by create() itself.

	The bounding box is that of the vertices added since the last replacement; after replacing
	with an empty list it holds the reset extremes (FLT_MAX / -FLT_MAX): test isEmpty() first.
*/
class Hyr3DMeshObject {
public:
	void create(QOpenGLShaderProgram * program);
	void updateBuffers(QOpenGLShaderProgram * program);
	void uploadBuffers(QOpenGLShaderProgram * program);
	void destroy();
	/*! Draws the triangles when created and not empty; program, uniforms and state are the caller's. */
	void render();

	bool isEmpty() const { return m_vertices.empty(); }
	const QVector3D & boundingBoxMin() const { return m_boxMin; }
	const QVector3D & boundingBoxMax() const { return m_boxMax; }
	/*! (0, 0, 0) when empty, else the middle of the bounding box. */
	QVector3D boundingBoxCenter() const;
	/*! 1 when empty, else half the length of the box diagonal. */
	float boundingBoxHalfDiagonal() const;

	/*! Appends one flat triangle a, b, c with the normal (b - a) x (c - a), normalised; a
		degenerate triangle gets (0, 1, 0). An invalid colour draws black.
	*/
	void addTriangle(const QVector3D & a, const QVector3D & b, const QVector3D & c, const QColor & color);
	/*! Appends the twelve triangles of the box between the corners, counter-clockwise seen from
		outside when lower < upper in every component.
	*/
	void addBox(const QVector3D & lower, const QVector3D & upper, const QColor & color);
	/*! Appends a face as a slab 0.01 thick centred on its plane (36 vertices). */
	void addPlate(const X3D_HygrionGeometrie::Face & face);
	/*! Appends a face as a rectangle visible from both sides (12 vertices). */
	void addRectangle(const X3D_HygrionGeometrie::Face & face);

	/*! Replace the whole list: one box per voxel, one plate or rectangle per face. */
	void setBoxes(const std::vector<X3D_HygrionGeometrie::Voxel> & voxels);
	void setPlates(const std::vector<X3D_HygrionGeometrie::Face> & faces);
	void setRectangles(const std::vector<X3D_HygrionGeometrie::Face> & faces);

	const std::vector<Hyr3DVertex> & vertices() const { return m_vertices; }
	int vertexCount() const { return m_vertexCount; }
	bool isCreated() const { return m_created; }
	bool needsUpload() const { return m_needsUpload; }
	/*! Bytes allocated in the vertex buffer; -1 when not created. Context current. */
	int bufferSize();

	/*! Colour of a record: black when a component lies outside 0..255. */
	static QColor recordColor(const KOR::Color & color);

private:
	void beginReplace();
	void finishReplace();
	void addBoxCorners(const QVector3D corners[8], const QColor & color);

	std::vector<Hyr3DVertex>	m_vertices;
	QOpenGLVertexArrayObject	m_vao;
	QOpenGLBuffer				m_vbo = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
	int							m_vertexCount = 0;
	bool						m_created = false;
	bool						m_needsUpload = true;
	QVector3D					m_boxMin;
	QVector3D					m_boxMax;
};

#endif // Hyr3DMeshObjectH
