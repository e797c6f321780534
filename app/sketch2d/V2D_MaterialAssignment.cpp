/*
 * Implements the value type for one material rectangle: building it from a list of numbers,
 * testing, resetting, comparing and printing it, and giving the cells along one of its sides.
 */
#include "V2D_MaterialAssignment.h"

#include <ostream>

#include "V2D_Edge.h"

namespace V2D {

MaterialAssignment::MaterialAssignment(const QString & name, const QColor & color, const std::vector<int> & range) :
	m_name(name),
	m_color(color.isValid() ? color : QColor(255, 0, 0, 0))
{
	// A list of 2 1 4 3 covers columns 2 to 4 and rows 1 to 3; entries after the fourth are
	// ignored.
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
	// The default record has an invalid colour, so a cleared record and a default one compare
	// unequal.
	m_color = Qt::white;
}


bool MaterialAssignment::operator==(const MaterialAssignment & other) const {
	return m_name == other.m_name && m_color == other.m_color
			&& m_xStart == other.m_xStart && m_yStart == other.m_yStart
			&& m_xEnd == other.m_xEnd && m_yEnd == other.m_yEnd;
}


void MaterialAssignment::sideRange(int direction, bool /*onScreen*/, int & from, int & to, int & line) const {
	switch (direction) {
		case Edge::ED_Top:
			from = m_xStart;
			to = m_xEnd;
			line = m_yEnd;
			break;
		case Edge::ED_Bottom:
			from = m_xStart;
			to = m_xEnd;
			line = m_yStart;
			break;
		case Edge::ED_Left:
			from = m_yStart;
			to = m_yEnd;
			line = m_xStart;
			break;
		case Edge::ED_Right:
			from = m_yStart;
			to = m_yEnd;
			line = m_xEnd;
			break;
		default:
			break;
	}
}


std::ostream & operator<<(std::ostream & out, const MaterialAssignment & materialAssignment) {
	out << "### Material Assignment\n";
	out << "Name: " << materialAssignment.m_name.toStdString() << "\n";
	// name() leaves out the alpha: the transparent red that replaces an invalid colour prints as
	// #ff0000.
	out << "Color: " << materialAssignment.m_color.name().toStdString() << "\n";
	out << "  xStart: " << materialAssignment.m_xStart << "\n";
	out << "  yStart: " << materialAssignment.m_yStart << "\n";
	out << "  xEnd: " << materialAssignment.m_xEnd << "\n";
	out << "  yEnd: " << materialAssignment.m_yEnd << "\n";
	return out;
}

} // namespace V2D
