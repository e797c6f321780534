/*
 * Stores one side of a cell range and translates its type and direction to and from keywords. The
 * member functions for text delegate to the free keyword functions, which the stream output
 * therefore uses too. Comparison and validity look at the stored numbers alone and know nothing of
 * the grid.
 */
#include "V2D_Edge.h"

#include <ostream>

namespace V2D {

Edge::Edge(int direction, int type, const QColor & color, const std::vector<int> & range) :
	m_direction(direction),
	m_type(type),
	m_color(color)
{
	// A shorter list is not read at all, so the range stays at its zero defaults instead of being
	// filled in part.
	if (range.size() >= 4) {
		m_xStart = range[0];
		m_yStart = range[1];
		m_xEnd = range[2];
		m_yEnd = range[3];
	}
}


Edge::Edge(int direction, int type, const QColor & color, int xStart, int yStart, int xEnd, int yEnd) :
	m_direction(direction),
	m_type(type),
	m_xStart(xStart),
	m_yStart(yStart),
	m_xEnd(xEnd),
	m_yEnd(yEnd),
	m_color(color)
{
}


QString Edge::typeString() const {
	return edge_type_keyword(m_type);
}


void Edge::typeFromString(const QString & keyword) {
	// ET_None is written with the keyword of ET_OpenInterface, so a missing edge does not come
	// back as ET_None from its own text. Code that has to tell them apart needs type().
	if (keyword == QLatin1String("Boundary"))
		m_type = ET_Boundary;
	else if (keyword == QLatin1String("Contact"))
		m_type = ET_Contact;
	else if (keyword == QLatin1String("AssignmentInterface"))
		m_type = ET_AssignmentInterface;
	else if (keyword == QLatin1String("OpenInterface"))
		m_type = ET_OpenInterface;
	else
		m_type = ET_None;
}


QString Edge::directionString() const {
	return edge_direction_keyword(m_direction);
}


bool Edge::isValid() const {
	// Both ends are inclusive: columns 2..2 describe one cell and pass, columns 3..2 fail.
	return m_type != ET_None && m_xStart <= m_xEnd && m_yStart <= m_yEnd;
}


bool Edge::operator==(const Edge & other) const {
	// Leaving out the colour lets a stored edge match its drawn counterpart after colours have
	// changed.
	return m_direction == other.m_direction && m_type == other.m_type
			&& m_xStart == other.m_xStart && m_yStart == other.m_yStart
			&& m_xEnd == other.m_xEnd && m_yEnd == other.m_yEnd;
}


std::ostream & operator<<(std::ostream & out, const Edge & edge) {
	out << "### Edge\n";
	out << "Object Type: " << edge.typeString().toStdString() << "\n";
	out << "Edge: " << edge.directionString().toStdString() << "Edge\n";
	out << "  xStart: " << edge.xStart() << "\n";
	out << "  yStart: " << edge.yStart() << "\n";
	out << "  xEnd: " << edge.xEnd() << "\n";
	out << "  yEnd: " << edge.yEnd() << "\n";
	return out;
}


QString edge_type_keyword(int type) {
	switch (type) {
		case Edge::ET_Boundary:				return QStringLiteral("Boundary");
		case Edge::ET_Contact:				return QStringLiteral("Contact");
		case Edge::ET_AssignmentInterface:	return QStringLiteral("AssignmentInterface");
		// The default branch also covers ET_None.
		default:							return QStringLiteral("OpenInterface");
	}
}


QString edge_direction_keyword(int direction) {
	switch (direction) {
		case Edge::ED_Top:		return QStringLiteral("Top");
		case Edge::ED_Left:		return QStringLiteral("Left");
		case Edge::ED_Bottom:	return QStringLiteral("Bottom");
		default:				return QStringLiteral("Right");
	}
}


bool edge_direction_from_keyword(const QString & keyword, int & direction) {
	// The output parameter is written on a match alone, so a caller can preset a fallback
	// direction.
	if (keyword == QLatin1String("Top"))
		direction = Edge::ED_Top;
	else if (keyword == QLatin1String("Bottom"))
		direction = Edge::ED_Bottom;
	else if (keyword == QLatin1String("Left"))
		direction = Edge::ED_Left;
	else if (keyword == QLatin1String("Right"))
		direction = Edge::ED_Right;
	else
		return false;
	return true;
}

} // namespace V2D
