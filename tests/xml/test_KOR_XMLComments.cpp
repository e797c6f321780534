/*
 * Checks how comment nodes are added to an element, printed and removed again, and what the
 * diagnostic dump writes for a tree or a file. The comment tests build trees by hand or parse them
 * from a string, then compare the printer's complete output, so a change in the printer's layout
 * shows up here too. The dump tests capture standard output around the calls and compare it as a
 * whole, blanks included.
 */
#include <gtest/gtest.h>

#include <string>

#include <KOR_XMLComments.h>
#include <KOR_XMLDump.h>

#include "TestHelpers.h"
#include "XMLTestUtils.h"

using xmltest::parse;
using xmltest::print;

// *** Comments ***

TEST(XMLComments, AddCommentAndSeparator) {
	TiXmlElement root("Root");
	TiXmlComment * c = KOR::addComment(&root, "Conditions data, specifies how construction interacts with environment");
	ASSERT_NE(c, nullptr);
	EXPECT_EQ(root.LastChild(), c);
	EXPECT_EQ(c->ValueStr(), "Conditions data, specifies how construction interacts with environment");

	// An empty text still gives a node, appended like the others.
	TiXmlComment * empty = KOR::addComment(&root, "");
	ASSERT_NE(empty, nullptr);
	EXPECT_EQ(empty->ValueStr(), "");
	EXPECT_EQ(root.LastChild(), empty);

	TiXmlComment * separator = KOR::addSeparatorComment(&root);
	ASSERT_NE(separator, nullptr);
	EXPECT_EQ(root.LastChild(), separator);
	EXPECT_EQ(separator->ValueStr(), "\n" + std::string(100, '~') + "\n");
	// 100 tildes and the two line feeds around them.
	EXPECT_EQ(std::string(KOR::XML_SEPARATOR_COMMENT).size(), 102u);

	// Without a parent the result is null, so callers may pass on a failed lookup unchecked.
	EXPECT_EQ(KOR::addComment(nullptr, "x"), nullptr);
	EXPECT_EQ(KOR::addSeparatorComment(nullptr), nullptr);
}


TEST(XMLComments, SectionLayoutWithSeparators) {
	// comment before a section, separator behind it: the separator stands on its own line
	// between two empty lines at the element's indentation
	TiXmlElement root("HygrionProject");
	KOR::addComment(&root, "DirectoryPlaceholders section defines strings to be substituted with directories");
	root.LinkEndChild(new TiXmlElement("DirectoryPlaceholders"));
	KOR::addSeparatorComment(&root);
	KOR::addComment(&root, "Init");
	root.LinkEndChild(new TiXmlElement("Init"));
	const std::string tildes(100, '~');
	// The line feeds in the separator's text come out as empty lines around the comment, not
	// between its markers.
	EXPECT_EQ(print(&root),
			  "<HygrionProject>\n"
			  "\t<!--DirectoryPlaceholders section defines strings to be substituted with directories-->\n"
			  "\t<DirectoryPlaceholders />\n"
			  "\n"
			  "\t<!--" + tildes + "-->\n"
			  "\n"
			  "\t<!--Init-->\n"
			  "\t<Init />\n"
			  "</HygrionProject>");
}


TEST(XMLComments, KillAllComments) {
	TiXmlDocument doc;
	// Comments stand before the root, as first and last child, side by side, and between a text
	// and an element.
	ASSERT_EQ(parse(doc,
		"<!--top-->"
		"<Root><!--c1-->"
		"<A>text<!--c2--><B><!--c3--><C><!--c4-->deep</C></B></A>"
		"<!--c5--><!--c6--><D x=\"1\"/>"
		"<!--c7--></Root>"), "");

	// a comment node itself is reported, not removed
	TiXmlNode * top = doc.FirstChild();
	ASSERT_NE(top->ToComment(), nullptr);
	// True tells the caller that the node itself is a comment and is still in place.
	EXPECT_TRUE(KOR::killAllComments(top));
	EXPECT_EQ(doc.FirstChild(), top);

	EXPECT_FALSE(KOR::killAllComments(nullptr));
	// From here on 'top' is no longer in the document and must not be used.
	EXPECT_FALSE(KOR::killAllComments(&doc));
	EXPECT_EQ(print(&doc),
			  "<Root>\n"
			  "\t<A>text\n"
			  "\t\t<B>\n"
			  "\t\t\t<C>deep</C>\n"
			  "\t\t</B>\n"
			  "\t</A>\n"
			  "\t<D x=\"1\" />\n"
			  "</Root>\n");
}


// *** Diagnostic dump ***

TEST(XMLDump, Indents) {
	EXPECT_STREQ(KOR::getIndent(0), "");
	EXPECT_STREQ(KOR::getIndent(1), "+ ");
	EXPECT_STREQ(KOR::getIndent(2), "  + ");
	// Level n gets 2 * (n - 1) blanks before the "+ ", so level 20 has 38; deeper levels reuse
	// that string.
	EXPECT_EQ(std::string(KOR::getIndent(20)), std::string(38, ' ') + "+ ");
	EXPECT_STREQ(KOR::getIndent(25), KOR::getIndent(20));
	EXPECT_STREQ(KOR::getIndentAlt(0), "");
	EXPECT_STREQ(KOR::getIndentAlt(3), "      ");
	// Two blanks per level, capped at 40.
	EXPECT_EQ(std::string(KOR::getIndentAlt(100)), std::string(40, ' '));
}


TEST(XMLDump, DumpToStdout) {
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc,
		"<?xml version=\"1.0\"?>"
		"<Root><!--note--><One a=\"12\"/><Two b=\"x\" c=\"2.5\">text</Two><Three/></Root>"), "");
	testing::internal::CaptureStdout();
	KOR::dump_to_stdout(&doc, 0);
	// A null node adds nothing to the expected output.
	KOR::dump_to_stdout(nullptr, 3);
	EXPECT_EQ(KOR::dump_attribs_to_stdout(nullptr, 1), 0);
	const std::string out = testing::internal::GetCapturedStdout();
	// Numeric readings appear only where the value converts: "2.5" gives int 2 and d 2.5, "x"
	// gives neither.
	EXPECT_EQ(out,
			  "Document\n"
			  "+ Declaration\n"
			  "+ Element [Root]\n"
			  " (No attributes)\n"
			  "  + Comment: [note]\n"
			  "  + Element [One]\n"
			  "    + a: value=[12] int=12 d=12.0\n"
			  "    1 attribute\n"
			  "  + Element [Two]\n"
			  "    + b: value=[x]\n"
			  "    + c: value=[2.5] int=2 d=2.5\n"
			  "    2 attributes\n"
			  "    + Text: [text]\n"
			  "  + Element [Three]\n"
			  " (No attributes)\n");
}


TEST(XMLDump, DumpFile) {
	const test::TempDir dir;
	const std::string file = dir.writeFile("dump.xml", "<A/>\n");

	testing::internal::CaptureStdout();
	KOR::dump_to_stdout(file);
	// A failed load prints its message alone, without the file heading or a tree.
	KOR::dump_to_stdout(file + ".missing");
	const std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(out,
			  "\n" + file + ":\n"
			  "Document\n"
			  "+ Element [A]\n"
			  " (No attributes)\n"
			  "Failed to load file \"" + file + ".missing\"\n");
}
