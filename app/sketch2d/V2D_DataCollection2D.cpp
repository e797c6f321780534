/*
 * Converts the assignments of a project extract into flat lists that a scene can draw. The
 * constructor does the conversion once: materials, interfaces and contact conditions go through
 * addAssignment(), while field conditions, initial conditions and outputs go through
 * toAreaAssignment(), which needs the finished grid to turn coordinates into cells. Later calls
 * append to, filter or search these lists, and the list order decides which record a search
 * returns.
 */
#include "V2D_DataCollection2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QCoreApplication>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Assignment.h>

#include "V2D_ConstructionData2D.h"

namespace V2D {

namespace {

/*! xStart, yStart, xEnd, yEnd of an assignment (z dropped); an index marking an unused element
	becomes -1.
*/
std::vector<int> rangeOf(const HYGRION::Assignment & a) {
	return { static_cast<int>(a.m_range.x1), static_cast<int>(a.m_range.y1),
			 static_cast<int>(a.m_range.x2), static_cast<int>(a.m_range.y2) };
}

} // namespace


// The grid is initialised first because toAreaAssignment() reads its column and row widths while
// the lists below are filled. An exception from addAssignment() leaves the constructor, so no
// half-filled collection comes into being.
DataCollection2D::DataCollection2D(const ConstructionData2D & data, bool onScreen) :
	m_grid(data.m_xSteps, data.m_ySteps, !onScreen),
	m_outputColors(data.m_outputColors),
	m_fieldConditionColors(data.m_fieldConditionColors),
	m_initialConditionColors(data.m_initialConditionColors)
{
	using HYGRION::Assignment;
	for (const Assignment & a : data.m_assignments[Assignment::ST_MATERIAL])
		addAssignment(data.m_materialColors, QString::fromStdString(a.m_referenceName), rangeOf(a), a.m_type, a.m_location);
	for (const Assignment & a : data.m_assignments[Assignment::ST_INTERFACE])
		addAssignment(data.m_interfaceColors, QString::fromStdString(a.m_referenceName), rangeOf(a), a.m_type, a.m_location);
	for (const Assignment & a : data.m_assignments[Assignment::ST_CONTACTCOND])
		addAssignment(data.m_contactConditionColors, QString::fromStdString(a.m_referenceName), rangeOf(a), a.m_type,
					  a.m_location);

	// Pairs each area type with its target list, so that one loop serves all three.
	const std::pair<Assignment::type_t, std::vector<AreaAssignment> *> areaLists[] = {
		{ Assignment::ST_FIELDCOND, &m_fieldConditionAreas },
		{ Assignment::ST_INITIALCOND, &m_initialConditionAreas },
		{ Assignment::ST_OUTPUT, &m_outputAreas }
	};
	for (const auto & [type, areas] : areaLists) {
		for (const Assignment & a : data.m_assignments[type]) {
			const AreaAssignment area = toAreaAssignment(a);
			// Records without a usable cell range are dropped here, so a coordinate left of or
			// below the grid origin produces no area.
			if (area.m_valid)
				areas->push_back(area);
		}
	}
}


AreaAssignment DataCollection2D::toAreaAssignment(const HYGRION::Assignment & assignment) const {
	AreaAssignment area;
	area.m_name = QString::fromStdString(assignment.m_referenceName);
	area.m_type = assignment.m_type;
	area.m_location = assignment.m_location;
	const int location = static_cast<int>(assignment.m_location);
	// The range test relies on the side constants lying between SL_LEFT and SL_FRONT without other
	// locations among them.
	if (location >= HYGRION::Assignment::SL_LEFT && location <= HYGRION::Assignment::SL_FRONT) {
		KOR::KOR_Message(QCoreApplication::translate("V2D::DataCollection2D", "Ignoring area assignment '%1' with "
													 "side-based location in 2D view.").arg(area.m_name).toStdString(),
						 KOR::MSG_WARNING, "[V2D::DataCollection2D::toAreaAssignment]", -1);
	}
	else if (location == HYGRION::Assignment::SL_COORDINATE) {
		const int i = elementIndex(m_grid.columnWidths(), assignment.m_x);
		const int j = elementIndex(m_grid.rowWidths(), assignment.m_y);
		if (i >= 0 && j >= 0) {
			// A point becomes a range of one cell, because both ends are inclusive.
			area.m_xStart = area.m_xEnd = i;
			area.m_yStart = area.m_yEnd = j;
			area.m_valid = true;
		}
	}
	else {
		const std::vector<int> range = rangeOf(assignment);
		area.m_xStart = range[0];
		area.m_yStart = range[1];
		area.m_xEnd = range[2];
		area.m_yEnd = range[3];
		area.m_valid = true;
	}
	return area;
}


int DataCollection2D::elementIndex(const std::vector<double> & widths, double coordinate) const {
	if (widths.empty())
		return -1;
	// Metres become millimetres, the unit of the widths. With widths 100 and 50, the coordinate
	// 0.1 gives 100, which equals the first border and yields index 0; 0.12 gives 120 and yields
	// index 1; 0.2 gives 200, passes both borders and yields the last index, 1.
	const double c = coordinate * 1000;
	// The negated comparison also catches a value that is not a number, for which every comparison
	// is false.
	if (!(c >= 0))
		return -1;
	double sum = 0;
	for (std::size_t i = 0; i < widths.size(); ++i) {
		sum += widths[i];
		// The tolerance absorbs rounding in the running sum and in the conversion, so that a point
		// on a border does not slip into the next element.
		if (c < sum || std::fabs(c - sum) < 1e-9)
			return static_cast<int>(i);
	}
	return static_cast<int>(widths.size()) - 1;
}


void DataCollection2D::addAssignment(const std::map<QString, QColor> & colors, const QString & name,
									 const std::vector<int> & range, int type, int location)
{
	using HYGRION::Assignment;
	if (type == Assignment::ST_MATERIAL) {
		if (location != Assignment::SL_ELEMENT)
			return;
		// A material without a known colour leaves no record, unlike an edge, which falls back to
		// black below.
		const auto it = colors.find(name);
		if (it != colors.end())
			m_materialAssignments.push_back(MaterialAssignment(name, it->second, range));
	}
	else if (type == Assignment::ST_INTERFACE || type == Assignment::ST_CONTACTCOND) {
		const auto it = colors.find(name);
		const QColor color = it != colors.end() ? it->second : QColor(Qt::black);
		int direction = 0;
		switch (location) {
			case Assignment::SL_LEFT:	direction = Edge::ED_Left; break;
			case Assignment::SL_RIGHT:	direction = Edge::ED_Right; break;
			case Assignment::SL_BOTTOM:	direction = Edge::ED_Bottom; break;
			case Assignment::SL_TOP:	direction = Edge::ED_Top; break;
			default:
				// Sides other than these four end here as well, since the sketch plane has no edge
				// for them.
				throw std::runtime_error("Interface without direction!");
		}
		const int edgeType = type == Assignment::ST_INTERFACE ? Edge::ET_Boundary : Edge::ET_Contact;
		m_edges.push_back(Edge(direction, edgeType, color, range));
	}
}


void DataCollection2D::addMaterialAssignment(const MaterialAssignment & materialAssignment) {
	m_materialAssignments.push_back(materialAssignment);
}


void DataCollection2D::addEdge(const Edge & edge) {
	m_edges.push_back(edge);
}


void DataCollection2D::removeGeneratedEdges() {
	// remove_if() moves the kept edges forward in their order, and erase() then cuts off the rest.
	// References into the edge list do not survive this.
	m_edges.erase(std::remove_if(m_edges.begin(), m_edges.end(),
								 [](const Edge & e) {
									 return e.type() == Edge::ET_AssignmentInterface || e.type() == Edge::ET_OpenInterface;
								 }),
				  m_edges.end());
}


void DataCollection2D::addAreaAssignment(const AreaAssignment & area) {
	switch (area.m_type) {
		case HYGRION::Assignment::ST_FIELDCOND:		m_fieldConditionAreas.push_back(area); break;
		case HYGRION::Assignment::ST_INITIALCOND:	m_initialConditionAreas.push_back(area); break;
		case HYGRION::Assignment::ST_OUTPUT:		m_outputAreas.push_back(area); break;
		default: break;
	}
}


void DataCollection2D::setMarkedAreas(const std::vector<MarkedArea> & markedAreas) {
	m_markedAreas = markedAreas;
}


MaterialAssignment DataCollection2D::findMaterialAssignment(int xStart, int yStart, int xEnd, int yEnd) const {
	// A linear search that returns a copy, so the result stays usable when the list changes later.
	for (const MaterialAssignment & m : m_materialAssignments) {
		if (m.m_xStart == xStart && m.m_yStart == yStart && m.m_xEnd == xEnd && m.m_yEnd == yEnd)
			return m;
	}
	return MaterialAssignment();
}


Edge DataCollection2D::findEdge(int xStart, int yStart, int xEnd, int yEnd, int direction) const {
	for (const Edge & e : m_edges) {
		// The direction belongs to the key because one cell range can carry an edge on each of its
		// sides.
		if (e.xStart() == xStart && e.yStart() == yStart && e.xEnd() == xEnd && e.yEnd() == yEnd
				&& e.direction() == direction)
			return e;
	}
	return Edge();
}

} // namespace V2D
