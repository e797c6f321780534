/*
 * Checks how number vectors and rotation matrices are written as the text of one element, and how
 * vectors are read back. Most cases append to a root element on the stack, which owns the new
 * children, and compare the printed form. The reading cases also parse literal XML, because the
 * error messages name the line of the element. A vector variable is often reused on purpose, to
 * show what reading does to its former contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_XMLVectorElements.h>

#include "XMLTestUtils.h"

using xmltest::parse;
using xmltest::print;
using xmltest::runtimeErrorOf;

TEST(XMLVectorElements, WriteForms) {
	TiXmlElement root("Root");
	// Doubles are written with six significant digits, so 1234567 becomes 1.23457e+06; every
	// number is followed by a blank, the last one too.
	EXPECT_EQ(print(KOR::appendKORVectorElement(&root, "D", std::vector<double>{1, 1234567, 1.0 / 3, -0.5})),
			  "<D>1 1.23457e+06 0.333333 -0.5 </D>");
	EXPECT_EQ(print(KOR::appendKORVectorElement(&root, "U", std::vector<unsigned int>{0, 7, 4294967295u})),
			  "<U>0 7 4294967295 </U>");
	// The smallest int is spelled as a difference because 2147483648 does not fit an int before
	// the minus is applied.
	EXPECT_EQ(print(KOR::appendKORVectorElement(&root, "I", std::vector<int>{-2147483647 - 1, 0, 12})),
			  "<I>-2147483648 0 12 </I>");
	// an empty vector still has its (empty) text child
	TiXmlElement * empty = KOR::appendKORVectorElement(&root, "E", std::vector<int>());
	ASSERT_NE(empty->FirstChild(), nullptr);
	EXPECT_EQ(print(empty), "<E></E>");
	EXPECT_EQ(root.LastChild(), empty);
	EXPECT_EQ(KOR::appendKORVectorElement(nullptr, "E", std::vector<double>{1}), nullptr);
}


TEST(XMLVectorElements, ReadBack) {
	TiXmlElement root("Root");
	std::vector<double> d = {5};
	KOR::readKORVectorElement(KOR::appendKORVectorElement(&root, "D", std::vector<double>{1, 1234567}), d);
	// The former 5 is replaced, not kept in front, and the rounding on writing shows: 1.23457e+06
	// reads back as 1234570.
	EXPECT_EQ(d, (std::vector<double>{1, 1234570}));
	std::vector<unsigned int> u;
	KOR::readKORVectorElement(KOR::appendKORVectorElement(&root, "U", std::vector<unsigned int>{0, 4294967295u}), u);
	EXPECT_EQ(u, (std::vector<unsigned int>{0, 4294967295u}));
	std::vector<int> i = {1, 2, 3};
	KOR::readKORVectorElement(KOR::appendKORVectorElement(&root, "I", std::vector<int>()), i);
	EXPECT_TRUE(i.empty());

	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, "<Root>\n<V>\n\t1\t2.5e1\n 12 -3 </V>\n<I>\n\t1\t+2\n 12 -3 </I>\n<W/>\n</Root>"), "");
	KOR::readKORVectorElement(doc.RootElement()->FirstChildElement("V"), d);
	EXPECT_EQ(d, (std::vector<double>{1, 25, 12, -3}));
	KOR::readKORVectorElement(doc.RootElement()->FirstChildElement("I"), i);
	EXPECT_EQ(i, (std::vector<int>{1, 2, 12, -3}));
	// Filled again first, so that the empty result proves that an element without a text child
	// clears the vector.
	d = {1};
	KOR::readKORVectorElement(doc.RootElement()->FirstChildElement("W"), d);
	EXPECT_TRUE(d.empty());
}


TEST(XMLVectorElements, ReadErrorsKeepNumbersBefore) {
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, "<Root>\n\n<V>1 word 3</V>\n<N>4 -x</N>\n</Root>"), "");
	const TiXmlElement * v = doc.RootElement()->FirstChildElement("V");
	const TiXmlElement * n = doc.RootElement()->FirstChildElement("N");

	std::vector<double> d;
	// The numbers before the bad token stay in the vector, and the 3 behind it is not read.
	EXPECT_EQ(runtimeErrorOf([&] { KOR::readKORVectorElement(v, d); }),
			  "Error in XML file, line 3: Invalid floating point value 'word' in vector.");
	EXPECT_EQ(d, (std::vector<double>{1}));
	std::vector<unsigned int> u;
	EXPECT_EQ(runtimeErrorOf([&] { KOR::readKORVectorElement(v, u); }),
			  "Error in XML file, line 3: Invalid unsigned integer value 'word' in vector.");
	EXPECT_EQ(u, (std::vector<unsigned int>{1}));
	std::vector<int> i;
	EXPECT_EQ(runtimeErrorOf([&] { KOR::readKORVectorElement(n, i); }),
			  "Error in XML file, line 4: Invalid integer value '-x' in vector.");
	EXPECT_EQ(i, (std::vector<int>{4}));

	// every token is read whole: no number is cut out of one that only begins like it
	ASSERT_EQ(parse(doc, "<Root>\n<V>1 12abc</V>\n<I>1 2.5e1</I>\n<U>1 -1</U>\n</Root>"), "");
	EXPECT_EQ(runtimeErrorOf([&] { KOR::readKORVectorElement(doc.RootElement()->FirstChildElement("V"), d); }),
			  "Error in XML file, line 2: Invalid floating point value '12abc' in vector.");
	// The same token 2.5e1 is valid for doubles, where it gives 25.
	EXPECT_EQ(runtimeErrorOf([&] { KOR::readKORVectorElement(doc.RootElement()->FirstChildElement("I"), i); }),
			  "Error in XML file, line 3: Invalid integer value '2.5e1' in vector.");
	// A negative number is refused, not wrapped to 4294967295.
	EXPECT_EQ(runtimeErrorOf([&] { KOR::readKORVectorElement(doc.RootElement()->FirstChildElement("U"), u); }),
			  "Error in XML file, line 4: Invalid unsigned integer value '-1' in vector.");
}


TEST(XMLVectorElements, RotationMatrix) {
	TiXmlElement root("Assignment");
	// With the ID 0 no elementID attribute is written; -12 and 3 below do get one. The rows are
	// joined into one list, so their lengths may differ and a row may be empty.
	EXPECT_EQ(print(KOR::appendKORRotationMatrixElement(&root, "RotationMatrixInstance", 0,
														{{1, 0, 0}, {0, 0.5, -0.5}, {0, 0.5, 0.5}})),
			  "<RotationMatrixInstance>1 0 0 0 0.5 -0.5 0 0.5 0.5 </RotationMatrixInstance>");
	EXPECT_EQ(print(KOR::appendKORRotationMatrixElement(&root, "M", -12, {{1, 2}, {}, {1234567}})),
			  "<M elementID=\"-12\">1 2 1234567 </M>");		// as many digits as the value needs
	EXPECT_EQ(print(KOR::appendKORRotationMatrixElement(&root, "Empty", 3, {})), "<Empty elementID=\"3\"></Empty>");
	EXPECT_EQ(KOR::appendKORRotationMatrixElement(nullptr, "M", 1, {{1}}), nullptr);
}
