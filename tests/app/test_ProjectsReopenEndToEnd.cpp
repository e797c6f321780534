// A user edits a copy of the shipped example in the main window, saves, closes and opens the
// project again: it opens without an error and holds what it held when it was saved. The edits
// are those that once left projects the editor refused to open: removing an output grid that
// outputs use, renaming a grid to a name of blanks, and making an interface External.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrInterfaceEditDialog.h"
#include "HyrInterfaceListWidget.h"
#include "HyrMainWindow.h"
#include "HyrOutputGridListWidget.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"

namespace {

class ProjectsReopen : public ::testing::Test {
protected:
	void SetUp() override {
		// the example beside its materials and climate files, as "Open example" copies it
		const QString dir = QString::fromStdString(m_tmp.path()) + "/two_layer_wall";
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString examples = QString(HYGRION_EXAMPLES_DIR);
		ASSERT_TRUE(test::copyExampleDatabases(examples.toStdString(), dir.toStdString()));
		m_file = dir + "/two_layer_wall.h6p";
		ASSERT_TRUE(QFile::copy(examples + "/two_layer_wall.h6p", m_file));
		QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

		m_window.reset(new HyrMainWindow);
		m_window->onOpenProjectByFilename(m_file);
		ASSERT_TRUE(handler().isValid());
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }

	QAction * action(QObject * owner, const char * name) {
		QAction * a = owner->findChild<QAction *>(name);
		EXPECT_NE(a, nullptr) << name;
		return a;
	}

	/*! File > Save, File > Close, then the project opened again by its file name. Every modal box
		that opens on the way is a failure (the "Error loading project" box above all). Returns
		the project's text as it was saved (the save stamps the time of the last edit).
	*/
	std::string saveCloseOpen() {
		test::ModalScript unexpected;
		action(m_window.get(), "actionFileSave")->trigger();
		EXPECT_FALSE(handler().isModified());
		const std::string before = project().writeXMLContent(false);
		action(m_window.get(), "actionFileClose")->trigger();
		EXPECT_FALSE(handler().isValid());
		m_window->onOpenProjectByFilename(m_file);
		EXPECT_EQ(unexpected.count(), 0) << unexpected.classes();
		EXPECT_TRUE(handler().isValid());
		return before;
	}

	/*! The output grid dock's table with the row of 'name' current. */
	HyrOutputGridListWidget * gridListAt(const std::string & name) {
		HyrOutputGridListWidget * list = m_window->findChild<HyrOutputGridListWidget *>();
		EXPECT_NE(list, nullptr);
		QTableWidget * table = list->findChild<QTableWidget *>("tableWidget");
		for (int row = 0; row < table->rowCount(); ++row)
			if (table->item(row, 0)->text().toStdString() == name)
				table->setCurrentCell(row, 0);
		return list;
	}

	test::TempDir					m_tmp;
	test::SettingsScope				m_settings;
	QString							m_file;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


TEST_F(ProjectsReopen, RemovedOutputGridThatOutputsUse) {
	// Output Grids dock: remove "hourly", which all twelve outputs use, and answer Yes
	ASSERT_EQ(project().m_outputs.m_outputDefinitions.size(), 12u);
	test::ModalScript question({ test::click(QMessageBox::Yes) });
	action(gridListAt("hourly"), "actionRemove")->trigger();
	ASSERT_EQ(question.classes(), "QMessageBox");
	EXPECT_EQ(question.m_seen[0].m_title, "Removing used definition");
	EXPECT_TRUE(project().m_outputs.m_grids.empty());
	EXPECT_TRUE(project().m_outputs.m_outputDefinitions.empty());
	for (const HYGRION::Assignment & a : project().m_assignments.m_assignmentList)
		EXPECT_NE(a.m_type, HYGRION::Assignment::ST_OUTPUT);

	const std::string before = saveCloseOpen();
	EXPECT_EQ(project().writeXMLContent(false), before);
	// the comments written into the example stay, now at the end of the empty output list
	EXPECT_NE(before.find("<!-- what the wall holds"), std::string::npos);

	// "Clean project" on it works too, as one undo step
	test::ModalScript noBox;
	action(m_window.get(), "actionEditCleanProject")->trigger();
	EXPECT_EQ(noBox.count(), 0) << noBox.classes();
	EXPECT_EQ(m_window->undoStack()->count(), 1);
}


TEST_F(ProjectsReopen, OutputGridRenamedToBlanks) {
	// Output Grids dock: edit "hourly" in the interval dialog, name "   ", OK
	test::ModalScript dialog({ [](QWidget * w) {
		ASSERT_NE(qobject_cast<HyrScheduleEditDialog *>(w), nullptr) << test::describeModal(w);
		w->findChild<QLineEdit *>("lineEditName")->setText("   ");
		static_cast<QDialog *>(w)->accept();
	} });
	action(gridListAt("hourly"), "actionEdit")->trigger();
	ASSERT_EQ(dialog.classes(), "HyrScheduleEditDialog");
	ASSERT_EQ(project().m_outputs.m_grids.size(), 1u);
	EXPECT_EQ(project().m_outputs.m_grids[0].m_name, "   ");
	EXPECT_EQ(project().m_outputs.m_outputDefinitions[0].m_gridName, "   ");

	const std::string before = saveCloseOpen();
	EXPECT_EQ(project().writeXMLContent(false), before);
	EXPECT_EQ(project().m_outputs.m_grids[0].m_name, "   ");
	for (const HYGRION::OutputFile & o : project().m_outputs.m_outputDefinitions)
		EXPECT_EQ(o.m_gridName, "   ") << o.m_name;
}


TEST_F(ProjectsReopen, InterfaceMadeExternal) {
	// Interfaces dock: edit "Outside" (assigned to the left side), type External, hygrothermal
	HyrInterfaceListWidget * list = m_window->findChild<HyrInterfaceListWidget *>();
	ASSERT_NE(list, nullptr);
	QTableWidget * table = list->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(table, nullptr);
	for (int row = 0; row < table->rowCount(); ++row)
		if (project().m_conditions.m_interfaceList[static_cast<std::size_t>(row)].m_name == "Outside")
			table->setCurrentCell(row, 0);
	test::ModalScript dialog({ [](QWidget * w) {
		ASSERT_NE(qobject_cast<HyrInterfaceEditDialog *>(w), nullptr) << test::describeModal(w);
		QComboBox * type = w->findChild<QComboBox *>("comboBoxType");
		type->setCurrentIndex(type->findData(static_cast<int>(HYGRION::Interface::IT_EXTERNAL)));
		w->findChild<QRadioButton *>("radioButtonFMIHygrothermal")->setChecked(true);
		static_cast<QDialog *>(w)->accept();
	} });
	action(list, "actionEdit")->trigger();
	ASSERT_EQ(dialog.classes(), "HyrInterfaceEditDialog");
	const HYGRION::Interface & edited = project().m_conditions.m_interfaceList[0];
	ASSERT_EQ(edited.m_name, "Outside");
	EXPECT_EQ(edited.m_type, HYGRION::Interface::IT_EXTERNAL);
	EXPECT_EQ(edited.m_fmuInterfaceType, HYGRION::Interface::FMU_HYGROTHERMAL);

	const std::string before = saveCloseOpen();
	EXPECT_EQ(project().writeXMLContent(false), before);
	EXPECT_EQ(project().m_conditions.m_interfaceList[0].m_type, HYGRION::Interface::IT_EXTERNAL);
	// the project check tells that the solver will not compute it
	const std::vector<HyrProjectCheckObject> found = HyrProjectCheck::checkExternalInterfaces(project());
	ASSERT_EQ(found.size(), 1u);
	EXPECT_EQ(found[0].m_name, "Outside");
	EXPECT_EQ(found[0].m_severity, HyrProjectCheckMessage::SV_ERROR);
}
