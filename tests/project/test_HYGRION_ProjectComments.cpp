// The comments a user writes into a project file survive saving; the writer's own are not
// doubled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <HYGRION_Project.h>

#include "ProjectTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::Project;

namespace {

using test::readFile;
using test::TempDir;

/*! How often 'part' occurs in 'text'. */
std::size_t count(const std::string & text, const std::string & part) {
	std::size_t n = 0;
	for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size()))
		++n;
	return n;
}

/*! The text with every line that holds 'part' removed. */
std::string withoutLinesHolding(const std::string & text, const std::string & part) {
	std::string out;
	std::size_t begin = 0;
	while (begin < text.size()) {
		std::size_t end = text.find('\n', begin);
		end = end == std::string::npos ? text.size() : end + 1;
		const std::string line = text.substr(begin, end - begin);
		if (line.find(part) == std::string::npos)
			out += line;
		begin = end;
	}
	return out;
}

/*! The project read from 'text'. */
Project readText(const std::string & text) {
	Project p;
	p.readXMLContent(text, false);
	return p;
}

const char * const HOLDS = "<!-- what the wall holds: energy and moisture in the whole construction -->";
const char * const ENTERS = "<!-- what enters across the surfaces (into the wall positive): since the start, and now -->";

} // namespace


// A comment inside a value leaves the value whole: "36<!-- mid -->5" days are 365 days, and
// "0.2 <!-- c --> 0.05" are two steps; saved, the values are written whole.
TEST(ProjectComments, CommentInsideAValueLeavesTheValueWhole) {
	const std::string original = readFile(std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p");
	std::string text = original;
	const auto replace = [&text](const std::string & from, const std::string & to) {
		const std::size_t pos = text.find(from);
		ASSERT_NE(pos, std::string::npos) << from;
		text.replace(pos, from.size(), to);
	};
	replace("<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>",
			"<KOR:Parameter name=\"End\" unit=\"d\">36<!-- mid -->5</KOR:Parameter>");
	replace("<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">0.2 <!-- c --> 0.05</XSteps>");
	const Project p = readText(text);
	EXPECT_EQ(p.m_init.m_interval.m_para[HYGRION::Interval::P_END].value, 365 * 86400.0);
	EXPECT_EQ(p.m_discretization.m_xSteps.m_data, (std::vector<double>{0.2, 0.05}));
	// saved as the file without the comments would be
	const auto line = [](const std::string & content, const std::string & part) {
		const std::size_t pos = content.find(part);
		if (pos == std::string::npos)
			return std::string("<missing>");
		const std::size_t begin = content.rfind('\n', pos) + 1;
		return content.substr(begin, content.find('\n', pos) - begin);
	};
	const std::string saved = p.writeXMLContent(false);
	const std::string savedOriginal = readText(original).writeXMLContent(false);
	EXPECT_EQ(line(saved, "<XSteps"), line(savedOriginal, "<XSteps"));
	EXPECT_EQ(line(saved, "name=\"End\""), line(savedOriginal, "name=\"End\""));
	EXPECT_NE(line(saved, "name=\"End\"").find(">365<"), std::string::npos);

	// text beside an element in a value cannot be read whole: refused with its line
	std::string mixed = text;
	const std::size_t pos = mixed.find("0.2 <!-- c --> 0.05");
	mixed.replace(pos, 19, "0.2 <X/> 0.05");
	const std::vector<std::string> stack = test::stackTexts([&] { readText(mixed); });
	ASSERT_FALSE(stack.empty());
	EXPECT_NE(stack.front().find("Element 'XSteps' holds text and elements, its value cannot be read whole."),
			  std::string::npos) << stack.front();
	EXPECT_NE(stack.front().find("line 28"), std::string::npos) << stack.front();
}


TEST(ProjectComments, ShippedExampleKeepsBothComments) {
	const std::string file = std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p";
	Project p;
	p.readXML(file, false);
	EXPECT_EQ(p.m_keptComments.texts(), (std::vector<std::string>{
		" what the wall holds: energy and moisture in the whole construction ",
		" what enters across the surfaces (into the wall positive): since the start, and now " }));

	TempDir dir;
	const std::string saved = dir.file("saved.h6p");
	ASSERT_TRUE(p.writeXML(saved, false));
	const std::string text = readFile(saved);
	// once each, at the indentation of the output files, in front of the one it stood before
	EXPECT_EQ(count(text, HOLDS), 1u);
	EXPECT_EQ(count(text, ENTERS), 1u);
	EXPECT_NE(text.find(std::string("\t\t\t") + HOLDS + "\n\t\t\t<OutputFile name=\"Energy\">"), std::string::npos) << text;
	EXPECT_NE(text.find(std::string("\t\t\t") + ENTERS + "\n\t\t\t<OutputFile name=\"HeatGainOutside\">"),
			  std::string::npos) << text;

	// apart from the two comments the file is what the writer wrote without them
	Project withoutComments = p;
	withoutComments.m_keptComments = KOR::XMLKeptComments();
	EXPECT_EQ(withoutLinesHolding(withoutLinesHolding(text, HOLDS), ENTERS), withoutComments.writeXMLContent(false));

	// saved again, nothing changes
	Project again;
	again.readXML(saved, false);
	EXPECT_EQ(again.writeXMLContent(false), text);
	EXPECT_EQ(again.writeXMLContent(true), p.writeXMLContent(true));
}


TEST(ProjectComments, CommentInsideMaterialsSurvivesSave) {
	const std::string file =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<HygrionProject fileVersion=\"6.1\">\n"
		"	<!-- variant B of the wall -->\n"
		"	<Materials>\n"
		"		<MaterialReference name=\"Brick\" color=\"#ffb04a30\">${Project Directory}/brick.m6</MaterialReference>\n"
		"		<!-- the plaster is to be measured in 2025 -->\n"
		"		<MaterialReference name=\"Plaster\" color=\"#ffe0d8c0\">${Project Directory}/plaster.m6</MaterialReference>\n"
		"		<!-- last in the list -->\n"
		"	</Materials>\n"
		"</HygrionProject>\n";
	TempDir dir;
	const std::string original = dir.writeFile("wall.h6p", file);
	Project p;
	p.readXML(original, false);
	const std::string saved = dir.file("saved.h6p");
	ASSERT_TRUE(p.writeXML(saved, false));
	const std::string tildes(100, '~');
	EXPECT_EQ(readFile(saved),
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\">\n"
		"	<!--List of all materials used in this construction-->\n"
		"	<!-- variant B of the wall -->\n"
		"	<Materials>\n"
		"		<MaterialReference name=\"Brick\" color=\"#ffb04a30\">${Project Directory}/brick.m6</MaterialReference>\n"
		"		<!-- the plaster is to be measured in 2025 -->\n"
		"		<MaterialReference name=\"Plaster\" color=\"#ffe0d8c0\">${Project Directory}/plaster.m6</MaterialReference>\n"
		"		<!-- last in the list -->\n"
		"	</Materials>\n"
		"\n"
		"	<!--" + tildes + "-->\n"
		"\n"
		"</HygrionProject>\n");

	// read and saved again: the same file, the writer's own comments not doubled
	Project again;
	again.readXML(saved, false);
	EXPECT_EQ(again.m_keptComments.texts(), p.m_keptComments.texts());
	EXPECT_EQ(again.writeXMLContent(false), readFile(saved));
}


TEST(ProjectComments, WriterCommentsAreNotKept) {
	// files the writer wrote hold only its own comments, complete or not
	for (const char * name : { "every_section_3.h6p", "ground_floor_3_written.h6p", "two_layer_wall_17.h6p" }) {
		SCOPED_TRACE(name);
		const Project p = readText(projtest::fixture(name));
		EXPECT_TRUE(p.m_keptComments.empty());
		for (bool complete : { false, true }) {
			const std::string text = p.writeXMLContent(complete);
			const Project again = readText(text);
			EXPECT_TRUE(again.m_keptComments.empty());
			EXPECT_EQ(again.writeXMLContent(complete), text);
		}
	}
}


TEST(ProjectComments, CommentsFollowTheEditsOfTheirNeighbours) {
	const std::string file =
		"<HygrionProject>\n"
		"	<Outputs>\n"
		"		<OutputGrids>\n"
		"			<OutputGrid name=\"hourly\"><Interval><KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter></Interval></OutputGrid>\n"
		"		</OutputGrids>\n"
		"		<OutputFiles>\n"
		"			<!--temperatures-->\n"
		"			<OutputFile name=\"T1\"><Quantity>Temperature</Quantity><TimeType>None</TimeType><SpaceType>Mean</SpaceType><OutputGrid>hourly</OutputGrid></OutputFile>\n"
		"			<OutputFile name=\"T2\"><Quantity>Temperature</Quantity><TimeType>None</TimeType><SpaceType>Mean</SpaceType><OutputGrid>hourly</OutputGrid></OutputFile>\n"
		"			<!--moisture-->\n"
		"			<OutputFile name=\"M1\"><Quantity>MoistureMassDensity</Quantity><TimeType>None</TimeType><SpaceType>Mean</SpaceType><OutputGrid>hourly</OutputGrid></OutputFile>\n"
		"		</OutputFiles>\n"
		"	</Outputs>\n"
		"	<!--assessed for the report-->\n"
		"	<Assessments><!--both--><AssessmentTypes>MoistureAccumulation,MoldGrowth</AssessmentTypes></Assessments>\n"
		"	<Extra><!--kept with its section--><Value>1</Value></Extra>\n"
		"</HygrionProject>\n";
	test::MessageCapture capture;	// the unknown section's warning
	Project p = readText(file);
	EXPECT_EQ(p.m_keptComments.texts(), (std::vector<std::string>{ "temperatures", "moisture", "assessed for the report", "both" }));

	// the first output renamed, the one behind the second comment removed, the assessments
	// cleared (the section is no longer written)
	std::vector<HYGRION::OutputFile> & files = p.m_outputs.m_outputDefinitions;
	files[0].m_name = "T inside";
	files.erase(files.begin() + 2);
	p.m_assessment.m_assessmentTypes.clear();
	const std::string text = p.writeXMLContent(false);

	const std::size_t temperatures = text.find("<!--temperatures-->\n\t\t\t<OutputFile name=\"T inside\">");
	const std::size_t moisture = text.find("<OutputFile name=\"T2\">");
	EXPECT_NE(temperatures, std::string::npos) << text;
	// behind the last output, at the end of the list
	EXPECT_NE(text.find("</OutputFile>\n\t\t\t<!--moisture-->\n\t\t</OutputFiles>"), std::string::npos) << text;
	EXPECT_LT(temperatures, moisture);
	// the comments of the section that is gone stand where it stood, behind the outputs (the
	// writer puts the unknown section behind the known ones), in their order
	EXPECT_NE(text.find("</Extra>\n\t<!--assessed for the report-->\n\t<!--both-->\n</HygrionProject>"),
			  std::string::npos) << text;
	// the unknown section keeps its own comment, once
	EXPECT_EQ(count(text, "<!--kept with its section-->"), 1u);

	// and it all stays where it is from then on
	EXPECT_EQ(readText(text).writeXMLContent(false), text);
}


// A comment of several lines, as a user writes it ("<!--" and "-->" on lines of their own),
// keeps its line breaks: the printer sets a comment's first and last line feed outside its
// markers, so without care the first save moved them out and the second lost them.
TEST(ProjectComments, CommentOfSeveralLinesKeepsItsLineBreaks) {
	const std::string texts[] = { "\n  wall of the north side\n  measured 2025\n", "\n", "\nonly at the start",
								  "only at the end\n" };
	for (const std::string & text : texts) {
		SCOPED_TRACE(text);
		const std::string file =
			"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
			"<HygrionProject fileVersion=\"6.1\">\n"
			"	<!--" + text + "-->\n"
			"	<Materials>\n"
			"		<MaterialReference name=\"Brick\" color=\"#ffb04a30\">${Project Directory}/brick.m6</MaterialReference>\n"
			"	</Materials>\n"
			"</HygrionProject>\n";
		const Project p = readText(file);
		ASSERT_EQ(p.m_keptComments.texts(), std::vector<std::string>{ text });
		const std::string saved = p.writeXMLContent(false);
		EXPECT_NE(saved.find("<!--" + text + "-->"), std::string::npos) << saved;
		// saved again and again: the same comment, the same file
		const Project again = readText(saved);
		EXPECT_EQ(again.m_keptComments.texts(), p.m_keptComments.texts());
		EXPECT_EQ(again.writeXMLContent(false), saved);
	}
}


// Comments and processing instructions in front of the root element and behind it come back
// there, in their order, from save to save. What cannot be kept is named: a comment in an
// element that holds a text (it would change the text), and around the root a node that is
// neither (a DOCTYPE; an instruction whose target begins with "xml", which the XML library
// takes for a declaration and keeps none of); the warning of a written file names each.
TEST(ProjectComments, CommentsAndInstructionsAroundTheRootAreKept) {
	const std::string body =
		"<HygrionProject fileVersion=\"6.1\">\n"
		"	<ProjectInfo>\n"
		"		<ProjectName>Wall<!-- as in the tender --></ProjectName>\n"
		"	</ProjectInfo>\n"
		"	<Materials>\n"
		"		<MaterialReference name=\"Brick\" color=\"#ffb04a30\">${Project Directory}/brick.m6<!--b--></MaterialReference>\n"
		"	</Materials>\n"
		"</HygrionProject>\n";
	const std::string file =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<!-- in front -->\n"
		"<?hygrion-review by=\"ab\" date=\"2025\"?>\n"
		"<!--\n  of two lines\n-->\n"
		+ body +
		"<!-- behind -->\n"
		"<?hygrion-end?>\n";
	const Project p = readText(file);
	EXPECT_EQ(p.m_projectName, "Wall");
	EXPECT_EQ(p.m_keptComments.outsideRoot(), (std::vector<std::string>{ "<!-- in front -->",
		"<?hygrion-review by=\"ab\" date=\"2025\"?>", "<!--\n  of two lines\n-->", "<!-- behind -->", "<?hygrion-end?>" }));
	EXPECT_EQ(p.m_keptComments.lost(), (std::vector<std::string>{
		"the comment '<!-- as in the tender -->' in element 'ProjectInfo/ProjectName': an element that holds a text "
		"keeps no comment",
		"the comment '<!--b-->' in element 'Materials/MaterialReference[name='Brick']': an element that holds a text "
		"keeps no comment" }));
	const std::string saved = p.writeXMLContent(false);
	// (the printer sets the first and last line feed of a comment outside its markers: a comment
	// of several lines stands between empty lines, as below the root)
	const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<!-- in front -->\n"
							 "<?hygrion-review by=\"ab\" date=\"2025\"?>\n\n<!--\n  of two lines\n-->\n\n<HygrionProject ";
	EXPECT_EQ(saved.substr(0, head.size()), head);
	const std::string tail = "</HygrionProject>\n<!-- behind -->\n<?hygrion-end?>\n";
	ASSERT_GE(saved.size(), tail.size());
	EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail) << saved;
	const Project again = readText(saved);
	EXPECT_EQ(again.m_keptComments.outsideRoot(), p.m_keptComments.outsideRoot());
	EXPECT_TRUE(again.m_keptComments.lost().empty());
	EXPECT_EQ(again.writeXMLContent(false), saved);

	// the warnings of a written file
	TempDir tmp("around_root");
	test::MessageCapture capture;
	ASSERT_TRUE(p.writeXML(tmp.file("p.h6p"), false));
	EXPECT_EQ(readFile(tmp.file("p.h6p")), saved);
	std::vector<std::string> warnings;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e.text);
	ASSERT_EQ(warnings.size(), 2u);
	EXPECT_EQ(warnings[0], "Not written to project file '" + tmp.file("p.h6p") + "': " + p.m_keptComments.lost()[0] + ".");

	// what is no comment nor instruction around the root cannot be kept
	const Project other = readText("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<!DOCTYPE HygrionProject>\n"
								   "<?xml-stylesheet href=\"p.css\"?>\n<!-- kept -->\n" + body);
	EXPECT_EQ(other.m_keptComments.outsideRoot(), std::vector<std::string>{ "<!-- kept -->" });
	ASSERT_EQ(other.m_keptComments.lost().size(), 4u);
	EXPECT_EQ(other.m_keptComments.lost()[2], "'<!DOCTYPE HygrionProject>' outside the root element: only comments and "
											   "processing instructions are kept there");
	EXPECT_EQ(other.m_keptComments.lost()[3], "'<?xml ...?>' outside the root element: only comments and processing "
											   "instructions are kept there");
}


// Every comment and processing instruction a user writes, in front of the root, inside the tree
// or behind the root, empty, several in a row or holding what reads like a reference, is either
// kept at its place from save to save or named as not written; two saves are equal. An unended
// comment at the end of the file is read as a comment up to the end.
TEST(ProjectComments, EveryCommentAndInstructionIsKeptOrNamed) {
	enum Place { BEFORE, BETWEEN_SECTIONS, IN_LIST, IN_TEXT, AFTER };
	struct Case {
		Place						place;
		std::string					written;	// what the user wrote there
		std::string					saved;		// how the saved file holds it, with its neighbours
		std::vector<std::string>	lost;		// what the save names instead
	};
	const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
	const std::string before = "\n<HygrionProject ";
	const std::string section = "\n\t<Materials>";
	const std::string list = "\n\t\t<MaterialReference name=\"Plaster\"";
	const std::string end = "</HygrionProject>\n";
	const std::string inName = "' in element 'ProjectInfo/ProjectName': an element that holds a text keeps no ";
	const std::string inRoot = "' in element 'HygrionProject': only comments and processing instructions are kept there";
	const Case cases[] = {
		// empty comments
		{ BEFORE, "<!---->", head + "<!---->" + before, {} },
		{ AFTER, "<!---->", end + "<!---->\n", {} },
		{ BETWEEN_SECTIONS, "<!---->", "\t<!---->" + section, {} },
		{ IN_LIST, "<!---->", "\t\t<!---->" + list, {} },
		// several in a row, each on a line of its own
		{ BEFORE, "<!----><?a?><!-- b -->", head + "<!---->\n<?a?>\n<!-- b -->" + before, {} },
		{ BETWEEN_SECTIONS, "<!--a--><?pi x=\"1\"?><!----><!--b-->",
		  "\t<!--a-->\n\t<?pi x=\"1\"?>\n\t<!---->\n\t<!--b-->" + section, {} },
		{ AFTER, "<!--a-->\n\n<?b?>\n<!---->", end + "<!--a-->\n<?b?>\n<!---->\n", {} },
		// an instruction inside the tree
		{ BETWEEN_SECTIONS, "<?hygrion-review by=\"ab\" date=\"2025\"?>",
		  "\t<?hygrion-review by=\"ab\" date=\"2025\"?>" + section, {} },
		{ IN_LIST, "<?pi?>", "\t\t<?pi?>" + list, {} },
		// references are no references in a comment or an instruction: kept as written
		{ BETWEEN_SECTIONS, "<!-- a &amp; b &#x41; &lt;c&gt; &#0; -->", "\t<!-- a &amp; b &#x41; &lt;c&gt; &#0; -->" + section,
		  {} },
		{ IN_LIST, "<?pi a=\"&amp;\" b='&#x3C;'?>", "\t\t<?pi a=\"&amp;\" b='&#x3C;'?>" + list, {} },
		{ AFTER, "<!--&#x2D;&#x2D;>-->", end + "<!--&#x2D;&#x2D;>-->\n", {} },
		// a comment of several lines
		{ BETWEEN_SECTIONS, "<!--\n  north side\n  2025\n-->", "<!--\n  north side\n  2025\n-->\n" + section, {} },
		// not ended at the end of the file: a comment up to the end
		{ AFTER, "<!--", end + "<!---->\n", {} },
		{ AFTER, "<!-- open", end + "<!-- open-->\n", {} },
		// inside a text: named
		{ IN_TEXT, "<!---->", "<ProjectName>Wall</ProjectName>", { "the comment '<!---->" + inName + "comment" } },
		{ IN_TEXT, "<?pi x?>", "<ProjectName>Wall</ProjectName>",
		  { "the processing instruction '<?pi x?>" + inName + "processing instruction" } },
		{ IN_TEXT, "<!--a--><?b?>", "<ProjectName>Wall</ProjectName>",
		  { "the comment '<!--a-->" + inName + "comment", "the processing instruction '<?b?>" + inName + "processing instruction" } },
		// the writer's own texts where the writer writes none, and once more where it writes one:
		// the user's, kept (one alone where the writer writes one cannot be told from it)
		{ IN_LIST, "<!--List of all materials used in this construction-->",
		  "\t\t<!--List of all materials used in this construction-->" + list, {} },
		{ IN_LIST, "<!--" + std::string(100, '~') + "-->", "\t\t<!--" + std::string(100, '~') + "-->" + list, {} },
		{ BETWEEN_SECTIONS, "<!--Model data, solver settings, general parameters-->",
		  "\t<!--List of all materials used in this construction-->\n\t<!--Model data, solver settings, general "
		  "parameters-->" + section, {} },
		{ BETWEEN_SECTIONS, "<!--List of all materials used in this construction--><!--List of all materials used in "
		  "this construction-->", "\t<!--List of all materials used in this construction-->\n\t<!--List of all materials "
		  "used in this construction-->" + section, {} },
		{ BETWEEN_SECTIONS, "<!--List of all materials used in this construction-->",
		  "\n\t<!--List of all materials used in this construction-->" + section, {} },
		// what is neither inside the tree: named
		{ BETWEEN_SECTIONS, "<!DOCTYPE x>", "\t<!--List of all materials used in this construction-->" + section,
		  { "'<!DOCTYPE x>" + inRoot } },
		{ BETWEEN_SECTIONS, "<?xml-stylesheet href=\"p.css\"?><!--kept-->", "\t<!--kept-->" + section,
		  { "'<?xml ...?>" + inRoot } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.written);
		const auto at = [&c](Place place) { return c.place == place ? c.written : std::string(); };
		const std::string file = head + at(BEFORE) +
			"<HygrionProject fileVersion=\"6.1\">\n"
			"	<ProjectInfo>\n"
			"		<ProjectName>Wall" + at(IN_TEXT) + "</ProjectName>\n"
			"	</ProjectInfo>\n"
			"	" + at(BETWEEN_SECTIONS) + "\n"
			"	<Materials>\n"
			"		<MaterialReference name=\"Brick\" color=\"#ffb04a30\">${Project Directory}/brick.m6</MaterialReference>\n"
			"		" + at(IN_LIST) + "\n"
			"		<MaterialReference name=\"Plaster\" color=\"#ffe0d8c0\">${Project Directory}/plaster.m6</MaterialReference>\n"
			"	</Materials>\n"
			"</HygrionProject>\n" + at(AFTER);
		const Project p = readText(file);
		EXPECT_EQ(p.m_projectName, "Wall");
		EXPECT_EQ(p.m_keptComments.lost(), c.lost);
		const std::string saved = p.writeXMLContent(false);
		EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;
		const Project again = readText(saved);
		EXPECT_TRUE(again.m_keptComments.lost().empty());
		EXPECT_EQ(again.m_keptComments.insideRoot(), p.m_keptComments.insideRoot());
		EXPECT_EQ(again.m_keptComments.outsideRoot(), p.m_keptComments.outsideRoot());
		EXPECT_EQ(again.writeXMLContent(false), saved);
	}
}
