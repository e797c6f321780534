#ifndef ProjectInfoFixtureH
#define ProjectInfoFixtureH

#include <memory>
#include <string>

#include <QFocusEvent>
#include <QString>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "ClimateDatabaseFixture.h"
#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrProjectPropertiesView.h"
#include "HyrSettings.h"

namespace test {

/*! A main window (project handler, undo stack and its project properties view) whose project
	is saved as "<tmp>/proj/p.h6p" and announced as replaced. The settings name "<tmp>/climate"
	as climate database, holding the station "<tmp>/climate/Europe/Berlin.c6b", and
	"<tmp>/userclimate" (holding "Mine.c6b") as user climate database; both are set before the
	window is built, so that its view hands them to the climate library.
*/
class ProjectInfoTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		writeC6b(m_dir + "/climate/Europe/Berlin.c6b", constantYear());
		writeC6b(m_dir + "/userclimate/Mine.c6b", constantYear());
		ASSERT_TRUE(QDir().mkpath(m_dir + "/proj"));
		HyrSettings & s = m_settings.m_settings;
		s.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = m_dir + "/climate";
		s.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = m_dir + "/userclimate";
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler & h = handler();
		h.createProject();
		m_projectFile = m_dir + "/proj/p.h6p";
		ASSERT_TRUE(h.write(m_projectFile));
		h.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		m_window->onUpdateActions();
		ASSERT_NE(view(), nullptr);
	}

	void TearDown() override {
		m_window.reset();
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	QUndoStack & stack() { return *m_window->undoStack(); }
	HyrProjectPropertiesView * view() { return m_window->findChild<HyrProjectPropertiesView *>(); }

	/*! The absolute path of a file in the temporary directory. */
	QString file(const QString & name) const { return m_dir + "/" + name; }

	/*! The texts of the undo stack's commands, oldest first, joined by ", ". */
	std::string commandTexts() {
		std::string s;
		for (int i = 0; i < stack().count(); ++i)
			s += (s.empty() ? "" : ", ") + stack().text(i).toStdString();
		return s;
	}

	/*! The widget loses the keyboard focus, as when the user clicks elsewhere. */
	static void loseFocus(QWidget * w) {
		QFocusEvent event(QEvent::FocusOut, Qt::MouseFocusReason);
		QApplication::sendEvent(w, &event);
	}

	TempDir							m_tmp;
	QString							m_dir;
	QString							m_projectFile;
	SettingsScope					m_settings;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace test

#endif // ProjectInfoFixtureH
