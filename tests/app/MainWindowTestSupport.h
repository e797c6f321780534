#ifndef MainWindowTestSupportH
#define MainWindowTestSupportH

#include <string>
#include <utility>

#include <QAction>
#include <QUndoCommand>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"

namespace test {

/*! An edit as the editors make them: its redo and undo swap the project's comment with the
	command's and announce the change through the project handler.
*/
class CommentCommand : public QUndoCommand {
public:
	explicit CommentCommand(const std::string & comment) : QUndoCommand("Change comment"), m_comment(comment) {}
	void redo() override { swap(); }
	void undo() override { swap(); }

private:
	void swap() {
		std::swap(HyrProjectHandler::instance().project().m_comment, m_comment);
		HyrProjectHandler::instance().setModified(13, nullptr);
	}
	std::string m_comment;
};

/*! The main window's action of that object name; a failure when there is none. */
inline QAction * action(HyrMainWindow & w, const char * name) {
	QAction * a = w.findChild<QAction *>(name);
	EXPECT_NE(a, nullptr) << name;
	return a;
}

} // namespace test

#endif // MainWindowTestSupportH
