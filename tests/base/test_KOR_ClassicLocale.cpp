#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_ClassicLocale.h>
#include <KOR_Color.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_IntPara.h>
#include <KOR_LinearSpline.h>
#include <KOR_Parameter.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include "TestHelpers.h"

namespace {

/*! Number punctuation of a user locale such as German: decimal comma, '.' between groups of
	three digits. Built here, so that no system locale needs to be installed.
*/
class CommaNumpunct : public std::numpunct<char> {
protected:
	char do_decimal_point() const override { return ','; }
	char do_thousands_sep() const override { return '.'; }
	std::string do_grouping() const override { return "\3"; }
};

/*! Installs the decimal-comma locale as the global C++ locale for the lifetime of the test. */
class CommaLocaleTest : public test::TempDirTest {
protected:
	void SetUp() override {
		m_previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
		// the fixture is right: a stream made now writes and reads numbers the German way
		std::ostringstream probe;
		probe << 1234.5;
		ASSERT_EQ(probe.str(), "1.234,5");
	}
	void TearDown() override {
		std::locale::global(m_previous);
	}

	/*! True when the stream still has the decimal-comma locale. */
	static bool hasCommaLocale(const std::ios & stream) {
		return std::use_facet<std::numpunct<char> >(stream.getloc()).decimal_point() == ',';
	}

	std::locale m_previous;
};

} // namespace


TEST_F(CommaLocaleTest, ParameterReadsAndWritesDecimalPoint) {
	KOR::Parameter p;
	std::string err;
	ASSERT_TRUE(p.set("THICKNESS", "1.5 m", &err)) << err;
	EXPECT_EQ(p.value, 1.5);
	EXPECT_EQ(p.toString(false), "THICKNESS = 1.5 m");
	EXPECT_EQ(p.toString(true), "1.5 m");

	// streams handed in by the caller keep their own locale afterwards
	std::istringstream in("LAMBDA = 0.25 W/mK");
	p.read(in, false);
	EXPECT_EQ(p.value, 0.25);
	EXPECT_EQ(p.name, "LAMBDA");
	EXPECT_TRUE(hasCommaLocale(in));

	std::ostringstream out;
	KOR::Parameter("RHO", 1234.5, KOR::Unit("kg/m3")).write(out, 0, 0, true);
	EXPECT_EQ(out.str(), "RHO = 1234.5 kg/m3\n");
	EXPECT_TRUE(hasCommaLocale(out));
}

TEST_F(CommaLocaleTest, IntegersHaveNoDigitGrouping) {
	// a grouping locale would read "1.500" as 1500 and write 1500000 as "1.500.000"; in the
	// "C" locale it is no whole number at all
	EXPECT_THROW(KOR::string2val<int>("1.500"), KOR::Exception);
	EXPECT_EQ(KOR::string2val<unsigned int>("1500000"), 1500000u);
	EXPECT_EQ(KOR::string2valDef<long long>("2.000", -1), -1);
	EXPECT_EQ(KOR::val2string(1500000), "1500000");
	std::vector<int> values;
	EXPECT_FALSE(KOR::string2vector("1.000 2", values));
	EXPECT_TRUE(values.empty());

	KOR::IntPara i("STEPS", 1500000);
	EXPECT_EQ(i.toString(false), "STEPS = 1500000");
	std::ostringstream out;
	i.write(out, 0, 0, true);
	EXPECT_EQ(out.str(), "STEPS = 1500000\n");
	std::istringstream in("COUNT = 2000");
	i.read(in, false);
	EXPECT_EQ(i.value, 2000);
	EXPECT_TRUE(hasCommaLocale(in));
	std::istringstream grouped("COUNT = 2.000");
	EXPECT_THROW(i.read(grouped, false), KOR::Exception);
	EXPECT_EQ(i.value, 2000);
	EXPECT_TRUE(hasCommaLocale(grouped));
}

TEST_F(CommaLocaleTest, TextOfOtherValues) {
	KOR::UnitVector v;
	v.set(2, 1234.5, "m");
	KOR::LinearSpline s;
	s.setValues({0.5, 1500}, {2.5, 3});
	const double values[] = {0.5, 1500};
	const std::vector<double> named = {0.5, 1500};
	struct Case { const char * what; std::function<std::string()> text; std::string expected; };
	const Case cases[] = {
		{"FormatString g",	[]{ return KOR::FormatString("%1").arg(1.5).str(); },						"1.5"},
		{"FormatString f",	[]{ return KOR::FormatString("%1").arg(1500.75, 0, 'f', 1).str(); },		"1500.8"},
		{"FormatString int",[]{ return KOR::FormatString("%1").arg(1500000).str(); },					"1500000"},
		{"val2string",		[]{ return KOR::val2string(1234.5); },										"1234.5"},
		{"format_double",	[]{ return KOR::format_double(1234.5, 6); },								"1234.5"},
		{"UnitVector",		[&v]{ return v.toString(true); },											"1234.5 1234.5 m"},
		{"Color",			[]{ return KOR::Color(18, 52, 86).toHtmlString(); },						"#ff123456"},
		{"LinearSpline",	[&s]{ std::ostringstream o; s.write(o, 0); return o.str(); },
			"0.5              1500             \n2.5              3                \n"},
		{"write_vector",	[&values]{ std::ostringstream o; KOR::write_vector(o, 2, values, 8); return o.str(); },
			"     0.5    1500\n"},
		{"named vector",	[&named]{ std::ostringstream o; KOR::write_vector(o, "v", named); return o.str(); },
			"v\t0.5\t1500\t"},
	};
	for (const Case & c : cases)
		EXPECT_EQ(c.text(), c.expected) << c.what;
	EXPECT_EQ(KOR::string2val<double>("1.5"), 1.5);
}

TEST_F(CommaLocaleTest, FileStreamsOfTheBaseLibrary) {
	// the stream of an all-or-nothing write
	const KOR::Path target = fileName("numbers.txt");
	ASSERT_TRUE(KOR::write_file_atomically(target, [](std::ostream & out) {
		out << 1.5 << ' ' << 1500000 << '\n';
		return true;
	}));
	EXPECT_EQ(test::readFile(target.str()), "1.5 1500000\n");

	// streams opened on a path
	std::ofstream out;
	ASSERT_TRUE(KOR::open_ofstream(out, fileName("opened.txt")));
	out << 2.5 << ' ' << 2000 << '\n';
	out.close();
	EXPECT_EQ(test::readFile(m_dir + "/opened.txt"), "2.5 2000\n");
	std::ifstream in;
	ASSERT_TRUE(KOR::open_ifstream(in, fileName("opened.txt")));
	double d = 0;
	int n = 0;
	in >> d >> n;
	EXPECT_EQ(d, 2.5);
	EXPECT_EQ(n, 2000);
}

TEST(ClassicLocale, ScopeRestoresTheCallersLocale) {
	std::ostringstream out;
	out.imbue(std::locale(std::locale::classic(), new CommaNumpunct));
	{
		KOR::ClassicLocale classic(out);
		out << 1.5 << ';';
	}
	out << 1.5;
	EXPECT_EQ(out.str(), "1.5;1,5");
}
