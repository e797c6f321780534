/*
 * Checks that removing a definition also clears or removes what refers to it, that the user is
 * asked first where the command does so, and that undo restores the project text exactly. A table
 * of removal cases is run by one parameterized test, with test::RemovalAnswers standing in for the
 * question box. The remaining tests cover bad indices, the answer No, and the real message box.
 * The commands take no project but reach the handler's, so a case has to change project() before
 * it pushes.
 */
#include <functional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoRemoveBoundaryCond.h"
#include "HyrUndoRemoveClimateCond.h"
#include "HyrUndoRemoveDefinition.h"
#include "HyrUndoRemoveInterface.h"
#include "HyrUndoRemoveOutputGrid.h"
#include "HyrUndoRemoveSchedule.h"

using HYGRION::Assignment;
using HYGRION::ClimateCond;
using HYGRION::FieldCond;
using HYGRION::Project;

namespace {

class HyrUndoRemoveCommands : public test::CommandTest {};

std::string usedText(const std::string & names) {
	// The names must come in the order that the command lists them, as the whole sentence is
	// compared.
	return "The definition is still being used by the following conditions: " + names + ". Should it be deleted anyway?";
}

// Returns its argument unchanged. It is there for the macros: commas inside bare braces would
// split a macro argument, while those inside the parentheses of a call don't.
std::vector<std::string> names(const std::vector<std::string> & refs) { return refs; }

// Keeps list order and duplicates, so a check sees which of several equally named entries are
// left.
template <typename T>
std::vector<std::string> namesOf(const std::vector<T> & list) {
	std::vector<std::string> n;
	for (const T & item : list)
		n.push_back(item.m_name);
	return n;
}

/*! One removal on the fixture: a change of the fixture first, the removal, the question text
	expected (empty: none is asked) and what the project shows afterwards.
*/
struct RemovalCase {
	// Becomes part of the test's name, so it must be unique and consist of letters, digits and
	// underscores, as GoogleTest requires.
	const char *							m_name;
	std::function<void(Project &)>			m_setup;
	// Has no project parameter: the command finds the project through the handler when the test
	// runs.
	std::function<void()>					m_push;
	std::string								m_question;
	// Called twice, after the push and again after the redo, so it must not change anything or
	// depend on being the first call.
	std::function<void(const Project &)>	m_check;
};

// Lets GoogleTest print a case by its name instead of the raw bytes of the struct.
std::ostream & operator<<(std::ostream & out, const RemovalCase & c) { return out << c.m_name; }

const unsigned int T = ClimateCond::CC_TEMPERATURE;
const unsigned int RH = ClimateCond::CC_RELATIVE_HUMIDITY;

// Called when the tests are registered, before any fixture exists. The project may therefore be
// touched inside the lambdas but not while the table is being built.
std::vector<RemovalCase> removalCases() {
	std::vector<RemovalCase> cases;
	// Removes "Cellar heat", which no interface names, so no question is expected and just the
	// list gets shorter.
	cases.push_back({ "BoundaryCondNoInterfaceNames", [](Project &) {},
		[] { HyrUndoRemoveBoundaryCond::createUndoAction(2); }, "",
		[](const Project & p) {
			EXPECT_EQ(namesOf(p.m_conditions.m_bcList), names({ "Soil heat", "Soil moisture", "Soil heat" }));
		} });
	cases.push_back({ "InterfaceNamingTheBoundaryCondTwiceLosesBoth",
		[](Project & p) {
			// Names the removed condition at positions 0 and 2. Both entries are taken out of the
			// list, the rest keep their order, and "Missing condition" stays although nothing
			// bears that name.
			p.m_conditions.m_interfaceList[1].m_bcReferences = { "Soil moisture", "Soil heat", "Soil moisture", "Missing condition" };
		},
		[] { HyrUndoRemoveBoundaryCond::createUndoAction(1); }, usedText("Soil"),
		[](const Project & p) {
			EXPECT_EQ(p.m_conditions.m_interfaceList[1].m_bcReferences, names({ "Soil heat", "Missing condition" }));
			EXPECT_EQ(p.m_conditions.m_interfaceList[2].m_bcReferences, names({ "Soil heat" }));
		} });
	cases.push_back({ "EverySlotOfTheClimateCondEmptiedInPlace", [](Project & p) {
			// Gives "Soil moisture" a second use of the same climate, next to its temperature
			// slot. The question must still name the condition once.
			p.m_conditions.m_bcList[1].m_ccReferences[ClimateCond::CC_RAIN_FLUX_NORMAL] = "Soil temperature";
		},
		[] { HyrUndoRemoveClimateCond::createUndoAction(0); }, usedText("Soil heat, Soil moisture"),
		[](const Project & p) {
			const HYGRION::BoundaryCond & moisture = p.m_conditions.m_bcList[1];
			// Climate slots are addressed by type, so a reference is emptied where it stands.
			// Taking it out would move the other references to wrong types.
			EXPECT_TRUE(p.m_conditions.m_bcList[0].m_ccReferences[T].empty());
			EXPECT_TRUE(moisture.m_ccReferences[T].empty());
			EXPECT_TRUE(moisture.m_ccReferences[ClimateCond::CC_RAIN_FLUX_NORMAL].empty());
			EXPECT_EQ(moisture.m_ccReferences[RH], "Soil RH");
			// a reference to a missing climate condition is no use of this one
			EXPECT_EQ(p.m_conditions.m_bcList[3].m_ccReferences[T], "Missing climate");
		} });
	cases.push_back({ "AdditionalClimateReferenceEmptied", [](Project &) {},
		[] { HyrUndoRemoveClimateCond::createUndoAction(3); }, usedText("Leakage"),
		[](const Project & p) {
			EXPECT_TRUE(p.m_conditions.m_fcList[0].m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE].empty());
			EXPECT_EQ(p.m_conditions.m_ccList.size(), 3u);
		} });
	cases.push_back({ "TwoClimateCondsOfOneNameGoTogether", [](Project &) {},
		[] { HyrUndoRemoveClimateCond::createUndoAction(2); }, usedText("Soil moisture"),
		[](const Project & p) {
			// Index 2 is removed, and index 1 with it, because both are named "Soil RH".
			// References go by name and couldn't tell which one was meant; four entries become
			// two.
			EXPECT_EQ(namesOf(p.m_conditions.m_ccList), names({ "Soil temperature", "[current location]::Temperature" }));
		} });
	cases.push_back({ "TwoGridsOfOneNameGoTogether", [](Project & p) { p.m_outputs.m_grids[1].m_name = "hourly"; },
		[] { HyrUndoRemoveOutputGrid::createUndoAction(1); },
		"The output grid is still being used by the following output files: Surface temperature. Should it be deleted anyway?",
		[](const Project & p) {
			EXPECT_TRUE(p.m_outputs.m_grids.empty());
			// the file on the grid goes with it (one without its grid cannot be read), with its
			// two assignments; a file that names a grid no longer there stays
			EXPECT_EQ(namesOf(p.m_outputs.m_outputDefinitions), names({ "Moisture in brick", "Interface RH" }));
			// Its grid is gone as well, since "daily" was renamed to "hourly" in the setup and
			// then removed. The file's reference already led nowhere before the push, so it isn't
			// touched.
			EXPECT_EQ(p.m_outputs.m_outputDefinitions[0].m_gridName, "daily");
			for (const Assignment & a : p.m_assignments.m_assignmentList)
				EXPECT_NE(a.m_referenceName, "Surface temperature");
			// Of the 16 assignments the two of "Surface temperature" go.
			EXPECT_EQ(p.m_assignments.m_assignmentList.size(), 14u);
		} });
	cases.push_back({ "TwoSchedulesOfOneNameGoTogether", [](Project & p) { p.m_conditions.m_scheduleList[1].m_name = "Heating period"; },
		[] { HyrUndoRemoveSchedule::createUndoAction(1); },
		"The schedule is still being used by the following conditions: Leakage, Soil moisture. Should it be deleted anyway?",
		[](const Project & p) { EXPECT_TRUE(p.m_conditions.m_scheduleList.empty()); } });
	cases.push_back({ "ScheduleOfABoundaryAndAFieldCond", [](Project & p) {
			// names that differ in case or by a blank are no use
			p.m_conditions.m_fcList[1].m_scheduleName = "heating period";
			p.m_conditions.m_bcList[0].m_scheduleName = "Heating period ";
		},
		[] { HyrUndoRemoveSchedule::createUndoAction(0); },
		"The schedule is still being used by the following conditions: Leakage, Soil moisture. Should it be deleted anyway?",
		[](const Project & p) {
			EXPECT_TRUE(p.m_conditions.m_bcList[1].m_scheduleName.empty());
			EXPECT_TRUE(p.m_conditions.m_fcList[0].m_scheduleName.empty());
			EXPECT_EQ(p.m_conditions.m_fcList[1].m_scheduleName, "heating period");
			EXPECT_EQ(p.m_conditions.m_bcList[0].m_scheduleName, "Heating period ");
			EXPECT_EQ(namesOf(p.m_conditions.m_scheduleList), names({ "Never" }));
		} });
	// The general command removes the one definition at the index, unlike the special ones above
	// that take all of the same name. The assignments go by type and name, so both initial
	// condition assignments disappear: 16 become 14.
	cases.push_back({ "GeneralRemovalOfOneOfTwoInitialCondsOfOneName", [](Project & p) {
			p.m_conditions.m_icList[0].m_name = "A";
			p.m_conditions.m_icList[1].m_name = "A";
			std::vector<Assignment> & a = p.m_assignments.m_assignmentList;
			a[6].m_referenceName = "A";
			a[7].m_referenceName = "A";
			a[8].m_referenceName = "A";	// a field condition assignment
		},
		[] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_INITIALCOND, 0); }, "",
		[](const Project & p) {
			ASSERT_EQ(p.m_conditions.m_icList.size(), 1u);
			EXPECT_EQ(p.m_conditions.m_icList[0].m_name, "A");
			// Tells the two entries named "A" apart: the second one must be left.
			EXPECT_EQ(p.m_conditions.m_icList[0].m_type, HYGRION::InitialCond::IC_TEMPERATURE);
			const std::vector<Assignment> & a = p.m_assignments.m_assignmentList;
			ASSERT_EQ(a.size(), 14u);
			// The field condition assignment moved from position 8 to 6. It has the same text but
			// another type, so it survives.
			EXPECT_EQ(a[6].m_type, Assignment::ST_FIELDCOND);
			EXPECT_EQ(a[6].m_referenceName, "A");
		} });
	// Interfaces 1 and 2 are both named "Soil" and go together, with the one assignment that names
	// them: 16 become 15. Nothing else refers to them, so no question is expected.
	cases.push_back({ "DetailedInterfacesOfOneNameWithoutQuestion", [](Project &) {},
		[] { HyrUndoRemoveInterface::createRemoveDefinitionAction(1); }, "",
		[](const Project & p) {
			EXPECT_EQ(namesOf(p.m_conditions.m_interfaceList), names({ "Cellar" }));
			EXPECT_EQ(p.m_assignments.m_assignmentList.size(), 15u);
		} });
	// The conditions refer to climates that this interface generates, and those vanish with it.
	// The location temperature in the additional slot comes from elsewhere and must stay.
	cases.push_back({ "EngineeringInterfaceEmptiesGeneratedClimateReferences", [](Project &) {},
		[] { HyrUndoRemoveInterface::createRemoveDefinitionAction(0); }, usedText("Cellar heat, Leakage"),
		[](const Project & p) {
			EXPECT_TRUE(p.m_conditions.m_bcList[2].m_ccReferences[T].empty());
			EXPECT_TRUE(p.m_conditions.m_fcList[0].m_ccReferences[T].empty());
			EXPECT_TRUE(p.m_conditions.m_fcList[0].m_ccReferences[RH].empty());
			EXPECT_EQ(p.m_conditions.m_fcList[0].m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE],
					  "[current location]::Temperature");
			// The assignment of "Cellar" at position 4 is gone and the one of "Soil" has moved up
			// from 5.
			EXPECT_EQ(p.m_assignments.m_assignmentList[4].m_referenceName, "Soil");
		} });
	// The names in the question are sorted: "Heating foil", a field condition, comes before "Soil
	// heat", a boundary condition. In the case above the boundary condition "Cellar heat" comes
	// first, so the order doesn't follow the kind.
	cases.push_back({ "InterfaceRemovalEmptiesOtherInterfaceReferences", [](Project & p) {
			p.m_conditions.m_bcList[0].m_otherInterfaceReference = "Soil";
			p.m_conditions.m_fcList[1].m_otherInterfaceReference = "Soil";
		},
		[] { HyrUndoRemoveInterface::createRemoveDefinitionAction(2); }, usedText("Heating foil, Soil heat"),
		[](const Project & p) {
			EXPECT_TRUE(p.m_conditions.m_bcList[0].m_otherInterfaceReference.empty());
			EXPECT_TRUE(p.m_conditions.m_fcList[1].m_otherInterfaceReference.empty());
		} });
	// The general command asks nothing even though two conditions use the interface; a caller that
	// wants a question has to use HyrUndoRemoveInterface.
	cases.push_back({ "GeneralInterfaceRemovalEmptiesOtherInterfaceReferences", [](Project & p) {
			p.m_conditions.m_bcList[1].m_otherInterfaceReference = "Cellar";
			p.m_conditions.m_fcList[0].m_otherInterfaceReference = "Cellar";
		},
		[] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_INTERFACE, 0); }, "",
		[](const Project & p) {
			EXPECT_EQ(namesOf(p.m_conditions.m_interfaceList), names({ "Soil", "Soil" }));
			EXPECT_TRUE(p.m_conditions.m_bcList[1].m_otherInterfaceReference.empty());
			EXPECT_TRUE(p.m_conditions.m_fcList[0].m_otherInterfaceReference.empty());
		} });
	// Only the name equal to that of the removed contact condition is emptied; "Adhesive" is the
	// control.
	cases.push_back({ "ContactCondRemovalEmptiesLinkedName", [](Project & p) {
			p.m_conditions.m_bcList[0].m_contactConditionName = "Vapour barrier";
			p.m_conditions.m_bcList[1].m_contactConditionName = "Adhesive";
		},
		[] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_CONTACTCOND, 1); }, "",
		[](const Project & p) {
			EXPECT_TRUE(p.m_conditions.m_bcList[0].m_contactConditionName.empty());
			EXPECT_EQ(p.m_conditions.m_bcList[1].m_contactConditionName, "Adhesive");
		} });
	cases.push_back({ "OutputRemovalEmptiesSensorReference", [](Project & p) {
			// Links a field condition to output 2, the third file. Its removal must empty this
			// link and drop the file's one assignment.
			p.m_conditions.m_fcList[0].m_sensorOutputReference = "Interface RH";
		},
		[] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_OUTPUT, 2); }, "",
		[](const Project & p) {
			EXPECT_TRUE(p.m_conditions.m_fcList[0].m_sensorOutputReference.empty());
			EXPECT_EQ(p.m_assignments.m_assignmentList.size(), 15u);
		} });
	return cases;
}

// WithParamInterface is used instead of TestWithParam because CommandTest already brings the
// GoogleTest base class; a second one would make the base ambiguous.
class HyrUndoRemoval : public test::CommandTest, public ::testing::WithParamInterface<RemovalCase> {};

} // namespace


TEST_P(HyrUndoRemoval, DetachesReferencesAndUndoRestoresThemByteForByte) {
	const RemovalCase & c = GetParam();
	c.m_setup(project());
	// Taken after the setup, which writes directly to the project and is not undone.
	const std::string before = text();
	// Must exist before the push, as it catches the question that the command would show. Without
	// an argument it answers Yes.
	test::RemovalAnswers answers;
	c.m_push();
	if (c.m_question.empty())
		EXPECT_TRUE(answers.m_texts.empty());
	else {
		EXPECT_EQ(answers.m_titles, names({ "Removing used definition" }));
		EXPECT_EQ(answers.m_texts, names({ c.m_question }));
	}
	// Ends the test if the removal isn't on the stack as one step, since the checks and the undo
	// below would then work on the wrong state.
	ASSERT_EQ(stack().count(), 1);
	c.m_check(project());
	const std::string after = text();
	stack().undo();
	EXPECT_EQ(text(), before);
	stack().redo();
	EXPECT_EQ(text(), after);
	c.m_check(project());
}

// The last argument replaces the default numbering with the case names, so a single case can be
// picked by name in a filter.
INSTANTIATE_TEST_SUITE_P(Cases, HyrUndoRemoval, ::testing::ValuesIn(removalCases()),
						 [](const ::testing::TestParamInfo<RemovalCase> & info) { return std::string(info.param.m_name); });


TEST_F(HyrUndoRemoveCommands, IndexOutsideTheListThrowsWithoutQuestion) {
	// every removal below would ask when its index were in range
	const struct {
		std::function<void()>	m_push;
		const char *			m_message;
		const char *			m_location;
	} cases[] = {
		{ [] { HyrUndoRemoveBoundaryCond::createUndoAction(4); }, "Condition index 4 out of range.",
		  "[HyrUndoRemoveBoundaryCond::createUndoAction]" },
		{ [] { HyrUndoRemoveClimateCond::createUndoAction(4); }, "Condition index 4 out of range.",
		  "[HyrUndoRemoveClimateCond::createUndoAction]" },
		{ [] { HyrUndoRemoveOutputGrid::createUndoAction(2); }, "Definition index 2 out of range.",
		  "[HyrUndoRemoveOutputGrid::createUndoAction]" },
		{ [] { HyrUndoRemoveSchedule::createUndoAction(7); }, "Definition index 7 out of range.",
		  "[HyrUndoRemoveSchedule::createUndoAction]" },
		{ [] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(1, 3); }, "Interface index 3 out of range.",
		  "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]" },
		{ [] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(2, 2); }, "Initial condition index 2 out of range.",
		  "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]" },
		{ [] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(3, 2); }, "Field condition index 2 out of range.",
		  "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]" },
		{ [] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(4, 3); }, "Contact condition index 3 out of range.",
		  "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]" },
		{ [] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(5, 4); }, "Output file index 4 out of range.",
		  "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]" },
		{ [] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(9, 0); }, "Definition type 9 not supported.",
		  "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]" },
		// material (0) and a negative type are no definitions of this command either
		{ [] { HyrUndoRemoveDefinition::createRemoveDefinitionAction(0, 0); }, "Definition type 0 not supported.",
		  "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]" },
		{ [] { HyrUndoRemoveInterface::createRemoveDefinitionAction(3); }, "Interface index 3 out of range.",
		  "[HyrUndoRemoveInterface::createRemoveDefinitionAction]" },
	};
	// an output list of four
	project().m_outputs.m_outputDefinitions.push_back(project().m_outputs.m_outputDefinitions[0]);
	// The list of outputs has four entries now, which makes index 4 the first one outside it.
	const std::string before = text();
	// One object for the whole loop, so a question asked by any case so far would keep the check
	// below from passing.
	test::RemovalAnswers answers;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_message);
		try {
			c.m_push();
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), c.m_message);
			// Here the index is checked in the static function itself, before a question or a
			// command exists, and the location says so.
			EXPECT_EQ(std::string(ex.location()), c.m_location);
		}
		EXPECT_TRUE(answers.m_texts.empty());
		EXPECT_EQ(stack().count(), 0);
		EXPECT_TRUE(signalsSent().empty());
		EXPECT_EQ(text(), before);
	}
}


TEST_F(HyrUndoRemoveCommands, QuestionNamesEachUserOnceAndNoKeepsEverything) {
	Project & p = project();
	// climate condition "Soil temperature": two slots of boundary condition "B1" and a field
	// condition also named "B1"
	p.m_conditions.m_bcList[0].m_name = "B1";
	// Together with the next change this leaves "B1" as the only user: boundary condition 0 uses
	// the climate twice, and condition 1 is moved to another climate. The field condition of the
	// same name adds no second "B1" to the question.
	p.m_conditions.m_bcList[0].m_ccReferences[RH] = "Soil temperature";
	p.m_conditions.m_bcList[1].m_ccReferences[T] = "Soil RH";
	p.m_conditions.m_fcList[1].m_name = "B1";
	p.m_conditions.m_fcList[1].m_ccReferences[T] = "Soil temperature";
	// grid "hourly" used by the files "F1" and "F2"
	p.m_outputs.m_outputDefinitions[0].m_name = "F1";
	p.m_outputs.m_outputDefinitions[1].m_name = "F2";
	p.m_outputs.m_outputDefinitions[1].m_gridName = "hourly";
	const std::string before = text();

	const struct {
		std::function<void()>	m_push;
		std::string				m_question;
	} cases[] = {
		{ [] { HyrUndoRemoveClimateCond::createUndoAction(0); }, usedText("B1") },
		{ [] { HyrUndoRemoveOutputGrid::createUndoAction(0); },
		  "The output grid is still being used by the following output files: F1, F2. Should it be deleted anyway?" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_question);
		// Noted per case, because the undo and the clearing of the stack at the end of the
		// previous round may have changed the flag.
		const bool modified = handler().isModified();
		{
			// Answers No. The block ends this object's life before the one that answers Yes is
			// made, so the two don't overlap.
			test::RemovalAnswers no(false);
			c.m_push();
			EXPECT_EQ(no.m_titles, names({ "Removing used definition" }));
			EXPECT_EQ(no.m_texts, names({ c.m_question }));
			// No has to leave nothing behind: no step, no signal, the same modified flag and the
			// same text.
			EXPECT_EQ(stack().count(), 0);
			EXPECT_TRUE(signalsSent().empty());
			EXPECT_EQ(handler().isModified(), modified);
			EXPECT_EQ(text(), before);
		}
		test::RemovalAnswers yes;
		c.m_push();
		EXPECT_EQ(yes.m_texts, names({ c.m_question }));
		EXPECT_EQ(stack().count(), 1);
		EXPECT_NE(text(), before);
		stack().undo();
		EXPECT_EQ(text(), before);
		// Empties the stack and then the signal record, so that the next case starts its counts
		// from zero.
		stack().clear();
		signalsSent();
	}
}


TEST_F(HyrUndoRemoveCommands, ProgramAsksWithAQuestionBoxOverTheMainWindow) {
	// no replaced question: the box itself, answered No and then Yes
	const std::string before = text();
	QWidget * parent = nullptr;
	// The steps answer the boxes in order, the first also noting the box's parent. They must be
	// set up before the push, because the box waits for its answer while createUndoAction is still
	// running.
	test::ModalScript dialogs({
		[&parent](QWidget * w) { parent = w->parentWidget(); test::click(QMessageBox::No)(w); },
		test::click(QMessageBox::Yes) });
	HyrUndoRemoveOutputGrid::createUndoAction(1);
	// After No the grid is still there, so the same call can be made again and asks a second time.
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(text(), before);
	HyrUndoRemoveOutputGrid::createUndoAction(1);
	EXPECT_EQ(stack().count(), 1);
	// Needed before the entries of m_seen are read by index.
	ASSERT_EQ(dialogs.count(), 2);
	EXPECT_EQ(dialogs.classes(), "QMessageBox, QMessageBox");
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Removing used definition");
	EXPECT_EQ(dialogs.m_seen[0].m_text,
			  "The output grid is still being used by the following output files: Moisture in brick. Should it be deleted anyway?");
	EXPECT_EQ(parent, m_window.get());
}
