/*
 * Checks how a solution's name, species IDs and concentrations are written to XML, read back and
 * validated. The two helpers wrap a document around writeXML and readXML, and the reading one
 * returns the error stack as text, so success and failure are compared the same way. The two lists
 * are matched by position; readXML compares their lengths, while checkParameters looks only for
 * empty lists and negative values.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <HYGRION_SolutionDefinition.h>

#include "ProjectTestUtils.h"

using HYGRION::SolutionDefinition;

namespace {

std::string written(const SolutionDefinition & s) {
	projtest::WriteDoc doc;
	s.writeXML(doc.m_root);
	return doc.text();
}

// Does not reset s before reading, so a test can fill it first and see what reading replaces, or
// look afterwards at what a failed read left behind. Without an error the result is "<no
// exception>".
std::string read(const std::string & text, SolutionDefinition & s) {
	projtest::ReadDoc doc(text);
	EXPECT_TRUE(doc.ok()) << text;
	return projtest::stackOf([&]() { s.readXML(doc.find("SolutionDefinition")); });
}

} // namespace


TEST(SolutionDefinitionTest, WriteAndReadBack) {
	SolutionDefinition s;
	s.m_name = "Sea salt";
	s.m_speciesIDs = { "Na+", "Cl-" };
	s.m_concentrations = { 0.5, 1.25 };
	// the empty comment in front prints as an empty line
	const std::string text = written(s);
	// The IDs are joined by single blanks, whereas each concentration is followed by one, which
	// leaves a blank at the end of the list.
	EXPECT_EQ(text,
			  "<HygrionProject>\n"
			  "\n"
			  "\t<SolutionDefinition name=\"Sea salt\">\n"
			  "\t\t<SpeciesIDNames>Na+ Cl-</SpeciesIDNames>\n"
			  "\t\t<SpeciesConcentrations>0.5 1.25 </SpeciesConcentrations>\n"
			  "\t</SolutionDefinition>\n"
			  "</HygrionProject>\n");
	// The printed text shows just an empty line, so the node itself is examined to prove that it
	// is a comment with empty content.
	projtest::WriteDoc doc;
	s.writeXML(doc.m_root);
	ASSERT_NE(doc.m_root->FirstChild(), nullptr);
	EXPECT_NE(doc.m_root->FirstChild()->ToComment(), nullptr);
	EXPECT_EQ(doc.m_root->FirstChild()->ValueStr(), "");

	SolutionDefinition back;
	EXPECT_EQ(read(text, back), "<no exception>");
	EXPECT_EQ(back, s);

	// six significant digits, default stream form
	SolutionDefinition f;
	f.m_speciesIDs = { "A", "B", "C" };
	// 123456789 comes out as 1.23457e+08, so a value with more than six digits does not survive
	// writing and reading exactly. For that reason this object is only written here, not compared
	// after reading.
	f.m_concentrations = { 1e-7, 123456789, 0 };
	EXPECT_NE(written(f).find("<SpeciesConcentrations>1e-07 1.23457e+08 0 </SpeciesConcentrations>"), std::string::npos);

	// empty lists give elements without text and read back empty
	SolutionDefinition empty;
	empty.m_name = "none";
	EXPECT_EQ(written(empty),
			  "<HygrionProject>\n"
			  "\n"
			  "\t<SolutionDefinition name=\"none\">\n"
			  "\t\t<SpeciesIDNames />\n"
			  "\t\t<SpeciesConcentrations />\n"
			  "\t</SolutionDefinition>\n"
			  "</HygrionProject>\n");
	SolutionDefinition emptyBack;
	// Filled beforehand to show that elements without text clear the lists rather than leave the
	// old entries.
	emptyBack.m_speciesIDs = { "X" };
	emptyBack.m_concentrations = { 1 };
	EXPECT_EQ(read(written(empty), emptyBack), "<no exception>");
	EXPECT_EQ(emptyBack, empty);
}


TEST(SolutionDefinitionTest, ReadTexts) {
	struct Case {
		const char *				m_ids;
		const char *				m_concentrations;
		std::vector<std::string>	m_expectedIDs;
		std::vector<double>			m_expectedConcentrations;
	};
	// Any run of blanks, tabs or line breaks separates entries, also at either end of the text,
	// and numbers may use an exponent with e or E.
	const Case CASES[] = {
		{ "Na+    Cl-", "0.5 1.25", { "Na+", "Cl-" }, { 0.5, 1.25 } },
		{ " Na+ Cl- ", "0.5 1.25 \n", { "Na+", "Cl-" }, { 0.5, 1.25 } },
		{ "Na+\n\tCl-", "5e-1\n\t1.25E0", { "Na+", "Cl-" }, { 0.5, 1.25 } },
		{ "K+", "0", { "K+" }, { 0 } },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_ids);
		// Built node by node instead of parsed, because TinyXML's parser condenses white space by
		// default and the spacing under test could be lost.
		TiXmlElement e("SolutionDefinition");
		e.SetAttribute("name", "s");
		// LinkEndChild passes ownership to the parent, so the nodes made with new are deleted
		// along with e and must not be deleted here.
		TiXmlElement * ids = new TiXmlElement("SpeciesIDNames");
		ids->LinkEndChild(new TiXmlText(c.m_ids));
		e.LinkEndChild(ids);
		TiXmlElement * conc = new TiXmlElement("SpeciesConcentrations");
		conc->LinkEndChild(new TiXmlText(c.m_concentrations));
		e.LinkEndChild(conc);
		SolutionDefinition s;
		EXPECT_EQ(projtest::stackOf([&]() { s.readXML(&e); }), "<no exception>");
		EXPECT_EQ(s.m_speciesIDs, c.m_expectedIDs);
		EXPECT_EQ(s.m_concentrations, c.m_expectedConcentrations);
		EXPECT_NO_THROW(s.checkParameters());
	}
}


TEST(SolutionDefinitionTest, ReadErrors) {
	// Outer message added to errors found once the name is known. The error for a missing name
	// comes without it, as there is no name to show yet.
	const std::string WRAP = "Error reading SolutionDefinition element 'S1'. | [SolutionDefinition::readXML]\n";
	struct Case {
		const char *	m_xml;
		std::string		m_stack;
	};
	// Each stack lists the innermost error first. In "0.5 -1 x" the negative value is reported and
	// not the x, since numbers are checked in reading order. A number must use up its whole word,
	// so "1.5abc" and "1e" are refused.
	const Case CASES[] = {
		{ "<SolutionDefinition><SpeciesIDNames>A</SpeciesIDNames></SolutionDefinition>",
		  "Expected 'name' attribute in SolutionDefinition. | [SolutionDefinition::readXML]\n" },
		{ "<SolutionDefinition name=\"S1\"><SpeciesConcentrations>0.5 x</SpeciesConcentrations></SolutionDefinition>",
		  "Invalid concentration defined in concentration list: 0.5 x | [SolutionDefinition::readXML]\n" + WRAP },
		{ "<SolutionDefinition name=\"S1\"><SpeciesConcentrations>0.5 1.5abc</SpeciesConcentrations></SolutionDefinition>",
		  "Invalid concentration defined in concentration list: 0.5 1.5abc | [SolutionDefinition::readXML]\n" + WRAP },
		{ "<SolutionDefinition name=\"S1\"><SpeciesConcentrations>0.5 1e</SpeciesConcentrations></SolutionDefinition>",
		  "Invalid concentration defined in concentration list: 0.5 1e | [SolutionDefinition::readXML]\n" + WRAP },
		{ "<SolutionDefinition name=\"S1\"><SpeciesConcentrations>0.5 -1 x</SpeciesConcentrations></SolutionDefinition>",
		  "Invalid (negative) concentration defined in concentration list: 0.5 -1 x | [SolutionDefinition::readXML]\n" + WRAP },
		{ "<SolutionDefinition name=\"S1\"><Species>A</Species></SolutionDefinition>",
		  "Unknown XML tag with name 'Species' in SolutionDefinition element. | [SolutionDefinition::readXML]\n" + WRAP },
		{ "<SolutionDefinition name=\"S1\"><SpeciesIDNames>A B C</SpeciesIDNames>"
		  "<SpeciesConcentrations>1 2</SpeciesConcentrations></SolutionDefinition>",
		  "Mismatching number of species IDs and concentrations in SolutionDefinition 'S1'. | [SolutionDefinition::readXML]\n" + WRAP },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_xml);
		SolutionDefinition s;
		EXPECT_EQ(read(c.m_xml, s), c.m_stack);
	}

	// the name and what was read stay; a later child of the same name replaces the earlier
	SolutionDefinition s;
	// The IDs become A, then B and C, and the concentrations 1 and 2, before the unknown element
	// raises the error. A failed read does not roll back, so callers may find a partly filled
	// object.
	EXPECT_NE(read("<SolutionDefinition name=\"S1\"><SpeciesIDNames>A</SpeciesIDNames><SpeciesIDNames>B C</SpeciesIDNames>"
				   "<SpeciesConcentrations>1 2</SpeciesConcentrations><Bad/></SolutionDefinition>", s), "<no exception>");
	EXPECT_EQ(s.m_name, "S1");
	EXPECT_EQ(s.m_speciesIDs, (std::vector<std::string>{ "B", "C" }));
	EXPECT_EQ(s.m_concentrations, (std::vector<double>{ 1, 2 }));
}


TEST(SolutionDefinitionTest, CheckParameters) {
	SolutionDefinition s;
	// A default object has empty lists and no name, hence the empty quotes in the outer message.
	EXPECT_EQ(projtest::stackOf([&]() { s.checkParameters(); }),
			  "Species ID names and concentrations required (solution definition must not be empty). | [SolutionDefinition::checkParameters]\n"
			  "Error in solution definition ''! | [SolutionDefinition::checkParameters]\n");
	s.m_name = "Brine";
	s.m_speciesIDs = { "Na+", "Cl-" };
	s.m_concentrations = { 0.5, -0.1 };
	EXPECT_EQ(projtest::stackOf([&]() { s.checkParameters(); }),
			  "Negative concentration is not allowed. | [SolutionDefinition::checkParameters]\n"
			  "Error in solution definition 'Brine'! | [SolutionDefinition::checkParameters]\n");
	// Zero is a valid concentration; only values below it are refused.
	s.m_concentrations = { 0, 0 };
	EXPECT_NO_THROW(s.checkParameters());
	// the lengths are not compared here
	s.m_concentrations = { 1 };
	EXPECT_NO_THROW(s.checkParameters());
}
