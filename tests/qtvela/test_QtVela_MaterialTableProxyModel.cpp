/*
 * Checks filtering and sorting of the proxy model on top of a real material table model. A fixture
 * connects the two, and the tests compare the identifiers of the shown rows with expected lists
 * after setting filters, sorting or changing the source. Filter cases ignore the order of the
 * rows, while sort cases compare it exactly. Materials are created with new and belong to the
 * table model as soon as it accepts them.
 */
#include <algorithm>
#include <functional>
#include <limits>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QtVela_MaterialTableModel.h>
#include <QtVela_MaterialTableProxyModel.h>

#include "QtTestPrinters.h"
#include "QtVelaMaterialTestSupport.h"

using QtVela::MaterialBase;
using QtVela::MaterialTableModel;
using QtVela::MaterialTableProxyModel;
using test::TestMaterial;

namespace {

/*! Identifier, name and density columns behind the filter model. */
struct Fixture {
	// With the default set the columns are 0 identifier, 1 name and 2 density. Producer, data
	// source, comment, category and capabilities have no column here, yet their filters must work,
	// so a filter may not depend on the columns shown.
	Fixture(const QSet<MaterialBase::parameter_t> & parameters = {MaterialBase::MP_ID, MaterialBase::MP_NAME, MaterialBase::MP_RHO}) :
		model(parameters)
	{
		proxy.setSourceModel(&model);
	}

	/*! The identifiers of the shown rows, in shown order. */
	QList<int> shownIds() const {
		// The internal pointer is the material only in the source model, so each proxy index has
		// to be mapped back first.
		QList<int> ids;
		for (int row = 0; row < proxy.rowCount(); ++row)
			ids << static_cast<const MaterialBase *>(proxy.mapToSource(proxy.index(row, 0)).internalPointer())->id();
		return ids;
	}
	/*! The identifiers of the shown rows, ascending. */
	QList<int> shownIdSet() const {
		QList<int> ids = shownIds();
		std::sort(ids.begin(), ids.end());
		return ids;
	}

	// Declared before the proxy, so that the proxy is destroyed first and never outlives its
	// source.
	MaterialTableModel		model;
	MaterialTableProxyModel	proxy;
};

TestMaterial * material(int id, const QString & name, int category, int capabilities, double rho,
						const QString & productName = QString(), const QString & producer = QString(),
						const QString & source = QString(), const QString & notes = QString())
{
	// The caller gets a plain owning pointer and has to pass it on to a model, which deletes it
	// later.
	TestMaterial * m = new TestMaterial(id, name, rho, category, capabilities);
	m->m_productName = productName;
	m->m_producer = producer;
	m->m_dataSource = source;
	m->m_notes = notes;
	return m;
}

} // namespace


TEST(QtVelaMaterialTableProxyModel, Filters) {
	Fixture f;
	QAbstractItemModelTester tester(&f.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
	f.model.setMaterials({
		material(1, "Brick", 2, 15, 1800, "", "Acme", "DIN", "Fired clay"),
		material(2, "Light brick", 2, 5, 900, "", "Beta Ltd", "lab", "porous\nlight"),
		material(3, "Abacus", 12, 1, 500),
		material(4, "Compound cd", 1, 4, 1200),
		material(5, "Timber", 7, 3, 450, "Spruce Glulam"),
		material(6, "Air layer", 12, 15, 0.05),
		material(7, "path/brick", 12, 0, 10)
	});
	const QList<int> all{1, 2, 3, 4, 5, 6, 7};
	// These defaults filter nothing; the loop below uses the same values to switch the filters
	// off.
	EXPECT_EQ(f.proxy.categoryFilter(), -1);
	EXPECT_EQ(f.proxy.capabilityFilter(), 0);
	EXPECT_TRUE(f.proxy.showDeprecatedFilter());

	using Setter = std::function<void(MaterialTableProxyModel &)>;
	// Each helper turns a filter value into a deferred call. The value is captured by copy because
	// the helper's argument is gone when the setter finally runs.
	const auto name = [](const QString & t) -> Setter { return [t](MaterialTableProxyModel & p) { p.setNameFilter(t); }; };
	const auto producer = [](const QString & t) -> Setter { return [t](MaterialTableProxyModel & p) { p.setProducerFilter(t); }; };
	const auto source = [](const QString & t) -> Setter { return [t](MaterialTableProxyModel & p) { p.setSourceFilter(t); }; };
	const auto comment = [](const QString & t) -> Setter { return [t](MaterialTableProxyModel & p) { p.setCommentFilter(t); }; };
	const auto category = [](int c) -> Setter { return [c](MaterialTableProxyModel & p) { p.setCategoryFilter(c); }; };
	const auto capability = [](int c) -> Setter { return [c](MaterialTableProxyModel & p) { p.setCapabilityFilter(c); }; };

	// Blanks separate alternative patterns, and each must match a whole text: "brick" finds
	// "Brick" but not "Light brick", and "ab*   *cd" finds "Abacus" and "Compound cd". The name
	// filter also looks at the product name, so "spruce*" finds "Timber". A capability filter
	// needs all of its bits: 5 accepts the masks 15 and 5 but neither 4, 1 nor 3. Categories
	// outside 0 to 12 switch that filter off, while an unused category such as 0 hides every row.
	const struct {
		const char *		what;
		QList<Setter>		filters;
		QList<int>			ids;
	} cases[] = {
		{"all off", {}, all},
		{"one word must match the whole name", {name("brick")}, {1}},
		{"asterisks", {name("*brick*")}, {1, 2}},
		{"case ignored", {name("*BRICK*")}, {1, 2}},
		{"alternatives", {name("ab*   *cd")}, {3, 4}},
		{"question mark and set", {name("b?ick"), producer("")}, {1}},
		{"bracket set", {name("[bl]*")}, {1, 2}},
		{"asterisk does not cross a slash", {name("*brick")}, {1, 2}},
		{"blanks only hide every row", {name("   ")}, {}},
		{"product name alone", {name("spruce*")}, {5}},
		{"producer", {producer("acme")}, {1}},
		{"producer with blank in the text", {producer("Beta*")}, {2}},
		{"data source", {source("LAB")}, {2}},
		{"comment whole text", {comment("porous")}, {}},
		{"comment with wildcards", {comment("*clay* *light")}, {1, 2}},
		{"category", {category(2)}, {1, 2}},
		{"category without materials", {category(0)}, {}},
		{"category 12", {category(12)}, {3, 6, 7}},
		{"category 13 shows all", {category(13)}, all},
		{"category -5 shows all", {category(-5)}, all},
		{"capabilities heat and liquid water", {capability(5)}, {1, 2, 6}},
		{"capability 0 shows all", {capability(0)}, all},
		{"capability -1 shows all", {capability(-1)}, all},
		{"filters combine", {category(2), name("light*")}, {2}},
		{"filters combine to nothing", {category(7), name("*brick*")}, {}},
	};
	for (const auto & c : cases) {
		MaterialTableProxyModel & p = f.proxy;
		// All filters are switched off before each case, because they combine and the previous
		// case would otherwise still take effect.
		p.setCategoryFilter(-1);
		p.setNameFilter("");
		p.setProducerFilter("");
		p.setSourceFilter("");
		p.setCommentFilter("");
		p.setCapabilityFilter(0);
		for (const Setter & s : c.filters)
			s(p);
		EXPECT_EQ(f.shownIdSet(), c.ids) << c.what;
	}

	// every setter filters again and tells the views, also with an unchanged value
	f.proxy.setCategoryFilter(-1);
	f.proxy.setNameFilter("*brick*");
	// Created after the filter was set, so the expected two signals come from setting the same
	// text again and from the deprecated switch.
	QSignalSpy layout(&f.proxy, &QAbstractItemModel::layoutChanged);
	f.proxy.setNameFilter("*brick*");
	f.proxy.setShowDeprecatedFilter(false);
	EXPECT_FALSE(f.proxy.showDeprecatedFilter());
	EXPECT_EQ(layout.size(), 2);
	EXPECT_EQ(f.shownIdSet(), QList<int>({1, 2}));	// the deprecated switch filters nothing

	// rows of the identifiers
	EXPECT_EQ(f.proxy.getRow(-1), -1);
	EXPECT_EQ(f.proxy.getRow(3), -1);		// filtered
	EXPECT_EQ(f.proxy.getRow(99), -1);		// no such material
	// The row number itself depends on the current order, so it is checked by reading the
	// identifier back from that row.
	const int row = f.proxy.getRow(2);
	ASSERT_GE(row, 0);
	EXPECT_EQ(f.proxy.index(row, 0).data(Qt::UserRole), QVariant(2));
}


TEST(QtVelaMaterialTableProxyModel, Sorting) {
	// identifier, name, data source, density, thermal conductivity
	Fixture f({MaterialBase::MP_ID, MaterialBase::MP_NAME, MaterialBase::MP_DATA_SOURCE, MaterialBase::MP_RHO,
			   MaterialBase::MP_LAMBDA});
	QAbstractItemModelTester tester(&f.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
	const auto m = [](int id, const char * name, const char * source, double rho, double lambda) {
		TestMaterial * t = material(id, name, 0, 15, rho, "", "", source);
		t->m_lambda = lambda;
		return t;
	};
	// 1 and 11 have no density (0.1 counts as none)
	f.model.setMaterials({m(10, "beta", "A", 1800, 0.9), m(1, "aaa", "a", 0.1, 0.1), m(9, "Alpha", "c", 200, 0.04),
						  m(2, "gamma", "b", 900, 0.5), m(11, "Zulu", "B0", 0, 0)});
	// Materials without density form a group of their own after all others, whatever the sort
	// column: by name, "aaa" comes after "gamma" although it would be first alphabetically. Within
	// each group the column decides. Descending is the exact reverse, so the group then comes
	// first.
	const struct {
		int				column;
		Qt::SortOrder	order;
		QList<int>		ids;
	} cases[] = {
		{0, Qt::AscendingOrder, {2, 9, 10, 1, 11}},			// numbers: 9 before 10
		{0, Qt::DescendingOrder, {11, 1, 10, 9, 2}},
		{1, Qt::AscendingOrder, {9, 10, 2, 1, 11}},			// Alpha, beta, gamma; aaa, Zulu
		{1, Qt::DescendingOrder, {11, 1, 2, 10, 9}},
		{2, Qt::AscendingOrder, {10, 2, 9, 1, 11}},			// A, b, c (texts, case ignored); a, B0
		{2, Qt::DescendingOrder, {11, 1, 9, 2, 10}},
		{3, Qt::AscendingOrder, {9, 2, 10, 11, 1}},			// 200, 900, 1800; 0, 0.1
		{4, Qt::AscendingOrder, {9, 2, 10, 11, 1}},			// 0.04, 0.5, 0.9; 0, 0.1
		{4, Qt::DescendingOrder, {1, 11, 10, 2, 9}},
	};
	for (const auto & c : cases) {
		f.proxy.sort(c.column, c.order);
		EXPECT_EQ(f.shownIds(), c.ids) << c.column << " " << c.order;
		// the vertical header numbers the shown rows
		for (int row = 0; row < f.proxy.rowCount(); ++row)
			EXPECT_EQ(f.proxy.headerData(row, Qt::Vertical).toString(), QString::number(row + 1));
	}
	// filtered and sorted: still numbered 1, 2, 3
	f.proxy.sort(1, Qt::DescendingOrder);
	// Changing the filter keeps the sorting. Descending by name the order is 11, 1, 2, 10, 9, and
	// "*a*" only drops "Zulu", which leaves 1, 2, 10, 9.
	f.proxy.setNameFilter("*a*");
	ASSERT_EQ(f.shownIds(), QList<int>({1, 2, 10, 9}));
	f.proxy.setNameFilter("*l*");
	ASSERT_EQ(f.shownIds(), QList<int>({11, 9}));
	EXPECT_EQ(f.proxy.headerData(0, Qt::Vertical).toString(), "1");
	EXPECT_EQ(f.proxy.headerData(1, Qt::Vertical).toString(), "2");
	// the other headers come from the table model
	EXPECT_EQ(f.proxy.headerData(1, Qt::Horizontal).toString(), "Name");
	EXPECT_FALSE(f.proxy.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
	// rows follow the order
	EXPECT_EQ(f.proxy.getRow(9), 1);
	EXPECT_EQ(f.proxy.getRow(11), 0);

	// a conductivity that is no number sorts after the numbers (a material without density
	// still after it)
	f.proxy.setNameFilter("");
	// Every comparison with NaN is false, so a plain "less than" would not give a consistent
	// order. The value needs a fixed place: after 0.9, but before the materials 11 and 1 without
	// density.
	ASSERT_TRUE(f.model.addMaterial(m(12, "Broken", "x", 500, std::numeric_limits<double>::quiet_NaN())));
	f.proxy.sort(4, Qt::AscendingOrder);
	EXPECT_EQ(f.shownIds(), QList<int>({9, 2, 10, 12, 11, 1}));
	f.proxy.sort(4, Qt::DescendingOrder);
	EXPECT_EQ(f.shownIds(), QList<int>({1, 11, 12, 10, 2, 9}));
	// Takes the extra material out again, since the last check expects the original five.
	f.model.removeMaterial(12);

	// a changed material takes its place in the order
	f.proxy.setNameFilter("");
	f.proxy.sort(1, Qt::AscendingOrder);
	TestMaterial * renamed = m(2, "Aardvark", "b", 900, 0.5);
	// Replaces "gamma" in its source row. "Aardvark" sorts before "Alpha", so identifier 2 has to
	// move to the front without another call of sort().
	ASSERT_TRUE(f.model.changeMaterial(renamed));
	EXPECT_EQ(f.shownIds(), QList<int>({2, 9, 10, 1, 11}));
}
