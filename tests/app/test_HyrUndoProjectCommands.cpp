/*
 * Checks the commands that replace the whole project or its descriptive texts, and what happens
 * when there is no project to change. The tests push commands directly onto the stack of
 * test::CommandTest and then compare the project text, the recorded signals, the window title and
 * the handler's file data. Saved project texts serve as the measure for undo and redo. The last
 * test destroys the handler's project first and expects the pushes to fail without a trace.
 */
#include <string>
#include <vector>

#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoInit.h"
#include "HyrUndoProject.h"
#include "HyrUndoProjectDescription.h"
#include "HyrUndoProjectInformation.h"

using HYGRION::Project;

namespace {

class HyrUndoProjectCommands : public test::CommandTest {};

/*! 'p' with the six information texts of 'from'. */
Project withInformationOf(Project p, const Project & from) {
	// The project comes in by value, so the caller's stays as it is. Putting the old texts back
	// into a changed copy lets a test compare all the remaining content as text.
	p.m_projectName = from.m_projectName;
	p.m_constructionID = from.m_constructionID;
	p.m_userName = from.m_userName;
	p.m_company = from.m_company;
	p.m_description = from.m_description;
	p.m_location = from.m_location;
	return p;
}

} // namespace


TEST_F(HyrUndoProjectCommands, UnchangedCopyIsStillOneStep) {
	const std::string before = text();
	std::vector<void *> data;
	// The recorder's entries don't show the data pointer, so a second connection collects it.
	QObject::connect(&handler(), &HyrProjectHandler::modified, &m_recorder->m_context,
					 [&data](int, void * d) { data.push_back(d); });
	(new HyrUndoProject("Removed unused definitions", project()))->push();
	EXPECT_EQ(stack().count(), 1);
	EXPECT_EQ(text(), before);
	stack().undo();
	EXPECT_EQ(text(), before);
	// One signal from the push and one from the undo, even though the content is the same before
	// and after.
	EXPECT_EQ(signalsSent(), std::vector<std::string>({ "16711681:0", "16711681:0" }));
	EXPECT_EQ(data, std::vector<void *>({ nullptr, nullptr }));
}


TEST_F(HyrUndoProjectCommands, NewOldNewOldThroughOneReference) {
	// a view holds the handler's project by reference
	const Project & held = project();
	const std::string oldText = text();
	// An independent copy: the changes below reach the handler's project through the push and not
	// before.
	Project replaced = project();
	replaced.m_conditions.m_kcList.clear();
	replaced.m_outputs.m_grids.pop_back();
	replaced.m_comment = "<p>cleaned</p>";
	const std::string newText = text(replaced);
	const QString file = handler().projectFile();
	const QDateTime time = handler().lastReadTime();
	// An empty name or an invalid time would make the comparisons at the end pass without meaning,
	// so the test stops here in that case.
	ASSERT_FALSE(file.isEmpty());
	ASSERT_TRUE(time.isValid());
	// whatever the value records about its own file, the handler's file stays
	replaced.m_projectFile = "/elsewhere/other.h6p";

	(new HyrUndoProject("Replaced deprecated materials", replaced))->push();
	// The command must exchange the content in place. A new project object at another address
	// would leave views that hold the reference with a dead one.
	EXPECT_EQ(&project(), &held);
	EXPECT_EQ(held.m_comment, "<p>cleaned</p>");
	EXPECT_EQ(text(), newText);
	stack().undo();
	EXPECT_EQ(text(), oldText);
	stack().redo();
	EXPECT_EQ(text(), newText);
	// Checked apart from the text: newText was made before this member was set and still matches,
	// so the project text doesn't show it.
	EXPECT_EQ(held.m_projectFile, "/elsewhere/other.h6p");
	stack().undo();
	EXPECT_EQ(text(), oldText);
	// Push, undo, redo and undo send one signal each.
	EXPECT_EQ(signalsSent(), std::vector<std::string>(4, "16711681:0"));
	EXPECT_EQ(handler().projectFile(), file);
	EXPECT_EQ(handler().lastReadTime(), time);
	// undone back to the state read from the file: unmodified again
	EXPECT_EQ(m_window->windowTitle(), "Hygrion 6.1.8 - commands.h6p");
	EXPECT_FALSE(handler().isModified());
}


TEST_F(HyrUndoProjectCommands, DescriptionIsStoredTrimmed) {
	// the previous description is restored as it was, blanks and line feed included
	project().m_comment = "  <p>old</p>\n";
	(new HyrUndoProjectDescription("  <p>x</p>\n"))->push();
	EXPECT_EQ(project().m_comment, "<p>x</p>");
	(new HyrUndoProjectDescription(QString(" \t\r\n\u00a0 ")))->push();
	// Blanks, tab, line ends and the no-break space are all trimmed here, which leaves an empty
	// description. It still counts as a step of its own.
	EXPECT_EQ(project().m_comment, "");
	EXPECT_EQ(stack().count(), 2);
	stack().undo();
	// Each undo restores what the project held before that push, so the middle state comes back
	// first and then the untrimmed text, which was set without a command.
	EXPECT_EQ(project().m_comment, "<p>x</p>");
	stack().undo();
	EXPECT_EQ(project().m_comment, "  <p>old</p>\n");
	EXPECT_EQ(signalsSent(), std::vector<std::string>(4, "13:0"));
	// With nothing left to undo, the action shows the bare word; after the redo it carries the
	// command's text again.
	EXPECT_EQ(undoAction()->text(), "Undo");
	stack().redo();
	EXPECT_EQ(undoAction()->text(), "Undo Project description modified");
	// UTF-8 in the project
	(new HyrUndoProjectDescription(QString::fromUtf8("<p>W\u00e4rmebr\u00fccke</p>")))->push();
	// The literal is split after \xbc because a hex escape takes in all hex digits that follow,
	// and the "c" of "cke" is one.
	EXPECT_EQ(project().m_comment, "<p>W\xc3\xa4rmebr\xc3\xbc" "cke</p>");
}


TEST_F(HyrUndoProjectCommands, InformationTrimsBlanksTabsAndCarriageReturns) {
	const Project old = project();
	const std::string before = text();
	// the editor's carrier: the six texts, and other members that must not reach the project
	Project carrier;
	carrier.m_projectName = "Name \t\r";
	// Blanks, tabs and carriage returns are trimmed at both ends, but a line feed stops the
	// trimming: "\r\nHalle\n\r" becomes "\nHalle\n", and the description keeps its final line
	// feed.
	carrier.m_constructionID = "\t BW-03";
	carrier.m_userName = " \t\r ";
	carrier.m_company = "";
	carrier.m_description = "<p>Text</p>\n";
	carrier.m_location = "\r\nHalle\n\r";
	carrier.m_comment = "carrier comment";
	carrier.m_created = "never";
	carrier.m_projectFile = "/elsewhere/carrier.h6p";
	carrier.m_init.m_balanceEquationModule = "BEHeat";
	carrier.m_assessment.m_assessmentTypes.clear();
	(new HyrUndoProjectInformation(carrier))->push();
	EXPECT_EQ(project().m_projectName, "Name");
	EXPECT_EQ(project().m_constructionID, "BW-03");
	EXPECT_EQ(project().m_userName, "");
	EXPECT_EQ(project().m_company, "");
	EXPECT_EQ(project().m_description, "<p>Text</p>\n");
	EXPECT_EQ(project().m_location, "\nHalle\n");
	// everything else as it was: the comment, the other texts of the section, every member
	EXPECT_EQ(project().m_comment, old.m_comment);
	EXPECT_EQ(project().m_projectFile, old.m_projectFile);
	// With the six old texts put back, the project must read as before the push. A carrier member
	// that slipped through, such as the balance module, would show up here.
	EXPECT_EQ(text(withInformationOf(project(), old)), before);
	EXPECT_EQ(undoAction()->text(), "Undo Project information modified");

	stack().undo();
	EXPECT_EQ(text(), before);
	stack().redo();
	EXPECT_EQ(project().m_projectName, "Name");
	EXPECT_EQ(signalsSent(), std::vector<std::string>(3, "13:0"));
}


TEST_F(HyrUndoProjectCommands, WithoutProjectNothingChanges) {
	// From here on the handler has no project, so each access through it must throw instead of
	// returning a reference.
	handler().destroyProject();
	m_window->onUpdateActions();
	const QString title = m_window->windowTitle();
	ASSERT_EQ(title, "Hygrion 6.1.8");
	// The flag's value after the destruction isn't assumed; it just must not change through the
	// failed pushes.
	const bool modified = handler().isModified();
	std::string location;
	EXPECT_EQ(test::exceptionText([] { HyrUndoCommandBase::theProject(); }, &location),
			  "Must not call project() on invalid ProjectHandler.");
	EXPECT_EQ(location, "[HyrProjectHandler::project]");

	// a push fails before anything is exchanged; the command is freed (the sanitizer build
	// reports a leak otherwise) and the stack stays empty
	EXPECT_EQ(test::exceptionText([] { (new HyrUndoAssignments("Modified assignments", HYGRION::Assignments()))->push(); },
								  &location),
			  "Must not call project() on invalid ProjectHandler.");
	EXPECT_EQ(location, "[HyrProjectHandler::project]");
	// The same message is expected from the static function as from a direct push, as both need
	// the handler's project.
	EXPECT_EQ(test::messageOf([] { HyrUndoInit::createUndoAction("Simulation settings changed", HYGRION::Init()); }),
			  "Must not call project() on invalid ProjectHandler.");
	EXPECT_EQ(test::messageOf([] { (new HyrUndoProjectDescription("<p>x</p>"))->push(); }),
			  "Must not call project() on invalid ProjectHandler.");
	EXPECT_EQ(stack().count(), 0);
	EXPECT_TRUE(signalsSent().empty());
	EXPECT_EQ(handler().isModified(), modified);
	EXPECT_FALSE(handler().isValid());
	EXPECT_EQ(m_window->windowTitle(), title);
}
