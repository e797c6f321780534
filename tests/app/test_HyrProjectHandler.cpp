/*
 * Follows a project handler that holds no file: empty after construction, filled by
 * createProject() or by a new-project assistant, and emptied again by destroyProject(). Where a
 * settings scope and a handler stand together, the scope is declared first, so the handler is
 * destroyed before the settings. A recorder connected to the handler notes which signals were sent
 * and whether the handler counted as modified at that moment.
 */
#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrProjectHandler.h"
#include "HyrWizardSeed.h"

TEST(HyrProjectHandler, StartsWithoutProject) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	EXPECT_EQ(&HyrProjectHandler::instance(), &handler);
	EXPECT_FALSE(handler.isValid());
	EXPECT_FALSE(handler.isModified());
	EXPECT_TRUE(handler.projectFile().isEmpty());
	EXPECT_FALSE(handler.lastReadTime().isValid());
	EXPECT_FALSE(handler.m_reloadProject);
	std::string location;
	EXPECT_EQ(test::exceptionText([&]() { handler.project(); }, &location), "Must not call project() on invalid ProjectHandler.");
	EXPECT_EQ(location, "[HyrProjectHandler::project]");
}


TEST(HyrProjectHandler, SetModifiedMarksBeforeItAnnounces) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	handler.createProject();
	EXPECT_TRUE(handler.isValid());
	EXPECT_FALSE(handler.isModified());
	// The recorder notes isModified() while the signal is being delivered, so the expected
	// isModified=1 proves that the flag was set before the announcement.
	test::HandlerSignals sent(handler);
	int data = 0;
	void * received = nullptr;
	QObject::connect(&handler, &HyrProjectHandler::modified, [&received](int, void * d) { received = d; });
	handler.setModified(4, &data);
	EXPECT_TRUE(handler.isModified());
	EXPECT_EQ(sent.m_events, std::vector<std::string>({ "modified(4,data) isModified=1" }));
	EXPECT_EQ(received, &data);

	// destroying keeps the flag; creating clears it
	handler.destroyProject();
	EXPECT_FALSE(handler.isValid());
	EXPECT_TRUE(handler.isModified());
	handler.createProject();
	EXPECT_FALSE(handler.isModified());
	EXPECT_EQ(sent.m_events.size(), 1u);
}


TEST(HyrProjectHandler, NewProjectIsUnsavedAndModified) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	test::HandlerSignals sent(handler);
	ASSERT_TRUE(test::newProject(handler, nullptr));
	EXPECT_TRUE(handler.isValid());
	EXPECT_TRUE(handler.isModified());
	EXPECT_TRUE(handler.projectFile().isEmpty());
	EXPECT_EQ(sent.m_events, std::vector<std::string>({ "modified(16711681,null) isModified=1", "updateActions" }));
	// the assistant finished at once: no materials yet
	EXPECT_TRUE(handler.project().m_materials.m_materialReferences.empty());

	// createProject() ends the program while a project is held, so the first project is given up
	// before the import assistant runs. Clearing the events leaves only the second run's signals
	// to compare.
	handler.destroyProject();
	sent.m_events.clear();
	{
		test::ModalScript script({ test::finishNewProjectWizard() });
		ASSERT_TRUE(handler.newProjectFromImport(nullptr, HyrWizardSeed()));
	}
	EXPECT_TRUE(handler.isValid());
	EXPECT_TRUE(handler.isModified());
	EXPECT_EQ(sent.m_events, std::vector<std::string>({ "modified(16711681,null) isModified=1", "updateActions" }));
}


TEST(HyrProjectHandlerDeathTest, MisuseEndsTheProgram) {
	// The threadsafe style starts the test program anew for a death statement instead of only
	// forking it, which matters when threads are running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The expected text is a regular expression, hence the escaped parentheses and full stop.
	EXPECT_DEATH(HyrProjectHandler::instance(),
				 "You must not access HyrProjectHandler::instance\\(\\) when the is no HyrProjectHandler instance \\(anylonger\\)\\.");
	EXPECT_DEATH({
		test::SettingsScope settings;
		HyrProjectHandler handler;
		handler.createProject();
		handler.createProject();
	}, "m_project == NULL");
	EXPECT_DEATH({
		test::SettingsScope settings;
		HyrProjectHandler handler;
		handler.destroyProject();
	}, "m_project != NULL");
	EXPECT_DEATH({
		test::SettingsScope settings;
		HyrProjectHandler handler;
		handler.read("/nowhere/wall.h6p");
	}, "isValid\\(\\)");
}
