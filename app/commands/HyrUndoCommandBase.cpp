#include "HyrUndoCommandBase.h"

#include <QUndoStack>

#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"

namespace {

/*! True when the main window's undo stack holds the command. */
bool onUndoStack(const QUndoCommand * command) {
	const QUndoStack * stack = HyrMainWindow::instance()->undoStack();
	for (int i = 0; i < stack->count(); ++i)
		if (stack->command(i) == command)
			return true;
	return false;
}

} // namespace


HyrUndoCommandBase::HyrUndoCommandBase() :
	QUndoCommand(nullptr)
{
}


HyrUndoCommandBase::~HyrUndoCommandBase() {
}


void HyrUndoCommandBase::push() {
	try {
		HyrMainWindow::addUndoCommand(this);
	}
	catch (...) {
		// the stack runs redo() before it takes the command: a failed redo leaves it to us
		if (!onUndoStack(this))
			delete this;
		throw;
	}
}


HYGRION::Project & HyrUndoCommandBase::theProject() {
	return HyrProjectHandler::instance().project();
}
