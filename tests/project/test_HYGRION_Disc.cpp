/*
 * Checks how a grid's step lists and rotation are written, read, validated and compared, and which
 * geometry and index range follow from them. Output tests write a Disc below a root element and
 * compare the text, while input tests parse literals through ptest::readRoot. Failures are
 * compared as whole exception stacks in most cases, so both the wording and the nesting of
 * messages are fixed here. Several tests fill m_data directly and so bypass the reader, which lets
 * them build states such as an empty z list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>

#include <HYGRION_Disc.h>

#include "SectionTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::Disc;

namespace {

// Gives the text of the whole tree, root included, so a Disc that writes nothing shows up as a
// bare root element rather than an empty string.
std::string writtenDisc(const Disc & d) {
	return ptest::written([&](TiXmlElement * r) { d.writeXML(r); });
}

/*! Reads the "Discretization" element of 'text' into 'd'. */
std::vector<double> steps(const KOR::UnitVector & v) {
	// Returns a copy of the bare numbers, so a comparison through it ignores the unit; tests that
	// care about the unit check m_unit separately.
	return v.m_data;
}

} // namespace


TEST(Disc, DefaultGridHasOneRowAndSliceAndWritesNothing) {
	Disc d;
	// Only the x list starts without a width. A default Disc is therefore not yet a usable grid:
	// fullRange refuses it until x widths are set.
	EXPECT_TRUE(d.m_xSteps.empty());
	EXPECT_EQ(d.m_xSteps.m_unit.name(), "m");
	EXPECT_EQ(steps(d.m_ySteps), std::vector<double>({ 1.0 }));
	EXPECT_EQ(steps(d.m_zSteps), std::vector<double>({ 1.0 }));
	EXPECT_EQ(d.m_thetaZ.name, "ThetaZ");
	EXPECT_EQ(d.m_thetaZ.IO_unit.name(), "Deg");
	EXPECT_EQ(d.m_thetaZ.value, 0.0);
	EXPECT_EQ(writtenDisc(d), "<R />");
	EXPECT_EQ(d.geometry(), Disc::GEOMETRY_2D);
}


TEST(Disc, WritesOnlyWhatDiffersFromTheDefault) {
	Disc d;
	// Two equal widths are set and the second is then overwritten, so the expected text also fixes
	// the order of the values.
	d.m_xSteps.set(2, 0.1, "m");
	d.m_xSteps.m_data[1] = 0.05;
	// The y and z lists and the rotation still hold their defaults and are left out. Each number
	// is followed by a blank, the last one too, and the comparison is exact.
	EXPECT_EQ(writtenDisc(d), ptest::expand(R"(<R>
	<!--Discretization data (grid and sketches)-->
	<Discretization>
		<XSteps unit="m">0.1 0.05 </XSteps>
	</Discretization>

	<!--~SEP~-->

</R>)"));

	// six significant digits, or as many as a width needs to read back the same; a single y
	// width of 1.0000001 differs from the default row (and six digits would write it as 1)
	d.m_xSteps.m_data[1] = 0.0123456789;
	d.m_ySteps.m_data[0] = 1.0000001;
	d.m_zSteps.set(2, 0.5, "m");
	// The angle is held in Rad, about 1.5708, and converted back to its IO unit on output, which
	// is why the expected text shows 90.
	d.m_thetaZ.set("ThetaZ", 90, KOR::Unit("Deg"));
	EXPECT_EQ(writtenDisc(d), ptest::expand(R"(<R>
	<!--Discretization data (grid and sketches)-->
	<Discretization>
		<XSteps unit="m">0.1 0.0123456789 </XSteps>
		<YSteps unit="m">1.0000001 </YSteps>
		<ZSteps unit="m">0.5 0.5 </ZSteps>
		<KOR:Parameter name="ThetaZ" unit="Deg">90</KOR:Parameter>
	</Discretization>

	<!--~SEP~-->

</R>)"));
}


TEST(Disc, ReadConvertsToMetresAndRoundTrips) {
	Disc d;
	ptest::readRoot(d, R"(<Discretization>
		<XSteps unit="mm">10 20</XSteps>
		<ZSteps unit="m">0</ZSteps>
		<KOR:Parameter name="ThetaZ" unit="Deg">90</KOR:Parameter>
	</Discretization>)");
	// This is an exact comparison: 10 mm and 20 mm must convert to the same doubles as the
	// literals 0.01 and 0.02.
	EXPECT_EQ(steps(d.m_xSteps), std::vector<double>({ 0.01, 0.02 }));
	EXPECT_EQ(d.m_xSteps.m_unit.name(), "m");
	// no "YSteps": the default row stays
	EXPECT_EQ(steps(d.m_ySteps), std::vector<double>({ 1.0 }));
	// The z list holds the single width 0, which marks rotation symmetry. The reader has to let
	// this zero through instead of refusing it as a missing thickness.
	EXPECT_EQ(d.geometry(), Disc::GEOMETRY_RSYM);
	// 90 Deg in the base unit Rad (1 Rad = 57.2958 Deg in the unit table)
	EXPECT_NEAR(d.m_thetaZ.value, 90 / 57.2958, 1e-12);
	// The value is converted on reading but the unit the user wrote is kept, so a later save shows
	// degrees again.
	EXPECT_EQ(d.m_thetaZ.IO_unit.name(), "Deg");

	// The widths come back in metres although the input used mm. Only fragments are searched here;
	// the whole text is streamed to show the cause of a failure.
	const std::string text = writtenDisc(d);
	EXPECT_NE(text.find("<XSteps unit=\"m\">0.01 0.02 </XSteps>"), std::string::npos) << text;
	EXPECT_NE(text.find("<ZSteps unit=\"m\">0 </ZSteps>"), std::string::npos) << text;
	EXPECT_NE(text.find("<KOR:Parameter name=\"ThetaZ\" unit=\"Deg\">90</KOR:Parameter>"), std::string::npos) << text;

	// The document owns the element tree, so it must stay alive for as long as root is used.
	TiXmlDocument doc;
	const TiXmlElement * root = ptest::parse(doc, text);
	ASSERT_NE(root, nullptr);
	Disc d2;
	d2.readXML(root->FirstChildElement("Discretization"));
	// Equality alone would tolerate a tiny change of the angle, so the second written text is
	// compared as well.
	EXPECT_TRUE(d2 == d);
	EXPECT_EQ(writtenDisc(d2), text);
}


TEST(Disc, ReadErrorsNameTheChild) {
	struct Case {
		const char *				m_xml;
		// Expected messages, innermost first. When a child element is at fault, the last entry is
		// the one readXML adds to name it; a missing x list belongs to no child and gives a single
		// entry.
		std::vector<std::string>	m_stack;
	};
	const Case cases[] = {
		// missing attribute: a standard exception of the XML layer, folded into one entry
		{ "<Discretization>\n<XSteps>0.1</XSteps></Discretization>",
		  { "Error in XML file, line 2: Missing 'unit' attribute in element.\n"
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		// no numbers: the unit vector's own message stays on the stack
		{ "<Discretization><XSteps unit=\"m\"></XSteps></Discretization>",
		  { "Error reading vector data. String was empty or did not contain any values (started with string or similar)! @ [UnitVector::read]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><XSteps unit=\"m\">0.1</XSteps><KOR:Parameter name=\"ThetaZ\" unit=\"Grad\">1</KOR:Parameter></Discretization>",
		  { "Unit 'Grad' not found. @ [Unit::Unit]",
			"Invalid format of xml element 'KOR:Parameter' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><YSteps unit=\"m\">0.1</YSteps></Discretization>",
		  { "Invalid discretization found in section 'Discretization', x-steps vector is missing. @ [Disc::readXML]" } },
		// a width beyond the double range would end the list of numbers (and be taken for
		// the unit, or leave no widths at all)
		{ "<Discretization><XSteps unit=\"m\">1e400</XSteps></Discretization>",
		  { "Cannot read '1e400' as a number in element 'XSteps' (line 1): it lies beyond the range of double "
			"values. @ [KOR::readXMLNumber]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><XSteps unit=\"m\">0.1 -2e308 0.2</XSteps></Discretization>",
		  { "Cannot read '-2e308' as a number in element 'XSteps' (line 1): it lies beyond the range of double "
			"values. @ [KOR::readXMLNumber]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		// a word that only begins like a number would end the list there and become the unit:
		// "0.0%" gave two widths in percent, which were saved as "---" and could not be read
		{ "<Discretization><XSteps unit=\"m\">0.05 0.0% 0.1 0.025</XSteps></Discretization>",
		  { "Cannot read '0.0%' as a number in element 'XSteps' (line 1). @ [KOR::readXMLNumber]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><XSteps unit=\"m\">0.1</XSteps><ZSteps unit=\"m\">0.2 x</ZSteps></Discretization>",
		  { "Cannot read 'x' as a number in element 'ZSteps' (line 1). @ [KOR::readXMLNumber]",
			"Invalid format of xml element 'ZSteps' in section 'Discretization' @ [Disc::readXML]" } },
		// a unit of two words, a unit written into the widths
		{ "<Discretization><XSteps unit=\"m m\">0.1 0.2</XSteps></Discretization>",
		  { "Cannot read 'm' as a number in vector data. @ [UnitVector::read]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><XSteps unit=\"\">0.1 m</XSteps></Discretization>",
		  { "Cannot read 'm' as a number in element 'XSteps' (line 1). @ [KOR::readXMLNumber]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><XSteps unit=\"m\">0.1 m</XSteps></Discretization>",
		  { "Cannot read 'm' as a number in element 'XSteps' (line 1). @ [KOR::readXMLNumber]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><XSteps unit=\"m\">0,2</XSteps></Discretization>",
		  { "Cannot read '0,2' as a number in element 'XSteps' (line 1). @ [KOR::readXMLNumber]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		// widths are lengths
		{ "<Discretization><XSteps unit=\"%\">5 10</XSteps></Discretization>",
		  { "Unit '%' is not a unit of length. @ [Disc::readXML]",
			"Invalid format of xml element 'XSteps' in section 'Discretization' @ [Disc::readXML]" } },
		{ "<Discretization><XSteps unit=\"m\">0.1</XSteps><YSteps unit=\"s\">1</YSteps></Discretization>",
		  { "Unit 's' is not a unit of length. @ [Disc::readXML]",
			"Invalid format of xml element 'YSteps' in section 'Discretization' @ [Disc::readXML]" } },
	};
	for (const Case & c : cases) {
		// A new Disc for each case keeps a partly read section from influencing the next one.
		Disc d;
		EXPECT_EQ(ptest::stackOf([&]() { ptest::readRoot(d, c.m_xml); }), c.m_stack) << c.m_xml;
	}
	// other units of length are converted to metres
	Disc d;
	ptest::readRoot(d, "<Discretization><XSteps unit=\"mm\">50 25</XSteps><YSteps unit=\"cm\">2.5</YSteps></Discretization>");
	EXPECT_EQ(d.m_xSteps.m_unit.name(), "m");
	EXPECT_EQ(d.m_xSteps.m_data, std::vector<double>({ 0.05, 0.025 }));
	EXPECT_EQ(d.m_ySteps.m_data, std::vector<double>({ 0.025 }));
}


TEST(Disc, WidthsInPiecesAndListsThatCannotBeRead) {
	// a list of widths broken by a comment and a CDATA section is read whole
	Disc d;
	// The blank inside the CDATA section is what separates 0.2 from 0.3; joined without it, the
	// pieces would read 0.20.3.
	ptest::readRoot(d, "<Discretization><XSteps unit=\"m\">\n0.1 <!-- c -->0.2<![CDATA[ 0.3]]>\n</XSteps>"
					   "<ZSteps unit=\"m\">0.5 0.5</ZSteps></Discretization>");
	EXPECT_EQ(steps(d.m_xSteps), std::vector<double>({ 0.1, 0.2, 0.3 }));
	EXPECT_EQ(steps(d.m_zSteps), std::vector<double>({ 0.5, 0.5 }));
	// a list that is refused leaves the widths read before as they were
	for (const char * zSteps : { "<ZSteps unit=\"s\">2</ZSteps>", "<ZSteps unit=\"m\">2 x</ZSteps>",
								 "<ZSteps unit=\"m\">2 m m</ZSteps>" }) {
		// Only the outermost entry is compared, because the inner message differs between a wrong
		// unit and a word that is not a number.
		EXPECT_EQ(ptest::stackOf([&]() {
			ptest::readRoot(d, std::string("<Discretization><XSteps unit=\"m\">0.1</XSteps>") + zSteps
							   + "</Discretization>");
		}).back(), "Invalid format of xml element 'ZSteps' in section 'Discretization' @ [Disc::readXML]") << zSteps;
		// The same d runs through all three refusals, so a reader that filled m_zSteps before
		// checking the input would leave a 2 here.
		EXPECT_EQ(steps(d.m_zSteps), std::vector<double>({ 0.5, 0.5 })) << zSteps;
		EXPECT_EQ(d.m_zSteps.m_unit.name(), "m") << zSteps;
	}
}


TEST(Disc, UnknownChildrenAreWarnings) {
	test::MessageCapture capture;
	Disc d;
	d.m_thetaZ.set("ThetaZ", 10, KOR::Unit("Deg"));
	// The expected value is taken from the object because it is stored in the base unit and is not
	// 10.
	const double theta = d.m_thetaZ.value;
	ptest::readRoot(d, R"(<Discretization>
		<XSteps unit="m">0.1</XSteps>
		<KOR:Parameter name="ThetaX" unit="Deg">5</KOR:Parameter>
		<Sketch />
	</Discretization>)");
	// ThetaX uses the same element name and unit as ThetaZ; only its name attribute keeps the 5
	// out of the rotation.
	EXPECT_EQ(d.m_thetaZ.value, theta);
	// Unknown children do not stop the read. They are reported one by one in document order.
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown parameter 'ThetaX' in 'Discretization' section.");
	EXPECT_EQ(capture.m_entries[1].text, "Unknown element 'Sketch' in 'Discretization' section.");
	for (const test::MessageCapture::Entry & e : capture.m_entries) {
		EXPECT_EQ(e.type, KOR::MSG_WARNING);
		EXPECT_EQ(e.functionId, "");
		EXPECT_EQ(e.level, -1);
	}
}


TEST(Disc, GeometryFromTheZWidths) {
	struct Case {
		std::vector<double>	m_z;
		Disc::geometry_t	m_geometry;
	};
	// The number of z widths decides first: exactly one means RSYM if it is 0 and 2D otherwise,
	// whatever its size. Any other count means 3D, even an empty list, which checkParameters would
	// reject.
	const Case cases[] = {
		{ { 1.0 }, Disc::GEOMETRY_2D },
		{ { 0.2 }, Disc::GEOMETRY_2D },
		{ { 0.0 }, Disc::GEOMETRY_RSYM },
		{ { 1.0, 1.0 }, Disc::GEOMETRY_3D },
		{ { 0.0, 1.0 }, Disc::GEOMETRY_3D },
		{ {}, Disc::GEOMETRY_3D },
	};
	for (const Case & c : cases) {
		Disc d;
		d.m_zSteps.m_data = c.m_z;
		EXPECT_EQ(d.geometry(), c.m_geometry) << c.m_z.size();
	}
}


TEST(Disc, CheckParametersFirstFailureWrapped) {
	const std::string prefix = "Invalid discretization found in section 'Discretization', ";
	struct Case {
		std::vector<double>	m_x;
		std::vector<double>	m_y;
		std::vector<double>	m_z;
		std::string			m_message;	// empty: valid
	};
	// The first failure wins: with x = {0.1, 0} and y = {-1}, only x is reported. A zero width
	// passes only as the single z width, so {0} is valid while {0.2, 0} is not.
	const Case cases[] = {
		{ { 0.1 }, { 1 }, { 1 }, "" },
		{ { 0.1 }, { 1 }, { 0 }, "" },			// rotation symmetry
		{ {}, {}, {}, "x-steps vector is missing." },
		{ { 0.1 }, {}, {}, "y-steps vector is missing." },
		{ { 0.1 }, { 1 }, {}, "z-steps vector is missing." },
		{ { 0.1, 0 }, { -1 }, { 1 }, "x-steps vector contains negative or zero width." },
		{ { 0.1 }, { 1, -0.5 }, { 1 }, "y-steps vector contains negative or zero width." },
		{ { 0.1 }, { 1 }, { -0.1 }, "z-steps vector contains negative or zero width." },
		{ { 0.1 }, { 1 }, { 0.2, 0 }, "z-steps vector contains negative or zero width." },
	};
	for (const Case & c : cases) {
		Disc d;
		d.m_xSteps.m_data = c.m_x;
		d.m_ySteps.m_data = c.m_y;
		d.m_zSteps.m_data = c.m_z;
		// stackOf returns this text when nothing is thrown, so valid and invalid cases share one
		// comparison.
		std::vector<std::string> expected = { "<no exception>" };
		if (!c.m_message.empty())
			expected = { prefix + c.m_message + " @ [Disc::checkParameters]",
						 "Disc has invalid parameters. @ [Disc::checkParameters]" };
		EXPECT_EQ(ptest::stackOf([&]() { d.checkParameters(); }), expected) << c.m_message;
	}
}


TEST(Disc, EqualityOfTheRotation) {
	Disc a, b;
	a.m_thetaZ.set("ThetaZ", 30, KOR::Unit("Deg"));
	// The limit of the comparison lies between these two offsets: 30 Deg is about 0.5236 Rad, so a
	// difference of 2.6e-9 Rad still counts as equal and one of 1.05e-8 Rad does not.
	b.m_thetaZ.set("ThetaZ", 30 * (1 + 5e-9), KOR::Unit("Deg"));
	EXPECT_TRUE(a == b);
	b.m_thetaZ.set("ThetaZ", 30 * (1 + 2e-8), KOR::Unit("Deg"));
	EXPECT_FALSE(a == b);

	// a rotation of 0 given in another unit differs from the default: the section is
	// written, but without the parameter
	Disc c;
	c.m_thetaZ.set("ThetaZ", 0, KOR::Unit("Rad"));
	// Zero is the same angle in both units, so it is the unit alone that makes these two differ.
	EXPECT_FALSE(c == Disc());
	EXPECT_EQ(writtenDisc(c), ptest::expand(R"(<R>
	<!--Discretization data (grid and sketches)-->
	<Discretization />

	<!--~SEP~-->

</R>)"));

	// step vectors are compared exactly
	Disc e;
	// Doubles just above 1 are about 2.2e-16 apart, so this offset survives rounding and the list
	// really differs.
	e.m_ySteps.m_data[0] = 1.0 + 1e-15;
	EXPECT_FALSE(e == Disc());
}


TEST(Disc, FullRange) {
	Disc d;
	d.m_xSteps.set(3, 0.1, "m");
	d.m_ySteps.set(2, 0.1, "m");
	// Last indices are inclusive: 3 columns, 2 rows and the one default slice end at 2, 1 and 0.
	EXPECT_EQ(d.fullRange().formattedString(), "[0, 0, 0] - [2, 1, 0]");
	d.m_zSteps.set(4, 0.1, "m");
	EXPECT_EQ(d.fullRange().toString(), "0 0 0 2 1 3");

	const std::string prefix = "Invalid discretization found in section 'Discretization', ";
	// An empty list has no last index, and size minus one would wrap around in unsigned
	// arithmetic, so each direction must be checked first. Unlike checkParameters, fullRange adds
	// no second entry.
	Disc noX;
	EXPECT_EQ(ptest::stackOf([&]() { noX.fullRange(); }), std::vector<std::string>({
		prefix + "x-steps vector is missing. @ [Disc::fullRange]" }));
	d.m_ySteps.clear();
	EXPECT_EQ(ptest::stackOf([&]() { d.fullRange(); }), std::vector<std::string>({
		prefix + "y-steps vector is missing. @ [Disc::fullRange]" }));
	// The row is restored first, since an empty y list would be reported before the z list.
	d.m_ySteps.set(1, 1, "m");
	d.m_zSteps.clear();
	EXPECT_EQ(ptest::stackOf([&]() { d.fullRange(); }), std::vector<std::string>({
		prefix + "z-steps vector is missing. @ [Disc::fullRange]" }));
}
