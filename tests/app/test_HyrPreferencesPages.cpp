/*
 * Checks the five preferences pages, nearly always as single widgets without the dialog around
 * them. The common path is to prepare the settings of a test::SettingsScope, build the page, call
 * updateUi() to fill the controls, change them and call storeConfig() to write them back. The
 * order counts, because updateUi() takes its values from the settings and would overwrite changes
 * made in the controls before it. One test goes through HyrPreferencesDialog, since it compares a
 * button that writes at once with the effect of Cancel.
 */
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QCoreApplication>
#include <QTableWidget>
#include <QTranslator>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ColorButton.h>
#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValidatingLineEditUnit.h>

#include "AppTestSupport.h"
#include "HyrColorPreviewWidget.h"
#include "HyrElementColors.h"
#include "HyrPreferencesDialog.h"
#include "HyrPreferencesPageAppearance.h"
#include "HyrPreferencesPageDirectories.h"
#include "HyrPreferencesPageProject.h"
#include "HyrPreferencesPageTools.h"
#include "HyrPreferencesPageURLs.h"

namespace {

// Searches the children at any depth by type and object name. EXPECT_NE is used because ASSERT_NE
// cannot stand in a function that returns a value; a name that is not found is therefore logged
// and the null pointer still returned.
template <typename T>
T * child(QWidget * parent, const char * name) {
	T * w = parent->findChild<T *>(name);
	EXPECT_NE(w, nullptr) << name;
	return w;
}

QtVela::BrowseFilenameWidget * chooser(QWidget * page, const char * name) {
	return child<QtVela::BrowseFilenameWidget>(page, name);
}

} // namespace


// *** Appearance ***

TEST(HyrPreferencesPageAppearance, LengthUnitsAndStyles) {
	test::SettingsScope scope;
	// There is no updateUi() in this test: the lists, the limits and the current unit "mm" have to
	// be there once the page is constructed.
	HyrPreferencesPageAppearance page(nullptr);
	QComboBox * units = child<QComboBox>(&page, "comboBoxLengthUnit");
	const QStringList names = { "m", "mm", "cm", "dm" };
	ASSERT_EQ(units->count(), names.size());
	for (int i = 0; i < names.size(); ++i) {
		EXPECT_EQ(units->itemText(i), names[i]);
		// The item data carries the id of the unit, which must agree with the unit the text names.
		EXPECT_EQ(units->itemData(i).toUInt(), KOR::Unit(names[i].toStdString()).id());
	}
	EXPECT_EQ(units->currentText(), "mm");

	QComboBox * styles = child<QComboBox>(&page, "comboBoxApplicationStyle");
	// One more than Qt's own styles, because "System default" comes first. The style at key 0 is
	// therefore item 1.
	ASSERT_EQ(styles->count(), QStyleFactory::keys().size() + 1);
	EXPECT_EQ(styles->itemText(0), "System default");
	EXPECT_EQ(styles->itemData(0).toString(), "System");
	EXPECT_EQ(styles->itemData(1).toString(), QStyleFactory::keys().value(0));
	// Qt shows the special text in place of the number when a spin box is at its minimum, so the
	// value 0 reads "Automatic".
	EXPECT_EQ(child<QSpinBox>(&page, "spinBoxGlobalFontSize")->specialValueText(), "Automatic");
	EXPECT_EQ(child<QSpinBox>(&page, "spinBoxGlobalFontSize")->maximum(), 30);
}


TEST(HyrPreferencesPageAppearance, StoredValuesShownAndStoredBack) {
	// stored style and unit -> shown -> stored after OK
	struct Case {
		QString	m_style;
		QString	m_unit;
		unsigned int m_fontSize;
		QString	m_shownStyle;
		QString	m_shownUnit;
		int		m_shownFontSize;
		QString	m_storedStyle;
		QString	m_storedUnit;
	};
	// A style or unit that is not in its list falls back to "System default" or "mm", and OK then
	// writes that fallback over the stored value: "fusion" becomes "System", and "K" becomes "mm".
	// A font size of 45 is cut to 30 in the same way.
	const Case cases[] = {
		{ "Fusion", "cm", 12, "Fusion", "cm", 12, "Fusion", "cm" },
		{ "fusion", "m", 0, "System default", "m", 0, "System", "m" },			// exact case only
		{ "Breeze", "K", 30, "System default", "mm", 30, "System", "mm" },		// not offered; not a length
		{ "System", "dm", 45, "System default", "dm", 30, "System", "dm" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_style.toStdString() + " " + c.m_unit.toStdString());
		test::SettingsScope scope;
		HyrSettings & s = scope.m_settings;
		s.m_applicationStyle = c.m_style;
		// "K" is a valid unit but no length, so the settings can hold it although the box does not
		// offer it.
		s.m_lengthUnit = KOR::Unit(c.m_unit.toStdString());
		s.m_fontPointSize = c.m_fontSize;
		HyrPreferencesPageAppearance page(nullptr);
		page.updateUi();
		EXPECT_EQ(child<QComboBox>(&page, "comboBoxApplicationStyle")->currentText(), c.m_shownStyle);
		EXPECT_EQ(child<QComboBox>(&page, "comboBoxLengthUnit")->currentText(), c.m_shownUnit);
		EXPECT_EQ(child<QSpinBox>(&page, "spinBoxGlobalFontSize")->value(), c.m_shownFontSize);
		EXPECT_TRUE(page.storeConfig());
		EXPECT_EQ(s.m_applicationStyle, c.m_storedStyle);
		EXPECT_EQ(QString::fromStdString(s.m_lengthUnit.name()), c.m_storedUnit);
		// The font size stored is the one shown, not the one read: 45 goes in and 30 comes out.
		EXPECT_EQ(s.m_fontPointSize, static_cast<unsigned int>(c.m_shownFontSize));
	}
}


TEST(HyrPreferencesPageAppearance, DefaultButtonSetsAutomaticFontSize) {
	test::SettingsScope scope;
	scope.m_settings.m_fontPointSize = 16;
	HyrPreferencesPageAppearance page(nullptr);
	page.updateUi();
	QSpinBox * spin = child<QSpinBox>(&page, "spinBoxGlobalFontSize");
	EXPECT_EQ(spin->text(), "16");
	child<QPushButton>(&page, "pushButtonAutoDetectFontSize")->click();
	EXPECT_EQ(spin->value(), 0);
	// The value and the text are checked separately: 0 is what would be stored, "Automatic" is
	// what the user reads.
	EXPECT_EQ(spin->text(), "Automatic");
}


TEST(HyrPreferencesPageAppearance, AlphaLabelsRoundToWholePercent) {
	test::SettingsScope scope;
	HyrPreferencesPageAppearance page(nullptr);
	page.updateUi();
	QSlider * highlight = child<QSlider>(&page, "horizontalSliderHighlightColorAlpha");
	QSlider * selected = child<QSlider>(&page, "horizontalSliderSelectedColorAlpha");
	QLabel * highlightLabel = child<QLabel>(&page, "labelHighlightColorAlphaValue");
	QLabel * selectedLabel = child<QLabel>(&page, "labelSelectedColorAlphaValue");
	// (v*100 + 127)/255 by hand: 0 -> 0, 1 -> 227/255 = 0, 2 -> 327/255 = 1, 128 -> 12927/255 = 50,
	// 196 -> 19727/255 = 77, 255 -> 100
	const std::pair<int, const char *> cases[] = { { 0, "0 %" }, { 1, "0 %" }, { 2, "1 %" },
		{ 128, "50 %" }, { 196, "77 %" }, { 255, "100 %" } };
	for (const auto & c : cases) {
		highlight->setValue(c.first);
		// The second slider runs the opposite way, so a label tied to the wrong slider is noticed.
		// For 2 the other slider stands at 253, and (25300 + 127) / 255 gives 99 against "1 %" on
		// the first label.
		selected->setValue(255 - c.first);
		EXPECT_EQ(highlightLabel->text(), c.second) << c.first;
		// Adding 127, about half of the divisor 255, turns the truncating integer division into
		// rounding.
		EXPECT_EQ(selectedLabel->text(), QString("%1 %").arg(((255 - c.first) * 100 + 127) / 255));
		// the preview follows the slider
		EXPECT_EQ(child<HyrColorPreviewWidget>(&page, "colorPreviewWidget")->highlightColor().alpha(), c.first);
	}
}


TEST(HyrPreferencesPageAppearance, RestoreDefaultColorsChangesOnlyTheControls) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	// Uses the setters rather than the fields, because they also pass the colour on to
	// HyrElementColors, which is compared at the end.
	s.setColorHighlightedElements(QColor(200, 10, 10, 20));
	s.setColorSelectedElements(QColor(10, 200, 10, 30));
	HyrPreferencesPageAppearance page(nullptr);
	page.updateUi();
	child<QPushButton>(&page, "pushButtonResetColors")->click();
	// The button holds the opaque colour (alpha 255) while the slider holds the alpha; the preview
	// joins the two, here to (64,64,64,196).
	EXPECT_EQ(child<QtVela::ColorButton>(&page, "pushButtonHighlightColor")->color(), QColor(64, 64, 64));
	EXPECT_EQ(child<QtVela::ColorButton>(&page, "pushButtonSelectionColor")->color(), QColor(0, 0, 96));
	EXPECT_EQ(child<QSlider>(&page, "horizontalSliderHighlightColorAlpha")->value(), 196);
	EXPECT_EQ(child<QSlider>(&page, "horizontalSliderSelectedColorAlpha")->value(), 128);
	HyrColorPreviewWidget * preview = child<HyrColorPreviewWidget>(&page, "colorPreviewWidget");
	EXPECT_EQ(preview->highlightColor(), QColor(64, 64, 64, 196));
	EXPECT_EQ(preview->selectionColor(), QColor(0, 0, 96, 128));
	// not stored (Cancel)
	EXPECT_EQ(s.m_colorHighlightedElements, QColor(200, 10, 10, 20));
	EXPECT_EQ(s.m_colorSelectedElements, QColor(10, 200, 10, 30));
	// The colours used for drawing must not follow the controls before the page is stored.
	EXPECT_EQ(HyrElementColors::selected(), QColor(10, 200, 10, 30));
}


TEST(HyrPreferencesPageAppearance, PickedColourKeepsTheSlidersAlpha) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	HyrPreferencesPageAppearance page(nullptr);
	page.updateUi();
	// Moves the slider before the colour is picked, so that the handler has to combine the new
	// colour with an alpha that is neither the stored one nor 255.
	child<QSlider>(&page, "horizontalSliderHighlightColorAlpha")->setValue(77);
	// The script must exist before the button is clicked, because the click does not return until
	// the colour dialog is closed.
	test::ModalScript script({ [](QWidget * w) {
		QColorDialog * d = qobject_cast<QColorDialog *>(w);
		ASSERT_NE(d, nullptr);
		// This colour is opaque. If its alpha of 255 were taken over, the preview below would not
		// show 77.
		d->setCurrentColor(QColor(255, 128, 0));
		d->accept();
	} });
	child<QtVela::ColorButton>(&page, "pushButtonHighlightColor")->click();
	EXPECT_EQ(script.classes(), "QColorDialog");
	EXPECT_EQ(child<HyrColorPreviewWidget>(&page, "colorPreviewWidget")->highlightColor(), QColor(255, 128, 0, 77));
	EXPECT_TRUE(page.storeConfig());
	EXPECT_EQ(s.m_colorHighlightedElements, QColor(255, 128, 0, 77));
	EXPECT_EQ(HyrElementColors::highlighted(), QColor(255, 128, 0, 77));
	// The selection colour was not touched, so storing writes its default back unchanged.
	EXPECT_EQ(s.m_colorSelectedElements, QColor(0, 0, 96, 128));
	EXPECT_EQ(HyrElementColors::selected(), QColor(0, 0, 96, 128));
}


TEST(HyrPreferencesPageAppearance, OkSwitchesRegisteredUnitFields) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	QtVela::ValidatingLineEditUnit field;
	// Registered fields are switched by the settings when the length unit changes; the page itself
	// knows nothing of this field.
	s.registerLengthUnitEdit(&field);
	field.setValue(1000);
	ASSERT_EQ(field.unit().name(), "mm");
	ASSERT_EQ(field.edit()->text(), "1000");

	HyrPreferencesPageAppearance page(nullptr);
	page.updateUi();
	QComboBox * units = child<QComboBox>(&page, "comboBoxLengthUnit");
	units->setCurrentIndex(units->findText("cm"));
	EXPECT_EQ(field.edit()->text(), "1000");	// not before OK
	EXPECT_TRUE(page.storeConfig());
	EXPECT_EQ(s.m_lengthUnit.name(), "cm");
	EXPECT_EQ(field.unit().name(), "cm");
	// The length stays the same and is only shown in the new unit: 1000 mm are 100 cm.
	EXPECT_EQ(field.edit()->text(), "100");
}


// *** Directories ***

TEST(HyrPreferencesPageDirectories, BuiltInChoosersAreReadOnly) {
	test::SettingsScope scope;
	HyrPreferencesPageDirectories page(nullptr);
	// Each pair gives the chooser's name and whether it is read-only. The three built-in
	// directories are, the three user directories are not.
	const std::pair<const char *, bool> cases[] = { { "filepathMatDB", true }, { "filepathClimateDB", true },
		{ "filepathExamples", true }, { "filepathUserMatDB", false }, { "filepathUserClimateDB", false },
		{ "filepathTemplatesDB", false } };
	for (const auto & c : cases) {
		QtVela::BrowseFilenameWidget * w = chooser(&page, c.first);
		EXPECT_EQ(w->m_lineEdit->isReadOnly(), c.second) << c.first;
		// A read-only line edit stops typing, but the path could still be replaced through the
		// browse button, so that has to be disabled with it.
		EXPECT_EQ(w->m_toolBtn->isEnabled(), !c.second) << c.first;
	}
}


TEST(HyrPreferencesPageDirectories, ShowsAndStoresTheDirectories) {
	test::SettingsScope scope;
	// A reference to the map in the settings, so that it shows what the page creates and stores.
	std::map<int, QString> & dirs = scope.m_settings.m_directories;
	dirs[HyrSettings::DT_MATERIAL_DATABASE] = "/opt/h/DB_materials";
	dirs[HyrSettings::DT_USER_MATERIAL_DATABASE] = "/home/u/DB_materials";
	dirs[HyrSettings::DT_USER_CLIMATE_DATABASE] = "/home/u/DB_climate";
	// Removes the entry so that updateUi() meets a directory type the settings do not know.
	dirs.erase(HyrSettings::DT_TEMPLATES);
	HyrPreferencesPageDirectories page(nullptr);
	page.updateUi();
	EXPECT_EQ(chooser(&page, "filepathMatDB")->filename(), "/opt/h/DB_materials");
	EXPECT_EQ(chooser(&page, "filepathUserMatDB")->filename(), "/home/u/DB_materials");
	// a missing entry is created empty
	ASSERT_EQ(dirs.count(HyrSettings::DT_TEMPLATES), 1u);
	// count() had to be asked first: operator[] of std::map inserts a missing key itself, so this
	// line alone would not show that the page had created the entry.
	EXPECT_EQ(dirs[HyrSettings::DT_TEMPLATES], "");
	EXPECT_EQ(chooser(&page, "filepathTemplatesDB")->filename(), "");

	// An emptied path is stored as an empty string; it does not bring back the earlier directory.
	chooser(&page, "filepathUserMatDB")->m_lineEdit->clear();
	chooser(&page, "filepathUserClimateDB")->m_lineEdit->setText(" /x/y ");
	// The directory does not exist and is stored all the same: storing does not check paths.
	chooser(&page, "filepathTemplatesDB")->m_lineEdit->setText("/no/such/dir");
	// setText() works from code even on a read-only line edit, so the control really changes and
	// storeConfig() has to leave this path out.
	chooser(&page, "filepathMatDB")->m_lineEdit->setText("/changed");	// read-only: never stored
	EXPECT_TRUE(page.storeConfig());
	EXPECT_EQ(dirs[HyrSettings::DT_USER_MATERIAL_DATABASE], "");
	EXPECT_EQ(dirs[HyrSettings::DT_USER_CLIMATE_DATABASE], "/x/y");
	EXPECT_EQ(dirs[HyrSettings::DT_TEMPLATES], "/no/such/dir");
	EXPECT_EQ(dirs[HyrSettings::DT_MATERIAL_DATABASE], "/opt/h/DB_materials");
}


// *** External tools ***

TEST(HyrPreferencesPageTools, DetectionOfThePostProcessingProgram) {
	test::TempDir dir;
	const QString installDir = QString::fromStdString(dir.path());
	// The pass without the program must come first, because both passes share the temporary
	// directory and the second creates PlotwiseApp in it.
	for (bool present : { false, true }) {
		SCOPED_TRACE(present ? "PlotwiseApp present" : "no PlotwiseApp");
		test::SettingsScope scope;
		scope.m_settings.m_installDir = installDir;
		if (present) {
			// A directory of that name is enough for the detection; SelectedProgramOutlastsCancel
			// uses a plain file instead.
			ASSERT_TRUE(QDir().mkpath(installDir + "/PlotwiseApp"));
		}
		HyrPreferencesPageTools page(nullptr);
		// The install directory was set before this call, and the result of the detection is read
		// from the controls after it.
		page.updateUi();
		QPushButton * select = child<QPushButton>(&page, "pushButtonSelectPP2");
		QLabel * label = child<QLabel>(&page, "labelPlotwise2Path");
		EXPECT_EQ(select->isEnabled(), present);
		EXPECT_EQ(label->text(), present ? installDir + "/PlotwiseApp" : QString("(not detected)"));
		EXPECT_EQ(label->font().italic(), !present);
		// the first row and the terminal option are not offered
		EXPECT_TRUE(child<QPushButton>(&page, "pushButtonSelectPP1")->isHidden());
		// isHidden() tells whether the widget itself was hidden. isVisible() would be false for
		// every control here, as the page is not shown.
		EXPECT_TRUE(child<QLabel>(&page, "labelPlotwise1Path")->isHidden());
		EXPECT_TRUE(child<QCheckBox>(&page, "checkBoxUseTerminal")->isHidden());
		EXPECT_TRUE(child<QLineEdit>(&page, "lineEditTerminal")->isHidden());
		EXPECT_TRUE(child<QLabel>(&page, "labelUseTerminal")->isHidden());
	}
}


TEST(HyrPreferencesPageTools, ShowsAndStoresTrimmedPaths) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	s.m_textEditorExecutable = "geany";
	s.m_plotwiseExecutable = "/opt/plotwise";
	s.m_sevenZipExecutable = "7z";
	s.m_mteoEditorExecutable = "";
	HyrPreferencesPageTools page(nullptr);
	page.updateUi();
	EXPECT_EQ(chooser(&page, "filepathTextEditor")->filename(), "geany");
	EXPECT_EQ(chooser(&page, "filepathPlotwise")->filename(), "/opt/plotwise");
	// A bare program name without a directory is shown and kept as it is.
	EXPECT_EQ(chooser(&page, "filePath7Zip")->filename(), "7z");
	EXPECT_EQ(chooser(&page, "filePathMTEOEditor")->filename(), "");
	chooser(&page, "filepathTextEditor")->m_lineEdit->setText("  /usr/bin/kate ");
	chooser(&page, "filepathPlotwise")->m_lineEdit->setText("");
	// A program that does not exist is stored too, so the page refuses no path.
	chooser(&page, "filePath7Zip")->m_lineEdit->setText("/no/such/7z");
	// Trimming removes tabs as well as blanks.
	chooser(&page, "filePathMTEOEditor")->m_lineEdit->setText("\t/opt/mteo\t");
	EXPECT_TRUE(page.storeConfig());
	EXPECT_EQ(s.m_textEditorExecutable, "/usr/bin/kate");
	EXPECT_EQ(s.m_plotwiseExecutable, "");
	EXPECT_EQ(s.m_sevenZipExecutable, "/no/such/7z");
	EXPECT_EQ(s.m_mteoEditorExecutable, "/opt/mteo");
}


// The unpacking ceiling in MiB: shown rounded up; stored only when another value is chosen, so
// that OK on the page keeps a limit set in bytes.
TEST(HyrPreferencesPageTools, UnpackSizeLimitInMiB) {
	struct Case {
		quint64	m_stored;
		int		m_shown;
		int		m_chosen;	// 0: unchanged
		quint64	m_result;
	};
	const quint64 mib = quint64(1) << 20;
	// 1536 MiB and one byte are shown as 1537, and OK without a change keeps the exact byte count;
	// choosing 100 stores 100 MiB. A single byte shows as 1. 2^60 bytes would be 2^40 MiB, so the
	// box stops at its maximum of 16777216, yet the stored limit survives OK. The last case gives
	// 65536 * 2^20 = 2^36 bytes, which needs 64-bit arithmetic.
	const Case cases[] = {
		{ quint64(4) << 30, 4096, 0, quint64(4) << 30 },
		{ 1536 * mib + 1, 1537, 0, 1536 * mib + 1 },
		{ 1536 * mib + 1, 1537, 100, 100 * mib },
		{ 1, 1, 0, 1 },
		{ quint64(1) << 60, 16777216, 0, quint64(1) << 60 },
		{ 64 * mib, 64, 65536, quint64(64) << 30 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_stored);
		test::SettingsScope scope;
		HyrSettings & s = scope.m_settings;
		s.m_unpackSizeLimit = c.m_stored;
		HyrPreferencesPageTools page(nullptr);
		page.updateUi();
		QSpinBox * box = child<QSpinBox>(&page, "spinBoxUnpackSizeLimit");
		EXPECT_EQ(box->value(), c.m_shown);
		EXPECT_EQ(box->suffix(), " MiB");
		if (c.m_chosen != 0)
			box->setValue(c.m_chosen);
		EXPECT_TRUE(page.storeConfig());
		// Compares bytes, not MiB, because a limit rounded to whole MiB on OK would otherwise go
		// unnoticed.
		EXPECT_EQ(s.m_unpackSizeLimit, c.m_result);
	}
}


TEST(HyrPreferencesPageTools, SelectedProgramOutlastsCancel) {
	test::TempDir dir;
	const QString installDir = QString::fromStdString(dir.path());
	// The file has to exist before the dialog opens, as the select button is disabled while no
	// program is detected.
	ASSERT_TRUE(test::writeText(installDir + "/PlotwiseApp", "#!/bin/sh\n"));
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	s.m_installDir = installDir;
	s.m_plotwiseExecutable = "/old/plotwise";
	HyrPreferencesDialog dialog(nullptr);
	{
		// a script answers every modal window while it lives: one per opening
		test::ModalScript script({ [](QWidget * w) {
			// Unlike the other controls, this button writes the detected path to the settings at
			// once, so the reject() that follows does not undo it.
			child<QPushButton>(w, "pushButtonSelectPP2")->click();
			static_cast<QDialog *>(w)->reject();
		} });
		EXPECT_FALSE(dialog.edit(3));
	}
	EXPECT_EQ(s.m_plotwiseExecutable, installDir + "/PlotwiseApp");

	QString shown;
	// the same dialog opens again: the script answers it again
	test::ModalScript again({ [&shown](QWidget * w) {
		// The reopened page is filled from the settings and therefore shows the selected program,
		// not "/old/plotwise".
		shown = chooser(w, "filepathPlotwise")->filename();
		static_cast<QDialog *>(w)->reject();
	} });
	EXPECT_FALSE(dialog.edit(3));
	EXPECT_EQ(shown, installDir + "/PlotwiseApp");
}


// *** Project and URLs ***

TEST(HyrPreferencesPageProject, ShowsAndStoresTheWriterOption) {
	// Starting from both values makes the box be switched on once and off once, so a page that
	// stored a fixed value would fail.
	for (bool stored : { false, true }) {
		test::SettingsScope scope;
		scope.m_settings.m_writeCompleteProject = stored;
		HyrPreferencesPageProject page(nullptr);
		page.updateUi();
		QCheckBox * box = child<QCheckBox>(&page, "checkBoxWriteAll");
		EXPECT_EQ(box->text(), "Write complete project");
		EXPECT_EQ(box->isChecked(), stored);
		box->setChecked(!stored);
		EXPECT_EQ(scope.m_settings.m_writeCompleteProject, stored);	// not before storing
		EXPECT_TRUE(page.storeConfig());
		EXPECT_EQ(scope.m_settings.m_writeCompleteProject, !stored);
	}
}


TEST(HyrPreferencesPageURLs, RowsByLanguageAndReadOnly) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	// Starts from an empty map with two of the twelve types, so that one case has both languages,
	// one lacks the German address and ten have no entry at all.
	s.m_urls.clear();
	s.m_urls[HyrSettings::URL_UPDATE_TYPE] = HyrSettings::UrlPair("https://en/update", "");
	s.m_urls[HyrSettings::URL_FORUM] = HyrSettings::UrlPair("https://en/forum", "https://de/forum");
	HyrPreferencesPageURLs page(nullptr);
	QTableWidget * table = child<QTableWidget>(&page, "tableWidgetURLs");
	const QStringList names = { "UpdateType", "NewsFile", "BugReportSite", "Forum", "TutorialSite",
		"Helper_LeakageSource", "Helper_Climate", "Helper_MaterialDBDialog", "Helper_MaterialEdit",
		"Helper_Outputs", "Helper_ProjectChecks", "ClimateInformation" };

	struct Case { const char * m_button; QString m_update; QString m_forum; };
	const Case cases[] = {
		{ "radioButtonEnglish", "https://en/update", "https://en/forum" },
		// German: an empty German address falls back to the English one
		{ "radioButtonGerman", "https://en/update", "https://de/forum" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_button);
		// The language has to be chosen before updateUi(), because the radio button is read while
		// the table is being filled.
		child<QRadioButton>(&page, c.m_button)->setChecked(true);
		page.updateUi();
		ASSERT_EQ(table->rowCount(), 12);
		ASSERT_EQ(table->columnCount(), 2);
		for (int i = 0; i < 12; ++i)
			EXPECT_EQ(table->item(i, 0)->text(), names[i]);
		// The URL type serves as row number, so the order of the rows, and of the names above,
		// must follow the order of the enum.
		EXPECT_EQ(table->item(HyrSettings::URL_UPDATE_TYPE, 1)->text(), c.m_update);
		EXPECT_EQ(table->item(HyrSettings::URL_FORUM, 1)->text(), c.m_forum);
		// a type without entry shows an empty address
		EXPECT_EQ(table->item(HyrSettings::URL_NEWS_FILE, 1)->text(), "");
	}
	// Two entries were set; filling the table has added the ten missing ones as empty pairs.
	EXPECT_EQ(s.m_urls.size(), 12u);

	// switching the language alone changes nothing until the next filling
	child<QRadioButton>(&page, "radioButtonEnglish")->setChecked(true);
	EXPECT_EQ(table->item(HyrSettings::URL_FORUM, 1)->text(), "https://de/forum");

	// no cell can be edited
	EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
	for (int r = 0; r < 12; ++r)
		for (int c = 0; c < 2; ++c)
			EXPECT_FALSE(table->item(r, c)->flags() & Qt::ItemIsEditable) << r << "," << c;
	// Asks for an editor directly, in addition to checking the flags. None may open, so the table
	// must have no line edit among its children.
	table->editItem(table->item(HyrSettings::URL_FORUM, 1));
	EXPECT_FALSE(table->isPersistentEditorOpen(table->item(HyrSettings::URL_FORUM, 1)));
	EXPECT_EQ(table->findChild<QLineEdit *>(), nullptr);
	EXPECT_TRUE(page.storeConfig());

	// in German the names are German too
	QTranslator german;
	ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
	// The translator is installed just for this one filling and removed right after it, so that
	// later tests see English texts. The table keeps the German strings because its items hold
	// finished texts.
	QCoreApplication::installTranslator(&german);
	page.updateUi();
	QCoreApplication::removeTranslator(&german);
	const QStringList germanNames = { "Aktualisierungsinformation", "Neuigkeiten", "Fehlermeldung", "Forum",
		"Anleitungen", "Hilfe: Leckagequelle", "Hilfe: Klima", "Hilfe: Materialdatenbank", "Hilfe: Materialeditor",
		"Hilfe: Ausgaben", "Hilfe: Projektprüfung", "Klimadaten-Information" };
	// The English radio button is checked at this point: the names follow the installed
	// translator, while the radio button selects the addresses.
	for (int i = 0; i < 12; ++i)
		EXPECT_EQ(table->item(i, 0)->text(), germanNames[i]) << i;
}
