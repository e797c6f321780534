/*
 * Asks for consent to a removal, through a message box or a replacement set beforehand.
 */
#include "HyrUndoRemoveQuestion.h"

#include <utility>

#include <QMessageBox>

#include "HyrMainWindow.h"

namespace {

HyrRemovalQuestion & replacedQuestion() {
	// Starts out empty, which selects the message box.
	static HyrRemovalQuestion question;
	return question;
}

} // namespace


bool hyrAskRemoval(const QString & title, const QString & text) {
	const HyrRemovalQuestion & replaced = replacedQuestion();
	if (replaced)
		return replaced(title, text);
	return QMessageBox::question(HyrMainWindow::instance(), title, text, QMessageBox::Yes | QMessageBox::No)
		!= QMessageBox::No;
}


HyrRemovalQuestion hyrSetRemovalQuestion(HyrRemovalQuestion question) {
	// Handed back so that the caller can reinstate it later.
	HyrRemovalQuestion previous = std::move(replacedQuestion());
	replacedQuestion() = std::move(question);
	return previous;
}


QString hyrJoinUserNames(const std::set<QString> & names) {
	QString joined;
	for (const QString & name : names)
		joined += name + ", ";
	// Cuts the last separator: "A, B, " becomes "A, B". An empty set gives an empty string.
	joined.chop(2);
	return joined;
}
