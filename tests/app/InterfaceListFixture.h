#ifndef InterfaceListFixtureH
#define InterfaceListFixtureH

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrInterfaceEditDialog.h"
#include "HyrInterfaceListWidget.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace test {

/*! An interface of the type with its name. */
inline HYGRION::Interface interfaceOf(const std::string & name, HYGRION::Interface::type_t type,
									  const std::vector<std::string> & references = {})
{
	HYGRION::Interface iface;
	iface.m_name = name;
	iface.m_type = type;
	iface.m_bcReferences = references;
	return iface;
}

/*! A boundary condition of the type with its name (no parameters). */
inline HYGRION::BoundaryCond boundaryCondOf(const std::string & name, HYGRION::BoundaryCond::condition_t type) {
	HYGRION::BoundaryCond bc;
	bc.m_name = name;
	bc.m_type = type;
	return bc;
}

/*! What one run of the interface dialog showed. */
struct InterfaceDialogRun {
	/*! The dialog opened. */
	bool							m_shown = false;
	/*! The name it proposed. */
	QString							m_proposedName;
	/*! The message boxes after the dialog, in order. */
	std::vector<ModalScript::Seen>	m_boxes;
};

/*! A main window whose project handler holds a copy of tests/data/app/interface_list.h6p (read,
	so it counts as saved in the test's folder): a 4 x 3 grid of brick, the detailed interfaces
	"Wall" (Room heat, Room vapour; assigned to the left side) and "Roof" (Room heat; not
	assigned), the boundary conditions "Room heat", "Room vapour" and "Spare heat" and two
	constant climates. The window's interface list and construction view see the project as
	after opening it.
*/
class InterfaceListTest : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_file = copyFixture("interface_list.h6p", m_dir);
		m_window.reset(new HyrMainWindow);
		handler().createProject();
		ASSERT_TRUE(handler().read(m_file));
		announce();
		m_list = m_window->findChild<HyrInterfaceListWidget *>();
		ASSERT_NE(m_list, nullptr);
		m_table = m_list->findChild<QTableWidget *>("tableWidget");
		ASSERT_NE(m_table, nullptr);
		m_view = m_window->findChild<HyrConstructionGraphicsView *>();
		ASSERT_NE(m_view, nullptr);
	}

	void TearDown() override {
		m_window.reset();
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	QUndoStack & stack() { return *m_window->undoStack(); }

	/*! Tells the window that the whole project changed, as after opening it. */
	void announce() {
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		m_window->onUpdateActions();
	}

	QAction * action(const char * name) { return m_list->findChild<QAction *>(name); }

	/*! The names in column 1, unassigned ones (grey italics) marked with a leading "~". */
	std::vector<std::string> rows() const {
		std::vector<std::string> names;
		for (int r = 0; r < m_table->rowCount(); ++r) {
			const QTableWidgetItem * item = m_table->item(r, 1);
			const bool unassigned = item->font().italic() && item->foreground().color() == QColor(128, 128, 128);
			names.push_back((unassigned ? "~" : "") + item->text().toStdString());
		}
		return names;
	}

	/*! The enabled states of Edit, Duplicate and Remove, which always agree. */
	bool rowActionsEnabled() {
		const bool edit = action("actionEdit")->isEnabled();
		EXPECT_EQ(action("actionDuplicate")->isEnabled(), edit);
		EXPECT_EQ(action("actionRemove")->isEnabled(), edit);
		return edit;
	}

	/*! "LRBT" with "-" for each disabled assign action. */
	std::string assignActions() {
		std::string s;
		s += action("actionAssignLeft")->isEnabled() ? "L" : "-";
		s += action("actionAssignRight")->isEnabled() ? "R" : "-";
		s += action("actionAssignBottom")->isEnabled() ? "B" : "-";
		s += action("actionAssignTop")->isEnabled() ? "T" : "-";
		return s;
	}

	/*! Triggers the list's action; the interface dialog that opens gets 'act', then OK (or
		Cancel); later boxes are answered with OK.
	*/
	InterfaceDialogRun triggerWithDialog(QAction * trigger, bool ok,
										 const std::function<void(HyrInterfaceEditDialog &)> & act = nullptr)
	{
		InterfaceDialogRun run;
		ModalScript script({ [&](QWidget * w) {
			HyrInterfaceEditDialog * d = qobject_cast<HyrInterfaceEditDialog *>(w);
			if (d == nullptr) {
				ADD_FAILURE() << describeModal(w);
				closeModal(w);
				return;
			}
			run.m_shown = true;
			run.m_proposedName = d->findChild<QLineEdit *>("lineEditName")->text();
			if (act)
				act(*d);
			if (!d->isVisible())
				return;
			d->findChild<QDialogButtonBox *>("buttonBox")->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
			if (d->isVisible()) {
				ADD_FAILURE() << "the dialog refused OK";
				d->reject();
			}
		} });
		for (int i = 0; i < 5; ++i)
			script.add(click(QMessageBox::Ok));
		trigger->trigger();
		if (!script.m_seen.empty())
			run.m_boxes.assign(script.m_seen.begin() + 1, script.m_seen.end());
		return run;
	}

	/*! The project as the project writer writes it. */
	std::string projectText() {
		const std::string fileName = m_tmp.file("written.h6p");
		EXPECT_TRUE(project().writeXML(fileName, true));
		return readFile(fileName);
	}

	/*! The interface assignments of the project as "name location x1 y1 z1 x2 y2 z2". */
	std::vector<std::string> interfaceAssignments() {
		std::vector<std::string> texts;
		for (const HYGRION::Assignment & a : project().m_assignments.m_assignmentList) {
			if (a.m_type != HYGRION::Assignment::ST_INTERFACE)
				continue;
			std::ostringstream text;
			text << a.m_referenceName << " " << HYGRION::KeywordList::Keyword("Assignment::location_t", a.m_location) << " "
				 << a.m_range.x1 << " " << a.m_range.y1 << " " << a.m_range.z1 << " "
				 << a.m_range.x2 << " " << a.m_range.y2 << " " << a.m_range.z2;
			texts.push_back(text.str());
		}
		return texts;
	}

	TempDir							m_tmp;
	QString							m_dir;
	QString							m_file;
	SettingsScope					m_settings;
	std::unique_ptr<HyrMainWindow>	m_window;
	HyrInterfaceListWidget *		m_list = nullptr;
	QTableWidget *					m_table = nullptr;
	HyrConstructionGraphicsView *	m_view = nullptr;
};

} // namespace test

#endif // InterfaceListFixtureH
