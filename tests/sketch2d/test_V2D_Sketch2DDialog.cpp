/*
 * Drives the sketch dialog through its public interface and checks that what it reports agrees
 * with what its scene shows. Construction data goes in first, since the scene exists only after
 * that; settings or check box clicks then change the dialog, and the tests read the result back
 * from both the dialog and the scene. Visibilities reported by the dialog come from its check
 * boxes, while the scene keeps its own copy, so the two are compared separately. The last test is
 * for viewing by eye and runs only on request.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <V2D_AreaAssignmentGraphicsItem.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_GraphicsView2D.h>
#include <V2D_ItemVisibilityWidget.h>
#include <V2D_MeasurementChainGraphicsItem.h>
#include <V2D_Sketch2DDialog.h>
#include <V2D_SidePanel.h>
#include <V2D_ToolBar.h>
#include <V2D_Widget2DView.h>

#include "QtTestPrinters.h"
#include "SceneFixture.h"
#include "SketchWidgetFixture.h"

using namespace V2D;
using scenetest::itemsOf;

namespace {

/*! Output areas in the scene. */
std::size_t outputAreas(const GraphicsScene2D & scene) {
	// Being in the scene is not enough: an item must be of kind 5 and visible, so hidden outputs
	// give 0 and greyed ones still count.
	std::size_t n = 0;
	for (const AreaAssignmentGraphicsItem * item : itemsOf<AreaAssignmentGraphicsItem>(scene))
		if (item->kind() == 5 && item->isVisible())
			++n;
	return n;
}

/*! Settings that differ from the defaults in every part. */
ConstructionViewSettings storedSettings(const DataCollection2D & data) {
	ConstructionViewSettings s;
	// The entries are positional, indexed by the OBJ_ constants. The one for outputs must not be
	// OV_Hidden, because SettingsRoundTrip expects two visible output areas after applying these
	// settings.
	s.m_sceneOptions.m_objectVisibilities = { { OV_Shown, OV_Greyed, OV_Shown, OV_Hidden, OV_Greyed, OV_Shown } };
	s.m_sceneOptions.m_backgroundColor = QColor("#fafaf0");
	s.m_sceneOptions.m_gridColor = QColor("#a0a0a0");
	s.m_sceneOptions.m_gridVisible = true;
	s.m_measurementChainProperties.m_fontSize = 12;
	s.m_measurementChainProperties.m_unit = "cm";
	s.m_measurementChainProperties.m_lineWidth = 2;
	s.m_measurementChainProperties.m_space = 30;
	// The chains are built from the records passed in, so data has to describe the construction
	// the dialog shows.
	s.m_measurementChains = sketchtest::fixtureChains(data);
	s.m_outputStyles = { { "MoistureMass", AreaStyle(QColor("#800080"), 200, 1, true) } };
	s.m_sourceStyles = { { "Heater", AreaStyle(QColor("#ff8c00"), 90, 13, false) } };
	// A default style under a name is still an entry, and the round trip has to return it.
	s.m_initialStyles = { { "Old", AreaStyle() } };
	// Both factors differ from the defaults of 1.0 and 4.5, so a dialog that dropped them would
	// fail the comparison.
	s.m_reportScaleFactor = 2.5;
	s.m_reportLabelScaleFactor = 3.0;
	return s;
}

} // namespace


TEST(SketchDialog, FormAndDefaults) {
	Sketch2DDialog dialog;
	EXPECT_EQ(dialog.objectName(), "V2D__Sketch2DDialog");
	EXPECT_EQ(dialog.windowTitle(), "Construction sketch");
	EXPECT_EQ(dialog.visibilityWidget()->toolTip(), "Set visibility of the different items of the sketch.");
	// without data: the defaults
	EXPECT_FALSE(dialog.gridVisible());
	EXPECT_EQ(dialog.gridColor(), QColor(Qt::lightGray));
	EXPECT_EQ(dialog.backgroundColor(), QColor(Qt::white));
	EXPECT_EQ(dialog.measurementChainProperties(), MeasurementChainProperties());
	const ConstructionViewSettings settings = dialog.constructionViewSettings();
	EXPECT_EQ(settings.m_reportScaleFactor, 1.0);
	EXPECT_EQ(settings.m_reportLabelScaleFactor, 4.5);
	EXPECT_EQ(settings.m_sceneOptions.m_objectVisibilities, SceneOptions().m_objectVisibilities);
	dialog.setProject(nullptr);
	EXPECT_EQ(dialog.sketchWidget()->scene(), nullptr);

	// shown: only the sketch widget's tool bar; the visibility boxes right of the sketch
	dialog.setDataCollection(sketchtest::fixtureConstructionData());
	// isVisible() is true only once the ancestors are shown too, so the visibility checks below
	// need the dialog on screen.
	dialog.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
	ToolBar * own = nullptr;
	// findChildren() searches recursively and also returns the sketch widget's tool bar; comparing
	// the parent singles out the dialog's own.
	for (ToolBar * bar : dialog.findChildren<ToolBar *>())
		if (bar->parent() == &dialog)
			own = bar;
	ASSERT_NE(own, nullptr);
	EXPECT_FALSE(own->isVisible());
	EXPECT_TRUE(dialog.sketchWidget()->toolBar()->isVisible());
	const QRect sketch = dialog.sketchWidget()->geometry();
	const QRect boxes = dialog.visibilityWidget()->geometry();
	// QRect::right() is left + width - 1, so boxes directly adjoining the sketch also pass.
	EXPECT_GE(boxes.left(), sketch.right());
	EXPECT_EQ(boxes.top(), sketch.top());
	dialog.setSidePanelVisible(false);
	EXPECT_FALSE(dialog.sketchWidget()->sidePanel()->isVisible());
	EXPECT_TRUE(dialog.sketchWidget()->toolBar()->isVisible());

	// a null project changes nothing
	GraphicsScene2D * scene = dialog.sketchWidget()->scene();
	const int items = scene->items().size();
	dialog.setProject(nullptr);
	EXPECT_EQ(dialog.sketchWidget()->scene(), scene);
	EXPECT_EQ(scene->items().size(), items);
}


TEST(SketchDialog, CheckBoxesChangeTheSceneAtOnce) {
	Sketch2DDialog dialog;
	dialog.setDataCollection(sketchtest::fixtureConstructionData());
	dialog.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
	GraphicsScene2D * scene = dialog.sketchWidget()->scene();
	// the scene learns the boxes' defaults with the first settings, as every caller applies them
	dialog.setSceneOptions(SceneOptions(), MeasurementChainProperties());
	EXPECT_EQ(outputAreas(*scene), 0u);
	// outputs start hidden (unchecked); a click greys them in
	QCheckBox * outputs = dialog.visibilityWidget()->findChild<QCheckBox *>("checkBoxOutputs");
	// A check box reacts only on its indicator and label, and the default click position is the
	// widget's centre, which can miss both in a stretched box. Hence the point 8 pixels from the
	// left edge at half height.
	QTest::mouseClick(outputs, Qt::LeftButton, Qt::NoModifier, QPoint(8, outputs->height() / 2));
	// A tri-state box steps from unchecked to partially checked before checked, so one click means
	// greyed, not shown.
	EXPECT_EQ(outputs->checkState(), Qt::PartiallyChecked);
	EXPECT_EQ(scene->objectVisibilities()[OBJ_Outputs], OV_Greyed);
	EXPECT_EQ(outputAreas(*scene), 2u);
	EXPECT_EQ(dialog.sceneOptions().m_objectVisibilities[OBJ_Outputs], OV_Greyed);

	// the scene's visibilities are not what the dialog reports: the check boxes are
	dialog.sketchWidget()->setVisibilities(ObjectVisibilities{ { OV_Hidden, OV_Hidden, OV_Hidden, OV_Hidden, OV_Hidden, OV_Hidden } });
	EXPECT_EQ(dialog.sceneOptions().m_objectVisibilities[OBJ_Materials], OV_Shown);
	EXPECT_EQ(dialog.sceneOptions().m_objectVisibilities[OBJ_Outputs], OV_Greyed);
}


TEST(SketchDialog, SettingsRoundTrip) {
	Sketch2DDialog dialog;
	dialog.setDataCollection(sketchtest::fixtureConstructionData());
	// The pointer is kept across the settings calls below, so the test relies on the dialog
	// refilling this scene rather than replacing it.
	GraphicsScene2D * scene = dialog.sketchWidget()->scene();
	const ConstructionViewSettings stored = storedSettings(*scene->dataCollection());

	// The spy has to be connected before the settings are applied. It is never cleared, so the
	// later count of 0 covers setSceneOptions() as well.
	QSignalSpy boxes(dialog.visibilityWidget(), &ItemVisibilityWidget::valueChanged);
	dialog.setConstructionViewSettings(stored);
	// the boxes were set without their signal: the scene was rebuilt by the dialog alone
	EXPECT_EQ(boxes.count(), 0);
	EXPECT_EQ(dialog.visibilityWidget()->visibilities(), stored.m_sceneOptions.m_objectVisibilities);
	EXPECT_EQ(scene->objectVisibilities(), stored.m_sceneOptions.m_objectVisibilities);
	EXPECT_EQ(outputAreas(*scene), 2u);
	EXPECT_EQ(itemsOf<MeasurementChainGraphicsItem>(*scene).size(), 2u);
	EXPECT_EQ(scene->outputStyles(), stored.m_outputStyles);
	EXPECT_EQ(scene->fontSize(), 12);
	EXPECT_EQ(dialog.sketchWidget()->unitComboBox()->currentText(), "cm");

	// everything comes back, the report factors unchanged
	EXPECT_EQ(dialog.constructionViewSettings(), stored);
	EXPECT_TRUE(dialog.gridVisible());
	EXPECT_EQ(dialog.gridColor(), QColor("#a0a0a0"));
	EXPECT_EQ(dialog.backgroundColor(), QColor("#fafaf0"));

	// scene options alone: the chains and the factors stay
	SceneOptions options;
	MeasurementChainProperties properties;
	dialog.setSceneOptions(options, properties);
	EXPECT_EQ(boxes.count(), 0);
	EXPECT_EQ(dialog.sceneOptions(), [] { SceneOptions o; return o; }());
	EXPECT_EQ(dialog.measurementChains(), stored.m_measurementChains);
	EXPECT_EQ(dialog.constructionViewSettings().m_reportScaleFactor, 2.5);
	EXPECT_EQ(dialog.constructionViewSettings().m_reportLabelScaleFactor, 3.0);
	dialog.setMeasurementChains({});
	EXPECT_TRUE(dialog.measurementChains().empty());
}


TEST(SketchDialog, LookAtIt) {
	// to look at the dialog under Xvfb: HYGRION_SKETCH_DIALOG_SECONDS keeps it open that long
	const int seconds = qEnvironmentVariableIntValue("HYGRION_SKETCH_DIALOG_SECONDS");
	// The variable reads as 0 when it is unset or not a number, so ordinary runs skip here.
	if (seconds <= 0)
		GTEST_SKIP() << "set HYGRION_SKETCH_DIALOG_SECONDS to look at the dialog";
	Sketch2DDialog dialog;
	dialog.setDataCollection(sketchtest::fixtureConstructionData());
	ConstructionViewSettings settings = storedSettings(*dialog.sketchWidget()->scene()->dataCollection());
	settings.m_sceneOptions.m_gridVisible = false;
	settings.m_sceneOptions.m_objectVisibilities = SceneOptions().m_objectVisibilities;
	// Has to follow the assignment of the whole default array, which would otherwise hide the
	// outputs again.
	settings.m_sceneOptions.m_objectVisibilities[OBJ_Outputs] = OV_Shown;
	dialog.setConstructionViewSettings(settings);
	dialog.resize(1200, 750);
	dialog.show();
	// qWait() keeps processing events, so the dialog can be used meanwhile; a value of 5 gives
	// 5000 ms.
	QTest::qWait(seconds * 1000);
}
