/*
 * Drives the whole new project assistant, from its page order and field defaults to the project it
 * delivers. Most tests hand runWizard() a script that clicks through the pages, and some pass a
 * seed with imported data that presets them. Values noted inside a script are compared after the
 * dialog has closed. The cases cover finishing, cancelling on each page, handing materials from
 * the materials page to the geometry page, and the project handler, which takes over a project
 * only from a finished assistant. The last test checks the dialog's width against the screen and
 * needs no databases.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>

#include "HyrMaterialDBWidget.h"
#include "HyrNewProjectWPGeometry.h"
#include "HyrNewProjectWPInfo.h"
#include "HyrNewProjectWPInterfaces.h"
#include "HyrNewProjectWPMaterials.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrProjectHandler.h"
#include "WizardTestSupport.h"

namespace {

using test::click;

/*! The assistant over the fixture's databases. */
class NewProjectWizard : public test::WizardFixture {
protected:
	// The page ids are fixed numbers here. qobject_cast returns null if another class stands at
	// that id, so reordering the pages means changing these helpers too.
	HyrNewProjectWPMaterials * materialsPage(HyrNewProjectWizardDialog & w) const {
		return qobject_cast<HyrNewProjectWPMaterials *>(w.page(4));
	}
	HyrNewProjectWPGeometry * geometryPage(HyrNewProjectWizardDialog & w) const {
		return qobject_cast<HyrNewProjectWPGeometry *>(w.page(5));
	}

	/*! Layer material names of the geometry page. */
	static std::vector<std::string> layerMaterials(const HyrNewProjectWPGeometry * page) {
		// Names are kept per layer, in layer order and with repeats, so a material used twice
		// appears twice.
		std::vector<std::string> names;
		for (const HyrNewProjectLayer & layer : page->layers())
			names.push_back(layer.m_materialName);
		return names;
	}
	static std::vector<std::string> names(const std::vector<HYGRION::MaterialReference> & refs) {
		std::vector<std::string> n;
		for (const HYGRION::MaterialReference & ref : refs)
			n.push_back(ref.m_displayName);
		return n;
	}
};

} // namespace


TEST_F(NewProjectWizard, PagesTitlesWatermarkAndFields) {
	HyrNewProjectWizardDialog wizard(m_window.get());
	EXPECT_EQ(wizard.windowTitle(), "New Project Assistant");
	EXPECT_EQ(wizard.wizardStyle(), QWizard::ModernStyle);
	// Both arrays are indexed by page id, so an inserted page has to be added to each at the same
	// place.
	const char * const TITLES[] = { "New project", "Project information", "Calculation setup",
		"Select location and climatic data", "Material setup", "Geometry setup", "Setup predefined interfaces",
		"Setup predefined outputs", "Setup predefined assessments" };
	const char * const CLASSES[] = { "QWizardPage", "HyrNewProjectWPInfo", "HyrNewProjectWPCalculationType",
		"HyrNewProjectWPLocation", "HyrNewProjectWPMaterials", "HyrNewProjectWPGeometry", "HyrNewProjectWPInterfaces",
		"HyrNewProjectWPOutputs", "HyrNewProjectWPAssessments" };
	EXPECT_EQ(wizard.pageIds(), QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
	// A pixmap whose resource cannot be loaded yields a null image. This is ruled out first, since
	// otherwise the pages could match it by having no watermark either.
	const QImage watermark = QPixmap(HyrNewProjectWizardDialog::WATERMARK).toImage();
	ASSERT_FALSE(watermark.isNull());
	EXPECT_EQ(watermark.size(), QSize(128, 600));
	for (int id = 0; id < 9; ++id) {
		SCOPED_TRACE(id);
		ASSERT_NE(wizard.page(id), nullptr);
		EXPECT_EQ(wizard.page(id)->title(), TITLES[id]);
		EXPECT_STREQ(wizard.page(id)->metaObject()->className(), CLASSES[id]);
		// Images are compared by content, so it does not matter whether the pages share one
		// pixmap.
		EXPECT_EQ(wizard.page(id)->pixmap(QWizard::WatermarkPixmap).toImage(), watermark);
		// linear navigation
		EXPECT_EQ(wizard.page(id)->nextId(), id < 8 ? id + 1 : -1);
	}
	// the fields through which the pages read each other's choices, with their defaults
	EXPECT_FALSE(wizard.field("thermalCalculation").toBool());
	EXPECT_TRUE(wizard.field("hygrothermalCalculation").toBool());
	EXPECT_FALSE(wizard.field("locationSetType").toBool());
	// Type 0 is the wall, the first entry of the combo box checked below.
	EXPECT_EQ(wizard.field("geometryType").toInt(), 0);
	EXPECT_EQ(wizard.field("columnCount").toInt(), 1);
	EXPECT_EQ(wizard.field("rowCount").toInt(), 1);
	EXPECT_TRUE(wizard.field("createDiscretisation").toBool());
	EXPECT_TRUE(wizard.field("leftIsOutside").toBool());
	const QStringList types = { "1D Vertical (Wall)", "1D Horizontal (Floor/Ceiling/Roof)", "2D (Cartesian Grid)",
								"3D (Cartesian Grid)", "2D Rotation-Symmetric", "3D Rotation-Symmetric" };
	QComboBox * typeBox = wizard.page(5)->findChild<QComboBox *>("comboBoxGeometryType");
	ASSERT_EQ(typeBox->count(), 6);
	for (int i = 0; i < 6; ++i) {
		EXPECT_EQ(typeBox->itemText(i), types[i]);
		// The type number is stored as item data and equals the index. The seeds and the tests by
		// type rely on these numbers, so the order of the entries matters.
		EXPECT_EQ(typeBox->itemData(i).toInt(), i);
	}
}


TEST_F(NewProjectWizard, FinishWithDefaultsAndNoLocationData) {
	HyrNewProjectWizardDialog wizard(m_window.get());
	HYGRION::Project project;
	// Holds whether Next was enabled on the materials page, first without and then with a
	// material.
	std::vector<bool> nextOnMaterials;
	QString description;
	// An ASSERT inside the script leaves only the lambda, not the test, so the outcome is checked
	// again after the run. The locals are captured by reference to bring values out.
	const bool accepted = test::runWizard(wizard, project, [&](HyrNewProjectWizardDialog & w) {
		EXPECT_TRUE(click(w, QWizard::NextButton));
		// a description with formatting and a non-ASCII letter
		QtVela::RichTextEditWidget * editor = w.currentPage()->findChild<QtVela::RichTextEditWidget *>("widget");
		editor->m_textEdit->setHtml("<p>Wand mit <b>Dämmung</b></p>");
		// Read back from the page, because the text editor rewrites the HTML it is given: <b>
		// comes out as a span with font-weight:700. The literal above would therefore not match
		// the stored comment.
		description = qobject_cast<HyrNewProjectWPInfo *>(w.currentPage())->descriptionHtml();
		EXPECT_TRUE(click(w, QWizard::NextButton));
		EXPECT_TRUE(click(w, QWizard::NextButton));
		ASSERT_EQ(w.currentId(), 3);
		// no climate in the databases: Next is refused until "No location data" is chosen
		EXPECT_TRUE(click(w, QWizard::NextButton));
		// The click itself succeeds, as the button is enabled here. It is the page that refuses to
		// be left, so the id stays 3.
		EXPECT_EQ(w.currentId(), 3);
		w.currentPage()->findChild<QRadioButton *>("radioButtonNoClimateData")->click();
		EXPECT_TRUE(click(w, QWizard::NextButton));
		ASSERT_EQ(w.currentId(), 4);
		nextOnMaterials.push_back(w.button(QWizard::NextButton)->isEnabled());
		// Adds the material through the page's own method, without opening the database dialog.
		materialsPage(w)->materialAdded(brick());
		nextOnMaterials.push_back(w.button(QWizard::NextButton)->isEnabled());
		// One click per page, from 5 up to the last page, 8, where the assistant is finished.
		for (int id = 5; id <= 8; ++id) {
			EXPECT_TRUE(click(w, QWizard::NextButton));
			EXPECT_EQ(w.currentId(), id);
		}
		EXPECT_TRUE(click(w, QWizard::FinishButton));
	});
	ASSERT_TRUE(accepted);
	EXPECT_EQ(nextOnMaterials, std::vector<bool>({ false, true }));
	// the editor's HTML, as UTF-8
	EXPECT_TRUE(description.contains("font-weight:700;\">Dämmung</span>")) << description.toStdString();
	// The comment is a plain byte string, so the ä has to arrive as its two UTF-8 bytes.
	EXPECT_EQ(project.m_comment, description.toUtf8().toStdString());

	const HYGRION::Init & init = project.m_init;
	EXPECT_EQ(init.m_balanceEquationModule, "BEHeatMoisture");
	EXPECT_EQ(init.m_intPara[HYGRION::Init::SIP_START_YEAR].name, "StartYear");
	EXPECT_EQ(init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, 2020);
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_START].name, "Start");
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_START].value, 0);
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_START].IO_unit.name(), "s");
	// The end stays unset, because the simulated time is given by start and duration.
	EXPECT_TRUE(init.m_interval.m_para[HYGRION::Interval::P_END].name.empty());
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_DURATION].name, "Duration");
	// Five years of 365 days in seconds: 5 * 365 * 86400 = 157680000. The unit "a" affects only
	// how the value is shown.
	EXPECT_DOUBLE_EQ(init.m_interval.m_para[HYGRION::Interval::P_DURATION].value, 157680000);
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_DURATION].IO_unit.name(), "a");
	EXPECT_FALSE(init.m_climateDataFilePath.isValid());
	EXPECT_EQ(init.m_para[HYGRION::Init::SP_ALBEDO].name, "Albedo");
	EXPECT_DOUBLE_EQ(init.m_para[HYGRION::Init::SP_ALBEDO].value, 0.2);
	EXPECT_EQ(init.m_para[HYGRION::Init::SP_ALBEDO].IO_unit.name(), "---");
	const KOR::Flag & reinit = init.m_solverSettings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC];
	EXPECT_EQ(reinit.m_name, "EnableAutoIntegratorReinitHeuristic");
	// Named but false: the heuristic is switched off explicitly, which differs from a flag that
	// was never set.
	EXPECT_FALSE(reinit.m_state);
	EXPECT_EQ(names(project.m_materials.m_materialReferences), std::vector<std::string>({ "Brick [7]" }));
	// nothing remembered without a climate
	EXPECT_TRUE(settings().m_propertyMap.value(HyrSettings::PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION).toString().isEmpty());
	// the project can be written
	EXPECT_EQ(test::projectText(project).find("cannot be written"), std::string::npos);
}


TEST_F(NewProjectWizard, GeometryTypeDecidesTheIntegratorFlag) {
	for (int type = 0; type < 6; ++type) {
		SCOPED_TRACE(type);
		HyrWizardSeed seed;
		seed.m_geometryType = type;
		HyrNewProjectWizardDialog wizard(m_window.get());
		HYGRION::Project project;
		// Accepted straight from the start page, so the seed alone decides the geometry type. The
		// seed is passed to runWizard() here instead of being set on the wizard beforehand.
		ASSERT_TRUE(test::runWizard(wizard, project, [](HyrNewProjectWizardDialog & w) { w.accept(); }, &seed));
		EXPECT_EQ(wizard.field("geometryType").toInt(), type);
		const KOR::Flag & reinit = project.m_init.m_solverSettings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC];
		// Copied by value, because the project it is taken from is a temporary that ends with this
		// statement.
		const KOR::Flag untouched = HYGRION::Project().m_init.m_solverSettings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC];
		// Only the two 1D types, 0 and 1, write the flag.
		if (type <= 1) {
			EXPECT_EQ(reinit.m_name, "EnableAutoIntegratorReinitHeuristic");
			EXPECT_FALSE(reinit.m_state);
		}
		else {
			// as in a default-constructed project
			EXPECT_EQ(reinit, untouched);
		}
	}
}


TEST_F(NewProjectWizard, CancelOnAnyPageLeavesTheProjectUnchanged) {
	// The text of an empty project, against which the project of each cancelled run is compared.
	const std::string untouched = test::projectText(HYGRION::Project());
	// The page on which Cancel is clicked: 0 cancels at once, 8 only after all the other pages
	// were passed.
	for (int last = 0; last <= 8; ++last) {
		SCOPED_TRACE(last);
		HyrNewProjectWizardDialog wizard(m_window.get());
		HYGRION::Project project;
		const bool accepted = test::runWizard(wizard, project, [last, this](HyrNewProjectWizardDialog & w) {
			// edits on the way
			for (int id = 0; id < last; ++id) {
				// The edits on pages 1 and 2 only give Cancel something to discard. Those on pages
				// 3 and 4 are also needed to get on, since Next is refused without a choice of
				// climate and disabled without a material.
				if (id == 1)
					w.currentPage()->findChild<QtVela::RichTextEditWidget *>("widget")->m_textEdit->setHtml("<b>x</b>");
				if (id == 2)
					w.currentPage()->findChild<QRadioButton *>("radioButtonPureThermal")->click();
				if (id == 3)
					w.currentPage()->findChild<QRadioButton *>("radioButtonNoClimateData")->click();
				if (id == 4)
					materialsPage(w)->materialAdded(brick());
				ASSERT_TRUE(click(w, QWizard::NextButton));
			}
			ASSERT_EQ(w.currentId(), last);
			EXPECT_TRUE(click(w, QWizard::CancelButton));
		});
		EXPECT_FALSE(accepted);
		EXPECT_EQ(test::projectText(project), untouched);
		// Cancelling must not leave a remembered location in the settings either, so the key
		// itself has to be absent.
		EXPECT_FALSE(settings().m_propertyMap.contains(HyrSettings::PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION));
	}

	// the handler discards it: still no project, nothing announced
	HyrProjectHandler & handler = m_window->projectHandler();
	// Created before both runs and shared by them, so the final list also proves that the
	// cancelled run announced nothing.
	test::HandlerSignals sent(handler);
	{
		// Each script lives in its own block, so the first one is gone before the second is set
		// up.
		test::ModalScript script({ test::cancel() });
		EXPECT_FALSE(handler.newProject(m_window.get()));
		EXPECT_EQ(script.classes(), "HyrNewProjectWizardDialog");
	}
	EXPECT_FALSE(handler.isValid());
	EXPECT_TRUE(sent.m_events.empty());
	// finished: taken over and announced as a whole new project
	{
		test::ModalScript script({ test::finishNewProjectWizard() });
		EXPECT_TRUE(handler.newProject(m_window.get()));
	}
	ASSERT_TRUE(handler.isValid());
	EXPECT_EQ(handler.project().m_init.m_balanceEquationModule, "BEHeatMoisture");
	// The order counts: the change is announced before the actions are updated, and each is sent
	// once.
	EXPECT_EQ(sent.m_events, std::vector<std::string>({ "modified(16711681,null) isModified=1", "updateActions" }));
}


TEST_F(NewProjectWizard, MaterialsReachTheGeometryPageAfterTheMaterialsPage) {
	HyrWizardSeed seed;
	seed.m_geometryType = 0;
	// The layers refer to their material by its display name. "Old brick" is used twice, so
	// replacing that material has to change the first and the third layer.
	seed.m_layers = { HyrNewProjectLayer(0.24, "Old brick"), HyrNewProjectLayer(0.1, "Mineral wool"),
					  HyrNewProjectLayer(0.015, "Old brick") };
	HyrWizardSeedMaterial oldBrick;
	oldBrick.m_name = "Altziegel";
	// The display name, not the name "Altziegel" set above, is what links this material to the
	// layers.
	oldBrick.m_materialReference = test::materialReference("Old brick", "/elsewhere/old_brick.m6");
	HyrWizardSeedMaterial wool;
	wool.m_sourceId = 7;
	wool.m_materialReference = brick();
	wool.m_materialReference.m_displayName = "Mineral wool";
	seed.m_materials = { oldBrick, wool };

	HyrNewProjectWizardDialog wizard(m_window.get());
	// Stays valid for the whole test, as the page belongs to the wizard declared above it.
	HyrNewProjectWPGeometry * geometry = geometryPage(wizard);
	wizard.setImportedData(seed);
	// the materials page was not visited: nothing is handed over
	wizard.onChangedId(5);
	EXPECT_TRUE(geometry->materials().empty());
	// The layers come directly from the seed, so they are present although the page knows no
	// materials yet.
	EXPECT_EQ(layerMaterials(geometry), std::vector<std::string>({ "Old brick", "Mineral wool", "Old brick" }));

	std::vector<std::vector<std::string>> seen;	// geometry page materials, then layer materials
	HYGRION::Project project;
	const bool accepted = test::runWizard(wizard, project, [&](HyrNewProjectWizardDialog & w) {
		// Three clicks lead from page 0 to the location page, 3.
		for (int id = 0; id < 3; ++id)
			click(w, QWizard::NextButton);
		ASSERT_EQ(w.currentId(), 3);
		EXPECT_TRUE(geometry->materials().empty());
		w.currentPage()->findChild<QRadioButton *>("radioButtonNoClimateData")->click();
		click(w, QWizard::NextButton);
		ASSERT_EQ(w.currentId(), 4);
		// the first imported row is replaced through the database dialog (answered below)
		emit w.currentPage()->findChild<QTableWidget *>("tableWidgetMaterials")->cellDoubleClicked(0, 1);
		ASSERT_TRUE(click(w, QWizard::NextButton));
		ASSERT_EQ(w.currentId(), 5);
		seen.push_back(names(geometry->materials()));
		seen.push_back(layerMaterials(geometry));
		// a material added to the list later reaches the geometry page when it is entered again
		ASSERT_TRUE(click(w, QWizard::NextButton));
		materialsPage(w)->materialAdded(clay());
		// Still two on page 6: an added material is handed over only when the geometry page is
		// entered, not when the list changes.
		EXPECT_EQ(geometry->materials().size(), 2u);
		ASSERT_TRUE(click(w, QWizard::BackButton));
		ASSERT_EQ(w.currentId(), 5);
		seen.push_back(names(geometry->materials()));
		// and when it is entered from the materials page again
		ASSERT_TRUE(click(w, QWizard::BackButton));
		materialsPage(w)->materialAdded(foil());
		ASSERT_TRUE(click(w, QWizard::NextButton));
		seen.push_back(names(geometry->materials()));
		EXPECT_TRUE(click(w, QWizard::CancelButton));
	}, &seed, { [](QWidget * d) {
		// Answers the dialog opened by the double click: clay is sent as the chosen material and
		// the dialog is then closed. Any other dialog is just closed, so that it cannot block the
		// run.
		if (HyrMaterialDBWidget * dialog = qobject_cast<HyrMaterialDBWidget *>(d))
			emit dialog->materialAddedFromDB(clay());
		test::closeModal(d);
	} });
	EXPECT_FALSE(accepted);
	// An ASSERT, because a script that stopped early would have left fewer entries than are
	// indexed below.
	ASSERT_EQ(seen.size(), 4u);
	// The replacing material takes the place of the old one, so the order of the list is kept.
	EXPECT_EQ(seen[0], std::vector<std::string>({ "Clay plaster [10001]", "Mineral wool" }));
	// layers of the replaced material show the replacing one
	EXPECT_EQ(seen[1], std::vector<std::string>({ "Clay plaster [10001]", "Mineral wool", "Clay plaster [10001]" }));
	EXPECT_EQ(seen[2], std::vector<std::string>({ "Clay plaster [10001]", "Mineral wool", "Clay plaster [10001]" }));
	EXPECT_EQ(seen[3], std::vector<std::string>({ "Clay plaster [10001]", "Mineral wool", "Clay plaster [10001]",
												  "Foil [8]" }));
}


TEST_F(NewProjectWizard, SeedPresetsThePages) {
	struct Case {
		const char *	m_title;
		bool			m_hygrothermal;
		int				m_geometryType;
		unsigned int	m_layers;
		int				m_columns;
		int				m_rows;
		bool			m_leftIsOutside;
	};
	// For a wall the layers set the column count, for a floor the row count, and the other count
	// is 1. In 2D the three layers leave both at 1.
	const Case CASES[] = {
		{ "wall of five layers", true, 0, 5, 5, 1, true },
		{ "floor of four layers", false, 1, 4, 1, 4, false },
		{ "2D: counts stay", true, 2, 3, 1, 1, true },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		HyrWizardSeed seed;
		seed.m_description = "Imported from <i>wall.v2p</i>";
		seed.m_hygrothermal = c.m_hygrothermal;
		seed.m_location.m_noClimateData = true;
		seed.m_materials = { HyrWizardSeedMaterial() };
		seed.m_materials[0].m_sourceId = 7;
		seed.m_materials[0].m_materialReference = brick();
		seed.m_geometryType = c.m_geometryType;
		// The thicknesses grow by 0.1 per layer, so the last of five layers is 0.5 thick. A
		// changed order or a lost layer would show in the check of the last one.
		for (unsigned int i = 0; i < c.m_layers; ++i)
			seed.m_layers.push_back(HyrNewProjectLayer(0.1 * (i + 1), "Brick [7]"));
		seed.m_leftIsOutside = c.m_leftIsOutside;

		HyrNewProjectWizardDialog wizard(m_window.get());
		// Set directly, so the presets can be checked on the pages before the dialog is run.
		wizard.setImportedData(seed);
		HyrNewProjectWPInfo * info = qobject_cast<HyrNewProjectWPInfo *>(wizard.page(1));
		// The markup has to be interpreted, not shown: the plain text has no tags, and the italics
		// appear in the HTML checked next.
		EXPECT_EQ(info->findChild<QtVela::RichTextEditWidget *>("widget")->m_textEdit->toPlainText(), "Imported from wall.v2p");
		EXPECT_TRUE(info->descriptionHtml().contains("font-style:italic;\">wall.v2p</span>"));
		EXPECT_EQ(wizard.field("thermalCalculation").toBool(), !c.m_hygrothermal);
		// The field is true when no climate data is wanted, as set in the seed above.
		EXPECT_TRUE(wizard.field("locationSetType").toBool());
		EXPECT_EQ(names(materialsPage(wizard)->materialReferences()), std::vector<std::string>({ "Brick [7]" }));
		EXPECT_TRUE(materialsPage(wizard)->isComplete());
		EXPECT_EQ(wizard.field("geometryType").toInt(), c.m_geometryType);
		EXPECT_EQ(wizard.field("columnCount").toInt(), c.m_columns);
		EXPECT_EQ(wizard.field("rowCount").toInt(), c.m_rows);
		ASSERT_EQ(geometryPage(wizard)->layers().size(), c.m_layers);
		EXPECT_DOUBLE_EQ(geometryPage(wizard)->layers().back().m_thickness, 0.1 * c.m_layers);
		const HyrNewProjectWPInterfaces * interfaces = qobject_cast<HyrNewProjectWPInterfaces *>(wizard.page(6));
		// A separate query is needed, because an imported "false" could not be told from no import
		// by the value alone.
		EXPECT_TRUE(interfaces->hasImportedLeftIsOutside());
		EXPECT_EQ(interfaces->importedLeftIsOutside(), c.m_leftIsOutside);

		// finished at once: the presets are what the project receives
		HYGRION::Project project;
		// Runs the same wizard without passing the seed again, so the presets have to survive the
		// start of the dialog. No page after the first is visited.
		ASSERT_TRUE(test::runWizard(wizard, project, [](HyrNewProjectWizardDialog & w) { w.accept(); }));
		EXPECT_EQ(project.m_init.m_balanceEquationModule, c.m_hygrothermal ? "BEHeatMoisture" : "BEHeat");
		EXPECT_FALSE(project.m_init.m_climateDataFilePath.isValid());
		EXPECT_EQ(names(project.m_materials.m_materialReferences), std::vector<std::string>({ "Brick [7]" }));
		// fromStdString() reads the bytes as UTF-8, the encoding in which the comment was stored.
		EXPECT_EQ(QString::fromStdString(project.m_comment), info->descriptionHtml());
	}
}


TEST(NewProjectWizardScreen, MinimumWidthIsHalfTheScreen) {
	// Used without the fixture, this test has to provide the settings itself, before the wizard is
	// created.
	test::SettingsScope settings;
	QScreen * screen = QGuiApplication::primaryScreen();
	ASSERT_NE(screen, nullptr);
	const int available = screen->availableGeometry().width();
	// the run with a screen of 1920 pixels is registered with the variable set
	const char * wide = std::getenv("HYGRION_TEST_SCREEN_WIDTH");
	// Without the variable, the width is only compared with whatever screen is present.
	if (wide != nullptr) {
		EXPECT_EQ(available, std::atoi(wide));
	}
	HyrNewProjectWizardDialog wizard;
	// Integer division: 1920 pixels give 960, and an odd width is rounded down.
	EXPECT_EQ(wizard.minimumWidth(), available / 2);
	wizard.show();
	// The pages may need more room than the minimum, so the shown width is only bounded from
	// below.
	EXPECT_GE(wizard.width(), available / 2);
	if (wide != nullptr) {
		EXPECT_GE(wizard.width(), 960);
	}
}
