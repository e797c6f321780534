#ifndef HyrUndoModifyHelpersH
#define HyrUndoModifyHelpersH

#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrUndoReferenceRenames.h"

/*! The exchange of the modify commands, run by their undo() and redo() alike.

	1. 'index' must address an element of 'list': otherwise KOR::Exception "Definition index %1
	   out of range." with 'functionId' is thrown before anything changes (in every build; the
	   undo stack's order keeps the index valid, so this stops a misuse only).
	2. On the first run only, 'record(outgoing, incoming)' records in 'renames' the references to
	   the outgoing element (the list's) that are to name the incoming one (the stored), on the
	   project as it is before the change.
	3. The stored element and the list's element swap their values (moved, not copied).
	4. The recorded references exchange their names (HyrUndoReferenceRenames).
	5. HyrProjectHandler::setModified() with 'modificationType' and the small value 'data'.
*/
template <typename T, typename Record>
void hyrModifyExchange(HYGRION::Project & project, std::vector<T> & list, unsigned int index, T & stored,
					   HyrUndoReferenceRenames & renames, const char * functionId, int modificationType, int data,
					   Record record)
{
	if (index >= list.size())
		throw KOR::Exception(KOR::FormatString("Definition index %1 out of range.").arg(index, 0), functionId);
	if (!renames.recorded()) {
		record(static_cast<const T &>(list[index]), static_cast<const T &>(stored));
		renames.setRecorded();
	}
	std::swap(list[index], stored);
	renames.exchange(project);
	HyrProjectHandler::instance().setModified(modificationType, hyrModificationData(data));
}

#endif // HyrUndoModifyHelpersH
