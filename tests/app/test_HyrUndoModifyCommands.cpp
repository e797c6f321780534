/*
 * Checks that an edit pushed through a HyrUndoModify… command also carries a changed name, or a
 * changed generated climate name, to the places that refer to it, and that undo and redo switch
 * between the two exact states. A table of rename cases feeds one test that prepares the project,
 * pushes, and goes back and forth twice. Further tests chain three edits, pass indices outside the
 * lists, push edits that change nothing, and drive HyrUndoReferenceRenames directly on a project
 * of its own. The command tests share the handler's project, the undo stack and the recorded
 * signals of test::CommandTest, so a test that runs several cases must reset them between cases.
 */
#include <functional>
#include <string>
#include <vector>

#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoModifyBoundaryCond.h"
#include "HyrUndoModifyClimateCond.h"
#include "HyrUndoModifyContactCond.h"
#include "HyrUndoModifyFieldCond.h"
#include "HyrUndoModifyInitialCond.h"
#include "HyrUndoModifyInterface.h"
#include "HyrUndoModifyMaterial.h"
#include "HyrUndoModifyOutput.h"
#include "HyrUndoModifyOutputGrid.h"
#include "HyrUndoModifySchedule.h"
#include "HyrUndoReferenceRenames.h"

using HYGRION::ClimateCond;
using HYGRION::Interface;
using HYGRION::Project;

namespace {

// Short names for the two climate slots that the cases read most; both index the m_ccReferences of
// boundary and field conditions.
const ClimateCond::condition_t T = ClimateCond::CC_TEMPERATURE;
const ClimateCond::condition_t RH = ClimateCond::CC_RELATIVE_HUMIDITY;

// Works on a copy, so the project's own entry keeps its old name until the command is pushed. That
// is what makes it usable from the push lambdas, which see the project as const.
template <typename E>
E renamed(E item, const std::string & name) {
	item.m_name = name;
	return item;
}

/*! The fixture's interface "Cellar" (engineering indoor, DIN 4108 2014) with another name,
	type or climate variant.
*/
Interface cellar(const Project & p, const std::string & name, Interface::type_t type,
				 Interface::climateTypeIndoor_t indoor = Interface::CTI_DIN4108_2014,
				 Interface::climateTypeOutdoor_t outdoor = Interface::NUM_CTO)
{
	// The entry is read from the project at call time, so fields not set below keep the values the
	// project holds then, including those of an earlier edit. The default climate arguments fit an
	// indoor interface; a case for an outdoor one passes NUM_CTI and a CTO_ value instead.
	Interface i = p.m_conditions.m_interfaceList[0];
	i.m_name = name;
	i.m_type = type;
	i.m_climateTypeIndoor = indoor;
	i.m_climateTypeOutdoor = outdoor;
	return i;
}

// The index is a position in the fixture's assignment list and isn't checked. Adding or removing
// an assignment in the fixture shifts the positions used in the cases below.
std::string assignment(const Project & p, unsigned int i) { return p.m_assignments.m_assignmentList[i].m_referenceName; }

/*! One edit that gives (or keeps) a name: the project is prepared in memory, then the edit is
	pushed; the watched references must read 'm_before' before the push and after undo and
	'm_after' after the push and after redo.
*/
struct RenameCase {
	// Shown through SCOPED_TRACE, so a failed expectation in the shared loop tells which case it
	// belongs to.
	const char *												m_name;
	// Writes straight into the project, without a command. The state it leaves is therefore the
	// one that undo has to return to, not the fixture itself.
	std::function<void(Project &)>								m_prepare;
	std::function<void(const Project &)>						m_push;
	// Reads the watched references in a fixed order; m_before and m_after must list their texts in
	// the same order and number. Places that must stay as they are belong here too, as controls.
	std::function<std::vector<std::string>(const Project &)>	m_references;
	std::vector<std::string>									m_before;
	std::vector<std::string>									m_after;
};

// Builds the table afresh on each call. The lambdas capture nothing and get the project as an
// argument, so the cases stay usable after this function has returned.
std::vector<RenameCase> renameCases() {
	auto nothing = [](Project &) {};
	// climate references of the conditions that use the generated climate of "Cellar"
	auto cellarClimate = [](const Project & p) {
		const HYGRION::Conditions & c = p.m_conditions;
		// Six places in this order: temperature and humidity of boundary condition 2, the same of
		// field condition 0, then two controls. Boundary condition 0 uses "Soil temperature", a
		// climate not generated by the interface, and assignment 4 holds the plain interface name.
		// The humidity slot of boundary condition 2 is empty and must stay empty.
		return std::vector<std::string>{ c.m_bcList[2].m_ccReferences[T], c.m_bcList[2].m_ccReferences[RH],
										 c.m_fcList[0].m_ccReferences[T], c.m_fcList[0].m_ccReferences[RH],
										 c.m_bcList[0].m_ccReferences[T], assignment(p, 4) };
	};
	// A generated name is built from the interface name, a colon, the quantity and the climate
	// variant: "Cellar" + ":" + "IndoorTemperature" + "DIN4108_2014". A change of name, type or
	// variant thus changes the text that the conditions refer to.
	const std::string cellarT = "Cellar:IndoorTemperatureDIN4108_2014";
	const std::string cellarRH = "Cellar:IndoorRelativeHumidityDIN4108_2014";
	std::vector<RenameCase> cases;

	cases.push_back({ "boundary condition named twice by one interface and once by another",
		[](Project & p) {
			// Replaces the second of three entries, so interface 1 names "Soil heat" at positions
			// 0 and 1 and "Missing condition" at 2. Both hits have to move, not just the first.
			p.m_conditions.m_interfaceList[1].m_bcReferences[1] = "Soil heat";
			// differing in case or by a blank: other names
			p.m_conditions.m_interfaceList[2].m_bcReferences.push_back("soil heat");
			p.m_conditions.m_interfaceList[2].m_bcReferences.push_back("Soil heat ");
		},
		[](const Project & p) { HyrUndoModifyBoundaryCond::createUndoAction(0, renamed(p.m_conditions.m_bcList[0], "Ground heat")); },
		[](const Project & p) {
			// Joins the lists of both interfaces: three entries of interface 1, then three of
			// interface 2. Of these six, positions 0, 1 and 3 change to "Ground heat"; the missing
			// name and the two near matches stay.
			std::vector<std::string> r = p.m_conditions.m_interfaceList[1].m_bcReferences;
			for (const std::string & s : p.m_conditions.m_interfaceList[2].m_bcReferences)
				r.push_back(s);
			return r;
		},
		{ "Soil heat", "Soil heat", "Missing condition", "Soil heat", "soil heat", "Soil heat " },
		{ "Ground heat", "Ground heat", "Missing condition", "Ground heat", "soil heat", "Soil heat " } });

	cases.push_back({ "climate condition in slots of different types of boundary and field conditions",
		[](Project & p) {
			// Puts the name into a radiation slot although the climate condition is used as a
			// temperature elsewhere. The reference is matched by its text, whatever the slot's
			// type, so this one must follow as well.
			p.m_conditions.m_bcList[1].m_ccReferences[ClimateCond::CC_SW_RADIATION_DIRECT] = "Soil temperature";
			p.m_conditions.m_fcList[1].m_ccReferences[T] = "Soil temperature";
			// A name that differs in case, and below it one with a leading blank, are other names.
			// Both must read the same before and after.
			p.m_conditions.m_bcList[2].m_ccReferences[RH] = "soil temperature";
			p.m_conditions.m_bcList[3].m_ccReferences[RH] = " Soil temperature";
		},
		[](const Project & p) { HyrUndoModifyClimateCond::createUndoAction(0, renamed(p.m_conditions.m_ccList[0], "Ground temperature")); },
		[](const Project & p) {
			const HYGRION::Conditions & c = p.m_conditions;
			return std::vector<std::string>{ c.m_bcList[0].m_ccReferences[T], c.m_bcList[1].m_ccReferences[T],
				c.m_bcList[1].m_ccReferences[ClimateCond::CC_SW_RADIATION_DIRECT], c.m_fcList[1].m_ccReferences[T],
				c.m_bcList[2].m_ccReferences[RH], c.m_bcList[3].m_ccReferences[RH], c.m_bcList[1].m_ccReferences[RH] };
		},
		{ "Soil temperature", "Soil temperature", "Soil temperature", "Soil temperature", "soil temperature", " Soil temperature", "Soil RH" },
		{ "Ground temperature", "Ground temperature", "Ground temperature", "Ground temperature", "soil temperature", " Soil temperature",
		  "Soil RH" } });

	cases.push_back({ "field condition renamed while an initial condition bears its old name",
		[](Project & p) {
			// Initial condition 0 and its assignment 6 now bear the same text as field condition 0
			// and its assignment 8. Renaming the field condition may move assignment 8 alone, so
			// the match has to look at the assignment's type besides its text.
			p.m_conditions.m_icList[0].m_name = "Leakage";
			p.m_assignments.m_assignmentList[6].m_referenceName = "Leakage";
		},
		[](const Project & p) { HyrUndoModifyFieldCond::createUndoAction(0, renamed(p.m_conditions.m_fcList[0], "Air leakage")); },
		[](const Project & p) { return std::vector<std::string>{ assignment(p, 8), assignment(p, 6), assignment(p, 9) }; },
		{ "Leakage", "Leakage", "Heating foil" }, { "Air leakage", "Leakage", "Heating foil" } });

	// Assignment 6 names the other initial condition and shows that an assignment of the same type
	// with another name is left alone.
	cases.push_back({ "initial condition renamed",
		nothing,
		[](const Project & p) { HyrUndoModifyInitialCond::createUndoAction(1, renamed(p.m_conditions.m_icList[1], "Cold start")); },
		[](const Project & p) { return std::vector<std::string>{ assignment(p, 6), assignment(p, 7) }; },
		{ "Wet masonry", "Start temperature" }, { "Wet masonry", "Cold start" } });

	cases.push_back({ "output grid used by three files, a fourth on another grid",
		[](Project & p) {
			std::vector<HYGRION::OutputFile> & files = p.m_outputs.m_outputDefinitions;
			// File 0 already uses "hourly" in the fixture; with files 1 and 2 moved over, three
			// references have to follow the rename. The added fourth file is a copy of file 0 set
			// to "daily", and stays.
			files[1].m_gridName = "hourly";
			files[2].m_gridName = "hourly";
			files.push_back(renamed(files[0], "Fourth"));
			files.back().m_gridName = "daily";
		},
		[](const Project & p) { HyrUndoModifyOutputGrid::createUndoAction(0, renamed(p.m_outputs.m_grids[0], "B")); },
		[](const Project & p) {
			std::vector<std::string> r;
			for (const HYGRION::OutputFile & f : p.m_outputs.m_outputDefinitions)
				r.push_back(f.m_gridName);
			return r;
		},
		{ "hourly", "hourly", "hourly", "daily" }, { "B", "B", "B", "daily" } });

	// The result lists four boundary conditions and then two field conditions. Positions 0, 1 and
	// 4 hold "Heating period" and follow; the empty name, "Missing schedule" and "Never" are left
	// as they are.
	cases.push_back({ "schedule followed by two boundary conditions and a field condition",
		[](Project & p) { p.m_conditions.m_bcList[0].m_scheduleName = "Heating period"; },
		[](const Project & p) {
			HyrUndoModifySchedule::createUndoAction(0, renamed(p.m_conditions.m_scheduleList[0], "Heating season"));
		},
		[](const Project & p) {
			std::vector<std::string> r;
			for (const HYGRION::BoundaryCond & b : p.m_conditions.m_bcList)
				r.push_back(b.m_scheduleName);
			for (const HYGRION::FieldCond & f : p.m_conditions.m_fcList)
				r.push_back(f.m_scheduleName);
			return r;
		},
		{ "Heating period", "Heating period", "", "Missing schedule", "Heating period", "Never" },
		{ "Heating season", "Heating season", "", "Missing schedule", "Heating season", "Never" } });

	// Assignment 7 belongs to an initial condition but gets the output's name as its text.
	// Assignments 12 and 15 are the output's own, so one rename has two places to move and one
	// lookalike to leave.
	cases.push_back({ "output renamed, another assignment type holds the same text",
		[](Project & p) { p.m_assignments.m_assignmentList[7].m_referenceName = "Surface temperature"; },
		[](const Project & p) {
			HyrUndoModifyOutput::createUndoAction(0, renamed(p.m_outputs.m_outputDefinitions[0], "Inner surface"));
		},
		[](const Project & p) { return std::vector<std::string>{ assignment(p, 12), assignment(p, 15), assignment(p, 7) }; },
		{ "Surface temperature", "Surface temperature", "Surface temperature" },
		{ "Inner surface", "Inner surface", "Surface temperature" } });

	// Only the part before the colon changes in the climate references, while assignment 4 takes
	// the new name as a whole.
	cases.push_back({ "engineering interface renamed",
		nothing,
		[](const Project & p) { HyrUndoModifyInterface::createUndoAction(0, cellar(p, "Basement", Interface::IT_ENGINEERING_INDOOR)); },
		cellarClimate,
		{ cellarT, "", cellarT, cellarRH, "Soil temperature", "Cellar" },
		{ "Basement:IndoorTemperatureDIN4108_2014", "", "Basement:IndoorTemperatureDIN4108_2014",
		  "Basement:IndoorRelativeHumidityDIN4108_2014", "Soil temperature", "Basement" } });

	// The interface keeps its name, so assignment 4 stays "Cellar". The generated names still
	// change, from "IndoorTemperatureDIN4108_2014" to "IndoorTemperatureWTA", and the conditions
	// must follow although nothing was renamed.
	cases.push_back({ "engineering interface with another climate variant",
		nothing,
		[](const Project & p) {
			HyrUndoModifyInterface::createUndoAction(0, cellar(p, "Cellar", Interface::IT_ENGINEERING_INDOOR, Interface::CTI_WTA));
		},
		cellarClimate,
		{ cellarT, "", cellarT, cellarRH, "Soil temperature", "Cellar" },
		{ "Cellar:IndoorTemperatureWTA", "", "Cellar:IndoorTemperatureWTA", "Cellar:IndoorRelativeHumidityWTA", "Soil temperature",
		  "Cellar" } });

	// With the type, the quantity part of the generated name changes too: "IndoorTemperature…"
	// becomes "OutdoorTemperature…". Each slot must get the new name of its own quantity,
	// temperature for temperature and humidity for humidity.
	cases.push_back({ "engineering interface of another type",
		nothing,
		[](const Project & p) {
			HyrUndoModifyInterface::createUndoAction(0, cellar(p, "Cellar", Interface::IT_ENGINEERING_OUTDOOR, Interface::NUM_CTI,
															   Interface::CTO_DIN4108));
		},
		cellarClimate,
		{ cellarT, "", cellarT, cellarRH, "Soil temperature", "Cellar" },
		{ "Cellar:OutdoorTemperatureDIN4108", "", "Cellar:OutdoorTemperatureDIN4108", "Cellar:OutdoorRelativeHumidityDIN4108",
		  "Soil temperature", "Cellar" } });

	// A detailed interface generates no climate, so there is no new name to pair with the old
	// ones. The climate references keep "Cellar:…" while the assignment still moves to "Basement".
	cases.push_back({ "engineering interface made detailed: the names no longer generated stay",
		nothing,
		[](const Project & p) { HyrUndoModifyInterface::createUndoAction(0, cellar(p, "Basement", Interface::IT_DETAILED)); },
		cellarClimate,
		{ cellarT, "", cellarT, cellarRH, "Soil temperature", "Cellar" },
		{ cellarT, "", cellarT, cellarRH, "Soil temperature", "Basement" } });

	// The other direction: the old interface had no generated names that could be replaced. The
	// text "Soil" in a climate slot equals the interface's plain name but is no reference to the
	// interface, so assignment 5 alone becomes "Soil 2".
	cases.push_back({ "detailed interface made engineering: only assignments change",
		[](Project & p) { p.m_conditions.m_bcList[3].m_ccReferences[RH] = "Soil"; },
		[](const Project & p) {
			Interface i = renamed(p.m_conditions.m_interfaceList[1], "Soil 2");
			i.m_type = Interface::IT_ENGINEERING_INDOOR;
			i.m_climateTypeIndoor = Interface::CTI_DIN4108_2014;
			HyrUndoModifyInterface::createUndoAction(1, i);
		},
		[](const Project & p) {
			return std::vector<std::string>{ assignment(p, 5), p.m_conditions.m_bcList[3].m_ccReferences[RH],
											 p.m_conditions.m_bcList[0].m_ccReferences[T] };
		},
		{ "Soil", "Soil", "Soil temperature" }, { "Soil 2", "Soil", "Soil temperature" } });

	cases.push_back({ "ground interface: the location climate it used is not moved",
		[](Project & p) {
			// The interface becomes a ground contact during preparation, so the pushed edit
			// changes nothing but the ground variant. Both the old and the new generated names are
			// then ground names.
			Interface & i = p.m_conditions.m_interfaceList[0];
			i.m_type = Interface::IT_GROUND_CONTACT;
			i.m_climateTypeGround = Interface::CTG_DIN4108_3_L1M;
			p.m_conditions.m_bcList[2].m_ccReferences[T] = "[current location]::Temperature";
			p.m_conditions.m_fcList[0].m_ccReferences[RH] = "Cellar_GroundRelativeHumidityDIN4108_3_L1M";
		},
		[](const Project & p) {
			Interface i = p.m_conditions.m_interfaceList[0];
			// With this variant the humidity name goes from
			// "Cellar_GroundRelativeHumidityDIN4108_3_L1M" to
			// "Cellar_GroundRelativeHumidityDIN4108". The location temperature isn't bound to this
			// interface, and other conditions may use it too, so its two references must not
			// change.
			i.m_climateTypeGround = Interface::CTG_DIN4108_B2_G1M;
			HyrUndoModifyInterface::createUndoAction(0, i);
		},
		[](const Project & p) {
			const HYGRION::FieldCond & f = p.m_conditions.m_fcList[0];
			return std::vector<std::string>{ p.m_conditions.m_bcList[2].m_ccReferences[T], f.m_ccReferences[RH],
				f.m_accReferences[HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE] };
		},
		{ "[current location]::Temperature", "Cellar_GroundRelativeHumidityDIN4108_3_L1M", "[current location]::Temperature" },
		{ "[current location]::Temperature", "Cellar_GroundRelativeHumidityDIN4108", "[current location]::Temperature" } });

	// references that follow a new name beside the listed ones
	cases.push_back({ "climate condition renamed: the additional climate reference follows",
		nothing,
		[](const Project & p) {
			// Field condition 0 refers to this climate through m_accReferences, a second array
			// beside m_ccReferences. A search through the ordinary slots alone would miss it; the
			// generated name in the ordinary slot is the control.
			HyrUndoModifyClimateCond::createUndoAction(3, renamed(p.m_conditions.m_ccList[3], "Location temperature"));
		},
		[](const Project & p) {
			const HYGRION::FieldCond & f = p.m_conditions.m_fcList[0];
			return std::vector<std::string>{ f.m_accReferences[HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE], f.m_ccReferences[T] };
		},
		{ "[current location]::Temperature", cellarT }, { "Location temperature", cellarT } });

	cases.push_back({ "interface renamed: the other-interface references follow",
		[](Project & p) {
			// One boundary and one field condition point to "Cellar" as their other interface, and
			// a third condition points to "Soil". The first two must follow the rename and the
			// third must not.
			p.m_conditions.m_bcList[1].m_otherInterfaceReference = "Cellar";
			p.m_conditions.m_fcList[1].m_otherInterfaceReference = "Cellar";
			p.m_conditions.m_bcList[0].m_otherInterfaceReference = "Soil";
		},
		[](const Project & p) { HyrUndoModifyInterface::createUndoAction(0, renamed(p.m_conditions.m_interfaceList[0], "Basement")); },
		[](const Project & p) {
			const HYGRION::Conditions & c = p.m_conditions;
			return std::vector<std::string>{ c.m_bcList[1].m_otherInterfaceReference, c.m_fcList[1].m_otherInterfaceReference,
											 c.m_bcList[0].m_otherInterfaceReference };
		},
		{ "Cellar", "Cellar", "Soil" }, { "Basement", "Basement", "Soil" } });

	cases.push_back({ "contact condition renamed: the linked contact-condition name follows",
		[](Project & p) {
			// The condition's linked name and the assignment are two separate kinds of reference
			// to a contact condition. Both are watched, each with an "Adhesive" neighbour that
			// stays.
			p.m_conditions.m_bcList[0].m_contactConditionName = "Vapour barrier";
			p.m_conditions.m_bcList[1].m_contactConditionName = "Adhesive";
		},
		[](const Project & p) { HyrUndoModifyContactCond::createUndoAction(1, renamed(p.m_conditions.m_kcList[1], "PE barrier")); },
		[](const Project & p) {
			return std::vector<std::string>{ p.m_conditions.m_bcList[0].m_contactConditionName,
											 p.m_conditions.m_bcList[1].m_contactConditionName, assignment(p, 11), assignment(p, 10) };
		},
		{ "Vapour barrier", "Adhesive", "Vapour barrier", "Adhesive" }, { "PE barrier", "Adhesive", "PE barrier", "Adhesive" } });

	cases.push_back({ "output renamed: the sensor output reference follows",
		[](Project & p) { p.m_conditions.m_fcList[1].m_sensorOutputReference = "Surface temperature"; },
		[](const Project & p) {
			HyrUndoModifyOutput::createUndoAction(0, renamed(p.m_outputs.m_outputDefinitions[0], "Inner surface"));
		},
		[](const Project & p) { return std::vector<std::string>{ p.m_conditions.m_fcList[1].m_sensorOutputReference }; },
		{ "Surface temperature" }, { "Inner surface" } });

	// exact inverse: a reference that bore the new name already is no reference to the renamed one
	cases.push_back({ "new name borne already by a reference to a missing climate condition",
		nothing,
		[](const Project & p) { HyrUndoModifyClimateCond::createUndoAction(0, renamed(p.m_conditions.m_ccList[0], "Missing climate")); },
		[](const Project & p) {
			// Boundary condition 3 holds "Missing climate" from the start. After the push all
			// three slots read the same, and a backward search by text would turn the third into
			// "Soil temperature" as well. Undo must therefore go by the places that were changed.
			const HYGRION::Conditions & c = p.m_conditions;
			return std::vector<std::string>{ c.m_bcList[0].m_ccReferences[T], c.m_bcList[1].m_ccReferences[T],
											 c.m_bcList[3].m_ccReferences[T] };
		},
		{ "Soil temperature", "Soil temperature", "Missing climate" },
		{ "Missing climate", "Missing climate", "Missing climate" } });

	cases.push_back({ "name kept: no reference changes",
		nothing,
		[](const Project & p) {
			HYGRION::OutputGrid g = p.m_outputs.m_grids[0];
			// The name stays, but something else has to differ, because the test that runs the
			// cases also expects the project text to change with the push.
			g.m_intervals.clear();
			HyrUndoModifyOutputGrid::createUndoAction(0, g);
		},
		[](const Project & p) { return std::vector<std::string>{ p.m_outputs.m_outputDefinitions[0].m_gridName }; },
		{ "hourly" }, { "hourly" } });
	return cases;
}

class HyrUndoModifyCommands : public test::CommandTest {};

} // namespace


// Runs each case through the same path: restore, prepare, push, then two rounds of undo and redo.
// The watched references show where a case goes wrong; the comparison of the whole project text
// also catches a change in any written place that the case doesn't watch.
TEST_F(HyrUndoModifyCommands, RenamesFollowAndGoBackExactly) {
	// A copy and not a reference, because project() is overwritten for each case and must be
	// brought back from here.
	const Project fixture = project();
	for (const RenameCase & c : renameCases()) {
		SCOPED_TRACE(c.m_name);
		// each case on the fixture as read
		stack().clear();
		// The stack has to be emptied before this. A command left from the previous case would
		// otherwise hold a state that doesn't belong to the restored project.
		project() = fixture;
		c.m_prepare(project());
		const std::string before = text();
		// Checks the case's own assumptions about the fixture. Being an ASSERT, it ends the whole
		// test on a mismatch, so the cases after it don't run.
		ASSERT_EQ(c.m_references(project()), c.m_before);
		// Reading the signals also empties the record. This call throws away what came in so far,
		// so that the count after the push starts at zero.
		signalsSent();

		c.m_push(project());
		EXPECT_EQ(c.m_references(project()), c.m_after);
		EXPECT_EQ(signalsSent().size(), 1u);
		const std::string after = text();
		EXPECT_NE(after, before);
		// The second round matters for commands that exchange their stored state with the project:
		// an exchange that leaves a wrong value behind in the command can still look right in the
		// first round.
		for (int round = 0; round < 2; ++round) {
			stack().undo();
			EXPECT_EQ(c.m_references(project()), c.m_before) << "round " << round;
			EXPECT_EQ(text(), before) << "round " << round;
			stack().redo();
			EXPECT_EQ(c.m_references(project()), c.m_after) << "round " << round;
			EXPECT_EQ(text(), after) << "round " << round;
		}
		// Two undos and two redos give four signals; the one from the push was taken out by the
		// earlier read.
		EXPECT_EQ(signalsSent().size(), 4u);
	}
}


// Pushes three edits of the same entry and steps back and forward through all of them. Each
// command must restore the state directly before it, which fails if it kept the first state or was
// merged with its neighbour.
TEST_F(HyrUndoModifyCommands, EditsInARowUndoneAndRedoneOneByOne) {
	const std::vector<std::pair<const char *, std::function<void(const Project &, int)> > > cases = {
		{ "boundary condition", [](const Project & p, int step) {
			// Copies the entry as the project holds it now, so step 1 builds on the result of step
			// 0 and not on the fixture.
			HYGRION::BoundaryCond b = p.m_conditions.m_bcList[0];
			// a new name, then a parameter with another name, then the first name again
			const char * const names[] = { "Ground heat", "Ground heat 2", "Soil heat" };
			b.m_name = names[step];
			// Gives 10, 11 and 12 for the three steps, so that the parameter differs from step to
			// step even where the name returns to an earlier one.
			b.m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].value = 10 + step;
			HyrUndoModifyBoundaryCond::createUndoAction(0, b);
		} },
		{ "interface", [](const Project & p, int step) {
			// Step 0 sets a variant, step 1 changes the name with the same variant, and step 2
			// changes both. The generated climate names thus change for a different reason in each
			// step.
			const Interface::climateTypeIndoor_t variants[] = { Interface::CTI_WTA, Interface::CTI_WTA, Interface::CTI_USER_DATA };
			const char * const names[] = { "Cellar", "Basement", "Cellar" };
			HyrUndoModifyInterface::createUndoAction(0, cellar(p, names[step], Interface::IT_ENGINEERING_INDOOR, variants[step]));
		} },
		{ "material reference", [](const Project & p, int step) {
			HYGRION::MaterialReference m = p.m_materials.m_materialReferences[2];
			const char * const names[] = { "Brick", "Clinker", "Clinker" };
			m.m_displayName = names[step];
			// Steps 1 and 2 share the name "Clinker"; the hatch code, 1 and then 2, is what tells
			// their project texts apart.
			m.m_hatchCode = static_cast<unsigned int>(step);
			HyrUndoModifyMaterial::createUndoAction(2, m);
		} },
	};
	const Project fixture = project();
	for (const auto & c : cases) {
		SCOPED_TRACE(c.first);
		stack().clear();
		project() = fixture;
		// texts[k] is the project text after k edits, with texts[0] the untouched fixture, so
		// three steps leave four entries.
		std::vector<std::string> texts{ text() };
		for (int step = 0; step < 3; ++step) {
			c.second(project(), step);
			texts.push_back(text());
			// Neighbouring texts must differ, or the comparisons after undo and redo would pass
			// without any effect of the command.
			EXPECT_NE(texts[step + 1], texts[step]) << "step " << step;
		}
		// The undo at step 3 must bring back texts[2], the one at step 1 texts[0].
		for (int step = 3; step > 0; --step) {
			stack().undo();
			EXPECT_EQ(text(), texts[step - 1]) << "undo to " << step - 1;
		}
		for (int step = 1; step <= 3; ++step) {
			stack().redo();
			EXPECT_EQ(text(), texts[step]) << "redo to " << step;
		}
	}
}


TEST_F(HyrUndoModifyCommands, IndexOutsideTheListThrowsAndChangesNothing) {
	// the boundary condition list gets a fifth entry: index 5 is the first outside
	project().m_conditions.m_bcList.push_back(project().m_conditions.m_bcList[1]);
	// Each case passes a valid definition of the right type, so the index is the one thing wrong
	// with the call. The first member is also the class name expected in the exception's location.
	const std::vector<std::pair<std::string, std::function<void(const Project &)> > > cases = {
		{ "HyrUndoModifyBoundaryCond", [](const Project & p) { HyrUndoModifyBoundaryCond::createUndoAction(5, p.m_conditions.m_bcList[0]); } },
		{ "HyrUndoModifyClimateCond", [](const Project & p) { HyrUndoModifyClimateCond::createUndoAction(4, p.m_conditions.m_ccList[0]); } },
		{ "HyrUndoModifyContactCond", [](const Project & p) { HyrUndoModifyContactCond::createUndoAction(3, p.m_conditions.m_kcList[0]); } },
		{ "HyrUndoModifyFieldCond", [](const Project & p) { HyrUndoModifyFieldCond::createUndoAction(2, p.m_conditions.m_fcList[0]); } },
		{ "HyrUndoModifyInitialCond", [](const Project & p) { HyrUndoModifyInitialCond::createUndoAction(2, p.m_conditions.m_icList[0]); } },
		{ "HyrUndoModifyInterface", [](const Project & p) {
			// A changed name is passed here so that references moved before the index check would
			// show up in the project text.
			HyrUndoModifyInterface::createUndoAction(3, renamed(p.m_conditions.m_interfaceList[0], "Basement"));
		} },
		{ "HyrUndoModifyOutput", [](const Project & p) {
			HyrUndoModifyOutput::createUndoAction(3, p.m_outputs.m_outputDefinitions[0]);
		} },
		{ "HyrUndoModifyOutputGrid", [](const Project & p) { HyrUndoModifyOutputGrid::createUndoAction(2, p.m_outputs.m_grids[0]); } },
		{ "HyrUndoModifySchedule", [](const Project & p) {
			HyrUndoModifySchedule::createUndoAction(2, p.m_conditions.m_scheduleList[0]);
		} },
		{ "HyrUndoModifyMaterial", [](const Project & p) {
			HyrUndoModifyMaterial::createUndoAction(4, p.m_materials.m_materialReferences[0]);
		} },
	};
	// Taken after the fifth boundary condition was added, since that is the state the failed calls
	// must leave alone.
	const std::string before = text();
	// Runs parallel to the cases above: entry i is the index that case i passes. A new case needs
	// its entry at the same position.
	const char * const messages[] = { "5", "4", "3", "2", "2", "3", "3", "2", "2", "4" };
	for (std::size_t i = 0; i < cases.size(); ++i) {
		SCOPED_TRACE(cases[i].first);
		try {
			cases[i].second(project());
			// Reached only if the call returned normally. It records the failure and goes on, so
			// the state checks below still run for this case.
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Definition index " + std::string(messages[i]) + " out of range.");
			// The location names the command's undo, although the caller used createUndoAction.
			// Code that reads the location must not expect the name of the function it called.
			EXPECT_EQ(std::string(ex.location()), "[" + cases[i].first + "::undo]");
		}
		// The failed command must not stay on the stack, send a signal or mark the project as
		// modified. The entry added at the start was written directly into the project, which
		// doesn't set the modified flag either.
		EXPECT_EQ(stack().count(), 0);
		EXPECT_TRUE(signalsSent().empty());
		EXPECT_FALSE(handler().isModified());
		EXPECT_EQ(text(), before);
	}
}


// Pushing an unchanged definition isn't dropped: both edits are counted, send their signal and can
// be undone, while the project text stays the same throughout.
TEST_F(HyrUndoModifyCommands, AnEditEqualToTheProjectsIsStillAStep) {
	const std::string before = text();
	HyrUndoModifyBoundaryCond::createUndoAction(1, project().m_conditions.m_bcList[1]);
	HyrUndoModifyInterface::createUndoAction(0, project().m_conditions.m_interfaceList[0]);
	EXPECT_EQ(stack().count(), 2);
	// Index 0 is the bottom of the stack, the command that was pushed first.
	EXPECT_EQ(stack().command(0)->text(), "Modify boundary condition");
	EXPECT_EQ(signalsSent(), (std::vector<std::string>{ "8:1", "5:1" }));
	EXPECT_EQ(text(), before);
	stack().undo();
	stack().undo();
	// Undo takes the last command first, so the two signals come in reverse order. The list holds
	// just these two because the read after the pushes emptied the record.
	EXPECT_EQ(signalsSent(), (std::vector<std::string>{ "5:1", "8:1" }));
	EXPECT_EQ(text(), before);
}


// Works on a plain project without handler or undo stack, because the class is given the project
// in each call.
TEST(HyrUndoReferenceRenames, AllPlacesAreFoundBeforeAnyChanges) {
	// a new name that equals the outgoing name of a second rename in the same step is moved
	// once: "Soil temperature" -> "Soil RH" and "Soil RH" -> "Wet soil" give "Soil RH" and "Wet soil"
	Project p;
	// Two default boundary conditions are enough; everything else in the project has no reference
	// that could match.
	p.m_conditions.m_bcList.resize(2);
	p.m_conditions.m_bcList[0].m_ccReferences[T] = "Soil temperature";
	p.m_conditions.m_bcList[1].m_ccReferences[RH] = "Soil RH";
	p.m_conditions.m_bcList[1].m_ccReferences[T] = "Soil RH";
	HyrUndoReferenceRenames renames;
	// Records the places and leaves the project unchanged. If it renamed at once, the next call
	// would find "Soil RH" in boundary condition 0 too and move it on to "Wet soil".
	renames.addClimateReferences(p, "Soil temperature", "Soil RH");
	renames.addClimateReferences(p, "Soil RH", "Wet soil");
	// a place matched twice is recorded once
	renames.addClimateReferences(p, "Soil RH", "Dry soil");
	// One place from the first call and two from the second. The third call matches the same two
	// again and adds nothing, so "Wet soil" wins over "Dry soil".
	EXPECT_EQ(renames.size(), 3u);

	renames.exchange(p);
	EXPECT_EQ(p.m_conditions.m_bcList[0].m_ccReferences[T], "Soil RH");
	EXPECT_EQ(p.m_conditions.m_bcList[1].m_ccReferences[RH], "Wet soil");
	EXPECT_EQ(p.m_conditions.m_bcList[1].m_ccReferences[T], "Wet soil");
	// The first exchange put the old names into the records, so the same call run again brings
	// them back. The caller has to keep the calls in pairs: an odd number leaves the new names in
	// the project, an even number the old ones.
	renames.exchange(p);
	EXPECT_EQ(p.m_conditions.m_bcList[0].m_ccReferences[T], "Soil temperature");
	EXPECT_EQ(p.m_conditions.m_bcList[1].m_ccReferences[RH], "Soil RH");
	EXPECT_EQ(p.m_conditions.m_bcList[1].m_ccReferences[T], "Soil RH");
}
