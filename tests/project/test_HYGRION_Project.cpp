#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <HYGRION_ConditionUtils.h>
#include <HYGRION_Project.h>
#include <KOR_FormatString.h>

#include "ProjectTestUtils.h"
#include "SectionTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestNumberTexts.h"

using HYGRION::Assignment;
using HYGRION::OutputFile;
using HYGRION::Project;

namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

const std::string HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
						 "<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\"";

/*! A file holding only the root element with the given attribute text and children. */
std::string projectText(const std::string & attributes, const std::string & children) {
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject" + attributes + ">\n" + children + "</HygrionProject>\n";
}

/*! A project with a valid 2 x 1 grid: everything checkParameters() looks at is valid. */
Project validProject() {
	Project p;
	p.m_discretization.m_xSteps.set(2, 0.1, "m");
	Assignment a(Assignment::ST_MATERIAL);
	a.m_referenceName = "Brick";
	a.m_range.set(0, 0, 0, 1, 0, 0);
	p.m_assignments.m_assignmentList.push_back(a);
	return p;
}

OutputFile output(const std::string & name) {
	OutputFile f;
	f.m_name = name;
	f.m_gridName = "hourly";
	f.m_quantity = "Temperature";
	f.m_spaceType = OutputFile::SPACE_MEAN;
	f.m_timeType = OutputFile::TIME_NONE;
	return f;
}

std::vector<std::string> checkStack(const Project & p) {
	return ptest::stackOf([&]() { p.checkParameters(); });
}

} // namespace


TEST(Project, IdVersionAndFileName) {
	TempDir dir;
	struct Case {
		const char *	m_file;
		const char *	m_attributes;
		int				m_id;
		const char *	m_version;
		unsigned int	m_major;
		unsigned int	m_minor;
	};
	const Case cases[] = {
		{ "wall_17.h6p", " fileVersion=\"6.1.7\"", 17, "6.1.7", 6, 1 },
		{ "wall_.h6p", " fileVersion=\"6\"", 0, "6", 6, 0 },
		{ "old_3.h6p", " fileVersion=\"5.0.2.9\"", 3, "5.0.2.9", 5, 0 },		// any version is read
		{ "none_5.h6p", "", 5, "", 0, 0 },								// no version: nothing changes
	};
	for (const Case & c : cases) {
		writeFile(dir.file(c.m_file), projectText(c.m_attributes, ""));
		Project p;
		p.readXML(dir.file(c.m_file), false);
		EXPECT_EQ(p.m_projectID, c.m_id) << c.m_file;
		EXPECT_EQ(p.m_projectFile, dir.file(c.m_file));
		EXPECT_EQ(p.m_fileVersion, c.m_version) << c.m_file;
		EXPECT_EQ(p.m_fileVersionMajor, c.m_major) << c.m_file;
		EXPECT_EQ(p.m_fileVersionMinor, c.m_minor) << c.m_file;
	}

	// no "_" in the whole path: ID 0 (the temporary directory's name has one, so read from inside it)
	writeFile(dir.file("wall.h6p"), projectText("", ""));
	char cwd[4096];
	ASSERT_NE(::getcwd(cwd, sizeof(cwd)), nullptr);
	ASSERT_EQ(::chdir(dir.path().c_str()), 0);
	Project plain;
	plain.m_projectID = 99;
	EXPECT_NO_THROW(plain.readXML("wall.h6p", false));
	ASSERT_EQ(::chdir(cwd), 0);
	EXPECT_EQ(plain.m_projectID, 0);
	EXPECT_EQ(plain.m_projectFile, "wall.h6p");

	writeFile(dir.file("bad_4.h6p"), projectText(" fileVersion=\"6.x\"", ""));
	Project p;
	const std::vector<std::string> stack = ptest::stackOf([&]() { p.readXML(dir.file("bad_4.h6p"), false); });
	ASSERT_FALSE(stack.empty());
	EXPECT_EQ(stack.back(), "Error reading version string from project file. @ [Project::readXMLRoot]");
	EXPECT_EQ(p.m_projectID, 4);
	EXPECT_EQ(p.m_fileVersion, "");
}


TEST(Project, ReadErrors) {
	TempDir dir;
	Project p;
	EXPECT_EQ(ptest::stackOf([&]() { p.readXML(dir.file("missing_9.h6p"), false); }), std::vector<std::string>({
		"Error in line 0 of project file:\nFailed to open file @ [Project::readXML]" }));
	EXPECT_EQ(p.m_projectID, 0);
	EXPECT_EQ(p.m_projectFile, "");

	writeFile(dir.file("broken.h6p"), "<HygrionProject>\n<Init>\n</HygrionProject>\n");
	EXPECT_EQ(ptest::stackOf([&]() { p.readXML(dir.file("broken.h6p"), false); }), std::vector<std::string>({
		"Error in line 3 of project file:\nError reading end tag. @ [Project::readXML]" }));

	writeFile(dir.file("other_8.h6p"), "<?xml version=\"1.0\" ?>\n<Project />\n");
	EXPECT_EQ(ptest::stackOf([&]() { p.readXML(dir.file("other_8.h6p"), false); }), std::vector<std::string>({
		"Expected HygrionProject as root node in XML file. @ [Project::readXML]" }));
	EXPECT_EQ(p.m_projectID, 8);
	EXPECT_EQ(p.m_projectFile, dir.file("other_8.h6p"));


	// an error in a section passes through unchanged
	writeFile(dir.file("grid.h6p"), projectText("", "<Discretization><YSteps unit=\"m\">1</YSteps></Discretization>\n"));
	EXPECT_EQ(ptest::stackOf([&]() { Project q; q.readXML(dir.file("grid.h6p"), false); }), std::vector<std::string>({
		"Invalid discretization found in section 'Discretization', x-steps vector is missing. @ [Disc::readXML]" }));

	// an error of the XML layer that a section passes on still reaches the caller as a
	// KOR::Exception
	writeFile(dir.file("outputs.h6p"), projectText("", "<Outputs>\n<KOR:Unit>h</KOR:Unit>\n</Outputs>\n"));
	EXPECT_EQ(ptest::stackOf([&]() { Project q; q.readXML(dir.file("outputs.h6p"), false); }), std::vector<std::string>({
		"Error in XML file, line 4: Missing 'name' attribute in element. @ [Project::readXML]" }));
}


// A document that is not one root element "HygrionProject" would read as an empty project (and
// be saved as one), or lose its second root element on saving: it is an error, with or without
// header-only reading, and the project ID is taken from the file name all the same.
TEST(Project, FileWithoutItsSingleRootElementIsAnError) {
	const std::string body = "<HygrionProject fileVersion=\"6.1\"><ProjectInfo><Comment>c</Comment></ProjectInfo></HygrionProject>\n";
	const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
	const std::pair<const char *, std::string> cases[] = {
		{ "empty file", "" },
		{ "blanks only", "  \n\t\n" },
		{ "declaration and comment", declaration + "<!-- nothing here -->\n" },
		{ "stray text before the root", declaration + "stray text\n" + body },
		{ "stray text, no declaration", "stray" + body },
		{ "DOCTYPE with internal subset", declaration + "<!DOCTYPE HygrionProject [\n<!ENTITY e \"x\">\n]>\n" + body },
		{ "second root element", declaration + body + "<HygrionProject />\n" },
		{ "other root element", declaration + "<Project />\n" },
		{ "other root element before", declaration + "<Project />\n" + body },
	};
	TempDir dir;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.first);
		writeFile(dir.file("wall_5.h6p"), c.second);
		for (bool headerOnly : { false, true }) {
			Project p;
			EXPECT_EQ(ptest::stackOf([&]() { p.readXML(dir.file("wall_5.h6p"), headerOnly); }), std::vector<std::string>({
				"Expected HygrionProject as root node in XML file. @ [Project::readXML]" }));
			EXPECT_EQ(p.m_projectID, 5);
			EXPECT_EQ(p.m_comment, "");
		}
	}
	// a DOCTYPE without internal subset and comments around the root are harmless
	writeFile(dir.file("wall_5.h6p"), declaration + "<!DOCTYPE HygrionProject>\n<!-- a -->\n" + body + "<!-- b -->\n");
	Project p;
	EXPECT_NO_THROW(p.readXML(dir.file("wall_5.h6p"), false));
	EXPECT_EQ(p.m_comment, "c");
	// and so is a well-formed instruction that holds a '>' in front of the root: it is read whole
	// and saved as it was
	writeFile(dir.file("wall_5.h6p"), declaration + "<?hygrion-note a > b?>\n" + body);
	Project noted;
	EXPECT_NO_THROW(noted.readXML(dir.file("wall_5.h6p"), false));
	EXPECT_EQ(noted.m_comment, "c");
	EXPECT_NE(noted.writeXMLContent(false).find("\n<?hygrion-note a > b?>\n<HygrionProject "), std::string::npos)
		<< noted.writeXMLContent(false);
}


// What the XML parser cannot handle safely never reaches it: invalid UTF-8 (a file ending in
// the middle of an element name with a lone lead byte made the parser read past its buffer),
// nesting deeper than 256 levels (50,000 levels overflowed the stack), and text behind the root
// element that the parser would silently skip.
TEST(Project, UnsafeFilesFailWithTheirLine) {
	const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject>\n<ProjectInfo>\n";
	std::string deep = "<HygrionProject>";
	for (int i = 0; i < 50000; ++i)
		deep += "\n<a>";
	std::string allowed = "<HygrionProject>";
	for (int i = 0; i < 255; ++i)
		allowed += "<a>";
	for (int i = 0; i < 255; ++i)
		allowed += "</a>";
	allowed += "</HygrionProject>";
	TempDir dir;
	// an encoding error names the file
	const std::string invalid = "Invalid UTF-8 byte sequence in file '" + dir.file("bad_7.h6p") + "'.";
	const std::pair<std::string, std::string> cases[] = {
		{ head + "<Nam\xC9", "Error in line 4 of project file:\n" + invalid },
		{ head + "<Comment>\xC0\xAF</Comment>", "Error in line 4 of project file:\n" + invalid },
		{ head + "<Comment>\xED\xA0\x80</Comment>", "Error in line 4 of project file:\n" + invalid },
		{ head + "<Comment>\xF4\x90\x80\x80</Comment>", "Error in line 4 of project file:\n" + invalid },
		{ head + "\n\n<Comment>\x80</Comment>", "Error in line 6 of project file:\n" + invalid },
		{ head + "<Comment>\xE2\x82", "Error in line 4 of project file:\n" + invalid },
		// the 256th "a" is the 257th level, on line 257
		{ deep, "Error in line 257 of project file:\nNesting too deep." },
		{ "<HygrionProject/>\ntrailing text", "Error in line 2 of project file:\nText after the root element." },
		// lines are counted after carriage returns became line feeds, as before
		{ "<HygrionProject>\r\n<Init>\r\r</HygrionProject>\r\n", "Error in line 4 of project file:\nError reading end tag." },
		// UTF-16 text is named as such
		{ std::string("\xFF\xFE<\0H\0", 6), "Error in line 1 of project file:\nInvalid UTF-8 byte sequence in file '"
		  + dir.file("bad_7.h6p") + "': the file holds UTF-16 text, it must be saved as UTF-8." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.second);
		writeFile(dir.file("bad_7.h6p"), c.first);
		for (bool headerOnly : { false, true }) {
			Project p;
			EXPECT_EQ(ptest::stackOf([&]() { p.readXML(dir.file("bad_7.h6p"), headerOnly); }), std::vector<std::string>({
				c.second + " @ [Project::readXML]" }));
			EXPECT_EQ(p.m_projectID, 0);
			EXPECT_EQ(p.m_projectFile, "");
		}
	}
	// 256 levels are read (the unknown element "a" is kept and written back)
	writeFile(dir.file("deep.h6p"), allowed);
	test::MessageCapture capture;
	Project p;
	EXPECT_NO_THROW(p.readXML(dir.file("deep.h6p"), false));
	ASSERT_EQ(p.m_unknownSections.size(), 1u);
	EXPECT_EQ(p.m_unknownSections[0], allowed.substr(16, allowed.size() - 33));
}


// A file cut short ends inside an element: the parser has no place for that error, and the
// message names the line where the file breaks off (not line 0). The cuts of the example
// project lie inside an element's text, behind an element's closing tag and inside a start
// tag's name.
TEST(Project, CutFilesFailInTheLineWhereTheyBreakOff) {
	const std::string whole = readFile(std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p");
	const struct {
		std::size_t bytes;
		unsigned int line;
	} cuts[] = { { 353, 4 }, { 458, 6 }, { 4918, 112 } };
	TempDir dir;
	for (const auto & c : cuts) {
		SCOPED_TRACE(c.bytes);
		ASSERT_LT(c.bytes, whole.size());
		writeFile(dir.file("cut.h6p"), whole.substr(0, c.bytes));
		Project p;
		const std::vector<std::string> stack = ptest::stackOf([&]() { p.readXML(dir.file("cut.h6p"), false); });
		ASSERT_EQ(stack.size(), 1u);
		EXPECT_EQ(stack[0].substr(0, stack[0].find('\n')), "Error in line " + std::to_string(c.line) + " of project file:");
	}
	// a cut right behind a line feed breaks off in the empty line that follows it
	const std::pair<std::string, std::string> ends[] = {
		{ "<HygrionProject>\n<ProjectInfo>\n", "Error in line 3 of project file:" },
		{ "<HygrionProject>\r\n<ProjectInfo>\r\n\r\n", "Error in line 4 of project file:" },
		{ "<HygrionProject>\n<ProjectInfo>text", "Error in line 2 of project file:" },
		{ "<HygrionProject>", "Error in line 1 of project file:" },
	};
	for (const auto & e : ends) {
		SCOPED_TRACE(e.first);
		writeFile(dir.file("cut.h6p"), e.first);
		Project p;
		const std::vector<std::string> stack = ptest::stackOf([&]() { p.readXML(dir.file("cut.h6p"), false); });
		ASSERT_EQ(stack.size(), 1u);
		EXPECT_EQ(stack[0].substr(0, stack[0].find('\n')), e.second);
	}
}


// A misspelled or newer section is neither read nor lost: a warning names it, and it is written
// back byte for byte behind the known sections, again and again.
TEST(Project, UnknownSectionsAreKeptByteForByte) {
	std::string fixture = projtest::fixture("two_layer_wall_17.h6p");
	ASSERT_FALSE(fixture.empty());
	const std::string::size_type begin = fixture.find("\t<Assignments>");
	const std::string::size_type end = fixture.find("</Assignments>");
	ASSERT_NE(begin, std::string::npos);
	ASSERT_NE(end, std::string::npos);
	std::string section = fixture.substr(begin + 1, end + 14 - begin - 1);
	section.replace(0, 13, "<Assignmets>");
	section.replace(section.size() - 14, 14, "</Assignmets>");
	fixture.replace(begin + 1, end + 14 - begin - 1, section);
	ASSERT_NE(section.find("<Assignment type="), std::string::npos);

	TempDir dir;
	const std::string original = dir.writeFile("wall.h6p", fixture);
	test::MessageCapture capture;
	Project p;
	p.readXML(original, false);
	EXPECT_TRUE(p.m_assignments.m_assignmentList.empty());
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown section 'Assignmets' in project file.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "[Project::readXMLRoot]");
	EXPECT_EQ(capture.m_entries[0].level, -1);
	EXPECT_EQ(p.m_unknownSections, std::vector<std::string>({ section }));

	const std::string first = dir.file("first.h6p");
	ASSERT_TRUE(p.writeXML(first, false));
	const std::string written = readFile(first);
	EXPECT_NE(written.find("\t" + section + "\n</HygrionProject>\n"), std::string::npos) << written;
	Project again;
	again.readXML(first, false);
	const std::string second = dir.file("second.h6p");
	ASSERT_TRUE(again.writeXML(second, false));
	EXPECT_EQ(readFile(second), written);

	// a header-only read looks at the information only
	capture.m_entries.clear();
	Project header;
	header.readXML(original, true);
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_TRUE(header.m_unknownSections.empty());
}


TEST(Project, HeaderOnlyReadsVersionAndInformation) {
	TempDir dir;
	writeFile(dir.file("p_2.h6p"), projectText(" fileVersion=\"6.1\"",
		"<Init><SimulationParameter><Unknown /></SimulationParameter></Init>\n"
		"<ProjectInfo created=\"today\"><ProjectName>Wall</ProjectName></ProjectInfo>\n"
		"<Discretization><XSteps unit=\"m\">0.1</XSteps></Discretization>\n"));
	Project p;
	EXPECT_NO_THROW(p.readXML(dir.file("p_2.h6p"), true));
	EXPECT_EQ(p.m_projectName, "Wall");
	EXPECT_EQ(p.m_created, "today");
	EXPECT_EQ(p.m_fileVersion, "6.1");
	EXPECT_EQ(p.m_projectID, 2);
	EXPECT_TRUE(p.m_discretization.m_xSteps.empty());
	// the whole file fails in the invalid "Init" section
	Project q;
	EXPECT_NE(ptest::stackOf([&]() { q.readXML(dir.file("p_2.h6p"), false); }).front(), "<no exception>");
}


// Every text of the project information is kept, whichever of them are set: each one alone
// survives writing and reading again.
TEST(Project, ProjectInfoMembersRoundTripAlone) {
	struct Member {
		std::string Project::*	m_member;
		const char *			m_element;	// the element or attribute that holds it
	};
	const Member members[] = {
		{ &Project::m_comment, "<Comment>" }, { &Project::m_created, "created=" },
		{ &Project::m_lastEdited, "lastEdited=" }, { &Project::m_variantBaseProject, "<VariantBaseProject>" },
		{ &Project::m_variantDescription, "<VariantDescription>" }, { &Project::m_projectName, "<ProjectName>" },
		{ &Project::m_constructionID, "<ConstructionID>" }, { &Project::m_userName, "<UserName>" },
		{ &Project::m_company, "<Company>" }, { &Project::m_description, "<Description>" },
		{ &Project::m_location, "<Location>" },
	};
	TempDir dir;
	const std::string file = dir.file("info.h6p");
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { Project().writeProjectInfoXML(r); }), "<R />");
	for (const Member & m : members) {
		SCOPED_TRACE(m.m_element);
		Project p;
		p.*m.m_member = "Text of \xc3\xa4 user\nsecond line";
		ASSERT_TRUE(p.writeXML(file, false));
		EXPECT_NE(readFile(file).find(m.m_element), std::string::npos);
		Project back;
		back.readXML(file, false);
		for (const Member & other : members)
			EXPECT_EQ(back.*other.m_member, other.m_member == m.m_member ? p.*m.m_member : std::string()) << other.m_element;
	}
}


/*! The first entry of 'list' whose text 'member' is set (only set references are written);
	null when there is none.
*/
template <typename List, typename Entry>
std::string * firstSet(List & list, std::string Entry::* member) {
	for (Entry & e : list)
		if (!(e.*member).empty())
			return &(e.*member);
	return nullptr;
}

/*! 'text' with every occurrence of 'from' replaced by 'to'. */
std::string replaced(std::string text, const std::string & from, const std::string & to) {
	for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
		text.replace(pos, from.size(), to);
	return text;
}


// Every free text of the data model (information texts, names, references to names) comes back
// exactly as the user wrote it: line feeds, tabs, blanks at either end or doubled, markup
// characters and non-ASCII letters; write -> read -> write gives the same bytes. Written
// literally into the file (raw line feeds, tabs and blanks instead of character references)
// the texts read back the same.
TEST(Project, FreeTextsKeepTheirWhiteSpace) {
	const std::string fixture = projtest::fixture("every_section_3.h6p");
	ASSERT_FALSE(fixture.empty());
	struct Field {
		const char *								m_name;
		std::function<std::string *(Project &)>	m_text;
	};
	using namespace HYGRION;
	const Field fields[] = {
		{ "Comment", [](Project & p) { return &p.m_comment; } },
		{ "created", [](Project & p) { return &p.m_created; } },
		{ "lastEdited", [](Project & p) { return &p.m_lastEdited; } },
		{ "VariantBaseProject", [](Project & p) { return &p.m_variantBaseProject; } },
		{ "VariantDescription", [](Project & p) { return &p.m_variantDescription; } },
		{ "ProjectName", [](Project & p) { return &p.m_projectName; } },
		{ "ConstructionID", [](Project & p) { return &p.m_constructionID; } },
		{ "UserName", [](Project & p) { return &p.m_userName; } },
		{ "Company", [](Project & p) { return &p.m_company; } },
		{ "Description", [](Project & p) { return &p.m_description; } },
		{ "Location", [](Project & p) { return &p.m_location; } },
		{ "material name", [](Project & p) { return &p.m_materials.m_materialReferences.at(0).m_displayName; } },
		{ "interface name", [](Project & p) { return &p.m_conditions.m_interfaceList.at(0).m_name; } },
		{ "BCReference", [](Project & p) { return &p.m_conditions.m_interfaceList.at(0).m_bcReferences.at(0); } },
		{ "schedule name", [](Project & p) { return &p.m_conditions.m_scheduleList.at(0).m_name; } },
		{ "climate condition name", [](Project & p) { return &p.m_conditions.m_ccList.at(0).m_name; } },
		{ "boundary condition name", [](Project & p) { return &p.m_conditions.m_bcList.at(0).m_name; } },
		{ "boundary condition schedule", [](Project & p) { return firstSet(p.m_conditions.m_bcList, &BoundaryCond::m_scheduleName); } },
		{ "boundary condition contact", [](Project & p) { return firstSet(p.m_conditions.m_bcList, &BoundaryCond::m_contactConditionName); } },
		{ "initial condition name", [](Project & p) { return &p.m_conditions.m_icList.at(0).m_name; } },
		{ "initial condition reference", [](Project & p) { return firstSet(p.m_conditions.m_icList, &InitialCond::m_reference); } },
		{ "field condition name", [](Project & p) { return &p.m_conditions.m_fcList.at(0).m_name; } },
		{ "field condition schedule", [](Project & p) { return firstSet(p.m_conditions.m_fcList, &FieldCond::m_scheduleName); } },
		{ "field condition sensor", [](Project & p) { return firstSet(p.m_conditions.m_fcList, &FieldCond::m_sensorOutputReference); } },
		{ "contact condition name", [](Project & p) { return &p.m_conditions.m_kcList.at(0).m_name; } },
		{ "foil name", [](Project & p) { return firstSet(p.m_conditions.m_kcList, &ContactCond::m_foilName); } },
		{ "output grid name", [](Project & p) { return &p.m_outputs.m_grids.at(0).m_name; } },
		{ "output name", [](Project & p) { return &p.m_outputs.m_outputDefinitions.at(0).m_name; } },
		{ "output grid reference", [](Project & p) { return &p.m_outputs.m_outputDefinitions.at(0).m_gridName; } },
		{ "assignment reference", [](Project & p) { return &p.m_assignments.m_assignmentList.at(0).m_referenceName; } },
		{ "assignment name", [](Project & p) { return firstSet(p.m_assignments.m_assignmentList, &Assignment::m_assignmentName); } },
	};
	const std::string values[] = {
		"Layers from outside to inside:\n  masonry    200 mm\n  plaster     50 mm",
		"\tindented by a tab,\ttab inside",
		"  two leading blanks",
		" one leading blank",
		"one trailing blank ",
		"two trailing blanks  ",
		"doubled  blanks,   tripled",
		"\nline feeds around\n\n",
		"windows\r\nline end",
		"<markup> & \"quotes\" 'apostrophes' &amp; &#x20; -->",
		"Gr\xc3\xbcnfl\xc3\xa4" "che, Ziegel \xe2\x82\xac 12",
	};

	TempDir dir;
	const std::string original = dir.writeFile("every_section_3.h6p", fixture);
	Project base;
	base.readXML(original, false);
	const std::string first = dir.file("first.h6p");
	const std::string second = dir.file("second.h6p");
	const std::string literal = dir.file("literal.h6p");
	for (const Field & f : fields) {
		SCOPED_TRACE(f.m_name);
		Project probe = base;
		ASSERT_NE(f.m_text(probe), nullptr) << "the fixture sets this text";
		for (const std::string & v : values) {
			SCOPED_TRACE(v);
			Project p = base;
			*f.m_text(p) = v;
			ASSERT_TRUE(p.writeXML(first, false));
			const std::string written = readFile(first);
			Project back;
			back.readXML(first, false);
			EXPECT_EQ(*f.m_text(back), v);
			ASSERT_TRUE(back.writeXML(second, false));
			EXPECT_EQ(readFile(second), written);

			// raw white space instead of the references (a carriage return cannot stand raw:
			// XML reads it as a line end)
			if (v.find('\r') != std::string::npos)
				continue;
			std::string raw = replaced(written, "&#x0A;", "\n");
			raw = replaced(raw, "&#x09;", "\t");
			raw = replaced(raw, "&#x20;", " ");
			writeFile(literal, raw);
			Project fromLiteral;
			fromLiteral.readXML(literal, false);
			EXPECT_EQ(*f.m_text(fromLiteral), v);
			ASSERT_TRUE(fromLiteral.writeXML(second, false));
			EXPECT_EQ(readFile(second), written);
		}
	}
}


TEST(Project, ProjectInfoSection) {
	Project p;
	p.m_projectName = "Wall";
	p.m_userName = "me";
	p.m_description = "text";
	p.m_comment = "First line\nsecond line";
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { p.writeProjectInfoXML(r); }), ptest::expand(R"(<R>
	<ProjectInfo>
		<Comment>First line&#x0A;second line</Comment>
		<ProjectName>Wall</ProjectName>
		<ConstructionID />
		<UserName>me</UserName>
		<Company />
		<Description>text</Description>
		<Location />
	</ProjectInfo>

	<!--~SEP~-->

</R>)"));

	Project v;
	v.m_lastEdited = "2024-03-04";
	v.m_created = "2024-03-01";
	v.m_variantBaseProject = "base.h6p";
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { v.writeProjectInfoXML(r); }), ptest::expand(R"(<R>
	<ProjectInfo created="2024-03-01" lastEdited="2024-03-04">
		<Comment />
		<ProjectName />
		<ConstructionID />
		<UserName />
		<Company />
		<Description />
		<Location />
		<VariantBaseProject>base.h6p</VariantBaseProject>
		<VariantDescription />
	</ProjectInfo>

	<!--~SEP~-->

</R>)"));
	// a variant description alone writes both variant elements
	Project d;
	d.m_variantDescription = "thicker insulation";
	EXPECT_NE(ptest::written([&](TiXmlElement * r) { d.writeProjectInfoXML(r); }).find(
		"<VariantBaseProject />\n\t\t<VariantDescription>thicker insulation</VariantDescription>"), std::string::npos);

	test::MessageCapture capture;
	TiXmlDocument doc;
	const TiXmlElement * e = ptest::parse(doc, "<ProjectInfo lastEdited=\"now\"><Comment>c</Comment><Author>x</Author>"
											   "<VariantDescription>d</VariantDescription><Location /></ProjectInfo>");
	ASSERT_NE(e, nullptr);
	Project r;
	r.m_location = "kept?";
	r.m_userName = "kept";
	r.readProjectInfoXML(e);
	EXPECT_EQ(r.m_lastEdited, "now");
	EXPECT_EQ(r.m_comment, "c");
	EXPECT_EQ(r.m_variantDescription, "d");
	EXPECT_EQ(r.m_location, "");		// an element without text gives the empty text
	EXPECT_EQ(r.m_userName, "kept");	// absent elements keep their values
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown element 'Author' in ProjectInfo section.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "[Project::readProjectInfoXML]");
	EXPECT_EQ(capture.m_entries[0].level, -1);
}


TEST(Project, DirectoryPlaceholders) {
	Project p;
	p.m_placeholders["Material Database"] = "/opt/hygrion/materials";
	p.m_placeholders["Unused"] = "/nowhere";
	p.m_placeholders["Project Directory"] = "/home/me/wall";
	// only standard placeholders in use: no section
	HYGRION::MaterialReference m;
	m.m_displayName = "Brick";
	m.m_filename = "${Project Directory}/Brick.m6";
	p.m_materials.m_materialReferences.push_back(m);
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { p.writeDirectoryPlaceholdersXML(r); }), "<R />");

	m.m_filename = "${Material Database}/Lime_12.m6";
	p.m_materials.m_materialReferences.push_back(m);
	m.m_filename = "${Material Database}/Brick_3.m6";
	p.m_materials.m_materialReferences.push_back(m);
	p.m_init.m_climateDataFilePath = "${Climate Database}/DE_Dresden.c6b";

	std::set<std::string> used = { "Earlier" };
	p.retrieveUsedPlaceholders(used);
	EXPECT_EQ(used, std::set<std::string>({ "Climate Database", "Earlier", "Material Database", "Project Directory" }));

	test::MessageCapture capture;
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { p.writeDirectoryPlaceholdersXML(r); }), ptest::expand(R"(<R>
	<!--DirectoryPlaceholders section defines strings to be substituted with directories-->
	<DirectoryPlaceholders>
		<Placeholder name="Material Database">/opt/hygrion/materials</Placeholder>
	</DirectoryPlaceholders>

	<!--~SEP~-->

</R>)"));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Placeholder 'Climate Database' is being used in one or more referenced files, "
										 "but not defined within the placeholder section");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "[Project::writeDirectoryPlaceholdersXML]");

	// none of the used names defined: an empty section
	p.m_placeholders.clear();
	EXPECT_NE(ptest::written([&](TiXmlElement * r) { p.writeDirectoryPlaceholdersXML(r); }).find("<DirectoryPlaceholders />"),
			  std::string::npos);

	capture.m_entries.clear();
	TiXmlDocument doc;
	const TiXmlElement * e = ptest::parse(doc, "<DirectoryPlaceholders>"
		"<Placeholder name=\"Material Database\">/a</Placeholder><Placeholder>/b</Placeholder>"
		"<Folder name=\"x\">/c</Folder><Placeholder name=\"Material Database\">/d/</Placeholder></DirectoryPlaceholders>");
	ASSERT_NE(e, nullptr);
	Project r;
	r.m_placeholders["Other"] = "/other";
	r.readDirectoryPlaceholdersXML(e);
	EXPECT_EQ(r.m_placeholders.size(), 2u);
	EXPECT_EQ(r.m_placeholders["Material Database"].str(), "/d");		// the later wins, normalised
	EXPECT_EQ(r.m_placeholders["Other"].str(), "/other");
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[0].text, "Missing 'name' attribute in Placeholder element.");
	EXPECT_EQ(capture.m_entries[1].text, "Unknown element 'Folder' in DirectoryPlaceholders section.");
	for (const test::MessageCapture::Entry & w : capture.m_entries) {
		EXPECT_EQ(w.type, KOR::MSG_WARNING);
		EXPECT_EQ(w.functionId, "");
		EXPECT_EQ(w.level, -1);
	}
}


TEST(Project, SectionsInAnyOrderAreWrittenInFileOrder) {
	TempDir dir;
	writeFile(dir.file("order.h6p"), projectText(" fileVersion=\"5.9\"",
		"<Assessments><AssessmentTypes>MoldGrowth</AssessmentTypes></Assessments>\n"
		"<Assignments><Assignment type=\"Material\" location=\"Element\"><Reference>Brick</Reference><Range>0 0 1 0</Range></Assignment></Assignments>\n"
		"<Discretization><XSteps unit=\"mm\">100 100</XSteps></Discretization>\n"
		"<Discretization><XSteps unit=\"mm\">5</XSteps></Discretization>\n"
		"<Materials><MaterialReference name=\"Brick\">Brick.m6</MaterialReference></Materials>\n"
		"<Extra />\n"
		"<ProjectInfo><Comment>c</Comment></ProjectInfo>\n"));
	test::MessageCapture capture;
	Project p;
	p.readXML(dir.file("order.h6p"), false);
	// a second section of the same name is ignored
	EXPECT_EQ(p.m_discretization.m_xSteps.size(), 2u);
	ASSERT_TRUE(p.writeXML(dir.file("written.h6p"), false));
	EXPECT_EQ(readFile(dir.file("written.h6p")), HEAD + ptest::expand(R"(>
	<ProjectInfo>
		<Comment>c</Comment>
		<ProjectName />
		<ConstructionID />
		<UserName />
		<Company />
		<Description />
		<Location />
	</ProjectInfo>

	<!--~SEP~-->

	<!--List of all materials used in this construction-->
	<Materials>
		<MaterialReference name="Brick">Brick.m6</MaterialReference>
	</Materials>

	<!--~SEP~-->

	<!--Discretization data (grid and sketches)-->
	<Discretization>
		<XSteps unit="m">0.1 0.1 </XSteps>
	</Discretization>

	<!--~SEP~-->

	<!--List of all assignments of materials and conditions-->
	<Assignments>

		<Assignment type="Material" location="Element">
			<Reference>Brick</Reference>
			<Range>0 0 1 0</Range>
		</Assignment>
	</Assignments>

	<!--~SEP~-->


	<Assessments>
		<AssessmentTypes>MoldGrowth</AssessmentTypes>
	</Assessments>
	<Extra />
</HygrionProject>
)"));
	// the written file carries the program's version, not the one read
	EXPECT_EQ(p.m_fileVersion, "5.9");
	// the unknown element is kept, behind the known sections
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown section 'Extra' in project file.");
}


TEST(Project, ReadingASecondFileMerges) {
	TempDir dir;
	writeFile(dir.file("a.h6p"), projectText("",
		"<ProjectInfo><Comment>first</Comment><UserName>me</UserName></ProjectInfo>\n"
		"<Discretization><XSteps unit=\"m\">0.1</XSteps></Discretization>\n"
		"<Materials><MaterialReference name=\"A\">a.m6</MaterialReference></Materials>\n"
		"<Assignments><Assignment type=\"Output\" location=\"Element\"><Reference>T</Reference></Assignment></Assignments>\n"));
	writeFile(dir.file("b.h6p"), projectText("",
		"<ProjectInfo><Comment>second</Comment></ProjectInfo>\n"
		"<Materials><MaterialReference name=\"B\">b.m6</MaterialReference></Materials>\n"
		"<Assignments><Assignment type=\"Output\" location=\"Element\"><Reference>RH</Reference></Assignment></Assignments>\n"));
	Project p;
	p.readXML(dir.file("a.h6p"), false);
	p.readXML(dir.file("b.h6p"), false);
	EXPECT_EQ(p.m_comment, "second");
	EXPECT_EQ(p.m_userName, "me");
	EXPECT_EQ(p.m_discretization.m_xSteps.size(), 1u);
	// material references are replaced, assignments appended
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_displayName, "B");
	EXPECT_EQ(p.m_assignments.m_assignmentList.size(), 2u);
}


TEST(Project, WritingNeverDestroysThePreviousFile) {
	TempDir dir;
	Project p = validProject();
	p.m_comment = "version 1";
	const std::string file = dir.file("wall.h6p");
	ASSERT_TRUE(p.writeXML(file, false));
	const std::string first = readFile(file);
	ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

	// a section that cannot be written (an assignment without type): error, old file untouched
	test::MessageCapture capture;
	Project broken = p;
	broken.m_comment = "version 2";
	broken.m_assignments.m_assignmentList.push_back(Assignment());
	EXPECT_FALSE(broken.writeXML(file, false));
	EXPECT_EQ(readFile(file), first);
	ASSERT_FALSE(capture.m_entries.empty());
	EXPECT_EQ(capture.m_entries.back().text, "Error writing project file '" + file + "'");
	EXPECT_EQ(capture.m_entries.back().type, KOR::MSG_ERROR);
	EXPECT_EQ(capture.m_entries.back().functionId, "[Project::writeXML]");
	EXPECT_EQ(capture.m_entries.back().level, -1);

	// a directory that does not exist: error messages with the reason, no exception
	capture.m_entries.clear();
	const std::string nowhere = dir.file("no/such/dir/wall.h6p");
	bool ok = true;
	EXPECT_NO_THROW(ok = p.writeXML(nowhere, false));
	EXPECT_FALSE(ok);
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot create a temporary file beside '" + nowhere + "': No such file or directory");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(capture.m_entries[0].functionId, "[Project::writeXML]");
	EXPECT_EQ(capture.m_entries[1].text, "Error writing project file '" + nowhere + "'");

	// a read-only directory: "Permission denied"
	const std::string readOnly = dir.file("read-only");
	ASSERT_EQ(::mkdir(readOnly.c_str(), 0555), 0);
	ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
	const std::string messages = test::runUnprivileged([&]() {
		test::MessageCapture inChild;
		std::string texts = p.writeXML(readOnly + "/wall.h6p", false) ? "written\n" : "";
		for (const test::MessageCapture::Entry & m : inChild.m_entries)
			texts += m.text + "\n";
		return texts;
	});
	EXPECT_EQ(messages, "Cannot create a temporary file beside '" + readOnly + "/wall.h6p': Permission denied\n"
						"Error writing project file '" + readOnly + "/wall.h6p'\n");
	ASSERT_EQ(::rmdir(readOnly.c_str()), 0);

	// a successful write keeps the permissions; a symbolic link stays a link to the new file
	p.m_comment = "version 3";
	const std::string link = dir.file("link.h6p");
	ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
	ASSERT_TRUE(p.writeXML(link, false));
	struct stat info;
	ASSERT_EQ(::lstat(link.c_str(), &info), 0);
	EXPECT_TRUE(S_ISLNK(info.st_mode));
	ASSERT_EQ(::stat(file.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 07777, 0640u);
	EXPECT_NE(readFile(file).find("<Comment>version 3</Comment>"), std::string::npos);
	// no temporary file is left behind
	EXPECT_EQ(dir.entries(), std::vector<std::string>({ "link.h6p", "wall.h6p" }));
}


TEST(Project, CheckParametersMessageStacks) {
	const std::string projectEntry = "Project has invalid/missing parameters. @ [Project::checkParameters]";
	EXPECT_EQ(checkStack(validProject()), std::vector<std::string>({ "<no exception>" }));

	Project badRange = validProject();
	badRange.m_assignments.m_assignmentList[0].m_range.x2 = 2;
	EXPECT_EQ(checkStack(badRange), std::vector<std::string>({
		"Invalid attribute 'right' in Range. @ [Assignment::checkParameters]",
		"Assignment with name 'Brick' and range '0 0 2 0' has invalid parameters. @ [Assignment::checkParameters]",
		"Assignments have invalid parameters. @ [Assignments::checkParameters]",
		projectEntry }));
	EXPECT_EQ(ptest::stackOf([&]() { badRange.GUISanityChecks(); }), std::vector<std::string>({
		"Invalid attribute 'right' in Range. @ [Assignment::checkParameters]",
		"Assignment with name 'Brick' and range '0 0 2 0' has invalid parameters. @ [Assignment::checkParameters]",
		"Assignments have invalid parameters. @ [Assignments::checkParameters]",
		"Project has invalid/missing parameters. @ [Project::GUISanityChecks]" }));

	Project badPoint = validProject();
	Assignment point(Assignment::ST_OUTPUT);
	point.m_location = Assignment::SL_COORDINATE;
	point.m_referenceName = "probe";
	point.m_z = -1;
	badPoint.m_assignments.m_assignmentList.push_back(point);
	EXPECT_EQ(checkStack(badPoint), std::vector<std::string>({
		"Invalid z-coordinate. @ [Assignment::checkParameters]",
		"Assignment with name 'probe' and range '0 0 0 0' has invalid parameters. @ [Assignment::checkParameters]",
		"Assignments have invalid parameters. @ [Assignments::checkParameters]",
		projectEntry }));

	Project badGrid = validProject();
	badGrid.m_discretization.m_xSteps.m_data[1] = 0;
	EXPECT_EQ(ptest::stackOf([&]() { badGrid.GUISanityChecks(); }), std::vector<std::string>({
		"Invalid discretization found in section 'Discretization', x-steps vector contains negative or zero width. @ [Disc::checkParameters]",
		"Disc has invalid parameters. @ [Disc::checkParameters]",
		"Project has invalid/missing parameters. @ [Project::GUISanityChecks]" }));

	// parameter values must be numbers, in a unit of the group of their keyword's unit
	struct ValueCase {
		double			m_value;
		const char *	m_unit;
	};
	const ValueCase values[] = {
		{ 25, "W/m2K" },
		{ 2.5, "W/mK" },		// known units of another group are refused
		{ 25, "kg" },
		{ std::numeric_limits<double>::infinity(), "W/m2K" },
		{ std::numeric_limits<double>::quiet_NaN(), "W/m2K" },
	};
	const std::vector<std::string> valueMessages = {
		"<no exception>",
		"Parameter 'ExchangeCoefficient' of condition 'Outside heat' has the value '2.5 W/mK' in a unit that cannot be "
		"converted to 'W/m2K'. @ [Conditions::checkParameters]",
		"Parameter 'ExchangeCoefficient' of condition 'Outside heat' has the value '25 kg' in a unit that cannot be "
		"converted to 'W/m2K'. @ [Conditions::checkParameters]",
		"Parameter 'ExchangeCoefficient' of condition 'Outside heat' has the invalid value 'inf W/m2K'. "
		"@ [Conditions::checkParameters]",
		"Parameter 'ExchangeCoefficient' of condition 'Outside heat' has the invalid value 'nan W/m2K'. "
		"@ [Conditions::checkParameters]",
	};
	for (std::size_t i = 0; i < valueMessages.size(); ++i) {
		Project withBC = validProject();
		HYGRION::BoundaryCond bc;
		bc.m_name = "Outside heat";
		bc.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
		bc.m_kind = HYGRION::BoundaryCond::BK_EXCHANGE;
		bc.m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].set("ExchangeCoefficient", values[i].m_value,
																	 KOR::Unit(values[i].m_unit));
		withBC.m_conditions.m_bcList.push_back(bc);
		std::vector<std::string> expected = { valueMessages[i] };
		if (i > 0) {
			expected.push_back("Conditions have invalid parameters. @ [Conditions::checkParameters]");
			expected.push_back(projectEntry);
		}
		EXPECT_EQ(checkStack(withBC), expected) << i;
	}
	// "-" and "---" are both numbers without dimension: either stands for the other
	KOR::Parameter emission("Emission", 0.9, KOR::Unit("-"));
	EXPECT_NO_THROW(HYGRION::checkParameterValue(emission, "---", "Cavity", "[test]"));
	emission.set("Emission", 0.9, KOR::Unit("---"));
	EXPECT_NO_THROW(HYGRION::checkParameterValue(emission, "-", "Cavity", "[test]"));
	emission.set("Emission", 0.9, KOR::Unit("-"));
	EXPECT_EQ(ptest::stackOf([&]() { HYGRION::checkParameterValue(emission, "W/m2K", "Cavity", "[test]"); }),
			  std::vector<std::string>({ "Parameter 'Emission' of condition 'Cavity' has the value '0.9 -' in a unit that "
										 "cannot be converted to 'W/m2K'. @ [test]" }));

	Project badGridStep = validProject();
	badGridStep.m_outputs.m_grids.resize(1);
	badGridStep.m_outputs.m_grids[0].m_name = "hourly";
	EXPECT_EQ(checkStack(badGridStep), std::vector<std::string>({
		"Output Grid 'hourly' does not have any intervals. @ [OutputGrid::checkParameters]",
		"Outputs have invalid parameters. @ [Outputs::checkParameters]",
		projectEntry }));
}


// Every definition the checks refuse is listed, each with the first check it fails, in the order
// in which checkParameters() checks: it throws the first of them, within the sections' contexts.
TEST(Project, ParameterRefusalsListEveryRefusedDefinition) {
	using R = HYGRION::ParameterRefusal;
	EXPECT_TRUE(validProject().parameterRefusals().empty());

	Project p = validProject();
	p.m_init.m_interval.m_para[HYGRION::Interval::P_END].set("End", 12, KOR::Unit("d"));	// and the default Duration
	HYGRION::InitialCond humidity;
	humidity.m_name = "Humidity";
	humidity.m_type = HYGRION::InitialCond::IC_RELATIVE_HUMIDITY;
	humidity.m_value.set("Value", 60, KOR::Unit("kg"));
	p.m_conditions.m_icList.push_back(humidity);
	HYGRION::InitialCond temperature = humidity;
	temperature.m_name = "Temperature";
	temperature.m_type = HYGRION::InitialCond::IC_TEMPERATURE;
	temperature.m_value.set("Value", 20, KOR::Unit("C"));
	p.m_conditions.m_icList.push_back(temperature);		// passes
	HYGRION::InitialCond pressure = humidity;
	pressure.m_name = "Pressure";
	pressure.m_type = HYGRION::InitialCond::IC_CAPILLARY_PRESSURE;
	pressure.m_value.set("Value", 10, KOR::Unit("Pa"));
	p.m_conditions.m_icList.push_back(pressure);
	p.m_assignments.m_assignmentList[0].m_range.x2 = 2;
	p.m_outputs.m_grids.resize(2);
	p.m_outputs.m_grids[0].m_name = "empty";
	p.m_outputs.m_grids[1].m_name = "zero step";
	HYGRION::Interval step;
	step.m_para[HYGRION::Interval::P_DURATION].set("Duration", 0, KOR::Unit("d"));
	step.m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", 0, KOR::Unit("h"));
	p.m_outputs.m_grids[1].m_intervals.push_back(step);
	p.m_outputs.m_outputDefinitions = { output("a.h6o"), output("a") };

	const std::vector<R> refusals = p.parameterRefusals();
	std::vector<std::string> listed;
	for (const R & r : refusals)
		listed.push_back(std::to_string(r.m_kind) + " " + r.m_name + ": " + r.text());
	EXPECT_EQ(listed, std::vector<std::string>({
		std::to_string(R::RK_SIMULATION_PERIOD) + " : Interval defines both END and DURATION parameter, only one is allowed.",
		std::to_string(R::RK_INITIAL_CONDITION) + " Humidity: Parameter 'Value' of condition 'Humidity' has the value "
			"'60 kg' in a unit that cannot be converted to '%'.",
		std::to_string(R::RK_INITIAL_CONDITION) + " Pressure: Initial condition 'Pressure' has an invalid capillary "
			"pressure (>= 0 Pa).",
		std::to_string(R::RK_ASSIGNMENT) + " Brick: Invalid attribute 'right' in Range. Assignment with name 'Brick' and "
			"range '0 0 2 0' has invalid parameters.",
		std::to_string(R::RK_OUTPUT_GRID) + " empty: Output Grid 'empty' does not have any intervals.",
		std::to_string(R::RK_OUTPUT_GRID) + " zero step: STEPSIZE  parameter of interval #1 in Output Grid 'zero step' is "
			"<= 0 (which is invalid).",
		std::to_string(R::RK_OUTPUT_NAME) + " a: Outputs 'a.h6o' and 'a' would write the same output file." }));
	ASSERT_FALSE(refusals.empty());
	EXPECT_EQ(refusals.front().message(), "Interval defines both END and DURATION parameter, only one is allowed.");
	EXPECT_EQ(refusals.front().context(), "");
	EXPECT_EQ(checkStack(p), std::vector<std::string>({
		"Interval defines both END and DURATION parameter, only one is allowed. @ [Interval::checkParameters]",
		"Init has invalid parameters. @ [Init::checkParameters]",
		"Project has invalid/missing parameters. @ [Project::checkParameters]" }));

	// with the period mended, the first of the conditions
	p.m_init.m_interval.m_para[HYGRION::Interval::P_DURATION].clear();
	EXPECT_EQ(checkStack(p), std::vector<std::string>({
		"Parameter 'Value' of condition 'Humidity' has the value '60 kg' in a unit that cannot be converted to '%'. "
		"@ [InitialCond::checkParameters]",
		"Conditions have invalid parameters. @ [Conditions::checkParameters]",
		"Project has invalid/missing parameters. @ [Project::checkParameters]" }));
}


// Output names name the solver's files: they must be usable file names, name different
// files (the output file library drops ".h6o", ".h6b" and ".out"), and leave the names
// of the assessments' files and grids alone.
TEST(Project, OutputNamesAreFileNames) {
	test::MessageCapture capture;
	struct Case {
		std::vector<std::string>	m_names;
		std::string					m_message;	// empty: valid
	};
	const Case cases[] = {
		{ { "T inside", "RH inside", "T.txt", "T.txt.out.h6o" }, "" },
		{ { "T", "" }, "Invalid output name '': the name is empty." },
		{ { "../T" }, "Invalid output name '../T': path separator '/'." },
		{ { "T:1" }, "Invalid output name 'T:1': character ':'." },
		{ { "aux.txt" }, "Invalid output name 'aux.txt': reserved Windows device name 'AUX'." },
		{ { "a", "b", "a" }, "Outputs 'a' and 'a' would write the same output file." },
		{ { "a", "a.out" }, "Outputs 'a' and 'a.out' would write the same output file." },
		{ { "a.h6b", "b", "a.h6o" }, "Outputs 'a.h6b' and 'a.h6o' would write the same output file." },
		{ { "Internal_MouldCheckRH" }, "Output name 'Internal_MouldCheckRH' is reserved for the outputs of assessments." },
		{ { "Internal_MoistMassIntegral_1h_3.out" },
		  "Output name 'Internal_MoistMassIntegral_1h_3.out' is reserved for the outputs of assessments." },
	};
	for (const Case & c : cases) {
		Project p = validProject();
		for (const std::string & n : c.m_names)
			p.m_outputs.m_outputDefinitions.push_back(output(n));
		std::vector<std::string> expected = { "<no exception>" };
		if (!c.m_message.empty())
			expected = { c.m_message + " @ [Project::checkParameters]",
						 "Project has invalid/missing parameters. @ [Project::checkParameters]" };
		EXPECT_EQ(checkStack(p), expected) << c.m_names.back();
	}

	// without assessments the internal grid names are reserved
	Project grids = validProject();
	grids.m_outputs.m_grids.push_back(HYGRION::OutputGrid());
	grids.m_outputs.m_grids[0].m_name = "$INTERNAL_1h$";
	grids.m_outputs.m_grids[0].m_intervals.resize(1);
	grids.m_outputs.m_grids[0].m_intervals[0].m_para[HYGRION::Interval::P_DURATION].set("Duration", "0 a");
	grids.m_outputs.m_grids[0].m_intervals[0].m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", "1 h");
	EXPECT_EQ(checkStack(grids), std::vector<std::string>({
		"Output grid name '$INTERNAL_1h$' is reserved for the internal output grids of assessments. @ [Project::checkParameters]",
		"Project has invalid/missing parameters. @ [Project::checkParameters]" }));

	// the simulation model checks its copy after the assessments generated their outputs:
	// the generated files and grids pass, a user's output of a generated name does not
	Project model = validProject();
	model.m_outputs.m_outputDefinitions.push_back(output("T"));
	model.m_assessment.m_assessmentTypes = { HYGRION::Assessment::MoistureAccumulation, HYGRION::Assessment::MoldGrowth };
	model.m_assessment.generateOutputs(model.m_outputs, 0);
	EXPECT_EQ(checkStack(model), std::vector<std::string>({ "<no exception>" }));
	model.m_outputs.m_outputDefinitions.push_back(output("Internal_MouldCheckRH.h6o"));
	EXPECT_EQ(checkStack(model), std::vector<std::string>({
		"Output name 'Internal_MouldCheckRH.h6o' is reserved for the outputs of assessments. @ [Project::checkParameters]",
		"Project has invalid/missing parameters. @ [Project::checkParameters]" }));
	model.m_outputs.m_outputDefinitions.pop_back();
	// a user's grid of an internal name meets the generated one
	model.m_outputs.m_grids.push_back(grids.m_outputs.m_grids[0]);
	EXPECT_EQ(checkStack(model), std::vector<std::string>({
		"Output grid name '$INTERNAL_1h$' is reserved for the internal output grids of assessments. @ [Project::checkParameters]",
		"Project has invalid/missing parameters. @ [Project::checkParameters]" }));
}


// A hand-written project of a two-layer wall: every section, comments and separators in
// file order. Reading and writing it gives the same bytes, again and again.
TEST(Project, TwoLayerWallRoundTrip) {
	const std::string fixture = projtest::fixture("two_layer_wall_17.h6p");
	ASSERT_FALSE(fixture.empty());
	TempDir dir;
	const std::string original = dir.writeFile("two_layer_wall_17.h6p", fixture);

	Project p;
	p.readXML(original, false);
	EXPECT_EQ(p.m_projectID, 17);
	EXPECT_EQ(p.m_fileVersion, "6.1");
	EXPECT_EQ(p.m_comment, "Two-layer wall: lime plaster & brick\nCheck of the north wall <test house>");
	EXPECT_EQ(p.m_description, "Layers from inside to outside:\n  1. lime plaster, 15 mm\n  2. solid brick, 240 mm\n\n"
							   "Indoor climate 20 \xc2\xb0" "C / 50 %, outdoor climate of the location.");
	EXPECT_EQ(p.m_userName, "Jana M\xc3\xbcller");
	EXPECT_EQ(p.m_placeholders.size(), 2u);
	EXPECT_EQ(p.m_init.m_balanceEquationModule, "BEHeatMoisture");
	EXPECT_EQ(p.m_materials.m_materialReferences.size(), 2u);
	EXPECT_EQ(p.m_discretization.m_xSteps.size(), 10u);
	EXPECT_EQ(p.m_conditions.m_interfaceList.size(), 2u);
	EXPECT_EQ(p.m_conditions.m_bcList.size(), 4u);
	EXPECT_EQ(p.m_outputs.m_outputDefinitions.size(), 2u);
	EXPECT_EQ(p.m_assignments.m_assignmentList.size(), 6u);
	EXPECT_EQ(p.m_assessment.m_assessmentTypes.size(), 2u);
	EXPECT_EQ(checkStack(p), std::vector<std::string>({ "<no exception>" }));

	const std::string first = dir.file("first.h6p");
	ASSERT_TRUE(p.writeXML(first, false));
	EXPECT_EQ(readFile(first), fixture);

	Project again;
	again.readXML(first, false);
	const std::string second = dir.file("second.h6p");
	ASSERT_TRUE(again.writeXML(second, false));
	EXPECT_EQ(readFile(second), fixture);

	// a complete file is stable too (it names every flag, so it does not shrink back to the
	// fixture: a named flag that is off differs from an unset one)
	const std::string complete1 = dir.file("complete1.h6p");
	ASSERT_TRUE(p.writeXML(complete1, true));
	Project fromComplete;
	fromComplete.readXML(complete1, false);
	const std::string complete2 = dir.file("complete2.h6p");
	ASSERT_TRUE(fromComplete.writeXML(complete2, true));
	EXPECT_EQ(readFile(complete2), readFile(complete1));
}


// A project that uses every section and every list of the file: settings of all kinds, a 3D
// grid with rotation, all condition lists, outputs with their general settings, assignments of
// every type, to sides, to a point and with user rotation matrices. It is read, checked and
// written back to the same bytes; a complete file written from it is stable too.
TEST(Project, EverySectionRoundTrip) {
	const std::string fixture = projtest::fixture("every_section_3.h6p");
	ASSERT_FALSE(fixture.empty());
	TempDir dir;
	const std::string original = dir.writeFile("every_section_3.h6p", fixture);

	Project p;
	p.readXML(original, false);
	EXPECT_EQ(p.m_projectID, 3);
	EXPECT_EQ(p.m_init.m_fluxModuleOverrides.size(), 2u);
	EXPECT_EQ(p.m_init.m_solverSettings.m_lesSolver, HYGRION::SolverSettings::LES_KLU);
	EXPECT_EQ(p.m_init.m_modelSettingsVOC.m_vocID, "Formaldehyde");
	EXPECT_EQ(p.m_discretization.geometry(), HYGRION::Disc::GEOMETRY_3D);
	const HYGRION::Conditions & c = p.m_conditions;
	EXPECT_EQ(c.m_interfaceList.size(), 3u);
	EXPECT_EQ(c.m_scheduleList.size(), 2u);
	EXPECT_EQ(c.m_ccList.size(), 5u);
	EXPECT_EQ(c.m_bcList.size(), 5u);
	EXPECT_EQ(c.m_icList.size(), 2u);
	EXPECT_EQ(c.m_fcList.size(), 2u);
	EXPECT_EQ(c.m_kcList.size(), 4u);
	EXPECT_EQ(p.m_outputs.m_grids.size(), 1u);
	EXPECT_EQ(p.m_outputs.m_outputDefinitions.size(), 2u);
	ASSERT_EQ(p.m_assignments.m_assignmentList.size(), 11u);
	EXPECT_EQ(p.m_assignments.m_assignmentList[6].m_rotationMatrices.size(), 2u);
	EXPECT_EQ(p.m_assignments.m_assignmentList[7].m_location, Assignment::SL_COORDINATE);
	EXPECT_EQ(p.m_assessment.m_assessmentTypes.size(), 3u);
	EXPECT_EQ(checkStack(p), std::vector<std::string>({ "<no exception>" }));

	const std::string first = dir.file("first.h6p");
	ASSERT_TRUE(p.writeXML(first, false));
	EXPECT_EQ(readFile(first), fixture);

	Project again;
	again.readXML(first, false);
	const std::string second = dir.file("second.h6p");
	ASSERT_TRUE(again.writeXML(second, false));
	EXPECT_EQ(readFile(second), fixture);

	const std::string complete1 = dir.file("complete1.h6p");
	ASSERT_TRUE(p.writeXML(complete1, true));
	Project fromComplete;
	fromComplete.readXML(complete1, false);
	const std::string complete2 = dir.file("complete2.h6p");
	ASSERT_TRUE(fromComplete.writeXML(complete2, true));
	EXPECT_EQ(readFile(complete2), readFile(complete1));
}


// A number in a project file is taken only when the whole text of its element, blanks around it
// aside, is one number: the interval's end, a boundary condition's parameter, the widths of the
// grid and a whole-number parameter. Anything else is refused with the text, the parameter or
// element, the line and the file named, and nothing is read.
TEST(Project, NumbersAreReadWholeOrRefusedWithTheirPlace) {
	TempDir dir;
	// the texts stand in the lines 6, 12, 17 and 7 of the file
	const auto project = [](const std::string & end, const std::string & beta, const std::string & width,
							const std::string & year) {
		return HEAD + ">\n"
			"<Init>\n"
			"<SimulationParameter>\n"
			"<Interval>\n"
			"<KOR:Parameter name=\"End\" unit=\"d\">" + end + "</KOR:Parameter>\n"
			"</Interval><StartYear>" + year + "</StartYear>\n"
			"</SimulationParameter>\n"
			"</Init>\n"
			"<Conditions><BoundaryConditions>\n"
			"<BoundaryCondition name=\"Outside vapour\" type=\"VaporDiffusion\" kind=\"Exchange\">\n"
			"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">" + beta + "</KOR:Parameter>\n"
			"</BoundaryCondition>\n"
			"</BoundaryConditions></Conditions>\n"
			"<Discretization>\n"
			"\n"
			"<XSteps unit=\"m\">0.1 " + width + "</XSteps>\n"
			"</Discretization>\n"
			"</HygrionProject>\n";
	};
	const std::string path = dir.file("numbers.h6p");
	const auto firstMessage = [&](const std::string & text) {
		writeFile(path, text);
		Project p;
		const std::vector<std::string> stack = ptest::stackOf([&]() { p.readXML(path, false); });
		return stack.front();
	};
	const std::string place = " (line %1 of '" + path + "')";
	const auto at = [&](unsigned int line) { return KOR::FormatString(place).arg(line).str(); };
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		SCOPED_TRACE(std::string("'") + c.m_text + "'");
		const std::string text(c.m_text);
		const std::string beyond = text == "1e400" ? ": it lies beyond the range of double values" : "";
		if (c.m_number) {
			writeFile(path, project(text, text, text, "2020"));
			Project p;
			ASSERT_EQ(ptest::stackOf([&]() { p.readXML(path, false); }), std::vector<std::string>{ "<no exception>" });
			EXPECT_DOUBLE_EQ(p.m_init.m_interval.m_para[HYGRION::Interval::P_END].value, c.m_value * 86400);
			EXPECT_DOUBLE_EQ(p.m_conditions.m_bcList.front().m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].value,
							 c.m_value);
			EXPECT_EQ(p.m_discretization.m_xSteps.m_data, (std::vector<double>{ 0.1, c.m_value }));
		}
		else {
			EXPECT_EQ(firstMessage(project(text, "7.5e-08", "0.2", "2020")),
					  "Cannot read '" + text + "' as a number in parameter 'End'" + at(6) + beyond + ".\n"
					  "Error reading KOR:Parameter element in 'Interval' element. @ [Interval::readXML]");
			EXPECT_EQ(firstMessage(project("365", text, "0.2", "2020")),
					  "Cannot read '" + text + "' as a number in parameter 'ExchangeCoefficient'" + at(12) + beyond
					  + ". @ [KOR::readXMLNumber]");
			// in a list of widths each one is read whole: "36 5" are two widths
			if (text != "36 5") {
				EXPECT_EQ(firstMessage(project("365", "7.5e-08", text, "2020")),
						  "Cannot read '" + text + "' as a number in element 'XSteps'" + at(17) + beyond
						  + ". @ [KOR::readXMLNumber]");
			}
		}
		// a year is a whole number
		if (c.m_count) {
			writeFile(path, project("365", "7.5e-08", "0.2", text));
			Project p;
			p.readXML(path, false);
			EXPECT_EQ(p.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, static_cast<int>(c.m_value));
		}
		else {
			const std::string whole = text == "1e400" ? ": it lies outside the range -2147483648 to 2147483647"
													  : (text == "2.7" ? ": whole numbers are written in digits only" : "");
			EXPECT_EQ(firstMessage(project("365", "7.5e-08", "0.2", text)),
					  "Cannot read '" + text + "' as a whole number in parameter 'StartYear'" + at(7) + whole
					  + ". @ [KOR::readXMLNumber]");
		}
	}
}
