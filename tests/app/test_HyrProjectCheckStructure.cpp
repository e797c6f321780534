/*
 * Builds small projects in memory, runs steps of the project check on them and compares the
 * findings that come back. Where a test is driven by a table, its loop builds a fresh project per
 * row, calls the check, reduces the result with idsAndNames and compares it with the row's list.
 * The same result then goes to objectSeverityFaults, which must give an empty string. Single
 * projects are compared in full through describeSingle, which pins severities, texts and
 * explanation lines. The builder functions share no state, so what one row changes can't reach the
 * next. The last test adds faults to a fixture that gave no findings and pins the order in which
 * checkProject reports them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <KOR_Constants.h>
#include <KOR_Path.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>
#include <HYGRION_Range.h>
#include <HYGRION_Schedule.h>
#include <HYGRION_SolverSettings.h>

#include <HM_Model.h>

#include "AppTestSupport.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"
#include "ProjectCheckTestSupport.h"
#include "TestMessageCapture.h"

// The checks of the project's structure: interfaces, assignments, grid, references, names,
// pipe connections, schedules and outputs. Fixtures are small projects built in code.

namespace {

using HYGRION::Assignment;
using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::Interface;
using M = HyrProjectCheckMessage;
using O = HyrProjectCheckObject;
using E = HyrProjectCheckExplanation;

// The largest 32-bit value, so as an index it lies beyond the end of the small grids used here.
// Adding 1 to it wraps round to 0, and a range from UNSET to UNSET has its start not after its
// end, so neither an "end + 1" comparison nor a test of start against end would refuse it.
const unsigned int UNSET = 0xFFFFFFFFu;

/*! "id name" per message of the result, in order: enough to compare what and on which object. */
std::vector<std::string> idsAndNames(const std::vector<O> & result) {
	// An object with two messages gives two entries with the same name. An object without messages
	// gives none, so an empty list alone doesn't prove that the result holds no objects.
	std::vector<std::string> v;
	for (const O & o : result)
		for (const M & m : o.m_messages)
			v.push_back(m.m_id.toStdString() + " " + o.m_name.toStdString());
	return v;
}

/*! Everything of the one object of a result, one line each: category, object severity, name;
	then per message its severity, id and text, and its lines as "kind: text".
*/
std::string describeSingle(const std::vector<O> & result) {
	// A result of another size gives a short text such as "0 objects" instead of stopping the
	// test, so the comparison in the caller fails and shows the count. Callers with several
	// findings pass a list of one element, as in { result[0] }, and must have asserted the size
	// before they index.
	if (result.size() != 1)
		return std::to_string(result.size()) + " objects";
	const O & o = result[0];
	// Category and severity are written as the numbers of their enumerators, so the expected
	// strings depend on the numeric values. "2 3 Wall" stands for category 2, severity 3, name
	// Wall. In the strings below 3 goes with errors and 1 with warnings. Renumbering either
	// enumeration breaks these strings even if the check behaves as before.
	std::string s = std::to_string(o.m_category) + " " + std::to_string(o.m_severity) + " " + o.m_name.toStdString() + "\n";
	for (const M & m : o.m_messages) {
		s += std::to_string(m.m_severity) + " " + m.m_id.toStdString() + " " + m.m_text.toStdString() + "\n";
		// The kind is printed as a number too. In the expected strings 1 introduces the effect on
		// the solver, 2 the remedy, 0 the solver's own words and 3 the origin of a conflicting
		// name. The order is that of the message, so swapped explanations fail as well.
		for (const E & e : m.m_explanations)
			s += std::to_string(e.m_kind) + ": " + e.m_text.toStdString() + "\n";
	}
	return s;
}

/*! A grid of nx * ny * nz elements of 0.1 m. */
HYGRION::Project gridProject(unsigned int nx, unsigned int ny, unsigned int nz) {
	// One width is stored per element, so the length of each list is the element count in that
	// direction. A count of 0 leaves the list empty, which the "no x steps" row of the grid test
	// uses.
	HYGRION::Project p;
	p.m_discretization.m_xSteps.m_data.assign(nx, 0.1);
	p.m_discretization.m_ySteps.m_data.assign(ny, 0.1);
	p.m_discretization.m_zSteps.m_data.assign(nz, 0.1);
	// Brick is the one material reference the project knows. Assignments to other names, such as
	// Ghost or Stone further down, therefore point to an unknown material. No cell has a material
	// yet: that takes an assignment.
	HYGRION::MaterialReference brick;
	brick.m_displayName = "Brick";
	p.m_materials.m_materialReferences.push_back(brick);
	return p;
}

// The indices count from 0 and both ends belong to the range, so x1 = 0 and x2 = 4 cover five
// columns. Nothing is tested here: ranges beyond the grid and names without a definition go into
// the project as given, which many rows need.
void assign(HYGRION::Project & p, Assignment::type_t type, Assignment::location_t location, const std::string & name,
			unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2)
{
	Assignment a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	// Appending keeps the order of the calls, and that order matters for materials: the tests
	// expect a later VOID to empty cells that an earlier call filled.
	p.m_assignments.m_assignmentList.push_back(a);
}

// Name, type and boundary condition references are set and nothing else. Orientation and
// inclination stay as the constructor leaves them, so tests that depend on them clear or set them
// explicitly.
Interface interface(const std::string & name, Interface::type_t type, std::vector<std::string> bcReferences = {}) {
	Interface itf;
	itf.m_name = name;
	itf.m_type = type;
	itf.m_bcReferences = bcReferences;
	return itf;
}

// Without a second argument the pipe ends at its interface. With one, the pipe continues in the
// interface of that name, which needn't exist in the project.
BoundaryCond pipeCollector(const std::string & name, const std::string & otherInterface = std::string()) {
	BoundaryCond bc;
	bc.m_name = name;
	bc.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
	bc.m_kind = BoundaryCond::BK_PIPECOLLECTOR;
	bc.m_otherInterfaceReference = otherInterface;
	return bc;
}

// The kind is constant but no constant value is set. That is enough for checks that compare name
// and quantity; the test of the constant values sets the parameter itself.
ClimateCond climateCondition(const std::string & name, ClimateCond::condition_t type) {
	ClimateCond cc;
	cc.m_name = name;
	cc.m_type = type;
	cc.m_kind = ClimateCond::CK_CONSTANT;
	return cc;
}

// The output only refers to the grid "Profile"; it doesn't create it. A test that runs the output
// grid check has to add a grid of that name, or the default reference counts as missing too.
HYGRION::OutputFile output(const std::string & name, const std::string & quantity = "Temperature",
						   const std::string & grid = "Profile")
{
	HYGRION::OutputFile o;
	o.m_name = name;
	o.m_quantity = quantity;
	o.m_gridName = grid;
	return o;
}

/*! One fixture of a table: what the rows describe, how the project is built, what is expected. */
struct Case {
	// Streamed into the failure message, since the loop itself doesn't tell which row failed.
	const char *								m_what;
	// Receives the project the test's loop has just created and changes it in place. Some builders
	// capture helper lambdas of the test by reference, so the table must not outlive them.
	std::function<void(HYGRION::Project &)>		m_build;
	// Compared with idsAndNames of the result, so order and repeats count. An empty list demands
	// that there are no messages.
	std::vector<std::string>					m_expected;
};

/*! Translates the labels of the schedule findings. */
class LabelTranslator : public QTranslator {
public:
	// The base class takes a translator without loaded data for empty. This one holds its two
	// texts in code, so it has to say that it isn't.
	bool isEmpty() const override { return false; }
	QString translate(const char * context, const char * sourceText, const char *, int) const override {
		// A null string means "no translation": Qt then asks the next translator and in the end
		// uses the source text. That keeps all texts outside this context in English while the
		// translator is installed.
		if (std::string(context) != "HyrMaterialCheckTexts")
			return QString();
		if (std::string(sourceText) == "Boundary condition")
			return QStringLiteral("Randbedingung");
		if (std::string(sourceText) == "Field condition")
			return QStringLiteral("Feldbedingung");
		// Other labels of the same context stay untranslated as well, so the test sees only the
		// two labels change.
		return QString();
	}
};

} // namespace


// *** Interface orientation and inclination ***

TEST(HyrProjectCheckInterfaces, OrientationAndInclination) {
	// The parameters hold radians while the check's texts speak of degrees. The rows therefore
	// multiply by this factor to stay readable.
	const double deg = KOR::DEG2RAD;
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	// orientation and inclination in radians, given with their names or cleared
	struct Row {
		const char *		m_what;
		Interface::type_t	m_type;
		// Tells whether the orientation gets its parameter name. Without a name the value is still
		// written, which lets a row hold a number that must count as not set.
		bool				m_setOrientation;
		double				m_orientation;
		bool				m_setInclination;
		double				m_inclination;
		std::vector<std::string> m_expected;
	};
	// Angles are required for the outdoor and detailed types; indoor, ground contact and external
	// interfaces may lack them. The limits 0, 360 and 180 degrees belong to the valid range, while
	// -0.1 and 180.001 degrees fall just outside. NaN needs its own row: each ordering comparison
	// with NaN is false, so a test of the form "below 0 or above the maximum" would let it pass.
	const std::vector<Row> rows = {
		{ "indoor without angles", Interface::IT_ENGINEERING_INDOOR, false, 0, false, 0, {} },
		{ "ground without angles", Interface::IT_GROUND_CONTACT, false, 0, false, 0, {} },
		{ "external without angles", Interface::IT_EXTERNAL, false, 0, false, 0, {} },
		{ "outdoor without angles", Interface::IT_ENGINEERING_OUTDOOR, false, 0, false, 0,
		  { "Interface.OrientationMissing Wall", "Interface.InclinationMissing Wall" } },
		{ "detailed without inclination", Interface::IT_DETAILED, true, 90 * deg, false, 0,
		  { "Interface.InclinationMissing Wall" } },
		{ "the limits themselves", Interface::IT_DETAILED, true, 360 * deg, true, 180 * deg, {} },
		{ "zero", Interface::IT_ENGINEERING_OUTDOOR, true, 0, true, 0, {} },
		{ "orientation -0.1 degrees", Interface::IT_ENGINEERING_OUTDOOR, true, -0.1 * deg, true, 90 * deg,
		  { "Interface.OrientationInvalid Wall" } },
		{ "NaN", Interface::IT_DETAILED, true, nan, true, nan,
		  { "Interface.OrientationInvalid Wall", "Interface.InclinationInvalid Wall" } },
		{ "infinite orientation, inclination above 180 degrees", Interface::IT_ENGINEERING_OUTDOOR, true, inf,
		  true, 180.001 * deg, { "Interface.OrientationInvalid Wall", "Interface.InclinationInvalid Wall" } },
		{ "a value without name counts as not set", Interface::IT_ENGINEERING_OUTDOOR, false, 90 * deg, true, 90 * deg,
		  { "Interface.OrientationMissing Wall" } },
	};
	for (const Row & row : rows) {
		HYGRION::Project p;
		Interface itf = interface("Wall", row.m_type);
		// Clearing both parameters first makes the rows independent of what the constructor of an
		// interface puts there.
		itf.m_para[Interface::P_ORIENTATION].clear();
		itf.m_para[Interface::P_INCLINATION].clear();
		// set() gives name and value together, the other branch the bare value. The last row uses
		// that: 90 degrees would be a valid orientation, but without a name it is reported as
		// missing, not accepted and not called invalid.
		if (row.m_setOrientation)
			itf.m_para[Interface::P_ORIENTATION].set("Orientation", row.m_orientation);
		else
			itf.m_para[Interface::P_ORIENTATION].value = row.m_orientation;
		// There is no branch for the other case: without the flag the inclination stays cleared
		// and the row's number isn't used.
		if (row.m_setInclination)
			itf.m_para[Interface::P_INCLINATION].set("Inclination", row.m_inclination);
		// The list takes a copy, so the angles have to be in place before this line.
		p.m_conditions.m_interfaceList.push_back(itf);
		const std::vector<O> result = HyrProjectCheck::checkInterfaceOrientations(p);
		EXPECT_EQ(idsAndNames(result), row.m_expected) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << row.m_what;
	}

	// the texts, and the interfaces in list order
	HYGRION::Project p;
	Interface outside = interface(u8"Au\u00dfen", Interface::IT_ENGINEERING_OUTDOOR);
	// Only the orientation is out of range here; the valid inclination keeps the result at a
	// single object, which describeSingle needs to print it.
	outside.m_para[Interface::P_ORIENTATION].set("Orientation", -0.1 * deg);
	outside.m_para[Interface::P_INCLINATION].set("Inclination", 90 * deg);
	p.m_conditions.m_interfaceList.push_back(outside);
	std::vector<O> result = HyrProjectCheck::checkInterfaceOrientations(p);
	// The literal is split after \x9f because a hex escape takes in as many hex digits as follow,
	// and the "e" of "en" is one. The two bytes C3 9F are the UTF-8 form of the letter U+00DF, so
	// this also pins that names pass through the texts unharmed.
	EXPECT_EQ(describeSingle(result),
			  "2 3 Au\xc3\x9f" "en\n"
			  "3 Interface.OrientationInvalid Interface 'Au\xc3\x9f" "en' has an orientation outside the range 0 to 360 degrees.\n"
			  "1: The solver cannot register the interface surface for climate and radiation calculations.\n"
			  "2: Set the orientation to a value between 0 and 360 degrees.\n");
	// The same interface now has two problems: no orientation and a NaN inclination. The check
	// gives one object for each, orientation first, both with the interface's name.
	p.m_conditions.m_interfaceList[0].m_para[Interface::P_ORIENTATION].clear();
	p.m_conditions.m_interfaceList[0].m_para[Interface::P_INCLINATION].set("Inclination", nan);
	result = HyrProjectCheck::checkInterfaceOrientations(p);
	ASSERT_EQ(result.size(), 2u);
	EXPECT_EQ(result[0].m_messages[0].m_text, QString::fromUtf8(u8"Interface 'Au\u00dfen' is missing its orientation."));
	// Index 0 holds the effect and index 1 the remedy. The remedy differs by case: "Set an
	// orientation" when there is none, "Set the orientation to a value" when one exists but is out
	// of range.
	EXPECT_EQ(result[0].m_messages[0].m_explanations[1].m_text, "Set an orientation between 0 and 360 degrees.");
	EXPECT_EQ(result[1].m_messages[0].m_text,
			  QString::fromUtf8(u8"Interface 'Au\u00dfen' has an inclination outside the range 0 to 180 degrees."));
	EXPECT_EQ(result[1].m_messages[0].m_explanations[1].m_text, "Set the inclination to a value between 0 and 180 degrees.");
	p.m_conditions.m_interfaceList[0].m_para[Interface::P_INCLINATION].clear();
	result = HyrProjectCheck::checkInterfaceOrientations(p);
	ASSERT_EQ(result.size(), 2u);
	EXPECT_EQ(result[1].m_messages[0].m_text, QString::fromUtf8(u8"Interface 'Au\u00dfen' is missing its inclination."));
	EXPECT_EQ(result[1].m_messages[0].m_explanations[1].m_text, "Set an inclination between 0 and 180 degrees.");
}


TEST(HyrProjectCheckInterfaces, ExternalInterfacesAreNotComputed) {
	// an error where an assignment uses it, a warning where nothing does; other types nothing
	HYGRION::Project p = gridProject(2, 1, 1);
	// Coupled and Spare have the same type and differ only in their use below, so the difference
	// between error and warning can come from the assignments alone. Wall shows that a detailed
	// interface gives nothing.
	p.m_conditions.m_interfaceList = { interface("Wall", Interface::IT_DETAILED), interface("Coupled", Interface::IT_EXTERNAL),
									   interface("Spare", Interface::IT_EXTERNAL) };
	assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Coupled", 0, 0, 0, 0, 0, 0);
	assign(p, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Wall", 1, 0, 0, 1, 0, 0);
	// the name of an interface on an assignment of another type is no use
	assign(p, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Spare", 0, 0, 0, 1, 0, 0);
	// Spare is named by an assignment, but by one for an output, so it has to count as unused. The
	// findings follow the order of the interface list.
	std::vector<O> result = HyrProjectCheck::checkExternalInterfaces(p);
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "Interface.ExternalNotComputed Coupled",
															   "Interface.ExternalNotComputed Spare" }));
	EXPECT_EQ(test::objectSeverityFaults(result), "");
	ASSERT_EQ(result.size(), 2u);
	std::vector<O> used = { result[0] };
	EXPECT_EQ(describeSingle(used),
			  "2 3 Coupled\n"
			  "3 Interface.ExternalNotComputed External interfaces are not computed by this solver.\n"
			  "1: The solver refuses the project: without its external model the surface would be adiabatic.\n"
			  "2: Use a detailed or standard interface on these sides instead.\n");
	// The same id as for Coupled, but with a lower severity and another effect: nothing depends on
	// this interface, so the solver can go on without it.
	EXPECT_EQ(result[1].m_severity, M::SV_WARNING);
	EXPECT_EQ(result[1].m_messages[0].m_explanations[0].m_text,
			  "The interface is assigned to no side; the solver leaves it out.");

	// Only the types change, the assignments stay. An empty result shows that the type triggers
	// the finding, not the way the interface is assigned.
	p.m_conditions.m_interfaceList[1].m_type = Interface::IT_DETAILED;
	p.m_conditions.m_interfaceList[2].m_type = Interface::IT_ENGINEERING_OUTDOOR;
	EXPECT_TRUE(HyrProjectCheck::checkExternalInterfaces(p).empty());
}


// *** Assignment ranges ***

TEST(HyrProjectCheckAssignments, RangesInsideTheGrid) {
	// a grid of 5 columns, one row and one slice
	struct Row {
		// Besides the location and range each row shares one setup: a material assignment for
		// Brick in a grid whose last valid indices are x = 4, y = 0 and z = 0.
		const char *				m_what;
		Assignment::location_t		m_location;
		HYGRION::Range				m_range;
		std::vector<std::string>	m_expected;
	};
	const auto range = [](unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2,
						  unsigned int z2) {
		HYGRION::Range r;
		r.set(x1, y1, z1, x2, y2, z2);
		return r;
	};
	// "x 3 to 2" has both ends inside the grid, so only the comparison of start and end can refuse
	// it. "All unset" has equal ends and is refused only by the comparison with the grid size. An
	// end index equal to the element count, such as x = 5 with five columns, is already outside.
	// The last row shows that the indices don't matter for a location by coordinate, even if they
	// are unset.
	const std::vector<Row> rows = {
		{ "the whole grid", Assignment::SL_ELEMENT, range(0, 0, 0, 4, 0, 0), {} },
		{ "z 0 to 0 on a side", Assignment::SL_LEFT, range(2, 0, 0, 3, 0, 0), {} },
		{ "z end 1", Assignment::SL_ELEMENT, range(0, 0, 0, 4, 0, 1), { "Assignment.RangeInvalid Brick" } },
		{ "x 5 to 4", Assignment::SL_LEFT, range(5, 0, 0, 4, 0, 0), { "Assignment.RangeInvalid Brick" } },
		{ "x 3 to 2", Assignment::SL_ELEMENT, range(3, 0, 0, 2, 0, 0), { "Assignment.RangeInvalid Brick" } },
		{ "x end 5", Assignment::SL_ELEMENT, range(0, 0, 0, 5, 0, 0), { "Assignment.RangeInvalid Brick" } },
		{ "an unset y start", Assignment::SL_ELEMENT, range(0, UNSET, 0, 4, 0, 0), { "Assignment.RangeInvalid Brick" } },
		{ "all unset", Assignment::SL_ELEMENT, range(UNSET, UNSET, UNSET, UNSET, UNSET, UNSET),
		  { "Assignment.RangeInvalid Brick" } },
		{ "by coordinate", Assignment::SL_COORDINATE, range(UNSET, 9, 9, 0, 0, 0), {} },
	};
	for (const Row & row : rows) {
		HYGRION::Project p = gridProject(5, 1, 1);
		// The zeros are placeholders: the row's range replaces them in the next line, because
		// assign takes six numbers and not a finished range.
		assign(p, Assignment::ST_MATERIAL, row.m_location, "Brick", 0, 0, 0, 0, 0, 0);
		p.m_assignments.m_assignmentList[0].m_range = row.m_range;
		const std::vector<O> result = HyrProjectCheck::checkAssignmentRanges(p);
		EXPECT_EQ(idsAndNames(result), row.m_expected) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << row.m_what;
	}

	// the object is named after the assignment's label when it has one
	HYGRION::Project p = gridProject(5, 1, 1);
	// Start 5 lies outside the five columns and after the end 4. The text prints both corners and
	// the location as the range describes itself, so this string also changes with the wording of
	// the range.
	assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 5, 0, 0, 4, 0, 0);
	std::vector<O> result = HyrProjectCheck::checkAssignmentRanges(p);
	EXPECT_EQ(describeSingle(result),
			  "6 1 Outside\n"
			  "1 Assignment.RangeInvalid Assignment 'Outside' has an invalid range '[5, 0, 0] - [4, 0, 0] : Left'.\n"
			  "1: The assignment is ignored by the solver.\n"
			  "2: Select a range inside the discretization grid and run the project check again.\n");
	// With a label the finding bears the label in both the object name and the text, in place of
	// the referenced name "Outside". The range part stays the same.
	p.m_assignments.m_assignmentList[0].m_assignmentName = "Left surface";
	result = HyrProjectCheck::checkAssignmentRanges(p);
	ASSERT_EQ(result.size(), 1u);
	EXPECT_EQ(result[0].m_name, "Left surface");
	EXPECT_EQ(result[0].m_messages[0].m_text, "Assignment 'Left surface' has an invalid range '[5, 0, 0] - [4, 0, 0] : Left'.");
}


// *** Long-wave radiation ranges ***

TEST(HyrProjectCheckFieldConditions, LongWaveRadiationRange) {
	using HyrProjectCheck::RD_X;
	using HyrProjectCheck::RD_Y;
	// A, B and C are written in the form idsAndNames gives, "id name", so the rows can list them
	// directly. "Cavity" is the name passed to the check in the loop.
	const char * A = "FieldCondition.LongWaveRadiationRangeTooShort Cavity";
	const char * B = "FieldCondition.LongWaveRadiationAtBoundary Cavity";
	const char * C = "FieldCondition.LongWaveRadiationInternalMaterial Cavity";
	// The values are bit patterns: AIR sets bit 0, SOLID bit 1 and AIR_TIGHT_AIR both. Since 1 and
	// 3 have to pass as air and 2 must not, air has to be recognised by bit 0; a comparison with 1
	// would refuse the air-tight kind.
	const unsigned int AIR = 1, AIR_TIGHT_AIR = 3, SOLID = 2;
	struct Row {
		const char *					m_what;
		bool							m_enabled;
		HyrProjectCheck::RadiationDirection m_direction;
		// The slice count isn't passed to the check. It serves to verify the length of the element
		// list, and the check sees the number of slices only through that length.
		unsigned int					m_nx, m_ny, m_nz;
		// per element x + nx * (y + ny * z): 0 unassigned, else the material flags + 1
		std::vector<unsigned int>		m_elements;
		// In the order x1, y1, z1, x2, y2, z2, both ends included.
		std::array<unsigned int, 6>		m_range;
		std::vector<std::string>		m_expected;
	};
	// Shifting the flags by one frees 0 for "no material", which gives a = 2, s = 3 and t = 4 in
	// the element lists.
	const unsigned int a = AIR + 1, s = SOLID + 1, t = AIR_TIGHT_AIR + 1;
	// Only elements between the two ends must be air: for the range 1 to 5 these are 2, 3 and 4.
	// Several wrong ones still give a single finding. Touching the last column isn't enough for B:
	// 4 to 6 passes, while 6 to 6 gives A and B. Ranges outside the grid, unset ones and a
	// disabled condition give nothing. In the y row with two columns, element 5 is x = 1, y = 2,
	// since 1 + 2 * 2 = 5. In the row with two slices, element 4 is y = 1, z = 1, since 1 + 3 * 1
	// = 4.
	const std::vector<Row> rows = {
		{ "two elements in x", true, RD_X, 7, 1, 1, { a, a, a, a, a, a, a }, { 2, 0, 0, 3, 0, 0 }, { A } },
		{ "one element in the first column", true, RD_X, 7, 1, 1, { a, a, a, a, a, a, a }, { 0, 0, 0, 0, 0, 0 }, { A, B } },
		{ "one element in the last column", true, RD_X, 7, 1, 1, { a, a, a, a, a, a, a }, { 6, 0, 0, 6, 0, 0 }, { A, B } },
		{ "three elements of air", true, RD_X, 7, 1, 1, { s, s, a, t, a, s, s }, { 2, 0, 0, 4, 0, 0 }, {} },
		{ "three elements ending in the last column", true, RD_X, 7, 1, 1, { a, a, a, a, a, a, a }, { 4, 0, 0, 6, 0, 0 }, {} },
		{ "five elements, one inner element without material", true, RD_X, 7, 1, 1, { s, s, a, 0, a, s, s },
		  { 1, 0, 0, 5, 0, 0 }, { C } },
		{ "five elements, two inner elements of a solid", true, RD_X, 7, 1, 1, { a, a, s, a, s, a, a },
		  { 1, 0, 0, 5, 0, 0 }, { C } },
		{ "the end elements may be solid", true, RD_X, 7, 1, 1, { a, s, a, a, a, s, a }, { 1, 0, 0, 5, 0, 0 }, {} },
		{ "disabled", false, RD_X, 7, 1, 1, { 0, 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0 }, {} },
		{ "x beyond the grid", true, RD_X, 7, 1, 1, { a, a, a, a, a, a, a }, { 5, 0, 0, 7, 0, 0 }, {} },
		{ "z beyond the grid", true, RD_X, 7, 1, 1, { a, a, a, a, a, a, a }, { 0, 0, 0, 1, 0, 1 }, {} },
		{ "unset indices", true, RD_X, 7, 1, 1, { a, a, a, a, a, a, a }, { UNSET, 0, 0, UNSET, 0, 0 }, {} },
		{ "y: three rows, the middle one solid in its second column", true, RD_Y, 2, 4, 1, { a, a, a, a, a, s, a, a },
		  { 0, 1, 0, 1, 3, 0 }, { C } },
		{ "y: two rows", true, RD_Y, 2, 4, 1, { a, a, a, a, a, a, a, a }, { 0, 1, 0, 1, 2, 0 }, { A } },
		{ "y over two slices, the solid in the second", true, RD_Y, 1, 3, 2, { a, a, a, a, s, a }, { 0, 0, 0, 0, 2, 1 }, { C } },
	};
	for (const Row & row : rows) {
		std::vector<bool> assigned;
		std::vector<unsigned int> flags;
		// Splits each number into the two parallel lists the check expects. Unassigned elements
		// get flag 0 explicitly, because subtracting 1 from an unsigned 0 would wrap round and set
		// all bits, air included.
		for (unsigned int e : row.m_elements) {
			assigned.push_back(e != 0);
			flags.push_back(e == 0 ? 0 : e - 1);
		}
		// Stops at a row whose list doesn't fit its grid, before the check gets lists that are too
		// short or too long for the indices it computes. The cast makes the product run in size_t.
		ASSERT_EQ(assigned.size(), static_cast<std::size_t>(row.m_nx) * row.m_ny * row.m_nz) << row.m_what;
		HYGRION::Range range;
		range.set(row.m_range[0], row.m_range[1], row.m_range[2], row.m_range[3], row.m_range[4], row.m_range[5]);
		std::vector<O> result;
		HyrProjectCheck::checkLongWaveRadiationRange(row.m_enabled, row.m_direction, range, row.m_nx, row.m_ny, assigned,
													 flags, "Cavity", result);
		EXPECT_EQ(idsAndNames(result), row.m_expected) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << row.m_what;
	}

	// the texts name the direction; the findings are appended to what the result holds
	std::vector<O> result(1);
	const std::vector<bool> assigned(7, true);
	// Element 3 is the only solid one. It lies outside the first range below and among the inner
	// elements of the second.
	const std::vector<unsigned int> flags = { AIR, AIR, AIR, SOLID, AIR, AIR, AIR };
	HYGRION::Range range;
	// One element in the first column gives two findings at once: too short, and at the grid
	// boundary.
	range.set(0, 0, 0, 0, 0, 0);
	HyrProjectCheck::checkLongWaveRadiationRange(true, RD_X, range, 7, 1, assigned, flags, "Cavity", result);
	// From 1 to 5 the length and the distance from the boundary are fine, but the inner elements 2
	// to 4 include the solid one, which adds the third finding.
	range.set(1, 0, 0, 5, 0, 0);
	HyrProjectCheck::checkLongWaveRadiationRange(true, RD_X, range, 7, 1, assigned, flags, "Cavity", result);
	// The one object that was there before plus three findings. A check that replaced the content
	// instead of appending would leave fewer.
	ASSERT_EQ(result.size(), 4u);
	// Drops the object put in at the start, so that the indices 0 to 2 below are the findings in
	// the order they were added.
	result.erase(result.begin());
	EXPECT_EQ(describeSingle({ result[0] }),
			  "4 3 Cavity\n"
			  "3 FieldCondition.LongWaveRadiationRangeTooShort Field condition 'Cavity' has fewer than three elements in the "
			  "X-direction.\n"
			  "1: The solver cannot create the opposite radiation surface.\n"
			  "2: Extend the field condition range to at least three elements in the selected direction.\n");
	EXPECT_EQ(describeSingle({ result[1] }),
			  "4 3 Cavity\n"
			  "3 FieldCondition.LongWaveRadiationAtBoundary Field condition 'Cavity' reaches the grid boundary in the "
			  "X-direction.\n"
			  "1: The solver cannot find an element on both sides of the radiation exchange region.\n"
			  "2: Move the range away from the grid boundary.\n");
	EXPECT_EQ(describeSingle({ result[2] }),
			  "4 3 Cavity\n"
			  "3 FieldCondition.LongWaveRadiationInternalMaterial Field condition 'Cavity' contains a non-air or unassigned "
			  "internal element in the X-direction.\n"
			  "1: The solver cannot model the internal radiation cavity through a solid or empty element.\n"
			  "2: Assign air materials to the internal elements of the radiation range.\n");
	std::vector<O> inY;
	range.set(0, 0, 0, 0, 0, 0);
	// The same seven elements are now read as one column of seven rows, since nx is 1 and ny is 7.
	// Only the direction in the text has to change.
	HyrProjectCheck::checkLongWaveRadiationRange(true, RD_Y, range, 1, 7, assigned, flags, "Cavity", inY);
	ASSERT_EQ(inY.size(), 2u);
	EXPECT_EQ(inY[1].m_messages[0].m_text, "Field condition 'Cavity' reaches the grid boundary in the Y-direction.");
}


// *** Climate references of boundary conditions ***

TEST(HyrProjectCheckReferences, ClimateAndBoundaryConditionReferences) {
	const std::string location = ClimateCond::locationClimateName(ClimateCond::CC_TEMPERATURE);
	// The spelling is pinned first because it is written out by hand in the velocity row below and
	// in the expected texts of the climate name test. If it changes, the test stops here instead
	// of failing in many rows.
	ASSERT_EQ(location, "[current location]::Temperature");
	// Appends a new condition named "Heat" with one reference. Builders that need further
	// references change that condition afterwards through index 0, so they must call this first.
	const auto withReference = [](HYGRION::Project & p, ClimateCond::condition_t q, const std::string & reference) {
		BoundaryCond bc;
		bc.m_name = "Heat";
		bc.m_ccReferences[q] = reference;
		p.m_conditions.m_bcList.push_back(bc);
	};
	// Nothing here creates that file. The rows expect the bare path to count as a climate data
	// container.
	const auto withContainer = [](HYGRION::Project & p) { p.m_init.m_climateDataFilePath = KOR::Path("/nowhere/berlin.c6b"); };
	// A reference may name the location climate, be a constant with a unit or name a climate
	// condition. "20" without a unit and "2 walls" are no constants, so they are looked up as
	// names and reported as missing.
	const std::vector<Case> cases = {
		{ "no conditions", [](HYGRION::Project &) {}, {} },
		{ "the location climate with a container", [&](HYGRION::Project & p) {
			// The location climate of a quantity exists only with a container. The next row has
			// the same reference without the path and expects it to be missing.
			withContainer(p);
			withReference(p, ClimateCond::CC_TEMPERATURE, location);
		  }, {} },
		{ "the location climate without container", [&](HYGRION::Project & p) {
			withReference(p, ClimateCond::CC_TEMPERATURE, location);
		  }, { "BoundaryCondition.ClimateConditionMissing Heat" } },
		{ "the location climate of another quantity", [&](HYGRION::Project & p) {
			// The container is there and the name is a generated one, but it belongs to relative
			// humidity. This counts as missing, unlike a user condition of another quantity, which
			// is a type mismatch.
			withContainer(p);
			withReference(p, ClimateCond::CC_TEMPERATURE, ClimateCond::locationClimateName(ClimateCond::CC_RELATIVE_HUMIDITY));
		  }, { "BoundaryCondition.ClimateConditionMissing Heat" } },
		{ "a constant", [&](HYGRION::Project & p) { withReference(p, ClimateCond::CC_TEMPERATURE, "20 C"); }, {} },
		{ "a number without unit", [&](HYGRION::Project & p) { withReference(p, ClimateCond::CC_TEMPERATURE, "20"); },
		  { "BoundaryCondition.ClimateConditionMissing Heat" } },
		{ "a name that begins like a constant", [&](HYGRION::Project & p) {
			// Begins with a number, but what follows is no unit, so the whole string is looked up
			// as the name of a condition.
			withReference(p, ClimateCond::CC_TEMPERATURE, "2 walls");
		  }, { "BoundaryCondition.ClimateConditionMissing Heat" } },
		{ "a condition of its quantity", [&](HYGRION::Project & p) {
			p.m_conditions.m_ccList.push_back(climateCondition("Indoor", ClimateCond::CC_TEMPERATURE));
			withReference(p, ClimateCond::CC_TEMPERATURE, "Indoor");
		  }, {} },
		{ "a condition of another quantity", [&](HYGRION::Project & p) {
			// The name is found but the quantity differs, so the finding tells of the wrong type.
			// It says something else than "missing" because the remedy differs too.
			p.m_conditions.m_ccList.push_back(climateCondition("Indoor", ClimateCond::CC_RELATIVE_HUMIDITY));
			withReference(p, ClimateCond::CC_TEMPERATURE, "Indoor");
		  }, { "BoundaryCondition.ClimateConditionTypeMismatch Heat" } },
		{ "the first condition of a name decides", [&](HYGRION::Project & p) {
			// The second condition would fit, but the lookup stops at the first one of the name,
			// and that has the wrong quantity.
			p.m_conditions.m_ccList.push_back(climateCondition("Indoor", ClimateCond::CC_RELATIVE_HUMIDITY));
			p.m_conditions.m_ccList.push_back(climateCondition("Indoor", ClimateCond::CC_TEMPERATURE));
			withReference(p, ClimateCond::CC_TEMPERATURE, "Indoor");
		  }, { "BoundaryCondition.ClimateConditionTypeMismatch Heat" } },
		{ "a quantity without location climate", [&](HYGRION::Project & p) {
			// Even with a container there is no location climate for the velocity, so a name that
			// follows the pattern is still missing. It is written by hand for that reason.
			withContainer(p);
			withReference(p, ClimateCond::CC_VELOCITY, "[current location]::Velocity");
		  }, { "BoundaryCondition.ClimateConditionMissing Heat" } },
		{ "the case differs", [&](HYGRION::Project & p) {
			p.m_conditions.m_ccList.push_back(climateCondition("Indoor", ClimateCond::CC_TEMPERATURE));
			// Names are compared with their case, so "indoor" doesn't find "Indoor".
			withReference(p, ClimateCond::CC_TEMPERATURE, "indoor");
		  }, { "BoundaryCondition.ClimateConditionMissing Heat" } },
		{ "three broken references, in quantity order", [&](HYGRION::Project & p) {
			withReference(p, ClimateCond::CC_WIND_VELOCITY, "Wind");
			p.m_conditions.m_bcList[0].m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T";
			p.m_conditions.m_bcList[0].m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "20 C";
		  }, { "BoundaryCondition.ClimateConditionMissing Heat", "BoundaryCondition.ClimateConditionMissing Heat" } },
		{ "a detailed interface names a missing condition twice", [&](HYGRION::Project & p) {
			withReference(p, ClimateCond::CC_TEMPERATURE, "20 C");
			// "Heat" exists and gives nothing. "Rain" is named twice and reported twice: the
			// findings count references, not distinct names.
			p.m_conditions.m_interfaceList.push_back(interface("Wall", Interface::IT_DETAILED, { "Heat", "Rain", "Rain" }));
		  }, { "Interface.BoundaryConditionMissing Wall", "Interface.BoundaryConditionMissing Wall" } },
		{ "other interfaces are not examined", [&](HYGRION::Project & p) {
			// The same missing name as in the row before, but on an engineering interface, whose
			// references the check doesn't look at.
			p.m_conditions.m_interfaceList.push_back(interface("Wall", Interface::IT_ENGINEERING_OUTDOOR, { "Rain" }));
		  }, {} },
	};
	for (const Case & c : cases) {
		HYGRION::Project p;
		// Starts from an empty project without grid or materials. This check has to manage with
		// the conditions alone.
		c.m_build(p);
		const std::vector<O> result = HyrProjectCheck::checkBoundaryConditionClimateReferences(p);
		EXPECT_EQ(idsAndNames(result), c.m_expected) << c.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << c.m_what;
	}

	// the texts, without explanation lines
	HYGRION::Project p;
	p.m_conditions.m_ccList.push_back(climateCondition("Indoor RH", ClimateCond::CC_RELATIVE_HUMIDITY));
	withReference(p, ClimateCond::CC_TEMPERATURE, "Indoor RH");
	// Index 0 is the condition withReference has just added. "Indoor T" exists nowhere, while
	// "Indoor RH" exists with the wrong quantity, so one boundary condition shows both kinds of
	// finding.
	p.m_conditions.m_bcList[0].m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "Indoor T";
	p.m_conditions.m_interfaceList.push_back(interface("Wall", Interface::IT_DETAILED, { "Rain" }));
	const std::vector<O> result = HyrProjectCheck::checkBoundaryConditionClimateReferences(p);
	// Two findings for the two references of Heat, then one for the interface: the boundary
	// conditions come before the interfaces.
	ASSERT_EQ(result.size(), 3u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "3 3 Heat\n"
			  "3 BoundaryCondition.ClimateConditionTypeMismatch Climate condition 'Indoor RH' referenced for 'Temperature' "
			  "has the wrong type.\n");
	EXPECT_EQ(describeSingle({ result[1] }),
			  "3 3 Heat\n"
			  "3 BoundaryCondition.ClimateConditionMissing Climate condition 'Indoor T' referenced by boundary condition "
			  "'Heat' was not found.\n");
	EXPECT_EQ(describeSingle({ result[2] }),
			  "2 3 Wall\n"
			  "3 Interface.BoundaryConditionMissing Boundary condition 'Rain' referenced by interface 'Wall' was not found.\n");
}


// A boundary condition with a value no surface can have is an error, with the solver's reason.
TEST(HyrProjectCheckReferences, ImpossibleBoundaryValues) {
	HYGRION::Project p;
	BoundaryCond good;
	good.m_name = "Inside";
	good.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
	good.m_kind = BoundaryCond::BK_EXCHANGE;
	good.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT] = KOR::Parameter("ExchangeCoefficient", 8, "W/m2K");
	// Copying the valid condition leaves name and coefficient as the only differences. The single
	// finding can therefore come only from the negative value, -25 against 8 W/m2K.
	BoundaryCond bad = good;
	bad.m_name = "Outside";
	bad.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT] = KOR::Parameter("ExchangeCoefficient", -25, "W/m2K");
	p.m_conditions.m_bcList = {good, bad};
	const std::vector<O> result = HyrProjectCheck::checkBoundaryConditionValues(p);
	ASSERT_EQ(result.size(), 1u);
	EXPECT_EQ(test::objectSeverityFaults(result), "");
	// The part after the colon is the reason in the words of the solver's data model, so a new
	// wording there changes this string too.
	EXPECT_EQ(describeSingle({ result[0] }),
			  "3 3 Outside\n"
			  "3 BoundaryCondition.ParameterOutOfRange Boundary condition 'Outside' has a value no surface can have: "
			  "Parameter 'ExchangeCoefficient' out of range (must be >= 0 W/m2K).\n");
	// part of the whole check
	bool found = false;
	// A check called directly by a test works even if the whole run leaves it out. Searching the
	// step list proves that it is registered. The std::string makes this a comparison of
	// characters, also where the name is a plain char pointer.
	for (const HyrProjectCheck::CheckStep & step : HyrProjectCheck::checkSteps())
		found = found || step.m_name == std::string("checkBoundaryConditionValues");
	EXPECT_TRUE(found);
}


// *** Schedules, output grids, output quantities ***

TEST(HyrProjectCheckReferences, SchedulesAndOutputGrids) {
	HYGRION::Project p;
	BoundaryCond heating;
	heating.m_name = "Heating";
	// Night and day are copies that differ in name and schedule. The original has no schedule name
	// and must give no finding.
	BoundaryCond night = heating;
	night.m_name = "Night heating";
	night.m_scheduleName = "Night";
	BoundaryCond day = heating;
	day.m_name = "Day heating";
	day.m_scheduleName = "Day";
	p.m_conditions.m_bcList = { heating, night, day };
	HYGRION::FieldCond source;
	source.m_name = "Source";
	// "Nights" differs from the "Night" used above, so the two expected texts can't be mixed up.
	// Only "Day" exists as a schedule.
	source.m_scheduleName = "Nights";
	p.m_conditions.m_fcList.push_back(source);
	HYGRION::Schedule schedule;
	schedule.m_name = "Day";
	p.m_conditions.m_scheduleList.push_back(schedule);

	std::vector<O> result = HyrProjectCheck::checkSchedules(p);
	// The boundary conditions come first, then the field conditions, each finding with an id of
	// its own kind.
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "BoundaryCondition.ScheduleMissing Night heating",
															  "FieldCondition.ScheduleMissing Source" }));
	ASSERT_EQ(result.size(), 2u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "3 3 Night heating\n"
			  "3 BoundaryCondition.ScheduleMissing Boundary condition 'Night heating' references the missing schedule 'Night'.\n"
			  "1: The solver cannot connect the definition to its schedule.\n"
			  "2: Select an existing schedule or create a schedule with this name.\n");
	EXPECT_EQ(result[1].m_category, O::OC_FIELD_CONDITIONS);
	EXPECT_EQ(result[1].m_messages[0].m_text, "Field condition 'Source' references the missing schedule 'Nights'.");
	EXPECT_EQ(test::objectSeverityFaults(result), "");
	{
		// the label at the head of the text is translated, the id is not
		LabelTranslator translator;
		// Both calls enclose just the one check. The translator is a local object and is taken out
		// again before the ASSERT below, which could leave the function, so nothing after this
		// block is translated.
		QCoreApplication::installTranslator(&translator);
		result = HyrProjectCheck::checkSchedules(p);
		QCoreApplication::removeTranslator(&translator);
		ASSERT_EQ(result.size(), 2u);
		EXPECT_EQ(result[0].m_messages[0].m_text, "Randbedingung 'Night heating' references the missing schedule 'Night'.");
		EXPECT_EQ(result[1].m_messages[0].m_text, "Feldbedingung 'Source' references the missing schedule 'Nights'.");
		EXPECT_EQ(result[1].m_messages[0].m_id, "FieldCondition.ScheduleMissing");
	}

	// output grids: an empty grid name is looked up like any other name
	HYGRION::Project q;
	HYGRION::OutputGrid profile;
	profile.m_name = "Profile";
	q.m_outputs.m_grids.push_back(profile);
	// T names no grid, RH an existing one and W one that differs from "Profile" only in its first
	// letter. Two findings show that neither a missing name nor a difference in case is forgiven.
	q.m_outputs.m_outputDefinitions = { output("T", "Temperature", ""), output("RH", "RelativeHumidity", "Profile"),
										output("W", "MoistureMassDensity", "profile") };
	result = HyrProjectCheck::checkOutputGrids(q);
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "Output.GridMissing T", "Output.GridMissing W" }));
	ASSERT_EQ(result.size(), 2u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "7 3 T\n"
			  "3 Output.GridMissing Output file 'T' references the missing output grid ''.\n"
			  "1: The solver cannot assign an output schedule to this output file.\n"
			  "2: Select an existing output grid or create an output grid with this name.\n");
	EXPECT_EQ(test::objectSeverityFaults(result), "");
	HYGRION::OutputGrid unnamed;
	// A grid without a name satisfies the lookup of output T, which asked for just that. W is
	// still reported because of its case.
	q.m_outputs.m_grids.push_back(unnamed);
	EXPECT_EQ(idsAndNames(HyrProjectCheck::checkOutputGrids(q)), (std::vector<std::string>{ "Output.GridMissing W" }));
}


// A used schedule whose interval is never active, as files and the interval dialog allow: its end
// not after its start, or its start at or after the end of the simulation. A warning per interval
// and condition, with both times in the unit of the interval's start; a disabled schedule and an
// unused one give none.
TEST(HyrProjectCheckReferences, ScheduleIntervalsThatAreNeverActive) {
	HYGRION::Project p;
	// The end of this interval, 365 d, is the limit that decides whether a schedule interval
	// starts too late.
	p.m_init.m_interval.setStartEnd(0, 365, KOR::Unit("d"));
	BoundaryCond contact;
	contact.m_name = "Contact";
	contact.m_scheduleName = "Wet";
	p.m_conditions.m_bcList.push_back(contact);
	HYGRION::FieldCond source;
	source.m_name = "Source";
	source.m_scheduleName = "Wet";
	p.m_conditions.m_fcList.push_back(source);
	HYGRION::Schedule wet;
	wet.m_name = "Wet";
	HYGRION::Interval good, empty, late;
	// Three cases: 0 to 1 h is active, 52.5 to 51 h ends before it starts, and 400 to 410 d is
	// well ordered but begins after day 365.
	good.setStartEnd(0, 1, KOR::Unit("h"));
	empty.setStartEnd(52.5, 51, KOR::Unit("h"));
	late.setStartEnd(400, 410, KOR::Unit("d"));
	// The texts count intervals from 1 in this order, so the reversed one is #2 and the late one
	// #3.
	wet.m_intervals = { good, empty, late };
	// Holds the same two bad intervals, but no condition refers to it, so it must not add
	// findings.
	HYGRION::Schedule unused = wet;
	unused.m_name = "Unused";
	// the condition is bound to the first schedule of its name
	HYGRION::Schedule second = wet;
	// Has only the active interval. If the check bound the conditions to this later schedule of
	// the same name, it would find nothing.
	second.m_intervals = { good };
	// The schedule that counts is at index 1. The lines at the end of the test rely on that
	// position to disable it.
	p.m_conditions.m_scheduleList = { unused, wet, second };

	std::vector<O> result = HyrProjectCheck::checkSchedules(p);
	// Two intervals times two conditions make four findings, grouped by condition and within a
	// condition in interval order. The schedule itself is not an object of the result.
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "BoundaryCondition.ScheduleIntervalEmpty Contact",
															  "BoundaryCondition.ScheduleIntervalAfterEnd Contact",
															  "FieldCondition.ScheduleIntervalEmpty Source",
															  "FieldCondition.ScheduleIntervalAfterEnd Source" }));
	ASSERT_EQ(result.size(), 4u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "3 1 Contact\n"
			  "1 BoundaryCondition.ScheduleIntervalEmpty Boundary condition 'Contact' uses the schedule 'Wet', whose "
			  "interval #2 ends at 51 h, not after its start at 52.5 h.\n"
			  "1: The interval is never active: the schedule does not switch the definition on in it.\n"
			  "2: Give the interval an end after its start, or remove it.\n");
	EXPECT_EQ(describeSingle({ result[3] }),
			  "4 1 Source\n"
			  "1 FieldCondition.ScheduleIntervalAfterEnd Field condition 'Source' uses the schedule 'Wet', whose "
			  "interval #3 starts at 400 d, at or after the end of the simulation at 365 d.\n"
			  "1: The interval is never active in this simulation.\n"
			  "2: Move the interval into the simulation period, or lengthen the simulation.\n");
	EXPECT_EQ(test::objectSeverityFaults(result), "");

	// a longer simulation takes the late interval in
	p.m_init.m_interval.setStartEnd(0, 730, KOR::Unit("d"));
	// With an end at 730 d the start at 400 d lies inside the simulation. The reversed interval
	// stays reported, because no simulation length can make it active.
	result = HyrProjectCheck::checkSchedules(p);
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "BoundaryCondition.ScheduleIntervalEmpty Contact",
															  "FieldCondition.ScheduleIntervalEmpty Source" }));
	// a disabled schedule is never active anyway
	p.m_conditions.m_scheduleList[1].m_enabled = false;
	// The empty result comes from disabling the schedule alone: its reversed interval is still
	// there.
	EXPECT_TRUE(HyrProjectCheck::checkSchedules(p).empty());
}


TEST(HyrProjectCheckOutputs, QuantitiesAgainstTheModel) {
	// what the models compute, asked independently of the check
	const auto computes = [](const std::string & module, const std::string & quantity) {
		// Sets up a project with nothing but the module and asks the model for its quantity names.
		// The expectations thus rest on the model and not on the check under test.
		HYGRION::Project p;
		p.m_init.m_balanceEquationModule = module;
		// Works for as long as it lives, so it needs a name: a temporary would end in the same
		// line, before the model is asked.
		const test::MessageCapture quiet;
		const std::vector<std::string> names = HYGRION_MODEL::Model::availableQuantityNames(p);
		return std::find(names.begin(), names.end(), quantity) != names.end();
	};
	ASSERT_TRUE(computes("BEHeatMoisture", "RelativeHumidity"));
	// The heat and moisture model lists the gas pressure, and still the check has to demand air
	// transport for it. Looking the quantity up in the model's names is therefore not enough.
	ASSERT_TRUE(computes("BEHeatMoisture", "GasPressure"));
	ASSERT_TRUE(computes("BEHeatAirMoisture", "GasPressure"));
	// These two stand for different cases: salt concentration is not defined by the modules at
	// all, while relative humidity is a defined quantity that the pure heat model doesn't
	// calculate.
	ASSERT_FALSE(computes("BEHeatAirMoisture", "SaltConcentration"));
	ASSERT_FALSE(computes("BEHeat", "RelativeHumidity"));

	struct Row {
		const char *				m_what;
		const char *				m_module;
		std::vector<std::string>	m_quantities;	// outputs "O1", "O2" ... of these quantities
		// Names of outputs that get an assignment. An output not listed here exists in the project
		// but is used nowhere.
		std::vector<std::string>	m_assigned;
		std::vector<std::string>	m_expected;
	};
	// Only assigned outputs are examined, so three bad quantities without an assignment give
	// nothing. A defined quantity outside the chosen model gives QuantityNotCalculated, an unknown
	// one QuantityUndefined. In the row with two equal quantities only O2 is assigned and only O2
	// is reported, and a second assignment of the same output doesn't repeat its finding.
	const std::vector<Row> rows = {
		{ "nothing assigned", "BEHeat", { "RelativeHumidity", "GasPressure", "Nonsense" }, {}, {} },
		{ "assigned and computed", "BEHeatMoisture", { "Temperature", "RelativeHumidity" }, { "O1", "O2" }, {} },
		{ "gas pressure without air transport", "BEHeatMoisture", { "GasPressure" }, { "O1" },
		  { "Output.QuantityRequiresAirTransport O1" } },
		{ "gas pressure with air transport", "BEHeatAirMoisture", { "GasPressure" }, { "O1" }, {} },
		// a quantity that no definition of the modules has: the solver refuses the output
		{ "not defined with air transport", "BEHeatAirMoisture", { "SaltConcentration", "Temperature" }, { "O2", "O1" },
		  { "Output.QuantityUndefined O1" } },
		{ "a quantity of no model", "BEHeatMoisture", { "Nonsense" }, { "O1" }, { "Output.QuantityUndefined O1" } },
		{ "only the assigned of two", "BEHeat", { "RelativeHumidity", "RelativeHumidity" }, { "O2" },
		  { "Output.QuantityNotCalculated O2" } },
		{ "assigned twice, reported once", "BEHeat", { "RelativeHumidity" }, { "O1", "O1" },
		  { "Output.QuantityNotCalculated O1" } },
	};
	for (const Row & row : rows) {
		HYGRION::Project p = gridProject(2, 1, 1);
		p.m_init.m_balanceEquationModule = row.m_module;
		// The names count from 1 and the index from 0: the first quantity belongs to "O1".
		for (std::size_t i = 0; i < row.m_quantities.size(); ++i)
			p.m_outputs.m_outputDefinitions.push_back(output("O" + std::to_string(i + 1), row.m_quantities[i]));
		for (const std::string & name : row.m_assigned)
			assign(p, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, name, 0, 0, 0, 0, 0, 0);
		const std::vector<O> result = HyrProjectCheck::checkOutputQuantities(p);
		EXPECT_EQ(idsAndNames(result), row.m_expected) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << row.m_what;
	}

	HYGRION::Project p = gridProject(2, 1, 1);
	p.m_init.m_balanceEquationModule = "BEHeatMoisture";
	// Two outputs with different severities: without air transport Gas is a warning, while the
	// undefined quantity of Salt is an error, because the solver won't start with it.
	p.m_outputs.m_outputDefinitions = { output("Gas", "GasPressure"), output("Salt", "SaltConcentration") };
	assign(p, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Gas", 0, 0, 0, 0, 0, 0);
	assign(p, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Salt", 0, 0, 0, 0, 0, 0);
	std::vector<O> result = HyrProjectCheck::checkOutputQuantities(p);
	ASSERT_EQ(result.size(), 2u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "7 1 Gas\n"
			  "1 Output.QuantityRequiresAirTransport Output quantity 'GasPressure' requires the air transport model.\n"
			  "1: The output cannot provide 'GasPressure' without an active air transport model.\n"
			  "2: Select an air transport model or remove this output.\n");
	EXPECT_EQ(describeSingle({ result[1] }),
			  "7 3 Salt\n"
			  "3 Output.QuantityUndefined Output quantity 'SaltConcentration' is not calculated by the selected model.\n"
			  "1: The solver refuses the project and does not start; an FMU exported from it could not start either.\n"
			  "2: Enable the required model option or select another output quantity.\n");

	// a model that cannot be set up: nothing from this check, the reason on the error output
	p.m_init.m_balanceEquationModule = "BENone";
	// Created before the call so that it sees the messages the failed setup gives.
	test::MessageCapture capture;
	result = HyrProjectCheck::checkOutputQuantities(p);
	EXPECT_TRUE(result.empty());
	// The exact number of errors is left open, since it depends on the model; at least one has to
	// name the reason. Progress messages must not get through at all.
	EXPECT_GE(capture.count(KOR::MSG_ERROR), 1u);
	EXPECT_EQ(capture.count(KOR::MSG_PROGRESS), 0u);
}


// Outputs assigned where the solver refuses them: one error per output definition, with the
// solver's message as its text (a state or source only in elements or at a coordinate, a flux in
// elements or on sides, a boundary flux only on sides); with the project's own quantity file
// beside its file, its definitions count as they do for the solver.
TEST(HyrProjectCheckOutputs, LocationsTheSolverRefuses) {
	// Locals are destroyed in reverse order, so the handler is gone before the settings scope
	// ends. Keep this order when adding objects.
	test::SettingsScope settings;
	HyrProjectHandler handler;
	const std::vector<Case> cases = {
		{ "state in elements and at a coordinate", [](HYGRION::Project & p) {
			  // Temperature, the default quantity of output(), is a state. These are the two kinds
			  // of location where a state may be assigned.
			  p.m_outputs.m_outputDefinitions = { output("T"), output("C") };
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "T", 0, 0, 0, 1, 0, 0);
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_COORDINATE, "C", 0, 0, 0, 0, 0, 0); }, {} },
		{ "state on the left and right", [](HYGRION::Project & p) {
			  p.m_outputs.m_outputDefinitions = { output("L"), output("R") };
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_LEFT, "L", 0, 0, 0, 0, 0, 0);
			  // The right side of the last column, index 1 of two, and the left side of the first:
			  // both are real surfaces of the grid, yet a state can't be output on either.
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_RIGHT, "R", 1, 0, 0, 1, 0, 0); },
		  { "Output.LocationInvalid L", "Output.LocationInvalid R" } },
		{ "assigned twice, told once", [](HYGRION::Project & p) {
			  p.m_outputs.m_outputDefinitions = { output("T") };
			  // Two refused sides for one definition. The finding belongs to the output, so it
			  // appears once.
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_TOP, "T", 0, 0, 0, 0, 0, 0);
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_BOTTOM, "T", 0, 0, 0, 0, 0, 0); },
		  { "Output.LocationInvalid T" } },
		{ "fluxes", [](HYGRION::Project & p) {
			  // One output passes and two don't: q is a flux on a side, c the same flux at a
			  // coordinate, and r a boundary flux in elements.
			  p.m_outputs.m_outputDefinitions = { output("q", "FluxHeatConduction"), output("c", "FluxHeatConduction"),
												  output("r", "FluxShortWaveRadiationDirect") };
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_LEFT, "q", 0, 0, 0, 0, 0, 0);
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_COORDINATE, "c", 0, 0, 0, 0, 0, 0);
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "r", 0, 0, 0, 0, 0, 0); },
		  { "Output.LocationInvalid c", "Output.LocationInvalid r" } },
		{ "unknown quantity and missing definition left to the other checks", [](HYGRION::Project & p) {
			  // Both assignments are on a side, where a state would be refused. But X has an
			  // unknown quantity and "Gone" no definition, so there is no kind of quantity to
			  // judge by and this check stays silent.
			  p.m_outputs.m_outputDefinitions = { output("X", "Nonsense") };
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_LEFT, "X", 0, 0, 0, 0, 0, 0);
			  assign(p, Assignment::ST_OUTPUT, Assignment::SL_LEFT, "Gone", 0, 0, 0, 0, 0, 0); }, {} },
	};
	for (const Case & c : cases) {
		HYGRION::Project p = gridProject(2, 1, 1);
		c.m_build(p);
		// The check also takes the handler, which knows the project file and with it the folder
		// where the project's own quantity file may lie. In this loop the handler has read no
		// project yet.
		const std::vector<O> result = HyrProjectCheck::checkOutputLocations(p, handler);
		EXPECT_EQ(idsAndNames(result), c.m_expected) << c.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << c.m_what;
	}

	HYGRION::Project p = gridProject(2, 1, 1);
	p.m_outputs.m_outputDefinitions = { output("Surface") };
	assign(p, Assignment::ST_OUTPUT, Assignment::SL_LEFT, "Surface", 0, 0, 0, 0, 0, 0);
	// The first line of the finding is the solver's message, with the location and quantity filled
	// in. The remedy is the check's own and covers all three kinds of quantity.
	EXPECT_EQ(describeSingle(HyrProjectCheck::checkOutputLocations(p, handler)),
			  "7 3 Surface\n"
			  "3 Output.LocationInvalid Invalid assignment location 'Left' for output of quantity 'Temperature'.\n"
			  "1: The solver refuses the project and does not start; an FMU exported from it could not start either.\n"
			  "2: Assign states and sources to elements or at a coordinate, fluxes to elements or sides, boundary "
			  "fluxes to sides.\n");

	// a quantity of the project's own file beside the project file: a boundary flux, refused in
	// elements
	test::TempDir dir;
	HYGRION::Project own = gridProject(2, 1, 1);
	own.m_outputs.m_outputDefinitions = { output("Mine", "MyBoundaryFlux") };
	own.m_outputs.m_outputDefinitions[0].m_timeType = HYGRION::OutputFile::TIME_NONE;
	own.m_outputs.m_outputDefinitions[0].m_spaceType = HYGRION::OutputFile::SPACE_SINGLE;
	assign(own, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Mine", 0, 0, 0, 0, 0, 0);
	const std::string file = dir.path() + "/own.h6p";
	ASSERT_TRUE(own.writeXML(file, false));
	// At this point the quantity is unknown: there is no quantity file and the handler hasn't read
	// the project. So the check gives nothing, just as for "Nonsense" above.
	EXPECT_TRUE(HyrProjectCheck::checkOutputLocations(own, handler).empty());
	// The columns are separated by tabs. The first one gives the kind, here a boundary flux, and
	// that decides that elements are no valid location for it.
	test::writeFile(dir.path() + "/quantities.txt", "BCFLUX\tMyBoundaryFlux\t[W/m2]\t{#FF0000}\t'My boundary flux'\n");
	// The handler needs a project object before it can read, and the quantity file is already in
	// place when it does.
	handler.createProject();
	ASSERT_TRUE(handler.read(QString::fromStdString(file)));
	// The project is unchanged since the call that found nothing. Only the handler has changed: it
	// now has the file, and the definition beside that file makes the refusal possible.
	EXPECT_EQ(idsAndNames(HyrProjectCheck::checkOutputLocations(own, handler)),
			  std::vector<std::string>({ "Output.LocationInvalid Mine" }));
	// part of the whole check
	bool found = false;
	for (const HyrProjectCheck::CheckStep & step : HyrProjectCheck::checkSteps())
		found = found || step.m_name == std::string("checkOutputLocations");
	EXPECT_TRUE(found);
}


// Climate conditions of kind External whose constant value cannot be the start value of their
// FMU input (outside the input's range, not a number), which the solver refuses as well; one
// without a constant, which the solver refuses and an FMU starts at the start value: an error of
// a solver run that the export does not quote. The others (within the range, a condition of
// another kind) give nothing.
TEST(HyrProjectCheckClimate, ExternalConstantValuesTheFmuCannotStartWith) {
	// A null unit leaves the constant value unset, which is how "Humidity" gets its missing
	// parameter. The number passed with it is then not used.
	const auto external = [](const std::string & name, ClimateCond::condition_t type, double value, const char * unit) {
		ClimateCond cc = climateCondition(name, type);
		cc.m_kind = ClimateCond::CK_EXTERNAL;
		if (unit != nullptr)
			cc.m_para[ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", value, KOR::Unit(unit));
		return cc;
	};
	HYGRION::Project p;
	// The same 150 C as "Outside", but the kind stays constant. It must give nothing, which shows
	// that the input's range applies to external conditions only.
	ClimateCond hot = climateCondition("Hot constant", ClimateCond::CC_TEMPERATURE);
	hot.m_para[ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", 150, KOR::Unit("C"));
	p.m_conditions.m_ccList = {
		external("Outside", ClimateCond::CC_TEMPERATURE, 150, "C"),
		external("Inside", ClimateCond::CC_TEMPERATURE, 20, "C"),
		external("Humidity", ClimateCond::CC_RELATIVE_HUMIDITY, 0, nullptr),
		external("Air", ClimateCond::CC_GAS_PRESSURE, -1, "kPa"),
		external("Vapour", ClimateCond::CC_VAPOR_PRESSURE, std::nan(""), "Pa"),
		hot };
	const std::vector<O> result = HyrProjectCheck::checkExternalClimateConditions(p);
	// Outside is above 100 C, Air is below 0 Pa and Vapour is not a number. Humidity has no value
	// and gets an id of its own. Inside at 20 C and the constant condition are skipped, and the
	// rest keeps the list order.
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "ClimateData.ExternalConstantValueInvalid Outside",
		"ClimateData.ExternalConstantValueMissing Humidity", "ClimateData.ExternalConstantValueInvalid Air",
		"ClimateData.ExternalConstantValueInvalid Vapour" }));
	EXPECT_EQ(test::objectSeverityFaults(result), "");
	ASSERT_EQ(result.size(), 4u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "5 3 Outside\n"
			  "3 ClimateData.ExternalConstantValueInvalid The constant value 150 C of the External climate condition "
			  "'Outside' lies outside the range of its input, -100 C to 100 C.\n"
			  "1: The solver refuses the project: it takes the constant value as the condition's value. In an exported "
			  "FMU it is the start value of the condition's input, which no importing tool could set: the FMU export "
			  "refuses the project.\n"
			  "2: Give the climate condition a constant value within the range, or none (an FMU's input then starts at "
			  "its default value, and the solver refuses the project).\n");
	// the solver's own refusal, and the start value an FMU gives the input
	EXPECT_EQ(describeSingle({ result[1] }),
			  "5 3 Humidity\n"
			  "3 ClimateData.ExternalConstantValueMissing Missing parameter in climate condition 'Humidity'!\n"
			  "1: HygrionSolver and HygrionSolverUI refuse the project: they take the constant value as the condition's "
			  "value. An exported FMU starts the condition's input at 50 %, so the FMU export takes the project.\n"
			  "2: Give the climate condition a constant value to run the project in the solver; an FMU needs none.\n");
	// The flag separates an error that only stops a solver run from one that also blocks the
	// export. A missing constant is of the first kind, because an FMU starts the input at a
	// default value.
	EXPECT_TRUE(result[1].m_messages[0].m_solverRunOnly);
	EXPECT_FALSE(result[0].m_messages[0].m_solverRunOnly);
	// The value is printed in the unit the user gave, kPa, and the range in the unit of the input,
	// Pa. A limit with one end reads "more than" instead of a range.
	EXPECT_EQ(result[2].m_messages[0].m_text.toStdString(), "The constant value -1 kPa of the External climate condition "
			  "'Air' lies outside the range of its input, more than 0 Pa.");
	// For NaN the text leaves out both value and range, since "outside the range" would say
	// nothing useful about it.
	EXPECT_EQ(result[3].m_messages[0].m_text.toStdString(),
			  "The constant value of the External climate condition 'Vapour' is not a number.");
	// the export quotes all but the error of a solver run
	EXPECT_EQ(HyrProjectCheck::errorTexts(result).size(), 3);
	// Of the four errors the one marked as concerning the solver run only is left out, which
	// leaves three texts, none of them about "Humidity".
	EXPECT_FALSE(HyrProjectCheck::errorTexts(result).join("\n").contains("Humidity"));
}



// *** Grid and assignment areas ***

TEST(HyrProjectCheckGrid, DiscretizationAndAssignmentAreas) {
	const char * invalid = "Discretization.InvalidGeometry Discretization";
	const double inf = std::numeric_limits<double>::infinity();
	// Fixes the slice to 0, as all grids of this table have one slice.
	const auto material = [](HYGRION::Project & p, const std::string & name, unsigned int x1, unsigned int y1,
							 unsigned int x2, unsigned int y2) {
		assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, name, x1, y1, 0, x2, y2, 0);
	};
	struct Row {
		const char *								m_what;
		unsigned int								m_nx, m_ny;
		std::function<void(HYGRION::Project &)>		m_build;
		// Each row is run through two checks, and their expectations differ on purpose: this one
		// looks at the grid and the one below at the area of each assignment.
		std::vector<std::string>					m_discretization;
		std::vector<std::string>					m_areas;
	};
	// The side geometry needs a second element behind the assigned side, in the direction away
	// from it. The area check asks what lies on the two sides: an interface needs material on one
	// side and void on the other, a contact condition material on both. The rows combine the two
	// questions, so a change in one check shows up without the other.
	const std::vector<Row> rows = {
		{ "a clean wall", 2, 1, [&](HYGRION::Project & p) {
			// The normal case: material in both columns, an interface on each outer side. The
			// element opposite the left side is column 1, that opposite the right side column 0.
			material(p, "Brick", 0, 0, 1, 0);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 0, 0);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Inside", 1, 0, 0, 1, 0, 0);
		  }, {}, {} },
		// the grid test refuses an empty step list before it looks at the element counts
		{ "no x steps", 0, 1, [&](HYGRION::Project & p) { material(p, "Brick", 0, 0, 0, 0); }, { invalid }, {} },
		{ "a NaN x width", 2, 1, [&](HYGRION::Project & p) {
			// A grid with an invalid width gives the geometry finding alone; the element counts
			// aren't reported on top.
			p.m_discretization.m_xSteps.m_data[1] = std::nan("");
			material(p, "Brick", 0, 0, 1, 0);
		  }, { invalid }, {} },
		{ "an infinite y width", 2, 2, [&](HYGRION::Project & p) {
			p.m_discretization.m_ySteps.m_data[1] = inf;
			material(p, "Brick", 0, 0, 1, 1);
		  }, { invalid }, {} },
		{ "only VOID", 2, 1, [&](HYGRION::Project & p) { material(p, "VOID", 0, 0, 1, 0); },
		  { "Discretization.NoElements Discretization" }, {} },
		{ "VOID over the material", 2, 1, [&](HYGRION::Project & p) {
			// The later assignment wins: VOID empties column 0 again, and one material element is
			// left.
			material(p, "Brick", 0, 0, 1, 0);
			material(p, "VOID", 0, 0, 0, 0);
		  }, { "Discretization.SingleElement Discretization" }, {} },
		{ "one material element", 1, 1, [&](HYGRION::Project & p) { material(p, "Brick", 0, 0, 0, 0); },
		  { "Discretization.SingleElement Discretization" }, {} },
		{ "a material range reaching beyond the grid counts up to the edge", 2, 1, [&](HYGRION::Project & p) {
			// The range 1 to 5 reaches past the two columns and is cut at the edge. It fills
			// column 1, and with column 0 that makes two elements, so neither of the count
			// findings appears.
			material(p, "Brick", 1, 0, 5, 0);
			material(p, "Brick", 0, 0, 0, 0);
		  }, {}, {} },
		{ "an interface on the left of a single column", 1, 2, [&](HYGRION::Project & p) {
			// With a single column there is no element to the right of it, so nothing lies
			// opposite the left side. The area itself is valid: void outside, material inside.
			material(p, "Brick", 0, 0, 0, 1);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 1, 0);
		  }, { "Discretization.InvalidSideGeometry Discretization" }, {} },
		{ "a contact condition on the top of a single row", 2, 1, [&](HYGRION::Project & p) {
			// Two findings with different reasons: with one row there is no element below the top
			// side, and above it lies void, while a contact condition needs material on both
			// sides.
			material(p, "Brick", 0, 0, 1, 0);
			assign(p, Assignment::ST_CONTACTCOND, Assignment::SL_TOP, "Gap", 0, 0, 0, 1, 0, 0);
		  }, { "Discretization.InvalidSideGeometry Discretization" },
		  { "ContactCondition.AssignmentInvalidArea Gap" } },
		{ "no opposite element, but no material either", 1, 2, [&](HYGRION::Project & p) {
			// The order matters: row 0 gets Brick and then VOID, so only row 1 holds material.
			// That gives the count finding, and the interface in row 0 has void on both sides.
			material(p, "Brick", 0, 1, 0, 1);
			material(p, "Brick", 0, 0, 0, 0);
			material(p, "VOID", 0, 0, 0, 0);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 0, 0);
		  }, { "Discretization.SingleElement Discretization" }, { "Interface.AssignmentInvalidArea Outside" } },
		{ "an interface on the left of column 0 of two", 2, 2, [&](HYGRION::Project & p) {
			material(p, "Brick", 0, 0, 1, 1);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 1, 0);
		  }, {}, {} },
		{ "an interface on the right of column 0 with material in column 1", 2, 3, [&](HYGRION::Project & p) {
			// Seen from the right side of column 0 the opposite element would lie one column
			// further left, outside the grid. Since column 1 has material, the side is interior as
			// well.
			material(p, "Brick", 0, 0, 1, 2);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Middle", 0, 0, 0, 0, 2, 0);
		  }, { "Discretization.InvalidSideGeometry Discretization" }, { "Interface.AssignmentInvalidArea Middle" } },
		{ "an interface on void on both sides", 3, 1, [&](HYGRION::Project & p) {
			material(p, "Brick", 0, 0, 0, 0);
			material(p, "Brick", 2, 0, 2, 0);
			// The middle column is empty, so there is void above and below this side. No geometry
			// finding comes with it, although the grid has a single row: the element has no
			// material.
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_BOTTOM, "Air", 1, 0, 0, 1, 0, 0);
		  }, {}, { "Interface.AssignmentInvalidArea Air" } },
		{ "an interface on an element is not examined", 2, 1, [&](HYGRION::Project & p) {
			// An interface belongs on a side. Assigned to elements it is passed over by both
			// checks, and the finding of this row comes only from the single Brick element.
			material(p, "Brick", 0, 0, 0, 0);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_ELEMENT, "Outside", 0, 0, 0, 1, 0, 0);
		  }, { "Discretization.SingleElement Discretization" }, {} },
		{ "an interface range beyond the grid", 2, 1, [&](HYGRION::Project & p) {
			material(p, "Brick", 0, 0, 1, 0);
			// The range runs to column 2 of a grid that ends at 1. Both checks leave it alone;
			// such ranges are the subject of checkAssignmentRanges.
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Outside", 1, 0, 0, 2, 0, 0);
		  }, {}, {} },
		{ "a contact condition between two materials", 3, 1, [&](HYGRION::Project & p) {
			material(p, "Brick", 0, 0, 2, 0);
			// The side between columns 1 and 2 has material on both sides. For an interface this
			// would be an invalid area, for a contact condition it is the required one.
			assign(p, Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Gap", 1, 0, 0, 1, 0, 0);
		  }, {}, {} },
		{ "a contact condition on the outer boundary", 2, 3, [&](HYGRION::Project & p) {
			material(p, "Brick", 0, 0, 1, 2);
			// The mirror case: the left edge of the grid is right for an interface but not for a
			// contact condition.
			assign(p, Assignment::ST_CONTACTCOND, Assignment::SL_LEFT, "Gap", 0, 0, 0, 0, 2, 0);
		  }, {}, { "ContactCondition.AssignmentInvalidArea Gap" } },
		// an unknown material is no material for the grid test, but is one for the area test
		{ "an unknown material", 3, 1, [&](HYGRION::Project & p) {
			material(p, "Brick", 0, 0, 0, 0);
			// Ghost is not in the material list. The grid check therefore counts one element,
			// Brick, while the area check sees columns 0 and 1 both filled and calls the side
			// between them interior.
			material(p, "Ghost", 1, 0, 1, 0);
			assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Middle", 1, 0, 0, 1, 0, 0);
		  }, { "Discretization.SingleElement Discretization" }, { "Interface.AssignmentInvalidArea Middle" } },
	};
	for (const Row & row : rows) {
		// Both checks get the same project, so the two lists of a row describe one and the same
		// state.
		HYGRION::Project p = gridProject(row.m_nx, row.m_ny, 1);
		row.m_build(p);
		const std::vector<O> discretization = HyrProjectCheck::checkDiscretization(p);
		EXPECT_EQ(idsAndNames(discretization), row.m_discretization) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(discretization), "") << row.m_what;
		const std::vector<O> areas = HyrProjectCheck::checkAssignmentAreas(p);
		EXPECT_EQ(idsAndNames(areas), row.m_areas) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(areas), "") << row.m_what;
	}
}


TEST(HyrProjectCheckGrid, TextsOfTheGridFindings) {
	// the texts of step 1 and of each direction's non-finite width
	HYGRION::Project p = gridProject(2, 2, 2);
	assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 1, 1, 1);
	// A finite but impossible width. It is refused by the solver's own test of the grid, and that
	// is why this finding carries the solver's words as an extra line.
	p.m_discretization.m_xSteps.m_data[0] = 0;
	EXPECT_EQ(describeSingle(HyrProjectCheck::checkDiscretization(p)),
			  "0 3 Discretization\n"
			  "3 Discretization.InvalidGeometry The discretization contains invalid element dimensions.\n"
			  // the solver's own words
			  "0: Invalid discretization found in section 'Discretization', x-steps vector contains negative or zero "
			  "width. Disc has invalid parameters.\n"
			  "1: The solver cannot construct the element and side geometry.\n"
			  "2: Check the x, y and z discretization vectors. All cell widths must be positive; a single zero z-step is "
			  "allowed only for rotational symmetry.\n");
	const double inf = std::numeric_limits<double>::infinity();
	// Two directions are infinite, but only x is reported: the check stops at the first direction
	// that isn't finite. The steps below repair one direction after the other to bring up the next
	// text.
	p.m_discretization.m_xSteps.m_data[0] = inf;
	p.m_discretization.m_ySteps.m_data[1] = inf;
	EXPECT_EQ(describeSingle(HyrProjectCheck::checkDiscretization(p)),
			  "0 3 Discretization\n"
			  "3 Discretization.InvalidGeometry The x discretization contains a non-finite element width.\n"
			  "1: The solver cannot calculate element dimensions or side weights.\n"
			  "2: Replace non-finite x-step values with valid positive numbers.\n");
	p.m_discretization.m_xSteps.m_data[0] = 0.1;
	std::vector<O> result = HyrProjectCheck::checkDiscretization(p);
	ASSERT_EQ(result.size(), 1u);
	EXPECT_EQ(result[0].m_messages[0].m_text, "The y discretization contains a non-finite element width.");
	EXPECT_EQ(result[0].m_messages[0].m_explanations[1].m_text, "Replace non-finite y-step values with valid positive numbers.");
	p.m_discretization.m_ySteps.m_data[1] = 0.1;
	p.m_discretization.m_zSteps.m_data[0] = inf;
	result = HyrProjectCheck::checkDiscretization(p);
	ASSERT_EQ(result.size(), 1u);
	EXPECT_EQ(result[0].m_messages[0].m_text, "The z discretization contains a non-finite element width.");
	// The remedy for z says "valid numbers" without "positive", since a single z-step of zero is
	// allowed for rotational symmetry.
	EXPECT_EQ(result[0].m_messages[0].m_explanations[1].m_text, "Replace non-finite z-step values with valid numbers.");

	// element counts
	HYGRION::Project q = gridProject(1, 1, 1);
	// The grid is valid but no material is assigned. The material list alone, which gridProject
	// fills with Brick, doesn't count as an element.
	EXPECT_EQ(describeSingle(HyrProjectCheck::checkDiscretization(q)),
			  "0 3 Discretization\n"
			  "3 Discretization.NoElements The discretization contains no element with an assigned material.\n"
			  "1: The solver cannot create a usable element matrix.\n"
			  "2: Assign at least one valid material to an element range and remove or correct VOID assignments.\n");
	// Takes the count from none to one, which is still too few: a side value needs a second
	// element to extrapolate from.
	assign(q, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 0, 0, 0);
	EXPECT_EQ(describeSingle(HyrProjectCheck::checkDiscretization(q)),
			  "0 3 Discretization\n"
			  "3 Discretization.SingleElement The discretization contains only one element with an assigned material.\n"
			  "1: The solver cannot calculate the required side extrapolation for a single material element.\n"
			  "2: Refine the discretization or assign a larger material region.\n");

	// a side without an opposite element, named after the interface
	HYGRION::Project r = gridProject(1, 3, 1);
	// Three rows of material get past the count test. What is left is the side: in a single column
	// nothing lies opposite its right side.
	assign(r, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 0, 2, 0);
	assign(r, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Outside", 0, 0, 0, 0, 2, 0);
	EXPECT_EQ(describeSingle(HyrProjectCheck::checkDiscretization(r)),
			  "0 3 Discretization\n"
			  "3 Discretization.InvalidSideGeometry Interface or contact condition 'Outside' is assigned at a side without an "
			  "opposite element for extrapolation.\n"
			  "1: The solver cannot calculate the side weight factor and aborts during discretization.\n"
			  "2: Refine the grid in the affected direction or move the assignment to a side with an opposite element.\n");
}


TEST(HyrProjectCheckGrid, RotationAxisAndSideCounts) {
	// a rotation-symmetric grid: one z step of width 0; the left edge of column 0 is the axis
	HYGRION::Project p = gridProject(3, 4, 1);
	assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 2, 3, 0);
	assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Axis", 0, 0, 0, 0, 3, 0);
	// Lies between columns 0 and 1, both Brick, so it is interior over all four rows.
	assign(p, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Inner", 1, 0, 0, 1, 3, 0);
	assign(p, Assignment::ST_CONTACTCOND, Assignment::SL_TOP, "Top gap", 0, 3, 0, 2, 3, 0);
	// On a plane grid the left edge is an ordinary outer surface, so "Axis" gives no finding yet.
	// Only the change of geometry below turns it into one.
	EXPECT_EQ(idsAndNames(HyrProjectCheck::checkAssignmentAreas(p)),
			  (std::vector<std::string>{ "Interface.AssignmentInvalidArea Inner", "ContactCondition.AssignmentInvalidArea Top gap" }));
	p.m_discretization.m_zSteps.m_data[0] = 0;
	// Makes sure that the zero width really switched the geometry. Otherwise the comparison below
	// would fail for a reason that is hard to see.
	ASSERT_EQ(p.m_discretization.geometry(), HYGRION::Disc::GEOMETRY_RSYM);
	const std::vector<O> result = HyrProjectCheck::checkAssignmentAreas(p);
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "Interface.AssignmentOnRotationAxis Axis",
		"Interface.AssignmentInvalidArea Inner", "ContactCondition.AssignmentInvalidArea Top gap" }));
	// The interface on the axis comes as an error, the two invalid areas as warnings.
	ASSERT_EQ(result.size(), 3u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "2 3 Axis\n"
			  "3 Interface.AssignmentOnRotationAxis Interface 'Axis' is assigned to the rotation axis.\n"
			  "1: The solver ignores the invalid assignment.\n"
			  "2: Move the assignment to a valid interface or contact area and run the project check again.\n");
	// four face elements with material on both sides, three on the top edge of the grid
	EXPECT_EQ(describeSingle({ result[1] }),
			  "2 1 Inner\n"
			  "1 Interface.AssignmentInvalidArea Interface 'Inner' is assigned to an invalid area (4 interior or void side(s)).\n"
			  "1: The solver ignores the invalid assignment.\n"
			  "2: Move the assignment to a valid interface or contact area and run the project check again.\n");
	// The count is the number of side faces: the range covers columns 0 to 2 of the top row, so
	// there are three. The text differs from that for interfaces, because here only void is wrong.
	EXPECT_EQ(describeSingle({ result[2] }),
			  "11 1 Top gap\n"
			  "1 ContactCondition.AssignmentInvalidArea Contact condition 'Top gap' is assigned to an area adjacent to a void "
			  "side (3 side(s)).\n"
			  "1: The solver ignores the invalid assignment.\n"
			  "2: Move the assignment to a valid interface or contact area and run the project check again.\n");

	// interior and void sides add up: an interface along a column whose neighbours change
	HYGRION::Project q = gridProject(2, 5, 1);
	assign(q, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 0, 4, 0);	// column 0: material
	assign(q, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 1, 0, 0, 1, 1, 0);	// column 1, rows 0 and 1
	assign(q, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "VOID", 0, 4, 0, 0, 4, 0);	// row 4 of column 0: void
	assign(q, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Surface", 0, 0, 0, 0, 4, 0);
	// rows 0, 1: interior; rows 2, 3: surface; row 4: void on both sides
	const std::vector<O> counted = HyrProjectCheck::checkAssignmentAreas(q);
	// Two interior faces in rows 0 and 1 plus one void face in row 4 make 3. The two good faces in
	// rows 2 and 3 don't prevent the finding: one wrong face is enough.
	ASSERT_EQ(counted.size(), 1u);
	EXPECT_EQ(counted[0].m_messages[0].m_text, "Interface 'Surface' is assigned to an invalid area (3 interior or void side(s)).");
}


TEST(HyrProjectCheckGrid, BlockTridiagonalSolverOnPlaneAndSpatialGrids) {
	// a warning when the used elements (cells with a known material, VOID and unknown names
	// leaving them unused) span more than one row and column or more than one stack; the run
	// itself goes on, so never an error
	using SS = HYGRION::SolverSettings;
	// An array of an unnamed struct, each entry with its own grid size. The text is only the
	// variable part of the message, the size of the used region.
	const struct {
		const char *	what;
		unsigned int	nx, ny, nz;
		SS::lesSolver_t	solver;
		std::function<void(HYGRION::Project &)> assignments;
		std::string		text;		// empty: no finding
	} cases[] = {
		{ "row", 10, 1, 1, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 9, 0, 0); }, "" },
		{ "column", 1, 8, 1, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 0, 7, 0); }, "" },
		{ "plane", 10, 5, 1, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 9, 4, 0); },
		  "(10 x 5 elements)" },
		{ "plane, used part", 10, 5, 1, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			// Columns 2 to 6 and rows 1 to 3 are used, which gives 5 x 3. The numbers in the
			// message are those of the used region, not the 10 x 5 of the grid.
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 2, 1, 0, 6, 3, 0); },
		  "(5 x 3 elements)" },
		{ "plane, one row used", 10, 5, 1, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 9, 4, 0);
			// VOID takes away rows 1 to 4, so a single row of ten elements stays and the solver
			// fits again.
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "VOID", 0, 1, 0, 9, 4, 0); }, "" },
		{ "plane, unknown material", 10, 5, 1, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			// Stone is no known material, so no element is used and there is nothing the solver
			// could be unsuitable for.
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Stone", 0, 0, 0, 9, 4, 0); }, "" },
		{ "plane, KLU", 10, 5, 1, SS::LES_KLU, [](HYGRION::Project & p) {
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 9, 4, 0); }, "" },
		{ "plane, automatic", 10, 5, 1, SS::LES_AUTO, [](HYGRION::Project & p) {
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 9, 4, 0); }, "" },
		{ "spatial", 4, 3, 2, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 3, 2, 1); },
		  "(4 x 3 x 2 elements)" },
		{ "two stacks of a column", 1, 3, 2, SS::LES_BTRIDIAG, [](HYGRION::Project & p) {
			// A single column would be one-dimensional, but the second slice makes the used
			// elements two stacks, so the grid counts as three-dimensional.
			assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 0, 2, 1); },
		  "(1 x 3 x 2 elements)" },
	};
	for (const auto & c : cases) {
		// Adds the name of the case to each failure message until the end of the loop body, also
		// on the path that ends in continue.
		SCOPED_TRACE(c.what);
		HYGRION::Project p = gridProject(c.nx, c.ny, c.nz);
		p.m_init.m_solverSettings.m_lesSolver = c.solver;
		c.assignments(p);
		const std::vector<O> result = HyrProjectCheck::checkSolverParameters(p);
		// The description of the result goes into the message, so an unexpected finding can be
		// read directly in the failure.
		if (c.text.empty()) {
			EXPECT_TRUE(result.empty()) << describeSingle(result);
			continue;
		}
		// Taken from the grid's slice count and not from the used elements. This holds here
		// because the cases with more than one slice and a finding fill all their slices.
		const std::string dimension = c.nz > 1 ? "three" : "two";
		EXPECT_EQ(describeSingle(result),
				  std::to_string(O::OC_SOLVER) + " 1 Solver parameters\n"
				  "1 SolverParameter.LinearSolverUnsuitableForGrid The Block-Tridiagonal linear equation solver (BTridiag) "
				  "fits one-dimensional grids only; this grid is " + dimension + "-dimensional " + c.text + ".\n"
				  "1: The simulation runs, but the solver leaves out the coupling of elements that are not numbered one "
				  "after the other, and it may take many times longer.\n"
				  "2: Select KLU, GMRES, BiCGStab or Band as linear equation solver, or automatic selection.\n");
	}
}

// *** Output file names ***

TEST(HyrProjectCheckNames, OutputFileNames) {
	struct Row {
		const char *				m_what;
		std::vector<std::string>	m_names;
		std::vector<std::string>	m_expected;
	};
	// A duplicate is reported at each output that bears the name, not just at the later one. Names
	// that differ in case count as distinct. A name that is both invalid and repeated gives two
	// findings per output, the invalid name first, so two such outputs give four.
	const std::vector<Row> rows = {
		{ "distinct names", { "Temperature", "Moisture content.csv" }, {} },
		{ "the same name twice", { "Temperature", "Moisture", "Temperature" },
		  { "Output.NameDuplicate Temperature", "Output.NameDuplicate Temperature" } },
		{ "names differing in case", { "Temperature", "temperature" }, {} },
		{ "an invalid name used twice", { "a.", "b", "a." },
		  { "Output.NameInvalid a.", "Output.NameDuplicate a.", "Output.NameInvalid a.", "Output.NameDuplicate a." } },
	};
	for (const Row & row : rows) {
		HYGRION::Project p;
		for (const std::string & name : row.m_names)
			p.m_outputs.m_outputDefinitions.push_back(output(name));
		const std::vector<O> result = HyrProjectCheck::checkOutputFileNames(p);
		EXPECT_EQ(idsAndNames(result), row.m_expected) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << row.m_what;
	}

	// the reasons, taken as the project data model words them
	const std::vector<std::pair<std::string, std::string>> reasons = {
		{ "a.", "Output file name 'a.' is invalid: the name must not end with a space or a period." },
		{ "lpt3.csv", "Output file name 'lpt3.csv' is invalid: reserved Windows device name 'LPT3'." },
		{ "a\tb", "Output file name 'a\tb' is invalid: control character with code 9." },
		{ "a/b", "Output file name 'a/b' is invalid: path separator '/'." },
		{ "", "Output file name '' is invalid: the name is empty." },
	};
	// The reason after the colon comes from the project data model. The device name is recognised
	// in spite of its lower case and its extension, and is printed in capitals. The tab is named
	// by its code, 9, as it couldn't be seen in the text.
	for (const auto & r : reasons) {
		HYGRION::Project p;
		p.m_outputs.m_outputDefinitions.push_back(output(r.first));
		const std::vector<O> result = HyrProjectCheck::checkOutputFileNames(p);
		ASSERT_EQ(result.size(), 1u) << r.first;
		EXPECT_EQ(result[0].m_messages[0].m_text.toStdString(), r.second);
	}
	HYGRION::Project p;
	// Two equal invalid names give four findings. Indices 0 and 1 belong to the first output:
	// first the reason against the name, then the duplicate.
	p.m_outputs.m_outputDefinitions = { output("T?"), output("T?") };
	const std::vector<O> result = HyrProjectCheck::checkOutputFileNames(p);
	ASSERT_EQ(result.size(), 4u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "7 3 T?\n"
			  "3 Output.NameInvalid Output file name 'T?' is invalid: character '?'.\n"
			  "1: The solver cannot reliably create the output file with this name on all supported operating systems.\n"
			  "2: Rename the output so that it does not contain the reported character or name pattern.\n");
	EXPECT_EQ(describeSingle({ result[1] }),
			  "7 3 T?\n"
			  "3 Output.NameDuplicate Output file name 'T?' is used more than once.\n"
			  "1: Multiple output definitions would write to the same file.\n"
			  "2: Assign a unique name to every output file.\n");
}


// *** Generated climate names ***

TEST(HyrProjectCheckNames, GeneratedClimateNames) {
	const std::string temperature = ClimateCond::locationClimateName(ClimateCond::CC_TEMPERATURE);
	HYGRION::Project p;
	// Two conditions bear the generated name and one an ordinary name, so the count below tells
	// whether each conflict is reported by itself.
	p.m_conditions.m_ccList = { climateCondition(temperature, ClimateCond::CC_TEMPERATURE),
								climateCondition("Indoor", ClimateCond::CC_TEMPERATURE),
								climateCondition(temperature, ClimateCond::CC_TEMPERATURE) };
	// Without a container nothing is generated, so the reserved-looking name belongs to the user
	// and there is no conflict. Even the repeated name is no subject of this check.
	std::vector<O> result = HyrProjectCheck::checkAutoGeneratedClimateNames(p);
	EXPECT_TRUE(result.empty());

	// with a climate data container its quantities are generated: one object per user condition
	p.m_init.m_climateDataFilePath = KOR::Path("/nowhere/berlin.c6b");
	// Only the path has changed. As in the reference test, no file is created for it, and setting
	// it is enough.
	result = HyrProjectCheck::checkAutoGeneratedClimateNames(p);
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "ClimateData.AutoGeneratedNameConflict " + temperature,
		"ClimateData.AutoGeneratedNameConflict " + temperature }));
	ASSERT_EQ(result.size(), 2u);
	EXPECT_EQ(describeSingle({ result[0] }),
			  "5 3 [current location]::Temperature\n"
			  "3 ClimateData.AutoGeneratedNameConflict Climate condition name '[current location]::Temperature' conflicts "
			  "with an automatically generated climate condition.\n"
			  "3: The conflicting name is generated by the climate data container.\n"
			  "1: The solver cannot create all automatically generated climate conditions.\n"
			  "2: Rename the user-defined climate condition so that it does not use an automatically generated name.\n");
	EXPECT_EQ(test::objectSeverityFaults(result), "");

	// engineering interfaces generate conditions of their own; a source is listed once
	Interface outside = interface("Outside", Interface::IT_ENGINEERING_OUTDOOR);
	// The outdoor climate type decides that this interface generates climate conditions when it is
	// converted.
	outside.m_climateTypeOutdoor = Interface::CTO_DIN4108;
	Interface detailed;
	std::vector<BoundaryCond> bcs;
	std::vector<ClimateCond> generated;
	// Fills the last two arguments with the conditions that the conversion generates. The test
	// takes the conflicting name from there, so it doesn't depend on how such names are formed.
	outside.convertToDetailed(detailed, bcs, generated);
	// The next line reads the first element, so an empty list has to stop the test here.
	ASSERT_FALSE(generated.empty());
	const std::string generatedName = generated[0].m_name;
	HYGRION::Project q;
	q.m_conditions.m_ccList = { climateCondition(generatedName, ClimateCond::CC_TEMPERATURE) };
	q.m_conditions.m_interfaceList = { interface("Outside", Interface::IT_DETAILED) };
	// The interface has the same name but is a detailed one. It generates nothing, so the user's
	// condition may keep its name.
	EXPECT_TRUE(HyrProjectCheck::checkAutoGeneratedClimateNames(q).empty());
	// Twice the same interface, hence two sources of the same generated name. One finding, with
	// its first explanation naming the interface, is expected for the one user condition.
	q.m_conditions.m_interfaceList = { outside, outside };
	result = HyrProjectCheck::checkAutoGeneratedClimateNames(q);
	ASSERT_EQ(result.size(), 1u);
	EXPECT_EQ(result[0].m_name.toStdString(), generatedName);
	EXPECT_EQ(result[0].m_messages[0].m_explanations[0].m_text, "The conflicting name is generated by interface 'Outside'.");
}


// *** Pipe connections ***

TEST(HyrProjectCheckPipes, ConnectionsBetweenPipeInterfaces) {
	// pipe interfaces named by their connection: "A>B" is interface A whose pipe continues in B;
	// "A" a pipe interface without connection, "A-" an interface without pipe collector
	const auto build = [](HYGRION::Project & p, const std::vector<std::string> & interfaces) {
		// Each entry must hold at least one character, because its last one is read below.
		for (const std::string & spec : interfaces) {
			const std::size_t arrow = spec.find('>');
			// find gives npos if the mark isn't there, and npos is the largest value of its type.
			// The minimum therefore picks the mark that exists, and with neither mark substr takes
			// the whole entry: "A>B" gives "A", "N-" gives "N" and "C" gives "C".
			const std::string name = spec.substr(0, std::min(arrow, spec.find('-')));
			// An interface without a pipe collector gets no boundary condition at all. It exists
			// by name but can't be the target of a connection.
			if (spec.back() == '-') {
				p.m_conditions.m_interfaceList.push_back(interface(name, Interface::IT_DETAILED));
				continue;
			}
			const std::string target = arrow == std::string::npos ? std::string() : spec.substr(arrow + 1);
			// The condition and the interface are tied by the name "Pipe " plus the interface
			// name. An empty target marks the end of a chain.
			p.m_conditions.m_bcList.push_back(pipeCollector("Pipe " + name, target));
			p.m_conditions.m_interfaceList.push_back(interface(name, Interface::IT_DETAILED, { "Pipe " + name }));
		}
	};
	struct Row {
		const char *				m_what;
		std::vector<std::string>	m_interfaces;
		std::vector<std::string>	m_expected;
	};
	// Loops are reported by interface in the order of the names, not of the list: "B>A" comes
	// first but A is reported first. A feeder counts too: D is no part of the ring A, B, C, but
	// its path never ends. An interface connected to itself gets SelfReference and no second
	// finding as a loop, whereas A, which leads to it, gets LoopDetected. S is then also used
	// twice, by A and by itself.
	const std::vector<Row> rows = {
		{ "a chain", { "A>B", "B>C", "C" }, {} },
		{ "two interfaces connected to each other", { "B>A", "A>B" },
		  { "PipeConnection.LoopDetected A", "PipeConnection.LoopDetected B" } },
		{ "two connections to one target", { "A>C", "B>C", "C" }, { "PipeConnection.TargetUsedMultipleTimes C" } },
		{ "a target without pipe collector", { "A>N", "N-" }, { "PipeConnection.TargetMissing A" } },
		{ "a target that does not exist", { "A>X" }, { "PipeConnection.TargetMissing A" } },
		{ "a connection to itself", { "S>S" }, { "PipeConnection.SelfReference S" } },
		{ "a connection to a self-connected interface", { "A>S", "S>S" },
		  { "PipeConnection.SelfReference S", "PipeConnection.TargetUsedMultipleTimes S", "PipeConnection.LoopDetected A" } },
		{ "a ring of three and a feeder", { "D>A", "A>B", "B>C", "C>A" },
		  { "PipeConnection.TargetUsedMultipleTimes A", "PipeConnection.LoopDetected A", "PipeConnection.LoopDetected B",
			"PipeConnection.LoopDetected C", "PipeConnection.LoopDetected D" } },
	};
	for (const Row & row : rows) {
		HYGRION::Project p;
		build(p, row.m_interfaces);
		const std::vector<O> result = HyrProjectCheck::checkPipeConnections(p);
		EXPECT_EQ(idsAndNames(result), row.m_expected) << row.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << row.m_what;
	}

	// two pipe collectors on one interface: one finding listing both; the first one connects
	HYGRION::Project p;
	// Loop 2 would connect A to itself. That no SelfReference appears shows that only the first
	// collector of the interface is followed, here Loop 1 to B.
	p.m_conditions.m_bcList = { pipeCollector("Loop 1", "B"), pipeCollector("Loop 2", "A"), pipeCollector("Loop B") };
	BoundaryCond heat;
	heat.m_name = "Heat";
	heat.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
	p.m_conditions.m_bcList.push_back(heat);
	// Heat stands between the two collectors, so picking them out has to go by kind and not by
	// position. The text lists just Loop 1 and Loop 2.
	p.m_conditions.m_interfaceList = { interface("A", Interface::IT_DETAILED, { "Loop 1", "Heat", "Loop 2" }),
									   interface("B", Interface::IT_DETAILED, { "Loop B" }) };
	std::vector<O> result = HyrProjectCheck::checkPipeConnections(p);
	ASSERT_EQ(result.size(), 1u);
	EXPECT_EQ(describeSingle(result),
			  "10 3 A\n"
			  "3 PipeConnection.MultiplePipeCollectorConditions Interface 'A' has more than one PipeCollector boundary "
			  "condition (Loop 1, Loop 2).\n"
			  "1: The solver uses only the first PipeCollector boundary condition; the pipe model is therefore ambiguous.\n"
			  "2: Keep only one PipeCollector boundary condition assigned to this interface.\n");

	// the texts of the connection findings
	HYGRION::Project q;
	// One project with all four kinds: N has no collector, S leads to itself, B and C form a ring,
	// and D feeds C, which makes C a target of two connections.
	build(q, { "A>N", "N-", "S>S", "B>C", "C>B", "D>C" });
	result = HyrProjectCheck::checkPipeConnections(q);
	// Grouped by kind: missing targets, self references, targets used more than once, then loops.
	// Within the loops the order is again by name.
	EXPECT_EQ(idsAndNames(result), (std::vector<std::string>{ "PipeConnection.TargetMissing A",
		"PipeConnection.SelfReference S", "PipeConnection.TargetUsedMultipleTimes C", "PipeConnection.LoopDetected B",
		"PipeConnection.LoopDetected C", "PipeConnection.LoopDetected D" }));
	ASSERT_EQ(result.size(), 6u);
	// The four kinds share their effect and remedy, so these lines are kept once and appended to
	// each expected text.
	const std::string lines = "1: The solver cannot initialize the connected pipe models.\n"
							  "2: Check the referenced pipe interfaces and remove invalid or cyclic connections.\n";
	EXPECT_EQ(describeSingle({ result[0] }), "10 3 A\n3 PipeConnection.TargetMissing Pipe interface 'A' references the "
											 "missing or non-pipe interface 'N'.\n" + lines);
	EXPECT_EQ(describeSingle({ result[1] }), "10 3 S\n3 PipeConnection.SelfReference Pipe interface 'S' is connected to "
											 "itself.\n" + lines);
	EXPECT_EQ(describeSingle({ result[2] }), "10 3 C\n3 PipeConnection.TargetUsedMultipleTimes Pipe interface 'C' is "
											 "referenced by more than one pipe connection.\n" + lines);
	EXPECT_EQ(describeSingle({ result[3] }), "10 3 B\n3 PipeConnection.LoopDetected A loop was detected in the pipe "
											 "connections.\n" + lines);
}


// *** The whole run ***

TEST(HyrProjectCheckRun, OneProblemOfEveryKindInTheOrderOfTheSteps) {
	// The scope, the handler and the folder are destroyed in reverse order, so keep new objects
	// that use the folder below it.
	test::SettingsScope settings;
	HyrProjectHandler handler;
	test::TempDir dir;
	const QString file = test::copyFixture("project_check_clean.h6p", QString::fromStdString(dir.path()));
	// The material file has to lie beside the copied project before the handler reads it, or the
	// first run would not be free of findings.
	test::copyBrickMaterial(QString::fromStdString(dir.path()));
	HYGRION::Project p;
	// The project is read once into p, which the test changes, and once by the handler, which
	// serves for paths and materials. Changes to p don't reach the handler's copy.
	p.readXML(file.toStdString(), false);
	// the handler holds the file too: the material is found beside it
	handler.createProject();
	ASSERT_TRUE(handler.read(file));
	// The baseline: the fixture must give nothing at all. Only then do the findings further down
	// come from the faults added here.
	ASSERT_TRUE(HyrProjectCheck::checkProject(p, handler).empty());

	// the faults are added in the reverse order of the steps that find them
	BoundaryCond heat;															// 17: schedule
	heat.m_name = "Heat";
	heat.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
	heat.m_scheduleName = "Night";
	heat.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Missing climate";		// 6: climate reference
	p.m_conditions.m_bcList.push_back(heat);
	// The collector sits on the interface "Pipe" and leads to "Pipe", which is the shortest
	// possible loop.
	p.m_conditions.m_bcList.push_back(pipeCollector("Loop", "Pipe"));			// 16: self connection
	p.m_conditions.m_interfaceList.push_back(interface("Pipe", Interface::IT_DETAILED, { "Loop" }));
	// This interface serves two steps: its missing orientation is one finding, and the climate
	// conditions its DIN type generates collide with the user's condition added below.
	Interface outside = interface("Outside", Interface::IT_ENGINEERING_OUTDOOR);
	outside.m_climateTypeOutdoor = Interface::CTO_DIN4108;
	outside.m_para[Interface::P_ORIENTATION].clear();							// 7: orientation
	p.m_conditions.m_interfaceList.push_back(outside);
	p.m_conditions.m_ccList.push_back(climateCondition("Outside:OutdoorTemperatureDIN4108",
													   ClimateCond::CC_TEMPERATURE));	// 13: generated name
	HYGRION::OutputGrid grid;
	// Gas and lpt1 refer to this grid by the default of output(). Only T asks for "Profiles" and
	// is reported.
	grid.m_name = "Profile";
	p.m_outputs.m_grids.push_back(grid);
	p.m_outputs.m_outputDefinitions = { output("Gas", "GasPressure"),			// 4: quantity
										output("lpt1", "Temperature"),			// 5: name
										output("T", "Temperature", "Profiles") };	// 18: grid
	// Without this assignment the quantity of Gas wouldn't be examined, since outputs that aren't
	// assigned are skipped.
	assign(p, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Gas", 0, 0, 0, 0, 0, 0);
	assign(p, Assignment::ST_CONTACTCOND, Assignment::SL_TOP, "Gap", 0, 0, 0, 1, 0, 0);	// 10 and 19: no row above
	assign(p, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 2, 0, 0);	// 8: range
	p.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_REL_TOL].value = 0;		// 2: solver

	// In the order of the steps, not in the order in which the faults were added above. A step
	// moved in the list of checks shows up here even if its findings stay the same.
	const std::vector<std::string> expected = {
		"SolverParameter.RelativeToleranceInvalid Solver parameters",
		"Output.QuantityRequiresAirTransport Gas",
		"Output.NameInvalid lpt1",
		"BoundaryCondition.ClimateConditionMissing Heat",
		"Interface.OrientationMissing Outside",
		"Assignment.RangeInvalid Brick",
		"Discretization.InvalidSideGeometry Discretization",
		"ClimateData.AutoGeneratedNameConflict Outside:OutdoorTemperatureDIN4108",
		"PipeConnection.SelfReference Pipe",
		"BoundaryCondition.ScheduleMissing Heat",
		"Output.GridMissing T",
		"ContactCondition.AssignmentInvalidArea Gap",
	};
	const std::vector<O> result = HyrProjectCheck::checkProject(p, handler);
	// the checks of materials, field conditions and climate data may add findings of their own
	std::vector<std::string> found;
	// Keeps the order and repeats of the expected findings and drops others. A finding reported
	// twice or in another place fails the comparison, while an additional finding that isn't
	// listed goes unnoticed.
	for (const std::string & f : idsAndNames(result))
		if (std::find(expected.begin(), expected.end(), f) != expected.end())
			found.push_back(f);
	EXPECT_EQ(found, expected);
	// This looks at the whole result, including the findings the filter left out.
	EXPECT_EQ(test::objectSeverityFaults(result), "");
}
