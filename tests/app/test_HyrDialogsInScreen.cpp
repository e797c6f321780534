// Every dialog of the main program on a screen of 1280 x 800 pixels (the offscreen platform's
// screen of this test program), in German and in English, opened over the main window with the
// shipped example of the interior-insulated wall: the dialog lies inside the screen, so do its
// least size and its buttons, which no parent cuts off (a scrolling area may hide them above or
// below). Where a dialog shows other content for a choice (a kind, a type, a page), every choice
// and every tab page is looked at. The pages named in the same breath: the simulation start page
// and the climate view at the main window's first size, and the material editor's parameter
// table.

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <MM_Material.h>

#include <HYGRION_Interface.h>

#include <QtVela_DateTimeInputDialog.h>

#include <MTEOGUI_ClimateTableViewDialog.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrAddUserClimateDialog.h"
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include "HyrAssessmentSettingsDialog.h"
#include "HyrBoundaryConditionEditDialog.h"
#include "HyrClimateConditionEditDialog.h"
#include "HyrConstantsWidget.h"
#include "HyrConstructionSketchExportDialog1D.h"
#include "HyrContactConditionEditDialog.h"
#include "HyrCoordinateAssignmentSelectionDialog.h"
#include "HyrCreateVariantDialog.h"
#include "HyrDimensionInputDialog.h"
#include "HyrDiscDialog.h"
#include "HyrFMIExportDialog.h"
#include "HyrFieldConditionEditDialog.h"
#include "HyrInitialConditionEditDialog.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrInput2DConstructionGuidesDialog.h"
#include "HyrInput2DConstructionMaterialsDialog.h"
#include "HyrInput2DConstructionSettingsDialog.h"
#include "HyrInterfaceEditDialog.h"
#include "HyrLogFileDialog.h"
#include "HyrMainWindow.h"
#include "HyrMaterialCheckDialog.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialEditDialog.h"
#include "HyrMaterialEditWidget.h"
#include "HyrMaterialErrorOrWarningDialog.h"
#include "HyrMaterialListExportDialog.h"
#include "HyrMaterialReferenceEditDialog.h"
#include "HyrMaterialSelectSavePathDialog.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrOutputEditDialog.h"
#include "HyrOutputQuantitySelectionDialog.h"
#include "HyrPlaceholderDialog.h"
#include "HyrPreferencesDialog.h"
#include "HyrPreview3DOptionsDialog.h"
#include "HyrProjectHandler.h"
#include "HyrProjectImportClimateSelectionDialog.h"
#include "HyrProjectImportDialog.h"
#include "HyrProjectInformationDialog.h"
#include "HyrRemoteSolverResultDownloadDialog.h"
#include "HyrSaltModelOptionsDialog.h"
#include "HyrScheduleEditDialog.h"
#include "HyrSettings.h"
#include "HyrShowHelpDialog.h"
#include "HyrSimulationRunRequestDialog.h"
#include "HyrUserClimateManager.h"
#include "HyrVOCModelOptionsDialog.h"
#include "HyrVarnakConstructionSelectionDialog.h"
#include "ProjectCheckTestSupport.h"
#include "V2D_AssignmentStyleDialog.h"
#include "V2D_Sketch2DDialog.h"
#include "WholeTexts.h"
#include "WindowGeometryTestSupport.h"

namespace {

using test::text;

void settle() {
	for (int i = 0; i < 6; ++i) {
		QApplication::processEvents();
		QTest::qWait(10);
	}
}

/*! The object names of the widget's parents up to its window, for a failure message. */
std::string path(const QWidget * w) {
	std::string names;
	for (const QWidget * p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget())
		if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_"))
			names = p->objectName().toStdString() + (names.empty() ? "" : "/" + names);
	return names;
}

/*! A strip of tools (one row, no higher than two rows of buttons) that scrolls sideways where
	it is wider than its room, its scroll bar shown: the buttons it hides are within reach.
*/
bool isScrollingStrip(const QScrollArea * area) {
	return area->widget() != nullptr && area->widget()->height() <= 64 && area->horizontalScrollBar()->isVisible();
}

/*! The widget's place inside its parents up to its window: empty when no parent cuts it off,
	else what cuts it. The viewport of a scroll area may hide it above or below (it scrolls
	there), and sideways only when the area is a scrolling strip of tools.
*/
std::string cutByParents(const QWidget * w) {
	QRect r = w->rect();
	const QWidget * child = w;
	for (const QWidget * p = w->parentWidget(); p != nullptr; child = p, p = p->parentWidget()) {
		r.translate(child->pos());
		const QScrollArea * area = p->parentWidget() != nullptr ? qobject_cast<const QScrollArea *>(p->parentWidget()) : nullptr;
		const bool viewport = area != nullptr && area->viewport() == p;
		const QRect room = p->rect();
		const bool sideways = r.left() < room.left() || r.right() > room.right();
		const bool vertical = r.top() < room.top() || r.bottom() > room.bottom();
		if ((sideways && !(viewport && isScrollingStrip(area))) || (vertical && !viewport))
			return std::string(" cut by ") + p->metaObject()->className() + " '" + p->objectName().toStdString() + "' ("
				   + text(r) + " in " + text(room) + ")";
		if (viewport || p->isWindow())
			return std::string();
	}
	return std::string();
}

/*! The cells of the material editor's parameter table that do not show their text whole. */
std::string parameterNamesWhole(QDialog * d) {
	const QTableWidget * table = d->findChild<QTableWidget *>("tableWidgetBasicProperties");
	if (table == nullptr)
		return "no parameter table";
	if (!table->isVisible())
		return std::string();
	std::string found;
	if (table->rowCount() == 0)
		found += "\n  no parameter rows";
	const QAbstractItemView * view = table;
	for (int row = 0; row < table->rowCount(); ++row)
		for (int column = 0; column < table->columnCount(); ++column) {
			const QModelIndex cell = table->model()->index(row, column);
			const QRect shown = table->visualRect(cell);
			if (shown.width() < view->sizeHintForIndex(cell).width() || shown.right() > table->viewport()->width())
				found += "\n  cell " + std::to_string(row) + ", " + std::to_string(column) + " \""
						 + cell.data().toString().toStdString() + "\" shown " + std::to_string(shown.width()) + " wide of "
						 + std::to_string(view->sizeHintForIndex(cell).width());
		}
	if (table->horizontalScrollBar()->maximum() > 0)
		found += "\n  the table scrolls sideways";
	return found;
}

/*! The charts of the dialog whose time or temperature axis does not show its texts whole: tick
	labels that run into each other, or a word of the axis title wider than the axis.
*/
std::string chartTextsWhole(QDialog * d) {
	std::string found;
	int charts = 0;
	for (const QwtPlot * plot : d->findChildren<QwtPlot *>()) {
		if (!plot->isVisible())
			continue;
		++charts;
		const std::string name = plot->objectName().toStdString();
		const QwtScaleDraw * draw = plot->axisScaleDraw(QwtPlot::xBottom);
		const QwtScaleMap map = plot->canvasMap(QwtPlot::xBottom);
		const QFont font = plot->axisFont(QwtPlot::xBottom);
		QList<double> ticks = plot->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
		std::sort(ticks.begin(), ticks.end());
		for (qsizetype i = 0; i + 1 < ticks.size(); ++i) {
			const double gap = map.transform(ticks[i + 1]) - map.transform(ticks[i]);
			const double widths = 0.5 * (draw->label(ticks[i]).textSize(font).width()
										 + draw->label(ticks[i + 1]).textSize(font).width());
			if (gap < widths)
				found += "\n  " + name + ": the labels " + draw->label(ticks[i]).text().toStdString() + " and "
						 + draw->label(ticks[i + 1]).text().toStdString() + " run into each other";
		}
		const QwtScaleWidget * axis = plot->axisWidget(QwtPlot::xBottom);
		const QFontMetrics titleMetrics(axis->title().font());
		for (const QString & word : axis->title().text().split(' ', Qt::SkipEmptyParts))
			if (titleMetrics.horizontalAdvance(word) > axis->width())
				found += "\n  " + name + ": the title's word \"" + word.toStdString() + "\" is wider than its axis ("
						 + std::to_string(axis->width()) + " pixels)";
	}
	if (charts == 0)
		found += "\n  no chart shown";
	return found;
}

/*! The boundary condition dialog on an indoor interface of the climate type. */
QDialog * indoorInterfaceDialog(QWidget * parent, HYGRION::Interface::climateTypeIndoor_t type) {
	HyrInterfaceEditDialog * d = new HyrInterfaceEditDialog(parent);
	HYGRION::Interface iface;
	iface.m_name = "Inside";
	iface.m_type = HYGRION::Interface::IT_ENGINEERING_INDOOR;
	iface.m_otherSideType = HYGRION::Interface::OS_INDOOR;
	iface.m_climateTypeIndoor = type;
	iface.m_indoorWTAType = HYGRION::Interface::WTA_USER_DATA;
	d->populateUi(iface);
	return d;
}

/*! The boundary condition dialog of the heat conduction type with the pipe collector kind. */
QDialog * pipeConditionDialog(QWidget * parent) {
	HyrBoundaryConditionEditDialog * d = new HyrBoundaryConditionEditDialog(parent);
	QComboBox * type = d->findChild<QComboBox *>("comboBoxType");
	QComboBox * kind = d->findChild<QComboBox *>("comboBoxKind");
	type->setCurrentIndex(1);
	type->setCurrentIndex(HYGRION::BoundaryCond::BC_HEAT_CONDUCTION);
	kind->setCurrentIndex(kind->findData(int(HYGRION::BoundaryCond::BK_PIPECOLLECTOR)));
	return d;
}

/*! OK and Cancel of the dialog that do not lie whole inside the screen's available area, and
	fields of the page that neither show whole nor can be scrolled to.
*/
std::string okAndCancelInScreen(QDialog * d) {
	std::string found;
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	const QDialogButtonBox * box = d->findChild<QDialogButtonBox *>("buttonBox");
	if (box == nullptr)
		return "no button box";
	for (QDialogButtonBox::StandardButton which : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel }) {
		const QPushButton * button = box->button(which);
		if (button == nullptr || !button->isVisible()) {
			found += "\n  a button of the box is not shown";
			continue;
		}
		const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
		if (!available.contains(global))
			found += "\n  '" + button->text().toStdString() + "' at " + text(global) + " outside the screen";
	}
	const QWidget * page = d->findChild<QWidget *>("stackedWidget");
	const QScrollArea * area = nullptr;
	for (const QWidget * p = page; p != nullptr && p != d && area == nullptr; p = p->parentWidget())
		area = qobject_cast<const QScrollArea *>(p);
	if (page != nullptr) {
		const int shown = area != nullptr ? area->viewport()->height() : page->height();
		const int reachable = area != nullptr ? shown + area->verticalScrollBar()->maximum() : shown;
		if (reachable < page->minimumSizeHint().height())
			found += "\n  the page needs " + std::to_string(page->minimumSizeHint().height()) + " pixels, "
					 + std::to_string(reachable) + " can be reached";
	}
	return found;
}

/*! One dialog of the program: how it is made and which of its combo boxes chooses what it shows. */
struct DialogCase {
	const char *							m_name;
	std::function<QDialog *(QWidget *)>		m_create;
	/*! Object name of the combo box whose every choice is looked at; null for none. */
	const char *							m_choices = nullptr;
	/*! What else is wrong with the shown dialog; empty when nothing. Null for no more checks. */
	std::function<std::string(QDialog *)>	m_moreFaults = nullptr;
};

void PrintTo(const DialogCase & c, std::ostream * out) {
	*out << c.m_name;
}

/*! The main window at its first size with the example open, on the 1280 x 800 screen. */
class DialogsInScreen : public ::testing::TestWithParam<DialogCase> {
protected:
	void SetUp() override {
		ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
		m_available = QGuiApplication::primaryScreen()->availableGeometry();
		ASSERT_EQ(m_available.size(), QSize(1280, 800)) << "the test program's screen is 1280 x 800 pixels";
		const QString dir = QString::fromStdString(m_tmp.path()) + "/example";
		ASSERT_TRUE(test::copyFolder(QString(HYGRION_BUILD_EXAMPLES_DIR) + "/InteriorInsulation_DeBilt", dir));
		m_window = std::make_unique<HyrMainWindow>();
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		HyrProjectHandler::instance().loadProject(m_window.get(), dir + "/masonry_interior_insulation.h6p");
		ASSERT_TRUE(HyrProjectHandler::instance().isValid());
		settle();
	}
	void TearDown() override {
		if (m_window != nullptr) {
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			HyrProjectHandler::instance().closeProject(m_window.get());
			m_window.reset();
		}
	}

	/*! What is wrong with the shown dialog in its present state; empty when nothing. */
	std::string faults(const QDialog & d) const {
		std::string found;
		if (!m_available.contains(d.frameGeometry()))
			found += "\n  the dialog " + text(d.frameGeometry()) + " reaches beyond the screen";
		const QSize least = d.minimumSize().expandedTo(d.minimumSizeHint());
		if (least.width() > m_available.width() || least.height() > m_available.height())
			found += "\n  its least size " + std::to_string(least.width()) + " x " + std::to_string(least.height())
					 + " is larger than the screen";
		for (const QWidget * w : d.findChildren<QWidget *>()) {
			if (!w->isVisible())
				continue;
			// the cells of tables and trees, their headers and editors scroll with the view
			bool inItemView = false;
			for (const QWidget * p = w->parentWidget(); p != nullptr && p != &d; p = p->parentWidget())
				inItemView = inItemView || p->inherits("QAbstractItemView");
			if (inItemView)
				continue;
			if (const QAbstractButton * button = qobject_cast<const QAbstractButton *>(w)) {
				const std::string cut = cutByParents(button);
				if (!cut.empty())
					found += "\n  " + test::whole_texts_detail::describe(button, button->text()) + cut + " in " + path(button);
			}
			else if (const QScrollArea * area = qobject_cast<const QScrollArea *>(w)) {
				if (area->horizontalScrollBar()->maximum() > 0 && !isScrollingStrip(area))
					found += "\n  " + test::whole_texts_detail::describe(area, QString()) + " scrolls sideways by "
							 + std::to_string(area->horizontalScrollBar()->maximum()) + " in " + path(area);
			}
		}
		return found;
	}

	/*! Checks the dialog in its present state, and on every page of each tab widget shown. */
	void checkPages(QDialog & d, const std::string & state) {
		settle();
		EXPECT_EQ(faults(d), "") << state;
		if (GetParam().m_moreFaults) {
			EXPECT_EQ(GetParam().m_moreFaults(&d), "") << state;
		}
		for (QTabWidget * tabs : d.findChildren<QTabWidget *>()) {
			if (!tabs->isVisible())
				continue;
			const int current = tabs->currentIndex();
			for (int i = 0; i < tabs->count(); ++i) {
				if (i == current || !tabs->isTabEnabled(i))
					continue;
				tabs->setCurrentIndex(i);
				settle();
				EXPECT_EQ(faults(d), "") << state << ", tab '" << tabs->tabText(i).toStdString() << "'";
			}
			tabs->setCurrentIndex(current);
		}
	}

	/*! Makes the case's dialog, shows it over the window and checks it in every choice. */
	void checkDialog(const DialogCase & c, const char * language) {
		SCOPED_TRACE(language);
		std::unique_ptr<QDialog> d(c.m_create(m_window.get()));
		ASSERT_NE(d, nullptr);
		d->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
		checkPages(*d, "as opened");
		if (c.m_choices != nullptr) {
			QComboBox * choices = d->findChild<QComboBox *>(c.m_choices);
			ASSERT_NE(choices, nullptr) << c.m_choices;
			for (int i = 0; i < choices->count(); ++i) {
				choices->setCurrentIndex(i);
				checkPages(*d, "choice '" + choices->itemText(i).toStdString() + "'");
			}
		}
		d->reject();
	}

	QRect							m_available;
	test::TempDir					m_tmp;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


TEST_P(DialogsInScreen, WholeInGermanAndEnglish) {
	{
		test::German german;
		ASSERT_TRUE(german.m_loaded);
		checkDialog(GetParam(), "German");
	}
	checkDialog(GetParam(), "English");
}


INSTANTIATE_TEST_SUITE_P(MainProgram, DialogsInScreen, ::testing::Values(
	DialogCase{ "LogFile", [](QWidget * w) -> QDialog * {
		HyrLogFileDialog * d = new HyrLogFileDialog(w);
		d->setLogFile(QtVela::Directories::globalLogFile(), "/data/wall.h6p", true);
		d->setHelpAnchor("Discretization.Invalid");
		return d;
	} },
	DialogCase{ "ClimateCondition", [](QWidget * w) -> QDialog * { return new HyrClimateConditionEditDialog(w); },
				"comboBoxKind" },
	DialogCase{ "ClimateConditionType", [](QWidget * w) -> QDialog * { return new HyrClimateConditionEditDialog(w); },
				"comboBoxType" },
	DialogCase{ "BoundaryCondition", [](QWidget * w) -> QDialog * { return new HyrBoundaryConditionEditDialog(w); },
				"comboBoxType" },
	DialogCase{ "BoundaryConditionKind", [](QWidget * w) -> QDialog * { return new HyrBoundaryConditionEditDialog(w); },
				"comboBoxKind" },
	// the pipe collector in each of its models (the adaptive one the tallest)
	DialogCase{ "BoundaryConditionPipe", pipeConditionDialog, "comboBoxPipeModelType", okAndCancelInScreen },
	DialogCase{ "InitialCondition", [](QWidget * w) -> QDialog * { return new HyrInitialConditionEditDialog(w); },
				"comboBoxType" },
	DialogCase{ "FieldCondition", [](QWidget * w) -> QDialog * { return new HyrFieldConditionEditDialog(w); },
				"comboBoxType" },
	DialogCase{ "ContactCondition", [](QWidget * w) -> QDialog * { return new HyrContactConditionEditDialog(w); } },
	DialogCase{ "Schedule", [](QWidget * w) -> QDialog * { return new HyrScheduleEditDialog(w); } },
	DialogCase{ "CoordinateAssignment", [](QWidget * w) -> QDialog * { return new HyrCoordinateAssignmentSelectionDialog(w); } },
	DialogCase{ "Interface", [](QWidget * w) -> QDialog * { return new HyrInterfaceEditDialog(w); } },
	// the adaptive indoor climates with their small charts beside the values
	DialogCase{ "InterfaceIndoorWTA2014", [](QWidget * w) -> QDialog * {
		return indoorInterfaceDialog(w, HYGRION::Interface::CTI_WTA);
	}, nullptr, chartTextsWhole },
	DialogCase{ "InterfaceIndoorWTA2025", [](QWidget * w) -> QDialog * {
		return indoorInterfaceDialog(w, HYGRION::Interface::CTI_WTA2025);
	}, nullptr, chartTextsWhole },
	DialogCase{ "InterfaceIndoorASHRAE160", [](QWidget * w) -> QDialog * {
		return indoorInterfaceDialog(w, HYGRION::Interface::CTI_ASHRAE160_SIMPLIFIED);
	}, nullptr, chartTextsWhole },
	DialogCase{ "MaterialDatabase", [](QWidget * w) -> QDialog * { return new HyrMaterialDBWidget(w); } },
	DialogCase{ "MaterialEditor", [](QWidget * w) -> QDialog * { return new HyrMaterialEditDialog(w); } },
	DialogCase{ "MaterialEditorOnTheExamplesBrick", [](QWidget * w) -> QDialog * {
		HyrMaterialEditDialog * d = new HyrMaterialEditDialog(w);
		MM::Material material;
		material.read(HyrProjectHandler::instance().replacePathPlaceholders(
			HyrProjectHandler::instance().project().m_materials.m_materialReferences.at(0).m_filename));
		d->editWidget()->setMaterial(material);
		return d;
	}, nullptr, parameterNamesWhole },
	DialogCase{ "MaterialReference", [](QWidget * w) -> QDialog * { return new HyrMaterialReferenceEditDialog(w); } },
	DialogCase{ "MaterialListExport", [](QWidget * w) -> QDialog * { return new HyrMaterialListExportDialog(w); } },
	DialogCase{ "MaterialErrorOrWarning", [](QWidget * w) -> QDialog * { return new HyrMaterialErrorOrWarningDialog(w); } },
	DialogCase{ "MaterialSavePath", [](QWidget * w) -> QDialog * { return new HyrMaterialSelectSavePathDialog(w); } },
	DialogCase{ "ProjectCheck", [](QWidget * w) -> QDialog * {
		return new HyrMaterialCheckDialog(test::mixedCheckResult(), w);
	} },
	DialogCase{ "ProjectInformation", [](QWidget * w) -> QDialog * { return new HyrProjectInformationDialog(w); } },
	DialogCase{ "NewProjectAssistant", [](QWidget * w) -> QDialog * { return new HyrNewProjectWizardDialog(w); } },
	DialogCase{ "Input2DConstruction", [](QWidget * w) -> QDialog * { return new HyrInput2DConstructionDialog(w); } },
	DialogCase{ "Input2DGuides", [](QWidget * w) -> QDialog * { return new HyrInput2DConstructionGuidesDialog(w); } },
	DialogCase{ "Input2DMaterials", [](QWidget * w) -> QDialog * { return new HyrInput2DConstructionMaterialsDialog(w); } },
	DialogCase{ "Input2DSettings", [](QWidget * w) -> QDialog * {
		return new HyrInput2DConstructionSettingsDialog(w, 1, 1, 0.01, 0.001);
	} },
	DialogCase{ "FMIExport", [](QWidget * w) -> QDialog * { return new HyrFMIExportDialog(w); } },
	DialogCase{ "Constants", [](QWidget * w) -> QDialog * { return new HyrConstantsWidget(w); } },
	DialogCase{ "Help", [](QWidget * w) -> QDialog * { return new HyrShowHelpDialog(w); } },
	DialogCase{ "CreateVariant", [](QWidget * w) -> QDialog * { return new HyrCreateVariantDialog(w); } },
	DialogCase{ "Placeholder", [](QWidget * w) -> QDialog * { return new HyrPlaceholderDialog(w, "Material Database"); } },
	DialogCase{ "Preview3DOptions", [](QWidget * w) -> QDialog * { return new HyrPreview3DOptionsDialog(w); } },
	DialogCase{ "DimensionInput", [](QWidget * w) -> QDialog * { return new HyrDimensionInputDialog(w); } },
	DialogCase{ "SketchExport1D", [](QWidget * w) -> QDialog * { return new HyrConstructionSketchExportDialog1D(w); } },
	DialogCase{ "Discretization", [](QWidget * w) -> QDialog * { return new HyrDiscDialog(w); } },
	DialogCase{ "OutputQuantities", [](QWidget * w) -> QDialog * { return new HyrOutputQuantitySelectionDialog(w); } },
	DialogCase{ "Output", [](QWidget * w) -> QDialog * { return new HyrOutputEditDialog(w); } },
	DialogCase{ "Preferences", [](QWidget * w) -> QDialog * { return new HyrPreferencesDialog(w); } },
	DialogCase{ "UserClimateManager", [](QWidget * w) -> QDialog * { return new HyrUserClimateManager(w); } },
	DialogCase{ "AddUserClimate", [](QWidget * w) -> QDialog * { return new HyrAddUserClimateDialog(w); } },
	DialogCase{ "ImportClimateSelection", [](QWidget * w) -> QDialog * { return new HyrProjectImportClimateSelectionDialog(w); } },
	DialogCase{ "ProjectImport", [](QWidget * w) -> QDialog * { return new HyrProjectImportDialog(w); } },
	DialogCase{ "VarnakConstruction", [](QWidget * w) -> QDialog * { return new HyrVarnakConstructionSelectionDialog(w); } },
	DialogCase{ "AssessmentSettings", [](QWidget * w) -> QDialog * { return new HyrAssessmentSettingsDialog(w); } },
	DialogCase{ "RemoteResultDownload", [](QWidget * w) -> QDialog * { return new HyrRemoteSolverResultDownloadDialog(w); } },
	DialogCase{ "VOCModelOptions", [](QWidget * w) -> QDialog * { return new HyrVOCModelOptionsDialog(w); } },
	DialogCase{ "SaltModelOptions", [](QWidget * w) -> QDialog * { return new HyrSaltModelOptionsDialog(w); } },
	DialogCase{ "RunRequest", [](QWidget * w) -> QDialog * { return new HyrSimulationRunRequestDialog(w); } },
	DialogCase{ "DateInput", [](QWidget * w) -> QDialog * { return new QtVela::DateTimeInputDialog(w); } },
	DialogCase{ "ClimateTable", [](QWidget * w) -> QDialog * { return new MTEOGUI::ClimateTableViewDialog(w); } },
	DialogCase{ "Sketch2D", [](QWidget * w) -> QDialog * { return new V2D::Sketch2DDialog(w); } },
	DialogCase{ "AssignmentStyle", [](QWidget * w) -> QDialog * { return new V2D::AssignmentStyleDialog(w); } }
), [](const ::testing::TestParamInfo<DialogCase> & info) { return std::string(info.param.m_name); });


// The pipe collector's page in German with the adaptive model, made taller than the screen (as
// it is under a window manager whose frame takes a title bar from the 800 pixels): the dialog
// stays inside the screen with OK and Cancel whole on it, and the page scrolls to its last field.
class PipePage : public DialogsInScreen {};

TEST_P(PipePage, TallerThanTheScreenScrolls) {
	test::German german;
	ASSERT_TRUE(german.m_loaded);
	std::unique_ptr<QDialog> d(pipeConditionDialog(m_window.get()));
	QComboBox * model = d->findChild<QComboBox *>("comboBoxPipeModelType");
	ASSERT_NE(model, nullptr);
	model->setCurrentIndex(model->findText("Vorlauftemperatur - adaptives Modell"));
	ASSERT_EQ(model->currentText(), "Vorlauftemperatur - adaptives Modell");
	d->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
	settle();
	QWidget * outputs = d->findChild<QWidget *>("groupBoxOutputs");
	ASSERT_NE(outputs, nullptr);
	// a page 100 pixels taller than the screen
	outputs->setMinimumHeight(outputs->height() + m_available.height() - d->height() + 100);
	settle();
	EXPECT_EQ(faults(*d), "");
	EXPECT_EQ(okAndCancelInScreen(d.get()), "");
	QScrollArea * area = d->findChild<QScrollArea *>("scrollAreaPage");
	ASSERT_NE(area, nullptr);
	area->ensureWidgetVisible(d->findChild<QWidget *>("checkBoxPipeCollectorHeatTransmission"));
	settle();
	const QWidget * last = d->findChild<QWidget *>("checkBoxPipeCollectorHeatTransmission");
	const QRect shown(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
	EXPECT_TRUE(area->viewport()->rect().contains(shown)) << text(shown) << " in " << text(area->viewport()->rect());
	d->reject();
}

INSTANTIATE_TEST_SUITE_P(BoundaryCondition, PipePage, ::testing::Values(DialogCase{ "Pipe", pipeConditionDialog }),
						 [](const ::testing::TestParamInfo<DialogCase> & info) { return std::string(info.param.m_name); });

namespace {

/*! The main window in German at its first size (nine tenths of the 1280 x 800 screen) with the
	example open, the built-in climate database of the sources as its climate database.
*/
class PagesAtTheFirstSize : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
		ASSERT_TRUE(m_german.m_loaded);
		m_settings.m_settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = HYGRION_SOURCE_CLIMATE_DB;
		const QString dir = QString::fromStdString(m_tmp.path()) + "/example";
		ASSERT_TRUE(test::copyFolder(QString(HYGRION_BUILD_EXAMPLES_DIR) + "/InteriorInsulation_DeBilt", dir));
		m_window = std::make_unique<HyrMainWindow>();
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		settle();
		HyrProjectHandler::instance().loadProject(m_window.get(), dir + "/masonry_interior_insulation.h6p");
		ASSERT_TRUE(HyrProjectHandler::instance().isValid());
		settle();
		// the first size: narrower than the screen
		ASSERT_LT(m_window->width(), 1200);
	}
	void TearDown() override {
		if (m_window != nullptr) {
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			HyrProjectHandler::instance().closeProject(m_window.get());
			m_window.reset();
		}
	}

	/*! Shows the view of the action; its widget of that object name, shown. */
	QWidget * showView(const char * action, const char * view) {
		m_window->findChild<QAction *>(action)->trigger();
		settle();
		QWidget * w = m_window->findChild<QWidget *>(view);
		EXPECT_TRUE(w != nullptr && w->isVisible()) << view;
		EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(m_window->frameGeometry()))
			<< text(m_window->frameGeometry());
		return w;
	}

	test::German					m_german;
	test::TempDir					m_tmp;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


// The simulation start page at the window's first size: the start, test and log buttons with
// their captions on the page, which does not scroll sideways.
TEST_F(PagesAtTheFirstSize, SimulationStartPageWhole) {
	QWidget * view = showView("actionViewShowSimulationView", "HyrSimulationView");
	ASSERT_NE(view, nullptr);
	for (QScrollArea * area : view->findChildren<QScrollArea *>()) {
		if (area->isVisible()) {
			EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << area->objectName().toStdString();
		}
	}
	for (const char * name : { "pushButtonStart", "toolButtonTestInit", "pushButtonShowScreenLog" }) {
		QAbstractButton * button = view->findChild<QAbstractButton *>(name);
		ASSERT_NE(button, nullptr) << name;
		EXPECT_TRUE(button->isVisible()) << name;
		EXPECT_EQ(cutByParents(button), "") << name;
	}
	EXPECT_EQ(test::cutTextsText(view->findChild<QWidget *>("tabLocalSolver")), "");
}


// The climate view at the window's first size with the climate of Miami: the annual mean
// temperature and the rain load with their captions whole.
TEST_F(PagesAtTheFirstSize, ClimateViewOfMiamiWhole) {
	QWidget * view = showView("actionViewShowProjectInformation", "HyrProjectPropertiesView");
	ASSERT_NE(view, nullptr);
	QTreeView * tree = nullptr;
	QModelIndex miami;
	for (QTreeView * t : view->findChildren<QTreeView *>()) {
		const QAbstractItemModel * model = t->model();
		std::vector<QModelIndex> open{ QModelIndex() };
		while (!open.empty() && !miami.isValid()) {
			const QModelIndex parent = open.back();
			open.pop_back();
			for (int r = 0; r < model->rowCount(parent); ++r)
				for (int c = 0; c < model->columnCount(parent); ++c) {
					const QModelIndex i = model->index(r, c, parent);
					if (i.data().toString() == "USA_FL_Miami_2015")
						miami = model->index(r, 0, parent);
					if (c == 0)
						open.push_back(i);
				}
		}
		if (miami.isValid()) {
			tree = t;
			break;
		}
	}
	ASSERT_NE(tree, nullptr) << "no station of Miami in the climate database";
	tree->setCurrentIndex(miami);
	ASSERT_TRUE(QTest::qWaitFor([view]() {
		const QLabel * mean = view->findChild<QLabel *>("labelMeanTemperature");
		return mean != nullptr && mean->text().startsWith("25,");
	}, 10000));
	settle();
	for (const char * name : { "labelMeanTemperature", "labelRainLoad" }) {
		const QLabel * value = view->findChild<QLabel *>(name);
		ASSERT_NE(value, nullptr) << name;
		EXPECT_EQ(test::cutTextsText(value->parentWidget()), "") << name;
	}
	EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(m_window->frameGeometry()))
		<< text(m_window->frameGeometry());
}
