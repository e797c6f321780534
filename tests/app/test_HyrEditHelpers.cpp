/*
 * Checks the helpers that turn typed text into numbers, units, dates and parameters, and those
 * that clean or number names. Most tests walk a table of inputs with expected results, in which
 * refused input stands beside accepted input. Number parsing depends on the application's default
 * locale, so those tests fix it through a scoped object that restores the former one. Where a
 * helper writes to a target, the tests also check what it leaves there on failure.
 */
#include <string>
#include <vector>

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Schedule.h>

#include "HyrEditHelpers.h"

namespace {

/*! Sets the application's default locale for the lifetime of the object. */
class DefaultLocale {
public:
	// m_previous is initialised before the body runs, so QLocale() still yields the old default.
	explicit DefaultLocale(QLocale::Language language, QLocale::Territory territory)
		: m_previous(QLocale()) { QLocale::setDefault(QLocale(language, territory)); }
	~DefaultLocale() { QLocale::setDefault(m_previous); }
private:
	QLocale m_previous;
};

} // namespace


TEST(HyrEditHelpers, QString2DoubleGermanAndEnglishLocale) {
	struct Case { const char * m_text; bool m_ok; double m_value; };
	{
		// The inner block ends this object before the English one is created, so each restores the
		// right predecessor.
		DefaultLocale german(QLocale::German, QLocale::Germany);
		// With the German locale both comma and point serve as decimal sign, but a text with both
		// is refused, as are nan, inf and the overflowing 1e400. Failure gives 0.
		const Case cases[] = {
			{ "1,5", true, 1.5 }, { "1.5", true, 1.5 }, { " 2,5 ", true, 2.5 }, { "-3e2", true, -300 },
			{ "1.000,5", false, 0 }, { "1,000.5", false, 0 }, { "", false, 0 }, { "  ", false, 0 },
			{ "nan", false, 0 }, { "inf", false, 0 }, { "-inf", false, 0 }, { "1e400", false, 0 },
			{ "abc", false, 0 } };
		for (const Case & c : cases) {
			// Starts as the opposite of the expected flag, so a call that leaves it unset fails
			// the test.
			bool ok = !c.m_ok;
			EXPECT_EQ(QString2Double(c.m_text, &ok), c.m_value) << c.m_text;
			EXPECT_EQ(ok, c.m_ok) << c.m_text;
		}
		// no flag: the number all the same
		EXPECT_EQ(QString2Double("0,25"), 0.25);
	}
	DefaultLocale english(QLocale::English, QLocale::UnitedStates);
	bool ok = true;
	// English does not read the comma as a group separator: "1,5" is refused, not taken as 15.
	EXPECT_EQ(QString2Double("1,5", &ok), 0.0);
	EXPECT_FALSE(ok);
	EXPECT_EQ(QString2Double("1.5", &ok), 1.5);
	EXPECT_TRUE(ok);
}


TEST(HyrEditHelpers, QString2UnitTakesTheNameAsItStands) {
	EXPECT_EQ(QString2Unit("C").name(), "C");
	EXPECT_EQ(QString2Unit("m2/s").name(), "m2/s");
	try {
		QString2Unit("C ");
		FAIL() << "no exception";
	}
	catch (KOR::Exception & e) {
		EXPECT_STREQ(e.what(), "Unit 'C ' not found.");
		EXPECT_STREQ(e.location(), "[Unit::set]");
	}
}


TEST(HyrEditHelpers, ConvertSpacesToUnderscores) {
	struct Case { const char * m_text; const char * m_plain; const char * m_compact; };
	// Compact form shrinks runs of underscores and drops those beside a hyphen: "a - b" becomes
	// "a_-_b", then "a-b". Tabs are no spaces here and stay.
	const Case cases[] = {
		{ "a  b", "a__b", "a_b" },
		{ "a - b", "a_-_b", "a-b" },
		{ " x", "_x", "_x" },
		{ "x ", "x_", "x_" },
		{ "a\tb", "a\tb", "a\tb" },
		{ "a___b c", "a___b_c", "a_b_c" },	// underscores that stood in the text shrink too
		{ "a -b", "a_-b", "a-b" },
		{ "", "", "" } };
	for (const Case & c : cases) {
		const QString text = c.m_text;
		EXPECT_EQ(convertSpacesToUnderscores(text, false), c.m_plain) << c.m_text;
		EXPECT_EQ(convertSpacesToUnderscores(text, true), c.m_compact) << c.m_text;
		EXPECT_EQ(text, c.m_text); // the caller's text stays
	}
}


TEST(HyrEditHelpers, String2Date) {
	struct Case { const char * m_text; QDate m_date; };
	// Two forms are accepted: day.month.year with two-digit day and month, and weekday, day,
	// English month name, year separated by blanks or tabs. Days missing from the calendar, such
	// as 31 April, give an invalid date.
	const Case cases[] = {
		{ "01.02.2020", QDate(2020, 2, 1) },
		{ "29.02.2024", QDate(2024, 2, 29) },
		{ "Tue 01 Feb 2022", QDate(2022, 2, 1) },
		{ "Tue 01 February 2022", QDate(2022, 2, 1) },
		{ "Mon  7\tMar 2022", QDate(2022, 3, 7) },
		{ "01/02/2020", QDate() },
		{ "Fri 31 Apr 2021", QDate() },
		{ "", QDate() },
		{ "31.04.2021", QDate() },
		{ "29.02.2023", QDate() },
		{ "Tue 01 Febr 2022", QDate() },
		{ "Tue 01 Feb", QDate() },
		{ "1.2.2020", QDate() },
		// day and year are read whole
		{ "Tue 01x Feb 2022", QDate() },
		{ "Tue 01 Feb 2022abc", QDate() },
		{ "Tue 1.0 Feb 2022", QDate() } };
	for (const Case & c : cases) {
		const QDate date = string2Date(c.m_text);
		EXPECT_EQ(date.isValid(), c.m_date.isValid()) << c.m_text;
		if (c.m_date.isValid()) {
			EXPECT_EQ(date, c.m_date) << c.m_text;
		}
	}
}


TEST(HyrEditHelpers, QString2ParameterSetsOrLeavesTheTarget) {
	DefaultLocale english(QLocale::English, QLocale::UnitedStates);
	for (const char * text : { "20 C", "20\tC" }) {
		KOR::Parameter p("old", 5, "m");
		EXPECT_TRUE(QString2Parameter(text, "T", p)) << text;
		EXPECT_EQ(p.name, "T");
		// The value is held in the base unit, 20 + 273.15 = 293.15 K, while IO_unit keeps the
		// typed C.
		EXPECT_DOUBLE_EQ(p.value, 293.15) << text;
		EXPECT_EQ(p.IO_unit.name(), "C");
	}
	// Exactly one blank or tab may stand between number and unit, with none around them.
	const char * refused[] = { "20", "20  C", " 20 C", "20 C ", "20 C x", "20 XYZ", "nan C", "abc C", "" };
	for (const char * text : refused) {
		// A fresh target per text, so that a partial write of name, value or unit shows up.
		KOR::Parameter p("old", 5, "m");
		EXPECT_FALSE(QString2Parameter(text, "T", p)) << text;
		EXPECT_EQ(p.name, "old") << text;
		EXPECT_EQ(p.value, 5) << text;
		EXPECT_EQ(p.IO_unit.name(), "m") << text;
	}
}


namespace {

// Works for types with a default constructor and an m_name member.
template <typename T>
std::vector<T> named(std::initializer_list<const char *> names) {
	std::vector<T> v;
	for (const char * n : names) {
		T item;
		item.m_name = n;
		v.push_back(item);
	}
	return v;
}

struct UniqueCase {
	std::initializer_list<const char *> m_names;
	const char * m_proposal;
	const char * m_expected;
};

template <typename T>
void checkUniqueIdName(const std::vector<UniqueCase> & cases) {
	for (const UniqueCase & c : cases) {
		const std::vector<T> list = named<T>(c.m_names);
		EXPECT_EQ(uniqueIdName(c.m_proposal, list.begin(), list.end()), c.m_expected) << c.m_proposal;
	}
}

} // namespace


TEST(HyrEditHelpers, UniqueIdNameOverSchedulesAndBoundaryConditions) {
	// A taken name loses its last bracket and the blanks before it, then gets the lowest free
	// number from 2: "Wall [9]" becomes "Wall [4]" beside Wall, [2] and [3]. If the stripped name
	// is free, it is returned bare; with an empty list the proposal stays untouched. Upper and
	// lower case count as different.
	const std::vector<UniqueCase> cases = {
		{ { "Wall" }, "Wall", "Wall [2]" },
		{ { "Wall", "Wall [2]" }, "Wall", "Wall [3]" },
		{ { "Wall", "Wall [3]" }, "Wall", "Wall [2]" },
		{ { "Wall [2]", "Wall", "Wall [3]" }, "Wall [9]", "Wall [4]" },
		{ { "Other" }, "Wall [7]", "Wall" },
		{ {}, "Wall [7]", "Wall [7]" },
		{ { "Wall" }, "Wall  [x] north", "Wall [2]" },
		{ { "Wall" }, "[x]", "" },
		{ { "" }, "  [x]", " [2]" },
		{ { "wall" }, "Wall", "Wall" },
		{ { "Wall\t" }, "Wall\t[1]", "Wall\t [2]" },	// only blanks go before the bracket
		{ { "Wall" }, "Wall [a] [b]", "Wall [a]" } };
	checkUniqueIdName<HYGRION::Schedule>(cases);
	checkUniqueIdName<HYGRION::BoundaryCond>(cases);
}
