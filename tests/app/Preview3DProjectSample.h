#ifndef Preview3DProjectSampleH
#define Preview3DProjectSampleH

#include <algorithm>
#include <vector>

#include "Geometry3DFixture.h"

/*! \file Preview3DProjectSample.h
	A small 3D project with conditions and outputs of every kind, for the 3D preview dialog's
	tests and its gallery.
*/

namespace preview3dtest {

using geometry3dtest::assignment;

/*! 4 x 2 x 2 elements: columns 0.25 m, rows 0.5 m, slices 1 m. Materials "Brick" (columns 0
	and 1) and "Insulation" (2 and 3), interface "Outside" on the Left side, contact condition
	"Joint" between the materials, initial condition "Wet" on column 0 and field condition
	"Heater" on column 3.
	Outputs: "Temp" on three element ranges and on two sides; "Probe" at (0.125, 0, 1.5);
	"Many" on eight single elements; "Six" on six.
*/
inline HYGRION::Project outputProject() {
	using HYGRION::Assignment;
	HYGRION::Project p = geometry3dtest::gridProject({0.25, 0.25, 0.25, 0.25}, {0.5, 0.5}, {1, 1});
	p.m_materials.m_materialReferences = {
		geometry3dtest::materialReference("Brick", KOR::Color(180, 60, 40)),
		geometry3dtest::materialReference("Insulation", KOR::Color(230, 220, 90))
	};
	std::vector<Assignment> & list = p.m_assignments.m_assignmentList;
	list = {
		geometry3dtest::material("Brick", 0, 0, 0, 1, 1, 1),
		geometry3dtest::material("Insulation", 2, 0, 0, 3, 1, 1),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 1, 1),
		assignment(Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Joint", 1, 0, 0, 1, 1, 1),
		assignment(Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Wet", 0, 0, 0, 0, 1, 1),
		assignment(Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Heater", 3, 0, 0, 3, 1, 1),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Temp", 0, 0, 0, 0, 0, 0),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_TOP, "Temp", 0, 1, 0, 3, 1, 1),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Temp", 1, 0, 0, 1, 1, 0),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_FRONT, "Temp", 0, 0, 1, 3, 1, 1),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Temp", 2, 0, 1, 3, 1, 1),
		geometry3dtest::coordinateOutput("Probe", 0.125, 0, 1.5)
	};
	for (unsigned int i = 0; i < 8; ++i)
		list.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Many", i % 4, 0, i / 4, i % 4, 0, i / 4));
	for (unsigned int i = 0; i < 6; ++i)
		list.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Six", i % 4, 1, i / 4, i % 4, 1, i / 4));
	return p;
}

/*! The project without its output assignments. */
inline HYGRION::Project projectWithoutOutputs() {
	HYGRION::Project p = outputProject();
	std::vector<HYGRION::Assignment> & list = p.m_assignments.m_assignmentList;
	list.erase(std::remove_if(list.begin(), list.end(), [](const HYGRION::Assignment & a) {
		return a.m_type == HYGRION::Assignment::ST_OUTPUT;
	}), list.end());
	return p;
}

} // namespace preview3dtest

#endif // Preview3DProjectSampleH
