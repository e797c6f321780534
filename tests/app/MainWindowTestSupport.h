#ifndef MainWindowTestSupportH
#define MainWindowTestSupportH

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUndoCommand>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrThreadBase.h"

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

/*! Gives the open project a grid with the given numbers of steps and refreshes the window. */
inline void setGrid(HyrMainWindow & w, unsigned int nx, unsigned int ny, unsigned int nz) {
	HYGRION::Disc & disc = w.projectHandler().project().m_discretization;
	disc.m_xSteps.m_data.assign(nx, 0.1);
	disc.m_ySteps.m_data.assign(ny, 1);
	disc.m_zSteps.m_data.assign(nz, 1);
	w.onUpdateActions();
}

/*! The main window's action of that object name; a failure when there is none. */
inline QAction * action(HyrMainWindow & w, const char * name) {
	QAction * a = w.findChild<QAction *>(name);
	EXPECT_NE(a, nullptr) << name;
	return a;
}

/*! A worker that records its hooks and runs until released (or, when stubborn, ignores stop()
	until released).
*/
class TestWorker : public HyrThreadBase {
public:
	TestWorker(const std::string & name, std::vector<std::string> & events, bool stubborn = false) :
		m_name(name), m_events(events), m_stubborn(stubborn) {}

	void stop() override { m_stopped = true; }
	void fetch() override { m_events.push_back(m_name + " fetch"); }
	void store() override { m_events.push_back(m_name + " store"); }

	std::atomic<bool>	m_release{false};

protected:
	void run() override {
		// bounded: a test that forgets to release its worker still ends
		QDeadlineTimer limit(20000);
		while (!m_release && (m_stubborn || !m_stopped) && !limit.hasExpired())
			msleep(5);
	}

private:
	std::string					m_name;
	std::vector<std::string> &	m_events;
	bool						m_stubborn;
	std::atomic<bool>			m_stopped{false};
};

/*! Runs the event loop until the condition holds or 10 s passed. */
template <typename F>
bool waitFor(F condition) {
	QDeadlineTimer limit(10000);
	while (!condition() && !limit.hasExpired())
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	return condition();
}

} // namespace test

#endif // MainWindowTestSupportH
