/*
 * Loads materials into the editing widget, operates its inputs and compares what they show with
 * the material, the check results and the derived ratios. Materials come from test files or from
 * short section texts, and the child inputs are found by their object names. gtest builds a new
 * fixture for each test, but the cases of a loop share one widget, so they also show that nothing
 * of the previous material stays behind. Expected states are read from the inputs themselves, for
 * example from item data, style sheets and single pixels.
 */
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtVela_Style.h>

#include "HyrMaterialChartTableWidget.h"
#include "HyrMaterialGrading.h"
#include "MaterialEditorFixture.h"

namespace {

typedef HyrMaterialChartTableWidget MCTW;
typedef MM::ErrorOrWarning EW;

/*! The items of a combo box as "text=data". */
std::vector<std::string> comboItems(QComboBox * combo) {
	// Text and data are joined so that one comparison covers both along with the order of the
	// items. An item without data would end right after the equals sign.
	std::vector<std::string> items;
	for (int i = 0; i < combo->count(); ++i)
		items.push_back(combo->itemText(i).toStdString() + "=" + combo->itemData(i).toString().toStdString());
	return items;
}

/*! Base parameters after an identification with the flags. */
std::string baseSections(const std::string & flags, const std::string & transport) {
	// Empty flags leave out the FLAGS line altogether. The transport text is appended behind
	// LAMBDA within the same section, so it has to consist of complete lines; it may go on with
	// further sections, as FlagClickRedrawsCheckAndKirchhoffPotential does.
	return "[IDENTIFICATION]\n  NAME = en: Test material\n" + (flags.empty() ? std::string() : "  FLAGS = " + flags + "\n")
		+ "\n[STORAGE_BASE_PARAMETERS]\n  RHO = 1500 kg/m3\n  CE = 1000 J/kgK\n"
		+ "\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n" + transport;
}

} // namespace

using test::MaterialEditorTest;


TEST_F(MaterialEditorTest, ConstructorFillsEverySelector) {
	EXPECT_EQ(comboItems(combo("comboBoxSamplingMethod")),
			  (std::vector<std::string>{ "Unknown=0", "S_CAST_CUT_PRODUCER=1", "S_CAST_PRODUCER=2", "S_CAST_CUT_KOR=3", "S_CAST_KOR=4" }));
	// The data differ from the item index here: the first item has index 0 but data -1. The same
	// holds for the function types below, where the first item carries 20, so a selection has to
	// be read through its data.
	EXPECT_EQ(comboItems(combo("comboBoxFrostDamageCheck")), (std::vector<std::string>{ "Not possible=-1", "Possible=0" }));
	EXPECT_EQ(comboItems(combo("comboBoxHatchingType")),
			  (std::vector<std::string>{ "Ground=0", "Gravel=1", "Sand=2", "ConcreteNotReinforced=3", "ConcreteReinforced=4",
										 "Masonry=5", "WoodTransverseToFibre=6", "WoodLongitudinal=7", "Metal=8",
										 "MortarPlaster=9", "Insulation=10", "SealingFoil=11", "Sealant=12", "None=13" }));
	EXPECT_EQ(comboItems(combo("comboBoxCategoryFirst")),
			  (std::vector<std::string>{ "Coating=0", "Plaster and mortar=1", "Building brick=2", "Natural stones=3",
										 "Concrete containing building materials=4", "Insulation materials=5", "Building boards=6",
										 "Timber=7", "Natural materials=8", "Soil=9", "Cladding panels and ceramic tiles=10",
										 "Foils and waterproofing products=11", "Miscellaneous=12", "Unknown=13" }));
	EXPECT_EQ(comboItems(combo("comboBoxThermalTransportType")),
			  (std::vector<std::string>{ "No transport=20", "Moisture-dependent: linear=2", "Moisture-dependent spline=3",
										 "Temperature-dependent spline=4" }));
	EXPECT_EQ(comboItems(combo("comboBoxMoistureStorageType")),
			  (std::vector<std::string>{ "No moisture storage=20", "Moisture retention spline=7", "Sorption isotherm=10" }));
	EXPECT_EQ(comboItems(combo("comboBoxVaporTransportType")),
			  (std::vector<std::string>{ "No vapor transport=20", "Kv moisture-dependent spline=16",
										 "µ relative humidity dependent spline=17", "Kv moisture-dependent: linear=18" }));
	EXPECT_EQ(comboItems(combo("comboBoxLiquidTransportType")),
			  (std::vector<std::string>{ "No liquid transport=20", "Liquid conductivity moisture-dependent spline=13",
										 "Liquid diffusivity moisture-dependent spline=14" }));
	EXPECT_EQ(comboItems(combo("comboBoxAirTransportType")),
			  (std::vector<std::string>{ "No air transport=20", "Moisture dependent linear model=1", "Moisture dependent spline=0" }));
	EXPECT_EQ(comboItems(combo("comboBoxIceCalculationType")),
			  (std::vector<std::string>{ "No ice calculation=20", "Default ice calculation=11", "Given mwu(T) function=12" }));

	QListWidget * dbTypes = child<QListWidget>("listWidgetDBTypes");
	ASSERT_EQ(dbTypes->count(), 23);
	for (int i = 0; i < dbTypes->count(); ++i) {
		// Data and row agree in this list, which is why LoadsTheBrickWithAllSections can address
		// the items by row.
		EXPECT_EQ(dbTypes->item(i)->data(Qt::UserRole).toInt(), i);
		EXPECT_EQ(dbTypes->item(i)->checkState(), Qt::Unchecked);
		EXPECT_TRUE(dbTypes->item(i)->flags() & Qt::ItemIsUserCheckable);
	}
	// A QSpinBox starts with the range 0 to 99. Without the wider range -1 would be raised to 0
	// and larger numbers cut to 99, and a later store would write the altered value.
	for (const char * name : { "spinBoxDeprecatedState", "spinBoxAquisitionID" }) {
		EXPECT_EQ(spinBox(name)->minimum(), -1) << name;
		EXPECT_EQ(spinBox(name)->maximum(), 999999999) << name;
	}
	EXPECT_EQ(spinBox("spinBoxQualityFlags")->minimum(), 0);
	EXPECT_EQ(languageEdit("widgetMaterialName")->m_dialogTitle.toStdString(), "Material name");
	EXPECT_EQ(languageEdit("widgetMaterialSource")->m_dialogTitle.toStdString(), "Material data source");
	EXPECT_EQ(languageEdit("widgetUpdates")->m_dialogTitle.toStdString(), "Updates");
	EXPECT_TRUE(table()->verticalHeader()->isHidden());
	// The new widget opens on tab 1, whereas loading a material switches to tab 0.
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 1);
	EXPECT_EQ(child<QTabWidget>("tabWidget")->count(), 10);
	EXPECT_EQ(child<QTabWidget>("tabWidgetComment")->currentIndex(), 0);
	// -1 stands for a ratio that cannot be formed, here because no material has been loaded yet.
	EXPECT_EQ(m_widget.awKleffRatio(), -1);
	EXPECT_EQ(m_widget.awDleffRatio(), -1);
}


TEST_F(MaterialEditorTest, LoadsTheBrickWithAllSections) {
	// Moves away from the first tab so that the return to it by load() can be seen further down.
	child<QTabWidget>("tabWidget")->setCurrentIndex(4);
	load(test::readTestMaterial("brick_all_sections_17.m6"), "en");
	EXPECT_EQ(languageLine("widgetMaterialName")->text().toStdString(), "Solid brick");
	EXPECT_EQ(languageLine("widgetMaterialProducer")->text().toStdString(), "Brickworks North");
	const char * const checked[] = { "checkBoxWoodBased", "checkBoxLiquidTransportRequiresGravity" };
	for (const char * name : { "checkBoxWaterTight", "checkBoxVaporTight", "checkBoxAir", "checkBoxAirTight", "checkBoxWood",
							   "checkBoxWoodBased", "checkBoxFoil", "checkBoxLiquid", "checkBoxLiquidTransportRequiresGravity" })
	{
		// One side is turned into a std::string because comparing two character pointers would
		// compare addresses instead of names.
		const bool expected = std::string(name) == checked[0] || std::string(name) == checked[1];
		EXPECT_EQ(checkBox(name)->isChecked(), expected) << name;
	}
	EXPECT_EQ(combo("comboBoxCategoryFirst")->currentText().toStdString(), "Building brick");
	// "14.03.21" is no date of the form dd.MM.yyyy: the edit shows the date that stands for none
	EXPECT_EQ(dateEdit("dateEditNormal")->date(), QDate(2000, 1, 1));
	EXPECT_EQ(dateEdit("dateEditSampling")->date(), QDate(2000, 1, 1));
	EXPECT_EQ(plainText("plainTextEditCommentCurrentLang")->toPlainText().toStdString(), "Sample from batch 7");
	EXPECT_EQ(combo("comboBoxHatchingType")->currentText().toStdString(), "Masonry");
	EXPECT_EQ(spinBox("spinBoxAquisitionID")->value(), 12);
	// The flag word is shown as a plain number: 0x1f is 31, the five lowest bits set.
	EXPECT_EQ(spinBox("spinBoxQualityFlags")->value(), 0x1f);
	QListWidget * dbTypes = child<QListWidget>("listWidgetDBTypes");
	// Both directions are tested: items 3 and 7 must be checked and the remaining 21 must not be.
	for (int i = 0; i < dbTypes->count(); ++i)
		EXPECT_EQ(dbTypes->item(i)->checkState() == Qt::Checked, i == 3 || i == 7) << i;
	EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);
	// AW 0.2 kg/m2s05, KLEFF 1e-8 s: 0.2 / 1e-4
	EXPECT_DOUBLE_EQ(m_widget.awKleffRatio(), 2000);
	EXPECT_EQ(m_widget.awDleffRatio(), -1);
}


// The editor fits its form's size of 1209 x 753 with every section set up: the tall section
// editors scroll within their tabs.
TEST_F(MaterialEditorTest, FitsItsFormSize) {
	// The editable state is set before loading, so the sections are measured as they appear for
	// editing.
	m_widget.setReadOnly(false);
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	checkBox("checkBoxAir")->click();
	// The minimum size hint is the smallest size the layout asks for. A section that did not
	// scroll would raise it above the form's size and force the window to grow.
	EXPECT_LE(m_widget.minimumSizeHint().height(), 753);
	EXPECT_LE(m_widget.minimumSizeHint().width(), 1209);
}


TEST_F(MaterialEditorTest, CheckButtonColourFollowsTheWorstFinding) {
	load(test::readTestMaterial("brick_hygrothermal_7.m6"));
	QPushButton * check = child<QPushButton>("pushButtonCheck");
	struct Case {
		std::vector<EW>	m_results;
		int				m_severity;
		const char *	m_style;
	};
	// The two leading flags together give the severity: neither set is 0, the second alone 1, both
	// 2, and the first alone 3.
	const EW valid(false, false, EW::NO_ERROR, MM::FPT_RHO);
	const EW warning(false, true, EW::MISSING_PARAMETER, MM::FPT_AW);
	const EW potential(true, true, EW::NOT_MONOTONIC, MM::FPT_KL_THETA_L);
	const EW error(true, false, EW::MISSING_PARAMETER, MM::FPT_RHO);
	// The worst finding stands last, in the middle or between milder ones, so taking the first or
	// the last entry would give a wrong colour. In the last case the error is between a 2 and a 1,
	// and 3 wins.
	const std::vector<Case> cases = {
		{ {}, 0, "QPushButton {}" },
		{ { valid }, 0, "QPushButton {}" },
		{ { valid, warning }, 1, "QPushButton {background-color: #0000FF;}" },
		{ { warning, potential, valid }, 2, "QPushButton {background-color: #FFA500;}" },
		{ { potential, error, warning }, 3, "QPushButton {background-color: #FF0000;}" }
	};
	for (const Case & c : cases) {
		// The findings are handed in directly, so the colour does not depend on the material
		// loaded above.
		EXPECT_EQ(m_widget.showCheckResults(c.m_results, false), c.m_severity);
		EXPECT_EQ(check->styleSheet().toStdString(), c.m_style);
	}

	// the check of a material itself: an empty one lacks every base parameter
	EXPECT_EQ(m_widget.checkMaterial(false), HYGRION::maxMaterialCheckSeverity(
		HYGRION::checkMaterialForModel(m_widget.material(), false, false)));
	// checkMaterial() returns the severity and also colours the button by the rule of the cases
	// above: 3 gives #FF0000.
	load(MM::Material());
	EXPECT_EQ(m_widget.checkMaterial(false), 3);
	EXPECT_EQ(check->styleSheet().toStdString(), "QPushButton {background-color: #FF0000;}");
}


TEST_F(MaterialEditorTest, CheckButtonShowsTheReport) {
	load(MM::Material());
	QString report;
	// The script has to exist before the click, because the click does not return until the modal
	// report is closed. It reads the text while the report is open and then accepts it, which lets
	// the test go on.
	test::ModalScript script({ [&report](QWidget * w) {
		report = w->findChild<QTextEdit *>("textEdit")->toPlainText();
		static_cast<QDialog *>(w)->accept();
	} });
	child<QPushButton>("pushButtonCheck")->click();
	EXPECT_EQ(script.classes(), "HyrMaterialErrorOrWarningDialog");
	EXPECT_TRUE(report.contains("Error in base parameter rho (bulk density). No value given.")) << report.toStdString();
}


TEST_F(MaterialEditorTest, FlagBoxesThatChangeTheModelsWriteTheFlagWord) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	const unsigned int loaded = MM::MaterialIdentification::WOOD_BASED | MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY;
	ASSERT_EQ(m_widget.material().m_identification.m_flags, loaded);
	// wood reaches the material only with the next flag click or the store
	checkBox("checkBoxWood")->click();
	EXPECT_EQ(m_widget.material().m_identification.m_flags, loaded);
	// This click writes the state of the boxes as a whole, so the pending WOOD flag arrives
	// together with AIR.
	checkBox("checkBoxAir")->click();
	EXPECT_EQ(m_widget.material().m_identification.m_flags,
			  loaded | MM::MaterialIdentification::WOOD | MM::MaterialIdentification::AIR);
	// air changes which parameters may be typed into: the table follows
	EXPECT_FALSE(table()->item(rowOf(QString(QChar(0x0398)) + "por"), 1)->flags() & Qt::ItemIsEditable);
	// A second click takes the flag back, and the cell must be editable again. The row is looked
	// up anew by its label, whose first letter is the Greek capital theta U+0398, so a rebuilt
	// table does no harm.
	checkBox("checkBoxAir")->click();
	EXPECT_TRUE(table()->item(rowOf(QString(QChar(0x0398)) + "por"), 1)->flags() & Qt::ItemIsEditable);
}


TEST_F(MaterialEditorTest, FlagClickRedrawsCheckAndKirchhoffPotential) {
	load(test::materialFromSections(baseSections("", "  MEW = 10 -\n")
		+ "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.3 0.1 0\n"
		+ "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0 0.3\n  -20 -8\n"));
	MCTW * kirchhoff = child<MCTW>("widgetKirchhoffPotential");
	QPushButton * check = child<QPushButton>("pushButtonCheck");
	// The check never produces this text, so the red found after the click cannot be left over
	// from load().
	check->setStyleSheet("stale");
	// water tight with a Kl(Thetal) function given is an error of the check
	checkBox("checkBoxWaterTight")->click();
	EXPECT_EQ(check->styleSheet().toStdString(), "QPushButton {background-color: #FF0000;}");
	// Red alone could come from some other finding. The search for the pair of water tight flag
	// and Kl(Theta_l) function shows that this conflict is among the findings.
	bool conflict = false;
	for (const EW & r : HYGRION::checkMaterialForModel(m_widget.material(), false, false))
		conflict = conflict || (r.m_item == MM::FPT_FLAG_WATER_TIGHT && r.m_relatedItem == MM::FPT_KL_THETA_L);
	EXPECT_TRUE(conflict);
	EXPECT_EQ(kirchhoff->materialFunctionType(), MCTW::MFT_KirchhoffPotential);
}


TEST_F(MaterialEditorTest, ImagePreviewFindsRelativeNamesBesideTheMaterialFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QImage image(40, 20, QImage::Format_RGB32);
	image.fill(Qt::red);
	ASSERT_TRUE(image.save(dir.filePath("img.png")));
	QLabel * preview = child<QLabel>("labelMaterialImagePreview");

	struct Case {
		std::string	m_materialFile;
		std::string	m_image;
		bool		m_pixmap;
		const char *	m_text;
	};
	const std::vector<Case> cases = {
		{ dir.filePath("mat_1.m6").toStdString(), "img.png", true, "" },
		{ dir.filePath("mat_1.m6").toStdString(), " img.png ", true, "" },
		{ dir.filePath("mat_1.m6").toStdString(), dir.filePath("img.png").toStdString(), true, "" },
		{ dir.filePath("mat_1.m6").toStdString(), "", false, "No image" },
		{ dir.filePath("mat_1.m6").toStdString(), "missing.png", false, "Image cannot be loaded" },
		// without a material file: the working directory, which holds no img.png
		{ "", "img.png", false, "Image cannot be loaded" }
	};
	// Guards the last case, which looks in the working directory: an img.png lying there would be
	// loaded and the expected text would not appear.
	ASSERT_FALSE(QFileInfo::exists("img.png"));
	for (const Case & c : cases) {
		MM::Material m;
		// mat_1.m6 is never created. Its path serves only to give the folder in which a relative
		// image name is looked up.
		m.m_filename = KOR::Path(c.m_materialFile);
		m.m_identification.m_image = KOR::Path(c.m_image);
		load(m);
		// A QLabel shows either a pixmap or a text, and setting one removes the other. That is why
		// the loaded cases expect an empty text and the others no pixmap, even directly after an
		// image was shown.
		const bool hasPixmap = !preview->pixmap().isNull();
		EXPECT_EQ(hasPixmap, c.m_pixmap) << c.m_image;
		EXPECT_EQ(preview->text().toStdString(), c.m_text) << c.m_image;
	}
	// typing a name refreshes the preview
	lineEdit("lineEditMaterialImage")->setText("");
	// The last case left "Image cannot be loaded", so this text can only come from the change of
	// the line edit.
	EXPECT_EQ(preview->text().toStdString(), "No image");
}


TEST_F(MaterialEditorTest, RatiosOfEachMaterialAlone) {
	struct Case {
		const char *	m_transport;
		double			m_kleffRatio;
		double			m_dleffRatio;
	};
	// 0.2 / sqrt(1e-8) = 2000, 0.2 / sqrt(1e-6) = 200
	const Case cases[] = {
		{ "  AW = 0.2 kg/m2s05\n  KLEFF = 1e-08 s\n  DLEFF = 1e-06 m2/s\n", 2000, 200 },
		{ "  AW = 0.2 kg/m2s05\n  KLEFF = 1e-08 s\n", 2000, -1 },
		{ "  KLEFF = 1e-08 s\n  DLEFF = 1e-06 m2/s\n", -1, -1 },
		{ "  AW = 0.2 kg/m2s05\n  DLEFF = 1e-06 m2/s\n", -1, 200 }
	};
	// The third material has no AW and follows one with the ratio 2000; both values must fall back
	// to -1 instead of keeping the old number.
	for (const Case & c : cases) {
		load(test::materialFromSections(baseSections("", c.m_transport)));
		// The tolerance is relative: 2e-6 for a ratio of 2000 and 1e-9 for -1.
		EXPECT_NEAR(m_widget.awKleffRatio(), c.m_kleffRatio, 1e-9 * std::abs(c.m_kleffRatio)) << c.m_transport;
		EXPECT_NEAR(m_widget.awDleffRatio(), c.m_dleffRatio, 1e-9 * std::abs(c.m_dleffRatio)) << c.m_transport;
	}
}


// Capabilities 15 of the hygrothermal brick: heat, liquid water, vapour and air at their places;
// salt and pollutants are never set.
TEST_F(MaterialEditorTest, CapabilityStripHasOneBarPerTransportAtItsPlace) {
	const MM::Material brick = test::readTestMaterial("brick_hygrothermal_7.m6");
	// The capabilities are asked of a prepared copy, since preparing changes the material; the
	// widget gets the one that was read. 15 is 1 + 2 + 4 + 8, four capabilities at once.
	MM::Material prepared(brick);
	prepared.prepareCalculation(true);
	ASSERT_EQ(prepared.capabilities(), 15);

	QLabel * strip = child<QLabel>("labelCapabilityPixmap");
	// The label gets its size before load(), because the strip is drawn to the label's size at
	// that time.
	strip->resize(140, 20);
	load(brick);
	const QImage image = strip->pixmap().toImage();
	ASSERT_EQ(image.size(), QSize(140, 20));
	struct Bar {
		int		m_x;
		QColor	m_color;
	};
	// A bar is 20 pixels wide and followed by a gap of 2, so bar i begins at 22 * i: 0, 22, 44 and
	// 66. Its first and last columns are x and x + 19, and x + 20 already lies in the gap.
	const Bar bars[] = { { 0, QtVela::ColorHeat }, { 22, QtVela::ColorWater }, { 44, QtVela::ColorVapor }, { 66, QtVela::ColorAir } };
	for (const Bar & bar : bars) {
		for (int x : { bar.m_x, bar.m_x + 19 }) {
			for (int y : { 0, 19 })
				EXPECT_EQ(image.pixelColor(x, y).rgba(), bar.m_color.rgba()) << x << "," << y;
		}
		// the gap after each bar stays transparent
		EXPECT_EQ(image.pixelColor(bar.m_x + 20, 10).alpha(), 0) << bar.m_x;
	}
	// The fifth and sixth places would cover 88 to 107 and 110 to 129. Their edge columns are
	// probed, and 139 is the last column of the strip.
	for (int x : { 88, 107, 110, 129, 139 })
		EXPECT_EQ(image.pixelColor(x, 10).alpha(), 0) << x;

	// air tight without moisture storage: heat transport alone
	load(test::materialFromSections(baseSections("AIR_TIGHT", "")));
	const QImage heat = strip->pixmap().toImage();
	EXPECT_EQ(heat.pixelColor(10, 10).rgba(), QtVela::ColorHeat.rgba());
	// Steps of 3 hit each 20 pixel wide place several times, so a bar left over from the brick
	// would be found.
	for (int x = 20; x < heat.width(); x += 3)
		EXPECT_EQ(heat.pixelColor(x, 10).alpha(), 0) << x;
}


TEST_F(MaterialEditorTest, ReadOnlyLocksEveryEditingInput) {
	// Set before loading, so load() has to keep the inputs locked while it fills them.
	m_widget.setReadOnly(true);
	load(test::readTestMaterial("brick_all_sections_17.m6"), "de");
	for (const char * name : { "checkBoxAir", "checkBoxWood", "comboBoxCategoryFirst", "comboBoxHatchingType",
							   "comboBoxLiquidTransportType", "listWidgetDBTypes" })
	{
		// Check boxes, combo boxes and list widgets have no read-only property in Qt. They are
		// locked in two ways, and both are needed: mouse events pass through them, and without
		// focus they get no keys.
		QWidget * w = child<QWidget>(name);
		EXPECT_TRUE(w->testAttribute(Qt::WA_TransparentForMouseEvents)) << name;
		EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << name;
	}
	EXPECT_TRUE(plainText("plainTextEditCommentEnglish")->isReadOnly());
	EXPECT_TRUE(plainText("plainTextEditUseNotes")->isReadOnly());
	EXPECT_TRUE(lineEdit("lineEditMaterialImage")->isReadOnly());
	EXPECT_TRUE(lineEdit("lineEditCopyright")->isReadOnly());
	EXPECT_TRUE(dateEdit("dateEditSampling")->isReadOnly());
	EXPECT_TRUE(spinBox("spinBoxQualityFlags")->isReadOnly());
	EXPECT_TRUE(languageLine("widgetTestReportID")->isReadOnly());
	// the check and the show-all box stay usable
	EXPECT_TRUE(child<QPushButton>("pushButtonCheck")->isEnabled());
	EXPECT_FALSE(child<QWidget>("checkBoxShowAllBasicParameter")->testAttribute(Qt::WA_TransparentForMouseEvents));

	// Unlocking has to undo both locks. StrongFocus accepts focus by Tab and by click but not by
	// the mouse wheel.
	m_widget.setReadOnly(false);
	EXPECT_FALSE(checkBox("checkBoxAir")->testAttribute(Qt::WA_TransparentForMouseEvents));
	EXPECT_EQ(combo("comboBoxHatchingType")->focusPolicy(), Qt::StrongFocus);
	EXPECT_FALSE(plainText("plainTextEditUseNotes")->isReadOnly());
	EXPECT_FALSE(languageLine("widgetTestReportID")->isReadOnly());
}
