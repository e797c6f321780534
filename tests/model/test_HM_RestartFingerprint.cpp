// The restart fingerprint of a project, as the model computes it from what it reads: the wall of
// tests/data/solver (brick and insulation, two constant climates, two exchange conditions) and
// variants of it, each with the parts that the change must touch and no others.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>

#include "HeatWallProject.h"
#include "TestHelpers.h"

namespace {

class RestartFingerprintTest : public ::testing::Test {
protected:
	void SetUp() override {
		std::filesystem::copy(HYGRION_TEST_DATA_DIR "/solver", m_tmp.path(), std::filesystem::copy_options::recursive);
		m_wall = test::readFile(m_tmp.file("heat_wall.h6p"));
		m_base = fingerprintOf("heat_wall.h6p");
	}

	STEPRA::RestartFingerprint fingerprintOf(const std::string & name) {
		return HYGRION_MODEL::Model::restartFingerprint(KOR::Path(m_tmp.file(name)), KOR::Path());
	}

	/*! The fingerprint that a run of the project stores its restart data with: that of the model
		the solver program sets up.
	*/
	STEPRA::RestartFingerprint setUpFingerprintOf(const std::string & name) {
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::initModel(model, args, m_tmp.file(name));
		const STEPRA::RestartFingerprint * f = model.modelInterface()->restartFingerprint();
		return f != nullptr ? *f : STEPRA::RestartFingerprint();
	}

	/*! True when both fingerprints have the same parts with the same hashes. */
	static bool same(const STEPRA::RestartFingerprint & a, const STEPRA::RestartFingerprint & b) {
		auto equal = [](const std::vector<STEPRA::RestartFingerprint::Part> & x,
						 const std::vector<STEPRA::RestartFingerprint::Part> & y) {
			if (x.size() != y.size())
				return false;
			for (std::size_t i = 0; i < x.size(); ++i)
				if (x[i].m_name != y[i].m_name || x[i].m_hash != y[i].m_hash)
					return false;
			return true;
		};
		return equal(a.m_layout, b.m_layout) && equal(a.m_conditions, b.m_conditions);
	}

	/*! The names of the parts of 'f' that differ from the base project's (layout, then conditions). */
	std::vector<std::string> changes(const STEPRA::RestartFingerprint & f) const {
		std::vector<std::string> names = f.differingLayout(m_base);
		for (const std::string & c : f.changedConditions(m_base))
			names.push_back(c);
		return names;
	}

	/*! The wall with each 'from' replaced by its 'to'. */
	std::string variant(const std::vector<std::pair<std::string, std::string> > & edits) const {
		std::string text = m_wall;
		for (const auto & e : edits) {
			const std::size_t pos = text.find(e.first);
			EXPECT_NE(pos, std::string::npos) << e.first;
			if (pos != std::string::npos)
				text.replace(pos, e.first.size(), e.second);
		}
		return text;
	}

	test::TempDir				m_tmp{"restart_fingerprint"};
	std::string					m_wall;
	STEPRA::RestartFingerprint	m_base;
};

} // namespace


// The parts of the wall: six of the layout, one per condition and the three of the project's
// settings; computed twice from the same file they are equal.
TEST_F(RestartFingerprintTest, PartsOfTheWall) {
	std::vector<std::string> layout;
	for (const auto & p : m_base.m_layout)
		layout.push_back(p.m_name);
	EXPECT_EQ(layout, (std::vector<std::string>{"grid widths", "material assignments", "materials",
												"material number of layer 1", "material number of layer 2",
												"balance equations", "model options", "simulation start"}));
	std::vector<std::string> conditions;
	for (const auto & p : m_base.m_conditions)
		conditions.push_back(p.m_name);
	EXPECT_EQ(conditions, (std::vector<std::string>{"climate condition 'Outdoor temperature'",
		"climate condition 'Indoor temperature'", "boundary condition 'Outside heat'", "boundary condition 'Inside heat'",
		"interface 'Outside'", "interface 'Inside'", "condition assignments", "default initial conditions", "location"}));
	// the material numbers are the numbers themselves: the wall's files give none (0)
	for (const auto & p : m_base.m_layout)
		EXPECT_EQ(p.m_hash == 0u, p.m_group == "material numbers") << p.m_name;
	EXPECT_TRUE(changes(fingerprintOf("heat_wall.h6p")).empty());
}


// Each edit of the project file touches exactly the parts it names: the text of the file (blanks,
// comments, names of materials that are renamed everywhere) touches none, nor do the end of the
// period, the outputs and the solver settings.
TEST_F(RestartFingerprintTest, EachEditTouchesItsParts) {
	typedef std::vector<std::pair<std::string, std::string> > Edits;
	const std::string materials = "\t<Materials>";
	const struct {
		const char * what;
		Edits edits;
		std::vector<std::string> changed;
	} cases[] = {
		{"blanks and comments", {{materials, "<!-- the layers -->\n\n   \t<Materials>"},
			{"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">25</KOR:Parameter>",
			 "<KOR:Parameter  name=\"ExchangeCoefficient\"   unit=\"W/m2K\" >  25 </KOR:Parameter>"}}, {}},
		{"a material renamed everywhere", {{"<MaterialReference name=\"Brick\">", "<MaterialReference name=\"Ziegel\">"},
			{"<Reference>Brick</Reference>", "<Reference>Ziegel</Reference>"}}, {}},
		{"a longer period", {{"<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>",
							  "<KOR:Parameter name=\"End\" unit=\"d\">30</KOR:Parameter>"}}, {}},
		{"solver settings", {{"\t</Init>", "\t\t<SolverParameter>\n\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"s\">10"
			"</KOR:Parameter>\n\t\t\t<KOR:Parameter name=\"RelTol\" unit=\"---\">1e-6</KOR:Parameter>\n\t\t</SolverParameter>\n"
			"\t</Init>"}}, {}},
		{"an output less", {{"<Assignment type=\"Output\" location=\"Element\">\n\t\t\t<Reference>Energy</Reference>",
							 "<Assignment type=\"Output\" location=\"Element\">\n\t\t\t<Reference>Temperatures</Reference>"}}, {}},
		{"exchange coefficients", {{">25<", ">12<"}, {">8<", ">2<"}},
			{"boundary condition 'Outside heat'", "boundary condition 'Inside heat'"}},
		{"a climate value", {{"<KOR:Parameter name=\"ConstantValue\" unit=\"C\">-5</KOR:Parameter>",
							  "<KOR:Parameter name=\"ConstantValue\" unit=\"C\">-5.000001</KOR:Parameter>"}},
			{"climate condition 'Outdoor temperature'"}},
		{"the initial temperature", {{"unit=\"C\">20</DefaultInitialCondition>", "unit=\"C\">5</DefaultInitialCondition>"}},
			{"default initial conditions"}},
		{"an interface moved", {{"<Reference>Inside</Reference>\n\t\t\t<Range>5 0 5 0</Range>",
								 "<Reference>Inside</Reference>\n\t\t\t<Range>4 0 4 0</Range>"}}, {"condition assignments"}},
		{"grid widths", {{"0.05 0.05 0.05 0.05 0.025 0.025", "0.05 0.05 0.05 0.05 0.02 0.03"}}, {"grid widths"}},
		{"layers moved", {{"<Range>0 0 3 0</Range>", "<Range>0 0 2 0</Range>"}, {"<Range>4 0 5 0</Range>",
																				 "<Range>3 0 5 0</Range>"}},
			{"material assignments"}},
		{"another material", {{"${Project Directory}/materials/Insulation.m6", "${Project Directory}/materials/Plaster.m6"}},
			{"materials"}},
		{"balance equations", {{"<BalanceEquationModule>BEHeat<", "<BalanceEquationModule>BEHeatMoisture<"}},
			{"balance equations"}},
		{"thermal conductivity", {{"<LambdaSelection>LambdaDry<", "<LambdaSelection>LambdaDesign<"}}, {"model options"}},
		{"a later start", {{"<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>",
							"<KOR:Parameter name=\"Start\" unit=\"d\">10</KOR:Parameter>\n\t\t\t\t<KOR:Parameter name=\"End\" "
							"unit=\"d\">12</KOR:Parameter>"}}, {"simulation start"}},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		m_tmp.writeFile("variant.h6p", variant(c.edits));
		EXPECT_EQ(changes(fingerprintOf("variant.h6p")), c.changed);
	}
}


// Values count in their base unit, whatever unit the file gives them in: a start of 10 d is one of
// 240 h.
TEST_F(RestartFingerprintTest, ValuesCountInTheirBaseUnit) {
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>";
	m_tmp.writeFile("days.h6p", variant({{end, "<KOR:Parameter name=\"Start\" unit=\"d\">10</KOR:Parameter>" + end}}));
	m_tmp.writeFile("hours.h6p", variant({{end, "<KOR:Parameter name=\"Start\" unit=\"h\">240</KOR:Parameter>" + end}}));
	const STEPRA::RestartFingerprint days = fingerprintOf("days.h6p");
	EXPECT_EQ(changes(days), std::vector<std::string>{"simulation start"});
	EXPECT_TRUE(fingerprintOf("hours.h6p").differingLayout(days).empty());
}


// The materials count by their values as read: another number in a material file changes the
// part of the materials, its blanks and comments do not.
TEST_F(RestartFingerprintTest, MaterialsCountByTheirValues) {
	const std::string file = m_tmp.file("materials/Insulation.m6");
	const std::string insulation = test::readFile(file);
	const std::string lambda = "LAMBDA                   = 0.04 W/mK";
	ASSERT_NE(insulation.find(lambda), std::string::npos);
	std::string blanks = insulation;
	blanks.replace(blanks.find(lambda), lambda.size(), "LAMBDA =    0.040 W/mK\n\n");
	test::writeFile(file, blanks);
	EXPECT_TRUE(changes(fingerprintOf("heat_wall.h6p")).empty());
	std::string other = insulation;
	other.replace(other.find(lambda), lambda.size(), "LAMBDA = 0.041 W/mK");
	test::writeFile(file, other);
	EXPECT_EQ(changes(fingerprintOf("heat_wall.h6p")), std::vector<std::string>{"materials"});

	// a material that cannot be read gives no fingerprint: the set-up names the file
	test::writeFile(file, "no material");
	EXPECT_NE(test::messageOf([&] { fingerprintOf("heat_wall.h6p"); }), "<no exception>");
}


// The part of the materials holds, for each material assignment, the material it gets by the
// lookup the set-up uses: the order of the material references, unused ones, their names and the
// names of the files change nothing; the materials of the two layers swapped change it, also
// with the references in the other order. The program that starts a run (from the file) and the
// model of the run (set up, its list of materials cleaned to those in use, in the order of
// their first use) compute the same fingerprint for each.
TEST_F(RestartFingerprintTest, MaterialsAreThoseTheAssignmentsGet) {
	typedef std::vector<std::pair<std::string, std::string> > Edits;
	const std::string brick = "\t\t<MaterialReference name=\"Brick\">${Project Directory}/materials/Brick.m6"
							  "</MaterialReference>\n";
	const std::string insulationEnd = "/materials/Insulation.m6</MaterialReference>\n";
	const Edits otherOrder = {{brick, ""}, {insulationEnd, insulationEnd + brick}};
	const Edits swapped = {{"<Reference>Brick</Reference>", "<Reference>@</Reference>"},
						   {"<Reference>Insulation</Reference>", "<Reference>Brick</Reference>"},
						   {"<Reference>@</Reference>", "<Reference>Insulation</Reference>"}};
	Edits swappedOtherOrder = otherOrder;
	swappedOtherOrder.insert(swappedOtherOrder.end(), swapped.begin(), swapped.end());
	test::writeFile(m_tmp.file("materials/Daemmung.m6"), test::readFile(m_tmp.file("materials/Insulation.m6")));
	test::writeFile(m_tmp.file("materials/Daemmung_7.m6"), test::readFile(m_tmp.file("materials/Insulation.m6")));
	const struct {
		const char * what;
		Edits edits;
		std::vector<std::string> changed;
	} cases[] = {
		{"the wall", {}, {}},
		{"references in the other order", otherOrder, {}},
		{"an unused reference first", {{brick, "\t\t<MaterialReference name=\"Spare\">${Project Directory}/materials/"
			"Plaster.m6</MaterialReference>\n" + brick}}, {}},
		{"a copy of the insulation under another file name", {{"/materials/Insulation.m6", "/materials/Daemmung.m6"}}, {}},
		// the number a file name gives is the number of the material in the result files
		{"a copy of the insulation with a number", {{"/materials/Insulation.m6", "/materials/Daemmung_7.m6"}},
		 {"material numbers"}},
		{"materials swapped between the layers", swapped, {"materials"}},
		{"swapped, references in the other order", swappedOtherOrder, {"materials"}},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		m_tmp.writeFile("variant.h6p", variant(c.edits));
		const STEPRA::RestartFingerprint fromFile = fingerprintOf("variant.h6p");
		EXPECT_EQ(changes(fromFile), c.changed);
		EXPECT_TRUE(same(setUpFingerprintOf("variant.h6p"), fromFile));
	}

	// where the numbers come from, once, then the number that changed with the layer, its
	// material and file, and the number of the check point
	const std::string numbers = "The result files name each material by its number, the one its file name ends in "
								"('<name>_<number>.m6'), or 0 without one.";
	m_tmp.writeFile("variant.h6p", variant({{"/materials/Insulation.m6", "/materials/Daemmung_7.m6"}}));
	const STEPRA::RestartFingerprint numbered = fingerprintOf("variant.h6p");
	EXPECT_EQ(numbered.layoutDifferences(m_base), (std::vector<std::string>{numbers,
		"The material of layer 2 ('Insulation') now has the number 7 from its file name 'Daemmung_7.m6'; at the check "
		"point it had the number 0."}));
	EXPECT_EQ(fingerprintOf("heat_wall.h6p").layoutDifferences(numbered), (std::vector<std::string>{numbers,
		"The material of layer 2 ('Insulation') now has the number 0 from its file name 'Insulation.m6'; at the check "
		"point it had the number 7."}));
	m_tmp.writeFile("both.h6p", variant({{"/materials/Insulation.m6", "/materials/Daemmung_7.m6"},
										 {"/materials/Brick.m6", "/materials/Daemmung_7.m6"}}));
	EXPECT_EQ(fingerprintOf("both.h6p").layoutDifferences(m_base), (std::vector<std::string>{numbers,
		"The material of layer 1 ('Brick') now has the number 7 from its file name 'Daemmung_7.m6'; at the check point "
		"it had the number 0.",
		"The material of layer 2 ('Insulation') now has the number 7 from its file name 'Daemmung_7.m6'; at the check "
		"point it had the number 0."}));
}
