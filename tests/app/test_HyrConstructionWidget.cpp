// The construction editor page: tool bar, action states, status row, view toggles, z panel and
// the project-check button. The page is the main window's own (its undo stack takes the edits).

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValidatingLineEditUnit.h>

#include "AppTestSupport.h"
#include "ConstructionWidgetFixture.h"
#include "HyrConstructionGraphicsScene.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrConstructionWidget.h"
#include "HyrMainWindow.h"
#include "HyrSettings.h"
#include "HyrFlowLayout.h"
#include "HyrToolBar.h"

using test::ConstructionWidgetTest;

namespace {

/*! The tool bar as text: action names of the tool buttons, "|" for each gap, in the order of
	the scrolling row, then "[text]" for each push button in the order of the bar.
*/
std::string toolBarText(HyrToolBar * bar) {
	std::string s;
	for (QLayout * layout : { bar->toolRow()->layout(), bar->layout() }) {
		for (int i = 0; i < layout->count(); ++i) {
			QLayoutItem * item = layout->itemAt(i);
			std::string entry;
			if (QToolButton * b = qobject_cast<QToolButton *>(item->widget()))
				entry = b->defaultAction()->objectName().toStdString();
			else if (QPushButton * b = qobject_cast<QPushButton *>(item->widget()))
				entry = "[" + b->text().toStdString() + "]";
			else if (item->spacerItem() != nullptr && item->spacerItem()->sizeHint().width() == 16)
				entry = "|";
			else
				continue;
			s += (s.empty() ? "" : " ") + entry;
		}
	}
	return s;
}

} // namespace


TEST_F(ConstructionWidgetTest, ToolBarInNineGroupsWithCheckButtonLast) {
	EXPECT_EQ(toolBarText(m_widget->findChild<HyrToolBar *>("widgetToolBarButtons")),
			  "actionViewEquidistantGridMode actionViewGridLinesVisible actionViewDiscretizationGridVisible "
			  "actionViewNiceScale | actionInsertColumnLeft actionInsertColumnRight actionInsertRowBelow "
			  "actionInsertRowAbove actionRemoveColumns actionRemoveRows | actionMirrorLeftRight "
			  "actionMirrorTopBottom | actionDiscretizeColumns actionMergeColumns actionDiscretizeRows "
			  "actionMergeRows | actionAutoDiscretization actionRemoveDiscretization | actionAssignVoidMaterial | "
			  "actionRotationSymmetricGeometry | actionExportSketch actionExportMaterialTable | [Check project]");
	QPushButton * check = checkButton();
	ASSERT_NE(check, nullptr);
	EXPECT_GE(check->minimumWidth(), 140);
	// every action has its picture from the resources
	for (QAction * a : m_widget->findChildren<QAction *>(QRegularExpression("^action")))
		EXPECT_FALSE(a->icon().pixmap(32, 32).isNull()) << a->objectName().toStdString();
}


// Below the drawing each label stands with its field; in a narrow window the fields wrap into
// further rows, so that the editor never asks for more than a small screen's width.
TEST_F(ConstructionWidgetTest, FieldsBelowTheDrawingWrapInANarrowWindow) {
	QWidget * fields = m_widget->findChild<QWidget *>("widgetFields");
	ASSERT_NE(fields, nullptr);
	HyrFlowLayout * flow = dynamic_cast<HyrFlowLayout *>(fields->layout());
	ASSERT_NE(flow, nullptr);
	const char * const pairs[][2] = { { "label", "lineEditCellWidth" }, { "label_2", "lineEditCellHeight" },
		{ "labelSelection", "lineEditSelection" }, { "labelElements", "lineEditElements" },
		{ "labelCoordinates", "lineEditCoordinates" } };
	ASSERT_EQ(flow->count(), 5);
	for (int i = 0; i < 5; ++i) {
		QWidget * group = flow->itemAt(i)->widget();
		ASSERT_NE(group, nullptr) << i;
		EXPECT_NE(group->findChild<QLabel *>(pairs[i][0]), nullptr) << pairs[i][0];
		EXPECT_NE(group->findChild<QWidget *>(pairs[i][1]), nullptr) << pairs[i][1];
	}
	const int oneRow = flow->heightForWidth(2000);
	EXPECT_GT(flow->heightForWidth(flow->minimumSize().width()), 2 * oneRow);
	// the row of five fields alone used to be over 1000 pixels wide
	EXPECT_LT(m_widget->minimumSizeHint().width(), 600);
	// the element counts of a grid of a thousand elements fit the field
	QLineEdit * elements = m_widget->findChild<QLineEdit *>("lineEditElements");
	EXPECT_GT(elements->minimumWidth(), elements->fontMetrics().horizontalAdvance("1040/1040/1089") + 8);
}


TEST_F(ConstructionWidgetTest, WithoutSelectionEditsAreOffAndFieldsEmpty) {
	EXPECT_EQ(disabledActions(),
			  "actionAssignVoidMaterial actionDiscretizeColumns actionDiscretizeRows actionInsertColumnLeft "
			  "actionInsertColumnRight actionInsertRowAbove actionInsertRowBelow actionMergeColumns actionMergeRows "
			  "actionRemoveColumns actionRemoveRows");
	EXPECT_EQ(text("lineEditSelection"), "---");
	EXPECT_EQ(text("lineEditCoordinates"), "---");
	// 15 of the 24 cells carry a material
	EXPECT_EQ(text("lineEditElements"), "0/15/24");
	for (const char * name : { "lineEditCellWidth", "lineEditCellHeight" }) {
		EXPECT_EQ(fieldText(name), "---") << name;
		EXPECT_TRUE(field(name)->edit()->isReadOnly()) << name;
		EXPECT_EQ(fieldBase(name), "#d6e9ff") << name;
	}
	for (const char * name : { "lineEditSelection", "lineEditElements", "lineEditCoordinates" })
		EXPECT_EQ(m_widget->findChild<QLineEdit *>(name)->palette().color(QPalette::Base).name().toStdString(), "#d6e9ff");
}


namespace {

/*! Whether the line edit, at its narrowest, shows the text whole: the width inside its frame,
	less the text margins and the two pixels of inner margin on either side.
*/
bool showsWholeAtMinimum(QLineEdit & edit, const QString & text) {
	edit.resize(edit.minimumSizeHint().expandedTo(edit.minimumSize()).width(), edit.height());
	QStyleOptionFrame option;
	option.initFrom(&edit);
	option.rect = edit.rect();
	option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
	const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
	const QMargins margins = edit.textMargins();
	return contents.width() - margins.left() - margins.right() - 4 >= edit.fontMetrics().horizontalAdvance(text);
}

} // namespace


// The cell fields, squeezed to their minimum by a narrow window, still show the whole number:
// the 1000 mm of a 1D wall's height (once shown as "000") and the largest cell they are made for.
TEST_F(ConstructionWidgetTest, CellFieldsShowTheirNumbersWhole) {
	select(0, 2, 5, 2);
	ASSERT_EQ(fieldText("lineEditCellWidth"), "1000");
	for (const char * name : { "lineEditCellWidth", "lineEditCellHeight" }) {
		QLineEdit & edit = *field(name)->edit();
		EXPECT_TRUE(showsWholeAtMinimum(edit, "1000")) << name;
		EXPECT_TRUE(showsWholeAtMinimum(edit, "9999")) << name;
		// the unit box keeps its room beside it
		EXPECT_GE(field(name)->minimumSizeHint().width(), edit.minimumWidth()) << name;
	}
	EXPECT_EQ(fieldText("lineEditCellHeight"), "150");
}


TEST_F(ConstructionWidgetTest, SelectionPanelAndRemoveActions) {
	// grid: columns 0.1 0.2 0.1 0.3 0.2 0.1 m, rows 0.05 0.1 0.15 0.2 m; material in columns 0-4
	// of rows 0-2
	struct Case {
		const char *	m_name;
		unsigned int	m_firstColumn, m_firstRow, m_lastColumn, m_lastRow;
		bool			m_removeColumns, m_removeRows;
		const char *	m_selection;
		const char *	m_elements;
		const char *	m_coordinates;
		const char *	m_width;
		bool			m_widthEditable;
		const char *	m_height;
		bool			m_heightEditable;
	};
	const Case cases[] = {
		{ "one cell", 3, 1, 3, 1, true, true, "3,1  3,1", "1/15/24", "(0.400;0.050)  (0.700;0.150)", "300", true, "100", true },
		{ "all columns", 0, 2, 5, 2, false, true, "0,2  5,2", "5/15/24", "(0.000;0.150)  (1.000;0.300)", "1000", false, "150", true },
		{ "all rows", 5, 0, 5, 3, true, false, "5,0  5,3", "0/15/24", "(0.900;0.000)  (1.000;0.500)", "100", true, "500", false },
		{ "block", 1, 2, 2, 3, true, true, "1,2  2,3", "2/15/24", "(0.100;0.150)  (0.400;0.500)", "300", false, "350", false },
		{ "whole grid", 0, 0, 5, 3, false, false, "0,0  5,3", "15/15/24", "(0.000;0.000)  (1.000;0.500)", "1000", false, "500", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		select(c.m_firstColumn, c.m_firstRow, c.m_lastColumn, c.m_lastRow);
		EXPECT_EQ(action("actionRemoveColumns")->isEnabled(), c.m_removeColumns);
		EXPECT_EQ(action("actionRemoveRows")->isEnabled(), c.m_removeRows);
		for (const char * name : { "actionInsertColumnLeft", "actionInsertColumnRight", "actionInsertRowBelow",
								   "actionInsertRowAbove", "actionAssignVoidMaterial", "actionDiscretizeColumns",
								   "actionDiscretizeRows", "actionMergeColumns", "actionMergeRows" })
			EXPECT_TRUE(action(name)->isEnabled()) << name;
		EXPECT_EQ(text("lineEditSelection"), c.m_selection);
		EXPECT_EQ(text("lineEditElements"), c.m_elements);
		EXPECT_EQ(text("lineEditCoordinates"), c.m_coordinates);
		EXPECT_EQ(fieldText("lineEditCellWidth"), c.m_width);
		EXPECT_EQ(!field("lineEditCellWidth")->edit()->isReadOnly(), c.m_widthEditable);
		EXPECT_EQ(fieldBase("lineEditCellWidth") == "#d6e9ff", !c.m_widthEditable);
		EXPECT_EQ(fieldText("lineEditCellHeight"), c.m_height);
		EXPECT_EQ(!field("lineEditCellHeight")->edit()->isReadOnly(), c.m_heightEditable);
		EXPECT_EQ(fieldBase("lineEditCellHeight") == "#d6e9ff", !c.m_heightEditable);
	}
	// clearing the selection returns to the empty panel
	m_widget->graphicsView()->m_scene->clearSelection();
	EXPECT_EQ(text("lineEditSelection"), "---");
	EXPECT_EQ(fieldText("lineEditCellWidth"), "---");
	EXPECT_EQ(text("lineEditElements"), "0/15/24");
	EXPECT_FALSE(action("actionRemoveColumns")->isEnabled());
	EXPECT_FALSE(action("actionInsertRowAbove")->isEnabled());
}


TEST_F(ConstructionWidgetTest, ViewTogglesAndTheirSettings) {
	HyrConstructionGraphicsView * view = m_widget->graphicsView();
	QAction * equidistant = action("actionViewEquidistantGridMode");
	QAction * gridLines = action("actionViewGridLinesVisible");
	ASSERT_TRUE(view->gridEnabled());

	equidistant->setChecked(true);
	EXPECT_TRUE(view->m_equidistantMode);
	EXPECT_FALSE(view->gridEnabled());
	EXPECT_FALSE(gridLines->isEnabled());
	EXPECT_TRUE(gridLines->isChecked());
	equidistant->setChecked(false);
	EXPECT_FALSE(view->m_equidistantMode);
	EXPECT_TRUE(view->gridEnabled());
	EXPECT_TRUE(gridLines->isEnabled());

	// switched off before: equidistant mode and back keeps the lines off
	gridLines->setChecked(false);
	EXPECT_FALSE(view->gridEnabled());
	equidistant->setChecked(true);
	equidistant->setChecked(false);
	EXPECT_FALSE(view->gridEnabled());

	action("actionViewDiscretizationGridVisible")->setChecked(false);
	EXPECT_FALSE(view->m_discretizationGridVisible);

	// stored as properties 1 (equidistant) and 0 (grid lines), applied by a new page
	equidistant->setChecked(true);
	m_widget->writeSettings();
	const QMap<int, QVariant> & properties = HyrSettings::instance().m_propertyMap;
	EXPECT_EQ(properties.value(1), QVariant(true));
	EXPECT_EQ(properties.value(0), QVariant(false));
	HyrConstructionWidget second(nullptr);
	EXPECT_TRUE(second.findChild<QAction *>("actionViewEquidistantGridMode")->isChecked());
	EXPECT_FALSE(second.findChild<QAction *>("actionViewGridLinesVisible")->isChecked());
	EXPECT_FALSE(second.findChild<QAction *>("actionViewGridLinesVisible")->isEnabled());
	EXPECT_TRUE(second.graphicsView()->m_equidistantMode);
	EXPECT_FALSE(second.graphicsView()->gridEnabled());
}


TEST_F(ConstructionWidgetTest, ReplacedProjectSetsGeometryActions) {
	QAction * rotation = action("actionRotationSymmetricGeometry");
	int toggled = 0;
	QObject context;
	QObject::connect(rotation, &QAction::toggled, &context, [&toggled]() { ++toggled; });

	// rotation-symmetric: one z step of width 0
	project().m_discretization.m_zSteps.m_data = { 0 };
	replaceProject();
	EXPECT_TRUE(rotation->isChecked());
	EXPECT_EQ(toggled, 0);
	EXPECT_FALSE(action("actionMirrorLeftRight")->isEnabled());
	EXPECT_TRUE(action("actionMirrorTopBottom")->isEnabled());

	// other codes than grid and project are ignored
	project().m_discretization.m_zSteps.m_data = { 1 };
	handler().setModified(0, nullptr);
	EXPECT_TRUE(rotation->isChecked());
	handler().setModified(11, nullptr);
	EXPECT_FALSE(rotation->isChecked());
	EXPECT_TRUE(action("actionMirrorLeftRight")->isEnabled());
	EXPECT_EQ(toggled, 0);

	// 3D: no grid edits, also when a slot is called directly
	project().m_discretization.m_zSteps.m_data = { 0.1, 0.2 };
	replaceProject();
	select(1, 1, 1, 1);
	for (const char * name : { "actionInsertColumnLeft", "actionInsertRowAbove", "actionRemoveColumns",
							   "actionRemoveRows", "actionAssignVoidMaterial", "actionMergeColumns",
							   "actionRemoveDiscretization", "actionMirrorLeftRight", "actionMirrorTopBottom",
							   "actionRotationSymmetricGeometry" })
		EXPECT_FALSE(action(name)->isEnabled()) << name;
	EXPECT_TRUE(action("actionCheckProject")->isEnabled());
	EXPECT_TRUE(field("lineEditCellWidth")->edit()->isReadOnly());
	EXPECT_TRUE(field("lineEditCellHeight")->edit()->isReadOnly());
	const HYGRION::Disc disc = project().m_discretization;
	test::ModalScript script;
	m_widget->on_actionInsertColumnLeft_triggered();
	m_widget->on_actionRemoveColumns_triggered();
	field("lineEditCellWidth")->setText("500");
	m_widget->on_lineEditCellWidth_editingFinishedSuccessfully();
	EXPECT_EQ(script.count(), 0);
	EXPECT_TRUE(project().m_discretization == disc);
	EXPECT_EQ(stack().count(), 0);
}


TEST_F(ConstructionWidgetTest, ZPanelFollowsTheZSteps) {
	QWidget * panel = m_widget->findChild<QWidget *>("widgetZKoordinateSelection");
	QSpinBox * index = m_widget->findChild<QSpinBox *>("spinBoxZIndex");
	QDoubleSpinBox * value = m_widget->findChild<QDoubleSpinBox *>("doubleSpinBoxZValue");
	EXPECT_FALSE(panel->isVisibleTo(m_widget));

	project().m_discretization.m_zSteps.m_data = { 0.1, 0.2, 0.1 };
	replaceProject();
	EXPECT_TRUE(panel->isVisibleTo(m_widget));
	EXPECT_EQ(m_widget->findChild<QLabel *>("labelNumberZCoords")->text().toStdString(), "from 3 steps");
	EXPECT_EQ(index->minimum(), 0);
	EXPECT_EQ(index->maximum(), 2);
	// slice centres: 0.05, 0.05 + 0.05 + 0.1 = 0.2, 0.2 + 0.1 + 0.05 = 0.35
	const double centres[] = { 0.05, 0.2, 0.35 };
	for (int k : { 1, 2, 0 }) {
		index->setValue(k);
		EXPECT_NEAR(value->value(), centres[k], 1e-12) << k;
		EXPECT_EQ(m_widget->graphicsView()->zIndex(), k);
	}

	// the last slice shown, then a grid with fewer slices: the view falls back to slice 0
	index->setValue(2);
	project().m_discretization.m_zSteps.m_data = { 0.1, 0.2 };
	replaceProject();
	EXPECT_EQ(index->maximum(), 1);
	EXPECT_EQ(index->value(), 1);
	EXPECT_EQ(m_widget->graphicsView()->zIndex(), 1);
	index->setValue(1);
	project().m_discretization.m_zSteps.m_data = { 1 };
	replaceProject();
	EXPECT_FALSE(panel->isVisibleTo(m_widget));
	EXPECT_EQ(m_widget->graphicsView()->zIndex(), 0);
	EXPECT_EQ(text("lineEditElements"), "0/15/24");
}


TEST_F(ConstructionWidgetTest, ProjectCheckButton) {
	struct Case {
		int				m_status;
		unsigned int	m_count;
		const char *	m_styleSheet;
		const char *	m_toolTip;
	};
	const Case cases[] = {
		{ 3, 12, "QPushButton { background-color: #FF8080; }", "Project check: 12 material errors." },
		{ 1, 2, "QPushButton { background-color: #FFFF80; }", "Project check: 2 material warnings." },
		{ 2, 5, "QPushButton { background-color: #FFB347; }", "Project check: 5 materials with potential errors." },
		{ 0, 0, "", "Checks the current project for errors and warnings." },
		// no tool tip of its own: the action's text stands in (as for every action without one)
		{ 7, 3, "", "Check project" },
	};
	QPushButton * button = checkButton();
	for (const Case & c : cases) {
		m_widget->setProjectCheckStatus(c.m_status, c.m_count);
		EXPECT_EQ(button->styleSheet().toStdString(), c.m_styleSheet) << c.m_status;
		EXPECT_EQ(button->toolTip().toStdString(), c.m_toolTip) << c.m_status;
	}
	int requested = 0;
	QObject context;
	QObject::connect(m_widget, &HyrConstructionWidget::projectCheckRequested, &context, [&requested]() { ++requested; });
	{
		// the main window answers with the check's result dialog
		test::ModalScript dialogs;
		dialogs.add([](QWidget * dialog) { test::closeModal(dialog); });
		button->click();
		EXPECT_EQ(dialogs.classes(), "HyrMaterialCheckDialog");
	}
	EXPECT_EQ(requested, 1);
}


TEST_F(ConstructionWidgetTest, CellFieldsFollowTheBasicLengthUnit) {
	HyrSettings::instance().setLengthUnit(KOR::Unit("cm"));
	select(4, 0, 4, 0);
	EXPECT_EQ(fieldText("lineEditCellWidth"), "20");
	EXPECT_EQ(fieldText("lineEditCellHeight"), "5");
	// a 0.05 m wide column shows 5 (cm); typing 7 stores 0.07 m
	project().m_discretization.m_xSteps.m_data[4] = 0.05;
	handler().setModified(11, nullptr);
	select(4, 0, 4, 0);
	EXPECT_EQ(fieldText("lineEditCellWidth"), "5");
	typeAndFinish("lineEditCellWidth", "7");
	EXPECT_DOUBLE_EQ(project().m_discretization.m_xSteps.m_data[4], 0.07);
	EXPECT_EQ(stack().count(), 1);

	// an invalid entry names the current unit
	select(4, 0, 4, 0);
	QtVela::ValidatingLineEdit * edit = field("lineEditCellWidth")->edit();
	edit->setText("0");
	EXPECT_EQ(edit->toolTip().toStdString(), "Cell dimension in [cm] must be > 0.");
	HyrSettings::instance().setLengthUnit(KOR::Unit("mm"));
	edit->setText("-1");
	EXPECT_EQ(edit->toolTip().toStdString(), "Cell dimension in [mm] must be > 0.");
}
