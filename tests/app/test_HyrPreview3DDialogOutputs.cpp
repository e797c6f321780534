/*
 * Drives the preview dialog through its Outputs tab and checks what the three output lists, the
 * two text labels and the 3D view show after each step. The tests build on the fixture's dialog
 * wrapper, choose an output by list and name, then read the labels and the view's output objects.
 * Those objects are filled only while an output is chosen and the Outputs tab is showing, so most
 * tests switch to tab 1 first.
 */
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "Preview3DDialogFixture.h"

using preview3dtest::PreviewDialog;

namespace {

const char * const ELEMENTS = "listWidgetOutputElements";
const char * const SIDES = "listWidgetOutputSides";
const char * const COORDINATES = "listWidgetOutputCoordinates";
const char * const CHOOSE = "Select exactly one output to preview it on top of the material geometry.";
const char * const DETAILS_HINT = "Range or coordinate details of the selected output are shown here.";

QStringList texts(QListWidget * list) {
	QStringList t;
	for (int r = 0; r < list->count(); ++r)
		t << list->item(r)->text();
	return t;
}

/*! True when the view shows some output geometry. */
bool previewShown(Hyr3DSceneView & v) {
	// Joins all three kinds, so a false result proves that elements, sides and coordinates are
	// empty together.
	return !v.outputElementObject().isEmpty() || !v.outputSideObject().isEmpty() || !v.outputCoordinateObject().isEmpty();
}

/*! The dialog on the output project, with the Outputs tab showing. */
struct OutputsTab : public PreviewDialog {
	OutputsTab() : PreviewDialog(preview3dtest::outputProject()) {
		tabs()->setCurrentIndex(1);
	}
	QString info() { return label("labelOutputInfo")->text(); }
	QString details() { return label("labelOutputDetails")->text(); }
};

} // namespace


TEST(HyrPreview3DDialogOutputs, TabIsEnabledOnlyWithAProject) {
	// Declared before the dialog, so it is destroyed after it; the other tests keep the same
	// order.
	test::SettingsScope settings;
	const HYGRION::Project project = preview3dtest::outputProject();
	X3D_HygrionGeometrie geometry;
	geometry.convertH6pToX3D(project);
	// Built directly instead of through the wrapper, because the state before a project is set
	// matters here.
	HyrPreview3DDialog d(nullptr);
	QTabWidget * tabs = preview3dtest::child<QTabWidget>(d, "tabWidgetSidePanel");
	EXPECT_FALSE(tabs->isTabEnabled(1));
	d.setProject(&project);
	d.setSceneData(geometry);
	EXPECT_TRUE(tabs->isTabEnabled(1));
	// The Outputs tab must be current before the project is taken away; otherwise index 0 below
	// would hold without the dialog having switched.
	tabs->setCurrentIndex(1);
	ASSERT_EQ(tabs->currentIndex(), 1);

	d.setProject(nullptr);
	EXPECT_FALSE(tabs->isTabEnabled(1));
	EXPECT_EQ(tabs->currentIndex(), 0);
	EXPECT_EQ(tabs->currentWidget()->objectName(), "tabGeometry");
}


TEST(HyrPreview3DDialogOutputs, OutputsAreListedByKindWithTheirCounts) {
	test::SettingsScope settings;
	OutputsTab t;
	// the summary's order: by name, then kind
	EXPECT_EQ(texts(t.list(ELEMENTS)), QStringList({ "Many (8)", "Six (6)", "Temp (3)" }));
	// "Temp" exists as an element output with 3 assignments and as a side output with 2; each kind
	// is counted in its own list.
	EXPECT_EQ(texts(t.list(SIDES)), QStringList({ "Temp (2)" }));
	EXPECT_EQ(texts(t.list(COORDINATES)), QStringList({ "Probe (1)" }));
	QListWidgetItem * side = t.list(SIDES)->item(0);
	// The visible text carries the count, so the bare name is kept apart in the item data.
	EXPECT_EQ(side->data(Qt::UserRole).toString(), "Temp");
	EXPECT_EQ(side->data(Qt::UserRole + 1).toInt(), 1);
	EXPECT_EQ(t.info(), CHOOSE);
	EXPECT_EQ(t.details(), DETAILS_HINT);
	EXPECT_FALSE(previewShown(t.view()));

	PreviewDialog empty(preview3dtest::projectWithoutOutputs());
	// the texts hold before and after the tab is shown
	for (int tab : {0, 1}) {
		SCOPED_TRACE(tab);
		empty.tabs()->setCurrentIndex(tab);
		for (const char * name : {ELEMENTS, SIDES, COORDINATES})
			EXPECT_EQ(empty.list(name)->count(), 0) << name;
		EXPECT_EQ(empty.label("labelOutputInfo")->text(), "This project does not contain output assignments.");
		EXPECT_EQ(empty.label("labelOutputDetails")->text(), "No output assignment details available.");
		EXPECT_FALSE(previewShown(empty.view()));
	}
}


TEST(HyrPreview3DDialogOutputs, DetailsListTheAssignmentsOfTheChosenKind) {
	struct Case {
		const char *	m_list;
		const char *	m_output;
		QString			m_details;
	};
	// At most six assignments are written out: "Many" has 8, so six lines are followed by "... and
	// 2 more". Coordinates are printed with four decimals.
	const Case cases[] = {
		{ELEMENTS, "Temp", "Assigned ranges:\n[0, 0, 0] - [0, 0, 0]\n[1, 0, 0] - [1, 1, 0]\n[2, 0, 1] - [3, 1, 1]"},
		{SIDES, "Temp", "Assigned ranges:\n[0, 1, 0] - [3, 1, 1]\n[0, 0, 1] - [3, 1, 1]"},
		{COORDINATES, "Probe", "Coordinates:\n(0.1250, 0.0000, 1.5000)"},
		// six lines fit: no newline after the last one
		{ELEMENTS, "Six", "Assigned ranges:\n[0, 1, 0] - [0, 1, 0]\n[1, 1, 0] - [1, 1, 0]\n[2, 1, 0] - [2, 1, 0]\n"
						  "[3, 1, 0] - [3, 1, 0]\n[0, 1, 1] - [0, 1, 1]\n[1, 1, 1] - [1, 1, 1]"},
		{ELEMENTS, "Many", "Assigned ranges:\n[0, 0, 0] - [0, 0, 0]\n[1, 0, 0] - [1, 0, 0]\n[2, 0, 0] - [2, 0, 0]\n"
						   "[3, 0, 0] - [3, 0, 0]\n[0, 0, 1] - [0, 0, 1]\n[1, 0, 1] - [1, 0, 1]\n... and 2 more"},
	};
	test::SettingsScope settings;
	OutputsTab t;
	// One dialog serves all cases, so each choice must also replace the texts left by the one
	// before.
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_list) + " " + c.m_output);
		t.chooseOutput(c.m_list, c.m_output);
		EXPECT_EQ(t.info(), QString("Active output: %1").arg(c.m_output));
		EXPECT_EQ(t.details(), c.m_details);
		EXPECT_TRUE(previewShown(t.view()));
	}
}


TEST(HyrPreview3DDialogOutputs, ChoosingInOneListClearsTheOthers) {
	test::SettingsScope settings;
	OutputsTab t;
	Hyr3DSceneView & v = t.view();
	t.chooseOutput(ELEMENTS, "Temp");
	// three element ranges: the merge keeps them apart
	EXPECT_EQ(v.outputElementObject().vertices().size(), 3u * 36);
	EXPECT_TRUE(v.outputSideObject().isEmpty());

	t.chooseOutput(SIDES, "Temp");
	// Qt tracks the current item and the selection separately, so clearing one does not prove the
	// other is cleared.
	EXPECT_EQ(t.list(ELEMENTS)->currentItem(), nullptr);
	EXPECT_TRUE(t.list(ELEMENTS)->selectedItems().isEmpty());
	EXPECT_EQ(t.list(SIDES)->currentRow(), 0);
	EXPECT_TRUE(v.outputElementObject().isEmpty());
	EXPECT_FALSE(v.outputSideObject().isEmpty());
	EXPECT_TRUE(v.outputCoordinateObject().isEmpty());
	EXPECT_EQ(t.details(), "Assigned ranges:\n[0, 1, 0] - [3, 1, 1]\n[0, 0, 1] - [3, 1, 1]");

	t.chooseOutput(COORDINATES, "Probe");
	EXPECT_EQ(t.list(SIDES)->currentItem(), nullptr);
	EXPECT_TRUE(v.outputSideObject().isEmpty());
	EXPECT_FALSE(v.outputCoordinateObject().isEmpty());
	EXPECT_EQ(t.info(), "Active output: Probe");
}


TEST(HyrPreview3DDialogOutputs, EscapeOrASecondClickEndsThePreview) {
	test::SettingsScope settings;
	OutputsTab t;
	// The dialog has to be visible for the final visibility check to mean anything: Escape closes
	// a QDialog by default, so the list must use up the key.
	t.dialog().show();
	struct Case {
		const char *	m_name;
		const char *	m_list;
		const char *	m_output;
		bool			m_escape;
	};
	const Case cases[] = {
		{"Escape in the element list", ELEMENTS, "Temp", true},
		{"Escape in the coordinate list", COORDINATES, "Probe", true},
		{"second click in the side list", SIDES, "Temp", false},
		{"second click in the element list", ELEMENTS, "Six", false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		QListWidget * list = t.list(c.m_list);
		t.chooseOutput(c.m_list, c.m_output);
		// Without a preview at the start, the checks for its end would pass trivially.
		ASSERT_TRUE(previewShown(t.view()));
		if (c.m_escape) {
			QTest::keyClick(list, Qt::Key_Escape);
		}
		else {
			// The rectangle is in viewport coordinates, so the click goes to the viewport and not
			// to the list itself.
			const QRect rect = list->visualItemRect(list->currentItem());
			QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), rect.center());
		}
		for (const char * name : {ELEMENTS, SIDES, COORDINATES}) {
			EXPECT_EQ(t.list(name)->currentItem(), nullptr) << name;
			EXPECT_TRUE(t.list(name)->selectedItems().isEmpty()) << name;
		}
		EXPECT_FALSE(previewShown(t.view()));
		EXPECT_EQ(t.info(), CHOOSE);
		EXPECT_EQ(t.details(), DETAILS_HINT);
		EXPECT_TRUE(t.dialog().isVisible());
	}

	// a first click on an item that is not current chooses it
	QListWidget * list = t.list(ELEMENTS);
	// Nothing is current after the loop. Row 2 is "Temp (3)", behind "Many" and "Six".
	QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), list->visualItemRect(list->item(2)).center());
	EXPECT_EQ(list->currentRow(), 2);
	EXPECT_EQ(t.info(), "Active output: Temp");
	EXPECT_TRUE(previewShown(t.view()));
}


TEST(HyrPreview3DDialogOutputs, PreviewShowsOnlyOnTheOutputsTab) {
	test::SettingsScope settings;
	OutputsTab t;
	Hyr3DSceneView & v = t.view();
	t.chooseOutput(ELEMENTS, "Many");
	ASSERT_TRUE(previewShown(v));
	// the preview fades the materials, and the read-out says so
	EXPECT_EQ(t.label("labelMaterialOpacityEffective")->text(), "12%");

	t.tabs()->setCurrentIndex(0);
	EXPECT_FALSE(previewShown(v));
	// Leaving the tab resets the details and the geometry, but the info label keeps the name: the
	// choice itself survives.
	EXPECT_EQ(t.details(), DETAILS_HINT);
	EXPECT_EQ(t.info(), "Active output: Many");
	EXPECT_EQ(t.label("labelMaterialOpacityEffective")->text(), "45%");

	t.tabs()->setCurrentIndex(1);
	// The preview returns without a new click, rebuilt from the kept choice.
	EXPECT_TRUE(previewShown(v));
	// the eight elements fill a block of 4 x 1 x 2 elements: merged into one box
	EXPECT_EQ(v.outputElementObject().vertices().size(), 36u);
	EXPECT_EQ(t.info(), "Active output: Many");
	EXPECT_EQ(t.label("labelMaterialOpacityEffective")->text(), "12%");
}


TEST(HyrPreview3DDialogOutputs, OutputNamesShowAsTheyAreWritten) {
	// a name that looks like markup is shown as text, not rendered
	test::SettingsScope settings;
	HYGRION::Project project = preview3dtest::outputProject();
	project.m_assignments.m_assignmentList.push_back(geometry3dtest::coordinateOutput("<b>T</b> & <i>RH</i>", 0, 0, 0));
	PreviewDialog p(project);
	p.tabs()->setCurrentIndex(1);
	// The new output was appended last but is listed first, since '<' sorts before 'P'.
	EXPECT_EQ(texts(p.list(COORDINATES)), QStringList({ "<b>T</b> & <i>RH</i> (1)", "Probe (1)" }));
	p.chooseOutput(COORDINATES, "<b>T</b> & <i>RH</i>");
	QLabel * info = p.label("labelOutputInfo");
	EXPECT_EQ(info->text(), "Active output: <b>T</b> & <i>RH</i>");
	// text() returns the raw string in any format, so only this check shows that the tags are not
	// rendered; a QLabel's default format would detect them as rich text.
	EXPECT_EQ(info->textFormat(), Qt::PlainText);
	EXPECT_EQ(p.label("labelOutputDetails")->text(), "Coordinates:\n(0.0000, 0.0000, 0.0000)");
}
