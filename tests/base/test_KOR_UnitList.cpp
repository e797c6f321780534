#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>
#include <KOR_ptr_list.h>

#include "TestHelpers.h"

namespace {

using test::Caught;
using test::catchKOR;

std::vector<std::string> names(const std::vector<KOR::Unit> & units) {
	std::vector<std::string> result;
	for (const KOR::Unit & u : units)
		result.push_back(u.name());
	return result;
}

/*! Tests that read their own definition texts into the process-wide table restore the
	built-in table afterwards.
*/
class UnitListRead : public ::testing::Test {
protected:
	void TearDown() override {
		ASSERT_TRUE(KOR::UnitList::instance().read_default());
		ASSERT_EQ(KOR::UnitList::instance().count(), 281u);
	}
	KOR::UnitList & list = KOR::UnitList::instance();
};

} // namespace


TEST(UnitList, BuiltInTableHasEveryGroupInOrder) {
	// id and name of the base unit of every group of the built-in table
	const std::vector<std::pair<unsigned int, std::string>> bases = {
	{0, "undefined"}, {1, "m"}, {5, "m2"}, {9, "m3"}, {14, "s"}, {22, "s/s"},
	{27, "m/s"}, {31, "m2/s"}, {35, "m/s2"}, {36, "s/m"}, {38, "s2/m2"}, {39, "kg"},
	{43, "kg/ms"}, {44, "kg/s"}, {53, "kg/m2"}, {58, "kg/m2s"}, {67, "kg/m3"}, {81, "kg/m3s"},
	{89, "kg/m"}, {93, "kg/kg"}, {96, "kg/m2s05"}, {98, "J"}, {104, "J/m2"}, {111, "J/m3"},
	{119, "J/m3s"}, {131, "J/m3K"}, {133, "J/s"}, {141, "J/kg"}, {143, "J/kgK"}, {148, "J/K"},
	{150, "J/m2s"}, {156, "W/mK"}, {158, "W/m2K"}, {159, "W/m2K2"}, {160, "W/mK2"}, {161, "L/m2s"},
	{166, "L/m3s"}, {168, "m3/m2s"}, {172, "m3/m2sPa"}, {174, "m3/s"}, {180, "m3/m3"}, {182, "m3/m3d"},
	{184, "---"}, {189, "---/d"}, {191, "K"}, {193, "1/K"}, {194, "K/m"}, {195, "m2s/kg"},
	{196, "Pa"}, {205, "1/Pa"}, {206, "Pa/m"}, {208, "Lux"}, {210, "Rad"}, {212, "m2/kg"},
	{213, "m2K/W"}, {214, "1/m"}, {216, "logcm"}, {217, "logm"}, {218, "logPa"}, {219, "K/Pa"},
	{220, "mol/kg"}, {222, "eq/kg"}, {224, "kg/mol"}, {226, "J/mol"}, {228, "1/logcm"}, {229, "mol/m3"},
	{235, "mol/s"}, {240, "mol"}, {243, "mol/m3s"}, {244, "1/m3s"}, {245, "eq"}, {247, "-"},
	{248, "mm/mK"}, {250, "m3m/m3m"}, {254, "kg/m3sK"}, {262, "1/s"}, {265, "W/m2s"}, {271, "Person/m2"},
	{272, "m2/Person"}, {273, "W/Person"}, {275, "W/K"}, {276, "kWh/m2a"}, {277, "kWh/a"}, {278, "m2/m3"},
	{279, "Kh"}, {280, "Pas"},
	};
	KOR::UnitList & list = KOR::UnitList::instance();
	ASSERT_EQ(list.count(), 281u);

	std::vector<KOR::Unit> baseUnits;
	ASSERT_TRUE(list.base_units(baseUnits));
	ASSERT_EQ(baseUnits.size(), bases.size());
	ASSERT_EQ(bases.size(), 86u);
	for (std::size_t i = 0; i < bases.size(); ++i) {
		EXPECT_EQ(baseUnits[i].id(), bases[i].first) << bases[i].second;
		EXPECT_EQ(baseUnits[i].name(), bases[i].second);
		// every unit up to the next base unit belongs to this group
		unsigned int end = (i + 1 < bases.size()) ? bases[i + 1].first : 281u;
		for (unsigned int id = bases[i].first; id < end; ++id)
			EXPECT_EQ(KOR::Unit(id).base_id(), bases[i].first) << KOR::Unit(id).name();
	}

	std::vector<KOR::Unit> all;
	list.all_units(all);
	ASSERT_EQ(all.size(), 280u);
	EXPECT_EQ(all.front().name(), "m");
	EXPECT_EQ(all.back().name(), "Pas");
	// every name resolves to its id and back
	for (const KOR::Unit & u : all) {
		EXPECT_EQ(KOR::Unit(u.name()).id(), u.id()) << u.name();
		EXPECT_EQ(list.retrieve(u.id())->m_id, u.id());
	}
	EXPECT_EQ(KOR::Unit("undefined").id(), 0u);
}


TEST(UnitList, SelectedEntriesCarryTheirRules) {
	KOR::UnitList & list = KOR::UnitList::instance();
	struct Row { const char * name; unsigned int id; unsigned int baseId; double factor; unsigned int op; };
	const Row rows[] = {
		{ "m",			1,   1,   1,		0 },
		{ "dm",			4,   1,   10,		3 },
		{ "L",			13,  9,   1000,		3 },
		{ "sqrt(s)",	19,  14,  0,		5 },
		{ "ms",			21,  14,  1000,		3 },
		{ "t",			42,  39,  1000,		4 },
		{ "g/a",		50,  44,  31536e6,	3 },
		{ "g/m2d",		61,  58,  86.4e6,	3 },
		{ "log(\xC2\xB5g/m3)", 80, 67, 0,	5 },
		{ "C",			192, 191, 273.15,	2 },
		{ "PSI",		203, 196, 0.000145038, 3 },
		{ "Deg",		211, 210, 57.2958,	3 },
		{ "mM",			234, 229, 1,		4 },
		{ "-",			247, 247, 1,		0 },
		{ "W/m2h",		266, 265, 3600,		3 },
		{ "Pas",		280, 280, 1,		0 },
	};
	for (const Row & r : rows) {
		const KOR::UnitData * d = list.retrieve(r.name);
		ASSERT_NE(d, nullptr) << r.name;
		EXPECT_EQ(d->m_id, r.id) << r.name;
		EXPECT_EQ(d->m_baseId, r.baseId) << r.name;
		EXPECT_EQ(d->m_factor, r.factor) << r.name;
		EXPECT_EQ(d->m_operation, r.op) << r.name;
	}
	// "-" and "---" are different units of different groups
	EXPECT_NE(KOR::Unit("-").base_id(), KOR::Unit("---").base_id());
	EXPECT_EQ(KOR::Unit("---").id(), 184u);
}


TEST(UnitList, LookupByName) {
	// old names are replaced by the current ones
	KOR::Unit oldName("l/m2h");
	EXPECT_EQ(oldName.id(), 162u);
	EXPECT_EQ(oldName.name(), "L/m2h");
	EXPECT_EQ(KOR::Unit("L/m2h"), oldName);
	const std::pair<const char *, const char *> renamed[] = {
		{"l/m2s", "L/m2s"}, {"l/m2d", "L/m2d"}, {"l/m3s", "L/m3s"}, {"l/m3h", "L/m3h"}
	};
	for (const auto & r : renamed)
		EXPECT_EQ(KOR::Unit(r.first).name(), r.second);

	// the micro sign in UTF-8 is found, the Greek letter mu is not
	EXPECT_EQ(KOR::Unit("\xC2\xB5g/m3").id(), 76u);
	EXPECT_EQ(KOR::UnitList::instance().retrieve("\xCE\xBCg/m3"), nullptr);

	// names are case-sensitive and untrimmed
	for (const char * bad : { "", "Mj", " m", "m ", "l/m2a" }) {
		Caught c = catchKOR([&]{ KOR::Unit u(bad); });
		EXPECT_EQ(c.what, std::string("Unit '") + bad + "' not found.");
		EXPECT_EQ(c.where, "[Unit::Unit]");
	}
	EXPECT_EQ(KOR::Unit("MJ").id(), 100u);

	KOR::Unit u(KOR::Unit("m"));
	Caught c = catchKOR([&]{ u.set(std::string("xyz")); });
	EXPECT_EQ(c.what, "Unit 'xyz' not found.");
	EXPECT_EQ(c.where, "[Unit::set]");
	EXPECT_EQ(u.name(), "m");		// unchanged
	u.set(std::string("K"));
	EXPECT_EQ(u.id(), 191u);
}


TEST(UnitList, LookupById) {
	EXPECT_EQ(KOR::Unit().id(), 0u);
	EXPECT_EQ(KOR::Unit().name(), "undefined");
	EXPECT_EQ(KOR::Unit(280u).name(), "Pas");

	Caught c = catchKOR([]{ KOR::Unit u(281u); });
	EXPECT_EQ(c.what, "Unit index 281 out of range 0..280.");
	EXPECT_EQ(c.where, "[Unit::Unit]");

	KOR::Unit u;
	c = catchKOR([&]{ u.set(5000u); });
	EXPECT_EQ(c.what, "Unit index 5000 out of range 0..280.");
	EXPECT_EQ(c.where, "[Unit::set]");
	EXPECT_EQ(u.id(), 0u);

	c = catchKOR([]{ KOR::UnitList::instance().retrieve(281u); });
	EXPECT_EQ(c.what, "[UnitList::retrieve]  Unit index 281 out of range 0..280!");
	EXPECT_EQ(c.where, "[UnitList::retrieve]");

	// a handle whose id lies beyond the table reports the table's error on use
	KOR::Unit stale;
	stale.m_id = 400;
	c = catchKOR([&]{ stale.name(); });
	EXPECT_EQ(c.where, "[UnitList::retrieve]");
}


TEST(UnitList, Listings) {
	KOR::UnitList & list = KOR::UnitList::instance();
	std::vector<KOR::Unit> result = { KOR::Unit("K") };
	EXPECT_TRUE(list.convertible_units(result, KOR::Unit("mm"), true));
	EXPECT_EQ(names(result), (std::vector<std::string>{"m", "cm", "dm"}));
	EXPECT_TRUE(list.convertible_units(result, KOR::Unit("mm"), false));
	EXPECT_EQ(names(result), (std::vector<std::string>{"m", "mm", "cm", "dm"}));
	// a group of one unit, the unit excluded
	EXPECT_FALSE(list.convertible_units(result, KOR::Unit("Pas"), true));
	EXPECT_TRUE(result.empty());
}


TEST(UnitList, StreamAndFormatString) {
	std::ostringstream out;
	out << std::setw(6) << KOR::Unit("kg") << '|' << KOR::Unit("C");
	EXPECT_EQ(out.str(), "    kg|C");

	std::istringstream in("  W/m2 kWh\tbogus");
	KOR::Unit a, b, c;
	in >> a >> b;
	EXPECT_EQ(a.name(), "W/m2");
	EXPECT_EQ(b.name(), "kWh");
	Caught err = catchKOR([&]{ in >> c; });
	EXPECT_EQ(err.what, "Unit 'bogus' not found.");
	EXPECT_EQ(err.where, "[Unit::Unit]");
	// nothing left to extract: the unit stays
	c = KOR::Unit("h");
	in >> c;
	EXPECT_TRUE(in.fail());
	EXPECT_EQ(c.name(), "h");

	EXPECT_EQ(KOR::FormatString("value in %1 and %2").arg(KOR::Unit("kg/m3")).arg(KOR::Unit()).str(),
			  "value in kg/m3 and undefined");
}


TEST(UnitList, ExtractUnitFromLabel) {
	const std::pair<const char *, const char *> cases[] = {
		{ "Temperature [C]",	"C" },
		{ "x [a] y [m]",		"m" },
		{ "Flux [l/m2h]",		"L/m2h" },
		{ "x ]m[",				"undefined" },
		{ "no unit",			"undefined" },
		{ "[ m ]",				"undefined" },	// blanks are not removed
		{ "[m]x[",				"undefined" },	// last "[" behind the last "]"
		{ "[xyz]",				"undefined" },
		{ "[]",					"undefined" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(KOR::extract_unit(c.first).name(), c.second) << c.first;
}


TEST_F(UnitListRead, DefinitionTextGrammar) {
	// a base unit followed by blanks, then a group with one related unit
	ASSERT_TRUE(list.read(std::string("kg \ng * 1000 mg\n"), true));
	ASSERT_EQ(list.count(), 3u);
	EXPECT_EQ(KOR::Unit("kg").id(), 0u);
	const KOR::UnitData * mg = list.retrieve("mg");
	ASSERT_NE(mg, nullptr);
	EXPECT_EQ(mg->m_id, 2u);
	EXPECT_EQ(mg->m_baseId, 1u);
	EXPECT_EQ(mg->m_operation, 3u);
	EXPECT_EQ(mg->m_factor, 1000);

	// the same on one line with ";" between the groups
	ASSERT_TRUE(list.read(std::string("kg ;g * 1000 mg"), true));
	ASSERT_EQ(list.count(), 3u);
	EXPECT_EQ(list.retrieve("mg")->m_baseId, 1u);

	// a lone name with nothing after it is skipped; one trailing blank makes it a unit
	std::istringstream lone("kg");
	EXPECT_FALSE(list.read(lone, true));
	EXPECT_EQ(list.count(), 0u);
	std::istringstream loneBlank("kg ");
	EXPECT_TRUE(list.read(loneBlank, true));
	EXPECT_EQ(list.count(), 1u);

	// blank lines are skipped; an incomplete triple ends the line;
	// an unknown operator character gives operation 0
	ASSERT_TRUE(list.read(std::string("\n\nK - 273.15 C * 5\nx  ~ 2 y  + 1\n"), true));
	ASSERT_EQ(list.count(), 4u);
	EXPECT_EQ(list.retrieve("C")->m_operation, 2u);
	EXPECT_EQ(list.retrieve("y")->m_operation, 0u);
	EXPECT_EQ(list.retrieve("y")->m_factor, 2);
	EXPECT_EQ(list.retrieve("y")->m_baseId, 2u);
}


TEST_F(UnitListRead, ReplaceFlagAndDuplicates) {
	// without the replace flag a filled table stays as it is
	std::istringstream other("a * 2 b \n");
	EXPECT_TRUE(list.read(other, false));
	EXPECT_EQ(list.count(), 281u);
	EXPECT_EQ(list.retrieve("b"), nullptr);

	// a failed stream with the replace flag leaves the table unchanged
	std::istringstream failed("a ");
	failed.setstate(std::ios_base::failbit);
	EXPECT_FALSE(list.read(failed, true));
	EXPECT_EQ(list.count(), 281u);

	// with the replace flag an empty text empties the table
	EXPECT_FALSE(list.read(std::string(), true));
	EXPECT_EQ(list.count(), 0u);
	std::vector<KOR::Unit> v = { KOR::Unit() };
	EXPECT_FALSE(list.base_units(v));
	EXPECT_EQ(v.size(), 1u);		// untouched

	// without the replace flag an empty table is filled
	std::istringstream fill("m * 100 cm \n");
	EXPECT_TRUE(list.read(fill, false));
	EXPECT_EQ(list.count(), 2u);

	// a name that occurs twice in one text; the table stays as it was
	Caught c = catchKOR([&]{ list.read(std::string("m * 100 cm\ns * 1000 ms\nkg / 1000 t * 100 cm\n"), true); });
	EXPECT_EQ(c.what, "Duplicate unit 'cm' defined.");
	EXPECT_EQ(c.where, "[UnitList::read]");
	EXPECT_EQ(list.count(), 2u);
	EXPECT_EQ(list.retrieve("s"), nullptr);
}


namespace {

/*! An input buffer that delivers its text and then breaks down (a read error, such as a
	vanished network drive): the stream reading from it goes bad.
*/
class BreakingBuf : public std::streambuf {
public:
	explicit BreakingBuf(const std::string & text) : m_text(text) {
		setg(&m_text[0], &m_text[0], &m_text[0] + m_text.size());
	}
protected:
	int_type underflow() override { throw std::runtime_error("read error"); }
private:
	std::string m_text;
};

} // namespace


TEST_F(UnitListRead, BadTextLeavesTheTableUnchanged) {
	// the built-in table survives a duplicate name in a replacing text ...
	Caught c = catchKOR([&]{ list.read(std::string("kg * 1000 g\nm * 100 cm\nK - 273.15 C * 100 cm\n"), true); });
	EXPECT_EQ(c.what, "Duplicate unit 'cm' defined.");
	ASSERT_EQ(list.count(), 281u);
	EXPECT_EQ(KOR::Unit("mm").id(), 2u);
	EXPECT_EQ(KOR::Unit("C").base_id(), KOR::Unit("K").id());
	double v = 20;
	list.convert(KOR::Unit("C"), KOR::Unit("K"), v);
	EXPECT_DOUBLE_EQ(v, 293.15);

	// ... and a stream that breaks down in the middle of the text
	BreakingBuf buf("kg * 1000 g\nm * 100 cm\n");
	std::istream in(&buf);
	EXPECT_FALSE(list.read(in, true));
	EXPECT_TRUE(in.bad());
	EXPECT_EQ(list.count(), 281u);
	EXPECT_EQ(list.retrieve("g")->m_baseId, KOR::Unit("kg").id());
}


TEST_F(UnitListRead, WriteAndReadBackReproducesTable) {
	const std::string fileName = ::testing::TempDir() + "hygrion_units_roundtrip.txt";
	ASSERT_TRUE(list.write(fileName));

	std::ifstream in(fileName);
	std::string line1, line2;
	std::getline(in, line1);
	std::getline(in, line2);
	EXPECT_EQ(line1, "undefined    ;");
	EXPECT_EQ(line2, "m            * 1000 mm           * 100 cm            * 10 dm             ;");
	in.close();

	// remember every entry, then read the file back
	struct Entry { std::string name; unsigned int baseId; double factor; unsigned int op; };
	std::vector<Entry> before;
	for (unsigned int id = 0; id < list.count(); ++id) {
		const KOR::UnitData * d = list.retrieve(id);
		before.push_back(Entry{d->m_name, d->m_baseId, d->m_factor, d->m_operation});
	}
	ASSERT_TRUE(list.read_file(fileName, true));
	ASSERT_EQ(list.count(), 281u);
	for (unsigned int id = 0; id < list.count(); ++id) {
		const KOR::UnitData * d = list.retrieve(id);
		EXPECT_EQ(d->m_name, before[id].name);
		EXPECT_EQ(d->m_baseId, before[id].baseId) << d->m_name;
		EXPECT_EQ(d->m_factor, before[id].factor) << d->m_name;
		EXPECT_EQ(d->m_operation, before[id].op) << d->m_name;
	}
	std::remove(fileName.c_str());

	// a file that cannot be opened
	EXPECT_FALSE(list.read_file(::testing::TempDir() + "no/such/file.txt", true));
	EXPECT_EQ(list.count(), 281u);
	EXPECT_FALSE(list.write(::testing::TempDir() + "no/such/dir/units.txt"));
}


TEST(UnitList, PointerListOwnsEachElementOnce) {
	KOR::ptr_list<int> list;
	int * a = new int(1);
	list.add(a);
	list.add(new int(2));
	Caught c = catchKOR([&]{ list.add(a); });
	EXPECT_EQ(c.what, "Pointer already exists in the list.");
	EXPECT_EQ(c.where, "[ptr_list<T>::add]");
	EXPECT_EQ(list.size(), 2u);
	EXPECT_EQ(**list.begin(), 1);
}
