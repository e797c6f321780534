/*
 * Rebuilds a transform's cached matrix on demand, and streams or prints its three components.
 */
#include "Hyr3DTransform3D.h"

#include <QDataStream>
#include <QDebug>

const QMatrix4x4 & Hyr3DTransform3D::worldMatrix() {
	if (m_dirty) {
		m_dirty = false;
		m_worldMatrix.setToIdentity();
		// Each call multiplies from the right, so a point meets the scale first; another order
		// would scale or rotate the position too.
		m_worldMatrix.translate(m_position);
		m_worldMatrix.rotate(m_rotation);
		m_worldMatrix.scale(m_scale);
	}
	return m_worldMatrix;
}

QDataStream & operator<<(QDataStream & out, const Hyr3DTransform3D & t) {
	out << t.position() << t.scale() << t.rotation();
	return out;
}

QDataStream & operator>>(QDataStream & in, Hyr3DTransform3D & t) {
	in >> t.m_position >> t.m_scale >> t.m_rotation;
	// The matrix is not in the stream, and the reads above bypass the setters that mark it stale.
	t.m_dirty = true;
	return in;
}

QDebug operator<<(QDebug dbg, const Hyr3DTransform3D & t) {
	dbg << "Hyr3DTransform3D\n{\n"
		<< "Position: <" << t.position().x() << ", " << t.position().y() << ", " << t.position().z() << ">\n"
		<< "Scale: <" << t.scale().x() << ", " << t.scale().y() << ", " << t.scale().z() << ">\n"
		<< "Rotation: <" << t.rotation().x() << ", " << t.rotation().y() << ", " << t.rotation().z()
		<< " | " << t.rotation().scalar() << ">\n}";
	return dbg;
}
