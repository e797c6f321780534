#ifndef Hyr3DTransform3DH
#define Hyr3DTransform3DH

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

class QDataStream;
class QDebug;

/*! Placement of an object of the 3D view: a position, a scale factor per axis and a rotation,
	combined into one world matrix M = T * R * S (a point is scaled, then rotated, then moved).
	The matrix is cached: every change only marks it stale, and worldMatrix() rebuilds it when
	asked. A new transform is stale.
*/
class Hyr3DTransform3D {
public:
	void setPosition(const QVector3D & position) { m_position = position; m_dirty = true; }
	void setScale(const QVector3D & scale) { m_scale = scale; m_dirty = true; }
	void setRotation(const QQuaternion & rotation) { m_rotation = rotation; m_dirty = true; }

	/*! position += delta */
	void moveBy(const QVector3D & delta) { m_position += delta; m_dirty = true; }
	/*! scale *= factor, component by component */
	void scaleBy(const QVector3D & factor) { m_scale *= factor; m_dirty = true; }
	/*! scale += delta, component by component */
	void growBy(const QVector3D & delta) { m_scale += delta; m_dirty = true; }
	/*! rotation := rotation * old rotation (the rotation given last acts last); not normalised. */
	void rotateBy(const QQuaternion & rotation) { m_rotation = rotation * m_rotation; m_dirty = true; }

	const QVector3D & position() const { return m_position; }
	const QVector3D & scale() const { return m_scale; }
	const QQuaternion & rotation() const { return m_rotation; }
	bool isDirty() const { return m_dirty; }

	/*! The world matrix, rebuilt first when stale. The reference stays valid for the life of the
		transform; its value follows later changes only after the next call.
	*/
	const QMatrix4x4 & worldMatrix();

private:
	QVector3D	m_position;
	QVector3D	m_scale = QVector3D(1, 1, 1);
	QQuaternion	m_rotation;
	QMatrix4x4	m_worldMatrix;
	bool		m_dirty = true;

	// the 3D view caches its view matrix in the camera's transform
	friend class Hyr3DSceneView;
	friend QDataStream & operator>>(QDataStream & in, Hyr3DTransform3D & t);
};

/*! Writes position, scale and rotation (not the matrix). */
QDataStream & operator<<(QDataStream & out, const Hyr3DTransform3D & t);
/*! Reads position, scale and rotation and leaves the transform stale. */
QDataStream & operator>>(QDataStream & in, Hyr3DTransform3D & t);
/*! Text form with position, scale and rotation (vector part, then scalar part). */
QDebug operator<<(QDebug dbg, const Hyr3DTransform3D & t);

#endif // Hyr3DTransform3DH
