// The construction editor's exports: which sketch dialog the grid shape opens, the condition and
// output colours of the 2D sketch, the stored sketch settings, and the material table on the
// clipboard.

#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <V2D_DataCollection2D.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_Sketch2DDialog.h>
#include <V2D_SidePanel.h>
#include <V2D_Widget2DView.h>

#include "AppTestSupport.h"
#include "ConstructionExportFixture.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "TestHelpers.h"

using test::ConstructionExportTest;
using test::ExportDialogParts;

namespace {

/*! Sets the grid and covers it with material "A". */
void setGrid(HYGRION::Project & p, const std::vector<double> & x, const std::vector<double> & y,
			 const std::vector<double> & z) {
	// Each vector needs at least one step, because the range below ends at size() - 1. The steps
	// are written straight into the project, so callers follow up with replaceProject() before
	// they export.
	p.m_discretization.m_xSteps.m_data = x;
	p.m_discretization.m_ySteps.m_data = y;
	p.m_discretization.m_zSteps.m_data = z;
	HYGRION::Assignment a(HYGRION::Assignment::ST_MATERIAL);
	a.m_location = HYGRION::Assignment::SL_ELEMENT;
	a.m_referenceName = "A";
	// The range holds the first and the last element index of each direction, both included. A 2 x
	// 2 x 1 grid therefore gives 0,0,0 to 1,1,0.
	a.m_range.set(0, 0, 0, static_cast<unsigned int>(x.size() - 1), static_cast<unsigned int>(y.size() - 1),
				  static_cast<unsigned int>(z.size() - 1));
	// The list is replaced, not extended, so repeated calls in a loop do not pile up materials of
	// earlier grids.
	p.m_assignments.m_assignmentList = { a };
}

/*! The sketch dialog of a step; a failure when the window is another one. */
V2D::Sketch2DDialog * sketchDialog(QWidget * w) {
	// qobject_cast compares the Qt meta-object class and gives null for a window of another class.
	V2D::Sketch2DDialog * d = qobject_cast<V2D::Sketch2DDialog *>(w);
	// ADD_FAILURE records the failure but does not leave the function. Callers therefore get null
	// back, must test for it, and still have to close the window they were handed.
	if (d == nullptr)
		ADD_FAILURE() << "not the sketch dialog: " << test::describeModal(w);
	return d;
}

// QColor::name() gives "#rrggbb" in lower case, the form the expectations use. A missing key
// becomes "none", which makes the comparison fail with a readable text and leaves the map
// unchanged.
std::string colorOf(const std::map<QString, QColor> & colors, const char * name) {
	const auto it = colors.find(name);
	return it == colors.end() ? "none" : it->second.name().toStdString();
}

HyrReportSettings & reportSettings() { return *HyrSettings::instance().m_reportSettings; }

const int EDITOR_SKETCH = HyrReportSettings::CONSTRUCTION_EDITOR_SKETCH;

} // namespace


// Runs one export for each grid shape and compares the class names of the windows the script saw.
// The two 1D cases cover both orientations: a single column 1 m wide with several rows, and a
// single row 1 m high with several columns.
TEST_F(ConstructionExportTest, SketchExportOpensTheDialogOfTheGridShape) {
	struct Case {
		const char *		m_name;
		std::vector<double>	m_x;
		std::vector<double>	m_y;
		std::vector<double>	m_z;
		const char *		m_dialog;	// class of the window that opens; empty: none
	};
	const Case cases[] = {
		{ "one column of 1 m, three rows", { 1.0 }, { 0.1, 0.2, 0.3 }, { 1.0 }, "HyrConstructionSketchExportDialog1D" },
		{ "two columns, one row of 1 m", { 0.5, 0.5 }, { 1.0 }, { 1.0 }, "HyrConstructionSketchExportDialog1D" },
		// a single column that is not 1 m wide is drawn as a 2D construction
		{ "one column of 0.5 m, two rows", { 0.5 }, { 0.2, 0.3 }, { 1.0 }, "V2D::Sketch2DDialog" },
		{ "2 x 2 x 1", { 0.1, 0.2 }, { 0.3, 0.4 }, { 1.0 }, "V2D::Sketch2DDialog" },
		{ "2 x 2 x 2", { 0.1, 0.2 }, { 0.3, 0.4 }, { 0.5, 0.5 }, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		setGrid(project(), c.m_x, c.m_y, c.m_z);
		replaceProject();
		// A script of its own for each grid, so that classes() holds the windows of this export
		// alone. The 2 x 2 x 2 grid expects no window, which leaves its cancel step unused.
		test::ModalScript script({ test::cancel() });
		triggerSketchExport();
		EXPECT_EQ(script.classes(), c.m_dialog);
	}
	// a rejected sketch dialog stores nothing
	EXPECT_FALSE(reportSettings().hasSketchSettings(EDITOR_SKETCH, 0));
}


// Exports twice with a construction change in between. The same dialog object must come back with
// the format chosen last, but with the drawing of the current construction.
TEST_F(ConstructionExportTest, SketchExportReusesItsDialogWithTheLastFormat) {
	setConstruction1D(true, { 0.1, 0.2 }, { "A", "B" });
	// The pointers are kept for comparison alone and are not dereferenced after the dialog has
	// closed.
	std::vector<const QWidget *> shown;
	std::vector<std::string> formats;
	std::vector<int> layerCounts;
	// Runs while the dialog is open. The click on SVG comes last, after the format was read, so
	// the first run records the preset "PNG" and the second one the choice left behind by the
	// first.
	auto look = [&](const ExportDialogParts & d) {
		shown.push_back(d.m_dialog);
		formats.push_back(d.radio("SVG")->isChecked() ? "SVG" : d.radio("PNG")->isChecked() ? "PNG" : "other");
		layerCounts.push_back(static_cast<int>(d.view()->layers().size()));
		d.radio("SVG")->click();
	};
	{
		test::ModalScript script({ test::inspectExportDialog(look) });
		triggerSketchExport();
	}
	// a third layer, and the drawing shows it
	setConstruction1D(true, { 0.1, 0.2, 0.4 }, { "A", "B", "C" });
	{
		test::ModalScript script({ test::inspectExportDialog(look) });
		triggerSketchExport();
	}
	// The indexing below needs both entries, so the test stops here if one of the two dialogs did
	// not show up.
	ASSERT_EQ(shown.size(), 2u);
	EXPECT_EQ(shown[0], shown[1]);
	EXPECT_EQ(formats, (std::vector<std::string>{ "PNG", "SVG" }));
	EXPECT_EQ(layerCounts, (std::vector<int>{ 2, 3 }));
	// One child after two exports: no second dialog was created beside the first.
	EXPECT_EQ(m_widget->findChildren<HyrConstructionSketchExportDialog1D *>().size(), 1);
}


// Follows names and types from the project into the scene's data collection. The collection maps a
// name to a colour, and that colour depends on the type of the condition or on the quantity of the
// output.
TEST_F(ConstructionExportTest, SketchDialogGetsConditionAndOutputColours) {
	setGrid(project(), { 0.1, 0.2 }, { 0.3, 0.4 }, { 1.0 });
	HYGRION::Conditions & conditions = project().m_conditions;
	// "Src" appears twice with different types on purpose. The colour map has one entry per name,
	// so one of the two colours has to give way.
	const struct { const char * m_name; HYGRION::FieldCond::condition_t m_type; } fields[] = {
		{ "Air", HYGRION::FieldCond::FC_AIR_CHANGE }, { "Rain", HYGRION::FieldCond::FC_RAIN_SOURCE },
		{ "Src", HYGRION::FieldCond::FC_ENERGY_SOURCE }, { "Src", HYGRION::FieldCond::FC_WATER_SOURCE },
	};
	for (const auto & f : fields) {
		HYGRION::FieldCond fc;
		fc.m_name = f.m_name;
		fc.m_type = f.m_type;
		conditions.m_fcList.push_back(fc);
	}
	const struct { const char * m_name; HYGRION::InitialCond::condition_t m_type; } initials[] = {
		{ "Voc", HYGRION::InitialCond::IC_VOC_MASS }, { "Salt", HYGRION::InitialCond::IC_SALT_MASS },
		{ "T0", HYGRION::InitialCond::IC_TEMPERATURE },
	};
	for (const auto & i : initials) {
		HYGRION::InitialCond ic;
		ic.m_name = i.m_name;
		ic.m_type = i.m_type;
		conditions.m_icList.push_back(ic);
	}
	HYGRION::OutputFile output;
	// The name becomes the key in the colour map, while the quantity decides the colour: "Temp" is
	// looked up and the colour of "Temperature" is expected.
	output.m_name = "Temp";
	output.m_quantity = "Temperature";
	project().m_outputs.m_outputDefinitions.push_back(output);
	replaceProject();

	// Copies that outlive the dialog. The step fills them while the window is open, and they are
	// checked once the export has returned.
	std::map<QString, QColor> fieldColors;
	std::map<QString, QColor> initialColors;
	std::map<QString, QColor> outputColors;
	// Starts with the opposite of the expected value, so a step that did not reach the panel
	// cannot pass the last check.
	bool sidePanelShown = true;
	test::ModalScript script({ [&](QWidget * w) {
		if (V2D::Sketch2DDialog * d = sketchDialog(w)) {
			const V2D::DataCollection2D * data = d->sketchWidget()->scene()->dataCollection();
			fieldColors = data->fieldConditionColors();
			initialColors = data->initialConditionColors();
			outputColors = data->outputColors();
			sidePanelShown = !d->sketchWidget()->sidePanel()->isHidden();
		}
		// Closed also when the window is not the sketch dialog, because a modal window left open
		// would keep triggerSketchExport() from returning.
		test::closeModal(w);
	} });
	triggerSketchExport();
	ASSERT_EQ(script.count(), 1) << script.classes();
	EXPECT_EQ(colorOf(fieldColors, "Air"), "#1ac2f3");
	EXPECT_EQ(colorOf(fieldColors, "Rain"), "#7fff00");
	// of two conditions of one name the later one counts
	EXPECT_EQ(colorOf(fieldColors, "Src"), "#0000d5");
	EXPECT_EQ(colorOf(initialColors, "Voc"), "#442222");
	EXPECT_EQ(colorOf(initialColors, "Salt"), "#aaaaaa");
	EXPECT_EQ(colorOf(initialColors, "T0"), "#e00000");
	// the colour of the quantity list's "Temperature" ({#C04000})
	EXPECT_EQ(colorOf(outputColors, "Temp"), "#c04000");
	EXPECT_FALSE(sidePanelShown);
}


// Walks one sketch through five dialogs: rejected, accepted unchanged, accepted with a change,
// looked at, and changed once more. One script and one signal record serve the whole test, so
// their counts add up from step to step.
TEST_F(ConstructionExportTest, AcceptedSketchDialogStoresItsSettings) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	setGrid(project(), { 0.1, 0.2 }, { 0.3, 0.4 }, { 1.0 });
	replaceProject();
	// Saving gives the project its file name, which the window title shows later, and a clean
	// state to start from. Without that the isModified() checks below would say nothing.
	ASSERT_EQ(handler().saveProject(m_widget, QDir(tmp.path()).filePath("sketch.h6p")), 0);
	ASSERT_FALSE(handler().isModified());
	// Created after the save, so that signals sent by saving are not in the record.
	test::HandlerSignals announced(handler());

	// rejected, also after a change: nothing stored, the project stays unmodified
	bool gridShown = false;
	test::ModalScript script({ [](QWidget * w) {
		if (V2D::Sketch2DDialog * d = sketchDialog(w))
			d->sketchWidget()->onToggleGrid(true);
		test::closeModal(w);
	} });
	triggerSketchExport();
	ASSERT_EQ(script.count(), 1) << script.classes();
	EXPECT_TRUE(announced.m_events.empty());
	EXPECT_FALSE(handler().isModified());
	EXPECT_FALSE(reportSettings().hasSketchSettings(EDITOR_SKETCH, 0));

	// accepted without a change: nothing stored, nothing to undo, the project stays unmodified
	QUndoStack & stack = *m_window->undoStack();
	// Later checks count relative to this number and do not depend on what the stack held before.
	const int steps = stack.count();
	script.add([&](QWidget * w) {
		if (V2D::Sketch2DDialog * d = sketchDialog(w))
			d->accept();
		else
			test::closeModal(w);
	});
	triggerSketchExport();
	ASSERT_EQ(script.count(), 2) << script.classes();
	EXPECT_TRUE(announced.m_events.empty());
	EXPECT_FALSE(handler().isModified());
	EXPECT_EQ(stack.count(), steps);
	EXPECT_FALSE(reportSettings().hasSketchSettings(EDITOR_SKETCH, 0));

	// accepted with the grid switched on: chains, scene and label options in one undo step,
	// announced once, the title marked
	script.add([&](QWidget * w) {
		if (V2D::Sketch2DDialog * d = sketchDialog(w)) {
			// Read before the toggle: it must still be false, which shows that the grid switched
			// on in the rejected dialog was not carried over.
			gridShown = d->gridVisible();
			d->sketchWidget()->onToggleGrid(true);
			d->accept();
		}
		else {
			test::closeModal(w);
		}
	});
	triggerSketchExport();
	ASSERT_EQ(script.count(), 3) << script.classes();
	EXPECT_FALSE(gridShown);
	EXPECT_EQ(announced.m_events, std::vector<std::string>(1, "modified(16,null) isModified=1"));
	EXPECT_EQ(stack.count(), steps + 1);
	EXPECT_EQ(stack.undoText(), "Construction sketch modified");
	EXPECT_TRUE(m_window->windowTitle().endsWith("sketch.h6p*")) << m_window->windowTitle().toStdString();
	ASSERT_TRUE(reportSettings().hasSketchSettings(EDITOR_SKETCH, 0));
	// A copy, needed as the reference value for the redo and for the second undo further down,
	// when the settings object has changed.
	const V2D::ConstructionViewSettings stored = reportSettings().sketchSettings(EDITOR_SKETCH, 0);
	EXPECT_TRUE(stored.m_sceneOptions.m_gridVisible);
	EXPECT_TRUE(stored.m_measurementChainProperties == V2D::MeasurementChainProperties());
	// no other sketch got settings
	EXPECT_EQ(reportSettings().m_sketchSettings.size(), 1u);

	// undo gives the sketch its former state (no settings of its own), redo the stored ones
	stack.undo();
	// Undo removes the entry altogether instead of leaving default settings behind. It is
	// announced as well, which makes two events.
	EXPECT_FALSE(reportSettings().hasSketchSettings(EDITOR_SKETCH, 0));
	EXPECT_EQ(announced.m_events.size(), 2u);
	stack.redo();
	EXPECT_TRUE(reportSettings().sketchSettings(EDITOR_SKETCH, 0) == stored);

	// the next export shows the stored settings
	script.add([&](QWidget * w) {
		if (V2D::Sketch2DDialog * d = sketchDialog(w))
			gridShown = d->gridVisible();
		test::closeModal(w);
	});
	triggerSketchExport();
	ASSERT_EQ(script.count(), 4) << script.classes();
	EXPECT_TRUE(gridShown);
	// The third event belongs to the redo. The export that was looked at and closed adds none.
	EXPECT_EQ(announced.m_events.size(), 3u);

	// a second change: undo returns to the first one
	script.add([&](QWidget * w) {
		if (V2D::Sketch2DDialog * d = sketchDialog(w)) {
			d->sketchWidget()->onToggleGrid(false);
			d->accept();
		}
		else {
			test::closeModal(w);
		}
	});
	triggerSketchExport();
	ASSERT_EQ(script.count(), 5) << script.classes();
	// Switching the grid off again does not remove the entry: the sketch keeps settings of its
	// own, now with the grid hidden. The undo below therefore leads back to the first stored state
	// and not to the state without settings.
	EXPECT_FALSE(reportSettings().sketchSettings(EDITOR_SKETCH, 0).m_sceneOptions.m_gridVisible);
	stack.undo();
	EXPECT_TRUE(reportSettings().sketchSettings(EDITOR_SKETCH, 0) == stored);
}


TEST_F(ConstructionExportTest, SketchExportWithAnUnknownOutputQuantityOpensNoDialog) {
	setGrid(project(), { 0.1, 0.2 }, { 0.3, 0.4 }, { 1.0 });
	HYGRION::OutputFile output;
	output.m_name = "Odd";
	output.m_quantity = "NoSuchQuantity";
	project().m_outputs.m_outputDefinitions.push_back(output);
	replaceProject();
	test::ModalScript script;
	std::string where;
	// The slot is called directly and not through its action, so the exception reaches
	// exceptionText() without having to pass through Qt's signal delivery.
	EXPECT_EQ(test::exceptionText([this]() { m_widget->on_actionExportSketch_triggered(); }, &where),
			  "Unknown or undefined quantity 'NoSuchQuantity' (check/regenerate quantity list).");
	EXPECT_EQ(where, "[Quantity::firstQuantityWithName]");
	// The quantity is looked up before a window opens, so the script has seen nothing.
	EXPECT_EQ(script.count(), 0) << script.classes();
}


TEST_F(ConstructionExportTest, MaterialTableOnTheClipboard) {
	const QString data = QString(HYGRION_TEST_DATA_DIR);
	const QString brick = data + "/materials/brick_hygrothermal_7.m6";
	const QString wool = data + "/app/material_table/mineral_wool.m6";
	const QString truncated = data + "/app/material_table/truncated.m6";
	// The reference is used again at the end of the test, after replaceProject(), and so relies on
	// the project object staying in place.
	std::vector<HYGRION::MaterialReference> & refs = project().m_materials.m_materialReferences;
	refs.clear();
	for (const QString & path : { brick, wool, data + "/app/material_table/missing.m6", truncated, brick,
								  QString("${Nobody}/wool.m6") }) {
		HYGRION::MaterialReference ref;
		// The display name is set to a text that the expected table lacks. Names come from the
		// material files, or from the path where a file gives no material.
		ref.m_displayName = "Reference names are not written";
		ref.m_filename = KOR::Path(path.toStdString());
		refs.push_back(ref);
	}
	replaceProject();

	// The two expected lines of a locale. Numbers appear as the material file gives them, without
	// conversion: 850 for the brick in J/kgK and 0.85 for the wool in kJ/kgK.
	struct Case {
		QLocale		m_locale;
		QString		m_brick;
		QString		m_wool;
	};
	// brick: every column set, heat capacity given in J/kgK; wool: heat capacity in kJ/kgK, no
	// Theta80, ThetaEff, Aw or Kleff, quotes in its name
	const Case cases[] = {
		{ QLocale::c(), "\"Brick\";1800;0.6;850;10;0.005;0.28;0.3;0.2;1e-08\n",
		  "\"Mineral wool \"\"WLS 035\"\"\";30;0.0365;0.85;1.3;No;No;0.95;No;No\n" },
		{ QLocale(QLocale::German, QLocale::Germany), "\"Brick\";1800;0,6;850;10;0,005;0,28;0,3;0,2;1E-08\n",
		  "\"Mineral wool \"\"WLS 035\"\"\";30;0,0365;0,85;1,3;No;No;0,95;No;No\n" },
	};
	// A default-constructed QLocale is the current default locale, so this keeps the one to go
	// back to.
	const QLocale saved;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_locale.name().toStdString());
		QLocale::setDefault(c.m_locale);
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		action("actionExportMaterialTable")->trigger();
		// Restored before the first ASSERT, which may leave the test early and would otherwise
		// hand the German locale on to the tests that follow.
		QLocale::setDefault(saved);
		ASSERT_EQ(script.count(), 1) << script.classes();
		EXPECT_EQ(script.m_seen[0].m_title, "");
		EXPECT_EQ(script.m_seen[0].m_text, "Material information send to clipboard.");
		// the missing file gives no line, the unreadable one and the unresolved path ten fields
		EXPECT_EQ(QApplication::clipboard()->text(),
				  "Name;Density;Lambda;HeatCapacity;My;Theta80;ThetaEff;ThetaPor;Aw;Kleff\n" + c.m_brick + c.m_wool
				  + "\"" + truncated + "\";;Not valid;;;;;;;\n" + c.m_brick + "\"${Nobody}/wool.m6\";;Not valid;;;;;;;\n");
	}

	// without references the header alone, and the box all the same
	refs.clear();
	replaceProject();
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	action("actionExportMaterialTable")->trigger();
	EXPECT_EQ(script.count(), 1) << script.classes();
	EXPECT_EQ(QApplication::clipboard()->text(), "Name;Density;Lambda;HeatCapacity;My;Theta80;ThetaEff;ThetaPor;Aw;Kleff\n");
}
