#ifndef ConditionDocksFixtureH
#define ConditionDocksFixtureH

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QBrush>
#include <QDialog>
#include <QDockWidget>
#include <QFont>
#include <QLineEdit>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_rectangle.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Project.h>

#include <tinyxml.h>

#include "AppTestSupport.h"
#include "CommandTestSupport.h"
#include "FoilCatalogueSample.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "MainWindowTestSupport.h"
#include "TestLocale.h"

namespace test {

/*! The file form of a condition (the comment and the element as written into a project), one
	element per line without the indentation.
*/
inline std::string xmlOf(const HYGRION::ContactCond & condition) {
	TiXmlElement root("root");
	condition.writeXML(&root);
	TiXmlPrinter printer;
	root.Accept(&printer);
	std::istringstream in(printer.CStr());
	std::string text;
	for (std::string line; std::getline(in, line);) {
		line.erase(0, line.find_first_not_of(" \t"));
		if (line != "<root>" && line != "</root>")
			text += line + "\n";
	}
	return text;
}

/*! A stand-in for the construction view's selection: the test chooses the selected cells and the
	classification of their four sides, as the view reports them after a selection by the user,
	and the stand-in records every selection announced, also the one that a list asks for with
	selectCells(). It keeps the classification that the test chose across selectCells() and
	across the rebuilds that follow the project's modification notices.
*/
class RecordingConstructionView : public HyrConstructionGraphicsView {
public:
	RecordingConstructionView() {
		// connected before any list: the lists read the classification that the test chose
		connect(this, &HyrConstructionGraphicsView::selectionChanged, this, [this](QRect) {
			m_selections.push_back(m_selectedRect);
			m_selectionBorderTypes = m_sideTypes;
		});
		connect(this, &HyrConstructionGraphicsView::selectionCleared, this, [this]() { ++m_clearedCount; });
	}

	/*! Selects the cells (columns left..right, rows bottom..top) with the side classification
		left, right, bottom, top and announces it.
	*/
	void select(unsigned int left, unsigned int bottom, unsigned int right, unsigned int top, std::vector<unsigned int> sideTypes) {
		m_sideTypes = sideTypes;
		m_selectedRect.set(left, top, right, bottom);
		m_selectionBorderTypes = sideTypes;
		emit selectionChanged(QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
									QPoint(static_cast<int>(right), static_cast<int>(bottom))));
	}
	/*! Clears the selection and announces it. */
	void clear() {
		m_sideTypes.clear();
		const unsigned int none = static_cast<unsigned int>(-1);
		m_selectedRect.set(none, none, none, none);
		m_selectionBorderTypes.clear();
		emit selectionCleared();
	}

	/*! The selections announced, oldest first. */
	std::vector<KOR::rectangle<unsigned int> >	m_selections;
	int											m_clearedCount = 0;
	/*! The classification chosen by the test. */
	std::vector<unsigned int>					m_sideTypes;
};

/*! Records the assignments that the main window is asked to highlight. */
struct HighlightRecorder {
	explicit HighlightRecorder(HyrMainWindow & window) {
		QObject::connect(&window, &HyrMainWindow::assignmentsHighlighted, &m_context,
						 [this](const std::vector<HYGRION::Assignment> & a) { m_highlights.push_back(a); });
	}
	/*! The references of the last highlight, "<name> <location> <range>" each, or "none" when nothing was highlighted. */
	std::vector<std::string> last() const {
		if (m_highlights.empty())
			return { "none" };
		std::vector<std::string> texts;
		for (const HYGRION::Assignment & a : m_highlights.back()) {
			std::ostringstream s;
			s << a.m_referenceName << " " << a.m_location << " " << a.m_range;
			texts.push_back(s.str());
		}
		return texts;
	}

	std::vector<std::vector<HYGRION::Assignment> >	m_highlights;
	QObject											m_context;
};

/*! The table of a dock list. */
inline QTableWidget * listTable(QWidget * list) { return list->findChild<QTableWidget *>("tableWidget"); }
/*! The action of a dock list. */
inline QAction * listAction(QWidget * list, const char * name) { return list->findChild<QAction *>(name); }

/*! The rows of a dock list as shown; a condition drawn as unused (grey italics) is marked by a
	leading "~", one drawn neither as used (black, upright) nor as unused by "?".
*/
inline std::vector<std::string> listRows(QWidget * list) {
	std::vector<std::string> texts;
	QTableWidget * t = listTable(list);
	for (int r = 0; r < t->rowCount(); ++r) {
		const QTableWidgetItem * item = t->item(r, 1);
		const QFont font = item->data(Qt::FontRole).value<QFont>();
		const QColor color = item->data(Qt::ForegroundRole).value<QBrush>().color();
		const bool unused = font.italic() && color == QColor(128, 128, 128);
		const bool used = !font.italic() && color == QColor(Qt::black);
		texts.push_back((unused ? "~" : used ? "" : "?") + item->text().toStdString());
	}
	return texts;
}

/*! True when Edit, Duplicate and Remove of a dock list are all enabled, false when all are disabled. */
inline bool rowActionsEnabled(QWidget * list) {
	const bool edit = listAction(list, "actionEdit")->isEnabled();
	EXPECT_EQ(listAction(list, "actionDuplicate")->isEnabled(), edit);
	EXPECT_EQ(listAction(list, "actionRemove")->isEnabled(), edit);
	return edit;
}

/*! Triggers the action of a dock list; the condition dialog that opens is answered: 'fill' works
	on it, then OK (or Cancel). Returns the name the dialog proposed.
*/
inline QString triggerWithDialog(QWidget * list, const char * actionName, bool ok,
								 const std::function<void(QDialog *)> & fill = std::function<void(QDialog *)>()) {
	QString proposed;
	ModalScript script({ [&](QWidget * w) {
		QDialog * d = qobject_cast<QDialog *>(w);
		QLineEdit * name = w->findChild<QLineEdit *>("lineEditName");
		if (d == nullptr || name == nullptr) {
			ADD_FAILURE() << describeModal(w);
			closeModal(w);
			return;
		}
		proposed = name->text();
		if (fill)
			fill(d);
		if (ok)
			d->accept();
		if (d->isVisible())
			d->reject();
	} });
	listAction(list, actionName)->trigger();
	EXPECT_EQ(script.count(), 1) << script.classes();
	return proposed;
}

/*! Shows the main window and the dock, and gives the focus to the table of the dock's list;
	false when the window does not become active or the table does not take the focus.
*/
inline bool focusDockTable(HyrMainWindow & window, const char * dockName) {
	window.show();
	window.activateWindow();
	if (!waitFor([&window]() { return window.isActiveWindow(); }))
		return false;
	QDockWidget * dock = window.findChild<QDockWidget *>(dockName);
	dock->show();
	dock->raise();
	QTableWidget * table = listTable(dock->widget());
	table->setFocus();
	QCoreApplication::processEvents();
	return table->hasFocus();
}

/*! A main window whose handler holds the project read from a copy of
	tests/data/app/condition_docks.h6p, with the material database reader of the window's start
	finished and the foil catalogue of the tests installed.
*/
class ConditionDocksTest : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_file = copyFixture("condition_docks.h6p", m_dir);
		m_window.reset(new HyrMainWindow);
		// the reader stores its (empty) foil lists when it ends: a worker queued after it marks that moment
		TestWorker * marker = new TestWorker("marker", m_workerEvents);
		marker->m_release = true;
		marker->enqueueWorkerThread();
		ASSERT_TRUE(waitFor([this]() {
			return std::find(m_workerEvents.begin(), m_workerEvents.end(), "marker store") != m_workerEvents.end();
		}));
		installFoilCatalogue();
		HyrProjectHandler & h = handler();
		h.createProject();
		ASSERT_TRUE(h.read(m_file));
		m_window->onUpdateActions();
		// as after opening a project in the window
		h.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	}

	void TearDown() override { m_window.reset(); }

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	QUndoStack & stack() { return *m_window->undoStack(); }

	/*! The project as the project writer writes it to a file. */
	std::string text() {
		const std::string fileName = m_tmp.file("written.h6p");
		EXPECT_TRUE(project().writeXML(fileName, true));
		return readFile(fileName);
	}

	TempDir							m_tmp;
	QString							m_dir;
	QString							m_file;
	SettingsScope					m_settings;
	std::unique_ptr<HyrMainWindow>	m_window;
	std::vector<std::string>		m_workerEvents;
};

} // namespace test

#endif // ConditionDocksFixtureH
