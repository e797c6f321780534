#ifndef CommandTestSupportH
#define CommandTestSupportH

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QString>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrUndoRemoveQuestion.h"

namespace test {

/*! One HyrProjectHandler::modified signal: its type and data argument. */
struct Modification {
	int		m_type;
	void *	m_data;
};

/*! Records the handler's modified signals while it lives. */
struct ModificationRecorder {
	explicit ModificationRecorder(HyrProjectHandler & handler) {
		QObject::connect(&handler, &HyrProjectHandler::modified, &m_context,
						 [this](int type, void * data) { m_signals.push_back(Modification{ type, data }); });
	}
	/*! The signals as "type:value" texts (the value of the data argument as an integer),
		oldest first; the list is emptied.
	*/
	std::vector<std::string> take() {
		std::vector<std::string> texts;
		for (const Modification & m : m_signals)
			texts.push_back(std::to_string(m.m_type) + ":" + std::to_string(hyrModificationValue(m.m_data)));
		m_signals.clear();
		return texts;
	}

	std::vector<Modification>	m_signals;
	QObject						m_context;
};

/*! Answers the removal question while it lives, instead of the question box, and keeps every
	title and text asked.
*/
struct RemovalAnswers {
	explicit RemovalAnswers(bool yes = true) : m_yes(yes) {
		m_previous = hyrSetRemovalQuestion([this](const QString & title, const QString & text) {
			m_titles.push_back(title.toStdString());
			m_texts.push_back(text.toStdString());
			return m_yes;
		});
	}
	~RemovalAnswers() { hyrSetRemovalQuestion(m_previous); }
	RemovalAnswers(const RemovalAnswers &) = delete;
	RemovalAnswers & operator=(const RemovalAnswers &) = delete;

	bool						m_yes;
	std::vector<std::string>	m_titles;
	std::vector<std::string>	m_texts;
	HyrRemovalQuestion			m_previous;
};

/*! The fixture of the edit command tests: a main window (with its project handler and undo
	stack) whose handler holds the project read from a copy of tests/data/app/commands.h6p. The
	fixture project has every kind of definition and list, material references, assignments of
	every type on a 2D grid of 10 columns and 3 rows, the engineering interface "Cellar" whose
	generated climate names a boundary and a field condition use, a field condition with an
	additional climate reference, duplicate names and references to missing names.
*/
class CommandTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_file = copyFixture("commands.h6p", m_dir);
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler & h = handler();
		h.createProject();
		ASSERT_TRUE(h.read(m_file));
		m_window->onUpdateActions();
		m_recorder.reset(new ModificationRecorder(h));
	}

	void TearDown() override {
		m_recorder.reset();
		m_window.reset();
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	QUndoStack & stack() { return *m_window->undoStack(); }

	/*! The window's Undo action (the first entry of the Edit menu). */
	QAction * undoAction() {
		QMenu * edit = m_window->findChild<QMenu *>("menu_Edit");
		return edit == nullptr || edit->actions().isEmpty() ? nullptr : edit->actions().front();
	}

	/*! The project as the project writer writes it to a file. */
	std::string text(const HYGRION::Project & p) {
		const std::string fileName = m_tmp.file("written.h6p");
		EXPECT_TRUE(p.writeXML(fileName, true));
		return readFile(fileName);
	}
	/*! The handler's project as written. */
	std::string text() { return text(project()); }

	/*! The signals since the last call, as "type:value". */
	std::vector<std::string> signalsSent() { return m_recorder->take(); }

	TempDir									m_tmp;
	QString									m_dir;
	QString									m_file;
	SettingsScope							m_settings;
	std::unique_ptr<HyrMainWindow>			m_window;
	std::unique_ptr<ModificationRecorder>	m_recorder;
};

} // namespace test

#endif // CommandTestSupportH
