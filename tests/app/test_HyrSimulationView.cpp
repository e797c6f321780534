/*
 * Drives the main window's simulation view through its real widgets, found by object name, and
 * checks the results in the project, the undo stack, the saved file and the arguments the solver
 * is started with. The fixture looks widgets up and condenses the three option pages into one map,
 * so whole page states can be compared before and after an action. Modal dialogs are answered by a
 * script that has to exist before the click that opens them. The last test follows a value all the
 * way round: widget, project, file, a fresh project and back to the widget.
 */
#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "HyrSaltModelOptionsDialog.h"
#include "HyrSimulationModelOptions.h"
#include "HyrSimulationPerformanceOptions.h"
#include "HyrSimulationSolverOptions.h"
#include "HyrSimulationStartWidget.h"
#include "HyrSimulationView.h"
#include "HyrVOCModelOptionsDialog.h"
#include "SimulationTestSupport.h"

namespace {

class HyrSimulationViewTest : public test::SimulationTest {
protected:
	/*! The main window's simulation view. */
	HyrSimulationView * view() {
		// Googletest's ASSERT macros need a void function, so a missing view is only recorded here
		// and the null pointer still goes to the caller.
		HyrSimulationView * v = m_window->findChild<HyrSimulationView *>();
		EXPECT_NE(v, nullptr);
		return v;
	}
	template <typename T>
	T * child(const char * name) {
		// Matches the type as well as the name; T may be a base class, which is how the tests
		// fetch an option page as a plain QWidget.
		T * w = view()->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	/*! What the option pages show: per input widget "name" its text, check state, current entry
		or value.
	*/
	std::map<std::string, std::string> shown() {
		// One map serves all three pages, so object names have to differ between them: a later
		// widget of the same name would overwrite the earlier entry.
		std::map<std::string, std::string> m;
		for (const char * page : { "widget", "widget_2", "widget_3" }) {
			QWidget * p = child<QWidget>(page);
			for (const QLineEdit * e : p->findChildren<QLineEdit *>()) {
				// the spin box's own line edit has no name of ours
				if (!e->objectName().startsWith("qt_"))
					m[e->objectName().toStdString()] = e->text().toStdString();
			}
			// Covers check boxes, radio buttons and checkable push buttons alike; plain push
			// buttons hold no state and are skipped.
			for (const QAbstractButton * b : p->findChildren<QAbstractButton *>()) {
				if (b->isCheckable())
					m[b->objectName().toStdString()] = b->isChecked() ? "checked" : "unchecked";
			}
			// QGroupBox does not derive from QAbstractButton, so the loop above misses it.
			for (const QGroupBox * b : p->findChildren<QGroupBox *>()) {
				if (b->isCheckable())
					m[b->objectName().toStdString()] = b->isChecked() ? "checked" : "unchecked";
			}
			for (const QComboBox * c : p->findChildren<QComboBox *>())
				m[c->objectName().toStdString()] = c->currentText().toStdString();
			for (const QSpinBox * s : p->findChildren<QSpinBox *>())
				m[s->objectName().toStdString()] = std::to_string(s->value());
		}
		return m;
	}
};

/*! Answers a dialog of the given class: 'action' works in it, then it is accepted. */
template <typename T>
test::ModalScript::Step inDialog(const std::function<void(T *)> & action) {
	// The action is captured by copy because the step runs later, from within the dialog's event
	// loop. Whatever the action itself captured by reference has to live until then. T cannot be
	// deduced from a lambda, so callers name the dialog class explicitly.
	return [action](QWidget * w) {
		if (T * d = qobject_cast<T *>(w)) {
			action(d);
			d->accept();
		}
		else {
			test::closeModal(w);
		}
	};
}

/*! The project file's "Init" section. */
QByteArray initSection(const QByteArray & projectText) {
	const int begin = projectText.indexOf("<Init>");
	const int end = projectText.indexOf("</Init>");
	// Runs from the opening tag up to, but without, the closing one: tags at 100 and 250 give 150
	// bytes. A missing closing tag yields -1, which is less than any valid begin, so both missing
	// cases return an empty array.
	return begin < 0 || end < begin ? QByteArray() : projectText.mid(begin, end - begin);
}

/*! Points a dialog's file field to the file, as typed, and references it relative to the
	project file.
*/
void typeFile(QDialog * d, const QString & file) {
	QtVela::BrowseFilenameWidget * field = d->findChild<QtVela::BrowseFilenameWidget *>("databaseFilePath");
	field->m_lineEdit->setText(file);
	// setText() does not emit editingFinished, so the signal that ends real typing is sent by
	// hand.
	emit field->m_lineEdit->editingFinished();
	d->findChild<QRadioButton *>("radioButtonRelativeFilePathProjectDir")->click();
	// Stays last: callers pick table items by row as soon as this returns, so the tables must
	// already reflect the chosen file.
	d->findChild<QPushButton *>("pushButtonUpdateSpeciesTables")->click();
}

} // namespace


TEST_F(HyrSimulationViewTest, PagesInTabsBesideTheStartPage) {
	HyrSimulationView * v = view();
	EXPECT_EQ(v->windowTitle(), "Run Simulation");
	QTabWidget * tabs = child<QTabWidget>("tabWidget");
	// Fatal on purpose, since the tab pages are dereferenced by index below.
	ASSERT_EQ(tabs->count(), 3);
	EXPECT_EQ(tabs->tabText(0), "Model Options");
	EXPECT_EQ(tabs->tabText(1), "Solver Options");
	EXPECT_EQ(tabs->tabText(2), "Performance Options");
	EXPECT_EQ(tabs->currentIndex(), 0);
	EXPECT_EQ(tabs->widget(0)->objectName(), "tabModelOptions");
	EXPECT_NE(qobject_cast<HyrSimulationModelOptions *>(child<QWidget>("widget")), nullptr);
	EXPECT_NE(qobject_cast<HyrSimulationSolverOptions *>(child<QWidget>("widget_2")), nullptr);
	EXPECT_NE(qobject_cast<HyrSimulationPerformanceOptions *>(child<QWidget>("widget_3")), nullptr);
	EXPECT_EQ(child<QWidget>("widget")->parentWidget(), tabs->widget(0));
	EXPECT_EQ(child<QWidget>("widget_3")->parentWidget(), tabs->widget(2));

	// left the tabs, right the start page
	QSplitter * splitter = child<QSplitter>("splitter");
	EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
	ASSERT_EQ(splitter->count(), 2);
	EXPECT_EQ(splitter->widget(0), tabs);
	EXPECT_NE(qobject_cast<HyrSimulationStartWidget *>(splitter->widget(1)), nullptr);
	EXPECT_EQ(splitter->widget(1)->objectName(), "widget_4");
	EXPECT_EQ(child<QScrollArea>("scrollArea")->frameShape(), QFrame::NoFrame);
	EXPECT_TRUE(child<QScrollArea>("scrollArea")->widgetResizable());
	// A default QMargins is zero on all four sides, so the content reaches the view's edges.
	EXPECT_EQ(v->layout()->contentsMargins(), QMargins());
	EXPECT_EQ(child<QWidget>("scrollAreaWidgetContents")->layout()->contentsMargins(), QMargins());
}


TEST_F(HyrSimulationViewTest, StartSimulationStartsAsTheStartButton) {
	const QString file = loadExample();
	HyrSimulationStartWidget * start = child<HyrSimulationStartWidget>("widget_4");
	const QStringList expected = start->options() << file;
	// Pins the literal list, so the later comparisons do not rest on the widget's own answer
	// alone. The project file comes last, after the options.
	EXPECT_EQ(expected, QStringList({ "--verbosity-level=1", file }));

	// the main window's run action reaches the view
	QAction * run = m_window->findChild<QAction *>("actionRunSimulation");
	ASSERT_NE(run, nullptr);
	run->trigger();
	// The arguments are not there when trigger() returns; they are polled for while events are
	// processed.
	ASSERT_TRUE(test::processEventsUntil([this]() { return !solverUiArgv().isEmpty(); }, 20));
	EXPECT_EQ(solverUiArgv(), expected);

	// the button does the same; and so does the view when a changed project must be saved first
	clearRecords();
	// Without the clearing above, the wait would end at once on the arguments of the previous
	// start.
	start->findChild<QAbstractButton *>("pushButtonStart")->click();
	ASSERT_TRUE(test::processEventsUntil([this]() { return !solverUiArgv().isEmpty(); }, 20));
	EXPECT_EQ(solverUiArgv(), expected);

	clearRecords();
	test::typeAndFinish(child<QLineEdit>("lineEditInitialTemperature"), "17");
	ASSERT_TRUE(handler().isModified());
	view()->startSimulation();
	EXPECT_FALSE(handler().isModified()) << "saved before the start";
	ASSERT_TRUE(test::processEventsUntil([this]() { return !solverUiArgv().isEmpty(); }, 20));
	EXPECT_EQ(solverUiArgv(), expected);
	// Reading the file itself shows that the typed 17 reached the disk, not just that the modified
	// flag was reset.
	EXPECT_TRUE(test::fileBytes(file).contains("<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">17</DefaultInitialCondition>"))
		<< test::fileBytes(file).toStdString();
}


TEST_F(HyrSimulationViewTest, SettingsSurviveSavingAndReading) {
	const QString file = loadExample();
	const QString projectDir = QFileInfo(file).absolutePath();
	ASSERT_TRUE(QDir().mkpath(projectDir + "/DB_salt"));
	// QFile::copy() neither creates directories nor overwrites, hence the mkpath() before it. With
	// the databases below the project directory, their paths can be stored relative to it.
	ASSERT_TRUE(QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb", projectDir + "/DB_salt/salt_nacl.sdb"));
	ASSERT_TRUE(QDir().mkpath(projectDir + "/DB_Pollutants"));
	ASSERT_TRUE(QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/chemistry/voc_toluene.vdb",
							projectDir + "/DB_Pollutants/voc_toluene.vdb"));
	// Taken before any edit, to prove later that each listed value really changed.
	const std::map<std::string, std::string> initial = shown();

	// the model options page
	for (const char * box : { "groupBoxBalanceAir", "groupBoxBalanceSalt", "groupBoxBalanceVOC" })
		QTest::keyClick(child<QGroupBox>(box), Qt::Key_Space);
	// Qt disables the contents of an unchecked group box, and click() does nothing on a disabled
	// button. Keep the balances switched on before clicking boxes that may lie inside them.
	child<QCheckBox>("checkBoxUseAnisotropy")->click();
	child<QCheckBox>("checkBoxMoistureFlowUseIce")->click();
	child<QCheckBox>("checkBoxAirFlowUseGravity")->click();
	test::typeAndFinish(child<QLineEdit>("lineEditInitialTemperature"), "12.5");
	test::typeAndFinish(child<QLineEdit>("lineEditInitialRelativeHumidity"), "55");
	test::typeAndFinish(child<QLineEdit>("lineEditStartDate"), "15.03.2012 08:30:00");
	child<QComboBox>("comboBoxUnitDuration")->setCurrentText("a");
	// Entered after the unit, so the 2 means years: 15.03.2012 plus 2 a gives the end date
	// 15.03.2014 expected below.
	test::typeAndFinish(child<QLineEdit>("lineEditDuration"), "2");
	child<QComboBox>("comboBoxOutputTimeUnit")->setCurrentText("d");
	child<QSpinBox>("spinBoxOutputASCIIPrecision")->setValue(6);
	test::typeAndFinish(child<QLineEdit>("lineEditOverHygRH"), "92");
	// the solver options page
	test::typeAndFinish(child<QLineEdit>("lineEditRelTol"), "3e-5");

	// the two dialogs
	{
		// The click further down returns only once the dialog is closed, so the script must be in
		// place first; this also keeps the reference captures valid. The enclosing block ends this
		// script before the next one is set up.
		test::ModalScript dialogs({ inDialog<HyrSaltModelOptionsDialog>([&](HyrSaltModelOptionsDialog * d) {
			typeFile(d, projectDir + "/DB_salt/salt_nacl.sdb");
			// The third dissolved row and the first crystalline row together give the ID list
			// "NaCl(aq) NaCl", dissolved species first.
			d->findChild<QTableWidget *>("tableWidgetDissolvedSpecies")->item(2, 0)->setCheckState(Qt::Checked);
			d->findChild<QTableWidget *>("tableWidgetCrystallineSpecies")->item(0, 0)->setCheckState(Qt::Checked);
		}) });
		child<QPushButton>("pushButtonSaltOptions")->click();
		ASSERT_EQ(dialogs.count(), 1);
	}
	{
		test::ModalScript dialogs({ inDialog<HyrVOCModelOptionsDialog>([&](HyrVOCModelOptionsDialog * d) {
			typeFile(d, projectDir + "/DB_Pollutants/voc_toluene.vdb");
			QTableWidget * vocs = d->findChild<QTableWidget *>("tableWidgetVOCSpecies");
			vocs->setCurrentItem(vocs->item(0, 0));
			// Row 0 belongs to Masonry. The mapping table has a second row, which is left alone
			// and adds no entry to the stored map.
			d->findChild<QTableWidget *>("tableWidgetMaterialMapping")->item(0, 1)->setText("Gypsum");
		}) });
		child<QPushButton>("pushButtonVOCOptions")->click();
		ASSERT_EQ(dialogs.count(), 1);
	}
	// Refers into the current project, so it must not be used after destroyProject() below.
	const HYGRION::Init & init = project().m_init;
	// The module name reflects the three balances and the anisotropy box; the ice and gravity
	// boxes leave no trace in it.
	EXPECT_EQ(init.m_balanceEquationModule, "BEHeatAirMoisturePollutantSaltAnisotropic");
	EXPECT_EQ(init.m_modelSettingsSalt.m_saltDatabase.str(), "${Project Directory}/DB_salt/salt_nacl.sdb");
	EXPECT_EQ(init.m_modelSettingsSalt.m_saltSpeciesIDs, "NaCl(aq) NaCl");
	EXPECT_EQ(init.m_modelSettingsVOC.m_vocDatabase.str(), "${Project Directory}/DB_Pollutants/voc_toluene.vdb");
	EXPECT_EQ(init.m_modelSettingsVOC.m_vocID, "Toluene");
	EXPECT_EQ(init.m_modelSettingsVOC.m_materialMapping, (std::map<std::string, std::string>{ { "Masonry", "Gypsum" } }));
	EXPECT_EQ(stack().text(stack().count() - 2), "Salt parameter changed");
	EXPECT_EQ(stack().text(stack().count() - 1), "VOC parameter changed");

	const std::map<std::string, std::string> edited = shown();
	// every change is on the pages
	const struct {
		const char *	m_widget;
		// The text as the page formats it, not as typed: "08:30:00" is shown as " 8:30:00" and
		// "3e-5" as "3e-05".
		const char *	m_value;
	} changes[] = {
		{ "groupBoxBalanceAir", "checked" }, { "groupBoxBalanceSalt", "checked" }, { "groupBoxBalanceVOC", "checked" },
		{ "checkBoxUseAnisotropy", "checked" }, { "checkBoxMoistureFlowUseIce", "checked" },
		{ "checkBoxAirFlowUseGravity", "checked" }, { "lineEditInitialTemperature", "12.5" },
		{ "lineEditInitialRelativeHumidity", "55" }, { "lineEditStartDate", "15.03.2012  8:30:00" },
		{ "lineEditEndDate", "15.03.2014  8:30:00" }, { "lineEditDuration", "2" }, { "comboBoxUnitDuration", "a" },
		{ "comboBoxOutputTimeUnit", "d" }, { "spinBoxOutputASCIIPrecision", "6" }, { "lineEditOverHygRH", "92" },
		{ "lineEditRelTol", "3e-05" },
	};
	for (const auto & c : changes) {
		// at() throws on an unknown name, so a renamed widget fails the test instead of adding an
		// empty entry.
		EXPECT_EQ(edited.at(c.m_widget), c.m_value) << c.m_widget;
		EXPECT_NE(initial.at(c.m_widget), c.m_value) << c.m_widget;
	}

	// saved and read back: the pages show the same
	ASSERT_EQ(handler().saveProject(m_window.get(), file), 0);
	const QByteArray text = test::fileBytes(file);
	EXPECT_TRUE(text.contains("<SaltDatabase>${Project Directory}/DB_salt/salt_nacl.sdb</SaltDatabase>")) << text.toStdString();
	EXPECT_TRUE(text.contains("<MaterialMapping>Masonry == Gypsum</MaterialMapping>")) << text.toStdString();
	// The pages are first switched to a new project and told so; after that, the edited values can
	// only come back from the file. The second notification, after read(), makes the pages show
	// what was loaded.
	handler().destroyProject();
	handler().createProject();
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	ASSERT_TRUE(handler().read(file));
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	// Compares every collected widget, including those not in the list of changes.
	EXPECT_EQ(shown(), edited);

	// and so do the dialogs
	test::ModalScript dialogs({ inDialog<HyrSaltModelOptionsDialog>([](HyrSaltModelOptionsDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditSpeciesIDs")->text(), "NaCl(aq) NaCl");
		EXPECT_EQ(d->findChild<QTableWidget *>("tableWidgetDissolvedSpecies")->item(2, 0)->checkState(), Qt::Checked);
		EXPECT_EQ(d->findChild<QLabel *>("labelFileNameReference")->text(), "${Project Directory}/DB_salt/salt_nacl.sdb");
	}), inDialog<HyrVOCModelOptionsDialog>([](HyrVOCModelOptionsDialog * d) {
		QTableWidget * mapping = d->findChild<QTableWidget *>("tableWidgetMaterialMapping");
		// A failing ASSERT leaves only this lambda; the dialog is still accepted and the test goes
		// on.
		ASSERT_EQ(mapping->rowCount(), 2);
		EXPECT_EQ(mapping->item(0, 1)->text(), "Gypsum");
		EXPECT_EQ(d->findChild<QTableWidget *>("tableWidgetVOCSpecies")->currentRow(), 0);
	}) });
	const int count = stack().count();
	// The clicks follow the order of the script's steps, salt before VOC.
	child<QPushButton>("pushButtonSaltOptions")->click();
	child<QPushButton>("pushButtonVOCOptions")->click();
	EXPECT_EQ(dialogs.count(), 2);
	// accepting unchanged settings is an undo step that changes nothing
	EXPECT_EQ(stack().count(), count + 2);
	ASSERT_EQ(handler().saveProject(m_window.get(), file), 0);
	EXPECT_EQ(initSection(test::fileBytes(file)), initSection(text));
	// Two missing sections would both be empty and compare equal, so this gives the comparison
	// above its meaning.
	EXPECT_FALSE(initSection(text).isEmpty());
}
