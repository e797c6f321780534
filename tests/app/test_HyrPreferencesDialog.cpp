/*
 * Runs the preferences dialog as a user would and checks what reaches the settings after OK and
 * after Cancel. The dialog's pages read and write the HyrSettings object supplied by a
 * test::SettingsScope, so the scope is set up before the dialog. Since edit() blocks while the
 * dialog is open, a test::ModalScript is prepared first; its step gets the open window, changes
 * controls found by object name and ends with OK or reject(). The settings, and the windows the
 * script has met, are compared once edit() has returned.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "AppTestSupport.h"
#include "HyrPreferencesDialog.h"
#include "HyrPreferencesPageAppearance.h"

namespace {

QTabWidget * tabs(QWidget * dialog) {
	return dialog->findChild<QTabWidget *>("tabWidget");
}

/*! Presses OK of the preferences dialog. */
void pressOk(QWidget * dialog) {
	// click() runs the connected slots before it returns, so the pages have been asked to store by
	// the next statement. The refusing page test relies on this when it reads the dialog's state
	// right after the press.
	dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

/*! A step that changes the dialog's controls and presses OK. */
test::ModalScript::Step changeAndOk(const std::function<void(QWidget *)> & change) {
	// Captures the function by value, because the step runs later, inside edit(), when the
	// argument of changeAndOk() may be gone.
	return [change](QWidget * w) {
		change(w);
		pressOk(w);
	};
}

/*! Selects the style item with that data in the style box. */
void selectStyle(QWidget * dialog, const QString & style) {
	QComboBox * box = dialog->findChild<QComboBox *>("comboBoxApplicationStyle");
	// findData() gives -1 for a style that is not offered, and setting index -1 clears the
	// selection; the check below then fails with the style's name.
	box->setCurrentIndex(box->findData(style));
	// ASSERT_GE needs a void function and leaves just this one: the calling step carries on and
	// still presses OK.
	ASSERT_GE(box->currentIndex(), 0) << style.toStdString();
}

/*! An appearance page that refuses its input and counts the attempts. */
class RefusingAppearancePage : public HyrPreferencesPageAppearance {
public:
	explicit RefusingAppearancePage(QWidget * parent) : HyrPreferencesPageAppearance(parent) {}
	bool storeConfig() override {
		++m_calls;
		// A false result keeps the dialog open and stops the storing before the pages that come
		// later in the order.
		return false;
	}
	int m_calls = 0;
};

/*! The modal script marks a dialog it answered for good; the preferences dialog is opened again
	and again, so the marks of the previous opening are removed first.
*/
void forgetAnswers(QWidget * dialog) {
	// An invalid QVariant removes a dynamic property instead of storing an empty value in it.
	dialog->setProperty("testHandled", QVariant());
	dialog->setProperty("testPolls", QVariant());
}

const char * const RESTART_TEXT = "The application style or global font size will be changed after restarting Hygrion.";

} // namespace


TEST(HyrPreferencesDialog, FormTabsAndWindow) {
	test::SettingsScope scope;
	HyrPreferencesDialog dialog(nullptr);
	EXPECT_EQ(dialog.objectName(), "HyrPreferencesDialog");
	EXPECT_EQ(dialog.windowTitle(), "Preferences");
	EXPECT_EQ(dialog.minimumSize(), QSize(750, 670));
	EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
	EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
	EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
	const QStringList expected = { "Appearance", "Project", "Directories", "External tools", "URLs" };
	const QStringList pageNames = { "HyrPreferencesPageAppearance", "HyrPreferencesPageProject",
		"HyrPreferencesPageDirectories", "HyrPreferencesPageTools", "HyrPreferencesPageURLs" };
	// Stops on a wrong count, since widget(i) is null for a missing tab and the loop would
	// dereference it.
	ASSERT_EQ(tabs(&dialog)->count(), 5);
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(tabs(&dialog)->tabText(i), expected[i]);
		EXPECT_EQ(tabs(&dialog)->widget(i)->objectName(), pageNames[i]);
	}
}


TEST(HyrPreferencesDialog, EditOpensOnTheRequestedTab) {
	test::SettingsScope scope;
	HyrPreferencesDialog dialog(nullptr);
	// each opening records its tab and is cancelled; an index outside 0 to 4 keeps the tab
	struct Case { int m_page; QString m_tab; };
	// The order of the cases matters, as they share one dialog: 7 expects "External tools" because
	// the case with 3 left that tab in front, and -1 expects "Appearance" because of the 0 before
	// it.
	const Case cases[] = { { 2, "Directories" }, { 3, "External tools" }, { 7, "External tools" },
						   { 0, "Appearance" }, { -1, "Appearance" }, { 4, "URLs" } };
	for (const Case & c : cases) {
		QString shown;
		forgetAnswers(&dialog);
		test::ModalScript script({ [&shown](QWidget * w) {
			shown = tabs(w)->tabText(tabs(w)->currentIndex());
			static_cast<QDialog *>(w)->reject();
		} });
		EXPECT_FALSE(dialog.edit(c.m_page));
		EXPECT_EQ(script.count(), 1);
		EXPECT_EQ(shown, c.m_tab) << "page " << c.m_page;
	}
}


TEST(HyrPreferencesDialog, RestartMessageOnlyWhenStyleOrFontSizeChanged) {
	struct Case {
		const char *						m_what;
		std::function<void(QWidget *)>		m_change;
		int									m_boxes;
	};
	const Case cases[] = {
		{ "nothing", [](QWidget *) {}, 0 },
		{ "colours only", [](QWidget * w) {
			w->findChild<QPushButton *>("pushButtonResetColors")->click();
			w->findChild<QSlider *>("horizontalSliderHighlightColorAlpha")->setValue(12);
		}, 0 },
		{ "style there and back", [](QWidget * w) {
			// Passes through another style and returns, so the message must depend on comparing
			// the final choice with the stored one, not on the box having changed in between.
			selectStyle(w, "Fusion");
			selectStyle(w, "System");
		}, 0 },
		{ "font size 0 to 12", [](QWidget * w) {
			w->findChild<QSpinBox *>("spinBoxGlobalFontSize")->setValue(12);
		}, 1 },
		{ "style to Fusion", [](QWidget * w) { selectStyle(w, "Fusion"); }, 1 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_what);
		// A new scope for each case brings back font size 0 and style "System"; otherwise the 12
		// stored by one case would be the starting value of the next.
		test::SettingsScope scope;
		ASSERT_EQ(scope.m_settings.m_fontPointSize, 0u);
		ASSERT_EQ(scope.m_settings.m_applicationStyle, "System");
		HyrPreferencesDialog dialog(nullptr);
		// The second step waits for the restart message and stays unused in the cases without one.
		test::ModalScript script({ changeAndOk(c.m_change), test::click(QMessageBox::Ok) });
		EXPECT_TRUE(dialog.edit(0));
		// Counts the preferences dialog itself plus the message boxes. It must be an ASSERT,
		// because m_seen[1] exists only if a second window came up.
		ASSERT_EQ(script.count(), 1 + c.m_boxes);
		if (c.m_boxes == 1) {
			EXPECT_EQ(script.m_seen[1].m_className, "QMessageBox");
			EXPECT_EQ(script.m_seen[1].m_title, "Application style");
			EXPECT_EQ(script.m_seen[1].m_text, RESTART_TEXT);
		}
	}
}


// The spin box ends at 30, so a stored 45 is shown as 30. OK then stores 30, which differs from
// 45, and the restart message appears although the user changed nothing.
TEST(HyrPreferencesDialog, StoredFontSizeAboveTheMaximumIsStoredAs30WithTheMessage) {
	test::SettingsScope scope;
	scope.m_settings.m_fontPointSize = 45;
	HyrPreferencesDialog dialog(nullptr);
	int shown = -1;
	test::ModalScript script({ changeAndOk([&shown](QWidget * w) {
		shown = w->findChild<QSpinBox *>("spinBoxGlobalFontSize")->value();
	}), test::click(QMessageBox::Ok) });
	EXPECT_TRUE(dialog.edit(0));
	EXPECT_EQ(shown, 30);
	EXPECT_EQ(scope.m_settings.m_fontPointSize, 30u);
	EXPECT_EQ(script.classes(), "HyrPreferencesDialog, QMessageBox");
}


TEST(HyrPreferencesDialog, CancelKeepsTheSettingsAndTheNextOpeningShowsThem) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	s.m_writeCompleteProject = false;
	s.m_textEditorExecutable = "geany";
	s.m_directories[HyrSettings::DT_TEMPLATES] = "/home/u/templates";
	const QColor highlighted = s.m_colorHighlightedElements;
	s.setColorSelectedElements(QColor(10, 20, 30, 40));

	HyrPreferencesDialog dialog(nullptr);
	{
		// a script answers every modal window while it lives: one per opening
		test::ModalScript script({ [](QWidget * w) {
			w->findChild<QCheckBox *>("checkBoxWriteAll")->setChecked(true);
			w->findChild<QtVela::BrowseFilenameWidget *>("filepathTextEditor")->m_lineEdit->setText("/usr/bin/vi");
			w->findChild<QtVela::BrowseFilenameWidget *>("filepathTemplatesDB")->m_lineEdit->setText("/tmp/t");
			w->findChild<QSpinBox *>("spinBoxGlobalFontSize")->setValue(14);
			// restores (64,64,64,196) and (0,0,96,128) in the controls only
			w->findChild<QPushButton *>("pushButtonResetColors")->click();
			// Proves that the button moved the slider from the stored 40 to 128, so the unchanged
			// settings below are due to Cancel.
			EXPECT_EQ(w->findChild<QSlider *>("horizontalSliderSelectedColorAlpha")->value(), 128);
			static_cast<QDialog *>(w)->reject();
		} });
		EXPECT_FALSE(dialog.edit(0));
	}
	EXPECT_FALSE(s.m_writeCompleteProject);
	EXPECT_EQ(s.m_textEditorExecutable, "geany");
	EXPECT_EQ(s.m_directories[HyrSettings::DT_TEMPLATES], "/home/u/templates");
	EXPECT_EQ(s.m_fontPointSize, 0u);
	EXPECT_EQ(s.m_colorSelectedElements, QColor(10, 20, 30, 40));
	EXPECT_EQ(s.m_colorHighlightedElements, highlighted);

	// the next opening shows the settings, not what was typed
	forgetAnswers(&dialog);
	test::ModalScript again({ [](QWidget * w) {
		EXPECT_FALSE(w->findChild<QCheckBox *>("checkBoxWriteAll")->isChecked());
		EXPECT_EQ(w->findChild<QtVela::BrowseFilenameWidget *>("filepathTextEditor")->filename(), "geany");
		EXPECT_EQ(w->findChild<QtVela::BrowseFilenameWidget *>("filepathTemplatesDB")->filename(), "/home/u/templates");
		EXPECT_EQ(w->findChild<QSpinBox *>("spinBoxGlobalFontSize")->value(), 0);
		// The stored alpha of 40 is back in place of the 128 left by the cancelled opening.
		EXPECT_EQ(w->findChild<QSlider *>("horizontalSliderSelectedColorAlpha")->value(), 40);
		static_cast<QDialog *>(w)->reject();
	} });
	EXPECT_FALSE(dialog.edit(0));
	EXPECT_EQ(again.count(), 1);
}


TEST(HyrPreferencesDialog, OkWritesEveryPage) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	s.m_writeCompleteProject = false;
	HyrPreferencesDialog dialog(nullptr);
	test::ModalScript script({ changeAndOk([](QWidget * w) {
		w->findChild<QCheckBox *>("checkBoxWriteAll")->setChecked(true);
		// The blanks around the path are trimmed on storing, as the comparison with "/opt/7zz"
		// shows.
		w->findChild<QtVela::BrowseFilenameWidget *>("filePath7Zip")->m_lineEdit->setText(" /opt/7zz ");
		w->findChild<QtVela::BrowseFilenameWidget *>("filepathUserMatDB")->m_lineEdit->setText("/data/mat");
		w->findChild<QSlider *>("horizontalSliderHighlightColorAlpha")->setValue(0);
	}) });
	// Opens on the project tab, while the step also changes controls of the tools, directories and
	// appearance pages: OK stores pages that are not in front as well.
	EXPECT_TRUE(dialog.edit(1));
	EXPECT_TRUE(s.m_writeCompleteProject);
	EXPECT_EQ(s.m_sevenZipExecutable, "/opt/7zz");
	EXPECT_EQ(s.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE], "/data/mat");
	// Only the alpha slider was moved, so red, green and blue keep their default of 64; alpha 0 is
	// a valid choice.
	EXPECT_EQ(s.m_colorHighlightedElements, QColor(64, 64, 64, 0));
	EXPECT_EQ(script.classes(), "HyrPreferencesDialog");
}


TEST(HyrPreferencesDialog, RefusedPageComesToTheFrontAndStopsTheStoring) {
	test::SettingsScope scope;
	HyrSettings & s = scope.m_settings;
	s.m_writeCompleteProject = false;
	HyrPreferencesDialog dialog(nullptr);
	// The dialog is the parent and deletes the page, so the pointer can still be read after edit()
	// has returned.
	RefusingAppearancePage * refusing = new RefusingAppearancePage(&dialog);
	dialog.replacePage(refusing);
	ASSERT_EQ(tabs(&dialog)->widget(0), refusing);
	ASSERT_EQ(tabs(&dialog)->tabText(0), "Appearance");

	// stored in the order tools, directories, appearance, project, URLs: the first two write,
	// the project page after the refusing page does not
	bool stillOpen = false;
	int currentTab = -1;
	test::ModalScript script({ [&](QWidget * w) {
		w->findChild<QtVela::BrowseFilenameWidget *>("filepathTextEditor")->m_lineEdit->setText("/usr/bin/kate");
		w->findChild<QtVela::BrowseFilenameWidget *>("filepathUserClimateDB")->m_lineEdit->setText("/data/climate");
		w->findChild<QCheckBox *>("checkBoxWriteAll")->setChecked(true);
		pressOk(w);
		stillOpen = w->isVisible();
		currentTab = tabs(w)->currentIndex();
		// The refused OK left the dialog open, so the step has to close it itself or edit() would
		// not return.
		static_cast<QDialog *>(w)->reject();
	} });
	// Opens on tab 3, so that a current tab of 0 afterwards proves the switch to the refusing
	// page.
	EXPECT_FALSE(dialog.edit(3));
	EXPECT_TRUE(stillOpen);
	EXPECT_EQ(currentTab, 0);
	EXPECT_EQ(refusing->m_calls, 1);
	// What the tools and directories pages stored before the refusal stays stored, even though the
	// dialog was then cancelled.
	EXPECT_EQ(s.m_textEditorExecutable, "/usr/bin/kate");
	EXPECT_EQ(s.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE], "/data/climate");
	EXPECT_FALSE(s.m_writeCompleteProject);
	EXPECT_EQ(script.classes(), "HyrPreferencesDialog");
}
