// Interfaces of the version-5 import, built from the boundary-condition selections, the walls
// of the boundary conditions and their short-wave absorption.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <HYGRION_Interface.h>

#include "ImportTestSupport.h"

namespace {

using test::block;
using test::errorLine;
using test::operator+;
using A = HYGRION::Assignment;
using IF = HYGRION::Interface;

// Covers columns x1 to x2 of row 0 and slice 0. Rows need no mirroring here, since the selections
// go directly into importInterfaces().
HYGRION::Range range(unsigned int x1, unsigned int x2) {
	HYGRION::Range r;
	r.set(x1, 0, 0, x2, 0, 0);
	return r;
}

/*! Two walls, Facade (south, vertical) and Roof (east, 30 degrees), and a wall Broken without
	inclination.
*/
const std::vector<std::string> WALLS =
	block("WALL_DATA", { "NAME = Facade", "ORIENTATION = 180 Deg", "INCLINATION = 90 Deg" })
	+ block("WALL_DATA", { "NAME = Roof", "ORIENTATION = 90 Deg", "INCLINATION = 30 Deg" })
	+ block("WALL_DATA", { "NAME = Broken", "ORIENTATION = 90 Deg", "INCLINATION = steep" });

/*! Heat and vapour exchange, two short-wave radiation conditions of different absorption, one
	of unreadable absorption.
*/
const std::vector<std::string> BOUNDARY_CONDITIONS =
	block("BOUND_COND", { "NAME = Heat", "TYPE = HEATCOND", "KIND = EXCHANGE" })
	+ block("BOUND_COND", { "NAME = Vapour", "TYPE = VAPDIFF", "KIND = EXCHANGE" })
	+ block("BOUND_COND", { "NAME = Sun", "TYPE = SHWRAD", "KIND = SUNRADM", "SURABSOR = 0.6 ---" })
	+ block("BOUND_COND", { "NAME = Bright sun", "TYPE = SHWRAD", "KIND = SUNRADM", "SURABSOR = 0.7 ---" })
	+ block("BOUND_COND", { "NAME = Grey sun", "TYPE = SHWRAD", "KIND = SUNRADM", "SURABSOR = 0.6" });

// Supplies by hand what importInterfaces() takes as input: the selections that the grid and
// assignment conversion collects, and the wall of each boundary condition. Results are read from
// two places in the project, the interface list and the assignments that refer to it by name.
class HyrProjectImportDialogInterfacesTest : public test::ImportTest {
protected:
	// A second call with the same location and range replaces the names instead of adding to them.
	// The order of the calls does not matter for the result, as the selections are ordered by
	// location and then range.
	void add(A::location_t location, const HYGRION::Range & r, const std::vector<std::string> & names) {
		m_selections[std::make_pair(location, r)] = names;
	}
	// The boundary conditions are the same in all tests; just the walls can be exchanged. Neither
	// m_selections nor m_walls is cleared, so a second call converts the same input again.
	void importInterfaces(const std::vector<std::string> & walls = WALLS) {
		m_dlg.importInterfaces(walls, BOUNDARY_CONDITIONS, m_selections, m_walls);
	}
	const std::vector<IF> & interfaces() { return m_dlg.project().m_conditions.m_interfaceList; }
	const std::vector<A> & assignments() { return m_dlg.project().m_assignments.m_assignmentList; }
	/*! Location, range and interface name of each assignment. */
	std::vector<std::string> assigned() {
		std::vector<std::string> result;
		for (const A & a : assignments()) {
			// EXPECT and not ASSERT, because an ASSERT macro returns without a value and does not
			// compile in a function that returns a vector.
			EXPECT_EQ(a.m_type, A::ST_INTERFACE);
			result.push_back(a.rangeAsString() + " -> " + a.m_referenceName);
		}
		return result;
	}

	HyrProjectImportDialog::BoundaryConditionSelections	m_selections;
	// Maps the name of a boundary condition to the name of its wall. A condition without an entry
	// has no wall, which is no error; an entry naming an undefined wall is one.
	std::map<std::string, std::string>					m_walls;
};

// Converts from whatever unit the parameter is stored in, so the tests can state angles in
// degrees.
double degrees(const KOR::Parameter & p) {
	return p.get_value(KOR::Unit("Deg"));
}

/*! The interface keeps the angles of a new interface: a vertical surface facing north. */
void expectNoWallAngles(const IF & i) {
	// Checked against a fresh interface and against fixed angles, so a changed default is noticed
	// as well.
	EXPECT_EQ(i.m_para[IF::P_ORIENTATION], IF().m_para[IF::P_ORIENTATION]);
	EXPECT_NEAR(degrees(i.m_para[IF::P_ORIENTATION]), 0, 1e-12);
	EXPECT_EQ(i.m_para[IF::P_INCLINATION], IF().m_para[IF::P_INCLINATION]);
	EXPECT_NEAR(degrees(i.m_para[IF::P_INCLINATION]), 90, 1e-12);
}


TEST_F(HyrProjectImportDialogInterfacesTest, EqualSelectionsShareOneInterface) {
	m_walls = { { "Heat", "Facade" }, { "Vapour", "Facade" } };
	// Location and range differ, but the names are the same and in the same order, and so is the
	// wall. The second selection therefore finds the interface made for the first and adds just an
	// assignment.
	add(A::SL_LEFT, range(0, 0), { "Heat", "Vapour" });
	add(A::SL_RIGHT, range(9, 9), { "Heat", "Vapour" });
	importInterfaces();

	ASSERT_EQ(interfaces().size(), 1u);
	const IF & i = interfaces()[0];
	EXPECT_EQ(i.m_name, "Facade");
	EXPECT_EQ(i.m_type, IF::IT_DETAILED);
	EXPECT_EQ(i.m_bcReferences, (std::vector<std::string>{ "Heat", "Vapour" }));
	EXPECT_EQ(i.m_para[IF::P_ORIENTATION].name, "Orientation");
	EXPECT_NEAR(degrees(i.m_para[IF::P_ORIENTATION]), 180, 1e-12);
	EXPECT_EQ(i.m_para[IF::P_ORIENTATION].IO_unit.name(), "Deg");
	EXPECT_EQ(i.m_para[IF::P_INCLINATION].name, "Inclination");
	EXPECT_NEAR(degrees(i.m_para[IF::P_INCLINATION]), 90, 1e-12);
	// Neither Heat nor Vapour is a short-wave condition, so the coefficient stays unset, seen from
	// its empty name.
	EXPECT_TRUE(i.m_para[IF::P_OUTDOOR_ADSORPTION_COEFFICIENT].name.empty());
	EXPECT_EQ(assigned(), (std::vector<std::string>{ "[0, 0, 0] - [0, 0, 0] : Left -> Facade",
													 "[9, 0, 0] - [9, 0, 0] : Right -> Facade" }));
	EXPECT_EQ(log(), "");
}


TEST_F(HyrProjectImportDialogInterfacesTest, OtherConditionsOfOneWallGetNumberedNames) {
	m_walls = { { "Heat", "Facade" }, { "Vapour", "Facade" }, { "Sun", "Roof" } };
	// Sharing a wall is not enough to share an interface: these three lists of references differ,
	// so three interfaces are made. Their names all come from Facade, and a name already taken
	// gets the next free number, hence Facade_1 and Facade_2.
	add(A::SL_LEFT, range(0, 0), { "Heat" });
	add(A::SL_LEFT, range(1, 1), { "Heat", "Vapour" });
	add(A::SL_LEFT, range(2, 2), { "Vapour" });
	// the later wall of a list gives name, orientation and inclination
	add(A::SL_TOP, range(0, 2), { "Heat", "Sun" });
	importInterfaces();

	ASSERT_EQ(interfaces().size(), 4u);
	EXPECT_EQ(interfaces()[0].m_name, "Facade");
	EXPECT_EQ(interfaces()[1].m_name, "Facade_1");
	EXPECT_EQ(interfaces()[2].m_name, "Facade_2");
	// TOP sorts behind LEFT, so this interface is the last. Heat leads to Facade and Sun to Roof;
	// Sun stands later in the list and its wall wins.
	const IF & roof = interfaces()[3];
	EXPECT_EQ(roof.m_name, "Roof");
	EXPECT_NEAR(degrees(roof.m_para[IF::P_ORIENTATION]), 90, 1e-12);
	EXPECT_NEAR(degrees(roof.m_para[IF::P_INCLINATION]), 30, 1e-12);
	// the absorption of the short-wave radiation condition
	EXPECT_EQ(roof.m_para[IF::P_OUTDOOR_ADSORPTION_COEFFICIENT].name, "OutdoorAdsorptionCoefficient");
	EXPECT_DOUBLE_EQ(roof.m_para[IF::P_OUTDOOR_ADSORPTION_COEFFICIENT].value, 0.6);
	EXPECT_EQ(assigned(), (std::vector<std::string>{ "[0, 0, 0] - [0, 0, 0] : Left -> Facade",
													 "[1, 0, 0] - [1, 0, 0] : Left -> Facade_1",
													 "[2, 0, 0] - [2, 0, 0] : Left -> Facade_2",
													 "[0, 0, 0] - [2, 0, 0] : Top -> Roof" }));
	EXPECT_EQ(log(), "");
}


TEST_F(HyrProjectImportDialogInterfacesTest, ConditionsWithoutWallNameTheInterfaceByItsRange) {
	// m_walls stays empty. The range is the same for both selections, and the location within the
	// name keeps the two interfaces apart.
	add(A::SL_LEFT, range(0, 0), { "Heat" });
	add(A::SL_RIGHT, range(0, 0), { "Heat", "Vapour" });
	importInterfaces();
	ASSERT_EQ(interfaces().size(), 2u);
	EXPECT_EQ(interfaces()[0].m_name, "[0, 0, 0] - [0, 0, 0] : Left");
	expectNoWallAngles(interfaces()[0]);
	EXPECT_EQ(interfaces()[1].m_name, "[0, 0, 0] - [0, 0, 0] : Right");
	EXPECT_EQ(log(), "");
}


TEST_F(HyrProjectImportDialogInterfacesTest, ProblemsAreLoggedAndTheInterfaceStays) {
	m_walls = { { "Heat", "Broken" }, { "Vapour", "Nowhere" } };
	// Sun sets 0.6, and Bright sun with 0.7 contradicts it. Grey sun repeats 0.6 but without a
	// unit, which makes the parameter invalid instead of equal.
	add(A::SL_LEFT, range(0, 0), { "Sun", "Bright sun", "Missing", "Grey sun" });
	// Heat gives the name Broken; the unknown wall of Vapour comes later but does not replace it.
	add(A::SL_RIGHT, range(0, 0), { "Heat", "Vapour", "" });
	importInterfaces();

	ASSERT_EQ(interfaces().size(), 2u);
	// the first absorption stays; references to missing conditions stay for the project check
	const IF & sun = interfaces()[0];
	EXPECT_DOUBLE_EQ(sun.m_para[IF::P_OUTDOOR_ADSORPTION_COEFFICIENT].value, 0.6);
	EXPECT_EQ(sun.m_bcReferences, (std::vector<std::string>{ "Sun", "Bright sun", "Missing", "Grey sun" }));
	// a wall without valid inclination gives neither angle, but its name; a nameless reference
	// could not be read again and is left out
	const IF & broken = interfaces()[1];
	EXPECT_EQ(broken.m_name, "Broken");
	expectNoWallAngles(broken);
	EXPECT_EQ(broken.m_bcReferences, (std::vector<std::string>{ "Heat", "Vapour" }));
	// Three messages for the LEFT selection, then three for RIGHT, in the order of the names. Sun
	// is the one name that causes none.
	EXPECT_EQ(log(),
			  errorLine("Parameter 'SURABSOR' in BC 'Bright sun' differs from previously defined adsorption coefficient "
						"for same surface/interface, skipped.")
			  + errorLine("Reference error (bc references from interace not in bc list)")
			  + errorLine("Invalid parameter 'SURABSOR' in BC 'Grey sun'")
			  + errorLine("Invalid/missing INCLINATION or ORIENTATION parameter in wall definition 'Broken'")
			  + errorLine("Unknown wall reference with name 'Nowhere' referenced from BC 'Vapour'")
			  + errorLine("Reference error (bc references from interace not in bc list)"));
}


TEST_F(HyrProjectImportDialogInterfacesTest, EmptyWallsSubsection) {
	m_walls = { { "Heat", "Facade" }, { "Vapour", "Facade" } };
	add(A::SL_LEFT, range(0, 0), { "Heat", "Vapour" });
	// Without walls the lookup fails once for each condition. The interface is still made and
	// takes its name from range and location, as if no wall had been given.
	importInterfaces(std::vector<std::string>());
	ASSERT_EQ(interfaces().size(), 1u);
	EXPECT_EQ(interfaces()[0].m_name, "[0, 0, 0] - [0, 0, 0] : Left");
	EXPECT_EQ(log(),
			  errorLine("Unknown wall reference with name 'Facade' referenced from BC 'Heat'")
			  + errorLine("Unknown wall reference with name 'Facade' referenced from BC 'Vapour'"));
}


TEST_F(HyrProjectImportDialogInterfacesTest, ReuseComparesParametersWithinRelativeTolerance) {
	// interfaces already in the project with the references of the selection, and the south
	// facade's orientation off by 1e-9 (reused) and by 1e-7 relative (not reused)
	for (double factor : { 1 + 1e-7, 1 + 1e-9 }) {
		IF i;
		// The limit 1 + 1e-8 lies between the two factors and serves just to tell them apart. The
		// orientations are 180.000018 and 180.00000018 degrees.
		i.m_name = factor > 1 + 1e-8 ? "Off" : "Near";
		i.m_type = IF::IT_DETAILED;
		i.m_bcReferences = { "Heat" };
		i.m_para[IF::P_ORIENTATION].set("Orientation", 180 * factor, KOR::Unit("Deg"));
		i.m_para[IF::P_INCLINATION].set("Inclination", 90, KOR::Unit("Deg"));
		m_dlg.project().m_conditions.m_interfaceList.push_back(i);
	}
	m_walls = { { "Heat", "Facade" } };
	add(A::SL_LEFT, range(0, 0), { "Heat" });
	importInterfaces();
	// Still the two interfaces from the loop. The assignment refers to "Near" although the wall is
	// called Facade, so the name plays no part in the comparison.
	EXPECT_EQ(interfaces().size(), 2u);
	EXPECT_EQ(assigned(), (std::vector<std::string>{ "[0, 0, 0] - [0, 0, 0] : Left -> Near" }));

	// the same value in another unit is another interface (the unit table's radian is 57.2958 Deg)
	m_dlg.project() = HYGRION::Project();
	// m_selections and m_walls keep their content from above; only the project was replaced.
	IF rad;
	rad.m_name = "Facade";
	rad.m_type = IF::IT_DETAILED;
	rad.m_bcReferences = { "Heat" };
	rad.m_para[IF::P_ORIENTATION].set("Orientation", 180 / 57.2958, KOR::Unit("Rad"));
	rad.m_para[IF::P_INCLINATION].set("Inclination", 90, KOR::Unit("Deg"));
	m_dlg.project().m_conditions.m_interfaceList.push_back(rad);
	// Makes sure that the angle really is 180 degrees, about 3.1416 Rad, so that the unit alone is
	// left as the reason for not reusing the interface.
	ASSERT_NEAR(degrees(rad.m_para[IF::P_ORIENTATION]), 180, 1e-12);
	importInterfaces();
	ASSERT_EQ(interfaces().size(), 2u);
	// The name Facade is taken by the interface in radians, so the new one is numbered.
	EXPECT_EQ(interfaces()[1].m_name, "Facade_1");
}

} // namespace
