#ifndef HyrUndoAppendHelpersH
#define HyrUndoAppendHelpersH

#include <vector>

#include <QtVela_Assert.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

/*! The two steps of the add commands: redo() appends a fresh copy of the stored item to the
	end of one project list, undo() removes the last element of that list again. Each ends with
	the announcement.
*/

/*! Appends a copy of 'item' to 'list', then announces 'modificationType' with the small value
	'data'.
*/
template <typename T>
void hyrAppendCopy(std::vector<T> & list, const T & item, int modificationType, int data) {
	list.push_back(item);
	HyrProjectHandler::instance().setModified(modificationType, hyrModificationData(data));
}

/*! Removes the last element of 'list', then announces 'modificationType' with the small value
	'data'. The element is the one the command appended: the undo stack has undone every
	command pushed after it, and each of those left the list as it found it.
*/
template <typename T>
void hyrRemoveLast(std::vector<T> & list, int modificationType, int data) {
	QTVELA_ASSERT(!list.empty());
	list.pop_back();
	HyrProjectHandler::instance().setModified(modificationType, hyrModificationData(data));
}

#endif // HyrUndoAppendHelpersH
