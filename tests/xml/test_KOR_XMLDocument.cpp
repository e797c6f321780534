#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <KOR_XMLDocument.h>
#include <KOR_XMLDump.h>
#include <KOR_XMLPrinter.h>

#include <KOR_XMLHelpers.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "XMLTestUtils.h"

namespace {

const char * const FORM = "Error in line %1 of test file:\n%2";
const char * const FUNC_ID = "[test]";

/*! What loading 'content' gives: "ok" or the message of the exception. */
std::string load(const std::string & content, std::vector<std::string> * sections = nullptr) {
	TiXmlDocument doc;
	try {
		KOR::parseXMLDocument(doc, content, FORM, FUNC_ID, sections);
	}
	catch (KOR::Exception & ex) {
		return ex.what() + std::string(" @ ") + ex.location();
	}
	return "ok";
}

std::string nested(const std::string & open, const std::string & close, int levels) {
	std::string s = "<R>";
	for (int i = 1; i < levels; ++i)
		s += open;
	for (int i = 1; i < levels; ++i)
		s += close;
	return s + "</R>";
}

/*! The deepest element level of the tree below 'node' (the root element is level 1). */
int depth(const TiXmlNode * node) {
	int deepest = 0;
	for (const TiXmlElement * e = node->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
		deepest = std::max(deepest, depth(e));
	return node->ToElement() != nullptr ? deepest + 1 : deepest;
}

} // namespace


TEST(XMLDocument, ValidUTF8IsReadInvalidIsRefusedWithItsLine) {
	const char * const valid[] = {
		"<R>plain ASCII</R>",
		"\xEF\xBB\xBF<R>after a byte-order mark</R>",
		"<R>\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEE\x80\x80</R>",	// 2, 3, 4 bytes, U+10FFFF, private use
		"<\xC3\xA4>element name</\xC3\xA4>",
	};
	for (const char * v : valid)
		EXPECT_EQ(load(v), "ok") << v;

	const std::pair<std::string, unsigned int> invalid[] = {
		{ "<R>\n<Nam\xC9", 2 },								// a lead byte at the end
		{ "<R>\xC9</R>", 1 },								// a lead byte without continuation
		{ "<R>\n\n\xE2\x82</R>", 3 },						// a truncated 3-byte sequence
		{ "<R>\x80</R>", 1 },								// a lone continuation byte
		{ "<R>\xC0\xAF</R>", 1 },							// overlong '/'
		{ "<R>\xE0\x80\xAF</R>", 1 },						// overlong, 3 bytes
		{ "<R>\xF0\x80\x80\xAF</R>", 1 },					// overlong, 4 bytes
		{ "<R>\xED\xA0\x80</R>", 1 },						// a surrogate
		{ "<R>\xF4\x90\x80\x80</R>", 1 },					// above U+10FFFF
		{ "<R>\xF8\x88\x80\x80\x80</R>", 1 },				// 5-byte forms are gone
		{ "<R>\xFF</R>", 1 },
	};
	for (const auto & c : invalid) {
		EXPECT_EQ(load(c.first), "Error in line " + std::to_string(c.second) + " of test file:\n"
								 "Invalid UTF-8 byte sequence. @ [test]") << c.first;
	}
	// a zero byte (which would end the parser's text) is named as one
	EXPECT_EQ(load(std::string("<R>\r\n\r\nab\0c</R>", 15)), "Error in line 3 of test file:\nZero byte in the text: no "
			  "text holds one. @ [test]");
}


// The nesting limit counts levels as the parser will see them: markup inside attribute values,
// comments, CDATA sections, processing instructions and character references neither opens
// nor closes an element, and a self-closing element is a level of its own.
TEST(XMLDocument, NestingIsLimitedToMaxDepth) {
	const std::string TOO_DEEP = "Nesting too deep. @ [test]";
	struct Case {
		const char *	m_open;
		const char *	m_close;
	};
	const Case cases[] = {
		{ "<a>", "</a>" },
		{ "\n<a x=\"</a>\" y='/>'>", "</a>" },
		{ "<a><!-- </a> -->", "</a>" },
		{ "<a><![CDATA[</a>]]>", "</a>" },
		{ "<a><?pi </a>?>", "</a>" },
		{ "<a>&#</a>#1;", "</a>" },				// the parser skips to the ';' when only digits precede it
		{ "<a>&#x</a>x1;", "</a>" },
		{ "<a \xEF\xBB\xBF x = '1'\t>", "</a >" },	// byte-order marks count as white space
		{ "<a><?xml version='</a>'?>", "</a>" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_open);
		// 256 levels are read, and the parser's tree is as deep
		const std::string allowed = nested(c.m_open, c.m_close, 256);
		TiXmlDocument doc;
		EXPECT_NO_THROW(KOR::parseXMLDocument(doc, allowed, FORM, FUNC_ID));
		EXPECT_EQ(depth(&doc), 256);
		// 257 levels are refused before the parser sees them
		const std::string tooDeep = nested(c.m_open, c.m_close, 257);
		const std::string message = load(tooDeep);
		EXPECT_EQ(message.substr(message.find(":\n") + 2), TOO_DEEP) << message;
	}
	// the line of the first element too deep
	std::string deep = "<R>";
	for (int i = 0; i < 50000; ++i)
		deep += "\n<a>";
	EXPECT_EQ(load(deep), "Error in line 257 of test file:\n" + TOO_DEEP);
	// a self-closing element on level 257
	EXPECT_EQ(load(nested("<a>", "</a>", 256).insert(3 + 255 * 3, "<b/>")), "Error in line 1 of test file:\n" + TOO_DEEP);
	// many elements side by side are no nesting
	std::string wide = "<R>";
	for (int i = 0; i < 10000; ++i)
		wide += "<a><b/></a>";
	EXPECT_EQ(load(wide + "</R>"), "ok");
}


TEST(XMLDocument, ParseErrorsAndTextOutsideTheRoot) {
	// the parser's own description and line
	EXPECT_EQ(load("<R>\n<A>\n</R>"), "Error in line 3 of test file:\nError reading end tag. @ [test]");
	// line ends are normalised before the lines are counted
	EXPECT_EQ(load("<R>\r\n<A>\r\r</R>"), "Error in line 4 of test file:\nError reading end tag. @ [test]");
	// text the parser would silently skip behind the root element
	EXPECT_EQ(load("<R/>\n\ntext"), "Error in line 3 of test file:\nText after the root element. @ [test]");
	EXPECT_EQ(load("<R/><?xml version=x\"?><S/>"), "Error in line 1 of test file:\nText after the root element. @ [test]");
	EXPECT_EQ(load("<R/>\n<![CDATA[open"), "Error in line 2 of test file:\nText after the root element. @ [test]");
	EXPECT_EQ(load("<R/>\n<!-- a comment -->\n  \n"), "ok");

	// without an element the document is empty: the caller reports its missing root
	const char * const noElement[] = { "", " \n", "text", "text<R/>", "<?xml version=\"1.0\"?>\ntext<R/>",
									   "<!DOCTYPE R [<!ENTITY e \"x\">]><R/>", "<!-- only a comment -->" };
	for (const char * text : noElement) {
		TiXmlDocument doc;
		EXPECT_NO_THROW(KOR::parseXMLDocument(doc, text, FORM, FUNC_ID)) << text;
		EXPECT_EQ(doc.FirstChildElement(), nullptr) << text;
		EXPECT_EQ(KOR::singleRootElement(doc, "R"), nullptr) << text;
	}

	const std::pair<const char *, bool> roots[] = {
		{ "<R/>", true }, { "<?xml version=\"1.0\"?><!-- c --><R>x</R><!-- c -->", true },
		{ "<R/><R/>", false }, { "<S/>", false }, { "<S/><R/>", false }, { "<R/><S/>", false },
	};
	for (const auto & r : roots) {
		TiXmlDocument doc;
		KOR::parseXMLDocument(doc, r.first, FORM, FUNC_ID);
		EXPECT_EQ(KOR::singleRootElement(doc, "R") != nullptr, r.second) << r.first;
	}
}


TEST(XMLDocument, LoadsFilesAndReportsUnreadableOnes) {
	test::TempDir dir;
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlElement("Old"));
	const std::string missing = dir.file("missing.xml");
	EXPECT_EQ(test::exceptionText([&]() { KOR::loadXMLDocument(doc, missing, FORM, FUNC_ID); }),
			  "Error in line 0 of test file:\nFailed to open file");
	EXPECT_EQ(doc.FirstChild(), nullptr);
	EXPECT_EQ(test::exceptionText([&]() { KOR::loadXMLDocument(doc, dir.path(), FORM, FUNC_ID); }),
			  "Error in line 0 of test file:\nFailed to open file");

	const std::string file = dir.writeFile("a.xml", "<?xml version=\"1.0\"?>\r\n<R a=\"1\">\r\n\t<S>x</S>\r\n</R>\r\n");
	KOR::loadXMLDocument(doc, file, FORM, FUNC_ID);
	const TiXmlElement * root = KOR::singleRootElement(doc, "R");
	ASSERT_NE(root, nullptr);
	EXPECT_EQ(root->FirstChildElement("S")->Row(), 3);
}


// The text of every element below the root, exactly as it stands, so that a reader can keep an
// element it does not know.
TEST(XMLDocument, SectionTextsAreTheElementsAsWritten) {
	const std::string sections[] = {
		"<A x=\"a > b\" y='c/>d'>\n\t\t<B/>\n\t\t<!-- </A> -->\n\t\t<C>&lt;t&#x41;&#65;</C>\n\t</A>",
		"<D />",
		"<E><![CDATA[</E>]]><?pi </E>?></E  >",
		"<\xC3\x84 \xC3\xA4=\"\xE2\x82\xAC\"/>",
	};
	std::string text = "<?xml version=\"1.0\"?>\n<R>\n\t" + sections[0] + "\n\ttext\n\t<!-- c -->\n\t" + sections[1] +
					   sections[2] + "\r\n" + sections[3] + "</R>\n";
	std::vector<std::string> texts = { "stale" };
	EXPECT_EQ(load(text, &texts), "ok");
	EXPECT_EQ(texts, std::vector<std::string>(std::begin(sections), std::end(sections)));

	// line ends as the parser sees them
	EXPECT_EQ(load("<R><A>\r\n</A></R>", &texts), "ok");
	EXPECT_EQ(texts, std::vector<std::string>({ "<A>\n</A>" }));
	EXPECT_EQ(load("<R/>", &texts), "ok");
	EXPECT_TRUE(texts.empty());
	// only the first root element has sections
	EXPECT_EQ(load("<R><A/></R>", &texts), "ok");
	EXPECT_EQ(texts, std::vector<std::string>({ "<A/>" }));
}


TEST(XMLDocument, VerbatimElementsArePrintedAsKept) {
	const std::string kept = "<Assignmets>\n\t\t<Assignment type=\"Material\" />\n\n\t\t<!-- c -->\n\t</Assignmets>";
	TiXmlDocument doc;
	TiXmlElement * root = new TiXmlElement("R");
	doc.LinkEndChild(root);
	root->LinkEndChild(new TiXmlElement("Known"));
	KOR::XMLVerbatimElement * v = KOR::appendVerbatimElement(root, kept);
	ASSERT_NE(v, nullptr);
	EXPECT_EQ(v->text(), kept);
	EXPECT_EQ(KOR::appendVerbatimElement(nullptr, kept), nullptr);
	const std::string printed = KOR::printXMLDocument(doc);
	EXPECT_EQ(printed, "<R>\n\t<Known />\n\t" + kept + "\n</R>\n");

	// a copy of the document keeps the verbatim element
	TiXmlDocument copy(doc);
	EXPECT_EQ(KOR::printXMLDocument(copy), printed);

	// read back, it is the element it was, and its text is found again
	std::vector<std::string> texts;
	EXPECT_EQ(load(printed, &texts), "ok");
	EXPECT_EQ(texts, std::vector<std::string>({ "<Known />", kept }));
}


TEST(XMLDocument, DumpUsesTheLoader) {
	test::TempDir dir;
	const std::string bad = dir.writeFile("bad.xml", "<R>\n<Nam\xC9");
	const std::string overlong = dir.writeFile("overlong.xml", "<R>\xC0\xAF</R>");
	const std::string good = dir.writeFile("good.xml", "<R a=\"1\"/>");
	testing::internal::CaptureStdout();
	KOR::dump_to_stdout(bad);
	KOR::dump_to_stdout(overlong);
	KOR::dump_to_stdout(good);
	const std::string out = testing::internal::GetCapturedStdout();
	// the element at level 1, its attribute at level 2, the count indented as level 1
	EXPECT_EQ(out, "Failed to load file \"" + bad + "\"\nFailed to load file \"" + overlong + "\"\n\n" + good +
				   ":\nDocument\n+ Element [R]\n  + a: value=[1] int=1 d=1.0\n  1 attribute\n");
}


// Texts come back as they stand in the file; only the layout between the elements is no text.
TEST(XMLDocument, TextsAreKeptAsWritten) {
	struct Case {
		const char *	xml;		// the content of <R>
		const char *	first;		// the text of the first child of <R>'s first element, or "<none>"
	};
	const Case cases[] = {
		{ "<A>two\n  lines</A>", "two\n  lines" },
		{ "<A>\tleading tab, trailing blank </A>", "\tleading tab, trailing blank " },
		{ "<A>  doubled  blanks  </A>", "  doubled  blanks  " },
		{ "<A>\n\t\tindented by hand\n\t</A>", "\n\t\tindented by hand\n\t" },
		{ "<A>&#x20;&#x0A;references&#x09;</A>", " \nreferences\t" },
		{ "<A>crlf\r\nline</A>", "crlf\nline" },						// a line end read as one line feed
		{ "<A>   </A>", "<none>" },										// only white space: no text
		{ "<A>\n\t\t<B/>\n\t</A>", "<element>" },						// layout only
		// a text among other nodes loses the line feed and indentation behind it
		{ "<A>mixed\n\t\t<B/>\n\t</A>", "mixed" },
		{ "<A>own line feed&#x0A;\n\t\t<!--c-->\n\t</A>", "own line feed\n" },
		{ "<A>no layout<B/></A>", "no layout" },
		{ "<A><![CDATA[ kept \n\t]]><B/></A>", " kept \n\t" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		TiXmlDocument doc;
		ASSERT_EQ(xmltest::parse(doc, std::string("<R>") + c.xml + "</R>"), "");
		const TiXmlNode * first = doc.RootElement()->FirstChildElement()->FirstChild();
		std::string text = "<none>";
		if (first != nullptr)
			text = first->ToText() != nullptr ? first->ValueStr() : std::string("<element>");
		EXPECT_EQ(text, c.first);
	}

	// the text behind an element keeps what stands before it, loses the layout behind it;
	// printed and read again it stays the same
	TiXmlDocument doc;
	ASSERT_EQ(xmltest::parse(doc, "<R><A>one\n\t\t<B/>\n\t\ttwo\n\t</A></R>"), "");
	const TiXmlElement * a = doc.RootElement()->FirstChildElement();
	ASSERT_NE(a->LastChild()->ToText(), nullptr);
	EXPECT_EQ(a->LastChild()->ValueStr(), "\n\t\ttwo");
	const std::string printed = KOR::printXMLDocument(doc);
	TiXmlDocument again;
	ASSERT_EQ(xmltest::parse(again, printed), "");
	EXPECT_EQ(KOR::printXMLDocument(again), printed);
}


// Control characters that XML does not allow (written by earlier versions, as they are or as
// character references) are removed when a file is read, each with a warning naming file and
// line, so that the file still opens; a reference inside a CDATA section is plain text.
TEST(XMLDocument, ForbiddenControlCharactersAreRemovedWithAWarning) {
	test::TempDir dir("hygrion_xml_controls");
	const std::string file = dir.file("controls.xml");
	test::writeFile(file, "<R>\n<E name=\"a&#x01;b\">x&#1;y\x02z</E>\n<F>tab\tok&#x9;<![CDATA[&#x01;]]>&#x1F;</F>\n"
						  "<G>&#x0000000B;ok&#x41;</G>\n</R>\n");
	test::MessageCapture messages;
	TiXmlDocument doc;
	KOR::loadXMLDocument(doc, file, "%2", "[test]");
	const TiXmlElement * e = doc.RootElement()->FirstChildElement("E");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(KOR::GetText(e), "xyz");
	EXPECT_EQ(std::string(e->Attribute("name")), "ab");
	EXPECT_EQ(KOR::GetText(doc.RootElement()->FirstChildElement("F")), "tab\tok\t&#x01;");
	EXPECT_EQ(KOR::GetText(doc.RootElement()->FirstChildElement("G")), "okA");
	std::vector<std::string> warnings;
	for (const test::MessageCapture::Entry & m : messages.m_entries)
		if (m.type == KOR::MSG_WARNING)
			warnings.push_back(m.text);
	const std::string of = " of file '" + file + "' holds the control character U+";
	EXPECT_EQ(warnings, (std::vector<std::string>{
		"Line 2" + of + "0001, which XML does not allow; it is removed.",
		"Line 2" + of + "0001, which XML does not allow; it is removed.",
		"Line 2" + of + "0002, which XML does not allow; it is removed.",
		"Line 3" + of + "001F, which XML does not allow; it is removed.",
		"Line 4" + of + "000B, which XML does not allow; it is removed."}));

	// what is written holds none of them, in texts, attributes and comments
	TiXmlElement root("R");
	TiXmlElement child("E");
	child.SetAttribute("name", "a\x01" "b");
	child.InsertEndChild(TiXmlText("x\x02y\tz"));
	root.InsertEndChild(child);
	root.InsertEndChild(TiXmlComment("c\x03" "d"));
	std::string written;
	KOR::printXML(&root, 0, written);
	EXPECT_EQ(written.find('\x01'), std::string::npos) << written;
	for (const char * reference : {"&#x01;", "&#x02;", "&#x03;", "&#x1;", "&#x2;", "&#x3;"})
		EXPECT_EQ(written.find(reference), std::string::npos) << written;
	EXPECT_NE(written.find("name=\"ab\""), std::string::npos) << written;
	// (a tab is allowed, written as a reference)
	EXPECT_NE(written.find(">xy&#x09;z<"), std::string::npos) << written;
	EXPECT_NE(written.find("<!--cd-->"), std::string::npos) << written;
}

// A character reference is read in texts and quoted attribute values only: in a comment, a
// CDATA section or a processing instruction it is plain text and stays as written. Control
// characters are removed everywhere, and what the parser will see decides, so that a save
// read and saved again gives the same text.
TEST(XMLDocument, ASaveKeepsReferencesWhereTheParserReadsNone) {
	struct Case {
		const char *	xml;		// the file
		const char *	saved;		// its first save
		std::vector<std::string> removed;	// "line:code" of each warning
	};
	const Case cases[] = {
		{ "<R><!-- see &#2; and &#x41; --></R>", "<R>\n\t<!-- see &#2; and &#x41; -->\n</R>\n", {} },
		{ "<R><?note &#2; &#x41;?></R>", "<R>\n    <?note &#2; &#x41;?>\n</R>\n", {} },
		// a CDATA start inside a comment opens no CDATA section
		{ "<R><!-- <![CDATA[ --><E>a&#2;b</E></R>", "<R>\n\t<!-- <![CDATA[ -->\n\t<E>ab</E>\n</R>\n", { "1:0002" } },
		{ "<R><E name=\"a&#2;b\"/></R>", "<R>\n\t<E name=\"ab\" />\n</R>\n", { "1:0002" } },
		// a form feed inside a reference: removed, the comment keeps the reference it leaves,
		// a text loses it
		{ "<R>\n<!-- &#2\f; --></R>", "<R>\n\t<!-- &#2; -->\n</R>\n", { "2:000C" } },
		{ "<R><E>a\n&#2\f;b</E></R>", "<R>\n\t<E>a&#x0A;b</E>\n</R>\n", { "2:000C", "2:0002" } },
		// a comment whose start comes together when a control character goes
		{ "<R><!\f-- &#2; --></R>", "<R>\n\t<!-- &#2; -->\n</R>\n", { "1:000C" } },
		// digits beyond eight, and beyond 32 bits, which the parser's arithmetic wraps to 2
		{ "<R><E>a&#000000002;b&#x100000002;c</E></R>", "<R>\n\t<E>abc</E>\n</R>\n", { "1:0002", "1:0002" } },
		// a reference runs to the first ';', over markup, and is read from its last '#'
		{ "<R><E>a&#<F #2;b</E></R>", "<R>\n\t<E>ab</E>\n</R>\n", { "1:0002" } },
		// a text that reads like a reference is written as text
		{ "<R><E v=\"&amp;#x41;\">&amp;#x41; &amp;#2;</E></R>", "<R>\n\t<E v=\"&amp;#x41;\">&amp;#x41; &amp;#2;</E>\n</R>\n", {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		test::MessageCapture messages;
		TiXmlDocument doc;
		ASSERT_EQ(xmltest::parse(doc, c.xml), "");
		std::vector<std::string> removed;
		for (const test::MessageCapture::Entry & m : messages.m_entries) {
			ASSERT_EQ(m.type, KOR::MSG_WARNING) << m.text;
			const std::size_t code = m.text.find("U+");
			removed.push_back(m.text.substr(5, m.text.find(' ', 5) - 5) + ":" + m.text.substr(code + 2, 4));
		}
		EXPECT_EQ(removed, c.removed);
		const std::string saved = KOR::printXMLDocument(doc);
		EXPECT_EQ(saved, c.saved);
		TiXmlDocument again;
		ASSERT_EQ(xmltest::parse(again, saved), "");
		EXPECT_EQ(KOR::printXMLDocument(again), saved);
		EXPECT_EQ(messages.m_entries.size(), c.removed.size()) << "the save holds none of them";
	}
}


// Texts of more than 1 MiB that are all an element holds go into the document beside the parser
// (which would grow them character by character): the document, the section texts, the lines of
// later errors and a text among other nodes, with an entity or of white space only, are what the
// parser alone makes of them.
TEST(XMLDocument, LongTextsAreReadAsTheParserReadsThem) {
	std::string longText;
	for (int i = 0; longText.size() < (std::size_t(3) << 19); ++i)
		longText += "line " + std::to_string(i) + (i % 7 == 0 ? "\n" : " \t ");
	const std::string lines(std::count(longText.begin(), longText.end(), '\n'), '\n');
	const unsigned int longLines = static_cast<unsigned int>(lines.size());
	const std::string text = "<R>\n<S><A>" + longText + "</A><B>" + longText + "</B></S>\n<U><C>x" + longText
							 + "</C></U>\n<D>" + longText + "&amp;</D>\n<E>" + longText + "<F/></E>\n"
							 "<G>" + std::string(2 << 20, ' ') + "</G></R>\n";
	TiXmlDocument doc;
	std::vector<std::string> sections;
	KOR::parseXMLDocument(doc, text, FORM, FUNC_ID, &sections,
						  [](const std::string & name) { return name == "U"; });
	const TiXmlElement * root = doc.RootElement();
	ASSERT_NE(root, nullptr);
	const TiXmlElement * s = root->FirstChildElement("S");
	EXPECT_EQ(KOR::GetText(s->FirstChildElement("A")), longText);
	EXPECT_EQ(KOR::GetText(s->FirstChildElement("B")), longText);
	EXPECT_EQ(KOR::GetText(root->FirstChildElement("U")->FirstChildElement("C")), "x" + longText);
	// an entity: read by the parser, decoded
	EXPECT_EQ(KOR::GetText(root->FirstChildElement("D")), longText + "&");
	// among other nodes: the parser's text, without the layout behind it
	const TiXmlElement * e = root->FirstChildElement("E");
	ASSERT_NE(e->FirstChild()->ToText(), nullptr);
	EXPECT_EQ(e->FirstChild()->ValueStr(), longText);
	// white space only: no text
	EXPECT_EQ(root->FirstChildElement("G")->FirstChild(), nullptr);
	// the wanted section as written, the others empty
	EXPECT_EQ(sections, (std::vector<std::string>{ "", "<U><C>x" + longText + "</C></U>", "", "", "" }));
	// printed and read again the same
	const std::string printed = KOR::printXMLDocument(doc);
	TiXmlDocument again;
	KOR::parseXMLDocument(again, printed, FORM, FUNC_ID);
	EXPECT_EQ(KOR::printXMLDocument(again), printed);

	// an error behind long texts is in its line of the file
	const std::string broken = "<R>\n<A>" + longText + "</A>\n<B>" + longText + "</B>\n<C></D></R>";
	EXPECT_EQ(load(broken), "Error in line " + std::to_string(2 * longLines + 4) + " of test file:\n"
			  "Error reading end tag. @ [test]");
	EXPECT_EQ(load("<R>\n<A>" + longText + "</A></R>\ntrailing"), "Error in line " + std::to_string(longLines + 3)
			  + " of test file:\nText after the root element. @ [test]");
}


// A processing instruction ends at its "?>": one that holds a '>' (as the characters of a note or
// an arrow may) is read whole, before the root, inside the tree and in a section's text, and is
// printed back as it was. (The parser ended it at its first '>', took the rest for text and lost
// the root: "Expected ... as root node".) An instruction without its "?>" before the next markup
// is read as before, up to its first '>'; a '>' in a comment or a value is none of an
// instruction's.
TEST(XMLDocument, InstructionsHoldingAnAngleBracketAreReadWhole) {
	const std::string section = "<A><?mark x -> y?><B/></A>";
	const std::string text = "<?xml version=\"1.0\"?>\n<?hygrion-note a > b >> c?>\n<R>\n\t" + section
							 + "\n\t<!-- <?no > instruction?> -->\n\t<C v=\"<?x > y?>\"/>\n</R>\n<?after >?>\n";
	TiXmlDocument doc;
	std::vector<std::string> texts;
	KOR::parseXMLDocument(doc, text, FORM, FUNC_ID, &texts);
	const TiXmlElement * root = KOR::singleRootElement(doc, "R");
	ASSERT_NE(root, nullptr);
	std::vector<std::string> instructions;
	const std::function<void(const TiXmlNode *)> collect = [&](const TiXmlNode * node) {
		for (const TiXmlNode * c = node->FirstChild(); c != nullptr; c = c->NextSibling()) {
			if (c->ToUnknown() != nullptr)
				instructions.push_back(c->ValueStr());
			collect(c);
		}
	};
	collect(&doc);
	EXPECT_EQ(instructions, std::vector<std::string>({ "?hygrion-note a > b >> c?", "?mark x -> y?", "?after >?" }));
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_EQ(texts[0], section);
	EXPECT_STREQ(root->FirstChildElement("C")->Attribute("v"), "<?x > y?>");
	const std::string printed = KOR::printXMLDocument(doc);
	EXPECT_NE(printed.find("<?hygrion-note a > b >> c?>"), std::string::npos) << printed;
	EXPECT_NE(printed.find("<?mark x -> y?>"), std::string::npos) << printed;

	// without its end before the next markup, up to the first '>' as the parser reads it, also
	// where another instruction's end follows
	for (const char * text : { "<R><?open a > b</R>", "<R><?open a > b</R><?after?>" }) {
		SCOPED_TRACE(text);
		TiXmlDocument open;
		KOR::parseXMLDocument(open, text, FORM, FUNC_ID);
		ASSERT_NE(KOR::singleRootElement(open, "R"), nullptr);
		ASSERT_NE(open.FirstChildElement("R")->FirstChild(), nullptr);
		EXPECT_EQ(open.FirstChildElement("R")->FirstChild()->ValueStr(), "?open a ");
	}
}
