/*
 * Drives a real main window through its project checks with made-up results, so that dialogs, undo
 * steps, tooltips and list statuses can be compared exactly. The fixture puts its own functions
 * into three static hooks of HyrMainWindow: one returns findings, one returns deprecated material
 * records, one carries out the replacement. A test fills m_findings or m_records, creates a
 * window, then loads or creates a project; the window calls the hooks while scripted steps answer
 * its modal dialogs. A script must exist before the action that opens its dialog, because that
 * action blocks until the dialog is closed. Call counts and the event log show when the hooks ran.
 */
#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "ProjectCheckTestSupport.h"

#include "HyrMainWindow.h"
#include "HyrMaterialCheckDialog.h"
#include "HyrMaterialListWidget.h"
#include "HyrPlaceholderWidget.h"
#include "HyrUndoAddOutput.h"

using HyrDeprecatedMaterialUtils::DeprecatedMaterial;

namespace {

/*! A deprecated material record; a replacement id above 0 means that the successor was found. */
DeprecatedMaterial deprecated(const char * name, int state, int replacementId = 0, const char * replacementName = "") {
	DeprecatedMaterial m;
	m.m_name = name;
	// The same id goes into every record, so tests and replaceByName() tell records apart by name.
	m.m_id = 100;
	m.m_deprecatedState = state;
	m.m_replacementId = replacementId;
	m.m_replacementName = replacementName;
	// Derived from the id, not from the state: deprecated("D", 77) has state 77 but replacement id
	// 0, so it counts as not found.
	m.m_replacementFound = replacementId > 0;
	return m;
}

/*! The records of the fixture deprecated_materials.h6p: A is replaced by B (ID 12), C was
	withdrawn, D names a successor 77 that the databases lack.
*/
std::vector<DeprecatedMaterial> threeRecords() {
	// A passes 12 both as state and as replacement id and is therefore replaceable. C and D leave
	// the id at 0; their states -1 and 77 lead to the two different reasons in QUESTION_TEXT.
	return { deprecated("A", 12, 12, "B"), deprecated("C", -1), deprecated("D", 77) };
}

// Compared with the box text character by character. The lines follow the order of threeRecords(),
// and the closing question belongs to the case with at least one replaceable record;
// MaterialsWithoutReplacementOnlyGetTheMessage expects the text without it.
const char * const QUESTION_TEXT =
	"This project uses deprecated material data sets.\n\n"
	"A \u2192 B (ID 12)\n"
	"C (removed without replacement)\n"
	"D (replacement ID 77 not found)\n\n"
	"Replace all available materials now?";

/*! The material file of the reference 'name'. */
std::string materialFile(const HYGRION::Project & project, const std::string & name) {
	for (const HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences)
		if (ref.m_displayName == name)
			return ref.m_filename.str();
	// A missing reference gives a text that equals no expected path, so the comparison fails with
	// the name in its message.
	return "no reference " + name;
}

/*! The replacement as the material utilities make it: each record with a successor points the
	first reference of its name to "${Material Database}/<successor>.m6".
*/
int replaceByName(HYGRION::Project & project, const std::vector<DeprecatedMaterial> & records) {
	int count = 0;
	for (const DeprecatedMaterial & r : records) {
		// Records without a successor are skipped and not counted: threeRecords() gives 1 when the
		// project has a reference A, and C and D keep their files.
		if (!r.m_replacementFound)
			continue;
		for (HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences) {
			if (ref.m_displayName == r.m_name.toStdString()) {
				ref.m_filename = KOR::Path("${Material Database}/" + r.m_replacementName.toStdString() + ".m6");
				++count;
				// Stops at the first match, so a second reference of the same name would keep its
				// file and the count rises by at most one per record.
				break;
			}
		}
	}
	// The window relies on this number: with 0 it adds no undo step, as the end of
	// SingleReplacementFromTheResultDialog checks.
	return count;
}

/*! Ticks "Do not show this dialog again." and clicks the button. */
test::ModalScript::Step tickAndClick(QMessageBox::StandardButton button) {
	// The button is captured by value because the step runs after this function has returned.
	return [button](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		// Another dialog, or a box without the check box, is rejected so that its modal loop ends.
		// The test then fails in its own checks instead of hanging.
		if (box == nullptr || box->checkBox() == nullptr) {
			static_cast<QDialog *>(w)->reject();
			return;
		}
		// The tick must come before the click, since the click closes the box and its state is
		// read with the answer.
		box->checkBox()->setChecked(true);
		box->button(button)->click();
	};
}

/*! The placeholder list inside the dock. */
HyrPlaceholderWidget * dockList(HyrMainWindow & w, const char * dockName) {
	QDockWidget * d = w.findChild<QDockWidget *>(dockName);
	// Null both for an unknown dock and for a dock that holds a real list instead of a
	// placeholder.
	return d == nullptr ? nullptr : qobject_cast<HyrPlaceholderWidget *>(d->widget());
}

const char * const LIST_DOCKS[] = { "MaterialsDockWidget", "InterfaceDockWidget", "CCDockWidget", "BCDockWidget",
									"ICDockWidget", "KCDockWidget", "FCDockWidget", "OutputDockWidget" };

/*! "dock: name, name" for each list that was asked to edit something. */
std::string editRequests(HyrMainWindow & w) {
	std::string s;
	for (const char * dock : LIST_DOCKS) {
		// Docks with a real list give null here and are passed over, so an empty result means that
		// no placeholder was asked, not that nothing was edited.
		HyrPlaceholderWidget * list = dockList(w, dock);
		if (list != nullptr && !list->editRequests().isEmpty())
			s += std::string(s.empty() ? "" : "; ") + dock + ": " + list->editRequests().join(", ").toStdString();
	}
	return s;
}

// Shared set-up of the tests. The hooks are static and so outlive a single test, while the
// functions put into them use this object's members; the destructor therefore has to take them out
// again. Windows are local to the test bodies and are gone by then.
class MainWindowProjectCheckTest : public ::testing::Test {
protected:
	MainWindowProjectCheckTest() {
		test::copyBrickMaterial(m_dir);
		m_file = test::copyFixture("deprecated_materials.h6p", m_dir);
		// the real check reads material files; these tests give their own findings
		HyrMainWindow::m_checkProjectReplacement = [this](const HYGRION::Project &, HyrProjectHandler &) {
			// Returns a copy of the findings as they are at the time of the call, so a test can
			// change m_findings between two runs of the check.
			return m_findings;
		};
		HyrMainWindow::m_findDeprecatedMaterialsReplacement = [this](const HYGRION::Project &, HyrProjectHandler &) {
			// Counted and logged before the records are returned, so a waiting test sees the call
			// before any box built from them has opened.
			++m_findCalls;
			m_events.push_back("find");
			return m_records;
		};
		HyrMainWindow::m_replaceDeprecatedMaterialsReplacement = replaceByName;
	}
	~MainWindowProjectCheckTest() override {
		// Two of the hooks hold a pointer to this fixture, which would dangle in the next test.
		HyrMainWindow::m_checkProjectReplacement = nullptr;
		HyrMainWindow::m_findDeprecatedMaterialsReplacement = nullptr;
		HyrMainWindow::m_replaceDeprecatedMaterialsReplacement = nullptr;
	}

	/*! Loads the fixture and lets the load-time check run (after the material database reader
		of the window's start), answering its boxes with 'dialogs'.
	*/
	void loadAndCheck(HyrMainWindow & w) {
		// Tests load several times with one fixture, so the wait below looks for a call beyond
		// those already counted, not for a count above 0.
		const int before = m_findCalls;
		w.projectHandler().loadProject(&w, m_file);
		ASSERT_TRUE(w.projectHandler().isValid());
		// A failed ASSERT leaves this helper but not the calling test, which goes on to its own
		// checks.
		ASSERT_TRUE(test::waitFor([this, before]() { return m_findCalls > before; }));
		// The find hook runs before its records are acted on; a few more event rounds let queued
		// follow-up work finish before the caller looks at the project.
		for (int i = 0; i < 5; ++i)
			QCoreApplication::processEvents();
	}

	/*! Closes the project without saving. */
	void closeProject(HyrMainWindow & w) {
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}

	test::SettingsScope					m_settings;
	test::ApplicationLog				m_log;
	test::TempDir						m_tmp;
	// Initialised from m_tmp, so it must stay declared after it. The constructor body then uses it
	// to copy the fixture files.
	QString								m_dir = QString::fromStdString(m_tmp.path());
	QString								m_file;
	std::vector<HyrProjectCheckObject>	m_findings;
	std::vector<DeprecatedMaterial>		m_records = threeRecords();
	int									m_findCalls = 0;
	// Order of events. The worker test hands the same vector to its TestWorker, so worker steps
	// and "find" end up in one sequence.
	std::vector<std::string>			m_events;
};

} // namespace


// Follows one result through the window's getters, the button's tooltip and the material list,
// first with findings, then without, then after closing.
TEST_F(MainWindowProjectCheckTest, FindingsGiveButtonStatusAndMaterialStatusesUntilTheProjectCloses) {
	using M = HyrProjectCheckMessage;
	using O = HyrProjectCheckObject;
	m_findings = {
		test::checkObject(O::OC_MATERIALS, "Brick", { test::checkMessage(M::SV_WARNING, "Material.A", "a") }),
		test::checkObject(O::OC_INTERFACES, "Outside", { test::checkMessage(M::SV_ERROR, "Interface.B", "b") }),
		test::checkObject(O::OC_MATERIALS, "Plaster", { test::checkMessage(M::SV_POTENTIAL_ERROR, "Material.C", "c") }),
	};
	// Without deprecated records, the statuses counted below can come from the findings alone.
	m_records.clear();
	HyrMainWindow w;
	QAction * checkButton = w.findChild<QAction *>("actionCheckProject");
	ASSERT_NE(checkButton, nullptr);
	HyrMaterialListWidget * materials = w.findChild<HyrMaterialListWidget *>();
	ASSERT_NE(materials, nullptr);
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));

	// The highest of the three severities: warning 1, potential error 2, error 3. The error
	// belongs to an interface, so the maximum covers objects other than materials too.
	EXPECT_EQ(w.projectCheckMaxSeverity(), 3);
	EXPECT_EQ(w.projectCheckResult().size(), 3u);
	// highest severity 3 with the number of objects
	EXPECT_EQ(checkButton->toolTip(), "Project check: 3 material errors.");
	const QHash<QString, HyrMaterialStatus> statuses = materials->materialStatuses();
	// Two statuses from three findings: "Outside" is an interface and gets no entry in the
	// material list.
	ASSERT_EQ(statuses.size(), 2);
	EXPECT_EQ(statuses.value("Brick").maxCheckSeverity, 1);
	EXPECT_EQ(statuses.value("Plaster").maxCheckSeverity, 2);
	EXPECT_FALSE(statuses.value("Brick").deprecated);

	// without findings: (0, 0)
	m_findings.clear();
	// Called directly in place of an edit. The check has finished when the call returns, so the
	// new result can be tested without waiting.
	w.onProjectModified(0, nullptr);
	EXPECT_EQ(w.projectCheckMaxSeverity(), 0);
	EXPECT_TRUE(w.projectCheckResult().empty());
	EXPECT_EQ(checkButton->toolTip(), "Checks the current project for errors and warnings.");
	EXPECT_TRUE(materials->materialStatuses().isEmpty());

	// closing the project clears the result shown
	m_findings = { test::checkObject(O::OC_MATERIALS, "Brick", { test::checkMessage(M::SV_ERROR, "Material.A", "a") }) };
	w.onProjectModified(0, nullptr);
	ASSERT_EQ(materials->materialStatuses().size(), 1);
	// m_findings still holds "Brick" here, so the empty result afterwards comes from closing and
	// not from a check that found nothing.
	closeProject(w);
	EXPECT_EQ(w.projectCheckMaxSeverity(), 0);
	EXPECT_TRUE(w.projectCheckResult().empty());
	EXPECT_EQ(checkButton->toolTip(), "Checks the current project for errors and warnings.");
	EXPECT_TRUE(materials->materialStatuses().isEmpty());
}


// The project's files may have changed on disk since the last run, which no edit tells: the
// button runs the check afresh before its dialog shows the result.
TEST_F(MainWindowProjectCheckTest, CheckButtonRunsTheCheckAfreshAndShowsItsResult) {
	using O = HyrProjectCheckObject;
	m_findings = { test::checkObject(O::OC_OUTPUTS, "Profile", { test::checkMessage(HyrProjectCheckMessage::SV_ERROR, "Output.A", "a") }) };
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	// Creating the project may already have run the check, so the expectations below count from
	// this value.
	const unsigned int runs = w.projectCheckRuns();
	int shown = 0;
	{
		test::ModalScript dialogs({ [&shown](QWidget * d) {
			if (qobject_cast<HyrMaterialCheckDialog *>(d) != nullptr)
				++shown;
			// Any dialog is rejected, but just the result dialog raises the counter; trigger()
			// returns once it is closed.
			static_cast<QDialog *>(d)->reject();
		} });
		w.findChild<QAction *>("actionCheckProject")->trigger();
	}
	EXPECT_EQ(shown, 1);
	EXPECT_EQ(w.projectCheckRuns(), runs + 1);

	// an edited material file makes the result outdated: the check runs at once
	emit w.findChild<HyrMaterialListWidget *>()->materialCheckRequested();
	EXPECT_EQ(w.projectCheckRuns(), runs + 2);
	closeProject(w);
}


// Each object is named "Object <category>", the name that the loop builds from the category
// number, so a request sent to the wrong list would not find its object.
TEST_F(MainWindowProjectCheckTest, EditRequestsReachTheListOfTheirCategory) {
	HyrMainWindow w;
	ASSERT_TRUE(test::newProject(w.projectHandler(), &w));
	// the docks whose real list has landed open the definition of that name in its edit dialog
	HYGRION::Interface iface;
	iface.m_name = "Object 2";
	iface.m_type = HYGRION::Interface::IT_DETAILED;
	w.projectHandler().project().m_conditions.m_interfaceList.push_back(iface);
	// The interface was written straight into the project, past the undo stack; this signal makes
	// the window's lists take notice of it.
	w.projectHandler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	HYGRION::OutputFile output;
	output.m_name = "Object 7";
	output.m_quantity = "Temperature";
	(new HyrUndoAddOutput("Add output", output))->push();
	HYGRION::Conditions & conditions = w.projectHandler().project().m_conditions;
	conditions.m_bcList.emplace_back();
	conditions.m_bcList.back().m_name = "Object 3";
	// the detailed interface page lists every boundary condition with its type
	conditions.m_bcList.back().m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
	conditions.m_fcList.emplace_back();
	conditions.m_fcList.back().m_name = "Object 4";
	conditions.m_kcList.emplace_back();
	conditions.m_kcList.back().m_name = "Object 11";
	HYGRION::MaterialReference material;
	material.m_displayName = "Object 1";
	// Points to the brick file that the fixture copied, so the material editor has a real file to
	// open.
	material.m_filename = KOR::Path((m_dir + "/materials/brick_hygrothermal_7.m6").toStdString());
	w.projectHandler().project().m_materials.m_materialReferences.push_back(material);
	// One notification covers the boundary, field and contact conditions and the material added
	// since the output.
	w.projectHandler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	const std::map<std::string, QString> editDialogs = {
		{ "InterfaceDockWidget", "HyrInterfaceEditDialog: Object 2" },
		{ "OutputDockWidget", "HyrOutputEditDialog: Object 7" },
		{ "BCDockWidget", "HyrBoundaryConditionEditDialog: Object 3" },
		{ "FCDockWidget", "HyrFieldConditionEditDialog: Object 4" },
		{ "KCDockWidget", "HyrContactConditionEditDialog: Object 11" },
		{ "MaterialsDockWidget", "HyrMaterialEditDialog" },
	};
	struct Case { int m_category; const char * m_dock; };
	// Categories with a null dock must cause neither a list request nor a dialog. They include the
	// values just outside the used range, 0 and 12.
	const Case cases[] = {
		{ 1, "MaterialsDockWidget" }, { 2, "InterfaceDockWidget" }, { 3, "BCDockWidget" }, { 4, "FCDockWidget" },
		{ 7, "OutputDockWidget" }, { 11, "KCDockWidget" },
		{ 0, nullptr }, { 5, nullptr }, { 6, nullptr }, { 8, nullptr }, { 9, nullptr }, { 10, nullptr }, { 12, nullptr },
	};
	for (const Case & c : cases) {
		const std::string before = editRequests(w);
		const QString name = QString("Object %1").arg(c.m_category);
		// Stays empty when no dialog opens, which then fails the comparison with the expected
		// text.
		QString edited;
		test::ModalScript dialogs({ [&edited](QWidget * d) {
			QLineEdit * field = d->findChild<QLineEdit *>("lineEditName");
			if (field == nullptr)
				field = d->findChild<QLineEdit *>("lineEditFilename");
			// Class name and field text together show that the right dialog opened on the right
			// object. The material editor is expected with its class name alone, as neither field
			// is found in it.
			if (field != nullptr)
				edited = d->metaObject()->className() + QString(": ") + field->text();
			else
				edited = d->metaObject()->className();
			static_cast<QDialog *>(d)->reject();
		} });
		// Called by name through the meta-object system. The direct connection runs the slot, and
		// any dialog it opens, to its end before 'edited' is read.
		QMetaObject::invokeMethod(&w, "onProjectCheckObjectEditRequested", Qt::DirectConnection,
								  Q_ARG(int, c.m_category), Q_ARG(QString, name));
		if (c.m_dock == nullptr) {
			EXPECT_EQ(editRequests(w), before) << "category " << c.m_category;
			EXPECT_EQ(dialogs.count(), 0) << "category " << c.m_category;
		}
		else if (editDialogs.count(c.m_dock) != 0) {
			EXPECT_EQ(edited, editDialogs.at(c.m_dock)) << "category " << c.m_category;
		}
		else {
			HyrPlaceholderWidget * list = dockList(w, c.m_dock);
			ASSERT_NE(list, nullptr) << c.m_dock;
			EXPECT_EQ(list->editRequests().value(list->editRequests().size() - 1), name) << "category " << c.m_category;
		}
	}
	// All docks in the table hold real lists by now, so no placeholder may have recorded a
	// request.
	EXPECT_EQ(editRequests(w), "");

	// the result dialog's request goes the same way: the material editor for a known material,
	// nothing for an unknown one
	for (const char * name : { "Object 1", "Outside" }) {
		test::ModalScript dialogs({ [name](QWidget * d) {
			// The request is sent while the result dialog is still open, as a user's click would
			// do. Category 1 is the one that leads to the materials in the table above.
			if (HyrMaterialCheckDialog * dialog = qobject_cast<HyrMaterialCheckDialog *>(d))
				emit dialog->editProjectObjectRequested(1, name);
			static_cast<QDialog *>(d)->reject();
		} });
		w.findChild<QAction *>("actionCheckProject")->trigger();
		EXPECT_EQ(dialogs.classes(), std::string(name) == "Outside" ? "HyrMaterialCheckDialog"
								  : "HyrMaterialCheckDialog, HyrMaterialEditDialog") << name;
	}
	closeProject(w);
}


// Three records but one replaceable: the answer Yes must change A, leave C and D, and be undone as
// a whole.
TEST_F(MainWindowProjectCheckTest, YesReplacesAllReplaceableMaterialsInOneUndoStep) {
	HyrMainWindow w;
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Yes) });
		loadAndCheck(w);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Deprecated materials used");
		EXPECT_EQ(dialogs.m_seen[0].m_text.toStdString(), QUESTION_TEXT);
	}

	// The reference is also read after undo(), so the handler has to keep the same project object
	// when it restores the old state.
	const HYGRION::Project & project = w.projectHandler().project();
	// A, C and D all start with this same file; they differ by display name.
	const std::string original = "${Project Directory}/materials/brick_hygrothermal_7.m6";
	ASSERT_EQ(w.undoStack()->count(), 1);
	EXPECT_EQ(w.undoStack()->text(0), "Replaced deprecated materials");
	EXPECT_EQ(materialFile(project, "A"), "${Material Database}/B.m6");
	EXPECT_EQ(materialFile(project, "C"), original);
	EXPECT_EQ(materialFile(project, "D"), original);
	EXPECT_TRUE(w.projectHandler().isModified());

	w.undoStack()->undo();
	EXPECT_EQ(materialFile(project, "A"), original);
	EXPECT_EQ(w.undoStack()->index(), 0);
	closeProject(w);
}


TEST_F(MainWindowProjectCheckTest, NoLeavesTheProjectUnmodified) {
	HyrMainWindow w;
	test::ModalScript dialogs({ test::click(QMessageBox::No) });
	loadAndCheck(w);
	ASSERT_EQ(dialogs.count(), 1);
	EXPECT_EQ(w.undoStack()->count(), 0);
	EXPECT_FALSE(w.projectHandler().isModified());
	EXPECT_EQ(materialFile(w.projectHandler().project(), "A"), "${Project Directory}/materials/brick_hygrothermal_7.m6");
}


TEST_F(MainWindowProjectCheckTest, MaterialsWithoutReplacementOnlyGetTheMessage) {
	// No record has a successor, so there is nothing to ask and a plain message is expected in
	// place of the Yes/No question.
	m_records = { deprecated("C", -1), deprecated("D", 77) };
	HyrMainWindow w;
	{
		// A script without steps still closes and records the box, so its title and text can be
		// checked.
		test::ModalScript dialogs;
		loadAndCheck(w);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Deprecated materials used");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "This project uses deprecated material data sets.\n\n"
											"C (removed without replacement)\nD (replacement ID 77 not found)");
	}
	EXPECT_EQ(w.undoStack()->count(), 0);
	EXPECT_FALSE(w.projectHandler().isModified());
	closeProject(w);

	// nothing deprecated: silence
	m_records.clear();
	test::ModalScript none;
	// Second load in the same window: the find hook runs again, returns nothing, and no box may
	// appear.
	loadAndCheck(w);
	EXPECT_EQ(none.count(), 0);
}


TEST_F(MainWindowProjectCheckTest, SuppressedQuestionKeepsItsAnswer) {
	// One round of the test: the first load gives the answer with the box ticked, the second must
	// behave by that stored answer. In the "message" round the user confirmed a notice without a
	// question, and that OK must not count as consent to replace.
	struct Case {
		const char *					m_name;
		std::vector<DeprecatedMaterial>	m_firstRecords;
		QMessageBox::StandardButton		m_firstAnswer;
		bool							m_replacedAtSecondLoad;
	};
	const Case cases[] = {
		{ "question with Yes", threeRecords(), QMessageBox::Yes, true },
		{ "question with No", threeRecords(), QMessageBox::No, false },
		{ "message", { deprecated("C", -1) }, QMessageBox::Ok, false },
	};
	HyrMainWindow w;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		// nothing suppressed yet
		HyrSettings::instance().m_doNotShowAgainDialogs.clear();
		HyrSettings::instance().m_doNotShowAgainDialogAnswers.clear();
		m_records = c.m_firstRecords;
		{
			test::ModalScript dialogs({ tickAndClick(c.m_firstAnswer) });
			loadAndCheck(w);
			ASSERT_EQ(dialogs.count(), 1);
		}
		closeProject(w);

		// the next project with replaceable materials: no box
		m_records = threeRecords();
		{
			test::ModalScript none;
			loadAndCheck(w);
			EXPECT_EQ(none.count(), 0);
		}
		// In the first round both loads replace A, yet 1 step is expected and not 2: the second
		// project starts with an empty undo stack.
		EXPECT_EQ(w.undoStack()->count(), c.m_replacedAtSecondLoad ? 1 : 0);
		EXPECT_EQ(materialFile(w.projectHandler().project(), "A") == "${Material Database}/B.m6", c.m_replacedAtSecondLoad);
		closeProject(w);
	}
}


// loadAndCheck() can't be used here, as it waits for the find hook, which must not run while the
// worker is held back.
TEST_F(MainWindowProjectCheckTest, LoadWhileAWorkerRunsAsksAfterItsResultsAreStored) {
	HyrMainWindow w;
	test::TestWorker * worker = new test::TestWorker("reader", m_events);
	worker->enqueueWorkerThread();
	test::ModalScript dialogs({ test::click(QMessageBox::No) });
	w.projectHandler().loadProject(&w, m_file);
	ASSERT_TRUE(test::waitFor([this]() { return !m_events.empty(); }));
	// Gives a question that comes too early up to 20 rounds to show itself; the checks below would
	// pass trivially without this time.
	for (int i = 0; i < 20; ++i)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
	EXPECT_EQ(dialogs.count(), 0);
	EXPECT_EQ(m_events, std::vector<std::string>({ "reader fetch" }));

	// Lets the worker go on to its store step. The full sequence then proves that the records were
	// looked up after the store.
	worker->m_release = true;
	ASSERT_TRUE(test::waitFor([this]() { return m_findCalls > 0; }));
	EXPECT_EQ(m_events, std::vector<std::string>({ "reader fetch", "reader store", "find" }));
	// A separate wait, because "find" is logged before the box built from its records opens.
	EXPECT_TRUE(test::waitFor([&dialogs]() { return dialogs.count() == 1; }));
}


// The first load is answered with No, so A is still deprecated and unreplaced when the single
// requests begin.
TEST_F(MainWindowProjectCheckTest, SingleReplacementFromTheResultDialog) {
	HyrMainWindow w;
	{
		test::ModalScript dialogs({ test::click(QMessageBox::No) });
		loadAndCheck(w);
	}
	// Stands for a request from the result dialog; the direct call means that boxes and undo steps
	// are complete when it returns.
	const auto replace = [&w](const QString & name) {
		QMetaObject::invokeMethod(&w, "onProjectCheckReplaceDeprecatedMaterialRequested", Qt::DirectConnection,
								  Q_ARG(QString, name));
	};
	// a name that is not (or no longer) deprecated, also in another letter case: nothing
	{
		test::ModalScript none;
		replace("X");
		replace("a");
		EXPECT_EQ(none.count(), 0);
		EXPECT_EQ(w.undoStack()->count(), 0);
	}
	// without replacement: the information, no step
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		replace("C");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Material replacement");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "No replacement material is available for 'C'.");
		EXPECT_EQ(w.undoStack()->count(), 0);
	}
	// the result dialog asks for A: one step that changes A only
	{
		test::ModalScript dialogs({ [](QWidget * d) {
			if (HyrMaterialCheckDialog * dialog = qobject_cast<HyrMaterialCheckDialog *>(d))
				emit dialog->replaceDeprecatedMaterialRequested("A");
			static_cast<QDialog *>(d)->reject();
		} });
		w.findChild<QAction *>("actionCheckProject")->trigger();
		// The result dialog is the single dialog seen: replacing one material asks no further
		// question.
		EXPECT_EQ(dialogs.count(), 1);
	}
	ASSERT_EQ(w.undoStack()->count(), 1);
	EXPECT_EQ(w.undoStack()->text(0), "Replaced deprecated material");
	EXPECT_EQ(materialFile(w.projectHandler().project(), "A"), "${Material Database}/B.m6");

	// a replacement that changes nothing adds no step
	HyrMainWindow::m_replaceDeprecatedMaterialsReplacement = [](HYGRION::Project &, const std::vector<DeprecatedMaterial> &) {
		// Reports no changed reference. The hook needs no restoring here, since the fixture's
		// destructor clears it.
		return 0;
	};
	// m_records still lists A, so the name is known as deprecated and the unchanged step count is
	// due to the 0 above.
	replace("A");
	EXPECT_EQ(w.undoStack()->count(), 1);
	closeProject(w);
}
