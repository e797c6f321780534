#ifndef Geometry3DFixtureH
#define Geometry3DFixtureH

#include <string>
#include <vector>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

/*! \file Geometry3DFixture.h
	Small three-dimensional projects for the 3D geometry tests and for the program that writes
	the X3D and glTF files which the python read-back scripts check.
*/

namespace geometry3dtest {

/*! An assignment of 'type' at 'location' to the box (x1, y1, z1)-(x2, y2, z2). */
inline HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, HYGRION::Assignment::location_t location,
									  const std::string & name, unsigned int x1, unsigned int y1, unsigned int z1,
									  unsigned int x2, unsigned int y2, unsigned int z2)
{
	HYGRION::Assignment a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	return a;
}

/*! A material assignment at location Element. */
inline HYGRION::Assignment material(const std::string & name, unsigned int x1, unsigned int y1, unsigned int z1,
									unsigned int x2, unsigned int y2, unsigned int z2)
{
	return assignment(HYGRION::Assignment::ST_MATERIAL, HYGRION::Assignment::SL_ELEMENT, name, x1, y1, z1, x2, y2, z2);
}

/*! An output at the point (x, y, z) in metres (its range is left at element 0). */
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
	ref.m_filename = KOR::Path("${Material Database}/mat.m6");
	ref.m_color = color;
	return ref;
}

/*! A project with these widths (in m) and no assignments. */
inline HYGRION::Project gridProject(const std::vector<double> & x, const std::vector<double> & y,
									const std::vector<double> & z)
{
	HYGRION::Project p;
	p.m_discretization.m_xSteps.set(static_cast<unsigned int>(x.size()), 0, "m");
	p.m_discretization.m_ySteps.set(static_cast<unsigned int>(y.size()), 0, "m");
	p.m_discretization.m_zSteps.set(static_cast<unsigned int>(z.size()), 0, "m");
	p.m_discretization.m_xSteps.m_data = x;
	p.m_discretization.m_ySteps.m_data = y;
	p.m_discretization.m_zSteps.m_data = z;
	return p;
}

/*! 2 x 2 x 2 elements of 0.1 m: material "A" on column 0, "B" on column 1, interface "Outside"
	on the Left side of column 0, output "Flux" on the Top side of the whole grid.
	Expected: 2 material boxes (the merge joins each column), 1 interface rectangle.
*/
inline HYGRION::Project smallProject() {
	using HYGRION::Assignment;
	HYGRION::Project p = gridProject({0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1});
	p.m_materials.m_materialReferences = {
		materialReference("A", KOR::Color(200, 40, 40)),
		materialReference("B", KOR::Color(40, 40, 200))
	};
	p.m_assignments.m_assignmentList = {
		material("A", 0, 0, 0, 0, 1, 1),
		material("B", 1, 0, 0, 1, 1, 1),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 1, 1),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_TOP, "Flux", 0, 1, 0, 1, 1, 1)
	};
	return p;
}

/*! 6 x 5 x 4 elements with column widths in mm (50, 60, ... 100 mm), rows and slices in m.
	Twelve materials (among them names that are no X3D identifiers and one named like an
	interface) filled in per element by a fixed pattern, interfaces on all six sides of the
	grid (one of them assigned twice, one named like a material), conditions and outputs.
*/
inline HYGRION::Project generatedProject() {
	using HYGRION::Assignment;
	HYGRION::Project p;
	HYGRION::Disc & d = p.m_discretization;
	d.m_xSteps.set(6, 0, "mm");
	d.m_xSteps.m_data = {50, 60, 70, 80, 90, 100};
	d.m_ySteps.set(5, 0, "m");
	d.m_ySteps.m_data = {0.02, 0.04, 0.06, 0.08, 0.1};
	d.m_zSteps.set(4, 0, "m");
	d.m_zSteps.m_data = {0.5, 0.25, 0.125, 0.0625};
	const std::vector<std::string> names = {
		"Brick", "Lime plaster", "Masonry [101]", "O'Brien & Co", "<Mortar>", "2nd layer",
		"Ziegel \xC3\xA4lter", "Insulation", "Concrete", "Wood-fibre.board", "Outside", "Gypsum"
	};
	for (std::size_t i = 0; i < names.size(); ++i)
		p.m_materials.m_materialReferences.push_back(materialReference(
			names[i], KOR::Color(static_cast<int>(20 * i), static_cast<int>(255 - 20 * i), static_cast<int>(7 * i))));
	std::vector<Assignment> & list = p.m_assignments.m_assignmentList;
	for (unsigned int z = 0; z < 4; ++z)
		for (unsigned int y = 0; y < 5; ++y)
			for (unsigned int x = 0; x < 6; ++x)
				list.push_back(material(names[(x / 2 + 3 * (y / 2) + 2 * z) % 12], x, y, z, x, y, z));
	list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 4, 3));
	list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Inside & room", 5, 0, 0, 5, 4, 3));
	list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_BOTTOM, "Ground", 0, 0, 0, 5, 0, 1));
	list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_BOTTOM, "Ground", 0, 0, 2, 5, 0, 3));
	list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, "Roof", 0, 4, 0, 5, 4, 3));
	list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_BACK, "Neighbour", 0, 0, 0, 5, 4, 0));
	list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_FRONT, "Street's side", 0, 0, 3, 5, 4, 3));
	list.push_back(assignment(Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Joint", 2, 0, 0, 2, 4, 3));
	list.push_back(assignment(Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Wet", 0, 0, 0, 1, 4, 3));
	list.push_back(assignment(Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Heater", 3, 2, 1, 3, 2, 2));
	list.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "T", 0, 0, 0, 5, 4, 3));
	list.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_LEFT, "Flux", 0, 0, 0, 0, 4, 3));
	list.push_back(coordinateOutput("Probe", 0.1, 0.1, 0.1));
	return p;
}

} // namespace geometry3dtest

#endif // Geometry3DFixtureH
