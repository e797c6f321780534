#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <KOR_XMLComments.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLPrinter.h>
#include <KOR_XMLVectorElements.h>

#include "TestHelpers.h"
#include "XMLTestUtils.h"

using xmltest::parse;
using xmltest::print;

namespace {

const char * const MULTI_LINE_TEXT =
	"Exterior wall, north side\n"
	"Layers:\n"
	"  1. lime plaster\n"
	"  2. brick & mortar\n"
	"\tmeasured 2019\n";

using test::readFile;

/*! A fresh temporary directory per test, removed with everything in it afterwards. */
class XMLPrinterFileTest : public test::TempDirTest {};


/*! Builds the document of the golden file through the layer. */
void buildGoldenDocument(TiXmlDocument & doc) {
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("HygrionProject");
	doc.LinkEndChild(root);
	root->SetAttribute("xmlns", "http://www.hygrion.org/ns/project");
	root->SetAttribute("fileVersion", "6.1");

	TiXmlElement * info = KOR::appendSingleAttributeElement(root, "ProjectInfo", nullptr, "", "");
	KOR::appendSingleAttributeElement(info, "Comment", nullptr, "", MULTI_LINE_TEXT);
	KOR::appendSingleAttributeElement(info, "Created", nullptr, "", "2024-03-01");
	KOR::appendSingleAttributeElement(info, "LastEdited", nullptr, "", "");
	KOR::addSeparatorComment(root);

	KOR::addComment(root, "Init section: simulation parameters");
	TiXmlElement * init = KOR::appendSingleAttributeElement(root, "Init", nullptr, "", "");
	KOR::appendKORParameterElement(init, "Temperature", "C", 20.0);
	KOR::appendKORParameterElement(init, "Factor", "", 1.0 / 3);
	KOR::appendKORParameterElement(init, "StartYear", "", 2024, true);
	KOR::appendSingleAttributeElement(init, "KOR:Flag", "name", "EnableSalt", "1");
	KOR::appendKORUnitVectorElement(init, "Steps", "m", {1, 2.5, 1e-7});
	KOR::appendKORUnitVectorElement(init, "None", "m", {});
	KOR::addComment(init, "");
	KOR::appendKORLinearSplineElement(init, "Curve", "linear", "C", {0, 10}, "---", {0.5, 0.75});
	KOR::appendKORPoint3DElement(init, 3, "corner", 1.5, 0, -2);
	KOR::appendKORDateElement(init, "Start", "en", "01.01. 00:00");
	TiXmlElement * note = new TiXmlElement("Note");
	init->LinkEndChild(note);
	note->LinkEndChild(new TiXmlText("Mixed text"));
	KOR::addComment(note, "line one\nline two");
	TiXmlElement * deep = KOR::appendSingleAttributeElement(note, "Deep", nullptr, "", "");
	KOR::appendSingleAttributeElement(deep, "Deeper", "level", "4", "x < y");
	KOR::appendKORVectorElement(init, "Weights", std::vector<double>{1, 1234567});
	KOR::appendKORVectorElement(init, "Indices", std::vector<unsigned int>{0, 4294967295u});
	KOR::appendKORRotationMatrixElement(init, "RotationMatrixInstance", 7, {{1, 0, 0}, {0, 0.5, -0.5}, {0, 0.5, 0.5}});
	KOR::addSeparatorComment(root);
}


/*! The comment text as it reads back: the printer puts one leading and one trailing line
	feed outside the comment markers.
*/
std::string commentAsRead(std::string text) {
	if (!text.empty() && text.front() == '\n')
		text.erase(0, 1);
	if (!text.empty() && text.back() == '\n')
		text.pop_back();
	return text;
}


/*! TinyXML's default white-space condensing for the scope of the object, as other programs
	read the suite's files; the setting before is restored afterwards.
*/
class CondensingParser {
public:
	CondensingParser() : m_before(TiXmlBase::IsWhiteSpaceCondensed()) { TiXmlBase::SetCondenseWhiteSpace(true); }
	~CondensingParser() { TiXmlBase::SetCondenseWhiteSpace(m_before); }
	CondensingParser(const CondensingParser &) = delete;
	CondensingParser & operator=(const CondensingParser &) = delete;
private:
	bool m_before;
};


/*! Compares a tree built in memory with the tree read back from its saved file. Empty
	comments print nothing and empty texts are not kept by the parser, so both are skipped.
	With 'condensed' (a file read with white-space condensing) a single trailing blank of a
	text (number lists) is not compared either.
*/
void expectSameTree(const TiXmlNode * built, const TiXmlNode * read, const std::string & path, bool condensed) {
	SCOPED_TRACE(path);
	ASSERT_EQ(built->Type(), read->Type());
	switch (built->Type()) {
		case TiXmlNode::TINYXML_ELEMENT: {
			EXPECT_EQ(built->ValueStr(), read->ValueStr());
			const TiXmlAttribute * a = built->ToElement()->FirstAttribute();
			const TiXmlAttribute * b = read->ToElement()->FirstAttribute();
			for (; a != nullptr && b != nullptr; a = a->Next(), b = b->Next()) {
				EXPECT_EQ(a->NameTStr(), b->NameTStr());
				EXPECT_EQ(a->ValueStr(), b->ValueStr());
			}
			EXPECT_TRUE(a == nullptr && b == nullptr) << "attribute count differs";
		} break;
		case TiXmlNode::TINYXML_COMMENT:
			EXPECT_EQ(commentAsRead(built->ValueStr()), read->ValueStr());
			break;
		case TiXmlNode::TINYXML_TEXT: {
			std::string text = built->ValueStr();
			if (condensed && text.size() > 1 && text.back() == ' ' && text[text.size() - 2] != ' ')
				text.pop_back();
			EXPECT_EQ(text, read->ValueStr());
		} break;
		case TiXmlNode::TINYXML_DECLARATION:
			EXPECT_STREQ(built->ToDeclaration()->Version(), read->ToDeclaration()->Version());
			EXPECT_STREQ(built->ToDeclaration()->Encoding(), read->ToDeclaration()->Encoding());
			EXPECT_STREQ(built->ToDeclaration()->Standalone(), read->ToDeclaration()->Standalone());
			break;
		default:
			break;
	}

	auto skipEmpty = [](const TiXmlNode * n) {
		while (n != nullptr && (n->ToComment() != nullptr || n->ToText() != nullptr) && n->ValueStr().empty())
			n = n->NextSibling();
		return n;
	};
	const TiXmlNode * a = skipEmpty(built->FirstChild());
	const TiXmlNode * b = read->FirstChild();
	int index = 0;
	for (; a != nullptr && b != nullptr; a = skipEmpty(a->NextSibling()), b = b->NextSibling(), ++index)
		expectSameTree(a, b, path + "/" + a->ValueStr() + "[" + std::to_string(index) + "]", condensed);
	EXPECT_TRUE(a == nullptr && b == nullptr) << "child count differs";
}

} // namespace


// *** Whole documents ***

TEST_F(XMLPrinterFileTest, DocumentSavesExactlyAsGoldenFileAndReadsBack) {
	TiXmlDocument doc;
	buildGoldenDocument(doc);
	const std::string fileName = m_dir + "/project.h6p";
	ASSERT_TRUE(KOR::SaveFile(doc, fileName));
	const std::string golden = readFile(std::string(HYGRION_TEST_DATA_DIR) + "/xml/golden_document.xml");
	ASSERT_FALSE(golden.empty());
	EXPECT_EQ(readFile(fileName), golden);
	EXPECT_EQ(KOR::printXMLDocument(doc), golden);

	// read back by the suite's loader
	TiXmlDocument loaded;
	KOR::loadXMLDocument(loaded, fileName, "%2", "[test]");
	expectSameTree(&doc, &loaded, "", false);

	// other programs read it with TinyXML's default condensing: the same tree, but for the
	// trailing blank of the number lists
	{
		CondensingParser condensing;
		TiXmlDocument other;
		ASSERT_TRUE(other.LoadFile(fileName)) << other.ErrorDesc();
		expectSameTree(&doc, &other, "", true);
	}

	// values through the readers
	const TiXmlElement * root = loaded.RootElement();
	std::string name, unit, text, value;
	KOR::readSingleAttributeElement(root->FirstChildElement("ProjectInfo"), "Comment", nullptr, value, text);
	EXPECT_EQ(text, MULTI_LINE_TEXT);

	const TiXmlElement * init = root->FirstChildElement("Init");
	double d = 0;
	KOR::readKORParameterElement(init->FirstChildElement("KOR:Parameter"), name, unit, d);
	EXPECT_EQ(name, "Temperature");
	EXPECT_EQ(unit, "C");
	EXPECT_EQ(d, 20.0);
	std::vector<double> values;
	KOR::readKORUnitVectorElement(init->FirstChildElement("KOR:UnitVector"), name, unit, values);
	EXPECT_EQ(values, (std::vector<double>{1, 2.5, 1e-7}));
	std::string interpolation, xUnit, yUnit;
	std::vector<double> x, y;
	KOR::readKORLinearSplineElement(init->FirstChildElement("KOR:LinearSpline"), name, interpolation, xUnit, x,
									yUnit, y);
	EXPECT_EQ(x, (std::vector<double>{0, 10}));
	EXPECT_EQ(y, (std::vector<double>{0.5, 0.75}));
	unsigned int id = 0;
	double px = 0, py = 0, pz = 0;
	KOR::readKORPoint3DElement(init->FirstChildElement("KOR:Point3D"), id, text, px, py, pz);
	EXPECT_EQ(id, 3u);
	EXPECT_EQ(text, "corner");
	EXPECT_EQ(pz, -2);
	std::vector<unsigned int> indices;
	KOR::readKORVectorElement(init->FirstChildElement("Indices"), indices);
	EXPECT_EQ(indices, (std::vector<unsigned int>{0, 4294967295u}));

	// the document read back saves to the same text, but for the separator comments,
	// which the parser keeps without their line feeds
	std::string reprinted = KOR::printXMLDocument(loaded);
	std::string expected = golden;
	const std::string separatorBlock = "\n\n\t<!--" + std::string(100, '~') + "-->\n\n";
	const std::string separatorPlain = "\n\t<!--" + std::string(100, '~') + "-->\n";
	for (std::size_t pos; (pos = expected.find(separatorBlock)) != std::string::npos;)
		expected.replace(pos, separatorBlock.size(), separatorPlain);
	// an empty vector has no text child once read, so it prints as an empty-element tag
	const std::string emptyVector = "<KOR:UnitVector name=\"None\" unit=\"m\"></KOR:UnitVector>";
	expected.replace(expected.find(emptyVector), emptyVector.size(), "<KOR:UnitVector name=\"None\" unit=\"m\" />");
	// the empty comment before the spline prints an empty line only in the built document
	const std::string emptyCommentLine = "\n\n\t\t<KOR:LinearSpline";
	expected.replace(expected.find(emptyCommentLine), 2, "\n");
	EXPECT_EQ(reprinted, expected);
}


TEST(XMLPrinter, MultiLineTextsSurviveSaveAndReload) {
	const char * texts[] = {
		MULTI_LINE_TEXT,
		"first line\nsecond line",
		"\n\nblank lines around\n\n",
		"  two leading blanks",
		"two trailing blanks  ",
		"inner  double   blanks",
		"\ttabbed\r\nwindows line",
		"a\n \n b",
		"<tag> & \"quotes\" 'apostrophes' &#x20; &amp;",
		"Umlaute \xc3\xa4\xc3\xb6\xc3\xbc \xe2\x82\xac",
		// names of blanks only (written as CDATA sections)
		" ",
		"   ",
		"\t\n ",
	};
	for (const char * t : texts) {
		SCOPED_TRACE(t);
		TiXmlDocument doc;
		TiXmlElement * root = new TiXmlElement("Root");
		doc.LinkEndChild(root);
		KOR::appendSingleAttributeElement(root, "Comment", "note", t, t);
		const std::string printed = KOR::printXMLDocument(doc);
		// the suite's loader, and a parser that condenses white space (other programs)
		for (bool condensed : { false, true }) {
			SCOPED_TRACE(condensed ? "condensing parser" : "loader");
			TiXmlDocument loaded;
			if (condensed) {
				CondensingParser condensing;
				loaded.Parse(printed.c_str());
				ASSERT_FALSE(loaded.Error()) << loaded.ErrorDesc();
			}
			else {
				ASSERT_EQ(parse(loaded, printed), "");
			}
			const TiXmlElement * e = loaded.RootElement()->FirstChildElement("Comment");
			EXPECT_EQ(KOR::GetText(e), t);
			EXPECT_STREQ(e->Attribute("note"), t);
		}
	}

	// why blanks are written as references: TinyXML's own printer writes them as they are,
	// and a condensing parser loses the indentation of the second list line
	{
		CondensingParser condensing;
		TiXmlElement e("Comment");
		e.LinkEndChild(new TiXmlText(MULTI_LINE_TEXT));
		TiXmlPrinter printer;
		e.Accept(&printer);
		TiXmlDocument loaded;
		loaded.Parse(printer.CStr());
		ASSERT_FALSE(loaded.Error());
		EXPECT_NE(KOR::GetText(loaded.RootElement()), MULTI_LINE_TEXT);
	}

	// the parser drops texts made only of white space, however they are written
	TiXmlDocument loaded;
	ASSERT_EQ(parse(loaded, "<Root><A>&#x20;&#x20;</A><B>&#x0A;</B><C>\n\t </C></Root>"), "");
	EXPECT_EQ(loaded.RootElement()->FirstChildElement("A")->FirstChild(), nullptr);
	EXPECT_EQ(loaded.RootElement()->FirstChildElement("B")->FirstChild(), nullptr);
	EXPECT_EQ(loaded.RootElement()->FirstChildElement("C")->FirstChild(), nullptr);
}


TEST(XMLPrinter, TextsOfWhiteSpaceOnlyAreCData) {
	// any other form reads back as no text, for the loader as for a condensing parser (see
	// MultiLineTextsSurviveSaveAndReload); the empty text stays an element without text
	const struct {
		const char *	m_text;
		const char *	m_printed;
	} cases[] = {
		{ " ",		"<E><![CDATA[ ]]></E>" },
		{ "   ",	"<E><![CDATA[   ]]></E>" },
		{ "\t\n ",	"<E><![CDATA[\t\n ]]></E>" },
		{ "",		"<E></E>" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_text);
		TiXmlElement e("E");
		e.LinkEndChild(new TiXmlText(c.m_text));
		EXPECT_EQ(print(&e), c.m_printed);
	}
}


TEST(XMLPrinter, TextEscapingAndBlanks) {
	struct Case {
		const char * text;
		const char * printed;
	};
	const Case cases[] = {
		{ "plain text",			"<E>plain text</E>" },
		{ "1 2.5 1e-07 ",		"<E>1 2.5 1e-07 </E>" },	// single trailing blank stays
		{ "a  b",				"<E>a&#x20;&#x20;b</E>" },
		{ " a",					"<E>&#x20;a</E>" },
		{ "a  ",				"<E>a&#x20;&#x20;</E>" },
		{ "a\nb\tc\r",			"<E>a&#x0A;b&#x09;c&#x0D;</E>" },
		{ "<&>\"'",				"<E>&lt;&amp;&gt;&quot;&apos;</E>" },
		{ "&#x41;",				"<E>&amp;#x41;</E>" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		TiXmlElement e("E");
		e.LinkEndChild(new TiXmlText(c.text));
		EXPECT_EQ(print(&e), c.printed);
	}
}


// *** Printing rules ***

TEST(XMLPrinter, CommentLineFeeds) {
	struct Case {
		const char *	text;
		int				depth;
		const char *	printed;
	};
	const Case cases[] = {
		{ "",				2,	"" },
		{ "\n",				2,	"\n" },
		{ "\n\n",			2,	"\n\n" },
		{ "section",		0,	"<!--section-->" },
		{ "section",		2,	"\t\t<!--section-->" },
		{ "\nsection",		1,	"\n\t<!--section-->" },
		{ "section\n",		1,	"\t<!--section-->\n" },
		{ "\nsection\n",	1,	"\n\t<!--section-->\n" },
		{ "a\nb",			1,	"\t<!--a\nb-->" },
		{ "\n\na\n\n",		1,	"\n\t<!--\na\n-->\n" },
		{ " x ",			1,	"\t<!-- x -->" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		TiXmlComment comment;
		comment.SetValue(c.text);
		EXPECT_EQ(print(&comment, c.depth), c.printed);
	}
}


TEST(XMLPrinter, ElementLayouts) {
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc,
		"<Root a=\"1\" b='say \"hi\"'>"
		"<OnlyAttributes x=\"1\" y=\"2\"/>"
		"<OneText>value</OneText>"
		"<Mixed>text<Child/>more</Mixed>"
		"<Nested><L1><L2><L3>deep</L3></L2></L1></Nested>"
		"<Data><![CDATA[raw <data>]]></Data>"
		"<Outer><Inner><![CDATA[c]]></Inner></Outer>"
		"<!DOCTYPE something>"
		"</Root>"), "");
	const TiXmlElement * root = doc.RootElement();
	EXPECT_EQ(print(root->FirstChildElement("OnlyAttributes"), 1), "\t<OnlyAttributes x=\"1\" y=\"2\" />");
	EXPECT_EQ(print(root->FirstChildElement("OneText"), 3), "\t\t\t<OneText>value</OneText>");
	EXPECT_EQ(print(root->FirstChildElement("Mixed"), 1),
			  "\t<Mixed>text\n"
			  "\t\t<Child />more\n"
			  "\t</Mixed>");
	EXPECT_EQ(print(root->FirstChildElement("Nested"), 0),
			  "<Nested>\n"
			  "\t<L1>\n"
			  "\t\t<L2>\n"
			  "\t\t\t<L3>deep</L3>\n"
			  "\t\t</L2>\n"
			  "\t</L1>\n"
			  "</Nested>");
	// CDATA sections and unknown nodes keep the library's own four-blank indentation
	EXPECT_EQ(print(root->FirstChildElement("Data"), 1), "\t<Data>\n        <![CDATA[raw <data>]]>\n</Data>");
	EXPECT_EQ(print(root->FirstChildElement("Outer"), 0),
			  "<Outer>\n"
			  "\t<Inner>\n"
			  "        <![CDATA[c]]>\n"
			  "</Inner>\n"
			  "</Outer>");
	EXPECT_EQ(print(root->LastChild(), 2), "        <!DOCTYPE something>");
	// attributes as the library prints them: single quotes around values with double quotes
	const std::string rootPrinted = print(root);
	EXPECT_EQ(rootPrinted.substr(0, rootPrinted.find('\n')), "<Root a=\"1\" b='say &quot;hi&quot;'>");

	EXPECT_EQ(print(nullptr), "");
}


TEST(XMLPrinter, DocumentTopLevelNodes) {
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
	KOR::addComment(&doc, "top comment");
	doc.LinkEndChild(new TiXmlElement("Root"));
	EXPECT_EQ(KOR::printXMLDocument(doc),
			  "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
			  "<!--top comment-->\n"
			  "<Root />\n");
	EXPECT_EQ(KOR::printXMLDocument(TiXmlDocument()), "");
}


// *** Saving ***

TEST_F(XMLPrinterFileTest, SaveReportsFailureAndLeavesNoTemporaryFile) {
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlElement("Root"));

	EXPECT_FALSE(KOR::SaveFile(doc, m_dir + "/missing/dir/file.xml"));
	EXPECT_FALSE(KOR::SaveFile(doc, ""));
	ASSERT_EQ(mkdir((m_dir + "/sub").c_str(), 0755), 0);
	EXPECT_FALSE(KOR::SaveFile(doc, m_dir + "/sub"));
	rmdir((m_dir + "/sub").c_str());
	EXPECT_TRUE(entries().empty());

	if (geteuid() != 0) {
		// a read-only directory: nothing can be created in it
		ASSERT_EQ(chmod(m_dir.c_str(), 0555), 0);
		EXPECT_FALSE(KOR::SaveFile(doc, m_dir + "/file.xml"));
		ASSERT_EQ(chmod(m_dir.c_str(), 0755), 0);
		EXPECT_TRUE(entries().empty());
	}
}


TEST_F(XMLPrinterFileTest, SaveReplacesFileAndKeepsPermissionsAndLinks) {
	const std::string fileName = m_dir + "/project.h6p";
	{
		std::ofstream out(fileName);
		out << "old content that is longer than the new one................................";
	}
	ASSERT_EQ(chmod(fileName.c_str(), 0640), 0);

	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlElement("Root"));
	ASSERT_TRUE(KOR::SaveFile(doc, fileName));
	EXPECT_EQ(readFile(fileName), "<Root />\n");
	struct stat info;
	ASSERT_EQ(stat(fileName.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 07777, 0640u);
	EXPECT_EQ(entries(), std::vector<std::string>{"project.h6p"});

	// a symbolic link stays a link; the file it points to gets the new content
	const std::string link = m_dir + "/link.h6p";
	ASSERT_EQ(symlink(fileName.c_str(), link.c_str()), 0);
	doc.RootElement()->SetAttribute("v", "2");
	ASSERT_TRUE(KOR::SaveFile(doc, link));
	ASSERT_EQ(lstat(link.c_str(), &info), 0);
	EXPECT_TRUE(S_ISLNK(info.st_mode));
	EXPECT_EQ(readFile(fileName), "<Root v=\"2\" />\n");
}


TEST_F(XMLPrinterFileTest, PrintToCFileStream) {
	const std::string fileName = m_dir + "/out.xml";
	FILE * f = std::fopen(fileName.c_str(), "wb");
	ASSERT_NE(f, nullptr);
	TiXmlElement e("E");
	KOR::addSeparatorComment(&e);
	EXPECT_TRUE(KOR::printXML(&e, 1, f));
	std::fclose(f);
	EXPECT_EQ(readFile(fileName), "\t<E>\n\n\t\t<!--" + std::string(100, '~') + "-->\n\n\t</E>");
	EXPECT_FALSE(KOR::printXML(&e, 0, static_cast<FILE *>(nullptr)));
}
