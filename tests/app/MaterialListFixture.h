#ifndef MaterialListFixtureH
#define MaterialListFixtureH

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ColorButton.h>

#include "AppTestSupport.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrMainWindow.h"
#include "HyrMaterialListWidget.h"
#include "HyrMaterialReferenceEditDialog.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace test {

/*! A "MaterialReference" element of a project file. */
inline std::string materialXml(const std::string & name, const std::string & path, const std::string & color = "#ff3060c0") {
	return "\t\t<MaterialReference name=\"" + name + "\" color=\"" + color + "\">" + path + "</MaterialReference>\n";
}

/*! A material "Assignment" element of a project file over the range "x1 y1 x2 y2". */
inline std::string materialAssignmentXml(const std::string & name, const std::string & range) {
	return "\t\t<Assignment type=\"Material\" location=\"Element\">\n\t\t\t<Reference>" + name
		   + "</Reference>\n\t\t\t<Range>" + range + "</Range>\n\t\t</Assignment>\n";
}

/*! Clicks OK (or Cancel) of a dialog's button box "buttonBox". */
inline void pressButtonBox(QWidget * dialog, QDialogButtonBox::StandardButton button) {
	dialog->findChild<QDialogButtonBox *>("buttonBox")->button(button)->click();
}

/*! Answers an input dialog with the text (empty: Cancel). */
inline ModalScript::Step answerText(const QString & text) {
	return [text](QWidget * w) {
		QInputDialog * d = qobject_cast<QInputDialog *>(w);
		if (d == nullptr || text.isEmpty()) {
			closeModal(w);
			return;
		}
		d->setTextValue(text);
		d->accept();
	};
}

/*! A main window whose handler holds a project built by the test and saved as <dir>/proj.h6p
	(C number locale), with the brick material of the fixtures in <dir>/materials. The window's
	material list and construction view see the project as after opening it.
*/
class MaterialListTest : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale::c() };

	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		copyBrickMaterial(m_dir);
		m_brickFile = m_dir + "/materials/brick_hygrothermal_7.m6";
		m_window.reset(new HyrMainWindow);
		m_list = m_window->findChild<HyrMaterialListWidget *>();
		ASSERT_NE(m_list, nullptr);
		m_table = m_list->findChild<QTableWidget *>("tableWidget");
		ASSERT_NE(m_table, nullptr);
		m_view = m_window->findChild<HyrConstructionGraphicsView *>();
		ASSERT_NE(m_view, nullptr);
	}

	void TearDown() override { m_window.reset(); }

	/*! Writes and opens a project with the material references and assignments (XML elements)
		on a 4 x 3 grid (a 4 x 3 x 2 grid with 'threeD').
	*/
	void openProject(const std::string & materials, const std::string & assignments, bool threeD = false) {
		const std::string text =
			"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
			"<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\">\n"
			"\t<Materials>\n" + materials + "\t</Materials>\n"
			"\t<Discretization>\n\t\t<XSteps unit=\"m\">0.1 0.1 0.1 0.1</XSteps>\n\t\t<YSteps unit=\"m\">0.1 0.1 0.1</YSteps>\n"
			+ (threeD ? "\t\t<ZSteps unit=\"m\">0.1 0.1</ZSteps>\n" : "") + "\t</Discretization>\n"
			"\t<Assignments>\n" + assignments + "\t</Assignments>\n"
			"</HygrionProject>\n";
		m_file = QString::fromStdString(m_tmp.writeFile("proj.h6p", text));
		handler().createProject();
		ASSERT_TRUE(handler().read(m_file));
		announce();
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	QUndoStack & stack() { return *m_window->undoStack(); }
	std::vector<HYGRION::MaterialReference> & refs() { return project().m_materials.m_materialReferences; }

	/*! Tells the window that the whole project changed, as after opening it. */
	void announce() {
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		m_window->onUpdateActions();
	}

	QAction * action(const char * name) { return m_list->findChild<QAction *>(name); }

	/*! The names in column 1. */
	std::vector<std::string> rows() const {
		std::vector<std::string> names;
		for (int r = 0; r < m_table->rowCount(); ++r)
			names.push_back(m_table->item(r, 1)->text().toStdString());
		return names;
	}

	/*! The reference names of the project. */
	std::vector<std::string> refNames() {
		std::vector<std::string> names;
		for (const HYGRION::MaterialReference & r : refs())
			names.push_back(r.m_displayName);
		return names;
	}

	/*! The enabled states of Edit, Duplicate, Remove and Replace, which always agree. */
	bool rowActionsEnabled() {
		const bool edit = action("actionEdit")->isEnabled();
		EXPECT_EQ(action("actionDuplicate")->isEnabled(), edit);
		EXPECT_EQ(action("actionRemove")->isEnabled(), edit);
		EXPECT_EQ(action("actionReplaceMaterial")->isEnabled(), edit);
		return edit;
	}

	/*! The material assignments as "name x1 y1 z1 x2 y2 z2". */
	std::vector<std::string> materialAssignments() {
		std::vector<std::string> texts;
		for (const HYGRION::Assignment & a : project().m_assignments.m_assignmentList) {
			if (a.m_type != HYGRION::Assignment::ST_MATERIAL)
				continue;
			std::ostringstream text;
			text << a.m_referenceName << " " << HYGRION::KeywordList::Keyword("Assignment::location_t", a.m_location) << " "
				 << a.m_range.x1 << " " << a.m_range.y1 << " " << a.m_range.z1 << " "
				 << a.m_range.x2 << " " << a.m_range.y2 << " " << a.m_range.z2;
			texts.push_back(text.str());
		}
		return texts;
	}

	/*! The text of the newest undo step; empty without one. */
	std::string lastUndoText() {
		return stack().count() == 0 ? std::string() : stack().text(stack().count() - 1).toStdString();
	}

	TempDir							m_tmp;
	QString							m_dir;
	QString							m_file;
	QString							m_brickFile;
	SettingsScope					m_settings;
	std::unique_ptr<HyrMainWindow>	m_window;
	HyrMaterialListWidget *			m_list = nullptr;
	QTableWidget *					m_table = nullptr;
	HyrConstructionGraphicsView *	m_view = nullptr;
};


/*! What one run of a material reference dialog showed and what it wrote. */
struct ReferenceDialogRun {
	bool							m_accepted = false;
	/*! The message boxes and dialogs opened inside the run, in order. */
	std::vector<ModalScript::Seen>	m_boxes;
};

/*! Runs 'dialog.edit(ref, idx)': 'act' works on the open dialog, then OK (or Cancel) is pressed
	unless 'act' closed it; the modal windows that open inside are answered by 'answers' in
	order (later ones are rejected). A dialog that refuses OK is cancelled.
*/
inline ReferenceDialogRun runReferenceDialog(HyrMaterialReferenceEditDialog & dialog, HYGRION::MaterialReference & ref,
											 int idx, const std::function<void(HyrMaterialReferenceEditDialog &)> & act,
											 bool ok, const std::vector<ModalScript::Step> & answers = {})
{
	ReferenceDialogRun run;
	ModalScript script({ [&](QWidget * w) {
		if (w != &dialog) {
			ADD_FAILURE() << describeModal(w);
			closeModal(w);
			return;
		}
		if (act)
			act(dialog);
		if (!dialog.isVisible())
			return;
		pressButtonBox(&dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
		if (dialog.isVisible())
			dialog.reject();
	} });
	for (const ModalScript::Step & step : answers)
		script.add(step);
	run.m_accepted = dialog.edit(ref, idx);
	if (!script.m_seen.empty())
		run.m_boxes.assign(script.m_seen.begin() + 1, script.m_seen.end());
	return run;
}

} // namespace test

#endif // MaterialListFixtureH
