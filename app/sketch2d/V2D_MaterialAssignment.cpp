#include "V2D_MaterialAssignment.h"

namespace V2D {

MaterialAssignment::MaterialAssignment(const QString & name, const QColor & color, const std::vector<int> & range) :
	m_name(name),
	m_color(color.isValid() ? color : QColor(255, 0, 0, 0))
{
	if (range.size() >= 4) {
		m_xStart = range[0];
		m_yStart = range[1];
		m_xEnd = range[2];
		m_yEnd = range[3];
	}
}


bool MaterialAssignment::isValid() const {
	return !m_name.isEmpty() && m_xStart <= m_xEnd && m_yStart <= m_yEnd;
}


void MaterialAssignment::clear() {
	*this = MaterialAssignment();
	m_color = Qt::white;
}


bool MaterialAssignment::operator==(const MaterialAssignment & other) const {
	return m_name == other.m_name && m_color == other.m_color
			&& m_xStart == other.m_xStart && m_yStart == other.m_yStart
			&& m_xEnd == other.m_xEnd && m_yEnd == other.m_yEnd;
}

} // namespace V2D
