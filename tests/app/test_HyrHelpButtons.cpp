// Every help button and help menu entry of the main program opens its page as F1 does: without a
// program that shows pages (the desktop services of the offscreen platform open nothing), the
// same information box says where the installed page is, by its path, and calls it a help page.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <HYGRION_FieldCond.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrClimateConditionEditDialog.h"
#include "HyrClimateLocationWidget_2.h"
#include "HyrFieldConditionEditDialog.h"
#include "HyrLogFileDialog.h"
#include "HyrMainWindow.h"
#include "HyrMaterialCheckDialog.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialEditDialog.h"
#include "HyrOutputEditDialog.h"
#include "HyrOutputGridListWidget.h"
#include "HyrOutputListWidget.h"
#include "HyrOutputQuantitySelectionDialog.h"
#include "HyrProjectHandler.h"
#include "HyrProjectPropertiesView.h"
#include "HyrSettings.h"
#include "ProjectCheckTestSupport.h"

namespace {

class HelpButtons;

/*! One help button: where it is and the page it opens. */
struct HelpButton {
	/*! Name of the case (the test's parameter name). */
	const char *	m_name;
	/*! The page below the help folder, for the English and the German program. */
	const char *	m_page;
	const char *	m_pageDe;
	/*! The widget that holds the button, shown (made by the test, or one of the main window). */
	std::function<QWidget *(HelpButtons &)>	m_widget;
	/*! Presses the button (or triggers the menu entry) of the widget. */
	std::function<void(QWidget *)>			m_press;
	/*! The program in German. */
	bool			m_german = false;
};

/*! The case by its name in the test's output. */
void PrintTo(const HelpButton & button, std::ostream * out) {
	*out << button.m_name;
}

/*! Clicks the push button of that object name inside the widget. */
std::function<void(QWidget *)> clickButton(const char * objectName) {
	return [objectName](QWidget * w) {
		QPushButton * button = w->findChild<QPushButton *>(objectName);
		ASSERT_NE(button, nullptr) << objectName;
		ASSERT_TRUE(button->isEnabled()) << objectName;
		button->click();
	};
}

/*! Clicks the Help button of the widget's button box. */
void clickHelpOfButtonBox(QWidget * w) {
	QDialogButtonBox * box = w->findChild<QDialogButtonBox *>("buttonBox");
	ASSERT_NE(box, nullptr);
	ASSERT_NE(box->button(QDialogButtonBox::Help), nullptr);
	ASSERT_TRUE(box->button(QDialogButtonBox::Help)->isEnabled());
	box->button(QDialogButtonBox::Help)->click();
}

/*! Triggers the action of that object name inside the widget. */
std::function<void(QWidget *)> triggerAction(const char * objectName) {
	return [objectName](QWidget * w) {
		QAction * action = w->findChild<QAction *>(objectName);
		ASSERT_NE(action, nullptr) << objectName;
		action->trigger();
	};
}

/*! The main window with a project over the installed help pages (the build's, copied into the
	folder "help" beside the test program, as an installation has them), in the case's language.
*/
class HelpButtons : public ::testing::TestWithParam<HelpButton> {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_help.m_installed);
		m_helpDir = m_help.m_dir;
		if (GetParam().m_german) {
			m_german = std::make_unique<test::German>();
			ASSERT_TRUE(m_german->m_loaded);
			m_settings.m_settings.m_langId = "de";
		}
		const QString dir = QString::fromStdString(m_tmp.path());
		test::copyBrickMaterial(dir);
		const QString file = test::copyFixture("wall.h6p", dir);
		m_window = std::make_unique<HyrMainWindow>();
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		m_window->projectHandler().loadProject(m_window.get(), file);
		ASSERT_TRUE(m_window->projectHandler().isValid());
	}
	void TearDown() override {
		m_owned.reset();
		if (m_window != nullptr) {
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			m_window->projectHandler().closeProject(m_window.get());
			m_window.reset();
		}
	}

public:
	/*! A widget of the test's own, shown. */
	template <typename W>
	W * own(W * widget) {
		m_owned.reset(widget);
		widget->show();
		return widget;
	}
	/*! The main window's child of that class, after the action of the view was triggered. */
	template <typename W>
	W * inWindow(const char * viewAction) {
		if (viewAction != nullptr)
			m_window->findChild<QAction *>(viewAction)->trigger();
		return m_window->findChild<W *>();
	}
	HyrMainWindow * window() const { return m_window.get(); }
	/*! A file of the test's folder. */
	QString file(const char * name) const { return QString::fromStdString(m_tmp.file(name)); }

protected:
	/*! The visible information boxes over the widget's window. */
	static QList<QMessageBox *> boxes(const QWidget * widget) {
		QList<QMessageBox *> shown;
		for (QMessageBox * box : widget->window()->findChildren<QMessageBox *>())
			if (box->isVisible())
				shown << box;
		return shown;
	}

	test::InstalledHelp					m_help;
	test::SettingsScope					m_settings;
	test::ApplicationLog				m_log;
	test::TempDir						m_tmp;
	std::unique_ptr<test::German>		m_german;
	QString								m_helpDir;
	std::unique_ptr<HyrMainWindow>		m_window;
	std::unique_ptr<QWidget>			m_owned;
};

} // namespace


TEST_P(HelpButtons, WithoutABrowserTheBoxOfF1SaysWhereThePageIs) {
	const HelpButton & c = GetParam();
	QWidget * widget = c.m_widget(*this);
	ASSERT_NE(widget, nullptr);
	ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
	const QString page = m_helpDir + "/" + (c.m_german ? c.m_pageDe : c.m_page);
	ASSERT_TRUE(QFileInfo::exists(page)) << page.toStdString();

	c.m_press(widget);
	QCoreApplication::processEvents();
	QList<QMessageBox *> shown = boxes(widget);
	ASSERT_EQ(shown.size(), 1);
	QMessageBox * box = shown.front();
	EXPECT_EQ(box->icon(), QMessageBox::Information);
	// the path as the file system names it: no "file:", no "%20" for the blanks of the folders
	const QString expected = c.m_german
		? QString::fromUtf8("Es ließ sich kein Programm starten, das die Hilfeseite '%1' zeigt.").arg(page)
		: QString("No program could be started to show the help page '%1'.").arg(page);
	EXPECT_EQ(box->text(), expected);
	EXPECT_EQ(box->windowTitle(), c.m_german ? "Hilfe" : "Help");
	// it does not hold up the window it stands over, nor any other
	EXPECT_EQ(box->windowModality(), Qt::NonModal);
	EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
	const QString buttonText = box->text();
	box->close();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(boxes(widget).isEmpty());

	// F1 where the button is: the same box
	QTest::keyClick(widget, Qt::Key_F1);
	QCoreApplication::processEvents();
	shown = boxes(widget);
	ASSERT_EQ(shown.size(), 1);
	EXPECT_EQ(shown.front()->text(), buttonText);

	// F1 in the open box: that box again, no second one (the index) over it
	QMessageBox * open = shown.front();
	QTest::keyClick(open, Qt::Key_F1);
	QCoreApplication::processEvents();
	shown = boxes(widget);
	ASSERT_EQ(shown.size(), 1);
	EXPECT_EQ(shown.front(), open);
	EXPECT_EQ(shown.front()->text(), buttonText);
	shown.front()->close();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


INSTANTIATE_TEST_SUITE_P(MainProgram, HelpButtons, ::testing::Values(
	HelpButton{ "MaterialDatabase", "Tutorial MaterialDBDialog/MaterialDBDialog_H6.1.7_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.own(new HyrMaterialDBWidget(t.window())); },
		clickButton("pushButtonHelp") },
	HelpButton{ "MaterialEditor", "Tutorial_8 - Material editor/MaterialEditor_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.own(new HyrMaterialEditDialog(t.window())); },
		clickHelpOfButtonBox },
	HelpButton{ "ClimateCondition", "Tutorial_6 - Climate data/old/v 6.1.6/ClimateData_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.own(new HyrClimateConditionEditDialog(t.window())); },
		clickHelpOfButtonBox },
	HelpButton{ "LeakageSource", "Tutorial WTALeakageSource/WTALeakageSource_H6.1.3_en.html", "",
		[](HelpButtons & t) -> QWidget * {
			HyrFieldConditionEditDialog * d = t.own(new HyrFieldConditionEditDialog(t.window()));
			d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(HYGRION::FieldCond::FC_CONVECTIVE_SOURCE);
			return d;
		},
		clickHelpOfButtonBox },
	HelpButton{ "ProjectCheck", "ProjectChecks/ProjectChecks_en.html", "",
		[](HelpButtons & t) -> QWidget * {
			HyrMaterialCheckDialog * d = t.own(new HyrMaterialCheckDialog(test::mixedCheckResult(), t.window()));
			QTreeWidget * tree = d->findChild<QTreeWidget *>("treeWidget");
			tree->setCurrentItem(tree->topLevelItem(2)->child(0)->child(0));
			return d;
		},
		clickButton("pushButtonOpenHelp") },
	HelpButton{ "LogFile", "ProjectChecks/ProjectChecks_en.html", "",
		[](HelpButtons & t) -> QWidget * {
			HyrLogFileDialog * d = new HyrLogFileDialog(t.window());
			const QString log = t.file("Hygrion6.log");
			test::writeText(log, "x\n");
			d->setLogFile(log, QString(), true);
			d->setHelpAnchor("Discretization.Invalid");
			return t.own(d);
		},
		[](QWidget * w) { static_cast<HyrLogFileDialog *>(w)->helpButton()->click(); } },
	HelpButton{ "OutputEditor", "Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.own(new HyrOutputEditDialog(t.window())); },
		clickHelpOfButtonBox },
	HelpButton{ "OutputQuantities", "Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.own(new HyrOutputQuantitySelectionDialog(t.window())); },
		clickHelpOfButtonBox },
	HelpButton{ "OutputList", "Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.inWindow<HyrOutputListWidget>("actionViewShowConstruction"); },
		triggerAction("actionHelp") },
	HelpButton{ "OutputGridList", "Tutorial_4 - Outputs/Tutorial_4_H6_Outputs_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.inWindow<HyrOutputGridListWidget>("actionViewShowConstruction"); },
		triggerAction("actionHelp") },
	HelpButton{ "ClimateView", "Tutorial_6 - Climate data/old/v 6.1.6/ClimateData_en.html", "",
		[](HelpButtons & t) -> QWidget * {
			return t.inWindow<HyrProjectPropertiesView>("actionViewShowProjectInformation");
		},
		clickButton("pushButtonHelp") },
	// the box that said "Website error!" for the local page
	HelpButton{ "ClimateViewGerman", "", "Tutorial_6 - Climate data/old/v 6.1.6/ClimateData_de.html",
		[](HelpButtons & t) -> QWidget * {
			return t.inWindow<HyrProjectPropertiesView>("actionViewShowProjectInformation");
		},
		clickButton("pushButtonHelp"), true },
	HelpButton{ "ClimateLocation", "Tutorial_6 - Climate data/old/v 6.1.6/ClimateData_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.own(new HyrClimateLocationWidget_2(nullptr)); },
		clickButton("pushButtonHelp") },
	HelpButton{ "HelpContents", "help_index_en.html", "",
		[](HelpButtons & t) -> QWidget * { return t.window(); },
		triggerAction("actionHelpContents") }),
	[](const ::testing::TestParamInfo<HelpButton> & info) { return std::string(info.param.m_name); });
