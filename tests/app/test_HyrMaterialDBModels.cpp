/*
 * Checks what the material table model reports for hand-filled entries and how the filter proxy
 * hides, orders and colours its rows. The fixtures write entries straight into the two material
 * lists of the settings; the model shows the built-in list first and the user list after it, so
 * row numbers in the tests follow from the list sizes. Filling a list sends no model signal, so
 * the entries go in before the model or proxy is queried, and later additions are followed by
 * updateTable(). The proxy tests build on the same settings and compare material IDs instead of
 * row numbers, because filters and sorting move the rows.
 */
#include <algorithm>
#include <vector>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPixmap>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>
#include <MM_Material.h>

#include <QtVela_Style.h>

#include "AppTestSupport.h"
#include "HyrMaterialDBProxyModel.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

// Entries carry these folders only as the start of their file names. The path column replaces them
// by "${Material Database}" and "${User Material Database}", which is also the form project
// references use.
const QString BUILT_IN_DIR = "/data/builtin";
const QString USER_DIR = "/data/user";

/*! A database entry that the test fills by hand. */
HyrMaterialDBEntry makeEntry(unsigned int id, const char * name, const char * producer, MM::MaterialCategory::CategoryID c1,
							 double rho, const QString & file)
{
	HyrMaterialDBEntry e;
	e.m_material.m_id = id;
	e.m_material.m_identification.m_name.setString(name, "en");
	if (producer != nullptr)
		e.m_material.m_identification.m_producer.setString(producer, "en");
	// Sets the first of three category slots; the proxy fixture fills the other two itself.
	e.m_material.m_identification.m_category.m_ids[0] = c1;
	// A density of 0 or below leaves RHO unset. Callers pass -1 to get a material with an empty
	// density cell and nothing to compare in a similarity search.
	if (rho > 0)
		e.m_material.m_paraStorage[MM::Material::RHO].set("RHO", rho);
	e.m_material.m_filename = KOR::Path(file.toStdString());
	// Both flags are set so that the simulation type filter keeps the entry; the proxy fixture
	// overrides the second one per material.
	e.m_thermalUsable = true;
	e.m_hygrothermalUsable = true;
	return e;
}

/*! Settings with the two folders, a project handler and the C locale for number texts. */
class HyrMaterialDBModelsTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_scope.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = BUILT_IN_DIR;
		m_scope.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = USER_DIR;
		// The current default must be saved before the next line replaces it, otherwise TearDown()
		// would restore the C locale instead.
		m_locale = QLocale();
		// The expected texts such as "1800.0" have a decimal point and no group separator, so they
		// must not depend on the locale of the machine.
		QLocale::setDefault(QLocale::c());
	}
	void TearDown() override { QLocale::setDefault(m_locale); }

	// Returns the live list of the settings. References to its elements do not survive a push_back
	// that reallocates, which is why the tests call back() anew after each addition.
	std::vector<HyrMaterialDBEntry> & builtIn() { return m_scope.m_settings.m_materialDB; }
	std::vector<HyrMaterialDBEntry> & user() { return m_scope.m_settings.m_userMaterialDB; }

	// Declared before the handler, so the settings are set up before it and outlive it.
	test::SettingsScope	m_scope{false};
	HyrProjectHandler	m_handler;
	QLocale				m_locale;
};

} // namespace


// *** Table model ***

TEST_F(HyrMaterialDBModelsTest, EmptyListsGiveNoRowsAndThirteenColumns) {
	HyrMaterialDBTableModel model;
	// In Fatal mode the tester aborts the run as soon as the model breaks a rule of the item model
	// interface, also on later signals, so it needs no expectations of its own.
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.columnCount(), 13);
	// Column 1 holds the capability picture and has no header text, neither for display nor as a
	// tool tip.
	EXPECT_FALSE(model.headerData(1, Qt::Horizontal).isValid());
	EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Name");
	EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
	// a column cut by a narrow table says what it holds
	EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "Name");
	EXPECT_EQ(model.headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(),
			  "Thermal conductivity Lambda [W/mK]: measured / design value");
	EXPECT_EQ(model.headerData(12, Qt::Horizontal, Qt::ToolTipRole).toString(), "Material file path");
	EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
	// On an empty table index(0, 0) is itself invalid, so this checks that data() copes with an
	// invalid index.
	EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
	EXPECT_EQ(HyrMaterialDBTableModel::columnSettingsKey(5), "Col_ProductID");
	// Valid columns run from 0 to 12; 13 and -1 are the nearest values outside on either side and
	// give an empty key.
	EXPECT_TRUE(HyrMaterialDBTableModel::columnSettingsKey(13).isEmpty());
	EXPECT_TRUE(HyrMaterialDBTableModel::columnSettingsKey(-1).isEmpty());
}


TEST_F(HyrMaterialDBModelsTest, CellsOfAMaterialFromItsFile) {
	HyrMaterialDBEntry e;
	e.m_material.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_all_sections_17.m6"));
	// The file is read from the test data, then renamed into the user folder; without this the
	// path column could not show the user placeholder.
	e.m_material.m_filename = KOR::Path((USER_DIR + "/brick_all_sections_17.m6").toStdString());
	// Although this entry is added first, it ends up in row 1: the order of the two lists counts,
	// not the order of insertion.
	user().push_back(e);
	// a built-in material without conductivities and density
	builtIn().push_back(makeEntry(3, "Bare", nullptr, MM::MaterialCategory::MISC, -1, BUILT_IN_DIR + "/sub/bare_3.m6"));

	HyrMaterialDBTableModel model;
	model.setLanguage("en");
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	ASSERT_EQ(model.rowCount(), 2);

	struct Cell { int row; int col; const char * text; };
	// Moisture contents are stored in m3/m3 and shown in kg/m3, that is times 1000. Missing
	// conductivities show as dashes in the combined cell of column 7.
	const Cell cells[] = {
		{ 1, 0, "17" }, { 1, 2, "Solid brick" }, { 1, 3, "Building brick" }, { 1, 4, "Brickworks North" },
		{ 1, 5, "1800.0" }, { 1, 6, "850.0" }, { 1, 7, "0.600/---" }, { 1, 8, "10.0" }, { 1, 9, "5.0" },
		{ 1, 10, "300.0" }, { 1, 11, "0.200" }, { 1, 12, "${User Material Database}/brick_all_sections_17.m6" },
		{ 0, 0, "3" }, { 0, 7, "---/---" }, { 0, 12, "${Material Database}/sub/bare_3.m6" },
	};
	for (const Cell & c : cells)
		EXPECT_EQ(model.data(model.index(c.row, c.col)).toString().toStdString(), c.text) << c.row << "," << c.col;
	// Unlike the conductivities, a missing density gives no value at all instead of dashes.
	EXPECT_FALSE(model.data(model.index(0, 5)).isValid());
	EXPECT_FALSE(model.data(model.index(1, 1)).isValid());
	// the texts a narrow column cuts are whole in their tool tips; numbers have none
	EXPECT_EQ(model.data(model.index(1, 12), Qt::ToolTipRole).toString(), "${User Material Database}/brick_all_sections_17.m6");
	EXPECT_EQ(model.data(model.index(1, 2), Qt::ToolTipRole).toString(), "Solid brick");
	EXPECT_FALSE(model.data(model.index(1, 7), Qt::ToolTipRole).isValid());
	EXPECT_FALSE(model.data(model.index(1, 13)).isValid());

	// The user role returns the stored number, not the displayed one: 0.005 here against "5.0" in
	// the cell.
	EXPECT_DOUBLE_EQ(model.data(model.index(1, 9), Qt::UserRole).toDouble(), 0.005);
	EXPECT_EQ(model.data(model.index(1, 0), Qt::UserRole).toUInt(), 17u);
	// In the category column the user role and the two roles after it return the three category
	// slots; the unused third one reads 0. Line by line below, the producer column shows that
	// other columns do not answer these extra roles.
	EXPECT_EQ(model.data(model.index(1, 3), Qt::UserRole).toInt(), MM::MaterialCategory::BRICK);
	EXPECT_EQ(model.data(model.index(1, 3), Qt::UserRole + 1).toInt(), MM::MaterialCategory::CONCRETE);
	EXPECT_EQ(model.data(model.index(1, 3), Qt::UserRole + 2).toInt(), 0);
	EXPECT_FALSE(model.data(model.index(1, 4), Qt::UserRole + 1).isValid());
	EXPECT_EQ(model.data(model.index(1, 5), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
	EXPECT_FALSE(model.data(model.index(1, 2), Qt::TextAlignmentRole).isValid());

	// the language switches names and producers; the user role has no step to English
	model.setLanguage("de");
	EXPECT_EQ(model.data(model.index(1, 2)).toString(), "Vollziegel");
	model.setLanguage("it");
	// The material has no Italian name, so the displayed text falls back to English, while the
	// user role returns the encoded string of the name.
	EXPECT_EQ(model.data(model.index(1, 2)).toString(), "Solid brick");
	EXPECT_EQ(model.data(model.index(1, 2), Qt::UserRole).toString().toStdString(),
			  e.m_material.m_identification.m_name.encodedString());
}


TEST_F(HyrMaterialDBModelsTest, DeprecatedAndUsedMaterials) {
	builtIn().push_back(makeEntry(1, "Removed", nullptr, MM::MaterialCategory::BRICK, 1000, BUILT_IN_DIR + "/removed_1.m6"));
	// The sign of m_useInstead selects the case: -1 marks a removed material, a positive number is
	// the ID of its replacement, and 0 means the material is current.
	builtIn().back().m_material.m_identification.m_useInstead = -1;
	builtIn().push_back(makeEntry(2, "Old", nullptr, MM::MaterialCategory::BRICK, 1000, BUILT_IN_DIR + "/name_123.m6"));
	builtIn().back().m_material.m_identification.m_useInstead = 1234;
	// Same file name as the built-in row 1 but in the other folder, so that matching by bare file
	// name would mark both rows.
	user().push_back(makeEntry(3, "Mine", nullptr, MM::MaterialCategory::BRICK, 1000, USER_DIR + "/name_123.m6"));
	// a name with neither English nor Italian text: the language-independent text
	user().push_back(makeEntry(4, "x", nullptr, MM::MaterialCategory::BRICK, 1000, USER_DIR + "/plain_4.m6"));
	user().back().m_material.m_identification.m_name = KOR::MultiLanguageString("Plain name");

	HyrMaterialDBTableModel model;
	model.setLanguage("it");
	EXPECT_EQ(model.data(model.index(0, 2)).toString(), "Removed - removed");
	EXPECT_EQ(model.data(model.index(1, 2)).toString(), "Old - replaced by material with ID 1234");
	// The suffix belongs to the displayed text only; the user role keeps the plain name.
	EXPECT_FALSE(model.data(model.index(0, 2), Qt::UserRole).toString().contains(" - removed"));
	EXPECT_EQ(model.data(model.index(3, 2)).toString(), "Plain name");
	// Only a removed material is struck out. A replaced one has a normal font, but both get grey
	// text.
	EXPECT_TRUE(model.data(model.index(0, 2), Qt::FontRole).value<QFont>().strikeOut());
	EXPECT_FALSE(model.data(model.index(1, 2), Qt::FontRole).isValid());
	EXPECT_EQ(model.data(model.index(0, 4), Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
	EXPECT_EQ(model.data(model.index(1, 4), Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
	EXPECT_FALSE(model.data(model.index(2, 4), Qt::ForegroundRole).isValid());

	// the project uses the removed material and, by file name, the built-in row of name_123.m6 only
	m_handler.createProject();
	auto & refs = m_handler.project().m_materials.m_materialReferences;
	refs.resize(3);
	refs[0].m_filename = KOR::Path("${Material Database}/removed_1.m6");
	refs[1].m_filename = KOR::Path("${Material Database}/name_123.m6");
	// The file name equals that of row 3, but the placeholder differs from that of the user
	// folder, so row 3 must stay unmarked.
	refs[2].m_filename = KOR::Path("${Project Directory}/plain_4.m6");
	// The project references were changed directly, so the model has to collect the used materials
	// again. The two numbers are the width and height of the capability icons.
	model.updateTable(36, 20);
	const QFont removed = model.data(model.index(0, 2), Qt::FontRole).value<QFont>();
	EXPECT_TRUE(removed.bold());
	// Being used in the project takes precedence: the font turns bold and loses the strike-out it
	// had before.
	EXPECT_FALSE(removed.strikeOut());
	EXPECT_TRUE(model.data(model.index(1, 0), Qt::FontRole).value<QFont>().bold());
	EXPECT_FALSE(model.data(model.index(2, 0), Qt::FontRole).isValid());
	EXPECT_FALSE(model.data(model.index(3, 0), Qt::FontRole).isValid());

	// a material imported now is marked with a change of its whole row
	std::vector<QModelIndex> changed;
	QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex & a, const QModelIndex & b) {
		changed = { a, b };
	});
	// The argument is a row, not an ID: row 3 holds the material with ID 4, while ID 3 is in row
	// 2.
	model.markUsedInProject(3);
	ASSERT_EQ(changed.size(), 2u);
	EXPECT_EQ(changed[0], model.index(3, 0));
	// The range must reach the last column, 12, because the bold font applies to the whole row and
	// views repaint only the reported range.
	EXPECT_EQ(changed[1], model.index(3, 12));
	EXPECT_TRUE(model.data(model.index(3, 0), Qt::FontRole).value<QFont>().bold());
}


TEST_F(HyrMaterialDBModelsTest, SimilarityShading) {
	builtIn().push_back(makeEntry(1, "A", nullptr, MM::MaterialCategory::BRICK, 1000, BUILT_IN_DIR + "/a_1.m6"));
	builtIn().push_back(makeEntry(2, "B", nullptr, MM::MaterialCategory::BRICK, -1, BUILT_IN_DIR + "/b_2.m6"));
	HyrMaterialDBTableModel model;
	// Without a target there is no shading, although the row has a density.
	EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());

	MM::BaseParameter target;
	target.m_rho = 900;		// distance |1000 - 900| / 1000 = 0.1
	const QColor green("palegreen");
	// a limit of 0.2 counts as 0.5: 0.1 * 400 / 0.5 + 100 = 180; a limit of 2: 0.1 * 400 / 2 + 100 = 120
	const struct { double limit; int factor; } cases[] = { { 0.2, 180 }, { 0.5, 180 }, { 2, 120 }, { 0, 180 } };
	for (const auto & c : cases) {
		model.setSimilarityParameters(target, c.limit);
		EXPECT_EQ(model.data(model.index(0, 3), Qt::BackgroundRole).value<QColor>(), green.lighter(c.factor)) << c.limit;
	}
	// nothing to compare: the colour itself
	EXPECT_EQ(model.data(model.index(1, 3), Qt::BackgroundRole).value<QColor>(), green);

	// Three ways to have no search: a negative limit, a target with no value set, and a target
	// whose only value is 0.
	model.setSimilarityParameters(target, -1);
	EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
	model.setSimilarityParameters(MM::BaseParameter(), 0.2);
	EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
	MM::BaseParameter zero;
	zero.m_rho = 0;
	model.setSimilarityParameters(zero, 0.2);
	EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());

	// Each given parameter sets one bit, density being bit 1 with the value 2. Bit 0 stays unused,
	// so all seven give 2 + 4 + ... + 128 = 254.
	EXPECT_EQ(HyrMaterialDBTableModel::similarityFlags(target), 2);
	MM::BaseParameter all;
	all.m_rho = all.m_lambda = all.m_mew = all.m_aw = all.m_theta80 = all.m_thetaPor = all.m_thetaEff = 1;
	EXPECT_EQ(HyrMaterialDBTableModel::similarityFlags(all), 254);
}


TEST_F(HyrMaterialDBModelsTest, CapabilityIcons) {
	builtIn().push_back(makeEntry(1, "All", nullptr, MM::MaterialCategory::BRICK, 1000, BUILT_IN_DIR + "/a_1.m6"));
	builtIn().back().m_material.m_capabilities = 15;
	user().push_back(makeEntry(2, "Heat and liquid", nullptr, MM::MaterialCategory::BRICK, 1000, USER_DIR + "/b_2.m6"));
	// The mask adds up to 53, which the user role returns unchanged, including the two bits that
	// are not drawn.
	user().back().m_material.m_capabilities = 1 | 4 | 16 | 32;
	HyrMaterialDBTableModel model;
	// The pictures do not exist until updateCapabilityIcons() has been called with a size.
	EXPECT_FALSE(model.data(model.index(0, 1), Qt::DecorationRole).isValid());
	model.updateCapabilityIcons(36, 20);
	EXPECT_EQ(model.data(model.index(1, 1), Qt::UserRole).toInt(), 53);

	const QImage all = model.data(model.index(0, 1), Qt::DecorationRole).value<QPixmap>().toImage();
	const QImage some = model.data(model.index(1, 1), Qt::DecorationRole).value<QPixmap>().toImage();
	ASSERT_EQ(all.size(), QSize(36, 20));
	const QColor colours[4] = { QtVela::ColorHeat, QtVela::ColorWater, QtVela::ColorVapor, QtVela::ColorAir };
	// One sample column inside each of the four bars, which are 6 pixels apart. Rows 0 and 19 are
	// the top and bottom of the 20 pixel picture, so the bars must fill its full height.
	const int xs[4] = { 3, 9, 15, 21 };
	for (int i = 0; i < 4; ++i)
		for (int y : { 0, 19 }) {
			EXPECT_EQ(all.pixelColor(xs[i], y), colours[i]) << xs[i];
			// The second material has bits 1 and 4, and these fill the first two bars: the bars do
			// not follow the order of the bits. The places of unset bits stay transparent rather
			// than closing up.
			if (i < 2)
				EXPECT_EQ(some.pixelColor(xs[i], y), colours[i]) << xs[i];
			else
				EXPECT_EQ(some.pixelColor(xs[i], y).alpha(), 0) << xs[i];
		}
	// salt and VOC are not drawn
	EXPECT_EQ(some.pixelColor(27, 5).alpha(), 0);
	EXPECT_FALSE(model.data(model.index(0, 2), Qt::DecorationRole).isValid());
}


// *** Filter proxy ***

namespace {

/*! About a dozen materials: nine built-in, four user ones (IDs 110 to 113). */
class HyrMaterialDBProxyTest : public HyrMaterialDBModelsTest {
protected:
	void SetUp() override {
		// This override replaces the base version, so the folders and the locale must be set by an
		// explicit call.
		HyrMaterialDBModelsTest::SetUp();
		using C = MM::MaterialCategory;
		auto add = [this](bool isUser, unsigned int id, const char * name, const char * producer, C::CategoryID c1,
						  C::CategoryID c2, C::CategoryID c3, double rho, int useInstead, bool hygro)
		{
			HyrMaterialDBEntry e = makeEntry(id, name, producer, c1, rho, (isUser ? USER_DIR : BUILT_IN_DIR) + QString("/m_%1.m6").arg(id));
			e.m_material.m_identification.m_category.m_ids[1] = c2;
			e.m_material.m_identification.m_category.m_ids[2] = c3;
			e.m_material.m_identification.m_useInstead = useInstead;
			e.m_hygrothermalUsable = hygro;
			// Kept opposite to the hygrothermal flag, so that an entry is never marked as both.
			e.m_thermalOnly = !hygro;
			(isUser ? user() : builtIn()).push_back(e);
		};
		add(false, 101, "Solid brick", "North", C::BRICK, C::INVALID, C::INVALID, 1800, 0, true);
		add(false, 102, "Lime plaster", "Lime Works", C::PLASTER, C::INVALID, C::INVALID, 1600, 0, true);
		add(false, 103, "Mineral wool", "Insul Co", C::INSULATION, C::INVALID, C::INVALID, 30, 0, false);
		add(false, 104, "Old stone", nullptr, C::NATURAL_STONES, C::INVALID, C::INVALID, 2000, -1, true);
		add(false, 105, "Replaced stone", nullptr, C::NATURAL_STONES, C::INVALID, C::INVALID, 2100, 17, true);
		add(false, 106, "Kept stone", nullptr, C::NATURAL_STONES, C::INVALID, C::INVALID, 2200, -2, true);
		// Brick is the second category here, and the producer contains "Brick" as well, so this
		// material tests both the category and the name filter.
		add(false, 107, "Concrete", "Brickmakers", C::CONCRETE, C::BRICK, C::INVALID, 2300, 0, true);
		add(false, 108, "Uncategorised", nullptr, C::INVALID, C::INVALID, C::INVALID, 1000, 0, true);
		// Brick stands in the third slot behind an unset second one, a case the category filter
		// must not find.
		add(false, 109, "Screed", nullptr, C::CONCRETE, C::INVALID, C::BRICK, 2400, 0, true);
		add(true, 110, "Dense", nullptr, C::MISC, C::INVALID, C::INVALID, 1100, 0, true);
		add(true, 111, "Light", nullptr, C::MISC, C::INVALID, C::INVALID, 850, 0, true);
		add(true, 112, "No density", nullptr, C::MISC, C::INVALID, C::INVALID, -1, 0, true);
		add(true, 113, "Gypsum 1/2", nullptr, C::BUILDING_BOARDS, C::INVALID, C::INVALID, 1300, 0, true);
		// The proxy is connected after the lists are filled, since push_back would not notify it
		// of new rows.
		m_proxy.setSourceModel(&m_model);
		m_model.setLanguage("en");
		m_proxy.setSimulationTypeFilter(0);
	}

	/*! The IDs of the listed materials in proxy order. */
	std::vector<unsigned int> listed() const {
		// Reads the IDs through the proxy, so the result reflects both its filtering and its
		// order.
		std::vector<unsigned int> ids;
		for (int r = 0; r < m_proxy.rowCount(); ++r)
			ids.push_back(m_proxy.data(m_proxy.index(r, 0), Qt::UserRole).toUInt());
		return ids;
	}
	/*! The listed IDs sorted. */
	std::vector<unsigned int> listedSet() const {
		// For tests of filters alone, where the order of the rows does not matter.
		std::vector<unsigned int> ids = listed();
		std::sort(ids.begin(), ids.end());
		return ids;
	}

	HyrMaterialDBTableModel	m_model;
	HyrMaterialDBProxyModel	m_proxy;
};

} // namespace


TEST_F(HyrMaterialDBProxyTest, CategoryFilter) {
	QAbstractItemModelTester tester(&m_proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
	EXPECT_EQ(m_proxy.rowCount(), 13);
	EXPECT_EQ(m_proxy.columnCount(), 13);
	// The argument is the index in the category box, the category ID plus 1, with 0 for no filter.
	// Index 1 therefore selects materials whose category is invalid.
	m_proxy.setCategoryFilter(1);
	EXPECT_EQ(listedSet(), (std::vector<unsigned int>{108}));
	// brick (id 3, combo index 4): first or second category; a third one only after a second
	m_proxy.setCategoryFilter(4);
	EXPECT_EQ(listedSet(), (std::vector<unsigned int>{101, 107}));
	m_proxy.setCategoryFilter(0);
	EXPECT_EQ(m_proxy.rowCount(), 13);
}


TEST_F(HyrMaterialDBProxyTest, NameFilter) {
	// Words are alternatives, case is ignored, and a pattern may match anywhere in the name or
	// producer: "brick lime" finds 107 through "Brickmakers". "[ok]*stone" needs an o or k before
	// "stone", which "Replaced stone" lacks. Blanks alone match nothing, whereas an empty filter
	// lists everything.
	const struct { const char * filter; std::vector<unsigned int> ids; } cases[] = {
		{ "brick lime", { 101, 102, 107 } },
		{ "BRICK", { 101, 107 } },
		{ "br*k", { 101, 107 } },
		{ "st?ne", { 104, 105, 106 } },
		{ "[ok]*stone", { 104, 106 } },
		{ "[!ok]ld", { } },
		{ "m*2", { 113 } },
		{ "1/2", { 113 } },
		{ "   ", { } },
		{ "", { 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113 } },
	};
	for (const auto & c : cases) {
		m_proxy.setNameFilter(c.filter);
		EXPECT_EQ(listedSet(), c.ids) << c.filter;
	}
}


TEST_F(HyrMaterialDBProxyTest, DeprecatedAndSimulationType) {
	m_proxy.setShowDeprecatedFilter(false);
	std::vector<unsigned int> ids = listedSet();
	EXPECT_EQ(std::count(ids.begin(), ids.end(), 104u) + std::count(ids.begin(), ids.end(), 105u), 0);
	// Only -1 and positive replacement IDs count as deprecated; the -2 of material 106 does not.
	// That leaves 13 - 2 = 11 rows.
	EXPECT_EQ(std::count(ids.begin(), ids.end(), 106u), 1);
	EXPECT_EQ(ids.size(), 11u);
	m_proxy.setShowDeprecatedFilter(true);

	// Type 1 requires the hygrothermal flag, which only 103 lacks; type 0 lets every row pass.
	m_proxy.setSimulationTypeFilter(1);
	ids = listedSet();
	EXPECT_EQ(std::count(ids.begin(), ids.end(), 103u), 0);
	EXPECT_EQ(ids.size(), 12u);
	m_proxy.setSimulationTypeFilter(0);
	EXPECT_EQ(m_proxy.rowCount(), 13);
	// the capability mask hides nothing
	m_proxy.setCapabilityFilter(1 | 2 | 4 | 8);
	EXPECT_EQ(m_proxy.rowCount(), 13);
}


TEST_F(HyrMaterialDBProxyTest, SimilaritySearchFiltersAndSorts) {
	m_proxy.sort(0, Qt::DescendingOrder);
	MM::BaseParameter target;
	target.m_rho = 800;
	// 1000: |1000 - 800| / 1000 = 0.2 exactly; 850: 0.059; 1100: 0.27; no density: nothing to compare
	m_proxy.setSimilarityFilter(target, 0.2);
	EXPECT_TRUE(m_proxy.similaritySearchActive());
	// During a search the distance decides the order, and descending means nearest first: 111 with
	// 50 / 850 = 0.059 precedes 108 with 0.2. The limit itself is included.
	EXPECT_EQ(listed(), (std::vector<unsigned int>{111, 108}));
	m_proxy.sort(0, Qt::AscendingOrder);
	EXPECT_EQ(listed(), (std::vector<unsigned int>{108, 111}));
	// Sorting by density would put 108 with 1000 before 111 with 850, so the unchanged result
	// shows that the column is ignored while the search is active.
	m_proxy.sort(5, Qt::DescendingOrder);
	EXPECT_EQ(listed(), (std::vector<unsigned int>{111, 108}));

	// a new user material after a reset of the table is compared too
	user().push_back(makeEntry(114, "Close", nullptr, MM::MaterialCategory::MISC, 800, USER_DIR + "/m_114.m6"));
	// The reset makes the proxy filter and sort again; the new entry has distance 0 and comes
	// first.
	m_model.updateTable(36, 20);
	EXPECT_EQ(listed(), (std::vector<unsigned int>{114, 111, 108}));

	// switched off: all rows again, in the order of the column
	MM::BaseParameter none;
	// A target without values ends the search, whatever the limit.
	m_proxy.setSimilarityFilter(none, 1e25);
	EXPECT_FALSE(m_proxy.similaritySearchActive());
	m_proxy.sort(0, Qt::DescendingOrder);
	std::vector<unsigned int> ids = listed();
	ASSERT_EQ(ids.size(), 14u);
	// Checked from the back, ascending order means that the list itself is descending.
	EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));
	m_proxy.sort(5, Qt::AscendingOrder);
	// 109 has the highest density, 2400.
	EXPECT_EQ(listed().back(), 109u);
	m_proxy.sort(2, Qt::AscendingOrder);
	EXPECT_EQ(listed().front(), 114u);	// "Close"
}


TEST_F(HyrMaterialDBProxyTest, UserRowsAlternateTheirBackground) {
	// by density: 112 (none), 103, 111, 108, 110, 113, ...: user rows at proxy rows 0, 2, 4, 5
	m_proxy.sort(5, Qt::AscendingOrder);
	int users = 0;
	for (int r = 0; r < m_proxy.rowCount(); ++r) {
		const unsigned int id = m_proxy.data(m_proxy.index(r, 0), Qt::UserRole).toUInt();
		const QVariant bg = m_proxy.data(m_proxy.index(r, 2), Qt::BackgroundRole);
		if (id >= 110) {
			++users;
			// The colour depends on the parity of the proxy row, not on a count of user rows: rows
			// 0, 2 and 4 share one colour and only row 5 gets the other.
			EXPECT_EQ(bg.value<QColor>(), QColor(r % 2 == 1 ? "#ffe49d" : "#fff4b8")) << r;
		}
		else
			EXPECT_FALSE(bg.isValid()) << r;
	}
	// Makes sure the colour check was reached for all four user materials.
	EXPECT_EQ(users, 4);
}
