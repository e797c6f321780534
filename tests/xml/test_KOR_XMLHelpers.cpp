/*
 * Checks the XML helpers in both directions: what the append functions write and what the read
 * functions accept or refuse. Writer tests append to the root element of a shared fixture and
 * compare the printed markup, and several pass the new element straight to the matching reader.
 * Reader tests parse a literal document and compare the output arguments, which often start with
 * marker values such as "old" or 42 so that an untouched output can be told from one that was
 * overwritten. The last test runs a table of malformed elements through the readers and compares
 * the complete message, including the line number, so changing the wording or layout of a message
 * or of a test document breaks it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLPrinter.h>

#include "XMLTestUtils.h"

using xmltest::parse;
using xmltest::print;
using xmltest::runtimeErrorOf;

namespace {

/*! A document with a root element "Root" to append to. */
class XMLHelpersTest : public ::testing::Test {
protected:
	void SetUp() override {
		// LinkEndChild hands the element over to m_doc, which deletes it with its own tree. The
		// fixture therefore needs no TearDown, and deleting m_root here would free it twice.
		m_root = new TiXmlElement("Root");
		m_doc.LinkEndChild(m_root);
	}

	// Owns the root and everything appended below it, so the element pointers returned by the
	// append helpers stay usable until the test ends.
	TiXmlDocument	m_doc;
	// Points into m_doc and does not own the element; gtest builds a new fixture for each test, so
	// each one starts with an empty root.
	TiXmlElement *	m_root = nullptr;
};

} // namespace


// *** Attribute lookup and element text ***

TEST(XMLHelpers, AttributeByNameIsExactAndNullSafe) {
	TiXmlDocument doc;
	// parse gives back an error text, empty on success. ASSERT stops the test here, since the
	// lines below would otherwise work on a document without a root element.
	ASSERT_EQ(parse(doc, "<E name=\"a\" Name=\"b\" unit=\"\"/>"), "");
	const TiXmlElement * e = doc.RootElement();
	ASSERT_NE(KOR::attributeByName(e, "name"), nullptr);
	EXPECT_STREQ(KOR::attributeByName(e, "name")->Value(), "a");
	EXPECT_STREQ(KOR::attributeByName(e, "Name")->Value(), "b");
	// An attribute that is present but empty gives a pointer to an attribute with the value "",
	// while a missing one gives nullptr. Callers can tell the two apart.
	EXPECT_STREQ(KOR::attributeByName(e, "unit")->Value(), "");
	EXPECT_EQ(KOR::attributeByName(e, "NAME"), nullptr);
	// A mere prefix of an existing name must not match, just as a different case must not.
	EXPECT_EQ(KOR::attributeByName(e, "nam"), nullptr);
	EXPECT_EQ(KOR::attributeByName(nullptr, "name"), nullptr);

	// An element without any attribute, as opposed to one that lacks the requested name.
	TiXmlElement bare("Bare");
	EXPECT_EQ(KOR::attributeByName(&bare, "name"), nullptr);
}


// The text of an element is all its text pieces joined, the comments between them left out: a
// comment inside a value no longer drops what follows it. Text beside child elements cannot be
// read whole and is refused with its line.
TEST(XMLHelpers, GetTextJoinsTheTextPieces) {
	// The two expectations are separate because the readers differ on an element without text: for
	// <E/> GetText returns an empty string, while GetTextUnsafe returns no value at all.
	struct Case {
		const char *	xml;
		const char *	text;		// GetText; nullptr: refused
		bool			hasText;	// GetTextUnsafe gives a value
	};
	// Pieces are joined without a separator and without trimming. "36" and "5" become "365", and
	// "0.2 " followed by " 0.05" keeps both blanks. A CDATA section counts as a text piece and its
	// content is taken literally, so "a", "<b>" and "c" give "a<b>c".
	const Case cases[] = {
		{ "<E>abc</E>",							"abc",			true },
		{ "<E/>",								"",				false },
		{ "<E></E>",							"",				false },
		{ "<E><!--c-->abc</E>",					"abc",			true },
		{ "<E>36<!-- mid -->5</E>",				"365",			true },
		{ "<E>0.2 <!-- c --> 0.05</E>",			"0.2  0.05",	true },
		{ "<E>a<!--1-->b<!--2--><!--3-->c</E>",	"abc",			true },
		{ "<E><!--only a comment--></E>",		"",				false },
		{ "<E>a<![CDATA[<b>]]>c</E>",			"a<b>c",		true },
		{ "<E>a &amp; b &#x0A;c</E>",			"a & b \nc",	true },
		// the layout around child elements is no text
		{ "<E>\n\t<C/>\n</E>",					"",				false },
		{ "<E><C/>abc</E>",						nullptr,		false },
		{ "<E>abc<C/></E>",						nullptr,		false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, c.xml), "");
		// Starts with old content on purpose: if the helper added the pieces without emptying the
		// buffer first, the view would begin with "stale" and the comparison would fail.
		std::string joined = "stale";
		if (c.text == nullptr) {
			const std::function<void()> readers[] = {
				[&doc]() { KOR::GetText(doc.RootElement()); },
				[&doc, &joined]() { KOR::GetTextView(doc.RootElement(), joined); },
			};
			// GetText and GetTextView have to refuse mixed content with the very same message, so
			// both run through the same check.
			for (const std::function<void()> & read : readers) {
				try {
					read();
					// Reached only when the reader returns normally, which means the mixed content
					// was accepted.
					ADD_FAILURE() << "taken";
				}
				catch (KOR::Exception & ex) {
					EXPECT_EQ(std::string(ex.what()), "Error in XML file, line 1: Element 'E' holds text and elements, "
							  "its value cannot be read whole.");
				}
			}
			// The checks below compare against c.text, which is null in these rows and must not be
			// turned into a string.
			continue;
		}
		EXPECT_EQ(KOR::GetText(doc.RootElement()), c.text);
		const std::optional<std::string> unsafe = KOR::GetTextUnsafe(doc.RootElement());
		EXPECT_EQ(unsafe.has_value(), c.hasText);
		// Dereferencing an empty optional is undefined behaviour, so the text is compared only
		// when there is one; a wrong has_value has been reported by the line before.
		if (unsafe) {
			EXPECT_EQ(*unsafe, c.text);
		}
		// the view: of the text itself when it is one piece, otherwise of the pieces joined
		const std::string_view view = KOR::GetTextView(doc.RootElement(), joined);
		EXPECT_EQ(view, c.text);
		std::vector<const TiXmlText *> pieces;
		// Counts the text children of the element itself to know which storage the view should
		// refer to. Comments are passed over, so <E><!--c-->abc</E> has one piece although it has
		// two children.
		for (const TiXmlNode * n = doc.RootElement()->FirstChild(); n != nullptr; n = n->NextSibling())
			if (n->ToText() != nullptr)
				pieces.push_back(n->ToText());
		if (pieces.size() == 1) {
			// Comparing addresses rather than content shows that a single piece is not copied: the
			// view refers to the string inside the text node and depends on the document staying
			// alive and unchanged.
			EXPECT_EQ(view.data(), pieces[0]->ValueStr().data());
		}
		else if (pieces.size() > 1) {
			// With several pieces the view refers to the caller's buffer, which therefore has to
			// outlive the view and must not be changed while the view is in use.
			EXPECT_EQ(view.data(), joined.data());
		}
		// Ties the functions together: GetValueText gives the same result as GetText followed by
		// trimValueText.
		EXPECT_EQ(KOR::GetValueText(doc.RootElement()), KOR::trimValueText(c.text));
	}
	// A null element is treated like one without text, so callers can pass on the result of a
	// failed child lookup unchecked.
	EXPECT_EQ(KOR::GetText(nullptr), "");
	EXPECT_FALSE(KOR::GetTextUnsafe(nullptr).has_value());
	std::string joined;
	EXPECT_TRUE(KOR::GetTextView(nullptr, joined).empty());
}


TEST(XMLHelpers, ValueTextsWithoutTheLayoutAroundThem) {
	// Each pair holds the raw text and the text expected after trimming. Only the ends are cut, so
	// the blank inside "1 2" survives.
	const std::pair<const char *, const char *> cases[] = {
		{ "  0.5\t",			"0.5" },
		{ "\r\n 1 2 \n",		"1 2" },
		{ " \t\r\n",			"" },
		{ "",					"" },
		{ "a\vb ",				"a\vb" },		// only blanks, tabs, line feeds and carriage returns
	};
	for (const auto & c : cases) {
		const std::string text = c.first;
		EXPECT_EQ(KOR::trimValueText(text), c.second) << text;
		const std::string_view view = KOR::trimValueView(text);
		EXPECT_EQ(view, c.second) << text;
		// Nothing is promised about where an empty view points, so its address is left out of the
		// check.
		if (!view.empty()) {
			// The view must be a window into the original string. For "  0.5\t" it starts two
			// characters in, at the "0".
			EXPECT_EQ(view.data(), text.data() + text.find(c.second)) << text;
		}
		if (text.find('\v') != std::string::npos)
			continue;	// (no character of an XML file)
		TiXmlDocument doc;
		// The comment puts a second node behind the text, so the blanks at the end of the value
		// have to be trimmed even though the text is not the last child.
		ASSERT_EQ(parse(doc, "<E>" + text + "<!-- c --></E>"), "");
		EXPECT_EQ(KOR::GetValueText(doc.RootElement()), c.second) << text;
	}
}


// *** Single-attribute elements ***

TEST_F(XMLHelpersTest, AppendSingleAttributeElement) {
	// The arguments after the parent are element name, attribute name, attribute value and text.
	// The new element is returned while the parent keeps ownership.
	TiXmlElement * e = KOR::appendSingleAttributeElement(m_root, "KOR:Flag", "name", "Enabled", "1");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->Parent(), m_root);
	EXPECT_EQ(print(e), "<KOR:Flag name=\"Enabled\">1</KOR:Flag>");

	// an empty value is still written; an empty text gives no text child
	e = KOR::appendSingleAttributeElement(m_root, "XSteps", "unit", "", "");
	// Without a text child the element prints in its short form " />". The unit vector and date
	// writers differ here: they print an opening and a closing tag for empty content.
	EXPECT_EQ(e->FirstChild(), nullptr);
	EXPECT_EQ(print(e), "<XSteps unit=\"\" />");

	// no attribute name: null or empty
	EXPECT_EQ(print(KOR::appendSingleAttributeElement(m_root, "Reference", nullptr, "x", "Brick")),
			  "<Reference>Brick</Reference>");
	// Without an attribute name the value "x" has nowhere to go and is dropped.
	EXPECT_EQ(print(KOR::appendSingleAttributeElement(m_root, "SaltDatabase", "", "x", "")),
			  "<SaltDatabase />");

	// appended in order as last children
	EXPECT_EQ(m_root->LastChild()->ValueStr(), "SaltDatabase");
	EXPECT_EQ(m_root->FirstChild()->ValueStr(), "KOR:Flag");

	// A null parent gives a null result instead of an element that nobody would own.
	EXPECT_EQ(KOR::appendSingleAttributeElement(nullptr, "E", "a", "b", "c"), nullptr);
}


TEST(XMLHelpers, ReadSingleAttributeElement) {
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc,
		"<Root>\n"
		"  <KOR:Flag name=\"Enabled\">1</KOR:Flag>\n"
		"  <Empty unit=\"m\"/>\n"
		"  <Child>text</Child>\n"
		"</Root>\n"), "");
	const TiXmlElement * root = doc.RootElement();
	const TiXmlElement * flag = root->FirstChildElement("KOR:Flag");

	std::string value = "old";
	std::string text = "old";
	KOR::readSingleAttributeElement(flag, "name", value, text);
	EXPECT_EQ(value, "Enabled");
	EXPECT_EQ(text, "1");

	// optional attribute missing: value unchanged, text read
	value = "keep";
	// The last argument marks the attribute as optional. Without it the same call throws, as the
	// end of this test shows for the view form.
	KOR::readSingleAttributeElement(flag, "unit", value, text, true);
	EXPECT_EQ(value, "keep");
	EXPECT_EQ(text, "1");

	// no attribute name: only the text; an element without text reads as empty text
	value = "keep";
	// The value output is left alone when no attribute is asked for, while the text is replaced
	// even by an empty one.
	KOR::readSingleAttributeElement(root->FirstChildElement("Empty"), nullptr, value, text);
	EXPECT_EQ(value, "keep");
	EXPECT_EQ(text, "");

	// child form: missing attribute gives an empty value, no error
	value = "old";
	// This form takes the parent and the name of the child. Unlike the optional form above, it
	// empties the value when the attribute is missing, so an earlier value does not survive the
	// call.
	KOR::readSingleAttributeElement(root, "Child", "unit", value, text);
	EXPECT_EQ(value, "");
	EXPECT_EQ(text, "text");
	KOR::readSingleAttributeElement(root, "Empty", "unit", value, text);
	EXPECT_EQ(value, "m");
	EXPECT_EQ(text, "");

	// the view form: as the first, the text in place
	value = "old";
	std::string joined;
	std::string_view view;
	// The additional buffer serves the same purpose as in GetTextView: it is there to hold the
	// text when that consists of several pieces.
	KOR::readSingleAttributeElement(flag, "name", value, view, joined);
	EXPECT_EQ(value, "Enabled");
	EXPECT_EQ(view, "1");
	// The text "1" is a single piece, so the view refers to the text node in the document and not
	// to the buffer.
	EXPECT_EQ(view.data(), flag->FirstChild()->ValueStr().data());
	value = "keep";
	KOR::readSingleAttributeElement(flag, "unit", value, view, joined, true);
	EXPECT_EQ(value, "keep");
	EXPECT_EQ(runtimeErrorOf([&]() { KOR::readSingleAttributeElement(flag, "unit", value, view, joined); }),
			  "Error in XML file, line 2: Missing 'unit' attribute in element.");
}


// *** Parameters ***

TEST_F(XMLHelpersTest, ParameterTextForms) {
	// Some rows traced: 123456789.5 fits exactly into ten digits. 1.0 / 3 cut to ten digits reads
	// back as another double, so it gets sixteen, and 0.1 + 0.2 needs all seventeen. General
	// notation changes to an exponent below 1e-4, hence "0.0001" but "1e-05", and once the
	// exponent reaches the number of digits, hence "1e+10" for ten digits but "1234567890123" for
	// thirteen.
	struct Case {
		double			value;
		const char *	text;
	};
	// ten significant digits in general notation when they read back to the same double,
	// otherwise as many as it takes (at most 17)
	const Case cases[] = {
		{ 2.0,				"2" },
		{ 0.1,				"0.1" },
		{ 1e10,				"1e+10" },
		{ 0.00001,			"1e-05" },
		{ 0.0001,			"0.0001" },
		{ -273.15,			"-273.15" },
		{ 123456789.5,		"123456789.5" },
		{ 1.5e-300,			"1.5e-300" },
		{ -0.0,				"-0" },
		{ 1.0 / 3,			"0.3333333333333333" },
		{ 0.1 + 0.2,		"0.30000000000000004" },
		{ 1234567890123.0,	"1234567890123" },
		{ 1234567891234.0,	"1234567891234" },
		{ 1e23,				"1e+23" },
		{ 2.5e-7 / 3,		"8.333333333333333e-08" },		// shortest forms as Python's repr() gives them
		{ 1.7976931348623157e308, "1.7976931348623157e+308" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		// The elements pile up under the root with the same name, which does no harm because only
		// the returned one is examined.
		TiXmlElement * e = KOR::appendKORParameterElement(m_root, "Temperature", "C", c.value);
		EXPECT_EQ(KOR::GetText(e), c.text);
	}
}


TEST_F(XMLHelpersTest, ParameterElementForms) {
	// double: "unit" always written, also when empty
	EXPECT_EQ(print(KOR::appendKORParameterElement(m_root, "Temperature", "C", 20.0)),
			  "<KOR:Parameter name=\"Temperature\" unit=\"C\">20</KOR:Parameter>");
	EXPECT_EQ(print(KOR::appendKORParameterElement(m_root, "Factor", "", 0.5)),
			  "<KOR:Parameter name=\"Factor\" unit=\"\">0.5</KOR:Parameter>");
	// With the last argument true the name becomes the tag of the element, and no "name" attribute
	// is written.
	EXPECT_EQ(print(KOR::appendKORParameterElement(m_root, "ThetaZ", "Deg", 45.0, true)),
			  "<ThetaZ unit=\"Deg\">45</ThetaZ>");

	// integers: "unit" only when not empty
	EXPECT_EQ(print(KOR::appendKORParameterElement(m_root, "StartYear", "", 2024, true)),
			  "<StartYear>2024</StartYear>");
	EXPECT_EQ(print(KOR::appendKORParameterElement(m_root, "Offset", "d", -5)),
			  "<KOR:Parameter name=\"Offset\" unit=\"d\">-5</KOR:Parameter>");
	// The largest 32-bit unsigned value shows that unsigned numbers are written as such; passed
	// through a signed int it would come out as -1.
	EXPECT_EQ(print(KOR::appendKORParameterElement(m_root, "Count", "", 4294967295u)),
			  "<KOR:Parameter name=\"Count\">4294967295</KOR:Parameter>");

	EXPECT_EQ(KOR::appendKORParameterElement(nullptr, "A", "C", 1.0), nullptr);
}


TEST_F(XMLHelpersTest, ParameterReadsBack) {
	// Infinity and NaN have to survive the round trip as well. The reader does refuse a finite
	// number that is too large, such as "1e400", so an infinity that was written on purpose must
	// stay distinguishable from an overflow.
	const double values[] = { 20.0, 0.1, -1e-300, 1e10, std::numeric_limits<double>::infinity(),
							  std::numeric_limits<double>::quiet_NaN() };
	for (double v : values) {
		SCOPED_TRACE(v);
		TiXmlElement * e = KOR::appendKORParameterElement(m_root, "P", "", v);
		// The unit starts as "x" so that the empty unit in the file is seen to replace it.
		std::string name, unit = "x";
		double read = 0;
		KOR::readKORParameterElement(e, name, unit, read);
		EXPECT_EQ(name, "P");
		EXPECT_EQ(unit, "");
		// NaN is unequal to itself, so EXPECT_EQ would fail even after a correct round trip.
		if (std::isnan(v)) {
			EXPECT_TRUE(std::isnan(read));
		}
		else {
			EXPECT_EQ(read, v);
		}
	}
}


// *** Unit vectors and splines ***

TEST_F(XMLHelpersTest, UnitVectorForms) {
	// Every value is followed by a blank, the last one included, and the expected strings contain
	// it.
	EXPECT_EQ(print(KOR::appendKORUnitVectorElement(m_root, "Steps", "m", {1, 2.5, 0.0000001})),
			  "<KOR:UnitVector name=\"Steps\" unit=\"m\">1 2.5 1e-07 </KOR:UnitVector>");
	// Vectors are written with six significant digits, so 1234567 becomes 1.23457e+06 and does not
	// read back to the same number. Parameters keep the full precision, vectors do not.
	EXPECT_EQ(print(KOR::appendKORUnitVectorElement(m_root, "X", "C", {1234567, 1.0 / 3, 100000}, true)),
			  "<X unit=\"C\">1.23457e+06 0.333333 100000 </X>");
	// an empty vector has an empty text child: opening and closing tag
	TiXmlElement * e = KOR::appendKORUnitVectorElement(m_root, "Empty", "", {});
	ASSERT_NE(e->FirstChild(), nullptr);
	EXPECT_EQ(print(e), "<KOR:UnitVector name=\"Empty\" unit=\"\"></KOR:UnitVector>");

	std::string name, unit;
	// Filled beforehand to show that reading an empty element clears the vector instead of leaving
	// the old values.
	std::vector<double> values = {9, 9};
	KOR::readKORUnitVectorElement(e, name, unit, values);
	EXPECT_EQ(name, "Empty");
	EXPECT_TRUE(values.empty());
}


TEST(XMLHelpers, UnitVectorRead) {
	TiXmlDocument doc;
	// The numbers are separated by a blank, a tab and a line break followed by a blank, with
	// another blank at the end. None of these may produce an additional value.
	ASSERT_EQ(parse(doc,
		"<Root>\n"
		"<KOR:UnitVector name=\"v\" unit=\"m\">1 2.5\t1e-07\n 4 </KOR:UnitVector>\n"
		"<X unit=\"s\">3</X>\n"
		"</Root>"), "");
	std::string name, unit;
	// Longer than the four values in the file, so the test fails if the reader overwrites entries
	// without shrinking the vector.
	std::vector<double> values = {7, 8, 9, 10, 11, 12};
	KOR::readKORUnitVectorElement(doc.RootElement()->FirstChildElement(), name, unit, values);
	EXPECT_EQ(name, "v");
	EXPECT_EQ(unit, "m");
	EXPECT_EQ(values, (std::vector<double>{1, 2.5, 1e-07, 4}));

	// keyword form leaves the name untouched
	name = "keep";
	// The keyword form does not require a "name" attribute, which <X> lacks. The flag has to match
	// the one used when writing.
	KOR::readKORUnitVectorElement(doc.RootElement()->FirstChildElement("X"), name, unit, values, true);
	EXPECT_EQ(name, "keep");
	EXPECT_EQ(unit, "s");
	EXPECT_EQ(values, (std::vector<double>{3}));
}


TEST_F(XMLHelpersTest, LinearSplineWritesAndReadsBack) {
	TiXmlElement * e = KOR::appendKORLinearSplineElement(m_root, "Curve", "linear", "C", {0, 10}, "---", {0.5, 0.75});
	// The second argument of print is the indentation depth, so the expected text starts with one
	// tab and the children have two.
	EXPECT_EQ(print(e, 1),
			  "\t<KOR:LinearSpline name=\"Curve\" interpolation=\"linear\">\n"
			  "\t\t<X unit=\"C\">0 10 </X>\n"
			  "\t\t<Y unit=\"---\">0.5 0.75 </Y>\n"
			  "\t</KOR:LinearSpline>");
	// An empty interpolation leaves the attribute out. The writer does not compare the lengths
	// either: no x values and one y value are written as given.
	EXPECT_EQ(print(KOR::appendKORLinearSplineElement(m_root, "Plain", "", "m", {}, "s", {1})),
			  "<KOR:LinearSpline name=\"Plain\">\n"
			  "\t<X unit=\"m\"></X>\n"
			  "\t<Y unit=\"s\">1 </Y>\n"
			  "</KOR:LinearSpline>");

	std::string name, interpolation, xUnit, yUnit;
	std::vector<double> x, y;
	KOR::readKORLinearSplineElement(e, name, interpolation, xUnit, x, yUnit, y);
	EXPECT_EQ(name, "Curve");
	EXPECT_EQ(interpolation, "linear");
	EXPECT_EQ(xUnit, "C");
	EXPECT_EQ(yUnit, "---");
	// Exact comparison is fine here because these values need no more than the six digits that
	// vectors are written with.
	EXPECT_EQ(x, (std::vector<double>{0, 10}));
	EXPECT_EQ(y, (std::vector<double>{0.5, 0.75}));
}


TEST(XMLHelpers, LinearSplineReadEdgeCases) {
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc,
		"<Root>\n"
		"<KOR:LinearSpline name=\"OnlyX\">\n"
		"  <X unit=\"C\">1 2</X>\n"
		"</KOR:LinearSpline>\n"
		"<KOR:LinearSpline name=\"Commented\" interpolation=\"\">\n"
		"  <X unit=\"C\">1 2</X>\n"
		"  <!-- a comment between the children -->\n"
		"  <Y unit=\"-\">3 4</Y>\n"
		"  <X unit=\"K\">5</X>\n"
		"</KOR:LinearSpline>\n"
		"</Root>"), "");
	const TiXmlElement * onlyX = doc.RootElement()->FirstChildElement();
	const TiXmlElement * commented = onlyX->NextSiblingElement();

	// only "X": accepted, the y outputs stay as the caller passed them; no interpolation empties it
	std::string name, interpolation = "spline", xUnit, yUnit = "callerY";
	// The 42 and "callerY" are markers that must come through the first call unchanged, because
	// that element has no "Y".
	std::vector<double> x, y = {42};
	KOR::readKORLinearSplineElement(onlyX, name, interpolation, xUnit, x, yUnit, y);
	EXPECT_EQ(name, "OnlyX");
	EXPECT_EQ(interpolation, "");
	EXPECT_EQ(x, (std::vector<double>{1, 2}));
	EXPECT_EQ(yUnit, "callerY");
	EXPECT_EQ(y, (std::vector<double>{42}));

	// comments are skipped; a repeated "X" overwrites the earlier one
	KOR::readKORLinearSplineElement(commented, name, interpolation, xUnit, x, yUnit, y);
	// The unit and the values are both taken from the second "X". Afterwards x holds one value and
	// y two, which this reader accepts; readKORLinearSplineParameterElement refuses unequal
	// lengths.
	EXPECT_EQ(xUnit, "K");
	EXPECT_EQ(x, (std::vector<double>{5}));
	EXPECT_EQ(yUnit, "-");
	EXPECT_EQ(y, (std::vector<double>{3, 4}));
}


TEST(XMLHelpers, LinearSplineParameterAcceptedForms) {
	TiXmlDocument doc;
	// The tag "Function" is freely chosen. This reader takes either values in "X" and "Y" or the
	// path of a file in "TSVFile", but not both.
	ASSERT_EQ(parse(doc,
		"<Root>\n"
		"<Function name=\"Values\" interpolation=\"linear\"><X unit=\"C\">1 2</X><Y unit=\"-\">3 4</Y></Function>\n"
		"<Function name=\"File\"><TSVFile>${Project Directory}/data.tsv</TSVFile></Function>\n"
		"</Root>"), "");
	const TiXmlElement * values = doc.RootElement()->FirstChildElement();

	std::string name, interpolation, xUnit, yUnit, path;
	std::vector<double> x, y;
	KOR::readKORLinearSplineParameterElement(values, name, interpolation, xUnit, x, yUnit, y, path);
	EXPECT_EQ(name, "Values");
	EXPECT_EQ(interpolation, "linear");
	EXPECT_EQ(x, (std::vector<double>{1, 2}));
	EXPECT_EQ(y, (std::vector<double>{3, 4}));
	EXPECT_EQ(path, "");

	// A spline reader may leave the outputs of a missing child as they were, as the test before
	// shows, so the vectors are emptied to keep the first function's values out of the second
	// call.
	x.clear();
	y.clear();
	KOR::readKORLinearSplineParameterElement(values->NextSiblingElement(), name, interpolation, xUnit, x, yUnit, y,
											 path);
	EXPECT_EQ(name, "File");
	EXPECT_EQ(interpolation, "");
	// The path comes back exactly as it stands in the file: the placeholder is not replaced and
	// the file is not opened.
	EXPECT_EQ(path, "${Project Directory}/data.tsv");
}


// *** Points and dates ***

TEST_F(XMLHelpersTest, Point3DWritesAndReadsBack) {
	// An id of 0 and an empty hint are the defaults and are not written.
	TiXmlElement * plain = KOR::appendKORPoint3DElement(m_root, 0, "", 1.5, 0, -2);
	EXPECT_EQ(print(plain), "<KOR:Point3D>1.5 0 -2</KOR:Point3D>");
	EXPECT_EQ(print(KOR::appendKORPoint3DElement(m_root, 3, "corner", 1234567, 1.0 / 3, 1e-9)),
			  "<KOR:Point3D id=\"3\" hint=\"corner\">1.23457e+06 0.333333 1e-09</KOR:Point3D>");
	// ids above 2147483647 are written as negative numbers and read back to the same id
	TiXmlElement * big = KOR::appendKORPoint3DElement(m_root, 4294967295u, "", 1, 2, 3);
	EXPECT_EQ(print(big), "<KOR:Point3D id=\"-1\">1 2 3</KOR:Point3D>");

	// Both start with other values because the reader must reset them: a missing id gives 0 and a
	// missing hint an empty string. The date reader differs and keeps the caller's value for a
	// missing "languageFormat".
	unsigned int id = 99;
	std::string hint = "old";
	double x = 0, y = 0, z = 0;
	KOR::readKORPoint3DElement(plain, id, hint, x, y, z);
	EXPECT_EQ(id, 0u);
	EXPECT_EQ(hint, "");
	EXPECT_EQ(x, 1.5);
	EXPECT_EQ(y, 0);
	EXPECT_EQ(z, -2);

	KOR::readKORPoint3DElement(big, id, hint, x, y, z);
	EXPECT_EQ(id, 4294967295u);
	// The first id that no longer fits a signed 32-bit integer, which makes it the edge where the
	// change to negative numbers begins.
	TiXmlElement * min = KOR::appendKORPoint3DElement(m_root, 2147483648u, "", 1, 2, 3);
	KOR::readKORPoint3DElement(min, id, hint, x, y, z);
	EXPECT_EQ(id, 2147483648u);
}


TEST(XMLHelpers, Point3DReadLenientForms) {
	// blanks and line breaks around the numbers are no part of them; the numbers are read whole
	TiXmlDocument doc;
	// The id " 12 " is accepted with blanks on both sides, while " 12abc" is refused in the table
	// of malformed elements.
	ASSERT_EQ(parse(doc,
		"<Root>\n"
		"<KOR:Point3D id=\" 12 \" hint=\"h\">1 2 3</KOR:Point3D>\n"
		"<KOR:Point3D>\n\t-1e3\t2.5\n 7 </KOR:Point3D>\n"
		"</Root>"), "");
	const TiXmlElement * first = doc.RootElement()->FirstChildElement();
	unsigned int id = 0;
	std::string hint;
	double x = 0, y = 0, z = 0;
	KOR::readKORPoint3DElement(first, id, hint, x, y, z);
	EXPECT_EQ(id, 12u);
	EXPECT_EQ(hint, "h");
	EXPECT_EQ(x, 1);
	EXPECT_EQ(y, 2);
	EXPECT_EQ(z, 3);
	KOR::readKORPoint3DElement(first->NextSiblingElement(), id, hint, x, y, z);
	// The id was 12 after the first point, so 0 shows that the missing attribute resets it.
	EXPECT_EQ(id, 0u);
	EXPECT_EQ(x, -1000);
	EXPECT_EQ(y, 2.5);
	EXPECT_EQ(z, 7);
}


TEST_F(XMLHelpersTest, DateWritesAndReadsBack) {
	TiXmlElement * e = KOR::appendKORDateElement(m_root, "Start", "en", "01.02. 10:00");
	EXPECT_EQ(print(e), "<KOR:Date name=\"Start\" languageFormat=\"en\">01.02. 10:00</KOR:Date>");
	// In the keyword form "End" is the tag. The empty language format is left out, yet the empty
	// date still gives separate opening and closing tags.
	TiXmlElement * kw = KOR::appendKORDateElement(m_root, "End", "", "", true);
	EXPECT_EQ(print(kw), "<End></End>");

	std::string name, format, date;
	KOR::readKORDateElement(e, name, format, date);
	EXPECT_EQ(name, "Start");
	EXPECT_EQ(format, "en");
	EXPECT_EQ(date, "01.02. 10:00");

	// keyword form: name untouched; no "languageFormat": the caller's value stays
	name = "keep";
	format = "de";
	date = "x";
	KOR::readKORDateElement(kw, name, format, date, true);
	EXPECT_EQ(name, "keep");
	EXPECT_EQ(format, "de");
	EXPECT_EQ(date, "");
}


// *** Malformed elements ***

TEST(XMLHelpers, MalformedElementsGiveLineNumberedMessages) {
	// Every element under test starts on line 3 of its document; children on line 4 or later.
	using Reader = std::function<void(const TiXmlElement *)>;
	// Each row pairs a snippet with the reader to apply and the complete message expected from it.
	struct Case {
		const char *	xml;		// content from line 3
		Reader			read;		// called with the first child element of the root
		const char *	message;
	};

	// Scratch outputs shared by the readers below, which capture them by reference. Their values
	// are never checked, so what an earlier row leaves behind matters only where a reader looks at
	// it.
	std::string name, unit, interpolation, xUnit, yUnit, path, text, value;
	std::vector<double> x, y;
	double d = 0;
	unsigned int id = 0;
	const Reader single = [&](const TiXmlElement * e) { KOR::readSingleAttributeElement(e, "name", value, text); };
	// Here the element under test is the parent, and the missing "Reference" is reported with the
	// parent's line.
	const Reader child = [&](const TiXmlElement * e) { KOR::readSingleAttributeElement(e, "Reference", "unit", value, text); };
	const Reader param = [&](const TiXmlElement * e) { KOR::readKORParameterElement(e, name, unit, d); };
	const Reader vector = [&](const TiXmlElement * e) { KOR::readKORUnitVectorElement(e, name, unit, x); };
	const Reader vectorKw = [&](const TiXmlElement * e) { KOR::readKORUnitVectorElement(e, name, unit, x, true); };
	const Reader spline = [&](const TiXmlElement * e) {
		// Emptied before each call because a missing child can leave its vector unchanged, and
		// values from an earlier row would then mix with this one.
		x.clear(); y.clear();
		KOR::readKORLinearSplineElement(e, name, interpolation, xUnit, x, yUnit, y);
	};
	const Reader splinePara = [&](const TiXmlElement * e) {
		// The path is emptied too, since this reader judges which of the values and the file are
		// present, and a leftover path must not take part in that.
		x.clear(); y.clear(); path.clear();
		KOR::readKORLinearSplineParameterElement(e, name, interpolation, xUnit, x, yUnit, y, path);
	};
	// All three coordinates go into the same variable, as only the message is of interest.
	const Reader point = [&](const TiXmlElement * e) { KOR::readKORPoint3DElement(e, id, text, d, d, d); };
	const Reader date = [&](const TiXmlElement * e) { KOR::readKORDateElement(e, name, value, text); };

	// Some rows set less obvious rules. Errors inside a spline carry the line of the child, not of
	// the spline. Empty "X" and "Y" elements count as absent, so they give the same message as no
	// children at all. A "Y" without "X" is reported as a length mismatch even when a "TSVFile" is
	// present. The id 4294967296 is one more than 32 bits can hold and is refused instead of
	// wrapping to 0. Missing attributes are reported with the fixed name KOR:Parameter, even for
	// an element called "T".
	const Case cases[] = {
		{ "<KOR:Flag>1</KOR:Flag>", single,
		  "Error in XML file, line 3: Missing 'name' attribute in element." },
		{ "<Material>\n<Other/>\n</Material>", child,
		  "Error in XML file, line 3: Missing child element 'Reference'." },
		{ "<KOR:Parameter unit=\"C\">1</KOR:Parameter>", param,
		  "Error in XML file, line 3: Missing 'name' attribute in KOR:Parameter element." },
		{ "<KOR:Parameter name=\"T\">1</KOR:Parameter>", param,
		  "Error in XML file, line 3: Missing 'unit' attribute in KOR:Parameter element." },
		{ "<T unit=\"C\">1</T>", param,
		  "Error in XML file, line 3: Missing 'name' attribute in KOR:Parameter element." },
		// a value is read whole, and a number beyond the double range would silently become infinity
		{ "<KOR:Parameter name=\"T\" unit=\"C\">abc</KOR:Parameter>", param,
		  "Cannot read 'abc' as a number in parameter 'T' (line 3)." },
		{ "<KOR:Parameter name=\"T\" unit=\"C\"></KOR:Parameter>", param,
		  "Cannot read '' as a number in parameter 'T' (line 3)." },
		{ "<KOR:Parameter name=\"T\" unit=\"C\">36 5</KOR:Parameter>", param,
		  "Cannot read '36 5' as a number in parameter 'T' (line 3)." },
		{ "<KOR:Parameter name=\"T\" unit=\"C\">25abc</KOR:Parameter>", param,
		  "Cannot read '25abc' as a number in parameter 'T' (line 3)." },
		{ "<KOR:Parameter name=\"T\" unit=\"C\">3,65e2</KOR:Parameter>", param,
		  "Cannot read '3,65e2' as a number in parameter 'T' (line 3)." },
		{ "<KOR:Parameter name=\"T\" unit=\"C\">1e400</KOR:Parameter>", param,
		  "Cannot read '1e400' as a number in parameter 'T' (line 3): it lies beyond the range of double values." },
		{ "<KOR:UnitVector name=\"v\" unit=\"m\">1 -1e400 3</KOR:UnitVector>", vector,
		  "Error in XML file, line 3: '-1e400' at character pos #2 lies beyond the range of double values." },
		{ "<KOR:UnitVector name=\"v\" unit=\"m\">1 2abc 3</KOR:UnitVector>", vector,
		  "Error in XML file, line 3: '2abc' at character pos #2 is not a valid number." },
		{ "<KOR:UnitVector unit=\"m\">1</KOR:UnitVector>", vector,
		  "Error in XML file, line 3: Missing 'name' attribute in KOR:UnitVector element." },
		{ "<KOR:UnitVector name=\"v\">1</KOR:UnitVector>", vector,
		  "Error in XML file, line 3: Missing 'unit' attribute in KOR:UnitVector element." },
		{ "<X>1</X>", vectorKw,
		  "Error in XML file, line 3: Missing 'unit' attribute in KOR:UnitVector element." },
		{ "<KOR:UnitVector name=\"v\" unit=\"m\">1 x2 3</KOR:UnitVector>", vector,
		  "Error in XML file, line 3: 'x2' at character pos #2 is not a valid number." },
		{ "<KOR:LinearSpline><X unit=\"m\">1</X></KOR:LinearSpline>", spline,
		  "Error in XML file, line 3: Missing 'name' attribute in KOR:LinearSpline element." },
		{ "<KOR:LinearSpline name=\"s\">\n<X unit=\"m\">1</X>\n<Z unit=\"m\">1</Z>\n</KOR:LinearSpline>", spline,
		  "Error in XML file, line 5: Undefined child element 'Z' in KOR:LinearSpline element, should be either X or Y." },
		{ "<KOR:LinearSpline name=\"s\">\n<TSVFile>a.tsv</TSVFile>\n</KOR:LinearSpline>", spline,
		  "Error in XML file, line 4: Undefined child element 'TSVFile' in KOR:LinearSpline element, should be either X or Y." },
		{ "<KOR:LinearSpline name=\"s\">\n<X unit=\"m\">1</X>\n<Y>1</Y>\n</KOR:LinearSpline>", spline,
		  "Error in XML file, line 5: Missing 'unit' attribute in KOR:UnitVector element." },
		{ "<KOR:LinearSpline name=\"s\">\n<X unit=\"m\">1 2</X>\n<Y unit=\"m\">1 ?</Y>\n</KOR:LinearSpline>", spline,
		  "Error in XML file, line 5: '?' at character pos #2 is not a valid number." },
		{ "<F><X unit=\"m\">1</X><Y unit=\"m\">1</Y></F>", splinePara,
		  "Error in XML file, line 3: Missing 'name' attribute in linear spline element." },
		{ "<F name=\"f\">\n<X unit=\"m\">1</X>\n<Q/>\n</F>", splinePara,
		  "Error in XML file, line 5: Undefined child element 'Q' in linear spline element, should be either 'X', 'Y' or 'TSVFile'." },
		{ "<F name=\"f\">\n<TSVFile></TSVFile>\n</F>", splinePara,
		  "Error in XML file, line 4: Missing 'TSVFile' element" },
		{ "<F name=\"f\"></F>", splinePara,
		  "Error in XML file, line 3: Expected either X and Y, or TSVFile tag within linear spline element." },
		{ "<F name=\"f\"><X unit=\"m\"></X><Y unit=\"m\"></Y></F>", splinePara,
		  "Error in XML file, line 3: Expected either X and Y, or TSVFile tag within linear spline element." },
		{ "<F name=\"f\"><X unit=\"m\">1</X><Y unit=\"m\">2</Y><TSVFile>a.tsv</TSVFile></F>", splinePara,
		  "Error in XML file, line 3: Either X and Y, or TSVFile tag must be defined within linear spline element, bot not both." },
		{ "<F name=\"f\"><X unit=\"m\">1 2</X><Y unit=\"m\">2</Y></F>", splinePara,
		  "Error in XML file, line 3: X and Y vectors in linear spline element must be both present and have the same number of values." },
		{ "<F name=\"f\"><Y unit=\"m\">2</Y><TSVFile>a.tsv</TSVFile></F>", splinePara,
		  "Error in XML file, line 3: X and Y vectors in linear spline element must be both present and have the same number of values." },
		{ "<F name=\"f\"><X unit=\"m\">2</X></F>", splinePara,
		  "Error in XML file, line 3: X and Y vectors in linear spline element must be both present and have the same number of values." },
		{ "<KOR:Point3D id=\"abc\">1 2 3</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid integer value 'abc' for 'id' attribute in KOR:Point3D element." },
		{ "<KOR:Point3D id=\"\">1 2 3</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid integer value '' for 'id' attribute in KOR:Point3D element." },
		{ "<KOR:Point3D>1 2</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid value/encoding '1 2' of KOR:Point3D value." },
		{ "<KOR:Point3D>1,5 2 3</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid value/encoding '1,5 2 3' of KOR:Point3D value." },
		{ "<KOR:Point3D>1 2 3 4</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid value/encoding '1 2 3 4' of KOR:Point3D value." },
		{ "<KOR:Point3D>1 2 3abc</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid value/encoding '1 2 3abc' of KOR:Point3D value." },
		{ "<KOR:Point3D id=\" 12abc\">1 2 3</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid integer value ' 12abc' for 'id' attribute in KOR:Point3D element." },
		{ "<KOR:Point3D id=\"4294967296\">1 2 3</KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid integer value '4294967296' for 'id' attribute in KOR:Point3D element." },
		{ "<KOR:Point3D></KOR:Point3D>", point,
		  "Error in XML file, line 3: Invalid value/encoding '' of KOR:Point3D value." },
		{ "<KOR:Date>2024</KOR:Date>", date,
		  "Error in XML file, line 3: Missing 'name' attribute in KOR:Date element." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, std::string("<?xml version=\"1.0\" ?>\n<Root>\n") + c.xml + "\n</Root>\n"), "");
		EXPECT_EQ(xmltest::errorTextOf([&] { c.read(doc.RootElement()->FirstChildElement()); }), c.message);
	}

	// elements built in memory report line 0
	TiXmlElement e("KOR:Parameter");
	EXPECT_EQ(runtimeErrorOf([&] { param(&e); }),
			  "Error in XML file, line 0: Missing 'name' attribute in KOR:Parameter element.");
}
