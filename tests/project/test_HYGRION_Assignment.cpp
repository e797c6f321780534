/*
 * Pins down how an Assignment, alone or in an Assignments list, is read from XML, checked against
 * a grid, changed and written back. Most tests compare complete texts, so a changed blank, digit
 * or message makes them fail. Errors are compared as a stack of strings, innermost cause first,
 * with each outer layer adding its own entry behind it. Small helpers build the grid, the matrices
 * and the written XML, and every test creates its own objects, so the tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_matrix.h>

#include <HYGRION_Assignments.h>
#include <HYGRION_Constants.h>
#include <HYGRION_Disc.h>

#include "AssignmentTestUtils.h"
#include "SectionTestUtils.h"

using HYGRION::Assignment;
using HYGRION::Assignments;

using projtest::assignment;

namespace {

// Runs writeXML on an element supplied by ptest::written and returns the resulting text, whose
// root is R. An exception from writeXML is not caught here; the constructor test relies on that
// when it wraps this call in ptest::stackOf.
std::string writtenAssignment(const Assignment & a, bool complete) {
	return ptest::written([&](TiXmlElement * r) { a.writeXML(r, complete); });
}

/*! A grid of nx columns, ny rows and nz slices of 0.1 m. */
HYGRION::Disc grid(unsigned int nx, unsigned int ny, unsigned int nz) {
	HYGRION::Disc d;
	// The counts decide which indices are valid: with nx = 10 the range check accepts x indices 0
	// to 9.
	d.m_xSteps.set(nx, 0.1, "m");
	d.m_ySteps.set(ny, 0.1, "m");
	d.m_zSteps.set(nz, 0.1, "m");
	return d;
}

// Builds a matrix whose entry [r][c] is data[r][c]. At least one row is needed, because the column
// count comes from data[0], and no row may be longer than the first one.
KOR::matrix<double> matrix(const std::vector<std::vector<double> > & data) {
	// The constructor takes the column count first and the row count second, the reverse of the
	// index order in m[r][c].
	KOR::matrix<double> m(static_cast<unsigned int>(data[0].size()), static_cast<unsigned int>(data.size()));
	for (unsigned int r = 0; r < data.size(); ++r)
		for (unsigned int c = 0; c < data[r].size(); ++c)
			m[r][c] = data[r][c];
	return m;
}

} // namespace


TEST(Assignment, Constructors) {
	const Assignment a;
	// NUM_ST marks a type that has not been set; writing in this state fails further down.
	EXPECT_EQ(a.m_type, Assignment::NUM_ST);
	for (unsigned int v : { a.m_range.x1, a.m_range.y1, a.m_range.z1, a.m_range.x2, a.m_range.y2, a.m_range.z2 })
		EXPECT_EQ(v, HYGRION::UNUSED_ELEMENT_NR);
	EXPECT_EQ(a.m_mapping, Assignment::AIT_UUU);
	EXPECT_TRUE(a.m_rotationMatrices.empty());
	EXPECT_EQ(a.m_x, 0.0);
	const Assignment b(Assignment::ST_OUTPUT);
	EXPECT_EQ(b.m_type, Assignment::ST_OUTPUT);
	// Unlike the default constructor, the one taking a type leaves a zero range, not unused
	// indices. The text has four numbers because toString leaves out z when both z indices are 0;
	// a range with z2 = 1 prints as '0 0 0 0 0 1'.
	EXPECT_EQ(b.m_range.toString(), "0 0 0 0");
	// an assignment whose type was never set cannot be written
	EXPECT_EQ(ptest::stackOf([&]() { writtenAssignment(a, false); }).size(), 1u);
	// The exception is caught inside the lambda so that the root can still be printed. The bare
	// root shows that the type is checked before anything is appended to the parent.
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { try { a.writeXML(r, false); } catch (...) {} }), "<R />");
}


TEST(Assignment, ReadAndWrite) {
	Assignment a;
	ptest::readRoot(a, R"(<Assignment type="Material" location="Element">
		<Reference>Brick</Reference>
		<Name>outer leaf</Name>
		<Range>0 0 9 4</Range>
	</Assignment>)");
	EXPECT_EQ(a.m_type, Assignment::ST_MATERIAL);
	EXPECT_EQ(a.m_location, Assignment::SL_ELEMENT);
	EXPECT_EQ(a.m_referenceName, "Brick");
	EXPECT_EQ(a.m_assignmentName, "outer leaf");
	// Four numbers in the XML are x1 y1 x2 y2; both z indices become 0, which only the formatted
	// text shows.
	EXPECT_EQ(a.m_range.formattedString(), "[0, 0, 0] - [9, 4, 0]");
	// the older "Name" is written as "AssignmentName"; UUU is written only with 'complete';
	// the empty comment in front of every assignment prints as an empty line
	EXPECT_EQ(writtenAssignment(a, false), R"(<R>

	<Assignment type="Material" location="Element">
		<Reference>Brick</Reference>
		<AssignmentName>outer leaf</AssignmentName>
		<Range>0 0 9 4</Range>
	</Assignment>
</R>)");
	EXPECT_EQ(writtenAssignment(a, true), R"(<R>

	<Assignment type="Material" location="Element">
		<Reference>Brick</Reference>
		<AssignmentName>outer leaf</AssignmentName>
		<Mapping>UUU</Mapping>
		<Range>0 0 9 4</Range>
	</Assignment>
</R>)");

	// a point assignment writes its point and no range; the point's id and hint are dropped
	Assignment p;
	// The attributes id and hint are present only to show that reading accepts them. They must not
	// reappear in the text compared below.
	ptest::readRoot(p, R"(<Assignment type="Output" location="Coordinate">
		<Reference>T probe</Reference>
		<KOR:Point3D id="4" hint="corner">0.25 1.5 0</KOR:Point3D>
	</Assignment>)");
	EXPECT_EQ(p.m_x, 0.25);
	EXPECT_EQ(p.m_y, 1.5);
	// Even with 'complete' set there is neither a mapping nor a range here, since the type is
	// Output and the location is a coordinate.
	EXPECT_EQ(writtenAssignment(p, true), R"(<R>

	<Assignment type="Output" location="Coordinate">
		<Reference>T probe</Reference>
		<KOR:Point3D>0.25 1.5 0</KOR:Point3D>
	</Assignment>
</R>)");

	// mappings belong to material assignments: other types never write one
	Assignment i;
	// The mapping is read and stored whatever the type is; it gets lost only on writing. A read
	// and write cycle therefore does not keep VVV for an interface, while the empty Reference
	// survives as an empty element.
	ptest::readRoot(i, R"(<Assignment type="Interface" location="Left"><Reference /><Mapping>VVV</Mapping><Range>0 0 0 4</Range></Assignment>)");
	EXPECT_EQ(i.m_mapping, Assignment::AIT_VVV);
	EXPECT_EQ(i.m_referenceName, "");
	EXPECT_EQ(writtenAssignment(i, true), R"(<R>

	<Assignment type="Interface" location="Left">
		<Reference />
		<Range>0 0 0 4</Range>
	</Assignment>
</R>)");
}


TEST(Assignment, UserRotationMatrices) {
	Assignment a;
	ptest::readRoot(a, R"(<Assignment type="Material" location="Element">
		<Reference>Wood</Reference>
		<Mapping>UserMatrix</Mapping>
		<DirectionRotationMatrix>
			<RotationMatrixInstance elementID="12">[1,0,0;0,1,0;0,0,1]</RotationMatrixInstance>
			<RotationMatrixInstance elementID="3">[0,1,;1,,;0,0,1]</RotationMatrixInstance>
			<RotationMatrixInstance elementID="12">[1,,;0,0.5,-0.5;0,0.5,0.5]</RotationMatrixInstance>
		</DirectionRotationMatrix>
		<Range>0 0 1 0</Range>
	</Assignment>)");
	// Three instances give two entries because element 12 occurs twice. The assertion stops the
	// test here if the count is wrong, before at(12) is reached.
	ASSERT_EQ(a.m_rotationMatrices.size(), 2u);
	// the later instance for element 12 wins; text row i, position j is entry [j][i]
	const KOR::matrix<double> & m12 = a.m_rotationMatrices.at(12);
	// Traced for one value: -0.5 stands in the second text row at the third position, so i = 1 and
	// j = 2, and it ends up in entry [2][1].
	EXPECT_EQ(m12, matrix({ { 1, 0, 0 }, { 0, 0.5, 0.5 }, { 0, -0.5, 0.5 } }));
	// Instances are written by ascending element number, not in reading order: 3 comes before 12
	// although 12 was read first. The number is compared as a value, since sorting as text would
	// put 12 in front.
	EXPECT_EQ(writtenAssignment(a, false), R"(<R>

	<Assignment type="Material" location="Element">
		<Reference>Wood</Reference>
		<Mapping>UserMatrix</Mapping>
		<DirectionRotationMatrix>
			<RotationMatrixInstance elementID="3">[0,1,;1,,;0,0,1]</RotationMatrixInstance>
			<RotationMatrixInstance elementID="12">[1,,;0,0.5,-0.5;0,0.5,0.5]</RotationMatrixInstance>
		</DirectionRotationMatrix>
		<Range>0 0 1 0</Range>
	</Assignment>
</R>)");

	// an empty matrix has no text that could be read again: it is left out
	a.m_rotationMatrices[5] = KOR::matrix<double>();
	// Key 5 lies between 3 and 12, so finding 12 in the output also shows that the skipped matrix
	// does not end the writing of those behind it.
	const std::string withEmpty = writtenAssignment(a, false);
	EXPECT_EQ(withEmpty.find("elementID=\"5\""), std::string::npos) << withEmpty;
	EXPECT_NE(withEmpty.find("elementID=\"12\""), std::string::npos) << withEmpty;

	// UserMatrix without matrices writes the mapping only
	a.m_rotationMatrices.clear();
	// The mapping has to stay even without matrices, otherwise the next reading would fall back to
	// the default UUU.
	EXPECT_EQ(writtenAssignment(a, false).find("DirectionRotationMatrix"), std::string::npos);
	EXPECT_NE(writtenAssignment(a, false).find("<Mapping>UserMatrix</Mapping>"), std::string::npos);
}


TEST(Assignment, RotationMatrixText) {
	const KOR::matrix<double> unit = matrix({ { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } });
	// In the rows checked here, zeros in front of the first non-zero value are written as 0, while
	// zeros behind the last one leave only their comma. The commas have to stay, because they fix
	// the position of each value.
	EXPECT_EQ(Assignment::writeRotationMatrix(unit), "[1,,;0,1,;0,0,1]");
	// entry [j][i] stands at position j of row i
	EXPECT_EQ(Assignment::writeRotationMatrix(matrix({ { 0, 3 }, { 2, 0 } })), "[0,2;3,]");
	// six significant digits, or as many as the value needs to read back the same
	EXPECT_EQ(Assignment::writeRotationMatrix(matrix({ { 0.5, 0 }, { -1e-7, 2 } })), "[0.5,-1e-07;0,2]");
	// Cutting to six digits would turn 0.123456789 into 0.123457. Nine digits are enough for this
	// value to read back the same, whereas 1/3 needs sixteen.
	EXPECT_EQ(Assignment::writeRotationMatrix(matrix({ { 0.123456789, 0 }, { 1.0 / 3, 2 } })),
			  "[0.123456789,0.3333333333333333;0,2]");

	struct Case {
		const char *						m_text;
		// Given by entry [r][c], thus transposed against the text: '[0,2;3,]' belongs to { { 0, 3
		// }, { 2, 0 } }.
		std::vector<std::vector<double> >	m_matrix;
	};
	// Several spellings may lead to the same matrix: zeros can be written out, left blank or, at
	// the end of a row, dropped together with their comma. In '[,2;3]' the first row gives [0][0]
	// = 0 and [1][0] = 2, the second gives [0][1] = 3, and [1][1] stays 0.
	const Case cases[] = {
		{ "[1,,;0,1,;0,0,1]", { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } } },
		{ "[1,0,0;0,1,0;0,0,1]", { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } } },
		{ "[0,2;3,]", { { 0, 3 }, { 2, 0 } } },
		// an empty field is a zero at its place: the values behind it keep their positions
		{ "[1,,5;0,1,;0,0,1]", { { 1, 0, 0 }, { 0, 1, 0 }, { 5, 0, 1 } } },
		{ "[,2;3]", { { 0, 3 }, { 2, 0 } } },
		// blanks around a number are no part of it
		{ "[1, 0; 0, 1]", { { 1, 0 }, { 0, 1 } } },
	};
	for (const Case & c : cases) {
		// The target starts as 3 x 3 on purpose for the 2 x 2 texts too: the comparison holds only
		// if reading also sets the size from the number of rows.
		KOR::matrix<double> m(3, 3, 0.0);
		Assignment::readRotationMatrix(c.m_text, m);
		EXPECT_EQ(m, matrix(c.m_matrix)) << c.m_text;
	}
	KOR::matrix<double> back(3, 3, 0.0);
	Assignment::readRotationMatrix(Assignment::writeRotationMatrix(unit), back);
	EXPECT_EQ(back, unit);

	// a row of zeros keeps its first zero: left out, the row would be dropped on reading and
	// the saved project could not be opened again
	const std::pair<std::vector<std::vector<double> >, const char *> zeroRows[] = {
		{ { { 0, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } }, "[0,,;0,1,;0,0,1]" },
		{ { { 1, 0, 0 }, { 0, 0, 0 }, { 0, 0, 1 } }, "[1,,;0,,;0,0,1]" },
		{ { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 0 } }, "[1,,;0,1,;0,,]" },
		{ { { 0, 0 }, { 0, 0 } }, "[0,;0,]" },
	};
	for (const auto & z : zeroRows) {
		const KOR::matrix<double> m = matrix(z.first);
		EXPECT_EQ(Assignment::writeRotationMatrix(m), z.second);
		KOR::matrix<double> read(3, 3, 0.0);
		// Reading the written text back is the real requirement here; a row without any field
		// content would change the row count and so the matrix size.
		Assignment::readRotationMatrix(Assignment::writeRotationMatrix(m), read);
		EXPECT_EQ(read, m) << z.second;
	}

	// A field must be a number as a whole, so '2 5' and '0x10' are refused instead of being read
	// up to the first odd character. Rows are numbered from 1 in the messages. The number of rows
	// sets the size, and a row may have fewer fields but not more; a trailing comma opens another
	// field, so '0,1,' counts as three.
	const std::pair<const char *, std::vector<std::string> > errors[] = {
		{ "", { "Cannot read '' as a number in rotation matrix ''. @ [Assignment::readRotationMatrix]" } },
		{ "[1,x;0,1]", { "Cannot read 'x' as a number in rotation matrix '[1,x;0,1]'. @ [Assignment::readRotationMatrix]" } },
		{ "[1,0x10;0,1]", { "Cannot read '0x10' as a number in rotation matrix '[1,0x10;0,1]'. "
							"@ [Assignment::readRotationMatrix]" } },
		{ "[1,2 5;0,1]", { "Cannot read '2 5' as a number in rotation matrix '[1,2 5;0,1]'. "
						   "@ [Assignment::readRotationMatrix]" } },
		{ "[]", { "Cannot read '' as a number in rotation matrix '[]'. @ [Assignment::readRotationMatrix]" } },
		// an empty row is dropped, so the rows of this text hold more fields than there are rows
		{ "[1,,;;0,0,1]", { "Row #1 of rotation matrix '[1,,;;0,0,1]' holds 3 values, but the matrix has only 2 rows. "
							"@ [Assignment::readRotationMatrix]" } },
		// more fields in a row than the matrix has rows, empty ones too (read as values, they
		// would silently land in the wrong columns)
		{ "[1,0,0;0,1,0]", { "Row #1 of rotation matrix '[1,0,0;0,1,0]' holds 3 values, but the matrix has only 2 rows. "
							 "@ [Assignment::readRotationMatrix]" } },
		{ "[1,;0,1,]", { "Row #2 of rotation matrix '[1,;0,1,]' holds 3 values, but the matrix has only 2 rows. "
						 "@ [Assignment::readRotationMatrix]" } },
		{ "[1e400,;0,1]", { "Cannot read '1e400' as a number in rotation matrix '[1e400,;0,1]': it lies beyond the range "
							"of double values. @ [Assignment::readRotationMatrix]" } },
	};
	for (const auto & e : errors) {
		KOR::matrix<double> m(3, 3, 0.0);
		// The complete stack is compared, so a message wrapped by an additional layer would fail
		// as well.
		EXPECT_EQ(ptest::stackOf([&]() { Assignment::readRotationMatrix(e.first, m); }), e.second) << e.first;
	}
}


TEST(Assignment, ReadErrors) {
	const std::string unknownLocation =
		"Cannot determine enumeration value for enumeration type 'Assignment::location_t' and keyword 'Middle'. @ [KeywordList::Enumeration]";
	struct Case {
		const char *				m_xml;
		// Expected entries, innermost first: the function that found the problem, then the callers
		// that added context.
		std::vector<std::string>	m_stack;
	};
	// A location can fail in two ways: 'Middle' is no known keyword, whereas 'Element' is known
	// but not allowed for Interface and ContactCondition. Both end with the same outer message, so
	// only the first entry tells them apart.
	const Case cases[] = {
		{ "<Assignment location=\"Element\" />", { "Expected 'type' attribute in Assignment. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Material\" />", { "Expected 'location' attribute in Assignment. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Matter\" location=\"Element\" />",
		  { "Cannot determine enumeration value for enumeration type 'Assignment::type_t' and keyword 'Matter'. @ [KeywordList::Enumeration]",
			"Invalid value for 'type' attribute in Assignment. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Material\" location=\"Middle\" />",
		  { unknownLocation, "Invalid value for 'location' attribute in Assignment. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Interface\" location=\"Element\" />",
		  { "Invalid location for assignment of type 'Interface'. @ [Assignment::readXML]",
			"Invalid value for 'location' attribute in Assignment. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"ContactCondition\" location=\"Element\" />",
		  { "Invalid location for assignment of type 'ContactCondition'. @ [Assignment::readXML]",
			"Invalid value for 'location' attribute in Assignment. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Material\" location=\"Element\"><Ref>a</Ref></Assignment>",
		  { "Unknown XML tag with name 'Ref' in Assignment element. @ [Assignment::readXML]",
			"Error reading element 'Ref' in Assignment element. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Material\" location=\"Element\"><Range>1 2 3</Range></Assignment>",
		  { "Error reading range '1 2 3'. @ [Range::readXML]",
			"Error reading element 'Range' in Assignment element. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Material\" location=\"Element\"><Mapping>XYZ</Mapping></Assignment>",
		  { "Cannot determine enumeration value for enumeration type 'Assignment::AnisotropyInitType' and keyword 'XYZ'. @ [KeywordList::Enumeration]",
			"Error reading element 'Mapping' in Assignment element. @ [Assignment::readXML]" } },
		{ "<Assignment type=\"Material\" location=\"Element\"><DirectionRotationMatrix>"
		  "<RotationMatrixInstance elementID=\"x\">[1]</RotationMatrixInstance></DirectionRotationMatrix></Assignment>",
		  { "Could not convert 'x' into value. @ [string2val]",
			"Error reading element 'DirectionRotationMatrix' in Assignment element. @ [Assignment::readXML]" } },
		// errors of the XML layer: one entry, without the quote after the element name
		{ "<Assignment type=\"Material\" location=\"Element\"><DirectionRotationMatrix>"
		  "<RotationMatrixInstance>[1]</RotationMatrixInstance></DirectionRotationMatrix></Assignment>",
		  { "Error in XML file, line 1: Missing 'elementID' attribute in element.\n"
			"Error reading element 'DirectionRotationMatrix in Assignment element. @ [Assignment::readXML]" } },
	};
	for (const Case & c : cases) {
		// A new object for each case keeps values from a partly completed read out of the next
		// one.
		Assignment a;
		EXPECT_EQ(ptest::stackOf([&]() { ptest::readRoot(a, c.m_xml); }), c.m_stack) << c.m_xml;
	}

	Assignment a;
	const std::vector<std::string> point = ptest::stackOf([&]() {
		ptest::readRoot(a, "<Assignment type=\"Output\" location=\"Coordinate\"><KOR:Point3D>1 x</KOR:Point3D></Assignment>"); });
	// The checks below index point[0], so the test must stop here if the stack has a different
	// size.
	ASSERT_EQ(point.size(), 1u);
	// Searching backwards from position 0 can match only at the very start, which makes this a
	// test for a prefix. Together with the tail check below it leaves the wording in between open.
	EXPECT_EQ(point[0].rfind("Error in XML file, line 1: ", 0), 0u) << point[0];
	const std::string tail = "\nError reading element 'KOR:Point3D in Assignment element. @ [Assignment::readXML]";
	EXPECT_EQ(point[0].substr(point[0].size() - tail.size()), tail);

	// accepted locations
	for (const char * xml : { "<Assignment type=\"Output\" location=\"Element\" />",
							  "<Assignment type=\"Material\" location=\"Left\" />" })
		EXPECT_EQ(ptest::stackOf([&]() { ptest::readRoot(a, xml); }), std::vector<std::string>({ "<no exception>" })) << xml;
}


TEST(Assignment, CheckAgainstTheGrid) {
	// Valid indices are x 0 to 9, y 0 to 4 and z 0 only; the cases below step just past these
	// limits.
	const HYGRION::Disc d = grid(10, 5, 1);
	// Added by the list around the errors of a single assignment, hence the last entry of each
	// failing stack.
	const std::string wrapped = "Assignments have invalid parameters. @ [Assignments::checkParameters]";
	struct Case {
		Assignment					m_assignment;
		std::vector<std::string>	m_stack;		// empty: valid
	};
	Assignment point(Assignment::ST_OUTPUT);
	point.m_location = Assignment::SL_COORDINATE;
	point.m_referenceName = "p";
	// For a coordinate location the range is not checked, but it is still printed in the error
	// message, as the case with the negative y shows.
	point.m_range.set(99, 99, 99, 99, 99, 99);		// not used
	Assignment negativeY = point;
	negativeY.m_y = -0.001;

	// Left and right stand for x1 and x2, bottom and top for y1 and y2, back and front for z1 and
	// z2. Only the first wrong index is reported, the lower one before the upper: in '10 0 10 4'
	// both x indices are too large, but just 'left' is named.
	const Case cases[] = {
		{ assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 9, 4, 0), {} },
		{ point, {} },
		{ negativeY, { "Invalid y-coordinate. @ [Assignment::checkParameters]",
					   "Assignment with name 'p' and range '99 99 99 99 99 99' has invalid parameters. @ [Assignment::checkParameters]" } },
		{ assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 10, 0, 0, 10, 4, 0),
		  { "Invalid attribute 'left' in Range. @ [Assignment::checkParameters]",
			"Assignment with name 'Brick' and range '10 0 10 4' has invalid parameters. @ [Assignment::checkParameters]" } },
		{ assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 10, 4, 0),
		  { "Invalid attribute 'right' in Range. @ [Assignment::checkParameters]",
			"Assignment with name 'Brick' and range '0 0 10 4' has invalid parameters. @ [Assignment::checkParameters]" } },
		{ assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, "Inside", 0, 5, 0, 9, 5, 0),
		  { "Invalid attribute 'bottom' in Range. @ [Assignment::checkParameters]",
			"Assignment with name 'Inside' and range '0 5 9 5' has invalid parameters. @ [Assignment::checkParameters]" } },
		{ assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, "Inside", 0, 4, 0, 9, 5, 0),
		  { "Invalid attribute 'top' in Range. @ [Assignment::checkParameters]",
			"Assignment with name 'Inside' and range '0 4 9 5' has invalid parameters. @ [Assignment::checkParameters]" } },
		// one slice: every z index must be 0
		{ assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "T", 0, 0, 1, 0, 0, 1),
		  { "Invalid attribute 'back' in Range. @ [Assignment::checkParameters]",
			"Assignment with name 'T' and range '0 0 1 0 0 1' has invalid parameters. @ [Assignment::checkParameters]" } },
		{ assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "T", 0, 0, 0, 0, 0, 1),
		  { "Invalid attribute 'front' in Range. @ [Assignment::checkParameters]",
			"Assignment with name 'T' and range '0 0 0 0 0 1' has invalid parameters. @ [Assignment::checkParameters]" } },
	};
	for (const Case & c : cases) {
		Assignments list;
		// A valid entry in front makes sure that the list check goes on to the second assignment.
		list.m_assignmentList.push_back(assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "ok", 0, 0, 0, 0, 0, 0));
		list.m_assignmentList.push_back(c.m_assignment);
		std::vector<std::string> expected = c.m_stack;
		// An empty stack in the table stands for a valid assignment. It is replaced by the marker
		// text that ptest::stackOf returns when nothing was thrown.
		if (expected.empty())
			expected = { "<no exception>" };
		else
			expected.push_back(wrapped);
		EXPECT_EQ(ptest::stackOf([&]() { list.checkParameters(d); }), expected) << c.m_assignment.m_range.toString();
	}

	// three slices: index 2 is the last valid one
	EXPECT_NO_THROW(assignment(Assignment::ST_OUTPUT, Assignment::SL_FRONT, "T", 0, 0, 0, 9, 4, 2).checkParameters(grid(10, 5, 3)));
}


TEST(Assignment, EqualityRenameAndDisplay) {
	Assignment a = assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 9, 4, 0);
	Assignment b = a;
	b.m_assignmentName = "label";
	b.m_mapping = Assignment::AIT_WWW;
	// Equality ignores the label and the mapping but not the location. Code that has to tell such
	// assignments apart must compare those members itself.
	EXPECT_TRUE(a == b);
	b.m_location = Assignment::SL_LEFT;
	EXPECT_FALSE(a == b);

	EXPECT_EQ(a.rangeAsString(), "[0, 0, 0] - [9, 4, 0]");
	// A side is appended to the range text; for the location Element nothing is added.
	EXPECT_EQ(b.rangeAsString(), "[0, 0, 0] - [9, 4, 0] : Left");

	Assignments list;
	// The output in the middle carries the same name, so the test shows that type and name must
	// both match, and that renaming continues after the first hit.
	list.m_assignmentList = { a, assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "Brick", 0, 0, 0, 0, 0, 0), a };
	list.rename(Assignment::ST_MATERIAL, "Brick", "Clinker");
	EXPECT_EQ(list.m_assignmentList[0].m_referenceName, "Clinker");
	EXPECT_EQ(list.m_assignmentList[1].m_referenceName, "Brick");
	EXPECT_EQ(list.m_assignmentList[2].m_referenceName, "Clinker");
	list.rename(Assignment::ST_MATERIAL, "clinker", "x");		// exact, case-sensitive
	EXPECT_EQ(list.m_assignmentList[0].m_referenceName, "Clinker");
}


TEST(Assignment, ReduceSideRanges) {
	struct Case {
		Assignment::location_t	m_location;
		const char *			m_range;
	};
	// All entries start from the range 1 2 3 4 5 6. A side collapses its own axis onto the index
	// at that side: Left sets x2 to x1 = 1, while Right sets x1 to x2 = 4. The other two axes keep
	// their extent, and Element and Coordinate change nothing.
	const Case cases[] = {
		{ Assignment::SL_ELEMENT, "1 2 3 4 5 6" },
		{ Assignment::SL_COORDINATE, "1 2 3 4 5 6" },
		{ Assignment::SL_LEFT, "1 2 3 1 5 6" },
		{ Assignment::SL_RIGHT, "4 2 3 4 5 6" },
		{ Assignment::SL_BOTTOM, "1 2 3 4 2 6" },
		{ Assignment::SL_TOP, "1 5 3 4 5 6" },
		{ Assignment::SL_BACK, "1 2 3 4 5 3" },
		{ Assignment::SL_FRONT, "1 2 6 4 5 6" },
	};
	Assignments list;
	for (const Case & c : cases)
		list.m_assignmentList.push_back(assignment(Assignment::ST_INTERFACE, c.m_location, "i", 1, 2, 3, 4, 5, 6));
	list.reduceAssignmentRanges();
	// List and table were filled in the same order, so one index serves both; reducing must
	// neither reorder nor remove entries.
	for (unsigned int i = 0; i < list.m_assignmentList.size(); ++i)
		EXPECT_EQ(list.m_assignmentList[i].m_range.toString(), cases[i].m_range) << i;
}


TEST(Assignment, Section) {
	Assignments list;
	// An empty list leaves out the comment and the Assignments element as well, even with
	// 'complete' set.
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { list.writeXML(r, true); }), "<R />");

	// Used both as input and as expected output, so the test covers a full cycle of reading and
	// writing, including comment, blank lines and separator.
	const std::string text = ptest::expand(R"(<R>
	<!--List of all assignments of materials and conditions-->
	<Assignments>

		<Assignment type="Material" location="Element">
			<Reference>Brick</Reference>
			<Range>0 0 9 4</Range>
		</Assignment>

		<Assignment type="Interface" location="Left">
			<Reference>Outside</Reference>
			<Range>0 0 0 4</Range>
		</Assignment>
	</Assignments>

	<!--~SEP~-->

</R>)");
	// The document owns the nodes that ptest::parse returns, so it has to live as long as root is
	// used.
	TiXmlDocument doc;
	const TiXmlElement * root = ptest::parse(doc, text);
	ASSERT_NE(root, nullptr);
	// Reading takes the Assignments element itself, whereas writing takes its parent and creates
	// the element there.
	list.readXML(root->FirstChildElement("Assignments"));
	ASSERT_EQ(list.m_assignmentList.size(), 2u);
	// Must be written without 'complete': otherwise the material would gain a Mapping line with
	// UUU that the input does not have.
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { list.writeXML(r, false); }), text);

	// appended to; an error keeps the assignments read before it
	TiXmlDocument bad;
	const TiXmlElement * e = ptest::parse(bad, "<Assignments>\n"
											   "<Assignment type=\"Output\" location=\"Element\"><Reference>T</Reference></Assignment>\n"
											   "<Assignment type=\"Output\" />\n</Assignments>");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(ptest::stackOf([&]() { list.readXML(e); }), std::vector<std::string>({
		"Expected 'location' attribute in Assignment. @ [Assignment::readXML]",
		"Error reading entry 4! Please check line: 3. @ [read_range_XML]" }));
	// Two assignments from the first reading plus 'T' make three. Reading does not clear the list
	// beforehand, and the entry that failed is not added.
	ASSERT_EQ(list.m_assignmentList.size(), 3u);
	EXPECT_EQ(list.m_assignmentList[2].m_referenceName, "T");
}
