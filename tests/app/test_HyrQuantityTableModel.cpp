#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QHeaderView>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrQuantityTableModel.h"
#include "HyrQuantityTableView.h"
#include "OutputsTestSupport.h"
#include "QuantitySorter.h"

namespace {

/*! A small quantity list in list order: the usage counts make "Delta" (twice) and "alpha" (once)
	frequently used. Within STATE, "Zeta" comes before "alpha" in the list and, compared by code
	units, also by name; "Temperature" comes last in the list but sorts between them by name.
*/
const char * const QUANTITIES =
	"STATE	Zeta	[C]	{#80ff0000}	'Zeta state'\n"
	"FLUX	Beta	[W/m2]	{#00ff00}	'Beta flux'\n"
	"INTERFACE	Iface	[---]	{#0000ff}	'Interface quantity'\n"
	"STATE	alpha	[%]	{#123456}	'alpha state'\n"
	"SOURCE	Delta	[W/m3]	{#654321}	'Delta source'\n"
	"BCFLUX	Gamma	[kg/m2s]	{#abcdef}	'Gamma boundary flux'\n"
	"LOAD	Load	[---]	{#fedcba}	'Load quantity'\n"
	"STATE	Temperature	[C]	{#c04000}	'Temperature'\n";

class QuantityTable : public ::testing::Test {
protected:
	void SetUp() override {
		test::setQuantities(QUANTITIES);
		HyrSettings::instance().m_quantityUsageCounts.clear();
		HyrSettings::instance().m_quantityUsageCounts["Delta"] = 2;
		HyrSettings::instance().m_quantityUsageCounts["alpha"] = 1;
		HyrSettings::instance().m_quantityUsageCounts["Unknown"] = 4;
	}

	/*! The names in the order the view shows them. */
	std::vector<std::string> order() const {
		std::vector<std::string> names;
		const QAbstractItemModel * m = m_view.model();
		for (int r = 0; r < m->rowCount(); ++r)
			names.push_back(m->index(r, 2).data().toString().toStdString());
		return names;
	}

	test::SettingsScope		m_settings;
	HyrQuantityTableView	m_view;
};

} // namespace


TEST_F(QuantityTable, EmptyListHasFiveHeadedColumnsAndNoRows) {
	test::setQuantities("");
	HyrQuantityTableModel model(nullptr);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.columnCount(), 5);
	QStringList headers;
	for (int c = 0; c < 5; ++c)
		headers << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
	EXPECT_EQ(headers, QStringList({ "", "Type", "Name", "Unit", "Description" }));
	// anything else is the base class's: vertical sections are numbered from 1
	EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toInt(), 1);
	EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_FALSE(model.data(model.index(0, 1)).isValid());

	m_view.setupModel();
	EXPECT_EQ(m_view.model()->rowCount(), 0);
	EXPECT_EQ(m_view.model()->columnCount(), 5);
}


TEST_F(QuantityTable, RolesByColumnAndType) {
	HyrQuantityTableModel model(nullptr);
	ASSERT_EQ(model.rowCount(), 8);
	EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "flat table";

	struct Row {
		int			row;
		const char *type;
		int			typeValue;
		const char *unit;
		QColor		text;
		int			count;
	};
	const Row rows[] = {
		{ 0, "State variable or related quantity", 0, "C", QColor(0x00, 0x00, 0x5c), 0 },
		{ 1, "Flux between elements", 1, "W/m2", QColor(0x00, 0x5c, 0x00), 0 },
		{ 2, "untranslated quantity type", 4, "---", QColor(Qt::black), 0 },
		{ 3, "State variable or related quantity", 0, "%", QColor(0x00, 0x00, 0x5c), 1 },
		{ 4, "Element-based source/sink", 3, "W/m3", QColor(0x5c, 0x40, 0x40), 2 },
		{ 5, "Boundary flux", 2, "kg/m2s", QColor(0x00, 0x5c, 0x00), 0 },
		{ 6, "untranslated quantity type", 5, "---", QColor(Qt::black), 0 },
	};
	for (const Row & r : rows) {
		SCOPED_TRACE(r.row);
		EXPECT_EQ(model.data(model.index(r.row, 1)).toString(), r.type);
		EXPECT_EQ(model.data(model.index(r.row, 1), Qt::UserRole).toInt(), r.typeValue);
		EXPECT_EQ(model.data(model.index(r.row, 1), Qt::UserRole + 1).toInt(), r.count);
		EXPECT_EQ(model.data(model.index(r.row, 3)).toString(), r.unit);
		for (int c = 1; c <= 4; ++c) {
			EXPECT_EQ(model.data(model.index(r.row, c), Qt::ForegroundRole).value<QColor>(), r.text) << c;
			const QVariant font = model.data(model.index(r.row, c), Qt::FontRole);
			if (r.count != 0) {
				ASSERT_TRUE(font.isValid()) << c;
				EXPECT_EQ(font.value<QFont>().weight(), QFont::Bold);
			}
			else {
				EXPECT_FALSE(font.isValid()) << c;
			}
		}
		// the type and the count are roles of column 1 only
		EXPECT_FALSE(model.data(model.index(r.row, 2), Qt::UserRole).isValid());
		EXPECT_FALSE(model.data(model.index(r.row, 0), Qt::UserRole + 1).isValid());
	}
	EXPECT_EQ(model.data(model.index(4, 2)).toString(), "Delta");
	EXPECT_EQ(model.data(model.index(4, 4)).toString(), "Delta source");

	// column 0: the colour as an opaque swatch, nothing else
	EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
	EXPECT_EQ(model.data(model.index(3, 0), Qt::BackgroundRole).value<QColor>(), QColor(0x12, 0x34, 0x56));
	for (int role : { int(Qt::DisplayRole), int(Qt::ForegroundRole), int(Qt::FontRole), int(Qt::UserRole) })
		EXPECT_FALSE(model.data(model.index(4, 0), role).isValid()) << role;
	EXPECT_FALSE(model.data(model.index(0, 2), Qt::BackgroundRole).isValid());
	// reading the counts adds no entry
	EXPECT_EQ(HyrSettings::instance().m_quantityUsageCounts.size(), 3);
	EXPECT_FALSE(model.data(model.index(8, 1)).isValid());
}


TEST_F(QuantityTable, UsedQuantitiesComeFirstWhileTheSwitchIsOn) {
	m_view.setupModel();
	QuantitySorter * sorter = m_view.sorter();
	ASSERT_NE(sorter, nullptr);
	EXPECT_EQ(m_view.model(), sorter);
	EXPECT_TRUE(sorter->showFrequentlyUsedFirst());
	// by column 1: used first, then by type; equal type texts keep the list order
	EXPECT_EQ(order(), std::vector<std::string>({ "alpha", "Delta", "Zeta", "Temperature", "Beta", "Gamma", "Iface",
												  "Load" }));

	// switched off: the used ones mixed in by type, still bold
	sorter->setShowFrequentlyUsedFirst(false);
	EXPECT_EQ(order(), std::vector<std::string>({ "Zeta", "alpha", "Temperature", "Beta", "Gamma", "Delta", "Iface",
												  "Load" }));
	EXPECT_EQ(m_view.model()->index(1, 2).data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);

	// a reset picks up changed counts
	HyrSettings::instance().m_quantityUsageCounts["Load"] = 1;
	sorter->setShowFrequentlyUsedFirst(true);
	EXPECT_EQ(order(), std::vector<std::string>({ "alpha", "Delta", "Load", "Zeta", "Temperature", "Beta", "Gamma",
												  "Iface" }));
}


TEST_F(QuantityTable, SortingByOtherColumnsKeepsUsageAndTypeFirst) {
	m_view.setupModel();
	// by name: case-sensitive, upper case first within a type
	m_view.sortByColumn(2, Qt::AscendingOrder);
	EXPECT_EQ(order(), std::vector<std::string>({ "alpha", "Delta", "Temperature", "Zeta", "Beta", "Gamma", "Iface",
												  "Load" }));
	// descending reverses everything, the usage grouping included
	m_view.sortByColumn(2, Qt::DescendingOrder);
	EXPECT_EQ(order(), std::vector<std::string>({ "Load", "Iface", "Gamma", "Beta", "Zeta", "Temperature", "Delta",
												  "alpha" }));
	// the colour column has no text: usage group and type only, the list order within a type
	m_view.sortByColumn(0, Qt::AscendingOrder);
	EXPECT_EQ(order(), std::vector<std::string>({ "alpha", "Delta", "Zeta", "Temperature", "Beta", "Gamma", "Iface",
												  "Load" }));
	// by unit
	m_view.sortByColumn(3, Qt::AscendingOrder);
	EXPECT_EQ(order(), std::vector<std::string>({ "alpha", "Delta", "Zeta", "Temperature", "Beta", "Gamma", "Iface",
												  "Load" }));
	// without the usage grouping the three states meet: "Zeta" before "alpha"
	m_view.sorter()->setShowFrequentlyUsedFirst(false);
	m_view.sortByColumn(2, Qt::AscendingOrder);
	EXPECT_EQ(order(), std::vector<std::string>({ "Temperature", "Zeta", "alpha", "Beta", "Gamma", "Delta", "Iface",
												  "Load" }));
}


TEST_F(QuantityTable, ViewChoosesWholeSingleRows) {
	EXPECT_TRUE(m_view.isSortingEnabled());
	EXPECT_TRUE(m_view.alternatingRowColors());
	EXPECT_EQ(m_view.selectionBehavior(), QAbstractItemView::SelectRows);
	EXPECT_EQ(m_view.selectionMode(), QAbstractItemView::SingleSelection);
	EXPECT_FALSE(m_view.verticalHeader()->isVisibleTo(&m_view));
	EXPECT_TRUE(m_view.horizontalHeader()->stretchLastSection());
	EXPECT_EQ(m_view.model(), nullptr);

	m_view.setupModel();
	EXPECT_EQ(m_view.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
	EXPECT_EQ(m_view.columnWidth(0), m_view.verticalHeader()->minimumSectionSize());
	EXPECT_EQ(m_view.horizontalHeader()->sortIndicatorSection(), 1);
	EXPECT_EQ(m_view.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
	// a second call gives a fresh, sorted table with the current list
	m_view.sortByColumn(2, Qt::DescendingOrder);
	test::setQuantities("STATE	b	[C]\nSTATE	a	[C]\nFLUX	c	[W/m2]\n");
	m_view.setupModel();
	EXPECT_EQ(order(), std::vector<std::string>({ "b", "a", "c" }));
	EXPECT_EQ(m_view.findChildren<QuantitySorter *>().size(), 1);
	EXPECT_EQ(m_view.findChildren<HyrQuantityTableModel *>().size(), 1);
}
