#ifndef V2D_DataCollection2DH
#define V2D_DataCollection2DH

#include <map>
#include <vector>

#include <QColor>
#include <QString>

#include "V2D_AreaAssignment.h"
#include "V2D_Edge.h"
#include "V2D_MarkedArea.h"
#include "V2D_MaterialAssignment.h"
#include "V2D_SketchGrid.h"

namespace HYGRION {
class Assignment;
}

namespace V2D {

class ConstructionData2D;

/*! The drawing data of a construction sketch, built from a project extract
	(ConstructionData2D): the grid in millimetres, the material rectangles, the edges of
	interfaces and contact conditions, the rectangles of field conditions, initial conditions
	and outputs with their colours, and marked areas.

	Owned by whoever builds it (the sketch widget, the report item) and handed to the sketch
	scene by pointer: it must outlive the scene. After construction only addEdge() and
	removeGeneratedEdges() (edges the scene generates), setMarkedAreas() and, for tests and
	tools, addMaterialAssignment() and addAreaAssignment() change it.
*/
class DataCollection2D {
public:
	/*! Builds the drawing data from 'data'. On screen the grid is not mirrored (the view turns
		its y axis upwards), a printed sketch ('onScreen' false) is mirrored.
		Throws std::runtime_error "Interface without direction!" for an interface or contact
		condition that is not assigned to a side (Left, Right, Bottom, Top).
	*/
	DataCollection2D(const ConstructionData2D & data, bool onScreen);

	/*! The rectangle of a field-condition, initial-condition or output assignment:
		- at an element range: that range (not compared with the grid), valid;
		- at a coordinate: the cell holding the point, valid when the point lies in the grid's
		  column and row span (x and y not negative; beyond the far end counts as the last
		  cell), else invalid without message;
		- at a side (Left ... Front): invalid, with the warning "Ignoring area assignment '%1'
		  with side-based location in 2D view.".
	*/
	AreaAssignment toAreaAssignment(const HYGRION::Assignment & assignment) const;

	/*! The index of the element that holds 'coordinate' (in metres) along one direction with
		the element 'widths' in millimetres: the first whose far border is not below the
		coordinate (a coordinate on a border belongs to the lower element, within 1e-9 mm), the
		last one for a coordinate beyond the far end; -1 for an empty list and for a negative
		coordinate (or one that is not a number).
	*/
	int elementIndex(const std::vector<double> & widths, double coordinate) const;

	/*! Adds the material record or the edge of one assignment:
		- type Material at location Element: a material record when 'colors' holds the name,
		  else nothing;
		- type Interface or ContactCondition: an edge of type Boundary or Contact on the side
		  given by the location, coloured by 'colors' (black for an unknown name); throws
		  std::runtime_error "Interface without direction!" when the location is no side;
		- anything else: nothing.
		'range' holds xStart, yStart, xEnd, yEnd.
	*/
	void addAssignment(const std::map<QString, QColor> & colors, const QString & name, const std::vector<int> & range,
					   int type, int location);

	/*! Appends a material record; duplicates are not looked for. */
	void addMaterialAssignment(const MaterialAssignment & materialAssignment);
	/*! Appends an edge; duplicates are not looked for. */
	void addEdge(const Edge & edge);
	/*! Removes the edges between materials and the open material sides (types
		AssignmentInterface and OpenInterface), which the scene generates on every build;
		interfaces and contact conditions stay, in their order.
	*/
	void removeGeneratedEdges();

	/*! Appends an area record to the list of its assignment type (field condition, initial
		condition or output), valid or not; records of other types are ignored. The records built
		from a project are all valid.
	*/
	void addAreaAssignment(const AreaAssignment & area);

	/*! Replaces the marked areas. */
	void setMarkedAreas(const std::vector<MarkedArea> & markedAreas);
	const std::vector<MarkedArea> & markedAreas() const { return m_markedAreas; }

	/*! The first material record, in list order, with exactly this range; a record with empty
		name, invalid colour and range 0 0 0 0 when there is none.
	*/
	MaterialAssignment findMaterialAssignment(int xStart, int yStart, int xEnd, int yEnd) const;
	/*! The first edge, in list order, with exactly this range and direction (the type is not
		compared); an edge of direction Top, type None, range 0 0 0 0 and an invalid colour when
		there is none.
	*/
	Edge findEdge(int xStart, int yStart, int xEnd, int yEnd, int direction) const;

	/*! True when the grid has at least one column and one row. */
	bool isValid() const { return !m_grid.isEmpty(); }

	const SketchGrid & grid() const { return m_grid; }
	const std::vector<MaterialAssignment> & materialAssignments() const { return m_materialAssignments; }
	const std::vector<Edge> & edges() const { return m_edges; }
	const std::vector<AreaAssignment> & outputAreas() const { return m_outputAreas; }
	const std::vector<AreaAssignment> & fieldConditionAreas() const { return m_fieldConditionAreas; }
	const std::vector<AreaAssignment> & initialConditionAreas() const { return m_initialConditionAreas; }
	const std::map<QString, QColor> & outputColors() const { return m_outputColors; }
	const std::map<QString, QColor> & fieldConditionColors() const { return m_fieldConditionColors; }
	const std::map<QString, QColor> & initialConditionColors() const { return m_initialConditionColors; }

private:
	/*! Grid in millimetres. */
	SketchGrid						m_grid;
	/*! One per material assignment with a known colour. */
	std::vector<MaterialAssignment>	m_materialAssignments;
	/*! Interface and contact-condition sides, then the edges the scene adds. */
	std::vector<Edge>				m_edges;
	/*! Valid output assignments. */
	std::vector<AreaAssignment>		m_outputAreas;
	/*! Valid field-condition assignments. */
	std::vector<AreaAssignment>		m_fieldConditionAreas;
	/*! Valid initial-condition assignments. */
	std::vector<AreaAssignment>		m_initialConditionAreas;
	/*! Output name to colour. */
	std::map<QString, QColor>		m_outputColors;
	/*! Field condition name to colour. */
	std::map<QString, QColor>		m_fieldConditionColors;
	/*! Initial condition name to colour. */
	std::map<QString, QColor>		m_initialConditionColors;
	/*! Highlighted areas of a printed sketch; empty until set. */
	std::vector<MarkedArea>			m_markedAreas;
};

} // namespace V2D

#endif // V2D_DataCollection2DH
