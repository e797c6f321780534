#ifndef HyrUndoRemoveQuestionH
#define HyrUndoRemoveQuestionH

#include <functional>
#include <set>

#include <QString>

/*! The question of the removal commands before a definition that others still use goes.

	hyrAskRemoval() shows a modal question box with the buttons Yes and No over the main window
	and returns false only for No. Tests replace the box with hyrSetRemovalQuestion(), which
	receives the title and the text and returns the answer (true for Yes).
*/
using HyrRemovalQuestion = std::function<bool(const QString & title, const QString & text)>;

/*! Asks 'text' under 'title'; true unless the user answered No. */
bool hyrAskRemoval(const QString & title, const QString & text);

/*! Replaces the question box by 'question'; an empty function brings the box back. Returns the
	function that was set before.
*/
HyrRemovalQuestion hyrSetRemovalQuestion(HyrRemovalQuestion question);

/*! The names joined by ", " (each once, in the set's order). */
QString hyrJoinUserNames(const std::set<QString> & names);

#endif // HyrUndoRemoveQuestionH
