#ifndef HyrUndoCommandBaseH
#define HyrUndoCommandBaseH

#include <QUndoCommand>

namespace HYGRION {
	class Project;
}

/*! Base of the project edit commands: every change of the open project is one command,
	pushed onto the main window's undo stack.

	A command is built with full copies of the values it needs (never pointers into the
	project), then pushed once; the stack runs its redo() at once and owns it from then on.
	redo() and undo() reach the project anew through theProject(), change it and end with
	exactly one HyrProjectHandler::setModified() call (codes in HyrModificationTypes.h). The
	commands override only the destructor, undo() and redo(): none merges with another, so
	every push is one undo step. GUI thread only.
*/
class HyrUndoCommandBase : public QUndoCommand {
public:
	~HyrUndoCommandBase() override;

	/*! Hands the command to HyrMainWindow::addUndoCommand(): the stack takes it over and runs
		redo() before push() returns; the title then shows the modified mark. Call once on a
		command created with new, and use it no more afterwards. When redo() throws (no project
		is open), the stack has not taken the command: push() deletes it and passes the
		exception on.
	*/
	void push();

	/*! The project of the project handler. Throws KOR::Exception "Must not call project() on
		invalid ProjectHandler." ("[HyrProjectHandler::project]") when none is open.
	*/
	static HYGRION::Project & theProject();

protected:
	/*! No parent command. */
	HyrUndoCommandBase();
};

#endif // HyrUndoCommandBaseH
