#ifndef ConstructionWidgetFixtureH
#define ConstructionWidgetFixtureH

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_rectangle.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValidatingLineEditUnit.h>

#include "AppTestSupport.h"
#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrConstructionWidget.h"
#include "HyrDimensionInputDialog.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrToolBar.h"

namespace test {

/*! A main window (project handler, undo stack) and its construction editor page, with a 2D
	project built in code:
	- columns 0.1 0.2 0.1 0.3 0.2 0.1 m (edges 0, 0.1, 0.3, 0.4, 0.7, 0.9, 1.0), rows 0.05 0.1 0.15
	  0.2 m (edges 0, 0.05, 0.15, 0.3, 0.5), one z step of 1 m;
	- [0] "Brick" over columns 0-4, rows 0-2; [1] "Insulation" over column 3, rows 1-2 (15 of the
	  24 cells carry a material); [2] an output over columns 2-4 of row 0;
	- coordinate outputs [3] (0.75, 0.12), [4] (0.35, 0.02), [5] (0.3 + 1e-9, 0.1),
	  [6] (0.3 - 2e-8, 0.1), [7] (0.69, 0.35).
*/
class ConstructionWidgetTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_window.reset(new HyrMainWindow);
		m_widget = m_window->findChild<HyrConstructionWidget *>();
		ASSERT_NE(m_widget, nullptr);
		m_widget->resize(1200, 500);
		handler().createProject();
		HYGRION::Project & p = project();
		p.m_discretization.m_xSteps.m_data = { 0.1, 0.2, 0.1, 0.3, 0.2, 0.1 };
		p.m_discretization.m_ySteps.m_data = { 0.05, 0.1, 0.15, 0.2 };
		p.m_discretization.m_zSteps.m_data = { 1 };
		for (const char * name : { "Brick", "Insulation" }) {
			HYGRION::MaterialReference ref;
			ref.m_displayName = name;
			ref.m_color = KOR::Color(200, 120, 80, 255);
			p.m_materials.m_materialReferences.push_back(ref);
		}
		std::vector<HYGRION::Assignment> & list = p.m_assignments.m_assignmentList;
		list.push_back(range(HYGRION::Assignment::ST_MATERIAL, "Brick", 0, 0, 4, 2));
		list.push_back(range(HYGRION::Assignment::ST_MATERIAL, "Insulation", 3, 1, 3, 2));
		list.push_back(range(HYGRION::Assignment::ST_OUTPUT, "Flux", 2, 0, 4, 0));
		for (const auto & xy : std::vector<std::pair<double, double> >{
				 { 0.75, 0.12 }, { 0.35, 0.02 }, { 0.3 + 1e-9, 0.1 }, { 0.3 - 2e-8, 0.1 }, { 0.69, 0.35 } })
			list.push_back(coordinate(xy.first, xy.second));
		replaceProject();
	}

	void TearDown() override {
		m_window.reset();
	}

	static HYGRION::Assignment range(HYGRION::Assignment::type_t type, const std::string & name, unsigned int x1,
									 unsigned int y1, unsigned int x2, unsigned int y2) {
		HYGRION::Assignment a(type);
		a.m_location = HYGRION::Assignment::SL_ELEMENT;
		a.m_referenceName = name;
		a.m_range.set(x1, y1, 0, x2, y2, 0);
		return a;
	}

	static HYGRION::Assignment coordinate(double x, double y) {
		HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
		a.m_location = HYGRION::Assignment::SL_COORDINATE;
		a.m_referenceName = "T";
		a.m_x = x;
		a.m_y = y;
		return a;
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	QUndoStack & stack() { return *m_window->undoStack(); }

	/*! Announces the project as replaced (as after loading a file). */
	void replaceProject() { handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr); }

	/*! Selects the cells in the view (as a user's selection does). */
	void select(unsigned int firstColumn, unsigned int firstRow, unsigned int lastColumn, unsigned int lastRow) {
		m_widget->graphicsView()->selectCells(KOR::rectangle<unsigned int>(firstColumn, lastRow, lastColumn, firstRow));
	}

	QAction * action(const char * name) {
		QAction * a = m_widget->findChild<QAction *>(name);
		EXPECT_NE(a, nullptr) << name;
		return a;
	}

	/*! The names of the page's disabled actions, sorted, joined by blanks. */
	std::string disabledActions() {
		std::vector<std::string> names;
		for (QAction * a : m_widget->findChildren<QAction *>(QRegularExpression("^action")))
			if (!a->isEnabled())
				names.push_back(a->objectName().toStdString());
		std::sort(names.begin(), names.end());
		std::string s;
		for (const std::string & n : names)
			s += (s.empty() ? "" : " ") + n;
		return s;
	}

	std::string text(const char * lineEditName) {
		return m_widget->findChild<QLineEdit *>(lineEditName)->text().toStdString();
	}

	QtVela::ValidatingLineEditUnit * field(const char * name) {
		return m_widget->findChild<QtVela::ValidatingLineEditUnit *>(name);
	}
	std::string fieldText(const char * name) { return field(name)->edit()->text().toStdString(); }
	/*! Base colour of a cell dimension field. */
	std::string fieldBase(const char * name) {
		return field(name)->edit()->palette().color(QPalette::Base).name().toStdString();
	}

	/*! Types into a cell dimension field and ends the editing as leaving the field does. */
	void typeAndFinish(const char * name, const QString & text) {
		QtVela::ValidatingLineEdit * edit = field(name)->edit();
		edit->setText(text);
		emit edit->editingFinished();
		// the field reports one end of editing per 100 ms and ends that time with a timer: one of
		// our own that expires later is activated after it, however late a busy machine runs them
		bool lockOver = false;
		QTimer::singleShot(110, Qt::PreciseTimer, [&lockOver]() { lockOver = true; });
		QElapsedTimer t;
		t.start();
		while (!lockOver && t.elapsed() < 30000)
			QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	}

	static void waitMs(int ms) {
		QElapsedTimer t;
		t.start();
		while (t.elapsed() < ms)
			QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	}

	/*! The test scripts mark a dialog they answered; the page keeps its dimension dialog, so the
		mark is removed before the next run.
	*/
	static void forgetAnswered(QWidget * dialog) {
		dialog->setProperty("testHandled", QVariant());
		dialog->setProperty("testPolls", QVariant());
	}
	void forgetAnsweredDialogs() {
		for (HyrDimensionInputDialog * d : m_widget->findChildren<HyrDimensionInputDialog *>())
			forgetAnswered(d);
	}

	QPushButton * checkButton() {
		return m_widget->findChild<HyrToolBar *>("widgetToolBarButtons")->findChild<QPushButton *>();
	}

	/*! The project's steps and assignments as text: "x=... y=... | [i] ranges or points", each
		number with 10 significant digits. 'full' adds " z=..." after the rows and the location of
		side assignments after their range (" Left", " Top", ...).
	*/
	std::string describe(bool full = false) {
		const HYGRION::Project & p = project();
		std::string s = "x=" + numbers(p.m_discretization.m_xSteps.m_data) + " y="
						+ numbers(p.m_discretization.m_ySteps.m_data);
		if (full)
			s += " z=" + numbers(p.m_discretization.m_zSteps.m_data);
		const char * locations[] = { "", " Left", " Right", " Bottom", " Top", " Back", " Front" };
		for (const HYGRION::Assignment & a : p.m_assignments.m_assignmentList) {
			char buf[120];
			if (a.m_location == HYGRION::Assignment::SL_COORDINATE)
				std::snprintf(buf, sizeof(buf), " | %s(%.10g;%.10g)", a.m_referenceName.c_str(), a.m_x, a.m_y);
			else
				std::snprintf(buf, sizeof(buf), " | %s %u-%u,%u-%u%s", a.m_referenceName.c_str(), a.m_range.x1,
							  a.m_range.x2, a.m_range.y1, a.m_range.y2,
							  full && a.m_location < HYGRION::Assignment::SL_COORDINATE ? locations[a.m_location] : "");
			s += buf;
		}
		return s;
	}

	static std::string numbers(const std::vector<double> & v) {
		std::string s;
		for (double d : v) {
			char buf[32];
			std::snprintf(buf, sizeof(buf), "%.10g", d);
			s += (s.empty() ? "" : ",") + std::string(buf);
		}
		return s;
	}

	/*! After an edit that pushes 'undoText' on 'index' (empty text: pushes nothing): the command's
		text, undo restoring 'disc' and 'assignments' exactly, and redo giving 'after' again as
		'shown' describes the project. True when a command was pushed (it is done again then).
	*/
	bool expectUndoable(int index, const char * undoText, const HYGRION::Disc & disc,
						const HYGRION::Assignments & assignments, const std::function<std::string()> & shown,
						const std::string & after) {
		if (*undoText == '\0') {
			EXPECT_EQ(stack().index(), index);
			return false;
		}
		EXPECT_EQ(stack().index(), index + 1);
		if (stack().index() != index + 1)
			return false;
		EXPECT_EQ(stack().undoText().toStdString(), undoText);
		stack().undo();
		EXPECT_TRUE(project().m_discretization == disc);
		EXPECT_TRUE(project().m_assignments == assignments);
		stack().redo();
		EXPECT_EQ(shown(), after);
		return true;
	}

	SettingsScope							m_settings;
	std::unique_ptr<HyrMainWindow>			m_window;
	HyrConstructionWidget *					m_widget = nullptr;
};


/*! Answers the dimension dialog: types the size into its field and clicks the button of the
	operation (0 add, 1 insert, 2 split; -1 rejects the dialog).
*/
inline ModalScript::Step answerDimension(const QString & size, int operation) {
	return [size, operation](QWidget * w) {
		HyrDimensionInputDialog * d = qobject_cast<HyrDimensionInputDialog *>(w);
		if (d == nullptr || operation < 0) {
			if (QDialog * dialog = qobject_cast<QDialog *>(w))
				dialog->reject();
			return;
		}
		d->findChild<QtVela::ValidatingLineEditUnit *>("lineEditDim")->edit()->setText(size);
		const char * buttons[] = { "toolButtonAdd", "toolButtonInsert", "toolButtonSplit" };
		d->findChild<QToolButton *>(buttons[operation])->click();
	};
}

} // namespace test

#endif // ConstructionWidgetFixtureH
