// Whatever a user does with the edit commands, the project saved afterwards opens again: random
// sequences of edits of every command class on the command fixture, where after every push, undo
// and redo the project is written, read as the editor opens a file (reader and sanity check) and
// written again. The read must never fail and the two texts must be the same.

#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_Disc.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoAddContactCond.h"
#include "HyrUndoAddFieldCond.h"
#include "HyrUndoAddInitialCond.h"
#include "HyrUndoAddInterface.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoAddMaterial.h"
#include "HyrUndoAddOutput.h"
#include "HyrUndoAssessmentSettings.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoCellDimension.h"
#include "HyrUndoInit.h"
#include "HyrUndoLocationParameter.h"
#include "HyrUndoModifyBoundaryCond.h"
#include "HyrUndoModifyClimateCond.h"
#include "HyrUndoModifyContactCond.h"
#include "HyrUndoModifyFieldCond.h"
#include "HyrUndoModifyGrid.h"
#include "HyrUndoModifyInitialCond.h"
#include "HyrUndoModifyInterface.h"
#include "HyrUndoModifyMaterial.h"
#include "HyrUndoModifyOutput.h"
#include "HyrUndoModifyOutputGrid.h"
#include "HyrUndoModifySchedule.h"
#include "HyrUndoOutputs.h"
#include "HyrUndoProject.h"
#include "HyrUndoProjectDescription.h"
#include "HyrUndoProjectInformation.h"
#include "HyrUndoRemoveBoundaryCond.h"
#include "HyrUndoRemoveClimateCond.h"
#include "HyrUndoRemoveDefinition.h"
#include "HyrUndoRemoveInterface.h"
#include "HyrUndoRemoveMaterial.h"
#include "HyrUndoRemoveOutputGrid.h"
#include "HyrUndoRemoveSchedule.h"
#include "HyrUndoSolverSettings.h"

using HYGRION::Assignment;
using HYGRION::Interface;
using HYGRION::Project;

namespace {

/*! Sequences per shard and shards: 8 x 25 = 200 sequences of EDITS edits each. */
const int SEQUENCES = 25;
// The shard number k gives the seeds k * SEQUENCES to k * SEQUENCES + 24, so the shards together
// run the seeds 0 to 199 without overlap. Another value of SEQUENCES gives the seeds to other
// shards.
const int SHARDS = 8;
// Counts attempts, not pushed commands: a kind that finds nothing to edit still uses one up. A
// shard makes at most 25 x 30 = 750 attempts, about 21 for each of the 35 kinds; with far fewer,
// the check at the end of the test that no kind was left out could fail by chance.
const int EDITS = 30;

/*! Keeps the messages of the test's reading and writing (placeholder warnings and the like)
	off the console while it lives; the main window's worker threads go on writing as before.
*/
class QuietMessages : public KOR::MessageHandler {
public:
	// The scope gets this handler when it is constructed and ends with it, so the messages are
	// kept back exactly as long as the object lives. The test holds it as its first local, which
	// covers the reloads between sequences too.
	QuietMessages() : m_scope(this) {}
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}

private:
	KOR::ThreadMessageHandlerScope	m_scope;
};

// Each message starts with its own line break, so the result can be appended straight to a
// heading; without messages it is empty.
std::string messagesOf(const KOR::Exception & ex) {
	std::string text;
	for (const KOR::Exception::MsgInfo & m : ex.messages())
		text += "\n  " + m.m_what + " " + m.m_where;
	return text;
}

/*! Empty when the project, written, reads again as the editor opens a file and writes the same
	text; otherwise what went wrong.
*/
std::string reopenFault(const Project & project, bool complete) {
	// Kept outside the try block because the failure text and the comparison below both need it.
	std::string first;
	try {
		first = project.writeXMLContent(complete);
	}
	catch (KOR::Exception & ex) {
		return "writing failed:" + messagesOf(ex);
	}
	// A fresh project, so that only what stands in the text can reach the second writing; reading
	// into a copy of the edited one could hide a value missing from the file.
	Project read;
	try {
		// Reading and sanity check share one try block: a refusal by either means that the user
		// could not open the file, and the whole text goes into the report to show what was
		// refused.
		read.readXMLContent(first, false);
		read.GUISanityChecks();
	}
	catch (KOR::Exception & ex) {
		return "the saved project cannot be opened:" + messagesOf(ex) + "\n" + first;
	}
	// Written with the same 'complete' as the first text, otherwise the two would differ by the
	// option and not by what was lost in reading.
	const std::string second = read.writeXMLContent(complete);
	if (second == first)
		return std::string();
	// From here on the texts are known to differ; the loop only looks for the first differing
	// line, to keep the report short.
	std::istringstream a(first), b(second);
	std::string lineA, lineB;
	for (int line = 1; ; ++line) {
		// Both reads are done before either result is tested. Joined in one condition, the second
		// could be skipped and the streams would no longer stand at the same line.
		const bool moreA = static_cast<bool>(std::getline(a, lineA));
		const bool moreB = static_cast<bool>(std::getline(b, lineB));
		if (!moreA && !moreB)
			break;
		if (!moreA || !moreB || lineA != lineB)
			return "saved again, the project differs from line " + std::to_string(line) + ":\n  first:  " + lineA
				   + "\n  second: " + lineB;
	}
	// Reached when the lines are all equal although the strings are not, as with "a\n" and "a",
	// which differ just in the final line break.
	return "saved again, the project differs";
}


/*! The random choices of one sequence. */
class Dice {
public:
	// The seed alone fixes the numbers drawn, so the seed in a failure message leads back to the
	// sequence as long as the edits ask for their draws in the same order and number.
	explicit Dice(unsigned int seed) : m_engine(seed) {}
	/*! 0 to n - 1; n > 0. */
	std::size_t below(std::size_t n) { return static_cast<std::size_t>(m_engine() % n); }
	// Takes one draw, also for 0 (never true) and 100 (always true). chance(20) holds for the
	// remainders 0 to 19.
	bool chance(unsigned int percent) { return m_engine() % 100 < percent; }
	// The vector must not be empty, as below(0) would divide by zero. The result refers into the
	// vector: with a temporary vector it has to be copied within the same expression.
	template <typename T>
	const T & of(const std::vector<T> & v) { return v[below(v.size())]; }

private:
	// One engine serves all choices of a sequence, so an additional draw in one edit shifts the
	// choices of everything after it.
	std::mt19937	m_engine;
};

/*! Names the editors accept (they refuse only the empty name): blanks at the ends and inside,
	names of blanks only, umlauts and XML's special characters, and names that other
	definitions of the fixture bear already.
*/
const std::vector<std::string> NAMES = {
	"Attic", "Wall 2", " leading blank", "trailing blank ", " ", "   ", "two  blanks", "\xc3\x9c" "berstand \xe2\x82\xac",
	"<&>\"'", "hourly", "daily", "Soil", "Cellar", "Soil heat", "Soil RH", "Heating period", "Leakage",
	"Lime plaster", "Surface temperature", "[current location]::Temperature"
};

/*! Free texts: description and information. */
const std::vector<std::string> TEXTS = {
	"", "Cellar wall, east", "  indented\n\tsecond line  ", "   ", "<p>HTML &amp; more</p>", "line\n\nafter an empty line"
};

// The two overloads let newName() treat all lists alike although materials carry their name in
// another member; for a material the plain function is preferred to the template. Both must be
// declared before newName(), since the lookup at instantiation searches the namespaces of the
// argument's type and not this one.
template <typename T>
std::string nameOf(const T & item) { return item.m_name; }
std::string nameOf(const HYGRION::MaterialReference & m) { return m.m_displayName; }

/*! A new name: from the pool, or the name of another entry of the same list. */
template <typename T>
std::string newName(Dice & dice, const std::vector<T> & list) {
	// In about one of five calls the name is taken from the list itself, which makes duplicates
	// likely. A modified entry can also draw its own name and so stay as it was.
	if (!list.empty() && dice.chance(20))
		return nameOf(dice.of(list));
	return dice.of(NAMES);
}

/*! An entry to copy: one of the list, or one of the fixture when the list is empty. */
template <typename T>
T entryOf(Dice & dice, const std::vector<T> & list, const std::vector<T> & fixture) {
	// The removals can empty a list, and the additions must still have something to copy. The
	// fixture therefore needs at least one entry of each kind that is added; an empty fixture list
	// would reach below(0).
	return list.empty() ? dice.of(fixture) : dice.of(list);
}

/*! One kind of edit: pushes it (or returns false when the project offers nothing to edit). */
struct Edit {
	// Key of the counts in the test and the word shown in the failure history, so no two edits may
	// share a name.
	const char *								m_name;
	// True means that an edit was tried, not that a command reached the stack: a removal answered
	// No returns true as well. The test therefore also compares the index of the undo stack.
	std::function<bool(const Project &, Dice &)>	m_push;
};

// Counterpart of nameOf() for writing. It has to stand before modifyEdit(), which calls it for
// entries without a change function of their own.
void setName(HYGRION::MaterialReference & m, const std::string & name) { m.m_displayName = name; }
template <typename T>
void setName(T & item, const std::string & name) { item.m_name = name; }

/*! An edit of an entry of a list, as its dialog makes it: a copy of a random entry changed by
	'change' (by default it gets a new name) and handed to the modify command by 'push'.
*/
template <typename T>
Edit modifyEdit(const char * name, std::function<const std::vector<T> &(const Project &)> list,
				std::function<void(unsigned int, const T &)> push,
				std::function<void(T &, const Project &, Dice &)> change = nullptr)
{
	// The three functions are captured by value because the parameters of modifyEdit() are gone
	// when the edit is run.
	return Edit{ name, [list, push, change](const Project & p, Dice & d) {
		// Refers to the list in the live project, so it is read only until the command is pushed;
		// the push may change or reallocate that very list.
		const std::vector<T> & entries = list(p);
		if (entries.empty())
			return false;
		const std::size_t i = d.below(entries.size());
		// The change is made on a copy and the project stays as it is until the command runs, so
		// the command still finds the old state there to return to on undo.
		T copy = entries[i];
		if (change)
			change(copy, p, d);
		else
			setName(copy, newName(d, entries));
		push(static_cast<unsigned int>(i), copy);
		return true;
	} };
}

/*! The name of a schedule of the project, or none. */
std::string scheduleOrNone(const Project & p, Dice & d) {
	const std::vector<HYGRION::Schedule> & schedules = p.m_conditions.m_scheduleList;
	// With no schedules the first condition decides and neither draw is made, so d.of() does not
	// see an empty list. Otherwise about 30 of 100 calls give no schedule, which covers taking a
	// schedule away from a condition that had one.
	return schedules.empty() || d.chance(30) ? std::string() : d.of(schedules).m_name;
}

} // namespace


// The parameter is the shard number. The project under edit belongs to the command fixture, while
// m_fixture keeps its first state as a stock of entries to copy from, and m_edits is the table
// from which the test draws.
class HyrUndoSavedProjectsReopen : public test::CommandTest, public ::testing::WithParamInterface<int> {
protected:
	// The base class must run first, as it provides the project that is copied here. The copy has
	// to be taken before the first edit; reload() does not renew it.
	void SetUp() override {
		test::CommandTest::SetUp();
		m_fixture = project();
		m_edits = edits();
	}

	/*! The fixture project again, with an empty undo stack. */
	void reload() {
		// The stack is emptied before the project goes, because the commands on it describe
		// changes to the old project and could not be undone on the new one.
		stack().clear();
		handler().destroyProject();
		handler().createProject();
		// ASSERT_TRUE leaves the function with a plain return, so reload() has to stay void.
		ASSERT_TRUE(handler().read(m_file));
		m_window->onUpdateActions();
	}

	std::vector<Edit> edits();

	// The functions in m_edits hold references to this member. It is declared before them and so
	// destroyed after them, and it must not be changed during the test.
	Project				m_fixture;
	std::vector<Edit>	m_edits;
};


// Builds the table once per test. In the functions, p is the project as it stands when the edit is
// made and f the untouched fixture, so sizes and names have to be read from p inside the function
// and not when the table is built.
std::vector<Edit> HyrUndoSavedProjectsReopen::edits() {
	// A reference to the member and not a copy: the functions below capture it by reference and
	// are called long after edits() has returned, when a local copy would be gone.
	const Project & f = m_fixture;
	std::vector<Edit> e;

	// *** additions: copies of what the lists hold (the dock lists' duplicate) under new names ***
	e.push_back({ "AddContactCond", [&f](const Project & p, Dice & d) {
		HYGRION::ContactCond c = entryOf(d, p.m_conditions.m_kcList, f.m_conditions.m_kcList);
		c.m_name = newName(d, p.m_conditions.m_kcList);
		(new HyrUndoAddContactCond("New contact condition added", c))->push();
		return true;
	} });
	e.push_back({ "AddFieldCond", [&f](const Project & p, Dice & d) {
		HYGRION::FieldCond c = entryOf(d, p.m_conditions.m_fcList, f.m_conditions.m_fcList);
		c.m_name = newName(d, p.m_conditions.m_fcList);
		(new HyrUndoAddFieldCond("New field condition added", c))->push();
		return true;
	} });
	e.push_back({ "AddInitialCond", [&f](const Project & p, Dice & d) {
		HYGRION::InitialCond c = entryOf(d, p.m_conditions.m_icList, f.m_conditions.m_icList);
		c.m_name = newName(d, p.m_conditions.m_icList);
		(new HyrUndoAddInitialCond("New initial condition added", c))->push();
		return true;
	} });
	e.push_back({ "AddInterface", [&f](const Project & p, Dice & d) {
		// An interface copied from the fixture brings its boundary condition references along, and
		// the project may have lost or renamed those conditions by then. Such a project has to be
		// saved and opened again as well.
		Interface i = entryOf(d, p.m_conditions.m_interfaceList, f.m_conditions.m_interfaceList);
		i.m_name = newName(d, p.m_conditions.m_interfaceList);
		(new HyrUndoAddInterface("New interface added", i))->push();
		return true;
	} });
	e.push_back({ "AddOutput", [&f](const Project & p, Dice & d) {
		HYGRION::OutputFile o = entryOf(d, p.m_outputs.m_outputDefinitions, f.m_outputs.m_outputDefinitions);
		o.m_name = newName(d, p.m_outputs.m_outputDefinitions);
		// The copied output may name a grid that was removed or renamed meanwhile, so a present
		// one is put in its place. If the project has no grids left, the copied name stays.
		if (!p.m_outputs.m_grids.empty())
			o.m_gridName = d.of(p.m_outputs.m_grids).m_name;	// the output dialog offers the project's grids
		(new HyrUndoAddOutput("New output added", o))->push();
		return true;
	} });
	// Four list types share one command class and hence one entry in the table. The count of
	// applied edits shows that the class was used, not that each of the four types was.
	e.push_back({ "AddListItem", [&f](const Project & p, Dice & d) {
		switch (d.below(4)) {
			case 0 : {
				HYGRION::ClimateCond c = entryOf(d, p.m_conditions.m_ccList, f.m_conditions.m_ccList);
				c.m_name = newName(d, p.m_conditions.m_ccList);
				(new HyrUndoAddListItem("Created climate condition", c))->push();
			} break;
			case 1 : {
				HYGRION::BoundaryCond c = entryOf(d, p.m_conditions.m_bcList, f.m_conditions.m_bcList);
				c.m_name = newName(d, p.m_conditions.m_bcList);
				(new HyrUndoAddListItem("Created boundary condition", c))->push();
			} break;
			case 2 : {
				HYGRION::Schedule s = entryOf(d, p.m_conditions.m_scheduleList, f.m_conditions.m_scheduleList);
				s.m_name = newName(d, p.m_conditions.m_scheduleList);
				(new HyrUndoAddListItem("New schedule added", s))->push();
			} break;
			default : {
				HYGRION::OutputGrid g = entryOf(d, p.m_outputs.m_grids, f.m_outputs.m_grids);
				g.m_name = newName(d, p.m_outputs.m_grids);
				(new HyrUndoAddListItem("New output grid added", g))->push();
			}
		}
		return true;
	} });
	e.push_back({ "AddMaterial", [&f](const Project & p, Dice & d) {
		HYGRION::MaterialReference m = entryOf(d, p.m_materials.m_materialReferences, f.m_materials.m_materialReferences);
		m.m_displayName = newName(d, p.m_materials.m_materialReferences);
		// Only the displayed name was replaced, so the new reference still points to the same
		// material data as the entry it was copied from.
		HyrUndoAddMaterial::createUndoAction(m);
		return true;
	} });

	// *** modifications: a new name (that follows into the references) or another value ***
	using HYGRION::BoundaryCond;
	using HYGRION::FieldCond;
	using HYGRION::OutputFile;
	e.push_back(modifyEdit<BoundaryCond>("ModifyBoundaryCond",
		[](const Project & p) -> const std::vector<BoundaryCond> & { return p.m_conditions.m_bcList; },
		[](unsigned int i, const BoundaryCond & c) { HyrUndoModifyBoundaryCond::createUndoAction(i, c); },
		[](BoundaryCond & c, const Project & p, Dice & d) {
			// A third of the edits each go to the name, the schedule and the climate reference.
			switch (d.below(3)) {
				case 0 : c.m_name = newName(d, p.m_conditions.m_bcList); break;
				case 1 : c.m_scheduleName = scheduleOrNone(p, d); break;
				default :
					// Without climate conditions the copy goes to the command unchanged; whether
					// that counts as an edit is left to the test's look at the stack index.
					if (!p.m_conditions.m_ccList.empty())
						c.m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE] = d.of(p.m_conditions.m_ccList).m_name;
			}
		}));
	// No change function is given, so modifyEdit() renames the entry. The same holds for contact
	// conditions, initial conditions, materials and output grids below.
	e.push_back(modifyEdit<HYGRION::ClimateCond>("ModifyClimateCond",
		[](const Project & p) -> const std::vector<HYGRION::ClimateCond> & { return p.m_conditions.m_ccList; },
		[](unsigned int i, const HYGRION::ClimateCond & c) { HyrUndoModifyClimateCond::createUndoAction(i, c); }));
	e.push_back(modifyEdit<HYGRION::ContactCond>("ModifyContactCond",
		[](const Project & p) -> const std::vector<HYGRION::ContactCond> & { return p.m_conditions.m_kcList; },
		[](unsigned int i, const HYGRION::ContactCond & c) { HyrUndoModifyContactCond::createUndoAction(i, c); }));
	e.push_back(modifyEdit<FieldCond>("ModifyFieldCond",
		[](const Project & p) -> const std::vector<FieldCond> & { return p.m_conditions.m_fcList; },
		[](unsigned int i, const FieldCond & c) { HyrUndoModifyFieldCond::createUndoAction(i, c); },
		[](FieldCond & c, const Project & p, Dice & d) {
			if (d.chance(50))
				c.m_name = newName(d, p.m_conditions.m_fcList);
			else
				c.m_scheduleName = scheduleOrNone(p, d);
		}));
	e.push_back(modifyEdit<HYGRION::InitialCond>("ModifyInitialCond",
		[](const Project & p) -> const std::vector<HYGRION::InitialCond> & { return p.m_conditions.m_icList; },
		[](unsigned int i, const HYGRION::InitialCond & c) { HyrUndoModifyInitialCond::createUndoAction(i, c); }));
	e.push_back(modifyEdit<Interface>("ModifyInterface",
		[](const Project & p) -> const std::vector<Interface> & { return p.m_conditions.m_interfaceList; },
		[](unsigned int i, const Interface & iface) { HyrUndoModifyInterface::createUndoAction(i, iface); },
		[&f](Interface & iface, const Project & p, Dice & d) {
			// The four cases take the interface from one type to another in any order, so a
			// sequence can leave settings of an earlier type in it unless the case resets them.
			switch (d.below(4)) {
				case 0 :
					iface.m_name = newName(d, p.m_conditions.m_interfaceList);
					break;
				case 1 :
					// another type chosen in the dialog, as its pages store it: an External interface
					iface.m_type = Interface::IT_EXTERNAL;
					iface.m_bcReferences.clear();
					// The climate types are set along with the interface type, so that the choices
					// of the former type do not stay in the copy.
					iface.m_climateTypeIndoor = Interface::NUM_CTI;
					iface.m_climateTypeOutdoor = Interface::NUM_CTO;
					iface.m_climateTypeGround = Interface::NUM_CTG;
					iface.m_otherSideType = Interface::OS_OTHER;
					iface.m_fmuInterfaceType = d.chance(50) ? Interface::FMU_THERMAL : Interface::FMU_HYGROTHERMAL;
					// Name, value and unit are set together, so the area is complete even if the
					// interface had none under its former type.
					iface.m_para[Interface::P_AREA].set(HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_AREA),
														2, KOR::Unit("m2"));
					break;
				case 2 :
					// a detailed interface naming boundary conditions of the project
					iface.m_type = Interface::IT_DETAILED;
					iface.m_bcReferences.clear();
					// Gives no, one or two references. The same condition can be drawn twice, and
					// with an empty list the loop ends at once, before d.of() is called.
					for (std::size_t n = d.below(3); n > 0 && !p.m_conditions.m_bcList.empty(); --n)
						iface.m_bcReferences.push_back(d.of(p.m_conditions.m_bcList).m_name);
					break;
				default : {
					// the settings of another interface of the fixture (an engineering one among
					// them), as the dialog stores them: without references
					const std::string name = iface.m_name;
					// Replaces all members, the name included, which is why the name is saved
					// before and put back after; otherwise this case would also rename the
					// interface.
					iface = d.of(f.m_conditions.m_interfaceList);
					iface.m_name = name;
					// A detailed interface keeps the references of the fixture, which may name
					// conditions that the project no longer has.
					if (iface.m_type != Interface::IT_DETAILED)
						iface.m_bcReferences.clear();
				}
			}
		}));
	e.push_back(modifyEdit<HYGRION::MaterialReference>("ModifyMaterial",
		[](const Project & p) -> const std::vector<HYGRION::MaterialReference> & { return p.m_materials.m_materialReferences; },
		[](unsigned int i, const HYGRION::MaterialReference & m) { HyrUndoModifyMaterial::createUndoAction(i, m); }));
	e.push_back(modifyEdit<OutputFile>("ModifyOutput",
		[](const Project & p) -> const std::vector<OutputFile> & { return p.m_outputs.m_outputDefinitions; },
		[](unsigned int i, const OutputFile & o) { HyrUndoModifyOutput::createUndoAction(i, o); },
		[](OutputFile & o, const Project & p, Dice & d) {
			// The draw stands first and is made even without grids; the else branch is reached
			// only if there is a grid to choose.
			if (d.chance(50) || p.m_outputs.m_grids.empty())
				o.m_name = newName(d, p.m_outputs.m_outputDefinitions);
			else
				o.m_gridName = d.of(p.m_outputs.m_grids).m_name;
		}));
	e.push_back(modifyEdit<HYGRION::OutputGrid>("ModifyOutputGrid",
		[](const Project & p) -> const std::vector<HYGRION::OutputGrid> & { return p.m_outputs.m_grids; },
		[](unsigned int i, const HYGRION::OutputGrid & g) { HyrUndoModifyOutputGrid::createUndoAction(i, g); }));
	e.push_back(modifyEdit<HYGRION::Schedule>("ModifySchedule",
		[](const Project & p) -> const std::vector<HYGRION::Schedule> & { return p.m_conditions.m_scheduleList; },
		[](unsigned int i, const HYGRION::Schedule & s) { HyrUndoModifySchedule::createUndoAction(i, s); },
		[](HYGRION::Schedule & s, const Project & p, Dice & d) {
			// The rest of the edits switch the schedule on or off and leave its name, and so the
			// references to it, alone.
			if (d.chance(70))
				s.m_name = newName(d, p.m_conditions.m_scheduleList);
			else
				s.m_enabled = !s.m_enabled;
		}));

	// *** removals, the question answered Yes mostly ***
	auto removal = [](const char * name, std::function<std::size_t(const Project &)> size,
					  std::function<void(unsigned int)> remove) {
		// The size is asked when the edit is made, since it changes with each addition and removal
		// before it.
		return Edit{ name, [size, remove](const Project & p, Dice & d) {
			const std::size_t n = size(p);
			if (n == 0)
				return false;
			// Has to exist before the command is created and live until it returns, as the
			// question comes in between. The condition is negated: chance(15) stands for No, so
			// about 85 of 100 removals are confirmed.
			test::RemovalAnswers answers(!d.chance(15));
			remove(static_cast<unsigned int>(d.below(n)));
			return true;
		} };
	};
	e.push_back(removal("RemoveBoundaryCond", [](const Project & p) { return p.m_conditions.m_bcList.size(); },
						[](unsigned int i) { HyrUndoRemoveBoundaryCond::createUndoAction(i); }));
	e.push_back(removal("RemoveClimateCond", [](const Project & p) { return p.m_conditions.m_ccList.size(); },
						[](unsigned int i) { HyrUndoRemoveClimateCond::createUndoAction(i); }));
	e.push_back(removal("RemoveSchedule", [](const Project & p) { return p.m_conditions.m_scheduleList.size(); },
						[](unsigned int i) { HyrUndoRemoveSchedule::createUndoAction(i); }));
	e.push_back(removal("RemoveOutputGrid", [](const Project & p) { return p.m_outputs.m_grids.size(); },
						[](unsigned int i) { HyrUndoRemoveOutputGrid::createUndoAction(i); }));
	e.push_back(removal("RemoveInterface", [](const Project & p) { return p.m_conditions.m_interfaceList.size(); },
						[](unsigned int i) { HyrUndoRemoveInterface::createRemoveDefinitionAction(i); }));
	e.push_back(removal("RemoveMaterial", [](const Project & p) { return p.m_materials.m_materialReferences.size(); },
						[](unsigned int i) { HyrUndoRemoveMaterial::createUndoAction(i); }));
	e.push_back({ "RemoveDefinition", [](const Project & p, Dice & d) {
		// The numbers 1 to 5 are the command's own codes for the definition types. The array below
		// must follow their order; its first entry only fills index 0, so that type 3, for
		// example, leads directly to the field conditions.
		const int type = static_cast<int>(1 + d.below(5));
		const HYGRION::Conditions & c = p.m_conditions;
		const std::size_t sizes[] = { 0, c.m_interfaceList.size(), c.m_icList.size(), c.m_fcList.size(), c.m_kcList.size(),
									  p.m_outputs.m_outputDefinitions.size() };
		// Checked before the index is drawn, as below(0) is not allowed.
		if (sizes[type] == 0)
			return false;
		HyrUndoRemoveDefinition::createRemoveDefinitionAction(type, static_cast<unsigned int>(d.below(sizes[type])));
		return true;
	} });

	// *** grid and assignments ***
	e.push_back({ "Assignments", [](const Project & p, Dice & d) {
		// The whole list is copied, changed and handed over, since the command replaces all
		// assignments at once.
		HYGRION::Assignments a = p.m_assignments;
		std::vector<Assignment> & list = a.m_assignmentList;
		if (!list.empty() && d.chance(40)) {
			list.erase(list.begin() + static_cast<std::ptrdiff_t>(d.below(list.size())));
		}
		else {
			// a definition of the project assigned to cells of the grid
			const HYGRION::Conditions & c = p.m_conditions;
			// The entry for "VOID" needs no definition and keeps the list from being empty, so the
			// draw works even after all definitions have been removed. Each name has the same
			// chance, so types with many definitions are assigned more often.
			std::vector<std::pair<Assignment::type_t, std::string>> names = { { Assignment::ST_MATERIAL, "VOID" } };
			for (const HYGRION::MaterialReference & m : p.m_materials.m_materialReferences)
				names.push_back({ Assignment::ST_MATERIAL, m.m_displayName });
			for (const Interface & i : c.m_interfaceList)
				names.push_back({ Assignment::ST_INTERFACE, i.m_name });
			for (const HYGRION::InitialCond & i : c.m_icList)
				names.push_back({ Assignment::ST_INITIALCOND, i.m_name });
			for (const HYGRION::FieldCond & i : c.m_fcList)
				names.push_back({ Assignment::ST_FIELDCOND, i.m_name });
			for (const HYGRION::ContactCond & i : c.m_kcList)
				names.push_back({ Assignment::ST_CONTACTCOND, i.m_name });
			for (const HYGRION::OutputFile & o : p.m_outputs.m_outputDefinitions)
				names.push_back({ Assignment::ST_OUTPUT, o.m_name });
			const std::pair<Assignment::type_t, std::string> & chosen = d.of(names);
			Assignment assignment(chosen.first);
			assignment.m_referenceName = chosen.second;
			const HYGRION::Disc & disc = p.m_discretization;
			// Needs at least one step in both directions; the grid edit below keeps to this by not
			// deleting the last one.
			const unsigned int x = static_cast<unsigned int>(d.below(disc.m_xSteps.m_data.size()));
			const unsigned int y = static_cast<unsigned int>(d.below(disc.m_ySteps.m_data.size()));
			// Interfaces and contact conditions belong to a side of the cell, here the left one;
			// the other types go to the element itself.
			assignment.m_location = chosen.first == Assignment::ST_INTERFACE || chosen.first == Assignment::ST_CONTACTCOND
									? Assignment::SL_LEFT : Assignment::SL_ELEMENT;
			// First and last cell are the same, so one cell is covered: x = 3 and y = 1 give the
			// range from (3, 1, 0) to (3, 1, 0).
			assignment.m_range.set(x, y, 0, x, y, 0);
			list.push_back(assignment);
		}
		(new HyrUndoAssignments("Modified assignments", a))->push();
		return true;
	} });
	e.push_back({ "CellDimension", [](const Project & p, Dice & d) {
		const HYGRION::Disc & disc = p.m_discretization;
		const unsigned int column = static_cast<unsigned int>(d.below(disc.m_xSteps.m_data.size()));
		const unsigned int row = static_cast<unsigned int>(d.below(disc.m_ySteps.m_data.size()));
		// Only the width changes, the height is passed on as it is: 0.02 becomes 0.01 or 0.06.
		// Repeated over a sequence this yields widths with many digits, which must read back to
		// the same text.
		const double factor = d.chance(50) ? 0.5 : 3;
		(new HyrUndoCellDimension("Element width changed", HyrUndoCellDimension::CellIndex(column, row), p.m_assignments,
								  disc.m_xSteps.m_data[column] * factor, disc.m_ySteps.m_data[row]))->push();
		return true;
	} });
	e.push_back({ "ModifyGrid", [](const Project & p, Dice & d) {
		// Grid and assignments are both copied, because the cell ranges have to follow when steps
		// are added or removed; the command gets the two together.
		HYGRION::Disc disc = p.m_discretization;
		HYGRION::Assignments a = p.m_assignments;
		const bool columns = d.chance(60);
		// Refers into the copy 'disc', so changing the steps changes the grid that is handed to
		// the command.
		std::vector<double> & steps = columns ? disc.m_xSteps.m_data : disc.m_ySteps.m_data;
		const unsigned int i = static_cast<unsigned int>(d.below(steps.size()));
		std::vector<double> newSteps;
		// With a single step left the first condition holds and the step is split, so the grid
		// cannot become empty.
		if (steps.size() < 2 || d.chance(60))
			newSteps = { steps[i] / 2, steps[i] / 2 };	// split; otherwise the step is deleted
		// Replaces the steps from i to i, that is one step, by newSteps. With the steps 1, 4, 2
		// and i = 1, splitting gives 1, 2, 2, 2 and an empty newSteps gives 1, 2. The counts
		// passed are those before the change.
		HYGRION::Disc::modifySteps(columns ? HYGRION::Disc::DIR_X : HYGRION::Disc::DIR_Y, newSteps, i, i,
								   static_cast<unsigned int>(disc.m_xSteps.m_data.size()),
								   static_cast<unsigned int>(disc.m_ySteps.m_data.size()),
								   static_cast<unsigned int>(disc.m_zSteps.m_data.size()), steps, a.m_assignmentList);
		(new HyrUndoModifyGrid("Grid changed", disc, a))->push();
		return true;
	} });

	// *** settings ***
	e.push_back({ "Init", [](const Project & p, Dice & d) {
		HYGRION::Init init = p.m_init;
		if (d.chance(50)) {
			const std::size_t flag = d.below(HYGRION::Init::NUM_SF);
			// The name is set with the state because a flag the project has not used yet may still
			// be without one.
			init.m_flag[flag].m_name = HYGRION::KeywordList::Keyword("Init::flag_t", static_cast<int>(flag));
			init.m_flag[flag].m_state = !init.m_flag[flag].m_state;
		}
		else {
			// the model options page stores any combination of balance equations
			init.m_balanceEquationModule = d.of(std::vector<std::string>{ "BEHeat", "BEHeatMoisture", "BEHeatAirMoisture",
																	   "BEMoistureSalt", "BEHeatAirMoisturePollutantSaltAnisotropic" });
		}
		HyrUndoInit::createUndoAction("Model settings changed", init);
		return true;
	} });
	e.push_back({ "Outputs", [](const Project & p, Dice & d) {
		const HYGRION::Outputs & o = p.m_outputs;
		KOR::Flag binary = o.m_binaryFormat;
		binary.m_name = "BinaryFormat";
		// The last argument of the command below runs from -1 to 15. The draw is cast to int
		// before 1 is subtracted; as an unsigned value, 0 - 1 would wrap to a huge number.
		binary.m_state = d.chance(50);
		(new HyrUndoOutputs("Output settings changed", binary, KOR::Unit(d.of(std::vector<std::string>{ "h", "d", "min", "s" })),
							o.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH], static_cast<int>(d.below(17)) - 1))->push();
		return true;
	} });
	e.push_back({ "SolverSettings", [](const Project & p, Dice & d) {
		HYGRION::SolverSettings s = p.m_init.m_solverSettings;
		// NUM_I is the count of integrators and itself not drawn, so the cast gives a valid value.
		s.m_integrator = static_cast<HYGRION::SolverSettings::integrator_t>(d.below(HYGRION::SolverSettings::NUM_I));
		s.m_para[HYGRION::SolverSettings::P_REL_TOL].set(d.chance(50) ? 1e-5 : 1e-4, KOR::Unit("---"));
		(new HyrUndoSolverSettings("Solver settings changed", s))->push();
		return true;
	} });
	e.push_back({ "AssessmentSettings", [](const Project &, Dice & d) {
		// The command takes its settings from a project, so an otherwise empty one carries them.
		// Each type is drawn on its own, and the set may well stay empty.
		Project carrier;
		for (int t = 0; t < HYGRION::Assessment::NUM_AssessmentType; ++t)
			if (d.chance(30))
				carrier.m_assessment.m_assessmentTypes.insert(static_cast<HYGRION::Assessment::AssessmentType>(t));
		(new HyrUndoAssessmentSettings(carrier))->push();
		return true;
	} });
	e.push_back({ "LocationParameter", [](const Project & p, Dice & d) {
		const HYGRION::Init & i = p.m_init;
		// Starts from the project's flag and changes name and state. The latitude becomes one of
		// 51 to 55 degrees, while climate file, longitude and time zone are passed on as they
		// stand.
		KOR::Flag custom = i.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION];
		custom.m_name = "UseCustomLocation";
		custom.m_state = d.chance(50);
		(new HyrUndoLocationParameter(i.m_climateDataFilePath, custom, KOR::Parameter("Latitude", 51.0 + d.below(5), "Deg"),
									  i.m_para[HYGRION::Init::SP_LONGITUDE], i.m_intPara[HYGRION::Init::SIP_TIME_ZONE],
									  KOR::Parameter("Albedo", 0.2, "---")))->push();
		return true;
	} });

	// *** whole project: "Clean project" as the main window makes it, description, information ***
	e.push_back({ "Project", [](const Project & p, Dice &) {
		// Cleaning works on a copy, as p is the live project and may be changed only by the
		// command. An exception can leave the copy partly cleaned, so the handler takes a new one.
		Project cleaned = p;
		try {
			cleaned.clean();
		}
		catch (KOR::Exception &) {
			// the main window refuses to clean (names without definition) with a message; the
			// whole project is then replaced as the replacement of deprecated materials does
			cleaned = p;
		}
		(new HyrUndoProject("Removed unused definitions", cleaned))->push();
		return true;
	} });
	e.push_back({ "ProjectDescription", [](const Project &, Dice & d) {
		(new HyrUndoProjectDescription(QString::fromStdString(d.of(TEXTS))))->push();
		return true;
	} });
	e.push_back({ "ProjectInformation", [](const Project &, Dice & d) {
		Project carrier;
		carrier.m_projectName = d.of(TEXTS);
		carrier.m_userName = d.of(NAMES);
		carrier.m_description = d.of(TEXTS);
		carrier.m_location = d.of(NAMES);
		(new HyrUndoProjectInformation(carrier))->push();
		return true;
	} });
	// The test draws by position, so an edit added, removed or moved in this table changes what
	// every seed does.
	return e;
}


// Runs the sequences of one shard one after the other on the same fixture. A fault ends only its
// own sequence, so one run can report several seeds.
TEST_P(HyrUndoSavedProjectsReopen, EverySaveOpensAgainUnchanged) {
	QuietMessages quiet;
	std::map<std::string, int> applied;
	for (int sequence = 0; sequence < SEQUENCES; ++sequence) {
		// Shard 3, sequence 4 gives seed 79. As 79 % 3 is 1, its files are not the complete ones;
		// those are written for the seeds 0, 3, 6 and so on, in each shard.
		const unsigned int seed = static_cast<unsigned int>(GetParam() * SEQUENCES + sequence);
		Dice dice(seed);
		const bool complete = seed % 3 == 0;	// the preferences may ask for complete files
		// SetUp() has loaded the project for the first sequence already.
		if (sequence > 0)
			reload();
		std::vector<std::string> log;
		// Run after each change of the stack: notes the step, then tests the project as it stands
		// now. The result decides whether the sequence goes on.
		auto check = [&](const std::string & step) {
			log.push_back(step);
			const std::string fault = reopenFault(project(), complete);
			if (fault.empty())
				return true;
			std::string history;
			// Shows the last 12 steps at most: with 30 in the log it starts at index 18, with 5 at
			// 0. The guard is needed because the unsigned difference would wrap for a short log.
			for (std::size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); ++i)
				history += " " + log[i];
			// Does not leave the test, unlike a fatal failure; the false returned below is what
			// ends the sequence.
			ADD_FAILURE() << "seed " << seed << (complete ? " (complete)" : "") << ", after" << history << "\n" << fault;
			return false;
		};
		bool ok = true;
		for (int edit = 0; edit < EDITS && ok; ++edit) {
			const Edit & e = m_edits[dice.below(m_edits.size())];
			// Taken before the push, because a pushed command raises the index by one even if it
			// discards undone commands. An equal index afterwards means that nothing was pushed
			// and there is nothing new to check.
			const int before = stack().index();
			if (!e.m_push(project(), dice) || stack().index() == before)
				continue;	// nothing to edit, or the removal question answered No
			// Counted before the check, so a kind whose project fails to open still counts as
			// applied.
			++applied[e.m_name];
			ok = check(e.m_name);
			// now and then undo one to three steps and redo some of them
			if (ok && dice.chance(30)) {
				// One to three steps, fewer if the stack reaches its beginning. Each step is
				// checked, as an undo may restore a state that differs from the one saved before.
				const std::size_t undos = 1 + dice.below(3);
				for (std::size_t u = 0; u < undos && ok && stack().canUndo(); ++u) {
					stack().undo();
					ok = check("undo");
				}
				// Ends at the first draw against it or when nothing is left to redo. Steps still
				// undone are dropped by the next push, so later edits also start from a state
				// reached by undo.
				while (ok && stack().canRedo() && dice.chance(60)) {
					stack().redo();
					ok = check("redo");
				}
			}
		}
	}
	// each shard makes every kind of edit
	for (const Edit & e : m_edits)
		EXPECT_GT(applied[e.m_name], 0) << e.m_name << " was never applied";
}

// The end of the range is not included, so the parameters are 0 to 7. Each is a test with its own
// fixture and can be run alone to repeat a seed.
INSTANTIATE_TEST_SUITE_P(Seeds, HyrUndoSavedProjectsReopen, ::testing::Range(0, SHARDS));
