#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <MM_Material.h>

#include <Chl_LineSeriesContentModel.h>

#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "HyrInterfaceItemDelegate.h"
#include "HyrMaterialDBEntry.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialViewChartWidget.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "UrlRecorder.h"

namespace {

const QString BUILT_IN_DIR = "/data/builtin";
const QString USER_DIR = "/data/user";

/*! A usable database entry filled by hand: ID, English name, category, THETA_EFF (m3/m3, not
	set when not above 0) and the file.
*/
HyrMaterialDBEntry makeEntry(unsigned int id, const std::string & name, MM::MaterialCategory::CategoryID category,
							 double thetaEff, const QString & file)
{
	HyrMaterialDBEntry e;
	e.m_material.m_id = id;
	e.m_material.m_identification.m_name.setString(name, "en");
	e.m_material.m_identification.m_category.m_ids[0] = category;
	if (thetaEff > 0)
		e.m_material.m_paraStorage[MM::Material::THETA_EFF].set("THETA_EFF", thetaEff);
	e.m_material.m_filename = KOR::Path(file.toStdString());
	e.m_thermalUsable = true;
	e.m_hygrothermalUsable = true;
	return e;
}

/*! Settings with the two database folders and a fresh table settings group, a project handler
	and the dialog's widgets by their form names.
*/
class HyrMaterialDBWidgetTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_scope.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = BUILT_IN_DIR;
		m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = USER_DIR;
		QSettings(m_scope.m_settings.m_organization, m_scope.m_settings.m_appName).remove("MaterialDBWidget");
	}
	void TearDown() override {
		QSettings(m_scope.m_settings.m_organization, m_scope.m_settings.m_appName).remove("MaterialDBWidget");
	}

	std::vector<HyrMaterialDBEntry> & builtIn() { return m_scope.m_settings.m_materialDB; }
	std::vector<HyrMaterialDBEntry> & user() { return m_scope.m_settings.m_userMaterialDB; }

	template <typename T>
	static T * part(QWidget & w, const char * name) {
		T * child = w.findChild<T *>(name);
		EXPECT_NE(child, nullptr) << name;
		return child;
	}
	static QTableView * table(QWidget & w) { return part<QTableView>(w, "tableViewMaterialDB"); }

	/*! The proxy row that shows the material ID; -1 when none does. */
	static int rowOfId(QWidget & w, unsigned int id) {
		const QAbstractItemModel * model = table(w)->model();
		for (int r = 0; r < model->rowCount(); ++r)
			if (model->data(model->index(r, 0), Qt::UserRole).toUInt() == id)
				return r;
		return -1;
	}
	/*! The IDs of the visible rows, sorted. */
	static std::set<unsigned int> visibleIds(QWidget & w) {
		std::set<unsigned int> ids;
		const QAbstractItemModel * model = table(w)->model();
		for (int r = 0; r < model->rowCount(); ++r)
			ids.insert(model->data(model->index(r, 0), Qt::UserRole).toUInt());
		return ids;
	}
	static void selectId(QWidget & w, unsigned int id) {
		const int row = rowOfId(w, id);
		ASSERT_GE(row, 0) << id;
		QTableView * t = table(w);
		t->selectionModel()->select(t->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}
	/*! Enabled states of Import, Modify, View, Duplicate and Remove as a text of 0 and 1. */
	static std::string rowButtons(QWidget & w) {
		std::string s;
		for (const char * name : { "pushButtonImport", "toolButtonModify", "toolButtonViewMaterial",
								   "toolButtonDuplicate", "toolButtonRemove" })
		{
			s += part<QAbstractButton>(w, name)->isEnabled() ? '1' : '0';
		}
		return s;
	}
	/*! Types the value into a similarity field and finishes the edit. */
	static void enter(QWidget & w, const char * field, const QString & text) {
		QtVela::ValidatingLineEdit * edit = part<QtVela::ValidatingLineEdit>(w, field);
		edit->setText(text);
		emit edit->editingFinished();
	}

	test::SettingsScope	m_scope{false};
	HyrProjectHandler	m_handler;
};

} // namespace


TEST_F(HyrMaterialDBWidgetTest, FormAtConstruction) {
	HyrMaterialDBWidget w;
	EXPECT_EQ(w.windowTitle(), "Material database");
	// the capability pictures are painted as they are, from the left edge of their cells
	EXPECT_NE(qobject_cast<HyrInterfaceItemDelegate *>(table(w)->itemDelegateForColumn(HyrMaterialDBTableModel::ColParametrization)),
			  nullptr);
	// 70 % of the screen's available area, halves rounded away from zero (the offscreen screen
	// of the tests is 800 x 800: 560 x 560)
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	EXPECT_EQ(w.size(), QSize(int(std::lround(0.7 * available.width())), int(std::lround(0.7 * available.height()))));
	EXPECT_EQ(w.width(), 560);

	QComboBox * category = part<QComboBox>(w, "comboBoxCategory");
	const QStringList expectedCategories = { "All", "Invalid Category", "Coating", "Plaster and mortar", "Building brick",
		"Natural stones", "Concrete containing building materials", "Insulation materials", "Building boards", "Timber",
		"Natural materials", "Soil", "Cladding panels and ceramic tiles", "Foils and waterproofing products", "Miscellaneous" };
	QStringList categories;
	for (int i = 0; i < category->count(); ++i)
		categories << category->itemText(i);
	EXPECT_EQ(categories, expectedCategories);

	QComboBox * language = part<QComboBox>(w, "comboBoxLanguage");
	ASSERT_EQ(language->count(), 3);
	EXPECT_EQ(language->itemText(1), "German");
	EXPECT_EQ(language->itemData(2).toString(), "it");

	struct Text { const char * name; const char * text; const char * toolTip; };
	const Text texts[] = {
		{ "checkBoxShowMateriaData", "Show material properties", "" },
		{ "checkBoxShowDeprcated", "Show deprecated or removed materials", "" },
		{ "pushButtonImport", "Import", "Import material into project." },
		{ "checkBoxSearchSimilar", "search similar material", "" },
		{ "pushButtonExportList", "Export list", "Export all currently visible materials as csv with the basic parameter" },
		{ "toolButtonAdd", "", "Create new material." },
		{ "toolButtonRemove", "", "Remove currently selected material(s)." },
		{ "toolButtonViewMaterial", "...", "Opens material view and edit dialog." },
	};
	for (const Text & t : texts) {
		QAbstractButton * b = part<QAbstractButton>(w, t.name);
		if (*t.text != '\0') {
			EXPECT_EQ(b->text(), t.text) << t.name;
		}
		EXPECT_EQ(b->toolTip(), t.toolTip) << t.name;
	}
	EXPECT_FALSE(part<QToolButton>(w, "toolButtonAdd")->icon().isNull()) << "icon from the resources";

	// hidden: the capability filter, the similarity panel and the export button
	for (const char * name : { "labelCapabilityFilter", "checkBoxThermal", "checkBoxVapor", "checkBoxLiquid", "checkBoxAirFlow",
							   "checkBoxSalt", "checkBoxVOC", "widgetSimilarMaterialFilter", "pushButtonExportList",
							   "groupBoxMaterialView" })
	{
		EXPECT_TRUE(part<QWidget>(w, name)->isHidden()) << name;
	}
	EXPECT_FALSE(part<QCheckBox>(w, "checkBoxShowMateriaData")->isEnabled());
	EXPECT_TRUE(part<QCheckBox>(w, "checkBoxShowDeprcated")->isChecked());
	EXPECT_TRUE(part<QRadioButton>(w, "radioButtonHygrothermalSimulation")->isChecked());
	EXPECT_EQ(part<QSpinBox>(w, "spinBoxSimilarMaterialsNumber")->value(), 5);
	EXPECT_EQ(part<QtVela::ValidatingLineEdit>(w, "lineEditThetaEff")->text(), "0");
	EXPECT_EQ(w.capabilityMask(), 1);
	EXPECT_EQ(rowButtons(w), "00000");
}


TEST_F(HyrMaterialDBWidgetTest, TableSettings) {
	builtIn().push_back(makeEntry(1, "Brick", MM::MaterialCategory::BRICK, 0.2, BUILT_IN_DIR + "/brick_1.m6"));
	HyrMaterialDBWidget w;
	QTableView * t = table(w);
	std::vector<int> widths;
	for (int c = 0; c < 13; ++c)
		widths.push_back(t->columnWidth(c));

	// a fresh store: the columns fit their contents (FreshColumnsFitTheirContents), and the end of
	// the run stores every key
	{
		test::ModalScript script({ test::cancel() });
		EXPECT_EQ(w.exec(), QDialog::Rejected);
		EXPECT_EQ(script.classes(), "HyrMaterialDBWidget");
	}
	for (int c = 0; c < 13; ++c)
		widths[c] = t->columnWidth(c);
	EXPECT_TRUE(part<QCheckBox>(w, "checkBoxShowDeprcated")->isChecked());
	EXPECT_EQ(w.capabilityMask(), 1);
	QSettings settings(m_scope.m_settings.m_organization, m_scope.m_settings.m_appName);
	settings.beginGroup("MaterialDBWidget");
	const QStringList expectedKeys = { "Col_Aw", "Col_Category", "Col_Cet", "Col_FilePath", "Col_ID", "Col_LambdaDesign",
		"Col_Mew", "Col_Name", "Col_Parametrization", "Col_Producer", "Col_ProductID", "Col_W80", "Col_WSat",
		"FilterAirTransport", "FilterLiquidTransport", "FilterShowDeprecated", "FilterVaporTransport" };
	QStringList keys = settings.allKeys();
	keys.sort();
	EXPECT_EQ(keys, expectedKeys);
	EXPECT_EQ(settings.value("Col_Name").toInt(), widths[2]);
	EXPECT_TRUE(settings.value("FilterShowDeprecated").toBool());
	EXPECT_FALSE(settings.value("FilterVaporTransport").toBool());

	// only "Col_ID" stored: the other columns keep their widths; the stored filter states apply
	settings.remove("");
	settings.setValue("Col_ID", 77);
	settings.setValue("FilterShowDeprecated", false);
	settings.setValue("FilterLiquidTransport", true);
	settings.sync();
	{
		test::ModalScript script({ [&w](QWidget *) { EXPECT_EQ(w.capabilityMask(), 1 + 4); w.reject(); } });
		w.exec();
	}
	EXPECT_EQ(t->columnWidth(0), 77);
	for (int c = 1; c < 13; ++c)
		EXPECT_EQ(t->columnWidth(c), widths[c]) << c;
	EXPECT_FALSE(part<QCheckBox>(w, "checkBoxShowDeprcated")->isChecked());
}


// Without stored widths the columns are as wide as their headers and texts (the name and
// category were cut at the default width while the path column took the room), a very long
// name at most two fifths of the dialog; stored widths are kept as the user left them.
TEST_F(HyrMaterialDBWidgetTest, FreshColumnsFitTheirContents) {
	const std::string longName(300, 'x');
	builtIn().push_back(makeEntry(1006, "HAMSTAD Benchmark 5 Brick", MM::MaterialCategory::BRICK, 0.37,
								  BUILT_IN_DIR + "/HAMSTAD_BM5_Brick_1006.m6"));
	builtIn().push_back(makeEntry(17, "Mineral wool", MM::MaterialCategory::INSULATION, 0.9,
								  BUILT_IN_DIR + "/MineralWool_17.m6"));
	HyrMaterialDBWidget w;
	QTableView * t = table(w);
	const QFontMetrics fm(t->font());
	const QAbstractItemModel * model = t->model();
	auto run = [&w]() {
		test::ModalScript script({ test::cancel() });
		w.exec();
	};
	run();
	// each text of the columns ID, name, category and its header fit (with room for the cell's margins)
	for (int c : { 0, 2, 3 }) {
		SCOPED_TRACE(c);
		const QString header = model->headerData(c, Qt::Horizontal).toString();
		EXPECT_GT(t->columnWidth(c), fm.horizontalAdvance(header));
		for (int r = 0; r < model->rowCount(); ++r) {
			const QString text = model->index(r, c).data().toString();
			EXPECT_GT(t->columnWidth(c), fm.horizontalAdvance(text)) << text.toStdString();
		}
	}
	// the capability icons, 36 pixels wide
	EXPECT_GE(t->columnWidth(1), 36);
	const int categoryWidth = t->columnWidth(3);

	// the widths stored at the end of the run come back, also when the user narrowed a column
	{
		test::ModalScript script({ [&w, t](QWidget *) {
			t->setColumnWidth(2, 40);
			t->setColumnWidth(3, 300);
			w.reject();
		} });
		w.exec();
	}
	run();
	EXPECT_EQ(t->columnWidth(2), 40);
	EXPECT_EQ(t->columnWidth(3), 300);

	// a name of 300 letters, fresh settings: two fifths of the dialog, the others as before
	QSettings(m_scope.m_settings.m_organization, m_scope.m_settings.m_appName).remove("MaterialDBWidget");
	builtIn().push_back(makeEntry(18, longName, MM::MaterialCategory::INSULATION, 0.9, BUILT_IN_DIR + "/long_18.m6"));
	HyrMaterialDBWidget wide;
	{
		test::ModalScript script({ test::cancel() });
		wide.exec();
	}
	QTableView * t2 = table(wide);
	EXPECT_EQ(t2->columnWidth(2), wide.width() * 2 / 5);
	EXPECT_LT(t2->columnWidth(2), fm.horizontalAdvance(QString::fromStdString(longName)));
	EXPECT_EQ(t2->columnWidth(3), categoryWidth);
}


TEST_F(HyrMaterialDBWidgetTest, SelectionStates) {
	builtIn().push_back(makeEntry(1, "Brick", MM::MaterialCategory::BRICK, 0.2, BUILT_IN_DIR + "/brick_1.m6"));
	builtIn().back().m_material.m_identification.m_comments.setString("a;;b", "en");
	builtIn().back().m_material.m_identification.m_comments.setString("nur deutsch", "de");
	builtIn().back().m_material.m_identification.m_dataSheetSource = "<i>sheet</i> & co";
	builtIn().push_back(makeEntry(2, "Timber", MM::MaterialCategory::TIMBER, 0.2, BUILT_IN_DIR + "/timber_2.m6"));
	builtIn().back().m_material.m_identification.m_comments.setString("<b>x</b>", "en");
	builtIn().back().m_material.m_identification.m_date = "14.03.2021";
	builtIn().back().m_material.m_identification.m_samplingDate = "not a date";
	user().push_back(makeEntry(10001, "Mine", MM::MaterialCategory::BRICK, 0.2, USER_DIR + "/mine_10001.m6"));

	HyrMaterialDBWidget w;
	QTextEdit * comments = part<QTextEdit>(w, "textEditComments");
	QTextEdit * dates = part<QTextEdit>(w, "textEditDates");

	struct Case {
		unsigned int	id;
		const char *	buttons;
		const char *	comments;
		const char *	dates;
	};
	const Case cases[] = {
		// (the line ends of the HTML text show as blanks)
		{ 1, "11110", "Comments\na\n\nb \nProducer data sheet\n<i>sheet</i> & co\n", "Dates" },
		{ 2, "11110", "Comments\n<b>x</b> ", "Dates\nData set date\n14.03. 2021 " },
		{ 10001, "11111", "Comments ", "Dates" },
	};
	for (const Case & c : cases) {
		selectId(w, c.id);
		EXPECT_EQ(rowButtons(w), c.buttons) << c.id;
		EXPECT_EQ(comments->toPlainText().toStdString(), c.comments) << c.id;
		EXPECT_EQ(dates->toPlainText().toStdString(), c.dates) << c.id;
		EXPECT_TRUE(part<QCheckBox>(w, "checkBoxShowMateriaData")->isEnabled());
	}

	// the comment follows the language box; without a text of that language the English one
	QComboBox * language = part<QComboBox>(w, "comboBoxLanguage");
	language->setCurrentIndex(1);
	selectId(w, 1);
	EXPECT_TRUE(comments->toPlainText().startsWith("Comments\nnur deutsch"));
	selectId(w, 2);
	EXPECT_TRUE(comments->toPlainText().startsWith("Comments\n<b>x</b>"));

	// with "Show material properties" the view follows the selection; a language change hides it
	QCheckBox * show = part<QCheckBox>(w, "checkBoxShowMateriaData");
	QGroupBox * view = part<QGroupBox>(w, "groupBoxMaterialView");
	show->setChecked(true);
	EXPECT_FALSE(view->isHidden());
	language->setCurrentIndex(0);
	EXPECT_TRUE(view->isHidden());
	selectId(w, 1);
	EXPECT_FALSE(view->isHidden());

	// a category that hides the selected row: no selection, no row buttons, empty texts
	part<QComboBox>(w, "comboBoxCategory")->setCurrentIndex(1 + MM::MaterialCategory::TIMBER);
	EXPECT_EQ(visibleIds(w), (std::set<unsigned int>{ 2 }));
	EXPECT_EQ(rowButtons(w), "00000");
	EXPECT_TRUE(comments->toPlainText().isEmpty());
	EXPECT_TRUE(dates->toPlainText().isEmpty());
	EXPECT_TRUE(view->isHidden());
	EXPECT_FALSE(show->isEnabled());
	part<QComboBox>(w, "comboBoxCategory")->setCurrentIndex(0);
	EXPECT_EQ(visibleIds(w).size(), 3u);
}


TEST_F(HyrMaterialDBWidgetTest, SelectedMaterialGoesToTheCharts) {
	builtIn().push_back(makeEntry(1, "Bare", MM::MaterialCategory::BRICK, 0.2, BUILT_IN_DIR + "/bare_1.m6"));
	HyrMaterialDBEntry brick;
	brick.m_material.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6"));
	brick.m_thermalUsable = brick.m_hygrothermalUsable = true;
	builtIn().push_back(brick);
	HyrMaterialDBWidget w;
	HyrMaterialViewChartWidget * charts = part<HyrMaterialViewChartWidget>(w, "widgetChartView");
	selectId(w, 7);
	EXPECT_EQ(charts->chartModel(3)->seriesCount(), 1);
	selectId(w, 1);
	EXPECT_EQ(charts->chartModel(3)->seriesCount(), 0);
}


TEST_F(HyrMaterialDBWidgetTest, SimilarMaterialSearch) {
	// ten materials with THETA_EFF 0.1 ... 1.0 and IDs 1 ... 10
	for (unsigned int i = 1; i <= 10; ++i)
		builtIn().push_back(makeEntry(i, "M" + std::to_string(i), i <= 5 ? MM::MaterialCategory::BRICK : MM::MaterialCategory::TIMBER,
									  0.1 * i, BUILT_IN_DIR + QString("/m_%1.m6").arg(i)));
	HyrMaterialDBWidget w;
	QSpinBox * number = part<QSpinBox>(w, "spinBoxSimilarMaterialsNumber");
	part<QCheckBox>(w, "checkBoxSearchSimilar")->click();
	EXPECT_FALSE(part<QWidget>(w, "widgetSimilarMaterialFilter")->isHidden());

	// WSat 200 alone: flags 128, THETA_EFF 0.2. Distances |m - 0.2| / m: 0.2 gives 0, 0.3 gives
	// 1/3, 0.4 gives 1/2; N = 1 keeps what lies within 1.01 times the second-smallest distance
	number->setValue(1);
	enter(w, "lineEditThetaEff", "200");
	EXPECT_DOUBLE_EQ(w.similarityTarget().m_thetaEff, 0.2);
	EXPECT_EQ(w.similarityTarget().m_thetaPor, -1);
	EXPECT_EQ(HyrMaterialDBTableModel::similarityFlags(w.similarityTarget()), 128);
	EXPECT_DOUBLE_EQ(w.similarityLimit(), 1.01 / 3);
	EXPECT_EQ(visibleIds(w), (std::set<unsigned int>{ 2, 3 }));

	// a search after another ranks all rows again: the same as the second search alone
	enter(w, "lineEditThetaEff", "800");
	EXPECT_EQ(visibleIds(w), (std::set<unsigned int>{ 8, 9 }));	// 0.8: 0; 0.9: 1/9, 0.7: 1/7
	enter(w, "lineEditThetaEff", "200");
	EXPECT_EQ(visibleIds(w), (std::set<unsigned int>{ 2, 3 }));

	// N = 5 with exactly five rows (category brick): all five stay, limit 1.01 times the largest
	// distance (0.1 against 0.2: 1)
	part<QComboBox>(w, "comboBoxCategory")->setCurrentIndex(1 + MM::MaterialCategory::BRICK);
	number->setValue(5);
	EXPECT_DOUBLE_EQ(w.similarityLimit(), 1.01);
	EXPECT_EQ(visibleIds(w), (std::set<unsigned int>{ 1, 2, 3, 4, 5 }));

	// unchecking shows every row that passes the other filters and keeps the fields; checking
	// again shows the panel without a search
	part<QComboBox>(w, "comboBoxCategory")->setCurrentIndex(0);
	number->setValue(1);
	EXPECT_EQ(visibleIds(w).size(), 2u);
	part<QCheckBox>(w, "checkBoxSearchSimilar")->click();
	EXPECT_EQ(visibleIds(w).size(), 10u);
	EXPECT_EQ(w.similarityLimit(), 1e25);
	EXPECT_TRUE(part<QWidget>(w, "widgetSimilarMaterialFilter")->isHidden());
	EXPECT_EQ(part<QtVela::ValidatingLineEdit>(w, "lineEditThetaEff")->text(), "200");
	part<QCheckBox>(w, "checkBoxSearchSimilar")->click();
	EXPECT_FALSE(part<QWidget>(w, "widgetSimilarMaterialFilter")->isHidden());
	EXPECT_EQ(visibleIds(w).size(), 10u);

	// out of range: the field keeps its last valid value
	enter(w, "lineEditThetaEff", "2000");
	EXPECT_DOUBLE_EQ(w.similarityTarget().m_thetaEff, 0.2);
	// no target: the search is off
	enter(w, "lineEditThetaEff", "0");
	EXPECT_EQ(w.similarityLimit(), 1e25);
	EXPECT_EQ(visibleIds(w).size(), 10u);
}


TEST_F(HyrMaterialDBWidgetTest, PresetSearchOfTheWizard) {
	for (unsigned int i = 1; i <= 10; ++i)
		builtIn().push_back(makeEntry(i, "M" + std::to_string(i), MM::MaterialCategory::BRICK, 0.1 * i,
									  BUILT_IN_DIR + QString("/m_%1.m6").arg(i)));
	builtIn().back().m_material.m_identification.m_useInstead = -1;
	HyrMaterialDBWidget w;
	QLineEdit * name = part<QLineEdit>(w, "lineEditName");
	EXPECT_EQ(visibleIds(w).size(), 10u);

	// all six values 0: name and simulation type only; the name does not filter, deprecated
	// materials are hidden by the reset
	w.setupSimilaritySearch("Wall", 0, 0, 0, 0, 0, 0, false);
	EXPECT_EQ(name->text(), "Wall");
	EXPECT_TRUE(part<QRadioButton>(w, "radioButtonThermalSimulation")->isChecked());
	EXPECT_FALSE(part<QCheckBox>(w, "checkBoxSearchSimilar")->isChecked());
	EXPECT_TRUE(part<QWidget>(w, "widgetSimilarMaterialFilter")->isHidden());
	EXPECT_EQ(w.similarityLimit(), 1e25);
	EXPECT_EQ(visibleIds(w).size(), 9u);
	// the user's edit filters
	name->setFocus();
	QTest::keyClick(name, Qt::Key_Backspace);
	EXPECT_EQ(visibleIds(w).size(), 0u) << "nothing is named \"Wal\"";
	name->selectAll();
	QTest::keyClicks(name, "M1");
	EXPECT_EQ(visibleIds(w), (std::set<unsigned int>{ 1 }));

	// a record with values: the fields get the moisture contents in kg/m3 and the search runs
	struct Row {
		QString m_name = "Brick";
		double m_rho = 0, m_lambda = 0, m_mu = 0, m_Aw = 0, m_theta80 = 0, m_thetaEff = 0.3;
	} row;
	w.setupSimilaritySearch(row, true);
	EXPECT_TRUE(part<QRadioButton>(w, "radioButtonHygrothermalSimulation")->isChecked());
	EXPECT_TRUE(part<QCheckBox>(w, "checkBoxSearchSimilar")->isChecked());
	EXPECT_FALSE(part<QWidget>(w, "widgetSimilarMaterialFilter")->isHidden());
	EXPECT_EQ(part<QtVela::ValidatingLineEdit>(w, "lineEditThetaEff")->text(), "300");
	EXPECT_DOUBLE_EQ(w.similarityTarget().m_thetaEff, 0.3);
	// N = 5 of nine rows (the removed one hidden): 0.3 0, 0.4 1/4, 0.2 1/2, 0.5 2/5, 0.6 1/2,
	// 0.7 4/7; the sixth smallest is 4/7
	EXPECT_DOUBLE_EQ(w.similarityLimit(), 1.01 * 4 / 7);
	EXPECT_EQ(visibleIds(w), (std::set<unsigned int>{ 2, 3, 4, 5, 6, 7 }));

	// resetFilters switches everything off again
	w.resetFilters();
	EXPECT_TRUE(name->text().isEmpty());
	EXPECT_EQ(w.similarityLimit(), 1e25);
	EXPECT_EQ(visibleIds(w).size(), 9u);
}


TEST_F(HyrMaterialDBWidgetTest, ExportOfTheVisibleList) {
	builtIn().push_back(makeEntry(1, "Brick", MM::MaterialCategory::BRICK, 0.2, BUILT_IN_DIR + "/brick.m6"));
	builtIn().push_back(makeEntry(2, "Timber", MM::MaterialCategory::TIMBER, 0.2, BUILT_IN_DIR + "/timber.m6"));
	m_scope.m_settings.m_langId = "en";
	HyrMaterialDBWidget w;
	part<QComboBox>(w, "comboBoxCategory")->setCurrentIndex(1 + MM::MaterialCategory::TIMBER);
	test::TempDir dir;
	const QString file = QString::fromStdString(dir.file("list.csv"));

	auto answer = [](const QString & name) {
		return [name](QWidget * d) {
			d->findChild<QLineEdit *>("lineEdit")->setText(name);
			static_cast<QDialog *>(d)->accept();
		};
	};
	{
		test::ModalScript script({ answer(file), test::click(QMessageBox::Ok) });
		QMetaObject::invokeMethod(&w, "on_pushButtonExportList_clicked");
		ASSERT_EQ(script.count(), 2);
		EXPECT_EQ(script.m_seen[0].m_className, "HyrMaterialListExportDialog");
		EXPECT_EQ(script.m_seen[1].m_title, "Material list export");
		EXPECT_EQ(script.m_seen[1].m_text, "The list of all visible materials was successfully export as csv file.");
	}
	const std::string content = test::readFile(file.toStdString());
	EXPECT_NE(content.find("\n2;-1;/data/builtin/timber;\"Timber\""), std::string::npos) << content;
	EXPECT_EQ(content.find("Brick"), std::string::npos);
	{
		test::ModalScript script({ answer(QString::fromStdString(dir.file("missing/list.csv"))),
								   test::click(QMessageBox::Ok), test::click(QMessageBox::Ok) });
		QMetaObject::invokeMethod(&w, "on_pushButtonExportList_clicked");
		ASSERT_EQ(script.count(), 3);
		EXPECT_EQ(script.m_seen[1].m_title, "Cannot open file");
		EXPECT_EQ(script.m_seen[2].m_text, "Error while exporting csv file.");
	}
	{
		test::ModalScript script({ test::cancel() });
		QMetaObject::invokeMethod(&w, "on_pushButtonExportList_clicked");
		EXPECT_EQ(script.count(), 1) << "rejected: no message";
	}
}


TEST_F(HyrMaterialDBWidgetTest, HelpOpensThePageOfTheDialog) {
	// no help pages beside the program (the run's own folder): the web address
	ASSERT_FALSE(QFileInfo::exists(QtVela::Directories::programDir() + "/help"));
	m_scope.m_settings.m_urls[HyrSettings::URL_HELPER_MATERIAL_DB_DIALOG] =
		HyrSettings::UrlPair("https://www.hygrion.org/en/reference/material-database.html", QString());
	test::UrlRecorder urls;
	HyrMaterialDBWidget w;
	part<QPushButton>(w, "pushButtonHelp")->click();
	ASSERT_EQ(urls.m_urls.size(), 1);
	EXPECT_EQ(urls.m_urls[0].toString(), "https://www.hygrion.org/en/reference/material-database.html");
}
