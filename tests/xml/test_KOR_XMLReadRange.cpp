/*
 * Checks KOR::read_range_XML, which turns an element and its following siblings into entries at
 * the end of a container. Entry is the probe: its readXML() takes one attribute and throws for
 * chosen values, so the XML alone decides where and how reading fails. values() reduces a list to
 * its texts, so that contents and order are compared in one step. The lines in the expected
 * messages follow from the line feeds in the XML literals, so a changed literal shifts them.
 */
#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLReadRange.h>

#include "XMLTestUtils.h"

using xmltest::parse;

namespace {

/*! List entry: reads the attribute "v"; "kor" throws a KOR::Exception with two entries,
	"std" a standard exception, "xml" the layer's runtime error.
*/
struct Entry {
	void readXML(const TiXmlElement * element) {
		std::string text;
		KOR::readSingleAttributeElement(element, "v", m_value, text, false);
		if (m_value == "kor") {
			KOR::Exception inner("Invalid value.", "[Entry::check]");
			throw KOR::Exception(inner, "Error reading entry element.", "[Entry::readXML]");
		}
		if (m_value == "std")
			throw std::logic_error("logic failed.");
	}
	std::string m_value;
};

std::vector<std::string> values(const std::vector<Entry> & list) {
	std::vector<std::string> v;
	for (const Entry & e : list)
		v.push_back(e.m_value);
	return v;
}

} // namespace


TEST(XMLReadRange, ReadsFirstAndAllFollowingSiblingElements) {
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc,
		"<List>\n"
		"<Before v=\"skipped\"/>\n"
		"<Entry v=\"a\"/>\n"
		"<!-- comment -->\n"
		"<Other v=\"b\">text</Other>\n"
		"<Entry v=\"c\"/>\n"
		"</List>"), "");
	// The range begins at the element passed in, so "Before" is left out, while "Other" is read
	// although its name differs. The comment node between them yields no entry.
	const TiXmlElement * first = doc.RootElement()->FirstChildElement("Entry");

	std::vector<Entry> list(1);
	list[0].m_value = "existing";
	KOR::read_range_XML(first, list);
	EXPECT_EQ(values(list), (std::vector<std::string>{"existing", "a", "b", "c"}));

	KOR::read_range_XML(nullptr, list);
	EXPECT_EQ(list.size(), 4u);

	// Starting at "Before" instead gives four entries (skipped, a, b, c), here in a std::list.
	std::list<Entry> other;
	KOR::read_range_XML(doc.RootElement()->FirstChildElement(), other);
	EXPECT_EQ(other.size(), 4u);
}


TEST(XMLReadRange, ErrorsNameEntryAndLine) {
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc,
		"<List>\n"
		"<Entry v=\"a\"/>\n"
		"<Entry v=\"b\"/>\n"
		"<Entry v=\"kor\"/>\n"
		"<Entry v=\"std\"/>\n"
		"<Entry/>\n"
		"</List>"), "");
	const TiXmlElement * first = doc.RootElement()->FirstChildElement();
	const TiXmlElement * stdEntry = first->NextSiblingElement()->NextSiblingElement()->NextSiblingElement();
	const TiXmlElement * bareEntry = stdEntry->NextSiblingElement();

	// a KOR::Exception is chained; the entry number counts entries already in the list
	std::vector<Entry> list(2);
	try {
		KOR::read_range_XML(first, list);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		ASSERT_EQ(ex.messages().size(), 3u);
		EXPECT_EQ(ex.messages().front().m_what, "Invalid value.");
		EXPECT_STREQ(ex.what(), "Error reading entry 5! Please check line: 4.");
		EXPECT_STREQ(ex.location(), "[read_range_XML]");
	}
	// The failing entry is not kept, but those read before it stay.
	EXPECT_EQ(values(list), (std::vector<std::string>{"", "", "a", "b"}));

	// any other standard exception starts a new stack
	list.clear();
	try {
		KOR::read_range_XML(stdEntry, list);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		ASSERT_EQ(ex.messages().size(), 1u);
		EXPECT_STREQ(ex.what(), "Error reading entry 1: logic failed. Please check line: 5.");
		EXPECT_STREQ(ex.location(), "[read_range_XML]");
	}
	EXPECT_TRUE(list.empty());

	// the layer's own runtime errors carry their line already
	list.clear();
	try {
		KOR::read_range_XML(bareEntry, list);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		ASSERT_EQ(ex.messages().size(), 1u);
		EXPECT_STREQ(ex.what(), "Error reading entry 1: Error in XML file, line 6: Missing 'v' attribute in "
								"element. Please check line: 6.");
	}
}
