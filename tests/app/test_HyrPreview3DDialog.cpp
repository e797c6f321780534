/*
 * Checks the 3D preview dialog together with the scene view inside it. The dialog takes its
 * display options from the settings when it is built, so a test::SettingsScope comes first; the
 * scene then arrives through setSceneData() or the PreviewDialog fixture. A change in a control is
 * followed to the stored setting, the view and the labels that report it. Camera keys are first
 * noted by the view and move the camera when processInput() runs. Menu actions that open modal
 * windows block, so a test::ModalScript is set up before they are triggered.
 */
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "HyrPreview3DOptionsDialog.h"
#include "Preview3DDialogFixture.h"
#include "SceneView3DFixture.h"
#include "TestLocale.h"

using preview3dtest::PreviewDialog;

namespace {

/*! The five opacity sliders with their value labels and settings. */
struct OpacityRow {
	const char *	m_slider;
	const char *	m_label;
	// Pointers to members let one loop handle all five rows: s.*m_setting is the stored fraction,
	// and (view->*m_viewOpacity)() calls the matching getter of the view.
	double HyrSettings::*	m_setting;
	float (Hyr3DSceneView::*m_viewOpacity)() const;
};
const OpacityRow OPACITIES[] = {
	{"horizontalSliderMaterialOpacity", "labelMaterialOpacityValue", &HyrSettings::m_preview3DMaterialOpacity,
	 &Hyr3DSceneView::materialOpacity},
	{"horizontalSliderInterfaceOpacity", "labelInterfaceOpacityValue", &HyrSettings::m_preview3DInterfaceOpacity,
	 &Hyr3DSceneView::interfaceOpacity},
	{"horizontalSliderInitialConditionOpacity", "labelInitialConditionOpacityValue",
	 &HyrSettings::m_preview3DInitialConditionOpacity, &Hyr3DSceneView::initialConditionOpacity},
	{"horizontalSliderFieldConditionOpacity", "labelFieldConditionOpacityValue",
	 &HyrSettings::m_preview3DFieldConditionOpacity, &Hyr3DSceneView::fieldConditionOpacity},
	{"horizontalSliderContactConditionOpacity", "labelContactConditionOpacityValue",
	 &HyrSettings::m_preview3DContactConditionOpacity, &Hyr3DSceneView::contactConditionOpacity},
};

// The tool tip expected whenever the rendered opacity equals the slider value, whether or not the
// fading is active.
const char * const MATCHES = "Rendered material opacity currently matches the slider value.";

/*! Counts the key presses that reach an object. */
class KeyCounter : public QObject {
public:
	bool eventFilter(QObject *, QEvent * event) override {
		// The type has to be checked before the cast, since the filter receives events of many
		// kinds.
		if (event->type() == QEvent::KeyPress)
			m_keys.push_back(static_cast<QKeyEvent *>(event)->key());
		// Passes the event on, so that counting does not change what the watched widget does.
		return false;
	}
	std::vector<int> m_keys;
};

/*! Geometry for the legend tables: names shared by several records, an out-of-range colour and
	names whose order differs between locale-aware and code-point comparison.
*/
X3D_HygrionGeometrie legendGeometry() {
	using scene3d::voxel;
	using scene3d::face;
	X3D_HygrionGeometrie g;
	// Six boxes under four names. "Zinc" and "brick" occur twice with different colours, so the
	// table has to merge them and choose one colour; the red of 300 lies outside the range 0 to
	// 255.
	g.m_materialVoxels = {
		voxel({0, 0, 0}, {1, 1, 1}, "Zinc", KOR::Color(10, 20, 30)),
		voxel({1, 0, 0}, {1, 1, 1}, "brick", KOR::Color(200, 60, 40)),
		voxel({2, 0, 0}, {1, 1, 1}, "Zinc", KOR::Color(90, 90, 90)),
		voxel({3, 0, 0}, {1, 1, 1}, "Aerogel", KOR::Color(300, 0, 0)),
		voxel({4, 0, 0}, {1, 1, 1}, "brick", KOR::Color(1, 1, 1)),
		voxel({5, 0, 0}, {1, 1, 1}, "Lehm \xC3\xA4lter", KOR::Color(120, 90, 60)),
	};
	// "Outside" has two faces and "inside" one, so hiding "Outside" leaves a single face to be
	// drawn.
	g.m_interfaceFaces = { face({0, 0, 0}, 1, 1, "Outside"), face({0, 1, 0}, 1, 1, "Outside"), face({5, 0, 0}, 1, 1, "inside") };
	g.m_initialConditionVoxels = { voxel({0, 0, 0}, {1, 1, 1}, "Wet"), voxel({1, 0, 0}, {1, 1, 1}, "Dry") };
	g.m_fieldConditionVoxels = { voxel({0, 0, 0}, {1, 1, 1}, "Heater") };
	g.m_contactConditionFaces = { face({1, 0, 0}, 1, 1, "Joint") };
	return g;
}

/*! Compares texts by the rules of British English while it lives (the tests run in the C locale,
	which compares code points); the locale before comes back when it goes.
*/
struct EnglishCollation {
	const test::DefaultLocale m_locale{ QLocale(QLocale::English, QLocale::UnitedKingdom) };
};

/*! The names in column 2 of the table, top to bottom. */
QStringList names(QTableWidget * t) {
	QStringList n;
	for (int r = 0; r < t->rowCount(); ++r)
		n << (t->item(r, 2) != nullptr ? t->item(r, 2)->text() : QString("<none>"));
	return n;
}

/*! The vertices of the material boxes shown: 36 per box. */
std::size_t shownMaterialBoxes(Hyr3DSceneView & v) {
	// A box has 6 sides of 2 triangles with 3 corners each, which makes 36 vertices.
	return v.materialObject().vertices().size() / 36;
}

} // namespace


TEST(HyrPreview3DDialog, OpensWithTheFormSettingsAndNoOutputsTab) {
	test::SettingsScope settings;
	HyrPreview3DDialog d(nullptr);
	EXPECT_EQ(d.windowTitle(), "3D preview");
	EXPECT_EQ(d.objectName(), "HyrPreview3DDialog");
	QTabWidget * tabs = preview3dtest::child<QTabWidget>(d, "tabWidgetSidePanel");
	// No scene and no results have been given, so the tab for outputs is there but cannot be
	// opened.
	EXPECT_FALSE(tabs->isTabEnabled(1));
	EXPECT_EQ(tabs->currentIndex(), 0);
	EXPECT_EQ(tabs->tabText(0), "Geometry");
	EXPECT_EQ(tabs->tabText(1), "Outputs");
	// This slider displays the opacity in use and is not meant for input; the user moves
	// horizontalSliderMaterialOpacity.
	EXPECT_FALSE(preview3dtest::child<QSlider>(d, "horizontalSliderMaterialOpacityEffective")->isEnabled());

	// menu bar: File with export and copy, Edit with the options
	QMenuBar * bar = d.findChild<QMenuBar *>();
	ASSERT_NE(bar, nullptr);
	QStringList menus;
	// Flattens the menu bar into one list, with the entries of a menu indented by two blanks, so
	// that a single comparison covers texts, order and nesting.
	for (QAction * a : bar->actions()) {
		menus << a->text();
		for (QAction * item : a->menu()->actions())
			menus << "  " + item->text();
	}
	EXPECT_EQ(menus, QStringList({ "File", "  Export PNG", "  Copy image", "Edit", "  Options" }));

	QDialogButtonBox * buttons = preview3dtest::child<QDialogButtonBox>(d, "buttonBox");
	ASSERT_EQ(buttons->buttons().size(), 1);
	EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Close);

	// the view gets the stored display options
	EXPECT_DOUBLE_EQ(d.sceneView()->wheelZoomFactor(), 0.996);
	EXPECT_EQ(d.sceneView()->backgroundColor(), QColor(26, 38, 77));
	EXPECT_EQ(d.sceneView()->gridColor(), QColor(128, 128, 179));
	EXPECT_TRUE(d.sceneView()->autoFadeMaterials());
}


TEST(HyrPreview3DDialog, StoredWholePercentOpacitiesOpenTheirSlidersAndStayUnchanged) {
	test::SettingsScope settings;
	HyrSettings & s = settings.m_settings;
	// Tries all values of the range because many fractions are not exact in binary: 0.29 * 100
	// gives 28.999999999999996, which would open at 28 if it were cut off instead of rounded.
	for (int percent = 10; percent <= 100; ++percent) {
		// a different value for each slider: a mix-up of two sliders shows
		int expected[5];
		for (int i = 0; i < 5; ++i) {
			// The remainder by 91 keeps the values within 10 to 100 and the step of 17 keeps the
			// five apart: percent 10 gives 10, 27, 44, 61 and 78, and percent 100 gives 100, 26,
			// 43, 60 and 77.
			expected[i] = 10 + (percent - 10 + 17 * i) % 91;
			s.*OPACITIES[i].m_setting = expected[i] / 100.0;
		}
		// The second opening shows whether the first one changed a stored value merely by being
		// opened.
		for (int opening = 0; opening < 2; ++opening) {
			HyrPreview3DDialog d(nullptr);
			for (int i = 0; i < 5; ++i) {
				SCOPED_TRACE(std::string(OPACITIES[i].m_slider) + " at " + std::to_string(expected[i]));
				EXPECT_EQ(preview3dtest::child<QSlider>(d, OPACITIES[i].m_slider)->value(), expected[i]);
				EXPECT_EQ(preview3dtest::child<QLabel>(d, OPACITIES[i].m_label)->text(), QString("%1%").arg(expected[i]));
				EXPECT_EQ((d.sceneView()->*OPACITIES[i].m_viewOpacity)(), static_cast<float>(expected[i] / 100.0));
			}
		}
		for (int i = 0; i < 5; ++i)
			EXPECT_EQ(s.*OPACITIES[i].m_setting, expected[i] / 100.0) << OPACITIES[i].m_slider << " " << expected[i];
	}
}


TEST(HyrPreview3DDialog, OpacityBetweenWholePercentsOpensAtTheRoundedPercent) {
	test::SettingsScope settings;
	HyrSettings & s = settings.m_settings;
	s.m_preview3DInterfaceOpacity = 0.456;
	s.m_preview3DContactConditionOpacity = 0.804;
	HyrPreview3DDialog d(nullptr);
	// 45.6 percent is rounded up to 46, and 80.4 below is rounded down to 80.
	EXPECT_EQ(preview3dtest::child<QSlider>(d, "horizontalSliderInterfaceOpacity")->value(), 46);
	EXPECT_EQ(preview3dtest::child<QSlider>(d, "horizontalSliderContactConditionOpacity")->value(), 80);
	// the interface slider moved and stored its own value; the contact slider kept its form value
	EXPECT_EQ(s.m_preview3DInterfaceOpacity, 0.46);
	EXPECT_EQ(d.sceneView()->interfaceOpacity(), 0.46f);
	// A Qt slider emits valueChanged only when its value changes. Setting 80 on a slider that
	// stands at 80 triggers no storing, so the exact 0.804 remains in the settings and reaches the
	// view.
	EXPECT_EQ(s.m_preview3DContactConditionOpacity, 0.804);
	EXPECT_EQ(d.sceneView()->contactConditionOpacity(), 0.804f);
}


TEST(HyrPreview3DDialog, SliderMovesStoreTheFractionAndSetTheView) {
	test::SettingsScope settings;
	HyrPreview3DDialog d(nullptr);
	for (const OpacityRow & row : OPACITIES) {
		SCOPED_TRACE(row.m_slider);
		// Takes both ends of the slider range and a value between them.
		for (int value : {10, 37, 100}) {
			preview3dtest::child<QSlider>(d, row.m_slider)->setValue(value);
			EXPECT_EQ(settings.m_settings.*row.m_setting, value / 100.0);
			EXPECT_EQ((d.sceneView()->*row.m_viewOpacity)(), float(value) / 100);
			EXPECT_EQ(preview3dtest::child<QLabel>(d, row.m_label)->text(), QString("%1%").arg(value));
		}
	}
}


TEST(HyrPreview3DDialog, EffectiveMaterialOpacityFollowsAutoFade) {
	struct Case {
		const char *	m_name;
		bool			m_autoFade;
		int				m_material;
		bool			m_initialShown;
		bool			m_fieldShown;
		int				m_effective;
	};
	// With auto-fade on and a condition shown, the smaller of the slider value and 22 percent is
	// used. So 45 and 80 become 22, two kinds of condition fade no further than one, and 20 stays
	// 20 because it is already below the limit.
	const Case cases[] = {
		{"nothing shown", true, 45, false, false, 45},
		{"initial condition shown", true, 45, true, false, 22},
		{"field condition shown", true, 45, false, true, 22},
		{"both shown", true, 80, true, true, 22},
		{"below the fade limit", true, 20, true, false, 20},
		{"auto-fade off", false, 45, true, true, 45},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		test::SettingsScope settings;
		// Both settings have to be in place before the dialog is built, as it reads them then.
		settings.m_settings.m_preview3DAutoFadeMaterialsForInitialConditions = c.m_autoFade;
		settings.m_settings.m_preview3DMaterialOpacity = c.m_material / 100.0;
		PreviewDialog p(preview3dtest::outputProject());
		p.setShown("tableWidgetInitialConditions", "Wet", c.m_initialShown);
		p.setShown("tableWidgetFieldConditions", "Heater", c.m_fieldShown);

		// The tip depends on the two values, not on the fading as such: at 20 percent a condition
		// is visible, yet the tip says that the opacities match.
		const QString tip = c.m_effective == c.m_material ? QString(MATCHES)
			: QString("Base opacity is %1%. Auto-fade currently reduces the rendered material opacity to %2% while "
					  "initial or field conditions are visible.").arg(c.m_material).arg(c.m_effective);
		EXPECT_EQ(p.slider("horizontalSliderMaterialOpacityEffective")->value(), c.m_effective);
		EXPECT_EQ(p.label("labelMaterialOpacityEffective")->text(), QString("%1%").arg(c.m_effective));
		EXPECT_EQ(p.slider("horizontalSliderMaterialOpacityEffective")->toolTip(), tip);
		EXPECT_EQ(p.label("labelMaterialOpacityEffective")->toolTip(), tip);
		// The label beside the slider keeps the chosen value while the materials are drawn
		// fainter.
		EXPECT_EQ(p.label("labelMaterialOpacityValue")->text(), QString("%1%").arg(c.m_material));
	}

	// hiding the last shown condition again brings back the slider value
	test::SettingsScope settings;
	// Uses the default settings, whose material opacity is 45 percent with auto-fade on.
	PreviewDialog p(preview3dtest::outputProject());
	p.setShown("tableWidgetInitialConditions", "Wet", true);
	EXPECT_EQ(p.label("labelMaterialOpacityEffective")->text(), "22%");
	p.setShown("tableWidgetInitialConditions", "Wet", false);
	EXPECT_EQ(p.slider("horizontalSliderMaterialOpacityEffective")->value(), 45);
	EXPECT_EQ(p.label("labelMaterialOpacityEffective")->text(), "45%");
	EXPECT_EQ(p.label("labelMaterialOpacityEffective")->toolTip(), MATCHES);
	// a slider move while a condition fades the materials
	p.setShown("tableWidgetFieldConditions", "Heater", true);
	// The new base value of 60 is still above the limit, so its own label changes and the
	// effective one stays at 22 percent.
	p.slider("horizontalSliderMaterialOpacity")->setValue(60);
	EXPECT_EQ(p.label("labelMaterialOpacityEffective")->text(), "22%");
	EXPECT_EQ(p.label("labelMaterialOpacityValue")->text(), "60%");
}


TEST(HyrPreview3DDialog, LegendTablesGiveOneSortedRowPerName) {
	test::SettingsScope settings;
	// Must be set before the tables are filled. By code points "Zinc" would come before "brick",
	// as capital letters have the lower codes.
	const EnglishCollation english;
	HyrPreview3DDialog d(nullptr);
	d.setSceneData(legendGeometry());
	QTableWidget * materials = preview3dtest::child<QTableWidget>(d, "tableWidgetLegend");
	// locale-aware order: letter case does not come first
	EXPECT_EQ(names(materials), QStringList({ "Aerogel", "brick", QString::fromUtf8("Lehm \xC3\xA4lter"), "Zinc" }));
	EXPECT_EQ(names(preview3dtest::child<QTableWidget>(d, "tableWidgetInterfaces")), QStringList({ "inside", "Outside" }));
	EXPECT_EQ(names(preview3dtest::child<QTableWidget>(d, "tableWidgetInitialConditions")), QStringList({ "Dry", "Wet" }));
	EXPECT_EQ(names(preview3dtest::child<QTableWidget>(d, "tableWidgetFieldConditions")), QStringList({ "Heater" }));
	EXPECT_EQ(names(preview3dtest::child<QTableWidget>(d, "tableWidgetContactConditions")), QStringList({ "Joint" }));

	// the first record's colour; a component beyond 255 gives an invalid colour
	EXPECT_FALSE(materials->item(0, 1)->background().color().isValid());
	// The first "brick" record decides: (200,60,40), not the (1,1,1) of the later one. In the same
	// way "Zinc" in row 3 has (10,20,30).
	EXPECT_EQ(materials->item(1, 1)->background().color(), QColor(200, 60, 40));
	EXPECT_EQ(materials->item(3, 1)->background().color(), QColor(10, 20, 30));
	EXPECT_EQ(materials->item(3, 1)->background().style(), Qt::SolidPattern);

	struct TableCase { const char * m_table; Qt::CheckState m_state; };
	// Materials and interfaces start checked, the three kinds of condition unchecked.
	for (const TableCase & c : {TableCase{"tableWidgetLegend", Qt::Checked}, TableCase{"tableWidgetInterfaces", Qt::Checked},
		 TableCase{"tableWidgetInitialConditions", Qt::Unchecked}, TableCase{"tableWidgetFieldConditions", Qt::Unchecked},
		 TableCase{"tableWidgetContactConditions", Qt::Unchecked}})
	{
		SCOPED_TRACE(c.m_table);
		QTableWidget * t = preview3dtest::child<QTableWidget>(d, c.m_table);
		EXPECT_EQ(t->columnCount(), 3);
		EXPECT_FALSE(t->horizontalHeader()->isVisible());
		EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
		EXPECT_EQ(t->selectionMode(), QAbstractItemView::NoSelection);
		EXPECT_EQ(t->columnWidth(0), 24);
		EXPECT_EQ(t->columnWidth(1), 28);
		EXPECT_EQ(t->verticalHeader()->defaultSectionSize(), 22);
		for (int r = 0; r < t->rowCount(); ++r) {
			EXPECT_EQ(t->item(r, 0)->checkState(), c.m_state);
			// Compares the complete set of flags, so an item that could also be selected or edited
			// would fail.
			EXPECT_EQ(t->item(r, 0)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
			EXPECT_EQ(t->item(r, 1)->flags(), Qt::ItemIsEnabled);
			EXPECT_EQ(t->item(r, 2)->flags(), Qt::ItemIsEnabled);
			EXPECT_TRUE(t->item(r, 0)->text().isEmpty());
			EXPECT_TRUE(t->item(r, 1)->text().isEmpty());
		}
	}
	// the view matches the check boxes: all six material boxes, no condition
	Hyr3DSceneView & v = *d.sceneView();
	EXPECT_EQ(shownMaterialBoxes(v), 6u);
	EXPECT_FALSE(v.interfaceObject().isEmpty());
	EXPECT_TRUE(v.initialConditionObject().isEmpty());
	EXPECT_TRUE(v.fieldConditionObject().isEmpty());
	EXPECT_TRUE(v.contactConditionObject().isEmpty());
}


TEST(HyrPreview3DDialog, CheckBoxesShowAndHideEveryObjectOfTheirName) {
	test::SettingsScope settings;
	HyrPreview3DDialog d(nullptr);
	d.setSceneData(legendGeometry());
	Hyr3DSceneView & v = *d.sceneView();
	QTableWidget * materials = preview3dtest::child<QTableWidget>(d, "tableWidgetLegend");

	// Looks the rows up by name, because this test does not set a collation and the order depends
	// on the locale.
	const int zinc = preview3dtest::legendRow(materials, "Zinc");
	const int lehm = preview3dtest::legendRow(materials, QString::fromUtf8("Lehm \xC3\xA4lter"));
	const int brick = preview3dtest::legendRow(materials, "brick");
	ASSERT_TRUE(zinc >= 0 && lehm >= 0 && brick >= 0);
	// "Zinc" stands for two boxes
	materials->item(zinc, 0)->setCheckState(Qt::Unchecked);
	// Two of the six boxes are called "Zinc", so unchecking one row leaves 4.
	EXPECT_EQ(shownMaterialBoxes(v), 4u);
	// the name goes to the view as UTF-8
	materials->item(lehm, 0)->setCheckState(Qt::Unchecked);
	EXPECT_EQ(shownMaterialBoxes(v), 3u);
	// changes outside column 0 are no visibility changes
	materials->item(brick, 2)->setData(Qt::UserRole, 7);
	// Both changes make the table emit itemChanged just as a check box does, so the handler has to
	// look at the column; the count stays at 3.
	materials->item(brick, 1)->setBackground(QBrush(Qt::green));
	EXPECT_EQ(shownMaterialBoxes(v), 3u);
	materials->item(zinc, 0)->setCheckState(Qt::Checked);
	materials->item(lehm, 0)->setCheckState(Qt::Checked);
	EXPECT_EQ(shownMaterialBoxes(v), 6u);

	// each table reaches its own layer
	struct Case {
		const char *	m_table;
		const char *	m_name;
		bool			m_shown;
		// A function rather than a stored mesh, so that the layer is read from the view after the
		// check box has changed. The lambdas state a reference as result type, since the mesh
		// would be copied otherwise.
		std::function<const Hyr3DMeshObject &()>	m_layer;
		std::size_t		m_vertices;
	};
	const Case cases[] = {
		{"tableWidgetInterfaces", "Outside", false, [&v]() -> const Hyr3DMeshObject & { return v.interfaceObject(); }, 36},
		{"tableWidgetInitialConditions", "Wet", true, [&v]() -> const Hyr3DMeshObject & { return v.initialConditionObject(); }, 36},
		{"tableWidgetFieldConditions", "Heater", true, [&v]() -> const Hyr3DMeshObject & { return v.fieldConditionObject(); }, 36},
		{"tableWidgetContactConditions", "Joint", true, [&v]() -> const Hyr3DMeshObject & { return v.contactConditionObject(); }, 36},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_table);
		QTableWidget * t = preview3dtest::child<QTableWidget>(d, c.m_table);
		const int row = preview3dtest::legendRow(t, c.m_name);
		ASSERT_GE(row, 0);
		// Interfaces start shown, so their case hides a name; the conditions start hidden, so
		// theirs show one.
		t->item(row, 0)->setCheckState(c.m_shown ? Qt::Checked : Qt::Unchecked);
		// one record of that name left shown (interfaces: "inside"), or one shown now
		EXPECT_EQ(c.m_layer().vertices().size(), c.m_vertices);
	}
}


TEST(HyrPreview3DDialog, SecondSceneDataRefillsTheTablesAsTheViewStarts) {
	test::SettingsScope settings;
	const EnglishCollation english;
	PreviewDialog p(preview3dtest::outputProject());
	// "Wet" exists in the new scene as well, so a check mark carried over from the old scene would
	// show up below.
	p.setShown("tableWidgetInitialConditions", "Wet", true);
	p.setShown("tableWidgetLegend", "Brick", false);
	// Makes sure that fading is active before the scene is replaced; otherwise the 45 percent at
	// the end would prove nothing.
	ASSERT_EQ(p.label("labelMaterialOpacityEffective")->text(), "22%");

	p.dialog().setSceneData(legendGeometry());
	EXPECT_EQ(names(p.table("tableWidgetLegend")), QStringList({ "Aerogel", "brick", QString::fromUtf8("Lehm \xC3\xA4lter"), "Zinc" }));
	EXPECT_EQ(names(p.table("tableWidgetInitialConditions")), QStringList({ "Dry", "Wet" }));
	for (int r = 0; r < 2; ++r)
		EXPECT_EQ(p.table("tableWidgetInitialConditions")->item(r, 0)->checkState(), Qt::Unchecked);
	EXPECT_TRUE(p.view().initialConditionObject().isEmpty());
	EXPECT_EQ(shownMaterialBoxes(p.view()), 6u);
	// No condition is visible in the new scene, so the fading has ended and the slider value
	// applies again.
	EXPECT_EQ(p.label("labelMaterialOpacityEffective")->text(), "45%");
	EXPECT_EQ(p.label("labelMaterialOpacityEffective")->toolTip(), MATCHES);
}


TEST(HyrPreview3DDialog, CameraKeysOfTheDialogsControlsMoveTheCamera) {
	test::SettingsScope settings;
	PreviewDialog p(preview3dtest::outputProject());
	p.dialog().show();
	QTableWidget * table = p.table("tableWidgetLegend");
	table->setFocus();
	KeyCounter counter;
	// Installed before the first key press, so the list compared below must also lack the W.
	table->installEventFilter(&counter);

	Hyr3DSceneView & v = p.view();
	const float distance = v.cameraDistance();
	QTest::keyPress(table, Qt::Key_W);
	EXPECT_TRUE(v.inputEventReceived());
	// The key press is only noted by the view; the camera moves in this call, and W brings it
	// closer.
	v.processInput();
	EXPECT_LT(v.cameraDistance(), distance);
	// Releases the key so that W does not count as held down in the later calls of processInput().
	QTest::keyRelease(table, Qt::Key_W);
	// the other camera keys and Shift are taken as well, other letters reach the table
	for (Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_E, Qt::Key_Q, Qt::Key_S, Qt::Key_Shift})
		QTest::keyClick(table, key);
	QTest::keyClick(table, Qt::Key_B);
	QTest::keyClick(table, Qt::Key_Z);
	// Eight different keys went to the table as well as W, but only B and Z arrived: the camera
	// keys were taken before the table saw them.
	EXPECT_EQ(counter.m_keys, std::vector<int>({ Qt::Key_B, Qt::Key_Z }));

	// the key goes to the view also from a slider and an output list
	v.processInput();
	// The earlier input has to be used up first; a flag left over from it would make the next
	// check pass without the slider's key.
	ASSERT_FALSE(v.inputEventReceived());
	QTest::keyPress(p.slider("horizontalSliderInterfaceOpacity"), Qt::Key_D);
	EXPECT_TRUE(v.inputEventReceived());
	// The slider did not take the key as input of its own and still stands at 80.
	EXPECT_EQ(p.slider("horizontalSliderInterfaceOpacity")->value(), 80);
	QTest::keyRelease(p.slider("horizontalSliderInterfaceOpacity"), Qt::Key_D);
	table->removeEventFilter(&counter);
}


TEST(HyrPreview3DDialog, FileDialogOverThePreviewKeepsItsKeys) {
	test::SettingsScope settings;
	PreviewDialog p(preview3dtest::outputProject());
	p.dialog().show();
	// Uses up pending input, so that the last check concerns the typing in the file dialog alone.
	p.view().processInput();
	QString typed;
	test::ModalScript dialogs({ [&typed](QWidget * w) {
		QLineEdit * edit = w->findChild<QLineEdit *>("fileNameEdit");
		if (edit != nullptr) {
			edit->clear();
			// The name contains the camera letters w, a, e and s. If the preview took them from
			// its file dialog as well, "ll_t.png" would be left.
			QTest::keyClicks(edit, "wall_west.png");
			typed = edit->text();
		}
		// Closes the file dialog without a choice, so no export follows and one window is all the
		// script meets.
		test::closeModal(w);
	} });
	p.trigger("Export PNG");
	ASSERT_EQ(dialogs.count(), 1);
	EXPECT_EQ(dialogs.m_seen[0].m_className, "QFileDialog");
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Export preview image");
	EXPECT_EQ(typed, "wall_west.png");
	EXPECT_FALSE(p.view().inputEventReceived());
}


TEST(HyrPreview3DDialog, ExportAndCopyWithoutARenderedFrameReportTheFailure) {
	// the offscreen platform gives the view no OpenGL context: every grab is a null image
	test::SettingsScope settings;
	PreviewDialog p(preview3dtest::outputProject());
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString existing = dir.filePath("shot.png");
	{
		QFile f(existing);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		// Known contents make it possible to see later whether the file was replaced.
		f.write("old");
	}
	struct Case {
		const char *	m_name;
		QString			m_typed;		// empty: the file dialog is cancelled
		bool			m_overwrite;	// the answer to the question about an existing file
		QStringList		m_boxes;		// titles and texts of the message boxes, in order
	};
	// The names are typed without an ending: "shot" must be completed to "shot.png" before the
	// check for an existing file, as the question shows.
	const Case cases[] = {
		{"cancelled", QString(), false, {}},
		{"new file", dir.filePath("new"), false, {"Image export", "Could not save preview image."}},
		{"existing file, not overwritten", dir.filePath("shot"), false,
		 {"Image export", QString("The file '%1' exists already. Overwrite?").arg(existing)}},
		{"existing file, overwritten", dir.filePath("shot"), true,
		 {"Image export", QString("The file '%1' exists already. Overwrite?").arg(existing),
		  "Image export", "Could not save preview image."}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		test::ModalScript dialogs;
		// The steps follow the longest course: file dialog, question about overwriting, failure
		// message. Cases that end earlier use fewer of them.
		dialogs.add(c.m_typed.isEmpty() ? test::cancel() : test::chooseFile(c.m_typed));
		dialogs.add(test::click(c.m_overwrite ? QMessageBox::Yes : QMessageBox::No));
		dialogs.add(test::click(QMessageBox::Ok));
		p.trigger("Export PNG");
		QStringList boxes;
		// Starts at 1, because entry 0 is the file dialog; its title is the same in all cases.
		for (std::size_t i = 1; i < dialogs.m_seen.size(); ++i)
			boxes << dialogs.m_seen[i].m_title << dialogs.m_seen[i].m_text;
		EXPECT_EQ(boxes, c.m_boxes);
		// nothing written, nothing replaced
		EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({ "shot.png" }));
		// The contents survive even after Yes, so the export must notice the null image before it
		// opens the file for writing.
		EXPECT_EQ(test::fileBytes(existing), QByteArray("old"));
	}

	// Puts a text on the clipboard first, so that a failed copy that cleared or replaced it would
	// be noticed.
	QApplication::clipboard()->setText("kept");
	test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
	p.trigger("Copy image");
	ASSERT_EQ(dialogs.count(), 1);
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Copy preview image");
	EXPECT_EQ(dialogs.m_seen[0].m_text, "Could not capture preview image.");
	EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}


TEST(HyrPreview3DDialog, OptionsAreTakenOnlyAfterOk) {
	struct Case {
		const char *	m_name;
		bool			m_ok;
	};
	for (const Case & c : {Case{"Cancel", false}, Case{"OK", true}}) {
		SCOPED_TRACE(c.m_name);
		test::SettingsScope settings;
		HyrSettings & s = settings.m_settings;
		s.m_preview3DBackgroundColor = QColor(11, 12, 13);
		PreviewDialog p(preview3dtest::outputProject());
		// A visible condition makes the effect of auto-fade readable from the label: 22 percent
		// with it, 45 without.
		p.setShown("tableWidgetInitialConditions", "Wet", true);
		ASSERT_EQ(p.label("labelMaterialOpacityEffective")->text(), "22%");

		QColor presetBackground;
		double presetFactor = 0;
		test::ModalScript dialogs;
		// the options dialog: preset values read, a new grid colour chosen, zoom factor and
		// auto-fade changed, then OK or Cancel
		dialogs.add([&, c](QWidget * w) {
			HyrPreview3DOptionsDialog * o = qobject_cast<HyrPreview3DOptionsDialog *>(w);
			// An unexpected window is closed at once, since p.trigger() would otherwise not
			// return.
			if (o == nullptr) {
				test::closeModal(w);
				return;
			}
			presetBackground = o->backgroundColor();
			presetFactor = o->wheelZoomFactor();
			// Opens the colour dialog and returns only when that is closed, so the second step of
			// the script runs while this one is still waiting here.
			o->findChild<QPushButton *>("pushButtonGridColor")->click();
			o->setWheelZoomFactor(0.9925);
			o->setAutoFadeMaterials(false);
			if (c.m_ok)
				o->accept();
			else
				o->reject();
		});
		dialogs.add([](QWidget * w) {
			if (QColorDialog * cd = qobject_cast<QColorDialog *>(w)) {
				cd->setCurrentColor(QColor(200, 100, 0));
				cd->accept();
			}
			else
				test::closeModal(w);
		});
		p.trigger("Options");
		// The options dialog and the colour dialog nested in it; with fewer windows the checks
		// below would compare settings that nobody had changed.
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[0].m_className, "HyrPreview3DOptionsDialog");
		EXPECT_EQ(presetBackground, QColor(11, 12, 13));
		EXPECT_DOUBLE_EQ(presetFactor, 0.996);

		// A cancelled dialog must leave the defaults in place, even though the colour dialog
		// inside it was accepted.
		const QColor grid = c.m_ok ? QColor(200, 100, 0) : QColor(128, 128, 179);
		const double factor = c.m_ok ? 0.9925 : 0.996;
		EXPECT_EQ(s.m_preview3DGridColor, grid);
		EXPECT_EQ(p.view().gridColor(), grid);
		EXPECT_DOUBLE_EQ(s.m_preview3DWheelZoomFactor, factor);
		EXPECT_DOUBLE_EQ(p.view().wheelZoomFactor(), factor);
		EXPECT_EQ(s.m_preview3DAutoFadeMaterialsForInitialConditions, !c.m_ok);
		EXPECT_EQ(p.view().autoFadeMaterials(), !c.m_ok);
		// The background was not changed in the dialog, so it is the same after OK and after
		// Cancel.
		EXPECT_EQ(s.m_preview3DBackgroundColor, QColor(11, 12, 13));
		EXPECT_EQ(p.view().backgroundColor(), QColor(11, 12, 13));
		// without auto-fade the materials are drawn at the slider value again
		EXPECT_EQ(p.label("labelMaterialOpacityEffective")->text(), c.m_ok ? "45%" : "22%");
	}
}


TEST(HyrPreview3DDialog, TakesThreeQuartersOfTheAvailableScreen) {
	test::SettingsScope settings;
	QScreen * screen = QGuiApplication::primaryScreen();
	ASSERT_NE(screen, nullptr);
	HyrPreview3DDialog d(nullptr);
	const QRect available = screen->availableGeometry();
	// Multiplies before dividing, since 3 / 4 alone is 0 in integer arithmetic: a width of 801
	// gives 2403 / 4 = 600.
	EXPECT_EQ(d.size(), QSize(available.width() * 3 / 4, available.height() * 3 / 4));
}


TEST(HyrPreview3DDialog, ResetViewFitsTheCameraAgain) {
	test::SettingsScope settings;
	PreviewDialog p(preview3dtest::outputProject());
	Hyr3DSceneView & v = p.view();
	// The distance chosen for the scene when it was loaded, before any camera movement; the button
	// has to bring it back.
	const float fitted = v.cameraDistance();
	p.dialog().show();
	QTest::keyPress(p.table("tableWidgetLegend"), Qt::Key_S);
	// Runs while S is still held down, so that the key moves the camera.
	v.processInput();
	QTest::keyRelease(p.table("tableWidgetLegend"), Qt::Key_S);
	// Proves that the camera really moved away; without this the comparison after the click could
	// hold even if the button did nothing.
	ASSERT_GT(v.cameraDistance(), fitted);
	preview3dtest::child<QPushButton>(p.dialog(), "pushButtonResetView")->click();
	EXPECT_FLOAT_EQ(v.cameraDistance(), fitted);
}
