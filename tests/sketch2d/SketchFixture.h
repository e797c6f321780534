#ifndef SketchFixtureH
#define SketchFixtureH

#include <map>
#include <string>

#include <QColor>
#include <QString>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include <V2D_ConstructionData2D.h>

/*! \file SketchFixture.h
	The small two-dimensional project that the construction sketch tests share (grid, sketch
	data, settings, measurement chains, scene, sketch dialog).

	Grid: 3 columns of 0.1, 0.2 and 0.3 m (100, 200, 300 mm), 2 rows of 0.05 and 0.1 m (50,
	100 mm), one slice of 1 m. Cells (column, row), row 0 at the bottom:

	           x = 0 mm     100 mm              300 mm                 600 mm
	   150 mm  +------------+-------------------+----------------------+
	           |  Brick     |  Brick            |  Insulation          |
	   row 1   |            |  [Heater]         |  [MoistureMass]      |
	    50 mm  +============+===================+======================+  <- Joint (contact, Top of row 0)
	   row 0   |  Brick     |  Brick  * Sensor  |  Insulation          |
	           |            |         (150, 20) |  [MoistureMass]      |
	     0 mm  +------------+-------------------+----------------------+
	           ^ Outside (interface, Left of column 0)

	Material references (colour from the project, opaque):
	- "Brick"       #b22222, assigned as two rows (0..1, 0) and (0..1, 1), which the
	                simplification merges into (0, 0, 1, 1);
	- "Insulation"  #ffd700, assigned to (2, 0, 2, 1).
	Assignments, in project order:
	 1. Material "Brick" at Element (0, 0)-(1, 0)
	 2. Material "Brick" at Element (0, 1)-(1, 1)
	 3. Material "Insulation" at Element (2, 0)-(2, 1)
	 4. Interface "Outside" at Left of (0, 0)-(0, 1)             -> Edge(Left, Boundary, 0, 0, 0, 1)
	 5. ContactCondition "Joint" at Top of (0, 0)-(2, 0)        -> Edge(Top, Contact, 0, 0, 2, 0)
	 6. FieldCondition "Heater" at Element (1, 1)-(1, 1)       -> field-condition area (1, 1, 1, 1)
	 7. Output "MoistureMass" at Element (2, 0)-(2, 1)         -> output area (2, 0, 2, 1)
	 8. Output "Sensor" at Coordinate (0.15, 0.02, 0.5) m      -> output area (1, 0, 1, 0)
	No initial condition is assigned.

	Colours of the definitions (fixtureConstructionData() sets them as a report does):
	interface "Outside" #0000ff, contact "Joint" #008000, field condition "Heater" #ff8c00,
	outputs "MoistureMass" #800080 and "Sensor" #00ced1; the outputs' quantities and units
	"Moisture mass density" kg/m3 and "Temperature" C.
*/

namespace sketchtest {

/*! An assignment of 'type' at 'location' to the columns x1..x2 and rows y1..y2 of slice 0. */
inline HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, HYGRION::Assignment::location_t location,
									  const std::string & name, unsigned int x1, unsigned int y1, unsigned int x2,
									  unsigned int y2)
{
	HYGRION::Assignment a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}

/*! An output at the point (x, y, z) in metres. */
inline HYGRION::Assignment coordinateOutput(const std::string & name, double x, double y, double z) {
	HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
	a.m_location = HYGRION::Assignment::SL_COORDINATE;
	a.m_referenceName = name;
	a.m_x = x;
	a.m_y = y;
	a.m_z = z;
	return a;
}

/*! A material reference of that name and colour. */
inline HYGRION::MaterialReference materialReference(const std::string & name, const KOR::Color & color) {
	HYGRION::MaterialReference ref;
	ref.m_displayName = name;
	ref.m_filename = KOR::Path("${Material Database}/" + name + ".m6");
	ref.m_color = color;
	return ref;
}

/*! The project of the file description. */
inline HYGRION::Project fixtureProject() {
	using HYGRION::Assignment;
	HYGRION::Project p;
	p.m_discretization.m_xSteps.m_data = { 0.1, 0.2, 0.3 };
	p.m_discretization.m_ySteps.m_data = { 0.05, 0.1 };
	p.m_discretization.m_zSteps.m_data = { 1.0 };
	p.m_materials.m_materialReferences = {
		materialReference("Brick", KOR::Color(0xb2, 0x22, 0x22)),
		materialReference("Insulation", KOR::Color(0xff, 0xd7, 0x00))
	};
	p.m_assignments.m_assignmentList = {
		assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 1, 0),
		assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 1, 1, 1),
		assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Insulation", 2, 0, 2, 1),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 1),
		assignment(Assignment::ST_CONTACTCOND, Assignment::SL_TOP, "Joint", 0, 0, 2, 0),
		assignment(Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Heater", 1, 1, 1, 1),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "MoistureMass", 2, 0, 2, 1),
		coordinateOutput("Sensor", 0.15, 0.02, 0.5)
	};
	return p;
}

/*! The fixture's colours of the five definition kinds, by kind. */
inline std::map<QString, QColor> interfaceColors() { return { { "Outside", QColor("#0000ff") } }; }
inline std::map<QString, QColor> contactConditionColors() { return { { "Joint", QColor("#008000") } }; }
inline std::map<QString, QColor> fieldConditionColors() { return { { "Heater", QColor("#ff8c00") } }; }
inline std::map<QString, QColor> outputColors() {
	return { { "MoistureMass", QColor("#800080") }, { "Sensor", QColor("#00ced1") } };
}

/*! The extract of 'project' (simplified materials) with the fixture's definition colours and
	output quantities, as a report fills it.
*/
inline V2D::ConstructionData2D constructionData(const HYGRION::Project & project) {
	V2D::ConstructionData2D data(&project, true);
	data.setInterfaceColors(interfaceColors());
	data.setContactConditionColors(contactConditionColors());
	data.setFieldConditionColors(fieldConditionColors());
	data.setOutputColors(outputColors());
	data.m_outputQuantities = { { "MoistureMass", "Moisture mass density" }, { "Sensor", "Temperature" } };
	data.m_outputUnits = { { "MoistureMass", "kg/m3" }, { "Sensor", "C" } };
	return data;
}

/*! The extract of the fixture project. */
inline V2D::ConstructionData2D fixtureConstructionData() {
	return constructionData(fixtureProject());
}

} // namespace sketchtest

#endif // SketchFixtureH
