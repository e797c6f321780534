// German words on the German screens over the built-in databases (the program in German, as
// "--lang=de" starts it): the example materials of the material database, the continents of the
// climate trees, the titles and figures of the climate charts, sizes and dates of the file dialogs.

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <qwt_plot.h>
#include <qwt_text.h>

#include <MTEOGUI_ClimateTreeSelector.h>
#include <MTEOGUI_ClimateViewWidget.h>
#include <MTEOGUI_StationInformation.h>
#include <QtVela_FileDialogLocale.h>
#include <QtVela_LanguageHandler.h>

#include <KOR_Path.h>
#include <MM_Material.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrClimateTreeSelector.h"
#include "HyrConstantsWidget.h"
#include "HyrMainWindow.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialNames.h"
#include "HyrMaterialReferenceEditDialog.h"
#include "HyrOutputEditDialog.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "MainWindowTestSupport.h"

namespace {

const QString RESOURCES = HYGRION_RESOURCES_DIR;

/*! The main window in German over the shipped material and climate databases, whose reading of
	the material database has ended.
*/
class GermanWords : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_german.m_loaded);
		QtVela::LanguageHandler::setLangId("de");
		HyrSettings & s = m_settings.m_settings;
		s.m_langId = "de";
		s.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = RESOURCES + "/DB_materials";
		s.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = RESOURCES + "/DB_climate";
		m_window = std::make_unique<HyrMainWindow>();
		ASSERT_TRUE(test::waitFor([&s]() { return s.m_materialDB.size() == 32; }))
			<< s.m_materialDB.size() << " built-in materials";
	}
	void TearDown() override {
		m_window.reset();
		QtVela::LanguageHandler::setLangId("en");
	}

	/*! The texts of the model's rows below 'parent' in the column. */
	static std::set<std::string> rowTexts(const QAbstractItemModel * model, int column,
										  const QModelIndex & parent = QModelIndex()) {
		std::set<std::string> texts;
		for (int row = 0; row < model->rowCount(parent); ++row)
			texts.insert(model->index(row, column, parent).data().toString().toStdString());
		return texts;
	}

	test::German					m_german;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


TEST_F(GermanWords, ExampleMaterialsByTheirGermanNames) {
	HyrMaterialDBWidget dialog(m_window.get());
	const QTableView * table = dialog.findChild<QTableView *>("tableViewMaterialDB");
	ASSERT_NE(table, nullptr);
	const std::set<std::string> names = rowTexts(table->model(), HyrMaterialDBTableModel::ColName);
	// (the hygrothermal ones: the dialog starts with the hygrothermal simulation type)
	ASSERT_GT(names.size(), 2u);
	EXPECT_EQ(names.count("Mauerwerk (Beispiel)"), 1u);
	EXPECT_EQ(names.count(u8"Dämmputz (Beispiel)"), 1u);
	for (const std::string & name : names)
		EXPECT_EQ(name.find("(example)"), std::string::npos) << name;
}


// An opened example (a copy, whose project names its materials in English and references them
// in its own folder) in the materials dock: the materials as their files name them in German,
// the ID name and the file in the folder it lies in in the tool tip; a name the user gave stays.
TEST_F(GermanWords, MaterialsDockOfAnOpenedExample) {
	test::TempDir tmp;
	const std::string folder = tmp.path() + "/Beispiel";
	std::filesystem::copy(HYGRION_BUILD_EXAMPLES_DIR "/InteriorInsulation_DeBilt", folder,
						  std::filesystem::copy_options::recursive);
	const QString project = QString::fromStdString(folder + "/masonry_interior_insulation.h6p");
	// one material renamed by the user, assignments included
	QString text = QString::fromStdString(test::readFile(project.toStdString()));
	ASSERT_GT(text.count("HAMSTAD BM4 finishing material (plaster) [1005]"), 1);
	text.replace("HAMSTAD BM4 finishing material (plaster) [1005]", "Innenputz");
	ASSERT_TRUE(std::filesystem::remove(project.toStdString()));
	test::writeFile(project.toStdString(), text.toStdString());
	HyrProjectHandler::instance().loadProject(m_window.get(), project);
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	const QTableWidget * table = m_window->findChild<QDockWidget *>("MaterialsDockWidget")->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(table, nullptr);
	struct Row {
		const char *	m_shown;
		const char *	m_idName;
		const char *	m_file;
	};
	const Row rows[] = {
		{ "HAMSTAD BM4 tragendes Mauerwerk [1004]", "HAMSTAD BM4 load-bearing masonry [1004]",
		  "HAMSTAD_BM4_LoadBearingMasonry_1004.m6" },
		{ u8"HAMSTAD BM5 Klebemörtel [1007]", "HAMSTAD BM5 glue mortar [1007]", "HAMSTAD_BM5_GlueMortar_1007.m6" },
		{ u8"HAMSTAD BM5 Calciumsilikat-Innendämmung [1008]",
		  "HAMSTAD BM5 capillary-active interior insulation (calcium silicate) [1008]",
		  "HAMSTAD_BM5_CalciumSilicate_1008.m6" },
		{ "Innenputz", "Innenputz", "HAMSTAD_BM4_FinishingPlaster_1005.m6" },
	};
	ASSERT_EQ(table->rowCount(), 4);
	for (int r = 0; r < 4; ++r) {
		const Row & row = rows[r];
		SCOPED_TRACE(row.m_idName);
		const QTableWidgetItem * item = table->item(r, 1);
		EXPECT_EQ(item->text(), QString::fromUtf8(row.m_shown));
		const QString idLine = std::string(row.m_shown) == row.m_idName ? QString() : "ID-Name: " + QString(row.m_idName) + "\n";
		const QString stored = QString("${Project Directory}/materials/") + row.m_file;
		EXPECT_EQ(item->toolTip().section("\n\n", 0, 0), QString::fromUtf8(row.m_shown) + "\n" + idLine
				  + QString::fromStdString(folder) + "/materials/" + row.m_file + "\n" + stored);
	}

	// the assignment table below the list names each assignment's material as the list does,
	// with the list's tool tip (less the notes of a project check)
	const QTableWidget * assignments = m_window->findChild<QDockWidget *>("MaterialsDockWidget")
		->findChild<QTableWidget *>("tableWidgetAssignments");
	ASSERT_NE(assignments, nullptr);
	ASSERT_GT(assignments->rowCount(), 0);
	const int nameColumn = assignments->columnCount() - 1;
	std::set<std::string> named;
	for (int r = 0; r < assignments->rowCount(); ++r) {
		const QTableWidgetItem * item = assignments->item(r, nameColumn);
		ASSERT_NE(item, nullptr);
		named.insert(item->text().toStdString());
		const QList<QTableWidgetItem *> inList = table->findItems(item->text(), Qt::MatchExactly);
		ASSERT_EQ(inList.size(), 1) << item->text().toStdString();
		EXPECT_EQ(item->toolTip(), inList.front()->toolTip().section("\n\n", 0, 0)) << item->text().toStdString();
	}
	std::set<std::string> shown;
	for (const Row & row : rows)
		shown.insert(row.m_shown);
	EXPECT_EQ(named, shown);
}


// The material reference dialog names the material as the dock beside it does; OK without
// change keeps the project's ID name, a typed name is taken as typed.
TEST_F(GermanWords, MaterialReferenceDialogNamesTheMaterialAsTheDock) {
	test::TempDir tmp;
	const std::string folder = tmp.path() + "/Beispiel";
	std::filesystem::copy(HYGRION_BUILD_EXAMPLES_DIR "/InteriorInsulation_DeBilt", folder,
						  std::filesystem::copy_options::recursive);
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.loadProject(m_window.get(), QString::fromStdString(folder + "/masonry_interior_insulation.h6p"));
	ASSERT_TRUE(handler.isValid());
	const QTableWidget * dock = m_window->findChild<QDockWidget *>("MaterialsDockWidget")->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(dock, nullptr);
	const HYGRION::MaterialReference original = handler.project().m_materials.m_materialReferences.at(0);
	ASSERT_EQ(original.m_displayName, "HAMSTAD BM4 load-bearing masonry [1004]");
	ASSERT_EQ(dock->item(0, 1)->text(), "HAMSTAD BM4 tragendes Mauerwerk [1004]");

	struct Case {
		const char *	m_typed;		///< nullptr: nothing typed
		const char *	m_stored;
	};
	const Case cases[] = {
		{ nullptr, "HAMSTAD BM4 load-bearing masonry [1004]" },
		{ "Mauerwerk", "Mauerwerk" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_stored);
		HYGRION::MaterialReference ref = original;
		HyrMaterialReferenceEditDialog dialog(m_window.get());
		QString shown;
		test::ModalScript script({ [&](QWidget * w) {
			QLineEdit * name = w->findChild<QLineEdit *>("lineEditName");
			shown = name->text();
			if (c.m_typed != nullptr)
				name->setText(QString::fromUtf8(c.m_typed));
			static_cast<QDialog *>(w)->accept();
		} });
		ASSERT_TRUE(dialog.edit(ref, 0));
		EXPECT_EQ(shown, dock->item(0, 1)->text());
		EXPECT_EQ(ref.m_displayName, c.m_stored);
		EXPECT_EQ(ref.m_filename, original.m_filename);
	}
	test::ModalScript discard({ test::click(QMessageBox::Discard) });
	handler.closeProject(m_window.get());
}


// The constants with German descriptions and decimal commas; names and units as the code has them.
TEST_F(GermanWords, ConstantsDescribedInGerman) {
	QLocale german(QLocale::German);
	german.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	QLocale::setDefault(german);
	HyrConstantsWidget view(m_window.get());
	EXPECT_EQ(view.windowTitle(), "Eingebaute Konstanten und Definitionen");
	const QStringList lines = view.constantsText()->toPlainText().split('\n');
	ASSERT_EQ(lines.size(), 28);
	EXPECT_EQ(lines[0], "PI            = 3,14159");
	EXPECT_EQ(lines[1], "BOLTZMANN     = 0,0000000567 W/m2K4");
	EXPECT_EQ(lines[4], "R_IDEAL_GAS   = 8,31447 J/molK - Universelle Gaskonstante");
	EXPECT_EQ(lines[6], "R_AIR         = 287,1 J/kgK - Gaskonstante trockener Luft ");
	EXPECT_EQ(lines[10], "RHO_AIR       = 1,205 kg/m3 - Dichte von Luft bei 20 °C, RHO_AIR = GASPRESS_REF/(R_AIR*T_REF_20)");
	EXPECT_EQ(lines[24], "GASPRESS_REF  = 101325 Pa - Bezugsdruck von Gas/Luft");
	EXPECT_EQ(lines[27], "DV_AIR        = 2,662E-05 m2/s - Diffusionskoeffizient von Wasserdampf in Luft bei Bezugstemperatur");
	for (const QString & line : lines) {
		if (!line.isEmpty()) {
			EXPECT_EQ(line.indexOf('='), 14) << line.toStdString();
		}
	}
}


// The output editor names the quantity in German; the project keeps its name.
TEST_F(GermanWords, OutputEditorNamesTheQuantityInGerman) {
	HyrProjectHandler::instance().createProject();
	HYGRION::OutputFile output;
	output.m_name = "T";
	output.m_quantity = "Temperature";
	HyrOutputEditDialog dialog(m_window.get());
	QString label;
	QString shown;
	QString tip;
	test::ModalScript script({ [&](QWidget * w) {
		label = w->findChild<QLabel *>("labelQuantity")->text();
		const QLineEdit * quantity = w->findChild<QLineEdit *>("lineEditQuantity");
		shown = quantity->text();
		tip = quantity->toolTip();
		static_cast<QDialog *>(w)->reject();
	} });
	EXPECT_FALSE(dialog.edit(output, -1));
	EXPECT_EQ(label, QString::fromUtf8("Größe:"));
	EXPECT_EQ(shown, "Temperatur");
	EXPECT_EQ(tip, "Temperature");
	EXPECT_EQ(output.m_quantity, "Temperature");
}


// Every shipped example whose project names a material as the database and the assistant do,
// "<name> [<number>]", names it as its file does, so that it reads in the program's language:
// a shortened name ("Softwood 500 kg/m3 [1102]") is taken for one the user chose and stays English.
TEST(GermanWordsOfTheExamples, MaterialNamesInTheAssistantsFormAreTheFilesNames) {
	const QRegularExpression reference(R"(<MaterialReference name="([^"]*) \[(\d+)\]"[^>]*>\$\{Project Directory\}/([^<]*)<)");
	int checked = 0;
	for (const std::filesystem::directory_entry & entry :
		 std::filesystem::recursive_directory_iterator(HYGRION_BUILD_EXAMPLES_DIR)) {
		if (entry.path().extension() != ".h6p")
			continue;
		const QString text = QString::fromStdString(test::readFile(entry.path().string()));
		QRegularExpressionMatchIterator it = reference.globalMatch(text);
		while (it.hasNext()) {
			const QRegularExpressionMatch m = it.next();
			const std::string file = entry.path().parent_path().string() + "/" + m.captured(3).toStdString();
			SCOPED_TRACE(entry.path().string() + ": " + m.captured(1).toStdString());
			MM::Material material;
			ASSERT_NO_THROW(material.read(KOR::Path(file)));
			EXPECT_EQ(material.m_id, m.captured(2).toUInt());
			const std::string idName = m.captured(1).toStdString() + " [" + m.captured(2).toStdString() + "]";
			EXPECT_EQ(HyrMaterialNames::shownName(idName, material.m_identification.m_name, material.m_id, "de"),
					  QString::fromStdString(material.m_identification.m_name.string("de", "en") + " [" + m.captured(2).toStdString() + "]"));
			++checked;
		}
	}
	EXPECT_GE(checked, 6);
}


TEST_F(GermanWords, ContinentsOfTheClimateTrees) {
	// the climate view's station tree
	MTEOGUI::ClimateTreeSelector * selector = m_window->findChild<MTEOGUI::ClimateTreeSelector *>();
	ASSERT_NE(selector, nullptr);
	const QTreeView * view = selector->findChild<QTreeView *>();
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(rowTexts(view->model(), 0), (std::set<std::string>{ "Europa", "Nordamerika" }));
	// the countries below them in German too, also a folder named by the country's code
	const QModelIndex europe = view->model()->index(0, 0);
	EXPECT_EQ(rowTexts(view->model(), 0, europe), (std::set<std::string>{ "Niederlande" }));
	const QModelIndex northAmerica = view->model()->index(1, 0);
	EXPECT_EQ(rowTexts(view->model(), 0, northAmerica), (std::set<std::string>{ "Vereinigte Staaten" }));

	// the new-project assistant's tree
	HyrClimateTreeSelector tree(nullptr);
	tree.update();
	const QTreeWidget * widget = tree.findChild<QTreeWidget *>();
	ASSERT_NE(widget, nullptr);
	std::set<std::string> top;
	for (int i = 0; i < widget->topLevelItemCount(); ++i)
		top.insert(widget->topLevelItem(i)->text(0).toStdString());
	EXPECT_EQ(top, (std::set<std::string>{ "Europa", "Nordamerika" }));
	std::set<std::string> countries;
	for (int i = 0; i < widget->topLevelItemCount(); ++i)
		for (int j = 0; j < widget->topLevelItem(i)->childCount(); ++j)
			countries.insert(widget->topLevelItem(i)->text(0).toStdString() + " > "
							 + widget->topLevelItem(i)->child(j)->text(0).toStdString());
	EXPECT_EQ(countries, (std::set<std::string>{ "Europa > Niederlande", "Nordamerika > Vereinigte Staaten" }));
}


TEST_F(GermanWords, ClimateChartTitlesAndFiguresWriteTheirUnits) {
	MTEOGUI::StationInformation station("de");
	station.readInfo(QFileInfo(RESOURCES + "/DB_climate/Europe/Netherlands/NLD_De_Bilt_2000.epw"), MTEOGUI::CS_Database,
					 true, true);
	MTEOGUI::ClimateViewWidget charts(nullptr);
	charts.setClimate(station);
	std::set<std::string> titles;
	for (const QwtPlot * plot : charts.findChildren<QwtPlot *>())
		// without the word joiners that keep a unit on one line
		titles.insert(plot->title().text().remove(QChar(0x2060)).toStdString());
	EXPECT_EQ(titles, (std::set<std::string>{ u8"Temperatur [°C]", "Relative Feuchte [%]", u8"Kurzwellige Strahlung [W/m²]",
											  u8"Langwellige Gegenstrahlung [W/m²]", u8"Regenstromdichte [l/(m²h)]" }));
	const QString mean = charts.findChild<QLabel *>("labelMeanTemperature")->text();
	EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^\\d+,\\d\\d °C$")).match(mean).hasMatch()) << mean.toStdString();
	const QString rain = charts.findChild<QLabel *>("labelRainLoad")->text();
	EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^\\d+ l/\\(m²a\\)$")).match(rain).hasMatch()) << rain.toStdString();
}


// Size and date of a file in Qt's own save dialog in the German formats whatever the system's
// locale (the tests run under "C", where the dialog itself writes "1.46 KiB" and "31 Dec 2025
// 10:00:00").
TEST_F(GermanWords, SizesAndDatesOfTheSaveDialog) {
	test::TempDir tmp;
	const QString file = QString::fromStdString(tmp.writeFile("wall.h6p", std::string(1500, 'x')));
	{
		QFile f(file);
		ASSERT_TRUE(f.open(QIODevice::ReadWrite));
		ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 12, 31), QTime(10, 0)), QFileDevice::FileModificationTime));
	}
	ASSERT_TRUE(QDir().mkpath(QString::fromStdString(tmp.file("folder"))));
	QFileDialog dialog(m_window.get(), "Save", QString::fromStdString(tmp.path()));
	dialog.setOption(QFileDialog::DontUseNativeDialog);
	dialog.setAcceptMode(QFileDialog::AcceptSave);
	dialog.setViewMode(QFileDialog::Detail);
	dialog.show();
	QTreeView * details = dialog.findChild<QTreeView *>("treeView");
	ASSERT_NE(details, nullptr);
	const auto row = [details](const char * name) {
		for (int r = 0; r < details->model()->rowCount(details->rootIndex()); ++r)
			if (details->model()->index(r, 0, details->rootIndex()).data().toString() == name)
				return details->model()->index(r, 0, details->rootIndex());
		return QModelIndex();
	};
	ASSERT_TRUE(test::waitFor([&]() { return row("wall.h6p").isValid() && row("folder").isValid(); }));
	using QtVela::FileDialogLocale;
	const FileDialogLocale::Delegate * delegate =
		dynamic_cast<const FileDialogLocale::Delegate *>(details->itemDelegateForColumn(FileDialogLocale::DATE_COLUMN));
	ASSERT_NE(delegate, nullptr);
	EXPECT_EQ(details->itemDelegateForColumn(FileDialogLocale::SIZE_COLUMN), delegate);
	const QModelIndex wall = row("wall.h6p");
	EXPECT_EQ(delegate->text(wall.siblingAtColumn(FileDialogLocale::DATE_COLUMN)), "31.12.25 10:00");
	EXPECT_EQ(delegate->text(wall.siblingAtColumn(FileDialogLocale::SIZE_COLUMN)), "1,46 KiB");
	// a folder has no size
	const QModelIndex folder = row("folder").siblingAtColumn(FileDialogLocale::SIZE_COLUMN);
	EXPECT_EQ(delegate->text(folder), folder.data().toString());
	dialog.reject();
}
